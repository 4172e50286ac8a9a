// @file The friends scene.
#include "social/cFriendBaseScene.h"

#include "core/cCallTrace.h"

void cFriendBaseScene::DirectGetEffectForGoodsFriendBaseScene() {
    cCallTrace::record("cFriendBaseScene::DirectGetEffectForGoodsFriendBaseScene");
}

void cFriendBaseScene::DirectGetProcFriendBaseScene(gfx::Node*) {
    cCallTrace::record("cFriendBaseScene::DirectGetProcFriendBaseScene");
}

void cFriendBaseScene::ResetRefreshTime() { cCallTrace::record("cFriendBaseScene::ResetRefreshTime"); }

void cFriendBaseScene::UpdateFriendScene() { cCallTrace::record("cFriendBaseScene::UpdateFriendScene"); }
void cFriendBaseScene::Receive_LOGIN_FRIENDINFO(bool changed) {
    cCallTrace::recordCall("cFriendBaseScene::Receive_LOGIN_FRIENDINFO", changed ? "1" : "0");
}

void cFriendBaseScene::Receive_LOGIN_BOOKMARKFRIENDINFO(bool changed) {
    cCallTrace::recordCall("cFriendBaseScene::Receive_LOGIN_BOOKMARKFRIENDINFO", changed ? "1" : "0");
}
