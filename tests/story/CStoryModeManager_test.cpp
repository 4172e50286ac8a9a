// @file Tests of the story manager: start and restart, stop flags, the progress maps and the exit.
#include "story/CStoryModeManager.h"

#include <gtest/gtest.h>

#include "core/cGlobal.h"
#include "story/CChannelClient.h"
#include "story/CNetworkManager.h"
#include "story/CStoryModeWorldMap.h"
#include "support/SentRecord.h"
#include "tests/story/StoryFixture.h"

using namespace STORYMODE;
using storytest::kPlayerUid;

namespace {

// Takes a story game from start through stop flags to exit and checks the stage and episode
// records the manager keeps beside it. A stage must have its table rows from addStage before
// start, because a start without a base record is refused. A successful start creates the channel
// and prepares the room, and each stepped frame then runs the channel until a stop flag is set.
// EndStoryMode or the exit switches story mode off again. The class adds nothing to the fixture;
// it only gives these tests their own suite name.
class StoryManagerTest : public storytest::StoryFixture {};

}  // namespace

// The computer ids are three consecutive values near the top of the signed 64-bit range. The rows
// include the neighbour on each side, so a range that is one too wide fails, and a negated id
// guards against a test on the magnitude.
TEST(StoryAIPlayer, OnlyTheThreeComputerIdsAreComputerPlayers) {
    const struct {
        long long uid;
        bool ai;
    } rows[] = {{9223372036854759997LL, false}, {9223372036854759998LL, true}, {9223372036854759999LL, true},
                {9223372036854760000LL, true},  {9223372036854760001LL, false}, {0, false},
                {-1, false},                   {-9223372036854759998LL, false}};
    for (const auto& row : rows) EXPECT_EQ(row.ai, IsAIPlayerUID(row.uid)) << row.uid;
}

TEST_F(StoryManagerTest, StartRefusesBadArgumentsAndTheSameUidAndRestartsForAnother) {
    addStage(1001);
    // The three calls are refused for three different reasons, and none may leave traces:
    // afterwards there is neither story mode nor a channel.
    EXPECT_EQ(0, stories()->StartStoryMode(0, kPlayerUid, 1, 2, false)) << "stage 0";
    EXPECT_EQ(0, stories()->StartStoryMode(1001, 0, 1, 2, false)) << "uid 0";
    EXPECT_EQ(0, stories()->StartStoryMode(1002, kPlayerUid, 1, 2, false)) << "no base record";
    EXPECT_FALSE(IsStoryMode());
    EXPECT_EQ(nullptr, GetChannelClient());

    // Special mode is switched on beforehand so that the start's reset of it can be seen.
    cSingleton<CStorySpecialStageModeManager>::sharedClass()->setSpecialMode(true);
    ASSERT_EQ(1, stories()->StartStoryMode(1001, kPlayerUid, 11, 22, true));
    EXPECT_TRUE(IsStoryMode());
    EXPECT_EQ(1001, stories()->getStoryModePlayStage());
    EXPECT_EQ(SCENE_STORYMODE, stories()->getChangeSceneID()) << "returns to the scene it started from";
    EXPECT_TRUE(stories()->getCanUseArcadeMostWin());
    CChannelClient* channel = GetChannelClient();
    ASSERT_NE(nullptr, channel);
    EXPECT_TRUE(GetRoomClient()->IsActive());
    EXPECT_EQ(2, GetRoomClient()->GetRoomInfo()->State) << "prepared and started: loading";
    EXPECT_FALSE(cSingleton<CStorySpecialStageModeManager>::sharedClass()->getSpecialMode())
        << "the special stage's state starts over: a stage without a mode row is no special stage";

    // Scene and turn count are moved away from their starting values on purpose of comparison: the
    // refused start must leave both as they are, while the restart for another uid must set both
    // back.
    stories()->setChangeSceneID(SCENE_LOBBY);
    stories()->setTurnCount(5);
    EXPECT_EQ(0, stories()->StartStoryMode(1001, kPlayerUid, 33, 44, false)) << "the same uid changes nothing";
    EXPECT_EQ(11, stories()->getloginTime());
    EXPECT_EQ(5, stories()->getTurnCount());

    EXPECT_EQ(1, stories()->StartStoryMode(1001, kPlayerUid + 1, 33, 44, false)) << "another uid restarts";
    EXPECT_EQ(channel, GetChannelClient()) << "the channel is kept";
    EXPECT_EQ(kPlayerUid + 1, stories()->getStoryMode_Uid());
    EXPECT_EQ(33, stories()->getloginTime());
    EXPECT_EQ(0, stories()->getTurnCount());
    EXPECT_EQ(SCENE_STORYMODE, stories()->getChangeSceneID());
    EXPECT_EQ(kPlayerUid + 1, stories()->getStoryMode_Uid());
    EXPECT_TRUE(GetRoomClient()->IsActive()) << "prepared again";
}

