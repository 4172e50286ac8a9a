// @file The start-up state machine without a Java side: its rules, failure codes, storage step and world step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PatchSceneFixture.h"
#include "core/cCallTrace.h"
#include "lobby/PatchConfig.h"
#include "net/HttpTransfer.h"
#include "core/cJSONScriptLoader.h"
#include "lobby/cReqDownloadPatchPopup.h"
#include "lobby/cResourceCopyPopup.h"
#include "platform/cKZJPAcount.h"
#include "platform/cChannelMessageBox.h"
#include "platform/cKZOSSocial.h"
#include "script/CLua.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"
#include "support/ProbeRecorder.h"

namespace {

using patch_test::PatchSceneFixture;
namespace fs = std::filesystem;

// It adds nothing to the fixture and only gives these tests a suite name of their own.
class PatchSceneTest : public PatchSceneFixture {};

TEST(PatchSceneSizeText, UsesItsOwnDigitsAndUnitsAndGrowsWithTheSize) {
    // The rows sit on both sides of each change of unit. Kilobytes are cut to whole numbers, so
    // 524287 / 1024 = 511.99 gives 511. From half a megabyte one decimal is shown, rounded:
    // 2072576 / 1048576 = 1.98 gives 2.0. From 2097152 on megabytes are whole and cut again, so
    // 5024000, about 4.79, gives 4. A negative size is printed as plain bytes.
    const struct {
        long long bytes;
        const char* text;
    } rows[] = {
        {-5, "-5 Byte"},          {0, "0 Byte"},          {1023, "1023 Byte"},      {1024, "1 KB"},
        {524287, "511 KB"},       {524288, "0.5 MB"},     {2072575, "2.0 MB"},      {2072576, "2.0 MB"},
        {2097151, "2.0 MB"},      {2097152, "2 MB"},      {3145728, "3 MB"},        {5024000, "4 MB"},
    };
    for (const auto& row : rows) EXPECT_EQ(cPatchScene::getFileSizeString(row.bytes), row.text) << row.bytes;
    // Never smaller for more bytes (as a number of bytes the text stands for).
    auto value = [](const std::string& text) {
        // std::stod stops at the first character that is not part of the number, so the unit can
        // stay in the text and is looked up separately.
        const double number = std::stod(text);
        if (text.find("MB") != std::string::npos) return number * 1048576.0;
        if (text.find("KB") != std::string::npos) return number * 1024.0;
        return number;
    };
    double last = -1.0;
    // The step is not a multiple of 1024, so the samples fall at shifting places within a
    // kilobyte.
    for (long long bytes = 0; bytes < 4 * 1048576; bytes += 4093) {
        const double now = value(cPatchScene::getFileSizeString(bytes));
        EXPECT_GE(now + 0.05 * 1048576.0, last) << bytes;  // within the one-decimal rounding
        last = std::max(last, now);
    }
    // Here the text changes from "2.0 MB" to "2 MB". Both stand for 2097152 bytes, so the value
    // must not drop; the 1.0 is a slack of one byte.
    EXPECT_GE(value(cPatchScene::getFileSizeString(2097152)), value(cPatchScene::getFileSizeString(2097151)) - 1.0);
}

TEST_F(PatchSceneTest, UpdateStateRunsTheEntryAtOnceAndIgnoresTheCurrentState) {
    // The network status must be set before the scene starts, since the very first step depends on
    // it. No frame is stepped before the checks, which shows that the entry action runs inside the
    // call.
    q7SetNetworkStatusForTest(0);
    patch()->_DidFinishScene();
    EXPECT_EQ(state(), cPatchScene::STATE_NO_NETWORK);
    EXPECT_EQ(net->getDisconnectBoxCount(), 1);
    patch()->updateState(cPatchScene::STATE_NO_NETWORK);
    EXPECT_EQ(net->getDisconnectBoxCount(), 1);  // same state: no second entry
    EXPECT_EQ(disconnectKind(), 3);
    // Having no network is told by kind 3 with code 0, not by a code made from the state number.
    EXPECT_EQ(net->getLastDisconnectBox().code, 0);
}

TEST_F(PatchSceneTest, EveryFailureStateShowsTheDisconnectBoxWithStateTimesHundredPlusTen) {
    // The codes follow from the state: 20 gives 2010 and 35 gives 3510. The numbers 25, 26 and 29
    // are not in the list.
    for (int failure : {20, 21, 22, 23, 24, 27, 28, 30, 31, 32, 33, 34, 35}) {
        // Each failure needs a scene that has shown no box yet. The loader is drained before the
        // reset so that no running request outlives the scene it belongs to.
        drainLoader();
        resetAll();
        SetUp();
        patch()->updateState(static_cast<cPatchScene::eState>(failure));
        EXPECT_EQ(disconnectCode(), failure * 100 + 10) << failure;
        EXPECT_EQ(net->getLastDisconnectBox().type, 0) << failure;
    }
}

TEST_F(PatchSceneTest, RestartIsRefusedDuringTheTermsOnly) {
    const struct {
        cPatchScene::eState state;
        bool refused;
    } rows[] = {{cPatchScene::STATE_TERMS, true},
                {cPatchScene::STATE_TERMS_COPPA, true},
                {cPatchScene::STATE_SIGN_IN, false},
                {cPatchScene::STATE_OS_SOCIAL_WAIT, false}};
    for (const auto& row : rows) {
        patch()->updateState(row.state);
        // A true result means "not now", which covers both a refusal and a postponed restart. The
        // reserved flag tells them apart: it stays false here, while during a download both are
        // true.
        EXPECT_EQ(patch()->reserveRestartApp(), row.refused) << row.state;
        EXPECT_FALSE(patch()->getRestartReserved()) << row.state;
        patch()->updateState(cPatchScene::STATE_IDLE);
    }
}

// Each callback arrives in the sign-in state, where it does not belong. A late or repeated answer
// must not pull the start-up back or push it on.
TEST_F(PatchSceneTest, TermsAnswersOutsideTheirStatesAreIgnored) {
    patch()->updateState(cPatchScene::STATE_SIGN_IN);
    patch()->callbackTermsOfService(true);
    patch()->callbackTermsOfServiceCoppa(0);
    patch()->callbackOSSocial(cPatchScene::OSSOCIAL_DONE);  // also after the OS social wait gave up
    EXPECT_EQ(state(), cPatchScene::STATE_SIGN_IN);
}

TEST_F(PatchSceneTest, OsSocialAnswersMoveTheChannelStep) {
    // The player ID is filled first so that the last check means something: choosing to sign in
    // has to clear it.
    G()->setloginUUID("P1");
    patch()->updateState(cPatchScene::STATE_OS_SOCIAL_CONNECT);
    patch()->callbackOSSocial(cPatchScene::OSSOCIAL_WAIT);
    EXPECT_EQ(state(), cPatchScene::STATE_OS_SOCIAL_WAIT);
    // Forty seconds is well past the 30 second limit of the connect state, so a limit wrongly
    // carried over to this state would show.
    gfx::test::stepFrames(40, 1.0f);  // no time-out while waiting in state 13
    EXPECT_EQ(state(), cPatchScene::STATE_OS_SOCIAL_WAIT);
    patch()->callbackOSSocial(cPatchScene::OSSOCIAL_SIGN_IN);
    EXPECT_EQ(state(), cPatchScene::STATE_SIGN_IN);
    EXPECT_TRUE(G()->getloginUUID().empty());
}

TEST_F(PatchSceneTest, AStartUpConnectOfferingOptionsSelectsOptionThreeWithoutAsking) {
    patch()->updateState(cPatchScene::STATE_OS_SOCIAL_CONNECT);
    std::vector<std::pair<int, int>> answers;
    // The probe writes into a local vector by reference, so it has to be removed before the vector
    // goes out of scope.
    testprobe::onPlatformAnswer([&](const cKZResult& answer) { answers.emplace_back(answer.state, answer.result); });
    cKZResult::onResult(0x4002, 0x50003, "", "", "{}");
    testprobe::onPlatformAnswer(nullptr);
    // This guards the index below, which reads the second recorded answer. With fewer than two,
    // the test stops here.
    ASSERT_GE(answers.size(), 2u);
    EXPECT_EQ(answers[1], std::make_pair(0x4005, 0x90001)) << "option 3 asked silently (the missing method answers)";
    EXPECT_EQ(patch()->getPopupLayer()->getChildByTag(523), nullptr) << "no new-account box for the start-up";
}

TEST_F(PatchSceneTest, WithoutAJavaSideTheChannelStepWaitsForThePlayerToCloseTheFailure) {
    patch()->updateState(cPatchScene::STATE_OS_SOCIAL_CONNECT);
    // The missing connect method answers at once: the step waits (state 13) behind the channel's failure box.
    EXPECT_EQ(state(), cPatchScene::STATE_OS_SOCIAL_WAIT);
    gfx::test::stepFrames(40, 1.0f);
    EXPECT_EQ(state(), cPatchScene::STATE_OS_SOCIAL_WAIT) << "no time-out while waiting in state 13";
    // The cast gives null both when no child has the tag and when the child is of another type, so
    // one check covers both.
    auto* box = dynamic_cast<cChannelMessageBox*>(patch()->getPopupLayer()->getChildByTag(520));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getUserValue(), 1) << "the start-up's failure: its button tells the patch scene to go on";
    // This stands in for the player pressing the button of the box. Only then may the scene leave
    // its waiting state.
    cKZOSSocial::callbackPatchScene(true);
    EXPECT_NE(state(), cPatchScene::STATE_OS_SOCIAL_WAIT);
}

