// @file The user-info popup and its short tooltip (so far the members the user-info cache calls).
#include "lobby/cUserInfoPopup.h"

#include <string>

#include "core/cCallTrace.h"

namespace {
_USER_POP_INFO g_lastShown;  // the record of the last showWihtUserInfo
}  // namespace

void cUserInfoPopup::showWihtUserInfo(const _USER_POP_INFO& info) {
    g_lastShown = info;
    cCallTrace::recordCall("cUserInfoPopup::showWihtUserInfo", std::to_string(info.stUserDetailInfo.userUID));
}

void cUserInfoPopup::showWihtAiInfo(int64_t uid) {
    cCallTrace::recordCall("cUserInfoPopup::showWihtAiInfo", std::to_string(uid));
}

const _USER_POP_INFO& cUserInfoPopup::getLastShownForTest() { return g_lastShown; }

void cUserInfoToolTip::DotoShowcUserInfoToolTip(int64_t uid) {
    cCallTrace::recordCall("cUserInfoToolTip::DotoShowcUserInfoToolTip", std::to_string(uid));
}

void cUserInfoPopup::updateHistoryInfo() { cCallTrace::record("cUserInfoPopup::updateHistoryInfo"); }
