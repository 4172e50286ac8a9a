// @file Tests of the attendance, term-event, cube, free-box, map-event and achievement-kind tables.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "host/render/Q7Log.h"
#include "rules/TarnelItemManager.h"
#include "tests/rules/ContentTablesFixture.h"

using contenttest::ContentTablesTest;
using contenttest::Items;

namespace {

// Returns the string by value. The tests call c_str() on that temporary inside the load call,
// which works because the temporary lives until the whole call expression ends. Storing the
// pointer for a later statement would leave it dangling.
std::string EventsScript(const char* name) { return ContentFamilyTables::ScriptPath(name); }

// GoogleTest builds a new fixture object for each TEST_F, so items starts empty in every test and
// rows loaded by one test are not seen by the next.
class EventTablesTest : public ContentTablesTest {
protected:
    Items items;
};

}  // namespace

// ---- Attendance ----

TEST_F(EventTablesTest, AttendanceRowsByCycleDayAndByGroup) {
    ASSERT_TRUE(items.LoadAttendDataInfo("Data/AttendanceReward.dat"));
    EXPECT_EQ(2, items.GetAttendRewardInfo(3)->nGroupId);
    EXPECT_EQ(nullptr, items.GetAttendRewardInfo(5));
    ASSERT_NE(nullptr, items.GetAttendRewardGroup(1));
    EXPECT_EQ(2u, items.GetAttendRewardGroup(1)->rows.size());
    EXPECT_EQ(nullptr, items.GetAttendRewardGroup(9));
    // The two-argument form takes the group first and the day second. Group 1 holds 2 rows, so day
    // 2 still answers.
    EXPECT_EQ(2, items.GetAttendRewardInfo(1, 2)->nDay);
    EXPECT_EQ(nullptr, items.GetAttendRewardInfo(1, 3));  // the group holds fewer rows than the day
    EXPECT_EQ(nullptr, items.GetAttendRewardInfo(9, 1));
}

// Days are reduced to a 28-day cycle before the lookup: 29 acts as day 1, 30 as day 2, 31 as day
// 3, while 56 and 0 act as day 28. The start is counted inside the group, so day 31 lands on cycle
// day 3 and yet starts group 2 at 1.
TEST_F(EventTablesTest, TheStartTermFollowsThe28DayCycle) {
    ASSERT_TRUE(items.LoadAttendDataInfo("Data/AttendanceReward.dat"));
    struct Row {
        int day;
        int group;  // 0: null
        int start;
    };
    for (const Row& row : {Row{56, 3, 1}, Row{28, 3, 1}, Row{29, 1, 1}, Row{1, 1, 1}, Row{30, 1, 2}, Row{31, 2, 1},
                           Row{5, 0, -7}, Row{0, 3, 1}}) {
        SCOPED_TRACE(row.day);
        // The marker value shows whether the out parameter is written. Cycle day 5 has no row, so
        // the call returns null and start must still be -7 afterwards.
        int start = -7;
        const _ATTEND_REWARD_GROUP* group = items.GetAttendRewardGroup_StartTerm(row.day, start);
        EXPECT_EQ(row.group, group != nullptr ? group->nGroupId : 0);
        EXPECT_EQ(row.start, start);
    }
}

TEST_F(EventTablesTest, ASecondAttendanceReadAppendsWithoutRepeatingTheGroups) {
    ASSERT_TRUE(items.LoadAttendDataInfo("Data/AttendanceReward.dat"));
    ASSERT_TRUE(items.LoadAttendDataInfo("Data/AttendanceReward.dat"));
    // The file holds 5 rows, and two reads give 10 because this loader appends to the list instead
    // of replacing it.
    EXPECT_EQ(10u, items.m_vecAttendReward.size());
    EXPECT_EQ(4u, items.GetAttendRewardGroup(1)->rows.size());  // each list row once in its group
    // A file of a refused length must change nothing: the list still holds the 10 rows of the two
    // earlier reads. Other loaders empty their table first, so this behaviour belongs to the
    // attendance list alone and can't be assumed elsewhere.
    set.WriteRelative("Data/AttendanceReward.dat", std::string(79, '\x01'));
    EXPECT_FALSE(items.LoadAttendDataInfo("Data/AttendanceReward.dat"));
    EXPECT_EQ(10u, items.m_vecAttendReward.size());
}

