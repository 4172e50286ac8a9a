// @file The popup that waits for the answer to a sent room invitation.
#pragma once

#include <cstdint>
#include <string>

#include "core/SceneFactory.h"
#include "room/RoomCodes.h"
#include "ui/CCQ7PopupEx.h"

/// The steps of a sent invitation.
enum InviteWaitPopup_Step_Enum { InviteWaitPopup_Step_Invited = 0, InviteWaitPopup_Step_Accepted = 1 };

/// The waiting popup of a sent invitation ("spr/matchingwaitpop.q7spr", multi-scene "matching"), on the current
/// scene's popup layer under tag 696: the invitee's name and a gauge that fills over the wait time.
///
/// Always holds: closing it (cancel, Back, the wait running out, the invitee's refusal) leaves the room.
///
/// Points of attention:
/// - The wait is client option 62 seconds for an invitee who was online, 76 for one invited by push; it is
///   counted on the server time from `init`.
/// - Main thread only.
class cInviteWaitPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = tagInviteWaitPopup;
    static constexpr int kOnlineWaitOption = 62;
    static constexpr int kOfflineWaitOption = 76;

    /// An empty popup (autoreleased); `init(name, kind, online)` builds it.
    static cInviteWaitPopup* node();
    /// Keeps the invitee, loads the scene (false without it; the values are kept) and builds the popup.
    bool init(const std::string& name, int inviteType, bool online);
    using CCQ7PopupEx::init;
    void buildcInviteWaitPopup();
    void SetTitle(InviteWaitPopup_Step_Enum step);
    /// Restarts the gauge from empty.
    void SetGage();
    /// Fills the gauge; once the server time is past start + wait: the notice "mg11061" and `PopupClose`.
    void updateInviteWaitPopup(float dt);
    void OnCommand(gfx::Node* sender, void* command);
    /// Leaves the room towards the current scene and closes.
    void PopupClose();
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    /// The wait in seconds for the invitee's state.
    int64_t getWaitSeconds() const;
    const std::string& getNickname() const { return m_nickname; }
    bool getLoggedIn() const { return m_loggedIn; }
    template <class U>
    friend U* ::createSceneLayer();

protected:
    cInviteWaitPopup() = default;

private:
    std::string m_nickname;  ///< the invitee's name
    int64_t m_startTime = 0; ///< server seconds when the invitation went out
    int m_inviteType = 0;    ///< the invitee's eInviteType
    bool m_loggedIn = false; ///< the invitee was online when invited
    float m_elapsed = 0.0f;  ///< seconds the gauge has filled
    bool m_closing = false;  ///< PopupClose ran
};
