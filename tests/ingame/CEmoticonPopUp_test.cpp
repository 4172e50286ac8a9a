// @file The emoticon grid: buttons enabled by their animation and the ignore switch, the text sent, closing.
#include "ingame/scene/hud/CEmoticonPopUp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <string>

#include "ControllerFixture.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "host/engine/Director.h"
#include "host/engine/Menu.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7UILayer.h"

using namespace ingame_test;

namespace {

// Hosts the popup in a game scene under a running director, with its sprite and font files in a
// temporary directory. The font name, ignore option, game scene pointer and search path are shared
// by the whole process, so TearDown restores or clears each of them for the next test.
class EmoticonPopupTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ::mkdir((dir.path() + "/spr").c_str(), 0755);
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        fontName = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = dir.path() + "/tovi.ttf";
        writeFiles();
        // The option lives in a shared singleton, so the starting value is set here rather than
        // assumed. A test that wants it on sets it before open().
        option()->setIsIgnoreEmoticon(false);
        scene = CSceneGame::node();
        gfx::Director::getInstance()->runWithScene(gfx::Scene::create());
        gfx::Director::getInstance()->getRunningScene()->addChild(scene.get());
        cSingleton<CInGameData>::sharedClass()->setGameScene(scene.get());
    }
    void TearDown() override {
        option()->setIsIgnoreEmoticon(false);
        // CInGameData was given a bare pointer, so it is cleared before the fixture drops its own
        // reference to the scene.
        cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
        scene.reset();
        CCQ7UILayer::s_defaultFontName = fontName;
        Q7FileUtils::ClearSearchPath();
        ControllerFixture::TearDown();
    }
    cOption* option() { return cSingleton<cGlobal>::sharedClass()->getOption(); }

    // Puts the button grid and the animation of each emoticon into one sprite file. The return
    // type has to be void because ASSERT_TRUE leaves the function with a plain return.
    void writeFiles() {
        Q7SprWriter spr;
        spr.sheet(32, 16);
        auto& plain = spr.scene("plain", 500);
        plain.cell(0, 0, 40, 20, -1, 0);
        plain.bound(0, {0, 0}, {40, 20});
        auto& grid = spr.multiScene("emoticon", 1000);
        grid.bound(0, {0, 0}, {300, 200});
        // Emoticons 0..13; 1 has no animation, 13 is missing, so the list ends at 13.
        for (int n = 0; n < 13; ++n) {
            auto& t = grid.track("<btn>emoticon_" + std::to_string(n), 1);
            t.scene = 0;
            t.hasHeader = true;
        }
        for (const char* name : {"<btn>emoticononoff", "<btn>back", "<scene>Default", "<_scene>on", "<_scene>off"}) {
            auto& t = grid.track(name, 1);
            t.scene = 0;
            t.hasHeader = true;
        }
        // Button 14 sits behind the gap at 13. Counting every button present would give 14, while
        // counting up to the first gap gives 13.
        auto& lone = grid.track("<btn>emoticon_14", 1);
        lone.scene = 0;
        for (int n = 0; n < 13; ++n) {
            if (n == 1) continue;
            // The name carries 0 and the button number, the same pair a tap sends as text: button
            // 12 has emoticon_0_12 and sends "(0,12)".
            auto& ani = spr.multiScene("emoticon_0_" + std::to_string(n), 1000);
            ani.bound(0, {0, 0}, {40, 40});
            ani.track("<scene>face", 1).scene = 0;
        }
        ASSERT_TRUE(spr.write(dir.path() + "/spr/pop_emoticon_base.q7spr"));
        std::ofstream(dir.path() + "/tovi.ttf") << "font";
    }
    // A fatal assertion can't be used in a function that returns a value, so a null popup is only
    // recorded here and callers check it again before using it.
    CEmoticonPopUp* open() {
        CEmoticonPopUp* popup = INGAME::POPUP::nodeFromUIPopup<CEmoticonPopUp>(-1);
        EXPECT_NE(nullptr, popup);
        return popup;
    }
    // False also when the control is missing or is not a menu item, so only a true result proves
    // that the button exists.
    static bool enabled(CEmoticonPopUp* popup, int n) {
        auto* item = dynamic_cast<gfx::MenuItem*>(popup->getPopupUI()->getControl(("<btn>emoticon_" + std::to_string(n)).c_str()));
        return item && item->isEnabled();
    }
    // Like enabled(), this gives false for a missing control as well as for a hidden one.
    static bool shown(CEmoticonPopUp* popup, const char* name) {
        gfx::Node* node = popup->getPopupUI()->getControl(name);
        return node && node->isVisible();
    }

    testsupport::ScopedTempDir dir;
    std::string fontName;
    gfx::RefPtr<CSceneGame> scene;
};

