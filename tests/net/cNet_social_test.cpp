// @file Golden bytes of the friend, heart, mail, invitation and chat builders; the friend list, the history window,
// the mailbox ticket limit, the bookmark checks and the push documents.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BuilderTestSupport.h"
#include "core/cGlobal.h"
#include "data/DataFileWriter.h"
#include "data/GlobalOptionConstants.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cGameResultHistoryInfo.h"
#include "data/cInventory.h"
#include "data/cMailBoxInfo.h"
#include "data/cTarnelItemManager.h"
#include "host/render/Q7Json.h"
#include "net/MsgClasses_Container.h"
#include "net/MsgClasses_Field.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords.h"
#include "social/cBookMarkNoticeBox.h"
#include "social/cMailBox.h"
#include "support/SentRecord.h"
#include "text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/cMessageBox.h"
#include "support/ProbeRecorder.h"

namespace {

using buildertest::Bodies;
using buildertest::Body;
using buildertest::BuilderRow;

// Fixture for the builder tests. The helpers below fill the maps and tables in the global state
// that the builders read; a test then calls a builder on `net` and reads back what went out
// through `sent(id)`, which gives the bodies without their message header.
class SocialBuildersTest : public buildertest::BuilderFixture {
protected:
    // The option constants and the string table are process-wide, so a limit or text set by one
    // test would still be there for the next. Both are put back before the base fixture takes its
    // own state down.
    void TearDown() override {
        ResetOptionConstantsForTest();
        cSingleton<cStringTable>::purgeSharedClass();
        BuilderFixture::TearDown();
    }
    /// The string table holds exactly these entries (key, text).
    void loadTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
        // The table is filled the way the program does it, by loading a file, so the entries are
        // first written out as one. The ASSERT leaves just this helper when loading fails; the
        // calling test goes on with whatever the table then holds.
        files.WriteBytes("Data/ADD_ALL_EX", fixture::TextsFile(texts));
        ASSERT_TRUE(cSingleton<cStringTable>::sharedClass()->load("Data/ADD_ALL_EX"));
    }
    // Puts a new entry into the friend map under its own id and hands back the same pointer for
    // further setup. Use an id once per test: a second call with the same id replaces the pointer
    // in the map. With `isFriend` false the entry is present but should not be listed.
    cFriendInfo* addFriend(const std::string& id, bool isFriend = true) {
        auto* info = new cFriendInfo();
        info->setSnsUID(id);
        info->setIsFriend(isFriend);
        (*global->getFriendData())[id] = info;
        return info;
    }
    // Adds `count` bookmarks with consecutive user ids as keys. Ranges in one test must not
    // overlap, or entries replace each other and the count comes out too low: one from 42 and
    // thirty from 1000 (1000 to 1029) make 31 entries.
    void addBookmarks(int count, int type, int64_t firstUid = 1000) {
        for (int i = 0; i < count; ++i) {
            auto* bookmark = new cBookMarkFriendInfo();
            BookMarkFriendInfo info{};
            info.friendUserUID = firstUid + i;
            info.friendType = type;
            bookmark->setInfo(info);
            (*global->getBookMarkFriend())[firstUid + i] = bookmark;
        }
    }
    /// The identifiers of a friend-list body (kind, size 64, count, 64-byte fields).
    static std::vector<std::string> listed(const std::string& body, int16_t* kind = nullptr) {
        std::vector<std::string> ids;
        // A body shorter than its six header bytes gives an empty list and leaves `kind` as the
        // caller set it, which is why callers start it at -1.
        if (body.size() < 6) return ids;
        int16_t size = 0;
        uint16_t count = 0;
        // The fields are copied out rather than read through a cast pointer, since the string's
        // buffer promises no alignment for them.
        if (kind) std::memcpy(kind, body.data(), 2);
        std::memcpy(&size, body.data() + 2, 2);
        std::memcpy(&count, body.data() + 4, 2);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot
        // stand in a function that returns a list.
        EXPECT_EQ(size, 64);
        // Three identifiers, for example, must give 6 + 64 x 3 = 198 bytes, with nothing after the
        // last field.
        EXPECT_EQ(body.size(), 6u + 64u * count);
        // The second condition keeps a wrong count from reading past the body: with 198 bytes and
        // a count of 5 the loop ends after three fields, as a fourth would need 262 bytes.
        for (size_t i = 0; i < count && 6 + 64 * (i + 1) <= body.size(); ++i) {
            const std::string field = body.substr(6 + 64 * i, 64);
            // The text ends at the first zero byte. In a field without one, `find` gives npos and
            // all 64 bytes are taken, so a missing terminator shows up as an overlong id in the
            // comparison.
            ids.push_back(field.substr(0, field.find('\0')));
        }
        return ids;
    }

