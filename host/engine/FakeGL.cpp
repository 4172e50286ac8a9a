// @file The fake GL ES 2 context.
#include "host/engine/FakeGL.h"

#include <cstring>
#include <map>
#include <set>

#include "host/engine/GLStateCache.h"

namespace gfx {
namespace {

using namespace gl;

/// One buffer object.
struct Buffer {
    std::vector<std::uint8_t> data;  ///< contents
    GLenum usage = GL_STATIC_DRAW;   ///< last usage hint
};

/// The whole context.
struct Context {
    GLenum error = GL_NO_ERROR;                       ///< first error since the last glGetError
    // ES 2 starts with dithering on and the other capabilities off.
    std::set<GLenum> enabled{GL_DITHER};              ///< capabilities switched on
    GLboolean depthMask = GL_TRUE;                    ///< depth write mask
    GLenum blendSrcRGB = GL_ONE;                      ///< source factor, colour
    GLenum blendSrcAlpha = GL_ONE;                    ///< source factor, alpha
    GLenum blendDstRGB = GL_ZERO;                     ///< destination factor, colour
    GLenum blendDstAlpha = GL_ZERO;                   ///< destination factor, alpha
    GLint viewport[4] = {0, 0, 0, 0};                 ///< x, y, w, h
    GLint scissor[4] = {0, 0, 0, 0};                  ///< x, y, w, h
    GLuint nextBuffer = 1;                            ///< next buffer name
    std::map<GLuint, Buffer> buffers;                 ///< buffers alive
    GLuint arrayBuffer = 0;                           ///< GL_ARRAY_BUFFER binding
    GLuint elementBuffer = 0;                         ///< GL_ELEMENT_ARRAY_BUFFER binding
    FakeGL::VertexAttrib attribs[kMaxVertexAttribs];  ///< attribute slots
    GLuint activeUnit = 0;                            ///< active texture unit index
    GLuint textures[kMaxTextureUnits] = {};           ///< GL_TEXTURE_2D binding per unit
    GLuint nextProgram = 1;                           ///< next program name
    GLuint currentProgram = 0;                        ///< glUseProgram
    unsigned int drawCalls = 0;                       ///< glDrawArrays calls
    unsigned int drawnVertices = 0;                   ///< vertices of those calls
    GLenum lastDrawMode = GL_TRIANGLES;               ///< mode of the last draw
    unsigned int textureBinds = 0;                    ///< glBindTexture calls
};

// Built on the first call, so it is usable whatever the order of static initialisation. The gl
// functions and the FakeGL accessors share this one object without locking.
Context& ctx() {
    static Context c;
    return c;
}

// Keeps the oldest unread error: GL_INVALID_ENUM followed by GL_INVALID_VALUE still reads as
// GL_INVALID_ENUM. It returns void, so a void gl function can leave with `return setError(...)`
// before touching any state.
void setError(GLenum e) {
    if (ctx().error == GL_NO_ERROR) ctx().error = e;
}

bool isCapability(GLenum cap) {
    switch (cap) {
        case GL_BLEND:
        case GL_CULL_FACE:
        case GL_DEPTH_TEST:
        case GL_DITHER:
        case GL_POLYGON_OFFSET_FILL:
        case GL_SAMPLE_ALPHA_TO_COVERAGE:
        case GL_SAMPLE_COVERAGE:
        case GL_SCISSOR_TEST:
        case GL_STENCIL_TEST:
            return true;
        default:
            return false;
    }
}

bool isBlendFactor(GLenum f) {
    // The named range is a run of consecutive values, 0x0300 to 0x0308, while GL_ZERO and GL_ONE
    // are 0 and 1 and need their own tests.
    return f == GL_ZERO || f == GL_ONE || (f >= GL_SRC_COLOR && f <= GL_SRC_ALPHA_SATURATE);
}

// Returns the address of the binding so that callers can both read and replace it. Null means an
// unsupported target, which they report as GL_INVALID_ENUM.
GLuint* bindingFor(GLenum target) {
    if (target == GL_ARRAY_BUFFER) return &ctx().arrayBuffer;
    if (target == GL_ELEMENT_ARRAY_BUFFER) return &ctx().elementBuffer;
    return nullptr;
}

}  // namespace

namespace gl {

// Reading clears the error, so a second call gives GL_NO_ERROR until something else fails.
GLenum glGetError() {
    GLenum e = ctx().error;
    ctx().error = GL_NO_ERROR;
    return e;
}

void glGetIntegerv(GLenum pname, GLint* params) {
    if (!params) return;
    Context& c = ctx();
    switch (pname) {
        // The two boxes write four integers, so params needs room for four; the other queries
        // write one.
        case GL_VIEWPORT: std::memcpy(params, c.viewport, sizeof(c.viewport)); return;
        case GL_SCISSOR_BOX: std::memcpy(params, c.scissor, sizeof(c.scissor)); return;
        case GL_BLEND_SRC_ALPHA: params[0] = static_cast<GLint>(c.blendSrcAlpha); return;
        case GL_BLEND_DST_ALPHA: params[0] = static_cast<GLint>(c.blendDstAlpha); return;
        case GL_BLEND_SRC_RGB: params[0] = static_cast<GLint>(c.blendSrcRGB); return;
        case GL_BLEND_DST_RGB: params[0] = static_cast<GLint>(c.blendDstRGB); return;
        case GL_ARRAY_BUFFER_BINDING: params[0] = static_cast<GLint>(c.arrayBuffer); return;
        case GL_ELEMENT_ARRAY_BUFFER_BINDING: params[0] = static_cast<GLint>(c.elementBuffer); return;
        // The answer depends on the active unit: after glActiveTexture(GL_TEXTURE0 + 2) it is
        // textures[2].
        case GL_TEXTURE_BINDING_2D: params[0] = static_cast<GLint>(c.textures[c.activeUnit]); return;
        // Gives the enum, not the index, so the value can be handed back to glActiveTexture to
        // restore the unit.
        case GL_ACTIVE_TEXTURE: params[0] = static_cast<GLint>(GL_TEXTURE0 + c.activeUnit); return;
        case GL_CURRENT_PROGRAM: params[0] = static_cast<GLint>(c.currentProgram); return;
        case GL_MAX_VERTEX_ATTRIBS: params[0] = kMaxVertexAttribs; return;
        case GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS: params[0] = kMaxTextureUnits; return;
        case GL_DEPTH_WRITEMASK: params[0] = c.depthMask; return;
        default:
            // Testing first keeps glIsEnabled from raising an error of its own. An unknown name
            // leaves params unwritten.
            if (isCapability(pname)) {
                params[0] = glIsEnabled(pname);
                return;
            }
            setError(GL_INVALID_ENUM);
    }
}

void glGetBooleanv(GLenum pname, GLboolean* params) {
    if (!params) return;
    // The depth mask is state but not a capability, so isCapability would refuse it below.
    if (pname == GL_DEPTH_WRITEMASK) {
        params[0] = ctx().depthMask;
        return;
    }
    if (isCapability(pname)) {
        params[0] = glIsEnabled(pname);
        return;
    }
    setError(GL_INVALID_ENUM);
}

GLboolean glIsEnabled(GLenum cap) {
    if (!isCapability(cap)) {
        setError(GL_INVALID_ENUM);
        return GL_FALSE;
    }
    return ctx().enabled.count(cap) ? GL_TRUE : GL_FALSE;
}

void glEnable(GLenum cap) {
    if (!isCapability(cap)) return setError(GL_INVALID_ENUM);
    // A set does not count: enabling twice is undone by a single glDisable.
    ctx().enabled.insert(cap);
}

void glDisable(GLenum cap) {
    if (!isCapability(cap)) return setError(GL_INVALID_ENUM);
    ctx().enabled.erase(cap);
}

// Any non-zero flag is stored as GL_TRUE, so queries return exactly 0 or 1.
void glDepthMask(GLboolean flag) { ctx().depthMask = flag ? GL_TRUE : GL_FALSE; }

void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    // Only the size is restricted; a negative origin is valid. The test comes before the writes,
    // so a refused call keeps the old box.
    if (width < 0 || height < 0) return setError(GL_INVALID_VALUE);
    GLint* s = ctx().scissor;
    s[0] = x;
    s[1] = y;
    s[2] = width;
    s[3] = height;
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    if (width < 0 || height < 0) return setError(GL_INVALID_VALUE);
    GLint* v = ctx().viewport;
    v[0] = x;
    v[1] = y;
    v[2] = width;
    v[3] = height;
}

void glBlendFunc(GLenum sfactor, GLenum dfactor) {
    // Both factors are checked before either is stored, so one bad factor leaves the whole blend
    // state as it was.
    if (!isBlendFactor(sfactor) || !isBlendFactor(dfactor)) return setError(GL_INVALID_ENUM);
    Context& c = ctx();
    c.blendSrcRGB = c.blendSrcAlpha = sfactor;
    c.blendDstRGB = c.blendDstAlpha = dfactor;
}

void glGenBuffers(GLsizei n, GLuint* buffers) {
    if (n < 0) return setError(GL_INVALID_VALUE);
    if (!buffers) return;
    Context& c = ctx();
    // Names already created by glBindBuffer are skipped, and so is 0 if the counter wraps. On a
    // fresh context, binding buffer 1 first makes the next generated name 2.
    for (GLsizei i = 0; i < n; ++i) {
        while (c.buffers.count(c.nextBuffer) || c.nextBuffer == 0) ++c.nextBuffer;
        buffers[i] = c.nextBuffer;
        c.buffers[c.nextBuffer];  // the name is in use from now on
        ++c.nextBuffer;
    }
}

void glBindBuffer(GLenum target, GLuint buffer) {
    GLuint* binding = bindingFor(target);
    // Checked before the name is created, so a bad target adds no buffer. Binding 0 is allowed and
    // just unbinds.
    if (!binding) return setError(GL_INVALID_ENUM);
    if (buffer != 0) ctx().buffers[buffer];  // binding an unused name creates it
    *binding = buffer;
}

void glBufferData(GLenum target, GLsizeiptr size, const GLvoid* data, GLenum usage) {
    GLuint* binding = bindingFor(target);
    if (!binding) return setError(GL_INVALID_ENUM);
    if (usage != GL_STREAM_DRAW && usage != GL_STATIC_DRAW && usage != GL_DYNAMIC_DRAW) {
        return setError(GL_INVALID_ENUM);
    }
    if (size < 0) return setError(GL_INVALID_VALUE);
    // Without this check the lookup below would create a buffer under name 0, which stands for no
    // binding.
    if (*binding == 0) return setError(GL_INVALID_OPERATION);
    Buffer& b = ctx().buffers[*binding];
    const std::uint8_t* bytes = static_cast<const std::uint8_t*>(data);
    // The bytes are copied, so the caller may free its array afterwards. Null data still allocates
    // the full size, filled with zeros here. Either way the old contents and length are replaced.
    if (bytes) {
        b.data.assign(bytes, bytes + size);
    } else {
        b.data.assign(static_cast<std::size_t>(size), 0);
    }
    b.usage = usage;
}

void glDeleteBuffers(GLsizei n, const GLuint* buffers) {
    if (n < 0) return setError(GL_INVALID_VALUE);
    if (!buffers) return;
    Context& c = ctx();
    for (GLsizei i = 0; i < n; ++i) {
        GLuint name = buffers[i];
        if (name == 0) continue;
        c.buffers.erase(name);
        // A deleted buffer must not stay bound: a later glBufferData would otherwise bring its
        // name back to life through the map lookup. Erasing an unknown name does nothing.
        if (c.arrayBuffer == name) c.arrayBuffer = 0;
        if (c.elementBuffer == name) c.elementBuffer = 0;
    }
}

GLboolean glIsBuffer(GLuint buffer) { return buffer != 0 && ctx().buffers.count(buffer) ? GL_TRUE : GL_FALSE; }

void glEnableVertexAttribArray(GLuint index) {
    // The index is unsigned, so one upper bound is enough to keep it inside the slot array.
    if (index >= static_cast<GLuint>(kMaxVertexAttribs)) return setError(GL_INVALID_VALUE);
    ctx().attribs[index].enabled = true;
}

void glDisableVertexAttribArray(GLuint index) {
    if (index >= static_cast<GLuint>(kMaxVertexAttribs)) return setError(GL_INVALID_VALUE);
    ctx().attribs[index].enabled = false;
}

void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                           const GLvoid* pointer) {
    if (index >= static_cast<GLuint>(kMaxVertexAttribs) || size < 1 || size > 4 || stride < 0) {
        return setError(GL_INVALID_VALUE);
    }
    switch (type) {
        case GL_BYTE:
        case GL_UNSIGNED_BYTE:
        case GL_SHORT:
        case GL_UNSIGNED_SHORT:
        case GL_FIXED:
        case GL_FLOAT:
            break;
        default:
            return setError(GL_INVALID_ENUM);
    }
    // The slot's enabled flag is left alone; it changes only through the enable and disable calls,
    // which may come before or after this one.
    FakeGL::VertexAttrib& a = ctx().attribs[index];
    a.size = size;
    a.type = type;
    a.normalized = normalized ? GL_TRUE : GL_FALSE;
    a.stride = stride;
    // Held as a number and not dereferenced, since with a buffer bound it is a byte offset rather
    // than an address.
    a.pointer = reinterpret_cast<std::uintptr_t>(pointer);
    // The binding is captured now. After binding buffer 5, setting the pointer and binding 0, the
    // slot still refers to 5.
    a.buffer = ctx().arrayBuffer;
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    // The primitive modes run from GL_POINTS (0) to GL_TRIANGLE_FAN (6), so a single comparison
    // covers them.
    if (mode > GL_TRIANGLE_FAN) return setError(GL_INVALID_ENUM);
    if (first < 0 || count < 0) return setError(GL_INVALID_VALUE);
    Context& c = ctx();
    // Nothing is rasterised and no attribute is read; the call is only counted. A count of 0 still
    // adds a draw call, while a refused call adds nothing.
    ++c.drawCalls;
    c.drawnVertices += static_cast<unsigned int>(count);
    c.lastDrawMode = mode;
}

