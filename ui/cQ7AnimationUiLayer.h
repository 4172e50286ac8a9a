// @file The animated extended UI layer with the refresh interface.
#pragma once

#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/cUiInterface.h"

/// `CCQ7AnimationUILayerEx` followed by the refresh interface `cUiInterface`; adds no state.
///
/// Made by `create()` (autoreleased; null when the plain layer init fails), owned by its parent.
///
/// Points of attention:
/// - `create()` loads no file: the object has no controls until the screen builds it (for
///   example with `initWithMultiSceneOfFile`).
/// - `onscriptCommandMessage` answers 0 unless a screen overrides it.
class cQ7AnimationUiLayer : public CCQ7AnimationUILayerEx, public cUiInterface {
public:
    static cQ7AnimationUiLayer* create();

protected:
    cQ7AnimationUiLayer() = default;
};
