// @file Small text helpers of the gauge screens: a number formatted into a text, and texts put into fonts.
#pragma once

#include <cstdio>
#include <string>

#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"

namespace gaugetext {

/// The format (one int conversion) filled with the value.
inline std::string Format(const char* format, int value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

inline void SetFontText(CCQ7Font* font, const std::string& text) {
    if (font) font->setText(text.c_str());
}

/// The entry's text in its own colour.
inline void SetKeyText(CCQ7Font* font, const char* key) {
    if (!font) return;
    cStringTable* strings = cSingleton<cStringTable>::sharedClass();
    font->setText(strings->getText(key).c_str());
    font->setTextColor(strings->getFontColor(key));
}

}  // namespace gaugetext
