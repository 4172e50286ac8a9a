// @file One row of the friends scene's lists: a social or game friend with its heart, invite and observe buttons.
#pragma once

#include <cstdint>

#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

class cFriendInfo;

/// Friend kinds of the rows.
enum _FRIEND_TYPE { FRIEND_TYPE_SNS = 1, FRIEND_TYPE_BOOKMARK = 2 };

/// One friend row ("spr/friend.q7spr", "gamefriend_list"): picture, level, name, score, emblems, nation and login
/// line, and the button layer (tag 571, "btn_facebook" or "btn_friend") in "<_layer>btn_FBrecicve" or
/// "<_layer>btn_recicve". It looks the live record up by uid whenever it needs it.
///
/// Points of attention:
/// - `updateBtn` (every 2 s from the scene) drops an expired sent-heart record from the mailbox.
/// - The invite state follows one table of online, hidden, playing and the invitation level (`inviteState`).
/// - Main thread only.
class cFriendListItem : public CCQ7UILayerEx, public create_func<cFriendListItem> {
public:
    static constexpr int kButtonTag = 571;
    static constexpr int kInviteLevelOption = 78;
    static constexpr int kBalloonTag = 576;
    static constexpr int kHiddenBalloonTag = 575;

    /// A new autoreleased row of the friend, or null (no friend, no row scene).
    static cFriendListItem* create(cFriendInfo* info, _FRIEND_TYPE kind);
    bool init(cFriendInfo* info, _FRIEND_TYPE kind);
    using CCQ7UILayerEx::init;

    /// The invite state: 0 invite online, 1 playing, 2 online hidden look, 3 invite offline, 4 offline hidden look.
    static int inviteState(bool online, bool hidden, bool playing, bool mayInvite);

    void setInfo(cFriendInfo* info);
    /// The row's clan emblem and login line: a computer player's random comment, else (with the region's login
    /// line) online, or how long ago the friend was last seen.
    static void showClanAndLogin(CCQ7UILayer* row, cFriendInfo* info);
    void setBtn(cFriendInfo* info);
    /// The 2 s refresh; answers whether a heart may be sent now and writes the next heart time (0 when none).
    bool updateBtn(int64_t& nextHeartTime);
    void showBalloon();
    void onCommandBalloon(gfx::Node* sender, void* command);
    void OnCommandFBFriendListItem(gfx::Node* sender, void* command);
    void OnCommandBMFriendListItem(gfx::Node* sender, void* command);

    virtual int64_t getUserUID() const { return m_uid; }
    virtual void setUserUID(int64_t uid) { m_uid = uid; }
    /// The button layer (tag 571), or null.
    CCQ7UILayer* getButtonLayer() const;

protected:
    cFriendListItem() = default;

private:
    struct LiveState {
        bool online = false;
        bool hidden = false;
        bool playing = false;
        bool observable = false;
    };
    LiveState liveState() const;
    void showInviteButtons(const LiveState& state);
    void setHeartButtons(bool allowed);
    bool inviteCommand(const char* name, int inviteType);
    void confirmRemove();
    int64_t heartLimit() const;

    int64_t m_uid = 0;
    _FRIEND_TYPE m_kind = FRIEND_TYPE_SNS;
};
