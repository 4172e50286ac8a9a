// @file Client-side records and enums the global state keeps for the feature subsystems.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/FriendInviteInfo.h"
#include "data/GAMEOVERUSERINFO.h"
#include "net/GlobalWireRecords.h"
#include "net/RequestRecords.h"  // stEMBLEM_INFO
#include "text/AbilityValues.h"  // stCOLLECTION_BUFF

struct sFloatBanner;

#pragma pack(push, 1)

/// An attendance event state (32 bytes): kind, first value, second value, a zero int32, a zero int64 and a
/// final int64. "All fields -1" is the empty state.
struct _stAttendanceEvent {
    int32_t kind = -1;        ///< event kind
    int32_t firstValue = -1;  ///< first value
    int32_t secondValue = -1; ///< second value
    int32_t reserved = -1;    ///< zero in received records
    int64_t reserved64 = -1;  ///< zero in received records
    int64_t finalValue = -1;  ///< final value

    /// Every field back to -1.
    void Clear() { *this = _stAttendanceEvent(); }
};
static_assert(sizeof(_stAttendanceEvent) == 32, "_stAttendanceEvent is 32 bytes");

/// One daily free use of a feature (16 bytes).
struct _DailyFreeType {
    int32_t type = 0;  ///< feature type (the key)
    int32_t value = 0; ///< count or state
    int64_t time = 0;  ///< time of the use, server seconds
};
static_assert(sizeof(_DailyFreeType) == 16, "_DailyFreeType is 16 bytes");

#pragma pack(pop)

/// The new mark of one feature type.
struct _stNewIcon {
    int32_t type = 0;   ///< feature type 0 to 14
    bool isNew = false; ///< the mark is shown
};

/// A message the next started scene shows once.
enum eSTARTSCENE_MESSAGE_TYPE : int {
    eSTARTSCENE_MESSAGE_TYPE_NONE = 0,    ///< nothing to show
    eSTARTSCENE_MESSAGE_TYPE_RPLIMIT = 1, ///< the ranking-point limit box
};

/// The played state of a tutorial (int32: 1 = finished for good, other non-zero values a part played).
enum eTUTORIAL_FLAG : int32_t {
    eTUTORIAL_FLAG_NONE = 0, ///< not played
};

#pragma pack(push, 1)
/// The server's cached user detail (951 bytes): the first part of `_FRIEND_INFO`.
struct FRIEND_INFO_REDIS_CASHING {
    int64_t userUID;                                 ///< +0 user uid
    char NickName[65];                               ///< +8 nickname
    char Greeting[513];                              ///< +73 greeting
    stCHARINFO charInfo;                             ///< +586 the equipped card and dice
    OWNED_SKILL_INFO skillSlotinfo[4];               ///< +730 the four accessory slots
    int32_t MaxRankGrade;                            ///< +826 best rank tier
    int64_t MaxScore;                                ///< +830 best ranking score
    int32_t MaxWinConsecutive;                       ///< +838 longest winning streak
    int32_t totalWinNum;                             ///< +842 all-time wins
    int32_t totalLoseNum;                            ///< +846 all-time losses
    char nation[5];                                  ///< +850 nation code
    int32_t totalTeamWinNum;                         ///< +855 all-time team wins
    int32_t totalTeamLoseNum;                        ///< +859 all-time team losses
    int64_t MaxScore2;                               ///< +863 best second score
    int32_t MaxrankLastWeek;                         ///< +871 best rank of past weeks
    int32_t snsType;                                 ///< +875 social login kind
    int32_t exp;                                     ///< +879 experience
    int32_t winConsecutive;                          ///< +883 current winning streak
    int32_t loseConsecutive;                         ///< +887 current losing streak
    USER_GAME_PLAY popularPoint;                     ///< +891 popularity points
    int64_t FamID;                                   ///< +907 clan id (0 or less: none)
    stEMBLEM_INFO EmblemInfo;                        ///< +915 clan emblem
    int32_t nVersion;                                ///< +923 record version
    stCOLLECTION_BUFF stEquipcharacterCollection[3]; ///< +927 equipped collection buffs
};

