// @file The popups of a received room invitation: the invitation and the banner that it cannot be taken up.
#pragma once

#include <string>

#include "core/SceneFactory.h"
#include "ui/CCQ7PopupEx.h"

/// The slide-in parts both banners share.
namespace friendinvite {
constexpr float kSlideSeconds = 0.4f;
constexpr float kElasticPeriod = 0.4f;
/// The name of the pending invitation's inviter, first found of: the social friend's nickname, the game
/// friend's, the clan member's (unless `withClan` is false), the nearby invitation's, the stored nickname.
std::string inviterName(bool withClan);
}  // namespace friendinvite

/// The pending received invitation ("spr/invite.q7spr", multi-scene "invited") on the popup layer at z 12 under
/// tag 16: the inviter's picture and name; accepting joins the inviter's room (9006 in the same group and
/// channel, else 9004 with the room remembered), refusing answers 11014 with answer 3.
///
/// Always holds: everything shown is read from the global state's pending invitation; answering clears it.
///
/// Points of attention:
/// - Slides in from the top (0.4 s, elastic ease-out of period 0.4) and out again the same way before its UI
///   is destroyed.
/// - The Back key refuses.
/// - Main thread only.
class cFriendInvitePopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 16;

    static cFriendInvitePopup* node();
    bool init() override;
    /// Fills the popup; with the flag it slides in.
    void InitFriendInvite(bool slideIn);
    void setProfile();
    void setNickname(const std::string& name);
    void OnCommand(gfx::Node* sender, void* command);
    /// Answers 3 (refused) and closes.
    void SendRefuse();
    /// Slides out, then destroys the UI.
    void CloseFriendInvite();
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    bool getSlideIn() const { return m_slideIn; }
    template <class U>
    friend U* ::createSceneLayer();

protected:
    cFriendInvitePopup() = default;

private:
    bool m_building = false;  ///< the scene load runs (its inner `init` is the base's)
    bool m_slideIn = false;   ///< slid in
    bool m_answered = false;  ///< accepted or refused
};

/// The banner that an invitation cannot be taken up ("spr/invite.q7spr", multi-scene "invite2") on the popup
/// layer at z 12 under tag 16; opened by the scripts. It slides in, stays 3 s and slides out.
class cFriendInviteFailedPopup : public CCQ7PopupEx {
public:
    static constexpr float kShownSeconds = 3.0f;

    static cFriendInviteFailedPopup* node();
    bool init() override;
    /// "<text>warn": "s6371" with the flag, else "s6387" for reason 7 and "s2150" for any other.
    void InitFriendInviteFailed(bool flag, int reason);
    void setProfile();
    void setNickname(const std::string& name);
    void CloseFriendInviteFailed();

    bool getFlag() const { return m_flag; }
    int getValue() const { return m_reason; }
    template <class U>
    friend U* ::createSceneLayer();

protected:
    cFriendInviteFailedPopup() = default;

private:
    bool m_building = false;  ///< the scene load runs
    bool m_flag = false;      ///< the caller's flag
    int m_reason = 0;         ///< the caller's reason
};
