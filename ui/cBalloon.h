// @file The balloon: a tooltip-like extended popup that points at a control.
#pragma once

#include "ui/CCQ7PopupEx.h"
#include "ui/cBalloonInterface.h"

/// A tooltip-like popup (`CCQ7PopupEx`) with the balloon interface; no state of its own.
///
/// Made by `create()` (autoreleased, null when the init fails; no file is loaded); owned by its parent.
class cBalloon : public CCQ7PopupEx, public cBalloonInterface {
public:
    static cBalloon* create();
    /// The balloon itself.
    gfx::Node* getNode() override { return this; }

protected:
    cBalloon() = default;
};
