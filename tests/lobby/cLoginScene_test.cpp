// @file The login scene against the master-server and game-server stand-in on 127.0.0.1.
#include "lobby/cLoginScene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "clan/cClanManager.h"
#include "core/SceneManagerTestSupport.h"
#include "core/cZoneManager.h"
#include "data/cRoom.h"
#include "host/engine/Clock.h"
#include "host/engine/Director.h"
#include "host/engine/EventDispatcher.h"
#include "host/engine/Touch.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Device.h"
#include "host/server/cLoginStandIn.h"
#include "social/cMailBox.h"
#include "data/cBookMarkFriendInfo.h"
#include "net/CCommMsg.h"
#include "net/cConnectionMessageBox.h"
#include "net/cStaticScheduler.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "platform/AchievementManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "platform/TovikLogAPI.h"
#include "platform/cKZLog.h"
#include "support/LoopbackServer.h"
#include "support/ProbeRecorder.h"
#include "support/SentRecord.h"
#include "support/TestPaths.h"
#include "text/md5.h"

namespace {

template <class T>
T at(const std::string& body, size_t offset) {
    // Zero-initialised, so a read that would run past the end of the body yields 0 instead of
    // touching foreign memory. A test that expects 0 therefore has to check the body size first.
    // The memcpy matters because fields sit at odd offsets such as 651.
    T value{};
    if (offset + sizeof(T) <= body.size()) std::memcpy(&value, body.data() + offset, sizeof(T));
    return value;
}
/// The achievement rows of an item-table manager.
struct AchievementRows : cTarnelItemManager {
    // Naming the member through the derived struct passes the access check for a protected member,
    // while the resulting pointer still has the base class as its type. That lets it be applied to
    // a plain cTarnelItemManager, with no cast and no AchievementRows object.
    static std::vector<ACHIEVEMENT_INFO>& of(cTarnelItemManager* items) {
        return items->*(&AchievementRows::m_vecAchievementKind);
    }
};
// Builds a zeroed row with the goal written at byte 4 and the points at byte 8, so it depends on
// the record's memory layout. A change to the fields of ACHIEVEMENT_INFO has to be followed here.
ACHIEVEMENT_INFO achievementRow(int id, int goal, int points) {
    ACHIEVEMENT_INFO row{};
    row.nKind = id;
    std::memcpy(reinterpret_cast<unsigned char*>(&row) + 4, &goal, sizeof(goal));
    std::memcpy(reinterpret_cast<unsigned char*>(&row) + 8, &points, sizeof(points));
    return row;
}

// Reads a fixed-width text field up to its first NUL, or the whole field when it holds none. An
// offset beyond the end of the body makes substr throw, which is another reason to assert the size
// first.
std::string textAt(const std::string& body, size_t offset, size_t size) {
    const std::string field = body.substr(offset, size);
    return field.substr(0, field.find('\0'));
}

class LoginSceneTest : public scenemgr_test::SceneManagerFixture {
protected:
    void SetUp() override {
        SceneManagerFixture::SetUp();
        // A fixed wall clock keeps the time-dependent parts repeatable. It is far from the server
        // time of 1800000000, so a test can tell which of the two the client took.
        gfx::Clock::setWallSeconds(2000000);
        q7SetNetworkStatusForTest(1);
        registerRecording({SCENE_INTRO, SCENE_LOBBY, SCENE_CHARCREATE, SCENE_INGAMELOADING, SCENE_INGAME});
        // The login slot has to hold the real scene under test, so whatever is registered there is
        // taken out before the insertion.
        manager->_RemoveScene(SCENE_LOGIN);
        manager->_InsertScene(SCENE_LOGIN, cLoginScene::scene());
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        // These account values come back in the bodies of requests 4001 and 10030, where the tests
        // compare them field by field.
        global->setloginUUID("player-1");
        global->setCountry("kr");
        global->setJoinedCountry("kr");
        global->setAccessToken("token-abc");
        global->setRegion("seoul");
        net->startPacketProcess();  // the launch starts the pump
        TovikLogAPI::Release();
        // The listener captures this fixture, so TearDown has to unhook it before the fixture is
        // destroyed.
        testprobe::onEventLogSent([this](const picojson::object& record) { logs.push_back(record); });
    }
    void TearDown() override {
        testprobe::onEventLogSent(nullptr);
        TovikLogAPI::Release();
        server.closeClients();
        // start() writes into the zone manager and one test plants a clan member, so these
        // singletons are purged to keep that state out of the next test.
        cSingleton<cStaticScheduler>::purgeSharedClass();
        cSingleton<cZoneManager>::purgeSharedClass();
        cSingleton<cClanManager>::purgeSharedClass();
        q7SetNetworkStatusForTest(1);
        SceneManagerFixture::TearDown();
        // Cleared after the base class has torn down, so that teardown still runs under the fixed
        // clock.
        gfx::Clock::clearOverride();
    }

