// @file Golden-byte tests of the named fields of the nation ranking, notice, clan, event, loading, map-event,
// clan mission reward and match room records.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "net/ClanAnswerRecords.h"
#include "net/GlobalWireRecords.h"
#include "net/MasterServerRecords.h"
#include "net/MsgWireRecords.h"
#include "rules/RoomRequests.h"
#include "rules/TarnelItemRecords_clan.h"
#include "rules/TarnelItemRecords_events.h"

namespace {

/// The little-endian bytes of an integer of `width` bytes.
std::string LE(uint64_t value, int width) {
    // Builds the bytes by shifting, low byte first, so the expected text does not depend on the
    // host's byte order. LE(0x0102, 8) gives 02 01 and six zero bytes.
    std::string bytes;
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}

template <class Record>
std::string At(const Record& record, size_t offset, size_t width) {
    // Copies the record's own memory by length, so zero bytes are kept. Offset plus width must
    // stay inside the record, since nothing here checks it.
    return std::string(reinterpret_cast<const char*>(&record) + offset, width);
}

TEST(WireRecordFields, NationRecordsHoldTheirFieldsAtTheirOffsets) {
    _NATION_WEEK_DATA week;
    std::memset(&week, 0, sizeof(week));
    // Two different non-zero bytes make a reversed byte order visible, which a value such as
    // 0x0101 would hide.
    week.m_Week = 0x0102;
    week.m_HourEndTime = 0x0A0B0C;
    EXPECT_EQ(LE(0x0102, 8), At(week, 8, 8));
    EXPECT_EQ(LE(0x0A0B0C, 8), At(week, 40, 8));

    strNationRankInfo nation;
    std::memset(&nation, 0, sizeof(nation));
    // Three bytes are copied so that the text's closing zero goes along; the field itself is five
    // bytes wide.
    std::memcpy(nation.nation, "kr", 3);
    nation.score = 77;
    nation.rank = 3;
    nation.lastWeekRank = 4;
    nation.winCount = 5;
    nation.maxScore = 99;
    EXPECT_EQ(std::string("kr\0\0\0", 5), At(nation, 0, 5));
    // The score starts at offset 5, directly after the text, so the record must be packed. The
    // widths 8 + 4 + 4 + 4 + 8 give the 28 bytes compared, and padding anywhere between the fields
    // would shift the rest.
    EXPECT_EQ(LE(77, 8) + LE(3, 4) + LE(4, 4) + LE(5, 4) + LE(99, 8), At(nation, 5, 28));
}

TEST(WireRecordFields, NoticeAndClanRecordsHoldTheirFieldsAtTheirOffsets) {
    _NOTICE_INFO notice;
    std::memset(&notice, 0, sizeof(notice));
    notice.SPEECH_BUBBLE_MAIN = 11;
    notice.SPEECH_BUBBLE_SUB = 12;
    notice.version = 13;
    // The three 4-byte values start at the odd offset 883, which holds only while the record has
    // no alignment padding.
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
    // Only the first and last of the four permits are set. The two between them stay zero from the
    // memset and appear as LE(0, 8) in the comparison below.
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
    // From offset 76 the member counts take 8 bytes, the four permits 16, the master's id 8 and
    // the start of the nickname 5, together 37.
    EXPECT_EQ(LE(20, 4) + LE(30, 4) + LE(2147483647, 4) + LE(0, 8) + LE(6, 4) + LE(40, 8) +
                  std::string("boss\0", 5),
              At(clan, 76, 37));
    EXPECT_EQ(std::string("hi\0", 3), At(clan, 354, 3));
    // The closing run is 8 + 4 + 4 + 8 + 8 + 4 + 8 + 8 + 8 = 60 bytes. Each value differs from its
    // neighbours, so two swapped fields would fail the comparison.
    EXPECT_EQ(LE(50, 8) + LE(2, 4) + LE(90, 4) + LE(60, 8) + LE(61, 8) + LE(1, 4) + LE(70, 8) + LE(71, 8) +
                  LE(72, 8),
              At(clan, 535, 60));
}

/// `count` int32 values from `first` up, as bytes.
std::string Ints(int first, int count) {
    // Ints(10, 8) gives 32 bytes holding 10 to 17, so an array element out of place shows up as a
    // wrong number.
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += LE(static_cast<uint32_t>(first + i), 4);
    return bytes;
}

TEST(WireRecordFields, EventRecordsFilledByNameGiveTheReadersBytes) {
    _EVENT_INFO_CL event;
    // The fill is not zero on purpose: a byte that no assignment below reaches keeps 0xA5 and
    // breaks the comparison of the whole record.
    std::memset(&event, 0xA5, sizeof(event));
    event.EVENT_SEQ = 0x0102030405060708LL;
    // Each text field is cleared over its full size before the copy, because the copies bring no
    // closing zero and the fill would otherwise remain behind the text.
    std::memset(event.TITLE, 0, sizeof(event.TITLE));
    std::memcpy(event.TITLE, "title", 5);
    std::memset(event.CONTENT, 0, sizeof(event.CONTENT));
    std::memcpy(event.CONTENT, "body", 4);
    std::memset(event.NICKNAME, 0, sizeof(event.NICKNAME));
    std::memcpy(event.NICKNAME, "gm", 2);
    event.PROMOTION = 1;
    event.KIND = 2;
    event.STATE = 3;
    event.MARKET = 4;
    for (int i = 0; i < 8; ++i) event.CONDITION[i] = 10 + i;
    for (int i = 0; i < 10; ++i) event.REWARD_ITEM[i] = 20 + i;
    event.CURRENCY_TYPE = 5;
    // One 64-bit field carries two 32-bit values. Little-endian order puts the low half first, so
    // the bytes read 6 and then 7, as the expected text has them.
    event.CURRENCY_VALUE = (int64_t{7} << 32) | 6;  // amount 6, duration 7
    event.START_DATETIME = 1000;
    event.END_DATETIME = 2000;
    event.GET_LIMIT_DATETIME = 3000;
    event.REWARD_AFTER_EVENT_END = 8;
    event.Mission = 9;
    for (int i = 0; i < 8; ++i) event.CONDITION2[i] = 40 + i;
    for (int i = 0; i < 8; ++i) event.CONDITION_OPTION[i] = 50 + i;
    event.LimitLevel = 11;
    event.nValue1 = 12;
    event.WEEK_BIT = 13;
    event.START_HOUR_MIN = 14;
    event.END_HOUR_MIN = 15;
    event.DAILY_RESET = 16;
    // The texts take 5 + 56 = 61, 4 + 253 = 257 and 2 + 63 = 65 bytes. With the 8-byte sequence
    // number in front, PROMOTION starts at 391 and KIND at 395, the first offset checked on its
    // own below.
    const std::string expected = LE(0x0102030405060708ULL, 8) + std::string("title") + std::string(56, '\0') +
                                 std::string("body") + std::string(253, '\0') + std::string("gm") +
                                 std::string(63, '\0') + LE(1, 4) + LE(2, 4) + LE(3, 4) + LE(4, 4) + Ints(10, 8) +
                                 Ints(20, 10) + LE(5, 4) + LE(6, 4) + LE(7, 4) + LE(1000, 8) + LE(2000, 8) +
                                 LE(3000, 8) + LE(8, 4) + LE(9, 4) + Ints(40, 8) + Ints(50, 8) + LE(11, 4) + LE(12, 4) +
                                 LE(13, 4) + LE(14, 4) + LE(15, 4) + LE(16, 4);
    // Stops the test when the sizes differ, because the offset checks further down would mean
    // nothing for a record of another length. The parts add up to 611 bytes.
    ASSERT_EQ(sizeof(event), expected.size());
    EXPECT_EQ(expected, At(event, 0, sizeof(event)));
    // The offsets the readers use.
    EXPECT_EQ(LE(2, 4), At(event, 395, 4));
    EXPECT_EQ(LE(20, 4), At(event, 439, 4));
    // Reads both halves of CURRENCY_VALUE at once: the amount at 483 and the duration at 487.
    EXPECT_EQ(LE(6, 4) + LE(7, 4), At(event, 483, 8));
    EXPECT_EQ(LE(2000, 8), At(event, 499, 8));
    EXPECT_EQ(LE(9, 4), At(event, 519, 4));
    EXPECT_EQ(LE(50, 4), At(event, 555, 4));
    EXPECT_EQ(LE(11, 4) + LE(12, 4), At(event, 587, 8));

    _EVENT_USER_INFO_CL progress;
    std::memset(&progress, 0xA5, sizeof(progress));
    progress.uID = 77;
    progress.EVENT_SEQ = 100000001;
    progress.PROMOTION = 1;
    progress.KIND = 2;
    // The four arrays start at 10, 20, 30 and 40 and hold eight values each, so their ranges never
    // overlap and a swapped pair cannot pass.
    for (int i = 0; i < 8; ++i) progress.CONDITION[i] = 10 + i;
    for (int i = 0; i < 8; ++i) progress.ACCOMPLISH[i] = 20 + i;
    for (int i = 0; i < 8; ++i) progress.CONDITION2[i] = 30 + i;
    for (int i = 0; i < 8; ++i) progress.CONDITION_OPTION[i] = 40 + i;
    progress.CURRENT_REWARD_COUNT = 3;
    progress.MAX_REWARD_COUNT = 4;
    progress.Mission = 5;
    // Strings of different length are unequal, so this also proves that the record has no bytes
    // beyond the listed fields.
    EXPECT_EQ(LE(77, 8) + LE(100000001, 8) + LE(1, 4) + LE(2, 4) + Ints(10, 8) + Ints(20, 8) + Ints(30, 8) +
                  Ints(40, 8) + LE(3, 4) + LE(4, 4) + LE(5, 4),
              At(progress, 0, sizeof(progress)));
}

TEST(WireRecordFields, LuckyPackOpeningHoldsTheElectedSlotsBeforeThePack) {
    stSC_LUCKY_ITEM_PACK_OPEN open{};
    open.ResultCode = 31;
    // The four elected slots fill offsets 4 to 19, which is why INFO begins at 20.
    for (int i = 0; i < 4; ++i) open.ElectedItems[i] = 60 + i;
    open.INFO.ItemUID = 800;
    open.INFO.ResetTimes = 2;
    open.INFO.EndDT = 0x0102030405060708LL;
    for (int i = 0; i < 4; ++i) open.INFO.ItemSlots[i] = 40 + i;
    EXPECT_EQ(LE(31, 4) + Ints(60, 4) + LE(800, 4) + LE(2, 4) + LE(0x0102030405060708ULL, 8) + Ints(40, 4),
              At(open, 0, sizeof(open)));
    EXPECT_EQ(LE(800, 4), At(open, 20, 4)) << "the pack's shop item where the answer's reader takes it";
}

/// A text field of `size` bytes holding `text`.
std::string Text(const char* text, size_t size) {
    // Pads with zeros up to the size. A longer text would be cut there and lose its closing zero.
    std::string field(text);
    field.resize(size, '\0');
    return field;
}

TEST(WireRecordFields, MapEventRowHoldsItsRewardsWhereTheLoaderAndTheHudReadThem) {
    MAP_EVENT_INFO row;
    std::memset(&row, 0xA5, sizeof(row));
    row.nEventId = 7;
    row.nMapKind = 3;
    row.nPhase = 2;
    // A negative slot is stored in two's complement, so it is expected as four 0xFF bytes.
    row.nSlot = -1;
    row.nWeight = 10;
    row.stCurrencyInfo[0] = {5, 100, 3};
    row.stCurrencyInfo[1] = {5, 200, 31};
    row.stStockInfo[0] = {900, 2};
    row.stStockInfo[1] = {901, 4};
    // Copies all 16 bytes, padding included, so none of the 0xA5 fill is left behind the short
    // text.
    std::memcpy(row.nickName_Index, Text("sender", 16).data(), 16);
    std::memcpy(row.cMailString, Text("mail", 16).data(), 16);
    // Five integers take 20 bytes, two currency entries 24, two stock entries 16 and the two texts
    // 32, which makes 92 in all.
    EXPECT_EQ(LE(7, 4) + LE(3, 4) + LE(2, 4) + LE(0xFFFFFFFFu, 4) + LE(10, 4) + LE(5, 4) + LE(100, 4) + LE(3, 4) +
                  LE(5, 4) + LE(200, 4) + LE(31, 4) + LE(900, 4) + LE(2, 4) + LE(901, 4) + LE(4, 4) +
                  Text("sender", 16) + Text("mail", 16),
              At(row, 0, sizeof(row)));
    // A currency entry is 12 bytes, so the kinds lie at 20 and 32. Both rows were given kind 5
    // above to make them equal.
    EXPECT_EQ(At(row, 20, 4), At(row, 32, 4)) << "the two currency kinds the HUD compares";
    // The second entry starts at 32 and its third value follows 8 bytes later, at 40.
    EXPECT_EQ(LE(31, 4), At(row, 40, 4)) << "the block count the loader bounds";
}

TEST(WireRecordFields, ClanMissionRewardHoldsItsKeyThenOneRewardPerLevel) {
    stFAMILY_MISSION_REWARD row;
    std::memset(&row, 0xA5, sizeof(row));
    row.nKey = 12;
    row.cKey2 = 3;
    row.cKey3 = 4;
    std::string rewards;
    for (int level = 0; level < MAX_FAMILY_MISSION_LEVEL; ++level) {
        // The value needs more than 32 bits, so a reward stored in only four bytes would lose its
        // upper part and fail.
        row.Reward[level] = 0x0100000000LL + level;
        rewards += LE(0x0100000000ULL + level, 8);
    }
    // The two small keys take one byte each, so the first 8-byte reward starts at offset 6,
    // without alignment.
    EXPECT_EQ(LE(12, 4) + LE(3, 1) + LE(4, 1) + rewards, At(row, 0, sizeof(row)));
}

TEST(WireRecordFields, MatchRoomHoldsItsSettingsConditionThenItsSeats) {
    Ms_MatchRoomInfo room;
    // Zeros are used here instead of a fill pattern because the seats before the last one are
    // never set and are compared with zero bytes below.
    std::memset(&room, 0, sizeof(room));
    room.bDeleteRoom = 1;
    room.nGameType = 2;
    room.nSeedType = 3;
    room.nMapKind = 4;
    room._currentUserCount = 5;
    room._maxUserCount = 6;
    room._groupNum = 7;
    room._channelNum = 8;
    room._roomNum = 9;
    room.nUniqueKey = 0x0102030405060708LL;
    room.nVersion = 10;
    room.bTeamMatch = 1;
    room.m_nAIOption = 11;
    room._insert_autoMatch = 1;
    room._nmatch_ReservedUpdateTime = 12;
    room.nMatchServerArray = 13;
    room.nMatchingCondition.matchRoomCondition.nRpScore = 14;
    room.nMatchingCondition.useMatchServerIncreaseCnt = 15;
    // Only the last seat is filled: if it lies where expected, the size of every seat before it is
    // confirmed too.
    stReservedData& last = room.Reserved[MAX_PLAYER - 1];
    last.nUserUID = 20;
    last.nState = 21;
    last.bFriend = 1;
    last.nFriendUID = 22;
    last.nInviteFriend = 23;
    for (int seat = 0; seat < MAX_PLAYER; ++seat) last.nWithOutUID[seat] = 30 + seat;
    EXPECT_EQ(LE(1, 1) + LE(2, 1) + LE(3, 4) + LE(4, 4) + LE(5, 2) + LE(6, 2) + LE(7, 2) + LE(8, 2) + LE(9, 2) +
                  LE(0x0102030405060708ULL, 8) + LE(10, 4) + LE(1, 1) + LE(11, 4) + LE(1, 1) + LE(12, 8) +
                  LE(13, 4) + LE(14, 8),
              At(room, 0, 58));
    // This field ends at 110, where the seats begin.
    EXPECT_EQ(LE(15, 4), At(room, 106, 4)) << "the condition's last field";
    EXPECT_EQ(std::string(3 * sizeof(stReservedData), '\0'), At(room, 110, 3 * sizeof(stReservedData)));
    // A seat takes 8 + 4 + 1 + 8 + 8 + 4 * 8 = 61 bytes, and three of them after offset 110 put
    // the last one at 293.
    EXPECT_EQ(LE(20, 8) + LE(21, 4) + LE(1, 1) + LE(22, 8) + LE(23, 8) + LE(30, 8) + LE(31, 8) + LE(32, 8) +
                  LE(33, 8),
              At(room, 293, sizeof(stReservedData)))
        << "the last seat closes the record";
}

TEST(WireRecordFields, LoadingFlagsHoldTheSeatsThenTheResult) {
    SscRoomLoadingFlag flags;
    std::memset(&flags, 0xA5, sizeof(flags));
    for (int i = 0; i < 4; ++i) flags.nLoadingFlag[i] = i + 1;
    flags.nRCCode = 1044;
    // Four seat flags and the result make 20 bytes. The seats hold 1 to 4, so their order is
    // checked as well.
    EXPECT_EQ(Ints(1, 4) + LE(1044, 4), At(flags, 0, sizeof(flags)));
}

}  // namespace
