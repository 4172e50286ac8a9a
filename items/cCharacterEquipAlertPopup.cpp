// @file The equip alert of a card quest.
#include "items/cCharacterEquipAlertPopup.h"

#include <new>

#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "items/CardPopupHelpers.h"
#include "rules/TarnelItemRecords.h"
#include "text/STRINGUTIL.h"

using namespace cardpopup;

// Shows an alert with the name and picture of an owned card and equips that card on request. The
// create function puts the popup on the popup layer once InitAlertInfo has succeeded.
// SetAlertPopupInfo and OnCommand both look the card up by the stored item id, so no card pointer
// is kept between them.
cCharacterEquipAlertPopup* cCharacterEquipAlertPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) cCharacterEquipAlertPopup(),
                                 [](cCharacterEquipAlertPopup* popup) { return popup->init(); });
}

cCharacterEquipAlertPopup* cCharacterEquipAlertPopup::create(int itemId) {
    cCharacterEquipAlertPopup* popup = gfx::init_autorelease(
        new (std::nothrow) cCharacterEquipAlertPopup(),
        [itemId](cCharacterEquipAlertPopup* made) { return made->InitAlertInfo(itemId); });
    if (!popup) return nullptr;
    popup->setTag(kTag);
    AddToPopupLayer(popup, kTag);
    return popup;
}

bool cCharacterEquipAlertPopup::InitAlertInfo(int itemId) {
    if (!initWithMultiSceneOfFile(kFile, "Equip_Alert_pop", true, 1)) return false;
    m_itemId = itemId;
    setCommandTarget(this, &cCharacterEquipAlertPopup::OnCommand);
    // Looks the card up by m_itemId, so the id has to be stored first.
    SetAlertPopupInfo();
    return true;
}

void cCharacterEquipAlertPopup::SetAlertPopupInfo() {
    cInventory* inventory = Inventory();
    cCardTarnelItem* card = inventory ? inventory->GetCardItemForItemUID(m_itemId) : nullptr;
    const _ITEM_INFO* row = card ? card->getItemInfo() : nullptr;
    gfx::Node* host = getControl("<layer>card");
    // Emptied before the row is tested, so a refill without a card leaves no old picture behind.
    if (host) host->removeAllChildren();
    if (!row) return;
    const std::string name = Text(Field(row->nameKey, sizeof(row->nameKey)));
    SetText(this, "<text>title", name);
    std::string content = Text("mgi2262");
    STRINGUTIL::replace(content, "##CARDNAME##", name);
    SetText(this, "<text>content", content);
    AddCardView(host, row, card->GetHaveItem(), true);
}

void cCharacterEquipAlertPopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!TakeCommand(name, name == "<btn>equip" ? 52 : 7)) return;
    if (name == "<btn>cancel") {
        closePopup(nullptr);
    } else if (name == "<btn>equip") {
        cInventory* inventory = Inventory();
        // Closes only when SendEquip returns true; otherwise the alert stays open and the player
        // can press again or cancel.
        if (SendEquip(inventory ? inventory->GetCardItemForItemUID(m_itemId) : nullptr)) closePopup(nullptr);
    }
}