TEST_F(StoryManagerTest, ARoomThatCannotBePreparedEndsTheGameAtOnce) {
    addStage(1001);
    // The channel is kept over a restart; the restart's stage names a computer player without a table row.
    ASSERT_EQ(1, start(1001));
    // The table is changed after the first start has succeeded, so it is the restart that meets
    // the missing computer player.
    tables->m_mapStoryModeSubInfo[1001].AIIndex1 = 77;
    // A failed restart does not fall back to the game that was running. Story mode ends and the
    // channel, otherwise kept over a restart, is released as well.
    EXPECT_EQ(0, stories()->StartStoryMode(1001, kPlayerUid + 1, 1, 2, false));
    EXPECT_FALSE(IsStoryMode());
    EXPECT_EQ(nullptr, GetChannelClient());
    EXPECT_EQ(0, stories()->getChangeSceneID()) << "the return to the world map was reserved";
}

TEST_F(StoryManagerTest, UpdateRunsTheChannelEveryFrameUntilAStopFlagIsSet) {
    addStage(1001);
    ASSERT_EQ(1, start(1001));
    CRoomClient* room = GetRoomClient();
    room->GameLoadingComplete();  // the next tick of the room's timer starts the game
    cCallTrace::clear();
    // The flag is set before the first frame is stepped. Three stopped frames leave the start
    // counter at 1, and a single frame after the flag is removed is enough to bring the room into
    // play.
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX);
    gfx::test::stepFrames(3, 1.0f / 60);
    EXPECT_EQ(1, room->GetStartCounter()) << "a stopped game counts no time";
    EXPECT_EQ(nullptr, createPausePopup(true)) << "a talk box is no pause: no pause popup";
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX);
    gfx::test::stepFrames(1, 1.0f / 60);
    EXPECT_EQ(ROOMSTATE_PLAY, room->GetRoomInfo()->State) << "the frame ticked the room";
    stories()->EndStoryMode(false);
    EXPECT_FALSE(IsStoryMode());
    // Stepping on after the end checks that the per-frame update was really removed. If it were
    // still scheduled, these frames would run on the released channel.
    gfx::test::stepFrames(2, 1.0f / 60);  // unscheduled: nothing runs on a released channel
}

TEST_F(StoryManagerTest, StopFlagTransitionsHappenOnlyOnTheFirstAndTheLastFlag) {
    EXPECT_FALSE(IsGameStopFlag()) << "no story game";
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_STOP);
    EXPECT_EQ(0, stories()->getGameStopFlag()) << "nothing outside story mode";

    addStage(1001);
    ASSERT_EQ(1, start(1001));
    // Starting the game has already queued messages, so the queues are emptied to make the counts
    // below exact.
    relay()->Clear();  // the room's creation and start messages
    int resumed = 0;
    events()->setEndEventFunc([&] { ++resumed; });
    relay()->AddPacketQueue(eSTORYMODE_RELAYTYPE_SEND, nettest::Plain(21011, {}).data(), 16, 21011);

    // Going from no flag to one flag is a transition: the queued 21011 moves to the temporary
    // queue and the stop tick is taken. Message 21012, queued while stopped, stays in the packet
    // queue because a second flag causes no transition.
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX);
    EXPECT_TRUE(relay()->getPacketQueue().empty()) << "the first flag releases what is queued";
    EXPECT_EQ(1u, relay()->getTemporaryQueue().size());
    const uint32_t tick = stories()->getStopTurnStateTime();
    EXPECT_NE(0u, tick);

    relay()->AddPacketQueue(eSTORYMODE_RELAYTYPE_SEND, nettest::Plain(21012, {}).data(), 16, 21012);
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_START);
    EXPECT_EQ(1u, relay()->getPacketQueue().size()) << "a second flag releases nothing";
    EXPECT_EQ(tick, stories()->getStopTurnStateTime()) << "nor moves the stop tick";
    EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX | eSTORYMODE_GAMESTOPFLAG_START));
    EXPECT_FALSE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX | eSTORYMODE_GAMESTOPFLAG_STOP))
        << "every given bit must be set";

    // The game resumes only when the last bit goes. With two flags set, removing the first leaves
    // the callback count at 0 and the tick unchanged; removing the second calls back once and
    // resets the tick to 0.
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX);
    EXPECT_EQ(0, resumed) << "one of two removed: still stopped";
    EXPECT_EQ(tick, stories()->getStopTurnStateTime());
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_START);
    EXPECT_EQ(1, resumed) << "the last flag resumes the game";
    EXPECT_EQ(0u, stories()->getStopTurnStateTime());
    EXPECT_FALSE(IsGameStopFlag());
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_START);
    EXPECT_EQ(1, resumed) << "no transition without a flag";

    SetGamePause();
    EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_STOP));
}

