// @file Black and white holes of the space board, special-region choices and the sand hell of the boss board.
#include <cstdint>
#include <vector>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/GamePacketRecords.h"
#include "text/RandomValue.h"

namespace {

// The cast turns a negative number into a very large one, so this one comparison refuses both -1
// and 4.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }
bool IsPropertyKind(int kind) { return kind == PosType_State || kind == PosType_Tour || kind == PosType_Beach; }

}  // namespace

// A record's cBlackHole is 1 on the block that pulls a player in, 2 on the block where he comes
// out and 0 elsewhere. ProcessBlackHoleChoose wipes all marks before it sets a new pair, so a
// second pair cannot stand beside the first.
void CBoardProcessBase::ClearBlackHoles() {
    for (stSTRUCT_INFO& record : m_stStructInfo) record.cBlackHole = 0;
}

// ---- Black holes ----

void CBoardProcessBase::SendBlackHoleChoice(int pnum, ACTIVE_SKILL_INFO skill, int block, int extra) {
    if (!EngineRoom()) return;
    // ProcessBlackHoleChoose takes a zero flag as "no choice made", so a selection left from an
    // earlier offer must not survive into this one.
    m_bBlackHoleSelect = 0;
    SetTurnState(TURN_STATE_BLACKHOLE_CHOOSE, pnum, false, false, 0);
    SScBlackHoleChoose packet;
    packet.iSvrPNum = pnum;
    packet.iCrateType = extra;
    packet.iWhiteHollPos = block;
    packet.stSkill = skill;
    SendPacketToAll(SC_BLACKHOLE_CHOOSE, &packet, sizeof(packet));
}

void CBoardProcessBase::ProcessBlackHoleChoose() {
    if (!EngineRoom()) return;
    const int pnum = GetNowTurnPNum();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    const int chosen = info ? info->m_stBlackHoleChoose.iRgnNum : -1;
    // A missing or out-of-range choice just ends the turn. The skill's white hole is dropped as
    // well, otherwise it would be used for the next player's choice.
    if (!IsPlayerNumber(pnum) || !info || !m_bBlackHoleSelect || chosen < 0 || chosen >= GetMaxValidBlockNum()) {
        m_iSkillWhiteHoleRgn = -1;
        DotoNextTurn();
        return;
    }
    const int white = m_iSkillWhiteHoleRgn != -1 ? m_iSkillWhiteHoleRgn : static_cast<int>(info->m_iPos);
    m_iSkillWhiteHoleRgn = -1;  // a skill's white hole serves its own choice only
    stSTRUCT_INFO* whiteRecord = GetStructInfo(white);
    // The same block cannot be both ends: the second mark would overwrite the first and leave a
    // black hole without an exit. The test comes before ClearBlackHoles, so a refused choice
    // leaves an existing pair standing.
    if (chosen == white || !whiteRecord) {
        DotoNextTurn();
        return;
    }
    ClearBlackHoles();
    whiteRecord->cBlackHole = 2;
    GetStructInfo(chosen)->cBlackHole = 1;
    if (CSkillActiveManager* skills = EngineSkills()) skills->SkillActiveCreateBlackHole(pnum, white);
    SScBlackHoleCreate packet;
    packet.iWhiteHolePos = white;
    packet.iBlackHolePos = chosen;
    SendPacketToAll(SC_BLACKHOLE_CREATE, &packet, sizeof(packet));
    DotoNextTurn();
}

// Returns 1 when the hole has taken over the turn, either by moving the player or, when no white
// hole is found, by ending the turn. It returns 0 when the block holds no black hole and nothing
// was done.
int CBoardProcessBase::CheckBlackHole(int block) {
    const stSTRUCT_INFO* record = GetStructInfo(block);
    if (!EngineRoom() || !record || record->cBlackHole != 1) return 0;
    int white = -1;
    for (int b = 0; b < GetMaxValidBlockNum(); ++b) {
        if (GetStructInfo(b)->cBlackHole == 2) {
            white = b;
            break;
        }
    }
    if (white == -1) {
        DotoNextTurn();
        return 1;
    }
    // One trip uses up the pair. The marks go before the forced move, so a hole check made during
    // that move finds nothing.
    ClearBlackHoles();
    SScBlackHoleCreate removed;
    // Two equal positions announce the removal. They cannot be mistaken for a new pair, because a
    // choice equal to the white hole is refused.
    removed.iWhiteHolePos = 0;
    removed.iBlackHolePos = 0;
    SendPacketToAll(SC_BLACKHOLE_CREATE, &removed, sizeof(removed));
    DotoForceMovePlayer(GetNowTurnPNum(), white, 1);
    return 1;
}

// ---- Region choices ----

bool CBoardProcessBase::DotoMoveSpecialRgnChoice(int pnum, int extra, bool offer) {
    // False means that nothing was set or sent; true means that the turn state now waits for the
    // answer.
    if (!offer || !EngineRoom()) return false;
    SetTurnState(TURN_STATE_MOVE_SPECIAL_RGN_CHOICE_DONE, GetNowTurnPNum(), false, false, 0);
    SScMoveSpecialRgnChoice packet;
    packet.iGKNum = extra;
    packet.iSvrPNum = pnum;
    SendPacketToAll(SC_MOVE_SPECIAL_RGN_CHOICE, &packet, sizeof(packet));
    return true;
}

