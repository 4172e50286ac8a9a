// @file The room scene (so far its leaving of the room towards another scene).
#include "room/cRoomScene.h"

#include <cstring>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cRoom.h"
#include "story/STORYMODE.h"
#include "text/cUtil.h"

namespace {
int g_outRoomTarget = -1;  // target recorded by the last setOutRoom inside a room, -1 none
}  // namespace

void cRoomScene::setOutRoom(SCENE target) {
    if (!cSingleton<cRoom>::sharedClass()->isInRoom() || STORYMODE::IsStoryMode()) {
        cSingleton<cSceneManager>::sharedClass()->ChangeScene(target, false);
        return;
    }
    g_outRoomTarget = target;
}

int cRoomScene::getOutRoomTargetForTest() {
    return g_outRoomTarget;
}

void cRoomScene::resetOutRoomForTest() {
    g_outRoomTarget = -1;
}

bool cRoomScene::GameNotReadyStateMessageProcess() {
    cSceneManager* scenes = cSingleton<cSceneManager>::m_pInstance;
    if (!scenes || scenes->getCurSceneID() != SCENE_ROOM) return true;
    if (cUtil::CheckCommandDelay(nullptr, 10009, true)) return false;
    if (cSingleton<cGlobal>::sharedClass()->isReady()) {
        cUtil::ShowNoticeMessage("s6356");
        return false;
    }
    return true;
}

void cRoomScene::UpdateUserPicture(const std::string& uid, const std::string& picture) {
    cCallTrace::recordCall("cRoomScene::UpdateUserPicture", uid + ", " + picture);
}

void cRoomScene::SetBalloonMessageForRC(int code) {
    cCallTrace::recordCall("cRoomScene::SetBalloonMessageForRC", std::to_string(code));
}

void cRoomScene::SetChatMsg(long long uid, const char* text) {
    cCallTrace::recordCall("cRoomScene::SetChatMsg",
                           std::to_string(uid) + "," + std::to_string(text ? std::strlen(text) : 0));
}
