// @file The play advisor of the local player (so far only its singleton).
#pragma once

#include "core/cSingleton.h"

/// The play advisor of the local player (cSingleton<cCiceroneAi>). Only its singleton exists yet; the application object deletes it
/// at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class cCiceroneAi : public cSingleton<cCiceroneAi> {
public:
    cCiceroneAi();
    // Not wired yet: will free the advisor's state.
    ~cCiceroneAi() override;
};
