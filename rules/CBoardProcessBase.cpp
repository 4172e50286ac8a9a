// @file The turn engine's core: lifecycle, the tick, entering and processing states, accessors and sends.
#include "rules/CBoardProcessBase.h"

#include <cstring>

#include "net/CCommMsg.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CMapEventManager.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/EngineSend.h"
#include "rules/GamePacketRecords.h"

namespace {

// Shared blank records for player numbers outside 0..3 and positions outside the board. Callers may
// write into them (as into any record they are handed), so they are re-blanked on every hand-out.
USERINFO* BlankUserInfo() {
    static USERINFO record;
    std::memset(&record, 0, sizeof(record));
    // The checks in this engine read user id -1 as an empty seat; the 0 left by the memset would
    // look like a real user.
    record.userUID = -1;
    return &record;
}

PLAYSTATE* BlankPlayState() {
    static PLAYSTATE record;
    std::memset(&record, 0, sizeof(record));
    return &record;
}

const stRgnBlockInfo* BlankRgnInfo() {
    // This record is handed out as const, so unlike the other two it needs no blanking on each
    // call.
    static const stRgnBlockInfo record = {};
    return &record;
}

// The cast turns negative numbers into very large ones, so one comparison covers both ends of
// 0..3.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

}  // namespace

CBoardProcessBase::CBoardProcessBase() {
    std::memset(m_stStructInfo, 0, sizeof(m_stStructInfo));
    // The true argument leaves the skill engine alone; StartGame initialises it and ties it to
    // this engine. The qualified calls name the versions a constructor would run in any case,
    // since no derived part exists yet.
    CBoardProcessBase::ResetBoardProcess(true);
    CBoardProcessBase::ClearBoardProcess();
}

CBoardProcessBase::~CBoardProcessBase() = default;

// ---- Lifecycle ----

void CBoardProcessBase::SetMaxValidBlockNum(int count) { m_iMaxValidBlockNum = count; }

// Puts the per-game fields back to their idle values. Player and block fields mostly go to -1
// where 0 would name a real player or block. The return value is -1 on every path.
int CBoardProcessBase::ResetBoardProcess(bool keepSkillEngine) {
    std::memset(m_stStructInfo, 0, sizeof(m_stStructInfo));
    // The board is the next game's (SetMapRgnInfo at its start): until then no block is valid, as in a new engine.
    m_iMaxValidBlockNum = 0;
    m_iNowTurnPNum = 0;
    m_uLimitTurnTime = 0;
    m_bLimitTurnTimeCheck = 0;
    m_iFirstPlayerPNum = 0;
    // 0 means that the game clock has not started; StepGameClock sets the first second when it
    // finds this value.
    m_uNextGameSecond = 0;
    // In this state ProcessTurnState returns at once, so ticks do nothing until SetTurnState is
    // called.
    m_iTurnState = TURN_STATE_NONE;
    ForgetIdleBound();
    m_bNextTurnRequest = 0;
    m_bSkipEscalation = 0;
    m_bFinishWarningPending = 0;
    m_iFinishWarningPNum = -1;
    m_iFinishWarningRgn = -1;
    m_bBankruptcyPending = 0;
    m_iBankruptPNum = -1;
    m_iTakeOverTarget = -1;
    m_iKeepChanceCardUseState = 0;
    m_iKeepChanceCardUseNo = 0;
    m_bBlackHoleSelect = 0;
    m_iTurnCycleCount = 0;
    m_mapWarningTurn.clear();
    m_iLastBeachRgn = -1;
    m_iVisitedRgn = -1;
    m_iBlackOutCount = 0;
    m_iPendingSkillTarget = -1;
    m_bFirstLapIslandRule = 0;
    m_stRaisedBlock = stRAISED_BLOCK_INFO{};
    // Value initialisation need not give -1, and block 0 is a real position, so the empty marker
    // is set by hand.
    m_stRaisedBlock.iBlock = -1;
    m_bRaisedBlockLimitReached = 0;
    m_bStoppedBeforeMoving = 0;
    m_bSkipRaisedBlockOnce = 0;
    m_bTurnEndCounted = 0;
    m_bLandUpEnabled = 0;
    m_bSecondRuleDone = 0;
    m_bRuleChangeEnd = 0;
    m_bTempleChoiceDone = 0;
    m_iRuleChangeKind = 0;
    m_iLandUpRange = 0;
    m_iBuildUpRange = 0;
    m_iInterruptedMoveKind = 0;
    m_iPendingBuildPNum = -1;
    m_iPendingBuildRgn = -1;
    m_iParadePhase = 0;
    m_dequeParadePlayers.clear();
    m_iParadeSavedPNum = -1;
    m_iSkillWhiteHoleRgn = -1;
    m_bRouletteSequence = 0;
    BuildMacauDeck();  // every game shuffles the same deck, so a seed replays a game
    m_dequeKangwonHistory.clear();
    m_iBokbulbokCard = 0;
    m_iBokbulbokTarget = 0;
    m_vecBokbulbokTargets.clear();
    m_dequeBokbulbokPlayers.clear();
    m_iBokbulbokSequence = 0;
    m_iBokbulbokSavedPNum = -1;
    m_iBuildOfferKind = 0;
    m_bNewOwner = 0;
    m_fPendingPayDelay = 0.0f;
    m_bKeptCardBroken = 0;
    m_iFestivalLevel = 0;
    m_vecFestivalMultiples.clear();
    m_bDebugSkillSwitch = 0;
    for (auto& table : m_mapSkillCheat) table.clear();
    // With false, the skill engine is initialised again and pointed back at this object, the same
    // pair of calls StartGame makes.
    if (!keepSkillEngine) {
        if (CSkillActiveManager* skills = EngineSkills()) {
            skills->Init();
            skills->SetBoardProcess(this);
        }
    }
    return -1;
}

