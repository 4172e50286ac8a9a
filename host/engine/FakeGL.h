// @file A fake GL ES 2 context: the GL subset the library calls, kept as per-process state and read back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/engine/Types.h"

namespace gfx {

using GLsizei = int;
using GLsizeiptr = std::ptrdiff_t;
using GLbitfield = unsigned int;
using GLvoid = void;

/// The GL functions and enum values, in their own namespace so that they never meet a
/// real GL header (none is included anywhere). Values are those of the GL ES 2 standard;
/// the matrix modes are the fixed-function values the renderer bridge passes.
///
/// Behaviour: state is one per process and starts as a fresh GL ES 2 context (every
/// capability off except GL_DITHER, depth mask on, blend (GL_ONE, GL_ZERO), zero
/// viewport and scissor box, nothing bound). Bad arguments set the GL error (first one
/// kept until `glGetError`) and change nothing, as GL does; null output pointers are
/// ignored. Main (GL) thread only.
namespace gl {

constexpr GLboolean GL_FALSE = 0;
constexpr GLboolean GL_TRUE = 1;

// errors
constexpr GLenum GL_NO_ERROR = 0;
constexpr GLenum GL_INVALID_ENUM = 0x0500;
constexpr GLenum GL_INVALID_VALUE = 0x0501;
constexpr GLenum GL_INVALID_OPERATION = 0x0502;

// blend factors
constexpr GLenum GL_ZERO = 0;
constexpr GLenum GL_ONE = 1;
constexpr GLenum GL_SRC_COLOR = 0x0300;
constexpr GLenum GL_ONE_MINUS_SRC_COLOR = 0x0301;
constexpr GLenum GL_SRC_ALPHA = 0x0302;
constexpr GLenum GL_ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr GLenum GL_DST_ALPHA = 0x0304;
constexpr GLenum GL_ONE_MINUS_DST_ALPHA = 0x0305;
constexpr GLenum GL_DST_COLOR = 0x0306;
constexpr GLenum GL_ONE_MINUS_DST_COLOR = 0x0307;
constexpr GLenum GL_SRC_ALPHA_SATURATE = 0x0308;

// primitives
constexpr GLenum GL_POINTS = 0x0000;
constexpr GLenum GL_LINES = 0x0001;
constexpr GLenum GL_LINE_LOOP = 0x0002;
constexpr GLenum GL_LINE_STRIP = 0x0003;
constexpr GLenum GL_TRIANGLES = 0x0004;
constexpr GLenum GL_TRIANGLE_STRIP = 0x0005;
constexpr GLenum GL_TRIANGLE_FAN = 0x0006;

// capabilities
constexpr GLenum GL_CULL_FACE = 0x0B44;
constexpr GLenum GL_DEPTH_TEST = 0x0B71;
constexpr GLenum GL_STENCIL_TEST = 0x0B90;
constexpr GLenum GL_DITHER = 0x0BD0;
constexpr GLenum GL_BLEND = 0x0BE2;
constexpr GLenum GL_SCISSOR_TEST = 0x0C11;
constexpr GLenum GL_POLYGON_OFFSET_FILL = 0x8037;
constexpr GLenum GL_SAMPLE_ALPHA_TO_COVERAGE = 0x809E;
constexpr GLenum GL_SAMPLE_COVERAGE = 0x80A0;

// queries
constexpr GLenum GL_DEPTH_WRITEMASK = 0x0B72;
constexpr GLenum GL_VIEWPORT = 0x0BA2;
constexpr GLenum GL_SCISSOR_BOX = 0x0C10;
constexpr GLenum GL_TEXTURE_BINDING_2D = 0x8069;
constexpr GLenum GL_BLEND_DST_RGB = 0x80C8;
constexpr GLenum GL_BLEND_SRC_RGB = 0x80C9;
constexpr GLenum GL_BLEND_DST_ALPHA = 0x80CA;
constexpr GLenum GL_BLEND_SRC_ALPHA = 0x80CB;
constexpr GLenum GL_ACTIVE_TEXTURE = 0x84E0;
constexpr GLenum GL_MAX_VERTEX_ATTRIBS = 0x8869;
constexpr GLenum GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS = 0x8B4D;
constexpr GLenum GL_ARRAY_BUFFER_BINDING = 0x8894;
constexpr GLenum GL_ELEMENT_ARRAY_BUFFER_BINDING = 0x8895;
constexpr GLenum GL_CURRENT_PROGRAM = 0x8B8D;

// buffers
constexpr GLenum GL_ARRAY_BUFFER = 0x8892;
constexpr GLenum GL_ELEMENT_ARRAY_BUFFER = 0x8893;
constexpr GLenum GL_STREAM_DRAW = 0x88E0;
constexpr GLenum GL_STATIC_DRAW = 0x88E4;
constexpr GLenum GL_DYNAMIC_DRAW = 0x88E8;

// data types
constexpr GLenum GL_BYTE = 0x1400;
constexpr GLenum GL_UNSIGNED_BYTE = 0x1401;
constexpr GLenum GL_SHORT = 0x1402;
constexpr GLenum GL_UNSIGNED_SHORT = 0x1403;
constexpr GLenum GL_INT = 0x1404;
constexpr GLenum GL_UNSIGNED_INT = 0x1405;
constexpr GLenum GL_FLOAT = 0x1406;
constexpr GLenum GL_FIXED = 0x140C;

// textures
constexpr GLenum GL_TEXTURE_2D = 0x0DE1;
constexpr GLenum GL_TEXTURE0 = 0x84C0;
constexpr GLenum GL_TEXTURE1 = 0x84C1;

// fixed-function matrix modes (passed by the renderer bridge)
constexpr GLenum GL_MODELVIEW = 0x1700;   // 5888
constexpr GLenum GL_PROJECTION = 0x1701;  // 5889
constexpr GLenum GL_TEXTURE = 0x1702;     // 5890

constexpr GLint kMaxVertexAttribs = 16;   ///< GL_MAX_VERTEX_ATTRIBS of the fake context
constexpr GLint kMaxTextureUnits = 8;     ///< GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS

GLenum glGetError();
void glGetIntegerv(GLenum pname, GLint* params);
void glGetBooleanv(GLenum pname, GLboolean* params);
GLboolean glIsEnabled(GLenum cap);
void glEnable(GLenum cap);
void glDisable(GLenum cap);
void glDepthMask(GLboolean flag);
void glScissor(GLint x, GLint y, GLsizei width, GLsizei height);
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height);
void glBlendFunc(GLenum sfactor, GLenum dfactor);

void glGenBuffers(GLsizei n, GLuint* buffers);
void glBindBuffer(GLenum target, GLuint buffer);
/// Copies `size` bytes of `data` (zeros when null) into the buffer bound to `target`.
void glBufferData(GLenum target, GLsizeiptr size, const GLvoid* data, GLenum usage);
void glDeleteBuffers(GLsizei n, const GLuint* buffers);
GLboolean glIsBuffer(GLuint buffer);

void glEnableVertexAttribArray(GLuint index);
void glDisableVertexAttribArray(GLuint index);
/// Records the attribute layout; `pointer` is an offset into the bound array buffer (or a
/// client pointer when none is bound) and is never read.
void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                           const GLvoid* pointer);
/// Counts one draw call of `count` vertices; nothing is rasterised.
void glDrawArrays(GLenum mode, GLint first, GLsizei count);

