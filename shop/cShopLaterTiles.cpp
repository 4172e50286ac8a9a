// @file The recorded stand-ins of the shop layers and tiles built later.
#include "shop/cShopLaterTiles.h"

#include <new>

#include "core/cCallTrace.h"
#include "ui/create_func.h"

namespace {

template <class T, class Fill>
T* Make(T* made, Fill fill) {
    return init_autorelease(made, [&](T* layer) {
        if (!layer->CCQ7Layer::init()) return false;
        return fill(layer);
    });
}

}  // namespace

cShopLuckyGachaLayer* cShopLuckyGachaLayer::node() {
    return Make(new (std::nothrow) cShopLuckyGachaLayer(), [](cShopLuckyGachaLayer*) { return true; });
}
void cShopLuckyGachaLayer::onUpdateLuckyGacha() { cCallTrace::record("cShopLuckyGachaLayer::onUpdateLuckyGacha"); }
