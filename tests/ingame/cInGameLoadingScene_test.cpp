// @file Tests of the matching and loading scene: variants and slots, computer-player timers, loading complete.
#include "ingame/scene/cInGameLoadingScene.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ControllerFixture.h"
#include "core/cInGameLoadData.h"
#include "core/cPreLoadManager.h"
#include "core/cSceneManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/GlobalDataManager.h"
#include "data/cInventory.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Thread.h"
#include "story/STORYMODE.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "support/SentRecord.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7UILayer.h"
#include "support/StoryModeState.h"

using namespace ingame_test;

namespace {

// Ids of the sent messages that sentWith() looks for.
constexpr int kOutRoom = 9007;
constexpr int kAiRequest = 10034;
constexpr int kLoadingComplete = 15044;
constexpr int kObserveLoadDone = 15086;

/// The matching file with every multi-scene and control the scene drives, a running scene, the local player
/// (client seat 0) as room master of a room of four, and the balance data (computer players allowed).
class LoadingSceneTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ::mkdir((dir.path() + "/spr").c_str(), 0755);
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        writeMatchingFile();
        // The settings instance is dropped before the file location changes, so that the next one
        // created belongs to this test's directory. TearDown repeats the pair to undo it.
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation(dir.file("settings.txt"));
        running = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(running);
        cSingleton<cSceneManager>::sharedClass()->setCurSceneID(SCENE_INGAMELOADING);
        // The preload manager is a singleton, so a map kind recorded by an earlier test must be
        // purged first. Tests that want a worker set mapKind to something other than 0.
        cPreLoadManager::purgeSharedClass();
        cSingleton<cPreLoadManager>::sharedClass()->setLoadMapKind(0);  // map 0 is in memory: no worker
        global = cSingleton<cGlobal>::sharedClass();
        // The inventory holds a plain pointer to the balance member of this fixture, so TearDown
        // must set it back to null before the fixture is destroyed.
        global->getInventory()->setGlobalDataManager(&balance);
        global->setMatchCancelEnableFlag(1);
        ROOMINFO* info = global->getRoomInfo();
        // A key other than 0 counts as being in a room; the tip-screen test sets it to 0 to be
        // outside one.
        info->nUniqueKey = 5;
        info->MaxUserNum = 4;
        info->NowUserNum = 1;
        info->cTeamFlag = 0;
        info->userUID = 9001;  // the local player is the master
        info->seedType = 3;
        seat(0, 2, 9001);
    }
    void TearDown() override {
        // A test that already ended and removed its scene leaves the pointer null, and then there
        // is nothing to end here.
        if (scene) scene->EndScene();
        scene = nullptr;
        global->getInventory()->setGlobalDataManager(nullptr);
        cSingleton<cSceneManager>::sharedClass()->setCurSceneID(SCENE_NONE);
        cPreLoadManager::purgeSharedClass();
        storytest::SetStoryMode(false);
        Q7FileUtils::ClearSearchPath();
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation("");
        ControllerFixture::TearDown();
    }

    // Writes the sprite file with the multi-scene and control names that the scene looks up. The
    // pictures are minimal; what matters to the tests is that a name exists and which multi-scene
    // a slot shows.
    void writeMatchingFile() {
        Q7SprWriter w;
        w.sheet(16, 16);
        w.scene("plain", 1000).cell(0, 0, 16, 16, -1, 0).bound(0, {0, 0}, {16, 16});
        w.scene("eft_vs", 500).cell(0, 0, 16, 16, -1, 0).bound(0, {0, 0}, {16, 16});
        auto layer = [](q7spr::MultiScene& m, const char* name) { m.track(name, 4).setScript("", 0, 50, 50, 0); };
        auto text = [](q7spr::MultiScene& m, const char* name) { m.track(name, 4).setScript("k_text", 0, 100, 100, 50); };
        auto sceneTrack = [](q7spr::MultiScene& m, const char* name) { m.track(name, 1).scene = 0; };
        {
            auto& m = w.multiScene("matching", 1000);
            m.bound(0, {0, 0}, {1280, 720});
            layer(m, "<layer>back");
            layer(m, "<layer>search");
            text(m, "<text>Matching");
            sceneTrack(m, "<scene>bg");
            layer(m, "<_layer>bg");
            sceneTrack(m, "<scene>gaugebar");
            layer(m, "<_layer>eft");
            sceneTrack(m, "<_scene>gauge");
            auto& cancel = m.track("<btn>cancel", 1);
            cancel.scene = 0;
            cancel.hasHeader = true;
            text(m, "<text>Downloading");
            text(m, "<text>tip");
        }
        for (const char* name : {"loading_1", "loading_2", "loading_3", "loading_team"}) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {1280, 720});
            sceneTrack(m, "<scene>vs");
            // The number in the name is one less than the seats: character 8 of "loading_3" is
            // '3', which gives 4 slots, user_4_1 to user_4_4. "loading_team" has a letter at that
            // place, so its 4 is set by hand.
            const int max = std::string(name) == "loading_team" ? 4 : name[8] - '0' + 1;
            for (int slot = 1; slot <= max; ++slot) {
                const std::string control = "<layer>user_" + std::to_string(max) + "_" + std::to_string(slot);
                layer(m, control.c_str());
            }
        }
        {
            auto& m = w.multiScene("user_card_1", 1000);
            m.bound(0, {0, 0}, {200, 300});
            sceneTrack(m, "<scene>gage_bg");
            for (const char* t : {"<_text>loading", "<_text>loaded", "<_text>red_team", "<_text>blue_team"})
                m.track(t, 4).setScript("k_text", 0, 100, 100, 50);
            for (const char* g : {"<_scene>gauge", "<_scene>gauge_red", "<_scene>gauge_blue"}) m.track(g, 1).scene = 0;
            for (const char* l : {"<layer>card", "<layer>FB", "<layer>clan_emblem", "<layer>bestrankemblem"}) layer(m, l);
            for (const char* t : {"<text>name", "<text>clan_name", "<text>bestrankname", "<text>bestrank"}) text(m, t);
        }
        for (const char* name : {"user_card_0", "user_cover", "user_in", "use_out", "player_searching_eft",
                                 "matching_eft_bg"}) {
            auto& m = w.multiScene(name, 500);
            m.bound(0, {0, 0}, {16, 16});
            m.track("plain", 1).scene = 0;
        }
        for (const char* name : {"loading2", "loading3"}) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {1280, 720});
            layer(m, "<layer>back");
            text(m, "<text>tip");
        }
        ASSERT_TRUE(w.write(dir.path() + "/spr/matching.q7spr"));
    }

    /// The scene shown and started (its start step 0.5 s later has run).
    void start() {
        // The running scene keeps the node alive, and this fixture has just a plain pointer to it.
        // The 600 ms carry the scene past its start step, so the times in the tests count from
        // about 0.6 s after StartScene().
        scene = cInGameLoadingScene::node();
        running->addChild(scene);
        scene->StartScene();
        advance(600);
    }
    /// The content of a slot: the multi-scene of its card, or "" when empty.
    std::string slotContent(int slot) {
        CCQ7UILayer* loading = scene->getLoadingUi();
        if (!loading) return "no loading ui";
        const std::string name =
            "<layer>user_" + std::to_string(static_cast<int>(global->getRoomInfo()->MaxUserNum)) + "_" + std::to_string(slot + 1);
        gfx::Node* layer = loading->getControl(name);
        auto* card = layer ? dynamic_cast<CCQ7UILayer*>(layer->getChildByTag(cInGameLoadingScene::kTagSlotContent)) : nullptr;
        return card ? card->getMultiSceneName() : "";
    }
    // Returns positions in the sent list, not the messages, so that a result can be passed on to
    // leaveReason(). It covers everything sent since the list was last cleared.
    std::vector<int> sentWith(int id) const {
        std::vector<int> found;
        for (size_t i = 0; i < net->getSentMessages().size(); ++i)
            if (net->getSentMessages()[i].id == id) found.push_back(static_cast<int>(i));
        return found;
    }
    /// The leave reason (last int32) of the sent message `index`.
    int leaveReason(int index) const {
        // The body must hold at least 4 bytes, or the start of the copy would lie before the
        // buffer. memcpy is used because the value need not be aligned there.
        const std::string body = sentBody(static_cast<size_t>(index));
        int32_t reason = -1;
        std::memcpy(&reason, body.data() + body.size() - 4, 4);
        return reason;
    }
    void setOption(int index, int64_t value) { balance.SetOptionData(3, index, value); }
    // Changes the room data only: it fills the seat and raises NowUserNum, which has to match the
    // occupied seats for the room to count as full. A scene already started must be told through
    // updateUserInfoByPNum(). Entering the same seat twice would count the player twice.
    void enter(int clientSeat, int64_t uid, uint8_t team = 0) {
        seat(clientSeat, clientSeat == 0 ? 2 : clientSeat - 1, uid, team);
        ++global->getRoomInfo()->NowUserNum;
    }

    testsupport::ScopedTempDir dir{"loadingscene"};
    gfx::Scene* running = nullptr;
    // Not owned: the node belongs to the running scene. It is null before a test creates the scene
    // and after a test has removed it.
    cInGameLoadingScene* scene = nullptr;
    cGlobal* global = nullptr;
    GlobalDataManager balance;
};

}  // namespace

