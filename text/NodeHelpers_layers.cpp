// @file The node toolbox: shortcuts on the named controls of UI layers, and the clipped ticker of a long text.
#include <cstdint>
#include <string>

#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "text/NodeHelpers.h"
#include "text/cStringTable.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"

namespace {

// Shortcuts that look up a control of a UI layer by name, cast it to the kind they need and change
// it. All of them go through this lookup, which gives null for a null layer, so a missing layer or
// a control of the wrong kind makes a setter do nothing. The last function stands apart: it wraps
// a font in a clipping layer and scrolls it when it is too wide.
gfx::Node* control(CCQ7UILayer* layer, const std::string& name) { return layer ? layer->getControl(name) : nullptr; }

}  // namespace

void SetEasyVisible(CCQ7UILayer* layer, const std::string& name, bool visible) {
    if (gfx::Node* node = control(layer, name)) node->setVisible(visible);
}

// False covers both a hidden control and a lookup that found nothing; callers cannot tell them
// apart.
bool GetEasyVisible(CCQ7UILayer* layer, const std::string& name) {
    gfx::Node* node = control(layer, name);
    return node && node->isVisible();
}

void SetEasyBtnEnabled(CCQ7UILayer* layer, const std::string& name, bool enabled) {
    // A dynamic_cast of null is null, so this one test covers a missing layer, a missing control
    // and a control that is no button.
    if (CCQ7MenuItemSprite* button = dynamic_cast<CCQ7MenuItemSprite*>(control(layer, name))) {
        button->setIsEnabled(enabled);
    }
}

void SetEasyBtnUserDataEX(CCQ7UILayer* layer, const std::string& name, int value) {
    if (CCQ7MenuItemSprite* button = dynamic_cast<CCQ7MenuItemSprite*>(control(layer, name))) {
        button->setUserValue(static_cast<std::int64_t>(value));
    }
}

void SetEasyFontText(CCQ7UILayer* layer, const std::string& name, const char* text, bool renderTexture) {
    gfx::Node* node = control(layer, name);
    if (CCQ7FontEx* fontEx = dynamic_cast<CCQ7FontEx*>(node)) {
        // Only this kind of font has the flag, and it is set before the text; for a plain CCQ7Font
        // the argument has no effect.
        fontEx->setUseRenderTexture(renderTexture);
        fontEx->setText(text);
    } else if (CCQ7Font* font = dynamic_cast<CCQ7Font*>(node)) {
        font->setText(text);
    }
}

// Without a string table the key itself becomes the text, and a null key an empty one. The last
// parameter is ignored: render texture use is always switched on.
void SetEasyFontTextByStrTable(CCQ7UILayer* layer, const std::string& name, const char* key, bool) {
    const std::string text = gStrTable ? std::string(gStrTable->getText(key)) : std::string(key ? key : "");
    SetEasyFontText(layer, name, text.c_str(), true);
}

void SetEasyAddChild(CCQ7UILayer* layer, const std::string& name, gfx::Node* node) {
    if (!node) return;
    // Only a CCQ7Font control takes the child; otherwise the node is left unattached.
    if (CCQ7Font* font = dynamic_cast<CCQ7Font*>(control(layer, name))) font->addChild(node);
}

void SetEasyPlaySceneLoop(CCQ7UILayer* layer, const std::string& name, bool play, bool repeat) {
    CCQ7Sprite* sprite = dynamic_cast<CCQ7Sprite*>(control(layer, name));
    if (!sprite) return;
    // Stopping first makes a repeated play request start over. With play false the function ends
    // here and the loop flag keeps its old value.
    sprite->stopAnimation();
    if (!play) return;
    sprite->aniSetPlayLoop(repeat);
    sprite->playAnimation();
}

void SetEasyScale(CCQ7UILayer* layer, const std::string& name, float scale) {
    if (gfx::Node* node = control(layer, name)) node->setScale(scale);
}

CCQ7ClippingLayer* CreateClippingFont(CCQ7Layer* layer, CCQ7Font* font) {
    if (!layer || !font) return nullptr;
    const gfx::Size box = layer->getBoundingBox().size;
    CCQ7ClippingLayer* clip = CCQ7ClippingLayer::create();
    if (!clip) return nullptr;
    clip->initClippingRect(gfx::Rect(0.0f, 0.0f, box.width, box.height));
    clip->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    clip->addChild(font);
    // A text that fits is clipped but not moved, and has no action.
    const float textWidth = font->getTextBounding().size.width;
    if (textWidth > box.width) {
        // The layer moves through a window that stays where the parent sees it.
        const gfx::Vec2 start(box.width, 1.0f);
        // Set here as well as in the action, so the text is not seen at its old place before the
        // first step runs.
        clip->setPosition(start);
        // Each pass jumps back to the right edge and slides until the text has left on the left.
        // The time grows with the distance, so the speed is the same for every length: box 200 and
        // text 300 make 500 units in 7.5 seconds.
        gfx::FiniteTimeAction* pass = gfx::Sequence::create(
            gfx::CallFuncN::create([start](gfx::Node* node) { node->setPosition(start); }),
            gfx::MoveTo::create((box.width + textWidth) * 1.5f / 100.0f, gfx::Vec2(-textWidth, 1.0f)), nullptr);
        clip->runAction(gfx::Repeat::create(pass, 90000));
    }
    layer->addChild(clip);
    return clip;
}
