// @file Tests of the scene manager's packet broadcast, indicators, Back-key notice and diagnostic overlays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cLoadingScene.h"
#include "core/cOverlayLabel.h"
#include "core/cZoneManager.h"
#include "host/engine/EngineTestHooks.h"
#include "items/cCubeMessage.h"
#include "net/cReconnectIndicatorScene.h"
#include "support/SentRecord.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/cMessageBox.h"

#include "core/SceneManagerTestSupport.h"
#include "support/LuaScriptFolder.h"
#include "support/ProbeRecorder.h"
#include "support/StoryModeState.h"

using scenemgr_test::RecordingScene;
using scenemgr_test::SceneManagerFixture;

namespace {

/// A message of 16 header bytes and a body "ABC", a zero byte, "DEF".
std::string messageWithZeroByte() {
    std::string message(16, 'H');
    // The explicit length 7 keeps the zero byte and "DEF" in the string. Built from the bare
    // literal, the body would end at the zero and the message would have 19 bytes instead of 16 +
    // 7 = 23.
    message += std::string("ABC\0DEF", 7);
    return message;
}

/// The trace entries of the broadcast receivers, in call order.
std::vector<std::string> receiverTrace() {
    // Scene entries carry their id after the word, so they are matched by prefix: rfind with start
    // position 0 succeeds for a match at the very beginning and nowhere else. The other three
    // receivers are matched by their full name. Everything else in the trace is dropped, so
    // unrelated calls cannot disturb the order check.
    std::vector<std::string> kept;
    for (const std::string& name : cCallTrace::calls()) {
        if (name.rfind("scene ", 0) == 0 || name == "CLua::callLuaFuncByFile" || name == "CLua::onReceive" ||
            name == "cCubeMessage::OnReceive") {
            kept.push_back(name);
        }
    }
    return kept;
}

}  // namespace

// --- broadcast ---

TEST_F(SceneManagerFixture, EveryLiveSceneReceivesInAscendingIdBetweenTheLuaHooks) {
    // The expected trace holds four scene ids although three recording scenes are registered here,
    // so the manager already has another live scene that takes part in the broadcast.
    registerRecording({SCENE_ROOM, SCENE_LOGIN, SCENE_RECONNECT});
    manager->_InsertScene(SCENE_FRIENDBASE, gfx::Scene::create());  // no layer: skipped
    showScene(SCENE_ROOM);
    // Cleared after the scene change, so that calls made while the room scene was being shown do
    // not count as part of the broadcast.
    cCallTrace::clear();
    testsupport::LuaScriptFolder::clearCalls();

    std::string message = messageWithZeroByte();
    // The length travels as its own argument because the text contains a zero byte; measuring the
    // buffer as a C string would give 19 instead of 23.
    manager->RecvPacketProcess(&message[0], 18016, static_cast<int>(message.size()));

    // The whole order is compared at once: the opening Lua hook, the scenes by ascending id, the
    // Lua receiver, the cube message, and the closing Lua hook. A missing, extra or misplaced
    // receiver fails this one check.
    EXPECT_EQ(receiverTrace(), (std::vector<std::string>{"CLua::callLuaFuncByFile", "scene 2", "scene 3", "scene 8",
                                                         "scene 35",
                                                         "CLua::onReceive", "cCubeMessage::OnReceive",
                                                         "CLua::callLuaFuncByFile"}));
    const std::vector<testsupport::LuaCall> hooks = testsupport::LuaScriptFolder::calls();
    // Both hooks get the same three texts: the message, its id and its length. The length stays 23
    // even though the text stops after 19 characters, so a script cannot take the text's own
    // length for the size of the message.
    const std::vector<std::string> args = {std::string(16, 'H') + "ABC", "18016", "23"};  // text cut at the zero
    EXPECT_EQ(hooks, (std::vector<testsupport::LuaCall>{{"BegineReceive", args}, {"FinishReceive", args}}));
    for (SCENE id : {SCENE_LOGIN, SCENE_ROOM, SCENE_RECONNECT}) {
        // A fatal check, because the next two lines read element 0 of the list.
        ASSERT_EQ(recording(id)->received.size(), 1u) << id;
        EXPECT_EQ(recording(id)->received[0].length, 23) << id;
        EXPECT_EQ(recording(id)->received[0].bytes, message) << "the whole message reaches scene " << id;
    }
    EXPECT_EQ(manager->getCubueMessageClass()->getLastLength(), 23);
}

