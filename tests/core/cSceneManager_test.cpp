// @file Tests of the scene manager: registry, change checks and hooks, reservations, slide follow-up, restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SceneFactory.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cPreLoadManager.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cVantorSlideTransition.h"
#include "data/cRoom.h"
#include "host/HostEngineFixture.h"
#include "host/engine/Director.h"
#include "net/cNet.h"
#include "room/cRoomScene.h"
#include "script/CLua.h"
#include "script/CScriptMgr.h"
#include "story/STORYMODE.h"
#include "text/cUtil.h"
#include "ui/CCQ7Popup.h"
#include "ui/cNavigationSystem.h"

#include "core/SceneManagerTestSupport.h"
#include "support/LuaScriptFolder.h"
#include "support/ProbeRecorder.h"
#include "support/StoryModeState.h"

using scenemgr_test::RecordingScene;
using scenemgr_test::SceneManagerFixture;

namespace {

using Hook = std::pair<std::string, std::vector<int>>;

/// The "luaMain.lua" hooks recorded so far with their integer arguments.
std::vector<Hook> sceneHooks() {
    // LuaScriptFolder collects calls from all Lua hooks since its last clearCalls(), so a test
    // that checks one change clears the record after its own set-up. Order is kept, which lets a
    // test compare the whole sequence at once.
    std::vector<Hook> hooks;
    for (const testsupport::LuaCall& call : testsupport::LuaScriptFolder::calls()) {
        std::vector<int> args;
        // std::stoi throws on text that is not a number, so this helper suits recordings whose
        // hooks pass integers alone. A hook with a string argument would end the test with an
        // exception instead of a failed comparison.
        for (const std::string& value : call.args) args.push_back(std::stoi(value));
        hooks.emplace_back(call.function, args);
    }
    return hooks;
}

}  // namespace

// --- registry ---

TEST_F(SceneManagerFixture, InitRegistersTheStartUpScenesAndRestoreAddsTheRest) {
    // Vector equality also compares order, so the ids are expected in ascending order as well as
    // complete.
    EXPECT_EQ(manager->getRegisteredSceneIDs(), (std::vector<int>{1, 2, 35, 36}));
    for (int id : {1, 2, 35, 36}) {
        cSceneBase* layer = manager->GetSceneBase(static_cast<SCENE>(id));
        ASSERT_NE(layer, nullptr) << "id " << id;
        EXPECT_EQ(layer->getSceneID(), id);
    }
    EXPECT_EQ(manager->m_debuginfo[0], -1);
    EXPECT_EQ(manager->m_debuginfo[1], -1);

    // SCENE_NONE names no scene to keep. The result is the 4 start-up ids plus 17 more, 21 in all;
    // id 7 stays a gap, which is why the refused-change test can use it as an unregistered target.
    manager->RestoreScene(SCENE_NONE);
    EXPECT_EQ(manager->getRegisteredSceneIDs(), (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 19, 20, 22, 23, 25, 26, 29,
                                                                  30, 31, 32, 35, 36}));
    EXPECT_EQ(manager->GetScene(static_cast<SCENE>(7), false), nullptr);
}

// Two rules about who owns a registry slot: a direct insert leaves an occupied slot alone, while
// RestoreScene swaps in new scenes except for the id it is given.
TEST_F(SceneManagerFixture, RegistrationNeverReplacesAndRestoreKeepsTheGameSceneWhenAsked) {
    gfx::Scene* intro = manager->GetScene(SCENE_INTRO, false);
    // The RefPtr holds its own reference, so the refused scene is still alive when its count is
    // read after the insert. The count is taken once the RefPtr has it, so that reference is part
    // of both numbers.
    gfx::RefPtr<gfx::Scene> other(scenemgr_test::makeRecordingScene(SCENE_INTRO));
    const unsigned int before = other->getReferenceCount();
    manager->_InsertScene(SCENE_INTRO, other.get());
    EXPECT_EQ(manager->GetScene(SCENE_INTRO, false), intro);
    EXPECT_EQ(other->getReferenceCount(), before) << "the refused scene must not be retained";

    manager->RestoreScene(SCENE_NONE);
    gfx::Scene* game = manager->GetScene(SCENE_INGAME, false);
    gfx::Scene* lobby = manager->GetScene(SCENE_LOBBY, false);
    // The argument is the id to keep, here the game scene that the call above created. The
    // pointers were fetched after the first restore, so they differ from the new ones only through
    // this second call.
    manager->RestoreScene(SCENE_INGAME);
    EXPECT_EQ(manager->GetScene(SCENE_INGAME, false), game) << "keep 10 keeps the game scene";
    EXPECT_NE(manager->GetScene(SCENE_LOBBY, false), lobby) << "every other restored scene is new";
}