/// The server's user detail record of the user-info answers (1,549 bytes): the cached part (0..951) and the
/// week figures after it.
struct _FRIEND_INFO {
    int64_t userUID;                 ///< +0 user uid
    char NickName[65];               ///< +8 nickname (64 characters)
    char Greeting[513];              ///< +73 greeting (512 characters)
    stCHARINFO charInfo;             ///< +586 the equipped card and dice
    OWNED_SKILL_INFO skillSlotinfo[4];  ///< +730 the four accessory slots
    int32_t MaxRankGrade;            ///< +826 best rank tier
    int64_t MaxScore;                ///< +830 best ranking score
    int32_t MaxWinConsecutive;       ///< +838 longest winning streak
    int32_t totalWinNum;             ///< +842 all-time wins
    int32_t totalLoseNum;            ///< +846 all-time losses
    char nation[5];                  ///< +850 nation code (4 characters)
    int32_t totalTeamWinNum;         ///< +855 all-time team wins
    int32_t totalTeamLoseNum;        ///< +859 all-time team losses
    int64_t MaxScore2;               ///< +863 best second score
    int32_t MaxrankLastWeek;         ///< +871 best rank of past weeks
    int32_t snsType;                 ///< +875 social login kind
    int32_t exp;                     ///< +879 experience
    int32_t winConsecutive;          ///< +883 current winning streak
    int32_t loseConsecutive;         ///< +887 current losing streak
    USER_GAME_PLAY popularPoint;     ///< +891 popularity points
    int64_t FamID;                   ///< +907 clan id (0 or less: none)
    stEMBLEM_INFO EmblemInfo;        ///< +915 clan emblem
    int32_t nVersion;                ///< +923 record version
    stCOLLECTION_BUFF stEquipcharacterCollection[3];  ///< +927 equipped collection buffs
    int32_t bNationPlayer;           ///< +951 1: a nation representative
    char snsPic[512];                ///< +955 picture text (need not end in NUL)
    char FamName[33];                ///< +1467 clan name
    int32_t weekMaxWinConsecutive;   ///< +1500 longest winning streak of the week
    int64_t currentWeekScore;        ///< +1504 this week's score
    int64_t currentWeekScore2;       ///< +1512 this week's second score
    int32_t currentWeekRank;         ///< +1520 all-rank position
    int32_t weekWinNum;              ///< +1524 week single-game wins
    int32_t weekloseNum;             ///< +1528 week single-game losses
    int32_t weekTeamWinNum;          ///< +1532 week team-game wins
    int32_t weekTeamloseNum;         ///< +1536 week team-game losses
    int64_t currentScore;            ///< +1540 score
    uint8_t bAlreadyFamilyInvited;   ///< +1548 set locally after a clan invitation
};
#pragma pack(pop)
static_assert(sizeof(FRIEND_INFO_REDIS_CASHING) == 951 && offsetof(FRIEND_INFO_REDIS_CASHING, charInfo) == 586 &&
                  offsetof(FRIEND_INFO_REDIS_CASHING, skillSlotinfo) == offsetof(_FRIEND_INFO, skillSlotinfo) &&
                  offsetof(FRIEND_INFO_REDIS_CASHING, nation) == offsetof(_FRIEND_INFO, nation) &&
                  offsetof(FRIEND_INFO_REDIS_CASHING, popularPoint) == offsetof(_FRIEND_INFO, popularPoint) &&
                  offsetof(FRIEND_INFO_REDIS_CASHING, nVersion) == offsetof(_FRIEND_INFO, nVersion) &&
                  offsetof(FRIEND_INFO_REDIS_CASHING, stEquipcharacterCollection) ==
                      offsetof(_FRIEND_INFO, stEquipcharacterCollection) &&
                  offsetof(_FRIEND_INFO, bNationPlayer) == sizeof(FRIEND_INFO_REDIS_CASHING),
              "FRIEND_INFO_REDIS_CASHING is the head of _FRIEND_INFO");
