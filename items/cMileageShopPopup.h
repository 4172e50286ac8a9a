// @file The mileage shop popup: so far its offer list, the sort choice that the list comparator reads, and the
// daily reset of the purchase counts.
#pragma once

#include <cstdint>
#include <vector>

struct _MILEAGEITEM;

/// The mileage shop popup.
// Not wired yet: the popup itself (its layout, lazy tile rows, tabs, countdown text and the buy popup) comes
// with its subsystem; the offer list, the sort choice and the reset rule live here.
class cMileageShopPopup {
public:
    static constexpr int kTileColumns = 6;
    static constexpr int64_t kResetPeriod = 86400;

    /// The field the list sorts by: 0 price, 1 maximum luck, any other maximum discount.
    static int m_sortType;
    /// Non-zero: smaller values first; 0: larger first.
    static int m_sortOrder;

    /// The fields of an offer row.
    struct Offer {
        int id = 0;
        int gradeHigh = 0;  ///< highest grade that sees it (0 or less: no bound)
        int gradeLow = 0;   ///< lowest grade that sees it (0 or less: no bound)
        int itemId = 0;     ///< the card item sold
        int limit = 0;      ///< purchases per period
        int priceTable = 0; ///< banner price group
        int listed = 0;     ///< above 0: listed
    };
    static Offer ReadOffer(const _MILEAGEITEM& row);
    /// The price of the offer's next purchase (bought already: the player's count); 0 without a price row.
    static int64_t OfferPrice(const Offer& offer);
    /// The player has bought fewer than the limit (or never).
    static bool IsAvailable(const Offer& offer);
    /// The offers the grade sees, sorted by `sortMileageItem`, cut into rows of six.
    static std::vector<std::vector<int>> OfferRows(int grade);
    /// When the next reset time has passed at the server time: moves it forward by whole periods past now and
    /// clears the purchase counts of the periods before the new one. True when it reset.
    static bool ApplyDailyReset(int64_t serverTime);
};
