// @file Tests of the story queries: neutral answers outside story mode, the stage rows' switches, index
// arithmetic, bonus bits and the story result codes.
#include "story/STORYMODE.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "data/GlobalDataManager.h"
#include "host/render/Q7FileUtils.h"
#include "rules/CRgnInfo.h"
#include "story/CStorySpecialStageModeManager.h"
#include "tests/lobby/LobbyMessageFixture.h"
#include "tests/rules/LoadedRules.h"
#include "tests/rules/RulesDataSet.h"
#include "tests/story/StoryFixture.h"
#include "tests/support/ScopedTempDir.h"
#include "text/cStringTable.h"
#include "ui/cUiPopupLayer.h"

using namespace STORYMODE;

namespace {

class StoryQueryTest : public storytest::StoryFixture {};

}  // namespace

TEST_F(StoryQueryTest, OutsideStoryModeEveryQueryAnswersTheNetworkedGamesValue) {
    // The special-stage state and a stage row that hides the gauge are set before story mode is
    // switched on. The neutral answers below therefore come from the mode check and not from empty
    // data.
    auto* specials = cSingleton<CStorySpecialStageModeManager>::sharedClass();
    specials->setSpecialMode(true);
    specials->setSpecialStageModeType(4);
    specials->setIsSpecialStageModeActive(true);
    // The position packs two halves: the high 16 bits hold 3 and the low 16 bits hold 5. In story
    // mode the query returns 3 when passed true and 5 when passed false.
    specials->setRealPos(0x00030005);
    specials->setSleighCnt(2);
    specials->setHideAbilityEffect(true);
    addStage(1001).VisibleDiceGauge = 0;
    stories()->setStoryModePlayStage(1001);
    EXPECT_FALSE(IsStoryMode());
    EXPECT_FALSE(IsStoryModeMyPlayer(0));
    EXPECT_TRUE(IsVisibleDiceGuage());
    EXPECT_TRUE(IsUseTakeOver());
    EXPECT_TRUE(IsApplyMonopoly(1));
    EXPECT_TRUE(IsShowAbilityEffect(5));
    EXPECT_EQ(0, GetStoryModeMaxTurnCount());
    EXPECT_EQ(0, GetSpecialModeType());
    EXPECT_EQ(-1, GetSpecialModeRealPos(true));
    EXPECT_EQ(-1, GetSpecialModeSleighCnt());
    EXPECT_FALSE(IsSpecialStageMode());
    EXPECT_FALSE(IsSpecialModeActive(4));
    EXPECT_FALSE(IsEpisodeQuestMode());
    EXPECT_FALSE(IsStoryModeArrowRecom(eSTORYMODE_ARROWRECOM_DICEBUTTON));
    EXPECT_EQ(-1, GetEventDiceControl());
    EXPECT_FALSE(IsWinCondition());

    // Switching the mode is the one change made here, so the values stored above now show through
    // the same queries.
    storytest::SetStoryMode(true);
    EXPECT_TRUE(IsStoryModeMyPlayer(0));
    EXPECT_FALSE(IsStoryModeMyPlayer(1));
    EXPECT_FALSE(IsVisibleDiceGuage()) << "the stage row hides the gauge";
    EXPECT_TRUE(IsSpecialModeActive(4));
    EXPECT_EQ(3, GetSpecialModeRealPos(true));
    EXPECT_EQ(5, GetSpecialModeRealPos(false));
    EXPECT_EQ(2, GetSpecialModeSleighCnt());
    // With the hide flag set, ability 5 is hidden while ability 4 is still shown, so the flag does
    // not cover every ability.
    EXPECT_FALSE(IsShowAbilityEffect(5));
    EXPECT_TRUE(IsShowAbilityEffect(4));
}