static_assert(sizeof(_FRIEND_INFO) == 1549, "_FRIEND_INFO is 1549 bytes");
static_assert(offsetof(_FRIEND_INFO, Greeting) == 73 && offsetof(_FRIEND_INFO, charInfo) == 586 &&
                  offsetof(_FRIEND_INFO, skillSlotinfo) == 730 && offsetof(_FRIEND_INFO, MaxRankGrade) == 826 &&
                  offsetof(_FRIEND_INFO, MaxScore) == 830 && offsetof(_FRIEND_INFO, MaxWinConsecutive) == 838 &&
                  offsetof(_FRIEND_INFO, totalWinNum) == 842 && offsetof(_FRIEND_INFO, nation) == 850 &&
                  offsetof(_FRIEND_INFO, totalTeamWinNum) == 855 && offsetof(_FRIEND_INFO, MaxScore2) == 863 &&
                  offsetof(_FRIEND_INFO, MaxrankLastWeek) == 871 && offsetof(_FRIEND_INFO, exp) == 879 &&
                  offsetof(_FRIEND_INFO, popularPoint) == 891 && offsetof(_FRIEND_INFO, FamID) == 907 &&
                  offsetof(_FRIEND_INFO, EmblemInfo) == 915 && offsetof(_FRIEND_INFO, nVersion) == 923 &&
                  offsetof(_FRIEND_INFO, stEquipcharacterCollection) == 927 &&
                  offsetof(_FRIEND_INFO, bNationPlayer) == 951 && offsetof(_FRIEND_INFO, snsPic) == 955 &&
                  offsetof(_FRIEND_INFO, FamName) == 1467 && offsetof(_FRIEND_INFO, weekMaxWinConsecutive) == 1500 &&
                  offsetof(_FRIEND_INFO, currentWeekScore) == 1504 && offsetof(_FRIEND_INFO, currentWeekRank) == 1520 &&
                  offsetof(_FRIEND_INFO, currentScore) == 1540 && offsetof(_FRIEND_INFO, bAlreadyFamilyInvited) == 1548,
              "_FRIEND_INFO field offsets");

/// The user-info popup's record: a copy of the server's user record, the figures shown and the fill time.
struct _USER_POP_INFO {
    _FRIEND_INFO stUserDetailInfo{};  ///< the server's user record
    int32_t currentWinNum = 0;        ///< week single-game wins
    int32_t currentLoseNum = 0;       ///< week single-game losses
    int32_t currentScore = 0;         ///< score
    int32_t currentRank = 0;          ///< all-rank position
    int32_t currentTeamWinNum = 0;    ///< week team-game wins
    int32_t currentTeamLoseNum = 0;   ///< week team-game losses
    int32_t dbConnID = 0;             ///< database connection id
    int64_t requestTime = 0;          ///< server time in seconds when the record was filled
    std::string photoURL;             ///< picture text

    /// Empties the record.
    void clear() { *this = _USER_POP_INFO(); }
};

/// One friend row of the friend ranking.
struct _FriendRankDisplayInfo {
    int position = 0;         ///< the number shown
    int rank = 0;             ///< all-users rank
    std::string nickName;
    int64_t score = 0;        ///< this week's score
    int64_t userUID = 0;
    std::string pictureURL;   ///< small picture
    std::string nation;       ///< nation code
    bool nationPlayer = false;
    int singleWin = 0;
    int singleLose = 0;
    int64_t famID = 0;
    stEMBLEM_INFO emblem{};
};

/// One line of the chat log.
struct _ChatInfo {
    std::string name;     ///< speaker
    std::string text;     ///< line
    int64_t userUID = 0;  ///< speaker's user id (0 for a system line)
    bool isMine = false;  ///< written by the user
    int chatKind = 0;     ///< 1 room, 3 friend, 4 clan
    bool isSystem = false; ///< a notice of the client, not a user's line
};

/// A chat report target: a speaker of the room chat whom the user may report.
struct _ReportTargeInfo {
    std::string name;    ///< the speaker's name, as the report list shows it
    int64_t userUID = 0; ///< reported user
};

