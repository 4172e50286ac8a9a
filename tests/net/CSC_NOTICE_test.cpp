// @file Tests of the notice list message: the count and records are taken only when the body holds them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "net/CSC_NOTICE.h"

namespace {

/// A plain (unscrambled, uncompressed) message 18030 with `count` in the body and `records` records, the
/// body then shortened by `bodyCut` bytes (the header's length says the shortened size).
std::string NoticeMessage(uint16_t count, int records, int bodyCut = 0) {
    std::string body(2 + records * sizeof(_NOTICE_INFO), '\0');
    std::memcpy(&body[0], &count, 2);
    for (int i = 0; i < records; ++i) {
        _NOTICE_INFO notice;
        std::memset(&notice, 0, sizeof(notice));
        notice.EVENT_FILE_MAIN = 100 + i;
        std::memcpy(&body[2 + i * sizeof(_NOTICE_INFO)], &notice, sizeof(notice));
    }
    body.resize(body.size() - static_cast<size_t>(bodyCut));
    std::string header(16, '\0');
    header[0] = 'P';
    header[1] = 'T';
    const int16_t id = 18030;
    const int32_t length = static_cast<int32_t>(body.size());
    std::memcpy(&header[2], &id, 2);
    std::memcpy(&header[4], &length, 4);
    header[8] = 1;  // plain
    return header + body;
}

TEST(CSC_NOTICE, TakesCountAndRecordsOnlyWhenPresent) {
    struct Row {
        const char* name;
        std::string message;
        int cut;  // bytes dropped from the end of the buffer handed over
        int result;
        int count;
    };
    const Row rows[] = {
        {"two records", NoticeMessage(2, 2), 0, 1, 2},
        {"empty list", NoticeMessage(0, 0), 0, 1, 0},
        {"count claims more records than the body", NoticeMessage(3, 2), 0, 0, 0},
        {"buffer shorter than the header says", NoticeMessage(2, 2), 1, 0, 0},
        {"body one byte short of its last record", NoticeMessage(2, 2, 1), 0, 0, 0},
        {"body holds only part of the count", NoticeMessage(0, 0, 1), 0, 0, 0},
        {"no count", NoticeMessage(0, 0).substr(0, 16), 0, 0, 0},
        {"header only part", NoticeMessage(1, 1).substr(0, 10), 0, 0, 0},
    };
    for (const Row& row : rows) {
        CSC_NOTICE list;
        list.Get(NoticeMessage(1, 1).data(), static_cast<int>(NoticeMessage(1, 1).size()));
        const int length = static_cast<int>(row.message.size()) - row.cut;
        EXPECT_EQ(row.result, list.Get(row.message.data(), length)) << row.name;
        EXPECT_EQ(row.count, list.GetCount()) << row.name;
    }
    CSC_NOTICE list;
    const std::string message = NoticeMessage(2, 2);
    ASSERT_EQ(1, list.Get(message.data(), static_cast<int>(message.size())));
    const int32_t kind = list.GetNotice(1)->EVENT_FILE_MAIN;
    EXPECT_EQ(101, kind);
    EXPECT_EQ(nullptr, list.GetNotice(2));
    EXPECT_EQ(nullptr, list.GetNotice(-1));
    EXPECT_EQ(0, list.Get(nullptr, 100));
}

}  // namespace
