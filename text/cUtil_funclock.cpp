// @file cUtil: the lock state of a regional function.
#include "core/cGlobal.h"
#include "text/CLocalizeManager.h"
#include "text/cFunctionOnOff.h"
#include "text/cUtil.h"

bool cUtil::isLockWithFuncID(int funcId, int* outState, int* outLevel) {
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    if (!localize) return false;
    localize->refreshFuncDataForLock();
    const int state = localize->getFuncState(funcId);
    const int level = localize->getFuncData(funcId).limitLevel;
    if (outState) *outState = state;
    if (outLevel) *outLevel = level;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const int myLevel = global ? global->GetMyLevel() : 1;
    return myLevel < level || state == cFunctionOnOff::STATE_LOCKED;
}
