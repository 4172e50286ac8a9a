// @file The packed bodies of the game packets the turn engine sends (turn, order, notices, warnings).
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/cPlayer.h"
#include "net/MsgWireRecords.h"
#include "rules/ACTIVE_SKILL_INFO.h"
#include "rules/stSTRUCT_INFO.h"

/// Game packet ids the turn engine sends.
enum eGAME_PACKET_ID : int {
    SC_STARTINFO = 18020,                      ///< the prepared game-information block (room)
    SC_TURN_STATE = 21008,                     ///< SScTurnState
    SC_DECISION_PLAY_TURN = 21009,             ///< SScDecisionPlayTurn
    SC_DECIDED_PLAY_TURN = 21010,              ///< SScDecidedPlayTurn
    SC_TURN_CHANGED = 21011,                   ///< SScTurnChanged
    SC_DO_TO_THROW_DICE = 21012,               ///< stScDotoThrowDice
    SC_DONE_THROW_DICE = 21013,                ///< SScDoneThrowDice
    SC_MOVE_PLAYER = 21014,                    ///< SScMovePlayer
    SC_FORCE_MOVE_PLAYER = 21015,              ///< SScForceMovePlayer
    SC_CHANGE_STRUCT_FREE = 22002,             ///< one int32 spn
    SC_CHANGE_STRUCT_ASK = 22003,              ///< SScChangeStructAsk
    SC_CHANGE_STRUCT = 22004,                  ///< SScChangeStruct
    SC_RGN_CHANGED = 22005,                    ///< SScRgnChanged
    SC_ISLAND_CHARGE_CHOOSE = 22006,           ///< SScIslandChargeChoose
    SC_SPACE_TRAVEL_CHOOSE = 22008,            ///< spn, skill, uint16 count, int32 option codes
    SC_SPACE_TRAVEL = 22009,                   ///< SScSpaceTravel
    SC_MUST_SELL_FOR_TOLL = 22010,             ///< SScMustSellForToll
    SC_SELL_FOR_TOLL = 22011,                  ///< SScSellForToll
    SC_TAKE_OVER_DECIDE = 22012,               ///< SScTakeOverDecide
    SC_TAKE_OVER = 22013,                      ///< SScTakeOver
    SC_TAX = 22016,                            ///< SScTax
    SC_BANKRUPTCY = 22017,                     ///< SScBankruptcy
    SC_MONOPOLY = 22018,                       ///< uint16 count, then SScMonopoly records (net/MsgWireRecords.h)
    SC_CREATE_OLYMPIC_CHOOSE = 22019,          ///< SScCreateOlympicChoose
    SC_CREATE_OLYMPIC = 22020,                 ///< SScCreateOlympic
    SC_DELETE_OLYMPIC = 22021,                 ///< SScDeleteOlympic
    SC_PLAY_MONEY_STATE = 22022,               ///< SScPlayMoneyState
    SC_USER_MONEY_STATE = 22023,               ///< SScUserMoneyState
    SC_AUTOPLAY = 22024,                       ///< SScAutoPlay
    SC_KEEP_CHANCE_CARD_USE_CHOOSE = 22025,    ///< SScKeepChanceCardUseChoose
    SC_KEEP_CHANCE_CARD_USE = 22026,           ///< SScKeepChanceCardUse
    SC_FORCE_SELL = 23000,                     ///< SScChangeStruct
    SC_SEND_GK_STATE = 23008,                  ///< SScSendGKState
    SC_CREATE_FESTIVAL = 23009,                ///< int32 count, then SScCreateFestival records
    SC_GAME_NOTIFY = 23010,                    ///< SScGameNotify
    SC_CHANGE_WIN_TOT_GAIN_MONAY = 23016,      ///< int64 total win gain
    SC_CHECK_FINISH_WARNNING = 23017,          ///< SScGameFinishWarnning
    SC_ABILITY_DISCOUNT_EFFECT = 23018,        ///< SScAbilityDiscountEffect
    SC_BLACKHOLE_CHOOSE = 23022,               ///< SScBlackHoleChoose
    SC_BLACKHOLE_CREATE = 23023,               ///< SScBlackHoleCreate
    SC_THEMEPARK_BEFORE_OPENNIGHT = 24002,     ///< one uint8
    SC_THEMEPARK_OPENNIGHT = 24003,            ///< one uint8
    SC_THEMEPARK_PARADE_CAR_COME_OUT = 24004,  ///< one int32 block
    SC_THEMEPARK_PARADE_CAR_MOVE = 24005,      ///< one int32 block
    SC_THEMEPARK_PARADE_CAR_ARRIVAL = 24006,   ///< SScThemeparkParadeCarArrival
    SC_THEMEPARK_GATE_SELECT = 24007,          ///< one int32 spn
    SC_THEMEPARK_GATE_NOTI = 24008,            ///< SScThemeparkGateNoti
    SC_ARROW_ONOFF = 25052,                    ///< SScArrowOnOff
    SC_MOVE_PLAYER_GATE = 25104,               ///< SScMovePlayer
    SC_TOTAL_PLAY_MONEY_INFO = 25108,          ///< SScTotalPlayMoneyInfo
    SC_BETTING_MACAU_SELECT = 25114,           ///< one int32 spn
    SC_ORIGINAL_MOVE_POS = 25194,              ///< SScOriginalMovePos
    SC_MOVE_SPECIAL_RGN_CHOICE = 25197,        ///< SScMoveSpecialRgnChoice
    SC_TRAVEL_MYLAND_MOVE_CHOICE = 25217,      ///< one int32 spn
};

