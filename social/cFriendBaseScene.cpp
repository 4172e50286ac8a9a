// @file The friends scene.
#include "social/cFriendBaseScene.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "clan/cClanManager.h"
#include "core/ServerClock.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cDataFileManager.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "ingame/controller/cGamePacketReader.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_TopUI.h"
#include "net/cNet.h"
#include "platform/TovikLogAPI.h"
#include "platform/cKZFacebook.h"
#include "platform/cViewPlayerCodePopup.h"
#include "room/cPlayBar.h"
#include "rules/CRgnInfo.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "script/CScriptMgr.h"
#include "shop/cDirectGetGoodsPopup.h"
#include "social/SocialCommand.h"
#include "social/cFindFriendInputPopup.h"
#include "social/cFriendListItem.h"
#include "social/cMailBox.h"
#include "text/LocalizeUtils.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "host/render/Q7XSprAni.h"
#include "data/cSocialPointInfo.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cMessageBox.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPostMessagePopup.h"
#include "ui/cProfileScene.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

namespace {

// Runs the friends screen, whose open tab is m_state: 1 for Facebook friends, 2 for game friends
// and requests. StartScene builds the frame and calls UpdateFriendScene, which either asks the
// server for a fresh list or draws the one kept in cGlobal. Answers come back through the Receive_
// methods and OnReceive. buildContent loads the tab's layout, fills the list through the sort
// methods and starts the repeating UpdateLimitTime, which keeps heart buttons, footer and timed
// requests current. Buttons carry a user's uid as node user data, and the command handlers read it
// back.
const char kFriendFile[] = "spr/friend.q7spr";
const char kGaugeFile[] = "spr/gauge01.q7spr";
constexpr int kTagGaugeBar = 1;
const char kUpdateKey[] = "cFriendBaseScene::UpdateLimitTime";
constexpr int kKeyBack = 6;
constexpr int kSoundOk = 52;
constexpr int kSoundTab = 10;
constexpr int kRegionReward = 41;
constexpr int kRequestMark = 8;
constexpr int kResultNoPlayer = 1063;
constexpr int kSendHeartFailed = 34;
constexpr int kRewardMailKind = 33;

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }
cNet* Net() { return cSingleton<cNet>::sharedClass(); }
std::string Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key).c_str(); }
cUiPopupLayer* Popups() { return social::currentPopups(); }
// Server answers can arrive while another scene is on show; handlers test this before they redraw.
bool IsCurrent() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes && scenes->getCurSceneID() == SCENE_FRIENDBASE;
}
/// The authored text of a text control, with the marks still in it.
std::string Authored(CCQ7UILayer* layer, const char* control) {
    // The script holds a string-table key. Looking the text up afresh brings back marks such as
    // ##MinFriend##, which an earlier setText would have replaced.
    const XSCRIPT_DATA* script = layer ? layer->getTextScript(layer->getControlProperty(control)) : nullptr;
    return script ? Text(script->text.c_str()) : std::string();
}
// The uid is stored in the pointer value itself, not in memory it points to. Nothing has to be
// freed, and a node without user data reads as uid 0.
int64_t UidOf(gfx::Node* sender) { return sender ? static_cast<int64_t>(reinterpret_cast<intptr_t>(sender->getUserData())) : 0; }
void* AsData(int64_t uid) { return reinterpret_cast<void*>(static_cast<intptr_t>(uid)); }
// A text that fills its whole array has no terminator; strnlen stops at the array's size, so such
// a text is read in full and not past its end.
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Eighteen digits always fit 64 bits, so stoll cannot throw. "42" gives 42, while an empty id,
// "a7" and a 19-digit id all give INT64_MAX; the id's text, which stands next in the sort key,
// then decides.
int64_t SnsKey(const std::string& id) {
    // A platform id is compared as a number when it is one, else after all numbers, by its text.
    if (id.empty() || id.size() > 18 || !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return INT64_MAX;
    return std::stoll(id);
}

}  // namespace

// --- life ---

bool cFriendBaseScene::init() {
    if (!cSceneBase::init()) return false;
    clearScene();
    // -1 means that no reward claim is under way; 0 cannot serve, since it is a valid step.
    m_pendingReward = -1;
    m_direction = 1;
    return true;
}

// Forgets what belongs to one showing of the scene. m_ui and m_main point into the tree under
// kTagUI, so they are nulled together with its removal. The zeroed refresh times make the next
// UpdateFriendScene ask the server again.
void cFriendBaseScene::clearScene() {
    removeChildByTag(kTagUI, true);
    m_ui = nullptr;
    m_main = nullptr;
    m_recommend.clear();
    m_snsButtonTime = m_snsRefreshTime = m_gameButtonTime = m_gameRefreshTime = 0;
    m_requestPending = false;
}

CCQ7UILayer* cFriendBaseScene::getUILayer() { return dynamic_cast<CCQ7UILayer*>(m_ui); }

// An id of fewer than two characters counts as not connected.
bool cFriendBaseScene::hasFacebook() const { return Global()->getFacebookID().size() >= 2; }

bool cFriendBaseScene::ageLocked() const {
    cOption* option = Global()->getOption();
    return option && option->isChildChatLock();
}

// The order matters: m_state has to be settled before UpdateFriendScene reads it, and the frame
// has to exist by then because buildContent hangs the tab's content under m_main.
void cFriendBaseScene::StartScene() {
    cSceneBase::StartScene();
    clearScene();
    buildBaseUI("spr/bg2.q7spr", "bg", true, false, true, nullptr);
    cGlobal* global = Global();
    m_state = ageLocked() ? 2 : 1;
    const int gotoState = global->getGotoState();
    // A requested tab wins over the default above. It is reset to 0 so that it counts for one
    // start only; values other than 1 and 2 are ignored.
    if (gotoState == 1 || gotoState == 2) {
        m_state = gotoState;
        global->setGotoState(0);
    }
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->checkStartOutGameScript();
    if (CCQ7UILayerEx* ui = CCQ7UILayerEx::simpleUI("spr/lobby_tabbg.q7spr", "lobbyBg_friend")) {
        ui->setCommandTarget(this, &cFriendBaseScene::OnCommand);
        addChild(ui, 1, kTagUI);
        m_ui = ui;
        m_main = ui->getControl("<layer>myranking");
        social::setVisible(ui, "<_scene>new1", false);
        social::setVisible(ui, "<_scene>new2", false);
    }
    // Keeps the refresh button disabled for the first kButtonWait after entering, since
    // UpdateLimitTime compares these times with the server clock.
    m_snsButtonTime = SaturatingAdd(ServerTimeNow(), kButtonWait);
    m_gameButtonTime = SaturatingAdd(ServerTimeNow(), kButtonWait);
    UpdateFriendScene();
    UpdatePlayerCode();
    if (ageLocked()) {
        CCQ7UILayer* ui = getUILayer();
        gfx::Node* social = ui ? ui->getControl("<btn>facebookfriend") : nullptr;
        gfx::Node* game = ui ? ui->getControl("<btn>gamefriend") : nullptr;
        if (social) social->setVisible(false);
        // The game-friend tab moves into the place of the hidden Facebook tab, so no gap is left.
        if (social && game) game->setPositionX(social->getPositionX());
    }
    // The claim's answer, message 25072, is dropped while another scene is on show. A claim left
    // open that way would block further ones, so it is forgotten here.
    m_pendingReward = -1;
}

void cFriendBaseScene::EndScene() {
    cSceneBase::EndScene();
    clearScene();
    // The timer callback works on the interface that was just cleared and sends requests, so it
    // must not run on after the scene ends.
    stopUpdate();
}

void cFriendBaseScene::ReconnectAfterProcess() {
    cSceneBase::ReconnectAfterProcess();
    cMailBox* box = cSingleton<cMailBox>::sharedClass();
    // Both heart lists are asked for again, as GetEnableHeartUser and heartToOne rely on the
    // records of hearts already sent.
    box->receiveSpointReceiveList();
    box->receiveSpointSendList();
}

void cFriendBaseScene::onKeyReleased(int keyCode, gfx::Event*) {
    // The base class gets the back key first, and a press it has handled ends here. Otherwise a
    // press hides the play bar if that is open, and leaves for the lobby if it is not.
    if (keyCode != kKeyBack || _keyBackClicked()) return;
    if (cPlayBar::isShown()) {
        cPlayBar::hide();
    } else {
        Global()->PrevScene(SCENE_LOBBY, 0);
    }
}

