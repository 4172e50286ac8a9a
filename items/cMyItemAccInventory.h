// @file The accessory inventory of the my-items scene: sorted list, select popup, equipping and automatic
// equipping.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "net/GlobalWireRecords.h"
#include "ui/cQ7UiLayer.h"
#include "ui/create_func.h"

class CCQ7ScrollLayer;
class cSkillItem;

/// The accessory inventory ("popup_bg" of "spr/My_Item_acc.q7spr"), tag 584 under the main UI's
/// "<layer>popup": the equipped accessories, then the unequipped ones, then the unowned ones dimmed, four to
/// a row, with its sort controls, select popup (620), skill balloon (596) and automatic equipping.
///
/// --- Points of attention ---
/// - Made by `CreateMyItemAccInventory(main UI)`; owned by the main UI's "<layer>popup".
/// - The sort starts at key 5 with the direction flag set (type 6).
/// - The closing flag is never cleared: a closed inventory ignores every command.
/// - Equipping is the server's: the inventory only sends 9018 or 15078.
/// - Main thread only.
class cMyItemAccInventory : public cQ7UiLayer, public create_func<cMyItemAccInventory> {
public:
    /// Constants scripts read on the class table.
    enum { SCROLLLIST_WIDTH_CNT = 4 };
    static constexpr const char* kFile = "spr/My_Item_acc.q7spr";
    static constexpr int kTag = 584;
    static constexpr int kTagCell = 614;  ///< column c of a row is kTagCell + c
    static constexpr int kTagView = 619;
    static constexpr int kTagSelectPopup = 620;
    static constexpr int kTagBalloon = 596;
    static constexpr int kTagMessageBox = 499;
    static constexpr int kTagListBusy = 10006;  ///< an action of this tag on the inventory holds the select popup
    static constexpr int kColumns = 4;
    static constexpr float kBalloonSeconds = 12.0f;

    /// The grade from which a maximum-level accessory's "<btn>Do" does nothing (4 or 5).
    static int s_iCheckLimitGrade;
    /// A tutorial's accessory listed first among the unequipped ones (0: none).
    static int s_iFirstInsertInventorySkillUID;

    bool init(CCQ7UILayerEx* mainUI);
    using cQ7UiLayer::init;

    // --- finding and making ---
    /// The main UI's "<layer>popup" holds the inventory (tag 584).
    static bool IsMyItemAccInventory(CCQ7UILayerEx* mainUI);
    static cMyItemAccInventory* GetMyItemAccInventory(CCQ7UILayerEx* mainUI);
    /// Sets the grade limit, makes the inventory and adds it to the main UI's "<layer>popup"; null without one.
    static cMyItemAccInventory* CreateMyItemAccInventory(CCQ7UILayerEx* mainUI);
    static void UpdateMyItemAccInventory(CCQ7UILayerEx* mainUI);
    /// Every owned accessory loses its new mark.
    static void ClearSkillItmeNewMark();

    // --- content ---
    void UpdateContent();
    void UpdateMagicItemInventoryScrollList();
    void SetNew();
    /// 1/2, 3/4 or 5/6 by the key and the direction flag; 0 for another key.
    int GetMagicItemSortType() const;
    void SetMagicItemSortUI();
    /// Presses of the sort buttons: the current key flips the direction, another key becomes current with it set.
    void ChooseSortKey(int key);
    bool getReverse() const { return m_reverse; }

    // --- gauges and lookups ---
    /// One card's stack gauge; nothing for a null card or record or without the item tables.
    static void UpdateMyItemAccGauge(CCQ7UILayerEx* card, OWNED_SKILL_INFO* record);
    void UpdateMagicItemInventoryGauge();
    /// The card whose view answers the owned uid, its column through `slot`; null when none.
    CCQ7UILayerEx* GetQ7UILayerExToScrollLayer(long long ownedUid, int* slot);
    CCQ7UILayerEx* GetQ7UILayerExToScrollLayerBySkillUID(int skillUid, int* slot);

    // --- overrides ---
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onExit() override;
    void refresh(eVantorDataType kind, void* data) override;

    // --- commands ---
    void OnCommand(gfx::Node* sender, void* command);
    /// An owned accessory's view: `longPress` for a held press.
    void OnCommandScrollListMagicItem(gfx::Node* sender, const char* command, bool longPress);
    void OnCommandCollection(gfx::Node* sender, const char* command, bool longPress);
    void OnCommandSelectPop(gfx::Node* sender, void* command);
    void OnCommandAutoEquip(gfx::Node* sender, void* command);

    // --- actions ---
    void PopSelectUI(int64_t ownedUid);
    void DotoShowSkillIconBalloon(int skillUid, CCQ7UILayerEx* cell, CCQ7ScrollLayer* list, int column);
    /// Equips or unequips the selected accessory (9018), or opens the slot choice.
    void DotoEquipMagicItem();
    void DotoShowChangeEquipPopup(int64_t ownedUid);
    /// The best accessories in slot order (15078); the notice "s6354" while slot 0 is closed.
    static void DotoAutoEquipMagicItem();
    /// The owned uids automatic equipping would send, in slot order (empty while slot 0 is closed).
    static std::vector<long long> AutoEquipChoice();
    void DotoCloseMyItemAccInventory();
    void scrollingStartFunc();

    // --- state ---
    int64_t getSelectedUID() const { return m_selectedUid; }
    void setSelectedUID(int64_t uid) { m_selectedUid = uid; }
    bool getIsClosing() const { return m_closing; }
    bool getAutoEquipAllowed() const { return m_autoEquipAllowed; }
    CCQ7UILayerEx* getMainUI() const { return m_mainUI; }
    /// Per row of the list: the owned uids of its cells (skill uids for unowned cells), or empty for a separator.
    struct ListRow {
        bool separator = false;
        std::vector<int64_t> ids;
    };
    const std::vector<ListRow>& getRows() const { return m_rows; }

protected:
    cMyItemAccInventory() = default;
    friend struct create_func<cMyItemAccInventory>;

private:
    /// A new cell in the current row (a new row when the row is full or `newRow`); null without the list.
    CCQ7UILayerEx* addCell(CCQ7ScrollLayer* list, bool newRow);
    void addSeparator(CCQ7ScrollLayer* list, const char* hidden);
    void addOwnedCell(CCQ7ScrollLayer* list, cSkillItem* item, bool equipped, bool newRow);
    void onOwnedViewPressed(gfx::Ref* sender);
    void onCollectionViewPressed(gfx::Ref* sender);
    void onSelectViewPressed(gfx::Ref* sender);
    void placeSelectPopup(CCQ7UILayerEx* popup, CCQ7UILayerEx* cell);
    void closeSelectPopup();

    CCQ7UILayerEx* m_mainUI = nullptr;  ///< the scene's main UI (not retained: it owns the inventory)
    int m_sortKey = 5;
    bool m_reverse = true;
    bool m_closing = false;
    bool m_autoEquipAllowed = false;
    int64_t m_selectedUid = 0;
    int m_column = 0;                      ///< column of the next cell while building
    gfx::Node* m_row = nullptr;            ///< the row being filled
    std::vector<ListRow> m_rows;
};
