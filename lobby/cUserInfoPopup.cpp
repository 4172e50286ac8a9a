// @file The user-info popup (user page, statistics, weekly and all-time records with the game history) and the
// seat tooltip of story mode.
#include "lobby/cUserInfoPopup.h"

#include <strings.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "clan/cClanManager.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cProbe.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cDataFileManager.h"
#include "data/cFriendInfo.h"
#include "data/cGameResultHistoryInfo.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/ActionComposites.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/CUIHud.h"
#include "ui/CCQ7PopupX.h"
#include "ingame/scene/cResult.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGameResultHistoryLayer.h"
#include "lobby/cPlayerStatInfoTab.h"
#include "ui/cProfileScene.h"
#include "net/cNet.h"
#include "social/cGreetingInputPopup.h"
#include "story/CStoryModeManager.h"
#include "story/STORYMODE.h"
#include "text/SaturatingMath.h"
#include "text/UtilTableAccess.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "text/LocalizeUtils.h"
#include "data/cTarnelItemManager.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "ui/CCQ7UILayerEx.h"
#include "progress/cCollectionBalloon.h"
#include "ui/cMessageBox.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

namespace {

using utiltables::Field;


// Fills and places the user-info popup from a copied user record, and builds the small seat
// tooltip. showWihtUserInfo chooses type and starting tab, show creates the popup, setInfo copies
// and draws the record, and place attaches it to the parent that suits the scene; get finds it
// again by the same rules. A tab change stores m_view and then calls setView, which shows the
// matching hosts and rebuilds that tab's page under kPageTag. Commands from the pages come back to
// onCommand.
cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }
cNet* Net() { return cSingleton<cNet>::sharedClass(); }

int SceneId() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // Without a scene manager the id is -1, and callers then go on to the popup layer lookup.
    return scenes ? static_cast<int>(scenes->getCurSceneID()) : -1;
}

gfx::Node* CurrentScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScene() : nullptr;
}

gfx::Node* PopupLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScenePopupLayer() : nullptr;
}

CSceneGame* GameScene() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    return data ? data->getGameScene() : nullptr;
}

cResult* ResultView() {
    gfx::Node* scene = CurrentScene();
    // The result view is a child of the current scene, so it can be present while the scene id is
    // still the in-game one; place and get depend on this.
    return scene ? dynamic_cast<cResult*>(scene->getChildByTag(cUserInfoPopup::kResultViewTag)) : nullptr;
}

void Sound(int se) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(se, false);
}

std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    // Without a string table the key itself is returned, so the caller still has something to
    // show.
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

std::string Replaced(const char* key, const char* from, const std::string& to) {
    std::string text = Text(key);
    // The search goes on behind the inserted text. A nickname that itself contains the mark is
    // therefore not replaced again, and the loop ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, std::strlen(from), to);
    return text;
}

// Names are matched without regard to case, and a null name matches nothing.
bool Is(const char* name, const char* command) { return name && ::strcasecmp(name, command) == 0; }

}  // namespace

// ---- records ----

int cUserInfoPopup::winRate(int wins, int losses) {
    // The sum is made in doubles so that two large counts cannot overflow an int. The rate is cut,
    // not rounded: 2 wins and 1 loss give 66. No games give 0, which also avoids a division by
    // zero.
    const double games = static_cast<double>(wins) + static_cast<double>(losses);
    if (games <= 0.0) return 0;
    return ClampToInt32(TruncateToInt64(static_cast<double>(wins) / games * 100.0));
}

// Collects the user's entries from the global history map, newest game first. The pointers are
// borrowed from that map, so use them before it can change. The stable sort leaves entries with
// equal end dates in map order.
std::vector<const cGameResultHistoryInfo*> cUserInfoPopup::historyOf(int64_t uid) {
    std::vector<const cGameResultHistoryInfo*> list;
    cGlobal* global = Global();
    cGlobal::GameHistoryMap* history = global ? global->getGameHistory() : nullptr;
    if (!history) return list;
    for (const auto& entry : *history)
        if (entry.second && entry.second->getTargetUserUID() == uid) list.push_back(entry.second);
    std::stable_sort(list.begin(), list.end(), [](const cGameResultHistoryInfo* a, const cGameResultHistoryInfo* b) {
        return a->getInfo().gameEndDate > b->getInfo().gameEndDate;
    });
    return list;
}

// The oldest request time decides, so one stale entry is enough to refresh the whole list. With
// entries requested at 100 and 500, the age is counted from 100. An empty list needs a refresh as
// well.
bool cUserInfoPopup::historyNeedsRefresh(int64_t uid, int64_t now) {
    const std::vector<const cGameResultHistoryInfo*> list = historyOf(uid);
    if (list.empty()) return true;
    int64_t oldest = list.front()->getRequestTime();
    for (const cGameResultHistoryInfo* info : list) oldest = std::min(oldest, info->getRequestTime());
    return SecondsSince(oldest, now) >= kHistoryRefreshSeconds;
}

// ---- creation and placement ----

cUserInfoPopup* cUserInfoPopup::node(bool stage) { return create_func<cUserInfoPopup>::create(stage); }

cUserInfoPopup::~cUserInfoPopup() = default;

bool cUserInfoPopup::init(bool stage) {
    m_stage = stage;
    // The flag picks the layout: story mode has two scenes of its own, and the tabbed popup uses
    // the third.
    const char* scene = stage ? (STORYMODE::IsEpisodeQuestMode() ? "Episode_Info_Pop" : "stage_Info_Pop") : "infopop1_N";
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, scene, true, 1)) return false;
    setTag(kTag);
    setCommandTarget(this, &cUserInfoPopup::onCommand);
    setIsKeypad_closePopupEnabled(true);
    // The stage layouts skip the tab labels; for the tabbed one this sets them before a record has
    // arrived.
    if (!stage) setTab(m_view);
    return true;
}

// Chooses the parent by scene: the result view first, then the game scene, then the popup layer.
// get repeats this order to find the popup again, so a change here has to be made there too.
void cUserInfoPopup::place(cUserInfoPopup* popup) {
    if (!popup) return;
    const int scene = SceneId();
    cResult* result = ResultView();
    if ((scene == SCENE_INGAME && result) || scene == SCENE_GAMERESULT) {
        // In the result scene a missing result view ends the call with the popup unattached; the
        // popup layer is not tried.
        if (!result) return;
        // Removing the tag first means a second request replaces the open popup instead of
        // stacking on it.
        result->removeChildByTag(kTag);
        result->addChild(popup, result->takeChildZOrder(), kTag);
        return;
    }
    if (scene == SCENE_INGAME) {
        // In game without a game scene the code falls through to the popup layer.
        if (CSceneGame* game = GameScene()) {
            game->removeChildWithZorderTag(kInGameGroup, kInGameIndex);
            game->addChildWithZorderTag(popup, kInGameGroup, kInGameIndex);
            return;
        }
    }
    if (gfx::Node* layer = PopupLayer()) {
        layer->removeChildByTag(kTag);
        layer->addChild(popup, 0, kTag);
    }
}

// Looks in the place where place would put a popup now. If the scene has changed since, the parent
// may be a different one and the result null. The casts also give null when another kind of node
// holds the tag.
cUserInfoPopup* cUserInfoPopup::get() {
    const int scene = SceneId();
    cResult* result = ResultView();
    if ((scene == SCENE_INGAME && result) || scene == SCENE_GAMERESULT)
        return result ? dynamic_cast<cUserInfoPopup*>(result->getChildByTag(kTag)) : nullptr;
    if (scene == SCENE_INGAME) {
        if (CSceneGame* game = GameScene())
            return dynamic_cast<cUserInfoPopup*>(game->getChildWithZorderTag(kInGameGroup, kInGameIndex));
    }
    gfx::Node* layer = PopupLayer();
    return layer ? dynamic_cast<cUserInfoPopup*>(layer->getChildByTag(kTag)) : nullptr;
}

