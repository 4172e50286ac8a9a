// @file The roulette card game: the card and target wheels, the cards' effects, and the out-of-turn
// sequence of the targets' extra moves that runs from the turn changes after the spinner's turn.
#include <algorithm>
#include <cstring>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CMapEventManager.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/EngineMoney.h"
#include "rules/GamePacketRecords.h"
#include "rules/SkillRecords.h"
#include "text/SaturatingMath.h"

namespace {

bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

/// Roulette cards.
enum : int {
    BokbulbokCard_None = 0,
    BokbulbokCard_Move_Prison = 1,
    BokbulbokCard_ForceSell = 2,
    BokbulbokCard_RipoffPrices = 3,
    BokbulbokCard_Move_Reverse = 4,
    BokbulbokCard_Move_X2 = 5,
    BokbulbokCard_Move_ChanceCard = 6,
    // The three withdraw cards must stay consecutive and in this order, because BokbulbokPaySalary
    // computes the multiplier from the distance to the first one.
    BokbulbokCard_Withdraw_X1 = 7,
    BokbulbokCard_Withdraw_X2 = 8,
    BokbulbokCard_Withdraw_X3 = 9,
    BokbulbokCard_Tax = 10,
    BokbulbokCard_Move_Tarvel = 11,
    BokbulbokCard_BlackOut = 12,
    BokbulbokCard_Move_Start = 13,
    // This is the exclusive upper bound used by IsValidCard, so a new card needs a number below
    // it.
    MAX_BokbulbokCard = 14,
};

/// Roulette targets.
enum : int {
    BokbulbokTarget_None = 0,
    BokbulbokTarget_Except_Me = 1,
    BokbulbokTarget_Rank_First = 2,
    BokbulbokTarget_Rank_Last = 3,
    BokbulbokTarget_All = 4,
    BokbulbokTarget_Only_Me = 5,
    MAX_BokbulbokTarget = 6,
};

/// States of the out-of-turn sequence.
enum : int {
    // A request moves the state from idle to requested. After that it alternates between next
    // player and acting until the queue is empty, then passes through finishing back to idle.
    kSequenceIdle = 0,
    kSequenceRequested = 1,
    kSequenceNextPlayer = 2,
    kSequenceActing = 3,
    kSequenceFinishing = 4,
};

/// The chance card whose effect length the rip-off card uses.
constexpr int kChanceCardRipoffPrices = 22;

bool IsValidCard(int card) { return card > BokbulbokCard_None && card < MAX_BokbulbokCard; }
bool IsValidTarget(int target) { return target > BokbulbokTarget_None && target < MAX_BokbulbokTarget; }
bool IsIslandKind(int kind) { return kind == PosType_DesertedIsland || kind == PosType_Prison; }

/// Clears the four pending-move bytes of a play record; true when one was set.
bool ClearPendingMoves(PLAYSTATE& play) {
    stGK_STATE& gk = play.stGKState;
    // The old state is read before the bytes are wiped, so that the caller can send an update only
    // for players whose record changed.
    const bool had = gk.cMoveReverse || gk.cMoveX2 || gk.cMoveChanceCard || gk.cMoveStart;
    gk.cMoveReverse = 0;
    gk.cMoveX2 = 0;
    gk.cMoveChanceCard = 0;
    gk.cMoveStart = 0;
    return had;
}

}  // namespace

// ---- Wheels and targets ----

