// @file The lobby's left menu: up to fifteen event and offer slots beside a closed tab.
#pragma once

#include <cstdint>
#include <vector>

#include "data/GlobalClientRecords.h"
#include "host/engine/Types.h"
#include "ui/DPAD_interfaceGetControName.h"
#include "ui/cUiLayer.h"

class CCQ7UILayer;

/// The lobby's left-hand floating menu: the open panel "Left_01" (child 80) with fifteen icon slots holding one
/// floating event button per active banner entry and, where the region allows, the cumulative login-time
/// button; the closed tab "btn_Left" (child 81). The lobby adds it to its lobby layer with tag 245.
///
/// Points of attention:
/// - `s_isOpen` outlives the lobby: the menu comes back as the player left it.
/// - Every open, close and list change refills the slots from scratch.
/// - Entries are ordered with `SortEventBtn`; up to 15 are shown.
/// - Main thread only.
class cLobbyLeftMenu : public cUiLayer, public DPAD_interfaceGetControName {
public:
    /// Constants scripts read on the class table.
    enum { eTOTAL_MENU_COUNT = 15, eLEFT_EVENT_SLOT_COUNT = 5, eLEFT_EVENT_TOGGLE_MAXSLOT = 3 };
    static constexpr int kTag = 245;
    static constexpr int kTagPanel = 80;
    static constexpr int kTagTab = 81;
    static constexpr int kTagEntryButton = 82;
    static constexpr int kTagCumulativeButton = 83;
    static constexpr int kSlotCount = 15;

    cLobbyLeftMenu() = default;
    ~cLobbyLeftMenu() override;
    /// A new initialised menu (autoreleased); null on failure.
    static cLobbyLeftMenu* create();
    /// The same factory under the name the other lobby popups use.
    static cLobbyLeftMenu* node() { return create(); }

    /// The shown lobby's lobby-layer child 245 when it is a left menu; null.
    static cLobbyLeftMenu* get();
    static bool isOpen() { return s_isOpen; }
    static void setIsOpen(bool open) { s_isOpen = open; }
    /// s_isOpen when get() finds a menu, else false.
    static bool getIsOpen();
    /// The menu is shown open.
    static bool s_isOpen;

    /// Zeroes the lucky position, then builds the panel and the tab and shows the menu as s_isOpen says.
    bool init() override;
    /// Only the layer's own enter and exit.
    void onEnter() override { cUiLayer::onEnter(); }
    void onExit() override { cUiLayer::onExit(); }
    using cUiLayer::update;
    /// Shows the menu open or closed and refills it.
    void update(bool open);
    /// Refills the panel (child 80, else `panel`) and places it.
    void updateList(CCQ7UILayer* panel);
    /// Fills the slots; the number of buttons placed.
    int setMenuBtn(CCQ7UILayer* panel);
    /// The active entries in the menu's order of collection (before sorting).
    void getMenuList(std::vector<stFloatingData>& list);
    /// Puts the button into the slot, scaled to fit and centred; false without the slot or the button.
    bool addButton(CCQ7UILayer* panel, gfx::Node* button, int slot);

    /// The first slot used for `entries` entries, the cumulative button counted when shown, capped at 15.
    static int firstSlot(int entries, bool cumulative);

    // --- new marks ---
    void updateNew();
    /// updateNew on get() when there is a menu.
    static void updateNewMarkButton();
    void checkCommandNew();
    /// Open: the cumulative button's new mark becomes `show`; closed: updateNew.
    void checkCommandNewLoginTime(bool show);
    /// Test view: the last flag checkCommandNewLoginTime had and how often it ran.
    bool getNewLoginTimeMark() const { return m_newLoginTimeMark; }
    int getNewLoginTimeCalls() const { return m_newLoginTimeCalls; }

    /// Refills the list when an entry button matches the sequence (flag: its store sequence; else bought out).
    void checkEmptyList(int64_t seq, bool flag);
    void refreshItem(int64_t seq) { checkEmptyList(seq, false); }
    /// An active floating banner of event type 1 and that link type exists.
    static bool hasEventbyType(int linkType);

    /// true: the panel's "<btn>close"; false: the tab's "<btn>menu"; null when missing.
    gfx::Node* getCloseOpenButtonNode(bool open);
    /// The panel's cumulative login-time button, or null.
    gfx::Node* getCumulativeTimeEventButton();
    /// Where the lucky bonus game flies its icon, and its scale; (0, 0) outside the lobby.
    gfx::Vec2 getLuckBonusPosition(float& scale, float width, float height);
    void setLcukBonusIconPosition();
    int getLuckySlot() const { return m_luckySlot; }
    const gfx::Vec2& getLuckyPosition() const { return m_luckyPosition; }
    const std::vector<gfx::Node*>& getButtonNodes() const { return m_buttonNodes; }
    /// The panel root's X as built (the X of a panel with more than ten buttons).
    int getBaseX() const { return m_baseX; }

    /// "@LEFTMENU|menu<k>": the k-th entry button (from 1); else null.
    gfx::Node* GetControlNodeByDPADJSON(const char* name) override;
    void OnCommand(gfx::Node* sender, void* command);
    void OnCommandCumulativeLoginTime(gfx::Node* sender, void* command);

private:
    void makeOpen();
    void makeClose();
    CCQ7UILayer* panel() const;
    CCQ7UILayer* tab() const;
    gfx::Node* slot(CCQ7UILayer* panel, int number) const;

    int m_luckySlot = -1;                ///< slot of the lucky-bonus entry, -1 none
    gfx::Vec2 m_luckyPosition;           ///< world centre of that slot
    gfx::Rect m_luckyRect;               ///< origin zero, size of that slot
    std::vector<gfx::Node*> m_buttonNodes;  ///< "<btn>event" of each entry button, in placing order
    int m_baseX = 0;                     ///< the panel root's X as built
    bool m_newLoginTimeMark = false;     ///< last checkCommandNewLoginTime flag
    int m_newLoginTimeCalls = 0;         ///< checkCommandNewLoginTime calls
};
