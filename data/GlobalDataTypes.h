// @file Enums and records of the balance options: seeds, option indexes, option groups, seed configurations.
#pragma once

#include <cstddef>
#include <cstdint>

/// Seed (stake) types.
enum eSEED_TYPE {
    // These values serve as row numbers in the per-seed tables, so they must stay consecutive from
    // 0. Row 0 has two extra roles: its live options feed the process-wide constants, and its
    // configuration is the answer for a seed out of range. Changing which seed is 0 would change
    // both.
    SEED_MIAMI = 0,
    SEED_MACAU = 1,
    SEED_LASVEGAS = 2,
    SEED_EASY = 3,
    SEED_PK_VIP = 4,
    SEED_PK_VVIP = 5,
    SEED_NEW_MACAU = 6,
    // Shares the value 0 with SEED_MIAMI, so one switch cannot have a case for both names.
    BEGIN_SEED_TYPE = 0,
    // Sizes the first dimension of the per-seed tables through kSeedCount, and sets how many
    // records are taken from the seed-configuration file. A new seed takes the value 7, raises
    // this to 8 and needs an eighth record in that file.
    MAX_SEED_TYPE = 7, ///< number of seed types; stays last
};

/// Option indexes of the balance option table (one value per seed and index).
enum eOPTION_TYPE {
    // An option's value is also its position in the option file, a plain run of 8-byte integers:
    // option 4 begins at byte 32. Renumbering a name therefore makes it read another option's
    // value. Options 0 to 3 are seed-scaled, and option 0 is also the base from which
    // limitsSeedMoney is worked out.
    Type_WithdrawInit = 0,
    Type_Withdraw = 1,
    Type_IslandCharge = 2,
    Type_SpaceTravelPay = 3,
    // The first option outside the seed-scaled set. The file holds one value per option and it is
    // copied to all seeds, so after a load an unscaled option is equal in the seven loaded rows.
    Type_LimitSec = 4,
    Type_LimitTurnCnt = 5,
    Type_SameDiceMax = 6,
    Type_TurnToEscape = 7,
    Type_MonopolyGoalCnt = 8,
    // Seed-scaled, unlike its neighbours 4 to 8 and 10 to 15, so the value differs between seeds
    // whose iSeedRatio differs.
    Type_EventCreatePrice = 9,
    Type_EventValueUpRatio = 10,
    Type_MonopolyValueUpRatio = 11,
    Type_FestivalValueUpRatio = 12,
    Type_TaxRatio = 13,
    Type_DiseaseTollDownRatio = 14,
    Type_BlackOutTollRate = 15,
    // Seed-scaled on its own; options 17 to 21 after it are not.
    Type_Donation = 16,
    Type_DicePenalty = 17,
    Type_LoanRate = 18,
    // Options 19 to 21 are outside the seed-scaled set although their names speak of money:
    // iSeedRatio leaves them alone, and the forced overlay may replace them.
    Type_MinGamePlayMoney = 19,
    Type_InitMoney = 20,
    Type_MaxMoney = 21,
    // Options 22 to 24 are seed-scaled, so a server-forced value for them has no effect on the
    // live table.
    Type_BettingMacau_Low = 22,
    Type_BettingMacau_Mid = 23,
    Type_BettingMacau_High = 24,
    Type_Result_AllTour = 25,
    Type_Result_LineMonopoly = 26,
    Type_Result_3Monopoly = 27,
    Type_Result_3MonopolyLine = 28,
    Type_Result_LineAllTour = 29,
    // Options 30 to 32 are not scaled, so seeds share the same loaded values here even where
    // options 22 to 24 differ.
    Type_Macau_Win_Percent_0 = 30,
    Type_Macau_Win_Percent_1 = 31,
    Type_Macau_Win_Percent_2 = 32,
    // Options 33 and 34 are seed-scaled and cannot be forced.
    Type_Bankrupt_Penalty_Be = 33,
    Type_Bankrupt_Penalty_Af = 34,
    Type_MaxCoin = 35,
    Type_Correct_Level_Bonus = 36,
    Type_Correct_Win_Bonus = 37,
    Type_Tutorial_Reward_MaxCount = 38,
    Type_ChanceCardFallBackTime = 39,
    Type_WaitingRoomAutoStart = 40,
    Type_MaxSPoint = 41,
    Type_MaxReceiveSPoint = 42,
    Type_MaxCharacterCard = 43,
    Type_MaxDice = 44,
    Type_LoginReward = 45,
    Type_SpecialItemMaxCount = 46,
    Type_Send_SPoint_Default_Exp = 47,
    Type_Send_SPoint_Quiescence_Exp = 48,
    Type_Max_Send_SPoint_Exp = 49,
    Type_Max_Gold = 50,
    Type_Max_Instant_Item = 51,
    Type_Play_Tutorial_Reward_Count = 52,
    Type_Change_Friend_Play_Ticket = 53,
    Type_Limit_Send_SPoint_Time = 54,
    Type_Limit_Invite_Friend_Time = 55,
    Type_Limit_Deaily_Card_Time = 56,
    Type_AppReview_Reward = 57,
    Type_Limit_Recv_Spoint_Count = 58,
    Type_Change_Send_Spoint_Count = 59,
    Type_Change_Send_Spoint_Quiescence_Count = 60,
    Type_Reward_LoseConsecutive = 61,
    Type_Change_LoseConsecutive_Count = 62,
    Type_Limit_LoseConsecutive_Count = 63,
    Type_Repurchase_Interval = 64,
    Type_Free_RandomBox_ItemInfoUID = 65,
    Type_Free_RandomBox_ItemInfoUID_Expensive = 66,
    Type_Free_RandomBox_ItemInfoUID_re = 67,
    Type_Free_RandomBox_ItemInfoUID_Expensive_re = 68,
    Type_Free_RandomBox_ItemInfoPrice = 69,
    Type_Free_RandomBox_ItemInfoPrice_Expensive = 70,
    Type_Max_Skill_Inventory = 71,
    Type_MaxGetGold_Team = 72,
    Type_MaxGetGold_Private2 = 73,
    Type_MaxGetGold_Private3 = 74,
    Type_MaxGetGold_Private4 = 75,
    Type_MaxGetRankScore_Team = 76,
    Type_MaxGetRankScore_Private2 = 77,
    Type_MaxGetRankScore_Private3 = 78,
    Type_MaxGetRankScore_Private4 = 79,
    Type_AbuseDefence_RankScore = 80,
    Type_AbuseDefence_PlayCount = 81,
    Type_AbuseDefence_Time = 82,
    Type_Max_Init_Coin = 83,
    Type_Max_Init_Gold = 84,
    Type_Max_Init_SPoint = 85,
    Type_FirstUse_Coin_P = 86,
    Type_FirstUse_Gold_P = 87,
    Type_FirstUse_SPoint_P = 88,
    Type_MaxLevel_EasyMode = 89,
    Type_Reset_Date = 90,
    Type_Recharge_SPoint_Time = 91,
    Type_Tutorial_ClassEnchantReward = 92,
    Type_Max_CHARACTERTICKETCOUNT = 93,
    Type_MaxMysticPowder = 94,
    Type_Max_Init_MysticPowder = 95,
    Type_EventMailReadLimtDate = 96,
    Type_WIN_CONSECUTIVE_MAINTAIN_TIME = 97,
    Type_Max_FriendRankShield = 98,
    Type_NEWBIE_MIN_LEVEL = 99,
    Type_NEWBIE_MAX_LEVEL = 100,
    Type_Login_Update_Interval = 101,
    Type_Logout_Check_Interval = 102,
    Type_Login_Check_Interval = 103,
    Type_SocialFriendPlayBouns = 104,
    Type_BookmarkFriendPlayBouns = 105,
    // Options 106 to 108 are the last members of the seed-scaled set; the options from 109 on keep
    // their file value for each seed. The set is a list of numbers held by the manager, so a new
    // money option is not scaled until its index is added there.
    Type_BettingPinball_Money_Low = 106,
    Type_BettingPinball_Money_Mid = 107,
    Type_BettingPinball_Money_High = 108,
    Type_BettingPinball_Percent_Hole0 = 109,
    Type_BettingPinball_Percent_Hole1 = 110,
    Type_BettingPinball_Percent_Hole2 = 111,
    Type_BettingPinball_Hole_Card_Percent0 = 112,
    Type_BettingPinball_Hole_Card_Percent1 = 113,
    Type_BettingPinball_Hole_Card_Percent2 = 114,
    Type_OwenTopCount_Add_Attack_1 = 115,
    Type_OwenTopCount_Add_Attack_2 = 116,
    Type_OwenTopCount_Add_Attack_3 = 117,
    Type_OwenTopCount_Add_Attack_4 = 118,
    Type_AttackDamage_Tarnel = 119,
    Type_PlayerLevel_Max = 120,
    Type_BossHp_Heal_Count = 121,
    // Stands apart from the similarly named options 65 to 68, so a loop over that range does not
    // reach it.
    Type_Free_RandomBox_ItemInfoUID_Expensive_dia = 122,
    Type_First_Tutorial_Index = 123,
    Type_Single_Tutorial_Index = 124,
    Type_NameChange_Tutorial_Index = 125,
    Type_Available_Dice_Count = 126,
    Type_subscription_reset_time = 127,
    Type_Ranking_Initialization_View_LimitTime = 128,
    Type_Ranking_HighScore_LimitTime = 129,
    Type_Game_Play_Loding_Time = 130,
    Type_Ready_AI_Wait_Time = 131,
    Type_Daily_Story_Mode_count = 132,
    Type_EasyMode_MaxCardGrade = 133,
    Type_EasyMode_MaxSkillItemGrade = 134,
    Type_InstanceItem_Use_limit_level = 135,
    Type_InstanceItem_Free_level_Min = 136,
    Type_InstanceItem_Free_level_Max = 137,
    Type_RandomBox_Lucky_Bonus_Free = 138,
    Type_RandomBox_Lucky_Bonus_Dia = 139,
    Type_RandomBox_Lucky_Bonus_Dia_re = 140,
    Type_RandomBox_LuckyBonus_Price_Free = 141,
    Type_RandomBox_LuckyBonus_Price_Dia = 142,
    Type_RandomBox_LuckyBonus_Price_Dia_re = 143,
    Type_AbuseDefence_FriendPlay = 144,
    Type_AbuseDefence_FriendPlay_MaxScore = 145,
    Type_StoryMode_Hidden_Box_Cash_Value = 146,
    Type_Fast_AIMatch_Need_Count = 147,
    Type_Fast_AIMatch_Wait_Time = 148,
    Type_Nation_Change_Free_Item = 149,
    Type_Nation_Change_Expencive_Item = 150,
    Type_Nation_Change_Free_Count = 151,
    Type_Nation_Ranking_Bonus_1 = 152,
    Type_Nation_Ranking_Bonus_2 = 153,
    Type_Nation_Ranking_Bonus_3 = 154,
    Type_Nation_Player_Bonus = 155,
    Type_AbuseDefence_FriendPlay_MaxGOLD = 156,
    Type_Nation_bonus_Lastweek_playCount = 157,
    Type_MAX_PuzzleMileage = 158,
    Type_Consecutive_defeat_count = 159,
    Type_Consecutive_defeat_Ai_Type = 160,
    Type_Consecutive_defeat_level = 161,
    Type_InviteResponIngame_LimitLevel = 162,
    Type_Max_Currency_Card_Potion = 163,
    Type_Max_Currency_Magicitem_Potion = 164,
    Type_Card_Potion_Exp_Value = 165,
    Type_MagicItem_Potion_Exp_Value = 166,
    Type_Max_Reselling_per_Once = 167,
    Type_Max_Init_Cardpotion = 168,
    Type_Max_Init_Skillpotion = 169,
    Type_Get_More_CardPotion_By_LevelUp = 170,
    Type_Get_More_SkillPotion_By_LevelUp = 171,
    Type_Change_Send_Spoint_Reward_Count = 172,
    Type_Friend_Send_Gift_Type_And_Amount = 173,
    Type_Warning_Turn_Massage_Last_Turn_1 = 174,
    Type_Warning_Turn_Massage_Last_Turn_2 = 175,
    Type_Warning_Turn_Themepark_Blizzard_1 = 176,
    Type_Warning_Turn_Themepark_Blizzard_2 = 177,
    Type_Warning_Turn_Massage_Limit_Time = 178,
    Type_Contents_Notice_Limit_Level = 179,
    Type_Dice_nomal_control_Limit_Level = 180,
    Type_First_Game_Cube_Reward = 181,
    Type_Friend_Spoint_Receive_Daily_Limit = 182,
    Type_NewUser_Default_Ranking_Point = 183,
    Type_Reward_Provide_Multi_Play_Accumulate_Count = 184,
    Type_Multi_Play_Lose_Accumulate_Count = 185,
    Type_DEF_GAME_WIN_SCORE_RP = 186,
    Type_DEF_GAME_WIN_SCORE_GOLD = 187,
    Type_Day_For_GetMoney_GameCount = 188,
    Type_Free_Box_Reward_Cooltime = 189,
    Type_Room_Abuse_Play_count = 190,
    Type_Rookie_channel_require_Under_Play_count = 191,
    Type_Rookie_channel_require_Under_RankScore = 192,
    Type_Consecutive_Victory_count = 193,
    Type_Consecutive_Victory_Ai_Type = 194,
    Type_Consecutive_Victory_Tier = 195,
    Type_Consecutive_Victory_Ai_Rate = 196,
    Type_Boss_user_level_up_Top = 197,
    Type_Boss_user_level_up_Catch = 198,
    Type_Boss_user_level_up_BossAttack = 199,
    Type_Boss_Attack_Win_1 = 200,
    Type_Boss_Attack_Win_2 = 201,
    Type_Boss_Attack_Win_3 = 202,
    Type_Boss_Attack_Win_4 = 203,
    Type_RankShield_Free_Grade_Min = 204,
    Type_RankShield_Free_Grade_Max = 205,
    Type_OptionTollMoney_Limit = 206,
    Type_Temple_Choice_Land_Up_Range = 207,
    Type_Temple_Choice_Build_Up_Range = 208,
    Type_Temple_Land_Up_Ok_Turn = 209,
    Type_Temple_Start_Change_Turn = 210,
    Type_Temple_Land_Up_Hermas_Plus_Percent = 211,
    Type_Lucky_Item_Pack_Buy_Grade = 212,
    Type_Lucky_Item_Pack_Reset_Time = 213,
    // The highest index GetOptionData accepts. Its value takes bytes 1712 to 1719 of the option
    // file, so a full set of options needs 1720 bytes; it is also far from the other Type_Result
    // options, 25 to 29.
    Type_Result_TempleMap = 214,
    // Sizes each seed's row and the number of values read from the file. Append a new option just
    // before this line with the value 215, raise this to 216 and add the value at the end of the
    // file's 215; inserting in the middle would shift later names against the file.
    Max_Type_Max = 215, ///< number of options; stays last
};

