// @file The HUD button row: which buttons show for a tutorial, a story game and a normal game (chat switch, friend
// room, chat bar, observers), the chat marks, commands and the game pad; and the gauge's steps and wraps.
#include "ingame/scene/hud/CGameHudBtnLayer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ControllerFixture.h"
#include "core/cOption.h"
#include "host/engine/Director.h"
#include "host/engine/Menu.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/scene/hud/CUi_Gage.h"
#include "story/STORYMODE.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7UILayer.h"
#include "support/StoryModeState.h"

using namespace ingame_test;

namespace {

// Each name starts with the five characters of <btn>, which visible() and pad() cut off with
// substr(5). The order here fixes the order of the words in the strings the tests expect, and also
// the place of each button in the written layout.
const std::vector<std::string> kButtons = {"<btn>stop", "<btn>emoticon", "<btn>Chat",
                                           "<btn>Chat_OFF", "<btn>Guide", "<btn>Observer"};

// Gives the tests a HUD sprite file of their own, a running scene and a started four-player board.
// The option, room, function switches, font name and search path are shared by the whole process,
// so a test sets what it relies on and TearDown puts back what later tests could trip over.
class HudButtonsTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ::mkdir((dir.path() + "/spr").c_str(), 0755);
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        writeFiles();
        // Kept for TearDown, because the name is a static of the UI layer and would otherwise go
        // on pointing into this test's folder.
        fontName = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = dir.path() + "/tovi.ttf";
        running = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(running);
        installBoard(4, {0, 0, 0, 0});
        // The layer takes commands only in a started game; the end of the chat mark test switches
        // this off to show it.
        board->setGameStart(true);
    }
    void TearDown() override {
        // Runs after a failed ASSERT too, which leaves the test in the middle of its case table
        // and could leave switch 12 or the story mode on.
        setFunction(12, false);
        storytest::SetStoryMode(false);
        CCQ7UILayer::s_defaultFontName = fontName;
        Q7FileUtils::ClearSearchPath();
        ControllerFixture::TearDown();
    }
    void writeFiles() {
        Q7SprWriter hud;
        hud.sheet(32, 16);
        for (const char* name : {"plain", "friend_new_eff", "clan_new_eff"}) {
            auto& s = hud.scene(name, 500);
            s.cell(0, 0, 40, 20, -1, 0);
            s.bound(0, {0, 0}, {40, 20});
        }
        // Both layouts get the same tracks, so a different set of buttons in a story game comes
        // from the layer's own choice and not from a control the layout lacks.
        for (const char* multi : {"ingame_btn", "ingame_btn_story"}) {
            auto& m = hud.multiScene(multi, 1000);
            m.bound(0, {0, 0}, {400, 100});
            float x = 0;
            // The buttons stand 50 apart and are 40 wide, so they do not overlap: x runs 0, 50,
            // 100 up to 250 for Observer, which ends at 290 inside the 400 wide bound.
            for (const std::string& name : kButtons) {
                auto& t = m.track(name, 1);
                t.scene = 0;
                t.hasHeader = true;
                t.header.x = x;
                x += 50;
            }
            for (const char* scene : {"<_scene>clan_new", "<_scene>friend_new"}) m.track(scene, 1).scene = 0;
            for (const char* layer : {"<_layer>friend_new", "<_layer>clan_new", "<layer>recording"})
                m.track(layer, 4).setScript("", 0, 50, 50, 0);
            m.track("<_text>Observer_num", 4).setScript("k_observers", 0, 100, 100, 50);
        }
        ASSERT_TRUE(hud.write(dir.path() + "/spr/hud.q7spr"));
        // The file holds just the four letters "font", so it can be found by name but has no
        // glyphs; the tests look at names and visibility, not at drawn text.
        FILE* file = std::fopen((dir.path() + "/tovi.ttf").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        std::fputs("font", file);
        std::fclose(file);
    }
    // Writes the local and the server value alike, so the result does not depend on which of the
    // two decides. The refresh comes last, after both values are in place.
    static void setFunction(int id, bool on) {
        cFunctionOnOff& switches = CLocalizeManager::sharedClass()->getFunctionOnOff();
        switches.setFuncData(id, "", "", on, 0, 0);
        switches.setFuncDataServerOn(id, on);
        switches.refreshFuncDatas();
    }
    /// The visible buttons, in the button order.
    static std::string visible(CGameHudBtnLayer* layer) {
        // A control that is missing counts the same as a hidden one. With emoticon, Chat and Guide
        // visible the result is "emoticon Chat Guide"; with none it is the empty string, which the
        // plain tutorial expects.
        std::string out;
        for (const std::string& name : kButtons) {
            gfx::Node* node = layer->getControl(name.c_str());
            if (node && node->isVisible()) out += (out.empty() ? "" : " ") + name.substr(5);
        }
        return out;
    }
    // Keeps the order of the layer's own list, unlike visible(), so a comparison also checks the
    // order in which the pad walks through the buttons.
    static std::string pad(CGameHudBtnLayer* layer) {
        std::string out;
        for (const std::string& name : layer->getPadButtons()) out += (out.empty() ? "" : " ") + name.substr(5);
        return out;
    }
    // The layer picks its layout and buttons while it is created, so tutorial, story, room and
    // option state must be set before this call. EXPECT is used because ASSERT cannot return from
    // a function with a result; a caller that needs the layer checks it again.
    gfx::RefPtr<CGameHudBtnLayer> make() {
        gfx::RefPtr<CGameHudBtnLayer> layer(create_func<CGameHudBtnLayer>::create());
        EXPECT_TRUE(layer);
        return layer;
    }

    testsupport::ScopedTempDir dir;
    std::string fontName;
    gfx::Scene* running = nullptr;
};

}  // namespace

