// @file The clan home scene: screen, top bar, entering and leaving, reconnect, Back, and the avatars.
#include "clan/cClanHomeScene.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "clan/ClanHomeSupport.h"
#include "clan/ClanScreenSupport.h"
#include "clan/cClanChatInputController.h"
#include "clan/cClanChatOptionWidget.h"
#include "clan/cClanChatViewer.h"
#include "clan/cClanChestWidget.h"
#include "clan/cClanDonateStateUi.h"
#include "clan/cClanHomeAvatars.h"
#include "clan/cClanInfoMePopup.h"
#include "clan/cClanManager.h"
#include "clan/cClanReceiveItemEffectLayer.h"
#include "core/ServerClock.h"
#include "core/cCallTrace.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/render/Q7StringUtil.h"
#include "net/cNet.h"
#include "progress/cCollectionBalloon.h"
#include "room/cPlayBar.h"
#include "social/cMailboxReceiveEffect.h"
#include "text/CLocalizeManager.h"
#include "text/RandomValue.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "rules/TarnelItemRecords_clan.h"
#include "data/cDataFileManager.h"
#include "ui/cMessageBox.h"
#include "ui/cFamilyMessageBox.h"
#include "script/CScriptMgr.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cLayout.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"

namespace {

using namespace clanui;
using namespace clanhome;

constexpr int kBackKey = 6;
// Tag of the delayed action in startReceiveItemEffect, so that a later call can find and stop one
// that is still waiting.
constexpr int kReceiveSequenceTag = 121;
constexpr float kReceiveDelay = 0.3f;
constexpr float kBalloonGap = 16.0f;
// These three are indexes handed to ClientOption, not the values themselves: the character limit
// of a balloon's text, the cap on balloons shown, and the auto-close time.
constexpr int kClientOptionBalloonText = 65;
constexpr int kClientOptionBalloonCount = 66;
constexpr int kClientOptionBalloonTime = 67;
constexpr int kGoldenKeyEventKind = 143;

cClanManager* Clans() { return cSingleton<cClanManager>::sharedClass(); }
cSceneManager* Scenes() { return cSingleton<cSceneManager>::getInstance(); }
cNet* Net() { return cSingleton<cNet>::getInstance(); }





// Used to turn a height into a z-order, window height minus y, so what stands lower on the screen
// is drawn in front. With a height of 720, y 200 gives 520 and y 300 gives 420.
float WindowHeight() { return gfx::Director::getInstance()->getLogicalWindowSize().height; }

/// The event of the kind in the inventory, or null.
const cEventInfo* EventOfKind(int kind) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    return inventory ? inventory->GetEventInfoByKind(kind) : nullptr;
}

/// The avatar an ended move effect carries in its "<scene>character" (null when none).
cClanPlayer* CarriedPlayer(gfx::Node* layer) {
    // Every step may fail without harm: a null or foreign layer, a missing control or an empty
    // holder all end in null. The move callbacks rely on this to notice that the avatar was taken
    // out of its effect while it played.
    auto* ended = dynamic_cast<CCQ7UILayer*>(layer);
    gfx::Node* holder = ended ? ended->getControl("<scene>character") : nullptr;
    return holder ? dynamic_cast<cClanPlayer*>(holder->getChildByTag(tagClanMoveCharacterEffect)) : nullptr;
}

/// An effect of the home's file played once at the point, removing itself at its end; null without the scene.
CCQ7AnimationUILayerEx* OnceEffect(const char* scene, const gfx::Vec2& at) {
    // The effect comes back without a parent, so the caller still has to add it to a layer for it
    // to be seen.
    CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(cClanHomeScene::kFile, scene);
    if (!effect) return nullptr;
    effect->setPosition(at);
    effect->aniSetPlayLoop(false);
    effect->setVolatilize(true);
    return effect;
}

/// The text cut to `limit` UTF-8 characters, "..." added when it was longer.
std::string BalloonText(const std::string& text, int limit) {
    // A limit of 0 or less means no cutting. The limit counts characters while substr needs a byte
    // position, hence the index lookup, which keeps a multi-byte character whole. With a limit of
    // 5, "abcdefg" becomes "abcde...", so the dots come on top of the limit.
    if (limit <= 0 || q7UTF8CharNum(text.c_str()) <= limit) return text;
    const int cut = q7UTF8CharIndex(text.c_str(), limit);
    return (cut > 0 ? text.substr(0, static_cast<size_t>(cut)) : text) + "...";
}

/// The item-support failures that have a text of their own ("rc<code>").
bool IsSupportErrorCode(int code) {
    // Both showSupportFailure and showErrorMessage choose by this list. A code added here needs an
    // "rc<code>" text, since it then no longer reaches the clan error box.
    static const int kCodes[] = {1300, 1301, 1302, 1303, 1310, 1311, 1320, 1321, 1322, 1323, 1330};
    return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

}  // namespace

// --- top bar ---

cClanTopUi::cClanTopUi() { std::memset(&m_info, 0, sizeof m_info); }

cClanTopUi* cClanTopUi::node() {
    return gfx::init_autorelease(new cClanTopUi(), [](cClanTopUi* made) { return made->init(); });
}

