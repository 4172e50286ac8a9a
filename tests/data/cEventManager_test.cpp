// @file Tests of the event manager: notices to timed event files switching tables in and out on the server clock.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "data/cBlockData.h"
#include "data/cFullData_vector.h"
#include "net/CSC_NOTICE.h"
#include "net/cFileLoadEvent.h"
#include "tests/data/EventDataFixture.h"

namespace {

// Sends notice lists to the event manager and checks which records the registered tables serve as
// the server clock moves. A notice's kind selects a row of the name table, which yields the path
// of a base table and of its event file. While the notice's window is open the event file's
// records are merged over the base ones, and afterwards the base data is back. The name table and
// the base tables must be loaded before the notices arrive. The record tags show which file a
// record came from.
_stEventFileName NameRow(int kind, const char* table, const char* file) {
    _stEventFileName row;
    // The zero fill matters for the copies below: strncpy gets one byte less than the field, so
    // the last byte stays 0 and even a name that fills the field is terminated.
    std::memset(&row, 0, sizeof(row));
    row.eventNo = kind;
    std::strncpy(row.fileName, table, sizeof(row.fileName) - 1);
    std::strncpy(row.loadFileName, file, sizeof(row.loadFileName) - 1);
    return row;
}

// Reduces the table to key and tag, so one comparison covers both which keys exist and which file
// supplied them.
std::map<int32_t, int32_t> Merged(const cBlockData<int32_t, TestRecord>& data) {
    std::map<int32_t, int32_t> merged;
    for (const auto& entry : data.getData()) merged[entry.first] = entry.second.tag;
    return merged;
}

const std::map<int32_t, int32_t> kBase = {{1, 0}, {2, 0}, {3, 0}};
// The event file has keys 2 and 4: key 2 replaces the base record, key 4 is added, and keys 1 and
// 3 still come from the base.
const std::map<int32_t, int32_t> kWithEvent = {{1, 0}, {2, 1}, {3, 0}, {4, 1}};

/// An event-file name table with kinds 5 (cube event), 6 ("?" and "!") and 7 ("*"); the cube table
/// registered with keys 1, 2, 3 and its event file with keys 2 and 4.
class EventManagerTest : public EventDataFixture {
protected:
    void SetUp() override {
        EventDataFixture::SetUp();
        writeRecords<_stEventFileName>("Data/EventDatafilename.dat",
                                       {NameRow(5, "CubeData", "CubeData_Event"),
                                        NameRow(6, "RandomBoxProbability_?", "RandomBoxProbability_?_ev!"),
                                        NameRow(7, "Numbered_*", "Numbered_*_ev")});
        ASSERT_TRUE(cDataFileManager::sharedClass()->LoadEventFileNameData("Data/EventDatafilename.dat"));
        // The first value is the tag, 0 for the base file and 1 for the event file, and the second
        // is the key.
        writeRecords<TestRecord>("Data/CubeData.dat", {{0, 1, 0}, {0, 2, 0}, {0, 3, 0}});
        writeRecords<TestRecord>("Data/CubeData_Event.dat", {{1, 2, 0}, {1, 4, 0}});
        ASSERT_TRUE(cube.loadData("Data/CubeData.dat"));
        events = cEventManager::sharedClass();
    }
    // Each call stands for a complete list and not an addition: an event that the new list does
    // not name is released.
    void receive(const std::vector<_NOTICE_INFO>& notices) {
        CSC_NOTICE list;
        for (const _NOTICE_INFO& notice : notices) list.Add(&notice);
        events->onReceiveCSC_NOTICE(list);
    }

