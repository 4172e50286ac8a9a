// @file The room's invitation list: clan members, social friends and game friends to invite into the room.
#include "social/cRoomFriendListPopup.h"

#include <strings.h>

#include <algorithm>
#include <new>
#include <set>

#include "clan/cClanManager.h"
#include "data/cFamilyMemberInfo.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "lobby/PromptText.h"
#include "net/cNet.h"
#include "platform/BluetoothInterface.h"
#include "platform/BluetoothScanPop.h"
#include "platform/TovikLogAPI.h"
#include "platform/cKZFacebook.h"
#include "progress/cNoticeBox.h"
#include "room/cRoomScene.h"
#include "social/SocialCommand.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "host/engine/Menu.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7ScrollLayerEx.h"
#include "ui/cMessageBox.h"
#include "ui/cPostMessagePopup.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Builds the rows of people who can be invited and runs the outside invitations started from the
// same popup. A rebuild merges clan, social and bookmark records into six ordered groups, drops
// repeated uids and turns what remains into rows, leaving out users already seated. A repeating
// tick updates the refresh controls and asks the server for newer login data, using times held by
// the room scene. Button names arrive in one command handler, which branches to the nearby search,
// the social network dialog or a messenger link. The messenger path keeps its type, name and query
// in members, because the confirmation and the later polling read them after the first call has
// returned.
constexpr int kBookmarkEachRegistered = 4;
constexpr int kGroupCount = 6;
constexpr int64_t kAutoRefreshSeconds = 60;
// Timers are registered and removed by these keys, so the same constant has to be used for
// schedule and unschedule.
const char kRefreshKey[] = "cRoomFriendListPopup::updateRefreshSchedule";
const char kRequestKey[] = "cRoomFriendListPopup::inviteRequestSchedule";

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

cUiPopupLayer* PopupLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScenePopupLayer() : nullptr;
}

// A missing option object counts as unlocked. The lock is tested before the connect and invite
// branches of the command handler.
bool ChildLock() {
    cOption* option = Global()->getOption();
    return option && option->isChildChatLock();
}

void KeepConnection() {
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_KEEPTIME_EXPAND();
}

/// The users seated in the room (uids above 0).
std::set<int64_t> SeatedUids() {
    std::set<int64_t> seated;
    cRoom* room = cSingleton<cRoom>::getInstance();
    if (!room) return seated;
    const ROOMINFO* info = room->getRoomInfo();
    // Seats are walked in server numbering, while players are stored by client number, so each
    // seat is translated first. A negative client number or a missing player leaves the seat out
    // of the set.
    for (int seat = 0; seat < 4; ++seat) {
        if (!info->stRoomPlayerInfo[seat].bExist) continue;
        const int client = room->GetPNum_ByServPN(seat);
        cPlayer* player = client >= 0 ? room->GetPlayerInfo(client) : nullptr;
        if (player && player->getUserUid() > 0) seated.insert(player->getUserUid());
    }
    return seated;
}

}  // namespace

cRoomFriendListPopup* cRoomFriendListPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) cRoomFriendListPopup(),
                                 [](cRoomFriendListPopup* popup) { return popup->initList(); });
}

cRoomFriendListPopup* cRoomFriendListPopup::show() {
    cCallTrace::record("cRoomFriendListPopup::show");
    cUiPopupLayer* layer = PopupLayer();
    if (!layer) return nullptr;
    // The old popup leaves the layer before the new one is built. If building then fails, the
    // layer is left without a list and the caller gets null.
    layer->removeChildByTag(kTag, true);
    cRoomFriendListPopup* popup = node();
    if (!popup) return nullptr;
    layer->addChild(popup, 0, kTag);
    // PopupLayer has just answered a layer through this same scene manager, so the pointer needs
    // no second null test here.
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cSceneBase* current = scenes->getCurScene();
    // The anchor is looked up only in the room scene. In another scene, or when the control is
    // missing, the popup keeps the position it was created with.
    CCQ7UILayer* ui = current && scenes->getCurSceneID() == SCENE_ROOM ? current->getUILayer() : nullptr;
    if (gfx::Node* anchor = ui ? ui->getControl("<layer>invite") : nullptr) {
        popup->adjustUINodeToPivot(true);
        popup->setAnchorPoint(gfx::Vec2(0, 0));
        popup->setPosition(anchor->convertToWorldSpace(gfx::Vec2(0, 0)));
    }
    return popup;
}

