// @file The game room's entry for a request as received: its id picks the handler, its body becomes the record.
#include <cstring>

#include "rules/CRoomBase.h"

namespace {

/// Calls `handler` with a copy of the body as a T, or with null when the body is shorter than a T
/// (the handler then drops it). A longer body is accepted and the rest ignored.
template <class T, class F>
void WithRecord(const void* body, int length, F handler) {
    // The cast to int keeps the comparison signed, so a negative length counts as too short
    // instead of turning into a huge unsigned value. For a T of 8 bytes, lengths up to 7 end here,
    // while 8 and 12 both go on.
    if (!body || length < static_cast<int>(sizeof(T))) {
        // The handler still runs for a bad body, so each handler has to test its record for null
        // before reading a field.
        handler(static_cast<const T*>(nullptr));
        return;
    }
    // The copy gives the handler a properly aligned T whatever the alignment of the received
    // bytes. T has to be trivially copyable for the memcpy to be valid.
    T record;
    std::memcpy(&record, body, sizeof(T));
    // The record lives on this stack frame and is gone when the handler returns, so a handler that
    // needs the answer later has to copy the struct, not keep the pointer.
    handler(&record);
}

}  // namespace

// Returns whether the id is known, not whether the request was accepted: the handlers return
// nothing, so a body that is too short or an answer out of turn still gives true. The sender's
// seat is passed on unchecked; the handlers compare it with the player named in the body.
bool CRoomBase::RecvRequest(int sender, int id, const void* body, int length) {
// Each use expands to a complete case that ends in a return, so no entry can fall through into the
// next. The lambda may capture by reference because WithRecord calls it before returning and does
// not store it.
#define ORVITH_ROOM_REQUEST(Id, Record, Handler)                                                        \
    case Id:                                                                                            \
        WithRecord<Record>(body, length, [&](const Record* record) { Handler(sender, record); });      \
        return true;
    switch (id) {
        // One entry ties together an id, the struct its body is read as and the handler. The
        // struct must be the one the handler takes, or the call does not compile, and a repeated
        // id is rejected as a duplicate case. Names do not always match: ROOMREQ_USE_DICE_FUNC
        // leads to RecvReserveDiceFunc, which notes a choice, while RecvUseDiceFunc is called by
        // the throw handlers. ROOMREQ_BOSS_REGEN_EFFECT shares its struct with the pinball effect.
        ORVITH_ROOM_REQUEST(ROOMREQ_SELECT_TEAM, SCsSelectTeam, RecvSelectTeam)
        ORVITH_ROOM_REQUEST(ROOMREQ_READY, SCsReadyState, RecvReady)
        ORVITH_ROOM_REQUEST(ROOMREQ_CHANGE_SINGLE_TEAM, SCsChangeSingleTeam, RecvChangeSingleTeam)
        ORVITH_ROOM_REQUEST(ROOMREQ_DECIDED_PLAY_TURN, SCsDecidedPlayTurn, RecvDecidedPlayTurn)
        ORVITH_ROOM_REQUEST(ROOMREQ_DONE_THROW_DICE, SCsDoneThrowDice, RecvDoneThrowDice)
        ORVITH_ROOM_REQUEST(ROOMREQ_DONE_THROW_DICE_EFFECT, stCsDoneThrowDiceEffect, RecvDoneThrowDiceEffect)
        ORVITH_ROOM_REQUEST(ROOMREQ_DONE_MOVE_PLAYER, SCsDoneMovePlayer, RecvDoneMovePlayer)
        ORVITH_ROOM_REQUEST(ROOMREQ_CHANGE_STRUCT_SHOW, SCsChangeStructShow, RecvChangeStructShow)
        ORVITH_ROOM_REQUEST(ROOMREQ_CHANGE_STRUCT, SCsChangeStruct, RecvChangeStruct)
        ORVITH_ROOM_REQUEST(ROOMREQ_PASS, SCsPass, RecvPass)
        ORVITH_ROOM_REQUEST(ROOMREQ_ISLAND_CHARGE_PAY, SCsIslandChargePay, RecvIslandChargePay)
        ORVITH_ROOM_REQUEST(ROOMREQ_SPACE_TRAVEL, SCsSpaceTravel, RecvSpaceTravel)
        ORVITH_ROOM_REQUEST(ROOMREQ_SELL_FOR_TOLL, SCsSellForToll, RecvSellForToll)
        ORVITH_ROOM_REQUEST(ROOMREQ_ADD_LOAN, SCsAddLoan, RecvAddLoan)
        ORVITH_ROOM_REQUEST(ROOMREQ_TAKE_OVER, SCsTakeOver, RecvTakeOver)
        ORVITH_ROOM_REQUEST(ROOMREQ_CHANCE_CARD_CHECK, SCsChanceCardCheck, RecvChanceCardCheck)
        ORVITH_ROOM_REQUEST(ROOMREQ_TAX_CHECKED, SCsTaxChecked, RecvTaxChecked)
        ORVITH_ROOM_REQUEST(ROOMREQ_BANKRUPTCY, SCsBankruptcy, RecvBankruptcy)
        ORVITH_ROOM_REQUEST(ROOMREQ_CREATE_OLYMPIC, SCsCreateOlympic, RecvCreateOlympic)
        ORVITH_ROOM_REQUEST(ROOMREQ_KEEP_CHANCE_CARD_USE, SCsKeepChanceCardUse, RecvKeepChanceCardUse)
        ORVITH_ROOM_REQUEST(ROOMREQ_ATTACK, SCsAttack, RecvAttack)
        ORVITH_ROOM_REQUEST(ROOMREQ_USE_DICE_FUNC, SCsUseDiceFunc, RecvReserveDiceFunc)
        ORVITH_ROOM_REQUEST(ROOMREQ_BETTING_MACAU, SCsBettingMacau, RecvBettingMacau)
        ORVITH_ROOM_REQUEST(ROOMREQ_BETTING_KANGWON, SCsBettingKangwon, RecvBettingKangwon)
        ORVITH_ROOM_REQUEST(ROOMREQ_BOKBULBOK_CARD_OK, SCsBokbulbokCardOk, RecvBokbulbokCardOk)
        ORVITH_ROOM_REQUEST(ROOMREQ_BOKBULBOK_TARGET_MAKE_OK, SCsBokbulbokTargetMakeOk, RecvBokbulbokTargetMakeOk)
        ORVITH_ROOM_REQUEST(ROOMREQ_BLACKHOLE_CHOOSE, SCsBlackHoleChoose, RecvBlackHoleChoose)
        ORVITH_ROOM_REQUEST(ROOMREQ_THEMEPARK_GATE_SELECT, SCsThemeparkGateSelect, RecvThemeParkGateSelect)
        ORVITH_ROOM_REQUEST(ROOMREQ_ATTACK_BOSS, SCsAttackBoss, RecvBossAttackDice)
        ORVITH_ROOM_REQUEST(ROOMREQ_ATTACK_BOSS_EFFECT, SCsAttackBossEffect, RecvBossAttackDiceEffect)
        ORVITH_ROOM_REQUEST(ROOMREQ_BETTING_PINBALL, SCsBettingPinball, RecvBettingPinBallPlayer)
        ORVITH_ROOM_REQUEST(ROOMREQ_BETTING_PINBALL_EFFECT, SCsBettingPinballEffect, RecvBettingPinBallEffect)
        ORVITH_ROOM_REQUEST(ROOMREQ_BOSS_REGEN_EFFECT, SCsBettingPinballEffect, RecvBossRegenEffect)
        ORVITH_ROOM_REQUEST(ROOMREQ_TAKE_OVER_DECIDE_EFFECT, SCsTakeOverDecideEffect, RecvTakeOverDecideEffect)
        ORVITH_ROOM_REQUEST(ROOMREQ_DONE_MOVE_PLAYER_GATE, SCsMovePlayerGate, RecvMovePlayerGate)
        ORVITH_ROOM_REQUEST(ROOMREQ_BETTING_SELECT, SCsBettingMacauSelect, RecvBettingMacauSelect)
        ORVITH_ROOM_REQUEST(ROOMREQ_WARNING_TURN_FINISH_GAME, SCsWarningTurnFinishGame, RecvWarningTurnFinishGame)
        ORVITH_ROOM_REQUEST(ROOMREQ_WARNING_TURN_LAST_TURN, SCsWarningTurnLastTurn, RecvWarningTurnLastTurn)
        ORVITH_ROOM_REQUEST(ROOMREQ_WARNING_TURN_THEMEPARK_BLIZZARD, SCsWarningTurnThemeParkBlizzard,
                            RecvWarningTurnThemeParkBlizzard)
        ORVITH_ROOM_REQUEST(ROOMREQ_LAND_UP_OR_BUILD_UP_CHOICE, SCsLandUpOrBuildUpChoice, RecvLandUpOrBuildUpChoice)
        ORVITH_ROOM_REQUEST(ROOMREQ_RGN_POS_CHOICE, SCsRgnPosChoice, RecvRgnPosChoice)
        ORVITH_ROOM_REQUEST(ROOMREQ_LAND_UP_DOWN_EFFECT, SCsLandUpDownEffect, RecvLandUpDownEffect)
        ORVITH_ROOM_REQUEST(ROOMREQ_MOVE_SPECIAL_RGN_CHOICE_DONE, SCsMoveSpecialRgnChoiseDone,
                            RecvMoveSpecialRgnChoiseDone)
        ORVITH_ROOM_REQUEST(ROOMREQ_SHADOW_WANT_MOVE, SCsShadowWantMove, RecvShadowWantMove)
        ORVITH_ROOM_REQUEST(ROOMREQ_REMOTE_TAKE_OVER, SCsRemoteTakeOver, RecvRemoteTakeOver)
        ORVITH_ROOM_REQUEST(ROOMREQ_TRAVEL_MYLAND_MOVE_CHOICE, SCsTravelMyLandMoveChoice, RecvSCsTravelMyLandMoveChoice)
        ORVITH_ROOM_REQUEST(ROOMREQ_TRAVEL_MYLAND_LINE_MOVE_CHOICE, SCsLineWantMove, RecvLineWantMove)
        ORVITH_ROOM_REQUEST(ROOMREQ_TRAVEL_SPECIAL_RGN_MOVE_CHOICE, SCsSpacialRgnMoveChoice, RecvSpacialRgnMoveChoice)
    default:
        // An unknown id changes nothing in the room, and false lets the caller tell it apart from
        // a request that a handler dropped.
        return false;
    }
#undef ORVITH_ROOM_REQUEST
}
