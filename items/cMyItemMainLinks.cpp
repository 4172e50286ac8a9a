// @file The My Items scene's calls into the inventories and popups it hosts but does not own.
#include "items/cMyItemMainLinks.h"

#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "items/cCharacterInventoryPopup.h"
#include "items/cMyItemAccInventory.h"
#include "items/cMyItemDiceCollectionDetailPopup.h"
#include "items/cMyItemDiceDetailPopup.h"
#include "items/cMyItemDiceUpgradePopup.h"
#include "ui/CCQ7UILayerEx.h"

namespace {

/// An empty inventory layer that keeps the place of an inventory in the area.
class InventoryPlaceholder : public CCQ7UILayerEx {
public:
    static InventoryPlaceholder* make() {
        return gfx::init_autorelease(new (std::nothrow) InventoryPlaceholder(), [](InventoryPlaceholder* layer) {
            return layer->init();
        });
    }
};

CCQ7UILayerEx* placeholder(const char* name) {
    cCallTrace::record(name);
    return InventoryPlaceholder::make();
}

void recordUid(const char* name, int64_t value) { cCallTrace::recordCall(name, std::to_string(value)); }

}  // namespace

namespace myitemlinks {

CCQ7UILayerEx* CreateCardInventory() {
    cCallTrace::record("cCharacterInventoryPopup::create");
    if (CCQ7UILayerEx* cards = cCharacterInventoryPopup::create()) return cards;
    return InventoryPlaceholder::make();  // without its screen file the area still holds the tab's place
}

// Not wired yet: will make the dice inventory (cMyItemDiceInventory::CreateMyItemDiceInventory); an empty layer and
// a recorded call for now.
CCQ7UILayerEx* CreateDiceInventory() { return placeholder("cMyItemDiceInventory::CreateMyItemDiceInventory"); }

// Not wired yet: will make the accessory inventory (cMyItemAccInventory::CreateMyItemAccInventory); an empty layer and
// a recorded call for now.
CCQ7UILayerEx* CreateAccInventory() { return placeholder("cMyItemAccInventory::CreateMyItemAccInventory"); }

void SetCardList(gfx::Node* cardInventory, int cardItemId) {
    if (!cardInventory) return;
    recordUid("cCharacterInventoryPopup::SetCardList", cardItemId);
    if (auto* cards = dynamic_cast<cCharacterInventoryPopup*>(cardInventory)) cards->SetCardList(cardItemId);
}

// Not wired yet: the card inventory's "<btn>milegeShop" comes with the card inventory; records the state for now.
void SetMileageButtonVisible(gfx::Node* cardInventory, bool visible) {
    if (cardInventory) recordUid("cCharacterInventoryPopup::setMileageVisible", visible ? 1 : 0);
}

// Not wired yet: will refresh the dice inventory (cMyItemDiceInventory::UpdateMyItemDiceInventory); records the call.
void UpdateDiceInventory(gfx::Node* diceInventory) {
    if (diceInventory) cCallTrace::record("cMyItemDiceInventory::UpdateMyItemDiceInventory");
}

// Not wired yet: will refresh the dice inventory after an upgrade (cMyItemDiceInventory::updateInventory); records
// the call.
void UpdateDiceInventoryAfterEnchant(gfx::Node* diceInventory) {
    if (diceInventory) cCallTrace::record("cMyItemDiceInventory::updateInventory");
}

// Not wired yet: the dice inventory will read the resale answer (cMyItemDiceInventory::OnReceiveSellDice); records
// the length for now.
void SellDice(gfx::Node* diceInventory, char* message, int length) {
    (void)message;
    if (diceInventory) recordUid("cMyItemDiceInventory::OnReceiveSellDice", length);
}

// Not wired yet: will rebuild the accessory inventory (cMyItemAccInventory::UpdateMyItemAccInventory); records the
// call.
void UpdateAccInventory(gfx::Node* accInventory) {
    if (accInventory) cCallTrace::record("cMyItemAccInventory::UpdateMyItemAccInventory");
}

// Not wired yet: will pass the data change to the accessory inventory (cMyItemAccInventory::refresh); records it.
void RefreshAccInventory(gfx::Node* accInventory, int type) {
    if (accInventory) recordUid("cMyItemAccInventory::refresh", type);
}

void ResetFirstInsertSkill() {
    cCallTrace::record("cMyItemAccInventory::s_iFirstInsertInventorySkillUID=0");
    cMyItemAccInventory::s_iFirstInsertInventorySkillUID = 0;
}

void UpdateDiceDetail(gfx::Node* popup) {
    if (auto* detail = dynamic_cast<cMyItemDiceDetailPopup*>(popup)) detail->update();
}

void UpdateDiceCollectionDetail(gfx::Node* popup) {
    if (auto* detail = dynamic_cast<cMyItemDiceCollectionDetailPopup*>(popup)) detail->update();
}

void ShowDiceDetail(int64_t ownedUid) { cMyItemDiceDetailPopup::show(ownedUid); }

void ShowDiceUpgradeResult(int64_t ownedUid, int levelBefore) { cMyItemDiceUpgradeResult::show(ownedUid, levelBefore); }

// Not wired yet: will open the card upgrade result popup (cCharacterUpgradeResultPopup::create); records the call.
void ShowCardUpgradeResult(int64_t ownedUid) { recordUid("cCharacterUpgradeResultPopup::create", ownedUid); }

// Not wired yet: will open the accessory enhance result popup (cMyItemAccEnchantResultPopup::init); records it.
void ShowAccEnchantResult(int64_t ownedUid) { recordUid("cMyItemAccEnchantResultPopup::init", ownedUid); }

// Not wired yet: will open the mileage shop (cMileageShopPopup::create); records the call.
void ShowMileageShop() { cCallTrace::record("cMileageShopPopup::create"); }

// Not wired yet: will pass the gained count to the mileage buy popup (cMileageItemBuyPopup::UpdateMileageItem);
// records it.
void UpdateMileageItem(gfx::Node* popup, int gained) {
    if (popup) recordUid("cMileageItemBuyPopup::UpdateMileageItem", gained);
}

}  // namespace myitemlinks
