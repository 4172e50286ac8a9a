// @file The messenger invitation popup: the player's card and one button per messenger or social channel.
#include "ui/cPostMessagePopup.h"

#include <cjson/cJSON.h>
#include <strings.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "core/IPlatformServices.h"
#include "core/IProgressServices.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "ui/cProfileScene.h"
#include "net/cHttpRequest.h"
#include "net/cNet.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/cJSONObject.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Names the poll callback in the scheduler. Scheduling and both ways of stopping it use this same
// key, so a different key in one place would leave the poll running.
const char kPollKey[] = "cPostMessagePopup::inviteRequestSchedule";

/// One channel: its button, display-name key, channel code and the notice when its app is missing.
struct Channel {
    const char* button;
    const char* nameKey;
    const char* code;
    const char* missingKey;
};

// The row order is the numbering of `_postMessageType`: a kind is used directly as the index, so a
// new channel needs its row and its enum value at the same position. A null name key marks a
// channel that `inviteChannel` turns down.
const Channel kChannels[] = {
    {"<btn>watsapp", "mg2735", "005", "mg3434"}, {"<btn>twitter", nullptr, "", "mg3431"},
    {"<btn>wechat", "mg2737", "006", "mg3432"},  {"<btn>sarn", "mg2738", "004", "mg3435"},
    {"<btn>plokatalk", "mg2739", "003", "mg3433"}, {"<btn>facebook", nullptr, "", nullptr},
    {"<btn>sms", "mg5808", "007", "mg5807"},
};
constexpr int kChannelCount = static_cast<int>(sizeof(kChannels) / sizeof(kChannels[0]));

Q7String Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key); }

// Works on the copy that `Text` returned, so the caller gets its own filled-in text.
Q7String Replaced(const char* key, const char* from, const std::string& to) {
    Q7String text = Text(key);
    text.Replace(from, to.c_str());
    return text;
}

// An unset variable gives an empty string, because building a `std::string` from the null that
// `getenv` returns is undefined.
std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

void PlaySound(int se) { cSingleton<cSoundManager>::sharedClass()->PlaySE(se, false); }

gfx::Node* PopupLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScenePopupLayer() : nullptr;
}

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

// Does nothing while no `cNet` instance exists, so callers need no check of their own.
void KeepConnection() {
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_KEEPTIME_EXPAND();
}

}  // namespace

const char* cPostMessagePopup::buttonOf(int kind) {
    return kind >= 0 && kind < kChannelCount ? kChannels[kind].button : "";
}

// The file must load first: `setMyProfile` looks its controls up by name in the loaded popup. A
// failed load returns before anything else is set.
bool cPostMessagePopup::init(bool confirm) {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile("spr/friend.q7spr", "friend_popup", true, 1)) return false;
    preventTouchOutside(true);
    setCommandTarget(this, &cPostMessagePopup::OnCommand);
    m_confirm = confirm;
    setMyProfile();
    return true;
}

// Each part is filled in independently, so a layout without the slot or the name label still gets
// the other. `cProfileScene::create` scales the card to fit the slot and centres it there.
void cPostMessagePopup::setMyProfile() {
    cPlayer* player = Global()->GetMyPlayerInfo();
    if (!player) return;
    if (gfx::Node* slot = getControl("<layer>play01")) {
        if (cProfileScene* card = cProfileScene::create(&player->UI, slot->getContentSize())) slot->addChild(card);
    }
    if (CCQ7Font* name = getControlAsCCQ7Font("<_text>player01")) name->setText(player->UI.nickName().c_str());
}

void cPostMessagePopup::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // The longest 64-bit number has 20 characters with its sign, so 32 bytes hold it with the
    // terminator.
    char code[32];
    std::snprintf(code, sizeof(code), "%" PRId64, cUtil::GetUserCsCode());
    cPlayer* player = Global()->GetMyPlayerInfo();
    Q7String text = Replaced("s1716", "##USERNAME##", player ? player->UI.nickName() : std::string());
    text.Replace("##GAMEPLAYERCODE##", code);

    // Closing is handled ahead of the checks below, so neither a refused invitation nor an open
    // confirmation box blocks it.
    if (::strcasecmp(name, "<btn>close") == 0) {
        PlaySound(7);
        closePopup();
        return;
    }
    PlaySound(52);
    if (!cUtil::CheckRunParamFriendInviteMsg(0, 0)) return;
    gfx::Node* layer = PopupLayer();
    // One confirmation at a time: a second box would overwrite the channel and parameters that the
    // first one is still asking about.
    if (layer && layer->getChildByTag(kConfirmBoxTag)) return;

    for (int kind = 0; kind < kChannelCount; ++kind) {
        // Facebook is left to the code after the loop, which has its own conditions. It is also
        // the one row without a missing-app key, so the notice below has a key for each kind that
        // reaches it.
        if (kind == POSTMESSAGE_FACEBOOK || ::strcasecmp(name, kChannels[kind].button) != 0) continue;
        if (!onInviteFriend(static_cast<_postMessageType>(kind), text.c_str()))
            ProgressServices().ShowNoticeBox(Text(kChannels[kind].missingKey).c_str(), kNoticeSeconds);
        return;
    }
    if (::strcasecmp(name, kChannels[POSTMESSAGE_FACEBOOK].button) != 0) return;
    cOption* option = Global()->getOption();
    if (option && option->isChildChatLock()) {
        cUtil::ShowNoticeMessage("mg11216");
    } else if (!Global()->getFacebookID().empty()) {
        // A known Facebook id goes straight to the invitation. Without one, the other branch
        // starts the connection and this press sends no invitation.
        onInviteFriend(POSTMESSAGE_FACEBOOK, "");
    } else {
        KeepConnection();
        PlatformServices().facebookConnect(0);
    }
}

