// @file One owned item of the player's inventory.
#include "data/cTarnelItem.h"

cTarnelItem::cTarnelItem(int64_t ownedUid, int itemType)
    : m_ownedUid(ownedUid), m_itemType(itemType), m_isLock(false) {}

cTarnelItem::~cTarnelItem() {}

int64_t cTarnelItem::getOwnedItemUid() const { return m_ownedUid; }

int cTarnelItem::getItemType() const { return m_itemType; }

bool cTarnelItem::getIsLock() const { return m_isLock; }

void cTarnelItem::setIsLock(bool isLock) { m_isLock = isLock; }
