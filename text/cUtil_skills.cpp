// @file cUtil: skill values, the special abilities of cards, collection buffs, cube links, the dice book and
// the item-list comparators.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/IItemServices.h"
#include "core/IProgressServices.h"
#include "core/IStoryModeServices.h"
#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "data/cSkillItem.h"
#include "data/cTarnelItem.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/UserDefault.h"
#include "rules/CRgnInfo.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/SortOrders.h"
#include "text/UtilTableAccess.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/cResizableBalloon.h"

namespace {

using namespace utiltables;

// Looks up card, skill, dice, collection and cube rows and turns them into numbers, texts and
// ordered lists. Small helpers fetch the shared managers, and most methods check these pointers
// and return a neutral value when one is null. Card growth rows become a special ability list,
// which the in-game skill lookup searches again. Collection skills are first summed into ability
// arrays, then reshaped into icon entries that the booster text adds to the card and dice values.
// Methods with a vector parameter append to it, so callers start with an empty one if they want
// only the new rows.
const int kAbilities = 13;

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

cInventory* Inventory() {
    cGlobal* global = Global();
    return global ? global->getInventory() : nullptr;
}

// Gives -1 without the tables, which cannot match the value 2 that getCollectionBuffTotalInfo
// looks for.
int Modifier(int index) {
    cDataFileManager* tables = Tables();
    return tables ? tables->getCostumePointModifier(index) : -1;
}

std::string Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key).c_str(); }

// Gives 0 for an unknown item, and GetAbilityOpenLevel treats that 0 as "no card" and stops.
int CharacterTypeOfItem(int itemId) {
    cTarnelItemManager* items = Items();
    const _ITEM_INFO* row = items ? items->GetItemInfo(itemId) : nullptr;
    return row ? row->characterType : 0;
}

/// The collection's skill at a level (level - 1, up to MaxEnchantNum - 1) added to the arrays; false without the
/// collection row or its skill.
bool CollectionSkillAbilities(int collectionId, int level, int32_t values[13], int32_t maxValues[13],
                              int32_t points[2], int32_t pointMax[2]) {
    cTarnelItemManager* items = Items();
    cSkillManager* skills = Skills();
    const _CHARACTER_COLLECTION_DATA* collection = items ? items->GetCharacterCollectionSub(collectionId) : nullptr;
    const int skillId = collection ? collection->nSkillUID : 0;
    // A missing collection row leaves skillId at 0, so the null test on the skill below covers
    // both a missing collection and a missing skill.
    const SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(skillId) : nullptr;
    if (!skill) return false;
    // Levels count from 1 but the skill steps from 0: level 5 is passed as step 4, and a
    // MaxEnchantNum of 10 gives 9 as the last step. Callers pass null for the arrays they do not
    // need.
    skills->getSkillAbilitybyCard(skillId, level - 1, skill->MaxEnchantNum - 1, values, maxValues, points, pointMax);
    return true;
}

/// The three collection slots of the player record.
const stCOLLECTION_BUFF* MySlots() {
    // Points into the live player record rather than at a copy, so later changes to the equipped
    // collections show through it.
    cGlobal* global = Global();
    return global ? global->GetMyPlayerInfo()->UI.stEquipcharacterCollection : nullptr;
}

}  // namespace

// --- abilities of owned items ---

int cUtil::GetSkillGradeBy(int64_t skillUid) {
    // Each lookup hands its null on to the next, so a missing inventory, item or skill row ends in
    // the same -1.
    cInventory* inventory = Inventory();
    cSkillItem* item = inventory ? inventory->GetSkillItem(skillUid) : nullptr;
    const SKILL_UID_INFO* skill = item ? item->getSkillInfo() : nullptr;
    return skill ? skill->itemGrade : -1;
}