// Loading the scene can call init() again on the same object. While m_building is set, such a
// nested call goes straight to the base class; without the flag it would start the load once more
// and never end.
bool cClanTopUi::init() {
    if (m_building) return CCQ7UILayerEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(cClanHomeScene::kFile, "top");
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cClanTopUi::onTopCommand);
    cLayout::setPositionByAnchor(this, cLayout::eVerticalAnchor_Top);
    return true;
}

// The record is copied first and the controls are filled from the copy, so the caller's record
// need not outlive the call. The name is passed with its array size, which bounds the read.
void cClanTopUi::setData(const stFAMILY_INFO& info) {
    m_info = info;
    AddEmblem(this, "<layer>clan_badge", m_info.FamID, m_info.EmblemInfo);
    SetText(this, "<text>clan_name", Name(m_info.FamName, sizeof m_info.FamName));
    SetText(this, "<text>trophy", cUtil::NumToMoney(m_info.Family_RP, -1, "_"));
    updateConnectedMemberCount();
}

// Both numbers come from the clan manager and not from m_info, so this can be called whenever the
// home list changes, without a new setData. An empty list still shows 1, because the viewer counts
// as present before the list arrives.
void cClanTopUi::updateConnectedMemberCount() {
    cClanManager* clans = Clans();
    std::string text = Text("mgi11037");
    STRINGUTIL::replace(text, "##ONLINENUM##", std::to_string(std::max(1, clans->getPlayerListInHomeCount())));
    STRINGUTIL::replace(text, "##MAXMEMBERCNT##", std::to_string(int{clans->getFamilyInfo().MemberCount}));
    SetText(this, "<text>member", text);
}

// The null test has to come before the name is used. Prologue can refuse the command, and then
// nothing opens. Both button names lead to the same popup.
void cClanTopUi::onTopCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !Prologue(name, kCommandDelay)) return;
    const std::string cmd = name;
    if (cmd == "<btn>clan_setting" || cmd == "<btn>clan_setting_blank") cClanInfoMePopup::show();
}

// --- scene ---

cClanHomeScene::cClanHomeScene() { std::memset(&m_homeFamilyInfo, 0, sizeof m_homeFamilyInfo); }

cClanHomeScene::~cClanHomeScene() = default;

// The scene id is checked before the lookup because the scene object can exist while another scene
// is shown. Callers must expect null.
cClanHomeScene* cClanHomeScene::getShown() {
    cSceneManager* scenes = Scenes();
    if (!scenes || scenes->getCurSceneID() != SCENE_CLANHOME) return nullptr;
    return dynamic_cast<cClanHomeScene*>(scenes->GetSceneBase(SCENE_CLANHOME));
}

// Builds the screen from the outside in, then enters the home. The order matters: enterClanHome
// fills the top bar through updateFamilyStatsUI, so the bar must exist by then. Each control is
// tested before use, so a missing one costs just the part that hangs on it.
void cClanHomeScene::StartScene() {
    buildBaseUI("spr/bg2.q7spr", "bg", true, true, true, nullptr);
    if (m_uiLayer) {
        // Removing the layer can destroy all the parts below it, so forgetParts must follow at
        // once or the members would point at freed nodes.
        m_uiLayer->removeFromParentAndCleanup(true);
        forgetParts();
    }
    m_uiLayer = CCQ7UILayerEx::simpleUI(kFile, "clan_room_main");
    if (m_uiLayer) {
        if ((m_backgroundLayer = m_uiLayer->getControl("<layer>background"))) {
            if ((m_background = cClanHomeBackground::node())) m_backgroundLayer->addChild(m_background);
        }
        m_charactersLayer = m_uiLayer->getControl("<layer>characters");
        m_messageLayer = m_uiLayer->getControl("<layer>message");
        m_hudLayer = m_uiLayer->getControl("<layer>hud");
        gfx::Node* viewerParent = m_uiLayer->getControl("<layer>hud_optionchat");
        // The chat viewer falls back to the HUD layer when its own place is missing. It is added
        // inside the HUD branch below, so the parent is not null there.
        if (!viewerParent) viewerParent = m_hudLayer;
        if (m_hudLayer) {
            if (gfx::Node* top = m_uiLayer->getControl("<_layer>top")) {
                if ((m_topUi = cClanTopUi::node())) top->addChild(m_topUi);
            }
            // Looks up its place through m_uiLayer, which is why it can run only after that member
            // is set.
            updateEventChest();
            if (gfx::Node* back = m_uiLayer->getControl("<_layer>back")) {
                if (CCQ7UILayerEx* button = CCQ7UILayerEx::simpleUI(kFile, "back")) {
                    cLayout::setPositionByAnchor(button, cLayout::eVerticalAnchor_Top);
                    button->setCommandTarget(this, &cClanHomeScene::onCommand);
                    back->addChild(button);
                }
            }
            if (gfx::Node* place = m_uiLayer->getControl("<layer>btn_request")) {
                if ((m_donateStateUi = cClanDonateStateUi::node())) place->addChild(m_donateStateUi, 0, tagClanItemSupportStatus);
            }
            // Created closed and opened once the home is entered: entering empties the chat list, which would
            // take the first opening's welcome lines with it.
            if ((m_chatViewer = cClanChatViewer::create(false))) {
                viewerParent->addChild(m_chatViewer, 0, tagClanHomeChatViewer);
                m_chatViewer->updateTriggerBadgeState();
            }
            if ((m_chatOptionWidget = cClanChatOptionWidget::node())) {
                // Both callbacks capture this scene. The widget hangs below m_uiLayer, which
                // EndScene removes.
                m_chatOptionWidget->setOnActiveOtherPlayerName([this](bool show) { onActiveOtherPlayerName(show); });
                m_chatOptionWidget->setOnActivePlayerName([this](bool show) { onActivePlayerName(show); });
                m_hudLayer->addChild(m_chatOptionWidget, 0, tagClanHomeChatOptionWidget);
            }
        }
        m_uiLayer->setCommandTarget(this, &cClanHomeScene::onCommand);
        addChild(m_uiLayer, 1, tagClanHomeBase);
        // Comes after the chat viewer is made, because it sets that viewer's visibility.
        updateCoppa();
    }
    // Starts every showing without a held room, so that a flag left from before cannot suppress
    // the exit request later.
    m_holdRoom = false;
    enterClanHome(false);
    if (m_chatViewer) m_chatViewer->open(false);
}

