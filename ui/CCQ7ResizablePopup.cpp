// @file The resizable popup: roles and arrange flags, measuring, resizing and arranging.
#include "ui/CCQ7ResizablePopup.h"
#include "ui/create_func.h"

#include <algorithm>
#include <new>
#include <string>

#include "host/engine/Director.h"
#include "host/render/Q7StringUtil.h"
#include "host/render/Q7XSprAni.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7Sprite.h"

namespace {

/// Restores a font's layout width and text when it goes out of scope.
class FontProbe {
public:
    // The text is copied into a string because the measuring code replaces the font's own text
    // while the probe lives. The font must be non-null and outlive the probe.
    explicit FontProbe(CCQ7Font* font) : m_font(font), m_width(font->getLayoutWidth()), m_text(font->getText().c_str()) {}
    ~FontProbe() {
        m_font->setLayoutWidth(m_width);
        m_font->setText(m_text.c_str());
    }
    FontProbe(const FontProbe&) = delete;
    FontProbe& operator=(const FontProbe&) = delete;

private:
    CCQ7Font* m_font;
    float m_width;
    std::string m_text;
};

// The comparison ignores case, and a null name is simply no match.
bool isResizeName(const char* name) { return name && q7stricmp(name, "<scene>resize") == 0; }

}  // namespace

CCQ7ResizablePopup* CCQ7ResizablePopup::simplePopup(const char* file, const char* multiScene, bool dim,
                                                     int openActionType) {
    return init_autorelease(new (std::nothrow) CCQ7ResizablePopup(), [&](CCQ7ResizablePopup* popup) {
        return popup->initWithMultiSceneOfFile(file, multiScene, dim, openActionType);
    });
}

bool CCQ7ResizablePopup::initWithMultiSceneOfFile(const char* file, const char* multiScene, bool dim,
                                                  int openActionType) {
    if (!CCQ7Popup::initWithMultiSceneOfFile(file, multiScene, dim, openActionType)) return false;
    setPopupCloseActionType(kPopupCloseActionType_VerticalScaleOut);
    // Runs after the base has loaded the layout, since it looks up controls in it. The call is
    // virtual, so a derived balloon prepares its own roles here.
    prepareVariableControl();
    return true;
}

int CCQ7ResizablePopup::initialArrangeFlag(const char*) const { return 0; }

bool CCQ7ResizablePopup::horizontalFixingAllowed(int) const { return true; }

bool CCQ7ResizablePopup::stretchesWidth(int flags) const { return (flags & ARRANGE_STRETCH_W) != 0; }

gfx::Size CCQ7ResizablePopup::defaultMaxSize() const {
    const gfx::Size window = gfx::Director::getInstance()->getLogicalWindowSize();
    // Half the window's width and its full height: a window of 1280 x 720 gives 640 x 720.
    return gfx::Size(window.width / 2.0f, window.height);
}

void CCQ7ResizablePopup::afterArrange(gfx::Node*, ControlProperty*, const gfx::Size&) {}

gfx::Rect CCQ7ResizablePopup::rectInRoot(ControlProperty* record) const {
    if (!record) return gfx::Rect();
    gfx::Rect rect = record->boundRect;
    if (record->parentControl && m_uiNode) {
        // A nested control's rectangle is stored in its parent's space, so the origin goes through
        // world space into the root's. The size is taken as stored.
        rect.origin = m_uiNode->convertToNodeSpace(record->parentControl->convertToWorldSpace(rect.origin));
    }
    return rect;
}

CCQ7ResizablePopup::ControlProperty* CCQ7ResizablePopup::findTextRole(const char* name, const char* childName,
                                                                      CCQ7Font** font) const {
    // Remembers which of the two names matched, so that the control is looked up under the same
    // name as its record. The record can be returned with a null font when the control is not a
    // font, so callers test the two separately.
    const char* found = name;
    ControlProperty* record = getControlProperty(name);
    if (!record) {
        found = childName;
        record = getControlProperty(childName);
    }
    *font = record ? dynamic_cast<CCQ7Font*>(getControl(found)) : nullptr;
    return record;
}

