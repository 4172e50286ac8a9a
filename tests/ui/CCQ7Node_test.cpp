// @file Tests of the renderer-drawn node base and its 3D rotation part.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLProgram.h"
#include "host/engine/Scene.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7Node.h"
#include "ui/CQ7GLGfxV3.h"

namespace {

class CCQ7NodeTest : public ::testing::Test {
protected:
    void SetUp() override { gfx::test::resetEngine(); }
    void TearDown() override { gfx::test::resetEngine(); }
};

/// Counts the onDraw calls and keeps the last transform.
class ProbeNode : public CCQ7Node {
public:
    static ProbeNode* create() {
        auto* node = new ProbeNode();
        node->init();
        node->autorelease();
        return node;
    }
    void onDraw(const gfx::Mat4& transform, std::uint32_t flags) override {
        ++draws;
        lastTransform = transform;
        CCQ7Node::onDraw(transform, flags);
    }
    int draws = 0;
    gfx::Mat4 lastTransform;
};

gfx::Vec3 apply(const gfx::Mat4& m, const gfx::Vec3& p) { return m.transformPoint(p); }

}  // namespace

TEST_F(CCQ7NodeTest, ColourAndOpacityAreStoredWithoutCascading) {
    CCQ7Node* parent = CCQ7Node::node();
    ASSERT_NE(nullptr, parent);
    CCQ7Node* child = CCQ7Node::node();
    parent->addChild(child);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);

    EXPECT_EQ(gfx::Color4B(255, 255, 255, 255), parent->getColor4B());
    parent->setOpacity(40);
    parent->setColor(gfx::Color3B(10, 20, 30));
    EXPECT_EQ(gfx::Color4B(10, 20, 30, 40), parent->getColor4B());
    EXPECT_EQ(255, child->getOpacity());
    EXPECT_EQ(gfx::Color3B::WHITE, child->getColor());
    EXPECT_EQ(255, child->getDisplayedOpacity());
    parent->setIsOpacityModifyRGB(true);
    EXPECT_FALSE(parent->getIsOpacityModifyRGB());
}