// The scene has to load first, since everything after it looks up controls by name. Each control
// is tested for null, so a layout without one of them still gives a working list. The rows are
// built here already, before the first tick of the refresh timer.
bool cRoomFriendListPopup::initList() {
    if (!initWithMultiSceneOfFile("spr/invite.q7spr", "invite_N", true, 3)) return false;
    setCommandTarget(this, &cRoomFriendListPopup::onListCommand);
    setIsTouchEnabled(true);
    updateFriendList();
    m_messengerType = -1;
    m_messengerName = Q7String();
    m_inviteParam.clear();
    m_currentKind = kRoomFriendListKind_List;
    BluetoothInterface* nearby = cSingleton<BluetoothInterface>::getInstance();
    if (gfx::Node* button = getControl("<btn>bluetooth_btn")) button->setVisible(nearby && nearby->getIsInitBluetooth());
    if (gfx::Node* searching = getControl("<scene>serching_scene")) {
        searching->setVisible(false);
        if (CCQ7UILayerEx* effect = CCQ7UILayerEx::simpleUI("spr/invite.q7spr", "invite_ef")) searching->addChild(effect);
    }
    // The tick runs ten times a second to keep the countdown current. The server request inside it
    // has its own, much longer interval.
    schedule([this](float dt) { updateRefreshSchedule(dt); }, kRefreshInterval, kRefreshKey);
    // The drop-down background starts hidden, which matches the rows' enabled buttons. A visible
    // background goes together with disabled row buttons.
    for (const char* track : {"<scene>list_bg", "<scene>sort_off", "<btn>social"})
        if (gfx::Node* control = getControl(track)) control->setVisible(false);
    return true;
}

void cRoomFriendListPopup::onClosePopup() {
    // The timer is stopped before the base class closes the popup, so no refresh tick is left to
    // run on a closing list.
    unschedule(kRefreshKey);
    CCQ7PopupEx::onClosePopup();
}

// --- the list ---

void cRoomFriendListPopup::setSortList(std::vector<Group>& groups, std::vector<stInfo>& out) {
    // This set spans all groups, so an earlier group wins. If uid 7 is an online social friend in
    // group 1 and an offline clan member in group 3, only the group 1 entry is emitted, and its
    // kind decides which record the row reads.
    std::set<int64_t> emitted;
    for (Group& group : groups) {
        // Equal keys keep their insertion order in a multimap: walking backwards puts the later one first.
        for (auto it = group.rbegin(); it != group.rend(); ++it) {
            if (!emitted.insert(it->second.uid).second) continue;
            out.push_back(it->second);
        }
    }
}

