// @file The invitation choice popups of the room (plain and event) and the one-shot nodes of the room entry.
#pragma once

#include <cstdint>

#include "host/engine/Node.h"
#include "ui/CCQ7PopupEx.h"

class cUserSlotDelegate;

/// The choice in a waiting room between quick matching and playing with friends ("spr/Popup.q7spr",
/// "TeamMatch"); tag 257 on the popup layer.
///
/// Points of attention:
/// - Commands within 0.3 s of the previous one are dropped (delay tag 10009).
/// - Main thread only.
class cInviteSelectPopup : public CCQ7PopupEx {
public:
    bool init() override;
    void OnCommand(gfx::Node* sender, void* command);
    /// Fills the room with strangers (11013; map kind 3 goes as the recommended map); the room is marked as
    /// quick matching in every case.
    static void CommandQuickMatch();
    /// The room invitation list, quick matching off.
    static void CommandPlaywithFriend();
    /// The room invitation list, quick matching untouched.
    static void inviteFriendList();
    /// The short-range search, as the invitation list's.
    static void inviteBluetooth();
    template <class U>
    friend struct create_func;

protected:
    cInviteSelectPopup() = default;
    /// Loads the scene without running this class's `init` again.
    bool loadScene(const char* multiScene);
    bool m_building = false;  ///< the scene load runs (its inner `init` is the base's)

private:
    void buildInviteSelectPopup();
};

/// The same choice while the term event 142 (playing with friends) runs ("InviteSelectPop_Event"): the event's
/// three reward steps, its progress, the clocks to the event's end and the term's reset.
///
/// Always holds: the popup closes itself when the event ends (with the notice "mg4645") or, with the goal
/// reached, when the term resets.
class cInviteSelectEventPopup : public cInviteSelectPopup {
public:
    static constexpr int kEventKind = 142;

    bool init() override;
    void buildInviteSelectEventPopup();
    /// Every 1 s from onEnter to onExit: the clocks.
    void updateInviteSelectEventPopup(float dt);
    void OnCommand(gfx::Node* sender, void* command);
    void OpenItemDetailPopup(int64_t itemId);
    void OpenItemDetailSubForSkillItem(int skillItemId);
    void onEnter() override;
    void onExit() override;

    int getProgress() const { return m_progress; }
    int getGoal() const { return m_goal; }
    template <class U>
    friend struct create_func;

protected:
    cInviteSelectEventPopup() = default;

private:
    int64_t m_endTime = 0;    ///< END_DATETIME of the event, server seconds
    int m_progress = 0;       ///< games played with friends this term
    int m_goal = 0;           ///< CONDITION[1] of the event
    int64_t m_resetTime = 0;  ///< the term's reset, server seconds
};

/// A one-shot node queued by the room scene: once entered in the room scene it runs the pending room-entry
/// step for a chosen friend (kind 2: invite or create the room; kind 1: the slot delegate's invitation), then
/// removes itself 0.001 s later.
class cEnterRoomUnitForSelectFriend : public gfx::Node {
public:
    static cEnterRoomUnitForSelectFriend* show(cUserSlotDelegate* delegate);
    void onEnter() override;

private:
    cEnterRoomUnitForSelectFriend() = default;
    cUserSlotDelegate* m_delegate = nullptr;  ///< the room scene's slots (not owned)
};

/// A one-shot node queued by the room scene: once entered in the room scene it shows the event balloon on the
/// player slots, then removes itself 0.001 s later.
class cInviteSelectEventBalloon : public gfx::Node {
public:
    static cInviteSelectEventBalloon* show();
    void onEnter() override;

private:
    cInviteSelectEventBalloon() = default;
};
