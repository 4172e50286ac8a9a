// @file The packed records of the story-mode tables of the content holder: stages, rewards, boxes, entry terms, ready actions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#pragma pack(push, 1)

/// One row of "Data/StoryMode_BaseInfo.dat" (64 bytes): one stage.
struct STORY_MODE_BASEINFO {
    int32_t StoryModeIndex;  ///< +0 stage id (episode x 1000 + stage number)
    int32_t MapInfo;         ///< +4
    int32_t LimitLevel;      ///< +8
    int32_t Difficulty;      ///< +12
    int32_t NeedClearStoryMode; ///< +16 the stage that opens it
    int32_t nSpecialGroup;   ///< +20 special group (0 or less: none), the week of a special stage
    int32_t NeedWeekGroup;   ///< +24 the special-stage group that counts its charges
    int32_t nTodayPlayCount; ///< +28 plays per day
    int32_t Seed_type;       ///< +32 seed of the stage's game
    int32_t TeamMatch;       ///< +36 match type of the start request (eSTORYMODE_MATCHTYPE_*)
    int32_t RewardIndex;     ///< +40 reward id
    int32_t WinConditionType;  ///< +44
    int32_t WinConditionValue; ///< +48
    int32_t nStoryKind;      ///< +52 story kind
    int32_t nReqEquipCard;   ///< +56
    int32_t nEntryTermsindex; ///< +60 entry terms, 0 or less none
};

/// One row of "Data/StoryMode_Reward.dat" as it is in the file (108 bytes).
struct STORY_MODE_REWARD_FILE {
    int32_t nRewardId;       ///< +0 reward id (key)
    int32_t nWinCurrencyKind;///< +4 win currency kind
    int32_t nWinCurrency;    ///< +8 win currency amount
    int32_t carried12[4];    ///< +12
    int32_t first[3];        ///< +28 first array
    int32_t second[3];       ///< +40 second array
    int32_t nG;              ///< +52
    int32_t third[3];        ///< +56 third array
    int32_t nK;              ///< +68
    char text1[16];          ///< +72 first text, not always NUL-terminated
    char text2[16];          ///< +88 second text
    int16_t nShort1;         ///< +104
    int16_t nShort2;         ///< +106
};

/// One entry of the held stage reward: (second array[n], third array[n], first array[n]).
struct STORY_MODE_REWARD_ENTRY {
    int32_t nSecond;
    int32_t nThird;
    int32_t nFirst;
};

/// A stage reward as held (110 bytes): the file row re-laid out.
struct STORY_MODE_REWARD {
    int32_t nRewardId;                ///< +0 reward id
    int32_t nWinCurrencyKind;         ///< +4
    int32_t nWinCurrency;             ///< +8
    int32_t carried12[4];             ///< +12
    STORY_MODE_REWARD_ENTRY entry[3]; ///< +28 three entries
    int32_t nG;                       ///< +64
    int32_t nK;                       ///< +68
    char text1[17];                   ///< +72 first text, NUL-terminated
    char text2[17];                   ///< +89 second text, NUL-terminated
    int16_t nShort1;                  ///< +106 (file +104)
    int16_t nShort2;                  ///< +108 (file +106)

    /// The experience a win gives (+12).
    int32_t winExp() const { return carried12[0]; }
    /// The reward item of a win (+16), 0 or less for none.
    int32_t winItem() const { return carried12[1]; }
    /// The star box whose first item is the stage's reward item (+20).
    int32_t starRatioIndex() const { return carried12[2]; }
    /// Special bonus k's (0..2) reward, -1 for another k: its currency type (+24), currency value (+36), item
    /// id (+48) and experience (+60), three of each in bonus order; a negative value means none.
    int32_t bonusCurrencyType(int k) const { return bonusField(24, k); }
    int32_t bonusCurrencyValue(int k) const { return bonusField(36, k); }
    int32_t bonusItem(int k) const { return bonusField(48, k); }
    int32_t bonusExp(int k) const { return bonusField(60, k); }

private:
    int32_t bonusField(size_t offset, int k) const {
        if (k < 0 || k > 2) return -1;
        int32_t value;
        std::memcpy(&value, reinterpret_cast<const char*>(this) + offset + 4 * static_cast<size_t>(k), sizeof value);
        return value;
    }
};