// The key parts are multiplied, so the width of the key matters. 10,000,000 is 128 x 78,125, and
// adding 2^25 to the kind therefore adds an exact multiple of 2^32 to the key. In 32 bits that
// would be the same key as kind 1.
TEST_F(EventTablesTest, MultiAttendanceKeysAreKindGroupAndDay) {
    // A copy with the same key fields but another currencyType. The changed value lets the lookup
    // show which of the two rows was kept.
    _MULTI_ATTEND_REWARD_INFO repeat = set.content.multiAttendance[0];
    repeat.currencyType = 9;
    set.content.multiAttendance.push_back(repeat);
    Rewrite();
    ASSERT_TRUE(items.LoadMultiAttendDataInfo("Data/MultiAttendanceReward.dat"));
    // (a, b, c) = (+4, +8, +0): key c x 10,000,000 + b x 10,000 + a.
    const _MULTI_ATTEND_REWARD_INFO* row = items.GetMultiAttendReward(3, 2, 1);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(1, row->nKind);
    EXPECT_EQ(0, row->currencyType);  // the first row of a key wins
    // The order of the arguments counts. (3, 2, 1) gives 1 x 10,000,000 + 2 x 10,000 + 3 =
    // 10,020,003, while (1, 2, 3) gives 30,020,001, which no row has.
    EXPECT_EQ(nullptr, items.GetMultiAttendReward(1, 2, 3));
    EXPECT_NE(nullptr, items.GetMultiAttendReward(1, 1, 2));
    // Keys are 64-bit: a kind that would wrap a 32-bit key onto kind 1 finds nothing.
    EXPECT_EQ(nullptr, items.GetMultiAttendReward(3, 2, 1 + (1 << 25)));
}

// ---- Term events ----

TEST_F(EventTablesTest, TermEventsHoldTheirItemsByKey) {
    set.content.termEvents.push_back(set.content.termEvents[0]);  // a repeated item key: the first wins
    // Only the appended copy is changed. If a later row replaced an earlier one, item 10 of event
    // 1 would read 99 instead of 1.
    set.content.termEvents.back().info.REWARD_ITEM = 99;
    Rewrite();
    ASSERT_TRUE(items.LoadTermDailyRewardEventInfo("Data/TermDailyRewardEvent.dat"));
    // The repeated row adds nothing to the count, so event 1 still has the two items 10 and 11.
    EXPECT_EQ(2, items.GetTermRewardItemInfoCount(1));
    EXPECT_EQ(1, items.GetTermRewardItemInfoCount(2));
    // An event without rows counts as 0 items, so callers can't tell an unknown event from an
    // empty one.
    EXPECT_EQ(0, items.GetTermRewardItemInfoCount(3));
    EXPECT_EQ(1, items.GetTermDailyRewardItemInfo(1, 10)->REWARD_ITEM);
    EXPECT_EQ(2, items.GetTermDailyRewardItemInfo(1, 11)->REWARD_ITEM);
    EXPECT_EQ(nullptr, items.GetTermDailyRewardItemInfo(2, 11));
    // The events are emptied before the size test.
    set.WriteRelative("Data/TermDailyRewardEvent.dat", std::string(38, '\x01'));
    EXPECT_FALSE(items.LoadTermDailyRewardEventInfo("Data/TermDailyRewardEvent.dat"));
    EXPECT_EQ(0, items.GetTermRewardItemInfoCount(1));
}

