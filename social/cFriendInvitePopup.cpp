// @file The popups of a received room invitation: the invitation and the banner that it cannot be taken up.
#include "social/cFriendInvitePopup.h"

#include <strings.h>

#include "clan/cClanManager.h"
#include "data/cFamilyMemberInfo.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "lobby/PromptText.h"
#include "net/cNet.h"
#include "platform/BluetoothInterface.h"
#include "room/RoomCodes.h"
#include "social/SocialCommand.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/Q7String.h"
#include "ui/cLayout.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Shows a received room invitation, or a notice that one cannot be taken up, as a banner that
// drops in from the top and leaves the same way. Both popups read the pending invitation from the
// global state, find the inviter's name through one shared lookup and move with the same slide
// helpers. The invitation popup turns a button or the Back key into one answer: enter the room,
// change channel first, or refuse. A flag set at the first answer blocks a second one while the
// banner is still sliding out. The failure banner takes no answer and closes itself on a timer.
constexpr int kKeyBack = 6;
constexpr int kSlideSound = 59;
constexpr int kAnswerRefused = 3;
constexpr int kNearbyInviteType = 2;
// Shared by the slide in and the slide out, so that a closing banner can stop an opening slide
// that is still running.
constexpr int kSlideActionTag = 1601;

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

/// Height of the banner's "<scene>bg": where it rests above the screen.
float HiddenY(CCQ7UILayer* layer) {
    // Without a "<scene>bg" the height is 0, so the slides start and end at the same place and the
    // banner does not travel.
    gfx::Node* bg = layer->getControl("<scene>bg");
    return bg ? bg->getContentSize().height : 0.0f;
}

gfx::ActionInterval* Slide(const gfx::Vec2& to) {
    return gfx::EaseElasticOut::create(gfx::MoveTo::create(friendinvite::kSlideSeconds, to), friendinvite::kElasticPeriod);
}

void SlideIn(CCQ7UILayer* layer) {
    // The start position has to be set before the action runs, because MoveTo begins from wherever
    // the layer is. With a background 120 high the layer goes from y 120 down to y 0.
    layer->setPosition(gfx::Vec2(0, HiddenY(layer)));
    gfx::Action* slide = Slide(gfx::Vec2(0, 0));
    slide->setTag(kSlideActionTag);
    layer->runAction(slide);
    social::playSound(kSlideSound);
}

/// Slides out, then destroys the layer's UI.
void SlideOut(CCQ7UILayer* layer) {
    // The callback at the end of the slide holds this reference too, so the layer stays alive
    // until `destroyUI` has run, even if its parent lets go of it earlier.
    gfx::RefPtr<CCQ7UILayer> keep(layer);
    // Two MoveTo actions on one layer would both write its position, so a slide in that is
    // unfinished must end before the way out starts.
    layer->stopActionByTag(kSlideActionTag);
    gfx::Action* slide = gfx::Sequence::create(Slide(gfx::Vec2(0, HiddenY(layer))),
                                               gfx::CallFunc::create([keep] { keep->destroyUI(); }));
    slide->setTag(kSlideActionTag);
    layer->runAction(slide);
}

/// "s1075" with the name, cut to the control's width.
void WriteName(CCQ7UILayer* layer, const char* control, const std::string& name) {
    CCQ7Font* font = layer->getControlAsCCQ7Font(control);
    if (!font) return;
    Q7String text = prompttext::of("s1075");
    text.Replace("##NAME##", name.c_str());
    font->setTextCanonical(text.c_str(), font->getContentSize().width, "...");
}

}  // namespace

