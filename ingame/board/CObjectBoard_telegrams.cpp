// @file The board's telegram table: the delayed forms of its presentation calls and their dispatch.
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "data/cRoom.h"
#include "ingame/board/BoardTelegrams.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/TelegramTable.h"

using BOARD_TELEGRAM::kParadeCarComeOutSpecial;

namespace {

/// The player hides other players' emoticons.
bool ignoresEmoticons() {
    cOption* option = cSingleton<cGlobal>::sharedClass()->getOption();
    return option && option->getIsIgnoreEmoticon();
}

/// The text operations take a writable copy of the record's text and its length.
template <class R, class F>
int withRecordText(defaulTel* telegram, F&& run) {
    return withTelegramRecord<R>(telegram, [&](R& t) {
        std::string text = t.strText;
        run(t, &text[0], static_cast<int>(text.size()));
    });
}

// Rows of the board: ids of TELEGRAM (or BOARD_TELEGRAM), the operation of the same name.
#define BOARD_ROW0(OP) ORVITH_TELEGRAM_ROW0(CObjectBoard, TELEGRAM, OP)
#define BOARD_ROW(OP, R, ...) ORVITH_TELEGRAM_ROW(CObjectBoard, TELEGRAM, OP, R, __VA_ARGS__)
/// A row whose operation takes the record's text as `text` and `length`.
#define BOARD_TEXT_ROW(OP, R, ...)                                                                       \
    TelegramRow<CObjectBoard> {                                                                          \
        TELEGRAM::OP,                                                                                    \
            [](CObjectBoard& o, defaulTel* telegram, CMessengerObject* s) {                              \
                return withRecordText<R>(telegram, [&](R& t, char* text, int length) { o.OP(0, s, __VA_ARGS__); }); \
            },                                                                                           \
            #OP                                                                                          \
    }

/// The board's telegrams, one row each.
const TelegramRow<CObjectBoard> kBoardRows[] = {
    BOARD_ROW0(BOARD_DEFAULT_FOCUS),
    BOARD_ROW(BOARD_BLOCK_FOCUS, stBOARD_BLOCK_FOCUS, t.iBlock, t.iDurationMs, t.fZoomAdd),
    BOARD_ROW(BOARD_PLAY_MONEY, stBOARD_PLAY_MONEY, t.iFromServerSeat, t.iToServerSeat, t.llAmount),
    BOARD_ROW(BOARD_FLYING_MONEY, stBOARD_FLYING_MONEY, t.bToSeat != 0, t.iSeat, t.llAmount),
    BOARD_ROW(BOARD_INIT_POSITION_DICE, stPNumTel, t.iValue),
    BOARD_ROW0(BOARD_INVISIBLE_DICE_BTN),
    BOARD_ROW0(BOARD_VISIBLE_DICE_BTN),
    BOARD_ROW(BOARD_DICE_THROW, stBOARD_DICE_THROW, t.iDie1, t.iDie2, t.iSeat, t.bAbilityEffect != 0, t.bDoubleEffect != 0),
    BOARD_ROW0(BOARD_DICE_THROW_DONE),
    BOARD_ROW0(BOARD_INVISIBLE_DICE_GAUGE),
    BOARD_ROW(BOARD_DICE_GATHER_COUNT, stBOARD_DICE_GATHER_COUNT, t.bSuccess != 0, t.iCount),
    BOARD_ROW(BOARD_MUST_SELL_FOR_TOLL_CLICK, stBOARD_MUST_SELL_FOR_TOLL_CLICK, t.llAmount),
    BOARD_ROW(BOARD_ARRIVAL_MARK, stBOARD_ARRIVAL_MARK, t.iBlock, t.bShow != 0, t.iSeat),
    BOARD_ROW(BOARD_MAGICITEM_ARRIVAL_MARK, stBOARD_ARRIVAL_MARK, t.iBlock, t.bShow != 0, t.iSeat),
    BOARD_ROW(BOARD_CHANGE_TURN, stBOARD_CHANGE_TURN, t.iSeat, t.iSeconds),
    BOARD_ROW(BOARD_RESUME_TIMER, stPNumTel, t.iValue),
    BOARD_ROW0(BOARD_STOP_TIMER),
    BOARD_ROW(BOARD_USE_HUD_RANKING, stBOARD_USE_HUD_RANKING, t.iSeat, t.bShow != 0),
    BOARD_ROW(BOARD_USE_HUD_ALLRANKING, stBOARD_USE_HUD_ALLRANKING, t.bShow != 0),
    BOARD_ROW(BOARD_CHANGE_HUD_MONEY, stPNumTel, t.iValue),
    BOARD_ROW0(BOARD_READY_TRANSFERCITY),
    BOARD_ROW(BOARD_HUD_CLICK, stBOARD_HUD_CLICK, t.iServerSeat, t.iSeat),
    BOARD_ROW(BOARD_HUD_LUCKY_EFFECT, stBOARD_ACTIVE_SKILL_INFO, t.iSeat, t.stSkill, t.iExtra),
    BOARD_ROW(BOARD_HUD_GROW_LUCKY_EFFECT, stBOARD_GROW_SKILL_INFO, t.iSeat, t.iSkillUid, t.iType, t.iValue, t.iMaxValue, t.iFlag),
    BOARD_ROW(BOARD_HUD_LUCKY_EFFECT_POST, stBOARD_HUD_LUCKY_EFFECT, t.iSeat, t.effect),
    BOARD_ROW(BOARD_HUD_LUCKY_EFFECT_END, stBOARD_HUD_LUCKY_EFFECT, t.iSeat, t.effect),
    BOARD_ROW(BOARD_CHANGE_MONEY_HUD_EFFECT, stBOARD_CHANGE_MONEY_HUD_EFFECT, t.bReceive != 0, t.iSeat, t.llAmount),
    BOARD_ROW(BOARD_FLYMONEY_AMOUNT, stBOARD_FLYMONEY_AMOUNT, t.llAmount),
    BOARD_ROW(BOARD_CITY_DEED_PAPER_EFFECT, stBOARD_CITY_DEED_PAPER_EFFECT, t.iKind, t.iBlockA, t.iBlockB, t.iSeatA, t.iSeatB, t.llMoney),
    BOARD_ROW0(BOARD_EFFECT_CLEAR),
    BOARD_ROW(BOARD_USE_DICE_FUNC, stBOARD_USE_DICE_FUNC, t.iKind),
    BOARD_ROW(BOARD_HUD_ABILITYEFFECT, stBOARD_HUD_ABILITYEFFECT, t.iSeat, t.iKind, t.iPercent, t.llMoney),
    BOARD_ROW0(BOARD_HUD_1ST_RECAPTURE),
    BOARD_ROW(BOARD_DICE_CONTROL_ENVIRONMENT, stBOARD_DICE_CONTROL_ENVIRONMENT, t.iSeat, t.iBlock, t.bBackwards != 0),
    BOARD_ROW0(BOARD_MYTURN_EFFECT),
    BOARD_ROW(BOARD_SPACE_TRAVEL_CHOOSE, stBOARD_USER_SELECT, t.iSeat, t.stSkill, t.iTravelType),
    BOARD_ROW(BOARD_DICERESULT_EFFECT, stBOARD_DICERESULT_EEFFECT, t.bControlled != 0),
    BOARD_ROW0(BOARD_HUD_BTNS),
    BOARD_ROW(BOARD_HOMESKILL_EFECT, stHOMESKILL_EFFECT, t.iSeat, t.iBlock, t.iMode),
    BOARD_ROW(BOARD_BOSS_REGEN_UPDATE, stBOARD_BOSS_REGEN_UPDATE, t.iValue0, t.iValue1, t.iValue2),
    BOARD_ROW(BOARD_BOSS_APPEAR_PROCESS, stBOARD_BOSS_REGEN_UPDATE, t.iValue0, t.iValue1, t.iValue2, t.iValue3),
    BOARD_ROW(BOARD_BOSS_DESTROY_ALL_TOWER, stBOARD_BOSS_REGEN_UPDATE, t.iValue0),
    BOARD_ROW(BOARD_BOSS_DESCRIPTION_ATTACK_SPOT, stBOSS_DESCRIPTION_ATTACK_SPOT, t.iIdleDelay),
    BOARD_ROW0(BOARD_BOSS_VISIBLE_DICE_BTN),
    BOARD_ROW0(BOARD_BOSS_INVISIBLE_DICE_BTN),
    BOARD_ROW(BOARD_BOSS_DICE_THROW, stBOARD_BOSS_DICE_THROW, t.iDie1, t.iDie2, t.iSeat, t.bWeakPointHit != 0, t.bAbilityEffect != 0),
    BOARD_ROW0(BOARD_BOSS_DICE_THROW_DONE),
    BOARD_ROW(BOARD_BOSS_ATTACK_CAST_EFFECT, stBOARD_BOSS_ATTACK_EFFECT, t.iValue0, t.iValue1, t.iValue2, t.bValue3 != 0),
    BOARD_ROW(BOARD_BOSS_ATTACK_EFFECT, stBOARD_BOSS_ATTACK_EFFECT, t.iValue0, t.iValue1, t.iValue2, t.bValue3 != 0),
    BOARD_ROW0(BOARD_BOSS_WEAKPOINT_DELETE),
    BOARD_ROW(BOARD_HUD_DEMAGE_EFFECT, stBOARD_HUD_DEMAGE_EFFECT, t.iSeat, t.iSum, t.bSuccess != 0),
    BOARD_ROW(BOARD_HUD_ALERT_MESSAGE, stBOARD_HUD_ALERT_MESSAGE, t.iSeat, Q7String(t.strText)),
    BOARD_ROW(BOARD_POP_SELECT_TOWER_NOTICE, stPNumTel, t.iValue),
    BOARD_ROW0(BOARD_POP_DELETE_TOWER_NOTICE),
    BOARD_ROW(BOARD_TRAINING_BACKGROUND_IN, stPNumTel, t.iValue),
    BOARD_ROW(BOARD_TRAINING_BACKGROUND_OUT, stPNumTel, t.iValue),
    BOARD_ROW(BOARD_LIRRA_ADMISSION_POPUP, stBOARD_BOSS_REGEN_UPDATE, t.iValue0),
    BOARD_ROW(BOARD_UPDATE_TOTAL_ATTACK_VALUE, stPNumTel, t.iValue),
    BOARD_ROW(BOARD_POP_STRUCT_ASK, stBOARD_POP_STRUCT_ASK, t.iBlock, t.iServerSeat, t.iAskKind),
    BOARD_ROW0(BOARD_POP_CHATTING),
    BOARD_ROW0(BOARD_POP_CHATTING_WARNING_MYTURN),
    BOARD_ROW0(BOARD_POP_CHATTING_WARNING_ATTACK),
    BOARD_ROW0(BOARD_POP_CHATTING_BALLOON),
    BOARD_ROW0(BOARD_DELETE_CHATTING_BALLOON),
    BOARD_ROW0(BOARD_POP_EMOTICON),
    BOARD_ROW0(BOARD_DELETE_EMOTICON_BALLOON),
    BOARD_ROW(BOARD_POP_TAX, stBOARD_POP_TAX, t.iSeat, t.llMoney, t.llTax, t.llSaving),
    BOARD_ROW(BOARD_POP_TAKE_OVER, stBOARD_POP_TAKE_OVER, t.llMoney, t.llPrice, t.llDiscount, t.iSeat, t.iBlock, t.iKind, t.llTakeOverMoney),
    BOARD_ROW(BOARD_POP_ATTACK_DEFENCE, stBOARD_POP_ATTACK_DEFENCE, t.iServerSeat, t.iCard, t.iBlock, t.iAttackerCard),
    BOARD_ROW(BOARD_POP_TOLL_DEFENCE, stBOARD_POP_TOLL_DEFENCE, t.iServerSeat, t.iCard, t.iBlock, t.llToll),
    BOARD_ROW(BOARD_POP_SELECT_FREEBUILD_NOTICE, stPNumTel, t.iValue),
    BOARD_ROW(BOARD_POP_BANKRUPTCY, stBOARD_POP_BANKRUPTCY, t.iSeat, t.llAmount, t.iCount),
    BOARD_ROW(BOARD_POP_BANKLOANS, stBOARD_POP_BANKLOANS, t.iSeat, t.llAmount, t.iCount),
    BOARD_ROW(BOARD_POP_ISLAND_CHARGE_CHOOSE, stPNumTel, t.iValue),
    BOARD_ROW(BOARD_POP_NOTICE, stBOARD_POP_NOTICE, t.iNotice, t.iSeat),
    BOARD_ROW(BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT, stBOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT, t.iSeat, t.iCard),
    BOARD_ROW(BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER, stBOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER, t.iSeat, t.iStep),
    BOARD_ROW(BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE, stBOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE, t.iSeat, t.iStep),
    BOARD_ROW0(BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE),
    BOARD_ROW(BOARD_POP_SELECT_OLYMPIC_NOTICE, stBOARD_POP_SELECT_OLYMPIC_NOTICE, t.iSeat, t.iLevel),
    BOARD_ROW0(BOARD_POP_DELETE_OLYMPIC_NOTICE),
    BOARD_ROW(BOARD_POP_MUST_SELL_FOR_TOLL, stBOARD_POP_MUST_SELL_FOR_TOLL, t.iSeat, t.llShortfall, t.iLoanCount),
    BOARD_ROW(BOARD_POP_CHANCECARD_OPEN, stBOARD_POP_CHANCECARD_OPEN, t.iCard, t.iSeat, t.bShow != 0),
    BOARD_ROW(BOARD_POP_CITY_INFO, stBOARD_POP_CITY_INFO, t.iBlock),
    BOARD_ROW0(BOARD_POP_BLACKHOLE_INFO),
    BOARD_ROW(BOARD_POP_EXCHANGE_CITY_SELECT, stBOARD_POP_EXCHANGE_CITY_SELECT, t.iSeat, t.iStep),
    BOARD_ROW(BOARD_POP_THROW_FESTIVAL_SELECT, stBOARD_POP_THROW_FESTIVAL_SELECT, t.iSeat, t.iValue),
    BOARD_ROW(BOARD_POP_MAGICSTRUCT_SELECT, stPNumTel, t.iValue),
    BOARD_ROW(BOARD_POP_FORCEDTAKEOVER_SELECT, stPNumTel, t.iValue),
    BOARD_ROW(BOARD_POP_DEL_NOTICE, stBOARD_POP_UP_TYPE, t.iType),
    BOARD_ROW(BOARD_SELECT_TOUR_NOTICE, stBOARD_SELECT_TOUR_NOTICE, t.iSeat, t.iMask),
    BOARD_ROW0(BOARD_DELETE_TOUR_NOTICE),
    BOARD_ROW(BOARD_SELECT_BLACKHOLE_NOTICE, stPNumTel, t.iValue),
    BOARD_ROW0(BOARD_DELETE_BLACKHOLE_NOTICE),
    BOARD_ROW(BOARD_SELECT_POPUP_ARRIVAL_GATE, stPNumTel, t.iValue),
    BOARD_ROW0(BOARD_DELETE_POPUP_ARRIVAL_GATE),
    BOARD_ROW(BOARD_GATE_LINE, stBOARD_GATE_LINE, t.iBlock, t.iTargetBlock, t.bFlag != 0),
    BOARD_ROW(BOARD_PARADE_CAR_COME_OUT, stBOARD_PARADE_CAR_COME_OUT, t.iBlock, false),
    BOARD_ROW(BOARD_PARADE_CAR_MOVE, stBOARD_PARADE_CAR_MOVE, t.iSteps, t.iCar),
    BOARD_ROW(BOARD_PARADE_CAR_ARRIVAL, stBOARD_PARADE_CAR_ARRIVAL, t.cCount, t.iServerSeats, t.iCar),
    BOARD_ROW0(BOARD_BEFORE_OPENNIGHT),
    BOARD_ROW(BOARD_OPENNIGHT, stBOARD_OPENNIGHT, t.bNight != 0),
    BOARD_ROW(BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX, stNET_TURNSTATE_TIPDATA, t.iSeat, t.iTurnState, t.iSequence),
    BOARD_ROW(BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ, stNET_TURNSTATE_TIPDATA, t.iSeat, t.iTurnState, t.iSequence),
    BOARD_ROW(BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX, stNET_TURNSTATE_TIPDATA, t.iSeat, t.iTurnState, t.iSequence, t.bFlag != 0),
    BOARD_ROW(BOARD_MONOPOLY_WARNING, stNET_MONOPOLY_WARNING, t.iSeat, t.iFinishType),
    BOARD_ROW(BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST, stSKILLEVENT_MESSAGE, t.bHasParams ? &t.stParams : nullptr),
    BOARD_ROW(BOARD_BACKGROUND_CREATE, stBOARD_BACKGROUND_CREATE, t.szSceneName, t.iType),
    BOARD_ROW(BOARD_BACKGROUND_DELETE, stBOARD_BACKGROUND_DELETE, t.iType, t.bWithPopup != 0),
    BOARD_ROW(BOARD_BACKGROUND_EXPANSION_DELETE, stBOARD_BACKGROUND_DELETE, t.iType),
    BOARD_ROW0(BOARD_GAMEINFO_PANEL),
    BOARD_ROW(BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE, stPNumTel, t.iValue),
    BOARD_ROW0(BOARD_POP_DELETE_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE),
    BOARD_ROW(BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT, stKITBROOKMAP_SPECIALEFFECT, t.iSeat, t.iValue),
    BOARD_ROW(BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE, stKITBROOKMAP_SPECIALCHANGE, t.iMode),
    BOARD_ROW0(BOARD_CREATE_CANNON),
    BOARD_ROW(BOARD_PLAY_USER_MONEY_STATE, stBOARD_PLAY_USER_MONEY_STATE, t.iSeat, t.iKind, t.bFlag != 0),
    BOARD_ROW0(BOARD_SET_STARTINFO),
    BOARD_ROW0(BOARD_POP_AUTOPLAY),
    BOARD_ROW0(BOARD_POP_DEL_AUTOPLAY),
    BOARD_ROW0(BOARD_CHANGE_PANNEL_GAINMONEY),
    BOARD_ROW0(BOARD_CHANGE_PANNEL_TIME),
    BOARD_ROW(BOARD_POP_DECISION_PLAY_TURN, stBOARD_POP_DECISION_PLAY_TURN, t.iVariant, t.iFirstSeat),
    BOARD_ROW(BOARD_DECIDED_PLAY_TURN, stBOARD_DECIDED_PLAY_TURN, t.iSeat, t.iCard),
    BOARD_ROW0(BOARD_DECIDED_PLAY_TURN_ANI),
    BOARD_ROW0(BOARD_DECIDED_PLAY_TURN_ANI_END),
    BOARD_ROW(BOARD_VISIBLE_DICE_CONTROLEFFECT, stBOARD_DICE_GAUGEEFFECT, t.iSection, t.fValue),
    BOARD_ROW(BOARD_SKILLEVENT_PROCESS, stSKILLEVENT_PROCESS, t.iPointOfTime, t.iPNum, t.iBlock),
    // The parade car of the story special stage comes out under an id of its own.
    {kParadeCarComeOutSpecial,
     [](CObjectBoard& board, defaulTel* telegram, CMessengerObject* sender) {
         return withTelegramRecord<stBOARD_PARADE_CAR_COME_OUT>(telegram, [&](stBOARD_PARADE_CAR_COME_OUT& t) {
             board.BOARD_PARADE_CAR_COME_OUT(0, sender, t.iBlock, true);
         });
     },
     "BOARD_PARADE_CAR_COME_OUT"},
    BOARD_TEXT_ROW(BOARD_ADD_CHAT, stBOARD_ADD_CHAT, t.llUserId, text, length, t.iKind, t.iX, t.iY),
    BOARD_TEXT_ROW(BOARD_ALARM_CHAT, stBOARD_ALARM_CHAT, t.iSeat, text, length, t.iX),
    BOARD_TEXT_ROW(BOARD_ALARM_BLOCK_RECOME, stBOARD_ALARM_BLOCK_RECOME, t.iSeat, text, length, t.iX),
    // The emoticons of other players are dropped (as handled) while the player hides them.
    {TELEGRAM::BOARD_ALARM_EMOTICON,
     [](CObjectBoard& board, defaulTel* telegram, CMessengerObject* sender) {
         if (ignoresEmoticons()) return 1;
         return withRecordText<stBOARD_ALARM_EMOTICON>(
             telegram, [&](stBOARD_ALARM_EMOTICON& t, char* text, int length) {
                 board.BOARD_ALARM_EMOTICON(0, sender, t.iSeat, text, length, t.iX);
             });
     },
     "BOARD_ALARM_EMOTICON"},
    {TELEGRAM::BOARD_POP_EMOTICON_BALLOON,
     [](CObjectBoard& board, defaulTel*, CMessengerObject* sender) {
         if (!ignoresEmoticons()) board.BOARD_POP_EMOTICON_BALLOON(0, sender);
         return 1;
     },
     "BOARD_POP_EMOTICON_BALLOON"},
};

#undef BOARD_TEXT_ROW
#undef BOARD_ROW
#undef BOARD_ROW0

}  // namespace

