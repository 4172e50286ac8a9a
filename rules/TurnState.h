// @file Turn-state codes, the turn-state time row and the turn-state effect row.
#pragma once

#include <cstddef>
#include <cstdint>

/// Turn-state codes, the same numbers on the wire, in the engine and in the clients.
/// Codes 39 to 44 have no name and are never entered; story mode's codes start at 74.
enum TURN_STATE : int32_t {
    TURN_STATE_NONE = 0,
    TURN_STATE_RESERVE_NEXT_TURN = 1,
    TURN_STATE_CHARACTER_SELECT = 2,
    TURN_STATE_DECISION_PLAY_TURN = 3,
    TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT = 4,
    TURN_STATE_THROW_DICE = 5,
    TURN_STATE_THROW_DICE_EFFECT = 6,
    TURN_STATE_MOVE_PLAYER = 7,
    TURN_STATE_CHANGE_STRUCT_ASK = 8,
    TURN_STATE_MUST_SELL_FOR_TOLL = 9,
    TURN_STATE_TAKE_OVER_DECIDE = 10,
    TURN_STATE_CHANCE_CARD_OPEN = 11,
    TURN_STATE_ATTACK_CHOOSE = 12,
    TURN_STATE_CHANGE_STRUCT_FREE = 13,
    TURN_STATE_SPACE_TRAVEL_CHOOSE = 14,
    TURN_STATE_CREATE_OLYMPIC_CHOOSE = 15,
    TURN_STATE_ISLAND_CHARGE_CHOOSE = 16,
    TURN_STATE_TAX = 17,
    TURN_STATE_BETTING_MACAU = 18,
    TURN_STATE_BETTING_MACAU_EFFECT = 19,
    TURN_STATE_BETTING_KANGWON = 20,
    TURN_STATE_BETTING_KANGWON_EFFECT = 21,
    TURN_STATE_BOKBULBOK_CARD_OPEN = 22,
    TURN_STATE_BOKBULBOK_TARGET_MAKE_START = 23,
    TURN_STATE_BOKBULBOK_TARGET_MAKE_START_OK = 24,
    TURN_STATE_BETTING_LOTTO = 25,
    TURN_STATE_BETTING_LOTTO_EFFECT = 26,
    TURN_STATE_ECONOMY_CARD_OPEN = 27,
    TURN_STATE_BLACKHOLE_CHOOSE = 28,
    TURN_STATE_BETTING_ALIEN_HUNT = 29,
    TURN_STATE_BETTING_ALIEN_HUNT_EFFECT = 30,
    TURN_STATE_START_POS = 31,
    TURN_STATE_THEMEPARK_GATE_SELECT = 32,
    TURN_STATE_BOSS_ATTACK = 33,
    TURN_STATE_BOSS_ATTACK_EFFECT = 34,
    TURN_STATE_BETTING_PINBALL = 35,
    TURN_STATE_BETTING_PINBALL_EFFECT = 36,
    TURN_STATE_BOSS_REGEN_EFFECT = 37,
    TURN_STATE_LEVELUP_TOP_EFFECT = 38,
    // 39 to 44: never entered.
    TURN_STATE_TAKE_OVER_DECIDE_EFFECT = 45,
    TURN_STATE_PASS_MONEY_EFFECT = 46,
    TURN_STATE_ASK_STRUCT_BUILD_EFFECT = 47,
    TURN_STATE_MOVE_PLAYER_GATE = 48,
    TURN_STATE_MASIC_ITEM_EFFECT = 49,
    TURN_STATE_MONOPOLY_EFFECT = 50,
    TURN_STATE_BANKRUPTCY_EFFECT = 51,
    TURN_STATE_FESTIVAL_EFFECT = 52,
    TURN_STATE_BUILD_STRUCT_EFFECT = 53,
    TURN_STATE_BETTING_MACAU_SELECT = 54,
    TURN_STATE_WARNING_TURN_FINISH_GAME = 55,
    TURN_STATE_WARNING_TURN_LAST_TURN = 56,
    TURN_STATE_WARNING_TURN_THEMEPARK_BLIZZARD = 57,
    TURN_STATE_ISLAND_CHARGE_PAY_THROW_DICE = 58,
    TURN_STATE_MOVE_PLAYER_END = 59,
    TURN_STATE_BEGINE_GAME_EFFECT = 60,
    TURN_STATE_LAND_UP_OR_BUILD_CHOICE = 61,
    TURN_STATE_RGNPOS_CHOICE = 62,
    TURN_STATE_LAND_UP_DOWN_EFFECT = 63,
    TURN_STATE_RESERVE = 64,
    TURN_STATE_CHANCE_CARD_CHECKED = 65,
    TURN_STATE_MOVE_SPECIAL_RGN_CHOICE_DONE = 66,
    TURN_STATE_SHADOW_WANT_MOVE = 67,
    TURN_STATE_REMOTE_TAKE_OVER = 68,
    TURN_STATE_MAP_EVENT_EFFECT = 69,
    TURN_STATE_MAP_EVENT_GETGOLD_EFFECT = 70,
    TURN_STATE_TRAVLE_MYLAND_MOVE = 71,
    TURN_STATE_LINE_WANT_MOVE = 72,
    TURN_STATE_SPACIAL_RGN_MOVE = 73,
    MAX_TURN_STATE = 74,  ///< rows of a seed's turn-state table; first story code
};

