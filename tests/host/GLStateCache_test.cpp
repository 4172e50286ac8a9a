// @file Tests of the GL state cache: redundant calls skipped, forgotten bindings rebound, GL state kept true.
#include "host/engine/GLStateCache.h"

#include <gtest/gtest.h>

namespace {

using namespace gfx::gl;
using gfx::FakeGL;
using gfx::GLint;
using gfx::GLStateCache;

class GLStateCacheTest : public ::testing::Test {
protected:
    void SetUp() override { FakeGL::reset(); }
    void TearDown() override { FakeGL::reset(); }
};

TEST_F(GLStateCacheTest, TextureBindsReachGLOnlyWhenTheBindingChanges) {
    GLStateCache::bindTexture2D(3);
    GLStateCache::bindTexture2D(3);
    EXPECT_EQ(FakeGL::getTextureBindCount(), 1u);
    EXPECT_EQ(FakeGL::getBoundTexture(0), 3u);

    GLStateCache::bindTexture2DN(1, 9);
    EXPECT_EQ(FakeGL::getBoundTexture(1), 9u);
    EXPECT_EQ(FakeGL::getBoundTexture(0), 3u);
    EXPECT_EQ(FakeGL::getTextureBindCount(), 2u);

    GLStateCache::bindTexture2D(4);  // the cache's active unit is 0 again
    EXPECT_EQ(FakeGL::getBoundTexture(0), 4u);

    // Someone binds with GL directly (leaving unit 1 active), then tells the cache to
    // forget units 0 and 1.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 5);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 6);
    GLStateCache::forgetBoundTextures();
    GLStateCache::bindTexture2D(3);  // must reach GL, and on unit 0
    GLStateCache::bindTexture2DN(1, 9);
    EXPECT_EQ(FakeGL::getBoundTexture(0), 3u);
    EXPECT_EQ(FakeGL::getBoundTexture(1), 9u);

    GLStateCache::bindTexture2DN(99, 1);  // out of range: ignored
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(GLStateCacheTest, VertexAttribFlagsEnableExactlyTheirAttributes) {
    const struct {
        unsigned flags;
        bool position, color, tex;
    } rows[] = {{7, true, true, true}, {1, true, false, false}, {5, true, false, true},
                {2, false, true, false}, {0, false, false, false}, {7, true, true, true}};
    for (const auto& r : rows) {
        GLStateCache::enableVertexAttribs(r.flags);
        EXPECT_EQ(FakeGL::getVertexAttrib(GLStateCache::VERTEX_ATTRIB_POSITION).enabled, r.position) << r.flags;
        EXPECT_EQ(FakeGL::getVertexAttrib(GLStateCache::VERTEX_ATTRIB_COLOR).enabled, r.color) << r.flags;
        EXPECT_EQ(FakeGL::getVertexAttrib(GLStateCache::VERTEX_ATTRIB_TEX_COORD).enabled, r.tex) << r.flags;
    }
}

TEST_F(GLStateCacheTest, BlendFuncSetsGLAndSwitchesBlending) {
    GLint src = 0, dst = 0;
    GLStateCache::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &src);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &dst);
    EXPECT_EQ(src, static_cast<GLint>(GL_SRC_ALPHA));
    EXPECT_EQ(dst, static_cast<GLint>(GL_ONE_MINUS_SRC_ALPHA));
    EXPECT_EQ(glIsEnabled(GL_BLEND), GL_TRUE);

    GLStateCache::blendFunc(GL_ONE, GL_ZERO);
    EXPECT_EQ(glIsEnabled(GL_BLEND), GL_FALSE);

    // After a reset of the context the cache must not skip the call.
    FakeGL::reset();
    GLStateCache::blendFunc(GL_ONE, GL_ZERO);
    GLStateCache::blendFunc(GL_DST_ALPHA, GL_ZERO);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &src);
    EXPECT_EQ(src, static_cast<GLint>(GL_DST_ALPHA));
    EXPECT_EQ(glIsEnabled(GL_BLEND), GL_TRUE);
}

}  // namespace
