// @file cUtil: ability values of cards and dice, luck and discount sums, dice power, buff ranks, cube counts,
// inventory steps and the card sort.
#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "text/LocalizeUtils.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/UtilTableAccess.h"
#include "text/cUtil.h"

namespace {

using namespace utiltables;

// Computes numbers from the item, dice and character tables and orders the player's cards by them.
// For a card, the item id leads to a character type, type and level give an array of 13 abilities,
// and the modifier of an index decides whether it counts as luck or discount. The helpers answer
// missing tables or rows with neutral values, zeros for abilities and -1 for a modifier, so the
// sums built on them come out as 0. Results are not kept between calls; the tables and the
// inventory are read again.
const int kAbilities = 13;

cInventory* Inventory() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getInventory() : nullptr;
}

/// The point modifier of an ability index; -1 without tables or outside 0..12.
int Modifier(int index) {
    cDataFileManager* tables = Tables();
    return tables ? tables->getCostumePointModifier(index) : -1;
}

// Adds up the abilities whose modifier equals the one asked for. If indices 0 and 3 have modifier
// 0 and hold 4 and 6, the sum for modifier 0 is 10. Without tables each index has modifier -1, so
// the sums for 0 and 1 are 0.
int SumOfModifier(const int32_t abilities[kAbilities], int modifier) {
    if (!abilities) return 0;
    int sum = 0;
    for (int i = 0; i < kAbilities; ++i)
        if (Modifier(i) == modifier) sum += abilities[i];
    return sum;
}

/// The character type of an item row; 0 when the item is not in the item table.
int CharacterTypeOfItem(int itemId) {
    cTarnelItemManager* items = Items();
    const _ITEM_INFO* row = items ? items->GetItemInfo(itemId) : nullptr;
    return row ? row->characterType : 0;
}

/// The 13 abilities of a character type at a level; false (out zeroed) when the type has none.
bool TypeAbilities(int characterType, int level, int32_t out[kAbilities]) {
    std::fill(out, out + kAbilities, 0);
    cTarnelItemManager* items = Items();
    if (!items || !items->GetCharacterTypeAbilityInfo(characterType, level, out, -1)) {
        // Cleared a second time so that nothing the failed lookup might have written stays in the
        // array.
        std::fill(out, out + kAbilities, 0);
        return false;
    }
    return true;
}

/// The owned character cards in owned-uid order.
std::vector<cCardTarnelItem*> OwnedCards() {
    std::vector<cCardTarnelItem*> cards;
    cInventory* inventory = Inventory();
    if (!inventory) return cards;
    inventory->GetCardItemList(&cards);
    return cards;
}

Q7String Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key); }

}  // namespace

// --- abilities of cards ---

int cUtil::getAbilityToCategory(int index) { return Modifier(index); }

const char* cUtil::GetAbilityString(int index) {
    // The position in the table is the ability index, so the keys have to stay in this order
    // although their numbers do not rise. GetDiceAbilityTotalValue looks up these texts and
    // replaces ##VALUE## in them.
    static const char* const kKeys[kAbilities] = {"mg2320", "mg2321", "mg2322", "mg2323", "mg2324", "mg2325", "mg2326",
                                                  "s4225",  "s4223",  "s4226",  "s4224",  "mg2327", "s6312"};
    return index >= 0 && index < kAbilities ? kKeys[index] : "";
}

const char* cUtil::GetAbilityNameKey(int index) {
    // These are keys for the ability's name, not finished text, and GetDiceAbilityTotalValue
    // stores them without looking them up.
    static const char* const kKeys[kAbilities] = {"s1851", "s1852", "s1853", "s1854", "s1855", "s1856", "s1857",
                                                  "s1859", "s1858", "s1863", "s2356", "s2388", ""};
    return index >= 0 && index < kAbilities ? kKeys[index] : "";
}

// Modifier 0 marks luck and modifier 1, used in the next method, marks discount. A null array
// gives 0.
int cUtil::GetCalcLuckyAbillity(const int32_t abilities[13]) { return SumOfModifier(abilities, 0); }

int cUtil::GetCalcDiscountAbillity(const int32_t abilities[13]) { return SumOfModifier(abilities, 1); }