// The flag is kept even when there is no interface to show it on. The next UpdateFriendScene with
// an interface overwrites it from GetNewIconType.
void cFriendBaseScene::setRequestNewMark(bool shown) {
    m_requestNewMark = shown;
    social::setVisible(getUILayer(), "<_scene>new2", shown);
}

// Zero lies before any server time, so both the automatic refresh and the refresh buttons are due
// at once.
void cFriendBaseScene::ResetRefreshTime() {
    m_snsButtonTime = m_snsRefreshTime = m_gameButtonTime = m_gameRefreshTime = 0;
}

// --- refresh ---

void cFriendBaseScene::startUpdate() {
    // Stopping first leaves a single timer under kUpdateKey. The direct call sets buttons and
    // footer at once instead of after the first interval.
    stopUpdate();
    UpdateLimitTime(0.0f);
    schedule([this](float dt) { UpdateLimitTime(dt); }, kUpdateInterval, kUpdateKey);
}

void cFriendBaseScene::stopUpdate() { unschedule(kUpdateKey); }

// Brings the open tab up to date in one of two ways: a request goes out and the list is drawn when
// its answer arrives, or the known data is drawn right away. The timer stays stopped while an
// answer is awaited; buildContent starts it again.
void cFriendBaseScene::UpdateFriendScene() {
    stopUpdate();
    cGlobal* global = Global();
    if (CCQ7UILayer* ui = getUILayer()) {
        int step = 0;
        // The order of these tests counts: IsEnableReward fills in step, and the next call reads
        // it.
        const bool reward = hasFacebook() && LocalizeUtils::IsEnableFuncID(kRegionReward) &&
                            global->getFriendInviteInfo().IsEnableReward(global->GetAppFriendCount(), step) &&
                            global->getFriendInviteInfo().get_inviteFriendRewardInfofromIndex(step) &&
                            global->getIsReceivedSocialFriendList();
        social::setVisible(ui, "<_scene>new1", reward);
        m_requestNewMark = global->GetNewIconType(kRequestMark).isNew;
        social::setVisible(ui, "<_scene>new2", m_requestNewMark);
    }
    if (m_state == 1) {
        if (m_snsRefreshTime <= ServerTimeNow() && hasFacebook()) {
            // Tells the Receive_ method to rebuild the whole content, even when the answer reports
            // no change.
            m_requestPending = true;
            Net()->SendCS_ASK_LOGIN_FRIENDINFO();
            // Moved forward on sending, so switching tabs back and forth within kAutoRefresh draws
            // the stored list instead of asking each time.
            m_snsRefreshTime = SaturatingAdd(ServerTimeNow(), kAutoRefresh);
        } else {
            SetFacebookFriend();
        }
    } else if (m_state == 2) {
        if (m_gameRefreshTime <= ServerTimeNow()) {
            m_requestPending = true;
            Net()->SendCS_ASK_LOGIN_BOOKMARK_FRIENDINFO();
            Net()->SendCS_GET_RECOMMAND_FRIEND();
            // Has to be set before the answers come. Message 25063 calls UpdateFriendScene again,
            // and with the old time still in place that would send the requests once more, and so
            // on without end.
            m_gameRefreshTime = SaturatingAdd(ServerTimeNow(), kAutoRefresh);
        } else {
            SetBookMarkFriend();
        }
    }
    UpdateTabButtonEnable();
}

// The open tab's button is disabled, so tapping it cannot rebuild the content, and its caption
// changes to the "_s" version. State 0, which a script command can set, leaves both buttons
// enabled.
void cFriendBaseScene::UpdateTabButtonEnable() {
    CCQ7UILayer* ui = getUILayer();
    social::setEnabled(ui, "<btn>facebookfriend", m_state != 1);
    social::setEnabled(ui, "<btn>gamefriend", m_state != 2);
    social::setVisible(ui, "<_text>facebookfriend", m_state != 1);
    social::setVisible(ui, "<_text>facebookfriend_s", m_state == 1);
    social::setVisible(ui, "<_text>gamefriend", m_state != 2);
    social::setVisible(ui, "<_text>gamefriend_s", m_state == 2);
    social::setVisible(ui, "<_scene>icon_facebook", m_state == 1);
    social::setVisible(ui, "<_scene>icon_facebook_dim", m_state != 1);
}

// An answer that UpdateFriendScene asked for rebuilds the content with its counts and notices.
// Other answers only refill the list, in the order the player has chosen, and only when something
// changed.
void cFriendBaseScene::Receive_LOGIN_FRIENDINFO(bool changed) {
    cCallTrace::recordCall("cFriendBaseScene::Receive_LOGIN_FRIENDINFO", changed ? "1" : "0");
    if (IsCurrent() && m_state == 1) {
        if (m_requestPending) {
            SetFacebookFriend();
        } else if (changed) {
            OrderByFriendList(getList(), m_direction, 1);
        }
    }
    // Counts again from the arrival of the answer, in place of the time set on sending.
    m_snsRefreshTime = SaturatingAdd(ServerTimeNow(), kAutoRefresh);
}

// Works as for the Facebook list but with kind 2, whose refill also adds the rows of open
// requests.
void cFriendBaseScene::Receive_LOGIN_BOOKMARKFRIENDINFO(bool changed) {
    cCallTrace::recordCall("cFriendBaseScene::Receive_LOGIN_BOOKMARKFRIENDINFO", changed ? "1" : "0");
    if (IsCurrent() && m_state == 2) {
        if (m_requestPending) {
            SetBookMarkFriend();
        } else if (changed) {
            OrderByFriendList(getList(), m_direction, 2);
        }
    }
    m_gameRefreshTime = SaturatingAdd(ServerTimeNow(), kAutoRefresh);
}

// --- contents ---

CCQ7UILayerEx* cFriendBaseScene::getContent() const {
    // Looked up by tag each time because buildContent replaces the node; a stored pointer would
    // dangle after a tab change. Null until the first build.
    return m_main ? dynamic_cast<CCQ7UILayerEx*>(m_main->getChildByTag(kTagContent)) : nullptr;
}

CCQ7ScrollLayer* cFriendBaseScene::getList() const {
    CCQ7UILayerEx* content = getContent();
    return content ? content->getControlAsCCQ7ScrollLayer("<scroll>list") : nullptr;
}

// Replaces the content below m_main. The Facebook tab has two layouts: the friend list for a
// connected player, and an invitation to connect for the others. That second one has no list to
// fill, so the method leaves early, but still starts the timer.
void cFriendBaseScene::buildContent(bool social) {
    // Cleared before any early return, so a later background answer is not taken for a requested
    // one.
    m_requestPending = false;
    if (m_main) m_main->removeChildByTag(kTagContent, true);
    if (!m_main) return;
    cGlobal* global = Global();
    const char* scene = social ? (hasFacebook() ? "facebookfriend" : "facebook_invite") : "gamefriend";
    CCQ7UILayerEx* content = CCQ7UILayerEx::simpleUI(kFriendFile, scene);
    if (!content) return;
    m_main->addChild(content, 0, kTagContent);
    if (social && !hasFacebook()) {
        content->setCommandTarget(this, &cFriendBaseScene::OnCommandFBInvite);
        startUpdate();
        return;
    }
    content->setCommandTarget(this, social ? &cFriendBaseScene::OnCommandFBFriend : &cFriendBaseScene::OnCommandBMFriend);
    // The direction and the arrows have to agree: 1 goes with "up" and 0 with "down", as in
    // toggleSort.
    m_direction = 1;
    social::setVisible(content, "<_scene>up", true);
    social::setVisible(content, "<_scene>down", false);
    CCQ7ScrollLayer* list = content->getControlAsCCQ7ScrollLayer("<scroll>list");
    if (list) list->setIsEnableSimpleTouchScrolling(false);
    if (social) {
        for (const char* hidden : {"<scene>frame_01", "<scene>frame_02", "<text>gamefriend", "<text>gamefriend02",
                                   "<text>gamefriend03", "<text>gamefriend04"})
            social::setVisible(content, hidden, false);
        OrderByFriendList(list, 1, 1);
        int playing = 0;
        // The comparison adds 1 or 0. A friend counts from level 1 on, the same test by which
        // FaceBookFriendSort skips entries.
        if (cGlobal::FriendDataMap* map = global->getFriendData())
            for (const auto& entry : *map) playing += entry.second && entry.second->getLevel() > 0;
        social::setVisible(content, "<scene>blank_bg", playing == 0);
        social::setVisible(content, "<text>nofriend", playing == 0);
        std::string count = Text("mg5716");
        STRINGUTIL::replace(count, "##MinFriend##", global->GetAppFriendCount());
        social::setText(content, "<text>friend_num", count);
    } else {
        social::setVisible(content, "<btn>social", !ageLocked());
        int friends = 0;
        // Type 4 is an established friend. Types 1 (request received) and 3 (request sent) get
        // rows in the list but are not part of this number.
        if (cGlobal::BookMarkFriendMap* map = global->getBookMarkFriend())
            for (const auto& entry : *map) friends += entry.second && entry.second->getInfo()->friendType == 4;
        // Starts from the authored text, because the marks for both numbers have to be in it.
        std::string count = Authored(content, "<text>friend_num");
        STRINGUTIL::replace(count, "##MinFriend##", friends);
        STRINGUTIL::replace(count, "##MaxFriend##", kMaxGameFriends);
        social::setText(content, "<text>friend_num", count);
        OrderByFriendList(list, 1, 2);
        const bool empty = !list || list->getItemCount() <= 1;
        social::setVisible(content, "<scene>blank_bg", empty);
        social::setVisible(content, "<text>nofriend", empty);
        if (list) list->setIsScrollLock(empty);
    }
    startUpdate();
}

