// @file Tests of the friend-side wire records read byte for byte: the user detail record, the bookmark record, the
// clan member record and the recommended player.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/GlobalClientRecords.h"
#include "data/ModelWireRecords.h"

namespace {

/// Bytes as the server sends them: little-endian values and texts written at their offsets into a zeroed record.
class WireBytes {
public:
    // The size is the full record length, and the zero fill makes unwritten fields read as 0 and
    // ends each text that is shorter than its field.
    explicit WireBytes(size_t size) : m_bytes(size, 0) {}
    WireBytes& put(size_t offset, size_t width, uint64_t value) {
        // The lowest byte goes first whatever the host's byte order: 50001 is 0xC351, so a width
        // of 4 stores 51 C3 00 00. An offset past the record makes at() throw.
        for (size_t i = 0; i < width; ++i) m_bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
        return *this;
    }
    WireBytes& text(size_t offset, const std::string& text) {
        // Copies no terminator, relying on the zeroed bytes behind the text. Only the first byte's
        // offset is range checked, so the caller must keep the whole text inside the record and
        // its field.
        std::memcpy(&m_bytes.at(offset), text.data(), text.size());
        return *this;
    }
    template <class T>
    T as() const {
        // Ties the byte count written in each test to the struct, so a field added, removed or
        // resized shows up here even when the fields compared later still match.
        EXPECT_EQ(sizeof(T), m_bytes.size());
        T record;
        // Copying avoids reading a T through a byte pointer, which would break the aliasing and
        // alignment rules.
        std::memcpy(&record, m_bytes.data(), sizeof(T));
        return record;
    }

private:
    std::vector<uint8_t> m_bytes;
};

// The record is packed: 8-byte values sit at odd offsets such as 863 and 907, and the last flag at
// 1548 makes 1549 bytes. Inserting a field shifts everything behind it, so offsets and size must
// change together.
TEST(FriendRecords, UserDetailRecordFieldsAtTheirOffsets) {
    WireBytes bytes(1549);
    bytes.put(0, 8, 0x0102030405060708ULL).text(8, "Nick").text(73, "Hi there");
    // Sums are the start of a nested record plus the field's offset in it. Skill slots are 24
    // bytes each, so the SkillUID of slot 3 is at 730 + 72 + 8 = 810, and a fourth slot ends at
    // 826, where MaxRankGrade starts.
    bytes.put(586 + 8, 4, 50001).put(730 + 3 * 24 + 8, 4, 704).put(826, 4, 3).put(830, 8, 0x1122334455ULL);
    bytes.put(838, 4, 9).put(842, 4, 100).put(846, 4, 50).text(850, "kr").put(855, 4, 12).put(859, 4, 13);
    bytes.put(863, 8, 777).put(871, 4, 21).put(875, 4, 2).put(879, 4, 123456).put(883, 4, 4).put(887, 4, 5);
    bytes.put(891, 4, 66).put(907, 8, 0x99AABB).put(915 + 4, 2, 7).put(923, 4, 11).put(927 + 16, 4, 808);
    bytes.put(951, 4, 1).text(955, "http://pic").text(1467, "Clan").put(1500, 4, 6).put(1504, 8, 1500);
    bytes.put(1512, 8, 300).put(1520, 4, 42).put(1524, 4, 8).put(1528, 4, 7).put(1532, 4, 2).put(1536, 4, 1);
    // This value has a bit above the low 32, so a 32-bit field would read just 2.
    bytes.put(1540, 8, 0x100000002ULL).put(1548, 1, 1);
    const _FRIEND_INFO info = bytes.as<_FRIEND_INFO>();
    // The unary plus hands over a copy of the value. EXPECT_EQ takes its arguments by reference,
    // which does not suit a packed field at an unaligned address.
    EXPECT_EQ(+info.userUID, 0x0102030405060708LL);
    EXPECT_STREQ(info.NickName, "Nick");
    EXPECT_STREQ(info.Greeting, "Hi there");
    EXPECT_EQ(+info.charInfo.itemInfoUID, 50001);
    EXPECT_EQ(+info.skillSlotinfo[3].SkillUID, 704);
    EXPECT_EQ(+info.MaxRankGrade, 3);
    EXPECT_EQ(+info.MaxScore, 0x1122334455LL);
    EXPECT_EQ(+info.MaxWinConsecutive, 9);
    EXPECT_EQ(+info.totalWinNum + info.totalLoseNum, 150);
    EXPECT_STREQ(info.nation, "kr");
    // Packs two fields into one check: 12 * 100 + 13 = 1213, so swapped fields would give 1312 and
    // fail.
    EXPECT_EQ(+info.totalTeamWinNum * 100 + info.totalTeamLoseNum, 1213);
    EXPECT_EQ(+info.MaxScore2, 777);
    EXPECT_EQ(+info.MaxrankLastWeek, 21);
    EXPECT_EQ(+info.snsType, 2);
    EXPECT_EQ(+info.exp, 123456);
    EXPECT_EQ(+info.winConsecutive * 10 + info.loseConsecutive, 45);
    EXPECT_EQ(+info.popularPoint.WeeklyPopularPoint, 66);
    EXPECT_EQ(+info.FamID, 0x99AABB);
    EXPECT_EQ(+info.EmblemInfo.Frame, 7);
    EXPECT_EQ(+info.nVersion, 11);
    EXPECT_EQ(+info.stEquipcharacterCollection[2].nCollectionID, 808);
    EXPECT_EQ(+info.bNationPlayer, 1);
    EXPECT_STREQ(info.snsPic, "http://pic");
    EXPECT_STREQ(info.FamName, "Clan");
    EXPECT_EQ(+info.weekMaxWinConsecutive, 6);
    EXPECT_EQ(+info.currentWeekScore, 1500);
    EXPECT_EQ(+info.currentWeekScore2, 300);
    EXPECT_EQ(+info.currentWeekRank, 42);
    // One decimal digit per field: 8, 7, 2 and 1 give 8721, and any two of them swapped change the
    // number.
    EXPECT_EQ(+info.weekWinNum * 1000 + info.weekloseNum * 100 + info.weekTeamWinNum * 10 + info.weekTeamloseNum, 8721);
    EXPECT_EQ(+info.currentScore, 0x100000002LL) << "the score is 64 bits wide";
    EXPECT_EQ(+info.bAlreadyFamilyInvited, 1);
}

// The last field, four bytes at 746, ends the record at 750. The texts at 20 and 85 have 65 bytes
// of room each, terminator included.
TEST(FriendRecords, BookmarkRecordFieldsAtTheirOffsets) {
    WireBytes bytes(750);
    // The user id is close to the largest signed 64-bit value, so it would not survive a narrower
    // field.
    bytes.put(0, 8, 5).put(8, 8, 0x7FFFFFFFFFFFC240ULL).put(16, 4, 3).text(20, "sns-id").text(85, "Pal");
    bytes.put(150, 8, 2100).put(158, 4, 6).put(162, 4, 3).put(166, 4, 4).put(170, 8, 1700000000);
    bytes.put(178, 8, 900).put(186, 4, 17).put(190, 4, 50001).put(194, 4, 9);
    // The four option flags are one byte each. The hide flag's 0 lies between non-zero neighbours,
    // so reading one byte too early or too late fails.
    bytes.put(198, 1, 1).put(199, 1, 0).put(200, 1, 2).put(201, 1, 1).put(202, 8, 1700000500);
    bytes.text(210, "http://pic/pal").put(723, 1, 1).put(724, 4, 2).put(728, 4, 5000).put(732, 4, 14);
    bytes.text(736, "fr").put(741, 1, 1).put(742, 4, 8).put(746, 4, 41);
    const BookMarkFriendInfo record = bytes.as<BookMarkFriendInfo>();
    EXPECT_EQ(+record.frinedDBSeq, 5);
    EXPECT_EQ(+record.friendUserUID, 0x7FFFFFFFFFFFC240LL);
    EXPECT_EQ(+record.snsType, 3);
    EXPECT_EQ(record.socialId(), "sns-id");
    EXPECT_EQ(record.nickName(), "Pal");
    EXPECT_EQ(+record.score, 2100);
    EXPECT_EQ(+record.win * 10 + record.lose, 63);
    EXPECT_EQ(+record.friendType, 4);
    EXPECT_EQ(+record.regDate, 1700000000);
    EXPECT_EQ(+record.weekScore, 900);
    EXPECT_EQ(+record.connectNO, 17);
    EXPECT_EQ(+record.equipCardItemInfoID, 50001);
    EXPECT_EQ(+record.equipCardUpgradeLevel, 9);
    EXPECT_EQ(+record.userOption.isSPointRejectFlag, 1);
    EXPECT_EQ(+record.userOption.isHideFlag, 0);
    EXPECT_EQ(+record.userOption.bookmarkFriendOption, 2);
    EXPECT_EQ(+record.userOption.coppa, 1);
    EXPECT_EQ(+record.nLoginDate, 1700000500);
    EXPECT_EQ(record.pictureUrl(), "http://pic/pal");
    EXPECT_EQ(+record.bQuiescence, 1);
    EXPECT_EQ(+record.nMyPic, 2);
    EXPECT_EQ(+record.exp, 5000);
    EXPECT_EQ(+record.CurrentWeekRank, 14);
    EXPECT_STREQ(record.nation, "fr");
    EXPECT_EQ(+record.nationPlayer, 1);
    EXPECT_EQ(+record.ConsecutiveWin, 8);
    EXPECT_EQ(+record.WeeklyPopularPoint, 41);

    // A picture address that fills its whole field is cut before the last byte.
    BookMarkFriendInfo full = record;
    // Leaves no terminator in the field. It runs from 210 up to 723, which is 513 bytes, so
    // pictureUrl() must stop by itself after 512 instead of running on into bQuiescence.
    std::memset(full.snsPicURL, 'p', sizeof(full.snsPicURL));
    EXPECT_EQ(full.pictureUrl().size(), 512u);
}

// The last 8-byte time at 832 ends the record at 840. MemberStatus and MemberGrade are single
// bytes at 606 and 607, which puts the times after them at unpadded offsets.
TEST(FriendRecords, ClanMemberRecordFieldsAtTheirOffsets) {
    WireBytes bytes(840);
    bytes.put(0, 8, 31).put(8, 8, 9001).put(16, 4, 1).text(20, "member-sns").text(85, "http://pic/m");
    bytes.put(598, 4, 1).put(602, 4, 23).put(606, 1, 6).put(607, 1, 1).put(608, 8, 1700000000123ULL);
    // ColorIndex is signed: four bytes of 0xFF at 632 must read back as -1.
    bytes.put(616, 8, 1700000001).put(624, 4, 50002).put(628, 4, 4).put(632, 4, 0xFFFFFFFF).text(636, "Member");
    bytes.put(701, 8, 1700000100).put(709, 8, 77).put(717, 8, 1700600000).put(725, 4, 120).put(729, 1, 1);
    bytes.put(730, 8, 1700000200).put(738, 8, 3).put(746, 8, 12).put(754, 4, 2).put(758, 8, 44).put(766, 8, 45);
    bytes.put(774, 8, 10).put(782, 8, 1700086400).put(790, 8, 500).put(798, 1, 1).put(799, 1, 1);
    // ObserveInfo starts at 800 and fills 32 bytes up to 832, so its key lies at 820 and its count
    // at 828.
    bytes.put(800 + 20, 8, 0xABCDEF).put(800 + 28, 4, 2).put(832, 8, 1700000300);
    const stFAMILY_MEMBER_INFO member = bytes.as<stFAMILY_MEMBER_INFO>();
    EXPECT_EQ(+member.FamID, 31);
    EXPECT_EQ(+member.userUID, 9001);
    EXPECT_EQ(+member.snsType, 1);
    EXPECT_STREQ(member.snsUID, "member-sns");
    EXPECT_STREQ(member.snsPicURL, "http://pic/m");
    EXPECT_EQ(+member.nMyPic, 1);
    EXPECT_EQ(+member.DBConnectID, 23);
    EXPECT_EQ(+member.MemberStatus, 6);
    EXPECT_EQ(+member.MemberGrade, 1);
    EXPECT_EQ(+member.JoinDT, 1700000000123LL);
    EXPECT_EQ(+member.JoinResultDT, 1700000001);
    EXPECT_EQ(+member.iteminfoUID, 50002);
    EXPECT_EQ(+member.itemUpgradeLevel, 4);
    EXPECT_EQ(+member.ColorIndex, -1);
    EXPECT_EQ(member.nickName(), "Member");
    EXPECT_EQ(+member.LastLoginDT, 1700000100);
    EXPECT_EQ(+member.RP, 77);
    EXPECT_EQ(+member.RPResetDT, 1700600000);
    EXPECT_EQ(+member.lastWeek_AllRank, 120);
    EXPECT_EQ(+member.isSPointRejectFlag, 1);
    EXPECT_EQ(+member.LoginRingRewardTime, 1700000200);
    // 3 * 100 + 12 = 312 checks the event number and the key together, and the support pair below
    // works alike with 44 and 45.
    EXPECT_EQ(+member.GoldenKey_EventSeq * 100 + member.GoldenKey, 312);
    EXPECT_EQ(+member.nGoldenKey_Reward, 2);
    EXPECT_EQ(+member.SupportID * 100 + member.SupportEndDT, 4445);
    EXPECT_EQ(+member.DonateDayPoint, 10);
    EXPECT_EQ(+member.DonateDayPointEndDT, 1700086400);
    EXPECT_EQ(+member.DonateTotalPoint, 500);
    // Both flags are written as 1, so a sum of 2 shows that each was read.
    EXPECT_EQ(+member.isOnline + member.isHideFlag, 2);
    EXPECT_EQ(+member.ObserveInfo.i64UniqueKey, 0xABCDEF);
    EXPECT_EQ(+member.ObserveInfo.iCurrentObserveNum, 2);
    EXPECT_EQ(+member.nLastUpdateTime_GoldenKey, 1700000300);
}

// The four win and loss counts at 687 to 699 close the record at 703 bytes.
TEST(FriendRecords, RecommendedPlayerFieldsAtTheirOffsets) {
    WireBytes bytes(703);
    bytes.text(0, "rec-sns").text(65, "Rec").put(130, 8, 4242).put(138, 4, 50003).put(142, 4, 6);
    bytes.text(146, "http://pic/r").put(659, 4, 2).put(663, 4, 88).put(667, 4, 5000).put(671, 4, 9999);
    // The score 0x123456789 needs 33 bits, so a 32-bit field would lose its top digit and read
    // 0x23456789.
    bytes.put(675, 4, 19).put(679, 8, 0x123456789ULL).put(687, 4, 5).put(691, 4, 4).put(695, 4, 3).put(699, 4, 2);
    const _stRECOMMAND_FRIEND_INFO rec = bytes.as<_stRECOMMAND_FRIEND_INFO>();
    EXPECT_STREQ(rec.snsUID, "rec-sns");
    EXPECT_STREQ(rec.snsNickName, "Rec");
    EXPECT_EQ(+rec.i64UserUID, 4242);
    EXPECT_EQ(+rec.equipCardItemInfoID, 50003);
    EXPECT_EQ(+rec.equipUpgradeLevel, 6);
    EXPECT_STREQ(rec.snsPicURL, "http://pic/r");
    EXPECT_EQ(+rec.nMyPic, 2);
    EXPECT_EQ(+rec.rank, 88);
    EXPECT_EQ(+rec.totUserThisWeek, 5000);
    EXPECT_EQ(+rec.exp, 9999);
    EXPECT_EQ(+rec.DBConnectID, 19);
    EXPECT_EQ(+rec.weekRankScore, 0x123456789LL);
    EXPECT_EQ(+rec.currentWeekTotalWin * 1000 + rec.currentWeekTotalLose * 100 + rec.currentWeekTeamWin * 10 +
                  rec.currentWeekTeamLose,
              5432);
}

}  // namespace
