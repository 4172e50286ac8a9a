// @file The dice collection detail popup.
#include "items/cMyItemDiceCollectionDetailPopup.h"

cMyItemDiceCollectionDetailPopup* cMyItemDiceCollectionDetailPopup::node() {
    auto* popup = new cMyItemDiceCollectionDetailPopup();
    popup->autorelease();
    return popup;
}

bool cMyItemDiceCollectionDetailPopup::init(long long dice, int itemId) {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, "Dice_Info_Collection", true, 1)) return false;
    m_dice = dice;
    m_itemId = itemId;
    setTag(kTag);
    return true;
}