// Only resets the pointers; it removes nothing from the node tree. Callers take m_uiLayer out
// first. A new part member that lives below m_uiLayer has to be reset here too. The avatar list is
// not touched; EndScene empties it itself.
void cClanHomeScene::forgetParts() {
    m_uiLayer = nullptr;
    m_backgroundLayer = m_charactersLayer = m_messageLayer = m_hudLayer = nullptr;
    m_background = nullptr;
    m_chatOptionWidget = nullptr;
    m_chatViewer = nullptr;
    m_topUi = nullptr;
    m_chestWidget = nullptr;
    m_donateStateUi = nullptr;
}

// The avatar list holds plain pointers to nodes below m_uiLayer, so it is emptied before that
// layer goes. exitClanHome comes last and needs none of the parts, only the home id and the
// held-room flag.
void cClanHomeScene::EndScene() {
    cSceneBase::EndScene();
    m_players.clear();
    removeChildByTag(tagClanKeyAppearEffect, true);
    if (m_uiLayer) {
        // The chest's timers are stopped before its layer is removed, so that none can fire on it
        // afterwards.
        if (m_chestWidget) m_chestWidget->unscheduleAllCallbacks();
        m_uiLayer->removeFromParentAndCleanup(true);
        forgetParts();
    }
    removeChildByTag(tagClanHomeChatInputController, true);
    exitClanHome(false);
}

// Server time is in seconds and chat times are compared in milliseconds, hence the factor:
// 1,700,000,000 becomes 1,700,000,000,000. The saturating product stays at the limit instead of
// overflowing. showFamilyHomePlayerChatBalloon uses the result to skip older messages.
void cClanHomeScene::updateFamilyHomeEnterTime() {
    m_homeEnterTime = SaturatingMul(ServerTimeNow(), 1000);
}

// A value of -1 marks a coordinate as not saved, and one such value is enough to discard the pair:
// (120, -1) gives a random position. Both sources are in floor coordinates, without the floor
// offset, which is the form enterFamilyPlayer saves.
gfx::Vec2 cClanHomeScene::getHomeEnterPlayerPosition() const {
    cOption* option = Options();
    if (option && option->getClanHomePlayerPositionPosX() != -1 && option->getClanHomePlayerPositionPosY() != -1)
        return gfx::Vec2(static_cast<float>(option->getClanHomePlayerPositionPosX()),
                         static_cast<float>(option->getClanHomePlayerPositionPosY()));
    const int x = GetRandomValue(static_cast<int>(FamilyOption(OPT_FAMILY_DefaultHomePosition_X_Min)),
                                 static_cast<int>(FamilyOption(OPT_FAMILY_DefaultHomePosition_X_Max)));
    const int y = GetRandomValue(static_cast<int>(FamilyOption(OPT_FAMILY_DefaultHomePosition_Y_Min)),
                                 static_cast<int>(FamilyOption(OPT_FAMILY_DefaultHomePosition_Y_Max)));
    return gfx::Vec2(static_cast<float>(x), static_cast<float>(y));
}

