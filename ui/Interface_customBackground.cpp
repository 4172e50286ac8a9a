// @file The custom-background interface.
#include "ui/Interface_customBackground.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Director.h"
#include "host/engine/FakeGL.h"
#include "host/engine/RenderTexture.h"
#include "host/render/Q7XSprAni.h"
#include "text/DataFileName.h"
#include "text/NodeHelpers.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7Sprite.h"

// Reads layout directives and background patterns for a UI layer, keeps them in lists and applies
// them in later passes. I_customBackgroundParsing fills the lists; scroll and anchor lines wait
// for the two realign methods, which empty what they apply, while pattern entries stay because the
// background is built from them. I_makeCustomBackground runs that build once, after taking scale
// and position from a resizable popup's frame, and I_resetCustomBackground makes another build
// possible. m_enabled gates the drawing, m_made blocks a repeat, and m_position decides how each
// finished texture is placed.
Interface_customBackground::~Interface_customBackground() = default;

// Built nodes are detached before the entries go, because builtNode is the only link from here to
// a texture that hangs under the layer's root. The recorded layout lists, the grouped buttons and
// m_showDelay are left as they are.
void Interface_customBackground::I_resetCustomBackground() {
    m_position = gfx::Vec2(0.0f, 0.0f);
    m_enabled = false;
    m_made = false;
    for (const auto& entry : m_entries) {
        if (entry->builtNode) entry->builtNode->removeFromParentAndCleanup(true);
    }
    m_entries.clear();
}

// An axis whose flag is off keeps the plain value: value (200, 100) with factor (1.5, 2) and only
// scaleWidth set gives (300, 100). out must not be the same object as factor, since it is written
// before factor is read.
void Interface_customBackground::_convertScale(gfx::Vec2& out, bool scaleWidth, bool scaleHeight,
                                               const gfx::Vec2& value, const gfx::Vec2& factor) {
    out = value;
    if (scaleWidth) out.x *= factor.x;
    if (scaleHeight) out.y *= factor.y;
}

// Changes the stored rectangles themselves, so calls add up: a width of 100 with factor 1.2 is 120
// after one call and 144 after two. The origins of the rectangles stay put.
void Interface_customBackground::I_resizePopup(const gfx::Vec2& factor) {
    for (const auto& entry : m_entries) {
        if (entry->scaleWidth) entry->rect.size.width *= factor.x;
        if (entry->scaleHeight) entry->rect.size.height *= factor.y;
    }
}

// The pointer must come from new and must not be deleted by the caller, because a unique_ptr holds
// it from here on. m_made is not touched, so adding an entry does not reopen
// I_makeCustomBackground after a build.
void Interface_customBackground::I_addCustomBackground(customBackgroundObject* entry) {
    if (!entry) return;
    m_entries.emplace_back(entry);
    m_enabled = true;
}

