// @file Golden bytes of the ranking records.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "net/MsgWireRecords.h"
#include "net/WireBytes.h"
#include "room/ranking/RankingRecords.h"
#include "rules/TarnelItemRecords_rewards.h"

using nettest::Fields;

namespace {
// The record is copied by its raw object representation, so padding inside a struct would show up
// as extra bytes and fail the comparison. Callers start from a value-initialised record, which
// keeps the tails of char arrays zero.
template <class T>
std::vector<uint8_t> BytesOf(const T& record) {
    const auto* p = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(p, p + sizeof(T));
}
}  // namespace

TEST(RankingRecords, AllUsersRowLaysOutItsFields) {
    // The braces zero the whole row first, so the bytes behind the terminator of "Ann" in the
    // 65-byte name match the filled text of the expectation.
    _FRIEND_RANK row{};
    // Each byte of this value differs, so a swapped byte order or a field of the wrong width
    // cannot pass unnoticed.
    row.userUID = 0x0102030405060708LL;
    row.DBConnectID = 7;
    row.itemInfoUID = 1001;
    row.ItemUpgradeLevel = 3;
    std::strcpy(row.nickName, "Ann");
    row.rank = 12;
    row.score = 123456789012LL;
    row.rankLastWeek = 15;
    row.weekTotalWinNum = 4;
    row.weekTotalLoseNum = 5;
    row.weekTeamWinNum = 1;
    row.weekTeamLoseNum = 2;
    std::strcpy(row.nation, "KOR");
    row.nationPlayer = 1;
    row.FamID = 0x100000022LL;
    row.EmblemInfo = {1, 2, 3, 4};
    // The fields add up to 139 bytes. The score starts at offset 89, which is no multiple of 8, so
    // the row matches only while the struct is packed.
    const Fields want = Fields().i64(0x0102030405060708LL).i32(7).i32(1001).i32(3).text("Ann", 65).i32(12)
                            .i64(123456789012LL).i32(15).i32(4).i32(5).i32(1).i32(2).text("KOR", 5).u8(1)
                            .i64(0x100000022LL).i16(1).i16(2).i16(3).i16(4);
    EXPECT_EQ(BytesOf(row), want.bytes());
}

TEST(RankingRecords, NationPlayerAndClanRows) {
    // Rank is 64 bits wide here but 32 bits in the all-users row, so the two layouts are not
    // interchangeable. This row takes 118 bytes.
    strNationPlayerInfo player{};
    player.userUID = 9;
    player.itemInfoUID = 8;
    player.ItemUpgradeLevel = 7;
    std::strcpy(player.nickName, "Bo");
    std::strcpy(player.nation, "JPN");
    player.rank = 2;
    player.totalRankUserCount = 300;
    player.score = 5000;
    player.likeCount = 11;
    EXPECT_EQ(BytesOf(player), Fields().i64(9).i32(8).i32(7).text("Bo", 65).text("JPN", 5).i64(2).i64(300).i64(5000)
                                   .i64(11).bytes());

    // The clan row nests two structs before the name: 44 bytes of info, 8 of emblem, then a
    // 33-byte name, 85 in all. Reordering either nested struct breaks this line too.
    stSC_FAMILY_RANK_INFO clan{};
    clan.info = {77, 3, 4, 9000, 120, 20, 30, 1700000000};
    clan.EmblemInfo = {5, 6, 7, 8};
    std::strcpy(clan.FamName, "Dicers");
    EXPECT_EQ(BytesOf(clan), Fields().i64(77).i32(3).i32(4).i64(9000).i32(120).i32(20).i32(30).i64(1700000000)
                                 .i16(5).i16(6).i16(7).i16(8).text("Dicers", 33).bytes());
}

TEST(RankingRecords, HallOfFameAndRewardResult) {
    stFameInfo_Nation place{};
    place.nWeek = 40;
    place.nRank = 1;
    // Four characters fill the field completely, leaving no terminator. The last byte is therefore
    // compared as data, and a string copy here would write past the field.
    std::memcpy(place.szNation, "BRA1", 4);
    place.nScore = 77;
    place.nWinCount = 6;
    place.WeekStartTime = 100;
    place.WeekEndTime = 200;
    EXPECT_EQ(BytesOf(place), Fields().i32(40).i32(1).bytes("BRA1", 4).i64(77).i32(6).i64(100).i64(200).bytes());

    // The one-byte flag in front puts the item number at offset 1 and shifts the later fields off
    // their natural alignment; the packed record is 45 bytes long.
    RESULT_TOTAL_REWARD_INFO result{};
    result.bSuccess = 1;
    result.nItemUID = 2;
    result.nBoxType = 3;
    result.nTotalPlay = 4;
    result.nPlayRewardGold = 5;
    result.nRank = 6;
    result.nCurrencyType = 7;
    result.nCurrencyValue = 8;
    result.nRankRewardItem = 9;
    result.nReserved = 10;
    EXPECT_EQ(BytesOf(result),
              Fields().u8(1).i32(2).i32(3).i32(4).i64(5).i32(6).i32(7).i64(8).i32(9).i32(10).bytes());
}

TEST(RankingRecords, RewardGradeRowFollowsTheTabLayout) {
    // Its 136 bytes have each integer on a multiple of 4, so this row, unlike the others, would
    // look the same without packing. What it pins is field order and the 16-byte text widths.
    _ALLRANK_REWARD_INFO row{};
    row.nIndex = 1;
    row.nTier = 2;
    row.nMaxRank = 10;
    row.nReward[0] = 2;
    row.nReward[1] = 500;
    row.nReward[2] = 3001;
    // The negative values here and in default_score check that the fields are signed 32-bit
    // numbers, written as four FF bytes.
    row.nReward[3] = -1;
    std::strcpy(row.nickName_Index, "nick");
    std::strcpy(row.message_Index_Basic, "msg");
    row.boxType_Basic = 4;
    std::strcpy(row.szEmblem, "emblem1");
    row.ResetRatio = 50;
    row.nMinScore = 1200;
    row.gradeShieldPoint = 5;
    row.gradeDownSetScore = 6;
    row.default_score = -1;
    std::strcpy(row.szGradeName, "mg100");
    std::strcpy(row.tierNameIndex, "mg200");
    row.nShieldPrice = 30;
    EXPECT_EQ(BytesOf(row), Fields().i32(1).i32(2).i32(10).i32(2).i32(500).i32(3001).i32(-1).text("nick", 16)
                                .text("msg", 16).i32(4).text("emblem1", 16).i32(50).i32(1200).i32(5).i32(6).i32(-1)
                                .text("mg100", 16).text("mg200", 16).i32(30).bytes());
}
