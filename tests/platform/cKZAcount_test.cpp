// @file The account checks over the master-server stand-in: state order, answers, time-outs over stepped time.
#include "platform/cKZAcount.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ChannelFixture.h"
#include "data/cPlayer.h"
#include "net/CCommMsg.h"
#include "platform/AcountMessages.h"
#include "platform/cAccountJPPopup.h"
#include "platform/cAccountPopup.h"
#include "platform/cKZJPAcount.h"
#include "platform/cKZLog.h"
#include "platform/cOSSocialMessagePopup.h"
#include "platform/cOTPCodeMessagePopup.h"
#include "support/ProbeRecorder.h"
#include "support/SentRecord.h"

namespace {

using channel_test::AccountCheckFixture;

// A check ends by itself and clears pInstance, often before a test can look at its last state. The
// fixture therefore keeps its own reference to the check and samples its state while time runs, so
// that tests can compare the full list of states.
class AccountCheckTest : public AccountCheckFixture {
protected:
    void SetUp() override {
        AccountCheckFixture::SetUp();
        loadTexts({{"mg2276", "Transfer failed"},
                   {"mg1303", "Play Games"},
                   {"mg2223", "##CIDName## on ##ConnectedServerName## is closed"}});
    }
    void TearDown() override {
        // Gives up the reference to the check before the base fixture takes down what the check
        // was using.
        watch(nullptr);
        AccountCheckFixture::TearDown();
    }
    /// Starts a check and keeps it to watch its states.
    void start(int type, const std::string& player, const std::string& extra = std::string()) {
        states.clear();
        cKZAcount::startAcountInfo(type, player, "us", extra);
        // If the check has already ended inside startAcountInfo, pInstance is null, nothing is
        // watched and the list of states stays empty.
        watch(cKZAcount::pInstance);
        if (watched) states.push_back(watched->getState());
    }
    // The new check is retained before the old one is released, so passing the same check twice
    // can't destroy it. Null just drops the current one.
    void watch(cKZAcount* check) {
        if (check) check->retain();
        if (watched) watched->release();
        watched = check;
    }
    /// Runs the check and records every state it passes through.
    bool runCheck(const std::function<bool()>& done) {
        // The state is sampled before done() is asked, so the state that ends the wait is in the
        // list as well. Repeats are dropped, and a state entered and left between two samples is
        // not seen.
        return runUntil([&]() {
            if (watched && states.back() != watched->getState()) states.push_back(watched->getState());
            return done();
        });
    }
    // Starts with the state found right after the start, which is why the expected lists begin
    // with 1.
    std::vector<int> states;
    cKZAcount* watched = nullptr;  ///< retained
};

TEST(AcountMessagesTest, TheMasterRequestsHaveTheirGoldenBytes) {
    CCM_ASK_SNSUID_INFO sns;
    ASSERT_TRUE(sns.Set(428, "P2"));
    ASSERT_EQ(sns.m_Msg.GetBodyLength(), CCM_ASK_SNSUID_INFO::kBodySize);
    std::string body(sns.m_Msg.GetData() + CCommMsg::kHeaderSize, CCM_ASK_SNSUID_INFO::kBodySize);
    // 428 is 0x1AC, stored low byte first as AC 01 00 00. The id's text fills bytes 4 to 68,
    // padded with zeros, and byte 69 is the flag: 70 bytes in all.
    std::string expected("\xAC\x01\x00\x00P2", 6);
    expected.resize(69, '\0');
    expected += '\x01';
    EXPECT_EQ(body, expected);

    CCM_ASK_JPUID uid;
    ASSERT_TRUE(uid.Set(0, "gs", "dk", "pid", 1));
    ASSERT_EQ(uid.m_Msg.GetBodyLength(), CCM_ASK_JPUID::kBodySize);
    const char* b = uid.m_Msg.GetData() + CCommMsg::kHeaderSize;
    // Two 4-byte numbers, 0 and the flag 1, come before the texts. Each text takes 65 bytes, which
    // puts them at 8, 73 and 138 and the end at 203.
    EXPECT_EQ(std::string(b, 8), std::string("\0\0\0\0\x01\0\0\0", 8));
    EXPECT_STREQ(b + 8, "gs");
    EXPECT_STREQ(b + 73, "dk");
    EXPECT_STREQ(b + 138, "pid");

    CCM_ASK_JPUSING use;
    ASSERT_TRUE(use.Set(0x0102030405060708LL, 0, "gs", "dk", "pid"));
    ASSERT_EQ(use.m_Msg.GetBodyLength(), CCM_ASK_JPUSING::kBodySize);
    const char* u = use.m_Msg.GetData() + CCommMsg::kHeaderSize;
    // The 8-byte id is stored low byte first, followed by a 4-byte zero. The texts therefore begin
    // at 12, four bytes later than in the request above, and the body is 207 bytes long.
    EXPECT_EQ(std::string(u, 12), std::string("\x08\x07\x06\x05\x04\x03\x02\x01\0\0\0\0", 12));
    EXPECT_STREQ(u + 12, "gs");
    EXPECT_STREQ(u + 77, "dk");
    EXPECT_STREQ(u + 142, "pid");
}

TEST_F(AccountCheckTest, ATransferCodeCheckWalksItsStatesInOrderAndShowsTheAccountFound) {
    start(4, "P2", "12345678");
    EXPECT_TRUE(indicatorShown()) << "a check by the player shows the waiting indicator";
    ASSERT_TRUE(runCheck([&]() { return shown<cAccountPopup>(510) != nullptr; }));
    // State 4 is the last one on success; state 5 appears only in the runs that fail.
    EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(cKZAcount::pInstance, nullptr) << "the answer ends the check";
    ASSERT_EQ(server.count(4002), 1);
    const std::string ask = server.last(4002);
    ASSERT_EQ(ask.size(), 70u);
    int32_t serverNum = -1;
    // Copied out with memcpy because the bytes of a string need not be aligned for an int.
    std::memcpy(&serverNum, ask.data(), 4);
    EXPECT_EQ(serverNum, cSingleton<cZoneManager>::sharedClass()->getServerNum("w01"));
    EXPECT_STREQ(ask.data() + 4, "P2");
    EXPECT_EQ(ask[69], 1);
    cAccountPopup* popup = shown<cAccountPopup>(510);
    EXPECT_EQ(popup->getAcountType(), 4);
    EXPECT_FALSE(indicatorShown());
}

// The answer is the same for both checks and the type decides how it is told: type 4 opens a
// message box with code 102, type 2 reports to the platform side without a box being expected.
TEST_F(AccountCheckTest, AnAnswerWithoutAnAccountTellsEachTypeItsOwnWay) {
    server.script().accountFound = 0;
    start(4, "P2", "12345678");
    ASSERT_TRUE(runCheck([&]() { return shown(cOTPCodeMessagePopup::kTagFailure) != nullptr; }));
    EXPECT_EQ(shown(cOTPCodeMessagePopup::kTagFailure)->getBody(), "Transfer failed\nCode.102");

    // Cleared so that the last entry below comes from the second check.
    seen.clear();
    start(2, "P2");
    ASSERT_TRUE(runCheck([&]() { return cKZAcount::pInstance == nullptr; }));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().state, 0x4005) << "the start-up's check answers option 2 without asking";
    EXPECT_EQ(seen.back().message, "selectChannelConnectOption(II)V");
}