/// The patch steps with lists and archives on the local server.
class PatchDownloadTest : public PatchSceneFixture {
protected:
    // The shared list gets one patch of version 1 and the language list stays empty, so the patch
    // count is 1. An empty digest is the default; a test passes its own to provoke a mismatch.
    void serveOnePatch(const std::string& digest = std::string()) {
        putZip("p1.zip", {{"Data/new.dat", "patched"}});
        putList("shared.json", {element(1, {"p1.zip"}, "", {digest})});
        putList("lang.json", {});
    }
    std::string shared() { return folder(RESOURCE_SHARED); }
};

TEST_F(PatchDownloadTest, TheFirstPatchDownloadsWithoutAskingAndIsTakenUpWhenWhole) {
    // A threshold of one byte would make any later patch ask, so going straight to the download
    // shows that the first patch skips the question.
    putGameConfig(",\"ReqSize\":1");
    putZip("p1.zip", {{"Data/new.dat", "patched"}});
    putZip("p2.zip", {{"Data/lang.dat", "translated"}});
    putList("shared.json", {element(1, {"p1.zip"})});
    // The language archive is held by the server until the case has seen the first file's progress.
    const std::string gate = https().files + "/gate-p2";
    // A gate file left over from an earlier run would let the second archive through at once, so
    // it is removed first.
    std::remove(gate.c_str());
    // The base URL leads through the server's gate path, so the request for p2.zip hangs until a
    // file named gate-p2 exists. That holds the download at one file of two for as long as the
    // checks need.
    put("lang.json", "{\"UpdateBaseURL\":\"" + server().url("/gate/gate-p2/") + "\",\"UpdateFileList\":[" +
                         element(1, {"p2.zip"}) + "]}");
    runToPatchList();
    ASSERT_TRUE(stepUntil([&]() { return state() != cPatchScene::STATE_LOAD_PATCH_INFO; }));
    EXPECT_EQ(state(), cPatchScene::STATE_DOWNLOAD);  // no prompt for the first patch, whatever its size
    EXPECT_THAT(logged(6), ::testing::HasSubstr("\"PatchCount\":2,\"currentPatchVersion\":0,\"isFirstLaunched\":1"));
    EXPECT_TRUE(cCallTrace::contains("cMapGuidePopupnew::show(0,0)"));
    EXPECT_TRUE(patch()->isPercentVisible());

    // Leaving the download state also ends the wait, so a failed download is reported by the
    // checks below and does not run out the time.
    ASSERT_TRUE(stepUntil([&]() { return !logged(10).empty() || state() != cPatchScene::STATE_DOWNLOAD; }));
    EXPECT_THAT(logged(10), ::testing::HasSubstr("\"PatchCount\":2,\"currentFileSize\":"));
    EXPECT_THAT(logged(10), ::testing::HasSubstr("\"progressCount\":1"));
    EXPECT_EQ(state(), cPatchScene::STATE_DOWNLOAD);
    // The first archive is complete at this point and the second is still held, so nothing may be
    // applied yet.
    EXPECT_FALSE(patch()->getPatchApplied());  // half a patch is never taken up
    EXPECT_TRUE(logged(7).empty());
    // Creating the gate file releases the held request and lets the download finish.
    PatchFixture::writeFile(gate, "open");

    ASSERT_TRUE(stepUntil([&]() { return state() != cPatchScene::STATE_DOWNLOAD; }));
    EXPECT_THAT(logged(7), ::testing::HasSubstr("\"PatchCount\":2"));
    EXPECT_THAT(logged(7), ::testing::HasSubstr("\"isFirstLaunched\":1"));
    EXPECT_TRUE(patch()->getPatchApplied());
    EXPECT_EQ(readFile(shared() + "Data/new.dat"), "patched");
    EXPECT_EQ(readFile(folder(RESOURCE_LANGUAGE) + "Data/lang.dat"), "translated");
    EXPECT_FLOAT_EQ(patch()->getBarRatio(), 1.0f);
    // The gate file and the second archive lie in the server's own folder, so they are removed
    // here rather than left for other tests.
    std::remove(gate.c_str());
    std::remove((https().files + "/p2.zip").c_str());

    // The scene's end rebuilds the first state once for the patch's scripts; ending it again (a script may call
    // EndScene) releases nothing.
    const auto mark = [](const char* chunk) { return CLua::sharedClass()->executeString(chunk); };
    // A global variable serves as the mark, because it lives exactly as long as the Lua state. It
    // is gone after the first EndScene, which rebuilt the state, and still there after the second,
    // which did not.
    ASSERT_EQ(mark("patchMark = 1"), 0);
    patch()->EndScene();
    EXPECT_EQ(mark("assert(patchMark == nil)"), 0) << "a fresh state";
    ASSERT_EQ(mark("patchMark = 2"), 0);
    patch()->EndScene();
    EXPECT_EQ(mark("assert(patchMark == 2)"), 0) << "the same state";
    // The state is shared, so it is released here and the mark cannot reach a later test.
    CLua::release();
}

