// @file Fades and tints that walk the whole subtree of their target.
#include "ui/CCQ7RecurseActions.h"

#include <new>
#include <utility>

#include "host/engine/Node.h"
#include "text/NodeHelpers.h"

namespace {

/// Allocates, initialises and autoreleases; null (object deleted) when init fails.
template <class T, class... Args>
T* makeAction(Args&&... args) {
    // T decides which initWithDuration runs, so the arguments must fit that class's own signature:
    // CCQ7RecurseFadeToEX takes four, CCQ7FadeInEx two.
    return gfx::init_autorelease(new (std::nothrow) T(),
                                 [&](T* action) { return action->initWithDuration(std::forward<Args>(args)...); });
}

/// Truncates toward zero into 0..255 (eased progress may leave the range; NaN gives 0).
unsigned char toByte(float value) {
    // Written as a negated test because every comparison with NaN is false: a plain "value <= 0"
    // would let NaN through to the cast, where the result is undefined.
    if (!(value > 0.0f)) return 0;
    if (value >= 255.0f) return 255;
    return static_cast<unsigned char>(value);
}

unsigned char lerpByte(unsigned char from, unsigned char to, float t) {
    // Works in both directions: from 200 to 50 at t = 0.5 gives 200 - 75 = 125. An eased t of 1.5
    // from 100 to 200 gives 250, and larger overshoots stop at 255.
    return toByte(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
}

}  // namespace

// --- CCQ7RecurseFadeTo ---

CCQ7RecurseFadeTo* CCQ7RecurseFadeTo::create(float duration, unsigned char opacity, bool relative) {
    return makeAction<CCQ7RecurseFadeTo>(duration, opacity, relative);
}

CCQ7RecurseFadeTo* CCQ7RecurseFadeTo::actionWithDuration(float duration, unsigned char opacity, bool relative) {
    return create(duration, opacity, relative);
}

bool CCQ7RecurseFadeTo::initWithDuration(float duration, unsigned char opacity, bool relative) {
    if (!gfx::FadeTo::initWithDuration(duration, opacity)) return false;
    m_relative = relative;
    return true;
}

CCQ7RecurseFadeTo* CCQ7RecurseFadeTo::clone() const {
    return copyTag(CCQ7RecurseFadeTo::create(duration_, toOpacity_, m_relative));
}

void CCQ7RecurseFadeTo::update(float t) {
    if (!target_) return;
    // In relative mode the order and number of steps matter: two steps with o = 128 take a node
    // from 255 to 128 and then to about 64, while in absolute mode the second step changes
    // nothing.
    ccq7RecursiveSetOpacity(target_, lerpByte(fromOpacity_, toOpacity_, t), m_relative, true);
}

// --- CCQ7RecurseFadeToEX ---

CCQ7RecurseFadeToEX* CCQ7RecurseFadeToEX::create(float duration, unsigned char from, unsigned char to,
                                                 bool relative) {
    return makeAction<CCQ7RecurseFadeToEX>(duration, from, to, relative);
}

bool CCQ7RecurseFadeToEX::initWithDuration(float duration, unsigned char from, unsigned char to, bool relative) {
    if (!CCQ7RecurseFadeTo::initWithDuration(duration, to, relative)) return false;
    // The start is held twice: update interpolates from fromOpacity_, while m_startOpacity is the
    // lasting copy that clone and reverse read and that each start restores.
    m_startOpacity = from;
    fromOpacity_ = from;
    return true;
}

CCQ7RecurseFadeToEX* CCQ7RecurseFadeToEX::clone() const {
    return copyTag(CCQ7RecurseFadeToEX::create(duration_, m_startOpacity, toOpacity_, m_relative));
}

CCQ7RecurseFadeToEX* CCQ7RecurseFadeToEX::reverse() const {
    return CCQ7RecurseFadeToEX::create(duration_, toOpacity_, m_startOpacity, m_relative);
}

void CCQ7RecurseFadeToEX::startWithTarget(gfx::Node* target) {
    // Goes straight to ActionInterval and leaves out the start step of FadeTo, which would take
    // the start opacity from the target.
    gfx::ActionInterval::startWithTarget(target);
    fromOpacity_ = m_startOpacity;
}

// --- CCQ7FadeInEx ---

CCQ7FadeInEx* CCQ7FadeInEx::create(float duration, bool relative) {
    return makeAction<CCQ7FadeInEx>(duration, relative);
}

bool CCQ7FadeInEx::initWithDuration(float duration, bool relative) {
    // The end value is only stored in the base; update here works from t alone and does not read
    // it.
    if (!gfx::FadeTo::initWithDuration(duration, 255)) return false;
    m_relative = relative;
    m_lastOpacity = 0;
    return true;
}

CCQ7FadeInEx* CCQ7FadeInEx::clone() const { return copyTag(CCQ7FadeInEx::create(duration_, m_relative)); }

gfx::FadeTo* CCQ7FadeInEx::reverse() const {
    CCQ7FadeOutEx* out = CCQ7FadeOutEx::create(duration_, m_relative);
    // The link points at this very action, not at a clone. The cast is needed because reverse is
    // const while the link takes a mutable pointer.
    if (out) out->setReverseAction(const_cast<CCQ7FadeInEx*>(this));
    return out;
}

void CCQ7FadeInEx::update(float t) {
    if (!target_) return;
    const unsigned char opacity = toByte(t * 255.0f);
    // Saves walking the subtree when the byte has not moved: a fade of 600 steps has only 256
    // possible values. In relative mode it also keeps the same factor from being multiplied in
    // twice in a row. On a new action the step at t = 0 gives 0, equal to the initial value, so
    // the subtree keeps its opacity until t reaches about 1/255.
    if (opacity == m_lastOpacity) return;
    m_lastOpacity = opacity;
    ccq7RecursiveSetOpacity(target_, opacity, m_relative, true);
}

// --- CCQ7FadeOutEx ---

CCQ7FadeOutEx* CCQ7FadeOutEx::create(float duration, bool relative) {
    return makeAction<CCQ7FadeOutEx>(duration, relative);
}

bool CCQ7FadeOutEx::initWithDuration(float duration, bool relative) {
    if (!gfx::FadeTo::initWithDuration(duration, 0)) return false;
    m_relative = relative;
    return true;
}

CCQ7FadeOutEx* CCQ7FadeOutEx::clone() const { return copyTag(CCQ7FadeOutEx::create(duration_, m_relative)); }

gfx::FadeTo* CCQ7FadeOutEx::reverse() const {
    CCQ7FadeInEx* in = CCQ7FadeInEx::create(duration_, m_relative);
    if (in) in->setReverseAction(const_cast<CCQ7FadeOutEx*>(this));
    return in;
}

void CCQ7FadeOutEx::update(float t) {
    if (!target_) return;
    // No last value is kept, so each step walks the subtree. t = 0 gives 255, t = 0.5 gives 127
    // and t = 1 gives 0; in absolute mode the first step therefore lifts half-transparent nodes to
    // 255 before they fade.
    ccq7RecursiveSetOpacity(target_, toByte((1.0f - t) * 255.0f), m_relative, true);
}

// --- CCQ7RecurseTintTo ---

CCQ7RecurseTintTo* CCQ7RecurseTintTo::create(float duration, unsigned char r, unsigned char g, unsigned char b,
                                             bool relative) {
    return makeAction<CCQ7RecurseTintTo>(duration, r, g, b, relative);
}

CCQ7RecurseTintTo* CCQ7RecurseTintTo::actionWithDuration(float duration, unsigned char r, unsigned char g,
                                                         unsigned char b, bool relative) {
    return create(duration, r, g, b, relative);
}

bool CCQ7RecurseTintTo::initWithDuration(float duration, unsigned char r, unsigned char g, unsigned char b,
                                         bool relative) {
    if (!gfx::TintTo::initWithDuration(duration, r, g, b)) return false;
    m_relative = relative;
    return true;
}

CCQ7RecurseTintTo* CCQ7RecurseTintTo::clone() const {
    CCQ7RecurseTintTo* copy = CCQ7RecurseTintTo::create(duration_, toColor_.r, toColor_.g, toColor_.b, m_relative);
    // The factory knows only the end colour, so the start colour is copied by hand. It shows in
    // getFromColor until a start with a target replaces it.
    if (copy) copy->fromColor_ = fromColor_;
    return copyTag(copy);
}

void CCQ7RecurseTintTo::startWithTarget(gfx::Node* target) {
    gfx::TintTo::startWithTarget(target);
    // Must follow the base start, which sets the start colour from the target itself; in the other
    // order the colour found in the subtree would be overwritten.
    if (target) fromColor_ = getTintColorFromAllNode(target);
}

namespace {

const gfx::Node* firstTinted(const gfx::Node* node) {
    // The node must not be null; the caller checks that for the root. A menu item is passed over
    // in favour of its children, at any depth: for an item holding another item with sprite A,
    // followed by sprite B, the answer is A.
    if (!ccq7IsEngineMenuItem(node)) return node;
    for (const gfx::Node* child : node->getChildren()) {
        if (const gfx::Node* found = firstTinted(child)) return found;
    }
    return nullptr;
}

}  // namespace

gfx::Color3B CCQ7RecurseTintTo::getTintColorFromAllNode(gfx::Node* node) {
    if (!node) return gfx::Color3B::WHITE;
    const gfx::Node* tinted = firstTinted(node);
    return (tinted ? tinted : node)->getColor();
}

void CCQ7RecurseTintTo::update(float t) {
    if (!target_) return;
    // Channels move independently: from (255, 0, 100) to (55, 200, 100) at t = 0.5 the colour is
    // (155, 100, 100).
    const gfx::Color3B colour(lerpByte(fromColor_.r, toColor_.r, t), lerpByte(fromColor_.g, toColor_.g, t),
                              lerpByte(fromColor_.b, toColor_.b, t));
    ccq7RecursiveSetColor(target_, colour, m_relative, true);
}
