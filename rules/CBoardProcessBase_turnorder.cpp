// @file Ending a turn and starting the next: throw again, turn list, game-turn counting, limits, warnings, ranks.
#include <cstdint>
#include <cstring>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/EngineSend.h"
#include "rules/GamePacketRecords.h"
#include "text/RandomValue.h"
#include "text/SaturatingMath.h"

namespace {

bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

/// The record carries one of the one-time toll boosts a paid toll uses up.
bool HasOneTimeTollBoost(const stSTRUCT_INFO& record) {
    return record.cLandMarkPassMoneyx2 || record.cSkillMyLandPassMoneyToX2 || record.cPassStartRandRgnX2Cnt ||
           record.ucPassMoneyMultiCnt || record.cStillPassMulti || record.cTakeOverMoneyDefX2;
}

/// The entry after `pnum` in the room's turn list (copied out of the packed record, which may be
/// misaligned) that `inGame` admits, else the entry four steps on (pnum itself); `found` false when pnum is
/// not in the list.
template <class InGame>
int NextInTurnList(CRoomBase* room, int pnum, bool& found, InGame inGame) {
    int32_t list[4];
    std::memcpy(list, room->GetEtcRoomInfo()->iTurnListServerPnum, sizeof(list));
    int at = -1;
    for (int i = 0; i < 4; ++i) {
        if (list[i] == pnum) {
            at = i;
            break;
        }
    }
    found = at != -1;
    if (!found) return 0;
    int entry = pnum;
    for (int step = 1; step <= 4; ++step) {
        entry = list[(at + step) % 4];
        if (inGame(entry)) return entry;
    }
    return entry;
}

}  // namespace

void CBoardProcessBase::DotoNextTurn() {
    if (!EngineRoom()) return;
    if (DotoNextTurn_TurnChanged1()) DotoNextTurn_TurnChanged2();
}

bool CBoardProcessBase::DotoNextTurn_TurnChanged1() {
    if (!EngineRoom()) return false;
    int current = GetNowTurnPNum();

    // 1. A finish warning goes out first; the turn resumes when its state is processed. Without a
    // current player the warning could not be entered, so it waits for the next turn.
    if (const int warning = IsPlayerNumber(current) ? CheckWarningTurnMassage(true) : 0) {
        SetTurnState(warning, current, false, false, 0);
        return false;
    }
    // 2-3. The block the player stands on, the kept card and the per-turn answers.
    if (!TurnEndStandingBlock(current)) return false;
    // 4-6. Skills, the blackout countdown, the parade car and the roulette.
    if (!TurnEndMoves(current)) return false;

    // 7. Gates and the next player.
    ProcessGateErase();
    const int next = EngineNextTurnPnum(current);
    if (!IsPlayerNumber(next)) return false;

    // 8. Beach marker and the two chance-card effect counters.
    TurnEndCounters(current);
    // 9. The once-more rule.
    if (DotoNextTurn_OnceMoreDoDice(current)) return false;
    // 10. Throw again after a double.
    if (TurnEndThrowAgain(current)) return false;
    // 11. Per-turn reset of everybody in the game.
    const int count = TurnEndResetPlayers(current);
    // 12-13. The raised land of the rule-change board and its rule changes.
    if (TempleTurnChange(next)) return false;
    if (DotoChageRule(current, next, count, false)) return false;
    // 14-17. Change of player, time limit, turn change and warnings.
    return TurnEndChangePlayer(current, next, count);
}

