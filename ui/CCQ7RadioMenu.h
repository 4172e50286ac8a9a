// @file The radio menu: a menu whose radio buttons are checked or unchecked together.
#pragma once

#include "ui/CCQ7Menu.h"

/// A `CCQ7Menu` holding `CCQ7RadioMenuItemSprite` buttons (UI layers make one for every
/// "<radio>" track). Made by `node()` (autoreleased); owned by its parent.
///
/// Points of attention:
/// - `checkRadioMenuItemSprite` reaches only children that are radio buttons; others are skipped.
/// - Main thread only.
class CCQ7RadioMenu : public CCQ7Menu {
public:
    static CCQ7RadioMenu* node();
    static CCQ7RadioMenu* create() { return node(); }

    /// `checked` on every radio child for true, `unchecked` for false.
    void checkRadioMenuItemSprite(bool check);
    /// When `sender` is a radio button: checks the radio menu holding it and unchecks every other
    /// radio menu directly under `root`; answers whether `sender` was a radio button.
    static bool checkGroupUnder(gfx::Node* root, gfx::Node* sender);

protected:
    CCQ7RadioMenu() = default;
};
