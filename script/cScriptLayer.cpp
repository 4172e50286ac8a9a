// @file The tutorial overlay.
#include "script/cScriptLayer.h"

#include "core/cCallTrace.h"

void cScriptLayer::DirectGetEffectForGoodsTutorialReward() { cCallTrace::record("cScriptLayer::DirectGetEffectForGoodsTutorialReward"); }

void cScriptLayer::DirectGetProcTutorialReward(gfx::Node*) { cCallTrace::record("cScriptLayer::DirectGetProcTutorialReward"); }
