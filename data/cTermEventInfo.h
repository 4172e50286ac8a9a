// @file One periodic (term) event of the player as the server sent it, with its reset flag.
#pragma once

#include <cstdint>
#include <cstring>

#include "net/MsgWireRecords.h"

/// One term event kept by the inventory: the server's record (zeroed at construction) and its reset flag
/// (false). The inventory updates it in place when the server sends the event again.
class cTermEventInfo {
public:
    cTermEventInfo() { std::memset(&m_info, 0, sizeof(m_info)); }

    virtual TERM_EVENT_INFO* getTermEventInfo() { return &m_info; }
    /// Copies the 80 bytes in.
    virtual void setTermEventInfo(const TERM_EVENT_INFO& info) { m_info = info; }
    virtual bool getIsResetted() { return m_isResetted; }
    virtual void setIsResetted(bool resetted) { m_isResetted = resetted; }
    virtual ~cTermEventInfo() = default;

    /// The record in place.
    TERM_EVENT_INFO* GetTermEventInfo() { return &m_info; }
    const TERM_EVENT_INFO* GetTermEventInfo() const { return &m_info; }
    bool isAlive() const { return true; }
    /// True when the user has joined (joinCount above 0).
    bool isUsed() const { return m_info.joinCount > 0; }
    /// Seconds from the server time to the reset time (negative once it has passed).
    int64_t getResetRemainTime() const;

private:
    TERM_EVENT_INFO m_info;     ///< the server's record
    bool m_isResetted = false;  ///< the period was reset
};
