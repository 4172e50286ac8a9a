// @file The special-price block of the card tab: up to two sale offers of card or accessory packs under one
// countdown, each a tile that opens the pack's special-price popup.
#pragma once

#include <map>
#include <string>

#include "data/ClientItemRecords.h"
#include "data/cItemInfo.h"
#include "ui/cQ7UiLayer.h"
#include "ui/create_func.h"

/// The special-price block: the offers on sale placed in the layout of their number (one or two), a countdown to
/// the end of the first offer's sale and its end effect. Made by `create` (autoreleased; null when its layout
/// cannot be built), owned by the card tab's list row.
///
/// Points of attention:
/// - The block keeps its own copy of the offers (the tab view's map is a local of its build).
/// - The countdown stops for good once the first offer's sale has ended.
class cShopSpecialPriceLayer : public cQ7UiLayer, public create_func<cShopSpecialPriceLayer> {
public:
    static constexpr int kMaxOffers = 2;

    static cShopSpecialPriceLayer* create(const std::multimap<int, _stGachaItem>& offers) {
        return create_func<cShopSpecialPriceLayer>::create(offers);
    }

    virtual bool init(const std::multimap<int, _stGachaItem>& offers);
    using cQ7UiLayer::init;
    virtual void OnCommand(gfx::Node* sender, void* command);
    void onEnter() override;
    void onExit() override;

    void buildShopSpecialPriceLayer();
    /// The pack size of the row in the text control (empty for an unknown pack).
    void SetItemCount(const std::string& control, const _stGachaItem& row);
    void updateRemainTime(float dt);
    void SetTimeOver();

    int getCountdownItemId() const { return m_countdownItem; }

protected:
    cShopSpecialPriceLayer() = default;

private:
    std::multimap<int, _stGachaItem> m_offers;
    int m_countdownItem = 0;  ///< the item of the first offer placed

    template <class U>
    friend struct create_func;
};

/// One special-price offer: the card token or accessory icon, the upgrade gauge of the player's copy, the pack
/// price and the lock of accessory offers below the shop's unlock level. Made by `create` (null without the
/// offer's item row), owned by the block's layout layer.
class cShopSpecialPriceItem : public cQ7UiLayer, public create_func<cShopSpecialPriceItem> {
public:
    static constexpr int kCardPack = 4;
    static constexpr int kAccessoryPack = 5;

    static cShopSpecialPriceItem* create(const _stGachaItem& row) { return create_func<cShopSpecialPriceItem>::create(row); }

    virtual bool init(const _stGachaItem& row);
    using cQ7UiLayer::init;
    virtual void OnCommand(gfx::Node* sender, void* command);
    void refresh(eVantorDataType kind, void* data) override;
    void onExit() override;

    void buildShopSpecialPriceItem();
    void setImage();
    void setGage();
    void setButton();
    void setEventUiAndSchedule();
    void setEventItem1(float dt);

    const _stGachaItem& getRow() const { return m_row; }
    bool isButtonEnabled() const { return m_buttonEnabled; }
    bool isLocked() const { return m_locked; }

protected:
    cShopSpecialPriceItem() = default;

private:
    /// Opens the pack's popup when the player can pay it.
    void openPopup();

    _stGachaItem m_row{};
    cItemInfo m_item;
    bool m_buttonEnabled = false;
    bool m_locked = false;
    int m_lockLevel = 0;

    template <class U>
    friend struct create_func;
};
