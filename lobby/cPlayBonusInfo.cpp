// @file The play bonus panel.
#include "lobby/cPlayBonusInfo.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/ActionComposites.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/Q7String.h"
#include "ui/cNavigationSystem.h"
#include "ui/cSimpleBalloon.h"

namespace {

constexpr const char* kFile = "spr/lobby.q7spr";
// Named keys let setInfo stop exactly the countdown timer without touching the deferred effect
// call.
constexpr const char* kLeftTimeKey = "playBonusLeftTime";
constexpr const char* kEffectKey = "playBonusEffect";
constexpr int kSceneOptionGameEnded = 1007;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

std::string tableText(const char* key) { return std::string(cSingleton<cStringTable>::sharedClass()->getText(key).c_str()); }

/// The lobby's UI layer while the lobby is the shown scene, else null.
CCQ7UILayer* shownLobbyUI() {
    // The effects live in controls of the lobby's own layer, not in this panel, so each use has to
    // check that the lobby is really the current scene.
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (!scenes || scenes->getCurSceneID() != SCENE_LOBBY) return nullptr;
    cSceneBase* lobby = scenes->getCurScene();
    return lobby ? lobby->getUILayer() : nullptr;
}

/// Plays the animation once in the slot; it removes itself at its end.
CCQ7AnimationUILayer* playOnce(gfx::Node* slot, const char* scene, int tag) {
    if (!slot) return nullptr;
    CCQ7AnimationUILayer* effect = CCQ7AnimationUILayer::simpleUI(kFile, scene, false);
    if (!effect) return nullptr;
    effect->aniSetPlayLoop(false);
    // The end handler is set before playback starts, so the node is removed however short the
    // animation is.
    effect->playEndTarget([](gfx::Node* node) {
        if (node) node->runAction(gfx::RemoveSelf::create(true));
    });
    // With a tag of 0 or more, an earlier effect in the slot is replaced, so only one is there at
    // a time. A negative tag skips this and the node is added under tag 0, so several may overlap.
    if (tag >= 0) slot->removeChildByTag(tag, true);
    slot->addChild(effect, 0, tag >= 0 ? tag : 0);
    effect->playAnimation();
    return effect;
}

void setShown(CCQ7UILayer* layer, const char* control, bool shown) {
    // A control absent from the loaded scene is passed over.
    if (gfx::Node* node = layer->getControl(control)) node->setVisible(shown);
}

}  // namespace

// Loads the layout and stores the type, but fills in no values; those appear only once setInfo is
// called.
bool cPlayBonusInfo::init(PlayBonusInfoCreateType_ENUM type) {
    if (!initWithMultiSceneOfFile(kFile, "play_bonus")) return false;
    m_createType = type;
    setCommandTarget(this, &cPlayBonusInfo::onCommand);
    return true;
}