// Each row silences one answer and names the state in which the check then waits: 3 without the
// answer to 4000, 4 without message 16001.
TEST_F(AccountCheckTest, SilenceOfMoreThanFifteenSecondsEndsTheCheckAndFifteenExactlyDoesNot) {
    const struct {
        int silentId;
        int waitState;
    } rows[] = {{4000, 3}, {16001, 4}};
    for (const auto& row : rows) {
        // Drops the previous row's connections, so the second check starts on a new one.
        server.closeClients();
        server.script().silent = {row.silentId};
        start(1, "P2");
        ASSERT_TRUE(runCheck([&]() { return cKZAcount::pInstance && cKZAcount::pInstance->getState() == row.waitState; }));
        if (row.waitState == 4) {
            ASSERT_TRUE(server.waitFor(4002, 1));
        }
        cKZAcount* check = cKZAcount::pInstance;
        const float before = check->getSilence();
        EXPECT_LT(before, 0.5f);
        // Frames of 0.25 s add up exactly: the silence reaches 15.0 s and the check still waits.
        const int frames = static_cast<int>((15.0f - before) / 0.25f);
        for (int i = 0; i < frames; ++i) gfx::test::stepFrame(0.25f);
        // An exact comparison is possible only from zero: 60 frames of 0.25 add up to 15.0 without
        // rounding. From 0.4 the count is cut to 58 frames and the silence stands at 14.9.
        if (before == 0.0f) {
            EXPECT_EQ(check->getSilence(), 15.0f);
        }
        EXPECT_EQ(cKZAcount::pInstance, check) << row.silentId;
        EXPECT_EQ(check->getState(), row.waitState);
        // The silence is now above 14.75 and at most 15.0, so this frame takes it past the limit:
        // 15.0 becomes 15.25, 14.9 becomes 15.15.
        gfx::test::stepFrame(0.25f);
        gfx::test::stepFrame(0.25f);
        EXPECT_EQ(cKZAcount::pInstance, nullptr) << "more than 15 s ends it: " << row.silentId;
        EXPECT_NE(shown(cOSSocialMessagePopup::kTagFailure), nullptr) << row.silentId;
        // Removed so that the next row can't pass on this row's message.
        popups()->removeChildByTag(cOSSocialMessagePopup::kTagFailure, true);
        gfx::test::stepFrames(2, 0.02f);
    }
}