TEST_F(LoadingSceneTest, MatchingShowsMyCardCoversOthersAndFillsSlotsAsPlayersComeAndGo) {
    // Seat 1 stays empty, so seat 2 has no occupied seat before it except mine and gets slot 1 + 0
    // = 1. When seat 3 enters below, seat 2 is before it, which gives slot 1 + 1 = 2.
    enter(2, 502);
    start();
    EXPECT_EQ(cInGameLoadingScene::kTagMatchingUi, scene->getUiTag());
    EXPECT_FALSE(scene->getFullAtStart());
    EXPECT_EQ("loading_3", scene->getLoadingUi()->getMultiSceneName());
    EXPECT_EQ(0, scene->getSlotSeat(0));
    EXPECT_EQ(2, scene->getSlotSeat(1)) << "one plus the occupied seats before it, not counting mine";
    EXPECT_EQ("user_card_1", slotContent(0));
    EXPECT_EQ("user_cover", slotContent(1)) << "a stranger is covered while matching";
    EXPECT_EQ("user_card_0", slotContent(2));
    EXPECT_EQ("user_card_0", slotContent(3));
    gfx::Node* search = scene->getMatchingUi()->getControl("<layer>search");
    EXPECT_EQ(1u, search->getChildrenCount()) << "the searching effect";

    enter(3, 503);
    // The room data is changed before the scene is told, here and in the leaving step below,
    // because the scene reads the seat from the room.
    scene->updateUserInfoByPNum(3, true);
    EXPECT_EQ(3, scene->getSlotSeat(2));
    gfx::Node* slot2 = scene->getLoadingUi()->getControl("<layer>user_4_3");
    EXPECT_NE(nullptr, slot2->getChildByTag(cInGameLoadingScene::kTagSlotAnimation)) << "the enter animation";

    cSingleton<cRoom>::sharedClass()->GetPlayerInfo(2)->Clear();
    scene->updateUserInfoByPNum(2, false);
    EXPECT_EQ(-1, scene->getSlotSeat(1));
    EXPECT_EQ("user_card_0", slotContent(1));
    // Seat 1 has no slot, so its leaving must not clear the slot of another player; seat 3 keeps
    // slot 2.
    scene->updateUserInfoByPNum(1, false);  // a seat never shown gets no slot when it leaves
    EXPECT_EQ(3, scene->getSlotSeat(2));
}