// Walks the card levels upward from 1 and stops at the first growth row for this ability that has
// a positive opening level. The result is the row's openLevel, not the level whose rows were being
// read. It is -1 for an item without a character type or an ability that no row opens.
int cUtil::GetAbilityOpenLevel(int index, int itemId) {
    cTarnelItemManager* items = Items();
    const int type = CharacterTypeOfItem(itemId);
    if (!items || !type) return -1;
    const int maxLevel = items->Get_Card_Max_Upgrade_Level(type);
    std::vector<_CARD_GROWTH_TYPE> rows;
    for (int level = 1; level <= maxLevel; ++level) {
        items->GetCardGrowthType(type, level, rows);
        for (const _CARD_GROWTH_TYPE& row : rows)
            if (row.abilityIndex == index && row.openLevel > 0) return row.openLevel;
    }
    return -1;
}

bool cUtil::GetCardAbillityForOwnedUID(int32_t out[13], int64_t ownedUid, bool atMax) {
    if (!out) return false;
    // Cleared before the card lookup, so a caller that ignores a false result reads zeros and not
    // old values. The array must have room for 13 entries.
    std::fill(out, out + kAbilities, 0);
    cInventory* inventory = Inventory();
    cCardTarnelItem* card = inventory ? inventory->GetCardItem(ownedUid) : nullptr;
    if (!card) return false;
    return GetCardAbillityForOtherUser(out, card->getItemId(), atMax ? card->getCardMaxLevel() : card->getCardLevel());
}

const _ITEM_INFO* cUtil::GetCardPointFromItemUID(int level, int itemId, int& luck, int& discount) {
    cTarnelItemManager* items = Items();
    const _ITEM_INFO* row = items ? items->GetItemInfo(itemId) : nullptr;
    // Only rows of item type 2 have points here. On a null result luck and discount keep what the
    // caller put in them, so the return value has to be tested first.
    if (!row || row->itemType != 2) return nullptr;
    luck = getLuckyPoint(itemId, level);
    discount = getDiscountPoint(itemId, level);
    return row;
}

// Reads the item id and enchant number from the owned record and leaves the calculation to the
// overload that takes these two; a null dice counts as 0.
int cUtil::GetDiceCP(cTarnelItem* ownedDice) {
    if (!ownedDice) return 0;
    const stTARNEL_ITEM* record = ownedDice->GetHaveItem();
    return GetDiceCP(record->ItemInfoUID, record->EnchantNum);
}

int cUtil::GetEquippedCostumeCP() {
    cInventory* inventory = Inventory();
    if (inventory) inventory->GetItem(Global()->GetMyPlayerInfo()->UI.stCharInfo.EquipDiceOwnedItemUID);
    return 0;
}

// --- skills ---

int cUtil::getCharacterSkillValue(int characterType, int skillLevel, int cardLevel, int skillId, int detail,
                                  bool atMax) {
    cTarnelItemManager* items = Items();
    cSkillManager* skills = Skills();
    const SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(skillId) : nullptr;
    // detail indexes skillDetail below, so it must be checked against DUALSKILL_MAXCOUNT first.
    // The -1 marks a failed lookup, which callers get back as an ordinary number.
    if (!items || !skill || detail < 0 || detail >= DUALSKILL_MAXCOUNT) return -1;
    const int maxLevel = items->Get_Card_Max_Upgrade_Level(characterType);
    // atMax replaces only the card level by the maximum of the character type; the skill level is
    // used as given.
    return skills->GetCardSkillValue(skillLevel, maxLevel, atMax ? maxLevel : cardLevel, &skill->skillDetail[detail],
                                     false);
}

namespace {

constexpr size_t kBlockNameKeyAt = 4;
constexpr size_t kBlockNameKeySize = 16;

/// The name key of the first block numbered `landmark` on the boards of map kinds 0..6 of the map number; "" when
/// none has one.
std::string BlockNameKey(int mapNum, int landmark) {
    cGlobal* global = Global();
    CRgnInfo* regions = global ? global->getRgnInfo() : nullptr;
    // Rejects a landmark outside the block array before any board is read; the test against
    // iBlockNum below then narrows it to the blocks that the board really has.
    if (!regions || landmark < 0 || landmark >= MAX_BOARD_BLOCK_NUM) return "";
    // Kinds are tried in rising order and the first board large enough wins. With landmark 30, a
    // kind 0 board of 28 blocks is passed over and a kind 1 board of 32 blocks answers.
    for (int kind = 0; kind <= 6; ++kind) {
        const stMapRgnInfo* board = regions->GetMapRgnInfo(kind, mapNum);
        if (board && landmark < board->iBlockNum) {
            // The name key: the 16 characters at +4 of the block record.
            const char* key = reinterpret_cast<const char*>(board->stRgn[landmark].reserved0 + kBlockNameKeyAt);
            // A key that fills all 16 characters has no terminator, so the length is bounded here
            // instead of relying on one.
            return std::string(key, strnlen(key, kBlockNameKeySize));
        }
    }
    return "";
}

}  // namespace

