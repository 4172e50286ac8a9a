// @file Process-wide game constants published from the balance options of seed 0.
#pragma once

#include <cstddef>
#include <cstdint>

// Each constant holds its start value until the first option load; `GlobalDataManager::ApplyOptionData`
// then writes it from the live option of seed 0 (see the binding table for the option index of each).

/// False until the first `ApplyOptionData`; currency caps are not checked before.
extern bool OPTION_CONSTANTS_LOADED;

extern int64_t MIN_GAME_PLAY_TARNEL_MONEY;
extern int64_t MAX_INIT_MONEY;
extern int64_t MAX_TARNEL_MONEY;
extern int64_t MAX_COIN;
extern int64_t MAX_S_POINT;
extern int64_t MAX_RECV_S_POINT;
extern int32_t MAX_INVENTORY_CHARACTERCARD;
extern int32_t MAX_INVENTORY_DICE;
extern int64_t MAX_LOGIN_REWARD;
extern int64_t MAX_GOLD;
extern int32_t MAX_INSTANT_ITEM;
extern int32_t MAX_CHANGE_FRIEND_PLAY_TICKET;
extern int64_t LIMIT_SEND_SPOINT_TIME;
extern int64_t LIMIT_INVITE_FRIEND_TIME;
extern int64_t MAX_APP_REVIEW_REWARD;
extern int64_t LIMIT_RECV_SPOINT_COUNT;
extern int32_t MAX_CHANGE_SEND_SPOINT_COUNT;
extern int32_t MAX_CHANGE_SEND_SPOINT_QUIESCENCE_COUNT;
extern int32_t MAX_LOSE_CONSECUTIVE_COUNT;
extern int32_t FREE_RANDOMBOX_ITEMINFO_UID[5];
extern int32_t FREE_RANDOMBOX_ITEMINFO_PRICE[2];
extern int32_t MAX_SKILL_INVENTORY;
extern int64_t MAX_GETGOLD_TEAM;
extern int64_t MAX_GETGOLD_PRIVATE2;
extern int64_t MAX_GETGOLD_PRIVATE3;
extern int64_t MAX_GETGOLD_PRIVATE4;
extern int64_t MAX_GETRANK_TEAM;
extern int64_t MAX_GETRANK_PRIVATE2;
extern int64_t MAX_GETRANK_PRIVATE3;
extern int64_t MAX_GETRANK_PRIVATE4;
extern int64_t MAX_ABUSEDEFENCE_RANKSCORE;
extern int64_t MAX_ABUSEDEFENCE_PLAYCOUNT;
extern int64_t MAX_ABUSEDEFENCE_TIME;
extern int64_t INIT_COIN;
extern int64_t INIT_GOLD;
extern int64_t INIT_SPOINT;
extern int32_t FIRST_USE_COIN_P;
extern int32_t FIRST_USE_GOLD_P;
extern int32_t FIRST_USE_SPOINT_P;
extern int32_t MAX_EASYMODE_LEVEL;
extern int64_t OPTION_DATE_RESET_TIME;
extern int64_t RESET_FRIEND_PLAY_TICKET_DATE;
extern int64_t RESET_LOSE_CONSECUTIVE_COUNT_DATE;
extern int64_t RESET_SEND_SPOINT_COUNT_DATE;
extern int64_t SOCIAL_RECHARGE_TIME;
extern int32_t MAX_CHARACTERTICKCOUNT;
extern int64_t MAX_MYSTICPOWDER;
extern int64_t INIT_MYSTICPOWDER;
extern int64_t EVENT_MAIL_READ_LIMIT_TIME;
extern int64_t WIN_CONSECUTIVE_MAINTAIN_TIME;
extern int32_t MAX_FRIEND_RANK_SHIELD;
extern int32_t NEWBIE_MIN_LEVEL;
extern int32_t NEWBIE_MAX_LEVEL;
extern int64_t SOCIAL_FRINED_PLAY_BONUS;
extern int64_t BOOKMARK_FRINED_PLAY_BONUS;
extern int32_t FIRST_TUTORIAL_INDEX;
extern int32_t SINGLE_TUTORIAL_INDEX;
extern int32_t NAMECHANGE_TUTORIAL_INDEX;
extern int32_t MAX_AVAILABLE_DICE_COUNT;
extern int32_t SUBSCRIPTION_RESET_TIME;
extern int32_t RANKING_INIT_VIEW_LIMITTIME;
extern int32_t RANKING_HIGHSCORE_LIMITTIME;
extern int32_t TYPE_GAME_PLAY_LODINGTIME;
extern int32_t TYPE_READY_AI_WAITTIME;
extern int32_t TYPE_DAILY_STORY_MODE_COUNT;
extern int32_t EASYMODE_MAX_CARD_GARDE;
extern int32_t EASYMODE_MAX_SKILLITEM_GARDE;
extern int32_t INSTANCE_ITEM_USE_LIMIT_LEVEL;
extern int32_t INSTANCE_ITEM_USE_FREE_LEVEL_MIN;
extern int32_t INSTANCE_ITEM_USE_FREE_LEVEL_MAX;
extern int32_t FREE_LUCKYBONUS_ITEMINFO_UID[3];
extern int32_t FREE_LUCKYBONUS_ITEMINFO_PRICE[3];
extern int32_t MAX_ABUSEDEFENCE_FRIENDPLAY;
extern int32_t MAX_ABUSEDEFENCE_FRIENDPLAY_RP;
extern int32_t STORYMODE_HIDDEN_BOX_CASH_VALUE;
extern int32_t NATION_CHANGE_FREE_ITEM;
extern int32_t NATION_CHANGE_EXPENSIVE_ITEM;
extern int32_t NATION_CHANGE_FREE_COUNT;
extern int32_t TYPE_NATION_RANKING_BONUS[3];
extern int32_t TYPE_NATION_PLAYER_BONUS;
extern int32_t MAX_ABUSEDEFENCE_FRIENDPLAY_GOLD;
extern int32_t TYPE_NATION_BONUS_LASTWEEK_PLAYCOUNT;
extern int32_t MAX_PUZZLEMILEAGE;
extern int32_t CONSECUTIVE_DEFEAT_COUNT;
extern int32_t CONSECUTIVE_DEFEAT_AI_TYPE;
extern int32_t CONSECUTIVE_DEFEAT_LEVEL;
extern int32_t INVITE_RESPONE_INGAME_LIMIT_LEVEL;
extern int32_t MAX_CURRENCY_CARD_POTION;
extern int32_t MAX_CURRENCY_MAGICITEM_POTION;
extern int32_t CARD_POTION_EXP_VALUE;
extern int32_t MAGICITEM_POTION_EXP_VALUE;
extern int32_t MAX_RESELL_PER_ONCE;
extern int32_t MAX_INIT_CARDPOTION;
extern int32_t MAX_INIT_SKILLPOTION;
extern int32_t GET_MORE_CARDPOTION;
extern int32_t GET_MORE_SKILLPOTION;
extern int32_t MAX_CHANGE_SEND_SPOINT_REWARD_COUNT;
extern int32_t GET_FRIEND_SEND_STOCKID;
extern int32_t GET_WARNING_TURN_LAST_TURN_1;
extern int32_t GET_WARNING_TURN_LAST_TURN_2;
extern int32_t GET_WARNING_TURN_THEMEPARK_BLIZZARD_1;
extern int32_t GET_WARNING_TURN_THEMEPARK_BLIZZARD_2;
extern int32_t GET_WARNING_TURN_LIMIT_TIME;
extern int32_t CONTENTS_NOTICE_LIMIT_LEVEL;
extern int32_t DICE_NOMAL_CONTROL_LIMIT_LEVEL;
extern int32_t FIRST_GAME_CUBE_REWARD;
extern int32_t MAX_SPOINT_RECEIVE_DAILY_LIMIT;
extern int32_t NEWUSER_DEFAULT_RANKING_POINT;
extern int32_t REWARD_PROVIDE_MULTI_PLAY_ACCUMULATE_COUNT;
extern int32_t MULTI_PLAY_LOSE_ACCUMULATE_COUNT;
extern int32_t DEF_GAME_WIN_SCORE_RP;
extern int32_t DEF_GAME_WIN_SCORE_GOLD;
extern int32_t TYPE_DAY_FOR_GAMEMONEY_GAMECOUNT;
extern int32_t REWARD_FREE_BOX_COOLTIME;
extern int32_t ROOM_ABUSE_PLAY_COUNT;
extern int32_t ROOKIE_CHANNEL_REQUIRE_UNDER_PLAY_COUNT;
extern int64_t ROOKIE_CHANNEL_REQUIRE_UNDER_PLAY_RANKSCORE;
extern int32_t CONSECUTIVE_VICTORY_COUNT;
extern int32_t CONSECUTIVE_VICTORY_AI_TYPE;
extern int32_t CONSECUTIVE_VICTORY_TIER;
extern int32_t CONSECUTIVE_VICTORY_AI_RATE;
extern int32_t RANNKSHIELD_FREE_GRADE_MIN;
extern int32_t RANNKSHIELD_FREE_GRADE_MAX;
extern int32_t TEMPLE_CHOICE_LAND_UP_RANGE;
extern int32_t TEMPLE_CHOICE_BUILD_UP_RANGE;
extern int32_t TEMPLE_LAND_UP_POSSIBLE_TURN;
extern int32_t TEMPLE_START_CHANGE_TURN;
extern int32_t LUCKY_ITEM_PACK_BUY_GRADE;
extern int32_t LUCKY_ITEM_PACK_RESET_TIME;

