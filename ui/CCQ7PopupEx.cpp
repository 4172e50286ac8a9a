// @file The extended popup.
#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

#include <new>
#include <typeinfo>
#include <string>
#include <vector>

#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/Event.h"
#include "host/engine/LayerColor.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7RadioMenuItemSprite.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7ScrollLayerEx.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/cImgNumber.h"

namespace {

// Adds behaviour to the base popup at three points: set-up, the open and close actions, and
// command handling. Initialisation runs the base build first, then restarts the dim fade and turns
// the Back-key stop flag on. Open animations are sequences whose zero-length first step sets scale
// and opacity, while the root itself is hidden as soon as such an action exists. Commands sent to
// the popup's own target pass through `OnCommand` to the Lua side, and handler tracks go through
// `onCommandHandler`.
constexpr unsigned char kExDimOpacity = 200;

// The open actions take their fades from here, so they share the same last argument; the dim layer
// uses the plain `gfx::FadeTo` instead.
gfx::FiniteTimeAction* fadeTo(float duration, gfx::GLubyte opacity) {
    return CCQ7RecurseFadeTo::create(duration, opacity, false);
}

// Both actions last 0 seconds, so as the first step of a sequence they put the node in its start
// state before the timed part runs. `scaleFirst` changes only the order inside the spawn, not the
// resulting state.
gfx::FiniteTimeAction* instantStart(float sx, float sy, bool scaleFirst) {
    gfx::FiniteTimeAction* scale = gfx::ScaleTo::create(0.0f, sx, sy);
    gfx::FiniteTimeAction* fade = fadeTo(0.0f, 0);
    return scaleFirst ? gfx::Spawn::create(scale, fade) : gfx::Spawn::create(fade, scale);
}

}  // namespace

CCQ7PopupEx::CCQ7PopupEx() {
    // Set in the constructor so that it is already on when the init function builds the controls.
    m_enableCommandHandler = true;
    setControllerOwner(this);
}

gfx::TouchClaim CCQ7PopupEx::touchClaim(gfx::Touch* touch) const {
    // `typeid` compares the exact dynamic type, which a `dynamic_cast` would not do. A subclass
    // that wants a definite answer has to override this method.
    return typeid(*this) == typeid(CCQ7PopupEx) ? claimAsPopup(touch) : gfx::TouchClaim::Unknown;
}

CCQ7PopupEx* CCQ7PopupEx::simplePopup(const char* file, const char* multiScene, bool dim, int openActionType) {
    return init_autorelease(new (std::nothrow) CCQ7PopupEx(), [&](CCQ7PopupEx* popup) {
        return popup->initWithMultiSceneOfFile(file, multiScene, dim, openActionType);
    });
}

CCQ7PopupEx* CCQ7PopupEx::createGameUI(const char* gameFile, const char* multiScene, bool dim, int openActionType) {
    // The local string keeps the resolved name alive while `simplePopup` reads it through
    // `c_str()`.
    const std::string file = CCQ7SpriteACT::GetFileNameByPreLoad(gameFile);
    return simplePopup(file.c_str(), multiScene, dim, openActionType);
}

bool CCQ7PopupEx::initWithMultiSceneOfFile(const char* file, const char* multiScene, bool dim, int openActionType) {
    if (!CCQ7Popup::initWithMultiSceneOfFile(file, multiScene, dim, openActionType)) return false;
    // Has to follow the base build, because the call does nothing while there is no dim layer. It
    // also stops any fade already running there, so 200 is the value the layer ends on.
    setBgFadeOpacity(kExDimOpacity);
    m_bKeypadStop = true;
    return true;
}

void CCQ7PopupEx::onEnter() {
    CCQ7Popup::onEnter();
    // Both realign calls run on every entry, not once per load, and after the base's own entry
    // work.
    I_RealignScrollExtInfo(this);
    I_RealignVirtualPositionInfo(this);
}

bool CCQ7PopupEx::onPadKeyState(int key, bool pressed, float time) {
    return onKeyPadStateByLayer(key, pressed, time);
}

void CCQ7PopupEx::setLuaCommandTarget(const char* function) { CLuaCommandEx::setLuaCommandTarget(function, this); }

