// @file The radio button.
#include "ui/CCQ7RadioMenuItemSprite.h"

#include <new>
#include <string>

#include "ui/CCQ7Sprite.h"

namespace {

// Builds radio buttons and switches their look between normal, pressed and checked, driven by
// m_bChecked and an optional checked image. The factories initialise the base button first,
// because the name and sheet setters read the file of its normal sprite; each of those setters
// ends in setCheckedSprite, which owns the swap of the child. A press, a release or a real change
// of the enabled switch drops the check and hides the image. checked and unchecked finish by
// calling updateImagesVisibility when an image is in use, so the flag has to be up to date before
// that call.
std::string checkedName(const char* normal, const char* checked) {
    if (checked && *checked) return checked;
    return std::string(normal ? normal : "") + "_c";
}

}  // namespace

CCQ7RadioMenuItemSprite* CCQ7RadioMenuItemSprite::itemWithMultiSceneOfFile(const char* file, const char* normal,
                                                                           const char* selected,
                                                                           const char* disabled, const char* checked,
                                                                           gfx::Ref* target,
                                                                           gfx::SEL_MenuHandler selector) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7RadioMenuItemSprite(), [&](CCQ7RadioMenuItemSprite* item) {
        if (!item->initWithMultiSceneOfFile(file, normal, selected, disabled, target, selector)) return false;
        // The result is ignored on purpose of the fallback: when the file has no such scene the
        // button is still made, and checked() then uses the pressed look.
        item->setCheckedMScene(checkedName(normal, checked).c_str());
        return true;
    });
}

CCQ7RadioMenuItemSprite* CCQ7RadioMenuItemSprite::itemWithSceneOfFile(const char* file, const char* normal,
                                                                      const char* selected, const char* disabled,
                                                                      const char* checked, gfx::Ref* target,
                                                                      gfx::SEL_MenuHandler selector) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7RadioMenuItemSprite(), [&](CCQ7RadioMenuItemSprite* item) {
        if (!item->initWithSceneOfFile(file, normal, selected, disabled, target, selector)) return false;
        item->setCheckedScene(checkedName(normal, checked).c_str());
        return true;
    });
}

CCQ7RadioMenuItemSprite* CCQ7RadioMenuItemSprite::itemWithSheetOfFile(const char* file, int normal, int selected,
                                                                      int disabled, int checked, gfx::Ref* target,
                                                                      gfx::SEL_MenuHandler selector) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7RadioMenuItemSprite(), [&](CCQ7RadioMenuItemSprite* item) {
        if (!item->initWithSheetOfFile(file, normal, selected, disabled, target, selector)) return false;
        if (checked >= 0) item->setCheckedSheet(checked);
        return true;
    });
}

CCQ7RadioMenuItemSprite* CCQ7RadioMenuItemSprite::itemWithSprite(gfx::Node* normal, gfx::Node* selected,
                                                                 gfx::Node* disabled, gfx::Node* checked,
                                                                 gfx::Ref* target, gfx::SEL_MenuHandler selector) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7RadioMenuItemSprite(), [&](CCQ7RadioMenuItemSprite* item) {
        if (!item->initWithSprite(normal, selected, disabled, target, selector)) return false;
        // A node that is not a CCQ7Sprite becomes null in the cast, and setCheckedSprite ignores
        // null, so the button is made without a checked image.
        item->setCheckedSprite(dynamic_cast<CCQ7Sprite*>(checked));
        return true;
    });
}

// --- checked image ---

void CCQ7RadioMenuItemSprite::setCheckedSprite(CCQ7Sprite* image) {
    // A node can have only one parent, so an image already placed elsewhere is refused. Setting
    // the current image again also stops here, before it could be removed as the old one.
    if (!image || image == m_checkedSprite || image->getParent()) return;
    // Read before the removal, since removeChild may destroy the old sprite. The new image
    // inherits this state: replaced while showing it shows at once, otherwise it stays hidden and
    // stopped.
    const bool wasVisible = m_checkedSprite && m_checkedSprite->isVisible();
    if (m_checkedSprite) {
        removeChild(m_checkedSprite, true);
        m_checkedSprite = nullptr;
    }
    addChild(image, 0, tagCheckedSprite);
    placeSecondaryImage(image, getContentSize(), true);
    image->setVisible(wasVisible);
    if (!wasVisible) image->stopAnimation();
    m_checkedSprite = image;
}

bool CCQ7RadioMenuItemSprite::setCheckedMScene(const char* name) {
    CCQ7Sprite* normal = getNormalSprite();
    // A negative number means the normal sprite's file has no scene of that name. Failing here,
    // before a sprite is made, leaves the present checked image in place.
    if (!normal || !name || !*name || normal->getMultiSceneNo(name) < 0) return false;
    CCQ7Sprite* image = CCQ7Sprite::spriteMultiSceneWithFile(normal->getFileName().c_str(), name);
    if (!image) return false;
    setCheckedSprite(image);
    return true;
}