void cFriendBaseScene::SetFacebookFriend() { buildContent(true); }
void cFriendBaseScene::SetBookMarkFriend() { buildContent(false); }

// Sorts ascending, then turns the whole order round for a non-zero direction: keys 1, 3, 2 give 1,
// 2, 3 with direction 0 and 3, 2, 1 with direction 1. The keys come by value, so the caller's
// vector keeps its order.
std::vector<int64_t> cFriendBaseScene::sortedUids(std::vector<std::pair<SortKey, int64_t>> keys, int direction) {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (direction != 0) std::reverse(keys.begin(), keys.end());
    std::vector<int64_t> uids;
    for (const auto& key : keys) uids.push_back(key.second);
    return uids;
}

// Empties and refills the list between a lock and an unlock. The sort methods leave early when
// data is missing, but they do so inside their own bodies, so the unlock below is still reached.
// Kind 1 is the Facebook list; the other kind adds the requests below the friends.
void cFriendBaseScene::OrderByFriendList(CCQ7ScrollLayer* list, int direction, int kind) {
    if (!list) return;
    list->removeAllItems();
    list->lockUpdateItem();
    if (kind == 1) {
        FaceBookFriendSort(direction, list);
    } else {
        GameFriendSort(direction, list);
        GameFriendRegistSort(list);
    }
    list->unlockUpdateItem();
}

void cFriendBaseScene::FaceBookFriendSort(int direction, CCQ7ScrollLayer* list) {
    cGlobal* global = Global();
    if (LocalizeUtils::IsEnableFuncID(kRegionReward))
        if (CCQ7UILayerEx* reward = GetFriendRewardList()) list->addItem(reward);
    if (!global->getIsReceivedSocialFriendList()) return;
    cGlobal::FriendDataMap* map = global->getFriendData();
    if (!map) return;
    std::vector<std::pair<SortKey, int64_t>> keys;
    for (const auto& entry : *map) {
        cFriendInfo* info = entry.second;
        // An entry without a level gets no row.
        if (!info || info->getLevel() <= 0) continue;
        // The last login decides first, then the id as a number, then the id's text. Direction 1
        // therefore puts the most recent login on top.
        keys.push_back({SortKey(info->getLastLoginUpdateTime(), SnsKey(info->getPlayerID()), info->getPlayerID()),
                        info->getUserUID()});
    }
    for (int64_t uid : sortedUids(keys, direction))
        if (cFriendListItem* row = cFriendListItem::create(global->GetFriendInfo(uid), FRIEND_TYPE_SNS)) list->addItem(row);
}

void cFriendBaseScene::GameFriendSort(int direction, CCQ7ScrollLayer* list) {
    cGlobal::BookMarkFriendMap* map = Global()->getBookMarkFriend();
    if (!map) return;
    std::vector<std::pair<SortKey, int64_t>> keys;
    for (const auto& entry : *map) {
        cBookMarkFriendInfo* bookmark = entry.second;
        if (!bookmark || bookmark->getInfo()->friendType != 4) continue;
        const BookMarkFriendInfo* record = bookmark->getInfo();
        const std::string sns = Field(record->snsUID, sizeof record->snsUID);
        const int64_t login = record->nLoginDate;
        // An online friend has 1 in first place. The reversed order of direction 1 thus lists
        // online friends before the others, whatever their login time; direction 0 lists them
        // last.
        keys.push_back({SortKey(bookmark->getIsOnLine() ? 1 : 0, login, sns), entry.first});
    }
    // Online first, then the latest login, then the id.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (direction != 0) std::reverse(keys.begin(), keys.end());
    for (const auto& key : keys) {
        // This object ends with each pass of the loop, so a row may not keep its address.
        cFriendInfo converted;
        cUtil::convertBookmarkInfoToFriendInfo((*map)[key.second], &converted);
        if (cFriendListItem* row = cFriendListItem::create(&converted, FRIEND_TYPE_BOOKMARK)) list->addItem(row);
    }
}

void cFriendBaseScene::GameFriendRegistSort(CCQ7ScrollLayer* list) {
    cGlobal::BookMarkFriendMap* map = Global()->getBookMarkFriend();
    if (!map) return;
    // Received requests (1) come before sent ones (3). Each group that has entries starts with a
    // separator line, unless the list is still empty.
    for (int state : {1, 3}) {
        std::vector<std::pair<SortKey, int64_t>> keys;
        for (const auto& entry : *map) {
            cBookMarkFriendInfo* bookmark = entry.second;
            if (!bookmark || bookmark->getInfo()->friendType != state) continue;
            const BookMarkFriendInfo* record = bookmark->getInfo();
            const std::string sns = Field(record->snsUID, sizeof record->snsUID);
            // The key starts with the age of the request in seconds. These groups use direction 0
            // whatever the arrows show, so a request from 60 s ago stands above one from 3600 s
            // ago.
            keys.push_back({SortKey(SecondsSince(record->regDate, ServerTimeNow()), SnsKey(sns), sns), entry.first});
        }
        if (keys.empty()) continue;
        if (list->getItemCount() > 0)
            if (CCQ7UILayerEx* line = CCQ7UILayerEx::simpleUI(kFriendFile, "line")) list->addItem(line);
        for (int64_t uid : sortedUids(keys, 0)) {
            cFriendInfo converted;
            cUtil::convertBookmarkInfoToFriendInfo((*map)[uid], &converted);
            if (CCQ7UILayerEx* row = GetRegisteredSomeoneList(&converted, state == 3)) list->addItem(row);
        }
    }
}

// --- rows ---

CCQ7UILayerEx* cFriendBaseScene::GetRegisteredSomeoneList(cFriendInfo* friendInfo, bool sent) {
    if (!friendInfo) return nullptr;
    // A sent request gets the row with a cancel button. A received one gets a row with an empty
    // holder, into which the layer with accept, reject and info is placed further down.
    CCQ7UILayerEx* row = CCQ7UILayerEx::simpleUI(kFriendFile, sent ? "sendrequest_list" : "getgamefriend_list");
    if (!row) return nullptr;
    row->setCommandTarget(this, &cFriendBaseScene::OnCommandGetFriend);
    const int64_t uid = friendInfo->getUserUID();
    if (!sent) {
        social::setVisible(row, "<_scene>new", true);
        social::setVisible(row, "<scene>new", true);
    }
    if (gfx::Node* card = row->getControl("<_layer>card")) {
        if (cProfileScene* picture = cProfileScene::node()) {
            picture->initWithFriendInfo(friendInfo, nullptr, nullptr);
            picture->updateSize(card->getContentSize(), false);
            card->addChild(picture);
        }
    }
    social::setShortText(row, "<_text>name", friendInfo->getNickName());
    std::string level = Text("mg2509");
    STRINGUTIL::replace(level, "##Level##", friendInfo->getLevel());
    social::setText(row, "<_text>lv", level);
    if (gfx::Node* emblem = row->getControl("<_layer>emblem"))
        cUtil::addRankEmblem(emblem, friendInfo->getScore(), friendInfo->getRank());
    cFriendListItem::showClanAndLogin(row, friendInfo);
    if (gfx::Node* button = row->getControl("<btn>friend_list")) {
        // The handler learns from the tapped button whom the row is about, so the uid is put on
        // the button and not just on the row.
        button->setUserData(AsData(uid));
        if (auto* sprite = dynamic_cast<CCQ7MenuItemSpriteEx*>(button)) sprite->setSelectScale(1.01f);
    }
    if (sent) {
        if (gfx::Node* cancel = row->getControl("<btn>cancel")) cancel->setUserData(AsData(uid));
    } else if (gfx::Node* holder = row->getControl(m_state == 1 ? "<_layer>btn_FBrecicve" : "<_layer>btn_recicve")) {
        if (CCQ7UILayerEx* buttons = CCQ7UILayerEx::simpleUI(kFriendFile, "btn_getgamefriend01")) {
            buttons->setCommandTarget(this, &cFriendBaseScene::OnCommandGetFriendListItem);
            // These buttons sit in a layer of their own with its own command handler, so each one
            // needs the uid as well.
            for (const char* name : {"<btn>accept", "<btn>reject", "<btn>info"})
                if (gfx::Node* button = buttons->getControl(name)) button->setUserData(AsData(uid));
            holder->addChild(buttons);
        }
    }
    return row;
}