TEST_F(StoryManagerTest, StageRecordsKeepTheirBonusBitsAndOneClearedTestServesEverySearch) {
    STORYMODE::CStoryModeManager* manager = stories();
    _stSTORY_STAGE_INFO first = record(1002, 5, 0);
    manager->AddStageInfo(&first);
    // This second record for 1002 carries no bonus bits and 9 clears, and none of it may arrive,
    // since adding does not overwrite.
    _stSTORY_STAGE_INFO other = record(1002, 0, 9);
    manager->AddStageInfo(&other);
    EXPECT_EQ(0, manager->GetStageInfo(1002)->nFirstWinType) << "adding keeps an existing record";
    _stSTORY_STAGE_INFO update = record(1002, 2, 1);
    update.nDayCount = 4;
    // Setting merges the bonus bits but replaces the clear count: 5 | 2 gives 7, while the clears
    // go from 0 to 1.
    manager->SetStageInfo(&update);
    EXPECT_EQ(7, manager->GetStageInfo(1002)->nScore) << "bits 5 | 2: achieved bonuses are never lost";
    EXPECT_EQ(1, manager->GetStageInfo(1002)->nFirstWinType);
    manager->SetStageInfo(nullptr);
    _stSTORY_STAGE_INFO fresh = record(1005, 0, 0);
    manager->SetStageInfo(&fresh);
    ASSERT_NE(nullptr, manager->GetStageInfo(1005)) << "set inserts when absent";

    manager->ResetDayCntStageInfo();
    EXPECT_EQ(0, manager->GetStageInfo(1002)->nDayCount);
    // The stars are the bonus bits that are set. Stage 1002 has three in 7 and stage 1005 has
    // none, so episode 1000 comes to 3.
    EXPECT_EQ(3, manager->GetStageInfoEpisodeStarCount(1000));

    // The cleared test over records: (bits, clear count) -> cleared.
    const struct {
        // A stage counts as cleared when its bits or its clear count are positive. Bits of -1 have
        // each bit set and still do not count, so the test must compare with zero and not merely
        // look for set bits.
        int stage, bits, clears;
        bool cleared;
    } rows[] = {{2001, 0, 0, false}, {2002, 1, 0, true}, {2003, 0, 1, true}, {2004, -1, 0, false}};
    for (const auto& row : rows) {
        _stSTORY_STAGE_INFO info = record(row.stage, row.bits, row.clears);
        manager->AddStageInfo(&info);
        EXPECT_EQ(row.cleared, IsStoryModeClear(row.stage)) << row.stage;
    }
    EXPECT_FALSE(IsStoryModeClear(2999)) << "no record";
    EXPECT_FALSE(IsStoryModeClear(0));

    // The last-cleared searches take only normal stages with rows whose map kind is on.
    addStage(2002);
    addStage(2003);
    addStage(2004);
    addStage(3001, eSTORYMODE_GAMEMODE_SPECIAL);
    _stSTORY_STAGE_INFO special = record(3001, 1, 1);
    manager->AddStageInfo(&special);
    // Stage 2004 has a row but is not cleared, and 3001 is cleared but is a special stage, which
    // leaves 2003 as the highest.
    EXPECT_EQ(2003, manager->GetLastClearStageInfo(0)->nStage) << "highest cleared normal stage";
    EXPECT_EQ(2003, manager->GetLastClearStageInfo(2)->nStage);
    EXPECT_EQ(nullptr, manager->GetLastClearStageInfo(1)) << "1002 has no sub-info row";
    // Adding would keep the old records, so they are cleared to let the new times take effect. Now
    // 2004 is cleared too and shares time 70 with 2003, which tests the tie.
    manager->ClearStageInfo();
    for (const _stSTORY_STAGE_INFO& info : {record(2002, 1, 1, 50), record(2003, 1, 1, 70), record(2004, 1, 1, 70)})
        manager->AddStageInfo(&info);
    EXPECT_EQ(2003, manager->GetLastClearStageInfoWithLastUpdate()->nStage) << "latest time, the lower on a tie";
}