// Fills groups 0 to 2 with online candidates and 3 to 5 with the others, in the order clan,
// social, bookmark. The last login time is the key inside a group. Users seated in the room are
// still included here; updateFriendList filters them afterwards.
void cRoomFriendListPopup::sortFriendList(std::vector<stInfo>& out) {
    cGlobal* g = Global();
    cGlobal::FriendDataMap* socials = g->getFriendData();
    cGlobal::BookMarkFriendMap* bookmarks = g->getBookMarkFriend();
    if (!socials || !bookmarks) return;
    std::vector<Group> groups(kGroupCount);
    cClanManager* clan = cSingleton<cClanManager>::getInstance();
    cPlayer* me = g->GetMyPlayerInfo();
    const int64_t myUid = me ? me->getUserUid() : 0;
    if (clan && clan->isFamilyMember()) {
        for (const auto& entry : clan->getMemberList()) {
            const stFAMILY_MEMBER_INFO* member = entry.second ? entry.second->getInfo() : nullptr;
            // The clan's member list can contain the player, who must not be offered as a
            // candidate. Without a player record myUid is 0.
            if (!member || member->userUID == myUid) continue;
            // A member who hides the login state is sorted as offline, so an online but hidden
            // member goes to group 3 and the order does not give the state away.
            const bool online = member->isOnline != 0 && member->isHideFlag == 0;
            stInfo info;
            info.uid = member->userUID;
            info.snsUID = entry.second->getSnsUID();
            info.snsType = member->snsType;
            info.kind = eInviteType_ClanMember;
            const int64_t key = member->LastLoginDT;  // copied out of the packed record
            groups[online ? 0 : 3].emplace(key, info);
        }
    }
    for (const auto& entry : *socials) {
        const cFriendInfo* social = entry.second;
        if (!social) continue;
        const bool online = social->getIsLogin() && !social->getHideLoginInfo();
        stInfo info;
        info.uid = social->getUserUID();
        info.snsUID = social->getSnsUID();
        info.snsType = social->getSnsType();
        info.kind = eInviteType_SocialFriend;
        groups[online ? 1 : 4].emplace(static_cast<int64_t>(social->getLastLoginUpdateTime()), info);
    }
    for (const auto& entry : *bookmarks) {
        cBookMarkFriendInfo* bookmark = entry.second;
        if (!bookmark) continue;
        const BookMarkFriendInfo* record = bookmark->getInfo();
        // Computer players are left out, and so is a bookmark whose friendType differs from
        // kBookmarkEachRegistered.
        if (cUtil::getIsAIPlayer(entry.first) || record->friendType != kBookmarkEachRegistered) continue;
        const std::string snsUID = record->socialId();
        // The social map is keyed by social id, so a bookmark for the same account is dropped
        // here. This works on the account id, while the later pass in setSortList compares uids.
        if (socials->count(snsUID)) continue;
        // Refusing invitations also moves a bookmark out of the online group: a friend who is
        // online but refuses lands in group 5, not 2.
        const bool online = bookmark->getIsOnLine() && !bookmark->getHideLoginInfo() && !bookmark->getRefuseInvite();
        stInfo info;
        info.uid = entry.first;
        info.snsUID = snsUID;
        info.snsType = record->snsType;
        info.kind = eInviteType_BookmarkFriend;
        const int64_t key = record->nLoginDate;
        groups[online ? 2 : 5].emplace(key, info);
    }
    setSortList(groups, out);
}

void cRoomFriendListPopup::updateFriendList() {
    cCallTrace::record("cRoomFriendListPopup::updateFriendList");
    CCQ7ScrollLayerEx* list = getControlAsCCQ7ScrollLayerEx("<scroll>list");
    // Position and row count must be read before the rows are removed, because the new scroll
    // position is computed from them.
    const float oldPosition = list ? list->getScrollPos() : 0.0f;
    const int oldCount = list ? list->getItemCount() : 0;
    if (list) {
        // Item updates are held back while the rows are replaced. The matching unlock has to come
        // before scrollTo, which needs the finished list.
        list->lockUpdateItem();
        list->removeAllItems();
    }
    std::vector<stInfo> sorted;
    sortFriendList(sorted);
    // The count is taken before seated users are filtered out. When the only candidates already
    // sit in the room, the list has no rows, yet the empty notice stays hidden.
    m_sortedCount = sorted.size();
    setBgTextVisible(sorted.empty());
    const std::set<int64_t> seated = SeatedUids();
    if (list) {
        for (const stInfo& candidate : sorted) {
            if (seated.count(candidate.uid)) continue;
            if (cRoomFriendListView* row = cRoomFriendListView::creat(&candidate)) list->addItem(row);
        }
        list->unlockUpdateItem();
        // The position is a fraction of the list, so it is rescaled to stay near the same row. At
        // 0.5 with 20 rows, a new count of 40 gives 0.25, while a count of 5 gives 2.0, which is
        // cut to 1. An empty result takes 0 and avoids dividing by zero.
        const float position =
            sorted.empty() ? 0.0f : std::min(1.0f, oldPosition * static_cast<float>(oldCount) / sorted.size());
        list->scrollTo(position, 0.0f);
    }
    updateEmpty();
}