cUserInfoPopup* cUserInfoPopup::show(const _USER_POP_INFO* info, eInfoPopupType type, eInfoViewType view) {
    cUserInfoPopup* popup = node(false);
    if (!popup) return nullptr;
    // The popup is filled before it is attached, so it does not appear half empty.
    popup->setInfo(info, type, view);
    place(popup);
    return popup;
}

void cUserInfoPopup::showWihtUserInfo(const _USER_POP_INFO& info) {
    if (cProbe::Listener* probe = cProbe::listener()) probe->userInfoPopupAsked(info);
    cCallTrace::recordCall("cUserInfoPopup::showWihtUserInfo", std::to_string(info.stUserDetailInfo.userUID));
    cGlobal* global = Global();
    if (!global) return;
    // The type comes from comparing uids; without an own player record the user counts as someone
    // else.
    cPlayer* me = global->GetMyPlayerInfo();
    const eInfoPopupType type =
        me && me->getUserUid() == info.stUserDetailInfo.userUID ? eInfoPopupType_My : eInfoPopupType_Other;
    eInfoViewType view = eInfoViewType_User;
    const int asked = global->getInfoPopupViewType();
    // The requested view is used once: 1 (stat) and 2 (weekly) are taken and reset to 0, so that
    // the next popup starts on the user tab again. Other values are left alone and also open the
    // user tab.
    if (asked == 1 || asked == 2) {
        view = static_cast<eInfoViewType>(asked);
        global->setInfoPopupViewType(0);
    }
    show(&info, type, view);
}


// Like the two functions below, this acts on the popup that is open now and does nothing when
// there is none, so callers need not check first.
void cUserInfoPopup::updateGreting() {
    if (cUserInfoPopup* popup = get()) popup->setGreting();
}

void cUserInfoPopup::updateBottomButton(bool invited) {
    if (cUserInfoPopup* popup = get()) popup->setBottomButton(invited);
}

void cUserInfoPopup::updateHistoryInfo() {
    cCallTrace::record("cUserInfoPopup::updateHistoryInfo");
    if (cUserInfoPopup* popup = get()) popup->setHistoryInfo();
}

// ---- filling ----

bool cUserInfoPopup::isComputerPlayer() const { return cUtil::getIsAIPlayer(m_info.stUserDetailInfo.userUID); }

// A null layer, one of another class or an unknown name makes this a no-op. The fill methods rely
// on that, since the layouts do not all hold the same controls.
void cUserInfoPopup::SetVisibleControl(gfx::Node* layer, const char* name, bool visible) {
    gfx::Node* control = nullptr;
    if (auto* ui = dynamic_cast<CCQ7UILayer*>(layer)) control = ui->getControl(name);
    if (control) control->setVisible(visible);
}

void cUserInfoPopup::setEnabledControl(gfx::Node* layer, const char* name, bool enabled) {
    auto* ui = dynamic_cast<CCQ7UILayer*>(layer);
    if (CCQ7MenuItemSprite* button = ui ? ui->getControlAsCCQ7MenuItemSprite(name) : nullptr)
        button->setEnabled(enabled);
}

void cUserInfoPopup::setText(gfx::Node* layer, const char* name, const std::string& text) {
    auto* ui = dynamic_cast<CCQ7UILayer*>(layer);
    if (CCQ7Font* font = ui ? ui->getControlAsCCQ7Font(name) : nullptr) font->setText(text.c_str());
}

// Removes the host's current page before loading the new one, so a failed load leaves the host
// empty and returns null. setItmeInfo uses that null to try a second layout. Pointers to the old
// page or its controls must not be used after this call.
CCQ7UILayerEx* cUserInfoPopup::replacePage(gfx::Node* host, const char* scene) {
    if (!host) return nullptr;
    host->removeChildByTag(kPageTag);
    CCQ7UILayerEx* page = CCQ7UILayerEx::simpleUI(kFile, scene);
    if (!page) return nullptr;
    page->setCommandTarget(this, &cUserInfoPopup::onCommand);
    host->addChild(page, 0, kPageTag);
    return page;
}

// Null until the user page has been built. Fetch it anew after a rebuild, because replacePage
// swaps the node.
CCQ7UILayerEx* cUserInfoPopup::getItemInfoLayer() const {
    gfx::Node* host = getControl("<layer>info");
    return host ? dynamic_cast<CCQ7UILayerEx*>(host->getChildByTag(kPageTag)) : nullptr;
}

// The stat and weekly pages share this host and tag, so building one removes the other.
CCQ7UILayerEx* cUserInfoPopup::getRecordLayer() const {
    gfx::Node* host = getControl("<layer>info_weekly");
    return host ? dynamic_cast<CCQ7UILayerEx*>(host->getChildByTag(kPageTag)) : nullptr;
}

CCQ7UILayerEx* cUserInfoPopup::getBottomLayer() const {
    gfx::Node* host = getControl("<layer>btn");
    return host ? dynamic_cast<CCQ7UILayerEx*>(host->getChildByTag(kPageTag)) : nullptr;
}

gfx::Node* cUserInfoPopup::getListHost() const {
    gfx::Node* list = getControl("<scroll>list");
    // A scroll layer moves its container, so rows must be added there to scroll; any other node is
    // used directly.
    if (auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(list)) return scroll->getContainer();
    return list;
}

// Takes a new record and redraws the popup. m_type and m_view are set first because the methods
// that follow branch on them. On a new popup the first setGreting finds no user page yet, but it
// does refresh the own greeting in the copy; setView then builds the page from it. A null record
// changes nothing.
void cUserInfoPopup::setInfo(const _USER_POP_INFO* info, eInfoPopupType type, eInfoViewType view) {
    if (!info) return;
    // The record is copied, so the caller's may go away and the popup can change its own.
    m_info = *info;
    m_type = type;
    m_view = view;
    setUserInfo();
    setGreting();
    setChangeButton();
    setView();
    setBottomButton(false);
    setTab(view);
}

void cUserInfoPopup::setTab(eInfoViewType view) {
    static const char* const kTabs[] = {"user", "stat", "weekly", "total"};
    for (int i = 0; i < 4; ++i) {
        const std::string normal = std::string("<_text>") + kTabs[i];
        // Each tab has a normal label and a "_d" label, and the chosen tab shows the latter. The
        // loop index is compared with the view, so the array order must match the enum values 0 to
        // 3.
        SetVisibleControl(this, normal.c_str(), i != view);
        SetVisibleControl(this, (normal + "_d").c_str(), i == view);
    }
}

// Shows the hosts the current view needs and hides the others, then rebuilds that view's page. Set
// m_view before the call, since the page builders return at once when it does not match.
void cUserInfoPopup::setView() {
    const int v = m_view;
    SetVisibleControl(this, "<scroll>list", v == eInfoViewType_Total);
    SetVisibleControl(this, "<layer>info", v == eInfoViewType_User);
    SetVisibleControl(this, "<layer>info_weekly", v == eInfoViewType_Stat || v == eInfoViewType_Weekly);
    SetVisibleControl(this, "<scene>bg3", v != eInfoViewType_User);
    SetVisibleControl(this, "<layer>btn", v == eInfoViewType_User);
    SetVisibleControl(this, "<scene>line1", v == eInfoViewType_Total);
    SetVisibleControl(this, "<scene>line2", v == eInfoViewType_Total);
    static const char* const kTabButtons[] = {"<btn>user", "<btn>stat", "<btn>weekly", "<btn>total"};
    // The current tab's button is disabled, so pressing it again cannot trigger a rebuild.
    for (int i = 0; i < 4; ++i) setEnabledControl(this, kTabButtons[i], i != v);
    switch (m_view) {
    case eInfoViewType_User: setItmeInfo(); break;
    case eInfoViewType_Stat: setStatInfo(); break;
    case eInfoViewType_Weekly: setWeeklyInfo(); break;
    case eInfoViewType_Total:
        // The summary page has z-order 0 and the rows start at 1 in the same list. Their tags
        // differ, so the history can be redrawn without touching the summary.
        setTotalInfo();
        setHistoryInfo();
        break;
    }
}