// Runs one table over all kinds of game. The rows also fix which rule wins: a friend room keeps
// Chat although the switch is off, a story game hides Observer even with two observers, and a
// tutorial hides everything except the stop button of a story.
TEST_F(HudButtonsTest, TheButtonsShownFollowTheKindOfGame) {
    struct Case {
        const char* what;
        bool tutorial, story, chatOff, friendRoom, chatBar, observer;
        int observers;
        const char* shown;
        const char* padOrder;
    };
    // The last two columns differ in the row with observers alone: the Observer button is shown
    // but is no stop for the game pad.
    const Case cases[] = {
        {"normal game", false, false, false, false, false, false, 0, "emoticon Chat Guide", "emoticon Chat Guide"},
        {"with observers", false, false, false, false, false, false, 2, "emoticon Chat Guide Observer",
         "emoticon Chat Guide"},
        {"chat switched off", false, false, true, false, false, false, 0, "emoticon Chat_OFF Guide",
         "emoticon Chat_OFF Guide"},
        {"friend room keeps chat", false, false, true, true, false, false, 0, "emoticon Chat Guide",
         "emoticon Chat Guide"},
        {"chat barred", false, false, false, false, true, false, 0, "Guide", "Guide"},
        {"observing", false, false, false, false, false, true, 0, "Chat Guide", "Chat Guide"},
        {"story", false, true, false, false, false, false, 2, "stop Guide", "stop Guide"},
        {"tutorial", true, false, false, false, false, false, 2, "", ""},
        {"story tutorial", true, true, false, false, false, false, 0, "stop", "stop"},
    };
    cRoom* room = cSingleton<cRoom>::sharedClass();
    for (const Case& c : cases) {
        tutorial->SetUseInGameScript(c.tutorial);
        storytest::SetStoryMode(c.story);
        setFunction(12, c.chatOff);
        room->getRoomInfo()->Secret = c.friendRoom ? 1 : 0;
        cSingleton<cGlobal>::sharedClass()->getOption()->setChildChatLock(c.chatBar);
        // The room is shared by the cases. Without this the two observers of the second row would
        // still be there in the third, and Observer would show where only "emoticon Chat_OFF
        // Guide" is expected.
        room->ClearAllObserveGame();
        room->setGameObserver(c.observer);
        for (int i = 0; i < c.observers; ++i) {
            // The braces zero the record, and the ids 500 and 501 keep two observers of one case
            // apart.
            JOIN_OBSERVE_GAME_PLAYER_INFO info{};
            info.userUID = 500 + i;
            room->AddObservePlayerInfo(info);
        }
        gfx::RefPtr<CGameHudBtnLayer> layer = make();
        ASSERT_TRUE(layer) << c.what;
        // Only the story flag picks the layout; a tutorial outside the story stays on
        // "ingame_btn".
        EXPECT_EQ(c.story ? "ingame_btn_story" : "ingame_btn", layer->getMultiSceneName()) << c.what;
        EXPECT_EQ(c.shown, visible(layer.get())) << c.what;
        EXPECT_EQ(c.padOrder, pad(layer.get())) << c.what;
    }
}

