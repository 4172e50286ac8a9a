// @file The slide transition through which the scene manager hands a new scene to the engine.
#pragma once

#include <cstdint>

#include "core/SceneTypes.h"
#include "host/engine/TransitionSlideInL.h"
#include "host/engine/Types.h"

namespace gfx {
class ActionInterval;
class Image;
}  // namespace gfx

/// The engine's slide-in transition with a cover (a fading black veil) and a follow-up scene:
/// a change asked for while it runs is stored and made 0.01 s after it ends.
///
/// Made by `create` (autoreleased); the director owns it while it runs. It retains the in-scene.
///
/// What always holds:
/// - The cover (tag 4208917215 = 0xFADEFADF, z-order 1) is a black layer of alpha 96 when no
///   image is given, and then the type is 0 (FADEIN).
/// - The in-scene moves by the type's table (type 0: it stays, the transition is a plain delay);
///   the cover takes the same movement and fades to alpha 0 over the duration.
///
/// Points of attention:
/// - `regChangeScene` replaces an earlier follow-up: the last request wins; -1 = none. The
///   follow-up runs only when the transition ended normally (not when another scene cut it off).
/// - With an image the cover is a sprite of it centred in the size and the type stays as asked;
///   the transition takes the image's reference (released on every way out, also on failure).
/// - Main thread only.
class cVantorSlideTransition : public gfx::TransitionSlideInL {
public:
    /// Movement of the in-scene (script constants).
    enum transitionType : int32_t {
        FADEIN = 0,       ///< a plain delay under a fading cover
        SLIDE_LEFT = 1,   ///< in from the left
        SLIDE_RIGHT = 2,  ///< in from the right
        SLIDE_DOWN = 3,   ///< in from the top
    };

    /// Tag of the cover node.
    static constexpr int kCoverTag = static_cast<int>(0xFADEFADFu);
    /// Opacity of the black veil.
    static constexpr int kVeilAlpha = 96;
    /// Delay between the end of a transition and its follow-up change, in seconds.
    static constexpr float kFollowUpDelay = 0.01f;

    /// Follow-up -1 and type 0, then init; null (the object deleted) when init fails.
    static cVantorSlideTransition* create(float duration, gfx::Scene* scene, int type, gfx::Image* image);
    /// The engine transition's init (false for a null scene or a negative duration), then the type,
    /// the size and the cover (a black veil forcing type 0 without an image, a sprite of the image
    /// otherwise).
    bool init(float duration, gfx::Scene* scene, int type, gfx::Image* image);
    using gfx::TransitionSlideInL::init;

    /// Stores the follow-up scene (the last call wins).
    void regChangeScene(SCENE id) { m_regChangeScene = id; }
    SCENE getRegChangeScene() const { return m_regChangeScene; }
    int getTransitionType() const { return transitionType_; }
    /// The logical window size when the director uses the adjusted viewport, else zero.
    const gfx::Size& getCoverSize() const { return m_size; }

    /// The in-scene is drawn on top exactly when the type is not 0.
    bool sceneOrder() override;
    /// The in-scene's start position by type (type 0: unchanged).
    void initScenes() override;
    /// The in-scene's movement over the duration (type 0: a delay of the duration).
    gfx::ActionInterval* action() override;

    /// The cover's move and fade, the out-scene hidden, then the engine transition's enter.
    void onEnter() override;
    /// Retained textures released, the follow-up change 0.01 s later, then the engine exit.
    void onExit() override;

protected:
    cVantorSlideTransition() = default;
    /// Sets the movement type after init (an image cover would keep the asked type).
    void setTransitionType(int32_t type) { transitionType_ = type; }

private:
    SCENE m_regChangeScene = static_cast<SCENE>(-1);  ///< follow-up scene, -1 = none
    int32_t transitionType_ = FADEIN;                 ///< transitionType of the movement
    gfx::Size m_size;                                 ///< logical window size with the adjusted viewport, else zero
};