// --- scene change ---

TEST_F(SceneManagerFixture, ASuccessfulChangeRunsTheSixHooksInOrderAndSwitchesTheScene) {
    registerRecording({SCENE_LOBBY, SCENE_ROOM});
    showScene(SCENE_LOBBY);
    net->setServerConnected(true);
    // showScene may run hooks of its own, so the record is emptied here and the six hooks below
    // can come only from the change under test.
    testsupport::LuaScriptFolder::clearCalls();

    // With no script running, the change is made inside the call: hooks, ids and start and end
    // counts can be checked without stepping a frame. What takes frames is the slide on screen,
    // which settle() finishes.
    manager->ChangeScene(SCENE_ROOM, false);
    const std::vector<int> args = {SCENE_LOBBY, SCENE_ROOM};
    EXPECT_EQ(sceneHooks(), (std::vector<Hook>{{"BeginChangeScene", args}, {"BeginEndScene", args},
                                               {"FinishEndScene", args}, {"BeginStartScene", args},
                                               {"FinishStartScene", args}, {"FinishChangeScene", args}}));
    EXPECT_EQ(manager->getCurSceneID(), SCENE_ROOM);
    EXPECT_EQ(manager->getPrevSceneID(), SCENE_LOBBY);
    // getCurScene() and GetSceneBase() give the cSceneBase layer, whereas GetScene() gives the
    // engine scene that the Director runs. The two kinds of pointer are compared separately for
    // that reason.
    EXPECT_EQ(manager->getCurScene(), manager->GetSceneBase(SCENE_ROOM));
    EXPECT_EQ(recording(SCENE_LOBBY)->endCount, 1);
    EXPECT_EQ(recording(SCENE_ROOM)->startCount, 1);
    EXPECT_TRUE(manager->getIsSceneTransition());
    EXPECT_FALSE(manager->GetKeyBackEnable()) << "no Back key during the transition";
    settle();
    EXPECT_EQ(gfx::Director::getInstance()->getRunningScene(), manager->GetScene(SCENE_ROOM, false));
    EXPECT_FALSE(manager->getIsSceneTransition());
    EXPECT_TRUE(manager->GetKeyBackEnable());
}

TEST_F(SceneManagerFixture, RefusedChangesStopSilentlyAfterTheFirstHook) {
    // Each row is one combination of target and state; the last field tells whether the change is
    // expected to go through.
    struct Row {
        const char* name;
        SCENE target;
        bool connected;
        bool storyMode;
        bool reconnectIndicator;
        bool changes;
    };
    // The rows come in pairs around each check. A missing socket stops the room but not story mode
    // or the intro, and the reconnect indicator stops the room but not the login, so exceptions
    // depend on the target as well as on the state.
    const Row rows[] = {
        {"unregistered target", static_cast<SCENE>(7), true, false, false, false},
        {"target already shown", SCENE_LOBBY, true, false, false, false},
        {"no socket", SCENE_ROOM, false, false, false, false},
        {"no socket in story mode", SCENE_ROOM, false, true, false, true},
        {"no socket, start-up target", SCENE_INTRO, false, false, false, true},
        {"reconnect indicator shown", SCENE_ROOM, true, false, true, false},
        {"reconnect indicator, start-up target", SCENE_LOGIN, true, false, true, true},
    };
    for (const Row& row : rows) {
        resetAll();
        registerRecording({SCENE_LOBBY, SCENE_ROOM, SCENE_LOGIN});
        showScene(SCENE_LOBBY);
        net->setServerConnected(row.connected);
        storytest::SetStoryMode(row.storyMode);
        if (row.reconnectIndicator) manager->SetShowReconnectIndicator();
        testsupport::LuaScriptFolder::clearCalls();

        manager->ChangeScene(row.target, false);
        // BeginChangeScene comes before the checks, so even a refused change leaves one hook.
        // Scripts can therefore see a begin without a matching FinishChangeScene.
        std::vector<Hook> hooks = sceneHooks();
        ASSERT_FALSE(hooks.empty()) << row.name;
        EXPECT_EQ(hooks.front().first, "BeginChangeScene") << row.name;
        if (row.changes) {
            EXPECT_EQ(manager->getCurSceneID(), row.target) << row.name;
            EXPECT_EQ(hooks.back().first, "FinishChangeScene") << row.name;
        } else {
            EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY) << row.name;
            EXPECT_EQ(hooks.size(), 1u) << row.name;
            EXPECT_EQ(recording(SCENE_LOBBY)->endCount, 0) << row.name;
        }
        // -1 means that no change is pending. It has to be restored on the refused path too, not
        // just after a completed change.
        EXPECT_EQ(manager->m_changeSceneRegValue, -1) << row.name;
        // Of the refused rows, only the one with the indicator keeps its target for later:
        // SCENE_ROOM stays reserved. The login row has the indicator as well but changes at once,
        // so nothing is reserved there.
        EXPECT_EQ(manager->getReserveChangeSceneID(),
                  row.reconnectIndicator && !row.changes ? row.target : SCENE_NONE)
            << row.name;
    }
}

