// @file Interval actions on a node's position, scale, rotation, skew, opacity and colour, and the delay.
#include "host/engine/ActionIntervals.h"

#include <cmath>
#include <new>
#include <utility>

#include "host/engine/Node.h"

namespace gfx {

namespace {

/// Allocates, initialises and autoreleases; null (object deleted) when init fails.
template <class T, class... Args>
T* makeAction(Args&&... args) {
    // The call resolves to the initWithDuration visible in T, so argument types choose the
    // overload: a float gives RotateTo its 2D form, a Vec3 its 3D form. A class without its own
    // init, such as FadeIn or DelayTime, uses the inherited one.
    return gfx::init_autorelease(new (std::nothrow) T(),
                                 [&](T* action) { return action->initWithDuration(std::forward<Args>(args)...); });
}

/// a + (b - a) * t, exactly b at t = 1.
float lerpExact(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }

/// Truncates toward zero and keeps the value in 0..255 (eases may overshoot).
GLubyte toByte(float value) {
    // Written as a negated comparison so that NaN also gives 0; converting NaN or an out-of-range
    // float to an integer is undefined.
    if (!(value > 0.0f)) return 0;
    if (value >= 255.0f) return 255;
    return static_cast<GLubyte>(value);
}

// The difference is taken in float so it can be negative. From 200 to 100 at t = 0.25 gives 175;
// from 0 to 255 at t = 0.5 gives 127.5, stored as 127.
GLubyte lerpByte(GLubyte from, GLubyte to, float t) {
    return toByte(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
}

/// The cubic Bezier polynomial of a, b, c, d at t.
float bezierAt(float a, float b, float c, float d, float t) {
    // The ends need no special case: at t = 0 only a is left, and at t = 1, u is 0 and only d is
    // left.
    const float u = 1.0f - t;
    return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}

/// Brings a turn into [-180, 180].
float shortestTurn(float diff) {
    // A single correction is enough for inputs from -540 to 540. For example 340 becomes -20 and
    // -200 becomes 160, while exactly 180 or -180 is kept.
    if (diff > 180.0f) diff -= 360.0f;
    if (diff < -180.0f) diff += 360.0f;
    return diff;
}

}  // namespace

// --- MoveBy / MoveTo ---

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return makeAction<MoveBy>(duration, delta); }

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    ActionInterval::initWithDuration(duration);
    positionDelta_ = delta;
    return true;
}

MoveBy* MoveBy::clone() const { return copyTag(MoveBy::create(duration_, positionDelta_)); }

// The result starts from wherever the node is when it runs, so it undoes the distance and does not
// return to a remembered position.
MoveBy* MoveBy::reverse() const { return MoveBy::create(duration_, -positionDelta_); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        startPosition_ = target->getPosition();
        // Equal to the start, so the first step sees no movement by others.
        previousPosition_ = startPosition_;
    }
}

void MoveBy::applyOffset(const Vec2& offset) {
    if (!target_) return;
    // Whatever the node moved since this action's last step was done by others, and is added to
    // the origin. With origin (0, 0), last set position (10, 0) and the node now at (10, 5), the
    // origin becomes (0, 5); an offset of (20, 0) then puts the node at (20, 5).
    startPosition_ += target_->getPosition() - previousPosition_;
    const Vec2 next = startPosition_ + offset;
    target_->setPosition(next);
    // Must be stored on each step, or the next one would take this action's own movement for
    // someone else's and add it twice.
    previousPosition_ = next;
}

// The offset is the whole movement up to t, not an increment, so uneven or skipped steps do not
// build up an error.
void MoveBy::update(float t) { applyOffset(positionDelta_ * t); }

MoveTo* MoveTo::create(float duration, const Vec2& position) { return makeAction<MoveTo>(duration, position); }

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    // The delta is unknown until a target is given, so zero holds its place; startWithTarget fills
    // it in.
    MoveBy::initWithDuration(duration, Vec2::ZERO);
    endPosition_ = position;
    return true;
}

MoveTo* MoveTo::clone() const { return copyTag(MoveTo::create(duration_, endPosition_)); }

void MoveTo::startWithTarget(Node* target) {
    // The base must run first, as it reads the startPosition_ used to work out the delta. Starting
    // again on another node therefore gives a new delta to the same destination.
    MoveBy::startWithTarget(target);
    if (target) {
        positionDelta_ = endPosition_ - startPosition_;
        originalStart_ = startPosition_;
    }
}

