// @file The game room's handlers of the players' in-game requests: the fixed checks, the answer slots, order cards and dice functions.
#include <cstring>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRoomBase.h"
#include "rules/GamePacketRecords.h"

namespace {

bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

/// "Any state" for CheckRequest.
constexpr int kAnyState = -1;

}  // namespace

// Common gate of the request handlers: returns the seat, 0 to 3, when all checks pass and -1
// otherwise, so callers test for a negative result and leave before changing anything. With
// anyPlayer false the seat must also hold the turn: a request from seat 2 during seat 1's turn
// gives -1.
int CRoomBase::CheckRequest(int sender, bool present, int pnum, int state, bool anyPlayer) {
    if (!present) return -1;
    if (m_stRoomInfo.State != 1) return -1;
    // This also catches a failed lookup or the -1 that stands in for a missing record, before the
    // number is used as a seat.
    if (!IsPlayerNumber(pnum)) return -1;
    // The body names the sender; a body naming another seat than the one it came from is dropped.
    if (pnum != sender) return -1;
    if (!anyPlayer && pnum != m_BoardProcess.GetNowTurnPNum()) return -1;
    // An answer that arrives after the turn has moved to another state is dropped here, so a
    // repeated message cannot answer a later question.
    if (state != kAnyState && m_BoardProcess.GetTurnState() != state) return -1;
    return pnum;
}

// For records that carry a user number: it is translated to a seat first, and CheckRequest then
// compares that seat with the sender.
int CRoomBase::CheckUserRequest(int sender, const void* req, int32_t unum, int state, bool anyPlayer) {
    // Callers pass 0 as the number when the record is null, so the null test must come before the
    // lookup, or user number 0 would be looked up.
    if (!req) return -1;
    return CheckRequest(sender, true, GetPNum(static_cast<int>(unum)), state, anyPlayer);
}

// For records that carry the seat itself. There is no anyPlayer choice here: these requests are
// taken from the player on turn.
int CRoomBase::CheckSeatRequest(int sender, const void* req, int32_t pnum, int state) {
    if (!req) return -1;
    return CheckRequest(sender, true, static_cast<int>(pnum), state, false);
}

// Lets the board act on the current turn state. A handler has to store its answer before calling
// this, because the turn state may have changed by the time it returns.
void CRoomBase::ProcessRequest() { m_BoardProcess.ProcessTurnState(false); }

// ---- Decisions, by user number ----

void CRoomBase::RecvDoneThrowDice(int sender, const SCsDoneThrowDice* req) {
    // The conditional is needed because arguments are evaluated before the call, so the null test
    // inside CheckUserRequest would come too late for req->iUserNum.
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_THROW_DICE, false);
    if (pnum < 0) return;
    // The dice function is applied before the throw is stored and processed, so it is in force
    // when the board handles the throw. If it is refused, the throw still goes ahead without it.
    RecvUseDiceFunc(req->iUserNum, req->iDiceFuncKind);
    m_GamePlayInfo[pnum].m_stDoneThrowDice = *req;
    ProcessRequest();
}

// An acknowledgement without an answer to keep: passing the checks is enough to let the board go
// on. The move and gate handlers below work the same way.
void CRoomBase::RecvDoneThrowDiceEffect(int sender, const stCsDoneThrowDiceEffect* req) {
    if (CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_THROW_DICE_EFFECT, false) < 0) return;
    ProcessRequest();
}

void CRoomBase::RecvDoneMovePlayer(int sender, const SCsDoneMovePlayer* req) {
    if (CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_MOVE_PLAYER, false) < 0) return;
    ProcessRequest();
}

void CRoomBase::RecvMovePlayerGate(int sender, const SCsMovePlayerGate* req) {
    if (CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_MOVE_PLAYER_GATE, false) < 0) return;
    ProcessRequest();
}

void CRoomBase::RecvChangeStruct(int sender, const SCsChangeStruct* req) {
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_CHANGE_STRUCT_ASK, false);
    if (pnum < 0) return;
    // The whole record is copied into the player's slot, since the request's own copy ends with
    // the dispatch call.
    m_GamePlayInfo[pnum].m_stChangeStruct = *req;
    ProcessRequest();
}

