// @file The holders of one server event record and of the user's progress record in an event.
#pragma once

#include <cstdint>
#include <string>

#include "net/MsgWireRecords.h"

/// One running event as the server described it: the 611-byte record kept unchanged (zero until set).
/// Owned by the inventory.
class cEventInfo {
public:
    cEventInfo();
    // Not wired yet: will be made from the server's record only; an event whose title, run time and sequence
    // are given (the sequence also goes into the record).
    cEventInfo(int64_t eventSeq, const std::string& title, int64_t start, int64_t end);
    virtual const _EVENT_INFO_CL& getEventInfo() const { return m_info; }
    /// Copies a whole record in.
    virtual void setEventInfo(const _EVENT_INFO_CL& info) { m_info = info; }
    virtual ~cEventInfo();

    /// The record in place, for reading and writing.
    _EVENT_INFO_CL& GetEventInfo() { return m_info; }
    /// The event's sequence: the int64 at 0 of the record.
    int64_t getEventSeq() const;

    // Not wired yet: will read the title, start, end and the ten daily reward item ids from the server's event
    // record; the values given for now.
    const std::string& getTitle() const { return m_title; }
    int64_t getStartTime() const { return m_start; }
    int64_t getEndTime() const { return m_end; }
    /// Reward item id of day 0..9; 0 outside.
    int getDailyReward(int day) const { return day >= 0 && day < 10 ? m_rewards[day] : 0; }
    void setDailyReward(int day, int itemId) {
        if (day >= 0 && day < 10) m_rewards[day] = itemId;
    }

private:
    _EVENT_INFO_CL m_info;   ///< the server's record
    std::string m_title;     ///< title text
    int64_t m_start = 0;     ///< start, server seconds
    int64_t m_end = 0;       ///< end, server seconds
    int m_rewards[10] = {};  ///< daily reward item ids
};

/// The user's progress in one event: the 164-byte record kept unchanged (zero until set).
class cEventUserInfo {
public:
    cEventUserInfo();
    virtual const _EVENT_USER_INFO_CL& getEventUserInfo() const { return m_info; }
    /// Copies a whole record in.
    virtual void setEventUserInfo(const _EVENT_USER_INFO_CL& info) { m_info = info; }
    virtual ~cEventUserInfo();

    /// The record in place, for reading and writing.
    _EVENT_USER_INFO_CL& GetEventUserInfo() { return m_info; }

private:
    _EVENT_USER_INFO_CL m_info; ///< the server's record
};
