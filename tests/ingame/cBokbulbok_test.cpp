// @file The roulette card view over stepped frames: the card with its clipped text, the confirmation with the
// name and background popups, the countdown from the HUD turn timer, the tutorial hand-off of commands, the
// roulette and the answers of its end.
#include "ingame/controller/cBokbulbok.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "ControllerFixture.h"
#include "host/engine/Director.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/controller/cPippetAndFriendsMap.h"
#include "ingame/scene/CSceneGame.h"
#include "net/CCommMsg.h"
#include "script/CScriptMgr.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7UILayer.h"
#include "support/ProbeRecorder.h"

using namespace ingame_test;

namespace {

// Drives the roulette card view through its stages and looks at what each leaves on screen or
// sends. The fixture writes small sprite files, seats two players and puts a cPippetAndFriendsMap
// into a game scene. Tests feed it messages through receive(), advance time with step() and find
// the stages by child tag: 1 for the card, 2 for the confirmation, 3 for the roulette. The
// durations given in writeFiles decide how long the tests must step, so the two have to change
// together.
constexpr int kCard = 8;

class BokbulbokTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ::mkdir((dir.path() + "/spr").c_str(), 0755);
        // Files are looked up by path, so the temporary folder joins the search path here, and its
        // spr folder has to exist before writeFiles runs.
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        writeFiles();
        cRoom* room = cSingleton<cRoom>::sharedClass();
        room->getRoomInfo()->mapKind = 2;
        // The server's numbers differ from the local ones: server player 2 is local 0 and server
        // player 0 is local 1. So openCard(2) acts on huds[0] and openCard(0) on huds[1].
        seat(0, 2, 9001);
        seat(1, 0, 9002);
        room->GetPlayerInfo(0)->UI.iUserNum = 77;
        scene = CSceneGame::node();
        gfx::Director::getInstance()->runWithScene(gfx::Scene::create());
        gfx::Director::getInstance()->getRunningScene()->addChild(scene.get());
        cSingleton<CInGameData>::sharedClass()->setGameScene(scene.get());
        roulette = cPippetAndFriendsMap::node();
        scene->addChild(roulette.get(), cMapBase::kSceneTag, cMapBase::kSceneTag);
        installBoard(4, {0, 1, -1, -1});
    }
    void TearDown() override {
        // Takes the scene out of the shared game data before the references are dropped, so that
        // nothing looks up a scene that is going away.
        cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
        Q7FileUtils::ClearSearchPath();
        roulette.reset();
        scene.reset();
        ControllerFixture::TearDown();
    }
    /// Step_01 (1 s, text box 200 x 50), its text of card 8 (0.5 s, three text scenes), Step_02 with the start
    /// button, the countdown and front layers, the name and background popups, the roulette of target 1 (1.5 s).
    void writeFiles() {
        Q7SprWriter w;
        w.sheet(32, 16);
        auto& cell = w.scene("cell", 500);
        cell.cell(0, 0, 100, 40, -1, 0);
        cell.bound(0, {0, 0}, {100, 40});
        {
            auto& m = w.multiScene("Step_01", 1000);
            m.bound(0, {0, 0}, {400, 300});
            // The box runs from x 100 to 300 and from y 200 to 250, which gives the 200 x 50
            // clipping rectangle the card test expects.
            m.track("<layer>textlayer", 4).setScript("", 100, 250, 300, 200);
        }
        {
            auto& m = w.multiScene("Step_01_Text_" + std::to_string(kCard), 500);
            // Three times as wide as the 200 of the text box, so the text does not fit without
            // clipping.
            m.bound(0, {0, 0}, {600, 50});
            for (int i = 1; i <= 3; ++i) {
                auto& t = m.track("<scene>Text" + std::to_string(i), 1);
                t.scene = 0;
            }
        }
        {
            auto& m = w.multiScene("Step_02", 1000);
            m.bound(0, {0, 0}, {400, 300});
            auto& start = m.track("<btn>start", 1);
            start.scene = 0;
            // A square of 100 x 100, from 300 to 400 and from 200 to 300. The timer sprite below
            // is 50 x 50, hence the scale of 2 in the countdown test.
            m.track("<layer>dTimer", 4).setScript("", 300, 300, 400, 200);
            m.track("<layer>setp_02_front", 4).setScript("", 0, 300, 400, 0);
        }
        w.multiScene("stop_02_front", 1000).bound(0, {0, 0}, {10, 10});
        {
            auto& m = w.multiScene("user_ID", 1000);
            m.bound(0, {0, 0}, {200, 50});
            m.track("<layer>Name", 4).setScript("", 0, 50, 200, 0);
        }
        {
            auto& m = w.multiScene("bg_empty", 1000);
            m.bound(0, {0, 0}, {1280, 720});
            m.track("<layer>bg_eft", 4).setScript("", 0, 720, 1280, 0);
        }
        w.multiScene("bg_eft", 2000).bound(0, {0, 0}, {10, 10});
        {
            auto& m = w.multiScene("Step_03_Usertype", 1000);
            m.bound(0, {0, 0}, {400, 300});
            m.track("<layer>eft_roulette", 4).setScript("", 0, 300, 400, 0);
            m.track("<layer>eft_arrow", 4).setScript("", 0, 300, 400, 0);
        }
        for (int v = 1; v <= 3; ++v) {
            w.multiScene("Step_03_Usertype1_" + std::to_string(v), 1500).bound(0, {0, 0}, {10, 10});
            w.multiScene("Step_03_Usertype_Arrow_" + std::to_string(v), 300).bound(0, {0, 0}, {10, 10});
        }
        ASSERT_TRUE(w.write(dir.path() + "/spr/GameBokbulbok.q7spr"));
        Q7SprWriter timer;
        timer.sheet(32, 16);
        // The 9 s of this animation set the countdown's start: the delay is the time left minus 9.
        timer.multiScene("BgTimer", 9000).bound(0, {0, 0}, {50, 50});
        ASSERT_TRUE(timer.write(dir.path() + "/spr/Bg_Timer.q7spr"));
    }
    template <class T>
    void receive(int id, const T& record) {
        CCommMsg msg;
        void* where = nullptr;
        ASSERT_TRUE(msg.SetHeader(id, sizeof(T)) && msg.PushData(&where, &record, sizeof(T)));
        std::vector<char> bytes(msg.GetData(), msg.GetData() + msg.GetTotalSize());
        roulette->OnReceive(bytes.data(), id, static_cast<int>(bytes.size()));
    }
    void openCard(int spn) {
        SScBokbulbokCardOpen card{};
        card.iSvrPNum = spn;
        // Must match the number in the scene name Step_01_Text_8, which is built from the same
        // constant.
        card.iBokbulbokCardNO = kCard;
        card.iBokbulbokTargetNo = 1;
        receive(23019, card);
    }
    cBokbulbok* view() const { return roulette->getBokbulbok(); }
    CCQ7UILayer* child(int tag) const { return dynamic_cast<CCQ7UILayer*>(view()->getChildByTag(tag)); }
    // Null when the confirmation, its timer layer or the sprite is absent, so a test expecting no
    // countdown has to check the confirmation separately.
    gfx::Node* timerSprite() const {
        CCQ7UILayer* confirm = child(2);
        gfx::Node* holder = confirm ? confirm->getControl("<layer>dTimer") : nullptr;
        return holder ? holder->getChildByTag(cBokbulbok::kTimerTag) : nullptr;
    }
    static void step(float seconds) {
        // Adding 0.5 rounds to whole frames of 10 ms, so 0.15 s gives 15 frames even if the float
        // division lands just below 15.
        for (int i = 0; i < static_cast<int>(seconds / 0.01f + 0.5f); ++i) gfx::test::stepFrame(0.01f);
    }

    testsupport::ScopedTempDir dir;
    gfx::RefPtr<CSceneGame> scene;
    gfx::RefPtr<cPippetAndFriendsMap> roulette;
};

}  // namespace

