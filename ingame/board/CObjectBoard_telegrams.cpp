// @file The board's telegram table: the delayed forms of its presentation calls and their dispatch.
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "data/cRoom.h"
#include "ingame/board/BoardTelegrams.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/controller/TelegramIds.h"

using BOARD_TELEGRAM::kParadeCarComeOutSpecial;

namespace {

/// The record of the expected type, or null.
template <class R>
R* telegramOf(defaulTel* telegram) {
    return dynamic_cast<R*>(telegram);
}

/// The player hides other players' emoticons.
bool ignoresEmoticons() {
    cOption* option = cSingleton<cGlobal>::sharedClass()->getOption();
    return option && option->getIsIgnoreEmoticon();
}

}  // namespace

void CObjectBoard::postTelegram(defaulTel* telegram, int delayMs, CMessengerObject* sender, int messageId) {
    cSingleton<CMessenger>::sharedClass()->sendMessage1(telegram, delayMs, sender, this, messageId);
}

int CObjectBoard::OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) {
    switch (messageId) {
        case TELEGRAM::BOARD_DEFAULT_FOCUS: {
            BOARD_DEFAULT_FOCUS(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_BLOCK_FOCUS: {
            auto* t = telegramOf<stBOARD_BLOCK_FOCUS>(telegram);
            if (!t) return 0;
            BOARD_BLOCK_FOCUS(0, sender, t->iBlock, t->iDurationMs, t->fZoomAdd);
            return 1;
        }
        case TELEGRAM::BOARD_PLAY_MONEY: {
            auto* t = telegramOf<stBOARD_PLAY_MONEY>(telegram);
            if (!t) return 0;
            BOARD_PLAY_MONEY(0, sender, t->iFromServerSeat, t->iToServerSeat, t->llAmount);
            return 1;
        }
        case TELEGRAM::BOARD_FLYING_MONEY: {
            auto* t = telegramOf<stBOARD_FLYING_MONEY>(telegram);
            if (!t) return 0;
            BOARD_FLYING_MONEY(0, sender, t->bToSeat != 0, t->iSeat, t->llAmount);
            return 1;
        }
        case TELEGRAM::BOARD_INIT_POSITION_DICE: {
            auto* t = telegramOf<stPNumTel>(telegram);
            if (!t) return 0;
            BOARD_INIT_POSITION_DICE(0, sender, t->iValue);
            return 1;
        }
        case TELEGRAM::BOARD_INVISIBLE_DICE_BTN: {
            BOARD_INVISIBLE_DICE_BTN(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_VISIBLE_DICE_BTN: {
            BOARD_VISIBLE_DICE_BTN(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_DICE_THROW: {
            auto* t = telegramOf<stBOARD_DICE_THROW>(telegram);
            if (!t) return 0;
            BOARD_DICE_THROW(0, sender, t->iDie1, t->iDie2, t->iSeat, t->bAbilityEffect != 0, t->bDoubleEffect != 0);
            return 1;
        }
        case TELEGRAM::BOARD_DICE_THROW_DONE: {
            BOARD_DICE_THROW_DONE(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_INVISIBLE_DICE_GAUGE: {
            BOARD_INVISIBLE_DICE_GAUGE(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_DICE_GATHER_COUNT: {
            auto* t = telegramOf<stBOARD_DICE_GATHER_COUNT>(telegram);
            if (!t) return 0;
            BOARD_DICE_GATHER_COUNT(0, sender, t->bSuccess != 0, t->iCount);
            return 1;
        }
        case TELEGRAM::BOARD_MUST_SELL_FOR_TOLL_CLICK: {
            auto* t = telegramOf<stBOARD_MUST_SELL_FOR_TOLL_CLICK>(telegram);
            if (!t) return 0;
            BOARD_MUST_SELL_FOR_TOLL_CLICK(0, sender, t->llAmount);
            return 1;
        }
        case TELEGRAM::BOARD_ARRIVAL_MARK: {
            auto* t = telegramOf<stBOARD_ARRIVAL_MARK>(telegram);
            if (!t) return 0;
            BOARD_ARRIVAL_MARK(0, sender, t->iBlock, t->bShow != 0, t->iSeat);
            return 1;
        }
        case TELEGRAM::BOARD_MAGICITEM_ARRIVAL_MARK: {
            auto* t = telegramOf<stBOARD_ARRIVAL_MARK>(telegram);
            if (!t) return 0;
            BOARD_MAGICITEM_ARRIVAL_MARK(0, sender, t->iBlock, t->bShow != 0, t->iSeat);
            return 1;
        }
        case TELEGRAM::BOARD_CHANGE_TURN: {
            auto* t = telegramOf<stBOARD_CHANGE_TURN>(telegram);
            if (!t) return 0;
            BOARD_CHANGE_TURN(0, sender, t->iSeat, t->iSeconds);
            return 1;
        }
        case TELEGRAM::BOARD_RESUME_TIMER: {
            auto* t = telegramOf<stPNumTel>(telegram);
            if (!t) return 0;
            BOARD_RESUME_TIMER(0, sender, t->iValue);
            return 1;
        }
        case TELEGRAM::BOARD_STOP_TIMER: {
            BOARD_STOP_TIMER(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_USE_HUD_RANKING: {
            auto* t = telegramOf<stBOARD_USE_HUD_RANKING>(telegram);
            if (!t) return 0;
            BOARD_USE_HUD_RANKING(0, sender, t->iSeat, t->bShow != 0);
            return 1;
        }
        case TELEGRAM::BOARD_USE_HUD_ALLRANKING: {
            auto* t = telegramOf<stBOARD_USE_HUD_ALLRANKING>(telegram);
            if (!t) return 0;
            BOARD_USE_HUD_ALLRANKING(0, sender, t->bShow != 0);
            return 1;
        }
        case TELEGRAM::BOARD_CHANGE_HUD_MONEY: {
            auto* t = telegramOf<stPNumTel>(telegram);
            if (!t) return 0;
            BOARD_CHANGE_HUD_MONEY(0, sender, t->iValue);
            return 1;
        }
        case TELEGRAM::BOARD_READY_TRANSFERCITY: {
            BOARD_READY_TRANSFERCITY(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_HUD_CLICK: {
            auto* t = telegramOf<stBOARD_HUD_CLICK>(telegram);
            if (!t) return 0;
            BOARD_HUD_CLICK(0, sender, t->iServerSeat, t->iSeat);
            return 1;
        }
        case TELEGRAM::BOARD_HUD_LUCKY_EFFECT: {
            auto* t = telegramOf<stBOARD_ACTIVE_SKILL_INFO>(telegram);
            if (!t) return 0;
            BOARD_HUD_LUCKY_EFFECT(0, sender, t->iSeat, t->stSkill, t->iExtra);
            return 1;
        }
        case TELEGRAM::BOARD_HUD_GROW_LUCKY_EFFECT: {
            auto* t = telegramOf<stBOARD_GROW_SKILL_INFO>(telegram);
            if (!t) return 0;
            BOARD_HUD_GROW_LUCKY_EFFECT(0, sender, t->iSeat, t->iSkillUid, t->iType, t->iValue, t->iMaxValue, t->iFlag);
            return 1;
        }
        case TELEGRAM::BOARD_HUD_LUCKY_EFFECT_POST: {
            auto* t = telegramOf<stBOARD_HUD_LUCKY_EFFECT>(telegram);
            if (!t) return 0;
            BOARD_HUD_LUCKY_EFFECT_POST(0, sender, t->iSeat, t->effect);
            return 1;
        }
        case TELEGRAM::BOARD_HUD_LUCKY_EFFECT_END: {
            auto* t = telegramOf<stBOARD_HUD_LUCKY_EFFECT>(telegram);
            if (!t) return 0;
            BOARD_HUD_LUCKY_EFFECT_END(0, sender, t->iSeat, t->effect);
            return 1;
        }
        case TELEGRAM::BOARD_ADD_CHAT: {
            auto* t = telegramOf<stBOARD_ADD_CHAT>(telegram);
            if (!t) return 0;
            std::string text = t->strText;
            BOARD_ADD_CHAT(0, sender, t->llUserId, &text[0], static_cast<int>(text.size()), t->iKind, t->iX, t->iY);
            return 1;
        }
        case TELEGRAM::BOARD_ALARM_CHAT: {
            auto* t = telegramOf<stBOARD_ALARM_CHAT>(telegram);
            if (!t) return 0;
            std::string text = t->strText;
            BOARD_ALARM_CHAT(0, sender, t->iSeat, &text[0], static_cast<int>(text.size()), t->iX);
            return 1;
        }
        case TELEGRAM::BOARD_ALARM_EMOTICON: {
            if (ignoresEmoticons()) return 1;
            auto* t = telegramOf<stBOARD_ALARM_EMOTICON>(telegram);
            if (!t) return 0;
            std::string text = t->strText;
            BOARD_ALARM_EMOTICON(0, sender, t->iSeat, &text[0], static_cast<int>(text.size()), t->iX);
            return 1;
        }
        case TELEGRAM::BOARD_ALARM_BLOCK_RECOME: {
            auto* t = telegramOf<stBOARD_ALARM_BLOCK_RECOME>(telegram);
            if (!t) return 0;
            std::string text = t->strText;
            BOARD_ALARM_BLOCK_RECOME(0, sender, t->iSeat, &text[0], static_cast<int>(text.size()), t->iX);
            return 1;
        }
        case TELEGRAM::BOARD_CHANGE_MONEY_HUD_EFFECT: {
            auto* t = telegramOf<stBOARD_CHANGE_MONEY_HUD_EFFECT>(telegram);
            if (!t) return 0;
            BOARD_CHANGE_MONEY_HUD_EFFECT(0, sender, t->bReceive != 0, t->iSeat, t->llAmount);
            return 1;
        }
        case TELEGRAM::BOARD_FLYMONEY_AMOUNT: {
            auto* t = telegramOf<stBOARD_FLYMONEY_AMOUNT>(telegram);
            if (!t) return 0;
            BOARD_FLYMONEY_AMOUNT(0, sender, t->llAmount);
            return 1;
        }
        case TELEGRAM::BOARD_CITY_DEED_PAPER_EFFECT: {
            auto* t = telegramOf<stBOARD_CITY_DEED_PAPER_EFFECT>(telegram);
            if (!t) return 0;
            BOARD_CITY_DEED_PAPER_EFFECT(0, sender, t->iKind, t->iBlockA, t->iBlockB, t->iSeatA, t->iSeatB, t->llMoney);
            return 1;
        }
        case TELEGRAM::BOARD_EFFECT_CLEAR: {
            BOARD_EFFECT_CLEAR(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_USE_DICE_FUNC: {
            auto* t = telegramOf<stBOARD_USE_DICE_FUNC>(telegram);
            if (!t) return 0;
            BOARD_USE_DICE_FUNC(0, sender, t->iKind);
            return 1;
        }
        case TELEGRAM::BOARD_HUD_ABILITYEFFECT: {
            auto* t = telegramOf<stBOARD_HUD_ABILITYEFFECT>(telegram);
            if (!t) return 0;
            BOARD_HUD_ABILITYEFFECT(0, sender, t->iSeat, t->iKind, t->iPercent, t->llMoney);
            return 1;
        }
        case TELEGRAM::BOARD_HUD_1ST_RECAPTURE: {
            BOARD_HUD_1ST_RECAPTURE(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_DICE_CONTROL_ENVIRONMENT: {
            auto* t = telegramOf<stBOARD_DICE_CONTROL_ENVIRONMENT>(telegram);
            if (!t) return 0;
            BOARD_DICE_CONTROL_ENVIRONMENT(0, sender, t->iSeat, t->iBlock, t->bBackwards != 0);
            return 1;
        }
        case TELEGRAM::BOARD_MYTURN_EFFECT: {
            BOARD_MYTURN_EFFECT(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_SPACE_TRAVEL_CHOOSE: {
            auto* t = telegramOf<stBOARD_USER_SELECT>(telegram);
            if (!t) return 0;
            BOARD_SPACE_TRAVEL_CHOOSE(0, sender, t->iSeat, t->stSkill, t->iTravelType);
            return 1;
        }
        case TELEGRAM::BOARD_DICERESULT_EFFECT: {
            auto* t = telegramOf<stBOARD_DICERESULT_EEFFECT>(telegram);
            if (!t) return 0;
            BOARD_DICERESULT_EFFECT(0, sender, t->bControlled != 0);
            return 1;
        }
        case TELEGRAM::BOARD_HUD_BTNS: {
            BOARD_HUD_BTNS(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_HOMESKILL_EFECT: {
            auto* t = telegramOf<stHOMESKILL_EFFECT>(telegram);
            if (!t) return 0;
            BOARD_HOMESKILL_EFECT(0, sender, t->iSeat, t->iBlock, t->iMode);
            return 1;
        }
        case TELEGRAM::BOARD_BOSS_REGEN_UPDATE: {
            auto* t = telegramOf<stBOARD_BOSS_REGEN_UPDATE>(telegram);
            if (!t) return 0;
            BOARD_BOSS_REGEN_UPDATE(0, sender, t->iValue0, t->iValue1, t->iValue2);
            return 1;
        }
        case TELEGRAM::BOARD_BOSS_APPEAR_PROCESS: {
            auto* t = telegramOf<stBOARD_BOSS_REGEN_UPDATE>(telegram);
            if (!t) return 0;
            BOARD_BOSS_APPEAR_PROCESS(0, sender, t->iValue0, t->iValue1, t->iValue2, t->iValue3);
            return 1;
        }
        case TELEGRAM::BOARD_BOSS_DESTROY_ALL_TOWER: {
            auto* t = telegramOf<stBOARD_BOSS_REGEN_UPDATE>(telegram);
            if (!t) return 0;
            BOARD_BOSS_DESTROY_ALL_TOWER(0, sender, t->iValue0);
            return 1;
        }
        case TELEGRAM::BOARD_BOSS_DESCRIPTION_ATTACK_SPOT: {
            auto* t = telegramOf<stBOSS_DESCRIPTION_ATTACK_SPOT>(telegram);
            if (!t) return 0;
            BOARD_BOSS_DESCRIPTION_ATTACK_SPOT(0, sender, t->iIdleDelay);
            return 1;
        }
        case TELEGRAM::BOARD_BOSS_VISIBLE_DICE_BTN: {
            BOARD_BOSS_VISIBLE_DICE_BTN(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_BOSS_INVISIBLE_DICE_BTN: {
            BOARD_BOSS_INVISIBLE_DICE_BTN(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_BOSS_DICE_THROW: {
            auto* t = telegramOf<stBOARD_BOSS_DICE_THROW>(telegram);
            if (!t) return 0;
            BOARD_BOSS_DICE_THROW(0, sender, t->iDie1, t->iDie2, t->iSeat, t->bWeakPointHit != 0, t->bAbilityEffect != 0);
            return 1;
        }
        case TELEGRAM::BOARD_BOSS_DICE_THROW_DONE: {
            BOARD_BOSS_DICE_THROW_DONE(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_BOSS_ATTACK_CAST_EFFECT: {
            auto* t = telegramOf<stBOARD_BOSS_ATTACK_EFFECT>(telegram);
            if (!t) return 0;
            BOARD_BOSS_ATTACK_CAST_EFFECT(0, sender, t->iValue0, t->iValue1, t->iValue2, t->bValue3 != 0);
            return 1;
        }
        case TELEGRAM::BOARD_BOSS_ATTACK_EFFECT: {
            auto* t = telegramOf<stBOARD_BOSS_ATTACK_EFFECT>(telegram);
            if (!t) return 0;
            BOARD_BOSS_ATTACK_EFFECT(0, sender, t->iValue0, t->iValue1, t->iValue2, t->bValue3 != 0);
            return 1;
        }
        case TELEGRAM::BOARD_BOSS_WEAKPOINT_DELETE: {
            BOARD_BOSS_WEAKPOINT_DELETE(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_HUD_DEMAGE_EFFECT: {
            auto* t = telegramOf<stBOARD_HUD_DEMAGE_EFFECT>(telegram);
            if (!t) return 0;
            BOARD_HUD_DEMAGE_EFFECT(0, sender, t->iSeat, t->iSum, t->bSuccess != 0);
            return 1;
        }
        case TELEGRAM::BOARD_HUD_ALERT_MESSAGE: {
            auto* t = telegramOf<stBOARD_HUD_ALERT_MESSAGE>(telegram);
            if (!t) return 0;
            BOARD_HUD_ALERT_MESSAGE(0, sender, t->iSeat, Q7String(t->strText));
            return 1;
        }
        case TELEGRAM::BOARD_POP_SELECT_TOWER_NOTICE: {
            auto* t = telegramOf<stPNumTel>(telegram);
            if (!t) return 0;
            BOARD_POP_SELECT_TOWER_NOTICE(0, sender, t->iValue);
            return 1;
        }
        case TELEGRAM::BOARD_POP_DELETE_TOWER_NOTICE: {
            BOARD_POP_DELETE_TOWER_NOTICE(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_TRAINING_BACKGROUND_IN: {
            auto* t = telegramOf<stPNumTel>(telegram);
            if (!t) return 0;
            BOARD_TRAINING_BACKGROUND_IN(0, sender, t->iValue);
            return 1;
        }
        case TELEGRAM::BOARD_TRAINING_BACKGROUND_OUT: {
            auto* t = telegramOf<stPNumTel>(telegram);
            if (!t) return 0;
            BOARD_TRAINING_BACKGROUND_OUT(0, sender, t->iValue);
            return 1;
        }
        case TELEGRAM::BOARD_LIRRA_ADMISSION_POPUP: {
            auto* t = telegramOf<stBOARD_BOSS_REGEN_UPDATE>(telegram);
            if (!t) return 0;
            BOARD_LIRRA_ADMISSION_POPUP(0, sender, t->iValue0);
            return 1;
        }
        case TELEGRAM::BOARD_UPDATE_TOTAL_ATTACK_VALUE: {
            auto* t = telegramOf<stPNumTel>(telegram);
            if (!t) return 0;
            BOARD_UPDATE_TOTAL_ATTACK_VALUE(0, sender, t->iValue);
            return 1;
        }
        case TELEGRAM::BOARD_POP_STRUCT_ASK: {
            auto* t = telegramOf<stBOARD_POP_STRUCT_ASK>(telegram);
            if (!t) return 0;
            BOARD_POP_STRUCT_ASK(0, sender, t->iBlock, t->iServerSeat, t->iAskKind);
            return 1;
        }
        case TELEGRAM::BOARD_POP_CHATTING: {
            BOARD_POP_CHATTING(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_POP_CHATTING_WARNING_MYTURN: {
            BOARD_POP_CHATTING_WARNING_MYTURN(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_POP_CHATTING_WARNING_ATTACK: {
            BOARD_POP_CHATTING_WARNING_ATTACK(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_POP_CHATTING_BALLOON: {
            BOARD_POP_CHATTING_BALLOON(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_DELETE_CHATTING_BALLOON: {
            BOARD_DELETE_CHATTING_BALLOON(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_POP_EMOTICON: {
            BOARD_POP_EMOTICON(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_POP_EMOTICON_BALLOON: {
            if (ignoresEmoticons()) return 1;
            BOARD_POP_EMOTICON_BALLOON(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_DELETE_EMOTICON_BALLOON: {
            BOARD_DELETE_EMOTICON_BALLOON(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_POP_TAX: {
            auto* t = telegramOf<stBOARD_POP_TAX>(telegram);
            if (!t) return 0;
            BOARD_POP_TAX(0, sender, t->iSeat, t->llMoney, t->llTax, t->llSaving);
            return 1;
        }
        case TELEGRAM::BOARD_POP_TAKE_OVER: {
            auto* t = telegramOf<stBOARD_POP_TAKE_OVER>(telegram);
            if (!t) return 0;
            BOARD_POP_TAKE_OVER(0, sender, t->llMoney, t->llPrice, t->llDiscount, t->iSeat, t->iBlock, t->iKind, t->llTakeOverMoney);
            return 1;
        }
        case TELEGRAM::BOARD_POP_ATTACK_DEFENCE: {
            auto* t = telegramOf<stBOARD_POP_ATTACK_DEFENCE>(telegram);
            if (!t) return 0;
            BOARD_POP_ATTACK_DEFENCE(0, sender, t->iServerSeat, t->iCard, t->iBlock, t->iAttackerCard);
            return 1;
        }
        case TELEGRAM::BOARD_POP_TOLL_DEFENCE: {
            auto* t = telegramOf<stBOARD_POP_TOLL_DEFENCE>(telegram);
            if (!t) return 0;
            BOARD_POP_TOLL_DEFENCE(0, sender, t->iServerSeat, t->iCard, t->iBlock, t->llToll);
            return 1;
        }
        case TELEGRAM::BOARD_POP_SELECT_FREEBUILD_NOTICE: {
            auto* t = telegramOf<stPNumTel>(telegram);
            if (!t) return 0;
            BOARD_POP_SELECT_FREEBUILD_NOTICE(0, sender, t->iValue);
            return 1;
        }
        case TELEGRAM::BOARD_POP_BANKRUPTCY: {
            auto* t = telegramOf<stBOARD_POP_BANKRUPTCY>(telegram);
            if (!t) return 0;
            BOARD_POP_BANKRUPTCY(0, sender, t->iSeat, t->llAmount, t->iCount);
            return 1;
        }
        case TELEGRAM::BOARD_POP_BANKLOANS: {
            auto* t = telegramOf<stBOARD_POP_BANKLOANS>(telegram);
            if (!t) return 0;
            BOARD_POP_BANKLOANS(0, sender, t->iSeat, t->llAmount, t->iCount);
            return 1;
        }
        case TELEGRAM::BOARD_POP_ISLAND_CHARGE_CHOOSE: {
            auto* t = telegramOf<stPNumTel>(telegram);
            if (!t) return 0;
            BOARD_POP_ISLAND_CHARGE_CHOOSE(0, sender, t->iValue);
            return 1;
        }
        case TELEGRAM::BOARD_POP_NOTICE: {
            auto* t = telegramOf<stBOARD_POP_NOTICE>(telegram);
            if (!t) return 0;
            BOARD_POP_NOTICE(0, sender, t->iNotice, t->iSeat);
            return 1;
        }
        case TELEGRAM::BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT: {
            auto* t = telegramOf<stBOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT>(telegram);
            if (!t) return 0;
            BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(0, sender, t->iSeat, t->iCard);
            return 1;
        }
        case TELEGRAM::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER: {
            auto* t = telegramOf<stBOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER>(telegram);
            if (!t) return 0;
            BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(0, sender, t->iSeat, t->iStep);
            return 1;
        }
        case TELEGRAM::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE: {
            auto* t = telegramOf<stBOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE>(telegram);
            if (!t) return 0;
            BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0, sender, t->iSeat, t->iStep);
            return 1;
        }
        case TELEGRAM::BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE: {
            BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_POP_SELECT_OLYMPIC_NOTICE: {
            auto* t = telegramOf<stBOARD_POP_SELECT_OLYMPIC_NOTICE>(telegram);
            if (!t) return 0;
            BOARD_POP_SELECT_OLYMPIC_NOTICE(0, sender, t->iSeat, t->iLevel);
            return 1;
        }
        case TELEGRAM::BOARD_POP_DELETE_OLYMPIC_NOTICE: {
            BOARD_POP_DELETE_OLYMPIC_NOTICE(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_POP_MUST_SELL_FOR_TOLL: {
            auto* t = telegramOf<stBOARD_POP_MUST_SELL_FOR_TOLL>(telegram);
            if (!t) return 0;
            BOARD_POP_MUST_SELL_FOR_TOLL(0, sender, t->iSeat, t->llShortfall, t->iLoanCount);
            return 1;
        }
        case TELEGRAM::BOARD_POP_CHANCECARD_OPEN: {
            auto* t = telegramOf<stBOARD_POP_CHANCECARD_OPEN>(telegram);
            if (!t) return 0;
            BOARD_POP_CHANCECARD_OPEN(0, sender, t->iCard, t->iSeat, t->bShow != 0);
            return 1;
        }
        case TELEGRAM::BOARD_POP_CITY_INFO: {
            auto* t = telegramOf<stBOARD_POP_CITY_INFO>(telegram);
            if (!t) return 0;
            BOARD_POP_CITY_INFO(0, sender, t->iBlock);
            return 1;
        }
        case TELEGRAM::BOARD_POP_BLACKHOLE_INFO: {
            BOARD_POP_BLACKHOLE_INFO(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_POP_EXCHANGE_CITY_SELECT: {
            auto* t = telegramOf<stBOARD_POP_EXCHANGE_CITY_SELECT>(telegram);
            if (!t) return 0;
            BOARD_POP_EXCHANGE_CITY_SELECT(0, sender, t->iSeat, t->iStep);
            return 1;
        }
        case TELEGRAM::BOARD_POP_THROW_FESTIVAL_SELECT: {
            auto* t = telegramOf<stBOARD_POP_THROW_FESTIVAL_SELECT>(telegram);
            if (!t) return 0;
            BOARD_POP_THROW_FESTIVAL_SELECT(0, sender, t->iSeat, t->iValue);
            return 1;
        }
        case TELEGRAM::BOARD_POP_MAGICSTRUCT_SELECT: {
            auto* t = telegramOf<stPNumTel>(telegram);
            if (!t) return 0;
            BOARD_POP_MAGICSTRUCT_SELECT(0, sender, t->iValue);
            return 1;
        }
        case TELEGRAM::BOARD_POP_FORCEDTAKEOVER_SELECT: {
            auto* t = telegramOf<stPNumTel>(telegram);
            if (!t) return 0;
            BOARD_POP_FORCEDTAKEOVER_SELECT(0, sender, t->iValue);
            return 1;
        }
        case TELEGRAM::BOARD_POP_DEL_NOTICE: {
            auto* t = telegramOf<stBOARD_POP_UP_TYPE>(telegram);
            if (!t) return 0;
            BOARD_POP_DEL_NOTICE(0, sender, t->iType);
            return 1;
        }
        case TELEGRAM::BOARD_SELECT_TOUR_NOTICE: {
            auto* t = telegramOf<stBOARD_SELECT_TOUR_NOTICE>(telegram);
            if (!t) return 0;
            BOARD_SELECT_TOUR_NOTICE(0, sender, t->iSeat, t->iMask);
            return 1;
        }
        case TELEGRAM::BOARD_DELETE_TOUR_NOTICE: {
            BOARD_DELETE_TOUR_NOTICE(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_SELECT_BLACKHOLE_NOTICE: {
            auto* t = telegramOf<stPNumTel>(telegram);
            if (!t) return 0;
            BOARD_SELECT_BLACKHOLE_NOTICE(0, sender, t->iValue);
            return 1;
        }
        case TELEGRAM::BOARD_DELETE_BLACKHOLE_NOTICE: {
            BOARD_DELETE_BLACKHOLE_NOTICE(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_SELECT_POPUP_ARRIVAL_GATE: {
            auto* t = telegramOf<stPNumTel>(telegram);
            if (!t) return 0;
            BOARD_SELECT_POPUP_ARRIVAL_GATE(0, sender, t->iValue);
            return 1;
        }
        case TELEGRAM::BOARD_DELETE_POPUP_ARRIVAL_GATE: {
            BOARD_DELETE_POPUP_ARRIVAL_GATE(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_GATE_LINE: {
            auto* t = telegramOf<stBOARD_GATE_LINE>(telegram);
            if (!t) return 0;
            BOARD_GATE_LINE(0, sender, t->iBlock, t->iTargetBlock, t->bFlag != 0);
            return 1;
        }
        case TELEGRAM::BOARD_PARADE_CAR_COME_OUT: {
            auto* t = telegramOf<stBOARD_PARADE_CAR_COME_OUT>(telegram);
            if (!t) return 0;
            BOARD_PARADE_CAR_COME_OUT(0, sender, t->iBlock, false);
            return 1;
        }
        case kParadeCarComeOutSpecial: {
            auto* t = telegramOf<stBOARD_PARADE_CAR_COME_OUT>(telegram);
            if (!t) return 0;
            BOARD_PARADE_CAR_COME_OUT(0, sender, t->iBlock, true);
            return 1;
        }
        case TELEGRAM::BOARD_PARADE_CAR_MOVE: {
            auto* t = telegramOf<stBOARD_PARADE_CAR_MOVE>(telegram);
            if (!t) return 0;
            BOARD_PARADE_CAR_MOVE(0, sender, t->iSteps, t->iCar);
            return 1;
        }
        case TELEGRAM::BOARD_PARADE_CAR_ARRIVAL: {
            auto* t = telegramOf<stBOARD_PARADE_CAR_ARRIVAL>(telegram);
            if (!t) return 0;
            BOARD_PARADE_CAR_ARRIVAL(0, sender, t->cCount, t->iServerSeats, t->iCar);
            return 1;
        }
        case TELEGRAM::BOARD_BEFORE_OPENNIGHT: {
            BOARD_BEFORE_OPENNIGHT(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_OPENNIGHT: {
            auto* t = telegramOf<stBOARD_OPENNIGHT>(telegram);
            if (!t) return 0;
            BOARD_OPENNIGHT(0, sender, t->bNight != 0);
            return 1;
        }
        case TELEGRAM::BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX: {
            auto* t = telegramOf<stNET_TURNSTATE_TIPDATA>(telegram);
            if (!t) return 0;
            BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(0, sender, t->iSeat, t->iTurnState, t->iSequence);
            return 1;
        }
        case TELEGRAM::BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ: {
            auto* t = telegramOf<stNET_TURNSTATE_TIPDATA>(telegram);
            if (!t) return 0;
            BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ(0, sender, t->iSeat, t->iTurnState, t->iSequence);
            return 1;
        }
        case TELEGRAM::BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX: {
            auto* t = telegramOf<stNET_TURNSTATE_TIPDATA>(telegram);
            if (!t) return 0;
            BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(0, sender, t->iSeat, t->iTurnState, t->iSequence, t->bFlag != 0);
            return 1;
        }
        case TELEGRAM::BOARD_MONOPOLY_WARNING: {
            auto* t = telegramOf<stNET_MONOPOLY_WARNING>(telegram);
            if (!t) return 0;
            BOARD_MONOPOLY_WARNING(0, sender, t->iSeat, t->iFinishType);
            return 1;
        }
        case TELEGRAM::BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST: {
            auto* t = telegramOf<stSKILLEVENT_MESSAGE>(telegram);
            if (!t) return 0;
            BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(0, sender, t->bHasParams ? &t->stParams : nullptr);
            return 1;
        }
        case TELEGRAM::BOARD_SKILLEVENT_PROCESS:
            if (auto* t = telegramOf<stSKILLEVENT_PROCESS>(telegram)) {
                BOARD_SKILLEVENT_PROCESS(0, sender, t->iPointOfTime, t->iPNum, t->iBlock);
                return 1;
            }
            return 0;
        case TELEGRAM::BOARD_BACKGROUND_CREATE: {
            auto* t = telegramOf<stBOARD_BACKGROUND_CREATE>(telegram);
            if (!t) return 0;
            BOARD_BACKGROUND_CREATE(0, sender, t->szSceneName, t->iType);
            return 1;
        }
        case TELEGRAM::BOARD_BACKGROUND_DELETE: {
            auto* t = telegramOf<stBOARD_BACKGROUND_DELETE>(telegram);
            if (!t) return 0;
            BOARD_BACKGROUND_DELETE(0, sender, t->iType, t->bWithPopup != 0);
            return 1;
        }
        case TELEGRAM::BOARD_BACKGROUND_EXPANSION_DELETE: {
            auto* t = telegramOf<stBOARD_BACKGROUND_DELETE>(telegram);
            if (!t) return 0;
            BOARD_BACKGROUND_EXPANSION_DELETE(0, sender, t->iType);
            return 1;
        }
        case TELEGRAM::BOARD_GAMEINFO_PANEL: {
            BOARD_GAMEINFO_PANEL(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE: {
            auto* t = telegramOf<stPNumTel>(telegram);
            if (!t) return 0;
            BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(0, sender, t->iValue);
            return 1;
        }
        case TELEGRAM::BOARD_POP_DELETE_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE: {
            BOARD_POP_DELETE_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT: {
            auto* t = telegramOf<stKITBROOKMAP_SPECIALEFFECT>(telegram);
            if (!t) return 0;
            BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT(0, sender, t->iSeat, t->iValue);
            return 1;
        }
        case TELEGRAM::BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE: {
            auto* t = telegramOf<stKITBROOKMAP_SPECIALCHANGE>(telegram);
            if (!t) return 0;
            BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE(0, sender, t->iMode);
            return 1;
        }
        case TELEGRAM::BOARD_CREATE_CANNON: {
            BOARD_CREATE_CANNON(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_PLAY_USER_MONEY_STATE: {
            auto* t = telegramOf<stBOARD_PLAY_USER_MONEY_STATE>(telegram);
            if (!t) return 0;
            BOARD_PLAY_USER_MONEY_STATE(0, sender, t->iSeat, t->iKind, t->bFlag != 0);
            return 1;
        }
        case TELEGRAM::BOARD_SET_STARTINFO: {
            BOARD_SET_STARTINFO(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_POP_AUTOPLAY: {
            BOARD_POP_AUTOPLAY(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_POP_DEL_AUTOPLAY: {
            BOARD_POP_DEL_AUTOPLAY(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_CHANGE_PANNEL_GAINMONEY: {
            BOARD_CHANGE_PANNEL_GAINMONEY(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_CHANGE_PANNEL_TIME: {
            BOARD_CHANGE_PANNEL_TIME(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_POP_DECISION_PLAY_TURN: {
            auto* t = telegramOf<stBOARD_POP_DECISION_PLAY_TURN>(telegram);
            if (!t) return 0;
            BOARD_POP_DECISION_PLAY_TURN(0, sender, t->iVariant, t->iFirstSeat);
            return 1;
        }
        case TELEGRAM::BOARD_DECIDED_PLAY_TURN: {
            auto* t = telegramOf<stBOARD_DECIDED_PLAY_TURN>(telegram);
            if (!t) return 0;
            BOARD_DECIDED_PLAY_TURN(0, sender, t->iSeat, t->iCard);
            return 1;
        }
        case TELEGRAM::BOARD_DECIDED_PLAY_TURN_ANI: {
            BOARD_DECIDED_PLAY_TURN_ANI(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_DECIDED_PLAY_TURN_ANI_END: {
            BOARD_DECIDED_PLAY_TURN_ANI_END(0, sender);
            return 1;
        }
        case TELEGRAM::BOARD_VISIBLE_DICE_CONTROLEFFECT: {
            auto* t = telegramOf<stBOARD_DICE_GAUGEEFFECT>(telegram);
            if (!t) return 0;
            BOARD_VISIBLE_DICE_CONTROLEFFECT(0, sender, t->iSection, t->fValue);
            return 1;
        }
        default:
            return 0;
    }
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

