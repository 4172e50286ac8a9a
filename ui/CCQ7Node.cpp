// @file The base node of everything the renderer library draws.
#include "ui/CCQ7Node.h"
#include "ui/CCQ7VisitSwitches.h"
#include "ui/create_func.h"

#include <new>
#include <vector>

#include "host/engine/Director.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLProgramCache.h"
#include "host/engine/GLStateCache.h"
#include "text/NodeHelpers.h"

CCQ7Node* CCQ7Node::node() {
    return init_autorelease(new (std::nothrow) CCQ7Node(), [](CCQ7Node* node) { return node->init(); });
}

CCQ7Node::CCQ7Node() {
    // May be null when the cache has no such program; `onDraw` checks for it.
    m_program = gfx::GLProgramCache::getInstance()->getGLProgram(gfx::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
}

CCQ7Node::~CCQ7Node() = default;

void CCQ7Node::setColor(const gfx::Color3B& color) { m_color = color; }

void CCQ7Node::setOpacity(gfx::GLubyte opacity) { m_opacity = opacity; }

// The request is dropped and the getter stays false, whatever was set.
void CCQ7Node::setIsOpacityModifyRGB(bool) {}

bool CCQ7Node::getIsOpacityModifyRGB() const { return false; }

void CCQ7Node::draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) {
    if (!renderer) return;
    // Nothing is drawn here: the command is queued and `onDraw` runs when the renderer executes
    // it. The node has a single command, so another `draw` before that overwrites this transform.
    m_customCommand.init(getGlobalZOrder(), transform, flags);
    m_customCommand.setNode(this);
    // The command keeps the transform and the flags: the function holds only the node, so setting it
    // every frame allocates nothing.
    m_customCommand.func = [this]() {
        // A copy, so the matrix passed to `onDraw` stays the same even if the command is
        // initialised again meanwhile.
        const gfx::Mat4 queued = m_customCommand.getModelView();
        onDraw(queued, m_customCommand.getFlags());
    };
    renderer->addCommand(&m_customCommand);
}

namespace {

/// Whether a child's bounding box (in the parent's space) lies wholly outside `bound`, not even
/// touching it (a box of no size counts as its point or line).
bool outside(const gfx::Rect& bound, const gfx::Node* child) {
    const gfx::Rect box = child->getBoundingBox();
    // Strict comparisons keep a touching child: with a bound from 0 to 100, a box starting at 100
    // is visited and one starting at 100.5 is not.
    return box.getMaxX() < bound.getMinX() || box.getMinX() > bound.getMaxX() || box.getMaxY() < bound.getMinY() ||
           box.getMinY() > bound.getMaxY();
}

}  // namespace

void CCQ7Node::visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) {
    // With all three switches off the engine's own visit does everything; the path below replaces
    // it and must itself handle visibility, transform and child order.
    if (!m_scissorTestWithBound && !m_cullChildrenWithBound && !m_usePushMatrixOnVisit) {
        gfx::Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    if (!isVisible()) return;
    const gfx::Mat4 transform = parentTransform * getNodeToParentTransform();
    // Starts at zero because it is in the node's own space, the one the children's bounding boxes
    // are given in.
    const gfx::Rect bound(gfx::Vec2::ZERO, getContentSize());

    CCQ7ScissorState saved;
    bool clipped = false;
    if (m_scissorTestWithBound) {
        // Only two opposite corners are transformed. A 100 x 50 node scaled by 2 and moved by (10,
        // 0) gives (10, 0) to (210, 100).
        const gfx::Rect world = ccq7RectWithTwoPoint(
            transform.transformPoint(bound.origin), transform.transformPoint(gfx::Vec2(bound.getMaxX(), bound.getMaxY())));
        clipped = ccq7BeginScissorClip(renderer, this, world, m_scissorBegin, &saved);
    }
    {
        // Lives until the inner block closes, so it is gone before the scissor clip ends.
        const CCQ7PushedVisitMatrix pushed(m_usePushMatrixOnVisit, transform);
        const std::vector<gfx::Node*>& children = getChildren();
        auto visitChild = [&](gfx::Node* child) {
            // Skipping a child skips its whole subtree, including grandchildren that reach into
            // the bound.
            if (m_cullChildrenWithBound && outside(bound, child)) return;
            child->visit(renderer, transform, parentFlags);
        };
        std::size_t i = 0;
        // Relies on the children being in ascending z order: for -2, -1, 0, 3 the first two are
        // visited, then the node draws itself, then the other two follow on top.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visitChild(children[i]);
        draw(renderer, transform, parentFlags);
        for (; i < children.size(); ++i) visitChild(children[i]);
    }
    if (clipped) ccq7EndScissorClip(renderer, this, m_scissorEnd, saved);
}

void CCQ7Node::onDraw(const gfx::Mat4& transform, std::uint32_t) {
    if (m_program) {
        m_program->use();
        m_program->setUniformsForBuiltins(transform);
    }
    // Runs even without a program, and before the outline so that the outline lies on top.
    visitWithNoPushMatrix();
    if (m_drawBound) drawBound(transform);
}

void CCQ7Node::drawBound(const gfx::Mat4& transform) {
    gfx::GLProgram* program =
        gfx::GLProgramCache::getInstance()->getGLProgram(gfx::GLProgram::SHADER_NAME_POSITION_U_COLOR);
    if (!program) return;
    program->use();
    program->setUniformsForBuiltins(transform);
    program->setUniformLocationWith4f(program->getUniformLocation("u_color"), 1.0f, 1.0f, 1.0f, 1.0f);
    gfx::GLStateCache::enableVertexAttribs(gfx::GLStateCache::VERTEX_ATTRIB_FLAG_POSITION);
    const gfx::Size& size = getContentSize();
    const float corners[8] = {0.0f, 0.0f, size.width, 0.0f, size.width, size.height, 0.0f, size.height};
    // With a buffer bound, GL would read the `corners` pointer as an offset into it instead of as
    // a memory address.
    gfx::gl::glBindBuffer(gfx::gl::GL_ARRAY_BUFFER, 0);
    gfx::gl::glVertexAttribPointer(gfx::GLStateCache::VERTEX_ATTRIB_POSITION, 2, gfx::gl::GL_FLOAT, gfx::gl::GL_FALSE,
                                   0, corners);
    gfx::gl::glDrawArrays(gfx::gl::GL_LINE_LOOP, 0, 4);
    if (gfx::Renderer* renderer = gfx::Director::getInstance()->getRenderer()) {
        // The outline goes straight to GL, past the render queue, so its batch and four vertices
        // are counted by hand.
        renderer->addDrawnBatches(1);
        renderer->addDrawnVertices(4);
    }
}

// The parent may hold the last reference, so the node must not be used after this call.
void CCQ7Node::selfDestroyAndCleanup() { removeFromParentAndCleanup(true); }
