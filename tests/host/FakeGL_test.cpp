// @file Tests of the fake GL context: state read back exactly, buffers, draws, errors, reset.
#include "host/engine/FakeGL.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace gfx::gl;
using gfx::FakeGL;
using gfx::GLboolean;
using gfx::GLenum;
using gfx::GLint;
using gfx::GLuint;

// Drives a fake GL context through ordinary gl calls, then compares what it stored through the GL
// queries and the FakeGL accessors. That state sits behind static calls rather than in an object
// the fixture owns, so the fixture resets it before and after a test. Refused calls are checked in
// pairs: glGetError must report the error and, where the state is read again, the old value must
// still be there. Because reading an error clears it, these checks come straight after the call
// that caused it.
class FakeGLTest : public ::testing::Test {
protected:
    void SetUp() override { FakeGL::reset(); }
    void TearDown() override { FakeGL::reset(); }
};

TEST_F(FakeGLTest, CapabilitiesStartAsAFreshContextAndReadBack) {
    const struct {
        GLenum cap;
        GLboolean initially;
    } rows[] = {{GL_SCISSOR_TEST, GL_FALSE}, {GL_CULL_FACE, GL_FALSE}, {GL_DEPTH_TEST, GL_FALSE},
                {GL_BLEND, GL_FALSE},        {GL_STENCIL_TEST, GL_FALSE}, {GL_DITHER, GL_TRUE}};
    // GL_DITHER is the one capability that starts enabled, so a fake that began with all flags off
    // would fail its row. For that row glEnable changes nothing, and the final glDisable proves
    // that the flag can move.
    for (const auto& r : rows) {
        EXPECT_EQ(glIsEnabled(r.cap), r.initially) << r.cap;
        glEnable(r.cap);
        EXPECT_EQ(glIsEnabled(r.cap), GL_TRUE) << r.cap;
        GLboolean b = GL_FALSE;
        glGetBooleanv(r.cap, &b);
        EXPECT_EQ(b, GL_TRUE) << r.cap;
        glDisable(r.cap);
        EXPECT_EQ(glIsEnabled(r.cap), GL_FALSE) << r.cap;
    }
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
    glEnable(GL_TEXTURE_2D);  // not a GL ES 2 capability
    EXPECT_EQ(glGetError(), GL_INVALID_ENUM);
    // The first read cleared the error, so the second must find none.
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(FakeGLTest, QueriesReturnWhatWasSet) {
    // Starts as the opposite of the expected answer, so a query that writes nothing is noticed.
    GLboolean mask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_EQ(mask, GL_TRUE);
    glDepthMask(GL_FALSE);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_EQ(mask, GL_FALSE);

    // A negative origin is legal; only width and height must not be negative. The scissor box gets
    // different numbers so that a mix-up of the two rectangles would show.
    glViewport(-10, 20, 1280, 720);
    glScissor(5, 6, 7, 8);
    GLint v[4] = {}, s[4] = {};
    glGetIntegerv(GL_VIEWPORT, v);
    glGetIntegerv(GL_SCISSOR_BOX, s);
    EXPECT_EQ(std::vector<GLint>(v, v + 4), std::vector<GLint>({-10, 20, 1280, 720}));
    EXPECT_EQ(std::vector<GLint>(s, s + 4), std::vector<GLint>({5, 6, 7, 8}));
    glViewport(0, 0, -1, 5);  // refused, state kept
    EXPECT_EQ(glGetError(), GL_INVALID_VALUE);
    glGetIntegerv(GL_VIEWPORT, v);
    EXPECT_EQ(v[2], 1280);

    GLint src = 0, dst = 0;
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &src);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &dst);
    EXPECT_EQ(src, static_cast<GLint>(GL_ONE));
    EXPECT_EQ(dst, static_cast<GLint>(GL_ZERO));
    // glBlendFunc sets the colour and alpha factors together, which is why the alpha queries see
    // the change.
    glBlendFunc(GL_DST_ALPHA, GL_ZERO);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &src);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &dst);
    EXPECT_EQ(src, static_cast<GLint>(GL_DST_ALPHA));
    EXPECT_EQ(dst, static_cast<GLint>(GL_ZERO));
    // One bad factor refuses the whole call: the source stays GL_DST_ALPHA.
    glBlendFunc(0x1234, GL_ONE);
    EXPECT_EQ(glGetError(), GL_INVALID_ENUM);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &src);
    EXPECT_EQ(src, static_cast<GLint>(GL_DST_ALPHA));
    glGetIntegerv(GL_VIEWPORT, nullptr);  // ignored, no crash
}

