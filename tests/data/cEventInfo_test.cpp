// @file Tests of the event and event-progress record holders.
#include "data/cEventInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Checks that the event and event-progress holders keep a server record byte for byte and that the
// title, time and reward accessors work on that same record. The helpers treat a record as raw
// bytes, so the comparisons cover padding and fields that have no accessor. The record is replaced
// several times within one test, and each group of checks depends on the record set last.
template <class Record>
const uint8_t* bytesOf(const Record& record) {
    return reinterpret_cast<const uint8_t*>(&record);
}

// Byte i gets i * 7 + 1 modulo 256, so the bytes run 1, 8, 15 and so on. Neighbours differ, which
// makes a shifted or dropped byte visible to memcmp.
template <class Record>
Record Counting() {
    Record record;
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&record);
    for (size_t i = 0; i < sizeof(record); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
    return record;
}

// The reference parameter keeps an array from decaying to a pointer, so sizeof covers all of
// CONTENT when that field is passed.
template <class Record>
bool allZero(const Record& record) {
    for (size_t i = 0; i < sizeof(record); ++i)
        if (bytesOf(record)[i] != 0) return false;
    return true;
}

TEST(cEventInfo, KeepsTheServerBytesUnchanged) {
    cEventInfo event;
    ASSERT_TRUE(allZero(event.getEventInfo())) << "zero after construction";
    const _EVENT_INFO_CL record = Counting<_EVENT_INFO_CL>();
    event.setEventInfo(record);
    EXPECT_EQ(0, std::memcmp(&record, &event.getEventInfo(), sizeof(record)));
    event.GetEventInfo().DAILY_RESET = 0x5EE;
    // The value is copied to a local first, because EXPECT_EQ takes references and a record field
    // may lie at an unaligned offset.
    const int32_t written = event.getEventInfo().DAILY_RESET;
    EXPECT_EQ(0x5EE, written) << "the record in place is writable";

    EXPECT_EQ(0, cEventInfo().getEventSeq());
    _EVENT_INFO_CL numbered{};
    // Bit 56 lies outside 32 bits, so a sequence cut to an int would come back as 0x2A and fail.
    numbered.EVENT_SEQ = (int64_t(1) << 56) | 0x2A;
    event.setEventInfo(numbered);
    EXPECT_EQ((int64_t(1) << 56) | 0x2A, event.getEventSeq()) << "the int64 at 0";
    const cEventInfo given(77, "Autumn", 10, 20);
    EXPECT_EQ(77, given.getEventSeq());
    EXPECT_EQ(77, bytesOf(given.getEventInfo())[0]) << "the given sequence goes into the record";
    EXPECT_EQ("Autumn", given.getTitle());
    EXPECT_EQ(10, given.getStartTime());
    EXPECT_EQ(20, given.getRecordEndTime()) << "the given times go into the record";

    // The title, times and daily rewards are read from the server's record.
    _EVENT_INFO_CL server{};
    // Seven bytes leave out the NUL; the zeroed record supplies it.
    std::memcpy(server.TITLE, "Harvest", 7);
    const int64_t start = 1000;
    const int64_t end = 2000;
    const int32_t rewards[3] = {501, 502, 0};
    server.START_DATETIME = start;
    server.END_DATETIME = end;
    for (int i = 0; i < 3; ++i) server.REWARD_ITEM[i] = rewards[i];
    event.setEventInfo(server);
    EXPECT_EQ("Harvest", event.getTitle());
    EXPECT_EQ(1000, event.getStartTime());
    EXPECT_EQ(2000, event.getEndTime());
    EXPECT_EQ(502, event.getDailyReward(1));
    EXPECT_EQ(0, event.getDailyReward(2));
    EXPECT_EQ(0, event.getDailyReward(10));
    event.setDailyReward(9, 77);
    int32_t tenth = 0;
    // Index 9 lies 36 bytes into the list of 4-byte rewards, so offset 475 means that the list
    // starts at 439.
    std::memcpy(&tenth, bytesOf(event.getEventInfo()) + 475, 4);
    EXPECT_EQ(77, tenth);
    std::memset(server.TITLE, 'x', sizeof(server.TITLE));  // a title without its NUL stops at its bound
    // CONTENT gets a different letter so that a read running past the title would show up as c.
    std::memset(server.CONTENT, 'c', sizeof(server.CONTENT));
    event.setEventInfo(server);
    EXPECT_EQ(std::string(61, 'x'), event.getTitle());
    // The constructor keeps 60 characters, one fewer than the 61 read from a full server title,
    // because it leaves room for the NUL.
    const cEventInfo cut(1, std::string(400, 'y'), 0, 0);
    EXPECT_EQ(std::string(60, 'y'), cut.getTitle()) << "cut to fit with its NUL";
    EXPECT_TRUE(allZero(cut.getEventInfo().CONTENT)) << "nothing written past the title";

    cEventUserInfo progress;
    ASSERT_TRUE(allZero(progress.getEventUserInfo()));
    const _EVENT_USER_INFO_CL user = Counting<_EVENT_USER_INFO_CL>();
    progress.setEventUserInfo(user);
    EXPECT_EQ(0, std::memcmp(&user, &progress.getEventUserInfo(), sizeof(user)));
    // The pattern's first byte is 1, so a zero there proves that the write reached the stored
    // record.
    progress.GetEventUserInfo().uID = 0;
    EXPECT_EQ(0, bytesOf(progress.getEventUserInfo())[0]);
}

}  // namespace
