// @file The dice equip comparison and the dice resell popup.
#include "items/cMyItemDiceEquipPopup.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cTarnelItem.h"
#include "items/CardPopupHelpers.h"
#include "items/cMyItemDiceInventory.h"
#include "items/cMyItemDiceShared.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords.h"
#include "text/cUtil.h"
#include "ui/CCQ7ScrollLayerEx.h"
#include "ui/cSimpleBalloon.h"

using cardpopup::Numbered;
using cardpopup::SetText;
using cardpopup::SetVisible;

namespace {

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

std::string CommandName(void* command) { return command ? static_cast<const char*>(command) : ""; }

// The summary is computed for the dice's own enchant level and belongs to the caller. A null dice
// gives a null summary, so callers check the result before reading it.
std::unique_ptr<stDiceAbilityInfo> SummaryOf(cTarnelItem* dice) {
    return dice ? diceshared::Summary(dice->getItemInfoUid(), dice->GetHaveItem()->EnchantNum) : nullptr;
}

/// Shows and plays one of the two arrows of a comparison by the sign of the difference, hides the other.
void Compare(CCQ7UILayer* popup, int equipped, int offered, const char* up, const char* down) {
    // Both arrows are hidden first, so equal totals leave neither showing. With 10 equipped and 12
    // offered only the up arrow restarts; with 12 and 12 both stay hidden.
    SetVisible(popup, up, false);
    SetVisible(popup, down, false);
    if (offered > equipped) diceshared::Restart(popup, up, false);
    if (offered < equipped) diceshared::Restart(popup, down, false);
}

}  // namespace

// --- equip comparison ---

cMyItemDiceEquipPopup* cMyItemDiceEquipPopup::show(long long ownedUid) {
    cMyItemDiceEquipPopup* popup = create_func<cMyItemDiceEquipPopup>::create(ownedUid);
    // A null return covers both a failed creation and a popup that could not be added to the popup
    // layer.
    return popup && cardpopup::AddToPopupLayer(popup, kTag) ? popup : nullptr;
}

bool cMyItemDiceEquipPopup::init(long long ownedUid) {
    if (!initWithMultiSceneOfFile(kFile, "Dice_Comparison", true, 1)) return false;
    setTag(kTag);
    setCommandTarget(this, &cMyItemDiceEquipPopup::OnCommand);
    // The uid must be stored before the steps below, because they look the offered dice up by it
    // each time instead of keeping a pointer that could outlive the item.
    m_ownedUid = ownedUid;
    SetDice();
    SetName();
    updateAbility();
    updateEffect();
    return true;
}

void cMyItemDiceEquipPopup::SetDice() {
    cGlobal* global = Global();
    cTarnelItem* equipped = global ? global->GetMyEquipDice() : nullptr;
    if (gfx::Node* host = getControl("<layer>dice01")) {
        // Clearing the host first keeps repeated calls from stacking cells, and leaves the place
        // empty when there is no dice to show.
        host->removeAllChildren();
        if (equipped && !equipped->isEmpty())
            diceshared::PutCell(host, DICE_INVENTORY_TYPE_ICON, equipped->getOwnedItemUid());
    }
    if (gfx::Node* host = getControl("<layer>dice2")) {
        host->removeAllChildren();
        if (diceshared::Owned(m_ownedUid)) diceshared::PutCell(host, DICE_INVENTORY_TYPE_ICON, m_ownedUid);
    }
}

void cMyItemDiceEquipPopup::SetName() {
    cGlobal* global = Global();
    cTarnelItem* equipped = global ? global->GetMyEquipDice() : nullptr;
    cTarnelItem* offered = diceshared::Owned(m_ownedUid);
    // The names are written as a pair: if either dice is missing, both texts stay as they were.
    if (!equipped || equipped->isEmpty() || !offered) return;
    SetText(this, "<text>name1", diceshared::Name(equipped->getItemInfo()));
    SetText(this, "<text>name2", diceshared::Name(offered->getItemInfo()));
}

void cMyItemDiceEquipPopup::updateEffect() {
    diceshared::Restart(this, "<scene>arr", true);
    diceshared::Restart(this, "<scene>btn_change_eft", true);
}