TEST_F(LoadingSceneTest, PlayersWhoEnteredTogetherAndAFullRoomShowTheirCards) {
    enter(1, 501);
    scene = cInGameLoadingScene::node();
    running->addChild(scene);
    // Has to run before StartScene(), which decides between card and cover from the collected ids.
    // The local player, 9001, is not among them.
    scene->CheckStartTogetherMember();
    EXPECT_EQ(std::set<int64_t>{501}, scene->getStartTogether());
    scene->StartScene();
    EXPECT_EQ("user_card_1", slotContent(1)) << "entered together: shown";
    scene->EndScene();
    EXPECT_TRUE(scene->getStartTogether().empty());

    // EndScene() has emptied the set of players who entered together, so the cards below are shown
    // because 4 of 4 seats are taken and not because of that set.
    enter(2, 502);
    enter(3, 503);
    scene->StartScene();
    EXPECT_TRUE(scene->getFullAtStart());
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ("user_card_1", slotContent(slot)) << slot;
    EXPECT_EQ(0u, scene->getMatchingUi()->getControl("<layer>search")->getChildrenCount()) << "no searching effect";
}

TEST_F(LoadingSceneTest, SlotNumbersOfFreeForAllTeamAndObserverRooms) {
    scene = cInGameLoadingScene::node();
    running->addChild(scene);
    cRoom* room = cSingleton<cRoom>::sharedClass();
    // Free for all, seats 1 and 3 occupied besides mine.
    enter(1, 501);
    // Seats 0, 1 and 3 are now taken. Seat 3 has one occupied seat before it besides mine, seat 1,
    // and so gets slot 2 rather than 3.
    enter(3, 503);
    EXPECT_EQ(0, scene->GetSlotNumber(0, true));
    EXPECT_EQ(1, scene->GetSlotNumber(1, true));
    EXPECT_EQ(2, scene->GetSlotNumber(3, true));
    EXPECT_EQ(-1, scene->GetSlotNumber(2, false)) << "no new slot unless entering";
    EXPECT_EQ(-1, scene->GetSlotNumber(4, true));

    // A team room full at start: my team-mate takes slot 1, the other team slots 2 and 3 in seat order.
    enter(2, 502);
    // Seats 0 and 2 form team 1, seats 1 and 3 team 2. The slots then read 0, 2, 1, 3 by seat, an
    // order that plain seat numbering would not give.
    room->GetPlayerInfo(0)->Ps.Team = 1;
    room->GetPlayerInfo(1)->Ps.Team = 2;
    room->GetPlayerInfo(2)->Ps.Team = 1;
    room->GetPlayerInfo(3)->Ps.Team = 2;
    global->getRoomInfo()->cTeamFlag = 1;
    scene->StartScene();
    EXPECT_EQ("loading_team", scene->getLoadingUi()->getMultiSceneName());
    EXPECT_EQ(0, scene->getSlotSeat(0));
    EXPECT_EQ(2, scene->getSlotSeat(1));
    EXPECT_EQ(1, scene->getSlotSeat(2));
    EXPECT_EQ(3, scene->getSlotSeat(3));
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ("user_card_1", slotContent(slot)) << slot;

    // An observer of that room: team 1 is the reference; no seat is its own.
    room->setGameObserver(true);
    // Seats 1 and 2 swap teams, so team 1 is seats 0 and 1 and team 2 is seats 2 and 3. Grouped by
    // team, each slot now has the number of its seat.
    room->GetPlayerInfo(2)->Ps.Team = 2;
    room->GetPlayerInfo(1)->Ps.Team = 1;
    // Rebuilds the loading screen and its slots without ending and starting the scene.
    scene->setLoadingUi();
    EXPECT_EQ(0, scene->getSlotSeat(0)) << "seat 0, team 1, first of the reference team";
    EXPECT_EQ(1, scene->getSlotSeat(1));
    EXPECT_EQ(2, scene->getSlotSeat(2)) << "seat 2, first of the other team";
    EXPECT_EQ(3, scene->getSlotSeat(3));
}