void cUserInfoPopup::setUserInfo() {
    SetVisibleControl(this, "<scene>bg3", false);
    if (auto* font = getControlAsCCQ7Font("<text>nickname")) {
        // The layout's original text still holds the mark after an earlier fill has overwritten
        // the shown text, so the name can be set again.
        std::string text = font->getOriginalText().c_str();
        if (text.empty()) text = "##PLAYERNAME##";
        const std::string nick = Field(m_info.stUserDetailInfo.NickName);
        const size_t at = text.find("##PLAYERNAME##");
        // 14 is the length of ##PLAYERNAME##. A layout text without the mark stays as it is.
        if (at != std::string::npos) text.replace(at, 14, nick);
        font->setText(text.c_str());
    }
    // All four start hidden; an icon button appears below only after its sprite could be loaded.
    for (const char* name : {"<scene>icon1_off", "<scene>icon2_off", "<btn>icon1", "<btn>icon2"})
        SetVisibleControl(this, name, false);
    const _FRIEND_INFO& user = m_info.stUserDetailInfo;
    if (LocalizeUtils::IsEnableFuncID(14)) {
        const char* next = "<_layer>icon1";
        if (user.bNationPlayer == 1) {
            if (addFittedIcon(getControl("<_layer>icon1"), "gold_5p0")) SetVisibleControl(this, "<btn>icon1", true);
            next = "<_layer>icon2";
        }
        const char* place = nullptr;
        cGlobal* global = Global();
        if (cGlobal::NationRankMap* ranks = global ? global->getLastWeekNationInfo() : nullptr) {
            for (const auto& entry : *ranks) {
                if (Field(entry.second.nation) != Field(user.nation)) continue;
                const int at = entry.second.lastWeekRank;
                // Places 1 to 3 of last week have an icon; any lower place gives null and shows
                // none.
                place = at == 1 ? "gold_5p" : at == 2 ? "gold_3p" : at == 3 ? "gold_2p" : nullptr;
            }
        }
        if (place && addFittedIcon(getControl(next), place)) SetVisibleControl(this, "<btn>icon2", true);
    } else {
        for (const char* name : {"<scene>buff_bg", "<btn>icon1", "<btn>icon2"}) SetVisibleControl(this, name, false);
    }
    if (gfx::Node* flag = getControl("<_layer>flag")) cUtil::SetNationFlag(flag, Field(user.nation).c_str(), false, false);
    // A stage popup is done here; what follows concerns the tabbed popup and the player's own
    // ticket.
    if (m_type == eInfoPopupType_Stage) return;
    setIconButtonsSelectScale();
    SetVisibleControl(this, "<btn>VIP", false);
    cPlayer* me = Global() ? Global()->GetMyPlayerInfo() : nullptr;
    if (isOwn() && me && me->hasDiaTicket()) {
        SetVisibleControl(this, "<btn>VIP", true);
        if (gfx::Node* layer = getControl("<_layer>VIP")) {
            // Emptying the layer first keeps a second fill from stacking badges.
            layer->removeAllChildren();
            if (CCQ7UILayer* vip = CCQ7UILayer::simpleUI(kFile, "VIP")) {
                const int ticket = me->UI.SubScription_info.SubscriptionID;
                // Two ticket ids have a picture; any other id leaves both hidden.
                SetVisibleControl(vip, "<scene>vip01", ticket == 100003);
                SetVisibleControl(vip, "<scene>vip02", ticket == 100004);
                layer->addChild(vip);
            }
        }
    }
}

// Loads a scene sprite, scales it to fit the layer and centres it. False means that the layer or
// the sprite is missing, and callers then leave the matching button hidden.
bool cUserInfoPopup::addFittedIcon(gfx::Node* layer, const char* scene, const char* file) {
    if (!layer) return false;
    CCQ7Sprite* icon = CCQ7Sprite::spriteSceneWithFile(file, scene);
    if (!icon) return false;
    // A scene sprite measures by its bounding box; its content size stays empty.
    gfx::Rect bounds;
    const gfx::Size own = icon->aniGetBoundingRect(bounds, true) ? bounds.size : icon->getContentSize();
    const gfx::Size& room = layer->getContentSize();
    // The smaller ratio keeps the proportions and fits both sides: an 80 by 50 sprite in a 40 by
    // 40 layer is scaled by 0.5 to 40 by 25. With an empty size the scale stays as it was, which
    // avoids a division by zero.
    if (own.width > 0 && own.height > 0 && room.width > 0 && room.height > 0)
        icon->setScale(std::min(room.width / own.width, room.height / own.height));
    icon->setPosition(gfx::Vec2(room.width / 2.0f, room.height / 2.0f));
    layer->addChild(icon);
    return true;
}

void cUserInfoPopup::setChangeButton() {
    // In game and for computer players the button gives way to a still picture with its own label.
    const bool fixed = SceneId() == SCENE_INGAME || isComputerPlayer();
    SetVisibleControl(this, "<scene>change_off", fixed);
    SetVisibleControl(this, "<btn>change", !fixed);
    if (fixed) {
        setText(this, "<_text>change_off", Text("mg3224"));
    } else {
        // The label depends on m_view, so callers store the new view before they call this.
        setText(this, "<_text>change", Text(m_view == eInfoViewType_User ? "mg3224" : "mg3223"));
    }
    cDataFileManager* tables = utiltables::Tables();
    const bool rankingOpen = tables && tables->CheckUseMenuListData(7);
    SetVisibleControl(this, "<scene>dark01", rankingOpen);
    SetVisibleControl(this, "<scene>dark02", rankingOpen);
}

// Refreshes the greeting text and the edit button. For the own record the greeting is taken from
// the live player data, so a changed greeting shows without reloading the popup.
void cUserInfoPopup::setGreting() {
    CCQ7UILayerEx* page = getItemInfoLayer();
    if (isOwn()) {
        if (cPlayer* me = Global() ? Global()->GetMyPlayerInfo() : nullptr) {
            // The buffer is zeroed and at most its size minus one bytes are copied, so the text
            // stays terminated even when the source fills its field.
            std::memset(m_info.stUserDetailInfo.Greeting, 0, sizeof(m_info.stUserDetailInfo.Greeting));
            std::memcpy(m_info.stUserDetailInfo.Greeting, me->UI.Greeting,
                        strnlen(me->UI.Greeting, sizeof(m_info.stUserDetailInfo.Greeting) - 1));
        }
    }
    // On other tabs there may be no user page; the copy is updated all the same and is used when
    // the page is next built.
    if (!page) return;
    const std::string greeting = Field(m_info.stUserDetailInfo.Greeting);
    setText(page, "<text>greeting", greeting.empty() ? Text("s2370") : greeting);
    const int scene = SceneId();
    // Editing is offered on the own user tab outside a room and a game. onCommand tests owner and
    // scene again before it opens the input.
    SetVisibleControl(page, "<_btn>edit",
                      m_view == eInfoViewType_User && isOwn() && scene != SCENE_ROOM && scene != SCENE_INGAME);
}

// Builds the user tab from the stored record. The page has to be attached first, because
// setGreting and setFamilyInfo look it up through its host.
void cUserInfoPopup::setItmeInfo() {
    if (m_view != eInfoViewType_User) return;
    const bool live = useLiveLayout();
    CCQ7UILayerEx* page = replacePage(getControl("<layer>info"), live ? "infoPop_user_N_live" : "infoPop_user_N_2_live");
    // When the "_live" scene cannot be loaded, the plain scene of the same layout is tried; if
    // that fails too, the host stays empty.
    if (!page) page = replacePage(getControl("<layer>info"), live ? "infoPop_user_N" : "infoPop_user_N_2");
    if (!page) return;
    const _FRIEND_INFO& user = m_info.stUserDetailInfo;
    bool buffs = false;
    // One entry with a positive collection id is enough to show the lit button. Both buttons lead
    // to the same command.
    for (const stCOLLECTION_BUFF& buff : user.stEquipcharacterCollection) buffs = buffs || buff.nCollectionID > 0;
    SetVisibleControl(page, "<btn>buff_on", buffs);
    SetVisibleControl(page, "<btn>buff_off", !buffs);
    SetCharacterName(page);
    SetCharacter(page);
    SetLevel(page);
    SetDice(page);
    SetAbillity(page);
    SetSpecialAbility(page);
    SetMagicItem(page);
    setCurrentRankInfo(page);
    setGreting();
    setBottomButton(false);
    if (gfx::Node* picture = page->getControl("<_layer>FB")) {
        picture->removeAllChildren();
        // The widget expects a USERINFO, so a zeroed one is filled with the uid, picture and card
        // from the friend record.
        USERINFO shown{};
        shown.userUID = user.userUID;
        std::memcpy(shown.snsPicURL, user.snsPic, sizeof(user.snsPic));
        shown.stCharInfo = user.charInfo;
        if (cProfileScene* widget = cProfileScene::node()) {
            widget->initWithUserInfo(&shown, nullptr, nullptr);
            widget->updateSize(picture->getContentSize(), true);
            picture->addChild(widget);
        }
    }
    // Must run after the page is in place, since the clan box goes inside it.
    setFamilyInfo();
}