void cMyItemDiceEquipPopup::updateAbility() {
    cGlobal* global = Global();
    cTarnelItem* equipped = global ? global->GetMyEquipDice() : nullptr;
    cTarnelItem* offered = diceshared::Owned(m_ownedUid);
    if (!equipped || equipped->isEmpty() || !offered) return;
    std::unique_ptr<stDiceAbilityInfo> before = SummaryOf(equipped);
    std::unique_ptr<stDiceAbilityInfo> after = SummaryOf(offered);
    // The column gets a borrowed pointer; the two unique_ptrs keep the summaries alive until the
    // comparison below is done.
    SetChangeAbility(1, before.get());
    SetChangeAbility(2, after.get());
    // A dice can be present and still have no summary. The default-constructed value then stands
    // in for it, so both references stay valid for the comparison, while that column's texts are
    // left unwritten.
    const stDiceAbilityInfo none;
    const stDiceAbilityInfo& a = before ? *before : none;
    const stDiceAbilityInfo& b = after ? *after : none;
    Compare(this, a.totalLuckyAbility, b.totalLuckyAbility, "<scene>Up", "<scene>Down");
    Compare(this, a.totalDiscountAbility, b.totalDiscountAbility, "<scene>Up2", "<scene>Down2");
}

void cMyItemDiceEquipPopup::SetChangeAbility(int column, stDiceAbilityInfo* info) {
    if (!info) return;
    SetText(this, Numbered("<text>lucky_num%d", column).c_str(), std::to_string(info->totalLuckyAbility));
    SetText(this, Numbered("<text>discount_num%d", column).c_str(), std::to_string(info->totalDiscountAbility));
    for (size_t k = 0; k < info->vecSpecialType.size(); ++k) {
        char track[40];
        // The icon places are numbered from 1 and the vector from 0: column 2 with k = 0 gives
        // "<layer>icon_ability2_1". A type whose place does not exist in the layout is skipped.
        std::snprintf(track, sizeof(track), "<layer>icon_ability%d_%d", column, static_cast<int>(k) + 1);
        if (gfx::Node* host = getControl(track)) cUtil::AddSpecialAbilityIcon(host, info->vecSpecialType[k]);
    }
}

void cMyItemDiceEquipPopup::showAbilityBalloon(gfx::Node* node, cTarnelItem* dice, int index) {
    std::unique_ptr<stDiceAbilityInfo> info = SummaryOf(dice);
    // The index is 0-based. With two ability texts, 0 and 1 open a balloon and 2 returns, as do a
    // missing node and a dice without a summary.
    if (!node || !info || index < 0 || static_cast<size_t>(index) >= info->vecSpecialAbilityString.size()) return;
    cSimpleBalloon::showWithNodeCustom(node, info->vecSpecialAbilityString[index].c_str(), kBalloonTag,
                                       "spr/My_Item_card.q7spr", "help_balloon", 3, 3, nullptr);
}

void cMyItemDiceEquipPopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = CommandName(command);
    // Runs before every branch, so a command that is refused here neither closes the popup nor
    // sends anything.
    if (!cardpopup::TakeCommand(name, name == "<btn>Change" ? 52 : 7)) return;
    cGlobal* global = Global();
    if (name == "<btn>Cancle") {
        closePopup();
        return;
    }
    if (name == "<btn>Change") {
        // The dice is looked up again at the press because it may have left the inventory while
        // the popup was open. No request goes out in that case, but the popup still closes.
        cTarnelItem* dice = diceshared::Owned(m_ownedUid);
        cNet* net = cSingleton<cNet>::getInstance();
        if (dice && global && net)
            net->SendCS_EQUIP_TARNEL_ITEM(global->GetMyPlayerInfo()->UI.UNum, dice->getItemInfo()->itemType, m_ownedUid);
        closePopup();
        return;
    }
    for (int column = 1; column <= 2; ++column) {
        for (int i = 1; i <= 3; ++i) {
            // Button and tooltip place share this suffix. Column 1 with i = 3 gives "01_3", so
            // "<btn>ability01_3" opens the text at index 2 over "<layer>tooltip01_3".
            const std::string suffix = Numbered("%02d_", column) + std::to_string(i);
            if (name != "<btn>ability" + suffix) continue;
            const std::string anchor = "<layer>tooltip" + suffix;
            // Column 1 reads the dice equipped now, which can be null; showAbilityBalloon then
            // gets no summary and shows nothing.
            cTarnelItem* dice = column == 1 ? (global ? global->GetMyEquipDice() : nullptr) : diceshared::Owned(m_ownedUid);
            showAbilityBalloon(getControl(anchor.c_str()), dice, i - 1);
            return;
        }
    }
}

// --- resell ---

cMyItemDiceReSellPopup* cMyItemDiceReSellPopup::show() {
    cMyItemDiceReSellPopup* popup = create_func<cMyItemDiceReSellPopup>::create();
    return popup && cardpopup::AddToPopupLayer(popup, kTag) ? popup : nullptr;
}

