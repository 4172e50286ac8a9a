// @file One row of the room's invitation list: a clan member, a social friend or a game friend.
#pragma once

#include <cstdint>
#include <string>

#include "net/RequestRecords.h"
#include "ui/CCQ7UILayerEx.h"

/// One candidate row of `cRoomFriendListPopup` ("spr/invite.q7spr", multi-scene "invite_list_N"): picture,
/// emblems, name, flag, login state and the invite (online) or push (offline) button.
///
/// Always holds: the row keeps no copy of the friend's record; every look and every invitation reads the live
/// record of its uid (social friend, game friend or clan member by kind). A record that has gone reads as
/// offline and not hidden, with empty emblems and texts.
///
/// Points of attention:
/// - Made by `creat` (autoreleased, null without the scene); owned by the list's scroll layer.
/// - The refusal mark (tag 100 in "<layer>refusal") closes itself after 3 s.
/// - Main thread only.
class cRoomFriendListView : public CCQ7UILayerEx {
public:
    /// One candidate of the list (copied by value).
    struct stInfo {
        int64_t uid = 0;             ///< the candidate's user uid
        std::string snsUID;          ///< platform player id
        int snsType = 0;             ///< SNS type
        eInviteType kind = eInviteType_SocialFriend;  ///< 0 social friend, 1 game friend, 3 clan member
    };

    static constexpr int kRefusalTag = 100;
    static constexpr int kBalloonTag = 575;
    static constexpr float kRefusalSeconds = 3.0f;

    static cRoomFriendListView* node();
    /// A row showing the candidate; null for no candidate or no scene.
    static cRoomFriendListView* creat(const stInfo* info);
    /// Loads the row's scene (the base's `init` runs inside the load, so this has a name of its own).
    bool initRow();

    void setInfo(const stInfo* info);
    void setProfile();
    void setEmblem();
    void setClanEmblem();
    void setSNSFriend();
    void setBookmarkFriend();
    void setClanFriend();
    /// Shows the live record's login state.
    void updateLogin();
    void setLogin(bool online, bool hidden);
    void setNickname(const std::string& name);
    void setControlVisible(const char* track, bool visible);
    int64_t getUserUID() const { return m_uid; }
    int getSnsType() const { return m_snsType; }
    const std::string& getNickname() const { return m_nickname; }
    /// Invites through the shared routine; true when it sent (11006 online, a push offline).
    bool sendInvite();
    /// The refusal mark: "mg2889", "mg4432" for reason 6, the scene's own text for reason 3.
    void showInviteBusy(int reason);
    void endInviteBusy();
    /// The row's commands (named apart from the layer's virtual onCommand, which it would hide).
    void onRowCommand(gfx::Node* sender, void* command);

    // Kept for the callers of the old rows; they do nothing.
    void inviteSNSFriend() {}
    void updateSNSFriend(float) {}
    void inviteBookmarkFriend() {}
    void updateBookmarkFriend(float) {}
    void inviteClanFriend() {}
    void updateClanFriend(float) {}
    void setWaitTime(int64_t) {}

protected:
    cRoomFriendListView() = default;

private:
    /// (online, hidden) of the live record; (false, false) when it has gone.
    void readLogin(bool& online, bool& hidden) const;
    void invite();

    int64_t m_uid = 0;                             ///< the row's user uid
    std::string m_snsUID;                          ///< platform player id
    int m_snsType = 0;                             ///< SNS type
    eInviteType m_kind = eInviteType_SocialFriend; ///< which list the record lives in
    std::string m_nickname;                        ///< the shown name
};