    DataFileWriter files;
};

// Table test: a row holds a label, the expected message id, the call, and the expected body.
// Whatever a call reads besides its arguments has to be set up before the rows run.
TEST_F(SocialBuildersTest, EveryBuilderWritesItsBodyExactly) {
    // SendCS_SPOINT_RECEIVE_LIST takes no argument; the id in its body comes from the mailbox, so
    // the value is planted here and expected again in that row.
    cSingleton<cMailBox>::sharedClass()->setLastOwnedReceiveSPUid(0x1122334455LL);
    SEND_SPOINT_INFO hearts[3] = {};
    hearts[0]._recvDBConnectID = 5;
    hearts[0]._recvUserUID = 500;
    std::strcpy(hearts[0]._snsUID, "fb500");
    hearts[1]._recvUserUID = 501;
    // Two of the three array elements are expected, matching the count of 2 passed in the row: 2 +
    // 2 x 85 = 172 bytes. The third element shows that the builder goes by the count it is given.
    Body heartsBody = Body().u16(2).bytes(&hearts[0], 85).bytes(&hearts[1], 85);
    std::vector<long long> uids{5, 6};
    CCS_CHAT_REPORT report;
    ASSERT_EQ(report.Set("sns42", "500", 3, "500:[hi[:"), 1);
    // The expected bytes are copied from the report before it is sent. The row then skips the
    // first 16 bytes, the message header, and so checks that the builder passes on the body as Set
    // left it.
    const std::string reportBytes(report.m_Msg.GetData(), report.m_Msg.GetTotalSize());
    const std::vector<BuilderRow> rows = {
        {"ASK_LOGIN_FRIENDINFO empty", 13028, [](cNet* n) { return n->SendCS_ASK_LOGIN_FRIENDINFO(); }, Body().u16(0)},
        {"ASK_LOGIN_FRIENDINFO ids", 13028, [&](cNet* n) { return n->SendCS_ASK_LOGIN_FRIENDINFO(uids); },
         Body().u16(2).i64(5).i64(6)},
        {"ASK_LOGIN_FRIENDINFO one", 13028, [](cNet* n) { return n->SendCS_ASK_LOGIN_FRIENDINFO(9LL); },
         Body().u16(1).i64(9)},
        {"ASK_LOGIN_BOOKMARK_FRIENDINFO", 13029, [](cNet* n) { return n->SendCS_ASK_LOGIN_BOOKMARK_FRIENDINFO(); },
         Body()},
        {"DEL_BOOKMARKFRIEND", 13024, [](cNet* n) { return n->SendCS_DEL_BOOKMARKFRIEND(600); }, Body().i64(600)},
        {"ASK_FRIEND_INFO", 10008, [](cNet* n) { return n->SendCS_ASK_FRIEND_INFO(3, 700); }, Body().i32(3).i64(700)},
        {"ASK_FIND_FIREIND_INFO", 15046, [](cNet* n) { return n->SendCS_ASK_FIND_FIREIND_INFO(4158); },
         Body().i64(4158)},
        {"ASK_FIND_FIREIND_KEY", 15045, [](cNet* n) { return n->SendCS_ASK_FIND_FIREIND_KEY(); }, Body()},
        {"GET_RECOMMAND_FRIEND", 15042, [](cNet* n) { return n->SendCS_GET_RECOMMAND_FRIEND(); }, Body()},
        {"CHOICE_RETURN_RECOMMENDER", 15026, [](cNet* n) { return n->SendCS_CHOICE_RETURN_RECOMMENDER(77); },
         Body().i64(77)},
        {"ASK_FRIEND_GAME_RESULT_HISTORY", 15047,
         [](cNet* n) { return n->SendCS_ASK_FRIEND_GAME_RESULT_HISTORY(5, 700); }, Body().i32(5).i64(700)},
        {"FRIENDCOUNT_EVENT_REWARD", 15050, [](cNet* n) { return n->sendCS_FRIENDCOUNT_EVENT_REWARD(2, "fb42"); },
         Body().i32(2).text("fb42", 257)},
        {"SPOINT_SEND_LIST", 12001, [](cNet* n) { return n->SendCS_SPOINT_SEND_LIST(); }, Body()},
        {"SPOINT_RECEIVE_LIST", 12002, [](cNet* n) { return n->SendCS_SPOINT_RECEIVE_LIST(); },
         Body().i64(0x1122334455LL)},
        {"ASK_RECEIVED_SPOINT all", 10009, [](cNet* n) { return n->SendCS_ASK_RECEIVED_SPOINT(-1, -1); },
         Body().i64(-1).i64(-1)},
        {"ASK_SEND_SPOINT", 10010, [&](cNet* n) { return n->SendCS_ASK_SEND_SPOINT(hearts, 2); }, heartsBody},
        {"ADD_SPOINT", 12003, [](cNet* n) { return n->SendCS_ADD_SPOINT(); }, Body()},
        {"MAIL_BOX_LIMIT_DATE_LIST", 15020, [](cNet* n) { return n->SendCS_MAIL_BOX_LIMIT_DATE_LIST(-1); },
         Body().i64(-1).i32(0)},
        {"SEND_MAILBOX", 11005, [](cNet* n) { return n->SendCS_SEND_MAILBOX(1, "Ann", 2, "hello", 3); },
         Body().i32(1).text("Ann", 65).i32(2).text("hello", 257).i32(3)},
        {"INVITE_FRIEND (id, room, kind, type, sns id, flag)", 11006,
         [](cNet* n) { return n->SendCS_INVITE_FRIEND(500, 2, "fb500", 55, 1, 1); },
         Body().i64(500).i16(55).i32(1).i32(2).text("fb500", 65).i32(1)},
        {"RESPONSE_INVITE refusal", 11014, [](cNet* n) { return n->SendCS_RESPONSE_INVITE(900, 3, 5, 6); },
         Body().i64(900).i32(3).i16(5).i16(6)},
        {"SNS_INVITE_FRIEND", 12006, [](cNet* n) { return n->SendCS_SNS_INVITE_FRIEND("fb9"); },
         Body().text("fb9", 65)},
        {"Invite_FriendList", 15005, [](cNet* n) { return n->SendCS_Invite_FriendList(); }, Body()},
        {"ASK_SARN_TIMELINE full fields", 15013,
         [](cNet* n) {
             // These two fields may be filled to the last byte: 300 characters are cut to 256 with
             // no room kept for a terminator, and 1024 characters fit exactly. The body has 8 +
             // 256 + 1024 = 1288 bytes here and in the short row.
             return n->SendCS_ASK_SARN_TIMELINE(8, std::string(300, 't').c_str(), std::string(1024, 'x').c_str());
         },
         Body().i64(8).text(std::string(256, 't'), 256).text(std::string(1024, 'x'), 1024)},
        {"ASK_SARN_TIMELINE short", 15013, [](cNet* n) { return n->SendCS_ASK_SARN_TIMELINE(8, "t", ""); },
         Body().i64(8).text("t", 256).zeros(1024)},
        {"CHATDATA", 12007, [](cNet* n) { return n->SendCS_CHATDATA(55, 42, 1, "hi", 0, 7); },
         Body().i32(55).i64(42).u8(1).text16("hi").i32(0).i32(7)},
        {"CHATDATA empty line", 12007, [](cNet* n) { return n->SendCS_CHATDATA(0, 0, 0, "", 0, 0); },
         Body().i32(0).i64(0).u8(0).text16("").i32(0).i32(0)},
        {"CHAT_REPORT unchanged", 10024, [&](cNet* n) { return n->SendCS_CHAT_REPORT(report); },
         Body().bytes(reportBytes.data() + 16, reportBytes.size() - 16)},
    };
    expectRows(rows);
    // Read after all rows have run, so it also shows that no later row leaves a different user id
    // behind.
    EXPECT_EQ(global->getRequestUserInfoUID(), 700) << "the friend-info request stores the user id";
}

