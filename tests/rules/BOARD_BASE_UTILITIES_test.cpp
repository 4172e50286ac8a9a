// @file Tests of the estate totals and block searches over copies of a board's ownership records.
#include "rules/BOARD_BASE_UTILITIES.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "rules/CRgnInfo.h"
#include "tests/rules/RulesDataSet.h"

namespace {

using namespace BOARD_BASE_UTILITIES;

// Prices of the generated board at seed 0 (rates 100 %): block b, kind k
//   construction (k+1)*1000 + b*10, toll (k+1)*500 + b*10. Blocks 4, 18 are tour, 10, 26 beach.
// Seed 3 stores construction prices at 130 %.
class BoardBaseUtilitiesTest : public ::testing::Test {
protected:
    void Load() {
        set.Write();
        ASSERT_TRUE(set.LoadSeedConfig(options));
        rgn.SetGlobalDataManager(&options);
        for (int seed = 0; seed < 7; ++seed) options.SetOptionData(seed, Type_OptionTollMoney_Limit, 1000);
        ASSERT_EQ("", rgn.Load(set.OnlineFiles()));
        std::memset(records, 0, sizeof(records));
    }

    void Own(int block, int pnum, std::initializer_list<int> kinds) {
        records[block].bOwnerFlag = 1;
        records[block].OwnerServPNum = pnum;
        for (int kind : kinds) SetStructBuild(&records[block], kind);
    }

    std::vector<stSTRUCT_INFO_PACKET> Packets() const {
        std::vector<stSTRUCT_INFO_PACKET> packets(40);
        for (int block = 0; block < 40; ++block) {
            packets[block].bOwnerFlag = records[block].bOwnerFlag;
            packets[block].OwnerServPNum = records[block].OwnerServPNum;
            packets[block].bMonopolyFlag = records[block].bMonopolyFlag;
            for (int kind = 0; kind < 5; ++kind) packets[block].stStruct.cCell[kind] = records[block].stStruct.cCell[kind];
        }
        return packets;
    }

    /// Player 1's standard holdings.
    void StandardHoldings() {
        Own(1, 1, {0, 1});          // con 1010 + 2010 = 3020; toll 510 + 1010 = 1520
        Own(3, 1, {0, 1, 2, 3, 4}); // con 1030+2030+3030+4030+5030 = 15150; toll 530+1030+1530+2030+2530 = 7650
        Own(5, 1, {0, 1, 2, 3, 4}); // con 15250; toll 550+1050+1550+2050+2550 = 7750
        Own(4, 1, {0});             // tour, no payment yet: con 1040; toll 0
        Own(9, 1, {0, 1, 2});       // con 1090 + 2090 + 3090 = 6270; toll 590 + 1090 + 1590 = 3270
        Own(18, 1, {0, 4});         // tour with a landmark cell: con 1180 + 5180 = 6360; toll 0
        Own(6, 2, {0});             // someone else's: con 1060
        records[7].OwnerServPNum = 1; // no owner flag: not player 1's
        SetStructBuild(&records[7], 0);
    }

