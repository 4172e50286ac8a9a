// @file The engine's text input node.
#include "host/engine/TextFieldTTF.h"

#include <new>

#include "host/engine/Director.h"
#include "host/engine/GLView.h"

namespace gfx {

// Turns IME input into edits of the label's string. Attaching and detaching go through the
// IMEDelegate base before the keyboard changes, and each edit is offered to the delegate before
// setString stores it.
TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                     int alignment, const std::string& fontName, float fontSize) {
    return gfx::init_autorelease(new (std::nothrow) TextFieldTTF(), [&](TextFieldTTF* field) {
        return field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize);
    });
}

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, int alignment,
                                       const std::string& fontName, float fontSize) {
    if (!Node::init()) return false;
    // The placeholder is only stored, not passed to setString, so inserted text is never appended
    // to it.
    placeholder_ = placeholder;
    dimensions_ = dimensions;
    alignment_ = alignment;
    fontName_ = fontName;
    fontSize_ = fontSize;
    setContentSize(dimensions);
    return true;
}

// The delegate answers true to refuse, hence the negation; with no delegate, attaching is allowed.
bool TextFieldTTF::canAttachWithIME() { return !(delegate_ && delegate_->onTextFieldAttachWithIME(this)); }

bool TextFieldTTF::canDetachWithIME() { return !(delegate_ && delegate_->onTextFieldDetachWithIME(this)); }

bool TextFieldTTF::attachWithIME() {
    if (!IMEDelegate::attachWithIME()) return false;
    // Without a GL view the keyboard step is skipped and the attach still counts as successful.
    if (GLView* view = Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(true);
    return true;
}

bool TextFieldTTF::detachWithIME() {
    if (!IMEDelegate::detachWithIME()) return false;
    if (GLView* view = Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(false);
    return true;
}

void TextFieldTTF::insertText(const char* text, std::size_t length) {
    if (!text || length == 0) return;
    if (delegate_ && delegate_->onTextFieldInsertText(this, text, length)) return;
    // The explicit length means the text needs no terminating zero.
    setString(getString() + std::string(text, length));
}

void TextFieldTTF::deleteBackward() {
    const std::string& current = getString();
    if (current.empty()) return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte. For 61 E2 82 AC, start
    // goes 3, 2, 1 and stops at E2, so three bytes go and 61 stays.
    std::size_t start = current.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(current[start]) & 0xC0) == 0x80) --start;
    const std::string removed = current.substr(start);
    if (delegate_ && delegate_->onTextFieldDeleteBackward(this, removed.c_str(), removed.size())) return;
    setString(current.substr(0, start));
}

void TextFieldTTF::setText(const char* text, int byteLength) {
    // Zero length passes here, unlike in insertText, and empties the string unless refused.
    if (!text || byteLength < 0) return;
    if (delegate_ && delegate_->onTextFieldSetText(this, text, byteLength)) return;
    setString(std::string(text, static_cast<std::size_t>(byteLength)));
}

}  // namespace gfx