TEST_F(EventTablesTest, TermRandomRowsOfAKeyKeepFileOrder) {
    ASSERT_TRUE(items.LoadTermDailyRewardEventProbabilityInfo("Data/TermDailyRewardRandomTable.dat"));
    auto rows = items.GetTermDailyRewardProbabilityInfo(1);
    // Fatal on purpose: the next two checks dereference the first and second element of the range,
    // which is only valid when both exist.
    ASSERT_EQ(2, std::distance(rows.first, rows.second));
    EXPECT_EQ(1, rows.first->second.reserved4[0]);
    EXPECT_EQ(2, std::next(rows.first)->second.reserved4[0]);
    set.RemoveRelative("Data/TermDailyRewardRandomTable.dat");
    EXPECT_FALSE(items.LoadTermDailyRewardEventProbabilityInfo("Data/TermDailyRewardRandomTable.dat"));
    // The range has to be fetched again after the load. The earlier pair refers to elements that
    // the failed load has removed, and iterators to removed elements may not be used. A missing
    // file leaves the table empty rather than keeping the old rows.
    rows = items.GetTermDailyRewardProbabilityInfo(1);
    EXPECT_EQ(rows.first, rows.second);
}

// ---- Cubes ----

TEST_F(EventTablesTest, CubeTablesAndTheirGroups) {
    // A reward row whose second key differs lands in its own group: high word (+0 x 256) OR +4.
    set.content.cubeRewards.push_back(_CUBE_REWARD_INFO{1, 3, 0, 13, 0, 7});
    // Changes to set.content reach the loaders only through the files, so the rewrite has to come
    // before the loads.
    Rewrite();
    ASSERT_TRUE(items.LoadCubeDataInfo("Data/CubeData.dat"));
    ASSERT_TRUE(items.LoadCubeTimeInfo("Data/CubeTime.dat"));
    ASSERT_TRUE(items.LoadCubeRewardInfo("Data/CubeReward.dat"));
    EXPECT_EQ(1, items.GetCubeDataInfo(4001)->nKey);
    EXPECT_EQ(nullptr, items.GetCubeDataInfo(4003));
    EXPECT_EQ(4001, items.GetCubeTimeInfo(2)->nCubeId);
    EXPECT_EQ(nullptr, items.GetCubeTimeInfo(4));
    // The added row also has first key 1 but carries 13 and sits in the separate group (1, 3, 0),
    // so the answer for key 1 stays 11.
    EXPECT_EQ(11, items.GetCubeReward(1));
    EXPECT_EQ(-1, items.GetCubeReward(3));

    const _CUBE_TIME_GROUP& first = items.m_mapCubeTimeGroup.at(4001);
    // nTotal sums both rows of the group, while nFirstValue takes the flagged first row only: 60
    // of the 90.
    EXPECT_EQ(90, first.nTotal);
    EXPECT_EQ(60, first.nFirstValue);  // the first row is flagged
    EXPECT_EQ(2u, first.rows.size());
    EXPECT_EQ(0, items.m_mapCubeTimeGroup.at(4002).nFirstValue);

    // A group key is ((first x 256) | second) << 32 | third. For (1, 3, 0) the high word is 256 |
    // 3 = 259. The operand must be 64-bit before the shift, because shifting a 32-bit int by 32 is
    // undefined.
    const int64_t keyOne = int64_t{256} << 32;                // (1, 0, 0)
    const int64_t keyTwo = (int64_t{512} << 32) | 1;          // (2, 0, 1)
    const int64_t keyThree = int64_t{259} << 32;              // (1, 3, 0)
    // Three groups prove that the second key takes part in the key. Without it the added row would
    // join (1, 0, 0) and raise that group's total from 10 to 17.
    ASSERT_EQ(3u, items.m_mapCubeRewardPer.size());
    EXPECT_EQ(10, items.m_mapCubeRewardPer.at(keyOne).nTotalWeight);
    EXPECT_EQ(2u, items.m_mapCubeRewardPer.at(keyOne).rows.size());
    EXPECT_EQ(1, items.m_mapCubeRewardPer.at(keyTwo).nTotalWeight);
    EXPECT_EQ(7, items.m_mapCubeRewardPer.at(keyThree).nTotalWeight);

    // A second read appends to the lists; each list row is counted once in its group.
    ASSERT_TRUE(items.LoadCubeRewardInfo("Data/CubeReward.dat"));
    // 10 + 10 = 20. Adding the whole doubled list on top of the old total would give 10 + 20 = 30
    // instead.
    EXPECT_EQ(20, items.m_mapCubeRewardPer.at(keyOne).nTotalWeight);
    EXPECT_EQ(4u, items.m_mapCubeRewardPer.at(keyOne).rows.size());
    set.WriteRelative("Data/CubeReward.dat", std::string(23, '\x01'));
    EXPECT_FALSE(items.LoadCubeRewardInfo("Data/CubeReward.dat"));
}

