// @file The text input node of the UI framework.
#include "ui/CTextFieldTTFExt.h"

#include <new>

#include "host/render/Q7StringUtil.h"

// Creates an input field with its defaults set, trims text that arrives through setString, and
// turns a final newline from the keyboard into a send. Keyboard text arrives through setText,
// which does no cutting itself.
CTextFieldTTFExt* CTextFieldTTFExt::textFieldWithPlaceHolder(const char* placeholder, const gfx::Size& size,
                                                             int alignment, const char* fontName, float fontSize) {
    CTextFieldTTFExt* field = gfx::init_autorelease(new (std::nothrow) CTextFieldTTFExt(), [&](CTextFieldTTFExt* made) {
        return made->initWithPlaceHolder("", size, alignment, fontName ? fontName : "", fontSize);
    });
    if (!field) return nullptr;
    if (placeholder) field->setPlaceHolder(placeholder);
    field->setColorSpaceHolder(field->m_placeholderColor);
    field->setCursorEnabled(true);
    field->setCharacterLimit(kCharacterLimit);
    return field;
}

void CTextFieldTTFExt::setString(const std::string& text) {
    // The cut is a byte offset: 25 ASCII letters with a limit of 20 give 20, so the first 20 bytes
    // stay. A result of zero or less keeps the whole text.
    const int cut = q7UTF8CharIndex(text.c_str(), getCharacterLimit());
    gfx::TextFieldTTF::setString(cut > 0 ? text.substr(0, static_cast<std::size_t>(cut)) : text);
}

void CTextFieldTTFExt::setText(const char* text, int length) {
    if (text && length > 0 && text[length - 1] == '\n') {
        // The text is handed over first and the callback runs last, after the field has been told
        // to leave the IME.
        gfx::TextFieldTTF::setText(text, length);
        detachWithIME();
        if (m_sendChat) m_sendChat();
        return;
    }
    gfx::TextFieldTTF::setText(text, length);
}