TEST_F(EmoticonPopupTest, ButtonsNeedTheirAnimationAndTheListEndsAtTheFirstGap) {
    CEmoticonPopUp* popup = open();
    ASSERT_NE(nullptr, popup);
    // open() attaches nothing itself, so finding the popup under this tag shows that creating it
    // also added it to the game scene.
    EXPECT_EQ(popup, scene->getChildByTag(0x80000));
    EXPECT_EQ(13, popup->getEmoticonCount());
    EXPECT_TRUE(enabled(popup, 0));
    EXPECT_FALSE(enabled(popup, 1)) << "no animation";
    EXPECT_TRUE(enabled(popup, 12));
    EXPECT_FALSE(shown(popup, "<scene>Default"));
    EXPECT_TRUE(shown(popup, "<_scene>on"));
    EXPECT_FALSE(shown(popup, "<_scene>off"));
}

TEST_F(EmoticonPopupTest, IgnoreSwitchDisablesEveryButtonAndStaysOpen) {
    option()->setIsIgnoreEmoticon(true);
    CEmoticonPopUp* popup = open();
    ASSERT_NE(nullptr, popup);
    // These three have animations, so only the ignore switch can disable them. Button 1 would be
    // disabled either way and prove nothing here.
    for (int n : {0, 2, 12}) EXPECT_FALSE(enabled(popup, n)) << n;
    EXPECT_TRUE(shown(popup, "<scene>Default"));
    EXPECT_TRUE(shown(popup, "<_scene>off"));
    // Calls the handler directly with the control's name. The cast is there because OnCommand
    // takes a non-const char pointer.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>emoticononoff"));
    EXPECT_FALSE(option()->getIsIgnoreEmoticon());
    EXPECT_TRUE(enabled(popup, 2));
    EXPECT_FALSE(enabled(popup, 1)) << "still without its animation";
    EXPECT_FALSE(shown(popup, "<_scene>off"));
    EXPECT_EQ(popup, scene->getChildByTag(0x80000)) << "the grid stays open";
    EXPECT_TRUE(sentIds().empty());
}

TEST_F(EmoticonPopupTest, TapSendsTheEmoticonTextAndCloses) {
    // Holds a reference because the tap removes the popup from the scene, which could otherwise
    // free it during the test.
    gfx::RefPtr<CEmoticonPopUp> popup(open());
    ASSERT_TRUE(popup);
    // The case differs from the "<btn>emoticon_12" in the sprite file, so this also checks that
    // command names match regardless of case.
    popup->OnCommand(nullptr, const_cast<char*>("<BTN>Emoticon_12"));
    ASSERT_EQ((std::vector<int>{12007}), sentIds());
    EXPECT_EQ(Fields().i32(300).i64(9001).u8(0).text16("(0,12)").i32(0).i32(0).str(), sentBody(0));
    EXPECT_EQ(nullptr, scene->getChildByTag(0x80000)) << "closed";
}

TEST_F(EmoticonPopupTest, BoardOpensThenClosesTheGrid) {
    installBoard(4, {0, 0, -1, -1});
    // The qualified name bypasses virtual dispatch, so CObjectBoard's own version runs even if the
    // installed board overrides it. The same call opens the grid when it is absent and closes it
    // when it is there.
    board->CObjectBoard::BOARD_POP_EMOTICON(0, nullptr);
    gfx::RefPtr<gfx::Node> grid(scene->getChildByTag(0x80000));
    ASSERT_TRUE(grid);
    board->CObjectBoard::BOARD_POP_EMOTICON(0, nullptr);
    EXPECT_EQ(nullptr, scene->getChildByTag(0x80000));
}

TEST_F(EmoticonPopupTest, OnlyTwoIntegersInBracketsAreAnEmoticon) {
    struct Row {
        const char* text;
        bool ok;
        int a, b;
    };
    // The whole text must match: a missing bracket, a third number or trailing characters reject
    // it. Negative numbers pass, but 99999999999 does not fit a 32-bit int and is refused.
    const Row rows[] = {
        {"(0,12)", true, 0, 12}, {"(3,-4)", true, 3, -4}, {"(0,1)x", false, 0, 0}, {"(0,1", false, 0, 0},
        {"0,1)", false, 0, 0},   {"(a,1)", false, 0, 0},  {"(0,%s)", false, 0, 0}, {"(0,1,2)", false, 0, 0},
        {"", false, 0, 0},       {"(0,99999999999)", false, 0, 0},
    };
    for (const Row& row : rows) {
        int a = 0, b = 0;
        const bool ok = CObjectBoard::parseEmoticonText(row.text, static_cast<int>(std::strlen(row.text)), a, b);
        EXPECT_EQ(row.ok, ok) << row.text;
        // The outputs are compared for accepted texts only, so the test sets no rule for what a
        // and b hold after a rejection.
        if (row.ok) {
            EXPECT_EQ(row.a, a) << row.text;
            EXPECT_EQ(row.b, b) << row.text;
        }
    }
}

}  // namespace
