// @file The play-count layer of the result popup.
#include "ingame/scene/result/cGameThreeTimeUILayer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/GlobalClientRecords.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "net/cNet.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/Q7String.h"

namespace {

// Draws how many games have been played towards a periodic reward and sends the claim for it.
// UpdateInfo copies the record's counters into the global state, decides whether the window is
// over and draws the count from before the last game. setEffect then runs the gauge on to the new
// count, while skipEff jumps straight to the end state. UpdateInfo has to come first, because it
// sets m_expired and creates the gauge sprite that the other two work on. A scheduled watcher
// stops the running gauge at its target ratio.
constexpr const char* kFile = "spr/pop_result.q7spr";
constexpr const char* kGaugeFile = "spr/gauge01.q7spr";
constexpr const char* kGaugeWatchKey = "threeTimeGauge";
constexpr int kTagCheckShow = 3;     // the delayed "<scene>check"

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

const cTarnelItemManager* tables() {
    cInventory* inventory = global()->getInventory();
    return inventory ? inventory->getTarnelItemManager() : nullptr;
}

// A missing row counts as 0 hours, so its window ends at the moment it starts.
int64_t windowHours(const _REWARD_THREE_TIME_GAME* row) {
    return row ? row->nHours : 0;
}

// Without item tables the limit is 0, which a count of 0 or more has already reached.
int32_t dailyLimit() {
    TarnelItemManager* items = global()->GetTarnelItemManager();
    return items ? items->GetRewardThreeTimeGameValue() : 0;
}

/// The end of a window of the row's hours from `start` (the record's times come from the server).
int64_t windowEnd(int64_t start, const _REWARD_THREE_TIME_GAME* row) { return SaturatingAdd(start, windowHours(row) * 3600); }

// The test avoids a division by zero. 3 of 10 games give 0.3; more games than needed give a ratio
// above 1, which watchGauge caps.
float ratioOf(int count, int needed) { return needed > 0 ? static_cast<float>(count) / static_cast<float>(needed) : 0.0f; }

void setShown(gfx::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

// This is a reference into the player's data, not a copy, so callers see the values as they are at
// that moment.
const stRewardThreeTimeGame& cGameThreeTimeUILayer::record() const {
    return global()->GetMyPlayerInfo()->m_stRewardThreeTimeGame;
}

cGameThreeTimeUILayer* cGameThreeTimeUILayer::create() {
    return init_autorelease(new (std::nothrow) cGameThreeTimeUILayer(),
                            [](cGameThreeTimeUILayer* layer) { return layer->initLayer(); });
}

bool cGameThreeTimeUILayer::initLayer() {
    if (!initWithMultiSceneOfFile(kFile, "Reward_play")) return false;
    setCommandTarget(this, &cGameThreeTimeUILayer::onCommand);
    m_effectTime = 1.0f;
    setShown(getControl("<scene>check"), false);
    UpdateInfo();
    return true;
}

void cGameThreeTimeUILayer::UpdateInfo() {
    cGlobal* g = global();
    const stRewardThreeTimeGame& rec = record();
    // The old count must be read before the next line overwrites it. With 3 in the global state
    // and 4 in the record, the layer first draws 3 and setEffect then runs to 4.
    const int countBefore = g->m_PlayBonusRewardInfo.nThreeTimePlayCount;
    g->m_PlayBonusRewardInfo = rec.rewardInfo;
    // The button stays hidden until updateBtn, which runs at the end of setEffect and skipEff.
    setShown(getControl("<btn>reward"), false);
    m_expired = false;
    m_endTime = 0;
    const cTarnelItemManager* items = tables();
    // Without a row for the record's type the state stays not expired with an end time of 0.
    if (const _REWARD_THREE_TIME_GAME* row = items ? items->GetRewardThreeTimeGame(rec.nTypeID) : nullptr) {
        m_endTime = windowEnd(rec.rewardInfo.nThreeTimePlayRewardTime, row);
        // Either condition is enough, and equality counts: at the very second of the end, or with
        // exactly the daily limit played, the state is expired.
        m_expired = g->getServerTime() >= m_endTime || g->m_PlayBonusRewardInfo.nThreeTimePlayCount >= dailyLimit();
    }
    // With the reward flag set the cycle is complete, so one game less than needed is drawn and
    // the last step can still be animated: 5 needed shows 4. The INT32_MIN test keeps the
    // subtraction from overflowing.
    m_count = rec.nRewardFlag != 0 ? (rec.nPlayMaxCount > INT32_MIN ? rec.nPlayMaxCount - 1 : INT32_MIN) : countBefore;
    setGageImages(m_expired, m_count, rec.nPlayMaxCount, m_endTime);
    setTextPlayCount(true, m_count, rec.nPlayMaxCount);

    gfx::Node* icon = getControl("<layer>reward");
    const int item = rec.nrewardItem;
    // The icon is added only to an empty layer, so repeated calls do not stack icons.
    if (icon && icon->getChildrenCount() == 0 && item > 0) {
        const bool skill = cGlobal::isSkillItem(item);
        const int id = skill ? -1 : item, store = skill ? item : -1;
        cUtil::AddIconImage(icon, -1, id, store, -1, -1, false);
        if (gfx::Node* second = getControl("<_layer>reward1")) cUtil::AddIconImage(second, -1, id, store, -1, -1, false);
        cUtil::SetIconDuration(getControlAsCCQ7Font("<text>reward"), id, store, -1, -1);
        if (CCQ7Font* name = getControlAsCCQ7Font("<_text>reward1")) {
            // With a null font the call is used only for the text it returns. An item without a
            // name shows its duration instead.
            const std::string text = cUtil::SetIconName(nullptr, id, store, -1, -1);
            name->setText(text.empty() ? cUtil::SetIconDuration(nullptr, id, store, -1, -1).c_str() : text.c_str());
        }
    }
}

// Time text and purple gauge exclude each other: expired hides the time and shows the gauge,
// otherwise the other way round.
void cGameThreeTimeUILayer::setGageImages(bool expired, int count, int needed, int64_t endTime) {
    if (CCQ7Font* time = getControlAsCCQ7Font("<_text>time")) {
        time->setVisible(!expired);
        if (!expired) {
            Q7String text = cSingleton<cStringTable>::sharedClass()->getText("mg5438");
            // An end time already passed is shown as zero, not as a negative time.
            cUtil::GetTimeStr_DISPLAYTIME(std::max<int64_t>(0, SecondsUntil(endTime, global()->getServerTime())), &text);
            time->setText(text.c_str());
        }
    }
    gfx::Node* layer = getControl("<_layer>purpleGauge");
    if (!layer) return;
    layer->setVisible(expired);
    if (!expired) return;
    // The old sprite has to go before a new one gets the same tag, because gaugeSprite finds it by
    // that tag.
    layer->removeChildByTag(kTagGauge, true);
    CCQ7Sprite* gauge = CCQ7Sprite::spriteMultiSceneWithFile(kGaugeFile, "gauge_large_purple");
    if (!gauge) return;
    layer->addChild(gauge, 0, kTagGauge);
    const float ratio = ratioOf(count, needed);
    gauge->setVisible(ratio > 0.0f);
    // The animation is started, moved to the ratio and paused there, so that setEffect can resume
    // it from this point.
    gauge->playAnimation();
    gauge->aniSetProgressRatio(ratio);
    gauge->pauseAnimation();
}

void cGameThreeTimeUILayer::setTextPlayCount(bool visible, int count, int needed) {
    CCQ7Font* font = getControlAsCCQ7Font("<_text>gauge_txt");
    if (!font) return;
    font->setVisible(visible);
    // The template is fetched anew on each call, since replacing uses up its placeholders.
    Q7String text = cSingleton<cStringTable>::sharedClass()->getText("mgi2497");
    text.Replace("##COUNT##", std::to_string(count).c_str());
    text.Replace("##PLAYCOUNT##", std::to_string(needed).c_str());
    font->setText(text.c_str());
}

void cGameThreeTimeUILayer::updateBtn() {
    const stRewardThreeTimeGame& rec = record();
    // The first test matters for a record without a goal, where 0 played would equal 0 needed.
    setShown(getControl("<btn>reward"),
             rec.nPlayMaxCount > 0 && rec.rewardInfo.nThreeTimePlayCount == rec.nPlayMaxCount);
}

CCQ7Sprite* cGameThreeTimeUILayer::gaugeSprite() const {
    gfx::Node* layer = getControl("<_layer>purpleGauge");
    return layer ? dynamic_cast<CCQ7Sprite*>(layer->getChildByTag(kTagGauge)) : nullptr;
}

void cGameThreeTimeUILayer::setEffect() {
    // While the window is open, gauge, check effect and button are all left as they are.
    if (!m_expired) return;
    const stRewardThreeTimeGame& rec = record();
    CCQ7Sprite* gauge = gaugeSprite();
    float extra = 0.0f;
    if (gauge) {
        m_gaugeStop = ratioOf(rec.rewardInfo.nThreeTimePlayCount, rec.nPlayMaxCount);
        gauge->setVisible(true);
        gauge->resumeAnimation();
        // Dropping the old watcher first makes a repeated call restart it with the new target.
        unschedule(kGaugeWatchKey);
        schedule([this](float dt) { watchGauge(dt); }, kGaugeWatchKey);
        // A first check at once stops a gauge that is already at its target, without waiting for
        // the next tick.
        watchGauge(0.0f);
        // This is the part of the animation that stands for one game: a gauge of 2 seconds with 10
        // games needed gives 0.2 seconds. The check mark is delayed by it.
        if (rec.nPlayMaxCount > 0) extra = gauge->aniGetLength() / static_cast<float>(rec.nPlayMaxCount);
    }
    updateCheckEffect(extra);
    updateBtn();
}

void cGameThreeTimeUILayer::watchGauge(float) {
    CCQ7Sprite* gauge = gaugeSprite();
    if (!gauge) {
        unschedule(kGaugeWatchKey);
        return;
    }
    // The watcher waits only while the gauge is below its target and still playing. An animation
    // that ended by itself is therefore finished here too.
    if (gauge->aniGetProgressRatio() < m_gaugeStop && gauge->aniIsPlaying()) return;
    unschedule(kGaugeWatchKey);
    gauge->aniSetProgressRatio(std::min(m_gaugeStop, 1.0f));
    gauge->pauseAnimation();
    setAfterGauge();
}

void cGameThreeTimeUILayer::setAfterGauge() {
    const stRewardThreeTimeGame& rec = record();
    // With the reward flag set the full count is shown, such as 5 of 5, whatever the record's
    // counter says.
    setTextPlayCount(true, rec.nRewardFlag != 0 ? rec.nPlayMaxCount : rec.rewardInfo.nThreeTimePlayCount,
                     rec.nPlayMaxCount);
}

const char* cGameThreeTimeUILayer::checkEffectName() {
    cGlobal* g = global();
    const stRewardThreeTimeGame& rec = g->GetMyPlayerInfo()->m_stRewardThreeTimeGame;
    const cTarnelItemManager* items = tables();
    // The row is found by the reward count of the global counters, which UpdateInfo has copied,
    // and not by the record's type as in UpdateInfo. With no row the window length is 0.
    const _REWARD_THREE_TIME_GAME* row =
        items ? items->GetPlayBonusReward(g->m_PlayBonusRewardInfo.nThreeTimePlayRewardCount) : nullptr;
    const bool open = g->getServerTime() < windowEnd(rec.rewardInfo.nThreeTimePlayRewardTime, row) &&
                      g->m_PlayBonusRewardInfo.nThreeTimePlayCount < dailyLimit();
    return open ? "Eft_Reward_play_check" : "Eft_Reward_play";
}

void cGameThreeTimeUILayer::updateCheckEffect(float extra) {
    const std::string effect = checkEffectName();
    // The part of the effect name after the common beginning selects the layer:
    // "Eft_Reward_play_check" goes into "<layer>eft_play_check", "Eft_Reward_play" into
    // "<layer>eft_play".
    const std::string layerName = "<layer>eft_play" + effect.substr(std::strlen("Eft_Reward_play"));
    gfx::Node* layer = getControl(layerName.c_str());
    if (!layer) return;
    layer->removeAllChildrenWithCleanup(true);
    CCQ7AnimationUILayer* check = CCQ7AnimationUILayer::simpleUI(kFile, effect.c_str(), false);
    if (!check) return;
    check->aniSetPlayLoop(false);
    layer->addChild(check);
    check->playAnimation();
    const float length = check->aniGetLength();
    check->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::RemoveSelf::create(true)));
    // A show still pending from an earlier call would otherwise appear in the middle of the new
    // effect.
    stopActionByTag(kTagCheckShow);
    gfx::Action* show = gfx::Sequence::create(gfx::DelayTime::create(length + extra), gfx::CallFunc::create([this] {
        // The flag is read when the delay is over, not when the action is made, so a change in
        // between counts.
        if (record().nRewardFlag != 0) setShown(getControl("<scene>check"), true);
    }));
    show->setTag(kTagCheckShow);
    // The action runs on this layer and not on the effect, which removes itself after its length
    // and would take the action along before the extra time is over.
    runAction(show);
}

