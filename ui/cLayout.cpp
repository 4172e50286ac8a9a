// @file Layout anchoring of the UI framework.
#include "ui/cLayout.h"

#include <strings.h>

#include "host/engine/Director.h"
#include "host/engine/GLView.h"
#include "host/engine/Node.h"
#include "host/render/Q7XSprAni.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"

cLayout::stLayoutArea cLayout::virtualSize;
cLayout::stLayoutArea cLayout::virtualScreenSize;
gfx::Size cLayout::s_designSize;
gfx::Vec2 cLayout::s_anchorPoints[4] = {gfx::Vec2(0.0f, 1.0f), gfx::Vec2(0.0f, 0.5f), gfx::Vec2(0.0f, 0.0f),
                                        gfx::Vec2(0.5f, 0.5f)};

gfx::Size cLayout::getScreenSize() { return gfx::Director::getInstance()->getLogicalWindowSize(); }

gfx::Vec2 cLayout::getScreenCenter() {
    const gfx::Size size = getScreenSize();
    return gfx::Vec2(size.width / 2.0f, size.height / 2.0f);
}

void cLayout::setPositionToCenter(gfx::Node* node) {
    if (node) node->setPosition(getScreenCenter());
}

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

void cLayout::setPositionToCenterByBoundingSize(CCQ7Sprite* sprite) {
    if (!sprite) return;
    gfx::Rect bounds;
    if (!sprite->aniGetBoundingRect(bounds, true)) bounds = gfx::Rect();
    setPositionToCenterBySize(sprite, bounds.size);
}

void cLayout::setPositionToCenterByScriptSize(CCQ7Sprite* sprite, const char* track) {
    if (!sprite) return;
    gfx::Size size;
    if (sprite->aniGetDrawingType() == CCQ7Sprite::kDrawingTypeMultiScene && track) {
        size = sprite->getScriptRect(sprite->aniGetDrawingNo(), track).size;
    }
    setPositionToCenterBySize(sprite, size);
}

namespace {

/// The width of an area over the design width; 1 where the areas do not apply (no GL view, display
/// mode 4, or no screen margin: the areas are then all zeros).
float areaScaleX(const cLayout::stLayoutArea& area) {
    gfx::Director* director = gfx::Director::getInstance();
    const float design = cLayout::getDesignSize().width;
    if (!director->getOpenGLView() || director->getWorldDisplayMode() == 4 || !director->isSetScreenMargin() ||
        design <= 0.0f) {
        return 1.0f;
    }
    return area.rect.size.width / design;
}

}  // namespace

float cLayout::GetSafeAreaScaleX() { return areaScaleX(GetSafeArea()); }

float cLayout::GetScreenAreaScaleX() { return areaScaleX(GetScreenArea()); }

bool cLayout::parserLayout(const Q7String& name, const XTrackData* track, eVerticalAnchor& anchor, gfx::Rect& rect) {
    if (strcasecmp(name.c_str(), "<layout>") != 0 || !track) return false;
    const XSCRIPT_DATA* script = track->GetDataAsScript();
    if (!script) return true;
    if (!script->text.empty()) {
        switch (script->text[0]) {
            case 't': anchor = eVerticalAnchor_Top; break;
            case 'c':
            case 'm': anchor = eVerticalAnchor_Center; break;
            case 'b': anchor = eVerticalAnchor_Bottom; break;
            default: break;
        }
    }
    rect = ccq7ConvertRECTtoCCRect(script->left, script->top, script->right, script->bottom);
    return true;
}

gfx::Vec2 cLayout::getAnchorPointByAnchor(eVerticalAnchor anchor) {
    if (anchor < eVerticalAnchor_Top || anchor >= eVerticalAnchor_None) return gfx::Vec2(0.0f, 0.0f);
    return s_anchorPoints[anchor];
}

gfx::Vec2 cLayout::calOffsetForDesignToDevice(eVerticalAnchor anchor) {
    const gfx::Size window = getScreenSize();
    const gfx::Vec2 point = getAnchorPointByAnchor(anchor);
    return gfx::Vec2((window.width - s_designSize.width) * point.x, (window.height - s_designSize.height) * point.y);
}

void cLayout::addPositionByAnchor(gfx::Node* node, eVerticalAnchor anchor) {
    if (node) node->setPosition(node->getPosition() + calOffsetForDesignToDevice(anchor));
}

void cLayout::setPositionByAnchor(CCQ7UILayer* layer, eVerticalAnchor anchor) {
    if (!layer) return;
    layer->adjustUINodeToPivot(true);
    addPositionByAnchor(layer->getUINode(), anchor);
}
