// @file Server records the global state keeps byte for byte (game-server address, room extras, ranking weeks, rewards,
// the equipped character card and dice).
#pragma once

#include <cstddef>
#include <cstdint>

// Every record here is a packed little-endian wire record; text fields are NUL-padded byte arrays.
#pragma pack(push, 1)

/// The game server the master server assigned (148 bytes).
///
/// | Off | Type      | Field     |
/// |   0 | char[129] | IP        |
/// | 129 | uint16    | Port      |
/// | 131 | 2 bytes   | (unused)  |
/// | 133 | int64     | SeqNo     |
/// | 141 | uint16    | GroupNo   |
/// | 143 | uint16    | ChanNo    |
/// | 145 | uint16    | SNum      |
/// | 147 | bool      | bTest     |
struct Ms_DestServerInfo {
    char IP[129];     ///< game server address text
    uint16_t Port;    ///< game server port, little-endian like every field
    uint8_t unused[2]; ///< not read by the client
    int64_t SeqNo;    ///< assignment sequence
    uint16_t GroupNo; ///< channel group
    uint16_t ChanNo;  ///< channel number
    uint16_t SNum;    ///< server number
    uint8_t bTest;    ///< store-review (confirm) mode flag
};
static_assert(sizeof(Ms_DestServerInfo) == 148, "Ms_DestServerInfo is 148 bytes");
static_assert(offsetof(Ms_DestServerInfo, Port) == 129 && offsetof(Ms_DestServerInfo, SeqNo) == 133 &&
                  offsetof(Ms_DestServerInfo, GroupNo) == 141 && offsetof(Ms_DestServerInfo, SNum) == 145 &&
                  offsetof(Ms_DestServerInfo, bTest) == 147,
              "Ms_DestServerInfo field offsets");

/// The channel-move order of a game-server move (14 bytes).
struct CONNECT_MOVECHANINFO {
    int64_t userUID;  ///< the moving user
    uint16_t UNum;    ///< user number on the new server
    int32_t WaitPass; ///< pass value of the wait
};
static_assert(sizeof(CONNECT_MOVECHANINFO) == 14, "CONNECT_MOVECHANINFO is 14 bytes");

/// Extra information of the current game room (30 bytes).
///
/// | Off | Type     | Field               |
/// |   0 | int64    | tWinTotGainMoney    |
/// |   8 | int32[4] | iTurnListServerPnum |
/// |  24 | uint8    | bThemeParkOpenNight |
/// |  25 | int32    | iParadeCarPos       |
/// |  29 | uint8    | bParadeCar          |
struct stETC_ROOM_INFO {
    int64_t tWinTotGainMoney;       ///< winners' total gain
    int32_t iTurnListServerPnum[4]; ///< turn order as server seats
    uint8_t bThemeParkOpenNight;    ///< theme park in open night
    int32_t iParadeCarPos;          ///< parade car block
    uint8_t bParadeCar;             ///< the parade car is on the board
};
static_assert(sizeof(stETC_ROOM_INFO) == 30, "stETC_ROOM_INFO is 30 bytes");

/// The boss-raid room record (52 bytes), the body of game packet 25039; the boss fields are also rewritten
/// by the boss's appearance (25034).
///
/// | Off | Type     | Field       |
/// |   0 | uint8[4] | isMaxLevel  |
/// |   4 | int32[4] | playLevel   |
/// |  20 | int32[4] | buffAttack  |
/// |  36 | int32    | isBossRegen |
/// |  40 | int32    | bossId      |
/// |  44 | int32    | bossMaxHp   |
/// |  48 | int32    | bossHp      |
struct stROOM_INFO_ADVENTURE {
    uint8_t isMaxLevel[4];  ///< per server seat: 1 when the adventure level is the highest
    int32_t playLevel[4];   ///< per server seat: adventure level
    int32_t buffAttack[4];  ///< per server seat: attack buff
    int32_t isBossRegen;    ///< non-zero: the boss is on the board
    int32_t bossId;         ///< the boss (also the block of its tower)
    int32_t bossMaxHp;      ///< the boss's full hit points
    int32_t bossHp;         ///< the boss's hit points
};
static_assert(sizeof(stROOM_INFO_ADVENTURE) == 52, "stROOM_INFO_ADVENTURE is 52 bytes");
static_assert(offsetof(stROOM_INFO_ADVENTURE, buffAttack) == 20, "buffAttack at 20");
static_assert(offsetof(stROOM_INFO_ADVENTURE, isBossRegen) == 36, "isBossRegen at 36");