// The order of the lookups decides which name wins: a player who is both a social friend and a
// clan member appears under the social nickname. The stored nickname is the last resort and is
// returned even when it is empty.
std::string friendinvite::inviterName(bool withClan) {
    cGlobal* g = Global();
    const int64_t uid = g->getFriendInviteUID();
    if (cFriendInfo* social = g->GetFriendInfo(uid)) return social->getNickName();
    if (cBookMarkFriendInfo* bookmark = g->getBookMarkFriendInfo(uid)) return bookmark->getInfo()->nickName();
    if (withClan) {
        cClanManager* clan = cSingleton<cClanManager>::getInstance();
        if (cFamilyMemberInfo* member = clan ? clan->getMember(uid) : nullptr) return member->getInfo()->nickName();
    }
    BluetoothInterface* nearby = cSingleton<BluetoothInterface>::getInstance();
    // The name sits in a fixed-size array that may be filled to its last byte without a
    // terminator, so the length is bounded by the array's size.
    if (const BluetoothInviteInfo* invite = nearby ? nearby->getInvite(uid) : nullptr)
        return std::string(invite->name, strnlen(invite->name, sizeof(invite->name)));
    return g->getinviteSNSGameFriendNickname();
}

// --- the invitation ---

cFriendInvitePopup* cFriendInvitePopup::node() { return createSceneLayer<cFriendInvitePopup>(); }

bool cFriendInvitePopup::init() {
    // Loading the scene file calls `init` again on this same object. The flag sends that inner
    // call to the base class; without it the load would start itself over and over.
    if (m_building) return CCQ7PopupEx::init();
    m_building = true;
    const bool loaded = initWithMultiSceneOfFile("spr/invite.q7spr", "invited", false, 0);
    // Reset before the result is checked, so a failed load does not leave the object treating a
    // later `init` as an inner call.
    m_building = false;
    if (!loaded) return false;
    setCommandTarget(this, &cFriendInvitePopup::OnCommand);
    cLayout::setPositionByAnchor(this, cLayout::eVerticalAnchor_Top);
    return true;
}

// Call after `init` has succeeded, while the global state still holds the invitation, since type,
// picture and name are all read from there. Without the flag the popup stays where `init` anchored
// it.
void cFriendInvitePopup::InitFriendInvite(bool slideIn) {
    m_slideIn = slideIn;
    if (Global()->getFriendInviteType() == kNearbyInviteType) prompttext::setCaption(this, "<text>popInfor_2", "mg2585");
    setProfile();
    setNickname(friendinvite::inviterName(true));
    if (slideIn) SlideIn(this);
}

void cFriendInvitePopup::setProfile() { cUtil::SetProfileForFriendInvite(getControl("<layer>userPhoto"), false); }

void cFriendInvitePopup::setNickname(const std::string& name) { WriteName(this, "<text>popInfor_1", name); }

void cFriendInvitePopup::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    // The popup can still receive commands during its slide out, so a second tap must stop here;
    // otherwise the server could get two answers to one invitation.
    if (!name || m_answered || !social::commandPrologue(name)) return;
    if (strcasecmp(name, "<btn>closeBtn") == 0) {
        SendRefuse();
        return;
    }
    if (strcasecmp(name, "<btn>okBtn") != 0) return;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    // A player who already sits in a room cannot enter another one, so pressing the accept button
    // there counts as a refusal and the inviter still gets an answer.
    if (room->isInRoom()) {
        SendRefuse();
        return;
    }
    // Set before anything is sent, so neither another tap nor the Back key can add a refusal to an
    // accepted invitation.
    m_answered = true;
    cGlobal* g = Global();
    g->setFriendInvite(false);
    g->setAcceptingInvite(true);
    cNet* net = cSingleton<cNet>::sharedClass();
    const int group = g->getFriendInviteGroupNum();
    const int channel = g->getFriendInviteChannelNum();
    // Only a player in the inviter's group and channel can ask for the room directly. In group 2,
    // channel 5, an invitation to 2/5 asks for the room at once, while one to 2/6 changes channel
    // first.
    if (g->getNowGroupNo() == group && g->getNowChannelNo() == channel) {
        cPlayer* me = g->GetMyPlayerInfo();
        net->SendCS_ASK_ENTERROOM(g->getFriendInviteRoomNum(), me ? me->UI.UNum : 0, g->getFriendInviteRoomNumUniqueKey(),
                                  me ? me->getUserUid() : 0, g->getNowGroupNo(), g->getNowChannelNo(),
                                  g->getFriendInviteUID());
    } else {
        // The room number and its key are stored before the channel request goes out, so they are
        // in place when the channel change is answered.
        g->setAutoJoinRoomNum(g->getFriendInviteRoomNum());
        g->setAutoJoinRoomNumUniqueKey(g->getFriendInviteRoomNumUniqueKey());
        net->SendCS_ASK_ENTERCHAN(group, channel);
    }
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr) {
        // The ready popup of the match mode may be open on the same popup layer; it is closed
        // because the player is leaving for the inviter's room.
        if (auto* play = dynamic_cast<CCQ7Popup*>(layer->getChildByTag(tagMatchMode_ReadyPopup))) play->closePopup();
    }
    CloseFriendInvite();
}

