// @file The extended button.
#include "ui/CCQ7MenuItemSpriteEx.h"

#include <algorithm>
#include <new>
#include <string>

#include "host/engine/Actions.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7Sprite.h"

// Extends the button with a lock image, captions for its states, and click modes that repeat or
// fire on a long hold. In those modes a press starts a tagged timer action on the item; when it
// fires it calls the engine's activation directly, and release or activation stops it. A press
// counter links these calls, so that a long touch is not followed by a second click when the
// finger lifts. Locking has two independent forms: one works on the enabled state and the disabled
// image, the other only on what is shown.
bool CCQ7MenuItemSpriteEx::DisableLongTouchMode = false;

namespace {

std::string lockName(const char* normal, const char* locked) {
    // An explicit name wins; otherwise the name is derived from the normal one, so "play" gives
    // "play_l".
    if (locked && *locked) return locked;
    return std::string(normal ? normal : "") + "_l";
}

}  // namespace

// --- factories ---

CCQ7MenuItemSpriteEx* CCQ7MenuItemSpriteEx::itemWithMultiSceneOfFile(const char* file, const char* normal,
                                                                     const char* selected, const char* disabled,
                                                                     const char* locked, gfx::Ref* target,
                                                                     gfx::SEL_MenuHandler selector) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7MenuItemSpriteEx(), [&](CCQ7MenuItemSpriteEx* item) {
        if (!item->initWithMultiSceneOfFile(file, normal, selected, disabled, target, selector)) return false;
        // Must follow the init, because the lock image is loaded from the file of the normal
        // sprite. The result is ignored on purpose of the flow: a file without such a multi-scene
        // still gives a working button, only without a lock image.
        item->setLockedMScene(lockName(normal, locked).c_str());
        return true;
    });
}

CCQ7MenuItemSpriteEx* CCQ7MenuItemSpriteEx::itemWithSceneOfFile(const char* file, const char* normal,
                                                                const char* selected, const char* disabled,
                                                                const char* locked, gfx::Ref* target,
                                                                gfx::SEL_MenuHandler selector) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7MenuItemSpriteEx(), [&](CCQ7MenuItemSpriteEx* item) {
        if (!item->initWithSceneOfFile(file, normal, selected, disabled, target, selector)) return false;
        item->setLockedScene(lockName(normal, locked).c_str());
        return true;
    });
}

CCQ7MenuItemSpriteEx* CCQ7MenuItemSpriteEx::itemWithSheetOfFile(const char* file, int normal, int selected,
                                                                int disabled, int locked, gfx::Ref* target,
                                                                gfx::SEL_MenuHandler selector) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7MenuItemSpriteEx(), [&](CCQ7MenuItemSpriteEx* item) {
        if (!item->initWithSheetOfFile(file, normal, selected, disabled, target, selector)) return false;
        // A negative number means no lock image.
        if (locked >= 0) item->setLockedSheet(locked);
        return true;
    });
}

CCQ7MenuItemSpriteEx* CCQ7MenuItemSpriteEx::itemWithSprite(gfx::Node* normal, gfx::Node* selected,
                                                           gfx::Node* disabled, gfx::Node* locked, gfx::Ref* target,
                                                           gfx::SEL_MenuHandler selector) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7MenuItemSpriteEx(), [&](CCQ7MenuItemSpriteEx* item) {
        if (!item->initWithSprite(normal, selected, disabled, target, selector)) return false;
        // A node that is not a `CCQ7Sprite` becomes null here, and `setLockedSprite` ignores null.
        item->setLockedSprite(dynamic_cast<CCQ7Sprite*>(locked));
        return true;
    });
}

CCQ7MenuItemSpriteEx::~CCQ7MenuItemSpriteEx() = default;

bool CCQ7MenuItemSpriteEx::initWithMultiSceneOfFile(const char* file, const char* normal, const char* selected,
                                                    const char* disabled, gfx::Ref* target,
                                                    gfx::SEL_MenuHandler selector) {
    if (!CCQ7MenuItemSprite::initWithMultiSceneOfFile(file, normal, selected, disabled, target, selector)) {
        return false;
    }
    // The type and the normal name are kept for `setIsLocked`, which builds a second copy of the
    // normal image from them. They are recorded only once the base init has succeeded.
    m_nInitType = TYPE_MULTISCENE;
    m_strNormalSpriteMultiSceneName = normal ? normal : "";
    return true;
}

