// @file The shop tables: banners, re-offered products and their rotation, first purchases, packages, tickets, buffs.
#include "rules/TarnelItemManager.h"

#include <map>

#include "data/DataFileReaders.h"
#include "host/render/Q7Log.h"
#include "text/SaturatingMath.h"

namespace {

/// Seconds of one day of a rotation period.
constexpr int64_t kSecondsPerDay = 86400;

/// The after-period product id that ends a rotation.
constexpr int32_t kRotationEnd = -1;

}  // namespace

// The getters return pointers into these maps, so none obtained earlier may be used after this
// call.
void TarnelItemManager::ClearShopTables() {
    m_mapBannerPrice.clear();
    m_mapBannerStore.clear();
    m_mapBannerRate.clear();
    m_mapRebuyProduct.clear();
    m_mapFirstBuy.clear();
    m_mapPackageItem.clear();
    m_mapGrowthItemBase.clear();
    m_mapGrowthItemLevel.clear();
    m_mapMileageItem.clear();
    m_mapRankingPackage.clear();
    m_mapTicketGrow.clear();
    m_mapBuffAbilityIndex.clear();
    m_mapBuffSystemData.clear();
}

// ---- Banners ----

bool TarnelItemManager::LoadBannerPrice(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecords<_BANNER_PRICE_INFO>(path, eDataFileSizeCheck::Minimum, [&](const _BANNER_PRICE_INFO& row) {
        // A banner can have several price rows, kept in reading order. They are added to what is
        // already held, so a repeated load needs ClearShopTables first.
        m_mapBannerPrice[row.nBannerId].push_back(row);
    });
}

const std::vector<_BANNER_PRICE_INFO>* TarnelItemManager::GetBannerPriceInfo(int id) const {
    return datafile::FindRecord(m_mapBannerPrice, id);
}

bool TarnelItemManager::LoadBannerStore(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecordsToMap(&m_mapBannerStore, path, eDataFileSizeCheck::Minimum,
                                    [](const _BANNER_STORE_INFO& row) { return row.nStoreId; });
}

const _BANNER_STORE_INFO* TarnelItemManager::GetBannerStoreInfo(int id) const {
    return datafile::FindRecord(m_mapBannerStore, id);
}

bool TarnelItemManager::LoadBannerRate(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecords<_BANNER_RATE_INFO>(path, eDataFileSizeCheck::Minimum, [&](const _BANNER_RATE_INFO& row) {
        // Grouped by banner like the prices, so one id leads to a whole list of rates.
        m_mapBannerRate[row.nBannerId].push_back(row);
    });
}

const std::vector<_BANNER_RATE_INFO>* TarnelItemManager::GetBannerRateInfoList(int id) const {
    return datafile::FindRecord(m_mapBannerRate, id);
}

// ---- Re-offered products ----

bool TarnelItemManager::LoadRebuyProductInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    // Dropping the old rows first keeps products that are no longer in the table from lingering in
    // a rotation.
    m_mapRebuyProduct.clear();
    return LoadExcelDataToMap(&m_mapRebuyProduct, path, [](const RebuyProductInfo& row) { return row.nProductId; });
}

const RebuyProductInfo* TarnelItemManager::GetRebuyProductInfo(int productId) const {
    return datafile::FindRecord(m_mapRebuyProduct, productId);
}

// The map is keyed by product, not item, so this has to walk it. If several products carry the
// same item, the first in map order is returned.
const RebuyProductInfo* TarnelItemManager::GetRebuyProductInfoByItemUID(int itemId) const {
    for (const auto& row : m_mapRebuyProduct)
        if (row.second.nItemId == itemId) return &row.second;
    return nullptr;
}

