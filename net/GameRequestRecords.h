// @file The packed client-to-server records of the in-game requests (the bodies of the SCs* messages).
#pragma once

#include <cstdint>

#include "rules/stSTRUCT_INFO.h"

#pragma pack(push, 1)

// Each record is the whole body of one request, copied byte for byte. The first field identifies the
// sender: `iUserNum` (the user number) or `iSvrPNum` (the server seat 0..3). One-byte flags are uint8_t.

/// 8 bytes: 0 iUserNum, 4 iSelectTurnCardPos.
struct SCsDecidedPlayTurn {
    int32_t iUserNum;           ///< sender's user number
    int32_t iSelectTurnCardPos; ///< order card 0..3
};
static_assert(sizeof(SCsDecidedPlayTurn) == 8, "SCsDecidedPlayTurn is 8 bytes");

/// 12 bytes: 0 iUserNum, 4 fDiceGageCount (float32), 8 iDiceFuncKind.
struct SCsDoneThrowDice {
    int32_t iUserNum;      ///< sender's user number
    float fDiceGageCount;  ///< gauge value at release
    int32_t iDiceFuncKind; ///< dice function in force, 0 none
};
static_assert(sizeof(SCsDoneThrowDice) == 12, "SCsDoneThrowDice is 12 bytes");

/// 9 bytes: 0 iUserNum, 4 iRgnNum, 8 bUseFlag.
struct SCsChangeStructShow {
    int32_t iUserNum; ///< sender's user number
    int32_t iRgnNum;  ///< block
    uint8_t bUseFlag; ///< 1 = use
};
static_assert(sizeof(SCsChangeStructShow) == 9, "SCsChangeStructShow is 9 bytes");

/// 14 bytes: 0 iUserNum, 4 iRgnNum, 8 bBuildFlag, 9 stSturctCell (5 bytes).
struct SCsChangeStruct {
    int32_t iUserNum;           ///< sender's user number
    int32_t iRgnNum;            ///< block
    uint8_t bBuildFlag;         ///< 1 = build
    stSTRUCT_CELL stSturctCell; ///< kinds to build
};
static_assert(sizeof(SCsChangeStruct) == 14, "SCsChangeStruct is 14 bytes");

/// 5 bytes: 0 iUserNum, 4 bBuildCancelFlag.
struct SCsPass {
    int32_t iUserNum;         ///< sender's user number
    uint8_t bBuildCancelFlag; ///< 1 = the build was cancelled
};
static_assert(sizeof(SCsPass) == 5, "SCsPass is 5 bytes");

/// 8 bytes: 0 iUserNum, 4 iUseState.
struct SCsIslandChargePay {
    int32_t iUserNum;  ///< sender's user number
    int32_t iUseState; ///< how the player leaves (pay, card, wait)
};
static_assert(sizeof(SCsIslandChargePay) == 8, "SCsIslandChargePay is 8 bytes");

/// 9 bytes: 0 iUserNum, 4 iRgnNum, 8 bUseFlag (space travel, black hole and festival choices).
struct SCsRgnChoose {
    int32_t iUserNum; ///< sender's user number
    int32_t iRgnNum;  ///< chosen block
    uint8_t bUseFlag; ///< 1 = use
};
static_assert(sizeof(SCsRgnChoose) == 9, "SCsRgnChoose is 9 bytes");
typedef SCsRgnChoose SCsSpaceTravel;
typedef SCsRgnChoose SCsBlackHoleChoose;
typedef SCsRgnChoose SCsCreateOlympic;

/// 45 bytes: 0 iUserNum, 4 bSellFlag, 5 bStructSellFlag[40].
struct SCsSellForToll {
    int32_t iUserNum;            ///< sender's user number
    uint8_t bSellFlag;           ///< 1 = sell
    uint8_t bStructSellFlag[40]; ///< per block: 1 = sell it
};
static_assert(sizeof(SCsSellForToll) == 45, "SCsSellForToll is 45 bytes");

/// 5 bytes: 0 iUserNum, 4 bAddLoanFlag.
struct SCsAddLoan {
    int32_t iUserNum;     ///< sender's user number
    uint8_t bAddLoanFlag; ///< 1 = take the loan
};
static_assert(sizeof(SCsAddLoan) == 5, "SCsAddLoan is 5 bytes");

/// 9 bytes: 0 iUserNum, 4 iRgnNum, 8 bTakeOverFlag.
struct SCsTakeOver {
    int32_t iUserNum;      ///< sender's user number
    int32_t iRgnNum;       ///< block
    uint8_t bTakeOverFlag; ///< 1 = take over
};
static_assert(sizeof(SCsTakeOver) == 9, "SCsTakeOver is 9 bytes");