void cUtil::getCharacterSkillValue(int characterType, int skillLevel, int cardLevel, int skillId, std::string& text,
                                   bool atMax) {
    cSkillManager* skills = Skills();
    cDataFileManager* tables = Tables();
    const SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(skillId) : nullptr;
    // An unknown skill leaves the caller's text as it was; from here on the text is overwritten.
    if (!skill) return;
    stLUCKY_ITEM_CLIENT_INFO client{};
    tables->GetLuckyItemClientInfo(skillId, &client);
    text = Text(Field(client.cKeyBenefit).c_str());
    // The search text ends in "##" right after VALUE, so this step cannot touch the "##VALUE2##"
    // placeholder that is filled next.
    STRINGUTIL::replace(text, "##VALUE##",
                        NumToString(getCharacterSkillValue(characterType, skillLevel, cardLevel, skillId, 0, atMax), 0,
                                    nullptr));
    // The second value is filled only when the second detail has a skill type from 1 to 711;
    // otherwise its placeholder, if the text has one, stays as it is.
    const int second = skill->skillDetail[1].skillType;
    if (second >= 1 && second <= 711)
        STRINGUTIL::replace(text, "##VALUE2##",
                            NumToString(getCharacterSkillValue(characterType, skillLevel, cardLevel, skillId, 1, atMax),
                                        0, nullptr));
    // A groupIdx of -1 means that the skill belongs to no passive group, so there is no block to
    // name.
    if (skill->groupIdx == -1) return;
    const auto& passive = skills->GetCharacterPassiveInfoMap();
    auto group = passive.find(skill->groupIdx);
    if (group == passive.end() || group->second.empty()) return;
    // The group's entries by landmark (lowest first), each with its map number.
    std::map<int, int> byLandmark;
    // Each key packs two numbers: the upper 32 bits are the map number, the lower 32 the landmark.
    // The key 0x0000000300000005 gives map 3 and landmark 5. emplace keeps the first entry, so
    // when two maps share a landmark the one met first in the group is used.
    for (int64_t key : group->second)
        byLandmark.emplace(static_cast<int32_t>(static_cast<uint32_t>(key)), static_cast<int32_t>(key >> 32));
    // begin() is the lowest landmark, as std::map is ordered by key. The test for an empty group
    // above guarantees that there is one.
    const std::string name = BlockNameKey(byLandmark.begin()->second, byLandmark.begin()->first);
    if (!name.empty()) STRINGUTIL::replace(text, "##BLOCKNAME##", Text(name.c_str()));
}