/// Partner-edition option indexes.
enum eSarnDataType {
    // These indexes belong to a separate table and start again at 0. The query methods take plain
    // ints, so passing this name to GetOptionData compiles and answers Type_WithdrawInit; use
    // GetSarnOptionData.
    eSarnDataType_NetworkCheck_Time = 0,
    eSarnDataType_First_GameResultReward = 1,
    // Sizes the partner-edition rows, and so the two values (16 bytes) read from that file.
    eSarnDataType_Max_Type_Max = 2, ///< number of partner-edition options; stays last
};

/// Option groups of "Data/Option_Group.dat".
enum eOPTION_GROUP {
    OG_NONE = 0,
    // Becomes the upper part of the record key: code 13 of this group has the key 1 * 100000 + 13
    // = 100013.
    OG_FAMILY = 1,
    // Keys of this group start from 200000, so its code 1 (200001) stays apart from code 1 of
    // OG_FAMILY (100001).
    OG_OBSERVER = 2,
    OG_MAX = 3,
};

/// Option codes of the clan group.
enum eOPTION_FAMILY {
    OPT_FAMILY_None = 0,
    // Codes are unique only within their group, so a code must travel with its group number when a
    // value is read or set.
    OPT_FAMILY_MaxFamilyRing = 1,
    OPT_FAMILY_Initialize_Create_Family_Ring = 2,
    OPT_FAMILY_MaxDailyGetFamilyRing = 3,
    OPT_FAMILY_SearchLimitCount = 4,
    OPT_FAMILY_Invite_Resend_Enable_Time = 5,
    OPT_FAMILY_Invite_Exprie_Time = 6,
    OPT_FAMILY_KickPenaltyTime = 7,
    OPT_FAMILY_LeavePenaltyTime = 8,
    OPT_FAMILY_CreateLimitLv = 9,
    OPT_FAMILY_CreateCurrencyType = 10,
    OPT_FAMILY_CreateCurrencyValue = 11,
    OPT_FAMILY_CreateJoinType = 12,
    OPT_FAMILY_MaxMemberCount = 13,
    OPT_FAMILY_ReadyMemberMaxCount = 14,
    OPT_FAMILY_RpRechargeMax = 15,
    OPT_FAMILY_RpRechargeSecond = 16,
    OPT_FAMILY_RpRechargeValue = 17,
    OPT_FAMILY_ChatSaveHour = 18,
    OPT_FAMILY_ChatSaveCount = 19,
    OPT_FAMILY_ChatPageCount = 20,
    OPT_FAMILY_ChatStaySecond = 21,
    OPT_FAMILY_RenameCurrencyType = 22,
    OPT_FAMILY_RenameCurrencyValue = 23,
    OPT_FAMILY_ReEmblemCurrencyType = 24,
    OPT_FAMILY_ReEmblemCurrencyValue = 25,
    OPT_FAMILY_Ranking_Point_Scale_Value = 26,
    OPT_FAMILY_SendCloverSpoint = 27,
    OPT_FAMILY_MissionActive_Condition = 28,
    OPT_FAMILY_MissionActive_LevelPoint_GameUse = 29,
    OPT_FAMILY_DefaultHomePosition_X_Min = 30,
    OPT_FAMILY_DefaultHomePosition_X_Max = 31,
    OPT_FAMILY_DefaultHomePosition_Y_Min = 32,
    OPT_FAMILY_DefaultHomePosition_Y_Max = 33,
    OPT_FAMILY_Player_NickName_UI_Head_Top_On = 34,
    OPT_FAMILY_Player_Move_Jump_Distance_Interval = 35,
    OPT_FAMILY_Player_Move_Jump_Height = 36,
    OPT_FAMILY_Player_Move_Time_Per_1Jump_Interval = 37,
    OPT_FAMILY_Player_Move_Request_Interval = 38,
    OPT_FAMILY_Home_Player_Front_Max_Scale = 39,
    OPT_FAMILY_Home_Player_Rear_Min_Scale = 40,
    OPT_FAMILY_Emoticon_Scale = 41,
    OPT_FAMILY_Home_Floor_Distance_Y = 42,
    OPT_FAMILY_Mission_Reward_Ring_Accrue_Rate = 43,
    OPT_FAMILY_Family_Ranking_Name_Search_List_Count = 44,
    OPT_FAMILY_Family_Search_List_Count = 45,
    OPT_FAMILY_Player_Login_Ring_Reward = 46,
    OPT_FAMILY_Family_Ranking_SearchRange = 47,
    OPT_FAMILY_Info_Control_Myboard = 48,
    OPT_FAMILY_Info_Control_Storage = 49,
    OPT_FAMILY_Info_Control_Furniture = 50,
    OPT_FAMILY_Info_Control_HomeUserName = 51,
    OPT_FAMILY_Info_Control_FamilyRingValue = 52,
    OPT_FAMILY_Search_MinPeFople = 53,
    OPT_FAMILY_Recommend_Group_Cnt_1 = 54,
    OPT_FAMILY_Recommend_Group_Cnt_2 = 55,
    OPT_FAMILY_Recommend_Group_Cnt_3 = 56,
    OPT_FAMILY_Request_Item_Cooltime = 57,
    // One past the last code. A new code takes the value 58 and raises this to 59; existing
    // numbers must stay, because the group file stores them in its records.
    OPT_FAMILY_MAX = 58,
};

