// @file Whole seeded games of computer players holding skills: every game finishes, no borrowed turn is
// left running when a player throws, and the turns follow the turn order.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "rules/GamePacketRecords.h"
#include "tests/rules/ComputerGame.h"
#include "tests/rules/SkillTable.h"
#include "tests/support/ScopedTempDir.h"

using rulestest::ComputerGameHost;
using rulestest::SkillTable;

namespace {

/// The skill types the computer players may bring: the skills of moves, borrowed turns, tolls, salaries,
/// builds, traps and black holes.
const int kTypes[] = {
    SKILL_TYPE_WITHDRAW_DOUBLE, SKILL_TYPE_PASS_MONEY_BOOSTER, SKILL_TYPE_FIND_GOLD_BOX,
    SKILL_TYPE_MY_LAND_PASSMONEY_TO_MONEY, SKILL_TYPE_JACKKNIFE, SKILL_TYPE_ATTRACTIVE_INVITATION,
    SKILL_TYPE_HEALING_TRAVEL, SKILL_TYPE_WITHDRAW_DOUBLE2, SKILL_TYPE_FIND_GOLD_BOX2, SKILL_TYPE_BE_DROWNED_FOR_FIELD,
    SKILL_TYPE_CROSS_GET_WITHDRAW, SKILL_TYPE_SALARY_BONUS, SKILL_TYPE_MY_LAND_PASSMONEY_TO_X2,
    SKILL_TYPE_BUILD3_GO_START_POS, SKILL_TYPE_ANTI_JACKKNIFE, SKILL_TYPE_PERFECT_JACKKNIFE,
    SKILL_TYPE_OTHER_PLAYER_TO_LOOTING_PASS, SKILL_TYPE_3DOUBLE_GO_TRAVEL, SKILL_TYPE_HEALING_TRAVEL_EX,
    SKILL_TYPE_TRAVEL_NOW_MOVE, SKILL_TYPE_DESERT_ISLAND_TO_ALLPASSMONEY_X2, SKILL_TYPE_ATTRACTIVE_INVITATION_EX,
    SKILL_TYPE_AIRPORT_TAXI, SKILL_TYPE_ADVENTURE_BUILD3_GO_TOWER, SKILL_TYPE_ADVENTURE_3DOUBLE_GO_TOWER,
    SKILL_TYPE_ADVENTURE_MY_LAND_GO_TOWER, SKILL_TYPE_CREATE_DIMENSION_GATE, SKILL_TYPE_TRAVEL_PARTNER,
    SKILL_TYPE_EMERGENCY_CALL, SKILL_TYPE_LANDMARK_PASS_MONEY_X2, SKILL_TYPE_TEAM_LOCAL_TRAVEL,
    SKILL_TYPE_PASS_START_RNAD_RGN_X2, SKILL_TYPE_TAKEOVER_MONEY_DEF, SKILL_TYPE_MYLANDX2_AND_TRAMPOLINE_EX,
    SKILL_TYPE_STUN_BUBLLE, SKILL_TYPE_INCORRECT_GUIDEBOOK, SKILL_TYPE_SHADOW_INSULZA, SKILL_TYPE_STEAL_PASSMULTY,
    SKILL_TYPE_PRIVATE_AIRPLANE, SKILL_TYPE_BUILDLANDMARK_CREATE_BLACKHOLE, SKILL_TYPE_TAKE_OVER_CONTRACT,
    SKILL_TYPE_3DOUBLE_LINE_WANT_MOVE, SKILL_TYPE_REMOTE_ATTRACTIVE_INVITATION_EX, SKILL_TYPE_PASS_LAND_ONE_BUILD,
    SKILL_TYPE_MARSTER_BUILD, SKILL_TYPE_STUNBUBBLE_TRAP, SKILL_TYPE_LINE_BUILD_LANDMARK, SKILL_TYPE_TRAVEL_PARTNER_EX,
    SKILL_TYPE_ACROBAT_TRAMPOLINE, SKILL_TYPE_SPACIAL_RGN_MOVE, SKILL_TYPE_MYTURN_LINE_WANT_MOVE,
    SKILL_TYPE_PASS_START_RNAD_RGN_X4, SKILL_TYPE_CREATE_BLACKHOLE_RGN_X2, SKILL_TYPE_LANDMARK_PASS_MONEY_X2_EX,
    SKILL_TYPE_ONE_MOMENT_STOP_EX, SKILL_TYPE_ACROBAT_TRAMPOLINE2, SKILL_TYPE_EXTEND_BUILD_MARK_THREE,
};

/// Gives every seat 20 skills drawn from kTypes with values 30..100 (the table holds one record per UID).
void EquipSkills(ComputerGameHost& host, SkillTable& table, long seed) {
    srand48(seed * 7919);
    const int count = static_cast<int>(sizeof(kTypes) / sizeof(kTypes[0]));
    int uid = 1;
    for (int seat = 0; seat < 4; ++seat) {
        for (int n = 0; n < 20; ++n) {
            const int type = kTypes[lrand48() % count];
            const int value = 30 + static_cast<int>(lrand48() % 71);
            SKILL_UID_INFO& record = table.Add(uid++, type, value);
            record.skillactivecount_Min = lrand48() % 3 == 0 ? 2 : 0;  // some limited to 2..4 uses
            record.skillactivecount_Max = record.skillactivecount_Min ? 4 : 0;
            host.room.SetHaveSkillInfoInsert(seat, value, type, 0, 1, 2, &record, false);
        }
    }
    table.AddHidden(SKILL_TYPE_CREATE_BLACKHOLE_RGN_X2, PT_MULTI, 1, 50);
    table.AddHidden(SKILL_TYPE_LANDMARK_PASS_MONEY_X2_EX, PT_MULTI, 2, 50);
}

}  // namespace

