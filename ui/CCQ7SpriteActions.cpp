// @file Actions that drive the animated sprite node: play a selection, move its ratio or time, play/pause/stop.
#include "ui/CCQ7SpriteActions.h"

#include <limits>
#include <new>

#include "host/engine/Node.h"

namespace {

// Drives a CCQ7Sprite through engine actions. Factories build autoreleased actions that store
// their settings; a waiting play action also measures the animation then. At startWithTarget,
// spriteOf turns the target into a sprite, or null for another node. The play action leaves the
// animation to the sprite, while the ratio and time actions pause it and set its position
// themselves in update, interpolating with t. Instant actions make one sprite call at start.
CCQ7Sprite* spriteOf(gfx::Node* node) { return node ? dynamic_cast<CCQ7Sprite*>(node) : nullptr; }

// Used before an action sets positions itself, since a sprite that kept playing could move its own
// time between two updates.
void pauseWhenPlaying(CCQ7Sprite* sprite) {
    if (sprite && sprite->aniIsPlaying()) sprite->pauseAnimation();
}

}  // namespace

// --- CCQ7ActPlay ---

namespace {

/// A new autoreleased play action initialised by `init`, or null when it fails.
template <class Init>
CCQ7ActPlay* makePlay(Init init) {
    // The init lambdas capture the factory's arguments by reference, so they must run before the
    // factory returns and must not be stored.
    return gfx::init_autorelease(new (std::nothrow) CCQ7ActPlay(), init);
}

}  // namespace

CCQ7ActPlay* CCQ7ActPlay::actionWithType(CCQ7Sprite* sprite, CCQ7Sprite::DrawingType type, int index, bool wait) {
    return makePlay([&](CCQ7ActPlay* action) { return action->initWithType(sprite, type, index, wait); });
}

CCQ7ActPlay* CCQ7ActPlay::actionWithSprite(CCQ7Sprite* sprite, bool wait) {
    return makePlay([&](CCQ7ActPlay* action) { return action->initWithSprite(sprite, wait); });
}

CCQ7ActPlay* CCQ7ActPlay::actionWithSheet(CCQ7Sprite* sprite, int sheet) {
    return makePlay([&](CCQ7ActPlay* action) { return action->initWithSheet(sprite, sheet); });
}

CCQ7ActPlay* CCQ7ActPlay::actionWithScene(CCQ7Sprite* sprite, int scene, bool wait) {
    return makePlay([&](CCQ7ActPlay* action) { return action->initWithScene(sprite, scene, wait); });
}

CCQ7ActPlay* CCQ7ActPlay::actionWithMultiScene(CCQ7Sprite* sprite, int multiScene, bool wait) {
    return makePlay([&](CCQ7ActPlay* action) { return action->initWithMultiScene(sprite, multiScene, wait); });
}

CCQ7ActPlay* CCQ7ActPlay::actionWithSceneName(CCQ7Sprite* sprite, const char* name, bool wait) {
    return makePlay([&](CCQ7ActPlay* action) { return action->initWithSceneName(sprite, name, wait); });
}

CCQ7ActPlay* CCQ7ActPlay::actionWithMultiSceneName(CCQ7Sprite* sprite, const char* name, bool wait) {
    return makePlay([&](CCQ7ActPlay* action) { return action->initWithMultiSceneName(sprite, name, wait); });
}

bool CCQ7ActPlay::initWithSprite(CCQ7Sprite* sprite, bool wait) {
    // Type and number are read now, so a later change of the sprite's selection does not alter
    // this action.
    return sprite && initWithType(sprite, sprite->aniGetDrawingType(), sprite->aniGetDrawingNo(), wait);
}

bool CCQ7ActPlay::initWithSheet(CCQ7Sprite* sprite, int sheet) {
    return initWithType(sprite, CCQ7Sprite::kDrawingTypeSheet, sheet, false);
}

bool CCQ7ActPlay::initWithScene(CCQ7Sprite* sprite, int scene, bool wait) {
    return initWithType(sprite, CCQ7Sprite::kDrawingTypeScene, scene, wait);
}

bool CCQ7ActPlay::initWithMultiScene(CCQ7Sprite* sprite, int multiScene, bool wait) {
    return initWithType(sprite, CCQ7Sprite::kDrawingTypeMultiScene, multiScene, wait);
}

bool CCQ7ActPlay::initWithSceneName(CCQ7Sprite* sprite, const char* name, bool wait) {
    // The name becomes a number here, looked up in the given sprite. If that gives 4, a target
    // made from another file is asked for its own scene 4, whatever its name.
    return sprite && initWithScene(sprite, sprite->getSceneNo(name), wait);
}

bool CCQ7ActPlay::initWithMultiSceneName(CCQ7Sprite* sprite, const char* name, bool wait) {
    return sprite && initWithMultiScene(sprite, sprite->getMultiSceneNo(name), wait);
}

