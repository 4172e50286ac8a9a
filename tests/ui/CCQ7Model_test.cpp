// @file Tests of the model node: the looping tick, its own time count, loading, and the GL state of a draw.
#include "ui/CCQ7Model.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "host/HostEngineFixture.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLProgram.h"
#include "host/engine/GLProgramCache.h"
#include "host/render/CQ7GL.h"
#include "host/render/Q7DrawStats.h"
#include "host/render/Q7Model.h"

namespace {

namespace gl = gfx::gl;

// A model of two meshes: frames 0 to 100 at 30 frames per second, 160 ticks per frame.
const char kModelText[] =
    "*3DSMAX_ASCIIEXPORT 200\n"
    "*SCENE {\n"
    "  *SCENE_FIRSTFRAME 0\n"
    "  *SCENE_LASTFRAME 100\n"
    "  *SCENE_FRAMESPEED 30\n"
    "  *SCENE_TICKSPERFRAME 160\n"
    "}\n"
    "*GEOMOBJECT {\n"
    "  *NODE_NAME \"body\"\n"
    "  *MESH {\n"
    "    *MESH_VERTEX 0 -1.0 -1.0 -1.0\n"
    "    *MESH_VERTEX 1 1.0 1.0 1.0\n"
    "  }\n"
    "}\n"
    "*GEOMOBJECT {\n"
    "  *NODE_NAME \"pips\"\n"
    "  *MESH {\n"
    "    *MESH_VERTEX 0 0.0 0.0 0.0\n"
    "  }\n"
    "}\n";

// GL state seen by the renderer while it draws the meshes.
struct SeenState {
    bool depthTest = false;   ///< GL_DEPTH_TEST enabled
    bool cullFace = false;    ///< GL_CULL_FACE enabled
    bool depthWrite = false;  ///< depth mask
    unsigned char color[4] = {0, 0, 0, 0};  ///< first Color4ub of the draw
    int colorCalls = 0;       ///< Color4ub calls during the draw
};

// A handler that stands in front of the node's own one during the mesh draw.
class ProbeHandler : public CQ7GL {
public:
    explicit ProbeHandler(SeenState* seen) : m_seen(seen) {}
    void Color4ub(unsigned char r, unsigned char g, unsigned char b, unsigned char a, const char* name) override {
        if (m_seen->colorCalls++ == 0) {
            m_seen->color[0] = r;
            m_seen->color[1] = g;
            m_seen->color[2] = b;
            m_seen->color[3] = a;
        }
        m_seen->depthTest = gl::glIsEnabled(gl::GL_DEPTH_TEST) == gl::GL_TRUE;
        m_seen->cullFace = gl::glIsEnabled(gl::GL_CULL_FACE) == gl::GL_TRUE;
        gfx::GLboolean mask = gl::GL_FALSE;
        gl::glGetBooleanv(gl::GL_DEPTH_WRITEMASK, &mask);
        m_seen->depthWrite = mask == gl::GL_TRUE;
        CQ7GL::Color4ub(r, g, b, a, name);
    }

private:
    SeenState* m_seen;
};

// A model node whose hooks put the probe in front for the draw and take it away after.
class ProbedModel : public CCQ7Model {
public:
    ProbedModel() : CCQ7Model(nullptr), m_probe(&seen) {}
    void onBeforeDraw() override {
        ++beforeCount;
        CQ7GL::GLHandlerRegist(&m_probe);
    }
    void onAfterDraw() override {
        CCQ7Model::onAfterDraw();
        afterLog = m_probe.GetCallLog();
        CQ7GL::GLHandlerUnregist(&m_probe);
    }

    SeenState seen;
    int beforeCount = 0;
    std::vector<std::string> afterLog;  ///< probe calls up to onAfterDraw

private:
    ProbeHandler m_probe;
};

class CCQ7ModelTest : public HostEngineFixture {
protected:
    void SetUp() override {
        HostEngineFixture::SetUp();
        CQ7GL::ResetForTest();
        std::string patternText = ::testing::TempDir() + "orvith_model_XXXXXX";
        char* pattern = &patternText[0];
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        path_ = dir_ + "/dice.ASE";
        std::ofstream(path_) << kModelText;
    }
    void TearDown() override {
        std::remove(path_.c_str());
        rmdir(dir_.c_str());
        CQ7GL::ResetForTest();
        HostEngineFixture::TearDown();
    }

