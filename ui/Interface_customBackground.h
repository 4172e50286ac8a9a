// @file The custom-background interface of UI layers (so far only the hooks the extended UI layer calls).
#pragma once

/// Builds backgrounds described by "<custom>" tracks of a UI layer. Only the draw-time hook
/// exists yet.
///
/// Points of attention:
/// - Main thread only.
class Interface_customBackground {
public:
    virtual ~Interface_customBackground() = default;

    // Not wired yet: will build a pending custom background (render textures of the pattern and mask
    // scenes) before the layer draws; for now there is never one pending and it does nothing.
    virtual void I_makeCustomBackground() {}

protected:
    Interface_customBackground() = default;
};