TEST_F(LoadingSceneTest, StoryObserverAndOutsideARoomGetTheTipScreens) {
    storytest::SetStoryMode(true);
    start();
    EXPECT_EQ(cInGameLoadingScene::kTagStoryUi, scene->getUiTag());
    EXPECT_NE(nullptr, scene->getChildByTag(cInGameLoadingScene::kTagStoryUi));
    EXPECT_EQ(nullptr, scene->getMatchingUi());
    scene->EndScene();
    EXPECT_EQ(nullptr, scene->getChildByTag(cInGameLoadingScene::kTagStoryUi)) << "tags 271..280 are removed";
    // Each condition is taken back before the next is set, so that each of the three starts is
    // decided by one condition alone.
    storytest::SetStoryMode(false);

    cSingleton<cRoom>::sharedClass()->setGameObserver(true);
    scene->StartScene();
    EXPECT_EQ(cInGameLoadingScene::kTagReconnectUi, scene->getUiTag());
    scene->EndScene();
    cSingleton<cRoom>::sharedClass()->setGameObserver(false);

    global->getRoomInfo()->nUniqueKey = 0;  // outside a room
    scene->StartScene();
    EXPECT_EQ(cInGameLoadingScene::kTagReconnectUi, scene->getUiTag());
}

TEST_F(LoadingSceneTest, AGuestLeavesWhenTheComputerPlayerWaitRunsOut) {
    struct Case {
        int64_t wait, servers, fewWait;
        int matchServers;
        float limit;
    };
    // The limit is option 131, unless the room has fewer match servers than option 147; then
    // option 148 is used. With 3 servers against 5 it is 10 s, with 7 it stays 30 s. The last row
    // has few servers too, but 131 is 0, and that turns the wait off.
    const std::vector<Case> cases = {{30, 5, 10, 3, 10.0f}, {30, 5, 10, 7, 30.0f}, {0, 5, 10, 3, 0.0f}};
    for (const Case& c : cases) {
        setOption(131, c.wait);
        setOption(147, c.servers);
        setOption(148, c.fewWait);
        global->getRoomInfo()->nMatchServerCount = c.matchServers;
        // Any id other than 9001 makes the local player a guest.
        global->getRoomInfo()->userUID = 1;  // somebody else is the master
        net->clearSentMessages();
        start();
        EXPECT_EQ(c.limit, scene->getAiWaitLimit());
        EXPECT_EQ(0.0f, scene->getFastStartTimer()) << "only the master has a fast start";
        // start() has already used 0.6 s, so for a limit of 10 s the first check is at 8.6 s and
        // the second, 2 s later, at 10.6 s.
        const int before = static_cast<int>(c.limit) - 2;
        if (c.limit > 0) {
            advance(before * 1000);
            EXPECT_TRUE(sentWith(kOutRoom).empty()) << "still waiting at " << before;
            advance(2000);
            ASSERT_EQ(1u, sentWith(kOutRoom).size());
            EXPECT_EQ(1, leaveReason(sentWith(kOutRoom)[0])) << "a guest leaves with reason 1";
            EXPECT_TRUE(sentWith(kAiRequest).empty());
        } else {
            advance(120000);
            EXPECT_TRUE(sentWith(kOutRoom).empty()) << "option 131 of 0 never asks";
            EXPECT_FALSE(scene->getAiRequested());
        }
        // The next row needs a fresh scene, so this one is ended and removed. The pointer is
        // cleared so that TearDown does not end it again.
        scene->EndScene();
        scene->removeFromParent();
        scene = nullptr;
    }
}

