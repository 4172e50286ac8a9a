// @file Layout anchoring of the UI framework.
#include "ui/cLayout.h"

#include <strings.h>

#include "host/engine/Director.h"
#include "host/engine/GLView.h"
#include "host/engine/Node.h"
#include "host/render/Q7XSprAni.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7ScrollLayerEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/Interface_customBackground.h"
#include "ui/cImgNumber.h"

// Places nodes designed for a fixed screen size on the actual screen. Vertical anchors turn the
// difference between window and design size into an offset through a table of shares. Horizontal
// anchors use the left and right offsets in virtualSize, which must be set before
// getDesginedHorizontalPosition is called. The area functions derive such offsets from the
// director's margins and frame, and the centring helpers work from the window size alone.
cLayout::stLayoutArea cLayout::virtualSize;
cLayout::stLayoutArea cLayout::virtualScreenSize;
gfx::Size cLayout::s_designSize;
// Indexed by the vertical anchor value, so the order must follow that enum. Each entry is the
// share of the extra width and height by which a node moves; only the last one shifts x.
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
    // A missing view or a zero scale leaves the divisor at 1. A margin of 60 at a view scale of
    // 1.5 becomes 40 logical units; `extra` is passed on unscaled.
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
    // The distance of the safe right edge from the viewport's right edge, negative when inside.
    // With a viewport 1600 wide and a safe area from 50 with width 1500, it is 1500 - 1600 + 50 =
    // -50, against a left offset of 50.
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
    // The two offsets mirror each other: a frame of 1600 around a viewport of 1280 gives -160 and
    // 160.
    area.leftOffset = (viewport.width - frameWidth) / 2.0f;
    area.rightOffset = (frameWidth - viewport.width) / 2.0f;
    // The rectangle starts below zero by the bottom margin and is taller by the same amount, so
    // its top edge stays at the viewport height.
    area.rect = gfx::Rect(0.0f, -bottomMargin, frameWidth, bottomMargin + viewport.height);
    return area;
}

void cLayout::setPositionToCenterBySize(gfx::Node* node, gfx::Size size) {
    if (!node) return;
    gfx::Size window = gfx::Director::getInstance()->getLogicalWindowSize();
    // The width is capped at 1280, so a wider window does not move the result further right. In a
    // 1600 x 720 window, a size of 400 x 200 gives (440, 260).
    float width = window.width < 1280.0f ? window.width : 1280.0f;
    node->setPosition((width - size.width) / 2.0f, (window.height - size.height) / 2.0f);
}

void cLayout::setPositionToCenterByBoundingSize(CCQ7Sprite* sprite) {
    if (!sprite) return;
    gfx::Rect bounds;
    // Without bounds the size is zero, and the sprite's position becomes the centre point itself.
    if (!sprite->aniGetBoundingRect(bounds, true)) bounds = gfx::Rect();
    setPositionToCenterBySize(sprite, bounds.size);
}

void cLayout::setPositionToCenterByScriptSize(CCQ7Sprite* sprite, const char* track) {
    if (!sprite) return;
    gfx::Size size;
    // Any other drawing type, or a null track, keeps the zero size and so places the sprite's
    // position at the centre.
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
    // An area 1600 wide over a design width of 1280 gives 1.25.
    return area.rect.size.width / design;
}

}  // namespace

float cLayout::GetSafeAreaScaleX() { return areaScaleX(GetSafeArea()); }

float cLayout::GetScreenAreaScaleX() { return areaScaleX(GetScreenArea()); }