// Builds the row straight from the server's record instead of a cFriendInfo: the picture comes
// from the card and its upgrade level, and the name is cut to the control's width. The "new" marks
// and the time text of the shared layout are switched off or emptied.
CCQ7UILayerEx* cFriendBaseScene::GetRecommandList(_stRECOMMAND_FRIEND_INFO& recommended) {
    CCQ7UILayerEx* row = CCQ7UILayerEx::simpleUI(kFriendFile, "getgamefriend_list");
    if (!row) return nullptr;
    row->setCommandTarget(this, &cFriendBaseScene::OnCommandGetFriend);
    const int64_t uid = recommended.i64UserUID;
    social::setVisible(row, "<_scene>new", false);
    social::setVisible(row, "<scene>new", false);
    if (gfx::Node* card = row->getControl("<_layer>card")) {
        if (cProfileScene* picture = cProfileScene::node()) {
            picture->initWithItemInfo(recommended.equipCardItemInfoID, recommended.equipUpgradeLevel, nullptr, nullptr);
            picture->updateSize(card->getContentSize(), false);
            card->addChild(picture);
        }
    }
    social::setShortText(row, "<_text>name", Field(recommended.snsNickName, sizeof recommended.snsNickName));
    std::string level = Text("mg2509");
    CRgnInfo* rgn = Global()->getRgnInfo();
    // The record carries experience and no level, so the level is worked out from it; without the
    // rule object the row shows level 1.
    STRINGUTIL::replace(level, "##Level##", rgn ? rgn->GetExpToLevel(recommended.exp) : 1);
    social::setText(row, "<_text>lv", level);
    social::setText(row, "<_text>time", "");
    if (gfx::Node* button = row->getControl("<btn>friend_list")) button->setUserData(AsData(uid));
    if (gfx::Node* holder = row->getControl("<_layer>btn_recicve")) {
        if (CCQ7UILayerEx* buttons = CCQ7UILayerEx::simpleUI(kFriendFile, "btn_getgamefriend02")) {
            buttons->setCommandTarget(this, &cFriendBaseScene::OnCommandGetFriendListItem);
            for (const char* name : {"<btn>askforfriend", "<btn>accept", "<btn>info"})
                if (gfx::Node* button = buttons->getControl(name)) button->setUserData(AsData(uid));
            holder->addChild(buttons);
        }
    }
    return row;
}

CCQ7UILayerEx* cFriendBaseScene::GetFriendInviteList() {
    CCQ7UILayerEx* row = CCQ7UILayerEx::simpleUI(kFriendFile, "facebook_list");
    // The row's buttons go to the same handler as those of the game-friend tab.
    if (row) row->setCommandTarget(this, &cFriendBaseScene::OnCommandBMFriend);
    return row;
}

// Builds the row for one reward step. A step that can be claimed now comes first; if there is
// none, the row shows progress towards the first of three steps for which getReward answers false.
// There is no row before the friend list has arrived, when no step is left to show, or when the
// table has no entry for the step.
CCQ7UILayerEx* cFriendBaseScene::GetFriendRewardList() {
    cGlobal* global = Global();
    if (!global->getIsReceivedSocialFriendList()) return nullptr;
    FriendInviteInfo& invite = global->getFriendInviteInfo();
    const int friends = global->GetAppFriendCount();
    int step = 0;
    const bool enabled = invite.IsEnableReward(friends, step);
    if (!enabled) {
        // Nothing can be claimed and the friend count has already reached the last threshold, so
        // there is no progress left to show.
        if (friends >= invite.LastRewardUserNum()) return nullptr;
        step = -1;
        for (int i = 0; i < 3 && step < 0; ++i)
            if (!invite.getReward(i)) step = i;
        if (step < 0) return nullptr;
    }
    const _INVITE_FRIEND_REWARD_INFO* row = invite.get_inviteFriendRewardInfofromIndex(step);
    if (!row) return nullptr;
    CCQ7UILayerEx* layer = CCQ7UILayerEx::simpleUI(kFriendFile, "facebook_reward");
    if (!layer) return nullptr;
    const int required = row->minInviteFriend;
    social::setText(layer, "<text>facebook", "");
    std::string gauge = Authored(layer, "<_text>txt_guagee");
    // Capped at the goal: 12 friends with 10 required read as 10 of 10.
    STRINGUTIL::replace(gauge, "##FacebookInviteFriend##", std::min(friends, required));
    STRINGUTIL::replace(gauge, "##MAX##", required);
    social::setText(layer, "<_text>txt_guagee", gauge);
    // 6 friends of 10 give 0.6 and 12 of 10 give 1. A requirement of 0 gives 0 instead of a
    // division by zero, and no bar is drawn then.
    const float ratio = required > 0 ? std::min(1.0f, static_cast<float>(friends) / static_cast<float>(required)) : 0.0f;
    if (gfx::Node* holder = layer->getControl("<_layer>gauge"); holder && ratio > 0) {
        if (CCQ7Sprite* bar = CCQ7Sprite::spriteMultiSceneWithFile(kGaugeFile, "gauge_Long_big3")) {
            holder->addChild(bar, 0, kTagGaugeBar);
            cUtil::UpdateGaugeWithLayer(holder, bar, ratio);
        }
    }
    if (gfx::Node* holder = layer->getControl("<layer>btn")) {
        const std::string amount = cUtil::NumToMoney(invite.getRewardCoin(step), 0, nullptr);
        // The active and the disabled button both go into the holder under different tags, with
        // opposite visibility, so exactly one is seen.
        if (CCQ7UILayerEx* claim = CCQ7UILayerEx::simpleUI(kFriendFile, "reward_list_btn")) {
            claim->setVisible(enabled);
            claim->setCommandTarget(this, &cFriendBaseScene::OnCommandFBFriendReward);
            social::setText(claim, "<_text>Ruby", amount);
            if (CCQ7Sprite* effect = CCQ7Sprite::spriteMultiSceneWithFile(kFriendFile, "reward_list_btn_ef")) {
                claim->addChild(effect);
                effect->playAnimation();
            }
            holder->addChild(claim, 0, kTagReward);
        }
        if (CCQ7UILayerEx* disabled = CCQ7UILayerEx::simpleUI(kFriendFile, "reward_list_btn_d")) {
            disabled->setVisible(!enabled);
            social::setEnabled(disabled, "<btn>askforfriend", false);
            social::setText(disabled, "<_text>Ruby", amount);
            holder->addChild(disabled, 0, kTagRewardDisabled);
        }
    }
    return layer;
}

// --- hearts ---

