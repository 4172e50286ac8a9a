// @file The button of the UI framework.
#include "ui/CCQ7MenuItemSprite.h"

#include <cstdio>
#include <new>
#include <vector>

#include "host/engine/Actions.h"
#include "host/engine/EngineLog.h"
#include "host/render/Q7Device.h"
#include "host/render/Q7Log.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7AudioHelper.h"
#include "ui/CCQ7Sprite.h"

namespace {

// Builds a menu button from a normal, a pressed and a disabled image and drives its press,
// release, activation and disabled look. The factories that take images or a file hand the images
// to the engine item and end in one fitting step, which sizes and positions the button from its
// normal image. A press saves scale and rotation before anything animates; release animates back
// to those values and activation snaps to them, with one shared action tag to find whatever is
// still running. Disabling keeps the current colour so that enabling can put it back.
const gfx::Color3B kDefaultDisabledColor(190, 190, 190);

}  // namespace

// --- CCQ7MenuItemSpriteUtil ---

void CCQ7MenuItemSpriteUtil::_stringToPrintV(std::string& out, const char* format, va_list args) {
    // Cleared before the checks, so a null format, a formatting error or an empty result leaves ""
    // and not the caller's old text.
    out.clear();
    if (!format) return;
    // Formatting takes two passes, and a `va_list` may be walked only once. The measuring pass
    // therefore uses a copy and leaves `args` for the writing pass.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed <= 0) return;
    // One more than the measured length, for the terminator that `vsnprintf` writes. "%d/%d" with
    // 3 and 10 measures 4, so the buffer has 5 chars and `out` takes 4.
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    out.assign(buffer.data(), static_cast<std::size_t>(needed));
}

std::string CCQ7MenuItemSpriteUtil::_stringToPrintV(const char* format, va_list args) {
    std::string out;
    _stringToPrintV(out, format, args);
    return out;
}

// The message is formatted only after the condition has failed. A null format gives an empty
// message, so it shows no box either.
void CCQ7MenuItemSpriteUtil::_AssertMsgBox(bool condition, const char* title, const char* format, ...) {
    if (condition) return;
    va_list args;
    va_start(args, format);
    const std::string message = _stringToPrintV(format, args);
    va_end(args);
    if (message.empty()) return;
    Q7MessageBox(message.c_str(), title);
}

// --- factories ---

CCQ7MenuItemSprite* CCQ7MenuItemSprite::create() {
    // Goes through the engine's callback init and not `initWithSprite`, so nothing is fitted and
    // the disabled colour keeps its white default.
    return gfx::init_autorelease(new (std::nothrow) CCQ7MenuItemSprite(),
                                 [&](CCQ7MenuItemSprite* item) { return item->initWithCallback(Callback()); });
}

CCQ7MenuItemSprite* CCQ7MenuItemSprite::itemWithSprite(gfx::Node* normal, gfx::Node* selected, gfx::Node* disabled,
                                                       gfx::Ref* target, gfx::SEL_MenuHandler selector) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7MenuItemSprite(), [&](CCQ7MenuItemSprite* item) {
        return item->initWithSprite(normal, selected, disabled, target, selector);
    });
}

CCQ7MenuItemSprite* CCQ7MenuItemSprite::itemWithMultiSceneOfFile(const char* file, const char* normal,
                                                                 const char* selected, const char* disabled,
                                                                 gfx::Ref* target, gfx::SEL_MenuHandler selector) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7MenuItemSprite(), [&](CCQ7MenuItemSprite* item) {
        return item->initWithMultiSceneOfFile(file, normal, selected, disabled, target, selector);
    });
}

CCQ7MenuItemSprite* CCQ7MenuItemSprite::itemWithSceneOfFile(const char* file, const char* normal, const char* selected,
                                                            const char* disabled, gfx::Ref* target,
                                                            gfx::SEL_MenuHandler selector) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7MenuItemSprite(), [&](CCQ7MenuItemSprite* item) {
        return item->initWithSceneOfFile(file, normal, selected, disabled, target, selector);
    });
}

CCQ7MenuItemSprite* CCQ7MenuItemSprite::itemWithSheetOfFile(const char* file, int normal, int selected, int disabled,
                                                            gfx::Ref* target, gfx::SEL_MenuHandler selector) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7MenuItemSprite(), [&](CCQ7MenuItemSprite* item) {
        return item->initWithSheetOfFile(file, normal, selected, disabled, target, selector);
    });
}

CCQ7MenuItemSprite::~CCQ7MenuItemSprite() {
    // Gives back the reference taken in `setSelectedAction`.
    if (m_selectedAction) m_selectedAction->release();
}

