// @file The one-line toast of the current popup layer (placeholder).
#include "progress/cNoticeBox.h"

#include "core/cCallTrace.h"
#include "core/cProbe.h"

void cNoticeBox::ShowNoticeBox(const char* text, float seconds) {
    cCallTrace::record("cNoticeBox::ShowNoticeBox");
    if (cProbe::Listener* probe = cProbe::listener()) probe->noticeBoxShown(text ? text : "", seconds);
}
