// @file The layer: a node with touch and keypad input switches.
#pragma once

#include "host/engine/EventListener.h"
#include "host/engine/Node.h"

namespace gfx {

class Event;
class Touch;

/// A node of the logical window size that can take touches and keys.
///
/// Touch input is one-by-one: enabling it registers a touch listener with this
/// layer's scene-graph priority whose callbacks are the virtual onTouch* methods.
/// The keypad switch registers a keyboard listener calling onKeyPressed / onKeyReleased.
///
/// Points of attention:
/// - Enabling twice does nothing; disabling removes the listener.
/// - The base onTouchBegan claims every touch (true): override it to choose.
/// - Swallowing (`setSwallowsTouches`, `setTouchSwallowType`) applies at once, also to
///   a listener already registered.
/// - The listeners only receive while the layer is running and not paused.
class Layer : public Node {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    GFX_CREATE_FUNC(Layer)
    static Layer* node() { return create(); }

    bool init() override;
    ~Layer() override;

    virtual void setIsTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return touchListener_ != nullptr; }
    bool getIsTouchEnabled() const { return isTouchEnabled(); }
    void setTouchEnabled(bool enabled) { setIsTouchEnabled(enabled); }
    /// Only one-by-one is delivered; the mode is kept for callers.
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    TouchMode getTouchMode() const { return touchMode_; }
    void setSwallowsTouches(bool swallow);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    void setTouchSwallowType(int type);
    int getTouchSwallowType() const { return swallowType_; }
    EventListenerTouchOneByOne* getTouchListener() const { return touchListener_; }

    virtual void setKeypadEnabled(bool enabled);
    virtual bool isKeypadEnabled() const { return keyboardListener_ != nullptr; }
    EventListenerKeyboard* getKeyboardListener() const { return keyboardListener_; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    /// What onTouchBegan would do with the touch, without doing it (the touch listener's probe). The base
    /// answers Unknown: a layer that takes touches its own way cannot be told from outside.
    virtual TouchClaim touchClaim(Touch* touch) const;
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onKeyPressed(int keyCode, Event* event);
    virtual void onKeyReleased(int keyCode, Event* event);

protected:
    Layer();

    EventListenerTouchOneByOne* touchListener_ = nullptr;  ///< registered while touch is on
    EventListenerKeyboard* keyboardListener_ = nullptr;    ///< registered while the keypad is on
    TouchMode touchMode_ = TouchMode::OneByOne;            ///< kept for callers
    bool swallowsTouches_ = false;                         ///< swallow flag of the touch listener
    int swallowType_ = 0;                                  ///< swallow type of the touch listener
};

}  // namespace gfx
