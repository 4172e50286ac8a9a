// @file The character card view of the board.
#include "ingame/board/CharacterCardView.h"

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "items/cCardInfoScene.h"
#include "net/GlobalWireRecords.h"

// Looks up the item row of the record's card and adds a view of it to the layer; any failed step
// leaves the layer unchanged. Older children stay, so updateUserUI empties its layer first.
void addCharacterCard(gfx::Node* layer, const stCHARINFO& charInfo) {
    if (!layer) return;
    cInventory* inventory = cSingleton<cGlobal>::sharedClass()->getInventory();
    const _ITEM_INFO* row = inventory ? inventory->GetItemInfo(charInfo.itemInfoUID) : nullptr;
    if (!row) return;
    cCardInfoScene* card = cCardInfoScene::node();
    if (!card || !card->InitCardInfo(row, nullptr, nullptr, nullptr)) return;
    card->UpdateSize(layer->getContentSize(), true);
    layer->addChild(card);
}
