// @file The client's item tables: load sequence, dice, random-box and cube data, and their lookups.
#include "data/cTarnelItemManager.h"

#include <cstdio>
#include <cstring>

#include "core/cGlobal.h"
#include "data/DataFileReaders.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"

namespace {

constexpr std::size_t kCubeKeyOffset = 4;  // the cube id of a cube row
constexpr int kCollectionCardSlots = 6;    // card item ids of a character collection (then its skill id)

/// A fixed text field as a string, never reading past its end.
std::string FieldText(const char* field, std::size_t width) { return std::string(field, strnlen(field, width)); }

}  // namespace

/// The client's answers to the shared load sequence: reports go to the table holder, and steps 9, 31
/// and 32 fill the client's dice, random-box and cube objects.
class cTarnelItemManager::LoadSteps : public TarnelItemLoadSteps {
public:
    explicit LoadSteps(cTarnelItemManager& owner) : m_owner(owner) {}

    void ReportLoadError(const char* fileName) override { cDataFileManager::ReportLoadError(fileName); }
    // The file names passed in are not used; loadDiceDatas builds its own paths.
    void LoadDiceTables(TarnelItemManager&, const char*, const char*) override { m_owner.loadDiceDatas(); }
    // The count passed in is not used either; loadRandomBoxDatas asks
    // GetMaxRandomBoxProbabilityIndex itself.
    void LoadRandomBoxTables(TarnelItemManager&, int) override { m_owner.loadRandomBoxDatas(); }
    // Loads into the objects that ResetCubeDatas made, without emptying them first, unlike the
    // dice and random-box steps, which clear their maps.
    void LoadCubeTables(TarnelItemManager&, const char* dataPath, const char* timePath,
                        const char* rewardPath) override {
        // Each data object reports its own failure.
        m_owner.m_cubeData->loadData(dataPath);
        m_owner.m_cubeTime->loadData(timePath);
        m_owner.m_cubeReward->loadData(rewardPath);
    }

private:
    cTarnelItemManager& m_owner;
};

// The cube objects exist from construction on, which is why the cube lookups dereference them
// without a null test.
cTarnelItemManager::cTarnelItemManager() { ResetCubeDatas(); }

cTarnelItemManager::~cTarnelItemManager() {
    clearDiceDatas();
    clearRandomBoxDatas();
}

void cTarnelItemManager::Clear() {
    // The qualified name reaches the shared tables' Clear; unqualified, this would call itself
    // without end.
    TarnelItemManager::Clear();
    clearDiceDatas();
    clearRandomBoxDatas();
    ResetCubeDatas();
}

// Destroys the former cube objects, so references from GetCubeMap or GetCubeTimeVector and row
// pointers taken before this call must not be used after it.
void cTarnelItemManager::ResetCubeDatas() {
    m_cubeData.reset(new cBlockData<int, stCubeData>(kCubeKeyOffset));
    m_cubeTime.reset(new cFullData_vector<_CUBE_TIME_INFO>());
    m_cubeReward.reset(new cFullData_vector<_CUBE_REWARD_INFO>());
}

// Control passes to the shared sequence, which calls back through steps for error reports and for
// the dice, random-box and cube tables.
void cTarnelItemManager::load() {
    LoadSteps steps(*this);
    LoadContentTables(steps);
}

// Clears first, so dice that are gone from the file do not linger. The result is true even when no
// row was read.
bool cTarnelItemManager::loadDiceDatas() {
    clearDiceDatas();
    std::vector<_DICE_ENCHANT_INFO> rows;
    cData::loadToVector(rows, "Data/DiceEnchantInfo.dat");
    for (const _DICE_ENCHANT_INFO& row : rows) {
        const int32_t id = row.diceItemUID;
        // Skipping a repeated id here keeps the first row and avoids loading an ability file for
        // the duplicate.
        if (m_dice.count(id)) continue;
        // operator[] creates the entry in place. Map entries do not move on later insertions, so a
        // pointer to an enchant row survives the rest of the loop.
        stDiceData& entry = m_dice[id];
        entry.enchantInfo = row;
        entry.abilityData.reset(new cFullData_struct<_DICE_ABILITY>());
        // The file is chosen by abilityFileId and not by the dice id: abilityFileId 3 reads
        // "Data/DiceAbility_3.dat". Two dice naming the same file each get their own object.
        entry.abilityData->loadData(STRINGUTIL::printed("Data/DiceAbility_%d.dat", row.abilityFileId));
    }
    return true;
}

