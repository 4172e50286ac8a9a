// @file One reward step of a growth package as scripts read it.
#pragma once

#include <cstdint>

/// A growth package's reward: its index, the level it opens at, the reward item and whether it was received.
struct stGrowReward {
    int32_t index = 0;
    int32_t level = 0;
    int32_t rewardId = 0;
    bool received = false;
};
