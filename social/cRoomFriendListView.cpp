// @file One row of the room's invitation list: a clan member, a social friend or a game friend.
#include "social/cRoomFriendListView.h"

#include <strings.h>

#include <algorithm>
#include <climits>
#include <new>

#include "clan/cClanManager.h"
#include "data/cFamilyMemberInfo.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "lobby/PromptText.h"
#include "room/RoomCodes.h"
#include "social/SocialCommand.h"
#include "social/cInviteWaitPopup.h"
#include "text/cUtil.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/cProfileScene.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Shows one candidate with picture, emblems, name and login state, and sends the invitation when
// its button is pressed. A row stores the uid and the kind instead of a record pointer, and each
// step looks the record up again, so a friend removed meanwhile leaves the row usable. Filling a
// row stores these values first, then draws the parts and ends with the login state, which decides
// the visible buttons. A successful invitation opens the waiting popup and closes the list that
// holds the row; a failed one puts a temporary refusal mark on the row.
constexpr int kInviteSound = 52;
constexpr float kBalloonSeconds = 3.0f;

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

cFamilyMemberInfo* ClanMember(int64_t uid) {
    cClanManager* clan = cSingleton<cClanManager>::getInstance();
    return clan ? clan->getMember(uid) : nullptr;
}

void AddClanEmblem(gfx::Node* layer, int64_t clanId, const stEMBLEM_INFO& emblem) {
    const stFAMILY_EMBLEM_LIST_DATA data{0, emblem.Mark, emblem.BackGround, emblem.Frame, emblem.ColorIndex};
    // The clan id is 64 bits wide and the drawing call takes an int, so it is limited instead of
    // being cut off. An id of 3000000000 becomes 2147483647, where a plain cast could turn
    // negative.
    cUtil::addClanEmblem(layer, static_cast<int>(std::clamp<int64_t>(clanId, INT_MIN, INT_MAX)), data);
}

/// Closes the popup of the tag on the current popup layer.
void ClosePopupWithTag(int tag) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return;
    // A tag with no popup under it gives null and is passed over, so callers need not know which
    // popup is open.
    if (auto* popup = dynamic_cast<CCQ7Popup*>(layer->getChildByTag(tag))) popup->closePopup();
}

}  // namespace

cRoomFriendListView* cRoomFriendListView::node() {
    return gfx::init_autorelease(new (std::nothrow) cRoomFriendListView(),
                                 [](cRoomFriendListView* row) { return row->initRow(); });
}

// Null input gives no row. A row whose scene failed to load is not filled, and the caller has to
// test the result before adding it.
cRoomFriendListView* cRoomFriendListView::creat(const stInfo* info) {
    if (!info) return nullptr;
    cRoomFriendListView* row = node();
    if (row) row->setInfo(info);
    return row;
}

bool cRoomFriendListView::initRow() {
    if (!initWithMultiSceneOfFile("spr/invite.q7spr", "invite_list_N")) return false;
    setCommandTarget(this, &cRoomFriendListView::onRowCommand);
    return true;
}

void cRoomFriendListView::setInfo(const stInfo* info) {
    if (!info) return;
    // The identity fields are set before any drawing call, because the methods below find their
    // record through m_uid and m_kind.
    m_uid = info->uid;
    m_snsUID = info->snsUID;
    m_snsType = info->snsType;
    m_kind = info->kind;
    setProfile();
    setEmblem();
    setClanEmblem();
    // Each of these three also sets the login state. Another kind would keep the buttons as the
    // scene file shows them.
    switch (m_kind) {
        case eInviteType_SocialFriend: setSNSFriend(); break;
        case eInviteType_BookmarkFriend: setBookmarkFriend(); break;
        case eInviteType_ClanMember: setClanFriend(); break;
        default: break;
    }
}

void cRoomFriendListView::setProfile() {
    gfx::Node* frame = getControl("<layer>frame");
    if (!frame) return;
    if (cProfileScene* picture = cProfileScene::createWithUserUID(m_uid, frame->getContentSize())) frame->addChild(picture);
}

// The kind selects where the score comes from. The layer is emptied first, so a record that no
// longer exists leaves no emblem instead of an old one.
void cRoomFriendListView::setEmblem() {
    gfx::Node* layer = getControl("<layer>emblem");
    if (!layer) return;
    layer->removeAllChildren();
    if (m_kind == eInviteType_SocialFriend) {
        if (cFriendInfo* social = Global()->GetFriendInfo(m_uid)) cUtil::addRankEmblem(layer, social->getScore(), social->getRank());
    } else if (m_kind == eInviteType_BookmarkFriend) {
        if (cBookMarkFriendInfo* bookmark = Global()->getBookMarkFriendInfo(m_uid))
            cUtil::addRankEmblem(layer, bookmark->getInfo()->weekScore, bookmark->getCurrentWeekRank());
    } else if (m_kind == eInviteType_ClanMember) {
        // A clan member is drawn from RP alone, with -1 passed in the place where the other kinds
        // give a rank.
        if (cFamilyMemberInfo* member = ClanMember(m_uid)) cUtil::addRankEmblem(layer, member->getInfo()->RP, -1);
    }
}

