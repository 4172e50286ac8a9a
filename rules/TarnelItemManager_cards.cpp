// @file The card, dice and skin tables: abilities by level, card skills, level costs, enchant and resell prices.
#include "rules/TarnelItemManager.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "data/DataFileBuffer.h"
#include "data/DataFileReaders.h"
#include "text/RandomValue.h"
#include "text/SaturatingMath.h"

namespace {

/// Uniform in 0..n-1 from 32-bit engine outputs: down-scaling with rejection of the uneven top.
uint32_t DrawBelow(std::mt19937& engine, uint32_t n) {
    // With n = 10 the scaling is 429496729 and past is 4294967290, so the six highest engine
    // outputs are redrawn and every result keeps exactly 429496729 outputs behind it. n must not
    // be zero; the shuffle passes 2 or more.
    const uint32_t scaling = 0xFFFFFFFFu / n;
    const uint64_t past = static_cast<uint64_t>(n) * scaling;
    uint32_t r;
    do {
        r = static_cast<uint32_t>(engine());
    } while (r >= past);
    // The loop leaves r below n * scaling, so this quotient cannot reach n and is a valid index
    // without a further check.
    return r / scaling;
}

/// "<prefix><id>.dat".
std::string NumberedFile(const char* prefix, int id) { return std::string(prefix) + std::to_string(id) + ".dat"; }

/// The special-bonus bits of a story stage record.
int32_t StageCleared(const _stSTORY_STAGE_INFO& stage) { return stage.nScore; }

/// Fisher-Yates from the last row down, each swap partner drawn with DrawBelow from one 32-bit MT19937.
void ShuffleStartingCards(std::vector<_FIRST_CREATE_CARD_INFO>& rows, uint32_t seed) {
    std::mt19937 engine(seed);
    for (size_t i = rows.size(); i > 1; --i) {
        // The partner comes from 0..i-1, which includes the row's own slot i-1. A row may
        // therefore stay where it is, and leaving that slot out would make some orders impossible.
        const uint32_t j = DrawBelow(engine, static_cast<uint32_t>(i));
        std::swap(rows[i - 1], rows[j]);
    }
}

}  // namespace

// ---- Card readers ----

bool TarnelItemManager::LoadCardAbilityInfo(const char* costPath, const char* growthPath, const char* abilityPath) {
    // The order matters: LoadCreateCardAbilityInfoMap checks each ability row against the level
    // costs and growth rows already in memory, so both must be loaded before it. The first failing
    // load ends the chain.
    if (!LoadLevelupCostTableMap(costPath)) return false;
    if (!LoadCardGrowhType(growthPath)) return false;
    return LoadCreateCardAbilityInfoMap(abilityPath);
}

// Groups the cost rows by table id and then by level. Get_Level_cost_Table looks rows up through
// both keys, and the ability loader compares the number of rows in a table with a card's maximum
// level.
bool TarnelItemManager::LoadLevelupCostTableMap(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecords<_LEVELUP_COST_TABLE>(path, eDataFileSizeCheck::None, [&](const _LEVELUP_COST_TABLE& row) {
        m_mapLevelCost[row.costTableId].emplace(row.level, row);
    });
}

bool TarnelItemManager::LoadCardGrowhType(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecords<_CARD_GROWTH_TYPE>(path, eDataFileSizeCheck::None, [&](const _CARD_GROWTH_TYPE& row) {
        // Rows of one growth type stay in file order. GetCardnEpisodeNum depends on that order
        // because it returns the first match, and GetCharacterTypeAbilityInfo because a later row
        // for the same ability overwrites an earlier one.
        m_mapCardGrowth[row.growthTypeId].push_back(row);
    });
}

