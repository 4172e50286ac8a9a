// @file Pieces of the nodes' visit switches: scissor clipping and the pushed model-view matrix.
#include "ui/CCQ7VisitSwitches.h"

#include <algorithm>

#include "host/engine/Director.h"
#include "host/engine/GLView.h"

namespace {

// Clips queued drawing to a rectangle with the GL scissor test, and holds a pushed model-view
// matrix for the lifetime of an object. Beginning a clip records the state in force, applies the
// new box at once and queues a command that applies the same box when the renderer gets to it.
// Ending it does the same in reverse with the recorded state, so the two calls belong together and
// share one saved state. The renderer is handed the commands by address, so the caller must keep
// them alive until the queue has run.
CCQ7ScissorState readScissor() {
    CCQ7ScissorState state;
    state.enabled = gfx::gl::glIsEnabled(gfx::gl::GL_SCISSOR_TEST) != gfx::gl::GL_FALSE;
    gfx::gl::glGetIntegerv(gfx::gl::GL_SCISSOR_BOX, state.box);
    return state;
}

// With the test off before the clip, switching it off again is enough: the box has no effect then.
// With it on, the clip never switched it off, so just the box goes back.
void restoreScissor(const CCQ7ScissorState& state) {
    if (state.enabled) {
        gfx::gl::glScissor(state.box[0], state.box[1], state.box[2], state.box[3]);
    } else {
        gfx::gl::glDisable(gfx::gl::GL_SCISSOR_TEST);
    }
}

void applyScissor(bool wasEnabled, const gfx::GLint box[4]) {
    if (!wasEnabled) gfx::gl::glEnable(gfx::gl::GL_SCISSOR_TEST);
    gfx::gl::glScissor(box[0], box[1], box[2], box[3]);
}

}  // namespace

bool ccq7BeginScissorClip(gfx::Renderer* renderer, gfx::Node* owner, const gfx::Rect& world,
                          gfx::CustomCommand& before, CCQ7ScissorState* saved) {
    gfx::Director* director = gfx::Director::getInstance();
    gfx::GLView* view = director->getOpenGLView();
    if (!view || !renderer || !owner || !saved) return false;

    gfx::Rect box = director->convertRectToScissor(world);
    if (!view->isRectInFrame(box)) box = gfx::Rect::ZERO;

    *saved = readScissor();
    if (saved->enabled) {
        const gfx::Rect old(static_cast<float>(saved->box[0]), static_cast<float>(saved->box[1]),
                            static_cast<float>(saved->box[2]), static_cast<float>(saved->box[3]));
        if (view->isRectInFrame(old)) {
            const float x0 = std::max(box.origin.x, old.origin.x);
            const float y0 = std::max(box.origin.y, old.origin.y);
            const float x1 = std::min(box.origin.x + box.size.width, old.origin.x + old.size.width);
            const float y1 = std::min(box.origin.y + box.size.height, old.origin.y + old.size.height);
            // Boxes that don't meet give a negative extent, which glScissor rejects. Spans 0 to
            // 100 and 150 to 200 give x0 = 150 and x1 = 100, so the width of -50 becomes 0 and
            // nothing is drawn.
            box = gfx::Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
        }
    }

    const gfx::GLint scissor[4] = {static_cast<gfx::GLint>(box.origin.x), static_cast<gfx::GLint>(box.origin.y),
                                   static_cast<gfx::GLint>(box.size.width), static_cast<gfx::GLint>(box.size.height)};
    applyScissor(saved->enabled, scissor);

    before.init(owner->getGlobalZOrder());
    before.setNode(owner);
    const bool wasEnabled = saved->enabled;
    const gfx::GLint b0 = scissor[0], b1 = scissor[1], b2 = scissor[2], b3 = scissor[3];
    // The numbers are captured by value because the command runs after this function has returned
    // and its locals are gone.
    before.func = [wasEnabled, b0, b1, b2, b3]() {
        const gfx::GLint queued[4] = {b0, b1, b2, b3};
        applyScissor(wasEnabled, queued);
    };
    renderer->addCommand(&before);
    return true;
}

void ccq7EndScissorClip(gfx::Renderer* renderer, gfx::Node* owner, gfx::CustomCommand& after,
                        const CCQ7ScissorState& saved) {
    if (renderer && owner) {
        after.init(owner->getGlobalZOrder());
        after.setNode(owner);
        after.func = [saved]() { restoreScissor(saved); };
        renderer->addCommand(&after);
    }
    // Outside the condition on purpose of order: the immediate state goes back even when there is
    // no renderer or owner to queue for.
    restoreScissor(saved);
}

CCQ7PushedVisitMatrix::CCQ7PushedVisitMatrix(bool on, const gfx::Mat4& transform) : m_on(on) {
    if (!m_on) return;
    gfx::Director* director = gfx::Director::getInstance();
    director->pushMatrix(gfx::Director::MatrixStack::ModelView);
    director->loadMatrix(gfx::Director::MatrixStack::ModelView, transform);
}

CCQ7PushedVisitMatrix::~CCQ7PushedVisitMatrix() {
    // Tests the same flag as the constructor, so pushes and pops stay balanced.
    if (m_on) gfx::Director::getInstance()->popMatrix(gfx::Director::MatrixStack::ModelView);
}