    cBlockData<int32_t, TestRecord> cube{4};
    cEventManager* events = nullptr;
};

TEST_F(EventManagerTest, WindowSwitchesInAtStartAndOutAtEndOfServerTime) {
    const int64_t t0 = serverNow();
    // The window includes its start and excludes its end: the event data is in from t0 + 10 to t0
    // + 19 and out at t0 + 20.
    receive({EventNotice(5, t0 + 10, t0 + 20)});
    ASSERT_EQ(1, events->getEventCount());
    // A tick runs the scheduler with the clock unchanged, which shows that receiving a future
    // notice loads nothing by itself.
    tick();
    EXPECT_EQ(kBase, Merged(cube));
    advance(9);
    EXPECT_EQ(kBase, Merged(cube)) << "one second before the start";
    advance(1);
    EXPECT_EQ(kWithEvent, Merged(cube)) << "at the start";
    advance(9);
    EXPECT_EQ(kWithEvent, Merged(cube)) << "one second before the end";
    advance(1);
    EXPECT_EQ(kBase, Merged(cube)) << "at the end";
    advance(100);
    EXPECT_EQ(kBase, Merged(cube));
}

TEST_F(EventManagerTest, SwitchFollowsTheServerClockNotFrameTime) {
    const int64_t t0 = serverNow();
    receive({EventNotice(5, t0 + 3600, t0 + 7200)});
    // Frame time alone (clock standing still) never opens the window.
    gfx::test::stepFrames(3, 2000.0f);
    // Three steps of 2000 add up to 6000, between the window's 3600 and 7200, so a scheduler that
    // counted frame time would have switched by now.
    EXPECT_EQ(kBase, Merged(cube));
    // The clock jumps (engine paused, or the server time re-synchronised): the next tick switches.
    cGlobal::sharedClass()->setServerTime(t0 + 3600);
    tick();
    EXPECT_EQ(kWithEvent, Merged(cube));
    // The clock jumps from the start to well past the end at 7200 without stopping in the window,
    // and one tick must still take the data out.
    cGlobal::sharedClass()->setServerTime(t0 + 9000);
    tick();
    EXPECT_EQ(kBase, Merged(cube));
}

TEST_F(EventManagerTest, OpenWindowLoadsOnNextTickAndEndedWindowNever) {
    const int64_t t0 = serverNow();
    // The window is already open when the notice arrives, but loading is left to the scheduler and
    // waits for the next tick.
    receive({EventNotice(5, t0 - 10, t0 + 10)});
    EXPECT_EQ(kBase, Merged(cube)) << "nothing before the scheduler runs";
    tick();
    EXPECT_EQ(kWithEvent, Merged(cube));

    // The same file announced again with a window already over: removed at once, never loaded again.
    receive({EventNotice(5, t0 - 20, t0)});
    // There is no tick before this check, so the removal happens while the list is received. The
    // new end equals the current time, which already counts as over.
    EXPECT_EQ(kBase, Merged(cube));
    cFileLoadEvent* event = events->findEvent("Data/CubeData_Event.dat");
    ASSERT_NE(nullptr, event);
    // The event stays known to the manager but is neither loaded nor waiting, so later ticks have
    // nothing to start.
    EXPECT_FALSE(event->isLoaded());
    EXPECT_FALSE(event->isWaiting());
    advance(1);
    EXPECT_EQ(kBase, Merged(cube));
}

TEST_F(EventManagerTest, NewListReleasesUnnamedEventsAndReschedulesNamedOnes) {
    const int64_t t0 = serverNow();
    receive({EventNotice(5, t0 - 10, t0 + 100)});
    tick();
    ASSERT_EQ(kWithEvent, Merged(cube));
    cFileLoadEvent* event = events->findEvent("Data/CubeData_Event.dat");
    ASSERT_NE(nullptr, event);

    // Named again with a later window: the same event, unloaded until the new start.
    receive({EventNotice(5, t0 + 50, t0 + 60)});
    // The pointer must be the same: an event is identified by its file, and a new window updates
    // the existing object instead of creating another.
    EXPECT_EQ(event, events->findEvent("Data/CubeData_Event.dat"));
    EXPECT_EQ(t0 + 50, event->getEventInfo().startTime);
    tick();
    EXPECT_EQ(kBase, Merged(cube));
    // The clock still stands at t0, so 50 reaches the new start exactly.
    advance(50);
    EXPECT_EQ(kWithEvent, Merged(cube));

    // A list that no longer names the file releases the event and its data.
    receive({EventNotice(0, t0, t0 + 1000)});
    // Kind 0 names no event file, so this list is empty as far as events go. The next check passes
    // without a tick, which means that the release also removes the data.
    EXPECT_EQ(0, events->getEventCount());
    EXPECT_EQ(kBase, Merged(cube));
}

TEST_F(EventManagerTest, NoticeSelection) {
    const int64_t t0 = serverNow();
    // Five notices give two events. Kinds 0 and -3 are skipped, and the second notice of kind 5 is
    // ignored although its window is open now and the first one's is not. Kind 6 with the numbers
    // 7 and 2 names its own file.
    receive({EventNotice(0, t0, t0 + 10), EventNotice(-3, t0, t0 + 10), EventNotice(5, t0 + 100, t0 + 200),
             EventNotice(5, t0 - 5, t0 + 5), EventNotice(6, t0 + 1, t0 + 2, 7, 2)});
    ASSERT_EQ(2, events->getEventCount());
    cFileLoadEvent* cubeEvent = events->findEvent("Data/CubeData_Event.dat");
    ASSERT_NE(nullptr, cubeEvent);
    EXPECT_EQ(t0 + 100, cubeEvent->getEventInfo().startTime) << "the first notice of a file counts";
    EXPECT_NE(nullptr, events->findEvent("Data/RandomBoxProbability_7_ev2.dat"));
}

TEST_F(EventManagerTest, FileLoadInfoPaths) {
    struct Row {
        int kind, sub, third;
        const char* table;
        const char* file;
    };
    // In a name "?" is replaced by the notice's fourth value and "!" by its fifth, so 7 and 3 give
    // RandomBoxProbability_7_ev3. A "*" stays in the path, since it stands for many tables. Kind
    // 42 has no row, so both names are empty and just the folder and the extension remain.
    const Row rows[] = {
        {5, 0, 0, "Data/CubeData.dat", "Data/CubeData_Event.dat"},
        {6, 7, 3, "Data/RandomBoxProbability_7.dat", "Data/RandomBoxProbability_7_ev3.dat"},
        {6, -1, 12, "Data/RandomBoxProbability_-1.dat", "Data/RandomBoxProbability_-1_ev12.dat"},
        {7, 4, 4, "Data/Numbered_*.dat", "Data/Numbered_*_ev.dat"},
        {42, 1, 1, "Data/.dat", "Data/.dat"},
    };
    for (const Row& row : rows) {
        stFileInfo info = events->getFileLoadInfo(EventNotice(row.kind, 11, 22, row.sub, row.third));
        EXPECT_EQ(row.kind, info.eventNo) << row.kind;
        EXPECT_EQ(11, info.startTime) << row.kind;
        EXPECT_EQ(22, info.endTime) << row.kind;
        EXPECT_EQ(row.table, info.fileName) << row.kind;
        EXPECT_EQ(row.file, info.loadFileName) << row.kind;
    }
}

TEST_F(EventManagerTest, StarNamesSwitchTheNumberedTables) {
    std::vector<cFullData_vector<TestRecord>*> tables;
    for (int number : {0, 7, 99}) {
        const std::string base = "Data/Numbered_" + std::to_string(number) + ".dat";
        // A base record's tag is the table's own number, while the event files use 700 and 990, so
        // each tag tells which file is loaded.
        writeRecords<TestRecord>(base, {{number, 0, 0}});
        tables.push_back(new cFullData_vector<TestRecord>());
        tables.back()->loadData(base);
    }
    // Table 0 gets no event file on purpose: one notice covers all the numbers, and a missing file
    // must leave its table as it was.
    writeRecords<TestRecord>("Data/Numbered_7_ev.dat", {{700, 0, 0}});
    writeRecords<TestRecord>("Data/Numbered_99_ev.dat", {{990, 0, 0}});
    const int64_t t0 = serverNow();
    receive({EventNotice(7, t0 + 5, t0 + 10)});
    advance(5);
    EXPECT_EQ(0, tables[0]->getData()[0].tag) << "no event file for 0";
    EXPECT_EQ(700, tables[1]->getData()[0].tag);
    EXPECT_EQ(990, tables[2]->getData()[0].tag);
    advance(5);
    EXPECT_EQ(7, tables[1]->getData()[0].tag);
    EXPECT_EQ(99, tables[2]->getData()[0].tag);
    // The window has ended and the base data is back before the tables are deleted, so no event
    // data is loaded in them at that point.
    for (auto* table : tables) delete table;
}

TEST_F(EventManagerTest, EndingTheManagerClearsLoadedFiles) {
    const int64_t t0 = serverNow();
    // A start equal to the current time counts as open, so one tick is enough to load the file.
    receive({EventNotice(5, t0, t0 + 100)});
    tick();
    ASSERT_EQ(kWithEvent, Merged(cube));
    // The manager goes away in the middle of the window while the table lives on, so it has to
    // take its records out first. From here on the events pointer refers to a purged object.
    cEventManager::purgeSharedClass();
    EXPECT_EQ(kBase, Merged(cube));
}

TEST_F(EventManagerTest, NameTableReaderNeverReadsPastARecordOrTheFile) {
    // A row without NUL in its names and a trailing partial row.
    _stEventFileName full;
    std::memset(&full, 'x', sizeof(full));
    // The kind is written after the fill, which would otherwise overwrite it. Both names stay full
    // of x without a terminator.
    full.eventNo = 8;
    std::string bytes(reinterpret_cast<const char*>(&full), sizeof(full));
    // These 70 bytes are less than one row, so the reader has to stop at the last complete row.
    bytes += std::string(70, 'y');
    writeBytes("Data/EventNamesBad.dat", bytes);
    cDataFileManager* tables = cDataFileManager::sharedClass();
    ASSERT_TRUE(tables->LoadEventFileNameData("Data/EventNamesBad.dat"));
    // Each name must end at 64 characters, the width of its field; reading on would pull in the
    // bytes that follow it.
    const std::string name64(64, 'x');
    stFileInfo info = events->getFileLoadInfo(EventNotice(8, 0, 0));
    EXPECT_EQ("Data/" + name64 + ".dat", info.fileName);
    EXPECT_EQ("Data/" + name64 + ".dat", info.loadFileName);

    // The first row of a kind wins; a missing kind is all zero; bad paths read nothing.
    writeRecords<_stEventFileName>("Data/EventNames2.dat", {NameRow(5, "Other", "Other")});
    // Loading a second file adds to the rows already held. Kind 5 from SetUp therefore still
    // answers CubeData, and the later row named Other is not used.
    ASSERT_TRUE(tables->LoadEventFileNameData("Data/EventNames2.dat"));
    EXPECT_STREQ("CubeData", tables->getEventFileName(5).fileName);
    _stEventFileName missing = tables->getEventFileName(1234);
    const int32_t missingKind = missing.eventNo;
    EXPECT_EQ(0, missingKind);
    EXPECT_EQ('\0', missing.fileName[0]);
    EXPECT_FALSE(tables->LoadEventFileNameData(nullptr));
    EXPECT_FALSE(tables->LoadEventFileNameData(""));
    EXPECT_FALSE(tables->LoadEventFileNameData("Data/NoSuchFile.dat"));
}

}  // namespace
