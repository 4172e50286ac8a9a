// @file The demonstration data of the out-game tutorials (so far only its singleton).
#pragma once

#include "core/cSingleton.h"

/// The demonstration data of the out-game tutorials (cSingleton<cDummyData>). Only its singleton exists yet; the application object deletes it
/// at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class cDummyData : public cSingleton<cDummyData> {
public:
    cDummyData();
    // Not wired yet: will free the demonstration records.
    ~cDummyData() override;
};
