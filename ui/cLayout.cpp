// @file Layout anchoring of the UI framework (so far the design size and the safe and screen areas).
#include "ui/cLayout.h"

#include "host/engine/Director.h"
#include "host/engine/GLView.h"
#include "host/engine/Node.h"
#include "ui/CCQ7Sprite.h"

cLayout::stLayoutArea cLayout::virtualSize;
cLayout::stLayoutArea cLayout::virtualScreenSize;
gfx::Size cLayout::s_designSize;

cLayout::stLogicalMargin cLayout::GetLogicalMargin() {
    gfx::Director* director = gfx::Director::getInstance();
    const gfx::Director::ScreenMargin& margin = director->getScreenMargin();
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    if (gfx::GLView* view = director->getOpenGLView()) {
        if (view->getScaleX() != 0.0f) scaleX = view->getScaleX();
        if (view->getScaleY() != 0.0f) scaleY = view->getScaleY();
    }
    stLogicalMargin out;
    out.left = margin.left / scaleX;
    out.top = margin.top / scaleY;
    out.right = margin.right / scaleX;
    out.bottom = margin.bottom / scaleY;
    out.extra = margin.extra;
    return out;
}

cLayout::stLayoutArea cLayout::GetSafeArea() {
    stLayoutArea area;
    gfx::Director* director = gfx::Director::getInstance();
    if (!director->isSetScreenMargin()) return area;
    const float viewportWidth = director->getLogicalViewport().size.width;
    const gfx::Rect safe = director->getSafeAreaRect();
    area.leftOffset = safe.origin.x;
    area.rightOffset = safe.size.width - viewportWidth + safe.origin.x;
    area.rect = gfx::Rect(safe.origin.x, safe.origin.y, safe.size.width, safe.size.height - safe.origin.y);
    return area;
}

cLayout::stLayoutArea cLayout::GetScreenArea() {
    stLayoutArea area;
    gfx::Director* director = gfx::Director::getInstance();
    if (!director->isSetScreenMargin()) return area;
    const gfx::Size viewport = director->getLogicalViewport().size;
    const float frameWidth = director->getLogicalFrameSize().width;
    const float bottomMargin = GetLogicalMargin().bottom;
    area.leftOffset = (viewport.width - frameWidth) / 2.0f;
    area.rightOffset = (frameWidth - viewport.width) / 2.0f;
    area.rect = gfx::Rect(0.0f, -bottomMargin, frameWidth, bottomMargin + viewport.height);
    return area;
}

void cLayout::setPositionToCenterBySize(gfx::Node* node, gfx::Size size) {
    if (!node) return;
    gfx::Size window = gfx::Director::getInstance()->getLogicalWindowSize();
    float width = window.width < 1280.0f ? window.width : 1280.0f;
    node->setPosition((width - size.width) / 2.0f, (window.height - size.height) / 2.0f);
}

void cLayout::setPositionToCenterByScriptSize(CCQ7Sprite* sprite, const char* /*track*/) {
    if (!sprite) return;
    setPositionToCenterBySize(sprite, gfx::Size(0.0f, 0.0f));
}
