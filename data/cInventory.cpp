// @file What the logged-in user owns, the user's events and the shop's sale events.
#include "data/cInventory.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>

#include "core/IItemServices.h"
#include "core/IShopServices.h"
#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "data/ClientItemRecords.h"
#include "data/cCardTarnelItem.h"
#include "data/cCubeItem.h"
#include "data/cDataFileManager.h"
#include "data/cDummyData.h"
#include "data/cEventInfo.h"
#include "data/cEventStoreInfo.h"
#include "data/cPlayer.h"
#include "data/cSkillItem.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItem.h"
#include "data/cTarnelItemManager.h"
#include "data/cTermEventInfo.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemRecords.h"
#include "text/CLocalizeManager.h"

namespace {

/// Item categories and regional switches the shop lists use.
constexpr int kCategoryDia = 0;
constexpr int kCategoryGold = 1;
constexpr int kCategoryTicket = 2;
constexpr int kCategoryDice = 4;
constexpr int kCategoryPeriodTicket = 10;
constexpr int kCategoryGrowPackage = 20;
constexpr int kCategoryFirstBuyPackage = 21;
constexpr int kFuncFirstPurchaseView = 37;
constexpr int kFuncLevelupPackageView = 38;
constexpr int kFuncDiaTicketView = 39;

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

// Null before the global state exists, so callers test the result before asking for purchase
// counts.
cPlayer* MyPlayer() {
    cGlobal* global = Global();
    return global ? global->GetMyPlayerInfo() : nullptr;
}

/// The demonstration data while it exists (it answers only while a tutorial script runs).
cDummyData* Dummy() { return cSingleton<cDummyData>::getInstance(); }

// Without the localize manager a switch reads as off, which hides the shop lists that depend on
// it.
bool FuncOn(int id) {
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    return localize && localize->IsEnableFuncID(id);
}

// Frees the values first and empties the map after, so a pointer may stand under one key only;
// held under two keys it would be deleted twice.
template <class Map>
void DeleteAll(Map& map) {
    for (auto& entry : map) delete entry.second;
    map.clear();
}

// Frees the value and drops its key together, so no dangling pointer stays in the map. An unknown
// key does nothing.
template <class Map>
void DeleteOne(Map& map, int64_t key) {
    auto found = map.find(key);
    if (found == map.end()) return;
    delete found->second;
    map.erase(found);
}

/// Takes the wrappers of `next` into `held` (owned): the held ones `next` no longer names are destroyed; null
/// wrappers and a wrapper named a second time are left out, so each wrapper is destroyed once.
template <class Map>
void ReplaceOwned(Map& held, const Map& next) {
    if (&held == &next) return;
    Map kept;
    // Survival is decided by wrapper, not by key, so a wrapper that moves to another key lives on.
    // With held {1: A, 2: B} and next {5: A, 6: A, 7: null}, kept becomes {5: A} and only B is
    // destroyed.
    std::set<typename Map::mapped_type> named;
    for (const auto& entry : next)
        if (entry.second && named.insert(entry.second).second) kept.emplace(entry.first, entry.second);
    for (auto& entry : held)
        if (!named.count(entry.second)) delete entry.second;
    held.swap(kept);
}

// A missing key gives null rather than a new entry, which `operator[]` would insert; the map's
// values must therefore be pointers.
template <class Map>
typename Map::mapped_type Find(const Map& map, int64_t key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

/// The exchange sort: for every i and every later j the entries swap when `before(key(j), key(i))`; equal
/// keys never swap.
template <class T>
void ExchangeSort(std::vector<T*>& items, const std::vector<int64_t>& keys, bool descending) {
    // Each key travels with its item, so `keys` must hold one entry per item in the same order.
    // The sort is not stable: ascending keys 2 (a), 2 (b), 1 (c) become 1 (c), 2 (b), 2 (a),
    // because the first swap carries a past b.
    std::vector<std::pair<int64_t, T*>> keyed;
    for (size_t i = 0; i < items.size(); ++i) keyed.emplace_back(keys[i], items[i]);
    for (size_t i = 0; i + 1 < keyed.size(); ++i)
        for (size_t j = i + 1; j < keyed.size(); ++j)
            if (descending ? keyed[i].first < keyed[j].first : keyed[j].first < keyed[i].first)
                std::swap(keyed[i], keyed[j]);
    for (size_t i = 0; i < keyed.size(); ++i) items[i] = keyed[i].second;
}

/// Places the items by key (equal keys in insertion order) and writes the ascending sequence from the last
/// position to the first.
void SortByKeyDescending(std::vector<cTarnelItem*>& items, const std::function<int64_t(const cTarnelItem*)>& key) {
    // Filling from the back turns the ascending map into a descending list and also reverses ties.
    // Items A, B, C with keys 5, 7, 5 come out as B, C, A. The key is computed once per item.
    std::multimap<int64_t, cTarnelItem*> ordered;
    for (cTarnelItem* item : items) ordered.emplace(key(item), item);
    size_t at = items.size();
    for (const auto& entry : ordered) items[--at] = entry.second;
}

// An item whose skill row is missing sorts together with the true grade 0 items; callers that must
// leave it out test `getSkillInfo` themselves.
int SkillGrade(const cSkillItem* item) {
    const SKILL_UID_INFO* row = item->getSkillInfo();
    return row ? row->itemGrade : 0;
}

}  // namespace

cInventory::cInventory() {}

// Sale events are reference counted and so are released, while the other wrappers are owned
// outright and deleted. The table managers fetched by `LoadItemInfo` are borrowed and stay
// untouched.
cInventory::~cInventory() {
    DeleteAll(m_items);
    DeleteAll(m_cards);
    ClearEventStoreInfo();
    ClearEventInfo();
    DeleteAll(m_skills);
    DeleteAll(m_cubes);
    DeleteAll(m_eventUsers);
}

// --- the held maps ---

void cInventory::setInvenList(const ItemMap& items) { ReplaceOwned(m_items, items); }
// This and the setters below take over the wrappers passed in, so the caller must not delete them
// afterwards. Held wrappers that the new map does not name are destroyed, and pointers kept to
// them go stale.
void cInventory::setCardInvenList(const CardMap& cards) { ReplaceOwned(m_cards, cards); }
void cInventory::setEventInfo(const EventMap& events) { ReplaceOwned(m_events, events); }
void cInventory::setTermEventInfo(const TermEventMap& events) { ReplaceOwned(m_termEvents, events); }
void cInventory::setSkillItemList(const SkillItemMap& skills) { ReplaceOwned(m_skills, skills); }
void cInventory::setCubeItemList(const CubeMap& cubes) { ReplaceOwned(m_cubes, cubes); }
void cInventory::setEventUserInfo(const EventUserMap& progress) { ReplaceOwned(m_eventUsers, progress); }

// Unlike the setters above, this one shares its entries: each stored entry takes a reference of
// its own and the caller keeps the one it had. Null entries are left out.
void cInventory::setStoreEventInfo(const SaleEventMap& events) {
    if (&events == &m_saleEvents) return;
    SaleEventMap kept;
    for (const auto& entry : events) {
        if (!entry.second) continue;
        entry.second->retain();  // before the held ones are released: a sale event in both stays alive
        kept.emplace(entry.first, entry.second);
    }
    ClearEventStoreInfo();
    m_saleEvents.swap(kept);
}

// --- loading ---

void cInventory::Init() {
    // This also empties the sale events, and `ClearEventInfo` covers the term events as well. The
    // character cards are not part of this reset; `ClearCardInven` empties them.
    ClearInven();
    ClearEventInfo();
    ClearEventUserInfo();
    ClearSkillItemInven();
    ClearCubeItemList();
    LoadItemInfo();
}

void cInventory::LoadItemInfo() {
    // The tables are emptied before they are loaded again, and the three manager pointers are
    // fetched only after the load. Until this has run once, the table shortcuts further down
    // answer with their fallback values.
    ClearItemInfo();
    cDataFileManager* tables = cDataFileManager::sharedClass();
    tables->loadDataFiles();
    m_pTarnelItemManager = tables->getTarnelItem();
    m_pSkillManager = tables->getSkillItem();
    m_pGlobalDataManager = tables->getGlobalData();
    // The hook runs last, when the manager pointers are already set, so it can use the table
    // shortcuts of this class.
    if (s_itemTablesLoaded) s_itemTablesLoaded();
}

void cInventory::ClearItemInfo() { cDataFileManager::sharedClass()->clearData(); }

// --- owned dice and costumes ---

cTarnelItem* cInventory::AddItem(const stTARNEL_ITEM* record) {
    if (!record) return nullptr;
    // A known uid is updated in place, so pointers to the item stay valid and its new mark is left
    // as it was. Only an item created here is marked as new.
    if (cTarnelItem* held = GetItem(record->OwnedItemUID)) {
        held->SetHaveItem(record);
        return held;
    }
    auto* item = new cTarnelItem(*record);
    item->setIsNew(true);
    m_items.emplace(static_cast<int64_t>(record->OwnedItemUID), item);
    return item;
}

// Takes ownership in either case. If the uid is already held, the held item wins and the given one
// is deleted, so after false the caller must not touch it.
bool cInventory::AddHaveItem(cTarnelItem* item) {
    if (!item) return false;
    if (!m_items.emplace(item->getOwnedItemUid(), item).second) {
        delete item;
        return false;
    }
    return true;
}

void cInventory::DelItem(int64_t ownedUid) { DeleteOne(m_items, ownedUid); }

cTarnelItem* cInventory::GetItem(int64_t ownedUid) const { return Find(m_items, ownedUid); }

// The sale events go together with the items, so they must be added again after this call.
void cInventory::ClearInven() {
    DeleteAll(m_items);
    ClearEventStoreInfo();
}

// A negative grade counts the item in every grade; otherwise the grade must match exactly.
int cInventory::GetItemCount(int itemId, int grade) const {
    int count = 0;
    for (const auto& entry : m_items) {
        const stTARNEL_ITEM* record = entry.second->GetHaveItem();
        if (record->ItemInfoUID == itemId && (grade < 0 || record->gradeType == grade)) ++count;
    }
    return count;
}

bool cInventory::GetIsHaveItem(int itemType, int itemId) const {
    for (const auto& entry : m_items)
        if (entry.second->getItemType() == itemType && entry.second->GetHaveItem()->ItemInfoUID == itemId) return true;
    return false;
}

// Items without a table row are passed over, unlike in `GetIsHaveItem`, which compares the id in
// the owned record. With several copies the first in map order is returned.
cTarnelItem* cInventory::GetItemForItemInfoUID(int itemId) const {
    for (const auto& entry : m_items)
        if (entry.second->getItemInfo() && entry.second->getItemInfoUid() == itemId) return entry.second;
    return nullptr;
}

void cInventory::getHaveItemList(std::vector<cTarnelItem*>& out, int itemId) const {
    for (const auto& entry : m_items)
        if (entry.second->GetHaveItem()->ItemInfoUID == itemId) out.push_back(entry.second);
}

void cInventory::getItemsByItemType(std::vector<cTarnelItem*>& out, int itemType) const {
    for (const auto& entry : m_items)
        if (entry.second->getItemType() == itemType) out.push_back(entry.second);
}

void cInventory::getItemsByItemTypeAndSort(std::vector<cTarnelItem*>& out, int itemType, int sortType) const {
    // The items are appended first and then `out` is sorted whole, so anything the caller had
    // already put there is mixed into the order.
    getItemsByItemType(out, itemType);
    sortItemsBySortType(out, sortType, itemType);
}

void cInventory::getItemsByItemTypeAndSort(std::vector<cTarnelItem*>& out, int itemType, int diceSortType,
                                           bool negate) const {
    getItemsByItemType(out, itemType);
    sortItemsBySortType(out, diceSortType, itemType, negate);
}

// The item type has no influence on the order; the key comes from the sort type alone.
void cInventory::sortItemsBySortType(std::vector<cTarnelItem*>& items, int sortType, int /*itemType*/) {
    SortByKeyDescending(items, [sortType](const cTarnelItem* item) { return item->getSortValue(sortType); });
}

void cInventory::sortItemsBySortType(std::vector<cTarnelItem*>& items, int diceSortType, int /*itemType*/,
                                     bool negate) {
    SortByKeyDescending(items, [diceSortType, negate](const cTarnelItem* item) {
        return item->getDiceSortValue(diceSortType, negate);
    });
}

// Orders 0 and 1 group by grade, from 5 down to 0 or from 0 up to 5, and sort inside each grade by
// character type and enchant experience. Orders 2 and 3 ignore the grade and follow the owned uid,
// downwards or upwards. Any other order adds nothing. Results are appended to `out`.
void cInventory::GetHaveItemList(int itemType, std::vector<cTarnelItem*>* out, int order) const {
    if (!out || m_items.empty()) return;
    if (order == 0 || order == 1) {
        for (int pass = 0; pass < 6; ++pass) {
            // Order 0 visits the grades 5, 4, 3, 2, 1, 0 and order 1 the reverse. An item with a
            // grade outside 0 to 5 falls in no group and is not listed.
            const int grade = order == 0 ? 5 - pass : pass;
            std::vector<cTarnelItem*> group;
            for (const auto& entry : m_items)
                if (entry.second->getItemType() == itemType && entry.second->GetHaveItem()->gradeType == grade)
                    group.push_back(entry.second);
            SortCharacterCard(&group, order);
            out->insert(out->end(), group.begin(), group.end());
        }
        return;
    }
    if (order != 2 && order != 3) return;
    std::vector<cTarnelItem*> matching;
    // Entries under the keys 0 and −1 are skipped in these two orders only.
    for (const auto& entry : m_items)
        if (entry.first != 0 && entry.first != -1 && entry.second->getItemType() == itemType)
            matching.push_back(entry.second);
    // Only the local list is reversed, so entries that were already in `out` keep their place.
    if (order == 2) std::reverse(matching.begin(), matching.end());
    out->insert(out->end(), matching.begin(), matching.end());
}

// Sorts descending for order 0 and ascending for order 1; any other order leaves the list as it
// is.
void cInventory::SortCharacterCard(std::vector<cTarnelItem*>* items, int order) {
    if (!items || (order != 0 && order != 1)) return;
    std::vector<int64_t> keys;
    for (cTarnelItem* item : *items) {
        const _ITEM_INFO* row = item->getItemInfo();
        // An item without a row sorts as character type 0.
        const int32_t type = row ? row->characterType : 0;
        // Type 3 with experience 250 gives 30,250, so items group by type first as long as the
        // experience stays below 10,000. The sum is formed unsigned because a signed overflow
        // would be undefined; a large type wraps around instead.
        keys.push_back(static_cast<int32_t>(static_cast<uint32_t>(type) * 10000u +
                                            static_cast<uint32_t>(item->GetHaveItem()->EnchantExp)));
    }
    ExchangeSort(*items, keys, order == 0);
}

// --- character cards ---

cCardTarnelItem* cInventory::AddCardItem(stCARD_ITEM* record) {
    // The caller's record is not only read: for a card not held yet, its item id may be rewritten
    // below before it is stored.
    if (!record) return nullptr;
    const int64_t uid = record->OwnedItemUID;
    auto found = m_cards.find(uid);
    if (found != m_cards.end()) {
        found->second->SetHaveItem(record);
        return found->second;
    }
    // The id is replaced by that of the first table row with the same character type, so cards of
    // one character share one item id. Without a row the type is taken as 0, for which the lookup
    // gives null, and the id stays unchanged.
    const _ITEM_INFO* row = GetItemInfo(record->nCard_ItemID);
    if (const _ITEM_INFO* typeRow = getItemInfoByCharacterType(row ? row->characterType : 0))
        record->nCard_ItemID = typeRow->itemInfoUID;
    auto* card = new cCardTarnelItem();
    card->SetHaveItem(record);
    card->setIsNew(true);
    m_cards.emplace(uid, card);
    return card;
}

// Takes ownership and, unlike `AddHaveItem`, lets the given card win over the held one.
void cInventory::AddCardItem(cCardTarnelItem* card) {
    if (!card) return;
    const int64_t uid = card->GetHaveItem()->OwnedItemUID;
    cCardTarnelItem*& held = m_cards[uid];
    // A new key starts as null, which `delete` accepts. The comparison keeps a card that is added
    // a second time from being destroyed and then stored.
    if (held != card) delete held;
    held = card;
}

void cInventory::DelCardItem(int64_t ownedUid) { DeleteOne(m_cards, ownedUid); }

// The demonstration card comes before the player's own. Only this lookup by uid asks the
// demonstration data; the other card queries, counts and lists read the held map alone.
cCardTarnelItem* cInventory::GetCardItem(int64_t ownedUid) const {
    if (cDummyData* dummy = Dummy())
        if (cCardTarnelItem* card = dummy->getCard(ownedUid)) return card;
    return Find(m_cards, ownedUid);
}

void cInventory::ClearCardInven() { DeleteAll(m_cards); }

int cInventory::GetCardItemCount(int itemId) const {
    int count = 0;
    for (const auto& entry : m_cards) count += entry.second->getItemId() == itemId ? 1 : 0;
    return count;
}

// A card without a table row has no character type here and is never returned, not even for type
// 0.
cCardTarnelItem* cInventory::GetCardItemForCharType(int characterType) const {
    for (const auto& entry : m_cards) {
        const _ITEM_INFO* row = entry.second->getItemInfo();
        if (row && row->characterType == characterType) return entry.second;
    }
    return nullptr;
}

cCardTarnelItem* cInventory::GetCardItemForItemUID(int itemId) const {
    for (const auto& entry : m_cards)
        if (entry.second->getItemId() == itemId) return entry.second;
    return nullptr;
}

void cInventory::getHaveCardList(std::vector<cCardTarnelItem*>& out, int itemId) const {
    for (const auto& entry : m_cards)
        if (entry.second->getItemId() == itemId) out.push_back(entry.second);
}

void cInventory::GetCardItemList(std::vector<cCardTarnelItem*>* out) const {
    if (!out) return;
    for (const auto& entry : m_cards) out->push_back(entry.second);
}

// --- owned skill items ---

cSkillItem* cInventory::AddSkillItem(const OWNED_SKILL_INFO* record) {
    if (!record) return nullptr;
    // An item already held keeps its address and its general new mark, but loses the gacha mark:
    // that one lasts only until the server's next record for the same uid.
    cSkillItem* item = Find(m_skills, record->ownedSkillUID);
    if (item) {
        item->SetSkillItem(record);
        item->setIsNewGachaItem(false);
    } else {
        item = new cSkillItem();
        item->SetSkillItem(record);
        item->setIsNew(true);
        item->setIsNewGachaItem(true);
        m_skills.emplace(static_cast<int64_t>(record->ownedSkillUID), item);
    }
    // Worked out on both paths, so that an updated item does not keep a flag that belonged to its
    // earlier record.
    item->setisCollectionMaterial(ItemServices().checkExchangeMaterial(record->SkillUID, -1));
    return item;
}

// When the demonstration data reports the uid as removed, the player's own map is not touched, so
// a tutorial cannot use up a real item.
void cInventory::DelSkillItem(int64_t ownedUid) {
    if (cDummyData* dummy = Dummy())
        if (dummy->delSkill(ownedUid)) return;
    DeleteOne(m_skills, ownedUid);
}

// A demonstration item hides an owned one with the same uid for as long as the demonstration data
// answers.
cSkillItem* cInventory::GetSkillItem(int64_t ownedUid) const {
    if (cDummyData* dummy = Dummy())
        if (cSkillItem* item = dummy->getSkill(ownedUid)) return item;
    return Find(m_skills, ownedUid);
}

void cInventory::ClearSkillItemInven() { DeleteAll(m_skills); }

cSkillItem* cInventory::GetSkillItemForSkillUID(int skillId) const {
    for (const auto& entry : m_skills)
        if (entry.second->getSkillUID() == skillId) return entry.second;
    return nullptr;
}

int cInventory::getHaveSkillCount(int skillId) const {
    int count = 0;
    for (const auto& entry : m_skills) count += entry.second->getSkillUID() == skillId ? 1 : 0;
    return count;
}

void cInventory::getHaveSkillList(std::vector<cSkillItem*>& out, int skillId) const {
    for (const auto& entry : m_skills)
        if (entry.second->getSkillUID() == skillId) out.push_back(entry.second);
}

// Kinds 1 and 2 sort by grade, 3 and 4 by enchant count, 5 and 6 by owned uid; odd kinds ascend
// and even ones descend. Kind 0 or below keeps the order. All of these drop items without a skill
// row, while a kind above 6 returns before anything is dropped.
void cInventory::SortSkillItem(std::vector<cSkillItem*>* items, int kind) {
    if (!items || kind > 6) return;
    std::vector<cSkillItem*> kept;
    std::vector<int64_t> keys;
    for (cSkillItem* item : *items) {
        if (!item->getSkillInfo()) continue;
        kept.push_back(item);
        if (kind == 1 || kind == 2) {
            keys.push_back(SkillGrade(item));
        } else if (kind == 3 || kind == 4) {
            keys.push_back(item->getEnchantCount());
        } else if (kind == 5 || kind == 6) {
            keys.push_back(item->getOwnedSkillUID());
        } else {
            // The zero only keeps `keys` as long as `kept`; no sort runs for these kinds.
            keys.push_back(0);
        }
    }
    if (kind > 0) ExchangeSort(kept, keys, kind % 2 == 0);
    *items = kept;
}

// Builds the list in three stages: demonstration items replace everything if there are any to
// give, otherwise the owned items are sorted by `kind`, and at the end the new ones may be pulled
// to the front. The result is appended to `out` until that last stage, which rewrites `out` whole.
void cInventory::GetHaveSkillItemList(std::vector<cSkillItem*>* out, int kind, bool maxFirst, bool newFirst) const {
    if (!out) return;
    if (cDummyData* dummy = Dummy())
        if (dummy->getSkillList(*out)) return;
    if (m_skills.empty()) return;
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    // An item can be shown if it has a skill row and a client row whose display value is above 0.
    // Without the data file manager nothing qualifies.
    auto displayable = [tables](const cSkillItem* item) {
        stLUCKY_ITEM_CLIENT_INFO row{};
        return item->getSkillInfo() && tables && tables->GetLuckyItemClientInfo(item->getSkillUID(), &row) &&
               row.display > 0;
    };
    auto appendShown = [&](const std::vector<cSkillItem*>& items) {
        for (cSkillItem* item : items)
            if (displayable(item)) out->push_back(item);
    };
    std::vector<cSkillItem*> all;
    for (const auto& entry : m_skills) all.push_back(entry.second);

    if (kind == 1 || kind == 2) {
        // Inside a grade the enchant count follows the direction of the grades: ascending for kind
        // 1, descending for kind 2.
        const int sortKind = kind == 1 ? 3 : 4;
        auto gradeGroup = [&](int grade, int maxState) {
            // maxState: 1 only items at maximum enchantment, 0 only the others, −1 all
            std::vector<cSkillItem*> group;
            for (cSkillItem* item : all) {
                if (!item->getSkillInfo() || SkillGrade(item) != grade) continue;
                if (maxState >= 0 && item->isMaxEnchant() != (maxState == 1)) continue;
                group.push_back(item);
            }
            SortSkillItem(&group, sortKind);
            appendShown(group);
        };
        // With `maxFirst` the fully enchanted items run through all six grades before the others
        // start again at the first grade. Kind 2 gives grade 5 at maximum down to grade 0 at
        // maximum, then grade 5 not at maximum and so on.
        for (int step = 0; maxFirst && step < 6; ++step) gradeGroup(kind == 1 ? step : 5 - step, 1);
        // The state passed here must complement the pass above: 0 takes what that pass left over,
        // and −1 takes everything when it did not run. Otherwise items would appear twice or not
        // at all.
        for (int step = 0; step < 6; ++step) gradeGroup(kind == 1 ? step : 5 - step, maxFirst ? 0 : -1);
    } else if (kind == 3 || kind == 4) {
        out->insert(out->end(), all.begin(), all.end());
        const bool ascending = kind == 3;
        // The enchant count decides and the grade only breaks ties. For kind 4 the pairs of count
        // and grade (3, 2), (3, 4), (5, 1) become (5, 1), (3, 4), (3, 2). `maxFirst` plays no part
        // in these kinds.
        std::stable_sort(out->begin(), out->end(), [ascending](const cSkillItem* a, const cSkillItem* b) {
            if (a->getEnchantCount() != b->getEnchantCount())
                return ascending ? a->getEnchantCount() < b->getEnchantCount()
                                 : a->getEnchantCount() > b->getEnchantCount();
            return ascending ? SkillGrade(a) < SkillGrade(b) : SkillGrade(a) > SkillGrade(b);
        });
    } else {
        std::vector<cSkillItem*> atMax;
        std::vector<cSkillItem*> others;
        // Without `maxFirst` every item lands in `others`, so the block for the items at maximum
        // can be skipped.
        for (cSkillItem* item : all) (maxFirst && item->isMaxEnchant() ? atMax : others).push_back(item);
        if (maxFirst) {
            SortSkillItem(&atMax, kind);
            out->insert(out->end(), atMax.begin(), atMax.end());
        }
        SortSkillItem(&others, kind);
        appendShown(others);
    }

    // Kind 6 is left out because it already orders by owned uid from the highest down, which is
    // the order the new items get here.
    if (newFirst && kind != 6) {
        std::vector<cSkillItem*> fresh;
        std::vector<cSkillItem*> rest;
        for (cSkillItem* item : *out) {
            // The whole of `out` passes this test again, including entries the caller had put in
            // before the call.
            if (!displayable(item)) continue;
            (item->getIsNew() ? fresh : rest).push_back(item);
        }
        // New items are ordered by uid with the highest first, while the rest keep the order of
        // the chosen kind. Both lists are copies, so `out` can be overwritten from them.
        std::stable_sort(fresh.begin(), fresh.end(), [](const cSkillItem* a, const cSkillItem* b) {
            return a->getOwnedSkillUID() > b->getOwnedSkillUID();
        });
        out->assign(fresh.begin(), fresh.end());
        out->insert(out->end(), rest.begin(), rest.end());
    }
}

// --- owned cubes ---

cCubeItem* cInventory::AddCubeItem(const CUBE_INFO* record) {
    if (!record) return nullptr;
    cCubeItem* cube = Find(m_cubes, record->cubeUID);
    if (!cube) {
        cube = new cCubeItem();
        m_cubes.emplace(static_cast<int64_t>(record->cubeUID), cube);
    }
    // The record is stored for new and held cubes alike, and both are marked as new; items and
    // skill items get that mark only when they are created.
    cube->SetCubeItem(record);
    cube->setIsNew(true);
    return cube;
}

// Takes ownership of `cube`. A slot outside 0 to 3 destroys it, and null simply empties the slot.
void cInventory::SetCubeItemInSlot(int slot, cCubeItem* cube) {
    if (slot < 0 || slot >= 4) {
        delete cube;
        return;
    }
    // Clears whatever else occupies the slot or carries the same uid. If slot 2 holds uid 7 and
    // another wrapper of uid 9 sits in slot 0, placing a new uid 9 in slot 2 destroys both. The
    // given cube itself is exempt, as it may already be in the map.
    for (auto it = m_cubes.begin(); it != m_cubes.end();) {
        const bool sameSlot = it->second->getSlotNum() == slot;
        const bool sameUid = cube && it->first == cube->GetCubeItem()->cubeUID;
        if ((sameSlot || sameUid) && it->second != cube) {
            delete it->second;
            // `erase` returns the following entry; advancing the erased iterator instead would be
            // undefined.
            it = m_cubes.erase(it);
        } else {
            ++it;
        }
    }
    if (!cube) return;
    // The slot is written only after the clean-up, so the loop above still compares the cube's
    // neighbours by their old slots.
    cube->GetCubeItem()->slotNum = slot;
    m_cubes[static_cast<int64_t>(cube->GetCubeItem()->cubeUID)] = cube;
}

void cInventory::DelCubeItem(int64_t cubeUid) { DeleteOne(m_cubes, cubeUid); }

cCubeItem* cInventory::GetCubeItem(int64_t cubeUid) const {
    if (cDummyData* dummy = Dummy())
        if (cCubeItem* cube = dummy->getCube(cubeUid)) return cube;
    return Find(m_cubes, cubeUid);
}

void cInventory::ClearCubeItemList() { DeleteAll(m_cubes); }

cCubeItem* cInventory::GetCubeItemInSlot(int slot) const {
    if (slot < 0 || slot > 4) return nullptr;
    if (cDummyData* dummy = Dummy())
        if (cCubeItem* cube = dummy->getCube(slot)) return cube;
    for (const auto& entry : m_cubes)
        if (entry.second->getSlotNum() == slot) return entry.second;
    return nullptr;
}

// A cube with a negative slot number is held but not in a slot, so it is left out. If the
// demonstration data has a list, even an empty one, that list stands in for the player's cubes.
void cInventory::GetHasMagicBean(std::vector<cCubeItem*>* out) const {
    if (!out) return;
    if (cDummyData* dummy = Dummy()) {
        std::vector<cCubeItem*> cubes;
        if (dummy->getCubeList(cubes)) {
            out->insert(out->end(), cubes.begin(), cubes.end());
            return;
        }
    }
    for (const auto& entry : m_cubes)
        if (entry.second->getSlotNum() >= 0) out->push_back(entry.second);
}

// Counts against the four slots: three cubes in slots leave 1 free. While a tutorial supplies
// cubes, the count follows those.
int cInventory::GetFreeMagicBeanSlotSize() const {
    std::vector<cCubeItem*> beans;
    GetHasMagicBean(&beans);
    return 4 - static_cast<int>(beans.size());
}

namespace {
/// A cube counts for the cube states when it is planted and its cube-time row exists.
bool CubeCounts(const cCubeItem* cube, const cTarnelItemManager* items) {
    return cube && cube->GetCubeItem()->completeTime > 0 && items &&
           items->GetCubeTimeInfo(cube->GetCubeItem()->rewardTableIndex) != nullptr;
}
}  // namespace

// Walks the slots from 0 to 3, so the result is in slot order and includes demonstration cubes.
void cInventory::GetCubeItemListByState(std::vector<cCubeItem*>* out, int state) const {
    if (!out) return;
    const int64_t now = ServerTimeNow();
    for (int slot = 0; slot < 4; ++slot) {
        cCubeItem* cube = GetCubeItemInSlot(slot);
        if (!CubeCounts(cube, m_pTarnelItemManager)) continue;
        // State 2 takes every cube that counts, growing or not; state 1 only those whose time has
        // not passed yet. Any other state gives nothing.
        if (state == 2 || (state == 1 && cube->GetCubeItem()->completeTime >= now)) out->push_back(cube);
    }
}

// Returns a bit mask: 1 when a cube is still growing, 2 when one is finished, 3 for both. At time
// 100, cubes due at 150 and 90 give 3. Demonstration cubes are not consulted here.
int cInventory::checkMagicBeanState() const {
    const int64_t now = ServerTimeNow();
    int state = 0;
    for (const auto& entry : m_cubes) {
        const cCubeItem* cube = entry.second;
        if (cube->getSlotNum() < 0 || !CubeCounts(cube, m_pTarnelItemManager)) continue;
        state |= cube->GetCubeItem()->completeTime > now ? 1 : 2;
    }
    return state;
}

// --- events, term events and event progress ---

void cInventory::AddEventInfo(const _EVENT_INFO_CL* record) {
    if (!record) return;
    const int64_t seq = record->EVENT_SEQ;
    // A known event is refreshed in place, so pointers to it remain valid; the overload below
    // replaces the wrapper instead.
    if (cEventInfo* held = GetEventInfo(seq)) {
        held->setEventInfo(*record);
        return;
    }
    auto* event = new cEventInfo();
    event->setEventInfo(*record);
    m_events.emplace(seq, event);
}

// Takes ownership of `event`. The held event of the same sequence number is destroyed, unless it
// is the same object.
void cInventory::AddEventInfo(cEventInfo* event) {
    if (!event) return;
    cEventInfo*& held = m_events[event->getEventSeq()];
    if (held != event) delete held;
    held = event;
}

cEventInfo* cInventory::GetEventInfo(int64_t eventSeq) const { return Find(m_events, eventSeq); }

void cInventory::DelEventInfo(int64_t eventSeq) { DeleteOne(m_events, eventSeq); }

cEventInfo* cInventory::GetEventInfoByKind(int kind) const {
    for (const auto& entry : m_events) {
        const _EVENT_INFO_CL& record = entry.second->getEventInfo();
        // Only an event whose state is above 0 is found by kind; a lookup by sequence number
        // returns it in any state.
        if (record.KIND == kind && record.STATE > 0)
            return entry.second;
    }
    return nullptr;
}

cEventInfo* cInventory::GetEventInfoByMission(int mission) const {
    for (const auto& entry : m_events) {
        const _EVENT_INFO_CL& record = entry.second->getEventInfo();
        // Records with MARKET equal to 1 are passed over, so a later event with the same mission
        // can still be found.
        if (record.Mission == mission && record.MARKET != 1)
            return entry.second;
    }
    return nullptr;
}

void cInventory::AddTermEventInfo(const TERM_EVENT_INFO* info) {
    if (!info) return;
    const int64_t seq = info->eventSeq;
    auto found = m_termEvents.find(seq);
    if (found != m_termEvents.end()) {
        // The reset mark is cleared only while the incoming reset date lies ahead; once that date
        // has passed, a mark already set stays. The stored record has no say in this, only the new
        // one.
        if (ServerTimeNow() < info->resetDate) found->second->setIsResetted(false);
        found->second->setTermEventInfo(*info);
        return;
    }
    cTermEventInfo* event = new cTermEventInfo();
    event->setTermEventInfo(*info);
    m_termEvents.emplace(seq, event);
}

cTermEventInfo* cInventory::GetTermEventInfo(int64_t eventSeq) const { return Find(m_termEvents, eventSeq); }

void cInventory::DelTermEventInfo(int64_t eventSeq) { DeleteOne(m_termEvents, eventSeq); }

cTermEventInfo* cInventory::GetTermEventInfoByKind(int kind) const {
    // Searches from the highest sequence number down, so of several events of one kind the one
    // numbered last is returned.
    for (auto it = m_termEvents.rbegin(); it != m_termEvents.rend(); ++it)
        if (it->second->GetTermEventInfo()->eventKind == kind) return it->second;
    return nullptr;
}

// Uses the same direction as the single lookup: events 10, 12 and 15 of one kind are listed as 15,
// 12, 10, and the first entry equals what `GetTermEventInfoByKind` returns.
std::vector<cTermEventInfo*> cInventory::GetTermEventInfoListByKind(int kind) const {
    std::vector<cTermEventInfo*> events;
    for (auto it = m_termEvents.rbegin(); it != m_termEvents.rend(); ++it)
        if (it->second->GetTermEventInfo()->eventKind == kind) events.push_back(it->second);
    return events;
}

cEventUserInfo* cInventory::AddEventUserInfo(const _EVENT_USER_INFO_CL* record) {
    if (!record) return nullptr;
    const int64_t seq = record->EVENT_SEQ;
    // The wrapper is reused when progress for the event is already held, so only its record
    // changes and pointers to it stay valid.
    cEventUserInfo* progress = Find(m_eventUsers, seq);
    if (!progress) {
        progress = new cEventUserInfo();
        m_eventUsers.emplace(seq, progress);
    }
    progress->setEventUserInfo(*record);
    return progress;
}

cEventUserInfo* cInventory::GetEventUserInfo(int64_t eventSeq) const { return Find(m_eventUsers, eventSeq); }

void cInventory::DelEventUserInfo(int64_t eventSeq) { DeleteOne(m_eventUsers, eventSeq); }

cEventUserInfo* cInventory::GetEventUserInfoByKind(int kind) const {
    for (const auto& entry : m_eventUsers)
        if (entry.second->getEventUserInfo().KIND == kind) return entry.second;
    return nullptr;
}

// Events and term events go together; the user's progress on them stays until
// `ClearEventUserInfo`.
void cInventory::ClearEventInfo() {
    DeleteAll(m_events);
    DeleteAll(m_termEvents);
}

void cInventory::ClearEventUserInfo() { DeleteAll(m_eventUsers); }

// --- sale events ---

void cInventory::_AddEventStoreInfo(const EVENT_STORE_INFO* record) {
    if (!record) return;
    // There is no `retain` here: the reference from creation belongs to the map and is the one
    // `ClearEventStoreInfo` gives back.
    auto* event = new cEventStoreInfo();
    event->setStoreInfo(*record);
    m_saleEvents.emplace(static_cast<int>(record->iteminfoUID), event);  // after the entries held for the id
}

// A sale that swaps its item for another is stored under both ids, so a lookup by either finds it.
// Item 100 replaced by 200 gives one entry for 100 that points to 200 and one for 200 with no
// replacement.
void cInventory::AddEventStoreInfo(const EVENT_STORE_INFO* record) {
    if (!record) return;
    _AddEventStoreInfo(record);
    if (record->changeItemInfoUID == 0) return;
    EVENT_STORE_INFO copy = *record;
    copy.iteminfoUID = record->changeItemInfoUID;
    // Cleared so that the replacement item is not itself replaced when `GetEventStoreInfo` looks
    // it up.
    copy.changeItemInfoUID = 0;
    _AddEventStoreInfo(&copy);
}

// Removes a single entry; further sales of the same item stay, as does the entry stored under a
// replacement id.
void cInventory::DelEventStoreInfo(int itemId) {
    auto found = m_saleEvents.find(itemId);
    if (found == m_saleEvents.end()) return;
    found->second->release();
    m_saleEvents.erase(found);
}

void cInventory::ClearEventStoreInfo() {
    for (auto& entry : m_saleEvents) entry.second->release();
    m_saleEvents.clear();
}

// An item may have several sales, so all entries of its id are tried and the first one running now
// is returned. Both ends of the period belong to it: a sale from 100 to 200 still counts at 200.
cEventStoreInfo* cInventory::GetEventStoreInfoEx(const _ITEM_INFO* row) const {
    if (!row) return nullptr;
    const int64_t now = ServerTimeNow();
    auto range = m_saleEvents.equal_range(static_cast<int>(row->itemInfoUID));
    for (auto it = range.first; it != range.second; ++it) {
        const EVENT_STORE_INFO* info = it->second->GetStoreInfo();
        if (info->start_DateTime <= now && now <= info->end_DateTime) return it->second;
    }
    return nullptr;
}

// The id must have a table row; without one the result is null even if a sale is stored for that
// id.
cEventStoreInfo* cInventory::GetEventStoreInfo(int itemId) const { return GetEventStoreInfoEx(GetItemInfo(itemId)); }

// Gives the row the shop should use: the replacement while a sale that names one is running,
// otherwise the row passed in. If the replacement has no table row, the original stays. Null comes
// back as null.
const _ITEM_INFO* cInventory::GetEventStoreInfo(const _ITEM_INFO* row) const {
    cEventStoreInfo* event = GetEventStoreInfoEx(row);
    if (event && event->GetStoreInfo()->changeItemInfoUID != 0)
        if (const _ITEM_INFO* replacement = GetItemInfo(event->GetStoreInfo()->changeItemInfoUID)) return replacement;
    return row;
}

// --- table shortcuts ---

const _ITEM_INFO* cInventory::GetItemInfo(int itemId) const {
    // Null before the tables are loaded as well as for an unknown id, so callers need only one
    // test.
    return m_pTarnelItemManager ? m_pTarnelItemManager->GetItemInfo(itemId) : nullptr;
}

const _CUBE_DATA_INFO* cInventory::GetCubeInfo(int cubeId) const {
    const stCubeData* row = m_pTarnelItemManager ? m_pTarnelItemManager->GetCubeDataInfo(cubeId) : nullptr;
    // The pointer leads into the table's own row and is not a copy, so it must not be deleted or
    // kept across a reload.
    return row ? &row->data : nullptr;
}

const _ITEM_INFO* cInventory::getItemInfoByCharacterType(int characterType) const {
    // Type 0 stands for no character and never matches, even though rows with that value may
    // exist. For other types the first row in table order is returned.
    if (characterType == 0 || !m_pTarnelItemManager) return nullptr;
    for (const auto& entry : m_pTarnelItemManager->GetItemInfoMap())
        if (entry.second.characterType == characterType) return &entry.second;
    return nullptr;
}

int cInventory::GetDiceEnchantPrice(int itemId, int level) const {
    return m_pTarnelItemManager ? m_pTarnelItemManager->GetDiceEnchantPrice(itemId, level) : 0;
}

const SKILL_UID_INFO* cInventory::GetSkillInfo(int skillUid) const {
    return m_pSkillManager ? m_pSkillManager->GetSkillUIDInfo(skillUid) : nullptr;
}

const SKILL_STORE_INFO* cInventory::getSkillStoreInfo(int storeIndex) const {
    return m_pSkillManager ? m_pSkillManager->GetSkillStoreInfo(storeIndex) : nullptr;
}

bool cInventory::CheckSkillSlotEnableLevel(int slot, int playerLevel) const {
    return m_pSkillManager && m_pSkillManager->CheckSkillSlotEnable(slot, playerLevel);
}

// Answers −1 without the skill table, which sets a missing table apart from a level of 0.
int cInventory::GetSkillSlotLevel(int slot) const { return m_pSkillManager ? m_pSkillManager->GetSkillSlotLevel(slot) : -1; }

const SKILL_TYPE_INFO* cInventory::GetSkillTypeInfo(int type) const {
    return m_pSkillManager ? m_pSkillManager->GetSkillTypeInfo(type) : nullptr;
}

bool cInventory::GetFristCreateCardInfo(int index, _FIRST_CREATE_CARD_INFO* out) const {
    if (!m_pTarnelItemManager || !out) return false;
    const std::vector<_FIRST_CREATE_CARD_INFO>& rows = m_pTarnelItemManager->GetFirstCreateCardList();
    // The index is checked for a negative value before the cast, which would otherwise turn −1
    // into a huge number. On false `out` is left as it was.
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) return false;
    *out = rows[static_cast<size_t>(index)];
    return true;
}

