// @file Reads a final host with a fixed room answers without the virtual calls: the board its GetMapRgnInfo
// answers, the next player in turn order and whether a player is in the game, each read anew every time.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/server/cStandInRulesHost.h"
#include "rules/CGamePlayInfo.h"
#include "tests/rules/ComputerGame.h"
#include "tests/rules/SkillTable.h"
#include "tests/support/ScopedTempDir.h"

using rulestest::ComputerGameHost;

namespace {

/// A computer-game room whose channel can be switched off.
class ChannelRoom : public rulestest::ComputerGameRoom {
public:
    using ComputerGameRoom::ComputerGameRoom;
    bool HaveChan() override { return channel; }
    bool channel = true;
};

/// Four seats in the game on a 32-block board of cities.
class SeatedHost : public standin::StandInRulesHost {
public:
    SeatedHost() : room(*this) {
        skills.SetBoardProcess(this);
        standin::MakeCityBoard(board, 32, 8);
        SetMaxValidBlockNum(32);
        for (int seat = 0; seat < 4; ++seat) {
            room.m_stUserInfo[seat].userUID = 100 + seat;
            room.m_stPlayState[seat].JoinState = 1;
            room.m_stPlayState[seat].PlayState = 1;
            room.GetEtcRoomInfo()->iTurnListServerPnum[seat] = seat;
        }
    }
    CRoomBase* GetRoom() override { return &room; }
    void LogFile(const char* file, const char* text) override { logs.push_back(std::string(file) + ":" + text); }
    ChannelRoom room;
    std::vector<std::string> logs;
};

/// Keeps every read of the engine and the stand-in's board.
class PlainHost final : public SeatedHost {
public:
    PlainHost() { SetFixedHostRoom(this, &room); }
};

/// Answers another board and its own turn order.
class OwnReadsHost final : public SeatedHost {
public:
    OwnReadsHost() {
        standin::MakeCityBoard(other, 32, 16);
        SetFixedHostRoom(this, &room);
    }
    const stMapRgnInfo* GetMapRgnInfo() override { return &other; }
    int GetNextTurnPnum(int pnum) override { return pnum == 0 ? 3 : CBoardProcessBase::GetNextTurnPnum(pnum); }
    stMapRgnInfo other;
};

/// Asks for every record and the board (no fixed room).
class AskingHost final : public SeatedHost {};

/// Answers a skill engine of its own.
class OwnSkillsHost final : public SeatedHost {
public:
    OwnSkillsHost() { SetFixedHostRoom(this, &room); }
    CSkillActiveManager* GetSkillActiveManager() override { return &own; }
    CSkillActiveManager own;
};

/// `answered` is the board the host answers; a change of `other` (another board, or null) is not seen.
template <class Host>
void ExpectBoardFollowed(Host& host, stMapRgnInfo& answered, stMapRgnInfo* other) {
    EXPECT_EQ(&answered.stRgn[8], host.GetRgnInfo(8));
    EXPECT_EQ(&answered, host.RgnScanBoard());
    // A block changed in place is read at once, by a single read and by a scan.
    answered.stRgn[3].ePosType = PosType_Tour;
    if (other) other->stRgn[2].ePosType = PosType_Tour;
    EXPECT_EQ(+PosType_Tour, +host.GetRgnInfo(3)->ePosType);
    EXPECT_EQ(3, host.GetRgnNumNearPosType(0, PosType_Tour));
    // Without a channel every read is the blank record; outside the board too.
    host.room.channel = false;
    EXPECT_EQ(CBoardProcessBase::BlankRgnBlock(), host.GetRgnInfo(3));
    EXPECT_EQ(nullptr, host.RgnScanBoard());
    host.room.channel = true;
    EXPECT_EQ(CBoardProcessBase::BlankRgnBlock(), host.GetRgnInfo(32));
    EXPECT_EQ(CBoardProcessBase::BlankRgnBlock(), host.GetRgnInfo(-1));
}

}  // namespace

