// @file Tests of the rules tables: the load of a complete set, its validation failures, boards, prices and lookups.
#include "rules/CRgnInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "host/engine/EngineTestHooks.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "rules/CStoryModeRgnInfo.h"
#include "rules/stSTRUCT_INFO.h"
#include "tests/rules/RulesDataSet.h"
#include "ui/cMessageBox.h"
#include "support/ProbeRecorder.h"

namespace {

// The search resumes behind the inserted folder name, so an '@' inside that name is not replaced
// again and the loop ends.
std::string Replace(std::string text, const std::string& dir) {
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + dir.size()))
        text.replace(at, 1, dir);
    return text;
}

// The line has to match in full, but it may stand anywhere in the log, among other lines.
bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

/// One field of a file record read from raw file bytes: the record size and a reader.
struct FieldReader {
    size_t size;                                                  ///< sizeof the record type
    std::function<int64_t(const std::vector<uint8_t>&)> read;     ///< the field of the bytes as a record
};

// Builds a reader that hides the record type, so that fields of different records fit in one
// table. The bytes are copied into a real record because the buffer is no T object and may not be
// aligned for one. The buffer must hold at least sizeof(T) bytes and T must be trivially copyable.
// The accessor is captured by value because the reader outlives this call.
template <typename T, typename F>
FieldReader Field(F field) {
    return {sizeof(T), [field](const std::vector<uint8_t>& bytes) {
                T record;
                std::memcpy(&record, bytes.data(), sizeof(T));
                return static_cast<int64_t>(field(record));
            }};
}

/// The little-endian value of `width` bytes at `offset`, sign-extended when `isSigned`.
int64_t LittleEndian(const std::vector<uint8_t>& bytes, size_t offset, int width, bool isSigned) {
    uint64_t value = 0;
    // Starts at the highest byte and shifts it up, so the byte at the offset ends as the lowest:
    // the bytes 01 02 with width 2 give 0x0201 = 513.
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[offset + i];
    // For width 4 the sign is bit 31; when it is set, bits 32 to 63 are filled with ones. Width 8
    // is left out because it has its sign in place already, and a shift by 64 bits would be
    // undefined.
    if (isSigned && width < 8 && (value >> (width * 8 - 1)) != 0) value |= ~uint64_t{0} << (width * 8);
    return static_cast<int64_t>(value);
}

