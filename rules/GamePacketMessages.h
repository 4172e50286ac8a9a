// @file Packed bodies of further game packets: passes, sand hell, tops, story tickets, pinball bets, character
// creation, item deletion, dice enchant and skin requests, invitations and the adventure game block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/ModelWireRecords.h"
#include "net/GlobalWireRecords.h"
#include "rules/ACTIVE_SKILL_INFO.h"

#pragma pack(push, 1)

/// A player passes a block (4 bytes).
struct SScPass {
    int32_t iSvrPNum;                 ///< +0
};

/// The sand hell moves from one block to another (12 bytes).
struct SScSandHellUpdate {
    int32_t iSvrPNum;                 ///< +0
    int32_t iRgnNumCreate;            ///< +4
    int32_t iRgnNumDest;              ///< +8
};

/// The top of a block changes hands (8 bytes).
struct SScTopOwnerChange {
    int32_t iRgnNum;                  ///< +0
    int32_t iSvrPNum;                 ///< +4
};

/// A player chooses a top (8 bytes).
struct SScTopChoose {
    int32_t iGKNum;                   ///< +0
    int32_t iSvrPNum;                 ///< +4
};

/// Day tickets added to a story stage (12 bytes).
struct SScStoryStageAddDayTicket {
    int32_t iStage;                   ///< +0
    int32_t iNeedWeekGroup;           ///< +4
    int32_t iAddDayTicket;            ///< +8
};

/// A request for a story stage's day ticket (8 bytes).
struct SCsStoryStageAddDayTicket {
    int32_t iSvrPNum;                 ///< +0
    int32_t iStage;                   ///< +4
};

/// A player starts the pinball bet (4 bytes).
struct SScBettingPinball {
    int32_t iSvrPNum;                 ///< +0
};

/// The result of a pinball bet (54 bytes).
struct SScBettingPinballResult {
    int32_t iSvrPNum;                 ///< +0
    int32_t iSelectHole;              ///< +4
    bool bApplyAbilityPinballWin;     ///< +8
    int32_t iBettingMoneyType;        ///< +9
    int32_t iBettingKind;             ///< +13
    bool bStopFlag;                   ///< +17
    int64_t tGainMoney;               ///< +18
    ACTIVE_SKILL_INFO stSkill;        ///< +26
};

/// The answer to a character creation (69 bytes).
struct SScResultCreateGameChar {
    int32_t iResult;                  ///< +0
    char szNickName[65];              ///< +4
};

/// A request to delete an owned item (12 bytes).
struct SCsDeleteTarnelItem {
    int32_t iUserNum;                 ///< +0
    int64_t ownedItemUID;             ///< +4
};

/// A request to enchant a dice (16 bytes).
struct SCsTarnelItemDiceEnchant {
    int32_t iUserNum;                 ///< +0
    int64_t ownedItemUID;             ///< +4
    int32_t targetEnchantNum;         ///< +12
};

/// A request to put on or take off a skin (16 bytes).
struct SCsEquipSkinTarnelItem {
    int32_t iUserNum;                 ///< +0
    int32_t equip;                    ///< +4
    int64_t ownedSkinItemUID;         ///< +8
};

/// One social invitation (146 bytes).
struct SCsFaceBookInviteInfo {
    int32_t nSeqNumber;               ///< +0
    int64_t n64InviteID;              ///< +4
    int32_t nRewardFlag;              ///< +12
    char snsUID[65];                  ///< +16
    char friendNickName[65];          ///< +81
};

/// 17010: the enchanted dice, the currency kind and the cost (180 bytes).
struct SScTarnelItemDiceEnchant {
    stTARNEL_ITEM enchantOwnedItemInfo;///< +0
    int32_t currencyType;             ///< +168
    int64_t decCurrencyValue;         ///< +172
};

/// The adventure block of the game information (52 bytes).
struct SSvSendGameInfo_Adventure {
    stROOM_INFO_ADVENTURE stRoomInfoAdventure;///< +0
};

