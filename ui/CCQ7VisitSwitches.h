// @file Pieces of the nodes' visit switches: clipping to a world rectangle with the GL scissor test, the pushed
// model-view matrix.
#pragma once

#include "host/engine/FakeGL.h"
#include "host/engine/Node.h"
#include "host/engine/Renderer.h"
#include "host/engine/Types.h"

/// The scissor test in force before a clip, put back after it.
struct CCQ7ScissorState {
    bool enabled = false;              ///< GL_SCISSOR_TEST was on
    gfx::GLint box[4] = {0, 0, 0, 0};  ///< the box in force, frame pixels
};

/// Starts clipping what is queued until `ccq7EndScissorClip` to `world` (design points): the box
/// is cut to the one already in force (nested clips meet), is empty when off the frame, is set at
/// once and again by `before` when the queue runs. `saved` gets the state to put back. False
/// (nothing done) without a GL view or renderer.
bool ccq7BeginScissorClip(gfx::Renderer* renderer, gfx::Node* owner, const gfx::Rect& world,
                          gfx::CustomCommand& before, CCQ7ScissorState* saved);
/// Puts `saved` back at once and through `after` when the queue runs.
void ccq7EndScissorClip(gfx::Renderer* renderer, gfx::Node* owner, gfx::CustomCommand& after,
                        const CCQ7ScissorState& saved);

/// While it lives, the director's model-view matrix is `transform` (pushed, popped at the end);
/// nothing when `on` is false.
class CCQ7PushedVisitMatrix {
public:
    CCQ7PushedVisitMatrix(bool on, const gfx::Mat4& transform);
    ~CCQ7PushedVisitMatrix();
    CCQ7PushedVisitMatrix(const CCQ7PushedVisitMatrix&) = delete;
    CCQ7PushedVisitMatrix& operator=(const CCQ7PushedVisitMatrix&) = delete;

private:
    bool m_on;
};
