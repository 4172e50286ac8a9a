// @file The client table holder's in-game presentation lookups: chance cards, maps, tips, notices, result
// popups, escape-island and map-change popups, festival effects and map-event pictures.
#include <cstdio>

#include "data/DataFileReaders.h"
#include "data/cDataFileManager.h"

namespace {

constexpr int kMaxMapInfoKind = 8;      ///< map kinds above have no map row
constexpr int kTurnStateCount = 74;     ///< turn states 0 to 73
constexpr int kMinFestivalMultiple = 2; ///< festival effects start at a multiplier of 2
constexpr int kMaxCurrencyStep = 5;     ///< the currency picture steps 1 to 5

}  // namespace

const _stFortuneCardData* cDataFileManager::GetFortuneCardData(int deck, int cardNum) const {
    if (deck < 0 || deck >= kFortuneDeckCount) return nullptr;
    return datafile::FindRecord(m_mapFortuneCardData[deck], cardNum);
}

const _MAPINFO_DATA* cDataFileManager::GetMapInfoData(int mapKind) const {
    // Only the upper end is checked here; a negative kind goes to the table like any other key.
    return mapKind > kMaxMapInfoKind ? nullptr : datafile::FindRecord(m_mapMapInfo, mapKind);
}

const _TURNSTATE_TIPDATA* cDataFileManager::GetTurnStateTipDate(int group, int turnState) const {
    if (group < 0 || group >= kTurnStateTipGroupCount || turnState < 0 || turnState >= kTurnStateCount) return nullptr;
    return datafile::FindRecord(m_mapTurnStateTip[group], turnState);
}

const _INGAME_NOTICE* cDataFileManager::GetInGameNoticeData(int id) const {
    return datafile::FindRecord(m_mapInGameNotice, id);
}

// A missing row reads as level 0, so callers cannot tell it from a row whose iLevel is 0.
int cDataFileManager::GetGameResultPopup(int kind) const {
    const _GAME_RESULT_POPUP* row = datafile::FindRecord(m_mapGameResultPopup, kind);
    return row ? row->iLevel : 0;
}

const _ESCAPEISLANDPOPUP_INFO* cDataFileManager::GetEscapeIslandPopupInfoData(int mapKind) const {
    return datafile::FindRecord(m_mapEscapeIslandPopup, mapKind);
}

const _stMapEventInfo_effect* cDataFileManager::GetMapEventInfoEffect(int serial) const {
    return datafile::FindRecord(m_mapMapEventInfoEffect, serial);
}

// Picks the highest row that the multiplier has reached: with rows for 2, 4 and 8, a multiplier of
// 5 gives the row for 4. Null when even the lowest row lies above it.
const _MULTIPLE_EFFECT_DATA* cDataFileManager::GetMultipleEffectData(int multiplier) const {
    if (multiplier < kMinFestivalMultiple) return nullptr;
    const _MULTIPLE_EFFECT_DATA* reached = nullptr;
    for (const auto& row : m_mapMultipleEffect) {
        // Stopping here relies on iMultiple rising with the map key; a row out of order would hide
        // later rows that also qualify.
        if (row.second.iMultiple > multiplier) break;
        reached = &row.second;
    }
    return reached;
}

// A row for this exact map wins wherever it stands in the list. For a non-zero mapKind, a row with
// iMapKind 0 is only remembered as a fallback, and the last such row is the one returned.
const _MAPCHANGE_DATA* cDataFileManager::GetMapChangeData(int mapKind, int popupKind, int subKind) const {
    const _MAPCHANGE_DATA* anyMap = nullptr;
    for (const _MAPCHANGE_DATA& row : m_listMapChange) {
        if (row.iPopupKind != popupKind || row.iSubKind != subKind) continue;
        if (row.iMapKind == mapKind) return &row;
        if (row.iMapKind == 0) anyMap = &row;
    }
    return anyMap;
}

// For an unknown serial, out stays as it was. For a rewardKind that is neither currency, out keeps
// its incoming text and gains the suffix _1.
void cDataFileManager::GetMapEventInfoEffectCurrencyImg(std::string& out, int serial, int rewardKind, int amount) const {
    const _stMapEventInfo_effect* row = GetMapEventInfoEffect(serial);
    if (row == nullptr) return;
    int step = 1;
    // Climbs one step for each started standard value above the base. With base 100, standard 50
    // and amount 180, the remainder 80 becomes 30 and then -20, which ends at step 3 and the
    // suffix _3.
    auto climb = [&](const std::string& picture, int base, int standard) {
        out = picture;
        long long left = static_cast<long long>(amount) - base;
        // The cap also ends the loop when standard is zero or negative and the remainder never
        // runs out.
        while (left > 0 && step != kMaxCurrencyStep) {
            ++step;
            left -= standard;
        }
    };
    if (rewardKind == eMapEventInfo_Currency1)
        climb(datafile::FieldText(row->strCurrencyBaseImg1), row->iBaseValue1, row->iStandardValue1);
    else if (rewardKind == eMapEventInfo_Currency2)
        climb(datafile::FieldText(row->strCurrencyBaseImg2), row->iBaseValue2, row->iStandardValue2);
    char suffix[16];
    std::snprintf(suffix, sizeof(suffix), "_%d", step);
    out += suffix;
}