void CRoomBase::RecvPass(int sender, const SCsPass* req) {
    if (CheckUserRequest(sender, req, req ? req->iUserNum : 0, kAnyState, false) < 0) return;
    // A pass stores nothing and skips ProcessRequest: the board goes directly to the next turn.
    // The player must hold the turn, but the turn state is not compared.
    m_BoardProcess.DotoNextTurn();
}

// TURN_STATE_MUST_SELL_FOR_TOLL accepts three different answers: selling, a loan or bankruptcy.
// Each handler fills its own slot and leaves the other two as they were.
void CRoomBase::RecvSellForToll(int sender, const SCsSellForToll* req) {
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_MUST_SELL_FOR_TOLL, false);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stSellForToll = *req;
    ProcessRequest();
}

void CRoomBase::RecvAddLoan(int sender, const SCsAddLoan* req) {
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_MUST_SELL_FOR_TOLL, false);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stAddLoan = *req;
    ProcessRequest();
}

void CRoomBase::RecvBankruptcy(int sender, const SCsBankruptcy* req) {
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_MUST_SELL_FOR_TOLL, false);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stBankruptcy = *req;
    ProcessRequest();
}

void CRoomBase::RecvTakeOver(int sender, const SCsTakeOver* req) {
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_TAKE_OVER_DECIDE, false);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stTakeOver = *req;
    ProcessRequest();
}

void CRoomBase::RecvChanceCardCheck(int sender, const SCsChanceCardCheck* req) {
    // The card must be confirmed by the player on turn while it is open; the kept card below
    // follows other rules.
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_CHANCE_CARD_OPEN, false);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stChanceCardCheck = *req;
    ProcessRequest();
}

void CRoomBase::RecvKeepChanceCardUse(int sender, const SCsKeepChanceCardUse* req) {
    // A kept card may be used by a player who is not on turn and in any turn state, so the tests
    // below stand in for those two checks.
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, kAnyState, true);
    if (pnum < 0) return;
    // The card named in the request has to be the one the seat holds.
    if (m_stPlayState[pnum].cChanceCardNo != req->iChanceCardNo) return;
    // The use state must be 1, the value in which an answer is awaited. Accepting a use sets it to
    // 2, so a second request is then dropped here.
    if (m_BoardProcess.GetKeepChanceCardUseState() != 1) return;
    // Declining leaves the use state and number alone, yet the turn is still processed so that the
    // game goes on.
    if (req->bUseFlag) {
        m_BoardProcess.SetKeepChanceCardUseState(2);
        m_BoardProcess.SetKeepChanceCardUseNo(req->iChanceCardNo);
    }
    ProcessRequest();
}

void CRoomBase::RecvAttack(int sender, const SCsAttack* req) {
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_ATTACK_CHOOSE, false);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stAttack = *req;
    ProcessRequest();
}

void CRoomBase::RecvChangeStructShow(int sender, const SCsChangeStructShow* req) {
    // This answer belongs to the free change state, while RecvChangeStruct answers
    // TURN_STATE_CHANGE_STRUCT_ASK; each has its own slot.
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_CHANGE_STRUCT_FREE, false);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stChangeStructShow = *req;
    ProcessRequest();
}

void CRoomBase::RecvSpaceTravel(int sender, const SCsSpaceTravel* req) {
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_SPACE_TRAVEL_CHOOSE, false);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stSpaceTravel = *req;
    ProcessRequest();
}

void CRoomBase::RecvCreateOlympic(int sender, const SCsCreateOlympic* req) {
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_CREATE_OLYMPIC_CHOOSE, false);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stCreateOlympic = *req;
    ProcessRequest();
}

void CRoomBase::RecvIslandChargePay(int sender, const SCsIslandChargePay* req) {
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_ISLAND_CHARGE_CHOOSE, false);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stIslandChargePay = *req;
    ProcessRequest();
}

void CRoomBase::RecvTaxChecked(int sender, const SCsTaxChecked* req) {
    // The request carries no decision to store, so the returned seat is tested and then discarded.
    if (CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_TAX, false) < 0) return;
    ProcessRequest();
}

