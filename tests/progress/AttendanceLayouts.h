// @file The attendance popups' layout for tests: "spr/pop_daily_bonus.q7spr".
#pragma once

#include <string>

#include "support/Q7SprWriter.h"

namespace attendancetest {

/// "LoginBonus" and "LoginBonus3" (seven slots with item, number, stamp, text and day-background controls, four
/// tabs, the title and time texts), the 1 s stamp scenes, "LoginTermEvent1" with "<layer>daily" and "<text>New"
/// authored "from ##START_MONTH##/##START_DAY## to ##END_MONTH##/##END_DAY##", and the day layers "event3" and
/// "event7".
inline Q7SprWriter DailyBonus() {
    Q7SprWriter w;
    w.sheet(32, 16);
    w.scene("btn", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
    // Adds a text box 60 wide and 20 high whose top edge is at t, with y growing upwards. Without
    // an authored text the script is "<text>" and the option stays empty.
    auto text = [](q7spr::MultiScene& m, const std::string& name, int l, int t, const char* authored = "") {
        m.track(name, 4).setScript(*authored ? authored : "<text>", l, t, l + 60, t - 20).option = authored;
    };
    // Shared by the month and week layouts, which need the same seven slots under the same control
    // names.
    auto slots = [&](q7spr::MultiScene& m) {
        for (int n = 1; n <= 7; ++n) {
            const std::string i = std::to_string(n);
            // Slots start at x = 20, 120 and so on up to 620. Each is 80 wide, so the last ends at
            // 700, inside the 800 wide layout.
            const int x = 20 + 100 * (n - 1);
            m.track("<layer>item" + i, 4).setScript("", x, 300, x + 80, 220);
            m.track("<layer>stamp" + i, 4).setScript("", x, 300, x + 80, 220);
            text(m, "<text>num" + i, x, 200);
            text(m, "<text>item" + i, x, 180);
            m.track("<scene>bg_" + i + "day_C", 1).scene = 0;
            m.track("<scene>none" + i, 1).scene = 0;
        }
        text(m, "<text>time", 20, 40);
    };
    auto& month = w.multiScene("LoginBonus", 1000);
    month.bound(0, {0, 0}, {800, 400});
    slots(month);
    // The names run from "<btn>tab01" to "<btn>tab04", at x = 100, 200, 300 and 400.
    for (int n = 1; n <= 4; ++n) {
        auto& tab = month.track("<btn>tab0" + std::to_string(n), 1);
        tab.scene = 0;
        tab.hasHeader = true;
        tab.header.x = 100.0f * n;
        tab.header.y = 380;
    }
    // The ## marks are left for the code under test to replace, so a test can tell filled text
    // from authored text.
    text(month, "<text>title", 20, 390, "##DAY## days left");
    text(month, "<text>title2", 300, 390, "day ##TODAY##");
    auto& week = w.multiScene("LoginBonus3", 1000);
    week.bound(0, {0, 0}, {800, 400});
    slots(week);
    // The underscore is part of this control's name; the term layout below uses "<text>New"
    // without it.
    text(week, "<_text>New", 20, 390);
    for (const char* stamp : {"LoginBonusEffect1", "LoginBonus1Effect", "LoginBonus3Effect"})
        w.multiScene(stamp, 1000).bound(0, {0, 0}, {40, 40});
    auto& term = w.multiScene("LoginTermEvent1", 1000);
    term.bound(0, {0, 0}, {800, 400});
    // An empty layer 800 wide and 300 high, the same size as the day layers "event3" and "event7"
    // below.
    term.track("<layer>daily", 4).setScript("", 0, 300, 800, 0);
    text(term, "<text>New", 20, 390,
         "from ##START_MONTH##/##START_DAY## to ##END_MONTH##/##END_DAY##");
    text(term, "<text>time", 20, 40);
    // One layer for each supported length. The slot spacing is the same as above, so "event3" ends
    // at x = 300 and "event7" at 700.
    for (int count : {3, 7}) {
        auto& days = w.multiScene("event" + std::to_string(count), 1000);
        days.bound(0, {0, 0}, {800, 300});
        for (int n = 1; n <= count; ++n) {
            const std::string i = std::to_string(n);
            const int x = 20 + 100 * (n - 1);
            days.track("<layer>item" + i, 4).setScript("", x, 300, x + 80, 220);
            days.track("<layer>stamp" + i, 4).setScript("", x, 300, x + 80, 220);
            text(days, "<text>item" + i, x, 180);
            // The digit comes first in this name: day 2 is "<text>2day", not "<text>day2".
            text(days, "<text>" + i + "day", x, 160);
            days.track("<scene>bg_" + i + "day_C", 1).scene = 0;
            // Each day has two backgrounds, one with the final C and one without: for day 2
            // "<scene>bg_2day_C" and "<scene>bg_2day_".
            days.track("<scene>bg_" + i + "day_", 1).scene = 0;
        }
    }
    // Nothing has been written to disk yet; the caller receives the writer and writes the file.
    return w;
}

}  // namespace attendancetest