// The result tells whether the track is a layout marker, not whether values were read: a marker
// without script data answers true and leaves anchor and rect as the caller set them.
bool cLayout::parserLayout(const Q7String& name, const XTrackData* track, eVerticalAnchor& anchor, gfx::Rect& rect) {
    if (strcasecmp(name.c_str(), "<layout>") != 0 || !track) return false;
    const XSCRIPT_DATA* script = track->GetDataAsScript();
    if (!script) return true;
    if (!script->text.empty()) {
        // Only the first letter counts, and only in lower case. Any other letter keeps the
        // caller's anchor, while the rectangle is still taken over.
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

cLayout::eVerticalAnchor cLayout::verticalAnchorOf(int value) {
    // The range is tested on the plain integer before the cast, so unknown values become the
    // anchor that causes no shift.
    return value >= eVerticalAnchor_Top && value <= eVerticalAnchor_None ? static_cast<eVerticalAnchor>(value)
                                                                         : eVerticalAnchor_None;
}

gfx::Vec2 cLayout::getAnchorPointByAnchor(eVerticalAnchor anchor) {
    // Keeps the table index in range; the zero point means no offset.
    if (anchor < eVerticalAnchor_Top || anchor >= eVerticalAnchor_None) return gfx::Vec2(0.0f, 0.0f);
    return s_anchorPoints[anchor];
}

gfx::Vec2 cLayout::calOffsetForDesignToDevice(eVerticalAnchor anchor) {
    const gfx::Size window = getScreenSize();
    const gfx::Vec2 point = getAnchorPointByAnchor(anchor);
    // With a 1280 x 720 design in a 1600 x 900 window, the point (0, 1) gives (0, 180) and (0.5,
    // 0.5) gives (160, 90).
    return gfx::Vec2((window.width - s_designSize.width) * point.x, (window.height - s_designSize.height) * point.y);
}

void cLayout::addPositionByAnchor(gfx::Node* node, eVerticalAnchor anchor) {
    // The offset is added to the current position, so a second call moves the node again.
    if (node) node->setPosition(node->getPosition() + calOffsetForDesignToDevice(anchor));
}

void cLayout::setPositionByAnchor(CCQ7UILayer* layer, eVerticalAnchor anchor) {
    if (!layer) return;
    layer->adjustUINodeToPivot(true);
    addPositionByAnchor(layer->getUINode(), anchor);
}

namespace {

/// The design width the horizontal anchors widen from.
constexpr float kDesignWidth = 1280.0f;

/// A member of the layer's grouped-button row for a button anchored proportionally.
void addGroupedButton(Interface_customBackground* background, gfx::Node* button, float share, bool isButton) {
    // A null background, or one that is not a UI layer, also ends here, so buttons can be laid out
    // without a grouped row.
    CCQ7UILayer* layer = dynamic_cast<CCQ7UILayer*>(background);
    if (!layer) return;
    auto* member = new cLayout::_groupedBttonEmptySpace();
    member->leftShare = share;
    member->rightShare = share;
    member->isButton = isButton;
    member->name = layer->getCommand(button);
    background->getGroupedButtonControl().insert(member);
}

}  // namespace

// Computes the x for an anchor. `apply` governs only the final setPositionX: the stretch and
// resize anchors change the node's size or scale, grouped buttons are registered and an image
// number gets its new origin even when it is false. These size changes start from the current
// values, so repeated calls build up.
float cLayout::getDesginedHorizontalPosition(eHorizontalAnchor anchor, gfx::Node* node, bool apply,
                                             Interface_customBackground* layer) {
    if (!node) return 0.0f;
    const float left = virtualSize.leftOffset;
    const float right = virtualSize.rightOffset;
    const float x = node->getPositionX();
    float result = 0.0f;
    switch (anchor) {
        case eHorizontalAnchor_Left: result = x + left; break;
        case eHorizontalAnchor_Middle:
            // Uses the window and design sizes, not the virtualSize offsets of the other cases.
            result = (node->getPosition() + calOffsetForDesignToDevice(eVerticalAnchor_CenterBoth)).x;
            break;
        case eHorizontalAnchor_Right: result = x + right; break;
        case eHorizontalAnchor_MinusLeft: result = x - left; break;
        case eHorizontalAnchor_MinusRight: result = x - right; break;
        case eHorizontalAnchor_Stretch: {
            const gfx::Size content = node->getContentSize();
            if (auto* scroll = dynamic_cast<CCQ7ScrollLayerEx*>(node)) {
                scroll->resizeScroll(gfx::Rect(left, 0.0f, content.width + right, content.height));
                // The scroll rectangle already carries the left offset, so x becomes 0.
                result = 0.0f;
            } else {
                result = x + left;
                // With offsets of -160 and 160, a node 1280 wide at x 0 becomes 1600 wide at x
                // -160.
                node->setContentSize(gfx::Size(content.width + right - left, content.height));
            }
            break;
        }
        case eHorizontalAnchor_HalfLeft: result = x + left / 2.0f; break;
        case eHorizontalAnchor_HalfRight: result = x + right / 2.0f; break;
        case eHorizontalAnchor_Proportional:
        case eHorizontalAnchor_ProportionalResize: {
            // Offsets of -160 and 160 widen 1280 to 1600, so s is 1.25. An x of 0 maps to -160,
            // 640 stays at 640 and 1280 maps to 1440.
            const float widened = kDesignWidth - left + right;
            const float s = widened / kDesignWidth;
            result = left + widened * x / kDesignWidth;
            auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(node);
            if (anchor == eHorizontalAnchor_ProportionalResize) {
                if (button) {
                    if (CCQ7Sprite* normal = button->getNormalSprite()) {
                        // The y and the old width are read before the scale changes: y is put back
                        // afterwards, and the width gives the growth by which the children are
                        // shifted.
                        const float y = button->getPositionY();
                        const float oldWidth = button->getContentSize().width;
                        const gfx::Vec2 scale = normal->getNativeScale();
                        button->setNativeScale(gfx::Vec2(scale.x * s, scale.y));
                        button->setPositionY(y);
                        moveChildPositionByResize(button, button->getContentSize().width - oldWidth);
                    }
                    // The button itself has been widened, so it needs no empty space beside it.
                    addGroupedButton(layer, button, 0.0f, true);
                } else if (auto* sprite = dynamic_cast<CCQ7Sprite*>(node)) {
                    const gfx::Vec2 scale = sprite->getNativeScale();
                    sprite->setNativeScale(gfx::Vec2(scale.x * s, scale.y));
                } else {
                    node->setScaleX(node->getScaleX() * s);
                }
            } else if (button) {
                const float w = button->getContentSize().width;
                // The button keeps its width and takes the growth as space, half on each side: 200
                // wide at s 1.25 gives (250 - 200) / 2 = 25.
                addGroupedButton(layer, button, (w * s - w) / 2.0f, false);
            }
            break;
        }
        // Returns before the position is applied, so the node stays where it is.
        default: return 0.0f;  // the thresholds and anchors 12 and above
    }
    // SetNumber aligns from the remembered origin, so that origin has to follow the new x.
    if (auto* number = dynamic_cast<cImgNumber*>(node)) number->setOriginPositionX(result);
    if (apply) node->setPositionX(result);
    return result;
}

// Shifts the children by half the growth so that they keep their place relative to the middle: 50
// more width moves them 25 to the right.
void cLayout::moveChildPositionByResize(gfx::Node* node, float dw) {
    if (!node) return;
    auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(node);
    for (gfx::Node* child : node->getChildren()) {
        // The button's own state images are left out; the shift is meant for what lies on top of
        // them.
        if (button && (child == button->getNormalImage() || child == button->getSelectedImage() ||
                       child == button->getDisabledImage())) {
            continue;
        }
        child->setPositionX(child->getPositionX() + dw / 2.0f);
    }
}
