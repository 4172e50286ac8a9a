// @file Tests of the event and event-progress record holders.
#include "data/cEventInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

template <class Record>
Record Counting() {
    Record record;
    for (size_t i = 0; i < sizeof(record); ++i) record.raw[i] = static_cast<uint8_t>(i * 7 + 1);
    return record;
}

TEST(cEventInfo, KeepsTheServerBytesUnchanged) {
    cEventInfo event;
    for (uint8_t byte : event.getEventInfo().raw) ASSERT_EQ(0, byte) << "zero after construction";
    const _EVENT_INFO_CL record = Counting<_EVENT_INFO_CL>();
    event.setEventInfo(record);
    EXPECT_EQ(0, std::memcmp(&record, &event.getEventInfo(), sizeof(record)));
    event.GetEventInfo().raw[610] = 0xEE;
    EXPECT_EQ(0xEE, event.getEventInfo().raw[610]) << "the record in place is writable";

    EXPECT_EQ(0, cEventInfo().getEventSeq());
    _EVENT_INFO_CL numbered{};
    numbered.raw[0] = 0x2A;
    numbered.raw[7] = 0x01;
    event.setEventInfo(numbered);
    EXPECT_EQ((int64_t(1) << 56) | 0x2A, event.getEventSeq()) << "the int64 at 0";
    const cEventInfo given(77, "Autumn", 10, 20);
    EXPECT_EQ(77, given.getEventSeq());
    EXPECT_EQ(77, given.getEventInfo().raw[0]) << "the given sequence goes into the record";
    EXPECT_EQ("Autumn", given.getTitle());
    EXPECT_EQ(10, given.getStartTime());
    EXPECT_EQ(20, given.getRecordEndTime()) << "the given times go into the record";

    // The title, times and daily rewards are read from the server's record.
    _EVENT_INFO_CL server{};
    std::memcpy(server.raw + 8, "Harvest", 7);
    const int64_t start = 1000;
    const int64_t end = 2000;
    const int32_t rewards[3] = {501, 502, 0};
    std::memcpy(server.raw + 491, &start, 8);
    std::memcpy(server.raw + 499, &end, 8);
    std::memcpy(server.raw + 439, rewards, sizeof(rewards));
    event.setEventInfo(server);
    EXPECT_EQ("Harvest", event.getTitle());
    EXPECT_EQ(1000, event.getStartTime());
    EXPECT_EQ(2000, event.getEndTime());
    EXPECT_EQ(502, event.getDailyReward(1));
    EXPECT_EQ(0, event.getDailyReward(2));
    EXPECT_EQ(0, event.getDailyReward(10));
    event.setDailyReward(9, 77);
    int32_t tenth = 0;
    std::memcpy(&tenth, event.getEventInfo().raw + 475, 4);
    EXPECT_EQ(77, tenth);
    std::memset(server.raw + 8, 'x', 395 - 8);  // a title without its NUL stops before the kind
    event.setEventInfo(server);
    EXPECT_EQ(std::string(387, 'x'), event.getTitle());
    EXPECT_EQ(std::string(386, 'y'), cEventInfo(1, std::string(400, 'y'), 0, 0).getTitle()) << "cut to fit";

    cEventUserInfo progress;
    for (uint8_t byte : progress.getEventUserInfo().raw) ASSERT_EQ(0, byte);
    const _EVENT_USER_INFO_CL user = Counting<_EVENT_USER_INFO_CL>();
    progress.setEventUserInfo(user);
    EXPECT_EQ(0, std::memcmp(&user, &progress.getEventUserInfo(), sizeof(user)));
    progress.GetEventUserInfo().raw[0] = 0;
    EXPECT_EQ(0, progress.getEventUserInfo().raw[0]);
}

}  // namespace
