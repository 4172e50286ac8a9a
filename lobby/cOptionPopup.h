// @file The option popup.
#pragma once

#include "ui/CCQ7Layer.h"

/// The option popup of the lobby. Only the members the scene manager calls exist yet.
///
/// Points of attention:
/// - `get()` answers the open popup, null when none is open.
/// - Main thread only.
class cOptionPopup : public CCQ7Layer {
public:
    // Not wired yet: will answer the open option popup; null until the popup exists.
    static cOptionPopup* get();
    // Not wired yet: will open the option popup (tag 17) on the given page; records the call
    // ("cOptionPopup::show(page,option)") for now.
    static void show(int page, int option);
    // Not wired yet: will redraw the options from the settings.
    void update(float dt = 0.0f) override;

protected:
    cOptionPopup() = default;
};
