// @file A friend bookmarked inside the game.
#pragma once

#include <cstdint>

/// One bookmarked friend, owned by the global state's bookmark map.
class cBookMarkFriendInfo {
public:
    cBookMarkFriendInfo() = default;
    virtual ~cBookMarkFriendInfo() = default;

    // Not wired yet: will keep the 750-byte bookmark record; the invitation cool-down for now.
    virtual float getUpdateInvitingTime() { return m_updateInvitingTime; }
    virtual void setUpdateInvitingTime(float seconds) { m_updateInvitingTime = seconds; }

private:
    float m_updateInvitingTime = 0.0f; ///< invitation cool-down, seconds
};
