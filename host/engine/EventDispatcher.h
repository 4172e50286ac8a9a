// @file The event dispatcher: registers listeners and delivers touch, keyboard and controller events in order.
#pragma once

#include <vector>

#include "host/engine/EventListener.h"
#include "host/engine/Ref.h"

namespace gfx {

class Event;
class EventTouch;
class Node;
class Touch;

/// Holds the registered listeners and delivers events to them; owned by the director.
///
/// Order of delivery, within one listener family:
///   1. fixed priorities below 0, ascending;
///   2. scene-graph listeners from the top-most drawn node down (the reverse of the
///      running scene's draw order; listeners of one node in registration order);
///   3. fixed priorities above 0, ascending. Equal fixed priorities in registration order.
/// Scene-graph listeners whose node is not running, is paused or is not in the running
/// scene are skipped; visibility is not tested.
///
/// Points of attention:
/// - A listener added during a dispatch is first offered the next event. A listener
///   removed during a dispatch gets nothing more, also in the dispatch under way; it
///   is released after the dispatch.
/// - The listener and its node are retained while a callback runs, so a callback may
///   remove both.
/// - A stopped event (`stopPropagation`) reaches no later listener, except that an
///   ended or cancelled touch is still released by every listener tracking it.
/// - A cancelled touch (code 3) is delivered to every listener tracking its id.
/// - Registering a listener twice, a null listener or fixed priority 0 is refused with
///   a log line.
/// - Main thread only.
class EventDispatcher : public Ref {
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    /// Removes the scene-graph listeners of the node (and of its subtree when recursive).
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// Delivers the event; returns how many listener callbacks ran.
    int dispatchEvent(Event* event);

    /// What a touch beginning now would meet, asked of the touch listeners in delivery order without delivering
    /// it: the first that would take it answers (a background that lets the touch on to later listeners does
    /// not); a listener that cannot tell answers Unknown; None when nothing would take it.
    TouchClaim probeTouch(Touch* touch) const;

    /// The registered listeners of a family in the order the next event would meet
    /// them, skipped ones left out (test hook).
    std::vector<EventListener*> getListenersInDispatchOrder(EventListener::Type type) const;
    std::size_t getListenerCount() const { return listeners_.size(); }
    bool isDispatching() const { return dispatching_ > 0; }

private:
    void add(EventListener* listener, Node* node, int fixedPriority);
    void removeAt(std::size_t index);
    std::vector<EventListener*> ordered(EventListener::Type type) const;
    bool canReceive(const EventListener* listener) const;
    int dispatchTouch(EventTouch* event);
    int dispatchTouchBegan(EventTouch* event, Touch* touch, const std::vector<EventListener*>& order);
    int dispatchTouchTracked(EventTouch* event, Touch* touch, const std::vector<EventListener*>& order);
    int dispatchKey(Event* event, const std::vector<EventListener*>& order);
    void finishDispatch();

    std::vector<EventListener*> listeners_;  ///< registered, retained, registration order
    std::vector<EventListener*> pendingAdd_;  ///< added during a dispatch, retained
    std::vector<EventListener*> released_;    ///< removed during a dispatch, released after it
    int dispatching_ = 0;                     ///< dispatch depth
    bool enabled_ = true;                     ///< delivers events at all
    unsigned long long nextSerial_ = 1;       ///< registration counter
};

}  // namespace gfx
