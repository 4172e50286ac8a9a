// @file The tips of the loading screen (so far only its singleton).
#pragma once

#include "core/cSingleton.h"

/// The tips of the loading screen (cSingleton<cLoadingTip>). Only its singleton exists yet; the application object deletes it
/// at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class cLoadingTip : public cSingleton<cLoadingTip> {
public:
    cLoadingTip();
    // Not wired yet: will free the tip lists.
    ~cLoadingTip() override;
};
