// @file The cached record of one game in the game history.
#pragma once

#include <cstdint>

/// One game-history entry, owned by the global state's history map.
class cGameResultHistoryInfo {
public:
    cGameResultHistoryInfo() = default;
    virtual ~cGameResultHistoryInfo() = default;

    // Not wired yet: will keep the 345-byte history record; the target user for now.
    int64_t getTargetUserUID() const { return m_targetUserUID; }
    void setTargetUserUID(int64_t uid) { m_targetUserUID = uid; }
    /// Server time when the answer holding the entry arrived; −1 when not set.
    int64_t getRequestTime() const { return m_requestTime; }
    void setRequestTime(int64_t time) { m_requestTime = time; }

private:
    int64_t m_targetUserUID = 0; ///< whose history it is
    int64_t m_requestTime = -1;  ///< when the entry arrived, server seconds
};