/// One timeline event the player owns (34 bytes).
struct OWNED_TIMELINE_EVENT {
    int64_t eventSeq;          ///< event sequence
    int32_t timelineKind;      ///< timeline kind
    int32_t rewardItemUID;     ///< reward item id
    uint8_t showEventDialog;   ///< show the dialog
    uint8_t rewardPaid;        ///< reward paid
    int32_t rewardLimitPerDay; ///< daily limit
    int32_t joinCount;         ///< used count
    int64_t resetTime;         ///< reset time, server seconds
};
static_assert(sizeof(OWNED_TIMELINE_EVENT) == 34, "OWNED_TIMELINE_EVENT is 34 bytes");

/// The national ranking week cycle (48 bytes); a reconnect zeroes its first 24 bytes.
struct _NATION_WEEK_DATA {
    int64_t m_currentHourCycle; ///< +0 the current hour cycle
    int64_t m_Week;             ///< +8 the week
    int64_t m_WeekStartTime;    ///< +16 week start, server seconds
    int64_t m_WeekEndTime;      ///< +24 week end, server seconds
    int64_t m_HourStartTime;    ///< +32 hour cycle start, server seconds
    int64_t m_HourEndTime;      ///< +40 hour cycle end, server seconds
};
static_assert(sizeof(_NATION_WEEK_DATA) == 48, "_NATION_WEEK_DATA is 48 bytes");
static_assert(offsetof(_NATION_WEEK_DATA, m_WeekEndTime) == 24 && offsetof(_NATION_WEEK_DATA, m_HourEndTime) == 40,
              "_NATION_WEEK_DATA field offsets");

/// One nation of a national ranking list (33 bytes).
struct strNationRankInfo {
    char nation[5];       ///< +0 nation code (4 characters)
    int64_t score;        ///< +5 score
    int32_t rank;         ///< +13 rank
    int32_t lastWeekRank; ///< +17 last week's rank
    int32_t winCount;     ///< +21 wins
    int64_t maxScore;     ///< +25 best score
};
static_assert(sizeof(strNationRankInfo) == 33, "strNationRankInfo is 33 bytes");
static_assert(offsetof(strNationRankInfo, score) == 5 && offsetof(strNationRankInfo, rank) == 13 &&
                  offsetof(strNationRankInfo, lastWeekRank) == 17 && offsetof(strNationRankInfo, winCount) == 21 &&
                  offsetof(strNationRankInfo, maxScore) == 25,
              "strNationRankInfo field offsets");

/// The current ranking week as the server sent it (24 bytes).
struct _WEEK_DATA {
    int64_t m_Week;          ///< the ranking week
    int64_t m_WeekStartTime; ///< its start, server seconds
    int64_t m_WeekEndTime;   ///< its end, server seconds
};
static_assert(sizeof(_WEEK_DATA) == 24, "_WEEK_DATA is 24 bytes");

/// Last week's ranking reward (21 bytes).
struct RESULT_REWARD_INFO {
    uint8_t bSuccess;        ///< reward granted
    int32_t nItemUID;        ///< reward item
    int32_t nBoxType;        ///< box kind
    int32_t nTotalPlay;      ///< games played
    int64_t nPlayRewardGold; ///< gold reward
};
static_assert(sizeof(RESULT_REWARD_INFO) == 21, "RESULT_REWARD_INFO is 21 bytes");

/// One cumulative login-time reward already taken (20 bytes).
struct stCUMLATIVE_LOGINTIME_REWARD {
    int32_t nRewardIndex;    ///< reward row id
    int64_t nLastRewardTime; ///< when it was taken, server seconds
    int64_t nResetTime;      ///< expiry, server seconds
};
static_assert(sizeof(stCUMLATIVE_LOGINTIME_REWARD) == 20, "stCUMLATIVE_LOGINTIME_REWARD is 20 bytes");
static_assert(offsetof(stCUMLATIVE_LOGINTIME_REWARD, nResetTime) == 12, "expiry starts at the fourth int32");

/// An owned accessory (skill item) record (24 bytes).
struct OWNED_SKILL_INFO {
    int64_t ownedSkillUID; ///< +0 owned uid
    int32_t SkillUID;      ///< +8 skill id
    int32_t enchantNum;    ///< +12 enchant level
    int64_t nCount;        ///< +16 copies owned
};
static_assert(sizeof(OWNED_SKILL_INFO) == 24 && offsetof(OWNED_SKILL_INFO, enchantNum) == 12 &&
                  offsetof(OWNED_SKILL_INFO, nCount) == 16,
              "OWNED_SKILL_INFO is 24 bytes");

