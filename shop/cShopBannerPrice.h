// @file The price of the next copy of a banner slot and of all its remaining copies.
#pragma once

struct _USER_BANNER_INFO;
class cTarnelItemManager;

/// The price of a banner slot at a price step.
struct BannerSlotPrice {
    bool hasRow = false;  ///< the group has a row for the step
    int currency = -1;    ///< the row's currency, else the step-1 row's, else -1
    int unit = 0;         ///< one copy (the missing-row value without a row)
    int total = 0;        ///< every copy from the step on
};

/// The slot's price at `step` from the banner price rows: the row of the step (else the step-1 row's currency and
/// `missingUnit`), the sum of the rows from the step on, the record's slot discount truncated in 32-bit integers,
/// then the diamond-ticket discount. A slot outside 0..3 or no manager yields no row and currency -1.
BannerSlotPrice GetBannerSlotPrice(const cTarnelItemManager* items, const _USER_BANNER_INFO& banner, int slot,
                                   int step, int missingUnit = 0);

/// The slot's banner record, or null.
const _USER_BANNER_INFO* FindBannerRecord(int bannerId);
