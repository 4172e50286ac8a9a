// @file The national ranking cache: the national ranking, last week's result and the hall of fame between visits
// of the ranking scene, with the server time each was received.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/cSingleton.h"
#include "net/GlobalWireRecords.h"

/// One entry of the national ranking.
struct _stNationalRankList {
    int32_t value1 = -1;      ///< first value
    int32_t value2 = -1;      ///< second value
    char nationCode[5] = {};  ///< nation code, up to four characters
    int32_t value3 = -1;      ///< third value
    int64_t value64 = 0;      ///< 64-bit value
    int32_t value4 = 0;       ///< fourth value
    /// First, second and third values -1, the code empty, the 64-bit and fourth values 0.
    void clear() { *this = _stNationalRankList(); }
};

/// One hall-of-fame period.
struct _stHallOfFame {
    int64_t periodStart = 0;  ///< period start, server seconds
    int64_t periodEnd = 0;    ///< period end, server seconds
    int32_t value1 = 0;       ///< first value
    int32_t value2 = 0;       ///< second value
    int32_t value3 = 0;       ///< third value
    std::string firstNation;  ///< nation code of the first nation
    std::string secondNation; ///< nation code of the second nation
    std::string thirdNation;  ///< nation code of the third nation
    int32_t value4 = 0;       ///< one more value
};

/// The national rank cache (cSingleton<cNationRankCache>, also reached as gNationCache).
///
/// --- Points of attention ---
/// - It owns both maps; their setters take ownership of the new map and free the replaced one.
/// - init runs at construction and again when a reconnect starts.
/// - Main thread only.
class cNationRankCache : public cSingleton<cNationRankCache> {
public:
    typedef std::map<int, std::map<int, _stHallOfFame>> HallOfFameMap;
    typedef std::map<int, _stNationalRankList> NationListMap;
    static const int kNationBlockEntries = 6;

    cNationRankCache();
    ~cNationRankCache() override;
    cNationRankCache(const cNationRankCache&) = delete;
    cNationRankCache& operator=(const cNationRankCache&) = delete;

    /// Receive times, counts and flags 0, both maps empty, both blocks zeroed.
    void init();

    virtual int64_t getNationRankCacheTime() const { return m_nationRankCacheTime; }
    virtual void setNationRankCacheTime(int64_t time) { m_nationRankCacheTime = time; }
    virtual int64_t getHallOfFameCacheTime() const { return m_hallOfFameCacheTime; }
    virtual void setHallOfFameCacheTime(int64_t time) { m_hallOfFameCacheTime = time; }
    virtual int64_t getNationLastRankCacheTime() const { return m_nationLastRankCacheTime; }
    virtual void setNationLastRankCacheTime(int64_t time) { m_nationLastRankCacheTime = time; }
    virtual HallOfFameMap* getHallOfFameCache() const { return m_hallOfFame; }
    /// Takes ownership; the replaced map is freed.
    virtual void setHallOfFameCache(HallOfFameMap* map) {
        if (map != m_hallOfFame) delete m_hallOfFame;
        m_hallOfFame = map;
    }
    virtual int getReceivePrevCount() const { return m_receivePrevCount; }
    virtual void setReceivePrevCount(int count) { m_receivePrevCount = count; }
    virtual NationListMap* getmapNationList() const { return m_nationList; }
    /// Takes ownership; the replaced map is freed.
    virtual void setmapNationList(NationListMap* map) {
        if (map != m_nationList) delete m_nationList;
        m_nationList = map;
    }
    virtual bool getIsRequestLastWeekPopup() const { return m_isRequestLastWeekPopup; }
    virtual void setIsRequestLastWeekPopup(bool requested) { m_isRequestLastWeekPopup = requested; }
    virtual int getNationGettingState() const { return m_nationGettingState; }
    virtual void setNationGettingState(int state) { m_nationGettingState = state; }

    /// The current national block: six entries as the server sends them.
    strNationRankInfo* getCurrentNationBlock() { return m_currentBlock; }
    /// The previous-ranking block: six entries, getReceivePrevCount of them valid.
    strNationRankInfo* getPrevNationBlock() { return m_prevBlock; }

private:
    int64_t m_nationRankCacheTime = 0;                 ///< national ranking receive time
    int64_t m_hallOfFameCacheTime = 0;                 ///< hall-of-fame receive time
    int64_t m_nationLastRankCacheTime = 0;             ///< last week's national ranking receive time
    HallOfFameMap* m_hallOfFame = nullptr;             ///< period key to position key to period, owned
    int m_receivePrevCount = 0;                        ///< valid entries of the previous-ranking block
    NationListMap* m_nationList = nullptr;             ///< rank index to entry, owned
    strNationRankInfo m_currentBlock[kNationBlockEntries]; ///< the current national block
    bool m_isRequestLastWeekPopup = false;             ///< last week's popup requested
    int m_nationGettingState = 0;                      ///< state of the national ranking request
    strNationRankInfo m_prevBlock[kNationBlockEntries];    ///< the previous-ranking block
};

/// The national rank cache, set at start-up together with cSingleton<cNationRankCache>.
extern cNationRankCache* gNationCache;