TEST_F(AccountCheckTest, AnInactiveServerShowsTheMaintenanceMessageWithItsCode) {
    putServerState("off");
    start(1, "P2");
    ASSERT_TRUE(runCheck([&]() { return cKZAcount::pInstance == nullptr; }));
    // Goes from 2 to 5 without 3 and 4, so the account is not asked for while the server is off.
    EXPECT_EQ(states, (std::vector<int>{1, 2, 5}));
    cChannelMessageBox* box = shown(cOSSocialMessagePopup::kTagMaintenance);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBody(), "Play Games on w01 is closed") << "the server's name is its code without a row";
    EXPECT_EQ(server.count(4002), 0);
}

TEST_F(AccountCheckTest, StatesOnlyMoveForwardAndALateSocketErrorDoesNothing) {
    start(3, "P2");
    cKZAcount* check = cKZAcount::pInstance;
    // The check lets go of itself when it ends. This reference keeps it valid for the late calls
    // below and is given back at the end.
    check->retain();
    ASSERT_TRUE(runCheck([&]() { return check->getState() == 4; }));
    // Asking for a lower state than the present one is ignored, so a late event can't send the
    // check back to a step already done.
    check->updateState(2);
    EXPECT_EQ(check->getState(), 4);
    ASSERT_TRUE(runCheck([&]() { return check->hasEnded(); }));
    // Counted after the end of the check, so that a box opened by the late error would show as a
    // difference.
    const size_t boxes = popups()->getChildrenCount();
    check->OnError(nullptr, _ERROR_SOCKET_ERROR);
    check->OnDisConnect(nullptr);
    EXPECT_EQ(check->getState(), 4) << "an ended check takes no error";
    EXPECT_EQ(popups()->getChildrenCount(), boxes);
    check->release();
}

TEST_F(AccountCheckTest, TheStartUpsCheckNeverShowsTheIndicator) {
    start(2, "P2");
    bool everShown = false;
    // Looks at the indicator on each pass and remembers a single sighting, since checking only at
    // the end would miss one that had been shown and hidden again.
    ASSERT_TRUE(runCheck([&]() {
        everShown = everShown || indicatorShown();
        return cKZAcount::pInstance == nullptr;
    }));
    EXPECT_FALSE(everShown);
    EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(AccountCheckTest, APlayerIdOfMoreThanSixtyFourCharactersIsRefusedAndReported) {
    // The text field has 65 bytes, one of them for the terminator, so 64 characters fit and 65 do
    // not.
    start(4, std::string(65, 'x'), "12345678");
    ASSERT_TRUE(runCheck([&]() { return cKZAcount::pInstance == nullptr; }));
    EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 5})) << "state 4 refuses at once";
    EXPECT_EQ(server.count(4002), 0) << "never sent as zeros";
    ASSERT_NE(shown(cOTPCodeMessagePopup::kTagFailure), nullptr);
    EXPECT_EQ(shown(cOTPCodeMessagePopup::kTagFailure)->getBody(), "Transfer failed\nCode.101");
}