    RulesDataSet set{"board_utilities"};
    GlobalDataManager options;
    CRgnInfo rgn;
    stSTRUCT_INFO records[40];
};

TEST_F(BoardBaseUtilitiesTest, EstateTotals) {
    Load();
    StandardHoldings();
    const std::vector<stSTRUCT_INFO_PACKET> packets = Packets();
    struct Row {
        const char* name;
        int pnum;
        int seed;
        int64_t estate;
    };
    const Row rows[] = {
        {"player 1: 3020 + 15150 + 15250 + 1040 + 6270 + 6360", 1, 0, 47090},
        {"player 2: block 6 land 1060", 2, 0, 1060},
        {"player 2 at seed 3: trunc(1060 x 1.3) = 1378", 2, 3, 1378},
        {"player 0 owns nothing", 0, 0, 0},
        {"player 4 is no player", 4, 0, 0},
        {"player -1 is no player", -1, 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(GetTotEstate(&rgn, records, 40, row.pnum, MapKind_World_8, row.seed), row.estate) << row.name;
        EXPECT_EQ(GetTotEstate(&rgn, packets.data(), row.pnum, MapKind_World_8, row.seed), row.estate) << row.name;
    }
    EXPECT_EQ(GetTotEstate(&rgn, records, 4, 1, MapKind_World_8, 0), 3020 + 15150); // only the first 4 records
    EXPECT_EQ(GetTotEstate(nullptr, records, 40, 1, 0, 0), 0);
    EXPECT_EQ(GetTotEstate(&rgn, static_cast<const stSTRUCT_INFO*>(nullptr), 40, 1, 0, 0), 0);
    EXPECT_EQ(GetTotEstate(&rgn, records, 40, 1, 9, 0), 0); // no such map kind
}

TEST_F(BoardBaseUtilitiesTest, MostExpensiveBlocks) {
    Load();
    StandardHoldings();
    // Without landmark: 1 (3020), 4 (1040), 9 (6270) -> 9.
    EXPECT_EQ(GetExpensiveConRgnNumExceptLandMark(&rgn, records, 40, 1, MapKind_World_8, 0), 9);
    // Highest toll: 1 (1520), 3 (7650), 5 (7750), 9 (3270); tours 0 -> 5.
    EXPECT_EQ(GetExpensiveTollRgnNum(&rgn, records, 40, 1, MapKind_World_8, 0), 5);
    // Festival 1 on block 3 doubles its toll to 15300 -> 3.
    records[3].cOlympicCnt = 1;
    EXPECT_EQ(GetExpensiveTollRgnNum(&rgn, records, 40, 1, MapKind_World_8, 0), 3);
    records[3].cOlympicCnt = 0;

    // Landmarks on state blocks: 3 (7650) and 5 (7750); the tour block 18 does not count.
    int out = 5;
    EXPECT_EQ(FindLandMarkWithCost(&rgn, records, 40, 1, MapKind_World_8, 0, 0, &out), 5);
    EXPECT_EQ(out, -1);
    out = 5;
    EXPECT_EQ(FindLandMarkWithCost(&rgn, records, 40, 1, MapKind_World_8, 0, 1, &out), 3);
    EXPECT_EQ(out, -1);
    EXPECT_EQ(FindLandMarkWithCost(&rgn, records, 40, 1, MapKind_World_8, 0, 2, nullptr), -1);

    // Player 2 has one block without landmark (6); player 0 has nothing; 4 is no player.
    EXPECT_EQ(GetExpensiveConRgnNumExceptLandMark(&rgn, records, 40, 2, MapKind_World_8, 0), 6);
    EXPECT_EQ(FindLandMarkWithCost(&rgn, records, 40, 2, MapKind_World_8, 0, 0, nullptr), -1);
    EXPECT_EQ(GetExpensiveConRgnNumExceptLandMark(&rgn, records, 40, 0, MapKind_World_8, 0), -1);
    EXPECT_EQ(GetExpensiveTollRgnNum(&rgn, records, 40, 0, MapKind_World_8, 0), -1);
    EXPECT_EQ(GetExpensiveTollRgnNum(&rgn, records, 40, 4, MapKind_World_8, 0), -1);
    EXPECT_EQ(FindLandMarkWithCost(&rgn, records, 40, 4, MapKind_World_8, 0, 0, nullptr), -1);

    // Blackout: every toll of player 2 is 0, so no block has a toll above 0.
    records[6].cBlackOutCnt = 1;
    EXPECT_EQ(GetExpensiveTollRgnNum(&rgn, records, 40, 2, MapKind_World_8, 0), -1);
}

TEST_F(BoardBaseUtilitiesTest, TiesGoToTheLowestBlockAndNegativeTollsAreReported) {
    // Blocks 11 and 9 get the same prices; block 13's land toll is negative.
    for (int kind = 0; kind < 5; ++kind) {
        for (int column = 0; column < 4; ++column) set.board[11].iPrice[kind][column] = set.board[9].iPrice[kind][column];
        for (int column = 0; column < 4; ++column) set.board[5].iPrice[kind][column] = set.board[3].iPrice[kind][column];
    }
    set.board[13].iPrice[0][RgnPrice_Toll] = -100;
    Load();
    Own(11, 3, {0, 1});
    Own(9, 3, {0, 1});
    Own(13, 3, {0});
    Own(5, 3, {0, 1, 2, 3, 4});
    Own(3, 3, {0, 1, 2, 3, 4});

    EXPECT_EQ(GetExpensiveConRgnNumExceptLandMark(&rgn, records, 40, 3, MapKind_World_8, 0), 9);
    EXPECT_EQ(FindLandMarkWithCost(&rgn, records, 40, 3, MapKind_World_8, 0, 0, nullptr), 3);
    EXPECT_EQ(FindLandMarkWithCost(&rgn, records, 40, 3, MapKind_World_8, 0, 1, nullptr), 3);

    std::vector<std::pair<int, int64_t>> reports;
    auto report = [&reports](int block, int64_t toll) { reports.emplace_back(block, toll); };
    EXPECT_EQ(GetExpensiveTollRgnNum(&rgn, records, 40, 3, MapKind_World_8, 0, report), 3); // 3 ties with 5
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, 13);
    EXPECT_EQ(reports[0].second, -100);

    // Only the negative block owned: none, still reported.
    std::memset(records, 0, sizeof(records));
    Own(13, 3, {0});
    reports.clear();
    EXPECT_EQ(GetExpensiveTollRgnNum(&rgn, records, 40, 3, MapKind_World_8, 0, report), -1);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(GetExpensiveTollRgnNum(&rgn, records, 40, 3, MapKind_World_8, 0), -1); // no reporter: fine
}

} // namespace

