// @file The play bar.
#include "room/cPlayBar.h"

#include <string>

#include "core/cCallTrace.h"

void cPlayBar::OnCommandWithFriend(int64_t uid, int inviteType, int gameType, int maxUser) {
    cCallTrace::recordCall("cPlayBar::OnCommandWithFriend", std::to_string(uid) + "," + std::to_string(inviteType) +
                                                                  "," + std::to_string(gameType) + "," +
                                                                  std::to_string(maxUser));
}

void cPlayBar::SetCloseAllPlayPopup(bool flag) {
    cCallTrace::recordCall("cPlayBar::SetCloseAllPlayPopup", flag ? "1" : "0");
}

namespace {
bool g_playBarShown = false;  // test switch until the play bar exists
}  // namespace

bool cPlayBar::isShown() { return g_playBarShown; }

void cPlayBar::hide() {
    g_playBarShown = false;
    cCallTrace::record("cPlayBar::hide");
}

void cPlayBar::setShownForTest(bool shown) { g_playBarShown = shown; }
void cPlayBar::hideLayer() { cCallTrace::record("cPlayBar::hideLayer"); }
