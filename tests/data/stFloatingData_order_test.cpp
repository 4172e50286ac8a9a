// @file Tests of the order of the lobby's floating entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/ClientLobbyRecords.h"
#include "data/GlobalClientRecords.h"

namespace {

sFloatBanner Banner(int sort) {
    sFloatBanner row{};
    row.sort = sort;
    return row;
}

// The entry keeps the pointer to the banner, not a copy, so the banner must outlive it. A null
// banner is allowed and leaves the entry without a sort value.
stFloatingData Entry(int64_t seq, int64_t end, const sFloatBanner* banner, bool always = false, bool buy = true) {
    stFloatingData entry;
    entry.noticeInfo.NOTICE_SEQ = seq;
    entry.noticeInfo.END_DATETIME = end;
    entry.BannerInfo = banner;
    entry.isAlways = always;
    entry.isEnableBuy = buy;
    return entry;
}

}  // namespace

TEST(FloatingDataOrder, KeysComeInTheirOrder) {
    const sFloatBanner low = Banner(1), high = Banner(5);
    struct Case {
        const char* what;
        stFloatingData first, second;
    };
    // In each case the later keys are set to favour the second entry, so the order can come only
    // from the key being named. In the third case, for example, sort 1 beats sort 5 although end
    // time 9 and sequence 9 are both larger.
    const Case cases[] = {
        {"always-shown first", Entry(9, 9, &high, true, false), Entry(1, 1, &low, false, true)},
        {"then buyable", Entry(9, 9, &high, false, true), Entry(1, 1, &low, false, false)},
        {"then the banner sort", Entry(9, 9, &low), Entry(1, 1, &high)},
        {"then the end time", Entry(9, 1, &low), Entry(1, 2, &low)},
        {"the sort only with both banners", Entry(9, 1, nullptr), Entry(1, 2, &low)},
        {"then the notice sequence", Entry(1, 5, &low), Entry(2, 5, &low)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.first < c.second) << c.what;
        // The reverse comparison must fail too, which catches an operator that answers true both
        // ways.
        EXPECT_FALSE(c.second < c.first) << c.what;
    }
}

TEST(FloatingDataOrder, EqualEntriesAreNeitherLessAndSortingFollowsTheKeys) {
    const sFloatBanner low = Banner(1), high = Banner(5);
    const stFloatingData a = Entry(3, 10, &low), b = Entry(3, 10, &low);
    // std::sort needs a strict order: two equal entries that each claimed to be less would make
    // its behaviour undefined.
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    std::vector<stFloatingData> list = {Entry(4, 10, &high), Entry(5, 10, &low, false, false), Entry(6, 20, &low),
                                        Entry(7, 10, &low),  Entry(8, 99, &high, true)};
    std::sort(list.begin(), list.end());
    std::vector<int64_t> order;
    for (const stFloatingData& entry : list) order.push_back(entry.noticeInfo.NOTICE_SEQ);
    // 8 leads because it is always shown, despite sort 5 and end time 99. 7 and 6 share sort 1 and
    // are split by end time 10 against 20; 4 follows with sort 5. 5 comes last, since it cannot be
    // bought, although its sort is the lowest.
    EXPECT_EQ(order, (std::vector<int64_t>{8, 7, 6, 4, 5}));
}