int cUtil::getSkillValueInGame(int skillId, int kind, int seat, int detail) {
    if (skillId <= 0) return 0;
    cRoom* room = cSingleton<cRoom>::getInstance();
    cPlayer* player = room ? room->GetPlayerInfo(seat) : nullptr;
    // A seat without a player, or one whose user uid is not positive, gives 0.
    if (!player || player->getUserUid() <= 0) return 0;
    const USERINFO& info = player->UI;
    // Kinds 1 and 2 read the skills of the equipped character card; any other kind searches the
    // player's skill slots at the end.
    if (kind == 1 || kind == 2) {
        const int type = CharacterTypeOfItem(info.stCharInfo.itemInfoUID);
        const int cardLevel = info.stCharInfo.nUpgradeLevel;
        std::vector<_stCharSpecialAbility> list;
        // State 3 leaves the episode skills open according to the card level, state 2 closes them
        // all. Either value keeps getCharacterSpecialAbilityList from asking the story mode
        // service, whose progress is not consulted for the seat.
        getCharacterSpecialAbilityList(cardLevel, type, list, info.stCharInfo.nEquipCardQuestCheck == 1 ? 3 : 2, false);
        int skillLevel = -1;
        for (const _stCharSpecialAbility& entry : list) {
            // Kind 1 matches type 13, a skill tied to an episode, and kind 2 matches type 14, one
            // without. abilityValue is the skill id in both cases, so only open entries of this
            // very skill count.
            if (entry.isOpen && entry.abilityType == (kind == 1 ? 13 : 14) && entry.abilityValue == skillId) {
                skillLevel = entry.nOpenLevel;
                break;
            }
        }
        // skillLevel is the opening level of the entry found, or still -1 when none matched; the
        // lookup is made in both cases.
        return getCharacterSkillValue(type, skillLevel, cardLevel, skillId, detail, false);
    }
    // The first slot holding the skill decides and brings its own enchant number. A skill in no
    // slot gives 0.
    for (const OWNED_SKILL_INFO& slot : info.skillSlotinfo)
        if (slot.SkillUID == skillId) return Global()->GetSkillValue(skillId, slot.enchantNum, detail);
    return 0;
}

void cUtil::getCharacterSpecialAbilityList(int level, int characterType, std::vector<_stCharSpecialAbility>& out,
                                           int episodeState, bool atMax) {
    cTarnelItemManager* items = Items();
    if (!items) return;
    const int maxLevel = items->GetCharacterTypeMaxLevel(characterType);
    // A level below 1 is a request for the maximum, the same as atMax.
    if (level < 1 || atMax) level = maxLevel;
    std::vector<_CARD_GROWTH_TYPE> rows;
    // The rows are read for the maximum level whatever level was asked for, so abilities that are
    // still closed are listed too, with isOpen false.
    items->GetCardGrowthType(characterType, maxLevel, rows);
    std::vector<_stCharSpecialAbility> list;
    for (const _CARD_GROWTH_TYPE& row : rows) {
        const bool special = row.abilityIndex >= 7 && row.abilityIndex <= 10;
        // Abilities 7 to 10 are kept when they have a positive maximum value, all others only when
        // they name a skill. A row with index 3 and no skill is therefore dropped, while index 8
        // with valueMax 20 stays.
        if ((special ? row.valueMax : row.skillUID) <= 0) continue;
        _stCharSpecialAbility entry;
        entry.abilityMAX = row.valueMax;
        entry.nOpenLevel = row.openLevel;
        entry.nEpisodeNum = row.episode;
        entry.isOpen = level >= row.openLevel;
        if (row.skillUID <= 0) {
            entry.abilityType = row.abilityIndex;
            // A closed ability keeps the default value of the record and shows only its maximum
            // and opening level. For an open one, with maxLevel 25, openLevel 5 and level 15, the
            // step counts passed are 20 in all and 10 taken.
            if (entry.isOpen) {
                // A row opening at the maximum level has no steps: it gives its value at maximum. The level may be
                // a script's number and the row's levels a table's: the steps are taken in 64 bits, the sum clamped.
                entry.abilityValue = InterpolateSingle(row.valueOpen, row.valueMax,
                                                       static_cast<int64_t>(maxLevel) - row.openLevel,
                                                       static_cast<int64_t>(level) - row.openLevel);
            }
        } else {
            // A skill row stores the skill id as its value even while it is closed, so the entry
            // can still be shown.
            entry.abilityValue = row.skillUID;
            entry.abilityType = row.episode <= 0 ? 14 : 13;
            // Only episode skills can be closed here. State 2 closes them outright, and state -1
            // asks whether the episode is cleared, unless atMax previews the full card. Other
            // states leave the decision to the level test above.
            if (entry.abilityType == 13 &&
                (episodeState == 2 || (episodeState == -1 && !atMax && !StoryModeServices().IsStoryModeClear(row.episode))))
                entry.isOpen = false;
        }
        list.push_back(entry);
    }
    // Sorted in a list of its own, so entries already in out keep their places. The stable sort
    // keeps table order between entries that compare equal.
    std::stable_sort(list.begin(), list.end(), compareCharSpecialAbility);
    out.insert(out.end(), list.begin(), list.end());
}