bool TarnelItemManager::LoadCreateCardAbilityInfoMap(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecords<_CARD_ABILITY_TABLE_INFO>(
        path, eDataFileSizeCheck::None, [&](const _CARD_ABILITY_TABLE_INFO& row) {
            m_mapCardAbility.emplace(row.characterType, row);
            auto costs = m_mapLevelCost.find(row.levelCostTableId);
            // A card needs exactly as many cost rows as it has levels: a maxLevel of 30 with 29
            // rows in its table is refused. Just the count is compared, not which level numbers
            // the rows carry.
            if (costs == m_mapLevelCost.end() || static_cast<int64_t>(costs->second.size()) != row.maxLevel) return false;
            // An ability row must point to a growth type that has rows, since FindCardRecords
            // later fails for a card without them.
            return m_mapCardGrowth.count(row.growthTypeId) != 0;
        });
}

bool TarnelItemManager::LoadCardUpgradeInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecordsToVector(&m_vecCardUpgrade, path, eDataFileSizeCheck::Minimum);
}

bool TarnelItemManager::LoadCardPackFixInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecordsToMap(&m_mapCardPackFix, path, eDataFileSizeCheck::Minimum,
                                    [](const CARDPACK_FIX_INFO& row) { return row.cardPackId; });
}

bool TarnelItemManager::LoadCharacterCardFixList(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecords<CHARACTERCARD_FIX_LIST>(path, eDataFileSizeCheck::Minimum,
                                                       [&](const CHARACTERCARD_FIX_LIST& row) {
                                                           m_mapCharacterCardFix[row.groupId].push_back(row);
                                                       });
}

bool TarnelItemManager::LoadFirstCreateCardInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    const bool read = LoadDataFileRecords<_FIRST_CREATE_CARD_INFO>(
        path, eDataFileSizeCheck::None, [&](const _FIRST_CREATE_CARD_INFO& row) {
            // Every starting card must name an item that FindItemInfo already knows, so the item
            // records have to be in place before this load.
            if (!FindItemInfo(row.itemInfoUID)) return false;
            m_vecFirstCreateCard.push_back(row);
            return true;
        });
    if (!read) return false;
    // Lists of up to two rows keep their file order. Longer ones are reordered once per load with
    // a fresh device seed, so code reading m_vecFirstCreateCard must not rely on file positions.
    if (m_vecFirstCreateCard.size() >= 3) ShuffleStartingCards(m_vecFirstCreateCard, RANDOM_VALUE::DeviceSeed());
    return true;
}

bool TarnelItemManager::LoadCharacterCardSkin(const char* path, CardSkinTable& table) {
    if (!AcceptPath(path)) return false;
    const bool read = LoadDataFileRecords<_CHARACTER_CARD_SKIN>(path, eDataFileSizeCheck::None,
                                                                [&](const _CHARACTER_CARD_SKIN& row) {
                                                                    table[row.characterType][row.grade].push_back(row);
                                                                });
    if (!read) return false;
    // Indexing creates an empty list for any grade from 1 to 4 that the file left out, so each
    // character in the table has all four entries. Characters without a single row get no entry at
    // all.
    for (auto& character : table)
        for (int grade = 1; grade <= 4; ++grade) character.second[grade];
    return true;
}

bool TarnelItemManager::LoadCharacterCardSkinProbability(const char* path, CardSkinProbabilityTable& table) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecords<_CHARACTER_CARD_SKIN_PROBABILITY>(
        path, eDataFileSizeCheck::None,
        [&](const _CHARACTER_CARD_SKIN_PROBABILITY& row) { table[row.nIndex] = row; });
}

bool TarnelItemManager::LoadCradLevelRate(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecords<_CARD_LEVEL_RATE_FILE>(path, eDataFileSizeCheck::Minimum,
                                                      [&](const _CARD_LEVEL_RATE_FILE& file) {
                                                          _CARD_LEVEL_RATE row{};
                                                          int64_t sum = 0;
                                                          for (int i = 0; i < 30; ++i) {
                                                              // Stores running totals instead of single weights:
                                                              // weights 5, 0, 10 become 5, 5, 15, so an entry with
                                                              // zero weight adds no width of its own. Clamping at
                                                              // each step makes an oversized sum stick at the
                                                              // int32 limit instead of wrapping, and total equals
                                                              // the last entry.
                                                              sum = ClampToInt32(sum + file.weight[i]);
                                                              row.weight[i] = static_cast<int32_t>(sum);
                                                          }
                                                          row.total = static_cast<int32_t>(sum);
                                                          m_vecCardLevelRate.push_back(row);
                                                      });
}