// ---- Free boxes ----

TEST_F(EventTablesTest, FreeBoxesDrawAmongTheRowsOfTheirKey) {
    set.content.freeBoxes.push_back(_REWARD_FREE_BOX_TABLE{0, -1, 1, 400});  // +4 sign-extended over the high word
    set.content.freeBoxes.push_back(_REWARD_FREE_BOX_TABLE{3, 3, 0, 500});   // weight 0 only: never drawn
    Rewrite();
    ASSERT_TRUE(items.LoadRewardFreeBox(EventsScript("RewardFreeBox").c_str()));
    // (a, b) = (+4, +0). Weights 5 and 0: every draw gives the first row.
    for (int draw : {1, 3, 4}) {
        SCOPED_TRACE(draw);
        // The draw is fixed again in each pass, directly before the lookup that uses it. Draws 1
        // and 4 are the ends of what is tried for a total weight of 5.
        contenttest::NextDrawIs(1, 5, draw);
        EXPECT_EQ(100, items.GetRewardFreeBox(2, 1));
    }
    // No draw is fixed from here on, so these answers must hold whatever number comes up.
    EXPECT_EQ(300, items.GetRewardFreeBox(1, 2));
    // Extended to 64 bits, -1 has all bits set, and an OR with the other key part leaves it
    // unchanged. The row and the lookup build the same key in this way, so the row is found.
    EXPECT_EQ(400, items.GetRewardFreeBox(-1, 0));
    // A key whose rows weigh 0 in total answers -1, the same as a key without rows.
    EXPECT_EQ(-1, items.GetRewardFreeBox(3, 3));
    EXPECT_EQ(-1, items.GetRewardFreeBox(9, 9));
}

TEST_F(EventTablesTest, CumulativeLoginTimesAreAReplacedMap) {
    ASSERT_TRUE(items.LoadMapCumlative_LoginTime_Table(EventsScript("Cumlative_loginTime").c_str()));
    EXPECT_EQ(2u, items.m_mapCumlativeLoginTime.size());
    // The braces copy the element twice before the assignment replaces the vector, so reading from
    // the vector being assigned is fine. The file then holds one row and its repeat.
    set.content.loginTimes = {set.content.loginTimes[1], set.content.loginTimes[1]};
    Rewrite();
    EXPECT_FALSE(items.LoadMapCumlative_LoginTime_Table(EventsScript("Cumlative_loginTime").c_str()));
    EXPECT_EQ(1u, items.m_mapCumlativeLoginTime.size());  // emptied, the row before the repeat kept
}

// ---- Map events ----

TEST_F(EventTablesTest, MapEventsAreDrawnAmongTheRowsTheirFiltersAdmit) {
    ASSERT_TRUE(items.LoadMapEventInfo("Data/MapEventInfo.dat"));
    // With one argument the lookup goes by event id. The form with three arguments goes by map
    // kind, phase and slot, and draws.
    EXPECT_EQ(1, items.GetMapEventInfo(3)->nMapKind);
    EXPECT_EQ(nullptr, items.GetMapEventInfo(4));
    struct Row {
        int phase, slot;
        int total;  // sum of the admitted weights
        int draw;
        int event;
    };
    // Map kind 0: event 1 (any phase and slot, weight 10), event 2 (phase 1, slot 4, weight 30).
    for (const Row& row : {Row{1, 4, 40, 1, 1}, Row{1, 4, 40, 10, 1}, Row{1, 4, 40, 11, 2}, Row{1, 4, 40, 39, 2},
                           Row{0, 4, 10, 5, 1}, Row{1, 3, 10, 9, 1}}) {
        SCOPED_TRACE(std::to_string(row.phase) + "/" + std::to_string(row.slot) + " draw " + std::to_string(row.draw));
        // The filters run before the weights are summed. Phase 1 and slot 4 admit both events, 10
        // + 30 = 40, so draws up to 10 give event 1 and 11 onwards give event 2. With phase 0 or
        // slot 3, event 2 drops out and the total is 10.
        contenttest::NextDrawIs(1, row.total, row.draw);
        const MAP_EVENT_INFO* event = items.GetMapEventInfo(0, row.phase, row.slot);
        ASSERT_NE(nullptr, event);
        EXPECT_EQ(row.event, event->nEventId);
    }
    EXPECT_EQ(nullptr, items.GetMapEventInfo(5, 0, 0));
    EXPECT_EQ(3, items.GetMapEventInfo(1, 2147483647, 8)->nEventId);  // the phase + 1 does not overflow
}