    /// Points the zone at the stand-in and starts the scene (the patch scene's change to scene 3).
    cLoginScene* start() {
        // The address has to be in place before the scene is shown, because the scene is already
        // in a connecting state when start() returns.
        cSingleton<cZoneManager>::sharedClass()->setReviewServer("127.0.0.1", server.masterPort());
        showScene(SCENE_LOGIN);
        return login();
    }
    // Looks the scene up by its id and gives null when something else is registered there.
    cLoginScene* login() { return dynamic_cast<cLoginScene*>(manager->GetSceneBase(SCENE_LOGIN)); }
    /// Frames (0.02 s each, the stand-in answering between them) until `done` holds.
    bool until(const std::function<bool()>& done, int rounds = 2000) {
        // The default of 2000 rounds allows 40 s of stepped time. The result has to be checked,
        // since a condition that does not come true within the rounds is reported through it.
        return loopback::pumpUntil(
            [this] {
                // The server goes first in each round, so an answer it writes can be read by the
                // client in the frame that follows.
                server.poll(0);
                gfx::test::stepFrame(0.02f);
            },
            done, rounds);
    }
    /// Runs frames for `seconds` of stepped time.
    void run(float seconds) {
        // The time is summed in floats, so the number of frames can be off by one at the end.
        // Waits that must fall before or after a timer need a margin larger than 0.02 s.
        for (float t = 0; t < seconds; t += 0.02f) {
            server.poll(0);
            gfx::test::stepFrame(0.02f);
        }
    }
    // The count grows over the whole test, so a test that shows the scene repeatedly compares it
    // with an earlier reading.
    int startsOf(SCENE id) { return recording(id)->startCount; }
    /// How many messages with `id` the client has handed to its sockets.
    int sentCount(int id) {
        // Adds 1 for each match, since the comparison converts to 0 or 1. This counts what the
        // client handed over, which can be ahead of server.count(), the number of messages that
        // have arrived.
        int sent = 0;
        for (const cNet::SentMessage& message : net->getSentMessages()) sent += message.id == id;
        return sent;
    }

    /// The event-log records sent, as "logId.detailId".
    std::vector<std::string> logIds() const {
        // Keeps the order of sending, so a comparison of the whole list also checks the sequence.
        // A record without one of the two ids makes at() throw and fails the test.
        std::vector<std::string> ids;
        for (const picojson::object& record : logs) {
            ids.push_back(std::to_string(record.at("I_LogId").get<int64_t>()) + "." +
                          std::to_string(record.at("I_LogDetailId").get<int64_t>()));
        }
        return ids;
    }
    // Returns the first match, or null. The pointer leads into the logs vector, and a record
    // arriving in a later frame may reallocate it, so it should be used before more frames run.
    const picojson::object* logOf(int64_t logId, int64_t detailId) const {
        for (const picojson::object& record : logs) {
            if (record.at("I_LogId").get<int64_t>() == logId && record.at("I_LogDetailId").get<int64_t>() == detailId)
                return &record;
        }
        return nullptr;
    }