// Partner-edition constants, written by `GlobalDataManager::ApplySarnOptionData`.
extern int64_t LIMIT_CHECK_BADNETWORK_TIME;
extern int32_t FIRST_GAMEREWARD_RESULT;

// Balance values that no option feeds: they keep their start values (scripts read them).
extern int32_t MAX_SEND_SPOINT_EXP;
extern int32_t CARD_MIX_COSTUME_POSSIBLE;
extern int32_t CARD_MIX_COSTUME_IMPOSSIBLE;
extern int32_t S_PLUS_MIX_MATERIAL_SKILLUID;
extern int32_t UTC_LOCAL_STANDARDTIME;
extern int32_t MAX_QUESCENCE_DAY;
extern int32_t RANKING_BONUSPOINT;
extern int32_t MAX_RESERVED_BROADCAST_QUEUE;

// Fixed values scripts read.
constexpr float REFRESH_FPS = 60.0f;        ///< frames per second of the director
constexpr int MAX_CLOSE_RESULT_TIME = 7;    ///< seconds the game result waits before it closes itself

/// How one option value becomes its constant.
enum class eOptionConstantKind {
    Whole64,         ///< the 64-bit value whole
    Low32,           ///< the low 32 bits into a 32-bit constant
    Flag,            ///< 1 when the value is non-zero, else 0 (32-bit constant)
    HoursToSeconds,  ///< the value (hours) times 3600 into a 64-bit constant, saturated
    Low32Extended,   ///< the low 32 bits, sign-extended into a 64-bit constant
};

/// One published constant: which option of seed 0 feeds it, how, and its start value.
struct OptionConstantBinding {
    int option;               ///< option index (0 to 214)
    eOptionConstantKind kind; ///< conversion
    int64_t* wide;            ///< the 64-bit constant, or null
    int32_t* narrow;          ///< the 32-bit constant, or null
    int64_t initial;          ///< value before the first load
    const char* name;         ///< the constant's name
};

/// The binding table, in option order; `*count` receives its length.
const OptionConstantBinding* GetOptionConstantBindings(size_t* count);

/// Test hook: every published constant (partner-edition ones included) back to its start value.
void ResetOptionConstantsForTest();