bool TarnelItemManager::LoadAbilityCorrect(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileFirstRecord(path, &m_abilityCorrect);
}

// ---- Card lookups ----

bool TarnelItemManager::FindCardRecords(int type, const _CARD_ABILITY_TABLE_INFO*& card,
                                        const std::vector<_CARD_GROWTH_TYPE>*& growth) const {
    // Follows the card to its growth type. Both outputs are set together and just on success, and
    // they point into the manager's own maps, so callers read the tables in place without copying.
    auto cardRow = m_mapCardAbility.find(type);
    if (cardRow == m_mapCardAbility.end()) return false;
    auto rows = m_mapCardGrowth.find(cardRow->second.growthTypeId);
    if (rows == m_mapCardGrowth.end()) return false;
    card = &cardRow->second;
    growth = &rows->second;
    return true;
}

const _CARD_ABILITY_TABLE_INFO* TarnelItemManager::Get_card_Ability_info(int type) const {
    return datafile::FindRecord(m_mapCardAbility, type);
}

const _CHARACTER_CARD_SKIN_PROBABILITY* TarnelItemManager::GetCharacterCardSkinProbability(int index) const {
    return datafile::FindRecord(m_mapCardSkinProbability, index);
}

int TarnelItemManager::GetCharacterTypeMaxLevel(int type) const {
    if (type <= 0) return -1;
    return Get_Card_Max_Upgrade_Level(type);
}

// Returns -1 for a type without an ability row, which keeps it apart from a stored level.
int TarnelItemManager::Get_Card_Max_Upgrade_Level(int type) const {
    const _CARD_ABILITY_TABLE_INFO* card = Get_card_Ability_info(type);
    return card == nullptr ? -1 : card->maxLevel;
}

// Fills kAbilityCount values for a card at a level, with levels above the maximum treated as the
// maximum. The array is zeroed before the card lookup, so an unknown positive type returns false
// with zeros, while a null array or a non-positive type returns before anything is written.
bool TarnelItemManager::GetCharacterTypeAbilityInfo(int type, int level, int* out, int cap) const {
    if (out == nullptr || type <= 0) return false;
    for (int i = 0; i < kAbilityCount; ++i) out[i] = 0;
    const _CARD_ABILITY_TABLE_INFO* card = nullptr;
    const std::vector<_CARD_GROWTH_TYPE>* growth = nullptr;
    if (!FindCardRecords(type, card, growth)) return false;
    const int maxLevel = card->maxLevel;
    int effective = std::min(level, maxLevel);
    for (const _CARD_GROWTH_TYPE& row : *growth) {
        if (row.openLevel > effective || row.abilityIndex < 0 || row.abilityIndex >= kAbilityCount) continue;
        if (row.valueOpen <= 0 || row.valueMax <= 0) continue;
        // At the maximum level valueMax is taken directly, ahead of the opening-level test, so a
        // row that opens exactly at the maximum also gives valueMax. This also guarantees that
        // interpolation below runs with effective under maxLevel.
        if (effective == maxLevel) {
            out[row.abilityIndex] = row.valueMax;
        } else if (row.openLevel == effective) {
            out[row.abilityIndex] = row.valueOpen;
        } else {
            // An opening level of 0 or less is measured from level 1, the start of the
            // interpolation range.
            const int start = std::max(row.openLevel, 1);
            // The cap takes effect in this branch, so values at the maximum level are not lowered
            // by it. Once reduced, effective stays reduced for the remaining rows, including the
            // openLevel tests at the top of the loop. A negative cap means no limit.
            if (cap >= 0 && cap < effective) effective = cap;
            // A row opening above the capped level does not apply (it would interpolate below its own start).
            if (start > effective) continue;
            // The last two arguments are the full span and the progress within it. A row opening
            // at 1 on a card with maxLevel 31 at level 11 passes 30 and 10, a third of the way.
            // The span is at least 1 here, because start <= effective < maxLevel.
            out[row.abilityIndex] = InterpolateSingle(row.valueOpen, row.valueMax,
                                                      static_cast<int64_t>(maxLevel) - start,
                                                      static_cast<int64_t>(effective) - start);
        }
    }
    return true;
}

