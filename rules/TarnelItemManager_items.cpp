// @file The item table and the price, box-type, reselling, option and roulette tables.
#include "rules/TarnelItemManager.h"

#include <cstring>
#include <string>

#include "data/DataFileBuffer.h"
#include "data/DataFileReaders.h"
#include "host/render/Q7Log.h"
#include "text/RandomValue.h"
#include "text/SaturatingMath.h"

// Reads the items and, for each roulette item, its reward file as well. A false result does not
// mean an empty table: it is also returned when the list was read but some roulette file failed,
// and the other items are then held.
bool TarnelItemManager::LoadItemInfoList(const char* path) {
    if (!AcceptPath(path)) return false;
    bool rouletteFailed = false;
    const bool read = LoadDataFileRecords<_ITEM_INFO>(path, eDataFileSizeCheck::Minimum, [&](const _ITEM_INFO& item) {
        if (item.itemType == ITEM_TYPE_ROULETTE) {
            // A roulette item without its rewards cannot be drawn: it is left out, the next items still load.
            const std::string roulette = "Data/RouletteProbability_" + std::to_string(item.rouletteId) + ".dat";
            // The rewards are loaded before the item is entered, so a roulette item that
            // GetItemInfo finds has had its file read.
            if (!LoadRouletteProbability(roulette.c_str(), item.rouletteId)) {
                Q7Log("LoadItemInfoList: item %d skipped, roulette file \"%s\" failed", item.itemInfoUID,
                      roulette.c_str());
                rouletteFailed = true;
                // Leaves the callback for this one record, not the loader.
                return;
            }
        }
        m_mapItemInfo.emplace(item.itemInfoUID, item);
        // Keeps the value as it stood in the file, apart from the item itself, before the
        // modifications below are applied.
        m_mapItemFileValue[item.itemInfoUID] = _ITEM_MODIFY_INFO{item.itemInfoUID, item.rewardSPointExp};
        if (item.itemType == ITEM_TYPE_CHARACTER_CARD) m_mapCardItemInfo.emplace(item.characterType, item);
    });
    if (!read) return false;
    // Runs after the last record, when the items that the modifications may name are in the map. A
    // failed read returns before this step.
    ApplyModifyMap(m_mapItemModify);
    return !rouletteFailed;
}

const _ITEM_INFO* TarnelItemManager::GetItemInfo(int id) const { return datafile::FindRecord(m_mapItemInfo, id); }

bool TarnelItemManager::IsPartItemInfo(int id) const {
    const _ITEM_INFO* item = GetItemInfo(id);
    return item != nullptr && item->partFlag == 1;
}

bool TarnelItemManager::IsItemOfType(int id, int itemType) const {
    const _ITEM_INFO* item = GetItemInfo(id);
    return item != nullptr && item->itemType == itemType;
}

// Null covers both an unknown id and an item of another type.
const _ITEM_INFO* TarnelItemManager::GetCubeInfo(int id) const {
    return IsItemOfType(id, ITEM_TYPE_CUBE) ? GetItemInfo(id) : nullptr;
}

const std::vector<int>* TarnelItemManager::GetGroupItemVector(int id) const {
    return datafile::FindRecord(m_mapItemGroup, id);
}

// ---- Prices and box types ----

bool TarnelItemManager::LoadPriceTierInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecordsToMap(&m_mapPriceTier, path, eDataFileSizeCheck::Minimum,
                                    [](const _PRICE_TIER_INFO& row) { return row.priceTier; });
}

const _PRICE_TIER_INFO* TarnelItemManager::GetPriceTierInfo(int tier) const {
    return datafile::FindRecord(m_mapPriceTier, tier);
}

bool TarnelItemManager::LoadBoxTypeInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecordsToMap(&m_mapBoxType, path, eDataFileSizeCheck::Minimum,
                                    [](const _BOX_TYPE_INFO& row) { return row.boxKind; });
}

const _BOX_TYPE_INFO* TarnelItemManager::GetBoxTypeInfo(int kind) const { return datafile::FindRecord(m_mapBoxType, kind); }

