// @file Tests of the byte ring: partial writes and reads, wrapping and emptying.
#include "net/RingBuffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks a byte ring of fixed capacity by the counts that its calls return and the order of the
// bytes that come out. A call moves only what fits or what is stored, so a short count or 0 is a
// normal result.
TEST(RingBuffer, CopiesWhatFitsAndWrapsAtTheEnd) {
    RingBuffer ring(10);
    EXPECT_EQ(10, ring.GetSize());
    EXPECT_EQ(6, ring.Write("abcdef", 6));
    EXPECT_EQ(4, ring.Write("0123456789", 10)) << "only the 4 free bytes";
    EXPECT_EQ(0, ring.Write("x", 1)) << "full";
    EXPECT_EQ(0, ring.GetWriteAvail());
    char out[16] = {};
    EXPECT_EQ(7, ring.Read(out, 7));
    EXPECT_EQ("abcdef0", std::string(out, 7));
    // Three bytes are still stored, so five more make eight, and reading them crosses from the end
    // of the storage to its start.
    EXPECT_EQ(5, ring.Write("WXYZ!", 5));  // wraps around the end
    EXPECT_EQ(8, ring.GetReadAvail());
    // Peek leaves the bytes in place, so the Read below returns the same eight.
    EXPECT_EQ(8, ring.Peek(out, 16));
    EXPECT_EQ("123WXYZ!", std::string(out, 8));
    EXPECT_EQ(8, ring.Read(out, 16));
    EXPECT_EQ("123WXYZ!", std::string(out, 8));
    EXPECT_EQ(0, ring.Read(out, 1)) << "empty";
    EXPECT_EQ(10, ring.GetWriteAvail());
}

TEST(RingBuffer, RefusesEmptyRequestsAndEmptiesToTheStart) {
    RingBuffer ring(4);
    char out[4] = {};
    struct Row {
        const char* name;
        int got;
    };
    // The calls run in row order on a ring that stays empty, because each write is refused.
    const Row rows[] = {
        {"write of 0", ring.Write("a", 0)},
        {"write of -1", ring.Write("a", -1)},
        {"write of null", ring.Write(nullptr, 1)},
        {"read of 0", ring.Read(out, 0)},
        {"read from empty", ring.Read(out, 4)},
    };
    for (const Row& row : rows) EXPECT_EQ(0, row.got) << row.name;
    ring.Write("abc", 3);
    ring.Empty();
    EXPECT_EQ(4, ring.GetWriteAvail());
    EXPECT_EQ(0, ring.GetReadAvail());
    EXPECT_EQ(4, ring.Write("wxyz", 4));
    EXPECT_EQ(4, ring.Read(out, 4));
    EXPECT_EQ("wxyz", std::string(out, 4));
    RingBuffer none(0);
    EXPECT_EQ(0, none.Write("a", 1));
}

}  // namespace
