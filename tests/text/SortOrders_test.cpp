// @file Tests of the shared list orderings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "text/SortOrders.h"

namespace {

/// A floating event entry as the lobby keeps it: a banner row pointer and the highlight byte.
struct Floating {
    // May be null, which stands for an entry without a row. The rows are not owned, so they must
    // outlive the entries that point to them.
    const sFloatBanner* BannerInfo;
    bool isAlways;
};

// Every field other than the two given is zeroed, so a row differs from another only by event
// number and sort value.
sFloatBanner Banner(int eventNumber, int sort) {
    sFloatBanner row;
    std::memset(&row, 0, sizeof(row));
    row.eventNumber = eventNumber;
    row.sort = sort;
    return row;
}

// An entry without a row is reported as -1, which keeps its place visible in the expected lists;
// no test row may therefore use -1 as its event number.
std::vector<int> EventNumbers(const std::vector<Floating>& entries) {
    std::vector<int> out;
    for (const Floating& e : entries) out.push_back(e.BannerInfo ? e.BannerInfo->eventNumber : -1);
    return out;
}

TEST(SortOrdersTest, PairsByValueInEitherDirection) {
    // The int is each pair's position in the input, so the expected list below also shows where
    // each pair came from.
    std::vector<std::pair<int64_t, int>> pairs = {{5, 0}, {-3, 1}, {9000000000LL, 2}, {0, 3}};
    std::sort(pairs.begin(), pairs.end(), CPairSort(true));
    EXPECT_EQ(pairs, (std::vector<std::pair<int64_t, int>>{{-3, 1}, {0, 3}, {5, 0}, {9000000000LL, 2}}));
    std::sort(pairs.begin(), pairs.end(), CPairSort(false));
    EXPECT_EQ(pairs.front().first, 9000000000LL);
    // Together with the swapped call on the next line this makes pairs of equal value equivalent,
    // so std::sort may leave them in either order; the values sorted above are all distinct.
    EXPECT_FALSE(CPairSort(true)({1, 7}, {1, 2})) << "the int is not compared";
    EXPECT_FALSE(CPairSort(true)({1, 2}, {1, 7}));
}

TEST(SortOrdersTest, FloatingEntries) {
    const sFloatBanner b10 = Banner(10, 3), b11 = Banner(11, 1), b12 = Banner(12, 3), b13 = Banner(13, 3);
    const std::vector<Floating> entries = {{&b10, false}, {&b11, false}, {nullptr, true}, {&b12, true}, {&b13, false}};

    std::vector<Floating> byEvent = entries;
    // Rows 10, 12 and 13 share sort 3 and are expected in their input order, which std::sort would
    // not promise for equivalent entries. The highlight of 12 does not move it ahead of 10.
    std::stable_sort(byEvent.begin(), byEvent.end(), sortEvent<Floating>);
    EXPECT_EQ(EventNumbers(byEvent), (std::vector<int>{10, 12, 13, 11, -1})) << "higher sort first, no row last";

    std::vector<Floating> buttons = entries;
    // The tie-breaks leave no two of these entries equal, so an unstable sort has one possible
    // result. The entry without a row stays last although it is highlighted.
    std::sort(buttons.begin(), buttons.end(), SortEventBtn<Floating>);
    EXPECT_EQ(EventNumbers(buttons), (std::vector<int>{11, 12, 10, 13, -1}))
        << "lower sort first; on a tie the highlighted entry, then the lower event number";
}

TEST(SortOrdersTest, ChestsPuzzleMapsGradesTutorialsAndEmblems) {
    std::vector<_GuideChestInfo> chests(3);
    for (size_t i = 0; i < chests.size(); ++i) {
        std::memset(&chests[i], 0, sizeof(_GuideChestInfo));
        // Ranking keeps the original position, which identifies each chest after the sort.
        chests[i].ranking = static_cast<int32_t>(i);
    }
    chests[0].event = 2;
    chests[1].event = 7;
    chests[2].event = -1;
    int32_t sixth = 0;
    // Byte 20 follows five 4-byte fields. The read must come before the sort, which moves the
    // chests.
    std::memcpy(&sixth, reinterpret_cast<const unsigned char*>(&chests[1]) + 20, sizeof(sixth));
    EXPECT_EQ(sixth, 7) << "the sort value is the sixth 32-bit field";
    std::sort(chests.begin(), chests.end(), compareGuideChestInfoEvent);
    // Events descend as 7, 2, -1, so original chest 1 comes first and chest 2 last.
    EXPECT_EQ(chests[0].ranking, 1);
    EXPECT_EQ(chests[2].ranking, 2);

    PUZZLE_MAP_INFO a{}, b{};
    a.index = 1;
    a.reward_sort = 50;
    b.index = 2;
    b.reward_sort = 10;
    // Row a has the lower index but the higher reward_sort, so an ordering that read the other
    // field would give the opposite answer.
    const struct {
        bool (*order)(const PUZZLE_MAP_INFO&, const PUZZLE_MAP_INFO&);
        bool aFirst;
        const char* name;
    } maps[] = {{SortIndexLow, true, "SortIndexLow"}, {SortIndexHigh, false, "SortIndexHigh"},
                {SortRewardLow, false, "SortRewardLow"}, {SortRewardHigh, true, "SortRewardHigh"}};
    for (const auto& m : maps) {
        EXPECT_EQ(m.order(a, b), m.aFirst) << m.name;
        EXPECT_EQ(m.order(b, a), !m.aFirst) << m.name;
        // std::sort requires a strict ordering; a comparison that accepted equality would return
        // true here.
        EXPECT_FALSE(m.order(a, a)) << m.name;
    }

    stFAMILY_JOIN_LIMITED_GRADE g1{}, g2{};
    g1.nGrade = 1;
    // The lower grade gets the higher minimum level, so comparing levels instead of grades would
    // fail.
    g1.nMinLevel = 90;
    g2.nGrade = 2;
    EXPECT_TRUE(CompareFAMILY_JOIN_LIMITED_GRADE(g1, g2));
    EXPECT_FALSE(CompareFAMILY_JOIN_LIMITED_GRADE(g2, g1));

    stFAMILY_EMBLEM_LIST_DATA e1{}, e2{};
    e1.order = 3;
    e2.order = 4;
    e1.icon = 99;
    EXPECT_TRUE(CompareFAMILY_EMBLEM_LIST_DATA(e1, e2)) << "emblems by ascending id";
    EXPECT_FALSE(CompareFAMILY_EMBLEM_LIST_DATA(e2, e1));

    std::vector<TutorialRewardInfo> rows(4);
    // Ids 3 and 1 share order 5 and arrive in descending id order, so only the id tie-break puts 1
    // before 3.
    const int orders[][2] = {{7, 2}, {3, 5}, {1, 5}, {9, 0}};  // {id, order}
    for (size_t i = 0; i < rows.size(); ++i) {
        std::memset(&rows[i], 0, sizeof(TutorialRewardInfo));
        rows[i].tutorialUID = orders[i][0];
        rows[i].npcDiceItemInfoUID = orders[i][1];
    }
    // The list points into rows, which must not be resized from here on. Sorting moves only the
    // pointers, so rows[0] still holds order 2 for the byte check below.
    std::vector<const TutorialRewardInfo*> list;
    for (const TutorialRewardInfo& row : rows) list.push_back(&row);
    std::sort(list.begin(), list.end(), _compareTuroialList);
    std::vector<int> ids;
    for (const TutorialRewardInfo* row : list) ids.push_back(static_cast<int>(row->tutorialUID));
    EXPECT_EQ(ids, (std::vector<int>{9, 7, 1, 3})) << "by order number, then by id";
    int32_t at218 = 0;
    std::memcpy(&at218, reinterpret_cast<const unsigned char*>(&rows[0]) + 218, sizeof(at218));
    EXPECT_EQ(at218, 2) << "the order number is the int32 at byte 218";
}

TEST(SortOrdersTest, SpecialAbilitiesByKindGroupThenOpeningLevel) {
    auto entry = [](int kind, int openLevel) {
        _stCharSpecialAbility e;
        e.abilityType = kind;
        e.nOpenLevel = openLevel;
        return e;
    };
    std::vector<_stCharSpecialAbility> list = {entry(8, 1),  entry(14, 9), entry(13, 20), entry(7, 3),
                                               entry(14, 2), entry(13, 5), entry(0, 2)};
    std::sort(list.begin(), list.end(), compareCharSpecialAbility);
    std::vector<std::pair<int, int>> got;
    for (const auto& e : list) got.emplace_back(e.abilityType, e.nOpenLevel);
    // Stops the test on a wrong size, because the lines below index up to element 6.
    ASSERT_EQ(got.size(), 7u);
    const std::vector<std::pair<int, int>> skills(got.begin(), got.begin() + 4);
    // Kind decides before level: 13 at level 20 precedes 14 at level 2.
    EXPECT_EQ(skills, (std::vector<std::pair<int, int>>{{13, 5}, {13, 20}, {14, 2}, {14, 9}}));
    // Kinds 8 and 0 are ordered by opening level alone, so kind 8 at level 1 precedes kind 0 at
    // level 2.
    EXPECT_EQ(got[4].second, 1);
    EXPECT_EQ(got[5].second, 2);
    EXPECT_EQ(got[6], std::make_pair(7, 3));
    EXPECT_FALSE(compareCharSpecialAbility(entry(8, 2), entry(0, 2))) << "equal entries have no order";
}

}  // namespace