#pragma pack(push, 1)

/// 21008, 17 bytes: 0 spn, 4 iTurnState, 8 iTurnLimitSec, 12 iTurnOriSec, 16 bStopTimeCheckFlag.
struct SScTurnState {
    int32_t iSvrPNum;           ///< player the state belongs to
    int32_t iTurnState;         ///< TURN_STATE_*
    int32_t iTurnLimitSec;      ///< time to show, seconds
    int32_t iTurnOriSec;        ///< table time of the state, seconds
    uint8_t bStopTimeCheckFlag; ///< 1: no visible deadline (entered without extras)
};
static_assert(sizeof(SScTurnState) == 17, "SScTurnState is 17 bytes");

/// 21009, 4 bytes: 0 iFirstTurnSvrPNum.
struct SScDecisionPlayTurn {
    int32_t iFirstTurnSvrPNum; ///< the first player
};
static_assert(sizeof(SScDecisionPlayTurn) == 4, "SScDecisionPlayTurn is 4 bytes");

/// 21010, 9 bytes: 0 spn, 4 iSelectTurnCardPos, 8 bSelectedDoneFlag.
struct SScDecidedPlayTurn {
    int32_t iSvrPNum;           ///< the player
    int32_t iSelectTurnCardPos; ///< order slot the player got
    uint8_t bSelectedDoneFlag;  ///< every slot is taken
};
static_assert(sizeof(SScDecidedPlayTurn) == 9, "SScDecidedPlayTurn is 9 bytes");

/// 21011, 13 bytes: 0 spn, 4 iLeftTurnToTheEnd, 8 iLeftTime, 12 bIsMyTurnEffect.
struct SScTurnChanged {
    int32_t iSvrPNum;          ///< player whose turn begins
    int32_t iLeftTurnToTheEnd; ///< game turns left
    int32_t iLeftTime;         ///< game time left, seconds
    uint8_t bIsMyTurnEffect;   ///< 1: show the my-turn effect
};
static_assert(sizeof(SScTurnChanged) == 13, "SScTurnChanged is 13 bytes");

/// 21012, 42 bytes: 0 spn, 4 island escape, 5 throw again, 6 dice count, 10 gather count, 14 skill.
struct stScDotoThrowDice {
    int32_t iSvrPNum;          ///< the thrower
    uint8_t bIslandEscape;     ///< 1: an attempt to leave the deserted island
    uint8_t bThrowAgain;       ///< 1: a throw again, granted by a double
    int32_t iDiceCount;        ///< dice of the throw (1 or 2)
    int32_t iGatherCount;      ///< the player's dice gather count
    ACTIVE_SKILL_INFO stSkill; ///< skill fired at the start of the throw
};
static_assert(sizeof(stScDotoThrowDice) == 42, "stScDotoThrowDice is 42 bytes");

