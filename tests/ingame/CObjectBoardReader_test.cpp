// @file Tests of the board view as the advisor's board reader: the in-game data installs it, its queries and
// shows reach the board objects, it answers "none" outside a game, and the advisor marks blocks through it.
#include "ingame/board/CObjectBoardReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "GameFlowFixture.h"
#include "core/SceneTypes.h"
#include "core/cSceneManager.h"
#include "host/render/Q7FileUtils.h"
#include "support/Q7SprWriter.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/scene/cEasyModeInfoPopup.h"
#include "rules/cCiceroneAi.h"

namespace ingame_test {
namespace {

using Strings = std::vector<std::string>;

// Runs the cases against the shared reader, while the inherited fixture supplies the board, block
// objects and tokens behind it. The reader is a process-wide object, so a case changes those
// objects and never builds a reader of its own.
class CObjectBoardReaderTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        // A quiet block view stays out of the recorded calls. A case that wants to see a block
        // being marked must clear the flag first.
        for (auto& view : blockObjects) view->quiet = true;
    }
    CObjectBoardReader& reader = CObjectBoardReader::shared();
};

TEST_F(CObjectBoardReaderTest, TheInGameDataMakesTheBoardViewTheAdvisorsReader) {
    // Both the installed reader and the singleton are dropped first, so the pointer checked below
    // can only come from constructing CInGameData again.
    cCiceroneAi::SetBoardReader(nullptr);
    cSingleton<CInGameData>::purgeSharedClass();
    cSingleton<CInGameData>::sharedClass();
    EXPECT_EQ(&reader, cCiceroneAi::GetBoardReader());
}

TEST_F(CObjectBoardReaderTest, QueriesReadTheBoardObjects) {
    // Block 5 goes to kMe and block 6 to player number 0, which gives the ownership queries one
    // own block and one enemy block.
    own(5, kMe);
    own(6, 0);
    tokens[1]->setCurrentBlock(12);
    tokens[1]->setLapCount(3);
    board->setTurnState(13);
    board->setNowTurnPNum(2);
    board->setApplyAbility(4, 1, 150);
    EXPECT_EQ(INGAME::DATA::GetMapRgnInfo(), reader.GetMapRgnInfo());
    ASSERT_NE(nullptr, reader.GetMapRgnInfo());
    EXPECT_EQ(32, reader.GetBlockViewCount());
    ASSERT_NE(nullptr, reader.GetStructInfo(5));
    const int owner = reader.GetStructInfo(5)->OwnerServPNum;
    EXPECT_EQ(kMe, owner);
    // With 32 block views the valid indexes are 0 to 31, so 32 and -1 probe both sides of the
    // range.
    EXPECT_EQ(nullptr, reader.GetStructInfo(32));
    EXPECT_EQ(nullptr, reader.GetStructInfo(-1));
    EXPECT_TRUE(reader.IsOwnedBy(5, kMe));
    EXPECT_TRUE(reader.IsOwnedByTeam(5, kMe));
    EXPECT_FALSE(reader.IsOwnedBy(6, kMe));
    EXPECT_TRUE(reader.IsOwnedByEnemy(6, kMe));
    EXPECT_FALSE(reader.IsOwnedByEnemy(5, kMe));
    EXPECT_EQ(blockObjects[7]->getDefaultStructPrice(PROPERTY_KIND_VILLA),
              reader.GetDefaultStructPrice(7, PROPERTY_KIND_VILLA));
    // The equality above would also hold if both sides answered 0, so a real price is demanded as
    // well.
    EXPECT_GT(reader.GetDefaultStructPrice(7, PROPERTY_KIND_VILLA), 0);
    EXPECT_EQ(12, reader.GetTokenBlock(1));
    EXPECT_EQ(3, reader.GetTokenLapCount(1));
    EXPECT_EQ(0, reader.GetTokenBlock(4));
    EXPECT_TRUE(reader.HasBoard());
    EXPECT_EQ(150, reader.GetApplyAbility(4, 1));
    EXPECT_EQ(13, reader.GetTurnState());
    EXPECT_FALSE(reader.GetTipShown());
    EXPECT_EQ(2, reader.GetNowTurnPNum());
    EXPECT_EQ(0, reader.GetPendingRuleChoice()) << "not the rule-change board";
    const stSTRUCT_INFO record = blockObjects[5]->getStructInfo();
    // Both sides get the same copied record, so this checks that the reader passes on the board
    // rule's answer, whatever that answer is.
    EXPECT_EQ(INGAME::BLOCK::IsAdditionalConstruction(&record, 0), reader.IsAdditionalConstruction(record, 0));
    EXPECT_TRUE(reader.IsApplyMonopoly(1, FinishType_LineMonopoly));
}

