// @file The mileage shop popup: so far only its list's sort choice, which the list comparator reads.
#pragma once

/// The mileage shop popup.
// Not wired yet: the popup itself (its list, tabs and purchase) comes with its subsystem; only the sort choice
// that the list comparator reads lives here.
class cMileageShopPopup {
public:
    /// The field the list sorts by: 0 price, 1 maximum luck, any other maximum discount.
    static int m_sortType;
    /// Non-zero: smaller values first; 0: larger first.
    static int m_sortOrder;
};