bool CCQ7MenuItemSpriteEx::initWithSceneOfFile(const char* file, const char* normal, const char* selected,
                                               const char* disabled, gfx::Ref* target,
                                               gfx::SEL_MenuHandler selector) {
    if (!CCQ7MenuItemSprite::initWithSceneOfFile(file, normal, selected, disabled, target, selector)) return false;
    m_nInitType = TYPE_SCENE;
    m_strNormalSpriteSceneName = normal ? normal : "";
    return true;
}

bool CCQ7MenuItemSpriteEx::initWithSheetOfFile(const char* file, int normal, int selected, int disabled,
                                               gfx::Ref* target, gfx::SEL_MenuHandler selector) {
    if (!CCQ7MenuItemSprite::initWithSheetOfFile(file, normal, selected, disabled, target, selector)) return false;
    // No sheet number is kept: `setIsLocked` makes its copy only for scenes and multi-scenes.
    m_nInitType = TYPE_SHEET;
    return true;
}

// --- click modes ---

void CCQ7MenuItemSpriteEx::setReleaseCheckTime(float seconds) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!(seconds > 0.0f)) return;  // a zero or negative interval would fire every frame
    // The base value is the interval to go back to; the other one is the working value that repeat
    // mode shortens while the button is held.
    m_fBaseReleaseCheckTime = seconds;
    m_fReleaseCheckTime = seconds;
}

void CCQ7MenuItemSpriteEx::stopReleaseAction() { stopActionByTag(releaseActionTag); }

void CCQ7MenuItemSpriteEx::callReleaseAction() {
    // The old timer goes first, so at most one is pending however often this is called.
    stopReleaseAction();
    gfx::Action* timer = gfx::Sequence::create(gfx::DelayTime::create(m_fReleaseCheckTime),
                                               gfx::CallFunc::create([this]() { callbackRelease(); }));
    if (!timer) return;
    timer->setTag(releaseActionTag);
    runAction(timer);
}

void CCQ7MenuItemSpriteEx::callbackRelease() {
    // The callback may drop the last other reference to the button, and the code after it still
    // uses members.
    gfx::RefPtr<CCQ7MenuItemSpriteEx> keep(this);
    // The button can be disabled while it is held. The timer then ends here without a click, and
    // the interval returns to its base for the next press.
    if (!isEnabled()) {
        m_fReleaseCheckTime = m_fBaseReleaseCheckTime;
        m_bRepeating = false;
        stopReleaseAction();
        return;
    }
    if (m_nClickMode == _BCM_REPEAT) {
        // Calls the engine's activation and not this class's `activate`, which would stop all
        // actions, end the repeat and play the sound at every step.
        gfx::MenuItemSprite::activate();
        // Each repeat multiplies the wait by `kRepeatFactor`, so a held button fires at changing
        // intervals but never below `kMinReleaseCheckTime`. The next timer starts only after the
        // callback has returned, so callbacks do not overlap.
        m_fReleaseCheckTime = std::max(kMinReleaseCheckTime, m_fReleaseCheckTime * kRepeatFactor);
        callReleaseAction();
    } else if (m_nClickMode == _BCM_LONGTOUCH) {
        // With long touch switched off the timer simply lapses. The press goes on, and lifting the
        // finger is then an ordinary click.
        if (DisableLongTouchMode) return;
        // The flag is set only for the duration of the callback, which can use it to tell a long
        // touch from a click.
        m_bLongTouch = true;
        gfx::MenuItemSprite::activate();
        m_bLongTouch = false;
        // Ends the press look while the finger is still down, and lowers the press counter to 0.
        // The release that follows lowers it to -1, which `activate` checks.
        unselected();
    }
}

// --- press, release, activation ---

