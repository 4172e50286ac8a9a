// @file The economy's scans of the board and the ownership records on a final host with a fixed room (which
// take their own short ways) answer exactly as on a host that asks for its room: random boards, ownerships and
// monopolies through the win check, the finish warning and the monopoly set and clear.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "host/server/cStandInRulesHost.h"
#include "rules/stSTRUCT_INFO.h"
#include "tests/rules/ComputerGame.h"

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
