// @file The screen recorder wrapper: support, start, and the recorder state sent to the recording indicators.
#include "platform/replayKitWrapper.h"

#include "core/JniBridge.h"
#include "core/cSceneManager.h"
#include "lobby/cLobbyScene.h"
#include "text/cStringTable.h"

bool replayKitWrapper::isSupportRecordFunction() const { return JNI_isSupportRecordFunction(); }

void replayKitWrapper::startRecord() {
    JNI_startRecord(cSingleton<cStringTable>::sharedClass()->getText("mg14168").c_str());
}

void replayKitWrapper::onReceiveRecordStatus(int state) {
    m_recordStatus = state;
    cSceneManager* scenes = cSingleton<cSceneManager>::m_pInstance;
    if (!scenes) return;
    if (scenes->getCurSceneID() == SCENE_LOBBY) {
        if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene())) lobby->updateRecordStatus(state);
    }
    // Not wired yet: in the game scene (10) the HUD button layer (child tag 0x40000) will get
    // CGameHudBtnLayer::updateRecordStatus with the state; that layer is not built yet.
}
