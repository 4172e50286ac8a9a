// @file The action manager: runs the actions of every node, once per scheduler tick.
#pragma once

#include <cstddef>
#include <vector>

namespace gfx {

class Action;
class Node;

/// Owns the running actions of every target node.
///
/// Points of attention:
/// - A node's actions run only while the node is not paused; a node that is not
///   running (not in the running scene) keeps its actions paused.
/// - Actions are retained while they run and released when done or removed; the
///   target is retained while it has actions.
/// - A finished action is removed in the tick where it finished, so
///   getActionByTag answers null once it is done.
/// - Removing actions (or the target) from inside an action callback is safe: while
///   update runs, removed actions and targets stay alive until it returns.
/// - Removing an action does not call its stop(); a finished action gets stop().
/// - Actions added during update take their first step in the next update.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    /// Retains and starts `action` on `target` (startWithTarget at once). `paused`
    /// holds a target that had no actions until resumeTarget (nodes pass true when
    /// they are not running); a target that has actions keeps its state. Refused
    /// with a log line: a null argument, an action already running.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    /// Stops the first running action of the target with that tag; nothing when none.
    void removeActionByTag(int tag, Node* target);
    /// The first running action with that tag, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    /// Advances every running action of every unpaused target by dt seconds.
    void update(float dt);
    /// Seconds until the first running action of an unpaused target that lasts a time ends (0 for one that ends
    /// at the next update; an action repeated for ever never ends), or -1 when there is none.
    double secondsToNextEnd() const;

private:
    struct Element;
    Element* find(const Node* target) const;
    /// Removes the action in that slot (deferred to the end of update while updating).
    void removeActionAt(Element* element, std::size_t index);
    /// Detaches the element, then releases its actions and its target.
    void dropElement(Element* element);
    /// After update: clears null slots and drops elements left without actions.
    void compact();

    std::vector<Element*> elements_;     ///< one entry per target with actions
    Element* current_ = nullptr;         ///< target being stepped in update
    bool currentSalvaged_ = false;       ///< current target lost all actions in its step
    bool updating_ = false;              ///< inside update: removals leave null slots
};

}  // namespace gfx
