// @file Tests of the relative moves and jumps, the scroll-text move and the self-removing delay.
#include "ui/CCLocalActions.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/ScopedTempDir.h"
#include "tests/ui/CustomActionFixture.h"
#include "ui/CCScrollText.h"
#include "ui/RemoveSelfDelayTime.h"

namespace {

using gfx::Vec2;

// Runs moves and jumps on nodes over stepped frames and compares positions. The relative actions
// add only the change since their previous step to the node's current position, so several can run
// together and outside changes survive. The move to a local position instead drives the scroll
// offset of a scroll text and merely waits on other nodes. The last tests cover a delay that takes
// its node out of the parent when it ends.
class CCLocalActionsTest : public CustomActionFixture {};

// One path: the actions come from a function, so that they are created when the row is run and not
// while the table is built.
struct PathRow {
    const char* name;
    std::function<std::vector<gfx::FiniteTimeAction*>()> make;  ///< 1 s actions run together
    std::vector<Vec2> positions;  ///< offsets from the start after each 0.25 s step
};

TEST_F(CCLocalActionsTest, RelativeMovesAndJumpsFollowTheirPathsAndAddUp) {
    // A jump adds height x 4f(1 - f) to its linear offset, f being the fraction within the current
    // arc. For offset (40, 20) and height 10 at 0.25 s that is 7.5 + 5 = 12.5 for y.
    const PathRow rows[] = {
        {"move", [] { return std::vector<gfx::FiniteTimeAction*>{CCLocalMoveBy::create(1.0f, Vec2(100, 0))}; },
         {{25, 0}, {50, 0}, {75, 0}, {100, 0}}},
        {"two moves together",
         [] {
             return std::vector<gfx::FiniteTimeAction*>{CCLocalMoveBy::create(1.0f, Vec2(100, 0)),
                                                        CCLocalMoveBy::create(1.0f, Vec2(0, 50))};
         },
         {{25, 12.5f}, {50, 25}, {75, 37.5f}, {100, 50}}},
        // Two arcs of 30 points that come back to the start.
        {"jump in place",
         [] { return std::vector<gfx::FiniteTimeAction*>{CCLocalJumpBy::create(1.0f, Vec2(0, 0), 30, 2)}; },
         {{0, 30}, {0, 0}, {0, 30}, {0, 0}}},
        {"jump with offset",
         [] { return std::vector<gfx::FiniteTimeAction*>{CCLocalJumpBy::create(1.0f, Vec2(40, 20), 10, 1)}; },
         {{10, 12.5f}, {20, 20}, {30, 22.5f}, {40, 20}}},
        {"jump plus move",
         [] {
             return std::vector<gfx::FiniteTimeAction*>{CCLocalJumpBy::create(1.0f, Vec2(0, 0), 30, 2),
                                                        CCLocalMoveBy::create(1.0f, Vec2(100, 0))};
         },
         {{25, 30}, {50, 0}, {75, 30}, {100, 0}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        gfx::Node* node = addNode();
        // A start away from the origin shows that the offsets are added to it.
        node->setPosition(10, 20);
        for (gfx::FiniteTimeAction* action : row.make()) node->runAction(action);
        for (std::size_t i = 0; i < row.positions.size(); ++i) {
            step(0.25f);
            EXPECT_NEAR(node->getPositionX(), 10 + row.positions[i].x, 1e-3) << "step " << i;
            EXPECT_NEAR(node->getPositionY(), 20 + row.positions[i].y, 1e-3) << "step " << i;
        }
        node->removeFromParent();
    }
}

TEST_F(CCLocalActionsTest, MoveAddsToPositionChangesMadeMeanwhile) {
    gfx::Node* node = addNode();
    node->runAction(CCLocalMoveBy::create(1.0f, Vec2(100, 0)));
    step(0.5f);
    // The second half adds another 50 to the new x of 0 and nothing to y. Interpolating from a
    // remembered start would end at (100, 0) and lose this change.
    node->setPosition(0, 300);
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 300.0f);
}

TEST_F(CCLocalActionsTest, PreviousFractionIsResetByCreationNotByRestart) {
    gfx::Node* node = addNode();
    CCLocalMoveBy* move = CCLocalMoveBy::create(1.0f, Vec2(100, 0));
    // Held here because the finished action is run a second time; the node's reference ends with
    // the run.
    gfx::RefPtr<CCLocalMoveBy> keep(move);
    node->runAction(move);
    step(1.0f);
    ASSERT_FLOAT_EQ(node->getPositionX(), 100.0f);
    node->runAction(move);  // restarted: the first step measures from the last fraction (1)
    // The stored fraction is still 1, so this step adds (0.5 - 1) x 100 = -50 and the node goes
    // back from 100 to 50.
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f);
    // A copy starts fresh.
    node->stopAllActions();
    // The copy's fraction starts at 0, so the step adds 50 to the 50 already there.
    node->runAction(move->clone());
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(CCLocalActionsTest, ClonesAndReversesKeepTheClass) {
    CCLocalMoveBy* move = CCLocalMoveBy::create(2.0f, Vec2(10, -4));
    auto* moveCopy = dynamic_cast<CCLocalMoveBy*>(move->clone());
    ASSERT_NE(moveCopy, nullptr);
    EXPECT_EQ(moveCopy->getOffset(), Vec2(10, -4));
    auto* moveBack = dynamic_cast<CCLocalMoveBy*>(move->reverse());
    ASSERT_NE(moveBack, nullptr);
    EXPECT_EQ(moveBack->getOffset(), Vec2(-10, 4));
    EXPECT_EQ(moveBack->getDuration(), 2.0f);

    // A reversed jump ends at the start again with the same arcs.
    gfx::Node* node = addNode();
    CCLocalJumpBy* jump = CCLocalJumpBy::create(1.0f, Vec2(40, 0), 10, 1);
    ASSERT_NE(dynamic_cast<CCLocalJumpBy*>(jump->clone()), nullptr);
    // The reverse negates the offset but not the height: halfway back x is 20 while y is at the
    // top of the arc, 10.
    node->runAction(gfx::Sequence::create(jump, jump->reverse(), nullptr));
    step(1.0f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 40.0f);
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20.0f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 10.0f);
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);
    EXPECT_NEAR(node->getPositionY(), 0.0f, 1e-4);
}

