// @file The sprite menu item (button) of the UI framework (so far only its enabled switch).
#pragma once

#include "host/engine/Node.h"

/// A button drawn with sprites; UI layers make one for every "<btn>" track.
///
/// Made by `create()` (autoreleased; owned by the parent it is added to).
///
/// Points of attention:
/// - A disabled item takes no press; it starts enabled.
class CCQ7MenuItemSprite : public gfx::Node {
public:
    static CCQ7MenuItemSprite* create();

    // Not wired yet: will also switch the item's disabled image.
    virtual void setIsEnabled(bool enabled) { m_enabled = enabled; }
    virtual bool getIsEnabled() const { return m_enabled; }

protected:
    CCQ7MenuItemSprite() = default;

private:
    bool m_enabled = true;  ///< takes presses
};
