// @file Tests of the action manager: ownership, lookup, pausing and removal from inside call-backs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionProbe.h"
#include "host/engine/ActionManager.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/Node.h"

using namespace gfx;
using action_test::ActionFixture;
using action_test::Probe;

namespace {

/// A node that reports its destruction.
class TrackedNode : public Node {
public:
    // The flag belongs to the caller and has to outlive the node, which writes to it on
    // destruction.
    static TrackedNode* create(bool* destroyed) {
        auto* node = new TrackedNode();
        node->init();
        node->destroyed_ = destroyed;
        node->autorelease();
        return node;
    }
    // Writes through the pointer without a check, so a tracked node has to come from create(),
    // which sets it.
    ~TrackedNode() override { *destroyed_ = true; }

private:
    bool* destroyed_ = nullptr;
};

ActionManager* manager() { return Director::getInstance()->getActionManager(); }

}  // namespace

class ActionManagerTest : public ActionFixture {};

TEST_F(ActionManagerTest, RetainsActionsWhileTheyRunAndTargetsWhileTheyHaveActions) {
    step(0.0f);  // drains the pool: the scene holds the node
    // Counted after the pool is drained; a reference still pending there would vanish in a later
    // step and spoil the comparison at the end.
    const unsigned int nodeRefs = node->getReferenceCount();
    std::vector<std::string> none;
    Probe* probe = Probe::create(0.1f, &none, "p");
    probe->retain();  // observe it after the manager lets go
    node->runAction(probe);
    EXPECT_EQ(nodeRefs + 1, node->getReferenceCount());
    step(0.05f);
    // The first step has also dropped the probe's autorelease reference, which leaves exactly two
    // owners.
    EXPECT_EQ(2u, probe->getReferenceCount()) << "ours and the manager's";
    step(0.05f);
    // The two steps of 0.05 add up to the duration of 0.1. The manager lets go of the action and
    // of the node in that same step, so the node's count is back at its starting value.
    EXPECT_EQ(1u, probe->getReferenceCount()) << "released in the tick it finished";
    EXPECT_EQ(nodeRefs, node->getReferenceCount());
    probe->release();
}

TEST_F(ActionManagerTest, GetActionByTagAnswersNullFromTheTickTheActionFinished) {
    Action* move = MoveBy::create(0.1f, Vec2(1.0f, 0.0f));
    move->setTag(10009);
    node->runAction(move);
    // Starts as non-null, so the null expected below proves that the call-back ran and its lookup
    // failed.
    Action* seenInCall = move;
    // Added after the move and just as long, so both end in one tick with the move stepped first.
    // The call then looks up a tag whose action has finished moments before.
    node->runAction(Sequence::create(DelayTime::create(0.1f),
                                     CallFunc::create([&] { seenInCall = node->getActionByTag(10009); }), nullptr));
    step(0.05f);
    EXPECT_EQ(move, node->getActionByTag(10009));
    EXPECT_EQ(2u, node->getNumberOfRunningActions());
    step(0.05f);
    EXPECT_EQ(nullptr, node->getActionByTag(10009));
    EXPECT_EQ(nullptr, seenInCall) << "a call-back later in the same tick already sees it gone";
    EXPECT_EQ(0u, node->getNumberOfRunningActions());
}

TEST_F(ActionManagerTest, StopActionByTagStopsOnlyTheFirstWithThatTagWithoutCallingStop) {
    Probe* first = Probe::create(1.0f, &journal, "first");
    Probe* second = Probe::create(1.0f, &journal, "second");
    first->retain();  // read after its removal
    first->setTag(101);
    second->setTag(101);
    node->runAction(first);
    node->runAction(second);
    node->stopActionByTag(101);
    // The lookup takes the first match in the order of adding; with the first probe gone, the same
    // tag now leads to the second.
    EXPECT_EQ(second, node->getActionByTag(101));
    node->stopActionByTag(999);  // none: nothing happens
    EXPECT_EQ(1u, node->getNumberOfRunningActions());
    step(0.1f);
    EXPECT_EQ(0, first->updates);
    EXPECT_EQ(1, second->updates);
    node->stopAction(second);
    EXPECT_EQ(nullptr, node->getActionByTag(101));
    // Neither stopActionByTag nor stopAction writes a stop entry, so code that relies on stop()
    // for its tidying up does not get it when an action is removed.
    EXPECT_EQ("first:start second:start", journalText()) << "removal is not a stop";
    first->release();
}