TEST_F(PatchDownloadTest, LaterPatchesAskFromTheConfiguredSizeOnExactlyAtTheThreshold) {
    // With this flag set the patch no longer counts as the first one, which the log shows as
    // isFirstLaunched 0. Only then does the size decide whether to ask.
    gfx::UserDefault::getInstance()->setBoolForKey("FirstPatchStart", true);
    // The served patch counts as 100 bytes. A threshold of 100 is reached and asks, while 101 is
    // not reached and downloads at once. Without the key the default applies, which is far above
    // 100.
    const struct {
        const char* reqSize;
        cPatchScene::eState next;
    } rows[] = {{",\"ReqSize\":100", cPatchScene::STATE_REQ_PATCH_DOWNLOAD},
                {",\"ReqSize\":101", cPatchScene::STATE_DOWNLOAD},
                {"", cPatchScene::STATE_DOWNLOAD}};  // default 5,024,000
    for (const auto& row : rows) {
        putGameConfig(row.reqSize);
        serveOnePatch();
        runToPatchList();
        ASSERT_TRUE(stepUntil([&]() { return state() != cPatchScene::STATE_LOAD_PATCH_INFO; }));
        EXPECT_EQ(state(), row.next) << row.reqSize;
        EXPECT_THAT(logged(6), ::testing::HasSubstr("\"PatchCount\":1,\"currentPatchVersion\":0,\"isFirstLaunched\":0"));
        // For the row that asks, this is true at once. For the others it waits for the download to
        // end, so that no file is still being written when the folder is removed.
        ASSERT_TRUE(stepUntil([&]() { return state() != cPatchScene::STATE_DOWNLOAD; }));
        drainLoader();
        std::error_code error;
        // Removing the patched files brings the stored version back to 0 for the next row;
        // otherwise there would be nothing left to download. The overload with an error code does
        // not throw if the folder was never created.
        fs::remove_all(shared(), error);
    }
}