#pragma pack(push, 1)
/// One rotating banner of the user's banner store (93 bytes), kept under its banner id.
struct _USER_BANNER_INFO {
    int64_t leadValue = 0;        ///< +0 echoed by the banner buy request
    int64_t nBannerSEQ = 0;       ///< +8 not read by the client
    int32_t bannerId = 0;         ///< +16 banner id (the key)
    int32_t bannerKind = 0;       ///< +20 1 card banner, 2 item banner
    int32_t nRefreshCycle = 0;    ///< +24 not read by the client
    int64_t endTime = 0;          ///< +28 end, server seconds
    int32_t itemId[4] = {};       ///< +36 item id of slot 0 to 3
    int32_t stepCount[4] = {};    ///< +52 step counter of slot 0 to 3
    int32_t priceGroup[4] = {};   ///< +68 price group of slot 0 to 3
    int32_t discountSlot = 0;     ///< +84 index of the discounted slot
    int32_t discountPercent = 0;  ///< +88 discount percent of that slot
    uint8_t bRefreshFlag = 0;     ///< +92 not read by the client
};
static_assert(sizeof(_USER_BANNER_INFO) == 93 && offsetof(_USER_BANNER_INFO, nBannerSEQ) == 8 &&
                  offsetof(_USER_BANNER_INFO, bannerId) == 16 && offsetof(_USER_BANNER_INFO, nRefreshCycle) == 24 &&
                  offsetof(_USER_BANNER_INFO, endTime) == 28 && offsetof(_USER_BANNER_INFO, itemId) == 36 &&
                  offsetof(_USER_BANNER_INFO, stepCount) == 52 && offsetof(_USER_BANNER_INFO, priceGroup) == 68 &&
                  offsetof(_USER_BANNER_INFO, discountSlot) == 84 && offsetof(_USER_BANNER_INFO, bRefreshFlag) == 92,
              "_USER_BANNER_INFO is 93 bytes");

/// One landmark of a landmark achievement and the player's progress on it (16 bytes).
struct _USER_ACHIEVEMENT_LANDMARK {
    int32_t nAchievementID = 0; ///< +0 landmark achievement (collection group) id
    int32_t nLandmarkID = 0;    ///< +4 the landmark's block id on the achievement's board
    int32_t nCount = 0;         ///< +8 progress count on this landmark
    int32_t nState = 0;         ///< +12 1 achieved, 2 registered, 3 registered and the reward received
};
static_assert(sizeof(_USER_ACHIEVEMENT_LANDMARK) == 16, "_USER_ACHIEVEMENT_LANDMARK is 16 bytes");

/// One character collection of the user (36 bytes).
struct stCharacterCollection {
    int32_t groupIndex = 0;      ///< +0 collection id
    int32_t charStockId[6] = {}; ///< +4 owned-card uids, below 1 = empty
    int32_t buffOnOff = 0;       ///< +28 above 0: the buff is on
    int32_t nLevel = 0;          ///< +32 collection level
};
static_assert(sizeof(stCharacterCollection) == 36, "stCharacterCollection is 36 bytes");

/// One received growth-package reward (16 bytes).
struct _stGROWTH_ITEM_INFO {
    int32_t nGrowthItem = 0;  ///< +0 package item id (the key)
    int32_t nGrowIndex = 0;   ///< +4 reward step
    int32_t nlevel = 0;       ///< +8 kept with the record
    int32_t nRewardItem = 0;  ///< +12 kept with the record
};
static_assert(sizeof(_stGROWTH_ITEM_INFO) == 16, "_stGROWTH_ITEM_INFO is 16 bytes");

/// One achievement count (8 bytes).
struct _ACHIEVE_INFO {
    int32_t achieveKind = 0;     ///< +0 achievement kind
    int32_t accomplishCount = 0; ///< +4 count reached
};
static_assert(sizeof(_ACHIEVE_INFO) == 8, "_ACHIEVE_INFO is 8 bytes");
#pragma pack(pop)

/// The buff level of one character collection.
struct _stCollectionBuffInfo {
    bool isLvUp = false; ///< one-shot mark: the level rose
    int32_t nBuffLv = 0; ///< buff level
};

/// The reward state of a landmark collection.
enum eLandMarkCollectionReward {
    eLandMarkCollectionReward_IsGet = 1,          ///< the reward can be taken
    eLandMarkCollectionReward_OutofCondition = 2, ///< not every landmark collected
    eLandMarkCollectionReward_Received = 3,       ///< the reward was taken
};

/// The buff state of a character collection.
enum eCharaterCollectionBuffInfo {
    eCharaterCollectionBuffInfo_On = 1,   ///< complete, buff on
    eCharaterCollectionBuffInfo_Off = 2,  ///< complete, buff off
    eCharaterCollectionBuffInfo_Lock = 3, ///< incomplete or unknown
};

