// @file Tests of the renderer bridge: one start, failed starts install nothing, the hooks it installs.
#include <gtest/gtest.h>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLStateCache.h"
#include "host/render/CQ7GL.h"
#include "host/render/Q7DrawStats.h"
#include "host/render/Q7Render.h"
#include "ui/CCQ7Render.h"

namespace {

// The bridge, the renderer, the GL hooks and the package path are shared by the whole process, so
// the fixture stops and resets them both before and after each test; otherwise one test's start or
// hooks would decide the next one's result.
class CCQ7RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first use constructs the bridge, which starts it: stop it before the reset.
        CCQ7Render::sharedQ7Render()->cleanup();
        gfx::test::resetEngine();
        Q7Render::Singleton()->ResetForTest();
        CQ7GL::ResetForTest();
        CQ7GLTextureManager::getInstance()->setBindTexture2DFunc(nullptr);
        // Read before it is overwritten, so that TearDown can put it back. The tests need a
        // non-empty path because init() fails on an empty one.
        savedPath = q7GetApkFilePath();
        q7SetApkFilePath(::testing::TempDir().c_str());
        q7drawCallsVertsClear();
        ftglDrawCallsVertsClear();
    }
    void TearDown() override {
        CCQ7Render::sharedQ7Render()->cleanup();
        Q7Render::Singleton()->ResetForTest();
        CQ7GL::ResetForTest();
        CQ7GLTextureManager::getInstance()->setBindTexture2DFunc(nullptr);
        q7SetApkFilePath(savedPath.c_str());
        gfx::test::resetEngine();
    }
    // True as soon as one of the three hooks is set: a false result proves that none is installed,
    // a true one does not prove that all are. The statistics hook is not covered, so it is tested
    // through the director's draw count.
    static bool anyHook() {
        return CQ7GL::HasVertexAttribFlagFunc() || CQ7GL::HasBlendOptionFunc() ||
               CQ7GLTextureManager::getInstance()->hasBindTexture2DFunc();
    }
    std::string savedPath;
};

}  // namespace

TEST_F(CCQ7RenderTest, StartsTheRendererOnceAndAnswersTrueAtOnceAfterwards) {
    CCQ7Render* render = CCQ7Render::sharedQ7Render();
    EXPECT_TRUE(render->init());
    EXPECT_TRUE(render->init());
    EXPECT_TRUE(render->isInitialized());
    EXPECT_EQ(1, Q7Render::Singleton()->GetStartCountForTest());

    render->cleanup();
    EXPECT_FALSE(render->isInitialized());
    EXPECT_FALSE(Q7Render::Singleton()->IsInitialized());
}

TEST_F(CCQ7RenderTest, AFailedStartInstallsNoHookAndALaterStartTriesAgain) {
    struct Row {
        const char* name;
        bool emptyPath;
        bool initializeFails;
    };
    // Each row breaks one condition and leaves the other good, so neither failure can hide behind
    // the other.
    const Row rows[] = {{"empty package path", true, false}, {"renderer does not start", false, true}};
    CCQ7Render* render = CCQ7Render::sharedQ7Render();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        q7SetApkFilePath(row.emptyPath ? "" : ::testing::TempDir().c_str());
        Q7Render::SetInitializeFailsForTest(row.initializeFails);
        EXPECT_FALSE(render->init());
        EXPECT_FALSE(render->isInitialized());
        EXPECT_FALSE(anyHook());
        // With a statistics hook in place these 2 draws would show up in the director. The counter
        // is cleared afterwards so that the next row starts from zero.
        q7drawStatsAdd(2, 8);
        EXPECT_EQ(0u, gfx::Director::getInstance()->getDrawCalls()) << "no statistics hook";
        q7drawCallsVertsClear();
    }
    // Both causes of failure have to be undone before the retry can succeed.
    Q7Render::SetInitializeFailsForTest(false);
    q7SetApkFilePath(::testing::TempDir().c_str());
    EXPECT_TRUE(render->init());
    EXPECT_TRUE(anyHook());
}

TEST_F(CCQ7RenderTest, HooksRouteGLStateThroughTheEngineAndAddUpBothCounters) {
    ASSERT_TRUE(CCQ7Render::sharedQ7Render()->init());
    ASSERT_TRUE(CQ7GL::HasVertexAttribFlagFunc());
    ASSERT_TRUE(CQ7GL::HasBlendOptionFunc());

    CQ7GLTextureManager::getInstance()->BindTexture2D(77);
    EXPECT_EQ(77u, gfx::FakeGL::getBoundTexture(0));
    // Taken after the first bind, so the comparison covers the repeated one alone.
    const unsigned int binds = gfx::FakeGL::getTextureBindCount();
    CQ7GLTextureManager::getInstance()->BindTexture2D(77);
    EXPECT_EQ(binds, gfx::FakeGL::getTextureBindCount()) << "the engine's cache skips a repeated bind";

    CQ7GL::getInstance()->EnableVertexAttribs(gfx::GLStateCache::VERTEX_ATTRIB_FLAG_POSITION);
    EXPECT_TRUE(gfx::FakeGL::getVertexAttrib(0).enabled);
    EXPECT_FALSE(gfx::FakeGL::getVertexAttrib(1).enabled);

    // The amounts differ per counter, so a hook that reported just one of them would show: 2 + 3 =
    // 5 draws and 8 + 12 = 20 vertices.
    q7drawStatsAdd(2, 8);
    ftglDrawStatsAdd(3, 12);
    gfx::Director* director = gfx::Director::getInstance();
    EXPECT_EQ(5u, director->getDrawCalls());
    EXPECT_EQ(20u, director->getDrawnVertices());
}
