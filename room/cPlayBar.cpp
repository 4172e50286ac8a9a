// @file The play bar.
#include "room/cPlayBar.h"

#include <new>
#include <string>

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
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_BottomUI.h"
#include "net/cNet.h"
#include "room/cArenaRewardInfoPopup.h"
#include "room/cPlayPopup.h"
#include "room/cRoomScene.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

namespace {

constexpr int kOptionTeamLevel = 51;
constexpr int kOptionMultiLevel = 58;
constexpr int kOptionStoryLevel = 59;
constexpr int kOptionQuickMatchLevel = 61;
constexpr const char* kHotTimeKey = "cPlayBar::hotTime";
constexpr const char* kSpecialStageKey = "cPlayBar::specialStage";
constexpr int kHotTimeKinds[4] = {21, 3, 22, 147};

constexpr int kBalloonTag = 606;
bool g_shownForTest = false;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
cSceneManager* scenes() { return cSingleton<cSceneManager>::m_pInstance; }
cUiPopupLayer* popupLayer() { return scenes() ? scenes()->getCurScenePopupLayer() : nullptr; }
int64_t clientOption(int index) {
    cDataFileManager* data = cSingleton<cDataFileManager>::m_pInstance;
    return data ? data->getClientOption(index) : 0;
}

}  // namespace

cPlayBar* cPlayBar::create() {
    cPlayBar* layer = new (std::nothrow) cPlayBar();
    if (layer && layer->build()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool cPlayBar::build() {
    if (!initWithMultiSceneOfFile(kFile, "SelectChannel")) return false;
    m_playStarted = false;
    m_commandLock = true;
    setTouchEnabled(true);
    setCommandTarget(this, &cPlayBar::OnCommand);
    return true;
}

void cPlayBar::onEnter() {
    CCQ7UILayerEx::onEnter();
    setInfo();
    // Not wired yet: the arena emblem (setRank) and the golden-key chest (setGoldedKeyEvent) come with the
    // arena tiers and the clan event.
    setHotTimeLayer();
}

void cPlayBar::onEnterTransitionDidFinish() {
    CCQ7UILayerEx::onEnterTransitionDidFinish();
    showAnimation(true);
    Bar = this;
}

void cPlayBar::onExit() {
    unschedule(kSpecialStageKey);
    unschedule(kHotTimeKey);
    m_hotTimeRunning = false;
    m_hotTimeBanner = nullptr;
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
        setPositionY(-h);
        stopAllActions();
        runAction(gfx::Sequence::create(
            gfx::MoveBy::create(0.1f, gfx::Vec2(0, h + 30)), gfx::MoveBy::create(0.01f, gfx::Vec2(0, -30)),
            gfx::CallFunc::create([this] { setBackColorLayer(); }),
            gfx::CallFunc::create([this] { setDisableCommandTouch(false); }), gfx::DelayTime::create(0.5f),
            gfx::CallFunc::create([this] { setIsAnimation(false); })));
        return;
    }
    if (!getParent()) return;
    setIsAnimation(true);
    setDisableCommandTouch(true);
    runAction(gfx::Sequence::create(gfx::MoveBy::create(0.01f, gfx::Vec2(0, 30)),
                                    gfx::MoveBy::create(0.2f, gfx::Vec2(0, -(h + 30))),
                                    gfx::CallFunc::create([this] { removeFromParent(); })));
    if (m_backColor) {
        gfx::Node* back = m_backColor;
        m_backColor = nullptr;
        back->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.21f),
                                              gfx::CallFunc::create([back] { back->removeFromParent(); })));
    }
}

void cPlayBar::hideLayer() {
    if (m_isAnimation) return;
    stopAllActions();
    setDisableCommandTouch(true);
    showAnimation(false);
}

void cPlayBar::setBackColorLayer() {
    cGNBManager* bars = cSingleton<cGNBManager>::m_pInstance;
    cGNB_BottomUI* bottom = bars ? bars->GetBottomUI() : nullptr;
    if (!bottom || m_backColor) return;
    gfx::LayerColor* layer = gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 0));
    if (!layer) return;
    bottom->addChild(layer, -1);
    layer->runAction(gfx::FadeTo::create(0.1f, 75));
    m_backColor = layer;
}

bool cPlayBar::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    if (m_isAnimation) return true;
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
    if (!host || cPlayBar::level() >= level) return;
    Q7String text = gStrTable ? gStrTable->getText("mg11032") : Q7String("mg11032");
    text.Replace("##CHANNELOPENLV##", std::to_string(level).c_str());
    cSimpleBalloon::showInNodeCustom(host, text.c_str(), kBalloonTag, kFile, "help_balloon", 7, 2, nullptr);
}

