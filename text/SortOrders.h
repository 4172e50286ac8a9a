// @file The shared orderings of lists: id-and-value pairs, floating event entries, guide chests, puzzle maps,
// clan join grades, tutorial rewards and a character's special abilities. Each is a strict comes-before test.
#pragma once

#include <climits>
#include <cstdint>
#include <utility>

#include "data/ClientGuideRecords.h"
#include "data/ClientLobbyRecords.h"  // CompareFAMILY_EMBLEM_LIST_DATA: clan emblems by ascending id
#include "data/TutorialRewardInfo.h"
#include "rules/TarnelItemRecords_clan.h"
#include "text/AbilityValues.h"

/// (64-bit value, int) pairs by the value, ascending when the flag is set, else descending; the int is not
/// compared.
class CPairSort {
public:
    explicit CPairSort(bool ascending) : m_ascending(ascending) {}
    bool operator()(const std::pair<int64_t, int>& a, const std::pair<int64_t, int>& b) const {
        return m_ascending ? a.first < b.first : a.first > b.first;
    }

private:
    bool m_ascending;  ///< ascending values
};

namespace sortorders_detail {
/// The sort order of a floating entry's banner row; `missing` for an entry without one.
template <class Entry>
int bannerSort(const Entry& entry, int missing) {
    return entry.BannerInfo ? entry.BannerInfo->sort : missing;
}
}  // namespace sortorders_detail

/// Floating event entries (records with a banner row pointer `BannerInfo`, whose `sort` orders them) by the sort
/// order, higher first; entries without a banner row last.
template <class Entry>
bool sortEvent(const Entry& a, const Entry& b) {
    return sortorders_detail::bannerSort(a, INT_MIN) > sortorders_detail::bannerSort(b, INT_MIN);
}

/// Floating event entries by the sort order, lower first; on a tie an entry with the higher highlight byte
/// (`isAlways`) first; then by the banner's event number, lower first. Entries without a banner row last.
template <class Entry>
bool SortEventBtn(const Entry& a, const Entry& b) {
    const int sortA = sortorders_detail::bannerSort(a, INT_MAX);
    const int sortB = sortorders_detail::bannerSort(b, INT_MAX);
    if (sortA != sortB) return sortA < sortB;
    const int alwaysA = static_cast<unsigned char>(a.isAlways);
    const int alwaysB = static_cast<unsigned char>(b.isAlways);
    if (alwaysA != alwaysB) return alwaysA > alwaysB;
    const int eventA = a.BannerInfo ? a.BannerInfo->eventNumber : INT_MAX;
    const int eventB = b.BannerInfo ? b.BannerInfo->eventNumber : INT_MAX;
    return eventA < eventB;
}

/// Guide chests by their sort value (the sixth 32-bit field, `event`), higher first.
bool compareGuideChestInfoEvent(const _GuideChestInfo& a, const _GuideChestInfo& b);

/// Puzzle maps by map index, ascending / descending.
bool SortIndexLow(const PUZZLE_MAP_INFO& a, const PUZZLE_MAP_INFO& b);
bool SortIndexHigh(const PUZZLE_MAP_INFO& a, const PUZZLE_MAP_INFO& b);
/// Puzzle maps by their reward value (`reward_sort`), ascending / descending.
bool SortRewardLow(const PUZZLE_MAP_INFO& a, const PUZZLE_MAP_INFO& b);
bool SortRewardHigh(const PUZZLE_MAP_INFO& a, const PUZZLE_MAP_INFO& b);

/// Clan join grades by grade, ascending.
bool CompareFAMILY_JOIN_LIMITED_GRADE(const stFAMILY_JOIN_LIMITED_GRADE& a, const stFAMILY_JOIN_LIMITED_GRADE& b);

/// Tutorial rewards by their order number (the int32 at byte 218), ascending; on a tie by tutorial id, ascending.
bool _compareTuroialList(const TutorialRewardInfo* a, const TutorialRewardInfo* b);

/// A character's special abilities: kind 13 entries first, then kind 14, then all others; within a group by
/// opening level, ascending.
bool compareCharSpecialAbility(const _stCharSpecialAbility& a, const _stCharSpecialAbility& b);
