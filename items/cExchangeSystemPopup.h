// @file The collection exchange popup: two tabs (card and item exchanges) over a scrolling list of entries.
#pragma once

#include <vector>

#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7ScrollLayer.h"

class cExchangeInfo;
class CCQ7MenuItemSprite;

/// The exchange popup ("lobbyBg_Exchange" of "spr/lobby_tabbg.q7spr", tag 337).
///
/// Lists the switched-on entries of the current tab: ready to claim first, then those in progress, then the
/// rewarded ones, each class by ascending sort number (equal sort numbers keep the manager's order). Event
/// exchanges come before table exchanges. Entry views fill themselves when first scrolled into view.
///
/// --- Points of attention ---
/// - Made by `node()` (autoreleased, null on failure); owned by the popup layer `showExchangePopup` adds it to.
/// - The target entry is scrolled to once, then forgotten (-1).
/// - Main thread only.
class cExchangeSystemPopup : public CCQ7PopupEx, public CCQ7ScrollLayerDelegate {
public:
    static constexpr const char* kFile = "spr/lobby_tabbg.q7spr";
    static constexpr int kTag = 337;
    enum eTabState { eTabStateCharacter = 0, eTabStateItem = 1, eMaxTabCount = 2 };

    static cExchangeSystemPopup* node();
    /// Replaces any popup of tag 337 on the current scene's popup layer with one on the tab and entry.
    static void showExchangePopup(int tab, int id);

    bool InitExchangeSystemPopup(int tab, int id);
    void SetTabState();
    void SetExchangeUI();
    /// The entries of the current tab in display order; lights the tab badges of ready entries.
    void GetCollectionList(std::vector<cExchangeInfo*>& out);
    void scrollOnChangeVisible(gfx::Node* item, bool visible) override;
    void OnCommand(gfx::Node* sender, void* command);

    int getTab() const { return m_tab; }
    int getTargetUID() const { return m_targetId; }

protected:
    cExchangeSystemPopup() = default;

private:
    int m_targetId = 0;                       ///< entry to scroll to, -1 once used
    int m_tab = 0;                            ///< eTabState
    CCQ7MenuItemSprite* m_tabs[eMaxTabCount] = {};  ///< "<btn>off0", "<btn>off1" (not owned)
};
