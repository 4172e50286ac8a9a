// @file One character line of a chest contents list.
#include "items/cChestCharacterListItem.h"

#include <string>

#include "items/CardPopupHelpers.h"
#include "items/cCharacterInfoPopup.h"

using namespace cardpopup;

// Builds one card line for a character and keeps the item id that FillCharacterLine returns, which
// a later tap uses to open the card's information popup.
bool cChestCharacterListItem::init(int characterType) {
    if (!initWithMultiSceneOfFile(kFile, "in_card")) return false;
    setCommandTarget(this, &cChestCharacterListItem::OnCommand);
    buildChestCharacterListItem(characterType);
    return true;
}

void cChestCharacterListItem::buildChestCharacterListItem(int characterType) {
    m_itemId = FillCharacterLine(this, characterType);
}

void cChestCharacterListItem::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    // TakeCommand runs first, so it sees other commands too. An id of 0 or less marks a line
    // without a card, and a tap on it opens nothing.
    if (!TakeCommand(name, 7) || name != "<btn>blank" || m_itemId <= 0) return;
    AddToPopupLayer(cCharacterInfoPopup::create(m_itemId, true, true, false, false), cCharacterInfoPopup::kTag);
}
