// @file The slide transition through which the scene manager hands a new scene to the engine.
#pragma once

#include <cstdint>

#include "core/SceneTypes.h"
#include "host/engine/Scene.h"

namespace gfx {
class ActionInterval;
class Image;
class Renderer;
}  // namespace gfx

/// A scene transition: while it runs it is the engine's running scene, draws the in-scene under
/// (type 0) or over its cover, and after its duration makes the in-scene the running scene.
/// A follow-up scene registered while it runs is changed to 0.01 s after it ends.
///
/// Made by `create` (autoreleased); the director owns it while it runs. It retains the in-scene.
///
/// What always holds:
/// - The cover (tag 4208917215 = 0xFADEFADF) is a black layer of alpha 96 when no image is given,
///   and then the type is 0 (FADEIN).
/// - The in-scene enters when the transition enters; it gets its enter-transition-finished when the
///   transition exits, only when it became the running scene.
///
/// Points of attention:
/// - `regChangeScene` replaces an earlier follow-up: the last request wins; -1 = none.
/// - Not wired yet: it will derive from the engine's slide-in-from-the-left transition once the
///   engine has transitions; until then it carries the transition mechanics itself (in-scene, duration,
///   finish). An image cover (a sprite from the image) needs the engine's textures; for now an image
///   is treated like no image.
class cVantorSlideTransition : public gfx::Scene {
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

    /// Follow-up -1 and type 0, then init; null (the object deleted) when init fails.
    static cVantorSlideTransition* create(float duration, gfx::Scene* scene, int type, gfx::Image* image);
    /// False for a null scene or a negative duration.
    bool init(float duration, gfx::Scene* scene, int type, gfx::Image* image);

    /// Stores the follow-up scene (the last call wins).
    void regChangeScene(SCENE id) { m_regChangeScene = id; }
    SCENE getRegChangeScene() const { return m_regChangeScene; }
    int getTransitionType() const { return transitionType_; }

    /// The in-scene is drawn on top exactly when the type is not 0.
    virtual bool sceneOrder();
    /// The in-scene's start position by type.
    virtual void initScenes();
    /// The in-scene's movement over the duration (type 0: a delay of the duration).
    virtual gfx::ActionInterval* action();

    /// The cover's move and fade, the in-scene enters, and the finish after the duration.
    void onEnter() override;
    /// Retained textures released, the follow-up change 0.01 s later, the in-scene's transition end.
    void onExit() override;
    /// Draws the in-scene and the cover in the order of sceneOrder.
    void visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) override;

    /// The in-scene becomes the engine's running scene (at the director's next scene step).
    void finish();
    gfx::Scene* getInScene() const { return m_inScene; }
    float getDuration() const { return m_duration; }

    /// Delay between the end of a transition and its follow-up change, in seconds.
    static constexpr float kFollowUpDelay = 0.01f;

protected:
    cVantorSlideTransition() = default;
    ~cVantorSlideTransition() override;

private:
    SCENE m_regChangeScene = static_cast<SCENE>(-1);  ///< follow-up scene, -1 = none
    int32_t transitionType_ = FADEIN;                 ///< transitionType of the movement
    gfx::Scene* m_inScene = nullptr;                  ///< the scene shown next, retained
    float m_duration = 0.0f;                          ///< seconds
    gfx::Size m_size;                                 ///< logical window size with the adjusted viewport, else zero
};