// Empties four containers only; the counters and flags are the business of ResetBoardProcess.
void CBoardProcessBase::ClearBoardProcess() {
    m_vecChanceCardDeck.clear();
    m_vecFestivalMultiples.clear();
    m_mapWarningTurn.clear();
    m_dequeParadePlayers.clear();
}

void CBoardProcessBase::StartGame() {
    // The reads a host class that may be derived from keeps hold once every constructor has run and the
    // engine is of that very class.
    if (const std::type_info* host = m_pPendingHostClass) {
        // The pointer is cleared before the test, so this step is tried once whatever its outcome.
        // typeid gives the most derived class, so an object of a class derived further from the
        // host fails the comparison and goes on without the kept reads.
        m_pPendingHostClass = nullptr;
        if (typeid(*this) == *host) KeepHostReads(m_pFixedRoom, m_pendingHostReads);
    }
    CRoomBase* room = EngineRoom();
    if (!room) return;
    ROOMINFO* info = room->GetRoomInfo();
    const int seed = info->seedType;

    // 1. Deck and game counters.
    m_vecChanceCardDeck.clear();
    m_iTurnCycleCount = 0;
    m_iBlackOutCount = 0;
    m_bBankruptcyPending = 0;
    m_iBankruptPNum = -1;
    m_iFestivalLevel = 0;
    m_iBuildOfferKind = 0;
    m_fPendingPayDelay = 0.0f;

    // 2. The preferred chance cards: category 0, never 24, and 26 only on the theme-park board.
    CRgnInfo* tables = GetMainRgnInfo();
    // The tables test sits in the loop condition, so without tables the deck simply stays empty.
    // Kinds enter in rising order; nothing is shuffled here.
    for (int kind = 1; kind <= 41 && tables; ++kind) {
        if (kind == GKType_Accident) continue;
        if (kind == GKType_FreePass_Park && info->mapKind != MapKind_ThemePark) continue;
        if (tables->GetGkTypeData(kind).iCategory == 0) m_vecChanceCardDeck.push_back(kind);
    }

    // 3. Per-game values of the seed.
    if (tables) {
        m_tWithdrawMoney = tables->GetWithdrawMoney(seed);
        m_tEscapeCharge = tables->GetEscapeCharge(seed);
        m_tSpaceTravelPrice = tables->GetSpaceTravelPrice(seed);
        m_tEventCreatePrice = tables->GetEventCreatePrice(seed);
        m_dTaxRate = tables->GetTaxRate(seed);
        m_tDonation = tables->GetDonation(seed);
        m_dLoanFee = tables->GetLoanFee(seed);
    }
    m_tOption7 = GetOptionData(seed, 7);
    m_tOption22 = GetOptionData(seed, 22);
    m_tOption23 = GetOptionData(seed, 23);
    m_tOption24 = GetOptionData(seed, 24);
    m_tOption30 = GetOptionData(seed, 30);
    m_tOption31 = GetOptionData(seed, 31);
    m_tOption32 = GetOptionData(seed, 32);

    // 4. The first-lap island switch.
    m_bFirstLapIslandRule = 0;
    if (tables) {
        const stChannelGuideInfo* guide = tables->GetChannelGuideInfo(seed, info->mapKind);
        if (guide && guide->iFirstLapIsland != 0) m_bFirstLapIslandRule = 1;
    }

    // 5. Boss-raid board.
    if (room->IsAdventureMap()) {
        Trace("max level %d", GetDesignedMaxLevel());
        room->LoadBossTopInfo();
        // Slots 0 to 8 take options 106 to 114, and slot 9 takes option 120 because the numbers do
        // not run on.
        for (int i = 0; i < 9; ++i) m_tBossOption[i] = GetOptionData(seed, 106 + i);
        m_tBossOption[9] = GetOptionData(seed, 120);
        // These are read under seed 0 instead of the room's seed: slots 0 to 4 take options 115 to
        // 119, and slot 5 takes 121.
        for (int i = 0; i < 5; ++i) m_tBossOption0[i] = GetOptionData(0, 115 + i);
        m_tBossOption0[5] = GetOptionData(0, 121);
    }

    // 6. The skill engine.
    if (CSkillActiveManager* skills = EngineSkills()) {
        skills->Init();
        skills->SetBoardProcess(this);
    }

    // 7. The land-down condition of the room's player count: its turn limit and mode.
    m_stRaisedBlock = stRAISED_BLOCK_INFO{};
    m_stRaisedBlock.iBlock = -1;
    m_stRaisedBlock.iValue = -1;
    m_stRaisedBlock.iCountMode = -1;  // no condition: nothing comes down by turns
    // Without tables, or without an entry for this player count, the pointer is null and the mode
    // stays at -1 from above.
    if (const stDownLandCondition* condition = tables ? tables->GetDownLandCondition(room->m_iPlayerCount) : nullptr) {
        m_stRaisedBlock.iHitLimit = condition->iTurnLimit;
        m_stRaisedBlock.iCountMode = condition->iMode;
    }
    // 8. Rule-change flags and cached switches.
    m_bLandUpEnabled = 0;
    m_bSecondRuleDone = 0;
    m_bRuleChangeEnd = 0;
    m_bTempleChoiceDone = 0;
    m_iRuleChangeKind = 0;
    m_bSkipRaisedBlockOnce = 0;
    m_iFuncOn57 = IsFuncOn(57);
    m_iFuncOn58 = IsFuncOn(58);
    m_tOption211 = GetOptionData(0, 211);
    m_iTakeOverTarget = -1;
}