void cGameThreeTimeUILayer::skipEff() {
    const stRewardThreeTimeGame& rec = record();
    if (rec.nPlayMaxCount > 0) {
        // The watcher must be stopped first; on its next tick it would find the gauge paused and
        // set ratio and text again.
        unschedule(kGaugeWatchKey);
        const int played = rec.rewardInfo.nThreeTimePlayCount;
        // A record count of 0 falls back to the counter in the global state.
        const int count = played != 0 ? played : global()->m_PlayBonusRewardInfo.nThreeTimePlayCount;
        if (CCQ7Sprite* gauge = gaugeSprite()) {
            gauge->aniSetProgressRatio(ratioOf(count, rec.nPlayMaxCount));
            gauge->pauseAnimation();
        }
        setTextPlayCount(true, rec.nRewardFlag != 0 ? rec.nPlayMaxCount : count, rec.nPlayMaxCount);
    }
    if (rec.nRewardFlag != 0) {
        if (gfx::Node* check = getControl("<layer>eft_play3_check")) {
            check->stopAllActions();
            check->removeAllChildrenWithCleanup(true);
        }
        // The check is shown right below, so the delayed show is no longer needed.
        stopActionByTag(kTagCheckShow);
        setShown(getControl("<scene>check"), true);
    }
    updateBtn();
}

void cGameThreeTimeUILayer::onCommand(gfx::Node*, void* command) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    // The claim is only sent here; the button and the count do not change until the layer is
    // updated.
    if (command && std::strcmp(static_cast<const char*>(command), "<btn>reward") == 0)
        cSingleton<cNet>::sharedClass()->SendCS_THREE_TIME_REWARD();
}
