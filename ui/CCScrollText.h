// @file The scrolling text control (so far only its local scroll position).
#pragma once

#include "host/engine/Types.h"
#include "ui/CCQ7FontEx.h"

/// A text control for texts longer than their box, scrolled inside it. Only the local scroll
/// position that the local move action drives exists yet.
///
/// Points of attention:
/// - Main thread only.
class CCScrollText : public CCQ7FontEx {
public:
    GFX_CREATE_FUNC(CCScrollText)

    // Not wired yet: will move the scroll data's local position (the drawn offset of the text)
    // and keep the scroll bar in step; for now stores the position.
    void setLocalPosition(const gfx::Vec2& position) { m_localPos = position; }
    // Not wired yet: will answer the scroll data's local position; for now the stored one.
    const gfx::Vec2& getLocalPosition() const { return m_localPos; }

private:
    gfx::Vec2 m_localPos;  ///< drawn offset of the text inside its box
};