int cUtil::getAbilityValue(int level, int characterType, int index) {
    if (!Inventory() || index < 0 || index >= kAbilities) return 0;
    int32_t values[kAbilities];
    // The result needs no test, because a failed lookup leaves zeros and the value returned is
    // then 0.
    TypeAbilities(characterType, level, values);
    return values[index];
}

int cUtil::getMaxLevelToCharacterType(int characterType) {
    cTarnelItemManager* items = Items();
    return items ? items->GetCharacterTypeMaxLevel(characterType) : 0;
}

bool cUtil::getMaxLevelAbility(int32_t out[13], int characterType) {
    // The null test has to come first, since TypeAbilities writes to the array before it looks
    // anything up.
    return out && TypeAbilities(characterType, getMaxLevelToCharacterType(characterType), out);
}

bool cUtil::GetCardAbillityForOtherUser(int32_t out[13], int itemId, int level) {
    return out && TypeAbilities(CharacterTypeOfItem(itemId), level, out);
}

int cUtil::getLuckyPoint(int itemId, int level) {
    int32_t values[kAbilities];
    return GetCardAbillityForOtherUser(values, itemId, level) ? GetCalcLuckyAbillity(values) : 0;
}

int cUtil::getDiscountPoint(int itemId, int level) {
    int32_t values[kAbilities];
    return GetCardAbillityForOtherUser(values, itemId, level) ? GetCalcDiscountAbillity(values) : 0;
}

int cUtil::getMaxLuckyPointForItemUID(int itemId) {
    cTarnelItemManager* items = Items();
    const int type = CharacterTypeOfItem(itemId);
    // Type 0 means that the item is not in the table, and the method then returns 0 without asking
    // for a level.
    return items && type ? getLuckyPoint(itemId, items->Get_Card_Max_Upgrade_Level(type)) : 0;
}

int cUtil::getMaxDiscountPointForItemUID(int itemId) {
    cTarnelItemManager* items = Items();
    const int type = CharacterTypeOfItem(itemId);
    return items && type ? getDiscountPoint(itemId, items->Get_Card_Max_Upgrade_Level(type)) : 0;
}

int cUtil::GetCardGradeBy(int itemId) {
    cTarnelItemManager* items = Items();
    const _ITEM_INFO* row = items ? items->GetItemInfo(itemId) : nullptr;
    if (!row) return -1;
    return Tables()->GetCharacterData(row->characterType).grade;
}

int cUtil::GetCharacterMaxGrade() { return LocalizeUtils::IsEnableFuncID(18) ? 4 : 5; }

// One owned card above level 1 is enough for true; a player without cards gets false.
bool cUtil::IsCharacterCardnUpgradeLevel() {
    for (cCardTarnelItem* card : OwnedCards())
        if (card->getCardLevel() > 1) return true;
    return false;
}

bool cUtil::isOwnedCardItem(int itemId) {
    cInventory* inventory = Inventory();
    return inventory && inventory->GetCardItemForItemUID(itemId) != nullptr;
}

// --- dice ---

bool cUtil::getDiceAbilityTable(int diceItemId, int level, int32_t cur[13], int32_t max[13]) {
    cTarnelItemManager* items = Items();
    // The current values decide the result. On false this method has not cleared the arrays, so a
    // caller that reads them anyway has to zero them first.
    if (!items || !cur || !items->GetDiceAbilityInfo(diceItemId, level, cur)) return false;
    // A missing maximum is not a failure: max is filled with zeros and the method still returns
    // true. A caller that does not want the maximum passes null.
    if (max && !items->GetDiceMaxAbilityInfo(diceItemId, max)) std::fill(max, max + kAbilities, 0);
    return true;
}

int cUtil::GetDiceCP(int diceItemId, int level) {
    int32_t values[kAbilities] = {};
    cTarnelItemManager* items = Items();
    if (!items || !items->GetDiceAbilityInfo(diceItemId, level, values)) return 0;
    int power = 0;
    for (int i = 0; i < kAbilities; ++i) {
        // The modifier serves as a weight here, and entries with 0 or -1 add nothing. Values 10, 4
        // and 7 with modifiers 1, 2 and 0 give 10 + 8 = 18.
        const int modifier = Modifier(i);
        if (modifier > 0) power += values[i] * modifier;
    }
    return power;
}