// The page can be the popup itself: setInfoAI passes this, as the stage layout holds these
// controls directly. The text stays untouched when the card is not in the item table.
void cUserInfoPopup::SetCharacterName(CCQ7UILayer* page) {
    cTarnelItemManager* items = utiltables::Items();
    const _ITEM_INFO* card = items ? items->GetItemInfo(m_info.stUserDetailInfo.charInfo.itemInfoUID) : nullptr;
    if (page && card) setText(page, "<text>name_character", Text(Field(card->nameKey).c_str()));
}

void cUserInfoPopup::SetCharacter(CCQ7UILayer* page) {
    const stCHARINFO& card = m_info.stUserDetailInfo.charInfo;
    if (gfx::Node* token = page ? page->getControl("<layer>token") : nullptr) {
        token->setVisible(true);
        // The token is drawn from card, level, rank and score together, so those fields must be in
        // m_info before the call.
        cUtil::addCharacterToken(token, card.itemInfoUID, card.nUpgradeLevel, m_info.currentRank, m_info.currentScore,
                                 true, 0, 0, "Idle");
    }
}

void cUserInfoPopup::SetLevel(CCQ7UILayer* page) {
    if (page)
        setText(page, "<text>txt_Lv",
                Replaced("mgi2161", "##CARDLEVEL##", std::to_string(m_info.stUserDetailInfo.charInfo.nUpgradeLevel)));
}

void cUserInfoPopup::SetDice(CCQ7UILayer* page) {
    gfx::Node* dice = page ? page->getControl("<_layer>Dice") : nullptr;
    if (!dice) return;
    // The previous icon goes first. If the item is unknown, the place stays empty and does not
    // keep an old dice.
    dice->removeChildByTag(kDiceIconTag);
    cTarnelItemManager* items = utiltables::Items();
    if (const _ITEM_INFO* item = items ? items->GetItemInfo(m_info.stUserDetailInfo.charInfo.EquipDiceItemInfoUID) : nullptr) {
        const std::string file = "spr/" + Field(item->imageFileName);
        if (CCQ7Sprite* icon = cUtil::AddItemIcon(dice, file.c_str(), Field(item->imageSceneName).c_str(), false, 0))
            icon->setTag(kDiceIconTag);
    }
}

// Chooses the grade text in three steps, each overriding the one before: the default text, the
// tier name for a ranked or active player, and the rank number for places 1 to 300. Rank 250 shows
// the number, while rank 301 shows the tier name. The number also needs a positive count of ranked
// users. The user tab and the weekly tab both use this.
void cUserInfoPopup::setCurrentRankInfo(CCQ7UILayer* page) {
    if (!page) return;
    const int rank = m_info.currentRank;
    const int64_t score = m_info.currentScore;
    // Widening the first operand to 64 bits keeps the sum from overflowing.
    const bool weekly = int64_t{m_info.currentWinNum} + m_info.currentLoseNum > 0;
    std::string text = Text("mg3203");
    if (rank >= 1 || weekly) {
        // An unranked player who has games this week is looked up with rank 0, so the score has to
        // decide.
        if (const _ALLRANK_REWARD_INFO* tier = cUtil::GetAllRankRewardInfo(rank >= 1 ? rank : 0, score, 0, false))
            text = Text(Field(tier->szGradeName).c_str());
    }
    cGlobal* global = Global();
    if (global && global->getMyCurrentAllRankTotalUser() > 0 && rank >= 1 && rank <= 300)
        text = Replaced("mg3596", "##ranking##", std::to_string(rank));
    if (gfx::Node* emblem = page->getControl("<_layer>rank")) cUtil::addRankEmblem(emblem, score, rank);
    setText(page, "<_text>grade", text);
    setText(page, "<_text>score_number", cUtil::NumToMoney(score, -1, nullptr));
    placeTrophy(page);
    cDataFileManager* tables = utiltables::Tables();
    // Missing tables count as unlocked, which also means that tables is not null inside the locked
    // branch.
    const bool locked = tables && !tables->CheckUseMenuListData(7);
    SetVisibleControl(page, "<scene>lockbg", locked);
    SetVisibleControl(page, "<scene>bg", !locked);
    if (locked) {
        const DropDownMenu* menu = tables->GetMenuListData(7);
        std::string lock = Text("mg3203");
        if (auto* font = page->getControlAsCCQ7Font("<_text>lock")) {
            lock = font->getOriginalText().c_str();
            // 16 is the length of ##RANKINGLEVEL##. A missing menu entry shows level 0.
            const size_t at = lock.find("##RANKINGLEVEL##");
            if (at != std::string::npos) lock.replace(at, 16, std::to_string(menu ? menu->openLevel : 0));
            font->setText(lock.c_str());
        }
    }
}

void cUserInfoPopup::setFamilyInfo() {
    CCQ7UILayerEx* page = getItemInfoLayer();
    // The clan box is a page inside the user page. Both use kPageTag, which does not clash because
    // the tag is looked up in different parents.
    CCQ7UILayerEx* box = page ? replacePage(page->getControl("<layer>clan"), "Clan_info") : nullptr;
    if (!box) return;
    // A FamID above 0 means the user has a clan; name and "more" then replace the no-clan picture,
    // text and "info".
    const bool clan = m_info.stUserDetailInfo.FamID > 0;
    SetVisibleControl(box, "<text>clan_name", clan);
    if (clan) setText(box, "<text>clan_name", Field(m_info.stUserDetailInfo.FamName));
    setClanEmblem(box);
    SetVisibleControl(box, "<scene>icon_no_clan", !clan);
    SetVisibleControl(box, "<text>no_clan", !clan);
    const int scene = SceneId();
    // Both buttons disappear while a game loads or runs, and onCommand holds back their actions in
    // the same scenes.
    const bool outside = scene != SCENE_INGAMELOADING && scene != SCENE_INGAME;
    SetVisibleControl(box, "<btn>info", !clan && outside);
    SetVisibleControl(box, "<btn>more", clan && outside);
}