TEST_F(SceneManagerFixture, AForcedChangeSkipsTheConnectionAndReservationChecks) {
    registerRecording({SCENE_LOBBY, SCENE_ROOM});
    showScene(SCENE_LOBBY);
    // The reservation names the same scene as the forced change, so reaching that scene must clear
    // it. Left in place, it would ask for the room again later.
    manager->setReserveChangeSceneID(SCENE_ROOM);
    manager->SetShowReconnectIndicator();  // would reserve, but force skips the check
    manager->ChangeScene(SCENE_ROOM, true);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_ROOM);
    EXPECT_EQ(manager->getReserveChangeSceneID(), SCENE_NONE);
}

TEST_F(SceneManagerFixture, TheSameTargetAskedTwiceBeforeTheDelayedChangeChangesOnce) {
    registerRecording({SCENE_LOBBY, SCENE_ROOM});
    showScene(SCENE_LOBBY);
    net->setServerConnected(true);
    CScriptMgr scripts;
    // This flag is what makes ChangeScene wait: the target is parked in m_changeSceneRegValue and
    // the current scene stays until the delay has passed.
    scripts.SetUseOutGameScript(true);

    manager->ChangeScene(SCENE_ROOM, false);
    manager->ChangeScene(SCENE_ROOM, false);
    EXPECT_EQ(manager->m_changeSceneRegValue, SCENE_ROOM);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY) << "0.01 s while a tutorial runs";
    // Three frames give 0.06 s, well past the 0.01 s delay. The extra frames leave room for a
    // second change to run if the repeated request had been queued too, which the start count of 1
    // rules out.
    gfx::test::stepFrames(3, 0.02f);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_ROOM);
    EXPECT_EQ(recording(SCENE_ROOM)->startCount, 1);
    EXPECT_EQ(manager->m_changeSceneRegValue, -1);
    scripts.SetUseOutGameScript(false);
}

TEST_F(SceneManagerFixture, TheResultSceneIsOnlyReachedFromTheGameScene) {
    registerRecording({SCENE_LOBBY, SCENE_ROOM, SCENE_INGAME, SCENE_GAMERESULT});
    // Showing the room scene does not by itself mean being in a room: this test fills in no room
    // number, so the request is redirected to the lobby.
    showScene(SCENE_ROOM);
    net->setServerConnected(true);
    manager->ChangeScene(SCENE_GAMERESULT, false);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY) << "outside a room the lobby is shown instead";
    EXPECT_EQ(manager->m_changeSceneRegValue, -1);

    resetAll();
    registerRecording({SCENE_INGAME, SCENE_GAMERESULT});
    showScene(SCENE_INGAME);
    net->setServerConnected(true);
    manager->ChangeScene(SCENE_GAMERESULT, false);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_GAMERESULT);
    // getNextScene() is read before any frame runs. With a slide it would be the transition object
    // wrapping the result scene, so equality with the scene itself proves a direct replacement.
    EXPECT_EQ(gfx::Director::getInstance()->getNextScene(), manager->GetScene(SCENE_GAMERESULT, false))
        << "the result scene is handed over without a transition";
}

