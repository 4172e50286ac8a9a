// @file The mileage shop's offer list and reset rule.
#include "items/cMileageShopPopup.h"

#include <algorithm>
#include <cstring>

#include "core/cGlobal.h"
#include "data/GlobalClientRecords.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "items/CardPopupHelpers.h"
#include "rules/TarnelItemRecords_shop.h"
#include "text/ItemSortRecords.h"
#include "text/cUtil.h"

int cMileageShopPopup::m_sortType = 0;
int cMileageShopPopup::m_sortOrder = 0;

namespace {

int32_t At(const _MILEAGEITEM& row, size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, reinterpret_cast<const uint8_t*>(&row) + offset, sizeof(value));
    return value;
}

}  // namespace

cMileageShopPopup::Offer cMileageShopPopup::ReadOffer(const _MILEAGEITEM& row) {
    Offer offer;
    offer.id = row.nId;
    offer.gradeHigh = At(row, 4);
    offer.gradeLow = At(row, 8);
    offer.itemId = At(row, 12);
    offer.limit = At(row, 20);
    offer.priceTable = At(row, 24);
    offer.listed = At(row, 74);
    return offer;
}

int64_t cMileageShopPopup::OfferPrice(const Offer& offer) {
    cInventory* inventory = cardpopup::Inventory();
    const cTarnelItemManager* items = inventory ? inventory->GetTarnelItemManager() : nullptr;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const _USER_MILEAGE_SHOP_INFO* bought = global ? global->GetUserMileageShopInof(offer.id) : nullptr;
    const _BANNER_PRICE_INFO* price = items ? items->GetBannerPriceInfo(offer.priceTable, bought ? bought->buyCount : 0)
                                            : nullptr;
    return price ? price->values[2] : 0;
}

bool cMileageShopPopup::IsAvailable(const Offer& offer) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const _USER_MILEAGE_SHOP_INFO* bought = global ? global->GetUserMileageShopInof(offer.id) : nullptr;
    return !bought || bought->buyCount < offer.limit;
}

std::vector<std::vector<int>> cMileageShopPopup::OfferRows(int grade) {
    std::vector<std::vector<int>> rows;
    cInventory* inventory = cardpopup::Inventory();
    const cTarnelItemManager* items = inventory ? inventory->GetTarnelItemManager() : nullptr;
    if (!items) return rows;
    const bool ranked = grade >= 1 && grade <= 6;
    std::vector<stMileageItemSort> list;
    for (const auto& entry : items->GetMileageItemMap()) {
        const Offer offer = ReadOffer(entry.second);
        if (offer.id <= 0 || offer.listed <= 0 || !inventory->GetItemInfo(offer.itemId)) continue;
        const bool seen = ranked ? (offer.gradeHigh <= 0 || offer.gradeHigh >= grade) &&
                                       (offer.gradeLow <= 0 || grade >= offer.gradeLow)
                                 : offer.gradeHigh <= 0 && offer.gradeLow <= 0;
        if (!seen) continue;
        stMileageItemSort sort;
        sort.bPurchasable = IsAvailable(offer);
        sort.nPrice = OfferPrice(offer);
        sort.nMaxLucky = cUtil::getMaxLuckyPointForItemUID(offer.itemId);
        sort.nMaxDiscount = cUtil::getMaxDiscountPointForItemUID(offer.itemId);
        sort.nItemKey = offer.id;
        list.push_back(sort);
    }
    std::stable_sort(list.begin(), list.end(), sortMileageItem);
    for (size_t i = 0; i < list.size(); ++i) {
        if (i % kTileColumns == 0) rows.emplace_back();
        rows.back().push_back(static_cast<int>(list[i].nItemKey));
    }
    return rows;
}

bool cMileageShopPopup::ApplyDailyReset(int64_t serverTime) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!global) return false;
    const int64_t next = global->getCardMileageShopNextResetTime();
    const int64_t left = next - serverTime;
    if (left > 0) return false;
    const int64_t moved = next + ((-left) / kResetPeriod + 1) * kResetPeriod;
    global->setCardMileageShopNextResetTime(moved);
    const int64_t period = moved - kResetPeriod;
    std::map<int32_t, _USER_MILEAGE_SHOP_INFO> records = global->GetMileageShopInfo();
    for (auto& record : records)
        if (record.second.periodTime < period) {
            record.second.buyCount = 0;
            record.second.periodTime = period;
        }
    global->SetMileageShopInfo(records);
    return true;
}
