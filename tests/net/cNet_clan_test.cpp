// @file Golden bytes of the clan builders; the once-a-second clan information, the 2 s chat history window and the
// own-clan ranking range.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BuilderTestSupport.h"
#include "clan/cClanManager.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "host/engine/Clock.h"
#include "net/MsgWireRecords.h"
#include "net/cNet.h"
#include "ui/cNavigationSystem.h"

namespace {

using buildertest::Bodies;
using buildertest::Body;
using buildertest::BuilderRow;

// Checks the clan builders of cNet: the bytes they write, and the rules that hold a request back
// or change its content. Those rules draw on state outside the call, namely the clock, the clan
// manager, the player's clan id and the login flag. Each test sets that state first, makes the
// calls and then reads the recorded bodies in order.
class ClanBuildersTest : public buildertest::BuilderFixture {
protected:
    // Clan membership and the record of invited users live in singletons that outlast a test. They
    // are purged before the base teardown, so a later test starts as a player without a clan.
    void TearDown() override {
        cSingleton<cClanManager>::purgeSharedClass();
        cSingleton<cNavigationSystem>::purgeSharedClass();
        BuilderFixture::TearDown();
    }
    bool indicatorShown() { return lobby()->getChildByTag(cSceneManager::kTagWaitingIndicator) != nullptr; }
};

TEST_F(ClanBuildersTest, EveryBuilderWritesItsBodyExactly) {
    const stEMBLEM_INFO emblem{1, 2, 3, 4};
    // The five leading zero bytes do not come from the arguments. After them the fields follow the
    // argument order, with FAM_SEARCH_TYPE_RECOMMEND written as the byte 2 and the 40 characters
    // of the name cut to 32.
    Body search = Body().u8(0).i32(0).text(std::string(32, 'n'), 33).i32(40).u8(2).i32(20).i32(5).u8(1).u8(3);
    // Creating a clan sends a whole clan record of 595 bytes with just a few fields filled: the
    // name at 8, the emblem as four 16-bit values at 53, the 7 at 69, the bytes 1 and 2 at 74 and
    // 75, and the greeting text at 173. The rest, including the clan id in front, has to be zero.
    Body created = Body()
                       .i64(0)
                       .text("Clan", 33)
                       .zeros(12)
                       .i16(1)
                       .i16(2)
                       .i16(3)
                       .i16(4)
                       .zeros(8)
                       .i32(7)
                       .u8(0)
                       .u8(1)
                       .u8(2)
                       .zeros(97)
                       .text("Hello", 181)
                       .zeros(241);
    stFAMILY_INFO edited;
    // Fills the record with a value other than zero, so a builder that sent just some of the
    // fields and zeroed the others would not match.
    std::memset(&edited, 0x5A, sizeof(edited));
    edited.FamID = 99;
    // Starts as zeros because the expected body has zeros behind "hi" up to the end of its 251
    // bytes.
    stCS_FAM_CHAT chat{};
    chat.ChatKind = 2;
    std::strcpy(chat.ChatData, "hi");
    // One accepting and one refusing value, so the order within the list is visible. The body is
    // 28 bytes: the clan id, a 16-bit count and 9 bytes per answer.
    std::vector<stCS_FAM_JOIN_ANS> answers = {{500, 1}, {501, 0}};
    // Some rows differ from their argument lists. FAM_INFO puts its second argument first, the
    // invitation offers begin with a 42 that the call does not pass, and FAM_HOME_ENTER keeps the
    // low 16 bits of a position, so 0x12345 arrives as 0x2345. FAM_INFO and FAM_CHAT_LASTTIME
    // appear once each, as a quick second call would be refused.
    const std::vector<BuilderRow> rows = {
        {"FAM_SEARCH (name cut to 32)", 15090,
         [](cNet* n) { return n->SendCS_FAM_SEARCH(std::string(40, 'n'), 40, FAM_SEARCH_TYPE_RECOMMEND, 20, 5, 1, 3); },
         search},
        {"FAM_CREATE", 15094, [&](cNet* n) { return n->SendCS_FAM_CREATE("Clan", "Hello", emblem, 7, 1, 2); }, created},
        {"FAM_INFO_CHANGE whole record", 15099, [&](cNet* n) { return n->SendCS_FAM_INFO_CHANGE(&edited); },
         Body().bytes(&edited, sizeof(edited))},
        {"FAM_NAME (cut to 32)", 15100, [](cNet* n) { return n->SendCS_FAM_NAME(std::string(40, 'k')); },
         Body().text(std::string(32, 'k'), 33)},
        {"FAM_EMBLEM", 15101, [&](cNet* n) { return n->SendCS_FAM_EMBLEM(emblem); },
         Body().i16(1).i16(2).i16(3).i16(4)},
        {"FAM_DESTROY", 15102, [](cNet* n) { return n->SendCS_FAM_DESTROY(); }, Body()},
        {"FAM_INFO (request type first)", 15092, [](cNet* n) { return n->SendCS_FAM_INFO(0x0102030405LL, 1); },
         Body().i32(1).i64(0x0102030405LL)},
        {"FAM_MEMBER_INFO", 15093, [](cNet* n) { return n->SendCS_FAM_MEMBER_INFO(99); }, Body().i64(99)},
        {"FAM_JOIN", 15095, [](cNet* n) { return n->SendCS_FAM_JOIN(99, FM_JOIN_REQUEST_TYPE_INVITE); },
         Body().i64(99).i32(1)},
        {"FAM_LEAVE", 15096, [](cNet* n) { return n->SendCS_FAM_LEAVE(); }, Body()},
        {"FAM_JOIN_ANS_LIST", 15097, [&](cNet* n) { return n->SendCS_FAM_JOIN_ANS_LIST(99, answers); },
         Body().i64(99).u16(2).i64(500).u8(1).i64(501).u8(0)},
        {"FAM_KICK", 15098, [](cNet* n) { return n->SendCS_FAM_KICK(500); }, Body().i64(500)},
        {"FAM_MEMBER_GRADE", 15104, [](cNet* n) { return n->SendCS_FAM_MEMBER_GRADE(99, 500, 2); },
         Body().i64(99).i64(500).i32(2)},
        {"FAM_NOTI_READ", 15112, [](cNet* n) { return n->SendCS_FAM_NOTI_READ(); }, Body()},
        {"FAM_MEMBER_COLOR", 15108, [](cNet* n) { return n->SendCS_FAM_MEMBER_COLOR(6); }, Body().i32(6)},
        {"FAMILY_INVITE_OFFER", 15121, [](cNet* n) { return n->SendCS_FAMILY_INVITE_OFFER(12, 800); },
         Body().i64(42).i32(12).i64(800)},
        {"FAMILY_INVITE_OFFER_LIST", 15123, [](cNet* n) { return n->SendCS_FAMILY_INVITE_OFFER_LIST(); },
         Body().i64(42)},
        {"FAMILY_INVITE_REFUSAL", 15122, [](cNet* n) { return n->SendCS_FAMILY_INVITE_REFUSAL(99); }, Body().i64(99)},
        {"ASK_FAMILY_RANK_RANGE", 15115, [](cNet* n) { return n->SendCS_ASK_FAMILY_RANK_RANGE(0, 49); },
         Body().i64(0).i32(0).i32(49)},
        {"FAM_HOME_ENTER (16-bit position)", 15105, [](cNet* n) { return n->SendCS_FAM_HOME_ENTER(99, 300, 0x12345); },
         Body().i64(99).u8(1).i16(300).i16(0x2345)},
        {"FAM_HOME_EXIT", 15107, [](cNet* n) { return n->SendCS_FAM_HOME_EXIT(); }, Body()},
        {"FAM_HOME_MOVE", 15106, [](cNet* n) { return n->SendCS_FAM_HOME_MOVE(-5, 7); }, Body().i16(-5).i16(7)},
        {"FAM_CHAT whole record", 15109, [&](cNet* n) { return n->SendCS_FAM_CHAT(chat); },
         Body().u8(2).text("hi", 251)},
        {"FAM_CHAT_LASTTIME", 15110, [](cNet* n) { return n->SendCS_FAM_CHAT_LASTTIME(1, 123456789012LL); },
         Body().i32(1).i64(123456789012LL)},
        {"ASK_FAM_ITEM_SUPPORT_STATUS", 15130, [](cNet* n) { return n->SendCS_ASK_FAM_ITEM_SUPPORT_STATUS(); }, Body()},
        {"ASK_FAM_ITEM_SUPPORT_REQUEST", 15131,
         [](cNet* n) { return n->SendCS_ASK_FAM_ITEM_SUPPORT_REQUEST(99, 1, 2, 31); },
         Body().i64(99).i32(1).i32(2).i32(31)},
        {"ASK_FAM_ITEM_SUPPORT_DONATE", 15132,
         [](cNet* n) { return n->SendCS_ASK_FAM_ITEM_SUPPORT_DONATE(99, 7000, 2, 31, 1); },
         Body().i64(99).i64(7000).i32(2).i32(31).i32(1)},
        {"ASK_FAM_ITEM_SUPPORT_RECEIVE", 15133,
         [](cNet* n) { return n->SendCS_ASK_FAM_ITEM_SUPPORT_RECEIVE(7000, 2, 31, 0); },
         Body().i64(7000).i32(2).i32(31).i32(0)},
    };
    expectRows(rows);
    // Has to follow the rows, since the FAMILY_INVITE_OFFER row is what records user 800.
    EXPECT_TRUE(cSingleton<cClanManager>::sharedClass()->isFamilySendInviteUser(800)) << "the invited user is recorded";
}

TEST_F(ClanBuildersTest, ClanInformationAtMostOnceASecond) {
    EXPECT_TRUE(net->SendCS_FAM_INFO(99, 1));
    gfx::Clock::advanceMilliseconds(500);
    expectRefused([](cNet* n) { return n->SendCS_FAM_INFO(99, 1); }, "0.5 s later");
    // The clock now stands 1.2 s after the first request but 0.7 s after the refused one. That
    // this call passes shows that a refused attempt does not restart the second.
    gfx::Clock::advanceMilliseconds(700);
    EXPECT_TRUE(net->SendCS_FAM_INFO(99, 1)) << "1.2 s after the first";
    EXPECT_EQ(sent(15092).size(), 2u);
}

TEST_F(ClanBuildersTest, ChatHistoryWindowOfTwoSecondsOnTheServerClock) {
    // A fixed wall time makes the stored request time predictable.
    gfx::Clock::setWallSeconds(10000);
    EXPECT_TRUE(net->SendCS_FAM_CHAT_LASTTIME(0, 0)) << "no request made yet";
    EXPECT_EQ(global->getReqFamilyChatTime(), 10000);
    EXPECT_EQ(global->getReqFamilyChatType(), 0);
    gfx::Clock::advanceSeconds(2);
    // Exactly 2 s is still too soon; the gap has to be longer.
    expectRefused([](cNet* n) { return n->SendCS_FAM_CHAT_LASTTIME(1, 5); }, "2 s apart");
    EXPECT_EQ(global->getReqFamilyChatType(), 0) << "a refused request stores nothing";
    // The gap is measured from the last request sent, at 10000. Had the refused call stored its
    // own time, 10002, this one would be 1 s apart and refused as well.
    gfx::Clock::advanceSeconds(1);
    EXPECT_TRUE(net->SendCS_FAM_CHAT_LASTTIME(1, 5)) << "3 s apart";
    EXPECT_EQ(global->getReqFamilyChatTime(), 10003);
    EXPECT_EQ(global->getReqFamilyChatType(), 1);
    EXPECT_EQ(sent(15110).size(), 2u);
}

TEST_F(ClanBuildersTest, OwnClanRankingRangeAndItsBusyIndicator) {
    // The id needs more than 32 bits, so a builder that shortened it would be caught.
    global->GetMyPlayerInfo()->UI.FamID = 0x0102030405LL;
    // The clan id is filled in when the player is a member and the range starts at -1. Here the id
    // is set but membership is not, so 0 is sent.
    EXPECT_TRUE(net->SendCS_ASK_FAMILY_RANK_RANGE(-1, 50));
    EXPECT_TRUE(indicatorShown()) << "the busy indicator";
    cSingleton<cClanManager>::sharedClass()->setIsFamilyMember(true);
    EXPECT_TRUE(net->SendCS_ASK_FAMILY_RANK_RANGE(-1, 50));
    // Still a member, but a range starting at 0 is not the own-clan range, so the id stays 0.
    EXPECT_TRUE(net->SendCS_ASK_FAMILY_RANK_RANGE(0, 50));
    global->GetMyPlayerInfo()->UI.FamID = 0;
    EXPECT_TRUE(net->SendCS_ASK_FAMILY_RANK_RANGE(-1, 50));
    EXPECT_EQ(sent(15115),
              (Bodies{Body().i64(0).i32(-1).i32(50).str(), Body().i64(0x0102030405LL).i32(-1).i32(50).str(),
                      Body().i64(0).i32(0).i32(50).str(), Body().i64(0).i32(-1).i32(50).str()}))
        << "without a clan, member of one, another range, clan id 0";
}

TEST_F(ClanBuildersTest, GuardsAndEmptyInputsRefuse) {
    // An empty answer list is refused instead of being sent with a count of 0.
    std::vector<stCS_FAM_JOIN_ANS> none;
    expectRefused([&](cNet* n) { return n->SendCS_FAM_JOIN_ANS_LIST(99, none); }, "no answers");
    expectRefused([](cNet* n) { return n->SendCS_FAM_INFO_CHANGE(nullptr); }, "no clan record");
    // Comes last, so the two refusals above are due to their arguments and not to the login state.
    global->setIsLogin(false);
    expectRefused([](cNet* n) { return n->SendCS_FAMILY_INVITE_OFFER_LIST(); }, "invitations logged out");
}

}  // namespace
