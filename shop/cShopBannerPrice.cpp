// @file The price of the next copy of a banner slot and of all its remaining copies.
#include "shop/cShopBannerPrice.h"

#include "core/cGlobal.h"
#include "data/GlobalClientRecords.h"
#include "data/cTarnelItemManager.h"
#include "text/cUtil.h"

namespace {

// Prices one banner slot at a given step, for one copy and for the remaining ones. The price rows
// supply the base amounts, then the record's discount applies if it names this slot, then the VIP
// conversion runs on both results. `FindBannerRecord` looks up the held record such a call needs.
constexpr int kSlots = 4;

// Multiplies before dividing, so the fraction is cut once: 999 at 15 percent is 84915 / 100 = 849.
int Discounted(int price, int percent) { return price * (100 - percent) / 100; }

}  // namespace

BannerSlotPrice GetBannerSlotPrice(const cTarnelItemManager* items, const _USER_BANNER_INFO& banner, int slot,
                                   int step, int missingUnit) {
    BannerSlotPrice price;
    if (!items || slot < 0 || slot >= kSlots) return price;
    const int group = banner.priceGroup[slot];
    if (const _BANNER_PRICE_INFO* row = items->GetBannerPriceInfo(group, step)) {
        price.hasRow = true;
        price.currency = row->nCurrencyType;
        price.unit = row->nPrice;
    } else {
        const _BANNER_PRICE_INFO* first = items->GetBannerPriceInfo(group, 1);
        price.currency = first ? first->nCurrencyType : -1;
        price.unit = missingUnit;
    }
    price.total = items->GetBannerPriceSumPrice(group, step);
    if (slot == banner.discountSlot && banner.discountPercent > 0) {
        price.unit = Discounted(price.unit, banner.discountPercent);
        price.total = Discounted(price.total, banner.discountPercent);
    }
    // Runs after the slot discount, so it works on the amount already truncated.
    price.unit = cUtil::convertVIPDisCount(price.unit);
    price.total = cUtil::convertVIPDisCount(price.total);
    return price;
}

const _USER_BANNER_INFO* FindBannerRecord(int bannerId) {
    const auto& held = cSingleton<cGlobal>::sharedClass()->getUserBannerInfoMap();
    const auto found = held.find(bannerId);
    return found == held.end() ? nullptr : &found->second;
}