void cRoomFriendListView::setClanEmblem() {
    gfx::Node* layer = getControl("<layer>clan_emblem");
    if (!layer) return;
    layer->removeAllChildren();
    if (m_kind == eInviteType_SocialFriend) {
        if (cFriendInfo* social = Global()->GetFriendInfo(m_uid))
            AddClanEmblem(layer, social->getFamID(), social->getEmblemInfo());
    } else if (m_kind == eInviteType_BookmarkFriend) {
        if (cBookMarkFriendInfo* bookmark = Global()->getBookMarkFriendInfo(m_uid))
            AddClanEmblem(layer, bookmark->getFamID(), bookmark->getEmblemInfo());
    } else if (m_kind == eInviteType_ClanMember && ClanMember(m_uid)) {
        const stFAMILY_INFO& clan = cSingleton<cClanManager>::getInstance()->getFamilyInfo();
        AddClanEmblem(layer, clan.FamID, clan.EmblemInfo);
    }
}

void cRoomFriendListView::setSNSFriend() {
    if (cFriendInfo* social = Global()->GetFriendInfo(m_uid)) {
        const std::string nick = social->getNickName();
        // A friend without a nickname is shown under the display name of the social account.
        setNickname(nick.empty() ? social->getDisplayName() : nick);
        if (gfx::Node* flag = getControl("<_layer>Flag"))
            cUtil::SetNationFlag(flag, social->getNationCode().c_str(), social->getNationPlayer(), false);
    }
    // This runs even when the record was not found. The row then counts as offline and visible,
    // and shows the push invitation button.
    updateLogin();
}

void cRoomFriendListView::setBookmarkFriend() {
    if (cBookMarkFriendInfo* bookmark = Global()->getBookMarkFriendInfo(m_uid)) {
        const BookMarkFriendInfo* info = bookmark->getInfo();
        setNickname(info->nickName());
        // The length is bounded by the field size less one, so a field without a terminator is not
        // read past its end. A field of 4 bytes would give at most 3 characters.
        const std::string nation(info->nation, strnlen(info->nation, sizeof(info->nation) - 1));
        if (gfx::Node* flag = getControl("<layer>Flag"))
            cUtil::SetNationFlag(flag, nation.c_str(), info->nationPlayer != 0, false);
    }
    updateLogin();
}

void cRoomFriendListView::setClanFriend() {
    if (cFamilyMemberInfo* member = ClanMember(m_uid)) setNickname(member->getInfo()->nickName());
    updateLogin();
}

void cRoomFriendListView::setNickname(const std::string& name) {
    m_nickname = name;
    if (CCQ7FontEx* font = getControlAsCCQ7FontEx("<text>name")) font->setText(name.c_str());
}

void cRoomFriendListView::setControlVisible(const char* track, bool visible) {
    if (gfx::Node* control = getControl(track)) control->setVisible(visible);
}

// Both results start as false and stay so when the record is gone. Online and hidden are reported
// separately, because a hidden row still has different captions for the two login states.
void cRoomFriendListView::readLogin(bool& online, bool& hidden) const {
    online = false;
    hidden = false;
    if (m_kind == eInviteType_SocialFriend) {
        if (cFriendInfo* social = Global()->GetFriendInfo(m_uid)) {
            online = social->getIsLogin();
            hidden = social->getHideLoginInfo();
        }
    } else if (m_kind == eInviteType_BookmarkFriend) {
        if (cBookMarkFriendInfo* bookmark = Global()->getBookMarkFriendInfo(m_uid)) {
            online = bookmark->getIsOnLine();
            hidden = bookmark->getHideLoginInfo();
        }
    } else if (m_kind == eInviteType_ClanMember) {
        if (cFamilyMemberInfo* member = ClanMember(m_uid)) {
            online = member->getInfo()->isOnline != 0;
            hidden = member->getInfo()->isHideFlag != 0;
        }
    }
}

void cRoomFriendListView::updateLogin() {
    bool online = false;
    bool hidden = false;
    readLogin(online, hidden);
    setLogin(online, hidden);
}