/// 21013, 201 bytes: the result of a throw.
///
/// | off | type  | field |
/// |-----|-------|-------|
/// | 0   | i32   | iSvrPNum |
/// | 4   | i32   | iDiceCount (values that follow: 2) |
/// | 8   | i32   | iDice[3] (the third is 0) |
/// | 20  | i32   | iThrowDiceState: 1 normal, 2 move doubled, 3 move reversed, 4 island throw without a double |
/// | 24  | u8    | bDoubleFlag, 25 useDiceBooster, 26 applyAbilityDiceGage, 27 applyAbilityIslandEscape |
/// | 28  | skill | stSkillDiceFirstDouble, 56 stSkillDiceGage, 84 stSkillDiceValueBooster, 112 stSkillDiceTarnelMoney, 140 stSkillDiceAbility, 168 stSkillDiceReverseMove |
/// | 196 | i32   | nGatherCount |
/// | 200 | u8    | bGatherFlag |
struct SScDoneThrowDice {
    int32_t iSvrPNum;                          ///< the thrower
    int32_t iDiceCount;                        ///< dice values that follow (2)
    int32_t iDice[3];                          ///< first die, second die, a third value (0)
    int32_t iThrowDiceState;                   ///< 1 normal, 2 doubled, 3 reversed, 4 island throw without a double
    uint8_t bDoubleFlag;                       ///< both dice equal
    uint8_t useDiceBooster;                    ///< the reserved double booster made the double
    uint8_t applyAbilityDiceGage;              ///< the gauge decided the dice
    uint8_t applyAbilityIslandEscape;          ///< the island escape ability made or is credited with the double
    ACTIVE_SKILL_INFO stSkillDiceFirstDouble;  ///< the pending double skill used
    ACTIVE_SKILL_INFO stSkillDiceGage;         ///< the dice accuracy skill that fired
    ACTIVE_SKILL_INFO stSkillDiceValueBooster; ///< the double-distance skill armed for the walk
    ACTIVE_SKILL_INFO stSkillDiceTarnelMoney;  ///< always empty here
    ACTIVE_SKILL_INFO stSkillDiceAbility;      ///< the double skill that fired
    ACTIVE_SKILL_INFO stSkillDiceReverseMove;  ///< the reverse skill armed for the walk
    int32_t nGatherCount;                      ///< the thrower's dice gather count after the throw
    uint8_t bGatherFlag;                       ///< this was the guaranteed controlled throw
};
static_assert(sizeof(SScDoneThrowDice) == 201, "SScDoneThrowDice is 201 bytes");
static_assert(offsetof(SScDoneThrowDice, stSkillDiceFirstDouble) == 28, "first double skill at 28");
static_assert(offsetof(SScDoneThrowDice, nGatherCount) == 196, "gather count at 196");

/// 21014 (and 25104 through a gate), 21 bytes: 0 spn, 4 iNewPos, 8 iMoveKind, 12 bBackward,
/// 13 iGateBlock, 17 iLaps.
struct SScMovePlayer {
    int32_t iSvrPNum;   ///< the mover
    int32_t iNewPos;    ///< destination block
    int32_t iMoveKind;  ///< move kind (0 dice, 1 effect, 2 travel, 3 through a gate, 5 past the raised block)
    uint8_t bBackward;  ///< 1: the walk goes backwards
    int32_t iGateBlock; ///< the linked gate block the walk leaves through, 0 none
    int32_t iLaps;      ///< distance / block count (0 below one lap)
};
static_assert(sizeof(SScMovePlayer) == 21, "SScMovePlayer is 21 bytes");

/// 21015, 12 bytes: 0 spn, 4 iNewPos, 8 iType.
struct SScForceMovePlayer {
    int32_t iSvrPNum; ///< the moved player
    int32_t iNewPos;  ///< destination block
    int32_t iType;    ///< force-move kind
};
static_assert(sizeof(SScForceMovePlayer) == 12, "SScForceMovePlayer is 12 bytes");

/// 22009, 8 bytes: 0 spn, 4 iRgnNum (-1: no travel).
struct SScSpaceTravel {
    int32_t iSvrPNum; ///< the traveller (0 when declined)
    int32_t iRgnNum;  ///< destination, -1 none
};
static_assert(sizeof(SScSpaceTravel) == 8, "SScSpaceTravel is 8 bytes");

/// 22026, 48 bytes: 0 spn, 4 iChanceCardNo, 8 iRgnNum, 12 iAttackSvrPNum, 16 iAttackChanceCardNo, 20 stSkill.
struct SScKeepChanceCardUse {
    int32_t iSvrPNum;            ///< the card's user
    int32_t iChanceCardNo;       ///< the card
    int32_t iRgnNum;             ///< block the card acted on
    int32_t iAttackSvrPNum;      ///< the attacker the card answered
    int32_t iAttackChanceCardNo; ///< the attacker's card, 0 none
    ACTIVE_SKILL_INFO stSkill;   ///< skill that answered the card
};
static_assert(sizeof(SScKeepChanceCardUse) == 48, "SScKeepChanceCardUse is 48 bytes");