bool CCQ7RadioMenuItemSprite::setCheckedScene(const char* name) {
    CCQ7Sprite* normal = getNormalSprite();
    if (!normal || !name || !*name || normal->getSceneNo(name) < 0) return false;
    CCQ7Sprite* image = CCQ7Sprite::spriteSceneWithFile(normal->getFileName().c_str(), name);
    if (!image) return false;
    setCheckedSprite(image);
    return true;
}

bool CCQ7RadioMenuItemSprite::setCheckedSheet(int sheet) {
    CCQ7Sprite* normal = getNormalSprite();
    if (!normal || sheet < 0) return false;
    CCQ7Sprite* image = CCQ7Sprite::spriteSheetWithFile(normal->getFileName().c_str(), sheet);
    if (!image) return false;
    setCheckedSprite(image);
    return true;
}

void CCQ7RadioMenuItemSprite::hideCheckedSprite() {
    if (!m_checkedSprite) return;
    m_checkedSprite->stopAnimation();
    m_checkedSprite->setVisible(false);
}

// --- states ---

void CCQ7RadioMenuItemSprite::selected() {
    if (!isEnabled()) return;
    // Cleared before the base call, so that any image refresh during the press no longer hides the
    // normal image on behalf of the check.
    m_bChecked = false;
    CCQ7MenuItemSpriteEx::selected();
    hideCheckedSprite();
}

void CCQ7RadioMenuItemSprite::unselected() {
    if (!isEnabled()) return;
    m_bChecked = false;
    CCQ7MenuItemSpriteEx::unselected();
    hideCheckedSprite();
}

void CCQ7RadioMenuItemSprite::checked() {
    // A repeated check does nothing, so the running animation of an already checked button is not
    // restarted.
    if (!isEnabled() || m_bChecked) return;
    m_bChecked = true;
    if (!m_checkedSprite) {
        // The pressed look, and no press while checked (the checked flag stays).
        CCQ7MenuItemSpriteEx::selected();
        // The base switch is called directly because setIsEnabled of this class would clear
        // m_bChecked, and unchecked() would then return early and never enable the button again.
        gfx::MenuItemSprite::setEnabled(false);
        return;
    }
    // The base version resets the pressed look. This class's own unselected would also clear the
    // flag just set and hide the checked image.
    CCQ7MenuItemSpriteEx::unselected();
    // Rewound to time 0 and stopped before playing, so each new check runs the loop from its
    // beginning and not from where the last one was halted.
    m_checkedSprite->aniSetCurrentTime(0.0f);
    m_checkedSprite->aniSetPlayLoop(true);
    m_checkedSprite->stopAnimation();
    m_checkedSprite->playAnimation();
    m_checkedSprite->setVisible(true);
    updateImagesVisibility();
}

void CCQ7RadioMenuItemSprite::unchecked() {
    if (!m_bChecked) return;
    if (!isEnabled()) {
        // Only a button checked without a checked image is disabled by its check.
        if (m_checkedSprite) return;
        // Undoes the disabling made by checked(), again past setIsEnabled, whose extra work
        // belongs to a change asked for by the owner of the button.
        gfx::MenuItemSprite::setEnabled(true);
    }
    m_bChecked = false;
    CCQ7MenuItemSpriteEx::unselected();
    hideCheckedSprite();
    updateImagesVisibility();
}

void CCQ7RadioMenuItemSprite::setIsEnabled(bool enabled) {
    // An unchanged value keeps the check. A button checked without an image is already disabled,
    // so passing false leaves it checked, while passing true enables it and clears the check.
    if (enabled == isEnabled()) return;
    m_bChecked = false;
    CCQ7MenuItemSpriteEx::setIsEnabled(enabled);
    hideCheckedSprite();
}

void CCQ7RadioMenuItemSprite::updateImagesVisibility() {
    // The base rule runs first because it decides the normal image's visibility too; hiding that
    // image afterwards makes the checked state win.
    CCQ7MenuItemSpriteEx::updateImagesVisibility();
    if (m_bChecked && m_checkedSprite) {
        if (gfx::Node* normal = getNormalImage()) normal->setVisible(false);
    }
}

void CCQ7RadioMenuItemSprite::setNativeScale(const gfx::Vec2& scale) {
    CCQ7MenuItemSpriteEx::setNativeScale(scale);
    if (!m_checkedSprite) return;
    // Saved and put back around the scaling and placing, so that a resize neither reveals the
    // checked image of an unchecked button nor leaves its animation running while hidden.
    const bool visible = m_checkedSprite->isVisible();
    m_checkedSprite->setNativeScale(scale);
    placeSecondaryImage(m_checkedSprite, getContentSize(), true);
    m_checkedSprite->setVisible(visible);
    if (!visible) m_checkedSprite->stopAnimation();
}

void CCQ7RadioMenuItemSprite::setOpacity(gfx::GLubyte opacity) {
    CCQ7MenuItemSpriteEx::setOpacity(opacity);
    // m_checkedSprite is declared in this class and unknown to the base, so the value is handed on
    // here; setColor does the same.
    if (m_checkedSprite) m_checkedSprite->setOpacity(opacity);
}

void CCQ7RadioMenuItemSprite::setColor(const gfx::Color3B& color) {
    CCQ7MenuItemSpriteEx::setColor(color);
    if (m_checkedSprite) m_checkedSprite->setColor(color);
}