// The map walks its keys in the order a-friend, b-stranger, c-friend, sns42, z-absent,
// zz-after-absent. The player goes first whatever the key order, the stranger is skipped, and the
// null entry ends the walk.
TEST_F(SocialBuildersTest, FriendListStartsWithThePlayerAndListsFriendsInKeyOrder) {
    addFriend("c-friend");
    addFriend("a-friend");
    addFriend("b-stranger", false);
    addFriend("sns42");  // the player's own entry leaves the map
    (*global->getFriendData())["z-absent"] = nullptr;
    // Sorts behind "z-absent", since '-' comes before 'z'. Being a real friend, it would appear in
    // the list if the null entry were merely skipped.
    addFriend("zz-after-absent");
    EXPECT_TRUE(net->SendCS_ASK_FRIEND_LIST());
    // Fatal, because the next check indexes the first body.
    ASSERT_EQ(sent(12000).size(), 1u);
    int16_t kind = -1;
    EXPECT_EQ(listed(sent(12000)[0], &kind), (std::vector<std::string>{"sns42", "a-friend", "c-friend"}))
        << "the walk stops at the first absent entry";
    EXPECT_EQ(kind, 3) << "one batch";
    EXPECT_EQ(global->getFriendData()->count("sns42"), 0u);
    // The last id that went into the body, not the last key of the map.
    EXPECT_EQ(global->getSendFriendLastUID(), "c-friend");
    // Counts batches and not friends: three identifiers fit one batch here, while the 201 of the
    // next test need two.
    EXPECT_EQ(global->getRankscoreSendCount(), 1);
    EXPECT_TRUE(net->getPendingFriendList().empty());
    // The null entry is taken out again so that nothing that runs after the test meets it in the
    // map.
    global->getFriendData()->erase("z-absent");
}