void CObjectBoard::postTelegram(defaulTel* telegram, int delayMs, CMessengerObject* sender, int messageId) {
    cSingleton<CMessenger>::sharedClass()->sendMessage1(telegram, delayMs, sender, this, messageId);
}

const std::vector<TelegramRow<CObjectBoard>>& CObjectBoard::telegramTable() {
    static const std::vector<TelegramRow<CObjectBoard>> table = sortedTelegramRows(
        std::vector<TelegramRow<CObjectBoard>>(std::begin(kBoardRows), std::end(kBoardRows)));
    return table;
}

int CObjectBoard::OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) {
    const TelegramRow<CObjectBoard>* row = findTelegramRow(telegramTable(), messageId);
    return row ? row->run(*this, telegram, sender) : 0;
}

// --- the delayed forms (the work at once belongs to each operation's own subject) ---

void CObjectBoard::BOARD_PLAY_MONEY(int delayMs, CMessengerObject* sender, int fromServerSeat, int toServerSeat, long long amount) {
    if (delayMs < 1) return playMoneyNow(fromServerSeat, toServerSeat, amount);
    auto* t = new stBOARD_PLAY_MONEY();
    t->iFromServerSeat = fromServerSeat;
    t->iToServerSeat = toServerSeat;
    t->llAmount = amount;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_PLAY_MONEY);
}

