// @file The renderer library's GL bridge: the handler interface, its registry and the GL state hooks.
#pragma once

#include "host/render/CQ7GLTextureManager.h"

#include <functional>
#include <string>
#include <vector>

/// The renderer's GL handler: every fixed-function style GL call of the renderer goes
/// through the current handler. A subclass overrides the matrix and colour slots (the
/// first ten virtuals, in this order) to run them on engine programs and matrix stacks.
///
/// Registry: `GLHandlerRegist` pushes a handler, `GLHandlerUnregist` removes it wherever it
/// stands, `getInstance` answers the handler registered last, or the renderer's own base
/// handler when none is registered (never null).
///
/// Every base implementation records its call as one line "Name arg1 arg2 ..." (integers
/// in decimal, floats with %g; test hook `GetCallLog`, at most 4096 lines kept). The state
/// calls then reach GL: `EnableVertexAttribs` through the vertex-attribute hook when set
/// (else glEnable/DisableVertexAttribArray for bits 0..15), `BlendFunc` through the blend
/// hook when set (else glBlendFunc), `BindTexture` of GL_TEXTURE_2D through the texture
/// manager (its hook when set, else glBindTexture).
///
/// Points of attention:
/// - The hooks are process-wide (set through any instance, kept across handlers).
/// - `SourceBlendFactor` / `DestBlendFactor` answer the pair last given to `BlendFunc`
///   (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA at start).
/// - Main (GL) thread only. A handler must unregister itself before it is destroyed.
class CQ7GL {
public:
    typedef std::function<void(unsigned int flags)> VertexAttribFlagFunc;
    typedef std::function<void(unsigned int src, unsigned int dst)> BlendOptionFunc;

    CQ7GL() = default;
    virtual ~CQ7GL() = default;

    static void GLHandlerRegist(CQ7GL* handler);
    static void GLHandlerUnregist(CQ7GL* handler);
    static CQ7GL* getInstance();
    static void SetVertexAttribFlagFunc(VertexAttribFlagFunc fn);
    static void SetBlendOptionFunc(BlendOptionFunc fn);
    static bool HasVertexAttribFlagFunc();
    static bool HasBlendOptionFunc();

    // Slots overridden by the bridge, in this order.
    virtual void MatrixMode(unsigned int mode);
    virtual void PopMatrix();
    virtual void PushMatrix();
    virtual void LoadIdentity();
    virtual void LoadMatrixf(const float* m);
    virtual void MultMatrixf(const float* m);
    virtual void Scalef(float x, float y, float z);
    virtual void Translatef(float x, float y, float z);
    virtual void Color4ub(unsigned char r, unsigned char g, unsigned char b, unsigned char a, const char* uniformName);
    virtual void Color4f(float r, float g, float b, float a, const char* uniformName);

    // The renderer's own implementations.
    virtual unsigned int SourceBlendFactor();
    virtual unsigned int DestBlendFactor();
    virtual void EnableVertexAttribs(unsigned int flags);
    virtual void VertexAttribPointer(unsigned int index, int size, unsigned int type, bool normalized, int stride,
                                     const void* pointer);
    virtual void BindTexture(unsigned int target, unsigned int texture);
    virtual void setUniform1(const char* name, float v0);
    virtual void setUniform2(const char* name, float v0, float v1);
    virtual void setUniform3(const char* name, float v0, float v1, float v2);
    virtual void setUniform4(const char* name, float v0, float v1, float v2, float v3);
    virtual void VertexPointer(int size, unsigned int type, int stride, const void* pointer);
    virtual void TexCoordPointer(int size, unsigned int type, int stride, const void* pointer);
    virtual void ColorPointer(int size, unsigned int type, int stride, const void* pointer);
    virtual void NormalPointer(unsigned int type, int stride, const void* pointer);
    virtual void EnableClientState(unsigned int array);
    virtual void DisableClientState(unsigned int array);
    virtual void Enable(unsigned int cap);
    virtual void Disable(unsigned int cap);
    virtual void DrawArrays(unsigned int mode, int first, int count);
    virtual void DrawElements(unsigned int mode, int count, unsigned int type, const void* indices);
    virtual void BlendFunc(unsigned int src, unsigned int dst);
    virtual void TexEnvi(unsigned int target, unsigned int pname, int param);
    virtual void Frustumf(float left, float right, float bottom, float top, float zNear, float zFar);
    virtual void Orthof(float left, float right, float bottom, float top, float zNear, float zFar);
    virtual void LookAt(float ex, float ey, float ez, float cx, float cy, float cz, float ux, float uy, float uz);
    virtual void Materialfv(unsigned int face, unsigned int pname, const float* params);
    virtual void Normal3f(float x, float y, float z);
    virtual void AlphaFunc(unsigned int func, float ref);
    virtual void Lightfv(unsigned int light, unsigned int pname, const float* params);
    virtual void EnableVertexArray(bool on);
    virtual void EnableColorArray(bool on);
    virtual void EnableTexCoordArray(bool on);
    virtual void EnableNormalArray(bool on);

    /// Test hook: the calls recorded by the base implementations of this handler.
    const std::vector<std::string>& GetCallLog() const { return m_log; }
    void ClearCallLog() { m_log.clear(); }
    /// Test hook: registry emptied, hooks removed, the base handler's log cleared.
    static void ResetForTest();

protected:
    void Record(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    std::vector<std::string> m_log;  ///< recorded calls
    unsigned int m_blendSrc = 0x0302;  ///< last source factor (GL_SRC_ALPHA)
    unsigned int m_blendDst = 0x0303;  ///< last destination factor (GL_ONE_MINUS_SRC_ALPHA)
};
