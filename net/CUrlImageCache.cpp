// @file The cache of pictures loaded from web addresses (so far only its instance and its clearing).
#include "net/CUrlImageCache.h"

#include "core/cCallTrace.h"

CUrlImageCache* CUrlImageCache::sharedManager() {
    static CUrlImageCache* instance = new CUrlImageCache();
    return instance;
}

void CUrlImageCache::clear() { cCallTrace::record("CUrlImageCache::clear"); }