// Three layouts result. Online and visible shows the direct invitation, offline and visible shows
// the push invitation, and hidden shows the closed state with neither button. The controls for a
// switched-off or waiting invitation are hidden in all three.
void cRoomFriendListView::setLogin(bool online, bool hidden) {
    setControlVisible("<scene>on", online && !hidden);
    setControlVisible("<btn>invite", online && !hidden);
    setControlVisible("<scene>off", !online && !hidden);
    setControlVisible("<btn>invite_push", !online && !hidden);
    for (const char* track : {"<scene>invite_off", "<_text>invite_off", "<_text>invite_wait"}) setControlVisible(track, false);
    for (const char* track : {"<scene>shut", "<btn>off", "<_text>off"}) setControlVisible(track, hidden);
    // The caption for a hidden friend still depends on the login state.
    if (hidden) prompttext::setCaption(this, "<_text>off", online ? "mg5708" : "mg17001");
}

bool cRoomFriendListView::sendInvite() { return cUtil::SendInviteFriend(m_uid, m_kind, false, 0); }

// The login state is read again at the press, because it may have changed since the row was drawn.
// A friend who has hidden it meanwhile gets a notice and no invitation.
void cRoomFriendListView::invite() {
    bool online = false;
    bool hidden = false;
    readLogin(online, hidden);
    if (hidden) {
        cUtil::ShowNoticeMessage("s6391");
        return;
    }
    // A record that has gone sends nothing: the row keeps the list and shows its refusal mark.
    if (!sendInvite()) {
        showInviteBusy(0);
        return;
    }
    // Closing the list below can release this row while the method is still running, so a
    // reference is held until the end.
    gfx::RefPtr<cRoomFriendListView> keep(this);
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr) {
        if (cInviteWaitPopup* wait = cInviteWaitPopup::node()) {
            // The waiting popup gets its name, kind and login state before it is added. The
            // earlier one is removed just ahead of that, so the tag stays unique on the layer.
            wait->init(m_nickname, m_kind, online);
            layer->removeChildByTag(tagInviteWaitPopup, true);
            layer->addChild(wait, 0, tagInviteWaitPopup);
        }
    }
    // A row can stand in either of these popups. Both tags are tried, and the one not open is
    // skipped.
    ClosePopupWithTag(tagRoom_FriendListPopup);
    ClosePopupWithTag(tagMatchMode_InviteFriendPopup);
}

void cRoomFriendListView::showInviteBusy(int reason) {
    gfx::Node* layer = getControl("<layer>refusal");
    if (!layer) return;
    CCQ7PopupEx* mark = CCQ7PopupEx::simplePopup("spr/invite.q7spr", "invite_list_refusal", false, 3);
    if (!mark) return;
    // Reason 3 keeps the caption authored in the scene and reason 6 has its own text. The others
    // share one, including the 0 that invite passes when sending fails.
    if (reason != 3) prompttext::setCaption(mark, "<_text>text", reason == 6 ? "mg4432" : "mg2889");
    layer->removeChildByTag(kRefusalTag, true);
    layer->addChild(mark, 0, kRefusalTag);
    // The earlier timer is cancelled so that a repeated refusal gets its full display time, not
    // the remainder left by the first mark.
    unschedule("cRoomFriendListView::endInviteBusy");
    scheduleOnce([this](float) { endInviteBusy(); }, kRefusalSeconds, "cRoomFriendListView::endInviteBusy");
}

void cRoomFriendListView::endInviteBusy() {
    gfx::Node* layer = getControl("<layer>refusal");
    // The mark may already be gone when the timer fires, in which case the cast gives null and
    // nothing happens.
    if (auto* mark = dynamic_cast<CCQ7PopupEx*>(layer ? layer->getChildByTag(kRefusalTag) : nullptr)) mark->closePopup();
}

void cRoomFriendListView::onRowCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // Decided before the prologue runs, because it selects the sound: 52 for both invitation
    // buttons and 7 for the others. Names are compared without regard to case.
    const bool inviting = strcasecmp(name, "<btn>invite") == 0 || strcasecmp(name, "<btn>invite_push") == 0;
    // A false answer from the prologue drops the press before any invitation or query is sent.
    if (!social::commandPrologue(name, inviting ? kInviteSound : 7)) return;
    if (inviting) {
        invite();
    } else if (strcasecmp(name, "<btn>off") == 0) {
        // Pressing the closed-state button sends nothing. It explains itself in a balloon that
        // closes after three seconds.
        const std::string text = prompttext::of("mg2784");
        cSimpleBalloon* balloon = cSimpleBalloon::showWithNodeCustom(getControl("<_layer>balloon"), text.c_str(), kBalloonTag,
                                                                     "spr/invite.q7spr", "balloon", 0, 0, nullptr);
        if (balloon) balloon->SetAutoCloseTime(kBalloonSeconds);
    } else if (strcasecmp(name, "<btn>info") == 0) {
        cUtil::checkAskFriendInfo(m_uid, -1);
    }
}
