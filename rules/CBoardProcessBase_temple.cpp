// @file The rule-change board: the temple choice, raising and lowering a land, the rule changes and the
// Hermes card that lets a walk pass the raised land.
#include <cstdlib>
#include <cstring>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/GamePacketBodies.h"
#include "rules/GamePacketRecords.h"

namespace {

// Runs the temple board's rule changes and its single raised block. DotoChageRule unlocks raising
// after enough game turns, ProcessTemple offers the choice with its ranges, and
// ProcessTempleLandUp carries out the answer. The shared state is m_stRaisedBlock: TempleLandUp
// fills it, TempleTurnChange counts the raiser's turns and TempleLandDown clears it.
// LandUpChanceCardCheck interrupts a walk that would reach the raised block, and
// LandUpChanceCardUsed settles the card and resumes that walk.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

/// The whole board: the range of a wide temple choice and of the range skill.
constexpr int kWideRange = 16;
/// Kind of the defence offer (22025) of the Hermes card.
constexpr uint8_t kOfferRuleChange = 2;
/// Build offer kind of the temple's build choice.
constexpr int kOfferLandUp = 3;

}  // namespace

// ---- Temple choice ----

int CBoardProcessBase::ProcessTemple(int pnum, bool wide) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!EngineRoom() || !info) return 0;
    SetTurnState(TURN_STATE_LAND_UP_OR_BUILD_CHOICE, pnum, false, false, 0);
    // The ranges are kept in members because ProcessTempleLandUp checks the later answer against
    // them; they must match what the packet offers.
    m_iLandUpRange = static_cast<int>(GetOptionData(0, Type_Temple_Choice_Land_Up_Range));
    m_iBuildUpRange = static_cast<int>(GetOptionData(0, Type_Temple_Choice_Build_Up_Range));
    if (wide) {
        m_iLandUpRange = kWideRange;
        m_iBuildUpRange = kWideRange;
    } else if (m_bLandUpEnabled && SendChangeLandUpRange(pnum)) {
        // The range skill widens raising alone; the build range keeps its option value. The skill
        // is not even tried until raising is unlocked.
        m_iLandUpRange = kWideRange;
    }
    SScLandUpOrBuildUpChoice packet;
    packet.iSvrPNum = pnum;
    packet.iLandUpRange = m_iLandUpRange;
    packet.iBuildUpRange = m_iBuildUpRange;
    packet.iRemoteBuildWay = m_iFuncOn57 ? 1 : 0;
    packet.iLandUpPossible = m_bLandUpEnabled;
    packet.iDiceDoubleFlag = info->m_bThrowAgain;
    SendPacketToAll(SC_LAND_UP_OR_BUILD_UP_CHOICE, &packet, sizeof(packet));
    return 1;
}

int CBoardProcessBase::GetRingDistance(int a, int b) {
    const int blocks = GetMaxValidBlockNum();
    if (blocks <= 0) return 0;
    // The shorter way round the ring wins: on 32 blocks, 1 and 30 are 29 apart one way and 32 - 29
    // = 3 the other, so the result is 3.
    const int d = std::abs(a - b) % blocks;
    return d < blocks - d ? d : blocks - d;
}

void CBoardProcessBase::ProcessTempleLandUp(int pnum) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!EngineRoom() || !info) {
        DotoNextTurn();
        return;
    }
    const int choice = info->m_stLandUpOrBuildUpChoice.iChoiceType;
    const int block = info->m_stRgnPosChoice.iRgnNum;
    const stSTRUCT_INFO* record = GetStructInfo(block);
    const int distance = record ? GetRingDistance(info->m_iPos, block) : 0;
    // Set whatever the choice was. ProcessLandUpDownEffect uses it to end the turn of a player
    // still standing on the temple instead of moving him again.
    m_bTempleChoiceDone = 1;
    if (choice == 1 && m_bLandUpEnabled && record && distance <= m_iLandUpRange) {
        TempleLandUp(pnum, block);
        // Kind 0 makes the effect state end in the next turn; kind 1 would send the player back to
        // moving.
        m_iRuleChangeKind = 0;
        SetTurnState(TURN_STATE_LAND_UP_DOWN_EFFECT, pnum, false, false, 0);
        return;
    }
    if (choice == 2 && record && distance <= m_iBuildUpRange && GetRgnInfo(block)->ePosType == PosType_State &&
        (!m_iFuncOn57 || (record->bOwnerFlag && IsMyAndTeamStruct(record, pnum)))) {
        SetBuildOfferKind(kOfferLandUp);
        // A result of 0 means no build question was put, so nothing else would move the turn on.
        if (DotoAskStructBuild(block, pnum) == 0) DotoNextTurn();
        return;
    }
    DotoNextTurn();
}

