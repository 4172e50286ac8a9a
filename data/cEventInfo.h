// @file The holders of one server event record and of the user's progress record in an event.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "net/MsgWireRecords.h"

/// One running event as the server described it: the 611-byte record kept unchanged (zero until set).
/// Owned by the inventory.
class cEventInfo {
public:
    cEventInfo();
    /// An event record holding the sequence, the title (cut to fit), the start and the end; all else zero.
    cEventInfo(int64_t eventSeq, const std::string& title, int64_t start, int64_t end);
    virtual const _EVENT_INFO_CL& getEventInfo() const { return m_info; }
    /// Copies a whole record in.
    virtual void setEventInfo(const _EVENT_INFO_CL& info) { m_info = info; }
    virtual ~cEventInfo();

    /// The record in place, for reading and writing.
    _EVENT_INFO_CL& GetEventInfo() { return m_info; }
    /// The event's sequence: the int64 at 0 of the record.
    int64_t getEventSeq() const;

    /// Fields of the record: kind, state (1 = applied), eight condition values, start and end (server seconds).
    int32_t getKind() const { return m_info.KIND; }
    int32_t getState() const { return m_info.STATE; }
    void setState(int32_t state) { m_info.STATE = state; }
    /// Condition value 0..7; 0 outside.
    int32_t getCondition(int index) const { return index >= 0 && index < 8 ? m_info.CONDITION[index] : 0; }
    int64_t getRecordStartTime() const { return m_info.START_DATETIME; }
    int64_t getRecordEndTime() const { return m_info.END_DATETIME; }
    /// GET_LIMIT_DATETIME: the last moment the event's reward can be taken.
    int64_t getGetLimitTime() const { return m_info.GET_LIMIT_DATETIME; }
    /// CONDITION_OPTION[index] (0 outside 0..7).
    int32_t getConditionOption(int index) const {
        return index >= 0 && index < 8 ? m_info.CONDITION_OPTION[index] : 0;
    }

    /// The title (up to its NUL, at most its 61 bytes), start and end and the ten daily reward item ids.
    std::string getTitle() const;
    int64_t getStartTime() const { return getRecordStartTime(); }
    int64_t getEndTime() const { return getRecordEndTime(); }
    /// Reward item id of day 0..9; 0 outside.
    int getDailyReward(int day) const { return day >= 0 && day < 10 ? m_info.REWARD_ITEM[day] : 0; }
    void setDailyReward(int day, int itemId) {
        if (day >= 0 && day < 10) m_info.REWARD_ITEM[day] = itemId;
    }

private:
    _EVENT_INFO_CL m_info;   ///< the server's record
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