TEST(SkillGames, SeededGamesWithSkillsFinishAndEveryBorrowedTurnComesBack) {
    testsupport::ScopedTempDir dir("skillgames");
    ComputerGameHost host(dir.path(), true);
    ASSERT_TRUE(host.rowsLoaded);
    constexpr int kGames = 24;
    constexpr int kMaxFrames = 300000;
    std::map<int, int> effects;  // skill effects seen, by type
    int borrowedTurns = 0;  // frames at the first step of a borrowed turn
    for (long seed = 1; seed <= kGames; ++seed) {
        SCOPED_TRACE(seed);
        SkillTable table;
        host.skillTable = &table;
        ComputerGameHost::SeedEverything(seed);
        host.NewGame(4, 20, 3600, false);
        EquipSkills(host, table, seed);
        ComputerGameHost::SeedEverything(seed);
        host.room.RealStartGame();
        int frames = 0;
        bool borrowedAtThrow = false;
        while (host.room.GetRoomInfo()->State == 1 && frames < kMaxFrames) {
            host.tick.Advance(33);
            host.ProcessBoardProcess();
            ++frames;
            const CSkillActiveManager& skills = host.skills;
            if (skills.GetBorrowedTurnOwner() != -1 && skills.GetEmergencyCallStep() + skills.GetMagnetStep() +
                                                               skills.GetTravelPartnerStep() == 1)
                ++borrowedTurns;
            if (host.GetTurnState() == TURN_STATE_THROW_DICE &&
                (skills.GetBorrowedTurnOwner() != -1 || skills.GetEmergencyCallStep() != 0 ||
                 skills.GetMagnetStep() != 0 || skills.GetTravelPartnerStep() != 0))
                borrowedAtThrow = true;
        }
        ASSERT_LT(frames, kMaxFrames) << "a game got stuck";
        ASSERT_EQ(1u, host.room.gameOvers.size());
        EXPECT_FALSE(borrowedAtThrow) << "a player threw while a borrowed turn ran";

        // Real turns (21004 with the turn effect) pass to the next seat still in the game.
        int previous = -1;
        for (const std::vector<uint8_t>& packet : host.room.packets) {
            uint16_t id = 0;
            std::memcpy(&id, packet.data() + 2, sizeof(id));
            if (id == SC_SKILL_EFFECT && packet.size() >= CCommMsg::kHeaderSize + sizeof(SScSkillEffect)) {
                SScSkillEffect effect;
                std::memcpy(&effect, packet.data() + CCommMsg::kHeaderSize, sizeof(effect));
                ++effects[effect.stSkill.iSkillType];
            }
            if (id != SC_TURN_CHANGED || packet.size() < CCommMsg::kHeaderSize + sizeof(SScTurnChanged)) continue;
            SScTurnChanged changed;
            std::memcpy(&changed, packet.data() + CCommMsg::kHeaderSize, sizeof(changed));
            if (!changed.bIsMyTurnEffect) continue;
            if (previous != -1) {
                for (int seat = (previous + 1) % 4; seat != changed.iSvrPNum; seat = (seat + 1) % 4)
                    EXPECT_EQ(1, +(host.GetPlayState(seat)->bBankruptFlag))
                        << "seat " << seat << " skipped between " << previous << " and " << changed.iSvrPNum;
            }
            previous = changed.iSvrPNum;
        }
        for (int p = 0; p < 4; ++p) EXPECT_GE(+(host.GetPlayState(p)->tPlayMoney), 0);
        host.room.ForgetPackets();
        host.skillTable = nullptr;
    }
    // The games exercised the skills, borrowed turns among them.
    EXPECT_GT(borrowedTurns, 0);
    EXPECT_GT(effects.size(), 15u);
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);
}