// Finds the product on offer a number of days after the item was obtained or last counted, as
// given by since. The item's own period comes first, then the chain of next products, each using
// up its nPeriodDays. With 7 days for the item, then A for 3 and B for 5, day 11 leaves 4 after
// the item and 1 after A, so B is returned.
const RebuyProductInfo* TarnelItemManager::FindNextRebuyProductInfo(int itemId, int64_t since, int64_t now) const {
    const RebuyProductInfo* p = GetRebuyProductInfoByItemUID(itemId);
    // Only whole days count: 90000 seconds are 1 day.
    int64_t days = SecondsSince(since, now) / kSecondsPerDay;
    if (p == nullptr) return nullptr;
    const RebuyProductInfo* q = nullptr;
    // Within the item's own period its first product is offered. If that id is unknown, q stays
    // null and the last line returns null.
    if (days < p->nPeriodDays) {
        q = GetRebuyProductInfo(p->nFirstProduct);
    } else {
        days -= p->nPeriodDays;
        int32_t next = p->nNextProduct;
        // A first product may have a first product of its own. In that case the chain starts at
        // the first product's next one, not at the item's; a first product that is not in the
        // table ends the search.
        if (p->nFirstProduct != 0) {
            const RebuyProductInfo* n = GetRebuyProductInfo(p->nFirstProduct);
            if (n == nullptr) return nullptr;
            if (n->nFirstProduct != 0) next = n->nNextProduct;
        }
        // The days left when each product was last reached: coming back to one is a cycle, whose length
        // is taken off at once (a cycle of products without days would never end).
        std::map<int32_t, int64_t> reached;
        // Each turn either settles on a product, takes its days off and moves to the next, or
        // shortens a cycle. An id that is not in the table ends the search with null.
        for (;;) {
            q = GetRebuyProductInfo(next);
            if (q == nullptr) return nullptr;
            // A product whose next id is the end mark is kept however many days are left, so it
            // stays on offer for good.
            if (days < q->nPeriodDays || q->nNextProduct == kRotationEnd) break;
            // Take A with 3 days and B with 5, each leading to the other, and 20 days left. A is
            // reached at 20, B at 17 and A again at 12, so the cycle is 8 days long. 12 % 8 leaves
            // 4, A takes 3 of them, and B is chosen with 1 day left.
            auto seen = reached.find(next);
            if (seen != reached.end()) {
                const int64_t cycle = seen->second - days;
                // A cycle of products with 0 days uses up nothing; the modulo below would then
                // divide by zero.
                if (cycle <= 0) {
                    Q7Log("FindNextRebuyProductInfo: product %d rotates without days", next);
                    return nullptr;
                }
                days %= cycle;
                // The noted days belong to the count before the cut. If they stayed, A would be
                // found again at once with 20 - 4 = 16 as its cycle, 4 % 16 would change nothing,
                // and the loop would never end.
                reached.clear();
                continue;
            }
            reached[next] = days;
            days -= q->nPeriodDays;
            next = q->nNextProduct;
        }
    }
    // A product with item id 0 counts as no offer, so callers get null instead of a row without an
    // item.
    return q != nullptr && q->nItemId != 0 ? q : nullptr;
}

// ---- First purchases, packages, growth items, mileage, ranking packages ----

bool TarnelItemManager::LoadFirstBuyInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToMap(&m_mapFirstBuy, path, [](const _First_Buy_Data& row) { return row.nId; });
}

const _First_Buy_Data* TarnelItemManager::GetFirstBuyInfo(int id) const { return datafile::FindRecord(m_mapFirstBuy, id); }

// Tries the three product slots in order, so the first match decides if a product appears twice.
// The bonus is written only on a match; on false it keeps the caller's value.
bool TarnelItemManager::CheckFirstBuy(int id, int productId, int& bonus) const {
    const _First_Buy_Data* row = GetFirstBuyInfo(id);
    if (row == nullptr) return false;
    const int32_t slots[3][2] = {{row->nProduct1, row->nBonus1}, {row->nProduct2, row->nBonus2}, {row->nProduct3, row->nBonus3}};
    for (const auto& slot : slots) {
        if (slot[0] == productId) {
            bonus = slot[1];
            return true;
        }
    }
    return false;
}

