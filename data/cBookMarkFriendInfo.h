// @file A friend bookmarked inside the game: the server's bookmark record and the client's flags.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "net/GlobalWireRecords.h"

#pragma pack(push, 1)
/// The server's bookmark record (750 bytes). Only the fields used so far are named.
///
/// | Off | Type     | Field               |
/// |   0 | int64    | frinedDBSeq         |
/// |   8 | int64    | friendUserUID       |
/// |  16 | int32    | snsType             |
/// |  20 | char[65] | snsUID              |
/// |  85 | char[65] | friendNickName      |
/// | 166 | int32    | friendType          |
/// | 170 | int64    | time stamp          |
struct BookMarkFriendInfo {
    int64_t frinedDBSeq;        ///< the bookmark's sequence
    int64_t friendUserUID;      ///< the friend's user uid
    int32_t snsType;            ///< the friend's social login kind
    char snsUID[65];            ///< the friend's social id, NUL-padded
    char friendNickName[65];    ///< nickname, NUL-padded
    int64_t score150;           ///< a score (the companion's weekly score)
    int32_t winNum;             ///< wins
    int32_t lose;               ///< losses
    int32_t friendType;         ///< relation: 1 bookmarked the player; 2, 3, 4 the player's own (4 mutual)
    int64_t timeStamp;          ///< when the relation was made
    int64_t weekScore;          ///< weekly score
    int32_t connectNO;          ///< database connection id
    int32_t equipCardItemInfoID;    ///< equipped card item id
    int32_t equipCardUpgradeLevel;  ///< level of the equipped card
    uint8_t fields198[525];     ///< Not wired yet: log-in date, picture address and the other fields (198..723)
    uint8_t bQuiescence;        ///< withdrawn
    int32_t nMyPic;             ///< picture number
    int32_t exp;                ///< experience
    uint8_t fields732[4];       ///< Not wired yet: the field before the nation (732..736)
    char nation[5];             ///< nation code (4 characters), NUL-padded
    uint8_t nationPlayer;       ///< national player flag
    int32_t ConsecutiveWin;     ///< consecutive wins
    int32_t WeeklyPopularPoint; ///< weekly popular points

    std::string nickName() const {
        return std::string(friendNickName, strnlen(friendNickName, sizeof(friendNickName) - 1));
    }
    std::string socialId() const { return std::string(snsUID, strnlen(snsUID, sizeof(snsUID) - 1)); }
};
#pragma pack(pop)
static_assert(sizeof(BookMarkFriendInfo) == 750, "BookMarkFriendInfo is 750 bytes");
static_assert(offsetof(BookMarkFriendInfo, friendNickName) == 85, "nickname at 85");
static_assert(offsetof(BookMarkFriendInfo, friendType) == 166, "relation at 166");
static_assert(offsetof(BookMarkFriendInfo, score150) == 150 && offsetof(BookMarkFriendInfo, lose) == 162 &&
                  offsetof(BookMarkFriendInfo, weekScore) == 178 && offsetof(BookMarkFriendInfo, connectNO) == 186 &&
                  offsetof(BookMarkFriendInfo, equipCardUpgradeLevel) == 194 &&
                  offsetof(BookMarkFriendInfo, bQuiescence) == 723 && offsetof(BookMarkFriendInfo, nMyPic) == 724 &&
                  offsetof(BookMarkFriendInfo, exp) == 728 && offsetof(BookMarkFriendInfo, nation) == 736 &&
                  offsetof(BookMarkFriendInfo, nationPlayer) == 741 && offsetof(BookMarkFriendInfo, WeeklyPopularPoint) == 746,
              "bookmark field offsets");

/// One bookmarked friend, owned by the global state's bookmark map.
class cBookMarkFriendInfo {
public:
    cBookMarkFriendInfo() { std::memset(&m_info, 0, sizeof(m_info)); }
    virtual ~cBookMarkFriendInfo() = default;

    virtual BookMarkFriendInfo* getInfo() { return &m_info; }
    virtual void setInfo(const BookMarkFriendInfo& info) { m_info = info; }
    // Not wired yet: the friend-presence messages will set the online flag; the flag given for now.
    virtual bool getIsOnLine() { return m_isOnLine; }
    virtual void setIsOnLine(bool online) { m_isOnLine = online; }
    /// The friend hides its login state.
    virtual bool getHideLoginInfo() { return m_hideLoginInfo; }
    virtual void setHideLoginInfo(bool hide) { m_hideLoginInfo = hide; }
    /// Seconds before the friend may be invited again.
    virtual float getUpdateInvitingTime() { return m_updateInvitingTime; }
    virtual void setUpdateInvitingTime(float seconds) { m_updateInvitingTime = seconds; }
    /// When the friend was last invited, server seconds.
    virtual int64_t getInviteTime() { return m_inviteTime; }
    virtual void setInviteTime(int64_t time) { m_inviteTime = time; }
    // Not wired yet: the friend-presence messages will fill the friend's game; the game given for now.
    const FRIEND_OBSERVE_GAME_INFO& getObserveGame() const { return m_observeGame; }
    void setObserveGame(const FRIEND_OBSERVE_GAME_INFO& game) { m_observeGame = game; }

private:
    BookMarkFriendInfo m_info;              ///< the server's record
    bool m_isOnLine = false;                ///< logged in
    bool m_hideLoginInfo = false;           ///< hides its login state
    float m_updateInvitingTime = 0.0f;      ///< invitation cool-down, seconds
    int64_t m_inviteTime = 0;               ///< last invitation
    FRIEND_OBSERVE_GAME_INFO m_observeGame{};  ///< the game the friend plays
};