// False means just one thing, a missing app in direct mode, and the caller turns it into the
// notice. Confirm mode returns true without looking for the app; `pollInviteRequest` does that
// once the link has arrived.
bool cPostMessagePopup::onInviteFriend(_postMessageType kind, const char* text) {
    if (kind == POSTMESSAGE_FACEBOOK) {
        PlatformServices().InviteFriend(5);
        cUtil::setFullscreen(false);
        KeepConnection();
        PlatformServices().facebookInviteFriends();
        return true;
    }
    if (m_confirm) {
        _inviteconfirm(kind);
        return true;
    }
    if (!cUtil::GetIsInstalledSocial(kind)) return false;
    cUtil::postMessageToSocial(kind, text ? text : "", false);
    return true;
}

void cPostMessagePopup::_inviteconfirm(_postMessageType kind) {
    if (kind < 0 || kind >= kChannelCount) return;
    const Channel& channel = kChannels[kind];
    const Q7String name = channel.nameKey ? Text(channel.nameKey) : Q7String();
    // The parameters are built before the type and name are stored. Outside a room they come back
    // empty, and the method ends with no box and the previous type and name kept.
    setInvitePARAM(channel.code);
    if (m_inviteParam.empty()) return;
    m_messengerType = kind;
    m_messengerName = name;
    const Q7String body = Replaced("mg3544", "##Messenger##", name);
    const Q7String title = Replaced("mg3543", "##Messenger##", name);
    // The box answers through OnCommandSNS and carries tag 605 (cMessageBox::ShowMessageBox).
    cMessageBox::ShowMessageBox(1, body.c_str(), title.c_str(), this);
}

void cPostMessagePopup::setInvitePARAM(std::string channelCode) { m_inviteParam = buildInviteParam(channelCode); }

std::string cPostMessagePopup::buildInviteParam(const std::string& channelCode) {
    cRoom* room = cSingleton<cRoom>::getInstance();
    if (!room || !room->isInRoom()) return std::string();
    const std::string gameCode = PlatformServices().getGameCode();
    const std::string edition = Setting("ORVITH_INVITE_EDITION_CODE");
    // An unset edition setting must not count as a match, hence the test for empty. Without a
    // match the query carries an empty scheme and application number 0.
    const bool ours = !edition.empty() && gameCode == edition;
    const std::string scheme = ours ? Setting("ORVITH_INVITE_GAME_SCHEME") : std::string();
    const long long appNum = ours ? cUtil::GetCheckedInt64(Setting("ORVITH_INVITE_APP_NUMBER"), 0) : 0;

    // The fixed text takes 37 characters and the two numbers at most 20 each, so 77 characters and
    // the terminator fit in 96 bytes.
    char data[96];
    std::snprintf(data, sizeof(data), "{\"FRIENDINVITE\":%lld,\"FRIENDINVITETIME\":%lld}",
                  static_cast<long long>(cUtil::GetUserCsCode()), static_cast<long long>(Global()->getServerTime()));
    Q7String invite = cUtil::encryptWithBase64(data);
    // In a query "=" separates name and value and "+" can be read as a space, so base64 such as
    // "ab+c==" travels as "ab-c**". This has to happen before the data is joined to the query,
    // whose own "=" must stay.
    invite.Replace("=", "*");
    invite.Replace("+", "-");
    return "gameScheme=" + scheme + "&gameCode=" + gameCode + "&appNum=" + std::to_string(appNum) +
           "&inviteData=" + invite + "&channelCode=" + channelCode + "&rerer=rerer";
}

// On false, `name` and `code` are left as the caller passed them.
bool cPostMessagePopup::inviteChannel(int kind, Q7String& name, std::string& code) {
    if (kind < 0 || kind >= kChannelCount || !kChannels[kind].nameKey) return false;
    name = Text(kChannels[kind].nameKey);
    code = kChannels[kind].code;
    return true;
}

