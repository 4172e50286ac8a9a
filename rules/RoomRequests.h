// @file The packed records of the game room: the acknowledgement and pre-game requests it receives and the room packets it sends.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "net/GameRequestRecords.h"
#include "rules/stSTRUCT_INFO.h"

#pragma pack(push, 1)

// ---- Requests (client to room); the first field identifies the sender ----

/// 4 bytes: 0 iUserNum. The acknowledgements that name their sender by user number.
struct SCsUserAck {
    int32_t iUserNum; ///< sender's user number
};
static_assert(sizeof(SCsUserAck) == 4, "SCsUserAck is 4 bytes");
typedef SCsUserAck stCsDoneThrowDiceEffect;
typedef SCsUserAck SCsDoneMovePlayer;
typedef SCsUserAck SCsMovePlayerGate;
typedef SCsUserAck SCsTaxChecked;
typedef SCsUserAck SCsBokbulbokCardOk;
typedef SCsUserAck SCsBokbulbokTargetMakeOk;

// The effect and warning acknowledgements name their sender by seat (SCsEffectDone, 4 bytes: 0 iSvrPNum).
typedef SCsEffectDone SCsAttackBossEffect;
typedef SCsEffectDone SCsTakeOverDecideEffect;
typedef SCsEffectDone SCsPassMoneyEffect;
typedef SCsEffectDone SCsAskStructBuildEffect;
typedef SCsEffectDone SCsMasicItemEffect;
typedef SCsEffectDone SCsMonopolyEffect;
typedef SCsEffectDone SCsBankruptcyEffect;
typedef SCsEffectDone SCsFestivalEffect;
typedef SCsEffectDone SCsBuildStructEffect;
typedef SCsEffectDone SCsWarningTurnFinishGame;
typedef SCsEffectDone SCsWarningTurnLastTurn;
typedef SCsEffectDone SCsWarningTurnThemeParkBlizzard;
typedef SCsEffectDone SCsTurnStateIslandChargePayThrowDice;
typedef SCsEffectDone SCsLandUpDownEffect;

/// 5 bytes: 0 iUserNum, 4 cReadyState (0 none, 1 waiting, 2 ready).
struct SCsReadyState {
    int32_t iUserNum;    ///< sender's user number
    uint8_t cReadyState; ///< requested ready state
};
static_assert(sizeof(SCsReadyState) == 5, "SCsReadyState is 5 bytes");

/// 5 bytes: 0 iUserNum, 4 cSelectTeamNo (0..2).
struct SCsSelectTeam {
    int32_t iUserNum;      ///< sender's user number
    uint8_t cSelectTeamNo; ///< chosen team
};
static_assert(sizeof(SCsSelectTeam) == 5, "SCsSelectTeam is 5 bytes");

/// 5 bytes: 0 iUserNum, 4 cTeam (team mode: 0 free-for-all, 1 teams of two).
struct SCsChangeSingleTeam {
    int32_t iUserNum; ///< sender's user number
    uint8_t cTeam;    ///< requested team mode
};
static_assert(sizeof(SCsChangeSingleTeam) == 5, "SCsChangeSingleTeam is 5 bytes");

// ---- Room packets (room to clients) ----

/// 19000, 33 bytes: 0 cTeamFlag, 1 iTeam[4], 17 iTeamColor[4] (by seat).
struct SScSelectTeam {
    int8_t cTeamFlag;      ///< team mode of the room
    int32_t iTeam[4];      ///< each seat's team
    int32_t iTeamColor[4]; ///< each seat's team colour
};
static_assert(sizeof(SScSelectTeam) == 33, "SScSelectTeam is 33 bytes");

/// 19001, 9 bytes: 0 iSvrPNum, 4 cReadyState, 5 iResult.
struct SScReadyState {
    int32_t iSvrPNum;    ///< the seat
    uint8_t cReadyState; ///< its ready state
    int32_t iResult;     ///< answer value (the host may adjust it)
};
static_assert(sizeof(SScReadyState) == 9, "SScReadyState is 9 bytes");

/// 19006, 2,644 bytes: 0 iSvrPNum, 4 iRoomNum, 8 the user record, 2595 the clan record (zero for computers).
struct SScUserEnterRoom {
    int32_t iSvrPNum;         ///< the seat taken
    int32_t iRoomNum;         ///< room number
    USERINFO stUserInfo;      ///< the user record
    stFAMILY_ROOM_INFO stFamily; ///< the clan record
};
static_assert(sizeof(SScUserEnterRoom) == 2644, "SScUserEnterRoom is 2644 bytes");

