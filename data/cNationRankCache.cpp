// @file The national rank cache (so far only its singleton).
#include "data/cNationRankCache.h"

#include "core/cCallTrace.h"

cNationRankCache* gNationCache = nullptr;

cNationRankCache::cNationRankCache() { cCallTrace::record("cNationRankCache::cNationRankCache"); }

cNationRankCache::~cNationRankCache() { cCallTrace::record("~cNationRankCache"); }

void cNationRankCache::init() { cCallTrace::record("cNationRankCache::init"); }
