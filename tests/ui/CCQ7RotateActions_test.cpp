// @file Tests of the rotation-part actions: stepped angles, frame-rate independence, wrong targets.
#include "ui/CCQ7RotateActions.h"

#include <functional>

#include "tests/ui/CustomActionFixture.h"
#include "ui/CCQ7Node.h"

namespace {

using gfx::Vec3;

// The fixture adds nothing of its own; it gives these tests their own suite name on top of the
// node and stepping helpers they inherit.
class CCQ7RotateActionsTest : public CustomActionFixture {};

// Each axis gets its own check within 1e-5, since angles built up over steps carry float rounding.
// The text in `when` tells a failure halfway from one at the end.
void expectAngles(const Vec3& actual, const Vec3& expected, const char* when) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5) << when;
    EXPECT_NEAR(actual.y, expected.y, 1e-5) << when;
    EXPECT_NEAR(actual.z, expected.z, 1e-5) << when;
}

TEST_F(CCQ7RotateActionsTest, RotationsStepTheAnglesOfTheRotationPart) {
    struct Row {
        const char* name;
        // A factory, so an action is made only when its row runs it on a node.
        std::function<gfx::FiniteTimeAction*()> make;  ///< 1 s actions
        Vec3 mid, end;                                  ///< from start angles (0.2, 0, -1)
    };
    const Row rows[] = {
        {"rotate to", [] { return CCQ7ActRotateTo::actionWithDuration(1.0f, Vec3(1.2f, 2.0f, 1.0f)); },
         {0.7f, 1.0f, 0.0f}, {1.2f, 2.0f, 1.0f}},
        {"rotate by", [] { return CCQ7ActRotateBy::create(1.0f, Vec3(0.0f, 0.1f, 2.0f)); },
         {0.2f, 0.05f, 0.0f}, {0.2f, 0.1f, 1.0f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CCQ7Node* node = addNode<CCQ7Node>();
        // The start angles separate the two kinds: on z, "to" ends at its own 1, while "by" 2 ends
        // at -1 + 2 = 1. On x, "to" is halfway at (0.2 + 1.2) / 2 = 0.7.
        node->setRadian(0.2f, 0.0f, -1.0f);
        node->runAction(row.make());
        step(0.5f);
        expectAngles(node->getRadian(), row.mid, "mid");
        step(0.5f);
        expectAngles(node->getRadian(), row.end, "end");
        EXPECT_TRUE(node->isRotateEnabled());
        node->removeFromParent();
    }
}

TEST_F(CCQ7RotateActionsTest, RotateByEndsAtTheSameAnglesAtAnyFrameRate) {
    const int rates[] = {30, 60, 45};
    for (int fps : rates) {
        SCOPED_TRACE(fps);
        CCQ7Node* node = addNode<CCQ7Node>();
        node->runAction(CCQ7ActRotateBy::create(1.0f, Vec3(0.0f, 0.1f, 0.0f)));
        // Five frames beyond the second cover a sum of rounded frame times that falls just short
        // of 1 s, and show that a finished action turns the node no further.
        gfx::test::stepFrames(fps + 5, 1.0f / static_cast<float>(fps));
        expectAngles(node->getRadian(), Vec3(0.0f, 0.1f, 0.0f), "end");
        node->removeFromParent();
    }
}

TEST_F(CCQ7RotateActionsTest, InstantActionsSetAnglesAndPivot) {
    CCQ7Node* node = addNode<CCQ7Node>();
    node->runAction(gfx::Sequence::create(CCQ7InstRotateSetRadian::create(Vec3(0.5f, 0.25f, 0.125f)),
                                          CCQ7InstRotateSetAxis::actionWithPosition(gfx::Vec2(30, 40), true),
                                          nullptr));
    // One short step must finish both instant actions of the sequence.
    step(0.016f);
    expectAngles(node->getRadian(), Vec3(0.5f, 0.25f, 0.125f), "set radian");
    EXPECT_EQ(node->getRotateAxis(), gfx::Vec2(30, 40));
    EXPECT_EQ(node->getEyePos(), gfx::Vec2(30, 40));
}

TEST_F(CCQ7RotateActionsTest, ATargetWithoutRotationPartMakesThemPlainDelays) {
    struct Row {
        const char* name;
        std::function<gfx::FiniteTimeAction*()> make;
    };
    const Row rows[] = {
        {"rotate to", [] { return CCQ7ActRotateTo::actionWithDuration(1.0f, Vec3(1, 1, 1)); }},
        {"rotate by", [] { return CCQ7ActRotateBy::create(1.0f, Vec3(1, 1, 1)); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A plain engine node, which has no rotation part for the actions to drive.
        gfx::Node* node = addNode();
        bool done = false;
        runThenFlag(node, row.make(), &done);
        step(0.5f);
        // The action must still use up its whole second, so whatever follows it in a sequence
        // keeps its timing.
        EXPECT_FALSE(done);
        step(0.5f);
        EXPECT_TRUE(done);
        // The engine's own rotation must not serve as a substitute for the absent part.
        EXPECT_EQ(node->getRotation(), 0.0f);
    }
    gfx::Node* plain = addNode();
    plain->runAction(CCQ7InstRotateSetRadian::create(Vec3(1, 1, 1)));
    plain->runAction(CCQ7InstRotateSetAxis::actionWithPosition(gfx::Vec2(1, 1), true));
    step(0.016f);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

TEST_F(CCQ7RotateActionsTest, NoCopiesOrReverses) {
    // Copying and reversing give null, so a caller that wants another action has to build it
    // through its factory.
    EXPECT_EQ(CCQ7ActRotateTo::actionWithDuration(1.0f, Vec3())->clone(), nullptr);
    EXPECT_EQ(CCQ7ActRotateBy::create(1.0f, Vec3())->reverse(), nullptr);
    EXPECT_EQ(CCQ7InstRotateSetRadian::create(Vec3())->clone(), nullptr);
}

}  // namespace