bool CBoardProcessBase::TurnEndStandingBlock(int current) {
    if (EngineRoom()->GetRoomInfo()->State != 1) return true;
    CGamePlayInfo* info = EngineGamePlayInfo(current);
    const int block = info ? static_cast<int>(info->m_iPos) : -1;
    stSTRUCT_INFO* record = (block >= 0 && block < GetMaxValidBlockNum()) ? GetStructInfo(block) : nullptr;
    SetKeepChanceCardUseState(0);
    SetKeepChanceCardUseNo(0);
    m_bTempleChoiceDone = 0;
    // The skill engine's turn-end reset entered a state (the deferred black-hole choice): the turn end
    // goes on once that state is processed.
    if (DotoInitVariable(current) != 0) return false;
    if (!record) return true;
    bool changed = false;
    // A host that keeps the engine's IsMyAndTeamStruct and GetRgnInfo (reads without side effects): the
    // record's own fields are tested before them.
    const bool readsFirst = m_bOwnTurnReads;
    // A toll charged on another team's block used up the block's one-time toll boosts. (On the
    // player's own block they were set for the next visitor and stay.)
    if (record->bOwnerFlag && (!readsFirst || HasOneTimeTollBoost(*record)) && !IsMyAndTeamStruct(record, current) &&
        HasOneTimeTollBoost(*record)) {
        DotoRgnChangeInitVariable(current, block, false, 1, 0);
        changed = true;
    }
    if ((!readsFirst || (record->bOwnerFlag && block != m_iLastBeachRgn)) &&
        GetRgnInfo(block)->ePosType == PosType_Beach && block != m_iLastBeachRgn && record->bOwnerFlag) {
        // Remembered until the change of player, so a turn end that stops and is entered again
        // does not count the same beach twice.
        m_iLastBeachRgn = block;
        if (record->iPayTollCnt < 3) {
            ++record->iPayTollCnt;
            changed = true;
        }
    }
    if (changed) {
        SendRgnChanged(current, block, 0);
        if (CheckStoryModeGameEnd()) return false;
    }
    return true;
}

bool CBoardProcessBase::TurnEndMoves(int& current) {
    // 4. Skills before the turn-end moves.
    CSkillActiveManager* skills = EngineSkills();
    if (skills && skills->DotoNextTurn_MoveProcess_Before(current)) return false;

    // 5. Blackout countdown: one step per turn end (repeating it would take several turns of blackout
    // from a block at once).
    if (m_iBlackOutCount > 0) {
        bool reachedZero = false;
        for (int block = 0; block < GetMaxValidBlockNum() && block < MAX_STRUCT_INFO_NUM; ++block) {
            stSTRUCT_INFO* record = GetStructInfo(block);
            if (record->cBlackOutCnt > 0) {
                --record->cBlackOutCnt;
                if (record->cBlackOutCnt == 0) reachedZero = true;
            }
            SendRgnChanged(current, block, 0);
        }
        if (reachedZero) --m_iBlackOutCount;
    }

    // 6. Parade car, roulette and skills after the moves. A finished parade gives the turn back to the
    // player who met the car, and the turn change goes on from that player.
    if (DotoParadeCarTurn()) return false;
    current = GetNowTurnPNum();
    if (ProcessBokbulbok_DotoNextTurn()) return false;
    current = GetNowTurnPNum();  // a finished roulette sequence gave the turn back to its spinner
    if (skills && skills->DotoNextTurn_MoveProcess_After(current)) return false;
    // A borrowed turn that ended here handed the turn back to its owner: the turn goes on from the owner.
    current = GetNowTurnPNum();
    return true;
}

void CBoardProcessBase::TurnEndCounters(int current) {
    m_iLastBeachRgn = -1;
    // A turn change that stopped for an effect (the raised land, a rule change) and is run again does not
    // count the same turn twice.
    if (!IsPlayerNumber(current) || m_bTurnEndCounted) return;
    m_bTurnEndCounted = 1;
    PLAYSTATE* play = EnginePlayState(current);
    bool changed = false;
    if (play->stGKState.cRipoffPricesTurn > 0) {
        --play->stGKState.cRipoffPricesTurn;
        changed = true;
    }
    if (play->stGKState.cAccidentTurn > 0) {
        --play->stGKState.cAccidentTurn;
        changed = true;
    }
    if (changed) SendGkState(current);
}

