// @file The room's invitation list of online friends.
#include "social/cRoomFriendListPopup.h"

#include "core/cCallTrace.h"
#include "core/cSceneManager.h"
#include "ui/create_func.h"
#include "ui/cUiPopupLayer.h"

cRoomFriendListPopup* cRoomFriendListPopup::show() {
    cCallTrace::record("cRoomFriendListPopup::show");
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    cRoomFriendListPopup* popup = create_func<cRoomFriendListPopup>::create();
    if (!popup) return nullptr;
    layer->removeChildByTag(kTag, true);
    layer->addChild(popup, 0, kTag);
    return popup;
}

void cRoomFriendListPopup::updateFriendList() { cCallTrace::record("cRoomFriendListPopup::updateFriendList"); }