// --- commands ---

int cPlayBar::level() { return global()->GetMyLevel(); }

bool cPlayBar::commandDelay() {
    return cUtil::CheckAndSetCommandDelay(0.3f, nullptr, cRoomScene::kCommandDelayKey);
}

void cPlayBar::OnCommand(gfx::Node*, void* command) {
    if (!command || m_commandLock) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::m_pInstance) sound->PlaySE(7, false);
    const std::string name = static_cast<const char*>(command);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if (name == "<btn>close") {
        hideLayer();
    } else if (name == "<btn>multi" || name == "<_btn>reward") {
        OnCommandRewardPopup();
    } else if (name == "<btn>private") {
        gfx::RefPtr<cPlayBar> keep(this);
        checkHurdle([keep] { keep->OnCommandMulti(); });
    } else if (name == "<btn>team") {
        checkHurdle([] { OnCommandWithFriend(0, 0, 1, 4); });
    } else if (name == "<btn>saga") {
        OnCommandStoryMode();
    } else if (name == "<btn>specialStage") {
        OnCommandStorySpecialStageMode(false);
    } else if (name == "<btn>team2") {
        showLockBalloon("<_layer>balloonteam", static_cast<int>(clientOption(kOptionTeamLevel)));
    } else if (name == "<btn>multi_d") {
        showLockBalloon("<_layer>balloon01", static_cast<int>(clientOption(kOptionMultiLevel)));
    } else if (name == "<btn>saga_d") {
        showLockBalloon("<_layer>balloon02", static_cast<int>(clientOption(kOptionStoryLevel)));
    }
    // Not wired yet: the special-stage and hot-time balloons ("<btn>specialStage_d", "<btn>hot_time") come
    // with story mode and the hot-time bonus texts.
}

void cPlayBar::OnCommandMulti() {
    if (commandDelay()) return;
    m_playStarted = true;
    room()->setRoomInfo(0, 2);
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
    g->m_iEnterRoomFriendUID = uid;
    g->m_eEnterRoomInviteType = static_cast<uint32_t>(inviteType);
    if (commandDelay()) return;
    if (Bar) Bar->m_playStarted = true;
    if (!popupLayer()) return;
    room()->setRoomInfo(gameType, gameType == 1 ? 4 : maxUser);
    cPlayPopup::show();
    room()->setQuickMatch(false);
}

void cPlayBar::OnCommandStoryMode() {
    if (commandDelay()) return;
    if (scenes() && scenes()->getCurSceneID() == SCENE_STORYMODE) showAnimation(false);
    // Not wired yet: the story manager's stage list and the world map's open effect come with story mode.
    global()->AddPrevScene();
    if (scenes()) scenes()->ChangeScene(SCENE_STORYMODE, false);
}

void cPlayBar::OnCommandStorySpecialStageMode(bool restore) {
    if (commandDelay()) return;
    // Not wired yet: the special-stage selection popup (tag 481) comes with story mode.
    cCallTrace::recordCall("cPlayBar::OnCommandStorySpecialStageMode", restore ? "1" : "0");
}

void cPlayBar::OnCommandRewardPopup() {
    if (commandDelay()) return;
    cPlayer* player = global()->GetMyPlayerInfo();
    cInventory* inventory = global()->getInventory();
    cTarnelItemManager* items = inventory ? inventory->GetTarnelItemManager() : nullptr;
    if (!player || !items) return;
    int grade = 0;
    if (!items->GetGrade_AllRankRewardInfoPro(player->UI.weekRankScore, grade)) return;
    const _ALLRANK_REWARD_INFO* tier = items->GetAllRankRewardInfoPro(grade, 0);
    if (!tier) return;
    cArenaRewardInfoPopup::show(tier->nIndex);
}

// --- start hurdle ---

int cPlayBar::getStartHurdle() {
    cPlayer* player = global()->GetMyPlayerInfo();
    if (!player) return 0;
    if (global()->getServerTime() >= player->UI.nDayForGameCount_ResetDate) return 0;
    return player->UI.nDayForGameCount >= TYPE_DAY_FOR_GAMEMONEY_GAMECOUNT ? 2 : 0;
}