bool CBoardProcessBase::TurnEndThrowAgain(int current) {
    CGamePlayInfo* currentInfo = EngineGamePlayInfo(current);
    if (!currentInfo || !IsPlay(current) || !currentInfo->m_bThrowAgain) return false;
    currentInfo->m_bThrowAgain = 0;
    currentInfo->ResetChangeTurn(current, true);
    ParadeCarMove();
    DotoBossHpChange();
    ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    SendDotoThrowDice(GetThrowDiceCount(current), true, false, empty);
    return true;
}

int CBoardProcessBase::TurnEndResetPlayers(int current) {
    int count = 0;
    for (int pnum = 0; pnum < 4; ++pnum) {
        if (!IsInGame(pnum)) continue;
        if (CGamePlayInfo* info = EngineGamePlayInfo(pnum)) info->ResetChangeTurn(current, false);
        ++count;
    }
    return count;
}

bool CBoardProcessBase::TurnEndChangePlayer(int current, int next, int count) {
    CRoomBase* room = EngineRoom();
    ROOMINFO* roomInfo = room->GetRoomInfo();
    // 14. Change of player.
    m_bTurnEndCounted = 0;
    SetNowTurnPNum(next);
    ProcessRgnGkTurnDec(next);
    if (ProcessTurnVauleDec(count)) return false;
    ProcessGlobalTurnVauleDec(current, next);

    // 15. Time limit.
    if (roomInfo->shLeftGameTimeSec <= 0 && IsTimeOverFinish()) {
        if (room->DoToGameOver(FinishType_Time, 0)) return false;
    }

    // 16-17. Turn change; a new game turn posts the last-turn warnings.
    SendTurnChanged(true);
    if (GetNowTurnPNum() != GetTurnCycleFirstPnum()) return true;
    if (!room->m_bTimeWarningSent && roomInfo->shLeftGameTimeSec < GET_WARNING_TURN_LIMIT_TIME) {
        room->m_bTimeWarningSent = 1;
        AddWarningTurnMassage(TURN_STATE_WARNING_TURN_LAST_TURN, 0, 0, 0);
    }
    if (roomInfo->shLeftGameTurnCount == GET_WARNING_TURN_LAST_TURN_1)
        AddWarningTurnMassage(TURN_STATE_WARNING_TURN_LAST_TURN, 0, 0, roomInfo->shLeftGameTurnCount);
    if (roomInfo->shLeftGameTurnCount == GET_WARNING_TURN_LAST_TURN_2)
        AddWarningTurnMassage(TURN_STATE_WARNING_TURN_LAST_TURN, 0, 0, roomInfo->shLeftGameTurnCount);
    return true;
}

void CBoardProcessBase::DotoNextTurn_TurnChanged2() {
    if (!EngineRoom()) return;
    const int current = GetNowTurnPNum();
    if (const int warning = CheckWarningTurnMassage(false)) {
        SetTurnState(warning, current, false, false, 0);
        return;
    }
    CSkillActiveManager* skills = EngineSkills();
    if (skills && skills->SkillActiveTurnStart(current)) return;
    CGamePlayInfo* info = EngineGamePlayInfo(current);
    ProcessStartTurn(info ? GetRgnInfo(info->m_iPos)->ePosType : PosType_None);
}

bool CBoardProcessBase::DotoNextTurn_OnceMoreDoDice(int pnum) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!info || !info->m_bOnceMore) return false;
    int32_t list[4];
    GetTurnList(list);
    int start = 0;
    for (int i = 0; i < 4; ++i)
        if (list[i] == pnum) start = i;
    for (int k = 0; k < 4; ++k)
        if (CGamePlayInfo* other = EngineGamePlayInfo(list[(start + k) % 4])) other->m_bOnceMore = 0;
    const int posType = GetRgnInfo(info->m_iPos)->ePosType;
    if (posType == PosType_SpaceTravel || posType == PosType_TrainTravel || posType == PosType_DesertedIsland ||
        posType == PosType_Prison)
        return false;
    CSkillActiveManager* skills = EngineSkills();
    return skills ? skills->SendAirportTaxiSkill(pnum) : false;
}

