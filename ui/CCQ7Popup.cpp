// @file The popup of the UI framework.
#include "ui/CCQ7Popup.h"
#include "ui/create_func.h"

#include <strings.h>

#include <new>
#include <typeinfo>

#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/Event.h"
#include "host/engine/LayerColor.h"
#include "host/engine/RenderTexture.h"
#include "host/engine/Touch.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7RecurseActions.h"

// Runs a popup's life from loading to removal: the init function builds the UI and dim layer,
// entering the scene starts an open action on the UI root, and closePopup ends with destroyUI.
// Taps, the Back key and the ok and cancel commands all lead to closePopup, where m_bClosingPopup
// lets only the first call through. Touch handling tests points against the UI rectangle and
// shares its drag state between began, moved and ended. The statics hold process-wide defaults
// that popups read when they are constructed, opened, closed or given a Back key.
int CCQ7Popup::s_defaultPopupOpenActionType = kPopupOpenActionType_VividScaleIn;
int CCQ7Popup::s_defaultPopupCloseActionType = kPopupCloseActionType_FadeScaleOut;
bool CCQ7Popup::s_bKeypad_allPopupEnabled = false;
int CCQ7Popup::s_eKeypadProcessType = kKeypadProcessTypeDefault;
int CCQ7Popup::s_GlobalPopupUIState = PopupUIState_Default;

namespace {

// Out of 255, so the dim layer settles at about 51% black.
constexpr gfx::GLubyte kDimOpacity = 130;
constexpr float kDimFadeTime = 0.1f;

// CCQ7Node opacity does not cascade to children, so the UI root is faded with this recursing
// action, while the single dim layer uses the plain gfx::FadeTo.
gfx::FiniteTimeAction* fadeTo(float duration, gfx::GLubyte opacity, bool relative) {
    return CCQ7RecurseFadeTo::create(duration, opacity, relative);
}

}  // namespace

// The two values take effect at different times: handleBackKey reads both at each key, but the
// process type also seeds m_bKeypadClose in the constructor. Popups that already exist therefore
// keep their own close flag when the type changes.
void CCQ7Popup::setIsKeypad_allPopupEnabled(bool enabled, int processType) {
    s_bKeypad_allPopupEnabled = enabled;
    s_eKeypadProcessType = processType;
}

// With process type 0 a new popup does not close on the Back key until
// setIsKeypad_closePopupEnabled(true) is called; with type 1 or 2 it does from the start.
CCQ7Popup::CCQ7Popup() : m_bKeypadClose(s_eKeypadProcessType != kKeypadProcessTypeDefault) {}

CCQ7Popup::~CCQ7Popup() = default;

// The init function is called through the pointer after construction has finished, so virtual
// dispatch works there. With std::nothrow a failed allocation gives a null pointer instead of an
// exception.
CCQ7Popup* CCQ7Popup::simplePopup(const char* file, const char* multiScene, bool dim, int openActionType) {
    return init_autorelease(new (std::nothrow) CCQ7Popup(), [&](CCQ7Popup* popup) {
        return popup->initWithMultiSceneOfFile(file, multiScene, dim, openActionType);
    });
}

bool CCQ7Popup::initWithMultiSceneOfFile(const char* file, const char* multiScene, bool dim, int openActionType) {
    if (!CCQ7UILayer::initWithMultiSceneOfFile(file, multiScene)) return false;
    setIsTouchEnabled(true);
    preventTouchInside(true);
    setKeypadEnabled(true);
    // The null test keeps a second init from stacking another dim layer on the first.
    if (dim && !m_layerColorBG) {
        // Starts fully transparent, so that the fade below darkens the screen gradually.
        m_layerColorBG = gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 0));
        if (m_layerColorBG) {
            addChild(m_layerColorBG, -1);
            m_layerColorBG->runAction(gfx::FadeTo::create(kDimFadeTime, kDimOpacity));
        }
    }
    adjustUINodeToCenter();
    // onEnter reads this type to build the opening, so init has to come before the popup enters a
    // running scene.
    m_openActionType = openActionType;
    return true;
}

void CCQ7Popup::setOnClosePopupTarget(void* receiver, CloseFunc func) {
    // Receiver and function are kept together or dropped together: a receiver with an empty
    // function clears both, and closePopup then falls back to onClosePopup.
    m_closeReceiver = (receiver && func) ? receiver : nullptr;
    m_closeFunc = m_closeReceiver ? std::move(func) : CloseFunc();
}

