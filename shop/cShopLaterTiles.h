// @file The shop layers and tiles the tab views list whose own behaviour is built later: the lucky item pack and
// the draw boxes. Each is an empty layer that records the calls the tab views make.
#pragma once

#include <map>
#include <string>

#include "data/ClientItemRecords.h"
#include "ui/cQ7UiLayer.h"

class cGachaStateView;

// Not wired yet: the lucky item pack layer will show the pack and its mileage; an empty layer that records
// "cShopLuckyGachaLayer::onUpdateLuckyGacha" for now.
class cShopLuckyGachaLayer : public cQ7UiLayer {
public:
    static cShopLuckyGachaLayer* node();
    void onUpdateLuckyGacha();

protected:
    cShopLuckyGachaLayer() = default;
};

// Not wired yet: the draw box tile will show a gacha row's box and sell it; an empty layer that keeps the row's
// key, the offers flag and the box count for now (init fails for a row of key 0 or below).
class cShopCubeItem : public cQ7UiLayer {
public:
    static cShopCubeItem* create(const _stGachaItem& row, cGachaStateView* owner, bool withOffers, int boxCount);
    int getKey() const { return m_key; }
    bool getWithOffers() const { return m_withOffers; }
    int getBoxCount() const { return m_boxCount; }

protected:
    cShopCubeItem() = default;

private:
    int m_key = 0;             ///< the row's key
    bool m_withOffers = false; ///< the list shows special-price offers
    int m_boxCount = 0;        ///< boxes in the list
};