/// 23018, 20 bytes: 0 spn, 4 iAbilityKind, 8 iAbilityPercent, 12 tDiscountMoney.
struct SScAbilityDiscountEffect {
    int32_t iSvrPNum;        ///< the player
    int32_t iAbilityKind;    ///< ability kind
    int32_t iAbilityPercent; ///< ability value, per mille
    int64_t tDiscountMoney;  ///< money saved
};
static_assert(sizeof(SScAbilityDiscountEffect) == 20, "SScAbilityDiscountEffect is 20 bytes");

/// 23022, 40 bytes: 0 spn, 4 iCrateType, 8 iWhiteHollPos, 12 stSkill.
struct SScBlackHoleChoose {
    int32_t iSvrPNum;          ///< the chooser
    int32_t iCrateType;        ///< extra value of the offer
    int32_t iWhiteHollPos;     ///< the block that may not be chosen
    ACTIVE_SKILL_INFO stSkill; ///< skill that fired
};
static_assert(sizeof(SScBlackHoleChoose) == 40, "SScBlackHoleChoose is 40 bytes");

/// 23023, 8 bytes: 0 iWhiteHolePos, 4 iBlackHolePos (both 0: the pair is removed).
struct SScBlackHoleCreate {
    int32_t iWhiteHolePos; ///< white-hole block
    int32_t iBlackHolePos; ///< black-hole block
};
static_assert(sizeof(SScBlackHoleCreate) == 8, "SScBlackHoleCreate is 8 bytes");

/// 24006, 17 bytes: 0 cCount, 1 iSvrPNum[4] (-1 after the last).
struct SScThemeparkParadeCarArrival {
    uint8_t cCount;      ///< players the parade carries
    int32_t iSvrPNum[4]; ///< the carried players in order, -1 after the last
};
static_assert(sizeof(SScThemeparkParadeCarArrival) == 17, "SScThemeparkParadeCarArrival is 17 bytes");

/// 24008, 8 bytes: 0 iCurPos, 4 iGatePos (0: the link is removed).
struct SScThemeparkGateNoti {
    int32_t iCurPos;  ///< the gate the link starts from
    int32_t iGatePos; ///< the gate it leads to
};
static_assert(sizeof(SScThemeparkGateNoti) == 8, "SScThemeparkGateNoti is 8 bytes");

/// 25052, 8 bytes: 0 spn, 4 iRgnNum.
struct SScArrowOnOff {
    int32_t iSvrPNum; ///< the player
    int32_t iRgnNum;  ///< block of the arrival arrow
};
static_assert(sizeof(SScArrowOnOff) == 8, "SScArrowOnOff is 8 bytes");

/// 25194, 8 bytes: 0 spn, 4 iMovePos.
struct SScOriginalMovePos {
    int32_t iSvrPNum; ///< the player
    int32_t iMovePos; ///< where the unshortened walk would have ended
};
static_assert(sizeof(SScOriginalMovePos) == 8, "SScOriginalMovePos is 8 bytes");

/// 25197, 8 bytes: 0 iGKNum, 4 spn.
struct SScMoveSpecialRgnChoice {
    int32_t iGKNum;   ///< extra value of the offer (the chance card)
    int32_t iSvrPNum; ///< the chooser
};
static_assert(sizeof(SScMoveSpecialRgnChoice) == 8, "SScMoveSpecialRgnChoice is 8 bytes");

/// 22006, 8 bytes: 0 spn, 4 iLeftTurnToEscape.
struct SScIslandChargeChoose {
    int32_t iSvrPNum;          ///< the player on the island
    int32_t iLeftTurnToEscape; ///< turns left before the automatic escape
};
static_assert(sizeof(SScIslandChargeChoose) == 8, "SScIslandChargeChoose is 8 bytes");

/// 22020, 89 bytes: 0 spn, 4 iRgnNum, 8 stSturctInfo (81).
struct SScCreateOlympic {
    int32_t iSvrPNum;           ///< the player
    int32_t iRgnNum;            ///< festival block, -1 none
    stSTRUCT_INFO stSturctInfo; ///< the block's record
};
static_assert(sizeof(SScCreateOlympic) == 89, "SScCreateOlympic is 89 bytes");