void CObjectBoard::BOARD_FLYING_MONEY(int delayMs, CMessengerObject* sender, bool toSeat, int seat, long long amount) {
    if (delayMs < 1) return flyingMoneyNow(toSeat, seat, amount);
    auto* t = new stBOARD_FLYING_MONEY();
    t->bToSeat = toSeat;
    t->iSeat = seat;
    t->llAmount = amount;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_FLYING_MONEY);
}


void CObjectBoard::BOARD_ARRIVAL_MARK(int delayMs, CMessengerObject* sender, int block, bool show, int seat) {
    if (delayMs < 1) return arrivalMarkNow(block, show, seat);
    auto* t = new stBOARD_ARRIVAL_MARK();
    t->iBlock = block;
    t->bShow = show;
    t->iSeat = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_ARRIVAL_MARK);
}

void CObjectBoard::BOARD_MAGICITEM_ARRIVAL_MARK(int delayMs, CMessengerObject* sender, int block, bool show, int seat) {
    if (delayMs < 1) return magicItemArrivalMarkNow(block, show, seat);
    auto* t = new stBOARD_ARRIVAL_MARK();
    t->iBlock = block;
    t->bShow = show;
    t->iSeat = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_MAGICITEM_ARRIVAL_MARK);
}

void CObjectBoard::BOARD_CHANGE_TURN(int delayMs, CMessengerObject* sender, int seat, int seconds) {
    if (delayMs < 1) return changeTurnNow(seat, seconds);
    auto* t = new stBOARD_CHANGE_TURN();
    t->iSeat = seat;
    t->iSeconds = seconds;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_CHANGE_TURN);
}

