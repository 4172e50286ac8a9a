// @file Test support of the content and skill tables: a served data set, table access and draw control.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rules/SkillManager.h"
#include "rules/TarnelItemManager.h"
#include "tests/rules/RulesDataSet.h"
#include "text/RandomValue.h"

namespace contenttest {

/// An lrand48 seed whose first GetBigRandomValue(low, high) is `wanted` (-1 when none is found).
inline long SeedForDraw(int low, int high, int wanted) {
    for (long seed = 0; seed < 200000; ++seed) {
        srand48(seed);
        if (GetBigRandomValue(low, high) == wanted) return seed;
    }
    return -1;
}

/// Seeds lrand48 so that the next GetBigRandomValue(low, high) draws `wanted`.
inline void NextDrawIs(int low, int high, int wanted) {
    const long seed = SeedForDraw(low, high, wanted);
    ASSERT_GE(seed, 0) << "no seed draws " << wanted;
    srand48(seed);
}

/// Sets lrand48's state so that its next value is `value` (0..2147483647): the state before the step that
/// gives value << 17 (the defaults of the multiplier and the addend, which seed48 restores).
inline void NextLrand48Is(long value) {
    constexpr uint64_t kMultiplier = 0x5DEECE66Dull;
    constexpr uint64_t kAddend = 0xB;
    constexpr uint64_t kMask = (uint64_t(1) << 48) - 1;
    uint64_t inverse = kMultiplier;  // Newton's steps: the inverse modulo 2^64, so modulo 2^48 too
    for (int i = 0; i < 6; ++i) inverse *= 2 - kMultiplier * inverse;
    const uint64_t state = ((static_cast<uint64_t>(value) << 17) - kAddend) * inverse & kMask;
    unsigned short words[3] = {static_cast<unsigned short>(state), static_cast<unsigned short>(state >> 16),
                               static_cast<unsigned short>(state >> 32)};
    seed48(words);
}

/// Sets lrand48 so that the next skill draw (GetBigRandomValue(1, 100)) is `wanted` 1..100: the smallest value
/// of the generator that draws it (100 only at its largest).
inline void NextSkillDrawIs(int wanted) {
    constexpr long kLargest = 2147483647;
    long value = wanted >= 100 ? kLargest : static_cast<long>((wanted - 1) * (kLargest / 99.0));
    NextLrand48Is(value);
    while (value < kLargest && GetBigRandomValue(1, 100) < wanted) NextLrand48Is(++value);
    NextLrand48Is(value);
}

/// Seeds lrand48 so that the next uniform per-cent draw (1 + GetUniformRandomIndex(100)) is `wanted`.
inline void NextPercentIs(int wanted) {
    for (long seed = 0; seed < 200000; ++seed) {
        srand48(seed);
        if (1 + GetUniformRandomIndex(100) == wanted) {
            srand48(seed);
            return;
        }
    }
    ADD_FAILURE() << "no seed draws " << wanted;
}

/// True when one of the captured log lines holds the text.
inline bool LogContains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

/// The holder with its tables open to the tests.
class Items : public TarnelItemManager {
public:
    using TarnelItemManager::m_mapCardItemInfo;
    using TarnelItemManager::m_mapCardSkin;
    using TarnelItemManager::m_mapCardSkinProbability;
    using TarnelItemManager::m_mapCharacterCardFix;
    using TarnelItemManager::m_mapCardPackFix;
    using TarnelItemManager::m_mapItemFileValue;
    using TarnelItemManager::m_mapItemInfo;
    using TarnelItemManager::m_mapLevelCost;
    using TarnelItemManager::m_mapLuckyChance;
    using TarnelItemManager::m_mapRandomBox;
    using TarnelItemManager::m_mapRandomBoxBackup;
    using TarnelItemManager::m_vecCardLevelRate;
    using TarnelItemManager::m_vecCardUpgrade;
    using TarnelItemManager::m_vecFirstCreateCard;
    using TarnelItemManager::m_vecRandomBoxTotal;
    using TarnelItemManager::m_vecRandomBoxTotalBackup;
    // Reward, event, shop, story and clan tables.
    using TarnelItemManager::m_aiSpPoint;
    using TarnelItemManager::m_familyRankReward;
    using TarnelItemManager::m_firstLoginReward;
    using TarnelItemManager::m_mapAiReadyAction;
    using TarnelItemManager::m_mapAttendRewardGroup;
    using TarnelItemManager::m_mapBuffAbilityIndex;
    using TarnelItemManager::m_mapBuffSystemData;
    using TarnelItemManager::m_mapCubeRewardPer;
    using TarnelItemManager::m_mapCubeTimeGroup;
    using TarnelItemManager::m_mapCumlativeLoginTime;
    using TarnelItemManager::m_mapMapEvent;
    using TarnelItemManager::m_mapMissionCode;
    using TarnelItemManager::m_mapMissionItem;
    using TarnelItemManager::m_mapMissionStep;
    using TarnelItemManager::m_mapUserReadyAction;
    using TarnelItemManager::m_nDailyGoldTotalWeight;
    using TarnelItemManager::m_nRewardThreeTimeGameValue;
    using TarnelItemManager::m_playReward;
    using TarnelItemManager::m_returnRecommenderReward;
    using TarnelItemManager::m_vecAttendReward;
    using TarnelItemManager::m_vecFamilyMissionLevel;
    using TarnelItemManager::m_vecFamilyMissionMemberPoint;
    using TarnelItemManager::m_vecFamilyRequestItem;
    using TarnelItemManager::m_vecGameRewardAddForAlbum;
    using TarnelItemManager::m_vecRankTier;
    using TarnelItemManager::m_vecRewardThreeTimeGame;
    using TarnelItemManager::m_vecSleepUserReward;
};

/// The skill tables open to the tests.
class Skills : public SkillManager {
public:
    using SkillManager::m_mapCardSkin;
    using SkillManager::m_mapCardSkinProbability;
    using SkillManager::m_mapSkillUIDByGrade;
    using SkillManager::m_vecHiddenCardGkPro;
    using SkillManager::m_vecSkillSlot;
};

/// Load steps that record every reported file (the client's own steps keep their defaults).
class RecordingSteps : public TarnelItemLoadSteps {
public:
    void ReportLoadError(const char* fileName) override { reported.push_back(fileName); }
    std::vector<std::string> reported; ///< reported files in order
};

/// A content data set written and served as the renderer's resource folder.
class ContentTablesTest : public ::testing::Test {
protected:
    ContentTablesTest() : set("content") {}
    void SetUp() override {
        set.Write();
        set.ServeFromResourcePath();
    }
    /// Rewrites the content files after a change to `set.content`.
    void Rewrite() { set.content.WriteTo(set.Root()); }

    RulesDataSet set; ///< the files; `set.content` holds the content and skill tables
};

}  // namespace contenttest
