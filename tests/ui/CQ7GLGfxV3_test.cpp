// @file Tests of the GL handler that maps the renderer's matrix and colour calls onto the engine.
#include <gtest/gtest.h>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/GLProgram.h"
#include "host/engine/GLProgramCache.h"
#include "host/render/CQ7GL.h"
#include "ui/CQ7GLGfxV3.h"

namespace {

using Stack = gfx::Director::MatrixStack;

// Checks the handler by what it leaves in the engine: matrix calls are read back from the
// director's stacks, colour calls from the program's uniform values. Those stacks, the current
// CQ7GL instance and the uniform log are global, so the fixture resets the engine and the instance
// on both sides of a test and clears the log before it. A handler in a test is a local built on
// the fixture's program, or on none where the inert case is wanted, and is destroyed before
// TearDown runs.
class CQ7GLGfxV3Test : public ::testing::Test {
protected:
    // The engine is reset before the program is fetched, so the pointer belongs to the state the
    // test runs in. A null program fails here, and the fatal assertion keeps the test body from
    // running.
    void SetUp() override {
        gfx::test::resetEngine();
        CQ7GL::ResetForTest();
        gfx::GLProgram::clearUniformLog();
        program = gfx::GLProgramCache::getInstance()->getGLProgram(gfx::GLProgram::SHADER_NAME_POSITION_U_COLOR);
        ASSERT_NE(nullptr, program);
    }
    void TearDown() override {
        CQ7GL::ResetForTest();
        gfx::test::resetEngine();
    }
    gfx::GLProgram::UniformLogRecording recording;
    gfx::GLProgram* program = nullptr;
};

}  // namespace

TEST_F(CQ7GLGfxV3Test, MatrixModesSelectTheEngineStackAndOtherValuesKeepIt) {
    CQ7GLGfxV3 handler(program);
    struct Row {
        unsigned int mode;
        int kind;
    };
    // The rows share one handler and depend on their order: 1234 keeps the 2 that 5890 selected,
    // and 0 keeps the 0 that 5888 selected. Reordering them changes the expected kinds.
    const Row rows[] = {{5889, 1}, {5890, 2}, {1234, 2}, {5888, 0}, {0, 0}, {5889, 1}};
    for (const Row& row : rows) {
        handler.MatrixMode(row.mode);
        EXPECT_EQ(row.kind, handler.getMatrixKind()) << "mode " << row.mode;
    }

    gfx::Director* director = gfx::Director::getInstance();
    handler.MatrixMode(5888);
    const std::size_t depth = director->getMatrixStackDepth(Stack::ModelView);
    handler.PushMatrix();
    // Point (1, 1) is scaled to (2, 2) and then moved to (12, 22). Were the translation applied
    // first, the result would be (22, 42), so the two expectations tell the orders apart.
    handler.Translatef(10, 20, 0);
    handler.Scalef(2, 2, 1);
    EXPECT_EQ(depth + 1, director->getMatrixStackDepth(Stack::ModelView));
    // Translation then scale in the renderer's row-vector order: the scale applies first.
    const gfx::Vec2 p = director->getMatrix(Stack::ModelView).transformPoint(gfx::Vec2(1, 1));
    EXPECT_FLOAT_EQ(12.0f, p.x);
    EXPECT_FLOAT_EQ(22.0f, p.y);
    EXPECT_EQ(director->getMatrix(Stack::ModelView).m[12], program->getUniformValues("u_MVMatrix")[12])
        << "the built-in uniforms follow the stack";
    handler.PopMatrix();
    EXPECT_EQ(depth, director->getMatrixStackDepth(Stack::ModelView));

    handler.MatrixMode(5889);
    // The translation 5, 6, 7 sits in elements 12 to 14. Loading replaces the top matrix, while
    // multiplying it by itself adds the translations, which gives 5 + 5 = 10 in element 12.
    const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
    handler.LoadMatrixf(m);
    EXPECT_EQ(gfx::Mat4(m), director->getMatrix(Stack::Projection));
    handler.MultMatrixf(m);
    EXPECT_FLOAT_EQ(10.0f, director->getMatrix(Stack::Projection).m[12]);
    handler.LoadIdentity();
    EXPECT_TRUE(director->getMatrix(Stack::Projection).isIdentity());
}

TEST_F(CQ7GLGfxV3Test, RegistersOnlyWithAProgramAndIsInertWithAnEmptyStack) {
    // Fetched before a handler exists, so the later comparisons show whether one has taken its
    // place.
    CQ7GL* base = CQ7GL::getInstance();
    {
        CQ7GLGfxV3 handler;
        handler.Init(nullptr);
        EXPECT_FALSE(handler.isRegistered());
        EXPECT_EQ(base, CQ7GL::getInstance());
        EXPECT_FALSE(handler.pushGLProgram(nullptr));

        gfx::Director* director = gfx::Director::getInstance();
        const std::size_t depth = director->getMatrixStackDepth(Stack::ModelView);
        handler.PushMatrix();
        handler.Translatef(5, 5, 0);
        handler.Color4ub(255, 0, 0, 255, "u_color");
        EXPECT_EQ(depth, director->getMatrixStackDepth(Stack::ModelView));
        EXPECT_TRUE(director->getMatrix(Stack::ModelView).isIdentity());
        // SetUp cleared the log, so an entry here could only come from this handler's calls.
        EXPECT_TRUE(gfx::GLProgram::getUniformLog().empty());
        handler.MatrixMode(5889);
        EXPECT_EQ(1, handler.getMatrixKind()) << "the mode is taken even while inert";
    }
    {
        CQ7GLGfxV3 handler;
        handler.Init(program);
        EXPECT_TRUE(handler.isRegistered());
        EXPECT_EQ(&handler, CQ7GL::getInstance());
    }
    EXPECT_EQ(base, CQ7GL::getInstance()) << "the destructor unregisters";
}

TEST_F(CQ7GLGfxV3Test, ColoursGoToTheNamedUniformOfTheTopProgramWhenItHasOne) {
    CQ7GLGfxV3 handler(program);
    // Bytes are scaled by 1/255, so 51 becomes 0.2. The float version below passes its values on
    // unclamped, and the 2.0 arrives as it is.
    handler.Color4ub(255, 0, 51, 255, "u_color");
    EXPECT_EQ((std::vector<float>{1.0f, 0.0f, 0.2f, 1.0f}), program->getUniformValues("u_color"));
    handler.Color4f(0.5f, 0.25f, 0.0f, 2.0f, "u_color");
    EXPECT_EQ((std::vector<float>{0.5f, 0.25f, 0.0f, 2.0f}), program->getUniformValues("u_color"));

    gfx::GLProgram* plain =
        gfx::GLProgramCache::getInstance()->getGLProgram(gfx::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    ASSERT_TRUE(handler.pushGLProgram(plain));
    // The colour calls above have already written uniforms; without clearing them the emptiness
    // check would fail.
    gfx::GLProgram::clearUniformLog();
    handler.Color4ub(1, 2, 3, 4, "u_color");
    handler.setUniformLocationWith1f("u_missing", 1.0f);
    EXPECT_TRUE(gfx::GLProgram::getUniformLog().empty()) << "a missing uniform is skipped";
    // Popping uncovers the fixture's program again, so the next write to u_color lands there.
    handler.popGLProgram();
    EXPECT_EQ(program, handler.getTopProgram());
    const float values[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    handler.setUniformLocationWith4fv("u_color", values, 1);
    EXPECT_EQ((std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}), program->getUniformValues("u_color"));
}