void CObjectBoard::BOARD_RESUME_TIMER(int delayMs, CMessengerObject* sender, int seat) {
    if (delayMs < 1) return resumeTimerNow(seat);
    auto* t = new stPNumTel();
    t->iValue = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_RESUME_TIMER);
}

void CObjectBoard::BOARD_STOP_TIMER(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return stopTimerNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_STOP_TIMER);
}

void CObjectBoard::BOARD_USE_HUD_RANKING(int delayMs, CMessengerObject* sender, int seat, bool show) {
    if (delayMs < 1) return useHudRankingNow(seat, show);
    auto* t = new stBOARD_USE_HUD_RANKING();
    t->iSeat = seat;
    t->bShow = show;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_USE_HUD_RANKING);
}

void CObjectBoard::BOARD_USE_HUD_ALLRANKING(int delayMs, CMessengerObject* sender, bool show) {
    if (delayMs < 1) return useHudAllRankingNow(show);
    auto* t = new stBOARD_USE_HUD_ALLRANKING();
    t->bShow = show;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_USE_HUD_ALLRANKING);
}

void CObjectBoard::BOARD_CHANGE_HUD_MONEY(int delayMs, CMessengerObject* sender, int seat) {
    if (delayMs < 1) return changeHudMoneyNow(seat);
    auto* t = new stPNumTel();
    t->iValue = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_CHANGE_HUD_MONEY);
}

