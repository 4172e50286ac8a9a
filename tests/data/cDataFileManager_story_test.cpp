// @file Tests of the story-mode lookups of the client's data-table holder.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <vector>

#include "data/cDataFileManager.h"
#include "data/cTarnelItemManager.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "tests/data/DataFileWriter.h"
#include "text/CLocalizeManager.h"

// The setters take rows directly, so the first-row rule and the lower bounds of both lookups can
// be checked without a data file.
TEST(cDataFileManager, StoryComputerPlayerRowsByIndexAndId) {
    // (index, equipment) level rows and (id, card) equipment rows.
    auto level = [](int index, int equip) {
        STORYMODE_AI_LEVELINFO row{};
        row.nIndex = index;
        row.nEquipInfoIndex = equip;
        return row;
    };
    auto equip = [](int id, int card) {
        STORYMODE_AI_EQUIPINFO row{};
        row.nEquipInfoIndex = id;
        row.nCardNum = card;
        return row;
    };
    cDataFileManager tables;
    EXPECT_EQ(nullptr, tables.GetStoryModeAIlevelInfo(3));
    // The row with index -1, like the one with id 0 below, exists on purpose: when the lookup
    // answers null for it, the guard on the argument is at work and not a missing row.
    tables.setStoryModeAILevelRows({level(3, 7), level(3, 8), level(-1, 9)});
    tables.setStoryModeAIEquipRows({equip(7, 1), equip(7, 2), equip(0, 3)});
    EXPECT_EQ(7, tables.GetStoryModeAIlevelInfo(3)->nEquipInfoIndex);  // the first row of an index
    EXPECT_EQ(nullptr, tables.GetStoryModeAIlevelInfo(-1));            // 0 or less: none
    EXPECT_EQ(nullptr, tables.GetStoryModeAIlevelInfo(4));
    EXPECT_EQ(1, tables.GetStoryModeAIEquipInfo(7)->nCardNum);         // the first row of an id
    EXPECT_EQ(nullptr, tables.GetStoryModeAIEquipInfo(0));             // below 1: none
    // Setting an empty list replaces the earlier rows instead of adding to them, so id 7 is no
    // longer found.
    tables.setStoryModeAIEquipRows({});
    EXPECT_EQ(nullptr, tables.GetStoryModeAIEquipInfo(7));
}

