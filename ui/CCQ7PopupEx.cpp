// @file The extended popup.
#include "ui/CCQ7PopupEx.h"

#include <strings.h>

#include <new>
#include <string>
#include <vector>

#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/Event.h"
#include "host/engine/EventDispatcher.h"
#include "host/engine/LayerColor.h"
#include "host/engine/Touch.h"
#include "host/render/Q7XSprAni.h"
#include "script/CLua.h"
#include "script/LuaValue.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7RadioMenu.h"
#include "ui/CCQ7RadioMenuItemSprite.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UIControl.h"

namespace {

constexpr unsigned char kExDimOpacity = 200;

gfx::FiniteTimeAction* fadeTo(float duration, gfx::GLubyte opacity) {
    return CCQ7RecurseFadeTo::create(duration, opacity, false);
}

gfx::FiniteTimeAction* instantStart(float sx, float sy, bool scaleFirst) {
    gfx::FiniteTimeAction* scale = gfx::ScaleTo::create(0.0f, sx, sy);
    gfx::FiniteTimeAction* fade = fadeTo(0.0f, 0);
    return scaleFirst ? gfx::Spawn::create(scale, fade) : gfx::Spawn::create(fade, scale);
}

}  // namespace

CCQ7PopupEx::CCQ7PopupEx() { m_enableCommandHandler = true; }

CCQ7PopupEx* CCQ7PopupEx::simplePopup(const char* file, const char* multiScene, bool dim, int openActionType) {
    CCQ7PopupEx* popup = new (std::nothrow) CCQ7PopupEx();
    if (popup && popup->initWithMultiSceneOfFile(file, multiScene, dim, openActionType)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

CCQ7PopupEx* CCQ7PopupEx::createGameUI(const char* gameFile, const char* multiScene, bool dim, int openActionType) {
    const std::string file = CCQ7SpriteACT::GetFileNameByPreLoad(gameFile);
    return simplePopup(file.c_str(), multiScene, dim, openActionType);
}

bool CCQ7PopupEx::initWithMultiSceneOfFile(const char* file, const char* multiScene, bool dim, int openActionType) {
    if (!CCQ7Popup::initWithMultiSceneOfFile(file, multiScene, dim, openActionType)) return false;
    setBgFadeOpacity(kExDimOpacity);
    m_bKeypadStop = true;
    return true;
}

void CCQ7PopupEx::onEnter() {
    CCQ7Popup::onEnter();
    I_RealignScrollExtInfo(this);
    I_RealignVirtualPositionInfo(this);
}

bool CCQ7PopupEx::onPadKeyState(int key, bool pressed, float time) {
    return onKeyPadStateByLayer(key, pressed, time);
}

void CCQ7PopupEx::setLuaCommandTarget(const char* function) { CLuaCommandEx::setLuaCommandTarget(function, this); }

void CCQ7PopupEx::OnLuaCommandTarget() { setCommandTarget(this, &CCQ7PopupEx::OnCommand); }

void CCQ7PopupEx::OnCommand(gfx::Node* node, void* command) {
    CLuaCommandEx::OnCommand(node, static_cast<const char*>(command));
}

void CCQ7PopupEx::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != gfx::KeyCode::Back) return;
    CCQ7Popup::onKeyReleased(keyCode, event);
    // A hidden popup leaves the key to what is shown.
    if (m_bKeypadStop && event && isVisibleUpTheTree()) event->stopPropagation();
}