TEST_F(BokbulbokTest, CardShowsItsKindAndAClippedTextThatGoesWhenItsAnimationEnds) {
    huds[0]->setTurn(5);
    openCard(2);
    ASSERT_NE(nullptr, view());
    CCQ7UILayer* card = child(1);
    ASSERT_NE(nullptr, card);
    EXPECT_EQ(-2, huds[0]->getTurn()) << "the turn counter is hidden while the card shows";
    auto* clip = dynamic_cast<CCQ7ClippingLayer*>(card->getChildByTag(cBokbulbok::kCardTextTag));
    ASSERT_NE(nullptr, clip);
    EXPECT_FLOAT_EQ(200.0f, clip->getClippingRect().size.width);
    EXPECT_FLOAT_EQ(50.0f, clip->getClippingRect().size.height);
    ASSERT_FALSE(clip->getChildren().empty());
    auto* text = dynamic_cast<CCQ7UILayer*>(clip->getChildren().front()->getChildren().front());
    ASSERT_NE(nullptr, text);
    for (const char* scene : {"<scene>Text1", "<scene>Text2", "<scene>Text3"})
        EXPECT_FALSE(text->getControl(scene)->isVisible()) << scene;
    // After 0.6 s the text's 0.5 s are over but the card's 1 s is not. The next 0.5 s brings the
    // total to 1.1 s, past the card's end, and the confirmation takes its place.
    step(0.6f);
    ASSERT_EQ(card, child(1)) << "the card stays until its own animation ends";
    EXPECT_EQ(nullptr, card->getChildByTag(cBokbulbok::kCardTextTag));
    EXPECT_NE(nullptr, card->getControl("<layer>textlayer")) << "only the text goes";
    step(0.5f);
    EXPECT_EQ(nullptr, child(1));
    EXPECT_NE(nullptr, child(2));
}