/// 22024, 5 bytes: 0 iSvrPNum, 4 cAutoPlay.
struct SScAutoPlay {
    int32_t iSvrPNum;  ///< the player
    uint8_t cAutoPlay; ///< 0 none, 1 first missed deadline, 2 automatic
};
static_assert(sizeof(SScAutoPlay) == 5, "SScAutoPlay is 5 bytes");

/// 23010, 12 bytes: 0 spn, 4 iGameNotifyKind, 8 iGameNotifyExtra.
struct SScGameNotify {
    int32_t iSvrPNum;         ///< player the notice is about
    int32_t iGameNotifyKind;  ///< GAME_NOTIFY_KIND_*
    int32_t iGameNotifyExtra; ///< notice value
};
static_assert(sizeof(SScGameNotify) == 12, "SScGameNotify is 12 bytes");

/// 23017, 8 bytes: 0 iSvrPNum, 4 iRgnNum.
struct SScGameFinishWarnning {
    int32_t iSvrPNum; ///< player one step from winning
    int32_t iRgnNum;  ///< the block just acquired
};
static_assert(sizeof(SScGameFinishWarnning) == 8, "SScGameFinishWarnning is 8 bytes");

/// 22003, 12 bytes: 0 spn, 4 iRgnNum, 8 iBuildType (the build offer kind).
struct SScChangeStructAsk {
    int32_t iSvrPNum;   ///< the asked player
    int32_t iRgnNum;    ///< the block
    int32_t iBuildType; ///< build offer kind: 0 normal, 1 hammer, 2 upgraded hammer, 3 land-up rule
};
static_assert(sizeof(SScChangeStructAsk) == 12, "SScChangeStructAsk is 12 bytes");

/// 22004 (and 23000, the forced sale), 117 bytes: 0 spn, 4 iRgnNum, 8 stStructInfo (81), 89 stSkill.
struct SScChangeStruct {
    int32_t iSvrPNum;           ///< the player who built or sold
    int32_t iRgnNum;            ///< the block
    stSTRUCT_INFO stStructInfo; ///< the block's new record
    ACTIVE_SKILL_INFO stSkill;  ///< skill that fired with the change
};
static_assert(sizeof(SScChangeStruct) == 117, "SScChangeStruct is 117 bytes");
static_assert(offsetof(SScChangeStruct, stSkill) == 89, "SScChangeStruct skill at 89");

/// 22005, 93 bytes: 0 spn, 4 iRgnNum, 8 stStructInfo (81), 89 iChangeType.
struct SScRgnChanged {
    int32_t iSvrPNum;           ///< the player who caused the change
    int32_t iRgnNum;            ///< the block
    stSTRUCT_INFO stStructInfo; ///< the block's new record
    int32_t iChangeType;        ///< 0 plain, 1 pass multiplier down, 2 up
};
static_assert(sizeof(SScRgnChanged) == 93, "SScRgnChanged is 93 bytes");

/// 22010, 53 bytes: 0 spn, 4 tNeedMoney, 12 loanGold, 20 iSkillDiscountLoanUID, 24 stSkillDiscountLoan,
/// 52 cLoanCount.
struct SScMustSellForToll {
    int32_t iSvrPNum;                     ///< the payer
    int64_t tNeedMoney;                   ///< amount owed
    int64_t loanGold;                     ///< gold a loan would cost
    int32_t iSkillDiscountLoanUID;        ///< UID of the loan-discount skill, 0 none
    ACTIVE_SKILL_INFO stSkillDiscountLoan; ///< the loan-discount skill that applies
    uint8_t cLoanCount;                   ///< loans still available
};
static_assert(sizeof(SScMustSellForToll) == 53, "SScMustSellForToll is 53 bytes");
static_assert(offsetof(SScMustSellForToll, cLoanCount) == 52, "cLoanCount at 52");

/// 22011, 3244 bytes: 0 spn, 4 the 40 ownership records.
struct SScSellForToll {
    int32_t iSvrPNum;                              ///< the seller
    stSTRUCT_INFO stStructInfo[MAX_STRUCT_INFO_NUM]; ///< every record after the sale
};
static_assert(sizeof(SScSellForToll) == 3244, "SScSellForToll is 3244 bytes");

