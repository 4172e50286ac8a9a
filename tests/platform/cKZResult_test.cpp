// @file Tests of the SDK answer value and its routing: group bits, dropped states, missing Java methods, log form.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "host/render/Q7Log.h"
#include "platform/cKZConfig.h"
#include "platform/cKZFacebook.h"
#include "platform/cKZOSSocial.h"
#include "platform/cKZPush.h"
#include "platform/cKZUIView.h"
#include "platform/cVelmoraS.h"
#include "ui/cJSONObject.h"

namespace {

using sdk_test::SdkFixture;

// A state matches when every bit of the mask is set in it, not when any bit is: 0x1009 & 0x1008 is
// 0x1008 and matches, while 0x1009 & 0x2000 is 0.
TEST(KZResultValue, IsStateTestsBitsAndToStringShowsOnlyTheTextsGiven) {
    cKZResult fresh;
    EXPECT_EQ(fresh.getState(), 0);
    EXPECT_EQ(fresh.getResult(), 0x10001) << "a new answer is a failure";

    // Null texts are accepted and count as absent, so toString leaves out their labels. The codes
    // are padded to five hex digits, which turns 0x1009 into 0x01009.
    cKZResult answer(0x1009, 0, nullptr, nullptr, nullptr);
    EXPECT_TRUE(answer.isState(0x1000)) << "a group bit alone matches its codes";
    EXPECT_TRUE(answer.isState(0x1008)) << "every bit of 0x1008 is set in 0x1009";
    EXPECT_FALSE(answer.isState(0x2000));
    EXPECT_TRUE(answer.isResult(0));
    EXPECT_EQ(answer.toString(), "KZResult State: 0x01009, Result: 0x00000");

    cKZResult full(0x10006, 0x20001, "sdk", "closed", "{\"state\":2}");
    EXPECT_EQ(full.toString(),
              "KZResult State: 0x10006, Result: 0x20001, Domain: sdk, Message: closed, JSON: {\"state\":2}");
    cJSONObject json;
    ASSERT_TRUE(full.getJSON(json));
    int state = 0;
    EXPECT_TRUE(json.getParamInt("state", state));
    EXPECT_EQ(state, 2);
    // The object still holds state 2 from the answer before. It has to be emptied on a failed
    // parse, or a caller that ignores the return value would read the old answer as the new one.
    EXPECT_FALSE(cKZResult(1, 0, "", "", "{broken").getJSON(json));
    EXPECT_FALSE(json.isValid()) << "a malformed text leaves the object empty";
}

// Masking works on whole key names at any depth, in arrays too, and "Token" is masked like "token"
// while "tokens" is kept. A masked number becomes the string "***".
TEST(KZResultValue, TheTokenNeverReachesTheLog) {
    struct Row {
        const char* json;
        const char* shown;
    };
    // An object that does not parse cannot be masked by key, so only its length is shown: the
    // cut-off token text has 17 characters. Plain text such as "not json" passes unchanged.
    const Row rows[] = {
        {"{\"playerID\":\"P1\",\"token\":\"s3cr3t\"}", "{\"playerID\":\"P1\",\"token\":\"***\"}"},
        {"{\"a\":{\"Token\":\"s3cr3t\"},\"b\":[{\"token\":1}]}", "{\"a\":{\"Token\":\"***\"},\"b\":[{\"token\":\"***\"}]}"},
        {"{\"OTP\":\"55501234\",\"playerID\":\"P1\"}", "{\"OTP\":\"***\",\"playerID\":\"P1\"}"},
        {"{\"tokens\":2}", "{\"tokens\":2}"},
        {"{\"token\":\"s3cr3t\"", "<17 bytes>"},
        {"not json", "not json"},
    };
    for (const Row& row : rows) EXPECT_EQ(cKZResult::redactJSON(row.json), row.shown) << row.json;

    // The capture brackets a single answer and one line is expected. The player id must still be
    // in it, so that masking does not simply drop the whole text.
    Q7LogCapture::Start();
    cKZResult::onResult(0x200B, 0, "", "", "{\"token\":\"s3cr3t\",\"playerID\":\"P1\"}");
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("s3cr3t"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("P1"), std::string::npos) << lines[0];
}

// The connect type is worked out from the state code alone. States that follow from connecting
// give the channel's own type, 2 for Facebook and 1 for the OS account, and the 8 code gives 3 on
// both. The other codes listed and a null answer give 0.
TEST(KZResultValue, ConnectTypesAreRecoveredFromTheStates) {
    const std::pair<int, int> facebook[] = {{0x2001, 0}, {0x2002, 2}, {0x2005, 2}, {0x2007, 2},
                                            {0x2008, 3}, {0x2004, 0}, {0x2009, 0}};
    for (const auto& row : facebook) {
        cKZResult answer(row.first, 0, "", "", "");
        EXPECT_EQ(cKZFacebook::getConnectType(&answer), row.second) << std::hex << row.first;
    }
    const std::pair<int, int> social[] = {{0x4001, 0}, {0x4002, 1}, {0x4005, 1}, {0x4007, 1},
                                          {0x4008, 3}, {0x4006, 0}};
    for (const auto& row : social) {
        cKZResult answer(row.first, 0, "", "", "");
        EXPECT_EQ(cKZOSSocial::getConnectType(&answer), row.second) << std::hex << row.first;
    }
    EXPECT_EQ(cKZFacebook::getConnectType(nullptr), 0);
    EXPECT_EQ(cKZOSSocial::getConnectType(nullptr), 0);
}

// Every answer enters through one function, which hides the waiting indicator and passes the
// answer to the facade of its group bit: 0x1000, 0x2000, 0x4000, 0x8000 or 0x10000.
TEST_F(SdkFixture, AnswersGoToTheFacadeOfTheFirstGroupBitAndHideTheIndicator) {
    // The indicator is put up first and checked, since its absence after the answer would
    // otherwise prove nothing.
    manager->BuildIndicator(true);
    ASSERT_NE(lobby()->getChildByTag(cSceneManager::kTagWaitingIndicator), nullptr);
    // createState is static and may hold a value from an earlier test. Starting at 0 ties the 2
    // below to this answer.
    cVelmoraS::createState = 0;
    cKZResult::onSuccess(0x1001, "");
    EXPECT_EQ(cVelmoraS::createState, 2);
    EXPECT_EQ(lobby()->getChildByTag(cSceneManager::kTagWaitingIndicator), nullptr);

    cCallTrace::clear();
    cKZResult::onSuccess(0x2002, "");
    cKZResult::onError(0x4005, "");
    cKZResult::onSuccess(0x3001, "");  // both group bits: cVelmoraS's, which has no handler for it
    cKZResult::onSuccess(0, "");       // no group bit
    // Without a Java side the channels' next calls answer at once as well: only the routed answers count here.
    std::vector<std::string> routed;
    // Follow-up calls of the channels add their own entries to the trace, so a comparison of the
    // whole list would depend on them. The check of the first entry afterwards still proves that
    // nothing ran before the Facebook answer.
    for (const std::string& call : cCallTrace::calls()) {
        if (call == "cKZFacebook::onResult(0x2002)" || call == "cKZOSSocial::onResult(0x4005)") routed.push_back(call);
    }
    EXPECT_EQ(routed, (std::vector<std::string>{"cKZFacebook::onResult(0x2002)", "cKZOSSocial::onResult(0x4005)"}));
    ASSERT_FALSE(cCallTrace::calls().empty());
    EXPECT_EQ(cCallTrace::calls().front(), "cKZFacebook::onResult(0x2002)");
    EXPECT_EQ(cVelmoraS::createState, 2) << "0x3001 is no session answer";

    cKZPush::init();
    cKZResult::onSuccess(0x8002, "{\"notice\":2}");
    EXPECT_EQ(cKZPush::getPushGetState(), 2);
    EXPECT_FALSE(cKZPush::getNoticeEnable());

    // Two things are needed for the request: state 3 in the JSON and a game connection. The count
    // is cumulative, so it staying at 1 means that the second answer sent nothing.
    net->setServerConnected(true);
    cKZResult::onSuccess(0x10001, "{\"state\":3}");
    EXPECT_EQ(sent(15037), 1) << "a screen answer with state 3 refreshes paid rewards";
    net->setServerConnected(false);
    cKZResult::onSuccess(0x10002, "{\"state\":3}");
    EXPECT_EQ(sent(15037), 1) << "not without a game connection";
    int given = 0;
    // Answers with 0x90001 come from the channels' own calls to the missing Java side and are left
    // out. The eight that remain are the states 0x1001, 0x2002, 0x4005, 0x3001, 0, 0x8002, 0x10001
    // and 0x10002.
    for (const cKZResult& answer : seen) given += answer.result != 0x90001 ? 1 : 0;
    EXPECT_EQ(given, 8) << "every answer, routed or dropped, passes the entry";
    // Notice was switched off above, and the flag would stay off for later tests.
    cKZPush::init();
}

/// One facade operation with the answer a missing Java method gives.
struct MissingRow {
    std::function<void()> call;
    int state;
    // The expected message is the Java method name followed by its JNI signature; (II)V means two
    // ints and no return value.
    const char* message;
};

TEST_F(SdkFixture, AMissingJavaMethodAnswersAtOnceWithItsNameAndSignature) {
    // The Java name can differ from the facade's, as setChannelLoginCheck calls setChannelSignIn.
    // The state code goes first as an int, so the three push flags make four ints. One recipient
    // still travels as a string array. A change of name or signature on the native side shows up
    // in these rows.
    const MissingRow rows[] = {
        {[] { cVelmoraS::createSession(0x1001); }, 0x1001, "createSession(I)V"},
        {[] { cVelmoraS::resetSession(0); }, 0, "resetSession(I)V"},
        {[] { cVelmoraS::setChannelLoginCheck(); }, 0x1006, "setChannelSignIn(I)V"},
        {[] { cVelmoraS::connectToChannel(0x2001, 1); }, 0x2001, "connectToChannel(II)V"},
        {[] { cVelmoraS::disconnectFromChannel(0x4003, 5); }, 0x4003, "disconnectFromChannel(II)V"},
        {[] { cVelmoraS::issueOTP(0x1008); }, 0x1008, "issueOTP(I)V"},
        {[] { cVelmoraS::requestOTPInfo(0x1009, "C"); }, 0x1009, "requestOTPInfo(ILjava/lang/String;)V"},
        {[] { cVelmoraS::copyPlayerIDWithOTP(0x100A, "C"); }, 0x100A, "copyPlayerIDWithOTP(ILjava/lang/String;)V"},
        {[] { cKZPush::getAllowPushNotification(); }, 0x8002, "getAllowPushNotification(I)V"},
        {[] { cKZPush::setAllowPushNotification(true, false, true); }, 0x8003, "setAllowPushNotification(IIII)V"},
        {[] { cKZPush::send("P1", "hi"); }, 0x8001, "sendPushNotification(I[Ljava/lang/String;Ljava/lang/String;)V"},
        {[] { cKZUIView::showTermsOfServiceView(); }, 0x10006, "showVelmoraUIView(II)V"},
        {[] { cKZUIView::showCouponView(); }, 0x10003, "showVelmoraUIView(II)V"},
    };
    for (const MissingRow& row : rows) {
        // A row can leave more than one answer behind, so the list is emptied before each call and
        // only its first entry is compared.
        seen.clear();
        row.call();
        // The failure a missing method gives comes first (a channel's failure path may ask the SDK again).
        ASSERT_GE(seen.size(), 1u) << row.message;
        EXPECT_EQ(seen[0].state, row.state) << row.message;
        EXPECT_EQ(seen[0].result, 0x90001) << row.message;
        EXPECT_EQ(seen[0].message, row.message);
        EXPECT_EQ(seen[0].domain, "");
        EXPECT_EQ(seen[0].json, "");
    }
    // Two of the rows ran answers through the push code, so its flags are put back to the
    // defaults.
    cKZPush::init();
}

// These calls carry no state code under which a failure could be reported. A missing method
// therefore shows only in the returned value, which is an empty string or 0.
TEST_F(SdkFixture, SettersAndGettersWithoutTheirJavaMethodDoNothing) {
    cVelmoraS::setWorld("asia");
    cKZConfig::setGameCode("G");
    cKZConfig::setZone("dev");
    cKZConfig::setLanguage("en");
    EXPECT_TRUE(seen.empty()) << "setters without a state report nothing";
    EXPECT_EQ(cVelmoraS::GetDeviceKey(), "");
    EXPECT_EQ(cKZConfig::getSDKVersion(), "");
    EXPECT_EQ(cKZConfig::getClientIP(), "");
    EXPECT_EQ(cKZConfig::getTimeZoneNum(), 0);
}

TEST_F(SdkFixture, AMissingSignInRunsTheSignInFailureAtOnce) {
    cVelmoraS::login();
    // One message means that the failed sign-in was not tried again by itself.
    ASSERT_EQ(messages(), std::vector<std::string>{"signIn(I)V"});
    // The start value of -1 is not one the test expects, so the 0 below must have been written by
    // the call.
    int kind = -1;
    EXPECT_EQ(takeDisconnectCode(&kind), 2);
    EXPECT_EQ(kind, 0);
}

}  // namespace