TEST_F(BokbulbokTest, OwnCardConfirmsWithTheCountdownOfTheHudTimer) {
    struct Case {
        float left;        // on the HUD timer when the confirmation shows
        float startsAfter; // -1: no countdown
        float delay;
    };
    // With 12 s left the 9 s countdown waits 12 - 9 = 3 s. With 5 s left the delay is 5 - 9 = -4,
    // so it starts at once, 4 s into its animation. With 0 s left there is no countdown and the
    // delay reads 0.
    for (const Case& c : {Case{12.0f, 3.0f, 3.0f}, Case{5.0f, 0.0f, -4.0f}, Case{0.0f, -1.0f, 0.0f}}) {
        huds[0]->setTurnTimeLeft(c.left);
        openCard(2);
        ASSERT_NE(nullptr, view());
        // Overwrites any earlier delay, so the 0 expected in the last case cannot be the -4 of the
        // case before.
        view()->setTimerDelay(0.0f);
        step(1.05f);
        CCQ7UILayer* confirm = child(2);
        ASSERT_NE(nullptr, confirm) << c.left;
        EXPECT_EQ(nullptr, view()->getChildByTag(cBokbulbok::kNameTag)) << "no name popup for the own card";
        auto* background = view()->getChildByTag(cBokbulbok::kBackgroundTag);
        ASSERT_NE(nullptr, background);
        EXPECT_EQ(-1, background->getLocalZOrder());
        EXPECT_TRUE(dynamic_cast<CCQ7MenuItemSprite*>(confirm->getControl("<btn>start"))->getIsEnabled());
        EXPECT_FALSE(confirm->getControl("<layer>setp_02_front")->getChildren().empty());
        EXPECT_EQ(static_cast<int>(c.left), huds[0]->getTurn()) << c.left;
        if (c.startsAfter > 0.0f) {
            EXPECT_EQ(nullptr, timerSprite()) << c.left;
            // Checks both sides of the 3 s wait. The card ended about 0.05 s before the first
            // look, so the sprite must be absent at about 2.95 s and present at about 3.1 s.
            step(c.startsAfter - 0.1f);
            EXPECT_EQ(nullptr, timerSprite()) << c.left;
            step(0.15f);
        }
        EXPECT_EQ(c.startsAfter >= 0.0f, timerSprite() != nullptr) << c.left;
        EXPECT_FLOAT_EQ(c.delay, view()->getTimerDelay()) << c.left;
        if (auto* sprite = dynamic_cast<CCQ7AnimationUILayer*>(timerSprite())) {
            EXPECT_FLOAT_EQ(2.0f, sprite->getScaleX());  // the 50 x 50 sprite fills the 100 x 100 layer
            if (c.delay < 0.0f) {
                // The frames stepped past the card's end have moved the animation slightly beyond
                // 4 s, which the tolerance of 0.1 allows for.
                EXPECT_NEAR(4.0f, sprite->aniGetCurrentTime(), 0.1f) << "started late, it ends on time";
            }
        }
    }
}