TEST_F(CCLocalActionsTest, LocalMoveToDrivesTheScrollPositionOfAScrollText) {
    testsupport::ScopedTempDir folder("localmove");
    const std::string font = folder.file("tovi.ttf");
    std::ofstream(font) << "font";
    CCScrollText* text = CCScrollText::scrollTextWithFile(font.c_str(), 32, 0, gfx::Rect(0, 0, 100, 40));
    ASSERT_NE(text, nullptr);
    CCScrollText::Option option;
    option.mode = 0;
    option.automatic = 0;
    text->setOption(option);
    scene->addChild(text);
    text->setText("aaaaa aaaaa aaaaa aaaaa");  // four rows: it scrolls, so it has a local position
    ASSERT_NE(text->getScrollData(), nullptr);
    text->setPosition(5, 5);
    text->setLocalPosition(Vec2(0, 40));
    // Starts from the local position set just before: 40 - 100 x 0.5 = -10 at half time. The
    // node's own position must stay at (5, 5).
    text->runAction(CCLocalMoveTo::create(1.0f, Vec2(0, -60)));
    step(0.5f);
    EXPECT_EQ(text->getLocalPosition(), Vec2(0, -10));
    step(0.5f);
    EXPECT_EQ(text->getLocalPosition(), Vec2(0, -60));
    EXPECT_EQ(text->getPosition(), Vec2(5, 5));
    EXPECT_EQ(CCLocalMoveTo::create(1.0f, Vec2())->clone(), nullptr);
    EXPECT_EQ(CCLocalMoveTo::create(1.0f, Vec2())->reverse(), nullptr);
}

TEST_F(CCLocalActionsTest, LocalMoveToOnAnotherNodeIsAPlainDelay) {
    gfx::Node* node = addNode();
    node->setPosition(5, 5);
    bool done = false;
    // The flag shows that the full second is waited out although nothing moves, so actions queued
    // behind it keep their timing.
    runThenFlag(node, CCLocalMoveTo::create(1.0f, Vec2(0, -60)), &done);
    step(0.5f);
    EXPECT_FALSE(done);
    step(0.5f);
    EXPECT_TRUE(done);
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
}

TEST_F(CCLocalActionsTest, RemoveSelfDelayRemovesItsTargetWhenTheTimeHasPassed) {
    struct Row {
        const char* name;
        std::function<gfx::FiniteTimeAction*()> make;  ///< lasts 1 s in all
    };
    const Row rows[] = {
        {"alone", [] { return RemoveSelfDelayTime::create(1.0f); }},
        {"last part of a sequence",
         [] { return gfx::Sequence::create(gfx::DelayTime::create(0.5f), RemoveSelfDelayTime::create(0.5f), nullptr); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Keeps the node alive after its parent lets go, so that it can still be inspected.
        gfx::RefPtr<gfx::Node> node(addNode());
        node->runAction(row.make());
        // An endless action is there to prove the clean-up; it would still be counted if the node
        // were only detached.
        node->runAction(gfx::RepeatForever::create(gfx::RotateBy::create(1.0f, 90.0f)));
        step(0.75f);
        EXPECT_EQ(node->getParent(), scene);
        step(0.25f);
        EXPECT_EQ(node->getParent(), nullptr);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);  // removed with clean-up
    }
}

TEST_F(CCLocalActionsTest, RemoveSelfDelayCopiesAreTheSameDelay) {
    RemoveSelfDelayTime* delay = RemoveSelfDelayTime::create(0.75f);
    for (gfx::Action* copy : {static_cast<gfx::Action*>(delay->clone()), static_cast<gfx::Action*>(delay->reverse())}) {
        auto* same = dynamic_cast<RemoveSelfDelayTime*>(copy);
        ASSERT_NE(same, nullptr);
        EXPECT_EQ(same->getDuration(), 0.75f);
    }
}

TEST_F(CCLocalActionsTest, StoppingTheNodesActionsEarlySkipsTheRemoval) {
    gfx::Node* node = addNode();
    node->runAction(RemoveSelfDelayTime::create(1.0f));
    step(0.5f);
    // The removal belongs to the end of the delay, so a stopped delay leaves the node in its
    // parent.
    node->stopAllActions();
    step(1.0f);
    EXPECT_EQ(node->getParent(), scene);
}

}  // namespace