/// A buff granted on the user (20 bytes).
struct OWNED_SKILL_BUFF_INFO {
    int64_t ownedBuffUID; ///< +0 the buff's uid
    int32_t skillUID;     ///< +8 the buff's skill id
    int64_t limitDate;    ///< +12 end of the buff, server seconds
};
static_assert(sizeof(OWNED_SKILL_BUFF_INFO) == 20 && offsetof(OWNED_SKILL_BUFF_INFO, limitDate) == 12,
              "OWNED_SKILL_BUFF_INFO is 20 bytes");

/// One mail of the mailbox (463 bytes).
struct _MailBoxInfo {
    int32_t mailBoxSeq;      ///< +0 not read by the client
    int64_t mailUID;         ///< +4 mail uid; 0 = an empty mail
    uint8_t senderInfo[73];  ///< +12 not read by the client
    char title[65];          ///< +85 title
    char message[257];       ///< +150 the mail text
    int64_t sendDate;        ///< +407 send time
    int64_t limitDatetime;   ///< +415 expiry
    int32_t itemInfoUID;     ///< +423 item id of the carried item, 0 when none
    int32_t currencyType;    ///< +427 currency kind (no item and no skill-store id)
    int64_t currencyValue;   ///< +431 amount (the item has no catalogue row)
    int32_t mailBoxKind;     ///< +439 not read by the client
    int32_t boxType;         ///< +443 box type id (the gift box appearance)
    int32_t skillStoreIndex; ///< +447 skill-store id, above 0 for a skill-store item
    int32_t logkind;         ///< +451 not read by the client
    int64_t eventSeq;        ///< +455 not read by the client
};
typedef _MailBoxInfo MailBoxInfo;
static_assert(sizeof(_MailBoxInfo) == 463 && offsetof(_MailBoxInfo, title) == 85 &&
                  offsetof(_MailBoxInfo, sendDate) == 407 && offsetof(_MailBoxInfo, itemInfoUID) == 423 &&
                  offsetof(_MailBoxInfo, boxType) == 443 && offsetof(_MailBoxInfo, eventSeq) == 455,
              "_MailBoxInfo is 463 bytes");

/// The game a friend plays, as friend and clan records carry it (32 bytes).
///
/// | Off | Type  | Field              |
/// |   0 | int32 | iGroupNum          |
/// |   4 | int32 | iChannelNum        |
/// |   8 | int32 | iRoomNum           |
/// |  12 | int32 | iMapKind           |
/// |  16 | int32 | iSeedType          |
/// |  20 | int64 | i64UniqueKey       |
/// |  28 | int32 | iCurrentObserveNum |
struct FRIEND_OBSERVE_GAME_INFO {
    int32_t iGroupNum;           ///< channel group of the game
    int32_t iChannelNum;         ///< channel of the game
    int32_t iRoomNum;            ///< room number of the game
    int32_t iMapKind;            ///< board of the game
    int32_t iSeedType;           ///< seed (stake) type of the game
    int64_t i64UniqueKey;        ///< the game's key, above 0 while it runs
    int32_t iCurrentObserveNum;  ///< observers watching it
};
static_assert(sizeof(FRIEND_OBSERVE_GAME_INFO) == 32, "FRIEND_OBSERVE_GAME_INFO is 32 bytes");

/// A friend's game that can be observed (48 bytes): the game, the player to observe and a value of the
/// source record.
struct FRIEND_OBSERVE_GAME_INFO_RESULT {
    FRIEND_OBSERVE_GAME_INFO game;  ///< the game (group, channel, room, board, seed, key, observers)
    int64_t i64UserUID;             ///< the player to observe
    int64_t i64WeeklyPopularPoint;  ///< the source record's weekly popular points
};
static_assert(sizeof(FRIEND_OBSERVE_GAME_INFO_RESULT) == 48, "FRIEND_OBSERVE_GAME_INFO_RESULT is 48 bytes");
static_assert(offsetof(FRIEND_OBSERVE_GAME_INFO_RESULT, i64UserUID) == 32, "observed uid at 32");

