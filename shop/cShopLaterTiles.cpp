// @file The recorded stand-ins of the shop layers and tiles built later.
#include "shop/cShopLaterTiles.h"

#include <new>
#include <string>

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

cShopCubeItem* cShopCubeItem::create(const _stGachaItem& row, cGachaStateView*, bool withOffers, int boxCount) {
    return Make(new (std::nothrow) cShopCubeItem(), [&](cShopCubeItem* tile) {
        tile->m_key = row.id;
        tile->m_withOffers = withOffers;
        tile->m_boxCount = boxCount;
        return row.id > 0;
    });
}
