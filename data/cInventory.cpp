// @file The player's owned items keyed by owned uid.
#include "data/cInventory.h"

#include "data/cCardTarnelItem.h"
#include "data/cTarnelItem.h"

cInventory::cInventory() {}

cInventory::~cInventory() {
    for (auto& entry : m_items) delete entry.second;
}

bool cInventory::AddHaveItem(cTarnelItem* item) {
    if (!item) return false;
    if (!m_items.emplace(item->getOwnedItemUid(), item).second) {
        delete item;
        return false;
    }
    return true;
}

cTarnelItem* cInventory::GetItem(int64_t ownedUid) const {
    auto found = m_items.find(ownedUid);
    return found == m_items.end() ? nullptr : found->second;
}

cCardTarnelItem* cInventory::GetCardItemForItemUID(int itemId) const {
    for (const auto& entry : m_items) {
        cCardTarnelItem* card = dynamic_cast<cCardTarnelItem*>(entry.second);
        if (card && card->getItemId() == itemId) return card;
    }
    return nullptr;
}

void cInventory::GetHaveItemList(int itemType, std::vector<cTarnelItem*>* out, int /*order*/) const {
    if (!out) return;
    getItemsByItemType(*out, itemType);
}

void cInventory::getItemsByItemType(std::vector<cTarnelItem*>& out, int itemType) const {
    for (const auto& entry : m_items)
        if (entry.second->getItemType() == itemType) out.push_back(entry.second);
}

const _CUBE_INFO* cInventory::GetCubeInfo(int) const { return nullptr; }