    standin::LoginStandIn server;
    std::vector<picojson::object> logs;
};

// Follows the complete exchange: 4000 is answered with 4001, 16000 names the destination, 6000 is
// answered with 9001, 16004 with the login record 10030, and 16006 accepts the login.
TEST_F(LoginSceneTest, TheWholeWalkSendsItsRecordsAppliesTheAccountAndReachesTheLobbyAfterATap) {
    cLoginScene* scene = start();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(7, scene->getConnectState());
    ASSERT_TRUE(until([&] { return scene->isWaitingTouch(); }));

    // 4001: login type, id, 0, country, server number (428 for the review server), 79 bytes.
    const std::string ask = server.last(4001);
    // The fields add up to the size: 4 for the type, 65 for the id, 1 zero byte, 5 for the country
    // and 4 for the server number make 79.
    ASSERT_EQ(79u, ask.size());
    EXPECT_EQ(1, at<int32_t>(ask, 0));
    EXPECT_EQ("player-1", textAt(ask, 4, 65));
    EXPECT_EQ(0, ask[69]);
    EXPECT_EQ("kr", textAt(ask, 70, 5));
    EXPECT_EQ(428, at<int32_t>(ask, 75));
    // 9001 on the game server after 6000, then the 2,676-byte login record.
    EXPECT_EQ(1, server.count(9001));
    const std::string record = server.last(10030);
    // Asserted before the fields are read, because the indexing further down needs the bytes to
    // exist and at() would turn a missing field into 0.
    ASSERT_EQ(2676u, record.size());
    EXPECT_EQ("player-1", textAt(record, 8, 65));
    // The player sequence of the destination. It fills bytes 651 to 658, and three 16-bit fields
    // follow directly at 659, 661 and 663.
    EXPECT_EQ(4242, at<int64_t>(record, 651));
    EXPECT_EQ(3, at<uint16_t>(record, 659));
    EXPECT_EQ(5, at<uint16_t>(record, 661));
    EXPECT_EQ(7, at<uint16_t>(record, 663));
    EXPECT_EQ(0, at<int32_t>(record, 665));
    // The same 54 that the version window test brackets from both sides.
    EXPECT_EQ(54, at<int32_t>(record, 669));
    EXPECT_EQ("token-abc", textAt(record, 673, 1025));
    EXPECT_EQ("kr", textAt(record, 1698, 5));
    EXPECT_EQ(1, record[2016]);
    EXPECT_EQ("seoul", textAt(record, 2077, 51));
    EXPECT_EQ(428, at<int32_t>(record, 2128));
    EXPECT_EQ("kr", textAt(record, 2529, 5));
    // The id field ends at 8 + 65 = 73 and the sequence starts at 651, so the 578 bytes between
    // them have to be zero. ASSERT stops at the first stray byte instead of reporting hundreds.
    for (size_t i = 73; i < 651; ++i) ASSERT_EQ(0, record[i]) << "byte " << i;

    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    EXPECT_TRUE(global->getIsLogin());
    EXPECT_EQ("Tester", global->getNickName());
    EXPECT_EQ(2, global->getNowGroupNo());
    EXPECT_EQ(9, global->getNowChannelNo());
    EXPECT_EQ(1800000000, global->getServerTime());
    ASSERT_NE(global->getGameServerInfo(), nullptr);
    EXPECT_EQ(server.gamePort(), static_cast<unsigned short>(global->getGameServerInfo()->Port));
    // Bit 0 is set by an accepted login; the short accept body further down leaves it clear.
    EXPECT_EQ(1, scene->getLoginFlags() & 1);
    EXPECT_EQ(5, scene->getConnectState());
    EXPECT_TRUE(cLoginScene::RevLastLoingPacket);
    run(2.0f);  // a guest waits for the tap
    EXPECT_EQ(0, startsOf(SCENE_LOBBY));

    // The tap: the lobby at once, since 25191 has arrived.
    scene->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    // No frame is run between the tap and this check, so the change has to happen inside
    // OnCommand.
    EXPECT_EQ(SCENE_LOBBY, manager->getCurSceneID());
}

// The sequence appears as text in the log record, whereas the login record carries it as a 64-bit
// number at byte 651.
TEST_F(LoginSceneTest, TheLoginIsLoggedWithThePlayerSequenceOfTheDestination) {
    cLoginScene* scene = start();
    ASSERT_TRUE(until([&] { return scene->isWaitingTouch(); }));
    // The loading end when the login record goes out, the login when it is accepted.
    EXPECT_EQ((std::vector<std::string>{"1.9", "1.2"}), logIds());
    const picojson::object* login = logOf(1, 2);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ("4242", login->at("I_PCSeq").get<std::string>());
    EXPECT_EQ("player-1", login->at("I_ChannelUserId").get<std::string>());
    const picojson::object& fields = login->at("I_LogDes").get<picojson::object>();
    EXPECT_EQ(cSingleton<cGlobal>::sharedClass()->GetMyLevel(), fields.at("Level").get<int64_t>());
}

// No tap is made here. The three requests are sent by hand, and their answers are looked up in the
// lobby's recorder.
TEST_F(LoginSceneTest, PastTheLoginTheStandInAnswersWhatTheLobbyAsksOnEntry) {
    cLoginScene* scene = start();
    ASSERT_TRUE(until([&] { return scene->isWaitingTouch(); }));
    EXPECT_FALSE(cSingleton<cGlobal>::sharedClass()->getIsCumlativeLoginTimeReset());  // no reset pending
    net->SendCS_ASK_SERVERTIME();
    net->SendCS_REWARD_FREE_CUBE_REFILL();
    net->SendCS_REQUEST_CUMLATIVE_LOGINTIME();
    // Returns the body of the first message with this id, without its header, so the offsets below
    // count from the body. The "(none)" marker keeps a missing message apart from one that arrived
    // with an empty body.
    auto bodyOf = [&](int id) {
        for (const auto& message : recording(SCENE_LOBBY)->received) {
            if (message.id == id) return message.bytes.substr(CCommMsg::kHeaderSize);
        }
        return std::string("(none)");
    };
    // Waits for the answer to the request sent last; the other two are expected to be there by
    // then. If 25030 were missing, the marker's 6 bytes would be too short for a 64-bit read, at()
    // would give 0 and the comparison would fail.
    ASSERT_TRUE(until([&] { return bodyOf(25214) != "(none)"; }));
    const int64_t now = server.script().serverTime;
    EXPECT_EQ(now, at<int64_t>(bodyOf(25030), 0));
    const std::string refill = bodyOf(25130);
    ASSERT_EQ(20u, refill.size());
    EXPECT_EQ(now, at<int64_t>(refill, 0));
    EXPECT_EQ(3, at<int32_t>(refill, 8));
    EXPECT_EQ(now, at<int64_t>(refill, 12));
    const std::string loginTime = bodyOf(25214);
    // 4 + 8 + 8 bytes. The time at offset 4 lies 86400 seconds, one day, after the server time at
    // offset 12.
    ASSERT_EQ(20u, loginTime.size());
    EXPECT_EQ(0, at<int32_t>(loginTime, 0));
    EXPECT_EQ(now + 86400, at<int64_t>(loginTime, 4));
    EXPECT_EQ(now, at<int64_t>(loginTime, 12));
}

// Plants a clan member and a ready flag before the login, so that the reset done by the accept
// sequence becomes visible.
TEST_F(LoginSceneTest, TheFollowUpRequestsOfTheAcceptSequenceGoOutInItsOrder) {
    cClanManager* clans = cSingleton<cClanManager>::sharedClass();
    stFAMILY_MEMBER_INFO stale;
    std::memset(&stale, 0, sizeof stale);
    stale.userUID = 77;
    clans->addMember(stale);
    clans->setReady(true);
    cLoginScene* scene = start();
    ASSERT_TRUE(until([&] { return scene->isWaitingTouch(); }));
    std::vector<int> order;
    bool afterLogin = false;
    for (const cNet::SentMessage& message : net->getSentMessages()) {
        // Counting starts at the login record, so the same ids sent earlier do not disturb the
        // result. Other messages may come in between, but a repeated or swapped one of the five
        // fails the comparison.
        if (message.id == 10030) afterLogin = true;
        if (afterLogin && (message.id == 13021 || message.id == 12002 || message.id == 12001 || message.id == 15057 ||
                           message.id == 15130))
            order.push_back(message.id);
    }
    EXPECT_EQ((std::vector<int>{13021, 12002, 12001, 15057, 15130}), order);
    EXPECT_EQ(nullptr, clans->getMember(77)) << "the login resets the clan state before asking for item support";
    EXPECT_FALSE(clans->isReady());
}

// Plants a friend under key 31 that the accepted login has to remove again.
TEST_F(LoginSceneTest, TheAcceptedLoginForgetsTheGameFriendsAndAsksForBothHeartLists) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    auto* stale = new cBookMarkFriendInfo();
    stale->getInfo()->friendUserUID = 31;
    (*global->getBookMarkFriend())[31] = stale;
    // Request 12002 carries this value as its key. TearDown of this fixture does not purge the
    // mail box, so the starting page is set explicitly.
    cSingleton<cMailBox>::sharedClass()->setLastOwnedReceiveSPUid(cMailBox::kFirstPage);
    cLoginScene* scene = start();
    ASSERT_TRUE(until([&] { return scene->isWaitingTouch(); }));
    EXPECT_TRUE(global->getBookMarkFriend()->empty());
    ASSERT_TRUE(until([&] {
        bool sendList = false, receiveList = false;
        for (const auto& message : server.received()) {
            sendList = sendList || message.id == 12001;
            receiveList = receiveList || message.id == 12002;
        }
        return sendList && receiveList;
    })) << "the stand-in gets both heart list requests";
    for (const auto& message : server.received()) {
        // The wait above has made sure that a 12002 arrived, so this loop cannot pass merely by
        // finding none.
        if (message.id != 12002) continue;
        ASSERT_EQ(message.body.size(), 8u);
        int64_t key = 0;
        std::memcpy(&key, message.body.data(), sizeof key);
        EXPECT_EQ(key, cMailBox::kFirstPage) << "the first page";
    }
}