void CBoardProcessBase::TempleLandUp(int pnum, int block) {
    stSTRUCT_INFO* record = GetStructInfo(block);
    if (!EngineRoom() || !record) return;
    // One block at most is raised, so the old one is lowered first. Raising the same block again
    // lowers and raises it, and its count starts over.
    if (m_stRaisedBlock.bActive) {
        if (stSTRUCT_INFO* old = GetStructInfo(m_stRaisedBlock.iBlock)) {
            old->bIsLandUp = 0;
            SendRgnChanged(pnum, m_stRaisedBlock.iBlock, 0);
        }
    }
    record->bIsLandUp = 1;
    SendRgnChanged(pnum, block, 0);
    m_stRaisedBlock.bActive = 1;
    m_stRaisedBlock.iBlock = block;
    // iValue holds the raiser's player number; the turn count, the lowering notice and the Hermes
    // offer read it back.
    m_stRaisedBlock.iValue = pnum;
    m_stRaisedBlock.iHitCount = 0;
}

void CBoardProcessBase::TempleLandDown(int block) {
    if (!EngineRoom()) return;
    SetTurnState(TURN_STATE_LAND_UP_DOWN_EFFECT, GetNowTurnPNum(), false, false, 0);
    if (stSTRUCT_INFO* record = GetStructInfo(block)) {
        record->bIsLandUp = 0;
        // The notice names the raiser, so it has to go out before iValue is reset to -1 below.
        SendRgnChanged(m_stRaisedBlock.iValue, block, 0);
    }
    m_stRaisedBlock.bActive = 0;
    m_stRaisedBlock.iBlock = -1;
    m_stRaisedBlock.iValue = -1;
    m_stRaisedBlock.iHitCount = 0;
}

bool CBoardProcessBase::TempleTurnChange(int next) {
    if (GetMapKind() != MapKind_TempleMap || !m_stRaisedBlock.bActive) return false;
    const int raiser = m_stRaisedBlock.iValue;
    if (!IsPlayerNumber(raiser) || !IsInGame(raiser) || !IsPlay(raiser)) {
        // A raiser who has left play can't have his turns counted, so the block comes down at
        // once. The flag makes the effect state pass to the next turn, and true tells the caller
        // that this state was entered.
        m_bRuleChangeEnd = 1;
        TempleLandDown(m_stRaisedBlock.iBlock);
        return true;
    }
    if (m_stRaisedBlock.iCountMode == 0 && next == raiser) {
        ++m_stRaisedBlock.iHitCount;
        // Counts the times the turn comes back to the raiser: with iHitLimit 2, his second turn
        // after raising lowers the block.
        if (m_stRaisedBlock.iHitCount >= m_stRaisedBlock.iHitLimit) {
            m_bRuleChangeEnd = 1;
            TempleLandDown(m_stRaisedBlock.iBlock);
            return true;
        }
    }
    return false;
}

// ---- Rule changes ----

bool CBoardProcessBase::DotoChageRule(int current, int next, int players, bool flag) {
    CRoomBase* room = EngineRoom();
    if (!room || GetMapKind() != MapKind_TempleMap) return false;
    const ROOMINFO* info = room->GetRoomInfo();
    const int limit = info->shMAXGameTurnCount;
    int left = info->shLeftGameTurnCount;
    // Works on a copy and looks ahead: if this change closes the cycle, one game turn fewer is
    // left. With four players, a count of 3 and flag false, 3 + 1 reaches 4, so 21 left becomes 20
    // once the first player is next.
    if (m_iTurnCycleCount + (flag ? 0 : 1) >= players && next == GetTurnCycleFirstPnum()) --left;
    // Before the first full turn is over no player is named, so SendChangeRule announces the rule
    // without holding up the turn change.
    const int player = left == limit ? -1 : current;
    const int played = limit - left;
    // Below, the call stands left of the ||, so a first rule that entered a state doesn't keep the
    // second from being sent.
    bool entered = false;
    if (played >= GetOptionData(0, Type_Temple_Land_Up_Ok_Turn) && !m_bLandUpEnabled)
        entered = SendChangeRule(player, 0) || entered;
    if (played >= GetOptionData(0, Type_Temple_Start_Change_Turn) && !m_bSecondRuleDone && m_iFuncOn58)
        entered = SendChangeRule(player, 1) || entered;
    return entered;
}

bool CBoardProcessBase::SendChangeRule(int pnum, int rule) {
    if (!EngineRoom()) return false;
    uint8_t& done = rule == 0 ? m_bLandUpEnabled : m_bSecondRuleDone;
    // A rule number other than 0 or 1 is bound to the second flag above, but is turned away here
    // before anything is written.
    if (done || (rule != 0 && rule != 1)) return false;
    done = 1;
    SScChangeRule packet;
    packet.iSvrPNum = pnum < 0 ? 0 : pnum;
    packet.iChangeRuleType = rule;
    SendPacketToAll(SC_CHANGE_RULE, &packet, sizeof(packet));
    // Without a player named the turn change goes on at once (no state would move it on).
    if (pnum < 0) return false;
    SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, GetNowTurnPNum(), true, false, 1);
    return true;
}

bool CBoardProcessBase::IsRuleChangeInForce() { return m_iFuncOn58 != 0 && m_bSecondRuleDone != 0; }