namespace {

/// Four seated players: 0 and 2 in team 1, 1 and 3 in team 2; player 3 is the human, the others computers.
std::vector<PLAYSTATE_PACKET> Players() {
    std::vector<PLAYSTATE_PACKET> players(4);
    for (int p = 0; p < 4; ++p) {
        players[p] = PLAYSTATE_PACKET{};
        players[p].JoinState = 1;
        players[p].PlayState = 1;
        players[p].Team = p % 2 == 0 ? 1 : 2;
        players[p].tPlayMoney = 1000;
        players[p].bAIPlayer = p == 3 ? 0 : 1;
    }
    return players;
}

} // namespace

// The generated board: groups block / 4 (group 0: cities 1 and 3; group 2: 9 and 11; group 3: 13 and 15),
// tour 4 and 18, beach 10 and 26; side 0 holds the cities 1, 3, 5, 6, 7 and the tour 4.
TEST_F(BoardBaseUtilitiesTest, OwnershipWinsCountTheTeamByMode) {
    Load();
    for (int block : {1, 3, 9, 11}) {
        Own(block, 1, {0});
        records[block].bMonopolyFlag = 1;
    }
    Own(13, 3, {0});
    Own(15, 3, {0});
    records[13].bMonopolyFlag = records[15].bMonopolyFlag = 1;
    const std::vector<stSTRUCT_INFO_PACKET> blocks = Packets();
    const std::vector<PLAYSTATE_PACKET> players = Players();
    // Player 1 alone holds two groups; with his team mate 3, three.
    EXPECT_FALSE(Check_3Monopoly_win(&rgn, blocks.data(), players.data(), 0, 0, 0, 1));
    EXPECT_TRUE(Check_3Monopoly_win(&rgn, blocks.data(), players.data(), 1, 0, 0, 1));
    EXPECT_TRUE(Check_3Monopoly_win(&rgn, blocks.data(), players.data(), -1, 0, 0, 0));  // any owner counts
    EXPECT_FALSE(Check_3Monopoly_win(&rgn, blocks.data(), players.data(), 1, 0, 0, 0));
    EXPECT_FALSE(Check_3Monopoly_win(&rgn, blocks.data(), players.data(), 1, 0, 0, 4));
    EXPECT_FALSE(Check_3Monopoly_win(nullptr, blocks.data(), players.data(), 1, 0, 0, 1));
    EXPECT_FALSE(Check_3Monopoly_win(&rgn, blocks.data(), players.data(), 1, 9, 0, 1));  // no such board

    // A side: cities and the tour block of side 0.
    for (int block : {4, 5, 6, 7}) Own(block, 2, {0});
    std::vector<stSTRUCT_INFO_PACKET> line = Packets();
    EXPECT_FALSE(Check_LineMonopoly_win(&rgn, line.data(), players.data(), 0, 0, 0, 2));
    Own(1, 2, {0});
    Own(3, 0, {0});
    line = Packets();
    EXPECT_FALSE(Check_LineMonopoly_win(&rgn, line.data(), players.data(), 0, 0, 0, 2));
    EXPECT_TRUE(Check_LineMonopoly_win(&rgn, line.data(), players.data(), 1, 0, 0, 2));  // with his mate 0

    // Every tour and beach block.
    for (int block : {4, 18, 10, 26}) Own(block, 3, {0});
    const std::vector<stSTRUCT_INFO_PACKET> tours = Packets();
    EXPECT_TRUE(Check_Tour_win(&rgn, tours.data(), players.data(), 0, 0, 0, 3));
    EXPECT_FALSE(Check_Tour_win(&rgn, tours.data(), players.data(), 0, 0, 0, 1));
    EXPECT_TRUE(Check_Tour_win(&rgn, tours.data(), players.data(), 1, 0, 0, 1));
}