// ---- The tick ----

void CBoardProcessBase::TickFrame() {
    CRoomBase* room = EngineRoom();
    if (!room) return;
    if (room->GetRoomInfo()->State != 1) return;

    // The marker is set anew on each tick, so a clock read of an earlier tick cannot be taken for
    // this one's. ProcessTurnState replaces it only when it finds the deadline still ahead.
    m_uIdleTickNow = kNoIdleRead;
    ForgetIdleBound();
    ProcessTurnState(true);

    // A tick that found its deadline ahead did nothing since its clock read: the game clock takes that read.
    // Most ticks end here, within the current game second (no read is before the clock's first second, and
    // kNoIdleRead is after every second; the opening, when the game clock does not run, ends here too).
    const uint64_t idleNow = m_uIdleTickNow;
    if (__builtin_expect(idleNow < m_uNextGameSecond, 1)) return;
    if (m_iTurnState <= TURN_STATE_DECISION_PLAY_TURN) return;  // no game clock during the opening

    // When a state was processed the marker is still in place and is no time, so the clock is read
    // afresh.
    StepGameClock(room, idleNow != kNoIdleRead ? idleNow : GetNowTick());
}

// Takes whole seconds off the game time. m_uNextGameSecond holds the tick at which the current
// second ends.
void CBoardProcessBase::StepGameClock(CRoomBase* room, uint64_t now) {
    if (now < m_uNextGameSecond) return;  // within the current game second
    if (m_uNextGameSecond == 0) {         // the game clock starts: its first second ends 1 s from now
        m_uNextGameSecond = now + 1000;
        return;
    }
    ROOMINFO* info = room->GetRoomInfo();
    // At most two seconds are made up in one call, and a longer gap is worked off by later calls.
    // With the next second at 10000 and now at 13500, this call takes off two seconds and leaves
    // 12000.
    for (int step = 0; step < 2 && now >= m_uNextGameSecond; ++step) {
        // Stepping from the old boundary instead of from now keeps late ticks from stretching the
        // seconds.
        m_uNextGameSecond += 1000;
        if (info->shLeftGameTimeSec > 0) --info->shLeftGameTimeSec;
        if (info->shLeftGameTimeSec < 0) info->shLeftGameTimeSec = 0;
    }
}

// Answers how many frames of stepMs can be left out because none of them would reach the turn
// deadline, and books the game seconds they would have counted. 0 tells the caller that nothing
// can be skipped.
uint32_t CBoardProcessBase::SkipIdleFrames(uint32_t stepMs, uint32_t most) {
    const uint32_t* tick = m_pPlainIdleTick;
    // UpdatePlainIdleTick sets this pointer only together with the room state pointer and a fixed
    // room, so the one null test covers the uses of both below.
    if (!tick || stepMs == 0 || most == 0 || *m_pPlainRoomState != 1) return 0;
    if (m_iTurnState == TURN_STATE_NONE || !m_bLimitTurnTimeCheck) return 0;
    uint64_t now = 0;
    if (!m_clock.Peek(*tick, now)) return 0;
    const bool clockRuns = m_iTurnState > TURN_STATE_DECISION_PLAY_TURN;
    // A frame of at most a second after a read below the next game second ends at most one second (the
    // next one then lies ahead of it again), so the seconds of the frames are counted at once.
    if (clockRuns && (stepMs > 1000 || m_uNextGameSecond == 0 || now >= m_uNextGameSecond)) {
        // The seconds cannot be booked in one go here, so the count comes from IdleFramesAhead and
        // this function leaves the game clock as it is.
        const uint32_t idle = IdleFramesAhead(stepMs);
        return idle < most ? idle : most;
    }
    // Beyond ending the skip when the very next frame is due, this keeps the unsigned subtraction
    // below from wrapping and ensures room for at least one frame.
    if (m_uLimitTurnTime <= now + stepMs) return 0;
    // now + frames x stepMs stays below the deadline (a 32-bit division: the distance is cut to 2^30 first).
    constexpr uint64_t kMost = uint64_t(1) << 30;
    // A state is due as soon as now equals the deadline, hence the 1 taken off. With now 1000,
    // deadline 1100 and 20 ms frames the distance is 99, so 4 frames are skipped up to 1080; a
    // fifth would land on the deadline.
    const uint64_t distance = m_uLimitTurnTime - now - 1;
    // Cutting the distance can only make the answer smaller, so a far deadline never leads to
    // skipping too much.
    uint32_t frames = static_cast<uint32_t>(distance < kMost ? distance : kMost) / stepMs;
    if (frames > most) frames = most;
    const uint64_t last = now + static_cast<uint64_t>(frames) * stepMs;
    if (clockRuns && last >= m_uNextGameSecond) {
        // Counts the boundaries from m_uNextGameSecond up to last, both included. A boundary at
        // 2000 and last at 4500 give 2500 / 1000 + 1 = 3 seconds (2000, 3000, 4000), and the next
        // boundary becomes 5000.
        const uint64_t seconds = (last - m_uNextGameSecond) / 1000 + 1;
        m_uNextGameSecond += seconds * 1000;
        // Each second takes one off a positive game time; a negative one becomes 0.
        ROOMINFO* info = m_pFixedRoom->GetRoomInfo();
        const int64_t left = info->shLeftGameTimeSec;
        // Comparing before subtracting stops the time at 0: 2 seconds left with 3 elapsed give 0,
        // not -1.
        info->shLeftGameTimeSec = static_cast<int16_t>(left > static_cast<int64_t>(seconds) ? left - static_cast<int64_t>(seconds) : 0);
        ForgetIdleBound();
    }
    return frames;
}

