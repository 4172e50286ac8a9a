// @file Monopolies and the early win on the generated data set: groups set and cleared, the monopoly
// message, the all-tour marks, the win checks in their order, the mission hooks and the win hints.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/rules/EconomyHost.h"

using rulestest::EconomyHost;
using rulestest::RecordedPacket;

namespace {

/// The channel allows every early win.
void AllowWins(RulesDataSet& set) {
    for (stChannelGuideInfo& guide : set.channelGuide) guide.iFinishKind1 = guide.iFinishKind2 = guide.iFinishKind3 = 1;
}

void Ready(EconomyHost& host, int players = 2) {
    ASSERT_TRUE(host.loaded);
    if (players == 2)
        host.StartPlaying({false, false});
    else
        host.StartPlaying({false, false, false, false});
    host.Clear();
}

/// The elements of a 22018 body: (group, set, multiple).
std::vector<std::vector<int>> Elements(const RecordedPacket& packet) {
    std::vector<std::vector<int>> elements;
    uint16_t count = 0;
    std::memcpy(&count, packet.body.data(), sizeof(count));
    for (uint16_t i = 0; i < count; ++i) {
        SScMonopoly element;
        std::memcpy(&element, packet.body.data() + 2 + i * sizeof(SScMonopoly), sizeof(element));
        elements.push_back({element.iMGNum, element.bMonopoly, element.monopolyMulti});
    }
    return elements;
}

}  // namespace

// Groups of the generated board: block / 4; group 0 holds the cities 1 and 3, group 1 the cities 5, 6, 7,
// group 2 the cities 9 and 11, group 3 13 and 15, group 4 17 and 19, group 7 28, 30 and 31.
TEST(Monopoly, LastCityOfAGroupSetsItOnce) {
    EconomyHost host("monopoly");
    Ready(host);
    host.Own(1, 0, {0});
    EXPECT_EQ(0, host.CheckMonopoly(0, 1, true));  // block 3 is missing
    host.Own(3, 0, {0});
    EXPECT_EQ(1, host.CheckMonopoly(0, 3, true));
    for (int block : {1, 3}) {
        EXPECT_EQ(1, +(host.GetStructInfo(block)->bMonopolyFlag));
        EXPECT_EQ(2, +(host.GetStructInfo(block)->monopolyMultiple));
    }
    EXPECT_EQ(0, +(host.GetStructInfo(2)->bMonopolyFlag));  // the chance block of the group is no city
    ASSERT_EQ(1u, host.Of(SC_MONOPOLY).size());
    EXPECT_EQ(std::vector<std::vector<int>>({{0, 1, 2}}), Elements(host.Of(SC_MONOPOLY)[0]));
    EXPECT_EQ(std::vector<std::string>({"Monopoly(0)"}), host.missions);
    // A second set on the same group: the flag is already there.
    EXPECT_EQ(0, host.CheckMonopoly(0, 1, true));
    EXPECT_EQ(1u, host.Of(SC_MONOPOLY).size());
    // The monopoly doubles the tolls of the group.
    EXPECT_EQ(2 * EconomyHost::Toll(3, 0), host.tables.GetRealTollPrice(MapKind_World_8, 0, 3, host.GetStructInfo(3)));
    // Not a city, or off the board: nothing.
    EXPECT_EQ(0, host.CheckMonopoly(0, 4, true));
    EXPECT_EQ(0, host.CheckMonopoly(0, 32, true));
}

TEST(Monopoly, TeamMatesShareAGroupAndASaleClearsIt) {
    EconomyHost host("monopolyteam");
    Ready(host, 4);
    host.room.GetRoomInfo()->cTeamFlag = 1;
    host.GetPlayState(0)->Team = 1;
    host.GetPlayState(2)->Team = 1;
    host.GetPlayState(1)->Team = 2;
    host.Own(5, 0, {0});
    host.Own(6, 2, {0});
    host.Own(7, 0, {0});
    EXPECT_EQ(1, host.CheckMonopoly(0, 7, true));
    // The team mate completes group 0: the message lists the team's groups in block order.
    host.Own(1, 2, {0});
    host.Own(3, 2, {0});
    EXPECT_EQ(1, host.CheckMonopoly(2, 3, true));
    EXPECT_EQ(std::vector<std::vector<int>>({{0, 1, 2}, {1, 1, 2}}), Elements(host.Of(SC_MONOPOLY).back()));
    // Selling one city of group 1 clears the whole group, with an element that says so.
    host.Clear();
    host.GetGamePlayInfo(2)->m_tNeedMoney = 1;
    int64_t bonus = 0;
    host.DotoSellRgnStruct(2, 6, &bonus);
    for (int block : {5, 6, 7}) {
        EXPECT_EQ(0, +(host.GetStructInfo(block)->bMonopolyFlag)) << block;
        EXPECT_EQ(0, +(host.GetStructInfo(block)->monopolyMultiple)) << block;
    }
    ASSERT_EQ(1u, host.Of(SC_MONOPOLY).size());
    EXPECT_EQ(std::vector<std::vector<int>>({{0, 1, 2}, {1, 0, 0}}), Elements(host.Of(SC_MONOPOLY)[0]));
}

TEST(Monopoly, AllTourMarks) {
    EconomyHost host("alltour");
    Ready(host);
    host.Own(4, 0, {0});
    EXPECT_EQ(1, host.CheckAllTour(0, 4, true));
    EXPECT_EQ(1, +(host.GetStructInfo(4)->bAllTourFlag));
    EXPECT_EQ(0, host.CheckAllTour(0, 4, true));  // already marked: the mission counts once
    EXPECT_EQ(std::vector<std::string>({"AllTour(0)"}), host.missions);
    EXPECT_EQ(0, host.CheckAllTour(0, 4, false));
    EXPECT_EQ(0, +(host.GetStructInfo(4)->bAllTourFlag));
    EXPECT_EQ(0, host.CheckAllTour(0, 5, true));  // a city
}