// Stamps the entry time, settles which home is entered, shows its figures and then sends the
// requests. The bool is ignored. Called from StartScene and again after a reconnect, so it must
// stay repeatable.
void cClanHomeScene::enterClanHome(bool) {
    updateFamilyHomeEnterTime();
    cClanManager* clans = Clans();
    // The own clan is taken only when no home was chosen through setHomeFamID. A preset id is
    // kept, and so is the family info set with it. A player who is not a member keeps id 0.
    if (m_homeFamID == 0 && clans->getFamilyStatus() == FM_STATUS_MEMBER) {
        m_homeFamID = clans->getFamID();
        m_homeFamilyInfo = clans->getFamilyInfo();
    }
    updateFamilyStatsUI();
    const gfx::Vec2 at = getHomeEnterPlayerPosition();
    if (cNet* net = Net()) {
        net->SendCS_FAM_HOME_ENTER(m_homeFamID, static_cast<int>(at.x), static_cast<int>(at.y));
        net->SendCS_ASK_FAM_ITEM_SUPPORT_STATUS();
        // The old chat list is emptied before the chat request is sent, so the answer adds to an
        // empty list and no line appears twice.
        clans->clearFamilyChatList();
        net->SendCS_FAM_CHAT_LASTTIME(0, 0);
    } else {
        clans->clearFamilyChatList();
    }
}

// The exit request goes out only for the own clan and only when no room is held, so leaving
// another clan's home sends nothing. The rest is reset in every case.
void cClanHomeScene::exitClanHome(bool) {
    cClanManager* clans = Clans();
    if (clans->isMyFamily(m_homeFamID) && !m_holdRoom) {
        if (cNet* net = Net()) net->SendCS_FAM_HOME_EXIT();
    }
    // The flag and the id are cleared only after the test above has read them. With the id back at
    // 0, the next enterClanHome picks the own clan again unless another home is set first.
    m_holdRoom = false;
    m_homeFamID = 0;
    std::memset(&m_homeFamilyInfo, 0, sizeof m_homeFamilyInfo);
    clans->clearPlayerListInHome();
    clans->updateFamilyChatViewTime();
}

// Brings the scene back to the state of a fresh entry without rebuilding the screen. Popups and
// running actions go first, since they belong to the time before the connection was lost.
void cClanHomeScene::ReconnectAfterProcess() {
    if (cUiPopupLayer* popups = getPopupLayer()) popups->removeAllChildrenWithCleanup(true);
    // This also cancels an opening of the receive effect that startReceiveItemEffect has delayed,
    // as that sequence runs on this scene.
    stopAllActions();
    // A move request the reconnect cut off is never answered.
    if (m_background) m_background->setMoveReady(true);
    // Without a home id there is nothing to enter again, so the player is sent to the lobby.
    if (m_homeFamID == 0) {
        if (cSceneManager* scenes = Scenes()) scenes->ChangeScene(SCENE_LOBBY);
        return;
    }
    // The manager's list and the viewer's lines are separate copies and have to be emptied
    // together, or old lines would stay beside the new list.
    Clans()->clearFamilyChatList();
    if (m_chatViewer) m_chatViewer->clearAllMessage();
    updateFamilyHomeEnterTime();
    m_holdRoom = false;
    if (CurrentScene() == SCENE_CLANHOME) enterClanHome(false);
}

// Runs the start of scripts first and then decides whether the key animation is due. It plays when
// the event exists, its state is 0, it is not gather time, the last game earned keys, and the
// chest had not yet reached its top level before those keys were added.
void cClanHomeScene::onEnterTransitionDidFinish() {
    cSceneBase::onEnterTransitionDidFinish();
    CScriptMgr* scripts = CScriptMgr::getInstance();
    if (scripts && !scripts->GetUseOutGameScript()) scripts->checkStartOutGameScript();
    cClanManager* clans = Clans();
    const cEventInfo* event = EventOfKind(kGoldenKeyEventKind);
    if (!event || clans->GetGoldenKeyEventState() != 0 || clans->isGoldenKeyGatherTime()) return;
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!tables) return;
    const int32_t group = event->getEventInfo().nValue1;  // the chest group
    const int64_t keys = clans->getFamilyInfo().GoldenKey;
    const int64_t earned = clans->getGameChestKeyReward();
    // The key count before the last reward. With 50 keys and 8 earned it is 42, and the row for 42
    // tells the level the chest had then. If 60 were earned against 50 keys, the negative result
    // becomes 0. The upper bound keeps the cast to int below in range.
    const int64_t reached = std::clamp<int64_t>(SaturatingSub(keys, earned), 0, INT32_MAX);
    const stFAMILYCHESTINFO* row = tables->GetFamilyChestInfoByCount(group, static_cast<int>(reached));
    // A missing row for the next level means the chest was already at its highest level, so there
    // is no animation.
    if (!row || !tables->GetFamilyChestInfoByLevel(group, row->nChan_Chst_Level + 1) || earned <= 0 || !m_chestWidget)
        return;
    CScriptMgr* tutorial = CScriptMgr::getInstance();
    if (tutorial && tutorial->isTutorialRunning()) {
        // The callback captures nothing and looks the home up again when it runs. The tutorial may
        // end after the scene was left, and a captured widget pointer could be stale by then.
        tutorial->RegScriptCallBackFunc([]() {
            cClanHomeScene* home = getShown();
            if (cClanChestWidget* chest = home ? home->getChestWidget() : nullptr) chest->startKeyAppearAnimation();
        });
    } else {
        m_chestWidget->startKeyAppearAnimation();
    }
}

