// @file Tests of the puzzle board: its stored placements, spending held pieces one at a time or all at once,
// and moving between the puzzles of a category.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/cPuzzleManager.h"
#include "host/engine/UserDefault.h"
#include "progress/cPuzzleGame.h"
#include "support/Q7SprWriter.h"
#include "text/RandomValue.h"
#include "text/UtilTablesFixture.h"

namespace {

// Runs the puzzle board against small map and piece tables that are written to disk as raw records
// and then loaded. A test clears or stores the saved placements, calls setPuzzleIndex so that the
// board reads them, sets the held pieces through the shared cPuzzleManager and lets usePuzzle or
// AutoPuzzle spend them. The outcome is read from the board's placed set, the stored string and
// the pieces left. Random draws are predicted by making the same draws first from the same seed.
PUZZLE_MAP_INFO Puzzle(int index, int category, int pcsCount) {
    PUZZLE_MAP_INFO row{};
    row.index = index;
    row.category = category;
    row.pcsCount = pcsCount;
    return row;
}

template <typename Row>
std::string Bytes(const std::vector<Row>& rows) {
    // Copies the rows' memory as it stands, so the file has the in-memory layout; Row must be
    // trivially copyable.
    return std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(Row));
}

class PuzzleGameTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        Q7SprWriter w;
        w.sheet(32, 16);
        w.multiScene(cPuzzleGame::kMultiScene, 1000).bound(0, {0, 0}, {800, 600});
        ASSERT_TRUE(writeSpr(cPuzzleGame::kFile, w));
        // Category 1 holds puzzles 3, 7 and 9 (listed out of order), category 2 only puzzle 8.
        const std::vector<PUZZLE_MAP_INFO> maps = {Puzzle(9, 1, 1), Puzzle(7, 1, 5), Puzzle(8, 2, 1),
                                                   Puzzle(3, 1, 1)};
        // Puzzle 7: grade 1 slots 11, 2, 5, 4, 6 and grade 2 slots 20, 21.
        std::vector<PUZZLE_PCS_INFO> pieces;
        // The row number runs on through the three loops, giving the ten pieces the numbers 1 to
        // 10.
        int row = 0;
        for (int position : {11, 2, 5, 4, 6}) pieces.push_back({++row, 7, position, 1, 0, 0, 0, 0});
        for (int position : {20, 21}) pieces.push_back({++row, 7, position, 2, 0, 0, 0, 0});
        for (int index : {9, 8, 3}) pieces.push_back({++row, index, 1, 1, 0, 0, 0, 0});
        ASSERT_TRUE(writeFile("Data/PuzzleMapTest.dat", Bytes(maps)));
        ASSERT_TRUE(writeFile("Data/PuzzlePcsTest.dat", Bytes(pieces)));
        ASSERT_TRUE(tables->LoadPuzzleMapData("Data/PuzzleMapTest.dat"));
        ASSERT_TRUE(tables->LoadPuzzlePCSData("Data/PuzzlePcsTest.dat"));
        // Saved keys and the shared manager can outlive a test, so both are reset before the board
        // is created and again in TearDown.
        clearKeys();
        cPuzzleManager::purgeSharedClass();
        game = cPuzzleGame::create();
        ASSERT_NE(game, nullptr);
        // Keeps the board alive for the whole test. TearDown gives the reference back, and checks
        // for null because a failed assertion above leaves game unset.
        game->retain();
    }
    void TearDown() override {
        if (game) game->release();
        clearKeys();
        cPuzzleManager::purgeSharedClass();
        UtilTablesFixture::TearDown();
    }
    static void clearKeys() {
        for (int index : {3, 7, 8, 9}) gfx::UserDefault::getInstance()->deleteValueForKey(cPuzzleGame::StateKey(index).c_str());
    }
    // Sets the held count exactly: what the manager already has for this category and grade is
    // spent first, then count is added.
    static void hold(int category, int grade, int count) {
        cPuzzleManager* pieces = cPuzzleManager::sharedClass();
        pieces->usePCS(category, grade, pieces->GetPCS(category, grade));
        pieces->addPCS(category, grade, count);
    }
    static std::string stored(int index) {
        return gfx::UserDefault::getInstance()->getStringForKey(cPuzzleGame::StateKey(index).c_str(), "<none>");
    }
    static std::vector<int> sorted(std::vector<int> positions) {
        std::sort(positions.begin(), positions.end());
        return positions;
    }
    static std::string joined(const std::vector<int>& positions) {
        std::string text;
        for (int position : positions) text += (text.empty() ? "" : ",") + std::to_string(position);
        return text;
    }
    // Keeps the board's own iteration order, so comparing with a sorted vector also checks that
    // the set is ascending.
    std::vector<int> placed() const {
        std::vector<int> out;
        for (const auto& entry : game->getPlaced()) out.push_back(entry.first);
        return out;
    }

    cPuzzleGame* game = nullptr;
};

}  // namespace