#pragma pack(push, 1)
/// The server's progress record of one collection exchange (32 bytes).
struct stNewCollection {
    int32_t collectUID = 0;     ///< the exchange id
    int32_t accomplish[6] = {}; ///< the accomplishment values
    int32_t complete = 0;       ///< completions so far
};
static_assert(sizeof(stNewCollection) == 32, "stNewCollection is 32 bytes");
#pragma pack(pop)

/// The figures of the last finished game, filled by the game and result scenes; everything zero at construction.
struct SGameSceneResultData {
    GAMEOVERRESULT m_GOR;                         ///< the game-over records of the four seats and the tail
    bool m_bAnotherResultPop = false;             ///< a further result popup is queued
    int64_t m_weekRankScore = 0;                  ///< rank score change of the week
    int64_t m_totalRankScore = 0;                 ///< rank score after the game
    int32_t m_nowExp = 0;                         ///< experience before the game
    int32_t m_nextExp = 0;                        ///< experience after the game
    int32_t m_addExp_Booster = 0;                 ///< experience bonus
    bool m_levelUP = false;                       ///< the game raised the level
    int64_t m_rewardGold = 0;                     ///< gold figure of a player who left
    int64_t m_rankingShieldScore = 0;             ///< rank points kept by the ranking shield
    int32_t m_loseStack = 0;                      ///< lose count
    bool m_bRcvSC_PLAYER_EXP_RANKSCORE = false;   ///< the experience and rank-score answer arrived
    bool m_bRcvSC_GAMEOVERRESULT = false;         ///< the game-over records arrived
    bool m_bExitGameDuringPlay = false;           ///< the player left during the game
    bool m_bOutRoomGotoContents = false;          ///< leaving the room goes on to a feature screen
    bool m_bDayForPlayMoneyGameCountOver = false; ///< gold cancelled: the day's game count is over
    bool m_bFriendAbuse = false;                  ///< abuse limit A
    bool m_bRoomAbuse = false;                    ///< abuse limit B
    int64_t m_oldWeekRankScore = 0;               ///< rank score before the game
    int64_t m_oldMaxRankScore = 0;                ///< best rank score before the game

    SGameSceneResultData() { std::memset(static_cast<void*>(&m_GOR), 0, sizeof(m_GOR)); }
};

#pragma pack(push, 1)
/// The end of the last story-mode game (84 bytes), filled from the stage end answer and read by the story result.
struct stSTORYMODE_GAMEENDINFO {
    int32_t nStage = 0;                    ///< +0 the stage's new progress record (48 bytes): the stage id,
    int32_t nScore = 0;                    ///< +4 its special-bonus bits after the game,
    uint8_t stageInfo[40] = {};            ///< +8 and the rest of the record
    int32_t nOriScore = 0;                 ///< +48 the special-bonus bits before the game (0 without a record)
    int32_t nOriExp = 0;                   ///< +52 experience before the game
    uint8_t bWin = 0;                      ///< +56 the stage was won
    uint8_t reserved57[3] = {};            ///< +57
    int32_t nBonusRewardFlag = 0;          ///< +60 1: the three-star bonus reward was granted by this game
    int32_t nQuestRewardItemID = 0;        ///< +64 quest reward item (0 or less: from the stage's reward box)
    int32_t nBonusRewardItemID_Cash = 0;   ///< +68 bonus reward item, cash
    int32_t nBonusRewardItemID_Other = 0;  ///< +72 bonus reward item, other
    int32_t nThreeStarRewardIndex = 0;     ///< +76 three-star reward index
    uint8_t bNextOpen = 0;                 ///< +80 the first clear opened the next stage
    uint8_t reserved81[3] = {};            ///< +81
};
#pragma pack(pop)
static_assert(sizeof(stSTORYMODE_GAMEENDINFO) == 84, "stSTORYMODE_GAMEENDINFO is 84 bytes");
static_assert(offsetof(stSTORYMODE_GAMEENDINFO, nOriScore) == 48 && offsetof(stSTORYMODE_GAMEENDINFO, bWin) == 56 &&
                  offsetof(stSTORYMODE_GAMEENDINFO, nBonusRewardFlag) == 60 &&
                  offsetof(stSTORYMODE_GAMEENDINFO, nThreeStarRewardIndex) == 76 &&
                  offsetof(stSTORYMODE_GAMEENDINFO, bNextOpen) == 80,
              "stSTORYMODE_GAMEENDINFO offsets");