TEST_F(ActionManagerTest, TheSameActionAddedTwiceIsRefused) {
    Action* move = MoveBy::create(1.0f, Vec2(10.0f, 0.0f));
    node->runAction(move);
    Node* other = Node::create();
    scene->addChild(other);
    // An action can have one target at a time. Both the call for another node and the repeated
    // call for the same node are refused with a log line, and the running action goes on
    // undisturbed.
    other->runAction(move);
    node->runAction(move);
    EXPECT_TRUE(logged("already running"));
    EXPECT_EQ(1u, node->getNumberOfRunningActions());
    EXPECT_EQ(0u, other->getNumberOfRunningActions());
    step(0.5f);
    // Half a second of a one-second move by 10 gives 5. An action listed twice would have been
    // stepped twice and stood at 10.
    EXPECT_NEAR(5.0f, node->getPositionX(), 1e-4) << "stepped once per frame";
}

TEST_F(ActionManagerTest, ANodeRemovingItselfInACallInsideASequenceStaysAliveUntilTheStepReturns) {
    bool destroyed = false;
    // Once the first step drains the pool, the node is held by the scene and by the manager. The
    // call-back takes away the scene's hold and clears the node's actions while the manager is
    // still stepping one of them.
    TrackedNode* self = TrackedNode::create(&destroyed);
    scene->addChild(self);
    // Starts at -1, so the 10 expected later shows that the call-back ran and could read the node
    // after its removal.
    float xInCall = -1.0f;
    self->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(10.0f, 0.0f)), CallFunc::create([&] {
                                         self->removeFromParentAndCleanup(true);
                                         xInCall = self->getPositionX();  // still alive here
                                         EXPECT_EQ(0u, self->getNumberOfRunningActions());
                                     }),
                                     MoveBy::create(0.1f, Vec2(10.0f, 0.0f)), note("after"), nullptr));
    step(0.05f);
    EXPECT_FALSE(destroyed);
    step(0.05f);
    EXPECT_FLOAT_EQ(10.0f, xInCall);
    EXPECT_TRUE(destroyed) << "released once the step returned";
    // Gives the second move and the note ample time to run, had the sequence survived the removal.
    step(0.2f);
    EXPECT_EQ("", journalText()) << "the removed sequence does not run on";
}

TEST_F(ActionManagerTest, RemoveSelfRemovesTheTargetWithCleanUp) {
    bool destroyed = false;
    TrackedNode* self = TrackedNode::create(&destroyed);
    scene->addChild(self);
    Node* child = Node::create();
    self->addChild(child);
    // The child runs an endless action, so the removal takes place with a descendant that still
    // has something running.
    child->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
    self->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), nullptr));
    step(0.1f);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(1u, scene->getChildrenCount()) << "only the fixture node is left";

    bool keptDestroyed = false;
    TrackedNode* kept = TrackedNode::create(&keptDestroyed);
    // Removal takes away the scene's hold, so this reference keeps the node readable for the
    // checks and makes the moment of its destruction predictable.
    kept->retain();
    scene->addChild(kept);
    kept->runAction(Sequence::create(RemoveSelf::create(false), MoveBy::create(0.1f, Vec2(5.0f, 0.0f)), nullptr));
    // A step of zero is enough, as RemoveSelf takes no time and stands first in the sequence. The
    // move behind it keeps the sequence running.
    step(0.0f);
    EXPECT_EQ(nullptr, kept->getParent());
    EXPECT_EQ(1u, kept->getNumberOfRunningActions()) << "without clean-up the node keeps its actions";
    // The waiting sequence still holds the node through the manager. It has to go first, or the
    // release below would not be the last one and the node would live on.
    kept->stopAllActions();
    kept->release();
    EXPECT_TRUE(keptDestroyed);
}