bool TarnelItemManager::LoadPackageItemList(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToMap(&m_mapPackageItem, path, [](const PACKAGE_ITEM& row) { return row.nId; });
}

const PACKAGE_ITEM* TarnelItemManager::GetPackageItem(int id) const { return datafile::FindRecord(m_mapPackageItem, id); }

bool TarnelItemManager::Load_Growth_item_base(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToMap(&m_mapGrowthItemBase, path, [](const GROWTH_ITEM_BASE& row) { return row.nId; });
}

const GROWTH_ITEM_BASE* TarnelItemManager::Get_growth_item_base(int id) const {
    return datafile::FindRecord(m_mapGrowthItemBase, id);
}

bool TarnelItemManager::Load_Growth_item_level_info(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecords<GROWTH_ITEM_LEVEL_INFO>(path, eDataFileSizeCheck::Minimum,
                                                       [&](const GROWTH_ITEM_LEVEL_INFO& row) {
                                                           // Levels are grouped under their growth item. For a
                                                           // repeated level emplace keeps the first row and
                                                           // drops the later one without a report.
                                                           m_mapGrowthItemLevel[row.nGrowthItemId].emplace(row.nLevel, row);
                                                       });
}

// Returns the levels of one item as a map keyed by nLevel, in ascending order, so a caller can
// look up a level or walk them upwards. An unknown item gives null, not an empty map.
const std::map<int, GROWTH_ITEM_LEVEL_INFO>* TarnelItemManager::Getgrowth_item_level_info(int id) const {
    return datafile::FindRecord(m_mapGrowthItemLevel, id);
}

bool TarnelItemManager::LoadMileageItem(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToMap(&m_mapMileageItem, path, [](const _MILEAGEITEM& row) { return row.nId; });
}

const _MILEAGEITEM* TarnelItemManager::Get_MileageItem(int id) const { return datafile::FindRecord(m_mapMileageItem, id); }

bool TarnelItemManager::LoadRankingPackage(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToMap(&m_mapRankingPackage, path, [](const stRANKINGPACKAGE& row) { return row.nPackageKey; });
}

const stRANKINGPACKAGE* TarnelItemManager::GetRankingPackage(int key) const {
    return datafile::FindRecord(m_mapRankingPackage, key);
}

// ---- Tickets and buffs ----

bool TarnelItemManager::Load_Ticket_Grow_Data(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecordsToMap(&m_mapTicketGrow, path, eDataFileSizeCheck::Minimum, [](const _TICKET_GROW_DATA& row) {
        // One decimal digit is left for the grade: kind 4 with grade 2 gives 42. Grades must stay
        // in 0 to 9, since kind 4 with grade 12 would give 52, the key of kind 5 with grade 2. The
        // kind is widened first, so the product cannot overflow an int.
        return static_cast<int64_t>(row.nTicketKind) * 10 + row.nGrade;
    });
}

const _TICKET_GROW_DATA* TarnelItemManager::get_ticket_grow(int kind, int grade) const {
    // Must build the key exactly as Load_Ticket_Grow_Data does; a change to one formula has to be
    // made in both.
    return datafile::FindRecord(m_mapTicketGrow, static_cast<int64_t>(kind) * 10 + grade);
}

bool TarnelItemManager::LoadBuffAbilityIndexList(const char* path) {
    if (!AcceptPath(path)) return false;
    // Emptied before the read, so indexes missing from the new table do not survive a reload.
    m_mapBuffAbilityIndex.clear();
    return LoadExcelDataToMap(&m_mapBuffAbilityIndex, path, [](const _BUFF_ABILITY_INDEX& row) { return row.nIndex; });
}

bool TarnelItemManager::LoadBuffTable(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToMap(&m_mapBuffSystemData, path, [](const _BUFF_SYSTEM_DATA_INFO& row) { return row.nId; });
}

const _BUFF_SYSTEM_DATA_INFO* TarnelItemManager::GetBuffSystemData(int id) const {
    return datafile::FindRecord(m_mapBuffSystemData, id);
}