void CBoardProcessBase::ProcessStartTurn(int posType) {
    // No player to start: the turn passes on rather than stall.
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    if (ProcessTravel()) return;

    bool escape = false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (posType == PosType_DesertedIsland || posType == PosType_Prison) {
        ++info->m_iIslandTurns;
        const int64_t limit = m_tOption7;
        if (info->m_iIslandTurns >= limit) {
            info->m_bReleasedFromIsland = 1;
            info->m_iIslandTurns = 0;
            escape = true;
        } else if (!m_bFirstLapIslandRule || info->m_iLapCount != 0) {
            ACTIVE_SKILL_INFO& escapeSkill = info->m_stPendingSkill[PENDING_SKILL_ISLAND_ESCAPE];
            if (escapeSkill.iSkillUID <= 0) {
                SetTurnState(TURN_STATE_ISLAND_CHARGE_CHOOSE, pnum, false, false, 0);
                SScIslandChargeChoose packet;
                packet.iSvrPNum = pnum;
                packet.iLeftTurnToEscape = static_cast<int32_t>(limit - info->m_iIslandTurns);
                SendPacketToAll(SC_ISLAND_CHARGE_CHOOSE, &packet, sizeof(packet));
                return;
            }
            info->m_bReleasedFromIsland = 1;
            info->m_iIslandTurns = 0;
            skill = escapeSkill;
            escapeSkill.Clear();
        } else {
            info->m_bReleasedFromIsland = 1;
            info->m_iIslandTurns = 0;
            escape = true;
        }
    }
    info->m_bTravelUsed = 0;
    if (DotoPiggyBank()) return;
    SendDotoThrowDice(GetThrowDiceCount(pnum), false, escape, skill);
}

void CBoardProcessBase::SendTurnChanged(bool bIsMyTurnEffect) {
    CRoomBase* room = EngineRoom();
    if (!room) return;
    room->SetTurnChangedTime();
    room->ClearTurnMarks();
    const int pnum = GetNowTurnPNum();
    const auto* roomInfo = room->GetRoomInfo();
    SendRecordToAll<SScTurnChanged>(SC_TURN_CHANGED, [&](SScTurnChanged& packet) {
        packet.iSvrPNum = pnum;
        packet.iLeftTurnToTheEnd = roomInfo->shLeftGameTurnCount;
        packet.iLeftTime = roomInfo->shLeftGameTimeSec;
        packet.bIsMyTurnEffect = bIsMyTurnEffect ? 1 : 0;
    });
}

int CBoardProcessBase::GetNextTurnPnum(int pnum) {
    CRoomBase* room = EngineRoom();
    if (!room) return 0;
    bool found = false;
    const int next = NextInTurnList(room, pnum, found, [room](int entry) { return IsInGameIn(room, entry); });
    if (!found) LogFile("GameLog.txt", "GetNextTurnPnum Error!");
    return next;
}

// The fixed room's records are the room's: IsInGame reads them as IsInGameIn reads the room.
int CBoardProcessBase::KeptNextTurnPnum(int pnum) {
    bool found = false;
    const int next = NextInTurnList(m_pFixedRoom, pnum, found, [this](int entry) { return IsInGame(entry); });
    if (!found) LogFile("GameLog.txt", "GetNextTurnPnum Error!");
    return next;
}