gfx::FiniteTimeAction* CCQ7PopupEx::createPopupOpenAction() {
    if (!m_uiNode) return nullptr;
    int type = m_openActionType;
    if (type == kPopupOpenActionType_None) return nullptr;
    if (type == kPopupOpenActionType_Default) type = s_defaultPopupOpenActionType;

    gfx::FiniteTimeAction* action = nullptr;
    switch (type) {
        case kPopupOpenActionType_VividScaleIn:
            action = gfx::Sequence::create(
                instantStart(0.9f, 0.3f, true),
                gfx::Spawn::create(gfx::EaseElasticOut::create(gfx::ScaleTo::create(0.4f, 1.0f), 0.4f),
                                   fadeTo(0.25f, 255)));
            break;
        case kPopupOpenActionType_VerticalScaleIn:
        case kPopupOpenActionType_HorizontalScaleIn: {
            const bool vertical = type == kPopupOpenActionType_VerticalScaleIn;
            action = gfx::Sequence::create(
                instantStart(vertical ? 1.0f : 0.01f, vertical ? 0.01f : 1.0f, true),
                gfx::Spawn::create(gfx::EaseSineOut::create(gfx::ScaleTo::create(0.15f, 1.0f)), fadeTo(0.15f, 255)));
            break;
        }
        case kPopupOpenActionType_FadeIn:
            action = gfx::Sequence::create(instantStart(1.0f, 1.0f, false), fadeTo(0.17f, 255));
            break;
        case kPopupOpenActionType_RotateIn:
            action = gfx::Sequence::create(
                instantStart(0.15f, 0.15f, true),
                gfx::Spawn::create(gfx::EaseExponentialIn::create(gfx::ScaleTo::create(0.2f, 1.0f)),
                                   gfx::EaseOut::create(gfx::RotateBy::create(0.23f, 360.0f), 1.0f),
                                   fadeTo(0.4f, 255)));
            break;
        default:
            return nullptr;
    }
    if (!action) return nullptr;
    // No flash of the full-size popup before the first step.
    m_uiNode->setScale(0.01f);
    ccq7RecursiveSetOpacity(m_uiNode, 0, false, true);
    return action;
}

gfx::FiniteTimeAction* CCQ7PopupEx::createPopupCloseAction() {
    if (!m_uiNode) return nullptr;
    if (m_closeActionType == kPopupCloseActionType_None) return gfx::DelayTime::create(0.001f);
    return CCQ7Popup::createPopupCloseAction();
}

void CCQ7PopupEx::draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) {
    I_makeCustomBackground(this);
    CCQ7Popup::draw(renderer, transform, flags);
}

