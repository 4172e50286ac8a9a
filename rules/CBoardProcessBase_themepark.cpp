// @file The theme-park board: gate links and the parade car that carries the players on its side.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/GamePacketRecords.h"
#include "text/RandomValue.h"

namespace {

// Links gates and drives the parade car of the theme-park board. A gate link lives in the
// departure block's iGateBlock until ProcessGateErase finds that gate empty of players.
// DotoParadeCarTurn is called again and again as a phase machine on m_iParadePhase: 1 queues the
// players on the car's side, 2 hands the turn to one of them per call and starts his walk, 3 gives
// the turn back to m_iParadeSavedPNum. Phase 0 means no parade is running.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

}  // namespace

// ---- Gates ----

void CBoardProcessBase::ProcessThemeParkGateSelect(bool automatic) {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    const stMapRgnInfo* board = GetMapRgnInfo();
    const int blocks = GetMaxValidBlockNum();
    if (!board) {
        DotoNextTurn();
        return;
    }
    int chosen = info->m_stThemeparkGateSelect.iBlockPos;
    if (chosen < 0 || chosen >= blocks) {
        DotoNextTurn();
        return;
    }
    const int position = info->m_iPos;
    if (automatic) {
        std::vector<int> gates;
        for (int gate : board->iGateBlockNum)
            if (gate >= 0 && gate < blocks && gate != position) gates.push_back(gate);
        // With no other gate on the board the stored choice stands and goes through the checks
        // below like a player's own.
        if (!gates.empty()) chosen = gates[static_cast<size_t>(GetUniformRandomIndex(static_cast<int>(gates.size())))];
        SendGameNotify(pnum, GAME_NOTIFY_KIND_TIME_OVER, -1);
    }
    if (chosen == position || GetRgnInfo(position)->ePosType != PosType_Gate ||
        GetRgnInfo(chosen)->ePosType != PosType_Gate) {
        DotoNextTurn();
        return;
    }
    // The link is one-way: the chosen gate's record is left as it is.
    GetStructInfo(position)->iGateBlock = chosen;
    SScThemeparkGateNoti packet;
    packet.iCurPos = position;
    packet.iGatePos = chosen;
    SendPacketToAll(SC_THEMEPARK_GATE_NOTI, &packet, sizeof(packet));
    DotoNextTurn();
}

void CBoardProcessBase::ProcessGateErase() {
    const stMapRgnInfo* board = EngineMapRgnInfo();
    if (!EngineRoom() || !board || GetMapKind() != MapKind_ThemePark) return;
    for (int gate : board->iGateBlockNum) {
        stSTRUCT_INFO* record = GetStructInfo(gate);
        // An iGateBlock of 0 means no link, and the packet below uses the same value to tell the
        // clients that it is gone.
        if (!record || record->iGateBlock == 0) continue;
        bool occupied = false;
        for (int pnum = 0; pnum < 4; ++pnum) {
            const PLAYSTATE* play = EnginePlayState(pnum);
            const CGamePlayInfo* info = EngineGamePlayInfo(pnum);
            // One joined player still in play on the gate keeps the link; a player out of the game
            // doesn't.
            if (info && play->JoinState == 1 && play->PlayState == 1 && info->m_iPos == gate) occupied = true;
        }
        if (occupied) continue;
        record->iGateBlock = 0;
        SScThemeparkGateNoti packet;
        packet.iCurPos = gate;
        packet.iGatePos = 0;
        SendPacketToAll(SC_THEMEPARK_GATE_NOTI, &packet, sizeof(packet));
    }
}

// ---- The parade car ----

void CBoardProcessBase::ParadeCarMove() {
    CRoomBase* room = EngineRoom();
    const int blocks = GetMaxValidBlockNum();
    if (!room || blocks <= 0) return;
    stETC_ROOM_INFO* extra = room->GetEtcRoomInfo();
    if (!extra->bParadeCar) return;
    int position = extra->iParadeCarPos + 1;
    // Wraps at the end of the board: on 32 blocks the car goes from 31 to 0.
    if (position >= blocks || position < 0) position = 0;
    extra->iParadeCarPos = position;
    const int32_t block = position;
    SendPacketToAll(SC_THEMEPARK_PARADE_CAR_MOVE, &block, sizeof(block));
}

void CBoardProcessBase::ParadeCarMove(int) { ParadeCarMove(); }

int CBoardProcessBase::GetParadeBlock() {
    CRoomBase* room = EngineRoom();
    // Block 0 is also a real car position, so a caller who must tell a missing room apart has to
    // test it himself, as GetParadeCarryDistance does.
    return room ? room->GetEtcRoomInfo()->iParadeCarPos : 0;
}

void CBoardProcessBase::SendParadeArrival(const SScThemeparkParadeCarArrival& packet) {
    SendPacketToAll(SC_THEMEPARK_PARADE_CAR_ARRIVAL, &packet, sizeof(packet));
}

