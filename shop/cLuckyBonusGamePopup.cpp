// @file The lucky bonus game popup (so far the members the global state calls).
#include "shop/cLuckyBonusGamePopup.h"

#include <string>

#include <new>

#include "core/cCallTrace.h"

bool cLuckyBonusGamePopup::s_freeSpinForTest = false;
int64_t cLuckyBonusGamePopup::s_nextFreeTimeForTest = 0;

cLuckyBonusGamePopup* cLuckyBonusGamePopup::create() {
    return gfx::init_autorelease(new (std::nothrow) cLuckyBonusGamePopup(),
                                 [&](cLuckyBonusGamePopup* made) { return made->init(); });
}

void cLuckyBonusGamePopup::DirectGetEffectForGoodsLuckyBonusRewardPopup() { cCallTrace::record("cLuckyBonusGamePopup::DirectGetEffectForGoodsLuckyBonusRewardPopup"); }

void cLuckyBonusGamePopup::clearRoulette() { cCallTrace::record("cLuckyBonusGamePopup::clearRoulette"); }

void cLuckyBonusGamePopup::ShowGotchRandomItem(int item, int value, bool itemIsFirstValue, bool flag) {
    cCallTrace::recordCall("cLuckyBonusGamePopup::ShowGotchRandomItem",
                           std::to_string(item) + "," + std::to_string(value) + "," + (itemIsFirstValue ? "1" : "0") +
                               "," + (flag ? "1" : "0"));
}

void cLuckyBonusGamePopup::DirectResultGetting() { cCallTrace::record("cLuckyBonusGamePopup::DirectResultGetting"); }

void cLuckyBonusGamePopup::ShowResultPopup() { cCallTrace::record("cLuckyBonusGamePopup::ShowResultPopup"); }
