// @file The popups of a received room invitation: the invitation and its failure.
#pragma once

#include "core/SceneFactory.h"
#include "ui/CCQ7PopupEx.h"

/// The popup that shows a pending room invitation (popup layer, z-order 12, tag 16).
class cFriendInvitePopup : public CCQ7PopupEx {
public:
    static cFriendInvitePopup* node();
    // Not wired yet: will show the inviter (slid in with the flag) and answer the invitation; keeps the flag.
    void InitFriendInvite(bool slideIn) { m_slideIn = slideIn; }
    bool getSlideIn() const { return m_slideIn; }
    template <class U>
    friend U* ::createSceneLayer();

protected:
    cFriendInvitePopup() = default;

private:
    bool m_slideIn = false;  ///< slide-in asked for
};

/// The popup that tells an invitation could not be taken (popup layer, z-order 12, tag 16).
class cFriendInviteFailedPopup : public CCQ7PopupEx {
public:
    static cFriendInviteFailedPopup* node();
    // Not wired yet: will show why the invitation failed; keeps the values for now.
    void InitFriendInviteFailed(bool flag, int value) {
        m_flag = flag;
        m_value = value;
    }
    bool getFlag() const { return m_flag; }
    int getValue() const { return m_value; }
    template <class U>
    friend U* ::createSceneLayer();

protected:
    cFriendInviteFailedPopup() = default;

private:
    bool m_flag = false;  ///< the caller's flag
    int m_value = 0;      ///< the caller's value
};