std::vector<int> CBoardProcessBase::CollectBokbulbokTargets(int spinner, int target) {
    std::vector<int> targets;
    // The rank targets give one player or, when no ranked player is in the game, an empty list.
    if (target == BokbulbokTarget_Rank_First || target == BokbulbokTarget_Rank_Last) {
        const int pnum = target == BokbulbokTarget_Rank_First ? GetFirstRankPNum() : GetLastRankPNum(-1, -1);
        if (IsPlayerNumber(pnum) && IsInGame(pnum)) targets.push_back(pnum);
        return targets;
    }
    if (target == BokbulbokTarget_Only_Me) {
        if (IsInGame(spinner)) targets.push_back(spinner);
        return targets;
    }
    // Everybody (but the spinner) in turn order from the spinner.
    int32_t list[4];
    GetTurnList(list);
    // If the spinner is not in the list, the walk starts at its first entry. With the list 2, 0,
    // 3, 1 and spinner 3, start is 2 and the order is 3, 1, 2, 0; the target that excepts the
    // spinner leaves 1, 2, 0.
    int start = 0;
    for (int i = 0; i < 4; ++i)
        if (list[i] == spinner) start = i;
    for (int step = 0; step < 4; ++step) {
        const int pnum = list[(start + step) % 4];
        if (!IsPlayerNumber(pnum) || !IsInGame(pnum)) continue;
        if (pnum == spinner && target == BokbulbokTarget_Except_Me) continue;
        // A number that appears twice in the turn list is taken once, so a card cannot hit the
        // same player twice.
        if (std::find(targets.begin(), targets.end(), pnum) == targets.end()) targets.push_back(pnum);
    }
    return targets;
}

// The list of targets is left alone on purpose: ProcessBokbulbokTarget calls this first and reads
// m_vecBokbulbokTargets afterwards.
void CBoardProcessBase::ClearBokbulbokCard() {
    m_iBokbulbokCard = BokbulbokCard_None;
    m_iBokbulbokTarget = BokbulbokTarget_None;
}

// ---- The spin and the card ----

void CBoardProcessBase::ProcessBokbulbok() {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    CRoomBase* room = EngineRoom();
    const int pnum = GetNowTurnPNum();
    if (GetRgnInfo(info->m_iPos)->ePosType != PosType_Bokbulbok) {
        DotoNextTurn();
        return;
    }

    // 1-2. The card by the game's progress, then its target.
    CRgnInfo* tables = GetMainRgnInfo();
    const ROOMINFO* roomInfo = room->GetRoomInfo();
    // The card table is asked by turns already played: with a maximum of 30 and 22 left, that is
    // 8.
    const int turnsPlayed = roomInfo->shMAXGameTurnCount - roomInfo->shLeftGameTurnCount;
    const int card = tables ? tables->GetBokbulbokCard(turnsPlayed) : BokbulbokCard_None;
    const stMapRgnInfo* board = GetMapRgnInfo();
    const bool missingBlock = (card == BokbulbokCard_Tax && (!board || board->iTaxBlockNum < 0)) ||
                              (card == BokbulbokCard_Move_Tarvel && (!board || board->iTravelBlockNum < 0));
    if (!IsValidCard(card) || missingBlock) {
        ClearBokbulbokCard();
        DotoNextTurn();
        return;
    }
    // The tables pointer cannot be null here, since without tables the card is BokbulbokCard_None
    // and was refused above.
    const int target = tables->GetBokbulbokTarget(card);
    if (!IsValidTarget(target)) {
        ClearBokbulbokCard();
        DotoNextTurn();
        return;
    }

    // 3-4. The targets, state 22 and the card (23019).
    m_vecBokbulbokTargets = CollectBokbulbokTargets(pnum, target);
    // Card, target and target list are kept in members because the effect is applied two steps
    // later, in ProcessBokbulbokTarget, after the card has been shown and the target wheel has
    // started.
    m_iBokbulbokCard = card;
    m_iBokbulbokTarget = target;
    SetTurnState(TURN_STATE_BOKBULBOK_CARD_OPEN, pnum, false, false, EnginePlayState(pnum)->cAutoPlay ? 5 : 0);
    SScBokbulbokCardOpen packet;
    // Only the entries of targeted players are written below, so the others must already be zero.
    std::memset(&packet, 0, sizeof(packet));
    packet.iSvrPNum = pnum;
    packet.iBokbulbokCardNO = card;
    packet.iBokbulbokTargetNo = target;
    for (int t : m_vecBokbulbokTargets) packet.cBokbulbokApplySvrPNum[t] = 1;
    SendPacketToAll(SC_BOKBULBOK_CARD_OPEN, &packet, sizeof(packet));
}

