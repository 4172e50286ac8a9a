// @file The shop layer the card tab lists whose own behaviour is built later: the lucky item pack, an empty layer
// that records the calls the tab view makes.
#pragma once

#include "ui/cQ7UiLayer.h"

// Not wired yet: the lucky item pack layer will show the pack and its mileage; an empty layer that records
// "cShopLuckyGachaLayer::onUpdateLuckyGacha" for now.
class cShopLuckyGachaLayer : public cQ7UiLayer {
public:
    static cShopLuckyGachaLayer* node();
    void onUpdateLuckyGacha();

protected:
    cShopLuckyGachaLayer() = default;
};
