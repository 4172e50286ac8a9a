// @file Tests of keyed tables merged record by record from the base and the event files in start-time order.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/cBlockData.h"
#include "tests/data/EventDataFixture.h"

namespace {

// Writes small record files, merges them through one keyed table and compares the result as a map
// from key to tag. An event names the base file it extends in fileName and the file to read in
// loadFileName. The fixture loads base keys 1 to 3 with tag 0, so a nonzero tag shows which event
// file supplied a key.
stFileInfo Event(const std::string& file, int64_t start) {
    stFileInfo info;
    info.eventNo = 3;
    info.startTime = start;
    info.fileName = "Data/CubeData.dat";
    info.loadFileName = file;
    return info;
}

/// key -> tag of the merged table.
std::map<int32_t, int32_t> Merged(const cBlockData<int32_t, TestRecord>& data) {
    std::map<int32_t, int32_t> merged;
    for (const auto& entry : data.getData()) merged[entry.first] = entry.second.tag;
    return merged;
}

class BlockDataTest : public EventDataFixture {
protected:
    void SetUp() override {
        EventDataFixture::SetUp();
        // Each record starts with its tag, followed by its key at byte 4, so the base holds keys
        // 1, 2 and 3, all with tag 0.
        writeRecords<TestRecord>("Data/CubeData.dat", {{0, 1, 0}, {0, 2, 0}, {0, 3, 0}});
        ASSERT_TRUE(data.loadData("Data/CubeData.dat"));
    }
    cBlockData<int32_t, TestRecord> data{4};  // key: int32 at 4
};

TEST_F(BlockDataTest, EventRecordsOverrideBaseKeysWhileLoaded) {
    writeRecords<TestRecord>("Data/CubeData_ev.dat", {{1, 2, 0}, {1, 4, 0}});
    stFileInfo event = Event("Data/CubeData_ev.dat", 100);
    ASSERT_TRUE(data.loadData(event, false));
    EXPECT_EQ((std::map<int32_t, int32_t>{{1, 0}, {2, 1}, {3, 0}, {4, 1}}), Merged(data));
    ASSERT_NE(nullptr, data.find(4));
    EXPECT_EQ(nullptr, data.find(5));
    // Clearing has to bring back the base row of key 2 as well as drop key 4, so a merge must not
    // lose the record it overrides.
    data.clearData(event);
    EXPECT_EQ((std::map<int32_t, int32_t>{{1, 0}, {2, 0}, {3, 0}}), Merged(data));
}

TEST_F(BlockDataTest, MergeRules) {
    struct Row {
        const char* name;
        std::vector<stFileInfo> events;
        std::map<int32_t, int32_t> merged;
    };
    writeRecords<TestRecord>("Data/A.dat", {{1, 2, 0}});
    writeRecords<TestRecord>("Data/B.dat", {{2, 2, 0}, {2, 3, 0}});
    writeRecords<TestRecord>("Data/Dup.dat", {{3, 1, 0}, {4, 1, 0}});
    // Both event files carry key 2. At equal starts A.dat sorts first and only its tag 1 shows, so
    // key 3 stays at 0. With B at 90 and A at 50, B takes keys 2 and 3; with B at 10, A takes key
    // 2 back and B keeps key 3.
    const Row rows[] = {
        {"equal start: load file sorting first only", {Event("Data/B.dat", 50), Event("Data/A.dat", 50)},
         {{1, 0}, {2, 1}, {3, 0}}},
        {"later start overrides", {Event("Data/B.dat", 90), Event("Data/A.dat", 50)}, {{1, 0}, {2, 2}, {3, 2}}},
        {"earlier start is overridden", {Event("Data/B.dat", 10), Event("Data/A.dat", 50)}, {{1, 0}, {2, 1}, {3, 2}}},
        {"first record of a key in a file wins", {Event("Data/Dup.dat", 10)}, {{1, 3}, {2, 0}, {3, 0}}},
        {"missing file adds nothing", {Event("Data/Missing.dat", 10)}, {{1, 0}, {2, 0}, {3, 0}}},
    };
    for (const Row& row : rows) {
        for (stFileInfo event : row.events) data.loadData(event, false);
        EXPECT_EQ(row.merged, Merged(data)) << row.name;
        // All rows share the fixture's table, so a record left over here would skew the merge of
        // the next row.
        for (stFileInfo event : row.events) data.clearData(event);
        EXPECT_EQ((std::map<int32_t, int32_t>{{1, 0}, {2, 0}, {3, 0}}), Merged(data)) << row.name;
    }
}

TEST_F(BlockDataTest, PartialRecordsAndKeysOutsideTheRecordAreNeverRead) {
    // One full record of 12 bytes, then 7 bytes of a second: enough to show a key byte, too few
    // for a record, so key 6 must not appear.
    std::string bytes(12 + 7, '\0');
    bytes[0] = 9;
    bytes[4] = 8;  // key 8
    bytes[12 + 4] = 6;  // a partial record claiming key 6
    writeBytes("Data/Short.dat", bytes);
    stFileInfo event = Event("Data/Short.dat", 10);
    ASSERT_TRUE(data.loadData(event, false));
    EXPECT_EQ((std::map<int32_t, int32_t>{{1, 0}, {2, 0}, {3, 0}, {8, 9}}), Merged(data));

    cBlockData<int32_t, TestRecord> badKey(10);  // 4 bytes at 10 run past a 12-byte record
    EXPECT_FALSE(badKey.loadData("Data/CubeData.dat"));
    EXPECT_TRUE(badKey.getData().empty());
}

}  // namespace
