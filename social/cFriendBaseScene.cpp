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