namespace {

std::string trimmedBlanks(std::string text) {
    // Newline is not in the set because the callers have already split the text on it.
    STRINGUTIL::trim(text, " \t\r");
    return text;
}

std::string lowered(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, and plain char can be negative for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// The anchor of a single-anchor "layout" value, or `eHorizontalAnchor_None`.
cLayout::eHorizontalAnchor anchorOf(const std::string& value) {
    // The comparison is exact, so the value must arrive trimmed and in lower case, as the parser
    // prepares it. "eq", "-lr" and "-rl" have no row here because the parser handles them before
    // it asks for an anchor.
    static const struct {
        const char* text;
        cLayout::eHorizontalAnchor anchor;
    } kAnchors[] = {
        {"l", cLayout::eHorizontalAnchor_Left},
        {"m", cLayout::eHorizontalAnchor_Middle},
        {"r", cLayout::eHorizontalAnchor_Right},
        {"-l", cLayout::eHorizontalAnchor_MinusLeft},
        {"-r", cLayout::eHorizontalAnchor_MinusRight},
        {"<>", cLayout::eHorizontalAnchor_Stretch},
        {">>", cLayout::eHorizontalAnchor_RightOfThreshold},
        {"<<", cLayout::eHorizontalAnchor_LeftOfThreshold},
        {"l1/2", cLayout::eHorizontalAnchor_HalfLeft},
        {"r1/2", cLayout::eHorizontalAnchor_HalfRight},
        {"v", cLayout::eHorizontalAnchor_Proportional},
        {"vr", cLayout::eHorizontalAnchor_ProportionalResize},
    };
    for (const auto& entry : kAnchors) {
        if (value == entry.text) return entry.anchor;
    }
    // An unknown value ends here, and I_pushVirtualLayout then drops it, so a misspelt line has no
    // effect on the layout.
    return cLayout::eHorizontalAnchor_None;
}

}  // namespace

// The number carries two facts that I_RealignScrollExtInfo reads apart: 11 passes the "> 9" test
// for stretching, and 11 % 10 == 1 also selects the halving. The text must match exactly, since
// the "scroll" branch neither trims nor lowers it.
int Interface_customBackground::scrollOptionOf(const std::string& value) {
    if (value == "t") return 0;
    if (value == "b") return 2;
    if (value == "bt") return 3;
    if (value == "resize") return 11;
    return 1;
}

bool Interface_customBackground::I_customBackgroundParsing(CCQ7UILayer::ControlProperty* record, const char* name,
                                                           const char* key, float delay) {
    if (!record || !name || !key || std::strcmp(name, "<custom>") != 0) return false;
    const XTrackData* track = record->getTrackPtr();
    const XSCRIPT_DATA* script = track ? track->GetDataAsScript() : nullptr;
    if (!script || script->length <= 0) return false;
    const std::string& content = script->text;

    if (std::strcmp(key, "group") == 0) {
        // Only the row text is stored now; the buttons are resized later by
        // I_RealignVirtualPositionInfo.
        m_groupedButtons.setName(content.c_str());
        return true;
    }
    if (std::strcmp(key, "layout") == 0) {
        if (content.size() <= 2) return false;
        for (const std::string& line : STRINGUTIL::Split(content, '\n')) {
            const std::vector<std::string> parts = STRINGUTIL::Split(line, '=');
            if (parts.size() < 2) continue;
            // Only the value is lowered. The control name keeps its case because it is later used
            // to look the control up. A line such as "<btn>ok = R" is stored as "<btn>ok" with the
            // right anchor.
            const std::string control = trimmedBlanks(parts[0]);
            const std::string value = trimmedBlanks(lowered(parts[1]));
            if (value == "eq") {
                m_sameSize.push_back(control);
            } else if (value == "-lr") {
                // Both anchors are kept for the same control and applied in this order, so the
                // second is worked out after the first has already set the control's x.
                I_pushVirtualLayout(control.c_str(), cLayout::eHorizontalAnchor_MinusLeft);
                I_pushVirtualLayout(control.c_str(), cLayout::eHorizontalAnchor_Right);
            } else if (value == "-rl") {
                I_pushVirtualLayout(control.c_str(), cLayout::eHorizontalAnchor_MinusRight);
                I_pushVirtualLayout(control.c_str(), cLayout::eHorizontalAnchor_Left);
            } else {
                I_pushVirtualLayout(control.c_str(), anchorOf(value));
            }
        }
        return true;
    }
    if (std::strcmp(key, "patterntype") == 0) {
        // One delay serves the whole background, so the last pattern directive read decides it for
        // all entries.
        m_showDelay = delay;
        const std::vector<std::string> parts = STRINGUTIL::Split(content, '|');
        if (parts.size() < 3) return false;
        auto* entry = new customBackgroundObject();
        entry->fileName = DataFileName(parts[0]);
        entry->maskSceneName = parts[1];
        entry->patternSceneName = parts[2];
        entry->rect = ccq7ConvertRECTtoCCRect(script->left, script->top, script->right, script->bottom);
        if (parts.size() > 3) {
            // The flags are searched for as letters, so "w", "h", "wh" and "hw" all work. Without
            // a fourth part both axes follow a resize.
            if (parts[3].find('w') != std::string::npos) entry->scaleWidth = false;
            if (parts[3].find('h') != std::string::npos) entry->scaleHeight = false;
        }
        I_addCustomBackground(entry);
        return true;
    }
    if (std::strcmp(key, "scroll") == 0) {
        if (content.size() <= 2) return false;
        for (const std::string& line : STRINGUTIL::Split(content, '\n')) {
            const std::vector<std::string> parts = STRINGUTIL::Split(line, '|');
            I_scrollBarOption(parts[0].c_str(), parts.size() > 1 ? scrollOptionOf(parts[1]) : 1);
        }
        return true;
    }
    return false;
}

void Interface_customBackground::I_scrollBarOption(const char* name, int option) {
    if (!name) return;
    m_scrollExt.push_back(scrollExtInfo{name, option});
}

void Interface_customBackground::I_pushVirtualLayout(const char* name, cLayout::eHorizontalAnchor anchor) {
    if (!name || anchor == cLayout::eHorizontalAnchor_None) return;
    m_virtualLayouts.push_back(virtualLayout{name, anchor});
}

void Interface_customBackground::I_RealignScrollExtInfo(CCQ7UILayer* layer) {
    if (!layer) return;
    // The height beyond the 720 design height; a world 900 high gives 180.
    const float extra = gfx::Director::getInstance()->getWorldSize().height - 720.0f;
    for (const scrollExtInfo& info : m_scrollExt) {
        gfx::Node* node = layer->getControlAsCCNode(info.name.c_str());
        if (!node) continue;
        const float y = node->getPositionY();
        float shift = y - extra;
        if (info.option > 9) {
            auto* sprite = dynamic_cast<CCQ7Sprite*>(node);
            gfx::Rect bounds;
            // A zero height would be a divisor below, so a control without usable bounds keeps
            // both its scale and its position.
            if (!sprite || !sprite->aniGetBoundingRect(bounds, false) || bounds.size.height == 0.0f) continue;
            const float h = bounds.size.height;
            const gfx::Vec2 scale = sprite->getNativeScale();
            // Adds half the extra height to the sprite: with scale 1, h 200 and extra 180 the new
            // scale is (200 + 90) / 200 = 1.45.
            const float grown = (scale.y * h + extra / 2.0f) / h;
            if (grown == scale.y) continue;
            sprite->setNativeScale(gfx::Vec2(scale.x, grown));
            // Measured again after the new scale is set, so shift becomes the real growth. If the
            // bounds come back 290 high, shift is 290 - 200 = 90, and option 11 halves it to 45
            // below.
            if (sprite->aniGetBoundingRect(bounds, true)) shift = bounds.size.height - scale.y * h;
        }
        if (info.option % 10 == 1) shift /= 2.0f;
        // Options 2 and 3 replace whatever shift held before: with extra 180 they lower the
        // control by 90 and by 180.
        if (info.option == 2) shift = extra / 2.0f;
        if (info.option == 3) shift = extra;
        node->setPositionY(y - shift);
    }
    // The moves start from the current y, so applying options 2 or 3 a second time would lower the
    // controls again; emptying the list prevents that.
    m_scrollExt.clear();
}

// Anchors are applied first, then the grouped buttons, then the equal widths. With a null layer
// the anchors and same-size entries stay recorded, while the grouped buttons are still updated and
// cleared.
void Interface_customBackground::I_RealignVirtualPositionInfo(CCQ7UILayer* layer) {
    if (layer && !m_virtualLayouts.empty()) {
        for (const virtualLayout& entry : m_virtualLayouts) {
            if (entry.anchor == cLayout::eHorizontalAnchor_RightOfThreshold ||
                entry.anchor == cLayout::eHorizontalAnchor_LeftOfThreshold) {
                const bool right = entry.anchor == cLayout::eHorizontalAnchor_RightOfThreshold;
                // For the two threshold anchors the name is an x value and not a control. "400 =
                // >>" sends each control whose x is above 400 to the right anchor; one at exactly
                // 400 stays, because both comparisons are strict.
                const float threshold = static_cast<float>(cUtil::GetCheckedInt(entry.name, 0));
                for (gfx::Node* control : layer->getControls()) {
                    const float x = control->getPositionX();
                    if (right ? x > threshold : x < threshold) {
                        control->setPositionX(cLayout::getDesginedHorizontalPosition(
                            right ? cLayout::eHorizontalAnchor_Right : cLayout::eHorizontalAnchor_Left, control, false,
                            nullptr));
                    }
                }
            } else if (entry.name == "ALL") {
                layer->setPositionX(cLayout::getDesginedHorizontalPosition(entry.anchor, layer, false, nullptr));
            } else if (gfx::Node* control = layer->getControlAsCCNode(entry.name.c_str())) {
                control->setPositionX(cLayout::getDesginedHorizontalPosition(entry.anchor, control, false, this));
            }
        }
        m_virtualLayouts.clear();
    }
    m_groupedButtons.updateButtonResize(this);
    m_groupedButtons.clear();
    if (layer) {
        for (const std::string& entry : m_sameSize) II_makeSameSizeLayer(layer, entry.c_str());
        m_sameSize.clear();
    }
}

void Interface_customBackground::II_makeSameSizeLayer(CCQ7UILayer* layer, const char* entry) {
    if (!layer || !entry) return;
    const std::vector<std::string> names = STRINGUTIL::Split(entry, '|');
    if (names.size() < 2) return;
    gfx::Node* reference = layer->getControlAsCCNode(names[0].c_str());
    if (!reference) return;
    const float width = reference->getContentSize().width;
    for (std::size_t i = 1; i < names.size(); ++i) {
        gfx::Node* control = layer->getControlAsCCNode(names[i].c_str());
        if (!control) continue;
        const float own = control->getContentSize().width;
        if (own == 0.0f) continue;  // nothing to scale from
        // A reference 300 wide and a control 200 wide give 1.5. The ratio multiplies the scale
        // already present, so an earlier scale of the control is kept as a factor.
        const float ratio = width / own;
        if (ratio == 1.0f) continue;
        if (auto* sprite = dynamic_cast<CCQ7Sprite*>(control)) {
            const gfx::Vec2 scale = sprite->getNativeScale();
            sprite->setNativeScale(gfx::Vec2(scale.x * ratio, scale.y));
        } else {
            control->setScaleX(control->getScaleX() * ratio);
        }
        // The children are told the change in width, 100 in the example of 300 against 200, and
        // not the ratio.
        cLayout::moveChildPositionByResize(control, width - own);
    }
}

bool Interface_customBackground::I_makeCustomBackground(CCQ7UILayer* layer) {
    if (!m_enabled || m_made) return false;
    if (CCQ7ResizablePopupEx* popup = dynamic_cast<CCQ7ResizablePopupEx*>(layer)) {
        if (CCQ7Sprite* frame = popup->getResizeSprite()) {
            I_resizePopup(frame->getNativeScale());
            m_position = frame->getPosition();
        }
    }
    // The factor is (1, 1) because I_resizePopup has already put the frame's scale into the
    // rectangles; passing the scale again would apply it twice.
    I_makeRenderTextureTo(layer, gfx::Vec2(1.0f, 1.0f));
    // Set as soon as the build was asked for, even if a paused director deferred it, so the next
    // draw does not queue a second one.
    m_made = true;
    return true;
}

void Interface_customBackground::I_makeRenderTextureTo(CCQ7UILayer* layer, const gfx::Vec2& factor) {
    if (!m_enabled || !layer) return;
    if (gfx::Director::getInstance()->isPaused()) {
        const float fx = factor.x;
        const float fy = factor.y;
        // The factors are copied because the reference may be gone when the callback runs. The
        // callback also uses this and layer, so both must still be alive then.
        layer->runAction(gfx::Sequence::create(
            gfx::DelayTime::create(0.001f),
            gfx::CallFunc::create([this, layer, fx, fy]() { II_makeRenderTextureTo(layer, fx, fy); }), nullptr));
        return;
    }
    II_makeRenderTextureTo(layer, factor.x, factor.y);
}

void Interface_customBackground::II_makeRenderTextureTo(CCQ7UILayer* layer, float fx, float fy) {
    if (!m_enabled || !layer || !layer->getUINode()) return;
    const gfx::Vec2 factor(fx, fy);
    for (const auto& entry : m_entries) {
        CCQ7Sprite* mask = entry->maskSceneName.empty()
                               ? nullptr
                               : CCQ7Sprite::spriteSceneWithFile(entry->fileName.c_str(), entry->maskSceneName.c_str());
        CCQ7Sprite* pattern = CCQ7Sprite::spriteSceneWithFile(entry->fileName.c_str(), entry->patternSceneName.c_str());
        // A missing mask only means an unmasked pattern, but without a pattern there is nothing to
        // draw, and the entry keeps the node it had.
        if (!pattern) continue;
        const gfx::Size size = entry->rect.size;
        for (CCQ7Sprite* sprite : {mask, pattern}) {
            if (!sprite) continue;
            gfx::Rect bounds;
            // The bounds are divisors in the next step, so a sprite with an empty side keeps its
            // own scale.
            if (sprite->aniGetBoundingRect(bounds, true) && bounds.size.width != 0.0f && bounds.size.height != 0.0f) {
                gfx::Vec2 scale;
                // Brings the scene to the rectangle's size: a rectangle 300 wide over a scene 100
                // wide gives an x scale of 3, times factor.x if the width follows a resize.
                _convertScale(scale, entry->scaleWidth, entry->scaleHeight,
                              gfx::Vec2(size.width / bounds.size.width, size.height / bounds.size.height), factor);
                sprite->setNativeScale(scale);
            }
            const XSceneData* scene = sprite->getScene(sprite->aniGetDrawingNo());
            if (scene && !scene->cells.empty()) {
                const XCellData& cell = scene->cells.front();
                // With cell.ox -50, cell.ex 100 and a width of 300, x becomes 150. The test for
                // zero avoids a division by zero.
                const float x = cell.ex != 0.0f ? -cell.ox / cell.ex * size.width : 0.0f;
                const float y = cell.ey != 0.0f ? -cell.oy / cell.ey * size.height : 0.0f;
                sprite->setPosition(x, y);
            }
        }
        gfx::Vec2 pixels;
        _convertScale(pixels, entry->scaleWidth, entry->scaleHeight, gfx::Vec2(size.width, size.height), factor);
        gfx::RenderTexture* texture =
            gfx::RenderTexture::create(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        if (!texture) continue;
        // Neither sprite is given a parent here, so these references hold them until the drawing
        // is done.
        gfx::RefPtr<CCQ7Sprite> keepMask = mask;
        gfx::RefPtr<CCQ7Sprite> keepPattern = pattern;
        // The mask is drawn first into a texture cleared to alpha 0. This blend then multiplies
        // the pattern by the alpha already there, so the pattern vanishes where the mask drew
        // nothing. The order of the two visits therefore matters.
        if (mask) pattern->setBlendOption(gfx::gl::GL_DST_ALPHA, gfx::gl::GL_ZERO);
        texture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
        if (mask) texture->visitNode(mask);
        texture->visitNode(pattern);
        texture->end();

        if (m_position == gfx::Vec2(0.0f, 0.0f)) {
            texture->setPosition(ccq7CenterOfRect(entry->rect));
        } else {
            texture->setPosition(m_position + entry->rect.origin);
        }
        layer->getUINode()->addChild(texture, -1);
        // Replaces the texture of an earlier build, so repeated builds of an entry do not pile up
        // behind the content.
        if (entry->builtNode) entry->builtNode->removeFromParentAndCleanup(true);
        entry->builtNode = texture;
        if (m_showDelay > 0.0f) {
            texture->runAction(gfx::Sequence::create(gfx::Hide::create(), gfx::DelayTime::create(m_showDelay),
                                                     gfx::Show::create(), nullptr));
        }
    }
}
