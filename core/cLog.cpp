// @file The debug log object.
#include "core/cLog.h"

cLog* cLog::GetInstance() {
    static cLog instance;
    return &instance;
}

void cLog::LogE(const char* /*format*/, ...) {}
