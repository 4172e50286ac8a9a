// @file The lobby's achievement messages against the Java stand-ins: every list, even an empty one, submits the
// leaderboard score.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/DataFileWriter.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/EngineTestHooks.h"
#include "lobby/cLobbyScene.h"
#include "net/WireBytes.h"
#include "platform/AchievementManager.h"
#include "support/TestJvm.h"

namespace {

using Strings = std::vector<std::string>;

// Only the kind is set by name; goal, points and platform id go to byte offsets 4, 8 and 76. The
// id is copied without its terminator, so the zero bytes left by the empty initialiser are what
// end the string.
ACHIEVEMENT_INFO row(int id, int goal, int points, const char* platformId) {
    ACHIEVEMENT_INFO info{};
    info.nKind = id;
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&info);
    std::memcpy(bytes + 4, &goal, 4);
    std::memcpy(bytes + 8, &points, 4);
    std::memcpy(bytes + 76, platformId, std::strlen(platformId));
    return info;
}

class LobbyAchieveJvm : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_NE(testjvm::attach(), nullptr); }
    void SetUp() override {
        gfx::test::resetEngine();
        testjvm::resetJavaSide();
        AchievementManager::purgeSharedClass();
        global = cGlobal::sharedClass();
        global->setGoogleplusID("gp-player");
        files.Write("Data/achievementkind.dat", std::vector<ACHIEVEMENT_INFO>{row(10, 5, 20, "ach_five"),
                                                                              row(11, 1, 3, "ach_first")});
        ASSERT_TRUE(items.LoadAchievementInfo("Data/achievementkind.dat"));
        // The inventory gets a pointer to the fixture's own member, so TearDown has to take it
        // back before the fixture is destroyed.
        global->getInventory()->setTarnelItemManager(&items);
        AchievementManager::sharedClass()->Init();
        lobby = cLobbyScene::node();
    }
    void TearDown() override {
        // Dropped first, so that the fixture's reference to the scene is gone before the
        // singletons are purged.
        lobby = nullptr;
        global->getInventory()->setTarnelItemManager(nullptr);
        AchievementManager::purgeSharedClass();
        cGlobal::purgeSharedClass();
        testjvm::resetJavaSide();
        gfx::test::resetEngine();
    }
    // The body is framed into a local string and handed over as a writable pointer, which is valid
    // only during the call. The size passed is that of the whole framed message, not of the body.
    void receive(int id, const nettest::Fields& body) {
        std::string message = nettest::Plain(static_cast<int16_t>(id), body.bytes());
        lobby->OnReceive(&message[0], id, static_cast<int>(message.size()));
    }
    // Counts from the last resetJavaSide, which SetUp calls, so a value covers everything the
    // current test has received.
    static int submits() { return testjvm::callCount("AchievementManager.SubmitLeaderBoardScore"); }

    DataFileWriter files;
    cTarnelItemManager items;
    cGlobal* global = nullptr;
    gfx::RefPtr<cLobbyScene> lobby;
};

}  // namespace

TEST_F(LobbyAchieveJvm, AnEmptyListStillSubmitsTheScore) {
    receive(25056, nettest::Fields().u16(0));
    EXPECT_EQ(submits(), 1);
    EXPECT_EQ(testjvm::lastArgs("AchievementManager.SubmitLeaderBoardScore"),
              (Strings{AchievementManager::getDefaultLeaderboardID(), "0"}));
}

TEST_F(LobbyAchieveJvm, ListsAndUpdatesReportReachedAchievementsThenTheScore) {
    // Kind 10 has progress 6 against a goal of 5 and counts its 20 points; kind 11 has 0 of 1 and
    // adds nothing.
    receive(25056, nettest::Fields().u16(2).i32(10).i32(6).i32(11).i32(0));
    EXPECT_EQ(testjvm::callCount("AchievementManager.UpdateAchievement"), 1);
    EXPECT_EQ(testjvm::lastArgs("AchievementManager.SubmitLeaderBoardScore"),
              (Strings{AchievementManager::getDefaultLeaderboardID(), "20"}));
    // A single update carries no count. Progress 1 meets the goal of kind 11, so its 3 points
    // raise the score from 20 to 23.
    receive(25057, nettest::Fields().i32(11).i32(1));
    EXPECT_EQ(testjvm::lastArgs("AchievementManager.UpdateAchievement"), (Strings{"ach_first", "1", "1"}));
    EXPECT_EQ(testjvm::lastArgs("AchievementManager.SubmitLeaderBoardScore"),
              (Strings{AchievementManager::getDefaultLeaderboardID(), "23"}));
    // The count announces two pairs but one follows, and the update after it lacks its progress
    // value. Submissions therefore stay at two: one for the full list and one for the full update.
    receive(25056, nettest::Fields().u16(2).i32(10).i32(6));
    receive(25057, nettest::Fields().i32(11));
    EXPECT_EQ(submits(), 2) << "short bodies are dropped";
}
