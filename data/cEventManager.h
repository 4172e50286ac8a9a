// @file The time-windowed event data files (so far only its singleton).
#pragma once

#include "core/cSingleton.h"

/// The time-windowed event data files (cSingleton<cEventManager>). Only its singleton exists yet; the application object deletes it
/// at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class cEventManager : public cSingleton<cEventManager> {
public:
    cEventManager();
    // Not wired yet: will release every loaded event file.
    ~cEventManager() override;
};