TEST_F(ActionManagerTest, CallBacksMayStopOrStartActionsOfAnyNodeSafely) {
    Node* other = Node::create();
    scene->addChild(other);
    // This sequence is added first and so is stepped first. Its call-back clears actions that are
    // still due in the same tick: the probe on its own node and the move on the other one. It then
    // starts a new action on the node it has just cleared.
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                         other->stopAllActions();
                                         node->stopAllActions();
                                         node->runAction(MoveBy::create(0.1f, Vec2(0.0f, 10.0f)));
                                     }),
                                     nullptr));
    Probe* sibling = Probe::create(1.0f, &journal, "sibling");
    sibling->retain();  // read after its removal
    node->runAction(sibling);
    other->runAction(MoveBy::create(1.0f, Vec2(100.0f, 0.0f)));
    step(0.1f);
    EXPECT_FLOAT_EQ(0.0f, other->getPositionX()) << "stopped before its turn in this tick";
    EXPECT_EQ(0, sibling->updates) << "removed before its turn in this tick";
    sibling->release();
    EXPECT_FLOAT_EQ(0.0f, node->getPositionY()) << "an action added in a tick first steps in the next";
    EXPECT_EQ(1u, node->getNumberOfRunningActions());
    step(0.05f);
    // Half of the 0.1-second move by 10 gives 5, so the added action counts its time from the tick
    // after the call-back.
    EXPECT_NEAR(5.0f, node->getPositionY(), 1e-4);

    // The same again for the whole manager: everything is removed while it is stepping, and the
    // other node's new move must not get its turn.
    node->runAction(CallFunc::create([] { manager()->removeAllActions(); }));
    other->runAction(MoveBy::create(1.0f, Vec2(100.0f, 0.0f)));
    step(0.1f);
    EXPECT_EQ(0u, node->getNumberOfRunningActions());
    EXPECT_EQ(0u, other->getNumberOfRunningActions());
    EXPECT_FLOAT_EQ(0.0f, other->getPositionX());
}

TEST_F(ActionManagerTest, ActionsAddedDuringATickFirstStepInTheNext) {
    // Has no actions yet, so the call-back below makes it a new target in the middle of a tick,
    // while the other move joins a target already being stepped. Both ways of adding must wait for
    // the next tick.
    Node* fresh = Node::create();
    scene->addChild(fresh);
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                         node->runAction(MoveBy::create(0.2f, Vec2(20.0f, 0.0f)));
                                         fresh->runAction(MoveBy::create(0.2f, Vec2(0.0f, 20.0f)));
                                     }),
                                     nullptr));
    step(0.1f);
    EXPECT_FLOAT_EQ(0.0f, node->getPositionX()) << "same target";
    EXPECT_FLOAT_EQ(0.0f, fresh->getPositionY()) << "new target";
    step(0.1f);
    // One step of 0.1 is half of the 0.2-second move by 20, hence 10. A move that had also counted
    // the tick in which it was added would be at its end.
    EXPECT_NEAR(10.0f, node->getPositionX(), 1e-4);
    EXPECT_NEAR(10.0f, fresh->getPositionY(), 1e-4);
}

// The usual "fade out, remove, then report" sequence: parts after the removal run
// in the same step, the target still alive.
TEST_F(ActionManagerTest, PartsAfterARemovalInTheSameStepStillRun) {
    bool destroyed = false;
    TrackedNode* self = TrackedNode::create(&destroyed);
    scene->addChild(self);
    // Becomes true only if the call runs, the node has not been destroyed yet and the call
    // receives that same node.
    bool aliveInCall = false;
    // Removal and call take no time, so both fall due in the step that ends the fade. This differs
    // from a part that needs time after the removal, such as a second move, which is not reached.
    self->runAction(Sequence::create(FadeOut::create(0.1f), RemoveSelf::create(),
                                     CallFuncN::create([&](Node* n) { aliveInCall = !destroyed && n == self; }),
                                     nullptr));
    step(0.1f);
    EXPECT_TRUE(aliveInCall);
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionManagerTest, ActionsOfANodeOutsideTheRunningSceneWaitUntilItEnters) {
    Node* loose = Node::create();
    // The node is in no scene, so its action is added in a paused state. The manager still holds
    // the node, which keeps it alive through the steps below without a parent.
    loose->runAction(MoveBy::create(0.1f, Vec2(10.0f, 0.0f)));
    EXPECT_TRUE(manager()->isTargetPaused(loose));
    step(0.05f);
    step(0.05f);
    EXPECT_FLOAT_EQ(0.0f, loose->getPositionX());
    EXPECT_EQ(1u, loose->getNumberOfRunningActions()) << "kept alive and waiting";
    scene->addChild(loose);
    EXPECT_FALSE(manager()->isTargetPaused(loose));
    // The 0.1 seconds spent waiting do not count: the move begins at zero and reaches 5 after half
    // its time.
    step(0.05f);
    EXPECT_NEAR(5.0f, loose->getPositionX(), 1e-4);

    // Moved between parents without clean-up: paused while out, resumed where it lands.
    Node* holder = Node::create();
    scene->addChild(holder);
    // Keeps the node alive between its two parents by a reference of the test's own, given back
    // once the new parent has it.
    loose->retain();
    // Passing false leaves the action in place, merely paused; with clean-up it would be removed
    // and there would be nothing to resume.
    loose->removeFromParentAndCleanup(false);
    step(0.05f);
    EXPECT_NEAR(5.0f, loose->getPositionX(), 1e-4);
    holder->addChild(loose);
    loose->release();
    step(0.05f);
    EXPECT_FLOAT_EQ(10.0f, loose->getPositionX());
}

