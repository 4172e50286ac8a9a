// @file The keyboard layer.
#include "ui/KeyboardNotificationLayer.h"

#include <algorithm>

#include "core/cDevice.h"
#include "core/cGlobal.h"
#include "host/engine/ActionEase.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Director.h"
#include "host/engine/GLView.h"
#include "host/engine/Touch.h"
#include "text/NodeHelpers.h"
#include "text/cStringTable.h"
#include "ui/CTextFieldTTFExt.h"

// Keeps a text input visible while the soft keyboard is open by sliding the input's parent node.
// Touches become open or close requests through onClickTrackMode, which a subclass supplies; the
// keyboard notifications then do the moving, and the Android forms feed the same two handlers.
// Layers share two statics: the active tag picks which layer answers a show, and the last-shown
// pointer lets a hide see that a sibling field has taken over the keyboard.
KeyboardNotificationLayer* KeyboardNotificationLayer::s_KeyboardLastShowField = nullptr;
// While this is -1, the tag test in keyboardWillShow lets any layer with a track node react.
int KeyboardNotificationLayer::s_CurActiveTag = -1;

namespace {

float globalKeyboardHeight() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // Zero doubles as "height not known yet", which keyboardWillShow tests for.
    return global ? global->getKeyboardHeight() : 0.0f;
}

}  // namespace

KeyboardNotificationLayer::~KeyboardNotificationLayer() {
    // The static does not own the layer, so without this reset IsChangeKeyboardShowHide would call
    // getParent on a destroyed object.
    if (s_KeyboardLastShowField == this) s_KeyboardLastShowField = nullptr;
}