// Simulates leftovers of an earlier session and checks that the login rebuilds the list instead of
// adding to it.
TEST_F(LoginSceneTest, TheAcceptedLoginStartsTheAchievementsAfreshFromTheItemTables) {
    cTarnelItemManager items;
    AchievementRows::of(&items) = {achievementRow(10, 1, 20), achievementRow(11, 5, 3)};
    cInventory* inventory = cSingleton<cGlobal>::sharedClass()->getInventory();
    inventory->setTarnelItemManager(&items);
    // The inventory is given the address of the local items object. This guard is declared after
    // it and so destroyed before it, which clears the pointer in time even when an ASSERT leaves
    // the test early.
    struct Restore {
        cInventory* inventory;
        ~Restore() {
            inventory->setTarnelItemManager(nullptr);
            cSingleton<AchievementManager>::purgeSharedClass();
        }
    } restore{inventory};
    AchievementManager* achievements = cSingleton<AchievementManager>::sharedClass();
    achievements->Clear();
    achievements->SetData();
    // The second call adds the rows again, giving 4 entries for 2 rows. Progress 1 on kind 10 then
    // meets the goal of 1 in both copies, which makes 2 x 20 = 40 points, while kind 11
    // contributes nothing.
    achievements->SetData();
    achievements->SetAchievement(10, 1);
    ASSERT_EQ(4u, achievements->getAchievements().size());
    ASSERT_EQ(40, achievements->getTotalPoints()) << "progress of an earlier session";
    cLoginScene* scene = start();
    EXPECT_TRUE(until([&] { return scene->isWaitingTouch(); }));
    ASSERT_EQ(2u, achievements->getAchievements().size()) << "one open entry per row";
    for (const ACHIEVEMENT_INFO_EX& entry : achievements->getAchievements()) EXPECT_EQ(0, entry.reached);
    EXPECT_EQ(0, achievements->getTotalPoints());
}

