// @file A ranking list with its pending cache list (this week's and last week's rank caches).
#pragma once

#include <cstdint>
#include <vector>

/// One entry of a rank list: score and user uid.
struct _RankSortInfo {
    int64_t score = 0;
    int64_t uid = 0;
};

/// One ranking list and a pending cache list, both in insertion order until sorted. Two process-wide
/// instances: cUtil::rankingMan (this week) and cUtil::lastWeekRankingMan (last week).
///
/// --- Points of attention ---
/// - Only entries of the player, messenger friends, mutual bookmarks (relation 4) or a uid of 0 or less are
///   taken; an entry of a uid already listed replaces its score.
/// - Main thread only.
class cUtilRank {
public:
    cUtilRank() = default;
    virtual ~cUtilRank() = default;

    /// Adds to the ranking list / to the cache (see the class note).
    void AddScoreInfo(const _RankSortInfo& info);
    void AddScoreInfoCache(const _RankSortInfo& info);
    /// Adds every cached entry with AddScoreInfo, empties the cache and sorts.
    void ApplyScoreCache();
    /// Highest score first; equal scores keep their order.
    void Sort();
    /// The 1-based position of the uid; -1 when absent or its score is negative.
    int GetRankScore(int64_t uid) const;
    int GetCount() const { return static_cast<int>(m_ranking.size()); }
    /// Empties the ranking list (not the cache).
    void Clear() { m_ranking.clear(); }
    const std::vector<_RankSortInfo>& getList() const { return m_ranking; }
    size_t getCacheCount() const { return m_cache.size(); }
    const std::vector<_RankSortInfo>& getCacheList() const { return m_cache; }

private:
    static void Accept(const _RankSortInfo& info, std::vector<_RankSortInfo>& list);

    std::vector<_RankSortInfo> m_ranking; ///< the ranking list
    std::vector<_RankSortInfo> m_cache;   ///< entries waiting for ApplyScoreCache
};