void glActiveTexture(GLenum texture) {
    // This range check is what lets other functions index textures by activeUnit without testing
    // it again.
    if (texture < GL_TEXTURE0 || texture >= GL_TEXTURE0 + static_cast<GLenum>(kMaxTextureUnits)) {
        return setError(GL_INVALID_ENUM);
    }
    ctx().activeUnit = texture - GL_TEXTURE0;
}

void glBindTexture(GLenum target, GLuint texture) {
    if (target != GL_TEXTURE_2D) return setError(GL_INVALID_ENUM);
    Context& c = ctx();
    c.textures[c.activeUnit] = texture;
    // Binding the same texture again counts too, so redundant binds show up in the total.
    ++c.textureBinds;
}

// Names count up from 1, leaving 0 to mean that no program is in use.
GLuint glCreateProgram() { return ctx().nextProgram++; }

void glUseProgram(GLuint program) { ctx().currentProgram = program; }

}  // namespace gl

// Assigning a default context drops buffers, bindings, counters and any pending error, and names
// start at 1 again. The state cache is invalidated with it, because values remembered from the old
// context would no longer hold.
void FakeGL::reset() {
    ctx() = Context();
    GLStateCache::invalidateStateCache();
}

unsigned int FakeGL::getDrawCallCount() { return ctx().drawCalls; }