// Purges the manager on both sides of the test, so an instance left by another test cannot satisfy
// the checks and none stays behind. The guard does the second purge even after a failed ASSERT.
TEST_F(LoginSceneTest, TheAcceptedLoginMakesTodaysSpecialStagesFromTheServerTime) {
    struct Purge {
        ~Purge() { STORYMODE::CStorySpecialStageModeManager::purgeSharedClass(); }
    } purge;
    STORYMODE::CStorySpecialStageModeManager::purgeSharedClass();
    cLoginScene* scene = start();
    EXPECT_TRUE(until([&] { return scene->isWaitingTouch(); }));
    const auto* specials = STORYMODE::CStorySpecialStageModeManager::getInstance();
    ASSERT_NE(nullptr, specials);
    EXPECT_GE(specials->getNeedWeek(), 1);
    EXPECT_LE(specials->getNeedWeek(), 7);
    EXPECT_GT(specials->getEndTime(), cSingleton<cGlobal>::sharedClass()->getServerTime()) << "the day's end is ahead";
}

// The client's own number is 54 and both ends of the window count as inside: 54..54 passes, while
// 55..60 starts one too high and 1..53 ends one too low.
TEST_F(LoginSceneTest, TheVersionWindowOfTheMasterServerDecidesWhetherTheDestinationIsAsked) {
    struct Row {
        int32_t min, max;
        bool accepted;
    };
    for (const Row& row : {Row{54, 54, true}, Row{1, 60, true}, Row{55, 60, false}, Row{1, 53, false}}) {
        SCOPED_TRACE(std::to_string(row.min) + ".." + std::to_string(row.max));
        server.script().masterMinVersion = row.min;
        server.script().masterMaxVersion = row.max;
        // Holding back the destination answer stops an accepted walk right after its question, so
        // the row does not go on to the game server.
        server.script().silent = {16000};
        const int before = server.count(4001);
        start();
        if (row.accepted) {
            EXPECT_TRUE(until([&] { return server.count(4001) > before; }));
        } else {
            // An absence cannot be waited for, so about 25 frames are run before checking that no
            // question went out and that the master connection is gone.
            run(0.5f);
            EXPECT_EQ(before, server.count(4001));
            EXPECT_EQ(nullptr, net->getMasterSocket());
        }
        server.closeClients();
    }
}

