// @file The renderer's GL handler that runs its fixed-function style calls on engine programs and matrix stacks.
#pragma once

#include <cstddef>
#include <deque>

#include "host/engine/GLProgram.h"
#include "host/render/CQ7GL.h"

/// The GL handler the renderer draws through while a node hands it renderer drawing (models,
/// test nodes, scroll bars, styled texts, dice): matrix calls go to the engine director's
/// matrix stacks and colour calls to uniforms of the engine program on top of its stack.
///
/// A short-lived local of one draw call: `Init(program)` pushes the node's program and
/// registers the handler (so `CQ7GL::getInstance()` answers it); the destructor unregisters it.
/// The programs on the stack are not retained: the caller keeps them alive for the call.
///
/// Matrix kinds: GL_MODELVIEW (5888) → 0 model-view, GL_PROJECTION (5889) → 1, GL_TEXTURE
/// (5890) → 2; another mode keeps the kind (starts at 0).
///
/// Points of attention:
/// - Every call but `MatrixMode` does nothing while the program stack is empty (so a handler
///   whose `Init` got null is never registered and stays inert).
/// - `PushMatrix` updates no uniform; the other matrix calls refresh the top program's
///   built-in uniforms from the director's current matrices.
/// - `Color4ub` / `Color4f` skip a uniform the top program lacks.
/// - Do not let a nested draw register a second handler before this one's calls are done.
/// - Main (GL) thread only.
class CQ7GLGfxV3 : public CQ7GL {
public:
    CQ7GLGfxV3() = default;
    /// Pushes the program and, when that succeeds, registers the handler.
    explicit CQ7GLGfxV3(gfx::GLProgram* program);
    ~CQ7GLGfxV3() override;

    CQ7GLGfxV3(const CQ7GLGfxV3&) = delete;
    CQ7GLGfxV3& operator=(const CQ7GLGfxV3&) = delete;

    /// Pushes the program; when the push succeeds registers the handler (once).
    void Init(gfx::GLProgram* program);
    /// False for null; else pushes it and makes it current.
    bool pushGLProgram(gfx::GLProgram* program);
    /// Pops the top (nothing on an empty stack) and makes the new top current.
    void popGLProgram();
    /// When the stack is not empty: uses the top program and sets its built-in uniforms.
    void onChangeStack();

    void MatrixMode(unsigned int mode) override;
    void PopMatrix() override;
    void PushMatrix() override;
    void LoadIdentity() override;
    void LoadMatrixf(const float* m) override;
    void MultMatrixf(const float* m) override;
    void Scalef(float x, float y, float z) override;
    void Translatef(float x, float y, float z) override;
    void Color4ub(unsigned char r, unsigned char g, unsigned char b, unsigned char a, const char* uniformName) override;
    void Color4f(float r, float g, float b, float a, const char* uniformName) override;

    // Uniforms of the top program by name (nothing with an empty stack or a missing uniform).
    void setUniformLocationWith1f(const char* name, float f1);
    void setUniformLocationWith2f(const char* name, float f1, float f2);
    void setUniformLocationWith3f(const char* name, float f1, float f2, float f3);
    void setUniformLocationWith4f(const char* name, float f1, float f2, float f3, float f4);
    void setUniformLocationWith1fv(const char* name, const float* values, unsigned int count);
    void setUniformLocationWith2fv(const char* name, const float* values, unsigned int count);
    void setUniformLocationWith3fv(const char* name, const float* values, unsigned int count);
    void setUniformLocationWith4fv(const char* name, const float* values, unsigned int count);

    /// 0 model-view, 1 projection, 2 texture.
    int getMatrixKind() const { return m_matrixKind; }
    std::size_t getProgramStackSize() const { return m_programs.size(); }
    gfx::GLProgram* getTopProgram() const { return m_programs.empty() ? nullptr : m_programs.back(); }
    bool isRegistered() const { return m_registered; }

private:
    /// Sets the top program's built-in uniforms from the director's current matrices.
    void refreshUniforms();
    /// The top program's location of a uniform, -1 when none.
    int locationOf(const char* name) const;

    int m_matrixKind = 0;                     ///< current matrix stack kind
    std::deque<gfx::GLProgram*> m_programs;   ///< programs, top at the back (not retained)
    bool m_registered = false;                ///< registered with the renderer
};
