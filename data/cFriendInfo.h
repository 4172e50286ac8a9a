// @file A messenger friend of the player.
#pragma once

#include <cstdint>
#include <string>

#include "host/engine/Ref.h"
#include "net/GlobalWireRecords.h"

/// One messenger friend (reference counted; the global state's friend map holds one reference).
class cFriendInfo : public gfx::Ref {
public:
    cFriendInfo() = default;
    ~cFriendInfo() override = default;

    // Not wired yet: the friend lists will fill the friend's fields; the values given for now.
    virtual int64_t getUserUID() { return m_userUID; }
    virtual void setUserUID(int64_t uid) { m_userUID = uid; }
    virtual bool getIsLogin() { return m_isLogin; }
    virtual void setIsLogin(bool login) { m_isLogin = login; }
    /// The friend is a friend of the player in the game too.
    virtual bool getIsFriend() { return m_isFriend; }
    virtual void setIsFriend(bool isFriend) { m_isFriend = isFriend; }
    /// The friend hides its login state.
    virtual bool getHideLoginInfo() { return m_hideLoginInfo; }
    virtual void setHideLoginInfo(bool hide) { m_hideLoginInfo = hide; }
    /// Weekly score and database connection id.
    virtual int64_t getScore() { return m_score; }
    virtual void setScore(int64_t score) { m_score = score; }
    virtual int getDBConnectID() { return m_dbConnectID; }
    virtual void setDBConnectID(int id) { m_dbConnectID = id; }
    virtual std::string getNickName() { return m_nickName; }
    virtual void setNickName(const std::string& name) { m_nickName = name; }
    /// The friend's social login kind and social id.
    virtual int getSnsType() { return m_snsType; }
    virtual void setSnsType(int type) { m_snsType = type; }
    virtual std::string getSnsUID() { return m_snsUID; }
    virtual void setSnsUID(const std::string& id) { m_snsUID = id; }
    /// The game the friend plays and the friend's weekly popular points.
    const FRIEND_OBSERVE_GAME_INFO& getObserveGame() const { return m_observeGame; }
    void setObserveGame(const FRIEND_OBSERVE_GAME_INFO& game) { m_observeGame = game; }
    virtual int64_t getWeeklyPopularPoint() { return m_weeklyPopularPoint; }
    virtual void setWeeklyPopularPoint(int64_t points) { m_weeklyPopularPoint = points; }
    /// Seconds before the friend may be invited again.
    virtual float getUpdateInvitingTime() { return m_updateInvitingTime; }
    virtual void setUpdateInvitingTime(float seconds) { m_updateInvitingTime = seconds; }
    /// Seconds before the friend may be invited to the app again.
    virtual float getUpdateAppInvitingTime() { return m_updateAppInvitingTime; }
    virtual void setUpdateAppInvitingTime(float seconds) { m_updateAppInvitingTime = seconds; }
    /// Whether the friend refuses messenger messages.
    virtual bool getMessageBlocked() { return m_messageBlocked; }
    virtual void setMessageBlocked(bool blocked) { m_messageBlocked = blocked; }
    /// When the friend was last invited, server seconds.
    virtual int64_t getInviteTime() { return m_inviteTime; }
    virtual void setInviteTime(int64_t time) { m_inviteTime = time; }

private:
    int64_t m_userUID = 0;              ///< user uid
    bool m_isLogin = false;             ///< logged in
    bool m_isFriend = false;            ///< a friend in the game too
    bool m_hideLoginInfo = false;       ///< hides its login state
    std::string m_nickName;             ///< nickname
    int64_t m_score = 0;                ///< weekly score
    int m_dbConnectID = 0;              ///< database connection id
    int m_snsType = 0;                  ///< social login kind
    std::string m_snsUID;               ///< social id
    FRIEND_OBSERVE_GAME_INFO m_observeGame{};  ///< the game the friend plays
    int64_t m_weeklyPopularPoint = 0;   ///< weekly popular points
    float m_updateInvitingTime = 0.0f;    ///< invitation cool-down, seconds
    float m_updateAppInvitingTime = 0.0f; ///< app-invitation cool-down, seconds
    bool m_messageBlocked = false;      ///< refuses messenger messages
    int64_t m_inviteTime = 0;           ///< last invitation
};