void CCQ7ResizablePopup::prepareBodyAndTail() {
    // This must run while m_uiRect still holds the authored rectangle. Each resize computes its
    // growth from this copy, not from the last size, so repeated resizes do not add up.
    m_minRect = m_uiRect;
    m_bodyRecord = findTextRole("<text>body", "<_text>body", &m_bodyFont);
    if (m_bodyRecord) m_bodyRecord->arrangeFlag = ARRANGE_STRETCH_W | ARRANGE_STRETCH_H;
    m_tailRecord = findTextRole("<text>tail", "<_text>tail", &m_tailFont);
    if (m_tailRecord) {
        m_tailRecord->arrangeFlag = ARRANGE_STRETCH_W;
        // With a tail the body gives up its vertical stretch, because the growth in height is
        // shared between two texts; resizeWithBodyTailText works out each height instead.
        if (m_bodyRecord) m_bodyRecord->arrangeFlag = ARRANGE_STRETCH_W;
    }
}

void CCQ7ResizablePopup::prepareVariableControl() {
    if (!m_uiNode) return;
    prepareBodyAndTail();
    // Without a body font there is no reference to arrange around, so the controls stay
    // unclassified.
    if (!m_bodyRecord || !m_bodyFont) return;

    m_titleRecord = findTextRole("<text>title", "<_text>title", &m_titleFont);
    if (m_titleRecord) m_titleRecord->arrangeFlag = ARRANGE_STRETCH_W | ARRANGE_FIXED_TOP;
    m_bodyRect = rectInRoot(m_bodyRecord);
    // Comes after the role lookups, because classifyControls recognises the roles by comparing
    // record pointers and would otherwise replace their flags.
    classifyControls(m_bodyRect, nullptr, false);
    m_maxSize = defaultMaxSize();
}

void CCQ7ResizablePopup::classifyControls(const gfx::Rect& reference, ControlProperty* extraRole, bool keepAuthored) {
    for (ControlProperty* record : m_controlRecords) {
        // Nested controls move with their parent and need no edge flags of their own.
        if (!record || record->parentControl) continue;
        if (record == m_bodyRecord || record == m_titleRecord || record == m_tailRecord || record == extraRole) continue;
        gfx::Node* node = getControl(record->controlName);
        if (isResizeName(record->controlName)) {
            m_resizeRecord = record;
            // The cast gives null when the control is not a sprite, and resizePopup then does
            // nothing.
            m_resizeSprite = dynamic_cast<CCQ7Sprite*>(node);
            continue;
        }
        int flags = initialArrangeFlag(record->controlName);
        // Flags from the layout are kept and only added to; without keepAuthored they are
        // replaced.
        if (keepAuthored) flags |= record->arrangeFlag;
        if (dynamic_cast<CCQ7Font*>(node) || (keepAuthored && dynamic_cast<CCQ7Layer*>(node))) {
            flags |= ARRANGE_STRETCH_W;
        }
        const gfx::Rect& rect = record->boundRect;
        // With a reference from y 100 to 300, a button at 40 to 80 is tied to the bottom edge and
        // a strip at 310 to 340 to the top. A control within the range gets neither flag. One that
        // reaches past both ends is tied to the bottom, since that test comes first.
        if (rect.getMinY() < reference.getMinY()) {
            flags |= ARRANGE_FIXED_BOTTOM;
        } else if (rect.getMaxY() > reference.getMaxY()) {
            flags |= ARRANGE_FIXED_TOP;
        }
        // The hook sees the vertical flag chosen just above, so an override can make the
        // horizontal choice depend on it.
        if (horizontalFixingAllowed(flags)) {
            if (rect.getMinX() < reference.getMinX()) {
                flags |= ARRANGE_FIXED_LEFT;
            } else if (rect.getMaxX() > reference.getMaxX()) {
                flags |= ARRANGE_FIXED_RIGHT;
            }
        }
        record->arrangeFlag = flags;
    }
}

void CCQ7ResizablePopup::setMaxPopupSize(const gfx::Size& size) {
    // The maximum is held at or above the authored size, so the extra width below cannot be
    // negative. The texts may widen as much as the popup: with widths of 300 authored, 500 maximum
    // and 240 for the body, the body may reach 440.
    m_maxSize = gfx::Size(std::max(m_minRect.size.width, size.width), std::max(m_minRect.size.height, size.height));
    const float extra = m_maxSize.width - m_minRect.size.width;
    if (m_bodyRecord) m_maxBodyTextWidth = m_bodyRect.size.width + extra;
    if (m_tailRecord) m_maxTailTextWidth = rectInRoot(m_tailRecord).size.width + extra;
}

void CCQ7ResizablePopup::enableLockWidth() { m_maxSize.width = m_minRect.size.width; }

