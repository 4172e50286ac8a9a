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

cShopMysteryLayer* cShopMysteryLayer::node() {
    return Make(new (std::nothrow) cShopMysteryLayer(), [](cShopMysteryLayer*) { return true; });
}
void cShopMysteryLayer::updatePrice() { cCallTrace::record("cShopMysteryLayer::updatePrice"); }
void cShopMysteryLayer::SetShopMysteryItem() { cCallTrace::record("cShopMysteryLayer::SetShopMysteryItem"); }
void cShopMysteryLayer::GoodsChangeDirection() { cCallTrace::record("cShopMysteryLayer::GoodsChangeDirection"); }

cShopLuckyGachaLayer* cShopLuckyGachaLayer::node() {
    return Make(new (std::nothrow) cShopLuckyGachaLayer(), [](cShopLuckyGachaLayer*) { return true; });
}
void cShopLuckyGachaLayer::onUpdateLuckyGacha() { cCallTrace::record("cShopLuckyGachaLayer::onUpdateLuckyGacha"); }

cShopSpecialPriceLayer* cShopSpecialPriceLayer::create(const std::multimap<int, _stGachaItem>& offers, cGachaStateView*) {
    return Make(new (std::nothrow) cShopSpecialPriceLayer(), [&](cShopSpecialPriceLayer* layer) {
        layer->m_offers = offers;
        return true;
    });
}

cShopCubeItem* cShopCubeItem::create(const _stGachaItem& row, cGachaStateView*, bool withOffers, int boxCount) {
    return Make(new (std::nothrow) cShopCubeItem(), [&](cShopCubeItem* tile) {
        tile->m_key = row.id;
        tile->m_withOffers = withOffers;
        tile->m_boxCount = boxCount;
        return row.id > 0;
    });
}
