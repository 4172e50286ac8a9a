// @file The animated UI layer screens use.
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/create_func.h"

#include <cmath>
#include <new>
#include <vector>

#include "core/cSoundManager.h"
#include "host/engine/Actions.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7RadioMenu.h"
#include "ui/CCQ7RadioMenuItemSprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/cImgNumber.h"

// Adds to the timeline layer a time scale, a looping section, a sound tied to entering and
// leaving, and a hand-over to a next layer. Its `update` replaces the base one: it scales the
// step, wraps the time inside the section, and at the end pauses or stops and tells the play-end
// target. With `m_volatilize` set, it also passes its place to the layer given to `addNextSpr` and
// then removes itself. That next layer must therefore be added before the end is reached.
CCQ7AnimationUILayerEx* CCQ7AnimationUILayerEx::simpleUI(const char* file, const char* multiScene) {
    return init_autorelease(new (std::nothrow) CCQ7AnimationUILayerEx(), [&](CCQ7AnimationUILayerEx* layer) {
        return layer->initWithMultiSceneOfFile(file, multiScene, true);
    });
}

CCQ7AnimationUILayerEx* CCQ7AnimationUILayerEx::createGameUI(const char* file, const char* multiScene) {
    if (!file) return nullptr;
    const std::string mapped = CCQ7SpriteACT::GetFileNameByPreLoad(file);
    return simpleUI(mapped.c_str(), multiScene);
}

void CCQ7AnimationUILayerEx::SetSectionLoop(bool on, float start, float end) {
    // An empty or reversed section is refused and the previous settings stay. Switching off skips
    // this test, which is why (false, 0, 0) is accepted.
    if (on && start >= end) return;
    m_sectionLoop = on;
    m_sectionStart = start;
    m_sectionEnd = end;
}

void CCQ7AnimationUILayerEx::SetSectionLoopSkip() {
    // The jump must come first, because the call below resets `m_sectionEnd` to 0. Playback then
    // goes on from the section's end towards the end of the timeline.
    aniSetCurrentTime(m_sectionEnd);
    SetSectionLoop(false, 0.0f, 0.0f);
}

void CCQ7AnimationUILayerEx::SetSoundSE(const char* file, bool loop) {
    m_enterSound = file ? file : "";
    m_enterSoundLoop = loop;
}

void CCQ7AnimationUILayerEx::addNextSpr(CCQ7AnimationUILayerEx* next, CCQ7AnimationUILayerEx** result) {
    if (!next || next == this) return;
    // The replaced layer is removed only while it is still a child here; one that has moved to
    // another parent is left alone.
    if (m_nextLayer && m_nextLayer != next && m_nextLayer->getParent() == this) removeChild(m_nextLayer, true);
    m_nextLayer = next;
    next->setVisible(false);
    // A layer built with autoplay is already marked as playing. Without this stop it would run
    // hidden once added, and `playAnimation` in `handOver` would return early instead of starting
    // it from 0.
    next->stopAnimation();
    m_nextResult = result;
    if (next->getParent() != this) {
        next->removeFromParentAndCleanup(false);
        addChild(next);
    }
}

void CCQ7AnimationUILayerEx::setVisible(bool visible) {
    CCQ7AnimationUILayer::setVisible(visible);
    if (m_recursiveTouch) recursiveLayerTouchEnabled(visible);
}

void CCQ7AnimationUILayerEx::callbackCCQ7RadioMenuItemSprite(gfx::Node* sender) { checkRadioGroupAndDispatch(sender); }

void CCQ7AnimationUILayerEx::checkCCQ7RadioMenuItemSprite(const char* name) {
    callbackCCQ7RadioMenuItemSprite(getControl(name));
}

CCQ7FontEx* CCQ7AnimationUILayerEx::getControlAsCCQ7FontEx(const char* name) const {
    return dynamic_cast<CCQ7FontEx*>(getControl(name));
}

CCQ7RadioMenuItemSprite* CCQ7AnimationUILayerEx::getControlAsCCQ7RadioMenuItemSprite(const char* name) const {
    return dynamic_cast<CCQ7RadioMenuItemSprite*>(getControl(name));
}

CCQ7MenuItemSpriteEx* CCQ7AnimationUILayerEx::getControlAsCCQ7MenuItemSpriteEx(const char* name) const {
    return dynamic_cast<CCQ7MenuItemSpriteEx*>(getControl(name));
}

