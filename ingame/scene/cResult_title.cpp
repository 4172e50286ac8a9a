// @file The player result's title: hot time and the map event, the title animation and its loop, the hot-time panel.
#include "ingame/scene/cResult.h"

#include "core/cGlobal.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/Actions.h"
#include "progress/cHotTimeUi.h"
#include "rules/TarnelItemManager.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/Q7String.h"

namespace {

constexpr const char* kFile = "spr/pop_result.q7spr";
constexpr int kMapEventKind = 147;
constexpr int kEventKindExp = 22;
// SetRewardTitle packs the two loop times into one 64-bit user value, so each must be non-negative
// and fit in 32 bits.
constexpr int64_t kTitleLoopStartMs = 2000;
constexpr int64_t kTitleLoopEndMs = 5900;

cGlobal* state() { return cSingleton<cGlobal>::sharedClass(); }

Q7String hotTimeText() { return gStrTable ? gStrTable->getText("mg5659") : Q7String("mg5659"); }

}  // namespace

// Collects what the title has to announce and the earliest end time. It also uses up the stored
// map event serial number, so the caller keeps the result in m_titleHot instead of asking again.
cResult::TitleHotTime cResult::CheckTitleHotTime() {
    TitleHotTime out;
    cGlobal* g = state();
    const int64_t now = g->getServerTime();
    cInventory* inventory = g->getInventory();
    if (const GAMEOVERUSERINFO* mine = myRecord()) {
        const int count = gameresult::EventCount(*mine);
        for (int i = 0; i < count; ++i) {
            const int kind = mine->eventBonus[i][0];
            if (mine->eventBonus[i][1] <= 0) continue;
            // An experience bonus does not count when the game gave no experience, so m_figures
            // must be filled before this runs.
            if (kind == kEventKindExp && m_figures.exp <= 0) continue;
            if ((kind == 3 || kind == 21) && m_figures.abuseMode) continue;
            // Set before the time checks below: a bonus applied in this game makes the title hot
            // even if its event has ended since or cannot be found. earliestEnd may then stay 0.
            out.hot = true;
            const cEventInfo* event = inventory ? inventory->GetEventInfoByKind(kind) : nullptr;
            // Both limits are exclusive, so an event counts as running strictly between its start
            // and its end.
            if (!event || event->getStartTime() >= now || now >= event->getEndTime()) continue;
            if (event->getConditionOption(0) <= 0) continue;
            // Zero stands for no end found yet. Ends of 500 and then 300 leave 300; a later 400
            // changes nothing.
            if (out.earliestEnd == 0 || event->getEndTime() < out.earliestEnd) out.earliestEnd = event->getEndTime();
        }
    }
    const int64_t mapEventEnd = g->GetEventEndTime(kMapEventKind);
    const TarnelItemManager* items = g->GetTarnelItemManager();
    if (mapEventEnd > 0 && items && items->GetMapEventInfo(g->getMapEventInfoSerialNum())) {
        out.mapEvent = true;
        // With no running hot-time event the map event's own end is the one shown.
        if (out.earliestEnd == 0 || mapEventEnd < out.earliestEnd) out.earliestEnd = mapEventEnd;
    }
    // Reset whether or not a map event was found, so the serial number does not carry over to the
    // next result.
    g->setMapEventInfoSerialNum(-1);
    return out;
}