bool KeyboardNotificationLayer::init() {
    if (!gfx::Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setIsTouchEnabled(true);
    return true;
}

gfx::IMEKeyboardNotificationInfo KeyboardNotificationLayer::openingNotification() {
    gfx::Director* director = gfx::Director::getInstance();
    const float scale = director->getScreenToWorldScale().y;
    gfx::IMEKeyboardNotificationInfo info;
    // A window 720 high with a scale of 2 gives 180; a zero scale counts as 1 to avoid dividing by
    // zero.
    info.end.size.height = director->getLogicalWindowSize().height / 2.0f / (scale != 0.0f ? scale : 1.0f);
    return info;
}

bool KeyboardNotificationLayer::touchInsideTrackNode(gfx::Touch* touch, float extra) const {
    gfx::Node* track = m_trackNode.get();
    if (!track || !touch) return false;
    const gfx::Size& size = track->getContentSize();
    const gfx::Vec2 p = track->convertToNodeSpaceAR(touch->getLocation());
    // With a width of 200 and an extra of 400, x may run from -300 to 300, while the height is not
    // widened.
    return gfx::Rect(-(size.width + extra) / 2.0f, -size.height / 2.0f, size.width + extra, size.height).containsPoint(p);
}

bool KeyboardNotificationLayer::onTouchBegan(gfx::Touch* touch, gfx::Event*) {
    if (!ccq7GetIsVisibleFromAncestor(this) || !m_trackNode) return false;
    if (touchInsideTrackNode(touch, 0.0f)) return true;
    // The touch is still declined after closing, so it is not claimed from whatever lies under it.
    if (m_showKeyboard) onClickTrackMode(false);
    return false;
}

void KeyboardNotificationLayer::onTouchEnded(gfx::Touch* touch, gfx::Event*) {
    // Runs for touches that began on the node itself, so the wider area forgives a finger that
    // slid sideways before release.
    onClickTrackMode(touchInsideTrackNode(touch, static_cast<float>(m_extendArea)));
}

void KeyboardNotificationLayer::keyboardWillShow(gfx::IMEKeyboardNotificationInfo& info) {
    gfx::Node* track = m_trackNode.get();
    if (!track) return;
    if (s_CurActiveTag != -1 && s_CurActiveTag != getTag()) return;
    CTextFieldTTFExt* ext = dynamic_cast<CTextFieldTTFExt*>(track);
    if (ext) ext->setFocusMode(true);

    gfx::Node* parent = getParent();
    gfx::Vec2 target = parent ? parent->getPosition() : gfx::Vec2();
    float k = globalKeyboardHeight();
    if (m_measureMode && k == 0.0f) {
        if (!m_isCalculatingKeyboardHeight) cDevice::CalcKeyboardHight();
        // Returning before m_showKeyboard is set lets a later keyboardWillShowAndroid pass its
        // guard once the height is known.
        m_isCalculatingKeyboardHeight = false;
        return;
    }
    if (!m_measureMode && k == 0.0f) k = std::min(info.end.size.width, info.end.size.height);
    m_showKeyboard = true;
    m_isCalculatingKeyboardHeight = false;
    // An inactive field still counts as shown, but contributes no keyboard height.
    if (ext && !ext->getIsActive()) k = 0.0f;

    gfx::Director* director = gfx::Director::getInstance();
    gfx::GLView* view = director->getOpenGLView();
    const float designHeight = view ? view->getDesignResolutionSize().height : director->getLogicalWindowSize().height;
    // If the conversion flips y over a design height of 720, a k of 300 becomes 420 and the result
    // is 300 again.
    m_keyboardHeight = designHeight - director->convertToGL(gfx::Vec2(0.0f, k)).y;

    // Without screen move, a window 720 high and a parent 200 high give 620, whatever the keyboard
    // height.
    target.y = m_isScreenMove ? m_keyboardHeight
                              : director->getLogicalWindowSize().height -
                                    (parent ? parent->getContentSize().height : 0.0f) / 2.0f;
    if (m_moveHeightOffset != 0) target.y += static_cast<float>(m_moveHeightOffset);
    if (view) target.y += view->getViewPortRect().origin.y;
    if (parent) {
        parent->stopActionByTag(kKeyboardMoveTag);
        gfx::Action* move = parent->runAction(gfx::EaseSineOut::create(gfx::MoveTo::create(0.2f, target)));
        if (move) move->setTag(kKeyboardMoveTag);
    }
    if (m_resizeCallback) m_resizeCallback(RESIZE_INFO{true, m_keyboardHeight});
    s_KeyboardLastShowField = this;
}

void KeyboardNotificationLayer::keyboardWillHide(gfx::IMEKeyboardNotificationInfo&) {
    gfx::Node* track = m_trackNode.get();
    if (!track) return;
    m_showKeyboard = false;
    // Taken once so that the move and the resize callback agree. If field A showed, then B under
    // the same parent, hiding A gives false: the parent stays up, yet A still loses focus.
    const bool change = IsChangeKeyboardShowHide(this);
    gfx::Node* parent = getParent();
    if (change && parent) {
        parent->stopActionByTag(kKeyboardMoveTag);
        // The target is the saved position, not the current one minus an offset, so interrupting a
        // rise leaves no drift.
        gfx::Action* move =
            parent->runAction(gfx::EaseSineIn::create(gfx::MoveTo::create(0.2f, m_savedParentPosition)));
        if (move) move->setTag(kKeyboardMoveTag);
    }
    if (CTextFieldTTFExt* ext = dynamic_cast<CTextFieldTTFExt*>(track)) ext->setFocusMode(false);
    if (change && m_resizeCallback) m_resizeCallback(RESIZE_INFO{false, 0.0f});
    if (s_KeyboardLastShowField == this) s_KeyboardLastShowField = nullptr;
}

void KeyboardNotificationLayer::keyboardWillShowAndroid(float) {
    if (m_showKeyboard) return;
    gfx::IMEKeyboardNotificationInfo info = openingNotification();
    keyboardWillShow(info);
}

void KeyboardNotificationLayer::keyboardWillHideAndroid(float) {
    if (!m_showKeyboard) return;
    gfx::IMEKeyboardNotificationInfo info;
    keyboardWillHide(info);
}

void KeyboardNotificationLayer::setTextFieldAboveKeyBoard(bool above, bool second, int, const char* key1,
                                                          const char* key2) {
    // Without a string table the key itself becomes the text; a null key gives an empty string.
    const std::string first = gStrTable && key1 ? std::string(gStrTable->getText(key1)) : std::string(key1 ? key1 : "");
    m_titleText = first;
    m_aboveText = first;
    m_secondAboveText = gStrTable && key2 ? std::string(gStrTable->getText(key2)) : std::string(key2 ? key2 : "");
    m_aboveKeyboard = above;
    m_secondAboveKeyboard = second;
}

bool IsChangeKeyboardShowHide(KeyboardNotificationLayer* layer) {
    if (!layer) return false;
    KeyboardNotificationLayer* last = KeyboardNotificationLayer::s_KeyboardLastShowField;
    if (!last || last == layer) return true;
    // Two layers that both have no parent compare equal here, which gives false.
    return last->getParent() != layer->getParent();
}