void CObjectBoard::BOARD_READY_TRANSFERCITY(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) return postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_READY_TRANSFERCITY);
    setTransferCityFlag(true);
}

void CObjectBoard::BOARD_HUD_CLICK(int delayMs, CMessengerObject* sender, int serverSeat, int seat) {
    if (delayMs < 1) return hudClickNow(serverSeat, seat);
    auto* t = new stBOARD_HUD_CLICK();
    t->iServerSeat = serverSeat;
    t->iSeat = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_HUD_CLICK);
}

void CObjectBoard::BOARD_HUD_LUCKY_EFFECT(int delayMs, CMessengerObject* sender, int seat, ACTIVE_SKILL_INFO& skill, int extra) {
    if (delayMs < 1) return hudLuckyEffectNow(seat, skill);
    auto* t = new stBOARD_ACTIVE_SKILL_INFO();
    t->iSeat = seat;
    t->stSkill = skill;
    t->iExtra = extra;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_HUD_LUCKY_EFFECT);
}

void CObjectBoard::BOARD_HUD_GROW_LUCKY_EFFECT(int delayMs, CMessengerObject* sender, int seat, int skillUid, int type, int value, int maxValue, int flag) {
    if (delayMs < 1) return hudGrowLuckyEffectNow(seat, skillUid, type, value, maxValue, flag);
    auto* t = new stBOARD_GROW_SKILL_INFO();
    t->iSeat = seat;
    t->iSkillUid = skillUid;
    t->iType = type;
    t->iValue = value;
    t->iMaxValue = maxValue;
    t->iFlag = flag;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_HUD_GROW_LUCKY_EFFECT);
}

void CObjectBoard::BOARD_HUD_LUCKY_EFFECT_POST(int delayMs, CMessengerObject* sender, int seat, CActiveSkillEffect& effect) {
    if (delayMs < 1) return hudLuckyEffectPostNow(seat, effect);
    auto* t = new stBOARD_HUD_LUCKY_EFFECT();
    t->iSeat = seat;
    t->effect = effect;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_HUD_LUCKY_EFFECT_POST);
}

void CObjectBoard::BOARD_HUD_LUCKY_EFFECT_END(int delayMs, CMessengerObject* sender, int seat, CActiveSkillEffect& effect) {
    if (delayMs < 1) return hudLuckyEffectEndNow(seat, effect);
    auto* t = new stBOARD_HUD_LUCKY_EFFECT();
    t->iSeat = seat;
    t->effect = effect;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_HUD_LUCKY_EFFECT_END);
}

void CObjectBoard::BOARD_CHANGE_MONEY_HUD_EFFECT(int delayMs, CMessengerObject* sender, bool receive, int seat, long long amount) {
    if (delayMs < 1) return changeMoneyHudEffectNow(receive, seat, amount);
    auto* t = new stBOARD_CHANGE_MONEY_HUD_EFFECT();
    t->bReceive = receive;
    t->iSeat = seat;
    t->llAmount = amount;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_CHANGE_MONEY_HUD_EFFECT);
}

void CObjectBoard::BOARD_FLYMONEY_AMOUNT(int delayMs, CMessengerObject* sender, long long amount) {
    if (delayMs < 1) return flyMoneyAmountNow(amount);
    auto* t = new stBOARD_FLYMONEY_AMOUNT();
    t->llAmount = amount;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_FLYMONEY_AMOUNT);
}

void CObjectBoard::BOARD_CITY_DEED_PAPER_EFFECT(int delayMs, CMessengerObject* sender, int kind, int blockA, int blockB, int seatA, int seatB, long long money) {
    if (delayMs < 1) {
        cityDeedPaperEffect(kind, blockA, blockB, seatA, seatB, money);
        return;
    }
    auto* t = new stBOARD_CITY_DEED_PAPER_EFFECT();
    t->iKind = kind;
    t->iBlockA = blockA;
    t->iBlockB = blockB;
    t->iSeatA = seatA;
    t->iSeatB = seatB;
    t->llMoney = money;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_CITY_DEED_PAPER_EFFECT);
}

void CObjectBoard::BOARD_EFFECT_CLEAR(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return effectClearNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_EFFECT_CLEAR);
}

void CObjectBoard::BOARD_HUD_ABILITYEFFECT(int delayMs, CMessengerObject* sender, int seat, int kind, int percent, long long money) {
    if (delayMs < 1) return hudAbilityEffectNow(seat, kind, percent, money);
    auto* t = new stBOARD_HUD_ABILITYEFFECT();
    t->iSeat = seat;
    t->iKind = kind;
    t->iPercent = percent;
    t->llMoney = money;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_HUD_ABILITYEFFECT);
}

void CObjectBoard::BOARD_HUD_1ST_RECAPTURE(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return hud1stRecaptureNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_HUD_1ST_RECAPTURE);
}

void CObjectBoard::BOARD_MYTURN_EFFECT(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return myTurnEffectNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_MYTURN_EFFECT);
}

void CObjectBoard::BOARD_HUD_BTNS(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return hudBtnsNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_HUD_BTNS);
}

void CObjectBoard::BOARD_HOMESKILL_EFECT(int delayMs, CMessengerObject* sender, int seat, int block, int mode) {
    if (delayMs < 1) return homeSkillEffectNow(seat, block, mode);
    auto* t = new stHOMESKILL_EFFECT();
    t->iSeat = seat;
    t->iBlock = block;
    t->iMode = mode;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_HOMESKILL_EFECT);
}