namespace {

/// Puts seats 0 and 1 on block 5 and seats 2 and 3 on block 20, every seat with the same money.
void PlaceOnBlocks(CBoardProcessBase& host) {
    for (int seat = 0; seat < 4; ++seat) {
        host.EngineGamePlayInfo(seat)->m_iPos = seat < 2 ? 5 : 20;
        host.EnginePlayState(seat)->tPlayMoney = 10000;
        host.EngineGamePlayInfo(seat)->m_bJackKnifeSkip = 0;
        host.EngineGamePlayInfo(seat)->m_bAntiJackKnifeSkip = 0;
    }
}

/// A final host that fixes its room but answers the skills itself: seat 1 holds the anti-jackknife at 100.
class AnsweringHost final : public standin::StandInRulesHost {
public:
    AnsweringHost() : room(*this) {
        skills.SetBoardProcess(this);
        SetFixedHostRoom(this, &room);
        board.iBlockNum = 32;
        SetMaxValidBlockNum(32);
        for (int seat = 0; seat < 4; ++seat) {
            room.GetEtcRoomInfo()->iTurnListServerPnum[seat] = seat;
            room.GetUserInfo(seat)->userUID = 100 + seat;
            room.GetPlayState(seat)->JoinState = 1;
            room.GetPlayState(seat)->PlayState = 1;
        }
    }
    CRoomBase* GetRoom() override { return &room; }
    int GetApplySkill(int type, int pnum, ACTIVE_SKILL_INFO& out, int landmarkIndex) override {
        const int value = CBoardProcessBase::GetApplySkill(type, pnum, out, landmarkIndex);
        if (pnum != 1 || type != SKILL_TYPE_ANTI_JACKKNIFE) return value;
        out.iSkillUID = 7;
        out.iSkillType = type;
        return 100;
    }
    rulestest::ComputerGameRoom room;
};

}  // namespace

// The skill engine's hooks pass over players whose records hold no skill on a host that keeps the engine's
// skill answers; a skill given in the middle of a game fires at once, and one taken away no longer does.
TEST(SkillGames, HooksAskAPlayerWhoGainsOrLosesASkillMidGame) {
    testsupport::ScopedTempDir dir("skillgain");
    ComputerGameHost host(dir.path(), true);
    ASSERT_TRUE(host.rowsLoaded);
    SkillTable table;
    host.skillTable = &table;
    ComputerGameHost::SeedEverything(3);
    host.NewGame(4, 20, 3600, false);
    host.room.RealStartGame();
    for (int frame = 0; frame < 300; ++frame) {
        host.tick.Advance(33);
        host.ProcessBoardProcess();
    }
    ASSERT_EQ(1, host.room.GetRoomInfo()->State);
    struct Case {
        int type;
        int holder;
        int (*hook)(ComputerGameHost&);  ///< nonzero when the skill fired
    };
    const Case cases[] = {
        {SKILL_TYPE_ANTI_JACKKNIFE, 1, [](ComputerGameHost& h) { return h.skills.ProcessAntiJackknife(0); }},
        {SKILL_TYPE_PERFECT_JACKKNIFE, 1, [](ComputerGameHost& h) { return h.skills.ProcessAntiJackknife(0); }},
        {SKILL_TYPE_JACKKNIFE, 0, [](ComputerGameHost& h) { return h.skills.ProcessJackKnifeSkill(0); }},
        {SKILL_TYPE_3DOUBLE_LINE_WANT_MOVE, 0, [](ComputerGameHost& h) { return h.skills.SkillActive3DoubleDice(0); }},
        {SKILL_TYPE_SALARY_BONUS, 0,
         [](ComputerGameHost& h) {
             h.EnginePlayState(0)->tPlayMoney = 10;  // poorer than the others
             h.EngineGamePlayInfo(0)->m_stPendingSalaryBonus.iSkillUID = 1;
             h.skills.SkillActiveTurnStart(0);
             return int(h.EnginePlayState(0)->tPlayMoney != 10);
         }},
    };
    int uid = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CGamePlayInfo* info = host.EngineGamePlayInfo(c.holder);
        for (int phase = 0; phase < 3; ++phase) {  // not held, gained, lost
            PlaceOnBlocks(host);
            info->m_iLineMoveState = 0;
            info->m_iLineMoveSkillType = 0;
            if (phase == 1) {
                SKILL_UID_INFO& record = table.Add(uid, c.type, 100);
                host.room.SetHaveSkillInfoInsert(c.holder, 100, c.type, 0, 1, 2, &record, false);
                ++uid;
            }
            if (phase == 2) info->m_mapHaveSkill.erase(c.type);
            for (int seat = 0; seat < 4; ++seat)
                EXPECT_EQ(phase != 1 || seat != c.holder, host.HoldsNoSkill(seat)) << "phase " << phase;
            EXPECT_EQ(phase == 1, c.hook(host) != 0) << "phase " << phase;
        }
    }
    host.skillTable = nullptr;
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);
    // A host that answers the skills itself is asked though the records hold none.
    AnsweringHost answering;
    PlaceOnBlocks(answering);
    for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(answering.HoldsNoSkill(seat));
    EXPECT_EQ(1, answering.skills.ProcessAntiJackknife(0));
    EXPECT_EQ(0, +answering.EnginePlayState(0)->tPlayMoney);
    EXPECT_EQ(20000, +answering.EnginePlayState(1)->tPlayMoney);
}
