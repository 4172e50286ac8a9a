// @file The screen recorder wrapper against the Java stand-in: support, start and the state sent to the lobby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cCallTrace.h"
#include "core/cSceneManager.h"
#include "data/DataFileWriter.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Scene.h"
#include "lobby/cLobbyScene.h"
#include "platform/replayKitWrapper.h"
#include "support/TestJvm.h"
#include "text/StringTableFileWriter.h"
#include "text/cStringTable.h"

namespace {

using Strings = std::vector<std::string>;

class ReplayKitJvm : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_NE(testjvm::attach(), nullptr);
        // Binds the native callback once for the suite; the state test calls it through Java the
        // way a recorder would. "(I)V" means one int argument and no result.
        ASSERT_TRUE(testjvm::registerNatives({{"gpgs/media/Y4ScreenRecorder", "onScreenRecordStateChangedJNI", "(I)V"}}));
    }
    void SetUp() override {
        testjvm::resetJavaSide();
        gfx::test::resetEngine();
        replayKitWrapper::purgeSharedClass();
        cCallTrace::setEnabled(true);
        cCallTrace::clear();
    }
    void TearDown() override {
        cCallTrace::setEnabled(false);
        replayKitWrapper::purgeSharedClass();
        cSceneManager::purgeSharedClass();
        cStringTable::purgeSharedClass();
        gfx::test::resetEngine();
        testjvm::resetJavaSide();
    }
    // Keeps only the calls that begin with the lobby's update method. rfind with position 0 can
    // match at the start alone, so a name further inside a call does not count.
    static Strings recordCalls() {
        Strings out;
        for (const std::string& call : cCallTrace::calls())
            if (call.rfind("cLobbyScene::updateRecordStatus", 0) == 0) out.push_back(call);
        return out;
    }
};

TEST_F(ReplayKitJvm, SupportFollowsTheJavaSideAndBroadcastingIsOff) {
    replayKitWrapper* recorder = replayKitWrapper::sharedClass();
    EXPECT_FALSE(recorder->isSupportRecordFunction());
    EXPECT_FALSE(recorder->isSupportReplayKitFunction());
    // The same wrapper object is asked again after the setting changes, so the first false answer
    // must not have been kept.
    testjvm::setConfig("Y4ScreenRecorder.IsSupportRecordFunction", "true");
    EXPECT_TRUE(recorder->isSupportRecordFunction());
    EXPECT_TRUE(recorder->isSupportReplayKitFunction());
    EXPECT_FALSE(recorder->isSupportBroadcastFunction());
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_FALSE(recorder->isBroadcasting());
    DataFileWriter files;
    // The recording title comes from the string table, so the text has to be loaded before
    // startRecord() passes it to Java.
    files.WriteBytes("Data/ADD_ALL_EX", fixture::TextsFile({{"mg14168", "Recording Orvith"}}));
    ASSERT_TRUE(cStringTable::sharedClass()->load("Data/ADD_ALL_EX"));
    recorder->startRecord();
    EXPECT_EQ(testjvm::lastArgs("Y4ScreenRecorder.StartRecord"), Strings{"Recording Orvith"});
}

TEST_F(ReplayKitJvm, TheStateReachesTheLobbyOnlyWhileItIsCurrent) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->_InsertScene(SCENE_LOBBY, cLobbyScene::scene());
    scenes->setCurScene(scenes->GetSceneBase(SCENE_LOBBY));
    // The lobby is the current scene object, but the id says room. The id decides whether the
    // lobby is told.
    scenes->setCurSceneID(SCENE_ROOM);
    testjvm::StaticCall("gpgs/media/Y4ScreenRecorder", "onScreenRecordStateChangedJNI", "(I)V").callVoid(2);
    EXPECT_TRUE(recordCalls().empty()) << "the room scene changes nothing";
    // The wrapper keeps the state even when nobody is told about it.
    EXPECT_EQ(replayKitWrapper::sharedClass()->getRecordStatus(), 2);
    scenes->setCurSceneID(SCENE_LOBBY);
    // Only the new state 1 is passed on; the 2 received in the room is not sent later when the id
    // changes.
    replayKitWrapper::sharedClass()->onReceiveRecordStatus(1);
    EXPECT_EQ(recordCalls(), Strings{"cLobbyScene::updateRecordStatus(1)"});
}

}  // namespace