// ---- Reselling and option values ----

bool TarnelItemManager::LoadReSelling(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileFirstRecord(path, &m_reselling);
}

// The first level costs the base price and each further level adds one level price. With base 100
// and level price 20, level 4 costs 100 + 3 x 20 = 160. Kinds outside 0..5 and levels below 1 give
// 0.
int64_t TarnelItemManager::GetReSellingPrice(int kind, int level) const {
    if (kind < 0 || kind > 5 || level < 1) return 0;
    // Widening to 64 bits before the product and the sum keeps large prices from overflowing an
    // int.
    return static_cast<int64_t>(m_reselling.basePrice[kind]) +
           static_cast<int64_t>(level - 1) * m_reselling.levelPrice[kind];
}

bool TarnelItemManager::LoadVessaryOptionData(const char* path) {
    if (!AcceptPath(path)) return false;
    DataFileBuffer file(path);
    // The file must fill the whole array, because the copy takes the array's full size. Longer
    // files are accepted if they consist of whole 64-bit values, and the rest is ignored.
    if (!file.found() || file.size() < sizeof(m_vessaryOption) || !file.isWholeRecords(sizeof(int64_t))) return false;
    std::memcpy(m_vessaryOption, file.data(), sizeof(m_vessaryOption));
    return true;
}

int64_t TarnelItemManager::GetVessaryOptionData(int i) const { return i >= 0 && i < 3 ? m_vessaryOption[i] : 0; }

// ---- Roulettes ----

bool TarnelItemManager::LoadRouletteProbability(const char* path, int roulette) {
    if (!AcceptPath(path)) return false;
    // Reading into a local list first means that a failed read leaves the held roulette as it was.
    std::vector<_ROULETTE_REWARD> rows;
    if (!LoadDataFileRecordsToVector(&rows, path, eDataFileSizeCheck::Minimum)) return false;
    std::vector<_ROULETTE_REWARD>& held = m_mapRoulette[roulette];
    int32_t& total = m_mapRouletteTotal[roulette];
    for (_ROULETTE_REWARD& row : rows) {
        // Turns the weights into running totals: 10, 20 and 30 are stored as 10, 30 and 60.
        // Starting from the held total keeps the totals ascending when rows are added to a
        // roulette that already has some. The clamp stops the sum at the 32-bit limit instead of
        // letting it wrap.
        total = ClampToInt32(static_cast<int64_t>(total) + row.weight);
        row.weight = total;
        held.push_back(row);
    }
    return true;
}

// Draws a number up to the total and takes the first row whose running total reaches it. With
// totals 10, 30 and 60, a draw of 10 gives the first row, 11 the second and 31 the third. A row of
// weight 0 repeats the total before it and is not drawn.
const _ROULETTE_REWARD* TarnelItemManager::GetRouletter(int roulette) const {
    auto rows = m_mapRoulette.find(roulette);
    auto total = m_mapRouletteTotal.find(roulette);
    // An empty roulette or a total of 0 leaves no valid range for the draw.
    if (rows == m_mapRoulette.end() || rows->second.empty() || total == m_mapRouletteTotal.end() || total->second <= 0)
        return nullptr;
    const int r = GetBigRandomValue(1, total->second);
    for (const _ROULETTE_REWARD& row : rows->second)
        if (row.weight >= r) return &row;
    return nullptr;
}

// Picks by position, without a draw. The weight in the returned row is the running total, not the
// weight from the file.
const _ROULETTE_REWARD* TarnelItemManager::GetRouletterReward(int roulette, int i) const {
    auto rows = m_mapRoulette.find(roulette);
    auto total = m_mapRouletteTotal.find(roulette);
    if (rows == m_mapRoulette.end() || total == m_mapRouletteTotal.end() || total->second <= 0) return nullptr;
    if (i < 0 || static_cast<size_t>(i) >= rows->second.size()) return nullptr;
    return &rows->second[static_cast<size_t>(i)];
}