bool TarnelItemManager::GetCardGrowthType(int type, int level, std::vector<_CARD_GROWTH_TYPE>& rows) const {
    if (type <= 0) return false;
    const _CARD_ABILITY_TABLE_INFO* card = nullptr;
    const std::vector<_CARD_GROWTH_TYPE>* growth = nullptr;
    if (!FindCardRecords(type, card, growth)) return false;
    const int effective = std::min(level, card->maxLevel);
    // The caller's list is emptied after the lookups succeed, so a false return leaves its old
    // contents untouched.
    rows.clear();
    for (const _CARD_GROWTH_TYPE& row : *growth)
        if (row.openLevel <= effective) rows.push_back(row);
    return true;
}

// Gives the episode of the first open growth row that has one, in file order. Zero stands both for
// an unknown card and for a card without an open episode row. Here the cap is applied before any
// row is examined, unlike in GetCharacterTypeAbilityInfo.
int TarnelItemManager::GetCardnEpisodeNum(int type, int level, int cap) const {
    const _CARD_ABILITY_TABLE_INFO* card = nullptr;
    const std::vector<_CARD_GROWTH_TYPE>* growth = nullptr;
    if (!FindCardRecords(type, card, growth)) return 0;
    int effective = std::min(level, card->maxLevel);
    if (cap >= 0 && cap < effective) effective = cap;
    for (const _CARD_GROWTH_TYPE& row : *growth)
        if (row.openLevel <= effective && row.episode > 0) return row.episode;
    return 0;
}

// Appends the card's open skills to rows without clearing it, so a caller can gather several cards
// in one list and must empty it when a fresh result is wanted.
bool TarnelItemManager::GetCardSkillUID(int type, int level, std::vector<stBOARD_CARDSKILLINFO>& rows,
                                        const StoryStageMap& stages, bool ignoreEpisode) const {
    if (type <= 0) return false;
    const _CARD_ABILITY_TABLE_INFO* card = nullptr;
    const std::vector<_CARD_GROWTH_TYPE>* growth = nullptr;
    if (!FindCardRecords(type, card, growth)) return false;
    const int effective = std::min(level, card->maxLevel);
    for (const _CARD_GROWTH_TYPE& row : *growth) {
        if (row.openLevel > effective) continue;
        if (row.episode > 0 && !ignoreEpisode) {
            auto stage = stages.find(row.episode);
            // A row tied to an episode counts when that stage is in the map with a score of at
            // least 1; a missing stage is treated like a score of 0.
            if (stage == stages.end() || StageCleared(stage->second) < 1) continue;
        }
        if (row.skillUID > 0) rows.push_back(stBOARD_CARDSKILLINFO{row.skillUID, row.openLevel, card->maxLevel, effective, 0});
    }
    return true;
}

bool TarnelItemManager::GetAiCardSkillUID(int itemId, int level, std::vector<stBOARD_CARDSKILLINFO>& rows) const {
    const _ITEM_INFO* item = GetItemInfo(itemId);
    if (item == nullptr) return false;
    // With ignoreEpisode set the stage map is never consulted, so an empty one is enough. The
    // result of this call is not passed on: true from GetAiCardSkillUID says that the item exists,
    // even if no skill was added.
    GetCardSkillUID(item->characterType, level, rows, StoryStageMap(), true);
    return true;
}

bool TarnelItemManager::Get_Level_cost_Table(int tableId, int level, _LEVELUP_COST_TABLE& out) const {
    auto table = m_mapLevelCost.find(tableId);
    if (table == m_mapLevelCost.end()) return false;
    auto row = table->second.find(level);
    if (row == table->second.end()) return false;
    out = row->second;
    return true;
}

bool TarnelItemManager::Get_Card_Level_cost_Table(int type, int level, _LEVELUP_COST_TABLE& out) const {
    const _CARD_ABILITY_TABLE_INFO* card = Get_card_Ability_info(type);
    return card != nullptr && Get_Level_cost_Table(card->levelCostTableId, level, out);
}