// One press closes one thing, in this order: whatever _keyBackClicked handles, the play bar, the
// chat input, and last the scene itself. A new overlay that Back should close must be tested
// before the final branch.
void cClanHomeScene::onKeyReleased(int keyCode, gfx::Event*) {
    if (keyCode != kBackKey || _keyBackClicked()) return;
    if (cPlayBar::isShown()) {
        cPlayBar::hide();
    } else if (auto* input = dynamic_cast<cClanChatInputController*>(getChildByTag(tagClanHomeChatInputController))) {
        input->close(true);
    } else {
        cSingleton<cGlobal>::sharedClass()->PrevScene(SCENE_LOBBY, 0);
    }
}

void cClanHomeScene::onCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    // The name is compared before Prologue is asked, so a different command never reaches Prologue
    // from here.
    if (!name || std::strcmp(name, "<_btn>back") != 0 || !Prologue(name, kCommandDelay)) return;
    cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(-1, "1");
    cSingleton<cGlobal>::sharedClass()->PrevScene(SCENE_LOBBY, 0);
}

// The type decides what data points at, so the cast is valid only after the type test. Adding a
// type here requires that its sender passes the same record.
void cClanHomeScene::refresh(eVantorDataType type, void* data) {
    if (!data || (type != VantorDataCurrencyEffect_Gold && type != VantorDataCurrencyEffect_Diamond &&
                  type != VantorDataCurrencyEffect_CardMileage))
        return;
    const auto* info = static_cast<const _st_MailBoxReceviEffectInfo*>(data);
    const gfx::Size window = gfx::Director::getInstance()->getLogicalWindowSize();
    // The effect is centred and placed at nine tenths of the window height: (640, 648) in a window
    // of 1280 x 720.
    cMailboxReceiveEndEffect::show(info->m_type, gfx::Vec2(window.width * 0.5f, window.height * 0.9f), info->m_nCount);
}

// Shows the stored copy in m_homeFamilyInfo, so setFamilyInfo has to come first for new data to
// appear.
void cClanHomeScene::updateFamilyStatsUI() {
    if (m_topUi) m_topUi->setData(m_homeFamilyInfo);
}

void cClanHomeScene::updateItemSupportEvent() {
    if (m_donateStateUi) m_donateStateUi->updateStatus();
}

// Can be called again at any time: it finds or makes the chest widget, decides whether it is
// visible and refreshes it only when it is.
void cClanHomeScene::updateEventChest() {
    cCallTrace::record("cClanHomeScene::updateEventChest");
    gfx::Node* place = m_uiLayer ? m_uiLayer->getControl("<_layer>clan_chest") : nullptr;
    if (!place) return;
    // Looking for an existing child by its tag keeps repeated calls from stacking several widgets.
    m_chestWidget = dynamic_cast<cClanChestWidget*>(place->getChildByTag(tagClanGoldenKeyEventWidget));
    if (!m_chestWidget) {
        if (!(m_chestWidget = cClanChestWidget::node())) return;
        place->addChild(m_chestWidget, 0, tagClanGoldenKeyEventWidget);
    }
    cClanManager* clans = Clans();
    const cEventInfo* event = EventOfKind(kGoldenKeyEventKind);
    const int64_t now = ServerTimeNow();
    // The start time is inclusive and the end time exclusive.
    bool visible = clans->isGoldenKeyEvent() && event && event->getRecordStartTime() <= now &&
                   now < event->getRecordEndTime();
    // From the limit time on, the chest stays only for players with rewards left: 3 of 5 taken
    // keeps it, 5 of 5 hides it. No user record counts as rewards left. Before the limit time,
    // progress plays no part.
    if (visible && now >= event->getGetLimitTime()) {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        cInventory* inventory = global ? global->getInventory() : nullptr;
        const cEventUserInfo* progress = inventory ? inventory->GetEventUserInfo(event->getEventSeq()) : nullptr;
        const _EVENT_USER_INFO_CL* record = progress ? &progress->getEventUserInfo() : nullptr;
        visible = !record || record->CURRENT_REWARD_COUNT < record->MAX_REWARD_COUNT;
    }
    m_chestWidget->setVisible(visible);
    if (visible) m_chestWidget->setData();
}

// Missing options count as unlocked, so the viewer is then shown.
void cClanHomeScene::updateCoppa() {
    cOption* option = Options();
    if (m_chatViewer) m_chatViewer->setVisible(!(option && option->isChildChatLock()));
}

// The ids are joined for the trace, such as "3,7", and recorded even when there is no chat viewer
// to update.
void cClanHomeScene::OnInventoryValueChanged(const std::vector<int>& itemIds) {
    std::string ids;
    for (int id : itemIds) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    cCallTrace::recordCall("cClanHomeScene::OnInventoryValueChanged", ids);
    if (!m_chatViewer) return;
    for (int id : itemIds) m_chatViewer->updateDashboardMessage(id);
}

// --- avatars ---

int cClanHomeScene::getFloorOffset() const { return m_background ? m_background->getBackgroundPaddingY() : 0; }

// The list holds plain pointers, so an avatar must leave it before its node is destroyed, or this
// loop would read freed memory.
cClanPlayer* cClanHomeScene::getPlayerByUID(int64_t uid) const {
    for (cClanPlayer* player : m_players)
        if (player->getUserUID() == uid) return player;
    return nullptr;
}

