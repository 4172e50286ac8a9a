// @file The UI layer that plays its multi-scene as a timeline.
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/create_func.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "host/render/Q7XSprAni.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7Sprite.h"

// Plays a built UI layer as a timeline, driven by a clock in seconds. `update` advances the clock
// and calls `_onAniTimeUpdate`, which converts the time to milliseconds with `timelineMs` and
// shows, re-times and places each named control from its track in the base sprite. Two flags steer
// this: `m_schedulerRunning` tells whether `update` is registered, `m_playing` whether it advances
// the time. The play, pause, resume and stop calls change the flags and pass the same command to
// the sprites through `forEachSprite`. Entering the scene registers the update, and leaving it
// stops everything.
CCQ7AnimationUILayer* CCQ7AnimationUILayer::simpleUI(const char* file, const char* multiScene, bool autoplay) {
    return init_autorelease(new (std::nothrow) CCQ7AnimationUILayer(), [&](CCQ7AnimationUILayer* layer) {
        return layer->initWithMultiSceneOfFile(file, multiScene, autoplay);
    });
}

bool CCQ7AnimationUILayer::initWithMultiSceneOfFile(const char* file, const char* multiScene, bool autoplay) {
    if (!CCQ7UILayer::initWithMultiSceneOfFile(file, multiScene)) return false;
    stopAnimation();
    if (autoplay) {
        playAnimation();
        // `m_playing` stays true here, so registering the update in `onEnter` is enough to start
        // the clock from 0.
        stopScheduler();
    }
    return true;
}

void CCQ7AnimationUILayer::forEachSprite(const std::function<void(CCQ7Sprite*)>& fn) const {
    // Null entries and controls that are not sprites fail the cast and are skipped. `fn` must not
    // add to or remove from either list, since both are being iterated.
    for (gfx::Node* node : m_controlNodes) {
        if (auto* sprite = dynamic_cast<CCQ7Sprite*>(node)) fn(sprite);
    }
    for (CCQ7Sprite* sprite : m_effectSprites) {
        if (sprite) fn(sprite);
    }
}

bool CCQ7AnimationUILayer::playAnimation() {
    const bool was = m_schedulerRunning;
    if (!m_mainSprite || m_playing) return was;
    runScheduler();
    aniSetCurrentTime(0.0f);
    m_playing = true;
    forEachSprite([](CCQ7Sprite* sprite) { sprite->playAnimation(); });
    return was;
}

bool CCQ7AnimationUILayer::pauseAnimation() {
    forEachSprite([](CCQ7Sprite* sprite) { sprite->pauseAnimation(); });
    m_playing = false;
    return m_schedulerRunning;
}

bool CCQ7AnimationUILayer::resumeAnimation() {
    forEachSprite([](CCQ7Sprite* sprite) { sprite->resumeAnimation(); });
    // The clock goes on from the kept `m_currentTime`; this relies on `pauseAnimation` having left
    // the update registered.
    m_playing = true;
    return m_schedulerRunning;
}

bool CCQ7AnimationUILayer::stopAnimation() {
    const bool was = m_schedulerRunning;
    forEachSprite([](CCQ7Sprite* sprite) { sprite->stopAnimation(); });
    stopScheduler();
    m_playing = false;
    return was;
}

bool CCQ7AnimationUILayer::runScheduler() {
    const bool was = m_schedulerRunning;
    // The flag keeps `scheduleUpdate` from being called twice, for instance when `playAnimation`
    // has already registered the update before `onEnter` runs.
    if (!was) {
        scheduleUpdate();
        m_schedulerRunning = true;
    }
    return was;
}

bool CCQ7AnimationUILayer::stopScheduler() {
    const bool was = m_schedulerRunning;
    if (was) {
        unscheduleUpdate();
        m_schedulerRunning = false;
    }
    return was;
}

void CCQ7AnimationUILayer::aniSetCurrentTime(float seconds) {
    // Both times are set together, so the next `update` lays out again only once the clock has
    // moved past this point.
    m_currentTime = m_lastUpdatedTime = seconds;
    _onAniTimeUpdate();
    forEachSprite([seconds](CCQ7Sprite* sprite) { sprite->aniSetCurrentTime(seconds); });
}

void CCQ7AnimationUILayer::aniSetPlayLoop(bool loop) {
    m_playLoop = loop;
    forEachSprite([loop](CCQ7Sprite* sprite) { sprite->aniSetPlayLoop(loop); });
}

void CCQ7AnimationUILayer::aniSetPauseOnEnd(bool pause) {
    m_pauseOnEnd = pause;
    forEachSprite([pause](CCQ7Sprite* sprite) { sprite->aniSetPauseOnEnd(pause); });
}

float CCQ7AnimationUILayer::aniGetLength() const {
    // The repeat count may be fractional: a 2 s base sprite with count 1.5 ends at 3 s, halfway
    // through its second turn.
    return m_mainSprite ? m_mainSprite->aniGetLength() * m_repeatCount : 0.0f;
}

void CCQ7AnimationUILayer::callPlayEnd() {
    if (!m_playEnd) return;
    PlayEndFunc call = m_playEnd;  // the target may replace itself
    call(this);
}