TEST_F(EventTablesTest, MapEventFilesFailTheirContentTest) {
    struct Row {
        const char* name;
        int slot1, slot2;  // slot filters of events 1 and 2
        int bit;           // +40 of event 3: its second currency reward's block count
        bool loads;
        const char* logged;
    };
    // Slot 99 must be on all rows or on none. A mixture fails the load, and so does a block count
    // of 32, while 31 is still accepted.
    for (const Row& row : {Row{"mixed special slots", 99, 4, 5, false, "special"},
                           Row{"all special", 99, 99, 31, true, nullptr},
                           Row{"none special", -1, 4, 31, true, nullptr},
                           Row{"+40 above 31", -1, 4, 32, false, "above 31"}}) {
        SCOPED_TRACE(row.name);
        // Works on a copy, so one case's edits don't leak into the next.
        ContentDataSet content = set.content;
        content.mapEvents[0].nSlot = row.slot1;
        content.mapEvents[1].nSlot = row.slot2;
        // Event 3 follows the other two. If it kept -1 while both others are 99, the "all special"
        // case would itself be a mixture.
        content.mapEvents[2].nSlot = row.slot1 == 99 && row.slot2 == 99 ? 99 : -1;
        content.mapEvents[2].stCurrencyInfo[1].iBlockCnt = row.bit;
        // Writes this one file from the local copy. Rewrite() would not do here, since the edits
        // are not in set.content.
        set.WriteRelative("Data/MapEventInfo.dat", ContentDataSet::Bytes(content.mapEvents));
        // A new object for each case, so the row count checked at the end comes from this load
        // alone.
        Items fresh;
        Q7LogCapture::Start();
        EXPECT_EQ(row.loads, fresh.LoadMapEventInfo("Data/MapEventInfo.dat"));
        const std::vector<std::string> log = Q7LogCapture::Stop();
        if (row.logged != nullptr) {
            EXPECT_TRUE(contenttest::LogContains(log, row.logged));
        }
        // The content test comes after the rows are stored, so a false return does not mean that
        // the table is empty.
        EXPECT_EQ(3u, fresh.m_mapMapEvent.size());  // the rows stay either way
    }
}

// ---- Achievement kinds ----

TEST_F(EventTablesTest, AchievementKindsInFileOrder) {
    ASSERT_TRUE(items.LoadAchievementInfo("Data/achievementkind.dat"));
    // Kind 1 has two rows, with counts 1 and 3. The single lookup gives the first of them.
    EXPECT_EQ(1, items.GetAchievementKind(1)->count);
    EXPECT_EQ(nullptr, items.GetAchievementKind(3));
    // Starts with a null entry to show that the call empties the vector before filling it.
    // Otherwise the size would be 3, and rows[0] would be null.
    std::vector<const ACHIEVEMENT_INFO*> rows = {nullptr};
    items.GetAllAchievementByKind(1, rows);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(1, rows[0]->count);
    EXPECT_EQ(3, rows[1]->count);
    // A kind without rows must also clear what the previous call left behind.
    items.GetAllAchievementByKind(3, rows);
    EXPECT_TRUE(rows.empty());
}
