// @file Interval actions on a node's position, scale, rotation, skew, opacity and colour, and the delay.
#pragma once

#include "host/engine/Action.h"
#include "host/engine/Ref.h"
#include "host/engine/Types.h"

namespace gfx {

/// Moves the target by a delta over the duration.
///
/// Moves add up: each step applies only the change of this action's own offset on
/// top of wherever the node is, so two moves running together (or a move plus
/// direct setPosition calls) sum their effects.
///
/// Points of attention:
/// - `reverse()` is a move by the negated delta.
/// - A null target (stopped, or started without one) is left alone.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);

    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    MoveBy() = default;

protected:
    /// Moves the node to start + offset, taking in any movement made by others since
    /// the last step.
    void applyOffset(const Vec2& offset);

    Vec2 positionDelta_;     ///< total movement over the duration
    Vec2 startPosition_;     ///< where this action's offset is measured from (shifted by others' moves)
    Vec2 previousPosition_;  ///< the position this action set at its last step
};

/// Moves the target to a position over the duration (a MoveBy whose delta is found at start).
///
/// Points of attention:
/// - Lands exactly on the end position unless something else moved the node meanwhile.
/// - No reverse (null).
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);

    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

    MoveTo() = default;

protected:
    Vec2 endPosition_;    ///< destination
    Vec2 originalStart_;  ///< position at start, to tell whether others moved the node
};

/// Moves the target by a delta along `jumps` parabolic hops of the given height.
///
/// The offset at progress t is (delta.x * t, height * 4 f (1 - f) + delta.y * t),
/// f = fractional part of t * jumps. Like MoveBy it adds up with other moves.
class JumpBy : public ActionInterval {
public:
    /// Null for a negative number of jumps.
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);

    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    JumpBy() = default;

protected:
    void applyOffset(const Vec2& offset);

    Vec2 delta_;             ///< total displacement
    float height_ = 0.0f;    ///< height of each hop
    int jumps_ = 0;          ///< number of hops
    Vec2 startPosition_;     ///< origin of the offsets (shifted by others' moves)
    Vec2 previousPosition_;  ///< the position this action set at its last step
};

/// Jumps to a position (a JumpBy whose delta is found at start); no reverse.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);

    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

    JumpTo() = default;

protected:
    Vec2 endPosition_;    ///< destination
    Vec2 originalStart_;  ///< position at start
};

/// A cubic Bezier path: two control points and an end point.
struct BezierConfig {
    Vec2 endPosition;     ///< end point
    Vec2 controlPoint_1;  ///< first control point
    Vec2 controlPoint_2;  ///< second control point
};
using ccBezierConfig = BezierConfig;

/// Moves the target along a cubic Bezier curve whose points are relative to the start.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);

    BezierBy* clone() const override;
    /// The same curve walked backwards.
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    BezierBy() = default;

protected:
    void applyOffset(const Vec2& offset);

    BezierConfig config_;    ///< points relative to the start
    Vec2 startPosition_;     ///< origin of the curve (shifted by others' moves)
    Vec2 previousPosition_;  ///< the position this action set at its last step
};

/// Moves the target along a cubic Bezier curve given in the parent's space; no reverse.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);

    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

    BezierTo() = default;

protected:
    BezierConfig toConfig_;  ///< absolute points
    Vec2 originalStart_;     ///< position at start
};

/// Scales the target to a scale (x and y set separately); no reverse.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    ScaleTo* clone() const override;
    ScaleTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

    ScaleTo() = default;

protected:
    float startScaleX_ = 1.0f;  ///< scale x at start
    float startScaleY_ = 1.0f;  ///< scale y at start
    float endScaleX_ = 1.0f;    ///< scale x at the end
    float endScaleY_ = 1.0f;    ///< scale y at the end
};

/// Multiplies the target's scale by factors over the duration.
///
/// Points of attention: `reverse()` scales by the inverse factors (null when a factor is 0).
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

    ScaleBy() = default;

protected:
    float factorX_ = 1.0f;  ///< multiplier of scale x
    float factorY_ = 1.0f;  ///< multiplier of scale y
};

/// Turns the target to an angle (degrees, clockwise) the shortest way round; the
/// 3D form does the same for each axis of the node's 3D rotation.
///
/// Points of attention:
/// - The start angle is first brought into (-360, 360) and the turn into
///   [-180, 180], so the node ends at start + turn, which may differ from the
///   requested angle by whole turns (RotateTo 10 from 350 ends at 370).
/// - No reverse (null).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    static RotateTo* create(float duration, const Vec3& degrees3D);
    bool initWithDuration(float duration, float degrees);
    bool initWithDuration(float duration, const Vec3& degrees3D);

    RotateTo* clone() const override;
    RotateTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

    RotateTo() = default;