TEST_F(LoadingSceneTest, TheMasterAsksForComputerPlayersWhenTheFastStartRunsOutFirst) {
    setOption(131, 30);
    // The value comes first and the index second, the reverse of setOption() above: option 39 is
    // set to 4, which is the 4.0 s expected below.
    cSingleton<cDataFileManager>::sharedClass()->setClientOption(4, 39);
    start();
    EXPECT_EQ(4.0f, scene->getFastStartTimer());
    // With the 0.6 s of start() this reaches 3.6 s, still under the 4 s. The next 1.5 s reach 5.1
    // s, far below the 30 s wait.
    advance(3000);
    EXPECT_TRUE(sentWith(kAiRequest).empty());
    advance(1500);
    EXPECT_EQ(1u, sentWith(kAiRequest).size()) << "before the 30 s wait";
    EXPECT_TRUE(scene->getAiRequested());
    // Goes well past the 30 s of option 131, so a wait that was still running after the request
    // would show up as a second request or as leaving the room.
    advance(40000);
    EXPECT_EQ(1u, sentWith(kAiRequest).size()) << "once only";
    EXPECT_TRUE(sentWith(kOutRoom).empty());
}

TEST_F(LoadingSceneTest, LoadingCompleteGoesOutOnceMatchedAndPreloaded) {
    // The preloaded map is map 0 already: no worker, preloading is over at once.
    start();
    advance(3000);
    EXPECT_TRUE(sentWith(kLoadingComplete).empty()) << "matching has not ended";
    // The room state is set before the call, as it has to say that the match is made when the
    // scene handles the end of matching.
    global->getRoomInfo()->State = 2;
    scene->didEndMatch();
    advance(1900);
    EXPECT_TRUE(sentWith(kLoadingComplete).empty()) << "2 s after matching ended";
    advance(200);
    EXPECT_EQ(1u, sentWith(kLoadingComplete).size());
    // Gives a repeated send time to show; the count must stay at one.
    advance(5000);
    EXPECT_EQ(1u, sentWith(kLoadingComplete).size());
}

