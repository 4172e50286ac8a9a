// @file The rules engine's per-player record: resets, moves and skill flags.
#include "rules/CGamePlayInfo.h"

#include <cstring>

namespace {
// Clears raw bytes, so it suits plain records only. A type holding a map, a string or virtual
// methods would be corrupted. The reference keeps sizeof at the full size of the record, which a
// pointer parameter would not.
template <class T>
void Zero(T& value) {
    std::memset(&value, 0, sizeof(value));
}
}  // namespace

CGamePlayInfo::CGamePlayInfo() {
    m_mapSkillFlag.clear();
    ResetGamePlayInfo();
}

CGamePlayInfo::~CGamePlayInfo() = default;

// Returns the record to the start of a game. Each field is listed by hand, so a new one must be
// added here or it carries over from the last game. Fields that name a player or a block start at
// -1, because 0 is a valid player and a valid block.
void CGamePlayInfo::ResetGamePlayInfo() {
    // Answer slots after the pinball slot (ResetChangeTurn below clears the others).
    Zero(m_stLandUpOrBuildUpChoice);
    Zero(m_stRgnPosChoice);
    Zero(m_stMoveSpecialRgnChoiseDone);
    Zero(m_stTravelMyLandMoveChoice);
    Zero(m_stLineWantMove);
    Zero(m_stSpacialRgnMoveChoice);
    Zero(m_stShadowWantMove);
    Zero(m_stRemoteTakeOver);
    m_iBettingMacauSelect = 0;
    m_iMacauBetCount = 0;

    m_bThrowAgain = 0;
    m_iDoubleCount = 0;
    m_bArriveByDouble = 0;
    m_bEscapeThrowPending = 0;
    m_tNeedMoney = 0;
    m_iNeedReceiver = -1;
    m_iChanceCardKind = 0;
    m_bLevelMax = 0;
    m_iAttackBuff = 0;
    m_bWeakPointNext = 0;
    m_iItemLevelExt = 0;
    m_bTravelUsed = 0;
    m_iIslandTurns = 0;
    m_bReleasedFromIsland = 0;
    m_tTaxDue = 0;
    m_tTaxEstate = 0;
    m_tTaxDiscount = 0;
    m_iLoanCount = 0;
    m_tLoanTotal = 0;
    m_iGameDoubleCount = 0;
    for (int64_t& total : m_tWithDraw) total = 0;
    m_tMiniGameWinMoney = 0;
    m_tMiniGameLoseMoney = 0;
    m_tNetToll = 0;
    m_tOwnBuildSpend = 0;
    m_tTeamBuildSpend = 0;
    m_bBuildElsewhere = 0;
    m_iBuildElsewhereRgn = -1;
    m_bOrderCardDecided = 0;
    m_iPlayOrder = 0;
    // Levels count from 1, so a fresh player is not at 0 like the other counters.
    m_iLevel = 1;
    m_bOnceMore = 0;
    m_iDiceGatherCount = 0;
    m_iMovePNum = -1;
    m_iMoveDistance = 0;
    m_iThrowCount = 0;
    m_bTravelledThisTurn = 0;
    m_bTravelOptionFlag = 0;
    m_bTravelOptionUsed = 0;
    m_iStunBubbleState = 0;
    m_iSkillMoveState = 0;

    for (ACTIVE_SKILL_INFO& record : m_stPendingSkill) record.Clear();
    m_stFreeFestivalSkill.Clear();
    m_stPiggyBankSkill.Clear();
    m_stTurnStartSkill.Clear();
    m_bHealingTravelToll = 0;
    m_stPendingDoubleSkill.Clear();
    m_stDoubleDistanceSkill.Clear();
    m_stReverseSkill.Clear();
    m_stDiceMoneySkill.Clear();
    m_dDiceMoneyRate = 0.0;
    m_stTravelSkill.Clear();
    m_mapSkillFlag.clear();

    m_iTargetRgn1 = -1;
    m_iTargetRgn2 = -1;
    m_iSkillTarget = -1;
    m_iTurnMode = 0;
    m_bChoiceMark = 0;

    m_iPos = 0;
    m_iLapCount = 0;
    m_iUseDiceFuncKind = 0;
    m_iReserveDiceFuncKind = 0;
    m_iDiceFuncCount1 = 0;
    m_iDiceFuncCount2 = 0;
    m_iReserveSkillMoveCount = 0;
    std::memset(m_bReserveSkillMove, 0, sizeof(m_bReserveSkillMove));

    m_mapHaveSkill.clear();
    std::memset(m_iCardAbility, 0, sizeof(m_iCardAbility));
    std::memset(m_iBuffAbility, 0, sizeof(m_iBuffAbility));
    std::memset(m_iSkillSlotAbility, 0, sizeof(m_iSkillSlotAbility));
    m_mapSkillLimit.clear();
    m_mapGrowActiveCount.clear();
    m_iHealingTravelState = 0;
    m_iLineMoveState = 0;
    m_iLineMoveSkillType = 0;
    m_bNoDiceLineMove = 0;
    m_iShadowState = 0;
    m_iLandMoveState = 0;
    m_iLandMoveSkillType = 0;
    m_bLandMoveDouble = 0;
    m_iTakeOverContractState = 0;
    m_iGuideBookOwner = -1;
    m_iGuideBookRgn = -1;
    m_iGuideBookNotice = -1;
    m_stGuideBookSkill.Clear();
    m_bGuideBookSkip = 0;
    m_bFreeTravelMark = 0;
    m_bMagnetMark = 0;
    m_bRemoteMagnetMark = 0;
    m_bJackKnifeSkip = 0;
    m_bAntiJackKnifeSkip = 0;
    m_bArrivalHealing = 0;
    m_bFreePassMark = 0;
    m_stPendingFreeToll.Clear();
    m_stPendingSalaryBonus.Clear();
    m_stPendingFreeTravel.Clear();

    // Comes last and with keepDouble false, which clears the throw-to-pinball answers and the
    // betting counters that the lines above leave out.
    ResetChangeTurn(m_iPNum, false);
}

