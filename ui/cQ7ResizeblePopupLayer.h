// @file The extended resizable popup with the refresh interface.
#pragma once

#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/cUiInterface.h"

/// `CCQ7ResizablePopupEx` followed by the refresh interface `cUiInterface`; adds no state.
///
/// Made by `create()` (autoreleased; null when the plain layer init fails), owned by its parent.
///
/// Points of attention:
/// - `create()` loads no file: the object has no controls until the screen builds it (for
///   example with `initWithMultiSceneOfFile`).
/// - `onscriptCommandMessage` answers 0 unless a screen overrides it.
class cQ7ResizeblePopupLayer : public CCQ7ResizablePopupEx, public cUiInterface {
public:
    static cQ7ResizeblePopupLayer* create();

protected:
    cQ7ResizeblePopupLayer() = default;
};
