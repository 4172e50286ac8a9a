// @file One member of the player's clan: the server's member record and the client's values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "net/GlobalWireRecords.h"

#pragma pack(push, 1)
/// The server's clan member record (840 bytes). Only the fields used so far are named.
///
/// | Off | Type     | Field       |
/// | 636 | char[65] | szNickName  |
/// | 800 | 32 B     | observeGame |
struct stFAMILY_MEMBER_INFO {
    uint8_t fields[636];                ///< Not wired yet: the member fields before the nickname
    char szNickName[65];                ///< nickname, NUL-padded
    uint8_t fields2[99];                ///< Not wired yet: the member fields after the nickname
    FRIEND_OBSERVE_GAME_INFO observeGame;  ///< the game the member plays (game key at 820, observers at 828)
    uint8_t fields3[8];                 ///< Not wired yet: the last member fields

    std::string nickName() const { return std::string(szNickName, strnlen(szNickName, sizeof(szNickName) - 1)); }
};
#pragma pack(pop)
static_assert(sizeof(stFAMILY_MEMBER_INFO) == 840, "stFAMILY_MEMBER_INFO is 840 bytes");
static_assert(offsetof(stFAMILY_MEMBER_INFO, szNickName) == 636, "nickname at 636");
static_assert(offsetof(stFAMILY_MEMBER_INFO, observeGame) + offsetof(FRIEND_OBSERVE_GAME_INFO, i64UniqueKey) == 820,
              "game key at 820");

/// One clan member, owned by the clan state.
class cFamilyMemberInfo {
public:
    cFamilyMemberInfo() { std::memset(&m_info, 0, sizeof(m_info)); }
    virtual ~cFamilyMemberInfo() = default;

    stFAMILY_MEMBER_INFO* getInfo() { return &m_info; }
    void setInfo(const stFAMILY_MEMBER_INFO& info) { m_info = info; }
    // Not wired yet: will read the logged-in flag and the social kind and id of the member record; the values
    // given for now.
    bool getIsLogin() const { return m_isLogin; }
    void setIsLogin(bool login) { m_isLogin = login; }
    int getSnsType() const { return m_snsType; }
    void setSnsType(int type) { m_snsType = type; }
    const std::string& getSnsUID() const { return m_snsUID; }
    void setSnsUID(const std::string& id) { m_snsUID = id; }
    /// When the member was last invited into a room, server seconds.
    int64_t getRoomInviteTime() const { return m_roomInviteTime; }
    void setRoomInviteTime(int64_t time) { m_roomInviteTime = time; }

private:
    stFAMILY_MEMBER_INFO m_info;   ///< the server's record
    bool m_isLogin = false;        ///< logged in
    int m_snsType = 0;             ///< social login kind
    std::string m_snsUID;          ///< social id
    int64_t m_roomInviteTime = 0;  ///< last room invitation
};