void glActiveTexture(GLenum texture);
void glBindTexture(GLenum target, GLuint texture);

GLuint glCreateProgram();
void glUseProgram(GLuint program);

}  // namespace gl

/// Test hooks of the fake GL context: reset and read-back of what GL itself cannot tell.
///
/// Points of attention:
/// - `reset()` also empties the GL state cache (GLStateCache), so that no cached
///   binding outlives the context it described.
class FakeGL {
public:
    /// One vertex attribute slot.
    struct VertexAttrib {
        bool enabled = false;           ///< glEnableVertexAttribArray
        GLint size = 4;                 ///< components per vertex
        GLenum type = gl::GL_FLOAT;     ///< component type
        GLboolean normalized = gl::GL_FALSE;  ///< fixed-point normalisation
        GLsizei stride = 0;             ///< bytes between vertices
        std::uintptr_t pointer = 0;     ///< offset or client address, never read
        GLuint buffer = 0;              ///< array buffer bound when the pointer was set
    };

    /// Back to a fresh context; counters cleared.
    static void reset();

    static unsigned int getDrawCallCount();
    static unsigned int getDrawnVertexCount();
    static GLenum getLastDrawMode();
    /// glBindTexture calls that reached the context.
    static unsigned int getTextureBindCount();
    /// The texture bound to GL_TEXTURE_2D of a unit (0 when none or out of range).
    static GLuint getBoundTexture(GLuint unit);
    /// The contents of a buffer (empty when unknown).
    static std::vector<std::uint8_t> getBufferData(GLuint buffer);
    static GLenum getBufferUsage(GLuint buffer);
    /// A vertex attribute slot (a default slot when out of range).
    static VertexAttrib getVertexAttrib(GLuint index);
    /// Buffers alive.
    static std::size_t getBufferCount();
};

}  // namespace gfx
