// @file Entries of the item lists' sorts (the dice book, lucky items not found, equip ratings, the mileage shop)
// and their comparators.
#pragma once

#include <cstdint>

class cSkillItem;
struct _ITEM_INFO;

/// One row of the dice book as shown: the dice, the owned dice matched to it (the low half of its owned uid, 0
/// when none), the book's order value and its display flag.
struct _UserDiceBook {
    int32_t nDiceItemID = 0;
    int32_t nOwnedDice = 0;
    int32_t nSequence = 0;
    int32_t nVisible = 0;
};

/// A lucky item the player has not found yet.
struct stSORT_LUCKY_ITEM_NOT_FOUND {
    int32_t nLuckyItemID = 0;
    int32_t nGrade = 0;
    int32_t nDisplayOrder = 0;
    int32_t nValue = 0;  ///< not compared
};

/// An owned accessory with its equip rating.
struct stEQUIP_SORT_DATA {
    int32_t nRating = 0;
    cSkillItem* pSkillItem = nullptr;
};

/// One entry of the mileage shop's list.
struct stMileageItemSort {
    bool bPurchasable = false;
    int64_t nPrice = 0;
    int32_t nMaxLucky = 0;
    int32_t nMaxDiscount = 0;
    int64_t nItemKey = 0;
};

/// Item rows by ascending display order; false when either is null.
bool _compareItemListDisplayOrder(const _ITEM_INFO* a, const _ITEM_INFO* b);
/// Grade descending, then display order ascending.
bool CompareLuckyItemNotFound(const stSORT_LUCKY_ITEM_NOT_FOUND& a, const stSORT_LUCKY_ITEM_NOT_FOUND& b);
/// Rating descending, then owned accessory uid descending (0 without an accessory).
bool CompareEquipRating(const stEQUIP_SORT_DATA& a, const stEQUIP_SORT_DATA& b);
/// Purchasable entries first; then the field of cMileageShopPopup::m_sortType (0 price, 1 maximum luck, else
/// maximum discount), smaller first when cMileageShopPopup::m_sortOrder is non-zero; then the larger item key.
bool sortMileageItem(const stMileageItemSort& a, const stMileageItemSort& b);