void MoveTo::update(float t) {
    MoveBy::update(t);
    // Start plus delta can miss the end by rounding: from 100000000 to 1, the float delta rounds
    // to -100000000 and the sum is 0, not 1. The snap is skipped if others shifted the origin,
    // since it would wipe out their movement.
    if (t == 1.0f && target_ && startPosition_ == originalStart_) {
        target_->setPosition(endPosition_);
        // Keeps the record in line with the snap, so a later step does not count the correction as
        // movement by others.
        previousPosition_ = endPosition_;
    }
}

// --- JumpBy / JumpTo ---

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return makeAction<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    // Returning false makes makeAction give null. Zero is accepted and gives a straight move,
    // because the fractional part in update is then 0.
    if (jumps < 0) return false;
    ActionInterval::initWithDuration(duration);
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return true;
}

JumpBy* JumpBy::clone() const { return copyTag(JumpBy::create(duration_, delta_, height_, jumps_)); }

// Height and hop count stay as they are, since each hop is symmetric and looks the same in both
// directions.
JumpBy* JumpBy::reverse() const { return JumpBy::create(duration_, -delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        startPosition_ = target->getPosition();
        previousPosition_ = startPosition_;
    }
}

// Works as MoveBy::applyOffset does, but JumpBy does not derive from MoveBy and has its own copy;
// a change to how moves add up has to be made in each class that has one.
void JumpBy::applyOffset(const Vec2& offset) {
    if (!target_) return;
    startPosition_ += target_->getPosition() - previousPosition_;
    const Vec2 next = startPosition_ + offset;
    target_->setPosition(next);
    previousPosition_ = next;
}

void JumpBy::update(float t) {
    // Position within the current hop, from 0 up to 1. With 2 jumps, t = 0.25 gives 0.5, the top
    // of the first hop, and t = 0.5 gives 0, back on the ground line.
    const float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // The product frac * (1 - frac) peaks at 0.25, so the factor 4 makes the peak equal height_.
    // At t = 1, frac is 0 and only delta_.y remains.
    const float y = height_ * 4.0f * frac * (1.0f - frac) + delta_.y * t;
    applyOffset(Vec2(delta_.x * t, y));
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return makeAction<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    // The base checks the jump count, so its failure has to be passed on for create to return
    // null.
    if (!JumpBy::initWithDuration(duration, Vec2::ZERO, height, jumps)) return false;
    endPosition_ = position;
    return true;
}

JumpTo* JumpTo::clone() const { return copyTag(JumpTo::create(duration_, endPosition_, height_, jumps_)); }

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    if (target) {
        // Found from the position the base has just read; until then the delta is zero.
        delta_ = endPosition_ - startPosition_;
        originalStart_ = startPosition_;
    }
}

void JumpTo::update(float t) {
    JumpBy::update(t);
    // Same exact landing as MoveTo: only when nothing else has moved the node since the start.
    if (t == 1.0f && target_ && startPosition_ == originalStart_) {
        target_->setPosition(endPosition_);
        previousPosition_ = endPosition_;
    }
}

// --- BezierBy / BezierTo ---

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return makeAction<BezierBy>(duration, config);
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    ActionInterval::initWithDuration(duration);
    config_ = config;
    return true;
}

BezierBy* BezierBy::clone() const { return copyTag(BezierBy::create(duration_, config_)); }

BezierBy* BezierBy::reverse() const {
    BezierConfig r;
    // The reversed curve starts at the old end, so its points are measured from there and the
    // control points swap places. With end (10, 0) and controls (2, 5) and (8, 5), the result has
    // end (-10, 0) and controls (-2, 5) and (-8, 5).
    r.endPosition = -config_.endPosition;
    r.controlPoint_1 = config_.controlPoint_2 - config_.endPosition;
    r.controlPoint_2 = config_.controlPoint_1 - config_.endPosition;
    return BezierBy::create(duration_, r);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        startPosition_ = target->getPosition();
        previousPosition_ = startPosition_;
    }
}

void BezierBy::applyOffset(const Vec2& offset) {
    if (!target_) return;
    startPosition_ += target_->getPosition() - previousPosition_;
    const Vec2 next = startPosition_ + offset;
    target_->setPosition(next);
    previousPosition_ = next;
}

