// @file cUtil: two decorative dice thrown in a clipping window.
#include <functional>
#include <utility>

#include "core/IInGameServices.h"
#include "text/cUtil.h"

void cUtil::RunThrowDice(CCQ7ClippingLayer* clipLayer, int64_t diceId, int skin, std::function<void()> onDone) {
    InGameServices().RunThrowDice(clipLayer, diceId, skin, std::move(onDone));
}