// The engine reads the board the host's GetMapRgnInfo answers: the stand-in's own board when the final class
// keeps its GetMapRgnInfo, the other board when it answers that one.
TEST(FixedHostReads, EveryBoardReadFollowsTheHostsAnswer) {
    {
        SCOPED_TRACE("plain");
        PlainHost host;
        ExpectBoardFollowed(host, host.board, nullptr);
    }
    {
        SCOPED_TRACE("own board");
        OwnReadsHost host;
        ExpectBoardFollowed(host, host.other, &host.board);
        EXPECT_EQ(+PosType_DesertedIsland, +host.GetRgnInfo(16)->ePosType);
    }
    {
        SCOPED_TRACE("room no longer fixed");
        PlainHost host;
        stMapRgnInfo before = host.board;
        host.SetFixedRoom(nullptr);
        ExpectBoardFollowed(host, host.board, &before);
    }
}

// The skill engine the engine uses is the one the host's GetSkillActiveManager answers: the stand-in's own when
// the final class keeps it, the host's other engine when it answers that one.
TEST(FixedHostReads, TheSkillEngineIsTheOneTheHostAnswers) {
    PlainHost plain;
    EXPECT_EQ(&plain.skills, plain.EngineSkills());
    OwnSkillsHost own;
    EXPECT_EQ(&own.own, own.EngineSkills());
}

// A board set anew in the middle of a game (SetMapRgnInfo after the host's board changed) is the one the
// next reads and the rest of the game see.
TEST(FixedHostReads, ABoardSetMidGameIsReadAtOnce) {
    testsupport::ScopedTempDir dir("fixedreads");
    ComputerGameHost host(dir.path(), true);
    ASSERT_TRUE(host.rowsLoaded);
    ComputerGameHost::SeedEverything(5);
    host.NewGame(4, 20, 3600, false);
    host.room.RealStartGame();
    for (int frame = 0; frame < 600; ++frame) {
        host.tick.Advance(33);
        host.ProcessBoardProcess();
    }
    ASSERT_EQ(1, host.room.GetRoomInfo()->State);
    stMapRgnInfo board = host.board;
    for (int block = 1; block < board.iBlockNum; ++block)
        if (block != board.iIslandBlockNum) board.stRgn[block].ePosType = PosType_Tour;
    host.board = board;
    host.SetMapRgnInfo(nullptr);
    for (int block = 0; block < board.iBlockNum; ++block)
        EXPECT_EQ(+board.stRgn[block].ePosType, +host.GetRgnInfo(block)->ePosType) << block;
    int frames = 0;
    while (host.room.GetRoomInfo()->State == 1 && frames < 300000) {
        host.tick.Advance(33);
        host.ProcessBoardProcess();
        ++frames;
    }
    EXPECT_EQ(1u, host.room.gameOvers.size());
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);
}

