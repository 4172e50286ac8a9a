// @file Tests of the construction, sale, takeover and toll prices, the toll multiplier and the balance rates.
#include "rules/CRgnInfo.h"
#include "rules/CStoryModeRgnInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/DataFileWriter.h"
#include "data/GlobalDataManager.h"
#include "rules/stSTRUCT_INFO.h"
#include "tests/rules/RulesDataSet.h"

namespace {

// The top of the signed 64-bit range is about 9.22e18. Toll sums and products that pass it are
// expected to stop here instead of wrapping to a negative amount.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// The test board (24 blocks, the same file for every seed and map kind):
//   block 1 state:  land con 1000 sell 500 toll 100 take 2000
//                   villa 999/450/250/1800, building 3000/1500/700/6000,
//                   hotel 5000/2500/1200/10000, landmark 10000/5000/3000/20000
//   block 2 tour:   land con 400 sell 200 toll 300 take 800
//   block 3 beach:  land toll 500
//   block 4 state:  land and villa tolls 6e18 each (their sum passes the 64-bit limit)
// Seed 1 scales construction, sale and takeover by 200 % and the toll by 50 %; the others by 100 %.
// Tour rates 150, 250, 320 % (factors 1, 2, 3); beach rates 100, 200, 99 % (factors 1, 2, 0).
// Boss 12 has the toll counter (counter-attack 2) with 50 %, boss 13 with 150 %.
const int64_t kState[5][4] = {
    {1000, 500, 100, 2000}, {999, 450, 250, 1800}, {3000, 1500, 700, 6000},
    {5000, 2500, 1200, 10000}, {10000, 5000, 3000, 20000},
};

// Builds an owned block holding the listed structure kinds, numbered as the rows of kState: 0
// land, 1 villa, 2 building, 3 hotel, 4 landmark. An empty list gives an owned block with nothing
// built. Each later field starts at zero, so a test row has to set just the effect it is about.
stSTRUCT_INFO Record(std::initializer_list<int> kinds) {
    stSTRUCT_INFO record;
    // Clearing has to come before the owner flag and the structures, which it would wipe. It also
    // relies on stSTRUCT_INFO staying plain data: a member with a constructor could not be cleared
    // this way.
    std::memset(&record, 0, sizeof(record));
    record.bOwnerFlag = 1;
    for (int kind : kinds) SetStructBuild(&record, kind);
    return record;
}

// The packet counterpart of Record. It writes the structure cells directly, so a kind is used as a
// plain index and must be 0 to 4. The cell value has to be 1, because the price code does not
// count a cell holding 2 as built.
stSTRUCT_INFO_PACKET Packet(std::initializer_list<int> kinds) {
    stSTRUCT_INFO_PACKET record{};
    for (int kind : kinds) record.stStruct.cCell[kind] = 1;
    return record;
}

// Supplies the tests with one small set of data files, the options read from them and a loaded
// rules object. GoogleTest builds a new fixture for each test, so a limit or option changed in one
// test does not reach the next.
class PricesTest : public ::testing::Test {
protected:
    // The order matters: the files have to exist before the loaders open them, and the options
    // with their seed ratios are filled before the board that is scaled by them. A fatal failure
    // here keeps the test body from running.
    void SetUp() override {
        WriteTables();
        ASSERT_TRUE(options.LoadOptionData("Data/Option.dat"));
        ASSERT_TRUE(options.LoadSeedInfo("Data/SeedCfg.dat"));
        // The option file leaves the toll cap at 0, which means no cap. A cap of 1000 on the seven
        // seeds turns capping on while staying above the largest product in the tables that use
        // it, 768, so rows that do not lower it see their full multiple.
        for (int seed = 0; seed < 7; ++seed) options.SetOptionData(seed, Type_OptionTollMoney_Limit, 1000);
        LoadInto(rgn);
    }

    // Connects a rules object to the fixture's options and loads the board into it. Tests with
    // their own subclass call it too, so they share the same prices, and SetLimit acts on them as
    // well. The options are handed over by address and must outlive the target; as a fixture
    // member they outlive a local of a test body.
    void LoadInto(CRgnInfo& target) {
        target.SetGlobalDataManager(&options);
        // The braces set each entry to null, and the entries are then filled by their enum index,
        // so the order of the assignments does not matter and an unnamed entry stays null.
        const char* files[CRgnInfo::RgnFile_Count] = {};
        files[CRgnInfo::RgnFile_ChannelGuide] = "Data/ChannelGuideInfo.dat";
        // This one is a prefix without an extension. The build limits are in the prefix plus
        // ".dat", and the board is in the prefix plus the file number of the channel guide plus
        // ".dat", here Data/RgnInfo1.dat.
        files[CRgnInfo::RgnFile_Rgn] = "Data/RgnInfo";
        files[CRgnInfo::RgnFile_TourPrice] = "Data/TourPrice.dat";
        files[CRgnInfo::RgnFile_BeachPrice] = "Data/BeachPrice.dat";
        files[CRgnInfo::RgnFile_Gk] = "Data/GoldenKey.dat";
        files[CRgnInfo::RgnFile_BossSkill] = "Data/BossSkill.dat";
        // A null result means success; otherwise the text says what failed and is printed with the
        // assertion.
        const char* error = target.LoadRgnInfo(files);
        ASSERT_EQ(error, nullptr) << error;
    }

    // Writes the complete set of input files. Row structures are cleared before their fields are
    // set, so columns a test does not care about are zero in the file and not leftover memory.
    void WriteTables() {
        // The 215 entries make 214 the last valid option index, which is why the rate test asks
        // for 215 as the first one past the end. Entries not set below stay 0.
        std::vector<int64_t> optionFile(215, 0);
        optionFile[Type_WithdrawInit] = 1000000; // base of the seed money limits
        files.Write("Data/Option.dat", optionFile);

        std::vector<stSEED_CFG> seeds(7);
        for (int seed = 0; seed < 7; ++seed) {
            std::memset(&seeds[seed], 0, sizeof(stSEED_CFG));
            seeds[seed].iSeedRatio = 100;
            // Giving seed 1 ratios of 200 and 50 moves building and toll prices in opposite
            // directions, so a mix-up of the two ratios would show: the land of block 1 costs 2000
            // to build and 50 to visit on that seed.
            seeds[seed].iStructRatio = seed == 1 ? 200 : 100;
            seeds[seed].iTollRatio = seed == 1 ? 50 : 100;
        }
        // The four deal ratios cover the cases of GetGameChargeRate: 10 gives 0.1, 0 gives 0, the
        // negative one reads as 0, and 250 gives 2.5, so there is no upper bound at 1.
        seeds[0].iGameDealRatio = 10;
        seeds[1].iGameDealRatio = 0;
        seeds[2].iGameDealRatio = -5;
        seeds[3].iGameDealRatio = 250;
        seeds[0].limitsSeedMoney = 250; // percent of option 0: 2,500,000
        // A negative limit is stored on purpose: GetSeedLimitMoney is expected to answer 0 for it
        // and not the negative product.
        seeds[3].limitsSeedMoney = -10; // -100,000
        files.Write("Data/SeedCfg.dat", seeds);

        std::vector<stChannelGuideInfo> guide;
        // One row for each pair of 7 channels and 9 map kinds, 63 in total, all naming board file
        // 1. Tests can therefore change the seed or map kind and still meet the same blocks, with
        // just the seed's ratios differing.
        for (int channel = 0; channel < 7; ++channel) {
            for (int mapKind = 0; mapKind < 9; ++mapKind) {
                stChannelGuideInfo row;
                std::memset(&row, 0, sizeof(row));
                row.iChannel = channel;
                row.iMapKind = mapKind;
                row.iRgnFileNo = 1;
                row.iGkProIndex = -1;
                row.iAiGkProIndex = -1;
                guide.push_back(row);
            }
        }
        files.Write("Data/ChannelGuideInfo.dat", guide);

        stBuildLimitInfo limits;
        std::memset(&limits, 0, sizeof(limits));
        // The laps needed for the five kinds leave out 4, so a player on lap 4 may build the hotel
        // (3) but not yet the landmark (5). The rows of the other map kinds stay zero, which lets
        // each kind pass from lap 0.
        const int32_t world[5] = {0, 1, 2, 3, 5};
        for (int kind = 0; kind < 5; ++kind) limits.iLap[MapKind_World_8][kind] = world[kind];
        files.Write("Data/RgnInfo.dat", std::vector<stBuildLimitInfo>{limits});

        std::vector<stRgnBlockInfo> blocks(24);
        std::memset(blocks.data(), 0, blocks.size() * sizeof(stRgnBlockInfo));
        // Every block first becomes a golden key block, and the first five are then given their
        // own types. Blocks 5 to 23 keep this type and have no prices.
        for (stRgnBlockInfo& block : blocks) block.ePosType = PosType_GoldenKey;
        blocks[0].ePosType = PosType_Start;
        blocks[1].ePosType = PosType_State;
        for (int kind = 0; kind < 5; ++kind) {
            // The columns follow the order of kState: construction, sale, toll, takeover.
            for (int column = 0; column < 4; ++column) blocks[1].iPrice[kind][column] = kState[kind][column];
        }
        blocks[2].ePosType = PosType_Tour;
        const int64_t tour[4] = {400, 200, 300, 800};
        for (int column = 0; column < 4; ++column) blocks[2].iPrice[0][column] = tour[column];
        blocks[3].ePosType = PosType_Beach;
        blocks[3].iPrice[0][RgnPrice_Toll] = 500;
        blocks[4].ePosType = PosType_State;
        // Each amount fits in 64 bits by itself, while the sum of 1.2e19 does not, so the overflow
        // can arise only when land and villa are added together.
        blocks[4].iPrice[0][RgnPrice_Toll] = 6000000000000000000LL;
        blocks[4].iPrice[1][RgnPrice_Toll] = 6000000000000000000LL;
        files.Write("Data/RgnInfo1.dat", blocks);

        // The rates are percentages that are cut to a whole factor. The value 250 tells cutting
        // from rounding: 2.5 becomes 2, so a second tour block costs 300 x 2 = 600, where rounding
        // up would ask 900. The beach value 99 is cut to 0 and makes that toll free.
        files.Write("Data/TourPrice.dat", std::vector<stTourPriceInfo>{{{150, 250, 320}}});
        files.Write("Data/BeachPrice.dat", std::vector<stTourPriceInfo>{{{100, 200, 99}}});

        std::vector<stGkTypeData> cards(42);
        std::memset(cards.data(), 0, cards.size() * sizeof(stGkTypeData));
        for (int i = 0; i < 42; ++i) cards[i].iGkNo = i;
        files.Write("Data/GoldenKey.dat", cards);

        // reserved, boss, skill id, list (0 counter-attacks), value 1, value 2, weight
        files.Write("Data/BossSkill.dat", std::vector<BOSS_SKILL>{{0, 12, 2, 0, 50, 3, 10},
                                                                 {0, 12, 1, 0, 999, 0, 10},
                                                                 {0, 13, 2, 0, 150, 3, 10},
                                                                 {0, 14, 2, 1, 10, 3, 10}}); // a reward, not a counter
    }