TEST_F(PatchDownloadTest, ThePromptsAnswerArrivesAfterAFifthOfASecond) {
    gfx::UserDefault::getInstance()->setBoolForKey("FirstPatchStart", true);
    putGameConfig(",\"ReqSize\":100");
    serveOnePatch();
    runToPatchList();
    ASSERT_TRUE(stepUntilState(cPatchScene::STATE_REQ_PATCH_DOWNLOAD));
    // The prompt is taken as the newest child of the popup layer. Calling back() on an empty list
    // is undefined, hence the test for emptiness.
    auto* prompt = dynamic_cast<cReqDownloadPatchPopup*>(
        patch()->getPopupLayer()->getChildren().empty() ? nullptr : patch()->getPopupLayer()->getChildren().back());
    ASSERT_NE(prompt, nullptr);
    prompt->answer(true);
    // Five steps of 0.02 s make 0.10 s, which is short of the delay of 0.2 s. Six more make 0.22 s
    // and pass it.
    gfx::test::stepFrames(5, 0.02f);
    EXPECT_EQ(state(), cPatchScene::STATE_REQ_PATCH_DOWNLOAD);
    gfx::test::stepFrames(6, 0.02f);
    EXPECT_EQ(state(), cPatchScene::STATE_DOWNLOAD);
}

TEST_F(PatchDownloadTest, ADigestMismatchKeepsTheOldFilesAndReportsCode2410) {
    PatchFixture::writeFile(shared() + "Data/new.dat", "old");
    // The installed version is 0, so the served version 1 counts as newer and the download does
    // start.
    PatchFixture::writeFile(shared() + "VersionInfo.ini", versionText(0));
    // The digest is a string of 64 letters that the archive does not have, so the download itself
    // succeeds and only the comparison fails.
    serveOnePatch(std::string(64, 'a'));
    putGameConfig();
    runToPatchList();
    ASSERT_TRUE(stepUntil([&]() { return state() > cPatchScene::STATE_DOWNLOAD; }));
    EXPECT_EQ(state(), cPatchScene::STATE_ERR_DOWNLOAD);
    EXPECT_THAT(logged(11), ::testing::HasSubstr("\"ErrorCount\":1"));
    EXPECT_THAT(logged(11), ::testing::HasSubstr("\"PatchCount\":1"));
    EXPECT_FALSE(patch()->getPatchApplied());
    // The old content must survive, so a file may be replaced only after its archive has passed
    // the check.
    EXPECT_EQ(readFile(shared() + "Data/new.dat"), "old");
    EXPECT_EQ(disconnectCode(), 2410);
}

TEST_F(PatchDownloadTest, ARestartAskedDuringTheDownloadRunsWhenItEnds) {
    putGameConfig();
    serveOnePatch();
    runToPatchList();
    ASSERT_TRUE(stepUntilState(cPatchScene::STATE_DOWNLOAD));
    // Unlike during the terms, the request is remembered here: the call returns true and the
    // reserved flag is set.
    EXPECT_TRUE(patch()->reserveRestartApp());
    EXPECT_TRUE(patch()->getRestartReserved());
    // The wait watches the scene and not the state, because the restart shows as a change of
    // scene. The patch is then not marked as applied in this run.
    ASSERT_TRUE(stepUntil([&]() { return manager->getCurSceneID() != SCENE_PATCH; }));
    EXPECT_EQ(manager->getCurSceneID(), SCENE_RESTART);
    EXPECT_FALSE(patch()->getPatchApplied());
}

