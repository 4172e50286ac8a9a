// @file Golden bytes of the login, account, ranking, event, tutorial and story-stage builders; the master request and
// its error box, the picture and linked-account rules, the tutorial encoding and its delayed script-index clearing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BuilderTestSupport.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "core/cZoneManager.h"
#include "net/MsgWireRecords.h"
#include "net/cConnectionMessageBox.h"
#include "net/cNet.h"
#include "script/CScriptMgr.h"
#include "support/ProbeRecorder.h"

namespace {

using buildertest::Bodies;
using buildertest::Body;
using buildertest::BuilderRow;

// Checks the account-side builders of cNet by calling them against a fake lobby and comparing the
// bytes they record with bodies written out by hand. The tests share the fixture's net, global,
// manager and sent(), which lists the recorded bodies of one message number in sending order.
// State set on global before a call decides what the builder writes or whether it refuses, so the
// order of lines inside a test matters.
class AccountBuildersTest : public buildertest::BuilderFixture {
protected:
    // The zone manager is a singleton that outlives a test. It is purged before the base teardown
    // so that a server code set by one test does not reach the next.
    void TearDown() override {
        cSingleton<cZoneManager>::purgeSharedClass();
        BuilderFixture::TearDown();
    }
    // Reads the busy indicator off the scene itself: it counts as shown while the lobby has a
    // child with the indicator's tag.
    bool indicatorShown() { return lobby()->getChildByTag(cSceneManager::kTagWaitingIndicator) != nullptr; }
    /// The tutorials of a 10047 body: (number, part) pairs.
    static std::vector<std::pair<int, int>> tutorials(const std::string& body) {
        // The body is a 16-bit count followed by 8 bytes per tutorial. Entry i has its number at 2
        // + 8 * i and its part at 6 + 8 * i, so the second entry is read at offsets 10 and 14.
        // memcpy is used because these offsets are not aligned for a 32-bit read.
        std::vector<std::pair<int, int>> list;
        uint16_t count = 0;
        std::memcpy(&count, body.data(), 2);
        // Ties the count to the length, so stray bytes behind the list fail too: one tutorial
        // gives 10 bytes, two give 18.
        EXPECT_EQ(body.size(), 2u + 8u * count);
        for (size_t i = 0; i < count; ++i) {
            int32_t number = 0;
            int32_t part = 0;
            std::memcpy(&number, body.data() + 2 + 8 * i, 4);
            std::memcpy(&part, body.data() + 6 + 8 * i, 4);
            list.emplace_back(number, part);
        }
        return list;
    }
};

TEST_F(AccountBuildersTest, EveryBuilderWritesItsBodyExactly) {
    // Has to come before the rows run: the ASK_MAPKIND row passes no server number, yet expects
    // 728 at the end of its body, taken from the zone manager.
    cSingleton<cZoneManager>::sharedClass()->setServerCode("europe");
    ASK_LOGININFO_VELMORA login;
    auto* loginBytes = reinterpret_cast<uint8_t*>(&login);
    // Gives neighbouring bytes different values, so a shifted or partly copied record cannot
    // match. The cast keeps the low 8 bits: index 37 gives 259, stored as 3. As 7 and 256 share no
    // factor, a value returns only after 256 bytes.
    for (size_t i = 0; i < sizeof(login); ++i) loginBytes[i] = static_cast<uint8_t>(i * 7);
    const CONNECT_MOVECHANINFO move{42, 9, 1234};
    const USER_OPTION option{1, 0, 2, 1};
    _stSTORY_MODE_END_PACKET_DATA result;
    // The whole record is compared byte for byte, so it is zeroed first to give each byte a
    // defined value. The two marks that follow, at the start and at index 1512, catch a copy that
    // is shifted or ends too early.
    std::memset(&result, 0, sizeof(result));
    result.raw[0] = 1;
    result.raw[1512] = 1;
    // Each row holds a title, the message number, the call and the expected body; the first one
    // adds true because it goes to the master connection. A text field's width includes the
    // terminator, so 64 characters fill a field of 65. Where a title says "cut", the input is
    // longer than the field on purpose, as with 70 characters that arrive as 64. Some bodies
    // differ from the argument order: ASK_RANK_INFO writes the kind before the range, and
    // ASK_JPUSING drops its int.
    const std::vector<BuilderRow> rows = {
        {"ASK_DESTSERVERINFO (master, 64 characters)", 4001,
         [](cNet* n) { return n->SendMS_ASK_DESTSERVERINFO(1, std::string(64, 'a').c_str(), 0, "KR", 3); },
         Body().i32(1).text(std::string(64, 'a'), 65).u8(0).text("KR", 5).i32(3), true},
        {"ASK_LOGIN whole record", 10030, [&](cNet* n) { return n->SendCS_ASK_LOGIN(&login); },
         Body().bytes(&login, sizeof(login))},
        {"ASK_MAPKIND with the zone's server number", 9001, [](cNet* n) { return n->SendCS_ASK_MAPKIND(5, "acc"); },
         Body().i32(5).text("acc", 65).i32(728)},
        {"CONNECT_MOVECHAN", 9003, [&](cNet* n) { return n->SendCS_CONNECT_MOVECHAN(&move); },
         Body().i64(42).u16(9).i32(1234)},
        {"SET_WORLD", 10048, [](cNet* n) { return n->SendCS_SET_WORLD("w1", "a", "b"); },
         Body().text("w1", 51).text("a", 51).text("b", 1025)},
        {"ASK_SERVERTIME", 15028, [](cNet* n) { return n->SendCS_ASK_SERVERTIME(); }, Body()},
        {"SERVER_TIME", 15035, [](cNet* n) { return n->SendCS_SERVER_TIME(); }, Body()},
        {"KEEPTIME_EXPAND", 15055, [](cNet* n) { return n->SendCS_KEEPTIME_EXPAND(); }, Body()},
        {"CREATE_GAME_CHAR (cut to 64)", 9008,
         [](cNet* n) { return n->SendCS_CREATE_GAME_CHAR(7, 31, std::string(70, 'c').c_str()); },
         Body().i32(7).i32(31).text(std::string(64, 'c'), 65)},
        {"TARNEL_ITEM_NICKNAME_RESET", 11015, [](cNet* n) { return n->SendCS_TARNEL_ITEM_NICKNAME_RESET(8, "Neo"); },
         Body().i32(8).text("Neo", 65)},
        {"CHANGE_GREETING (cut to 512)", 11016,
         [](cNet* n) { return n->SendCS_CHANGE_GREETING(std::string(600, 'g').c_str()); },
         Body().text16(std::string(512, 'g'))},
        {"SET_MYPIC", 10019, [](cNet* n) { return n->SendCS_SET_MYPIC(2); }, Body().i32(2)},
        {"SET_OPTION", 12005, [&](cNet* n) { return n->SendCS_SET_OPTION(&option); }, Body().u8(1).u8(0).u8(2).u8(1)},
        {"CHAGE_OPTIONDATA", 13026, [](cNet* n) { return n->SendCS_CHAGE_OPTIONDATA(); }, Body()},
        {"ASK_AUTH_EXTERNAL", 15034, [](cNet* n) { return n->SendCS_ASK_AUTH_EXTERNAL(2, "token"); },
         Body().i32(2).i32(0).text("token", 257)},
        {"ASK_AUTH_EXTERNAL_LOGIN_CHECK", 15057, [](cNet* n) { return n->SendCS_ASK_AUTH_EXTERNAL_LOGIN_CHECK(); },
         Body().i32(0)},
        {"ASK_FACEBOOK_LINK", 15048,
         [](cNet* n) {
             // Two length rules meet in one call. The id is exactly at its limit of 64, since one
             // more character would be refused, while the 600 characters of the second text are
             // cut to 512 and still sent.
             return n->SendCS_ASK_FACEBOOK_LINK(std::string(64, 'i').c_str(), std::string(600, 't').c_str(), "Me");
         },
         Body().text(std::string(64, 'i'), 65).text(std::string(512, 't'), 513).text("Me", 65)},
        {"ASK_FACEBOOK_UNLINK", 15049, [](cNet* n) { return n->SendCS_ASK_FACEBOOK_UNLINK(); }, Body()},
        {"ASK_JPUID", 10050, [](cNet* n) { return n->SendCS_ASK_JPUID("a", "b"); }, Body().text("a", 65).text("b", 65)},
        {"ASK_JPUSING (the int is not sent)", 10051, [](cNet* n) { return n->SendCS_ASK_JPUSING(77, 5, "a", "b"); },
         Body().i64(77).text("a", 65).text("b", 65)},
        {"ACCOUNT_WITHDRAWAL", 12004, [](cNet* n) { return n->SendCS_ACCOUNT_WITHDRAWAL(); }, Body()},
        {"APP_REVIEW_REWARD", 10018, [](cNet* n) { return n->SendCS_APP_REVIEW_REWARD(true); }, Body().u8(1)},
        {"ASK_UPDATE_REWARD", 10015, [](cNet* n) { return n->SendCS_ASK_UPDATE_REWARD(1, 2); }, Body().i32(1).i32(2)},
        {"ASK_USERAUTOPLAYHISTORY_DISPLAY_END", 15024,
         [](cNet* n) { return n->SendCS_ASK_USERAUTOPLAYHISTORY_DISPLAY_END(); }, Body()},
        {"ASK_USER_RANK_INFO", 13021, [](cNet* n) { return n->SendCS_ASK_USER_RANK_INFO(); }, Body().i64(42)},
        {"ASK_RANK_INFO (kind first)", 10017,
         [](cNet* n) { return n->SendCS_ASK_RANK_INFO(-1, 50, eRANKING_GROUP_KIND_TIER); },
         Body().i32(2).i32(-1).i32(50)},
        {"ASK_UPDATE_ALLRANKREWARD", 10016, [](cNet* n) { return n->SendCS_ASK_UPDATE_ALLRANKREWARD(3); },
         Body().i32(3)},
        {"ASK_UPDATE_TOTALREWARD", 15025, [](cNet* n) { return n->SendCS_ASK_UPDATE_TOTALREWARD(1, 2, 3); },
         Body().i32(1).i32(2).i32(3)},
        {"ASK_HIGH_RANK_SCORE", 15043, [](cNet* n) { return n->SendCS_ASK_HIGH_RANK_SCORE(9); }, Body().i32(9)},
        {"RANKING_BOAST", 13025, [](cNet* n) { return n->SendCS_RANKING_BOAST(); }, Body()},
        {"ASK_NATIONPLAYER_LIKE", 10041, [](cNet* n) { return n->SendCS_ASK_NATIONPLAYER_LIKE(800); },
         Body().i64(42).i64(800)},
        {"ASK_NATIONLASTRANK", 10042, [](cNet* n) { return n->SendCS_ASK_NATIONLASTRANK("KOR"); },
         Body().text("KOR", 5)},
        {"ASK_NATIONLASTRANK 4 characters", 10042, [](cNet* n) { return n->SendCS_ASK_NATIONLASTRANK("ABCD"); },
         Body().text("ABCD", 5)},
        {"ASK_NATION_CODE_CHANGE", 10043, [](cNet* n) { return n->SendCS_ASK_NATION_CODE_CHANGE("JP", 1); },
         Body().text("JP", 5).i32(1)},
        {"ASK_HALL_OF_FAME", 10044, [](cNet* n) { return n->SendCS_ASK_HALL_OF_FAME(4); }, Body().i32(4)},
        {"ASK_NATION_RANK_WEEK", 10045, [](cNet* n) { return n->SendCS_ASK_NATION_RANK_WEEK(202501); },
         Body().i64(202501)},
        {"ASK_NATION_PLAYER_RANK_WEEK (week first)", 10046,
         [](cNet* n) { return n->SendCS_ASK_NATION_PLAYER_RANK_WEEK("KOR", 202501); },
         Body().i64(202501).text("KOR", 5)},
        {"EVENT_REWARD_SELF", 15051, [](cNet* n) { return n->SendCS_EVENT_REWARD_SELF(0x0102030405060708LL); },
         Body().i64(0x0102030405060708LL)},
        {"ACHIEVEMENT_LANDMARK_BOX_COMPLETE", 15076,
         [](cNet* n) { return n->SendCS_ACHIEVEMENT_LANDMARK_BOX_COMPLETE(6); }, Body().i32(6)},
        {"ACHIEVEMENT_LANDMARK_SET_STATE", 15077,
         [](cNet* n) { return n->SendCS_ACHIEVEMENT_LANDMARK_SET_STATE(6, 1); }, Body().i32(6).i32(1)},
        {"CHARACTER_COLLECTION_SET", 10052, [](cNet* n) { return n->SendCS_CHARACTER_COLLECTION_SET(1, 2, 3); },
         Body().i32(1).i32(2).i32(3)},
        {"CHARACTER_COLLECTION_USE_BUFF", 10053, [](cNet* n) { return n->SendCS_CHARACTER_COLLECTION_USE_BUFF(4, 1); },
         Body().i32(4).i32(1)},
        {"THREE_TIME_REWARD", 15082, [](cNet* n) { return n->SendCS_THREE_TIME_REWARD(); }, Body()},
        {"REQUEST_CUMLATIVE_LOGINTIME", 15137, [](cNet* n) { return n->SendCS_REQUEST_CUMLATIVE_LOGINTIME(); }, Body()},
        {"REQUEST_CUMLATIVE_LOGINTIME_REWARD", 15138,
         [](cNet* n) { return n->SendCS_REQUEST_CUMLATIVE_LOGINTIME_REWARD(); }, Body()},
        {"SUCCESS_PLAY_TUTORIAL one", 10047, [](cNet* n) { return n->SendCS_SUCCESS_PLAY_TUTORIAL(5, false, false); },
         Body().u16(1).i32(5).i32(1)},
        {"STORY_STAGE_START", 10035, [](cNet* n) { return n->SendCS_STORY_STAGE_START(10003, 2); },
         Body().i32(10003).i32(2)},
        {"STORY_STAGE_END whole record", 10036, [&](cNet* n) { return n->SendCS_STORY_STAGE_END(&result); },
         Body().bytes(&result, sizeof(result))},
        {"STORY_STAGE_USE_HIDDEN_BOX_CASH", 10037, [](cNet* n) { return n->SendCS_STORY_STAGE_USE_HIDDEN_BOX_CASH(); },
         Body()},
        {"STORY_EP_REWARD", 10038, [](cNet* n) { return n->SendCS_STORY_EP_REWARD(1, 3); }, Body().i32(1).i32(3)},
        {"REWARD_FREE_CUBE_REFILL", 15080, [](cNet* n) { return n->SendCS_REWARD_FREE_CUBE_REFILL(); }, Body()},
    };
    // The lambdas run here, not when the table is built. They hold login, move, option and result
    // by reference, so these records must stay alive and unchanged up to this call, or the bytes
    // sent would differ from the expected bodies built earlier.
    expectRows(rows);
}

TEST_F(AccountBuildersTest, MasterRequestTooLongShowsTheErrorBoxAndClosesTheMasterConnection) {
    // The later checks compare against this starting count, so they measure the boxes added by
    // this test and do not depend on the counter being zero.
    const int boxes = testprobe::errorDisconnectCount();
    // 65 characters and a terminator need 66 bytes, one more than the field has. The table sends
    // 64 characters through the same call.
    expectRefused([](cNet* n) { return n->SendMS_ASK_DESTSERVERINFO(1, std::string(65, 'a').c_str(), 0, "KR", 3); },
                  "account id of 65 characters");
    EXPECT_EQ(testprobe::errorDisconnectCount(), boxes + 1);
    EXPECT_EQ(testprobe::lastErrorDisconnectText(), "gs1203");
    EXPECT_EQ(testprobe::lastErrorDisconnectTitle(), "mg3822");
    EXPECT_FALSE(net->checkMasterScoket()) << "the master connection is closed";
    // The first refusal closed the master connection. It is marked open again so that the second
    // call is judged by its country code: "KOREA" fills all 5 bytes and leaves no room for the
    // terminator.
    net->setMasterConnected(true);
    expectRefused([](cNet* n) { return n->SendMS_ASK_DESTSERVERINFO(1, "acc", 1, "KOREA", 3); }, "code of 5");
    EXPECT_EQ(testprobe::errorDisconnectCount(), boxes + 2);
}

TEST_F(AccountBuildersTest, ProfilePictureKinds) {
    // Sets the picture kind the player already has, which makes asking for kind 1 a request
    // without a change.
    global->GetMyPlayerInfo()->UI.nMyPic = 1;
    expectRefused([](cNet* n) { return n->SendCS_SET_MYPIC(1); }, "the current kind");
    expectRefused([](cNet* n) { return n->SendCS_SET_MYPIC(4); }, "above 3");
    // With the lock on, the requested kind 2 is accepted but goes out as 3. The lock is taken off
    // again before the next call, where kind 0 is sent unchanged.
    global->getOption()->setChildChatLock(true);
    EXPECT_TRUE(net->SendCS_SET_MYPIC(2));
    global->getOption()->setChildChatLock(false);
    EXPECT_TRUE(net->SendCS_SET_MYPIC(0));
    // The list holds exactly two bodies, which also proves that the refused kinds 1 and 4 left
    // nothing behind.
    EXPECT_EQ(sent(10019), (Bodies{Body().i32(3).str(), Body().i32(0).str()})) << "3 under the restricted profile";
}

// The second int of the request is a sum of flags for the linked accounts, here 2 + 32 + 64 = 98
// with three ids set. Type 0 leaves the sum whole, type 1 takes out 2 (96), type 3 takes out 32
// (66) and type 5 takes out 64 (34).
TEST_F(AccountBuildersTest, LinkedAccountFlagsLeaveOutTheAccountBeingChanged) {
    global->setFacebookID("fb");
    global->setGoogleplusID("gp");
    global->setGamecenterID("gc");
    for (int type : {0, 1, 3, 5}) EXPECT_TRUE(net->SendCS_ASK_AUTH_EXTERNAL(type, ""));
    EXPECT_TRUE(net->SendCS_ASK_AUTH_EXTERNAL_LOGIN_CHECK());
    EXPECT_EQ(sent(15034), (Bodies{Body().i32(0).i32(98).zeros(257).str(), Body().i32(1).i32(96).zeros(257).str(),
                                   Body().i32(3).i32(66).zeros(257).str(), Body().i32(5).i32(34).zeros(257).str()}));
    // The login check changes no account, so it reports the full sum.
    EXPECT_EQ(sent(15057), (Bodies{Body().i32(98).str()}));
    // Resetting the Facebook id lowers the sum from 98 to 96, which ties the flag 2 to that
    // account.
    global->setFacebookID("");
    EXPECT_TRUE(net->SendCS_ASK_AUTH_EXTERNAL_LOGIN_CHECK());
    EXPECT_EQ(sent(15057).back(), Body().i32(96).str());
}

TEST_F(AccountBuildersTest, GuardsAndFieldLimitsRefuse) {
    // Both calls have arguments that would fit their fields, so the login state is what refuses
    // them.
    global->setIsLogin(false);
    expectRefused([](cNet* n) { return n->SendCS_ASK_AUTH_EXTERNAL_LOGIN_CHECK(); }, "login check logged out");
    expectRefused([](cNet* n) { return n->SendCS_ASK_FACEBOOK_LINK("id", "t", "n"); }, "link logged out");
    // Logged in again, so that the refusals from here on come from the arguments.
    global->setIsLogin(true);
    expectRefused([](cNet* n) { return n->SendCS_ASK_FACEBOOK_LINK(std::string(65, 'i').c_str(), "t", "n"); },
                  "a Facebook id too long is refused, not cut");
    // A nation code field has 5 bytes with the terminator: the table sends "ABCD", and a fifth
    // character is refused, not cut.
    expectRefused([](cNet* n) { return n->SendCS_ASK_NATIONLASTRANK("KOREA"); }, "nation code of 5");
    expectRefused([](cNet* n) { return n->SendCS_ASK_NATION_PLAYER_RANK_WEEK("KOREA", 1); }, "nation code of 5");
    expectRefused([](cNet* n) { return n->SendCS_ASK_MAPKIND(5, std::string(65, 'a').c_str()); }, "account of 65");
    // The world field is 51 bytes wide, so 50 characters are the longest name that fits.
    expectRefused([](cNet* n) { return n->SendCS_SET_WORLD(std::string(51, 'w').c_str(), "", ""); }, "world of 51");
    expectRefused([](cNet* n) { return n->SendCS_TARNEL_ITEM_NICKNAME_RESET(8, std::string(65, 'n').c_str()); },
                  "nickname of 65");
    expectRefused([](cNet* n) { return n->SendCS_ASK_JPUID(std::string(65, 'j').c_str(), ""); }, "JP id of 65");
    // The builders that copy from a caller's record must refuse a null pointer before reading from
    // it.
    expectRefused([](cNet* n) { return n->SendCS_ASK_LOGIN(nullptr); }, "no login record");
    expectRefused([](cNet* n) { return n->SendCS_CONNECT_MOVECHAN(nullptr); }, "no move record");
    expectRefused([](cNet* n) { return n->SendCS_SET_OPTION(nullptr); }, "no option record");
    expectRefused([](cNet* n) { return n->SendCS_STORY_STAGE_END(nullptr); }, "no stage result");
    // expectRefused hands back the reason the builder reported, so the wording can be checked as
    // well as the refusal.
    const std::string reason =
        expectRefused([](cNet* n) { return n->SendCS_TARNEL_ITEM_CARD_MIX(1, false, nullptr, false); }, "card mix");
    EXPECT_NE(reason.find("nothing is sent"), std::string::npos) << "the caller is told, not left guessing";
    // A null code differs from one that is too long: the request is sent with five zero bytes. As
    // this is the one body recorded under 10042, the refused "KOREA" above sent nothing.
    EXPECT_TRUE(net->SendCS_ASK_NATIONLASTRANK(nullptr)) << "an absent code is an empty field";
    EXPECT_EQ(sent(10042), (Bodies{Body().zeros(5).str()}));
}

TEST_F(AccountBuildersTest, BusyIndicatorOfTheRequestsThatWaitForTheirAnswer) {
    const std::vector<std::pair<const char*, std::function<bool(cNet*)>>> rows = {
        {"CHAGE_OPTIONDATA", [](cNet* n) { return n->SendCS_CHAGE_OPTIONDATA(); }},
        {"EVENT_REWARD_SELF", [](cNet* n) { return n->SendCS_EVENT_REWARD_SELF(1); }},
        {"REQUEST_CUMLATIVE_LOGINTIME", [](cNet* n) { return n->SendCS_REQUEST_CUMLATIVE_LOGINTIME(); }},
    };
    for (const auto& row : rows) {
        // Takes down the indicator of the previous row. Without this a row could pass on an
        // indicator that another request had raised, which is why the next line stops the test if
        // one is still there.
        manager->BuildIndicator(false);
        ASSERT_FALSE(indicatorShown());
        EXPECT_TRUE(row.second(net)) << row.first;
        EXPECT_TRUE(indicatorShown()) << row.first;
    }
    manager->BuildIndicator(false);
    // The counter-example: this request is sent as well, but leaves the indicator down.
    EXPECT_TRUE(net->SendCS_THREE_TIME_REWARD());
    EXPECT_FALSE(indicatorShown()) << "the other requests of this family do not";
}

TEST_F(AccountBuildersTest, OneTutorialReportedOrItsScriptIndexClearedAPointOneSecondLater) {
    // The object is not used by name; it is here to exist while the calls below clear script
    // indexes, including the clearing that happens some frames later.
    CScriptMgr scripts;
    // The first flag picks the part, true for part 2, and the second turns on the check against
    // tutorials already played. With the check on, a sent tutorial is also registered, saved and
    // logged.
    EXPECT_TRUE(net->SendCS_SUCCESS_PLAY_TUTORIAL(5, true, true));
    EXPECT_EQ(tutorials(sent(10047).back()), (std::vector<std::pair<int, int>>{{5, 2}}));
    EXPECT_EQ(testprobe::tutorialCalls().sentTutorials, (std::vector<int>{5}));
    EXPECT_EQ(testprobe::tutorialCalls().sentTutorialFlags, (std::vector<bool>{false})) << "registered with 'not second'";
    EXPECT_EQ(testprobe::tutorialCalls().saveRegSendCount, 1);
    EXPECT_TRUE(cCallTrace::contains("TovikLogAPI::CompleteTutorial(5,2)"));

    // Number 1000 is not reported to the server: the call returns as refused, and its script index
    // is cleared later instead.
    expectRefused([](cNet* n) { return n->SendCS_SUCCESS_PLAY_TUTORIAL(1000, false, false); }, "number 1000");
    EXPECT_TRUE(testprobe::tutorialCalls().clearedScriptIndexes.empty()) << "not at once";
    // Six frames of 0.02 s make 0.12 s, just past the delay of 0.1 s.
    gfx::test::stepFrames(6, 0.02f);
    EXPECT_EQ(testprobe::tutorialCalls().clearedScriptIndexes, (std::vector<int>{1000})) << "0.1 s later";

    // Flag 2 on tutorial 6 blocks a checked report of part 2 but not of part 1. Flag 1, set on
    // tutorial 7 below, blocks part 1 as well.
    global->m_mapPlayedTutorialFlag[6] = static_cast<eTUTORIAL_FLAG>(2);
    EXPECT_TRUE(net->SendCS_SUCCESS_PLAY_TUTORIAL(6, false, true)) << "part 2 played: part 1 still counts";
    expectRefused([](cNet* n) { return n->SendCS_SUCCESS_PLAY_TUTORIAL(6, true, true); }, "played in any part");
    EXPECT_TRUE(net->SendCS_SUCCESS_PLAY_TUTORIAL(6, true, false)) << "without the check it goes out";
    global->m_mapPlayedTutorialFlag[7] = static_cast<eTUTORIAL_FLAG>(1);
    expectRefused([](cNet* n) { return n->SendCS_SUCCESS_PLAY_TUTORIAL(7, false, true); }, "finished for good");

    // Without a current scene there is nothing to wait on, so index 2000 is already cleared when
    // the call returns and no frames are stepped.
    manager->setCurScene(nullptr);
    expectRefused([](cNet* n) { return n->SendCS_SUCCESS_PLAY_TUTORIAL(2000, false, false); }, "no scene");
    EXPECT_EQ(testprobe::tutorialCalls().clearedScriptIndexes.back(), 2000) << "without a current scene at once";
}

// In the list form one value carries both facts: half of it, rounded down, is the number, and an
// odd value means part 2. So 7 is tutorial 3 part 2, 8 is tutorial 4 part 1, and 10 and 11 are
// both parts of tutorial 5.
TEST_F(AccountBuildersTest, SeveralTutorialsEncodeNumberAndPartInOneValue) {
    CScriptMgr scripts;
    // One value of each sort: -1 is dropped, 7 is listed as (3, 2), and 2001 stands for number
    // 1000, which is not listed but has its script index cleared after the delay.
    std::vector<int> values{-1, 7, 2001};
    EXPECT_TRUE(net->SendCS_SUCCESS_PLAY_TUTORIAL(values, false));
    EXPECT_EQ(tutorials(sent(10047).back()), (std::vector<std::pair<int, int>>{{3, 2}}));
    EXPECT_TRUE(testprobe::tutorialCalls().sentTutorials.empty()) << "no check: nothing registered";
    gfx::test::stepFrames(6, 0.02f);
    EXPECT_EQ(testprobe::tutorialCalls().clearedScriptIndexes, (std::vector<int>{1000}));

    // With the check on, value 8 is dropped because tutorial 4 has flag 1, and the other two
    // values still go out in one message.
    global->m_mapPlayedTutorialFlag[4] = static_cast<eTUTORIAL_FLAG>(1);
    values = {8, 10, 11};
    EXPECT_TRUE(net->SendCS_SUCCESS_PLAY_TUTORIAL(values, true));
    EXPECT_EQ(tutorials(sent(10047).back()), (std::vector<std::pair<int, int>>{{5, 1}, {5, 2}}))
        << "8 is tutorial 4, played";
    EXPECT_EQ(testprobe::tutorialCalls().sentTutorials, (std::vector<int>{5, 5}));
    // Registered as true for part 1 and false for part 2, in list order. Two tutorials still cause
    // a single save.
    EXPECT_EQ(testprobe::tutorialCalls().sentTutorialFlags, (std::vector<bool>{true, false}));
    EXPECT_EQ(testprobe::tutorialCalls().saveRegSendCount, 1);
    EXPECT_TRUE(cCallTrace::contains("TovikLogAPI::CompleteTutorial(5,1)"));

    // -3 is dropped and 4000 means number 2000, which is not listed either. With an empty list the
    // call refuses before sending or saving, so the save count stays at 1 from the call before.
    values = {-3, 4000};
    expectRefused([&](cNet* n) { return n->SendCS_SUCCESS_PLAY_TUTORIAL(values, true); }, "nothing to list");
    EXPECT_EQ(testprobe::tutorialCalls().saveRegSendCount, 1) << "nothing saved either";
}

}  // namespace