/// 22012, 20 bytes: 0 spn, 4 iRgnNum, 8 iTakeOverType, 12 tTakeOverMoney.
struct SScTakeOverDecide {
    int32_t iSvrPNum;       ///< the player who decides
    int32_t iRgnNum;        ///< the block
    int32_t iTakeOverType;  ///< 1 normal; 2 a positive defence price, 0 a free one
    int64_t tTakeOverMoney; ///< the takeover price
};
static_assert(sizeof(SScTakeOverDecide) == 20, "SScTakeOverDecide is 20 bytes");

/// 22013, 20 bytes: 0 iTakerSvrPNum, 4 iTakenSvrPNum, 8 iRgnNum, 12 tTakeMoney.
struct SScTakeOver {
    int32_t iTakerSvrPNum; ///< the new owner
    int32_t iTakenSvrPNum; ///< the previous owner
    int32_t iRgnNum;       ///< the block
    int64_t tTakeMoney;    ///< the price paid
};
static_assert(sizeof(SScTakeOver) == 20, "SScTakeOver is 20 bytes");

/// 22016, 48 bytes: 0 spn, 4 tTotalTax, 12 tTotFortune, 20 stSkillFreeTax.
struct SScTax {
    int32_t iSvrPNum;             ///< the taxed player
    int64_t tTotalTax;            ///< tax due
    int64_t tTotFortune;          ///< taxable estate
    ACTIVE_SKILL_INFO stSkillFreeTax; ///< skill that waived the tax
};
static_assert(sizeof(SScTax) == 48, "SScTax is 48 bytes");

/// 22017, 63 bytes: 0 spn, 4 the player's PLAYSTATE.
struct SScBankruptcy {
    int32_t iSvrPNum;    ///< the bankrupt player
    PLAYSTATE PlayState; ///< his play state after the bankruptcy
};
static_assert(sizeof(SScBankruptcy) == 63, "SScBankruptcy is 63 bytes");

/// 22019, 36 bytes: 0 spn, 4 iNowOlympicCnt, 8 stSkillFreeOlympicOpen.
struct SScCreateOlympicChoose {
    int32_t iSvrPNum;                         ///< the chooser
    int32_t iNowOlympicCnt;                   ///< the festival level counter
    ACTIVE_SKILL_INFO stSkillFreeOlympicOpen; ///< the free-festival skill that fired
};
static_assert(sizeof(SScCreateOlympicChoose) == 36, "SScCreateOlympicChoose is 36 bytes");

/// 22021, 89 bytes: 0 iRgnNum, 4 owner, 8 stSturctInfo (81).
struct SScDeleteOlympic {
    int32_t iRgnNum;            ///< the block
    int32_t iSvrPNum;           ///< its owner
    stSTRUCT_INFO stSturctInfo; ///< its record without the festival
};
static_assert(sizeof(SScDeleteOlympic) == 89, "SScDeleteOlympic is 89 bytes");

/// 22022, 72 bytes: one money transfer; a side outside 0..3 is the bank (-1, money 0).
///
/// | off | type  | field |
/// |-----|-------|-------|
/// | 0   | i32   | iSrcSvrPNum |
/// | 4   | i64   | tSrcPlayMoney |
/// | 12  | i32   | iDstSvrPNum |
/// | 16  | i64   | tDstPlayMoney |
/// | 24  | i64   | tChangedPlayMoney |
/// | 32  | i32   | iMoneyState |
/// | 36  | f32   | fDelaySec |
/// | 40  | skill | stSkill |
/// | 68  | i32   | iSkillSvrPNum |
struct SScPlayMoneyState {
    int32_t iSrcSvrPNum;       ///< payer, -1 the bank
    int64_t tSrcPlayMoney;     ///< payer's money after the payment
    int32_t iDstSvrPNum;       ///< receiver, -1 the bank
    int64_t tDstPlayMoney;     ///< receiver's money after the payment
    int64_t tChangedPlayMoney; ///< amount
    int32_t iMoneyState;       ///< MONEY_STATE_*
    float fDelaySec;           ///< seconds before the money animation
    ACTIVE_SKILL_INFO stSkill; ///< skill that fired
    int32_t iSkillSvrPNum;     ///< skill owner
};
static_assert(sizeof(SScPlayMoneyState) == 72, "SScPlayMoneyState is 72 bytes");
static_assert(offsetof(SScPlayMoneyState, stSkill) == 40, "SScPlayMoneyState skill at 40");