// Kind 4 raises the clan mark and kind 3 the friend mark. Both share one "new" flag, and while it
// is up a further message changes nothing on screen.
TEST_F(HudButtonsTest, OnlyTheFirstChatMarkShowsUntilTheChatWindowOpens) {
    gfx::RefPtr<CGameHudBtnLayer> layer = make();
    gfx::Node* clan = layer->getControl("<_scene>clan_new");
    gfx::Node* buddy = layer->getControl("<_scene>friend_new");
    ASSERT_TRUE(clan && buddy);
    EXPECT_FALSE(clan->isVisible());
    EXPECT_FALSE(buddy->isVisible());
    layer->setChatBtnNew(4);
    layer->setChatBtnNew(3);
    EXPECT_TRUE(clan->isVisible());
    EXPECT_FALSE(buddy->isVisible());
    // The winning mark has exactly one child in its layer and the refused one has none, so the
    // second call did not add an effect behind a hidden mark.
    EXPECT_EQ(1u, layer->getControl("<_layer>clan_new")->getChildrenCount());
    EXPECT_EQ(0u, layer->getControl("<_layer>friend_new")->getChildrenCount());

    // Opening the chat window clears the marks; the next friend message shows its own.
    layer->onCommand(nullptr, const_cast<char*>("<btn>chat"));
    // The command was spelt with a small c, while the control is named with a capital one, and it
    // still cleared the mark.
    EXPECT_FALSE(clan->isVisible());
    EXPECT_EQ(0u, layer->getControl("<_layer>clan_new")->getChildrenCount());
    layer->setChatBtnNew(3);
    EXPECT_TRUE(buddy->isVisible());
    EXPECT_EQ(1u, layer->getControl("<_layer>friend_new")->getChildrenCount());
    // Another kind only sets the flag.
    layer->clearChatBtnNew();
    layer->setChatBtnNew(2);
    // With kind 2 the flag is up and no mark shows. That also blocks the clan message that
    // follows, since the flag and not a visible mark is what is checked.
    EXPECT_TRUE(layer->getChatNewFlag());
    EXPECT_FALSE(clan->isVisible() || buddy->isVisible());
    layer->setChatBtnNew(4);
    EXPECT_FALSE(clan->isVisible());

    // Before the game has started no command is taken.
    layer->setChatBtnNew(4);
    board->setGameStart(false);
    // Clearing directly works without a started game, so the next message can raise the clan mark
    // again. The mark then outlives the Chat command, which shows that the command was refused.
    layer->clearChatBtnNew();
    layer->setChatBtnNew(4);
    layer->onCommand(nullptr, const_cast<char*>("<btn>Chat"));
    EXPECT_TRUE(clan->isVisible());
}

