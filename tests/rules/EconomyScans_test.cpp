// @file The economy's scans of the board and the ownership records on a final host with a fixed room (which
// take their own short ways) answer exactly as on a host that asks for its room: random boards, ownerships and
// monopolies through the win check, the finish warning and the monopoly set and clear; abilities, estates and
// the automatic build on the priced board of the rules data set.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "data/GlobalDataManager.h"
#include "host/server/cStandInRulesHost.h"
#include "rules/stSTRUCT_INFO.h"
#include "tests/rules/ComputerGame.h"
#include "tests/rules/RulesDataSet.h"

namespace {

/// A room of four seats (teams 0/1 when `teams`) on the host's own board.
class ScanHost : public standin::StandInRulesHost {
public:
    ScanHost() : room(*this) {
        for (int seat = 0; seat < 4; ++seat) {
            room.m_stUserInfo[seat].userUID = 100 + seat;
            room.m_stPlayState[seat].JoinState = 1;
            room.m_stPlayState[seat].PlayState = 1;
        }
    }
    CRoomBase* GetRoom() override { return &room; }
    /// Every ownership record, also those past the valid block count.
    stSTRUCT_INFO& Record(int block) { return m_stStructInfo[block]; }
    rulestest::ComputerGameRoom room;
};

/// Asks for its room at every read: the engine's general scans.
class AskingHost : public ScanHost {};

/// Fixes its room and keeps the engine's reads: the short ways.
class FixedHost final : public ScanHost {
public:
    FixedHost() { SetFixedHostRoom(this, &room); }
};

/// A random board with its ownership records.
struct ScanState {
    int blocks = 32;      ///< the board's blocks
    int side = 8;         ///< its side length
    int valid = 32;       ///< the valid block count (the records the engine reads)
    bool teams = false;   ///< seats 0 and 1 play against 2 and 3
    int kinds[MAX_BOARD_BLOCK_NUM] = {};
    int groups[MAX_BOARD_BLOCK_NUM] = {};
    stSTRUCT_INFO records[MAX_STRUCT_INFO_NUM] = {};
};

ScanState RandomState(std::mt19937& random) {
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    ScanState state;
    state.blocks = 24 + 4 * pick(5);
    state.side = pick(4) == 0 ? 1 + pick(12) : state.blocks / 4;
    // Mostly the board's own count; sometimes fewer records, or more than the board has (up to the records).
    const int shape = pick(6);
    state.valid = shape == 0 ? state.blocks - 1 - pick(8) : (shape == 1 ? state.blocks + 1 + pick(8) : state.blocks);
    if (state.valid > MAX_STRUCT_INFO_NUM) state.valid = MAX_STRUCT_INFO_NUM;
    state.teams = pick(8) == 0;
    // Few tours so that all of them are owned now and then; some groups past the counted ones.
    const int kinds[] = {PosType_State, PosType_State, PosType_State, PosType_State, PosType_Start, PosType_Tour};
    const int density = 1 + pick(4);  // the higher, the more owned
    for (int b = 0; b < state.blocks; ++b) {
        state.kinds[b] = pick(10) == 0 ? PosType_Beach : kinds[pick(6)];
        state.groups[b] = pick(12) == 0 ? 20 + pick(3) : b / 3;
    }
    for (int b = 0; b < MAX_STRUCT_INFO_NUM; ++b) {
        stSTRUCT_INFO& record = state.records[b];
        record.bOwnerFlag = pick(5) < density ? 1 : 0;
        record.OwnerServPNum = pick(3) != 0 ? 0 : pick(5);  // mostly seat 0, now and then no seat
        record.bMonopolyFlag = pick(3) == 0 ? 1 : 0;
        record.monopolyMultiple = record.bMonopolyFlag ? 2 : 0;
        for (int kind = 0; kind < pick(5); ++kind) SetStructBuild(&record, kind);
    }
    return state;
}

void Apply(ScanHost& host, const ScanState& state) {
    host.board = stMapRgnInfo();
    host.board.iBlockNum = state.blocks;
    host.board.iSideBlockNum = state.side;
    for (int b = 0; b < state.blocks; ++b) {
        host.board.stRgn[b].ePosType = state.kinds[b];
        host.board.stRgn[b].cGroupNo = static_cast<uint8_t>(state.groups[b]);
    }
    host.SetMaxValidBlockNum(state.valid);
    for (int b = 0; b < MAX_STRUCT_INFO_NUM; ++b) host.Record(b) = state.records[b];
    host.room.GetRoomInfo()->cTeamFlag = state.teams ? 1 : 0;
    for (int seat = 0; seat < 4; ++seat) host.room.GetPlayState(seat)->Team = static_cast<uint8_t>(state.teams ? seat / 2 : seat);
    host.room.GetRoomInfo()->State = 1;
    host.room.ForgetPackets();
    host.CheckWarningTurnMassage(true);  // drops a warning left by the state before
}

/// What the scans answer and leave on one state: per seat the win check's answer and game over, the
/// finish warning of a few blocks, the monopoly set and clear of a few blocks with the records after
/// them, and the packets they sent.
std::vector<int64_t> Answers(ScanHost& host, const ScanState& state) {
    std::vector<int64_t> out;
    const int probes[] = {0, 3, 5, state.blocks / 2, state.blocks - 1};
    for (int pnum = 0; pnum < 4; ++pnum) {
        Apply(host, state);
        out.push_back(host.CheckWinGame(pnum));
        for (const auto& over : host.room.gameOvers) out.insert(out.end(), {over.first, over.second});
        for (int block : probes) {
            Apply(host, state);
            host.sendGameFinishWarnning(pnum, block);
            out.push_back(host.CheckWarningTurnMassage(true));
            out.push_back(static_cast<int64_t>(host.room.digest));
            for (bool set : {true, false}) {
                Apply(host, state);
                out.push_back(host.CheckMonopoly(pnum, block, set));
                out.push_back(static_cast<int64_t>(host.room.digest));
                for (int b = 0; b < MAX_STRUCT_INFO_NUM; ++b)
                    out.push_back(host.Record(b).bMonopolyFlag * 100 + host.Record(b).monopolyMultiple);
            }
        }
    }
    return out;
}

}  // namespace