TEST_F(BoardBaseUtilitiesTest, NormalWinAllBankruptAndTheStoryWinTypes) {
    Load();
    Own(5, 1, {0, 1});  // player 1: estate 1050 + 2050
    const std::vector<stSTRUCT_INFO_PACKET> blocks = Packets();
    std::vector<PLAYSTATE_PACKET> players = Players();
    // Without teams the human (3) must be the richest.
    EXPECT_FALSE(Check_nomal_win(&rgn, blocks.data(), players.data(), 0, 0, 0));
    players[3].tPlayMoney = 5000;
    EXPECT_TRUE(Check_nomal_win(&rgn, blocks.data(), players.data(), 0, 0, 0));
    // A bankrupt player ranks last whatever his money.
    players[3].bBankruptFlag = 1;
    EXPECT_FALSE(Check_nomal_win(&rgn, blocks.data(), players.data(), 0, 0, 0));
    // With teams the human wins when his team ranks first (ranks from 1): team 2 holds the richest player.
    players[3].bBankruptFlag = 0;
    players[3].tPlayMoney = 0;
    EXPECT_TRUE(Check_nomal_win(&rgn, blocks.data(), players.data(), 1, 0, 0));  // player 1 is of team 2
    players[0].tPlayMoney = 9000;
    EXPECT_FALSE(Check_nomal_win(&rgn, blocks.data(), players.data(), 1, 0, 0));
    // No human: no win.
    std::vector<PLAYSTATE_PACKET> computers = Players();
    computers[3].bAIPlayer = 1;
    EXPECT_FALSE(Check_nomal_win(&rgn, blocks.data(), computers.data(), 0, 0, 0));

    // All but exactly one bankrupt with no money, and a human among the joined.
    std::vector<PLAYSTATE_PACKET> ruined = Players();
    for (int p : {0, 1, 2}) {
        ruined[p].bBankruptFlag = 1;
        ruined[p].tPlayMoney = 0;
    }
    EXPECT_TRUE(Check_all_bankrupt(&rgn, blocks.data(), ruined.data(), 0, 0, 0));
    ruined[2].tPlayMoney = 1;
    EXPECT_FALSE(Check_all_bankrupt(&rgn, blocks.data(), ruined.data(), 0, 0, 0));
    ruined[2].tPlayMoney = 0;
    ruined[3].bAIPlayer = 1;
    EXPECT_FALSE(Check_all_bankrupt(&rgn, blocks.data(), ruined.data(), 0, 0, 0));
    ruined[3].bAIPlayer = 0;

    // Story win types, for the human only.
    EXPECT_TRUE(Check_win_type_for_Board(&rgn, blocks.data(), ruined.data(), 1, 0, 0, 0, 3));
    EXPECT_FALSE(Check_win_type_for_Board(&rgn, blocks.data(), ruined.data(), 1, 0, 0, 0, 1));  // a computer
    EXPECT_TRUE(Check_win_type_for_Board(&rgn, blocks.data(), ruined.data(), 6, 0, 0, 0, 3));
    EXPECT_TRUE(Check_win_type_for_Board(&rgn, blocks.data(), ruined.data(), 0, 0, 0, 0, 3));  // richest
    EXPECT_FALSE(Check_win_type_for_Board(&rgn, blocks.data(), ruined.data(), 2, 0, 0, 0, 3)); // all bankrupt
    EXPECT_FALSE(Check_win_type_for_Board(&rgn, blocks.data(), ruined.data(), 3, 0, 0, 0, 3));
    EXPECT_FALSE(Check_win_type_for_Board(&rgn, blocks.data(), ruined.data(), 4, 0, 0, 0, 3));
    EXPECT_FALSE(Check_win_type_for_Board(&rgn, blocks.data(), ruined.data(), 5, 0, 0, 0, 3));
    EXPECT_EQ(3, GetHumanPNum(ruined.data()));
}