void CObjectBoard::BOARD_BOSS_REGEN_UPDATE(int delayMs, CMessengerObject* sender, int bossId, int maxHp, int hp) {
    if (delayMs < 1) return bossRegenUpdateNow(bossId, maxHp, hp);
    auto* t = new stBOARD_BOSS_REGEN_UPDATE();
    t->iValue0 = bossId;
    t->iValue1 = maxHp;
    t->iValue2 = hp;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_BOSS_REGEN_UPDATE);
}

void CObjectBoard::BOARD_BOSS_APPEAR_PROCESS(int delayMs, CMessengerObject* sender, int bossId, int maxHp, int hp, int seat) {
    if (delayMs < 1) return bossAppearProcessNow(bossId);
    auto* t = new stBOARD_BOSS_REGEN_UPDATE();
    t->iValue0 = bossId;
    t->iValue1 = maxHp;
    t->iValue2 = hp;
    t->iValue3 = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_BOSS_APPEAR_PROCESS);
}

void CObjectBoard::BOARD_BOSS_DESTROY_ALL_TOWER(int delayMs, CMessengerObject* sender, int keptBlock) {
    if (delayMs < 1) return bossDestroyAllTowerNow(keptBlock);
    auto* t = new stBOARD_BOSS_REGEN_UPDATE();
    t->iValue0 = keptBlock;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_BOSS_DESTROY_ALL_TOWER);
}

void CObjectBoard::BOARD_BOSS_DESCRIPTION_ATTACK_SPOT(int delayMs, CMessengerObject* sender, int idleDelay) {
    if (delayMs < 1) return bossDescriptionAttackSpotNow(idleDelay);
    auto* t = new stBOSS_DESCRIPTION_ATTACK_SPOT();
    t->iIdleDelay = idleDelay;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_BOSS_DESCRIPTION_ATTACK_SPOT);
}

void CObjectBoard::BOARD_BOSS_ATTACK_CAST_EFFECT(int delayMs, CMessengerObject* sender, int seat, int value, int hp, bool success) {
    if (delayMs < 1) return bossAttackCastEffectNow(seat, value, hp, success);
    auto* t = new stBOARD_BOSS_ATTACK_EFFECT();
    t->iValue0 = seat;
    t->iValue1 = value;
    t->iValue2 = hp;
    t->bValue3 = success;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_BOSS_ATTACK_CAST_EFFECT);
}

void CObjectBoard::BOARD_BOSS_ATTACK_EFFECT(int delayMs, CMessengerObject* sender, int seat, int encounter, int value, bool doubled) {
    if (delayMs < 1) return bossAttackEffectNow(seat, encounter, value, doubled);
    auto* t = new stBOARD_BOSS_ATTACK_EFFECT();
    t->iValue0 = seat;
    t->iValue1 = encounter;
    t->iValue2 = value;
    t->bValue3 = doubled;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_BOSS_ATTACK_EFFECT);
}

void CObjectBoard::BOARD_BOSS_WEAKPOINT_DELETE(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return bossWeakPointDeleteNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_BOSS_WEAKPOINT_DELETE);
}

void CObjectBoard::BOARD_HUD_DEMAGE_EFFECT(int delayMs, CMessengerObject* sender, int seat, int sum, bool success) {
    if (delayMs < 1) return hudDamageEffectNow(seat, sum, success);
    auto* t = new stBOARD_HUD_DEMAGE_EFFECT();
    t->iSeat = seat;
    t->iSum = sum;
    t->bSuccess = success;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_HUD_DEMAGE_EFFECT);
}

void CObjectBoard::BOARD_HUD_ALERT_MESSAGE(int delayMs, CMessengerObject* sender, int seat, Q7String text) {
    if (delayMs < 1) return hudAlertMessageNow(seat, text);
    auto* t = new stBOARD_HUD_ALERT_MESSAGE();
    t->iSeat = seat;
    t->strText = text;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_HUD_ALERT_MESSAGE);
}

void CObjectBoard::BOARD_POP_SELECT_TOWER_NOTICE(int delayMs, CMessengerObject* sender, int seat) {
    if (delayMs < 1) return choiceNoticeNow(11, seat, 0);
    auto* t = new stPNumTel();
    t->iValue = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_POP_SELECT_TOWER_NOTICE);
}

void CObjectBoard::BOARD_POP_DELETE_TOWER_NOTICE(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return closeBoardPopup(11);
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_POP_DELETE_TOWER_NOTICE);
}

void CObjectBoard::BOARD_TRAINING_BACKGROUND_IN(int delayMs, CMessengerObject* sender, int seat) {
    if (delayMs < 1) return trainingBackgroundInNow(seat);
    auto* t = new stPNumTel();
    t->iValue = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_TRAINING_BACKGROUND_IN);
}

void CObjectBoard::BOARD_TRAINING_BACKGROUND_OUT(int delayMs, CMessengerObject* sender, int seat) {
    if (delayMs < 1) return trainingBackgroundOutNow(seat);
    auto* t = new stPNumTel();
    t->iValue = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_TRAINING_BACKGROUND_OUT);
}

void CObjectBoard::BOARD_LIRRA_ADMISSION_POPUP(int delayMs, CMessengerObject* sender, int seat) {
    if (delayMs < 1) return lirraAdmissionPopupNow(seat);
    auto* t = new stBOARD_BOSS_REGEN_UPDATE();
    t->iValue0 = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_LIRRA_ADMISSION_POPUP);
}

void CObjectBoard::BOARD_UPDATE_TOTAL_ATTACK_VALUE(int delayMs, CMessengerObject* sender, int seat) {
    const ROOMINFO* room = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    if (!room || room->mapKind != 5) return;
    if (delayMs < 1) return updateTotalAttackValueNow(seat);
    auto* t = new stPNumTel();
    t->iValue = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_UPDATE_TOTAL_ATTACK_VALUE);
}




void CObjectBoard::BOARD_POP_ATTACK_DEFENCE(int delayMs, CMessengerObject* sender, int serverSeat, int card, int block, int attackerCard) {
    if (delayMs < 1) return defenceNow(false, serverSeat, card, block, attackerCard);
    auto* t = new stBOARD_POP_ATTACK_DEFENCE();
    t->iServerSeat = serverSeat;
    t->iCard = card;
    t->iBlock = block;
    t->iAttackerCard = attackerCard;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_POP_ATTACK_DEFENCE);
}