/// 25065, 20 bytes: 0 nLoadingFlag[4] (each server seat's loading value), 16 nRCCode.
struct SscRoomLoadingFlag {
    int32_t nLoadingFlag[4]; ///< loading value by server seat
    int32_t nRCCode;         ///< result
};
static_assert(sizeof(SscRoomLoadingFlag) == 20 && offsetof(SscRoomLoadingFlag, nRCCode) == 16,
              "SscRoomLoadingFlag is 20 bytes");

/// 23011, 25 bytes: 0 spn, 4 kind, 8 cDiceItemCnt, 9 the two use counters, 17 reserved (zero).
struct SScUseDiceFunc {
    int32_t iSvrPNum;      ///< the player
    int32_t iDiceFuncKind; ///< the dice function used
    uint8_t cDiceItemCnt;  ///< dice items left
    int32_t sPoint[2];     ///< uses of dice function 1 and 2
    int32_t sPoint_P[2];   ///< not read by the clients; zero
};
static_assert(sizeof(SScUseDiceFunc) == 25, "SScUseDiceFunc is 25 bytes");

/// The 121-byte summary of a room: the head of its room record up to the seat summaries.
struct SMALLROOMINFO {
    int16_t RoomNum;                        ///< room number
    int32_t UNum;                           ///< user number of the master
    int64_t userUID;                        ///< user id of the master
    char NickName[65];                      ///< master's nickname (the room's name)
    uint8_t State;                          ///< 0 waiting, 1 playing
    uint8_t NowUserNum;                     ///< players in the room
    stROOM_PLAYER_INFO stRoomPlayerInfo[4]; ///< seat summaries
};
static_assert(sizeof(SMALLROOMINFO) == 121, "SMALLROOMINFO is 121 bytes");
static_assert(offsetof(ROOMINFO, mapKind) == sizeof(SMALLROOMINFO), "the summary is the head of the room record");

/// 19008, 3,272 bytes: the game snapshot for a player entering a running game.
struct SSvSendGameInfo {
    int32_t iSvrPNum;                        ///< the receiving player
    int32_t iPlayerPos[4];                   ///< +4 each seat's block; -1 for a seat without a player
    int16_t shRoundCnt[4];                   ///< +20 each seat's lap count
    stSTRUCT_INFO stStructInfo[MAX_STRUCT_INFO_NUM]; ///< +28 the ownership records by block
    int32_t iNowTurnServerPnum;              ///< +3268 the player whose turn it is
};
static_assert(sizeof(SSvSendGameInfo) == 3272 && offsetof(SSvSendGameInfo, shRoundCnt) == 20 &&
                  offsetof(SSvSendGameInfo, stStructInfo) == 28 &&
                  offsetof(SSvSendGameInfo, iNowTurnServerPnum) == 3268,
              "SSvSendGameInfo is 3272 bytes");

#pragma pack(pop)

/// Ids of the room packets.
enum eROOM_PACKET_ID : int {
    SC_SELECT_TEAM = 19000,    ///< SScSelectTeam
    SC_READY = 19001,          ///< SScReadyState
    SC_USERENTERROOM = 19006,  ///< SScUserEnterRoom
    SC_SEND_GAME_INFO = 19008, ///< the game snapshot (3,272 bytes)
    SC_USE_DICE_FUNC = 23011,  ///< SScUseDiceFunc
    SC_SEND_GAME_INFO_ADVENTURE = 25039, ///< the boss-board room record (52 bytes)
};