void cPostMessagePopup::OnCommandSNS(gfx::Node*, void* command) {
    PlaySound(7);
    const char* name = static_cast<const char*>(command);
    if (name && ::strcasecmp(name, "<btn>yesBtn") == 0) {
        // Dropping an earlier poll first keeps a repeated yes from running two. The poll is
        // started before the request is posted and taken back if the request is refused, since no
        // answer of its own would then arrive.
        unschedule(kPollKey);
        schedule([this](float dt) { inviteRequestSchedule(dt); }, kPollKey);
        if (!postInviteRequest(m_inviteParam, m_messengerName)) unschedule(kPollKey);
    }
    // Runs for any answer, yes or not. A box that is a `CCQ7Popup` closes through its own
    // `closePopup`; anything else with the tag is simply removed.
    if (gfx::Node* layer = PopupLayer()) {
        if (auto* box = dynamic_cast<CCQ7Popup*>(layer->getChildByTag(kConfirmBoxTag))) box->closePopup();
        else layer->removeChildByTag(kConfirmBoxTag);
    }
}

namespace {

// State 0 is what `pollInviteRequest` reads as not finished, so after this reset an answer cannot
// be handled a second time.
void StopWaiting() {
    Global()->setRequestWebState(0);
    Global()->setRequestWebServerData(std::string());
}

void ShowFailureBox(const Q7String& messengerName) {
    const Q7String body = Replaced("mg3562", "##Messenger##", messengerName);
    const Q7String title = Replaced("mg3543", "##Messenger##", messengerName);
    cMessageBox::ShowMessageBox(0, body.c_str(), title.c_str());
}

}  // namespace

bool cPostMessagePopup::postInviteRequest(const std::string& param, const Q7String& messengerName) {
    // The returned text is compared with the busy mark and nothing else. The service's answer is
    // read later from the global web request state, by `pollInviteRequest`.
    const std::string answer = cHttpRequest::sharedRequest()->GetRequestHttp(Global()->getInviteURL(), param, 0, true, true);
    if (answer != cHttpRequest::kBusyAnswer) return true;
    ShowFailureBox(messengerName);
    return false;
}

// The link is cleared first, so a failed read cannot leave an old one behind. "success" must be
// the JSON value true: 1 or "true" in quotes gives `kAnswerFailed`, as does a missing key. With
// "success" true and "url" empty the result is `kAnswerNoLink`.
cPostMessagePopup::InviteAnswer cPostMessagePopup::readInviteAnswer(const std::string& answer, std::string& link) {
    link.clear();
    cJSONObject document;
    if (!document.parse(answer.c_str())) return kAnswerUnreadable;
    if (!cJSON_IsTrue(cJSON_GetObjectItemCaseSensitive(document.getItem(), "success"))) return kAnswerFailed;
    if (!document.getParamString("url", link) || link.empty()) return kAnswerNoLink;
    return kAnswerLink;
}

void cPostMessagePopup::inviteRequestSchedule(float) {
    if (pollInviteRequest(m_messengerType, m_messengerName)) unschedule(kPollKey);
}

// State 0 means keep polling, 1 means an answer is there, and any other value is a failure. Each
// path that returns true has reset the state first, so the caller can stop its poll and a later
// request starts afresh.
bool cPostMessagePopup::pollInviteRequest(int messengerType, const Q7String& messengerName) {
    const int state = Global()->getRequestWebState();
    if (state == 0) return false;
    if (state != 1) {
        StopWaiting();
        ShowFailureBox(messengerName);
        return true;
    }
    // The answer is copied before `StopWaiting` empties it.
    const std::string answer = Global()->getRequestWebServerData();
    StopWaiting();
    std::string link;
    const InviteAnswer read = readInviteAnswer(answer, link);
    // Only an answer without a true "success" brings up the failure box. An unreadable answer or
    // one without a link ends the wait with no box.
    if (read == kAnswerFailed) ShowFailureBox(messengerName);
    if (read != kAnswerLink) return true;
    // This is the first check for the app in confirm mode, so a missing app shows its box here,
    // after the link was made.
    if (cUtil::GetIsInstalledSocial(messengerType)) {
        const Q7String text =
            Replaced(messengerType == POSTMESSAGE_WECHAT ? "mg3638" : "mg3548", "##MessengerLink##", link);
        cUtil::postMessageToSocial(messengerType, text.c_str(), true);
        KeepConnection();
        return true;
    }
    const Q7String body = Replaced("mg3547", "##Messenger##", messengerName);
    const Q7String title = Replaced("mg3543", "##Messenger##", messengerName);
    cMessageBox::ShowMessageBox(0, body.c_str(), title.c_str());
    return true;
}