// Every test gets its own data set, balance options and empty rules tables. The set is written to
// disk first, then the options are loaded from its configuration and handed to the tables by
// pointer. The options are declared before the tables and so are destroyed after them.
class RgnInfoTest : public ::testing::Test {
protected:
    RgnInfoTest() : set(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
    void SetUp() override {
        set.Write();
        // A fatal failure here keeps the test body from running, so no test goes on with missing
        // balance options.
        ASSERT_TRUE(set.LoadSeedConfig(options));
        rules.SetGlobalDataManager(&options);
    }
    // Loading the level table changes this global to the number of levels read, 3 for the
    // generated set. Putting it back to 1 keeps one test from affecting the next.
    void TearDown() override { MAX_PLAYER_LEVEL = 1; }

    RulesDataSet set;
    GlobalDataManager options;
    CRgnInfo rules;
};

// ---- The complete set ----

TEST_F(RgnInfoTest, TheGeneratedSetLoadsEveryBoardWithItsSpecialBlocks) {
    // Load answers an empty string on success and the error text otherwise, so comparing with ""
    // prints the reason when it fails.
    ASSERT_EQ("", rules.Load(set.OnlineFiles()));
    EXPECT_EQ(set.OnlineFiles(), rules.getLoadedFiles());
    for (int mapKind = 0; mapKind < MapKind_Max; ++mapKind) {
        for (int seed = 0; seed < 7; ++seed) {
            const stMapRgnInfo* board = rules.GetMapRgnInfo(seed, mapKind);
            ASSERT_NE(nullptr, board) << "seed " << seed << " map " << mapKind;
            EXPECT_EQ(32, board->iBlockNum);
            // The side length is the block count divided by the four sides: 32 / 4 = 8.
            EXPECT_EQ(8, board->iSideBlockNum);
        }
    }
    const stMapRgnInfo* board = rules.GetMapRgnInfo(2, MapKind_Korea);
    ASSERT_NE(nullptr, board);
    EXPECT_EQ(0, board->iStartBlockNum);
    EXPECT_EQ(14, board->iBettingBlockNum);
    EXPECT_EQ(8, board->iIslandBlockNum);
    EXPECT_EQ(16, board->iEventBlockNum);
    EXPECT_EQ(29, board->iTaxBlockNum);
    EXPECT_EQ(24, board->iTravelBlockNum);
    EXPECT_EQ(22, board->iBokbulbokBlockNum[0]);
    // Roulette and gate numbers sit in fixed arrays. Entries without a block hold -1, since 0 is a
    // valid block number.
    EXPECT_EQ(-1, board->iBokbulbokBlockNum[1]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(-1, board->iGateBlockNum[i]);
    EXPECT_EQ(PosType_Tour, board->GetPosType(18));
    // Block 32 is one past the last block of this board, and the lookup answers the "none" kind
    // instead of reading further.
    EXPECT_EQ(PosType_None, board->GetPosType(32));
    EXPECT_EQ(3, +board->stRgn[13].cGroupNo);
    EXPECT_EQ(13, +board->stRgn[13].iStoryValue);

    // Seeds run from 0 to 6 and map kinds from 0 to 8. One step outside either range gives a null
    // board, which callers have to expect.
    EXPECT_EQ(nullptr, rules.GetMapRgnInfo(7, 0));
    EXPECT_EQ(nullptr, rules.GetMapRgnInfo(0, 9));
    EXPECT_EQ(nullptr, rules.GetMapRgnInfo(-1, 0));
    EXPECT_EQ(4, +rules.GetBuildLimitInfo().iLap[8][4]);
    EXPECT_EQ(200, +rules.GetTourPriceInfo().iRate[1]);
    EXPECT_EQ(350, +rules.GetBeachPriceInfo().iRate[2]);
    // The online list names no probability prefixes: no tables.
    EXPECT_EQ(nullptr, rules.GetGKProInfobyGKProIndexType(1, false));
}

TEST_F(RgnInfoTest, TheStoryListLoadsItsOwnTables) {
    CRgnInfo story;
    story.SetGlobalDataManager(&options);
    ASSERT_EQ("", story.Load(set.StoryFiles()));
    // The first argument is the index of the table and the second chooses the computer player's
    // set. The two sets are separate: index 2 exists for the computer, yet the same index answers
    // null for a human.
    const stGKProInfo* human = story.GetGKProInfobyGKProIndexType(1, false);
    const stGKProInfo* ai = story.GetGKProInfobyGKProIndexType(2, true);
    ASSERT_NE(nullptr, human);
    ASSERT_NE(nullptr, ai);
    EXPECT_EQ(100, +human->iWeight[0][3][0][1]);
    EXPECT_EQ(100, +ai->iWeight[0][3][0][2]);
    EXPECT_EQ(nullptr, story.GetGKProInfobyGKProIndexType(2, false));

    // Dice weights 1, 2, 1, 2, ... become running sums; the total stays as read.
    const stStoryDicePercent* dice = story.GetStoryDicePercent();
    ASSERT_NE(nullptr, dice);
    EXPECT_EQ(1, +dice->iWeight[0]);
    EXPECT_EQ(3, +dice->iWeight[1]);
    // The 36 weights form 18 pairs of 1 + 2, so the last running sum is 18 x 3 = 54. It equals the
    // stored total, which lets one draw below the total cover every entry.
    EXPECT_EQ(54, +dice->iWeight[35]);
    EXPECT_EQ(54, +dice->iTotal);

    // Card column 0: 0, 1 x 13 -> 13; column 2: 0 + 1 + ... + 13 = 91.
    ASSERT_NE(nullptr, story.GetBokbulbokCardPro(13));
    EXPECT_EQ(1, +story.GetBokbulbokCardPro(1)->iWeight[0]);
    EXPECT_EQ(13, story.GetBokbulbokCardTotal(0));
    EXPECT_EQ(28, story.GetBokbulbokCardTotal(1));
    EXPECT_EQ(91, story.GetBokbulbokCardTotal(2));
    EXPECT_EQ(0, +story.GetBokbulbokCardPro(5)->iTargetColumn);
    // The 14 cards are numbered 0 to 13, so 14 has no record. In the same way, an unknown column
    // answers a total of 0.
    EXPECT_EQ(nullptr, story.GetBokbulbokCardPro(14));
    EXPECT_EQ(0, story.GetBokbulbokCardTotal(3));
    // Target column c holds c + 1 six times.
    EXPECT_EQ(6, story.GetBokbulbokTargetTotal(0));
    EXPECT_EQ(30, story.GetBokbulbokTargetTotal(4));
    // Target weights are running sums too: the last column holds 5 per row, so rows 0, 1 and 2
    // read 5, 10 and 15.
    EXPECT_EQ(15, +story.GetBokbulbokTargetPro(2)->iWeight[4]);
    EXPECT_EQ(nullptr, story.GetBokbulbokTargetPro(6));

    std::vector<int> multiples;
    story.GetFestivalBlockSetting(0, MapKind_World_8, multiples);
    EXPECT_EQ((std::vector<int>{2, 5}), multiples);
    // The vector is passed on without being cleared, and the lookup appends to it: 3 is added
    // behind the 2 and 5 of the first call. A caller that wants a single setting has to start with
    // an empty vector.
    story.GetFestivalBlockSetting(1, MapKind_Space, multiples);
    EXPECT_EQ((std::vector<int>{2, 5, 3}), multiples);

    // Story mode has no free-charge or level tables.
    EXPECT_EQ(nullptr, story.GetFreeChargeInfo());
    EXPECT_EQ(0, story.GetExpToLevel(500));
}

// Prices are scaled once by the seed's own rates (construction 100 + 10s, toll 100 + 20s per cent).
struct PriceRow {
    // The kind picks the price set of a block, from 0 for land over 3 for a hotel to 4 for a
    // landmark. The four amounts are the expected construction, sale, toll and takeover prices
    // after scaling.
    int seed, block, kind;
    int64_t con, sell, toll, take;
    const char* how;
};

// Compares the four prices of each row on one map kind. The ASSERT leaves only this helper, not
// the calling test; the text in `when` tells a failure after the first load from one after the
// reload.
void ExpectPrices(const CRgnInfo& rules, const std::vector<PriceRow>& rows, const char* when) {
    for (const PriceRow& row : rows) {
        const stMapRgnInfo* board = rules.GetMapRgnInfo(row.seed, MapKind_World_8);
        ASSERT_NE(nullptr, board) << row.how;
        const stRgnBlockInfo& block = board->stRgn[row.block];
        EXPECT_EQ(row.con, block.GetPrice(row.kind, RgnPrice_Con)) << when << ": " << row.how;
        EXPECT_EQ(row.sell, block.GetPrice(row.kind, RgnPrice_Sell)) << when << ": " << row.how;
        EXPECT_EQ(row.toll, block.GetPrice(row.kind, RgnPrice_Toll)) << when << ": " << row.how;
        EXPECT_EQ(row.take, block.GetPrice(row.kind, RgnPrice_Take)) << when << ": " << row.how;
    }
}

TEST_F(RgnInfoTest, PricesAreScaledOnceWithTheSeedsRates) {
    // The changed rate reaches the tables only through the options, so the configuration is loaded
    // again before the rules are. Construction, sale and takeover follow this rate, while the toll
    // has one of its own.
    set.seedCfg[5].iStructRatio = 150;
    ASSERT_TRUE(set.LoadSeedConfig(options));
    const std::vector<PriceRow> rows = {
        // seed 0: rates 1.0 / 1.0: con 1000, sell 500, toll 500, take 2000.
        {0, 0, 0, 1000, 500, 500, 2000, "seed 0 block 0 land unchanged"},
        // seed 5 with construction rate 150: con 1000 x 1.5 = 1500, sell 750, take 3000; toll 500 x 2.0 = 1000.
        {5, 0, 0, 1500, 750, 1000, 3000, "seed 5 block 0 land, construction rate 150"},
        // seed 3: 1.3 / 1.6; block 5 hotel (kind 3): con 4050 x 1.3 = 5265, sell 2025 x 1.3 = 2632.5 -> 2632,
        // toll 2050 x 1.6 = 3280, take 8100 x 1.3 = 10530.
        {3, 5, 3, 5265, 2632, 3280, 10530, "seed 3 block 5 hotel, sale truncated"},
        // seed 1: 1.1 / 1.2; block 31 landmark: con 5310 x 1.1 = 5841, sell 2655 x 1.1 = 2920.5 -> 2920,
        // toll 2810 x 1.2 = 3372, take 10620 x 1.1 = 11682.
        {1, 31, 4, 5841, 2920, 3372, 11682, "seed 1 block 31 landmark"},
    };
    ASSERT_EQ("", rules.Load(set.OnlineFiles()));
    ExpectPrices(rules, rows, "first load");
    // A reload of the same instance reads the files again and scales them once.
    ASSERT_EQ("", rules.Load(set.OnlineFiles()));
    // Scaling the already scaled boards again would show up here: the hotel of seed 3 would cost
    // 5265 x 1.3 = 6844.5 instead of 5265.
    ExpectPrices(rules, rows, "reload");
}

// A load replaces the boards looked up before it: a reload answers the newly scaled board, a load without
// boards answers none (also through the prices).
TEST_F(RgnInfoTest, ALoadReplacesTheBoardsOfEveryLookUp) {
    stSTRUCT_INFO hotel;
    // The structure is zeroed first, so kind 3, the hotel, is the only building set in it when the
    // price is asked for.
    std::memset(&hotel, 0, sizeof(hotel));
    SetStructBuild(&hotel, 3);
    ASSERT_EQ("", rules.Load(set.OnlineFiles()));
    // This lookup takes the map kind before the seed, while GetMapRgnInfo takes the seed first.
    // Swapping them compiles, because both are plain integers.
    EXPECT_EQ(5265, rules.GetRealConPrice(MapKind_World_8, 3, 5, &hotel));  // 4050 x 1.3
    set.seedCfg[3].iStructRatio = 200;
    ASSERT_TRUE(set.LoadSeedConfig(options));
    ASSERT_EQ("", rules.Load(set.OnlineFiles()));
    // The new rate of 200 per cent applies to the file price: 4050 x 2.0 = 8100. The price lookup
    // and the board have to agree, so a board remembered from the earlier load would be caught.
    EXPECT_EQ(8100, rules.GetRealConPrice(MapKind_World_8, 3, 5, &hotel));
    EXPECT_EQ(8100, rules.GetMapRgnInfo(3, MapKind_World_8)->stRgn[5].GetPrice(3, RgnPrice_Con));
    // A list with nothing but the channel guide is a successful load, and it still drops the
    // boards of the load before. The price of a block without a board is then 0.
    ASSERT_EQ("", rules.Load({set.Path("ChannelGuideInfo.dat")}));
    EXPECT_EQ(nullptr, rules.GetMapRgnInfo(3, MapKind_World_8));
    EXPECT_EQ(0, rules.GetRealConPrice(MapKind_World_8, 3, 5, &hotel));
}

TEST_F(RgnInfoTest, ScalingNeedsTheBalanceOptions) {
    CRgnInfo bare;
    // The files themselves are complete. What fails is the scaling of the prices, which needs the
    // options, so the text names the missing object and not a file.
    EXPECT_EQ("GlobalDataManager is null", bare.Load(set.OnlineFiles()));
}

// ---- Board sizes and special-block fallbacks ----

TEST_F(RgnInfoTest, BoardFilesLoadOnlyWithSixToTenBlocksPerSide) {
    struct Row {
        int records;
        bool loads;
        int64_t blocks;
    };
    // More than 40 records are cut to 40 before the side length is worked out, so 41 loads as a
    // board of 40. 26 lies in the range but does not divide by 4, and 20 gives only 5 blocks per
    // side; both are refused.
    const std::vector<Row> rows = {
        {24, true, 24}, {40, true, 40}, {41, true, 40}, {44, true, 40}, {20, false, 0}, {26, false, 0}, {36, true, 36},
    };
    for (const Row& row : rows) {
        std::vector<stRgnBlockInfo> blocks = set.board;
        // Shortens the board or pads it with copies of block 1. The board of the set stays as it
        // is, so each row starts from the same 32 blocks.
        blocks.resize(row.records, set.board[1]);
        set.WriteRecords("RgnInfo0.dat", blocks);
        Q7LogCapture::Start();
        const std::string error = rules.Load(set.OnlineFiles());
        const std::vector<std::string> log = Q7LogCapture::Stop();
        if (row.loads) {
            ASSERT_EQ("", error) << row.records << " records";
            EXPECT_EQ(row.blocks, rules.GetMapRgnInfo(0, 0)->iBlockNum) << row.records << " records";
            EXPECT_EQ(row.blocks / 4, rules.GetMapRgnInfo(0, 0)->iSideBlockNum) << row.records << " records";
        } else {
            EXPECT_EQ(set.Path("RgnInfo0.dat"), error) << row.records << " records";
            EXPECT_TRUE(HasLine(log, "clpRgnFileName Error " + set.Path("RgnInfo0.dat"))) << row.records << " records";
        }
    }
}

TEST_F(RgnInfoTest, SpecialBlocksFallBackToTheirSecondKind) {
    // A reference, so the edits below change the set itself and reach the files with the next
    // Write.
    std::vector<stRgnBlockInfo>& blocks = set.board;
    blocks[8].ePosType = PosType_State;
    blocks[3].ePosType = PosType_Prison;        // island falls back to the prison
    blocks[14].ePosType = PosType_State;
    blocks[30].ePosType = PosType_Kangwon;      // betting falls back to the Kangwon block
    blocks[16].ePosType = PosType_Exhibition;   // event falls back to the exhibition
    blocks[24].ePosType = PosType_TrainTravel;  // travel falls back to the train
    blocks[0].ePosType = PosType_State;         // no start block
    blocks[29].ePosType = PosType_State;        // no tax block
    blocks[5].ePosType = PosType_Bokbulbok;     // two roulettes: 5 and 22
    blocks[6].ePosType = PosType_Gate;
    blocks[9].ePosType = PosType_Gate;
    set.Write();
    ASSERT_EQ("", rules.Load(set.OnlineFiles()));
    const stMapRgnInfo* board = rules.GetMapRgnInfo(6, MapKind_TempleMap);
    ASSERT_NE(nullptr, board);
    EXPECT_EQ(-1, board->iStartBlockNum);
    EXPECT_EQ(3, board->iIslandBlockNum);
    EXPECT_EQ(30, board->iBettingBlockNum);
    EXPECT_EQ(16, board->iEventBlockNum);
    EXPECT_EQ(24, board->iTravelBlockNum);
    EXPECT_EQ(-1, board->iTaxBlockNum);
    // Several blocks of one kind are stored in board order: the new roulette on block 5 comes
    // before the one already on block 22.
    EXPECT_EQ(5, board->iBokbulbokBlockNum[0]);
    EXPECT_EQ(22, board->iBokbulbokBlockNum[1]);
    EXPECT_EQ(6, board->iGateBlockNum[0]);
    EXPECT_EQ(9, board->iGateBlockNum[1]);
    EXPECT_EQ(-1, board->iGateBlockNum[2]);

    // Neither island nor prison: -1.
    blocks[3].ePosType = PosType_State;
    set.Write();
    ASSERT_EQ("", rules.Load(set.OnlineFiles()));
    EXPECT_EQ(-1, rules.GetMapRgnInfo(0, 0)->iIslandBlockNum);
}

TEST_F(RgnInfoTest, PosTypeBlockNumCountsBlocksOfAKindInOrder) {
    ASSERT_EQ("", rules.Load(set.OnlineFiles()));
    const stMapRgnInfo* board = rules.GetMapRgnInfo(0, 0);
    struct Row {
        const stMapRgnInfo* board;
        int seed, posType, n, expected;
        const char* name;
    };
    // The last argument counts from 0, so 3 asks for the fourth block of the kind. The seed is
    // checked on its own: 7 and -1 answer -1 although the board passed in is valid and has a start
    // block. A null board and a negative count answer -1 as well.
    const std::vector<Row> rows = {
        {board, 0, PosType_GoldenKey, 0, 2, "first chance card"},
        {board, 0, PosType_GoldenKey, 3, 27, "fourth chance card"},
        {board, 0, PosType_GoldenKey, 4, -1, "no fifth chance card"},
        {board, 6, PosType_Beach, 1, 26, "second beach, seed 6"},
        {board, 0, PosType_Gate, 0, -1, "no gate"},
        {board, 7, PosType_Start, 0, -1, "seed 7"},
        {board, -1, PosType_Start, 0, -1, "seed -1"},
        {board, 0, PosType_Start, -1, -1, "n -1"},
        {nullptr, 0, PosType_Start, 0, -1, "no board"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.expected, rules.GetPosTypeBlockNum(row.board, row.seed, row.posType, row.n)) << row.name;
}

// ---- Validation failures, each from the generated set ----

struct FailRow {
    const char* name;
    // Runs after the complete set has been written and changes files on disk, so everything except
    // the named fault is as in a good load.
    std::function<void(RulesDataSet&)> breakSet;
    const char* error;  ///< expected text; '@' stands for the data folder
    const char* log;    ///< a line the debug log must hold, or null
    // The story files are read just with the story list; with the online list these faults would
    // go unnoticed.
    bool story;         ///< load the story list
};

TEST_F(RgnInfoTest, EachBrokenFileFailsTheLoadWithItsText) {
    // Gives n zero bytes, whatever the record type. It is used where the length alone has to make
    // the load fail.
    auto records = [](size_t n) { return std::string(n, '\0'); };
    const std::vector<FailRow> rows = {
        {"missing channel guide", [](RulesDataSet& s) { s.Remove("ChannelGuideInfo.dat"); },
         "@ChannelGuideInfo.dat", nullptr, false},
        {"channel guide pair twice",
         [](RulesDataSet& s) {
             // Entry 10 is map 1, seed 3, as there are seven seeds per map. Channel and map kind
             // together are the key, and a second row with the same pair makes the whole guide
             // fail.
             s.channelGuide.push_back(s.channelGuide[10]);
             s.WriteRecords("ChannelGuideInfo.dat", s.channelGuide);
         },
         "@ChannelGuideInfo.dat", nullptr, false},
        {"channel guide row missing",
         [](RulesDataSet& s) {
             // The rows lie map by map with seven seeds each, so map 4, seed 3 is entry 4 x 7 + 3
             // = 31. The guide still reads well; the gap is noticed later, when the boards are
             // looked up, and so the text names the seed and map instead of the guide file.
             s.channelGuide.erase(s.channelGuide.begin() + 4 * 7 + 3);  // map 4, seed 3
             s.WriteRecords("ChannelGuideInfo.dat", s.channelGuide);
         },
         "read Error @RgnInfo, seed 3,  map 4", "read Error @RgnInfo, seed 3,  map 4", false},
        {"build limits 179 bytes", [&](RulesDataSet& s) { s.WriteBytes("RgnInfo.dat", records(179)); },
         "@RgnInfo.dat", "read Error @RgnInfo.dat", false},
        {"build limits 270 bytes", [&](RulesDataSet& s) { s.WriteBytes("RgnInfo.dat", records(270)); },
         "@RgnInfo.dat", "read Error @RgnInfo.dat", false},
        {"board file partial record", [&](RulesDataSet& s) { s.AppendBytes("RgnInfo0.dat", records(5)); },
         "@RgnInfo0.dat", "read Error @RgnInfo0.dat", false},
        {"board file missing",
         [](RulesDataSet& s) {
             // Entry 20 is map 2, seed 6. It now asks for a board file that the set does not hold,
             // and the error names the file built from that number.
             s.channelGuide[20].iRgnFileNo = 7;
             s.WriteRecords("ChannelGuideInfo.dat", s.channelGuide);
         },
         "@RgnInfo7.dat", "read Error @RgnInfo7.dat", false},
        {"too few blocks",
         [](RulesDataSet& s) {
             // 20 blocks would be 5 per side, below the minimum of 6. The file consists of whole
             // records, so it is read and then refused for its board size, with another log line
             // than a partial file.
             s.board.resize(20);
             s.WriteRecords("RgnInfo0.dat", s.board);
         },
         "@RgnInfo0.dat", "clpRgnFileName Error @RgnInfo0.dat", false},
        {"tour price wrong size", [&](RulesDataSet& s) { s.WriteBytes("TourPrice.dat", records(10)); },
         "@TourPrice.dat", "clpTourPriceFileName Error @TourPrice.dat", false},
        {"beach price missing", [](RulesDataSet& s) { s.Remove("BeachPrice.dat"); }, "@BeachPrice.dat",
         "clpBeachPriceFileName Error @BeachPrice.dat", false},
        {"41 chance cards",
         [](RulesDataSet& s) {
             // The table needs all 42 records, kinds 0 to 41. One less is a whole number of
             // records and is still refused.
             s.gkTypes.pop_back();
             s.WriteRecords("GoldenKey.dat", s.gkTypes);
         },
         "@GoldenKey.dat", "clpGkFileName Error @GoldenKey.dat", false},
        {"chance card file partial record", [&](RulesDataSet& s) { s.AppendBytes("GoldenKey.dat", records(1)); },
         "@GoldenKey.dat", "clpGkFileName Error @GoldenKey.dat", false},
        {"chance card 5 numbered 6",
         [](RulesDataSet& s) {
             // Cards are looked up by position, so the number in each record has to equal its
             // index. Record 5 carrying 6 breaks that rule, and the log line shows which check
             // failed.
             s.gkTypes[5].iGkNo = 6;
             s.WriteRecords("GoldenKey.dat", s.gkTypes);
         },
         "@GoldenKey.dat", "i != m_stGkTypeData[i].iGkNo Error @GoldenKey.dat", false},
        {"turn states of seed 3: 73 rows",
         [](RulesDataSet& s) {
             // Each seed's file has to hold 74 rows. The count is exact, so dropping one whole row
             // fails just like a stray byte does.
             s.turnStates[3].pop_back();
             s.WriteRecords("TurnState3.dat", s.turnStates[3]);
         },
         "@TurnState3.dat", "read error @TurnState3.dat", false},
        {"turn states of seed 0: a stray byte", [&](RulesDataSet& s) { s.AppendBytes("TurnState0.dat", records(1)); },
         "@TurnState0.dat", "read error @TurnState0.dat", false},
        {"turn states of seed 6 missing", [](RulesDataSet& s) { s.Remove("TurnState6.dat"); }, "@TurnState6.dat",
         "read error @TurnState6.dat", false},
        {"free ticket partial", [&](RulesDataSet& s) { s.WriteBytes("FreeTicket.dat", records(27)); },
         "@FreeTicket.dat", nullptr, false},
        {"level table partial", [&](RulesDataSet& s) { s.AppendBytes("PlayerLv.dat", records(3)); },
         "@PlayerLv.dat", "read Error @PlayerLv.dat", false},
        {"level reward list 100",
         [](RulesDataSet& s) {
             // Reward lists are numbered 0 to 99, so 100 is the first number outside and the load
             // fails instead of dropping the row.
             s.levelRewards[1].iListIndex = 100;
             s.WriteRecords("PlayerLvReward.dat", s.levelRewards);
         },
         "@PlayerLvReward.dat", nullptr, false},
        {"boss table empty", [](RulesDataSet& s) { s.WriteBytes("BossAtt.dat", ""); }, "@BossAtt.dat", nullptr, false},
        {"boss skills missing", [](RulesDataSet& s) { s.Remove("BossSkill.dat"); }, "@BossSkill.dat", nullptr, false},
        {"boss dice partial", [&](RulesDataSet& s) { s.AppendBytes("BossDice.dat", records(4)); }, "@BossDice.dat",
         nullptr, false},
        {"user attacks missing", [](RulesDataSet& s) { s.Remove("UserAtt.dat"); }, "@UserAtt.dat", nullptr, false},
        {"effect key twice",
         [](RulesDataSet& s) {
             // A repeated key is an error in this table. The boss and user attack tables differ:
             // there the first row of a key is kept and later ones are ignored.
             s.turnStateEffects.push_back(s.turnStateEffects[0]);
             s.WriteRecords("TurnStateEffect.dat", s.turnStateEffects);
         },
         "@TurnStateEffect.dat", nullptr, false},
        {"effect rows partial", [&](RulesDataSet& s) { s.AppendBytes("TurnStateEffect.dat", records(31)); },
         "@TurnStateEffect.dat", nullptr, false},
        {"achievements wrong size", [&](RulesDataSet& s) { s.WriteBytes("AchievementInfo.dat", records(121)); },
         "@AchievementInfo.dat", nullptr, false},
        {"achievement groups missing", [](RulesDataSet& s) { s.Remove("AchievementGroup.dat"); },
         "@AchievementGroup.dat", nullptr, false},
        {"two land-down conditions",
         [](RulesDataSet& s) {
             // Three conditions are needed, one each for 2, 3 and 4 players.
             s.downLand.pop_back();
             s.WriteRecords("TempleDownLandCondition.dat", s.downLand);
         },
         "@TempleDownLandCondition.dat", nullptr, false},
        {"story dice 147 bytes", [&](RulesDataSet& s) { s.WriteBytes("StoryMode_DicePercent.dat", records(147)); },
         "@StoryMode_DicePercent.dat", nullptr, true},
        {"story cards: 13",
         [](RulesDataSet& s) {
             s.bokbulbokCards.pop_back();
             s.WriteRecords("StoryMode_BokbulbokCard.dat", s.bokbulbokCards);
         },
         "@StoryMode_BokbulbokCard.dat", nullptr, true},
        {"story targets: 5",
         [](RulesDataSet& s) {
             s.bokbulbokTargets.pop_back();
             s.WriteRecords("StoryMode_BokbulbokTarget.dat", s.bokbulbokTargets);
         },
         "@StoryMode_BokbulbokTarget.dat", nullptr, true},
        {"story festival 11 bytes",
         [&](RulesDataSet& s) { s.WriteBytes("StoryMode_FestivalBlockSet.dat", records(11)); },
         "@StoryMode_FestivalBlockSet.dat", nullptr, true},
        {"story channel guide missing", [](RulesDataSet& s) { s.Remove("StoryMode_ChannelGuideInfo.dat"); },
         "@StoryMode_ChannelGuideInfo.dat", nullptr, true},
    };
    for (const FailRow& row : rows) {
        // The row's place in the table, taken from its address, gives each broken set a name of
        // its own, so a file removed for one row is not missing for the next.
        RulesDataSet broken(std::string("fail_") + std::to_string(&row - rows.data()));
        broken.Write();
        row.breakSet(broken);
        CRgnInfo fresh;
        // The options come from the fixture's intact set. Without them every load that gets as far
        // as the price scaling would stop there, and faults in later files would not be reported.
        fresh.SetGlobalDataManager(&options);
        Q7LogCapture::Start();
        const std::string error = fresh.Load(row.story ? broken.StoryFiles() : broken.OnlineFiles());
        const std::vector<std::string> log = Q7LogCapture::Stop();
        EXPECT_EQ(Replace(row.error, broken.Dir()), error) << row.name;
        // Some loaders report their fault only through the returned text, so the log is checked
        // just for rows that name a line.
        if (row.log) {
            EXPECT_TRUE(HasLine(log, Replace(row.log, broken.Dir()))) << row.name << ": no log line";
        }
    }
}

TEST_F(RgnInfoTest, TablesBeforeAFailureStayAndLaterOnesStayEmpty) {
    // Seed 4 lies in the middle of the seven, so the test can compare a seed read before the
    // failure with one that was not completed.
    set.turnStates[4].resize(10);
    set.WriteRecords("TurnState4.dat", set.turnStates[4]);
    EXPECT_EQ(set.Path("TurnState4.dat"), rules.Load(set.OnlineFiles()));
    EXPECT_NE(nullptr, rules.GetChannelGuideInfo(0, 0));
    EXPECT_NE(nullptr, rules.GetMapRgnInfo(0, 0));
    EXPECT_EQ(5, +rules.GetGkTypeData(5).iGkNo);
    EXPECT_EQ(10 + 7, +rules.GetTurnStateData(7, 3).iTime);  // seeds before the failing one stay loaded
    // The failed load leaves no time for seed 4: the lookup answers 0, not a value from the ten
    // rows in the file.
    EXPECT_EQ(0, +rules.GetTurnStateData(7, 4).iTime);
    EXPECT_EQ(0, rules.GetTurnStateEffectTime(0, 1));     // the effect table comes later
    EXPECT_EQ(nullptr, rules.GetBossAtt(8));
    EXPECT_EQ(nullptr, rules.GetFreeChargeInfo());
    // Prices are scaled after the turn states: the boards hold the file values.
    EXPECT_EQ(RulesDataSet::BaseToll(3, 1), rules.GetMapRgnInfo(6, 0)->stRgn[3].GetPrice(1, RgnPrice_Toll));
}

TEST_F(RgnInfoTest, RequiredNamesAndUnknownNamesAreRefused) {
    struct Row {
        int nullSlot;
        const char* error;
    };
    // These five names are demanded as soon as the other tables are asked for. A missing one is
    // reported by the name of its parameter, as there is no path to show.
    const std::vector<Row> rows = {
        {CRgnInfo::RgnFile_ChannelGuide, "clpChannelGuideInfoFileName is null"},
        {CRgnInfo::RgnFile_Rgn, "clpRgnFileName is null"},
        {CRgnInfo::RgnFile_Gk, "clpGkFileName is null"},
        {CRgnInfo::RgnFile_TourPrice, "clpTourPriceFileName is null"},
        {CRgnInfo::RgnFile_BeachPrice, "clpBeachPriceFileName is null"},
    };
    std::vector<std::string> names(CRgnInfo::RgnFile_Count);
    // Sorts the file list by slot, which is the form LoadRgnInfo expects. Slots that the online
    // list does not use keep an empty name.
    for (const std::string& file : set.OnlineFiles()) names[CRgnInfo::GetFileSlot(file)] = file;
    for (const Row& row : rows) {
        const char* files[CRgnInfo::RgnFile_Count] = {};
        for (int slot = 0; slot < CRgnInfo::RgnFile_Count; ++slot)
            files[slot] = names[slot].empty() || slot == row.nullSlot ? nullptr : names[slot].c_str();
        // Unlike Load, which answers an empty string, LoadRgnInfo answers null on success.
        const char* error = rules.LoadRgnInfo(files);
        ASSERT_NE(nullptr, error) << row.error;
        EXPECT_STREQ(row.error, error);
    }
    // With every optional table skipped the required ones still load.
    const char* required[CRgnInfo::RgnFile_Count] = {};
    // The required names lie in the slots up to the turn states. The slots above stay null from
    // the array's initialisation, and their tables are skipped without an error.
    for (int slot = 0; slot <= CRgnInfo::RgnFile_TurnState; ++slot) required[slot] = names[slot].c_str();
    EXPECT_EQ(nullptr, rules.LoadRgnInfo(required));
    EXPECT_EQ(nullptr, rules.GetBossAtt(8));

    std::vector<std::string> unknown = set.OnlineFiles();
    unknown.push_back(set.Path("Mystery.dat"));
    EXPECT_EQ("unknown rules file " + set.Path("Mystery.dat"), rules.Load(unknown));
    // A list may name each file once. The repeated name is refused although the file itself is
    // valid, and the text differs from that for an unknown name.
    std::vector<std::string> twice = set.OnlineFiles();
    twice.push_back(set.Path("GoldenKey.dat"));
    EXPECT_EQ("rules file given twice " + set.Path("GoldenKey.dat"), rules.Load(twice));
}

TEST_F(RgnInfoTest, AChannelGuideAloneLoadsOnlyTheChannelGuide) {
    // The guide may be loaded by itself: no board name is demanded then, although the same gap is
    // an error when other files are named. The lookups of the tables not loaded answer null.
    ASSERT_EQ("", rules.Load({set.Path("ChannelGuideInfo.dat")}));
    EXPECT_NE(nullptr, rules.GetChannelGuideInfo(6, 8));
    EXPECT_EQ(nullptr, rules.GetMapRgnInfo(6, 8));
    EXPECT_EQ(set.Path("Nothing/ChannelGuideInfo.dat"), rules.Load({set.Path("Nothing/ChannelGuideInfo.dat")}));
}

// Every file of the set broken at once: the load reports the earliest in load order; with that one
// mended it reports the next, and so on. A one-byte file fails every size check.
TEST_F(RgnInfoTest, TheLoadStopsAtTheFirstBrokenFileInItsOrder) {
    struct Step {
        const char* file;
        bool online, story;  ///< in which list the file is named
    };
    // The sequence of these rows is the expected load order itself, so a table that moves in the
    // load has to move here too. Files in one list alone are marked, because the other list passes
    // over them.
    const std::vector<Step> order = {
        {"ChannelGuideInfo.dat", true, false},
        {"StoryMode_ChannelGuideInfo.dat", false, true},
        {"RgnInfo.dat", true, true},  // build limits
        {"RgnInfo0.dat", true, true},
        {"TourPrice.dat", true, true},
        {"BeachPrice.dat", true, true},
        {"GoldenKey.dat", true, true},
        {"TurnState0.dat", true, true},
        {"StoryMode_DicePercent.dat", false, true},
        {"StoryMode_BokbulbokCard.dat", false, true},
        {"StoryMode_BokbulbokTarget.dat", false, true},
        {"FreeTicket.dat", true, false},
        {"PlayerLv.dat", true, false},
        {"PlayerLvReward.dat", true, false},
        {"BossAtt.dat", true, true},
        {"BossSkill.dat", true, true},
        {"BossDice.dat", true, true},
        {"UserAtt.dat", true, true},
        {"TurnStateEffect.dat", true, true},
        {"StoryMode_FestivalBlockSet.dat", false, true},
        {"AchievementInfo.dat", true, true},
        {"AchievementGroup.dat", true, true},
        {"TempleDownLandCondition.dat", true, true},
    };
    for (const bool story : {false, true}) {
        for (size_t first = 0; first < order.size(); ++first) {
            // A file that the list does not name cannot be the one reported, so it is not used as
            // a starting point.
            if (!(story ? order[first].story : order[first].online)) continue;
            // Restores every file that the round before has broken; otherwise the earlier files
            // would still fail.
            set.Write();
            // The waiting-room ratio file is never read: breaking it changes nothing.
            set.WriteBytes("WaitingRoomBoardRatio.dat", std::string(1, '\0'));
            // Breaks this file and all behind it in the order. If the load read a later one first,
            // the returned path would name that file instead.
            for (size_t i = first; i < order.size(); ++i) set.WriteBytes(order[i].file, std::string(1, '\0'));
            CRgnInfo fresh;
            fresh.SetGlobalDataManager(&options);
            EXPECT_EQ(set.Path(order[first].file), fresh.Load(story ? set.StoryFiles() : set.OnlineFiles()))
                << (story ? "story" : "online") << " list, broken from " << order[first].file;
        }
    }

    // Prices are scaled after the turn states and before the later tables: without balance options
    // a broken turn-state file is reported, a broken free-ticket file is not reached.
    struct Bare {
        const char* broken;
        std::string error;
    };
    // Scaling falls between these two files. The turn states fail before the options are needed,
    // so their path is returned; with the free ticket file broken, the missing options are met
    // first.
    for (const Bare& row : std::vector<Bare>{{"TurnState2.dat", set.Path("TurnState2.dat")},
                                             {"FreeTicket.dat", "GlobalDataManager is null"}}) {
        set.Write();
        set.WriteBytes(row.broken, std::string(1, '\0'));
        CRgnInfo bare;
        EXPECT_EQ(row.error, bare.Load(set.OnlineFiles())) << row.broken;
    }

    // Boards are read map kind by map kind, each over seeds 0 to 6: of the rows (map 2, seed 0) and
    // (map 1, seed 5) the second is missed first.
    set.Write();
    std::vector<stChannelGuideInfo> guide;
    for (const stChannelGuideInfo& row : set.channelGuide) {
        const int seed = row.iChannel;
        const int mapKind = row.iMapKind;
        // Leaves out both rows at once, so the answer shows which board is looked for first.
        // Reading seed by seed would meet seed 0 of map 2 before seed 5 of map 1.
        if (!((mapKind == 2 && seed == 0) || (mapKind == 1 && seed == 5))) guide.push_back(row);
    }
    set.WriteRecords("ChannelGuideInfo.dat", guide);
    EXPECT_EQ("read Error " + set.Path("RgnInfo") + ", seed 5,  map 1", rules.Load(set.OnlineFiles()));
}

// The file records read from raw bytes: every field read by the rules sits at its documented offset
// and width (little-endian; one-byte fields unsigned, wider ones signed).
TEST(RgnFileRecords, FieldsSitAtTheirFileOffsets) {
    struct Row {
        const char* name;
        size_t size;    ///< record size in the file
        size_t offset;  ///< field offset
        int width;      ///< field width in bytes
        FieldReader field;
    };
    // The offsets follow from the packed layout. Block prices start at 27, with 32 bytes per
    // building kind and 8 per price, so the landmark takeover is at 27 + 4 x 32 + 3 x 8 = 179.
    // Build limits take 5 numbers per map, so map 8, landmark is at (8 x 5 + 4) x 4 = 176.
    const std::vector<Row> rows = {
        {"block: group", 193, 20, 1, Field<stRgnBlockInfo>([](const stRgnBlockInfo& r) { return r.cGroupNo; })},
        {"block: kind", 193, 21, 4, Field<stRgnBlockInfo>([](const stRgnBlockInfo& r) { return r.ePosType; })},
        {"block: land construction", 193, 27, 8,
         Field<stRgnBlockInfo>([](const stRgnBlockInfo& r) { return r.GetPrice(0, RgnPrice_Con); })},
        {"block: land sale", 193, 35, 8,
         Field<stRgnBlockInfo>([](const stRgnBlockInfo& r) { return r.GetPrice(0, RgnPrice_Sell); })},
        {"block: land toll", 193, 43, 8,
         Field<stRgnBlockInfo>([](const stRgnBlockInfo& r) { return r.GetPrice(0, RgnPrice_Toll); })},
        {"block: land takeover", 193, 51, 8,
         Field<stRgnBlockInfo>([](const stRgnBlockInfo& r) { return r.GetPrice(0, RgnPrice_Take); })},
        {"block: villa construction", 193, 59, 8,
         Field<stRgnBlockInfo>([](const stRgnBlockInfo& r) { return r.GetPrice(1, RgnPrice_Con); })},
        {"block: landmark takeover", 193, 179, 8,
         Field<stRgnBlockInfo>([](const stRgnBlockInfo& r) { return r.GetPrice(4, RgnPrice_Take); })},
        {"block: story value", 193, 189, 4, Field<stRgnBlockInfo>([](const stRgnBlockInfo& r) { return r.iStoryValue; })},
        {"build limit: map 1 land", 180, 20, 4,
         Field<stBuildLimitInfo>([](const stBuildLimitInfo& r) { return r.iLap[1][0]; })},
        {"build limit: map 8 landmark", 180, 176, 4,
         Field<stBuildLimitInfo>([](const stBuildLimitInfo& r) { return r.iLap[8][4]; })},
        {"chance card: number", 21, 0, 4, Field<stGkTypeData>([](const stGkTypeData& r) { return r.iGkNo; })},
        {"chance card: keep", 21, 4, 1, Field<stGkTypeData>([](const stGkTypeData& r) { return r.cKeep; })},
        {"chance card: category", 21, 5, 4, Field<stGkTypeData>([](const stGkTypeData& r) { return r.iCategory; })},
        {"chance card: turns", 21, 9, 1, Field<stGkTypeData>([](const stGkTypeData& r) { return r.cTurns; })},
        {"chance card: action", 21, 17, 4, Field<stGkTypeData>([](const stGkTypeData& r) { return r.iActionKind; })},
        {"turn state: base", 29, 0, 4, Field<stTURN_STATE_DATA>([](const stTURN_STATE_DATA& r) { return r.iTime; })},
        {"turn state: no escalation", 29, 4, 1,
         Field<stTURN_STATE_DATA>([](const stTURN_STATE_DATA& r) { return r.bNoEscalation; })},
        {"turn state: level 2", 29, 5, 4,
         Field<stTURN_STATE_DATA>([](const stTURN_STATE_DATA& r) { return r.iLevel2Time; })},
        {"turn state: level 1", 29, 9, 4,
         Field<stTURN_STATE_DATA>([](const stTURN_STATE_DATA& r) { return r.iLevel1Time; })},
        {"turn state: computer", 29, 13, 4, Field<stTURN_STATE_DATA>([](const stTURN_STATE_DATA& r) { return r.iAiTime; })},
        {"turn state: effect extra", 29, 17, 4,
         Field<stTURN_STATE_DATA>([](const stTURN_STATE_DATA& r) { return r.iEffectExtra; })},
        {"turn state: throw extra", 29, 21, 4,
         Field<stTURN_STATE_DATA>([](const stTURN_STATE_DATA& r) { return r.iThrowExtra; })},
        {"turn state: boss extra", 29, 25, 4,
         Field<stTURN_STATE_DATA>([](const stTURN_STATE_DATA& r) { return r.iBossExtra; })},
        {"effect: key", 32, 0, 4, Field<_TURNSTATE_EFFECT_DATA>([](const _TURNSTATE_EFFECT_DATA& r) { return r.iKey; })},
        {"effect: seed 6", 32, 28, 4,
         Field<_TURNSTATE_EFFECT_DATA>([](const _TURNSTATE_EFFECT_DATA& r) { return r.iTime[6]; })},
        {"guide: channel", 104, 0, 4, Field<stChannelGuideInfo>([](const stChannelGuideInfo& r) { return r.iChannel; })},
        {"guide: map kind", 104, 4, 4, Field<stChannelGuideInfo>([](const stChannelGuideInfo& r) { return r.iMapKind; })},
        {"guide: board file", 104, 8, 4,
         Field<stChannelGuideInfo>([](const stChannelGuideInfo& r) { return r.iRgnFileNo; })},
        {"guide: human cards", 104, 20, 4,
         Field<stChannelGuideInfo>([](const stChannelGuideInfo& r) { return r.iGkProIndex; })},
        {"guide: computer cards", 104, 24, 4,
         Field<stChannelGuideInfo>([](const stChannelGuideInfo& r) { return r.iAiGkProIndex; })},
        {"guide: first-lap island", 104, 28, 4,
         Field<stChannelGuideInfo>([](const stChannelGuideInfo& r) { return r.iFirstLapIsland; })},
        {"guide: match mode", 104, 68, 4,
         Field<stChannelGuideInfo>([](const stChannelGuideInfo& r) { return r.iMatchModeOnOff; })},
        {"guide: betting", 104, 84, 4,
         Field<stChannelGuideInfo>([](const stChannelGuideInfo& r) { return r.iBettingOnOff; })},
        {"guide: finish 1", 104, 88, 4,
         Field<stChannelGuideInfo>([](const stChannelGuideInfo& r) { return r.iFinishKind1; })},
        {"guide: finish 2", 104, 92, 4,
         Field<stChannelGuideInfo>([](const stChannelGuideInfo& r) { return r.iFinishKind2; })},
        {"guide: finish 3", 104, 96, 4,
         Field<stChannelGuideInfo>([](const stChannelGuideInfo& r) { return r.iFinishKind3; })},
        {"guide: loan cap", 104, 100, 4, Field<stChannelGuideInfo>([](const stChannelGuideInfo& r) { return r.iMaxLoan; })},
        {"card odds: phase 1, 3 players, rank 3, card 5", 48384, (((1 * 4 + 2) * 4 + 3) * 42 + 5) * 4, 4,
         Field<stGKProInfo>([](const stGKProInfo& r) { return r.iWeight[1][2][3][5]; })},
        {"dice: last pair", 148, 140, 4, Field<stStoryDicePercent>([](const stStoryDicePercent& r) { return r.iWeight[35]; })},
        {"dice: total", 148, 144, 4, Field<stStoryDicePercent>([](const stStoryDicePercent& r) { return r.iTotal; })},
        {"roulette card: first weight", 20, 4, 4,
         Field<stBokbulbokCardPro>([](const stBokbulbokCardPro& r) { return r.iWeight[0]; })},
        {"roulette card: target column", 20, 16, 4,
         Field<stBokbulbokCardPro>([](const stBokbulbokCardPro& r) { return r.iTargetColumn; })},
        {"roulette target: fifth weight", 24, 20, 4,
         Field<stBokbulbokTargetPro>([](const stBokbulbokTargetPro& r) { return r.iWeight[4]; })},
        {"free charge: interval", 28, 16, 4,
         Field<stFreeChargeInfo>([](const stFreeChargeInfo& r) { return r.iChargeTime; })},
        {"level: experience", 82, 0, 4, Field<stLevelTableInfo>([](const stLevelTableInfo& r) { return r.iExp; })},
        {"level: reward list", 82, 12, 4,
         Field<stLevelTableInfo>([](const stLevelTableInfo& r) { return r.iRewardIndex; })},
        {"level reward: list", 12, 0, 4,
         Field<stLevelRewardTableInfo>([](const stLevelRewardTableInfo& r) { return r.iListIndex; })},
        {"level reward: item", 12, 8, 4,
         Field<stLevelRewardTableInfo>([](const stLevelRewardTableInfo& r) { return r.iItemId; })},
        {"level point: second key", 20, 4, 4,
         Field<GAME_RESULT_REWARD_INFO>([](const GAME_RESULT_REWARD_INFO& r) { return r.iKey2; })},
        {"boss: hp 3 players", 40, 8, 4, Field<BOSS_ATT>([](const BOSS_ATT& r) { return r.iHp3; })},
        {"boss: hp 4 players", 40, 12, 4, Field<BOSS_ATT>([](const BOSS_ATT& r) { return r.iHp4; })},
        {"boss: tower counter", 40, 20, 4, Field<BOSS_ATT>([](const BOSS_ATT& r) { return r.iTopCount; })},
        {"boss: finish type", 40, 28, 4, Field<BOSS_ATT>([](const BOSS_ATT& r) { return r.iFinishType; })},
        {"boss: heal", 40, 32, 4, Field<BOSS_ATT>([](const BOSS_ATT& r) { return r.iHealPer; })},
        {"boss: appearance reward", 40, 36, 4, Field<BOSS_ATT>([](const BOSS_ATT& r) { return r.iRegenRewardPer; })},
        {"user attack: kind", 16, 4, 4, Field<USER_ATT>([](const USER_ATT& r) { return r.iKind; })},
        {"user attack: attack", 16, 12, 4, Field<USER_ATT>([](const USER_ATT& r) { return r.iAttack; })},
        {"boss dice: damage", 12, 8, 4, Field<BOSS_DICE>([](const BOSS_DICE& r) { return r.iDamagePer; })},
        {"boss skill: boss", 28, 4, 4, Field<BOSS_SKILL>([](const BOSS_SKILL& r) { return r.iBossIndex; })},
        {"boss skill: list", 28, 12, 4, Field<BOSS_SKILL>([](const BOSS_SKILL& r) { return r.iList; })},
        {"boss skill: value 2", 28, 20, 4, Field<BOSS_SKILL>([](const BOSS_SKILL& r) { return r.iValue2; })},
        {"boss skill: weight", 28, 24, 4, Field<BOSS_SKILL>([](const BOSS_SKILL& r) { return r.iWeight; })},
        {"festival: multiple", 12, 8, 4, Field<stFestivalBlockSet>([](const stFestivalBlockSet& r) { return r.iMultiple; })},
        {"land-down: mode", 8, 4, 4, Field<stDownLandCondition>([](const stDownLandCondition& r) { return r.iMode; })},
        {"tour rate: third", 12, 8, 4, Field<stTourPriceInfo>([](const stTourPriceInfo& r) { return r.iRate[2]; })},
        {"achievement: box", 122, 4, 4,
         Field<_ACHIEVEMENT_INFO_DATA>([](const _ACHIEVEMENT_INFO_DATA& r) { return r.iBoxIndex; })},
        {"achievement group: key", 16, 12, 4,
         Field<_ACHIEVEMENT_GROUP_DATA>([](const _ACHIEVEMENT_GROUP_DATA& r) { return r.iAchievementKey; })},
    };
    for (const Row& row : rows) {
        // Stops before the read when the size differs, since the reader copies a whole record out
        // of a buffer of exactly this length.
        ASSERT_EQ(row.size, row.field.size) << row.name << ": record size";
        std::vector<uint8_t> bytes(row.size);
        // 37 is odd, so the byte values repeat only after 256 positions, and a field read one byte
        // off gives another number. The pattern starts 81 A6 CB F0, so a 4-byte field at offset 0
        // is negative and tests the sign as well.
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 0x81);  // no two alike nearby
        EXPECT_EQ(LittleEndian(bytes, row.offset, row.width, row.width > 1), row.field.read(bytes)) << row.name;
    }
}

TEST_F(RgnInfoTest, AProbabilityTableOfAnotherSizeIsSkipped) {
    // One table gets a byte too many and the other is 4 bytes short, which shows that the size
    // must match exactly. Unlike the other tables, a wrong size here is no error: the load
    // succeeds and the lookup answers null.
    set.AppendBytes("StoryMode_GKPro1.dat", std::string(1, '\0'));
    set.WriteBytes("AI_GKPro2.dat", std::string(sizeof(stGKProInfo) - 4, '\0'));
    ASSERT_EQ("", rules.Load(set.StoryFiles()));
    EXPECT_EQ(nullptr, rules.GetGKProInfobyGKProIndexType(1, false));
    EXPECT_EQ(nullptr, rules.GetGKProInfobyGKProIndexType(2, true));
    EXPECT_NE(nullptr, rules.GetMapRgnInfo(6, MapKind_TempleMap));
}

// ---- Lookups of the smaller tables ----

TEST_F(RgnInfoTest, ChanceCardTypesAnswerBlankOutsideOneToFortyOne) {
    ASSERT_EQ("", rules.Load(set.OnlineFiles()));
    struct Row {
        int kind, gkNo, keep, category, turns, action;
    };
    // Kinds 0, 42 and -1 expect a record of zeros. The lookup answers a record and not a pointer,
    // so a caller recognises an unknown card by its number 0.
    const std::vector<Row> rows = {
        {1, 1, 0, 1, 1, 1}, {3, 3, 1, 3, 3, 1}, {41, 41, 0, 1, 1, 1},
        {0, 0, 0, 0, 0, 0}, {42, 0, 0, 0, 0, 0}, {-1, 0, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        const stGkTypeData card = rules.GetGkTypeData(row.kind);
        EXPECT_EQ(row.gkNo, +card.iGkNo) << "kind " << row.kind;
        EXPECT_EQ(row.keep, +card.cKeep) << "kind " << row.kind;
        EXPECT_EQ(row.category, +card.iCategory) << "kind " << row.kind;
        EXPECT_EQ(row.turns, +card.cTurns) << "kind " << row.kind;
        EXPECT_EQ(row.action, +card.iActionKind) << "kind " << row.kind;
    }
}

TEST_F(RgnInfoTest, LevelTablesAnswerLevelsExperienceAndRewards) {
    ASSERT_EQ("", rules.Load(set.OnlineFiles()));
    // The load sets this global to the number of levels in the file, and the level lookups below
    // stay within it.
    EXPECT_EQ(3, MAX_PLAYER_LEVEL);
    struct Row {
        int64_t exp;
        int level;
    };
    // The experience of a row is where its level begins: 100 already counts as level 2 and 300 as
    // level 3. Amounts beyond the last row stay at level 3, and a negative amount gives level 1.
    for (const Row& row : std::vector<Row>{{0, 1}, {50, 1}, {100, 2}, {299, 2}, {300, 3}, {99999, 3}, {-5, 1}})
        EXPECT_EQ(row.level, rules.GetExpToLevel(row.exp)) << "exp " << row.exp;
    EXPECT_EQ(100, rules.GetLevelToMaxExp(2));
    EXPECT_EQ(0, rules.GetLevelToMaxExp(0));
    EXPECT_EQ(0, rules.GetLevelToMaxExp(4));
    // The answer depends on the levels of the two amounts and not on their difference: 99 to 100
    // goes from level 1 to 2, while 100 to 299 stays within level 2.
    EXPECT_TRUE(rules.CheckLevelUP(99, 100));
    EXPECT_FALSE(rules.CheckLevelUP(100, 299));
    stLevelTableInfo level{};
    // The argument is an index from 0, so 2 reads the row of level 3. GetLevelToMaxExp takes the
    // level itself, so its 2 reads the row before.
    EXPECT_TRUE(rules.GetLevelTableInfo(2, level));
    EXPECT_EQ(300, +level.iExp);
    EXPECT_FALSE(rules.GetLevelTableInfo(3, level));
    EXPECT_FALSE(rules.GetLevelTableInfo(-1, level));
    ASSERT_NE(nullptr, rules.GetLevelRewardTable(1));
    EXPECT_EQ(std::vector<int>{1002}, *rules.GetLevelRewardTable(1));  // the item id 0 row adds nothing
    // The two cases differ for a caller: list 99 is valid and merely empty, while list 100 does
    // not exist and answers null.
    EXPECT_TRUE(rules.GetLevelRewardTable(99)->empty());
    EXPECT_EQ(nullptr, rules.GetLevelRewardTable(100));
    EXPECT_EQ(nullptr, rules.GetGameResultRewardInfo(0, 0));  // no level point file online

    // The free-charge interval is turned from minutes into milliseconds.
    ASSERT_NE(nullptr, rules.GetFreeChargeInfo());
    EXPECT_EQ(30 * 60000, +rules.GetFreeChargeInfo()->iChargeTime);
}

TEST_F(RgnInfoTest, BossTablesKeepTheFirstRowOfAKeyAndGroupTheSkills) {
    ASSERT_EQ("", rules.Load(set.OnlineFiles()));
    ASSERT_NE(nullptr, rules.GetBossAtt(24));
    EXPECT_EQ(3500, +rules.GetBossAtt(24)->iHp3);
    EXPECT_EQ(FinishType_Boss_Kill_2, +rules.GetBossAtt(24)->iFinishType);
    EXPECT_EQ(nullptr, rules.GetBossAtt(9));

    ASSERT_NE(nullptr, rules.GetUserAtt(3, 2));
    EXPECT_EQ(20, +rules.GetUserAtt(3, 2)->iAttack);  // the second (3, 2) row is ignored
    // The key joins both arguments: 2 x 1000 + 3 = 2003.
    EXPECT_EQ(2003, +rules.GetUserAtt(3, 2)->iKey);
    EXPECT_EQ(40, +rules.GetUserAtt(1, 2)->iAttack);
    EXPECT_EQ(nullptr, rules.GetUserAtt(2, 1));
    EXPECT_EQ(2, rules.GetUserAttPlayerLevelCount());

    EXPECT_EQ(150, rules.GetBossDiceAddDamagePer(7));
    // A dice value without a row adds 0 damage, so callers need no separate check.
    EXPECT_EQ(0, rules.GetBossDiceAddDamagePer(8));
    EXPECT_EQ(2u, rules.GetBossDiceTable().size());

    // Boss 8: rewards 11 (3) and 12 (7); counter 3 (4); the row of list 9 is ignored.
    EXPECT_EQ(10, rules.GetBossSkillWeightSum(8, true));
    EXPECT_EQ(4, rules.GetBossSkillWeightSum(8, false));
    EXPECT_EQ(0, rules.GetBossSkillWeightSum(24, true));
    ASSERT_NE(nullptr, rules.GetBossAttackReward(8, 12));
    EXPECT_EQ(60, +rules.GetBossAttackReward(8, 12)->iValue1);
    // List 3 exists for this boss, but as a counter. The reward lookup does not find it, so the
    // two groups are not mixed.
    EXPECT_EQ(nullptr, rules.GetBossAttackReward(8, 3));
    ASSERT_NE(nullptr, rules.GetBossAttackCounter(8, 3));
    EXPECT_EQ(nullptr, rules.GetBossAttackCounter(8, 4));
    EXPECT_EQ(nullptr, rules.GetBossSkillList(24, false));

    struct Row {
        int players, limit, mode;
    };
    // The player count selects the condition, from 2 to 4. The counts just outside that range
    // answer null.
    for (const Row& row : std::vector<Row>{{2, 10, 0}, {3, 8, 0}, {4, 6, 1}}) {
        const stDownLandCondition* condition = rules.GetDownLandCondition(row.players);
        ASSERT_NE(nullptr, condition) << row.players << " players";
        EXPECT_EQ(row.limit, +condition->iTurnLimit) << row.players << " players";
        EXPECT_EQ(row.mode, +condition->iMode) << row.players << " players";
    }
    EXPECT_EQ(nullptr, rules.GetDownLandCondition(1));
    EXPECT_EQ(nullptr, rules.GetDownLandCondition(5));
}

TEST_F(RgnInfoTest, SmallLoadersKeepTheirOwnRulesForNamesAndReloads) {
    // A null name means "no such table" and counts as success, while an empty name is tried as a
    // file and fails. LoadBossAtt further down accepts both.
    EXPECT_TRUE(rules.LoadPlayerLv(nullptr));
    EXPECT_FALSE(rules.LoadPlayerLv(""));
    // Rewards with no level table succeed without reading (the file need not exist).
    EXPECT_TRUE(rules.LoadPlayerLvReward(set.Path("Missing.dat").c_str()));
    ASSERT_TRUE(rules.LoadPlayerLv(set.Path("PlayerLv.dat").c_str()));
    // The same missing file that was accepted before now fails, because a level table is present
    // and the rewards have to be read. So the level table has to be loaded first.
    EXPECT_FALSE(rules.LoadPlayerLvReward(set.Path("Missing.dat").c_str()));

    // A shorter level table overwrites the first entries; the third stays but is not reached.
    std::vector<stLevelTableInfo> two(set.levels.begin(), set.levels.begin() + 2);
    // Level 2 now begins at 50 instead of 100, so the answers for 49 and 60 can come only from the
    // new table.
    two[1].iExp = 50;
    set.WriteRecords("PlayerLv2.dat", two);
    ASSERT_TRUE(rules.LoadPlayerLv(set.Path("PlayerLv2.dat").c_str()));
    EXPECT_EQ(2, MAX_PLAYER_LEVEL);
    EXPECT_EQ(2, rules.GetExpToLevel(60));
    EXPECT_EQ(1, rules.GetExpToLevel(49));
    stLevelTableInfo level{};
    EXPECT_FALSE(rules.GetLevelTableInfo(2, level));

    EXPECT_TRUE(rules.LoadBossAtt(nullptr));
    EXPECT_TRUE(rules.LoadBossAtt(""));
    EXPECT_EQ(nullptr, rules.GetBossAtt(8));

    // Festival settings replace what was read before.
    ASSERT_TRUE(rules.LoadFestivalBlockSetting(set.Path("StoryMode_FestivalBlockSet.dat").c_str()));
    // One row for one setting. The rows of the first file have to be gone, or the lookup would
    // still add 2 and 5.
    set.WriteRecords("Festival2.dat", std::vector<stFestivalBlockSet>{{0, MapKind_World_8, 9}});
    ASSERT_TRUE(rules.LoadFestivalBlockSetting(set.Path("Festival2.dat").c_str()));
    std::vector<int> multiples;
    rules.GetFestivalBlockSetting(0, MapKind_World_8, multiples);
    EXPECT_EQ(std::vector<int>{9}, multiples);
    rules.GetFestivalBlockSetting(1, MapKind_Space, multiples);
    // The setting has no row any more, so nothing is appended and the 9 from the call before is
    // all that the vector holds.
    EXPECT_EQ(std::vector<int>{9}, multiples);
}

TEST_F(RgnInfoTest, AFreeChargeIntervalTooLongForMillisecondsIsHeldAtTheLimit) {
    set.freeCharge[0].iChargeTime = 40000;  // 40000 x 60000 = 2.4e9 ms, beyond 32 bits
    set.Write();
    ASSERT_EQ("", rules.Load(set.OnlineFiles()));
    ASSERT_NE(nullptr, rules.GetFreeChargeInfo());
    // The largest 32-bit value is 2147483647. Without the limit, 2400000000 would wrap to a
    // negative interval.
    EXPECT_EQ(INT32_MAX, +rules.GetFreeChargeInfo()->iChargeTime);
}

// ---- Through the global state: "Data/" names found on the search path ----

class GlobalRgnInfoTest : public RgnInfoTest {
protected:
    // The base class writes the files and loads the options first. The shared objects are purged
    // before the global state is fetched, so the test works on a new instance and not on one left
    // by another test.
    void SetUp() override {
        RgnInfoTest::SetUp();
        gfx::test::resetEngine();
        cGlobal::purgeSharedClass();
        cRoom::purgeSharedClass();
        // The folder name ends in "Data/", five characters. Cutting them off leaves the parent, so
        // that names such as "Data/GoldenKey.dat" are found through the search path.
        Q7FileUtils::addSearchPath(set.Dir().substr(0, set.Dir().size() - 5).c_str(), 0, 0);  // folder above "Data/"
        global = cGlobal::sharedClass();
        global->getInventory()->setGlobalDataManager(&options);  // the balance options the tables would load
    }
    // The shared objects go before the fixture's own members are destroyed, because the inventory
    // was given a pointer to the options of this fixture. The search path is emptied too, so that
    // later tests do not find these files.
    void TearDown() override {
        cGlobal::purgeSharedClass();
        cRoom::purgeSharedClass();
        Q7FileUtils::ClearSearchPath();
        gfx::test::resetEngine();
        RgnInfoTest::TearDown();
    }
    cGlobal* global = nullptr;
};

TEST_F(GlobalRgnInfoTest, AFailedLoadShowsItsTextInAMessageBox) {
    struct Row {
        const char* name;
        std::function<void(RulesDataSet&)> breakSet;
        bool story;
        // A failed load is shown as "Error : " followed by the text that the load returned, with
        // names relative to the search path.
        const char* text;   ///< expected box text, null: no box
        const char* title;
    };
    const std::vector<Row> rows = {
        {"complete set", [](RulesDataSet&) {}, false, nullptr, nullptr},
        {"complete story set", [](RulesDataSet&) {}, true, nullptr, nullptr},
        {"chance card numbered wrong",
         [](RulesDataSet& s) {
             // Works on a copy, so the set in memory stays intact and the next Write restores a
             // good file.
             std::vector<stGkTypeData> cards = s.gkTypes;
             cards[7].iGkNo = 8;
             s.WriteRecords("GoldenKey.dat", cards);
         },
         false, "Error : Data/GoldenKey.dat", "LoadRgnInfoError"},
        {"channel guide row missing",
         [](RulesDataSet& s) {
             std::vector<stChannelGuideInfo> guide = s.channelGuide;
             // The last of the 63 rows is 8 x 7 + 6 = 62, that is map 8, seed 6.
             guide.pop_back();  // map 8, seed 6
             s.WriteRecords("ChannelGuideInfo.dat", guide);
         },
         false, "Error : read Error Data/RgnInfo, seed 6,  map 8", "LoadRgnInfoError"},
        {"story cards short",
         [](RulesDataSet& s) { s.WriteBytes("StoryMode_BokbulbokCard.dat", std::string(20, '\0')); }, true,
         "Error : Data/StoryMode_BokbulbokCard.dat", "LoadRgnInfoStoryModeError"},
    };
    for (const Row& row : rows) {
        set.Write();
        row.breakSet(set);
        // The count runs on across the rows, so each row compares with the value taken just before
        // its load.
        const int shown = testprobe::messageBoxCount();
        if (row.story)
            global->LoadRgnInfoStoryMode();
        else
            global->LoadRgnInfo();
        // The tables are reachable after a failed load as well; a caller that gets a pointer here
        // cannot take it as a sign of success.
        CRgnInfo* rules = row.story ? global->getRgnInfoStoryMode() : global->getRgnInfo();
        ASSERT_NE(nullptr, rules) << row.name;
        if (row.text == nullptr) {
            EXPECT_EQ(shown, testprobe::messageBoxCount()) << row.name;
            EXPECT_NE(nullptr, rules->GetMapRgnInfo(6, MapKind_TempleMap)) << row.name;
        } else {
            EXPECT_EQ(shown + 1, testprobe::messageBoxCount()) << row.name;
            EXPECT_STREQ(row.text, testprobe::lastMessageBoxText()) << row.name;
            // The title tells the two lists apart: the story load uses a title of its own.
            EXPECT_STREQ(row.title, testprobe::lastMessageBoxTitle()) << row.name;
        }
    }
}

TEST_F(GlobalRgnInfoTest, StartMoneyFollowsTheSeedSelectedInTheRoom) {
    rules.SetGlobalDataManager(&options);
    // Option 0 of a seed is its start money. The two seeds get different amounts, so the answer
    // shows which seed was read.
    options.SetOptionData(2, 0, 1234567);
    options.SetOptionData(3, 0, 50);
    // The seed is not passed to the lookup; it is read from the shared room at the time of the
    // call, so changing the selection changes the next answer without a reload.
    cRoom::sharedClass()->setSelectSeedType(2);
    EXPECT_EQ("1,234,567", rules.getClassStartMoney());
    cRoom::sharedClass()->setSelectSeedType(3);
    EXPECT_EQ("50", rules.getClassStartMoney());
    // Seed 9 is outside 0 to 6, so the answer is the text "0" and not the amount of the seed
    // selected before.
    cRoom::sharedClass()->setSelectSeedType(9);
    EXPECT_EQ("0", rules.getClassStartMoney());
}

}  // namespace
