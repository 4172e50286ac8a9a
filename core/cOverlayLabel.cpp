// @file The text label of the scene manager's diagnostic overlays.
#include "core/cOverlayLabel.h"

#include <new>

cOverlayLabel* cOverlayLabel::create(const std::string& text, const std::string& fontName, float fontSize) {
    cOverlayLabel* label =
        gfx::init_autorelease(new (std::nothrow) cOverlayLabel(), [&](cOverlayLabel* made) { return made->init(); });
    if (!label) return nullptr;
    label->setString(text);
    label->m_fontName = fontName;
    label->m_fontSize = fontSize;
    label->setAnchorPoint(gfx::Vec2(0.5f, 0.5f));
    return label;
}
