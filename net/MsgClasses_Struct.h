// @file The single-record messages with a fixed id: one alias per message, over the rules engine's records.
#pragma once

#include "net/CCommListMsg.h"
#include "net/MsgWireRecords.h"

// The records belong to the rules engine and the features (rules/GamePacketRecords.h and others); an
// alias is usable where its record is complete. Records sent with an id chosen by the caller use
// `CStructMsg<T>` directly.
struct SScReadyState;
struct SScDecidedPlayTurn;
struct SScForceMoveSelectPlayer;
struct SScChangeStruct;
struct SScSpaceTravel;
struct SScSellForToll;
struct SScChanceCardOpen;
struct SScCreateOlympic;
struct SScPlayMoneyState;
struct SScAutoPlay;
struct SScKeepChanceCardUseChoose;
struct SScKeepChanceCardUse;
struct SScBettingMacau;
struct SScBettingMacauResult;
struct SScBettingKangwonResult;
struct SScAbilityDiscountEffect;
struct SScBlackHoleCreate;
struct SScThemeparkGateNoti;
struct SScStunBubbleState;
struct SScChanceCardGet;
struct SScMoveSpecialRgnChoice;
struct _stRewardThreeTimeGame;

// Built by the local rules engine.
using MSG_SScReadyState = CStructMsg_B<SScReadyState, 19001>;
using MSG_SScDecidedPlayTurn = CStructMsg_B<SScDecidedPlayTurn, 21010>;
using MSG_SScForceMoveSelectPlayer = CStructMsg_B<SScForceMoveSelectPlayer, 22000>;
using MSG_SScChangeStruct = CStructMsg_B<SScChangeStruct, 22004>;
using MSG_SScSpaceTravel = CStructMsg_B<SScSpaceTravel, 22009>;
using MSG_SScSellForToll = CStructMsg_B<SScSellForToll, 22011>;
using MSG_SScChanceCardOpen = CStructMsg_B<SScChanceCardOpen, 22014>;
using MSG_SScCreateOlympic = CStructMsg_B<SScCreateOlympic, 22020>;
using MSG_SScPlayMoneyState = CStructMsg_B<SScPlayMoneyState, 22022>;
using MSG_SScAutoPlay = CStructMsg_B<SScAutoPlay, 22024>;
using MSG_SScKeepChanceCardUseChoose = CStructMsg_B<SScKeepChanceCardUseChoose, 22025>;
using MSG_SScKeepChanceCardUse = CStructMsg_B<SScKeepChanceCardUse, 22026>;
using MSG_SScBettingMacau = CStructMsg_B<SScBettingMacau, 23012>;
using MSG_SScBettingMacauResult = CStructMsg_B<SScBettingMacauResult, 23013>;
using MSG_SScBettingKangwonResult = CStructMsg_B<SScBettingKangwonResult, 23015>;
using MSG_SScAbilityDiscountEffect = CStructMsg_B<SScAbilityDiscountEffect, 23018>;
using MSG_SScBlackHoleCreate = CStructMsg_B<SScBlackHoleCreate, 23023>;
using MSG_SScThemeparkGateNoti = CStructMsg_B<SScThemeparkGateNoti, 24008>;
using MSG_SScStunBubbleState = CStructMsg_B<SScStunBubbleState, 25200>;
// Read by the client.
using MSG_SScChanceCardGet = CStructMsg_B<SScChanceCardGet, 22015>;
using MSG_SScMoveSpecialRgnChoice = CStructMsg_B<SScMoveSpecialRgnChoice, 25197>;
using MSG_stRewardThreeTimeGame = CStructMsg_B<_stRewardThreeTimeGame, 25133>;
using MSG_stSC_FAM_INFO = CStructMsg_B<stSC_FAM_INFO, 25136>;
