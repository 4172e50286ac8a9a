// @file The play bar.
#include "room/cPlayBar.h"

#include <new>
#include <string>

#include "clan/cClanManager.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/GlobalOptionConstants.h"
#include "data/cDataFileManager.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "host/engine/LayerColor.h"
#include "host/engine/Touch.h"
#include "items/cReqFullMagicChest.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_BottomUI.h"
#include "net/cNet.h"
#include "room/cArenaRewardInfoPopup.h"
#include "room/cPlayPopup.h"
#include "room/cReadyPopup.h"
#include "room/cRoomScene.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "script/CScriptMgr.h"
#include "social/cInviteWaitPopup.h"
#include "story/CStoryModeManager.h"
#include "story/CStoryModeWorldMap.h"
#include "story/CStorySpecialStageMode.h"
#include "story/CStorySpecialStageModeManager.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

namespace {

// These four are indexes for clientOption(), not levels. The level that opens an entry is the
// value stored under the index.
constexpr int kOptionTeamLevel = 51;
constexpr int kOptionMultiLevel = 58;
constexpr int kOptionStoryLevel = 59;
constexpr int kOptionQuickMatchLevel = 61;
// Each timer is scheduled and unscheduled by its key, so onExit() has to name the same three keys
// that the schedule calls use.
constexpr const char* kHotTimeKey = "cPlayBar::hotTime";
constexpr const char* kSpecialStageKey = "cPlayBar::specialStage";
constexpr const char* kGoldenKeyKey = "cPlayBar::goldenKey";
constexpr int kGoldenKeyEventKind = 143;
// The position in this table is the bit number: kind 21 gives 1, kind 3 gives 2, kind 22 gives 4
// and kind 147 gives 8. hotTimeBalloonKey() and hotTimeScene() depend on this order, so a
// reordering must change them too.
constexpr int kHotTimeKinds[4] = {21, 3, 22, 147};

constexpr int kBalloonTag = 606;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
cSceneManager* scenes() { return cSingleton<cSceneManager>::getInstance(); }
// Null while there is no scene manager, so callers test the result before adding or removing
// popups.
cUiPopupLayer* popupLayer() { return scenes() ? scenes()->getCurScenePopupLayer() : nullptr; }
// Without the data manager the result is 0. Used as a level limit, that makes "level < limit"
// false for ordinary levels, so the entry counts as open.
int64_t clientOption(int index) {
    cDataFileManager* data = cSingleton<cDataFileManager>::getInstance();
    return data ? data->getClientOption(index) : 0;
}
// Falls back to the key itself when there is no string table, so a label shows the key instead of
// staying empty.
std::string text(const char* key) { return gStrTable ? gStrTable->getText(key).c_str() : key; }
/// The weekday of today's special stages, and whether the story special mode of that week is open.
int specialWeek() {
    auto* specials = cSingleton<STORYMODE::CStorySpecialStageModeManager>::getInstance();
    // With no manager the week is -1, which is then passed on to the data manager's lookups as it
    // stands.
    return specials ? specials->getNeedWeek() : -1;
}
bool specialModeOpen() {
    cDataFileManager* data = cSingleton<cDataFileManager>::getInstance();
    return data && data->IsOpenStorySpecialMode(specialWeek());
}

}  // namespace

cPlayBar* cPlayBar::create() {
    return gfx::init_autorelease(new (std::nothrow) cPlayBar(), [&](cPlayBar* layer) { return layer->init(); });
}

// Loads the scene once and remembers the result in m_built: negative means not tried, 1 opened, 0
// failed. A failed load is not tried again; later calls return false at once.
bool cPlayBar::init() {
    // An init() call that arrives while the scene is being opened goes straight to the base class.
    // Without this check it would start opening the scene again from inside the first attempt.
    if (m_building) return CCQ7UILayerEx::init();
    if (m_built >= 0) return m_built == 1;
    m_building = true;
    const bool opened = initWithMultiSceneOfFile(kFile, "SelectChannel");
    m_building = false;
    m_built = opened ? 1 : 0;
    if (!opened) return false;
    m_playStarted = false;
    m_commandLock = true;
    setTouchEnabled(true);
    setCommandTarget(this, &cPlayBar::OnCommand);
    return true;
}