// Rebuilds the bottom row from scratch, so it can be called whenever something it shows has
// changed. There are three cases: the difficulty page for a stage popup, the own row, and the row
// for another user with its clan and friend buttons. Pass true for invited right after an
// invitation was sent.
void cUserInfoPopup::setBottomButton(bool invited) {
    const int scene = SceneId();
    if (m_type == eInfoPopupType_Stage) {
        replacePage(getControl("<layer>mode"), "difficulty");
        return;
    }
    if (isOwn()) {
        CCQ7UILayerEx* page = replacePage(getControl("<layer>btn"), scene == SCENE_INGAME ? "btn_layer3_N" : "btn_layer4_N");
        cPlayer* me = Global() ? Global()->GetMyPlayerInfo() : nullptr;
        // A bankrupt player keeps the row but cannot press auto play.
        if (page && scene == SCENE_INGAME && me && me->Ps.bBankruptFlag) setEnabledControl(page, "<btn>autoPlay", false);
        return;
    }
    CCQ7UILayerEx* page = replacePage(getControl("<layer>btn"), "btn_layer5_N");
    if (!page) return;
    const int64_t uid = m_info.stUserDetailInfo.userUID;
    cGlobal* global = Global();
    const bool computer = isComputerPlayer();
    // In a game a computer player does not count as a friend, even if its uid is in the friend
    // list.
    const bool isFriend = global && global->GetFriendInfo(uid) && !(scene == SCENE_INGAME && computer);
    cBookMarkFriendInfo* bookmark = global ? global->getBookMarkFriendInfo(uid) : nullptr;
    // A bookmark of type 3 replaces the add button with the "mg3578" label.
    const bool pending = bookmark && bookmark->getInfo()->friendType == 3;
    cClanManager* clan = cSingleton<cClanManager>::sharedClass();
    if (invited) {
        // The cached record was stored before the invitation, so it is dropped, and the popup's
        // copy is marked by hand.
        cUtil::eraseUserInfoCacheData(uid);
        m_info.stUserDetailInfo.bAlreadyFamilyInvited = true;
    }
    // This catches invitations sent earlier, when the record itself does not carry the mark yet.
    if (clan->isFamilySendInviteUser(uid)) m_info.stUserDetailInfo.bAlreadyFamilyInvited = true;
    const bool alreadyInvited = m_info.stUserDetailInfo.bAlreadyFamilyInvited;
    const bool userHasClan = m_info.stUserDetailInfo.FamID > 0;
    const bool inMyClan = clan->isFamilyMember() && clan->getMember(uid) != nullptr;
    // All of these must hold: the user has no clan, the viewer has the permit, no invitation is
    // out, and the user is not waiting to join.
    const bool canInvite = !userHasClan && clan->checkPermit(1) && !alreadyInvited && !clan->isJoinWaitUser(uid);
    SetVisibleControl(page, "<btn>invite_clan", canInvite);
    // A member of the viewer's own clan gets no grey button; the myClan picture below is shown for
    // that case.
    SetVisibleControl(page, "<btn>invite_clan_d", !inMyClan && !canInvite);
    const char* inviteKey = userHasClan ? (inMyClan ? "mg11240" : "mg11194") : alreadyInvited ? "mg11241" : "mg11194";
    setText(page, "<_text>invite_clan_d", Text(inviteKey));
    // The picture also covers a viewer without a clan, and then carries a text of its own.
    SetVisibleControl(page, "<scene>myClan", !clan->isFamilyMember() || inMyClan);
    if (!clan->isFamilyMember()) setText(page, "<_text>myClan", Text("mg11242"));
    SetVisibleControl(page, "<btn>btn_add2", !isFriend && !pending);
    SetVisibleControl(page, "<scene>add_d", isFriend || pending);
    // When a user is both friend and pending, the pending text wins.
    if (isFriend || pending) setText(page, "<_text>add_d", Text(pending ? "mg3578" : "mg3577"));
}

void cUserInfoPopup::setStatInfo() {
    if (m_view != eInfoViewType_Stat) return;
    gfx::Node* host = getControl("<layer>info_weekly");
    if (!host) return;
    // The stat tab has its own class, so replacePage is not used. Host and tag are the same, so
    // the weekly page still removes it.
    host->removeChildByTag(kPageTag);
    if (cPlayerStatInfoTab* tab = cPlayerStatInfoTab::createWithFriendInfo(&m_info.stUserDetailInfo)) {
        tab->setCommandTarget(this, &cUserInfoPopup::onCommand);
        host->addChild(tab, 0, kPageTag);
    }
}

// Fills the total, single and team columns. Single games are not passed in but derived: 10 wins, 4
// of them in teams, give 6 single wins. Control names are made from the column name, so "team"
// leads to "<text>team_win", "<text>team_lose" and "<text>team_rate".
void cUserInfoPopup::setWinLoseTexts(CCQ7UILayerEx* page, int wins, int losses, int teamWins, int teamLosses) {
    // The saturating subtraction stops at the int limits where odd counts would otherwise
    // overflow.
    const int singleWins = SaturatingSub32(wins, teamWins);
    const int singleLosses = SaturatingSub32(losses, teamLosses);
    const struct {
        const char* column;
        int wins;
        int losses;
    } rows[] = {{"total", wins, losses}, {"single", singleWins, singleLosses}, {"team", teamWins, teamLosses}};
    for (const auto& row : rows) {
        const std::string stem = std::string("<text>") + row.column;
        setText(page, (stem + "_win").c_str(), Replaced("mgi2335", "##WIN##", std::to_string(row.wins)));
        setText(page, (stem + "_lose").c_str(), Replaced("mgi2336", "##LOSE##", std::to_string(row.losses)));
        setText(page, (stem + "_rate").c_str(),
                Replaced("mg3262", "##RATE##", std::to_string(winRate(row.wins, row.losses))));
    }
}

void cUserInfoPopup::setWeeklyInfo() {
    if (m_view != eInfoViewType_Weekly) return;
    CCQ7UILayerEx* page = replacePage(getControl("<layer>info_weekly"), "infoPop_weekly_N");
    if (!page) return;
    const _FRIEND_INFO& user = m_info.stUserDetailInfo;
    setCurrentRankInfo(page);
    // setCurrentRankInfo drew the emblem from m_info.currentScore; here it is drawn from the week
    // score of the user record, so this call must come second.
    if (gfx::Node* rank = page->getControl("<_layer>rank")) cUtil::addRankEmblem(rank, user.currentWeekScore, m_info.currentRank);
    setText(page, "<text>score1", cUtil::NumToMoney(user.currentWeekScore, -1, nullptr));
    setText(page, "<text>score2", cUtil::NumToMoney(user.currentWeekScore2, -1, nullptr));
    setText(page, "<text>score3", std::to_string(user.weekMaxWinConsecutive));
    const int wins = m_info.currentWinNum;
    const int losses = m_info.currentLoseNum;
    setWinLoseTexts(page, wins, losses, m_info.currentTeamWinNum, m_info.currentTeamLoseNum);
    setText(page, "<text>info1_03", Replaced("mgi2337", "##STREAK##", std::to_string(user.winConsecutive)));
}

// Builds the all-time summary at the top of the scroll list. It also raises the best values in the
// popup's copy of the record, which is why user is not const here.
void cUserInfoPopup::setTotalInfo() {
    if (m_view != eInfoViewType_Total) return;
    gfx::Node* list = getListHost();
    if (!list) return;
    list->removeChildByTag(kPageTag);
    CCQ7UILayerEx* page = CCQ7UILayerEx::simpleUI(kFile, "infoPop_total_N");
    if (!page) return;
    page->setCommandTarget(this, &cUserInfoPopup::onCommand);
    list->addChild(page, 0, kPageTag);
    if (CCQ7Sprite* flower = page->getControlAsCCQ7Sprite("<scene>paperFlower")) cUtil::playSpriteAnimationToLoop(nullptr, flower);
    _FRIEND_INFO& user = m_info.stUserDetailInfo;
    const bool games = int64_t{user.totalWinNum} + user.totalLoseNum > 0;
    // This text stays when no game was played; otherwise the tier name replaces it, and a best
    // rank from 1 to 300 replaces that in turn.
    std::string tier = Text("mg1252");
    if (games) {
        // The fallback flag gives the tier of grade 5 without a rank or score tier.
        if (const _ALLRANK_REWARD_INFO* reward = cUtil::GetAllRankRewardInfo(user.MaxrankLastWeek, user.MaxScore, 0, true))
            tier = Text(Field(reward->szGradeName).c_str());
        if (user.MaxrankLastWeek >= 1 && user.MaxrankLastWeek <= 300)
            tier = Replaced("mg3596", "##ranking##", std::to_string(user.MaxrankLastWeek));
    }
    setText(page, "<_text>grade", tier);
    if (gfx::Node* rank = page->getControl("<_layer>rank")) cUtil::addRankEmblem(rank, user.MaxScore, user.MaxrankLastWeek);
    // Packed fields: compared by value, never bound to references.
    if (user.currentWeekScore > user.MaxScore) user.MaxScore = user.currentWeekScore;
    // The running week may already beat the stored best: with 500 stored and 700 this week, 700 is
    // kept and shown below.
    if (user.currentWeekScore2 > user.MaxScore2) user.MaxScore2 = user.currentWeekScore2;
    if (user.weekMaxWinConsecutive > user.MaxWinConsecutive) user.MaxWinConsecutive = user.weekMaxWinConsecutive;
    setText(page, "<text>score1", cUtil::NumToMoney(user.MaxScore, -1, nullptr));
    setText(page, "<text>score2", cUtil::NumToMoney(user.MaxScore2, -1, nullptr));
    setText(page, "<text>score3", std::to_string(user.MaxWinConsecutive));
    setText(page, "<_text>score_number", cUtil::NumToMoney(user.MaxScore, -1, nullptr));
    placeTrophy(page);
    setWinLoseTexts(page, user.totalWinNum, user.totalLoseNum, user.totalTeamWinNum, user.totalTeamLoseNum);
}