// ---- Entering a state ----

CRgnInfo* CBoardProcessBase::TurnStateTables(CRoomBase* room) {
    // With the turn reads kept, the tables come straight from the room; otherwise they come
    // through GetMainRgnInfo. The room must not be null.
    return m_bOwnTurnReads ? room->GetRgnInfo() : GetMainRgnInfo();
}

// Picks the seconds for a state from its table row, by whether the player is a computer player and
// by the automatic-play level. A missing room or a bad player number gives 0.
int CBoardProcessBase::GetTurnStateTime(const stTURN_STATE_DATA& row, int state, int pnum) {
    CRoomBase* room = EngineRoom();
    if (!room || !IsPlayerNumber(pnum)) return 0;
    PLAYSTATE* play = EnginePlayState(pnum);
    const int base = play->bAIPlayer ? row.iAiTime : row.iTime;
    // In rows open to escalation, the automatic-play level overrides the base time for computer
    // players as well.
    if (row.bNoEscalation == 0) {
        if (play->cAutoPlay == 1) return row.iLevel1Time;
        if (play->cAutoPlay == 2) return row.iLevel2Time;
        return base;
    }
    // In the remaining rows level 1 changes nothing, and level 2 counts only for a user number
    // that CheckUNum accepts.
    if (play->cAutoPlay == 2 && CheckUNum(EngineUserInfo(pnum)->iUserNum)) {
        // On the adventure map these four effect states keep their base time even at level 2.
        if (room->IsAdventureMap() &&
            (state == TURN_STATE_BOSS_ATTACK_EFFECT || state == TURN_STATE_BETTING_PINBALL_EFFECT ||
             state == TURN_STATE_BOSS_REGEN_EFFECT || state == TURN_STATE_LEVELUP_TOP_EFFECT))
            return base;
        return row.iLevel2Time;
    }
    return base;
}

void CBoardProcessBase::SetTurnState(int state, int pnum, bool bStopTimeCheckFlag, bool bDontSendFalg,
                                     int iForceLimitSec) {
    // This is cleared before any check, so even a refused call resets it. A caller that wants the
    // flag for the new state has to set it after this call.
    m_bSkipEscalation = 0;
    CRoomBase* room = EngineRoom();
    if (!room || !IsPlayerNumber(pnum)) return;

    // Stands in when there are no tables: its times are all 0, so without a forced limit the state
    // is due at once.
    static const stTURN_STATE_DATA noRow = {};
    CRgnInfo* tables = TurnStateTables(room);
    const stTURN_STATE_DATA& row = tables ? tables->TurnStateRow(state, room->GetRoomInfo()->seedType) : noRow;

    m_iTurnState = state;

    int time = 0;
    int tableTime = 0;
    // 0 means that no limit is forced. A forced limit replaces the table time, but the extras
    // below are still added to it.
    if (iForceLimitSec != 0) {
        time = iForceLimitSec;
        tableTime = iForceLimitSec;
    } else {
        time = m_bOwnTurnReads ? CBoardProcessBase::GetTurnStateTime(row, state, pnum)
                                    : GetTurnStateTime(row, state, pnum);
        tableTime = row.iTime;
    }

    int64_t offsetMs = static_cast<int64_t>(time) * 1000;
    // The extras move the deadline only; the packet carries the plain seconds. A time of 10 with
    // an effect extra of 2 and a throw extra of 3 gives 15000 ms when the dice are to be thrown.
    if (!bStopTimeCheckFlag) {
        offsetMs += static_cast<int64_t>(row.iEffectExtra) * 1000;
        if (state == TURN_STATE_THROW_DICE) offsetMs += static_cast<int64_t>(row.iThrowExtra) * 1000;
        if (state == TURN_STATE_BOSS_ATTACK) offsetMs += static_cast<int64_t>(row.iBossExtra) * 1000;
    }
    // The sum is signed so that a negative offset larger than the tick ends at 0 on the next line,
    // instead of wrapping to a deadline far ahead.
    const int64_t deadline = static_cast<int64_t>(GetNowTick()) + offsetMs;
    m_uLimitTurnTime = deadline > 0 ? static_cast<uint64_t>(deadline) : 0;
    m_bLimitTurnTimeCheck = 1;
    ForgetIdleBound();

    // Leaving here skips only the packet; the state and its deadline are already in force.
    if (bDontSendFalg) return;
    // For a computer player the packet names the table time, or the forced one, while the deadline
    // keeps the time computed above.
    if (EnginePlayState(pnum)->bAIPlayer) time = tableTime;
    SendTurnStatePacket(pnum, state, time, tableTime, bStopTimeCheckFlag);
}