bool cUtil::getDiceAbilityByType(const int32_t cur[13], const int32_t max[13], int index, int& value, int& maxValue) {
    // On false, value and maxValue keep what the caller had in them.
    if (!cur || !max || index < 0 || index >= kAbilities) return false;
    value = cur[index];
    maxValue = max[index];
    return true;
}

// n counts the positive entries from 0 and is not an ability index. With cur starting 0, 5, 0, 7
// and n = 1 the result is index 3 and value 7. A negative n, or one beyond the last positive
// entry, returns false and leaves the outputs unchanged.
bool cUtil::getAbilityDiceGaugeAbilityByIndex(int n, const int32_t cur[13], const int32_t max[13], int& index,
                                              int& value, int& maxValue) {
    if (!cur || !max) return false;
    int found = 0;
    for (int i = 0; i < kAbilities; ++i) {
        if (cur[i] <= 0) continue;
        if (found++ == n) {
            index = i;
            value = cur[i];
            maxValue = max[i];
            return true;
        }
    }
    return false;
}

// Returns a new object that the caller has to delete, or null when the dice has no item row or no
// abilities at this level.
stDiceAbilityInfo* cUtil::GetDiceAbilityTotalValue(int diceItemId, int level) {
    cTarnelItemManager* items = Items();
    if (!items || !items->GetItemInfo(diceItemId)) return nullptr;
    int32_t cur[kAbilities] = {};
    int32_t max[kAbilities] = {};
    if (!getDiceAbilityTable(diceItemId, level, cur, max)) return nullptr;
    // Allocated after the last early return, so a failure has nothing to free.
    stDiceAbilityInfo* info = new stDiceAbilityInfo();
    for (int i = 0; i < kAbilities; ++i) {
        if (cur[i] < 1) continue;
        // The split uses fixed indices and not the modifier table, so a change in that table does
        // not move an ability to another group here. Indices 7 to 10 and 12 are in neither set and
        // become special abilities. With cur[0] = 3, cur[3] = 2 and cur[7] = 5, luck totals 5 with
        // two details, and there is one special entry.
        const bool lucky = i == 0 || i == 1 || i == 3 || i == 5;
        const bool discount = i == 2 || i == 4 || i == 6 || i == 11;
        if (lucky || discount) {
            (lucky ? info->totalLuckyAbility : info->totalDiscountAbility) += cur[i];
            (lucky ? info->totalMaxLuckyAbility : info->totalMaxDiscountAbility) += max[i];
            stDiceAbilityDetail detail;
            detail.abilityType = i;
            detail.ablityName = GetAbilityNameKey(i);
            detail.ablityValue = cur[i];
            detail.ablityMaxValue = max[i];
            info->vecAbility.push_back(detail);
            continue;
        }
        std::string text;
        // Index 12 gets no text lookup, but an entry is still stored for it, because the three
        // special vectors are parallel and have to keep the same length.
        if (i != 12) {
            text = Text(GetAbilityString(i)).c_str();
            STRINGUTIL::replace(text, "##VALUE##", static_cast<int>(cur[i]));
        }
        info->vecSpecialType.push_back(i);
        info->vecSpecialAbilityString.push_back(text);
        info->vecSpecialValue.push_back(cur[i]);
    }
    return info;
}

// --- buffs ---

int cUtil::getBuffModifier(const sIconBuffInfo& info) {
    // Status is tested before value and kind, so these three ranks hold even when the value is 0.
    // They interleave with the others: 0, 2 and 4 come from the status, 1, 3 and 5 from modifiers
    // 0, 1 and 2.
    if (info.nStatus == 14) return 2;
    if (info.nStatus == 15) return 4;
    if (info.nStatus == 13) return 0;
    // A buff without a positive value gets a number far above ranks 0 to 5, so in ascending order
    // it stands behind them.
    if (info.nValue < 1) return 987654321;
    const int modifier = Modifier(info.nKind);
    switch (modifier) {
    case 0: return 1;
    case 1: return 3;
    case 2: return 5;
    default: return modifier;
    }
}

// --- cubes and inventory steps ---

int cUtil::GetCubeItemCount(const std::vector<int>& itemIds) {
    cDataFileManager* tables = Tables();
    cTarnelItemManager* items = Items();
    if (!tables || !items) return 0;
    int count = 0;
    for (int id : itemIds) {
        const _ITEM_INFO* row = items->GetItemInfo(id);
        const _stProbabilityCount* probability = row ? tables->GetProbAbilityCountCard(row->probabilityCountId) : nullptr;
        if (probability) count = probability->nTotalCount;
    }
    return count;
}