// --- shop lists ---

void cInventory::getShopItemList(ItemRows& out, bool onlyShown) const {
    // The rows added are pointers into the item table, so the list is usable only as long as the
    // table stays loaded.
    if (!m_pTarnelItemManager) return;
    for (const auto& entry : m_pTarnelItemManager->GetItemInfoMap())
        if (!onlyShown || entry.second.shopViewType != 0) out.push_back(&entry.second);
}

void cInventory::getShopListByCategory(int category, ItemRows& out, bool onlyShown) const {
    ItemRows all;
    getShopItemList(all, onlyShown);
    ItemRows selected;
    for (const _ITEM_INFO* row : all) {
        if (row->category != category) continue;
        // Dice already owned are left out; other categories are listed whether owned or not.
        if (category == kCategoryDice && GetItemForItemInfoUID(row->itemInfoUID)) continue;
        selected.push_back(row);
    }
    // Sorting a separate list lets callers chain categories: what is already in `out` keeps its
    // place. Rows with equal display order stay in table order.
    std::stable_sort(selected.begin(), selected.end(),
                     [](const _ITEM_INFO* a, const _ITEM_INFO* b) { return a->displayOrder < b->displayOrder; });
    out.insert(out.end(), selected.begin(), selected.end());
}

// Gives either all period tickets or none, depending on whether the player's purchase state equals
// `bought`.
void cInventory::getShopListDiaTicket(ItemRows& out, bool bought) const {
    if (!FuncOn(kFuncDiaTicketView)) return;
    ItemRows tickets;
    getShopListByCategory(kCategoryPeriodTicket, tickets, true);
    cPlayer* player = MyPlayer();
    bool anyBought = false;
    for (const _ITEM_INFO* row : tickets) {
        // Purchases are counted per sale event, so a ticket without a running sale counts as not
        // bought, and so does every ticket when there is no player.
        cEventStoreInfo* event = GetEventStoreInfoEx(row);
        if (event && player && player->hasEventStoreBuyCount(event->getSeq())) anyBought = true;
    }
    // A single bought ticket moves the whole group. Calls with false and true therefore never both
    // deliver, and the promotion list can make both without listing a ticket twice.
    if (anyBought == bought) out.insert(out.end(), tickets.begin(), tickets.end());
}

