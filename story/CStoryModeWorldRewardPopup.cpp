// @file The story world reward popup (so far the members the global state calls).
#include "story/CStoryModeWorldRewardPopup.h"

#include <new>

#include "core/cCallTrace.h"

CStoryModeWorldRewardPopup* CStoryModeWorldRewardPopup::create() {
    return gfx::init_autorelease(new (std::nothrow) CStoryModeWorldRewardPopup(),
                                 [&](CStoryModeWorldRewardPopup* made) { return made->init(); });
}

void CStoryModeWorldRewardPopup::DirectGetEffectForGoodsStoryModeWorldReward() { cCallTrace::record("CStoryModeWorldRewardPopup::DirectGetEffectForGoodsStoryModeWorldReward"); }

void CStoryModeWorldRewardPopup::DirectGetProcStoryModeWorldRewardPopup(gfx::Node*) { cCallTrace::record("CStoryModeWorldRewardPopup::DirectGetProcStoryModeWorldRewardPopup"); }
