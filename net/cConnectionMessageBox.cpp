// @file The message box of connection events.
#include "net/cConnectionMessageBox.h"

#include "core/cCallTrace.h"

namespace {

int s_errorDisconnectCount = 0;  ///< ShowMessageBoxErrorDisconnect calls
std::string s_lastText;          ///< its last text key
std::string s_lastTitle;         ///< its last title key

}  // namespace

void cConnectionMessageBox::ShowMessageBoxErrorDisconnect(const char* textKey, const char* titleKey) {
    cCallTrace::record("cConnectionMessageBox::ShowMessageBoxErrorDisconnect");
    ++s_errorDisconnectCount;
    s_lastText = textKey ? textKey : "";
    s_lastTitle = titleKey ? titleKey : "";
}

int cConnectionMessageBox::getErrorDisconnectCount() { return s_errorDisconnectCount; }

const std::string& cConnectionMessageBox::getLastErrorDisconnectText() { return s_lastText; }

const std::string& cConnectionMessageBox::getLastErrorDisconnectTitle() { return s_lastTitle; }