TEST_F(AccountCheckTest, AWorldRequestWithoutAnAddressFailsAtOnce) {
    cSingleton<cGlobal>::sharedClass()->setGetWorldURL(std::string());
    start(4, "P2", "12345678");
    ASSERT_TRUE(runCheck([&]() { return cKZAcount::pInstance == nullptr; }));
    // Goes from the starting state straight to 5, so the later steps are not tried.
    EXPECT_EQ(states, (std::vector<int>{1, 5}));
}

TEST_F(AccountCheckTest, AWorldAnswerThatTricklesInTimesOutAndIsLoggedAsTheWorldTimeOut) {
    net_test::trustSuiteCA("ca.pem", 1, 1500);
    cSingleton<cGlobal>::sharedClass()->setGetWorldURL(https().server->url("/trickle/100"));
    std::vector<std::string> records;
    // The hook holds a reference to the local list, so it must be removed before this test
    // returns.
    testprobe::onEventLogSent(
        [&](const picojson::object& record) { records.push_back(cKZLog::DescriptionText(record)); });
    start(4, "P2", "12345678");
    const bool ended = runCheck([&]() { return cKZAcount::pInstance == nullptr; });
    // Done before the assertion, which returns from the test on failure and would leave the hook
    // pointing at a list that no longer exists.
    testprobe::onEventLogSent(nullptr);
    ASSERT_TRUE(ended);
    EXPECT_EQ(states, (std::vector<int>{1, 5}));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records[0].find("\"TimeOutType\":6"), std::string::npos) << records[0];
    EXPECT_NE(shown(cOTPCodeMessagePopup::kTagFailure), nullptr) << "the transfer-code failure message";
}

// Follows both requests over the check's own connection. The ask (4003) brings up the popup with
// the account found, and Import sends the choice (4004) with that account's id, after which the
// check ends.
TEST_F(AccountCheckTest, TheTakeOverCheckAsksChoosesAndGoesOnOverItsOwnConnection) {
    cKZJPAcount::startAcountInfo("P2", "jp", "gs-1", "dk-1", 1);
    ASSERT_TRUE(runUntil([&]() { return shown<cAccountJPPopup>(510) != nullptr; }));
    EXPECT_FALSE(cKZJPAcount::pInstance->isLoggedIn());
    const std::string ask = server.last(4003);
    ASSERT_EQ(ask.size(), 203u);
    EXPECT_EQ(ask[4], 1) << "the request flag";
    EXPECT_STREQ(ask.data() + 8, "gs-1");
    EXPECT_STREQ(ask.data() + 73, "dk-1");
    EXPECT_STREQ(ask.data() + 138, "P2");
    cAccountJPPopup* popup = shown<cAccountJPPopup>(510);
    EXPECT_EQ(popup->getUserUID(), 2002);
    press(popup, "<btn>Import");
    ASSERT_TRUE(runUntil([&]() { return cKZJPAcount::pInstance == nullptr; }));
    const std::string use = server.last(4004);
    ASSERT_EQ(use.size(), 207u);
    // The id sent back must be the one the popup showed, 2002; it takes the first 8 bytes of the
    // body.
    int64_t uid = 0;
    std::memcpy(&uid, use.data(), 8);
    EXPECT_EQ(uid, 2002);
    EXPECT_STREQ(use.data() + 142, "P2");
}

TEST_F(AccountCheckTest, TheTakeOverCheckAsksAgainWithFlagZeroWhenOnlyBIsSet) {
    server.script().jpA = 0;
    server.script().jpB = 1;
    cKZJPAcount::startAcountInfo("P2", "jp", "gs-1", "dk-1", 1);
    ASSERT_TRUE(runUntil([&]() { return server.count(4003) >= 1; }));
    // Changed once the first ask has been counted, so the second ask finds neither value set and
    // the check ends without a popup.
    server.script().jpB = 0;
    ASSERT_TRUE(runUntil([&]() { return cKZJPAcount::pInstance == nullptr; }));
    ASSERT_EQ(server.count(4003), 2);
    // Byte 4 carries the request flag: 1 on the first ask, 0 on the repeat.
    EXPECT_EQ(server.last(4003)[4], 0);
    EXPECT_EQ(shown(510), nullptr);
}

