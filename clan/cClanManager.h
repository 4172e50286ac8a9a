// @file The clan state (so far only its singleton).
#pragma once

#include "core/cSingleton.h"
#include "host/engine/Ref.h"

/// The clan state (cSingleton<cClanManager>). Only its singleton exists yet; the application object deletes it
/// at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class cClanManager : public gfx::Ref, public cSingleton<cClanManager> {
public:
    cClanManager();
    // Not wired yet: will free the clan records.
    ~cClanManager() override;
};