int CBoardProcessBase::ProcessTurnVauleDec(int playerCount) {
    CRoomBase* room = EngineRoom();
    if (!room) return 0;
    ROOMINFO* info = room->GetRoomInfo();
    ++m_iTurnCycleCount;
    ParadeCarMove(playerCount);
    Trace("턴감소");
    DotoBossHpChange();
    if (m_iTurnCycleCount < playerCount || GetNowTurnPNum() != GetTurnCycleFirstPnum()) return 0;

    m_iTurnCycleCount = 0;
    --info->shLeftGameTurnCount;
    if (info->shLeftGameTurnCount < 1) {
        if (const int ended = room->DoToGameOver(FinishType_Turn, 0)) return ended;
    }

    if (info->mapKind == MapKind_ThemePark) {
        if (info->shLeftGameTurnCount == GET_WARNING_TURN_THEMEPARK_BLIZZARD_1)
            AddWarningTurnMassage(TURN_STATE_WARNING_TURN_THEMEPARK_BLIZZARD, 0, 0, info->shLeftGameTurnCount);
        if (info->shLeftGameTurnCount == GET_WARNING_TURN_THEMEPARK_BLIZZARD_2) {
            AddWarningTurnMassage(TURN_STATE_WARNING_TURN_THEMEPARK_BLIZZARD, 0, 0, info->shLeftGameTurnCount);
            room->SetThemeparkOpenNight(true);
        }
        stETC_ROOM_INFO* extra = room->GetEtcRoomInfo();
        if (!extra->bParadeCar && info->shLeftGameTurnCount == info->shMAXGameTurnCount - 5 &&
            GetMaxValidBlockNum() > 0) {
            extra->iParadeCarPos = GetUniformRandomIndex(GetMaxValidBlockNum());  // every block, the last too
            extra->bParadeCar = 1;
            const int32_t block = extra->iParadeCarPos;
            SendPacketToAll(SC_THEMEPARK_PARADE_CAR_COME_OUT, &block, sizeof(block));
        }
    }

    const int mapKind = info->mapKind;
    if (mapKind >= 0 && mapKind < MapKind_Max && info->shMAXGameTurnCount - info->shLeftGameTurnCount > 7)
        InitRankGkNum(room->m_iPlayerCount - 1, mapKind * 2 + 1);
    return 0;
}

bool CBoardProcessBase::ProcessGlobalTurnVauleDec(int prev, int next) {
    if (!IsPlayerNumber(prev)) return false;
    if (CGamePlayInfo* info = EngineGamePlayInfo(prev)) {
        info->m_stPendingSkill[PENDING_SKILL_TURN_1].Clear();
        info->m_stPendingSkill[PENDING_SKILL_TURN_2].Clear();
    }
    if (CSkillActiveManager* skills = EngineSkills()) skills->DotoGlobalSkillTurnVauleDec(prev, next);
    ProcessPlayerTurn(next);
    return true;
}


int CBoardProcessBase::DotoInitVariable(int pnum) {
    m_iPendingSkillTarget = -1;
    // The build offer, the new-owner mark, the remote takeover target and a pending payment delay last
    // one turn.
    m_iBuildOfferKind = 0;
    m_bNewOwner = 0;
    m_iTakeOverTarget = -1;
    m_fPendingPayDelay = 0.0f;
    CSkillActiveManager* skills = EngineSkills();
    const int answer = skills ? skills->DotoSkillInitVariable(pnum) : 0;
    if (answer == 0) {
        if (CGamePlayInfo* info = EngineGamePlayInfo(pnum)) {
            info->m_iTargetRgn1 = -1;
            info->m_iTargetRgn2 = -1;
            info->m_iSkillTarget = -1;
            info->m_stTurnStartSkill.Clear();
            if (info->m_iTurnMode == 2) info->m_iTurnMode = 0;
            info->m_bChoiceMark = 0;
        }
        if (m_iVisitedRgn != -1 && m_iVisitedRgn == m_iLastBeachRgn) {
            if (stSTRUCT_INFO* record = GetStructInfo(m_iVisitedRgn)) {
                if (record->iPayTollCnt < 3) ++record->iPayTollCnt;
                SendRgnChanged(pnum, m_iVisitedRgn, 0);
            }
        }
        m_iVisitedRgn = -1;
    }
    return answer;
}

