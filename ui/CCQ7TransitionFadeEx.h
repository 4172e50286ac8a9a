// @file A fade scene transition that also frees the renderer's retained sprite textures when the scenes swap.
#pragma once

#include <cstdint>

#include "host/engine/Scene.h"
#include "host/engine/Types.h"

/// A fade scene transition: a colour layer (the transition's own colour and opacity, white
/// and 255 unless changed) covers the outgoing scene, the scenes swap under it, and it
/// fades out over the incoming scene; at the swap the outgoing scene is cleaned up, the
/// slide transition's cover (tag 0xFADEFADF) is taken off it, and the renderer frees the
/// sprite textures of its image retain mode.
///
/// Made by `transitionWithDuration` (autoreleased); the director owns it while it runs. It
/// retains the incoming scene and the scene running when it was made (the outgoing one).
///
/// Always holds: while it runs it is the engine's running scene and draws the outgoing
/// scene, then the incoming one, then the colour layer (each only while visible).
///
/// Points of attention:
/// - Until the engine has transitions of its own, this carries the transition mechanics
///   itself (in- and out-scene, duration, finish); the incoming scene enters when the
///   transition enters and gets its enter-transition-finished when the transition exits.
/// - The colour layer (tag 0xFADEFADE, z-order 2) is opaque for the first half (its fade-in
///   starts from its full opacity) and fades out over the second half.
/// - Main thread only.
class CCQ7TransitionFadeEx : public gfx::Scene {
public:
    /// Tag of the colour layer.
    static constexpr int kFadeLayerTag = static_cast<int>(0xFADEFADEu);
    /// Tag of the slide transition's cover taken off the outgoing scene.
    static constexpr int kSlideCoverTag = static_cast<int>(0xFADEFADFu);

    /// Autoreleased transition to `scene`; null for a null scene or a negative duration.
    static CCQ7TransitionFadeEx* transitionWithDuration(float duration, gfx::Scene* scene, const gfx::Color3B& color);
    bool initWithDuration(float duration, gfx::Scene* scene, const gfx::Color3B& color);

    /// The colour layer and its sequence: fade in (half), swap, fade out (half), finish.
    void onEnter() override;
    /// The incoming scene's enter-transition-finished when it is shown, else it leaves too.
    void onExit() override;
    void visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) override;

    /// The swap: the outgoing scene cleaned up and hidden, the incoming one shown.
    void hideOutShowIn();
    /// The incoming scene becomes the engine's running scene (at the director's next scene step).
    void finish();

    gfx::Scene* getInScene() const { return m_inScene; }
    gfx::Scene* getOutScene() const { return m_outScene; }
    float getDuration() const { return m_duration; }

protected:
    CCQ7TransitionFadeEx() = default;
    ~CCQ7TransitionFadeEx() override;

private:
    gfx::Scene* m_inScene = nullptr;   ///< the scene shown next, retained
    gfx::Scene* m_outScene = nullptr;  ///< the scene running at creation, retained, or null
    float m_duration = 0.0f;           ///< seconds
};
