// @file Small text helpers of the gauge screens: texts put into fonts.
#pragma once

#include <string>

#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"

namespace gaugetext {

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
