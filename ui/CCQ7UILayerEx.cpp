// @file The extended UI layer: Lua command target, command handlers on, radio groups, screen anchoring and recursive touch.
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

#include <new>
#include <typeinfo>

#include "host/engine/Event.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7RadioMenu.h"
#include "ui/CCQ7RadioMenuItemSprite.h"
#include "ui/CCQ7ScrollLayerEx.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/Q7String.h"
#include "ui/cImgNumber.h"

// Builds a screen layer from a scene file, anchors it to the device screen and routes its control
// commands to Lua. The factories lead to initWithMultiSceneOfFile, and createDefaultControl passes
// the layer's own callbacks to the shared control builder, so layout tracks, custom backgrounds
// and radio presses come back to this object. m_verticalAnchor and m_layoutRect are handed to the
// layout parser there, and the anchor is applied once the base build has succeeded. The remaining
// methods forward touch, look up typed controls by name and stretch the layer to fit its text.
CCQ7UILayerEx::CCQ7UILayerEx() { m_enableCommandHandler = true; }

// The typeid test matches this exact class, where a dynamic_cast would also accept subclasses. A
// subclass may handle touches its own way, so it gets Unknown instead of an answer based on the
// rectangle.
gfx::TouchClaim CCQ7UILayerEx::touchClaim(gfx::Touch* touch) const {
    return typeid(*this) == typeid(CCQ7UILayerEx) ? claimInsideRect(touch) : gfx::TouchClaim::Unknown;
}

CCQ7UILayerEx* CCQ7UILayerEx::simpleUI(const char* file, const char* multiScene) {
    return init_autorelease(new (std::nothrow) CCQ7UILayerEx(), [&](CCQ7UILayerEx* layer) {
        return layer->initWithMultiSceneOfFile(file, multiScene);
    });
}

CCQ7UILayerEx* CCQ7UILayerEx::createGameUI(const char* gameFile, const char* multiScene) {
    const std::string file = CCQ7SpriteACT::GetFileNameByPreLoad(gameFile);
    return simpleUI(file.c_str(), multiScene);
}

bool CCQ7UILayerEx::initWithMultiSceneOfFile(const char* file, const char* multiScene) {
    if (!CCQ7UILayer::initWithMultiSceneOfFile(file, multiScene)) return false;
    // Anchoring has to follow the base build, since a "<layout>" track can change m_verticalAnchor
    // from its bottom default while the controls are made.
    cLayout::setPositionByAnchor(this, m_verticalAnchor);
    return true;
}

void CCQ7UILayerEx::setLuaCommandTarget(const char* function) { CLuaCommandEx::setLuaCommandTarget(function, this); }

CLuaCommandEx* CCQ7UILayerEx::OnLuaCommandTarget() {
    setCommandTarget(this, &CCQ7UILayerEx::OnCommand);
    return this;
}

void CCQ7UILayerEx::OnCommand(gfx::Node* node, void* command) {
    // The untyped command must point to a C string, because the cast does not check it.
    CLuaCommandEx::OnCommand(node, static_cast<const char*>(command));
}

void CCQ7UILayerEx::draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) {
    I_makeCustomBackground(this);
    CCQ7UILayer::draw(renderer, transform, flags);
}

void CCQ7UILayerEx::onEnter() {
    CCQ7UILayer::onEnter();
    I_RealignScrollExtInfo(this);
    I_RealignVirtualPositionInfo(this);
}

void CCQ7UILayerEx::setVisible(bool visible) {
    CCQ7UILayer::setVisible(visible);
    if (m_recursiveTouch) recursiveLayerTouchEnabled(visible);
}

void CCQ7UILayerEx::callbackCCQ7RadioMenuItemSprite(gfx::Node* sender) { checkRadioGroupAndDispatch(sender); }