TEST_F(CCQ7NodeTest, DrawQueuesOneCommandThatDrawsWithTheVisitTransformAndOptionalBound) {
    gfx::Scene* scene = gfx::Scene::create();
    gfx::Director::getInstance()->runWithScene(scene);
    ProbeNode* node = ProbeNode::create();
    ASSERT_NE(nullptr, node->getGLProgram());
    EXPECT_EQ(gfx::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, node->getGLProgram()->getKey());
    node->setPosition(30, 40);
    node->setContentSize(gfx::Size(10, 10));
    node->setGlobalZOrder(3.0f);
    scene->addChild(node);

    gfx::test::stepFrame(0.016f);
    EXPECT_EQ(1, node->draws);
    EXPECT_FLOAT_EQ(30.0f, node->lastTransform.m[12]);
    EXPECT_FLOAT_EQ(40.0f, node->lastTransform.m[13]);
    bool found = false;
    for (const auto& command : gfx::test::executedCommands()) {
        if (command.node != node) continue;
        found = true;
        EXPECT_EQ(gfx::RenderCommand::Type::Custom, command.type);
        EXPECT_FLOAT_EQ(3.0f, command.globalZOrder);
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(0u, gfx::FakeGL::getDrawCallCount());

    node->enableDrawBound(true);
    gfx::test::stepFrame(0.016f);
    EXPECT_EQ(2, node->draws);
    EXPECT_EQ(1u, gfx::FakeGL::getDrawCallCount());
    EXPECT_EQ(gfx::gl::GL_LINE_LOOP, gfx::FakeGL::getLastDrawMode());

    node->retain();
    node->selfDestroyAndCleanup();
    EXPECT_EQ(nullptr, node->getParent());
    EXPECT_EQ(1u, node->getReferenceCount());
    node->release();
}

TEST_F(CCQ7NodeTest, RotationPivotsAndDegreesConvert) {
    CCQ7Node* node = CCQ7Node::node();
    EXPECT_FALSE(node->isRotateEnabled());
    EXPECT_TRUE(node->getRotateMatrix().isIdentity());

    node->setAXIS(10.0f, 0.0f, false);
    EXPECT_TRUE(node->getRotateMatrix().isIdentity()) << "no rotation is built while disabled";
    node->setRotate(0, 0, 90, 0.0f);
    EXPECT_TRUE(node->isRotateEnabled());
    EXPECT_NEAR(90 * 0.017453f, node->getRadian().z, 1e-6f);
    // A quarter turn about (10, 0): the pivot stays, (20, 0) goes to (10, 10).
    const gfx::Vec3 pivot = apply(node->getRotateMatrix(), gfx::Vec3(10, 0, 0));
    const gfx::Vec3 moved = apply(node->getRotateMatrix(), gfx::Vec3(20, 0, 0));
    EXPECT_NEAR(10.0f, pivot.x, 1e-3f);
    EXPECT_NEAR(0.0f, pivot.y, 1e-3f);
    EXPECT_NEAR(10.0f, moved.x, 1e-3f);
    EXPECT_NEAR(10.0f, moved.y, 1e-3f);

    node->disableRotate();
    EXPECT_FALSE(node->isRotateEnabled());
    EXPECT_FALSE(node->getRotateMatrix().isIdentity()) << "disabling keeps the matrix";
}

TEST_F(CCQ7NodeTest, FieldOfViewBuildsThePerspectiveOnlyForANonZeroTangent) {
    gfx::gl::glViewport(0, 0, 1280, 720);
    CCQ7Node* node = CCQ7Node::node();
    node->setFovy(0.0f);
    EXPECT_FLOAT_EQ(0.0f, node->getFovyTangent());
    EXPECT_TRUE(node->getViewProjectionMatrix().isIdentity());

    node->setFovy(90.0f);
    EXPECT_NEAR(1.0f, node->getFovyTangent(), 1e-6f);
    const gfx::Mat4 vp = node->getViewProjectionMatrix();
    EXPECT_FALSE(vp.isIdentity());
    // The origin lies on the view axis: it projects to the centre.
    const gfx::Vec3 p = apply(vp, gfx::Vec3(0, 0, 0));
    EXPECT_NEAR(0.0f, p.x, 1e-5f);
    EXPECT_NEAR(0.0f, p.y, 1e-5f);

    node->setFovy(0.0f);
    EXPECT_EQ(vp, node->getViewProjectionMatrix()) << "a zero tangent leaves the matrix as it was";

    const gfx::Mat4 parent = gfx::Mat4::createTranslation(5, 6, 0);
    EXPECT_EQ(parent * vp, node->multipleParentTransform(parent));
}

TEST_F(CCQ7NodeTest, RotationDrawsThroughTheCurrentGLHandlerOnlyWhileEnabled) {
    gfx::gl::glViewport(0, 0, 1280, 720);
    gfx::Director* director = gfx::Director::getInstance();
    using Stack = gfx::Director::MatrixStack;
    CCQ7Node* node = CCQ7Node::node();
    CQ7GLGfxV3 handler(node->getGLProgram());
    const std::size_t depth = director->getMatrixStackDepth(Stack::ModelView);

    node->_onBeforeDraw(true);
    EXPECT_EQ(depth, director->getMatrixStackDepth(Stack::ModelView)) << "disabled: nothing";

    node->setRotate(10, 0, 0, 60.0f);
    node->_onBeforeDraw(true);
    EXPECT_EQ(depth + 1, director->getMatrixStackDepth(Stack::ModelView));
    EXPECT_EQ(node->getViewProjectionMatrix(), director->getMatrix(Stack::ModelView));
    node->_onAfterDraw(false);
    EXPECT_EQ(depth + 1, director->getMatrixStackDepth(Stack::ModelView));
    node->_onAfterDraw(true);
    EXPECT_EQ(depth, director->getMatrixStackDepth(Stack::ModelView));
}

namespace {

/// Counts its visits and keeps the director's model-view matrix and stack depth of the last one.
class VisitProbe : public gfx::Node {
public:
    GFX_CREATE_FUNC(VisitProbe)
    void visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) override {
        ++visits;
        gfx::Director* director = gfx::Director::getInstance();
        modelView = director->getMatrix(gfx::Director::MatrixStack::ModelView);
        depth = director->getMatrixStackDepth(gfx::Director::MatrixStack::ModelView);
        gfx::Node::visit(renderer, parentTransform, parentFlags);
    }
    using gfx::Node::visit;
    int visits = 0;
    gfx::Mat4 modelView;
    std::size_t depth = 0;
};

VisitProbe* probeAt(gfx::Node* parent, float x, float y, float w, float h, int z = 0) {
    VisitProbe* probe = VisitProbe::create();
    probe->setPosition(x, y);
    probe->setContentSize(gfx::Size(w, h));
    parent->addChild(probe, z);
    return probe;
}

}  // namespace

