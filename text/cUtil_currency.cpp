// @file The currency cap check of the utility family.
#include "core/cGlobal.h"
#include "data/cPlayer.h"
#include "shop/cShopPopUp.h"
#include "text/cUtil.h"

bool cUtil::checkMaxCurrency(int type, long long amount, bool buyType, bool directReceive) {
    cGlobal* global = cSingleton<cGlobal>::m_pInstance;
    if (!global || !global->GetMyPlayerInfo()->overMaxCurrency(type, amount)) return true;
    cShopPopUp::showMaxCurrencyError(type, buyType, directReceive);
    return false;
}
