// @file The board's telegrams: per id the record carrying the arguments of its delayed post and its members.
#pragma once

#include "ingame/board/BoardTelegrams.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/TelegramTable.h"

/// One line per telegram of the board (but the parade car's, the skill event's and the emoticons', whose rows
/// are written out), the source of both its row and its delayed post.
/// `B(OP)`: no arguments and no record.
/// `X(OP, R, members...)`: the arguments after (delay, sender) travel in `R`'s members, in order.
/// `T(OP, R, lead, text, trailing...)`: the operation takes (lead, text, length, trailing...); the text travels
/// as a copy in the string member `text`.
#define ORVITH_BOARD_TELEGRAMS(X, B, T) \
    B(BOARD_DEFAULT_FOCUS)                                                                                                    \
    X(BOARD_BLOCK_FOCUS, stBOARD_BLOCK_FOCUS, iBlock, iDurationMs, fZoomAdd)                                                  \
    X(BOARD_PLAY_MONEY, stBOARD_PLAY_MONEY, iFromServerSeat, iToServerSeat, llAmount)                                         \
    X(BOARD_FLYING_MONEY, stBOARD_FLYING_MONEY, bToSeat, iSeat, llAmount)                                                     \
    X(BOARD_INIT_POSITION_DICE, stPNumTel, iValue)                                                                            \
    B(BOARD_INVISIBLE_DICE_BTN)                                                                                               \
    B(BOARD_VISIBLE_DICE_BTN)                                                                                                 \
    X(BOARD_DICE_THROW, stBOARD_DICE_THROW, iDie1, iDie2, iSeat, bAbilityEffect, bDoubleEffect)                               \
    B(BOARD_DICE_THROW_DONE)                                                                                                  \
    B(BOARD_INVISIBLE_DICE_GAUGE)                                                                                             \
    X(BOARD_DICE_GATHER_COUNT, stBOARD_DICE_GATHER_COUNT, bSuccess, iCount)                                                   \
    X(BOARD_MUST_SELL_FOR_TOLL_CLICK, stBOARD_MUST_SELL_FOR_TOLL_CLICK, llAmount)                                             \
    X(BOARD_ARRIVAL_MARK, stBOARD_ARRIVAL_MARK, iBlock, bShow, iSeat)                                                         \
    X(BOARD_MAGICITEM_ARRIVAL_MARK, stBOARD_ARRIVAL_MARK, iBlock, bShow, iSeat)                                               \
    X(BOARD_CHANGE_TURN, stBOARD_CHANGE_TURN, iSeat, iSeconds)                                                                \
    X(BOARD_RESUME_TIMER, stPNumTel, iValue)                                                                                  \
    B(BOARD_STOP_TIMER)                                                                                                       \
    X(BOARD_USE_HUD_RANKING, stBOARD_USE_HUD_RANKING, iSeat, bShow)                                                           \
    X(BOARD_USE_HUD_ALLRANKING, stBOARD_USE_HUD_ALLRANKING, bShow)                                                            \
    X(BOARD_CHANGE_HUD_MONEY, stPNumTel, iValue)                                                                              \
    B(BOARD_READY_TRANSFERCITY)                                                                                               \
    X(BOARD_HUD_CLICK, stBOARD_HUD_CLICK, iServerSeat, iSeat)                                                                 \
    X(BOARD_HUD_LUCKY_EFFECT, stBOARD_ACTIVE_SKILL_INFO, iSeat, stSkill, iExtra)                                              \
    X(BOARD_HUD_GROW_LUCKY_EFFECT, stBOARD_GROW_SKILL_INFO, iSeat, iSkillUid, iType, iValue, iMaxValue, iFlag)                \
    X(BOARD_HUD_LUCKY_EFFECT_POST, stBOARD_HUD_LUCKY_EFFECT, iSeat, effect)                                                   \
    X(BOARD_HUD_LUCKY_EFFECT_END, stBOARD_HUD_LUCKY_EFFECT, iSeat, effect)                                                    \
    X(BOARD_CHANGE_MONEY_HUD_EFFECT, stBOARD_CHANGE_MONEY_HUD_EFFECT, bReceive, iSeat, llAmount)                              \
    X(BOARD_FLYMONEY_AMOUNT, stBOARD_FLYMONEY_AMOUNT, llAmount)                                                               \
    X(BOARD_CITY_DEED_PAPER_EFFECT, stBOARD_CITY_DEED_PAPER_EFFECT, iKind, iBlockA, iBlockB, iSeatA, iSeatB, llMoney)         \
    B(BOARD_EFFECT_CLEAR)                                                                                                     \
    X(BOARD_USE_DICE_FUNC, stBOARD_USE_DICE_FUNC, iKind)                                                                      \
    X(BOARD_HUD_ABILITYEFFECT, stBOARD_HUD_ABILITYEFFECT, iSeat, iKind, iPercent, llMoney)                                    \
    B(BOARD_HUD_1ST_RECAPTURE)                                                                                                \
    X(BOARD_DICE_CONTROL_ENVIRONMENT, stBOARD_DICE_CONTROL_ENVIRONMENT, iSeat, iBlock, bBackwards)                            \
    B(BOARD_MYTURN_EFFECT)                                                                                                    \
    X(BOARD_SPACE_TRAVEL_CHOOSE, stBOARD_USER_SELECT, iSeat, stSkill, iTravelType)                                            \
    X(BOARD_DICERESULT_EFFECT, stBOARD_DICERESULT_EEFFECT, bControlled)                                                       \
    B(BOARD_HUD_BTNS)                                                                                                         \
    X(BOARD_HOMESKILL_EFECT, stHOMESKILL_EFFECT, iSeat, iBlock, iMode)                                                        \
    X(BOARD_BOSS_REGEN_UPDATE, stBOARD_BOSS_REGEN_UPDATE, iValue0, iValue1, iValue2)                                          \
    X(BOARD_BOSS_APPEAR_PROCESS, stBOARD_BOSS_REGEN_UPDATE, iValue0, iValue1, iValue2, iValue3)                               \
    X(BOARD_BOSS_DESTROY_ALL_TOWER, stBOARD_BOSS_REGEN_UPDATE, iValue0)                                                       \
    X(BOARD_BOSS_DESCRIPTION_ATTACK_SPOT, stBOSS_DESCRIPTION_ATTACK_SPOT, iIdleDelay)                                         \
    B(BOARD_BOSS_VISIBLE_DICE_BTN)                                                                                            \
    B(BOARD_BOSS_INVISIBLE_DICE_BTN)                                                                                          \
    X(BOARD_BOSS_DICE_THROW, stBOARD_BOSS_DICE_THROW, iDie1, iDie2, iSeat, bWeakPointHit, bAbilityEffect)                     \
    B(BOARD_BOSS_DICE_THROW_DONE)                                                                                             \
    X(BOARD_BOSS_ATTACK_CAST_EFFECT, stBOARD_BOSS_ATTACK_EFFECT, iValue0, iValue1, iValue2, bValue3)                          \
    X(BOARD_BOSS_ATTACK_EFFECT, stBOARD_BOSS_ATTACK_EFFECT, iValue0, iValue1, iValue2, bValue3)                               \
    B(BOARD_BOSS_WEAKPOINT_DELETE)                                                                                            \
    X(BOARD_HUD_DEMAGE_EFFECT, stBOARD_HUD_DEMAGE_EFFECT, iSeat, iSum, bSuccess)                                              \
    X(BOARD_HUD_ALERT_MESSAGE, stBOARD_HUD_ALERT_MESSAGE, iSeat, strText)                                                     \
    X(BOARD_POP_SELECT_TOWER_NOTICE, stPNumTel, iValue)                                                                       \
    B(BOARD_POP_DELETE_TOWER_NOTICE)                                                                                          \
    X(BOARD_TRAINING_BACKGROUND_IN, stPNumTel, iValue)                                                                        \
    X(BOARD_TRAINING_BACKGROUND_OUT, stPNumTel, iValue)                                                                       \
    X(BOARD_LIRRA_ADMISSION_POPUP, stBOARD_BOSS_REGEN_UPDATE, iValue0)                                                        \
    X(BOARD_UPDATE_TOTAL_ATTACK_VALUE, stPNumTel, iValue)                                                                     \
    X(BOARD_POP_STRUCT_ASK, stBOARD_POP_STRUCT_ASK, iBlock, iServerSeat, iAskKind)                                            \
    B(BOARD_POP_CHATTING)                                                                                                     \
    B(BOARD_POP_CHATTING_WARNING_MYTURN)                                                                                      \
    B(BOARD_POP_CHATTING_WARNING_ATTACK)                                                                                      \
    B(BOARD_POP_CHATTING_BALLOON)                                                                                             \
    B(BOARD_DELETE_CHATTING_BALLOON)                                                                                          \
    B(BOARD_POP_EMOTICON)                                                                                                     \
    B(BOARD_DELETE_EMOTICON_BALLOON)                                                                                          \
    X(BOARD_POP_TAX, stBOARD_POP_TAX, iSeat, llMoney, llTax, llSaving)                                                        \
    X(BOARD_POP_TAKE_OVER, stBOARD_POP_TAKE_OVER, llMoney, llPrice, llDiscount, iSeat, iBlock, iKind, llTakeOverMoney)        \
    X(BOARD_POP_ATTACK_DEFENCE, stBOARD_POP_ATTACK_DEFENCE, iServerSeat, iCard, iBlock, iAttackerCard)                        \
    X(BOARD_POP_TOLL_DEFENCE, stBOARD_POP_TOLL_DEFENCE, iServerSeat, iCard, iBlock, llToll)                                   \
    X(BOARD_POP_SELECT_FREEBUILD_NOTICE, stPNumTel, iValue)                                                                   \
    X(BOARD_POP_BANKRUPTCY, stBOARD_POP_BANKRUPTCY, iSeat, llAmount, iCount)                                                  \
    X(BOARD_POP_BANKLOANS, stBOARD_POP_BANKLOANS, iSeat, llAmount, iCount)                                                    \
    X(BOARD_POP_ISLAND_CHARGE_CHOOSE, stPNumTel, iValue)                                                                      \
    X(BOARD_POP_NOTICE, stBOARD_POP_NOTICE, iNotice, iSeat)                                                                   \
    X(BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT, stBOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT, iSeat, iCard)                     \
    X(BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER, stBOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER, iSeat, iStep) \
    X(BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE, stBOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE, iSeat, iStep) \
    B(BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE)                                                                          \
    X(BOARD_POP_SELECT_OLYMPIC_NOTICE, stBOARD_POP_SELECT_OLYMPIC_NOTICE, iSeat, iLevel)                                      \
    B(BOARD_POP_DELETE_OLYMPIC_NOTICE)                                                                                        \
    X(BOARD_POP_MUST_SELL_FOR_TOLL, stBOARD_POP_MUST_SELL_FOR_TOLL, iSeat, llShortfall, iLoanCount)                           \
    X(BOARD_POP_CHANCECARD_OPEN, stBOARD_POP_CHANCECARD_OPEN, iCard, iSeat, bShow)                                            \
    X(BOARD_POP_CITY_INFO, stBOARD_POP_CITY_INFO, iBlock)                                                                     \
    B(BOARD_POP_BLACKHOLE_INFO)                                                                                               \
    X(BOARD_POP_EXCHANGE_CITY_SELECT, stBOARD_POP_EXCHANGE_CITY_SELECT, iSeat, iStep)                                         \
    X(BOARD_POP_THROW_FESTIVAL_SELECT, stBOARD_POP_THROW_FESTIVAL_SELECT, iSeat, iValue)                                      \
    X(BOARD_POP_MAGICSTRUCT_SELECT, stPNumTel, iValue)                                                                        \
    X(BOARD_POP_FORCEDTAKEOVER_SELECT, stPNumTel, iValue)                                                                     \
    X(BOARD_POP_DEL_NOTICE, stBOARD_POP_UP_TYPE, iType)                                                                       \
    X(BOARD_SELECT_TOUR_NOTICE, stBOARD_SELECT_TOUR_NOTICE, iSeat, iMask)                                                     \
    B(BOARD_DELETE_TOUR_NOTICE)                                                                                               \
    X(BOARD_SELECT_BLACKHOLE_NOTICE, stPNumTel, iValue)                                                                       \
    B(BOARD_DELETE_BLACKHOLE_NOTICE)                                                                                          \
    X(BOARD_SELECT_POPUP_ARRIVAL_GATE, stPNumTel, iValue)                                                                     \
    B(BOARD_DELETE_POPUP_ARRIVAL_GATE)                                                                                        \
    X(BOARD_GATE_LINE, stBOARD_GATE_LINE, iBlock, iTargetBlock, bFlag)                                                        \
    X(BOARD_PARADE_CAR_MOVE, stBOARD_PARADE_CAR_MOVE, iSteps, iCar)                                                           \
    X(BOARD_PARADE_CAR_ARRIVAL, stBOARD_PARADE_CAR_ARRIVAL, cCount, iServerSeats, iCar)                                       \
    B(BOARD_BEFORE_OPENNIGHT)                                                                                                 \
    X(BOARD_OPENNIGHT, stBOARD_OPENNIGHT, bNight)                                                                             \
    X(BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX, stNET_TURNSTATE_TIPDATA, iSeat, iTurnState, iSequence)                         \
    X(BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ, stNET_TURNSTATE_TIPDATA, iSeat, iTurnState, iSequence)                  \
    X(BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX, stNET_TURNSTATE_TIPDATA, iSeat, iTurnState, iSequence, bFlag)                 \
    X(BOARD_MONOPOLY_WARNING, stNET_MONOPOLY_WARNING, iSeat, iFinishType)                                                     \
    X(BOARD_BACKGROUND_CREATE, stBOARD_BACKGROUND_CREATE, szSceneName, iType)                                                 \
    X(BOARD_BACKGROUND_DELETE, stBOARD_BACKGROUND_DELETE, iType, bWithPopup)                                                  \
    X(BOARD_BACKGROUND_EXPANSION_DELETE, stBOARD_BACKGROUND_DELETE, iType)                                                    \
    B(BOARD_GAMEINFO_PANEL)                                                                                                   \
    X(BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE, stPNumTel, iValue)                                                   \
    B(BOARD_POP_DELETE_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE)                                                               \
    X(BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT, stKITBROOKMAP_SPECIALEFFECT, iSeat, iValue)                                        \
    X(BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE, stKITBROOKMAP_SPECIALCHANGE, iMode)                                                \
    B(BOARD_CREATE_CANNON)                                                                                                    \
    X(BOARD_PLAY_USER_MONEY_STATE, stBOARD_PLAY_USER_MONEY_STATE, iSeat, iKind, bFlag)                                        \
    B(BOARD_SET_STARTINFO)                                                                                                    \
    B(BOARD_POP_AUTOPLAY)                                                                                                     \
    B(BOARD_POP_DEL_AUTOPLAY)                                                                                                 \
    B(BOARD_CHANGE_PANNEL_GAINMONEY)                                                                                          \
    B(BOARD_CHANGE_PANNEL_TIME)                                                                                               \
    X(BOARD_POP_DECISION_PLAY_TURN, stBOARD_POP_DECISION_PLAY_TURN, iVariant, iFirstSeat)                                     \
    X(BOARD_DECIDED_PLAY_TURN, stBOARD_DECIDED_PLAY_TURN, iSeat, iCard)                                                       \
    B(BOARD_DECIDED_PLAY_TURN_ANI)                                                                                            \
    B(BOARD_DECIDED_PLAY_TURN_ANI_END)                                                                                        \
    X(BOARD_VISIBLE_DICE_CONTROLEFFECT, stBOARD_DICE_GAUGEEFFECT, iSection, fValue)                                           \
    X(BOARD_SKILLEVENT_PROCESS, stSKILLEVENT_PROCESS, iPointOfTime, iPNum, iBlock)                                            \
    T(BOARD_ADD_CHAT, stBOARD_ADD_CHAT, llUserId, strText, iKind, iX, iY)                                                     \
    T(BOARD_ALARM_CHAT, stBOARD_ALARM_CHAT, iSeat, strText, iX)                                                               \
    T(BOARD_ALARM_BLOCK_RECOME, stBOARD_ALARM_BLOCK_RECOME, iSeat, strText, iX)

