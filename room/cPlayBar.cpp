// @file The play bar.
#include "room/cPlayBar.h"

#include <string>

#include "core/cCallTrace.h"

void cPlayBar::OnCommandWithFriend(int64_t uid, int inviteType, int gameType, int maxUser) {
    cCallTrace::recordCall("cPlayBar::OnCommandWithFriend", std::to_string(uid) + "," + std::to_string(inviteType) +
                                                                  "," + std::to_string(gameType) + "," +
                                                                  std::to_string(maxUser));
}

void cPlayBar::hideLayer() { cCallTrace::record("cPlayBar::hideLayer"); }