// Rebuilds the whole panel from global state and can be called again at any time. It first derives
// the two flags, complete and cooling down, and the rest of the method, the countdown and the
// click handler all follow from them.
void cPlayBonusInfo::setInfo() {
    cGlobal* g = global();
    cPlayer* me = g->GetMyPlayerInfo();
    const stThreeTimePlayRewardCount& counts = g->m_PlayBonusRewardInfo;
    TarnelItemManager* items = g->GetTarnelItemManager();
    const cTarnelItemManager* tables = g->getInventory() ? g->getInventory()->getTarnelItemManager() : nullptr;
    const _REWARD_THREE_TIME_GAME* row = tables ? tables->GetPlayBonusReward(counts.nThreeTimePlayRewardCount) : nullptr;
    const int32_t coolHours = row ? row->nHours : 0;
    m_gamesNeeded = items ? items->GetRewardThreeTimeGameValue() : 0;
    m_gamesPlayed = counts.nThreeTimePlayCount;
    // The hours are widened to 64 bits before the multiplication, and the sum saturates instead of
    // wrapping. A last reward at 1,000,000 with a row of 2 hours ends at 1,000,000 + 7,200 =
    // 1,007,200. Without a row the hours are 0 and the end is the reward time itself.
    m_coolDownEnd = SaturatingAdd(counts.nThreeTimePlayRewardTime, static_cast<int64_t>(coolHours) * 3600);
    m_complete = m_gamesPlayed >= m_gamesNeeded;
    // In the very second of the end the cool-down is over. updateLeftTime uses the matching test,
    // now >= end, so the redraw it asks for finds the flag cleared if the data has not changed.
    m_coolDown = g->getServerTime() < m_coolDownEnd;

    setShown(this, "<_scene>bg_on", m_complete);
    setShown(this, "<_text>receive", m_complete);
    // Three views share the panel, and complete wins over cooling down. Complete shows the claim
    // background and text, cooling shows the time controls, and otherwise the gauge layer is
    // visible. The count text appears in the first and last of these.
    const bool gauge = m_complete || !m_coolDown;
    setShown(this, "<_text>txt_guage", gauge);
    setShown(this, "<_scene>gauge_bg", gauge);
    setShown(this, "<_text>playbonus", gauge);
    const bool cooling = !m_complete && m_coolDown;
    setShown(this, "<_text>cooltime_text", cooling);
    setShown(this, "<_scene>time_bg", cooling);
    setShown(this, "<_text>cooltime_title", cooling);
    setShown(this, "<_layer>gauge", !m_complete && !m_coolDown);

    if (CCQ7Font* count = getControlAsCCQ7Font("<_text>txt_guage")) {
        Q7String text = cSingleton<cStringTable>::sharedClass()->getText("mg14050");
        text.Replace("##CURRENT##", std::to_string(m_gamesPlayed).c_str());
        text.Replace("##TOTAL##", std::to_string(m_gamesNeeded).c_str());
        count->setText(text.c_str());
    }
    // The control receives the address of the member, not a copy, so the pointer is good only as
    // long as this panel exists.
    if (gfx::Node* coolText = getControl("<_text>cooltime_text")) coolText->setUserData(&m_coolDownEnd);
    // The old timer is stopped before the state is judged anew, so a redraw never leaves a
    // countdown running in a view that no longer shows one.
    unschedule(kLeftTimeKey);
    if (cooling) {
        // Draws the text at once; the timer's first tick comes a second later.
        updateLeftTime(0.0f);
        schedule([this](float dt) { updateLeftTime(dt); }, 1.0f, kLeftTimeKey);
    }

    const int reward = me ? me->m_stRewardThreeTimeGame.nrewardItem : 0;
    // The reward id goes into one of two argument places, with -1 in the other, depending on
    // whether it is a skill item. Both the icon and the duration text below follow this split.
    const bool accessory = cGlobal::isSkillItem(reward);
    if (gfx::Node* icon = getControl("<_layer>item")) {
        icon->removeAllChildrenWithCleanup(true);
        cUtil::AddIconImage(icon, -1, accessory ? -1 : reward, accessory ? reward : -1, -1, -1, false);
    }
    if (CCQ7Font* duration = getControlAsCCQ7Font("<_text>item"))
        cUtil::SetIconDuration(duration, accessory ? -1 : reward, accessory ? reward : -1, -1, -1);

    if (!m_complete) {
        if (CCQ7Layer* layer = getControlAsCCQ7Layer("<_layer>gauge")) {
            layer->removeAllChildrenWithCleanup(true);
            if (CCQ7Sprite* bar = CCQ7Sprite::spriteMultiSceneWithFile("spr/gauge01.q7spr", "Item_gauge_playbonus")) {
                bar->stopAnimation();
                // With 3 of 5 games the bar stands at 0.6. The test for a positive need keeps the
                // division away from zero.
                const float ratio = m_gamesNeeded > 0 ? std::min(1.0f, static_cast<float>(m_gamesPlayed) / m_gamesNeeded) : 0.0f;
                bar->aniSetProgressRatio(ratio);
                // The bar is stretched to the layer by its "<bound>" rectangle: a bound 200 wide
                // in a layer 150 wide gives a scale of 0.75. A zero width leaves the scale alone.
                const float width = bar->getScriptRect(bar->aniGetDrawingNo(), "<bound>").size.width;
                if (width != 0.0f) bar->setScaleX(layer->getContentSize().width / width);
                layer->addChild(bar, 1, 1);
            }
            cUtil::MakeLineByRatio(layer, kFile, "line_gauge", m_gamesPlayed, m_gamesNeeded, -0.5f, 0.5f);
        }
    }
    // The effect runs from the scheduler after this method has returned, and reads the flags and
    // counts as they stand then.
    scheduleOnce([this](float) { SetPlayBonusEffect(); }, 0.001f, kEffectKey);
}

