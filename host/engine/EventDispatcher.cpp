// @file The event dispatcher.
#include "host/engine/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "host/engine/Director.h"
#include "host/engine/EngineLog.h"
#include "host/engine/Event.h"
#include "host/engine/Node.h"
#include "host/engine/Scene.h"
#include "host/engine/Touch.h"

namespace gfx {
namespace {

// Draw order of the running scene: index per node, in visit order.
void collectDrawOrder(Node* node, std::unordered_map<const Node*, std::size_t>& order) {
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // The loop stops at the first child with z 0 or more, so it relies on children sorted by local
    // z order. A parent with children at z -1 and 0 gets index 1, between their 0 and 2; a higher
    // index is drawn later and lies on top.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectDrawOrder(children[i], order);
    order.emplace(node, order.size());
    for (; i < children.size(); ++i) collectDrawOrder(children[i], order);
}

// Runs one callback with the listener and its node held, and the node as the current target.
template <class F>
void invoke(EventListener* listener, Event* event, F&& callback) {
    // Read and retained before the call, because the callback may remove the listener, which
    // clears its node, or drop the last other reference to either.
    Node* node = listener->getAssociatedNode();
    listener->retain();
    if (node) node->retain();
    // Put back afterwards, so a callback that dispatches the same event again finds its own target
    // still set.
    Node* previous = event->getCurrentTarget();
    event->setCurrentTarget(node);
    callback();
    event->setCurrentTarget(previous);
    if (node) node->release();
    listener->release();
}

}  // namespace

EventDispatcher::~EventDispatcher() {
    // With the count at zero, removeAt releases each listener at once instead of parking it for a
    // dispatch that will not end.
    dispatching_ = 0;
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("EventDispatcher: scene-graph listener without a node refused");
        return;
    }
    add(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    // ordered() tells the groups apart by this number: below 0 runs before the scene graph, above
    // 0 after it, and 0 is the graph itself.
    if (fixedPriority == 0) {
        log("EventDispatcher: fixed priority 0 is reserved for scene-graph listeners; refused");
        return;
    }
    add(listener, nullptr, fixedPriority);
}

void EventDispatcher::add(EventListener* listener, Node* node, int fixedPriority) {
    if (!listener) {
        log("EventDispatcher: null listener refused");
        return;
    }
    // The flag is also set for listeners still waiting in pendingAdd_, so a second add during the
    // same dispatch is refused too.
    if (listener->registered_) {
        log("EventDispatcher: listener %p is already registered; register a clone", static_cast<void*>(listener));
        return;
    }
    listener->retain();
    listener->registered_ = true;
    // The node is kept without a retain and canReceive dereferences it, so a node's listeners must
    // be removed before the node is destroyed.
    listener->node_ = node;
    listener->fixedPriority_ = fixedPriority;
    // Later registrations get higher numbers, which settles the order between listeners of equal
    // priority or on the same node.
    listener->serial_ = nextSerial_++;
    // Held back until the outermost dispatch ends: a listener added in a callback gets neither the
    // current event nor one dispatched from inside it.
    if (dispatching_ > 0) {
        pendingAdd_.push_back(listener);
        return;
    }
    listeners_.push_back(listener);
}

void EventDispatcher::removeAt(std::size_t index) {
    EventListener* listener = listeners_[index];
    listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(index));
    // Takes effect at once: a running dispatch still has the pointer in its ordered copy, but
    // canReceive now refuses it.
    listener->registered_ = false;
    listener->node_ = nullptr;
    if (listener->getType() == EventListener::Type::TouchOneByOne) {
        // Forgets claimed touches, so a listener registered again does not receive the rest of a
        // touch from its earlier registration.
        static_cast<EventListenerTouchOneByOne*>(listener)->claimed_.clear();
    }
    if (dispatching_ > 0) {
        released_.push_back(listener);  // an ongoing dispatch may still hold a pointer to it
        return;
    }
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it != listeners_.end()) {
        removeAt(static_cast<std::size_t>(it - listeners_.begin()));
        return;
    }
    auto pending = std::find(pendingAdd_.begin(), pendingAdd_.end(), listener);
    if (pending != pendingAdd_.end()) {
        pendingAdd_.erase(pending);
        listener->registered_ = false;
        listener->node_ = nullptr;
        // pendingAdd_ fills only while a dispatch runs, so the reference taken by add is parked
        // here and dropped by finishDispatch.
        released_.push_back(listener);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    // Walks backwards because removeAt shifts the later entries down: erasing index 2 leaves 0 and
    // 1 where they were.
    for (std::size_t i = listeners_.size(); i-- > 0;) {
        if (listeners_[i]->node_ == node) removeAt(i);
    }
    for (std::size_t i = pendingAdd_.size(); i-- > 0;) {
        if (pendingAdd_[i]->node_ == node) removeEventListener(pendingAdd_[i]);
    }
    if (!recursive) return;
    for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeAllEventListeners() {
    while (!listeners_.empty()) removeAt(listeners_.size() - 1);
    while (!pendingAdd_.empty()) removeEventListener(pendingAdd_.back());
    // Outside a dispatch nothing else would drop the references that pending listeners left in
    // released_.
    if (dispatching_ == 0) finishDispatch();
}

// A scene-graph listener hears events only while its node runs and is not paused; a fixed one
// needs just to be registered and enabled. The dispatch loops ask again right before each call, as
// an earlier callback may have changed the answer.
bool EventDispatcher::canReceive(const EventListener* listener) const {
    if (!listener->registered_ || !listener->isEnabled()) return false;
    const Node* node = listener->node_;
    if (!node) return listener->fixedPriority_ != 0;
    return node->isRunning() && !node->isPaused();
}

// Builds a new list for each call, so callbacks may add or remove listeners while a dispatch walks
// its own copy. Fixed priorities -5 and 3 with two graph listeners give -5, the graph pair, then
// 3.
std::vector<EventListener*> EventDispatcher::ordered(EventListener::Type type) const {
    std::vector<EventListener*> negative, graph, positive;
    for (EventListener* l : listeners_) {
        if (l->getType() != type || !canReceive(l)) continue;
        if (l->fixedPriority_ < 0) {
            negative.push_back(l);
        } else if (l->fixedPriority_ > 0) {
            positive.push_back(l);
        } else {
            graph.push_back(l);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
        // std::sort does not keep equal elements in order, so the serial makes registration order
        // decide.
        return a->serial_ < b->serial_;
    };
    std::sort(negative.begin(), negative.end(), byPriority);
    std::sort(positive.begin(), positive.end(), byPriority);

    std::unordered_map<const Node*, std::size_t> drawOrder;
    if (Scene* scene = Director::getInstance()->getRunningScene()) collectDrawOrder(scene, drawOrder);
    // Nodes outside the running scene have no draw index. They must go before the sort, where
    // drawOrder[] would insert them with index 0 and treat them as drawn first.
    graph.erase(std::remove_if(graph.begin(), graph.end(),
                               [&](const EventListener* l) { return drawOrder.count(l->node_) == 0; }),
                graph.end());
    std::sort(graph.begin(), graph.end(), [&](const EventListener* a, const EventListener* b) {
        std::size_t da = drawOrder[a->node_], db = drawOrder[b->node_];
        if (da != db) return da > db;  // top-most drawn first
        return a->serial_ < b->serial_;
    });

    std::vector<EventListener*> all;
    all.reserve(negative.size() + graph.size() + positive.size());
    all.insert(all.end(), negative.begin(), negative.end());
    all.insert(all.end(), graph.begin(), graph.end());
    all.insert(all.end(), positive.begin(), positive.end());
    return all;
}

std::vector<EventListener*> EventDispatcher::getListenersInDispatchOrder(EventListener::Type type) const {
    return ordered(type);
}

// Returns how many callbacks ran, or 0 for a null event, a disabled dispatcher or a custom event,
// which reaches no listener here.
int EventDispatcher::dispatchEvent(Event* event) {
    if (!event || !enabled_) return 0;
    // A count and not a flag, since callbacks may dispatch further events; pending adds and
    // releases wait until the outermost call brings it back to 0.
    ++dispatching_;
    int delivered = 0;
    switch (event->getType()) {
        case Event::Type::Touch:
            delivered = dispatchTouch(static_cast<EventTouch*>(event));
            break;
        case Event::Type::Keyboard:
            delivered = dispatchKey(event, ordered(EventListener::Type::Keyboard));
            break;
        case Event::Type::Controller:
            delivered = dispatchKey(event, ordered(EventListener::Type::Controller));
            break;
        case Event::Type::Custom:
            break;
    }
    --dispatching_;
    if (dispatching_ == 0) finishDispatch();
    return delivered;
}

int EventDispatcher::dispatchTouch(EventTouch* event) {
    // One order serves the whole event. The stop flag belongs to the event too, so stopping a
    // Began at its first touch also keeps the remaining touches from being offered.
    std::vector<EventListener*> order = ordered(EventListener::Type::TouchOneByOne);
    int delivered = 0;
    for (Touch* touch : event->getTouches()) {
        if (!touch) continue;
        if (event->getEventCode() == EventTouch::EventCode::Began) {
            delivered += dispatchTouchBegan(event, touch, order);
        } else {
            delivered += dispatchTouchTracked(event, touch, order);
        }
    }
    return delivered;
}

// Walks the listeners as a Began would, but calls onTouchProbe in place of onTouchBegan and
// records no claim.
TouchClaim EventDispatcher::probeTouch(Touch* touch) const {
    if (!touch || !enabled_) return TouchClaim::None;
    TouchClaim met = TouchClaim::None;
    for (EventListener* l : ordered(EventListener::Type::TouchOneByOne)) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
        if (!listener->onTouchBegan) continue;
        // Without a probe the outcome cannot be told in advance, and Unknown ends the search on
        // the next lines.
        const TouchClaim claim = listener->onTouchProbe ? listener->onTouchProbe(touch) : TouchClaim::Unknown;
        if (claim == TouchClaim::None) continue;
        // A background that does not swallow lets a real touch travel on, so it is only
        // remembered: a button further down wins over it, and it is the answer when nothing else
        // claims.
        if (claim != TouchClaim::Background || listener->swallowsClaimedTouch()) return claim;
        met = claim;
    }
    return met;
}

int EventDispatcher::dispatchTouchBegan(EventTouch* event, Touch* touch, const std::vector<EventListener*>& order) {
    int delivered = 0;
    for (EventListener* l : order) {
        if (event->isStopped()) break;
        if (!canReceive(l)) continue;  // removed, disabled or paused by an earlier callback
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
        if (!listener->onTouchBegan) continue;
        bool claimed = false;
        // Called through a copy, so a callback that replaces or clears onTouchBegan does not
        // destroy the function it is running in.
        auto began = listener->onTouchBegan;
        invoke(listener, event, [&] { claimed = began(touch, event); });
        // Counts calls, not claims: a listener that declines the touch still counts as having
        // received it.
        ++delivered;
        if (!claimed) continue;
        // A listener removed in its own callback had its claims cleared by removeAt and must not
        // get one back; the second test keeps an id from being listed twice.
        if (listener->registered_ && !listener->isTracking(touch->getID())) {
            listener->claimed_.push_back(touch->getID());
        }
        // A claimed touch stays swallowed even when its listener went away in the callback.
        if (listener->swallowsClaimedTouch()) break;
    }
    return delivered;
}

int EventDispatcher::dispatchTouchTracked(EventTouch* event, Touch* touch,
                                          const std::vector<EventListener*>& order) {
    const EventTouch::EventCode code = event->getEventCode();
    const int id = touch->getID();
    const bool finishing = code == EventTouch::EventCode::Ended || code == EventTouch::EventCode::Cancelled;
    int delivered = 0;
    for (EventListener* l : order) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
        if (!listener->isTracking(id)) continue;
        // A stop keeps later listeners from moves and ends, but a cancel still reaches each
        // claimant able to receive it, so that none is left waiting in a pressed state.
        if (event->isStopped() && code != EventTouch::EventCode::Cancelled) break;
        if (!canReceive(listener)) continue;
        std::function<void(Touch*, Event*)> callback;
        if (code == EventTouch::EventCode::Moved) callback = listener->onTouchMoved;
        if (code == EventTouch::EventCode::Ended) callback = listener->onTouchEnded;
        if (code == EventTouch::EventCode::Cancelled) callback = listener->onTouchCancelled;
        if (finishing) {
            auto& c = listener->claimed_;
            // Dropped before the callback, so a nested dispatch from inside it cannot deliver the
            // end of this touch to the listener twice.
            c.erase(std::remove(c.begin(), c.end(), id), c.end());
        }
        if (!callback) continue;
        invoke(listener, event, [&] { callback(touch, event); });
        ++delivered;
    }
    // Goes through listeners_ because the ordered copy lacks those that could not receive. If a
    // paused listener kept its claim on id 3, the next touch with id 3 would send it moves it
    // never claimed.
    if (finishing) {
        // Listeners skipped above (paused, outside the scene, after a stop) let go too.
        for (EventListener* l : listeners_) {
            if (l->getType() != EventListener::Type::TouchOneByOne) continue;
            auto& c = static_cast<EventListenerTouchOneByOne*>(l)->claimed_;
            c.erase(std::remove(c.begin(), c.end(), id), c.end());
        }
    }
    return delivered;
}

