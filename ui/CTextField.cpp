// @file The text input layer of the UI.
#include "ui/CTextField.h"

#include <new>
#include <string>

#include "host/engine/Event.h"
#include "host/render/Q7StringUtil.h"

// Links an engine text field to the soft keyboard and filters what is typed. setTrackNode makes
// this layer the field's delegate; onClickTrackMode then opens or closes the keyboard, and the
// field reports back through the onTextField methods. Opening and closing need both a track node
// and the enabled state, while reading or setting the text needs only a track node that is a
// label.
CTextField* CTextField::create() {
    return gfx::init_autorelease(new (std::nothrow) CTextField(), [&](CTextField* made) { return made->init(); });
}

void CTextField::setTrackNode(gfx::Node* node) {
    if (!node) return;
    KeyboardNotificationLayer::setTrackNode(node);
    if (gfx::TextFieldTTF* field = dynamic_cast<gfx::TextFieldTTF*>(node)) field->setDelegate(this);
}

void CTextField::onClickTrackMode(bool open) {
    gfx::Node* track = getTrackNode();
    if (!m_enabled || !track) return;
    gfx::TextFieldTTF* field = dynamic_cast<gfx::TextFieldTTF*>(track);
    // Opening is skipped while the keyboard is shown, but closing has no such test. Detaching may
    // also come back through onTextFieldDetachWithIME, which sends the hide notification again, so
    // keyboardWillHide has to bear repeated calls.
    if (open) {
        if (getShowKeyboard()) return;
        s_CurActiveTag = getTag();
        gfx::IMEKeyboardNotificationInfo info = openingNotification();
        keyboardWillShow(info);
        if (field) field->attachWithIME();
    } else {
        gfx::IMEKeyboardNotificationInfo info;
        keyboardWillHide(info);
        if (field) field->detachWithIME();
    }
}

bool CTextField::onTextFieldInsertText(gfx::TextFieldTTF*, const char*, std::size_t) { return false; }

bool CTextField::onTextFieldSetText(gfx::TextFieldTTF* field, const char* text, int length) {
    // A text ending in a newline is let through before the limit and the input check, and without
    // a refresh, so neither can block the send that the newline stands for.
    if (text && length > 0 && text[length - 1] == '\n') return false;
    if (!field) return false;
    const std::string value = text && length > 0 ? std::string(text, static_cast<std::size_t>(length)) : std::string();
    const int limit = field->getCharacterLimit();
    // Counts characters, not bytes: with a limit of 20, a text of 20 characters goes on and one of
    // 21 is refused. A negative limit switches the test off. The limit is the field's own;
    // m_inputLimit plays no part.
    if (limit >= 0 && q7UTF8CharNum(value.c_str()) > limit) return true;
    if (m_inputCheck && m_inputCheck(value.c_str(), static_cast<int>(value.size()))) return true;
    if (m_refresh) m_refresh();
    return false;
}

bool CTextField::onTextFieldAttachWithIME(gfx::TextFieldTTF*) {
    if (m_customIMEDelegate) m_customIMEDelegate->TextFieldAttachWithIME();
    return false;
}

// Sending the hide notification here also covers a detach that did not start in onClickTrackMode.
bool CTextField::onTextFieldDetachWithIME(gfx::TextFieldTTF*) {
    if (m_customIMEDelegate) m_customIMEDelegate->TextFieldDetachWithIME();
    gfx::IMEKeyboardNotificationInfo info;
    keyboardWillHide(info);
    return false;
}

void CTextField::onEnter() {
    if (gfx::Node* parent = getParent()) m_savedParentPosition = parent->getPosition();
    KeyboardNotificationLayer::onEnter();
    setKeypadEnabled(true);
}

void CTextField::onExit() {
    m_aboveKeyboard = false;
    m_secondAboveKeyboard = false;
    KeyboardNotificationLayer::onExit();
}

// The text is emptied even while the layer is disabled, since only onClickTrackMode tests
// m_enabled.
void CTextField::onKeyReleased(int keyCode, gfx::Event*) {
    if (keyCode != gfx::KeyCode::Back) return;
    onClickTrackMode(false);
    setTitle("");
}

std::string CTextField::getContext() const {
    const gfx::Label* label = dynamic_cast<const gfx::Label*>(getTrackNode());
    return label ? label->getString() : std::string();
}

void CTextField::setTitle(const char* text) {
    if (gfx::Label* label = dynamic_cast<gfx::Label*>(getTrackNode())) label->setString(text ? text : "");
}

// Close the keyboard before disabling: once m_enabled is false, onClickTrackMode ignores a request
// to close. A track node set later does not take over the hidden state.
void CTextField::setIsEnabled(bool enabled) {
    m_enabled = enabled;
    if (gfx::Node* track = getTrackNode()) track->setVisible(enabled);
}

void CTextField::setOverflow(gfx::Label::Overflow overflow) {
    if (gfx::Label* label = dynamic_cast<gfx::Label*>(getTrackNode())) label->setOverflow(overflow);
}
