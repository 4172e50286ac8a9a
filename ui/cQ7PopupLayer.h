// @file The extended popup with the refresh interface, the base of most feature popups.
#pragma once

#include "ui/CCQ7PopupEx.h"
#include "ui/cUiInterface.h"

/// `CCQ7PopupEx` followed by the refresh interface `cUiInterface`; adds no state.
///
/// Made by `create()` (autoreleased; null when the plain layer init fails), owned by its parent.
///
/// Points of attention:
/// - `create()` loads no file: the object has no controls until the screen builds it (for
///   example with `initWithMultiSceneOfFile`).
/// - `onscriptCommandMessage` answers 0 unless a screen overrides it.
class cQ7PopupLayer : public CCQ7PopupEx, public cUiInterface {
public:
    static cQ7PopupLayer* create();

protected:
    cQ7PopupLayer() = default;
};