void CCQ7AnimationUILayer::update(float dt) {
    if (!m_playing) return;
    m_currentTime += dt;
    if (m_currentTime - m_lastUpdatedTime > 0.0f) {
        m_lastUpdatedTime = m_currentTime;
        _onAniTimeUpdate();
    }
    if (m_playLoop) return;
    const float length = aniGetLength();
    if (m_currentTime < length) return;
    if (m_pauseOnEnd) {
        // Snaps back the overshoot of the last frame. With a length of 2 s and a clock at 2.016 s,
        // the layout would otherwise show 16 ms into a new turn instead of the final frame.
        aniSetCurrentTime(length);
        pauseAnimation();
    } else {
        stopAnimation();
    }
    // Called after the flags have changed, so the target can start the layer again:
    // `playAnimation` returns early while `m_playing` is set. Nothing in this function reads the
    // layer afterwards.
    callPlayEnd();
}

unsigned int CCQ7AnimationUILayer::timelineMs(float seconds) const {
    // A negative time counts as 0, because converting a negative float to unsigned is not defined.
    const float clamped = std::max(0.0f, seconds);
    unsigned int ms = static_cast<unsigned int>(clamped * 1000.0f);
    const Q7XSprAni* ani = m_mainSprite ? m_mainSprite->getXSprAni() : nullptr;
    const unsigned int play = ani ? ani->GetMScenePlayTime(m_mainSprite->aniGetDrawingNo()) : 0;
    // Folds the time into one turn, and a play time of 0 skips the division. With a play time of
    // 1000 ms, 2500 becomes 500 and 2000 becomes 1000 (the end of the turn, not its start), while
    // 0 stays 0.
    if (play != 0) {
        const unsigned int rest = ms % play;
        ms = (rest == 0 && ms != 0) ? play : rest;
    }
    return ms;
}

void CCQ7AnimationUILayer::_onAniTimeUpdate() {
    if (!m_mainSprite) return;
    const Q7XSprAni* ani = m_mainSprite->getXSprAni();
    if (!ani) return;
    const int index = m_mainSprite->aniGetDrawingNo();
    const unsigned int ms = timelineMs(m_currentTime);
    unsigned char parentOpacity = 255;
    // On a false answer 255 is written again, whatever the call left in the variable.
    if (!getInheritOpacity(getParent(), parentOpacity)) parentOpacity = 255;

    for (const auto& entry : m_nameToNode) {
        gfx::Node* node = entry.second;
        if (!node) continue;
        const XTrackData* track = m_mainSprite->getTrack(index, m_mainSprite->getTrackNo(index, entry.first.c_str()));
        // A control without a track of this kind is left untouched, its visibility included.
        if (!track || track->kind != 1) continue;
        const unsigned int length = ani->CalcTrackPlayTime(track);
        const unsigned int start = track->start;
        // Both ends count: start 200 and length 300 show the control from 200 to 500 ms. The test
        // also guarantees start <= ms, so the unsigned subtraction below cannot wrap.
        const bool visible = length != 0 && start <= ms && ms <= start + length;
        node->setVisible(visible);
        if (!visible) continue;
        const unsigned int local = ms - start;
        if (auto* sprite = dynamic_cast<CCQ7Sprite*>(node)) sprite->aniSetCurrentTime(local / 1000.0f);

        // Only nodes hung right under the root are laid out: child controls move with their
        // parent, and a button sits in its own menu.
        if (node->getParent() != m_uiNode) continue;
        const int* sceneNo = track->GetDataAsScene();
        if (!sceneNo) continue;
        const XInterpolValue value = track->GetInterpol_Scene(local);

        const float alpha = std::max(0.0f, std::min(1.0f, value.alpha));
        const unsigned char opacity = static_cast<unsigned char>(std::min(255.0f, parentOpacity * alpha));

        const gfx::Rect bound = m_mainSprite->getBoundingRect(CCQ7Sprite::kDrawingTypeScene, *sceneNo, 0.0f, true);
        const gfx::Vec2& anchor = node->getAnchorPoint();
        // Finds the anchor point inside the scene's bounds, scales it, then rotates it about the
        // scene origin before adding the track position. Bounds from (-50, -20) sized 100 x 40
        // with anchor (0, 0) and scale 2 give (-100, -40); a quarter turn makes that about (40,
        // -100).
        const float px = (bound.origin.x + bound.size.width * anchor.x) * value.sx;
        const float py = (bound.origin.y + bound.size.height * anchor.y) * value.sy;
        const float angle = value.rot * kDegreeToRadian;
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        node->setPosition(value.x + (c * px - s * py), value.y + (s * px + c * py));

        // The node's scale is relative to the track header's: header 2 and value 3 give 1.5. A
        // header scale of 0 counts as 1 to avoid dividing by zero.
        const float baseX = track->header.sx != 0.0f ? track->header.sx : 1.0f;
        const float baseY = track->header.sy != 0.0f ? track->header.sy : 1.0f;
        node->setScaleX(value.sx / baseX);
        node->setScaleY(value.sy / baseY);
        ccq7RecursiveSetOpacity(node, opacity, false, true);
        node->setRotation(-value.rot);
    }
}

void CCQ7AnimationUILayer::onEnter() {
    CCQ7UILayer::onEnter();
    runScheduler();
}

void CCQ7AnimationUILayer::onExit() {
    // This clears `m_playing`, so after entering again the registered update returns at once until
    // the layer is played or resumed.
    stopAnimation();
    CCQ7UILayer::onExit();
}

void CCQ7AnimationUILayer::adjustTrackAnimation(gfx::Node*, ControlProperty*) {}