// Default and EnableAlways share the value 0, so only an effective value of 1 disables the UI
// during opening. An own state of -1 with a global state of -1 gives 0.
int CCQ7Popup::getEffectivePopupUIState() const {
    if (m_popupUIState != PopupUIState_Inherit) return m_popupUIState;
    return s_GlobalPopupUIState == PopupUIState_Inherit ? PopupUIState_Default : s_GlobalPopupUIState;
}

// --- open and close actions ---

gfx::FiniteTimeAction* CCQ7Popup::createPopupOpenAction() {
    if (!m_uiNode) return nullptr;
    int type = m_openActionType;
    if (type == kPopupOpenActionType_None) return nullptr;
    if (type == kPopupOpenActionType_Default) type = s_defaultPopupOpenActionType;
    // Also covers a process-wide default that is itself None or Default, and FullScreenPopup (8):
    // these leave before the root is touched, so the popup appears at once as authored. It also
    // guarantees that only MoveUpIn reaches the default case of the switch.
    if (type < kPopupOpenActionType_VividScaleIn || type > kPopupOpenActionType_MoveUpIn) return nullptr;

    gfx::Node* root = m_uiNode;
    gfx::FiniteTimeAction* action = nullptr;
    switch (type) {
        case kPopupOpenActionType_VividScaleIn:
            // The start state is set here and not by the action, so the root is already squeezed
            // before the first action step. The same holds for the other types that scale or move.
            root->setScale(0.9f, 0.3f);
            action = gfx::Spawn::create(gfx::EaseElasticOut::create(gfx::ScaleTo::create(0.4f, 1.0f), 0.4f),
                                        fadeTo(0.15f, 255, false));
            break;
        case kPopupOpenActionType_VerticalScaleIn:
        case kPopupOpenActionType_HorizontalScaleIn:
            if (type == kPopupOpenActionType_VerticalScaleIn) {
                root->setScale(1.0f, 0.01f);
            } else {
                root->setScale(0.01f, 1.0f);
            }
            action = gfx::Spawn::create(gfx::EaseSineOut::create(gfx::ScaleTo::create(0.15f, 1.0f)),
                                        fadeTo(0.15f, 255, false));
            break;
        case kPopupOpenActionType_FadeIn:
            action = fadeTo(0.17f, 255, false);
            break;
        case kPopupOpenActionType_RotateIn:
            root->setScale(0.15f);
            // The three parts end at 0.2, 0.23 and 0.4 seconds, so the spawn lasts 0.4. The full
            // turn of 360 degrees leaves the root at its authored angle.
            action = gfx::Spawn::create(gfx::EaseExponentialIn::create(gfx::ScaleTo::create(0.2f, 1.0f)),
                                        gfx::EaseOut::create(gfx::RotateBy::create(0.23f, 360.0f), 1.0f),
                                        fadeTo(0.4f, 255, false));
            break;
        default: {  // MoveUpIn
            const gfx::Vec2 start = root->getPosition();
            const float height = gfx::Director::getInstance()->getLogicalWindowSize().height;
            // Starts one window height below the authored place: with a height of 640 and a start
            // y of 320 the root begins at -320 and moves back to 320.
            root->setPosition(start.x, start.y - height);
            action = gfx::Spawn::create(gfx::EaseSineOut::create(gfx::MoveTo::create(0.3f, start)),
                                        fadeTo(0.2f, 255, false));
            break;
        }
    }
    // Each open action fades to 255, so the root and its content must be at 0 first, or there
    // would be nothing to fade in.
    ccq7RecursiveSetOpacity(root, 0, false, true);
    if (!action) return nullptr;
    // The switch-off is the first step of the sequence, so it happens when the action runs, not
    // when it is created here.
    if (getEffectivePopupUIState() == PopupUIState_DisableOnOpenAction) {
        // No command is taken while the popup opens.
        action = gfx::Sequence::create(gfx::CallFunc::create([this]() { disablePopupUI(); }), action,
                                       gfx::CallFunc::create([this]() { enablePopupUI(); }));
    }
    return action;
}