void CBoardProcessBase::AddWarningTurnMassage(int state, int arg1, int arg2, int value) {
    stWARNING_TURN_INFO& entry = m_mapWarningTurn[state];
    entry.bPending = 1;
    entry.iArg1 = arg1;
    entry.iArg2 = arg2;
    entry.shValue = static_cast<int16_t>(value);
}

int CBoardProcessBase::CheckWarningTurnMassage(bool atTurnEnd) {
    if (atTurnEnd) {
        auto it = m_mapWarningTurn.find(TURN_STATE_WARNING_TURN_FINISH_GAME);
        if (it == m_mapWarningTurn.end() || !it->second.bPending) return 0;
        SScGameFinishWarnning packet;
        packet.iSvrPNum = it->second.iArg1;
        packet.iRgnNum = it->second.iArg2;
        SendPacketToAll(SC_CHECK_FINISH_WARNNING, &packet, sizeof(packet));
        it->second.bPending = 0;
        return TURN_STATE_WARNING_TURN_FINISH_GAME;
    }
    auto blizzard = m_mapWarningTurn.find(TURN_STATE_WARNING_TURN_THEMEPARK_BLIZZARD);
    if (blizzard != m_mapWarningTurn.end() && blizzard->second.bPending) {
        const uint8_t on = 1;  // the client shows the night switch only when the byte is set
        if (blizzard->second.shValue == GET_WARNING_TURN_THEMEPARK_BLIZZARD_1)
            SendPacketToAll(SC_THEMEPARK_BEFORE_OPENNIGHT, &on, sizeof(on));
        if (blizzard->second.shValue == GET_WARNING_TURN_THEMEPARK_BLIZZARD_2)
            SendPacketToAll(SC_THEMEPARK_OPENNIGHT, &on, sizeof(on));
        blizzard->second.bPending = 0;
        return TURN_STATE_WARNING_TURN_THEMEPARK_BLIZZARD;
    }
    auto last = m_mapWarningTurn.find(TURN_STATE_WARNING_TURN_LAST_TURN);
    if (last != m_mapWarningTurn.end() && last->second.bPending) {
        last->second.bPending = 0;
        return TURN_STATE_WARNING_TURN_LAST_TURN;
    }
    return 0;
}

// ---- Ranks and teams ----

int64_t CBoardProcessBase::GetTotAssets(int pnum) {
    if (!EngineRoom() || !IsPlayerNumber(pnum)) return 0;
    return SaturatingAdd(EnginePlayState(pnum)->tPlayMoney, GetTotEstate(pnum));
}

int CBoardProcessBase::GetRank(int pnum) {
    if (!EngineRoom() || !IsPlayerNumber(pnum)) return 0;
    const int64_t mine = GetTotAssets(pnum);
    int rank = 0;
    for (int other = 0; other < 4; ++other)
        if (other != pnum && IsInGame(other) && GetTotAssets(other) > mine) ++rank;
    return rank;
}

int CBoardProcessBase::GetFirstRankPNum() {
    int best = -1;
    int64_t bestAssets = 0;
    int bestOrder = 0;
    for (int pnum = 0; pnum < 4; ++pnum) {
        if (!IsInGame(pnum)) continue;
        const int64_t assets = GetTotAssets(pnum);
        CGamePlayInfo* info = EngineGamePlayInfo(pnum);
        const int order = info ? static_cast<int>(info->m_iPlayOrder) : 0;
        if (best == -1 || assets > bestAssets || (assets == bestAssets && order < bestOrder)) {
            best = pnum;
            bestAssets = assets;
            bestOrder = order;
        }
    }
    return best;
}

