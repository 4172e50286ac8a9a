// @file Ease actions and their timing curves.
#include "host/engine/ActionEase.h"

#include <cmath>
#include <new>

#include "host/engine/ActionComposites.h"
#include "host/engine/EngineLog.h"

namespace gfx {

namespace tween {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;

// The comparison is exact on purpose: the curves return t itself at both ends, so rounding or a
// formula that misses 0 or 1 cannot shift the start or the end.
bool isEnd(float t) { return t == 0.0f || t == 1.0f; }

/// t^rate, keeping the sign for negative t (an outer ease may undershoot).
float signedPow(float t, float rate) { return t < 0.0f ? -std::pow(-t, rate) : std::pow(t, rate); }
}  // namespace

// With rate 2, 0.5 gives 0.25. easeOut undoes this by using the inverse exponent, so 0.25 gives
// 0.5 again.
float easeIn(float t, float rate) { return isEnd(t) ? t : signedPow(t, rate); }

float easeOut(float t, float rate) { return isEnd(t) ? t : signedPow(t, 1.0f / rate); }

float easeInOut(float t, float rate) {
    if (isEnd(t)) return t;
    // Each half is stretched to a full curve and scaled by one half. With rate 2, t = 0.25 gives
    // 0.125 and t = 0.75 gives 0.875, symmetrical about the middle. For t above 1, signedPow takes
    // a negative base and the result goes on past 1.
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * signedPow(t, rate);
    return 1.0f - 0.5f * signedPow(2.0f - t, rate);
}

float sineEaseIn(float t) { return isEnd(t) ? t : 1.0f - std::cos(t * kPi / 2.0f); }

float sineEaseOut(float t) { return isEnd(t) ? t : std::sin(t * kPi / 2.0f); }

float sineEaseInOut(float t) { return isEnd(t) ? t : 0.5f * (1.0f - std::cos(t * kPi)); }

// The formula alone would give 2^-10, about 0.001, at t = 0. The end test makes it 0.
float expoEaseIn(float t) { return isEnd(t) ? t : std::pow(2.0f, 10.0f * (t - 1.0f)); }

float expoEaseOut(float t) { return isEnd(t) ? t : 1.0f - std::pow(2.0f, -10.0f * t); }

float expoEaseInOut(float t) {
    if (isEnd(t)) return t;
    // Both branches come to 0.5 at t = 0.5, so the halves join without a jump.
    if (t < 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
}

float elasticEaseIn(float t, float period) {
    if (isEnd(t)) return t;
    // A quarter period of shift puts the sine at -1 when u is 0, so the oscillation grows towards
    // 1 at the end.
    const float s = period / 4.0f;
    const float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - s) * 2.0f * kPi / period);
}

float elasticEaseOut(float t, float period) {
    if (isEnd(t)) return t;
    // The same shift puts the sine at -1 at t = 0, where -1 + 1 gives 0. The power then damps the
    // swing around 1.
    const float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) + 1.0f;
}

float bounceEaseOut(float t) {
    if (isEnd(t)) return t;
    // 7.5625 is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75. Each later arc is the
    // same parabola moved to its own lowest point and raised so that both its edges touch 1: the
    // second has its low at 0.75 and rises 0.25 at either edge.
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float bounceEaseIn(float t) { return isEnd(t) ? t : 1.0f - bounceEaseOut(1.0f - t); }

float backEaseIn(float t) {
    if (isEnd(t)) return t;
    // The result is negative while t is below 1.70158 / 2.70158, about 0.63: t = 0.5 gives about
    // -0.088. The inner action therefore has to cope with progress below 0.
    return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
}

float backEaseOut(float t) {
    if (isEnd(t)) return t;
    // Shifting t by 1 places the curve's end at 0. At t = 0.5 the result is about 1.088, as far
    // above 1 as backEaseIn is below 0 there.
    t -= 1.0f;
    return t * t * ((kBackOvershoot + 1.0f) * t + kBackOvershoot) + 1.0f;
}

float backEaseInOut(float t) {
    if (isEnd(t)) return t;
    const float s = kBackOvershoot * 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
    // The second half is measured back from the end. At t = 0.5 the doubled value is 1, the shift
    // makes it -1, and the result is 0.5, where the first half also arrives.
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

}  // namespace tween

// --- bases ---

ActionEase::~ActionEase() {
    if (inner_) inner_->release();
}

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        log("ActionEase: null inner action refused");
        return false;
    }
    // An ease maps progress 1 to the end of the inner action, and a RepeatForever has no such end.
    if (dynamic_cast<RepeatForever*>(action)) {
        log("ActionEase: a RepeatForever cannot be eased");
        return false;
    }
    // Retaining first keeps the action alive when it is the one already held.
    action->retain();
    if (inner_) inner_->release();
    inner_ = action;
    ActionInterval::initWithDuration(action->getDuration());
    return true;
}

