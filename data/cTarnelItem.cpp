// @file One owned item of the player's inventory.
#include "data/cTarnelItem.h"

#include <cstring>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "rules/TarnelItemRecords.h"
#include "text/cStringTable.h"

namespace {

const int kBaseDiceItemId = 60009;
// Size of the local buffers that GetDiceAbilityInfo fills with one whole ability row. It must
// match the row width in _DICE_ABILITY, since that copy takes its length from the row and not from
// the buffer.
const int kDiceAbilities = 13;

cInventory* Inventory() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getInventory() : nullptr;
}

// Null without the global object or its inventory, so callers test it before each use and answer
// 0.
const cTarnelItemManager* Items() {
    cInventory* inventory = Inventory();
    return inventory ? inventory->getTarnelItemManager() : nullptr;
}

}  // namespace

// The record has no initializer of its own, so it is zeroed here; the other constructors delegate
// to this one and start from the same state.
cTarnelItem::cTarnelItem() { std::memset(&m_info, 0, sizeof(m_info)); }

cTarnelItem::cTarnelItem(const stTARNEL_ITEM& record) : cTarnelItem() { SetHaveItem(&record); }

// The record's item id stays 0, and getItemType answers itemType for as long as that id finds no
// table row.
cTarnelItem::cTarnelItem(int64_t ownedUid, int itemType) : cTarnelItem() {
    m_info.OwnedItemUID = ownedUid;
    m_givenType = itemType;
}

cTarnelItem::~cTarnelItem() {}

void cTarnelItem::SetHaveItem(const stTARNEL_ITEM* record) {
    if (record) std::memcpy(&m_info, record, sizeof(m_info));
}

// Looked up again at each call and never cached, so a replaced record shows at once. Without the
// global object this is null, which makes the item count as empty.
const _ITEM_INFO* cTarnelItem::getItemInfo() const {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->GetItemInfo(m_info.ItemInfoUID) : nullptr;
}

int64_t cTarnelItem::getOwnedItemUid() const { return m_info.OwnedItemUID; }

int cTarnelItem::getItemInfoUid() const {
    const _ITEM_INFO* row = getItemInfo();
    return row ? row->itemInfoUID : 0;
}

int cTarnelItem::getItemType() const {
    const _ITEM_INFO* row = getItemInfo();
    return row ? row->itemType : m_givenType;
}

std::string cTarnelItem::NameOfRow(const _ITEM_INFO* row) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    if (!row || !table) return std::string();
    // strnlen bounds the read for a key that fills its field without a terminator; the copy then
    // gives getText a terminated string.
    const std::string key(row->nameKey, strnlen(row->nameKey, sizeof(row->nameKey)));
    return table->getText(key.c_str());
}

std::string cTarnelItem::SceneNameOfRow(const _ITEM_INFO* row) {
    if (!row) return std::string();
    return std::string(row->imageSceneName, strnlen(row->imageSceneName, sizeof(row->imageSceneName)));
}

std::string cTarnelItem::getName() const { return NameOfRow(getItemInfo()); }

std::string cTarnelItem::getMultiSceneName() const { return SceneNameOfRow(getItemInfo()); }

// Two empty items never match, even when their owned uids are equal.
bool cTarnelItem::isSameItem(const cTarnelItem* other) const {
    return other && !isEmpty() && !other->isEmpty() && other->m_info.OwnedItemUID == m_info.OwnedItemUID;
}

bool cTarnelItem::isSameItem(int64_t ownedUid) const { return !isEmpty() && m_info.OwnedItemUID == ownedUid; }

bool cTarnelItem::isSameCategory(int category) const {
    const _ITEM_INFO* row = getItemInfo();
    return row && row->category == category;
}

bool cTarnelItem::isSameItemType(int itemType) const {
    const _ITEM_INFO* row = getItemInfo();
    return row && row->itemType == itemType;
}

// Compares table rows only. The type given at construction is not consulted, so an item without a
// row matches nothing here.
bool cTarnelItem::isSameItemType(const cTarnelItem* other) const {
    const _ITEM_INFO* theirs = other ? other->getItemInfo() : nullptr;
    return theirs && isSameItemType(theirs->itemType);
}

bool cTarnelItem::isEquipped() const {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global && global->GetMyPlayerInfo()->UI.stCharInfo.EquipDiceOwnedItemUID == m_info.OwnedItemUID;
}

bool cTarnelItem::isBaseDice() const { return !isEmpty() && m_info.ItemInfoUID == kBaseDiceItemId; }

// EnchantNum counts from 0 and the level from 1: EnchantNum 0 is level 1, EnchantNum 9 is level
// 10.
int cTarnelItem::getDiceLevel() const { return isEmpty() ? 0 : m_info.EnchantNum + 1; }

int cTarnelItem::getDiceMaxLevel() const { return isEmpty() ? 0 : m_info.MaxEnchantNum + 1; }

