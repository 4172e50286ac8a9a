// @file One row of the all-player ranking.
#pragma once

#include <cstdint>

/// One ranking row, owned by the global state's rank maps.
class cAllRankInfo {
public:
    cAllRankInfo() = default;
    virtual ~cAllRankInfo() = default;

    // Not wired yet: the ranking answer will fill the row; the rank.
    int32_t getRank() const { return m_rank; }
    void setRank(int32_t rank) { m_rank = rank; }
    // Not wired yet: the ranking answer will fill the row; the score.
    int64_t getScore() const { return m_score; }
    void setScore(int64_t score) { m_score = score; }

private:
    int32_t m_rank = 0;  ///< rank
    int64_t m_score = 0; ///< score
};