bool CCQ7ActPlay::initWithType(CCQ7Sprite* sprite, CCQ7Sprite::DrawingType type, int index, bool wait) {
    if (!sprite) return false;
    m_sprite = sprite;
    m_type = type;
    m_index = index;
    m_wait = type == CCQ7Sprite::kDrawingTypeSheet ? false : wait;
    // A waiting scene of length 2.5 gives a duration of 2.5; without waiting it is 0 and nothing
    // is measured.
    const float duration = m_wait ? sprite->getAnimationLength(type, index) : 0.0f;
    return gfx::ActionInterval::initWithDuration(duration);
}

// Works on the target, not on m_sprite. Each failing path returns before the last line, so
// elapsed_ is then left at 0 even for an action that does not wait.
void CCQ7ActPlay::startWithTarget(gfx::Node* target) {
    gfx::ActionInterval::startWithTarget(target);
    CCQ7Sprite* sprite = spriteOf(target);
    if (!sprite) return;
    elapsed_ = 0.0f;
    switch (m_type) {
        // A failed selection leaves the sprite as it was (not playing the old selection).
        case CCQ7Sprite::kDrawingTypeScene:
            if (!sprite->setScene(m_index, false)) return;
            // Rewinding comes after the selection, so that it applies to the new scene, and before
            // playing starts.
            sprite->aniSetCurrentTime(0.0f);
            sprite->playAnimation();
            break;
        case CCQ7Sprite::kDrawingTypeMultiScene:
            if (!sprite->setMultiScene(m_index, false)) return;
            sprite->aniSetCurrentTime(0.0f);
            sprite->playAnimation();
            break;
        case CCQ7Sprite::kDrawingTypeSheet:
            if (!sprite->setSheet(m_index)) return;
            break;
        default:
            return;
    }
    // Not waiting: counted as finished at once.
    if (!m_wait) elapsed_ = std::numeric_limits<float>::min();
}

// Nothing to step: startWithTarget has already started the animation, and a waiting action only
// spans its length.
void CCQ7ActPlay::update(float /*t*/) {}

// --- CCQ7ActPlayRatioTo ---

CCQ7ActPlayRatioTo* CCQ7ActPlayRatioTo::create(float duration, float ratio) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7ActPlayRatioTo(),
                                 [&](CCQ7ActPlayRatioTo* action) { return action->initWithDuration(duration, ratio); });
}

CCQ7ActPlayRatioTo* CCQ7ActPlayRatioTo::actionWithDuration(float duration, float ratio) {
    return create(duration, ratio);
}

bool CCQ7ActPlayRatioTo::initWithDuration(float duration, float ratio) {
    if (!gfx::ActionInterval::initWithDuration(duration)) return false;
    m_endRatio = ratio < 0.0f ? 0.0f : ratio;
    return true;
}

void CCQ7ActPlayRatioTo::startWithTarget(gfx::Node* target) {
    gfx::ActionInterval::startWithTarget(target);
    m_sprite = spriteOf(target);
    if (!m_sprite) return;
    pauseWhenPlaying(m_sprite);
    // Read at start, not at creation, so a second run goes on from wherever the sprite then is.
    // getCurrentRatio gives this value until the first update.
    m_startRatio = m_currentRatio = m_sprite->aniGetProgressRatio();
}

void CCQ7ActPlayRatioTo::update(float t) {
    if (!target_ || !m_sprite) return;
    // From 0.2 to 0.8, t = 0.5 gives 0.5. t is not clamped, so a value outside 0 to 1 goes past
    // the ends.
    m_currentRatio = m_startRatio + (m_endRatio - m_startRatio) * t;
    m_sprite->aniSetProgressRatio(m_currentRatio);
}

// --- ActPlayRatioWithFunction ---

ActPlayRatioWithFunction* ActPlayRatioWithFunction::create(float duration, float ratio,
                                                           const RatioFunction& function) {
    return gfx::init_autorelease(new (std::nothrow) ActPlayRatioWithFunction(), [&](ActPlayRatioWithFunction* action) {
        return action->initWithDuration(duration, ratio, function);
    });
}

bool ActPlayRatioWithFunction::initWithDuration(float duration, float ratio, const RatioFunction& function) {
    if (!gfx::ActionInterval::initWithDuration(duration)) return false;
    // The run uses m_endRatio, while clone and reverse need the value before clamping: for -0.5
    // the reverse aims at 1.5, where the clamped 0 would give 1.
    m_givenRatio = ratio;
    m_endRatio = ratio > 0.0f ? ratio : 0.0f;
    m_function = function;
    return true;
}

ActPlayRatioWithFunction* ActPlayRatioWithFunction::clone() const {
    return copyTag(ActPlayRatioWithFunction::create(duration_, m_givenRatio, m_function));
}

ActPlayRatioWithFunction* ActPlayRatioWithFunction::reverse() const {
    // The start ratio is unknown until a run begins, so the reverse does not aim at it: an action
    // that ran from 0.5 to 0.8 has a reverse ending at 0.2.
    return ActPlayRatioWithFunction::create(duration_, 1.0f - m_givenRatio, m_function);
}