// --- initialisation ---

bool CCQ7MenuItemSprite::initWithSprite(gfx::Node* normal, gfx::Node* selected, gfx::Node* disabled,
                                        gfx::Ref* target, gfx::SEL_MenuHandler selector) {
    if (!initWithNormalSprite(normal, selected, disabled, target, selector)) return false;
    // With its own disabled image the button needs no tint, so the colour is white. Without one
    // the grey is what makes the disabled state visible. This comes after the engine init and
    // before the fit, whose result decides whether the whole init succeeds.
    m_disabledColor = disabled ? gfx::Color3B::WHITE : kDefaultDisabledColor;
    return autoInitByToolRelated();
}

bool CCQ7MenuItemSprite::makeNamedImages(const char* file, const char* normal, const char* selected,
                                         const char* disabled, bool multiScene, CCQ7Sprite*& outNormal,
                                         CCQ7Sprite*& outSelected, CCQ7Sprite*& outDisabled) {
    outNormal = outSelected = outDisabled = nullptr;
    // Only a null normal name is refused here. An empty one passes and leaves `outNormal` null,
    // and the callers then fail in `autoInitByToolRelated`, which needs a normal image.
    if (!file || !*file || !normal) return false;
    auto has = [multiScene](CCQ7Sprite* probe, const std::string& name) {
        return multiScene ? probe->getMultiSceneNo(name.c_str()) >= 0 : probe->getSceneNo(name.c_str()) >= 0;
    };
    auto select = [multiScene](CCQ7Sprite* sprite, const std::string& name) {
        return multiScene ? sprite->setMultiSceneWithName(name.c_str(), false)
                          : sprite->setSceneWithName(name.c_str(), false);
    };
    // Null names become empty strings, which `make` below turns into a null image.
    std::string selectedName = selected ? selected : "";
    std::string disabledName = disabled ? disabled : "";
    if (*normal) {
        outNormal = CCQ7Sprite::spriteWithFile(file);
        if (!outNormal) return false;
        // A normal name found in the file replaces the caller's other two names: "play" gives
        // "play_s" and "play_d", whatever was passed. The caller's names count only when the
        // normal name is empty or not in the file.
        if (has(outNormal, normal)) {
            select(outNormal, normal);
            selectedName = std::string(normal) + "_s";
            disabledName = std::string(normal) + "_d";
        } else {
            // Not a failure: the sprite stays as the normal image with no scene selected, and the
            // method still returns true.
            gfx::log("assert: button image \"%s\" is not in \"%s\"", normal, file);
        }
    }
    // The pressed and disabled images are optional. A name that is empty or not in the file gives
    // null, which the engine item gets as "no image".
    auto make = [&](const std::string& name) -> CCQ7Sprite* {
        if (name.empty()) return nullptr;
        CCQ7Sprite* sprite = CCQ7Sprite::spriteWithFile(file);
        if (!sprite || !has(sprite, name)) return nullptr;
        select(sprite, name);
        return sprite;
    };
    outSelected = make(selectedName);
    outDisabled = make(disabledName);
    return true;
}

bool CCQ7MenuItemSprite::makeSheetImages(const char* file, int normal, int selected, int disabled,
                                         CCQ7Sprite*& outNormal, CCQ7Sprite*& outSelected,
                                         CCQ7Sprite*& outDisabled) {
    outNormal = outSelected = outDisabled = nullptr;
    if (!file || normal < 0) return false;
    outNormal = CCQ7Sprite::spriteSheetWithFile(file, normal);
    if (!outNormal) return false;
    // A negative number means that the button has no such image. Sheet 0 is a valid one, hence the
    // test for 0 and above.
    if (selected >= 0) outSelected = CCQ7Sprite::spriteSheetWithFile(file, selected);
    if (disabled >= 0) outDisabled = CCQ7Sprite::spriteSheetWithFile(file, disabled);
    return true;
}

bool CCQ7MenuItemSprite::initWithMultiSceneOfFile(const char* file, const char* normal, const char* selected,
                                                  const char* disabled, gfx::Ref* target,
                                                  gfx::SEL_MenuHandler selector) {
    CCQ7Sprite *n = nullptr, *s = nullptr, *d = nullptr;
    if (!makeNamedImages(file, normal, selected, disabled, true, n, s, d)) return false;
    return initWithSprite(n, s, d, target, selector);
}

bool CCQ7MenuItemSprite::initWithSceneOfFile(const char* file, const char* normal, const char* selected,
                                             const char* disabled, gfx::Ref* target, gfx::SEL_MenuHandler selector) {
    CCQ7Sprite *n = nullptr, *s = nullptr, *d = nullptr;
    if (!makeNamedImages(file, normal, selected, disabled, false, n, s, d)) return false;
    return initWithSprite(n, s, d, target, selector);
}