void cFriendBaseScene::UpdateLimitTime(float) {
    // Runs from the timer and once directly from startUpdate. It first asks the rows about their
    // hearts, then sets the footer, then sends a list request that has come due, and last decides
    // on the refresh button. The invitation layout has no list, so both pointers are tested where
    // they are used.
    CCQ7UILayerEx* content = getContent();
    CCQ7ScrollLayer* list = getList();
    int allowed = 0;
    // 0 means that no heart is being waited for. Rows that answer 500, 0 and 300 leave 300 here.
    m_nextHeartTime = 0;
    for (int i = 0; list && i < list->getItemCount(); ++i) {
        // The reward row, the separator lines and the request rows are of another type; the cast
        // skips them.
        auto* row = dynamic_cast<cFriendListItem*>(list->getItemByIndex(i));
        if (!row) continue;
        int64_t next = 0;
        if (row->updateBtn(next)) ++allowed;
        // The footer counts down to the soonest heart of the list.
        if (next > 0 && (m_nextHeartTime <= 0 || next < m_nextHeartTime)) m_nextHeartTime = next;
    }
    if (content) {
        // One friend who may get a heart is enough to show the send-to-all button; otherwise the
        // footer text takes over.
        if (allowed > 0) {
            social::setVisible(content, "<btn>sendallticket", true);
        } else {
            social::setVisible(content, "<btn>sendallticket", false);
            std::string footer;
            // With no waiting time known, or one that has already passed, there is nothing to
            // count down, so a fixed text is shown.
            if (m_nextHeartTime <= 0 || m_nextHeartTime <= ServerTimeNow()) {
                footer = Text("mg3597");
            } else {
                Q7String left;
                cUtil::GetTimeStr_DISPLAYTIME(SecondsUntil(m_nextHeartTime, ServerTimeNow()), &left);
                footer = Text("mg1786") + left.c_str();
            }
            social::setText(content, "<_text>sendallticket", footer);
            social::setVisible(content, "<_text>sendallticket", true);
        }
    }
    cGlobal* global = Global();
    // These background requests leave m_requestPending as it is, normally false, so the answer
    // does not rebuild the content under the player's hands.
    if (m_state == 1 && m_snsRefreshTime <= ServerTimeNow() && hasFacebook()) {
        Net()->SendCS_ASK_LOGIN_FRIENDINFO();
        m_snsRefreshTime = SaturatingAdd(ServerTimeNow(), kAutoRefresh);
    } else if (m_state == 2 && m_gameRefreshTime <= ServerTimeNow()) {
        Net()->SendCS_ASK_LOGIN_BOOKMARK_FRIENDINFO();
        m_gameRefreshTime = SaturatingAdd(ServerTimeNow(), kAutoRefresh);
    }
    const bool any = m_state == 1 ? (global->getFriendData() && !global->getFriendData()->empty())
                                  : (global->getBookMarkFriend() && !global->getBookMarkFriend()->empty());
    // The button needs at least one entry in the tab's data and an expired waiting time.
    social::setEnabled(content, "<btn>refresh", any && (m_state == 1 ? m_snsButtonTime : m_gameButtonTime) <= ServerTimeNow());
}

void cFriendBaseScene::manualRefresh(int tab) {
    // References, so the assignments below change the members of the chosen tab.
    int64_t& button = tab == 1 ? m_snsButtonTime : m_gameButtonTime;
    int64_t& refresh = tab == 1 ? m_snsRefreshTime : m_gameRefreshTime;
    if (button > ServerTimeNow()) return;
    button = SaturatingAdd(ServerTimeNow(), kButtonWait);
    // The refresh time lies kAutoRefresh after the last request, so this holds once kButtonWait
    // has passed since then. Take 60 and 10 as sample values and a request at time 0: at 5 the
    // test is 60 <= 55 and fails, at 10 it is 60 <= 60 and a new request goes out.
    if (refresh <= SaturatingAdd(ServerTimeNow(), kAutoRefresh - kButtonWait)) {
        refresh = SaturatingAdd(ServerTimeNow(), kAutoRefresh);
        if (tab == 1) {
            Net()->SendCS_ASK_LOGIN_FRIENDINFO();
        } else {
            Net()->SendCS_ASK_LOGIN_BOOKMARK_FRIENDINFO();
        }
    }
    // Disabled at once, also when no request was sent; UpdateLimitTime enables it again when its
    // time has come.
    social::setEnabled(getContent(), "<btn>refresh", false);
}

// Counts by what the rows show. SendHeartAll picks its rows by the same visible button, so the
// number in the question matches the rows it goes through.
int cFriendBaseScene::GetEnableHeartSendCount() {
    CCQ7ScrollLayer* list = getList();
    int count = 0;
    for (int i = 0; list && i < list->getItemCount(); ++i) {
        auto* row = dynamic_cast<cFriendListItem*>(list->getItemByIndex(i));
        CCQ7UILayer* buttons = row ? row->getButtonLayer() : nullptr;
        gfx::Node* heart = buttons ? buttons->getControl("<btn>recicve") : nullptr;
        count += heart && heart->isVisible();
    }
    return count;
}

// Goes by the data rather than the rows. The loop keeps overwriting the name, so with several
// matches the last one in map order is returned; askHeartAll uses the result when exactly one
// heart can be sent. Empty when nobody matches.
std::string cFriendBaseScene::GetEnableHeartUser() {
    cGlobal* global = Global();
    cMailBox* box = cSingleton<cMailBox>::sharedClass();
    auto mayReceive = [&](int64_t uid, bool blocks) {
        cSendSocialPointInfo* sent = box->GetSendSocialPointInfoByReceiveSNSUid(uid);
        // An earlier heart decides by its limit time alone. The block flag counts only for a user
        // with no such record.
        if (sent) return static_cast<int64_t>(sent->GetInfo()->limitDatetime) <= ServerTimeNow();
        return !blocks;
    };
    std::string name;
    if (m_state == 1) {
        if (!global->getIsReceivedSocialFriendList() || !global->getFriendData()) return name;
        for (const auto& entry : *global->getFriendData())
            if (entry.second && mayReceive(entry.second->getUserUID(), entry.second->getSPBlocked()))
                name = entry.second->getNickName();
    } else if (global->getBookMarkFriend()) {
        for (const auto& entry : *global->getBookMarkFriend()) {
            cBookMarkFriendInfo* bookmark = entry.second;
            if (bookmark && bookmark->getInfo()->friendType == 4 && mayReceive(entry.first, bookmark->getSPBlocked()))
                name = Field(bookmark->getInfo()->friendNickName, sizeof bookmark->getInfo()->friendNickName);
        }
    }
    return name;
}

void cFriendBaseScene::OnSendHeartAll(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name, -1)) return;
    if (strcasecmp(name, "<btn>yesBtn") == 0) {
        social::playSound(kSoundOk);
        SendHeartAll();
    }
    social::playSound(7);
    // Reached for yes and no alike, since either answer ends the question.
    closeMessageBox();
}

// Collects one record for each row with a visible heart button and sends them in a single message;
// with no records nothing is sent. The server's answer, message 18004, tells for each record
// whether it worked.
void cFriendBaseScene::SendHeartAll() {
    CCQ7ScrollLayer* list = getList();
    cGlobal* global = Global();
    std::vector<SEND_SPOINT_INFO> records;
    for (int i = 0; list && i < list->getItemCount(); ++i) {
        auto* row = dynamic_cast<cFriendListItem*>(list->getItemByIndex(i));
        CCQ7UILayer* buttons = row ? row->getButtonLayer() : nullptr;
        gfx::Node* heart = buttons ? buttons->getControl("<btn>recicve") : nullptr;
        if (!heart || !heart->isVisible()) continue;
        SEND_SPOINT_INFO record;
        // Sets the whole record to zero, so the fields not filled in below do not carry leftover
        // stack contents into the message.
        std::memset(&record, 0, sizeof record);
        record._cloverType = 1;
        const int64_t uid = row->getUserUID();
        if (m_state == 1) {
            cFriendInfo* info = global->GetFriendInfo(uid);
            // A friend without a valid connection number or uid is passed over; the remaining rows
            // are still sent.
            if (!info || info->getDBConnectID() <= 0 || uid <= 0) continue;
            record._recvDBConnectID = info->getDBConnectID();
            record._snsType = info->getSnsType();
            // At most 64 characters of the id are taken, and snprintf ends the text within the
            // field's size.
            std::snprintf(record._snsUID, sizeof record._snsUID, "%.64s", info->getPlayerID().c_str());
        } else {
            cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(uid);
            if (!bookmark || bookmark->getInfo()->connectNO <= 0 || uid <= 0 || bookmark->getInfo()->friendType != 4)
                continue;
            const BookMarkFriendInfo* info = bookmark->getInfo();
            record._recvDBConnectID = info->connectNO;
            record._snsType = info->snsType;
            std::snprintf(record._snsUID, sizeof record._snsUID, "%.64s", Field(info->snsUID, sizeof info->snsUID).c_str());
        }
        record._recvUserUID = uid;
        records.push_back(record);
    }
    if (!records.empty()) Net()->SendCS_ASK_SEND_SPOINT(records.data(), static_cast<int>(records.size()));
}

