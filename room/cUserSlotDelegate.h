// @file The operation an empty player slot calls.
#pragma once

/// Implemented by the room scene (invite or create a room) and by the players panel (forwards it).
class cUserSlotDelegate {
public:
    virtual ~cUserSlotDelegate() = default;
    virtual void inviteFriend() = 0;
};