/// 6 bytes: 0 iUserNum, 4 bKeep, 5 bUseFlag.
struct SCsChanceCardCheck {
    int32_t iUserNum; ///< sender's user number
    uint8_t bKeep;    ///< 1 = keep the card
    uint8_t bUseFlag; ///< 1 = use the card
};
static_assert(sizeof(SCsChanceCardCheck) == 6, "SCsChanceCardCheck is 6 bytes");

/// 5 bytes: 0 iUserNum, 4 bBankruptcyFlag.
struct SCsBankruptcy {
    int32_t iUserNum;        ///< sender's user number
    uint8_t bBankruptcyFlag; ///< 1 = go bankrupt
};
static_assert(sizeof(SCsBankruptcy) == 5, "SCsBankruptcy is 5 bytes");

/// 5 bytes: 0 iUserNum, 4 cAutoPlay.
struct SCsAutoPlay {
    int32_t iUserNum;  ///< sender's user number
    uint8_t cAutoPlay; ///< automatic-play level asked for
};
static_assert(sizeof(SCsAutoPlay) == 5, "SCsAutoPlay is 5 bytes");

/// 9 bytes: 0 iUserNum, 4 iChanceCardNo, 8 bUseFlag.
struct SCsKeepChanceCardUse {
    int32_t iUserNum;      ///< sender's user number
    int32_t iChanceCardNo; ///< the kept card
    uint8_t bUseFlag;      ///< 1 = use it
};
static_assert(sizeof(SCsKeepChanceCardUse) == 9, "SCsKeepChanceCardUse is 9 bytes");

/// 21 bytes: 0 iUserNum, 4 bAttackFlag, 5 iGKNum, 9 iRgnNum, 13 iTargetSvrPNum, 17 iTargetRgnNum.
struct SCsAttack {
    int32_t iUserNum;       ///< sender's user number
    uint8_t bAttackFlag;    ///< 1 = attack
    int32_t iGKNum;         ///< attack card kind
    int32_t iRgnNum;        ///< block
    int32_t iTargetSvrPNum; ///< target player
    int32_t iTargetRgnNum;  ///< target block
};
static_assert(sizeof(SCsAttack) == 21, "SCsAttack is 21 bytes");

/// 8 bytes: 0 iUserNum, 4 iDiceFuncKind.
struct SCsUseDiceFunc {
    int32_t iUserNum;      ///< sender's user number
    int32_t iDiceFuncKind; ///< 1 or 2
};
static_assert(sizeof(SCsUseDiceFunc) == 8, "SCsUseDiceFunc is 8 bytes");

/// 13 bytes: 0 iUserNum, 4 iBettingKind, 8 iBettingMoneyType, 12 bUseFlag (both betting blocks).
struct SCsBetting {
    int32_t iUserNum;          ///< sender's user number
    int32_t iBettingKind;      ///< bet kind
    int32_t iBettingMoneyType; ///< stake kind
    uint8_t bUseFlag;          ///< 1 = bet
};
static_assert(sizeof(SCsBetting) == 13, "SCsBetting is 13 bytes");
typedef SCsBetting SCsBettingMacau;
typedef SCsBetting SCsBettingKangwon;

/// 8 bytes: 0 iSvrPNum, 4 iBettingMoneyType.
struct SCsBettingMacauSelect {
    int32_t iSvrPNum;          ///< sender's seat
    int32_t iBettingMoneyType; ///< chosen stake kind
};
static_assert(sizeof(SCsBettingMacauSelect) == 8, "SCsBettingMacauSelect is 8 bytes");

/// 8 bytes: 0 iUserNum, 4 iBlockPos.
struct SCsThemeparkGateSelect {
    int32_t iUserNum;  ///< sender's user number
    int32_t iBlockPos; ///< chosen gate block
};
static_assert(sizeof(SCsThemeparkGateSelect) == 8, "SCsThemeparkGateSelect is 8 bytes");

/// 12 bytes: 0 iSvrPNum, 4 fDiceGageCount (float32), 8 iDiceFuncKind.
struct SCsAttackBoss {
    int32_t iSvrPNum;      ///< sender's seat
    float fDiceGageCount;  ///< gauge value at release
    int32_t iDiceFuncKind; ///< dice function in force, 0 none
};
static_assert(sizeof(SCsAttackBoss) == 12, "SCsAttackBoss is 12 bytes");