    std::string dir_;
    std::string path_;  ///< the model file
};

TEST_F(CCQ7ModelTest, TickLoopsOverTheFramesOfTheModel) {
    struct Row {
        const char* name;
        unsigned int elapsed;
        int first, last;
        float rate;
        int ticksPerFrame;
        int tick;
    };
    const Row rows[] = {
        {"nothing elapsed", 0, 0, 100, 30.0f, 160, 0},
        {"nothing elapsed, any rate", 0, 0, 100, 1000.0f, 9, 0},
        {"one second", 1000, 0, 100, 30.0f, 160, 4800},
        {"wraps past the last frame", 5000, 0, 100, 30.0f, 160, 8000},  // 24000 mod 16000
        {"exactly one loop", 10000, 10, 20, 10.0f, 160, 0},              // 16000 mod 1600
        {"no span: unwrapped", 5000, 7, 7, 30.0f, 160, 24000},
        {"last before first: unwrapped", 1000, 50, 10, 30.0f, 160, 4800},
        {"rate truncated to an int", 1000, 0, 100, 29.97f, 10, 299},     // (int)299.7
        {"negative rate", 1000, 0, 100, -30.0f, 160, 0},
        {"long session keeps 64 bits", 4000000001u, 0, 100, 30.0f, 160, 4},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CCQ7Model::ComputeTick(row.elapsed, row.first, row.last, row.rate, row.ticksPerFrame), row.tick)
            << row.name;
    }
}

TEST_F(CCQ7ModelTest, NodeCountsItsOwnTimeWhileRunning) {
    gfx::Scene* scene = runScene();
    CCQ7Model* model = CCQ7Model::modelWithFile(path_.c_str());
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->getModel(), nullptr);
    EXPECT_EQ(model->getModel()->GetTicksPerFrame(), 160);
    scene->addChild(model);
    EXPECT_EQ(model->getAnimationTick(), 0);

    gfx::test::stepFrames(10, 0.1f);  // 10 x 100 ms
    EXPECT_EQ(model->getElapsedMs(), 1000u);
    EXPECT_EQ(model->getAnimationTick(), 4800);
    gfx::test::stepFrames(40, 0.1f);  // 5 s: past the 16000-tick loop
    EXPECT_EQ(model->getAnimationTick(), 8000);

    model->pause();
    gfx::test::stepFrames(10, 0.1f);
    EXPECT_EQ(model->getElapsedMs(), 5000u);
    model->resume();
    gfx::test::stepFrame(0.25f);
    EXPECT_EQ(model->getElapsedMs(), 5250u);
}

TEST_F(CCQ7ModelTest, LoadingAnswersNullForAMissingFileAndRefusesASecondModel) {
    EXPECT_EQ(CCQ7Model::modelWithFile((dir_ + "/missing.ASE").c_str()), nullptr);
    EXPECT_EQ(CCQ7Model::modelWithFile(nullptr), nullptr);

    CCQ7Model* model = CCQ7Model::modelWithFile(path_.c_str());
    ASSERT_NE(model, nullptr);
    Q7Model* first = model->getModel();
    EXPECT_FALSE(model->initWithFile(path_.c_str()));
    EXPECT_EQ(model->getModel(), first);
    EXPECT_EQ(model->getGLProgram(),
              gfx::GLProgramCache::getInstance()->getGLProgram(gfx::GLProgram::SHADER_NAME_POSITION_TEXTURE));

    // A node named after the lit program draws with it.
    CCQ7Model* lit = new CCQ7Model("N2ShaderPositionTexture_uLight");
    lit->autorelease();
    ASSERT_TRUE(lit->init());
    ASSERT_TRUE(lit->initWithFile(path_.c_str()));
    EXPECT_EQ(lit->getGLProgram(), gfx::GLProgramCache::getInstance()->getGLProgram("N2ShaderPositionTexture_uLight"));
    EXPECT_EQ(lit->getModel(), first);  // the renderer shares the model per path
}

