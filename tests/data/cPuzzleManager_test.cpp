// @file Tests of the puzzle pieces held per category and grade and of the puzzle list's new mark.
#include "data/cPuzzleManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/engine/UserDefault.h"
#include "tests/data/ClientTablesFixture.h"

namespace {

using clienttest::ClientTablesTest;

// Pieces are counted per category 1 to 3 and grade 1 to 6. A use that is refused must leave the
// count as it was, which the successful use of all 100 pieces after the refused 101 confirms.
TEST(cPuzzleManager, CountsStartAtAHundredAndUsesNeedEnoughPieces) {
    cPuzzleManager pieces;
    for (int category = 1; category <= 3; ++category)
        for (int grade = 1; grade <= 6; ++grade) EXPECT_EQ(100, pieces.GetPCS(category, grade));
    ASSERT_TRUE(pieces.usePCS(2, 4, 100)) << "the starting pieces can be spent";
    pieces.addPCS(2, 4, 100);
    EXPECT_EQ(100, pieces.GetPCS(2, 4));
    EXPECT_FALSE(pieces.usePCS(2, 4, 101));
    EXPECT_TRUE(pieces.usePCS(2, 4, 100)) << "the last pieces can be used";
    EXPECT_EQ(0, pieces.GetPCS(2, 4));
    pieces.addPCS(2, 4, 5);
    EXPECT_TRUE(pieces.usePCS(2, 4, 2));
    EXPECT_EQ(3, pieces.GetPCS(2, 4));
    EXPECT_FALSE(pieces.usePCS(2, 4, -1)) << "a negative use is no gift";
    // Asking for 0 pieces would be covered by any count, so this refusal can only come from the
    // range check.
    EXPECT_FALSE(pieces.usePCS(4, 1, 0)) << "an unknown category";
    EXPECT_FALSE(pieces.usePCS(2, 7, 0)) << "an unknown grade";
    // Adding outside the ranges is silently ignored, and reading such a slot gives 0.
    pieces.addPCS(4, 1, 5);
    pieces.addPCS(1, 0, 5);
    EXPECT_EQ(0, pieces.GetPCS(4, 1));
    EXPECT_EQ(0, pieces.GetPCS(1, 0));
    // The counter already holds 100, so this first addition passes the limit and must stop there.
    // The second one starts from the limit itself.
    pieces.addPCS(1, 6, INT32_MAX);
    pieces.addPCS(1, 6, 1);
    EXPECT_EQ(INT32_MAX, pieces.GetPCS(1, 6)) << "saturates";
}

// Prepares one puzzle map, number 3, in category 2 with room for three pieces, and a piece table
// with grades 1 to 3 for it. Each test starts with no piece of that category in hand.
class PuzzleNewMarkTest : public ClientTablesTest {
protected:
    void SetUp() override {
        ClientTablesTest::SetUp();
        gfx::UserDefault::setFileLocation(dir.file("settings.txt"));
        PUZZLE_MAP_INFO map = ClientDataSet::Row<PUZZLE_MAP_INFO>(3);
        map.pcsCount = 3;
        map.category = 2;
        writeBytes("Data/PuzzleMap.dat", ClientDataSet::Bytes(std::vector<PUZZLE_MAP_INFO>{map}));
        std::vector<PUZZLE_PCS_INFO> pcs;
        for (int grade : {1, 2, 3}) pcs.push_back(PUZZLE_PCS_INFO{grade, 3, grade, grade, 0, 0, 0, 0});
        // This row belongs to map 4 and carries a 6 where the rows of map 3 carry 1 to 3. If it
        // were counted for map 3, grade 3 would no longer be the highest grade there.
        pcs.push_back(PUZZLE_PCS_INFO{9, 4, 0, 6, 0, 0, 0, 0});  // another map
        writeBytes("Data/PuzzlePcs.dat", ClientDataSet::Bytes(pcs));
        cDataFileManager* tables = cDataFileManager::sharedClass();
        ASSERT_TRUE(tables->LoadPuzzleMapData("Data/PuzzleMap.dat"));
        ASSERT_TRUE(tables->LoadPuzzlePCSData("Data/PuzzlePcs.dat"));
        pieces = cPuzzleManager::sharedClass();
        // The counts start at 100, so they are spent first. Otherwise a piece below the top grade
        // would be held from the beginning and getNew() could not be seen to change.
        for (int grade = 1; grade <= 6; ++grade) pieces->usePCS(2, grade, pieces->GetPCS(2, grade));
    }
    void TearDown() override {
        gfx::UserDefault::destroyInstance();
        ClientTablesTest::TearDown();
    }
    cPuzzleManager* pieces = nullptr;
};

TEST_F(PuzzleNewMarkTest, NewWhenRoomIsLeftAndAPieceBelowTheTopGradeIsHeld) {
    EXPECT_FALSE(pieces->getNew(3)) << "no piece held";
    pieces->addPCS(2, 3, 1);
    EXPECT_FALSE(pieces->getNew(3)) << "grade 3 is the map's highest grade";
    // Grade 2 is below the map's top grade of 3, and nothing is placed yet, so both conditions now
    // hold.
    pieces->addPCS(2, 2, 1);
    EXPECT_TRUE(pieces->getNew(3));
    // The key ends in the map number with two digits, and the value lists the placed pieces
    // separated by commas. Two entries are fewer than the map's three places, so the mark stays.
    gfx::UserDefault::getInstance()->setStringForKey("PUZZLE_MAP_STATE_03", "1,2");
    EXPECT_TRUE(pieces->getNew(3)) << "two of three placed";
    gfx::UserDefault::getInstance()->setStringForKey("PUZZLE_MAP_STATE_03", "1,2,3");
    EXPECT_FALSE(pieces->getNew(3)) << "the map is full";
    EXPECT_FALSE(pieces->getNew(-1));
    EXPECT_FALSE(pieces->getNew(4)) << "no map row";
}

}  // namespace