// A default-constructed ease has no inner action until initWithAction: it does nothing.

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (inner_) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The curve's value is passed on unclamped, so Back and Elastic eases hand the inner action
    // progress outside 0..1.
    if (inner_) inner_->update(ease(t));
}

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    // Written as a negated test so that NaN is refused along with zero and negative rates. easeOut
    // divides by the rate.
    if (!(rate > 0.0f)) {
        log("EaseRateAction: rate %f refused (must be > 0)", static_cast<double>(rate));
        return false;
    }
    // The rate is stored only after the base has accepted the action, so a refusal leaves the
    // earlier rate in place.
    if (!ActionEase::initWithAction(action)) return false;
    rate_ = rate;
    return true;
}

bool EaseElastic::initWithAction(ActionInterval* action, float period) {
    // The elastic curves divide by the period. As with the rate, the negated test refuses NaN too.
    if (!(period > 0.0f)) {
        log("EaseElastic: period %f refused (must be > 0)", static_cast<double>(period));
        return false;
    }
    if (!ActionEase::initWithAction(action)) return false;
    period_ = period;
    return true;
}

// --- concrete eases ---

namespace {

// The extra arguments choose the overload: none calls the initWithAction of ActionEase, and one
// value calls the version that takes a rate or a period.
template <class T, class... Args>
T* makeEase(ActionInterval* action, Args... args) {
    return gfx::init_autorelease(new (std::nothrow) T(),
                                 [&](T* ease) { return ease->initWithAction(action, args...); });
}

/// The reverse ease R of the reversed inner action, or null when the inner has none.
template <class R, class... Args>
R* reverseEase(const ActionInterval* inner, Args... args) {
    ActionInterval* reversed = inner ? inner->reverse() : nullptr;
    return reversed ? R::create(reversed, args...) : nullptr;
}

}  // namespace

// For eases without a parameter. Name is the class, Reverse the class that reverse() builds around
// the reversed inner action, and Curve the function in tween. clone() and reverse() give null when
// there is no inner action or it has no copy or reverse.
#define GFX_DEFINE_EASE(Name, Reverse, Curve)                                                            \
    Name* Name::create(ActionInterval* action) { return makeEase<Name>(action); }                       \
    Name* Name::clone() const {                                                                          \
        ActionInterval* copy = inner_ ? inner_->clone() : nullptr;                                       \
        return copy ? copyTag(Name::create(copy)) : nullptr;                                             \
    }                                                                                                    \
    ActionEase* Name::reverse() const { return reverseEase<Reverse>(inner_); }                          \
    float Name::ease(float t) const { return tween::Curve(t); }

// Param names the member that holds the rate or period. It is read at each call, so a value
// changed by setRate or setPeriod shows in the curve and carries over to later clones and
// reverses.
#define GFX_DEFINE_EASE_WITH(Name, Base, Reverse, Curve, Param)                                          \
    Name* Name::create(ActionInterval* action, float value) { return makeEase<Name>(action, value); }   \
    Name* Name::clone() const {                                                                          \
        ActionInterval* copy = inner_ ? inner_->clone() : nullptr;                                       \
        return copy ? copyTag(Name::create(copy, Param)) : nullptr;                                      \
    }                                                                                                    \
    Base* Name::reverse() const { return reverseEase<Reverse>(inner_, Param); }                         \
    float Name::ease(float t) const { return tween::Curve(t, Param); }

// In and Out classes name each other as their reverse, while InOut names itself. The curve must
// belong to the class in the first column, since nothing in the macro ties the two together.
GFX_DEFINE_EASE_WITH(EaseIn, EaseRateAction, EaseOut, easeIn, rate_)
GFX_DEFINE_EASE_WITH(EaseOut, EaseRateAction, EaseIn, easeOut, rate_)
GFX_DEFINE_EASE_WITH(EaseInOut, EaseRateAction, EaseInOut, easeInOut, rate_)
GFX_DEFINE_EASE_WITH(EaseElasticIn, EaseElastic, EaseElasticOut, elasticEaseIn, period_)
GFX_DEFINE_EASE_WITH(EaseElasticOut, EaseElastic, EaseElasticIn, elasticEaseOut, period_)

GFX_DEFINE_EASE(EaseSineIn, EaseSineOut, sineEaseIn)
GFX_DEFINE_EASE(EaseSineOut, EaseSineIn, sineEaseOut)
GFX_DEFINE_EASE(EaseSineInOut, EaseSineInOut, sineEaseInOut)
GFX_DEFINE_EASE(EaseExponentialIn, EaseExponentialOut, expoEaseIn)
GFX_DEFINE_EASE(EaseExponentialOut, EaseExponentialIn, expoEaseOut)
GFX_DEFINE_EASE(EaseExponentialInOut, EaseExponentialInOut, expoEaseInOut)
GFX_DEFINE_EASE(EaseBounceIn, EaseBounceOut, bounceEaseIn)
GFX_DEFINE_EASE(EaseBounceOut, EaseBounceIn, bounceEaseOut)
GFX_DEFINE_EASE(EaseBackIn, EaseBackOut, backEaseIn)
GFX_DEFINE_EASE(EaseBackOut, EaseBackIn, backEaseOut)
GFX_DEFINE_EASE(EaseBackInOut, EaseBackInOut, backEaseInOut)

#undef GFX_DEFINE_EASE
#undef GFX_DEFINE_EASE_WITH

}  // namespace gfx