CLuaCommandEx* CCQ7PopupEx::OnLuaCommandTarget() {
    setCommandTarget(this, &CCQ7PopupEx::OnCommand);
    return this;
}

void CCQ7PopupEx::OnCommand(gfx::Node* node, void* command) {
    // The cast is unchecked, so whoever sends a command to this target must pass a C string.
    CLuaCommandEx::OnCommand(node, static_cast<const char*>(command));
}

void CCQ7PopupEx::onKeyReleased(int keyCode, gfx::Event* event) {
    // Other keys end here: the base handler does not see them and the event is left unmarked for
    // other listeners.
    if (keyCode != gfx::KeyCode::Back) return;
    CCQ7Popup::onKeyReleased(keyCode, event);
    // Shown or not: the resizable popup is the one that also asks for visibility.
    if (m_bKeypadStop && event) event->stopPropagation();
}

// Builds the action and, only on success, hides the root for it. Null comes back without a root,
// for type None, for an unknown type and when creation fails; the root then keeps its scale and
// opacity. The default type is resolved once, so a stored default of None or Default matches no
// case and also gives null.
gfx::FiniteTimeAction* CCQ7PopupEx::createPopupOpenAction() {
    if (!m_uiNode) return nullptr;
    int type = m_openActionType;
    if (type == kPopupOpenActionType_None) return nullptr;
    if (type == kPopupOpenActionType_Default) type = s_defaultPopupOpenActionType;

    gfx::FiniteTimeAction* action = nullptr;
    switch (type) {
        case kPopupOpenActionType_VividScaleIn:
            // The last 0.4 is the elastic period, not a time. The scale overshoots 1 before it
            // settles at 0.4 s, while the fade is complete at 0.25 s.
            action = gfx::Sequence::create(
                instantStart(0.9f, 0.3f, true),
                gfx::Spawn::create(gfx::EaseElasticOut::create(gfx::ScaleTo::create(0.4f, 1.0f), 0.4f),
                                   fadeTo(0.25f, 255)));
            break;
        case kPopupOpenActionType_VerticalScaleIn:
        case kPopupOpenActionType_HorizontalScaleIn: {
            const bool vertical = type == kPopupOpenActionType_VerticalScaleIn;
            // Only one axis grows: vertical starts at (1, 0.01) and horizontal at (0.01, 1). The
            // shared scale to 1 leaves the other axis as it is.
            action = gfx::Sequence::create(
                instantStart(vertical ? 1.0f : 0.01f, vertical ? 0.01f : 1.0f, true),
                gfx::Spawn::create(gfx::EaseSineOut::create(gfx::ScaleTo::create(0.15f, 1.0f)), fadeTo(0.15f, 255)));
            break;
        }
        case kPopupOpenActionType_FadeIn:
            // The instant scale to 1 is needed although nothing grows here: the root is set to
            // 0.01 below, and without this step it would fade in at that size.
            action = gfx::Sequence::create(instantStart(1.0f, 1.0f, false), fadeTo(0.17f, 255));
            break;
        case kPopupOpenActionType_RotateIn:
            // The parts end at different times: scale at 0.2 s, turn at 0.23 s, fade at 0.4 s, so
            // the whole action takes 0.4 s. An ease rate of 1 leaves the turn linear, and 360
            // degrees bring the root back to its starting angle.
            action = gfx::Sequence::create(
                instantStart(0.15f, 0.15f, true),
                gfx::Spawn::create(gfx::EaseExponentialIn::create(gfx::ScaleTo::create(0.2f, 1.0f)),
                                   gfx::EaseOut::create(gfx::RotateBy::create(0.23f, 360.0f), 1.0f),
                                   fadeTo(0.4f, 255)));
            break;
        default:
            return nullptr;
    }
    // Checked before the root is touched, since a root hidden without an action to bring it back
    // would stay invisible.
    if (!action) return nullptr;
    // No flash of the full-size popup before the first step.
    m_uiNode->setScale(0.01f);
    ccq7RecursiveSetOpacity(m_uiNode, 0, false, true);
    return action;
}

