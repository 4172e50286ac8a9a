// @file The invitation-mode choice popups of the room and the invitation guides of the room entry.
#pragma once

#include "ui/CCQ7PopupEx.h"

class cUserSlotDelegate;

/// The invitation-mode choice (friend list, messenger link, nearby devices); tag 257 on the popup layer.
class cInviteSelectPopup : public CCQ7PopupEx {
public:
    // Not wired yet: will build the choice buttons (friend list, messenger, nearby scan popup); an empty popup
    // for now.
    bool init() override { return CCQ7PopupEx::init(); }
    template <class U>
    friend struct create_func;

protected:
    cInviteSelectPopup() = default;
};

/// The invitation-mode choice while the invitation event (term event 142) runs.
class cInviteSelectEventPopup : public cInviteSelectPopup {
public:
    template <class U>
    friend struct create_func;

protected:
    cInviteSelectEventPopup() = default;
};

/// The friend chooser of the room's empty slot, queued as a guide when the room is entered to play with a friend.
class cEnterRoomUnitForSelectFriend {
public:
    // Not wired yet: will open the chooser on the current popup layer and invite through the slot delegate;
    // records "cEnterRoomUnitForSelectFriend::show" and answers an empty popup for now.
    static CCQ7PopupEx* show(cUserSlotDelegate* delegate);
};

/// The balloon of the invitation event.
class cInviteSelectEventBalloon {
public:
    // Not wired yet: will show the event's balloon; records "cInviteSelectEventBalloon::show" and answers an empty
    // popup for now.
    static CCQ7PopupEx* show();
};