void CCQ7MenuItemSpriteEx::runPressAnimation() {
    // Comes first: the scale below is computed from the saved values.
    savePressState();
    if (m_selectedAction) {
        runSelectedAction();
    } else if (!getSelectedImage()) {
        // The target is absolute and built on the rest scale: a saved 1.5 with a select scale of
        // 1.2 gives 1.8. A press that interrupts another animation aims at the same 1.8 and does
        // not add up.
        gfx::Action* press = gfx::EaseElasticOut::create(
            gfx::ScaleTo::create(0.6f, m_savedScaleX * m_fSelectScaleX, m_savedScaleY * m_fSelectScaleY));
        if (press) {
            press->setTag(kPressActionTag);
            runAction(press);
        }
    }
}

void CCQ7MenuItemSpriteEx::selected() {
    if (!isEnabled()) return;
    // Set and not incremented, so each press starts from 1 whatever the last one left behind.
    m_nPressCounter = 1;
    gfx::MenuItemSprite::selected();
    SetButtonTextState(STATE_SELECTED);
    // Loops while held, unlike the base button, which plays the pressed image once.
    restartPressedImage(true);
    runPressAnimation();
    if (m_nClickMode == _BCM_REPEAT) {
        // The interval in force at the press becomes the base, so release can undo the shortening
        // done by the repeats.
        m_fBaseReleaseCheckTime = m_fReleaseCheckTime;
        m_bRepeating = true;
        callReleaseAction();
    } else if (m_nClickMode == _BCM_LONGTOUCH) {
        m_bLongTouch = false;
        // Only the working interval changes; the base stays as it was and `unselected` puts it
        // back.
        m_fReleaseCheckTime = kLongTouchTime;
        callReleaseAction();
    }
}

void CCQ7MenuItemSpriteEx::unselected() {
    if (!isEnabled()) return;
    m_nPressCounter -= 1;
    gfx::MenuItemSprite::unselected();
    SetButtonTextState(STATE_UNSELECTED);
    if (CCQ7Sprite* pressed = getSelectedSprite()) pressed->stopAnimation();
    // Nothing to animate back when the pressed image was the whole press look.
    if (!(getSelectedImage() && !m_selectedAction)) runReleaseAnimation();
    if (m_nClickMode != _BCM_NORMAL) {
        // Stopping the timer here ends a repeat or a pending long touch as soon as the press ends,
        // even if no activation follows.
        m_fReleaseCheckTime = m_fBaseReleaseCheckTime;
        stopReleaseAction();
    }
}

void CCQ7MenuItemSpriteEx::activate() {
    if (!isEnabled()) return;
    // Members are still written after the callback, which may have removed the button.
    gfx::RefPtr<CCQ7MenuItemSpriteEx> keep(this);
    stopAllActions();
    restoreSavedPressState();
    playActivationSound();
    // Counter trace for long touch mode: a short tap goes 1 at the press, 0 at the release, and
    // the click fires. After a long touch the timer's own `unselected` gives 0 and the finger's
    // release -1, so the click that already fired is not repeated.
    if (m_nClickMode != _BCM_LONGTOUCH || m_nPressCounter >= 0) gfx::MenuItemSprite::activate();
    if (m_nClickMode == _BCM_REPEAT) m_fReleaseCheckTime = m_fBaseReleaseCheckTime;
    if (m_nClickMode == _BCM_LONGTOUCH) m_fReleaseCheckTime = kLongTouchTime;
    m_bRepeating = false;
    // `stopAllActions` above ended the timer of this press; this one catches a timer started while
    // the callback ran.
    stopReleaseAction();
}

void CCQ7MenuItemSpriteEx::setIsEnabled(bool enabled) {
    // Without this, disabling twice would save the tinted colour as the one to restore.
    if (enabled == isEnabled()) return;
    if (enabled) {
        gfx::MenuItemSprite::setEnabled(true);
        // Captions follow the enabled state: the normal one while enabled, the select caption (or
        // the normal one if there is none) while disabled.
        SetButtonTextState(STATE_UNSELECTED);
        if (m_bSetDisableColor) ccq7RecursiveSetColor(this, m_savedColor, false, false);
    } else {
        // Saved before the tint, and also when tinting is off.
        m_savedColor = getColor();
        gfx::MenuItemSprite::setEnabled(false);
        SetButtonTextState(STATE_SELECTED);
        if (m_bSetDisableColor) ccq7RecursiveSetColor(this, m_disabledColor, false, false);
    }
}