// Refills the bar on each entry, because onExit() stops the timers and drops the hot time banner.
void cPlayBar::onEnter() {
    CCQ7UILayerEx::onEnter();
    setInfo();
    setRank();
    setGoldedKeyEvent();
    setHotTimeLayer();
}

void cPlayBar::onEnterTransitionDidFinish() {
    CCQ7UILayerEx::onEnterTransitionDidFinish();
    showAnimation(true);
    // The bar is registered only when the transition has finished, so isShown() is still false
    // during onEnter().
    Bar = this;
}

void cPlayBar::onExit() {
    unschedule(kSpecialStageKey);
    unschedule(kHotTimeKey);
    unschedule(kGoldenKeyKey);
    m_hotTimeRunning = false;
    // The banner belongs to its host node. Only the pointer is dropped here, so that no later tick
    // can use it.
    m_hotTimeBanner = nullptr;
    // Cleared only if this bar is still the registered one; another bar that has registered itself
    // in the meantime stays in place.
    if (Bar == this) Bar = nullptr;
    CCQ7UILayerEx::onExit();
}

// --- sliding ---

void cPlayBar::showAnimation(bool show) {
    gfx::Node* bg = getControl("<scene>bg");
    const float h = bg ? bg->getBoundingBox().size.height : 0.0f;
    if (show) {
        setIsAnimation(true);
        setDisableCommandTouch(true);
        // The bar starts one background height below its place, rises by h + 30 and drops back by
        // 30. With h = 200, y runs from -200 to 30 and ends at 0.
        setPositionY(-h);
        // The moves are relative, so a slide that is still running would add to the new one and
        // leave the bar at the wrong height.
        stopAllActions();
        // Commands are enabled again right after the moves, at about 0.11 seconds. The animation
        // flag stays set for another half second, and until then hideLayer() does nothing and new
        // touches are swallowed.
        runAction(gfx::Sequence::create(
            gfx::MoveBy::create(0.1f, gfx::Vec2(0, h + 30)), gfx::MoveBy::create(0.01f, gfx::Vec2(0, -30)),
            gfx::CallFunc::create([this] { setBackColorLayer(); }),
            gfx::CallFunc::create([this] { setDisableCommandTouch(false); }), gfx::DelayTime::create(0.5f),
            gfx::CallFunc::create([this] { setIsAnimation(false); })));
        return;
    }
    // A bar without a parent is already detached, so there is nothing to slide out or remove.
    if (!getParent()) return;
    setIsAnimation(true);
    setDisableCommandTouch(true);
    // The reverse path: up 30, then down by h + 30, which ends at -h. The bar then removes itself
    // from its parent, which leads to onExit().
    runAction(gfx::Sequence::create(gfx::MoveBy::create(0.01f, gfx::Vec2(0, 30)),
                                    gfx::MoveBy::create(0.2f, gfx::Vec2(0, -(h + 30))),
                                    gfx::CallFunc::create([this] { removeFromParent(); })));
    // The dark backdrop is a child of the bottom UI, not of this bar, so it does not go away with
    // the bar and needs its own removal. The delay of 0.21 seconds equals the two moves above,
    // 0.01 + 0.2.
    if (m_backColor) {
        // The action captures this local pointer and not the bar, because the bar may already be
        // gone when the action runs.
        gfx::Node* back = m_backColor;
        m_backColor = nullptr;
        back->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.21f),
                                              gfx::CallFunc::create([back] { back->removeFromParent(); })));
    }
}

// Ignored while a slide is running, so a second tap on the close button cannot start a second
// slide-out.
void cPlayBar::hideLayer() {
    if (m_isAnimation) return;
    stopAllActions();
    setDisableCommandTouch(true);
    showAnimation(false);
}

void cPlayBar::setBackColorLayer() {
    cGNBManager* bars = cSingleton<cGNBManager>::getInstance();
    cGNB_BottomUI* bottom = bars ? bars->GetBottomUI() : nullptr;
    // One backdrop at a time: m_backColor stays set until the slide-out takes it over.
    if (!bottom || m_backColor) return;
    gfx::LayerColor* layer = gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 0));
    if (!layer) return;
    // The negative z-order puts the backdrop behind the bottom UI's children of order 0 and above.
    // It starts fully transparent and fades to opacity 75 of 255, roughly 29 percent.
    bottom->addChild(layer, -1);
    layer->runAction(gfx::FadeTo::create(0.1f, 75));
    m_backColor = layer;
}

