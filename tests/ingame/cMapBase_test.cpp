// @file Tests of the in-game controller frame: the packet tables, the telegram entry, the alarm popup and the result scene.
#include "ingame/controller/cMapBase.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "ControllerFixture.h"
#include "core/SceneManagerTestSupport.h"
#include "host/engine/Director.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/TelegramPacks.h"
#include "ingame/scene/CSceneGame.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "support/SentRecord.h"
#include "text/cStringTable.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7Sprite.h"
#include "support/ProbeRecorder.h"

namespace {

using ingame_test::calls;
using ingame_test::ControllerFixture;

// Exercises the controller along its three inputs: packets dispatched by id through OnReceive,
// telegrams dispatched by id through OnMessage, and direct calls to its NET_ methods with a delay
// in milliseconds. ControllerFixture supplies the controller, network, queue and boards, and the
// tests read results back from the messages sent and the calls recorded. A second fixture adds a
// small sprite file and alarm rows for the popup tests. The result scene test runs on the scene
// manager's fixture instead, because it needs real scene changes.
class cMapBaseTest : public ControllerFixture {};

TEST_F(cMapBaseTest, ThePacketTablesBindEveryIdToItsVirtualHandler) {
    EXPECT_EQ(104u, controller->getPacketFunctionCount()) << "81 game and 23 story packets";
    for (int id : {19008, 19011, 21015, 22000, 22027, 23009, 23018, 23024, 25052, 25114, 25203, 25210, 25219, 30000,
                   30022}) {
        EXPECT_TRUE(controller->IsExistPacketFunction(id)) << id;
    }
    // These ids lie beside or between bound ones, so a table filled by range would fail here. For
    // example 19009 follows the bound 19008, 30023 is one past the last story id, and 23019 must
    // stay free because a theme registers it.
    for (int id : {19009, 21007, 22028, 23019, 25011, 25204, 30023}) {
        EXPECT_FALSE(controller->IsExistPacketFunction(id)) << id;
    }
    // Zeroed and 24 bytes long, as large as the biggest length passed below. The lengths 17, 9 and
    // 5 reappear after the slash in the recorded names, which shows that OnReceive hands the
    // length on unchanged.
    char packet[24] = {};
    controller->OnReceive(packet, 21008, 17);
    controller->OnReceive(packet, 22016, 9);
    controller->OnReceive(packet, 30001, 5);
    controller->OnReceive(packet, 19009, 5);   // not in the table: ignored
    controller->OnReceive(packet, 22017, 24);  // the base handler ignores it
    EXPECT_EQ((std::vector<std::string>{"OnSC_TURN_STATE/17", "OnSC_TAX/9", "OnSSC_STORYMODE_GAMEUIVISIBLE/5"}),
              controller->handled)
        << "overrides are reached through the table without registering again";
}

TEST_F(cMapBaseTest, ASecondRegistrationOfAnIdKeepsTheFirstHandler) {
    int first = 0, second = 0;
    controller->add(40000, [&](char*, int) { ++first; });
    controller->add(40000, [&](char*, int) { ++second; });
    // The controller has already bound 21008 while building its tables, so this lambda must be
    // dropped just like the second one for 40000. The packet then still reaches the virtual
    // handler, which is the one entry counted in handled.
    controller->add(21008, [&](char*, int) { ++second; });
    controller->OnReceive(nullptr, 40000, 0);
    controller->OnReceive(nullptr, 21008, 0);
    EXPECT_EQ(1, first);
    EXPECT_EQ(0, second);
    EXPECT_EQ(1u, controller->handled.size());
}

TEST_F(cMapBaseTest, CreationPutsTheControllerUnderTheGameSceneOnly) {
    gfx::RefPtr<CSceneGame> scene = CSceneGame::node();
    cMapBase* made = cMapBase::createMapProcess(scene.get());
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(made, scene->getMapProcess());
    EXPECT_EQ(2049, made->getLocalZOrder());
    // A plain node is no game scene: the controller is still made and returned, but it gets no
    // parent, so the caller has to place it.
    gfx::RefPtr<gfx::Node> other = gfx::Node::create();
    cMapBase* loose = cMapBase::createMapProcess(other.get());
    ASSERT_NE(nullptr, loose);
    EXPECT_EQ(nullptr, loose->getParent());
    // -1 stands for no special build block. The turn reset must bring it back, or the 12 chosen in
    // one turn would carry over into the next.
    EXPECT_EQ(-1, made->getSpecialBuildBlock());
    made->setSpecialBuildBlock(12);
    made->ResetTurnProcess();
    EXPECT_EQ(-1, made->getSpecialBuildBlock());
}

TEST_F(cMapBaseTest, TheTelegramEntryAnswersWhatItHandles) {
    // A return of 1 means handled and 0 means not handled, independent of whether anything was
    // done. Ignored and reserved ids can therefore answer 1 without any effect, and theme ids
    // answer 0 here because the base controller does not know them.
    EXPECT_EQ(1, controller->OnMessage(nullptr, TELEGRAM::NET_RESERVED_1012, nullptr));
    EXPECT_EQ(1, controller->OnMessage(nullptr, TELEGRAM::IGNORED, nullptr));
    EXPECT_EQ(1, controller->OnMessage(nullptr, TELEGRAM::INGAME_STORYMODE_RESERVED_320, nullptr));
    EXPECT_EQ(0, controller->OnMessage(nullptr, TELEGRAM::NET_RESERVED_1026, nullptr));
    EXPECT_EQ(0, controller->OnMessage(nullptr, TELEGRAM::NET_THEMEPARK_GATE_SELECT, nullptr)) << "a theme's id";
    EXPECT_EQ(0, controller->OnMessage(nullptr, TELEGRAM::NET_KITBROOK_SELECT_BLOCK, nullptr));
    EXPECT_EQ(0, controller->OnMessage(nullptr, TELEGRAM::BOARD_FLYING_MONEY, nullptr));
    EXPECT_EQ(1, controller->OnMessage(nullptr, TELEGRAM::NET_DONE_THROW, nullptr)) << "a missing pack is ignored";
    EXPECT_TRUE(net->getSentMessages().empty());
    stNET_DECIDED_PLAY_TURN pack;
    pack.iValue = 3;
    EXPECT_EQ(1, controller->OnMessage(&pack, TELEGRAM::NET_DECIDED_PLAY_TURN, nullptr));
    EXPECT_EQ((std::vector<int>{12008}), sentIds());
}

TEST_F(cMapBaseTest, DuringTheInGameTutorialEveryTelegramGoesToTheTutorialRuntime) {
    showTutorialOverlay(true);
    // One telegram is due at once and the other after 300 ms, so both paths into the tutorial
    // runtime are covered. Advancing by 400 ms passes the second due time, and the order of
    // receipt is the move first, then the throw.
    controller->NET_DONE_MOVE_PLAYER(0, nullptr);
    controller->NET_DONE_THROW(300, nullptr, 50, 1);
    EXPECT_TRUE(net->getSentMessages().empty());
    advance(400);
    EXPECT_TRUE(net->getSentMessages().empty()) << "no request reaches the server";
    EXPECT_EQ((std::vector<int>{TELEGRAM::NET_DONE_MOVE_PLAYER, TELEGRAM::NET_DONE_THROW}),
              testprobe::tutorialRuntimeCalls().receivedMessages);
    // The same id answers 0 when no tutorial runs. Here the tutorial takes the telegram before the
    // id is looked at, so the answer is 1.
    EXPECT_EQ(1, controller->OnMessage(nullptr, TELEGRAM::NET_RESERVED_1026, nullptr)) << "handled whatever the id";
    EXPECT_FALSE(queue->IsValidMessage(TELEGRAM::NET_DONE_MOVE_PLAYER, nullptr, controller.get()));
}

class cMapBaseAlarmTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        ::mkdir((dir.path() + "/spr").c_str(), 0755);
        // Builds the smallest sprite file the popup needs: a looping candidate scene and a
        // multi-scene named "notice" whose track refers to scene index 0, the "dot" scene added
        // just before. The track name is the key by which the popup test later finds the
        // indicator.
        Q7SprWriter w;
        w.sheet(8, 8);
        w.scene("dot", 500).cell(0, 0, 8, 8, -1, 0);
        auto& notice = w.multiScene("notice", 1000);
        notice.track("<scene>indicator", 1).scene = 0;
        notice.bound(0, {0, 0}, {200, 60});
        ASSERT_TRUE(w.write(dir.path() + "/spr/alarm.q7spr"));
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        _IngameAlarm good;
        // Clears the whole row first, so that message slots not filled below are empty strings.
        // Slot 4 gets the key because the room's map kind is set to 4 further down, and the popup
        // picks its message by map kind.
        std::memset(&good, 0, sizeof(good));
        good.index = 7;
        std::strcpy(good.multiScene, "notice");
        std::strcpy(good.message[4], "mg4007");
        // Both bad rows are copies of the good one and differ just in index and multi-scene key,
        // so a missing popup for 8 or 9 can be blamed on the key alone.
        _IngameAlarm dot = good;
        dot.index = 8;
        std::strcpy(dot.multiScene, ".notice");
        _IngameAlarm shortKey = good;
        shortKey.index = 9;
        std::strcpy(shortKey.multiScene, "ab");
        cSingleton<cDataFileManager>::sharedClass()->setIngameAlarmRows({good, dot, shortKey});
        cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = 4;
        installBoard(4, {0});
    }
    void TearDown() override {
        // The search path is shared state that points into this test's directory, so it is emptied
        // before the next test. The directory member itself lives until the fixture is destroyed,
        // which comes after TearDown.
        Q7FileUtils::ClearSearchPath();
        ControllerFixture::TearDown();
    }
    testsupport::ScopedTempDir dir{"alarm"};
};

