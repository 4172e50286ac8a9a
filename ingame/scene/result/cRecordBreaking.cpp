// @file The new best score ceremony of the player result: the score counts up, then it can be shared.
#include "ingame/scene/result/cRecordBreaking.h"

#include <new>
#include <string>

#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Actions.h"
#include "ingame/scene/cGameResultScene.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupX.h"
#include "ui/cImgNumber.h"

namespace {

// Counts a new best score up from zero on a popup and lets the player close it once the count is
// over. `init` builds the popup; `SetRecordBreakingInfo` then stores the target, resets the clock
// and schedules `update`, which adds frame time to `m_elapsed` and redraws through `showCount`
// until `m_duration` is reached. The coin sound belongs to the current scene, found by a cast that
// gives null when another kind of scene is running, so each use tests it.
cGameResultScene* resultScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? dynamic_cast<cGameResultScene*>(scenes->getCurScene()) : nullptr;
}

}  // namespace

cRecordBreaking* cRecordBreaking::create() {
    return gfx::init_autorelease(new (std::nothrow) cRecordBreaking(),
                                 [&](cRecordBreaking* made) { return made->init(); });
}

bool cRecordBreaking::init() {
    if (!CSarnTimeLineLayer::init()) return false;
    CCQ7PopupX* popup = CCQ7PopupX::simplePopup("spr/pop_result.q7spr", "popMyScore_N", false, 1);
    if (!popup) return false;
    addChild(popup, 1);
    popup->setCommandTarget(this, &cRecordBreaking::OnCommand);
    if (gfx::Node* submit = popup->getControl("<btn>submit")) submit->setVisible(false);
    setPopup(popup);
    return true;
}

void cRecordBreaking::setButtonsEnabled(bool enabled) {
    for (const char* name : {"<btn>submit", "<btn>popClose"})
        if (CCQ7MenuItemSprite* button = m_popup ? m_popup->getControlAsCCQ7MenuItemSprite(name) : nullptr)
            button->setEnabled(enabled);
}

void cRecordBreaking::showCount() {
    if (!m_popup) return;
    // The number shown is the elapsed share of the target, cut to a whole number: a target of 5000
    // at 0.25 s of 1 s shows 1250.
    const float shown = static_cast<float>(m_target) * m_elapsed / m_duration;
    if (auto* number = dynamic_cast<cImgNumber*>(m_popup->getControl("<imgNum>score1")))
        number->SetText(cUtil::NumToMoney(static_cast<long long>(shown), -1, "_").c_str(), true);
}

void cRecordBreaking::SetRecordBreakingInfo(int64_t newScore, int64_t oldScore) {
    m_elapsed = 0.0f;
    m_duration = kCountSeconds;
    m_target = newScore;
    scheduleUpdate();
    if (cGameResultScene* scene = resultScene()) scene->playCoinCountSound();
    if (CCQ7Font* old = m_popup ? m_popup->getControlAsCCQ7Font("<text>popOldScore") : nullptr)
        old->setText(cUtil::NumToMoney(oldScore, -1, "_").c_str());
    setButtonsEnabled(false);
}

void cRecordBreaking::update(float dt) {
    m_elapsed += dt;
    if (m_elapsed < m_duration) {
        showCount();
        return;
    }
    unscheduleUpdate();
    if (cGameResultScene* scene = resultScene()) scene->stopCoinCountSound();
    // The last frame usually overshoots, so the time is set back to the duration before the final
    // draw; 1.03 s of 1 s would otherwise show 5150 for a target of 5000.
    m_elapsed = m_duration;
    showCount();
    setButtonsEnabled(true);
}

void cRecordBreaking::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    const std::string name(static_cast<const char*>(command));
    if (name == "<btn>submit" || name == "<btn>popClose") {
        SetHideAction();
    } else if (name == "<btn>Twitter") {
        PostBoast("mg2425", "##SCORE##", std::to_string(m_target));
        SetHideAction();
    }
}

void cRecordBreaking::SetHideAction() {
    if (!m_popup) return;
    CCQ7PopupX* popup = m_popup;
    popup->runAction(gfx::Sequence::create(gfx::ScaleTo::create(0.2f, 1.2f), gfx::ScaleTo::create(0.1f, 0.0f),
                                           gfx::Hide::create(), gfx::CallFunc::create([this] {
                                               // The pointer is cleared before the removal because
                                               // removing the layer can destroy it, and no member
                                               // may be touched after that.
                                               m_popup = nullptr;
                                               removeFromParentAndCleanup(true);
                                           })));
}

void cRecordBreaking::onExit() {
    // A layer removed in the middle of the count gets no further `update`, so the sound has to be
    // stopped here as well.
    if (cGameResultScene* scene = resultScene()) scene->stopCoinCountSound();
    CSarnTimeLineLayer::onExit();
}