bool CCQ7MenuItemSprite::initWithSheetOfFile(const char* file, int normal, int selected, int disabled,
                                             gfx::Ref* target, gfx::SEL_MenuHandler selector) {
    CCQ7Sprite *n = nullptr, *s = nullptr, *d = nullptr;
    if (!makeSheetImages(file, normal, selected, disabled, n, s, d)) return false;
    return initWithSprite(n, s, d, target, selector);
}

// --- images ---

CCQ7Sprite* CCQ7MenuItemSprite::getNormalSprite() const { return dynamic_cast<CCQ7Sprite*>(getNormalImage()); }
CCQ7Sprite* CCQ7MenuItemSprite::getSelectedSprite() const { return dynamic_cast<CCQ7Sprite*>(getSelectedImage()); }
CCQ7Sprite* CCQ7MenuItemSprite::getDisabledSprite() const { return dynamic_cast<CCQ7Sprite*>(getDisabledImage()); }

void CCQ7MenuItemSprite::replaceSprite(gfx::Node* old, gfx::Node* image, int slot) {
    // Null never clears a slot here, and setting the same image again changes nothing.
    if (!image || image == old) return;
    // Size, tag and the item's own size are read before the swap, because the engine's setter may
    // drop the old image and resize the item to fit the new one. All three are put back below.
    const gfx::Size size = old ? old->getContentSize() : image->getContentSize();
    const int tag = old ? old->getTag() : gfx::Node::INVALID_TAG;
    const gfx::Size itemSize = getContentSize();
    switch (slot) {
        case kNormalTag: setNormalImage(image); break;
        case kSelectedTag: setSelectedImage(image); break;
        default: setDisabledImage(image); break;
    }
    if (!image->getParent()) return;  // refused by the engine (it belongs elsewhere)
    if (old) {
        image->setContentSize(size);
        image->setTag(tag);
        setContentSize(itemSize);
    }
}

void CCQ7MenuItemSprite::setNormalSprite(gfx::Node* image) { replaceSprite(getNormalImage(), image, kNormalTag); }
void CCQ7MenuItemSprite::setSelectedSprite(gfx::Node* image) { replaceSprite(getSelectedImage(), image, kSelectedTag); }
void CCQ7MenuItemSprite::setDisabledSprite(gfx::Node* image) { replaceSprite(getDisabledImage(), image, kDisabledTag); }

bool CCQ7MenuItemSprite::setMultiSceneOfFile(const char* file, const char* normal, const char* selected,
                                             const char* disabled) {
    CCQ7Sprite *n = nullptr, *s = nullptr, *d = nullptr;
    if (!makeNamedImages(file, normal, selected, disabled, true, n, s, d)) return false;
    // Calls the engine's setters directly and not `replaceSprite`: the new images keep their own
    // sizes, and a null pressed or disabled image clears its slot, so no image of the previous
    // file stays behind. The closing fit then sizes and positions the button anew.
    setNormalImage(n);
    setSelectedImage(s);
    setDisabledImage(d);
    return autoInitByToolRelated();
}

bool CCQ7MenuItemSprite::setSceneOfFile(const char* file, const char* normal, const char* selected,
                                        const char* disabled) {
    CCQ7Sprite *n = nullptr, *s = nullptr, *d = nullptr;
    if (!makeNamedImages(file, normal, selected, disabled, false, n, s, d)) return false;
    setNormalImage(n);
    setSelectedImage(s);
    setDisabledImage(d);
    return autoInitByToolRelated();
}

bool CCQ7MenuItemSprite::setSheetOfFile(const char* file, int normal, int selected, int disabled) {
    CCQ7Sprite *n = nullptr, *s = nullptr, *d = nullptr;
    if (!makeSheetImages(file, normal, selected, disabled, n, s, d)) return false;
    setNormalImage(n);
    setSelectedImage(s);
    setDisabledImage(d);
    return autoInitByToolRelated();
}

// --- fitting ---