TEST_F(FakeGLTest, BuffersHoldTheirDataUntilDeleted) {
    GLuint names[2] = {};
    glGenBuffers(2, names);
    EXPECT_NE(names[0], 0u);
    EXPECT_NE(names[0], names[1]);
    const std::uint8_t bytes[5] = {1, 2, 3, 4, 5};
    glBufferData(GL_ARRAY_BUFFER, 5, bytes, GL_STATIC_DRAW);  // nothing bound
    EXPECT_EQ(glGetError(), GL_INVALID_OPERATION);
    glBindBuffer(GL_ARRAY_BUFFER, names[0]);
    glBufferData(GL_ARRAY_BUFFER, 5, bytes, GL_DYNAMIC_DRAW);
    EXPECT_EQ(FakeGL::getBufferData(names[0]), std::vector<std::uint8_t>(bytes, bytes + 5));
    EXPECT_EQ(FakeGL::getBufferUsage(names[0]), GL_DYNAMIC_DRAW);
    // Null data still sets the size: the five bytes become three, which the fake fills with zeros.
    glBufferData(GL_ARRAY_BUFFER, 3, nullptr, GL_STATIC_DRAW);
    EXPECT_EQ(FakeGL::getBufferData(names[0]), std::vector<std::uint8_t>(3, 0));
    glBufferData(GL_ARRAY_BUFFER, -1, bytes, GL_STATIC_DRAW);
    EXPECT_EQ(glGetError(), GL_INVALID_VALUE);

    // With a buffer bound, the last argument is a byte offset into it, here 12 within a 20-byte
    // stride. The attribute also remembers which buffer was bound at the time of this call.
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<const void*>(12));
    FakeGL::VertexAttrib a = FakeGL::getVertexAttrib(2);
    EXPECT_EQ(a.size, 2);
    EXPECT_EQ(a.stride, 20);
    EXPECT_EQ(a.pointer, 12u);
    EXPECT_EQ(a.buffer, names[0]);
    // An attribute has one to four components, so five is refused.
    glVertexAttribPointer(1, 5, GL_FLOAT, GL_FALSE, 20, nullptr);
    EXPECT_EQ(glGetError(), GL_INVALID_VALUE);

    GLint bound = 0;
    // Deleting the bound buffer also unbinds it. The second name was generated but not bound, and
    // still counts as a buffer here.
    glDeleteBuffers(1, names);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(glIsBuffer(names[0]), GL_FALSE);
    EXPECT_EQ(glIsBuffer(names[1]), GL_TRUE);
    EXPECT_EQ(FakeGL::getBufferCount(), 1u);
}

TEST_F(FakeGLTest, DrawsAreCountedAndResetClearsEverything) {
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDrawArrays(GL_TRIANGLES, 0, -1);  // refused
    EXPECT_EQ(glGetError(), GL_INVALID_VALUE);
    // The refused draw leaves no trace: two calls, 6 + 4 = 10 vertices, and the last mode is still
    // the strip's.
    EXPECT_EQ(FakeGL::getDrawCallCount(), 2u);
    EXPECT_EQ(FakeGL::getDrawnVertexCount(), 10u);
    EXPECT_EQ(FakeGL::getLastDrawMode(), GL_TRIANGLE_STRIP);

    glEnable(GL_DEPTH_TEST);
    GLuint name = 0;
    glGenBuffers(1, &name);
    FakeGL::reset();
    EXPECT_EQ(FakeGL::getDrawCallCount(), 0u);
    EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_FALSE);
    EXPECT_EQ(FakeGL::getBufferCount(), 0u);
}

}  // namespace