// Runs one login per result code and checks the error box, the master connection and the change to
// the intro scene. Codes 1, 2, 5, 6, 7 and 8 show a box, 3 stays connected without one, and 4 and
// 9 go to the intro.
TEST_F(LoginSceneTest, EachDestinationResultEndsAsItsTableSays) {
    struct Row {
        int result;
        const char* text;  ///< error box text, null when none
        bool masterOpen;
        bool intro;
    };
    const Row rows[] = {{1, "s1960", false, false}, {2, "s1961", false, false}, {3, nullptr, true, false},
                        {5, "s1963", false, false}, {6, "s1963", false, false}, {7, "s1963", false, false},
                        {8, "mg4110", false, false}, {4, nullptr, true, true},  {9, nullptr, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.result);
        server.script().destResult = row.result;
        const int boxes = testprobe::errorDisconnectCount();
        const int asked = server.count(4001);
        const int intro = startsOf(SCENE_INTRO);
        start();
        ASSERT_TRUE(until([&] { return server.count(4001) > asked; }));
        // The question has arrived at this point; these frames give the client time to take the
        // answer and act on it.
        run(0.3f);
        // In none of the rows is a destination taken over, so the port stays 0 and the count of
        // 9001 stays at 0 across the whole loop.
        EXPECT_EQ(0, static_cast<int>(cSingleton<cGlobal>::sharedClass()->getGameServerInfo()->Port));
        EXPECT_EQ(0, server.count(9001));
        if (row.text) {
            EXPECT_EQ(boxes + 1, testprobe::errorDisconnectCount());
            EXPECT_EQ(row.text, testprobe::lastErrorDisconnectText());
            EXPECT_EQ("mg3822", testprobe::lastErrorDisconnectTitle());
        }
        // For the rows that lead to the intro, the masterOpen column is not read.
        if (!row.intro) {
            EXPECT_EQ(row.masterOpen, net->getMasterSocket() != nullptr);
        }
        EXPECT_EQ(row.intro, startsOf(SCENE_INTRO) > intro);
        server.closeClients();
    }
}

// Both texts are one character too long once the closing NUL is counted: 65 letters for the
// 65-byte id field, and the five letters of "korea" for the 5-byte country field.
TEST_F(LoginSceneTest, AnOverLongPlayerIdOrCountryIsRefusedWithTheErrorBoxBeforeAnythingIsSent) {
    struct Row {
        std::string id, country;
    };
    for (const Row& row : {Row{std::string(65, 'p'), "kr"}, Row{"player-1", "korea"}}) {
        SCOPED_TRACE(row.country);
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        global->setloginUUID(row.id);
        global->setCountry(row.country);
        const int boxes = testprobe::errorDisconnectCount();
        start();
        // The connection itself is still made; the refusal comes afterwards, in place of request
        // 4001.
        ASSERT_TRUE(until([&] { return server.hasClient(0); }));
        run(0.5f);
        EXPECT_EQ(0, server.count(4001));
        EXPECT_EQ(boxes + 1, testprobe::errorDisconnectCount());
        EXPECT_EQ("gs1203", testprobe::lastErrorDisconnectText());
        EXPECT_EQ(nullptr, net->getMasterSocket());
        server.closeClients();
    }
}

// Each row cuts one answer to 3 bytes, less than a single 32-bit field, and checks that the
// request which normally follows does not appear.
TEST_F(LoginSceneTest, ShortBodiesOfTheLoginAnswersAreDroppedWithNoChange) {
    struct Row {
        int id;
        int nextRequest;  ///< the request that a complete body would have caused
    };
    for (const Row& row : {Row{4000, 4001}, Row{16000, 6000}, Row{6000, 9001}, Row{16004, 10030}}) {
        SCOPED_TRACE(row.id);
        // Clears the destination of an earlier pass, so the port check of the 16000 row sees just
        // what this row did.
        cSingleton<cGlobal>::sharedClass()->ClearGameServerInfo();
        // The assignment replaces the whole override table, so the answers shortened by earlier
        // rows are complete again.
        server.script().bodyOverride = {{row.id, std::string(3, '\x01')}};
        const size_t before = server.received().size();
        start();
        run(1.0f);
        int requests = 0;
        for (size_t i = before; i < server.received().size(); ++i) requests += server.received()[i].id == row.nextRequest;
        EXPECT_EQ(0, requests);
        if (row.id == 16000) {
            EXPECT_EQ(0, static_cast<int>(cSingleton<cGlobal>::sharedClass()->getGameServerInfo()->Port));
        }
        server.closeClients();
    }
}