void CBoardProcessBase::ProcessBokbulbokCardOpen() {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    // The card and the position are checked again because this step runs separately from the spin.
    // On success the card stays stored for ProcessBokbulbokTarget; only a refusal clears it.
    if (!IsValidCard(m_iBokbulbokCard) || !IsValidTarget(m_iBokbulbokTarget) ||
        GetRgnInfo(info->m_iPos)->ePosType != PosType_Bokbulbok) {
        ClearBokbulbokCard();
        DotoNextTurn();
        return;
    }
    SetTurnState(TURN_STATE_BOKBULBOK_TARGET_MAKE_START_OK, pnum, false, false, EnginePlayState(pnum)->cAutoPlay ? 7 : 8);
    SScBokbulbokTargetMakeStart packet;
    packet.iSvrPNum = pnum;
    SendPacketToAll(SC_BOKBULBOK_TARGET_MAKE_START, &packet, sizeof(packet));
}

// ---- The card's effect ----

void CBoardProcessBase::ProcessBokbulbokTarget() {
    CRoomBase* room = EngineRoom();
    if (!room) return;
    const int pnum = GetNowTurnPNum();
    const int card = m_iBokbulbokCard;
    const int target = m_iBokbulbokTarget;
    // The card is copied and cleared before any check can return, so no path leaves it behind to
    // be applied a second time.
    ClearBokbulbokCard();
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    if (GetRgnInfo(info->m_iPos)->ePosType != PosType_Bokbulbok || !IsValidCard(card) || !IsValidTarget(target) ||
        m_vecBokbulbokTargets.empty()) {
        DotoNextTurn();
        return;
    }
    // Moves left from an earlier spin must go before new ones are queued. BokbulbokQueueMoves
    // reports whether the queue holds anything, so an old entry would pass for a new request.
    DropQueuedBokbulbokMoves();

    // The effects run on a copy, so a change to the member during their calls cannot disturb the
    // loops over the targets.
    const std::vector<int> targets = m_vecBokbulbokTargets;
    bool requested = false;
    switch (card) {
    case BokbulbokCard_Move_Prison:
    case BokbulbokCard_Move_Tarvel:
        // This helper and BokbulbokSellOrBlackOut set the next state or pass the turn themselves,
        // hence the return. The cards that break instead share the DotoNextTurn at the end.
        BokbulbokMoveTargets(room, pnum, card, targets);
        return;
    case BokbulbokCard_ForceSell:
    case BokbulbokCard_BlackOut:
        BokbulbokSellOrBlackOut(pnum, card, targets);
        return;
    case BokbulbokCard_RipoffPrices:
        BokbulbokRipoffPrices(pnum, targets);
        break;
    case BokbulbokCard_Move_Reverse:
    case BokbulbokCard_Move_X2:
    case BokbulbokCard_Move_ChanceCard:
    case BokbulbokCard_Move_Start:
        requested = BokbulbokQueueMoves(card, targets);
        break;
    case BokbulbokCard_Withdraw_X1:
    case BokbulbokCard_Withdraw_X2:
    case BokbulbokCard_Withdraw_X3:
        BokbulbokPaySalary(card, targets);
        break;
    case BokbulbokCard_Tax:
        BokbulbokTax(targets);
        break;
    default:
        break;
    }

    // A requested sequence plays the targets' moves from the turn changes that follow.
    if (requested && m_iBokbulbokSequence == kSequenceIdle) m_iBokbulbokSequence = kSequenceRequested;
    // The flag follows the sequence state, not just this card. A spin made during somebody's extra
    // move leaves the state at acting, and its newly queued players are reached when that move
    // ends.
    m_bRouletteSequence = m_iBokbulbokSequence != kSequenceIdle ? 1 : 0;
    DotoNextTurn();
}

void CBoardProcessBase::DropQueuedBokbulbokMoves() {
    // With an empty queue the players' pending bytes are not looked at; otherwise both are cleared
    // together, so no byte remains without its queue entry.
    if (m_dequeBokbulbokPlayers.empty()) return;
    m_dequeBokbulbokPlayers.clear();
    for (int other = 0; other < 4; ++other)
        if (IsInGame(other) && ClearPendingMoves(*EnginePlayState(other))) SendGkState(other);
}

