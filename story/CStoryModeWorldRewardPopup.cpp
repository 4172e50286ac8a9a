// @file The story world reward popup (so far the members the global state calls).
#include "story/CStoryModeWorldRewardPopup.h"

#include <new>

#include "core/cCallTrace.h"

CStoryModeWorldRewardPopup* CStoryModeWorldRewardPopup::create() {
    CStoryModeWorldRewardPopup* node = new (std::nothrow) CStoryModeWorldRewardPopup();
    if (!node || !node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

void CStoryModeWorldRewardPopup::DirectGetEffectForGoodsStoryModeWorldReward() { cCallTrace::record("CStoryModeWorldRewardPopup::DirectGetEffectForGoodsStoryModeWorldReward"); }

void CStoryModeWorldRewardPopup::DirectGetProcStoryModeWorldRewardPopup(gfx::Node*) { cCallTrace::record("CStoryModeWorldRewardPopup::DirectGetProcStoryModeWorldRewardPopup"); }