void cInventory::filterShopListByEvent(const ItemRows& in, ItemRows& out) const {
    for (const _ITEM_INFO* row : in) {
        if (!row) continue;
        // The two package categories pass without a sale; any other row needs one that is running
        // now.
        if (row->category == kCategoryGrowPackage || row->category == kCategoryFirstBuyPackage ||
            GetEventStoreInfoEx(row))
            out.push_back(row);
    }
}

void cInventory::getShopListForPromotion(ItemRows& out) const {
    ItemRows work;
    // Growth packages come first while not every one is held, else after the unbought diamond tickets.
    cGlobal* global = Global();
    // Both flags are settled before the list is built, because the growth packages are added in
    // one of two places, or in neither if they are not offered.
    const bool growOffered = global && FuncOn(kFuncLevelupPackageView) && global->IsCanBuyPackage(false);
    const bool growAllHeld = growOffered && global->IsHaveGrowPackage();
    if (growOffered && !growAllHeld) getShopListByCategory(kCategoryGrowPackage, work, true);
    if (FuncOn(kFuncFirstPurchaseView) && !hasAllFirstbuyPackage())
        getShopListByCategory(kCategoryFirstBuyPackage, work, true);
    // The order of this list is the order in the shop, since each category is sorted only within
    // itself.
    for (int category : {kCategoryTicket, kCategoryDia, kCategoryDice, kCategoryGold})
        getShopListByCategory(category, work, true);
    getShopListDiaTicket(work, false);
    if (growAllHeld) getShopListByCategory(kCategoryGrowPackage, work, true);
    getShopListDiaTicket(work, true);
    // The filter comes last and keeps the order, so the positions arranged above survive it.
    filterShopListByEvent(work, out);
}

