// @file The player's owned items keyed by owned uid.
#include "data/cInventory.h"

#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cCubeItem.h"
#include "data/cEventInfo.h"
#include "data/cTermEventInfo.h"
#include "data/cDataFileManager.h"
#include "data/cTarnelItem.h"
#include "data/cTarnelItemManager.h"

cInventory::cInventory() {}

cInventory::~cInventory() {
    for (auto& entry : m_items) delete entry.second;
    for (auto& entry : m_cards) delete entry.second;
    for (auto& entry : m_termEvents) delete entry.second;
    for (auto& entry : m_events) delete entry.second;
    for (cCubeItem* cube : m_cubeSlots) delete cube;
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

void cInventory::AddCardItem(cCardTarnelItem* card) {
    if (!card) return;
    const int64_t uid = card->GetHaveItem()->OwnedItemUID;
    cCardTarnelItem*& held = m_cards[uid];
    if (held != card) delete held;
    held = card;
}

cCardTarnelItem* cInventory::GetCardItem(int64_t ownedUid) const {
    auto found = m_cards.find(ownedUid);
    return found == m_cards.end() ? nullptr : found->second;
}

cCardTarnelItem* cInventory::GetCardItemForItemUID(int itemId) const {
    for (const auto& entry : m_cards)
        if (entry.second->getItemId() == itemId) return entry.second;
    return nullptr;
}

void cInventory::GetCardItemList(std::vector<cCardTarnelItem*>* out) const {
    if (!out) return;
    for (const auto& entry : m_cards) out->push_back(entry.second);
}

void cInventory::GetHaveItemList(int itemType, std::vector<cTarnelItem*>* out, int /*order*/) const {
    if (!out) return;
    getItemsByItemType(*out, itemType);
}

void cInventory::getItemsByItemType(std::vector<cTarnelItem*>& out, int itemType) const {
    for (const auto& entry : m_items)
        if (entry.second->getItemType() == itemType) out.push_back(entry.second);
}

void cInventory::LoadItemInfo() {
    ClearItemInfo();
    cDataFileManager* tables = cDataFileManager::sharedClass();
    tables->loadDataFiles();
    m_pTarnelItemManager = tables->getTarnelItem();
    m_pSkillManager = tables->getSkillItem();
    m_pGlobalDataManager = tables->getGlobalData();
}

void cInventory::ClearItemInfo() { cDataFileManager::sharedClass()->clearData(); }

const _ITEM_INFO* cInventory::GetItemInfo(int itemId) const {
    return m_pTarnelItemManager ? m_pTarnelItemManager->GetItemInfo(itemId) : nullptr;
}

const _CUBE_DATA_INFO* cInventory::GetCubeInfo(int cubeId) const {
    return m_pTarnelItemManager ? m_pTarnelItemManager->GetCubeDataInfo(cubeId) : nullptr;
}

void cInventory::AddTermEventInfo(const TERM_EVENT_INFO* info) {
    if (!info) return;
    auto found = m_termEvents.find(info->eventSeq);
    if (found != m_termEvents.end()) {
        cGlobal* global = cSingleton<cGlobal>::m_pInstance;
        if (global && global->getServerTime() < info->resetDate) found->second->setIsResetted(false);
        found->second->setTermEventInfo(*info);
        return;
    }
    cTermEventInfo* event = new cTermEventInfo();
    event->setTermEventInfo(*info);
    m_termEvents.emplace(info->eventSeq, event);
}

cTermEventInfo* cInventory::GetTermEventInfo(int64_t eventSeq) const {
    auto found = m_termEvents.find(eventSeq);
    return found == m_termEvents.end() ? nullptr : found->second;
}

void cInventory::DelTermEventInfo(int64_t eventSeq) {
    auto found = m_termEvents.find(eventSeq);
    if (found == m_termEvents.end()) return;
    delete found->second;
    m_termEvents.erase(found);
}

cTermEventInfo* cInventory::GetTermEventInfoByKind(int kind) const {
    for (auto it = m_termEvents.rbegin(); it != m_termEvents.rend(); ++it)
        if (it->second->GetTermEventInfo()->eventKind == kind) return it->second;
    return nullptr;
}

std::vector<cTermEventInfo*> cInventory::GetTermEventInfoListByKind(int kind) const {
    std::vector<cTermEventInfo*> events;
    for (auto it = m_termEvents.rbegin(); it != m_termEvents.rend(); ++it)
        if (it->second->GetTermEventInfo()->eventKind == kind) events.push_back(it->second);
    return events;
}

cCubeItem* cInventory::GetCubeItemInSlot(int slot) const { return slot >= 0 && slot < 4 ? m_cubeSlots[slot] : nullptr; }

void cInventory::SetCubeItemInSlot(int slot, cCubeItem* cube) {
    if (slot < 0 || slot >= 4) {
        delete cube;
        return;
    }
    if (m_cubeSlots[slot] != cube) delete m_cubeSlots[slot];
    m_cubeSlots[slot] = cube;
}

cEventInfo* cInventory::GetEventInfo(int64_t eventSeq) const {
    auto found = m_events.find(eventSeq);
    return found == m_events.end() ? nullptr : found->second;
}

cEventInfo* cInventory::GetEventInfoByKind(int kind) const {
    for (const auto& entry : m_events) {
        if (!entry.second) continue;
        if (entry.second->getKind() == kind && entry.second->getState() > 0) return entry.second;
    }
    return nullptr;
}

void cInventory::AddEventInfo(cEventInfo* event) {
    if (!event) return;
    auto found = m_events.find(event->getEventSeq());
    if (found != m_events.end()) {
        if (found->second != event) delete found->second;
        found->second = event;
        return;
    }
    m_events.emplace(event->getEventSeq(), event);
}