// Shows one message row in place of the history. It takes the first row's tag, so the next
// setHistoryInfo removes it like any other row. The key is remembered even if the row cannot be
// built.
void cUserInfoPopup::makeEmptyHistoryInfo(const char* key) {
    m_historyMessage = key;
    gfx::Node* list = getListHost();
    CCQ7UILayerEx* row = list ? CCQ7UILayerEx::simpleUI(kFile, "infoPop_totallist1") : nullptr;
    if (!row) return;
    setText(row, "<_text>text", Text(key));
    list->addChild(row, 1, kFirstHistoryTag);
}

// Redraws the history rows. The checks run in order: a user without games gets a message and no
// request, a due refresh sends the request and shows a waiting text, an empty list gets a message,
// and otherwise the rows are built.
void cUserInfoPopup::setHistoryInfo() {
    if (m_view != eInfoViewType_Total) return;
    gfx::Node* list = getListHost();
    if (list)
        for (int tag = kFirstHistoryTag; tag < kFirstHistoryTag + kHistoryRows; ++tag) list->removeChildByTag(tag);
    m_historyMessage.clear();
    const _FRIEND_INFO& user = m_info.stUserDetailInfo;
    // Widened to 64 bits so that the sum of the two counts cannot overflow.
    if (int64_t{user.totalWinNum} + user.totalLoseNum == 0) {
        makeEmptyHistoryInfo("mg2554");
        return;
    }
    const std::vector<const cGameResultHistoryInfo*> entries = historyOf(user.userUID);
    if (m_historyRequested) {
        // The flag is cleared before the request goes out. A later redraw through
        // updateHistoryInfo then shows what is there; without this, a user whose list stays empty
        // would be asked for again on each redraw.
        m_historyRequested = false;
        cGlobal* global = Global();
        if (global && historyNeedsRefresh(user.userUID, global->getServerTime())) {
            Net()->SendCS_ASK_FRIEND_GAME_RESULT_HISTORY(m_info.dbConnID, user.userUID);
            makeEmptyHistoryInfo("mg3263");
            return;
        }
    }
    if (entries.empty()) {
        makeEmptyHistoryInfo("mg2253");
        return;
    }
    if (!list) return;
    // The entries come newest first, so the limit drops the oldest. Entry 0 gets z-order 1 and the
    // first history tag, entry 1 gets 2 and the next tag.
    for (size_t i = 0; i < entries.size() && i < static_cast<size_t>(kHistoryRows); ++i) {
        cGameResultHistoryLayer* row = cGameResultHistoryLayer::node();
        if (!row) continue;
        GameResultsHistory record = entries[i]->getInfo();
        row->Init(record, isOwn());
        list->addChild(row, static_cast<int>(i) + 1, kFirstHistoryTag + static_cast<int>(i));
    }
}

// Shows an explanation by kind: 0 for icon2, 1 for icon1, 2 for the flag, 3 for the clan box and 4
// for the buffs. Kinds 3 and 4 open inside the user page and need it to exist; 0 to 2 are placed
// beside a control of the popup. Other kinds do nothing.
void cUserInfoPopup::setBalloon(int kind) {
    const _FRIEND_INFO& user = m_info.stUserDetailInfo;
    if (kind == 3 || kind == 4) {
        CCQ7UILayerEx* page = getItemInfoLayer();
        gfx::Node* host = nullptr;
        if (kind == 3) {
            gfx::Node* clanHost = page ? page->getControl("<layer>clan") : nullptr;
            // The balloon's host is two levels down: the clan layer of the user page, then the box
            // that setFamilyInfo put there.
            auto* box = clanHost ? dynamic_cast<CCQ7UILayer*>(clanHost->getChildByTag(kPageTag)) : nullptr;
            host = box ? box->getControl("<_layer>balloon") : nullptr;
        } else {
            host = page ? page->getControl("<layer>buff_balloon") : nullptr;
        }
        if (!host) return;
        cSimpleBalloon::showWithNodeCustom(host, Text(kind == 3 ? "mg11215" : "mg14131").c_str(), kBalloonGroup,
                                           kFile, kind == 3 ? "balloon" : "buff_balloon", 3, 2, nullptr);
        return;
    }
    std::string text;
    const char* button = nullptr;
    const std::string nation = Field(user.nation);
    switch (kind) {
    case 0: {
        button = "<btn>icon2";
        bool listed = false;
        cGlobal* global = Global();
        if (cGlobal::NationRankMap* ranks = global ? global->getLastWeekNationInfo() : nullptr)
            for (const auto& entry : *ranks) listed = listed || Field(entry.second.nation) == nation;
        text = Text(listed ? "mg3677" : "mg3442");
        break;
    }
    case 1:
        button = "<btn>icon1";
        text = Text(user.bNationPlayer == 1 ? "mg3441" : "mg3443");
        break;
    case 2: {
        button = "<btn>flag";
        cDataFileManager* tables = utiltables::Tables();
        const _RegionInfo* region = tables ? tables->getRegionInfo(nation) : nullptr;
        // A nation that is not in the region table is shown by its raw code.
        text = Replaced("mgi1774", "##NATIONALNAME##", region ? Text(Field(region->stringIndex).c_str()) : nation);
        break;
    }
    default:
        return;
    }
    gfx::Node* control = getControl(button);
    cCollectionBalloon* balloon = control ? cCollectionBalloon::node() : nullptr;
    if (!balloon || !balloon->InitWithMessage(kFile, "balloon", text.c_str(), 2)) return;
    balloon->SetPositionByParentControl(this, control, kBalloonOffset, 2);
    balloon->SetAutoCloseTime(kBalloonSeconds);
    // Reached only when the balloon was built, so a failed one leaves the previous text.
    m_lastBalloonText = text;
}

// ---- computer players ----

cUserInfoPopup* cUserInfoPopup::showWihtAiInfo(int64_t uid) {
    cCallTrace::recordCall("cUserInfoPopup::showWihtAiInfo", std::to_string(uid));
    const int scene = SceneId();
    // Computer players' details are offered in a running game and on its result; elsewhere nothing
    // is built.
    if (scene != SCENE_INGAME && scene != SCENE_GAMERESULT) return nullptr;
    cUserInfoPopup* popup = node(true);
    if (!popup) return nullptr;
    popup->setInfoAI(uid);
    place(popup);
    return popup;
}

// Fills the stage popup from the player seated in the room, as no user record is passed in. Just
// the copied fields are set, so what the Set methods below need must be copied before they run. If
// the uid sits at none of the four seats, the card controls stay as the layout has them.
void cUserInfoPopup::setInfoAI(int64_t uid) {
    m_type = eInfoPopupType_Stage;
    cRoom* room = cRoom::sharedClass();
    for (int seat = 0; seat < 4; ++seat) {
        cPlayer* player = room->GetPlayerInfo(seat);
        if (!player || player->getUserUid() != uid) continue;
        _FRIEND_INFO& record = m_info.stUserDetailInfo;
        record.userUID = uid;
        std::memcpy(record.NickName, player->UI.NickName, sizeof(record.NickName));
        record.charInfo = player->UI.stCharInfo;
        std::memcpy(record.skillSlotinfo, player->UI.skillSlotinfo, sizeof(record.skillSlotinfo));
        std::memcpy(record.stEquipcharacterCollection, player->UI.stEquipcharacterCollection,
                    sizeof(record.stEquipcharacterCollection));
        record.exp = player->UI.exp;
        // The stage layout has no separate page, so the popup itself is passed as the page.
        SetCharacterName(this);
        SetCharacter(this);
        SetAbillity(this);
        SetSpecialAbility(this);
        SetLevel(this);
        SetDice(this);
        SetMagicItem(this);
        break;
    }
    if (STORYMODE::IsEpisodeQuestMode())
        if (STORYMODE::CStoryModeManager* story = cSingleton<STORYMODE::CStoryModeManager>::getInstance())
            setStageInfo(story->getStoryModePlayStage());
}

