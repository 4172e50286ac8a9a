// @file Tests of the per-player play record: moves, per-turn reset and skill flags.
#include "rules/CGamePlayInfo.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Every row starts from a new record, so the lap count belongs to one move alone. The expected
// positions pin down a limited wrap: a forward move takes the board size off up to two times, a
// backward move adds it back once, and a result still outside the board becomes 0. Passing or
// reaching block 0 going forward raises the flag and counts one lap, however far the move goes.
// Going backward does neither.
TEST(CGamePlayInfo, MovesWrapAndCountLaps) {
    struct Row {
        const char* name;
        int from;
        int steps;
        bool backward;
        int blocks;
        int pos;
        bool passed;
        int laps;
    };
    // Traced with 32 blocks: 30 + 40 = 70, less 32 twice gives 6. 0 + 100 = 100, less 32 twice
    // gives 36, still outside, so 0. Backward, 2 - 40 = -38, plus 32 gives -6, still below the
    // board, so 0. 27 + 5 = 32 lands exactly on block 0 and already counts as passing.
    const Row rows[] = {
        {"forward inside", 3, 5, false, 32, 8, false, 0},
        {"forward past start", 30, 5, false, 32, 3, true, 1},
        {"forward onto start", 27, 5, false, 32, 0, true, 1},
        {"forward more than a lap wraps twice", 30, 40, false, 32, 6, true, 1},
        {"forward three laps is clamped to 0", 0, 100, false, 32, 0, true, 1},
        {"backward past start", 2, 5, true, 32, 29, false, 0},
        {"backward inside", 10, 3, true, 32, 7, false, 0},
        {"backward more than a lap clamps to 0", 2, 40, true, 32, 0, false, 0},
        {"zero steps", 5, 0, false, 24, 5, false, 0},
    };
    for (const Row& row : rows) {
        CGamePlayInfo info;
        info.m_iPos = row.from;
        // Starts false, so a row expecting false holds whether the call writes false or leaves the
        // flag alone.
        bool passed = false;
        info.DotoMovePlayer(row.steps, row.backward, &passed, row.blocks);
        EXPECT_EQ(row.pos, info.m_iPos) << row.name;
        EXPECT_EQ(row.passed, passed) << row.name;
        EXPECT_EQ(row.laps, info.m_iLapCount) << row.name;
    }
}

// Both guards leave the position untouched. 4 + 3 = 7 would fit on a 32-block board, so staying at
// 4 can come only from the refusal, first for the null flag pointer and then for the board of 0
// blocks.
TEST(CGamePlayInfo, MoveWithoutPassedStartOrBoardDoesNothing) {
    CGamePlayInfo info;
    info.m_iPos = 4;
    info.DotoMovePlayer(3, false, nullptr, 32);
    EXPECT_EQ(4, info.m_iPos);
    bool passed = false;
    info.DotoMovePlayer(3, false, &passed, 0);
    EXPECT_EQ(4, info.m_iPos);
}

// A forced move takes a target block, not a step count, and refuses one outside 0 to 31 instead of
// wrapping it: 40 would wrap to 8, yet the position stays 6. Block 31 is the highest one accepted.
TEST(CGamePlayInfo, ForceMoveAcceptsOnlyBlocksOfTheBoard) {
    CGamePlayInfo info;
    info.m_iPos = 6;
    info.DotoForceMovePlayer(40, 32);
    EXPECT_EQ(6, info.m_iPos);
    info.DotoForceMovePlayer(-1, 32);
    EXPECT_EQ(6, info.m_iPos);
    info.DotoForceMovePlayer(31, 32);
    EXPECT_EQ(31, info.m_iPos);
}