int CBoardProcessBase::GetParadeCarryDistance(int block) {
    CRoomBase* room = EngineRoom();
    const stMapRgnInfo* board = GetMapRgnInfo();
    if (!room || !board) return 0;
    const int blocks = GetMaxValidBlockNum();
    const int car = GetParadeBlock();
    const int threshold = board->iTravelBlockNum;
    // The last side ends at block 0, where a plain difference would send the player round the
    // board. With 32 blocks and a threshold of 24, car 28 and player 0 give -4, and car 0 and
    // player 28 give 4. Elsewhere car 10 and player 13 give -3; negative means backwards.
    if (car != 0 && block == 0 && car >= threshold) return -(blocks - car);
    if (car == 0 && block >= threshold) return blocks - block;
    return car - block;
}

int CBoardProcessBase::DotoParadeCarTurn() {
    CRoomBase* room = EngineRoom();
    // The result tells the caller whether the parade has taken the turn change over (1) or it may
    // go on (0).
    if (!room || m_iParadePhase == 0) return 0;
    const int current = GetNowTurnPNum();

    if (m_iParadePhase == 1) {
        // The players on the car's side are queued in turn order.
        m_dequeParadePlayers.clear();
        const int car = GetParadeBlock();
        int other = current;
        for (int step = 0; step < 4; ++step) {
            other = GetNextTurnPnum(other);
            if (other == current) break;
            const CGamePlayInfo* info = EngineGamePlayInfo(other);
            // A player already on the car's block needs no walk and is left out.
            if (!info || info->m_iPos == car || !IsSameLine(info->m_iPos, car)) continue;
            // Guards against a turn order that repeats a player before it comes back to the
            // current one.
            if (std::find(m_dequeParadePlayers.begin(), m_dequeParadePlayers.end(), other) == m_dequeParadePlayers.end())
                m_dequeParadePlayers.push_back(other);
        }
        // The turn is lent to the carried players, so its owner is remembered here until phase 3.
        m_iParadeSavedPNum = current;
        SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, current, true, false, 3);
        SScThemeparkParadeCarArrival packet;
        packet.cCount = static_cast<uint8_t>(m_dequeParadePlayers.size());
        for (int i = 0; i < 4; ++i)
            packet.iSvrPNum[i] = i < static_cast<int>(m_dequeParadePlayers.size()) ? m_dequeParadePlayers[i] : -1;
        SendParadeArrival(packet);
        // This call announces the queue only; the first walk starts with the next one. With nobody
        // queued the parade ends here and 0 is returned.
        if (!m_dequeParadePlayers.empty()) {
            m_iParadePhase = 2;
            return 1;
        }
        m_dequeParadePlayers.clear();
        m_iParadeSavedPNum = -1;
        m_iParadePhase = 0;
        return 0;
    }

    int answer = 0;
    if (m_iParadePhase == 2 && m_dequeParadePlayers.empty()) m_iParadePhase = 3;
    if (m_iParadePhase == 2) {
        // The next carried player still in play walks to the car.
        int carried = -1;
        for (int look = 0; look < 4 && !m_dequeParadePlayers.empty(); ++look) {
            const int entry = m_dequeParadePlayers.front();
            m_dequeParadePlayers.pop_front();
            // A player may have dropped out since he was queued; such entries are discarded and
            // the next is tried.
            if (IsPlayerNumber(entry) && EnginePlayState(entry)->PlayState == 1 && EngineGamePlayInfo(entry)) {
                carried = entry;
                break;
            }
        }
        if (carried != -1) {
            CGamePlayInfo* info = EngineGamePlayInfo(carried);
            SetNowTurnPNum(carried);
            SendTurnChanged(false);
            if (GetRgnInfo(info->m_iPos)->ePosType == PosType_SpaceTravel) info->m_bTravelUsed = 0;
            int distance = GetParadeCarryDistance(info->m_iPos);
            if (distance < 0) {
                // The move takes a positive distance, so the direction goes into cMoveReverse.
                distance = -distance;
                EnginePlayState(carried)->stGKState.cMoveReverse = 1;
            }
            info->m_iMovePNum = carried;
            info->m_iMoveDistance = distance;
            info->m_bTravelUsed = 0;
            info->m_bReleasedFromIsland = 1;
            // The carry also ends an island stay: the turns are zeroed and the player counts as
            // released.
            info->m_iIslandTurns = 0;
            m_iLastBeachRgn = -1;
            DotoMovePlayer(1, false);
            answer = 1;
        } else {
            // Nobody left to carry: finish now rather than leave the turn change without a state.
            m_iParadePhase = 3;
        }
    }
    if (m_iParadePhase == 3 && answer == 0) {
        CSkillActiveManager* skills = EngineSkills();
        // A combined move of the carried player takes the turn change over; the parade finishes (and the
        // turn goes back) at the turn end that follows it.
        if (skills && skills->DotoPostProcessCombine()) return 1;
        m_dequeParadePlayers.clear();
        if (IsPlayerNumber(m_iParadeSavedPNum)) {
            // The turn goes back to its owner before the phase is cleared, so the turn change that
            // follows starts from him and not from the last carried player.
            SetNowTurnPNum(m_iParadeSavedPNum);
            SendTurnChanged(false);
        }
        m_iParadeSavedPNum = -1;
        m_iParadePhase = 0;
    }
    // Once the last player has set off, the next call goes straight to the finish.
    if (m_iParadePhase != 0 && m_dequeParadePlayers.empty()) m_iParadePhase = 3;
    return answer;
}
