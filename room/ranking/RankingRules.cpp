// @file The ranking screens' rules that need no screen.
#include "room/ranking/RankingRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/cAllRankInfo.h"
#include "host/engine/Node.h"
#include "text/SaturatingMath.h"

namespace ranking {

// A uid must not be cut to fit the user data.
static_assert(sizeof(intptr_t) >= sizeof(int64_t), "user data holds 64 bits");

// Works out the numbers behind the ranking screens: which page of rows to request next, which
// records to drop, where to scroll, and the times, bar targets and friend order to show. Most
// functions here compute from their arguments alone, while PruneAllRankMap deletes records and
// this pair keeps a 64-bit value in a node's user data. That slot holds the value itself, not an
// address, so it must never be dereferenced.
void SetNodeValue(gfx::Node* node, int64_t value) {
    if (node) node->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(value)));
}

int64_t NodeValue(const gfx::Node* node) {
    return node ? static_cast<int64_t>(reinterpret_cast<intptr_t>(node->getUserData())) : 0;
}

namespace {
/// Rows of one page minus one (a page holds 50 rows).
constexpr int kPageSpan = 49;
constexpr int kMinutesPerDay = 24 * 60;

// Expects minutes of 0 or more; callers wrap negative times first.
std::string ClockText(int minutes) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", (minutes / 60) % 24, minutes % 60);
    return text;
}
}  // namespace

Window AllRankTop(int total) { return {true, 0, total <= 48 ? total : kPageSpan, 0, false}; }

Window AllRankAroundMe() { return {true, -1, 50, 0, false}; }

// With a total of 120, a last row of 50 asks 50 to 99 and a last row of 100 asks 100 to 120. At
// the total the window is empty.
Window AllRankPageBelow(int last, int total) {
    if (last >= total) return {};
    const int end = total - last < kPageSpan ? total : last + kPageSpan;
    return {true, last, end, last, true};
}

Window AllRankPageAbove(int first) {
    if (first == 1) return {};
    // -1 on the wire asks the rows around the player; a first row at rank 50 asks the top instead.
    const int start = first < 50 ? 0 : std::max(0, first - 51);
    const int end = start + kPageSpan;
    // From first row 101 the window is 50 to 99 with anchor 99. From 30 it is 0 to 49 and overlaps
    // the loaded rows, so the anchor is 28.
    const int anchor = (start >= first - 1 || end < first) ? end : std::max(0, first - 2);
    return {true, start, end, anchor, false};
}

Window ClanPageBelow(int last, bool hasMore) {
    if (!hasMore) return {};
    return {true, last, last + kPageSpan, last - 1, true};
}

Window ClanPageAbove(int first) {
    if (first < 2) return {};
    // First row 100 asks 50 to 99; first row 30 asks 0 to 29.
    return {true, first <= kPageSpan ? 0 : first - 50, first - 1, first, true};
}

void PruneAllRankMap(std::map<int64_t, cAllRankInfo*>& map, bool pagingDown) {
    if (map.size() <= kMaxAllRankEntries) return;
    std::vector<std::pair<int, int64_t>> order;
    order.reserve(map.size());
    for (const auto& entry : map) order.emplace_back(entry.second ? entry.second->getRank() : 0, entry.first);
    std::sort(order.begin(), order.end());
    const size_t remove = map.size() - kMaxAllRankEntries;
    for (size_t i = 0; i < remove; ++i) {
        // Paging down drops the best ranks, paging up the worst, so the end being scrolled towards
        // survives. The map owns its records: pointers to dropped ones dangle, so look them up
        // again by uid.
        const int64_t uid = pagingDown ? order[i].second : order[order.size() - 1 - i].second;
        auto found = map.find(uid);
        delete found->second;
        map.erase(found);
    }
}

// A percentage held within 1 to 100: rank 30 of 200 gives 15, and rank 1 of 1000 gives 1. The
// range is checked before the cast.
int AverageRank(int rank, int total) {
    if (total <= 0) return 1;
    const float share = static_cast<float>(rank) / static_cast<float>(total) * 100.0f;
    if (!(share > 0.0f)) return 1;
    if (share > 100.0f) return 100;
    const int value = static_cast<int>(share);
    return value <= 0 ? 1 : value;
}