float CCQ7ResizablePopup::getRequiredTitleTextWidth(const char* text) {
    if (!m_titleFont) return 0.0f;
    FontProbe restore(m_titleFont);
    // A very wide layout keeps the title from wrapping, so the bounding width is that of the
    // unwrapped text.
    m_titleFont->setLayoutWidth(10240.0f);
    m_titleFont->setText(text ? text : "");
    // The result is computed before the probe's destructor puts the old width and text back.
    return m_titleFont->getTextBounding().size.width + m_titleFont->getFontSize() * kWidthMargin;
}

gfx::Size CCQ7ResizablePopup::getRequiredBodyTextSize(CCQ7Font* font, float width, const char* text) {
    if (!m_uiNode || !font) return gfx::Size();
    FontProbe restore(font);
    font->setLayoutWidth(width);
    font->setText(text ? text : "");
    gfx::Size size = font->getTextBounding().size;
    size.width += font->getFontSize() * kWidthMargin;
    // A height above one and a half font sizes means the text wrapped, and the full width is then
    // reported. With font size 20, a height of 44 exceeds 30 and gives the full width, while 24
    // keeps the measured width plus margin.
    if (m_guaranteeWidth && size.height > font->getFontSize() * 1.5f) size.width = width;
    return size;
}

void CCQ7ResizablePopup::resizePopup(const gfx::Size& size, bool tailMode) {
    if (!m_uiNode || !m_resizeRecord || !m_resizeSprite) return;
    tailMode = tailMode && m_tailFont;
    const gfx::Size& minSize = m_minRect.size;
    gfx::Size target(std::max(size.width, minSize.width), std::max(size.height, minSize.height));
    // The maximum is raised to the request first. With a minimum of 300 and a maximum of 500, a
    // request of 620 makes both the maximum and the target 620, while a request of 200 gives 300.
    setMaxPopupSize(gfx::Size(std::max(m_maxSize.width, target.width), std::max(m_maxSize.height, target.height)));
    target = gfx::Size(std::min(target.width, m_maxSize.width), std::min(target.height, m_maxSize.height));

    const float sx = minSize.width > 0.0f ? target.width / minSize.width : 1.0f;
    const float sy = minSize.height > 0.0f ? target.height / minSize.height : 1.0f;

    // The background scene takes the growth; its native scale follows.
    const ControlProperty* bg = m_resizeRecord;
    // The background takes the growth in units, not in proportion. A popup going from 300 to 400
    // takes a background of 200 to 300, so its scale is multiplied by 1.5 while sx is only 1.33.
    const gfx::Size scene(bg->boundRect.size.width + target.width - minSize.width,
                          bg->boundRect.size.height + target.height - minSize.height);
    const float scaleX = bg->boundRect.size.width > 0.0f ? scene.width / bg->boundRect.size.width * bg->nativeScale.x
                                                         : bg->nativeScale.x;
    const float scaleY = bg->boundRect.size.height > 0.0f
                             ? scene.height / bg->boundRect.size.height * bg->nativeScale.y
                             : bg->nativeScale.y;
    m_resizeSprite->setNativeScale(gfx::Vec2(scaleX, scaleY));
    m_resizeSprite->setNativeOffset(gfx::Vec2(0.0f, 0.0f));
    m_resizeSprite->makeContentToCenter(0.0f);

    // Offset: where the scaled scene's centre lands against the authored centre.
    gfx::Vec2 offset;
    const XTrackData* track = bg->getTrackPtr();
    const int* sceneNo = track ? track->GetDataAsScene() : nullptr;
    if (sceneNo && m_mainSprite) {
        const gfx::Rect bound = m_mainSprite->getBoundingRect(CCQ7Sprite::kDrawingTypeScene, *sceneNo, 0.0f, false);
        // Art whose centre is not at its own origin shifts when scaled. A scene centre at 10,
        // scaled by 1.5 with a track position of 100, lands at 115; against an authored centre of
        // 110 the offset is 5. Without a scene on the track, no such shift is computed.
        const gfx::Vec2 centre(bound.getMidX() * scaleX + track->header.x, bound.getMidY() * scaleY + track->header.y);
        offset = gfx::Vec2(centre.x - bg->boundCenter.x, centre.y - bg->boundCenter.y);
    }

    const gfx::Vec2 middle(m_minRect.getMidX(), m_minRect.getMidY());
    // The rectangle grows evenly around its authored middle: with x 100 and width 200, a target of
    // 300 puts the left edge at 200 - 100 * 1.5 = 50, plus the offset.
    m_uiRect.origin = gfx::Vec2(middle.x + (m_minRect.origin.x - middle.x) * sx + offset.x,
                                middle.y + (m_minRect.origin.y - middle.y) * sy + offset.y);
    m_uiRect.size = target;
    // m_uiRect must be final before this call, because arranging reads the growth from its size
    // and, in tail mode, the base height from its origin.
    arrangeControls(offset, tailMode);
    adjustUINodeAgain(true);
}