/// 13 bytes: 0 iSvrPNum, 4 iHoleNum, 8 iBettingType, 12 bTimeOut.
struct SCsBettingPinball {
    int32_t iSvrPNum;     ///< sender's seat
    int32_t iHoleNum;     ///< chosen hole 0..2
    int32_t iBettingType; ///< stake kind
    uint8_t bTimeOut;     ///< 1 = the engine chose because the time ran out
};
static_assert(sizeof(SCsBettingPinball) == 13, "SCsBettingPinball is 13 bytes");

/// 4 bytes: 0 iSvrPNum (the acknowledgements of effects and warnings).
struct SCsEffectDone {
    int32_t iSvrPNum; ///< sender's seat
};
static_assert(sizeof(SCsEffectDone) == 4, "SCsEffectDone is 4 bytes");
typedef SCsEffectDone SCsBettingPinballEffect;

/// 8 bytes: 0 iSvrPNum, 4 iChoiceType.
struct SCsLandUpOrBuildUpChoice {
    int32_t iSvrPNum;    ///< sender's seat
    int32_t iChoiceType; ///< 1 land up, 2 build up, else none
};
static_assert(sizeof(SCsLandUpOrBuildUpChoice) == 8, "SCsLandUpOrBuildUpChoice is 8 bytes");

/// 12 bytes: 0 iSvrPNum, 4 a block or position, 8 a 32-bit flag (the block-choice answers:
/// iRgnNum/bCancel, iMovePos/bIsCancle, iWantPos/bIsCancle, iRgnNum/bIsCardUse).
struct SCsRgnPosChoice {
    int32_t iSvrPNum; ///< sender's seat
    int32_t iRgnNum;  ///< chosen block (or position)
    int32_t bCancel;  ///< the 32-bit flag of the answer (cancel, or card use)
};
static_assert(sizeof(SCsRgnPosChoice) == 12, "SCsRgnPosChoice is 12 bytes");
typedef SCsRgnPosChoice SCsMoveSpecialRgnChoiseDone;
typedef SCsRgnPosChoice SCsShadowWantMove;
typedef SCsRgnPosChoice SCsRemoteTakeOver;
typedef SCsRgnPosChoice SCsTravelMyLandMoveChoice;
typedef SCsRgnPosChoice SCsSpacialRgnMoveChoice;
typedef SCsRgnPosChoice SCsLineWantMove;

// ---- Story-stage commands (answered by the story relay during a story game) ----

/// 6 bytes: the story result-effect skip (a value and two flags).
struct _stSTORY_EFFECT_SKIP {
    int32_t nValue;  ///< value the caller passes
    uint8_t bFirst;  ///< first flag
    uint8_t bSecond; ///< second flag
};
static_assert(sizeof(_stSTORY_EFFECT_SKIP) == 6, "_stSTORY_EFFECT_SKIP is 6 bytes");

/// 8 bytes: the story forced-takeover choice (user number, block or −1 for none).
struct _stSTORY_FORCETAKEOVER_SELECT {
    int32_t iUserNum; ///< sender's user number
    int32_t iRgnNum;  ///< chosen block, −1 none
};
static_assert(sizeof(_stSTORY_FORCETAKEOVER_SELECT) == 8, "_stSTORY_FORCETAKEOVER_SELECT is 8 bytes");

/// 4 bytes: the special-stage effect acknowledgement.
struct _stSTORY_SPECIAL_STAGE_EFFECT_DONE {
    int32_t nValue; ///< value the caller passes
};
static_assert(sizeof(_stSTORY_SPECIAL_STAGE_EFFECT_DONE) == 4, "_stSTORY_SPECIAL_STAGE_EFFECT_DONE is 4 bytes");

/// 8 bytes: the bomb explosion of a special stage (two values).
struct _stSTORY_BOMB_INFO {
    int32_t nFirst;  ///< first value
    int32_t nSecond; ///< second value
};
static_assert(sizeof(_stSTORY_BOMB_INFO) == 8, "_stSTORY_BOMB_INFO is 8 bytes");

/// 5 bytes: the answer to a special-mode notice (int32 always 0, the flag).
struct _stSTORY_SPECIALMODE_NOTICE {
    int32_t nZero;  ///< always 0
    uint8_t bApply; ///< 1 = apply the mode
};
static_assert(sizeof(_stSTORY_SPECIALMODE_NOTICE) == 5, "_stSTORY_SPECIALMODE_NOTICE is 5 bytes");

/// 4 bytes: a special-mode choice (the magic wand).
struct _stSTORY_SPECIALMODE_COMMON {
    int32_t nValue; ///< value the caller passes
};
static_assert(sizeof(_stSTORY_SPECIALMODE_COMMON) == 4, "_stSTORY_SPECIALMODE_COMMON is 4 bytes");

#pragma pack(pop)