void CRoomBase::RecvBettingMacau(int sender, const SCsBettingMacau* req) {
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_BETTING_MACAU, false);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stBettingMacau = *req;
    ProcessRequest();
}

void CRoomBase::RecvBettingKangwon(int sender, const SCsBettingKangwon* req) {
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_BETTING_KANGWON, false);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stBettingKangwon = *req;
    ProcessRequest();
}

void CRoomBase::RecvBokbulbokCardOk(int sender, const SCsBokbulbokCardOk* req) {
    if (CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_BOKBULBOK_CARD_OPEN, false) < 0) return;
    ProcessRequest();
}

void CRoomBase::RecvBokbulbokTargetMakeOk(int sender, const SCsBokbulbokTargetMakeOk* req) {
    if (CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_BOKBULBOK_TARGET_MAKE_START_OK, false) < 0)
        return;
    ProcessRequest();
}

void CRoomBase::RecvBlackHoleChoose(int sender, const SCsBlackHoleChoose* req) {
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_BLACKHOLE_CHOOSE, false);
    if (pnum < 0) return;
    // The record is stored just when the player uses the option. On refusal the slot keeps its old
    // content, so the select flag, set on both paths, is what tells the two apart.
    if (req->bUseFlag) {
        m_GamePlayInfo[pnum].m_stBlackHoleChoose = *req;
        m_BoardProcess.SetBlackHoleSelect(true);
    } else {
        m_BoardProcess.SetBlackHoleSelect(false);
    }
    ProcessRequest();
}

void CRoomBase::RecvThemeParkGateSelect(int sender, const SCsThemeparkGateSelect* req) {
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_THEMEPARK_GATE_SELECT, false);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stThemeparkGateSelect = *req;
    ProcessRequest();
}

// ---- Acknowledgements and answers, by seat ----

void CRoomBase::RecvBossAttackDice(int sender, const SCsAttackBoss* req) {
    // From here on the record names the seat directly. A missing record passes -1, which is no
    // valid seat.
    const int pnum = CheckSeatRequest(sender, req, req ? req->iSvrPNum : -1, TURN_STATE_BOSS_ATTACK);
    if (pnum < 0) return;
    // RecvUseDiceFunc refuses a new function while one is set, so the kind is reset first;
    // otherwise one left from an earlier throw would block the boss attack.
    m_GamePlayInfo[pnum].SetUseDiceFuncKind(0);
    // RecvUseDiceFunc takes a user number, so the checked seat is translated back through the user
    // table.
    RecvUseDiceFunc(m_stUserInfo[pnum].iUserNum, req->iDiceFuncKind);
    m_GamePlayInfo[pnum].m_stAttackBoss = *req;
    ProcessRequest();
}

void CRoomBase::RecvBettingPinBallPlayer(int sender, const SCsBettingPinball* req) {
    const int pnum = CheckSeatRequest(sender, req, req ? req->iSvrPNum : -1, TURN_STATE_BETTING_PINBALL);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stBettingPinball = *req;
    ProcessRequest();
}

void CRoomBase::RecvBettingMacauSelect(int sender, const SCsBettingMacauSelect* req) {
    const int pnum = CheckSeatRequest(sender, req, req ? req->iSvrPNum : -1, TURN_STATE_BETTING_MACAU_SELECT);
    if (pnum < 0) return;
    // Just the chosen money type is kept here, not the whole record as in the neighbouring
    // handlers.
    m_GamePlayInfo[pnum].m_iBettingMacauSelect = req->iBettingMoneyType;
    ProcessRequest();
}

void CRoomBase::RecvLandUpOrBuildUpChoice(int sender, const SCsLandUpOrBuildUpChoice* req) {
    const int pnum = CheckSeatRequest(sender, req, req ? req->iSvrPNum : -1, TURN_STATE_LAND_UP_OR_BUILD_CHOICE);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stLandUpOrBuildUpChoice = *req;
    ProcessRequest();
}

void CRoomBase::RecvRgnPosChoice(int sender, const SCsRgnPosChoice* req) {
    const int pnum = CheckSeatRequest(sender, req, req ? req->iSvrPNum : -1, TURN_STATE_RGNPOS_CHOICE);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stRgnPosChoice = *req;
    ProcessRequest();
}