TEST_F(ActionManagerTest, PausedTargetsAndAPausedDirectorHoldActions) {
    // The move covers 10 in each 0.1 seconds, so the position shows directly how much time has
    // counted. Three steps of 0.1 pass under a pause and add nothing; the steps of 0.1, 0.1 and
    // 0.2 between them make up the full 0.4.
    node->runAction(MoveBy::create(0.4f, Vec2(40.0f, 0.0f)));
    node->pause();
    step(0.1f);
    EXPECT_FLOAT_EQ(0.0f, node->getPositionX());
    node->resume();
    step(0.1f);
    EXPECT_NEAR(10.0f, node->getPositionX(), 1e-4);

    // Frames are still stepped while the director is paused, but the actions do not advance,
    // although the node itself is not paused.
    Director::getInstance()->pause();
    step(0.1f);
    EXPECT_NEAR(10.0f, node->getPositionX(), 1e-4);
    Director::getInstance()->resume();
    step(0.1f);
    EXPECT_NEAR(20.0f, node->getPositionX(), 1e-4);

    // Pausing through the manager has the same effect on the actions as pausing the node.
    manager()->pauseTarget(node);
    EXPECT_TRUE(manager()->isTargetPaused(node));
    step(0.1f);
    manager()->resumeTarget(node);
    step(0.2f);
    EXPECT_FLOAT_EQ(40.0f, node->getPositionX());
}

TEST_F(ActionManagerTest, NullArgumentsAreRefusedAndUnknownTargetsAnswerEmpty) {
    manager()->addAction(nullptr, node, false);
    manager()->addAction(DelayTime::create(1.0f), nullptr, false);
    EXPECT_TRUE(logged("null"));
    // Has never run an action, so the manager has no entry for it. Queries give null, zero or
    // false, and removals do nothing.
    Node* stranger = Node::create();
    EXPECT_EQ(nullptr, manager()->getActionByTag(1, stranger));
    EXPECT_EQ(0u, manager()->getNumberOfRunningActionsInTarget(stranger));
    EXPECT_FALSE(manager()->isTargetPaused(stranger));
    manager()->removeAllActionsFromTarget(stranger);
    manager()->removeActionByTag(1, stranger);
    manager()->removeAction(nullptr);
    // A pause is not remembered for a target without actions, so pausing before the first action
    // is added through the manager has no effect.
    manager()->pauseTarget(stranger);
    EXPECT_FALSE(manager()->isTargetPaused(stranger)) << "no actions, nothing to pause";
}

TEST_F(ActionManagerTest, SecondsToNextEndIsTheFirstEndOfTheTimedActionsThatRun) {
    step(0.0f);
    EXPECT_DOUBLE_EQ(-1.0, manager()->secondsToNextEnd()) << "none";
    node->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
    EXPECT_DOUBLE_EQ(-1.0, manager()->secondsToNextEnd()) << "an action repeated for ever never ends";

    // Two timed actions now compete, with 0.4 and 0.25 seconds. After the first step about 0.15 is
    // left of the sequence and 0.3 of the move, so the smaller value is reported.
    node->runAction(MoveBy::create(0.4f, Vec2(40.0f, 0.0f)));
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(Sequence::create(DelayTime::create(0.25f), note("called"), nullptr));
    step(0.1f);
    const double first = manager()->secondsToNextEnd();
    EXPECT_GT(first, 0.0);
    EXPECT_LE(first, 0.25) << "the sequence ends first";
    step(0.1f);
    // A second step of 0.1 leaves about 0.05 of the sequence.
    EXPECT_NEAR(first - 0.1, manager()->secondsToNextEnd(), 1e-5) << "counts down with the frames";

    // With the sequence paused, the move is the next to end, with about 0.2 left, which is more
    // than the 0.15 measured at first.
    other->pause();
    const double move = manager()->secondsToNextEnd();
    EXPECT_GT(move, first) << "a paused target's actions are left out: the move";
    EXPECT_LE(move, 0.4);
    other->resume();
    // Long enough for the resumed sequence and the move to finish, which leaves the endless
    // rotation alone and brings back -1.
    step(0.5f);
    EXPECT_EQ("called", journalText());
    EXPECT_DOUBLE_EQ(-1.0, manager()->secondsToNextEnd()) << "both ended; the rotation runs on";
}