std::vector<SKILL_CARD_SKIN> cUtil::GetSkillCardSkinVectorBy(int minValue, int storeId) {
    std::vector<SKILL_CARD_SKIN> out;
    cSkillManager* skills = Skills();
    const SKILL_STORE_INFO* store = skills ? skills->GetSkillStoreInfo(storeId) : nullptr;
    // A negative probability index means that the store has no skin table, and the result is
    // empty.
    if (!store || store->probabilityIndex < 0) return out;
    const SKILL_CARD_SKIN_PROBABILITY* probability = skills->GetSkillCardSkinProbability(store->probabilityIndex);
    if (!probability) return out;
    const auto& select = skills->GetSkillCardSkinSelectMap();
    auto skins = select.find(probability->cardSkinType);
    if (skins == select.end()) return out;
    // Grades are visited from 1 to 4, so the result is ordered by grade bucket. A skin with
    // LuckyGrade 0 is left out even when minValue is 0 or less.
    for (int grade = 1; grade <= 4; ++grade) {
        auto bucket = skins->second.find(grade);
        if (bucket == skins->second.end()) continue;
        for (const SKILL_CARD_SKIN& skin : bucket->second)
            if (skin.LuckyGrade != 0 && skin.LuckyGrade >= minValue) out.push_back(skin);
    }
    return out;
}

// --- collections ---

void cUtil::getCollectionBuffInfo(int collectionId, int level, std::vector<sIconBuffInfo>& out) {
    // The arrays must start at zero because CollectionSkillAbilities adds to what they hold.
    int32_t values[kAbilities] = {};
    int32_t maxValues[kAbilities] = {};
    int32_t points[2] = {};
    int32_t pointMax[2] = {};
    if (!CollectionSkillAbilities(collectionId, level, values, maxValues, points, pointMax)) return;
    std::vector<sIconBuffInfo> list;
    // The two point totals become entries with status 13 and 14. They carry no ability index of
    // their own, so readers tell them apart by status.
    for (int category = 0; category < 2; ++category) {
        if (points[category] <= 0) continue;
        sIconBuffInfo total;
        total.nStatus = category == 0 ? 13 : 14;
        total.nValue = points[category];
        total.nMaxValue = pointMax[category];
        list.push_back(total);
    }
    bool special = false;
    // Only abilities with a positive value get an entry. nKind is the ability index and nStatus
    // keeps its default, which getPlayerTotalBoosterText relies on when it looks for status 0.
    for (int i = 0; i < kAbilities; ++i) {
        if (values[i] <= 0) continue;
        sIconBuffInfo entry;
        entry.nKind = i;
        entry.nValue = values[i];
        entry.nMaxValue = maxValues[i];
        list.push_back(entry);
        special = special || (i >= 7 && i <= 10);
    }
    // One marker with status 15 is added when at least one of the abilities 7 to 10 is present,
    // however many there are.
    if (special) {
        sIconBuffInfo marker;
        marker.nStatus = 15;
        list.push_back(marker);
    }
    // Entries with the same modifier keep the order they were built in: point totals, then
    // abilities by index, then the marker.
    std::stable_sort(list.begin(), list.end(), [](const sIconBuffInfo& a, const sIconBuffInfo& b) {
        return getBuffModifier(a) < getBuffModifier(b);
    });
    out.insert(out.end(), list.begin(), list.end());
}

// Builds the full list and keeps the two point totals and the abilities whose modifier is 2. The
// status 15 marker is filtered out, and the order of the full list is preserved.
void cUtil::getCollectionBuffTotalInfo(int collectionId, int level, std::vector<sIconBuffInfo>& out) {
    std::vector<sIconBuffInfo> all;
    getCollectionBuffInfo(collectionId, level, all);
    for (const sIconBuffInfo& entry : all)
        if (entry.nStatus == 13 || entry.nStatus == 14 || (entry.nStatus == 0 && Modifier(entry.nKind) == 2))
            out.push_back(entry);
}

