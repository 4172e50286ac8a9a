// @file The renderer library's GL bridge: the handler interface, its registry and the GL state hooks.
#include "host/render/CQ7GL.h"

#include "host/engine/FakeGL.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {
const size_t kMaxLog = 4096;

std::vector<CQ7GL*>& registry() {
    static std::vector<CQ7GL*> s_handlers;
    return s_handlers;
}
CQ7GL& baseHandler() {
    static CQ7GL s_base;
    return s_base;
}
CQ7GL::VertexAttribFlagFunc& attribHook() {
    static CQ7GL::VertexAttribFlagFunc s_fn;
    return s_fn;
}
CQ7GL::BlendOptionFunc& blendHook() {
    static CQ7GL::BlendOptionFunc s_fn;
    return s_fn;
}
}  // namespace

void CQ7GL::GLHandlerRegist(CQ7GL* handler)
{
    if (!handler) return;
    registry().push_back(handler);
}

void CQ7GL::GLHandlerUnregist(CQ7GL* handler)
{
    auto& r = registry();
    auto it = std::find(r.rbegin(), r.rend(), handler);
    if (it != r.rend()) r.erase(std::next(it).base());
}

CQ7GL* CQ7GL::getInstance()
{
    if (registry().empty()) return &baseHandler();
    return registry().back();
}

void CQ7GL::SetVertexAttribFlagFunc(VertexAttribFlagFunc fn)
{
    attribHook() = std::move(fn);
}

void CQ7GL::SetBlendOptionFunc(BlendOptionFunc fn)
{
    blendHook() = std::move(fn);
}

bool CQ7GL::HasVertexAttribFlagFunc()
{
    return static_cast<bool>(attribHook());
}

bool CQ7GL::HasBlendOptionFunc()
{
    return static_cast<bool>(blendHook());
}

void CQ7GL::ResetForTest()
{
    registry().clear();
    attribHook() = nullptr;
    blendHook() = nullptr;
    baseHandler().ClearCallLog();
    baseHandler().m_blendSrc = 0x0302;
    baseHandler().m_blendDst = 0x0303;
    CQ7GLTextureManager::getInstance()->setBindTexture2DFunc(nullptr);
}