TEST_F(cMapBaseAlarmTest, TheAlarmPopupShowsTheMessageOfTheMapKindOverTheHud) {
    gfx::RefPtr<CSceneGame> scene = CSceneGame::node();
    cSingleton<CInGameData>::sharedClass()->setGameScene(scene.get());
    gfx::RefPtr<gfx::Node> anchor = gfx::Node::create();
    // The popup takes its height from this anchor and its horizontal place from the scene: y is
    // 500 - 90 = 410, while x is half the scene's width and not the anchor's 0.
    anchor->setPosition(gfx::Vec2(0, 500));
    board->hudAnchor = anchor.get();
    CCQ7ResizablePopupEx* popup = controller->alarmMessage(7);
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(cSingleton<cStringTable>::sharedClass()->getText("mg4007"), popup->getBodyText())
        << "the message key of map kind 4";
    EXPECT_FALSE(popup->isTouchEnabled());
    EXPECT_FALSE(popup->getIsKeypad_closePopupEnabled());
    EXPECT_FALSE(popup->getIsKeypad_stopEnabled());
    CCQ7Sprite* indicator = popup->getControlAsCCQ7Sprite("<scene>indicator");
    ASSERT_NE(nullptr, indicator);
    EXPECT_TRUE(indicator->aniGetPlayLoop());
    EXPECT_TRUE(indicator->aniIsPlaying());
    EXPECT_EQ(scene->getContentSize().width / 2.0f, popup->getPosition().x);
    EXPECT_EQ(410.0f, popup->getPosition().y);
    // The singleton outlives this test, so the local scene is taken out of it again. The three
    // calls after it return null before any popup is placed, each for its own reason.
    cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);

    EXPECT_EQ(nullptr, controller->alarmMessage(8)) << "a key beginning with '.'";
    EXPECT_EQ(nullptr, controller->alarmMessage(9)) << "a key of two characters";
    EXPECT_EQ(nullptr, controller->alarmMessage(10)) << "no row";
}