void cRoomFriendListPopup::updateEmpty() {
    gfx::Node* holder = getControl("<layer>no");
    if (!holder) return;
    // The old notice is cleared before the count is tested, so it also disappears when candidates
    // have turned up since the last rebuild.
    holder->removeAllChildren();
    if (m_sortedCount > 0) return;
    // Without a linked account the notice offers the connection; with one it says that no friends
    // were found.
    const char* scene = Global()->getFacebookID().empty() ? "facebook_connect" : "No_facebook_friend";
    if (CCQ7UILayerEx* empty = CCQ7UILayerEx::simpleUI("spr/invite.q7spr", scene)) {
        // The notice is a separate layer with its own buttons, so its commands are routed to the
        // popup's handler explicitly.
        empty->setCommandTarget(this, &cRoomFriendListPopup::onListCommand);
        holder->addChild(empty);
    }
}

void cRoomFriendListPopup::setBgTextVisible(bool empty) {
    for (const char* track : {"<scene>empty_bg", "<btn>recommend"})
        if (gfx::Node* control = getControl(track)) control->setVisible(empty);
}

int cRoomFriendListPopup::getRowCount() const {
    CCQ7ScrollLayerEx* list = getControlAsCCQ7ScrollLayerEx("<scroll>list");
    return list ? list->getItemCount() : 0;
}

cRoomFriendListView* cRoomFriendListPopup::findRow(int64_t uid) const {
    CCQ7ScrollLayerEx* list = getControlAsCCQ7ScrollLayerEx("<scroll>list");
    for (int i = 0; list && i < list->getItemCount(); ++i) {
        auto* row = dynamic_cast<cRoomFriendListView*>(list->getItemByIndex(i));
        if (row && row->getUserUID() == uid) return row;
    }
    return nullptr;
}

// Despite the name, true enables the row buttons and false disables them. Rows are disabled while
// the drop-down is open, so a touch on it does not also trigger a row underneath.
void cRoomFriendListPopup::lockListBtn(bool enabled) {
    CCQ7ScrollLayerEx* list = getControlAsCCQ7ScrollLayerEx("<scroll>list");
    for (int i = 0; list && i < list->getItemCount(); ++i) {
        auto* row = dynamic_cast<cRoomFriendListView*>(list->getItemByIndex(i));
        if (!row) continue;
        for (const char* track : {"<btn>info", "<btn>invite", "<btn>invite_push"})
            if (auto* button = dynamic_cast<gfx::MenuItem*>(row->getControl(track))) button->setEnabled(enabled);
    }
}

// --- refresh ---

void cRoomFriendListPopup::updateRefreshSchedule(float) {
    cRoomScene* scene = cRoomScene::get();
    if (!scene) return;
    const bool can = scene->checkCanRefreshFriend();
    const int64_t now = Global()->getServerTime();
    if (gfx::Node* refresh = getControl("<btn>refresh")) refresh->setVisible(can);
    if (gfx::Node* waiting = getControl("<btn>refresh_D")) {
        waiting->setVisible(!can);
        // The waiting button only shows a state. It is disabled on each tick so that it cannot be
        // pressed.
        if (auto* button = dynamic_cast<gfx::MenuItem*>(waiting)) button->setEnabled(false);
    }
    if (CCQ7FontEx* time = getControlAsCCQ7FontEx("<text>time")) {
        time->setVisible(!can);
        if (!can) {
            Q7String left;
            // A refresh time already past would give a negative remainder, which is raised to 0
            // before formatting.
            cUtil::GetTimeStr_DISPLAYTIME(std::max<int64_t>(0, SecondsUntil(scene->getFriendRefreshTime(), now)), &left);
            time->setText((prompttext::of("mg5761") + left.c_str()).c_str());
        }
    }
    // An empty list sends no request. The request time belongs to the scene, so reopening the
    // popup does not restart the wait.
    if (getRowCount() > 0 && scene->getFriendRequestTime() <= now) {
        // The next time is stored before sending, so the following ticks do not send again. With
        // now at 1000 the next request is due at 1060. The saturating sum keeps a very large time
        // from overflowing.
        scene->setFriendRequestTime(SaturatingAdd(now, kAutoRefreshSeconds));
        if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_ASK_LOGIN_FRIENDINFO();
    }
}

// --- commands ---

void cRoomFriendListPopup::setListBgVisible(bool visible) {
    if (gfx::Node* bg = getControl("<scene>list_bg")) bg->setVisible(visible);
}

