// @file Actions that drive the animated sprite node: play a selection, move its ratio or time, play/pause/stop.
#pragma once

#include <functional>

#include "host/engine/Action.h"
#include "host/engine/Ref.h"
#include "ui/CCQ7Sprite.h"

/// Selects a sheet, scene or multi-scene on the sprite that runs it and plays it from time 0.
///
/// Waiting, the action lasts the selection's animation length (measured at creation on the
/// sprite given to the factory), so the next action of a sequence starts when the animation
/// ends; not waiting, it ends at once.
///
/// Points of attention:
/// - Every factory answers null for a null sprite. A sheet never waits.
/// - The target may be another sprite than the measured one; a target that is not a sprite
///   makes this a plain delay. The measuring sprite is not used after creation.
/// - A name missing from the sprite's file gives index -1: the selection then fails on the
///   sprite (which stays as it was) and the measured length is 0.
/// - No copy or reverse (null).
class CCQ7ActPlay : public gfx::ActionInterval {
public:
    static CCQ7ActPlay* actionWithType(CCQ7Sprite* sprite, CCQ7Sprite::DrawingType type, int index, bool wait);
    /// The sprite's current drawing type and number.
    static CCQ7ActPlay* actionWithSprite(CCQ7Sprite* sprite, bool wait);
    static CCQ7ActPlay* actionWithSheet(CCQ7Sprite* sprite, int sheet);
    static CCQ7ActPlay* actionWithScene(CCQ7Sprite* sprite, int scene, bool wait);
    static CCQ7ActPlay* actionWithMultiScene(CCQ7Sprite* sprite, int multiScene, bool wait);
    static CCQ7ActPlay* actionWithSceneName(CCQ7Sprite* sprite, const char* name, bool wait);
    static CCQ7ActPlay* actionWithMultiSceneName(CCQ7Sprite* sprite, const char* name, bool wait);
    bool initWithType(CCQ7Sprite* sprite, CCQ7Sprite::DrawingType type, int index, bool wait);
    /// The init forms of the factories above (false for a null sprite).
    bool initWithSprite(CCQ7Sprite* sprite, bool wait);
    bool initWithSheet(CCQ7Sprite* sprite, int sheet);
    bool initWithScene(CCQ7Sprite* sprite, int scene, bool wait);
    bool initWithMultiScene(CCQ7Sprite* sprite, int multiScene, bool wait);
    bool initWithSceneName(CCQ7Sprite* sprite, const char* name, bool wait);
    bool initWithMultiSceneName(CCQ7Sprite* sprite, const char* name, bool wait);

    void startWithTarget(gfx::Node* target) override;
    void update(float t) override;

    CCQ7Sprite::DrawingType getDrawingType() const { return m_type; }
    int getDrawingIndex() const { return m_index; }
    bool isWaitForEnd() const { return m_wait; }

    CCQ7ActPlay() = default;

protected:
    CCQ7Sprite* m_sprite = nullptr;  ///< sprite measured at creation (not used afterwards)
    CCQ7Sprite::DrawingType m_type = CCQ7Sprite::kDrawingTypeNone;  ///< what to select
    int m_index = -1;                ///< sheet, scene or multi-scene number
    bool m_wait = true;              ///< last as long as the animation
};

/// Moves the sprite's animation progress ratio from its value at start to an end ratio.
///
/// Points of attention:
/// - A playing sprite is paused at start; the crossed times fire no events.
/// - A negative end ratio is raised to 0; ratios above 1 are passed on.
/// - A target that is not a sprite makes this a plain delay. No copy or reverse (null).
class CCQ7ActPlayRatioTo : public gfx::ActionInterval {
public:
    static CCQ7ActPlayRatioTo* create(float duration, float ratio);
    static CCQ7ActPlayRatioTo* actionWithDuration(float duration, float ratio);
    bool initWithDuration(float duration, float ratio);

    void startWithTarget(gfx::Node* target) override;
    void update(float t) override;

    float getEndRatio() const { return m_endRatio; }
    float getCurrentRatio() const { return m_currentRatio; }

    CCQ7ActPlayRatioTo() = default;

protected:
    CCQ7Sprite* m_sprite = nullptr;  ///< driven sprite (the target), or null
    float m_startRatio = 0.0f;       ///< ratio at start
    float m_endRatio = 0.0f;         ///< ratio at the end
    float m_currentRatio = 0.0f;     ///< ratio set by the last step
};

