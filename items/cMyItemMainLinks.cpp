// @file The My Items scene's calls into the inventories and popups it hosts but does not own.
#include "items/cMyItemMainLinks.h"

#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "core/cSceneManager.h"
#include "items/cCharacterInventoryPopup.h"
#include "items/cCharacterUpgradeResultPopup.h"
#include "items/cMileageShopPopup.h"
#include "items/cMyItemAccEnchantPopups.h"
#include "items/cMyItemAccInventory.h"
#include "items/cMyItemDiceCollectionDetailPopup.h"
#include "items/cMyItemDiceDetailPopup.h"
#include "items/cMyItemDiceInventory.h"
#include "items/cMyItemDiceUpgradePopup.h"
#include "ui/CCQ7UILayer.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cUiPopupLayer.h"

namespace {

/// An empty inventory layer that keeps the place of an inventory in the area.
class InventoryPlaceholder : public CCQ7UILayerEx {
public:
    // Allocates without throwing and hands the layer to init_autorelease together with its init()
    // step, so callers hold an autoreleased pointer and must not delete it.
    static InventoryPlaceholder* make() {
        return gfx::init_autorelease(new (std::nothrow) InventoryPlaceholder(), [](InventoryPlaceholder* layer) {
            return layer->init();
        });
    }
};

// Turns any whole number into trace text, not just uids: callers also pass item ids, message
// lengths and a 0/1 flag.
void recordUid(const char* name, int64_t value) { cCallTrace::recordCall(name, std::to_string(value)); }

// Null when there is no scene manager or the scene has no popup layer, so each caller tests the
// result before adding a child.
cUiPopupLayer* popupLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScenePopupLayer() : nullptr;
}

}  // namespace

