// @file The lobby's record button against the Java stand-ins: its place handed to the recorder as fractions of
// the logical window, and the recorder's states refreshing it while the lobby is shown.
#include <gtest/gtest.h>

#include "core/cSceneManager.h"
#include "host/engine/Director.h"
#include "lobby/cLobbyScene.h"
#include "platform/cRecordStatusWidget.h"
#include "platform/replayKitWrapper.h"
#include "support/TestJvm.h"
#include "text/UtilSceneFixture.h"

namespace {

class LobbyRecordJvm : public utiltest::UtilSceneFixture {
protected:
    static void SetUpTestSuite() { ASSERT_NE(testjvm::attach(), nullptr); }
    void SetUp() override {
        UtilSceneFixture::SetUp();
        testjvm::resetJavaSide();
        replayKitWrapper::purgeSharedClass();
        gfx::Director::getInstance()->setLogicalWindowSizeOverride(gfx::Size(1280, 720));
        ASSERT_TRUE(writeSprites());
        manager->_RemoveScene(SCENE_LOBBY);
        manager->_InsertScene(SCENE_LOBBY, cLobbyScene::scene());
        lobby = dynamic_cast<cLobbyScene*>(manager->GetSceneBase(SCENE_LOBBY));
        ASSERT_NE(nullptr, lobby);
        manager->setCurSceneID(SCENE_LOBBY);
    }
    void TearDown() override {
        if (lobby && lobby->getLobbyLayer()) lobby->EndScene();
        replayKitWrapper::purgeSharedClass();
        testjvm::resetJavaSide();
        UtilSceneFixture::TearDown();
    }
    // Has to run before StartScene: the button is expected only when this setting is in place
    // while the lobby is built.
    static void supportRecording() { testjvm::setConfig("Y4ScreenRecorder.IsSupportRecordFunction", "true"); }
    bool writeSprites() {
        Q7SprWriter lobbyFile;
        lobbyFile.sheet(32, 16);
        auto& frame = lobbyFile.multiScene("Lobby_frame1", 1000);
        frame.bound(0, {0, 0}, {1280, 720});
        // In the 1280 by 720 window set above, the corner (320, 180) becomes 320 / 1280 = 0.25 and
        // 180 / 720 = 0.25, the fractions the tests expect.
        frame.track("<layer>recording", 4).setScript("", 320, 216, 380, 180);  // bottom-left (320, 180)
        Q7SprWriter chat;
        chat.sheet(32, 16);
        chat.scene("okScene", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        auto& widget = chat.multiScene("Recording", 1000);
        widget.bound(0, {0, 0}, {120, 60});
        for (const char* name : {"<btn>record", "<btn>stop"}) {
            auto& button = widget.track(name, 1);
            button.scene = 0;
            button.hasHeader = true;
            button.header.x = 10;
            button.header.y = 20;
        }
        return writeSpr("spr/lobby.q7spr", lobbyFile) && writeSpr("spr/ChatUI.q7spr", chat);
    }
    // Null covers three cases: the lobby has no layer yet, the layer has no recording slot, or the
    // slot holds no button. A test that expects null after StartScene means the last one.
    cRecordStatusWidget* widget() {
        gfx::Node* host = lobby->getLobbyLayer() ? lobby->getLobbyLayer()->getControl("<layer>recording") : nullptr;
        return host ? dynamic_cast<cRecordStatusWidget*>(host->getChildByTag(cLobbyScene::kTagRecordStatus)) : nullptr;
    }
    static bool visible(CCQ7UILayer* layer, const char* name) {
        gfx::Node* node = layer->getControl(name);
        return node && node->isVisible();
    }

    cLobbyScene* lobby = nullptr;
};

}  // namespace

TEST_F(LobbyRecordJvm, TheRecordButtonTellsTheRecorderItsPlaceInTheWindow) {
    supportRecording();
    lobby->StartScene();
    ASSERT_NE(nullptr, widget());
    const gfx::Vec2 point = replayKitWrapper::sharedClass()->getRelativeUIPoint();
    EXPECT_FLOAT_EQ(320.0f / 1280.0f, point.x);
    EXPECT_FLOAT_EQ(180.0f / 720.0f, point.y);
}

TEST_F(LobbyRecordJvm, WithoutARecorderThereIsNoButtonButThePlaceIsStillTold) {
    lobby->StartScene();
    EXPECT_EQ(nullptr, widget()) << "the device cannot record";
    EXPECT_FLOAT_EQ(0.25f, replayKitWrapper::sharedClass()->getRelativeUIPoint().x);
    replayKitWrapper::sharedClass()->onReceiveRecordStatus(1);  // no button to refresh: nothing happens
}

TEST_F(LobbyRecordJvm, ARecorderStateRefreshesTheButtonWhileTheLobbyIsShown) {
    supportRecording();
    showScene(SCENE_LOBBY);  // the recorder finds the shown scene
    if (!lobby->getLobbyLayer()) lobby->StartScene();
    cRecordStatusWidget* button = widget();
    ASSERT_NE(nullptr, button);
    // Starts from the stop button, so that a refresh to the record button can be seen as a change.
    button->setIsRecordRunning(true);
    manager->setCurSceneID(SCENE_ROOM);
    // The same status value is sent twice, first with the room as current scene and then with the
    // lobby. Only the scene differs, so the button's change is due to that alone.
    replayKitWrapper::sharedClass()->onReceiveRecordStatus(2);
    EXPECT_TRUE(visible(button, "<btn>stop")) << "the lobby is not shown";
    manager->setCurSceneID(SCENE_LOBBY);
    replayKitWrapper::sharedClass()->onReceiveRecordStatus(2);
    // The recorder is not recording: the button offers to record again.
    EXPECT_TRUE(visible(button, "<btn>record"));
    EXPECT_FALSE(visible(button, "<btn>stop"));
}