void CRoomBase::RecvMoveSpecialRgnChoiseDone(int sender, const SCsMoveSpecialRgnChoiseDone* req) {
    const int pnum = CheckSeatRequest(sender, req, req ? req->iSvrPNum : -1, TURN_STATE_MOVE_SPECIAL_RGN_CHOICE_DONE);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stMoveSpecialRgnChoiseDone = *req;
    ProcessRequest();
}

void CRoomBase::RecvShadowWantMove(int sender, const SCsShadowWantMove* req) {
    const int pnum = CheckSeatRequest(sender, req, req ? req->iSvrPNum : -1, TURN_STATE_SHADOW_WANT_MOVE);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stShadowWantMove = *req;
    ProcessRequest();
}

void CRoomBase::RecvRemoteTakeOver(int sender, const SCsRemoteTakeOver* req) {
    const int pnum = CheckSeatRequest(sender, req, req ? req->iSvrPNum : -1, TURN_STATE_REMOTE_TAKE_OVER);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stRemoteTakeOver = *req;
    ProcessRequest();
}

void CRoomBase::RecvSCsTravelMyLandMoveChoice(int sender, const SCsTravelMyLandMoveChoice* req) {
    const int pnum = CheckSeatRequest(sender, req, req ? req->iSvrPNum : -1, TURN_STATE_TRAVLE_MYLAND_MOVE);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stTravelMyLandMoveChoice = *req;
    ProcessRequest();
}

void CRoomBase::RecvLineWantMove(int sender, const SCsLineWantMove* req) {
    // The answer is taken in TURN_STATE_LINE_WANT_MOVE alone; RecvShadowWantMove has a similar
    // record but its own state and slot.
    const int pnum = CheckSeatRequest(sender, req, req ? req->iSvrPNum : -1, TURN_STATE_LINE_WANT_MOVE);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stLineWantMove = *req;
    ProcessRequest();
}

void CRoomBase::RecvSpacialRgnMoveChoice(int sender, const SCsSpacialRgnMoveChoice* req) {
    const int pnum = CheckSeatRequest(sender, req, req ? req->iSvrPNum : -1, TURN_STATE_SPACIAL_RGN_MOVE);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].m_stSpacialRgnMoveChoice = *req;
    ProcessRequest();
}

// The acknowledgements that only process their state.
#define ORVITH_ROOM_ACK(Handler, Record, State)                                          \
    void CRoomBase::Handler(int sender, const Record* req) {                             \
        if (CheckSeatRequest(sender, req, req ? req->iSvrPNum : -1, State) < 0) return; \
        ProcessRequest();                                                                \
    }
// Each line defines one complete handler. The pairing of handler and state matters: with the wrong
// state the acknowledgement would be dropped while the board waits for it. RecvBossRegenEffect
// reuses the pinball record and is told apart by its state.
ORVITH_ROOM_ACK(RecvBossAttackDiceEffect, SCsAttackBossEffect, TURN_STATE_BOSS_ATTACK_EFFECT)
ORVITH_ROOM_ACK(RecvBettingPinBallEffect, SCsBettingPinballEffect, TURN_STATE_BETTING_PINBALL_EFFECT)
ORVITH_ROOM_ACK(RecvBossRegenEffect, SCsBettingPinballEffect, TURN_STATE_BOSS_REGEN_EFFECT)
ORVITH_ROOM_ACK(RecvTakeOverDecideEffect, SCsTakeOverDecideEffect, TURN_STATE_TAKE_OVER_DECIDE_EFFECT)
ORVITH_ROOM_ACK(RecvPassMoneyEffect, SCsPassMoneyEffect, TURN_STATE_PASS_MONEY_EFFECT)
ORVITH_ROOM_ACK(RecvAskStructBuildEffect, SCsAskStructBuildEffect, TURN_STATE_ASK_STRUCT_BUILD_EFFECT)
ORVITH_ROOM_ACK(RecvMasicItemEffect, SCsMasicItemEffect, TURN_STATE_MASIC_ITEM_EFFECT)
ORVITH_ROOM_ACK(RecvMonopolyEffect, SCsMonopolyEffect, TURN_STATE_MONOPOLY_EFFECT)
ORVITH_ROOM_ACK(RecvBankruptcyEffect, SCsBankruptcyEffect, TURN_STATE_BANKRUPTCY_EFFECT)
ORVITH_ROOM_ACK(RecvFestivalEffect, SCsFestivalEffect, TURN_STATE_FESTIVAL_EFFECT)
ORVITH_ROOM_ACK(RecvBuildStructEffect, SCsBuildStructEffect, TURN_STATE_BUILD_STRUCT_EFFECT)
ORVITH_ROOM_ACK(RecvWarningTurnFinishGame, SCsWarningTurnFinishGame, TURN_STATE_WARNING_TURN_FINISH_GAME)
ORVITH_ROOM_ACK(RecvWarningTurnLastTurn, SCsWarningTurnLastTurn, TURN_STATE_WARNING_TURN_LAST_TURN)
ORVITH_ROOM_ACK(RecvWarningTurnThemeParkBlizzard, SCsWarningTurnThemeParkBlizzard,
                TURN_STATE_WARNING_TURN_THEMEPARK_BLIZZARD)