TEST_F(cMapBaseAlarmTest, TheBlockAlarmGoesOnTheAlarmBoardAtOnceOrWhenDueAndIgnoresTheOverlay) {
    showTutorialOverlay(false);
    controller->NET_BLOCK_ALARM(0, nullptr, 7, 2500);
    EXPECT_EQ((std::vector<std::string>{"ALARM_CREATE(kind=4096,number=100,ms=2500)"}), calls());
    // The tag joins kind and number: 4096 | 100 is 4196. No bits overlap as long as the number
    // stays below 4096, so the tag identifies the pair.
    EXPECT_NE(nullptr, alarmBoard->getChildByTag(4096 | 100));
    calls().clear();
    controller->NET_BLOCK_ALARM(500, nullptr, 7, 0);
    EXPECT_TRUE(calls().empty());
    // Runs 20 ms past the due time of 500 ms. Nothing may be recorded before that, which the empty
    // list above checks.
    advance(520);
    EXPECT_EQ((std::vector<std::string>{"ALARM_CREATE(kind=4096,number=100,ms=0)"}), calls());
    calls().clear();
    controller->NET_BLOCK_ALARM(0, nullptr, 8, 1000);
    EXPECT_TRUE(calls().empty()) << "no popup, nothing shown";
}

TEST_F(cMapBaseAlarmTest, ATimedAlarmRemovesItselfFromTheBoard) {
    gfx::Scene* scene = gfx::Scene::create();
    gfx::Director::getInstance()->runWithScene(scene);
    scene->addChild(alarmBoard.get());
    controller->NET_BLOCK_ALARM(0, nullptr, 7, 100);
    ASSERT_NE(nullptr, alarmBoard->getChildByTag(4096 | 100));
    // Eight frames of 0.02 s make 160 ms, comfortably past the alarm's 100 ms. The board has to
    // hang in the running scene for this, since the removal happens as frames pass.
    gfx::test::stepFrames(8, 0.02f);
    EXPECT_EQ(nullptr, alarmBoard->getChildByTag(4096 | 100));
    scene->removeChild(alarmBoard.get());
}

class cMapBaseResultTest : public scenemgr_test::SceneManagerFixture {};

TEST_F(cMapBaseResultTest, GoingToTheResultSceneLeavesAScreenImageThereAndChangesAfterAMoment) {
    gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
    registerRecording({SCENE_INGAME, SCENE_GAMERESULT});
    showScene(SCENE_INGAME);
    net->setServerConnected(true);
    cSceneBase* result = manager->GetSceneBase(SCENE_GAMERESULT);
    // Held by a reference for the whole test, so its memory cannot be reused. Comparing addresses
    // later therefore really proves that the image under the tag is a new node.
    gfx::RefPtr<gfx::Node> old = gfx::Node::create();
    result->addChild(old.get(), 0, cMapBase::kResultCaptureTag);
    gfx::RefPtr<cMapBase> controller = cMapBase::node();
    controller->gotoResultScene();
    gfx::Node* image = result->getChildByTag(cMapBase::kResultCaptureTag);
    ASSERT_NE(nullptr, image);
    EXPECT_NE(old.get(), image) << "the earlier image is replaced";
    EXPECT_EQ(0, image->getLocalZOrder());
    // The change is only reserved at this point. The result scene becomes current after settle has
    // let the manager carry it out.
    EXPECT_EQ(SCENE_GAMERESULT, manager->getReserveChangeSceneID());
    settle();
    EXPECT_EQ(SCENE_GAMERESULT, manager->getCurSceneID());
}

}  // namespace
