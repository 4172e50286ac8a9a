// @file The story reward row taken over by the rules engine's form.
#include "data/ClientTableRows.h"

#include <cstring>

// Turns a story reward row into the rules engine's form: the leading fields and the box type pass
// over unchanged, so a negative entry stays negative, while the three bonuses are regrouped from
// one block per bonus to one array per kind of value. The layouts part within the bonuses, so one
// memcpy of the row would not do.
void STORY_MODE_REWRD_SERVER::copy(const STORY_MODE_REWRD& row) {
    index = row.index;
    WinRewardCurrencyType = row.WinRewardCurrencyType;
    WinRewardCurrencyValue = row.WinRewardCurrencyValue;
    WinRewardExp = row.WinRewardExp;
    WinRewardItem = row.WinRewardItem;
    nStarRatioIndex = row.nStarRatioIndex;
    const int32_t bonus[3][4] = {
        {row.specialBonusRewardCurrencyType1, row.specialBonusRewardCurrencyValue1, row.specialBonusRewardItemInfoUID1,
         row.specialBonusRewardExp1},
        {row.specialBonusRewardCurrencyType2, row.specialBonusRewardCurrencyValue2, row.specialBonusRewardItemInfoUID2,
         row.specialBonusRewardExp2},
        {row.specialBonusRewardCurrencyType3, row.specialBonusRewardCurrencyValue3, row.specialBonusRewardItemInfoUID3,
         row.specialBonusRewardExp3}};
    for (int k = 0; k < 3; ++k) {
        // Bonus 2's currency value, at +44 in the row, lands in element 1 at +40 here.
        specialBonusRewardCurrencyType[k] = bonus[k][0];
        specialBonusRewardCurrencyValue[k] = bonus[k][1];
        specialBonusRewardItemInfoUID[k] = bonus[k][2];
        specialBonusRewardExp[k] = bonus[k][3];
    }
    // The texts are one byte longer here: copied whole and terminated.
    std::memset(rewardMailNickName, 0, sizeof(rewardMailNickName));
    std::memset(rewardMailCONTENT, 0, sizeof(rewardMailCONTENT));
    // Sized by the 16-byte source; the target's 17 would read into the next field.
    std::memcpy(rewardMailNickName, row.rewardMailNickName, sizeof(row.rewardMailNickName));
    std::memcpy(rewardMailCONTENT, row.rewardMailCONTENT, sizeof(row.rewardMailCONTENT));
    boxType = row.boxType;
}
