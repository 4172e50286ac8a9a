// @file Tests of the diagnostic node: its vertex buffer layout, one square per draw, the counters and clean-up.
#include "ui/CCQ7TestNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "host/HostEngineFixture.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLProgram.h"
#include "host/engine/GLProgramCache.h"
#include "host/render/CQ7GL.h"

namespace {

namespace gl = gfx::gl;
using gfx::FakeGL;

// Sets up the engine before CQ7GL and takes them down in reverse order. CQ7GL is reset through a
// static call, so its state is cleared on both sides of a test.
class CCQ7TestNodeTest : public HostEngineFixture {
protected:
    void SetUp() override {
        HostEngineFixture::SetUp();
        CQ7GL::ResetForTest();
    }
    void TearDown() override {
        CQ7GL::ResetForTest();
        HostEngineFixture::TearDown();
    }
};

TEST_F(CCQ7TestNodeTest, InitMakesABufferForSixteenVerticesOfTwentyBytes) {
    CCQ7TestNode* node = CCQ7TestNode::create();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(gl::glIsBuffer(node->getVertexBuffer()), gl::GL_TRUE);
    EXPECT_EQ(node->getVertices().size(), 16u);
    // The store has its full size of 320 bytes right after init, while the node still counts as
    // dirty because no square has been uploaded.
    EXPECT_EQ(FakeGL::getBufferData(node->getVertexBuffer()).size(), 16u * 20u);
    EXPECT_TRUE(node->isDirty());
    EXPECT_EQ(node->getGLProgram(), gfx::GLProgramCache::getInstance()->getGLProgram(
                                        gfx::GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR));
    struct Row {
        const char* name;
        gfx::GLuint index;
        int size;
        gfx::GLenum type;
        bool normalized;
        std::uintptr_t offset;
    };
    // The offsets follow from the sizes: two floats take 8 bytes, four colour bytes end at 12, and
    // two more floats end at 20, which is the stride.
    const Row rows[] = {
        {"position", 0, 2, gl::GL_FLOAT, false, 0},
        {"colour", 1, 4, gl::GL_UNSIGNED_BYTE, true, 8},
        {"texture coordinates", 2, 2, gl::GL_FLOAT, false, 12},
    };
    for (const Row& row : rows) {
        const FakeGL::VertexAttrib attrib = FakeGL::getVertexAttrib(row.index);
        EXPECT_EQ(attrib.size, row.size) << row.name;
        EXPECT_EQ(attrib.type, row.type) << row.name;
        // Normalised colour bytes reach the shader as 0 to 1, so 255 means full intensity.
        EXPECT_EQ(attrib.normalized == gl::GL_TRUE, row.normalized) << row.name;
        EXPECT_EQ(attrib.stride, 20) << row.name;
        EXPECT_EQ(attrib.pointer, row.offset) << row.name;
        // An attribute pointer refers to the buffer bound when it is set, so this fails if the
        // pointers are set before the node binds its own.
        EXPECT_EQ(attrib.buffer, node->getVertexBuffer()) << row.name;
    }
}

TEST_F(CCQ7TestNodeTest, EachDrawIsOneBatchOfTheWhiteSquareWithTextureThree) {
    gfx::Scene* scene = runScene();
    CCQ7TestNode* node = CCQ7TestNode::create();
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    // The counter keeps running, so the test compares differences and not totals.
    const unsigned int drawsBefore = FakeGL::getDrawCallCount();

    gfx::test::stepFrame(0.1f);

    EXPECT_EQ(FakeGL::getDrawCallCount(), drawsBefore + 1);
    EXPECT_EQ(FakeGL::getLastDrawMode(), gl::GL_TRIANGLES);
    EXPECT_EQ(node->getVertexCount(), 6);
    EXPECT_FALSE(node->isDirty());
    EXPECT_EQ(FakeGL::getBoundTexture(0), CCQ7TestNode::kTextureName);
    gfx::Renderer* renderer = gfx::Director::getInstance()->getRenderer();
    EXPECT_EQ(renderer->getDrawnBatches(), 1u);
    EXPECT_EQ(renderer->getDrawnVertices(), 6u);

    // The uploaded vertices: two triangles covering (200, 200) .. (400, 400), white.
    const std::vector<std::uint8_t> bytes = FakeGL::getBufferData(node->getVertexBuffer());
    // The upload replaces the store made by init: 6 vertices of 20 bytes leave 120 bytes instead
    // of 320.
    ASSERT_EQ(bytes.size(), 6u * sizeof(CCQ7TestNode::Vertex));
    std::vector<CCQ7TestNode::Vertex> vertices(6);
    std::memcpy(vertices.data(), bytes.data(), bytes.size());
    float area = 0.0f;
    for (int t = 0; t < 2; ++t) {
        const CCQ7TestNode::Vertex& a = vertices[3 * t];
        const CCQ7TestNode::Vertex& b = vertices[3 * t + 1];
        const CCQ7TestNode::Vertex& c = vertices[3 * t + 2];
        // Half the cross product of two edges is the triangle's area, and the absolute value makes
        // the winding irrelevant. Each triangle gives 20000, so a collapsed one would show in the
        // sum.
        area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    EXPECT_FLOAT_EQ(area, 200.0f * 200.0f);
    for (const CCQ7TestNode::Vertex& v : vertices) {
        EXPECT_TRUE(v.x == 200.0f || v.x == 400.0f);
        EXPECT_TRUE(v.y == 200.0f || v.y == 400.0f);
        // Texture coordinates run from -1 to 1 over the square, so its middle lies at 0.
        EXPECT_EQ(v.u, v.x == 200.0f ? -1.0f : 1.0f);
        EXPECT_EQ(v.v, v.y == 200.0f ? -1.0f : 1.0f);
        // The bitwise and of the four bytes is 255 only if every one of them is.
        EXPECT_EQ(v.rgba[0] & v.rgba[1] & v.rgba[2] & v.rgba[3], 255);
    }

    gfx::test::stepFrame(0.1f);
    EXPECT_EQ(FakeGL::getDrawCallCount(), drawsBefore + 2);
}

TEST_F(CCQ7TestNodeTest, ADrawOfANodeWithoutItsBufferDrawsNothing) {
    // (a script may call the draw of a node it made without init: the copy has no room for the square)
    gfx::RefPtr<CCQ7TestNode> node(new CCQ7TestNode());
    // The pointer above holds its own reference. Releasing the one from new leaves it as sole
    // owner, so the node goes at the end of the test.
    node->release();
    const unsigned int drawsBefore = FakeGL::getDrawCallCount();
    // Called directly, without a scene or a frame, so no other node can add to the draw count.
    node->onDraw(gfx::Mat4(), 0);
    EXPECT_EQ(FakeGL::getDrawCallCount(), drawsBefore);
    EXPECT_EQ(node->getVertexCount(), 0);
}

TEST_F(CCQ7TestNodeTest, DestructionDeletesTheBuffer) {
    const std::size_t before = FakeGL::getBufferCount();
    CCQ7TestNode* node = CCQ7TestNode::create();
    ASSERT_NE(node, nullptr);
    // The name is read while the node still lives, because after the frame only this copy can be
    // used. The node was not added to a scene, so nothing keeps it past that frame.
    const gfx::GLuint buffer = node->getVertexBuffer();
    EXPECT_EQ(FakeGL::getBufferCount(), before + 1);
    gfx::test::stepFrame(0.1f);  // the autorelease pool drains: the node goes
    EXPECT_EQ(gl::glIsBuffer(buffer), gl::GL_FALSE);
    EXPECT_EQ(FakeGL::getBufferCount(), before);
}

}  // namespace