void CCQ7MenuItemSpriteEx::updateImagesVisibility() {
    // The engine chooses the visible image first; the locked look then hides the normal and
    // disabled ones so that only the lock image shows in their place. Without a lock image the
    // engine's choice stands.
    gfx::MenuItemSprite::updateImagesVisibility();
    if (!m_bLockedLook || !m_lockSprite) return;
    if (gfx::Node* normal = getNormalImage()) normal->setVisible(false);
    if (gfx::Node* disabled = getDisabledImage()) disabled->setVisible(false);
}

// --- captions ---

namespace {

void adoptCaption(gfx::Node* owner, gfx::RefPtr<CCQ7Font>& slot, CCQ7Font* caption, bool hidden) {
    if (!caption) return;
    // The slot holds its own reference. A caption that already has a parent stays there and is
    // only shown and hidden from here; one without a parent becomes a child at z order 1, above
    // the lock image at 0.
    slot = caption;
    if (!caption->getParent()) owner->addChild(caption, 1);
    if (hidden) caption->setVisible(false);
}

}  // namespace

void CCQ7MenuItemSpriteEx::setNormalText(CCQ7Font* caption) { adoptCaption(this, m_normalText, caption, false); }
void CCQ7MenuItemSpriteEx::setSelectText(CCQ7Font* caption) { adoptCaption(this, m_selectText, caption, true); }
void CCQ7MenuItemSpriteEx::setLockText(CCQ7Font* caption) { adoptCaption(this, m_lockText, caption, true); }

void CCQ7MenuItemSpriteEx::SetButtonTextState(int state) {
    // A state without its own caption keeps the normal caption (a label must not vanish).
    CCQ7Font* shown = nullptr;
    // With only a normal caption set, the selected and locked states both show that one. A state
    // outside the three leaves `shown` null, which hides all captions.
    if (state == STATE_UNSELECTED) shown = m_normalText.get();
    if (state == STATE_SELECTED) shown = m_selectText ? m_selectText.get() : m_normalText.get();
    if (state == STATE_LOCKED) shown = m_lockText ? m_lockText.get() : m_normalText.get();
    for (CCQ7Font* caption : {m_normalText.get(), m_selectText.get(), m_lockText.get()}) {
        if (caption) caption->setVisible(caption == shown);
    }
}

// --- lock ---

void CCQ7MenuItemSpriteEx::setLockedSprite(CCQ7Sprite* image) {
    // An image that already has a parent is refused, as a node can sit in only one place of the
    // tree.
    if (!image || image == m_lockSprite || image->getParent()) return;
    // Read before the old image goes, so that exchanging the lock image of a locked button keeps
    // it on screen. The first lock image starts hidden.
    const bool wasVisible = m_lockSprite && m_lockSprite->isVisible();
    if (m_lockSprite) {
        removeChild(m_lockSprite, true);
        m_lockSprite = nullptr;
    }
    addChild(image, 0, tagLockSprite);
    placeSecondaryImage(image, getContentSize(), true);
    image->setVisible(wasVisible);
    // `placeSecondaryImage` has started the animation, so it is stopped again for an image that is
    // not shown.
    if (!wasVisible) image->stopAnimation();
    m_lockSprite = image;
}

bool CCQ7MenuItemSpriteEx::setLockedMScene(const char* name) {
    CCQ7Sprite* normal = getNormalSprite();
    // The name is looked up in the normal sprite before anything is loaded. On false the current
    // lock image stays.
    if (!normal || !name || !*name || normal->getMultiSceneNo(name) < 0) return false;
    CCQ7Sprite* image = CCQ7Sprite::spriteMultiSceneWithFile(normal->getFileName().c_str(), name);
    if (!image) return false;
    setLockedSprite(image);
    return true;
}

bool CCQ7MenuItemSpriteEx::setLockedScene(const char* name) {
    CCQ7Sprite* normal = getNormalSprite();
    if (!normal || !name || !*name || normal->getSceneNo(name) < 0) return false;
    CCQ7Sprite* image = CCQ7Sprite::spriteSceneWithFile(normal->getFileName().c_str(), name);
    if (!image) return false;
    setLockedSprite(image);
    return true;
}

