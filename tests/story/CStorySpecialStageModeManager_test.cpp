// @file Tests of the special stages' manager: activation turns, bombs and sleighs, the stage's mode at the start
// and today's special stages on the server's local day.
#include "story/CStorySpecialStageModeManager.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <string>

#include "core/cGlobal.h"
#include "host/engine/Clock.h"
#include "story/CBoardProcessClient.h"
#include "support/ScopeExit.h"
#include "tests/story/StoryFixture.h"

using namespace STORYMODE;

namespace {

// Exercises the special-stage manager through its shared instance, on top of the story fixture's
// tables and stage helpers. Because the manager, the clock and cGlobal are shared objects, state
// carries on from call to call within a test, and many checks depend on the calls before them.
// Mode rows are set by hand or reached by starting a stage, while the day's list is built from
// base info written to a file and loaded back.
class SpecialStageManagerTest : public storytest::StoryFixture {
protected:
    // The clock override is static, so it would outlive this test and reach later ones if it were
    // not removed here.
    void TearDown() override {
        gfx::Clock::clearOverride();
        StoryFixture::TearDown();
    }
    static CStorySpecialStageModeManager* specials() { return CStorySpecialStageModeManager::sharedClass(); }
    // Fields not named here stay zero. Index 7 matches the key under which the stage start test
    // stores its row.
    static _STORYMODE_MODEINFO modeRow(int group, int startTurn, int cycle) {
        _STORYMODE_MODEINFO row{};
        row.Index = 7;
        row.Group = group;
        row.StartTurn = startTurn;
        row.ApplyCycle = cycle;
        return row;
    }
    /// A special stage of the week day with its group.
    void addSpecialStage(int stage, int week, int group) {
        STORY_MODE_BASEINFO base{};
        base.StoryModeIndex = stage;
        base.MapInfo = 3;
        base.nSpecialGroup = week;
        base.NeedWeekGroup = group;
        // The vector keeps the rows of earlier calls, so each call writes and loads the whole set
        // again. After three calls the file holds three stages.
        bases.push_back(base);
        files->Write("Data/StoryMode_BaseInfo.dat", bases);
        // A failed ASSERT returns from this helper only, before the sub-info row is filled in.
        ASSERT_TRUE(tables->getTarnelItem()->LoadStoryModeBaseInfo("Data/StoryMode_BaseInfo.dat"));
        _STORYMODE_SUBINFO& row = tables->m_mapStoryModeSubInfo[stage];
        row.StoryModeIndex = stage;
        row.GameMode = eSTORYMODE_GAMEMODE_SPECIAL;
    }
};

}  // namespace

TEST_F(SpecialStageManagerTest, AModeFiresFromItsStartTurnEveryCycleOncePerTurnAndSeatButBombs) {
    EXPECT_FALSE(specials()->CheckModeActive(5, 0)) << "no mode row";
    // Each row is a sequence, since the answer depends on earlier asks. With start 5 and cycle 3
    // the firing turns are 5, 8 and 11: turn 4 is too early, and turn 6 fails because 6 - 5 is no
    // multiple of 3. The second (5, 0) is refused as a repeat, yet (5, 1) fires for the other
    // seat.
    const struct {
        const char* name;
        int group, startTurn, cycle;
        std::vector<std::pair<int, int>> asks;  // (turn, seat)
        std::vector<bool> fires;
    } rows[] = {
        {"start 5, cycle 3", 4, 5, 3, {{4, 0}, {5, 0}, {5, 0}, {5, 1}, {6, 1}, {8, 1}, {11, 0}}, {false, true, false, true, false, true, true}},
        {"no cycle: every turn from the start", 4, 2, 0, {{1, 0}, {2, 0}, {3, 0}, {3, 0}}, {false, true, true, false}},
        {"bombs fire again in the same turn", 3, 1, 0, {{1, 0}, {1, 0}}, {true, true}},
        {"the magic wand never fires here", 1, 0, 0, {{1, 0}}, {false}},
    };
    for (const auto& row : rows) {
        // Drops the last active turn and the mode row left by the previous sequence, which could
        // otherwise block or allow a turn wrongly.
        specials()->ClearInfo();
        const _STORYMODE_MODEINFO info = modeRow(row.group, row.startTurn, row.cycle);
        specials()->setModeInfo(&info);
        specials()->setSpecialStageModeType(row.group);
        for (size_t i = 0; i < row.asks.size(); ++i) {
            // Set before every ask, so that a false value afterwards can only come from
            // CheckModeActive.
            specials()->setIsSpecialStageModeActive(true);
            const bool fired = specials()->CheckModeActive(row.asks[i].first, row.asks[i].second);
            EXPECT_EQ(row.fires[i], fired) << row.name << ", ask " << i;
            if (fired) {
                EXPECT_TRUE(specials()->getIsSpecialStageModeActive()) << row.name;
            }
        }
    }
    // Relies on the magic wand being the last row of the table.
    EXPECT_FALSE(specials()->getIsSpecialStageModeActive()) << "the magic wand clears the active mode";
}