/// One row of "Data/StoryMode_EpisodeInfo.dat" (64 bytes), read by the story screens.
struct STORY_MODE_EP_REWARD {
    int32_t nEpisodeId;      ///< +0 key
    char EpisodeExplain[16]; ///< +4 string key
    int32_t nStarReward;     ///< +20
    int32_t nItemInfoUID;    ///< +24 reward item
    char Gift_SendName[16];  ///< +28
    char Gift_Substance[16]; ///< +44
    int32_t GiftBoxType;     ///< +60
};

/// One row of "Data/StoryMode_BoxProbability.dat" (12 bytes).
struct STORY_MODE_BOX_PROBABILITY_RATIO {
    int32_t nIndex;          ///< +0 box id
    int32_t nItemUID;        ///< +4 content
    int32_t nBoxResultRatio; ///< +8 weight
};

/// One row of the special-stage charge numbers (12 bytes).
struct _STORYMODE_CHARGENUMBER {
    int32_t nIndex;  ///< +0 key
    int32_t ntype;   ///< +4
    int32_t nValue;  ///< +8
};
typedef _STORYMODE_CHARGENUMBER STORYMODE_CHARGENUMBER;

/// One row of "Data/SpecialStage_EntryTerms.dat" (12 bytes).
struct SPECIALSTAGE_ENTRYTEMS {
    int32_t nEntryTermsindex; ///< +0 stage id (group key)
    int32_t nEnterCharIndex;  ///< +4 character type allowed
    int32_t nLimitCharLevel;  ///< +8 lowest card level (0 or less: any)
};

/// One row of "Data/StoryMode_Multi_AI_Match.dat" (36 bytes).
struct READYACTION_MATCHINFO {
    int32_t nKey1;          ///< +0 first key (seed type)
    int32_t nKey2;          ///< +4 second key (map kind)
    int32_t nMinLevel;      ///< +8
    int32_t nMaxLevel;      ///< +12
    int32_t nKey3;          ///< +16 third key
    int32_t nAiType;        ///< +20
    int32_t nControlId;     ///< +24 control id (0 or less: none)
    int32_t nAI_Cntrol;     ///< +28
    int32_t nMapInfo;       ///< +32 row of the ready-action map table
};

/// One row of "Data/StoryMode_AI_MapInfo.dat" (16 bytes), read by the story server.
struct READACTION_MAPINFO {
    int32_t nIndex;     ///< +0 key
    int32_t nCarnibal[3];  ///< +4
    int32_t GetKey() const { return nIndex; }
};

/// The computer-player points block (76 bytes): valid when its first 64-bit field is the check value.
struct _AI_SP_POINT {
    int64_t nCheck;          ///< +0 9223372036854760000 in a valid block
    int32_t nRate;           ///< +8
    char AI_Name[64];        ///< +12
};

#pragma pack(pop)

/// The hidden-box rows of one box: the box id, the sum of the weights and the rows in file order.
struct STORY_MODE_BOX_PROBABILITY {
    int32_t nIndex = 0;
    int64_t nTotalRatio = 0;
    std::vector<STORY_MODE_BOX_PROBABILITY_RATIO> rows;
};

/// The check value of a valid computer-player points block.
constexpr int64_t AI_SP_POINT_CHECK_VALUE = 9223372036854760000LL;

static_assert(sizeof(STORY_MODE_BASEINFO) == 64 && offsetof(STORY_MODE_BASEINFO, nSpecialGroup) == 20 &&
                  offsetof(STORY_MODE_BASEINFO, RewardIndex) == 40 && offsetof(STORY_MODE_BASEINFO, nStoryKind) == 52,
              "STORY_MODE_BASEINFO");