// Claims the touch in every case, also during a slide. A touch outside "<layer>touchBound" or on
// the close control hides the bar; other touches go on to the base class.
bool cPlayBar::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    if (m_isAnimation) return true;
    // A bounding box is given in the parent's coordinates, so the touch point is converted to the
    // parent's space before the test. A missing or detached node counts as not hit.
    auto inside = [touch](gfx::Node* node) {
        return node && node->getParent() &&
               node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(touch->getLocation()));
    };
    gfx::Node* bound = getControl("<layer>touchBound");
    if (touch && bound && (!inside(bound) || inside(getControl("<scene>close")))) {
        hideLayer();
        return true;
    }
    CCQ7UILayerEx::onTouchBegan(touch, event);
    return true;
}

void cPlayBar::showLockBalloon(const char* anchor, int level) {
    gfx::Node* host = getControl(anchor);
    // Nothing is shown once the player's level has reached the limit: with a limit of 10, level 9
    // gets the balloon and level 10 does not.
    if (!host || cPlayBar::level() >= level) return;
    Q7String line = gStrTable ? gStrTable->getText("mg11032") : Q7String("mg11032");
    line.Replace("##CHANNELOPENLV##", std::to_string(level).c_str());
    cSimpleBalloon::showInNodeCustom(host, line.c_str(), kBalloonTag, kFile, "help_balloon", 7, 2, nullptr);
}

void cPlayBar::playLoop(const char* layer, const char* scene) {
    gfx::Node* host = getControl(layer);
    if (!host) return;
    // The old effect is removed first, so a repeated call, as on a new onEnter(), does not stack
    // several loops in one host.
    host->removeAllChildren();
    if (CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(kFile, scene)) {
        effect->aniSetPlayLoop(true);
        host->addChild(effect);
    }
}

void cPlayBar::viewMulitIrestricted() {
    showLockBalloon("<_layer>balloon01", static_cast<int>(clientOption(kOptionMultiLevel)));
}
void cPlayBar::viewStagerestricted() {
    showLockBalloon("<_layer>balloon02", static_cast<int>(clientOption(kOptionStoryLevel)));
}
void cPlayBar::viewMultiTeamresticted() {
    showLockBalloon("<_layer>balloonteam", static_cast<int>(clientOption(kOptionTeamLevel)));
}

void cPlayBar::viewSpecialStagerestricted() {
    gfx::Node* host = getControl("<_layer>balloon03");
    if (!host || specialModeOpen()) return;
    cDataFileManager* data = cSingleton<cDataFileManager>::getInstance();
    // The value packs two numbers, the first in the thousands and the second in the remainder.
    // 3012 would fill ##NUM1## with 3 and ##NUM2## with 12.
    const int open = data ? data->GetOpenStorySpecialMode(specialWeek()) : 0;
    Q7String line = gStrTable ? gStrTable->getText("mg5300") : Q7String("mg5300");
    line.Replace("##NUM1##", std::to_string(open / 1000).c_str());
    line.Replace("##NUM2##", std::to_string(open % 1000).c_str());
    cSimpleBalloon::showInNodeCustom(host, line.c_str(), kBalloonTag, kFile, "help_balloon", 1, 2, nullptr);
}

// Maps the set of running events to a text key, with the bit mask as the index. Kinds 21 and 22
// together give 1 + 4 = 5 and so "mg14042". Zero and values above 7 give null, and the caller then
// shows no balloon.
const char* cPlayBar::hotTimeBalloonKey(int bits) {
    static const char* const keys[8] = {nullptr,   "mg14044", "mg14045", "mg14041",
                                        "mg14046", "mg14042", "mg14043", "mg14040"};
    return bits >= 1 && bits <= 7 ? keys[bits] : nullptr;
}