TEST(Monopoly, EarlyWinsInTheirOrder) {
    struct Row {
        const char* name;
        std::vector<int> owned;      // blocks of player 0 (land)
        std::vector<int> monopolies; // blocks that carry the monopoly flag
        bool accept;                 // the room ends the game
        std::vector<int> finishes;   // the finish types asked for, in order
    } rows[] = {
        {"every tour and beach block", {4, 18, 10, 26}, {}, true, {FinishType_AllTour}},
        {"a whole side (cities, tour, beach)", {1, 3, 4, 5, 6, 7}, {}, true, {FinishType_LineMonopoly}},
        {"three monopolies", {1, 3, 9, 11, 13, 15}, {1, 3, 9, 11, 13, 15}, true, {FinishType_3Monopoly}},
        {"two monopolies are no win", {1, 3, 13, 15}, {1, 3, 13, 15}, true, {}},
        {"refused wins go on to the next check",
         {4, 18, 10, 26, 1, 3, 5, 6, 7, 9, 11},
         {1, 3, 5, 6, 7, 9, 11},
         false,
         {FinishType_AllTour, FinishType_LineMonopoly, FinishType_3Monopoly}},
    };
    for (const Row& row : rows) {
        EconomyHost host("earlywin");
        Ready(host);
        host.room.acceptGameOver = row.accept;
        for (int block : row.owned) host.Own(block, 0, {0});
        for (int block : row.monopolies) host.GetStructInfo(block)->bMonopolyFlag = 1;
        EXPECT_EQ(row.accept && !row.finishes.empty() ? 1 : 0, host.CheckWinGame(0)) << row.name;
        std::vector<int> finishes;
        for (const auto& over : host.room.gameOvers) {
            finishes.push_back(over.first);
            EXPECT_EQ(0, over.second) << row.name;
        }
        EXPECT_EQ(row.finishes, finishes) << row.name;
    }
    // A group numbered 20 or more never counts.
    EconomyHost host("earlywingroup");
    Ready(host);
    for (int block : {1, 3, 9, 11, 13, 15}) {
        host.Own(block, 0, {0});
        host.GetStructInfo(block)->bMonopolyFlag = 1;
    }
    host.board.stRgn[13].cGroupNo = 25;
    host.board.stRgn[15].cGroupNo = 25;
    EXPECT_EQ(0, host.CheckWinGame(0));
    EXPECT_EQ(0, host.CheckWinGame(4));
}

TEST(Monopoly, BoardWithoutTourBlocksNeverEndsByAllTour) {
    rulestest::RecordingHost host("notour");  // the test board: start, island, cities
    host.StartPlaying({false, false});
    for (int block = 1; block < 8; ++block) {
        host.GetStructInfo(block)->bOwnerFlag = 1;
        host.GetStructInfo(block)->OwnerServPNum = 0;
    }
    EXPECT_EQ(1, host.CheckWinGame(0));
    ASSERT_EQ(1u, host.room.gameOvers.size());
    EXPECT_EQ(FinishType_LineMonopoly, host.room.gameOvers[0].first);
}

TEST(Monopoly, LandmarkAndTakeoverHooksCountCities) {
    EconomyHost host("hooks");
    Ready(host);
    host.CheckLandMarkCnt(0, 5);
    host.CheckLandMarkCnt(0, 4);   // a tour block
    host.SetAchievementLandMark(1, 7);
    host.CheckTakeOverDecideCnt(1, 9);
    host.CheckTakeOverDecideCnt(1, 40);
    EXPECT_EQ(std::vector<std::string>({"LandMark(0)", "Achievement(1,0,7)", "TakeOver(1)"}), host.missions);
}

TEST(Monopoly, WinHintsNameTheMissingBlock) {
    struct Row {
        const char* name;
        std::vector<int> mine;   // blocks of player 0
        std::vector<int> theirs; // blocks of player 1
        std::vector<int> flags;  // monopoly flags
        int tour, line, triple;
    } rows[] = {
        {"one tour block missing", {4, 18, 10}, {}, {}, 26, -1, -1},
        {"the missing tour block is an opponent's", {4, 18, 10}, {26}, {}, -1, -1, -1},
        {"one block of side 0 missing", {1, 3, 4, 5, 6}, {}, {}, -1, 7, -1},
        {"two groups and one city short of a third", {1, 3, 13, 15, 9}, {}, {1, 3, 13, 15}, -1, -1, 11},
    };
    for (const Row& row : rows) {
        EconomyHost host("hints", AllowWins);
        Ready(host);
        for (int block : row.mine) host.Own(block, 0, {0});
        for (int block : row.theirs) host.Own(block, 1, {0});
        for (int block : row.flags) host.GetStructInfo(block)->bMonopolyFlag = 1;
        int tour = 0, line = 0, triple = 0;
        host.GetMonopolyBlock(0, tour, line, triple);
        EXPECT_EQ(row.tour, tour) << row.name;
        EXPECT_EQ(row.line, line) << row.name;
        EXPECT_EQ(row.triple, triple) << row.name;
    }
    // A finish type the channel does not allow is not looked at.
    EconomyHost host("hintsguide", [](RulesDataSet& set) {
        AllowWins(set);
        for (stChannelGuideInfo& guide : set.channelGuide) guide.iFinishKind3 = 0;
    });
    Ready(host);
    for (int block : {4, 18, 10}) host.Own(block, 0, {0});
    int tour = 0, line = 0, triple = 0;
    host.GetMonopolyBlock(0, tour, line, triple);
    EXPECT_EQ(-1, tour);
}
