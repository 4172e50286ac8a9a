// @file The server (world) list of the zone, its entries and the world-change confirmation.
#pragma once

#include <functional>
#include <string>

#include "platform/cChannelMessageBox.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"

class cServerState;

/// One server of the list: scene "Button" of "spr/ServerSetting.q7spr" with its on, off and selected looks.
///
/// Points of attention:
/// - A server that is not active stays off: `selected` and `unselected` leave a view in state 1 alone.
/// - Main thread only.
class cServerSelectView : public CCQ7UILayerEx {
public:
    enum eState { STATE_NORMAL = 0, STATE_OFF = 1, STATE_SELECTED = 2 };
    using Callback = std::function<void(cServerSelectView*)>;

    /// Null when the scene cannot be loaded or no server is given.
    static cServerSelectView* create(int index, cServerState* server, bool recommended, void* target,
                                     Callback callback);

    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }
    const std::string& getServer() const { return m_code; }
    /// Takes the server's code and display name; an inactive server turns the view off.
    void setServerState(cServerState* server);
    /// Shows "<scene>recommend" or hides it.
    void setRecommend(bool recommended);
    /// Shows the controls of the current state.
    void updateState();
    void selected();
    void unselected();
    void setCallback(void* target, Callback callback);
    eState getState() const { return m_state; }

    /// The display name of a server code: the text of its server row's name key, else the code.
    static std::string displayName(const std::string& code);

protected:
    cServerSelectView() = default;
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7UILayerEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }

private:
    eState m_state = STATE_NORMAL;
    int m_index = 0;
    std::string m_code;
    void* m_target = nullptr;
    Callback m_callback;
};

/// Scene "ServerSetting" of "spr/ServerSetting.q7spr": the zone's servers in "<layer>Server_%d" (from 1), the
/// server in use selected, the server recommended for the player's region marked.
///
/// Points of attention:
/// - The authored layers bound the list: the walk stops at the first index without a layer.
/// - Main thread only.
class cServerSelectPopup : public CCQ7PopupEx {
public:
    static constexpr int kViewTag = 100;

    /// Adds the popup to the current scene's popup layer; null without one or when it cannot be made.
    static cServerSelectPopup* show();

    int getSelectedIndex() const { return m_selected; }
    /// The view of a list index, or null.
    cServerSelectView* getView(int index) const;

protected:
    cServerSelectPopup() = default;
    bool initList();
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7PopupEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }
    void onViewPressed(cServerSelectView* view);

private:
    int m_selected = 0;   ///< index of the selected view (0: none)
    int m_nextIndex = 1;  ///< next free view index while the list is built
};

/// The world-change confirmation (type 1, tag 56): "<btn>yesBtn" sends the world change and waits open for
/// the lobby's answer, which finds it with `get()`; no and close close it.
class cServerSelectConfirmPopup : public cChannelMessageBox {
public:
    static constexpr int kTag = 56;

    static cServerSelectConfirmPopup* show(std::string code);
    /// The open box of the current scene's popup layer, or null.
    static cServerSelectConfirmPopup* get();

    const std::string& getCode() const { return m_code; }

protected:
    cServerSelectConfirmPopup() = default;

private:
    std::string m_code;  ///< the chosen server code
};