TEST(CGamePlayInfo, ResetChangeTurnKeepsTheDoubleOnlyWhenAsked) {
    CGamePlayInfo info;
    info.SetRoom(2);
    // The same record serves both passes, so each field is set again inside the loop; the first
    // reset has already cleared them.
    for (bool keep : {false, true}) {
        info.m_bThrowAgain = 1;
        info.m_iDoubleCount = 2;
        info.m_bReleasedFromIsland = 1;
        info.m_iUseDiceFuncKind = 1;
        info.m_iReserveDiceFuncKind = 2;
        info.m_stDoneThrowDice.iUserNum = 77;
        info.m_stBettingPinball.iHoleNum = 2;
        info.m_stLandUpOrBuildUpChoice.iChoiceType = 1;  // after the per-turn slots: kept
        info.m_iPos = 9;
        info.ResetChangeTurn(2, keep);
        const char* name = keep ? "keep" : "clear";
        EXPECT_EQ(keep ? 1 : 0, info.m_bThrowAgain) << name;
        EXPECT_EQ(keep ? 2 : 0, info.m_iDoubleCount) << name;
        EXPECT_EQ(0, info.m_bReleasedFromIsland) << name;
        EXPECT_EQ(0, info.m_iUseDiceFuncKind) << name;
        EXPECT_EQ(0, info.m_iReserveDiceFuncKind) << name;
        // The unary plus hands gtest a temporary copy of the value. EXPECT_EQ takes its arguments
        // by reference, and a reference cannot be bound to a member of a packed record.
        EXPECT_EQ(0, +(info.m_stDoneThrowDice.iUserNum)) << name;
        EXPECT_EQ(0, +(info.m_stBettingPinball.iHoleNum)) << name;
        EXPECT_EQ(1, +(info.m_stLandUpOrBuildUpChoice.iChoiceType)) << name;
        EXPECT_EQ(9, info.m_iPos) << name;
    }
}

// The per-turn answer slots lie next to each other with nothing else between them (the reset clears them as
// one run), and every byte of each is cleared while the slots around them keep theirs.
TEST(CGamePlayInfo, ResetChangeTurnClearsEveryByteOfTheAnswerSlotsAndNothingAround) {
    CGamePlayInfo info;
    struct Slot {
        void* at;
        size_t size;
    };
#define SLOT(member) Slot{&info.member, sizeof(info.member)}
    // The order matters: the first and last entries mark the ends of the run, so a new slot has to
    // be listed at the place it has in the record.
    const Slot slots[] = {SLOT(m_stDoneThrowDice),      SLOT(m_slotAfterThrow),        SLOT(m_stChangeStruct),
                          SLOT(m_stSellForToll),        SLOT(m_stAddLoan),             SLOT(m_stBankruptcy),
                          SLOT(m_stTakeOver),           SLOT(m_stChanceCardCheck),     SLOT(m_stAttack),
                          SLOT(m_stChangeStructShow),   SLOT(m_stSpaceTravel),         SLOT(m_stCreateOlympic),
                          SLOT(m_stIslandChargePay),    SLOT(m_stBettingMacau),        SLOT(m_stBettingKangwon),
                          SLOT(m_stBlackHoleChoose),    SLOT(m_stThemeparkGateSelect), SLOT(m_stAttackBoss),
                          SLOT(m_stBettingPinball),     SLOT(m_slotAfterPinball)};
    const Slot after = SLOT(m_stLandUpOrBuildUpChoice);
#undef SLOT
    size_t total = 0;
    for (const Slot& slot : slots) {
        total += slot.size;
        // The fill is non-zero, so a byte that the reset misses shows up in the check for zero.
        std::memset(slot.at, 0xA5, slot.size);
    }
    const char* first = static_cast<const char*>(slots[0].at);
    const Slot& last = slots[sizeof(slots) / sizeof(slots[0]) - 1];
    // The sum of the slot sizes is compared with the distance from the start of the first slot to
    // the end of the last. Padding or another member between them would make the distance larger
    // than the sum.
    EXPECT_EQ(total, static_cast<size_t>(static_cast<const char*>(last.at) + last.size - first));
    std::memset(after.at, 0xA5, after.size);
    info.SetRoom(3);
    info.ResetChangeTurn(3, false);
    for (size_t i = 0; i < sizeof(slots) / sizeof(slots[0]); ++i) {
        const auto* bytes = static_cast<const unsigned char*>(slots[i].at);
        for (size_t b = 0; b < slots[i].size; ++b) ASSERT_EQ(0, bytes[b]) << "slot " << i << " byte " << b;
    }
    const auto* kept = static_cast<const unsigned char*>(after.at);
    for (size_t b = 0; b < after.size; ++b) EXPECT_EQ(0xA5, kept[b]) << "byte " << b;
    EXPECT_EQ(3, info.GetRoomPNum());
}

