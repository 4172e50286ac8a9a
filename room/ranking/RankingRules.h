// @file The ranking screens' rules that need no screen: request windows, the map pruning, the average rank,
// the nation calculation hours and preparation window, graph targets and the friend positions.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "text/SaturatingMath.h"

class cAllRankInfo;
namespace gfx {
class Node;
}

namespace ranking {

/// A row button's value (a user uid or a list key) kept as the node's user data, all 64 bits.
void SetNodeValue(gfx::Node* node, int64_t value);
/// The value `SetNodeValue` stored: 0 for a null node or a node without one.
int64_t NodeValue(const gfx::Node* node);

/// Most entries the all-users map keeps.
constexpr size_t kMaxAllRankEntries = 200;
/// Seconds a cached list stays fresh.
constexpr int64_t kFreshSeconds = 60;
/// The hall of fame's own freshness.
constexpr int64_t kHallOfFameFreshSeconds = 59;
/// The all-users ranking is calculated during the first seconds of its week.
constexpr int64_t kAllRankCalcSeconds = 1800;

/// A request window: first and last rank (0-based on the wire) and the row to keep in view.
struct Window {
    bool send = false;  ///< false: nothing to ask
    int start = 0;
    int end = 0;
    int anchor = 0;
    bool down = false;  ///< the page lies below the shown rows
};

/// The top of the all-users list for `total` ranked users.
Window AllRankTop(int total);
/// The rows around the player.
Window AllRankAroundMe();
/// The page below the last shown rank `last`.
Window AllRankPageBelow(int last, int total);
/// The page above the first shown row's rank `first`.
Window AllRankPageAbove(int first);
/// Clan pages: below the last shown rank while more rows exist, above the first shown row's rank.
Window ClanPageBelow(int last, bool hasMore);
Window ClanPageAbove(int first);

/// The row to scroll to so that the player's rank `myRank` sits in the middle of `fit` visible rows:
/// max(0, myRank - fit / 2 + 1), or lastTag - fit + 1 when that would leave the end of the list.
int AroundMeTag(int myRank, int fit, int lastTag);
/// The row that centres the player's clan rank among `fit` visible rows: rank - (fit + 1) / 2 + 1, moved back
/// to lastTag - fit + 1 when it would pass the last row, and not below the first row's rank.
int ClanCentreTag(int clanRank, int fit, int firstTag, int lastTag);
/// The row the clan view scrolls to when the player's clan is listed: its rank, or lastTag - 3 near the end.
inline int ClanMyRowTag(int clanRank, int lastTag) { return clanRank >= lastTag - 2 ? lastTag - 3 : clanRank; }
/// True when the cached copy fetched at `fetched` must be asked again at `now`.
inline bool IsStale(int64_t now, int64_t fetched, int64_t fresh = kFreshSeconds) {
    return SecondsSince(fetched, now) > fresh;
}

/// Removes entries beyond 200 (owned rows are deleted): the best ranks when the last page went down,
/// the worst otherwise. Ties are ordered by user uid.
void PruneAllRankMap(std::map<int64_t, cAllRankInfo*>& map, bool pagingDown);

/// The top percentage of a rank: rank / total * 100 in float, truncated, kept within 1..100.
int AverageRank(int rank, int total);

/// The local start and end ("HH:MM") of the four daily nation calculations (05:00, 11:00, 17:00, 23:00 UTC,
/// half an hour each) for a device `offsetSeconds` from UTC, in the order the view lists them.
std::array<std::pair<std::string, std::string>, 4> NationCalcTimes(int64_t offsetSeconds);

/// The nation ranking prepares during the first 1/28 of its week (6 hours of 7 days).
bool IsNationPreparation(int64_t weekStart, int64_t weekEnd, int64_t now);
/// The all-users ranking is calculated during the first 1,800 s of its week.
inline bool IsAllRankCalculating(int64_t weekStart, int64_t now) {
    return weekStart <= now && SecondsSince(weekStart, now) <= kAllRankCalcSeconds - 1;
}

/// The stop times of the five graph bars for previous ranks and an animation of `length` seconds:
/// length * max((M - rank) / M, 0.1), 0 when M or the rank is 0 (M the largest rank).
std::array<float, 5> GraphTargets(const std::array<int, 5>& ranks, float length);

/// One friend of the friend ranking as the ordering sees it.
struct FriendEntry {
    int rank = 0;        ///< all-users rank
    int64_t score = 0;   ///< this week's score
};
/// The order of the friend list: the index of each friend in list order and its position number.
struct FriendOrder {
    std::vector<std::pair<size_t, int>> rows;  ///< friend index, shown position
    int myPosition = -1;                       ///< the player's position, -1 without week play data
    size_t myRowBefore = 0;                    ///< the player's row goes before rows[myRowBefore]
    int myTag = 0;                             ///< the tag of the player's row
};
/// Ranked friends by score (highest first, equal scores in list order), then the unranked ones (rank below 1
/// and no score) in list order; the player's position skipped among them.
FriendOrder OrderFriends(const std::vector<FriendEntry>& friends, int64_t myScore, bool myWeekPlay);

}  // namespace ranking