/// A rolling notice, scroll event or floating banner (895 bytes).
struct _NOTICE_INFO {
    int64_t NOTICE_SEQ;         ///< identity
    char TITLE[61];             ///< title
    char CONTENT[513];          ///< content
    int32_t KIND;               ///< kind, 10 = floating banner
    int32_t STATE;              ///< 1 = active
    int32_t MARKET;             ///< market
    int64_t START_DATETIME;     ///< start, server seconds
    int64_t END_DATETIME;       ///< end, server seconds
    int32_t NOTICE_TYPE;        ///< notice type
    char SCROLL_IMG_PAHT[257];  ///< scroll image path
    int32_t EVENT_FILE_MAIN;    ///< event-file kind; 0 or below: no event file
    int32_t EVENT_FILE_SUB;     ///< number put in place of each "?" of the event file's paths
    int32_t EVENT_FILE_THIRD;   ///< number put in place of each "!" of the event file's paths
    int32_t SPEECH_BUBBLE_MAIN; ///< floating banners: the banner's id in the floating banner table
    int32_t SPEECH_BUBBLE_SUB;  ///< speech bubble
    int32_t version;            ///< version
};
static_assert(sizeof(_NOTICE_INFO) == 895, "_NOTICE_INFO is 895 bytes");
static_assert(offsetof(_NOTICE_INFO, SPEECH_BUBBLE_MAIN) == 883 && offsetof(_NOTICE_INFO, version) == 891,
              "_NOTICE_INFO speech bubbles at 883");
static_assert(offsetof(_NOTICE_INFO, START_DATETIME) == 594, "START_DATETIME at 594");
static_assert(offsetof(_NOTICE_INFO, END_DATETIME) == 602, "END_DATETIME at 602");
static_assert(offsetof(_NOTICE_INFO, EVENT_FILE_MAIN) == 871, "EVENT_FILE_MAIN at 871");
static_assert(offsetof(_NOTICE_INFO, SPEECH_BUBBLE_MAIN) == 883, "SPEECH_BUBBLE_MAIN at 883");

/// How often the user bought the items of one sale event (16 bytes).
struct EVENT_STORE_BUY_COUNT {
    int64_t eventStoreSeq; ///< sale event sequence (the key)
    int32_t RewardCount;   ///< rewards taken
    int32_t BuyCount;      ///< purchases
};
static_assert(sizeof(EVENT_STORE_BUY_COUNT) == 16, "EVENT_STORE_BUY_COUNT is 16 bytes");

/// Purchases of one limited item (12 bytes).
struct stLIMIT_ITEM_BUY {
    int32_t key;   ///< record key
    int32_t uID;   ///< item id (the key of the player's map)
    int32_t count; ///< purchases
};
static_assert(sizeof(stLIMIT_ITEM_BUY) == 12, "stLIMIT_ITEM_BUY is 12 bytes");

/// The equipped character card and dice of a user record (144 bytes).
struct stCHARINFO {
    int64_t ownedItemUID;           ///< owned uid of the equipped character card
    int32_t itemInfoUID;            ///< item id of the equipped character card
    int32_t Ability[13];            ///< the card's abilities
    int32_t EnchantAbility[13];     ///< the equipped dice's abilities
    int32_t nUpgradeLevel;          ///< the card's level
    int64_t EquipDiceOwnedItemUID;  ///< owned uid of the equipped dice
    int32_t EquipDiceItemInfoUID;   ///< item id of the equipped dice
    int32_t EquipDiceMaxEnchantNum; ///< highest enchant level of the dice
    int32_t EquipDiceEnchantNum;    ///< enchant level of the dice
    int32_t nEquipCardQuestCheck;   ///< card quest check
};
static_assert(sizeof(stCHARINFO) == 144, "stCHARINFO is 144 bytes");
static_assert(offsetof(stCHARINFO, EnchantAbility) == 64 && offsetof(stCHARINFO, nUpgradeLevel) == 116 &&
                  offsetof(stCHARINFO, EquipDiceItemInfoUID) == 128 && offsetof(stCHARINFO, EquipDiceEnchantNum) == 136,
              "stCHARINFO field offsets");

#pragma pack(pop)

#pragma pack(push, 1)

/// The option flags of a user (4 bytes), in user and bookmark records.
struct USER_OPTION {
    uint8_t isSPointRejectFlag;   ///< hearts refused
    uint8_t isHideFlag;           ///< login information hidden
    uint8_t bookmarkFriendOption; ///< bookmark option: 0 none, 1 reject, 2 withdrawal
    uint8_t coppa;                ///< child protection
};
static_assert(sizeof(USER_OPTION) == 4, "USER_OPTION is 4 bytes");

/// The weekly popularity of a user (16 bytes), in user and user-detail records.
struct USER_GAME_PLAY {
    int32_t WeeklyPopularPoint;        ///< this week's popular points
    int32_t HighestWeeklyPopularPoint; ///< the best week's
    int64_t WeeklyPopularPointReset;   ///< next reset, server seconds
};
static_assert(sizeof(USER_GAME_PLAY) == 16, "USER_GAME_PLAY is 16 bytes");

#pragma pack(pop)