// Unlike the open action, this leaves the root untouched and only builds the action, so it
// animates from whatever state the root is in. An unknown type gives null, which closePopup treats
// as closing at once.
gfx::FiniteTimeAction* CCQ7Popup::createPopupCloseAction() {
    if (!m_uiNode) return nullptr;
    int type = m_closeActionType;
    if (type == kPopupCloseActionType_None) return nullptr;
    if (type == kPopupCloseActionType_Default) type = s_defaultPopupCloseActionType;
    switch (type) {
        case kPopupCloseActionType_FadeScaleOut:
            return gfx::Spawn::create(gfx::ScaleTo::create(0.15f, 0.8f), fadeTo(0.15f, 0, true));
        case kPopupCloseActionType_VerticalScaleOut:
            return gfx::Spawn::create(gfx::EaseSineOut::create(gfx::ScaleTo::create(0.15f, 1.0f, 0.01f)),
                                      fadeTo(0.15f, 0, true));
        case kPopupCloseActionType_HorizontalScaleOut:
            return gfx::Spawn::create(gfx::EaseSineOut::create(gfx::ScaleTo::create(0.15f, 0.01f, 1.0f)),
                                      fadeTo(0.15f, 0, true));
        case kPopupCloseActionType_FadeOut:
            return fadeTo(0.35f, 0, true);
        case kPopupCloseActionType_RotateOut:
            // The fade ends at 0.6 seconds and the one and a half turns at 0.7, so the root is
            // invisible before its motion stops.
            return gfx::Spawn::create(
                gfx::EaseExponentialOut::create(
                    gfx::Spawn::create(gfx::ScaleTo::create(0.7f, 0.01f), gfx::RotateBy::create(0.7f, 540.0f))),
                fadeTo(0.6f, 0, true));
        case kPopupCloseActionType_MoveDownOut: {
            const float height = gfx::Director::getInstance()->getLogicalWindowSize().height;
            return gfx::Spawn::create(gfx::EaseSineIn::create(gfx::MoveBy::create(0.2f, gfx::Vec2(0.0f, -height))),
                                      fadeTo(0.2f, 0, false));
        }
        default:
            return nullptr;
    }
}

void CCQ7Popup::onEnter() {
    // Nothing records that the opening has played, so each entry into a scene plays it again,
    // except for a popup that is already closing.
    if (m_uiNode && !m_bClosingPopup) {
        if (gfx::FiniteTimeAction* open = createPopupOpenAction()) m_uiNode->runAction(open);
    }
    CCQ7UILayer::onEnter();
}

void CCQ7Popup::closePopup(gfx::FiniteTimeAction* action) {
    if (!m_uiNode || m_bClosingPopup) return;
    // Set before the callback runs, so a callback that calls closePopup again returns at the guard
    // above.
    m_bClosingPopup = true;
    // The callback may remove the popup from its parent and so drop the last reference; this one
    // keeps the object valid until the function returns.
    gfx::RefPtr<gfx::Ref> keep(this);
    // Holds the caller's action in the same way, since it is not run until after the callback.
    gfx::RefPtr<gfx::Ref> keepAction(action);

    // The receiver serves only as a flag here and is never dereferenced; the function object
    // carries its own target.
    if (m_closeReceiver && m_closeFunc) {
        // Taken and cleared first: the callback fires once even if it closes again.
        CloseFunc callback = std::move(m_closeFunc);
        m_closeFunc = CloseFunc();
        m_closeReceiver = nullptr;
        callback(this);
    } else {
        onClosePopup();
    }

    if (!action) action = createPopupCloseAction();
    // A RepeatForever never finishes, so a sequence built on it would never reach destroyUI.
    if (!action || dynamic_cast<gfx::RepeatForever*>(action)) {
        destroyUI();
        return;
    }
    enableUI(false);
    recursiveLayerTouchEnabled(false);
    if (m_layerColorBG) {
        m_layerColorBG->stopAllActions();
        // Uses the close action's duration so that dim layer and root finish together, 0.15
        // seconds for FadeScaleOut. The earlier actions are stopped first, because the opening
        // fade could still be pulling the opacity towards 130.
        m_layerColorBG->runAction(gfx::FadeTo::create(action->getDuration(), 0));
    }
    // Removal is the last step of the sequence, so the popup stays in the tree until the animation
    // has played.
    m_uiNode->runAction(gfx::Sequence::create(action, gfx::CallFunc::create([this]() { destroyUI(); })));
}