gfx::Node* CCQ7PopupEx::createDefaultControl(ControlProperty* record) {
    if (!record || !m_mainSprite || !m_uiNode) return nullptr;
    const XTrackData* track = record->getTrackPtr();
    if (!track) return nullptr;
    const std::string tag = typeTokenFromString(record->controlName);
    const bool isButton = strcasecmp(tag.c_str(), "<btn>") == 0 || strcasecmp(tag.c_str(), "<_btn>") == 0;
    const bool isRadio = strcasecmp(tag.c_str(), "<radio>") == 0;
    CCQ7UIControl::FileLinkInfo link;
    const bool linked = CCQ7UIControl::getFileLinkInfo(track, m_sprFileName.c_str(), link);
    const int* sceneNo = track->GetDataAsScene();
    if ((!isButton && !isRadio) || linked || !sceneNo) return CCQ7Popup::createDefaultControl(record);

    const std::string sceneName = m_mainSprite->getSceneName(*sceneNo);
    if (isButton) {
        CCQ7MenuItemSpriteEx* button = CCQ7MenuItemSpriteEx::itemWithSceneOfFile(
            m_sprFileName.c_str(), sceneName.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
        if (!button) return nullptr;
        if (record->nativeScale.x != 1.0f || record->nativeScale.y != 1.0f) button->setNativeScale(record->nativeScale);
        button->setPosition(record->boundCenter);
        inheritOpacity(button, record);
        adjustTrackAnimation(button, record);
        return button;
    }

    // A radio button goes into a radio menu of its own; it is registered here and no node is
    // handed back.
    CCQ7RadioMenuItemSprite* radio = CCQ7RadioMenuItemSprite::itemWithSceneOfFile(
        m_sprFileName.c_str(), sceneName.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
    CCQ7RadioMenu* menu = radio ? CCQ7RadioMenu::node() : nullptr;
    if (!radio || !menu) return nullptr;
    if (record->nativeScale.x != 1.0f || record->nativeScale.y != 1.0f) radio->setNativeScale(record->nativeScale);
    radio->setPosition(record->boundCenter);
    radio->setCallback([this](gfx::Ref* sender) { callbackCCQ7RadioMenuItemSprite(dynamic_cast<gfx::Node*>(sender)); });
    menu->addChild(radio, 0);
    menu->setPosition(0.0f, 0.0f);
    menu->setContentSize(m_uiNode->getContentSize());
    menu->setTouchSwallowType(1);
    gfx::Node* parent = record->parentControl ? record->parentControl : m_uiNode;
    parent->addChild(menu, record->parentControl ? 1 : 0);
    radio->retain();  // the layer holds a reference on each control node
    m_controlNodes.push_back(radio);
    m_nodeToName[radio] = record->controlName;
    m_nameToNode[record->controlName] = radio;
    return nullptr;
}

void CCQ7PopupEx::onCommandHandler(gfx::Node* /*sender*/, const char* /*command*/, const XTrackData* handlerTrack,
                                   bool& handled) {
    handled = false;
    if (!handlerTrack) return;
    const XSCRIPT_DATA* script = handlerTrack->GetDataAsScript();
    if (!script || script->text.empty()) return;
    CLua* lua = CLua::sharedClass();
    lua->executeScriptFile("luaCommandFunc.lua");
    handled = true;
    lua->callLuaFuncByFile("luaCommandFunc.lua", "onCommandHandlerByJSON",
                           {LuaValue::stringValueOf(script->text), LuaValue::stringValueOf(handlerTrack->option)});
}

void CCQ7PopupEx::setTouchCancelled(gfx::Touch* touch, gfx::Event* event) {
    if (!touch || !event) return;
    auto* cancel = new (std::nothrow) gfx::EventTouch(gfx::EventTouch::EventCode::Cancelled);
    if (!cancel) return;
    cancel->setTouches({touch});
    gfx::Director::getInstance()->getEventDispatcher()->dispatchEvent(cancel);
    cancel->release();
}

void CCQ7PopupEx::setBgColor(const gfx::Color4B& color) {
    if (!m_layerColorBG) return;
    m_layerColorBG->setColor(gfx::Color3B(color.r, color.g, color.b));
    m_layerColorBG->setOpacity(color.a);
}

void CCQ7PopupEx::setBgFadeOpacity(unsigned char opacity) {
    if (!m_layerColorBG) return;
    m_layerColorBG->stopAllActions();
    m_layerColorBG->runAction(gfx::FadeTo::create(0.1f, opacity));
}

bool CCQ7PopupEx::compareOnClosePopupTarget(const void* object) const {
    return object && object == m_closeReceiver;
}

void CCQ7PopupEx::callbackCCQ7RadioMenuItemSprite(gfx::Node* sender) {
    if (!m_uiNode || !m_mainSprite) return;
    gfx::RefPtr<gfx::Ref> keep(this);
    if (!CCQ7RadioMenu::checkGroupUnder(m_uiNode, sender)) return;
    defaultMenuCallback(sender);
}

void CCQ7PopupEx::checkCCQ7RadioMenuItemSprite(const char* name) { callbackCCQ7RadioMenuItemSprite(getControl(name)); }

CCQ7FontEx* CCQ7PopupEx::getControlAsCCQ7FontEx(const char* name) const {
    return dynamic_cast<CCQ7FontEx*>(getControl(name));
}

CCQ7MenuItemSpriteEx* CCQ7PopupEx::getControlAsCCQ7MenuItemSpriteEx(const char* name) const {
    return dynamic_cast<CCQ7MenuItemSpriteEx*>(getControl(name));
}

CCQ7RadioMenuItemSprite* CCQ7PopupEx::getControlAsCCQ7RadioMenuItemSprite(const char* name) const {
    return dynamic_cast<CCQ7RadioMenuItemSprite*>(getControl(name));
}