void cPlayBar::viewHotTimeBalloon() {
    gfx::Node* host = getControl("<_layer>hot_balloon");
    if (!host) return;
    const int64_t now = global()->getServerTime();
    cInventory* inventory = global()->getInventory();
    int bits = 0;
    int bonus = 0;
    // Only the first three kinds count here. The fourth has no place in the eight-entry key table.
    for (int i = 0; i < 3; ++i) {
        const cEventInfo* event = inventory ? inventory->GetEventInfoByKind(kHotTimeKinds[i]) : nullptr;
        if (!event || event->getStartTime() >= now || event->getEndTime() <= now || event->getState() <= 0) continue;
        bonus = event->getConditionOption(0);
        // A running event whose bonus is zero or less sets no bit, so it does not affect which
        // text is chosen.
        if (bonus > 0) bits |= 1 << i;
    }
    const char* key = hotTimeBalloonKey(bits);
    if (!key) return;
    Q7String line = gStrTable ? gStrTable->getText(key) : Q7String(key);
    line.Replace("##BONUS##", std::to_string(bonus).c_str());
    cSimpleBalloon::showInNodeCustom(host, line.c_str(), kBalloonTag, kFile, "Hot_time_balloon", 7, 2, nullptr);
}

// --- commands ---

int cPlayBar::level() { return global()->GetMyLevel(); }

// True means the last command was less than 0.3 seconds ago and the new one must be dropped. The
// call also starts the delay, so a handler should ask only once per press. The key is the one of
// cRoomScene, so both share one delay.
bool cPlayBar::commandDelay() {
    return cUtil::CheckAndSetCommandDelay(0.3f, nullptr, cRoomScene::kCommandDelayKey);
}

void cPlayBar::OnCommand(gfx::Node*, void* command) {
    if (!command || m_commandLock) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    const std::string name = static_cast<const char*>(command);
    // The script manager gets every accepted command name before the bar acts on it, including
    // names that no branch below handles.
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if (name == "<btn>close") {
        hideLayer();
    } else if (name == "<btn>multi" || name == "<_btn>reward") {
        OnCommandRewardPopup();
    } else if (name == "<btn>private") {
        // checkHurdle() may hand the callback to a popup that runs it much later. The reference
        // keeps the bar alive until then, even if it has been removed from the scene.
        gfx::RefPtr<cPlayBar> keep(this);
        checkHurdle([keep] { keep->OnCommandMulti(); });
    } else if (name == "<btn>team") {
        // OnCommandWithFriend() is static, so this callback needs no reference to the bar.
        checkHurdle([] { OnCommandWithFriend(0, 0, 1, 4); });
    } else if (name == "<btn>saga") {
        OnCommandStoryMode();
    } else if (name == "<btn>specialStage") {
        OnCommandStorySpecialStageMode(false);
    } else if (name == "<btn>team2") {
        // The "_d" controls and "<btn>team2" stand for entries that are still closed; pressing one
        // only explains when it opens.
        viewMultiTeamresticted();
    } else if (name == "<btn>multi_d") {
        viewMulitIrestricted();
    } else if (name == "<btn>saga_d") {
        viewStagerestricted();
    } else if (name == "<btn>specialStage_d") {
        viewSpecialStagerestricted();
    } else if (name == "<btn>hot_time") {
        viewHotTimeBalloon();
    }
}

void cPlayBar::OnCommandMulti() {
    if (commandDelay()) return;
    m_playStarted = true;
    room()->setRoomInfo(0, 2);
    // Below the quick match level the request goes straight to the server. From that level on, the
    // player sees the play popup first.
    if (cPlayBar::level() < clientOption(kOptionQuickMatchLevel)) {
        cGlobal* g = global();
        cSingleton<cNet>::sharedClass()->SendCS_SET_INSTANCE_ITEM(1, 0, 0, g->getRankingShield_flag(), 0, 2,
                                                                  g->getUseODDItem(), g->getUseDiceBooster(),
                                                                  g->getUseWithDrawBooster());
    } else {
        cPlayPopup::show();
    }
    room()->setQuickMatch(true);
}

void cPlayBar::OnCommandWithFriend(int64_t uid, int inviteType, int gameType, int maxUser) {
    cCallTrace::recordCall("cPlayBar::OnCommandWithFriend", std::to_string(uid) + "," + std::to_string(inviteType) +
                                                                  "," + std::to_string(gameType) + "," +
                                                                  std::to_string(maxUser));
    cGlobal* g = global();
    // The friend and the invite type are stored before the delay check, so they are set even when
    // the call is then dropped.
    g->m_iEnterRoomFriendUID = uid;
    g->m_eEnterRoomInviteType = static_cast<uint32_t>(inviteType);
    if (commandDelay()) return;
    // This method is static and can run with no bar on screen, hence the test.
    if (Bar) Bar->m_playStarted = true;
    if (!popupLayer()) return;
    // Game type 1 has four users whatever the caller passes: (1, 2) still sets up a room for 4,
    // while (0, 2) keeps 2.
    room()->setRoomInfo(gameType, gameType == 1 ? 4 : maxUser);
    cPlayPopup::show();
    room()->setQuickMatch(false);
}

