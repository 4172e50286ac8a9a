// @file The clan main scene: its page, reconnect and Back key, and the join box's command.
#include "clan/cClanMainScene.h"

#include "clan/cClanLobby.h"
#include "clan/cClanManager.h"
#include "core/cGlobal.h"
#include "room/cPlayBar.h"
#include "ui/cFamilyMessageBox.h"
#include "ui/create_func.h"

namespace {

constexpr int kBackKey = 6;

}  // namespace

void cClanMainScene::StartScene() {
    buildBaseUI("spr/bg2.q7spr", "bg", true, true, true, nullptr);
    // A lobby left from an earlier start is removed first, so a repeated start does not leave two
    // lobbies as children. When `create()` gives null the scene runs with its background alone.
    if (m_lobby) m_lobby->removeFromParentAndCleanup(true);
    m_lobby = create_func<cClanLobby>::create();
    if (m_lobby) addChild(m_lobby);
}

void cClanMainScene::EndScene() {
    if (m_lobby) m_lobby->removeFromParentAndCleanup(true);
    // Answers keep arriving after the scene ends and test this pointer before they use it, so it
    // must not keep pointing at the removed child.
    m_lobby = nullptr;
    cSceneBase::EndScene();
}

void cClanMainScene::ReconnectAfterProcess() {
    if (cUiPopupLayer* popups = getPopupLayer()) popups->removeAllChildrenWithCleanup(true);
    stopAllActions();
}

void cClanMainScene::onKeyReleased(int keyCode, gfx::Event*) {
    // `||` stops at any other key, so `_keyBackClicked()` runs for code 6 alone, and true from it
    // ends the handling.
    if (keyCode != kBackKey || _keyBackClicked()) return;
    if (cPlayBar::isShown())
        cPlayBar::hide();
    else
        cSingleton<cGlobal>::sharedClass()->PrevScene(SCENE_LOBBY, 0);
}

void cClanMainScene::RefreshClanInviteList() {
    cClanListLayer* list = m_lobby ? m_lobby->getListLayer() : nullptr;
    // Setting the tab already shown is how its rows get rebuilt.
    if (list && list->getTab() == cClanListLayer::kTabInvite) list->SetTab(cClanListLayer::kTabInvite);
}

void cClanMainScene::onFamilyJoinSuccess(gfx::Node*, void*) {
    cFamilyMessageBox::closeFamilMessageBox();
    cClanManager* manager = cSingleton<cClanManager>::sharedClass();
    manager->updateFamilyChatViewTime();
    manager->changeFamilyHomeScene(&manager->getFamilyInfo(), 0, true);
}