bool CCQ7MenuItemSprite::normalBoundRect(gfx::Rect& rect) const {
    CCQ7Sprite* normal = getNormalSprite();
    if (!normal) return false;
    // The animation's bounds at time 0 are the fallback; a layer or track named "<bound>" in the
    // file overrides them below.
    rect = normal->getBoundingRect(normal->aniGetDrawingType(), normal->aniGetDrawingNo(), 0.0f, true);
    if (normal->aniGetDrawingType() == CCQ7Sprite::kDrawingTypeScene) {
        const int layer = normal->aniGetLayerNo("<bound>");
        if (layer >= 0) rect = normal->aniGetLayerBound(layer, 0, true);
    } else if (normal->aniGetDrawingType() == CCQ7Sprite::kDrawingTypeMultiScene &&
               normal->aniGetTrackNo("<bound>") >= 0) {
        // The script rectangle comes without the native scale, so it is applied by hand. With
        // scale (2, 2) a rectangle at (10, 5) of 40 x 20 becomes one at (20, 10) of 80 x 40.
        rect = normal->getScriptRect(normal->aniGetDrawingNo(), "<bound>");
        const gfx::Vec2& scale = normal->getNativeScale();
        if (scale.x != 1.0f || scale.y != 1.0f) {
            rect = gfx::Rect(rect.origin.x * scale.x, rect.origin.y * scale.y, rect.size.width * scale.x,
                             rect.size.height * scale.y);
        }
    }
    return true;
}

void CCQ7MenuItemSprite::placeSecondaryImage(CCQ7Sprite* image, const gfx::Size& buttonSize, bool loop) {
    if (!image) return;
    // An offset left from an earlier fit would shift the rectangle measured next, so it is reset
    // first.
    image->setNativeOffset(gfx::Vec2());
    const gfx::Rect rect = image->getBoundingRect(image->aniGetDrawingType(), image->aniGetDrawingNo(), 0.0f, true);
    image->adjustContentWithBound(rect, gfx::Vec2(0.0f, 0.0f));
    // Centres the image by its bound size. An 80 x 30 image on a 100 x 40 button goes to (10, 5);
    // one larger than the button gets a negative position and sticks out evenly on both sides.
    image->setPosition((buttonSize.width - rect.size.width) * 0.5f, (buttonSize.height - rect.size.height) * 0.5f);
    // The loop mode is set before the restart, and the stop makes an image that is already playing
    // begin again.
    image->aniSetPlayLoop(loop);
    image->stopAnimation();
    image->playAnimation();
}

// Also moves the button: its position is overwritten with the centre of the normal image's bounds.
// A caller that wants another position must set it after each call that fits, which includes
// `setNativeScale` and the `set...OfFile` methods.
bool CCQ7MenuItemSprite::autoInitByToolRelated() {
    CCQ7Sprite* normal = getNormalSprite();
    if (!normal) return false;
    normal->setNativeOffset(gfx::Vec2());
    gfx::Rect rect;
    // The result can be ignored, as it is false only without a normal sprite and that case has
    // returned above.
    normalBoundRect(rect);
    normal->adjustContentWithBound(rect, gfx::Vec2(0.0f, 0.0f));
    normal->setPosition(0.0f, 0.0f);
    // Bounds at (20, 10) of 80 x 40 put the button's middle at (60, 30). The normal image itself
    // sits at (0, 0) inside the item.
    setPosition(rect.origin.x + rect.size.width * 0.5f, rect.origin.y + rect.size.height * 0.5f);
    setContentSize(rect.size);
    normal->aniSetPlayLoop(true);
    normal->playAnimation();
    // The pressed image plays once and the disabled one loops. Both are centred on the size just
    // taken from the normal image, so this must follow the measuring.
    placeSecondaryImage(getSelectedSprite(), rect.size, false);
    placeSecondaryImage(getDisabledSprite(), rect.size, true);
    return true;
}

// The bounds depend on the scale, so all images are scaled before the new fit. Without a normal
// sprite the fit does nothing and the button keeps its size and position.
void CCQ7MenuItemSprite::setNativeScale(const gfx::Vec2& scale) {
    for (CCQ7Sprite* image : {getNormalSprite(), getSelectedSprite(), getDisabledSprite()}) {
        if (image) image->setNativeScale(scale);
    }
    autoInitByToolRelated();
}

// --- press look ---

bool CCQ7MenuItemSprite::stopPressAnimation() {
    // The release animation carries the same tag, so it counts as a running press animation too.
    if (!getActionByTag(kPressActionTag)) return false;
    stopActionByTag(kPressActionTag);
    return true;
}

void CCQ7MenuItemSprite::savePressState() {
    // While a press or release animation runs, the current scale is an in-between value. The
    // values saved earlier are still the true rest state, so they are kept; saving again would
    // make the button drift with quick repeated presses.
    if (stopPressAnimation()) return;
    m_savedScaleX = getScaleX();
    m_savedScaleY = getScaleY();
    m_savedRotation = getRotation();
    m_hasSavedPress = true;
}

