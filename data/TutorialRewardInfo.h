// @file One row of the tutorial table ("Data/tutorial.dat", 230 bytes).
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
/// A tutorial (230 bytes). Only the fields used so far are named.
///
/// | Off | Type  | Field        |
/// |   0 | int32 | tutorialUID  |
/// |  36 | int32 | seelType     |
/// |  40 | int32 | mapIndex     |
/// | 100 | int32 | tutorialType |
struct TutorialRewardInfo {
    int32_t tutorialUID;     ///< the tutorial id (the key)
    uint8_t fields[32];      ///< Not wired yet: the fields before the seed type
    int32_t seelType;        ///< seed (stake) type of its game
    int32_t mapIndex;        ///< board (map kind) of its game, or the place of an out-game tutorial
    uint8_t fields2[56];     ///< Not wired yet: the fields before the kind
    int32_t tutorialType;    ///< kind: 1 an in-game tutorial
    uint8_t fields3[126];    ///< Not wired yet: the NPC items and the level limits
};
#pragma pack(pop)
static_assert(sizeof(TutorialRewardInfo) == 230, "TutorialRewardInfo is 230 bytes");
static_assert(offsetof(TutorialRewardInfo, seelType) == 36, "seed type at 36");
static_assert(offsetof(TutorialRewardInfo, mapIndex) == 40, "map kind at 40");
static_assert(offsetof(TutorialRewardInfo, tutorialType) == 100, "kind at 100");
