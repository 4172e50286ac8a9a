// @file Tests of the step sequencer: skips land on the next skip point only, pending steps run over stepped time
// and are cancelled by a skip, and the front-only removal of skip points.
#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Node.h"
#include "host/engine/Scene.h"
#include "story/cSkipFunction.h"

namespace {

class SkipFunctionTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
        node = gfx::Node::create();
        scene->addChild(node);
        for (int step : {0, 1, 2, 3}) steps.stepFunctions.emplace(step, [this, step] { ran.push_back(step); });
    }
    void TearDown() override { gfx::test::resetEngine(); }
    static void wait(float seconds) { gfx::test::stepFrames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    gfx::Scene* scene = nullptr;
    gfx::Node* node = nullptr;
    cSkipFunction steps;
    std::vector<int> ran;  ///< the steps whose functions ran, in order
};

TEST_F(SkipFunctionTest, ASkipJumpsToTheNextSkipPointAheadAndCancelsThePendingStep) {
    const struct {
        const char* what;
        std::list<int> points;
        int current;
        int key;
        int step;                 ///< the current step after the skip
        std::vector<int> at;      ///< functions run by the skip itself
        std::list<int> left;      ///< skip points after the skip
        std::vector<int> later;   ///< functions run once the pending delay is over
    } cases[] = {
        {"no skip point left", {}, 1, 0, 1, {}, {}, {1}},
        {"during the intro", {2, 3}, 1, 0, 2, {2}, {2, 3}, {2}},
        {"already at the skip point", {2, 3}, 2, 0, 2, {}, {2, 3}, {2}},
        {"a higher key drops the point below", {2, 3}, 2, 3, 3, {3}, {3}, {3}},
        {"a key above every point", {2, 3}, 1, 4, 1, {}, {}, {1}},
        {"at the first step", {2, 3}, 0, 1, 2, {2}, {2, 3}, {2}},
    };
    for (const auto& c : cases) {
        ran.clear();
        node->stopAllActions();
        steps.skipPoints = c.points;
        steps.UpdateFunction(c.current, 1.0f, node);
        steps.ProcessSkip(node, c.key);
        EXPECT_EQ(c.step, steps.currentStep) << c.what;
        EXPECT_EQ(c.at, ran) << c.what;
        EXPECT_EQ(c.left, steps.skipPoints) << c.what;
        wait(1.2f);
        EXPECT_EQ(c.later, ran) << c.what << ": the pending step runs only when no skip happened";
    }
}

TEST_F(SkipFunctionTest, StepsRunAfterTheirDelaysOnlyWithANodeAndOnlyForARegisteredStep) {
    steps.UpdateFunction(2, 0.0f, nullptr);
    EXPECT_EQ(0, steps.currentStep) << "no node: not even the step changes";
    wait(0.5f);
    EXPECT_TRUE(ran.empty());

    steps.stepFunctions.erase(1);
    steps.UpdateFunction(1, 0.0f, node);
    EXPECT_EQ(1, steps.currentStep);
    wait(0.2f);
    EXPECT_TRUE(ran.empty()) << "step 1 has no function: the next one is not called instead";

    steps.UpdateFunction(3, 0.5f, node);
    wait(0.4f);
    EXPECT_TRUE(ran.empty()) << "0.4 s of 0.5 s";
    wait(0.2f);
    EXPECT_EQ(std::vector<int>{3}, ran);
}

TEST_F(SkipFunctionTest, SkipPointsGoFromTheFrontOnlyAndCanBeDroppedAfterADelay) {
    steps.skipPoints = {2, 3, 5};
    steps.RemoveSkipType(3);
    EXPECT_EQ((std::list<int>{3, 5}), steps.skipPoints);
    steps.skipPoints = {2, 1, 5};  // not rising: removal stops at the first point at or above the key
    steps.RemoveSkipType(2);
    EXPECT_EQ((std::list<int>{2, 1, 5}), steps.skipPoints);

    steps.skipPoints = {2, 3};
    steps.AfterTimetoRemoveSkipType(nullptr, 0.0f, 3);
    steps.AfterTimetoRemoveSkipType(node, 0.5f, 3);
    wait(0.4f);
    EXPECT_EQ((std::list<int>{2, 3}), steps.skipPoints);
    wait(0.2f);
    EXPECT_EQ(std::list<int>{3}, steps.skipPoints);
    steps.UpdateFunction(2, 5.0f, node);
    steps.ProcessSkip(node, 0);
    EXPECT_EQ(3, steps.currentStep) << "with point 2 gone a skip lands on 3";
    EXPECT_EQ(std::vector<int>{3}, ran);
}

}  // namespace