// Sums the point pairs of three slots into out without clearing it, so the caller sets the
// starting values. buff must point to three records.
void cUtil::getCollectionBuffStatus(const stCOLLECTION_BUFF* buff, int32_t out[2]) {
    if (!buff || !out) return;
    for (int slot = 0; slot < 3; ++slot)
        CollectionSkillAbilities(buff[slot].nCollectionID, buff[slot].nCollectionLevel, nullptr, nullptr, out, nullptr);
}

void cUtil::getCollecitonBuffTotalArrValue(int32_t out[13]) {
    const stCOLLECTION_BUFF* slots = MySlots();
    if (!slots || !out) return;
    for (int slot = 0; slot < 3; ++slot) {
        // A slot without a positive collection id is empty and adds nothing.
        if (!isPossibleIndex(3, slot) || slots[slot].nCollectionID <= 0) continue;
        CollectionSkillAbilities(slots[slot].nCollectionID, slots[slot].nCollectionLevel, out, nullptr, nullptr, nullptr);
    }
}

int cUtil::getCollecitonBuffValue(int, int) { return 0; }

int cUtil::getCollecitonBuffTotalValue(int) { return 0; }

std::string cUtil::getPlayerTotalBoosterText(const stCHARINFO* charInfo, const stCOLLECTION_BUFF* buff, int index) {
    static const char* const kKeys[3] = {"s4223", "s4226", "s4224"};
    // The index picks the text by index - 8, so this range check also protects kKeys: index 8
    // reads the first key, 10 the last.
    if (!charInfo || index < 8 || index > 10) return "";
    // The card is the first of three sources. With 5 from the card, 3 from the dice and 2 from one
    // collection slot, the text shows 10.
    int total = getAbilityValue(charInfo->nUpgradeLevel, CharacterTypeOfItem(charInfo->itemInfoUID), index);
    // The returned record belongs to this method; the unique_ptr frees it on every way out.
    std::unique_ptr<stDiceAbilityInfo> dice(
        GetDiceAbilityTotalValue(charInfo->EquipDiceItemInfoUID, charInfo->EquipDiceEnchantNum));
    if (dice) {
        // Types and values are parallel vectors, so the loop stops at the shorter one. Several
        // entries of the same type all count.
        for (size_t i = 0; i < dice->vecSpecialType.size() && i < dice->vecSpecialValue.size(); ++i)
            if (dice->vecSpecialType[i] == index) total += dice->vecSpecialValue[i];
    }
    // A null buff skips the collections and leaves the sum of card and dice.
    for (int slot = 0; buff && slot < 3; ++slot) {
        std::vector<sIconBuffInfo> entries;
        getCollectionBuffInfo(buff[slot].nCollectionID, buff[slot].nCollectionLevel, entries);
        for (const sIconBuffInfo& entry : entries)
            if (entry.nStatus == 0 && entry.nKind == index) total += entry.nValue;
    }
    std::string text = Text(kKeys[index - 8]);
    // A total below 1 is shown as 0, so a negative sum does not reach the text.
    STRINGUTIL::replace(text, "##VALUE##", total < 1 ? 0 : total);
    return text;
}

void cUtil::addPlayerTotalBoosterDescription(const stCHARINFO* charInfo, const stCOLLECTION_BUFF* buff,
                                             gfx::Node* node, gfx::Node* parent, int index, int direction,
                                             float width) {
    // Repeats the range check of the text method, since that one would return an empty text and a
    // blank balloon would still be created.
    if (!charInfo || index < 8 || index > 10) return;
    const std::string text = getPlayerTotalBoosterText(charInfo, buff, index);
    cResizableBalloon* balloon = ProgressServices().newCollectionBalloon("spr/My_Item_card.q7spr", "help_balloon",
                                                                         text.c_str(), direction, gfx::Size(width, 500.0f));
    if (!balloon) return;
    balloon->SetAutoCloseTime(2.0f);
    balloon->SetPositionByParentControl(parent, node, 16.0f, 3);
}