void CBoardProcessBase::BokbulbokMoveTargets(CRoomBase* room, int pnum, int card, const std::vector<int>& targets) {
    const stMapRgnInfo* board = GetMapRgnInfo();
    const int blocks = GetMaxValidBlockNum();
    CSkillActiveManager* skills = EngineSkills();
    // Without a board the block is -1. Each target is then skipped, the packet goes out with -1
    // for all players, and the turn passes on.
    const int block = board ? (card == BokbulbokCard_Move_Prison ? board->iIslandBlockNum : board->iTravelBlockNum) : -1;
    SScForceMoveSelectPlayer packet;
    packet.iSvrPNum = pnum;
    // An entry of -1 marks a player who was not moved, since 0 is a valid block number.
    for (int32_t& pos : packet.iNewPos) pos = -1;
    bool spinnerMoved = false;
    for (int t : targets) {
        CGamePlayInfo* moved = EngineGamePlayInfo(t);
        if (!moved || block < 0 || block >= blocks) continue;
        // This needs the position the player is leaving, so it must come before the forced move;
        // the treasure and gold steps use the new block and come after it.
        if (skills) skills->DotoStunBubbleDeActive(t, moved->m_iPos, 2);
        moved->DotoForceMovePlayer(block, blocks);
        if (skills) skills->ProcessFindTreasureSkill(t, block);
        if (CMapEventManager* events = room->GetMapEventManager()) events->GetRgnGold(t, block, false);
        packet.iNewPos[t] = block;
        if (t == pnum) spinnerMoved = true;
    }
    SendPacketToAll(SC_FORCE_MOVE_SELECT_PLAYER, &packet, sizeof(packet));
    // When the spinner is among those moved, his turn goes on in the move state instead of ending
    // here. Other moved players get no turn of their own from this card.
    if (spinnerMoved)
        SetTurnState(TURN_STATE_MOVE_PLAYER, pnum, true, false, 0);
    else
        DotoNextTurn();
}

void CBoardProcessBase::BokbulbokSellOrBlackOut(int pnum, int card, const std::vector<int>& targets) {
    bool anyBlock = false;
    // The delay spaces out the sales: three sellers get 0, 0.5 and 1.0. A target without a block
    // to sell does not use up a step.
    float delay = 0.0f;
    for (int t : targets) {
        if (card == BokbulbokCard_ForceSell) {
            // The two cards rank blocks differently: a forced sale uses the search that excepts
            // landmarks, a blackout the one by toll. A negative result means that the target has
            // no such block.
            const int block = GetExpensiveConRgnNumExceptLandMark(t);
            if (block < 0) continue;
            DotoForceSell(t, block, delay, 0);
            delay += 0.5f;
        } else {
            const int block = GetExpensiveTollRgnNum(t);
            if (block < 0) continue;
            DotoBlackOut(block, t, pnum);
        }
        anyBlock = true;
    }
    // The notice goes out only if no target had a suitable block; one hit among several is enough
    // to suppress it.
    if (!anyBlock) SendGameNotify(pnum, GAME_NOTIFY_KIND_BOKBULBOK_NOT_CITY, -1);
    SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, pnum, true, false, 1);
}

void CBoardProcessBase::BokbulbokRipoffPrices(int pnum, const std::vector<int>& targets) {
    CRgnInfo* tables = GetMainRgnInfo();
    const int turns = tables ? tables->GetGkTypeData(kChanceCardRipoffPrices).cTurns : 0;
    for (int t : targets) {
        ACTIVE_SKILL_INFO spared = ACTIVE_SKILL_INFO::Empty();
        // A target whose skill check succeeds is spared: his counter stays as it was and no state
        // is sent for him.
        if (SkillActiveCheck(t, SKILL_TYPE_BROKEN_RIPOFF, spared, -1, true, true, -1, nullptr)) continue;
        // The spinner's effect is one turn shorter: for a length of 3 he gets 2 and the others 3.
        // The clamp below matters when the length is 0, because the spinner's -1 would become 255
        // in the unsigned byte.
        const int length = t == pnum ? turns - 1 : turns;
        EnginePlayState(t)->stGKState.cRipoffPricesTurn = static_cast<uint8_t>(std::max(0, std::min(255, length)));
        SendGkState(t);
    }
}