unsigned int FakeGL::getDrawnVertexCount() { return ctx().drawnVertices; }

GLenum FakeGL::getLastDrawMode() { return ctx().lastDrawMode; }

unsigned int FakeGL::getTextureBindCount() { return ctx().textureBinds; }

GLuint FakeGL::getBoundTexture(GLuint unit) {
    // An out-of-range unit reads as 0, the same as a unit with nothing bound, and raises no GL
    // error.
    return unit < static_cast<GLuint>(gl::kMaxTextureUnits) ? ctx().textures[unit] : 0;
}

// Returns a copy, which later uploads do not change. It is empty both for an unknown name and for
// a buffer without data; glIsBuffer tells the two apart.
std::vector<std::uint8_t> FakeGL::getBufferData(GLuint buffer) {
    auto it = ctx().buffers.find(buffer);
    return it == ctx().buffers.end() ? std::vector<std::uint8_t>() : it->second.data;
}

GLenum FakeGL::getBufferUsage(GLuint buffer) {
    auto it = ctx().buffers.find(buffer);
    // A live buffer that was never filled reports GL_STATIC_DRAW, its initial value; 0 means the
    // name is not alive.
    return it == ctx().buffers.end() ? 0 : it->second.usage;
}

FakeGL::VertexAttrib FakeGL::getVertexAttrib(GLuint index) {
    // An index past the last slot gives a default-constructed slot instead of an error.
    return index < static_cast<GLuint>(gl::kMaxVertexAttribs) ? ctx().attribs[index] : VertexAttrib();
}

// Counts names that were only generated or bound, even if they never received data.
std::size_t FakeGL::getBufferCount() { return ctx().buffers.size(); }

}  // namespace gfx
