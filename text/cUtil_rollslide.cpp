// @file The utility family's mission slide notices (so far their clearing).
#include "text/cUtil.h"

namespace {
int g_rollSlideClearCount = 0;  // DotoRollSlideClear calls
}  // namespace

void cUtil::DotoRollSlideClear() {
    ++g_rollSlideClearCount;
}

int cUtil::getDotoRollSlideClearCount() {
    return g_rollSlideClearCount;
}
