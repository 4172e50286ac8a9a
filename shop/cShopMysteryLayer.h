// @file The mystery shop: the goods of the current rotating banners as tiles at the head of the card tab.
#pragma once

#include <array>

#include "ui/cQ7UiLayer.h"
#include "ui/create_func.h"

class cShopMysteryItem;

/// The mystery shop block (scroll item 1 of the card tab): up to three card-banner tiles and two item-banner
/// tiles, a countdown to the banners' change, the diamond-ticket (VIP) variant with its discount notice and the
/// change effect that rebuilds the tiles halfway through. Made by `create` (autoreleased; null when its layout
/// cannot be built), owned by the card tab's list.
///
/// Points of attention:
/// - The VIP variant is fixed when the block is made.
/// - While the change effect plays, tile presses are dropped (command delay 10018 on the current scene).
class cShopMysteryLayer : public cQ7UiLayer, public create_func<cShopMysteryLayer> {
public:
    static constexpr int kMaxTiles = 5;
    static constexpr int kChangeDelayTag = 10018;

    static cShopMysteryLayer* create() { return create_func<cShopMysteryLayer>::create(); }

    bool init() override;
    virtual void OnCommand(gfx::Node* sender, void* command);
    void onEnter() override;
    void onExit() override;

    void buildShopMysteryLayer();
    /// Replaces the tiles by those of the first card banner and the first item banner.
    void SetShopMysteryItem();
    void SetShopVipDisCount();
    void updateNextTimeUI(float dt);
    void updatePrice();
    /// Plays the change effect; the tiles are rebuilt halfway through it.
    void GoodsChangeDirection();

    bool isVip() const { return m_vip; }
    int getCountdownBannerId() const { return m_countdownBanner; }
    /// The tile placed in slot 0..4 by the last build, or null.
    cShopMysteryItem* getTile(int slot) const;

protected:
    cShopMysteryLayer() = default;

private:
    bool m_vip = false;
    bool m_building = false;
    int m_countdownBanner = 0;  ///< the card banner found by the last build
    std::array<cShopMysteryItem*, kMaxTiles> m_tiles{};  ///< owned by the layers they were added to

    template <class U>
    friend struct create_func;
};

/// One mystery shop tile: a card-banner or item-banner slot with its picture, the upgrade gauge of the player's
/// copy and the price of the next copy; a press opens the slot's rotation popup when the player can pay it.
/// Made by `create`, owned by the block's layout layer.
class cShopMysteryItem : public cQ7UiLayer, public create_func<cShopMysteryItem> {
public:
    static constexpr int kCard = 1;
    static constexpr int kAccessory = 2;

    static cShopMysteryItem* create(int bannerId, int slot, int kind) {
        return create_func<cShopMysteryItem>::create(bannerId, slot, kind);
    }

    virtual bool init(int bannerId, int slot, int kind);
    using cQ7UiLayer::init;
    virtual void OnCommand(gfx::Node* sender, void* command);

    void buildShopMysteryItem();
    void updatePrice();
    /// Opens the slot's rotation popup when its next copy has a price the player can pay.
    void shopRotationPopupCheckCurrency();

    int getBannerId() const { return m_bannerId; }
    int getSlot() const { return m_slot; }
    int getKind() const { return m_kind; }

protected:
    cShopMysteryItem() = default;

private:
    int m_bannerId = 0;
    int m_slot = 0;
    int m_kind = kCard;
    bool m_locked = false;

    template <class U>
    friend struct create_func;
};