bool cMyItemDiceReSellPopup::init() {
    if (m_built) return CCQ7PopupEx::init();
    // Must be set before the layout load. The load calls init again, and the flag sends that inner
    // call to the base class; without it the two would call each other endlessly.
    m_built = true;
    if (!initWithMultiSceneOfFile(kFile, "new_main_sell", true, 1)) return false;
    setTag(kTag);
    setCommandTarget(this, &cMyItemDiceReSellPopup::OnCommand);
    m_selected.clear();
    m_last = 0;
    m_total = 0;
    setInventory();
    updateReSellPrice();
    return true;
}

void cMyItemDiceReSellPopup::setInventory() {
    // The grid is found by its tag, so a second call redraws the existing one instead of adding
    // another over the same scroll layer.
    if (auto* grid = dynamic_cast<cMyItemDiceInventoryFrame*>(getChildByTag(kFrameTag))) {
        grid->UpdateContent(false);
    } else if (auto* scroll = dynamic_cast<CCQ7ScrollLayerEx*>(getControlAsCCQ7ScrollLayer("<scroll>dice"))) {
        if (auto* made = create_func<cMyItemDiceInventoryFrame>::create(DICE_INVENTORY_TYPE_RESELL, scroll))
            addChild(made, 0, kFrameTag);
    }
    // The notice depends on the candidate list itself and not on the grid, so it is also right
    // when no grid could be made.
    const bool empty = cMyItemDiceInventoryFrame::ResellChoice().empty();
    if (empty) {
        diceshared::Restart(this, "<scene>edge_eft", false);
    } else {
        SetVisible(this, "<scene>edge_eft", false);
    }
    SetVisible(this, "<text>notification", empty);
}

void cMyItemDiceReSellPopup::AddSelectItem(long long ownedUid) {
    const std::vector<int64_t> offered = cMyItemDiceInventoryFrame::ResellChoice();
    const bool candidate = std::find(offered.begin(), offered.end(), ownedUid) != offered.end();
    // A uid is added once and only if it is a candidate now, which keeps the selection free of
    // duplicates and the total from counting a dice twice.
    if (candidate && std::find(m_selected.begin(), m_selected.end(), ownedUid) == m_selected.end())
        m_selected.push_back(ownedUid);
    // Records the uid touched last, even when it was refused above; DelSelectItem does the same
    // for a removed one.
    m_last = ownedUid;
    updateLastSelectItem();
}

void cMyItemDiceReSellPopup::DelSelectItem(long long ownedUid) {
    m_selected.erase(std::remove(m_selected.begin(), m_selected.end(), ownedUid), m_selected.end());
    m_last = ownedUid;
    updateLastSelectItem();
}

void cMyItemDiceReSellPopup::updateLastSelectItem() {
    // The total is rebuilt from the whole selection on each change, so it cannot drift, and a dice
    // no longer owned adds nothing.
    int64_t total = 0;
    for (long long uid : m_selected) {
        cTarnelItem* dice = diceshared::Owned(uid);
        const int64_t price = dice ? dice->getDiceSellPrice() : 0;
        if (price <= 0) continue;
        // The room left is compared before adding, so the signed sum cannot overflow. If the
        // maximum were 100, a total of 90 and a price of 20 would give 20 > 10 and the total would
        // stop at 100.
        total = price > std::numeric_limits<int64_t>::max() - total ? std::numeric_limits<int64_t>::max() : total + price;
    }
    m_total = total;
    updateReSellPrice();
}

void cMyItemDiceReSellPopup::updateReSellPrice() {
    const std::string total = cUtil::NumToMoney(m_total, -1, "_");
    SetText(this, "<_text>number", total);
    SetText(this, "<_text>number_dim", total);
    updateBtn();
}

void cMyItemDiceReSellPopup::updateBtn() {
    SetVisible(this, "<btn>resell", m_total > 0);
    SetVisible(this, "<scene>resell_dim", m_total <= 0);
}

void cMyItemDiceReSellPopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = CommandName(command);
    const bool resell = name == "<btn>resell";
    if (!cardpopup::TakeCommand(name, resell ? 52 : 7)) return;
    if (name == "<btn>x") {
        closePopup();
    } else if (resell && !m_selected.empty() && cUtil::checkMaxCurrency(diceshared::kGold, m_total, false, false)) {
        if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_ASK_RESELL_DICE(m_selected);
    }
}