TEST_F(SceneManagerFixture, AnyOtherTargetInsideARoomLeavesTheRoomFirst) {
    registerRecording({SCENE_ROOM, SCENE_RANKBASE});
    showScene(SCENE_ROOM);
    net->setServerConnected(true);
    // The room number and key make the manager treat the player as being inside a room. The
    // out-of-room target is set to 0 first, so the value found afterwards must have been written
    // by this change.
    ROOMINFO* room = cSingleton<cRoom>::sharedClass()->getRoomInfo();
    room->RoomNum = 3;
    room->nUniqueKey = 77;
    cSingleton<cGlobal>::sharedClass()->setSceneOutRoomTarget(0);
    manager->ChangeScene(SCENE_RANKBASE, false);
    EXPECT_EQ(cSingleton<cGlobal>::sharedClass()->getSceneOutRoomTarget(), SCENE_RANKBASE);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_RANKBASE);
}

TEST_F(SceneManagerFixture, TheLoadingSceneRenewsTheGameSceneOnlyForAnotherMap) {
    manager->RestoreScene(SCENE_NONE);
    showScene(SCENE_ROOM);
    net->setServerConnected(true);
    cSingleton<cRoom>::sharedClass()->getRoomInfo()->mapKind = 5;

    // The comparison is between the map kind of the room and the one last loaded: 5 against 5
    // keeps the game scene, 5 against 2 below replaces it. Both are decided inside ChangeScene,
    // before a frame runs.
    cSingleton<cPreLoadManager>::sharedClass()->setLoadMapKind(5);
    gfx::Scene* game = manager->GetScene(SCENE_INGAME, false);
    manager->ChangeScene(SCENE_INGAMELOADING, false);
    EXPECT_EQ(manager->GetScene(SCENE_INGAME, false), game) << "same map: the game scene stays";
    // The slide has to finish first, because a change asked for while it runs is only noted on the
    // transition and would not be carried out in the second half.
    settle();

    showScene(SCENE_ROOM);
    cSingleton<cPreLoadManager>::sharedClass()->setLoadMapKind(2);
    manager->ChangeScene(SCENE_INGAMELOADING, false);
    gfx::Scene* renewed = manager->GetScene(SCENE_INGAME, false);
    // Without this check a game scene that was removed but not created again would pass the next
    // line, since null also differs from the old pointer.
    EXPECT_NE(renewed, nullptr);
    EXPECT_NE(renewed, game) << "another map: a new game scene";
}

TEST_F(SceneManagerFixture, LeavingTheIntroOrPatchKeepsTheEffectsLeavingOthersStopsThem) {
    const struct {
        SCENE from;
        SCENE to;
        bool stops;
    } rows[] = {{SCENE_INTRO, SCENE_PATCH, false}, {SCENE_PATCH, SCENE_LOGIN, false}, {SCENE_LOGIN, SCENE_LOBBY, true}};
    for (const auto& row : rows) {
        resetAll();
        registerRecording({SCENE_LOGIN, SCENE_LOBBY});
        showScene(row.from);
        net->setServerConnected(true);
        // The trace is cleared after the starting scene is shown, so a StopSE made during set-up
        // cannot count as one caused by leaving the scene.
        cCallTrace::clear();
        manager->ChangeScene(row.to, false);
        EXPECT_EQ(manager->getCurSceneID(), row.to) << row.from;
        EXPECT_EQ(cCallTrace::contains("cSoundManager::StopSE"), row.stops) << "leaving " << row.from;
    }
}

