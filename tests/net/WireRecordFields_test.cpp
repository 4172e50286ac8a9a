// @file Golden-byte tests of the named fields of the nation ranking, notice and clan records.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "net/GlobalWireRecords.h"
#include "net/MsgWireRecords.h"

namespace {

/// The little-endian bytes of an integer of `width` bytes.
std::string LE(uint64_t value, int width) {
    std::string bytes;
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}

template <class Record>
std::string At(const Record& record, size_t offset, size_t width) {
    return std::string(reinterpret_cast<const char*>(&record) + offset, width);
}

TEST(WireRecordFields, NationRecordsHoldTheirFieldsAtTheirOffsets) {
    _NATION_WEEK_DATA week;
    std::memset(&week, 0, sizeof(week));
    week.m_Week = 0x0102;
    week.m_HourEndTime = 0x0A0B0C;
    EXPECT_EQ(LE(0x0102, 8), At(week, 8, 8));
    EXPECT_EQ(LE(0x0A0B0C, 8), At(week, 40, 8));

    strNationRankInfo nation;
    std::memset(&nation, 0, sizeof(nation));
    std::memcpy(nation.nation, "kr", 3);
    nation.score = 77;
    nation.rank = 3;
    nation.lastWeekRank = 4;
    nation.winCount = 5;
    nation.maxScore = 99;
    EXPECT_EQ(std::string("kr\0\0\0", 5), At(nation, 0, 5));
    EXPECT_EQ(LE(77, 8) + LE(3, 4) + LE(4, 4) + LE(5, 4) + LE(99, 8), At(nation, 5, 28));
}

TEST(WireRecordFields, NoticeAndClanRecordsHoldTheirFieldsAtTheirOffsets) {
    _NOTICE_INFO notice;
    std::memset(&notice, 0, sizeof(notice));
    notice.SPEECH_BUBBLE_MAIN = 11;
    notice.SPEECH_BUBBLE_SUB = 12;
    notice.version = 13;
    EXPECT_EQ(LE(11, 4) + LE(12, 4) + LE(13, 4), At(notice, 883, 12));

    stFAMILY_INFO clan;
    std::memset(&clan, 0, sizeof(clan));
    clan.FamLevel = 7;
    clan.FamExp = 8;
    clan.EmblemUpdateTime = 9;
    clan.MemberCount = 20;
    clan.MaxMemberCount = 30;
    clan.FamMasterUID = 40;
    std::memcpy(clan.szMasterNickName, "boss", 5);
    clan.Permit[0] = 2147483647;
    clan.Permit[3] = 6;
    std::memcpy(clan.FamNotice, "hi", 3);
    clan.Family_RP = 50;
    clan.FamilyRank = 2;
    clan.FamilyRankTotCount = 90;
    clan.GoldenKey_EventSeq = 60;
    clan.GoldenKey = 61;
    clan.GoldenKeyRewardFlag = 1;
    clan.DonatePoint = 70;
    clan.DonatePointResetDT = 71;
    clan.DonateTotalPoint = 72;
    EXPECT_EQ(LE(7, 4) + LE(8, 8), At(clan, 41, 12));
    EXPECT_EQ(LE(9, 8), At(clan, 61, 8));
    EXPECT_EQ(LE(20, 4) + LE(30, 4) + LE(2147483647, 4) + LE(0, 8) + LE(6, 4) + LE(40, 8) +
                  std::string("boss\0", 5),
              At(clan, 76, 37));
    EXPECT_EQ(std::string("hi\0", 3), At(clan, 354, 3));
    EXPECT_EQ(LE(50, 8) + LE(2, 4) + LE(90, 4) + LE(60, 8) + LE(61, 8) + LE(1, 4) + LE(70, 8) + LE(71, 8) +
                  LE(72, 8),
              At(clan, 535, 60));
}

}  // namespace
