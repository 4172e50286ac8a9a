// @file The tips of the loading screen: the tip lists filed from the loading-tip table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/cSingleton.h"

#pragma pack(push, 1)
/// One row of "Data/IngameLoadingTip.dat" (32 bytes).
struct LoadingTipInfo {
    int32_t kind;        ///< +0 1 every screen, 2 single play (first list), 3 single play (second list), 4-6 multi-play groups
    char textKey[16];    ///< +4 string-table key of the tip text
    int32_t weight;      ///< +20 weight in the file; a filed copy holds the running total of its kind instead
    int32_t minLevel;    ///< +24 lowest player level
    int32_t maxLevel;    ///< +28 highest player level
};
#pragma pack(pop)
static_assert(sizeof(LoadingTipInfo) == 32 && offsetof(LoadingTipInfo, weight) == 20, "LoadingTipInfo");

/// The tips of the loading screen (cSingleton<cLoadingTip>); the application object deletes it at the end of
/// the process.
///
/// What always holds: each filed tip holds, in place of its weight, the running total of its kind (single
/// play or multi play) at the moment it was filed.
///
/// Points of attention:
/// - Main thread only.
class cLoadingTip : public cSingleton<cLoadingTip> {
public:
    static constexpr int kMultiPlayGroupFirst = 4;  ///< multi-play groups 4 to 10
    static constexpr int kMultiPlayGroupCount = 7;

    cLoadingTip();
    ~cLoadingTip() override;

    /// Empties every list and both totals, then files each tip by its kind: 1 into both single-play lists
    /// and the multi-play groups 4, 5 and 6; 2 into the first single-play list; 3 into the second; 4 to 6
    /// into their group; any other kind is ignored.
    void didLoadLoadingTip(const std::vector<LoadingTipInfo>& tips);
    /// Empties every list and both totals.
    void initialize();

    /// The string-table text of a tip chosen from the first or the second single-play list.
    std::string getSinglePlayTip(bool second) const;
    /// The same from the multi-play group (4 to 10) with the multi-play total.
    std::string getMultiPlayTip(int group) const;
    /// A tip of the list: with r drawn from 1 to the total and the player's level, the first tip whose
    /// running total is at least r and whose level range holds the level; else the first tip; an empty
    /// record for an empty list.
    static LoadingTipInfo getTipInfoByData(const std::vector<LoadingTipInfo>& list, int64_t total);

    const std::vector<LoadingTipInfo>& getSinglePlayList(bool second) const { return m_singlePlay[second ? 1 : 0]; }
    /// The list of a multi-play group 4 to 10 (an empty list for any other group).
    const std::vector<LoadingTipInfo>& getMultiPlayList(int group) const;
    int64_t getSinglePlayTotal() const { return m_singlePlayTotal; }
    int64_t getMultiPlayTotal() const { return m_multiPlayTotal; }

private:
    /// The string-table text of a tip's key (the table's answer for an empty key when it has none).
    static std::string TipText(const LoadingTipInfo& tip);
    void FileSingle(bool second, LoadingTipInfo tip);
    void FileMulti(int group, LoadingTipInfo tip);

    std::vector<LoadingTipInfo> m_singlePlay[2];                     ///< single-play lists
    std::vector<LoadingTipInfo> m_multiPlay[kMultiPlayGroupCount];  ///< multi-play groups 4 to 10
    int64_t m_singlePlayTotal = 0;                                   ///< weight total of single-play filings
    int64_t m_multiPlayTotal = 0;                                    ///< weight total of multi-play filings
};
