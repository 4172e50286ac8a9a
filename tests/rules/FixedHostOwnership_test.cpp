// @file Team ownership on a final host with a fixed room: the win check and the finish warning count a
// block as a player's by the engine's own team rule, or by the host's IsMyAndTeamStruct when it has one.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "host/server/cStandInRulesHost.h"
#include "tests/rules/ComputerGame.h"

namespace {

/// The tour and beach blocks of the board.
constexpr int kTours[] = {5, 20, 27};

/// A room with four seats on a 32-block board of cities and the tours of kTours.
class OwnershipHost : public standin::StandInRulesHost {
public:
    OwnershipHost() : room(*this) {
        standin::MakeCityBoard(board, 32, 8);
        board.stRgn[kTours[0]].ePosType = PosType_Tour;
        board.stRgn[kTours[1]].ePosType = PosType_Beach;
        board.stRgn[kTours[2]].ePosType = PosType_Tour;
        SetMaxValidBlockNum(32);
        for (int seat = 0; seat < 4; ++seat) {
            room.m_stUserInfo[seat].userUID = 100 + seat;
            room.m_stPlayState[seat].JoinState = 1;
            room.m_stPlayState[seat].PlayState = 1;
            room.m_stPlayState[seat].Team = static_cast<uint8_t>(seat);
        }
        room.GetRoomInfo()->State = 1;
    }
    CRoomBase* GetRoom() override { return &room; }
    void Own(int block, int pnum) {
        GetStructInfo(block)->bOwnerFlag = 1;
        GetStructInfo(block)->OwnerServPNum = pnum;
    }
    rulestest::ComputerGameRoom room;
};

/// Keeps the engine's team rule.
class PlainHost final : public OwnershipHost {
public:
    PlainHost() { SetFixedHostRoom(this, &room); }
};

/// Its own team rule: seat 1's blocks are seat 0's.
class PartnerHost final : public OwnershipHost {
public:
    PartnerHost() { SetFixedHostRoom(this, &room); }
    bool IsMyAndTeamStruct(const stSTRUCT_INFO* record, int pnum) override {
        return (pnum == 0 && record->OwnerServPNum == 1) || CBoardProcessBase::IsMyAndTeamStruct(record, pnum);
    }
};

/// Whether seat 0 is warned when it holds the first tour and seat 1 the second, and whether it wins the
/// game once it holds the third too.
template <class Host>
std::pair<bool, bool> WinAndWarning(bool teams) {
    Host host;
    if (teams) {
        host.room.GetRoomInfo()->cTeamFlag = 1;
        host.room.GetPlayState(1)->Team = 0;
    }
    host.Own(kTours[0], 0);
    host.Own(kTours[1], 1);
    host.sendGameFinishWarnning(0, kTours[0]);
    const bool warned = host.CheckWarningTurnMassage(true) == TURN_STATE_WARNING_TURN_FINISH_GAME;
    host.Own(kTours[2], 0);
    host.CheckWinGame(0);
    const bool won = host.room.gameOvers == std::vector<std::pair<int, int>>({{FinishType_AllTour, 0}});
    return {won, warned};
}

}  // namespace

// Seat 1's tour counts for seat 0 in a team game of the two, or by the host's own rule; otherwise it does not.
TEST(FixedHostOwnership, WinAndWarningCountTheTeamsBlocks) {
    EXPECT_EQ(std::make_pair(false, false), WinAndWarning<PlainHost>(false));
    EXPECT_EQ(std::make_pair(true, true), WinAndWarning<PlainHost>(true));
    EXPECT_EQ(std::make_pair(true, true), WinAndWarning<PartnerHost>(false));
}