/// 22023, 82 bytes: one player's money changed out of the bank.
///
/// | off | type  | field |
/// |-----|-------|-------|
/// | 0   | i32   | iSvrPNum |
/// | 4   | i64   | tUserMoney (account money) |
/// | 12  | i64   | tPlayMoney |
/// | 20  | i64   | tChangedPlayMoney |
/// | 28  | i64   | tChangedUserMoney |
/// | 36  | u8    | bEffectFlag |
/// | 37  | i32   | iUserMoneyKind |
/// | 41  | u8    | useWithDrawBooster |
/// | 42  | f32   | fDelaySec |
/// | 46  | i64   | tWinTotGainMoney |
/// | 54  | skill | stSkill |
struct SScUserMoneyState {
    int32_t iSvrPNum;           ///< the player
    int64_t tUserMoney;         ///< account money
    int64_t tPlayMoney;         ///< money in the game
    int64_t tChangedPlayMoney;  ///< change of the game money (the salary shown)
    int64_t tChangedUserMoney;  ///< change added to the withdraw totals
    uint8_t bEffectFlag;        ///< 1: a salary was paid
    int32_t iUserMoneyKind;     ///< WithDrawKind_*
    uint8_t useWithDrawBooster; ///< the salary booster applied
    float fDelaySec;            ///< seconds before the effect
    int64_t tWinTotGainMoney;   ///< the game's total win gain
    ACTIVE_SKILL_INFO stSkill;  ///< skill that fired
};
static_assert(sizeof(SScUserMoneyState) == 82, "SScUserMoneyState is 82 bytes");
static_assert(offsetof(SScUserMoneyState, fDelaySec) == 42, "SScUserMoneyState delay at 42");
static_assert(offsetof(SScUserMoneyState, stSkill) == 54, "SScUserMoneyState skill at 54");

/// 22025, 29 bytes: the defender may use a kept defence card.
struct SScKeepChanceCardUseChoose {
    int32_t iAttackPNum;          ///< the attacker (or the toll's receiver)
    int32_t iDefendPNum;          ///< the player who may defend
    int32_t iChanceCardNo;        ///< the kept card offered
    int32_t attackerChanceCardNo; ///< the attacker's card, 0 none
    int32_t iRgnNum;              ///< the block
    uint8_t cState;               ///< 0 toll defence, 1 attack defence, 2 rule-change defence
    int64_t tPassMoney;           ///< the toll for kind 0
};
static_assert(sizeof(SScKeepChanceCardUseChoose) == 29, "SScKeepChanceCardUseChoose is 29 bytes");

/// 23008, 10 bytes: 0 spn, 4 the six chance-card counters.
struct SScSendGKState {
    int32_t iSvrPNum;      ///< the player
    stGK_STATE stGKState;  ///< his six chance-card counters
};
static_assert(sizeof(SScSendGKState) == 10, "SScSendGKState is 10 bytes");

/// One player of 25108, 20 bytes: 0 iSvrPNum (-1 none), 4 tPlayMoney, 12 the change.
struct MoneyInfo {
    int32_t iSvrPNum;          ///< the player, -1 none
    int64_t tPlayMoney;        ///< his money after the transfer
    int64_t tChangedPlayMoney; ///< his amount
};
static_assert(sizeof(MoneyInfo) == 20, "MoneyInfo is 20 bytes");

/// 25108, 141 bytes: one player pays or receives money from several at once.
///
/// | off | type  | field |
/// |-----|-------|-------|
/// | 0   | u8    | bIsDstHaveMoney |
/// | 1   | 4 x 20 | stMoneyInfo |
/// | 81  | i32   | iDstSvrPNum |
/// | 85  | i64   | tDstTMoney |
/// | 93  | i64   | tChangedPlayMoney |
/// | 101 | i32   | iMoneyState |
/// | 105 | f32   | fDelaySec |
/// | 109 | skill | stSkill |
/// | 137 | i32   | iSkillSvrPNum |
struct SScTotalPlayMoneyInfo {
    uint8_t bIsDstHaveMoney;   ///< 1: the main player receives, 0: he pays
    MoneyInfo stMoneyInfo[4];  ///< the other players (-1 none)
    int32_t iDstSvrPNum;       ///< the main player
    int64_t tDstTMoney;        ///< his money after the transfer
    int64_t tChangedPlayMoney; ///< his total amount
    int32_t iMoneyState;       ///< MONEY_STATE_*
    float fDelaySec;           ///< seconds before the money animation
    ACTIVE_SKILL_INFO stSkill; ///< skill that fired
    int32_t iSkillSvrPNum;     ///< skill owner
};
static_assert(sizeof(SScTotalPlayMoneyInfo) == 141, "SScTotalPlayMoneyInfo is 141 bytes");
static_assert(offsetof(SScTotalPlayMoneyInfo, iDstSvrPNum) == 81, "iDstSvrPNum at 81");
static_assert(offsetof(SScTotalPlayMoneyInfo, stSkill) == 109, "SScTotalPlayMoneyInfo skill at 109");