// Adds up nupgradeCount for the steps from level 2 to the given level. Counts of 10, 20 and 50 for
// levels 2, 3 and 4 give 80 at level 4; level 1 is not counted. If a step has no row the result is
// false and sum holds the partial total, so read it just after true.
bool TarnelItemManager::Get_Reset_Card_coount(int level, const _CARD_ABILITY_TABLE_INFO* card, int& sum) const {
    if (card == nullptr || level < 2) return false;
    auto table = m_mapLevelCost.find(card->levelCostTableId);
    if (table == m_mapLevelCost.end()) return false;
    int64_t total = 0;
    sum = 0;
    for (int step = 2; step <= level; ++step) {
        auto row = table->second.find(step);
        if (row == table->second.end()) return false;
        total = ClampToInt32(total + row->second.nupgradeCount);
        sum = static_cast<int>(total);
    }
    return true;
}

int64_t TarnelItemManager::GetCorrectAbility(int index, int value) const {
    if (index < 0 || index >= kAbilityCount) return 0;
    // The fraction is dropped after scaling by ten: value 7 with factor 1.25 gives 87.5 and
    // returns 87.
    return TruncateToInt64(static_cast<double>(value) * m_abilityCorrect.factor[index] * 10.0);
}

// ---- Dice ----

bool TarnelItemManager::LoadDiceAbilityInfo(const char* path, _DICE_ABILITY* out) {
    return out != nullptr && AcceptPath(path) && LoadDataFileFirstRecord(path, out);
}

bool TarnelItemManager::LoadDiceEnchantInfo(const char* path, const char* abilityPrefix) {
    if (abilityPrefix == nullptr || !AcceptPath(path)) return false;
    return LoadDataFileRecords<_DICE_ENCHANT_INFO>(path, eDataFileSizeCheck::None, [&](const _DICE_ENCHANT_INFO& row) {
        _DICE_ENCHANT_DATA entry{row, {}};
        // The conditions run left to right, so the ability file is opened for rows whose item is a
        // dice, and the entry is copied into the map after its ability has been filled. The comma
        // expression discards the result of emplace, so a repeated dice id does not fail the load.
        return IsItemOfType(row.diceItemUID, ITEM_TYPE_DICE) &&
               LoadDiceAbilityInfo(NumberedFile(abilityPrefix, row.abilityFileId).c_str(), &entry.ability) &&
               (m_mapDiceEnchant.emplace(row.diceItemUID, entry), true);
    });
}

const _DICE_ENCHANT_DATA* TarnelItemManager::GetDiceEnchantInfo(int id) const {
    return IsItemOfType(id, ITEM_TYPE_DICE) ? datafile::FindRecord(m_mapDiceEnchant, id) : nullptr;
}

int TarnelItemManager::GetDiceEnchantPrice(int id, int level) const {
    const _DICE_ENCHANT_DATA* dice = datafile::FindRecord(m_mapDiceEnchant, id);
    // Valid price indexes are 0 to 8, one fewer than the ten ability levels 0 to 9 accepted by
    // GetDiceAbilityInfo. An unknown dice or a level outside the range gives -1.
    return dice == nullptr || level < 0 || level > 8 ? -1 : dice->info.enchantPrice[level];
}

int TarnelItemManager::GetDiceEnchantResellPrice(int id, int level) const {
    const _DICE_ENCHANT_DATA* dice = datafile::FindRecord(m_mapDiceEnchant, id);
    return dice == nullptr || level < 0 || level > 8 ? -1 : dice->info.enchantResellPrice[level];
}

int TarnelItemManager::GetDiceResellPriceRate(int id) const {
    const _DICE_ENCHANT_DATA* dice = datafile::FindRecord(m_mapDiceEnchant, id);
    return dice == nullptr ? -1 : dice->info.resellPriceRate;
}

int TarnelItemManager::GetDiceResellPriceRateUpgrade(int id) const {
    const _DICE_ENCHANT_DATA* dice = datafile::FindRecord(m_mapDiceEnchant, id);
    return dice == nullptr ? -1 : dice->info.resellEnchantRate;
}

