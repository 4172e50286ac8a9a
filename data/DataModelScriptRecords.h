// @file Small data-model records that scripts read and fill: a collection card frame and a dice discount.
#pragma once

#include <cstdint>

/// The frame of one card in a collection view: its character type and display order.
struct stCollectionCardFrame {
    int32_t characterType = 0;
    int32_t displayOrder = 0;
};

/// A discount on one dice item: its stock id and the discount value.
struct stDiscountDice {
    int32_t StockId = 0;
    int32_t value = 0;
};