TEST_F(BokbulbokTest, AnotherPlayersCardShowsHisNameAndNoCountdown) {
    huds[1]->setTurnTimeLeft(12.0f);
    openCard(0);
    ASSERT_NE(nullptr, view());
    EXPECT_EQ(1, view()->getPnum());
    EXPECT_EQ(-2, huds[1]->getTurn());
    step(1.05f);
    CCQ7UILayer* confirm = child(2);
    ASSERT_NE(nullptr, confirm);
    EXPECT_FALSE(dynamic_cast<CCQ7MenuItemSprite*>(confirm->getControl("<btn>start"))->getIsEnabled());
    gfx::Node* names = view()->getChildByTag(cBokbulbok::kNameTag);
    ASSERT_NE(nullptr, names);
    EXPECT_EQ(100, names->getLocalZOrder());
    // Longer than the 3 s an own card would wait with 12 s left, so a countdown started by mistake
    // would be visible by now.
    step(4.0f);
    EXPECT_EQ(nullptr, timerSprite());
    // The command is called directly, past the disabled button, and must still send no answer for
    // another player's card.
    view()->OnCommand(nullptr, const_cast<char*>("<btn>start"));
    EXPECT_TRUE(sentIds().empty());
}

TEST_F(BokbulbokTest, CommandsReachTheTutorialFirstAndStartAnswersForTheOwnCard) {
    openCard(2);
    step(1.05f);
    view()->OnCommand(nullptr, const_cast<char*>("<btn>start"));
    ASSERT_EQ(std::vector<std::string>({"<btn>start"}), testprobe::tutorialCalls().commands);
    ASSERT_EQ(std::vector<int>({13017}), sentIds());
}

TEST_F(BokbulbokTest, RouletteDropsTheCardStepsHidesTheCounterAndEndsWithTheAnswer) {
    openCard(2);
    // Arrives while the card is still showing, so the view jumps to the roulette without a
    // confirmation in between.
    receive(23020, SScBokbulbokTargetMakeStart{2});
    ASSERT_NE(nullptr, view());
    EXPECT_EQ(nullptr, child(1));
    EXPECT_NE(nullptr, child(3));
    EXPECT_EQ(-2, huds[0]->getTurn());
    // Passes the card's 1 s but not the roulette's 1.5 s. Had the card's end still been pending,
    // the confirmation would appear as child 2.
    step(1.05f);  // the card's own end no longer runs
    EXPECT_EQ(nullptr, child(2));
    EXPECT_TRUE(sentIds().empty());
    // Now 1.85 s in total, beyond the roulette's 1.5 s: the view is gone and 13018 is the only
    // message sent.
    step(0.8f);
    EXPECT_EQ(nullptr, view());
    EXPECT_EQ(std::vector<int>({13018}), sentIds());
}