void cPlayBonusInfo::updateLeftTime(float) {
    const int64_t now = global()->getServerTime();
    // At the end of the cool-down the whole panel is redrawn, because the visible controls change
    // and not just the text; setInfo also stops this timer.
    if (now >= m_coolDownEnd) {
        setInfo();
        return;
    }
    if (CCQ7Font* font = getControlAsCCQ7Font("<_text>cooltime_text")) {
        Q7String text = cSingleton<cStringTable>::sharedClass()->getText("mg14065");
        cUtil::GetTimeStr_DISPLAYTIME(SecondsUntil(m_coolDownEnd, now), &text);
        font->setText(text.c_str());
    }
}

void cPlayBonusInfo::SetPlayBonusEffect() {
    // Effects belong to the counting view only, and at least one game must have been played.
    if (m_coolDown || m_gamesPlayed < 1 || m_complete) return;
    CCQ7UILayer* lobby = shownLobbyUI();
    if (!lobby) return;
    cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
    const bool gameEnded = !navigation->getRegSceneOptionData(kSceneOptionGameEnded).empty();
    // With 5 games needed, the 4th sets this and plays both effects. After the 2nd game only the
    // first effect can play, and only if the scene option for an ended game is present.
    const bool oneLeft = m_gamesPlayed + 1 == m_gamesNeeded;
    if (oneLeft || gameEnded) playOnce(lobby->getControl("<layer>effect"), "play_bonus_eft1", -1);
    if (oneLeft) {
        if (auto* effect = playOnce(lobby->getControl("<layer>levelup"), "play_bonus_eft2", kTagSecondEffect)) {
            if (CCQ7Font* font = effect->getControlAsCCQ7Font("<_text>levelup")) {
                Q7String text = cSingleton<cStringTable>::sharedClass()->getText("mg13032");
                text.Replace("##REMAIN##", std::to_string(m_gamesNeeded - m_gamesPlayed).c_str());
                font->setText(text.c_str());
            }
        }
    }
}

void cPlayBonusInfo::SkipEffectSecond() {
    CCQ7UILayer* lobby = shownLobbyUI();
    if (!lobby) return;
    // Does nothing if the effect has already removed itself at its end.
    if (gfx::Node* slot = lobby->getControl("<layer>levelup")) slot->removeChildByTag(kTagSecondEffect, true);
}

void cPlayBonusInfo::onCommand(gfx::Node*, void* command) {
    // The click sound plays for whatever command arrives, even those ignored by the next test.
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    if (!command || std::strcmp(static_cast<const char*>(command), "<btn>blank") != 0) return;
    // A claim only sends the request. The flags stay unchanged here, so the panel keeps its look
    // until setInfo runs again.
    if (m_complete) {
        cSingleton<cNet>::sharedClass()->SendCS_THREE_TIME_REWARD();
        return;
    }
    SkipEffectSecond();
    gfx::Node* anchor = getControl("<layer>balloon");
    if (!anchor) return;
    const std::string text = tableText(m_coolDown ? "mg14057" : "mg14056");
    // The balloon takes itself away after two seconds.
    if (cSimpleBalloon* balloon = cSimpleBalloon::showWithNodeCustom(anchor, text.c_str(), kTagBalloon, kFile,
                                                                     "PlayBouns_balloon", 1, 2, nullptr))
        balloon->runAction(gfx::Sequence::create(gfx::DelayTime::create(2.0f), gfx::RemoveSelf::create(true)));
}
