// @file Fixture of the story popup tests: the story fixture with a resource folder for sprites, a font for the
// text controls, and writers of the control tracks the popups look up.
#pragma once

#include <sys/stat.h>

#include <string>

#include "support/Q7SprWriter.h"
#include "tests/story/StoryFixture.h"
#include "ui/CCQ7UILayer.h"
#include "ui/FakeFontFolder.h"

namespace storytest {

class StoryPopupFixture : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        ::mkdir((files->root() + "spr").c_str(), 0755);
        ASSERT_TRUE(fonts.make((files->root() + "font_XXXXXX").c_str()));
        savedFont = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = fonts.fontPath;
    }
    void TearDown() override {
        CCQ7UILayer::s_defaultFontName = savedFont;
        StoryFixture::TearDown();
    }
    /// A text control with a text track (built with the fixture's font).
    static void text(q7spr::MultiScene& m, const char* name, int width = 200, int height = 20) {
        auto& track = m.track(name, 4);
        track.hasText = true;
        track.text.rect[2] = width;
        track.text.rect[3] = height;
    }
    static void sprite(q7spr::MultiScene& m, const char* name) { m.track(name, 1).scene = 0; }
    static void layer(q7spr::MultiScene& m, const char* name) { m.track(name, 4).setScript("", 0, 100, 100, 0); }
    static void button(q7spr::MultiScene& m, const char* name) {
        auto& t = m.track(name, 1);
        t.scene = 0;
        t.hasHeader = true;
    }
    /// Writes the sprite file under "spr/".
    bool write(Q7SprWriter& spr, const char* name) const { return spr.write(files->root() + "spr/" + name); }

    FakeFontFolder fonts;   ///< the text controls' font
    std::string savedFont;  ///< the default font before the test
};

}  // namespace storytest