// A batch holds 200 identifiers and the player's own takes one of them. With 200 friends the first
// batch carries sns42 and f000 to f198, and f199 stays pending until SendFriendList is called.
TEST_F(SocialBuildersTest, TwoHundredAndOneFriendsSendOneBatchAndKeepTheLast) {
    char id[16];
    for (int i = 0; i < 200; ++i) {
        // Zero padding makes the key order equal to the number order. Without it "f10" would sort
        // before "f2", and f199 would not be the last one left over.
        std::snprintf(id, sizeof(id), "f%03d", i);
        addFriend(id);
    }
    EXPECT_TRUE(net->SendCS_ASK_FRIEND_LIST());
    int16_t kind = -1;
    const std::vector<std::string> first = listed(sent(12000)[0], &kind);
    EXPECT_EQ(kind, 0) << "the first batch of several";
    ASSERT_EQ(first.size(), 200u);
    EXPECT_EQ(first.front(), "sns42");
    EXPECT_EQ(global->getRankscoreSendCount(), 2);
    ASSERT_EQ(net->getPendingFriendList().size(), 1u);
    EXPECT_EQ(net->getPendingFriendList()[0]->getSnsUID(), "f199");

    // The follow-up batch is sent by a separate call, which takes its identifiers from the pending
    // list and empties it. That is why the same kind of call right after it has nothing to send.
    EXPECT_TRUE(net->SendFriendList(1));
    EXPECT_EQ(listed(sent(12000)[1], &kind), (std::vector<std::string>{"f199"}));
    EXPECT_EQ(kind, 2) << "a caller's 1 is sent as 2";
    EXPECT_TRUE(net->getPendingFriendList().empty());
    expectRefused([](cNet* n) { return n->SendFriendList(3); }, "nothing pending");
}