void cPlayBar::OnCommandStoryMode() {
    if (commandDelay()) return;
    // Inside the story scene the bar slides away first. The scene change below is requested all
    // the same, provided the stage list has arrived.
    if (scenes() && scenes()->getCurSceneID() == SCENE_STORYMODE) showAnimation(false);
    auto* story = cSingleton<STORYMODE::CStoryModeManager>::getInstance();
    if (!story || !story->getRecvStageList()) return;
    // Has to come before ChangeScene(), while the scene being left is still the current one.
    global()->AddPrevScene();
    CStoryModeWorldMap::s_iMapOpenEffectKind = 1;
    if (scenes()) scenes()->ChangeScene(SCENE_STORYMODE, false);
}

void cPlayBar::OnCommandStorySpecialStageMode(bool restore) {
    if (commandDelay()) return;
    cCallTrace::recordCall("cPlayBar::OnCommandStorySpecialStageMode", restore ? "1" : "0");
    CStorySpecialStageMode* picker = CStorySpecialStageMode::node();
    cUiPopupLayer* layer = popupLayer();
    if (!picker || !layer) return;
    // Removes a picker that is already open under this tag, so at most one is on the layer.
    layer->removeChildByTag(tagStoryMode_WorldMap_SpecialStagePop, true);
    if (restore) picker->UpdatePrevMode();
    layer->addChild(picker, 0, tagStoryMode_WorldMap_SpecialStagePop);
}

void cPlayBar::OnCommandRewardPopup() {
    if (commandDelay()) return;
    cPlayer* player = global()->GetMyPlayerInfo();
    cInventory* inventory = global()->getInventory();
    cTarnelItemManager* items = inventory ? inventory->GetTarnelItemManager() : nullptr;
    if (!player || !items) return;
    int grade = 0;
    // The way to the popup goes from the weekly score to a grade, from the grade to its tier, and
    // from the tier to its index. If the score has no grade or the grade no tier, no popup opens.
    if (!items->GetGrade_AllRankRewardInfoPro(player->UI.weekRankScore, grade)) return;
    const _ALLRANK_REWARD_INFO* tier = items->GetAllRankRewardInfoPro(grade, 0);
    if (!tier) return;
    cArenaRewardInfoPopup::show(tier->nIndex);
}

// --- start hurdle ---

int cPlayBar::getStartHurdle() {
    cPlayer* player = global()->GetMyPlayerInfo();
    if (!player) return 0;
    // Once the reset date has passed, the stored game count belongs to the previous period and no
    // longer holds the player back.
    if (global()->getServerTime() >= player->UI.nDayForGameCount_ResetDate) return 0;
    return player->UI.nDayForGameCount >= TYPE_DAY_FOR_GAMEMONEY_GAMECOUNT ? 2 : 0;
}

void cPlayBar::checkHurdle(std::function<void()> next) {
    cUiPopupLayer* layer = popupLayer();
    if (!scenes() || !scenes()->getCurScene()) return;
    // While the hurdle popup is already open, the new request is dropped and its callback never
    // runs.
    if (layer && layer->getChildByTag(tagChestFullContinueGamePop)) return;
    const int hurdle = getStartHurdle();
    if (hurdle == 0) {
        // Without a hurdle the callback runs at once, inside this call. Otherwise it moves into
        // the popup below; with no popup layer it is dropped.
        if (next) next();
        return;
    }
    cCallTrace::recordCall("cPlayBar::hurdle", std::to_string(hurdle));
    if (layer) cReqFullMagicChest::show(layer, hurdle, std::move(next));
}

