// @file The base layer of every UI framework layer (so far the parts the scene base needs).
#pragma once

#include "host/engine/Layer.h"

/// The UI framework's plain layer: an engine layer with a touch priority.
///
/// Made by `create()` (autoreleased, owned by whoever adds it to a parent) or constructed
/// as the base of a framework class. Touch is one-by-one; the priority is stored for the
/// framework and does not change the order in which the engine delivers touches.
///
/// Points of attention:
/// - `create()` answers null when `init` fails; the object is then already deleted.
/// - The engine layer's destructor switches touch and keypad off.
class CCQ7Layer : public gfx::Layer {
public:
    // Not wired yet: will also take the position-texture-colour GL program for the layer's custom draw.
    static CCQ7Layer* create();

    // Not wired yet: will take the layer's GL program from the program cache before the engine init.
    bool init() override;

    /// One-by-one touch mode, then the engine layer's touch switch.
    void setIsTouchEnabled(bool enabled) override;

    // Not wired yet: will also be handed to nested layers by the recursive priority change.
    virtual void setTouchPriority(int priority) { m_touchPriority = priority; }
    // Not wired yet: will be the priority nested layers inherit when attached.
    int getTouchPriority() const { return m_touchPriority; }

protected:
    CCQ7Layer() = default;

    int m_touchPriority = 0;  ///< framework touch priority, 0 at creation
};
