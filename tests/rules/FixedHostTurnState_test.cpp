// @file Entering a state on a final host with a fixed room: the state's tables and time come from the host's
// own GetMainRgnInfo and GetTurnStateTime when it has them, else from the engine's.
#include <gtest/gtest.h>

#include "host/server/cStandInRulesHost.h"
#include "tests/rules/ComputerGame.h"

namespace {

/// A room with a human in seat 0 playing; the tables hold no turn-state rows (every time 0).
class StateHost : public standin::StandInRulesHost {
public:
    StateHost() : room(*this) {
        room.SetRgnInfo(&tables);
        room.m_stUserInfo[0].userUID = 100;
        room.m_stPlayState[0].JoinState = 1;
        room.m_stPlayState[0].PlayState = 1;
        room.GetRoomInfo()->State = 1;
    }
    CRoomBase* GetRoom() override { return &room; }
    /// Enters the tax state for seat 0 and answers the limit its packet announced.
    int EnterAndAnnounce() {
        room.packets.clear();
        SetTurnState(TURN_STATE_TAX, 0, true, false, 0);
        for (const std::vector<uint8_t>& packet : room.packets) {
            uint16_t id = 0;
            std::memcpy(&id, packet.data() + 2, sizeof(id));
            SScTurnState sent;
            if (id != SC_TURN_STATE || packet.size() < CCommMsg::kHeaderSize + sizeof(sent)) continue;
            std::memcpy(&sent, packet.data() + CCommMsg::kHeaderSize, sizeof(sent));
            return sent.iTurnLimitSec;
        }
        return -1;
    }
    rulestest::ComputerGameRoom room;
};

class PlainStateHost final : public StateHost {
public:
    PlainStateHost() { SetFixedHostRoom(this, &room); }
};

/// Its own state time: 7 s for every state.
class TimedStateHost final : public StateHost {
public:
    TimedStateHost() { SetFixedHostRoom(this, &room); }
    int GetTurnStateTime(const stTURN_STATE_DATA&, int, int) override { return 7; }
};

/// Its own tables read, counted.
class CountedTablesHost final : public StateHost {
public:
    CountedTablesHost() { SetFixedHostRoom(this, &room); }
    CRgnInfo* GetMainRgnInfo() override {
        ++asked;
        return CBoardProcessBase::GetMainRgnInfo();
    }
    int asked = 0;
};

}  // namespace

TEST(FixedHostTurnState, EnteringAStateAsksTheHostsOwnTimeAndTables) {
    PlainStateHost plain;
    EXPECT_EQ(0, plain.EnterAndAnnounce());
    EXPECT_EQ(plain.GetNowTick(), plain.GetLimitTurnTime64());

    TimedStateHost timed;
    EXPECT_EQ(7, timed.EnterAndAnnounce());
    EXPECT_EQ(timed.GetNowTick() + 7000, timed.GetLimitTurnTime64());

    CountedTablesHost counted;
    EXPECT_EQ(0, counted.EnterAndAnnounce());
    EXPECT_EQ(1, counted.asked);
}