#pragma pack(pop)

static_assert(sizeof(SScPass) == 4,
              "SScPass");
static_assert(sizeof(SScSandHellUpdate) == 12 &&
                  offsetof(SScSandHellUpdate, iRgnNumCreate) == 4 &&
                  offsetof(SScSandHellUpdate, iRgnNumDest) == 8,
              "SScSandHellUpdate");
static_assert(sizeof(SScTopOwnerChange) == 8 &&
                  offsetof(SScTopOwnerChange, iSvrPNum) == 4,
              "SScTopOwnerChange");
static_assert(sizeof(SScTopChoose) == 8 &&
                  offsetof(SScTopChoose, iSvrPNum) == 4,
              "SScTopChoose");
static_assert(sizeof(SScStoryStageAddDayTicket) == 12 &&
                  offsetof(SScStoryStageAddDayTicket, iNeedWeekGroup) == 4 &&
                  offsetof(SScStoryStageAddDayTicket, iAddDayTicket) == 8,
              "SScStoryStageAddDayTicket");
static_assert(sizeof(SCsStoryStageAddDayTicket) == 8 &&
                  offsetof(SCsStoryStageAddDayTicket, iStage) == 4,
              "SCsStoryStageAddDayTicket");
static_assert(sizeof(SScBettingPinball) == 4,
              "SScBettingPinball");
static_assert(sizeof(SScBettingPinballResult) == 54 &&
                  offsetof(SScBettingPinballResult, iSelectHole) == 4 &&
                  offsetof(SScBettingPinballResult, bApplyAbilityPinballWin) == 8 &&
                  offsetof(SScBettingPinballResult, iBettingMoneyType) == 9 &&
                  offsetof(SScBettingPinballResult, iBettingKind) == 13 &&
                  offsetof(SScBettingPinballResult, bStopFlag) == 17 &&
                  offsetof(SScBettingPinballResult, tGainMoney) == 18 &&
                  offsetof(SScBettingPinballResult, stSkill) == 26,
              "SScBettingPinballResult");
static_assert(sizeof(SScResultCreateGameChar) == 69 &&
                  offsetof(SScResultCreateGameChar, szNickName) == 4,
              "SScResultCreateGameChar");
static_assert(sizeof(SCsDeleteTarnelItem) == 12 &&
                  offsetof(SCsDeleteTarnelItem, ownedItemUID) == 4,
              "SCsDeleteTarnelItem");
static_assert(sizeof(SCsTarnelItemDiceEnchant) == 16 &&
                  offsetof(SCsTarnelItemDiceEnchant, ownedItemUID) == 4 &&
                  offsetof(SCsTarnelItemDiceEnchant, targetEnchantNum) == 12,
              "SCsTarnelItemDiceEnchant");
static_assert(sizeof(SCsEquipSkinTarnelItem) == 16 &&
                  offsetof(SCsEquipSkinTarnelItem, equip) == 4 &&
                  offsetof(SCsEquipSkinTarnelItem, ownedSkinItemUID) == 8,
              "SCsEquipSkinTarnelItem");
static_assert(sizeof(SCsFaceBookInviteInfo) == 146 &&
                  offsetof(SCsFaceBookInviteInfo, n64InviteID) == 4 &&
                  offsetof(SCsFaceBookInviteInfo, nRewardFlag) == 12 &&
                  offsetof(SCsFaceBookInviteInfo, snsUID) == 16 &&
                  offsetof(SCsFaceBookInviteInfo, friendNickName) == 81,
              "SCsFaceBookInviteInfo");
static_assert(sizeof(SScTarnelItemDiceEnchant) == 180 &&
                  offsetof(SScTarnelItemDiceEnchant, currencyType) == 168 &&
                  offsetof(SScTarnelItemDiceEnchant, decCurrencyValue) == 172,
              "SScTarnelItemDiceEnchant");
static_assert(sizeof(SSvSendGameInfo_Adventure) == 52,
              "SSvSendGameInfo_Adventure");
