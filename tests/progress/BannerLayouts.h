// @file Layouts of the floating event banner for tests: its frame in "spr/lobby.q7spr" and a page of its own file.
#pragma once

#include "support/Q7SprWriter.h"
#include "text/UtilSceneFixture.h"

namespace bannertest {

/// "spr/lobby.q7spr": "banner_event" (300 x 100: banner and dot layers, background, empty look, the banner and
/// arrow buttons) and the "dot".
inline Q7SprWriter BannerFrame() {
    Q7SprWriter w;
    w.sheet(32, 16);
    w.scene("btn", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
    auto& banner = w.multiScene("banner_event", 1000);
    banner.bound(0, {0, 0}, {300, 100});
    banner.track("<layer>banner", 4).setScript("", 0, 100, 300, 0);
    banner.track("<layer>dot", 4).setScript("", 0, 20, 300, 0);
    for (const char* name : {"<scene>bg", "<scene>empty"}) banner.track(name, 1).scene = 0;
    for (const char* name : {"<btn>banner", "<btn>left", "<btn>right"}) {
        auto& t = banner.track(name, 1);
        t.scene = 0;
        t.hasHeader = true;
        t.header.x = 150;
        t.header.y = 50;
    }
    auto& dot = w.multiScene("dot", 1000);
    dot.bound(0, {0, 0}, {10, 10});
    dot.track("<scene>dot", 1).scene = 0;
    return w;
}

/// "spr/float_page.q7spr": the banner page "page" with its "<text>time".
inline Q7SprWriter BannerPage() {
    Q7SprWriter p;
    p.sheet(32, 16);
    auto& page = p.multiScene("page", 1000);
    page.bound(0, {0, 0}, {300, 100});
    utiltest::TextTrack(page, "<text>time", 10, 90, 290, 70);
    return p;
}

}  // namespace bannertest
