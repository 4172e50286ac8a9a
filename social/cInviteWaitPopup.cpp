// @file The popup that waits for the answer to a sent room invitation.
#include "social/cInviteWaitPopup.h"

#include "core/cSceneManager.h"
#include "room/cRoomScene.h"

cInviteWaitPopup* cInviteWaitPopup::node() { return createSceneLayer<cInviteWaitPopup>(); }

void cInviteWaitPopup::InitInviteWait(const std::string& nickname, int inviteType, bool loggedIn) {
    m_nickname = nickname;
    m_inviteType = inviteType;
    m_loggedIn = loggedIn;
}

void cInviteWaitPopup::PopupClose() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cRoomScene::setOutRoom(scenes ? scenes->getCurSceneID() : SCENE_LOBBY);
    closePopup();
}