// Adds a share of the sell price to a share of the resell prices for the enchant levels reached.
// With sellPrice 1000, rate 50, enchantRate 25 and level prices 100 and 200 at enchantLevel 2, the
// result is 500 + 75 = 575.
int64_t TarnelItemManager::GetResellDicePrice(const _ITEM_INFO* item, int enchantLevel) const {
    if (item == nullptr) return 0;
    const int rate = GetDiceResellPriceRate(item->itemInfoUID);
    const int enchantRate = GetDiceResellPriceRateUpgrade(item->itemInfoUID);
    if (rate == -1 || enchantRate == -1 || item->currencyType != 5) return 0;
    int64_t sum = 0;
    // Enchant level 3 sums entries 0, 1 and 2; level 0 sums nothing.
    for (int level = 0; level < enchantLevel; ++level) {
        const int price = GetDiceEnchantResellPrice(item->itemInfoUID, level);
        if (price == -1) {
            // One unavailable price drops the whole enchant share, not just that level. An
            // enchantLevel of 10 reaches index 9, gets -1 and leaves the base share alone.
            sum = 0;
            break;
        }
        sum += price;
    }
    // The division is done in float before widening, and this decides the last unit: 1000 at rate
    // 70 gives about 699.99999, which truncates to 699 when there is no enchant share. Switching
    // to double would change such prices.
    const double base = item->sellPrice * static_cast<double>(static_cast<float>(rate) / 100);
    const double enchant = static_cast<double>(static_cast<float>(sum) * (static_cast<float>(enchantRate) / 100));
    return TruncateToInt64(base + enchant);
}

bool TarnelItemManager::GetDiceAbilityInfo(int id, int level, int* out) const {
    if (out == nullptr || level < 0 || level > 9) return false;
    const _DICE_ENCHANT_DATA* dice = GetDiceEnchantInfo(id);
    if (dice == nullptr) return false;
    // Copies kAbilityCount values, so out must have room for that many. It is left unwritten when
    // the checks above fail.
    for (int i = 0; i < kAbilityCount; ++i) out[i] = dice->ability.ability[level][i];
    return true;
}

bool TarnelItemManager::GetDiceMaxAbilityInfo(int id, int* out) const { return GetDiceAbilityInfo(id, 9, out); }

// ---- Skins ----

bool TarnelItemManager::LoadSkinAbilityInfo(const char* path, _SKIN_ABILITY_INFO* out) {
    return out != nullptr && AcceptPath(path) && LoadDataFileFirstRecord(path, out);
}

bool TarnelItemManager::LoadSkinInfo(const char* path, const char* abilityPrefix) {
    if (abilityPrefix == nullptr || !AcceptPath(path)) return false;
    return LoadDataFileRecords<_SKIN_INFO>(path, eDataFileSizeCheck::None, [&](const _SKIN_INFO& row) {
        _SKIN_DATA entry{row, {}};
        // Works like the dice loader: the item type is checked before the numbered ability file is
        // opened, and a failure in either refuses the row.
        return IsItemOfType(row.skinItemUID, ITEM_TYPE_SKIN) &&
               LoadSkinAbilityInfo(NumberedFile(abilityPrefix, row.abilityFileId).c_str(), &entry.ability) &&
               (m_mapSkin.emplace(row.skinItemUID, entry), true);
    });
}

bool TarnelItemManager::GetEquipAbleSkin(int type, int skinId) const {
    const _SKIN_DATA* skin = datafile::FindRecord(m_mapSkin, skinId);
    // An unknown skin fits no character, so it gives false whatever type is asked for.
    return skin != nullptr && skin->info.characterType == type;
}

int TarnelItemManager::GetEquipAbleSkin(int skinId) const {
    const _SKIN_DATA* skin = datafile::FindRecord(m_mapSkin, skinId);
    // Returns the character type the skin belongs to, with 0 for an unknown skin.
    return skin == nullptr ? 0 : skin->info.characterType;
}

int TarnelItemManager::GetSkinAbilityInfo(int /*id*/, int* /*out*/) const { return 0; }