void CBoardProcessBase::SendTurnStatePacket(int pnum, int state, int seconds, int tableSeconds, bool noExtra) {
    SendRecordToAll<SScTurnState>(SC_TURN_STATE, [&](SScTurnState& packet) {
        packet.iSvrPNum = pnum;
        packet.iTurnState = state;
        packet.iTurnLimitSec = seconds;
        packet.iTurnOriSec = tableSeconds;
        packet.bStopTimeCheckFlag = noExtra ? 1 : 0;
    });
}

// ---- Processing a state ----

void CBoardProcessBase::ProcessTurnState(bool timedOut) {
    // With timedOut true this is the regular tick and acts only once the deadline is reached. With
    // false the state is processed at once, whatever time is left.
    if (m_iTurnState == TURN_STATE_NONE) return;
    CRoomBase* room = EngineRoom();
    if (!room) return;
    TURN_LOG(timedOut);

    if (timedOut) {
        // An unarmed deadline means that the state was already taken up and no new one has been
        // set since.
        if (!m_bLimitTurnTimeCheck) return;
        const uint64_t now = GetNowTick();
        if (__builtin_expect(now < m_uLimitTurnTime, 1)) {
            // Hands the clock read to TickFrame, which uses it for the game clock and so saves a
            // second read.
            m_uIdleTickNow = now;
            // The difference is at least 1 here, because the branch requires now to be below the
            // deadline.
            CheckAIProcess(static_cast<unsigned long>(m_uLimitTurnTime - now));
            return;
        }
    }

    ProcessDueTurnState(room, timedOut);
}

void CBoardProcessBase::ProcessDueTurnState(CRoomBase* room, bool timedOut) {
    // The deadline is disarmed before anything is processed. The steps below may enter a new
    // state, which arms its own deadline, and clearing it afterwards would wipe that one out.
    m_bLimitTurnTimeCheck = 0;
    m_uLimitTurnTime = 0;
    ForgetIdleBound();

    const int pnum = GetNowTurnPNum();
    if (!IsPlayerNumber(pnum)) {
        DotoNextTurn();
        return;
    }
    const int state = GetTurnState();
    if (state != TURN_STATE_CHARACTER_SELECT) {
        // A seat with a user who is no longer in play loses its turn. Character selection is
        // exempt through the test above, and a seat with user id -1 is not held back here.
        if (EngineUserInfo(pnum)->userUID != -1 && EnginePlayState(pnum)->PlayState != 1) {
            DotoNextTurn();
            return;
        }
    }

    // Automatic-play bookkeeping.
    if (state > TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT) {
        CRgnInfo* tables = TurnStateTables(room);
        // Without tables the escalation counts as allowed, since the short-circuit skips the row
        // lookup.
        if (!tables || tables->TurnStateRow(state, room->GetRoomInfo()->seedType).bNoEscalation == 0) {
            PLAYSTATE* play = EnginePlayState(pnum);
            if (timedOut) {
                // Each missed deadline raises the level by one, from 0 to 1 to 2. At level 2 this
                // branch is no longer entered, so InitBadNetWorkTime runs once on reaching it and
                // no further packets go out.
                if (play->cAutoPlay <= 1 && !m_bSkipEscalation) {
                    ++play->cAutoPlay;
                    if (play->cAutoPlay > 1) {
                        play->cAutoPlay = 2;
                        InitBadNetWorkTime(EngineUserInfo(pnum)->iUserNum);
                    }
                    SScAutoPlay packet;
                    packet.iSvrPNum = pnum;
                    packet.cAutoPlay = play->cAutoPlay;
                    SendPacketToAll(SC_AUTOPLAY, &packet, sizeof(packet));
                }
            } else if (play->cAutoPlay != 0 && state != TURN_STATE_THROW_DICE_EFFECT) {
                // Reached when a player at level 1 or 2 has acted in time. A human drops back to
                // 0, a computer player keeps its level, and the level is sent either way.
                if (!play->bAIPlayer) play->cAutoPlay = 0;
                SScAutoPlay packet;
                packet.iSvrPNum = pnum;
                packet.cAutoPlay = play->cAutoPlay;
                SendPacketToAll(SC_AUTOPLAY, &packet, sizeof(packet));
            }
            // The exemption holds for one processed state only.
            m_bSkipEscalation = 0;
        }
    }

    if (m_bNextTurnRequest) {
        // The request is cleared before the turn moves on, so it cannot end the following turn as
        // well. It is looked at after the bookkeeping above, so a missed deadline still counts.
        m_bNextTurnRequest = 0;
        DotoNextTurn();
        return;
    }

    // The room's own map event manager (a member of its class, so the call is that class's).
    if (CMapEventManager* events = room->GetMapEventManager()) {
        if (events->CMapEventManager::ProcessTurnState(pnum, timedOut, state)) return;
    }
    // The skill engine is asked only when the map events did not take the state over. A true
    // answer from either ends the processing here.
    if (CSkillActiveManager* skills = EngineSkills()) {
        if (skills->SkillActiveProcessTurnState(pnum, timedOut, state)) return;
    }

    // Neither manager claimed the state, so the ordinary handling of the board runs.
    ProcessTurnStateBody(state, pnum, timedOut);
}