// Owned items come first, and both groups keep their incoming order. `in` and `out` must be
// different lists, since `out` grows while `in` is being read.
void cInventory::sortShopListByHave(const ItemRows& in, ItemRows& out) const {
    ItemRows others;
    for (const _ITEM_INFO* row : in) {
        if (!row) continue;
        (GetItemForItemInfoUID(row->itemInfoUID) ? out : others).push_back(row);
    }
    out.insert(out.end(), others.begin(), others.end());
}

bool cInventory::hasFreeBuyItem(const ItemRows& rows) {
    IShopServices& shop = ShopServices();
    // Checked once up front, so no row is examined when no free purchase is possible at all.
    if (!shop.canFreeBuy()) return false;
    for (const _ITEM_INFO* row : rows)
        if (shop.isFreeGachaItem(row->itemInfoUID)) return true;
    return false;
}

bool cInventory::hasFreeBuyItemInShopList() const {
    ItemRows rows;
    getShopItemList(rows, true);
    return hasFreeBuyItem(rows);
}

bool cInventory::hasFreeBuyItemInShopCategory(int category) const {
    ItemRows rows;
    getShopItemList(rows, true);
    // The rows are narrowed here rather than by `getShopListByCategory`, which would sort them and
    // leave out owned dice; neither matters for a yes or no answer about free items.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [category](const _ITEM_INFO* row) { return row->category != category; }),
               rows.end());
    return hasFreeBuyItem(rows);
}

