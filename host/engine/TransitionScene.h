// @file The base scene transition: shows an incoming scene over (or under) the outgoing one for a duration.
#pragma once

#include <cstdint>

#include "host/engine/Scene.h"

namespace gfx {

/// A scene that stands in the director's place between two scenes: while it runs it is the
/// running scene and draws the outgoing scene (the one running when it was made) and the
/// incoming scene in the order of `sceneOrder`, then its own children on top of both.
///
/// Made by `create` (autoreleased) or as the base of a concrete transition; the director owns it
/// while it runs. It retains the incoming scene and the outgoing scene.
///
/// What always holds:
/// - The incoming scene enters (onEnter) when the transition enters and is shown.
/// - When the transition exits after `finish` made the incoming scene the director's next or
///   running scene, the incoming scene gets its enter-transition-finished at its resting place
///   (position (0, 0), visible); otherwise (another scene cut the transition off) it leaves again.
/// - The outgoing scene is visible and at (0, 0) again once the transition exited, so a later
///   change that shows it again starts from its resting place.
///
/// Points of attention:
/// - The base moves nothing and never finishes by itself: a concrete transition calls `finish`
///   (TransitionSlideInL does so after its duration).
/// - Moves of the incoming scene run under `kInSceneActionTag`; they are stopped when the
///   transition exits.
/// - Main thread only.
class TransitionScene : public Scene {
public:
    /// Tag of the action a transition runs on its incoming scene.
    static constexpr int kInSceneActionTag = 0x7A5E;

    /// Autoreleased transition to `scene`; null for a null scene, itself or a negative duration.
    static TransitionScene* create(float duration, Scene* scene);
    /// False for a null scene, the transition itself or a negative (or NaN) duration.
    virtual bool initWithDuration(float duration, Scene* scene);

    /// True when the incoming scene is drawn over the outgoing one (the base: true).
    virtual bool sceneOrder();

    /// The incoming scene is shown and enters.
    void onEnter() override;
    /// Ends the incoming scene's transition (or lets it leave when cut off); resets both scenes.
    void onExit() override;
    void visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;

    /// The incoming scene becomes the director's scene (at its next scene step).
    virtual void finish();
    /// Hides the outgoing scene.
    void hideOutScene();

    Scene* getInScene() const { return m_inScene; }
    Scene* getOutScene() const { return m_outScene; }
    float getDuration() const { return m_duration; }

protected:
    TransitionScene() = default;
    ~TransitionScene() override;

    Scene* m_inScene = nullptr;   ///< the scene shown next, retained
    Scene* m_outScene = nullptr;  ///< the scene running at creation (retained) or null
    float m_duration = 0.0f;      ///< seconds
};

}  // namespace gfx