/// Option codes of the observer group.
enum eOPTION_OBSERVER {
    OPT_OBSERVER_NONE = 0,
    // Repeats the number of OPT_FAMILY_MaxFamilyRing; the group passed beside it decides which of
    // the two is meant.
    OPT_OBSERVER_FRIEND_RANKING_LIST_REFRESH = 1,
    OPT_OBSERVER_ACTIVATE = 2,
    OPT_OBSERVER_SEND_CHEER_UP_CYCLE = 3,
    OPT_OBSERVER_CHARGE_CHEERP_UP_CYCLE = 4,
    OPT_OBSERVER_DIA_PRICE_OF_CHEER_UP_POINT = 5,
    OPT_OBSERVER_SEND_CHEERUP_BONUSSPOINT = 6,
    OPT_OBSERVER_CHEERUP_GIFT_POPULARPOINT = 7,
    OPT_OBSERVER_LIMIT_SEND_CHEER_UP_IN_DAY = 8,
    // This 9 and OPT_FAMILY_MAX (58) add up to 67, the value of OptionGroupDefineCount. That
    // constant is a separate literal and does not follow the enums, so when the file gains or
    // loses a record, change it by hand.
    OPT_OBSERVER_MAX = 9,
};
/// Number of option group records "Data/Option_Group.dat" must hold.
constexpr int OptionGroupDefineCount = 67;