int CBoardProcessBase::GetLastRankPNum(int, int) {
    int worst = -1;
    int64_t worstAssets = 0;
    int worstOrder = 0;
    for (int pnum = 0; pnum < 4; ++pnum) {
        if (!IsInGame(pnum)) continue;
        const int64_t assets = GetTotAssets(pnum);
        CGamePlayInfo* info = EngineGamePlayInfo(pnum);
        const int order = info ? static_cast<int>(info->m_iPlayOrder) : 0;
        if (worst == -1 || assets < worstAssets || (assets == worstAssets && order > worstOrder)) {
            worst = pnum;
            worstAssets = assets;
            worstOrder = order;
        }
    }
    return worst;
}

int CBoardProcessBase::GetMyTeamPNum(int pnum) {
    CRoomBase* room = EngineRoom();
    if (!room || !IsPlayerNumber(pnum) || room->GetRoomInfo()->cTeamFlag != 1) return -1;
    const uint8_t team = EnginePlayState(pnum)->Team;
    for (int other = 0; other < 4; ++other) {
        if (other == pnum) continue;
        const int64_t uid = EngineUserInfo(other)->userUID;
        if (uid != 0 && uid != -1 && EnginePlayState(other)->Team == team) return other;
    }
    return -1;
}

bool CBoardProcessBase::IsMyAndTeamStruct(const stSTRUCT_INFO* record, int pnum) {
    CRoomBase* room = EngineRoom();
    if (!room || !record) return false;
    if (record->OwnerServPNum == pnum) return true;
    if (room->GetRoomInfo()->cTeamFlag != 1 || !IsPlayerNumber(pnum) || !IsPlayerNumber(record->OwnerServPNum))
        return false;
    return EnginePlayState(record->OwnerServPNum)->Team == EnginePlayState(pnum)->Team;
}

bool CBoardProcessBase::PlainOwnerOnly(CRoomBase* room) {
    return m_bOwnTeamStruct && room->GetRoomInfo()->cTeamFlag != 1;
}

// ---- Finish warning ----

void CBoardProcessBase::sendGameFinishWarnning(int pnum, int block) {
    CRoomBase* room = EngineRoom();
    const stMapRgnInfo* board = EngineMapRgnInfo();
    if (!room || !board || !IsPlayerNumber(pnum)) return;
    const int blocks = static_cast<int>(board->iBlockNum < MAX_STRUCT_INFO_NUM ? board->iBlockNum : MAX_STRUCT_INFO_NUM);
    if (block < 0 || block >= blocks) return;
    // Blocks below `blocks` are on the board; those below `records` have an ownership record.
    const int records = blocks < GetMaxValidBlockNum() ? blocks : GetMaxValidBlockNum();
    const bool plainOwner = PlainOwnerOnly(room);
    if (plainOwner) {
        if (FinishWarningByOwnBlocks(pnum, block, board, blocks, records)) PostFinishWarning(room, pnum, block);
        return;
    }
    auto owned = [&](int b) {  // the room is there: an own block is the team's
        return b < records && OwnedByTeamOf(&m_stStructInfo[b], pnum, plainOwner);
    };
    auto kindOf = [board](int b) { return static_cast<int>(board->stRgn[b].ePosType); };
    auto isLineKind = [](int kind) { return kind == PosType_State || kind == PosType_Tour || kind == PosType_Beach; };
    auto isTourKind = [](int kind) { return kind == PosType_Tour || kind == PosType_Beach; };

    bool warn = false;
    // 1. One block short of owning the whole side of the board.
    const int side = board->iSideBlockNum;
    if (side > 0) {
        const int first = (block / side) * side;
        int total = 0;
        int mine = 0;
        for (int b = first; b < first + side && b < blocks; ++b) {
            if (!isLineKind(kindOf(b))) continue;
            ++total;
            if (owned(b)) ++mine;
        }
        warn = mine >= 1 && total == mine + 1;
    }
    const int kind = kindOf(block);
    if (!warn && isTourKind(kind)) {
        // 2. One block short of the whole tour set.
        int total = 0;
        int mine = 0;
        for (int b = 0; b < blocks; ++b) {
            if (!isTourKind(kindOf(b))) continue;
            ++total;
            if (owned(b)) ++mine;
        }
        warn = mine >= 1 && total == mine + 1;
    } else if (!warn && kind == PosType_State) {
        // 3. Exactly two colour groups held as monopolies.
        bool group[20] = {};
        int groups = 0;
        for (int b = 0; b < records; ++b) {
            const stSTRUCT_INFO* record = &m_stStructInfo[b];
            const int number = board->stRgn[b].cGroupNo;
            if (!owned(b) || !record->bMonopolyFlag || number >= 20 || group[number]) continue;
            group[number] = true;
            ++groups;
        }
        warn = groups == 2;
    }
    if (warn) PostFinishWarning(room, pnum, block);
}

