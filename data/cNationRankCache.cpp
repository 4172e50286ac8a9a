// @file The national ranking cache.
#include "data/cNationRankCache.h"

#include <cstring>

#include "core/cCallTrace.h"

// Sets up, empties and frees the ranking cache; init ends construction and also serves as a later
// reset, so it clears the two owned maps in place and leaves their allocation alone.
cNationRankCache* gNationCache = nullptr;

cNationRankCache::cNationRankCache()
    : m_hallOfFame(new HallOfFameMap()), m_nationList(new NationListMap()) {
    cCallTrace::record("cNationRankCache::cNationRankCache");
    init();
}

cNationRankCache::~cNationRankCache() {
    cCallTrace::record("~cNationRankCache");
    delete m_hallOfFame;
    delete m_nationList;
}

void cNationRankCache::init() {
    cCallTrace::record("cNationRankCache::init");
    m_nationRankCacheTime = 0;
    m_hallOfFameCacheTime = 0;
    m_nationLastRankCacheTime = 0;
    m_receivePrevCount = 0;
    m_isRequestLastWeekPopup = false;
    m_nationGettingState = 0;
    // A setter may have stored a null map, so both pointers are tested before clearing.
    if (m_hallOfFame) m_hallOfFame->clear();
    if (m_nationList) m_nationList->clear();
    std::memset(m_currentBlock, 0, sizeof(m_currentBlock));
    std::memset(m_prevBlock, 0, sizeof(m_prevBlock));
}