TEST_F(PuzzleGameTest, KeysHoldAtLeastTwoDigits) {
    EXPECT_EQ(cPuzzleGame::StateKey(7), "PUZZLE_MAP_STATE_07");
    EXPECT_EQ(cPuzzleGame::StateKey(123), "PUZZLE_MAP_STATE_123");
}

TEST_F(PuzzleGameTest, PlacementsRoundTripWithoutForeignOrRepeatedPositions) {
    gfx::UserDefault::getInstance()->setStringForKey(cPuzzleGame::StateKey(7).c_str(), "11,99,2,2,-3");
    game->setPuzzleIndex(7);
    EXPECT_EQ(placed(), (std::vector<int>{2, 11})) << "99 and -3 name no slot of the puzzle; 2 counts once";

    hold(1, 1, 1);
    // Slots 2 and 11 are taken, which leaves 5, 4, 6 in table order. With the seed set again
    // below, usePuzzle must draw the same index, provided it draws once over that list with the
    // bounds 0 to 2.
    srand48(5);
    const int drawn = std::vector<int>{5, 4, 6}[GetRandomValue(0, 2)];  // the free slots of grade 1
    srand48(5);
    game->usePuzzle(1);
    const std::vector<int> expected = sorted({2, 11, drawn});
    EXPECT_EQ(placed(), expected);
    EXPECT_EQ(stored(7), joined(expected)) << "ascending, saved at once";
    gfx::UserDefault::destroyInstance();
    EXPECT_EQ(stored(7), joined(expected)) << "flushed: a new store reads it from its file";
    EXPECT_EQ(cPuzzleManager::sharedClass()->GetPCS(1, 1), 0) << "the last piece can be spent";

    game->usePuzzle(1);
    EXPECT_EQ(placed().size(), 3u) << "no piece held: nothing placed";

    game->setPuzzleIndex(7);
    EXPECT_EQ(placed(), expected) << "read back";
}

TEST_F(PuzzleGameTest, AGradeWithoutAFreeSlotSpendsNothing) {
    game->setPuzzleIndex(7);
    // Puzzle 7 has slots of grades 1 and 2 only, so the four grade 3 pieces must stay held.
    hold(1, 3, 4);
    game->usePuzzle(3);
    EXPECT_EQ(cPuzzleManager::sharedClass()->GetPCS(1, 3), 4);
    EXPECT_TRUE(game->getPlaced().empty());
    EXPECT_EQ(stored(7), "<none>") << "an empty set writes nothing";
}

TEST_F(PuzzleGameTest, AutoFillsInOrderWhenEnoughAreHeldElseAtRandom) {
    for (long seed : {1L, 2L, 3L, 4L}) {
        // Without this, a later seed would start with the four slots that the round before had
        // saved.
        clearKeys();
        game->setPuzzleIndex(7);
        hold(1, 1, 2);  // 5 free slots of grade 1: two drawn, the free list taken again for each
        hold(1, 2, 5);  // 2 free slots of grade 2: both, in table order
        srand48(seed);
        std::vector<int> free = {11, 2, 5, 4, 6};
        std::vector<int> filled = {20, 21};
        // Makes the two grade 1 draws by hand. The chosen slot is erased after each, so the range
        // shrinks from 0..4 to 0..3, and the order of the remaining slots has to be kept.
        for (int piece = 0; piece < 2; ++piece) {
            const int k = GetRandomValue(0, static_cast<int>(free.size()) - 1);
            filled.push_back(free[k]);
            free.erase(free.begin() + k);
        }
        srand48(seed);
        game->AutoPuzzle();
        const std::vector<int> expected = sorted(filled);
        EXPECT_EQ(placed(), expected) << "seed " << seed;
        EXPECT_EQ(cPuzzleManager::sharedClass()->GetPCS(1, 1), 0);
        EXPECT_EQ(cPuzzleManager::sharedClass()->GetPCS(1, 2), 3);
        // Two drawn slots of grade 1 plus both slots of grade 2.
        EXPECT_EQ(game->getNewlyPlaced().size(), 4u);
        EXPECT_EQ(stored(7), joined(expected));
    }
}

TEST_F(PuzzleGameTest, ChangingPuzzleWrapsInsideTheCategory) {
    struct Case {
        int from;
        int direction;
        int to;
    } const cases[] = {{9, 1, 3}, {3, -1, 9}, {3, 1, 7}, {7, 0, 3}, {8, 1, 8}, {8, -1, 8}};
    // Category 1 in index order is 3, 7, 9: forward from 9 wraps to 3, back from 3 wraps to 9.
    // Direction 0 counts as a step back, so 7 gives 3. Category 2 has only puzzle 8, which returns
    // to itself either way.
    for (const Case& c : cases) {
        game->setPuzzleIndex(c.from);
        game->changePuzzle(c.direction);
        ASSERT_NE(game->getRecord(), nullptr);
        EXPECT_EQ(game->getRecord()->index, c.to) << c.from << " " << c.direction;
    }
}