void cFriendInvitePopup::SendRefuse() {
    m_answered = true;
    cGlobal* g = Global();
    g->setFriendInvite(false);
    // The answer takes the inviter, group and channel from the pending invitation, so it has to be
    // sent before `ResetFriendInviteInfo` clears them.
    cSingleton<cNet>::sharedClass()->SendCS_RESPONSE_INVITE(g->getFriendInviteUID(), kAnswerRefused,
                                                            g->getFriendInviteGroupNum(), g->getFriendInviteChannelNum());
    g->ResetFriendInviteInfo();
    CloseFriendInvite();
    g->setAcceptingInvite(false);
}

void cFriendInvitePopup::CloseFriendInvite() { SlideOut(this); }

void cFriendInvitePopup::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) {
        CCQ7PopupEx::onKeyReleased(keyCode, event);
        return;
    }
    // Back during the slide out is swallowed: the answer has been given, and the key does not
    // reach the base class either.
    if (!m_answered) SendRefuse();
}

// --- the failure banner ---

cFriendInviteFailedPopup* cFriendInviteFailedPopup::node() { return createSceneLayer<cFriendInviteFailedPopup>(); }

bool cFriendInviteFailedPopup::init() {
    if (m_building) return CCQ7PopupEx::init();
    m_building = true;
    const bool loaded = initWithMultiSceneOfFile("spr/invite.q7spr", "invite2", false, 1);
    m_building = false;
    if (!loaded) return false;
    cLayout::setPositionByAnchor(this, cLayout::eVerticalAnchor_Top);
    return true;
}

void cFriendInviteFailedPopup::InitFriendInviteFailed(bool flag, int reason) {
    m_flag = flag;
    m_reason = reason;
    setProfile();
    setNickname(friendinvite::inviterName(false));
    // The flag outranks the reason: with the flag set, reason 7 still shows "s6371".
    prompttext::setCaption(this, "<text>warn", flag ? "s6371" : (reason == 7 ? "s6387" : "s2150"));
    SlideIn(this);
    gfx::RefPtr<cFriendInviteFailedPopup> keep(this);
    // The wait counts from the start of the slide in, so 0.4 s of sliding plus 3 s of rest gives
    // 3.4 s before closing. This sequence carries no slide tag, so `SlideOut`, which it calls
    // itself, does not stop it.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(friendinvite::kSlideSeconds + kShownSeconds),
                                    gfx::CallFunc::create([keep] { keep->CloseFriendInviteFailed(); })));
}

void cFriendInviteFailedPopup::setProfile() { cUtil::SetProfileForFriendInvite(getControl("<layer>photo"), false); }

void cFriendInviteFailedPopup::setNickname(const std::string& name) { WriteName(this, "<text>nick", name); }

void cFriendInviteFailedPopup::CloseFriendInviteFailed() { SlideOut(this); }
