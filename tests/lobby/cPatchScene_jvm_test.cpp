// @file The start-up walk against the local configuration server and the Java SDK stand-in over stepped time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PatchSceneFixture.h"
#include "lobby/PatchConfig.h"
#include "ui/cJSONObject.h"
#include "support/TestJvm.h"

namespace {

using patch_test::PatchSceneFixture;

// JNI binds a native by class, method name and descriptor together, so all three strings must
// follow the Java declaration exactly: here two ints, three strings and no return value.
const std::vector<testjvm::Native> kNatives = {
    {"com/velmora/Y4/VelmoraS/KZResult", "NativeOnResult",
     "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
};

/// The walk with the SDK stand-in in a real JVM: its answers are delivered one per frame through the native
/// result entry. The terms views answer "accepted" (and the under-13 view "not under 13").
class PatchSceneJvmTest : public PatchSceneFixture {
protected:
    // An ASSERT returns only from the function it stands in. The order matters too: the natives
    // can be registered only once attaching has given a non-null result.
    static void SetUpTestSuite() {
        PatchSceneFixture::SetUpTestSuite();
        ASSERT_NE(testjvm::attach(), nullptr);
        ASSERT_TRUE(testjvm::registerNatives(kNatives));
    }
    void SetUp() override {
        PatchSceneFixture::SetUp();
        ASSERT_NE(testjvm::attach(), nullptr);
        testjvm::resetJavaSide();
        // These defaults follow the reset. A test that needs another answer sets the same key
        // again after SetUp, as the terms and under-13 tests do.
        testjvm::setConfig("state.0x10006.json", "{\"state\":1}");
        testjvm::setConfig("state.0x10007.json", "{\"state\":1,\"coppa\":2}");
        // The return value is dropped here. The late-answer test uses it instead, calling until it
        // turns false to empty the queue.
        answer = []() { testjvm::deliverNextAnswer(); };
    }
    void TearDown() override {
        testjvm::resetJavaSide();
        PatchSceneFixture::TearDown();
    }
};

TEST_F(PatchSceneJvmTest, ColdStartWalksEveryStateIntoTheLoginScene) {
    putGameConfig();
    putEmptyLists();
    putServerState("on");
    putWorld();
    std::vector<int> seen;
    patch()->_DidFinishScene();
    // The walk stops at the login scene or at a state from 19 up. That covers the failure states
    // 20 to 35, so a failed start-up ends the wait at once and its state is printed. A state is
    // recorded only when it differs from the last one seen.
    ASSERT_TRUE(stepUntil([&]() {
        if (seen.empty() || seen.back() != state()) seen.push_back(state());
        return manager->getCurSceneID() == SCENE_LOGIN || state() >= 19;
    })) << "stuck in state " << state();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOGIN) << "ended in state " << state();
    EXPECT_EQ(state(), cPatchScene::STATE_IDLE);  // the scene ended
    // The polled states in order (states passed inside one entry action are not seen between frames).
    const std::vector<int> polled = {1, 3, 5, 6, 7, 10, 11, 12};
    // This matches an ordered subsequence: the index moves on only when the next expected state
    // turns up, and other states are passed over. Seeing 1, 2, 3, 5 brings it to 3, while a
    // missing 6 would hold it there to the end.
    size_t at = 0;
    for (int s : seen) {
        if (at < polled.size() && s == polled[at]) ++at;
    }
    EXPECT_EQ(at, polled.size()) << "states seen: " << ::testing::PrintToString(seen);
    // The OS social step signed in silently (no 30 s wait), then the world request chose the server.
    EXPECT_THAT(logged(12), ::testing::Not(::testing::HasSubstr("\"TimeOutType\":8")));
    EXPECT_EQ(G()->getGoogleplusID(), "g-test-0001");
    EXPECT_EQ(testjvm::lastArgs("KZGooglePlus.requestMyProfile"), std::vector<std::string>({"0x4007"}));
    EXPECT_EQ(cSingleton<cZoneManager>::sharedClass()->getServerCode(), "w01");
    EXPECT_EQ(G()->getloginUUID(), "TESTPLAYER0001");
    EXPECT_TRUE(G()->getSendWorld().empty());  // the world did not change
    EXPECT_GE(testjvm::callCount("VelmoraS.createSession"), 1);
    EXPECT_GE(testjvm::callCount("VelmoraS.signIn"), 1);
    EXPECT_GE(testjvm::callCount("KZUIView.showVelmoraUIView"), 2);
    EXPECT_EQ(testjvm::lastArgs("KZConfig.setGameCode"), std::vector<std::string>({"G1"}));
    ASSERT_FALSE(testjvm::lastArgs("KZConfig.setZone").empty());
    EXPECT_EQ(testjvm::lastArgs("KZConfig.setZone")[0], "live");
    EXPECT_THAT(logged(8), ::testing::HasSubstr("\"Now\":\"2027-01-15 08:00:00\",\"isFirstLaunched\":1"));
    EXPECT_GE(testjvm::callCount("Gateway.JVelmoraSendLog"), 2);
}

TEST_F(PatchSceneJvmTest, TheSdkPartOfTheConfigurationSetsTheZonesOnTheJavaSide) {
    cJSONObject doc;
    ASSERT_TRUE(doc.parse("{\"SkuZone\":\"kr\",\"KZSZone\":\"dev\"}"));
    PatchConfig::applySdkConfig(doc);
    EXPECT_EQ(testjvm::lastArgs("VelmoraIap.SetZone"), std::vector<std::string>({"kr"}));
    ASSERT_FALSE(testjvm::lastArgs("KZConfig.setZone").empty());
    EXPECT_EQ(testjvm::lastArgs("KZConfig.setZone")[0], "dev");
    // The document carries only the two zone keys, so the game code must stay untouched. In the
    // full walk the configuration does set it, to G1.
    EXPECT_EQ(testjvm::callCount("KZConfig.setGameCode"), 0);
}

TEST_F(PatchSceneJvmTest, TheOsSocialWaitGivesUpAfterThirtySecondsAndALateAnswerStillSignsInSilently) {
    // The connect answer is withheld, so that only the passing of time can end the state.
    testjvm::setConfig("state.0x4002.answer", "false");
    patch()->updateState(cPatchScene::STATE_OS_SOCIAL_CONNECT);
    // After 29 steps of one second the wait is still inside its limit of 30. The two steps that
    // follow bring it to 31 and past the limit.
    gfx::test::stepFrames(29, 1.0f);
    EXPECT_EQ(state(), cPatchScene::STATE_OS_SOCIAL_CONNECT);
    gfx::test::stepFrames(2, 1.0f);
    EXPECT_THAT(logged(12), ::testing::HasSubstr("\"TimeOutType\":8"));
    EXPECT_NE(state(), cPatchScene::STATE_OS_SOCIAL_CONNECT);
    // Parking the scene in idle gives the late answer a known state that it must leave alone.
    patch()->updateState(cPatchScene::STATE_IDLE);
    // The answer after the wait: handled by the channel alone, the start-up is not moved back.
    testjvm::setConfig("state.0x4002.answer", "true");
    cKZResult::onResult(0x4002, 0, "", "", "{}");
    // One answer can lead to another request, so the queue is pumped until nothing is left before
    // the results are checked.
    while (testjvm::deliverNextAnswer()) {
    }
    EXPECT_EQ(state(), cPatchScene::STATE_IDLE);
    EXPECT_EQ(testjvm::lastArgs("KZGooglePlus.requestMyProfile"), std::vector<std::string>({"0x4007"}));
    EXPECT_EQ(G()->getGoogleplusID(), "g-test-0001");
}

TEST_F(PatchSceneJvmTest, SignInThatNeverAnswersGivesUpAfterThirtySecondsWithCode2810) {
    putGameConfig();
    putEmptyLists();
    putServerState("on");
    testjvm::setConfig("VelmoraS.signIn.answer", "false");
    patch()->_DidFinishScene();
    ASSERT_TRUE(stepUntilState(cPatchScene::STATE_SIGN_IN));
    // The wait ends just short of the limit, or early if the state changes, which the next check
    // would then report. Two more steps of 0.1 s lead from about 29.9 to 30.1.
    ASSERT_TRUE(stepUntil([&]() { return patch()->getWaitTimer() >= 29.9f || state() != cPatchScene::STATE_SIGN_IN; }, 0.1f));
    EXPECT_EQ(state(), cPatchScene::STATE_SIGN_IN);
    gfx::test::stepFrames(2, 0.1f);
    EXPECT_EQ(state(), cPatchScene::STATE_ERR_SIGN_IN_TIMEOUT);
    EXPECT_EQ(disconnectCode(), 2810);
}

TEST_F(PatchSceneJvmTest, TermsClosedBeforeTheyOpenedShowsCode9AndAfterOpeningReturnsToTheIntro) {
    putGameConfig();
    putEmptyLists();
    testjvm::setConfig("KZUIView.termsOpened", "false");  // closed without the view having shown
    testjvm::setConfig("state.0x10006.json", "{\"state\":2}");
    patch()->_DidFinishScene();
    ASSERT_TRUE(stepUntilState(cPatchScene::STATE_TERMS_CLOSED));
    // Code 9 belongs to this case and does not follow the rule of state times 100 plus 10.
    EXPECT_EQ(disconnectCode(), 9);

    // The second half needs a fresh scene. GoogleTest runs SetUp once per test, so it is called by
    // hand, after the loader is drained and the old state reset. It also puts the default terms
    // answers back, so the new one must be set after it.
    drainLoader();
    resetAll();
    SetUp();
    putGameConfig();
    testjvm::setConfig("state.0x10006.json", "{\"state\":0}");  // opened, then the player closes it
    patch()->_DidFinishScene();
    ASSERT_TRUE(stepUntil([&]() { return patch()->getTermsOpened(); }));
    EXPECT_EQ(state(), cPatchScene::STATE_TERMS);
    // The close is reported by calling the scene directly. As the view had opened before, this
    // leads back to the intro and not to the disconnect box.
    patch()->callbackTermsOfService(true);
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_INTRO);
}

TEST_F(PatchSceneJvmTest, UnderThirteenAnswerSetsTheChildChatLock) {
    putGameConfig();
    putEmptyLists();
    testjvm::setConfig("state.0x10007.json", "{\"state\":1,\"coppa\":4}");
    patch()->_DidFinishScene();
    // The comparison is "at or past", because the scene may have left this state again by the time
    // a frame ends.
    ASSERT_TRUE(stepUntil([&]() { return state() >= cPatchScene::STATE_LOAD_PATCH_INFO; }));
    EXPECT_TRUE(G()->getOption()->isChildChatLock());
    EXPECT_TRUE(G()->getOption()->isIgnoreChat());
}

}  // namespace
