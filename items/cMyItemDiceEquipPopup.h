// @file The dice equip comparison (request 9015) and the dice resell popup (request 15023).
#pragma once

#include <cstdint>
#include <vector>

#include "text/AbilityValues.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

class cTarnelItem;

/// The comparison of the equipped dice (column 1) with another owned dice (column 2) before switching
/// ("Dice_Comparison" of "spr/My_Item_dice.q7spr"), tag 678.
///
/// --- Points of attention ---
/// - `show(uid)` replaces an open equip popup.
/// - Names and the comparison arrows need both dice; without an equipped dice column 1 stays empty.
/// - "<btn>Change" sends 9015 for the offered dice and closes.
/// - Main thread only.
class cMyItemDiceEquipPopup : public CCQ7PopupEx, public create_func<cMyItemDiceEquipPopup> {
public:
    static constexpr const char* kFile = "spr/My_Item_dice.q7spr";
    static constexpr int kTag = 678;
    static constexpr int kBalloonTag = 679;

    static cMyItemDiceEquipPopup* show(long long ownedUid);
    bool init(long long ownedUid);
    using CCQ7PopupEx::init;

    /// Dice cells of kind 0 (`cMyItemDiceItem`): the equipped dice in "<layer>dice01" (empty without one), the
    /// offered dice in "<layer>dice2".
    void SetDice();
    void SetName();
    void updateEffect();
    void updateAbility();
    /// Column 1 or 2: the luck and discount totals and the special-ability icons; nothing for a null summary.
    void SetChangeAbility(int column, stDiceAbilityInfo* info);
    /// The special-ability text of the index of the dice's summary in a balloon at the node (tag 679).
    void showAbilityBalloon(gfx::Node* node, cTarnelItem* dice, int index);
    void OnCommand(gfx::Node* sender, void* command);

    long long getOwnedUid() const { return m_ownedUid; }

protected:
    cMyItemDiceEquipPopup() = default;
    friend struct create_func<cMyItemDiceEquipPopup>;

private:
    long long m_ownedUid = 0;  ///< the dice offered for equipping
};

/// The sale of several owned dice for gold ("new_main_sell"), tag 680: the candidates of the inventory, the
/// selection, its total and the request 15023.
///
/// --- Points of attention ---
/// - `show()` replaces an open resell popup; the resell answer (25021) removes it.
/// - Candidates: the dice of the resell grid (`cMyItemDiceInventoryFrame::ResellChoice`: owned, not equipped,
///   not locked, not item 60009, a resale price above 0; by descending owned uid). Only candidates can be
///   selected.
/// - The total counts the selected dice still owned; the request goes for a non-empty selection once the gold
///   after the sale stays within the player's maximum.
/// - Main thread only.
class cMyItemDiceReSellPopup : public CCQ7PopupEx, public create_func<cMyItemDiceReSellPopup> {
public:
    static constexpr const char* kFile = "spr/My_Item_dice.q7spr";
    static constexpr int kTag = 680;
    static constexpr int kFrameTag = 635;
    static constexpr int kBaseDice = 60009;

    static cMyItemDiceReSellPopup* show();
    bool init() override;

    /// Redraws its resell grid (`cMyItemDiceInventoryFrame` in resell mode, tag 635, over "<scroll>dice"; made
    /// on first use) and shows the empty-list notice when the grid offers nothing.
    void setInventory();
    void AddSelectItem(long long ownedUid);
    void DelSelectItem(long long ownedUid);
    void updateLastSelectItem();
    void updateReSellPrice();
    void updateBtn();
    void OnCommand(gfx::Node* sender, void* command);

    const std::vector<long long>& getSelectItems() const { return m_selected; }
    long long getLastSelectItem() const { return m_last; }
    int64_t getTotalPrice() const { return m_total; }

protected:
    cMyItemDiceReSellPopup() = default;
    friend struct create_func<cMyItemDiceReSellPopup>;

private:
    bool m_built = false;               ///< the layout load re-enters init
    std::vector<long long> m_selected;  ///< in selection order, no duplicates
    long long m_last = 0;
    int64_t m_total = 0;
};
