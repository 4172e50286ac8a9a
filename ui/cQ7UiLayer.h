// @file The extended UI layer with the refresh interface, the base of most feature screens.
#pragma once

#include "ui/CCQ7UILayerEx.h"
#include "ui/cUiInterface.h"

/// `CCQ7UILayerEx` followed by the refresh interface `cUiInterface`; adds no state.
///
/// Made by `create()` (autoreleased; null when the plain layer init fails), owned by its parent.
///
/// Points of attention:
/// - `create()` loads no file: the object has no controls until the screen builds it (for
///   example with `initWithMultiSceneOfFile`).
/// - `onscriptCommandMessage` answers 0 unless a screen overrides it.
class cQ7UiLayer : public CCQ7UILayerEx, public cUiInterface {
public:
    static cQ7UiLayer* create();

protected:
    cQ7UiLayer() = default;
};