void BezierBy::update(float t) {
    // The first point is 0 because the curve is relative to the start; applyOffset adds the
    // origin.
    const float x = bezierAt(0.0f, config_.controlPoint_1.x, config_.controlPoint_2.x, config_.endPosition.x, t);
    const float y = bezierAt(0.0f, config_.controlPoint_1.y, config_.controlPoint_2.y, config_.endPosition.y, t);
    applyOffset(Vec2(x, y));
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return makeAction<BezierTo>(duration, config);
}

bool BezierTo::initWithDuration(float duration, const BezierConfig& config) {
    // The base gets an empty curve for now. The absolute points stay in toConfig_, so clone and a
    // later start work from the requested values and not from those derived for one node.
    BezierBy::initWithDuration(duration, BezierConfig());
    toConfig_ = config;
    return true;
}

BezierTo* BezierTo::clone() const { return copyTag(BezierTo::create(duration_, toConfig_)); }

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    if (target) {
        // Turns the absolute points into offsets from the start, the form BezierBy::update
        // expects. From (100, 50), an end point of (160, 50) becomes (60, 0).
        config_.endPosition = toConfig_.endPosition - startPosition_;
        config_.controlPoint_1 = toConfig_.controlPoint_1 - startPosition_;
        config_.controlPoint_2 = toConfig_.controlPoint_2 - startPosition_;
        originalStart_ = startPosition_;
    }
}

void BezierTo::update(float t) {
    BezierBy::update(t);
    // Snaps to the requested end point under the same condition as MoveTo, so movement by others
    // is kept.
    if (t == 1.0f && target_ && startPosition_ == originalStart_) {
        target_->setPosition(toConfig_.endPosition);
        previousPosition_ = toConfig_.endPosition;
    }
}

// --- ScaleTo / ScaleBy ---

ScaleTo* ScaleTo::create(float duration, float scale) { return makeAction<ScaleTo>(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeAction<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    ActionInterval::initWithDuration(duration);
    endScaleX_ = scaleX;
    endScaleY_ = scaleY;
    return true;
}

ScaleTo* ScaleTo::clone() const { return copyTag(ScaleTo::create(duration_, endScaleX_, endScaleY_)); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        // Read at start and not at creation, so in a sequence the action picks up the scale left
        // by the parts before it.
        startScaleX_ = target->getScaleX();
        startScaleY_ = target->getScaleY();
    }
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // Sets an absolute scale, so unlike moves, two scale actions running together do not add up:
    // the later one in a step wins. lerpExact makes the last step land on the end value without
    // rounding.
    target_->setScaleX(lerpExact(startScaleX_, endScaleX_, t));
    target_->setScaleY(lerpExact(startScaleY_, endScaleY_, t));
}