TEST_F(BoardBaseUtilitiesTest, LandmarkAndOwnershipGoalsOfTheHuman) {
    Load();
    Own(5, 3, {0, 1, 2, 3, 4});
    Own(9, 3, {0, 1, 2, 3, 4});
    Own(11, 3, {0});
    Own(13, 1, {0, 1, 2, 3, 4});
    const std::vector<stSTRUCT_INFO_PACKET> blocks = Packets();
    const std::vector<PLAYSTATE_PACKET> players = Players();
    EXPECT_TRUE(Check_Create_Special_LandMark_Cell(blocks.data(), players.data(), 3, 5));
    EXPECT_FALSE(Check_Create_Special_LandMark_Cell(blocks.data(), players.data(), 3, 11));
    EXPECT_FALSE(Check_Create_Special_LandMark_Cell(blocks.data(), players.data(), 1, 13));  // a computer
    EXPECT_TRUE(Check_Create_Count_Special_LandMark_Cell(blocks.data(), players.data(), 3, 2));
    EXPECT_FALSE(Check_Create_Count_Special_LandMark_Cell(blocks.data(), players.data(), 3, 3));
    EXPECT_TRUE(Check_Create_Count_Owned_Cell(blocks.data(), players.data(), 3, 3));
    EXPECT_FALSE(Check_Create_Count_Owned_Cell(blocks.data(), players.data(), 3, 4));
}

TEST(BoardBaseUtilities, StoryDigestIsTheMd5OfTheFortyPackedBytes) {
    char out[33];
    std::memset(out, 'x', sizeof(out));
    make_story_mode_md5_check(0, 0, 0, 0, 0, 0, out);
    EXPECT_STREQ("fd4b38e94292e00251b9f39c47ee5710", out);  // 40 zero bytes
    make_story_mode_md5_check(1, 2, 3, 4, 5, -6, out);
    EXPECT_STREQ("3de55e4c4391f9c8558bef9c9a9e9930", out);
}