// A field has 64 bytes including the terminator, so 63 characters are the most that fit. A longer
// id is left out whole, since a shortened one would no longer be the id under which the friend is
// known.
TEST_F(SocialBuildersTest, FriendIdentifiersMustFitWithTheirTerminator) {
    addFriend(std::string(63, 'a'));
    addFriend(std::string(64, 'b'));
    addFriend(std::string(65, 'c'));
    // Capturing starts just before the call and stops right after it, so the lines counted below
    // come from this one request.
    Q7LogCapture::Start();
    EXPECT_TRUE(net->SendCS_ASK_FRIEND_LIST());
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    EXPECT_EQ(listed(sent(12000)[0]), (std::vector<std::string>{"sns42", std::string(63, 'a')}));
    int reported = 0;
    // Adds one for each line that holds the text, so the total is the number of identifiers
    // reported as left out.
    for (const std::string& line : lines) reported += line.find("left out of the friend list") != std::string::npos;
    EXPECT_EQ(reported, 2) << "64 and 65 characters are refused, not cut";
}

// Walks from accepted requests to the refusals in turn: another social network, a link whose user
// is already bookmarked, and a full list. Order matters, because the bookmarks added midway would
// change the result of the earlier calls.
TEST_F(SocialBuildersTest, BookmarkRequestChecks) {
    loadTexts({{"mg3296", "another network"}, {"mg2547", "bookmarks full"}});
    // The flag of a link request goes out as 1, and the number is sent as given, 4158 and not the
    // 42 it stands for. A network of -1 passes the network check.
    EXPECT_TRUE(net->SendCS_ADD_BOOKMARKFRIEND(4158, -1, true));
    EXPECT_TRUE(net->SendCS_ADD_BOOKMARKFRIEND(600, -1, false));
    EXPECT_TRUE(net->SendCS_ADD_BOOKMARKFRIEND(601, 1, false)) << "the player's own social network";
    EXPECT_EQ(sent(13023),
              (Bodies{Body().i64(4158).i32(1).str(), Body().i64(600).i32(0).str(), Body().i64(601).i32(0).str()}));

    expectRefused([](cNet* n) { return n->SendCS_ADD_BOOKMARKFRIEND(602, 2, false); }, "another social network");
    // The cast gives null both when no child has the tag and when the child is of another type, so
    // one check covers the two cases.
    auto* box = dynamic_cast<cBookMarkNoticeBox*>(lobby()->getChildByTag(cBookMarkNoticeBox::kTag));
    ASSERT_NE(box, nullptr) << "the notice instead of the request";
    EXPECT_EQ(box->getBodyText(), "another network");
    EXPECT_EQ(box->getLocalZOrder(), 0x40000000);
    // 160 steps of 0.02 s make 3.2 s, just past the 3 s the notice stays up.
    gfx::test::stepFrames(160, 0.02f);
    EXPECT_EQ(lobby()->getChildByTag(cBookMarkNoticeBox::kTag), nullptr) << "gone after 3 s";

    // The identical link request was accepted at the start of this test. What has changed is the
    // bookmark for user 42, so the refusal shows that the link is turned back into a user id
    // before the lookup.
    addBookmarks(1, 4, 42);  // 4158 = 42 x 99 is bookmarked now
    expectRefused([](cNet* n) { return n->SendCS_ADD_BOOKMARKFRIEND(4158, -1, true); }, "known link");
    // The new keys run from 1000 to 1029 and do not include 603, so the refusal cannot come from
    // an existing bookmark, just from the number of them.
    addBookmarks(30, 3);
    expectRefused([](cNet* n) { return n->SendCS_ADD_BOOKMARKFRIEND(603, -1, false); }, "30 own bookmarks");
    // Looked up afresh, because the box found earlier has left the lobby and its pointer must not
    // be used again.
    box = dynamic_cast<cBookMarkNoticeBox*>(lobby()->getChildByTag(cBookMarkNoticeBox::kTag));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBodyText(), "bookmarks full");
}