TEST_F(StoryManagerTest, EpisodeRecordsAreKeyedByTheirThousandsIndex) {
    _stSTORY_MODE_EP_REWARD reward{};
    reward.nEp = 2000;
    stories()->AddEpisodeInfo(&reward);
    reward.Start_reward_count = 1;
    stories()->AddEpisodeInfo(&reward);
    // The record is stored under its number divided by 1000, so 2000 is found as 2. Adding it a
    // second time with a count of 1 is ignored, and only setting it replaces the stored 0.
    EXPECT_EQ(0, GetEpisodeRewardInfo(2)->Start_reward_count) << "adding keeps the first";
    stories()->SetEpisodeInfo(&reward);
    EXPECT_EQ(1, GetEpisodeRewardInfo(2)->Start_reward_count);
    EXPECT_EQ(nullptr, GetEpisodeRewardInfo(3));
    stories()->ClearAll();
    EXPECT_EQ(nullptr, GetEpisodeRewardInfo(2));
}

TEST_F(StoryManagerTest, TheExitChoosesItsSceneAndEndsWhenTheGameServerIsReachable) {
    addStage(1001);
    addStage(2001, eSTORYMODE_GAMEMODE_EPISODEQUEST);
    net->setServerConnected(true);
    // (started from, stage) -> the scene the exit returns to.
    const struct {
        SCENE from;
        int stage;
        SCENE back;
    } rows[] = {{SCENE_STORYMODE, 1001, SCENE_STORYMODE}, {SCENE_LOBBY, 1001, SCENE_LOBBY},
                {SCENE_LOBBY, 2001, SCENE_MYITEMMAIN}};
    for (const auto& row : rows) {
        // The scene is shown before the start because the start remembers it as the one to return
        // to. The episode quest 2001 is the exception: it goes to the item scene although it began
        // in the lobby.
        showScene(row.from);
        ASSERT_EQ(1, start(row.stage));
        SetStoryModeExit(0, row.stage, 3, false);
        EXPECT_FALSE(IsStoryMode()) << row.stage;
        EXPECT_EQ(row.back, manager->getReserveChangeSceneID()) << row.from << " " << row.stage;
        EXPECT_EQ(3, CStoryModeWorldMap::s_iMapOpenEffectKind);
        EXPECT_EQ(row.stage, CStoryModeWorldMap::s_iStoryModeRetryStageIndex);
        // The reserved scene change has to finish before the next row shows its own starting
        // scene.
        settle();
    }
    ASSERT_EQ(1, start(1001));
    SetStoryModeExit(0, 0, 0, true);
    EXPECT_TRUE(IsStoryMode()) << "prepare-only leaves the game running";
}

// The setters run in both builds, and the macro decides whether their values stick. The win
// condition follows the same switch, because no stage was started here that could meet it by
// itself.
TEST_F(StoryManagerTest, TheDevelopmentSwitchesHoldOnlyInADebugBuild) {
    stories()->setCheatGameWin(true);
    stories()->setAiTurnOff(true);
    stories()->setAiControl(true);
#ifdef ORVITH_DEBUG_STORY_CHEATS
    const bool expected = true;
#else
    const bool expected = false;
#endif
    EXPECT_EQ(expected, stories()->getCheatGameWin());
    EXPECT_EQ(expected, stories()->getAiTurnOff());
    EXPECT_EQ(expected, stories()->getAiControl());
    EXPECT_EQ(expected, IsEventAchieve_WinCondition()) << "no forced win in a release build";
}

TEST_F(StoryManagerTest, TheStartRequestCarriesTheStageAndItsMatchTypeOnceTheMapIsThere) {
    addStage(1001, eSTORYMODE_GAMEMODE_NORMAL, 0);  // map kind 0 comes with the application
    net->setServerConnected(true);
    net->setRecordSentBytes(true);
    // Stage 1999 has no base record and is tried first. Exactly one recorded body afterwards means
    // it sent nothing, and that body holds 1001 followed by the match type 1.
    DotoStart(1999);
    DotoStart(1001);
    const std::vector<std::string> bodies = nettest::BodiesOf(net->getSentMessages(), 10035);
    ASSERT_EQ(1u, bodies.size()) << "a stage without a base record sends nothing";
    EXPECT_EQ(nettest::Fields().i32(1001).i32(1).str(), bodies[0]);
    _sendGameStartMessage(1001, false);
    EXPECT_EQ(1u, nettest::BodiesOf(net->getSentMessages(), 10035).size()) << "a refused download sends nothing";
}