void cInventory::GetItemTypeItemList(int itemType, ItemRows* out) const {
    if (!out || !m_pTarnelItemManager) return;
    for (const auto& entry : m_pTarnelItemManager->GetItemInfoMap())
        if (entry.second.itemType == itemType) out->push_back(&entry.second);
}

// Lists at most one row per display order, in ascending order. Rows with orders 5, 5 and 2 give
// two entries, whereas `GetItemTypeItemList` returns all three.
void cInventory::GetItemTypeItemListDisplayOrder(int itemType, ItemRows* out) const {
    if (!out || !m_pTarnelItemManager) return;
    std::map<int, const _ITEM_INFO*> byOrder;  // the lowest item id of each display order
    for (const auto& entry : m_pTarnelItemManager->GetItemInfoMap())
        if (entry.second.itemType == itemType) byOrder.emplace(static_cast<int>(entry.second.displayOrder), &entry.second);
    for (const auto& entry : byOrder) out->push_back(entry.second);
}

// False also covers missing tables or a missing row for the current month event, so the promotion
// list goes on asking for the packages in those cases.
bool cInventory::hasAllFirstbuyPackage() const {
    cGlobal* global = Global();
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!global || !tables) return false;
    _stFirstBuy row{};
    if (!tables->getFirstBuyByType(global->getMonthAttendEvent().kind, &row)) return false;
    cPlayer* player = MyPlayer();
    // Entries with an id of 0 or below are unused and skipped, so a row without any positive id
    // counts as fully bought. Without a player the first positive id already gives false.
    for (const stFirstBuyItem& item : row.items)
        if (item.itemID > 0 && !(player && player->hasLimitItemBuyCount(item.itemID))) return false;
    return true;
}
