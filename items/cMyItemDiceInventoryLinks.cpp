// @file The dice inventory's calls into the dice popups it opens but does not own.
#include "items/cMyItemDiceInventoryLinks.h"

#include "items/cMyItemDiceCollectionDetailPopup.h"
#include "items/cMyItemDiceEquipPopup.h"
#include "items/cMyItemDiceUpgradePopup.h"

namespace diceinventorylinks {

void ShowDiceCollectionDetail(int64_t diceId) { cMyItemDiceCollectionDetailPopup::show(diceId); }

void ShowDiceUpgrade(int64_t ownedUid) { cMyItemDiceUpgradePopup::show(ownedUid); }

void ShowDiceEquip(int64_t ownedUid) { cMyItemDiceEquipPopup::show(ownedUid); }

void ShowDiceResell() { cMyItemDiceReSellPopup::show(); }

void SelectResellDice(gfx::Node* popup, int64_t ownedUid, bool selected) {
    auto* resell = dynamic_cast<cMyItemDiceReSellPopup*>(popup);
    if (!resell) return;
    if (selected) {
        resell->AddSelectItem(ownedUid);
    } else {
        resell->DelSelectItem(ownedUid);
    }
}

}  // namespace diceinventorylinks
