// @file The Facebook and game-service channels against the Java stand-ins in a real JVM.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ChannelFixture.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "data/cFriendInfo.h"
#include "platform/cFacebookMessagePopup.h"
#include "platform/cKZAcount.h"
#include "platform/cKZFacebook.h"
#include "platform/cKZOSSocial.h"
#include "platform/cOSSocialMessagePopup.h"
#include "support/SentRecord.h"
#include "support/TestJvm.h"
#include "ui/cMessageBox.h"

namespace {

constexpr const char* kOnResultSignature = "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

class ChannelsJvm : public channel_test::ChannelFixture {
protected:
    static void SetUpTestSuite() {
        ASSERT_NE(testjvm::attach(), nullptr);
        // Binds the Java method through which answers enter native code. The signature stands for
        // two ints and three strings returning void, and it must match the Java declaration
        // exactly or registration fails.
        ASSERT_TRUE(testjvm::registerNatives({{"com/velmora/Y4/VelmoraS/KZResult", "NativeOnResult", kOnResultSignature}}));
    }
    void SetUp() override {
        ChannelFixture::SetUp();
        ASSERT_NE(testjvm::attach(), nullptr);
        testjvm::resetJavaSide();
        g = cSingleton<cGlobal>::sharedClass();
        // The ids sit in a global singleton; one left over would let a check pass without any
        // answer having arrived.
        g->clearGlobalFacebookInfo();
        g->setGoogleplusID(std::string());
        // authReports() reads the report type out of the message bytes, so the bytes have to be
        // recorded and not just the message ids.
        net->setRecordSentBytes(true);
    }
    void TearDown() override {
        // Read before the reset, while the Java side still holds the state of this test.
        EXPECT_EQ(testjvm::answerFailures(), 0);
        testjvm::resetJavaSide();
        g->clearGlobalFacebookInfo();
        g->setGoogleplusID(std::string());
        // The chat lock blocks Facebook connects, so leaving it on would break the tests that
        // follow.
        if (cOption* option = g->getOption()) option->setChildChatLock(false);
        net->setRecordSentBytes(false);
        ChannelFixture::TearDown();
    }
    /// Delivers every queued answer (each may queue more); answers how many ran.
    static int deliverAll() {
        // The limit of 50 ends the loop even if answers keep queuing new ones.
        int count = 0;
        while (count < 50 && testjvm::deliverNextAnswer()) ++count;
        return count;
    }
    // Keeps the log lines that begin with the prefix, in call order; the dot in a prefix such as
    // KZFacebook. ties the match to one class.
    static std::vector<std::string> calls(const char* prefix) {
        std::vector<std::string> out;
        for (const std::string& line : testjvm::logLines())
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
    /// The types of the 15034 reports sent, in order.
    std::vector<int> authReports() const {
        std::vector<int> types;
        for (const cNet::SentMessage& message : net->getSentMessages()) {
            // The type is four bytes at offset 16, so a message needs at least 20 bytes before it
            // can be read.
            if (message.id != 15034 || message.bytes.size() < 20) continue;
            int32_t type = 0;
            // Copying avoids a misaligned read from the byte buffer.
            std::memcpy(&type, message.bytes.data() + 16, 4);
            types.push_back(type);
        }
        return types;
    }
    // Both flags are set together, the login in the globals and the connection in the net object;
    // the base TearDown clears them again.
    void logIn() {
        g->setIsLogin(true);
        net->setServerConnected(true);
    }

    cGlobal* g = nullptr;
};

TEST_F(ChannelsJvm, BothIdsReceivedWhileLoggedOutAreReportedAfterTheNextLogin) {
    // One connect leads to two answers: 0x2001 for the connect itself, then 0x2006 for the profile
    // request it triggers. The id and nickname checked below are there once both have run.
    cKZFacebook::connect(0);
    EXPECT_TRUE(indicatorShown());
    deliverAll();
    EXPECT_EQ(calls("VelmoraS.connectToChannel"), std::vector<std::string>{"VelmoraS.connectToChannel(0x2001, 1)"});
    EXPECT_EQ(calls("KZFacebook."), std::vector<std::string>{"KZFacebook.requestMyProfile(0x2006)"});
    EXPECT_EQ(g->getFacebookID(), "100000000000001");
    EXPECT_EQ(g->getFacebookNickName(), "Test Player");
    EXPECT_NE(shown(cFacebookMessagePopup::kTagSuccess), nullptr);
    EXPECT_FALSE(indicatorShown());

    cKZOSSocial::getMyProfile(0);
    deliverAll();
    EXPECT_EQ(g->getGoogleplusID(), "g-test-0001");
    EXPECT_NE(shown(cOSSocialMessagePopup::kTagSuccess), nullptr);
    cKZFacebook::getMyProfile(0);  // a newer Facebook report replaces the pending one
    deliverAll();
    EXPECT_TRUE(authReports().empty()) << "nothing is sent while logged out";

    logIn();
    cSingleton<cNavigationSystem>::sharedClass()->sendAllRegistAfterLoginMessage();
    std::vector<int> types = authReports();
    // Sorted because the order in which pending messages are sent is not under test. A Facebook
    // profile alone yields 0 and 4, as the logged-in part below shows, so 2 comes from the game
    // service.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<int>{0, 2, 4})) << "one report per type (the game-center id too), none lost";

    // Drops the reports just checked, so that the next comparison sees only those sent directly
    // while logged in.
    net->clearSentMessages();
    cKZFacebook::getMyProfile(0);
    deliverAll();
    EXPECT_EQ(authReports(), (std::vector<int>{0, 4})) << "logged in: sent at once";
    bool linked = false;
    for (const cNet::SentMessage& message : net->getSentMessages()) linked = linked || message.id == 15048;
    EXPECT_TRUE(linked) << "the server learns the link";
}

TEST_F(ChannelsJvm, EachFacebookConnectAnswerTakesItsPath) {
    struct Row {
        const char* config;
        std::vector<std::string> velmora;  ///< the SDK session calls after the connect
        int box;                           ///< the message box shown, 0 none
    };
    // The result code picks the path first: 0x20001 and 0x10001 both disconnect but show different
    // boxes. For 0x50003 the connectOptions keys decide: key 1 is selected without a box, key 3
    // offers a new account, and an object without options counts as a failure.
    const Row rows[] = {
        {"state.0x2001.result=0x20001\n", {"VelmoraS.disconnectFromChannel(0x2003, 1)"}, cFacebookMessagePopup::kTagCancel},
        {"state.0x2001.result=0x10001\n", {"VelmoraS.disconnectFromChannel(0x2003, 1)"}, cFacebookMessagePopup::kTagFailure},
        {"state.0x2001.result=0x50003\nstate.0x2001.json={\"connectOptions\":{\"1\":{}}}\n",
         {"VelmoraS.selectChannelConnectOption(0x2004, 1)"}, 0},
        {"state.0x2001.result=0x50003\nstate.0x2001.json={\"connectOptions\":{\"3\":{}}}\n", {},
         cFacebookMessagePopup::kTagNewAccount},
        {"state.0x2001.result=0x50003\nstate.0x2001.json={}\n", {}, cFacebookMessagePopup::kTagFailure},
    };
    for (const Row& row : rows) {
        testjvm::resetJavaSide();
        // Answers to 0x2003 and 0x2004 are switched off, so each chain stops at its follow-up call
        // and no later answer adds calls or boxes to the row.
        testjvm::loadConfig(std::string(row.config) + "state.0x2004.answer=false\nstate.0x2003.answer=false\n");
        cKZFacebook::connect(0);
        deliverAll();
        std::vector<std::string> session = calls("VelmoraS.");
        // The log is in call order, so its first entry is the connect. The last two rows then
        // expect an empty list.
        session.erase(session.begin());  // the connect itself
        EXPECT_EQ(session, row.velmora) << row.config;
        if (row.box) {
            EXPECT_NE(shown(row.box), nullptr) << row.config;
        }
        EXPECT_EQ(shown(cFacebookMessagePopup::kTagSuccess), nullptr) << row.config;
        // Clears the boxes by tag, otherwise one from this row could satisfy or spoil the check of
        // the next.
        for (int tag : {514, 515, 523}) popups()->removeChildByTag(tag, true);
    }
}

TEST_F(ChannelsJvm, AFacebookAccountOfAnotherPlayerStartsItsAccountCheckOnlyForThePlayersConnect) {
    // Both connect states get the same scripted answer, so the two connects below differ only in
    // the argument passed.
    testjvm::loadConfig("state.0x2001.result=0x50002\nstate.0x2001.json={\"loadPlayerID\":\"P9\",\"loadRegion\":\"EU\"}\n"
                        "state.0x2002.result=0x50002\nstate.0x2002.json={\"loadPlayerID\":\"P9\",\"loadRegion\":\"EU\"}\n");
    cKZFacebook::connect(2);
    deliverAll();
    EXPECT_EQ(cKZAcount::pInstance, nullptr) << "the start-up's connect does not check";
    cKZFacebook::connect(0);
    deliverAll();
    ASSERT_NE(cKZAcount::pInstance, nullptr);
    // A check started from Facebook has type 3; the game-service test further down gets type 1 for
    // the same kind of answer.
    EXPECT_EQ(cKZAcount::pInstance->getType(), 3);
    EXPECT_EQ(cKZAcount::pInstance->getExtra(), "");
}

TEST_F(ChannelsJvm, UnderThirteenFacebookCannotBeConnected) {
    ASSERT_NE(g->getOption(), nullptr);
    g->getOption()->setChildChatLock(true);
    cKZFacebook::connect(0);
    // The refusal comes before anything is shown or sent: no indicator appears and no SDK call is
    // logged.
    EXPECT_FALSE(indicatorShown());
    EXPECT_TRUE(calls("VelmoraS.").empty());
}

TEST_F(ChannelsJvm, TheFriendsAnswerTakesAtMostFiveHundredAndOnlyIntoAnEmptyMap) {
    std::string friends = "{\"friends\":[";
    // Builds F0 to F599, 100 more than are accepted. The comma goes before every entry except the
    // first, which keeps the JSON valid.
    for (int i = 0; i < 600; ++i) {
        friends += (i ? "," : "") + std::string("{\"playerID\":\"F") + std::to_string(i) +
                   "\",\"facebookID\":\"fb" + std::to_string(i) + "\",\"name\":\"N" + std::to_string(i) + "\"}";
    }
    friends += "]}";
    testjvm::setConfig("KZFacebook.requestFriends.json", friends.c_str());
    g->clearGlobalFacebookInfo();
    cGlobal::FriendDataMap* map = g->getFriendData();
    ASSERT_NE(map, nullptr);
    // The answer is taken only into an empty map, so a leftover friend would make the whole test
    // meaningless.
    ASSERT_TRUE(map->empty());
    cKZFacebook::getFriendList();
    deliverAll();
    ASSERT_EQ(map->size(), 500u);
    // F499 is the last entry accepted, since counting starts at F0.
    EXPECT_EQ((*map)["F499"]->getSnsUID(), "fb499");
    EXPECT_EQ((*map)["F0"]->getNickName(), "N0");
    EXPECT_TRUE((*map)["F0"]->getIsFriend());
    // Uses count() because operator[] would insert an entry for the missing key and change the
    // size compared further down.
    EXPECT_EQ(map->count("F500"), 0u);
    // The test is logged out, so the friend-list request waits among the messages registered for
    // after login.
    bool pending = false;
    for (const auto& entry : cSingleton<cNavigationSystem>::sharedClass()->getRegistAfterLoginMessages())
        pending = pending || entry.key == WorkingRegistry::CS_ASK_FRIEND_LIST;
    EXPECT_TRUE(pending) << "the friend list is asked for after login";

    // The map now holds 500 friends, so X must not be added, nor the existing entries replaced.
    testjvm::setConfig("KZFacebook.requestFriends.json", "{\"friends\":[{\"playerID\":\"X\"}]}");
    cKZFacebook::getFriendList();
    deliverAll();
    EXPECT_EQ(map->size(), 500u) << "a second answer is ignored";
    g->clearGlobalFacebookInfo();
}

TEST_F(ChannelsJvm, TheStartUpsGameServiceAnswerAfterTheWaitStillFetchesTheProfileSilently) {
    // With argument 1 the connect shows neither an indicator nor a success box, yet its answer
    // still leads to the profile request 0x4007 and the id is stored.
    cKZOSSocial::connect(1);
    EXPECT_FALSE(indicatorShown());
    deliverAll();
    EXPECT_EQ(calls("KZGooglePlus."), std::vector<std::string>{"KZGooglePlus.requestMyProfile(0x4007)"});
    EXPECT_EQ(g->getGoogleplusID(), "g-test-0001");
    EXPECT_EQ(shown(cOSSocialMessagePopup::kTagSuccess), nullptr) << "nothing else is shown";
}

TEST_F(ChannelsJvm, EachGameServiceConnectAnswerTakesItsPath) {
    struct Row {
        const char* config;
        int box;
    };
    // Two results, 0x20001 and 0x70001, end without a box. The last row names a player but no
    // region, which is treated as a failure; with both present, as after the loop, an account
    // check starts.
    const Row rows[] = {
        {"state.0x4001.result=0x50003\n", cOSSocialMessagePopup::kTagNewAccount},
        {"state.0x4001.result=0x10004\n", cOSSocialMessagePopup::kTagFailure},
        {"state.0x4001.result=0x20001\n", 0},
        {"state.0x4001.result=0x70001\n", 0},
        {"state.0x4001.result=0x50002\nstate.0x4001.json={\"loadPlayerID\":\"P9\"}\n", cOSSocialMessagePopup::kTagFailure},
    };
    for (const Row& row : rows) {
        testjvm::resetJavaSide();
        testjvm::loadConfig(row.config);
        cKZOSSocial::connect(0);
        deliverAll();
        for (int tag : {519, 520, 523}) {
            // All three tags are checked in each row, so an extra box fails as surely as a missing
            // one. For a row with box 0 no tag matches and none may be shown.
            EXPECT_EQ(shown(tag) != nullptr, tag == row.box) << row.config << " box " << tag;
            popups()->removeChildByTag(tag, true);
        }
    }
    testjvm::loadConfig("state.0x4001.result=0x50002\nstate.0x4001.json={\"loadPlayerID\":\"P9\",\"loadRegion\":\"US\"}\n");
    cKZOSSocial::connect(0);
    deliverAll();
    ASSERT_NE(cKZAcount::pInstance, nullptr);
    EXPECT_EQ(cKZAcount::pInstance->getType(), 1);
}

TEST_F(ChannelsJvm, ConnectOptionTypeZeroDoesNothingAndLogoutWhileLoggedOutSendsNothing) {
    for (int result : {0, 0x10001}) {
        // Calls the native handler directly, without a Java answer, to control the JSON exactly.
        // An explicit type 0 shows no failure box whether the result is 0 or 0x10001.
        cKZResult::onResult(0x4004, result, "", "", "{\"type\":0}");
        EXPECT_EQ(shown(cOSSocialMessagePopup::kTagFailure), nullptr) << result;
    }
    // Here the result is 0 as well, so the box comes from the absent type alone.
    cKZResult::onResult(0x4004, 0, "", "", "{}");
    EXPECT_NE(shown(cOSSocialMessagePopup::kTagFailure), nullptr) << "no type is a failure";

    g->setGoogleplusID("g-1");
    // The log call may have been made earlier, so only the increase of one is compared.
    const int logsBefore = testjvm::callCount("Gateway.JVelmoraSendLog");
    cKZOSSocial::logout();
    EXPECT_EQ(g->getGoogleplusID(), "");
    EXPECT_TRUE(authReports().empty());
    EXPECT_EQ(testjvm::callCount("Gateway.JVelmoraSendLog"), logsBefore + 1) << "the log-out is logged";

    // Now logged in and connected, the same clearing of the id also produces a report, of type 3.
    logIn();
    g->setGoogleplusID("g-2");
    cKZOSSocial::disconnect();
    deliverAll();
    EXPECT_EQ(authReports(), std::vector<int>{3}) << "logged in, the server hears of the log-out";
}

TEST_F(ChannelsJvm, PostsAndInvitationsGoToTheirJavaMethodsAndTheirAnswersAreShown) {
    // The state is given as a number and reaches Java as the text 0x2010; message and path arrive
    // unchanged.
    cKZFacebook::facebookPostImage(0x2010, "look", "/tmp/facebookCaptureImage.jpg");
    EXPECT_TRUE(indicatorShown());
    deliverAll();
    EXPECT_EQ(testjvm::lastArgs("KZFacebook.sharetoFacebook"),
              (std::vector<std::string>{"0x2010", "look", "/tmp/facebookCaptureImage.jpg"}));
    cMessageBox* box = shown<cMessageBox>(cMessageBox::kMessageBoxTag);
    ASSERT_NE(box, nullptr) << "post success";
    EXPECT_FALSE(indicatorShown());

    cKZFacebook::inviteFriends();
    deliverAll();
    const std::vector<std::string> args = testjvm::lastArgs("KZFacebook.RequestGame");
    // Fatal, because args[0] is read next and would be out of range on an empty list.
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[0], "0x200E");
    EXPECT_NE(shown(cFacebookMessagePopup::kTagInvite), nullptr);
}

}  // namespace
