// @file The message box that reports invalid input, at most one per popup layer.
#pragma once

#include <string>

#include "ui/cMessageBox.h"

/// A type-0 `cMessageBox` for invalid input: shown on the current scene's popup layer with tag 31
/// (at the default z-order) unless one is already there; any command closes it.
///
/// Made by `node()` (autoreleased, null when the init fails); owned by its parent.
///
/// Points of attention:
/// - Nothing is shown without a current popup layer.
/// - Main thread only.
class cInputErrorPopup : public cMessageBox {
public:
    /// Tag of the box on the popup layer.
    static constexpr int kInputErrorTag = 31;

    static cInputErrorPopup* node();
    /// Shows the box of the two keys unless the current popup layer has a child with tag 31.
    static void show(const std::string& textKey, const std::string& titleKey);
    /// Whether the current popup layer has a child with tag 31 (false without one).
    static bool isShowed();

    /// Sound effect 7, then the box closes.
    void OnCommand(gfx::Node* sender, void* command);

protected:
    cInputErrorPopup() = default;
};
