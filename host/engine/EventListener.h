// @file Event listeners: one-by-one touch, keyboard and game-controller.
#pragma once

#include <functional>
#include <vector>

#include "host/engine/Ref.h"

namespace gfx {

class Event;
class Node;
class Touch;

/// What a touch listener would do with a touch, told without taking it (a scripted finger asks before it taps):
/// let it pass, take it on a layer's background (nothing the touch could press), take it on a button, or
/// unknown (its own handler decides).
enum class TouchClaim { None, Background, Button, Unknown };

/// Base of the listeners registered with the event dispatcher.
///
/// A listener is registered either with the scene-graph priority of a node (its
/// order follows the drawing) or with a fixed priority (non-zero). The dispatcher
/// retains it while registered.
///
/// Points of attention:
/// - A listener can be registered once; register a `clone()` to use the callbacks twice.
/// - A disabled listener receives nothing; a scene-graph listener of a node that is
///   not running or is paused receives nothing.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard, Controller };

    Type getType() const { return type_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isRegistered() const { return registered_; }
    /// The node of a scene-graph listener, or null.
    Node* getAssociatedNode() const { return node_; }
    /// The fixed priority, or 0 for a scene-graph listener.
    int getFixedPriority() const { return fixedPriority_; }
    /// True when at least one callback is set.
    virtual bool checkAvailable() const = 0;
    virtual EventListener* clone() const = 0;

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;

    Type type_;                       ///< listener family
    bool enabled_ = true;             ///< receives events
    bool registered_ = false;         ///< held by the dispatcher
    Node* node_ = nullptr;            ///< scene-graph node (not retained)
    int fixedPriority_ = 0;           ///< fixed priority, 0 = scene graph
    unsigned long long serial_ = 0;   ///< registration order
};

/// Touches one at a time: a touch is claimed by returning true from onTouchBegan;
/// only claimed touches reach onTouchMoved / onTouchEnded / onTouchCancelled.
///
/// Swallowing decides whether a claimed touch is offered to later listeners:
/// - swallow type 1: never (swallowed);
/// - swallow type 2: still offered (not swallowed, whatever the flag says);
/// - swallow type 0 (default): the swallow flag decides (`setSwallowTouches`).
///
/// Points of attention:
/// - Claims are kept by touch id; an ended or cancelled touch is released by every
///   listener tracking it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }
    void setSwallowType(int type) { swallowType_ = type; }
    int getSwallowType() const { return swallowType_; }
    /// Whether a touch this listener claimed stays away from later listeners.
    bool swallowsClaimedTouch() const;
    bool isTracking(int touchId) const;
    const std::vector<int>& getClaimedTouchIds() const { return claimed_; }

    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }
    EventListenerTouchOneByOne* clone() const override;

    std::function<bool(Touch*, Event*)> onTouchBegan;      ///< true claims the touch
    std::function<void(Touch*, Event*)> onTouchMoved;      ///< claimed touch moved
    std::function<void(Touch*, Event*)> onTouchEnded;      ///< claimed touch ended
    std::function<void(Touch*, Event*)> onTouchCancelled;  ///< claimed touch cancelled
    /// What onTouchBegan would do with the touch, without its effects; unset: TouchClaim::Unknown.
    std::function<TouchClaim(Touch*)> onTouchProbe;

protected:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

private:
    friend class EventDispatcher;

    bool swallowTouches_ = false;  ///< swallow flag used by swallow type 0
    int swallowType_ = 0;          ///< 0 flag, 1 swallow, 2 pass on
    std::vector<int> claimed_;     ///< ids of the touches claimed
};

/// Key presses and releases (key codes of KeyCode, Back = 6).
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }
    EventListenerKeyboard* clone() const override;

    std::function<void(int keyCode, Event*)> onKeyPressed;   ///< key went down
    std::function<void(int keyCode, Event*)> onKeyReleased;  ///< key went up

protected:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

/// Game-controller keys (codes 1004..1018), delivered in the keyboard order.
class EventListenerController : public EventListener {
public:
    static EventListenerController* create();

    bool checkAvailable() const override { return onKeyDown || onKeyUp; }
    EventListenerController* clone() const override;

    std::function<void(int keyCode, Event*)> onKeyDown;  ///< key went down
    std::function<void(int keyCode, Event*)> onKeyUp;    ///< key went up

protected:
    EventListenerController() : EventListener(Type::Controller) {}
};

}  // namespace gfx