TEST_F(CCQ7ModelTest, DrawSwitchesTheNodesGLStateOnlyForTheModel) {
    struct Row {
        const char* name;
        bool depthTest, cullFace, depthWrite;  // node switches
        bool glDepth, glCull, glMask;          // GL before the draw
    };
    const Row rows[] = {
        {"depth test off while GL has it on", false, true, true, true, false, true},
        {"all on while GL has all off", true, true, true, false, false, false},
        {"all off while GL has all on", false, false, false, true, true, true},
        {"nothing to change", true, true, true, true, true, true},
    };
    for (const Row& row : rows) {
        gfx::test::resetEngine();
        gfx::Scene* scene = runScene();
        ProbedModel* model = new ProbedModel();
        model->autorelease();
        ASSERT_TRUE(model->init());
        ASSERT_TRUE(model->initWithFile(path_.c_str()));
        model->setDepthTest(row.depthTest);
        model->setCullFace(row.cullFace);
        model->setDepthWrite(row.depthWrite);
        model->setColor(gfx::Color3B(10, 20, 30));
        model->setOpacity(40);
        scene->addChild(model);
        row.glDepth ? gl::glEnable(gl::GL_DEPTH_TEST) : gl::glDisable(gl::GL_DEPTH_TEST);
        row.glCull ? gl::glEnable(gl::GL_CULL_FACE) : gl::glDisable(gl::GL_CULL_FACE);
        gl::glDepthMask(row.glMask ? gl::GL_TRUE : gl::GL_FALSE);
        q7drawCallsVertsClear();

        gfx::test::stepFrame(0.1f);

        ASSERT_EQ(model->beforeCount, 1) << row.name;
        EXPECT_EQ(model->seen.depthTest, row.depthTest) << row.name;
        EXPECT_EQ(model->seen.cullFace, row.cullFace) << row.name;
        EXPECT_EQ(model->seen.depthWrite, row.depthWrite) << row.name;
        EXPECT_EQ(gl::glIsEnabled(gl::GL_DEPTH_TEST) == gl::GL_TRUE, row.glDepth) << row.name;
        EXPECT_EQ(gl::glIsEnabled(gl::GL_CULL_FACE) == gl::GL_TRUE, row.glCull) << row.name;
        gfx::GLboolean mask = gl::GL_FALSE;
        gl::glGetBooleanv(gl::GL_DEPTH_WRITEMASK, &mask);
        EXPECT_EQ(mask == gl::GL_TRUE, row.glMask) << row.name;
        // The node's colour first, then the renderer's own for the meshes.
        EXPECT_EQ(model->seen.color[0], 10) << row.name;
        EXPECT_EQ(model->seen.color[3], 40) << row.name;
        EXPECT_EQ(model->seen.colorCalls, 2) << row.name;
        EXPECT_EQ(q7drawCalls(), 2u) << row.name;  // one per mesh
        EXPECT_EQ(q7drawVerts(), 3u) << row.name;
        ASSERT_FALSE(model->afterLog.empty()) << row.name;
        EXPECT_EQ(model->afterLog.back(), "EnableVertexAttribs 7") << row.name;
    }
}

TEST_F(CCQ7ModelTest, InvisibleOrEmptyNodesDrawNothing) {
    gfx::Scene* scene = runScene();
    ProbedModel* hidden = new ProbedModel();
    hidden->autorelease();
    ASSERT_TRUE(hidden->init());
    ASSERT_TRUE(hidden->initWithFile(path_.c_str()));
    hidden->setVisible(false);
    scene->addChild(hidden);
    ProbedModel* empty = new ProbedModel();  // no model loaded
    empty->autorelease();
    ASSERT_TRUE(empty->init());
    scene->addChild(empty);
    q7drawCallsVertsClear();
    gfx::test::stepFrame(0.1f);
    EXPECT_EQ(hidden->beforeCount, 0);
    EXPECT_EQ(empty->beforeCount, 0);
    EXPECT_EQ(q7drawCalls(), 0u);
}

}  // namespace
