// @file The packed bodies of the game packets the turn engine sends (turn, order, notices, warnings).
#pragma once

#include <cstddef>
#include <cstdint>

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
    SC_ISLAND_CHARGE_CHOOSE = 22006,           ///< SScIslandChargeChoose
    SC_CREATE_OLYMPIC = 22020,                 ///< SScCreateOlympic
    SC_AUTOPLAY = 22024,                       ///< SScAutoPlay
    SC_GAME_NOTIFY = 23010,                    ///< SScGameNotify
    SC_CHANGE_WIN_TOT_GAIN_MONAY = 23016,      ///< int64 total win gain
    SC_CHECK_FINISH_WARNNING = 23017,          ///< SScGameFinishWarnning
    SC_THEMEPARK_BEFORE_OPENNIGHT = 24002,     ///< one uint8
    SC_THEMEPARK_OPENNIGHT = 24003,            ///< one uint8
    SC_THEMEPARK_PARADE_CAR_COME_OUT = 24004,  ///< one int32 block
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

#pragma pack(pop)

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
    GAME_NOTIFY_KIND_EMPTY_TAKEOVER = 21,
    GAME_NOTIFY_KIND_TARGET_RGN_DISABLE = 22,
};
