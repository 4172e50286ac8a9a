// @file The engine's GL state cache: texture bindings, vertex attributes, blend function and program.
#pragma once

#include <cstdint>

#include "host/engine/FakeGL.h"

namespace gfx {

/// The engine's cache of GL state (static members, one per process, main thread).
///
/// Each call reaches GL only when the cached value differs, so the engine and the
/// renderer library (whose GL state hooks go through here) agree on what is bound.
///
/// Vertex attribute flags: 1 position (attribute 0), 2 colour (attribute 1), 4 texture
/// coordinates (attribute 2); 7 all. Attributes whose flag is off are disabled.
///
/// Points of attention:
/// - Whoever binds textures with GL directly (glActiveTexture / glBindTexture) must then
///   call `forgetBoundTextures()` (units 0 and 1) or `forgetBoundTexture(unit)`, or the
///   cache skips the next bind of the texture it believes is still there.
/// - `blendFunc(GL_ONE, GL_ZERO)` switches blending off; any other pair switches it on.
/// - Texture units 0 .. gl::kMaxTextureUnits-1; others are ignored (logged).
class GLStateCache {
public:
    static constexpr std::uint32_t VERTEX_ATTRIB_FLAG_NONE = 0;
    static constexpr std::uint32_t VERTEX_ATTRIB_FLAG_POSITION = 1;
    static constexpr std::uint32_t VERTEX_ATTRIB_FLAG_COLOR = 2;
    static constexpr std::uint32_t VERTEX_ATTRIB_FLAG_TEX_COORD = 4;
    static constexpr std::uint32_t VERTEX_ATTRIB_FLAG_POS_COLOR_TEX = 7;

    static constexpr GLuint VERTEX_ATTRIB_POSITION = 0;   ///< attribute index of positions
    static constexpr GLuint VERTEX_ATTRIB_COLOR = 1;      ///< attribute index of colours
    static constexpr GLuint VERTEX_ATTRIB_TEX_COORD = 2;  ///< attribute index of texture coordinates

    /// Binds a texture to unit 0.
    static void bindTexture2D(GLuint texture);
    /// Binds a texture to a unit.
    static void bindTexture2DN(GLuint unit, GLuint texture);
    /// Forgets the cached binding of one unit (the next bind reaches GL).
    static void forgetBoundTexture(GLuint unit);
    /// Forgets the cached bindings of units 0 and 1.
    static void forgetBoundTextures();
    static void enableVertexAttribs(std::uint32_t flags);
    static void blendFunc(GLenum sfactor, GLenum dfactor);
    static void useProgram(GLuint program);

    /// Forgets everything cached (the next call of each kind reaches GL).
    static void invalidateStateCache();
};

}  // namespace gfx