TEST_F(SpecialStageManagerTest, BombsSleighsAndTheLossStayInsideTheirBounds) {
    // Blocks run from 0 to 39. Of these five calls only the first for 3 and the one for 39 count,
    // which gives 2.
    specials()->UpdateBomb(3, true);
    specials()->UpdateBomb(3, true);
    specials()->UpdateBomb(39, true);
    specials()->UpdateBomb(40, true);
    specials()->UpdateBomb(-1, true);
    EXPECT_EQ(2, specials()->getTotalBombCount()) << "a block counts once, blocks off the board not at all";
    EXPECT_TRUE(specials()->IsCreatedBomb(39));
    EXPECT_FALSE(specials()->IsCreatedBomb(40));
    specials()->UpdateBomb(3, false);
    // The second removal finds no bomb on block 3, so the total stays at 1 and does not drop to 0.
    specials()->UpdateBomb(3, false);
    EXPECT_EQ(1, specials()->getTotalBombCount());
    specials()->UpdateBombInPlayer(2, true);
    specials()->UpdateBombInPlayer(4, true);
    EXPECT_TRUE(specials()->IsHaveBomb(2));
    EXPECT_FALSE(specials()->IsHaveBomb(4));

    EXPECT_EQ(0, specials()->GetloseMoneybyBomb()) << "no mode row";
    _STORYMODE_MODEINFO row = modeRow(3, 0, 0);
    row.nLoseMoney = 1000;
    specials()->setModeInfo(&row);
    // With start 0 and cycle 0 turn 9 is accepted, and the call remembers it. That is why the same
    // question fails next, and why the loss below is computed from turn 9; asking for the loss
    // first would give another amount.
    EXPECT_TRUE(specials()->IsActiveTurn(9));
    EXPECT_FALSE(specials()->IsActiveTurn(9));
    EXPECT_EQ(10000, specials()->GetloseMoneybyBomb()) << "1000 x (turn 9 + 1)";

    // Index 3 is out of range: nothing is created, and its position reads as 0, the same value a
    // valid sleigh has on block 0.
    specials()->CreateSleigh(3);
    EXPECT_EQ(0, specials()->getSleighCnt());
    EXPECT_EQ(0, specials()->GetSleighPos(3));
    specials()->CreateSleigh(1);
    EXPECT_TRUE(specials()->GetSleighCreated(1));
    EXPECT_EQ(1, specials()->getSleighCnt());
    specials()->MoveSleigh(1, 5);
    EXPECT_EQ(0, specials()->GetSleighPos(1)) << "no running board: block 0";

    specials()->ClearInfo();
    EXPECT_EQ(0, specials()->getTotalBombCount());
    EXPECT_FALSE(specials()->IsHaveBomb(2));
    EXPECT_EQ(nullptr, specials()->getModeInfo());
    EXPECT_EQ(-1, specials()->getLastActiveTurn());
    EXPECT_EQ(-1, specials()->getRealPos());
}

TEST_F(SpecialStageManagerTest, TheStageStartTakesTheModeRowOfItsSubInfoAndMakesTheProcess) {
    const _STORYMODE_MODEINFO row = modeRow(6, 1, 0);
    tables->m_mapStoryModeInfo[7] = row;
    // The start follows stage 1001 to ModeIndex 7, then to the row stored under 7, whose group 6
    // becomes the mode type.
    addStage(1001).ModeIndex = 7;
    addStage(1002).ModeIndex = 8;  // no such row
    ASSERT_EQ(1, start(1001));
    EXPECT_TRUE(IsSpecialStageMode());
    EXPECT_EQ(6, GetSpecialModeType());
    ASSERT_NE(nullptr, specials()->getModeInfo());
    // The unary plus makes a temporary value, so the reference parameters of EXPECT_EQ do not bind
    // to the field itself.
    EXPECT_EQ(1, +specials()->getModeInfo()->StartTurn);
    ASSERT_NE(nullptr, GetBoardProcessClient()->GetpecialStageProcess());
    stories()->EndStoryMode(false);

    // A missing mode row does not fail the start; the stage runs as an ordinary one, and nothing
    // of stage 1001's mode or process remains.
    ASSERT_EQ(1, start(1002));
    EXPECT_FALSE(IsSpecialStageMode()) << "a mode index without its row";
    EXPECT_EQ(nullptr, GetBoardProcessClient()->GetpecialStageProcess());
}