void cTarnelItemManager::loadRandomBoxDatas() {
    clearRandomBoxDatas();
    const int count = GetMaxRandomBoxProbabilityIndex();
    // A count of 3 loads the files 0, 1 and 2; a count of 0 or below leaves the table empty.
    for (int index = 0; index < count; ++index) {
        std::unique_ptr<cFullData_vector<_RANDOM_BOX_INFO>> box(new cFullData_vector<_RANDOM_BOX_INFO>());
        box->loadData(STRINGUTIL::printed("Data/RandomBoxProbability_%d.dat", index));
        // The box is stored whatever loadData achieved, so an entry for an index does not prove
        // that the box has rows.
        m_randomBoxes[index] = std::move(box);
    }
}

// Also frees the ability objects the entries own, and ends the validity of pointers from
// GetDiceEnchantInfo.
void cTarnelItemManager::clearDiceDatas() { m_dice.clear(); }

void cTarnelItemManager::clearRandomBoxDatas() { m_randomBoxes.clear(); }

// ---- Cubes ----

const std::map<int, stCubeData>& cTarnelItemManager::GetCubeMap() const { return m_cubeData->getData(); }

const stCubeData* cTarnelItemManager::GetCubeDataInfo(int id) const {
    // One static row serves all unknown ids, so a caller recognises a miss by its zero fields and
    // not by a null pointer.
    static const stCubeData kNoCube{};
    const stCubeData* row = m_cubeData->find(id);
    return row != nullptr ? row : &kNoCube;
}

const std::vector<_CUBE_TIME_INFO>& cTarnelItemManager::GetCubeTimeVector() const { return m_cubeTime->getData(); }

// Matches the row's own key, while GetCubeTimeInfoByCubeID matches the cube it belongs to; the two
// numbers are not interchangeable.
const _CUBE_TIME_INFO* cTarnelItemManager::GetCubeTimeInfo(int index) const {
    for (const _CUBE_TIME_INFO& row : m_cubeTime->getData())
        if (row.nKey == index) return &row;
    return nullptr;
}

const _CUBE_TIME_INFO* cTarnelItemManager::GetCubeTimeInfoByCubeID(int id) const {
    for (const _CUBE_TIME_INFO& row : m_cubeTime->getData())
        if (row.nCubeId == id) return &row;
    return nullptr;
}

// out is not cleared, so a reused vector keeps its earlier rows in front of the new ones.
void cTarnelItemManager::GetCubeRewardInfo(int id, std::vector<_CUBE_REWARD_INFO>& out) const {
    for (const _CUBE_REWARD_INFO& row : m_cubeReward->getData())
        if (row.nKey == id) out.push_back(row);
}

// ---- Dice ----

int cTarnelItemManager::GetDiceEnchantPrice(int itemId, int level) const {
    auto dice = m_dice.find(itemId);
    // The tests run left to right, so neither a missing entry nor a level outside 0 to 8 reaches
    // the array. cTarnelItem::getdiceEnchantCost stops at level 8 because level 9 would add this
    // -1 to its sum.
    return dice == m_dice.end() || level < 0 || level > 8 ? -1 : dice->second.enchantInfo.enchantPrice[level];
}

int cTarnelItemManager::GetDiceEnchantResellPrice(int itemId, int level) const {
    auto dice = m_dice.find(itemId);
    return dice == m_dice.end() || level < 0 || level > 8 ? -1 : dice->second.enchantInfo.enchantResellPrice[level];
}

int cTarnelItemManager::GetDiceResellPriceRate(int itemId) const {
    auto dice = m_dice.find(itemId);
    return dice == m_dice.end() ? -1 : dice->second.enchantInfo.resellPriceRate;
}

int cTarnelItemManager::GetDiceResellPriceRateUpgrade(int itemId) const {
    auto dice = m_dice.find(itemId);
    return dice == m_dice.end() ? -1 : dice->second.enchantInfo.resellEnchantRate;
}

const _DICE_ENCHANT_INFO* cTarnelItemManager::GetDiceEnchantInfo(int itemId) const {
    // The item table must also call the id a dice; the price and rate lookups above ask the dice
    // table alone.
    if (!IsItemOfType(itemId, ITEM_TYPE_DICE)) return nullptr;
    auto dice = m_dice.find(itemId);
    return dice == m_dice.end() ? nullptr : &dice->second.enchantInfo;
}