#pragma pack(push, 1)

/// One record of "Data/Option_Group.dat" (12 bytes).
struct stOption_Group {
    // Widened to 64 bits before the multiplication in GetKey, since 32767 * 100000 = 3276700000
    // would not fit a signed 32-bit int.
    int16_t option_group; ///< an eOPTION_GROUP
    // A 16-bit code spans 65536 values, fewer than the 100000 between two groups, so two different
    // (group, code) pairs cannot share a key. Widening this field would end that guarantee.
    int16_t option_code;  ///< code within the group
    // A stored -1 cannot be told from a missing option, as GetOptionGroupValue answers -1 for
    // both. Packing puts the field at offset 4, which is not 8-byte aligned, so copy the value
    // rather than keep a pointer to it.
    int64_t option_value; ///< the value

    /// group * 100000 + code, in 64-bit so no group value can overflow it.
    int64_t GetKey() const { return static_cast<int64_t>(option_group) * 100000 + option_code; }
};
// 2 + 2 + 8 bytes with no padding. Under usual 8-byte alignment the record would grow to 16 bytes
// and no longer match the file's layout.
static_assert(sizeof(stOption_Group) == 12, "stOption_Group is 12 bytes");
static_assert(offsetof(stOption_Group, option_code) == 2, "option_code at 2");
static_assert(offsetof(stOption_Group, option_value) == 4, "option_value at 4");

