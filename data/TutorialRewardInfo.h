// @file One row of the tutorial table ("Data/tutorial.dat", 230 bytes).
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
/// A tutorial (230 bytes). Only the fields used so far are named.
///
/// A record carries a reward when currencyType is set together with currencyValue or rewardItem, or when
/// rewardSendType is set (`hasReward`).
///
/// | Off | Type  | Field        |
/// |   0 | int32 | tutorialUID  |
/// |   4 | char[16] | tutorialTitle |
/// |  20 | char[16] | tutorialString |
/// |  36 | int32 | seelType     |
/// |  40 | int32 | mapIndex     |
/// |  44 | int32 | currencyType |
/// |  48 | int64 | currencyValue |
/// |  56 | int32 | rewardItem   |
/// |  60 | int32 | rewardSendType |
/// |  96 | int32 | displayOrder |
/// | 100 | int32 | tutorialType |
/// | 214 | int32 | npcCardItemInfoUID |
/// | 218 | int32 | npcDiceItemInfoUID |
/// | 222 | int32 | nMinLv       |
/// | 226 | int32 | nMaxLv       |
struct TutorialRewardInfo {
    int32_t tutorialUID;     ///< the tutorial id (the key)
    char tutorialTitle[16];  ///< string-table key of the title (of a content notice's text)
    char tutorialString[16]; ///< string-table key of the description
    int32_t seelType;        ///< seed (stake) type of its game
    int32_t mapIndex;        ///< board (map kind) of its game, or the place of an out-game tutorial
    int32_t currencyType;    ///< reward: currency kind; set when above 0
    int64_t currencyValue;   ///< reward: currency amount; set when above 0
    int32_t rewardItem;      ///< reward: item; set when above 0
    int32_t rewardSendType;  ///< reward: how it is sent; set when above 0
    uint8_t fields2[32];     ///< the game's other settings, not read by the client's selection
    int32_t displayOrder;    ///< kind 16: games played (room) or the story stage (story world map) it waits for
    int32_t tutorialType;    ///< kind: 1 an in-game tutorial
    uint8_t fields3[110];    ///< the game's computer players, not read by the client's selection
    int32_t npcCardItemInfoUID; ///< kinds 14 to 18: the first condition (a tutorial, a stage state or a result)
    int32_t npcDiceItemInfoUID; ///< kinds 14 to 18: the second condition (a level, a count or an order)
    int32_t nMinLv;          ///< lowest level offered at; negative: none
    int32_t nMaxLv;          ///< highest level offered at; negative: none

    bool hasReward() const {
        return (currencyType > 0 && (currencyValue > 0 || rewardItem > 0)) || rewardSendType > 0;
    }
};
#pragma pack(pop)
static_assert(sizeof(TutorialRewardInfo) == 230, "TutorialRewardInfo is 230 bytes");
static_assert(offsetof(TutorialRewardInfo, tutorialTitle) == 4 && offsetof(TutorialRewardInfo, tutorialString) == 20,
              "title and description keys at 4 and 20");
static_assert(offsetof(TutorialRewardInfo, seelType) == 36, "seed type at 36");
static_assert(offsetof(TutorialRewardInfo, mapIndex) == 40, "map kind at 40");
static_assert(offsetof(TutorialRewardInfo, tutorialType) == 100, "kind at 100");
static_assert(offsetof(TutorialRewardInfo, currencyType) == 44 && offsetof(TutorialRewardInfo, currencyValue) == 48 &&
                  offsetof(TutorialRewardInfo, rewardItem) == 56 && offsetof(TutorialRewardInfo, rewardSendType) == 60,
              "reward fields at 44 to 63");
static_assert(offsetof(TutorialRewardInfo, displayOrder) == 96 && offsetof(TutorialRewardInfo, npcCardItemInfoUID) == 214 &&
                  offsetof(TutorialRewardInfo, npcDiceItemInfoUID) == 218 && offsetof(TutorialRewardInfo, nMinLv) == 222 &&
                  offsetof(TutorialRewardInfo, nMaxLv) == 226,
              "tutorial conditions at 96 and 214 to 229");