TEST_F(CCQ7NodeTest, CullingSkipsOnlyTheChildrenWhollyOutsideTheBound) {
    CCQ7Node* node = CCQ7Node::node();
    node->setContentSize(gfx::Size(40, 40));
    struct Row {
        const char* name;
        float x, y, w, h;
        int z;
        bool visited;
    };
    const Row rows[] = {
        {"inside", 10, 10, 10, 10, 0, true},
        {"across the edge", 35, -5, 10, 10, 0, true},
        {"right of it", 41, 10, 10, 10, 0, false},
        {"below it, behind the node", 10, -20, 10, 10, -1, false},
        {"a point inside", 20, 20, 0, 0, 0, true},
        {"a point outside", 50, 50, 0, 0, 0, false},
    };
    std::vector<VisitProbe*> probes;
    for (const Row& row : rows) probes.push_back(probeAt(node, row.x, row.y, row.w, row.h, row.z));
    node->visit();
    for (VisitProbe* probe : probes) EXPECT_EQ(probe->visits, 1) << "off: every child";
    node->enableCullChildrenWithBound(true);
    node->visit();
    for (std::size_t i = 0; i < probes.size(); ++i) {
        EXPECT_EQ(probes[i]->visits, rows[i].visited ? 2 : 1) << rows[i].name;
    }
    node->setVisible(false);
    node->visit();
    EXPECT_EQ(probes[0]->visits, 2) << "a hidden node visits nothing";
}

TEST_F(CCQ7NodeTest, WithPushMatrixTheSubtreeIsVisitedUnderTheNodesWorldTransform) {
    using Stack = gfx::Director::MatrixStack;
    gfx::Director* director = gfx::Director::getInstance();
    CCQ7Node* node = CCQ7Node::node();
    node->setPosition(100, 50);
    CCQ7Layer* layer = CCQ7Layer::create();
    layer->setPosition(7, 8);
    node->addChild(layer);
    VisitProbe* underNode = probeAt(node, 0, 0, 1, 1, -1);
    VisitProbe* underLayer = probeAt(layer, 0, 0, 1, 1);
    const std::size_t depth = director->getMatrixStackDepth(Stack::ModelView);
    const gfx::Mat4 before = director->getMatrix(Stack::ModelView);

    node->visit();
    EXPECT_EQ(underNode->modelView, before) << "off: the stack is left alone";
    EXPECT_EQ(underLayer->depth, depth);

    node->enableUsePushMatrixOnVisit(true);
    node->visit();
    EXPECT_EQ(underNode->depth, depth + 1);
    EXPECT_EQ(underNode->modelView.transformPoint(gfx::Vec2(0, 0)), gfx::Vec2(100, 50));
    EXPECT_EQ(underLayer->modelView.transformPoint(gfx::Vec2(0, 0)), gfx::Vec2(100, 50)) << "the layer's is off";
    layer->enableUsePushMatrixOnVisit(true);
    node->visit();
    EXPECT_EQ(underLayer->depth, depth + 2);
    EXPECT_EQ(underLayer->modelView.transformPoint(gfx::Vec2(0, 0)), gfx::Vec2(107, 58));
    EXPECT_EQ(director->getMatrixStackDepth(Stack::ModelView), depth) << "popped after the visit";
    EXPECT_EQ(director->getMatrix(Stack::ModelView), before);
}
