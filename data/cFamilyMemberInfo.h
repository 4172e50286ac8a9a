// @file One member of the player's clan: the server's member record and the client's values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "data/ModelWireRecords.h"
#include "net/GlobalWireRecords.h"


/// One clan member, owned by the clan state.
class cFamilyMemberInfo {
public:
    cFamilyMemberInfo() { std::memset(&m_info, 0, sizeof(m_info)); }
    virtual ~cFamilyMemberInfo() = default;

    stFAMILY_MEMBER_INFO* getInfo() { return &m_info; }
    void setInfo(const stFAMILY_MEMBER_INFO& info) { m_info = info; }
    const stFAMILY_MEMBER_INFO* getInfo() const { return &m_info; }
    /// The online flag and the social kind and id of the member record.
    bool getIsLogin() const { return m_info.isOnline != 0; }
    void setIsLogin(bool login) { m_info.isOnline = login ? 1 : 0; }
    int getSnsType() const { return m_info.snsType; }
    void setSnsType(int type) { m_info.snsType = type; }
    std::string getSnsUID() const { return std::string(m_info.snsUID, strnlen(m_info.snsUID, sizeof(m_info.snsUID))); }
    void setSnsUID(const std::string& id) {
        std::memset(m_info.snsUID, 0, sizeof(m_info.snsUID));
        std::memcpy(m_info.snsUID, id.data(), std::min(id.size(), sizeof(m_info.snsUID) - 1));
    }

    /// Copies in the 840-byte record.
    void setFamilyMemberInfo(const stFAMILY_MEMBER_INFO& info) { std::memcpy(&m_info, &info, sizeof(m_info)); }
    cFamilyMemberInfo* getFamilyMemberInfo() { return this; }
    /// A cool-down at 0 or below becomes 0; otherwise it is lowered by the elapsed seconds.
    void updateInvitingTime(float elapsed) {
        if (m_inviteRemainTime <= 0.0f)
            m_inviteRemainTime = 0.0f;
        else
            m_inviteRemainTime -= elapsed;
    }
    float getInviteRemainTime() const { return m_inviteRemainTime; }
    void setInviteRemainTime(float seconds) { m_inviteRemainTime = seconds; }
    /// Keeps the later of the stored and the given time.
    void setCheerupPointSendTime(int64_t time) {
        if (time > m_cheerupPointSendTime) m_cheerupPointSendTime = time;
    }
    int64_t getCheerupPointSendTime() const { return m_cheerupPointSendTime; }
    void setPopularPoint(int64_t points) { m_popularPoint = points; }
    int64_t getPopularPoint() const { return m_popularPoint; }
    /// The member's observed game (not owned).
    void setObserveInfo(FRIEND_OBSERVE_GAME_INFO_RESULT* info) { m_observeInfo = info; }
    FRIEND_OBSERVE_GAME_INFO_RESULT* getObserveInfo() const { return m_observeInfo; }
    /// A new week: the weekly ranking points of the member record and the popular points become 0.
    void renewWeek() {
        std::memset(reinterpret_cast<uint8_t*>(&m_info) + kWeeklyRankPointOffset, 0, sizeof(int64_t));
        m_popularPoint = 0;
    }
    /// Offset of the member record's weekly ranking points (int64).
    static const size_t kWeeklyRankPointOffset = 709;

private:
    stFAMILY_MEMBER_INFO m_info;   ///< the server's record
    FRIEND_OBSERVE_GAME_INFO_RESULT* m_observeInfo = nullptr;  ///< the member's observed game, not owned
    float m_inviteRemainTime = 0.0f;     ///< invitation cool-down, seconds
    int64_t m_cheerupPointSendTime = 0;  ///< when cheer-up points were last sent
    int64_t m_popularPoint = 0;          ///< popular points
};
