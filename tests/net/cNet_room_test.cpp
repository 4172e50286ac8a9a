// @file Golden bytes of the room, matching and observing builders; the observe list and its batches in stepped time.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BuilderTestSupport.h"
#include "core/cGlobal.h"
#include "data/DataFileWriter.h"
#include "data/GlobalDataManager.h"
#include "data/GlobalOptionConstants.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "net/cNet.h"
#include "support/SentRecord.h"

namespace {

using buildertest::Bodies;
using buildertest::Body;
using buildertest::BuilderRow;

class RoomBuildersTest : public buildertest::BuilderFixture {
protected:
    void TearDown() override {
        if (cSingleton<cGlobal>::getInstance()) global->getInventory()->setGlobalDataManager(nullptr);
        ResetOptionConstantsForTest();
        BuilderFixture::TearDown();
    }

    /// Loads balance data whose observer switch (option group 2, entry 2) has the value.
    void setObserving(int64_t activate) {
        files.Write("Data/Option.dat", std::vector<int64_t>(215, 0));
        std::vector<stSEED_CFG> seeds(7);
        for (stSEED_CFG& seed : seeds) {
            std::memset(&seed, 0, sizeof(seed));
            seed.iSeedRatio = 100;
            seed.limitsSeedMoney = 100;
        }
        files.Write("Data/SeedCfg.dat", seeds);
        std::vector<stOption_Group> groups;
        for (int16_t code = 1; groups.size() < 66; ++code) groups.push_back(stOption_Group{OG_FAMILY, code, code});
        groups.push_back(stOption_Group{OG_OBSERVER, OPT_OBSERVER_ACTIVATE, activate});
        files.Write("Data/Option_Group.dat", groups);
        global->getInventory()->setGlobalDataManager(&options);  // the balance options the tables would load
        ASSERT_EQ(options.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/Option_Group.dat"), nullptr);
    }
    /// A social-login friend under the identifier.
    cFriendInfo* addFriend(const std::string& id, bool login = true, bool hide = false) {
        auto* info = new cFriendInfo();
        info->setSnsUID(id);
        info->setIsLogin(login);
        info->setHideLoginInfo(hide);
        (*global->getFriendData())[id] = info;
        return info;
    }
    /// A bookmarked friend under the uid.
    cBookMarkFriendInfo* addBookmark(int64_t uid, const std::string& id, int type = 4, bool online = true,
                                     bool hide = false) {
        auto* bookmark = new cBookMarkFriendInfo();
        BookMarkFriendInfo info{};
        info.friendUserUID = uid;
        info.friendType = type;
        std::strncpy(info.snsUID, id.c_str(), sizeof(info.snsUID) - 1);
        bookmark->setInfo(info);
        bookmark->setIsOnLine(online);
        bookmark->setHideLoginInfo(hide);
        (*global->getBookMarkFriend())[uid] = bookmark;
        return bookmark;
    }
    /// The identifiers of an observe-list body (the byte 0, the count, 64-byte fields).
    static std::vector<std::string> observed(const std::string& body) {
        std::vector<std::string> ids;
        if (body.size() < 3 || body[0] != 0) return ids;
        uint16_t count = 0;
        std::memcpy(&count, body.data() + 1, 2);
        EXPECT_EQ(body.size(), 3u + 64u * count) << "64-byte fields only";
        for (size_t i = 0; i < count && 3 + 64 * (i + 1) <= body.size(); ++i) {
            const std::string field = body.substr(3 + 64 * i, 64);
            ids.push_back(field.substr(0, field.find('\0')));
            EXPECT_EQ(field.find_first_not_of('\0', ids.back().size()), std::string::npos) << "zero-padded";
        }
        return ids;
    }

    DataFileWriter files;
    GlobalDataManager options;
};

TEST_F(RoomBuildersTest, EveryBuilderWritesItsBodyExactly) {
    ROOMINFO room{};
    room.RoomNum = 300;
    room.mapKind = 4;
    room.nUniqueKey = 0x0102030405060708LL;
    std::strcpy(room.NickName, "Host");
    Body roomBody = Body().u8(1).bytes(&room, sizeof(room)).i32(0).i32(1);
    const std::vector<BuilderRow> rows = {
        {"ASK_ENTERCHAN", 9004, [](cNet* n) { return n->SendCS_ASK_ENTERCHAN(3, 4); }, Body().i32(3).i32(4)},
        {"ASK_CREATEROOM", 9005, [&](cNet* n) { return n->SendCS_ASK_CREATEROOM(true, &room, 0, 1); }, roomBody},
        {"ASK_ENTERROOM", 9006, [](cNet* n) { return n->SendCS_ASK_ENTERROOM(55, 7, 9000000000LL, 42, 3, 4, 77); },
         Body().i32(55).i32(7).i64(9000000000LL).i64(42).i32(3).i32(4).i64(77)},
        {"ASK_OUTROOM", 9007, [](cNet* n) { return n->SendCS_ASK_OUTROOM(300, 77, 0x0102030405060708LL, 1); },
         Body().i32(300).i32(77).i64(0x0102030405060708LL).i32(1)},
        {"SELECT_TEAM", 11002, [](cNet* n) { return n->SendCS_SELECT_TEAM(7, 1); }, Body().i32(7).u8(1)},
        {"READY", 11003, [](cNet* n) { return n->SendCS_READY(7, 2); }, Body().i32(7).u8(2)},
        {"CHANGE_SINGLE_TEAM", 11004, [](cNet* n) { return n->SendCS_CHANGE_SINGLE_TEAM(7, 3); }, Body().i32(7).u8(3)},
        {"SLOT_CHANGE", 10007, [](cNet* n) { return n->SendCS_SLOT_CHANGE(300, 2, 9); }, Body().i32(300).i16(2).i32(9)},
        {"CHANGE_MAP", 10023, [](cNet* n) { return n->SendCS_CHANGE_MAP(4, 1); }, Body().i32(4).i32(1)},
        {"REQUEST_RECOMMAND_MAP", 10033, [](cNet* n) { return n->SendCS_REQUEST_RECOMMAND_MAP(2, -1); },
         Body().i32(2).i32(-1)},
        {"SET_INSTANCE_ITEM items above 0 only", 10032,
         [](cNet* n) { return n->SendCS_SET_INSTANCE_ITEM(2, 4, 1, 0, 1, 4, 31, -1, 33); },
         Body().i32(2).i32(4).i32(1).i32(0).i32(1).i32(4).u16(2).i32(31).i32(33)},
        {"SET_INSTANCE_ITEM none", 10032,
         [](cNet* n) { return n->SendCS_SET_INSTANCE_ITEM(2, 4, 0, 1, 0, 2, -1, -1, -1); },
         Body().i32(2).i32(4).i32(0).i32(1).i32(0).i32(2).u16(0)},
        {"INSERT_AUTO_MATCH_ROOM", 11013, [](cNet* n) { return n->SendCS_INSERT_AUTO_MATCH_ROOM(300, 4, 4, 1); },
         Body().i32(300).i32(4).i32(4).i32(1)},
        {"ASK_STARTGAME", 10022, [](cNet* n) { return n->SendCS_ASK_STARTGAME(300, 2, 42, 4); },
         Body().i32(300).i32(2).i64(42).i32(4)},
        {"GAME_LOADING_COMPLETE", 15044, [](cNet* n) { return n->SendCS_GAME_LOADING_COMPLETE(); }, Body()},
        {"GAME_AI_USER_REQUEST", 10034, [](cNet* n) { return n->SendCS_GAME_AI_USER_REQUEST(); }, Body()},
        {"ASK_AUTO_MATCH", 10003, [](cNet* n) { return n->SendCS_ASK_AUTO_MATCH(1, 2, 3, 4); },
         Body().u8(1).i32(2).i32(3).i32(4)},
        {"FRIEND_MATCH", 10004, [](cNet* n) { return n->SendCS_FRIEND_MATCH(); }, Body()},
        {"SINGLE_MATCH", 10005, [](cNet* n) { return n->SendCS_SINGLE_MATCH(5, 6); }, Body().i32(5).i32(6)},
        {"SINGLE_MATCH_GIVEUP", 10006, [](cNet* n) { return n->SendCS_SINGLE_MATCH_GIVEUP(); }, Body()},
        {"ASK_ENTER_OBSERVE_ROOM", 15085, [](cNet* n) { return n->SendCS_ASK_ENTER_OBSERVE_ROOM(7, 71, 555, 42, 800); },
         Body().i32(7).i32(71).i64(555).i64(42).i64(800)},
        {"ASK_DONE_OBSERVE_LOAD", 15086, [](cNet* n) { return n->SendCS_ASK_DONE_OBSERVE_LOAD(); }, Body()},
        {"ASK_LEAVE_OBSERVE_ROOM", 15087, [](cNet* n) { return n->SendCS_ASK_LEAVE_OBSERVE_ROOM(71, 42); },
         Body().i32(71).i64(42)},
        {"SEND_CHEERUP_POINT", 15084,
         [](cNet* n) {
             return n->SendCS_SEND_CHEERUP_POINT(static_cast<eSELECT_OBSERVER_TYPE>(1), 2, 800, "Ann", true);
         },
         Body().i32(1).i32(2).i64(800).text("Ann", 65).u8(1)},
        {"SEND_CHEERUP_POINT 64 characters", 15084,
         [](cNet* n) {
             return n->SendCS_SEND_CHEERUP_POINT(static_cast<eSELECT_OBSERVER_TYPE>(0), 0, 1,
                                                 std::string(64, 'n').c_str(), false);
         },
         Body().i32(0).i32(0).i64(1).text(std::string(64, 'n'), 65).u8(0)},
        {"ASK_SENT_CHEERUP_POINT_LIST", 15088, [](cNet* n) { return n->SendCS_ASK_SENT_CHEERUP_POINT_LIST(); }, Body()},
    };
    expectRows(rows);
    EXPECT_TRUE(global->getCreateRoomAutoMatchFlag()) << "the create request stores its auto-match flag";
}

TEST_F(RoomBuildersTest, GuardsAndInputChecksRefuse) {
    global->setIsLogin(false);
    expectRefused([](cNet* n) { return n->SendCS_ASK_OUTROOM(300, 7, 42, 0); }, "OUTROOM logged out");
    global->setIsLogin(true);
    global->setCreateRoomAutoMatchFlag(false);
    expectRefused([](cNet* n) { return n->SendCS_ASK_CREATEROOM(true, nullptr, 0, 0); }, "CREATEROOM without room");
    EXPECT_FALSE(global->getCreateRoomAutoMatchFlag()) << "a refused request changes no state";
    const std::string reason = expectRefused(
        [](cNet* n) {
            return n->SendCS_SEND_CHEERUP_POINT(static_cast<eSELECT_OBSERVER_TYPE>(0), 0, 1,
                                                std::string(65, 'n').c_str(), false);
        },
        "CHEERUP name of 65 characters");
    EXPECT_NE(reason.find("SendCS_SEND_CHEERUP_POINT"), std::string::npos) << "the reason names the builder";
    expectRefused([](cNet* n) { return n->_SendCS_FRIEND_OBSERVE_LIST(); }, "observe list with nothing pending");
}

TEST_F(RoomBuildersTest, ObserveListOfLoggedInFriendsInKeyOrder) {
    setObserving(1);
    addFriend("b-social");
    addFriend("a-social");
    addFriend("c-offline", false);
    addFriend("d-hidden", true, true);
    addBookmark(10, "b-social");  // listed once under the social friends
    addBookmark(11, "m-bookmark");
    addBookmark(12, "n-not-mutual", 3);
    addBookmark(13, "o-offline", 4, false);
    addBookmark(14, "p-hidden", 4, true, true);
    addBookmark(INT64_MAX - 15808, "q-computer");
    addBookmark(15, "l-bookmark");

    EXPECT_TRUE(net->SendCS_FRIEND_OBSERVE_LIST(cNet::eSEND_OBSERVE_TYPE_ALL));
    ASSERT_EQ(sent(15083).size(), 1u);
    EXPECT_EQ(observed(sent(15083)[0]), (std::vector<std::string>{"a-social", "b-social", "m-bookmark", "l-bookmark"}))
        << "social friends by key, then bookmarks by user id";
    EXPECT_EQ(global->getSendFriendObserveListCount(), 0);

    net->clearSentMessages();
    EXPECT_TRUE(net->SendCS_FRIEND_OBSERVE_LIST(cNet::eSEND_OBSERVE_TYPE_SOCIAL));
    EXPECT_EQ(observed(sent(15083)[0]), (std::vector<std::string>{"a-social", "b-social"}));
    net->clearSentMessages();
    EXPECT_TRUE(net->SendCS_FRIEND_OBSERVE_LIST(cNet::eSEND_OBSERVE_TYPE_BOOKMARK));
    EXPECT_EQ(observed(sent(15083)[0]), (std::vector<std::string>{"m-bookmark", "l-bookmark"}))
        << "alone, a bookmark that is also a social friend is still left out";
    net->clearSentMessages();
    expectRefused([](cNet* n) { return n->SendCS_FRIEND_OBSERVE_LIST(static_cast<cNet::eSEND_OBSERVE_TYPE>(2)); },
                  "another kind lists nobody");
}

TEST_F(RoomBuildersTest, ObservingSwitchedOffSendsNothingAndKeepsThePendingList) {
    addFriend("a-social");
    expectRefused([](cNet* n) { return n->SendCS_FRIEND_OBSERVE_LIST(cNet::eSEND_OBSERVE_TYPE_ALL); },
                  "no balance data");
    setObserving(0);
    global->m_vecRequestObserveList = {"kept"};
    expectRefused([](cNet* n) { return n->SendCS_FRIEND_OBSERVE_LIST(cNet::eSEND_OBSERVE_TYPE_ALL); }, "switch 0");
    EXPECT_EQ(global->m_vecRequestObserveList, (std::vector<std::string>{"kept"}));
}

TEST_F(RoomBuildersTest, AnIdentifierTooLongForItsFieldIsLeftOutAndReported) {
    setObserving(1);
    const std::string longest(63, 'x');
    const std::string tooLong(64, 'y');
    addFriend(longest);
    addFriend(tooLong);
    Q7LogCapture::Start();
    EXPECT_TRUE(net->SendCS_FRIEND_OBSERVE_LIST(cNet::eSEND_OBSERVE_TYPE_SOCIAL));
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    EXPECT_EQ(observed(sent(15083)[0]), (std::vector<std::string>{longest})) << "63 characters and the terminator fit";
    bool reported = false;
    for (const std::string& line : lines) reported = reported || line.find("64 bytes left out") != std::string::npos;
    EXPECT_TRUE(reported) << "the identifier is neither cut nor sent without its terminator";
}

TEST_F(RoomBuildersTest, FourHundredFiftyIdentifiersGoInBatchesOfTwoHundredAPointOneSecondApart) {
    setObserving(1);
    char id[16];
    for (int i = 0; i < 450; ++i) {
        std::snprintf(id, sizeof(id), "f%03d", i);
        addFriend(id);
    }
    EXPECT_TRUE(net->SendCS_FRIEND_OBSERVE_LIST(cNet::eSEND_OBSERVE_TYPE_SOCIAL));
    ASSERT_EQ(sent(15083).size(), 1u) << "the first batch at once";
    EXPECT_EQ(observed(sent(15083)[0]).size(), 200u);
    EXPECT_EQ(observed(sent(15083)[0]).front(), "f000");
    EXPECT_EQ(global->getSendFriendObserveListCount(), 2);

    gfx::test::stepFrames(4, 0.02f);
    EXPECT_EQ(sent(15083).size(), 1u) << "0.08 s: not yet";
    gfx::test::stepFrames(2, 0.02f);
    ASSERT_EQ(sent(15083).size(), 2u) << "0.12 s: the second batch";
    EXPECT_EQ(observed(sent(15083)[1]).front(), "f200");
    EXPECT_EQ(global->getSendFriendObserveListCount(), 1);

    gfx::test::stepFrames(6, 0.02f);
    ASSERT_EQ(sent(15083).size(), 3u);
    EXPECT_EQ(observed(sent(15083)[2]).size(), 50u);
    EXPECT_EQ(observed(sent(15083)[2]).back(), "f449");
    EXPECT_EQ(global->getSendFriendObserveListCount(), 0);
    EXPECT_TRUE(global->m_vecRequestObserveList.empty());
    gfx::test::stepFrames(10, 0.02f);
    EXPECT_EQ(sent(15083).size(), 3u) << "nothing more";
}

TEST_F(RoomBuildersTest, WithoutACurrentSceneNoLaterBatchIsScheduled) {
    global->m_vecRequestObserveList.assign(201, "id");
    manager->setCurScene(nullptr);
    EXPECT_TRUE(net->_SendCS_FRIEND_OBSERVE_LIST());
    EXPECT_EQ(global->m_vecRequestObserveList.size(), 1u);
    EXPECT_EQ(global->getSendFriendObserveListCount(), 1);
    gfx::test::stepFrames(20, 0.02f);
    EXPECT_EQ(sent(15083).size(), 1u);
}

}  // namespace