// The next player in turn order and whether a seat is in the game, read from the kept records, answer as
// the room's records do as they change: a player leaving, a seat emptied, another turn list, a seat not in
// the list (logged). A host with its own turn order is asked.
TEST(FixedHostReads, TurnOrderFollowsTheRecordsAsTheyChange) {
    struct Case {
        const char* what;
        int list[4];
        int outSeat;      ///< a seat made to leave (PlayState 0), -1 none
        int emptySeat;    ///< a seat without a user (-1), -1 none
        int pnum;
        int next;
        bool inGame;      ///< IsInGame(pnum)
    };
    const Case cases[] = {
        {"all in", {0, 1, 2, 3}, -1, -1, 0, 1, true},
        {"wraps", {0, 1, 2, 3}, -1, -1, 3, 0, true},
        {"one left", {0, 1, 2, 3}, 1, -1, 0, 2, true},
        {"the leaver", {0, 1, 2, 3}, 1, -1, 1, 2, false},
        {"no user", {0, 1, 2, 3}, -1, 2, 1, 3, true},
        {"other order", {2, 0, 3, 1}, -1, -1, 1, 2, true},
        {"gaps", {0, -1, 2, -1}, -1, -1, 2, 0, true},
        {"not listed", {0, 1, 2, -1}, -1, -1, 3, 0, true},
        {"no player", {0, 1, 2, 3}, -1, -1, -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlainHost host;
        OwnReadsHost own;
        for (CBoardProcessBase* engine : {static_cast<CBoardProcessBase*>(&host), static_cast<CBoardProcessBase*>(&own)}) {
            CRoomBase* room = engine->EngineRoom();
            std::memcpy(room->GetEtcRoomInfo()->iTurnListServerPnum, c.list, sizeof(c.list));
            if (c.outSeat >= 0) room->GetPlayState(c.outSeat)->PlayState = 0;
            if (c.emptySeat >= 0) room->GetUserInfo(c.emptySeat)->userUID = -1;
        }
        EXPECT_EQ(c.next, host.EngineNextTurnPnum(c.pnum));
        EXPECT_EQ(c.next, host.GetNextTurnPnum(c.pnum));
        EXPECT_EQ(c.inGame, host.IsInGame(c.pnum));
        const bool listed = c.list[0] == c.pnum || c.list[1] == c.pnum || c.list[2] == c.pnum ||
                            c.list[3] == c.pnum;
        EXPECT_EQ(listed ? 0u : 2u, host.logs.size());
        EXPECT_EQ(c.pnum == 0 ? 3 : c.next, own.EngineNextTurnPnum(c.pnum));
    }
}

// At a change of player the turn-based skill flags of the player and of the players after him in turn order
// are cleared: every other seat in the game when each seat stands once in the turn list, only the seats the
// turn order reaches otherwise.
TEST(FixedHostReads, TurnFlagsAreClearedForThePlayersTheTurnOrderReaches) {
    constexpr int kOwnTurnType = 10;  // a flag cleared on its owner's turn change
    constexpr int kAnyTurnType = 11;  // a flag cleared on every turn change
    struct Case {
        int list[4];
        int outSeat;  ///< a seat that left (PlayState 0), -1 none
        int pnum;
        unsigned cleared;  ///< the seats whose any-turn flag is cleared
    };
    const Case cases[] = {
        {{0, 1, 2, 3}, -1, 1, 0xF},
        {{0, 1, 2, 3}, 2, 0, 0xB},
        {{0, 1, 2, 3}, 1, 1, 0xF},
        {{2, 0, 3, 1}, 3, 2, 0x7},
        {{0, -1, 2, -1}, -1, 0, 0x5},
        {{0, 0, 2, 3}, -1, 2, 0xD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pnum);
        PlainHost host;
        std::memcpy(host.room.GetEtcRoomInfo()->iTurnListServerPnum, c.list, sizeof(c.list));
        if (c.outSeat >= 0) host.room.GetPlayState(c.outSeat)->PlayState = 0;
        for (int seat = 0; seat < 4; ++seat) {
            CGamePlayInfo* info = host.EngineGamePlayInfo(seat);
            info->SetSkillFlag(1, kOwnTurnType, 2, -1, -1);
            info->SetSkillFlag(1, kAnyTurnType, 3, -1, -1);
            info->m_iSkillMoveState = 5;
        }
        EXPECT_EQ(1, host.skills.DotoGlobalSkillTurnVauleDec(c.pnum, -1));
        for (int seat = 0; seat < 4; ++seat) {
            const CGamePlayInfo* info = host.EngineGamePlayInfo(seat);
            const bool cleared = (c.cleared >> seat) & 1u;
            EXPECT_EQ(cleared ? 0u : 1u, info->GetSkillFlags().count(kAnyTurnType)) << "seat " << seat;
            EXPECT_EQ(seat == c.pnum ? 0u : 1u, info->GetSkillFlags().count(kOwnTurnType)) << "seat " << seat;
            EXPECT_EQ(cleared ? 0 : 5, info->m_iSkillMoveState) << "seat " << seat;
        }
    }
}

// The combined moves after a turn's move (DotoPostProcessCombine): a host that keeps the room's records answers
// a record with no move armed at once, clearing the line move that did not fire; every armed move acts, in the
// same order, as on a host that asks for the records.
TEST(FixedHostReads, TheCombinedMovesActAsOnAHostThatAsks) {
    struct Case {
        const char* name;
        void (*arm)(CGamePlayInfo& info);
        bool partner;  ///< the travel partner's borrowed turn is armed too
        int answer;    ///< DotoPostProcessCombine's answer
    };
    const Case cases[] = {
        {"nothing armed", [](CGamePlayInfo&) {}, false, 0},
        {"line move waiting", [](CGamePlayInfo& i) { i.m_iLineMoveState = 2, i.m_iLineMoveSkillType = 157; }, false, 0},
        {"line move", [](CGamePlayInfo& i) { i.m_iLineMoveState = 1, i.m_iLineMoveSkillType = 157; }, false, 1},
        {"special region", [](CGamePlayInfo& i) { i.m_iSkillMoveState = 1; }, false, 1},
        {"special region moved", [](CGamePlayInfo& i) { i.m_iSkillMoveState = 3; }, false, 0},
        {"own land move", [](CGamePlayInfo& i) { i.m_iLandMoveState = 1; }, false, 1},
        {"shadow", [](CGamePlayInfo& i) { i.m_iShadowState = 1; }, false, 1},
        {"tower from own land", [](CGamePlayInfo& i) { i.m_bReserveSkillMove[RESERVE_SKILL_MOVE_MYLAND_TOWER] = 1; },
         false, 0},
        {"tower after a third double",
         [](CGamePlayInfo& i) { i.m_bReserveSkillMove[RESERVE_SKILL_MOVE_3DOUBLE_TOWER] = 1; }, false, 0},
        {"travel after a third double",
         [](CGamePlayInfo& i) { i.m_bReserveSkillMove[RESERVE_SKILL_MOVE_3DOUBLE_TRAVEL] = 1; }, false, 1},
        {"healing travel", [](CGamePlayInfo& i) { i.m_iHealingTravelState = 1; }, false, 1},
        {"team travel", [](CGamePlayInfo& i) { i.m_iHealingTravelState = 3; }, false, 1},
        {"healing line move", [](CGamePlayInfo& i) { i.m_iHealingTravelState = 10; }, false, 0},
        {"travel partner", [](CGamePlayInfo&) {}, true, 1},
        {"shadow and line move", [](CGamePlayInfo& i) { i.m_iShadowState = 1, i.m_iLineMoveState = 1; }, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainHost fixed;
        AskingHost asking;
        ASSERT_TRUE(fixed.ReadsRoomRecords());
        ASSERT_FALSE(asking.ReadsRoomRecords());
        rulestest::SkillTable table;
        SKILL_UID_INFO& partner = table.Add(1, SKILL_TYPE_TRAVEL_PARTNER, 100);
        int answers[2];
        int index = 0;
        for (SeatedHost* host : {static_cast<SeatedHost*>(&fixed), static_cast<SeatedHost*>(&asking)}) {
            host->board.iTravelBlockNum = 24;
            host->board.stRgn[5].cSpecialRgn = 2;  // the start of the special region
            host->SetNowTurnPNum(0);
            CGamePlayInfo* info = host->GetGamePlayInfo(0);
            info->m_iPos = 5;
            c.arm(*info);
            if (c.partner) {
                host->skillTable = &table;
                host->room.SetHaveSkillInfoInsert(1, 100, SKILL_TYPE_TRAVEL_PARTNER, 0, 1, 2, &partner, false);
                host->GetStructInfo(5)->bOwnerFlag = 1;
                host->GetStructInfo(5)->OwnerServPNum = 1;
                ASSERT_TRUE(host->skills.DotoTravelPartnerSkill(0, 5));
            }
            answers[index++] = host->skills.DotoPostProcessCombine();
        }
        EXPECT_EQ(c.answer, answers[0]);
        EXPECT_EQ(answers[1], answers[0]);
        EXPECT_EQ(asking.GetTurnState(), fixed.GetTurnState());
        EXPECT_EQ(asking.GetNowTurnPNum(), fixed.GetNowTurnPNum());
        EXPECT_EQ(asking.skills.GetTravelPartnerStep(), fixed.skills.GetTravelPartnerStep());
        EXPECT_EQ(asking.room.packetCount, fixed.room.packetCount);
        EXPECT_EQ(asking.room.digest, fixed.room.digest);
        const CGamePlayInfo& seen = *fixed.GetGamePlayInfo(0);
        const CGamePlayInfo& expected = *asking.GetGamePlayInfo(0);
        EXPECT_EQ(expected.m_iPos, seen.m_iPos);
        EXPECT_EQ(expected.m_iLineMoveState, seen.m_iLineMoveState);
        EXPECT_EQ(expected.m_iLineMoveSkillType, seen.m_iLineMoveSkillType);
        EXPECT_EQ(expected.m_iSkillMoveState, seen.m_iSkillMoveState);
        EXPECT_EQ(expected.m_iLandMoveState, seen.m_iLandMoveState);
        EXPECT_EQ(expected.m_iShadowState, seen.m_iShadowState);
        EXPECT_EQ(expected.m_iHealingTravelState, seen.m_iHealingTravelState);
        EXPECT_EQ(0, std::memcmp(expected.m_bReserveSkillMove, seen.m_bReserveSkillMove, sizeof(seen.m_bReserveSkillMove)));
        if (c.answer == 0) {
            EXPECT_EQ(0, seen.m_iLineMoveState);
        }
    }
}