// ---- commands ----

void cUserInfoPopup::sendBookmark() {
    const int64_t uid = m_info.stUserDetailInfo.userUID;
    // A negative uid sends nothing.
    if (uid >= 0) Net()->SendCS_ADD_BOOKMARKFRIEND(uid, m_info.stUserDetailInfo.snsType, false);
}

void cUserInfoPopup::closeCheckAddFriendPopup() {
    // The confirmation box is found by the tag that onCommandAddFriend gave it; if it is already
    // gone, nothing is removed.
    if (gfx::Node* layer = PopupLayer()) layer->removeChildByTag(kConfirmTag);
}

void cUserInfoPopup::onCommandInviteClub() {
    const int64_t uid = m_info.stUserDetailInfo.userUID;
    cClanManager* clan = cSingleton<cClanManager>::sharedClass();
    if (isComputerPlayer()) {
        // No request goes out for a computer player: the invitation is noted in the clan manager
        // and the row is redrawn as invited.
        clan->AddFamilySendInviteUser(uid);
        setBottomButton(true);
        return;
    }
    int connection = m_info.dbConnID;
    cGlobal* global = Global();
    // The connection number of the friend entry is preferred, then that of the bookmark; the
    // number in the popup's record is used when the user is in neither.
    if (cFriendInfo* info = global ? global->GetFriendInfo(uid) : nullptr) {
        connection = info->getDBConnectID();
    } else if (cBookMarkFriendInfo* bookmark = global ? global->getBookMarkFriendInfo(uid) : nullptr) {
        connection = bookmark->getInfo()->connectNO;
    }
    // The row switches to invited only if the request could be sent, so a failed attempt can be
    // repeated.
    if (Net()->SendCS_FAMILY_INVITE_OFFER(connection, uid)) setBottomButton(true);
}

// Gives the reason why inviting is not possible. The first match wins: the user has a clan, an
// invitation is already out, the permit is there but something else blocks, and last the missing
// permit.
const char* cUserInfoPopup::inviteBalloonKey() const {
    const int64_t uid = m_info.stUserDetailInfo.userUID;
    cClanManager* clan = cSingleton<cClanManager>::sharedClass();
    if (m_info.stUserDetailInfo.FamID > 0) return "mg11236";
    if (m_info.stUserDetailInfo.bAlreadyFamilyInvited || clan->isFamilySendInviteUser(uid)) return "mg11235";
    if (clan->checkPermit(1)) return "mg11194";
    return "mg11234";
}

void cUserInfoPopup::onCommandInviteClubBalloon() {
    CCQ7UILayerEx* page = getBottomLayer();
    gfx::Node* host = page ? page->getControl("<_layer>balloon") : nullptr;
    if (!host) return;
    // A simple balloon closes by itself after 5 s.
    cSimpleBalloon::showWithNodeCustom(host, Text(inviteBalloonKey()).c_str(), kBalloonGroup, kFile, "club_balloon", 3, 2,
                                       nullptr);
}

// Receives the commands of the popup, its pages and the add-friend box. Branches that run to the
// end play sound 7; those that refuse or do not know the command return before it.
void cUserInfoPopup::onCommand(gfx::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    const int scene = SceneId();
    int abilitySlot = 0;
    for (int slot = 1; slot <= kAbilitySlots && !abilitySlot; ++slot) {
        char button[32];
        // Slots are numbered with two digits, so slot 3 matches "<btn>skill_bg03". abilitySlot
        // stays 0 when no slot matches, which is why the count starts at 1.
        std::snprintf(button, sizeof(button), "<btn>skill_bg%02d", slot);
        if (Is(name, button)) abilitySlot = slot;
    }
    if (abilitySlot) {
        onCommandAbilitySlot(node, abilitySlot);
    } else if (Is(name, "<btn>exit")) {
        closePopup();
    } else if (Is(name, "<_btn>edit") || Is(name, "<_btn>edit2")) {
        // Tested again here, so a command that arrives after the scene has changed is refused
        // without a sound.
        if (!isOwn() || scene == SCENE_ROOM || scene == SCENE_INGAME) return;
        onCommandEditGreeting();
    } else if (Is(name, "<btn>user") || Is(name, "<btn>stat") || Is(name, "<btn>ability")) {
        Sound(10);
        // "<btn>ability" opens the stat tab as well. The view is stored first because the three
        // calls below read it.
        m_view = Is(name, "<btn>user") ? eInfoViewType_User : eInfoViewType_Stat;
        setChangeButton();
        setView();
        setTab(m_view);
    } else if (Is(name, "<btn>weekly") || Is(name, "<btn>total")) {
        Sound(10);
        onCommandHistoryTab(Is(name, "<btn>weekly"));
    } else if (Is(name, "<btn>bg")) {
        // Rebuilds the current tab's page without changing the view.
        setView();
    } else if (Is(name, "<btn>slot")) {
        if (!node) return;
        // The button's user data carries a number in the pointer value; it is cast back and not
        // followed.
        showAccessoryTooltip(static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())), node);
    } else if (Is(name, "<btn>gorank")) {
        if (!onCommandGoRank(scene)) return;
    } else if (Is(name, "<btn>btn_add2")) {
        onCommandAddFriend(scene);
    } else if (Is(name, "<btn>yesBtn")) {
        // This answer comes from the box that onCommandAddFriend opened with onCommand as its
        // target.
        sendBookmark();
        closeCheckAddFriendPopup();
    } else if (Is(name, "<btn>noBtn") || Is(name, "<btn>closeBtn")) {
        closeCheckAddFriendPopup();
    } else if (Is(name, "<btn>autoPlay")) {
        onCommandAutoPlay(node);
        closePopup();
    } else if (Is(name, "<btn>icon1") || Is(name, "<btn>icon2") || Is(name, "<btn>flag")) {
        // The kinds do not follow the icon numbers: icon1 is kind 1, icon2 is kind 0 and the flag
        // is kind 2.
        setBalloon(Is(name, "<btn>icon1") ? 1 : Is(name, "<btn>icon2") ? 0 : 2);
    } else if (Is(name, "<btn>more")) {
        // While lockMoreButton refuses, the press neither sends a request nor makes a sound.
        if (!lockMoreButton()) return;
        if (scene != SCENE_INGAMELOADING && scene != SCENE_INGAME)
            Net()->SendCS_FAM_INFO(m_info.stUserDetailInfo.FamID, 1);
    } else if (Is(name, "<btn>info")) {
        if (scene != SCENE_INGAMELOADING && scene != SCENE_INGAME) setBalloon(3);
    } else if (Is(name, "<btn>invite_clan")) {
        onCommandInviteClub();
    } else if (Is(name, "<btn>invite_clan_d")) {
        onCommandInviteClubBalloon();
    } else if (Is(name, "<btn>buff_on") || Is(name, "<btn>buff_off")) {
        onCommandBuffInfo();
    } else if (Is(name, "<btn>dice")) {
        setDicePopup();
    } else if (Is(name, "<btn>token")) {
        setTokenPopup();
    } else if (Is(name, "<btn>VIP")) {
        showVIPDescriptionBalloon();
    } else {
        return;
    }
    Sound(7);
}

