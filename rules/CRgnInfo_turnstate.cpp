// @file The rules tables: turn-state times and turn-state effect durations.
#include "rules/CRgnInfo.h"

#include <cstring>

#include "data/DataFileBuffer.h"

// Reads one file per seed, its name built from prefix, seed number and ".dat": prefix "ts" and
// seed 2 give "ts2.dat". `failedSeed` is written only on failure.
bool CRgnInfo::LoadTurnState(const char* prefix, int& failedSeed) {
    if (prefix == nullptr) return true;
    // Zeroed first, so after a failure the failing seed and those behind it read as zero times.
    std::memset(m_turnState, 0, sizeof(m_turnState));
    for (int seed = 0; seed < MAX_RULES_SEED; ++seed) {
        const std::string name = std::string(prefix) + std::to_string(seed) + ".dat";
        DataFileBuffer file(name.c_str());
        if (!file.found() || file.size() == 0 || !file.isWholeRecords(sizeof(stTURN_STATE_DATA)) ||
            file.recordCount(sizeof(stTURN_STATE_DATA)) < MAX_TURN_STATE) {
            failedSeed = seed;
            return false;
        }
        std::memcpy(m_turnState[seed], file.data(), sizeof(m_turnState[seed]));
    }
    return true;
}

bool CRgnInfo::LoadTurnStateEffect(const char* path) {
    DataFileBuffer file(path);
    if (!file.found() || file.size() == 0 || !file.isWholeRecords(sizeof(_TURNSTATE_EFFECT_DATA))) return false;
    m_turnStateEffect.clear();
    const size_t count = file.recordCount(sizeof(_TURNSTATE_EFFECT_DATA));
    for (size_t i = 0; i < count; ++i) {
        _TURNSTATE_EFFECT_DATA row;
        std::memcpy(&row, file.data() + i * sizeof(row), sizeof(row));
        const int key = row.iKey;  // packed field: copy before binding a reference
        // A repeated key rejects the load; the rows before it stay in the map.
        if (!m_turnStateEffect.emplace(key, row).second) return false;
    }
    return true;
}

stTURN_STATE_DATA CRgnInfo::GetTurnStateData(int state, int seed) const { return TurnStateRow(state, seed); }

const stTURN_STATE_DATA& CRgnInfo::TurnStateRow(int state, int seed) const {
    // Static, because callers receive a reference that must outlive the call.
    static const stTURN_STATE_DATA zero = {};
    // Subtracting 1 as unsigned wraps state 0 to a huge value, so a single comparison admits just
    // states 1 to MAX_TURN_STATE - 1.
    if (static_cast<unsigned>(state) - 1u < static_cast<unsigned>(MAX_TURN_STATE - 1) &&
        static_cast<unsigned>(seed) < static_cast<unsigned>(MAX_RULES_SEED))
        return m_turnState[seed][state];
    return zero;
}

int CRgnInfo::GetTurnStateEffectTime(int seed, int key) const {
    // The seed indexes `iTime` below, so it is checked before the lookup.
    if (static_cast<unsigned>(seed) >= static_cast<unsigned>(MAX_RULES_SEED)) return 0;
    auto it = m_turnStateEffect.find(key);
    return it == m_turnStateEffect.end() ? 0 : it->second.iTime[seed];
}

int CRgnInfo::GetTurnStateEffectMoveTime(int seed, int hops, bool withEffect2, bool passedStart) const {
    // Longer moves take less time per hop: 4 hops cost 640, 5 hops cost 650, 10 hops cost 1000.
    const int64_t perHop = hops <= 4 ? 160 : (hops <= 9 ? 130 : 100);
    int64_t total = 0;
    if (passedStart && hops >= 1)
        total = 300 + (static_cast<int64_t>(hops) - 1) * perHop + GetTurnStateEffectTime(seed, TURNSTATE_EFFECT_PASS_START);
    else if (passedStart)
        total = static_cast<int64_t>(hops) * 160 + GetTurnStateEffectTime(seed, TURNSTATE_EFFECT_PASS_START);
    else
        total = static_cast<int64_t>(hops) * perHop;
    if (withEffect2) total += GetTurnStateEffectTime(seed, TURNSTATE_EFFECT_MOVE_2);
    // The division rounds down and one is added, so 650 gives 1 and exactly 2000 gives 3.
    const int64_t seconds = total / 1000 + 1;
    if (seconds > INT32_MAX) return INT32_MAX;
    if (seconds < INT32_MIN) return INT32_MIN;
    return static_cast<int>(seconds);
}