TEST_F(SceneManagerFixture, AMessageWithoutAZeroByteReachesTheHooksCutAtItsLength) {
    // The buffer goes on past the 20 bytes announced below (16 header bytes and the 4 of "BODY").
    // With no zero byte inside the message, the announced length is what has to end the hook text;
    // copying up to the string's terminator would pull in the trailing bytes.
    std::string buffer = std::string(16, 'H') + "BODY" + "trailing bytes past the length";
    manager->RecvPacketProcess(&buffer[0], 18000, 20);
    const std::vector<testsupport::LuaCall> hooks = testsupport::LuaScriptFolder::calls();
    ASSERT_EQ(hooks.size(), 2u);
    EXPECT_EQ(hooks[0].args.at(0), std::string(16, 'H') + "BODY");
}

TEST_F(SceneManagerFixture, HeartbeatsAreAnsweredOnEveryConnectedSocketAndReachNoReceiver) {
    // Each entry of answeredOnMaster stands for one expected answer: false for the game socket,
    // true for the master socket. The list therefore fixes the number of answers and their order
    // together, with the game socket first when both are connected.
    const struct {
        const char* name;
        bool server;
        bool master;
        std::vector<bool> answeredOnMaster;
    } rows[] = {
        {"no socket", false, false, {}},
        {"game socket", true, false, {false}},
        {"master socket", false, true, {true}},
        {"both sockets", true, true, {false, true}},
    };
    for (const auto& row : rows) {
        // Sent messages and receive counts would add up from row to row, so each row starts from a
        // reset and then registers its scene and sets its sockets anew.
        resetAll();
        registerRecording({SCENE_LOBBY});
        net->setServerConnected(row.server);
        net->setMasterConnected(row.master);
        char heartbeat[16] = {};
        // Message 100 is the heartbeat and 101 its answer. The manager handles it before the
        // broadcast, which is why the hooks, the scenes and the cube message must all stay
        // untouched below.
        manager->RecvPacketProcess(heartbeat, 100, 16);
        std::vector<bool> answered;
        for (const cNet::SentMessage& sent : net->getSentMessages()) {
            EXPECT_EQ(sent.id, 101) << row.name;
            answered.push_back(sent.master);
        }
        EXPECT_EQ(answered, row.answeredOnMaster) << row.name;
        EXPECT_TRUE(testsupport::LuaScriptFolder::calls().empty()) << row.name;
        EXPECT_TRUE(receiverTrace().empty()) << row.name;
        EXPECT_TRUE(recording(SCENE_LOBBY)->received.empty()) << row.name;
        EXPECT_EQ(manager->getCubueMessageClass()->getReceiveCount(), 0) << row.name;
        EXPECT_EQ(manager->getPingMessage()->getReqPingCount(), 0) << row.name << ": ping display off";
    }
}

TEST_F(SceneManagerFixture, PingAnswersGoOnlyToThePingMeterAndHeartbeatsStartAMeasurement) {
    registerRecording({SCENE_LOBBY});
    char answer[16] = {};
    // The same id that the manager sends as its answer also arrives as an answer to its own
    // request. It is counted by the ping meter and must not be answered again, so no message goes
    // out.
    manager->RecvPacketProcess(answer, 101, 16);
    EXPECT_EQ(manager->getPingMessage()->getReceiveCount(), 1);
    EXPECT_TRUE(testsupport::LuaScriptFolder::calls().empty());
    EXPECT_TRUE(recording(SCENE_LOBBY)->received.empty());
    EXPECT_TRUE(net->getSentMessages().empty());

    // The flag is set directly instead of through DisplayPing, because building the ping box
    // starts a measurement of its own. This way the count of 1 can come from the heartbeat alone.
    manager->m_displayPing = true;
    manager->RecvPacketProcess(answer, 100, 16);
    EXPECT_EQ(manager->getPingMessage()->getReqPingCount(), 1);
}

// --- waiting indicator ---