// ---- Accessors ----

int CBoardProcessBase::GetTurnState() { return m_iTurnState; }
int CBoardProcessBase::GetNowTurnPNum() { return m_iNowTurnPNum; }
void CBoardProcessBase::SetNowTurnPNum(int pnum) { m_iNowTurnPNum = pnum; }
int CBoardProcessBase::GetFirstPlayerPNum() { return m_iFirstPlayerPNum; }
void CBoardProcessBase::SetFirstPlayerPNum(int pnum) { m_iFirstPlayerPNum = pnum; }
void CBoardProcessBase::SetKeepChanceCardUseState(int state) { m_iKeepChanceCardUseState = state; }
void CBoardProcessBase::SetKeepChanceCardUseNo(int no) { m_iKeepChanceCardUseNo = no; }
int CBoardProcessBase::GetKeepChanceCardUseState() { return m_iKeepChanceCardUseState; }
void CBoardProcessBase::SetBlackHoleSelect(bool select) { m_bBlackHoleSelect = select ? 1 : 0; }

// Gives the low 32 bits only, so the value wraps after 2^32 ms; SetLimitTurnTime takes that into
// account when it is handed back.
uint32_t CBoardProcessBase::GetLimitTurnTime() { return static_cast<uint32_t>(m_uLimitTurnTime); }

void CBoardProcessBase::SetLimitTurnTime(uint32_t tick) {
    // The 32-bit value is read relative to the current tick, so a value from before or after a wrap of
    // the low 32 bits lands at the intended distance.
    const uint64_t now = GetNowTick();
    // Unsigned subtraction followed by the signed cast gives the shortest way round. If the low
    // bits of now are 32 below the wrap and tick is 16, the distance is 48 ms ahead. Distances up
    // to about 24 days either way can be told apart.
    const int32_t distance = static_cast<int32_t>(tick - static_cast<uint32_t>(now));
    const int64_t deadline = static_cast<int64_t>(now) + distance;
    m_uLimitTurnTime = deadline > 0 ? static_cast<uint64_t>(deadline) : 0;  // the armed flag is left as it is
    ForgetIdleBound();
}

const stRgnBlockInfo* CBoardProcessBase::GetRgnInfo(int pos) {
    const stMapRgnInfo* board = m_pKeptBoard;  // only with a fixed room
    if (!board) return AskedRgnInfo(pos);
    // Only the board pointer is kept; whether the room has its channel is asked on each call, and
    // without one the answer is the blank block.
    return m_pFixedRoom->HaveChan() ? ScanRgnInfo(board, pos) : BlankRgnBlock();
}

const stRgnBlockInfo* CBoardProcessBase::AskedRgnInfo(int pos) { return ScanRgnInfo(RgnScanBoard(), pos); }

const stMapRgnInfo* CBoardProcessBase::RgnScanBoard() {
    CRoomBase* room = EngineRoom();
    if (!room || !room->HaveChan()) return nullptr;
    return EngineMapRgnInfo();
}

const stRgnBlockInfo* CBoardProcessBase::BlankRgnBlock() { return BlankRgnInfo(); }

CRgnInfo* CBoardProcessBase::GetMainRgnInfo() {
    CRoomBase* room = EngineRoom();
    return room ? room->GetRgnInfo() : nullptr;
}

int CBoardProcessBase::GetMapKind() {
    CRoomBase* room = EngineRoom();
    if (!room) return -1;
    const int kind = room->GetRoomInfo()->mapKind;
    // A kind outside the known range is reported as -1, the same answer as without a room.
    return (kind >= 0 && kind < MapKind_Max) ? kind : -1;
}

void CBoardProcessBase::SetFixedRoom(CRoomBase* room) {
    // Naming a room directly cancels the step StartGame would otherwise take to keep the host's
    // reads.
    m_pPendingHostClass = nullptr;
    m_pFixedRoom = room;
    // The records and engine reads of the previous room are dropped, so that no pointer into it
    // stays in use. KeepHostReads fills them again afterwards when the host allows it.
    ReadRoomRecords(nullptr);
    KeepEngineReads(nullptr, false);
    UpdatePlainIdleTick();
}

void CBoardProcessBase::KeepHostReads(CRoomBase* room, const HostReads& reads) {
    m_bOwnEconomyReads = reads.economy;
    // This has to be set before SetFixedRoom, which ends in UpdatePlainIdleTick and reads the flag
    // there.
    m_bPlainTickHooks = reads.tickHooks;
    SetFixedRoom(room);
    // SetFixedRoom has just cleared the room records, so they can only be read after it.
    if (reads.records) ReadRoomRecords(room);
    m_bOwnSkillReads = reads.skills;
    m_bOwnTeamStruct = reads.teamStruct;
    m_bOwnTurnReads = reads.turn;
    // This comes last because it depends on the room records and on the skill flag set just above.
    KeepEngineReads(reads.board, reads.nextTurn, reads.skillEngine);
}