bool cRoomFriendListPopup::listBgVisible() const {
    gfx::Node* bg = getControl("<scene>list_bg");
    return bg && bg->isVisible();
}

void cRoomFriendListPopup::startNearbySearch() {
    BluetoothInterface* nearby = BluetoothInterface::sharedClass();
    if (!nearby->isSupportAdvertising()) {
        cNoticeBox::ShowNoticeBox(prompttext::of("mg2755").c_str(), 10.0f);
        return;
    }
    // Results of an earlier search are dropped before the new scan popup can display them.
    nearby->clearItemList();
    cUiPopupLayer* layer = PopupLayer();
    if (!layer) return;
    if (auto* open = dynamic_cast<BluetoothScanPop*>(layer->getChildByTag(kScanPopupTag))) {
        gfx::RefPtr<BluetoothScanPop> keep(open);
        // The closing popup gives up its tag first, so a lookup by kScanPopupTag finds the new one
        // even if the old one is still on the layer. The reference held in keep covers the calls
        // that follow.
        open->setTag(0);
        BluetoothScanPop::stopScan();
        open->closePopup();
    }
    if (BluetoothScanPop* scan = BluetoothScanPop::simplePopup()) layer->addChild(scan, 0, kScanPopupTag);
    nearby->startAdvertisingAndScan();
}

void cRoomFriendListPopup::onListCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name)) return;
    // A command may close or replace this popup, and closeDropDown still uses its members
    // afterwards. The extra reference keeps the object alive until the handler returns.
    gfx::RefPtr<cRoomFriendListPopup> keep(this);
    // Whichever command arrives, a messenger confirmation left open from an earlier choice is
    // closed first.
    if (cUiPopupLayer* layer = PopupLayer()) {
        if (auto* box = dynamic_cast<CCQ7Popup*>(layer->getChildByTag(kConfirmBoxTag))) box->closePopup();
    }
    auto is = [name](const char* track) { return strcasecmp(name, track) == 0; };
    auto closeDropDown = [this] {
        setListBgVisible(false);
        lockListBtn(true);
    };
    if (is("<btn>close")) {
        closePopup();
    } else if (is("<btn>invite_on")) {
        if (m_currentKind != kRoomFriendListKind_Bluetooth) startNearbySearch();
    } else if (is("<btn>refresh")) {
        if (cRoomScene* scene = cRoomScene::get()) scene->showFriendListPopup();
        closeDropDown();
    } else if (is("<btn>facebook")) {
        if (ChildLock()) {
            cUtil::ShowNoticeMessage("mg11216");
        } else {
            closeDropDown();
            cKZFacebook::connect(0);
        }
    } else if (is("<btn>invite")) {
        KeepConnection();
        cKZFacebook::inviteFriends();
    } else if (is("<btn>sort")) {
        // The visibility before the toggle is also the new enabled state of the rows: opening from
        // hidden passes false and disables them, closing passes true.
        const bool wasVisible = listBgVisible();
        setListBgVisible(!wasVisible);
        lockListBtn(wasVisible);
    } else if (is("<_btn>list01")) {
        if (ChildLock()) {
            cUtil::ShowNoticeMessage("mg11216");
        } else if (!Global()->getFacebookID().empty()) {
            KeepConnection();
            cKZFacebook::inviteFriends();
        } else {
            cKZFacebook::connect(0);
        }
        closeDropDown();
    } else {
        static const struct { const char* track; int type; } kChoices[] = {
            {"<_btn>list02", POSTMESSAGE_WHATSAPP}, {"<_btn>list03", POSTMESSAGE_SARN},
            {"<_btn>list04", POSTMESSAGE_PLOKATALK}, {"<_btn>list05", POSTMESSAGE_SMS}};
        // These entries share one path, and a new messenger needs just another table row. A name
        // that matches none of them is ignored.
        for (const auto& choice : kChoices) {
            if (!is(choice.track)) continue;
            onInviteFriend(choice.type);
            closeDropDown();
            return;
        }
    }
}

