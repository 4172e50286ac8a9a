// @file The one-line toast of the current popup layer (placeholder).
#include "progress/cNoticeBox.h"

#include "core/cCallTrace.h"

namespace {
std::string g_lastText;    // text of the last toast
float g_lastSeconds = 0;   // its seconds
int g_showCount = 0;       // toasts shown
}  // namespace

void cNoticeBox::ShowNoticeBox(const char* text, float seconds) {
    cCallTrace::record("cNoticeBox::ShowNoticeBox");
    g_lastText = text ? text : "";
    g_lastSeconds = seconds;
    ++g_showCount;
}

const std::string& cNoticeBox::getLastTextForTest() { return g_lastText; }

float cNoticeBox::getLastSecondsForTest() { return g_lastSeconds; }

int cNoticeBox::getShowCountForTest() { return g_showCount; }
