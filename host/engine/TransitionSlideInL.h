// @file The slide-in-from-the-left scene transition.
#pragma once

#include "host/engine/TransitionScene.h"

namespace gfx {

class ActionInterval;

/// A transition whose incoming scene starts one logical window width to the left and slides
/// to (0, 0) over the duration, drawn over the outgoing scene; then it finishes.
///
/// Made by `create` (autoreleased) or as a base; the director owns it while it runs.
///
/// Points of attention:
/// - `initScenes` and `action` are the places a subclass changes the movement; `onEnter` places
///   the incoming scene with `initScenes`, runs `action()` on it and finishes after the duration
///   (the finish is the transition's own action, so it does not depend on the incoming scene's).
/// - Main thread only.
class TransitionSlideInL : public TransitionScene {
public:
    static TransitionSlideInL* create(float duration, Scene* scene);

    /// The incoming scene at (-window width, 0).
    virtual void initScenes();
    /// A move by (window width, 0) over the duration; null when it cannot be made.
    virtual ActionInterval* action();

    /// Enters, places and moves the incoming scene, and finishes after the duration.
    void onEnter() override;

protected:
    TransitionSlideInL() = default;
};

}  // namespace gfx
