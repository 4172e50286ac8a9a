// @file The guide popup.
#include "progress/cTotalGuidePopup.h"

#include <string>

#include "core/cCallTrace.h"

void cTotalGuidePopup::ShowGuidePopup(int page) {
    cCallTrace::recordCall("cTotalGuidePopup::ShowGuidePopup", std::to_string(page));
}
