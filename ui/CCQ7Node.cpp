// @file The base node of everything the renderer library draws.
#include "ui/CCQ7Node.h"
#include "ui/create_func.h"

#include <new>

#include "host/engine/Director.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLProgramCache.h"
#include "host/engine/GLStateCache.h"

CCQ7Node* CCQ7Node::node() {
    return init_autorelease(new (std::nothrow) CCQ7Node(), [](CCQ7Node* node) { return node->init(); });
}

CCQ7Node::CCQ7Node() {
    m_program = gfx::GLProgramCache::getInstance()->getGLProgram(gfx::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
}

CCQ7Node::~CCQ7Node() = default;

void CCQ7Node::setColor(const gfx::Color3B& color) { m_color = color; }

void CCQ7Node::setOpacity(gfx::GLubyte opacity) { m_opacity = opacity; }

void CCQ7Node::setIsOpacityModifyRGB(bool) {}

bool CCQ7Node::getIsOpacityModifyRGB() const { return false; }

void CCQ7Node::draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) {
    if (!renderer) return;
    m_customCommand.init(getGlobalZOrder(), transform, flags);
    m_customCommand.setNode(this);
    m_customCommand.func = [this, transform, flags]() { onDraw(transform, flags); };
    renderer->addCommand(&m_customCommand);
}

void CCQ7Node::visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) {
    gfx::Node::visit(renderer, parentTransform, parentFlags);
}

void CCQ7Node::onDraw(const gfx::Mat4& transform, std::uint32_t) {
    if (m_program) {
        m_program->use();
        m_program->setUniformsForBuiltins(transform);
    }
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
    gfx::gl::glBindBuffer(gfx::gl::GL_ARRAY_BUFFER, 0);
    gfx::gl::glVertexAttribPointer(gfx::GLStateCache::VERTEX_ATTRIB_POSITION, 2, gfx::gl::GL_FLOAT, gfx::gl::GL_FALSE,
                                   0, corners);
    gfx::gl::glDrawArrays(gfx::gl::GL_LINE_LOOP, 0, 4);
    if (gfx::Renderer* renderer = gfx::Director::getInstance()->getRenderer()) {
        renderer->addDrawnBatches(1);
        renderer->addDrawnVertices(4);
    }
}

void CCQ7Node::selfDestroyAndCleanup() { removeFromParentAndCleanup(true); }