// Takes the avatar out of the list but leaves its node in the tree; removing the node is the
// caller's part. An unknown uid changes nothing.
void cClanHomeScene::erasePlayerByUID(int64_t uid) {
    auto it = std::find_if(m_players.begin(), m_players.end(), [uid](cClanPlayer* p) { return p->getUserUID() == uid; });
    if (it != m_players.end()) m_players.erase(it);
}

// Slots count from 1, and a slot is taken when the characters layer has an avatar with its tag. If
// 2001 and 2002 are in use, the answer is 3.
int cClanHomeScene::getEmptyFamilyPlayerIndex() const {
    if (!m_charactersLayer) return -1;
    const int slots = static_cast<int>(FamilyOption(OPT_FAMILY_MaxMemberCount));
    for (int slot = 1; slot <= slots; ++slot)
        if (!dynamic_cast<cClanPlayer*>(m_charactersLayer->getChildByTag(getHomePlayerTag(slot)))) return slot;
    return -1;
}

// The record is taken by value because the slot is written into it before the avatar is made. With
// the effect on, an avatar of the same uid is replaced; with it off, the caller must have removed
// the old ones, as updateFamilyHomePlayer does.
void cClanHomeScene::enterFamilyPlayer(stFAM_HOME_PLAYER_INFO info, bool withEffect) {
    if (!m_charactersLayer) return;
    if (withEffect) {
        cClanPlayer* old = getPlayerByUID(info.userUID);
        if (old && old->getParent()) {
            // Out of the list first, since the removal on the next line may destroy the avatar.
            erasePlayerByUID(info.userUID);
            old->removeFromParentAndCleanup(true);
        }
    }
    const int slot = getEmptyFamilyPlayerIndex();
    if (slot < 0) return;
    info.slotIndex = slot;
    // Received positions are in floor coordinates, so the floor offset is added to get the
    // layer's: a y of 150 with an offset of 40 is placed at 190.
    const gfx::Vec2 p(static_cast<float>(info.pos_X), static_cast<float>(info.pos_Y + getFloorOffset()));
    if (withEffect) {
        if (CCQ7AnimationUILayerEx* effect = OnceEffect("player_enter_eft", p)) m_charactersLayer->addChild(effect);
    }
    cClanPlayer* player = cClanPlayer::createWithData(&info);
    if (!player) return;
    pushPlayer(player);
    m_charactersLayer->addChild(player, 0, getHomePlayerTag(slot));
    player->setHomeTag(getHomePlayerTag(slot));
    // Replaces the z-order 0 given to addChild with the one that follows from the height, and sets
    // the depth scale.
    player->updatePosition(p);
    // The exit effect plays at the move target, so the target must be valid even for an avatar
    // that never moved.
    player->setMoveTarget(p);
    if (info.userUID == MyUID()) {
        // Saved without the floor offset, because getHomeEnterPlayerPosition returns it as a floor
        // position for the next entry.
        if (cOption* option = Options()) option->setClanHomePlayerPos(info.pos_X, info.pos_Y);
        if (m_chatOptionWidget) m_chatOptionWidget->changeFootHoldColor(info.ColorIndex);
    }
}

// Rebuilds every avatar from the manager's list. An avatar inside a move effect is removed from
// there too; that effect then ends without a passenger and its callback does nothing.
void cClanHomeScene::updateFamilyHomePlayer() {
    for (cClanPlayer* player : m_players)
        if (player->getParent()) player->removeFromParentAndCleanup(true);
    m_players.clear();
    // The home list is a map by uid: ascending order.
    for (const auto& entry : Clans()->getPlayerListInHome()) enterFamilyPlayer(entry.second, false);
}

// Leaves the list before the effect starts, so a lookup by uid no longer finds an avatar that is
// only fading out.
void cClanHomeScene::exitFamilyPlayer(int64_t uid) {
    cClanPlayer* player = getPlayerByUID(uid);
    if (!player) return;
    erasePlayerByUID(uid);
    playExitEffect(player);
}

void cClanHomeScene::playExitEffect(cClanPlayer* player) {
    // Holds a reference while the avatar has no parent; otherwise taking it from its old parent
    // could destroy it before the effect receives it. The move steps below do the same.
    gfx::RefPtr<cClanPlayer> keep(player);
    // Uses the move target and not the current position, because an avatar inside a move effect
    // has a position relative to its holder.
    CCQ7AnimationUILayerEx* effect = m_charactersLayer ? OnceEffect("player_exit_eft", player->getMoveTarget()) : nullptr;
    gfx::Node* holder = effect ? effect->getControl("<scene>character") : nullptr;
    player->removeFromParentAndCleanup(false);
    // Without the effect the avatar is already out of the tree and simply disappears.
    if (!effect || !holder) return;
    // Centred at the bottom edge of the holder: a width of 120 gives (60, 0).
    player->setPosition(gfx::Vec2(holder->getContentSize().width / 2.0f, 0.0f));
    holder->addChild(player);
    m_charactersLayer->addChild(effect);
}