bool cTarnelItemManager::GetDiceAbilityInfo(int itemId, int level, int32_t* out) const {
    // Abilities have ten levels, 0 to 9, but prices only nine: the price at level 8 pays for the
    // step to level 9, after which nothing is left to buy.
    if (out == nullptr || level < 0 || level > 9 || !IsItemOfType(itemId, ITEM_TYPE_DICE)) return false;
    auto dice = m_dice.find(itemId);
    if (dice == m_dice.end() || !dice->second.abilityData) return false;
    const _DICE_ABILITY& ability = dice->second.abilityData->getData();
    // Copies the whole row of 13 values, so out must have room for all of them. As a copy, it does
    // not follow later changes of the ability data.
    std::memcpy(out, ability.ability[level], sizeof(ability.ability[level]));
    return true;
}

// ---- Cards and items ----

const CARDPACK_FIX_INFO* cTarnelItemManager::GetCardpackFixInfo(int packId) const {
    return datafile::FindRecord(m_mapCardPackFix, packId);
}

const std::vector<CHARACTERCARD_FIX_LIST>* cTarnelItemManager::GetCharacterCardFixListVector(int groupId) const {
    return datafile::FindRecord(m_mapCharacterCardFix, groupId);
}

const _ITEM_INFO* cTarnelItemManager::GetItemInfoByAppleProductID(const std::string& productId) const {
    // Walks the whole catalogue and builds a string for each item passed, so the cost grows with
    // the table. FieldText lets an id that fills its field without a terminator still compare
    // correctly.
    for (const auto& item : m_mapItemInfo)
        if (FieldText(item.second.storeProductId, sizeof(item.second.storeProductId)) == productId)
            return &item.second;
    return nullptr;
}

// ---- Lookups over the shared reward, event, shop, story and clan tables ----

const _REWARD_THREE_TIME_GAME* cTarnelItemManager::GetRewardThreeTimeGame(int step) const {
    for (const _REWARD_THREE_TIME_GAME& row : m_vecRewardThreeTimeGame)
        if (row.nKey == step) return &row;
    return nullptr;
}

const _REWARD_THREE_TIME_GAME* cTarnelItemManager::GetPlayBonusReward(int count) const {
    // This must come before the modulo below, which would otherwise divide by zero.
    if (m_vecRewardThreeTimeGame.empty()) return nullptr;
    if (count < 1) return &m_vecRewardThreeTimeGame.front();
    // With 5 rows, count 1 gives index 1, count 5 wraps to index 0 and count 7 gives index 2.
    // Counts below 1 have already returned, so the cast never sees a negative number.
    return &m_vecRewardThreeTimeGame[static_cast<size_t>(count) % m_vecRewardThreeTimeGame.size()];
}

int cTarnelItemManager::getMaxCharacterCollectionCount(int collectionId) const {
    const _CHARACTER_COLLECTION_DATA* collection = datafile::FindRecord(m_mapCharacterCollection, collectionId);
    if (collection == nullptr) return 0;
    int count = 0;
    // The loop stops at the card slots because the value after them is a skill id, which would be
    // counted as a card. Gaps are allowed: the ids 101, 0, 205, 0, 0, 0 count as 2.
    for (int slot = 0; slot < kCollectionCardSlots; ++slot)
        if (collection->charStockId[slot] > 0) ++count;
    return count;
}

int cTarnelItemManager::getIncludeIndexInCollectionList(int cardItemId) const {
    // A slot holding 0 or less lists no card, so searching for such an id could match an unused
    // slot.
    if (cardItemId <= 0) return -1;
    for (const auto& collection : m_mapCharacterCollection)
        for (int slot = 0; slot < kCollectionCardSlots; ++slot)
            if (collection.second.charStockId[slot] == cardItemId) return collection.first;
    return -1;
}

int cTarnelItemManager::GetMapEventinfobyMapKind(int index, int teamFlag, bool flags[9]) const {
    // The rows are keyed by their int32 at 4; the team flag is the int32 at 8, the map kind the one at 12 and
    // the rate the one at 16.
    int count = 0;
    // -1 is no valid map kind, so the first counting row always raises the count.
    int previous = -1;
    const auto rows = m_mapMapEvent.equal_range(index);
    for (auto row = rows.first; row != rows.second; ++row) {
        const int32_t rowTeamFlag = row->second.nPhase;
        const int32_t mapKind = row->second.nSlot;
        // The bound on the map kind also protects the nine entries of flags. A skipped row leaves
        // previous unchanged, so it does not split a run of equal kinds.
        if (row->second.nWeight <= 0 || mapKind < 0 || mapKind > 8) continue;
        // Counts changes of kind, not distinct kinds: rows of kind 2, 2, 5, 2 give 3. The two
        // agree only when equal kinds are adjacent.
        if (mapKind != previous) ++count;
        previous = mapKind;
        // The team flag limits only the flags, not the count, so the result can be higher than the
        // number of flags set.
        if (flags != nullptr && (teamFlag == -1 || rowTeamFlag == 0 || rowTeamFlag == teamFlag)) flags[mapKind] = true;
    }
    return count;
}

