// @file The renderer's GL handler that runs its fixed-function style calls on engine programs and matrix stacks.
#include "ui/CQ7GLGfxV3.h"

#include "host/engine/Director.h"
#include "host/engine/FakeGL.h"
#include "host/render/Q7Math.h"

namespace {

// The plain cast relies on kinds 0, 1 and 2 having the same numbers as the director's MatrixStack
// values; renumbering either side would send matrix calls to the wrong stack.
gfx::Director::MatrixStack stackOf(int kind) { return static_cast<gfx::Director::MatrixStack>(kind); }

}  // namespace

CQ7GLGfxV3::CQ7GLGfxV3(gfx::GLProgram* program) { Init(program); }

// Only a handler that registered itself is taken off the renderer. Programs still on the stack are
// not popped here.
CQ7GLGfxV3::~CQ7GLGfxV3() {
    if (m_registered) CQ7GL::GLHandlerUnregist(this);
    m_registered = false;
}

// The push comes first, so the program is in use and has its built-in uniforms before the renderer
// can reach this handler. Calling Init again only stacks another program: two successful calls
// leave two programs but one registration.
void CQ7GLGfxV3::Init(gfx::GLProgram* program) {
    if (!pushGLProgram(program)) return;
    if (m_registered) return;
    CQ7GL::GLHandlerRegist(this);
    m_registered = true;
}

// There is no check for duplicates, so a program pushed twice needs two pops.
bool CQ7GLGfxV3::pushGLProgram(gfx::GLProgram* program) {
    if (!program) return false;
    m_programs.push_back(program);
    onChangeStack();
    return true;
}

// Popping the last program leaves it in use in GL, because onChangeStack returns early when there
// is no top.
void CQ7GLGfxV3::popGLProgram() {
    if (m_programs.empty()) return;
    m_programs.pop_back();
    onChangeStack();
}

void CQ7GLGfxV3::onChangeStack() {
    gfx::GLProgram* top = getTopProgram();
    if (!top) return;
    // GL writes uniforms to the program in use, so use() has to come before the built-ins are set.
    top->use();
    top->setUniformsForBuiltins();
}

// Unlike onChangeStack, this does not bind the program again; it counts on the top one still being
// in use.
void CQ7GLGfxV3::refreshUniforms() {
    if (gfx::GLProgram* top = getTopProgram()) top->setUniformsForBuiltins();
}

// The -1 covers an empty stack, a null name and an unknown uniform alike. Callers that test for a
// location of 0 or more may therefore use getTopProgram() without a null check of their own.
int CQ7GLGfxV3::locationOf(const char* name) const {
    gfx::GLProgram* top = getTopProgram();
    return top && name ? top->getUniformLocation(name) : -1;
}

// Only records the kind that later matrix calls hand to stackOf. It needs no program, so a mode
// chosen before Init still holds afterwards.
void CQ7GLGfxV3::MatrixMode(unsigned int mode) {
    if (mode == gfx::gl::GL_PROJECTION) {
        m_matrixKind = 1;
    } else if (mode == gfx::gl::GL_TEXTURE) {
        m_matrixKind = 2;
    } else if (mode == gfx::gl::GL_MODELVIEW) {
        m_matrixKind = 0;
    }
}

// PopMatrix has the same guard, so keep a push and its pop within the life of one program: if the
// last program is popped in between, the pop is skipped and the director's stack stays one matrix
// deeper. The mode must also be the same for both calls.
void CQ7GLGfxV3::PushMatrix() {
    if (m_programs.empty()) return;
    gfx::Director::getInstance()->pushMatrix(stackOf(m_matrixKind));
}

void CQ7GLGfxV3::PopMatrix() {
    if (m_programs.empty()) return;
    gfx::Director::getInstance()->popMatrix(stackOf(m_matrixKind));
    refreshUniforms();
}

void CQ7GLGfxV3::LoadIdentity() {
    if (m_programs.empty()) return;
    gfx::Director::getInstance()->loadIdentityMatrix(stackOf(m_matrixKind));
    refreshUniforms();
}

