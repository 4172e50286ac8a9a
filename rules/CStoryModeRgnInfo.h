// @file The rules tables of story mode (the normal tables plus the story-only ones).
#pragma once

#include "rules/CRgnInfo.h"

/// The story-mode rules tables; loaded with the story channel guide and the story-only tables. Special
/// stages raise a block's toll through the block's story toll kind (iSpecialFlag) and value
/// (iSpecialMultiple).
class CStoryModeRgnInfo : public CRgnInfo {
public:
    CStoryModeRgnInfo() = default;
    ~CStoryModeRgnInfo() override = default;

    /// The normal multiplier m, then kind 1: m x (1 + min(value, 4)); kind 2: m x value; other kinds m.
    /// With applyLimit a result at or above the seed's toll limit answers the limit (a limit of 0 or
    /// below is no limit, as for the normal multiplier). 0.0 for a null record.
    double GetOptionTollMoneyMutil(const stSTRUCT_INFO* record, int seed, bool applyLimit) const override;
};