// An answer younger than 180 s is reused instead of asked for again. The edge is checked from both
// sides: an age of 179 s refuses and an age of 180 s sends.
TEST_F(SocialBuildersTest, GameResultHistoryIsAskedOnlyOutsideTheCacheWindow) {
    // The clock is set to a fixed value so that the ages are exact and do not depend on how long
    // the test takes.
    gfx::Clock::setWallSeconds(5000);
    auto* cached = new cGameResultHistoryInfo();
    cached->setTargetUserUID(700);
    cached->setRequestTime(5000 - 179);
    (*global->getGameHistory())[1] = cached;
    // A fresh entry for another user. It must not hold back the request for 700; a lookup that
    // ignored the target id would find this one, aged 0 s, and refuse the 180 s case.
    auto* other = new cGameResultHistoryInfo();
    other->setTargetUserUID(701);
    other->setRequestTime(5000);
    (*global->getGameHistory())[2] = other;

    expectRefused([](cNet* n) { return n->SendCS_ASK_FRIEND_GAME_RESULT_HISTORY(5, 700); }, "179 s old");
    cached->setRequestTime(5000 - 180);
    EXPECT_TRUE(net->SendCS_ASK_FRIEND_GAME_RESULT_HISTORY(5, 700)) << "180 s old";
    // The entry for 700 is past the window by now, so this refusal comes from the user number
    // alone.
    expectRefused([](cNet* n) { return n->SendCS_ASK_FRIEND_GAME_RESULT_HISTORY(0, 700); }, "user number 0");
    // Done last, since the entries added above can no longer be reached through the global state
    // afterwards.
    global->setGameHistory(nullptr);
    expectRefused([](cNet* n) { return n->SendCS_ASK_FRIEND_GAME_RESULT_HISTORY(5, 700); }, "no history map");
}

// Here a plain 64-bit subtraction of the two times would overflow. From INT64_MAX back to
// INT64_MIN the true age is 2^64 - 1 seconds, far past the window, but a wrapped result would be
// -1 and look recent. The opposite pair has a hugely negative age, which counts as inside the
// window.
TEST_F(SocialBuildersTest, TheHistoryWindowOfRequestTimesAndClocksAtTheEndsOfTheRange) {
    auto* cached = new cGameResultHistoryInfo();
    cached->setTargetUserUID(700);
    (*global->getGameHistory())[1] = cached;
    cached->setRequestTime(INT64_MAX);
    global->setServerTime(INT64_MIN);
    expectRefused([](cNet* n) { return n->SendCS_ASK_FRIEND_GAME_RESULT_HISTORY(5, 700); }, "asked at the top");
    cached->setRequestTime(INT64_MIN);
    global->setServerTime(INT64_MAX);
    EXPECT_TRUE(net->SendCS_ASK_FRIEND_GAME_RESULT_HISTORY(5, 700)) << "asked at the bottom";
}

/// Item tables filled by the test.
struct TestItems : cTarnelItemManager {
    // Writes straight into the inherited map, so no item file has to be loaded. A row with an id
    // already present replaces the earlier one.
    void add(const _ITEM_INFO& row) { m_mapItemInfo[row.itemInfoUID] = row; }
};