ORVITH_ROOM_ACK(RecvTurnStateIslandChargePayThrowDice, SCsTurnStateIslandChargePayThrowDice,
                TURN_STATE_ISLAND_CHARGE_PAY_THROW_DICE)
ORVITH_ROOM_ACK(RecvLandUpDownEffect, SCsLandUpDownEffect, TURN_STATE_LAND_UP_DOWN_EFFECT)
#undef ORVITH_ROOM_ACK

// ---- Order cards and dice functions ----

void CRoomBase::RecvDecidedPlayTurn(int sender, const SCsDecidedPlayTurn* req) {
    // All players choose their order card in the same state, so the sender does not have to hold
    // the turn.
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, TURN_STATE_DECISION_PLAY_TURN, true);
    if (pnum < 0) return;
    const int card = req->iSelectTurnCardPos;
    // Cards are numbered 0 to 3 like the seats, so the same range test serves. It must come first,
    // because the number then indexes m_iDecidedSlot, where -1 means a free card.
    if (!IsPlayerNumber(card) || m_iDecidedSlot[card] != -1) return;
    if (m_GamePlayInfo[pnum].m_bOrderCardDecided) return;
    // Together with the flag above, this keeps a seat from holding two cards.
    for (int slot = 0; slot < 4; ++slot)
        if (m_iDecidedSlot[slot] == pnum) return;

    // The index is the card and the value is the seat: {2, -1, 0, -1} means that seat 2 holds card
    // 0, seat 0 holds card 2, and cards 1 and 3 are free.
    m_iDecidedSlot[card] = pnum;
    m_GamePlayInfo[pnum].m_bOrderCardDecided = 1;
    int filled = 0;
    for (int slot = 0; slot < 4; ++slot)
        if (m_iDecidedSlot[slot] != -1) ++filled;
    // With a player count of 3, the first two picks give 1 and 2 and leave this false; the third
    // makes it true.
    const bool done = filled == m_iPlayerCount;
    SScDecidedPlayTurn packet;
    packet.iSvrPNum = pnum;
    packet.iSelectTurnCardPos = card;
    packet.bSelectedDoneFlag = done ? 1 : 0;
    m_BoardProcess.SendPacketToAll(SC_DECIDED_PLAY_TURN, &packet, sizeof(packet));
    // The pick is announced before processing, so clients learn of the card ahead of whatever the
    // board sends next. With cTeamFlag 2 each pick is processed at once; otherwise the board waits
    // for the last one.
    if (m_stRoomInfo.cTeamFlag == 2 || done) ProcessRequest();

    // Once the humans have chosen, the computer players take the free cards. Processing above may have
    // closed the choice already; entering the done state a second time would repeat it.
    if (m_BoardProcess.GetTurnState() != TURN_STATE_DECISION_PLAY_TURN) return;
    for (int seat = 0; seat < 4; ++seat) {
        if (!m_BoardProcess.IsInGame(seat)) continue;
        // One human in the game without a card is enough to stop here; that player's own request
        // will run this check again.
        if (!m_GamePlayInfo[seat].m_bOrderCardDecided && !m_stPlayState[seat].bAIPlayer) return;
    }
    for (int seat = 0; seat < 4; ++seat) {
        if (!m_BoardProcess.IsInGame(seat) || m_GamePlayInfo[seat].m_bOrderCardDecided) continue;
        // Takes the lowest free card. With {2, -1, 0, -1}, the first computer seat gets card 1 and
        // the next gets card 3.
        int slot = 0;
        while (slot < 4 && m_iDecidedSlot[slot] != -1) ++slot;
        // With all four cards taken, slot is 4 and would index past the table.
        if (slot >= 4) break;
        m_iDecidedSlot[slot] = seat;
        m_GamePlayInfo[seat].m_bOrderCardDecided = 1;
        SScDecidedPlayTurn given;
        given.iSvrPNum = seat;
        given.iSelectTurnCardPos = slot;
        // The done flag stays 0 even for the last card given here, since the end of the choice is
        // announced by the state change after the loop.
        given.bSelectedDoneFlag = 0;
        m_BoardProcess.SendPacketToAll(SC_DECIDED_PLAY_TURN, &given, sizeof(given));
        // The level is raised to 2 but never lowered, and clients are told just when it changes.
        if (m_stPlayState[seat].cAutoPlay < 2) {
            m_stPlayState[seat].cAutoPlay = 2;
            SScAutoPlay level;
            level.iSvrPNum = seat;
            level.cAutoPlay = 2;
            m_BoardProcess.SendPacketToAll(SC_AUTOPLAY, &level, sizeof(level));
        }
    }
    // Reached once no human in the game is without a card, even if the loop had no card to give.
    m_BoardProcess.SetTurnState(TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT, 0, true, false, 5);
}

