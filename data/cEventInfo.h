// @file One event of the player's events (so far what the term attendance popups read).
#pragma once

#include <cstdint>
#include <string>

/// One event record: its title, run time and daily rewards. Owned by the inventory.
class cEventInfo {
public:
    cEventInfo(int64_t eventSeq, const std::string& title, int64_t start, int64_t end)
        : m_eventSeq(eventSeq), m_title(title), m_start(start), m_end(end) {}
    virtual ~cEventInfo() = default;

    // Not wired yet: will read the sequence, title, start, end and the ten daily reward item ids from the
    // server's event record; the values given for now.
    int64_t getEventSeq() const { return m_eventSeq; }
    const std::string& getTitle() const { return m_title; }
    int64_t getStartTime() const { return m_start; }
    int64_t getEndTime() const { return m_end; }
    /// Reward item id of day 0..9; 0 outside.
    int getDailyReward(int day) const { return day >= 0 && day < 10 ? m_rewards[day] : 0; }
    void setDailyReward(int day, int itemId) {
        if (day >= 0 && day < 10) m_rewards[day] = itemId;
    }

private:
    int64_t m_eventSeq;        ///< the event's sequence
    std::string m_title;       ///< title text
    int64_t m_start;           ///< start, server seconds
    int64_t m_end;             ///< end, server seconds
    int m_rewards[10] = {};    ///< daily reward item ids
};