void CCQ7Popup::onCommand(gfx::Node* /*sender*/, const char* command) {
    if (!command) return;
    // Passing null makes closePopup build the action from the stored close type.
    if (strcasecmp(command, "<btn>ok") == 0 || strcasecmp(command, "<btn>cancel") == 0) closePopup(nullptr);
}

// --- capture ---

gfx::RenderTexture* CCQ7Popup::createPopupCaptureImage(int width, int height) {
    if (!m_uiNode) return nullptr;
    const gfx::Size size = m_uiNode->getContentSize();
    // Each side is defaulted on its own, and fractions are cut off: (200, 0) on a root of 480 by
    // 320.7 gives 200 by 320.
    if (width == 0) width = static_cast<int>(size.width);
    if (height == 0) height = static_cast<int>(size.height);
    gfx::RenderTexture* texture = gfx::RenderTexture::create(width, height);
    if (!texture) return nullptr;
    // The live root itself is drawn, not a copy, so it is moved for the capture and must be put
    // back afterwards.
    const gfx::Vec2 savedPosition = m_uiNode->getPosition();
    const gfx::Vec2 savedAnchor = m_uiNode->getAnchorPoint();
    // With pivot placement the anchor may lie away from the middle of the UI rectangle; anchoring
    // at the rectangle's centre makes that centre land in the middle of the texture, (200, 100)
    // for 400 by 200.
    if (m_pivotPlacement) m_uiNode->setAnchorPoint(ccq7AnchorPointOfRectCenter(m_uiRect));
    m_uiNode->setPosition(static_cast<float>(width) / 2.0f, static_cast<float>(height) / 2.0f);
    texture->getSprite()->setAntiAliasTexParameters(true);
    if (texture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f)) {
        texture->visitNode(m_uiNode);
        texture->end();
    }
    m_uiNode->setAnchorPoint(savedAnchor);
    m_uiNode->setPosition(savedPosition);
    return texture;
}

// --- touch and keys ---

bool CCQ7Popup::isVisibleUpTheTree() const { return ccq7GetIsVisibleFromAncestor(this); }

bool CCQ7Popup::isInsideUIRect(const gfx::Vec2& worldPoint) const {
    if (!m_uiNode) return false;
    // The rectangle stays where it was authored: a drag does not move it.
    return m_uiRect.containsPoint(m_uiNode->convertToNodeSpace(worldPoint + m_dragOffset));
}

// The tests run in order: tap closing, then dragging, then plain swallowing. A popup that closes
// on an inside tap therefore never starts a drag. claimAsPopup repeats these tests and has to be
// changed along with them.
bool CCQ7Popup::onTouchBegan(gfx::Touch* touch, gfx::Event* /*event*/) {
    if (!touch || !m_uiNode || m_bClosingPopup || !isVisibleUpTheTree()) return false;
    const bool inside = isInsideUIRect(touch->getLocation());
    // Kept for onTouchEnded, which closes only when the touch began and ended on the same side of
    // the rectangle.
    m_bInsideTouchBegan = inside;
    if (m_bCloseOnInsideTap && inside) {
        // Taking the touch puts off the close until onTouchEnded; only a touch that is not taken
        // closes right here.
        if (isPreventTouchInside()) return true;
        closePopup(nullptr);
        return false;
    }
    if (m_bCloseOnOutsideTap && !inside) {
        if (m_bPreventTouchOutside) return true;
        closePopup(nullptr);
        return false;
    }
    // While one touch drags, a second one inside fails this test and falls through to the
    // swallowing rules, so it cannot take over the drag.
    if (m_bMovable && !m_bMovingPosition && inside) {
        m_bMovingPosition = true;
        m_lastTouchPoint = touch->getLocation();
        m_lastTouchID = touch->getID();
        return true;
    }
    if (isPreventTouchInside() && inside) return true;
    return m_bPreventTouchOutside && !inside;
}

gfx::TouchClaim CCQ7Popup::touchClaim(gfx::Touch* touch) const {
    // typeid compares the exact dynamic type; a dynamic_cast would also accept subclasses, whose
    // own onTouchBegan may differ.
    return typeid(*this) == typeid(CCQ7Popup) ? claimAsPopup(touch) : gfx::TouchClaim::Unknown;
}

