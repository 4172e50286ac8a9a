// @file The text input built in place of a popup's text control, styled by a string-table entry.
#pragma once

#include "ui/CTextField.h"

class CCQ7UILayer;

namespace popupinput {

/// Empties the text control `control` of `layer` and puts a text input at its place and size: the placeholder
/// is the text of `placeholderKey` in that entry's font, size and colour (the UI framework's default font at
/// `defaultSize` without an entry); the character limit is `limit` (negative: none). The input is added to
/// the layer; null when the control is missing or the input cannot be made.
CTextField* replaceControl(CCQ7UILayer* layer, const char* control, const char* placeholderKey, float defaultSize,
                           int limit);

}  // namespace popupinput
