// @file One periodic (term) event of the player as the server sent it.
#include "data/cTermEventInfo.h"

#include "core/cGlobal.h"
#include "text/SaturatingMath.h"

int64_t cTermEventInfo::getResetRemainTime() const {
    return SecondsUntil(m_info.resetDate, cGlobal::sharedClass()->getServerTime());
}