// Shows the booster for the local player by passing the character and collection records straight
// from the player's own data.
void cUtil::addPlayerTotalBoosterDescription(gfx::Node* node, gfx::Node* parent, int index, int direction,
                                             float width) {
    cGlobal* global = Global();
    if (!global) return;
    const USERINFO& info = global->GetMyPlayerInfo()->UI;
    addPlayerTotalBoosterDescription(&info.stCharInfo, info.stEquipcharacterCollection, node, parent, index,
                                     direction, width);
}

void cUtil::SetViewCollectionCountForType(int type) {
    static const char* const kKeys[] = {"LobbyHelpViewCount", "collectCardViewCount", "collectLuckyItemViewCount",
                                        "collectDiceViewCount", "collectCubeViewCount"};
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    // The type indexes kKeys, so it must lie in 0 to 4; other types change nothing.
    if (type < 0 || type > 4 || !store) return;
    // A damaged file may hold the largest int: the count stays there.
    store->setIntegerForKey(kKeys[type], SaturatingAdd32(store->getIntegerForKey(kKeys[type], 0), 1));
    store->flush();
}

// --- cubes ---

int cUtil::GetCubeSkillCount(const std::vector<int>& storeIds) {
    cDataFileManager* tables = Tables();
    cSkillManager* skills = Skills();
    if (!tables || !skills) return 0;
    int count = 0;
    for (int id : storeIds) {
        if (id <= 0) continue;
        const SKILL_STORE_INFO* store = skills->GetSkillStoreInfo(id);
        const _stGetItemCount* row = store ? tables->GetProbAbilityCountItem(store->skillUID) : nullptr;
        // Each store with a count row replaces the earlier count: if the first id has 3 and the
        // second 5, the result is 5. Ids without a row leave the count alone.
        if (row) count = row->nTotalCount;
    }
    return count;
}

namespace {

/// The reward rows of the cube's group: the cube row's cube id (its first int32), the time row's reward group, the
/// group's rows.
std::vector<_CUBE_REWARD_INFO> CubeRewards(int cubeItemId) {
    std::vector<_CUBE_REWARD_INFO> rewards;
    cTarnelItemManager* items = Items();
    const stCubeData* cube = items ? items->GetCubeDataInfo(cubeItemId) : nullptr;
    const _CUBE_TIME_INFO* time = cube ? items->GetCubeTimeInfoByCubeID(cube->data.nKey) : nullptr;
    // A missing cube row also ends here, as time is then null; both link methods below simply get
    // no rows.
    if (!time) return rewards;
    items->GetCubeRewardInfo(time->rewardGropuIndex, rewards);
    return rewards;
}

}  // namespace

// The linked items are appended to out, and the return value is the cube id that was passed in,
// whether or not any link was found.
int cUtil::GetCubeLinkItemID(int cubeItemId, std::vector<int>& out) {
    for (const _CUBE_REWARD_INFO& row : CubeRewards(cubeItemId))
        if (row.nReward > 0) out.push_back(row.nReward);  // the item id at byte 12
    return cubeItemId;
}

// Reads the same reward rows as GetCubeLinkItemID but collects the skills, so a row with both ids
// contributes to both lists.
int cUtil::GetCubeLinkSkillID(int cubeItemId, std::vector<int>& out) {
    for (const _CUBE_REWARD_INFO& row : CubeRewards(cubeItemId))
        if (row.reserved16 > 0) out.push_back(row.reserved16);  // the skill id at byte 16
    return cubeItemId;
}

// --- the dice book ---

int64_t cUtil::GetDiceBookSortValue(int sortType, const _DiceBook& book, bool negate) {
    int64_t key = 0;
    // The CP is the leading part of the key and the sequence breaks ties. CP 300 with sequence 42
    // gives 3000000042, which no longer fits 32 bits; hence the cast before the multiplication.
    // The order holds as long as sequences stay below 10000000. The CP is taken at enchant number
    // 9 for every dice, so owned enchants do not matter.
    if (sortType == INVENTORY_SORT_DICE_CP)
        key = static_cast<int64_t>(GetDiceCP(book.itemInfoId, 9)) * 10000000 + book.sequence;
    else if (sortType == INVENTORY_SORT_DICE_LATEST)
        key = book.sequence;
    // Negating the key reverses the order without a second comparator.
    return negate ? -key : key;
}

