// @file The login-time popup's and the level balloon's layouts for tests: "spr/lobby_bg_infor.q7spr", "spr/gnb.q7spr".
#pragma once

#include <string>

#include "support/Q7SprWriter.h"

namespace logintimetest {

/// "rewardtime_popup" (three slots "<layer>001".."003", "<btn>buy", "<scene>buy_d", "<btn>cancel", "<text>time"),
/// the cell "rewardtime_scene", its effect "rewardtime_eft" and the 1 s balloons "levelup_hand" and
/// "levelup_hand_watingroom" with "<_text>levelup".
inline Q7SprWriter LobbyInfo() {
    Q7SprWriter w;
    w.sheet(32, 16);
    w.scene("btn", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
    auto button = [](q7spr::MultiScene& m, const char* name, float x, float y) {
        auto& t = m.track(name, 1);
        t.scene = 0;
        t.hasHeader = true;
        t.header.x = x;
        t.header.y = y;
    };
    auto& popup = w.multiScene("rewardtime_popup", 1000);
    popup.bound(0, {0, 0}, {600, 300});
    for (int n = 1; n <= 3; ++n)
        popup.track("<layer>00" + std::to_string(n), 4).setScript("", 150 * n, 250, 150 * n + 100, 100);
    button(popup, "<btn>buy", 300, 40);
    button(popup, "<btn>cancel", 550, 280);
    popup.track("<scene>buy_d", 1).scene = 0;
    popup.track("<text>time", 4).setScript("<text>", 20, 290, 200, 260);
    auto& cell = w.multiScene("rewardtime_scene", 1000);
    cell.bound(0, {0, 0}, {100, 150});
    cell.track("<text>time", 4).setScript("<text>", 0, 150, 100, 120);
    cell.track("<layer>reward", 4).setScript("", 10, 110, 90, 30);
    cell.track("<layer>reward1", 4).setScript("", 10, 110, 90, 30);
    for (const char* look : {"<scene>check", "<scene>dark", "<scene>checkbox"}) cell.track(look, 1).scene = 0;
    button(cell, "<btn>Receive", 50, 70);
    w.multiScene("rewardtime_eft", 1000).bound(0, {0, 0}, {100, 150});
    for (const char* balloon : {"levelup_hand", "levelup_hand_watingroom"}) {
        auto& m = w.multiScene(balloon, 1000);
        m.bound(0, {0, 0}, {120, 40});
        m.track("<_text>levelup", 4).setScript("<text>", 0, 40, 120, 0);
    }
    return w;
}

/// "levelup" of the top bar, 1 s.
inline Q7SprWriter Gnb() {
    Q7SprWriter w;
    w.sheet(32, 16);
    w.multiScene("levelup", 1000).bound(0, {0, 0}, {120, 40});
    return w;
}

}  // namespace logintimetest
