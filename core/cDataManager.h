// @file The registry of file-backed data objects (so far only its singleton).
#pragma once

#include "core/cSingleton.h"

/// The registry of file-backed data objects (cSingleton<cDataManager>). Only its singleton exists yet; the application object deletes it
/// at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class cDataManager : public cSingleton<cDataManager> {
public:
    cDataManager();
    // Not wired yet: will unregister every data object.
    ~cDataManager() override;
};
