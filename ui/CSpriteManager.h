// @file The sprite manager of the UI framework (so far only its singleton).
#pragma once

#include "core/cSingleton.h"
#include "host/engine/Ref.h"

/// The sprite manager of the UI framework (cSingleton<CSpriteManager>). Only its singleton exists yet; the application object deletes it
/// at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class CSpriteManager : public gfx::Ref, public cSingleton<CSpriteManager> {
public:
    CSpriteManager();
    // Not wired yet: will free the shared sprite resources.
    ~CSpriteManager() override;
};
