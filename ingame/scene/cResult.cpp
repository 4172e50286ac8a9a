// @file The player result view of the result scene (so far the members the global state calls).
#include "ingame/scene/cResult.h"

#include <new>

#include "core/cCallTrace.h"

cResult* cResult::create() {
    cResult* node = new (std::nothrow) cResult();
    if (!node || !node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

void cResult::setPlayBonusTimeRewardWait(bool wait) {
    cCallTrace::recordCall("cResult::setPlayBonusTimeRewardWait", wait ? "true" : "false");
}
