// @file A diagnostic node that draws one textured square through its own vertex buffer.
#include "ui/CCQ7TestNode.h"
#include "ui/create_func.h"

#include <cstddef>
#include <new>

#include "host/engine/Director.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLProgram.h"
#include "host/engine/GLProgramCache.h"
#include "host/engine/GLStateCache.h"
#include "host/render/CQ7GL.h"
#include "ui/CQ7GLGfxV3.h"

namespace {

// Draws one fixed textured square from a vertex buffer the node owns. init creates the buffer and
// picks the shader program, draw only queues a custom command, and the GL work happens in onDraw
// when the renderer runs that command. m_vertices is the CPU copy of the buffer, and m_dirty tells
// onDraw that the copy still has to be uploaded.
constexpr int kSquareVertices = 6;
constexpr unsigned int kAllVertexAttribs = 7;

// While a vertex buffer is bound, glVertexAttribPointer reads its pointer argument as a byte
// offset into that buffer, hence the cast.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

CCQ7TestNode* CCQ7TestNode::create()
{
    return init_autorelease(new (std::nothrow) CCQ7TestNode(), [](CCQ7TestNode* node) { return node->init(); });
}

CCQ7TestNode::~CCQ7TestNode()
{
    m_vertices.clear();
    m_vertices.shrink_to_fit();
    // Zero names no buffer object, so there is nothing to delete then.
    if (m_vbo != 0) gfx::gl::glDeleteBuffers(1, &m_vbo);
}

bool CCQ7TestNode::init()
{
    if (!gfx::Node::init()) return false;
    m_capacity = kCapacity;
    m_count = 0;
    m_vertices.assign(static_cast<std::size_t>(m_capacity), Vertex{});
    gfx::gl::glGenBuffers(1, &m_vbo);
    // The upload and the attribute pointers below act on the buffer bound at that moment, so
    // binding has to come first.
    gfx::gl::glBindBuffer(gfx::gl::GL_ARRAY_BUFFER, m_vbo);
    gfx::gl::glBufferData(gfx::gl::GL_ARRAY_BUFFER, static_cast<gfx::GLsizeiptr>(sizeof(Vertex) * m_vertices.size()),
                          m_vertices.data(), gfx::gl::GL_DYNAMIC_DRAW);
    setAttributePointers();
    gfx::gl::glBindBuffer(gfx::gl::GL_ARRAY_BUFFER, 0);
    m_program = gfx::GLProgramCache::getInstance()->getGLProgram(
        gfx::GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR);
    // The buffer holds only zeroed vertices so far; this flag makes the first onDraw upload the
    // square.
    m_dirty = true;
    return true;
}

void CCQ7TestNode::setAttributePointers()
{
    gfx::gl::glVertexAttribPointer(gfx::GLStateCache::VERTEX_ATTRIB_POSITION, 2, gfx::gl::GL_FLOAT, gfx::gl::GL_FALSE,
                                   sizeof(Vertex), Offset(offsetof(Vertex, x)));
    gfx::gl::glVertexAttribPointer(gfx::GLStateCache::VERTEX_ATTRIB_COLOR, 4, gfx::gl::GL_UNSIGNED_BYTE,
                                   gfx::gl::GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, rgba)));
    gfx::gl::glVertexAttribPointer(gfx::GLStateCache::VERTEX_ATTRIB_TEX_COORD, 2, gfx::gl::GL_FLOAT,
                                   gfx::gl::GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, u)));
}

void CCQ7TestNode::draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags)
{
    if (m_vertices.empty() || renderer == nullptr) return;
    m_customCommand.init(getGlobalZOrder(), transform, flags);
    m_customCommand.setNode(this);
    // Transform and flags are captured by value because the command runs after draw has returned.
    // It also holds this and is queued by address, so the node must stay alive until then.
    m_customCommand.func = [this, transform, flags]() { onDraw(transform, flags); };
    renderer->addCommand(&m_customCommand);
}

void CCQ7TestNode::onDraw(const gfx::Mat4& transform, std::uint32_t /*flags*/)
{
    // (a node whose buffer was never made, or one too small for the square, draws nothing)
    if (m_vertices.size() < static_cast<std::size_t>(kSquareVertices)) return;
    CQ7GLGfxV3 handler;
    handler.Init(getGLProgram());
    // Matched by PopMatrix at the end; a return added in between would leave the matrix pushed.
    handler.PushMatrix();
    handler.MultMatrixf(transform.m);
    if (gfx::GLProgram* program = getGLProgram()) {
        program->use();
        program->setUniformsForBuiltins();
    }
    gfx::GLStateCache::blendFunc(m_blendFunc.src, m_blendFunc.dst);

    // Two triangles of the square (200, 200) .. (400, 400), white, texture corners at -1 / 1.
    const Vertex square[kSquareVertices] = {
        {200.0f, 200.0f, {255, 255, 255, 255}, -1.0f, -1.0f}, {400.0f, 200.0f, {255, 255, 255, 255}, 1.0f, -1.0f},
        {200.0f, 400.0f, {255, 255, 255, 255}, -1.0f, 1.0f},  {400.0f, 200.0f, {255, 255, 255, 255}, 1.0f, -1.0f},
        {400.0f, 400.0f, {255, 255, 255, 255}, 1.0f, 1.0f},   {200.0f, 400.0f, {255, 255, 255, 255}, -1.0f, 1.0f},
    };
    for (int i = 0; i < kSquareVertices; ++i) m_vertices[static_cast<std::size_t>(i)] = square[i];
    m_count = kSquareVertices;

    gfx::gl::glBindBuffer(gfx::gl::GL_ARRAY_BUFFER, m_vbo);
    // The square is the same on each draw, so one upload is enough. Code that changes the vertices
    // must set m_dirty again. The upload also resizes the buffer from the full capacity to six
    // vertices, so no more than six may be drawn from it.
    if (m_dirty) {
        gfx::gl::glBufferData(gfx::gl::GL_ARRAY_BUFFER, static_cast<gfx::GLsizeiptr>(sizeof(Vertex) * m_count),
                              m_vertices.data(), gfx::gl::GL_DYNAMIC_DRAW);
        m_dirty = false;
    }
    handler.EnableVertexAttribs(kAllVertexAttribs);
    // Set again for each draw, as other drawing may have changed these pointers since init; the
    // node's buffer must be bound here.
    setAttributePointers();
    handler.BindTexture(gfx::gl::GL_TEXTURE_2D, kTextureName);
    gfx::gl::glDrawArrays(gfx::gl::GL_TRIANGLES, 0, m_count);
    gfx::gl::glBindBuffer(gfx::gl::GL_ARRAY_BUFFER, 0);

    gfx::Renderer* renderer = gfx::Director::getInstance()->getRenderer();
    renderer->addDrawnBatches(1);
    renderer->addDrawnVertices(static_cast<unsigned int>(m_count));
    handler.PopMatrix();
}
