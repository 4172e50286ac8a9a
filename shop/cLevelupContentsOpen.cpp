// @file The level-up contents layer (so far the members the global state calls).
#include "shop/cLevelupContentsOpen.h"

#include <new>
#include <string>

#include "core/cCallTrace.h"

cLevelupContentsOpen* cLevelupContentsOpen::create() {
    return gfx::init_autorelease(new (std::nothrow) cLevelupContentsOpen(),
                                 [&](cLevelupContentsOpen* made) { return made->init(); });
}

void cLevelupContentsOpen::DirectGetEffectForGoodsLevelUp() { cCallTrace::record("cLevelupContentsOpen::DirectGetEffectForGoodsLevelUp"); }

void cLevelupContentsOpen::DirectGetProcLevelUp(gfx::Node*, bool) { cCallTrace::record("cLevelupContentsOpen::DirectGetProcLevelUp"); }

void cLevelupContentsOpen::show(int level, gfx::Node*, int zOrder, int tag) {
    cCallTrace::recordCall("cLevelupContentsOpen::show",
                           std::to_string(level) + "," + std::to_string(zOrder) + "," + std::to_string(tag));
}