// First of three steps. The avatar is put into a vanishing effect at its old place,
// onMoveVanishingEffectFinished moves it into an appearing effect at the target, and
// onMoveAppearEffectFinished returns it to the characters layer. The caller has to set the move
// target before this.
void cClanHomeScene::startMove(cClanPlayer* player) {
    if (!player || !m_charactersLayer) return;
    gfx::RefPtr<cClanPlayer> keep(player);
    const gfx::Vec2 from = player->getPosition();
    CCQ7AnimationUILayerEx* effect = OnceEffect("Vanishing_eft", from);
    gfx::Node* holder = effect ? effect->getControl("<scene>character") : nullptr;
    player->removeFromParentAndCleanup(false);
    // The carried avatar gets the tag that CarriedPlayer looks for. Its home tag stays in the
    // avatar and is put back when the move ends.
    player->setTag(tagClanMoveCharacterEffect);
    if (!effect || !holder) {
        // Without the effects the avatar jumps to its target.
        m_charactersLayer->addChild(player, 0, player->getHomeTag());
        player->updatePosition(player->getMoveTarget());
        // Every path that ends the own avatar's move has to free the taps again; without this line
        // they would stay locked until another release or the time-out.
        if (player->isMine() && m_background) m_background->setMoveReady(true);
        return;
    }
    player->setPosition(gfx::Vec2());
    holder->addChild(player, 0, tagClanMoveCharacterEffect);
    effect->playEndTarget([this](gfx::Node* layer) { onMoveVanishingEffectFinished(layer); });
    m_charactersLayer->addChild(effect, static_cast<int>(WindowHeight() - from.y), tagClanMoveEffect);
}

void cClanHomeScene::onMoveVanishingEffectFinished(gfx::Node* layer) {
    // Null when the avatar left or the list was rebuilt during the effect; the move then just
    // stops.
    cClanPlayer* player = CarriedPlayer(layer);
    if (!player || !m_charactersLayer) return;
    gfx::RefPtr<cClanPlayer> keep(player);
    player->removeFromParentAndCleanup(false);
    const gfx::Vec2 to = player->getMoveTarget();
    CCQ7AnimationUILayerEx* effect = OnceEffect("clan_appear_eft", to);
    gfx::Node* next = effect ? effect->getControl("<scene>character") : nullptr;
    if (!effect || !next) {
        m_charactersLayer->addChild(player, 0, player->getHomeTag());
        player->updatePosition(to);
        if (player->isMine() && m_background) m_background->setMoveReady(true);
        return;
    }
    // Inside a holder the position is (0, 0), so the depth scale cannot come from updatePosition
    // and is set here from the target's height.
    player->adjustScaleByDistance(to.y);
    player->setPosition(gfx::Vec2());
    next->addChild(player, 0, tagClanMoveCharacterEffect);
    effect->playEndTarget([this](gfx::Node* l) { onMoveAppearEffectFinished(l); });
    m_charactersLayer->addChild(effect, static_cast<int>(WindowHeight() - to.y), tagClanMoveEffect);
}

void cClanHomeScene::onMoveAppearEffectFinished(gfx::Node* layer) {
    cClanPlayer* player = CarriedPlayer(layer);
    if (!player || !m_charactersLayer) return;
    gfx::RefPtr<cClanPlayer> keep(player);
    // Must be read before the avatar leaves its holder, because the conversion depends on the
    // chain of parents. The avatar therefore stays exactly where the effect's last frame showed
    // it.
    const gfx::Vec2 world = player->convertToWorldSpace(gfx::Vec2());
    player->removeFromParentAndCleanup(false);
    const gfx::Vec2 at = m_charactersLayer->convertToNodeSpace(world);
    m_charactersLayer->addChild(player, static_cast<int>(WindowHeight() - at.y), player->getHomeTag());
    player->setPosition(at);
    player->playAnimation(0);
    if (player->isMine() && m_background) m_background->setMoveReady(true);
}

// Stops at the first match, as the own avatar is the only one meant; onActiveOtherPlayerName
// covers the rest.
void cClanHomeScene::onActivePlayerName(bool show) {
    const int64_t me = MyUID();
    for (cClanPlayer* player : m_players) {
        if (player->getUserUID() != me) continue;
        player->setActivePlayerName(show);
        return;
    }
}

void cClanHomeScene::onActiveOtherPlayerName(bool show) {
    const int64_t me = MyUID();
    for (cClanPlayer* player : m_players)
        if (player->getUserUID() != me) player->setActivePlayerName(show);
}