void cUtil::getDiceBookIst(std::vector<_UserDiceBook>& out, int sortType, bool negate) {
    cDataFileManager* tables = Tables();
    cInventory* inventory = Inventory();
    if (!tables) return;
    // Holds pointers to the table's entries, which must stay in place until the loop below has
    // read them. A multimap is needed because other sort types give the key 0 to every row.
    std::multimap<int64_t, const _DiceBook*> book;
    for (const auto& entry : tables->getDiceBook())
        if (entry.second.visible == 1) book.emplace(GetDiceBookSortValue(sortType, entry.second, negate), &entry.second);
    std::vector<cTarnelItem*> owned;
    if (inventory) inventory->getItemsByItemTypeAndSort(owned, 3, sortType, negate);
    // Read backwards, so the largest key comes first; with negate the smallest original key does.
    // Rows with equal keys come out in the reverse of their table order.
    for (auto row = book.rbegin(); row != book.rend(); ++row) {
        _UserDiceBook shown;
        shown.nDiceItemID = row->second->itemInfoId;
        shown.nSequence = row->second->sequence;
        shown.nVisible = row->second->visible;
        for (auto dice = owned.begin(); dice != owned.end(); ++dice) {
            if ((*dice)->GetHaveItem()->ItemInfoUID != shown.nDiceItemID) continue;
            shown.nOwnedDice = static_cast<int32_t>((*dice)->GetHaveItem()->OwnedItemUID);
            // A dice is taken out once it is matched, so two book rows for the same item get two
            // different owned dice. The loop must end right after, because erase invalidates its
            // iterator.
            owned.erase(dice);
            break;
        }
        out.push_back(shown);
    }
}

// --- comparators ---

bool _compareItemListDisplayOrder(const _ITEM_INFO* a, const _ITEM_INFO* b) {
    return a && b && a->displayOrder < b->displayOrder;
}

// Higher grades come first; within a grade the lower display order does.
bool CompareLuckyItemNotFound(const stSORT_LUCKY_ITEM_NOT_FOUND& a, const stSORT_LUCKY_ITEM_NOT_FOUND& b) {
    if (a.nGrade != b.nGrade) return a.nGrade > b.nGrade;
    return a.nDisplayOrder < b.nDisplayOrder;
}

bool CompareEquipRating(const stEQUIP_SORT_DATA& a, const stEQUIP_SORT_DATA& b) {
    if (a.nRating != b.nRating) return a.nRating > b.nRating;
    // Equal ratings are settled by the larger owned uid. An entry without a skill item counts as
    // uid 0 and so falls behind those with a positive uid.
    const int64_t uidA = a.pSkillItem ? a.pSkillItem->getOwnedSkillUID() : 0;
    const int64_t uidB = b.pSkillItem ? b.pSkillItem->getOwnedSkillUID() : 0;
    return uidA > uidB;
}

bool sortMileageItem(const stMileageItemSort& a, const stMileageItemSort& b) {
    // Purchasable items come before the others, whatever sort type and order are chosen.
    if (a.bPurchasable != b.bPurchasable) return a.bPurchasable;
    // The sort type and order are asked for again at each comparison, so neither may change while
    // a sort is running, or the ordering would contradict itself.
    const auto field = [](const stMileageItemSort& entry) -> int64_t {
        switch (ItemServices().getMileageSortType()) {
        case 0: return entry.nPrice;
        case 1: return entry.nMaxLucky;
        default: return entry.nMaxDiscount;
        }
    };
    // An order other than 0 sorts upward, 0 downward. Equal fields fall through to the item key,
    // larger first, in both orders.
    if (field(a) != field(b)) return ItemServices().getMileageSortOrder() != 0 ? field(a) < field(b) : field(a) > field(b);
    return a.nItemKey > b.nItemKey;
}