// Notes the wish for a later throw, in any turn state and from any seat. No dice item is spent
// here; that happens in RecvUseDiceFunc.
void CRoomBase::RecvReserveDiceFunc(int sender, const SCsUseDiceFunc* req) {
    const int pnum = CheckUserRequest(sender, req, req ? req->iUserNum : 0, kAnyState, true);
    if (pnum < 0) return;
    m_GamePlayInfo[pnum].SetReserveDiceFuncKind(req->iDiceFuncKind);
}

// Spends one dice item on a function for the current throw. It reports no result: when a check
// fails nothing changes, and the calling handler carries on with an ordinary throw.
void CRoomBase::RecvUseDiceFunc(int unum, int kind) {
    if (m_stRoomInfo.State != 1) return;
    const int pnum = GetPNum(unum);
    if (!IsPlayerNumber(pnum)) return;
    CGamePlayInfo& info = m_GamePlayInfo[pnum];
    PLAYSTATE& play = m_stPlayState[pnum];
    // One function at a time, and the count must be above zero or the decrement below would wrap
    // around.
    if (info.m_iUseDiceFuncKind != 0 || play.cDiceItemCnt == 0) return;
    // Kinds 1 and 2 each have their own use counter. Another kind, including 0 for no function,
    // returns before an item is taken.
    if (kind == 1)
        ++info.m_iDiceFuncCount1;
    else if (kind == 2)
        ++info.m_iDiceFuncCount2;
    else
        return;
    --play.cDiceItemCnt;
    // Setting the kind makes the test above refuse a second function until it is reset.
    info.SetUseDiceFuncKind(kind);
    SScUseDiceFunc packet;
    std::memset(&packet, 0, sizeof(packet));
    packet.iSvrPNum = pnum;
    packet.iDiceFuncKind = kind;
    // Filled after the decrement, so clients get the items left: a player who had 3 is shown with
    // 2.
    packet.cDiceItemCnt = play.cDiceItemCnt;
    packet.sPoint[0] = info.m_iDiceFuncCount1;
    packet.sPoint[1] = info.m_iDiceFuncCount2;
    m_BoardProcess.SendPacketToAll(SC_USE_DICE_FUNC, &packet, sizeof(packet));
}