// A new game is not an all-zero record: the level returns to 1, and the targets and the limit
// count of a pending skill return to -1. The room number set before the reset survives it.
TEST(CGamePlayInfo, ResetGamePlayInfoGivesAFreshGame) {
    CGamePlayInfo info;
    info.SetRoom(1);
    info.m_iPos = 12;
    info.m_iLapCount = 3;
    info.m_iLevel = 5;
    info.m_iTargetRgn1 = 4;
    info.m_stPendingSkill[PENDING_SKILL_START_MONEY].iSkillUID = 9;
    info.SetSkillFlag(1, 40, 3, -1, -1);
    info.m_tMiniGameWinMoney = 700;
    info.m_tMiniGameLoseMoney = 300;
    info.ResetGamePlayInfo();
    EXPECT_EQ(0, info.m_tMiniGameWinMoney);
    EXPECT_EQ(0, info.m_tMiniGameLoseMoney);
    EXPECT_EQ(0, info.m_iPos);
    EXPECT_EQ(0, info.m_iLapCount);
    EXPECT_EQ(1, info.m_iLevel);
    EXPECT_EQ(-1, info.m_iTargetRgn1);
    EXPECT_EQ(-1, info.m_iSkillTarget);
    EXPECT_EQ(0, +(info.m_stPendingSkill[PENDING_SKILL_START_MONEY].iSkillUID));
    EXPECT_EQ(-1, +(info.m_stPendingSkill[PENDING_SKILL_START_MONEY].iLimitSkill_MaxCount));
    EXPECT_EQ(nullptr, info.GetSkillFlag(40));
    EXPECT_EQ(1, info.GetRoomPNum());
}

// SetSkillFlag takes the state, the skill number, the init type, the target player and the target
// block. A missing flag is created for state 1 or 3 with a non-zero init type; otherwise the
// lookup answers null and the status reads 0.
TEST(CGamePlayInfo, SkillFlagsAreCreatedOnlyForLiveStatesWithAnInitType) {
    struct Row {
        const char* name;
        int state;
        int initType;
        bool created;
    };
    const Row rows[] = {
        {"state 1 with init type", 1, 3, true},  {"state 3 with init type", 3, 1, true},
        {"state 0", 0, 3, false},                {"state 2", 2, 3, false},
        {"state 4", 4, 3, false},                {"no init type", 1, 0, false},
    };
    for (const Row& row : rows) {
        CGamePlayInfo info;
        info.SetSkillFlag(row.state, 70, row.initType, 2, 5);
        EXPECT_EQ(row.created, info.GetSkillFlag(70) != nullptr) << row.name;
        EXPECT_EQ(row.created ? row.state : 0, info.GetSkillStatus(70)) << row.name;
    }
}

TEST(CGamePlayInfo, ExistingSkillFlagTakesAnyStateAndKeepsItsInitTypeOnZero) {
    CGamePlayInfo info;
    info.SetSkillFlag(1, 70, 3, 2, 5);
    // State 2 could not create a flag, but an existing one accepts it. The 0 init type and the -1
    // targets mean "leave as is", so 3, 2 and 5 from the first call remain.
    info.SetSkillFlag(2, 70, 0, -1, -1);
    stSKILL_FLAG_INFO flag;
    ASSERT_TRUE(info.GetSkillFlag(70, flag));
    EXPECT_EQ(2, +(flag.cState));
    EXPECT_EQ(3, +(flag.cInitType));
    EXPECT_EQ(2, +(flag.iTargetPNum));
    EXPECT_EQ(5, +(flag.iTargetRgnNum));
    info.SetSkillFlag(1, 71, 4, -1, -1);
    info.SetSkillFlag(1, 72, 3, -1, -1);
    // Erasing goes by init type, not by skill number. Flag 70 goes along with 72, which also shows
    // that its type was still 3 after the update with 0.
    info.EraseSkillFlagInInitType(3);
    EXPECT_EQ(nullptr, info.GetSkillFlag(70));
    EXPECT_NE(nullptr, info.GetSkillFlag(71));
    EXPECT_EQ(nullptr, info.GetSkillFlag(72));
    // The variable still holds the values copied earlier, so the blank state and the -1 targets
    // come from the failed lookup itself.
    EXPECT_FALSE(info.GetSkillFlag(70, flag));
    EXPECT_EQ(0, +(flag.cState));
    EXPECT_EQ(-1, +(flag.iTargetPNum));
    EXPECT_EQ(-1, +(flag.iTargetRgnNum));
}

TEST(CGamePlayInfo, ReservedSkillMoveIsACounterOrAnyMark) {
    CGamePlayInfo info;
    EXPECT_FALSE(info.IsReserveActiveSkillMove());
    info.m_bReserveSkillMove[4] = 1;
    EXPECT_TRUE(info.IsReserveActiveSkillMove());
    // The mark is cleared before the counter is set, so the last check rests on the counter alone.
    info.m_bReserveSkillMove[4] = 0;
    info.m_iReserveSkillMoveCount = 1;
    EXPECT_TRUE(info.IsReserveActiveSkillMove());
}

}  // namespace