TEST_F(LoadingSceneTest, AnotherMapPreloadsOnTheWorkerAndReportsWhenItEnds) {
    global->getRoomInfo()->mapKind = 4;
    // With the state set before the start, no call to didEndMatch() is needed for loading to
    // complete.
    global->getRoomInfo()->State = 2;  // matched already
    start();
    cInGameLoadData* preload = scene->getPreload();
    ASSERT_NE(nullptr, preload);
    ASSERT_NE(nullptr, preload->getQ7thread()) << "a worker for another map kind";
    while (preload->getQ7thread()->IsThreadRunning()) std::this_thread::yield();
    EXPECT_TRUE(scene->reserveRestartApp() == false) << "no restart waits once loading ended";
    // The worker has been waited for in real time, so its speed does not matter. The scene still
    // needs time to run before it notices the end and sends the message.
    advance(1100);
    EXPECT_EQ(1u, sentWith(kLoadingComplete).size());
    EXPECT_EQ(4, cSingleton<cPreLoadManager>::sharedClass()->getLoadMapKind());
}

TEST_F(LoadingSceneTest, ARestartAskedForWhileTheWorkerLoadsWaits) {
    scene = cInGameLoadingScene::node();
    running->addChild(scene);
    EXPECT_FALSE(scene->reserveRestartApp()) << "no preload";
    global->getRoomInfo()->mapKind = 5;
    scene->StartScene();
    advance(600);
    cInGameLoadData* preload = scene->getPreload();
    ASSERT_NE(nullptr, preload);
    while (preload->getQ7thread()->IsThreadRunning()) std::this_thread::yield();
    // The real worker has ended by now, so the loading state is set by hand. This keeps the check
    // independent of how fast the thread runs.
    preload->setState(1);
    EXPECT_TRUE(scene->reserveRestartApp());
    EXPECT_TRUE(preload->getReserveStop());
    // Put back before TearDown ends the scene, so that it does not find a load that seems to be in
    // progress.
    preload->setState(0);
}

TEST_F(LoadingSceneTest, InStoryModeLoadingCompleteWaitsForTheMinimumTime) {
    storytest::SetStoryMode(true);
    // Sets option 54 to 8, the minimum time in seconds. Counting the 0.6 s of start(), the checks
    // below fall at 6.6 s and 9.1 s, on either side of it.
    cSingleton<cDataFileManager>::sharedClass()->setClientOption(8, 54);
    start();
    advance(6000);
    EXPECT_TRUE(sentWith(kLoadingComplete).empty());
    advance(2500);
    EXPECT_EQ(1u, sentWith(kLoadingComplete).size()) << "8 s after the start";
}

TEST_F(LoadingSceneTest, AnObserverSendsItsLoadDoneMessage) {
    // An observer reports with a message id of its own, so the test also checks that the players'
    // loading message is not sent.
    cSingleton<cRoom>::sharedClass()->setGameObserver(true);
    start();
    advance(1100);
    EXPECT_EQ(1u, sentWith(kObserveLoadDone).size());
    EXPECT_TRUE(sentWith(kLoadingComplete).empty());
}

TEST_F(LoadingSceneTest, TheCancelButtonLeavesAndIsOffForThreeSeconds) {
    enter(1, 501);
    start();
    advance(1100);  // loading ended: the cancel button is on
    auto* cancel = dynamic_cast<gfx::MenuItem*>(scene->getMatchingUi()->getControl("<btn>cancel"));
    ASSERT_NE(nullptr, cancel);
    ASSERT_TRUE(cancel->isEnabled());
    // This key does the same as the cancel button: it leaves the room with reason 0 and switches
    // the button off. A press while the button is off is ignored.
    scene->onKeyReleased(6, nullptr);
    ASSERT_EQ(1u, sentWith(kOutRoom).size());
    EXPECT_EQ(0, leaveReason(sentWith(kOutRoom)[0]));
    EXPECT_FALSE(cancel->isEnabled());
    advance(2000);
    scene->onKeyReleased(6, nullptr);
    EXPECT_EQ(1u, sentWith(kOutRoom).size()) << "pressed again within 3 s: nothing";
    // 2000 + 1100 = 3100 ms since the first press, just past the three seconds.
    advance(1100);
    EXPECT_TRUE(cancel->isEnabled());
}