/// Ids of the requests the room takes (RecvRequest); the body of each is its record.
enum eROOM_REQUEST_ID : int {
    ROOMREQ_SELECT_TEAM = 11002,                  ///< SCsSelectTeam
    ROOMREQ_READY = 11003,                        ///< SCsReadyState
    ROOMREQ_CHANGE_SINGLE_TEAM = 11004,           ///< SCsChangeSingleTeam
    ROOMREQ_DECIDED_PLAY_TURN = 12008,            ///< SCsDecidedPlayTurn
    ROOMREQ_DONE_THROW_DICE = 12009,              ///< SCsDoneThrowDice
    ROOMREQ_DONE_THROW_DICE_EFFECT = 12010,       ///< stCsDoneThrowDiceEffect
    ROOMREQ_DONE_MOVE_PLAYER = 12011,             ///< SCsDoneMovePlayer
    ROOMREQ_CHANGE_STRUCT_SHOW = 12012,           ///< SCsChangeStructShow
    ROOMREQ_CHANGE_STRUCT = 12013,                ///< SCsChangeStruct
    ROOMREQ_PASS = 13000,                         ///< SCsPass
    ROOMREQ_ISLAND_CHARGE_PAY = 13001,            ///< SCsIslandChargePay
    ROOMREQ_SPACE_TRAVEL = 13002,                 ///< SCsSpaceTravel
    ROOMREQ_SELL_FOR_TOLL = 13003,                ///< SCsSellForToll
    ROOMREQ_ADD_LOAN = 13004,                     ///< SCsAddLoan
    ROOMREQ_TAKE_OVER = 13005,                    ///< SCsTakeOver
    ROOMREQ_CHANCE_CARD_CHECK = 13006,            ///< SCsChanceCardCheck
    ROOMREQ_TAX_CHECKED = 13007,                  ///< SCsTaxChecked
    ROOMREQ_BANKRUPTCY = 13008,                   ///< SCsBankruptcy
    ROOMREQ_CREATE_OLYMPIC = 13009,               ///< SCsCreateOlympic
    ROOMREQ_KEEP_CHANCE_CARD_USE = 13012,         ///< SCsKeepChanceCardUse
    ROOMREQ_ATTACK = 13013,                       ///< SCsAttack
    ROOMREQ_USE_DICE_FUNC = 13014,                ///< SCsUseDiceFunc (reserves the dice function)
    ROOMREQ_BETTING_MACAU = 13015,                ///< SCsBettingMacau
    ROOMREQ_BETTING_KANGWON = 13016,              ///< SCsBettingKangwon
    ROOMREQ_BOKBULBOK_CARD_OK = 13017,            ///< SCsBokbulbokCardOk
    ROOMREQ_BOKBULBOK_TARGET_MAKE_OK = 13018,     ///< SCsBokbulbokTargetMakeOk
    ROOMREQ_BLACKHOLE_CHOOSE = 13019,             ///< SCsBlackHoleChoose
    ROOMREQ_THEMEPARK_GATE_SELECT = 14000,        ///< SCsThemeparkGateSelect
    ROOMREQ_ATTACK_BOSS = 15029,                  ///< SCsAttackBoss
    ROOMREQ_ATTACK_BOSS_EFFECT = 15030,           ///< SCsAttackBossEffect
    ROOMREQ_BETTING_PINBALL = 15031,              ///< SCsBettingPinball
    ROOMREQ_BETTING_PINBALL_EFFECT = 15032,       ///< SCsBettingPinballEffect
    ROOMREQ_BOSS_REGEN_EFFECT = 15033,            ///< SCsBettingPinballEffect
    ROOMREQ_TAKE_OVER_DECIDE_EFFECT = 15058,      ///< SCsTakeOverDecideEffect
    ROOMREQ_DONE_MOVE_PLAYER_GATE = 15061,        ///< SCsMovePlayerGate
    ROOMREQ_BETTING_SELECT = 15069,               ///< SCsBettingMacauSelect
    ROOMREQ_WARNING_TURN_FINISH_GAME = 15072,     ///< SCsWarningTurnFinishGame
    ROOMREQ_WARNING_TURN_LAST_TURN = 15073,       ///< SCsWarningTurnLastTurn
    ROOMREQ_WARNING_TURN_THEMEPARK_BLIZZARD = 15074, ///< SCsWarningTurnThemeParkBlizzard
    ROOMREQ_LAND_UP_OR_BUILD_UP_CHOICE = 15124,   ///< SCsLandUpOrBuildUpChoice
    ROOMREQ_RGN_POS_CHOICE = 15125,               ///< SCsRgnPosChoice
    ROOMREQ_LAND_UP_DOWN_EFFECT = 15126,          ///< SCsLandUpDownEffect
    ROOMREQ_MOVE_SPECIAL_RGN_CHOICE_DONE = 15127, ///< SCsMoveSpecialRgnChoiseDone
    ROOMREQ_SHADOW_WANT_MOVE = 15128,             ///< SCsShadowWantMove
    ROOMREQ_REMOTE_TAKE_OVER = 15129,             ///< SCsRemoteTakeOver
    ROOMREQ_TRAVEL_MYLAND_MOVE_CHOICE = 15139,    ///< SCsTravelMyLandMoveChoice
    ROOMREQ_TRAVEL_MYLAND_LINE_MOVE_CHOICE = 15140, ///< SCsLineWantMove
    ROOMREQ_TRAVEL_SPECIAL_RGN_MOVE_CHOICE = 15141, ///< SCsSpacialRgnMoveChoice
};