TEST_F(StoryQueryTest, AnEpisodeQuestAppliesOnlyTheMonopolyItsFirstBonusAsksFor) {
    _STORYMODE_SUBINFO& row = addStage(2001, eSTORYMODE_GAMEMODE_EPISODEQUEST);
    // The row is changed through the reference addStage returned. Type 4 lets finish kind 2 count
    // and refuses kinds 1 and 3, while kind 7 passes because it is not one of these monopolies.
    row.SpecialBonus[0].type = 4;  // a side monopoly
    row.MaxTurnCount = 25;
    storytest::SetStoryMode(true);
    stories()->setStoryModePlayStage(2001);
    EXPECT_TRUE(IsEpisodeQuestMode());
    EXPECT_FALSE(IsApplyMonopoly(1));
    EXPECT_TRUE(IsApplyMonopoly(2));
    EXPECT_FALSE(IsApplyMonopoly(3));
    EXPECT_TRUE(IsApplyMonopoly(7)) << "any other finish";
    EXPECT_EQ(25, GetStoryModeMaxTurnCount());
    // The condition is registered for bonus 0 with value 1. The trigger below must carry the same
    // condition type and value to achieve it, and the check between the two shows that registering
    // alone does not win.
    events()->AddSpecialBonus(0, eSTORYMODE_CONDITIONTYPE_VICTORY_LINE, 1, 0);
    EXPECT_FALSE(IsWinCondition());
    events()->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_VICTORY_LINE, 1);
    EXPECT_TRUE(IsEventAchieve_WinCondition()) << "an episode quest is won by its first bonus";
}

TEST(StoryIndexes, StageIndexesSplitIntoEpisodeAndViewId) {
    // A stage index is the episode times 1000 plus the view id: 12005 / 1000 gives 12, the
    // remainder is 5, and the thousands part is 12000.
    EXPECT_EQ(5, GetStoryModeIndexChangeViewID(12005));
    EXPECT_EQ(12, GetEpisodeNumChangeViewID(12005));
    EXPECT_EQ(12000, GetEpisodeNumThousands(12005));
    EXPECT_EQ(7000, GetEpisodeIndexChangeEpisodeThousandsIndex(7));
    EXPECT_EQ(0, GetAchieve_StarCount(0));
    // Stars are counted as set bits. 5 is binary 101 and gives 2, while 15 is 1111 and gives 3
    // because its fourth bit is ignored.
    EXPECT_EQ(2, GetAchieve_StarCount(5));
    EXPECT_EQ(3, GetAchieve_StarCount(15)) << "only bits 0..2 count";
    // The first argument is the bonus index and the second the achieved bits. Index 2 tests the
    // bit of value 4. Index 3 answers 0 although the bit of value 8 is set, as there are three
    // bonuses, 0 to 2.
    EXPECT_EQ(1, GetAchieve_SpecialBonusBitFlag(2, 4));
    EXPECT_EQ(0, GetAchieve_SpecialBonusBitFlag(3, 8));
    _STORYMODE_SUBINFO row{};
    // Types 40 to 42 name seats 1 to 3 and types 43 to 45 repeat them, so 44 gives (44 - 40) % 3 +
    // 1 = 2. Type 47 names no seat and answers -1.
    const struct {
        int type, seat;
    } targets[] = {{40, 1}, {43, 1}, {41, 2}, {44, 2}, {42, 3}, {45, 3}, {47, -1}};
    for (const auto& target : targets) {
        row.SpecialBonus[1].type = target.type;
        EXPECT_EQ(target.seat, GetStoryModeSpecialBonusTargetPNum(1, &row)) << target.type;
    }
    // A bonus index past the last one and a null row both answer -1, so a caller has to check the
    // result before using it as a seat.
    EXPECT_EQ(-1, GetStoryModeSpecialBonusTargetPNum(3, &row));
    EXPECT_EQ(-1, GetStoryModeSpecialBonusTargetPNum(0, nullptr));
    EXPECT_EQ("", GetStoryModeTargetName(0, &row));
}

TEST_F(StoryQueryTest, StageZeroAsksForTheFirstStageAndEpisodesWalkTheTable) {
    // Two stages in episode 1 and one in episode 2 are enough to step both within an episode and
    // from one episode to the next.
    addStage(1001);
    addStage(1002);
    addStage(2001);
    EXPECT_EQ(1001, GetNextStageIndex(0, 0));
    EXPECT_EQ(1001, GetPrevStageIndex(0, 0));
    EXPECT_EQ(1002, GetNextStageIndex(1001, 1));
    EXPECT_EQ(1, GetNextEpisodeIndex(0));
    EXPECT_EQ(2, GetNextEpisodeIndex(1));
    EXPECT_EQ(1001, GetEpisodeFirstStageIndex(0));
    EXPECT_EQ(1002, GetEpisodeLastStageIndex(1));
    // The 5 has two bits set, which gives the 2 stars held. The maximum is 6 because both stages
    // of episode 1 count with three stars, although stage 1002 has no record.
    _stSTORY_STAGE_INFO cleared = record(1001, 5, 1);
    stories()->AddStageInfo(&cleared);
    int have = -1, max = -1;
    GetEpisodeStarCount(1, &have, &max);
    EXPECT_EQ(2, have);
    EXPECT_EQ(6, max);
    GetEpisodeStarCount(1, nullptr, &max);  // nothing written, no crash
}