// The isEmpty test is needed because both levels of an empty item are 0, and 0 >= 0 would report
// it as fully enchanted.
bool cTarnelItem::isMaxLevelDice() const { return !isEmpty() && getDiceLevel() >= getDiceMaxLevel(); }

int64_t cTarnelItem::getDiceSellPrice() const {
    const _ITEM_INFO* row = getItemInfo();
    const cTarnelItemManager* items = Items();
    return row && items ? items->GetResellDicePrice(row, m_info.EnchantNum) : 0;
}

int64_t cTarnelItem::getDiceEnchantCost() const { return getdiceEnchantCost(1); }

int64_t cTarnelItem::getdiceEnchantCost(int levels) const {
    const cTarnelItemManager* items = Items();
    if (isEmpty() || !items) return 0;
    // The enchant table prices the levels 0 to 8: the sum takes no more levels than it has and stops at its end.
    constexpr int kLastPricedLevel = 8;
    int64_t sum = 0;
    // With EnchantNum 6 and levels 5 the sum takes levels 6, 7 and 8, then stops; at EnchantNum 9
    // it is 0. Widening i to 64 bits keeps the addition in the test from overflowing an int.
    for (int i = 0; i < levels && i <= kLastPricedLevel && m_info.EnchantNum + int64_t{i} <= kLastPricedLevel; ++i)
        sum += items->GetDiceEnchantPrice(m_info.ItemInfoUID, m_info.EnchantNum + i);
    return sum;
}

int cTarnelItem::getDiceAbility(int type) const {
    const cTarnelItemManager* items = Items();
    // The range test must come before values[type] is read, as type comes straight from the
    // caller.
    if (type < 0 || type >= kDiceAbilities || !items) return 0;
    int32_t values[kDiceAbilities] = {};
    if (!items->GetDiceAbilityInfo(m_info.ItemInfoUID, m_info.EnchantNum, values)) return 0;
    return values[type];
}

int cTarnelItem::getDiceCP() const {
    const cTarnelItemManager* items = Items();
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    int32_t values[kDiceAbilities] = {};
    if (!items || !tables || !items->GetDiceAbilityInfo(m_info.ItemInfoUID, m_info.EnchantNum, values)) return 0;
    uint32_t cp = 0;  // 32-bit arithmetic, wrapping like the strength shown elsewhere
    for (int i = 0; i < kDiceAbilities; ++i)
        cp += static_cast<uint32_t>(values[i]) * static_cast<uint32_t>(tables->getCostumePointModifier(i));
    // Going back to signed restores negative totals: -2 times 3 is summed as 4294967290 and
    // returned as -6.
    return static_cast<int32_t>(cp);
}

int64_t cTarnelItem::getSortValue(int sortType) const {
    const _ITEM_INFO* row = getItemInfo();
    const int64_t displayOrder = row ? row->displayOrder : 0;
    const int64_t characterType = row ? row->characterType : 0;
    // Packs three criteria into one number: grade 3, character type 12 and experience 450 give
    // 30012000450. Grade outranks type and type outranks experience while experience stays below
    // 1000000 and type below 10000. The products need 64 bits.
    const int64_t rating =
        static_cast<int64_t>(m_info.gradeType) * 10000000000LL + characterType * 1000000LL + m_info.EnchantExp;
    const bool dice = row && row->itemType == ITEM_TYPE_DICE;
    switch (sortType) {
    // The inventory sorts by descending key, so the negated key puts the lowest first. Dice are
    // ranked by the table's display order in place of the rating.
    case INVENTORY_SORT_RATING_LOW: return dice ? -displayOrder : -rating;
    case INVENTORY_SORT_RATING_HIGH: return dice ? displayOrder : rating;
    case INVENTORY_SORT_LATEST_LOW: return -m_info.OwnedItemUID;
    case INVENTORY_SORT_LATEST_HIGH: return m_info.OwnedItemUID;
    default: return rating;
    }
}

int64_t cTarnelItem::getDiceSortValue(int sortType, bool negate) const {
    // The strength of the inventory's item of this uid; a wrapper outside the inventory uses its own.
    cInventory* inventory = Inventory();
    const cTarnelItem* held = inventory ? inventory->GetItem(m_info.OwnedItemUID) : nullptr;
    const int64_t cp = (held ? held : this)->getDiceCP();
    int64_t key = 0;
    switch (sortType) {
    case INVENTORY_SORT_DICE_LATEST: key = m_info.OwnedItemUID; break;
    // EnchantNum 4 with strength 5200 gives 40005200, so the level decides and strength breaks
    // ties while it stays below 10000000. The next case pairs strength with the owned uid in the
    // same way.
    case INVENTORY_SORT_DICE_LEVEL: key = static_cast<int64_t>(m_info.EnchantNum) * 10000000LL + cp; break;
    case INVENTORY_SORT_DICE_CP: key = cp * 10000000LL + m_info.OwnedItemUID; break;
    default: key = cp; break;
    }
    return negate ? -key : key;
}