// Needs the values from `savePressState`. The press animation is stopped first, since two actions
// would otherwise write the scale at once. The tag on the way back lets a new press interrupt it.
void CCQ7MenuItemSprite::runReleaseAnimation() {
    stopPressAnimation();
    gfx::Action* back = gfx::Spawn::create(gfx::ScaleTo::create(0.1f, m_savedScaleX, m_savedScaleY),
                                           gfx::RotateTo::create(0.1f, m_savedRotation));
    if (!back) return;
    back->setTag(kPressActionTag);
    runAction(back);
}

void CCQ7MenuItemSprite::runSelectedAction() {
    if (!m_selectedAction) return;
    // A clone is run so that the retained action stays a fresh template for the next press. If
    // cloning gives null, the retained action itself runs. The tag is set in both cases, or
    // `stopPressAnimation` would not find the action.
    gfx::Action* action = m_selectedAction->clone();
    if (!action) action = m_selectedAction;
    action->setTag(kPressActionTag);
    runAction(action);
}

void CCQ7MenuItemSprite::restartPressedImage(bool loop) {
    CCQ7Sprite* pressed = getSelectedSprite();
    if (!pressed) return;
    pressed->aniSetPlayLoop(loop);
    pressed->stopAnimation();
    pressed->playAnimation();
}

void CCQ7MenuItemSprite::setSelectedAction(gfx::Action* action) {
    stopPressAnimation();
    // The new action is retained before the old one is released, so passing the action that is
    // already set cannot destroy it in between.
    if (action) action->retain();
    if (m_selectedAction) m_selectedAction->release();
    m_selectedAction = action;
    if (m_selectedAction) m_selectedAction->setTag(kPressActionTag);
}

// Three looks are possible: the caller's action if set; otherwise the pressed image alone;
// otherwise, with no pressed image, an elastic growth by 5 percent. State is saved before any
// action starts, so release has a rest state to return to.
void CCQ7MenuItemSprite::selected() {
    if (!isEnabled()) return;
    gfx::MenuItemSprite::selected();
    restartPressedImage(false);
    savePressState();
    if (m_selectedAction) {
        runSelectedAction();
    } else if (!getSelectedImage()) {
        // `ScaleBy` is relative to the current scale: a button at scale 2 grows to 2.1.
        gfx::Action* press = gfx::EaseElasticOut::create(gfx::ScaleBy::create(0.6f, 1.05f));
        if (press) {
            press->setTag(kPressActionTag);
            runAction(press);
        }
    }
}

void CCQ7MenuItemSprite::unselected() {
    if (!isEnabled()) return;
    gfx::MenuItemSprite::unselected();
    if (CCQ7Sprite* pressed = getSelectedSprite()) pressed->stopAnimation();
    // With a pressed image and no action, the press left scale and rotation alone, so there is
    // nothing to animate back.
    if (getSelectedImage() && !m_selectedAction) return;
    runReleaseAnimation();
}

void CCQ7MenuItemSprite::restoreSavedPressState() {
    // The flag allows one restore per save. An activation without a press before it leaves the
    // current scale and rotation untouched.
    if (!m_hasSavedPress) return;
    setScaleX(m_savedScaleX);
    setScaleY(m_savedScaleY);
    setRotation(m_savedRotation);
    m_hasSavedPress = false;
}

void CCQ7MenuItemSprite::playActivationSound() {
    if (m_soundEffectFile.empty()) return;
    CCQ7AudioHelper::sharedHelper()->playEffect(m_soundEffectFile.c_str(), false, 1.0f, 1.0f);
}

void CCQ7MenuItemSprite::activate() {
    if (!isEnabled()) return;
    // The callback may remove the button from its menu; this reference keeps the object alive
    // until the method ends.
    gfx::RefPtr<CCQ7MenuItemSprite> keep(this);
    // Ends a press or release animation halfway, and every other action on the item with it. The
    // saved values are then set at once, so the callback sees the button in its rest state.
    stopAllActions();
    restoreSavedPressState();
    playActivationSound();
    gfx::MenuItemSprite::activate();
}

void CCQ7MenuItemSprite::setIsEnabled(bool enabled) {
    // Also protects the saved colour: a second disabling would otherwise store the tint as the
    // colour to restore, and enabling would leave the button grey.
    if (enabled == isEnabled()) return;
    if (!enabled) {
        // Read before the tint goes on. The calls name the engine class because `setEnabled` on
        // this class leads back into this method.
        m_savedColor = getColor();
        gfx::MenuItemSprite::setEnabled(false);
        ccq7RecursiveSetColor(this, m_disabledColor, false, false);
    } else {
        gfx::MenuItemSprite::setEnabled(true);
        ccq7RecursiveSetColor(this, m_savedColor, false, false);
    }
}
