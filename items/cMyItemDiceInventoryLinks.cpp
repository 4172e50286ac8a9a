// @file The dice inventory's calls into the dice popups it opens but does not own.
#include "items/cMyItemDiceInventoryLinks.h"

#include <string>

#include "core/cCallTrace.h"

namespace {

void recordUid(const char* name, int64_t value) { cCallTrace::recordCall(name, std::to_string(value)); }

}  // namespace

namespace diceinventorylinks {

// Not wired yet: will show the dice detail popup (cMyItemDiceDetailPopup::show); records the call.
void ShowDiceDetail(int64_t ownedUid) { recordUid("cMyItemDiceDetailPopup::show", ownedUid); }

// Not wired yet: will show the dice collection detail popup (cMyItemDiceCollectionDetailPopup::show); records the
// call.
void ShowDiceCollectionDetail(int64_t diceId) { recordUid("cMyItemDiceCollectionDetailPopup::show", diceId); }

// Not wired yet: will show the dice upgrade popup (cMyItemDiceUpgradePopup::show); records the call.
void ShowDiceUpgrade(int64_t ownedUid) { recordUid("cMyItemDiceUpgradePopup::show", ownedUid); }

// Not wired yet: will show the dice equip popup (cMyItemDiceEquipPopup::show); records the call.
void ShowDiceEquip(int64_t ownedUid) { recordUid("cMyItemDiceEquipPopup::show", ownedUid); }

// Not wired yet: will show the dice upgrade result (cMyItemDiceUpgradeResult::show); records the call.
void ShowDiceUpgradeResult(int64_t ownedUid, int levelBefore) {
    cCallTrace::recordCall("cMyItemDiceUpgradeResult::show", std::to_string(ownedUid) + "," + std::to_string(levelBefore));
}

// Not wired yet: will show the dice resell popup (cMyItemDiceReSellPopup::show); records the call.
void ShowDiceResell() { cCallTrace::record("cMyItemDiceReSellPopup::show"); }

// Not wired yet: will update the dice detail popup (cMyItemDiceDetailPopup::update); records the call.
void UpdateDiceDetail(gfx::Node* popup) {
    if (popup) cCallTrace::record("cMyItemDiceDetailPopup::update");
}

// Not wired yet: the resell popup will take the choice (cMyItemDiceReSellPopup::AddSelectItem / DelSelectItem);
// records the call.
void SelectResellDice(gfx::Node* popup, int64_t ownedUid, bool selected) {
    if (popup)
        recordUid(selected ? "cMyItemDiceReSellPopup::AddSelectItem" : "cMyItemDiceReSellPopup::DelSelectItem",
                  ownedUid);
}

}  // namespace diceinventorylinks