// Clears what belongs to a single turn. With keepDouble true, the extra-throw mark and the count
// of doubles survive, which lets ProcessStateThrowDiceEffect reach the third double in a row.
void CGamePlayInfo::ResetChangeTurn(int /*pnum*/, bool keepDouble) {
    // From the throw answer up to and including the 9-byte slot after the pinball answer: plain records that
    // follow each other, cleared as one run of bytes.
    char* const first = reinterpret_cast<char*>(&m_stDoneThrowDice);
    // One past the last byte of the run. This relies on the order of declaration in the class: a
    // plain field placed between the two ends is cleared too, while a container there would be
    // destroyed.
    char* const end = reinterpret_cast<char*>(&m_slotAfterPinball) + sizeof(m_slotAfterPinball);
    std::memset(first, 0, static_cast<size_t>(end - first));
    m_iBettingMacauSelect = 0;
    m_iBettingCount = 0;
    m_iBettingFixedType = 0;
    m_iMacauResolvedCount = 0;
    m_bTravelUsed = 0;
    m_bTravelledThisTurn = 0;
    m_bReleasedFromIsland = 0;
    m_iUseDiceFuncKind = 0;
    m_iReserveDiceFuncKind = 0;
    m_bArriveByDouble = 0;
    m_bBuildElsewhere = 0;
    if (!keepDouble) {
        m_bThrowAgain = 0;
        m_iDoubleCount = 0;
    } else {
        m_bEscapeThrowPending = 0;
    }
}

// Walks around a ring of blockCount blocks. On 32 blocks, 5 steps from 30 give 35, which wraps to
// 3 and reports the start as passed. Going back 5 from 2 gives -3, which wraps to 29 without
// reporting it.
void CGamePlayInfo::DotoMovePlayer(int steps, bool backward, bool* passedStart, int blockCount) {
    if (!passedStart || blockCount <= 0) return;
    const int64_t count = blockCount;
    // Held in 64 bits so that adding a large step count cannot overflow before the wrap.
    int64_t pos = m_iPos;
    if (!backward) {
        pos += steps;
        // At most two laps are taken off: 70 on 32 blocks becomes 38, then 6. Anything still
        // beyond the board is put on block 0 below.
        for (int i = 0; i < 2 && pos >= count; ++i) {
            pos -= count;
            *passedStart = true;
        }
    } else {
        pos -= steps;
        if (pos < 0) pos += count;
    }
    // Reads the caller's flag, which this method never sets to false, so the caller must pass it
    // in as false. Two wraps in one move still count as one lap.
    if (*passedStart) ++m_iLapCount;
    if (pos < 0 || pos >= count) pos = 0;
    m_iPos = static_cast<int32_t>(pos);
}

