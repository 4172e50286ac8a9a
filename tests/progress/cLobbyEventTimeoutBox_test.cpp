// @file Tests of the lobby's event time-out box: the marquee rule, one box per announced text on the lobby, and
// its taps by notice kind.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "lobby/LobbyMessageFixture.h"
#include "host/render/Q7FileUtils.h"
#include "progress/cLobbyEventTimeoutBox.h"
#include "support/Q7SprWriter.h"
#include "support/TempPath.h"
#include "ui/CCQ7Font.h"
#include "ui/cNavigationSystem.h"

namespace {

TEST(TimeoutBoxMarquee, TravelTimeAndEnds) {
    struct Row {
        const char* name;
        float clip, text;
        bool arabic;
        int64_t speed;
        float start, end, seconds;
    };
    // Text running left ends at minus its width and a margin of 20: 800 gives -820. Arabic text
    // starts at 400 - 800 = -400 and ends at 400 + 20 = 420, so both travel 820. Text no wider
    // than the clip gets 0 seconds and stands still, though its end is still worked out. Speed is
    // a percentage: 200 turns 6 seconds into 3.
    const Row rows[] = {
        {"fits: stands at its start", 400, 300, false, 100, 0, -320, 0},
        {"exactly fits", 400, 400, false, 100, 0, -420, 0},
        {"too wide", 400, 800, false, 100, 0, -820, 6},
        {"option 200 halves the time", 400, 800, false, 200, 0, -820, 3},
        {"option 0 counts as 100", 400, 800, false, 0, 0, -820, 6},
        {"option below 0 counts as 100", 400, 800, false, -5, 0, -820, 6},
        {"Arabic runs the other way", 400, 800, true, 100, -400, 420, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const cLobbyEventTimeoutBox::Marquee m =
            cLobbyEventTimeoutBox::marqueeOf(row.clip, 0, row.text, row.arabic, row.speed);
        EXPECT_FLOAT_EQ(m.startX, row.start);
        EXPECT_FLOAT_EQ(m.endX, row.end);
        EXPECT_FLOAT_EQ(m.seconds, row.seconds);
    }
}

/// The lobby started with "<layer>event_banner" and the box scene "event_banner" in "spr/lobby.q7spr".
class TimeoutBoxTest : public lobbytest::LobbyMessageTest {
protected:
    // The layout file and its search path must be in place before StartScene, because the lobby
    // takes its banner layer from that file. The base set-up comes first, as it provides the lobby
    // used here.
    void SetUp() override {
        LobbyMessageTest::SetUp();
        // The tap test ends in this scene, so it has to be registered for the scene change to have
        // a target.
        registerRecording({SCENE_GACHA});
        // The path ends with a slash, so the names below can be appended directly.
        dir = testsupport::TempPath("timeout_box_spr/");
        ::mkdir(dir.c_str(), 0755);
        ::mkdir((dir + "spr").c_str(), 0755);
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("btn", 500).cell(-100, -20, 100, 20, -1, 0).bound(0, {-100, -20}, {100, 20});
        auto& frame = w.multiScene("Lobby_frame1", 1000);
        frame.bound(0, {0, 0}, {1280, 720});
        // The layer runs from 400 to 800 and from 700 to 650, which is 400 by 50, the same size as
        // the box scene.
        frame.track("<layer>event_banner", 4).setScript("", 400, 700, 800, 650);
        auto& box = w.multiScene("event_banner", 1000);
        box.bound(0, {0, 0}, {400, 50});
        auto& button = box.track("<btn>event_banner", 1);
        button.scene = 0;
        button.hasHeader = true;
        // The header puts the button at the centre of the 400 by 50 box, and its scene reaches 100
        // to either side of that point.
        button.header.x = 200;
        button.header.y = 25;
        box.track("<_layer>layer", 4).setScript("", 10, 45, 390, 5);
        box.track("<_text>MainText", 4).setScript("<text>", 10, 45, 390, 5);
        ASSERT_TRUE(w.write(dir + "spr/lobby.q7spr"));
        Q7FileUtils::addSearchPath(dir.c_str(), 2, 3);
        lobby->StartScene();
        ASSERT_NE(cLobbyEventTimeoutBox::getLobbyEventBannerLayer(), nullptr);
    }
    // Undoes the set-up in reverse. The file goes before its directories, because rmdir removes
    // only an empty directory, and the base tear-down runs last.
    void TearDown() override {
        lobby->EndScene();
        Q7FileUtils::ClearSearchPath();
        std::remove((dir + "spr/lobby.q7spr").c_str());
        ::rmdir((dir + "spr").c_str());
        ::rmdir(dir.c_str());
        LobbyMessageTest::TearDown();
    }

    std::string dir;
};

TEST_F(TimeoutBoxTest, OneBoxPerTextAndHideRemovesIt) {
    cLobbyEventTimeoutBox::show("Sale ends soon");
    cLobbyEventTimeoutBox* first = cLobbyEventTimeoutBox::shown();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getText(), "Sale ends soon");
    cLobbyEventTimeoutBox::show("Sale ends soon");
    // The same pointer proves that the box was kept; a rebuilt one with equal text would pass a
    // check on the text alone.
    EXPECT_EQ(cLobbyEventTimeoutBox::shown(), first) << "the same notice keeps its box";
    cLobbyEventTimeoutBox::show("Dice week ends soon");
    ASSERT_NE(cLobbyEventTimeoutBox::shown(), nullptr);
    // From here the first pointer must not be used, since its box has been replaced. The text is
    // compared because a new box could be given the old address.
    EXPECT_EQ(cLobbyEventTimeoutBox::shown()->getText(), "Dice week ends soon") << "another notice: rebuilt";
    // One child means the old box left the layer instead of staying under the new one.
    EXPECT_EQ(cLobbyEventTimeoutBox::getLobbyEventBannerLayer()->getChildrenCount(), 1u);
    cLobbyEventTimeoutBox::hide();
    EXPECT_EQ(cLobbyEventTimeoutBox::shown(), nullptr);

    showScene(SCENE_ROOM);
    EXPECT_EQ(cLobbyEventTimeoutBox::getLobbyEventBannerLayer(), nullptr) << "only on the lobby";
    // There is no layer to hold a box now; the check is only that the call returns.
    cLobbyEventTimeoutBox::show("x");
}

TEST_F(TimeoutBoxTest, TapsGoWhereTheNoticeKindSays) {
    cLobbyEventTimeoutBox::show("Shop sale");
    cLobbyEventTimeoutBox* box = cLobbyEventTimeoutBox::shown();
    ASSERT_NE(box, nullptr);
    global->setNoticeKind(3);
    // The handler is called directly with a null sender, so the control name alone picks the
    // action. The cast is needed because the parameter is a non-const char pointer.
    box->OnCommand(nullptr, const_cast<char*>("<btn>event_banner"));
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY) << "kinds outside 4 to 9 do nothing";
    global->setNoticeKind(4);
    // Starting from 5 makes the last check meaningful: the 0 found there can only have been
    // written by the tap.
    global->setGotoState(5);
    // 18 frames of 0.02 make 0.36 seconds. Without them the second tap would be dropped as too
    // close to the first.
    gfx::test::stepFrames(18, 0.02f);  // past the command delay
    box->OnCommand(nullptr, const_cast<char*>("<btn>event_banner"));
    // The scene change must be finished before the current scene is read.
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_GACHA);
    EXPECT_EQ(global->getGotoState(), 0);
}

}  // namespace