gfx::Node* CCQ7UILayerEx::createDefaultControl(ControlProperty* record) {
    ExControlHooks hooks;
    hooks.scroll = true;
    hooks.layout = [this](const std::string& tag, const XTrackData* track) {
        return cLayout::parserLayout(Q7String(tag.c_str()), track, m_verticalAnchor, m_layoutRect);
    };
    hooks.customBackground = this;
    // The builder copies this callback into the radio item, so it outlives the local hooks. It
    // captures a plain pointer and does not keep the layer alive.
    hooks.radioCallback = [this](gfx::Node* sender) { callbackCCQ7RadioMenuItemSprite(sender); };
    return createExControl(record, hooks);
}

void CCQ7UILayerEx::onCommandHandler(gfx::Node* /*sender*/, const char* /*command*/, const XTrackData* handlerTrack,
                                     bool& handled) {
    // The result goes straight into handled: without script text it becomes false and the command
    // stays open to other handling.
    handled = runLuaCommandHandler(handlerTrack, false);
}

void CCQ7UILayerEx::setTouchCancelled(gfx::Touch* touch, gfx::Event* event) {
    if (!touch || !event) return;
    dispatchTouchCancelled(touch);
    event->stopPropagation();
}

void CCQ7UILayerEx::checkCCQ7RadioMenuItemSprite(const char* name) { callbackCCQ7RadioMenuItemSprite(getControl(name)); }

CCQ7MenuItemSpriteEx* CCQ7UILayerEx::getControlAsCCQ7MenuItemSpriteEx(const char* name) const {
    return dynamic_cast<CCQ7MenuItemSpriteEx*>(getControl(name));
}

CCQ7RadioMenuItemSprite* CCQ7UILayerEx::getControlAsCCQ7RadioMenuItemSprite(const char* name) const {
    return dynamic_cast<CCQ7RadioMenuItemSprite*>(getControl(name));
}

CCQ7FontEx* CCQ7UILayerEx::getControlAsCCQ7FontEx(const char* name) const {
    return dynamic_cast<CCQ7FontEx*>(getControl(name));
}

CCQ7ScrollLayerEx* CCQ7UILayerEx::getControlAsCCQ7ScrollLayerEx(const char* name) const {
    return dynamic_cast<CCQ7ScrollLayerEx*>(getControl(name));
}

cImgNumber* CCQ7UILayerEx::getControlAsImgNumber(const char* name) const {
    return dynamic_cast<cImgNumber*>(getControl(name));
}

void CCQ7UILayerEx::selfDestroyAndCleanup() { removeFromParentAndCleanup(true); }

void CCQ7UILayerEx::resizeHeightbyFont2(const Q7String& name, const char* text) {
    if (!m_uiNode) return;
    if (CCQ7FontEx* font = getControlAsCCQ7FontEx(name.c_str())) font->setText(text ? text : "");
}

void CCQ7UILayerEx::resizeHeightbyFont(const char* name) {
    if (!m_uiNode || !m_mainSprite) return;
    CCQ7FontEx* font = getControlAsCCQ7FontEx(name);
    ControlProperty* record = getControlProperty(name);
    if (!font || !record) return;
    const float contentHeight = font->getContentSize().height;
    const gfx::Rect bounds = font->getTextBounding();
    // Text that already fits leaves the layer as it is, and the first test also keeps the division
    // below from dividing by zero.
    if (contentHeight <= 0.0f || bounds.size.height <= contentHeight) return;
    const float oldHeight = m_uiRect.size.height;
    // With a layer height of 100, a font height of 20, a text height of 50 and boundCenter.y of
    // 10, newHeight is 100 * 50 / 20 + 10 = 260. Growth is then 160 and the origin drops by 80, so
    // the rectangle grows equally both ways around its centre.
    const float newHeight = oldHeight * bounds.size.height / contentHeight + record->boundCenter.y;
    const float growth = newHeight - oldHeight;
    m_uiRect.size.height = newHeight;
    m_uiRect.origin.y -= growth / 2.0f;
    font->setPositionY(font->getPositionY() - (bounds.origin.y - record->boundRect.origin.y));
    adjustUINodeToPivot(true);
}