void CCQ7ResizablePopup::arrangeControls(const gfx::Vec2& offset, bool tailMode) {
    if (!m_uiNode || !m_resizeRecord || !m_resizeSprite) return;
    const gfx::Size growth(m_uiRect.size.width - m_minRect.size.width, m_uiRect.size.height - m_minRect.size.height);
    for (gfx::Node* node : m_controlNodes) {
        ControlProperty* record = getControlProperty(node);
        if (!record) continue;
        if (record->parentControl && !arrangesNested(record)) continue;
        const bool inside = record->parentControl && record->parentControl == m_resizeSprite;
        gfx::Size size;
        gfx::Vec2 pos;
        arrangedSizeAndPosition(record, growth, offset, tailMode, size, pos);
        // The popup grows by half on each side, so a control tied to an edge moves by half the
        // growth.
        float hx = growth.width / 2.0f;
        float hy = growth.height / 2.0f;
        if (inside) {
            // Inside the frame, positions count from the frame's own corner, so the far edge moves
            // by the full growth. With 100 of extra width, a control fixed right moves 50 outside
            // the frame but 100 inside it.
            pos = gfx::Vec2(record->boundRect.origin.x + size.width / 2.0f, record->boundRect.origin.y + size.height / 2.0f);
            hx *= 2.0f;
            hy *= 2.0f;
        }
        // The hook runs before placeArranged, so the edge shifts still apply to whatever position
        // an override sets.
        adjustArrangedPosition(record, inside, growth, offset, pos);
        placeArranged(node, record, pos, size, hx, hy);
    }
}

bool CCQ7ResizablePopup::arrangesNested(ControlProperty* record) const {
    return record == m_bodyRecord || record == m_titleRecord || record == m_tailRecord;
}

void CCQ7ResizablePopup::adjustArrangedPosition(ControlProperty*, bool, const gfx::Size&, const gfx::Vec2&,
                                                gfx::Vec2&) const {}

void CCQ7ResizablePopup::arrangedSizeAndPosition(ControlProperty* record, const gfx::Size& growth,
                                                 const gfx::Vec2& offset, bool tailMode, gfx::Size& size,
                                                 gfx::Vec2& pos) const {
    const int flags = record->arrangeFlag;
    size = record->boundRect.size;
    if (stretchesWidth(flags)) size.width += growth.width;
    if (flags & ARRANGE_STRETCH_H) size.height += growth.height;
    pos = gfx::Vec2(record->boundCenter.x + offset.x, record->boundCenter.y + offset.y);
    if (tailMode && record == m_bodyRecord) {
        // The stored centre counts from the popup's bottom edge. m_uiRect.origin already contains
        // the offset, so it is not added again.
        pos.y = m_bodyCenterY + m_uiRect.origin.y;
        size.height = m_bodyHeight;
    } else if (tailMode && record == m_tailRecord) {
        pos.y = m_tailCenterY + m_uiRect.origin.y;
        size.height = m_tailHeight;
    }
}

void CCQ7ResizablePopup::placeArranged(gfx::Node* node, ControlProperty* record, gfx::Vec2 pos,
                                       const gfx::Size& size, float hx, float hy) {
    const int flags = record->arrangeFlag;
    // Left is tested before right, so a control with both flags moves left; one with neither keeps
    // its centre and spreads only by its size.
    if (flags & ARRANGE_FIXED_LEFT) {
        pos.x -= hx;
    } else if ((flags & ARRANGE_FIXED_RIGHT) && horizontalFixingAllowed(flags)) {
        pos.x += hx;
    }
    if (flags & ARRANGE_FIXED_TOP) {
        pos.y += hy;
    } else if (flags & ARRANGE_FIXED_BOTTOM) {
        pos.y -= hy;
    }
    node->setPosition(pos);
    if (auto* font = dynamic_cast<CCQ7Font*>(node)) {
        // A font with layout enabled is laid out again in the new area with its own alignment and
        // line spacing; otherwise only its content size changes.
        if (font->isLayoutEnabled()) {
            font->setLayoutContent(size, font->getLayoutAlignment(), font->getVertAlignment(),
                                   font->getLayoutLineSpacing());
        } else {
            font->setContentSize(size);
        }
        // Fonts leave here, so overrides of afterArrange receive only other controls.
        return;
    }
    afterArrange(node, record, size);
}