void cPlayBar::SetCloseAllPlayPopup(bool viaClose) {
    cCallTrace::recordCall("cPlayBar::SetCloseAllPlayPopup", viaClose ? "1" : "0");
    cUiPopupLayer* layer = popupLayer();
    if (!layer) return;
    // Two ways to close: without viaClose the popups are simply removed by tag; with it, the wait,
    // ready and play popups go through their own close methods.
    if (!viaClose) {
        for (int tag : {tagInviteWaitPopup, tagGameReadyPopup, tagMatchMode_ReadyPopup, tagMatchMode_SelectModePopup,
                        tagRoom_FriendListPopup, tagMatchMode_InviteFriendPopup})
            layer->removeChildByTag(tag, true);
        return;
    }
    // The cast gives null both when no child has the tag and when the child is of another type, so
    // each popup is closed only if it is really there.
    if (auto* wait = dynamic_cast<cInviteWaitPopup*>(layer->getChildByTag(cInviteWaitPopup::kTag))) wait->PopupClose();
    if (auto* ready = dynamic_cast<cGameReadyPopup*>(layer->getChildByTag(cGameReadyPopup::kTag))) ready->PopupClose();
    if (auto* popup = dynamic_cast<cPlayPopup*>(layer->getChildByTag(cPlayPopup::kTag))) popup->closePopup();
    for (int tag : {tagMatchMode_SelectModePopup, tagRoom_FriendListPopup, tagMatchMode_InviteFriendPopup})
        layer->removeChildByTag(tag, true);
}

bool cPlayBar::onPadKeyState(int key, bool pressed, float) {
    const char* control = nullptr;
    if (key == 1004 || key == 1016) control = "<btn>private";
    if (key == 1007 || key == 1018) control = "<btn>team";
    if (key == 1008) control = "<_btn>reward";
    if (!control) return false;
    // Only the press sends the command. The release is still reported as handled, so one keystroke
    // does not trigger the entry twice.
    if (pressed) sendCommand(control);
    return true;
}

// --- entries and timers ---

void cPlayBar::setInfo() {
    auto show = [this](const char* name, bool visible) {
        if (gfx::Node* node = getControl(name)) node->setVisible(visible);
    };
    const int lv = cPlayBar::level();
    // The lock cover and the looping effect exclude each other: the cover shows below the level
    // limit, the effect plays from the limit on.
    show("<btn>multi_d", lv < clientOption(kOptionMultiLevel));
    if (lv >= clientOption(kOptionMultiLevel)) playLoop("<layer>multi_fx", "multi_fx");
    show("<btn>saga_d", lv < clientOption(kOptionStoryLevel));
    show("<_scene>saga_d", lv < clientOption(kOptionStoryLevel));
    if (lv >= clientOption(kOptionStoryLevel)) playLoop("<layer>saga_fx", "saga_fx");
    if (specialModeOpen()) {
        // Called once directly, because the first timer tick comes a second later and the label
        // would show its old text until then.
        UpdatespecialStageleftTime(0);
        schedule([this](float dt) { UpdatespecialStageleftTime(dt); }, 1.0f, kSpecialStageKey);
        show("<btn>specialStage_d", false);
        show("<_scene>specialStage_d", false);
        playLoop("<layer>specialStage_fx", "specialStage_fx");
    } else {
        show("<_text>SS_time", false);
    }
    show("<btn>team2", lv < clientOption(kOptionTeamLevel));
    show("<_scene>event", global()->IsAbleTermEvent(142));
    // Entering the bar puts the seed choice of the room back to 1, whatever was chosen before.
    room()->setSelectSeedType(1);
}

// Collects the running hot time events as bits and reports the earliest of their end times. If
// kinds 3 and 147 run and end at 500 and 300, the result is 2 + 8 = 10 and the end is 300. With
// none running, both are 0.
int cPlayBar::hotTimeBits(int64_t* earliestEnd) {
    int bits = 0;
    int64_t end = 0;
    const int64_t now = global()->getServerTime();
    cInventory* inventory = global()->getInventory();
    for (int i = 0; i < 4; ++i) {
        const cEventInfo* event = inventory ? inventory->GetEventInfoByKind(kHotTimeKinds[i]) : nullptr;
        // Both bounds are strict: an event that starts or ends exactly now is not counted, nor is
        // one whose state is zero or less.
        if (!event || event->getStartTime() >= now || event->getEndTime() <= now || event->getState() <= 0) continue;
        bits |= 1 << i;
        if (end == 0 || event->getEndTime() < end) end = event->getEndTime();
    }
    if (earliestEnd) *earliestEnd = end;
    return bits;
}

