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
    int32_t key = -1;          ///< position in the list (0-based, rank order)
    int32_t rank = -1;         ///< rank this week
    char nationCode[5] = {};   ///< nation code, up to four characters
    int32_t lastWeekRank = -1; ///< rank last week
    int64_t score = 0;         ///< score
    int32_t winCount = 0;      ///< wins
    /// Key, rank and last-week rank -1, the code empty, score and wins 0.
    void clear() { *this = _stNationalRankList(); }
};

/// One week of the hall of fame: its first three nations.
struct _stHallOfFame {
    /// One place of the week.
    struct Place {
        int32_t rank = 0;       ///< place 1..3
        std::string nation;     ///< nation code
        int32_t winCount = 0;   ///< wins
        int64_t score = 0;      ///< score
    };
    int64_t periodStart = 0;  ///< week start, server seconds
    int64_t periodEnd = 0;    ///< week end, server seconds
    Place places[3];          ///< places 1, 2 and 3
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

    /// The last-week popup's block: six entries as the server sends them (row 0 this week, row 1 last week).
    strNationRankInfo* getCurrentNationBlock() { return m_currentBlock; }
    /// The previous-weeks graph block: six entries, getReceivePrevCount of them valid.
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