void cPlayBar::checkHurdle(std::function<void()> next) {
    cUiPopupLayer* layer = popupLayer();
    if (!scenes() || !scenes()->getCurScene()) return;
    if (layer && layer->getChildByTag(kTagHurdlePopup)) return;
    const int hurdle = getStartHurdle();
    if (hurdle == 0) {
        if (next) next();
        return;
    }
    // Not wired yet: the hurdle request (cReqFullMagicChest) shows its request type and runs `next` on its
    // yes button; until then a plain node holds tag 609 and the continuation is dropped.
    cCallTrace::recordCall("cPlayBar::hurdle", std::to_string(hurdle));
    if (layer) {
        gfx::Node* holder = gfx::Node::create();
        if (holder) layer->addChild(holder, 0, kTagHurdlePopup);
    }
}

void cPlayBar::SetCloseAllPlayPopup(bool viaClose) {
    cCallTrace::recordCall("cPlayBar::SetCloseAllPlayPopup", viaClose ? "1" : "0");
    cUiPopupLayer* layer = popupLayer();
    if (!layer) return;
    if (!viaClose) {
        for (int tag : {696, 697, 266, 267, 313, 257}) layer->removeChildByTag(tag, true);
        return;
    }
    // Not wired yet: the invite-wait and game-ready popups close through their own close operations (the
    // game-ready popup leaves the room); until then every play popup is removed the same way.
    if (auto* popup = dynamic_cast<cPlayPopup*>(layer->getChildByTag(cPlayPopup::kTag))) popup->closePopup();
    for (int tag : {696, 697, 267, 313, 257}) layer->removeChildByTag(tag, true);
}

bool cPlayBar::onPadKeyState(int key, bool pressed, float) {
    const char* control = nullptr;
    if (key == 1004 || key == 1016) control = "<btn>private";
    if (key == 1007 || key == 1018) control = "<btn>team";
    if (key == 1008) control = "<_btn>reward";
    if (!control) return false;
    if (pressed) sendCommand(control);
    return true;
}

// --- entries and timers ---

void cPlayBar::setInfo() {
    auto show = [this](const char* name, bool visible) {
        if (gfx::Node* node = getControl(name)) node->setVisible(visible);
    };
    const int lv = cPlayBar::level();
    show("<btn>multi_d", lv < clientOption(kOptionMultiLevel));
    show("<btn>saga_d", lv < clientOption(kOptionStoryLevel));
    show("<_scene>saga_d", lv < clientOption(kOptionStoryLevel));
    // Not wired yet: the special stage of the week (story special mode) comes with story mode; it shows
    // closed until then.
    show("<_text>SS_time", false);
    show("<btn>team2", lv < clientOption(kOptionTeamLevel));
    show("<_scene>event", global()->IsAbleTermEvent(142));
    room()->setSelectSeedType(1);
}

int cPlayBar::hotTimeBits(int64_t* earliestEnd) {
    int bits = 0;
    int64_t end = 0;
    const int64_t now = global()->getServerTime();
    cInventory* inventory = global()->getInventory();
    for (int i = 0; i < 4; ++i) {
        const cEventInfo* event = inventory ? inventory->GetEventInfoByKind(kHotTimeKinds[i]) : nullptr;
        if (!event || event->getStartTime() >= now || event->getEndTime() <= now || event->getState() <= 0) continue;
        bits |= 1 << i;
        if (end == 0 || event->getEndTime() < end) end = event->getEndTime();
    }
    if (earliestEnd) *earliestEnd = end;
    return bits;
}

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
    m_hotTimeRunning = true;
    if (gfx::Node* host = getControl("<layer>hot_time")) {
        if (CCQ7UILayerEx* banner = CCQ7UILayerEx::simpleUI(kFile, scene)) {
            banner->setCommandTarget(this, &cPlayBar::OnCommand);
            host->addChild(banner, 0, 100);
            m_hotTimeBanner = banner;
        }
    }
    processHotTime(0);
    if (m_hotTimeRunning) schedule([this](float dt) { processHotTime(dt); }, 1.0f, kHotTimeKey);
}

void cPlayBar::processHotTime(float) {
    const int64_t left = m_hotTimeEnd - global()->getServerTime();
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
    m_hotTimeBanner = nullptr;
    if (gfx::Node* host = getControl("<layer>hot_time")) {
        host->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.01f),
                                              gfx::CallFunc::create([host] { host->removeAllChildren(); })));
    }
}

void cPlayBar::UpdatespecialStageleftTime(float) {
    // Not wired yet: the special-stage end time comes with story mode.
}

// --- the shown bar ---

bool cPlayBar::isShown() { return Bar != nullptr || g_shownForTest; }

void cPlayBar::hide() {
    g_shownForTest = false;
    cCallTrace::record("cPlayBar::hide");
    if (Bar) Bar->hideLayer();
}

void cPlayBar::setShownForTest(bool shown) { g_shownForTest = shown; }
