// @file The cached record of one game in the game history.
#pragma once

#include <cstdint>
#include <cstring>

#include "net/MsgWireRecords.h"

/// One game-history entry: the server's 345-byte record, whose history it is and when it arrived. Owned by the
/// global state's history map.
class cGameResultHistoryInfo final {
public:
    cGameResultHistoryInfo() { std::memset(&m_info, 0, sizeof(m_info)); }
    ~cGameResultHistoryInfo() = default;

    /// The held record (zero until set).
    virtual const GameResultsHistory& getInfo() const { return m_info; }
    /// Copies the 345 bytes in.
    virtual void setInfo(const GameResultsHistory& info) { m_info = info; }
    /// Whose history it is; −1 when not set.
    virtual int64_t getTargetUserUID() const { return m_targetUserUID; }
    virtual void setTargetUserUID(int64_t uid) { m_targetUserUID = uid; }
    /// Server time when the answer holding the entry arrived; −1 when not set.
    virtual int64_t getRequestTime() const { return m_requestTime; }
    virtual void setRequestTime(int64_t time) { m_requestTime = time; }

private:
    GameResultsHistory m_info;    ///< the server's record
    int64_t m_targetUserUID = -1; ///< whose history it is
    int64_t m_requestTime = -1;   ///< when the entry arrived, server seconds
};