bool CBoardProcessBase::BokbulbokQueueMoves(int card, const std::vector<int>& targets) {
    CSkillActiveManager* skills = EngineSkills();
    for (int t : targets) {
        CGamePlayInfo* moved = EngineGamePlayInfo(t);
        if (!moved) continue;
        stGK_STATE& gk = EnginePlayState(t)->stGKState;
        if (card == BokbulbokCard_Move_Reverse || card == BokbulbokCard_Move_X2) {
            // Reverse and double moves skip a player who stands on an island or prison block; he
            // gets neither byte nor queue entry. The chance card and start moves have no such
            // exception.
            if (IsIslandKind(GetRgnInfo(moved->m_iPos)->ePosType)) continue;
            (card == BokbulbokCard_Move_Reverse ? gk.cMoveReverse : gk.cMoveX2) = 1;
            SendGkState(t);
        } else if (card == BokbulbokCard_Move_ChanceCard) {
            gk.cMoveChanceCard = 1;
            SendGkState(t);
            if (skills) skills->DotoStunBubbleDeActive(t, moved->m_iPos, 2);
        } else {
            gk.cMoveStart = 1;
            SendGkState(t);
        }
        // The byte and the queue entry belong together: the sequence takes players from the queue,
        // but passes over one whose move bytes are all clear.
        m_dequeBokbulbokPlayers.push_back(t);
    }
    return !m_dequeBokbulbokPlayers.empty();
}

void CBoardProcessBase::BokbulbokPaySalary(int card, const std::vector<int>& targets) {
    ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    // The multiplier comes from the card number: for the X3 card, 9 - 7 + 1 gives 3 salaries.
    const int64_t amount = m_tWithdrawMoney * (card - BokbulbokCard_Withdraw_X1 + 1);
    float delay = 0.0f;
    for (int t : targets) {
        PLAYSTATE* play = EnginePlayState(t);
        // The saturating sum stops at the limit of the type, so a very rich player's balance
        // cannot wrap round to a negative one.
        play->tPlayMoney = SaturatingAdd(play->tPlayMoney, amount);
        SendPlayMoneyState(-1, t, amount, 1, delay, empty, -1);
        SendUserMoneyState(t, amount, amount, WithDrawKind_Salary_Bokbulbok, true, delay, false, empty);
        delay += 0.5f;
    }
}

void CBoardProcessBase::BokbulbokTax(const std::vector<int>& targets) {
    ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    float delay = 0.0f;
    for (int t : targets) {
        PLAYSTATE* play = EnginePlayState(t);
        const int ability = GetApplyAbility(Ability_Kind_Func_Discount, t);
        const int64_t due = LessPerMille(m_tWithdrawMoney, ability);
        const int64_t money = play->tPlayMoney;
        // A player pays at most what he has, and nothing when his balance is negative. With 800
        // due and 500 in hand he pays 500 and ends at 0; the rest is not recorded as a debt here.
        const int64_t paid = std::max<int64_t>(0, std::min(due, money));
        play->tPlayMoney = money - paid;
        SendPlayMoneyState(t, -1, paid, 3, delay, empty, -1);
        // The reported discount is the full tax minus the amount due, not minus the amount paid:
        // with a tax of 1000 and 800 due it is 200, even if the player could pay only 500.
        if (ability != 0) SendAbilityDiscount(t, Ability_Kind_Func_Discount, ability, m_tWithdrawMoney - due);
        delay += 0.5f;
    }
}

// ---- The out-of-turn sequence ----