#pragma pack(push, 1)
/// The user's ranking-package state (28 bytes, the body of its packet): the group and kind -1 until known.
struct stRANKINGPACKAGE_USER {
    int32_t dbIndex = 0;          ///< +0
    int32_t dataIndex = 0;        ///< +4
    int64_t startDate = 0;        ///< +8 when the user's offer began, server seconds
    int32_t rankingGrade = -1;    ///< +16 the user's group
    int32_t maxRankingGrade = -1; ///< +20
    int32_t termVersion = -1;     ///< +24 the user's package kind
};
static_assert(sizeof(stRANKINGPACKAGE_USER) == 28 && offsetof(stRANKINGPACKAGE_USER, rankingGrade) == 16,
              "stRANKINGPACKAGE_USER is 28 bytes");

#pragma pack(pop)

/// One floating banner: its notice, its row of the floating banner table (owned by the table holder) and
/// whether it always shows and whether its offer can still be bought.
struct stFloatingData {
    _NOTICE_INFO noticeInfo{};
    const sFloatBanner* BannerInfo = nullptr;
    bool isAlways = false;
    bool isEnableBuy = true;

    /// The order of the floating entries: always-shown first, then buyable, then (both with a banner row) by
    /// ascending banner sort value, then by ascending end time, then by ascending notice sequence.
    bool operator<(const stFloatingData& other) const;
};

#pragma pack(push, 1)
/// Number of accessory slots of a lucky item pack.
const int LUCKY_ITEM_PACK_SLOTS_COUNT = 4;

/// The current lucky item pack (32 bytes, also its wire form).
struct stLUCKY_ITEM_PACK {
    int32_t ItemUID = 0;                              ///< +0 shop item of the pack, 0 = no pack
    int32_t ResetTimes = 0;                           ///< +4 resets done on this pack
    int64_t EndDT = 0;                                ///< +8 server time at which the pack expires
    int32_t ItemSlots[LUCKY_ITEM_PACK_SLOTS_COUNT] = {}; ///< +16 accessory ids, 0 or below = empty
};
static_assert(sizeof(stLUCKY_ITEM_PACK) == 32 && offsetof(stLUCKY_ITEM_PACK, EndDT) == 8,
              "stLUCKY_ITEM_PACK is 32 bytes");
#pragma pack(pop)

#pragma pack(push, 1)
/// The three-games play bonus counters (16 bytes).
struct stThreeTimePlayRewardCount {
    int32_t nThreeTimePlayCount = 0;       ///< +0 games counted
    int32_t nThreeTimePlayRewardCount = 0; ///< +4 rewards taken
    int64_t nThreeTimePlayRewardTime = 0;  ///< +8 last reward, server seconds
};
static_assert(sizeof(stThreeTimePlayRewardCount) == 16, "stThreeTimePlayRewardCount is 16 bytes");

/// The three-games reward state of a player (44 bytes).
struct stRewardThreeTimeGame {
    int32_t nTypeID = 0;                   ///< +0
    int32_t nrewardItem = 0;               ///< +4
    int32_t nCount = 0;                    ///< +8
    int32_t nPlayMaxCount = 0;             ///< +12
    int32_t nRewardFlag = 0;               ///< +16
    int64_t nLastRewardTime = 0;           ///< +20
    stThreeTimePlayRewardCount rewardInfo; ///< +28
};
static_assert(sizeof(stRewardThreeTimeGame) == 44, "stRewardThreeTimeGame is 44 bytes");

/// The purchase record of one mileage shop item (16 bytes), keyed by its first field.
struct _USER_MILEAGE_SHOP_INFO {
    int32_t itemId = 0;       ///< +0 mileage shop item id (the key)
    int32_t buyCount = 0;     ///< +4 bought in the current period
    int64_t periodTime = 0;   ///< +8 server time of the period it counts for
};
static_assert(sizeof(_USER_MILEAGE_SHOP_INFO) == 16, "_USER_MILEAGE_SHOP_INFO is 16 bytes");
#pragma pack(pop)

