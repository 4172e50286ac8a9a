// @file Achievements, the leaderboard and posts against the Java stand-ins: reached once, reported only with a
// game-service id.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/DataFileWriter.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "platform/AchievementManager.h"
#include "platform/cTwitter.h"
#include "support/TestJvm.h"

namespace {

using Strings = std::vector<std::string>;

// Builds one table record by writing at fixed byte offsets: goal at 4, points at 8, title at 12
// and platform id at 76. These must match the layout of ACHIEVEMENT_INFO. The record starts
// zeroed, which terminates both strings, as the copies leave out the null byte. The id's length is
// not checked, so callers must keep it short enough for its field.
ACHIEVEMENT_INFO row(int id, int goal, int points, const char* platformId) {
    ACHIEVEMENT_INFO info{};
    info.nKind = id;
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&info);
    std::memcpy(bytes + 4, &goal, 4);
    std::memcpy(bytes + 8, &points, 4);
    std::memcpy(bytes + 12, "title", 5);
    std::memcpy(bytes + 76, platformId, std::strlen(platformId));
    return info;
}

class AchievementJvm : public ::testing::Test {
protected:
    // Attaches to the Java machine once for the whole suite, while each test resets the recorded
    // calls in SetUp.
    static void SetUpTestSuite() { ASSERT_NE(testjvm::attach(), nullptr); }
    // The order matters: the old manager is purged, the table is written, loaded and handed to the
    // inventory, and only then is the manager created and initialised, so it finds all four rows.
    // Three rows share id 10 with goals 5, 5 and 50, which lets one value reach several rows.
    void SetUp() override {
        testjvm::resetJavaSide();
        AchievementManager::purgeSharedClass();
        global = cGlobal::sharedClass();
        files.Write("Data/achievementkind.dat", std::vector<ACHIEVEMENT_INFO>{
                                                    row(10, 5, 20, "ach_five_wins"),
                                                    row(10, 5, 7, "ach_five_wins_bonus"),
                                                    row(10, 50, 100, "ach_fifty_wins"),
                                                    row(11, 1, 3, "ach_first_clear"),
                                                });
        ASSERT_TRUE(items.LoadAchievementInfo("Data/achievementkind.dat"));
        global->getInventory()->setTarnelItemManager(&items);
        manager = AchievementManager::sharedClass();
        manager->Init();
    }
    void TearDown() override {
        // The inventory holds a pointer to a member of this fixture, so it is detached before that
        // member is destroyed.
        global->getInventory()->setTarnelItemManager(nullptr);
        AchievementManager::purgeSharedClass();
        cGlobal::purgeSharedClass();
        testjvm::resetJavaSide();
    }
    // Counts the updates since the last reset of the Java side, so within a test the number only
    // grows.
    static int updates() { return testjvm::callCount("AchievementManager.UpdateAchievement"); }

    DataFileWriter files;
    cTarnelItemManager items;
    cGlobal* global = nullptr;
    AchievementManager* manager = nullptr;
};

TEST_F(AchievementJvm, AnAchievementIsReportedOnceWhenReached) {
    global->setGoogleplusID("gp-player");
    ASSERT_EQ(manager->getAchievements().size(), 4u);
    manager->SetAchievement(10, 3);
    EXPECT_EQ(updates(), 0) << "below every goal: nothing is reported";
    // The value 6 meets the goal 5 of two rows but not 50, giving two reports in table order and
    // 20 + 7 = 27 points.
    manager->SetAchievement(10, 6);
    EXPECT_EQ(testjvm::logLines(), (Strings{"AchievementManager.UpdateAchievement(ach_five_wins, 6, 5)",
                                            "AchievementManager.UpdateAchievement(ach_five_wins_bonus, 6, 5)"}))
        << "both rows of the id whose goal is met";
    EXPECT_EQ(manager->getTotalPoints(), 27);
    manager->SetAchievement(10, 6);
    manager->SetAchievement(10, 7);
    EXPECT_EQ(updates(), 2) << "reached rows stay quiet, even with a higher value";
    // Only the row with goal 50 is still open, so it alone is reported, and its 100 points bring
    // the total to 127. That total is the score submitted next.
    manager->SetAchievement(10, 60);
    EXPECT_EQ(testjvm::lastArgs("AchievementManager.UpdateAchievement"), (Strings{"ach_fifty_wins", "60", "50"}));
    EXPECT_EQ(manager->getTotalPoints(), 127);
    manager->SubmitScoreToDefaultLeaderboard();
    EXPECT_EQ(testjvm::lastArgs("AchievementManager.SubmitLeaderBoardScore"),
              (Strings{AchievementManager::getDefaultLeaderboardID(), "127"}));
    manager->ShowAchievement();
    manager->ShowDefaultLeaderboard();
    EXPECT_EQ(testjvm::callCount("AchievementManager.OpenAchievement"), 1);
    EXPECT_EQ(testjvm::lastArgs("AchievementManager.OpenLeaderBoard"), Strings{AchievementManager::getDefaultLeaderboardID()});
}

TEST_F(AchievementJvm, WithoutAGameServiceIdProgressIsKeptButNothingIsSent) {
    EXPECT_FALSE(manager->Available());
    // Reaching the goal of 1 marks the row and adds its 3 points even though no id is set. Only
    // the calls to the Java side are held back.
    manager->SetAchievement(11, 1);
    manager->SubmitScoreToDefaultLeaderboard();
    manager->ShowAchievement();
    manager->ShowLeaderboard("x");
    EXPECT_TRUE(testjvm::logLines().empty());
    EXPECT_EQ(manager->getTotalPoints(), 3);
    // Index 3 is the fourth row written in SetUp, the only one with id 11.
    EXPECT_EQ(manager->getAchievements()[3].reached, 1);
    global->setGoogleplusID("gp-player");
    // An id that arrives later does not bring back missed reports: the row is already marked as
    // reached, so the same value sends nothing.
    manager->SetAchievement(11, 1);
    EXPECT_EQ(updates(), 0) << "already reached";
    // Init clears both the reached marks and the points, so progress is not carried across it.
    manager->Init();
    EXPECT_EQ(manager->getTotalPoints(), 0) << "a new session starts open";
    EXPECT_EQ(manager->getAchievements()[3].reached, 0);
}

TEST_F(AchievementJvm, ATweetReachesThePoster) {
    cTwitter::tweets("Rank up!");
    // A null text still makes the call and reaches the Java side as an empty string.
    cTwitter::tweets(nullptr);
    EXPECT_EQ(testjvm::logLines(), (Strings{"TwitterManager.tweets(Rank up!)", "TwitterManager.tweets()"}));
}

}  // namespace
