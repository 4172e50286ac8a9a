// @file The telegram records of the board's delayed presentation calls.
#pragma once

#include <cstdint>
#include <string>

#include "ingame/board/CObjectBoard.h"
#include "ingame/controller/CActiveSkillEffect.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/CSkillEventManager.h"
#include "rules/ACTIVE_SKILL_INFO.h"
#include "ui/Q7String.h"

// Each record holds the operation's arguments after (delay, sender), in order, except where its comment says
// otherwise. Texts are copied; a record never points into the caller's memory. Records shared by several
// operations of different argument lists name their fields by position.

/// Carries `BOARD_HUD_LUCKY_EFFECT`.
struct stBOARD_ACTIVE_SKILL_INFO : defaulTel {
    int32_t iSeat = 0;
    ACTIVE_SKILL_INFO stSkill{};
    int32_t iExtra = 0;
};
/// Carries `BOARD_ADD_CHAT`.
struct stBOARD_ADD_CHAT : defaulTel {
    int64_t llUserId = 0;
    std::string strText;  ///< a copy of the text
    int32_t iKind = 0;
    int32_t iX = 0;
    int32_t iY = 0;
};
/// Carries `BOARD_ALARM_BLOCK_RECOME`.
struct stBOARD_ALARM_BLOCK_RECOME : defaulTel {
    int32_t iSeat = 0;
    std::string strText;  ///< a copy of the text
    int32_t iX = 0;
};
/// Carries `BOARD_ALARM_CHAT`.
struct stBOARD_ALARM_CHAT : defaulTel {
    int32_t iSeat = 0;
    std::string strText;  ///< a copy of the text
    int32_t iX = 0;
};
/// Carries `BOARD_ALARM_EMOTICON`.
struct stBOARD_ALARM_EMOTICON : defaulTel {
    int32_t iSeat = 0;
    std::string strText;  ///< a copy of the text
    int32_t iX = 0;
};
/// Carries `BOARD_ARRIVAL_MARK`, `BOARD_MAGICITEM_ARRIVAL_MARK`.
struct stBOARD_ARRIVAL_MARK : defaulTel {
    int32_t iBlock = 0;
    uint8_t bShow = 0;
    int32_t iSeat = 0;
};
/// Carries `BOARD_BACKGROUND_CREATE`.
/// The type comes first, the scene name second.
struct stBOARD_BACKGROUND_CREATE : defaulTel {
    int32_t iType = 0;
    char szSceneName[32] = {};  ///< zero-terminated, cut to 31 bytes
};
/// Carries `BOARD_BACKGROUND_DELETE`, `BOARD_BACKGROUND_EXPANSION_DELETE`.
struct stBOARD_BACKGROUND_DELETE : defaulTel {
    int32_t iType = 0;
    uint8_t bWithPopup = 0;
};
/// Carries `BOARD_BLOCK_FOCUS`.
struct stBOARD_BLOCK_FOCUS : defaulTel {
    int32_t iBlock = 0;
    int32_t iDurationMs = 0;
    float fZoomAdd = 0;
};
/// Carries `BOARD_BOSS_ATTACK_CAST_EFFECT`, `BOARD_BOSS_ATTACK_EFFECT`.
struct stBOARD_BOSS_ATTACK_EFFECT : defaulTel {
    int32_t iValue0 = 0;
    int32_t iValue1 = 0;
    int32_t iValue2 = 0;
    uint8_t bValue3 = 0;
};
/// Carries `BOARD_BOSS_DICE_THROW`.
struct stBOARD_BOSS_DICE_THROW : defaulTel {
    int32_t iDie1 = 0;
    int32_t iDie2 = 0;
    int32_t iSeat = 0;
    uint8_t bWeakPointHit = 0;
    uint8_t bAbilityEffect = 0;
};
/// Carries `BOARD_BOSS_REGEN_UPDATE`, `BOARD_BOSS_APPEAR_PROCESS`, `BOARD_BOSS_DESTROY_ALL_TOWER`, `BOARD_LIRRA_ADMISSION_POPUP`.
struct stBOARD_BOSS_REGEN_UPDATE : defaulTel {
    int32_t iValue0 = 0;
    int32_t iValue1 = 0;
    int32_t iValue2 = 0;
    int32_t iValue3 = 0;
};
/// Carries `BOARD_CHANGE_MONEY_HUD_EFFECT`.
struct stBOARD_CHANGE_MONEY_HUD_EFFECT : defaulTel {
    uint8_t bReceive = 0;
    int32_t iSeat = 0;
    int64_t llAmount = 0;
};
/// Carries `BOARD_CHANGE_TURN`.
struct stBOARD_CHANGE_TURN : defaulTel {
    int32_t iSeat = 0;
    int32_t iSeconds = 0;
};
/// Carries `BOARD_CITY_DEED_PAPER_EFFECT`.
struct stBOARD_CITY_DEED_PAPER_EFFECT : defaulTel {
    int32_t iKind = 0;
    int32_t iBlockA = 0;
    int32_t iBlockB = 0;
    int32_t iSeatA = 0;
    int32_t iSeatB = 0;
    int64_t llMoney = 0;
};
/// Carries `BOARD_DECIDED_PLAY_TURN`.
struct stBOARD_DECIDED_PLAY_TURN : defaulTel {
    int32_t iSeat = 0;
    int32_t iCard = 0;
};
/// Carries `BOARD_DICERESULT_EFFECT`.
struct stBOARD_DICERESULT_EEFFECT : defaulTel {
    uint8_t bControlled = 0;
};
/// Carries `BOARD_DICE_CONTROL_ENVIRONMENT`.
struct stBOARD_DICE_CONTROL_ENVIRONMENT : defaulTel {
    int32_t iSeat = 0;
    int32_t iBlock = 0;
    uint8_t bBackwards = 0;
};
/// Carries `BOARD_DICE_GATHER_COUNT`.
/// The count comes first, the flag second.
struct stBOARD_DICE_GATHER_COUNT : defaulTel {
    int32_t iCount = 0;
    uint8_t bSuccess = 0;
};
/// Carries `BOARD_VISIBLE_DICE_CONTROLEFFECT`.
struct stBOARD_DICE_GAUGEEFFECT : defaulTel {
    int32_t iSection = 0;
    float fValue = 0;
};
/// Carries `BOARD_DICE_THROW`.
struct stBOARD_DICE_THROW : defaulTel {
    int32_t iDie1 = 0;
    int32_t iDie2 = 0;
    int32_t iSeat = 0;
    uint8_t bAbilityEffect = 0;
    uint8_t bDoubleEffect = 0;
};
/// Carries `BOARD_FLYING_MONEY`.
struct stBOARD_FLYING_MONEY : defaulTel {
    uint8_t bToSeat = 0;
    int32_t iSeat = 0;
    int64_t llAmount = 0;
};
/// Carries `BOARD_FLYMONEY_AMOUNT`.
struct stBOARD_FLYMONEY_AMOUNT : defaulTel {
    int64_t llAmount = 0;
};
/// Carries `BOARD_GATE_LINE`.
struct stBOARD_GATE_LINE : defaulTel {
    int32_t iBlock = 0;
    int32_t iTargetBlock = 0;
    uint8_t bFlag = 0;
};
/// Carries `BOARD_HUD_GROW_LUCKY_EFFECT`.
struct stBOARD_GROW_SKILL_INFO : defaulTel {
    int32_t iSeat = 0;
    int32_t iSkillUid = 0;
    int32_t iType = 0;
    int32_t iValue = 0;
    int32_t iMaxValue = 0;
    int32_t iFlag = 0;
};
/// Carries `BOARD_HUD_ABILITYEFFECT`.
struct stBOARD_HUD_ABILITYEFFECT : defaulTel {
    int32_t iSeat = 0;
    int32_t iKind = 0;
    int32_t iPercent = 0;
    int64_t llMoney = 0;
};
/// Carries `BOARD_HUD_ALERT_MESSAGE`.
struct stBOARD_HUD_ALERT_MESSAGE : defaulTel {
    int32_t iSeat = 0;
    Q7String strText;
};
/// Carries `BOARD_HUD_CLICK`.
struct stBOARD_HUD_CLICK : defaulTel {
    int32_t iServerSeat = 0;
    int32_t iSeat = 0;
};
/// Carries `BOARD_HUD_DEMAGE_EFFECT`.
struct stBOARD_HUD_DEMAGE_EFFECT : defaulTel {
    int32_t iSeat = 0;
    int32_t iSum = 0;
    uint8_t bSuccess = 0;
};
/// Carries `BOARD_HUD_LUCKY_EFFECT_POST`, `BOARD_HUD_LUCKY_EFFECT_END`.
struct stBOARD_HUD_LUCKY_EFFECT : defaulTel {
    int32_t iSeat = 0;
    CActiveSkillEffect effect;
};
/// Carries `BOARD_MUST_SELL_FOR_TOLL_CLICK`.
struct stBOARD_MUST_SELL_FOR_TOLL_CLICK : defaulTel {
    int64_t llAmount = 0;
};
/// Carries `BOARD_OPENNIGHT`.
struct stBOARD_OPENNIGHT : defaulTel {
    uint8_t bNight = 0;
};
/// Carries `BOARD_PARADE_CAR_ARRIVAL`.
struct stBOARD_PARADE_CAR_ARRIVAL : defaulTel {
    uint8_t cCount = 0;
    int32_t iServerSeats[4] = {-1, -1, -1, -1};
    int32_t iCar = 0;
};
/// Carries `BOARD_PARADE_CAR_COME_OUT`.
/// The special-stage flag travels as the telegram id (158 off, 323 on).
struct stBOARD_PARADE_CAR_COME_OUT : defaulTel {
    int32_t iBlock = 0;
};
/// Carries `BOARD_PARADE_CAR_MOVE`.
struct stBOARD_PARADE_CAR_MOVE : defaulTel {
    int32_t iSteps = 0;
    int32_t iCar = 0;
};
/// Carries `BOARD_PLAY_MONEY`.
struct stBOARD_PLAY_MONEY : defaulTel {
    int32_t iFromServerSeat = 0;
    int32_t iToServerSeat = 0;
    int64_t llAmount = 0;
};
/// Carries `BOARD_PLAY_USER_MONEY_STATE`.
struct stBOARD_PLAY_USER_MONEY_STATE : defaulTel {
    int32_t iSeat = 0;
    int32_t iKind = 0;
    uint8_t bFlag = 0;
};
/// Carries `BOARD_POP_ATTACK_DEFENCE`.
struct stBOARD_POP_ATTACK_DEFENCE : defaulTel {
    int32_t iServerSeat = 0;
    int32_t iCard = 0;
    int32_t iBlock = 0;
    int32_t iAttackerCard = 0;
};
/// Carries `BOARD_POP_BANKLOANS`.
struct stBOARD_POP_BANKLOANS : defaulTel {
    int32_t iSeat = 0;
    int64_t llAmount = 0;
    int32_t iCount = 0;
};
/// Carries `BOARD_POP_BANKRUPTCY`.
struct stBOARD_POP_BANKRUPTCY : defaulTel {
    int32_t iSeat = 0;
    int64_t llAmount = 0;
    int32_t iCount = 0;
};
/// Carries `BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE`.
struct stBOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE : defaulTel {
    int32_t iSeat = 0;
    int32_t iStep = 0;
};
/// Carries `BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER`.
struct stBOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER : defaulTel {
    int32_t iSeat = 0;
    int32_t iStep = 0;
};
/// Carries `BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT`.
struct stBOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT : defaulTel {
    int32_t iSeat = 0;
    int32_t iCard = 0;
};
/// Carries `BOARD_POP_CHANCECARD_OPEN`.
struct stBOARD_POP_CHANCECARD_OPEN : defaulTel {
    int32_t iCard = 0;
    int32_t iSeat = 0;
    uint8_t bShow = 0;
};
/// Carries `BOARD_POP_CITY_INFO`.
struct stBOARD_POP_CITY_INFO : defaulTel {
    int32_t iBlock = 0;
};
/// Carries `BOARD_POP_DECISION_PLAY_TURN`.
struct stBOARD_POP_DECISION_PLAY_TURN : defaulTel {
    int32_t iVariant = 0;
    int32_t iFirstSeat = 0;
};
/// Carries `BOARD_POP_EXCHANGE_CITY_SELECT`.
struct stBOARD_POP_EXCHANGE_CITY_SELECT : defaulTel {
    int32_t iSeat = 0;
    int32_t iStep = 0;
};
/// Carries `BOARD_POP_MUST_SELL_FOR_TOLL`.
struct stBOARD_POP_MUST_SELL_FOR_TOLL : defaulTel {
    int32_t iSeat = 0;
    int64_t llShortfall = 0;
    int32_t iLoanCount = 0;
};
/// Carries `BOARD_POP_NOTICE`.
struct stBOARD_POP_NOTICE : defaulTel {
    int32_t iNotice = 0;
    int32_t iSeat = 0;
};
/// Carries `BOARD_POP_SELECT_OLYMPIC_NOTICE`.
struct stBOARD_POP_SELECT_OLYMPIC_NOTICE : defaulTel {
    int32_t iSeat = 0;
    int32_t iLevel = 0;
};
/// Carries `BOARD_POP_STRUCT_ASK`.
struct stBOARD_POP_STRUCT_ASK : defaulTel {
    int32_t iBlock = 0;
    int32_t iServerSeat = 0;
    int32_t iAskKind = 0;
};
/// Carries `BOARD_POP_TAKE_OVER`.
struct stBOARD_POP_TAKE_OVER : defaulTel {
    int64_t llMoney = 0;
    int64_t llPrice = 0;
    int64_t llDiscount = 0;
    int32_t iSeat = 0;
    int32_t iBlock = 0;
    int32_t iKind = 0;
    int64_t llTakeOverMoney = 0;
};
/// Carries `BOARD_POP_TAX`.
struct stBOARD_POP_TAX : defaulTel {
    int32_t iSeat = 0;
    int64_t llMoney = 0;
    int64_t llTax = 0;
    int64_t llSaving = 0;
};
/// Carries `BOARD_POP_THROW_FESTIVAL_SELECT`.
struct stBOARD_POP_THROW_FESTIVAL_SELECT : defaulTel {
    int32_t iSeat = 0;
    int32_t iValue = 0;
};
/// Carries `BOARD_POP_TOLL_DEFENCE`.
struct stBOARD_POP_TOLL_DEFENCE : defaulTel {
    int32_t iServerSeat = 0;
    int32_t iCard = 0;
    int32_t iBlock = 0;
    int64_t llToll = 0;
};
/// Carries `BOARD_POP_DEL_NOTICE`.
struct stBOARD_POP_UP_TYPE : defaulTel {
    int32_t iType = 0;
};
/// Carries `BOARD_SELECT_TOUR_NOTICE`.
struct stBOARD_SELECT_TOUR_NOTICE : defaulTel {
    int32_t iSeat = 0;
    int32_t iMask = 0;
};
/// Carries `BOARD_SPACE_TRAVEL_CHOOSE`.
struct stBOARD_USER_SELECT : defaulTel {
    int32_t iSeat = 0;
    ACTIVE_SKILL_INFO stSkill{};
    int32_t iTravelType = 0;
};
/// Carries `BOARD_USE_DICE_FUNC`.
struct stBOARD_USE_DICE_FUNC : defaulTel {
    int32_t iKind = 0;
};
/// Carries `BOARD_USE_HUD_ALLRANKING`.
struct stBOARD_USE_HUD_ALLRANKING : defaulTel {
    uint8_t bShow = 0;
};
/// Carries `BOARD_USE_HUD_RANKING`.
struct stBOARD_USE_HUD_RANKING : defaulTel {
    int32_t iSeat = 0;
    uint8_t bShow = 0;
};
/// Carries `BOARD_BOSS_DESCRIPTION_ATTACK_SPOT`.
struct stBOSS_DESCRIPTION_ATTACK_SPOT : defaulTel {
    int32_t iIdleDelay = 0;
};
/// Carries `BOARD_HOMESKILL_EFECT`.
struct stHOMESKILL_EFFECT : defaulTel {
    int32_t iSeat = 0;
    int32_t iBlock = 0;
    int32_t iMode = 0;
};
/// Carries `BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE`.
struct stKITBROOKMAP_SPECIALCHANGE : defaulTel {
    int32_t iMode = 0;
};
/// Carries `BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT`.
struct stKITBROOKMAP_SPECIALEFFECT : defaulTel {
    int32_t iSeat = 0;
    int32_t iValue = 0;
};
/// Carries `BOARD_MONOPOLY_WARNING`.
struct stNET_MONOPOLY_WARNING : defaulTel {
    int32_t iSeat = 0;
    int32_t iFinishType = 0;
};
/// Carries `BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX`, `BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ`, `BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX`.
struct stNET_TURNSTATE_TIPDATA : defaulTel {
    int32_t iSeat = 0;
    int32_t iTurnState = 0;
    int32_t iSequence = 0;
    uint8_t bFlag = 0;
};
/// Carries `BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST`.
struct stSKILLEVENT_MESSAGE : defaulTel {
    stSKILLEVENT_PARAMS stParams{};
    uint8_t bHasParams = 0;  ///< the call carried parameters
};

namespace BOARD_TELEGRAM {
/// The parade car's come-out of a story special stage (the special-stage flag set).
constexpr int kParadeCarComeOutSpecial = 323;
}  // namespace BOARD_TELEGRAM
