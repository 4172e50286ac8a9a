// @file The engine's GL state cache.
#include "host/engine/GLStateCache.h"

#include "host/engine/EngineLog.h"

namespace gfx {
namespace {

// Remembers the last texture bindings, active unit, vertex attributes, blend pair and program set
// through it, and calls GL only where a request differs. All methods share one process-wide Cached
// record. Code that changes this state by calling GL directly has to use the forget or invalidate
// calls afterwards, or a later request may be skipped as already done. This marker stands for an
// unknown binding because 0 is a legitimate name in GL, meaning nothing bound.
constexpr GLuint kUnknown = 0xFFFFFFFFu;  // no binding cached

/// What the cache believes GL holds.
struct Cached {
    GLuint textures[gl::kMaxTextureUnits];  ///< per unit, kUnknown when forgotten
    GLuint activeUnit = kUnknown;           ///< active texture unit
    std::uint32_t attribFlags = 0;          ///< enabled attribute flags
    // A separate flag is needed because 0 is also a real state, with all attributes disabled.
    // blendKnown serves the blend pair likewise, as 0 is the value of GL_ZERO.
    bool attribsKnown = false;              ///< attribFlags valid
    GLenum blendSrc = 0;                    ///< source factor
    GLenum blendDst = 0;                    ///< destination factor
    bool blendKnown = false;                ///< blend pair valid
    GLuint program = kUnknown;              ///< current program

    Cached() {
        for (GLuint& t : textures) t = kUnknown;
    }
};

Cached& cached() {
    static Cached c;
    return c;
}

}  // namespace

void GLStateCache::bindTexture2D(GLuint texture) { bindTexture2DN(0, texture); }

void GLStateCache::bindTexture2DN(GLuint unit, GLuint texture) {
    if (unit >= static_cast<GLuint>(gl::kMaxTextureUnits)) {
        log("GLStateCache::bindTexture2DN: texture unit %u out of range", unit);
        return;
    }
    Cached& c = cached();
    // A hit returns before the unit is selected, so callers cannot count on this unit being active
    // afterwards.
    if (c.textures[unit] == texture) return;
    // glBindTexture acts on the active unit, so the switch has to come first.
    if (c.activeUnit != unit) {
        gl::glActiveTexture(gl::GL_TEXTURE0 + unit);
        c.activeUnit = unit;
    }
    gl::glBindTexture(gl::GL_TEXTURE_2D, texture);
    c.textures[unit] = texture;
}

void GLStateCache::forgetBoundTexture(GLuint unit) {
    if (unit >= static_cast<GLuint>(gl::kMaxTextureUnits)) return;
    cached().textures[unit] = kUnknown;
    // The direct GL calls may also have changed the active unit.
    cached().activeUnit = kUnknown;
}

void GLStateCache::forgetBoundTextures() {
    forgetBoundTexture(0);
    forgetBoundTexture(1);
}

void GLStateCache::enableVertexAttribs(std::uint32_t flags) {
    Cached& c = cached();
    static const struct {
        std::uint32_t flag;  ///< bit of `flags`
        GLuint index;        ///< attribute it switches
    } kAttribs[] = {
        {VERTEX_ATTRIB_FLAG_POSITION, VERTEX_ATTRIB_POSITION},
        {VERTEX_ATTRIB_FLAG_COLOR, VERTEX_ATTRIB_COLOR},
        {VERTEX_ATTRIB_FLAG_TEX_COORD, VERTEX_ATTRIB_TEX_COORD},
    };
    for (const auto& a : kAttribs) {
        bool want = (flags & a.flag) != 0;
        bool had = (c.attribFlags & a.flag) != 0;
        // While the state is unknown all three attributes are set explicitly. Afterwards only
        // changes go out: from 7 to 5, just attribute 1 is disabled.
        if (c.attribsKnown && want == had) continue;
        if (want) {
            gl::glEnableVertexAttribArray(a.index);
        } else {
            gl::glDisableVertexAttribArray(a.index);
        }
    }
    // Bits outside the three known flags are dropped, so the record describes only attributes this
    // method switches.
    c.attribFlags = flags & VERTEX_ATTRIB_FLAG_POS_COLOR_TEX;
    c.attribsKnown = true;
}

void GLStateCache::blendFunc(GLenum sfactor, GLenum dfactor) {
    Cached& c = cached();
    if (c.blendKnown && c.blendSrc == sfactor && c.blendDst == dfactor) return;
    // ONE and ZERO give the source colour unchanged, so blending can be off. The factors are still
    // sent below, keeping GL's pair equal to the cached one.
    if (sfactor == gl::GL_ONE && dfactor == gl::GL_ZERO) {
        gl::glDisable(gl::GL_BLEND);
    } else {
        gl::glEnable(gl::GL_BLEND);
    }
    gl::glBlendFunc(sfactor, dfactor);
    c.blendSrc = sfactor;
    c.blendDst = dfactor;
    c.blendKnown = true;
}

void GLStateCache::useProgram(GLuint program) {
    Cached& c = cached();
    if (c.program == program) return;
    gl::glUseProgram(program);
    c.program = program;
}

// A fresh record has its bindings at kUnknown and both known flags false. No GL call is made here;
// the state is sent again as it is next requested.
void GLStateCache::invalidateStateCache() { cached() = Cached(); }

}  // namespace gfx