static_assert(std::is_same<decltype(CGamePlayInfo::m_mapHaveSkill), HaveSkillMap>::value,
              "HoldsNoSkill reads the held skills as a HaveSkillMap");

void CBoardProcessBase::KeepEngineReads(const stMapRgnInfo* board, bool ownNextTurn, CSkillActiveManager* skills) {
    const bool fixed = m_pFixedRoom != nullptr;
    // Without a fixed room the kept pointers are null, whatever the caller passes, and reads go
    // the long way through the accessors.
    m_pKeptBoard = fixed ? board : nullptr;
    m_pKeptSkills = fixed ? skills : nullptr;
    m_bOwnNextTurn = fixed && ownNextTurn && m_bRoomRecords;
    for (int pnum = 0; pnum < 4; ++pnum) {
        const CGamePlayInfo* info = m_bOwnSkillReads && m_bRoomRecords ? m_apRoomPlayInfo[pnum] : nullptr;
        // The address of the player's own map is stored, not a copy, so skills gained or lost
        // later are seen through it.
        m_apHeldSkills[pnum] = info ? &info->m_mapHaveSkill : nullptr;
    }
}

void CBoardProcessBase::UpdatePlainIdleTick() {
    ForgetIdleBound();  // it counts the previous source's values
    const bool plain = m_bPlainTickHooks && m_pFixedRoom && m_pSteppedTick;
    // Plain ticks need all three: the host's consent, a fixed room and a stepped tick source. If
    // one is missing, both pointers are null and SkipIdleFrames answers 0.
    m_pPlainIdleTick = plain ? m_pSteppedTick : nullptr;
    // Points into the room's own record, so a change of the room state is seen without an update
    // here.
    m_pPlainRoomState = plain ? &m_pFixedRoom->GetRoomInfo()->State : nullptr;
}

// A null room clears all twelve pointers, which is how SetFixedRoom forgets the previous room.
void CBoardProcessBase::ReadRoomRecords(CRoomBase* room) {
    m_bRoomRecords = room != nullptr;
    for (int pnum = 0; pnum < 4; ++pnum) {
        m_apRoomPlayInfo[pnum] = room ? room->GetGamePlayInfo(pnum) : nullptr;
        m_apRoomPlayState[pnum] = room ? room->GetPlayState(pnum) : nullptr;
        m_apRoomUserInfo[pnum] = room ? room->GetUserInfo(pnum) : nullptr;
    }
}

CGamePlayInfo* CBoardProcessBase::GetGamePlayInfo(int pnum) {
    CRoomBase* room = EngineRoom();
    // This accessor answers null for a bad player number, where GetUserInfo and GetPlayState hand
    // out a blank record. Callers have to test the result, as SendDotoThrowDice does.
    if (!room || !IsPlayerNumber(pnum)) return nullptr;
    return room->GetGamePlayInfo(pnum);
}

int CBoardProcessBase::GetPNum(int unum) {
    CRoomBase* room = EngineRoom();
    return room ? room->GetPNum(unum) : -1;
}

USERINFO* CBoardProcessBase::GetUserInfo(int pnum) {
    CRoomBase* room = EngineRoom();
    if (!room || !IsPlayerNumber(pnum)) return BlankUserInfo();
    USERINFO* user = room->GetUserInfo(pnum);
    // Callers can follow the result without a null test. What they write into a blank record is
    // lost on the next hand-out.
    return user ? user : BlankUserInfo();
}

PLAYSTATE* CBoardProcessBase::GetPlayState(int pnum) {
    CRoomBase* room = EngineRoom();
    if (!room || !IsPlayerNumber(pnum)) return BlankPlayState();
    PLAYSTATE* play = room->GetPlayState(pnum);
    return play ? play : BlankPlayState();
}

// Without a room the blank records (play state 0, user id -1) give false.
bool CBoardProcessBase::IsPlay(int pnum) {
    if (!IsPlayerNumber(pnum)) return false;
    PLAYSTATE* play = EnginePlayState(pnum);
    return play->PlayState != 0 && play->bBankruptFlag == 0;
}

// Without a room the blank play record (join state 0) gives false.
bool CBoardProcessBase::IsInGameIn(CRoomBase* room, int pnum) {
    if (!room || !IsPlayerNumber(pnum)) return false;
    const PLAYSTATE* play = room->GetPlayState(pnum);
    // The bankrupt flag plays no part here, unlike in IsPlay, so a bankrupt player who is still
    // seated and in play counts as in the game.
    return play->JoinState == 1 && play->PlayState == 1 && room->GetUserInfo(pnum)->userUID != -1;
}

void CBoardProcessBase::GetTurnList(int32_t out[4]) {
    CRoomBase* room = EngineRoom();
    if (!room) {
        // -1 marks an empty place, since 0 is a real player number.
        for (int i = 0; i < 4; ++i) out[i] = -1;
        return;
    }
    std::memcpy(out, room->GetEtcRoomInfo()->iTurnListServerPnum, 4 * sizeof(int32_t));
}

