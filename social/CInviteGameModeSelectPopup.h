// @file The game-mode choice for playing with a friend, opened from a friend row outside a room.
#pragma once

#include <cstdint>

#include "ui/CCQ7PopupEx.h"

/// The game-mode choice ("spr/Popup.q7spr", "friend_invite_game") on the current popup layer under tag 267:
/// a two-player game or team play with the friend; the room made for it invites the friend.
///
/// Points of attention:
/// - A second `createPopup` while one is open closes it and opens nothing (the row's button toggles it).
/// - Team play shows only from the level of client option 51; below it a balloon tells that level.
/// - Main thread only.
class CInviteGameModeSelectPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 267;
    static constexpr int kBalloonTag = 606;
    static constexpr int kTeamLevelOption = 51;

    /// Opens the choice for the friend, or closes the open one (null then).
    static CInviteGameModeSelectPopup* createPopup(int64_t uid, int inviteType);
    bool initPopup(int64_t uid, int inviteType);
    // --- virtual operations added, in slot order ---
    virtual void onCommandModeSelect(gfx::Node* sender, void* command);

    int64_t getUid() const { return m_uid; }

private:
    CInviteGameModeSelectPopup() = default;

    int64_t m_uid = 0;     ///< the friend's user uid
    int m_inviteType = 0;  ///< the friend's eInviteType
};