TEST_F(SpecialStageManagerTest, TheDaysListFollowsTheServersLocalDayWhateverTheDevicesZone) {
    const char* saved = getenv("TZ");
    const bool hadZone = saved != nullptr;
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string previous = hadZone ? saved : "";
    // Runs on every way out, including the early return of a failed ASSERT, so the changed zone
    // cannot reach other tests.
    const testsupport::ScopeExit restoreZone([&] {
        if (hadZone) setenv("TZ", previous.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    });
    setenv("TZ", "Pacific/Kiritimati", 1);  // UTC+14: the device's day is another one
    tzset();
    addSpecialStage(100001, 1, 11);  // Sunday
    addSpecialStage(100002, 2, 12);  // Monday
    addSpecialStage(100003, 2, 12);
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    global->setTermServerLocaltoUTC(9 * 3600);  // the server's zone is UTC+9
    global->setUtcStandardTime(0);
    const int64_t sundayUtc = 1798329600;       // 2026-12-27 00:00 UTC, a Sunday
    // Midnight at UTC+9 is 15:00 UTC of the day before, hence 24 - 9 = 15 hours after Sunday 00:00
    // UTC.
    const int64_t serverMidnight = sundayUtc + 15 * 3600;  // Monday 00:00 at the server
    gfx::Clock::setWallSeconds(0);

    // On the device it is already Monday 04:59:59, so a list built from the device's zone would
    // give week day 2 instead of 1.
    global->setServerTime(serverMidnight - 1);  // Sunday 23:59:59 at the server
    specials()->MakeSpecialStageInfolist();
    EXPECT_EQ(1, specials()->getNeedWeek());
    EXPECT_EQ(serverMidnight, specials()->getEndTime());
    ASSERT_NE(nullptr, specials()->GetSpecialStageInfo(11));
    EXPECT_EQ(nullptr, specials()->GetSpecialStageInfo(12));

    // Sunday's group as the server keeps it, played twice today with one extra ticket.
    _stSTORY_STAGE_INFO_SPECIAL served{};
    // Group 12 is Monday's and was not in Sunday's list, so this adds a record that the next
    // rebuild finds already there.
    served.nWeekGroup = 12;
    served.nDayCount = 2;
    served.nAddDayTicket = 1;
    served.nTotalCount = 5;
    served.Clear_date = 777;
    specials()->AddSpecialStageInfo(&served, false, false);

    global->setServerTime(serverMidnight);  // Monday 00:00 at the server
    // The rebuild keeps the stored record and resets only its daily part: 2 plays and 1 extra
    // ticket become 0, while the total of 5 stays. Stages 100002 and 100003 share this one group.
    specials()->MakeSpecialStageInfolist();
    EXPECT_EQ(2, specials()->getNeedWeek());
    EXPECT_EQ(serverMidnight + 86400, specials()->getEndTime());
    const _stSTORY_STAGE_INFO_SPECIAL* monday = specials()->GetSpecialStageInfo(12);
    ASSERT_NE(nullptr, monday);
    EXPECT_EQ(0, monday->nDayCount) << "a new day starts the daily counters over";
    EXPECT_EQ(0, monday->nAddDayTicket);
    EXPECT_EQ(5, monday->nTotalCount);
    EXPECT_EQ(777, +monday->Clear_date) << "a stored date stays";
}

TEST_F(SpecialStageManagerTest, AddingReplacesWithoutMergeAndMergesDatesAndCountersWithIt) {
    _stSTORY_STAGE_INFO_SPECIAL stored{};
    stored.nWeekGroup = 4;
    stored.nDayCount = 3;
    stored.nAddDayTicket = 2;
    specials()->AddSpecialStageInfo(&stored, true, true);
    EXPECT_EQ(3, specials()->GetSpecialStageInfo(4)->nDayCount) << "a new group goes in unchanged";

    _stSTORY_STAGE_INFO_SPECIAL given{};
    given.nWeekGroup = 4;
    given.Clear_date = 1234;
    // The second argument asks for a merge. The given day count is 0, yet the stored 3 survives.
    specials()->AddSpecialStageInfo(&given, true, false);
    EXPECT_EQ(3, specials()->GetSpecialStageInfo(4)->nDayCount) << "the same day keeps the counters";
    EXPECT_EQ(1234, +specials()->GetSpecialStageInfo(4)->Clear_date) << "an unset date takes the given one";
    given.Clear_date = 99;
    specials()->AddSpecialStageInfo(&given, true, false);
    EXPECT_EQ(1234, +specials()->GetSpecialStageInfo(4)->Clear_date) << "a set date stays";

    // Copies the record with its counters, so only the date differs. Together with the merge after
    // it, this shows that a date of zero or below counts as unset.
    _stSTORY_STAGE_INFO_SPECIAL negative = stored;
    negative.Clear_date = -5;
    specials()->AddSpecialStageInfo(&negative, false, false);
    EXPECT_EQ(-5, +specials()->GetSpecialStageInfo(4)->Clear_date) << "without merge the record is replaced";
    specials()->AddSpecialStageInfo(&given, true, false);
    EXPECT_EQ(99, +specials()->GetSpecialStageInfo(4)->Clear_date) << "a negative date takes the given one";

    // A null record must be ignored even with both flags set.
    specials()->AddSpecialStageInfo(nullptr, true, true);
    specials()->ClearSpecialStageInfo();
    EXPECT_EQ(nullptr, specials()->GetSpecialStageInfo(4));
}