static_assert(sizeof(STORY_MODE_REWARD_FILE) == 108 && offsetof(STORY_MODE_REWARD_FILE, first) == 28 &&
                  offsetof(STORY_MODE_REWARD_FILE, second) == 40 && offsetof(STORY_MODE_REWARD_FILE, nG) == 52 &&
                  offsetof(STORY_MODE_REWARD_FILE, third) == 56 && offsetof(STORY_MODE_REWARD_FILE, nK) == 68 &&
                  offsetof(STORY_MODE_REWARD_FILE, text1) == 72 && offsetof(STORY_MODE_REWARD_FILE, text2) == 88 &&
                  offsetof(STORY_MODE_REWARD_FILE, nShort1) == 104,
              "STORY_MODE_REWARD_FILE");
static_assert(sizeof(STORY_MODE_REWARD) == 110 && offsetof(STORY_MODE_REWARD, entry) == 28 &&
                  offsetof(STORY_MODE_REWARD, nG) == 64 && offsetof(STORY_MODE_REWARD, nK) == 68 &&
                  offsetof(STORY_MODE_REWARD, text1) == 72 && offsetof(STORY_MODE_REWARD, text2) == 89 &&
                  offsetof(STORY_MODE_REWARD, nShort1) == 106 && offsetof(STORY_MODE_REWARD, nShort2) == 108,
              "STORY_MODE_REWARD");
static_assert(sizeof(STORY_MODE_EP_REWARD) == 64 && offsetof(STORY_MODE_EP_REWARD, EpisodeExplain) == 4 &&
                  offsetof(STORY_MODE_EP_REWARD, nStarReward) == 20 && offsetof(STORY_MODE_EP_REWARD, nItemInfoUID) == 24 &&
                  offsetof(STORY_MODE_EP_REWARD, Gift_SendName) == 28 &&
                  offsetof(STORY_MODE_EP_REWARD, Gift_Substance) == 44 && offsetof(STORY_MODE_EP_REWARD, GiftBoxType) == 60,
              "STORY_MODE_EP_REWARD");
static_assert(sizeof(STORY_MODE_BOX_PROBABILITY_RATIO) == 12, "STORY_MODE_BOX_PROBABILITY_RATIO is 12 bytes");
static_assert(sizeof(_STORYMODE_CHARGENUMBER) == 12, "_STORYMODE_CHARGENUMBER is 12 bytes");
static_assert(sizeof(SPECIALSTAGE_ENTRYTEMS) == 12, "SPECIALSTAGE_ENTRYTEMS is 12 bytes");
static_assert(sizeof(READYACTION_MATCHINFO) == 36 && offsetof(READYACTION_MATCHINFO, nMinLevel) == 8 &&
                  offsetof(READYACTION_MATCHINFO, nMaxLevel) == 12 && offsetof(READYACTION_MATCHINFO, nKey3) == 16 &&
                  offsetof(READYACTION_MATCHINFO, nAiType) == 20 && offsetof(READYACTION_MATCHINFO, nControlId) == 24 &&
                  offsetof(READYACTION_MATCHINFO, nAI_Cntrol) == 28 && offsetof(READYACTION_MATCHINFO, nMapInfo) == 32,
              "READYACTION_MATCHINFO");
static_assert(sizeof(READACTION_MAPINFO) == 16 && offsetof(READACTION_MAPINFO, nCarnibal) == 4, "READACTION_MAPINFO");
static_assert(sizeof(_AI_SP_POINT) == 76 && offsetof(_AI_SP_POINT, nRate) == 8 && offsetof(_AI_SP_POINT, AI_Name) == 12,
              "_AI_SP_POINT");
static_assert(offsetof(READYACTION_MATCHINFO, nKey2) == 4,
              "READYACTION_MATCHINFO field offsets");