    // Changes the toll cap of one seed after loading, which works because the cap is looked up in
    // the options at each call. The other seeds keep the 1000 from SetUp. A limit of 0 or less
    // switches the cap off.
    void SetLimit(int64_t limit, int seed = 0) { options.SetOptionData(seed, Type_OptionTollMoney_Limit, limit); }

    DataFileWriter files;
    // Members are destroyed in reverse order, so rgn goes before the options whose address it was
    // given. Keep the options declared ahead of it.
    GlobalDataManager options;
    CRgnInfo rgn;
};

// GetRealConPrice goes through the built kinds, takes the rate off each price, cuts the result
// toward zero and adds it up; the discount is the part taken off. With firstOnly it stops after
// the first kind that is built, which need not be the land: a landmark standing alone is priced at
// 10000.
TEST_F(PricesTest, ConstructionPriceWithDiscountAndFirstOnly) {
    struct Row {
        const char* name;
        stSTRUCT_INFO record;
        double rate;
        bool firstOnly;
        int64_t price;
        int64_t discount; // added to a starting value of 7
    };
    // The discount is the full price minus the cut price, not a separately cut product. For the
    // villa at 0.333 the price is 999 - 332.667 = 666.333, cut to 666, and the discount is 999 -
    // 666 = 333. Price and discount thus add up to the full price again.
    const Row rows[] = {
        {"land + villa, rate 0: 1000 + 999", Record({0, 1}), 0.0, false, 1999, 7},
        {"land + villa, first only: land 1000", Record({0, 1}), 0.0, true, 1000, 7},
        {"land, rate 0.15: 1000 - 150 = 850", Record({0}), 0.15, false, 850, 7 + 150},
        {"villa, rate 0.333: trunc(999 - 332.667) = 666, discount 333", Record({1}), 0.333, false, 666, 7 + 333},
        {"land + villa, rate 0.333: 667 + 666, discounts 333 + 333", Record({0, 1}), 0.333, false, 1333, 7 + 666},
        {"all five, first only, rate 0.5: 1000 -> 500", Record({0, 1, 2, 3, 4}), 0.5, true, 500, 7 + 500},
        {"all five: 1000 + 999 + 3000 + 5000 + 10000", Record({0, 1, 2, 3, 4}), 0.0, false, 19999, 7},
        {"landmark alone, first only: 10000", Record({4}), 0.0, true, 10000, 7},
        {"rate -0.1 is a surcharge: 1000 + 100, discount -100", Record({0}), -0.1, false, 1100, 7 - 100},
        {"empty record: 0", Record({}), 0.3, false, 0, 7},
    };
    for (const Row& row : rows) {
        // Starting at 7 shows that the method adds to the caller's total and does not overwrite
        // it, so a caller has to set the variable to zero itself before the first call.
        int64_t discount = 7;
        EXPECT_EQ(rgn.GetRealConPrice(0, 0, 1, &row.record, &discount, row.rate, row.firstOnly), row.price)
            << row.name;
        EXPECT_EQ(discount, row.discount) << row.name;
        // The discount output is optional, and leaving it out must not change the price.
        EXPECT_EQ(rgn.GetRealConPrice(0, 0, 1, &row.record, nullptr, row.rate, row.firstOnly), row.price)
            << row.name;
    }

    // A cell of 2 is not built: land 2, villa 1 gives the villa only.
    stSTRUCT_INFO odd = Record({1});
    odd.stStruct.cCell[0] = 2;
    EXPECT_EQ(rgn.GetRealConPrice(0, 0, 1, &odd), 999);

    // The packet form answers the same.
    const stSTRUCT_INFO_PACKET packet = Packet({0, 1});
    int64_t discount = 0;
    EXPECT_EQ(rgn.GetRealConPrice(0, 0, 1, &packet), 1999);
    EXPECT_EQ(rgn.GetRealConPrice(0, 0, 1, &packet, &discount, 0.333, true), 667); // 1000 - 333
    EXPECT_EQ(discount, 333);

    // Seed 1 stores construction prices at 200 %: land 2000.
    const stSTRUCT_INFO land = Record({0});
    EXPECT_EQ(rgn.GetRealConPrice(0, 1, 1, &land), 2000);
}

// Valid arguments are map kinds 0 to 8, seeds 0 to 6 and blocks 0 to 23 on this board. The rows
// step just outside each end, and each price has to come back as 0 without the tables being read
// out of bounds.
TEST_F(PricesTest, OutOfRangeArgumentsAnswerZero) {
    const stSTRUCT_INFO land = Record({0});
    struct Row {
        const char* name;
        int mapKind;
        int seed;
        int block;
    };
    const Row rows[] = {
        {"map kind 9", 9, 0, 1}, {"map kind -1", -1, 0, 1}, {"seed 7", 0, 7, 1},
        {"seed -1", 0, -1, 1},   {"block 24 (= count)", 0, 0, 24}, {"block -1", 0, 0, -1},
    };
    for (const Row& row : rows) {
        int64_t discount = 5;
        int64_t bonus = 5;
        EXPECT_EQ(rgn.GetRealConPrice(row.mapKind, row.seed, row.block, &land, &discount, 0.5), 0) << row.name;
        // The construction price adds to this output, so on a refused call the caller's running
        // total stays as it was.
        EXPECT_EQ(discount, 5) << row.name;
        EXPECT_EQ(rgn.GetRealSellPrice(row.mapKind, row.seed, row.block, &land, &bonus, 0.0, 0.5), 0) << row.name;
        // The sale price sets its bonus output, unlike the discount above, so a refused call
        // resets it to 0 and leaves no stale amount behind.
        EXPECT_EQ(bonus, 0) << row.name;
        EXPECT_EQ(rgn.GetRealTakePrice(row.mapKind, row.seed, row.block, &land), 0) << row.name;
        EXPECT_EQ(rgn.GetRealTollPrice(row.mapKind, row.seed, row.block, &land), 0) << row.name;
    }
    // The cast picks an overload: the method also takes a packet record, and a bare nullptr would
    // fit both pointer types and not compile.
    EXPECT_EQ(rgn.GetRealConPrice(0, 0, 1, static_cast<const stSTRUCT_INFO*>(nullptr)), 0);
    EXPECT_EQ(rgn.GetRealSellPrice(0, 0, 1, nullptr), 0);
    EXPECT_EQ(rgn.GetRealTakePrice(0, 0, 1, nullptr), 0);
    EXPECT_EQ(rgn.GetRealTollPrice(0, 0, 1, nullptr), 0);
}

// The sale price is the sum of the sale column plus a bonus, and the bonus is based on the
// construction price, not on the sale price. For land with conRate 0.15 and sellRate 0.5 the
// construction price is 850, the bonus 425 and the result 500 + 425 = 925. conRate has no effect
// while sellRate is 0.
TEST_F(PricesTest, SalePriceAndBonus) {
    struct Row {
        const char* name;
        stSTRUCT_INFO record;
        double conRate;
        double sellRate;
        int64_t price;
        int64_t bonus;
    };
    // The negative rates fix the direction of the cut. A bonus of -0.7 becomes 0, so the cut goes
    // toward zero; rounding down would give -1 and a sale price of 499.
    const Row rows[] = {
        {"land + villa, no bonus: 500 + 450", Record({0, 1}), 0.0, 0.0, 950, 0},
        {"conRate alone gives no bonus", Record({0}), 0.5, 0.0, 500, 0},
        {"land + villa, sell 0.1: trunc(1999 x 0.1 = 199.9) = 199", Record({0, 1}), 0.0, 0.1, 950 + 199, 199},
        {"land, con 0.15, sell 0.5: 850 x 0.5 = 425", Record({0}), 0.15, 0.5, 500 + 425, 425},
        {"villa, con 0.333, sell 0.3: 666 x 0.3 = 199.8 -> 199", Record({1}), 0.333, 0.3, 450 + 199, 199},
        {"land, sell -0.25: bonus -250", Record({0}), 0.0, -0.25, 500 - 250, -250},
        {"land, sell -0.0007: 1000 x -0.0007 = -0.7 -> 0", Record({0}), 0.0, -0.0007, 500, 0},
        {"all five: 500 + 450 + 1500 + 2500 + 5000", Record({0, 1, 2, 3, 4}), 0.0, 0.0, 9950, 0},
    };
    for (const Row& row : rows) {
        // The start value 99 shows that the bonus is assigned and not added, since the rows
        // without a bonus expect exactly 0.
        int64_t bonus = 99;
        EXPECT_EQ(rgn.GetRealSellPrice(0, 0, 1, &row.record, &bonus, row.conRate, row.sellRate), row.price)
            << row.name;
        EXPECT_EQ(bonus, row.bonus) << row.name;
    }
    // Seed 1 at 200 %: land sale 1000, bonus trunc(2000 x 0.1) = 200.
    const stSTRUCT_INFO land = Record({0});
    int64_t bonus = 0;
    EXPECT_EQ(rgn.GetRealSellPrice(0, 1, 1, &land, &bonus, 0.0, 0.1), 1200);
    EXPECT_EQ(bonus, 200);
}

// The takeover price sums the takeover column over the built kinds, with no rate or second output.
// On the tour block the villa cell is built but its price row is zero, so it adds nothing.
TEST_F(PricesTest, TakeoverPrice) {
    const stSTRUCT_INFO landVilla = Record({0, 1});
    const stSTRUCT_INFO all = Record({0, 1, 2, 3, 4});
    EXPECT_EQ(rgn.GetRealTakePrice(0, 0, 1, &landVilla), 3800);      // 2000 + 1800
    EXPECT_EQ(rgn.GetRealTakePrice(0, 0, 1, &all), 39800);           // 2000 + 1800 + 6000 + 10000 + 20000
    EXPECT_EQ(rgn.GetRealTakePrice(0, 1, 1, &landVilla), 7600);      // 200 %
    EXPECT_EQ(rgn.GetRealTakePrice(0, 0, 2, &landVilla), 800);       // tour: land only priced
}

// The multiplier starts at 1 and is the product of the effects stored in the record. The cap is
// compared with the finished product, and it applies only if the caller asks for it and the limit
// is above 0. Disease, sand and blackout do not belong to this product; GetOptionTollMoney applies
// them to the amount later.
TEST_F(PricesTest, TollMultiplier) {
    using Setup = std::function<void(stSTRUCT_INFO&)>;
    struct Row {
        const char* name;
        Setup setup;
        int64_t limit;
        bool applyLimit;
        double multiple;
    };
    // The fields are read in three ways, which the chosen numbers tell apart. A switch doubles for
    // any value set here, so drowned 7 gives 2. A counter is a power of two, so 3 passes of the
    // start give 8. A factor is used as it stands, so a landmark pass byte of 3 gives 3. The
    // festival level is the exception: its factor is level plus 1 and stays at 5 from level 4 on.
    const Row rows[] = {
        {"nothing: 1", [](stSTRUCT_INFO&) {}, 1000, true, 1.0},
        {"festival 1: 2", [](stSTRUCT_INFO& r) { r.cOlympicCnt = 1; }, 1000, true, 2.0},
        {"festival 3: 4", [](stSTRUCT_INFO& r) { r.cOlympicCnt = 3; }, 1000, true, 4.0},
        {"festival 4: 5", [](stSTRUCT_INFO& r) { r.cOlympicCnt = 4; }, 1000, true, 5.0},
        {"festival 9: 5", [](stSTRUCT_INFO& r) { r.cOlympicCnt = 9; }, 1000, true, 5.0},
        {"festival 2 x monopoly 2: 3 x 2 = 6",
         [](stSTRUCT_INFO& r) { r.cOlympicCnt = 2; r.bMonopolyFlag = 1; r.monopolyMultiple = 2; }, 1000, true, 6.0},
        {"6 against cap 5: 5",
         [](stSTRUCT_INFO& r) { r.cOlympicCnt = 2; r.bMonopolyFlag = 1; r.monopolyMultiple = 2; }, 5, true, 5.0},
        {"6 against cap 7 stays 6",
         [](stSTRUCT_INFO& r) { r.cOlympicCnt = 2; r.bMonopolyFlag = 1; r.monopolyMultiple = 2; }, 7, true, 6.0},
        {"6 without the cap",
         [](stSTRUCT_INFO& r) { r.cOlympicCnt = 2; r.bMonopolyFlag = 1; r.monopolyMultiple = 2; }, 5, false, 6.0},
        {"exactly 5 against cap 5: the cap", [](stSTRUCT_INFO& r) { r.cOlympicCnt = 4; }, 5, true, 5.0},
        {"4 against cap 5 stays 4", [](stSTRUCT_INFO& r) { r.cOlympicCnt = 3; }, 5, true, 4.0},
        {"cap 0 means no cap: 5", [](stSTRUCT_INFO& r) { r.cOlympicCnt = 4; }, 0, true, 5.0},
        {"cap -3 means no cap: 5", [](stSTRUCT_INFO& r) { r.cOlympicCnt = 4; }, -3, true, 5.0},
        {"monopoly multiple without its flag: 1", [](stSTRUCT_INFO& r) { r.monopolyMultiple = 3; }, 1000, true, 1.0},
        {"negative monopoly -2 is below any cap",
         [](stSTRUCT_INFO& r) { r.bMonopolyFlag = 1; r.monopolyMultiple = -2; }, 5, true, -2.0},
        {"festival flag x 3", [](stSTRUCT_INFO& r) { r.bFestivalFlag = 1; r.iFestivalMultiple = 3; }, 1000, true, 3.0},
        {"open night x 2", [](stSTRUCT_INFO& r) { r.bOpenNight = 1; }, 1000, true, 2.0},
        {"boss reward x 2", [](stSTRUCT_INFO& r) { r.bBossReward = 1; }, 1000, true, 2.0},
        {"drowned x 2", [](stSTRUCT_INFO& r) { r.cBeDrowned = 7; }, 1000, true, 2.0},
        {"passed start 3: 2^3 = 8", [](stSTRUCT_INFO& r) { r.cPassStartRandRgnX2Cnt = 3; }, 1000, true, 8.0},
        {"takeover defence x 2", [](stSTRUCT_INFO& r) { r.cTakeOverMoneyDefX2 = 5; }, 1000, true, 2.0},
        {"landmark pass byte 3: x 3", [](stSTRUCT_INFO& r) { r.cLandMarkPassMoneyx2 = 3; }, 1000, true, 3.0},
        {"my-land skill 2: 2^2 = 4", [](stSTRUCT_INFO& r) { r.cSkillMyLandPassMoneyToX2 = 2; }, 1000, true, 4.0},
        {"still pass byte 5: x 5", [](stSTRUCT_INFO& r) { r.cStillPassMulti = 5; }, 1000, true, 5.0},
        {"passive 3", [](stSTRUCT_INFO& r) { r.bCharacterPassive = 1; r.iCharacterPassiveMultiple = 3; }, 1000,
         true, 3.0},
        {"passive 0 ignored", [](stSTRUCT_INFO& r) { r.bCharacterPassive = 1; r.iCharacterPassiveMultiple = 0; },
         1000, true, 1.0},
        {"passive -2 ignored", [](stSTRUCT_INFO& r) { r.bCharacterPassive = 1; r.iCharacterPassiveMultiple = -2; },
         1000, true, 1.0},
        {"passive multiple without its flag", [](stSTRUCT_INFO& r) { r.iCharacterPassiveMultiple = 3; }, 1000, true,
         1.0},
        {"island skill 1: x 2", [](stSTRUCT_INFO& r) { r.cSkillDesertIslandToAllPassMoneyX2 = 1; }, 1000, true, 2.0},
        {"pass money count 2: x 4", [](stSTRUCT_INFO& r) { r.ucPassMoneyMultiCnt = 2; }, 1000, true, 4.0},
        {"2 x 2 x 2 x 2 x 2 = 32",
         [](stSTRUCT_INFO& r) {
             r.cOlympicCnt = 1;
             r.bMonopolyFlag = 1;
             r.monopolyMultiple = 2;
             r.bFestivalFlag = 1;
             r.iFestivalMultiple = 2;
             r.bOpenNight = 1;
             r.ucPassMoneyMultiCnt = 1;
         },
         1000, true, 32.0},
        {"disease, sand and blackout are not part of it",
         [](stSTRUCT_INFO& r) { r.cDiseaseWideCnt = 1; r.cYellowSandCnt = 1; r.cBlackOutCnt = 1; }, 1000, true, 1.0},
    };
    for (const Row& row : rows) {
        stSTRUCT_INFO record = Record({0});
        row.setup(record);
        // The cap has to be set before the call, and each row sets its own, so a low cap cannot
        // carry over to the next row.
        SetLimit(row.limit);
        EXPECT_DOUBLE_EQ(rgn.GetOptionTollMoneyMutil(&record, 0, row.applyLimit), row.multiple) << row.name;
    }
    // A missing record gives 0 and not the neutral 1. A caller that multiplies by the answer has
    // to check for null first.
    EXPECT_EQ(rgn.GetOptionTollMoneyMutil(nullptr, 0, true), 0.0);

    // The cap is read from the asked seed: seed 2 caps at 3.
    SetLimit(3, 2);
    stSTRUCT_INFO festival = Record({0});
    festival.cOlympicCnt = 4;
    // The record gives 5 on both seeds. Seed 2 cuts it to 3, while seed 0 still has the 1000 left
    // by the last row of the table.
    EXPECT_DOUBLE_EQ(rgn.GetOptionTollMoneyMutil(&festival, 2, true), 3.0);
    EXPECT_DOUBLE_EQ(rgn.GetOptionTollMoneyMutil(&festival, 0, true), 5.0);
}

// GetOptionTollMoney changes the amount in place. It takes the capped multiplier, then applies the
// boss's counter rate and one halving for disease or yellow sand, and a blackout makes the toll 0.
// The result is cut toward zero, as 999 and -999 show, and held at the 64-bit limit when it would
// overflow.
TEST_F(PricesTest, MultiplierAndPenaltiesOnAToll) {
    using Setup = std::function<void(stSTRUCT_INFO&)>;
    struct Row {
        const char* name;
        int64_t toll;
        Setup setup;
        int bossId;
        int64_t limit;
        int64_t result;
    };
    // The row with boss 13, festival 4 and an open night fixes the order. The multiplier 5 x 2 =
    // 10 is capped at 5 first and then raised by 1.5 to 7.5, giving 7500. Capping after the boss
    // would cut 15 to 5 and give 5000. The boss rate may therefore lift a toll above the cap.
    const Row rows[] = {
        {"plain", 1000, [](stSTRUCT_INFO&) {}, 0, 1000, 1000},
        {"festival 2 x monopoly 2: 6000", 1000,
         [](stSTRUCT_INFO& r) { r.cOlympicCnt = 2; r.bMonopolyFlag = 1; r.monopolyMultiple = 2; }, 0, 1000, 6000},
        {"the same capped at 5: 5000", 1000,
         [](stSTRUCT_INFO& r) { r.cOlympicCnt = 2; r.bMonopolyFlag = 1; r.monopolyMultiple = 2; }, 0, 5, 5000},
        {"disease halves", 1000, [](stSTRUCT_INFO& r) { r.cDiseaseWideCnt = 2; }, 0, 1000, 500},
        {"yellow sand halves", 1000, [](stSTRUCT_INFO& r) { r.cYellowSandCnt = 1; }, 0, 1000, 500},
        {"both halve once", 1000, [](stSTRUCT_INFO& r) { r.cDiseaseWideCnt = 1; r.cYellowSandCnt = 1; }, 0, 1000,
         500},
        {"blackout at festival 4: 0", 1000, [](stSTRUCT_INFO& r) { r.cOlympicCnt = 4; r.cBlackOutCnt = 1; }, 0, 1000,
         0},
        {"999 halved: trunc(499.5) = 499", 999, [](stSTRUCT_INFO& r) { r.cDiseaseWideCnt = 1; }, 0, 1000, 499},
        {"-999 halved: trunc(-499.5) = -499", -999, [](stSTRUCT_INFO& r) { r.cDiseaseWideCnt = 1; }, 0, 1000, -499},
        {"boss 12 counter 50 %: 500", 1000, [](stSTRUCT_INFO& r) { r.cBossCounterCnt = 1; }, 12, 1000, 500},
        {"boss 13 counter 150 %: 1500", 1000, [](stSTRUCT_INFO& r) { r.cBossCounterCnt = 3; }, 13, 1000, 1500},
        {"boss counter not on the block", 1000, [](stSTRUCT_INFO&) {}, 12, 1000, 1000},
        {"boss id 0 ignores the counter", 1000, [](stSTRUCT_INFO& r) { r.cBossCounterCnt = 1; }, 0, 1000, 1000},
        {"boss without a toll counter", 1000, [](stSTRUCT_INFO& r) { r.cBossCounterCnt = 1; }, 99, 1000, 1000},
        {"a reward row is no counter", 1000, [](stSTRUCT_INFO& r) { r.cBossCounterCnt = 1; }, 14, 1000, 1000},
        {"boss 50 % then disease 50 %: 250", 1000,
         [](stSTRUCT_INFO& r) { r.cBossCounterCnt = 1; r.cDiseaseWideCnt = 1; }, 12, 1000, 250},
        {"capped multiple before the boss: 5 x 1.5 = 7.5 -> 7500", 1000,
         [](stSTRUCT_INFO& r) { r.cOlympicCnt = 4; r.cBossCounterCnt = 1; r.bOpenNight = 1; }, 13, 5, 7500},
        {"64-bit amounts: 3e9 x 2 = 6e9", 3000000000LL, [](stSTRUCT_INFO& r) { r.cOlympicCnt = 1; }, 0, 1000,
         6000000000LL},
        {"4e18 x 5 saturates", 4000000000000000000LL, [](stSTRUCT_INFO& r) { r.cOlympicCnt = 4; }, 0, 0, kMax},
        {"cap 0 is no cap: 1000 x 5", 1000, [](stSTRUCT_INFO& r) { r.cOlympicCnt = 4; }, 0, 0, 5000},
    };
    for (const Row& row : rows) {
        stSTRUCT_INFO record = Record({0});
        row.setup(record);
        SetLimit(row.limit);
        // A copy is needed because the call overwrites the amount while the row is const.
        int64_t toll = row.toll;
        rgn.GetOptionTollMoney(&toll, &record, 0, row.bossId);
        EXPECT_EQ(toll, row.result) << row.name;
    }
    int64_t toll = 1000;
    rgn.GetOptionTollMoney(&toll, nullptr, 0, 0);
    // Without a record the toll stays as it was, although the multiplier for a null record is 0;
    // the amount must not be multiplied by that answer.
    EXPECT_EQ(toll, 1000);
    const stSTRUCT_INFO record = Record({0});
    rgn.GetOptionTollMoney(nullptr, &record, 0, 0); // no crash
}

// GetRealTollPrice sums the toll column of the built kinds, scales tour and beach blocks by the
// rate that iPayTollCnt selects, and then applies the multiplier and penalties. A count of 0 or
// less makes a tour toll 0, counts 1 to 3 select the three rates, and higher counts keep the
// third. State blocks ignore the count.
TEST_F(PricesTest, TollPriceOfStateTourAndBeachBlocks) {
    using Setup = std::function<void(stSTRUCT_INFO&)>;
    struct Row {
        const char* name;
        int seed;
        int block;
        std::vector<int> kinds;
        Setup setup;
        int bossId;
        int64_t toll;
    };
    // The rate is cut to a whole number before the multiplier is applied. A tour land with count 2
    // at festival 1 costs 300 x 2 = 600, then 600 x 2 = 1200; multiplying by the uncut 2.5 would
    // give 1500.
    const Row rows[] = {
        {"state land", 0, 1, {0}, [](stSTRUCT_INFO&) {}, 0, 100},
        {"state all five: 100 + 250 + 700 + 1200 + 3000", 0, 1, {0, 1, 2, 3, 4}, [](stSTRUCT_INFO&) {}, 0, 5250},
        {"state land at festival 1: 200", 0, 1, {0}, [](stSTRUCT_INFO& r) { r.cOlympicCnt = 1; }, 0, 200},
        {"state land under blackout at festival 4: 0", 0, 1, {0},
         [](stSTRUCT_INFO& r) { r.cOlympicCnt = 4; r.cBlackOutCnt = 1; }, 0, 0},
        {"state land with boss 12 counter: 100 x 0.5", 0, 1, {0}, [](stSTRUCT_INFO& r) { r.cBossCounterCnt = 1; },
         12, 50},
        {"state land ignores the payment count", 0, 1, {0}, [](stSTRUCT_INFO& r) { r.iPayTollCnt = 0; }, 0, 100},
        {"seed 1 stores tolls at 50 %: 50", 1, 1, {0}, [](stSTRUCT_INFO&) {}, 0, 50},
        {"tour, count 0: 0 at any multiple", 0, 2, {0}, [](stSTRUCT_INFO& r) { r.cOlympicCnt = 4; }, 0, 0},
        {"tour, count -1: 0", 0, 2, {0}, [](stSTRUCT_INFO& r) { r.iPayTollCnt = -1; }, 0, 0},
        {"tour, count 1: 300 x trunc(1.5) = 300", 0, 2, {0}, [](stSTRUCT_INFO& r) { r.iPayTollCnt = 1; }, 0, 300},
        {"tour, count 2: 300 x trunc(2.5) = 600", 0, 2, {0}, [](stSTRUCT_INFO& r) { r.iPayTollCnt = 2; }, 0, 600},
        {"tour, count 3: 300 x trunc(3.2) = 900", 0, 2, {0}, [](stSTRUCT_INFO& r) { r.iPayTollCnt = 3; }, 0, 900},
        {"tour, count 5 uses the third rate", 0, 2, {0}, [](stSTRUCT_INFO& r) { r.iPayTollCnt = 5; }, 0, 900},
        {"tour, count 2 at festival 1: 600 x 2", 0, 2, {0},
         [](stSTRUCT_INFO& r) { r.iPayTollCnt = 2; r.cOlympicCnt = 1; }, 0, 1200},
        {"beach, count 1: 500 x 1", 0, 3, {0}, [](stSTRUCT_INFO& r) { r.iPayTollCnt = 1; }, 0, 500},
        {"beach, count 2: 500 x 2", 0, 3, {0}, [](stSTRUCT_INFO& r) { r.iPayTollCnt = 2; }, 0, 1000},
        {"beach, count 3: 500 x trunc(0.99) = 0", 0, 3, {0}, [](stSTRUCT_INFO& r) { r.iPayTollCnt = 3; }, 0, 0},
        {"6e18 + 6e18 saturates", 0, 4, {0, 1}, [](stSTRUCT_INFO&) {}, 0, kMax},
        {"no structure: 0", 0, 1, {}, [](stSTRUCT_INFO& r) { r.cOlympicCnt = 2; }, 0, 0},
    };
    for (const Row& row : rows) {
        // The record starts empty so that the row's list alone decides what is built. The row
        // without a structure then checks that a festival level cannot create a toll out of
        // nothing.
        stSTRUCT_INFO record = Record({});
        for (int kind : row.kinds) SetStructBuild(&record, kind);
        row.setup(record);
        EXPECT_EQ(rgn.GetRealTollPrice(0, row.seed, row.block, &record, row.bossId), row.toll) << row.name;
    }
}

// RemoveMoneyMutil returns what is left of the multiplier once the festival, boss reward, monopoly
// and open night shares are divided out, and it changes the record on the way. The festival and
// boss fields are reported through the outputs and cleared, while monopoly and night stay on the
// record. The other one-time factors are cleared too, but they still count in the returned value.
TEST_F(PricesTest, RemoveMoneyMutilStripsTheOneTimeMultipliers) {
    using Setup = std::function<void(stSTRUCT_INFO&)>;
    using Check = std::function<bool(const stSTRUCT_INFO&)>;
    struct Row {
        const char* name;
        Setup setup;
        int64_t limit;
        double multiple;
        int level;
        bool festivalFlag;
        bool bossReward;
        int festivalMultiple;
        Check after; // what the record holds afterwards
    };
    // Stands for rows that make no claim about the record after the call.
    auto none = [](const stSTRUCT_INFO&) { return true; };
    // Monopoly is taken out by a fixed half, whatever its multiple: 2 leaves 1, but 4 leaves 4 x
    // 0.5 = 2. The festival flag is divided by its own multiple instead, so a multiple of 0 needs
    // a case of its own, and the answer there is 0. The character passive goes back to 1, its
    // neutral value, and only if its flag is set.
    const Row rows[] = {
        {"nothing: 1", [](stSTRUCT_INFO&) {}, 1000, 1.0, 0, false, false, 0, none},
        {"festival 2: 3 / 3 = 1, level reported and cleared", [](stSTRUCT_INFO& r) { r.cOlympicCnt = 2; }, 1000,
         1.0, 2, false, false, 0, [](const stSTRUCT_INFO& r) { return r.cOlympicCnt == 0; }},
        {"festival 1 + monopoly 2: 4 x 0.5 x 0.5 = 1, monopoly stays",
         [](stSTRUCT_INFO& r) { r.cOlympicCnt = 1; r.bMonopolyFlag = 1; r.monopolyMultiple = 2; }, 1000, 1.0, 1,
         false, false, 0,
         [](const stSTRUCT_INFO& r) { return r.bMonopolyFlag == 1 && r.monopolyMultiple == 2; }},
        {"monopoly 4: 4 x 0.5 = 2", [](stSTRUCT_INFO& r) { r.bMonopolyFlag = 1; r.monopolyMultiple = 4; }, 1000, 2.0,
         0, false, false, 0, none},
        {"festival 3 + night: 8 x 0.25 x 0.5 = 1, night stays",
         [](stSTRUCT_INFO& r) { r.cOlympicCnt = 3; r.bOpenNight = 1; }, 1000, 1.0, 3, false, false, 0,
         [](const stSTRUCT_INFO& r) { return r.bOpenNight == 1; }},
        {"festival 4: 5 / 5 = 1", [](stSTRUCT_INFO& r) { r.cOlympicCnt = 4; }, 1000, 1.0, 4, false, false, 0, none},
        {"festival 6 has the factor 5 of level 4: 5 / 5 = 1", [](stSTRUCT_INFO& r) { r.cOlympicCnt = 6; }, 1000, 1.0,
         6, false, false, 0, [](const stSTRUCT_INFO& r) { return r.cOlympicCnt == 0; }},
        {"festival flag 3: 3 / 3 = 1, reported and cleared",
         [](stSTRUCT_INFO& r) { r.bFestivalFlag = 1; r.iFestivalMultiple = 3; }, 1000, 1.0, 0, true, false, 3,
         [](const stSTRUCT_INFO& r) { return r.bFestivalFlag == 0 && r.iFestivalMultiple == 0; }},
        {"festival flag with multiple 0: 1 x 0 = 0, no division",
         [](stSTRUCT_INFO& r) { r.bFestivalFlag = 1; r.iFestivalMultiple = 0; }, 1000, 0.0, 0, true, false, 0,
         [](const stSTRUCT_INFO& r) { return r.bFestivalFlag == 0; }},
        {"boss reward: 2 x 0.5 = 1, reported and cleared", [](stSTRUCT_INFO& r) { r.bBossReward = 1; }, 1000, 1.0, 0,
         false, true, 0, [](const stSTRUCT_INFO& r) { return r.bBossReward == 0; }},
        {"one-time doublings: 2 x 4 x 2 x 3 x 2 x 2 x 2 x 2 = 768, all cleared",
         [](stSTRUCT_INFO& r) {
             r.cBeDrowned = 1;
             r.cPassStartRandRgnX2Cnt = 2;
             r.cTakeOverMoneyDefX2 = 1;
             r.cLandMarkPassMoneyx2 = 3;
             r.cSkillMyLandPassMoneyToX2 = 1;
             r.cStillPassMulti = 2;
             r.cSkillDesertIslandToAllPassMoneyX2 = 1;
             r.ucPassMoneyMultiCnt = 1;
         },
         1000, 768.0, 0, false, false, 0,
         [](const stSTRUCT_INFO& r) {
             return r.cBeDrowned == 0 && r.cPassStartRandRgnX2Cnt == 0 && r.cTakeOverMoneyDefX2 == 0 &&
                    r.cLandMarkPassMoneyx2 == 0 && r.cSkillMyLandPassMoneyToX2 == 0 && r.cStillPassMulti == 0 &&
                    r.cSkillDesertIslandToAllPassMoneyX2 == 0 && r.ucPassMoneyMultiCnt == 0;
         }},
        {"passive 4: m 4, multiple back to 1, flag stays",
         [](stSTRUCT_INFO& r) { r.bCharacterPassive = 1; r.iCharacterPassiveMultiple = 4; }, 1000, 4.0, 0, false,
         false, 0,
         [](const stSTRUCT_INFO& r) { return r.bCharacterPassive == 1 && r.iCharacterPassiveMultiple == 1; }},
        {"passive multiple without its flag is kept", [](stSTRUCT_INFO& r) { r.iCharacterPassiveMultiple = 4; }, 1000,
         1.0, 0, false, false, 0, [](const stSTRUCT_INFO& r) { return r.iCharacterPassiveMultiple == 4; }},
        {"blackout and structures untouched",
         [](stSTRUCT_INFO& r) { r.cBlackOutCnt = 2; r.cDiseaseWideCnt = 1; }, 1000, 1.0, 0, false, false, 0,
         [](const stSTRUCT_INFO& r) { return r.cBlackOutCnt == 2 && r.cDiseaseWideCnt == 1 && r.stStruct.cCell[0]; }},
        {"8 against cap 5: 5", [](stSTRUCT_INFO& r) { r.ucPassMoneyMultiCnt = 3; }, 5, 5.0, 0, false, false, 0, none},
        {"cap 0 is no cap: 8", [](stSTRUCT_INFO& r) { r.ucPassMoneyMultiCnt = 3; }, 0, 8.0, 0, false, false, 0, none},
        {"2^50 against cap 2^40: 2^40, not cut to 32 bits",
         [](stSTRUCT_INFO& r) { r.ucPassMoneyMultiCnt = 50; }, int64_t{1} << 40, std::ldexp(1.0, 40), 0, false,
         false, 0, none},
    };
    for (const Row& row : rows) {
        stSTRUCT_INFO record = Record({0});
        row.setup(record);
        SetLimit(row.limit);
        // The outputs start with values no row expects when nothing is active, so the first row
        // already shows that each of them is written even if there is nothing to report.
        int level = -7;
        bool festivalFlag = true;
        bool bossReward = true;
        int festivalMultiple = -7;
        EXPECT_DOUBLE_EQ(rgn.RemoveMoneyMutil(&record, &level, &festivalFlag, &bossReward, &festivalMultiple, 0),
                         row.multiple)
            << row.name;
        EXPECT_EQ(level, row.level) << row.name;
        EXPECT_EQ(festivalFlag, row.festivalFlag) << row.name;
        EXPECT_EQ(bossReward, row.bossReward) << row.name;
        EXPECT_EQ(festivalMultiple, row.festivalMultiple) << row.name;
        EXPECT_TRUE(row.after(record)) << row.name;
    }

    // Null outputs are allowed; a null record answers 0 and resets the outputs.
    stSTRUCT_INFO record = Record({0});
    record.bBossReward = 1;
    // The outputs are optional, but the record is still changed: the boss reward is cleared and
    // its factor leaves the result, 2 x 0.5 = 1.
    EXPECT_DOUBLE_EQ(rgn.RemoveMoneyMutil(&record, nullptr, nullptr, nullptr, nullptr, 0), 1.0);
    EXPECT_EQ(record.bBossReward, 0);
    bool bossReward = true;
    EXPECT_EQ(rgn.RemoveMoneyMutil(nullptr, nullptr, nullptr, &bossReward, nullptr, 0), 0.0);
    EXPECT_FALSE(bossReward);
}

// Most rate getters divide an option by 100, while the toll limit and the amounts are returned
// unscaled. GetOptionDataRate answers 0 for options of 0 or less and for a seed or index out of
// range. The result getters do not share that rule for negative values, as the line monopoly of
// -20 reads -0.2.
TEST_F(PricesTest, BalanceRatesAndAmounts) {
    // A seed other than 0 is used so that the values written here leave seed 0 alone; the donation
    // of seed 0 must still read 0.
    const int seed = 2;
    struct OptionValue {
        int index;
        int64_t value;
    };
    // No value occurs twice, so a getter that reads the wrong option gives a wrong number and
    // fails. The start money of 5,000,000,000 does not fit in 32 bits and would show a narrowing
    // on its way through.
    const OptionValue values[] = {
        {Type_OptionTollMoney_Limit, 7}, {Type_LoanRate, 250}, {Type_TaxRatio, 5},
        {Type_Result_AllTour, 150}, {Type_Result_LineMonopoly, -20}, {Type_Result_3Monopoly, 300},
        {Type_Result_3MonopolyLine, 1}, {Type_Result_LineAllTour, 0}, {Type_Boss_Attack_Win_1, 10},
        {Type_Boss_Attack_Win_2, 20}, {Type_Boss_Attack_Win_3, 30}, {Type_Boss_Attack_Win_4, 40},
        {Type_Result_TempleMap, 75}, {Type_EventCreatePrice, 1234}, {Type_SpaceTravelPay, -5},
        {Type_WithdrawInit, 5000000000LL}, {Type_IslandCharge, 77}, {Type_Withdraw, 88}, {Type_Donation, 99},
        {Type_DicePenalty, -40},
    };
    // This has to come before the two tables below, because they call the getters while they are
    // being initialised and store the answers.
    for (const OptionValue& v : values) options.SetOptionData(seed, v.index, v.value);

    struct RateRow {
        const char* name;
        double value;
        double expected;
    };
    const RateRow rates[] = {
        {"toll limit 7", rgn.GetOptionTollMoneyLimit(seed), 7.0},
        {"loan fee 250 / 100", rgn.GetLoanFee(seed), 2.5},
        {"tax 5 / 100", rgn.GetTaxRate(seed), 0.05},
        {"rate of a negative option: 0", rgn.GetOptionDataRate(seed, Type_DicePenalty), 0.0},
        {"rate of a zero option: 0", rgn.GetOptionDataRate(seed, Type_Result_LineAllTour), 0.0},
        {"rate of index 215: 0", rgn.GetOptionDataRate(seed, 215), 0.0},
        {"rate of index -1: 0", rgn.GetOptionDataRate(seed, -1), 0.0},
        {"rate of seed 7: 0", rgn.GetOptionDataRate(7, Type_LoanRate), 0.0},
        {"all tour 150 / 100", rgn.GetResultAllTour(seed), 1.5},
        {"line monopoly -20 / 100, not clamped", rgn.GetResultLineMonopoly(seed), -0.2},
        {"3 monopoly 300 / 100", rgn.GetResult3Monopoly(seed), 3.0},
        {"3 monopoly line 1 / 100", rgn.GetResult3MonopolyLine(seed), 0.01},
        {"line all tour 0", rgn.GetResultLineAllTour(seed), 0.0},
        {"boss 1: 10 / 100", rgn.GetResultBossAttack_1(seed), 0.1},
        {"boss 2: 20 / 100", rgn.GetResultBossAttack_2(seed), 0.2},
        {"boss 3: 30 / 100", rgn.GetResultBossAttack_3(seed), 0.3},
        {"boss 4: 40 / 100", rgn.GetResultBossAttack_4(seed), 0.4},
        {"temple 75 / 100", rgn.GetResultTemple_Bankrupt(seed), 0.75},
        {"game charge of seed 0: 10 / 100", rgn.GetGameChargeRate(0), 0.1},
        {"game charge 0: 0", rgn.GetGameChargeRate(1), 0.0},
        {"game charge -5: 0", rgn.GetGameChargeRate(2), 0.0},
        {"game charge 250 / 100", rgn.GetGameChargeRate(3), 2.5},
        {"game charge of seed 7: 0", rgn.GetGameChargeRate(7), 0.0},
        {"game charge of seed -1 reads seed 0's record", rgn.GetGameChargeRate(-1), 0.1},
    };
    // Quotients such as 5 / 100 have no exact binary form, so they are compared within a few units
    // in the last place and not bit by bit.
    for (const RateRow& row : rates) EXPECT_DOUBLE_EQ(row.value, row.expected) << row.name;

    struct AmountRow {
        const char* name;
        int64_t value;
        int64_t expected;
    };
    const AmountRow amounts[] = {
        {"event create price", rgn.GetEventCreatePrice(seed), 1234},
        {"space travel price, unchanged even negative", rgn.GetSpaceTravelPrice(seed), -5},
        {"start money, 64-bit", rgn.GetWithdrawInitMoney(seed), 5000000000LL},
        {"escape charge", rgn.GetEscapeCharge(seed), 77},
        {"salary", rgn.GetWithdrawMoney(seed), 88},
        {"donation", rgn.GetDonation(seed), 99},
        {"other seeds keep their own options", rgn.GetDonation(0), 0},
        {"seed limit: 250 % of 1,000,000", rgn.GetSeedLimitMoney(0), 2500000},
        {"seed limit -100,000 reads 0", rgn.GetSeedLimitMoney(3), 0},
        {"seed limit of seed 7", rgn.GetSeedLimitMoney(7), 0},
        {"seed limit of seed -1", rgn.GetSeedLimitMoney(-1), 0},
    };
    for (const AmountRow& row : amounts) EXPECT_EQ(row.value, row.expected) << row.name;
}

// An object that was given no options and has loaded no files must still answer each of these
// calls. The multiplier keeps working because its factors come from the record; without options
// the cap reads 0, which means no cap, so festival 4 gives the full 5.
TEST_F(PricesTest, WithoutBalanceOptionsEverythingReadsZero) {
    CRgnInfo bare;
    EXPECT_EQ(bare.GetOptionTollMoneyLimit(0), 0.0);
    EXPECT_EQ(bare.GetGameChargeRate(0), 0.0);
    EXPECT_EQ(bare.GetSeedLimitMoney(0), 0);
    EXPECT_EQ(bare.GetLoanFee(0), 0.0);
    EXPECT_EQ(bare.GetResultAllTour(0), 0.0);
    EXPECT_EQ(bare.GetDonation(0), 0);
    const stSTRUCT_INFO land = Record({0});
    EXPECT_EQ(bare.GetRealTollPrice(0, 0, 1, &land), 0); // no board either
    stSTRUCT_INFO festival = Record({0});
    festival.cOlympicCnt = 4;
    EXPECT_DOUBLE_EQ(bare.GetOptionTollMoneyMutil(&festival, 0, true), 5.0); // no cap read
}

// The arguments are map kind, lap and structure kind, and a kind may be built once the lap reaches
// its limit. CheckLimitBuild_Auto counts the kinds open at a lap and answers at most 4: on lap 2
// the limits 0, 1 and 2 are met, giving 3, while on lap 9 five are met and 4 is returned. An
// unknown map kind refuses even lap 99.
TEST_F(PricesTest, BuildLimitsComeFromTheBoardPrefixFile) {
    EXPECT_TRUE(rgn.CheckLimitBuild(MapKind_World_8, 0, 0));
    EXPECT_FALSE(rgn.CheckLimitBuild(MapKind_World_8, 4, 4));
    EXPECT_TRUE(rgn.CheckLimitBuild(MapKind_World_8, 5, 4));
    EXPECT_FALSE(rgn.CheckLimitBuild(9, 99, 0));
    EXPECT_EQ(rgn.GetLimitBuild(MapKind_World_8, 3), 3);
    EXPECT_EQ(rgn.GetLimitBuild(-1, 3), 0);
    EXPECT_EQ(rgn.CheckLimitBuild_Auto(MapKind_World_8, 2), 3); // land, villa, building
    EXPECT_EQ(rgn.CheckLimitBuild_Auto(MapKind_World_8, 9), 4);
    EXPECT_EQ(rgn.CheckLimitBuild_Auto(MapKind_Space, 0), 4); // all-zero row: every kind passes, lowered to 4
    EXPECT_EQ(rgn.CheckLimitBuild_Auto(9, 0), 0);
}

/// A host's rules data that triples every multiplier (as the story host does for special stages).
class TriplingRgnInfo : public CRgnInfo {
public:
    // The qualified call runs the base calculation directly; an unqualified one would come back
    // here without end. The cap is applied inside the base call, so the factor 3 comes on top of
    // an already capped multiple.
    double GetOptionTollMoneyMutil(const stSTRUCT_INFO* record, int seed, bool applyLimit) const override {
        return CRgnInfo::GetOptionTollMoneyMutil(record, seed, applyLimit) * 3.0;
    }
};

// Checks that tolls and RemoveMoneyMutil get their multiplier through the virtual method, so a
// host's override reaches them without further changes. If the base class called its own version
// directly, the first toll would be 200 and not 600.
TEST_F(PricesTest, TollsUseTheHostsMultiplier) {
    TriplingRgnInfo host;
    LoadInto(host);
    stSTRUCT_INFO record = Record({0});
    record.cOlympicCnt = 1;
    EXPECT_EQ(host.GetRealTollPrice(0, 0, 1, &record), 600);    // 100 x (2 x 3)
    // The disease counter lowers the toll but is no part of the multiplier, which is why the
    // multiplier asked for below is still 6 with the counter set.
    record.cDiseaseWideCnt = 1;
    EXPECT_EQ(host.GetRealTollPrice(0, 0, 1, &record), 300);    // 100 x 6 x 0.5
    // Going through the base interface has to reach the same override. This holds while the
    // signatures, default arguments aside, match exactly.
    const CRgnInfoBase& base = host;
    EXPECT_DOUBLE_EQ(base.GetOptionTollMoneyMutil(&record, 0, true), 6.0);
    EXPECT_DOUBLE_EQ(host.RemoveMoneyMutil(&record, nullptr, nullptr, nullptr, nullptr, 0), 3.0); // 6 / 2
    EXPECT_EQ(record.cOlympicCnt, 0);
}

// Story stages add one more factor, chosen by iSpecialFlag. Kind 1 multiplies by its value plus 1,
// with the value held at 4, so 7 gives 5; kind 2 multiplies by the value itself; kind 3 changes
// nothing. The factor goes on top of the normal multiplier.
TEST_F(PricesTest, StoryTollKindsMultiplyAndTheLimitCaps) {
    CStoryModeRgnInfo story;
    LoadInto(story);
    struct Row {
        const char* name;
        int32_t kind, value;
        bool festival;      // a festival level 1 (x2) under the story kind
        int64_t limit;
        bool applyLimit;
        double multiple;
    };
    // The cap counts the story factor in. Kind 1 with value 4 on a festival gives 2 x 5 = 10,
    // which a limit of 7 cuts to 7. Capping the normal multiplier alone would leave 2 untouched
    // and let 10 through.
    const Row rows[] = {
        {"kind 1 value 7 counts 4: x5", 1, 7, false, 0, true, 5.0},
        {"kind 1 value 2: x3", 1, 2, false, 0, true, 3.0},
        {"kind 1 on a festival x2: x6", 1, 2, true, 0, true, 6.0},
        {"kind 2 value 3: x3", 2, 3, false, 0, true, 3.0},
        {"kind 2 on a festival x2: x6", 2, 3, true, 0, true, 6.0},
        {"other kinds leave the multiplier", 3, 9, true, 0, true, 2.0},
        {"at the limit: the limit", 2, 4, false, 4, true, 4.0},
        {"above the limit: the limit", 1, 4, true, 7, true, 7.0},
        {"below the limit: unchanged", 2, 3, false, 4, true, 3.0},
        {"limit not asked", 1, 4, true, 7, false, 10.0},
    };
    for (const Row& row : rows) {
        stSTRUCT_INFO record = Record({0});
        record.iSpecialFlag = row.kind;
        record.iSpecialMultiple = row.value;
        record.cOlympicCnt = row.festival ? 1 : 0;
        SetLimit(row.limit);
        EXPECT_DOUBLE_EQ(story.GetOptionTollMoneyMutil(&record, 0, row.applyLimit), row.multiple) << row.name;
    }
    EXPECT_EQ(story.GetOptionTollMoneyMutil(nullptr, 0, true), 0.0);
    // The engine's toll goes through the override: land toll 100 on kind 2 value 3.
    SetLimit(0);
    stSTRUCT_INFO tripled = Record({0});
    tripled.iSpecialFlag = 2;
    tripled.iSpecialMultiple = 3;
    // The story factor reaches the toll through the virtual multiplier: 100 x 3, with the cap
    // switched off beforehand.
    EXPECT_EQ(story.GetRealTollPrice(0, 0, 1, &tripled), 300);
    // The normal tables ignore the story kinds.
    EXPECT_DOUBLE_EQ(rgn.GetOptionTollMoneyMutil(&tripled, 0, true), 1.0);
}

// Uses a generated data set and its own loading path in place of the fixture, with a different
// price on each block and a different ratio on each seed. Reading a neighbouring block or the
// wrong seed therefore changes the result.
TEST(PricesOnTheDataSet, ReadTheBoardOfTheSeedWithItsScaledPrices) {
    // Generated board: block b, kind k: construction (k+1)*1000 + b*10, toll (k+1)*500 + b*10; seed s
    // scales construction by 100 + 10s % and tolls by 100 + 20s %. Tour rates 100/200/300 %, beach
    // 150/250/350 %. The options are all 0, so option 206 (the cap) is 0: no cap.
    RulesDataSet set("prices");
    // The files have to be written before the seed configuration and the tables are read from
    // them.
    set.Write();
    GlobalDataManager options;
    ASSERT_TRUE(set.LoadSeedConfig(options));
    CRgnInfo rgn;
    rgn.SetGlobalDataManager(&options);
    // This loading method reports success with an empty text, where LoadRgnInfo uses a null
    // pointer.
    ASSERT_EQ("", rgn.Load(set.OnlineFiles()));

    struct Row {
        const char* name;
        int seed;
        int block;
        std::vector<int> kinds;
        int32_t payCount;
        int64_t con;
        int64_t toll;
    };
    // The beach row with count 1 shows the cut of the rate again: 600 x 1 = 600, where the uncut
    // 1.5 would give 900. The state rows pass a count of 0 and still expect a full toll, since the
    // count matters only on tour and beach blocks.
    const Row rows[] = {
        {"seed 0, block 1 land: 1010 / 510", 0, 1, {0}, 0, 1010, 510},
        {"seed 3, block 1 land: trunc(1010 x 1.3) = 1313 / trunc(510 x 1.6) = 816", 3, 1, {0}, 0, 1313, 816},
        {"seed 6, block 31 land + villa: 1310 x 1.6 + 2310 x 1.6 = 2096 + 3696 / 810 x 2.2 + 1310 x 2.2 = "
         "1782 + 2882",
         6, 31, {0, 1}, 0, 5792, 4664},
        {"seed 0, tour 4, count 2: 540 x 2", 0, 4, {0}, 2, 1040, 1080},
        {"seed 0, beach 10, count 1: 600 x trunc(1.5)", 0, 10, {0}, 1, 1100, 600},
        {"seed 0, beach 10, count 3: 600 x trunc(3.5)", 0, 10, {0}, 3, 1100, 1800},
    };
    for (const Row& row : rows) {
        stSTRUCT_INFO record = Record({});
        for (int kind : row.kinds) SetStructBuild(&record, kind);
        record.iPayTollCnt = row.payCount;
        EXPECT_EQ(rgn.GetRealConPrice(MapKind_World_8, row.seed, row.block, &record), row.con) << row.name;
        EXPECT_EQ(rgn.GetRealTollPrice(MapKind_World_8, row.seed, row.block, &record), row.toll) << row.name;
    }

    // Discounts and the sale bonus are truncated structure by structure, on the scaled prices. Seed 3
    // (construction 130 %), block 1: land con trunc(1010 x 1.3) = 1313, sale trunc(505 x 1.3) = 656;
    // villa con 2613, sale trunc(1005 x 1.3) = 1306.
    struct DiscountRow {
        const char* name;
        std::vector<int> kinds;
        double conRate, sellRate;
        int64_t con, discount, sell, bonus;
    };
    // The price is cut for each structure, but the bonus once on their sum. At rate 0.5 the prices
    // are 656 + 1306 = 1962, and the bonus is 196.2 cut to 196; cutting it for each structure
    // would give 65 + 130 = 195. Price and discount still add up to the full 1313 + 2613 = 3926,
    // since 1962 + 1964 is the same sum.
    const DiscountRow discounts[] = {
        {"land + villa, rate 0.5: trunc(656.5) + trunc(1306.5) = 1962 (not trunc(1963)), discount 657 + 1307; "
         "sale 656 + 1306 + bonus trunc(1962 x 0.1 = 196.2)",
         {0, 1}, 0.5, 0.1, 1962, 1964, 1962 + 196, 196},
        {"land, rate 0.25: trunc(1313 - 328.25) = 984, discount 329; sale 656 + trunc(984 x 0.5)",
         {0}, 0.25, 0.5, 984, 329, 656 + 492, 492},
        {"villa, no discount: 2613; sale 1306 + trunc(2613 x 0.3 = 783.9)", {1}, 0.0, 0.3, 2613, 0, 1306 + 783, 783},
    };
    for (const DiscountRow& row : discounts) {
        stSTRUCT_INFO record = Record({});
        for (int kind : row.kinds) SetStructBuild(&record, kind);
        // Set to zero for each row because the method adds to it; a value kept from the row before
        // would be counted twice.
        int64_t discount = 0;
        int64_t bonus = -1;
        EXPECT_EQ(rgn.GetRealConPrice(MapKind_World_8, 3, 1, &record, &discount, row.conRate), row.con) << row.name;
        EXPECT_EQ(discount, row.discount) << row.name;
        // The construction rate is passed to the sale as well, since the bonus is worked out from
        // the discounted construction price.
        EXPECT_EQ(rgn.GetRealSellPrice(MapKind_World_8, 3, 1, &record, &bonus, row.conRate, row.sellRate), row.sell)
            << row.name;
        EXPECT_EQ(bonus, row.bonus) << row.name;
    }
}

} // namespace