ScaleBy* ScaleBy::create(float duration, float scale) { return makeAction<ScaleBy>(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return makeAction<ScaleBy>(duration, scaleX, scaleY);
}

bool ScaleBy::initWithDuration(float duration, float scaleX, float scaleY) {
    ScaleTo::initWithDuration(duration, scaleX, scaleY);
    // Factors are kept apart from the end scales, which startWithTarget overwrites; clone and
    // reverse need the original factors.
    factorX_ = scaleX;
    factorY_ = scaleY;
    return true;
}

ScaleBy* ScaleBy::clone() const { return copyTag(ScaleBy::create(duration_, factorX_, factorY_)); }

ScaleBy* ScaleBy::reverse() const {
    // A factor of 0 has no inverse, so callers must be ready for null here.
    if (factorX_ == 0.0f || factorY_ == 0.0f) return nullptr;
    return ScaleBy::create(duration_, 1.0f / factorX_, 1.0f / factorY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Must follow the base call that reads the start scale. A scale of 2 with factor 0.5 ends at
    // 1, and the reverse, with factor 2, brings it back to 2. ScaleTo::update then does the rest.
    endScaleX_ = startScaleX_ * factorX_;
    endScaleY_ = startScaleY_ * factorY_;
}

// --- RotateTo / RotateBy ---

namespace {

/// Start angle brought into (-360, 360) and the shortest turn to `dst`.
void shortestRotation(float start, float dst, float* normalisedStart, float* turn) {
    *normalisedStart = std::fmod(start, 360.0f);
    *turn = shortestTurn(std::fmod(dst - *normalisedStart, 360.0f));
}

}  // namespace

RotateTo* RotateTo::create(float duration, float degrees) { return makeAction<RotateTo>(duration, degrees); }

RotateTo* RotateTo::create(float duration, const Vec3& degrees3D) {
    return makeAction<RotateTo>(duration, degrees3D);
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    ActionInterval::initWithDuration(duration);
    is3D_ = false;
    // The single angle is kept in z with x and y at 0, so both forms share the same fields and the
    // same start code.
    dstAngle_ = Vec3(0.0f, 0.0f, degrees);
    return true;
}

bool RotateTo::initWithDuration(float duration, const Vec3& degrees3D) {
    ActionInterval::initWithDuration(duration);
    is3D_ = true;
    dstAngle_ = degrees3D;
    return true;
}

RotateTo* RotateTo::clone() const {
    // The 2D form passes only z, since handing over the whole Vec3 would choose the 3D overload
    // and change which rotation is driven.
    return copyTag(is3D_ ? RotateTo::create(duration_, dstAngle_) : RotateTo::create(duration_, dstAngle_.z));
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    const Vec3 start = is3D_ ? target->getRotation3D() : Vec3(0.0f, 0.0f, target->getRotation());
    // Each axis is treated alone. From 730 to 350, the start becomes 10 and the difference 340
    // becomes -20, so the node ends at -10, the same direction as 350. In the 2D form x and y just
    // work out to 0.
    shortestRotation(start.x, dstAngle_.x, &startAngle_.x, &diffAngle_.x);
    shortestRotation(start.y, dstAngle_.y, &startAngle_.y, &diffAngle_.y);
    shortestRotation(start.z, dstAngle_.z, &startAngle_.z, &diffAngle_.z);
}

void RotateTo::update(float t) {
    if (!target_) return;
    if (is3D_) {
        // Writes the normalised start plus part of the turn, so the first step may change the
        // stored angle by whole turns without changing how the node looks.
        target_->setRotation3D(startAngle_ + diffAngle_ * t);
    } else {
        target_->setRotation(startAngle_.z + diffAngle_.z * t);
    }
}

RotateBy* RotateBy::create(float duration, float deltaAngle) { return makeAction<RotateBy>(duration, deltaAngle); }

RotateBy* RotateBy::create(float duration, const Vec3& deltaAngle3D) {
    return makeAction<RotateBy>(duration, deltaAngle3D);
}

bool RotateBy::initWithDuration(float duration, float deltaAngle) {
    ActionInterval::initWithDuration(duration);
    is3D_ = false;
    deltaAngle_ = Vec3(0.0f, 0.0f, deltaAngle);
    return true;
}

bool RotateBy::initWithDuration(float duration, const Vec3& deltaAngle3D) {
    ActionInterval::initWithDuration(duration);
    is3D_ = true;
    deltaAngle_ = deltaAngle3D;
    return true;
}

RotateBy* RotateBy::clone() const {
    return copyTag(is3D_ ? RotateBy::create(duration_, deltaAngle_) : RotateBy::create(duration_, deltaAngle_.z));
}

RotateBy* RotateBy::reverse() const {
    // Each form is rebuilt through its own overload, so a 2D turn stays 2D when reversed.
    return is3D_ ? RotateBy::create(duration_, deltaAngle_ * -1.0f) : RotateBy::create(duration_, -deltaAngle_.z);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    // Not normalised, unlike RotateTo: a turn of 720 from 90 really makes two rounds and ends at
    // 810.
    startAngle_ = is3D_ ? target->getRotation3D() : Vec3(0.0f, 0.0f, target->getRotation());
}

void RotateBy::update(float t) {
    if (!target_) return;
    if (is3D_) {
        target_->setRotation3D(startAngle_ + deltaAngle_ * t);
    } else {
        target_->setRotation(startAngle_.z + deltaAngle_.z * t);
    }
}

// --- SkewTo ---

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
    return makeAction<SkewTo>(duration, skewX, skewY);
}

bool SkewTo::initWithDuration(float duration, float skewX, float skewY) {
    ActionInterval::initWithDuration(duration);
    endSkewX_ = skewX;
    endSkewY_ = skewY;
    return true;
}

SkewTo* SkewTo::clone() const { return copyTag(SkewTo::create(duration_, endSkewX_, endSkewY_)); }

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    // Skew repeats every 180 degrees, so dropping whole multiples keeps the same shape. The sign
    // is kept: 190 becomes 10 and -190 becomes -10.
    startSkewX_ = std::fmod(target->getSkewX(), 180.0f);
    startSkewY_ = std::fmod(target->getSkewY(), 180.0f);
    // Measured from the reduced start, not the node's raw skew. With a raw skew of 190 and a
    // requested 30, the start is 10 and the change 20.
    deltaX_ = shortestTurn(endSkewX_ - startSkewX_);
    deltaY_ = shortestTurn(endSkewY_ - startSkewY_);
}