protected:
    bool is3D_ = false;  ///< drives the 3D rotation instead of the 2D one
    Vec3 dstAngle_;      ///< requested angles (z alone in the 2D form)
    Vec3 startAngle_;    ///< normalised start angles
    Vec3 diffAngle_;     ///< turns, each in [-180, 180]
};

/// Turns the target by an angle (degrees, clockwise), or by three angles of its 3D
/// rotation; reverse turns back.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    static RotateBy* create(float duration, const Vec3& deltaAngle3D);
    bool initWithDuration(float duration, float deltaAngle);
    bool initWithDuration(float duration, const Vec3& deltaAngle3D);

    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    RotateBy() = default;

protected:
    bool is3D_ = false;  ///< drives the 3D rotation instead of the 2D one
    Vec3 deltaAngle_;    ///< total turns (z alone in the 2D form)
    Vec3 startAngle_;    ///< angles at start
};

/// Skews the target to x and y skew angles (degrees) the shortest way; no reverse.
class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float duration, float skewX, float skewY);
    bool initWithDuration(float duration, float skewX, float skewY);

    SkewTo* clone() const override;
    SkewTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

    SkewTo() = default;

protected:
    float endSkewX_ = 0.0f;    ///< requested skew x
    float endSkewY_ = 0.0f;    ///< requested skew y
    float startSkewX_ = 0.0f;  ///< normalised skew x at start
    float startSkewY_ = 0.0f;  ///< normalised skew y at start
    float deltaX_ = 0.0f;      ///< change of skew x, in [-180, 180]
    float deltaY_ = 0.0f;      ///< change of skew y, in [-180, 180]
};

/// Fades the target's opacity from its value at start to a byte value.
///
/// Each step sets (byte)(from + (to - from) * t), truncated toward zero and kept in
/// 0..255 (eases may overshoot). No reverse (null).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, GLubyte opacity);
    bool initWithDuration(float duration, GLubyte opacity);

    FadeTo* clone() const override;
    FadeTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

    GLubyte getFromOpacity() const { return fromOpacity_; }
    GLubyte getToOpacity() const { return toOpacity_; }

    FadeTo() = default;

protected:
    GLubyte fromOpacity_ = 0;  ///< opacity read from the target at start
    GLubyte toOpacity_ = 0;    ///< opacity at the end
};

/// Fades the target in (to 255, or back to where its linked reverse action started).
///
/// Points of attention:
/// - `reverse()` is a FadeOut linked to this action: that fade-out ends at the
///   opacity this fade-in started from. The link is retained.
/// - `clone()` does not copy the link.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

    FadeIn* clone() const override;
    FadeTo* reverse() const override;
    void startWithTarget(Node* target) override;

    /// Links the action whose start opacity this one ends at (retained; null clears).
    void setReverseAction(FadeTo* action) { reverseAction_ = action; }
    FadeTo* getReverseAction() const { return reverseAction_.get(); }

    FadeIn() = default;

protected:
    RefPtr<FadeTo> reverseAction_;  ///< linked reverse action, or null
};

/// Fades the target out (to 0, or back to where its linked reverse action started).
///
/// Points of attention: as FadeIn, mirrored.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

    FadeOut* clone() const override;
    FadeTo* reverse() const override;
    void startWithTarget(Node* target) override;

    /// Links the action whose start opacity this one ends at (retained; null clears).
    void setReverseAction(FadeTo* action) { reverseAction_ = action; }
    FadeTo* getReverseAction() const { return reverseAction_.get(); }

    FadeOut() = default;

protected:
    RefPtr<FadeTo> reverseAction_;  ///< linked reverse action, or null
};

/// Tints the target from its colour at start to a colour; channels truncated toward zero.
/// No reverse (null).
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, GLubyte red, GLubyte green, GLubyte blue);
    static TintTo* create(float duration, const Color3B& color);
    bool initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue);

    TintTo* clone() const override;
    TintTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

    TintTo() = default;

protected:
    Color3B fromColor_;  ///< colour read from the target at start
    Color3B toColor_;    ///< colour at the end
};

/// Waits for its duration and does nothing; its reverse is the same delay.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    void update(float t) override;

    DelayTime() = default;
};

}  // namespace gfx