int CBoardProcessBase::GetThrowDiceCount(int pnum) {
    // A running accident leaves the player one die instead of two.
    return EnginePlayState(pnum)->stGKState.cAccidentTurn != 0 ? 1 : 2;
}

int CBoardProcessBase::set_action_play(int actionType, int* out) {
    CRoomBase* room = EngineRoom();
    if (!room || !room->m_bReadyAction) return 0;
    // The values go into a local array first, so out stays untouched when no action was prepared.
    // out may be null when only the return value matters.
    int values[3] = {0, 0, 0};
    // Computer players and users have separate prepared actions, chosen by whose turn it is now.
    const int given = EnginePlayState(GetNowTurnPNum())->bAIPlayer
                          ? room->m_AIReadyAction.set_action_play(room->m_mapAIReadyAction, actionType, values)
                          : room->m_UserReadyAction.set_action_play(room->m_mapUserReadyAction, actionType, values);
    if (given && out) {
        for (int i = 0; i < 3; ++i) out[i] = values[i];
    }
    return given;
}

// ---- Sends ----

bool CBoardProcessBase::SendPacketToAll(int id, const void* body, int length) {
    CRoomBase* room = EngineRoom();
    if (!room) return false;
    // A room that takes plain bodies gets the data directly, and no message object is built.
    if (room->TakesPacketBodies()) {
        if (length > 0 && !body) return false;  // as SetMessage refuses it
        room->SendPacketBodyToAll(id, body, length > 0 ? length : 0);
        return true;
    }
    CCommMsg msg;
    if (!msg.SetMessage(id, body, length > 0 ? length : 0)) return false;  // no body for a length below 1
    room->SendMsgToAll(msg);
    return true;
}

void CBoardProcessBase::SendGameNotify(int pnum, int code, int value) {
    if (!EngineRoom() || !IsPlayerNumber(pnum)) return;
    SendRecordToAll<SScGameNotify>(SC_GAME_NOTIFY, [&](SScGameNotify& packet) {
        packet.iSvrPNum = pnum;
        packet.iGameNotifyKind = code;
        packet.iGameNotifyExtra = value;
    });
}

void CBoardProcessBase::SendDotoThrowDice(int diceCount, bool throwAgain, bool islandEscape,
                                          ACTIVE_SKILL_INFO& skill) {
    if (!EngineRoom()) return;
    const int pnum = GetNowTurnPNum();
    if (!IsPlayerNumber(pnum)) return;
    // The state is entered first, so its own packet goes out before the dice packet. The player
    // number was checked above because SetTurnState ignores a bad one without a word, and the dice
    // packet would then go out without the state.
    SetTurnState(TURN_STATE_THROW_DICE, pnum, false, false, 0);
    const CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    // A player without game info is sent as having gathered nothing.
    const int gathered = info ? info->m_iDiceGatherCount : 0;
    SendRecordToAll<stScDotoThrowDice>(SC_DO_TO_THROW_DICE, [&](stScDotoThrowDice& packet) {
        packet.iSvrPNum = pnum;
        packet.bIslandEscape = islandEscape ? 1 : 0;
        packet.bThrowAgain = throwAgain ? 1 : 0;
        packet.iDiceCount = diceCount;
        packet.iGatherCount = gathered;
        packet.stSkill = skill;
    });
}

// ---- Hooks of the base class ----

bool CBoardProcessBase::CheckStoryModeGameEnd() { return false; }
// This default answers yes, while the story check above it answers no.
bool CBoardProcessBase::IsTimeOverFinish() { return true; }
void CBoardProcessBase::TURN_LOG(bool) {}
void CBoardProcessBase::LogFile(const char*, const char*) {}
// Called when a player reaches automatic-play level 2; the base class keeps no such time.
void CBoardProcessBase::InitBadNetWorkTime(int) {}
void CBoardProcessBase::UserDisconnectProccess(int) {}
void CBoardProcessBase::globallog_notice(const char*, ...) {}
void CBoardProcessBase::globallog_fatal(const char*, ...) {}
void CBoardProcessBase::globallog_error(const char*, ...) {}
void CBoardProcessBase::globallog_debug(const char*, ...) {}
void CBoardProcessBase::SendSeverMsg(int, const char*, ...) {}
// Called on each tick that finds the deadline still ahead, with the milliseconds left. An override
// therefore runs often and may act before the time is up.
void CBoardProcessBase::CheckAIProcess(unsigned long) {}
void CBoardProcessBase::SetAchievement_LandMarkCnt(int, int, int) {}
void CBoardProcessBase::AddMission_PassStartPosCount(int) {}
void CBoardProcessBase::AddMission_Olympic(int) {}
void CBoardProcessBase::AddMission_SpaceTravel(int) {}
void CBoardProcessBase::AddMission_BettingMacau(int) {}
void CBoardProcessBase::SetMission_MonopolyCnt(int) {}
void CBoardProcessBase::SetMission_AllTour(int) {}
void CBoardProcessBase::SetMission_LandMarkCnt(int) {}
void CBoardProcessBase::SetMission_TakeOverDecideCnt(int) {}
void CBoardProcessBase::SetMission_ChanceCardCnt(int) {}
