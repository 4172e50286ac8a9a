// @file Tests of the global state's periodic jobs, previous-scene stack and cumulative login time over stepped frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/DataFileWriter.h"
#include "data/GlobalDataManager.h"
#include "data/cDataFileManager.h"
#include "data/cFriendInfo.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "host/engine/Clock.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Scene.h"
#include "host/engine/Scheduler.h"
#include "host/render/Q7Log.h"
#include "lobby/cLobbyLeftMenu.h"
#include "lobby/cLobbyScene.h"
#include "net/cNet.h"
#include "platform/BluetoothInterface.h"
#include "script/CScriptMgr.h"
#include "support/Q7SprWriter.h"
#include "shop/cGachaScene.h"
#include "shop/cGachaView.h"
#include "support/SentRecord.h"
#include "text/cUtil.h"
#include "support/ProbeRecorder.h"

namespace {

const int64_t kNow = 1700000000;  // fake wall clock, seconds
// These three ids are what sent() matches against the messages cNet records. If one stopped
// matching what the jobs really send, the checks for zero requests would still pass without
// proving anything; only the checks for one would fail.
const int kRefillId = 15080;
const int kCumulativeId = 15137;
const int kBannerRefreshId = 15067;

/// A global state, a scene manager holding a lobby and a shop scene, a connected game socket and a
/// fixed clock; every singleton touched is purged after.
class GlobalJobsTest : public ::testing::Test {
protected:
    // The clock is fixed before the global state is created, because the tests derive server times
    // from kNow. The socket is marked connected and the message list emptied only after both
    // scenes are registered, so nothing recorded during setup counts in sent().
    void SetUp() override {
        gfx::test::resetEngine();
        gfx::Clock::setWallSeconds(kNow);
        purgeAll();
        global = cGlobal::sharedClass();
        scenes = cSceneManager::sharedClass();
        lobbyScene = cLobbyScene::scene();
        shopScene = cGachaScene::scene();
        scenes->_InsertScene(SCENE_LOBBY, lobbyScene);
        scenes->_InsertScene(SCENE_GACHA, shopScene);
        lobby = scenes->GetSceneBase(SCENE_LOBBY);
        shop = dynamic_cast<cGachaScene*>(scenes->GetSceneBase(SCENE_GACHA));
        ASSERT_NE(nullptr, lobby);
        ASSERT_NE(nullptr, shop);
        cNet::sharedClass()->setServerConnected(true);
        cNet::sharedClass()->clearSentMessages();
        show(SCENE_LOBBY);
    }
    // The engine is reset before the singletons go, and the real clock comes back last, so the
    // purge still runs under the fixed time.
    void TearDown() override {
        gfx::test::resetEngine();
        purgeAll();
        gfx::Clock::clearOverride();
    }
    static void purgeAll() {
        cSceneManager::purgeSharedClass();
        cGlobal::purgeSharedClass();
        cRoom::purgeSharedClass();
        cNet::purgeSharedClass();
        cDataFileManager::purgeSharedClass();
        BluetoothInterface::purgeSharedClass();
    }

    /// The inventory loads the data tables (none on the search path): the table managers exist, empty.
    GlobalDataManager* loadEmptyTables() {
        Q7LogCapture::Start();  // every missing table is reported
        global->getInventory()->LoadItemInfo();
        Q7LogCapture::Stop();
        return global->getInventory()->getGlobalDataManager();
    }