// A touch that reaches the popup closes an open drop-down and enables the rows again. The base
// class still sees the touch, but its answer is dropped and the touch is claimed in either case.
bool cRoomFriendListPopup::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    if (listBgVisible()) {
        setListBgVisible(false);
        lockListBtn(true);
    }
    CCQ7PopupEx::onTouchBegan(touch, event);
    return true;
}

// --- messenger link ---

int cRoomFriendListPopup::onInviteFriend(int type) {
    // The social network opens its own dialog at once, while the other types go through a
    // confirmation box first.
    if (type == POSTMESSAGE_FACEBOOK) {
        TovikLogAPI::getInstance()->InviteFriend(5);
        cUtil::setFullscreen(false);
        KeepConnection();
        cKZFacebook::inviteFriends();
    } else {
        _inviteconfirm(type);
    }
    return 1;
}

void cRoomFriendListPopup::_inviteconfirm(int type) {
    Q7String name;
    std::string code;
    // An unknown channel returns before any member changes, so the previous messenger choice stays
    // in place.
    if (!cPostMessagePopup::inviteChannel(type, name, code)) return;
    setInvitePARAM(code);
    if (m_inviteParam.empty()) return;
    // Type and name are stored before the box opens, because OnCommandSNS and the polling read
    // them when the user answers.
    setMessengerType(type);
    setMessengerName(name);
    Q7String body = prompttext::of("mg3544");
    body.Replace("##Messenger##", name.c_str());
    Q7String title = prompttext::of("mg3543");
    title.Replace("##Messenger##", name.c_str());
    if (cMessageBox* box = cMessageBox::ShowMessageBox(1, body.c_str(), title.c_str(), this,
                                                       &cRoomFriendListPopup::OnCommandSNS))
        box->setTag(kConfirmBoxTag);
}

void cRoomFriendListPopup::setInvitePARAM(const std::string& channelCode) {
    m_inviteParam = cPostMessagePopup::buildInviteParam(channelCode);
}

void cRoomFriendListPopup::OnCommandSNS(gfx::Node*, void* command) {
    social::playSound(7);
    const char* name = static_cast<const char*>(command);
    gfx::RefPtr<cRoomFriendListPopup> keep(this);
    if (name && strcasecmp(name, "<btn>yesBtn") == 0) {
        // Removing an earlier timer first leaves one poll per popup. Polling is registered before
        // the request is posted and taken back if posting fails, so no poll waits for a request
        // that was not started.
        unschedule(kRequestKey);
        schedule([this](float dt) { inviteRequestSchedule(dt); }, kRequestKey);
        if (!cPostMessagePopup::postInviteRequest(m_inviteParam, m_messengerName)) unschedule(kRequestKey);
    }
    if (cUiPopupLayer* layer = PopupLayer()) {
        if (auto* box = dynamic_cast<CCQ7Popup*>(layer->getChildByTag(kConfirmBoxTag))) box->closePopup();
    }
}

void cRoomFriendListPopup::inviteRequestSchedule(float) {
    // Polling goes on until the call answers true, which ends the timer.
    if (cPostMessagePopup::pollInviteRequest(m_messengerType, m_messengerName)) unschedule(kRequestKey);
}

// --- refusals ---

void cRoomFriendListPopup::showInviteBusy(int64_t uid, int reason) {
    // The refused user may be shown in the main list, in the nearby list or in neither, so both
    // are tried and a missing row is passed over.
    if (cRoomFriendListView* row = findRow(uid)) row->showInviteBusy(reason);
    showInviteBusyBluetooth(uid, reason);
}

void cRoomFriendListPopup::showInviteBusyBluetooth(int64_t uid, int reason) {
    gfx::Node* root = getUINode();
    // The nearby list is a separate layer under child tag 1, with its own scroll control of the
    // same name. Without that layer the cast gives null and the loop does not run.
    auto* sub = dynamic_cast<CCQ7UILayer*>(root ? root->getChildByTag(1) : nullptr);
    auto* list = dynamic_cast<CCQ7ScrollLayerEx*>(sub ? sub->getControl("<scroll>list") : nullptr);
    for (int i = 0; list && i < list->getItemCount(); ++i) {
        auto* row = dynamic_cast<cBluetoothRoomListView*>(list->getItemByIndex(i));
        if (row && row->getUserId() == uid) row->showBusy(reason);
    }
}
