// @file The room's invitation list of online friends.
#pragma once

#include "room/RoomCodes.h"
#include "ui/CCQ7PopupEx.h"

/// The room friend list: friends who are online, to invite into the room; on the current popup layer under
/// tag 313.
class cRoomFriendListPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = tagRoom_FriendListPopup;

    // Not wired yet: will build the list of online friends with their invite buttons; adds an empty popup
    // under tag 313 (replacing one there) and records "cRoomFriendListPopup::show" for now.
    static cRoomFriendListPopup* show();
    // Not wired yet: will rebuild the list from the friends held; records "cRoomFriendListPopup::updateFriendList".
    void updateFriendList();
    bool init() override { return CCQ7PopupEx::init(); }
    template <class U>
    friend struct create_func;

protected:
    cRoomFriendListPopup() = default;
};