TEST_F(SceneManagerFixture, TheWaitingIndicatorIsShownOnceBlocksTheBackKeyAndGoesAfter17Seconds) {
    registerRecording({SCENE_LOBBY});
    showScene(SCENE_LOBBY);
    manager->BuildIndicator(true);
    manager->BuildIndicator(true);
    cSceneBase* scene = manager->getCurScene();
    int indicators = 0;
    // The children are counted one by one, since a lookup by tag returns a single node and would
    // not show that a second call had added another indicator.
    for (gfx::Node* child : scene->getChildren()) {
        if (child->getTag() == cSceneManager::kTagWaitingIndicator) {
            ++indicators;
            EXPECT_EQ(child->getLocalZOrder(), 1073741824);
            EXPECT_NE(dynamic_cast<cLoadingScene*>(child), nullptr);
        }
    }
    EXPECT_EQ(indicators, 1);
    // The second BuildIndicator call must leave this count at 1. The indicator is removed once, so
    // a count of 2 would drop to 1 and the Back key would stay disabled.
    EXPECT_EQ(manager->m_keyBackDisableCount, 1);
    EXPECT_FALSE(manager->GetKeyBackEnable());

    // The two checks stand on either side of the 17 s limit, at 33 x 0.5 = 16.5 s and 35 x 0.5 =
    // 17.5 s. The frame at exactly 17.0 s is not examined, so rounding there cannot change the
    // result.
    gfx::test::stepFrames(33, 0.5f);  // 16.5 s
    EXPECT_NE(scene->getChildByTag(cSceneManager::kTagWaitingIndicator), nullptr);
    gfx::test::stepFrames(2, 0.5f);  // 17.5 s
    EXPECT_EQ(scene->getChildByTag(cSceneManager::kTagWaitingIndicator), nullptr);
    EXPECT_EQ(manager->m_keyBackDisableCount, 0);
    EXPECT_TRUE(manager->GetKeyBackEnable());
}

// --- reconnect indicator ---

TEST_F(SceneManagerFixture, ADelayedHideRunsTheReconnectFollowUpOnceAfterTheDelay) {
    registerRecording({SCENE_LOBBY});
    showScene(SCENE_LOBBY);
    manager->SetShowReconnectIndicator();
    cSceneBase* scene = manager->getCurScene();
    // A fatal check, because the next line reads the z order through the same child.
    ASSERT_NE(dynamic_cast<cReconnectIndicatorScene*>(scene->getChildByTag(35)), nullptr);
    EXPECT_EQ(scene->getChildByTag(35)->getLocalZOrder(), 1073741824);
    EXPECT_FALSE(manager->GetKeyBackEnable());

    // A marker value for the last mail, so that the later comparison with kFirstPage shows that
    // the follow-up has reset it.
    cSingleton<cMailBox>::sharedClass()->setLastLimitDateMailUid(55);
    // The call returns true because an indicator is up; without one it returns false. The hide
    // waits 0.5 s: after 2 x 0.2 = 0.4 s the indicator is still there and no follow-up has run,
    // after 0.8 s both have happened.
    EXPECT_TRUE(manager->SetHideReconnectIndicator(0.5f, true));
    gfx::test::stepFrames(2, 0.2f);
    EXPECT_NE(scene->getChildByTag(35), nullptr);
    EXPECT_EQ(recording(SCENE_LOBBY)->reconnectAfterCount, 0);
    gfx::test::stepFrames(2, 0.2f);
    EXPECT_EQ(scene->getChildByTag(35), nullptr);
    EXPECT_EQ(recording(SCENE_LOBBY)->reconnectAfterCount, 1);
    EXPECT_EQ(cSingleton<cMailBox>::sharedClass()->getLastLimitDateMailUid(), cMailBox::kFirstPage)
        << "the mailbox starts its pages again";
    EXPECT_EQ(recording(SCENE_LOBBY)->refreshed, (std::vector<int>{VantorDataPlayerInfoLevel}));
    EXPECT_TRUE(manager->GetKeyBackEnable());
    // Two more seconds pass to show that the delayed hide does not fire again.
    gfx::test::stepFrames(10, 0.2f);
    EXPECT_EQ(recording(SCENE_LOBBY)->reconnectAfterCount, 1);
    EXPECT_EQ(net->getDisconnectBoxCount(), 0);
}

TEST_F(SceneManagerFixture, AnIndicatorNobodyHidesShowsTheDisconnectBoxAfter60Seconds) {
    registerRecording({SCENE_LOBBY});
    showScene(SCENE_LOBBY);
    manager->SetShowReconnectIndicator();
    // 119 frames of 0.5 s make 59.5 s, just before the limit; the two frames after that reach 60.5
    // s, and the box must have been shown once.
    gfx::test::stepFrames(119, 0.5f);  // 59.5 s
    EXPECT_EQ(net->getDisconnectBoxCount(), 0);
    gfx::test::stepFrames(2, 0.5f);
    EXPECT_EQ(net->getDisconnectBoxCount(), 1);
}