// Passes a row of tests before anything is built: chat not ignored, function enabled, room for a
// balloon, message newer than the entry, sender present with an avatar, normal chat.
void cClanHomeScene::showFamilyHomePlayerChatBalloon(const stFAMILY_CHAT_LIST_DATA& entry) {
    cOption* option = Options();
    if (!m_messageLayer || (option && option->isIgnoreChat())) return;
    CLocalizeManager* regions = CLocalizeManager::getInstance();
    if (!regions || !regions->IsEnableFuncID("FUNC_FAMILY_CHAT_BALLOON")) return;
    const int64_t limit = ClientOption(kClientOptionBalloonCount);
    // An option value of -1 lifts the cap. The count is taken before the sender's previous balloon
    // is removed.
    if (limit != -1 && static_cast<int64_t>(m_messageLayer->getChildrenCount()) > limit) return;
    // Entering requests the chat list, and without this test the old messages in it would all pop
    // up as balloons.
    if (entry.chatDT <= m_homeEnterTime) return;
    if (!Clans()->getPlayerInfoInHome(entry.senderUID) || entry.ChatKind != FAM_CHAT_NORMAL) return;
    cClanPlayer* player = getPlayerByUID(entry.senderUID);
    if (!player) return;
    // The balloon takes the avatar's tag within the message layer, which gives each avatar at most
    // one: a new message replaces the previous balloon.
    const int tag = player->getHomeTag();
    if (auto* old = dynamic_cast<cResizableBalloon*>(m_messageLayer->getChildByTag(tag))) old->closePopup(nullptr);
    m_messageLayer->removeChildByTag(tag, true);
    cCollectionBalloon* balloon = cCollectionBalloon::node();
    if (!balloon) return;
    balloon->setMaxSize(gfx::Size(300, 100));
    const char* scene = entry.isMine ? "chat_balloon_me" : "chat_balloon_other";
    bool built = false;
    if (entry.displayType == FAM_CHAT_DISPLAY_EMOTICON) {
        built = balloon->initWithMultiSceneOfFile(kFile, scene, false, 0);
        gfx::Node* place = built ? balloon->getControl("<layer>emoticon") : nullptr;
        char name[32];
        // The number parsed from the text picks the scene, so 7 loads "emoticon_0_7".
        std::snprintf(name, sizeof name, "emoticon_0_%d", EmoticonNumber(entry.text));
        if (place) {
            if (CCQ7AnimationUILayerEx* emoticon = CCQ7AnimationUILayerEx::createGameUI("spr/pop_emoticon_base.q7spr", name)) {
                const gfx::Size size = place->getContentSize();
                emoticon->setPosition(gfx::Vec2(size.width / 2.0f, size.height / 2.0f));
                place->addChild(emoticon);
            }
        }
    } else {
        const std::string text = BalloonText(entry.text, static_cast<int>(ClientOption(kClientOptionBalloonText)));
        built = balloon->InitWithText(kFile, scene, text.c_str(), 5);
    }
    if (!built) return;
    balloon->setTag(tag);
    balloon->SetAutoCloseTime(static_cast<float>(ClientOption(kClientOptionBalloonTime)));
    balloon->SetPositionByParentControl(m_messageLayer, player, kBalloonGap, 0);
    // Lifts the content above the avatar's head by its height, cut to whole units: 85.7 raises it
    // by 85.
    if (gfx::Node* content = balloon->getUINode())
        content->setPositionY(content->getPositionY() + static_cast<float>(static_cast<int>(player->getCharacterHeight())));
}

// --- item support ---

void cClanHomeScene::showSupportFailure(int code) {
    if (IsSupportErrorCode(code)) {
        showErrorMessage(code);
    } else {
        cFamilyMessageBox::showError(code);
    }
}

// Tests the list again because it is public and can be called directly. Code 1302 shows the text
// "rc1302"; the buffer has room for any int.
void cClanHomeScene::showErrorMessage(int code) {
    if (!IsSupportErrorCode(code)) return;
    char key[24];
    std::snprintf(key, sizeof key, "rc%d", code);
    cMessageBox::ShowMessageBox(0, key, "mg12055");
}

// With the button effect the layer opens 0.3 seconds later, so the effect is seen first. A missing
// button skips the effect but keeps the delay.
void cClanHomeScene::startReceiveItemEffect(bool withButtonEffect) {
    if (!withButtonEffect) {
        openReceiveItemEffect();
        return;
    }
    if (gfx::Node* place = m_donateStateUi ? m_donateStateUi->getControl("<layer>effect") : nullptr) {
        if (CCQ7AnimationUILayerEx* effect = OnceEffect("receive_item_eft", gfx::Vec2())) place->addChild(effect);
    }
    // Stops a sequence still waiting from an earlier call, so two quick calls open the layer once.
    stopActionByTag(kReceiveSequenceTag);
    gfx::Action* sequence = gfx::Sequence::create(gfx::DelayTime::create(kReceiveDelay),
                                                  gfx::CallFunc::create([this]() { openReceiveItemEffect(); }), nullptr);
    sequence->setTag(kReceiveSequenceTag);
    runAction(sequence);
}

// Uses the popup layer of whichever scene is current when it runs, and reads the count and support
// info at that moment, not when the delay began.
void cClanHomeScene::openReceiveItemEffect() {
    cSceneManager* scenes = Scenes();
    cUiPopupLayer* popups = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!popups) return;
    cClanManager* clans = Clans();
    if (cClanReceiveItemEffectLayer* layer =
            cClanReceiveItemEffectLayer::create(clans->getReceiveSuccessCount(), clans->getItemSupportInfo()))
        popups->addChild(layer);
}
