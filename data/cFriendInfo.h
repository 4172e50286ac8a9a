// @file A friend of the player from the social login or the game.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "data/ModelAccessors.h"
#include "data/ModelWireRecords.h"
#include "host/engine/Ref.h"
#include "net/GlobalWireRecords.h"

/// One messenger friend (reference counted; the global state's friend map holds one reference).
///
/// --- Points of attention ---
/// - User uid, database connection id, rank and last week's rank start at -1, the picture setting at 3,
///   everything else at 0 or empty.
class cFriendInfo : public gfx::Ref {
public:
    cFriendInfo() = default;
    ~cFriendInfo() override = default;

    ORVITH_MODEL_FIELD(bool, IsLogin, m_isLogin)
    ORVITH_MODEL_FIELD(bool, IsSpriteLoad, m_isSpriteLoad)
    ORVITH_MODEL_FIELD(bool, IsFriend, m_isFriend)
    ORVITH_MODEL_TEXT(NickName, m_nickName)
    /// The platform player id, also the key of the friend's picture.
    ORVITH_MODEL_TEXT(PlayerID, m_playerId)
    ORVITH_MODEL_FIELD(int, SnsType, m_snsType)
    ORVITH_MODEL_TEXT(PictureURL, m_pictureUrl)
    ORVITH_MODEL_FIELD(int, MessageBlocked, m_messageBlocked)
    ORVITH_MODEL_FIELD(int64_t, UserUID, m_userUID)
    ORVITH_MODEL_FIELD(int, DBConnectID, m_dbConnectId)
    ORVITH_MODEL_FIELD(int, Rank, m_rank)
    ORVITH_MODEL_FIELD(int, Level, m_level)
    ORVITH_MODEL_FIELD(int64_t, Score, m_score)
    ORVITH_MODEL_FIELD(int64_t, LastWeekScore, m_lastWeekScore)
    ORVITH_MODEL_FIELD(int64_t, UpdateDateTime, m_updateDateTime)
    ORVITH_MODEL_FIELD(bool, PlayLastWeek, m_playLastWeek)
    ORVITH_MODEL_FIELD(bool, SPBlocked, m_spBlocked)
    ORVITH_MODEL_FIELD(bool, HideLoginInfo, m_hideLoginInfo)
    ORVITH_MODEL_FIELD(bool, Quiescence, m_quiescence)
    ORVITH_MODEL_FIELD(int, LastWeekRank, m_lastWeekRank)
    ORVITH_MODEL_FIELD(int, MyPic, m_myPic)
    /// Seconds before the friend may be invited again.
    ORVITH_MODEL_FIELD(float, UpdateInvitingTime, m_updateInvitingTime)
    /// Seconds before the friend may be invited to the application again.
    ORVITH_MODEL_FIELD(float, UpdateAppInvitingTime, m_updateAppInvitingTime)
    /// When the friend was last invited, server seconds.
    ORVITH_MODEL_FIELD(int64_t, InviteTime, m_inviteTime)
    ORVITH_MODEL_FIELD(int, LastLoginUpdateTime, m_lastLoginUpdateTime)
    ORVITH_MODEL_FIELD(int, EquipCardItemInfoID, m_equipCardItemInfoId)
    ORVITH_MODEL_FIELD(int, EquipCardLevel, m_equipCardLevel)
    ORVITH_MODEL_FIELD(int, WeekSingleWinNum, m_weekSingleWinNum)
    ORVITH_MODEL_FIELD(int, WeekSingleLoseNum, m_weekSingleLoseNum)
    ORVITH_MODEL_FIELD(int, WeekTeamWinNum, m_weekTeamWinNum)
    ORVITH_MODEL_FIELD(int, WeekTeamLoseNum, m_weekTeamLoseNum)
    ORVITH_MODEL_TEXT(SnsUID, m_snsUID)
    ORVITH_MODEL_TEXT(DisplayName, m_displayName)
    /// Up to four characters are kept.
    virtual std::string getNationCode() const { return m_nationCode.get(); }
    virtual void setNationCode(const std::string& code) { m_nationCode.set(code); }
    ORVITH_MODEL_FIELD(bool, NationPlayer, m_nationPlayer)
    ORVITH_MODEL_FIELD(int64_t, FamID, m_famId)
    virtual stEMBLEM_INFO& getEmblemInfo() { return m_emblem; }
    void setEmblemInfo(const stEMBLEM_INFO& emblem) { m_emblem = emblem; }
    ORVITH_MODEL_FIELD(int, ConsecutiveWin, m_consecutiveWin)
    ORVITH_MODEL_FIELD(int, WeeklyPopularPoint, m_weeklyPopularPoint)
    ORVITH_MODEL_FIELD(int64_t, weekResetTime, m_weekResetTime)
    /// The game the friend plays.
    virtual FRIEND_OBSERVE_GAME_INFO& getObserveInfo() { return m_observeInfo; }
    void setObserveInfo(const FRIEND_OBSERVE_GAME_INFO& game) { m_observeInfo = game; }
    /// The friend's id and name at the social network (kept, not looked at here).
    ORVITH_MODEL_TEXT(FacebookID, m_facebookId)
    ORVITH_MODEL_TEXT(FacebookNickName, m_facebookNickName)

    /// The small picture's address when the friend's picture may be shown, else "".
    std::string getPictureSmall() const;

private:
    bool m_isLogin = false;
    bool m_isSpriteLoad = false;
    bool m_isFriend = false;
    std::string m_nickName;
    std::string m_playerId;
    int m_snsType = 0;
    std::string m_pictureUrl;
    int m_messageBlocked = 0;
    int64_t m_userUID = -1;
    int m_dbConnectId = -1;
    int m_rank = -1;
    int m_level = 0;
    int64_t m_score = 0;
    int64_t m_lastWeekScore = 0;
    int64_t m_updateDateTime = 0;
    bool m_playLastWeek = false;
    bool m_spBlocked = false;
    bool m_hideLoginInfo = false;
    bool m_quiescence = false;
    int m_lastWeekRank = -1;
    int m_myPic = 3;
    float m_updateInvitingTime = 0.0f;
    float m_updateAppInvitingTime = 0.0f;
    int64_t m_inviteTime = 0;
    int m_lastLoginUpdateTime = 0;
    int m_equipCardItemInfoId = 0;
    int m_equipCardLevel = 0;
    int m_weekSingleWinNum = 0;
    int m_weekSingleLoseNum = 0;
    int m_weekTeamWinNum = 0;
    int m_weekTeamLoseNum = 0;
    std::string m_snsUID;
    std::string m_displayName;
    std::string m_facebookId;
    std::string m_facebookNickName;
    NationCode m_nationCode;
    bool m_nationPlayer = false;
    int64_t m_famId = 0;
    stEMBLEM_INFO m_emblem{};
    int m_consecutiveWin = 0;
    int m_weeklyPopularPoint = 0;
    int64_t m_weekResetTime = 0;
    FRIEND_OBSERVE_GAME_INFO m_observeInfo{};
};