// ---- The effect state ----

void CBoardProcessBase::ProcessLandUpDownEffect(int pnum) {
    const int kind = m_iRuleChangeKind;
    m_iRuleChangeKind = 0;
    if (m_bRuleChangeEnd) {
        m_bRuleChangeEnd = 0;
        DotoNextTurn();
        return;
    }
    if (kind != 1) {
        DotoNextTurn();
        return;
    }
    if (GetRgnInfo(GetPlayerBlock(pnum))->ePosType == PosType_Temple && m_bTempleChoiceDone) {
        m_bTempleChoiceDone = 0;
        DotoNextTurn();
        return;
    }
    SetTurnState(TURN_STATE_MOVE_PLAYER, pnum, false, true, -1);
}

// ---- The Hermes card ----

int CBoardProcessBase::LandUpChanceCardCheck(int moveKind, int distance) {
    CGamePlayInfo* info = EngineGamePlayInfo(GetNowTurnPNum());
    const int pnum = GetNowTurnPNum();
    if (!EngineRoom() || !info || m_bSkipRaisedBlockOnce || !m_stRaisedBlock.bActive) return 0;
    if (moveKind != 0 && moveKind != 2) return 0;
    // Would the rest of the walk run into the raised land?
    const int blocks = GetMaxValidBlockNum();
    if (blocks <= 0) return 0;
    const bool backwards = EnginePlayState(pnum)->stGKState.cMoveReverse != 0;
    const int raised = m_stRaisedBlock.iBlock;
    // Steps to the raised block in the walking direction, wrapped round the ring: forwards on 32
    // blocks from 30 to 2 gives -28 + 32 = 4. A walk of 3 stops short; 4 or more reaches it.
    int ahead = backwards ? info->m_iPos - raised : raised - info->m_iPos;
    if (ahead < 0) ahead += blocks;
    if (ahead == 0 || distance < ahead) return 0;

    PLAYSTATE* play = EnginePlayState(pnum);
    if (GetKeepChanceCardUseState() != 0 || play->cChanceCardNo != GKType_Hermes) {
        if (play->cChanceCardNo != GKType_Hermes && SendHermesShose(pnum)) m_bSkipRaisedBlockOnce = 1;
        return 0;
    }
    SScKeepChanceCardUseChoose choose;
    std::memset(&choose, 0, sizeof(choose));
    choose.iAttackPNum = m_stRaisedBlock.iValue;
    choose.iDefendPNum = pnum;
    choose.iChanceCardNo = GKType_Hermes;
    choose.attackerChanceCardNo = 0;
    choose.iRgnNum = raised;
    choose.cState = kOfferRuleChange;
    choose.tPassMoney = 0;
    // Kept so that LandUpChanceCardUsed can resume the same kind of move.
    m_iInterruptedMoveKind = moveKind;
    if (play->cAutoPlay == 2) {
        SetKeepChanceCardUseState(kKeptChosen);
        SetKeepChanceCardUseNo(GKType_Hermes);
        SetTurnState(TURN_STATE_CHANCE_CARD_CHECKED, pnum, true, false, -1);
    } else {
        SetKeepChanceCardUseState(kKeptWaiting);
        SetTurnState(TURN_STATE_CHANCE_CARD_CHECKED, pnum, false, false, 0);
        SendPacketToAll(SC_KEEP_CHANCE_CARD_USE_CHOOSE, &choose, sizeof(choose));
    }
    return 1;
}

void CBoardProcessBase::LandUpChanceCardUsed() {
    const int pnum = GetNowTurnPNum();
    PLAYSTATE* play = EnginePlayState(pnum);
    if (!EngineRoom() || !IsPlayerNumber(pnum)) return;
    if (play->cChanceCardNo == GKType_Hermes) {
        const int state = GetKeepChanceCardUseState();
        // Yes is either a chosen card that is still the one in hand, or an open question whose
        // player has since gone to automatic play.
        const bool spend = (state == kKeptChosen && m_iKeepChanceCardUseNo == play->cChanceCardNo) ||
                           (state == kKeptWaiting && play->cAutoPlay == 2);
        if (spend) {
            SetKeepChanceCardUseState(kKeptUsed);
            play->cChanceCardNo = 0;
            // Makes LandUpChanceCardCheck let the resumed walk through; otherwise the same block
            // would stop it again.
            m_bSkipRaisedBlockOnce = 1;
            SScKeepChanceCardUse used;
            std::memset(&used, 0, sizeof(used));
            used.iSvrPNum = pnum;
            used.iChanceCardNo = GKType_Hermes;
            used.iRgnNum = m_stRaisedBlock.iBlock;
            SendPacketToAll(SC_KEEP_CHANCE_CARD_USE, &used, sizeof(used));
        } else if (state == kKeptWaiting) {
            SetKeepChanceCardUseState(kKeptRefused);
        }
    }
    // The walk resumes whether the card was spent, refused or no longer held.
    DotoMovePlayer(m_iInterruptedMoveKind, true);
}