// A thousand random states answer the same on both hosts; they include won games of the three kinds,
// warnings and monopolies set and cleared.
TEST(EconomyScans, AFixedHostAnswersAsAHostThatAsks) {
    std::mt19937 random(20261231);
    AskingHost asking;
    FixedHost fixed;
    int finishes[FinishType_AllTour + 1] = {};
    int warnings = 0;
    int monopolies = 0;
    for (int n = 0; n < 1000; ++n) {
        const ScanState state = RandomState(random);
        const std::vector<int64_t> expected = Answers(asking, state);
        const std::vector<int64_t> answers = Answers(fixed, state);
        ASSERT_EQ(expected.size(), answers.size()) << "state " << n;
        for (size_t i = 0; i < answers.size(); ++i) ASSERT_EQ(expected[i], answers[i]) << "state " << n << " answer " << i;
        for (int pnum = 0; pnum < 4; ++pnum) {
            Apply(asking, state);
            if (asking.CheckWinGame(pnum)) ++finishes[asking.room.gameOvers.at(0).first];
            Apply(asking, state);
            asking.sendGameFinishWarnning(pnum, 5);
            if (asking.CheckWarningTurnMassage(true) != 0) ++warnings;
            Apply(asking, state);
            monopolies += asking.CheckMonopoly(pnum, 5, true);
        }
    }
    EXPECT_GT(finishes[FinishType_AllTour], 0);
    EXPECT_GT(finishes[FinishType_LineMonopoly], 0);
    EXPECT_GT(finishes[FinishType_3Monopoly], 0);
    EXPECT_GT(warnings, 0);
    EXPECT_GT(monopolies, 0);
}

namespace {

/// A random ownership, money, lap count and ability state of the priced board, with the seed it is priced in.
struct PricedState {
    int seed = 0;
    stSTRUCT_INFO records[MAX_STRUCT_INFO_NUM] = {};
    int64_t money[4] = {};
    int laps[4] = {};
    int abilities[4][5][Max_Ability_Kind] = {};  ///< card, dice, card row, buff row, accessories
};

PricedState RandomPricedState(std::mt19937& random) {
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    PricedState state;
    state.seed = pick(7);
    const int density = pick(4);
    for (stSTRUCT_INFO& record : state.records) {
        record.bOwnerFlag = pick(4) < density ? 1 : 0;
        record.OwnerServPNum = pick(4);
        for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind)
            if (pick(3) == 0) SetStructBuild(&record, kind);
    }
    for (int seat = 0; seat < 4; ++seat) {
        state.money[seat] = pick(4) == 0 ? pick(3000) : pick(40000);
        state.laps[seat] = pick(5);
        for (auto& term : state.abilities[seat])
            for (int& value : term) value = pick(6) == 0 ? -pick(500) : pick(400);
    }
    return state;
}