// A mail is accepted while the tickets held plus the tickets in the mail do not exceed the limit:
// 7 + 3 = 10 passes with a limit of 10, 8 + 3 = 11 does not.
TEST_F(SocialBuildersTest, MailReceiptStopsAtTheTicketLimit) {
    // Item tables holding one business-ticket item (id 31, 3 tickets).
    TestItems items;
    _ITEM_INFO ticket;
    // Clears every field, so that those the test does not set have a known value when the ticket
    // check reads the row.
    std::memset(&ticket, 0, sizeof(ticket));
    ticket.itemInfoUID = 31;
    ticket.itemType = ITEM_TYPE_TICKET_BUSINESS;
    // Read as a whole the value would be 38654705667 and break the limit at once, so the first
    // request below passes only if the upper half is ignored.
    ticket.itemValue = (int64_t{9} << 32) | 3;  // only the low 32 bits count
    items.add(ticket);
    cInventory* inventory = global->getInventory();
    cTarnelItemManager* before = inventory->getTarnelItemManager();
    inventory->setTarnelItemManager(&items);
    // Puts the earlier manager back when the test ends, also when an ASSERT returns early. It is
    // declared after `items` and so is destroyed before it, which keeps the inventory from
    // pointing at a dead local object.
    struct Restore {
        cInventory* inventory;
        cTarnelItemManager* items;
        ~Restore() { inventory->setTarnelItemManager(items); }
    } restore{inventory, before};
    global->GetMyPlayerInfo()->UI.BusinessTicketCount = 7;
    MAX_INSTANT_ITEM = 10;
    MailBoxInfo record{};
    record.mailUID = 0x0A0B0C0D0E0FLL;
    record.itemInfoUID = 31;
    cMailBoxInfo mail;
    mail.SetInfo(&record);
    std::vector<int> chosen{4, 5};

    EXPECT_TRUE(net->SendCS_RECEIVED_MAILBOX(&mail, true, &chosen)) << "7 + 3 is exactly the limit";
    // The chosen numbers follow the mail id as a 16-bit count and 32-bit values in the order
    // given. A null list is written as a count of 0, as the last request of this test shows.
    EXPECT_EQ(sent(10011), (Bodies{Body().i64(0x0A0B0C0D0E0FLL).u16(2).i32(4).i32(5).str()}));
    EXPECT_TRUE(global->getIsDirectRecieve());
    EXPECT_EQ(global->getSelectItemInfoUID(), 31);

    global->GetMyPlayerInfo()->UI.BusinessTicketCount = 8;
    // Set back to 0 because the accepted request left 31 there; otherwise a refused request that
    // stored the id would go unnoticed.
    global->setSelectItemInfoUID(0);
    // The counter is compared with its value before the call, so boxes shown earlier do not
    // matter.
    const int shown = testprobe::messageBoxCount();
    expectRefused([&](cNet* n) { return n->SendCS_RECEIVED_MAILBOX(&mail, false, nullptr); }, "one ticket too many");
    EXPECT_EQ(testprobe::messageBoxCount(), shown + 1);
    EXPECT_STREQ(testprobe::lastMessageBoxText(), "mg4289");
    EXPECT_STREQ(testprobe::lastMessageBoxTitle(), "mg3822");
    EXPECT_EQ(global->getSelectItemInfoUID(), 0) << "the item id is stored only for a request that goes out";

    record.itemInfoUID = 99;  // no catalogue row: no ticket check
    cMailBoxInfo plain;
    plain.SetInfo(&record);
    // Drops the first request from the record, so the comparison below sees just the new one.
    // Eight tickets are still held, so going out means the limit was not applied to this item.
    net->clearSentMessages();
    EXPECT_TRUE(net->SendCS_RECEIVED_MAILBOX(&plain, false, nullptr));
    EXPECT_EQ(sent(10011), (Bodies{Body().i64(0x0A0B0C0D0E0FLL).u16(0).str()}));
    expectRefused([](cNet* n) { return n->SendCS_RECEIVED_MAILBOX(nullptr, false, nullptr); }, "no mail");
}

