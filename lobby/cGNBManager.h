// @file The navigation-bar manager: the top and bottom bars of the shown scene layer.
#pragma once

#include "core/cSingleton.h"

namespace gfx {
class Node;
}
class cGNB_BottomUI;
class cGNB_TopUI;
class cLeftBackUiDelegate;

/// The navigation-bar manager (cSingleton<cGNBManager>): puts the top and bottom navigation
/// bars on a scene layer and reaches them. Only the members the scene base and the scene
/// manager call exist yet.
///
/// Points of attention:
/// - The top bar is the layer's child with tag 8 (a cGNB_TopUI).
/// - The manager does not retain the layer; `clear` with that layer forgets it.
/// - Main thread only.
class cGNBManager : public cSingleton<cGNBManager> {
public:
    cGNBManager() = default;
    ~cGNBManager() override;

    // Not wired yet: will build the top and bottom bars on the layer; for now remembers the layer.
    void init(gfx::Node* layer, bool showBars, bool flag);
    // Not wired yet: will show or hide the bar's back button with its delegate; for now stores them.
    void setBackButton(bool show, cLeftBackUiDelegate* delegate);
    // Not wired yet: will remove the bars of the layer; for now forgets the layer when it is the one.
    void clear(gfx::Node* layer);
    /// The top bar (child tag 8) of the layer of the last init, or null.
    cGNB_TopUI* GetTopUI();
    // Not wired yet: will answer the bottom bar of the layer of the last init; one bar object for now.
    cGNB_BottomUI* GetBottomUI();
    gfx::Node* getLayer() const { return m_layer; }
    // Not wired yet: test view of the stored bars flag, back-button switch and delegate.
    bool getShowBars() const { return m_showBars; }
    bool getShowBack() const { return m_showBack; }
    cLeftBackUiDelegate* getBackDelegate() const { return m_backDelegate; }

    // Not wired yet: will make the top and bottom bars, where present, refresh their new marks; counts the calls.
    void updateNew() { ++m_updateNewCount; }
    int getUpdateNewCount() const { return m_updateNewCount; }

    /// Asks the top bar to refresh its mail new-mark (the flag is the top bar's to read and clear).
    void setMailUpdate(bool update) { m_mailUpdate = update; }
    bool getMailUpdate() const { return m_mailUpdate; }

    /// Child tag of the top bar on a scene layer.
    static constexpr int kTopUITag = 8;

private:
    cGNB_BottomUI* m_bottomUI = nullptr;   ///< the bottom bar, owned
    gfx::Node* m_layer = nullptr;                   ///< layer of the last init, not retained
    bool m_showBars = false;                        ///< bars flag of the last init
    bool m_showBack = false;                        ///< back button shown
    cLeftBackUiDelegate* m_backDelegate = nullptr;  ///< back button delegate, not owned
    bool m_mailUpdate = false;                      ///< the top bar's mail new-mark waits for a refresh
    int m_updateNewCount = 0;                       ///< updateNew calls
};