TEST_F(SceneManagerFixture, ChangesDuringASlideTransitionFollowItTheLastRequestWinning) {
    registerRecording({SCENE_LOBBY, SCENE_ROOM, SCENE_RANKBASE, SCENE_FRIENDBASE});
    showScene(SCENE_LOBBY);
    net->setServerConnected(true);
    manager->ChangeScene(SCENE_ROOM, false);
    // The transition is first handed over as the next scene and becomes the running one after a
    // frame. The step is kept short so that the slide is still going when the requests arrive.
    gfx::test::stepFrame(0.01f);
    auto* transition = dynamic_cast<cVantorSlideTransition*>(gfx::Director::getInstance()->getRunningScene());
    ASSERT_NE(transition, nullptr);

    // Requests made during the slide are stored on the transition object, which has a single slot.
    // The friend scene overwrites the rank scene, and the rank scene is never started.
    manager->ChangeScene(SCENE_RANKBASE, false);
    manager->ChangeScene(SCENE_FRIENDBASE, false);
    EXPECT_EQ(transition->getRegChangeScene(), SCENE_FRIENDBASE);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_ROOM) << "nothing changes while the transition runs";
    gfx::test::stepFrames(3, 0.02f);  // the transition ends
    EXPECT_EQ(gfx::Director::getInstance()->getRunningScene(), manager->GetScene(SCENE_ROOM, false));
    EXPECT_EQ(manager->getCurSceneID(), SCENE_ROOM) << "the follow-up waits 0.01 s";
    // One frame of 0.02 s is enough for the 0.01 s wait that began when the slide ended.
    gfx::test::stepFrame(0.02f);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_FRIENDBASE);
    EXPECT_EQ(recording(SCENE_RANKBASE)->startCount, 0);
    settle();
    EXPECT_EQ(gfx::Director::getInstance()->getRunningScene(), manager->GetScene(SCENE_FRIENDBASE, false));
}

TEST_F(SceneManagerFixture, TheGameSceneReplacesARunningTransitionAtOnce) {
    registerRecording({SCENE_ROOM, SCENE_INGAMELOADING, SCENE_INGAME});
    showScene(SCENE_ROOM);
    net->setServerConnected(true);
    cSingleton<cPreLoadManager>::sharedClass()->setLoadMapKind(0);
    manager->ChangeScene(SCENE_INGAMELOADING, false);
    gfx::test::stepFrame(0.01f);
    ASSERT_NE(dynamic_cast<cVantorSlideTransition*>(gfx::Director::getInstance()->getRunningScene()), nullptr);

    // Unlike the targets in the previous test, the game scene is not noted for later: it takes
    // over in the middle of the slide and becomes the next scene without a transition of its own.
    manager->ChangeScene(SCENE_INGAME, false);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_INGAME);
    EXPECT_EQ(gfx::Director::getInstance()->getNextScene(), manager->GetScene(SCENE_INGAME, false));
    settle();
    EXPECT_EQ(gfx::Director::getInstance()->getRunningScene(), manager->GetScene(SCENE_INGAME, false));
    EXPECT_FALSE(manager->GetScene(SCENE_INGAMELOADING, false)->isRunning()) << "the cut-off in-scene left again";
    EXPECT_FALSE(manager->getIsSceneTransition());
}

TEST_F(SceneManagerFixture, APendingLinkActionRunsOnceWhenALaterSceneIsEntered) {
    // The columns separate running an action from clearing it. The login drops action 15 without
    // running it, and action 7 is neither run nor cleared, so it stays pending with its number
    // intact.
    const struct {
        const char* name;
        int action;
        SCENE target;
        bool runs;
        bool cleared;
    } rows[] = {
        {"action 15, lobby", 15, SCENE_LOBBY, true, true},
        {"action 0, lobby", 0, SCENE_LOBBY, true, true},
        {"action 15, login", 15, SCENE_LOGIN, false, true},
        {"other action", 7, SCENE_LOBBY, false, false},
    };
    for (const auto& row : rows) {
        resetAll();
        registerRecording({SCENE_LOGIN, SCENE_LOBBY, SCENE_ROOM});
        showScene(SCENE_ROOM);
        net->setServerConnected(true);
        // Option 8 (the play bar) keeps a scene-change link from changing the scene itself.
        cSingleton<cGlobal>::sharedClass()->setRunActionLink(row.action, "value", 8);
        // The probe counts across rows, so each row measures the difference from its own starting
        // value.
        const int runs = testprobe::actionLinkCount();
        manager->ChangeScene(row.target, false);
        EXPECT_EQ(manager->getCurSceneID(), row.target) << row.name << ": the action left the scene alone";
        EXPECT_EQ(testprobe::actionLinkCount() - runs, row.runs ? 1 : 0) << row.name;
        EXPECT_EQ(cSingleton<cGlobal>::sharedClass()->getRunActionLink().iAction, row.cleared ? -1 : row.action)
            << row.name;
    }
}

// --- reservations ---