/// One seed configuration, a record of "Data/SeedCfg.dat" (80 bytes).
struct stSEED_CFG {
    // 100 leaves the scaled options as they are in the file; 200 turns a file value of 500 into
    // 1000 for this seed. It has no effect on options outside the seed-scaled set.
    int32_t iSeedRatio;                   ///< percent applied to the seed-scaled options of this seed
    int32_t iStructRatio;                 ///< structure price ratio
    int32_t iTollRatio;                   ///< toll ratio
    int32_t iGameDealRatio;               ///< game deal ratio
    // Changes meaning during the load: a file value of 50 with an option 0 of 2000000 becomes the
    // amount 1000000. Code that reads a record straight from the file must not treat it as money.
    int64_t limitsSeedMoney;              ///< in the file a percent of option 0; after loading an amount
    int32_t ReviseTokenLevel;             ///< token level revision
    int32_t MagicItemOnOff;               ///< magic items allowed
    int32_t ChannelWinRankScoreRate;      ///< rank score rate of a win
    int32_t ChannelLoseRankScoreRate;     ///< rank score rate of a loss
    int32_t ChannelGameMaxRankScore;      ///< rank score cap of a game
    int32_t dicedoubleProbability;        ///< double-dice probability
    int32_t ai_dicedoubleProbability;     ///< double-dice probability of computer players
    int32_t defaultDiceGameProServer;     ///< default dice game probability
    int32_t nMaxDiceGatherCount;          ///< dice gather cap
    // Used by IsPassableAIMatch for match type 2 when teamMatch is not 1. The comparison is
    // strict: with a limit of 3, a count of 3 gives false and 4 gives true. A limit of 0 gives
    // true for whatever count.
    int32_t nAiMatchSingle2;              ///< AI-fill limit, two-player match
    int32_t nAiMatchSingle3;              ///< AI-fill limit, three-player match
    // Match type 4 is the highest with a limit of its own; a single match of type 5 gives false
    // even when the limits are all 0.
    int32_t nAiMatchSingle4;              ///< AI-fill limit, four-player match
    // Chosen when teamMatch is 1, whatever the match type; the three single limits are then
    // ignored.
    int32_t nAiMatchTeam;                 ///< AI-fill limit, team match
    int32_t nMaxdefaultDiceGameProServer; ///< maximum default dice game probability
};
// Four 4-byte fields, one 8-byte field and fourteen more 4-byte fields: 16 + 8 + 56 = 80. The
// seven records read at load thus take 560 bytes.
static_assert(sizeof(stSEED_CFG) == 80, "stSEED_CFG is 80 bytes");
// These offset checks catch what the size check misses: swapping two fields of equal size keeps 80
// bytes but would read file values into the wrong names. Fields without a check of their own still
// depend on their order here.
static_assert(offsetof(stSEED_CFG, limitsSeedMoney) == 16, "limitsSeedMoney at 16");
static_assert(offsetof(stSEED_CFG, ReviseTokenLevel) == 24, "ReviseTokenLevel at 24");
static_assert(offsetof(stSEED_CFG, nAiMatchSingle2) == 60, "nAiMatchSingle2 at 60");
static_assert(offsetof(stSEED_CFG, nAiMatchTeam) == 72, "nAiMatchTeam at 72");
static_assert(offsetof(stSEED_CFG, nMaxdefaultDiceGameProServer) == 76, "nMaxdefaultDiceGameProServer at 76");

/// One forced option of the server's option-change message (12 bytes).
struct _OPTION_DATA {
    // An index from the seed-scaled set may arrive and stays in the forced list, but the overlay
    // does not apply it.
    int32_t optionType;  ///< +0 option index (an eOPTION_TYPE)
    // A value beyond the signed 32-bit range changes when applied: 3000000000 becomes -1294967296,
    // and 4294967297 becomes 1. SetOptionData takes the full 64 bits, so the two ways of setting
    // an option can give different results.
    int64_t optionValue; ///< +4 forced value; the overlay takes its low 32 bits, sign-extended
};
// 4 + 8 bytes, held together by the packing; with usual 8-byte alignment optionValue would move to
// offset 8 and the entry would take 16 bytes, out of step with the message.
static_assert(sizeof(_OPTION_DATA) == 12, "_OPTION_DATA is 12 bytes");

#pragma pack(pop)
