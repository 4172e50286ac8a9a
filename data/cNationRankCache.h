// @file The national rank cache (so far only its singleton).
#pragma once

#include "core/cSingleton.h"

/// The national rank cache (cSingleton<cNationRankCache>, also reached as gNationCache). Only the
/// singleton exists yet.
///
/// Points of attention:
/// - Main thread only.
class cNationRankCache : public cSingleton<cNationRankCache> {
public:
    cNationRankCache();
    // Not wired yet: will free the cached ranks.
    ~cNationRankCache() override;

    // Not wired yet: will empty the cache; every intro scene start calls it.
    void init();
};

/// The national rank cache, set at start-up together with cSingleton<cNationRankCache>.
extern cNationRankCache* gNationCache;
