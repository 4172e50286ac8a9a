// @file A messenger friend of the player.
#pragma once

#include <cstdint>

#include "host/engine/Ref.h"

/// One messenger friend (reference counted; the global state's friend map holds one reference).
class cFriendInfo : public gfx::Ref {
public:
    cFriendInfo() = default;
    ~cFriendInfo() override = default;

    // Not wired yet: the friend lists will fill the friend's fields; the user uid for now.
    virtual int64_t getUserUID() { return m_userUID; }
    virtual void setUserUID(int64_t uid) { m_userUID = uid; }
    /// Seconds before the friend may be invited again.
    virtual float getUpdateInvitingTime() { return m_updateInvitingTime; }
    virtual void setUpdateInvitingTime(float seconds) { m_updateInvitingTime = seconds; }
    /// Seconds before the friend may be invited to the app again.
    virtual float getUpdateAppInvitingTime() { return m_updateAppInvitingTime; }
    virtual void setUpdateAppInvitingTime(float seconds) { m_updateAppInvitingTime = seconds; }

private:
    int64_t m_userUID = 0;              ///< user uid
    float m_updateInvitingTime = 0.0f;    ///< invitation cool-down, seconds
    float m_updateAppInvitingTime = 0.0f; ///< app-invitation cool-down, seconds
};
