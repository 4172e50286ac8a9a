// @file The UI layer that plays its multi-scene as a timeline: controls shown in their track windows and moved by their tracks.
#pragma once

#include <functional>

#include "ui/CCQ7UILayer.h"

/// A `CCQ7UILayer` whose multi-scene is also a timeline: each control is visible only while its
/// track plays, control sprites run in step with the layer's clock, and top-level controls take
/// the interpolated position, scale, rotation and alpha of their scene tracks.
///
/// Made by `simpleUI` (autoreleased, null on failure) or as a base; owned by its parent.
///
/// What always holds:
/// - Stopped: update unregistered, not playing; playing: registered and playing; paused:
///   registered, not playing.
/// - The layout of a time t is a pure function of t: setting the time twice lays out the same.
///
/// Points of attention:
/// - Built with autoplay the clock stands still until the layer enters (onEnter registers the
///   update); built without, nothing moves until `playAnimation`.
/// - A timeline time that is a non-zero exact multiple of the play time lays out the last frame.
/// - `playAnimation` on a playing layer does nothing (the time stays); after a pause it restarts
///   from 0 (use `resumeAnimation` to go on).
/// - The play-end target is called once per end, never with play loop on.
/// - Child controls ("_" tracks) are only shown, hidden and re-timed; they move with their parent.
///   So are buttons: each sits in its own one-item menu, not right under the root.
/// - Main thread only.
class CCQ7AnimationUILayer : public CCQ7UILayer {
public:
    /// Uninitialised: an init function follows (the factories do both).
    CCQ7AnimationUILayer() = default;
    using PlayEndFunc = std::function<void(gfx::Node*)>;

    /// New layer, built, autoreleased; null (object deleted) on failure.
    static CCQ7AnimationUILayer* simpleUI(const char* file, const char* multiScene, bool autoplay);

    /// The UI layer build, then `stopAnimation`; with autoplay `playAnimation` and `stopScheduler`.
    bool initWithMultiSceneOfFile(const char* file, const char* multiScene, bool autoplay);

    // --- clock (each answers whether the update was registered before the call) ---
    /// With a base sprite and not playing: update on, time 0, playing, every sprite played.
    bool playAnimation();
    bool pauseAnimation();
    bool resumeAnimation();
    /// Every sprite stopped, update off, not playing; the time stays.
    bool stopAnimation();
    bool runScheduler();
    bool stopScheduler();

    /// Current and last updated time = t, the layout of t, then every sprite's time = t.
    void aniSetCurrentTime(float seconds);
    float aniGetCurrentTime() const { return m_currentTime; }
    void aniSetPlayLoop(bool loop);
    void aniSetPauseOnEnd(bool pause);
    bool aniGetPlayLoop() const { return m_playLoop; }
    bool aniGetPauseOnEnd() const { return m_pauseOnEnd; }
    void setRepeatCount(float count) { m_repeatCount = count; }
    float getRepeatCount() const { return m_repeatCount; }
    /// The base sprite's length x the repeat count, in seconds; 0 without a base sprite.
    float aniGetLength() const;
    bool isPlaying() const { return m_playing; }
    bool isSchedulerRunning() const { return m_schedulerRunning; }

    template <class T>
    void playEndTarget(T* receiver, void (T::*member)(gfx::Node*)) {
        m_playEnd = (receiver && member) ? PlayEndFunc([receiver, member](gfx::Node* n) { (receiver->*member)(n); })
                                         : PlayEndFunc();
    }
    /// The same with a function (an empty one clears).
    void playEndTarget(PlayEndFunc func) { m_playEnd = std::move(func); }

    // --- virtual operation added ---
    /// Lays the controls out for the current time.
    virtual void _onAniTimeUpdate();

    // --- overrides ---
    void update(float dt) override;
    /// The UI layer's enter, then the update registered.
    void onEnter() override;
    /// The animation stopped, then the layer's exit.
    void onExit() override;
    /// Nothing: the timeline, not a track action, moves the controls.
    void adjustTrackAnimation(gfx::Node* node, ControlProperty* record) override;

    /// Rotation factor from authored degrees (a little below pi / 180, as authored files expect).
    static constexpr float kDegreeToRadian = 0.0174530f;

protected:
    /// Calls `fn` on every control sprite (creation order), then on every effect sprite.
    void forEachSprite(const std::function<void(CCQ7Sprite*)>& fn) const;
    /// The timeline position of `seconds` in milliseconds of the multi-scene.
    unsigned int timelineMs(float seconds) const;
    /// Tells the play-end target.
    void callPlayEnd();

    float m_currentTime = 0.0f;       ///< timeline position, s
    float m_lastUpdatedTime = 0.0f;   ///< time of the last layout, s
    float m_repeatCount = 1.0f;       ///< multiplies the length
    bool m_playing = false;           ///< the clock advances
    bool m_schedulerRunning = false;  ///< the per-frame update is registered
    bool m_playLoop = false;          ///< the timeline never ends
    bool m_pauseOnEnd = true;         ///< pause on the last frame instead of stopping
    PlayEndFunc m_playEnd;            ///< told when a non-looping timeline ends
};
