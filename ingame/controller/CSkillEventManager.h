// @file The queue of skill effects of a running game (so far only its singleton).
#pragma once

#include "core/cSingleton.h"

/// The queue of skill effects of a running game (cSingleton<CSkillEventManager>). Only its singleton exists yet; the application object deletes it
/// at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class CSkillEventManager : public cSingleton<CSkillEventManager> {
public:
    CSkillEventManager();
    // Not wired yet: will drop every queued skill effect.
    ~CSkillEventManager() override;
};