// Opens the greeting input unless the chat lock is on or the last change is too recent. The lock
// is tested first, so its notice wins when both apply.
void cUserInfoPopup::onCommandEditGreeting() {
    cGlobal* global = Global();
    cOption* option = global ? global->getOption() : nullptr;
    if (option && option->isChildChatLock()) {
        cUtil::ShowNoticeMessage("mg11216");
    } else if (global && SecondsSince(global->getLastChangeGreetingTime(), global->getServerTime()) > 10) {
        if (cGreetingInputPopup* input = cGreetingInputPopup::node())
            if (gfx::Node* layer = PopupLayer()) layer->addChild(input);
    } else {
        cMessageBox::ShowMessageBox(0, "s2330", "mg3822");
    }
}

void cUserInfoPopup::onCommandHistoryTab(bool weekly) {
    cDataFileManager* tables = utiltables::Tables();
    // While the menu is locked, a balloon opens at the pressed tab's own anchor and the view stays
    // as it was.
    if (tables && !tables->CheckUseMenuListData(7)) {
        CCQ7Layer* host = getControlAsCCQ7Layer(weekly ? "<_layer>balloon1" : "<_layer>balloon2");
        cSingleton<cGNBManager>::sharedClass()->showBalloon(cGNBManager::getMenu(7), host, "lock01_balloon");
        return;
    }
    m_view = weekly ? eInfoViewType_Weekly : eInfoViewType_Total;
    // Set before setView, because setHistoryInfo reads and clears the flag during that call. Only
    // opening the total tab here asks for fresh data.
    if (m_view == eInfoViewType_Total) m_historyRequested = true;
    setChangeButton();
    setView();
    setTab(m_view);
}

bool cUserInfoPopup::onCommandGoRank(int scene) {
    // The room refuses leaving while its ready state holds (it shows its own notice).
    if (cUtil::GameReadyStateMessageProcess()) return false;
    if (scene == SCENE_INGAMELOADING || scene == SCENE_INGAME || scene == SCENE_MYITEMMAIN) return false;
    // The current scene is recorded before the link leaves it, so that it can be returned to.
    if (cGlobal* global = Global()) global->AddPrevScene();
    cUtil::runActionLink(15, "2600", SCENE_MYITEMMAIN);
    return true;
}

// Three ways to add: a computer player gets just a notice, during loading and play the bookmark is
// sent at once, and elsewhere a box asks first. Its answer comes back through onCommand as
// "<btn>yesBtn" or "<btn>noBtn".
void cUserInfoPopup::onCommandAddFriend(int scene) {
    if (isComputerPlayer()) {
        cUtil::ShowBookMarkNoticeBox("mg3296");
    } else if (scene == SCENE_INGAMELOADING || scene == SCENE_INGAME) {
        sendBookmark();
    } else {
        const std::string text = Replaced("mg2132", "##UserName##", Field(m_info.stUserDetailInfo.NickName));
        // The tag is what closeCheckAddFriendPopup later looks for.
        if (cMessageBox* box = cMessageBox::ShowMessageBox(1, text.c_str(), "mg3847", this, &cUserInfoPopup::onCommand))
            box->setTag(kConfirmTag);
    }
}

void cUserInfoPopup::onCommandAutoPlay(gfx::Node* node) {
    CSceneGame* game = GameScene();
    cMapBase* map = game ? game->getMapProcess() : nullptr;
    cPlayer* me = Global() ? Global()->GetMyPlayerInfo() : nullptr;
    if (!map || !me) return;
    // The player's current state picks the message: a nonzero cAutoPlay disables the button and
    // sends 0, while zero sends 2.
    if (me->Ps.cAutoPlay != 0) {
        if (node) setEnabledControl(getBottomLayer(), "<btn>autoPlay", false);
        map->NET_AUTOPLAY(0, nullptr, 0);
    } else {
        map->NET_AUTOPLAY(0, nullptr, 2);
    }
}

// ---- the seat tooltip ----

cUserInfoToolTip::~cUserInfoToolTip() = default;

// Finds the user's seat, then that seat's HUD panel, and adds the tooltip to its info layer. If
// any link is missing, it returns null and shows nothing.
cUserInfoToolTip* cUserInfoToolTip::DotoShowcUserInfoToolTip(int64_t uid) {
    cCallTrace::recordCall("cUserInfoToolTip::DotoShowcUserInfoToolTip", std::to_string(uid));
    cRoom* room = cRoom::sharedClass();
    int seat = -1;
    for (int i = 0; i < 4 && seat < 0; ++i) {
        cPlayer* player = room->GetPlayerInfo(i);
        if (player && player->getUserUid() == uid) seat = i;
    }
    CUIHud* hud = seat >= 0 && g_pObjBoard ? g_pObjBoard->getHud(seat) : nullptr;
    CCQ7PopupX* panel = hud ? hud->getUILayer() : nullptr;
    gfx::Node* host = panel ? panel->getControl("<layer>info") : nullptr;
    if (!host) return nullptr;
    // The tooltip's scene is numbered like the HUD's panel ("hud_%d" of the slot + 1).
    cUserInfoToolTip* tip = create_func<cUserInfoToolTip>::create(uid, hud->getSlot() + 1);
    if (tip) host->addChild(tip);
    return tip;
}

// Fills the tooltip with the luck and discount of the seated player's card and dice, then starts
// its closing timer. It fails when the uid has no seat or the layout cannot be loaded.
bool cUserInfoToolTip::init(int64_t uid, int style) {
    cRoom* room = cRoom::sharedClass();
    cPlayer* seated = nullptr;
    for (int seat = 0; seat < 4 && !seated; ++seat) {
        cPlayer* player = room->GetPlayerInfo(seat);
        if (player && player->getUserUid() == uid) seated = player;
    }
    if (!seated) return false;
    char scene[32];
    std::snprintf(scene, sizeof(scene), "practice_info%02d_N", style);
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(cUserInfoPopup::kFile, scene, false, 0)) return false;
    enableAutoCloseByTouch(false, true);
    const stCHARINFO& card = seated->UI.stCharInfo;
    int32_t abilities[13] = {};
    cUtil::GetCardAbillityForOtherUser(abilities, card.itemInfoUID, card.nUpgradeLevel);
    // Both stay 0 when no dice data comes back, so the texts then show a bonus of 0.
    int diceLuck = 0;
    int diceDiscount = 0;
    if (stDiceAbilityInfo* dice = cUtil::GetDiceAbilityTotalValue(card.EquipDiceItemInfoUID, card.EquipDiceEnchantNum)) {
        diceLuck = dice->totalLuckyAbility;
        diceDiscount = dice->totalDiscountAbility;
        // The totals are returned in an object that the caller must delete; the two values are
        // copied out before that.
        delete dice;
    }
    std::string luck = Replaced("mgi2160", "##CURRENTLUCK##", std::to_string(cUtil::GetCalcLuckyAbillity(abilities)));
    // 12 is the length of ##DICELUCK##. Searching from the start each time still ends, because the
    // inserted number cannot contain the mark.
    for (size_t at = luck.find("##DICELUCK##"); at != std::string::npos; at = luck.find("##DICELUCK##"))
        luck.replace(at, 12, std::to_string(diceLuck));
    std::string sale =
        Replaced("mgi2162", "##CURRENTDISCOUNT##", std::to_string(cUtil::GetCalcDiscountAbillity(abilities)));
    // The same replacement for the discount, where the mark ##DICEDISCOUNT## is 16 characters
    // long.
    for (size_t at = sale.find("##DICEDISCOUNT##"); at != std::string::npos; at = sale.find("##DICEDISCOUNT##"))
        sale.replace(at, 16, std::to_string(diceDiscount));
    if (CCQ7Font* font = getControlAsCCQ7Font("<_text>txt_fortune")) font->setText(luck.c_str());
    if (CCQ7Font* font = getControlAsCCQ7Font("<_text>txt_Sale")) font->setText(sale.c_str());
    // The timer runs as an action on the tooltip itself, so removing the tooltip early with
    // cleanup also drops the pending call that captured this.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(kShowSeconds),
                                    gfx::CallFunc::create([this]() { DotoClose(); }), nullptr));
    return true;
}

// The cleanup flag stops the node's actions and schedules. The parent may hold the last reference,
// so nothing may touch the tooltip after this call.
void cUserInfoToolTip::DotoClose() { removeFromParentAndCleanup(true); }