cImgNumber* CCQ7AnimationUILayerEx::getControlAsImgNumber(const char* name) const {
    return dynamic_cast<cImgNumber*>(getControl(name));
}

bool CCQ7AnimationUILayerEx::handOver() {
    CCQ7AnimationUILayerEx* next = m_nextLayer;
    gfx::Node* parent = getParent();
    if (!next || next->getParent() != this || !parent) {
        // Nowhere to hand over to: the next layer is forgotten (it stays where it is).
        m_nextLayer = nullptr;
        m_nextResult = nullptr;
        return false;
    }
    // Holds a reference across the move: `removeChild` gives up this layer's hold on the child,
    // which could delete it before the new parent takes it.
    gfx::RefPtr<CCQ7AnimationUILayerEx> keep(next);
    setVisible(false);
    removeChild(next, false);
    parent->addChild(next, getLocalZOrder(), getTag());
    next->setVisible(true);
    next->playAnimation();
    next->setPosition(getPosition());
    // The caller's pointer is written only here, so the variable given to `addNextSpr` must still
    // exist when the hand-over happens.
    if (m_nextResult) *m_nextResult = next;
    m_nextLayer = nullptr;
    m_nextResult = nullptr;
    return true;
}

gfx::Node* CCQ7AnimationUILayerEx::createDefaultControl(ControlProperty* record) {
    ExControlHooks hooks;
    hooks.scroll = true;
    // The callback holds the layer without retaining it, so the control must not call it after the
    // layer is gone.
    hooks.radioCallback = [this](gfx::Node* sender) { callbackCCQ7RadioMenuItemSprite(sender); };
    return createExControl(record, hooks);
}

void CCQ7AnimationUILayerEx::update(float dt) {
    if (!m_playing) return;
    gfx::RefPtr<CCQ7AnimationUILayerEx> keep(this);  // the end may remove the layer
    m_currentTime += dt * m_timeScale;
    if (m_currentTime - m_lastUpdatedTime > 0.0f) {
        const float length = m_sectionEnd - m_sectionStart;
        // The length test keeps the division below away from a zero-length section.
        if (m_sectionLoop && length > 0.0f && m_currentTime >= m_sectionEnd) {
            // Keeps only the fraction of a turn, so a long step may pass several turns at once.
            // For a section from 1 to 3 s and a time of 7.5 s, turns is 3.25 and the new time is 1
            // + 2 x 0.25 = 1.5 s.
            const float turns = (m_currentTime - m_sectionStart) / length;
            aniSetCurrentTime(m_sectionStart + length * (turns - std::floor(turns)));
        } else {
            m_lastUpdatedTime = m_currentTime;
            _onAniTimeUpdate();
        }
    }
    // A looping section also holds back the end: no pause, hand-over or play-end call happens
    // until it is switched off.
    if (m_playLoop || m_sectionLoop) return;
    const float length = aniGetLength();
    if (m_currentTime < length) return;
    if (m_pauseOnEnd) {
        aniSetCurrentTime(length);
        pauseAnimation();
    } else {
        stopAnimation();
    }
    // A next layer that is no longer a child is skipped; the end is still announced.
    if (m_volatilize && m_nextLayer) handOver();
    callPlayEnd();
    // Removal is left to an action and comes after the play-end call, so the target still finds
    // the layer in place.
    if (m_volatilize) runAction(gfx::RemoveSelf::create(true));
}

void CCQ7AnimationUILayerEx::onEnter() {
    CCQ7AnimationUILayer::onEnter();
    if (!m_enterSound.empty()) {
        m_enterSoundHandle = cSingleton<cSoundManager>::sharedClass()->PlaySE(m_enterSound.c_str(), m_enterSoundLoop);
    }
}

void CCQ7AnimationUILayerEx::onExit() {
    if (!m_enterSound.empty() && m_enterSoundHandle != 0) {
        // `getInstance` is used because it may answer null once the manager is gone; a layer
        // leaving that late then skips the stop. Clearing the handle keeps a second exit from
        // stopping the same sound again.
        if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->StopSE(m_enterSoundHandle);
        m_enterSoundHandle = 0;
    }
    CCQ7AnimationUILayer::onExit();
}