namespace {

using STORYMODE::CStoryModeManager;
using STORYMODE::CStorySpecialStageModeManager;

/// Story rows set straight into a holder; map kind 5 is switched off in the region (its switch is off by
/// default), map kind 3 has no switch.
class StoryLookupTest : public ::testing::Test {
protected:
    // The managers are shared objects that outlive a test, so they are purged before as well as
    // after each one. Otherwise progress or region switches from an earlier test could change the
    // results.
    void SetUp() override {
        purge();
        gDataFileMan = &tables;  // the story manager reads the stage rows through it
    }
    void TearDown() override {
        purge();
        // The global points at a member of this fixture and must not outlive it, so it is reset
        // here, after the managers have been purged.
        gDataFileMan = nullptr;
    }
    static void purge() {
        CLocalizeManager::purgeSharedClass();
        CStoryModeManager::purgeSharedClass();
        CStorySpecialStageModeManager::purgeSharedClass();
    }
    /// Adds a stage of story kind `kind`.
    void stage(int index, int episode, int mapKind = 3, int kind = 0) {
        _STORYMODE_SUBINFO row{};
        row.StoryModeIndex = index;
        row.GameMode = kind;
        row.EpisodeIndex = episode;
        row.MapKind = mapKind;
        // A repeated index replaces the earlier stage. The walks follow index order, so the order
        // in which a test adds its stages does not matter.
        tables.m_mapStoryModeSubInfo[index] = row;
    }
    static _STORYMODE_RECOMMENDINFO advice(int type, int mapKind, const char* text) {
        _STORYMODE_RECOMMENDINFO row{};
        row.nGKTypeIndex = type;
        row.nMapKind = mapKind;
        // The row is zeroed first, so a short text stays terminated. strncpy adds no terminator
        // when the text fills the field, so test texts must be shorter than strAdvice.
        std::strncpy(row.strAdvice, text, sizeof(row.strAdvice));
        return row;
    }
    /// A base record of a special stage: week, week group, difficulty and the stage that opens it.
    static STORY_MODE_BASEINFO base(int index, int week, int group, int difficulty, int opener) {
        STORY_MODE_BASEINFO row{};
        row.StoryModeIndex = index;
        row.nSpecialGroup = week;
        row.NeedWeekGroup = group;
        row.Difficulty = difficulty;
        row.NeedClearStoryMode = opener;
        return row;
    }
    /// A normal stage of the episode with a cleared progress record.
    void clearStage(int32_t stageIndex, int episode) {
        // The stage row goes in before the progress record, because the story manager reads stage
        // rows through the global holder.
        stage(stageIndex, episode);
        const _stSTORY_STAGE_INFO info = cleared(stageIndex);
        CStoryModeManager::sharedClass()->AddStageInfo(&info);
    }
    static _stSTORY_STAGE_INFO cleared(int32_t stageIndex) {
        _stSTORY_STAGE_INFO info{};
        info.nStage = stageIndex;
        info.nFirstWinType = 1;
        return info;
    }
    /// Writes the base records as the item tables' story table and loads it (the stages set so far stay).
    void loadBase(const std::vector<STORY_MODE_BASEINFO>& rows) {
        files.Write("Data/StoryMode_BaseInfo.dat", rows);
        // clearData() drops the stages too, so they are copied first and put back afterwards. It
        // has to be a real copy, since a reference would be emptied along with the table.
        const auto stages = tables.m_mapStoryModeSubInfo;
        tables.clearData();
        tables.m_mapStoryModeSubInfo = stages;
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks that
        // follow in the test would still run.
        ASSERT_TRUE(tables.getTarnelItem()->LoadStoryModeBaseInfo("Data/StoryMode_BaseInfo.dat"));
    }
    DataFileWriter files;
    cDataFileManager tables;
};

TEST_F(StoryLookupTest, StageAndEpisodeWalksFollowTheQualifyingStages) {
    // The thousands of an index match its episode here: 1001 to 1003 belong to episode 1 and 2001
    // to episode 2. Stage 3001 is of kind 1, so no walk of kind 0 may reach it.
    for (int index : {1001, 1002, 1003}) stage(index, 1);
    stage(2001, 2);
    stage(3001, 3, 3, 1);  // another story kind
    EXPECT_EQ(1001, tables.GetStoryModeFirstStageIndex(0));
    EXPECT_EQ(1, tables.GetStoryModeFirstEpisodeIndex(0));
    EXPECT_EQ(3001, tables.GetStoryModeFirstStageIndex(1));
    // The last argument limits the walk to one episode, and 0 lifts the limit. From 1003 the next
    // stage is therefore 2001 without a limit, but 0 within episode 1. In all these walks 0 means
    // that there is no such stage.
    EXPECT_EQ(2001, tables.GetStoryModeNextStageIndex(0, 1003, 0)) << "any episode";
    EXPECT_EQ(0, tables.GetStoryModeNextStageIndex(0, 1003, 1)) << "the episode's last stage";
    EXPECT_EQ(1002, tables.GetStoryModeNextStageIndex(0, 1001, 1));
    EXPECT_EQ(0, tables.GetStoryModePrevStageIndex(0, 1001, 1));
    EXPECT_EQ(1003, tables.GetStoryModePrevStageIndex(0, 2001, 0));
    EXPECT_EQ(0, tables.GetStoryModeNextStageIndex(0, 4242, 0)) << "an unknown stage is never passed";
    EXPECT_EQ(2, tables.GetStoryModeNextEpisodeIndex(0, 1));
    EXPECT_EQ(0, tables.GetStoryModeNextEpisodeIndex(0, 2));
    EXPECT_EQ(1, tables.GetStoryModePrevEpisodeIndex(0, 2));
    EXPECT_EQ(0, tables.GetStoryModePrevEpisodeIndex(0, 1));
    EXPECT_EQ(3, tables.GetStoryModeEpisodeStageCount(0, 1));
    EXPECT_EQ(1001, tables.GetStoryModeEpisodeFirstStageIndex(0, 1));
    EXPECT_EQ(1003, tables.GetStoryModeEpisodeLastStageIndex(0, 1));
    EXPECT_EQ(2001, tables.GetStoryModeEpisodeLastStageIndex(0, 2));
    EXPECT_EQ(1002, tables.GetStoryModeBootCampNextStageIndex(0, 1001));
    // Starting from 0 answers the first stage, unlike the ordinary walk, which has to pass its
    // start stage before it answers anything.
    EXPECT_EQ(1001, tables.GetStoryModeBootCampNextStageIndex(0, 0));
    EXPECT_EQ(0, tables.GetStoryModeBootCampNextStageIndex(0, 2001));
    EXPECT_EQ(0, tables.GetStoryModeFirstStageIndex(7)) << "no stage of the kind";
}

TEST_F(StoryLookupTest, StagesOfASwitchedOffMapKindAreSkipped) {
    stage(1001, 1);
    stage(1002, 1, 5);
    stage(1003, 1);
    stage(2001, 2);
    EXPECT_EQ(1003, tables.GetStoryModeNextStageIndex(0, 1001, 1));
    EXPECT_EQ(1001, tables.GetStoryModePrevStageIndex(0, 1003, 1));
    EXPECT_EQ(2, tables.GetStoryModeEpisodeStageCount(0, 1));
    EXPECT_EQ(0, tables.GetStoryModeNextStageIndex(0, 1002, 1)) << "the switched-off stage is not in the walk";
    // The switch is turned on without touching the stage rows, and the same holder then counts
    // 1002 again. The lookups therefore ask for the switch on each call and must not keep a
    // filtered list.
    ASSERT_TRUE(CLocalizeManager::sharedClass()->recvFuncEnableInfoJSON("{\"FUNC_ADVENTURE_MAP\":{\"Enable\":1}}"));
    EXPECT_EQ(1002, tables.GetStoryModeNextStageIndex(0, 1001, 1));
    EXPECT_EQ(3, tables.GetStoryModeEpisodeStageCount(0, 1));
}

TEST_F(StoryLookupTest, StageByMapKindIsTheLastOfTheFirstRun) {
    stage(1001, 1, 3);
    stage(1002, 1, 3);
    stage(1003, 1, 6);
    stage(1004, 1, 3);
    // The walk enters the first run of map kind 3 at 1001, goes on to 1002 and ends at 1003, which
    // has another kind. Stage 1004 has kind 3 again but is not reached.
    EXPECT_EQ(1002, tables.GetStoryModeStageindexByMapKind(0, 3));
    EXPECT_EQ(1003, tables.GetStoryModeStageindexByMapKind(0, 6));
    EXPECT_EQ(0, tables.GetStoryModeStageindexByMapKind(0, 7));
}

TEST_F(StoryLookupTest, EpisodeLastStageStopsAtAHigherThousand) {
    // A stage numbered in episode 3 but filed under episode 1 ends the walk of episode 1 before 1005.
    stage(1001, 1);
    stage(3001, 1);
    stage(1005, 1);
    EXPECT_EQ(1005, tables.GetStoryModeEpisodeLastStageIndex(0, 1)) << "in index order 1005 comes before 3001";
    stage(2001, 1);
    stage(1007, 1);
    // The walk of episode 1 ends at the first index whose thousands exceed the episode, here 2001.
    // Both 2001 and 3001 are filed under episode 1, so a test of the episode field alone would
    // answer 3001 instead of 1007.
    EXPECT_EQ(1007, tables.GetStoryModeEpisodeLastStageIndex(0, 1));
    stage(1500, 2);  // a stage of another episode below the stop is passed over
    EXPECT_EQ(1007, tables.GetStoryModeEpisodeLastStageIndex(0, 1));
    // For episode 0 the very first stage, 1001, already has a higher thousand, so the walk ends
    // before it finds anything.
    EXPECT_EQ(0, tables.GetStoryModeEpisodeLastStageIndex(0, 0)) << "episode 0 stops at 1001";
}

TEST_F(StoryLookupTest, AdviceFallsBackToMapKindZeroAndSkipsTextZero) {
    // The text "0" marks a row without advice. Type 4 has an exact row for map 2, but its text is
    // "0", so the row of map 0 answers instead.
    tables.m_vecStoryModeRecommendInfo = {advice(4, 0, "adv_default"), advice(4, 2, "0"), advice(5, 2, "adv_5_2")};
    ASSERT_NE(nullptr, tables.GetStoryModeRecommendInfo(4, 2));
    EXPECT_STREQ("adv_default", tables.GetStoryModeRecommendInfo(4, 2)->strAdvice);
    EXPECT_STREQ("adv_5_2", tables.GetStoryModeRecommendInfo(5, 2)->strAdvice);
    EXPECT_EQ(nullptr, tables.GetStoryModeRecommendInfo(5, 3)) << "no row of map 3 and none of map 0";
    tables.m_vecStoryModeRecommendInfo.push_back(advice(4, 2, "adv_late"));
    EXPECT_STREQ("adv_late", tables.GetStoryModeRecommendInfo(4, 2)->strAdvice) << "the last exact row";
    // The skip applies to the fallback row as well: with "0" in both rows the answer is null, not
    // a row that would display "0".
    tables.m_vecStoryModeRecommendInfo = {advice(4, 0, "0"), advice(4, 2, "0")};
    EXPECT_EQ(nullptr, tables.GetStoryModeRecommendInfo(4, 2));
}

TEST_F(StoryLookupTest, SpecialStagesOpenFromTheirBaseRecords) {
    // With no special stages the opener search answers this large number instead of 0. Callers
    // must not take it for a stage index.
    EXPECT_EQ(987654321, tables.GetOpenStorySpecialMode(0));
    EXPECT_FALSE(tables.IsOpenStorySpecialMode(0));
    stage(100001, 0, 3, 1);
    stage(100002, 0, 3, 1);
    stage(100003, 0, 3, 1);
    stage(100004, 0, 3, 2);  // not kind 1
    stage(2001, 2, 3, 1);    // not special
    // The answer is the lowest opener among the qualifying records: 3005 and 2004 qualify, so
    // 2004. Each of the others breaks one or more conditions, such as difficulty 2, stage kind 2,
    // an ordinary stage index or week 0. Their openers, 1001 to 1004, are all lower, so counting
    // any of them by mistake would change the result.
    loadBase({base(100001, 1, 7, 1, 3005), base(100002, 1, 7, 1, 2004), base(100003, 1, 7, 2, 1001),
              base(100004, 1, 7, 1, 1002), base(2001, 1, 7, 1, 1003), base(100005, 0, 7, 1, 1004)});
    EXPECT_EQ(2004, tables.GetOpenStorySpecialMode(0));
    EXPECT_FALSE(tables.IsOpenStorySpecialMode(0)) << "nothing cleared in episode 2";
    // Clearing 2003, the stage just before the opener, is not enough. The special mode opens only
    // after 2004 itself is cleared.
    clearStage(2003, 2);
    EXPECT_FALSE(tables.IsOpenStorySpecialMode(0));
    clearStage(2004, 2);
    EXPECT_TRUE(tables.IsOpenStorySpecialMode(0));

    std::vector<_STORYMODE_SUBINFO*> specials;
    tables.GetStorySpecialModeSubInfo(specials);
    // This list goes by the special index and ignores the story kind: 100004 of kind 2 is
    // included, though the opener search skips it, while 2001 is left out.
    ASSERT_EQ(4u, specials.size());
    EXPECT_EQ(100001, specials.front()->StoryModeIndex);
    EXPECT_EQ(100004, specials.back()->StoryModeIndex);
}

TEST_F(StoryLookupTest, SpecialStagePlayNeedsAChargeRowForTheGroupsCount) {
    stage(100001, 0, 3, 1);
    stage(100002, 0, 3, 1);
    loadBase({base(100001, 2, 8, 1, 1001), base(100002, 2, 9, 1, 1001)});
    // The first number of a row is its index, and a count n uses the row of index n + 1. With rows
    // 1 and 2, counts 0 and 1 have a charge, and count 2 would need the missing row 3.
    tables.m_vecStoryModeChargeNumber = {{1, 0, 100}, {2, 0, 200}};
    ASSERT_NE(nullptr, tables.GetStorySpecialModeChargeNumber(0));
    EXPECT_EQ(100, tables.GetStorySpecialModeChargeNumber(0)->nValue) << "count 0 is the row of index 1";
    EXPECT_EQ(nullptr, tables.GetStorySpecialModeChargeNumber(2));

    _stSTORY_STAGE_INFO_SPECIAL entry{};
    entry.nWeekGroup = 9;
    // One ticket gives group 9 a count of 1, which row 2 covers. Group 8 has no entry yet and is
    // passed over, so the week becomes playable once a stage has been cleared.
    entry.nAddDayTicket = 1;
    CStorySpecialStageModeManager::sharedClass()->AddSpecialStageInfo(&entry, false, false);
    EXPECT_FALSE(tables.IsEnabletoPlaySpecialStage(2)) << "no stage cleared at all";
    clearStage(1001, 1);
    EXPECT_TRUE(tables.IsEnabletoPlaySpecialStage(2)) << "group 8 is unknown, group 9 decides";
    EXPECT_FALSE(tables.IsEnabletoPlaySpecialStage(3)) << "no stage of that week";
    entry.nWeekGroup = 8;
    // Two tickets give group 8 a count of 2, for which there is no row. Its stage 100001 comes
    // before that of group 9, and the first known group settles the answer, so group 9 no longer
    // helps.
    entry.nAddDayTicket = 2;
    CStorySpecialStageModeManager::sharedClass()->AddSpecialStageInfo(&entry, false, false);
    EXPECT_FALSE(tables.IsEnabletoPlaySpecialStage(2)) << "group 8 decides first: no row for 3";
}

TEST_F(StoryLookupTest, RowsByKeyHonourTheirGuards) {
    stage(1001, 1);
    // Rows with key 0 are stored for both tables, so the checks below test the guards and not
    // missing data: lose tip 0 is found, while dialog 0 is refused although its row exists.
    tables.m_mapStoryModeLoseTipText[0] = _STORYMODE_LOSETIPTEXT{};
    _STORYMODE_DIALOGINFO dialog{};
    tables.m_mapStoryModeDialogInfo[0] = dialog;
    dialog.nDialogIndex = 4;
    tables.m_mapStoryModeDialogInfo[4] = dialog;
    _STORYMODE_EVENTINFO event{};
    event.nEventIndex = 6;
    // Both events share key 6, and a multimap keeps equal keys in the order of insertion. Trigger
    // 3 goes in before 1, so a lookup that sorted by trigger type would fail the check below.
    for (int trigger : {3, 1}) {
        event.nTriggerType = trigger;
        tables.m_multimapStoryModeEventInfo.emplace(6, event);
    }
    EXPECT_NE(nullptr, tables.GetStoryModeSubInfo(1001));
    EXPECT_EQ(nullptr, tables.GetStoryModeSubInfo(0));
    EXPECT_NE(nullptr, tables.GetStoryModeLoseTipText(0)) << "lose tip 0 is allowed";
    EXPECT_EQ(nullptr, tables.GetStoryModeLoseTipText(-1));
    EXPECT_EQ(nullptr, tables.GetStoryModeDialogInfo(0));
    EXPECT_NE(nullptr, tables.GetStoryModeDialogInfo(4));
    EXPECT_EQ(nullptr, tables.GetStoryModeAIOwnLandInfo(0));
    auto events = tables.GetStoryModeEventInfo(6);
    ASSERT_EQ(2, std::distance(events.first, events.second));
    EXPECT_EQ(3, events.first->second.nTriggerType) << "file order";
    // An unknown key yields an empty range, not a null. Callers have to compare both iterators
    // before they read through the first.
    auto none = tables.GetStoryModeEventInfo(7);
    EXPECT_TRUE(none.first == none.second);
}

}  // namespace