// Cuts the accept body to 2,699 bytes. The login record has gone out by then, but neither the
// login mark, bit 0 of the flags nor the wait for a tap may follow.
TEST_F(LoginSceneTest, AShortAcceptBodyInstallsNoAccount) {
    server.script().bodyOverride = {{16006, server.acceptLoginBody().substr(0, 2699)}};
    cLoginScene* scene = start();
    ASSERT_TRUE(until([&] { return server.count(10030) > 0; }));
    run(0.5f);
    EXPECT_FALSE(cSingleton<cGlobal>::sharedClass()->getIsLogin());
    EXPECT_EQ(0, scene->getLoginFlags() & 1);
    EXPECT_FALSE(scene->isWaitingTouch());
}

TEST_F(LoginSceneTest, WithoutTheLastLoginPacketTheLobbyOpensAfterTheThirteenthCheck) {
    server.script().sendLastLoginPacket = false;
    cLoginScene* scene = start();
    ASSERT_TRUE(until([&] { return scene->isWaitingTouch(); }));
    EXPECT_FALSE(cLoginScene::RevLastLoingPacket);
    scene->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    run(4.7f);  // twelve checks 0.4 s apart have run, each finding nothing
    EXPECT_NE(SCENE_LOBBY, manager->getCurSceneID());
    // Longer than the 0.4 s between two checks, so at least one more check falls into this
    // stretch.
    run(0.6f);
    EXPECT_EQ(SCENE_LOBBY, manager->getCurSceneID());
}

TEST_F(LoginSceneTest, TheLastLoginPacketArrivingDuringTheWaitOpensTheLobbyAtTheNextCheck) {
    server.script().sendLastLoginPacket = false;
    cLoginScene* scene = start();
    ASSERT_TRUE(until([&] { return scene->isWaitingTouch(); }));
    scene->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    run(1.0f);
    EXPECT_NE(SCENE_LOBBY, manager->getCurSceneID());
    // The message has an empty body; its arrival alone is what the waiting scene looks for.
    server.push(1, 25191, std::string());
    // Covers one 0.4 s interval. Only about 1.5 s have passed since the tap, well before the
    // thirteenth check could open the lobby without the packet.
    run(0.5f);
    EXPECT_EQ(SCENE_LOBBY, manager->getCurSceneID());
}

// An empty nickname together with zero experience marks the account as new. The last login packet
// is held back to show that this path does not wait for it.
TEST_F(LoginSceneTest, ANewAccountGoesToCharacterCreationWithoutWaiting) {
    server.script().nickName = "";
    server.script().exp = 0;
    server.script().sendLastLoginPacket = false;
    cLoginScene* scene = start();
    ASSERT_TRUE(until([&] { return scene->isWaitingTouch(); }));
    EXPECT_FALSE(cSingleton<cGlobal>::sharedClass()->getIsCreateCharacter());
    scene->OnCommand(nullptr, const_cast<char*>("<btn>guest"));
    EXPECT_EQ(SCENE_CHARCREATE, manager->getCurSceneID());
    // The sign-up record carries the hash of the player id, never the id in its place.
    const picojson::object* signUp = logOf(1, 1);
    ASSERT_NE(signUp, nullptr);
    EXPECT_EQ(Create_MD5("player-1"),
              signUp->at("I_LogDes").get<picojson::object>().at("Hashed_ChannelUserId").get<std::string>());
}

