// @file Ease actions: an inner interval action driven through a timing curve, and the curves themselves.
#pragma once

#include "host/engine/Action.h"

namespace gfx {

/// The timing curves: progress t in 0..1 to eased progress. Each gives exactly 0 at
/// t = 0 and exactly 1 at t = 1; Back and Elastic curves overshoot in between.
namespace tween {
float easeIn(float t, float rate);       ///< t^rate
float easeOut(float t, float rate);      ///< t^(1/rate)
float easeInOut(float t, float rate);    ///< easeIn on the first half, mirrored on the second
float sineEaseIn(float t);               ///< 1 - cos(t pi/2)
float sineEaseOut(float t);              ///< sin(t pi/2)
float sineEaseInOut(float t);            ///< (1 - cos(t pi)) / 2
float expoEaseIn(float t);               ///< 2^(10 (t - 1))
float expoEaseOut(float t);              ///< 1 - 2^(-10 t)
float expoEaseInOut(float t);            ///< the two exponential halves
float elasticEaseIn(float t, float period);   ///< growing oscillation, then the jump to 1
float elasticEaseOut(float t, float period);  ///< 2^(-10 t) sin((t - period/4) 2pi/period) + 1
float bounceEaseIn(float t);             ///< 1 - bounceEaseOut(1 - t)
float bounceEaseOut(float t);            ///< four parabolic bounces settling at 1
float backEaseIn(float t);               ///< t^2 ((s + 1) t - s), s = 1.70158
float backEaseOut(float t);              ///< mirror of backEaseIn
float backEaseInOut(float t);            ///< the two back halves, s = 1.70158 * 1.525
}  // namespace tween

/// Drives an inner interval action with an eased progress: update(t) calls
/// inner->update(curve(t)). Start and stop go to the inner action; the duration is
/// the inner action's.
///
/// Points of attention:
/// - Factories answer null for a null inner action or a RepeatForever.
/// - The inner action is retained; clone() copies it deeply.
class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);

    ActionEase* clone() const override { return nullptr; }
    ActionEase* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    /// The curve of this ease (identity in the base).
    virtual float ease(float t) const { return t; }

    ActionInterval* getInnerAction() const { return inner_; }

    ~ActionEase() override;

protected:
    ActionEase() = default;

    ActionInterval* inner_ = nullptr;  ///< retained
};

/// An ease with a rate (the exponent of the power curves).
class EaseRateAction : public ActionEase {
public:
    bool initWithAction(ActionInterval* action, float rate);
    float getRate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }

protected:
    EaseRateAction() = default;

    float rate_ = 1.0f;  ///< curve exponent
};

/// An ease with an oscillation period.
class EaseElastic : public ActionEase {
public:
    bool initWithAction(ActionInterval* action, float period);
    float getPeriod() const { return period_; }
    void setPeriod(float period) { period_ = period; }

protected:
    EaseElastic() = default;

    float period_ = 0.3f;  ///< seconds of progress per oscillation
};

/// Slow start: t^rate. Reverse: EaseOut of the reversed inner action, same rate.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    EaseRateAction* reverse() const override;
    float ease(float t) const override;
    EaseIn() = default;
};

/// Slow end: t^(1/rate). Reverse: EaseIn, same rate.
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    EaseRateAction* reverse() const override;
    float ease(float t) const override;
    EaseOut() = default;
};

/// Slow start and end. Reverse: EaseInOut, same rate.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    EaseRateAction* reverse() const override;
    float ease(float t) const override;
    EaseInOut() = default;
};

/// Sine slow start. Reverse: EaseSineOut.
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    EaseSineIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    EaseSineIn() = default;
};

/// Sine slow end. Reverse: EaseSineIn.
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    EaseSineOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    EaseSineOut() = default;
};

/// Sine slow start and end. Reverse: EaseSineInOut.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    EaseSineInOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    EaseSineInOut() = default;
};

/// Exponential slow start. Reverse: EaseExponentialOut.
class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);
    EaseExponentialIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    EaseExponentialIn() = default;
};

/// Exponential slow end. Reverse: EaseExponentialIn.
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);
    EaseExponentialOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    EaseExponentialOut() = default;
};

/// Exponential slow start and end. Reverse: EaseExponentialInOut.
class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(ActionInterval* action);
    EaseExponentialInOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    EaseExponentialInOut() = default;
};

/// Oscillates before leaving the start. Reverse: EaseElasticOut, same period.
class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);
    EaseElasticIn* clone() const override;
    EaseElastic* reverse() const override;
    float ease(float t) const override;
    EaseElasticIn() = default;
};

/// Overshoots and oscillates into the end. Reverse: EaseElasticIn, same period.
class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticOut* clone() const override;
    EaseElastic* reverse() const override;
    float ease(float t) const override;
    EaseElasticOut() = default;
};

/// Bounces away from the start. Reverse: EaseBounceOut.
class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action);
    EaseBounceIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    EaseBounceIn() = default;
};

/// Bounces into the end. Reverse: EaseBounceIn.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    EaseBounceOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    EaseBounceOut() = default;
};

/// Pulls back below the start first. Reverse: EaseBackOut.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    EaseBackIn() = default;
};

/// Overshoots the end, then settles. Reverse: EaseBackIn.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    EaseBackOut() = default;
};

/// Pulls back at the start and overshoots the end. Reverse: EaseBackInOut.
class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    EaseBackInOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    EaseBackInOut() = default;
};

}  // namespace gfx
