// @file A popup's timed effect as numbered steps with skip points a touch may jump to.
#include "story/cSkipFunction.h"

#include "host/engine/Actions.h"
#include "host/engine/Node.h"

// Keeps one pending step on a node: UpdateFunction stores the step and queues a delayed call, and
// CalltoNextFunction reads the stored step when the delay ends. ProcessSkip takes the short way,
// cancelling the queue and running the front skip point.
cSkipFunction::~cSkipFunction() {
    stepFunctions.clear();
    skipPoints.clear();
}

void cSkipFunction::UpdateFunction(int step, float delay, gfx::Node* node) {
    if (!node) return;
    currentStep = step;
    // The callback captures a bare `this`, so the node's actions must end before this object does.
    node->runAction(gfx::Sequence::create(gfx::DelayTime::create(delay),
                                          gfx::CallFunc::create([this] { CalltoNextFunction(); })));
}

void cSkipFunction::CalltoNextFunction() {
    const auto found = stepFunctions.find(currentStep);
    if (found != stepFunctions.end() && found->second) found->second();
}

void cSkipFunction::AfterTimetoRemoveSkipType(gfx::Node* node, float delay, int step) {
    if (!node) return;
    node->runAction(gfx::Sequence::create(gfx::DelayTime::create(delay),
                                          gfx::CallFunc::create([this, step] { RemoveSkipType(step); })));
}

void cSkipFunction::RemoveSkipType(int step) {
    while (!skipPoints.empty() && skipPoints.front() < step) skipPoints.pop_front();
}

void cSkipFunction::ProcessSkip(gfx::Node* node, int step) {
    if (skipPoints.empty()) return;
    RemoveSkipType(step);
    // With points 3 and 7, current step 3 and argument 4, 3 is dropped and 7 runs; a point equal
    // to the current step never restarts it.
    if (skipPoints.empty() || skipPoints.front() <= currentStep) return;
    // Must precede the call below, whose function may queue new actions on this node; pending
    // RemoveSkipType calls are cancelled too.
    if (node) node->stopAllActions();
    currentStep = skipPoints.front();
    CalltoNextFunction();
}