namespace boardtel {

/// The record of the board's telegram `Id`.
template <int Id>
struct Telegram;

// Turns an X row into a full specialisation of Telegram whose Spec ties the record type to its
// members. For X(BOARD_CHANGE_TURN, stBOARD_CHANGE_TURN, iSeat, iSeconds) the key is
// TELEGRAM::BOARD_CHANGE_TURN and the fields are iSeat, then iSeconds. The order in the row must
// match the order of the operation's arguments, because two members of the same type could be
// swapped without a compile error. Several rows may share a record and fill different parts of it:
// stBOARD_BOSS_REGEN_UPDATE is used with one, three and four members. Listing an id twice defines
// the same specialisation twice and does not compile.
#define ORVITH_BOARD_SPEC(OP, R, ...)                                          \
    template <>                                                                \
    struct Telegram<TELEGRAM::OP> {                                            \
        using Spec = TelegramRecord<R, ORVITH_TELEGRAM_FIELDS(R, __VA_ARGS__)>; \
    };
// Turns a B row into a specialisation with no record type, for an operation that takes nothing
// beyond delay and sender. B(BOARD_STOP_TIMER), for example, gives
// Telegram<TELEGRAM::BOARD_STOP_TIMER> the Spec TelegramBare<>. When such an operation gains an
// argument, its row has to become an X row with a record and a member to hold it, since a bare row
// names no place where the value could travel.
#define ORVITH_BOARD_BARE_SPEC(OP)          \
    template <>                             \
    struct Telegram<TELEGRAM::OP> {         \
        using Spec = TelegramBare<>;        \
    };
// Turns a T row into a specialisation that names the lead and text members by member pointer and
// lists the trailing ones as ordinary fields. The length has no member in the row, so the counts
// differ: BOARD_ADD_CHAT takes six arguments after delay and sender (lead, text, length and three
// more), while its row names five members, llUserId, strText, iKind, iX and iY. Because the text
// is held in the record's own string, the caller's buffer need not last until the delayed post
// arrives. Each text row here has at least one trailing member, which the comma before the field
// list relies on.
#define ORVITH_BOARD_TEXT_SPEC(OP, R, LEAD, TEXT, ...)                                                        \
    template <>                                                                                               \
    struct Telegram<TELEGRAM::OP> {                                                                           \
        using Spec = TelegramTextRecord<R, &R::LEAD, &R::TEXT, ORVITH_TELEGRAM_FIELDS(R, __VA_ARGS__)>;        \
    };
// Expands the whole table once, handing each row to the macro for its kind. The macros end in
// their own semicolon, so the rows carry none. The primary Telegram template is only declared, so
// an id without a row has no Spec, and posting it later fails at compile time instead of at run
// time. New rows belong in the table or among the ones written out below, before the three macros
// are undefined. The written-out parade car row must also stay ahead of the special stage's id,
// which inherits its Spec and needs that base complete.
ORVITH_BOARD_TELEGRAMS(ORVITH_BOARD_SPEC, ORVITH_BOARD_BARE_SPEC, ORVITH_BOARD_TEXT_SPEC)
// The telegrams whose rows are written out.
ORVITH_BOARD_SPEC(BOARD_PARADE_CAR_COME_OUT, stBOARD_PARADE_CAR_COME_OUT, iBlock)
ORVITH_BOARD_TEXT_SPEC(BOARD_ALARM_EMOTICON, stBOARD_ALARM_EMOTICON, iSeat, strText, iX)
ORVITH_BOARD_BARE_SPEC(BOARD_POP_EMOTICON_BALLOON)
#undef ORVITH_BOARD_TEXT_SPEC
#undef ORVITH_BOARD_BARE_SPEC
#undef ORVITH_BOARD_SPEC

/// The story special stage's parade car comes out under an id of its own, with the same record.
template <>
struct Telegram<BOARD_TELEGRAM::kParadeCarComeOutSpecial> : Telegram<TELEGRAM::BOARD_PARADE_CAR_COME_OUT> {};

}  // namespace boardtel

// Posts one of the board's telegrams for later. The caller gives the id as a template argument and
// the remaining types are deduced: delayedPost<TELEGRAM::BOARD_CHANGE_TURN>(500, this, 2, 30)
// selects the record stBOARD_CHANGE_TURN, with 2 for iSeat and 30 for iSeconds. The id must
// therefore be a compile-time constant, and the arguments must come in the order of its row. The
// body lives in the header because each source file that posts a new combination of id and types
// has to instantiate it. The result is that of postTelegramLater, passed on unchanged.
template <int Id, class... A>
bool CObjectBoard::delayedPost(int delayMs, CMessengerObject* sender, const A&... args) {
    using Spec = typename boardtel::Telegram<Id>::Spec;
    // The id goes in twice, as the Spec that shapes the record and as the run-time value that is
    // posted. Both come from the same template parameter, so they cannot drift apart. The value
    // matters on its own: the two parade car come-out ids share one Spec, and only the number
    // tells them apart. Passing the board together with a pointer to its postTelegram lets the
    // helper post without naming the board's class, and forming that pointer inside a member
    // function means access to it is checked here.
    return postTelegramLater<Spec>(*this, &CObjectBoard::postTelegram, Id, delayMs, sender, args...);
}