/// Moves the sprite's progress ratio like CCQ7ActPlayRatioTo and hands each ratio to a function.
///
/// Points of attention:
/// - The start runs the first update (t = 0) at once.
/// - A target that is not a sprite makes this a plain delay (the function is not called).
/// - `clone` keeps duration, ratio and function; `reverse` uses 1 - the ratio given at
///   creation (so a given -0.5 moves towards 0 and its reverse towards 1.5).
class ActPlayRatioWithFunction : public gfx::ActionInterval {
public:
    using RatioFunction = std::function<void(float)>;

    static ActPlayRatioWithFunction* create(float duration, float ratio, const RatioFunction& function);
    bool initWithDuration(float duration, float ratio, const RatioFunction& function);

    ActPlayRatioWithFunction* clone() const override;
    ActPlayRatioWithFunction* reverse() const override;
    void startWithTarget(gfx::Node* target) override;
    void update(float t) override;

    float getEndRatio() const { return m_endRatio; }

    ActPlayRatioWithFunction() = default;

protected:
    CCQ7Sprite* m_sprite = nullptr;  ///< driven sprite (the target), or null
    RatioFunction m_function;        ///< called with each ratio; may be empty
    float m_startRatio = 0.0f;       ///< ratio at start (0 until started)
    float m_endRatio = 0.0f;         ///< the given ratio, or 0 when it was not above 0
    float m_givenRatio = 0.0f;       ///< the ratio as given at creation
};

/// Moves a sprite's animation time from one time to another (seconds) without firing events.
///
/// Points of attention:
/// - The target given at start becomes the last target (retained); a start without a target
///   keeps the last one.
/// - A playing sprite is paused at start, then the first update (t = 0) runs at once.
/// - Any other target is left alone (a plain delay).
/// - `clone` keeps the values; `reverse` swaps the two times.
class ActPlayAnimationByTime : public gfx::ActionInterval {
public:
    static ActPlayAnimationByTime* create(float duration, float from, float to);
    bool initWithDuration(float duration, float from, float to);

    ActPlayAnimationByTime* clone() const override;
    ActPlayAnimationByTime* reverse() const override;
    void startWithTarget(gfx::Node* target) override;
    void update(float t) override;

    gfx::Node* getLastTarget() const { return m_lastTarget.get(); }

    ActPlayAnimationByTime() = default;

protected:
    float m_from = 0.0f;                  ///< time at t = 0
    float m_to = 0.0f;                    ///< time at t = 1
    gfx::RefPtr<gfx::Node> m_lastTarget;  ///< the node driven, kept across starts without one
};

/// Instant: `playAnimation` on a sprite target (nothing on other targets). No copy or reverse.
class CCQ7InstPlay : public gfx::ActionInstant {
public:
    static CCQ7InstPlay* create();
    static CCQ7InstPlay* action() { return create(); }
    void startWithTarget(gfx::Node* target) override;
    CCQ7InstPlay() = default;
};

/// Instant: `pauseAnimation` on a sprite target. No copy or reverse.
class CCQ7InstPause : public gfx::ActionInstant {
public:
    static CCQ7InstPause* create();
    static CCQ7InstPause* action() { return create(); }
    void startWithTarget(gfx::Node* target) override;
    CCQ7InstPause() = default;
};

/// Instant: `resumeAnimation` on a sprite target. No copy or reverse.
class CCQ7InstResume : public gfx::ActionInstant {
public:
    static CCQ7InstResume* create();
    static CCQ7InstResume* action() { return create(); }
    void startWithTarget(gfx::Node* target) override;
    CCQ7InstResume() = default;
};

/// Instant: `stopAnimation` on a sprite target. No copy or reverse.
class CCQ7InstStop : public gfx::ActionInstant {
public:
    static CCQ7InstStop* create();
    static CCQ7InstStop* action() { return create(); }
    void startWithTarget(gfx::Node* target) override;
    CCQ7InstStop() = default;
};

/// Instant: sets the repeat count of a sprite target. No copy or reverse.
class CCQ7InstSetRepeatCount : public gfx::ActionInstant {
public:
    static CCQ7InstSetRepeatCount* actionWithRepeat(float repeatCount);
    bool initWithRepeat(float repeatCount);
    void startWithTarget(gfx::Node* target) override;
    CCQ7InstSetRepeatCount() = default;

    float m_fRepeatCount = 1.0f;  ///< repeat count given to the sprite
};