// Stops while the limit time of an earlier heart still lies ahead; a record whose time has passed
// does not count. Nothing is sent here: the message box that opens takes over from there.
void cFriendBaseScene::heartToOne(int64_t uid) {
    cBookMarkFriendInfo* bookmark = Global()->getBookMarkFriendInfo(uid);
    if (!bookmark || bookmark->getInfo()->connectNO <= 0) return;
    cSendSocialPointInfo* sent = cSingleton<cMailBox>::sharedClass()->GetSendSocialPointInfoByReceiveSNSUid(uid);
    if (sent && static_cast<int64_t>(sent->GetInfo()->limitDatetime) > ServerTimeNow()) return;
    cMessageBox::ShowPlokaSendMessageBox(1, uid, 0, std::string());
}

// --- texts ---

std::string cFriendBaseScene::FormatFriendCode(int64_t code) {
    const std::string digits = std::to_string(code);
    std::string out;
    // Length of the leading group, so the groups of three line up from the right. 12345678 has 8
    // digits, 8 % 3 is 2, and the result is "12 345 678"; 123456 starts with a full group and
    // gives "123 456".
    const size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (i == first || (i > first && (i - first) % 3 == 0))) out += ' ';
        out += digits[i];
    }
    return out;
}

void cFriendBaseScene::UpdatePlayerCode() { social::setText(getUILayer(), "<_text>friendcode", FormatFriendCode(cUtil::GetUserCsCode())); }

// Describes a span of time by its largest unit. The steps have to stay ordered from long to short,
// because the first one that is exceeded wins. The step for more than a year has no mark, so its
// text carries no number.
std::string cFriendBaseScene::getLateTime(long seconds) {
    const struct {
        long above;
        const char* key;
        const char* mark;
        long unit;
    } kSteps[] = {{31536000, "mg2201", nullptr, 1},
                  {2592000, "mg2202", "##MONTH##", 2592000},
                  {86400, "mg2203", "##DAY##", 86400},
                  {3600, "mg2204", "##HOUR##", 3600},
                  {60, "mg2205", "##MIN##", 60}};
    for (const auto& step : kSteps) {
        // The limit itself does not count as exceeded: 90000 s gives 1 day, while exactly 86400 s
        // falls through to the next step and gives 24 hours.
        if (seconds <= step.above) continue;
        std::string text = Text(step.key);
        if (step.mark) STRINGUTIL::replace(text, step.mark, static_cast<long long>(seconds / step.unit));
        return text;
    }
    // 60 s or less ends here, zero and negative spans included, and reads as 1 minute.
    std::string text = Text("mg2205");
    STRINGUTIL::replace(text, "##MIN##", 1);
    return text;
}

bool cFriendBaseScene::checkCanInvite(bool notify) { return cUtil::isCanFriendInvite(51, notify); }

void cFriendBaseScene::CallFBInvite() {
    if (TovikLogAPI* log = TovikLogAPI::getInstance()) log->InviteFriend(5);
    Net()->SendCS_KEEPTIME_EXPAND();
    cKZFacebook::inviteFriends();
}

// --- requests ---

void cFriendBaseScene::closeMessageBox() {
    if (cUiPopupLayer* layer = Popups()) layer->removeChildByTag(kTagMessageBox, true);
}

void cFriendBaseScene::info(int64_t uid) {
    // The bookmark list is searched first, then the recommendations; a uid found in neither is
    // ignored. A negative connection number stops the question as well.
    int connect = -1;
    if (cBookMarkFriendInfo* bookmark = Global()->getBookMarkFriendInfo(uid)) {
        connect = bookmark->getInfo()->connectNO;
    } else if (_stRECOMMAND_FRIEND_INFO* recommended = getRecommandFriend(uid)) {
        connect = recommended->DBConnectID;
    } else {
        return;
    }
    if (connect >= 0) cUtil::checkAskFriendInfo(uid, connect);
}

void cFriendBaseScene::addFriend(int64_t uid) {
    cBookMarkFriendInfo* bookmark = Global()->getBookMarkFriendInfo(uid);
    // A user already in the bookmark list brings a platform type of their own. For others, such as
    // a recommended player, the own account's type is sent.
    const int sns = bookmark ? bookmark->getInfo()->snsType : Global()->GetMyPlayerInfo()->UI.snsType;
    Net()->SendCS_ADD_BOOKMARKFRIEND(uid, sns, false);
}

// Asks before anything is deleted, with a text for each relation: 1 for a received request, 3 for
// a sent one, 4 for a friend. Other types open no box. The uid is put on the box, where
// OnCommandGetFriend finds it when the player agrees.
void cFriendBaseScene::rejectFriend(int64_t uid) {
    cBookMarkFriendInfo* bookmark = Global()->getBookMarkFriendInfo(uid);
    if (!bookmark) return;
    const char* text = nullptr;
    const char* title = nullptr;
    switch (bookmark->getInfo()->friendType) {
    case 3: text = "s6390"; title = "mg11012"; break;
    case 4: text = "s2924"; title = "mg3826"; break;
    case 1: text = "s6389"; title = "mg11011"; break;
    default: return;
    }
    std::string body = Text(text);
    STRINGUTIL::replace(body, "##OTHER_NICKNAME##",
                        Field(bookmark->getInfo()->friendNickName, sizeof bookmark->getInfo()->friendNickName));
    cMessageBox* box = cMessageBox::ShowMessageBox(1, body.c_str(), title, this, &cFriendBaseScene::OnCommandGetFriend);
    if (box) box->setUserData(AsData(uid));
}

// Serves the rows and also the box that rejectFriend opens. The box's answers are handled first,
// because their uid hangs on the box and not on the tapped button.
void cFriendBaseScene::OnCommandGetFriend(gfx::Node* sender, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name)) return;
    if (strcasecmp(name, "<btn>yesBtn") == 0 || strcasecmp(name, "<btn>noBtn") == 0 ||
        strcasecmp(name, "<btn>closeBtn") == 0) {
        cUiPopupLayer* layer = Popups();
        gfx::Node* box = layer ? layer->getChildByTag(kTagMessageBox) : nullptr;
        if (strcasecmp(name, "<btn>yesBtn") == 0) {
            // Has to be read before closeMessageBox removes the box that carries it; 0 means no
            // box or no uid, and nothing is deleted then.
            const int64_t uid = box ? UidOf(box) : 0;
            if (uid > 0) Net()->SendCS_DEL_BOOKMARKFRIEND(uid);
        }
        closeMessageBox();
        return;
    }
    const int64_t uid = UidOf(sender);
    if (strcasecmp(name, "<btn>cancel") == 0) {
        rejectFriend(uid);
    } else if (strcasecmp(name, "<btn>friend_list") == 0 || strcasecmp(name, "<btn>info") == 0) {
        info(uid);
    }
}

void cFriendBaseScene::OnCommandGetFriendListItem(gfx::Node* sender, void* command) {
    const char* name = static_cast<const char*>(command);
    // Silent here, because the sound depends on the command: kSoundOk for adding, 7 for the
    // others.
    if (!name || !social::commandPrologue(name, -1)) return;
    const int64_t uid = UidOf(sender);
    // Accepting a request and making one lead to the same server call.
    if (strcasecmp(name, "<btn>accept") == 0 || strcasecmp(name, "<btn>askforfriend") == 0) {
        social::playSound(kSoundOk);
        addFriend(uid);
        return;
    }
    social::playSound(7);
    if (strcasecmp(name, "<btn>reject") == 0) {
        rejectFriend(uid);
    } else if (strcasecmp(name, "<btn>info") == 0) {
        info(uid);
    }
}

// Asks whether the player found by the search should be added. While such a question is open a
// further answer is ignored, so the uid behind the question on screen does not change.
void cFriendBaseScene::onFound(int64_t uid, const std::string& nickname) {
    cUiPopupLayer* layer = Popups();
    if (!layer || layer->getChildByTag(kTagFoundBox)) return;
    std::string text = Text("mg2132");
    STRINGUTIL::replace(text, "##UserName##", nickname.empty() ? std::string("No Name") : nickname);
    cMessageBox* box = cMessageBox::ShowMessageBox(1, text.c_str(), "mg3847", this, &cFriendBaseScene::OnCommandIsSearchAdd);
    if (!box) return;
    box->setUserData(AsData(uid));
    // A tag of its own sets this box apart from the ordinary message box, so closeMessageBox
    // leaves it alone and OnCommandIsSearchAdd can find it.
    box->setTag(kTagFoundBox);
}