void SkewTo::update(float t) {
    if (!target_) return;
    target_->setSkewX(startSkewX_ + deltaX_ * t);
    target_->setSkewY(startSkewY_ + deltaY_ * t);
}

// --- FadeTo / FadeIn / FadeOut ---

FadeTo* FadeTo::create(float duration, GLubyte opacity) { return makeAction<FadeTo>(duration, opacity); }

bool FadeTo::initWithDuration(float duration, GLubyte opacity) {
    ActionInterval::initWithDuration(duration);
    toOpacity_ = opacity;
    return true;
}

FadeTo* FadeTo::clone() const { return copyTag(FadeTo::create(duration_, toOpacity_)); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Also read by a linked FadeIn or FadeOut through getFromOpacity, so it has to hold the
    // opacity from before the first step.
    if (target) fromOpacity_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(fromOpacity_, toOpacity_, t));
}

// The braces give the argument the GLubyte type that the inherited FadeTo init takes.
FadeIn* FadeIn::create(float duration) { return makeAction<FadeIn>(duration, GLubyte{255}); }

// Without the link, a copy fades to 255 even when the original would stop at a remembered opacity.
FadeIn* FadeIn::clone() const { return copyTag(FadeIn::create(duration_)); }

FadeTo* FadeIn::reverse() const {
    FadeOut* out = FadeOut::create(duration_);
    // The link is a non-const pointer because retaining changes the reference count, hence the
    // cast. Only the new action holds this one, not the other way round, so the pair forms no
    // reference cycle.
    if (out) out->setReverseAction(const_cast<FadeIn*>(this));
    return out;
}

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // The linked action's start opacity is read now, not when the link was made, so that action
    // must have started first; before that it reports its initial 0. This replaces the 255 set at
    // creation.
    toOpacity_ = reverseAction_ ? reverseAction_->getFromOpacity() : GLubyte{255};
}

FadeOut* FadeOut::create(float duration) { return makeAction<FadeOut>(duration, GLubyte{0}); }

FadeOut* FadeOut::clone() const { return copyTag(FadeOut::create(duration_)); }

FadeTo* FadeOut::reverse() const {
    FadeIn* in = FadeIn::create(duration_);
    // Mirrors FadeIn::reverse: the new fade-in holds this fade-out and later asks it where it
    // began.
    if (in) in->setReverseAction(const_cast<FadeOut*>(this));
    return in;
}

void FadeOut::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // If the linked fade-in started at 80, this fade-out ends at 80 and not at 0. Like the 3D or
    // 2D angles, the target value is fixed before the first update uses it.
    toOpacity_ = reverseAction_ ? reverseAction_->getFromOpacity() : GLubyte{0};
}

// --- TintTo ---

TintTo* TintTo::create(float duration, GLubyte red, GLubyte green, GLubyte blue) {
    return makeAction<TintTo>(duration, red, green, blue);
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    // Split into channels so both create forms go through the one init.
    return makeAction<TintTo>(duration, color.r, color.g, color.b);
}

bool TintTo::initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue) {
    ActionInterval::initWithDuration(duration);
    toColor_ = Color3B(red, green, blue);
    return true;
}

TintTo* TintTo::clone() const { return copyTag(TintTo::create(duration_, toColor_)); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start, so a tint placed after another in a sequence continues from the colour that
    // one left.
    if (target) fromColor_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    // Channels are blended and clamped one by one. From (255, 0, 100) to (0, 255, 100), t = 0.5
    // gives (127, 127, 100).
    target_->setColor(Color3B(lerpByte(fromColor_.r, toColor_.r, t), lerpByte(fromColor_.g, toColor_.g, t),
                              lerpByte(fromColor_.b, toColor_.b, t)));
}

// --- DelayTime ---

DelayTime* DelayTime::create(float duration) { return makeAction<DelayTime>(duration); }

DelayTime* DelayTime::clone() const { return copyTag(DelayTime::create(duration_)); }

DelayTime* DelayTime::reverse() const { return DelayTime::create(duration_); }

// Nothing to do per step: the inherited duration alone makes the wait.
void DelayTime::update(float /*t*/) {}

}  // namespace gfx
