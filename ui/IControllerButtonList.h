// @file The game-pad button list of popups (so far only the key hook popups call).
#pragma once

/// Navigates a popup's buttons with game-pad keys. Only the key hook exists yet.
///
/// Points of attention:
/// - Main thread only.
class IControllerButtonList {
public:
    virtual ~IControllerButtonList() = default;

    // Not wired yet: will move the selected button on direction keys and press it on the A key;
    // for now it takes no key and answers false.
    bool onKeyPadStateByLayer(int key, bool pressed, float dt);

protected:
    IControllerButtonList() = default;
};
