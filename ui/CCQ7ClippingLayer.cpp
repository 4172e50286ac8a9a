// @file The clipping layer.
#include "ui/CCQ7ClippingLayer.h"
#include "ui/create_func.h"

#include <algorithm>
#include <new>

#include "host/engine/Director.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLView.h"

namespace {

struct ScissorState {
    bool enabled = false;  ///< GL_SCISSOR_TEST was on
    gfx::GLint box[4] = {0, 0, 0, 0};  ///< the box in force, frame pixels
};

ScissorState readScissor() {
    ScissorState state;
    state.enabled = gfx::gl::glIsEnabled(gfx::gl::GL_SCISSOR_TEST) != gfx::gl::GL_FALSE;
    gfx::gl::glGetIntegerv(gfx::gl::GL_SCISSOR_BOX, state.box);
    return state;
}

void restoreScissor(const ScissorState& state) {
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

CCQ7ClippingLayer* CCQ7ClippingLayer::create() {
    return init_autorelease(new (std::nothrow) CCQ7ClippingLayer(), [](CCQ7ClippingLayer* layer) {
        return layer->init();
    });
}

CCQ7ClippingLayer* CCQ7ClippingLayer::createClippingLayer(const gfx::Rect& rect, gfx::Node* content) {
    CCQ7ClippingLayer* layer = create();
    if (!layer) return nullptr;
    layer->initClippingRect(rect);
    if (content) layer->addChild(content);
    return layer;
}

bool CCQ7ClippingLayer::init() {
    if (!CCQ7Layer::init()) return false;
    ignoreAnchorPointForPosition(false);
    return true;
}

void CCQ7ClippingLayer::initClippingRect(const gfx::Rect& rect) {
    setClippingRect(rect);
    setContentSize(rect.size);
}

gfx::Rect CCQ7ClippingLayer::getClippingRectInWorld() const {
    const gfx::Rect& clip = getClippingRect();
    gfx::Vec2 origin = clip.origin;
    if (m_isAdjustPosition) origin = origin + getPosition();
    gfx::Size size = clip.size;
    if (gfx::Node* parent = getParent()) {
        const gfx::Vec2 low = parent->convertToWorldSpace(origin);
        const gfx::Vec2 high = parent->convertToWorldSpace(gfx::Vec2(origin.x + size.width, origin.y + size.height));
        origin = low;
        size = gfx::Size(high.x - low.x, high.y - low.y);
    }
    return gfx::Rect(origin, size);
}

void CCQ7ClippingLayer::visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) {
    if (!isVisible()) return;
    gfx::Director* director = gfx::Director::getInstance();
    gfx::GLView* view = director->getOpenGLView();
    if (!view || !renderer) {
        CCQ7Layer::visit(renderer, parentTransform, parentFlags);
        return;
    }

    gfx::Rect box = director->convertRectToScissor(getClippingRectInWorld());
    if (!view->isRectInFrame(box)) box = gfx::Rect::ZERO;

    const ScissorState before = readScissor();
    if (before.enabled) {
        const gfx::Rect old(static_cast<float>(before.box[0]), static_cast<float>(before.box[1]),
                            static_cast<float>(before.box[2]), static_cast<float>(before.box[3]));
        if (view->isRectInFrame(old)) {
            const float x0 = std::max(box.origin.x, old.origin.x);
            const float y0 = std::max(box.origin.y, old.origin.y);
            const float x1 = std::min(box.origin.x + box.size.width, old.origin.x + old.size.width);
            const float y1 = std::min(box.origin.y + box.size.height, old.origin.y + old.size.height);
            box = gfx::Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
        }
    }

    const gfx::GLint scissor[4] = {static_cast<gfx::GLint>(box.origin.x), static_cast<gfx::GLint>(box.origin.y),
                                       static_cast<gfx::GLint>(box.size.width),
                                       static_cast<gfx::GLint>(box.size.height)};
    applyScissor(before.enabled, scissor);

    m_beforeCommand.init(getGlobalZOrder());
    m_beforeCommand.setNode(this);
    const bool wasEnabled = before.enabled;
    const gfx::GLint b0 = scissor[0], b1 = scissor[1], b2 = scissor[2], b3 = scissor[3];
    m_beforeCommand.func = [wasEnabled, b0, b1, b2, b3]() {
        const gfx::GLint queued[4] = {b0, b1, b2, b3};
        applyScissor(wasEnabled, queued);
    };
    renderer->addCommand(&m_beforeCommand);

    CCQ7Layer::visit(renderer, parentTransform, parentFlags);

    m_afterCommand.init(getGlobalZOrder());
    m_afterCommand.setNode(this);
    m_afterCommand.func = [before]() { restoreScissor(before); };
    renderer->addCommand(&m_afterCommand);

    restoreScissor(before);
}