int cUtil::getMaxCardInventoryCount() {
    cTarnelItemManager* items = Items();
    if (!items) return 0;
    int64_t best = 0;
    bool any = false;
    for (const auto& entry : items->GetItemInfoMap()) {
        if (entry.second.itemType != 29) continue;
        const int64_t value = entry.second.itemValue;
        // The first match is taken as it is and later ones compete with it, so the initial 0 never
        // enters the comparison.
        best = any ? std::max(best, value) : value;
        any = true;
    }
    return any ? static_cast<int>(best) : 0;
}

// Takes the first row in map order whose value exceeds current, not the smallest such value. For
// rows of 40, 60 and 80 and a current size of 40 it returns the 60 row; if 80 came before 60, it
// would return 80. The strict comparison keeps a size already reached from being offered again.
// Null means that there is no further step.
const _ITEM_INFO* cUtil::getNextInventoryItem(int itemType, int current) {
    cTarnelItemManager* items = Items();
    if (!items) return nullptr;
    for (const auto& entry : items->GetItemInfoMap())
        if (entry.second.itemType == itemType && entry.second.itemValue > current) return &entry.second;
    return nullptr;
}

const _ITEM_INFO* cUtil::getNextCardInventoryItem() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? getNextInventoryItem(29, global->GetMyPlayerInfo()->UI.MaxCardInventory) : nullptr;
}

const _ITEM_INFO* cUtil::getNextDiceInventoryItem() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? getNextInventoryItem(38, global->GetMyPlayerInfo()->UI.MaxDiceInventory) : nullptr;
}

int cUtil::getNextCardInventoryExtend() {
    const _ITEM_INFO* next = getNextCardInventoryItem();
    if (next && next->itemValue > 0) return static_cast<int>(next->itemValue);
    // After the last step there is no next row, so the largest size is given instead: with steps
    // up to 80 and a current size of 80 the result is 80.
    return getMaxCardInventoryCount();
}

// --- the card sort ---

int64_t cUtil::getCharacterSortValue(cCardTarnelItem* card, int sortType, int order) {
    if (!card) return 0;
    cTarnelItemManager* items = Items();
    const _ITEM_INFO* row = items ? items->GetItemInfo(card->getItemId()) : nullptr;
    // A card whose item has no table row gets key 0; sortCharacter still lists it.
    if (!row) return 0;
    int32_t values[kAbilities];
    TypeAbilities(row->characterType, card->getCardLevel(), values);
    const int64_t display = Tables()->GetCharacterData(row->characterType).value92;
    return getCardSortKey(sortType, order, display, card->getCardLevel(), GetCalcLuckyAbillity(values),
                          GetCalcDiscountAbillity(values));
}

// Cards are appended to out without clearing it, so a caller that wants just this list has to pass
// an empty vector.
void cUtil::sortCharacter(std::vector<cCardTarnelItem*>& out, int sortType, int order) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const int64_t equipped = global ? global->GetMyPlayerInfo()->UI.stCharInfo.ownedItemUID : 0;
    // Cards come in owned-uid order; the stable sort keeps that order among equal keys, so no card is lost.
    std::vector<std::pair<int64_t, cCardTarnelItem*>> keyed;
    for (cCardTarnelItem* card : OwnedCards()) {
        // The equipped card goes straight to out while the others wait in keyed, so it stands
        // ahead of them whatever the sort type and order. An equipped uid of 0 means none, and
        // then all the cards are sorted.
        if (equipped != 0 && card->getOwnedItemUid() == equipped) {
            out.push_back(card);
            continue;
        }
        // The key is worked out once for a card and stored beside it; the sort then compares plain
        // numbers and does not repeat the table lookups for each comparison.
        keyed.emplace_back(getCharacterSortValue(card, sortType, order), card);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const std::pair<int64_t, cCardTarnelItem*>& a, const std::pair<int64_t, cCardTarnelItem*>& b) {
                         // The sort is ascending on the key alone, so the requested order has to
                         // be expressed in the key itself. std::stable_sort needs a strict
                         // comparison; <= would break its contract for equal keys.
                         return a.first < b.first;
                     });
    for (const auto& entry : keyed) out.push_back(entry.second);
}