TEST_F(SceneManagerFixture, InStoryModeTheIndicatorHidesItselfAfterThreeSecondsWithoutASocket) {
    registerRecording({SCENE_STORYMODE});
    showScene(SCENE_STORYMODE);
    // Story mode replaces the 60 s wait by a short one: at 5 x 0.5 = 2.5 s the indicator is still
    // up, at 7 x 0.5 = 3.5 s it is gone. The hide then takes the disconnect path, with the game
    // stop flag and the question box, instead of the reconnect follow-up.
    storytest::SetStoryMode(true);
    manager->SetShowReconnectIndicator();
    gfx::test::stepFrames(5, 0.5f);
    EXPECT_NE(manager->getCurScene()->getChildByTag(35), nullptr);
    gfx::test::stepFrames(2, 0.5f);
    EXPECT_EQ(manager->getCurScene()->getChildByTag(35), nullptr);
    EXPECT_TRUE(STORYMODE::IsGameStopFlag(STORYMODE::eSTORYMODE_GAMESTOPFLAG_DISCONNECT)) << "the story end waits";
    EXPECT_NE(manager->getCurScenePopupLayer()->getChildByTag(STORYMODE::CNetworkManager::kReconnectBoxTag), nullptr)
        << "the reconnect question";
    EXPECT_EQ(recording(SCENE_STORYMODE)->reconnectAfterCount, 0) << "hidden without a reconnect";
}

TEST_F(SceneManagerFixture, AReconnectWithoutIndicatorInTheGameReservesTheLobby) {
    // The lobby is reserved when three things hold together: the game or its loading scene is
    // current, the connection came back, and the login is not being kept. The last three rows each
    // break one of these conditions.
    const struct {
        const char* name;
        SCENE scene;
        bool reconnected;
        bool keepsLogin;
        bool reserves;
    } rows[] = {
        {"game scene", SCENE_INGAME, true, false, true},
        {"loading scene", SCENE_INGAMELOADING, true, false, true},
        {"game scene, not reconnected", SCENE_INGAME, false, false, false},
        {"game scene, login kept", SCENE_INGAME, true, true, false},
        {"room scene", SCENE_ROOM, true, false, false},
    };
    for (const auto& row : rows) {
        resetAll();
        registerRecording({row.scene});
        showScene(row.scene);
        cSingleton<cGlobal>::sharedClass()->setIsPlayDisconnectLogin(row.keepsLogin);
        // No indicator was shown in these rows, hence the false result. The reservation and the
        // reset of the ping meter still take place, and the reset depends on the reconnected
        // argument alone.
        EXPECT_FALSE(manager->SetHideReconnectIndicator(0.5f, row.reconnected)) << row.name;
        EXPECT_EQ(manager->getReserveChangeSceneID(), row.reserves ? SCENE_LOBBY : SCENE_NONE) << row.name;
        EXPECT_EQ(manager->getPingMessage()->getResetCount(), row.reconnected ? 1 : 0) << row.name;
    }
}

// --- overlays ---

TEST_F(SceneManagerFixture, ThePingBoxIsNotBuiltInTheIntroOrPatchScene) {
    const struct {
        SCENE scene;
        bool box;
    } rows[] = {{SCENE_INTRO, false}, {SCENE_PATCH, false}, {SCENE_LOBBY, true}};
    for (const auto& row : rows) {
        resetAll();
        registerRecording({SCENE_LOBBY});
        showScene(row.scene);
        // The connection and the ping setting are both on in every row, so the current scene is
        // the one thing that can keep the box from being built.
        net->setServerConnected(true);
        cSingleton<cGlobal>::sharedClass()->setenablePingCheck(true);
        manager->DisplayPing(true);
        gfx::Node* box = manager->getCurScene()->getChildByTag(cSceneManager::kTagPingBox);
        EXPECT_EQ(box != nullptr, row.box) << row.scene;
        EXPECT_EQ(manager->m_displayPing, row.box) << row.scene << ": the flag is only stored above scene 2";
        // The intro and patch rows end here; the checks below read through the box pointer.
        if (!box) continue;
        EXPECT_EQ(box->getLocalZOrder(), 1000002);
        EXPECT_EQ(manager->getPingMessage()->getReqPingCount(), 1);
        auto* label = dynamic_cast<cOverlayLabel*>(box->getChildByTag(cSceneManager::kTagPingLabel));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "test...");
        // The result is written into the label that is already on the box, so the pointer taken
        // before it can be read again afterwards.
        manager->getPingMessage()->reportResult(42);
        EXPECT_EQ(label->getString(), "P:  42");

        // Asking for the display again with the game socket closed removes the box even though the
        // argument is still true.
        net->setServerConnected(false);
        manager->DisplayPing(true);
        EXPECT_EQ(manager->getCurScene()->getChildByTag(cSceneManager::kTagPingBox), nullptr)
            << "no game connection removes the box";
    }
}

