// @file The map guide popup (placeholder members).
#include "progress/cMapGuidePopupnew.h"

#include <string>

#include "core/cCallTrace.h"

void cMapGuidePopupnew::show(int page, bool fromMenu) {
    cCallTrace::recordCall("cMapGuidePopupnew::show", std::to_string(page) + "," + (fromMenu ? "1" : "0"));
}

void cMapGuidePopupnew::hide() { cCallTrace::record("cMapGuidePopupnew::hide"); }
