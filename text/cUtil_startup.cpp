// @file The members of the utility class that the application's start-up and lifecycle call.
#include "core/JniBridge.h"
#include "core/cCallTrace.h"
#include "text/cUtil.h"

bool cUtil::GetRunParam() {
    cCallTrace::record("cUtil::GetRunParam");
    return JGetRunParam();
}

void cUtil::myDb_CreateDb_Excute() { cCallTrace::record("cUtil::myDb_CreateDb_Excute"); }
