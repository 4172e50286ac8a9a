// @file Layouts of the mission popup for tests: "spr/lobby_tabbg.q7spr", "spr/lobby_mission.q7spr"
// and the detail popup of "spr/pop_store.q7spr".
#pragma once

#include <string>

#include "support/Q7SprWriter.h"

namespace missiontest {

// Builds the sprite files that the mission popup tests load, as q7spr scenes made of named tracks
// for buttons, texts, layers and pictures. Button and Text write the two commonest tracks, and the
// three builders each return a finished writer that the caller still has to save. Boxes are given
// as left, top, right, bottom with y growing upward, so a top of 590 goes with a bottom of 560.
inline void Button(q7spr::MultiScene& m, const std::string& name, float x, float y) {
    auto& t = m.track(name, 1);
    t.scene = 0;
    t.hasHeader = true;
    t.header.x = x;
    t.header.y = y;
}

// Layers and the scroll list use the same track kind 4; only the first script argument differs,
// empty for a layer and "<scroll>" for the list.
inline void Text(q7spr::MultiScene& m, const std::string& name, int l, int t, int r, int b) {
    m.track(name, 4).setScript("<text>", l, t, r, b);
}

/// The tab frame "lobbyBg_tab2" (tabs, new-marks, close, "<layer>contents").
inline Q7SprWriter TabFrame() {
    Q7SprWriter w;
    w.sheet(32, 16);
    // The first scene added to the writer, and the buttons and marks below refer to scene 0. It is
    // 40 by 20 around its origin, so a button placed at (100, 560) spans x 80 to 120 and y 550 to
    // 570.
    w.scene("btn", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
    auto& frame = w.multiScene("lobbyBg_tab2", 1000);
    frame.bound(0, {0, 0}, {1000, 600});
    // Spans the whole 1000 by 600 frame, the same size as the "bg" scene of the content file.
    frame.track("<layer>contents", 4).setScript("", 0, 600, 1000, 0);
    Button(frame, "<btn>tab01", 100, 560);
    Button(frame, "<btn>tab02", 250, 560);
    Button(frame, "<btn>close", 950, 560);
    frame.track("<_scene>new1", 1).scene = 0;
    frame.track("<_scene>new2", 1).scene = 0;
    return w;
}

/// "bg" (list 900 wide, gauge, all-clear claim, reward looks) and the 200-wide card "list".
inline Q7SprWriter MissionContent() {
    Q7SprWriter w;
    w.sheet(32, 16);
    w.scene("btn", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
    auto& bg = w.multiScene("bg", 1000);
    bg.bound(0, {0, 0}, {1000, 600});
    // The view is 900 wide and 300 high. Cards are 200 wide and 300 high, so four fit whole when
    // set side by side and a fifth would be cut.
    bg.track("<scroll>list", 4).setScript("<scroll>", 50, 500, 950, 200);
    Text(bg, "<text>AllMission", 50, 590, 500, 560);
    bg.track("<_layer>gauge", 4).setScript("", 50, 150, 600, 120);
    Text(bg, "<_text>gauge_txt", 50, 110, 600, 90);
    // The plain and the "_D" button share one place, so a test has to tell them apart by name or
    // visibility, not by position.
    Button(bg, "<btn>recieve", 800, 100);
    Button(bg, "<btn>recieve_D", 800, 100);
    Text(bg, "<_text>recieve", 780, 110, 840, 90);
    Text(bg, "<_text>recieve_D", 780, 110, 840, 90);
    for (const char* look : {"<_scene>gold", "<_scene>dia", "<_scene>gold_D", "<_scene>dia_D"}) {
        auto& t = bg.track(look, 1);
        t.scene = 0;
        t.hasHeader = true;
        t.header.x = 770;
        t.header.y = 100;
    }
    bg.track("<_layer>balloon", 4).setScript("", 780, 130, 820, 110);
    auto& card = w.multiScene("list", 1000);
    card.bound(0, {0, 0}, {200, 300});
    card.track("<_layer>missionImage", 4).setScript("", 10, 290, 190, 150);
    card.track("<_layer>missionBg", 4).setScript("", 10, 290, 190, 150);
    // These texts share one box, and the buttons below share one point, so positions on the card
    // say nothing about which control is meant.
    for (const char* name : {"<_text>MissionName", "<_text>MissionName2", "<_text>Mission", "<_text>Lock_Lv",
                             "<_text>MissionRecieve", "<_text>Mission_d"})
        Text(card, name, 10, 140, 190, 110);
    for (const char* name : {"<_btn>Mission", "<_btn>MissionRecieve", "<_btn>Lock_Lv", "<btn>info"})
        Button(card, name, 100, 40);
    for (const char* name : {"<_scene>new", "<_scene>Mission_d", "<_scene>dark", "<_scene>icon_lock"})
        card.track(name, 1).scene = 0;
    card.track("<_layer>balloon01", 4).setScript("", 90, 80, 110, 60);
    return w;
}

/// The detail popup "mission_pop01" of "spr/pop_store.q7spr" (go, send and the sent mark).
inline Q7SprWriter MissionDetail() {
    Q7SprWriter store;
    store.sheet(32, 16);
    store.scene("btn", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
    auto& detail = store.multiScene("mission_pop01", 1000);
    detail.bound(0, {0, 0}, {300, 200});
    // Unlike Button(), this sets no header, so the three tracks carry no position of their own.
    for (const char* name : {"<btn>Go", "<btn>Send", "<scene>Send_D"}) detail.track(name, 1).scene = 0;
    return store;
}

}  // namespace missiontest
