// @file The centred notice of a scene (so far its show operation).
#include "progress/cNotice.h"

#include "core/cCallTrace.h"

void cNotice::showNoticeToSceneCenterWithStringKey(const char* key) {
    cCallTrace::recordCall("cNotice::showNoticeToSceneCenterWithStringKey", key ? key : "");
}