#pragma pack(pop)

/// Kinds of a play-money movement (SScPlayMoneyState::iMoneyState).
enum MONEY_STATE : int32_t {
    MONEY_STATE_NONE = 0,
    MONEY_STATE_NORMAL = 1,
    MONEY_STATE_TOLL = 2,
    MONEY_STATE_TAX = 3,
    MONEY_STATE_DONATION = 4,
    MONEY_STATE_RECV_TAX = 5,
    MONEY_STATE_STRUCT_SALE = 6,
    MONEY_STATE_TOLL_SIDE_EFFECT = 7,
    MONEY_STATE_BUILD_STRUCT = 8,
};

/// Why money came out of the bank (SScUserMoneyState::iUserMoneyKind, the withdraw totals).
enum WithDrawKind : int32_t {
    WithDrawKind_Init = 0,
    WithDrawKind_Start = 1,
    WithDrawKind_Loan = 2,
    WithDrawKind_Bankrupt = 3,
    WithDrawKind_WinMonoplay = 4,
    WithDrawKind_Salary_Bokbulbok = 5,
    Max_WithDrawKind = 6,  ///< count of the kinds
};

/// Game notice kinds (SScGameNotify::iGameNotifyKind).
enum GAME_NOTIFY_KIND : int32_t {
    GAME_NOTIFY_KIND_NONE = 0,
    GAME_NOTIFY_KIND_NOT_ENOUGH_SEED_MONEY = 1,
    GAME_NOTIFY_KIND_NOT_ENOUGH_TARNEL_MONEY = 2,
    GAME_NOTIFY_KIND_DOUBLE_3_PENALTY = 3,  ///< third double in a row: to the island
    GAME_NOTIFY_KIND_OLYMPIC_NOT_ENOUGH_MONEY = 4,
    GAME_NOTIFY_KIND_OLYMPIC_NOT_ENOUGH_CITY = 5,
    GAME_NOTIFY_KIND_START_BUILD = 6,
    GAME_NOTIFY_KIND_NOT_ENOUGH_CITY = 7,
    GAME_NOTIFY_KIND_NOT_ENOUGH_BUILD_MONEY = 8,
    GAME_NOTIFY_KIND_NOT_ENOUGH_MONEY = 9,
    GAME_NOTIFY_KIND_TIME_OVER = 10,  ///< the engine acted for a player whose time ran out
    GAME_NOTIFY_KIND_NOT_ATTACK_CITY = 11,
    GAME_NOTIFY_KIND_NOT_CHANGE_CITY = 12,
    GAME_NOTIFY_KIND_NOT_TRANSFER_CITY = 13,
    GAME_NOTIFY_KIND_NOT_MOVE_TO_OLYMPIC = 14,
    GAME_NOTIFY_KIND_BOKBULBOK_NOT_CITY = 15,
    GAME_NOTIFY_KIND_TOLL_BY_LOAN = 16,
    GAME_NOTIFY_KIND_NOT_ENOUGH_MONEY_TRAVEL = 17,
    GAME_NOTIFY_KIND_NOT_MOVE_TO_BLACKHOLE = 18,
    GAME_NOTIFY_KIND_TAKEOVER_NOT_ENOUGH_MONEY = 19,
    GAME_NOTIFY_KIND_NOT_MOVE_TO_PARADE_CAR = 20,
    GAME_NOTIFY_KIND_TARGET_RGN_DISABLE = 22,
    GAME_NOTIFY_KIND_EMPTY_TAKEOVER = 32,  ///< no city left for the takeover contract (the client's notice 55)
};

// The bodies of the other game packets (attacks, chance cards, mini-games, skills, special boards).
#include "rules/GamePacketBodies.h"
