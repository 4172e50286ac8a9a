// @file A popup's timed effect as numbered steps with skip points a touch may jump to.
#pragma once

#include <functional>
#include <list>
#include <map>

namespace gfx {
class Node;
}

/// Step sequencer taken as a second base by a popup that plays a skippable effect: one function per step,
/// the steps a skip may land on, and the step that runs or is waited for. The delays run as actions on a
/// node the caller names, so stopping that node's actions cancels a pending step.
///
/// Points of attention:
/// - A second function for the same step is ignored (`stepFunctions.emplace`).
/// - Skip points are appended in rising order and only ever removed from the front.
/// - Main thread only.
class cSkipFunction {
public:
    cSkipFunction() = default;
    virtual ~cSkipFunction();
    cSkipFunction(const cSkipFunction&) = delete;
    cSkipFunction& operator=(const cSkipFunction&) = delete;

    /// The current step becomes `step` and the node calls `CalltoNextFunction` after `delay` seconds;
    /// nothing at all without a node.
    void UpdateFunction(int step, float delay, gfx::Node* node);
    /// Runs the function registered for exactly the current step, when there is one.
    void CalltoNextFunction();
    /// After `delay` seconds on the node, `RemoveSkipType(step)`; nothing without a node.
    void AfterTimetoRemoveSkipType(gfx::Node* node, float delay, int step);
    /// Drops the front skip points below `step`.
    void RemoveSkipType(int step);
    /// Drops the skip points below `step`; when the first one left lies beyond the current step, stops the
    /// node's actions and runs that step at once.
    void ProcessSkip(gfx::Node* node, int step);

    std::map<int, std::function<void()>> stepFunctions;  ///< the function of each step
    std::list<int> skipPoints;                           ///< steps a skip may land on, rising
    int currentStep = 0;                                 ///< the step that runs or is waited for
};
