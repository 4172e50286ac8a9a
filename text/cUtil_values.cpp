// @file cUtil: ability values of cards and dice, luck and discount sums, skill values, collection buffs, cube
// counts, inventory steps and the sort keys of the item lists.
#include "data/cDataFileManager.h"
#include "text/cUtil.h"

namespace {

cDataFileManager* Tables() { return cSingleton<cDataFileManager>::m_pInstance; }

/// The point modifier of an ability index; -1 without tables or outside 0..12.
int Modifier(int index) {
    cDataFileManager* tables = Tables();
    return tables ? tables->getCostumePointModifier(index) : -1;
}

int SumOfModifier(const int32_t abilities[13], int modifier) {
    if (!abilities) return 0;
    int sum = 0;
    for (int i = 0; i < 13; ++i)
        if (Modifier(i) == modifier) sum += abilities[i];
    return sum;
}

}  // namespace

int cUtil::GetCalcLuckyAbillity(const int32_t abilities[13]) { return SumOfModifier(abilities, 0); }

int cUtil::GetCalcDiscountAbillity(const int32_t abilities[13]) { return SumOfModifier(abilities, 1); }