TEST_F(SceneManagerFixture, AReservedChangeRunsAfterItsDelayAndIsClearedWhenItsSceneIsShown) {
    registerRecording({SCENE_LOBBY, SCENE_INGAME});
    showScene(SCENE_INGAME);
    net->setServerConnected(true);
    manager->ReserveChangeScene(SCENE_LOBBY, 0.5f);
    EXPECT_EQ(manager->getReserveChangeSceneID(), SCENE_LOBBY);
    // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s delay; the 6 below bring it to 0.52 s.
    // Stopping at exactly 25 frames would leave the result to floating-point rounding.
    gfx::test::stepFrames(20, 0.02f);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_INGAME) << "0.4 s";
    gfx::test::stepFrames(6, 0.02f);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY);
    EXPECT_EQ(manager->getReserveChangeSceneID(), SCENE_NONE);

    testsupport::LuaScriptFolder::clearCalls();
    // This overload takes only a delay and starts whatever is already reserved. The empty hook
    // list shows that it returns before ChangeScene, which would have recorded BeginChangeScene.
    manager->ReserveChangeScene(0.0f);  // nothing reserved: no change to scene 0 is even begun
    EXPECT_TRUE(sceneHooks().empty());
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY);
}

TEST_F(SceneManagerFixture, AChangeUnderTheReconnectIndicatorIsReservedAndRunsWhenItIsHidden) {
    registerRecording({SCENE_LOBBY, SCENE_ROOM});
    showScene(SCENE_LOBBY);
    net->setServerConnected(true);
    manager->SetShowReconnectIndicator();
    manager->ChangeScene(SCENE_ROOM, false);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY);
    EXPECT_EQ(manager->getReserveChangeSceneID(), SCENE_ROOM);

    // With a delay of 0 the reserved change runs inside this call, so no frame is stepped. The
    // after-reconnect notice goes to the lobby, the scene that was shown under the indicator, and
    // not to the room that follows.
    EXPECT_TRUE(manager->SetHideReconnectIndicator(0.0f, true));
    EXPECT_EQ(manager->getCurSceneID(), SCENE_ROOM);
    EXPECT_EQ(recording(SCENE_LOBBY)->reconnectAfterCount, 1);
}

// --- restart, reconnect start ---

TEST_F(SceneManagerFixture, ARestartRebuildsTheStartUpScenesAndReturnsToTheIntro) {
    // The full registry is needed here: the final list of four ids then proves that the restart
    // removed the other scenes as well as rebuilding the start-up ones.
    manager->RestoreScene(SCENE_NONE);
    showScene(SCENE_LOBBY);
    net->setServerConnected(true);
    gfx::Scene* oldIntro = manager->GetScene(SCENE_INTRO, false);
    // Holding the old intro keeps its memory in use, so the new scene cannot be given the same
    // address and the last comparison is reliable.
    gfx::RefPtr<gfx::Scene> keepOld(oldIntro);
    manager->RestartApp();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_RESTART);
    EXPECT_EQ(net->getCloseAllSocketCount(), 1);

    // The close count staying at 1 shows that the second call does nothing. Repeating the restart
    // would close the sockets again while the delayed removal and rebuild are still to come.
    manager->RestartApp();  // ignored while the restart scene is shown
    EXPECT_EQ(net->getCloseAllSocketCount(), 1);

    settle();  // 0.1 s removal, 0.1 s rebuild and the change to the intro
    EXPECT_EQ(manager->getCurSceneID(), SCENE_INTRO);
    EXPECT_EQ(manager->getRegisteredSceneIDs(), (std::vector<int>{1, 2, 35, 36}));
    EXPECT_NE(manager->GetScene(SCENE_INTRO, false), oldIntro) << "a new intro scene";
}

