// @file A diagnostic node that draws one textured square through its own vertex buffer.
#pragma once

#include <cstdint>
#include <vector>

#include "host/engine/GLProgram.h"
#include "host/engine/Node.h"
#include "host/engine/Ref.h"
#include "host/engine/Renderer.h"
#include "host/engine/Types.h"

/// Diagnostic node reachable from the script binding: draws two white triangles forming
/// the square (200, 200) .. (400, 400) with texture 3, through a GL vertex buffer of its own
/// and a local renderer GL handler.
///
/// Owned by its parent like every node; owns its vertex buffer and the client-side copy
/// (both freed by the destructor).
///
/// Always holds: the copy has room for `kCapacity` vertices of 20 bytes (x, y floats;
/// colour four bytes; u, v floats); the buffer is uploaded on the first draw after `init`
/// (the dirty flag), not on every draw.
///
/// Points of attention:
/// - Nothing is queued before `init` ran (no vertex copy).
/// - Each draw counts one batch and six vertices on the engine renderer.
/// - Main (GL) thread only.
class CCQ7TestNode : public gfx::Node {
public:
    /// Uninitialised: an init function follows (the factories do both).
    CCQ7TestNode() = default;
    /// One vertex as it lies in the buffer.
#pragma pack(push, 1)
    struct Vertex {
        float x;               ///< position x
        float y;               ///< position y
        std::uint8_t rgba[4];  ///< colour bytes
        float u;               ///< texture u
        float v;               ///< texture v
    };
#pragma pack(pop)
    static_assert(sizeof(Vertex) == 20, "vertex layout is 20 bytes");

    static constexpr int kCapacity = 16;              ///< vertices of room
    static constexpr gfx::GLuint kTextureName = 3;    ///< texture bound while drawing

    /// Autoreleased node (null when `init` fails; it does not).
    static CCQ7TestNode* create();

    ~CCQ7TestNode() override;

    bool init() override;
    void draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) override;
    /// The drawing itself (run by the queued command).
    virtual void onDraw(const gfx::Mat4& transform, std::uint32_t flags);

    /// The engine's position-length-texture-colour program (null only when the engine lacks it).
    gfx::GLProgram* getGLProgram() const { return m_program.get(); }
    gfx::GLuint getVertexBuffer() const { return m_vbo; }
    int getVertexCount() const { return m_count; }
    bool isDirty() const { return m_dirty; }
    /// The client-side copy (empty before init).
    const std::vector<Vertex>& getVertices() const { return m_vertices; }

private:
    void setAttributePointers();

    gfx::GLuint m_vbo = 0;                 ///< GL vertex buffer name, 0 none
    int m_capacity = 0;                    ///< vertices of room
    int m_count = 0;                       ///< vertices in use
    std::vector<Vertex> m_vertices;        ///< client-side copy
    bool m_dirty = false;                  ///< upload before the next draw
    gfx::BlendFunc m_blendFunc = gfx::BlendFunc::ALPHA_PREMULTIPLIED;  ///< blend pair while drawing
    gfx::CustomCommand m_customCommand;    ///< the one queued draw command
    gfx::RefPtr<gfx::GLProgram> m_program;  ///< program used by onDraw
};