TEST_F(LoginSceneTest, ARunningGameIsRejoinedObservedOrLoggedIntoAsItsFlagsSay) {
    // Observed: the observer mark and the login record, no scene change.
    server.script().mapKind = 5;
    server.script().observe = 1;
    start();
    ASSERT_TRUE(until([&] { return server.count(10030) > 0; }));
    EXPECT_TRUE(cSingleton<cRoom>::sharedClass()->getGameObserver());
    EXPECT_EQ(5, static_cast<int>(cSingleton<cRoom>::sharedClass()->getRoomInfo()->mapKind));

    // Rejoined from the login scene: the loading scene, no login record from here.
    server.closeClients();
    // The room singleton keeps the observer mark from the first half, so it is cleared before the
    // second login.
    cSingleton<cRoom>::sharedClass()->setGameObserver(false);
    server.script().observe = 0;
    const int logins = server.count(10030);
    start();
    ASSERT_TRUE(until([&] { return startsOf(SCENE_INGAMELOADING) > 0; }));
    EXPECT_EQ(logins, server.count(10030));
    EXPECT_TRUE(cSingleton<cGlobal>::sharedClass()->getIsPlaydisconnect());
}

// Delivers the running-game answer while the game scene is current. Unlike the rejoin above, this
// has to send another login record and leave the scene alone.
TEST_F(LoginSceneTest, ARunningGameWhileTheGameSceneIsShownLogsInAgainWithoutChangingScene) {
    cLoginScene* scene = start();
    ASSERT_TRUE(until([&] { return scene->isWaitingTouch(); }));
    showScene(SCENE_INGAME);
    // The explicit length of 8 is needed, because a string built from the literal alone would end
    // at the first NUL and hold a single byte.
    const std::string body = std::string("\x05\0\0\0\0\0\0\0", 8);
    const int logins = server.count(10030);
    const int sent = sentCount(10030);
    server.push(1, 16004, body);
    // The client sends the record in the frame that takes the answer; the stand-in then waits for its bytes.
    ASSERT_TRUE(until([&] { return sentCount(10030) > sent; }));
    ASSERT_TRUE(server.waitFor(10030, logins + 1));
    EXPECT_EQ(SCENE_INGAME, manager->getCurSceneID());
    EXPECT_EQ(0, startsOf(SCENE_INGAMELOADING));
}

}  // namespace

namespace {

// The mark is set after start() but before any frame runs. The limit of 200 rounds gives the scene
// 4 s of stepped time to reach the lobby by itself.
TEST_F(LoginSceneTest, WithASocialAccountConnectedTheSceneMovesOnWithoutATap) {
    cLoginScene* scene = start();
    scene->setSocialConnected();
    ASSERT_TRUE(until([&] { return manager->getCurSceneID() == SCENE_LOBBY; }, 200));
    EXPECT_FALSE(scene->isWaitingTouch());
}

}  // namespace

namespace {

// The desktop package's login screen: a touch at the guest button (host/package/login.tap's pixel) meets the
// connecting panel while the scene connects and the button only once the scene waits for the tap, so the
// desktop host, which taps when the scene can take a tap, taps neither early nor late.
TEST_F(LoginSceneTest, OnThePackagesScreenTheGuestButtonTakesATouchOnlyOnceTheSceneWaitsForIt) {
    // The path has to be added before start(), so that the scene finds the package's files. The
    // guard removes it again on each way out of the test.
    Q7FileUtils::addSearchPath((std::string(testsupport::sourceDir()) + "/host/package/").c_str(), 0, 0);
    struct SearchPathCleared {
        ~SearchPathCleared() { Q7FileUtils::ClearSearchPath(); }
    } cleared;
    cLoginScene* scene = start();
    ASSERT_NE(scene, nullptr);
    gfx::RefPtr<gfx::Touch> touch(new gfx::Touch());
    // The new object begins with one reference and the RefPtr takes its own, so this gives up the
    // first and leaves the RefPtr as sole owner.
    touch->release();
    touch->setTouchInfo(0, 640.0f, 720.0f - 535.0f);  // frame pixel (640, 535), y down
    gfx::EventDispatcher* dispatcher = gfx::Director::getInstance()->getEventDispatcher();
    std::vector<gfx::TouchClaim> before;
    // The condition doubles as a probe: each time it finds the scene not yet waiting, it records
    // who would take the touch at that moment.
    ASSERT_TRUE(until([&] {
        if (scene->isWaitingTouch()) return true;
        before.push_back(dispatcher->probeTouch(touch.get()));
        return false;
    }));
    // Without at least one probe from the connecting phase, the loop below would pass without
    // having checked anything.
    ASSERT_FALSE(before.empty());
    for (gfx::TouchClaim claim : before) EXPECT_EQ(gfx::TouchClaim::Background, claim);
    EXPECT_EQ(gfx::TouchClaim::Button, dispatcher->probeTouch(touch.get()));
}

}  // namespace