    /// Makes `id` the current scene id with the lobby layer as the current layer.
    void show(SCENE id) {
        // The current layer is the lobby whatever id is passed. Actions and child nodes that the
        // jobs attach to or look for on the current layer are therefore found on `lobby`, even in
        // rows that name the shop or the login scene.
        scenes->setCurScene(lobby);
        scenes->setCurSceneID(id);
    }
    /// A held banner whose end lies before the server time (the shop's check then asks for a new list).
    void holdExpiredBanner() {
        // The flag is set through the class, not through the shop object, so purging the
        // singletons is no guarantee that it starts out false.
        cGachaScene::SetRotationCardSendPacketFlagFalse();
        _USER_BANNER_INFO banner;
        banner.bannerId = 1;
        banner.endTime = global->getServerTime() - 1;
        global->SetBannerStoreInfo(&banner);
    }
    // Counts since the last clearSentMessages(), not since the last tick. A test that sends
    // several times must clear the list first or compare with an earlier count.
    int sent(int id) const {
        int count = 0;
        for (const cNet::SentMessage& message : cNet::sharedClass()->getSentMessages())
            if (message.id == id) ++count;
        return count;
    }

    cGlobal* global = nullptr;
    cSceneManager* scenes = nullptr;
    // These are the engine scenes handed to the manager. `lobby` and `shop` below are the scene
    // objects the manager returns for the same ids, and they are the ones the jobs work on.
    gfx::Scene* lobbyScene = nullptr;
    gfx::Scene* shopScene = nullptr;
    cSceneBase* lobby = nullptr;
    cGachaScene* shop = nullptr;
};

// ---- Pending link action ----

TEST_F(GlobalJobsTest, LinkActionRunsOnceWhereTheSceneAllowsIt) {
    // The two flags describe three outcomes: the action runs and is cleared, it is kept for a
    // later scene, or it is dropped without running. Both flags false means dropped, so the action
    // reads -1 although nothing ran.
    struct Row {
        const char* name;
        SCENE scene;
        bool runs;
        bool staysPending;
    };
    const Row rows[] = {
        {"lobby", SCENE_LOBBY, true, false},
        {"shop", SCENE_GACHA, true, false},
        {"rank", SCENE_RANKBASE, true, false},
        {"patch", SCENE_PATCH, false, true},
        {"login", SCENE_LOGIN, false, true},
        {"intro", SCENE_INTRO, false, false},
        {"character creation", SCENE_CHARCREATE, false, false},
        {"matching", SCENE_INGAMELOADING, false, false},
        {"game", SCENE_INGAME, false, false},
        {"reconnect", SCENE_RECONNECT, false, false},
        {"restart", SCENE_RESTART, false, false},
    };
    for (const Row& row : rows) {
        show(row.scene);
        // Set anew for each row, which also overwrites the 7 that the patch and login rows leave
        // pending.
        global->setRunActionLink(7, "event", 2);
        // The probe keeps a running total across rows, so each row compares with its own starting
        // count.
        const int before = testprobe::actionLinkCount();
        global->GlobalScheduler(0.2f);
        global->GlobalScheduler(0.2f);  // a one-shot: a second tick runs nothing more
        EXPECT_EQ(row.runs ? 1 : 0, testprobe::actionLinkCount() - before) << row.name;
        EXPECT_EQ(row.staysPending ? 7 : -1, global->getRunActionLink().iAction) << row.name;
    }
}

TEST_F(GlobalJobsTest, LinkActionSetDuringThePatchSceneRunsOnceInTheLobby) {
    show(SCENE_PATCH);
    global->setRunActionLink(12, "", 0);
    const int before = testprobe::actionLinkCount();
    global->GlobalScheduler(0.2f);
    // The action has to survive a scene change as well as a tick: it is still held when the id
    // moves from patch to login, and runs only on the first lobby tick.
    show(SCENE_LOGIN);
    global->GlobalScheduler(0.2f);
    EXPECT_EQ(0, testprobe::actionLinkCount() - before);
    show(SCENE_LOBBY);
    global->GlobalScheduler(0.2f);
    global->GlobalScheduler(0.2f);
    EXPECT_EQ(1, testprobe::actionLinkCount() - before);
    EXPECT_EQ(12, testprobe::lastActionLink());
}

TEST_F(GlobalJobsTest, LinkActionWaitsForTheSocketAndTheReconnectIndicator) {
    global->setRunActionLink(5, "", 0);
    const int before = testprobe::actionLinkCount();

    // A closed socket postpones the action instead of dropping it, so 5 must still be readable
    // afterwards.
    cNet::sharedClass()->setServerConnected(false);
    global->GlobalScheduler(0.2f);
    EXPECT_EQ(5, global->getRunActionLink().iAction);

    cNet::sharedClass()->setServerConnected(true);
    gfx::Node* indicator = gfx::Node::create();
    // The tick recognises the indicator by its tag on the current layer, so it is added to `lobby`
    // with that exact tag. With the socket open again, it is the only thing left that can hold the
    // action back.
    lobby->addChild(indicator, 0, cSceneManager::kTagReconnectIndicator);
    // The expired banner serves as a probe: had the tick gone on past the waiting action, the shop
    // check would have sent a refresh request.
    holdExpiredBanner();
    global->GlobalScheduler(0.2f);
    EXPECT_EQ(5, global->getRunActionLink().iAction);
    EXPECT_EQ(0, sent(kBannerRefreshId));  // the tick ended with the action

    lobby->removeChild(indicator, true);
    global->GlobalScheduler(0.2f);
    EXPECT_EQ(-1, global->getRunActionLink().iAction);
    EXPECT_EQ(1, testprobe::actionLinkCount() - before);
}

TEST_F(GlobalJobsTest, LinkActionIsDroppedWithoutASceneOrDuringATutorial) {
    // The script manager is never passed to the global state; creating it and setting its flag is
    // enough for the tick to see a tutorial. It is released before the second half, so that only
    // the missing scene can explain why action 6 is dropped.
    CScriptMgr* scripts = new CScriptMgr();
    scripts->SetUseOutGameScript(true);
    global->setRunActionLink(5, "", 0);
    const int before = testprobe::actionLinkCount();
    global->GlobalScheduler(0.2f);
    EXPECT_EQ(-1, global->getRunActionLink().iAction);
    scripts->release();

    // Having no current scene discards the action, unlike a closed socket, which keeps it.
    scenes->setCurScene(nullptr);
    global->setRunActionLink(6, "", 0);
    global->GlobalScheduler(0.2f);
    EXPECT_EQ(-1, global->getRunActionLink().iAction);
    EXPECT_EQ(0, testprobe::actionLinkCount() - before);
}

// ---- Shop checks and free-box refill ----

TEST_F(GlobalJobsTest, SocketDownStopsShopChecksAndRefill) {
    // Both jobs are made due before the socket closes: the banner has ended and no recent opening
    // time is set against the 60 s cool time. The zero counts therefore come from the socket
    // alone, and reopening it releases both requests in one tick.
    loadEmptyTables()->SetOptionData(0, cGlobal::kRewardFreeBoxCoolTimeOption, 60);
    holdExpiredBanner();
    cNet::sharedClass()->setServerConnected(false);
    global->GlobalScheduler(0.2f);
    EXPECT_EQ(0, sent(kBannerRefreshId));
    EXPECT_EQ(0, sent(kRefillId));

    cNet::sharedClass()->setServerConnected(true);
    global->GlobalScheduler(0.2f);
    EXPECT_EQ(1, sent(kBannerRefreshId)) << "the shop's banner check ran";
    EXPECT_EQ(1, sent(kRefillId));
}

TEST_F(GlobalJobsTest, RefillWaitsForTheCoolTimeOfTheBoxesLeft) {
    const int64_t coolTime = 600;
    loadEmptyTables()->SetOptionData(0, cGlobal::kRewardFreeBoxCoolTimeOption, coolTime);
    struct Row {
        const char* name;
        int left;
        int64_t sinceOpen;  // seconds since the last opening, server clock
        SCENE scene;
        bool asks;
    };
    // A request needs fewer than two boxes left and more than (left + 1) cool times since the last
    // opening. With 600 s, no box left asks at 601 but not at 600; one box left asks at 1201 but
    // not at 1200. Two boxes left never ask here, even after 60000 s.
    const Row rows[] = {
        {"none left, one cool time", 0, coolTime, SCENE_LOBBY, false},
        {"none left, past one cool time", 0, coolTime + 1, SCENE_LOBBY, true},
        {"one left, past one cool time", 1, coolTime + 1, SCENE_LOBBY, false},
        {"one left, twice the cool time", 1, 2 * coolTime, SCENE_LOBBY, false},
        {"one left, past twice the cool time", 1, 2 * coolTime + 1, SCENE_LOBBY, true},
        {"two left", 2, 100 * coolTime, SCENE_LOBBY, false},
        {"login scene", 0, 100 * coolTime, SCENE_LOGIN, false},
        {"shop scene", 0, coolTime + 1, SCENE_GACHA, true},
    };
    // The sum is 6700000000, above the 32-bit limit of 4294967295, so a time narrowed on the way
    // would lose its upper part before the elapsed seconds are worked out.
    global->setServerTime(kNow + 5000000000LL);  // server times beyond 32 bits
    for (const Row& row : rows) {
        // A request leaves a tagged action on the current layer. Without this line the action from
        // one row would still be there in the next, and the lookup by tag would find it in rows
        // that must not ask.
        lobby->stopAllActions();
        cNet::sharedClass()->clearSentMessages();
        show(row.scene);
        global->setRewardFreeBoxLeftCount(row.left);
        global->setRewardFreeBoxLastOpenTime(global->getServerTime() - row.sinceOpen);
        // Called directly instead of through GlobalScheduler, so neither a pending link action nor
        // the banner check plays a part in the result.
        global->CheckAndSendRewardFreeBoxRefill();
        EXPECT_EQ(row.asks ? 1 : 0, sent(kRefillId)) << row.name;
        EXPECT_EQ(row.asks, lobby->getActionByTag(cGlobal::kRewardFreeBoxRefillActionTag) != nullptr) << row.name;
    }
}

TEST_F(GlobalJobsTest, RefillIsAskedAtMostOnceASecondOverSteppedFrames) {
    loadEmptyTables()->SetOptionData(0, cGlobal::kRewardFreeBoxCoolTimeOption, 60);
    global->setRewardFreeBoxLastOpenTime(kNow - 3600);  // long ago: due, and the server never answers
    // The delay between requests is an action on the lobby layer, so the lobby must be the running
    // scene for stepped frames to carry that action to its end.
    gfx::Director::getInstance()->runWithScene(lobbyScene);
    gfx::Director::getInstance()->getScheduler()->schedule(
        [this](float dt) { global->GlobalScheduler(dt); }, static_cast<void*>(global), 0.2f, false, "GlobalScheduler");

    std::vector<int> sendSteps;  // frame index of each request
    for (int step = 0; step < 50; ++step) {  // 5 s of 0.1 s frames
        const int before = sent(kRefillId);
        // The clock and the frame step move by the same 100 ms, keeping server time level with the
        // engine's action and scheduler time.
        gfx::Clock::advanceMilliseconds(100);
        gfx::test::stepFrame(0.1f);
        if (sent(kRefillId) > before) sendSteps.push_back(step);
    }
    // The callback captures this fixture, so it is removed before the test ends; the same name and
    // target identify it.
    gfx::Director::getInstance()->getScheduler()->unschedule("GlobalScheduler", static_cast<void*>(global));

    ASSERT_GE(sendSteps.size(), 4u);
    // Gaps of exactly 1 s would give five requests in 5 s. If the delay ends just after a 0.2 s
    // tick, the request waits for the next one; gaps of 1.2 s still give at least four.
    EXPECT_LE(sendSteps.size(), 5u);
    for (size_t i = 1; i < sendSteps.size(); ++i)
        EXPECT_GE(sendSteps[i] - sendSteps[i - 1], 10) << "requests " << i - 1 << " and " << i << " closer than 1 s";
}

// ---- One-second job ----

TEST_F(GlobalJobsTest, FriendTimersCountDownToZeroAndStop) {
    cFriendInfo* friendInfo = new cFriendInfo();
    // Three calls of 1 s take 1.5 to 0.5, then to -0.5, and the third leaves it there: the value
    // is not clamped to 0. The second timer starts at 0 and so is never lowered.
    friendInfo->setUpdateInvitingTime(1.5f);
    friendInfo->setUpdateAppInvitingTime(0.0f);
    (*global->getFriendData())["a"] = friendInfo;
    cBookMarkFriendInfo* bookmark = new cBookMarkFriendInfo();
    bookmark->setUpdateInvitingTime(3.0f);
    (*global->getBookMarkFriend())[9] = bookmark;
    BluetoothInterface* nearby = BluetoothInterface::sharedClass();
    nearby->initBluetooth();
    BluetoothItem* item = new BluetoothItem("1", "2", "", "", "n", "", "77", "", "0");
    item->invitingTime = 5.0f;
    nearby->getItemList().push_back(item);

    global->UpdateFriendTime(1.0f);
    global->UpdateFriendTime(1.0f);
    global->UpdateFriendTime(1.0f);
    EXPECT_FLOAT_EQ(-0.5f, friendInfo->getUpdateInvitingTime());  // lowered while above 0, then left
    EXPECT_FLOAT_EQ(0.0f, friendInfo->getUpdateAppInvitingTime());
    EXPECT_FLOAT_EQ(0.0f, bookmark->getUpdateInvitingTime());
    EXPECT_FLOAT_EQ(2.0f, item->invitingTime);  // the nearby countdowns run with the friend timer
}

TEST_F(GlobalJobsTest, CumulativeLoginTimeResetAsksOnceAndDropsExpiredRewards) {
    cPlayer* me = global->GetMyPlayerInfo();
    me->UI.stCumlative_loginTime.nCumlative_LoginTime_ResetTime = kNow + 10;
    stCUMLATIVE_LOGINTIME_REWARD soon{};
    soon.nRewardIndex = 1;
    soon.nResetTime = kNow + 5;
    stCUMLATIVE_LOGINTIME_REWARD later{};
    later.nRewardIndex = 2;
    later.nResetTime = kNow + 100;
    global->addCumulativeTimeEventRewards(soon);
    global->addCumulativeTimeEventRewards(later);

    global->GlobalSchedulerOneSecond(1.0f);
    EXPECT_EQ(0, sent(kCumulativeId));

    // Server time becomes kNow + 11, past the reset at kNow + 10 and the first reward's end at
    // kNow + 5, but well before the second reward's end at kNow + 100.
    gfx::Clock::advanceSeconds(11);  // the reset time now lies before the server time
    global->GlobalSchedulerOneSecond(1.0f);
    global->GlobalSchedulerOneSecond(1.0f);  // refresh pending: no second request
    EXPECT_EQ(1, sent(kCumulativeId));
    EXPECT_TRUE(global->getIsCumulativeTimeRefresh());
    EXPECT_FALSE(global->isCumulativeTimeEventRewarded(1));
    EXPECT_TRUE(global->isCumulativeTimeEventRewarded(2));
}

TEST_F(GlobalJobsTest, CumulativeResetComparesFullServerTimes) {
    // A reset time past 2038 must not look reset against a server time just before it.
    global->setServerTime(5000000000LL);
    // If only this side were cut to 32 bits it would become 705032804, which is below 5000000000
    // and would wrongly count as already reset.
    global->GetMyPlayerInfo()->UI.stCumlative_loginTime.nCumlative_LoginTime_ResetTime = 5000000100LL;
    EXPECT_FALSE(global->getIsCumlativeLoginTimeReset());
    EXPECT_EQ(5000000100LL, global->getCumulativeLoginResetTime());
    global->GetMyPlayerInfo()->UI.stCumlative_loginTime.nCumlative_LoginTime_ResetTime = 4999999999LL;
    EXPECT_TRUE(global->getIsCumlativeLoginTimeReset());
    EXPECT_EQ(0, global->getCumulativeLoginTimeSecond());
}

TEST_F(GlobalJobsTest, CumulativeRewardExpiringNowStaysAndGoesASecondLater) {
    stCUMLATIVE_LOGINTIME_REWARD reward{};
    reward.nRewardIndex = 4;
    // Expiry is a strict comparison: a reward ending exactly at the server time is kept, and one
    // second later it is removed.
    reward.nResetTime = kNow;
    global->addCumulativeTimeEventRewards(reward);
    global->clearCumulativeTimeEventRewards();
    EXPECT_TRUE(global->isCumulativeTimeEventRewarded(4));
    gfx::Clock::advanceSeconds(1);
    global->clearCumulativeTimeEventRewards();
    EXPECT_FALSE(global->isCumulativeTimeEventRewarded(4));
    global->addCumulativeTimeEventRewards(reward);  // already expired: not added
    EXPECT_TRUE(global->getCumulativeTimeEventRewards().empty());
}

TEST_F(GlobalJobsTest, LobbyMarkFollowsTheDueRewards) {
    cPlayer* me = global->GetMyPlayerInfo();
    me->UI.stCumlative_loginTime.nCumlative_LoginTime_ResetTime = kNow + 86400;
    me->UI.stCumlative_loginTime.nCumlative_LoginTime = 1500;  // 25 minutes stored
    // Elapsed time is the stored seconds plus the server time since this moment: 1500 + 0 gives
    // 00:25:00, and 300 s later 1800 gives 00:30:00. At 25 minutes only the 10-minute row is due.
    global->setCumulativeNewLoginTime(kNow);
    std::vector<_CumulativeLoginTime> rows(2);
    rows[0].index = 1;
    rows[0].rewardTimeMin = 10;
    rows[1].index = 2;
    rows[1].rewardTimeMin = 30;
    DataFileWriter files;
    files.Write("Data/Cumlative_loginTime.dat", rows);
    ASSERT_TRUE(cDataFileManager::sharedClass()->LoadCumulativeLoginTime("Data/Cumlative_loginTime.dat"));
    // The lobby keeps its left menu on its lobby layer.
    Q7SprWriter layout;
    auto& frame = layout.multiScene("Lobby_frame1", 1000);
    frame.bound(0, {0, 0}, {1280, 720});
    files.WriteBytes("spr/lobby.q7spr", layout.json());
    // This local hides the fixture's engine scene of the same name; it is the cLobbyScene behind
    // `lobby`, needed to reach the lobby layer.
    auto* lobbyScene = dynamic_cast<cLobbyScene*>(lobby);
    ASSERT_NE(lobbyScene, nullptr);
    lobbyScene->buildLobbyPlayer();
    ASSERT_NE(lobbyScene->getLobbyLayer(), nullptr);
    auto* menu = new cLobbyLeftMenu();
    lobbyScene->getLobbyLayer()->addChild(menu, 0, cLobbyLeftMenu::kTag);
    menu->release();  // the layer holds it

    EXPECT_EQ("00:25:00", global->getCumulativeLoginTimeStr());
    global->GlobalSchedulerOneSecond(1.0f);  // one row due, none taken
    EXPECT_TRUE(menu->getNewLoginTimeMark());
    EXPECT_EQ(1, menu->getNewLoginTimeCalls());
    global->GlobalSchedulerOneSecond(1.0f);  // unchanged: the menu is not told again
    EXPECT_EQ(1, menu->getNewLoginTimeCalls());

    stCUMLATIVE_LOGINTIME_REWARD taken{};
    taken.nRewardIndex = 1;
    // The end is a day ahead, so the one-second job does not drop the reward as expired. Its index
    // matches the first row, which leaves no due row untaken and clears the mark.
    taken.nResetTime = kNow + 86400;
    global->addCumulativeTimeEventRewards(taken);
    global->GlobalSchedulerOneSecond(1.0f);
    EXPECT_FALSE(menu->getNewLoginTimeMark());

    gfx::Clock::advanceSeconds(300);  // 30 minutes: the second row is due
    EXPECT_EQ("00:30:00", global->getCumulativeLoginTimeStr());
    show(SCENE_GACHA);
    global->GlobalSchedulerOneSecond(1.0f);  // outside the lobby nothing is computed
    EXPECT_FALSE(menu->getNewLoginTimeMark());
    show(SCENE_LOBBY);
    global->GlobalSchedulerOneSecond(1.0f);
    EXPECT_TRUE(menu->getNewLoginTimeMark());

    me->UI.stCumlative_loginTime.nCumlative_LoginTime = 100 * 3600;
    EXPECT_EQ("100:05:00", global->getCumulativeLoginTimeStr());  // hours are not capped
}

// ---- Previous-scene stack ----

TEST_F(GlobalJobsTest, PrevSceneStackPushesPopsAndChangesScene) {
    EXPECT_EQ(SCENE_LOBBY, global->getPrevScene());
    // The lobby, room and game-result scenes are refused by the stack, so it stays empty; an empty
    // stack reports the lobby as the previous scene.
    global->AddPrevScene(SCENE_LOBBY, 0);
    global->AddPrevScene(SCENE_ROOM, 0);
    global->AddPrevScene(SCENE_GAMERESULT, 0);
    EXPECT_TRUE(global->getPrevSceneList().empty());

    global->AddPrevScene(SCENE_GACHA, 2);
    global->AddPrevScene(SCENE_GACHA, 2);  // equal to the top: not pushed again
    global->AddPrevScene(SCENE_RANKBASE, 1);
    global->AddPrevScene(SCENE_GACHA, 2);  // not equal to the top: pushed
    EXPECT_EQ(3u, global->getPrevSceneList().size());
    EXPECT_TRUE(global->IsHavePrevScene(SCENE_RANKBASE));
    EXPECT_FALSE(global->IsHavePrevScene(SCENE_CLANMAIN));
    EXPECT_EQ(SCENE_GACHA, global->getPrevScene());

    // The arguments are only a fallback for an empty stack. Here the top entry wins, and its data
    // becomes the goto state that the shop reads on opening.
    global->PrevScene(SCENE_LOBBY, 0);  // pops (shop, 2) and changes to the shop
    ASSERT_NE(nullptr, shop->getGachaView());
    EXPECT_EQ(2, shop->getGachaView()->getState()) << "the shop opened the tab of the goto state";
    EXPECT_EQ(0, global->getGotoState()) << "and took it";
    EXPECT_EQ(SCENE_GACHA, scenes->getCurSceneID());
    EXPECT_EQ(2u, global->getPrevSceneList().size());
    EXPECT_EQ(SCENE_RANKBASE, global->getPrevScene());

    global->DeleteAllPrevScene();
    // A leftover value of 7 shows that the fallback path overwrites the goto state with its own
    // second argument.
    global->setGotoState(7);
    global->PrevScene(SCENE_LOBBY, 0);  // empty: the defaults
    EXPECT_EQ(0, global->getGotoState());
    EXPECT_EQ(SCENE_LOBBY, scenes->getCurSceneID());
}

TEST_F(GlobalJobsTest, AddPrevSceneWithoutArgumentsPushesTheCurrentScene) {
    // Only the id changes while the layer stays the lobby, so the entry pushed must come from the
    // current scene id, with 0 as its data.
    show(SCENE_CLANMAIN);
    global->AddPrevScene();
    ASSERT_EQ(1u, global->getPrevSceneList().size());
    EXPECT_EQ(SCENE_CLANMAIN, global->getPrevSceneList().front()->getPrevScene());
    EXPECT_EQ(0, global->getPrevSceneList().front()->getData());
}

}  // namespace
