// @file The message box that reports invalid input.
#pragma once

#include "ui/cMessageBox.h"

/// A `cMessageBox` for invalid input; it adds nothing.
///
/// Made by `node()` (autoreleased, null when the init fails); owned by its parent.
class cInputErrorPopup : public cMessageBox {
public:
    static cInputErrorPopup* node();

protected:
    cInputErrorPopup() = default;
};