TEST_F(SceneManagerFixture, StartReconnectDependsOnTheCurrentScene) {
    // The first three scenes have no session to resume and end at the intro without an indicator.
    // The lobby stays on screen and gets the indicator as a child found by its tag.
    const struct {
        SCENE current;
        SCENE expected;
        bool indicator;
    } rows[] = {{SCENE_INTRO, SCENE_INTRO, false},
                {SCENE_LOGIN, SCENE_INTRO, false},
                {SCENE_RESTART, SCENE_INTRO, false},
                {SCENE_LOBBY, SCENE_LOBBY, true}};
    for (const auto& row : rows) {
        resetAll();
        registerRecording({SCENE_LOGIN, SCENE_LOBBY});
        showScene(row.current);
        const int clearsBefore = cSingleton<cNavigationSystem>::sharedClass()->getClearAllCount();
        manager->startReconnect();
        EXPECT_EQ(manager->getCurSceneID(), row.expected) << row.current;
        EXPECT_EQ(manager->getCurScene()->getChildByTag(cSceneManager::kTagReconnectIndicator) != nullptr,
                  row.indicator)
            << row.current;
        // The reconnect clears the navigation state once; entering the intro clears it again.
        const int introClear = (row.expected == SCENE_INTRO && row.current != SCENE_INTRO) ? 1 : 0;
        EXPECT_EQ(cSingleton<cNavigationSystem>::sharedClass()->getClearAllCount() - clearsBefore, 1 + introClear)
            << row.current;
        // Just the lobby row gets here, and it is one of the recording scenes, so recording() has
        // an object to return. The saved id lets the manager know which scene the reconnect
        // belongs to.
        if (row.indicator) {
            EXPECT_EQ(cSingleton<cGlobal>::sharedClass()->getRestoreSceneID(), row.current);
            EXPECT_EQ(recording(row.current)->reconnectBeforeCount, 1);
        }
    }
}

// --- Back key ---

TEST_F(SceneManagerFixture, TheBackKeyCounterNeverGoesBelowZero) {
    // Blocking adds one and unblocking takes one away, with a floor of 0, and the key works only
    // at 0. In the last row two early unblocks stay at 0 and the block makes 1; without the floor
    // it would end at -1.
    const struct {
        const char* name;
        std::vector<bool> calls;
        int count;
        bool enabled;
    } rows[] = {
        {"blocked twice, unblocked once", {false, false, true}, 1, false},
        {"blocked twice, unblocked twice", {false, false, true, true}, 0, true},
        {"unblocked more than blocked", {false, true, true, true}, 0, true},
        {"unblocked then blocked", {true, true, false}, 1, false},
    };
    for (const auto& row : rows) {
        // Just the counter is reset between rows. The popup flag needs no reset, because each
        // setKeyBackEnabled call brings it in line with the counter.
        manager->m_keyBackDisableCount = 0;
        for (bool enable : row.calls) manager->setKeyBackEnabled(enable);
        EXPECT_EQ(manager->m_keyBackDisableCount, row.count) << row.name;
        EXPECT_EQ(manager->GetKeyBackEnable(), row.enabled) << row.name;
        EXPECT_EQ(CCQ7Popup::s_bKeypad_allPopupEnabled, row.enabled) << row.name;
    }
}

// --- my-info callbacks ---

TEST_F(SceneManagerFixture, MyInfoCallbacksOfReleasedNodesAreNotCalledAndAreDropped) {
    int aliveCalls = 0;
    int goneCalls = 0;
    gfx::RefPtr<gfx::Node> alive(gfx::Node::create());
    {
        // The registration must not keep its node alive. If the manager retained it, the node
        // would outlive this block and goneCalls would end at 1.
        gfx::RefPtr<gfx::Node> gone(gfx::Node::create());
        manager->insertChangeMyInfoCallback(gone.get(), [&goneCalls]() { ++goneCalls; });
        // create() leaves a reference in the autorelease pool. Once that is drained the RefPtr
        // holds the last one, so the node is destroyed at the closing brace, before the callbacks
        // run.
        gfx::test::stepFrame(0.0f);  // drains the autorelease pool
    }
    // The two callbacks add different amounts so that the total tells which ran: 1 means the
    // second alone, 100 the first alone, and 101 both.
    manager->insertChangeMyInfoCallback(alive.get(), [&aliveCalls]() { aliveCalls += 100; });
    manager->insertChangeMyInfoCallback(alive.get(), [&aliveCalls]() { ++aliveCalls; });  // replaces
    gfx::test::stepFrame(0.0f);
    manager->runMyInfoCallbackFunc();
    EXPECT_EQ(aliveCalls, 1);
    EXPECT_EQ(goneCalls, 0);
    // The count is taken after the run: the entry of the destroyed node is gone, and the two
    // registrations for the living node share one entry.
    EXPECT_EQ(manager->getMyInfoCallbackCount(), 1u);
}