// Bit 8 is the fourth kind. Alone it has its own scene, any value above 8 means it runs together
// with others, and 1 to 7 means only the first three kinds are involved. So 10 gives
// "Reward_hot_special".
const char* cPlayBar::hotTimeScene(int bits) {
    if (bits == 0) return nullptr;
    if (bits == 8) return "Reward_Special_time";
    return bits > 8 ? "Reward_hot_special" : "Reward_hot_time";
}

void cPlayBar::setHotTimeLayer() {
    int64_t end = 0;
    const char* scene = hotTimeScene(hotTimeBits(&end));
    if (!scene) return;
    m_hotTimeEnd = end;
    // Must be set before processHotTime() below, which clears it when no time is left; the timer
    // is started only if the flag survives that call.
    m_hotTimeRunning = true;
    if (gfx::Node* host = getControl("<layer>hot_time")) {
        if (CCQ7UILayerEx* banner = CCQ7UILayerEx::simpleUI(kFile, scene)) {
            // The banner is a separate layer with its own controls, so its commands have to be
            // directed to this bar for OnCommand() to see them.
            banner->setCommandTarget(this, &cPlayBar::OnCommand);
            host->addChild(banner, 0, 100);
            m_hotTimeBanner = banner;
        }
    }
    processHotTime(0);
    if (m_hotTimeRunning) schedule([this](float dt) { processHotTime(dt); }, 1.0f, kHotTimeKey);
    if (gfx::Node* host = getControl("<layer>hot_time")) {
        // The effect's scene name is built from the banner's, for example
        // "Reward_hot_time_eft_idle". If the time has just run out, the removal queued by
        // processHotTime() takes this effect away too.
        if (CCQ7AnimationUILayerEx* idle = CCQ7AnimationUILayerEx::simpleUI(kFile, (std::string(scene) + "_eft_idle").c_str())) {
            idle->aniSetPlayLoop(true);
            host->addChild(idle);
        }
    }
}

void cPlayBar::processHotTime(float) {
    // Counts down to the end time found when the banner was built, which is the earliest end among
    // the events then running.
    const int64_t left = SecondsUntil(m_hotTimeEnd, global()->getServerTime());
    if (left > 0) {
        CCQ7Font* text = m_hotTimeBanner ? m_hotTimeBanner->getControlAsCCQ7Font("<text>time") : nullptr;
        if (text) {
            Q7String time;
            cUtil::GetTimeStr_DISPLAYTIME(left, &time);
            const std::string head = gStrTable ? gStrTable->getText("mg5659").c_str() : "mg5659";
            text->setText((head + time.c_str()).c_str());
        }
        return;
    }
    unschedule(kHotTimeKey);
    m_hotTimeRunning = false;
    if (m_hotTimeBanner) m_hotTimeBanner->setVisible(false);
    // Dropped before the host's children are removed, since that removal can destroy the banner.
    m_hotTimeBanner = nullptr;
    if (gfx::Node* host = getControl("<layer>hot_time")) {
        // The children are removed shortly afterwards by an action on the host, not within this
        // call.
        host->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.01f),
                                              gfx::CallFunc::create([host] { host->removeAllChildren(); })));
    }
}

void cPlayBar::UpdatespecialStageleftTime(float) {
    auto* specials = cSingleton<STORYMODE::CStorySpecialStageModeManager>::getInstance();
    if (!specials) return;
    const int64_t now = global()->getServerTime();
    gfx::Node* node = getControl("<_text>SS_time");
    // The stages have expired. The list is rebuilt before an open picker is refreshed, so that it
    // shows the new stages. The timer keeps running, and the label returns on the first tick that
    // finds the end time no longer in the past.
    if (specials->getEndTime() < now) {
        if (auto* story = cSingleton<STORYMODE::CStoryModeManager>::getInstance()) story->ResetDayCntStageInfo();
        specials->MakeSpecialStageInfolist();
        cUiPopupLayer* layer = popupLayer();
        if (auto* picker = layer ? dynamic_cast<CStorySpecialStageMode*>(layer->getChildByTag(tagStoryMode_WorldMap_SpecialStagePop))
                                 : nullptr)
            picker->UpdateAfterCharge();
        if (node) node->setVisible(false);
        return;
    }
    if (CCQ7Font* label = getControlAsCCQ7Font("<_text>SS_time")) {
        Q7String left;
        cUtil::GetTimeStr_DISPLAYTIME2(SecondsUntil(specials->getEndTime(), now), &left);
        label->setText((text("mg5138") + left.c_str()).c_str());
        label->setVisible(true);
    }
}