TEST_F(PatchDownloadTest, NothingToPatchRunsTheBarThenTheConfigurationStep) {
    // The compulsory version is set high enough to raise the update flag. The flag is only noted
    // here; the world step acts on it later.
    putGameConfig(",\"CompulsoryPatchVersion_AOS\":100000,\"InviteURL\":\"https://invite.example/\"");
    putEmptyLists();
    runToPatchList();
    // With both lists empty, the next state seen is the server-state step, with no download in
    // between.
    ASSERT_TRUE(stepUntil([&]() { return state() != cPatchScene::STATE_LOAD_PATCH_INFO; }));
    EXPECT_EQ(state(), cPatchScene::STATE_LOAD_SERVER_STATE);
    EXPECT_TRUE(patch()->getCompulsoryUpdate());
    EXPECT_EQ(G()->getInviteURL(), "https://invite.example/");
    EXPECT_TRUE(cCallTrace::contains("cMapGuidePopupnew::hide"));
}

TEST_F(PatchSceneTest, AMissingJavaSideFailsTheSdkCreationAtOnceWithCode2710) {
    putGameConfig();
    patch()->_DidFinishScene();
    // The failure can follow within the same frame as the step's entry, so the wait accepts this
    // state or a later one.
    ASSERT_TRUE(stepUntil([&]() { return state() >= cPatchScene::STATE_SDK_INIT; }));
    gfx::test::stepFrames(2, 0.02f);
    EXPECT_EQ(state(), cPatchScene::STATE_ERR_SDK_INIT);
    EXPECT_EQ(disconnectCode(), 2710);
    EXPECT_EQ(cVelmoraS::createState, 1);
}

TEST_F(PatchSceneTest, TheSdkAnswersReachTheSceneThroughTheResultEntry) {
    // The sign-in without a Java side fails inside the call: the SDK's disconnect box, no player.
    patch()->updateState(cPatchScene::STATE_SIGN_IN);
    // Code 2 comes from the SDK's own box. The scene is still in its sign-in state and has shown
    // none of its failure codes.
    EXPECT_EQ(disconnectCode(), 2);
    EXPECT_TRUE(G()->getloginUUID().empty());
    // Asking for the current state again does nothing, so the scene passes through idle to run the
    // sign-in entry a second time.
    patch()->updateState(cPatchScene::STATE_IDLE);
    // The profile answer fills the player the sign-in wait looks for.
    patch()->updateState(cPatchScene::STATE_SIGN_IN);
    cKZResult::onResult(0x1005, 0, "", "", "{\"playerID\":\"P7\",\"region\":\"KR\"}");
    // The sign-in wait looks for the player once per frame, so one step is needed after the
    // answer. The region arrives as "KR" and is kept in lower case.
    gfx::test::stepFrames(1, 0.02f);
    EXPECT_EQ(G()->getloginUUID(), "P7");
    EXPECT_EQ(G()->getRegion(), "kr");
    EXPECT_NE(state(), cPatchScene::STATE_SIGN_IN);

    // The terms views (closing them is the JVM walk's): opened, then accepted; the under-13 view likewise.
    const struct {
        int sdkState;
        const char* json;
        cPatchScene::eState from;
        cPatchScene::eState to;
    } rows[] = {{0x10006, "{\"state\":0}", cPatchScene::STATE_TERMS, cPatchScene::STATE_TERMS},
                {0x10006, "{\"state\":1}", cPatchScene::STATE_TERMS, cPatchScene::STATE_TERMS_COPPA},
                {0x10007, "{\"state\":0}", cPatchScene::STATE_TERMS_COPPA, cPatchScene::STATE_TERMS_COPPA},
                {0x10007, "{\"state\":1,\"coppa\":2}", cPatchScene::STATE_TERMS_COPPA,
                 cPatchScene::STATE_LOAD_PATCH_INFO}};
    for (const auto& row : rows) {
        // Going through idle makes each row enter its state anew, even when the row before ended
        // in that same state.
        patch()->updateState(cPatchScene::STATE_IDLE);
        patch()->updateState(row.from);
        cKZResult::onResult(row.sdkState, 0, "", "", row.json);
        EXPECT_EQ(state(), row.to) << row.json;
    }
    EXPECT_TRUE(patch()->getTermsOpened());
    EXPECT_TRUE(patch()->getTermsCoppaOpened());
}

TEST_F(PatchSceneTest, GameConfigurationThatDoesNotLoadShowsCode2010) {
    patch()->_DidFinishScene();  // nothing served
    ASSERT_TRUE(stepUntilState(cPatchScene::STATE_ERR_GAME_CONFIG));
    EXPECT_EQ(disconnectCode(), 2010);
}

