// @file The messenger invitation popup: the player's card and one button per messenger or social channel.
#pragma once

#include <string>

#include "ui/CCQ7PopupEx.h"
#include "ui/Q7String.h"
#include "ui/create_func.h"

/// The channels of the invitation popup (button, name key, channel code, notice when the app is missing).
enum _postMessageType {
    POSTMESSAGE_WHATSAPP = 0,
    POSTMESSAGE_TWITTER = 1,
    POSTMESSAGE_WECHAT = 2,
    POSTMESSAGE_SARN = 3,
    POSTMESSAGE_PLOKATALK = 4,
    POSTMESSAGE_FACEBOOK = 5,
    POSTMESSAGE_SMS = 6,
};

/// Invites people through a messenger installed on the device ("spr/friend.q7spr", "friend_popup"): pressed
/// directly, a channel posts the invitation text "s1716"; in confirm mode (in a room) it asks first (box
/// tag 605), asks the invitation service (the global state's InviteURL) for a join link with the invite
/// parameters, and posts "mg3548" ("mg3638" for WeChat) with the link.
///
/// Always holds: the invite data never holds "=" or "+" (they travel as "*" and "-"); the popup stays open
/// after posting.
///
/// Points of attention:
/// - The invitation answer is polled every frame from the global state's web request state; a request the
///   web request refuses as busy ends the wait with the failure box (another owner's answer is never taken).
/// - The edition code, its scheme text and the store application number are settings:
///   ORVITH_INVITE_EDITION_CODE, ORVITH_INVITE_GAME_SCHEME, ORVITH_INVITE_APP_NUMBER.
/// - Main thread only.
class cPostMessagePopup : public CCQ7PopupEx, public create_func<cPostMessagePopup> {
public:
    static constexpr int kConfirmBoxTag = 605;
    static constexpr float kNoticeSeconds = 10.0f;

    // --- virtual operations added, in slot order ---
    /// Loads the popup (dim background, open action 1), swallows touches outside, makes OnCommand the command
    /// handler, stores the confirm mode and shows the player's card.
    virtual bool init(bool confirm);
    using CCQ7PopupEx::init;
    virtual int getMessengerType() const { return m_messengerType; }
    virtual void setMessengerType(int type) { m_messengerType = type; }
    virtual const Q7String& getMessengerName() const { return m_messengerName; }
    virtual void setMessengerName(const Q7String& name) { m_messengerName = name; }

    /// The player's profile card into "<layer>play01" and nickname into "<_text>player01".
    void setMyProfile();
    void OnCommand(gfx::Node* node, void* command);
    /// Posts or confirms for a channel; false when the channel's app is not installed.
    bool onInviteFriend(_postMessageType kind, const char* text);
    /// Asks to confirm the channel (in a room only).
    void _inviteconfirm(_postMessageType kind);
    /// The confirmation box's answer.
    void OnCommandSNS(gfx::Node* node, void* command);
    /// One poll of the invitation request.
    void inviteRequestSchedule(float dt);
    /// Empties the invite parameters; in a room builds them with the channel code.
    void setInvitePARAM(std::string channelCode);

    bool isConfirmMode() const { return m_confirm; }
    const std::string& getInviteParam() const { return m_inviteParam; }
    /// What the invitation service answered: kAnswerUnreadable (not JSON), kAnswerFailed ("success" missing or
    /// false), kAnswerNoLink ("success" true without a link) or kAnswerLink (the link in `link`).
    enum InviteAnswer { kAnswerUnreadable, kAnswerFailed, kAnswerNoLink, kAnswerLink };
    static InviteAnswer readInviteAnswer(const std::string& answer, std::string& link);
    /// The button command of a channel kind ("" for none).
    static const char* buttonOf(int kind);

    // --- the join-link request, shared with the room's invitation list ---
    /// The display name and channel code of a channel kind; false for the kinds without a link (1, 5, 7 or more).
    static bool inviteChannel(int kind, Q7String& name, std::string& code);
    /// The query of the invitation service for a channel code; "" outside a room.
    static std::string buildInviteParam(const std::string& channelCode);
    /// Posts the query to the invitation service (the global state's InviteURL); false, with the failure box,
    /// when another request runs (its answer is never taken for this one).
    static bool postInviteRequest(const std::string& param, const Q7String& messengerName);
    /// One poll of the request: false while it runs. Once it ended: clears the request state, then posts the
    /// link through the messenger, or shows the failure or missing-app box; true.
    static bool pollInviteRequest(int messengerType, const Q7String& messengerName);

    template <class U>
    friend struct create_func;

protected:
    cPostMessagePopup() = default;

private:

    bool m_confirm = false;        ///< confirm mode
    std::string m_inviteParam;     ///< the query text of the invitation request
    int m_messengerType = 0;       ///< the chosen channel (_postMessageType)
    Q7String m_messengerName;      ///< its display name
};