// The pointer must lead to the 16 floats of a 4x4 matrix; only null is checked.
void CQ7GLGfxV3::LoadMatrixf(const float* m) {
    if (m_programs.empty() || !m) return;
    gfx::Director::getInstance()->loadMatrix(stackOf(m_matrixKind), gfx::Mat4(m));
    refreshUniforms();
}

void CQ7GLGfxV3::MultMatrixf(const float* m) {
    if (m_programs.empty() || !m) return;
    gfx::Director::getInstance()->multiplyMatrix(stackOf(m_matrixKind), gfx::Mat4(m));
    refreshUniforms();
}

void CQ7GLGfxV3::Scalef(float x, float y, float z) {
    if (m_programs.empty()) return;
    // The matrix is built with the renderer's own type and handed to the engine as raw floats, so
    // both types must keep the same element order.
    const q7::Mat4 scale = q7::Mat4::Scaling(x, y, z);
    gfx::Director::getInstance()->multiplyMatrix(stackOf(m_matrixKind), gfx::Mat4(scale.m));
    refreshUniforms();
}

void CQ7GLGfxV3::Translatef(float x, float y, float z) {
    if (m_programs.empty()) return;
    const q7::Mat4 translation = q7::Mat4::Translation(x, y, z);
    gfx::Director::getInstance()->multiplyMatrix(stackOf(m_matrixKind), gfx::Mat4(translation.m));
    refreshUniforms();
}

// Maps each byte to the range 0 to 1: 255 becomes 1.0, 51 becomes 0.2 and 0 stays 0.
void CQ7GLGfxV3::Color4ub(unsigned char r, unsigned char g, unsigned char b, unsigned char a, const char* uniformName) {
    Color4f(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f, uniformName);
}

void CQ7GLGfxV3::Color4f(float r, float g, float b, float a, const char* uniformName) {
    const int location = locationOf(uniformName);
    if (location < 0) return;
    getTopProgram()->setUniformLocationWith4f(location, r, g, b, a);
}

void CQ7GLGfxV3::setUniformLocationWith1f(const char* name, float f1) {
    const int location = locationOf(name);
    if (location >= 0) getTopProgram()->setUniformLocationWith1f(location, f1);
}

void CQ7GLGfxV3::setUniformLocationWith2f(const char* name, float f1, float f2) {
    const int location = locationOf(name);
    if (location >= 0) getTopProgram()->setUniformLocationWith2f(location, f1, f2);
}

void CQ7GLGfxV3::setUniformLocationWith3f(const char* name, float f1, float f2, float f3) {
    const int location = locationOf(name);
    if (location >= 0) getTopProgram()->setUniformLocationWith3f(location, f1, f2, f3);
}

void CQ7GLGfxV3::setUniformLocationWith4f(const char* name, float f1, float f2, float f3, float f4) {
    const int location = locationOf(name);
    if (location >= 0) getTopProgram()->setUniformLocationWith4f(location, f1, f2, f3, f4);
}

void CQ7GLGfxV3::setUniformLocationWith1fv(const char* name, const float* values, unsigned int count) {
    const int location = locationOf(name);
    if (location >= 0) getTopProgram()->setUniformLocationWith1fv(location, values, count);
}

// The count goes to the engine call unscaled, and the values pointer is not checked for null here.
void CQ7GLGfxV3::setUniformLocationWith2fv(const char* name, const float* values, unsigned int count) {
    const int location = locationOf(name);
    if (location >= 0) getTopProgram()->setUniformLocationWith2fv(location, values, count);
}

void CQ7GLGfxV3::setUniformLocationWith3fv(const char* name, const float* values, unsigned int count) {
    const int location = locationOf(name);
    if (location >= 0) getTopProgram()->setUniformLocationWith3fv(location, values, count);
}

void CQ7GLGfxV3::setUniformLocationWith4fv(const char* name, const float* values, unsigned int count) {
    const int location = locationOf(name);
    if (location >= 0) getTopProgram()->setUniformLocationWith4fv(location, values, count);
}
