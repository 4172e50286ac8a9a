// @file The text label of the scene manager's diagnostic overlays.
#include "core/cOverlayLabel.h"

#include <new>

cOverlayLabel* cOverlayLabel::create(const std::string& text, const std::string& fontName, float fontSize) {
    cOverlayLabel* label = new (std::nothrow) cOverlayLabel();
    if (!label || !label->init()) {
        delete label;
        return nullptr;
    }
    label->setString(text);
    label->m_fontName = fontName;
    label->m_fontSize = fontSize;
    label->setAnchorPoint(gfx::Vec2(0.5f, 0.5f));
    label->autorelease();
    return label;
}
