// @file The popup that waits for the answer to a sent room invitation.
#pragma once

#include <string>

#include "core/SceneFactory.h"
#include "room/RoomCodes.h"
#include "ui/CCQ7PopupEx.h"

/// The waiting popup of a sent invitation, on the current scene's popup layer under tag 696.
class cInviteWaitPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = tagInviteWaitPopup;

    static cInviteWaitPopup* node();
    // Not wired yet: will show the friend and count down the wait; keeps the values for now.
    void InitInviteWait(const std::string& nickname, int inviteType, bool loggedIn);
    const std::string& getNickname() const { return m_nickname; }
    int getInviteType() const { return m_inviteType; }
    bool getLoggedIn() const { return m_loggedIn; }
    /// Leaves the room towards the current scene and closes.
    void PopupClose();
    template <class U>
    friend U* ::createSceneLayer();

protected:
    cInviteWaitPopup() = default;

private:
    std::string m_nickname;  ///< the invited friend
    int m_inviteType = 0;    ///< kind of invitation
    bool m_loggedIn = false; ///< the friend was logged in
};