void CBoardProcessBase::ReturnBokbulbokTurn() {
    // When no player's turn was taken over, the saved number is -1 and the turn owner stays as he
    // is.
    if (IsPlayerNumber(m_iBokbulbokSavedPNum)) {
        SetNowTurnPNum(m_iBokbulbokSavedPNum);
        SendTurnChanged(false);
    }
    // The saved number must be reset along with the state, because the next sequence stores its
    // spinner only when no valid number is held.
    m_iBokbulbokSavedPNum = -1;
    m_iBokbulbokSequence = kSequenceIdle;
    m_dequeBokbulbokPlayers.clear();
    m_bRouletteSequence = 0;
}

// True means that this turn change was used up by the sequence; false lets the normal change go
// on. For spinner 0 and queue 1, 2, the first change starts player 1's move, the second ends it,
// the third starts player 2's, the fourth ends it, and the fifth restores player 0 and returns
// false.
bool CBoardProcessBase::ProcessBokbulbok_DotoNextTurn() {
    if (!EngineRoom()) return false;
    switch (m_iBokbulbokSequence) {
    case kSequenceIdle:
        return false;
    case kSequenceActing: {
        // The extra move is over.
        SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, GetNowTurnPNum(), true, false, -1);
        CSkillActiveManager* skills = EngineSkills();
        // If the combine step reports work, the state stays at acting, so the next turn change
        // comes back here and asks again before anyone else moves.
        if (!(skills && skills->DotoPostProcessCombine()))
            m_iBokbulbokSequence = m_dequeBokbulbokPlayers.empty() ? kSequenceFinishing : kSequenceNextPlayer;
        return true;
    }
    case kSequenceFinishing:
        // The turn goes back to the spinner; the normal turn change goes on from him.
        ReturnBokbulbokTurn();
        return false;
    default:
        break;
    }

    // Requested or next player: the first queued player still in play takes his extra move.
    m_iBokbulbokSequence = kSequenceNextPlayer;
    m_bRouletteSequence = 1;
    while (!m_dequeBokbulbokPlayers.empty()) {
        // The player is removed before the checks, so one who has left play or lost his pending
        // byte is dropped and cannot hold up the loop.
        const int t = m_dequeBokbulbokPlayers.front();
        m_dequeBokbulbokPlayers.pop_front();
        if (!IsPlay(t)) continue;
        CGamePlayInfo* info = EngineGamePlayInfo(t);
        PLAYSTATE* play = EnginePlayState(t);
        stGK_STATE& gk = play->stGKState;
        if (!info || !(gk.cMoveStart || gk.cMoveChanceCard || gk.cMoveX2 || gk.cMoveReverse)) continue;
        // Only the first extra move stores the turn owner. By the second, the turn already belongs
        // to a target, and saving again would lose the spinner.
        if (!IsPlayerNumber(m_iBokbulbokSavedPNum)) m_iBokbulbokSavedPNum = GetNowTurnPNum();
        SetNowTurnPNum(t);
        SendTurnChanged(false);
        // The state is set before the move begins, so a turn change reached from inside the move
        // is already handled as its end.
        m_iBokbulbokSequence = kSequenceActing;
        const stMapRgnInfo* board = GetMapRgnInfo();
        if (gk.cMoveStart) {
            gk.cMoveStart = 0;
            DotoMovePlayer(t, board ? board->iStartBlockNum : 0, 1);
            SendGkState(t);
        } else if (gk.cMoveChanceCard) {
            // The byte is cleared before the search, so it does not linger on the player when no
            // chance block is found.
            gk.cMoveChanceCard = 0;
            SendGkState(t);
            const int block = GetRgnNumNearPosType(info->m_iPos, PosType_GoldenKey);
            if (block < 0) {
                // No chance block: the sequence ends and the turn goes back to the spinner.
                ReturnBokbulbokTurn();
                return false;
            }
            DotoMovePlayer(t, block, 1);
        } else {
            // The reversed or doubled move is a throw; the walk applies the byte and clears it.
            ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
            SendDotoThrowDice(2, false, false, empty);
        }
        return true;
    }
    // Nobody is left to move: back to the spinner (when one was saved), and the turn change goes on.
    ReturnBokbulbokTurn();
    return false;
}