void cFriendBaseScene::OnCommandIsSearchAdd(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name)) return;
    cUiPopupLayer* layer = Popups();
    gfx::Node* box = layer ? layer->getChildByTag(kTagFoundBox) : nullptr;
    if (strcasecmp(name, "<btn>yesBtn") == 0 && box) {
        Net()->SendCS_ADD_BOOKMARKFRIEND(UidOf(box), -1, false);
        // Closed through its own method and not just removed, so the search popup hides its
        // keyboard without starting another search.
        if (auto* search = dynamic_cast<CCQ7Popup*>(layer->getChildByTag(kTagSearch))) search->closePopup();
    }
    if (layer) layer->removeChildByTag(kTagFoundBox, true);
}

// --- reward claim ---

void cFriendBaseScene::OnCommandFBFriendReward(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name, kSoundOk)) return;
    // A pending step means that an earlier claim still waits for its answer; a second tap must not
    // claim again.
    if (strcasecmp(name, "<btn>askforfriend") != 0 || m_pendingReward >= 0) return;
    cGlobal* global = Global();
    int step = 0;
    // Worked out anew at the tap, since the friend count may have changed after the row was drawn.
    if (!global->getFriendInviteInfo().IsEnableReward(global->GetAppFriendCount(), step)) return;
    const std::string id = global->getFacebookID();
    // The message counts steps from 1, so index 0 goes out as 1. An id longer than 256 characters
    // is sent as an empty text. The step is remembered only when the call reports success, so the
    // player can try again after a failure.
    if (Net()->sendCS_FRIENDCOUNT_EVENT_REWARD(step + 1, id.size() > 256 ? "" : id.c_str())) m_pendingReward = step;
}

void cFriendBaseScene::OnCommandDirectGet(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name)) return;
    if (strcasecmp(name, "<btn>yesBtn") == 0 || strcasecmp(name, "<btn>closeBtn") == 0) DirectGetProcFriendBaseScene(nullptr);
}

// One round of collecting reward mail. While the search finds something, DirectGetCommonFunc takes
// it; closing the goods popup calls this method again for the next round. -1 ends the chain, which
// closes the message box and clears the direct-receive flag.
void cFriendBaseScene::DirectGetProcFriendBaseScene(gfx::Node*) {
    cCallTrace::record("cFriendBaseScene::DirectGetProcFriendBaseScene");
    cGlobal* global = Global();
    cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
    if (navigation->GetDirectRewardVectorForMailUID(0, kRewardMailKind) == -1) {
        closeMessageBox();
        global->setIsDirectRecieve(false);
        return;
    }
    global->DirectGetCommonFunc(kRewardMailKind);
}

void cFriendBaseScene::DirectGetEffectForGoodsFriendBaseScene() {
    cCallTrace::record("cFriendBaseScene::DirectGetEffectForGoodsFriendBaseScene");
    cUiPopupLayer* layer = Popups();
    if (!layer) return;
    cDirectGetGoodsPopup* popup = cDirectGetGoodsPopup::create();
    if (!popup) return;
    gfx::Node* box = layer->getChildByTag(kTagMessageBox);
    // The popup sits on the popup layer and not on this scene, while the callback captures this;
    // the guard ties the call to the scene's lifetime.
    popup->setCloseCallback(m_life.guard([this](gfx::Node* sender) { DirectGetProcFriendBaseScene(sender); }));
    // Takes the z-order of the message box and is added after it, so it is drawn over the box; 0
    // when there is no box.
    layer->addChild(popup, box ? box->getLocalZOrder() : 0);
}

// --- commands ---

void cFriendBaseScene::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name, kSoundTab)) return;
    if (strcasecmp(name, "<btn>facebookfriend") == 0) {
        m_state = 1;
        // Opening a tab starts the waiting time of its refresh button again.
        m_snsButtonTime = SaturatingAdd(ServerTimeNow(), kButtonWait);
    } else if (strcasecmp(name, "<btn>gamefriend") == 0) {
        m_state = 2;
        m_gameButtonTime = SaturatingAdd(ServerTimeNow(), kButtonWait);
    } else {
        // An unknown name must not get as far as UpdateFriendScene, which could send requests.
        return;
    }
    UpdateFriendScene();
}

// Understands "tab" only. It answers 1 when the tab changed, and 0 for another command, a number
// outside 0 to 2, or the tab that is already open.
int cFriendBaseScene::onscriptCommandMessage(const char* command, int a, int) {
    if (!command || std::strcmp(command, "tab") != 0) return 0;
    if (a < 0 || a > 2 || a == m_state) return 0;
    m_state = a;
    UpdateFriendScene();
    return 1;
}

void cFriendBaseScene::openShare() {
    // The share button is hidden for an age-locked player; this test also covers the other
    // commands that lead here.
    if (ageLocked()) return;
    cUiPopupLayer* layer = Popups();
    if (!layer) return;
    layer->removeChildByTag(kTagShare, true);
    if (cPostMessagePopup* popup = create_func<cPostMessagePopup>::create(true)) layer->addChild(popup, 0, kTagShare);
}

// Refills the list without rebuilding the content, so the arrows have to be changed here too.
void cFriendBaseScene::toggleSort(int kind) {
    m_direction = m_direction == 1 ? 0 : 1;
    social::setVisible(getContent(), "<_scene>up", m_direction == 1);
    social::setVisible(getContent(), "<_scene>down", m_direction == 0);
    OrderByFriendList(getList(), m_direction, kind);
}

// A single recipient is asked about by name, any other number as a count: three visible hearts put
// 3 into the text. Sending waits for the answer in OnSendHeartAll.
void cFriendBaseScene::askHeartAll() {
    const int count = GetEnableHeartSendCount();
    std::string text;
    if (count == 1) {
        text = Text("s3258");
        STRINGUTIL::replace(text, "##NICKNAME##", GetEnableHeartUser());
    } else {
        text = Text("s5426");
        STRINGUTIL::replace(text, "##USERCOUNT##", count);
    }
    cMessageBox::ShowMessageBox(1, text.c_str(), "mg3825", this, &cFriendBaseScene::OnSendHeartAll);
}

void cFriendBaseScene::OnCommandFBFriend(gfx::Node* sender, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name)) return;
    if (strcasecmp(name, "<btn>friendranking") == 0) {
        toggleSort(1);
    } else if (strcasecmp(name, "<btn>refresh") == 0) {
        manualRefresh(1);
    } else if (strcasecmp(name, "<btn>sendallticket") == 0) {
        askHeartAll();
    } else if (strcasecmp(name, "<btn>invite") == 0) {
        CallFBInvite();
    } else if (strcasecmp(name, "<btn>list_02") == 0) {
        cUtil::checkAskFriendInfo(UidOf(sender), -1);
    }
}

void cFriendBaseScene::OnCommandBMFriend(gfx::Node* sender, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name)) return;
    if (strcasecmp(name, "<btn>friendranking") == 0) {
        toggleSort(2);
    } else if (strcasecmp(name, "<btn>sendallticket") == 0) {
        askHeartAll();
    } else if (strcasecmp(name, "<btn>refresh") == 0) {
        manualRefresh(2);
    } else if (strcasecmp(name, "<btn>recicve") == 0) {
        heartToOne(UidOf(sender));
    } else if (strcasecmp(name, "<btn>friend_list") == 0) {
        cUtil::checkAskFriendInfo(UidOf(sender), -1);
    } else if (strcasecmp(name, "<btn>search") == 0) {
        cUiPopupLayer* layer = Popups();
        if (!layer) return;
        // Leaves a single search popup under this tag, by which message 17000 and
        // OnCommandIsSearchAdd look it up.
        layer->removeChildByTag(kTagSearch, true);
        cFindFriendInputPopup* search = cFindFriendInputPopup::node();
        // When the layout has no place for the input field, Init answers false and the popup is
        // not added; being autoreleased, it then goes away by itself.
        if (search && search->InitFindFriendInput()) layer->addChild(search, 0, kTagSearch);
    } else if (strcasecmp(name, "<btn>social") == 0 || strcasecmp(name, "<_btn>WhatsApp") == 0 ||
               strcasecmp(name, "<_btn>Sarn") == 0 || strcasecmp(name, "<_btn>Ploka") == 0 ||
               strcasecmp(name, "<_btn>sms") == 0 || strcasecmp(name, "<_btn>twitter") == 0) {
        openShare();
    }
}