// When logged in, the check opens at state 4 and sends 10050 and 10051 through the game
// connection. The test builds the answers and hands them to the check itself, in the order ask,
// choice, result.
TEST_F(AccountCheckTest, TheTakeOverCheckWhileLoggedInGoesThroughTheGameServer) {
    cGlobal* g = cSingleton<cGlobal>::sharedClass();
    g->setIsLogin(true);
    net->setServerConnected(true);
    cKZJPAcount::startAcountInfo("P2", "jp", "gs-1", "dk-1", 1);
    cKZJPAcount* check = cKZJPAcount::pInstance;
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isLoggedIn()) << "the lobby forwards the game server's answers to it";
    EXPECT_EQ(check->getState(), 4);
    ASSERT_FALSE(net->getSentMessages().empty());
    EXPECT_EQ(net->getSentMessages().back().id, 10050);

    standin::LoginStandIn& s = server;
    std::string body;
    int32_t found = 1;
    body.append(reinterpret_cast<const char*>(&found), 4);
    body += s.accountRecord();
    std::string message = standin::wireMessage(18065, body, 1);
    std::vector<char> plain(message.begin(), message.end());
    // OpenInPlace works inside the buffer and is told its full size, so the buffer is made larger
    // than the message. It returns the size of the opened message, which the handler needs, or a
    // value not above zero on failure.
    plain.resize(plain.size() + 65536);
    const int size = CCommMsg::OpenInPlace(plain.data(), static_cast<int>(plain.size()));
    ASSERT_GT(size, 0);
    check->onSC_CheckJPUID(plain.data(), size);
    cAccountJPPopup* popup = shown<cAccountJPPopup>(510);
    ASSERT_NE(popup, nullptr);
    press(popup, "<btn>Check");
    EXPECT_EQ(net->getSentMessages().back().id, 10051);

    // A 4-byte result of 1, low byte first; the length is given because of the zero bytes.
    std::string result("\x01\0\0\0", 4);
    message = standin::wireMessage(18066, result, 2);
    // assign() replaces the first message and its size, so the room for opening has to be added
    // again.
    plain.assign(message.begin(), message.end());
    plain.resize(plain.size() + 1024);
    const int resultSize = CCommMsg::OpenInPlace(plain.data(), static_cast<int>(plain.size()));
    check->onSC_CheckJPUSING(plain.data(), resultSize);
    EXPECT_TRUE(g->getAfterDisConnect());
    EXPECT_NE(shown(531), nullptr);
    EXPECT_EQ(cKZJPAcount::pInstance, nullptr);
    // Set back by hand, because the flag lives in the shared global object and not in the check.
    g->setAfterDisConnect(false);
}

TEST_F(AccountCheckTest, ATruncatedAnswerIsAnError) {
    cKZJPAcount::startAcountInfo("P2", "jp", "gs-1", "dk-1", 1);
    cKZJPAcount* check = cKZJPAcount::pInstance;
    check->retain();
    // The body stops after the 4-byte "found" value of 1, with no account record behind it. The
    // handler has to notice the missing bytes and take the error path instead of reading an
    // account that isn't there.
    std::string message = standin::wireMessage(16002, std::string("\x01\0\0\0", 4), 1);
    std::vector<char> plain(message.begin(), message.end());
    plain.resize(plain.size() + 1024);
    const int size = CCommMsg::OpenInPlace(plain.data(), static_cast<int>(plain.size()));
    check->onMC_CheckJPUID(plain.data(), size);
    EXPECT_EQ(check->getState(), 5);
    EXPECT_TRUE(check->hasEnded());
    // The error is told to the player once, through the disconnect box.
    EXPECT_EQ(net->getDisconnectBoxCount(), 1);
    check->release();
}

}  // namespace
