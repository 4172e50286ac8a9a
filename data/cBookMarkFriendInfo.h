// @file A friend bookmarked inside the game: the server's bookmark record and the client's flags.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "data/ModelAccessors.h"
#include "data/ModelWireRecords.h"
#include "net/GlobalWireRecords.h"

/// One bookmarked friend, owned by the global state's bookmark map. Everything starts at 0.
class cBookMarkFriendInfo {
public:
    cBookMarkFriendInfo() { std::memset(&m_info, 0, sizeof(m_info)); }
    virtual ~cBookMarkFriendInfo() = default;

    virtual BookMarkFriendInfo* getInfo() { return &m_info; }
    virtual void setInfo(const BookMarkFriendInfo& info) { std::memcpy(&m_info, &info, sizeof(m_info)); }
    ORVITH_MODEL_FIELD(bool, IsOnLine, m_isOnLine)
    ORVITH_MODEL_FIELD(bool, PlayLastWeek, m_playLastWeek)
    ORVITH_MODEL_FIELD(bool, SPBlocked, m_spBlocked)
    ORVITH_MODEL_FIELD(bool, HideLoginInfo, m_hideLoginInfo)
    ORVITH_MODEL_FIELD(bool, RefuseInvite, m_refuseInvite)
    /// Seconds before the friend may be invited again.
    ORVITH_MODEL_FIELD(float, UpdateInvitingTime, m_updateInvitingTime)
    ORVITH_MODEL_FIELD(int64_t, UpdateDateTime, m_updateDateTime)
    ORVITH_MODEL_FIELD(int64_t, LastWeekScore, m_lastWeekScore)
    ORVITH_MODEL_FIELD(int, LastWeekRank, m_lastWeekRank)
    ORVITH_MODEL_FIELD(int, CurrentWeekRank, m_currentWeekRank)
    /// When the friend was last invited, server seconds.
    ORVITH_MODEL_FIELD(int64_t, InviteTime, m_inviteTime)
    ORVITH_MODEL_FIELD(int64_t, LastLoginTime, m_lastLoginTime)
    ORVITH_MODEL_FIELD(int, WeekSingleWinNum, m_weekSingleWinNum)
    ORVITH_MODEL_FIELD(int, WeekSingleLoseNum, m_weekSingleLoseNum)
    ORVITH_MODEL_FIELD(int, WeekTeamWinNum, m_weekTeamWinNum)
    ORVITH_MODEL_FIELD(int, WeekTeamLoseNum, m_weekTeamLoseNum)
    ORVITH_MODEL_FIELD(int64_t, FamID, m_famId)
    virtual stEMBLEM_INFO& getEmblemInfo() { return m_emblem; }
    ORVITH_MODEL_FIELD(int64_t, weekResetTime, m_weekResetTime)
    /// The game the friend plays.
    virtual FRIEND_OBSERVE_GAME_INFO& getObserveInfo() { return m_observeInfo; }

private:
    BookMarkFriendInfo m_info;         ///< the server's record
    bool m_isOnLine = false;
    bool m_playLastWeek = false;
    bool m_spBlocked = false;
    bool m_hideLoginInfo = false;
    bool m_refuseInvite = false;
    float m_updateInvitingTime = 0.0f;
    int64_t m_updateDateTime = 0;
    int64_t m_lastWeekScore = 0;
    int m_lastWeekRank = 0;
    int m_currentWeekRank = 0;
    int64_t m_inviteTime = 0;
    int64_t m_lastLoginTime = 0;
    int m_weekSingleWinNum = 0;
    int m_weekSingleLoseNum = 0;
    int m_weekTeamWinNum = 0;
    int m_weekTeamLoseNum = 0;
    int64_t m_famId = 0;
    stEMBLEM_INFO m_emblem{};
    int64_t m_weekResetTime = 0;
    FRIEND_OBSERVE_GAME_INFO m_observeInfo{};
};