std::array<std::pair<std::string, std::string>, 4> NationCalcTimes(int64_t offsetSeconds) {
    std::array<std::pair<std::string, std::string>, 4> times;
    const int64_t offsetMinutes = offsetSeconds / 60;
    for (int i = 1; i <= 4; ++i) {
        const int64_t utcMinutes = static_cast<int64_t>((6 * i + 5) % 24) * 60;
        // The slots start at 11, 17, 23 and 5 o'clock UTC. The second modulo lifts negative
        // results: 05:00 with an offset of -8 hours is -180 minutes, which becomes 21:00.
        const int start = static_cast<int>(((utcMinutes + offsetMinutes) % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay);
        times[static_cast<size_t>(i - 1)] = {ClockText(start), ClockText((start + 30) % kMinutesPerDay)};
    }
    return times;
}

// True for the first 28th of the week: six hours of a seven-day one.
bool IsNationPreparation(int64_t weekStart, int64_t weekEnd, int64_t now) {
    if (now < weekStart) return false;
    // In 64 bits: a server time near 2^31 must not lose seconds.
    return SaturatingMul(SecondsSince(weekStart, now), 28) < SecondsUntil(weekEnd, weekStart);
}

std::array<float, 5> GraphTargets(const std::array<int, 5>& ranks, float length) {
    std::array<float, 5> targets{};
    const int most = *std::max_element(ranks.begin(), ranks.end());
    for (size_t i = 0; i < ranks.size(); ++i) {
        if (most <= 0 || ranks[i] <= 0) continue;
        // The largest rank is the yardstick, so better ranks go further: with 20 as the largest
        // and length 2, rank 5 stops at 1.5 and rank 20 at the minimum 0.2.
        const float ratio = static_cast<float>(most - ranks[i]) / static_cast<float>(most);
        targets[i] = length * std::max(ratio, 0.1f);
    }
    return targets;
}

FriendOrder OrderFriends(const std::vector<FriendEntry>& friends, int64_t myScore, bool myWeekPlay) {
    std::vector<size_t> ranked, tail;
    for (size_t i = 0; i < friends.size(); ++i)
        (friends[i].rank < 1 && friends[i].score <= 0 ? tail : ranked).push_back(i);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](size_t a, size_t b) { return friends[a].score > friends[b].score; });
    FriendOrder order;
    if (myWeekPlay) {
        order.myPosition = 1;
        for (size_t i : ranked)
            if (friends[i].score > myScore) ++order.myPosition;
    }
    int position = 1;
    ranked.insert(ranked.end(), tail.begin(), tail.end());
    order.myRowBefore = ranked.size();
    for (size_t i : ranked) {
        // The player's own place is skipped. With friends at 90 and 70 and the player at 80, the
        // friends get 1 and 3, and myRowBefore is 1.
        if (position == order.myPosition) ++position;
        if (order.myPosition > 0 && position > order.myPosition && order.myRowBefore == ranked.size())
            order.myRowBefore = order.rows.size();
        order.rows.emplace_back(i, position++);
    }
    order.myTag = order.myPosition > 0 ? order.myPosition : static_cast<int>(friends.size()) + 1;
    return order;
}

}  // namespace ranking

int ranking::AroundMeTag(int myRank, int fit, int lastTag) {
    // Rank 50 with 8 rows fitting starts at 47; if the last tag is 52, it starts at 45.
    const int tag = std::max(0, myRank - fit / 2 + 1);
    return tag + fit - 1 > lastTag ? lastTag - fit + 1 : tag;
}

int ranking::ClanCentreTag(int clanRank, int fit, int firstTag, int lastTag) {
    int tag = clanRank - (fit + 1) / 2 + 1;
    if (tag + fit - 1 > lastTag) tag = lastTag - fit + 1;
    // Clamped last, so the first tag wins when the list is shorter than the view.
    return std::max(tag, firstTag);
}