// A push carries the number of receivers, their ids, two JSON texts and the push type. The first
// half pins the exact bytes; the second parses the documents again with a nickname that contains
// JSON syntax.
TEST_F(SocialBuildersTest, PushDocumentsAreJsonWhateverTheNickname) {
    std::strcpy(global->GetMyPlayerInfo()->UI.NickName, "Me");
    // The second argument appears in neither document, where the plain alert stays empty. The '='
    // in the custom text is written as %3d.
    EXPECT_TRUE(net->SendCS_VELMORA_PUSH({600, 601}, "unused", "a=b", 1, false));
    std::string bytes = net->getSentMessages().back().bytes;
    EXPECT_EQ(bytes.substr(16), Body()
                                    .i32(2)
                                    .i64(600)
                                    .i64(601)
                                    .str32(R"({"alert":"","custom":"a%3db","nickname":"Me","pushType":"1",)"
                                           R"("friendlymatch":"0"})")
                                    .str32(R"({"alert":{"loc-key":"InviteGame","loc-args":["Me"]},"custom":"a%3db",)"
                                           R"("pushType":"1"})")
                                    .i32(1)
                                    .str());

    // Pasted in unescaped, this name would close its string and add a second pushType of 9.
    // Escaped, it comes back from the parser as the same text, and pushType keeps its 1.
    const std::string tricky = R"(Me", "pushType" : "9)";
    std::strcpy(global->GetMyPlayerInfo()->UI.NickName, tricky.c_str());
    EXPECT_TRUE(net->SendCS_VELMORA_PUSH({600}, "", "x", 1, true));
    bytes = net->getSentMessages().back().bytes;
    // The message is read back through its own class, so the documents checked are the ones that
    // were sent.
    CCS_VELMORA_PUSH push;
    ASSERT_EQ(push.Get(&bytes[0], static_cast<int>(bytes.size())), 1);
    cJSON* first = Q7JSON_Parse(push.m_FirstDocument.c_str());
    cJSON* second = Q7JSON_Parse(push.m_SecondDocument.c_str());
    // The parser gives null for text that is not valid JSON, so these two checks already prove
    // that the quotes in the name broke nothing. They are fatal because the lookups below need
    // both trees.
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const cJSON* alert = Q7JSON_GetObjectItem(first, "alert");
    EXPECT_STREQ(Q7JSON_GetString(Q7JSON_GetObjectItem(alert, "loc-key")), "InviteGameNoScore");
    EXPECT_EQ(Q7JSON_GetString(Q7JSON_GetArrayItem(Q7JSON_GetObjectItem(alert, "loc-args"), 0)), tricky);
    EXPECT_STREQ(Q7JSON_GetString(Q7JSON_GetObjectItem(first, "pushType")), "1") << "the nickname changes nothing";
    EXPECT_EQ(Q7JSON_GetString(Q7JSON_GetObjectItem(second, "nickname")), tricky);
    EXPECT_STREQ(Q7JSON_GetString(Q7JSON_GetObjectItem(second, "friendlymatch")), "1");
    EXPECT_STREQ(Q7JSON_GetString(Q7JSON_GetObjectItem(second, "pushType")), "1");
    // The parsed trees belong to the test. `alert` and the strings read from them point into these
    // trees, so they are freed after the last check.
    Q7JSON_Delete(first);
    Q7JSON_Delete(second);

    expectRefused([](cNet* n) { return n->SendCS_VELMORA_PUSH({600}, "", "x", 2, false); }, "push type 2");
}

TEST_F(SocialBuildersTest, InputChecksRefuse) {
    expectRefused([](cNet* n) { return n->SendCS_ASK_SEND_SPOINT(nullptr, 3); }, "no heart array");
    // Switched off for a single call and on again right away, so the refusals further down are due
    // to their own arguments and not to the missing login.
    global->setIsLogin(false);
    expectRefused([](cNet* n) { return n->SendCS_ASK_LOGIN_BOOKMARK_FRIENDINFO(); }, "bookmark presence logged out");
    global->setIsLogin(true);
    // The SNS id field has 65 bytes including the terminator: 65 characters are refused and 64
    // pass. Unlike the timeline texts, these fields are never filled by cutting.
    const std::string sns65(65, 's');
    expectRefused([&](cNet* n) { return n->SendCS_INVITE_FRIEND(500, 2, sns65, 55, 0, 0); },
                  "an SNS id too long for its strict field");
    expectRefused([&](cNet* n) { return n->SendCS_SNS_INVITE_FRIEND(sns65.c_str()); }, "SNS invite");
    expectRefused([&](cNet* n) { return n->SendCS_SEND_MAILBOX(1, sns65.c_str(), 2, "", 3); }, "mail name");
    expectRefused([](cNet* n) { return n->sendCS_FRIENDCOUNT_EVENT_REWARD(1, std::string(257, 'x').c_str()); },
                  "reward social id");
    EXPECT_TRUE(net->SendCS_INVITE_FRIEND(500, 2, std::string(64, 's'), 55, 0, 0)) << "64 characters fit";
    // Negative is refused while 0 goes out, so the edge of the user id check lies between -1 and
    // 0.
    expectRefused([](cNet* n) { return n->SendCS_INVITE_FRIEND(-1, 2, "fb", 55, 2, 0); }, "a negative user id");
    EXPECT_TRUE(net->SendCS_INVITE_FRIEND(0, 2, "fb", 55, 2, 0)) << "a user id of 0 is still sent";
    EXPECT_TRUE(net->SendCS_SNS_INVITE_FRIEND(nullptr)) << "an absent text is an empty field";
    // Exactly one body under this id: besides the empty field, it shows that the overlong SNS
    // invite above left nothing in the record.
    EXPECT_EQ(sent(12006), (Bodies{Body().zeros(65).str()}));
}

}  // namespace