void ApplyPriced(ScanHost& host, const PricedState& state) {
    host.room.GetRoomInfo()->seedType = state.seed;
    host.room.GetRoomInfo()->State = 1;
    for (int b = 0; b < MAX_STRUCT_INFO_NUM; ++b) host.Record(b) = state.records[b];
    for (int seat = 0; seat < 4; ++seat) {
        host.room.GetPlayState(seat)->tPlayMoney = state.money[seat];
        CGamePlayInfo* info = host.GetGamePlayInfo(seat);
        info->m_iLapCount = state.laps[seat];
        stCHARINFO& equipped = host.room.m_stUserInfo[seat].stCharInfo;
        for (int kind = 0; kind < Max_Ability_Kind; ++kind) {
            equipped.Ability[kind] = state.abilities[seat][0][kind];
            equipped.EnchantAbility[kind] = state.abilities[seat][1][kind];
            info->m_iCardAbility[kind] = state.abilities[seat][2][kind];
            info->m_iBuffAbility[kind] = state.abilities[seat][3][kind];
            info->m_iSkillSlotAbility[kind] = state.abilities[seat][4][kind];
        }
    }
    host.room.ForgetPackets();
}

/// Every ability and estate, then an automatic build of each seat on a few blocks with what it left: the
/// records, the money and the packets.
std::vector<int64_t> PricedAnswers(ScanHost& host, const PricedState& state, int builds[2]) {
    std::vector<int64_t> out;
    ApplyPriced(host, state);
    for (int pnum = -1; pnum <= 4; ++pnum) {
        for (int kind = -1; kind <= Max_Ability_Kind; ++kind) out.push_back(host.GetApplyAbility(kind, pnum));
        out.push_back(host.GetTotEstate(pnum));
    }
    const int blocks = static_cast<int>(host.board.iBlockNum);
    for (int pnum = 0; pnum < 4; ++pnum) {
        for (int block : {1, 3, 4, 10, 13, 17, blocks - 1}) {
            ApplyPriced(host, state);
            host.SetNowTurnPNum(pnum);
            host.DotoBuildStruct_Auto(block, block % 2 != 0);
            const int64_t money = host.room.GetPlayState(pnum)->tPlayMoney;
            out.push_back(static_cast<int64_t>(host.room.digest));
            out.push_back(money);
            for (int b = 0; b < MAX_STRUCT_INFO_NUM; ++b)
                for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind) out.push_back(host.Record(b).stStruct.cCell[kind]);
            ++builds[money != state.money[pnum] ? 0 : 1];
        }
    }
    return out;
}

}  // namespace

// Random states of the rules data set's priced board read alike on both hosts: the abilities (the fixed host
// reads the room's records once), the estates (the board looked up once) and the automatic build (the block's
// price row resolved once per build); the seed, records and abilities change in place from state to state.
TEST(EconomyScans, PricesAbilitiesAndAutomaticBuildsOfAFixedHostAnswerAsAHostThatAsks) {
    RulesDataSet set("economyscans");
    set.Write();
    GlobalDataManager options;
    ASSERT_TRUE(set.LoadSeedConfig(options));
    AskingHost asking;
    FixedHost fixed;
    for (ScanHost* host : {static_cast<ScanHost*>(&asking), static_cast<ScanHost*>(&fixed)}) {
        host->tables.SetGlobalDataManager(&options);
        ASSERT_TRUE(host->tables.Load(set.StoryFiles()).empty());
        host->room.SetRgnInfo(&host->tables);
        host->room.GetRoomInfo()->mapKind = MapKind_World_8;
        const stMapRgnInfo* board = host->tables.GetMapRgnInfo(0, MapKind_World_8);
        ASSERT_NE(nullptr, board);
        host->board = *board;
        host->SetMaxValidBlockNum(static_cast<int>(board->iBlockNum));
        for (int seat = 0; seat < 4; ++seat) host->room.m_stUserInfo[seat].iUserNum = 700 + seat;
    }
    std::mt19937 random(20261231);
    int builds[2] = {};  // automatic builds that paid, and those that did not
    int64_t estates = 0;
    for (int n = 0; n < 200; ++n) {
        const PricedState state = RandomPricedState(random);
        int ignored[2] = {};
        const std::vector<int64_t> expected = PricedAnswers(asking, state, ignored);
        const std::vector<int64_t> answers = PricedAnswers(fixed, state, builds);
        ASSERT_EQ(expected.size(), answers.size()) << "state " << n;
        for (size_t i = 0; i < answers.size(); ++i) ASSERT_EQ(expected[i], answers[i]) << "state " << n << " answer " << i;
        estates += fixed.GetTotEstate(0);
    }
    EXPECT_GT(builds[0], 100);
    EXPECT_GT(builds[1], 100);
    EXPECT_GT(estates, 0);
}
