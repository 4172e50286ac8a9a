// @file The screen recorder wrapper: support, start, and the recorder state sent to the recording indicators.
#include "platform/replayKitWrapper.h"

#include "core/JniBridge.h"
#include "core/cSceneManager.h"
#include "ingame/scene/hud/CGameHudBtnLayer.h"
#include "lobby/cLobbyScene.h"
#include "text/cStringTable.h"

// Passes recording requests to the Java side and hands each state received to the indicator of the
// current scene.
bool replayKitWrapper::isSupportRecordFunction() const { return JNI_isSupportRecordFunction(); }

void replayKitWrapper::startRecord() {
    JNI_startRecord(cSingleton<cStringTable>::sharedClass()->getText("mg14168").c_str());
}

void replayKitWrapper::onReceiveRecordStatus(int state) {
    // Stored before any scene is looked up, so `getRecordStatus` is right even when no indicator
    // can be reached.
    m_recordStatus = state;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (!scenes) return;
    if (scenes->getCurSceneID() == SCENE_LOBBY) {
        if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene())) lobby->updateRecordStatus(state);
    }
    if (scenes->getCurSceneID() == SCENE_INGAME) {
        gfx::Node* scene = scenes->getCurScene();
        // The button layer is searched among the scene's direct children; a null scene or missing
        // layer just ends the forwarding.
        if (auto* buttons = scene ? dynamic_cast<CGameHudBtnLayer*>(scene->getChildByTag(CGameHudBtnLayer::kTag)) : nullptr)
            buttons->updateRecordStatus(state);
    }
}
