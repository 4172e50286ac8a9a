// @file The delayed-telegram queue of the in-game controller (so far only its singleton).
#pragma once

#include "core/cSingleton.h"

/// The delayed-telegram queue of the in-game controller (cSingleton<CMessenger>). Only its singleton exists yet; the application object deletes it
/// at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class CMessenger : public cSingleton<CMessenger> {
public:
    CMessenger();
    // Not wired yet: will drop every queued telegram.
    ~CMessenger() override;
};