bool cResult::SetRewardTitle() {
    m_titleHot = CheckTitleHotTime();
    // Comes before the new steps are started below, as it would stop actions of this node that
    // were already running.
    stopAllActions();
    const bool hot = m_titleHot.hot || m_titleHot.mapEvent;
    float length = 0.0f;
    if (gfx::Node* layer = control("<layer>Eft_Reward_Title")) {
        if (CCQ7AnimationUILayerEx* title =
                CCQ7AnimationUILayerEx::simpleUI(kFile, hot ? "Eft_Reward_Title_hot_time" : "Eft_Reward_Title")) {
            title->stopAnimation();
            // The first run must reach its end for AfterTitleEffectAni to be called; that method
            // then starts the section loop.
            title->aniSetPlayLoop(false);
            title->playAnimation();
            title->playEndTarget(this, &cResult::AfterTitleEffectAni);
            // High half 2000, low half 5900. The shift binds tighter than the OR, so no brackets
            // are needed.
            title->setUserValue(kTitleLoopStartMs << 32 | kTitleLoopEndMs);
            layer->addChild(title);
            length = title->aniGetLength();
        }
    }
    if (hot) {
        if (gfx::Node* slot = control("<layer>hot_time")) {
            // The slot carries the end time for hotTimeLeft, showHotTimeUi and procLeftHotTime, so
            // it is set before the delayed call is queued.
            slot->setUserValue(m_titleHot.earliestEnd);
            slot->runAction(gfx::Sequence::create(gfx::DelayTime::create(1.0f),
                                                  gfx::CallFunc::create([this] { showHotTimeUi(); })));
        }
    }
    // The score step starts after a fifth of the title, 1 s for a title of 5 s. Without a title
    // the length stays 0 and so does the delay.
    UpdateDelayFuncEff(length * 0.2f, kStepScore);
    return true;
}

void cResult::AfterTitleEffectAni(gfx::Node* node) {
    auto* title = dynamic_cast<CCQ7AnimationUILayerEx*>(node);
    if (!title) return;
    // The user value holds the loop's start (high half) and end (low half) in milliseconds.
    const int64_t loop = title->getUserValue();
    // With the packed values this gives 2.0 s here and 5.9 s for the end, so the opening part of
    // the title is not repeated.
    const float start = static_cast<float>(loop >> 32) / 1000.0f;
    const float end = static_cast<float>(loop & 0xFFFFFFFF) / 1000.0f;
    title->playAnimation();
    title->aniSetCurrentTime(start);
    title->SetSectionLoop(true, start, end);
}

// Seconds to the end time stored on the slot, never below zero; a missing slot also gives 0.
int64_t cResult::hotTimeLeft() const {
    gfx::Node* slot = control("<layer>hot_time");
    const int64_t left = slot ? SecondsUntil(slot->getUserValue(), state()->getServerTime()) : 0;
    return left > 0 ? left : 0;
}

void cResult::showHotTimeUi() {
    gfx::Node* slot = control("<layer>hot_time");
    // An existing panel ends the call, so a repeat neither stacks a second panel nor schedules the
    // countdown again.
    if (!slot || slot->getChildByTag(kTagHotTimeUi)) return;
    cHotTimeUi* panel = create_func<cHotTimeUi>::create(m_titleHot.hot, m_titleHot.mapEvent);
    if (!panel) return;
    Q7String text = hotTimeText();
    // The opening text uses GetTimeStr_DISPLAYTIME2 while the ticks use GetTimeStr_DISPLAYTIME, so
    // a change of format concerns both places.
    cUtil::GetTimeStr_DISPLAYTIME2(hotTimeLeft(), &text);
    slot->addChild(panel, 0, kTagHotTimeUi);
    panel->setInfo(text.c_str(), slot, myRecord());
    // An end time of 0 or one already past starts no countdown.
    if (slot->getUserValue() > state()->getServerTime())
        schedule(schedule_selector(cResult::procLeftHotTime), 1.0f);
}

void cResult::procLeftHotTime(float) {
    gfx::Node* slot = control("<layer>hot_time");
    auto* panel = slot ? dynamic_cast<CCQ7UILayer*>(slot->getChildByTag(kTagHotTimeUi)) : nullptr;
    // The panel can be gone by the time of a tick; the countdown then removes itself.
    if (!panel) {
        unschedule(schedule_selector(cResult::procLeftHotTime));
        return;
    }
    Q7String text = hotTimeText();
    cUtil::GetTimeStr_DISPLAYTIME(hotTimeLeft(), &text);
    if (CCQ7Font* time = panel->getControlAsCCQ7Font("<text>time")) time->setText(text.c_str());
    // Tested after the text is set, so the last tick still writes the zero time before the
    // countdown stops.
    if (slot->getUserValue() <= state()->getServerTime()) unschedule(schedule_selector(cResult::procLeftHotTime));
}