TEST_F(SceneManagerFixture, TheBuildInformationShowsZoneBuildAndContentVersions) {
    registerRecording({SCENE_LOBBY});
    // The patch scene gets no build box, so this first call must leave nothing behind.
    showScene(SCENE_PATCH);
    manager->AddBuildInfo();
    EXPECT_EQ(manager->getCurScene()->getChildByTag(cSceneManager::kTagBuildInfo), nullptr);

    showScene(SCENE_LOBBY);
    cSingleton<cGlobal>::sharedClass()->setBuildVersion(-1);
    manager->AddBuildInfo();
    manager->AddBuildInfo();  // replaces the box
    cSceneBase* scene = manager->getCurScene();
    int boxes = 0;
    for (gfx::Node* child : scene->getChildren()) boxes += child->getTag() == cSceneManager::kTagBuildInfo ? 1 : 0;
    ASSERT_EQ(boxes, 1);
    gfx::Node* box = scene->getChildByTag(cSceneManager::kTagBuildInfo);
    EXPECT_EQ(box->getLocalZOrder(), 1000001);
    // Labels are collected in child order and other kinds of children are skipped. The trailing
    // space of the first line belongs to the expected text.
    std::vector<std::string> lines;
    for (gfx::Node* child : box->getChildren()) {
        if (auto* label = dynamic_cast<cOverlayLabel*>(child)) lines.push_back(label->getString());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Real : ?? (v54) ", "CDN : ??"}));
    EXPECT_EQ(manager->m_debuginfo[0], 0) << "versions read once";
}

TEST_F(SceneManagerFixture, TheStartSceneMessageIsShownOnceAndCleared) {
    cGlobal* state = cSingleton<cGlobal>::sharedClass();
    // The probe's count may already hold boxes from earlier tests, so the check is made against
    // the value at the start.
    const int shown = testprobe::messageBoxCount();
    state->setStartSceneMessage(eSTARTSCENE_MESSAGE_TYPE_RPLIMIT);
    manager->StartSceneMessage();
    // The first call sets the pending message back to NONE, so this one finds nothing to show.
    manager->StartSceneMessage();
    EXPECT_EQ(testprobe::messageBoxCount(), shown + 1);
    EXPECT_STREQ(testprobe::lastMessageBoxText(), "mg5784");
    EXPECT_STREQ(testprobe::lastMessageBoxTitle(), "mg2065");
    EXPECT_EQ(state->getStartSceneMessage(), eSTARTSCENE_MESSAGE_TYPE_NONE);
}

TEST_F(SceneManagerFixture, RestoreResourceReachesFontsAnywhereInEveryRegisteredScene) {
    registerRecording({SCENE_LOBBY});
    // The two fonts cover both parts of the walk: one hangs directly on a scene, the other one
    // level deeper under a plain node in a second scene. A count of exactly 1 also shows that
    // neither font is visited twice.
    CCQ7FontEx* onLayer = CCQ7FontEx::create();
    CCQ7FontEx* nested = CCQ7FontEx::create();
    gfx::Node* holder = gfx::Node::create();
    holder->addChild(nested);
    manager->GetSceneBase(SCENE_LOBBY)->addChild(onLayer);
    manager->GetSceneBase(SCENE_INTRO)->addChild(holder);
    manager->RestoreResource();
    EXPECT_EQ(onLayer->getRestoreCountForTest(), 1);
    EXPECT_EQ(nested->getRestoreCountForTest(), 1);
}