TEST_F(PatchSceneTest, AnUnknownStorageCheckResultEndsInAnErrorStateNotAWait) {
    putGameConfig();
    // The value 7 is none of the results the start-up has a branch for. It must end in state 35
    // with its code 3510, as a wait for a popup that never opens would hang the start-up.
    Q7FileUtils::setOptimizeResultForTest(7);
    patch()->_DidFinishScene();
    ASSERT_TRUE(stepUntil([&]() { return state() != cPatchScene::STATE_LOAD_GAME_CONFIG; }));
    EXPECT_EQ(patch()->getStorageCheckResult(), 7);
    EXPECT_EQ(state(), cPatchScene::STATE_ERR_DATA_STORAGE);
    EXPECT_EQ(disconnectCode(), 3510);
}

/// The storage step with data in the card storage that must come back to the internal one.
class PatchStorageTest : public PatchSceneFixture {
protected:
    // The writable root is set first, because both storage paths are asked for only afterwards.
    // The data path starts at the internal storage while the newer files lie on the card, which is
    // what makes the start-up move them.
    void SetUp() override {
        PatchSceneFixture::SetUp();
        Q7FileUtils::SetWritableRoot((root.path() + "/storage").c_str());
        Q7FileUtils::SetCDNDataPath(Q7FileUtils::GetInternalDataStoragePath().c_str());
        card = Q7FileUtils::GetExternalDataStoragePath();
        fs::create_directories(card + "Shared");
        // The version is one 64-bit number with 54 in the upper half and 3 in the lower. The
        // temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(card + "Shared/VersionInfo.ini") << ((54LL << 32) | 3) << "\n";
        std::ofstream(card + "Shared/a.dat") << std::string(3000, 'a');
        putGameConfig();
    }
    void TearDown() override {
        // The copy runs on a worker thread. It has to end before the fixture takes down the scene
        // and the folders it works on.
        if (auto* popup = copyPopup()) popup->waitForWorkerForTest();
        PatchSceneFixture::TearDown();
    }
    // The result is null when there is no layer, no child with the tag or a child of another type.
    // Tests rely on this to see whether a move was started.
    cResourceCopyPopup* copyPopup() {
        cUiPopupLayer* layer = patch()->getPopupLayer();
        return layer ? dynamic_cast<cResourceCopyPopup*>(layer->getChildByTag(cPatchScene::kTagResourceCopyPopup))
                     : nullptr;
    }
    /// Runs the start-up to its storage step.
    void runToStorage() {
        patch()->_DidFinishScene();
        ASSERT_TRUE(stepUntil([&]() { return state() != cPatchScene::STATE_LOAD_GAME_CONFIG; }));
    }
    std::string card;  ///< the card storage root
};

TEST_F(PatchStorageTest, NewerDataOnTheCardMovesWithoutAskingAndTheStartUpGoesOn) {
    runToStorage();
    EXPECT_EQ(patch()->getStorageCheckResult(), 1);
    ASSERT_EQ(state(), cPatchScene::STATE_CHECK_DATA_STORAGE);
    ASSERT_NE(copyPopup(), nullptr);
    // The worker finishes first, and the scene then takes up its result in the next frames.
    // Without those steps the state would not have moved.
    copyPopup()->waitForWorkerForTest();
    gfx::test::stepFrames(2, 0.02f);
    EXPECT_EQ(state(), cPatchScene::STATE_ERR_SDK_INIT);  // past the storage step (no Java side here)
    const std::string internal = Q7FileUtils::GetInternalDataStoragePath();
    EXPECT_TRUE(fs::exists(internal + "Shared/a.dat"));
    // The whole card folder has to be gone, not just the files that were copied.
    EXPECT_FALSE(fs::exists(card));
    EXPECT_EQ(Q7FileUtils::GetCDNDataPath(), internal);
    // The localisation manager keeps its own root path, which has to follow the move as well.
    EXPECT_EQ(cSingleton<CLocalizeManager>::sharedClass()->GetWritableRootPath(), internal);
}

TEST_F(PatchStorageTest, TheMoveGaugeFollowsTheWorkerThroughTheAtomicFields) {
    cPatchScene* scene = patch();
    scene->updateState(cPatchScene::STATE_CHECK_DATA_STORAGE);
    ASSERT_NE(copyPopup(), nullptr);
    // The real worker must have finished before the fields are written by hand, or it could
    // overwrite the values set below.
    copyPopup()->waitForWorkerForTest();
    // While running, a total of 0 shows a full gauge.
    cResourceCopyPopup::Progress& progress = cResourceCopyPopup::progress();
    progress.status.store(1);
    // A total of 0 cannot be divided by, so the gauge needs this case of its own.
    progress.total.store(0);
    copyPopup()->updateFileMove(0.02f);
    EXPECT_FLOAT_EQ(copyPopup()->getShownRatio(), 1.0f);
    // With 100 of 400 files done, the gauge shows 100 / 400 = 0.25.
    progress.total.store(400);
    progress.current.store(100);
    copyPopup()->updateFileMove(0.02f);
    EXPECT_FLOAT_EQ(copyPopup()->getShownRatio(), 0.25f);
    EXPECT_EQ(G()->getAOSMoveFileCurrenctCount(), 100);  // mirrored on the main thread
    // Status 2 stands for a finished move. The popup notices it in its own update, and the scene
    // then goes on.
    progress.status.store(2);
    gfx::test::stepFrames(2, 0.02f);
    EXPECT_GT(state(), cPatchScene::STATE_CHECK_DATA_STORAGE);
}

