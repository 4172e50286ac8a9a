// @file The text input node of the UI framework.
#include "ui/CTextFieldTTFExt.h"

#include <new>

CTextFieldTTFExt* CTextFieldTTFExt::textFieldWithPlaceHolder(const char* placeholder, const gfx::Size& size,
                                                             int alignment, const char* fontName, float fontSize) {
    CTextFieldTTFExt* field = new (std::nothrow) CTextFieldTTFExt();
    if (!field || !field->initWithPlaceHolder("", size, alignment, fontName ? fontName : "", fontSize)) {
        delete field;
        return nullptr;
    }
    if (placeholder) field->setPlaceHolder(placeholder);
    field->setColorSpaceHolder(field->m_placeholderColor);
    field->setCursorEnabled(true);
    field->autorelease();
    return field;
}

void CTextFieldTTFExt::setString(const std::string& text) {
    std::size_t end = 0;
    int characters = 0;
    while (end < text.size() && characters < m_characterLimit) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        ++characters;
    }
    gfx::TextFieldTTF::setString(text.substr(0, end));
}

void CTextFieldTTFExt::setText(const char* text, int length) {
    if (text && length > 0 && text[length - 1] == '\n') {
        setString(std::string(text, static_cast<std::size_t>(length)));
        detachWithIME();
        if (m_sendChat) m_sendChat();
        return;
    }
    gfx::TextFieldTTF::setText(text, length);
}