bool CBoardProcessBase::FinishWarningByOwnBlocks(int pnum, int block, const stMapRgnInfo* board, int blocks,
                                                 int records) {
    static_assert(PosType_State == 0 && PosType_Tour == 1 && PosType_Beach == 2, "line kinds are 0..2, tour kinds 1..2");
    // Block b is the player's when b has a record and he owns it; the counts below are sums of bits.
    auto owned = [&](int b) {
        const stSTRUCT_INFO& record = m_stStructInfo[b];
        return static_cast<int>(b < records) & static_cast<int>(record.bOwnerFlag != 0) &
               static_cast<int>(record.OwnerServPNum == pnum);
    };
    auto kindOf = [board](int b) { return static_cast<unsigned>(board->stRgn[b].ePosType); };
    // 1. One block short of owning the whole side of the board.
    const int side = board->iSideBlockNum;
    if (side > 0) {
        const int first = (block / side) * side;
        const int last = first + side < blocks ? first + side : blocks;
        int total = 0;
        int mine = 0;
        for (int b = first; b < last; ++b) {
            const int line = kindOf(b) <= unsigned(PosType_Beach);
            total += line;
            mine += line & owned(b);
        }
        if (mine >= 1 && total == mine + 1) return true;
    }
    const unsigned kind = kindOf(block);
    if (kind - PosType_Tour < 2u) {
        // 2. One block short of the whole tour set.
        int total = 0;
        int mine = 0;
        for (int b = 0; b < blocks; ++b) {
            const int tour = kindOf(b) - PosType_Tour < 2u;
            total += tour;
            mine += tour & owned(b);
        }
        return mine >= 1 && total == mine + 1;
    }
    if (kind != unsigned(PosType_State)) return false;
    // 3. Exactly two colour groups held as monopolies.
    uint32_t groups = 0;
    for (int b = 0; b < records; ++b) {
        const unsigned number = board->stRgn[b].cGroupNo;
        const uint32_t held = static_cast<uint32_t>(owned(b) & (m_stStructInfo[b].bMonopolyFlag != 0) & (number < 20u));
        groups |= held << (number & 31u);
    }
    return __builtin_popcount(groups) == 2;
}

void CBoardProcessBase::PostFinishWarning(CRoomBase* room, int pnum, int block) {
    if (room->GetRoomInfo()->cTeamFlag == 1) {
        const uint8_t team = EnginePlayState(pnum)->Team;
        for (int player = 0; player < 4; ++player)
            if (IsPlay(player) && EnginePlayState(player)->Team == team)
                SendSkillCountingGrowItem(player, SKILL_TYPE_DICE_ACCURACY, GROW_SKILL_TYPE_MONOPOLY_UP, -1);
    } else {
        SendSkillCountingGrowItem(pnum, SKILL_TYPE_DICE_ACCURACY, GROW_SKILL_TYPE_MONOPOLY_UP, -1);
    }
    AddWarningTurnMassage(TURN_STATE_WARNING_TURN_FINISH_GAME, pnum, block, 0);
}