void CQ7GL::Record(const char* format, ...)
{
    if (m_log.size() >= kMaxLog) return;
    char buf[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    m_log.emplace_back(buf);
}

void CQ7GL::MatrixMode(unsigned int mode) { Record("MatrixMode %u", mode); }
void CQ7GL::PopMatrix() { Record("PopMatrix"); }
void CQ7GL::PushMatrix() { Record("PushMatrix"); }
void CQ7GL::LoadIdentity() { Record("LoadIdentity"); }
void CQ7GL::LoadMatrixf(const float* m) { Record("LoadMatrixf %g", m ? m[0] : 0.0f); }
void CQ7GL::MultMatrixf(const float* m) { Record("MultMatrixf %g", m ? m[0] : 0.0f); }
void CQ7GL::Scalef(float x, float y, float z) { Record("Scalef %g %g %g", x, y, z); }
void CQ7GL::Translatef(float x, float y, float z) { Record("Translatef %g %g %g", x, y, z); }

void CQ7GL::Color4ub(unsigned char r, unsigned char g, unsigned char b, unsigned char a, const char* uniformName)
{
    Record("Color4ub %u %u %u %u %s", r, g, b, a, uniformName ? uniformName : "");
}

void CQ7GL::Color4f(float r, float g, float b, float a, const char* uniformName)
{
    Record("Color4f %g %g %g %g %s", r, g, b, a, uniformName ? uniformName : "");
}

unsigned int CQ7GL::SourceBlendFactor()
{
    Record("SourceBlendFactor");
    return m_blendSrc;
}

unsigned int CQ7GL::DestBlendFactor()
{
    Record("DestBlendFactor");
    return m_blendDst;
}

void CQ7GL::EnableVertexAttribs(unsigned int flags)
{
    Record("EnableVertexAttribs %u", flags);
    if (attribHook()) {
        attribHook()(flags);
        return;
    }
    for (unsigned int i = 0; i < 16; ++i) {
        if (flags & (1u << i)) {
            gfx::gl::glEnableVertexAttribArray(i);
        } else {
            gfx::gl::glDisableVertexAttribArray(i);
        }
    }
}

void CQ7GL::VertexAttribPointer(unsigned int index, int size, unsigned int type, bool normalized, int stride,
                                const void* pointer)
{
    Record("VertexAttribPointer %u %d %u %d %d", index, size, type, normalized ? 1 : 0, stride);
    gfx::gl::glVertexAttribPointer(index, size, type, normalized ? gfx::gl::GL_TRUE : gfx::gl::GL_FALSE, stride,
                                   pointer);
}

void CQ7GL::BindTexture(unsigned int target, unsigned int texture)
{
    Record("BindTexture %u %u", target, texture);
    if (target == gfx::gl::GL_TEXTURE_2D) {
        CQ7GLTextureManager::getInstance()->BindTexture2D(texture);
        return;
    }
    gfx::gl::glBindTexture(target, texture);
}

void CQ7GL::setUniform1(const char* name, float v0) { Record("setUniform1 %s %g", name ? name : "", v0); }
void CQ7GL::setUniform2(const char* name, float v0, float v1)
{
    Record("setUniform2 %s %g %g", name ? name : "", v0, v1);
}
void CQ7GL::setUniform3(const char* name, float v0, float v1, float v2)
{
    Record("setUniform3 %s %g %g %g", name ? name : "", v0, v1, v2);
}
void CQ7GL::setUniform4(const char* name, float v0, float v1, float v2, float v3)
{
    Record("setUniform4 %s %g %g %g %g", name ? name : "", v0, v1, v2, v3);
}
void CQ7GL::VertexPointer(int size, unsigned int type, int stride, const void*)
{
    Record("VertexPointer %d %u %d", size, type, stride);
}
void CQ7GL::TexCoordPointer(int size, unsigned int type, int stride, const void*)
{
    Record("TexCoordPointer %d %u %d", size, type, stride);
}
void CQ7GL::ColorPointer(int size, unsigned int type, int stride, const void*)
{
    Record("ColorPointer %d %u %d", size, type, stride);
}
void CQ7GL::NormalPointer(unsigned int type, int stride, const void*) { Record("NormalPointer %u %d", type, stride); }
void CQ7GL::EnableClientState(unsigned int array) { Record("EnableClientState %u", array); }
void CQ7GL::DisableClientState(unsigned int array) { Record("DisableClientState %u", array); }
void CQ7GL::Enable(unsigned int cap)
{
    Record("Enable %u", cap);
    gfx::gl::glEnable(cap);
}
void CQ7GL::Disable(unsigned int cap)
{
    Record("Disable %u", cap);
    gfx::gl::glDisable(cap);
}
void CQ7GL::DrawArrays(unsigned int mode, int first, int count)
{
    Record("DrawArrays %u %d %d", mode, first, count);
    gfx::gl::glDrawArrays(mode, first, count);
}
void CQ7GL::DrawElements(unsigned int mode, int count, unsigned int type, const void*)
{
    Record("DrawElements %u %d %u", mode, count, type);
}

void CQ7GL::BlendFunc(unsigned int src, unsigned int dst)
{
    Record("BlendFunc %u %u", src, dst);
    m_blendSrc = src;
    m_blendDst = dst;
    if (blendHook()) {
        blendHook()(src, dst);
        return;
    }
    gfx::gl::glBlendFunc(src, dst);
}

void CQ7GL::TexEnvi(unsigned int target, unsigned int pname, int param)
{
    Record("TexEnvi %u %u %d", target, pname, param);
}
void CQ7GL::Frustumf(float l, float r, float b, float t, float n, float f)
{
    Record("Frustumf %g %g %g %g %g %g", l, r, b, t, n, f);
}
void CQ7GL::Orthof(float l, float r, float b, float t, float n, float f)
{
    Record("Orthof %g %g %g %g %g %g", l, r, b, t, n, f);
}
void CQ7GL::LookAt(float ex, float ey, float ez, float cx, float cy, float cz, float ux, float uy, float uz)
{
    Record("LookAt %g %g %g %g %g %g %g %g %g", ex, ey, ez, cx, cy, cz, ux, uy, uz);
}
void CQ7GL::Materialfv(unsigned int face, unsigned int pname, const float*)
{
    Record("Materialfv %u %u", face, pname);
}
void CQ7GL::Normal3f(float x, float y, float z) { Record("Normal3f %g %g %g", x, y, z); }
void CQ7GL::AlphaFunc(unsigned int func, float ref) { Record("AlphaFunc %u %g", func, ref); }
void CQ7GL::Lightfv(unsigned int light, unsigned int pname, const float*) { Record("Lightfv %u %u", light, pname); }
void CQ7GL::EnableVertexArray(bool on) { Record("EnableVertexArray %d", on ? 1 : 0); }
void CQ7GL::EnableColorArray(bool on) { Record("EnableColorArray %d", on ? 1 : 0); }
void CQ7GL::EnableTexCoordArray(bool on) { Record("EnableTexCoordArray %d", on ? 1 : 0); }
void CQ7GL::EnableNormalArray(bool on) { Record("EnableNormalArray %d", on ? 1 : 0); }
