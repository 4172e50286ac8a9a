// @file A ranking list with its pending cache list (this week's and last week's rank caches).
#pragma once

#include <cstdint>
#include <vector>

/// One ranking list. Two process-wide instances: cUtil::rankingMan and cUtil::lastWeekRankingMan.
class cUtilRank {
public:
    cUtilRank() = default;
    virtual ~cUtilRank() = default;

    // Not wired yet: the rank sort entries will be kept here; adds a user uid for now.
    void Add(int64_t uid) { m_uids.push_back(uid); }
    /// Empties the ranking list.
    void Clear() { m_uids.clear(); }
    size_t size() const { return m_uids.size(); }

private:
    std::vector<int64_t> m_uids; ///< ranked user uids in insertion order
};