void CObjectBoard::BOARD_POP_TOLL_DEFENCE(int delayMs, CMessengerObject* sender, int serverSeat, int card, int block, long long toll) {
    if (delayMs < 1) return defenceNow(true, serverSeat, card, block, toll);
    auto* t = new stBOARD_POP_TOLL_DEFENCE();
    t->iServerSeat = serverSeat;
    t->iCard = card;
    t->iBlock = block;
    t->llToll = toll;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_POP_TOLL_DEFENCE);
}

void CObjectBoard::BOARD_POP_SELECT_FREEBUILD_NOTICE(int delayMs, CMessengerObject* sender, int seat) {
    if (delayMs < 1) return choiceNoticeNow(6, seat, 0);
    auto* t = new stPNumTel();
    t->iValue = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_POP_SELECT_FREEBUILD_NOTICE);
}



void CObjectBoard::BOARD_POP_ISLAND_CHARGE_CHOOSE(int delayMs, CMessengerObject* sender, int seat) {
    if (delayMs < 1) return islandChargeNow(seat);
    auto* t = new stPNumTel();
    t->iValue = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_POP_ISLAND_CHARGE_CHOOSE);
}

void CObjectBoard::BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(int delayMs, CMessengerObject* sender, int seat, int card) {
    if (delayMs < 1) return choiceNoticeNow(15, seat, card);
    auto* t = new stBOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT();
    t->iSeat = seat;
    t->iCard = card;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT);
}

void CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(int delayMs, CMessengerObject* sender, int seat, int step) {
    if (delayMs < 1) return doubleSelectNoticeNow(13, seat, step);
    auto* t = new stBOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER();
    t->iSeat = seat;
    t->iStep = step;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER);
}

void CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(int delayMs, CMessengerObject* sender, int seat, int step) {
    if (delayMs < 1) return doubleSelectNoticeNow(14, seat, step);
    auto* t = new stBOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE();
    t->iSeat = seat;
    t->iStep = step;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE);
}

void CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return closeDoubleSelectNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE);
}

void CObjectBoard::BOARD_POP_SELECT_OLYMPIC_NOTICE(int delayMs, CMessengerObject* sender, int seat, int level) {
    if (delayMs < 1) return choiceNoticeNow(5, seat, level);
    auto* t = new stBOARD_POP_SELECT_OLYMPIC_NOTICE();
    t->iSeat = seat;
    t->iLevel = level;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_POP_SELECT_OLYMPIC_NOTICE);
}

void CObjectBoard::BOARD_POP_DELETE_OLYMPIC_NOTICE(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return closeBoardPopup(5);
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_POP_DELETE_OLYMPIC_NOTICE);
}


void CObjectBoard::BOARD_POP_CHANCECARD_OPEN(int delayMs, CMessengerObject* sender, int card, int seat, bool show) {
    if (delayMs < 1) return chanceCardOpenNow(card, seat, show);
    auto* t = new stBOARD_POP_CHANCECARD_OPEN();
    t->iCard = card;
    t->iSeat = seat;
    t->bShow = show;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_POP_CHANCECARD_OPEN);
}


void CObjectBoard::BOARD_POP_BLACKHOLE_INFO(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return blackHoleInfoNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_POP_BLACKHOLE_INFO);
}

void CObjectBoard::BOARD_POP_EXCHANGE_CITY_SELECT(int delayMs, CMessengerObject* sender, int seat, int step) {
    if (delayMs < 1) return choiceNoticeNow(39, seat, step);
    auto* t = new stBOARD_POP_EXCHANGE_CITY_SELECT();
    t->iSeat = seat;
    t->iStep = step;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_POP_EXCHANGE_CITY_SELECT);
}

void CObjectBoard::BOARD_POP_THROW_FESTIVAL_SELECT(int delayMs, CMessengerObject* sender, int seat, int value) {
    if (delayMs < 1) return choiceNoticeNow(37, seat, value);
    auto* t = new stBOARD_POP_THROW_FESTIVAL_SELECT();
    t->iSeat = seat;
    t->iValue = value;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_POP_THROW_FESTIVAL_SELECT);
}

void CObjectBoard::BOARD_POP_MAGICSTRUCT_SELECT(int delayMs, CMessengerObject* sender, int seat) {
    if (delayMs < 1) return choiceNoticeNow(35, seat, 0);
    auto* t = new stPNumTel();
    t->iValue = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_POP_MAGICSTRUCT_SELECT);
}

void CObjectBoard::BOARD_POP_FORCEDTAKEOVER_SELECT(int delayMs, CMessengerObject* sender, int seat) {
    if (delayMs < 1) return choiceNoticeNow(38, seat, 0);
    auto* t = new stPNumTel();
    t->iValue = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_POP_FORCEDTAKEOVER_SELECT);
}

void CObjectBoard::BOARD_SELECT_TOUR_NOTICE(int delayMs, CMessengerObject* sender, int seat, int mask) {
    if (delayMs < 1) return choiceNoticeNow(7, seat, mask);
    auto* t = new stBOARD_SELECT_TOUR_NOTICE();
    t->iSeat = seat;
    t->iMask = mask;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_SELECT_TOUR_NOTICE);
}

void CObjectBoard::BOARD_DELETE_TOUR_NOTICE(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return closeBoardPopup(7);
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_DELETE_TOUR_NOTICE);
}

void CObjectBoard::BOARD_SELECT_BLACKHOLE_NOTICE(int delayMs, CMessengerObject* sender, int seat) {
    if (delayMs < 1) return choiceNoticeNow(8, seat, 0);
    auto* t = new stPNumTel();
    t->iValue = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_SELECT_BLACKHOLE_NOTICE);
}

void CObjectBoard::BOARD_DELETE_BLACKHOLE_NOTICE(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return closeBoardPopup(8);
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_DELETE_BLACKHOLE_NOTICE);
}

void CObjectBoard::BOARD_SELECT_POPUP_ARRIVAL_GATE(int delayMs, CMessengerObject* sender, int seat) {
    if (delayMs < 1) return choiceNoticeNow(9, seat, 0);
    auto* t = new stPNumTel();
    t->iValue = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_SELECT_POPUP_ARRIVAL_GATE);
}

void CObjectBoard::BOARD_DELETE_POPUP_ARRIVAL_GATE(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return closeBoardPopup(9);
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_DELETE_POPUP_ARRIVAL_GATE);
}

