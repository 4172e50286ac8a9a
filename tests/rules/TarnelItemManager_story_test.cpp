// @file Tests of the story-mode tables: stages, the reward re-layout, hidden boxes, entry terms, matches, ready actions.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "rules/TarnelItemManager.h"
#include "tests/rules/ContentTablesFixture.h"

using contenttest::ContentTablesTest;
using contenttest::Items;

namespace {

std::string StoryScript(const char* name) { return ContentFamilyTables::ScriptPath(name); }

class StoryTablesTest : public ContentTablesTest {
protected:
    Items items;
};

/// Little-endian bytes written at offsets of a zeroed buffer.
struct Bytes {
    // Bytes that no writer touches stay 0, so comparing a whole buffer also checks gaps and the
    // tails of texts.
    explicit Bytes(size_t size) : data(size, 0) {}
    // Shifts the value out from its lowest byte, so the result does not depend on the host's byte
    // order. The cast to unsigned comes first to give negative values a plain bit pattern. The
    // caller must leave four bytes free at the offset, as nothing is range-checked.
    void I32(size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i) data[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    }
    // A negative value is written in two's complement: -12 is 0xFFF4 and is stored as F4, then FF.
    void I16(size_t at, int16_t v) {
        data[at] = static_cast<uint8_t>(static_cast<uint16_t>(v));
        data[at + 1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
    }
    // Copies the characters without their NUL; the terminator is the zero already in the buffer,
    // so the byte after the text must not be written by anything else.
    void Text(size_t at, const char* text) { std::memcpy(data.data() + at, text, std::strlen(text)); }
    std::vector<uint8_t> data;
};

}  // namespace

// ---- Stages ----

TEST_F(StoryTablesTest, StagesBySpecialGroupEpisodeAndKind) {
    ASSERT_TRUE(items.LoadStoryModeBaseInfo("Data/StoryMode_BaseInfo.dat"));
    // Stages of one special group all answer the same stage id: 2005 and 2001 both give 2001. A
    // stage without a group, or an id that is no stage, comes back unchanged.
    EXPECT_EQ(2001, items.GetSpcialStoryModeBase(2005));
    EXPECT_EQ(2001, items.GetSpcialStoryModeBase(2001));
    EXPECT_EQ(2010, items.GetSpcialStoryModeBase(2010));  // group 0: none
    EXPECT_EQ(1, items.GetSpcialStoryModeBase(1));         // not a stage
    // The episode is named by its thousand, so 2000 counts 2001, 2005 and 2010.
    EXPECT_EQ(2, items.get_story_mode_EpisodeStageCount(1000));
    EXPECT_EQ(3, items.get_story_mode_EpisodeStageCount(2000));
    EXPECT_EQ(0, items.get_story_mode_EpisodeStageCount(3000));
    // The key here is not the episode: 1 gives 2005 although 2010 is higher and lies in the same
    // thousand. A key without stages gives 0.
    EXPECT_EQ(2005, items.get_story_mode_BaseInfo_MaxStage(1));
    EXPECT_EQ(2010, items.get_story_mode_BaseInfo_MaxStage(2));
    EXPECT_EQ(0, items.get_story_mode_BaseInfo_MaxStage(3));
    EXPECT_EQ(2, items.get_story_mode_BaseInfo(1002)->RewardIndex);
    // Stages 3001, 3002 and 4001 added: episode 3 has two.
    for (int stage : {3001, 3002, 4001}) {
        // The copy keeps every field of the first stage except the id, which is set next. Pushing
        // an element of the same vector is allowed even when the storage has to grow.
        set.content.stages.push_back(set.content.stages[0]);
        set.content.stages.back().StoryModeIndex = stage;
    }
    // Loaders read files, not the content object, so edited rows count only after they are written
    // out.
    Rewrite();
    ASSERT_TRUE(items.LoadStoryModeBaseInfo("Data/StoryMode_BaseInfo.dat"));  // a keyed map: new ids join
    EXPECT_EQ(2, items.get_story_mode_EpisodeStageCount(3000));
    set.WriteRelative("Data/StoryMode_BaseInfo.dat", std::string(63, '\x01'));
    EXPECT_FALSE(items.LoadStoryModeBaseInfo("Data/StoryMode_BaseInfo.dat"));
}

// ---- Rewards re-laid out ----

TEST_F(StoryTablesTest, RewardsAreReLaidOutToTheirHeldForm) {
    ASSERT_TRUE(items.LoadStoryModeReward("Data/StoryMode_Reward.dat"));
    const STORY_MODE_REWARD* held = items.get_story_mode_Reward(1);
    ASSERT_NE(nullptr, held);
    // The file arrays (1, 2, 3), (4, 5, 6), (7, 8, 9) are held as (4, 7, 1), (5, 8, 2), (6, 9, 3); the
    // 16-character first text gains its NUL at +88.
    Bytes expected(110);
    expected.I32(0, 1);
    expected.I32(4, 5);
    expected.I32(8, 1000);
    // Four numbers, 20 to 23, at +12, +16, +20 and +24.
    for (int i = 0; i < 4; ++i) expected.I32(12 + 4 * i, 20 + i);
    // Entry n takes element n of the second, third and first file array, in that order.
    const int entries[3][3] = {{4, 7, 1}, {5, 8, 2}, {6, 9, 3}};
    // The last number, n = 2 and k = 2, lands at 28 + 24 + 8 = 60 and ends at 63, right before the
    // field at +64.
    for (int n = 0; n < 3; ++n)
        for (int k = 0; k < 3; ++k) expected.I32(28 + 12 * n + 4 * k, entries[n][k]);
    expected.I32(64, 50);
    expected.I32(68, 60);
    expected.Text(72, "ABCDEFGHIJKLMNOP");
    // The first text fills +72 to +87 and its NUL is at +88, so the second starts at the odd
    // offset 89; the fields after it are therefore unaligned in this packed form.
    expected.Text(89, "reward1");
    expected.I16(106, 11);
    expected.I16(108, -12);
    std::vector<uint8_t> actual(110);
    // The copy is sized by the struct and the buffer by the literal, so the two must stay equal at
    // 110 bytes.
    std::memcpy(actual.data(), held, sizeof(*held));
    EXPECT_EQ(expected.data, actual);
    EXPECT_STREQ("ABCDEFGHIJKLMNOP", held->text1);
    // Entry 0 of reward 2 is held as (14, 17, 11); nSecond is the number from the file's second
    // array.
    EXPECT_EQ(14, items.get_story_mode_Reward(2)->entry[0].nSecond);  // reward 2's arrays start at 11, 14, 17
    EXPECT_EQ(nullptr, items.get_story_mode_Reward(3));
}

TEST_F(StoryTablesTest, RewardFilesAreWholeFileRecords) {
    set.content.stageRewards.push_back(ContentFamilyTables::StageReward(1));
    set.content.stageRewards.back().nWinCurrency = 7;  // a repeated id: the first row wins
    Rewrite();
    ASSERT_TRUE(items.LoadStoryModeReward("Data/StoryMode_Reward.dat"));
    EXPECT_EQ(1000, items.get_story_mode_Reward(1)->nWinCurrency);
    // 110 is the size of the held record, not of the record in the file, so it is refused like a
    // short or an empty file.
    for (size_t size : {size_t{107}, size_t{110}, size_t{0}}) {
        SCOPED_TRACE(size);
        // A new holder each time, so the lookup below cannot find rows of an earlier load.
        Items fresh;
        set.WriteRelative("Data/StoryMode_Reward.dat", std::string(size, '\x01'));
        EXPECT_FALSE(fresh.LoadStoryModeReward("Data/StoryMode_Reward.dat"));
        // 16843009 is 0x01010101, the id a record made of 0x01 bytes would have; a row kept from
        // the refused file would be found under it.
        EXPECT_EQ(nullptr, fresh.get_story_mode_Reward(16843009));
    }
}

// ---- Episodes, hidden boxes, charge numbers ----

TEST_F(StoryTablesTest, HiddenBoxesSumTheirWeights) {
    ASSERT_TRUE(items.LoadStoryMode_ep_Reward("Data/StoryMode_EpisodeInfo.dat"));
    EXPECT_NE(nullptr, items.get_story_mode_ep_Reward(2));
    ASSERT_TRUE(items.LoadStoryMode_HiddenBox_Probability("Data/StoryMode_BoxProbability.dat"));
    const STORY_MODE_BOX_PROBABILITY* box = items.Get_StoryMode_Box_Proability(1);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(1, box->nIndex);
    // The total is computed while loading, over the rows that share the box index; it is separate
    // from the rows, which are all kept.
    EXPECT_EQ(100, box->nTotalRatio);
    ASSERT_EQ(2u, box->rows.size());
    EXPECT_EQ(5002, box->rows[1].nItemUID);
    EXPECT_EQ(10, items.Get_StoryMode_Box_Proability(2)->nTotalRatio);
    EXPECT_EQ(nullptr, items.Get_StoryMode_Box_Proability(3));
    set.WriteRelative("Data/StoryMode_BoxProbability.dat", std::string(11, '\x01'));
    EXPECT_FALSE(items.LoadStoryMode_HiddenBox_Probability("Data/StoryMode_BoxProbability.dat"));

    ASSERT_TRUE(items.LoadStoryModeChargeNumber(StoryScript("SpecialStage_ChargeNumber").c_str()));
    EXPECT_EQ(200, items.GetStoryModeChargeNumber(1)->nValue);
    EXPECT_EQ(nullptr, items.GetStoryModeChargeNumber(2));
}

// ---- Entry terms ----

TEST_F(StoryTablesTest, EntryTermsAdmitTheCharacterTypeAtItsLevel) {
    ASSERT_TRUE(items.LoadSpecialStage_EntryTerms("Data/SpecialStage_EntryTerms.dat"));
    struct Row {
        int stage, type, level;
        bool admitted;
    };
    // The type is checked as well as the level: stage 5 refuses type 4 even at level 99. Stages 0
    // and -1 admit everyone, here at level 0. The level bound is inclusive: stage 6 refuses type 1
    // at 4 and admits it at 5.
    for (const Row& row : {Row{5, 3, 1, true}, Row{5, 3, 10, true}, Row{5, 4, 99, false}, Row{0, 4, 0, true},
                           Row{-1, 9, 0, true}, Row{7, 3, 10, false}, Row{6, 1, 4, false}, Row{6, 1, 5, true}}) {
        SCOPED_TRACE(std::to_string(row.stage) + "/" + std::to_string(row.type) + "/" + std::to_string(row.level));
        EXPECT_EQ(row.admitted, items.CheckSpecialStage_EntryTerms_Character(row.stage, row.type, row.level));
    }
}

// ---- Matches and ready actions ----

TEST_F(StoryTablesTest, MatchRowsAreFoundByTheirThreeKeys) {
    set.content.matches.push_back(set.content.matches[0]);
    set.content.matches.back().nControlId = 99;  // a repeated key triple: the first row wins, its id still counts
    Rewrite();
    std::set<int> ai, player;
    ASSERT_TRUE(items.Load_Ready_Action_MatchInfo("Data/StoryMode_Multi_AI_Match.dat", ai, player));
    EXPECT_EQ(12, items.find_Ready_Action_MatchInfo(1, 1, 1)->nControlId);
    EXPECT_EQ(0, items.find_Ready_Action_MatchInfo(1, 1, 2)->nControlId);
    EXPECT_EQ(13, items.find_Ready_Action_MatchInfo(2, 1, 1)->nControlId);
    EXPECT_EQ(nullptr, items.find_Ready_Action_MatchInfo(1, 2, 1));
    EXPECT_EQ(nullptr, items.find_Ready_Action_MatchInfo(1, 1, 3));
    EXPECT_EQ(nullptr, items.find_Ready_Action_MatchInfo(3, 1, 1));
    // The sets collect the control ids of all rows read, including 0 and the 99 of the dropped
    // repeat. The load sequence later opens control files only for ids above 0.
    EXPECT_EQ((std::set<int>{0, 12, 13, 99}), ai);
    EXPECT_EQ(ai, player);
    set.WriteRelative("Data/StoryMode_Multi_AI_Match.dat", std::string(35, '\x01'));
    // One set can stand for both outputs, since both sides receive the same ids. It must stay
    // empty, or a failed read would still cause control files to be opened.
    std::set<int> none;
    EXPECT_FALSE(items.Load_Ready_Action_MatchInfo("Data/StoryMode_Multi_AI_Match.dat", none, none));
    EXPECT_TRUE(none.empty());
}

TEST_F(StoryTablesTest, AMatchRowsControlIdReadsBothControlFiles) {
    Items loaded;
    contenttest::RecordingSteps steps;
    // With the row of id 13 gone from the file, only 12 reaches the control-file steps.
    set.content.matches = {set.content.matches[0]};  // control id 12 only
    Rewrite();
    loaded.LoadContentTables(steps);
    EXPECT_TRUE(steps.reported.empty());
    ASSERT_NE(nullptr, loaded.Get_Ai_ReadyAction(12));
    ASSERT_NE(nullptr, loaded.Get_User_AiAction(12));
    EXPECT_EQ(nullptr, loaded.Get_Ai_ReadyAction(13));  // its files exist, but no row names it
    EXPECT_EQ(5, loaded.Get_Ai_ReadyAction(12)->at(1).nAction_type);
    // The two sides hold different data for the same id: the player's step 1 starts with 12, the
    // computer's with 12 % 6 + 1 = 1.
    EXPECT_EQ(12, loaded.Get_User_AiAction(12)->at(1).nValue[0]);
}

TEST_F(StoryTablesTest, AFailedControlFileLeavesNoEntry) {
    const std::string ai = "Data/StoryMode_AI_Control_12.dat";
    ASSERT_TRUE(items.Load_Ai_ReadyAction(ai.c_str(), 12));
    // A second file for a held id is read but not kept.
    ASSERT_TRUE(items.Load_Ai_ReadyAction("Data/StoryMode_AI_Control_13.dat", 12));
    EXPECT_EQ(1, items.Get_Ai_ReadyAction(12)->at(1).nValue[0]);  // 12 % 6 + 1, not 13 % 6 + 1
    // A repeated step or a partial row: no entry for the id.
    std::vector<READYACTION_INFO> rows = set.content.aiControls[12];
    // Step numbers key the table, so a second copy of the first row is a repeated key.
    rows.push_back(rows[0]);
    set.WriteRelative(ai, ContentDataSet::Bytes(rows));
    // Ids 5 and 6 have no earlier entry, so a null lookup below shows that the failed reads stored
    // nothing.
    EXPECT_FALSE(items.Load_User_ReadyAction(ai.c_str(), 5));
    set.WriteRelative(ai, std::string(19, '\x01'));
    EXPECT_FALSE(items.Load_User_ReadyAction(ai.c_str(), 6));
    EXPECT_EQ(nullptr, items.Get_User_AiAction(5));
    EXPECT_EQ(nullptr, items.Get_User_AiAction(6));
    // File 13 was read above, but under id 12: the key is the argument, not the number in the file
    // name.
    EXPECT_EQ(nullptr, items.Get_Ai_ReadyAction(13));
}

TEST_F(StoryTablesTest, MapInfoAndComputerPlayerPoints) {
    ASSERT_TRUE(items.Load_Ready_Action_MapInfo("Data/StoryMode_AI_MapInfo.dat"));
    EXPECT_EQ(5, items.find_Ready_Action_Mapinfo(2)->nCarnibal[1]);
    EXPECT_EQ(nullptr, items.find_Ready_Action_Mapinfo(3));
    ASSERT_TRUE(items.LoadAi_sp_point(StoryScript("StoryMode_AI_SP_Point").c_str()));
    // Another first field: false, but the block holds the copy.
    set.content.aiSpPoint.nCheck = 1;
    set.content.aiSpPoint.nRate = 4;
    Rewrite();
    // The block is copied before its first field is checked, so the rate of 4 arrives even though
    // the load fails.
    EXPECT_FALSE(items.LoadAi_sp_point(StoryScript("StoryMode_AI_SP_Point").c_str()));
    EXPECT_EQ(4, items.m_aiSpPoint.nRate);
    set.WriteRelative(StoryScript("StoryMode_AI_SP_Point"), std::string(75, '\x01'));
    EXPECT_FALSE(items.LoadAi_sp_point(StoryScript("StoryMode_AI_SP_Point").c_str()));
    // A file of the wrong size fails before the copy, so the block keeps the earlier rate.
    EXPECT_EQ(4, items.m_aiSpPoint.nRate);
}
