// @file The recommended-item and dice-personality-test tables that scripts load and query.
#pragma once

#include <map>

#include "data/ClientGuideRecords.h"

/// Four keyed tables filled by scripts (no library code calls the loaders): two recommended-item tables,
/// the dice groups and the questions of the dice personality test. Owned by the table holder.
///
/// What always holds: a loader never empties its table; the first record of a key wins.
///
/// --- Points of attention ---
/// - A loader answers false for a null or empty path, a path outside "Data/" (or with "..", '\\' or ':';
///   logged) and a missing file; a trailing partial record is ignored.
/// - Main thread only.
class RecommendItemManager {
public:
    RecommendItemManager();
    virtual ~RecommendItemManager();
    RecommendItemManager(const RecommendItemManager&) = delete;
    RecommendItemManager& operator=(const RecommendItemManager&) = delete;

    /// The four loaders in order, each only while the ones before it succeeded; the last result.
    bool Init(const char* item1Path, const char* item2Path, const char* diceGroupPath, const char* questionPath);
    bool LoadRecommendItem1(const char* path);
    bool LoadRecommendItem2(const char* path);
    bool LoadPsyTestDiceGroup(const char* path);
    bool LoadPsyQuestion(const char* path);

    const _stRecommenditem* GetRecommendItem1(int id) const;
    const _stRecommenditem* GetRecommendItem2(int id) const;
    const _stPsyDiceGroup* GetPsyDiceGroup(int group) const;
    const _stPsyQuestion* GetPsyQuestion(int questionNum) const;
    int PsyTestGroupSize() const { return static_cast<int>(m_diceGroups.size()); }

    /// Empties the four tables.
    void Clear();

private:
    std::map<int, _stRecommenditem> m_items1;    ///< recommended items 1
    std::map<int, _stRecommenditem> m_items2;    ///< recommended items 2
    std::map<int, _stPsyDiceGroup> m_diceGroups; ///< dice groups by diceGroup
    std::map<int, _stPsyQuestion> m_questions;   ///< questions by questionNum
};