TEST_F(CObjectBoardReaderTest, ShowsReachTheBoardTheBlocksAndTheGuidePopup) {
    blockObjects[9]->quiet = false;
    calls().clear();
    reader.RemoveEasyRecom();
    reader.MarkEasyRecom(9);
    // Block 40 lies past the 32 views. The expected list has no entry for it, so the mark must be
    // dropped silently.
    reader.MarkEasyRecom(40);
    reader.ClearTurnStateTipData();
    reader.ShowTipThinkBox(2000, 0, 13, 1);
    EXPECT_EQ((Strings{"removeEasyRecom()", "block9.BLOCK_EASY_RECOM(0)", "ClearTurnStateTipData()",
                       "BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(2000,0,13,1)"}),
              calls());
    // The guide balloon shows on the game scene while it is the current scene.
    Q7SprWriter alarm;
    alarm.sheet(32, 16);
    alarm.scene("cell", 500).cell(0, 0, 10, 10, -1, 0).bound(0, {0, 0}, {10, 10});
    alarm.multiScene("talk", 1000).bound(0, {0, 0}, {100, 50});
    ::mkdir((dir->path() + "/spr").c_str(), 0755);
    ASSERT_TRUE(alarm.write(dir->path() + "/spr/alarm.q7spr"));
    // The popup's sprite file is found through this path, so it must be registered before the
    // popup is shown.
    Q7FileUtils::addSearchPath((dir->path() + "/").c_str(), 2, 3);
    cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
    scenes->setCurScene(scene.get());
    scenes->setCurSceneID(SCENE_INGAME);
    reader.ShowGuidePopup(5, true, 4.5f, "text");
    // The cast gives null both when no child has the tag and when the child is of another type, so
    // one check covers both.
    auto* balloon = dynamic_cast<cEasyModeInfoPopup*>(scene->getChildByTag(cEasyModeInfoPopup::kBalloonTag));
    ASSERT_NE(nullptr, balloon);
    EXPECT_EQ(5, balloon->getHintType());
    // The scene manager and the search paths outlive the case, so they are put back to their empty
    // state.
    scenes->setCurScene(nullptr);
    scenes->setCurSceneID(SCENE_NONE);
    Q7FileUtils::ClearSearchPath();
}

TEST_F(CObjectBoardReaderTest, OutsideAGameEveryQueryAnswersNone) {
    uninstallBoard();
    // Cleared after the board is removed, so the final check sees just what the queries and shows
    // below record.
    calls().clear();
    EXPECT_FALSE(reader.HasBoard());
    EXPECT_EQ(0, reader.GetBlockViewCount());
    EXPECT_EQ(nullptr, reader.GetStructInfo(0));
    EXPECT_FALSE(reader.IsOwnedByTeam(0, kMe));
    EXPECT_EQ(0, reader.GetDefaultStructPrice(0, 0));
    EXPECT_EQ(0, reader.GetTokenLapCount(0));
    // The two turn queries answer -1 instead of 0 when there is no board.
    EXPECT_EQ(-1, reader.GetTurnState());
    EXPECT_EQ(-1, reader.GetNowTurnPNum());
    EXPECT_EQ(0, reader.GetApplyAbility(4, 0));
    reader.RemoveEasyRecom();
    reader.MarkEasyRecom(3);
    reader.ShowTipCenterBox(0, 0, 13, 5, true);
    EXPECT_TRUE(calls().empty());
}

TEST_F(CObjectBoardReaderTest, TheAdvisorMarksItsRecommendationOnTheBoard) {
    for (int block : {1, 3, 4, 5, 6}) own(block, kMe);
    tokens[0]->setLapCount(4);
    room()->GetPlayerInfo(0)->Ps.tPlayMoney = 100000000;
    // The mark is observed through the recorded block calls, so the views that SetUp() silenced
    // must report again.
    for (auto& view : blockObjects) view->quiet = false;
    calls().clear();
    cCiceroneAi* advisor = cSingleton<cCiceroneAi>::sharedClass();
    advisor->computingSelecting(4, 0);
    const Strings marks = callsOf({"block"});
    // Exactly one block call is expected. The case fixes the kind of mark but not which block the
    // advisor picks.
    ASSERT_EQ(1u, marks.size());
    EXPECT_NE(std::string::npos, marks[0].find("BLOCK_EASY_RECOM")) << marks[0];
}

}  // namespace
}  // namespace ingame_test