namespace myitemlinks {

// A placeholder is not a cCharacterInventoryPopup, so a later SetCardList on it fails the cast and
// does nothing. Callers therefore need not know which of the two they were given.
CCQ7UILayerEx* CreateCardInventory() {
    cCallTrace::record("cCharacterInventoryPopup::create");
    if (CCQ7UILayerEx* cards = cCharacterInventoryPopup::create()) return cards;
    return InventoryPlaceholder::make();  // without its screen file the area still holds the tab's place
}

// The main UI is passed to the real inventory only. The placeholder takes no parent and is not
// attached to anything here.
CCQ7UILayerEx* CreateDiceInventory(CCQ7UILayerEx* mainUI) {
    cCallTrace::record("cMyItemDiceInventory::CreateMyItemDiceInventory");
    if (CCQ7UILayerEx* dice = cMyItemDiceInventory::CreateMyItemDiceInventory(mainUI)) return dice;
    return InventoryPlaceholder::make();  // without its screen file the area still holds the tab's place
}

CCQ7UILayerEx* CreateAccInventory(CCQ7UILayerEx* mainUI) {
    cCallTrace::record("cMyItemAccInventory::CreateMyItemAccInventory");
    if (CCQ7UILayerEx* accessories = cMyItemAccInventory::CreateMyItemAccInventory(mainUI)) return accessories;
    return InventoryPlaceholder::make();  // without its screen file the area still holds the tab's place
}

// The trace entry is written before the type check, so it shows that the call was made, not that a
// list was rebuilt.
void SetCardList(gfx::Node* cardInventory, int cardItemId) {
    if (!cardInventory) return;
    recordUid("cCharacterInventoryPopup::SetCardList", cardItemId);
    if (auto* cards = dynamic_cast<cCharacterInventoryPopup*>(cardInventory)) cards->SetCardList(cardItemId);
}

// Needs only a layer with named controls, so it casts to the general CCQ7UILayer. A layout without
// the button is left alone. The spelling "milegeShop" is the control's name and must stay the same
// as in the command handler.
void SetMileageButtonVisible(gfx::Node* cardInventory, bool visible) {
    if (!cardInventory) return;
    recordUid("cCharacterInventoryPopup::setMileageVisible", visible ? 1 : 0);
    if (auto* cards = dynamic_cast<CCQ7UILayer*>(cardInventory))
        if (gfx::Node* button = cards->getControl("<btn>milegeShop")) button->setVisible(visible);
}

// The trace name differs from the method that runs: look for UpdateMyItemDiceInventory in the
// trace when following SetInventory.
void UpdateDiceInventory(gfx::Node* diceInventory) {
    if (!diceInventory) return;
    cCallTrace::record("cMyItemDiceInventory::UpdateMyItemDiceInventory");
    if (auto* dice = dynamic_cast<cMyItemDiceInventory*>(diceInventory)) dice->SetInventory();
}

// Kept apart from UpdateDiceInventory because it runs updateInventory instead of SetInventory. The
// dice upgrade handler uses this one.
void UpdateDiceInventoryAfterEnchant(gfx::Node* diceInventory) {
    if (!diceInventory) return;
    cCallTrace::record("cMyItemDiceInventory::updateInventory");
    if (auto* dice = dynamic_cast<cMyItemDiceInventory*>(diceInventory)) dice->updateInventory();
}

// Passes the raw message on unread, and the trace gets only its length.
void SellDice(gfx::Node* diceInventory, char* message, int length) {
    if (!diceInventory) return;
    recordUid("cMyItemDiceInventory::OnReceiveSellDice", length);
    if (auto* dice = dynamic_cast<cMyItemDiceInventory*>(diceInventory)) dice->OnReceiveSellDice(message, length);
}

void UpdateAccInventory(gfx::Node* accInventory) {
    if (!accInventory) return;
    cCallTrace::record("cMyItemAccInventory::UpdateMyItemAccInventory");
    if (auto* accessories = dynamic_cast<cMyItemAccInventory*>(accInventory)) accessories->UpdateContent();
}

// The type travels as a plain int, so the header need not know eVantorDataType. The cast checks no
// range, so the caller must pass a value of that enum.
void RefreshAccInventory(gfx::Node* accInventory, int type) {
    if (!accInventory) return;
    recordUid("cMyItemAccInventory::refresh", type);
    if (auto* accessories = dynamic_cast<cMyItemAccInventory*>(accInventory))
        accessories->refresh(static_cast<eVantorDataType>(type), nullptr);
}

// Clears a static field, so it needs no node and works with no accessory inventory open.
void ResetFirstInsertSkill() {
    cCallTrace::record("cMyItemAccInventory::s_iFirstInsertInventorySkillUID=0");
    cMyItemAccInventory::s_iFirstInsertInventorySkillUID = 0;
}

// A null popup needs no test of its own, since dynamic_cast of null gives null.
void UpdateDiceDetail(gfx::Node* popup) {
    if (auto* detail = dynamic_cast<cMyItemDiceDetailPopup*>(popup)) detail->update();
}

void UpdateDiceCollectionDetail(gfx::Node* popup) {
    if (auto* detail = dynamic_cast<cMyItemDiceCollectionDetailPopup*>(popup)) detail->update();
}

void ShowDiceDetail(int64_t ownedUid) { cMyItemDiceDetailPopup::show(ownedUid); }

void ShowDiceUpgradeResult(int64_t ownedUid, int levelBefore) { cMyItemDiceUpgradeResult::show(ownedUid, levelBefore); }

// The layer is looked up before the popup is created, so no popup is made when there is nowhere to
// put it.
void ShowCardUpgradeResult(int64_t ownedUid) {
    recordUid("cCharacterUpgradeResultPopup::create", ownedUid);
    cUiPopupLayer* popups = popupLayer();
    cCharacterUpgradeResultPopup* result = popups ? cCharacterUpgradeResultPopup::create(ownedUid) : nullptr;
    // Two results may be open at once: the new one goes on top without replacing the other.
    if (result) popups->addChild(result, 0, cCharacterUpgradeResultPopup::kTag);
}

// Added without passing a tag, unlike the card result, so it cannot be looked up through a tag
// given here.
void ShowAccEnchantResult(int64_t ownedUid) {
    recordUid("cMyItemAccEnchantResultPopup::init", ownedUid);
    cUiPopupLayer* popups = popupLayer();
    if (!popups) return;
    if (auto* result = create_func<cMyItemAccEnchantResultPopup>::create(ownedUid)) popups->addChild(result);
}

// Nothing is attached here, unlike the two result popups above: the create() call is all this
// does.
void ShowMileageShop() {
    cCallTrace::record("cMileageShopPopup::create");
    cMileageShopPopup::create();
}

void UpdateMileageItem(gfx::Node* popup, int gained) {
    if (!popup) return;
    recordUid("cMileageItemBuyPopup::UpdateMileageItem", gained);
    if (auto* buy = dynamic_cast<cMileageItemBuyPopup*>(popup)) buy->UpdateMileageItem(gained);
}

}  // namespace myitemlinks
