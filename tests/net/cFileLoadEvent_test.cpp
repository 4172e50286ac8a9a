// @file Tests of one timed file-load event: its states, remain times and what a new descriptor undoes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cFullData_vector.h"
#include "net/cFileLoadEvent.h"
#include "tests/data/EventDataFixture.h"

namespace {

// Drives one load event through a simulated server clock and checks which file's records the table
// shows. setEventInfo() undoes an earlier load at once and schedules the new window; the load
// follows when time moves on by tick() or advance(), and the end of the window restores the base
// file. The three files carry the tags 1, 2 and 3, so the first record tells which one is in
// effect.
class FileLoadEventTest : public EventDataFixture {
protected:
    void SetUp() override {
        EventDataFixture::SetUp();
        writeRecords<TestRecord>("Data/FirstBuy.dat", {{1, 0, 0}});
        writeRecords<TestRecord>("Data/FirstBuy_ev.dat", {{2, 0, 0}});
        writeRecords<TestRecord>("Data/FirstBuy_ev2.dat", {{3, 0, 0}});
        table.loadData("Data/FirstBuy.dat");
        event = cFileLoadEvent::create();
    }
    void TearDown() override {
        // The test owns one reference from create(). A test that releases the event itself must
        // set the pointer to null, or it would be released twice here.
        if (event) event->release();
        EventDataFixture::TearDown();
    }
    stFileInfo window(const std::string& file, int64_t start, int64_t end) {
        stFileInfo info;
        // Start and end are offsets in seconds from the current server time, so a negative value
        // lies in the past. fileName names the table's base file and loadFileName the one that
        // takes its place.
        info.eventNo = 9;
        info.startTime = serverNow() + start;
        info.endTime = serverNow() + end;
        info.fileName = "Data/FirstBuy.dat";
        info.loadFileName = file;
        return info;
    }
    // An empty table gives -1, which is none of the tags written in SetUp.
    int shown() const { return table.getData().empty() ? -1 : table.getData()[0].tag; }

    cFullData_vector<TestRecord> table;
    cFileLoadEvent* event = nullptr;
};

TEST_F(FileLoadEventTest, StatesAndRemainTimes) {
    stFileInfo info = window("Data/FirstBuy_ev.dat", 30, 90);
    event->setEventInfo(info);
    EXPECT_EQ(30, event->getStartRemainTime());
    EXPECT_EQ(90, event->getEndRemainTime());
    EXPECT_TRUE(event->isWaiting());
    EXPECT_FALSE(event->isLoaded());
    // The start is inclusive: the file is loaded once exactly 30 seconds have passed.
    advance(30);
    EXPECT_TRUE(event->isLoaded());
    EXPECT_FALSE(event->isWaiting());
    EXPECT_EQ(2, shown());
    // 30 + 59 = 89 seconds, one short of the end at 90. The next second ends the window and brings
    // tag 1 back.
    advance(59);
    EXPECT_FALSE(event->isExpired());
    EXPECT_TRUE(event->isLoaded()) << "one second before the end";
    advance(1);
    EXPECT_TRUE(event->isExpired());
    EXPECT_FALSE(event->isLoaded());
    EXPECT_EQ(1, shown());

    // Times at the limits of the range: the time left stops there.
    info.startTime = INT64_MIN;
    info.endTime = INT64_MAX;
    event->setEventInfo(info);
    // Subtracting the current time from INT64_MIN would overflow, so the result stays at the
    // limit. INT64_MAX minus a positive time still fits and is exact.
    EXPECT_EQ(INT64_MIN, event->getStartRemainTime());
    EXPECT_EQ(INT64_MAX - serverNow(), event->getEndRemainTime());
}

TEST_F(FileLoadEventTest, NewDescriptorUndoesTheEarlierLoad) {
    stFileInfo first = window("Data/FirstBuy_ev.dat", 0, 100);
    event->setEventInfo(first);
    tick();
    ASSERT_EQ(2, shown());

    // Another file for the same table: the old one is cleared before the new one is loaded.
    stFileInfo second = window("Data/FirstBuy_ev2.dat", 0, 100);
    event->setEventInfo(second);
    // No time has passed since the call, so the old file was removed by setEventInfo() itself and
    // the base records show until the next tick.
    EXPECT_EQ(1, shown());
    EXPECT_EQ(0u, table.getLoadedFiles().count("Data/FirstBuy_ev.dat"));
    tick();
    EXPECT_EQ(3, shown());

    // An ended window removes what was loaded and schedules nothing.
    stFileInfo ended = window("Data/FirstBuy_ev2.dat", -100, -1);
    event->setEventInfo(ended);
    EXPECT_EQ(1, shown());
    EXPECT_FALSE(event->isWaiting());
    advance(1000);
    EXPECT_EQ(1, shown());
}

TEST_F(FileLoadEventTest, ClearCancelsAPendingStartAndReleaseClearsALoad) {
    stFileInfo later = window("Data/FirstBuy_ev.dat", 10, 20);
    event->setEventInfo(later);
    event->clear();
    EXPECT_FALSE(event->isWaiting());
    advance(10);
    EXPECT_EQ(1, shown());

    // run() schedules the kept descriptor again after clear(). Its start at 10 has just been
    // reached, yet the event waits until the tick loads the file.
    event->run();
    EXPECT_TRUE(event->isWaiting());
    tick();
    EXPECT_EQ(2, shown());
    event->release();
    event = nullptr;
    EXPECT_EQ(1, shown());
    // Passes the end of the window at 20, which must have no effect on the table after the
    // release.
    advance(100);
    EXPECT_EQ(1, shown());
}

TEST_F(FileLoadEventTest, WindowEndingBeforeItsStartIsNeverLoaded) {
    stFileInfo inverted = window("Data/FirstBuy_ev.dat", 20, 10);
    event->setEventInfo(inverted);
    // The end at 10 comes before the start at 20. Reaching it already stops the waiting, so
    // nothing is loaded when the start time arrives.
    advance(10);
    EXPECT_FALSE(event->isWaiting());
    advance(10);
    EXPECT_FALSE(event->isLoaded());
    EXPECT_EQ(1, shown());
    EXPECT_EQ(0u, table.getLoadedFiles().count("Data/FirstBuy_ev.dat"));
}

}  // namespace