TEST_F(StoryQueryTest, StoryResultCodesShowTheirBoxAndOthersNothing) {
    cUiPopupLayer* layer = manager->getCurScenePopupLayer();
    // Boxes are counted relative to this number, so the test does not depend on what the popup
    // layer already holds. The boxes stay open, hence exactly five more at the end.
    const size_t before = layer->getChildrenCount();
    EXPECT_FALSE(OnReceive_RESULT_CODE(1079));
    EXPECT_EQ(before, layer->getChildrenCount());
    for (int code : {1064, 1067, 1072, 1075, 1101}) EXPECT_TRUE(OnReceive_RESULT_CODE(code)) << code;
    EXPECT_EQ(before + 5, layer->getChildrenCount());
}

TEST_F(StoryQueryTest, ArrowsPointAtAControlDuringTheStagesFirstTurns) {
    addStage(1001);
    _STORYMODE_ARROWRECOM arrows{};
    arrows.nIndex = 1001;
    arrows.nDiceButton = 2;  // the dice button during the first two turns
    arrows.nTakeoverPopup = 1;  // the takeover popup during the first
    tables->m_mapStoryModeArrowRecom[1001] = arrows;
    storytest::SetStoryMode(true);
    stories()->setStoryModePlayStage(1001);
    ROOMINFO* room = cSingleton<cRoom>::sharedClass()->getRoomInfo();
    room->shMAXGameTurnCount = 30;
    // The turns gone by are the maximum minus those left, and an arrow shows while that number is
    // below its count. For the dice button (kind 1, count 2), 30 - 29 = 1 shows and 30 - 28 = 2
    // does not. The takeover popup (kind 4, count 1) is already off at 29. Kinds 2, 0 and 5 stay
    // off even on the first turn.
    const struct {
        int left, kind;
        bool shown;
    } rows[] = {{30, 1, true}, {29, 1, true}, {28, 1, false}, {30, 4, true}, {29, 4, false}, {30, 2, false},
                {30, 0, false}, {30, 5, false}};
    for (const auto& row : rows) {
        room->shLeftGameTurnCount = static_cast<int16_t>(row.left);
        EXPECT_EQ(row.shown, IsStoryModeArrowRecom(row.kind)) << row.left << " " << row.kind;
    }
}

TEST_F(StoryQueryTest, ASpecialBonusTextNamesTheBlockOfItsValue) {
    RulesDataSet set("story_blockname");
    // The block's name key starts at byte 4 of this area. Five bytes are copied so that the
    // terminating zero goes with the four letters.
    std::memcpy(set.board[0].reserved0 + 4, "blk0", 5);
    std::memcpy(set.board[5].reserved0 + 4, "blk5", 5);
    GlobalDataManager options;
    CRgnInfo* rules = LoadRulesOf(set, options);
    ASSERT_NE(rules, nullptr);
    testsupport::ScopedTempDir texts("story_blockname_texts");
    // The guard also cleans up when an ASSERT leaves the test early. Being declared after the
    // rules data, the options and the text directory, it is destroyed before them, so the global
    // drops its rules pointer and the search path is cleared while they still exist.
    struct Restore {
        ~Restore() {
            cSingleton<cGlobal>::sharedClass()->setRgnInfo(nullptr);
            cSingleton<cStringTable>::purgeSharedClass();
            Q7FileUtils::ClearSearchPath();
        }
    } restore;
    cSingleton<cGlobal>::sharedClass()->setRgnInfo(rules);
    // The name takes two lookups: the bonus text is found by its key, then the placeholder is
    // replaced by the text of the block's own key.
    lobbytest::loadTexts(texts, {{"bn1", "stop at ##BLOCKNAME##"}, {"blk0", "Start"}, {"blk5", "Harbour"}});
    gStrTable = cSingleton<cStringTable>::sharedClass();  // cleared when the table goes

    _STORYMODE_SUBINFO& row = addStage(1001);
    std::memcpy(row.SpecialBonus[0].text, "bn1", 4);
    const struct {
        int value;
        const char* text;
    } cases[] = {{5, "stop at Harbour"}, {32, "stop at Start"}, {-1, "stop at Start"}};
    for (const auto& c : cases) {
        row.SpecialBonus[0].value = c.value;
        std::string text;
        ASSERT_TRUE(GetSpecialBonusText(text, 0, &row));
        EXPECT_EQ(text, c.text) << "value " << c.value;
    }
}