TEST_F(PatchStorageTest, AFailedMoveKeepsTheOldStorageAndTellsThePlayer) {
    fs::create_directories(Q7FileUtils::GetInternalDataStoragePath() + "Shared");
    // The destination file is a folder: the copy fails half-way.
    fs::create_directories(Q7FileUtils::GetInternalDataStoragePath() + "Shared/a.dat");
    // The counter runs on across boxes, so the test compares with the number before the step and
    // expects exactly one more.
    const int boxes = testprobe::messageBoxCount();
    runToStorage();
    ASSERT_NE(copyPopup(), nullptr);
    copyPopup()->waitForWorkerForTest();
    gfx::test::stepFrames(2, 0.02f);
    // A failed move does not stop the start-up; it goes on with the internal path still set.
    EXPECT_GT(state(), cPatchScene::STATE_CHECK_DATA_STORAGE);
    EXPECT_EQ(testprobe::messageBoxCount(), boxes + 1);
    EXPECT_TRUE(fs::exists(card + "Shared/a.dat"));  // the data stays where it was
    EXPECT_EQ(Q7FileUtils::GetCDNDataPath(), Q7FileUtils::GetInternalDataStoragePath());
    EXPECT_TRUE(fs::exists(card + "Shared/VersionInfo.ini"));
}

TEST_F(PatchStorageTest, TheQuestionAsksBeforeAMoveAndKeepsItselfOpenWhenTheDataDoesNotFit) {
    // The result is forced to 2, the branch that asks the player first. The free space of 100
    // bytes is less than the 3000 of a.dat alone, so agreeing cannot succeed.
    Q7FileUtils::setOptimizeResultForTest(2);
    Q7FileUtils::setAvailSizeForTest(100);
    const int boxes = testprobe::messageBoxCount();
    runToStorage();
    ASSERT_EQ(state(), cPatchScene::STATE_CHECK_DATA_STORAGE);
    cUiPopupLayer* layer = patch()->getPopupLayer();
    ASSERT_NE(layer->getChildByTag(cPatchScene::kTagStorageQuestion), nullptr);
    EXPECT_EQ(testprobe::messageBoxCount(), boxes + 1);
    // The handler gets a writable array, as a string literal cannot be passed where a plain char
    // pointer is taken.
    char yes[] = "<btn>yesBtn";
    patch()->OnAcceptMoveFileCommand(nullptr, yes);
    EXPECT_EQ(testprobe::messageBoxCount(), boxes + 2);  // too little space
    // The question stays open after the failed yes, so that the player can still answer no.
    // Without it the step would have nothing left to wait for.
    EXPECT_NE(layer->getChildByTag(cPatchScene::kTagStorageQuestion), nullptr);
    EXPECT_EQ(state(), cPatchScene::STATE_CHECK_DATA_STORAGE);
    char no[] = "<btn>noBtn";
    patch()->OnAcceptMoveFileCommand(nullptr, no);
    EXPECT_GT(state(), cPatchScene::STATE_CHECK_DATA_STORAGE);  // no: the start-up goes on
    // Declining starts no move, so there must be no copy popup.
    EXPECT_EQ(copyPopup(), nullptr);
}

/// The world step after sign-in, with the server list of the server-state document.
class PatchWorldTest : public PatchSceneFixture {
protected:
    void SetUp() override {
        PatchSceneFixture::SetUp();
        putGameConfig();
        putServerState("on");
        // These tests skip the sign-in, so the player and country it would leave behind are filled
        // in here.
        G()->setloginUUID("P1");
        G()->setJoinedCountry("us");
    }
    /// Reads the two documents as the start-up does, then runs the world step.
    void runWorldStep(const std::string& worldUrl) {
        cJSONScriptLoader* config = cJSONScriptLoader::create();
        // The loader is held across the frames stepped below, so it is retained here and released
        // once its document has been read.
        config->retain();
        config->startLoad(server().url("/files/Real.GameConfig.json"));
        ASSERT_TRUE(stepUntil([&]() { return config->getState() >= 2; }));
        cJSONScriptLoader* stateDoc = cJSONScriptLoader::create();
        stateDoc->retain();
        stateDoc->startLoad(server().url("/files/Real.ServerState.json"));
        ASSERT_TRUE(stepUntil([&]() { return stateDoc->getState() >= 2; }));
        PatchConfig::applyConfigurationStep(*config->getJSONScript());
        cSingleton<cZoneManager>::sharedClass()->setServerList(*stateDoc->getJSONScript());
        config->release();
        stateDoc->release();
        // A test's own address is set after the configuration has been applied, so that it is the
        // one in force when the world step starts. An empty string keeps the configured one.
        if (!worldUrl.empty()) G()->setGetWorldURL(worldUrl);
        patch()->updateState(cPatchScene::STATE_SET_SERVER_CODE);
        // The step polls through a scheduled update. Once that is no longer scheduled, the answer
        // or the failure has been handled and the state can be checked.
        ASSERT_TRUE(stepUntil([&]() {
            return !patch()->isScheduled(GFX_SCHEDULE_SELECTOR(cPatchScene::updateSetServerCode));
        }));
    }
};

