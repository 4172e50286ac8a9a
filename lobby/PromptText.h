// @file Texts of the start-up and download prompts: string-table entries on their controls.
#pragma once

#include <string>

#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayer.h"

namespace prompttext {

/// The string-table text of `key`.
inline std::string of(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key); }

/// Shows the text of `key` on the layer's font control `control` (nothing without that control).
inline void setCaption(CCQ7UILayer* layer, const char* control, const char* key) {
    if (CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(control) : nullptr) font->setText(of(key).c_str());
}

}  // namespace prompttext
