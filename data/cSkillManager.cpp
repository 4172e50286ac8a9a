// @file The client's skill tables: load sequence, equip ratings and ability sums.
#include "data/cSkillManager.h"

#include <algorithm>
#include <vector>

#include "core/cGlobal.h"
#include "data/DataFileReaders.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "text/SaturatingMath.h"

namespace {

/// array[i] += value, clamped to the int32 range; nothing for a null array.
void AddTo(int32_t* array, int i, int32_t value) {
    // The sum is formed in 64 bits, so it cannot overflow before the clamp: 2147483647 plus 1
    // stays 2147483647.
    if (array != nullptr) array[i] = ClampToInt32(static_cast<int64_t>(array[i]) + value);
}

}  // namespace

void cSkillManager::Clear() {
    // The class name is needed here; a plain Clear() would call this method again without end.
    SkillManager::Clear();
    m_mapEquipRating.clear();
}

void cSkillManager::load() {
    using Loader = int (SkillManager::*)(const char*);
    struct Step {
        Loader load;
        const char* path;
    };
    static const Step kReported[] = {
        {&SkillManager::LoadSkillTypeList, "Data/SkillTypeList.dat"},
        {&SkillManager::LoadSkillUIDList, "Data/SkillUIDList.dat"},
        {&SkillManager::LoadSkillStoreList, "Data/SkillStoreList.dat"},
        {&SkillManager::LoadSkillSlotLoad, "Data/SkillSlotInfo.dat"},
        {&SkillManager::LoadRewardTutorialSkill, "Data/RewardTutorialSkill.dat"},
        {&SkillManager::LoadSkillCharPassiveGroup, "Data/SkillCharPassiveGroup.dat"},
        {&SkillManager::LoadHiddenCardGkPro, "Data/HiddenCardGKPro.dat"},
    };
    // A loader result of 0 counts as failure. It is reported and the loop goes on, so one bad
    // table does not keep the later ones from loading.
    for (const Step& step : kReported)
        if (!(this->*step.load)(step.path)) cDataFileManager::ReportLoadError(step.path);

    std::vector<stSKILL_EQUIP_RATING> ratings;
    // Emptied before the read because emplace never replaces an existing key: without this a
    // reload would keep the old rows. After a failed read the map stays empty.
    m_mapEquipRating.clear();
    if (LoadExcelDataToVector(&ratings, "Data/SkillEquipRating.dat", false))
        for (const stSKILL_EQUIP_RATING& row : ratings) m_mapEquipRating.emplace(int32_t{row.iSkillTypeUID}, row);

    LoadSkillCardSkinProbability("Data/GetItemProbability.dat", m_mapCardSkinProbability);
    LoadSkillCardSkin("Data/GetItemSkin.dat", m_mapCardSkin);
    LoadItemLucky("Data/GetItemLucky.dat");
    LoadLuckyItemReset("Data/LuckyItem_Reset.dat");
}

void cSkillManager::GetSkillEquipRating(int skillTypeUid, stSKILL_EQUIP_RATING* out) const {
    const stSKILL_EQUIP_RATING* row = datafile::FindRecord(m_mapEquipRating, skillTypeUid);
    if (row != nullptr && out != nullptr) *out = *row;
}

const SKILL_CARD_SKIN_PROBABILITY* cSkillManager::GetSkillCardSkinProbability(int id) const {
    return datafile::FindRecord(m_mapCardSkinProbability, id);
}

void cSkillManager::getSkillAbilitybyCard(int skillUid, int level, int maxLevel, int32_t values[13],
                                          int32_t maxValues[13], int32_t pointValues[2], int32_t pointMax[2]) const {
    // Keeps the division by maxLevel below from meeting zero.
    if (maxLevel <= 0) return;
    if (level > maxLevel) level = maxLevel;
    const SKILL_UID_INFO* skill = GetSkillUIDInfo(skillUid);
    if (skill == nullptr || level < 0) return;
    const cDataFileManager* tables = gDataFileMan ? gDataFileMan : cDataFileManager::getInstance();
    for (int i = 0; i < Max_Ability_Kind; ++i) {
        const int32_t base = skill->ability[i];
        const int32_t top = skill->maxAbility[i];
        // Linear steps from base at level 0 to top at maxLevel: base 10, top 50 and maxLevel 4
        // give a step of 10, so level 3 yields 40. The difference is taken in 64 bits because two
        // int32 values can lie further apart than int32 holds.
        const float step = static_cast<float>(static_cast<int64_t>(top) - base) / static_cast<float>(maxLevel);
        const int32_t value = TruncateToInt32(static_cast<float>(base) + step * static_cast<float>(level));
        AddTo(values, i, value);
        AddTo(maxValues, i, top);
        // The modifier doubles as the index into the two point arrays, so only 0 and 1 may pass
        // the test below. Without tables, -1 leaves the points alone while the ability sums still
        // grow.
        const int modifier = tables != nullptr ? tables->getCostumePointModifier(i) : -1;
        if (modifier == 0 || modifier == 1) {
            AddTo(pointValues, modifier, value);
            AddTo(pointMax, modifier, top);
        }
    }
}

bool cSkillManager::getBuffAbilitybyCollection(int collectionId, int32_t values[13], int32_t maxValues[13],
                                               int32_t pointValues[2], int32_t pointMax[2]) const {
    cGlobal* global = cGlobal::getInstance();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    const cTarnelItemManager* items = inventory ? inventory->GetTarnelItemManager() : nullptr;
    if (items == nullptr) return false;
    const int needed = items->getMaxCharacterCollectionCount(collectionId);
    int cards[6] = {0, 0, 0, 0, 0, 0};  // a collection the user has not stored holds no card
    // No null test is needed for global here: items can only be set when both global and inventory
    // exist.
    global->getCharacterCollectionList(collectionId, cards);
    int found = 0;
    int lowestLevel = 987654321;
    // The second bound protects the six-element array. If needed is above 6, found can never reach
    // it, so the collection counts as incomplete.
    for (int i = 0; i < needed && i < 6; ++i) {
        const cCardTarnelItem* card = inventory->GetCardItemForItemUID(cards[i]);
        // A missing card leaves found short of needed, which forces level 0 below whatever the
        // other cards' levels are.
        if (card == nullptr) continue;
        ++found;
        lowestLevel = std::min(lowestLevel, card->getCardLevel());
    }
    const _CHARACTER_COLLECTION_DATA* collection = items->GetCharacterCollectionSub(collectionId);
    const cSkillManager* skills = inventory->getSkillManager();
    const int skillId = collection ? collection->nSkillUID : 0;
    const SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(skillId) : nullptr;
    if (skill != nullptr) {
        // Card levels are shifted down by one, so a card at level 1 gives the skill's base values.
        // Four needed cards at levels 3, 5, 2 and 4 give level 1; with one of them missing the
        // level is 0. A lowest card level of 0 gives -1, for which nothing is added.
        const int level = found < needed ? 0 : ClampToInt32(int64_t(lowestLevel) - 1);
        // The maximum is shifted in the same way: a MaxEnchantNum of 5 puts the top values at
        // level 4, while 1 gives a maxLevel of 0 and adds nothing.
        getSkillAbilitybyCard(skillId, level, ClampToInt32(int64_t(skill->MaxEnchantNum) - 1), values, maxValues,
                              pointValues, pointMax);
    }
    // A collection without cards (or without a row) is never complete.
    return needed > 0 && found == needed;
}
