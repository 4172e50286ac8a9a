// @file The action manager: runs the actions of every node, once per scheduler tick.
#include "host/engine/ActionManager.h"

#include <algorithm>

#include "host/engine/Action.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/EngineLog.h"
#include "host/engine/Node.h"

namespace gfx {

/// The actions of one target.
///
/// While the manager is updating, a removed action leaves a null slot and an
/// element that lost all its actions stays listed (its target still retained)
/// until update ends; outside update both go at once.
struct ActionManager::Element {
    Node* target = nullptr;        ///< retained while the element exists
    std::vector<Action*> actions;  ///< retained, in the order added; null = removed during update
    bool paused = false;           ///< actions held

    bool empty() const {
        return std::none_of(actions.begin(), actions.end(), [](const Action* a) { return a != nullptr; });
    }
};

ActionManager::ActionManager() = default;

double ActionManager::secondsToNextEnd() const {
    double first = -1.0;
    for (const Element* element : elements_) {
        if (!element || element->paused) continue;
        for (const Action* action : element->actions) {
            const auto* timed = dynamic_cast<const ActionInterval*>(action);
            if (!timed || dynamic_cast<const RepeatForever*>(action) || timed->isDone()) continue;
            const double left = std::max(0.0, static_cast<double>(timed->getDuration()) - timed->getElapsed());
            if (first < 0.0 || left < first) first = left;
        }
    }
    return first;
}

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
    for (Element* element : elements_) {
        if (element->target == target) return element;
    }
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager::addAction: null %s refused", action ? "target" : "action");
        return;
    }
    for (const Element* element : elements_) {
        if (std::find(element->actions.begin(), element->actions.end(), action) != element->actions.end()) {
            log("ActionManager::addAction: the action is already running; run a clone instead");
            return;
        }
    }
    Element* element = find(target);
    if (!element) {
        element = new Element();
        element->target = target;
        element->paused = paused;
        target->retain();
        elements_.push_back(element);
    } else if (element->empty()) {
        element->paused = paused;  // its actions were all removed during this update: a fresh start
    }
    action->retain();
    element->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::dropElement(Element* element) {
    elements_.erase(std::find(elements_.begin(), elements_.end(), element));
    Node* target = element->target;
    std::vector<Action*> actions;
    actions.swap(element->actions);
    delete element;
    for (Action* action : actions) {
        if (action) action->release();
    }
    target->release();
}

void ActionManager::removeActionAt(Element* element, std::size_t index) {
    Action* action = element->actions[index];
    element->actions[index] = nullptr;
    if (!updating_) {
        element->actions.erase(element->actions.begin() + static_cast<std::ptrdiff_t>(index));
        if (element->actions.empty()) dropElement(element);
    } else if (element == current_ && element->empty()) {
        currentSalvaged_ = true;
    }
    action->release();
}

void ActionManager::removeAllActions() {
    if (!updating_) {
        while (!elements_.empty()) dropElement(elements_.front());
        return;
    }
    std::vector<Action*> held;
    for (Element* element : elements_) {
        for (Action*& action : element->actions) {
            if (action) held.push_back(action);
            action = nullptr;
        }
    }
    if (current_) currentSalvaged_ = true;
    for (Action* action : held) action->release();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    if (!updating_) {
        dropElement(element);
        return;
    }
    std::vector<Action*> held;
    for (Action*& action : element->actions) {
        if (action) held.push_back(action);
        action = nullptr;
    }
    if (element == current_) currentSalvaged_ = true;
    for (Action* action : held) action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // Look first at the element of the action's own target, then everywhere.
    Element* first = find(action->getOriginalTarget());
    std::vector<Element*> order;
    if (first) order.push_back(first);
    for (Element* element : elements_) {
        if (element != first) order.push_back(element);
    }
    for (Element* element : order) {
        auto it = std::find(element->actions.begin(), element->actions.end(), action);
        if (it != element->actions.end()) {
            removeActionAt(element, static_cast<std::size_t>(it - element->actions.begin()));
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        const Action* action = element->actions[i];
        if (action && action->getTag() == tag) {
            removeActionAt(element, i);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* element = find(target);
    if (!element) return nullptr;
    for (Action* action : element->actions) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    if (!element) return 0;
    return static_cast<std::size_t>(
        std::count_if(element->actions.begin(), element->actions.end(), [](const Action* a) { return a; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt) {
    if (updating_) return;  // an action drove the frame loop from inside its step
    updating_ = true;
    // Elements are not deleted while updating_, so the snapshot stays valid; targets
    // that get their first action during this update wait for the next one.
    const std::vector<Element*> snapshot = elements_;
    for (Element* element : snapshot) {
        if (element->paused) continue;
        current_ = element;
        currentSalvaged_ = false;
        const std::size_t count = element->actions.size();  // later additions wait for the next update
        for (std::size_t i = 0; i < count && !currentSalvaged_ && !element->paused; ++i) {
            Action* action = element->actions[i];
            if (!action) continue;
            action->retain();  // survives its own removal inside step()
            action->step(dt);
            if (element->actions[i] == action && action->isDone()) {
                action->stop();
                if (element->actions[i] == action) {
                    element->actions[i] = nullptr;
                    action->release();
                }
            }
            action->release();
        }
        current_ = nullptr;
        currentSalvaged_ = false;
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    std::vector<Element*> dead;
    for (auto it = elements_.begin(); it != elements_.end();) {
        Element* element = *it;
        auto& actions = element->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        if (actions.empty()) {
            dead.push_back(element);
            it = elements_.erase(it);
        } else {
            ++it;
        }
    }
    // Released after the list is consistent: a target's destructor may call back in.
    for (Element* element : dead) {
        Node* target = element->target;
        delete element;
        target->release();
    }
}

}  // namespace gfx