TEST_F(PatchWorldTest, TheWorldAnswerChoosesTheServerAndTheLoginSceneFollows) {
    putWorld();
    runWorldStep(std::string());
    EXPECT_EQ(cSingleton<cZoneManager>::sharedClass()->getServerCode(), "w01");
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOGIN);
}

TEST_F(PatchWorldTest, WebFailuresAndUnknownWorldsTakeTheirCodes) {
    // The three rows fail at different stages: no request handle can be made (30), the answer
    // comes in too slowly (31), and the server answers with an error status (32). The code is the
    // state times 100 plus 10.
    const struct {
        const char* path;
        bool noHandle;
        int code;
    } rows[] = {{"/files/world.json", true, 3010},
                {"/trickle/100", false, 3110},
                {"/status/404", false, 3210}};
    for (const auto& row : rows) {
        drainLoader();
        resetAll();
        SetUp();
        // The client settings are made again in each pass, after the reset and before the first
        // request.
        net_test::trustSuiteCA("ca.pem", 1, 1500);
        putWorld();
        testprobe::setHttpHandleCreationFails(row.noHandle);
        runWorldStep(server().url(row.path));
        // The switch is turned off again at once, so that the failure cannot spread to the next
        // row.
        testprobe::setHttpHandleCreationFails(false);
        EXPECT_EQ(disconnectCode(), row.code) << row.path;
    }
    drainLoader();
    resetAll();
    SetUp();
    // The answer names w99, the stored world is w98 and the region is zz. None of them matches a
    // server in the list, so no server can be chosen and the step ends in state 33.
    putWorld("w99");
    G()->setWorld("w98");
    G()->setRegion("zz");
    runWorldStep(std::string());
    EXPECT_EQ(state(), cPatchScene::STATE_ERR_NO_SERVER);
    EXPECT_EQ(disconnectCode(), 3310);
}

// A case of its own: it waits the stall time-out.
TEST_F(PatchWorldTest, AWorldRequestThatTimesOutTakesCode3110) {
    net_test::stallAfter(net_test::kQuickStallMilliseconds);
    putWorld();
    runWorldStep(server().url("/stall"));
    EXPECT_EQ(disconnectCode(), 3110);
}

TEST_F(PatchWorldTest, AnInactiveServerShowsMaintenanceWithTheServerConfiguration) {
    // The game as a whole is on and only the server's own entry is off, so the world request still
    // runs and the chosen server then leads to maintenance.
    putServerState("on", "", "off");
    putWorld();
    // The file name contains the code of the chosen server, so this document is found only if w01
    // was chosen. Its number 12 has to reach the promotion view unchanged.
    put("Real.ServerConfig.w01.json", "{\"MaintainanceKZUIView\":12}");
    runWorldStep(std::string());
    ASSERT_TRUE(stepUntilState(cPatchScene::STATE_MAINTENANCE));
    EXPECT_TRUE(cCallTrace::contains("cKZUIView::showPromotionView(12)"));
}

TEST_F(PatchWorldTest, AServerConfigurationThatDoesNotLoadShowsCode2310) {
    // The set-up matches the maintenance case except that no server configuration is served, which
    // leads to state 23 and code 2310.
    putServerState("on", "", "off");
    putWorld();
    runWorldStep(std::string());
    ASSERT_TRUE(stepUntilState(cPatchScene::STATE_ERR_SERVER_CONFIG));
    EXPECT_EQ(disconnectCode(), 2310);
}

TEST_F(PatchWorldTest, CompulsoryUpdateAndTheJapanAccountCheckTakeTheirBranches) {
    putWorld();
    // The flag is set directly, without a configuration that asks for it. It wins over a valid
    // world answer, so the login scene is not reached.
    patch()->setCompulsoryUpdate(true);
    runWorldStep(std::string());
    EXPECT_EQ(state(), cPatchScene::STATE_NEW_VERSION);

    drainLoader();
    resetAll();
    SetUp();
    putServerState("on");
    // This replaces the document just written under the same name with one whose only server is
    // "japan".
    put("Real.ServerState.json",
        "{\"AllServerState\":\"on\",\"ServerList\":[{\"ServerCode\":\"japan\",\"MasterIP\":\"127.0.0.1\","
        "\"MasterPort\":9000,\"ServerState\":\"on\"}]}");
    putWorld("japan");
    runWorldStep(std::string());
    EXPECT_TRUE(cCallTrace::contains("cKZJPAcount::startAcountInfo(,1)"));
    cKZJPAcount::endAcountInfo();
    // The account check holds the scene in this state. Only the callback below lets it go on to
    // the login scene.
    EXPECT_EQ(state(), cPatchScene::STATE_SET_SERVER_CODE);
    patch()->callbackJPAcount();
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOGIN);
}

}  // namespace