void CObjectBoard::BOARD_BEFORE_OPENNIGHT(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return beforeOpenNightNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_BEFORE_OPENNIGHT);
}

void CObjectBoard::BOARD_OPENNIGHT(int delayMs, CMessengerObject* sender, bool night) {
    if (delayMs < 1) return openNightNow(night);
    auto* t = new stBOARD_OPENNIGHT();
    t->bNight = night;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_OPENNIGHT);
}

void CObjectBoard::BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(int delayMs, CMessengerObject* sender, int seat, int turnState, int sequence) {
    if (delayMs < 1) return thinkBoxNow(seat, turnState, sequence);
    auto* t = new stNET_TURNSTATE_TIPDATA();
    t->iSeat = seat;
    t->iTurnState = turnState;
    t->iSequence = sequence;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX);
}

void CObjectBoard::BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ(int delayMs, CMessengerObject* sender, int seat, int turnState, int sequence) {
    if (delayMs < 1) return adviceNow(seat, turnState, sequence);
    auto* t = new stNET_TURNSTATE_TIPDATA();
    t->iSeat = seat;
    t->iTurnState = turnState;
    t->iSequence = sequence;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ);
}

void CObjectBoard::BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(int delayMs, CMessengerObject* sender, int seat, int turnState, int sequence, bool flag) {
    if (delayMs < 1) return centerBoxNow(seat, turnState, sequence);
    auto* t = new stNET_TURNSTATE_TIPDATA();
    t->iSeat = seat;
    t->iTurnState = turnState;
    t->iSequence = sequence;
    t->bFlag = flag;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX);
}

void CObjectBoard::BOARD_MONOPOLY_WARNING(int delayMs, CMessengerObject* sender, int seat, int finishType) {
    if (delayMs < 1) return monopolyWarningNow(seat, finishType);
    auto* t = new stNET_MONOPOLY_WARNING();
    t->iSeat = seat;
    t->iFinishType = finishType;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_MONOPOLY_WARNING);
}

void CObjectBoard::BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(int delayMs, CMessengerObject* sender, stSKILLEVENT_PARAMS* params) {
    if (delayMs < 1) {
        if (params) skillEventBlockListNow(*params);
        return;
    }
    auto* t = new stSKILLEVENT_MESSAGE();
    if (params) {
        t->stParams = *params;
        t->bHasParams = 1;
    }
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST);
}




void CObjectBoard::BOARD_GAMEINFO_PANEL(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return gameInfoPanelNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_GAMEINFO_PANEL);
}

void CObjectBoard::BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(int delayMs, CMessengerObject* sender, int seat) {
    if (delayMs < 1) return choiceNoticeNow(49, seat, 0);
    auto* t = new stPNumTel();
    t->iValue = seat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE);
}

void CObjectBoard::BOARD_POP_DELETE_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return closeBoardPopup(49);
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_POP_DELETE_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE);
}

void CObjectBoard::BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT(int delayMs, CMessengerObject* sender, int seat, int value) {
    if (delayMs < 1) return kitbrookSpecialBlockEffectNow(seat);
    auto* t = new stKITBROOKMAP_SPECIALEFFECT();
    t->iSeat = seat;
    t->iValue = value;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT);
}

void CObjectBoard::BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE(int delayMs, CMessengerObject* sender, int mode) {
    if (delayMs < 1) return kitbrookSpecialBlockChangeNow(mode);
    auto* t = new stKITBROOKMAP_SPECIALCHANGE();
    t->iMode = mode;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE);
}

void CObjectBoard::BOARD_CREATE_CANNON(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return createCannonNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_CREATE_CANNON);
}

void CObjectBoard::BOARD_PLAY_USER_MONEY_STATE(int delayMs, CMessengerObject* sender, int seat, int kind, bool flag) {
    if (delayMs < 1) return playUserMoneyStateNow(seat, kind, flag);
    auto* t = new stBOARD_PLAY_USER_MONEY_STATE();
    t->iSeat = seat;
    t->iKind = kind;
    t->bFlag = flag;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_PLAY_USER_MONEY_STATE);
}

void CObjectBoard::BOARD_SET_STARTINFO(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return setStartInfoNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_SET_STARTINFO);
}

void CObjectBoard::BOARD_POP_AUTOPLAY(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return autoPlayNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_POP_AUTOPLAY);
}

void CObjectBoard::BOARD_POP_DEL_AUTOPLAY(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return delAutoPlayNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_POP_DEL_AUTOPLAY);
}

void CObjectBoard::BOARD_CHANGE_PANNEL_GAINMONEY(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return changePanelGainMoneyNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_CHANGE_PANNEL_GAINMONEY);
}

void CObjectBoard::BOARD_CHANGE_PANNEL_TIME(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return changePanelTimeNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_CHANGE_PANNEL_TIME);
}

void CObjectBoard::BOARD_POP_DECISION_PLAY_TURN(int delayMs, CMessengerObject* sender, int variant, int firstSeat) {
    if (delayMs < 1) return decisionPlayTurnNow(variant, firstSeat);
    auto* t = new stBOARD_POP_DECISION_PLAY_TURN();
    t->iVariant = variant;
    t->iFirstSeat = firstSeat;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_POP_DECISION_PLAY_TURN);
}

void CObjectBoard::BOARD_DECIDED_PLAY_TURN(int delayMs, CMessengerObject* sender, int seat, int card) {
    if (delayMs < 1) return decidedPlayTurnNow(seat, card);
    auto* t = new stBOARD_DECIDED_PLAY_TURN();
    t->iSeat = seat;
    t->iCard = card;
    postTelegram(t, delayMs, sender, TELEGRAM::BOARD_DECIDED_PLAY_TURN);
}

void CObjectBoard::BOARD_DECIDED_PLAY_TURN_ANI(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return decidedPlayTurnAniNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_DECIDED_PLAY_TURN_ANI);
}

void CObjectBoard::BOARD_DECIDED_PLAY_TURN_ANI_END(int delayMs, CMessengerObject* sender) {
    if (delayMs < 1) return decidedPlayTurnAniEndNow();
    postTelegram(nullptr, delayMs, sender, TELEGRAM::BOARD_DECIDED_PLAY_TURN_ANI_END);
}