// Keys are not claimed or swallowed; they pass down the order until a listener stops the event.
// The casts rely on dispatchEvent handing over listeners of the event's own type.
int EventDispatcher::dispatchKey(Event* event, const std::vector<EventListener*>& order) {
    int delivered = 0;
    for (EventListener* l : order) {
        if (event->isStopped()) break;
        if (!canReceive(l)) continue;
        std::function<void(int, Event*)> callback;
        int code = 0;
        if (l->getType() == EventListener::Type::Keyboard) {
            auto* e = static_cast<EventKeyboard*>(event);
            auto* k = static_cast<EventListenerKeyboard*>(l);
            callback = e->isPressed() ? k->onKeyPressed : k->onKeyReleased;
            code = e->getKeyCode();
        } else {
            auto* e = static_cast<EventController*>(event);
            auto* c = static_cast<EventListenerController*>(l);
            callback = e->isKeyDown() ? c->onKeyDown : c->onKeyUp;
            code = e->getKeyCode();
        }
        // A listener with no function for this direction is passed over and does not count as a
        // receiver.
        if (!callback) continue;
        invoke(l, event, [&] { callback(code, event); });
        ++delivered;
    }
    return delivered;
}

void EventDispatcher::finishDispatch() {
    std::vector<EventListener*> added;
    // Both lists are swapped into locals first: a release may destroy a listener, and what its
    // callbacks captured may call the dispatcher again and change the members during the loop.
    added.swap(pendingAdd_);
    for (EventListener* l : added) listeners_.push_back(l);
    std::vector<EventListener*> released;
    released.swap(released_);
    for (EventListener* l : released) l->release();
}

}  // namespace gfx