const _BANNER_PRICE_INFO* cTarnelItemManager::GetBannerPriceInfo(int group, int step) const {
    const std::vector<_BANNER_PRICE_INFO>* rows = datafile::FindRecord(m_mapBannerPrice, group);
    if (rows == nullptr) return nullptr;
    for (const _BANNER_PRICE_INFO& row : *rows)
        if (row.nBuyCount == step) return &row;
    return nullptr;
}

int cTarnelItemManager::GetBannerPriceSumPrice(int group, int step) const {
    const std::vector<_BANNER_PRICE_INFO>* rows = datafile::FindRecord(m_mapBannerPrice, group);
    if (rows == nullptr) return 0;
    int64_t sum = 0;
    // Adds this step and the later ones: with prices 100, 200 and 300 at steps 1, 2 and 3, step 2
    // gives 500. The total stays in 64 bits and is narrowed only on return.
    for (const _BANNER_PRICE_INFO& row : *rows)
        if (row.nBuyCount >= step) sum = SaturatingAdd(sum, row.nPrice);
    return ClampToInt32(sum);
}

int cTarnelItemManager::GetBannerPriceCountInGroup(int group) const {
    const std::vector<_BANNER_PRICE_INFO>* rows = datafile::FindRecord(m_mapBannerPrice, group);
    return rows == nullptr ? 0 : static_cast<int>(rows->size());
}

const SPECIALSTAGE_ENTRYTEMS* cTarnelItemManager::GetEntryTermsInfo(int stage, int index) const {
    if (stage < 1) return nullptr;
    const std::vector<SPECIALSTAGE_ENTRYTEMS>* rows = datafile::FindRecord(m_mapSpecialStageEntryTerms, stage);
    // The negative test must precede the cast, which would turn -1 into a huge unsigned index.
    // Valid indexes run from 0 to GetEntryTermsCount - 1.
    if (rows == nullptr || index < 0 || static_cast<size_t>(index) >= rows->size()) return nullptr;
    return &(*rows)[static_cast<size_t>(index)];
}

int cTarnelItemManager::GetEntryTermsCount(int stage) const {
    const std::vector<SPECIALSTAGE_ENTRYTEMS>* rows = datafile::FindRecord(m_mapSpecialStageEntryTerms, stage);
    return rows == nullptr ? 0 : static_cast<int>(rows->size());
}

std::vector<const stFAMILY_REQUEST_ITEM_LIST*> cTarnelItemManager::GetClanRequestObjectList(int requestType,
                                                                                          int groupId, int grade,
                                                                                          int tier,
                                                                                          bool weekend) const {
    std::vector<const stFAMILY_REQUEST_ITEM_LIST*> rows;
    if (requestType != 1 && requestType != 2) return rows;
    const cInventory* inventory = cGlobal::getInstance() ? cGlobal::getInstance()->getInventory() : nullptr;
    if (inventory == nullptr) return rows;
    // Group 0, request type 4, grade 8, tier 12, item 16, day kind 20, always shown 24.
    for (const stFAMILY_REQUEST_ITEM_LIST& row : m_vecFamilyRequestItem) {
        // The filter reads nMajor as the grade, nMinor as the tier and nSecondKey as the item;
        // below, nItemId is compared with the request type, not with an item id.
        const int32_t rowGrade = row.nMajor;
        const int32_t rowTier = row.nMinor;
        const int32_t item = row.nSecondKey;
        if (row.nIndex != groupId || row.nItemId != requestType) continue;
        // For grade 3 and tier 2, a row of grade 3 tier 1 is dropped, while grade 3 tier -1 and
        // grade 4 tier 1 are kept: the tier matters only at the same grade.
        if (rowGrade < grade || (rowTier != -1 && rowGrade == grade && rowTier < tier)) continue;
        if (!weekend && row.nAudience == 2 && row.reserved24 != 1) continue;
        // For request type 2 the value is an item id, which needs both a table row and an owned
        // card. For type 1 it is a skill id, so the item table is not asked.
        if (requestType == 2 && (GetItemInfo(item) == nullptr || inventory->GetCardItemForItemUID(item) == nullptr))
            continue;
        if (requestType == 1 && inventory->GetSkillItemForSkillUID(item) == nullptr) continue;  // an accessory
        // The result points into m_vecFamilyRequestItem and owns nothing; it must not be kept
        // across a Clear or load.
        rows.push_back(&row);
    }
    return rows;
}