// Jumps without passing the start, so no lap is counted. A block outside the board leaves the
// player where he is.
void CGamePlayInfo::DotoForceMovePlayer(int pos, int blockCount) {
    if (pos < 0 || pos >= blockCount) return;
    m_iPos = pos;
}

bool CGamePlayInfo::IsReserveActiveSkillMove() const {
    if (m_iReserveSkillMoveCount > 0) return true;
    for (uint8_t mark : m_bReserveSkillMove)
        if (mark) return true;
    return false;
}

// The pointer leads into the map itself, so changes through it are kept. It is no longer valid
// once the flag is erased or the record is reset.
stSKILL_FLAG_INFO* CGamePlayInfo::GetSkillFlag(int type) {
    auto it = m_mapSkillFlag.find(type);
    return it == m_mapSkillFlag.end() ? nullptr : &it->second;
}

// Copies the flag and always fills out, even when there is none: state 0 and targets of -1, so the
// caller never reads leftovers.
bool CGamePlayInfo::GetSkillFlag(int type, stSKILL_FLAG_INFO& out) const {
    auto it = m_mapSkillFlag.find(type);
    if (it == m_mapSkillFlag.end()) {
        out.cState = 0;
        out.iSkillType = 0;
        out.cInitType = 0;
        out.iTargetPNum = -1;
        out.iTargetRgnNum = -1;
        return false;
    }
    out = it->second;
    return true;
}

// A result of 0 can mean either no flag or a stored flag in state 0.
int CGamePlayInfo::GetSkillStatus(int type) const {
    auto it = m_mapSkillFlag.find(type);
    return it == m_mapSkillFlag.end() ? 0 : it->second.cState;
}

// Creates a flag or updates one. An update changes the state, and the init type only if a nonzero
// one is given; the targets stay as first stored. After (1, 7, 3, 2, 10), a call with (2, 7, 0,
// -1, -1) leaves state 2, init type 3 and targets 2 and 10. New targets need EraseSkillFlag first.
void CGamePlayInfo::SetSkillFlag(int state, int type, int initType, int targetPNum, int targetRgnNum) {
    auto it = m_mapSkillFlag.find(type);
    if (it != m_mapSkillFlag.end()) {
        it->second.cState = static_cast<uint8_t>(state);
        if (initType != 0) it->second.cInitType = static_cast<uint8_t>(initType);
        return;
    }
    // States 0, 2 and 4 can only change an existing flag, and a new one must have an init type,
    // since EraseSkillFlagInInitType finds flags by it.
    if (state == 0 || state == 2 || state == 4 || initType == 0) return;
    stSKILL_FLAG_INFO flag;
    flag.cState = static_cast<uint8_t>(state);
    flag.iSkillType = type;
    flag.cInitType = static_cast<uint8_t>(initType);
    flag.iTargetPNum = targetPNum;
    flag.iTargetRgnNum = targetRgnNum;
    m_mapSkillFlag[type] = flag;
}

void CGamePlayInfo::EraseSkillFlag(int type) { m_mapSkillFlag.erase(type); }

// Removes every flag of one init type. Erasing returns the next entry, so the iterator is advanced
// by hand only when nothing was removed; doing both would skip an entry.
void CGamePlayInfo::EraseSkillFlagInInitType(int initType) {
    for (auto it = m_mapSkillFlag.begin(); it != m_mapSkillFlag.end();) {
        if (it->second.cInitType == initType)
            it = m_mapSkillFlag.erase(it);
        else
            ++it;
    }
}
