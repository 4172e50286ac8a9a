// @file The price form of shop items and rewards: a currency type and a 64-bit amount; the sort enumerations
// of the item lists.
#pragma once

#include <cstdint>

/// The currencies (the Lua binding exposes the same names as constants); 11 is not used.
enum CURRENCY_TYPE {
    CURRENCY_BEGIN = 1,
    CURRENCY_CASH = 1,  ///< real money (a store price tier)
    CURRENCY_COIN = 2,
    CURRENCY_MONEY = 3,
    CURRENCY_SOCIAL = 4,
    CURRENCY_GOLD = 5,
    CURRENCY_COIN_P = 6,
    CURRENCY_RANK = 7,
    CURRENCY_GOLD_P = 8,
    CURRENCY_SOCIAL_P = 9,
    CURRENCY_MYSTICPOWDER = 10,
    CURRENCY_LUCKYMILEAGE = 12,
    CURRENCY_PIECE = 13,
    CURRENCY_PUZZLEMILEAGE = 14,
    CURRENCY_CARD_POTION = 15,
    CURRENCY_MAGICITEM_POTION = 16,
    CURRENCY_FAMILYRING = 17,
    CURRENCY_MAX = 18,
};

/// Size variants of a currency icon scene ("", "_small", "_big").
enum eCurrencyIconSize {
    CURRENCY_ICON_NORMAL = 0,
    CURRENCY_ICON_SMALL = 1,
    CURRENCY_ICON_BIG = 2,
};

/// A price: the currency and the amount.
struct Currency {
    CURRENCY_TYPE type = CURRENCY_COIN;
    int64_t amount = 0;

    Currency() = default;
    Currency(CURRENCY_TYPE t, int64_t a) : type(t), amount(a) {}
};

/// Sort types of the character-card lists.
enum eInventoryCardSortType {
    INVENTORY_SORT_CARD_DISPLAYORDER = 0,
    INVENTORY_SORT_CARD_LEVEL = 1,
    INVENTORY_SORT_CARD_LUCKY = 2,
    INVENTORY_SORT_CARD_DISCOUNT = 3,
    INVENTORY_SORT_CARD_MAX = 4,
};

/// Sort order of the item lists.
enum eInventorySortOrder {
    INVENTORY_ORDER_ASC = 0,
    INVENTORY_ORDER_DESC = 1,
};

/// Sort types of the dice lists.
enum eInventoryDiceSortType {
    INVENTORY_SORT_DICE_CP = 1,
    INVENTORY_SORT_DICE_LATEST = 2,
    INVENTORY_SORT_DICE_LEVEL = 3,
    INVENTORY_SORT_DICE_MAX = 4,
};

/// Sort types of the magic-item (lucky item) lists.
enum eLuckyItemSortType {
    LUCKYITEM_SORT_NONE = 0,
    LUCKYITEM_SORT_GRADE_ASCENDING = 1,
    LUCKYITEM_SORT_GRADE_DESENDING = 2,
    LUCKYITEM_SORT_LEVEL_ASCENDING = 3,
    LUCKYITEM_SORT_LEVEL_DESENDING = 4,
    LUCKYITEM_SORT_LATEST_ASCENDING = 5,
    LUCKYITEM_SORT_LATEST_DESENDING = 6,
};