int CBoardProcessBase::ProcessMoveSpecialRgnChoise(int pnum) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!EngineRoom() || !info) return 0;
    const SCsMoveSpecialRgnChoiseDone& answer = info->m_stMoveSpecialRgnChoiseDone;
    const int block = answer.iRgnNum;
    // Despite its name, bCancel is 1 for an accepted choice: SetAutoSpecialRgnChoice writes 1
    // together with a block and 0 together with -1.
    if (answer.bCancel != 1 || block < 0 || block >= GetMaxValidBlockNum()) return 0;
    int required = -1;
    if (GetMapKind() == MapKind_Adventure)
        required = PosType_Top;
    else if (GetMapKind() == MapKind_TempleMap)
        required = PosType_Temple;
    // On maps other than these two, required stays -1 and the answer is refused whatever block it
    // names.
    if (required == -1 || GetRgnInfo(block)->ePosType != required) return 0;
    SScArrowOnOff packet;
    packet.iSvrPNum = pnum;
    packet.iRgnNum = block;
    SendPacketToAll(SC_ARROW_ONOFF, &packet, sizeof(packet));
    DotoMovePlayer(pnum, block, 1);
    return 1;
}

// Answers in the player's place by filling the same record that ProcessMoveSpecialRgnChoise reads,
// with a random block among the candidates.
void CBoardProcessBase::SetAutoSpecialRgnChoice() {
    const int pnum = GetNowTurnPNum();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!EngineRoom() || !info) return;
    std::vector<int> candidates;
    for (int block = 0; block < GetMaxValidBlockNum(); ++block) {
        const int kind = GetRgnInfo(block)->ePosType;
        // This is a range test on enum values, so reordering PosType or inserting a kind between
        // these two changes which blocks qualify. A base camp counts only when the player owns it.
        if (kind < PosType_Top || kind > PosType_CannonCenter) continue;
        if (kind == PosType_BaseCamp) {
            const stSTRUCT_INFO* record = GetStructInfo(block);
            if (!record || !record->bOwnerFlag || record->OwnerServPNum != pnum) continue;
        }
        candidates.push_back(block);
    }
    SCsMoveSpecialRgnChoiseDone& answer = info->m_stMoveSpecialRgnChoiseDone;
    answer.iSvrPNum = pnum;
    // Returning here also keeps the random pick below from being asked for an index into an empty
    // list.
    if (candidates.empty()) {
        answer.iRgnNum = -1;
        answer.bCancel = 0;
        return;
    }
    answer.iRgnNum = candidates[static_cast<size_t>(GetUniformRandomIndex(static_cast<int>(candidates.size())))];
    answer.bCancel = 1;
}

// ---- The sand hell ----

int CBoardProcessBase::ProcessSandHell(int pnum, int block) {
    CRoomBase* room = EngineRoom();
    stSTRUCT_INFO* record = GetStructInfo(block);
    if (!room || !record || block > 39 || record->cSandHell != 1 || room->GetRoomInfo()->State != 1 ||
        !IsPlayerNumber(pnum) || !IsPropertyKind(GetRgnInfo(block)->ePosType) || !EngineGamePlayInfo(pnum))
        return 0;
    const int top = GetRgnNumNearTop(block);
    // Block 0 counts as "no top found", just like a negative result.
    stSTRUCT_INFO* topRecord = top > 0 ? GetStructInfo(top) : nullptr;
    if (!topRecord) {
        Trace("No Top : Pos iRgnNum %d\n", block);
        globallog_error("No Top : Pos iRgnNum %d\n", block);
        return 0;
    }
    // Both ends are cleared before the forced move, so the pair works once and the arrival block
    // no longer carries the mark.
    record->cSandHell = 0;
    topRecord->cSandHell = 0;
    const int current = GetNowTurnPNum();
    SendBossCounterSandHellClear(current);
    DotoForceMovePlayer(current, top, 1);
    return 1;
}

// ---- Notices ----

void CBoardProcessBase::SendOriginalMovePos(int, int distance, bool backwards) {
    const int blocks = GetMaxValidBlockNum();
    const int pnum = GetNowTurnPNum();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!EngineRoom() || !info || blocks <= 0) return;
    // Reducing the distance first means that one correction below is enough. With 40 blocks, 45
    // steps become 5; from block 38 that gives 43, then 3. Backwards, 7 steps from block 3 give
    // -4, then 36. Only the notice is sent; m_iPos is not changed.
    if (distance > blocks) distance %= blocks;
    int destination = backwards ? info->m_iPos - distance : info->m_iPos + distance;
    if (destination < 0) destination += blocks;
    if (destination >= blocks) destination -= blocks;
    SScOriginalMovePos packet;
    packet.iSvrPNum = pnum;
    packet.iMovePos = destination;
    SendPacketToAll(SC_ORIGINAL_MOVE_POS, &packet, sizeof(packet));
}

void CBoardProcessBase::Send_SC_TRAVEL_MYLAND_MOVE_CHOICE(int pnum) {
    if (!EngineRoom() || !IsPlayerNumber(pnum)) return;
    const int32_t player = pnum;
    SendPacketToAll(SC_TRAVEL_MYLAND_MOVE_CHOICE, &player, sizeof(player));
}