void cPlayBar::setRank() {
    cPlayer* player = global()->GetMyPlayerInfo();
    cInventory* inventory = global()->getInventory();
    cTarnelItemManager* items = inventory ? inventory->GetTarnelItemManager() : nullptr;
    if (!player || !items) return;
    if (gfx::Node* emblem = getControl("<_layer>ranking"))
        cUtil::addRankEmblem(emblem, player->UI.weekRankScore, player->UI.totUserRankThisWeek);
    if (CCQ7Font* label = getControlAsCCQ7Font("<_text>Arena")) {
        int grade = 0;
        const _ALLRANK_REWARD_INFO* tier =
            items->GetGrade_AllRankRewardInfoPro(player->UI.weekRankScore, grade) ? items->GetAllRankRewardInfoPro(grade, 0)
                                                                                  : nullptr;
        std::string name;
        if (tier) {
            // The name is a fixed-size array that may be filled to its last byte without a
            // terminator, so the length is bounded by the array size.
            const std::string key(tier->tierNameIndex, strnlen(tier->tierNameIndex, sizeof(tier->tierNameIndex)));
            name = text(key.c_str());
        }
        // Without a tier the name is empty, which wipes the text left from an earlier call.
        label->setText(name.c_str());
    }
}

void cPlayBar::setGoldedKeyEvent() {
    // Sets the controls for the current state first. The timer starts only when there is a
    // countdown to run, outside the gather time.
    onGoldenKeyEventTime(0);
    cClanManager* clan = cSingleton<cClanManager>::getInstance();
    if (clan && clan->isGoldenKeyEvent() && !clan->isGoldenKeyGatherTime() && isGoldenKeyActive())
        schedule([this](float dt) { onGoldenKeyEventTime(dt); }, 1.0f, kGoldenKeyKey);
}

bool cPlayBar::isGoldenKeyActive() {
    cInventory* inventory = global()->getInventory();
    const cEventInfo* event = inventory ? inventory->GetEventInfoByKind(kGoldenKeyEventKind) : nullptr;
    const int64_t now = global()->getServerTime();
    // Unlike the hot time check, start and end are inclusive here. The limit time must also still
    // lie ahead, so the event can turn inactive before its end.
    return event && event->getStartTime() <= now && event->getEndTime() >= now && event->getGetLimitTime() > now;
}

void cPlayBar::onGoldenKeyEventTime(float) {
    const bool active = isGoldenKeyActive();
    for (const char* name : {"<_scene>clan_chest", "<scene>time_clanchest", "<text>clan_chest_"})
        if (gfx::Node* node = getControl(name)) node->setVisible(active);
    // The explanation takes the place of the clan chest controls: exactly one of the two groups is
    // meant to be visible, and this flips with the event.
    if (gfx::Node* node = getControl("<text>explain")) node->setVisible(!active);
    if (!active) {
        // The timer ends itself once the event is over; only a new onEnter() can start it again.
        unschedule(kGoldenKeyKey);
        return;
    }
    cInventory* inventory = global()->getInventory();
    const cEventInfo* event = inventory ? inventory->GetEventInfoByKind(kGoldenKeyEventKind) : nullptr;
    if (CCQ7Font* label = getControlAsCCQ7Font("<_text>time_clanchest"); label && event) {
        Q7String left;
        // The countdown runs to the limit time, not to the end of the event, matching the
        // condition in isGoldenKeyActive().
        cUtil::GetTimeStr_DISPLAYTIME2(SecondsUntil(event->getGetLimitTime(), global()->getServerTime()), &left);
        label->setText((text("mgi11066") + left.c_str()).c_str());
    }
}

// --- the shown bar ---

bool cPlayBar::isShown() { return Bar != nullptr; }

void cPlayBar::hide() {
    cCallTrace::record("cPlayBar::hide");
    // Goes through hideLayer(), so the request is ignored during a slide. The bar stays registered
    // until its slide-out ends and onExit() runs.
    if (Bar) Bar->hideLayer();
}
