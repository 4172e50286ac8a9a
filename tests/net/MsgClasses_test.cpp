// @file Tests of the message classes: built bytes, opened fields, truncated bodies and counts.
#include <gtest/gtest.h>

#include "data/GlobalClientRecords.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "net/CSC_NOTICE.h"
#include "net/MsgClasses_Container.h"
#include "net/MsgClasses_Field.h"
#include "net/MsgClasses_List.h"
#include "net/MsgClasses_Struct.h"
#include "rules/GamePacketRecords.h"
#include "tests/net/WireBytes.h"

namespace {

using nettest::Bytes;
using nettest::Plain;

// Compares messages byte for byte with bodies written out by hand, then opens them again through
// the message classes. A message is a 16-byte header followed by its body; this helper cuts off
// the header, which the total size includes. Builders fill the body through `Set` and `Add`, and
// `Get` parses a buffer back into fields, lists or containers. Bodies cut short show which fields
// remain readable after a failure.
Bytes BodyOf(const CCommMsg& msg) {
    const uint8_t* at = reinterpret_cast<const uint8_t*>(msg.GetData());
    return Bytes(at + 16, at + msg.GetTotalSize());
}

int IdOf(const CCommMsg& msg) { return msg.GetMsgID(); }

// Appends little-endian values.
struct Body {
    Bytes b;
    template <class T>
    Body& put(T v) {
        // Copies the value as it lies in memory, which is little-endian on a little-endian host.
        // Callers name the type explicitly because it decides how many bytes are written.
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
        b.insert(b.end(), p, p + sizeof(T));
        return *this;
    }
    Body& fill(size_t n, uint8_t value) {
        b.insert(b.end(), n, value);
        return *this;
    }
    Body& text(const std::string& s, size_t field) {
        // A fixed-width field: the rest is zero, so "KOR" in 5 bytes ends in two zeros. Longer
        // text is cut at the field's width and then has no terminator.
        Bytes t(field, 0);
        std::memcpy(t.data(), s.data(), std::min(s.size(), field));
        b.insert(b.end(), t.begin(), t.end());
        return *this;
    }
};


TEST(MsgClasses, RequestsHaveTheirIdsAndBodyBytes) {
    // The name field is 65 bytes wide, so 64 characters and a terminator just fit and 65
    // characters do not.
    const std::string name64(64, 'n');
    const std::string name65(65, 'n');
    CCS_SEND_CHEERUP_POINT cheer;
    ASSERT_EQ(1, cheer.Set(1, -2, 0x0102030405060708LL, name64.c_str(), 9));
    EXPECT_EQ(15084, IdOf(cheer.m_Msg));
    EXPECT_EQ(Body().put<int32_t>(1).put<int32_t>(-2).put<int64_t>(0x0102030405060708LL).text(name64, 65)
                  .put<uint8_t>(9).b,
              BodyOf(cheer.m_Msg));
    // The overlong name does not fail the call: it still returns 1, and the 65 bytes go out as
    // zeros.
    ASSERT_EQ(1, cheer.Set(1, 2, 3, name65.c_str(), 4));
    EXPECT_EQ(Body().put<int32_t>(1).put<int32_t>(2).put<int64_t>(3).fill(65, 0).put<uint8_t>(4).b,
              BodyOf(cheer.m_Msg))
        << "a 65-character name is sent empty";

    CCM_ASK_DESTSERVERINFO dest;
    // The country field has 5 bytes, room for 4 characters and a terminator. Here an overlong text
    // fails the whole call and leaves a message of size 0, unlike the name above, which is sent
    // empty.
    EXPECT_EQ(0, dest.Set(1, "host", 2, "KORea", 3)) << "country of 5 characters";
    EXPECT_EQ(0, dest.m_Msg.GetTotalSize());
    EXPECT_EQ(0, dest.Set(1, name65.c_str(), 2, "KR", 3));
    // The same object can be built again after a refused `Set`.
    ASSERT_EQ(1, dest.Set(7, "host", 2, "KOR", 3));
    EXPECT_EQ(4001, IdOf(dest.m_Msg));
    EXPECT_EQ(Body().put<int32_t>(7).text("host", 65).put<uint8_t>(2).text("KOR", 5).put<int32_t>(3).b,
              BodyOf(dest.m_Msg));

    CCS_SEND_MAILBOX mail;
    ASSERT_EQ(1, mail.Set(1, "to", 2, "hello", 3));
    EXPECT_EQ(11005, IdOf(mail.m_Msg));
    EXPECT_EQ(Body().put<int32_t>(1).text("to", 65).put<int32_t>(2).text("hello", 257).put<int32_t>(3).b,
              BodyOf(mail.m_Msg));
    // Fields are numbered from 0 in body order, so index 3 is the text after the two integers and
    // the first name.
    EXPECT_STREQ("hello", mail.Field<3>()->text) << "fields point into the built message";

    CCS_ASK_SUBMIT_TIMELINE timeline;
    const std::string full(256, 't');
    ASSERT_EQ(1, timeline.Set(5, full.c_str(), "x"));
    EXPECT_EQ(Body().put<int64_t>(5).text(full, 256).text("x", 1024).b, BodyOf(timeline.m_Msg))
        << "a full 256-byte text goes without terminator";

    CCS_CHANGE_GREETING greeting;
    const std::string longText(600, 'g');
    ASSERT_EQ(1, greeting.Set(longText.c_str()));
    EXPECT_EQ(11016, IdOf(greeting.m_Msg));
    // 600 characters are cut to 512. The 16-bit count in front includes the terminator, hence 513.
    Bytes expected = Body().put<int16_t>(513).text(std::string(512, 'g'), 513).b;
    EXPECT_EQ(expected, BodyOf(greeting.m_Msg));
}

TEST(MsgClasses, ListAndStructCountsUpdateInPlace) {
    CCS_ASK_NEW_COLLECTION collection;
    ASSERT_EQ(1, collection.Set(42));
    UNION_INT64 a;
    a.i64 = 0x1122334455667788LL;
    UNION_INT64 b;
    b.i64 = -1;
    // Each `Add` appends 8 bytes and raises the 16-bit count that `Set` placed after the leading
    // 42, so the count is right after any number of additions.
    collection.Add(&a);
    collection.Add(&b);
    EXPECT_EQ(10049, IdOf(collection.m_Msg));
    EXPECT_EQ(Body().put<int32_t>(42).put<uint16_t>(2).put<int64_t>(a.i64).put<int64_t>(-1).b,
              BodyOf(collection.m_Msg));

    CSC_CHANGE_STRUCT_INFO_LIST change;
    ACTIVE_SKILL_INFO skill;
    std::memset(&skill, 0x5A, sizeof(skill));
    ASSERT_EQ(1, change.Set(3, &skill));
    stChangeStructInfo info;
    for (int i = 0; i < 3; ++i) {
        // Record i is filled with the byte i + 1, so a byte read back tells which record it came
        // from.
        std::memset(&info, i + 1, sizeof(info));
        ASSERT_EQ(1, change.Add(&info));
    }
    EXPECT_EQ(3, change.GetCount());
    const Bytes body = BodyOf(change.m_Msg);
    // 4 bytes of leading value, the 28-byte record, a 4-byte count and three records of 17 bytes:
    // 87 in all.
    ASSERT_EQ(4u + 28 + 4 + 3 * 17, body.size());
    int32_t count = 0;
    std::memcpy(&count, &body[32], 4);
    EXPECT_EQ(3, count) << "the 32-bit count after the 28-byte record";
    // The records start at 36, so the third begins at 36 + 34 = 70 and holds the value 3.
    EXPECT_EQ(3, body[36 + 2 * 17]);
    std::string wire(change.m_Msg.GetData(), static_cast<size_t>(change.m_Msg.GetTotalSize()));
    CSC_CHANGE_STRUCT_INFO_LIST parsed;
    ASSERT_EQ(1, parsed.Get(&wire[0], static_cast<int>(wire.size())));
    EXPECT_EQ(3, parsed.GetCount());
    // Copied into a local first, because EXPECT_EQ takes its arguments by reference and a field of
    // a packed record may be unaligned. The second record is filled with 2, so its four bytes read
    // 0x02020202.
    const int32_t secondBlock = parsed.Field<3>()[1].iRgnNum;
    EXPECT_EQ(0x02020202, secondBlock);
}

TEST(MsgClasses, TruncatedBodiesFailAndKeepTheFieldsTakenBefore) {
    // int32, int32, int32 a=1, a x 168, int32 b=0, int32 c=2, b x 24, c x 24
    const Bytes full = Body().put<int32_t>(10).put<int32_t>(20).put<int32_t>(1).fill(168, 0xAA).put<int32_t>(0)
                           .put<int32_t>(2).fill(24, 0xBB).fill(24, 0xCC).b;
    {
        std::string wire = Plain(1, full);
        CSC_TUTORIAL_REWARD_ITEM_TO_INVEN msg;
        ASSERT_EQ(1, msg.Get(&wire[0], static_cast<int>(wire.size())));
        EXPECT_EQ(20, *msg.Field<1>());
        // The unary plus makes a temporary value, so the macro does not bind a reference to a
        // possibly unaligned field.
        EXPECT_EQ(static_cast<int64_t>(0xAAAAAAAAAAAAAAAAULL), +msg.Field<3>()->equipedOwnedSkinUID);
        EXPECT_EQ(nullptr, msg.Field<6>()) << "an array with count 0 is null";
        // The third count is 2, so the 0xBB and 0xCC blocks are the two 24-byte records of this
        // array; byte 23 of the second is the last byte of the body.
        EXPECT_EQ(0xCC, msg.Field<7>()[1].bytes[23]);
    }
    // The body has 236 bytes, and each shorter length down to empty is tried. A cut anywhere must
    // fail the whole message, while fields completed before the cut stay readable.
    for (size_t cut = 1; cut <= full.size(); ++cut) {
        std::string wire = Plain(1, Bytes(full.begin(), full.end() - static_cast<long>(cut)));
        CSC_TUTORIAL_REWARD_ITEM_TO_INVEN msg;
        EXPECT_EQ(0, msg.Get(&wire[0], static_cast<int>(wire.size()))) << "cut " << cut;
        EXPECT_TRUE(msg.m_Msg.IsFaulted()) << "cut " << cut;
        const size_t left = full.size() - cut;
        // Two whole integers need 8 bytes, so from there on the second one must have been taken.
        if (left >= 8) {
            ASSERT_NE(nullptr, msg.Field<1>()) << "cut " << cut;
            EXPECT_EQ(20, *msg.Field<1>()) << "cut " << cut;
        }
        // The first array ends at byte 180. A cut of 57 leaves 179 bytes and the field must be
        // null, not a pointer to a partial record.
        if (left < 12 + 168) {
            EXPECT_EQ(nullptr, msg.Field<3>()) << "cut " << cut;
        }
    }
    struct Row {
        const char* name;
        Bytes body;
        int ok;
    };
    // The count is a signed 16-bit value: 40000 reads as 40000 - 65536 = -25536 and must be
    // refused, even though many bytes follow. In the last row 9 bytes are announced and only 3 are
    // there.
    const Row rows[] = {
        {"server text", Body().put<int32_t>(1).put<int16_t>(3).fill(3, 'a').put<uint8_t>(1).put<int32_t>(2).b, 1},
        {"byte count 40,000 reads negative",
         Body().put<int32_t>(1).put<uint16_t>(40000).fill(100, 'a').put<uint8_t>(1).put<int32_t>(2).b, 0},
        {"byte count past the end", Body().put<int32_t>(1).put<int16_t>(9).fill(3, 'a').b, 0},
    };
    for (const Row& row : rows) {
        std::string wire = Plain(1, row.body);
        CSV_SERVERMSG msg;
        EXPECT_EQ(row.ok, msg.Get(&wire[0], static_cast<int>(wire.size()))) << row.name;
    }
}

TEST(MsgClasses, ListsWithLeadingFieldsAndRecordMessagesOpen) {
    stFAM_HOME_PLAYER_INFO player;
    std::memset(&player, 0x33, sizeof(player));
    CSC_FAM_HOME_ENTER_LIST built;
    ASSERT_EQ(1, built.Set(uint8_t{7}));
    built.Add(&player);
    built.Add(&player);
    EXPECT_EQ(25147, IdOf(built.m_Msg));
    // One leading byte, a 16-bit count of 2 and two 32-byte records.
    EXPECT_EQ(Body().put<uint8_t>(7).put<uint16_t>(2).fill(64, 0x33).b, BodyOf(built.m_Msg));
    std::string wire(built.m_Msg.GetData(), static_cast<size_t>(built.m_Msg.GetTotalSize()));
    CSC_FAM_HOME_ENTER_LIST parsed;
    ASSERT_EQ(1, parsed.Get(&wire[0], static_cast<int>(wire.size())));
    EXPECT_EQ(7, *parsed.Lead<0>());
    EXPECT_EQ(2, parsed.GetCount());
    std::string shortWire = wire.substr(0, wire.size() - 1);
    int32_t length = static_cast<int32_t>(shortWire.size() - 16);
    // The header's length at offset 4 is rewritten to match the shortened body, so that the
    // failure comes from the incomplete last record and not from a length that disagrees with the
    // buffer.
    std::memcpy(&shortWire[4], &length, 4);
    EXPECT_EQ(0, parsed.Get(&shortWire[0], static_cast<int>(shortWire.size())));
    EXPECT_NE(nullptr, parsed.Lead<0>()) << "the leading field taken before stays";

    // A list with count 0 is a valid message: `Get` succeeds, the leading fields are readable and
    // the list pointer is null, so callers must check the count before they use it.
    std::string empty = Plain(1, Body().put<int64_t>(5).put<int32_t>(6).put<uint16_t>(0).b);
    CSC_RESULT_CUBE_ASSEMBLY_END end;
    ASSERT_EQ(1, end.Get(&empty[0], static_cast<int>(empty.size())));
    EXPECT_EQ(5, *end.Lead<0>());
    EXPECT_EQ(nullptr, end.m_pList);

    SScAutoPlay autoPlay{};
    autoPlay.iSvrPNum = 2;
    autoPlay.cAutoPlay = 1;
    MSG_SScAutoPlay autoMsg;
    ASSERT_EQ(1, autoMsg.Set(&autoPlay));
    EXPECT_EQ(22024, IdOf(autoMsg.m_Msg));
    // The record is packed: four bytes for the integer 2 and one for the flag, with no padding
    // after it.
    EXPECT_EQ((Bytes{2, 0, 0, 0, 1}), BodyOf(autoMsg.m_Msg));

    const struct {
        const char* name;
        size_t bytes;
        int ok;
    } rows[] = {{"10-byte body", 10, 0}, {"17-byte body", 17, 1}, {"30-byte body", 30, 1}};
    // The record takes 17 bytes. Fewer fail, while surplus bytes at the end are accepted.
    for (const auto& row : rows) {
        std::string msg = Plain(1, Bytes(row.bytes, 1));
        CStructMsg<SScTurnState> turn;
        EXPECT_EQ(row.ok, turn.Get(&msg[0], static_cast<int>(msg.size()))) << row.name;
    }
}

TEST(MsgClasses, ContainersRoundTripAndKeepRecordsReadBeforeAFailure) {
    std::vector<USER_LOGIN_INFO> online(2);
    std::memset(online.data(), 0x11, online.size() * sizeof(USER_LOGIN_INFO));
    std::list<USER_LOGOUT_INFO> offline(1);
    std::memset(&offline.front(), 0x22, sizeof(USER_LOGOUT_INFO));
    CSC_LOGIN_BOOKMARKFRIENDINFO built;
    ASSERT_EQ(1, built.Set(online, offline));
    EXPECT_EQ(24001, IdOf(built.m_Msg));
    // Header 16, count 4, two logins of 84, count 4 and one logout of 76 make 268 bytes.
    EXPECT_EQ(16 + 4 + 2 * 84 + 4 + 76, built.m_Msg.GetTotalSize());
    std::string wire(built.m_Msg.GetData(), static_cast<size_t>(built.m_Msg.GetTotalSize()));
    // Built by one class and opened by another, which works because both use the same body layout.
    CSC_LOGIN_FRIENDINFO parsed;
    ASSERT_EQ(1, parsed.Get(&wire[0], static_cast<int>(wire.size())));
    EXPECT_EQ(2u, parsed.m_Login.size());
    ASSERT_EQ(1u, parsed.m_Logout.size());
    EXPECT_EQ(0x22, reinterpret_cast<const uint8_t*>(&parsed.m_Logout.front())[75]);
    CSC_LOGIN_FRIENDINFO none;
    ASSERT_EQ(1, none.Set());
    // Empty containers still write their counts, so the shortest body is two zeros of 4 bytes
    // each.
    EXPECT_EQ(Body().put<int32_t>(0).put<int32_t>(0).b, BodyOf(none.m_Msg));

    // The logins are complete, but the single logout has 75 of its 76 bytes.
    std::string cut = Plain(1, Body().put<int32_t>(2).fill(84 * 2, 1).put<int32_t>(1).fill(75, 2).b);
    EXPECT_EQ(0, parsed.Get(&cut[0], static_cast<int>(cut.size())));
    EXPECT_EQ(2u, parsed.m_Login.size()) << "the first container stays";
    // This object held one logout from the earlier parse, so the empty list also shows that a new
    // `Get` discards old records.
    EXPECT_TRUE(parsed.m_Logout.empty());

    // Three records of 85 bytes are announced, with two whole ones and 40 bytes of the third
    // present. The call fails but keeps the two.
    std::string toll = Plain(1, Body().put<int32_t>(3).fill(85 * 2 + 40, 7).b);
    SSC_SPECIAL_TOLLUP tollUp;
    EXPECT_EQ(0, tollUp.Get(&toll[0], static_cast<int>(toll.size())));
    EXPECT_EQ(2u, tollUp.m_TollUp.size()) << "records read before the missing one stay";

    // The count covers only the cells 11 and 12; the 99 after them is a separate trailing value.
    std::string bomb = Plain(1, Body().put<int32_t>(2).put<int32_t>(11).put<int32_t>(12).put<int32_t>(99).b);
    SSC_SPECIAL_STAGE_BOBM_POS cells;
    ASSERT_EQ(1, cells.Get(&bomb[0], static_cast<int>(bomb.size())));
    EXPECT_EQ((std::vector<int32_t>{11, 12}), cells.m_Cells);
    EXPECT_EQ(99, cells.m_Value);
}

TEST(MsgClasses, PushRequestCarriesTargetsAndTwoCountedTexts) {
    CCS_VELMORA_PUSH push;
    push.m_Targets = {7, -1};
    push.m_SecondDocument = "{b}";
    push.m_FirstDocument = "{a}";
    push.m_PushType = 1;
    ASSERT_EQ(1, push.Set());
    EXPECT_EQ(15079, IdOf(push.m_Msg));
    // The second document goes before the first on the wire. Each text has a 32-bit count of its
    // characters without a terminator, here 3, and the push type comes last.
    const Bytes body = Body().put<int32_t>(2).put<int64_t>(7).put<int64_t>(-1).put<int32_t>(3).text("{b}", 3)
                           .put<int32_t>(3).text("{a}", 3).put<int32_t>(1).b;
    EXPECT_EQ(body, BodyOf(push.m_Msg));
    std::string wire(push.m_Msg.GetData(), static_cast<size_t>(push.m_Msg.GetTotalSize()));
    CCS_VELMORA_PUSH parsed;
    ASSERT_EQ(1, parsed.Get(&wire[0], static_cast<int>(wire.size())));
    EXPECT_EQ(push.m_Targets, parsed.m_Targets);
    EXPECT_EQ("{a}", parsed.m_FirstDocument);
    EXPECT_EQ(1, parsed.m_PushType);
    // Dropping 5 bytes removes the 4-byte push type and the last character of the first document,
    // so that text is shorter than its count says.
    std::string cut = Plain(1, Bytes(body.begin(), body.end() - 5));
    EXPECT_EQ(0, parsed.Get(&cut[0], static_cast<int>(cut.size())));
}

TEST(MsgClasses, ABuiltRequestSurvivesTheSendPathAndOpensOnTheOtherSide) {
    // The limit is static and shared by the whole process, so the old value is kept and put back
    // at the end.
    const int limit = CCommMsg::GetCompressSizeLimit();
    // Set well below the 5000-byte receipt, so the message is over the limit when the send copy is
    // made.
    CCommMsg::SetCompressSizeLimit(1024);
    CCS_IAP_VERIFY verify;
    const std::string receipt(5000, 'r');
    ASSERT_EQ(1, verify.Set("store", "item", receipt.c_str(), "sig", 77));
    std::vector<char> wire(20000);
    // The copy for sending goes into `wire`, and the returned length, not the buffer's size, is
    // what the next step must be given.
    const int n = CCommMsg::PrepareSendCopy(verify.m_Msg.GetData(), verify.m_Msg.GetTotalSize(), wire.data(),
                                            static_cast<int>(wire.size()));
    ASSERT_GT(n, 0);
    EXPECT_EQ(40, static_cast<uint8_t>(wire[9]));
    ASSERT_EQ(1, CCommMsg::StampAndEncode(wire.data(), n, 3));
    CCS_IAP_VERIFY opened;
    // The whole 20000-byte buffer is passed although the message is shorter, so a buffer may
    // extend past the message it holds.
    ASSERT_EQ(1, opened.Get(wire.data(), static_cast<int>(wire.size())));
    EXPECT_EQ(receipt, opened.Field<2>()->str());
    EXPECT_EQ(77, *opened.Field<4>());
    CCommMsg::SetCompressSizeLimit(limit);
}

// Each list class carries elements of the byte size its message defines.
#define EXPECT_ELEMENT_BYTES(Class, bytes)                                                   \
    static_assert(sizeof(Class::Element) == (bytes) && alignof(Class::Element) == 1,         \
                  #Class " elements are " #bytes " packed bytes")
// These checks run at compile time. List elements lie back to back, so a wrong size would misplace
// each one after the first: with 85 bytes, element 1 starts at 85 and element 2 at 170. Alignment
// 1 rules out padding and lets elements start at odd offsets.
EXPECT_ELEMENT_BYTES(CCS_ASK_SEND_SPOINT, 85);
EXPECT_ELEMENT_BYTES(CCS_SUCCESS_PLAY_TUTORIAL, 8);
EXPECT_ELEMENT_BYTES(CCS_ASK_LOGIN_FRIENDINFO, 8);
EXPECT_ELEMENT_BYTES(CCS_ASK_RESELL_DICE, 8);
EXPECT_ELEMENT_BYTES(CCS_ASK_NEW_COLLECTION, 8);
EXPECT_ELEMENT_BYTES(CCS_EQUIP_SKILL_ALL_SLOT, 8);
EXPECT_ELEMENT_BYTES(CCS_FAM_JOIN_ANS_LIST, 9);
EXPECT_ELEMENT_BYTES(CCS_RECEIVED_MAILBOX, 4);
EXPECT_ELEMENT_BYTES(CSC_MONOPOLY, 9);
EXPECT_ELEMENT_BYTES(CSC_EVENTSTORE_BUY_COUNT, 16);
EXPECT_ELEMENT_BYTES(CSC_LIMIT_ITEM_BUY_LIST, 12);
EXPECT_ELEMENT_BYTES(CSC_SUCCESS_PLAY_TUTORIAL, 8);
EXPECT_ELEMENT_BYTES(CSC_COMPLETE_TUTORIAL_LIST, 8);
EXPECT_ELEMENT_BYTES(CSC_FAILED_TUTORIAL, 8);
EXPECT_ELEMENT_BYTES(CSC_EVENT_STOP_LIST, 8);
EXPECT_ELEMENT_BYTES(CSC_RESULT_RESELL_DICE, 8);
EXPECT_ELEMENT_BYTES(CSC_RETURN_RECOMMENDER_INFO, 8);
EXPECT_ELEMENT_BYTES(CSC_EQUIP_SKILL_ALL_SLOT, 8);
EXPECT_ELEMENT_BYTES(CSC_TARNEL_ITEM_LIST, 168);
EXPECT_ELEMENT_BYTES(CSC_OWNED_SKILL_LIST, 24);
EXPECT_ELEMENT_BYTES(CSC_OWNED_SKILL_UPDATE_LIST, 24);
EXPECT_ELEMENT_BYTES(CSC_NOTICE, 895);
EXPECT_ELEMENT_BYTES(CSC_EVENT_LIST, 611);
EXPECT_ELEMENT_BYTES(CSC_EVENT_UPDATE_LIST, 164);
EXPECT_ELEMENT_BYTES(CSC_EVENT_STORE, 265);
EXPECT_ELEMENT_BYTES(CSC_SPOINT_SEND_LIST, 28);
EXPECT_ELEMENT_BYTES(CSC_RESULT_SEND_SPOINT, 40);
EXPECT_ELEMENT_BYTES(CSC_TERMEVENTINFO_LIST, 80);
EXPECT_ELEMENT_BYTES(CSC_BOOKMARK_FRIEND_LIST, 750);
EXPECT_ELEMENT_BYTES(CSC_CHAGE_OPTIONDATA, 12);
EXPECT_ELEMENT_BYTES(CSC_CUBE_LIST, 36);
EXPECT_ELEMENT_BYTES(CSC_STORY_STAGE_INFO_LIST, 48);
EXPECT_ELEMENT_BYTES(CSC_CARD_ITEM_LIST, 24);
EXPECT_ELEMENT_BYTES(CSC_UPDATE_CARD_ITEM_LIST, 24);
EXPECT_ELEMENT_BYTES(CSC_OBSERVER_LIST_IN_ROOM, 93);
EXPECT_ELEMENT_BYTES(CSC_FAMILY_RANK_LIST, 85);
EXPECT_ELEMENT_BYTES(CSC_FAM_MEMBER_REMOVE_LIST, 8);
EXPECT_ELEMENT_BYTES(CSC_FAM_HOME_EXIT_LIST, 8);
EXPECT_ELEMENT_BYTES(CSC_FAM_MEMBER_ADD_LIST, 840);
EXPECT_ELEMENT_BYTES(CSC_FAM_JOIN_ANS_LIST, 12);
EXPECT_ELEMENT_BYTES(CSC_FAM_HOME_ENTER_LIST, 32);
EXPECT_ELEMENT_BYTES(CSC_FAM_CHAT_LIST, 268);
EXPECT_ELEMENT_BYTES(CSC_FAMILY_INVITE_LIST, 73);
EXPECT_ELEMENT_BYTES(CSC_RESULT_CUBE_ASSEMBLY_END, 8);
EXPECT_ELEMENT_BYTES(CSC_RESULT_CUBE_ASSEMBLY_OPEN_IMMEDIATLY, 8);
EXPECT_ELEMENT_BYTES(CSC_FAM_SEARCH_LIST, 595);
EXPECT_ELEMENT_BYTES(CSC_RESULT_NATION_PLAYER_RANK_WEEK, 118);
EXPECT_ELEMENT_BYTES(CSC_ACCEPT_ENTER_OBSERVE_ROOM, 93);
EXPECT_ELEMENT_BYTES(CSC_LIST_GAME_RESULTS_HISTORY, 345);
EXPECT_ELEMENT_BYTES(CSC_RESULT_RANK_INFO, 139);
EXPECT_ELEMENT_BYTES(CCommListMsg<strNationRankInfo>, 33);
EXPECT_ELEMENT_BYTES(CSC_NEW_COLLECTION_LIST, 32);
EXPECT_ELEMENT_BYTES(CSC_NEW_COLLECTION_ACCOMPLISH_UPDATE_LIST, 32);
EXPECT_ELEMENT_BYTES(CSC_USER_MILEAGE_SHOP_INFO, 16);
EXPECT_ELEMENT_BYTES(CSC_CHAGE_ITEMMODIFYINFO, 8);
EXPECT_ELEMENT_BYTES(CSC_ACHIEVE_LIST, 8);
EXPECT_ELEMENT_BYTES(CSC_GROWTH_ITEM_LIST, 16);
EXPECT_ELEMENT_BYTES(CSC_CHARACTER_COLLECTION_LIST, 36);
EXPECT_ELEMENT_BYTES(CSC_USER_ACHIEVEMENT_LANDMARK_LIST, 16);
// A plain int usually has alignment 4, so passing this check takes a byte-aligned element type;
// readers convert it back with a cast.
EXPECT_ELEMENT_BYTES(CCommListMsg<int>, 4);
EXPECT_ELEMENT_BYTES(CCommListMsg<long long>, 8);
#undef EXPECT_ELEMENT_BYTES

TEST(MsgClasses, ScalarListsAndRecordsAreReadInPlaceAtAnyOffset) {
    // A leading byte puts the elements at odd offsets: they are read as unaligned wire values.
    CCommListMsg<int> ints;
    // Order matters here: the header first, then the leading byte, then `Set`, which places the
    // count where the body currently ends.
    ASSERT_EQ(1, ints.m_Msg.SetHeader(777));
    ints.m_Msg.PushValue<uint8_t>(9);
    ints.Set();
    for (int v : {1, -2, 70000}) ASSERT_EQ(1, ints.Add(&v));
    // The count occupies bytes 1 and 2, so the elements start at 3, 7 and 11.
    EXPECT_EQ(Body().put<uint8_t>(9).put<uint16_t>(3).put<int32_t>(1).put<int32_t>(-2).put<int32_t>(70000).b,
              BodyOf(ints.m_Msg));
    std::string wire(ints.m_Msg.GetData(), static_cast<size_t>(ints.m_Msg.GetTotalSize()));
    CCommListMsg<int> readInts;
    ASSERT_EQ(1, readInts.m_Msg.GetHeader(&wire[0], static_cast<int>(wire.size())));
    WUInt8* lead = nullptr;
    // Takes the leading byte to move the read position on to the count, where `_Get` expects to
    // begin.
    ASSERT_EQ(1, readInts.m_Msg.TakeData(&lead, 1));
    ASSERT_EQ(1, readInts._Get());
    ASSERT_EQ(3, readInts.GetCount());
    EXPECT_EQ(-2, static_cast<int>(*readInts.GetElement(1)));
    EXPECT_EQ(70000, static_cast<int>(*readInts.GetElement(2)));

    // Eight different bytes, so a wrong offset or byte order would change the value read.
    const long long big = 0x0102030405060708LL;
    CCommListMsg<long long> longs;
    ASSERT_EQ(1, longs.m_Msg.SetHeader(778));
    longs.m_Msg.PushValue<uint8_t>(1);
    longs.Set();
    ASSERT_EQ(1, longs.Add(&big));
    std::string longWire(longs.m_Msg.GetData(), static_cast<size_t>(longs.m_Msg.GetTotalSize()));
    CCommListMsg<long long> readLongs;
    ASSERT_EQ(1, readLongs.m_Msg.GetHeader(&longWire[0], static_cast<int>(longWire.size())));
    ASSERT_EQ(1, readLongs.m_Msg.TakeData(&lead, 1));
    ASSERT_EQ(1, readLongs._Get());
    EXPECT_EQ(big, static_cast<long long>(*readLongs.GetElement(0)));

    CStructMsg<long long> single;
    ASSERT_EQ(1, single.Set(15000, &big));
    EXPECT_EQ(15000, IdOf(single.m_Msg));
    // A single record has no count in front: the body is just its 8 bytes.
    EXPECT_EQ(Body().put<int64_t>(big).b, BodyOf(single.m_Msg));
    std::string singleWire(single.m_Msg.GetData(), static_cast<size_t>(single.m_Msg.GetTotalSize()));
    CStructMsg<long long> readSingle;
    ASSERT_EQ(1, readSingle.Get(&singleWire[0], static_cast<int>(singleWire.size())));
    EXPECT_EQ(big, static_cast<long long>(*readSingle.m_pData));
}

}  // namespace
