// @file The lobby's reward popup: what one mail or one finished event mission gives.
#pragma once

#include <cstdint>
#include <string>

#include "net/MsgWireRecords.h"
#include "ui/CCQ7PopupEx.h"

class cMailBoxInfo;

/// Tells the player what a reward holds ("Reward" of "spr/pop_common.q7spr"): the contents of one mail, which
/// is received when the popup closes, or the reward of a finished event mission, which only informs.
///
/// Made by `node` and shown by `showMailReward` / `showMissionReward` on the current scene's popup layer under
/// tag 59 (replacing an older one); owned by that layer.
///
/// Points of attention:
/// - The mail variant keeps the mail's uid, not the mail: closing looks the mail up in the mailbox again and
///   receives it only when the mailbox still holds it. The mission variant keeps a copy of the record.
/// - The texts are kept as shown (test view) and written into their controls when the layout has them.
/// - Main thread only.
class cLobbyRewardPopUp : public CCQ7PopupEx {
public:
    static constexpr int kTag = 59;

    /// A new popup built from its layout (autoreleased); null when the layout cannot be built.
    static cLobbyRewardPopUp* node();
    /// Clears the mail and mission state, builds the layout and sets the command target. (The layout's own
    /// build calls the base `init`, so this one has a name of its own.)
    bool initReward();
    /// The popup of a mail on the current scene's popup layer; null when there is none or the popup fails.
    static cLobbyRewardPopUp* showMailReward(cMailBoxInfo* mail);
    /// The popup of a finished event mission; null as above.
    static cLobbyRewardPopUp* showMissionReward(const _EVENT_USER_INFO_CL* record);

    void InitgiftReward(cMailBoxInfo* mail);
    void InitMissionReward(const _EVENT_USER_INFO_CL* record);
    /// Sound effect 7; "<btn>closeBtn" and "<btn>yesBtn" close the popup.
    void OnCommand(gfx::Node* sender, void* command);
    using CCQ7PopupEx::OnCommand;
    /// The close target of the mail variant: receives the mail (see the class note).
    void OnCallFuncClose(gfx::Node* node);

    /// The wording of a value text: by reward kind (2, 5, 4), else by the item row kind (0, 7, 6); "" when
    /// neither names one.
    static std::string wordingFor(int rewardKind, int itemRowKind, const std::string& valueText);

    // --- test view ---
    bool isMission() const { return m_isMission; }
    int64_t getMailUid() const { return m_mailUid; }
    const std::string& getTitleText() const { return m_title; }
    const std::string& getBodyText() const { return m_body; }
    const std::string& getBody2Text() const { return m_body2; }
    const std::string& getBoxText() const { return m_boxText; }
    const std::string& getYesText() const { return m_yesText; }
    /// The mission background scene chosen ("" for the mail variant).
    const std::string& getBackground() const { return m_background; }

protected:
    cLobbyRewardPopUp() = default;

private:
    void setText(const char* control, const std::string& text);
    static cLobbyRewardPopUp* show(cLobbyRewardPopUp* popup);

    bool m_isMission = false;          ///< the mission variant
    bool m_hasMissionRecord = false;   ///< a mission record was given
    _EVENT_USER_INFO_CL m_mission{};   ///< copy of the mission progress record
    int64_t m_mailUid = 0;             ///< the mail to receive on close, 0 none
    std::string m_title, m_body, m_body2, m_boxText, m_yesText, m_background;
};