TEST_F(LoadingSceneTest, AFailedContentInstallLeavesTheRoom) {
    start();
    // Drops what the start has sent, so the counts below cover just the failed install.
    net->clearSentMessages();
    // The room is not left at once: nothing is sent by 400 ms, and the message is out by 600 ms.
    scene->onDownloadContentComplete(-1);
    advance(400);
    EXPECT_TRUE(sentWith(kOutRoom).empty());
    advance(200);
    ASSERT_EQ(1u, sentWith(kOutRoom).size());
    EXPECT_EQ(0, leaveReason(sentWith(kOutRoom)[0]));
}

TEST(LoadingImagePick, TheFirstRowWhoseRunningSumIsGreaterThanTheDrawWins) {
    // The rows stay zeroed because the weights are passed in an array of their own.
    LoadingImageInfo rows[3] = {};
    const int even[2] = {1, 1};
    EXPECT_EQ(0, cInGameLoadingScene::pickLoadingImage(rows, even, 2, 0));
    EXPECT_EQ(1, cInGameLoadingScene::pickLoadingImage(rows, even, 2, 1)) << "both rows can win";
    // The running sums are 5, 5 and 15. A draw of 4 is below the first 5, so row 0 wins. A draw of
    // 5 is not below either 5, so row 2 wins. A draw of 15 reaches the total and no row wins, so
    // valid draws run from 0 to 14.
    const int weights[3] = {5, 0, 10};
    EXPECT_EQ(0, cInGameLoadingScene::pickLoadingImage(rows, weights, 3, 4));
    EXPECT_EQ(2, cInGameLoadingScene::pickLoadingImage(rows, weights, 3, 5)) << "a row of weight 0 never wins";
    EXPECT_EQ(2, cInGameLoadingScene::pickLoadingImage(rows, weights, 3, 14));
    EXPECT_EQ(-1, cInGameLoadingScene::pickLoadingImage(rows, weights, 3, 15));
}

TEST_F(LoadingSceneTest, AFailedInstallWithAnErrorBoxOpenLeavesWhenTheBoxCloses) {
    start();
    net->clearSentMessages();
    CCQ7UILayer* box = CCQ7UILayer::simpleUI("spr/matching.q7spr", "user_card_0");
    ASSERT_NE(nullptr, box);
    // What makes this an error box to the scene is its place on the popup layer with tag 499; the
    // multi-scene it shows does not matter.
    scene->getPopupLayer()->addChild(box, 0, 499);
    scene->onDownloadContentComplete(-1);
    advance(2000);
    EXPECT_TRUE(sentWith(kOutRoom).empty()) << "waits for the box";
    // Closing the box sends the leave message within this call, as no time is advanced before the
    // check.
    box->destroyUI();
    ASSERT_EQ(1u, sentWith(kOutRoom).size());
    EXPECT_EQ(0, leaveReason(sentWith(kOutRoom)[0]));
}

TEST_F(LoadingSceneTest, AfterAReconnectTheRoomIsLeftUnlessAMatchedGameIsRejoined) {
    start();
    scene->ReconnectBeforeProcess();
    EXPECT_EQ(nullptr, scene->getPreload()) << "the preload went with the screens";
    EXPECT_EQ(nullptr, scene->getMatchingUi());
    net->clearSentMessages();
    // The same call is made with the flag on and then off, so the flag alone decides whether the
    // room is left.
    scene->setMatchedReconnect(true);
    scene->ReconnectAfterProcess();
    EXPECT_TRUE(sentWith(kOutRoom).empty());
    scene->setMatchedReconnect(false);
    scene->ReconnectAfterProcess();
    ASSERT_EQ(1u, sentWith(kOutRoom).size());
    EXPECT_EQ(0, leaveReason(sentWith(kOutRoom)[0]));
}

TEST_F(LoadingSceneTest, MatchingEndingBetweenTwoLoadingTicksStillSendsLoadingCompleteOnce) {
    global->getRoomInfo()->mapKind = 4;
    start();
    cInGameLoadData* preload = scene->getPreload();
    ASSERT_NE(nullptr, preload);
    while (preload->getQ7thread()->IsThreadRunning()) std::this_thread::yield();
    global->getRoomInfo()->State = 2;
    // No time passes between the end of the worker and this call, so the scene has not yet noticed
    // that loading is over. Both this call and the next tick could therefore start the send, and
    // just one message may go out.
    scene->didEndMatch();  // the preload is over: loading complete in 2 s; the next tick sees it too
    advance(3000);
    EXPECT_EQ(1u, sentWith(kLoadingComplete).size());
}