void ActPlayRatioWithFunction::startWithTarget(gfx::Node* target) {
    gfx::ActionInterval::startWithTarget(target);
    m_sprite = spriteOf(target);
    if (!m_sprite) return;
    pauseWhenPlaying(m_sprite);
    m_startRatio = m_sprite->aniGetProgressRatio();
    // Needs m_sprite and m_startRatio set first; it also calls the function once before any time
    // has passed.
    update(0.0f);
}

void ActPlayRatioWithFunction::update(float t) {
    if (!target_ || !m_sprite) return;
    const float ratio = m_startRatio + (m_endRatio - m_startRatio) * t;
    m_sprite->aniSetProgressRatio(ratio);
    // Called after the sprite has moved, so the function finds it at the new ratio. Calling an
    // empty std::function would throw, hence the test.
    if (m_function) m_function(ratio);
}

// --- ActPlayAnimationByTime ---

ActPlayAnimationByTime* ActPlayAnimationByTime::create(float duration, float from, float to) {
    return gfx::init_autorelease(new (std::nothrow) ActPlayAnimationByTime(), [&](ActPlayAnimationByTime* action) {
        return action->initWithDuration(duration, from, to);
    });
}

bool ActPlayAnimationByTime::initWithDuration(float duration, float from, float to) {
    if (!gfx::ActionInterval::initWithDuration(duration)) return false;
    m_from = from;
    m_to = to;
    return true;
}

ActPlayAnimationByTime* ActPlayAnimationByTime::clone() const {
    return copyTag(ActPlayAnimationByTime::create(duration_, m_from, m_to));
}

ActPlayAnimationByTime* ActPlayAnimationByTime::reverse() const {
    return ActPlayAnimationByTime::create(duration_, m_to, m_from);
}

void ActPlayAnimationByTime::startWithTarget(gfx::Node* target) {
    gfx::ActionInterval::startWithTarget(target);
    // Null does not overwrite the stored node, and the lines below use m_lastTarget, so a start
    // without a target drives the earlier sprite again. A node of another kind does replace it.
    if (target) m_lastTarget = target;
    pauseWhenPlaying(spriteOf(m_lastTarget.get()));
    update(0.0f);
}

void ActPlayAnimationByTime::update(float t) {
    CCQ7Sprite* sprite = spriteOf(m_lastTarget.get());
    if (!sprite) return;
    // From 2 to 5, t = 0.5 sets 3.5. From 5 to 2, t = 0.25 sets 4.25, so the animation runs
    // backwards.
    sprite->aniSetCurrentTime(m_from + (m_to - m_from) * t);
}

// --- instant sprite controls ---

CCQ7InstPlay* CCQ7InstPlay::create() {
    return gfx::init_autorelease(new (std::nothrow) CCQ7InstPlay(), [](CCQ7InstPlay*) { return true; });
}

void CCQ7InstPlay::startWithTarget(gfx::Node* target) {
    gfx::ActionInstant::startWithTarget(target);
    if (CCQ7Sprite* sprite = spriteOf(target)) sprite->playAnimation();
}

CCQ7InstPause* CCQ7InstPause::create() {
    return gfx::init_autorelease(new (std::nothrow) CCQ7InstPause(), [](CCQ7InstPause*) { return true; });
}

void CCQ7InstPause::startWithTarget(gfx::Node* target) {
    gfx::ActionInstant::startWithTarget(target);
    if (CCQ7Sprite* sprite = spriteOf(target)) sprite->pauseAnimation();
}

CCQ7InstResume* CCQ7InstResume::create() {
    return gfx::init_autorelease(new (std::nothrow) CCQ7InstResume(), [](CCQ7InstResume*) { return true; });
}

void CCQ7InstResume::startWithTarget(gfx::Node* target) {
    gfx::ActionInstant::startWithTarget(target);
    if (CCQ7Sprite* sprite = spriteOf(target)) sprite->resumeAnimation();
}

CCQ7InstStop* CCQ7InstStop::create() {
    return gfx::init_autorelease(new (std::nothrow) CCQ7InstStop(), [](CCQ7InstStop*) { return true; });
}

void CCQ7InstStop::startWithTarget(gfx::Node* target) {
    gfx::ActionInstant::startWithTarget(target);
    if (CCQ7Sprite* sprite = spriteOf(target)) sprite->stopAnimation();
}

CCQ7InstSetRepeatCount* CCQ7InstSetRepeatCount::actionWithRepeat(float repeatCount) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7InstSetRepeatCount(),
                                 [&](CCQ7InstSetRepeatCount* action) { return action->initWithRepeat(repeatCount); });
}

bool CCQ7InstSetRepeatCount::initWithRepeat(float repeatCount) {
    // Taken without a range check and read again at start, so changing the public field before
    // then still takes effect.
    m_fRepeatCount = repeatCount;
    return true;
}

void CCQ7InstSetRepeatCount::startWithTarget(gfx::Node* target) {
    gfx::ActionInstant::startWithTarget(target);
    if (CCQ7Sprite* sprite = spriteOf(target)) sprite->setRepeatCount(m_fRepeatCount);
}