// Predicts onTouchBegan without its side effects: nothing is closed and no drag state is written.
// For an outside touch with outside closing on, the answer is Background if outside touches are
// prevented, else Unknown.
gfx::TouchClaim CCQ7Popup::claimAsPopup(gfx::Touch* touch) const {
    if (!touch || !m_uiNode || m_bClosingPopup || !isVisibleUpTheTree()) return gfx::TouchClaim::None;
    const bool inside = isInsideUIRect(touch->getLocation());
    if (m_bCloseOnInsideTap && inside) {
        return isPreventTouchInside() ? gfx::TouchClaim::Background : gfx::TouchClaim::Unknown;
    }
    if (m_bCloseOnOutsideTap && !inside) {
        return m_bPreventTouchOutside ? gfx::TouchClaim::Background : gfx::TouchClaim::Unknown;
    }
    if (m_bMovable && !m_bMovingPosition && inside) return gfx::TouchClaim::Unknown;
    if ((isPreventTouchInside() && inside) || (m_bPreventTouchOutside && !inside)) return gfx::TouchClaim::Background;
    return gfx::TouchClaim::None;
}

void CCQ7Popup::onTouchMoved(gfx::Touch* touch, gfx::Event* /*event*/) {
    if (!touch || !m_uiNode || !m_bMovingPosition || touch->getID() != m_lastTouchID) return;
    const gfx::Vec2 now = touch->getLocation();
    // Movement is measured from the previous event, not from the start of the drag: going from
    // (100, 100) to (110, 95) adds (10, -5) to both the root position and the drag offset. The two
    // must change together, or isInsideUIRect would lose the authored rectangle.
    const gfx::Vec2 delta = now - m_lastTouchPoint;
    m_uiNode->setPosition(m_uiNode->getPosition() + delta);
    m_dragOffset = m_dragOffset + delta;
    m_lastTouchPoint = now;
}

void CCQ7Popup::endDrag(const gfx::Touch* touch) {
    if (!m_bMovingPosition || !touch || touch->getID() != m_lastTouchID) return;
    m_bMovingPosition = false;
    m_lastTouchID = -1;
}

void CCQ7Popup::onTouchEnded(gfx::Touch* touch, gfx::Event* /*event*/) {
    if (!touch) return;
    // Done before the closing test below, so a drag ends even if the popup started closing
    // meanwhile.
    endDrag(touch);
    if (!m_uiNode || m_bClosingPopup) return;
    const bool inside = isInsideUIRect(touch->getLocation());
    if (m_bCloseOnInsideTap && inside && m_bInsideTouchBegan) {
        closePopup(nullptr);
    } else if (m_bCloseOnOutsideTap && !inside && !m_bInsideTouchBegan) {
        closePopup(nullptr);
    }
}

// A cancelled touch ends its drag but never counts as a tap, so it closes nothing.
void CCQ7Popup::onTouchCancelled(gfx::Touch* touch, gfx::Event* /*event*/) { endDrag(touch); }

bool CCQ7Popup::handleBackKey(gfx::Event* event) {
    // A popup that is already closing returns before the event can be stopped, so a further Back
    // press is left for other listeners.
    if (!m_uiNode || m_bClosingPopup) return false;
    if (!s_bKeypad_allPopupEnabled || !isVisibleUpTheTree()) return false;
    switch (s_eKeypadProcessType) {
        case kKeypadProcessTypeStopDelegateClose:
            if (event) event->stopPropagation();
            // The event is stopped even when this popup does not close on Back, so a visible popup
            // shields what would get the key after it.
            if (m_bKeypadClose) closePopup(nullptr);
            return true;
        case kKeypadProcessTypeNoneStopDelegateClose:
            if (!m_bKeypadClose) return false;
            // The event is not stopped, so one Back press can go on to other listeners after this
            // popup closes.
            closePopup(nullptr);
            return true;
        // Takes kKeypadProcessTypeDefault and any value outside the enum. A popup that does not
        // close on Back lets the key pass.
        default:
            if (!m_bKeypadClose) return false;
            if (event) event->stopPropagation();
            closePopup(nullptr);
            return true;
    }
}

void CCQ7Popup::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != gfx::KeyCode::Back) return;
    handleBackKey(event);
}