// The focus index counts within the pad's list and not within all buttons. Key 1004 returns true
// only when a button was really pressed.
TEST_F(HudButtonsTest, TheGamePadPressesTheFocusedVisibleButton) {
    gfx::RefPtr<CGameHudBtnLayer> layer = make();
    running->addChild(layer.get());
    ASSERT_EQ("emoticon Chat Guide", pad(layer.get()));
    layer->setChatBtnNew(3);
    // In "emoticon Chat Guide" index 1 is Chat. Its press drops the flag raised just before, and
    // that is how the test sees which button was hit.
    layer->setFocusIndex(1);
    EXPECT_TRUE(layer->onIngamePadKeyState(1004, true));
    EXPECT_FALSE(layer->getChatNewFlag()) << "the Chat button was pressed";
    auto* chat = dynamic_cast<gfx::MenuItem*>(layer->getControl("<btn>Chat"));
    ASSERT_NE(nullptr, chat);
    chat->setEnabled(false);
    EXPECT_FALSE(layer->onIngamePadKeyState(1004, true));
    // The list has three entries, so index 7 points past its end and the key must stay unhandled.
    layer->setFocusIndex(7);
    EXPECT_FALSE(layer->onIngamePadKeyState(1004, true));

    tutorial->SetUseInGameScript(true);
    // The tutorial flag alone does not change an existing layer; this call works out the buttons
    // and the pad list anew, and the list is now empty.
    layer->setVisibleBtns();
    layer->setFocusIndex(0);
    EXPECT_FALSE(layer->onIngamePadKeyState(1004, true)) << "an empty list leaves the key unhandled";
}

// Checks the gauge by its values after fixed time steps of 0.02 s, fifty to the second.
TEST(GageTest, AGaugeWithWrapsPassesOneEachTimeAndSettlesOnTheTarget) {
    gfx::RefPtr<CUi_Gage> gage(CUi_Gage::NewObj());
    ASSERT_TRUE(gage);
    gage->CreateObj(0.2f);
    EXPECT_FLOAT_EQ(0.2f, gage->getCurrent());
    int updates = 0, wraps = 0;
    float last = gage->getCurrent();
    gage->SetUpdateTarget([&](CUi_Gage* g) {
        ++updates;
        // The gauge rises here, so a value below the last one can only mean that it passed the top
        // and began again.
        if (g->getCurrent() < last) ++wraps;
        last = g->getCurrent();
    });
    gage->SetGageValueWithCount(0.7f, 1.0f, 2);
    // From 0.2 to 0.7 with two wraps is 2 + 0.5 = 2.5 gauge lengths. Spread over the 50 steps of
    // one second that gives 0.05 a step.
    EXPECT_FLOAT_EQ(2.5f / 50.0f, gage->getSpeed());
    // Ten updates more than the 50 needed, to show that the gauge rests on the target. The
    // callback still runs on those, hence 60 updates.
    for (int i = 0; i < 60; ++i) gage->updateGame(0.02f);
    EXPECT_EQ(2, wraps);
    EXPECT_EQ(0, gage->getWrapCount());
    EXPECT_FLOAT_EQ(0.7f, gage->getCurrent());
    EXPECT_EQ(60, updates);

    // Without wraps it moves toward the target and stops on it, down as well as up.
    gage->SetGageValue(0.1f, 0.5f);
    // Half a second is 25 updates. After 12 the value is still on its way down, and after 32 it
    // has stopped on 0.1 without passing it.
    for (int i = 0; i < 12; ++i) gage->updateGame(0.02f);
    EXPECT_GT(gage->getCurrent(), 0.1f);
    for (int i = 0; i < 20; ++i) gage->updateGame(0.02f);
    EXPECT_FLOAT_EQ(0.1f, gage->getCurrent());
    // A duration of zero sets the value at once, with no update needed and a speed of 0.
    gage->SetGageValue(0.9f, 0.0f);
    EXPECT_FLOAT_EQ(0.9f, gage->getCurrent());
    EXPECT_FLOAT_EQ(0.0f, gage->getSpeed());
    gage->SetGageValueWithCount(0.3f, 0.0f, 0);
    EXPECT_FLOAT_EQ(0.3f, gage->getCurrent());
}