bool CCQ7MenuItemSpriteEx::setLockedSheet(int sheet) {
    CCQ7Sprite* normal = getNormalSprite();
    if (!normal || sheet < 0) return false;
    CCQ7Sprite* image = CCQ7Sprite::spriteSheetWithFile(normal->getFileName().c_str(), sheet);
    if (!image) return false;
    setLockedSprite(image);
    return true;
}

void CCQ7MenuItemSpriteEx::setIsLocked(bool lock, bool useLockImage) {
    if (lock) {
        m_bLocked = true;
        // A button locked this way stays enabled, so it still reacts to touches.
        if (!isEnabled()) setIsEnabled(true);
        CCQ7Sprite* normal = getNormalSprite();
        // The swap is done once: when the original disabled image is already saved, a second lock
        // call must not save the copy over it. A button without a disabled image has nothing to
        // swap.
        if (useLockImage && normal && getDisabledImage() && !m_savedDisabledSprite) {
            CCQ7Sprite* copy = nullptr;
            if (m_nInitType == TYPE_MULTISCENE) {
                copy = CCQ7Sprite::spriteMultiSceneWithFile(normal->getFileName().c_str(),
                                                            m_strNormalSpriteMultiSceneName.c_str());
            } else if (m_nInitType == TYPE_SCENE) {
                copy = CCQ7Sprite::spriteSceneWithFile(normal->getFileName().c_str(),
                                                       m_strNormalSpriteSceneName.c_str());
            }
            if (copy) {
                // Saved before `setDisabledSprite` takes it out of the slot. That call gives the
                // copy the old image's size, so the copy is fitted and centred again afterwards.
                m_savedDisabledSprite = getDisabledImage();
                setDisabledSprite(copy);
                placeSecondaryImage(copy, getContentSize(), true);
            }
        }
        if (m_lockSprite) m_lockSprite->setVisible(true);
        if (m_lockText) m_lockText->setVisible(true);
        // With factors of 1 the press animation aims at the rest scale, so a locked button does
        // not grow when pressed.
        m_fSelectScaleX = m_fSelectScaleY = 1.0f;
        return;
    }
    // Unlocking disables the button first and enables it again at the end, even if it was enabled
    // all along. The round trip brings back colour and normal caption after the image swap, and
    // the button always ends up enabled.
    if (isEnabled()) setIsEnabled(false);
    if (useLockImage && m_savedDisabledSprite) {
        // A local reference holds the original image while the member is cleared. The cleared
        // member also lets the next lock save the image again.
        gfx::RefPtr<gfx::Node> kept = m_savedDisabledSprite;
        m_savedDisabledSprite = nullptr;
        setDisabledSprite(kept.get());
        placeSecondaryImage(dynamic_cast<CCQ7Sprite*>(kept.get()), getContentSize(), true);
    }
    if (m_lockSprite) m_lockSprite->setVisible(false);
    if (m_lockText) m_lockText->setVisible(false);
    setIsEnabled(true);
    m_bLocked = false;
}

void CCQ7MenuItemSpriteEx::locked() {
    // A repeated call would otherwise restart the lock animation.
    if (m_bLockedLook) return;
    m_bLockedLook = true;
    SetButtonTextState(STATE_LOCKED);
    if (m_lockSprite) {
        m_lockSprite->aniSetPlayLoop(true);
        m_lockSprite->stopAnimation();
        m_lockSprite->playAnimation();
        m_lockSprite->setVisible(true);
        // Needs the flag set above, since that is what makes the override hide the other images.
        updateImagesVisibility();
    } else {
        // With no lock image to show, the whole button disappears, captions included, until
        // `unlocked`.
        setVisible(false);
    }
}

void CCQ7MenuItemSpriteEx::unlocked() {
    // Cleared first; otherwise `updateImagesVisibility` below would hide the normal and disabled
    // images again.
    m_bLockedLook = false;
    if (m_lockSprite) {
        m_lockSprite->stopAnimation();
        m_lockSprite->setVisible(false);
    }
    // The state decides which of the normal and disabled images shows.
    updateImagesVisibility();
    SetButtonTextState(STATE_UNSELECTED);
    // Undoes the hiding done by `locked` when there was no lock image. It runs unconditionally, so
    // a button hidden for another reason becomes visible too.
    setVisible(true);
}