/// Story mode's turn states, extending the codes above (74 to 80 open a stage, 81 to 96 belong to
/// the special stages, 97 to 100 close it).
enum STORYMODE_TURN_STATE : int32_t {
    STORYMODE_TURN_STATE_INIT = 74,
    STORYMODE_TURN_STATE_START_STAGE_EFFECT = 74,
    STORYMODE_TURN_STATE_START_DIALOGBOX = 75,
    STORYMODE_TURN_STATE_START_TURN_DECISION = 76,
    STORYMODE_TURN_STATE_START_STRUCT = 77,
    STORYMODE_TURN_STATE_START_FESTIVAL = 78,
    STORYMODE_TURN_STATE_START_END_DIALOGBOX = 79,
    STORYMODE_TURN_STATE_START_END = 80,
    STORYMODE_TURN_STATE_FIRST_EFFECT_OF_SPECIALSTAGE = 81,
    STORYMODE_TURN_STATE_START_SPECIALSTAGEMODE = 82,
    STORYMODE_TURN_STATE_MAGICWAND = 83,
    STORYMODE_TURN_STATE_MOVE_AFTERMAGICWAND = 84,
    STORYMODE_TURN_STATE_DICE_CONTROL = 85,
    STORYMODE_TURN_STATE_MAGICSTRUCT = 86,
    STORYMODE_TURN_STATE_FORCETAKEOVER = 87,
    STORYMODE_TURN_STATE_EXCHANGE_CITY = 88,
    STORYMODE_TURN_STATE_THROW_FESTIVAL = 89,
    STORYMODE_TURN_STATE_CREATE_BOMB = 90,
    STORYMODE_TURN_STATE_GET_BOMB = 91,
    STORYMODE_TURN_STATE_THROW_BOMB = 92,
    STORYMODE_TURN_STATE_THROW_BOMB_EFFECT = 93,
    STORYMODE_TURN_STATE_END_EXPLODE_BOMB = 94,
    STORYMODE_TURN_STATE_NOTICE_MODE = 95,
    STORYMODE_TURN_STATE_AFTER_SPECIAL_MODE_EFFECT = 96,
    STORYMODE_TURN_STATE_END_QUEST_EFFECT = 97,
    STORYMODE_TURN_STATE_END_EFFECT = 98,
    STORYMODE_TURN_STATE_END_DIALOGBOX = 99,
    STORYMODE_TURN_STATE_END = 100,
    MAX_STORYMODE_TURN_STATE = 101,
};

/// Effect keys of the turn-state effect table read by the engine.
enum : int32_t {
    TURNSTATE_EFFECT_PASS_START = 1,  ///< a move that passes the start block
    TURNSTATE_EFFECT_MOVE_2 = 2,      ///< the second move effect a mover may ask for
};

#pragma pack(push, 1)

/// One row of a seed's turn-state file ("Data/TurnState<seed>.dat"), 29 bytes; times in seconds.
struct stTURN_STATE_DATA {
    int32_t iTime;           ///< base time of the state
    uint8_t bNoEscalation;   ///< nonzero: a missed deadline does not raise the automatic-play level
    int32_t iLevel2Time;     ///< time of a player at automatic-play level 2
    int32_t iLevel1Time;     ///< time of a player at automatic-play level 1
    int32_t iAiTime;         ///< base time of a computer-controlled player
    int32_t iEffectExtra;    ///< added to the deadline of a state entered without the no-extra option
    int32_t iThrowExtra;     ///< added as well for TURN_STATE_THROW_DICE
    int32_t iBossExtra;      ///< added as well for TURN_STATE_BOSS_ATTACK
};
static_assert(sizeof(stTURN_STATE_DATA) == 29, "stTURN_STATE_DATA is 29 bytes");
static_assert(offsetof(stTURN_STATE_DATA, iLevel2Time) == 5, "iLevel2Time at 5");
static_assert(offsetof(stTURN_STATE_DATA, iBossExtra) == 25, "iBossExtra at 25");

/// One row of "Data/TurnStateEffect.dat", 32 bytes: a key and its duration per seed in milliseconds.
struct _TURNSTATE_EFFECT_DATA {
    int32_t iKey;       ///< effect key
    int32_t iTime[7];   ///< duration in ms, per seed 0 to 6
};
static_assert(sizeof(_TURNSTATE_EFFECT_DATA) == 32, "_TURNSTATE_EFFECT_DATA is 32 bytes");

#pragma pack(pop)
