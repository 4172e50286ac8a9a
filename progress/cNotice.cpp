// @file The centred notice of a scene (so far its show operation).
#include "progress/cNotice.h"

#include <cstdio>
#include <string>

#include "core/cCallTrace.h"

void cNotice::showNoticeToSceneCenterWithStringKey(const char* key) {
    cCallTrace::recordCall("cNotice::showNoticeToSceneCenterWithStringKey", key ? key : "");
}

void cNotice::showNoticeToSceneCenter(const char* text, float seconds) {
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", static_cast<double>(seconds));
    cCallTrace::recordCall("cNotice::showNoticeToSceneCenter", std::string(text ? text : "") + ", " + time);
}
