// @file The tutorial overlay.
#include "script/cScriptLayer.h"

#include "core/cCallTrace.h"
#include "host/engine/Ref.h"

cScriptLayer* cScriptLayer::node() {
    return gfx::init_autorelease(new cScriptLayer(), [](cScriptLayer* layer) { return layer->init(); });
}

void cScriptLayer::DirectGetEffectForGoodsTutorialReward() { cCallTrace::record("cScriptLayer::DirectGetEffectForGoodsTutorialReward"); }

void cScriptLayer::DirectGetProcTutorialReward(gfx::Node*) { cCallTrace::record("cScriptLayer::DirectGetProcTutorialReward"); }
