// @file cUtil: command debouncing with tagged delay actions on a node or the current scene.
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "host/engine/ActionIntervals.h"
#include "text/cUtil.h"

namespace {

/// The node, or the current scene when none is given.
gfx::Node* NodeOrScene(gfx::Node* node) {
    if (node) return node;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScene() : nullptr;
}

}  // namespace

void cUtil::SetCommandDelay(float seconds, gfx::Node* node, int tag) {
    gfx::Node* target = NodeOrScene(node);
    if (!target) return;
    gfx::Action* delay = gfx::DelayTime::create(seconds);
    delay->setTag(tag);
    target->runAction(delay);
}

bool cUtil::CheckCommandDelay(gfx::Node* node, int tag, bool onScene) {
    gfx::Node* target = NodeOrScene(onScene ? nullptr : node);
    return target && target->getActionByTag(tag) != nullptr;
}

bool cUtil::CheckAndSetCommandDelay(float seconds, gfx::Node* node, int tag) {
    if (CheckCommandDelay(node, tag, false)) return true;
    SetCommandDelay(seconds, node, tag);
    return false;
}

void cUtil::RemoveCommandDelay(gfx::Node* node, int tag) {
    if (gfx::Node* target = NodeOrScene(node)) target->stopActionByTag(tag);
}
