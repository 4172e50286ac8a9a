// @file The rules tables: the two client display helpers of the seed selected in the room. They live with the
// client's texts, which the rules engine does not include.
#include "rules/CRgnInfo.h"

#include "data/cRoom.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"

std::string CRgnInfo::getClassName() const {
    static const char* const kKeys[] = {"mg2765", "mg2766", "mg2767", "mg1090"};
    const int seed = cRoom::sharedClass()->getSelectSeedType();
    const char* key = seed >= 0 && seed <= 3 ? kKeys[seed] : "mg1090";
    if (gStrTable == nullptr) return std::string();
    return gStrTable->getText(key);
}

std::string CRgnInfo::getClassStartMoney() const {
    const int seed = cRoom::sharedClass()->getSelectSeedType();
    return cUtil::NumToMoney(GetWithdrawInitMoney(seed), 0, nullptr);
}