void cFriendBaseScene::OnCommandFBInvite(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name, kSoundOk)) return;
    if (strcasecmp(name, "<btn>facebook") != 0) return;
    // Tested before anything is sent: an age-locked player gets a notice and no connection
    // attempt.
    if (ageLocked()) {
        cUtil::ShowNoticeMessage("mg11216");
        return;
    }
    Net()->SendCS_KEEPTIME_EXPAND();
    cKZFacebook::connect(0);
}

void cFriendBaseScene::showBalloon(cFriendListItem* row, int64_t uid) {
    cUiPopupLayer* layer = Popups();
    gfx::Node* anchor = row ? row->getControl("<layer>btn_balloon") : nullptr;
    if (!layer || !anchor) return;
    layer->removeChildByTag(kTagBalloon, true);
    CCQ7UILayerEx* balloon = CCQ7UILayerEx::simpleUI(kFriendFile, "btn_balloon");
    if (!balloon) return;
    // The balloon lies on the popup layer, yet its commands go to the row it was opened for.
    balloon->setCommandTarget(row, &cFriendListItem::onCommandBalloon);
    int64_t clanId = 0;
    if (cFriendInfo* social = Global()->GetFriendInfo(uid)) clanId = social->getFamID();
    // A user may be in both lists. The larger id wins, so a clan known to either record counts,
    // and 0 means no clan.
    if (cBookMarkFriendInfo* bookmark = Global()->getBookMarkFriendInfo(uid)) clanId = std::max(clanId, bookmark->getFamID());
    social::setVisible(balloon, "<btn>02", clanId > 0);
    social::setVisible(balloon, "<btn>03", clanId <= 0);
    cClanManager* clan = cSingleton<cClanManager>::getInstance();
    // Disabled once CheckFamilySendInviteUser answers true for this user; without a clan manager
    // the button stays enabled.
    social::setEnabled(balloon, "<btn>03", !(clan && clan->CheckFamilySendInviteUser(uid)));
    gfx::Vec2 at = anchor->convertToWorldSpace(gfx::Vec2(0, 0));
    // Kept inside the list's clip: the balloon and the list move by the same amount, so it stays at its row.
    if (CCQ7ScrollLayer* list = getList()) {
        const gfx::Rect clip = list->getClippingRectInWorld();
        const gfx::Rect& box = balloon->getUIRect();
        float shift = 0;
        // With a clip from 100 to 500 and a balloon from 80 to 180, the shift is 20 and the
        // balloon ends up from 100 to 200. A balloon that sticks out at the top gets a negative
        // shift instead.
        if (at.y + box.getMinY() < clip.getMinY()) shift = clip.getMinY() - (at.y + box.getMinY());
        else if (at.y + box.getMaxY() > clip.getMaxY()) shift = clip.getMaxY() - (at.y + box.getMaxY());
        if (shift != 0) {
            at.y += shift;
            gfx::Node* content = list->getContainer();
            content->setPositionY(content->getPositionY() + shift);
            // The container was moved by hand, so the list has to work out again which rows are in
            // view.
            list->updateItemVisible();
        }
    }
    // Positions are in world coordinates up to here, as the clip is too; the conversion to the
    // layer's space comes last.
    balloon->setPosition(layer->convertToNodeSpace(at));
    layer->addChild(balloon, 0, kTagBalloon);
}

// --- recommendations ---

_stRECOMMAND_FRIEND_INFO* cFriendBaseScene::getRecommandFriend(int64_t uid) {
    // The pointer leads into m_recommend and holds until that entry goes: clearScene and message
    // 25063 empty the map.
    auto found = m_recommend.find(uid);
    return found == m_recommend.end() ? nullptr : &found->second;
}

void cFriendBaseScene::setRecommandFriend(const _stRECOMMAND_FRIEND_INFO& recommended) {
    // A second record for the same uid replaces the first.
    m_recommend[recommended.i64UserUID] = recommended;
}

// --- answers ---

void cFriendBaseScene::OnReceive(char* message, int id, int length) {
    // The reader is given the message's length. In each case a Take or TakeList that answers false
    // ends the handling before anything is changed.
    cGamePacketReader in(message, length);
    cGlobal* global = Global();
    switch (id) {
    case 17000: {
        int32_t code = 0;
        // Other result codes are ignored. The warning appears only while the search popup is still
        // open.
        if (!in.Take(&code) || code != kResultNoPlayer) return;
        cUiPopupLayer* layer = Popups();
        if (auto* search = dynamic_cast<cFindFriendInputPopup*>(layer ? layer->getChildByTag(kTagSearch) : nullptr))
            search->warningTextAction();
        return;
    }
    case 18004: {
        std::vector<SEND_SPOINT_INFO_RESULT_CL> results;
        if (!in.TakeList<uint16_t>(&results)) return;
        for (const SEND_SPOINT_INFO_RESULT_CL& result : results) {
            // A failed heart leaves no record behind, so heartToOne does not hold the player back
            // from another try.
            if (result.nRet == kSendHeartFailed) continue;
            const _SendSPointTable sent = result._sendSPointInfo;
            cSingleton<cMailBox>::sharedClass()->addSendSocialPointInfo(sent);
            if (TovikLogAPI* log = TovikLogAPI::getInstance()) log->SendHeart(sent.recvUserUID);
        }
        return;
    }
    case 25063: {
        std::vector<_stRECOMMAND_FRIEND_INFO> records;
        if (!in.TakeList<uint16_t>(&records)) return;
        // The new list replaces the old one entirely, and pointers from getRecommandFriend end
        // here.
        m_recommend.clear();
        for (const _stRECOMMAND_FRIEND_INFO& record : records) {
            const int64_t uid = record.i64UserUID;
            if (global->GetFriendInfo(uid)) continue;
            cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(uid);
            // Friends (4) and players who already have a request from here (3) are not
            // recommended. Someone whose own request is waiting (1) stays in.
            if (bookmark && (bookmark->getInfo()->friendType == 3 || bookmark->getInfo()->friendType == 4)) continue;
            m_recommend[uid] = record;
        }
        if (IsCurrent()) UpdateFriendScene();
        return;
    }
    case 25066: {
        int64_t code = 0;
        if (!in.Take(&code)) return;
        cUiPopupLayer* layer = Popups();
        if (!layer) return;
        char text[32];
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(code));
        layer->removeChildByTag(kTagPlayerCode, true);
        if (cViewPlayerCodePopup* popup = cViewPlayerCodePopup::node(Q7String(text))) layer->addChild(popup, 0, kTagPlayerCode);
        return;
    }
    case 25067: {
        USERINFO found;
        if (!in.Take(&found)) return;
        onFound(found.userUID, Field(found.NickName, sizeof found.NickName));
        return;
    }
    case 25072: {
        if (!IsCurrent()) return;
        UpdateFriendScene();
        // The box is shown only for a claim made in this scene; the message refreshes the screen
        // in either case.
        if (m_pendingReward >= 0) {
            FriendInviteInfo& invite = global->getFriendInviteInfo();
            const _INVITE_FRIEND_REWARD_INFO* row = invite.get_inviteFriendRewardInfofromIndex(m_pendingReward);
            std::string text = Text("mg4145");
            // Should the table have no entry for the step, the text shows 0 friends.
            STRINGUTIL::replace(text, "##FRIENDCOUNT##", row ? row->minInviteFriend : 0);
            STRINGUTIL::replace(text, "##FACEBOOKREWARD##", cUtil::NumToMoney(invite.getRewardCoin(m_pendingReward), 0, nullptr));
            cMessageBox::ShowMessageBox(0, text.c_str(), "mg2065", this, &cFriendBaseScene::OnCommandDirectGet);
            // Opens the way for the next claim, which OnCommandFBFriendReward refuses while a step
            // is set. The texts above still needed the step, so it is cleared after them.
            m_pendingReward = -1;
        }
        if (cGNBManager* bars = cSingleton<cGNBManager>::getInstance()) bars->updateNew();
        return;
    }
    default: return;
    }
}