void CCQ7ResizablePopup::resizeByBodyTextContentSize(const gfx::Size& size) {
    if (!m_bodyRecord) return;
    const gfx::Size& authored = m_bodyRecord->boundRect.size;
    resizePopup(gfx::Size(m_minRect.size.width + size.width - authored.width,
                          m_minRect.size.height + size.height - authored.height),
                false);
}

void CCQ7ResizablePopup::resizeWithText(const char* body, const char* title) {
    if (m_bodyFont && m_bodyRecord) {
        const gfx::Size required = getRequiredBodyTextSize(m_bodyFont, m_maxBodyTextWidth, body);
        // The growth is held at zero or more, so a short text does not shrink the popup below its
        // authored size.
        float growW = std::max(0.0f, required.width - m_bodyRect.size.width);
        const float growH = std::max(0.0f, required.height - m_bodyRect.size.height);
        if (title && m_titleRecord) {
            // The title can only widen the popup further. If the body needs 40 more and the title
            // 70, the popup grows by 70.
            growW = std::max(growW, getRequiredTitleTextWidth(title) - rectInRoot(m_titleRecord).size.width);
        }
        resizePopup(gfx::Size(m_minRect.size.width + growW, m_minRect.size.height + growH), false);
    }
    // The measuring above put the old texts back, so the new ones are set here. A null body
    // empties the text, while a null title leaves the present one.
    if (m_bodyFont) m_bodyFont->setText(body ? body : "");
    if (m_titleFont && title) m_titleFont->setText(title);
}

void CCQ7ResizablePopup::resizeWithBodyTailText(const char* body, const char* tail, const char* title) {
    if (!m_bodyFont || !m_bodyRecord) return;
    if (!m_tailRecord || !m_tailFont) {
        resizeWithText(body, title);
        return;
    }
    const gfx::Rect tailRect = rectInRoot(m_tailRecord);
    const gfx::Size bodyNeed = getRequiredBodyTextSize(m_bodyFont, m_maxBodyTextWidth, body);
    const gfx::Size tailNeed = getRequiredBodyTextSize(m_tailFont, m_maxTailTextWidth, tail);
    // Body and tail share one width, so the one that lacks more decides. Their height growths are
    // added up below, because the two are stacked.
    float growW = std::max(0.0f, std::max(bodyNeed.width - m_bodyRect.size.width, tailNeed.width - tailRect.size.width));
    m_bodyHeight = std::max(bodyNeed.height, m_bodyRecord->boundRect.size.height);
    m_tailHeight = std::max(tailNeed.height, m_tailRecord->boundRect.size.height);
    const float growH = (m_bodyHeight - m_bodyRecord->boundRect.size.height) +
                        (m_tailHeight - m_tailRecord->boundRect.size.height);
    if (title && m_titleRecord) {
        growW = std::max(growW, getRequiredTitleTextWidth(title) - rectInRoot(m_titleRecord).size.width);
    }
    const float height = m_minRect.size.height + growH;
    // Both from the popup's bottom edge: the body keeps its distance from the top, the tail its bottom.
    const float bodyTop = m_bodyRect.origin.y - m_minRect.origin.y + m_bodyRect.size.height;
    // With a popup height of 200, a body from 100 to 180 that needs 120 and a tail that fits, the
    // height becomes 240 and the centre 240 - 20 - 120 + 60 = 160. The body then spans 100 to 220,
    // still 20 below the top.
    m_bodyCenterY = height - (m_minRect.size.height - bodyTop) - m_bodyHeight + m_bodyHeight / 2.0f;
    m_tailCenterY = tailRect.origin.y - m_minRect.origin.y + m_tailHeight / 2.0f;
    // The heights and centres must be stored before this call, because arranging in tail mode
    // reads them.
    resizePopup(gfx::Size(m_minRect.size.width + growW, height), true);
    m_bodyFont->setText(body ? body : "");
    m_tailFont->setText(tail ? tail : "");
    if (m_titleFont && title) m_titleFont->setText(title);
}
