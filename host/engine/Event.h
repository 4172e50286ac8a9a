// @file Events delivered by the event dispatcher: touch, keyboard, controller, plus the key codes.
#pragma once

#include <vector>

#include "host/engine/Ref.h"

namespace gfx {

class Node;
class Touch;

/// Key codes the platform sends.
struct KeyCode {
    static constexpr int Back = 6;           ///< Android Back key
    static constexpr int Menu = 82;          ///< Android Menu key
    static constexpr int ControllerA = 1004;
    static constexpr int ControllerB = 1005;
    static constexpr int ControllerC = 1006;
    static constexpr int ControllerX = 1007;
    static constexpr int ControllerY = 1008;
    static constexpr int ControllerZ = 1009;
    static constexpr int ControllerUp = 1010;
    static constexpr int ControllerDown = 1011;
    static constexpr int ControllerLeft = 1012;
    static constexpr int ControllerRight = 1013;
    static constexpr int ControllerL1 = 1015;
    static constexpr int ControllerR1 = 1016;
    static constexpr int ControllerL2 = 1017;
    static constexpr int ControllerR2 = 1018;
    static constexpr int ControllerFirst = 1004;  ///< first code routed to controller listeners
    static constexpr int ControllerLast = 1018;   ///< last code routed to controller listeners

    static bool isControllerCode(int code) { return code >= ControllerFirst && code <= ControllerLast; }
};

/// Base of the dispatched events.
///
/// Points of attention:
/// - Once `stopPropagation` is called no later listener gets the event.
/// - `getCurrentTarget` is the node of the listener being called (null for fixed priority).
class Event : public Ref {
public:
    enum class Type { Touch, Keyboard, Controller, Custom };

    Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }

protected:
    explicit Event(Type type) : type_(type) {}

private:
    Type type_;                       ///< event family
    bool stopped_ = false;            ///< propagation stopped
    Node* currentTarget_ = nullptr;   ///< node of the listener being called
};

/// A touch event: one code for all the touches it holds.
class EventTouch : public Event {
public:
    enum class EventCode { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

    EventTouch() : Event(Type::Touch) {}
    explicit EventTouch(EventCode code) : Event(Type::Touch), code_(code) {}

    EventCode getEventCode() const { return code_; }
    void setEventCode(EventCode code) { code_ = code; }
    /// The touches (not retained: they must outlive the dispatch).
    const std::vector<Touch*>& getTouches() const { return touches_; }
    void setTouches(const std::vector<Touch*>& touches) { touches_ = touches; }

private:
    EventCode code_ = EventCode::Began;  ///< began, moved, ended, cancelled
    std::vector<Touch*> touches_;        ///< touches of this event
};

/// A key press or release.
class EventKeyboard : public Event {
public:
    EventKeyboard(int keyCode, bool pressed) : Event(Type::Keyboard), keyCode_(keyCode), pressed_(pressed) {}
    int getKeyCode() const { return keyCode_; }
    bool isPressed() const { return pressed_; }

private:
    int keyCode_;   ///< platform key code
    bool pressed_;  ///< true = down, false = up
};

/// A game-controller key down or up (codes 1004..1018).
class EventController : public Event {
public:
    EventController(int keyCode, bool down) : Event(Type::Controller), keyCode_(keyCode), down_(down) {}
    int getKeyCode() const { return keyCode_; }
    bool isKeyDown() const { return down_; }

private:
    int keyCode_;  ///< controller key code
    bool down_;    ///< true = down, false = up
};

}  // namespace gfx