gfx::FiniteTimeAction* CCQ7PopupEx::createPopupCloseAction() {
    if (!m_uiNode) return nullptr;
    // Null is kept for a missing root; "no animation" still yields an action that can be run.
    if (m_closeActionType == kPopupCloseActionType_None) return gfx::DelayTime::create(0.001f);
    return CCQ7Popup::createPopupCloseAction();
}

void CCQ7PopupEx::draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) {
    I_makeCustomBackground(this);
    CCQ7Popup::draw(renderer, transform, flags);
}

gfx::Node* CCQ7PopupEx::createDefaultControl(ControlProperty* record) {
    ExControlHooks hooks;
    hooks.scroll = true;
    hooks.customBackground = this;
    hooks.buttonList = this;
    // The lambda holds a bare `this`, so it may be called only while the popup is alive.
    hooks.radioCallback = [this](gfx::Node* sender) { callbackCCQ7RadioMenuItemSprite(sender); };
    return createExControl(record, hooks);
}

void CCQ7PopupEx::onCommandHandler(gfx::Node* /*sender*/, const char* /*command*/, const XTrackData* handlerTrack,
                                   bool& handled) {
    // The result replaces whatever `handled` held, so an earlier true can become false. Only the
    // track decides; sender and command are not used.
    handled = runLuaCommandHandler(handlerTrack, true);
}

void CCQ7PopupEx::setTouchCancelled(gfx::Touch* touch, gfx::Event* event) {
    // The event only has to be non-null; it is not passed on.
    if (!touch || !event) return;
    dispatchTouchCancelled(touch);
}

void CCQ7PopupEx::setBgColor(const gfx::Color4B& color) {
    if (!m_layerColorBG) return;
    m_layerColorBG->setColor(gfx::Color3B(color.r, color.g, color.b));
    // Sets the opacity at once but does not stop a running fade. Called with alpha 120 right after
    // loading, it is overwritten as the 0.1 s fade goes on to 200; `setBgFadeOpacity` is the call
    // that replaces a fade.
    m_layerColorBG->setOpacity(color.a);
}

void CCQ7PopupEx::setBgFadeOpacity(unsigned char opacity) {
    if (!m_layerColorBG) return;
    // Stops every action on the layer, not just fades. Two fades running together would both write
    // the opacity.
    m_layerColorBG->stopAllActions();
    m_layerColorBG->runAction(gfx::FadeTo::create(0.1f, opacity));
}

bool CCQ7PopupEx::compareOnClosePopupTarget(const void* object) const {
    // Without the null test, a null object would match a popup that has no receiver.
    return object && object == m_closeReceiver;
}

void CCQ7PopupEx::callbackCCQ7RadioMenuItemSprite(gfx::Node* sender) { checkRadioGroupAndDispatch(sender); }

// Takes the same path as the radio callback, so a selection made from code runs the group check
// and the dispatch too.
void CCQ7PopupEx::checkCCQ7RadioMenuItemSprite(const char* name) { callbackCCQ7RadioMenuItemSprite(getControl(name)); }

// As in the lookups below, a control of another type gives null, so callers must test the result.
CCQ7FontEx* CCQ7PopupEx::getControlAsCCQ7FontEx(const char* name) const {
    return dynamic_cast<CCQ7FontEx*>(getControl(name));
}

CCQ7MenuItemSpriteEx* CCQ7PopupEx::getControlAsCCQ7MenuItemSpriteEx(const char* name) const {
    return dynamic_cast<CCQ7MenuItemSpriteEx*>(getControl(name));
}

CCQ7RadioMenuItemSprite* CCQ7PopupEx::getControlAsCCQ7RadioMenuItemSprite(const char* name) const {
    return dynamic_cast<CCQ7RadioMenuItemSprite*>(getControl(name));
}

CCQ7ScrollLayerEx* CCQ7PopupEx::getControlAsCCQ7ScrollLayerEx(const char* name) const {
    return dynamic_cast<CCQ7ScrollLayerEx*>(getControl(name));
}

cImgNumber* CCQ7PopupEx::getControlAsImgNumber(const char* name) const {
    return dynamic_cast<cImgNumber*>(getControl(name));
}
