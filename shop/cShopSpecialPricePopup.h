// @file The special-price popups: a whole pack of copies of one card or one accessory bought with one press.
#pragma once

#include <cstdint>

#include "data/cItemInfo.h"
#include "shop/cShopRotationPopup.h"
#include "ui/create_func.h"

class cLuckyItemInfoScene;

/// The special-price card popup (tag 59): the pack's copies as a strip, one buy button through `cItemInfo::buy`,
/// the delivery after the shop scene's purchase answer (17002), and a close timer when the sale ends within a
/// day. Made by `show`, owned by the popup layer.
///
/// Points of attention:
/// - One purchase buys the whole pack; the delivery speeds up from its fourth copy.
/// - Busy until the delivery ends; an unanswered purchase frees the button after 20 s or on reconnect.
class cShopSpecialPricePopup : public cShopRotationPopup, public create_func<cShopSpecialPricePopup> {
public:
    static constexpr int kDay = 86400;

    /// Replaces the popup of tag 59 on the current popup layer; nothing without a layer.
    static void show(int itemId, long long endTime);

    virtual bool init(int itemId, long long endTime);
    void OnCommand(gfx::Node* sender, void* command) override;
    void onEnter() override;
    void refresh(eVantorDataType, void*) override {}

    void buildSpecialPricePopup();
    /// With `delivered`, the pack shows as received, no copy left.
    void UpdateSpecialPricePopup(bool delivered);
    void receiveBuy() override;
    void UpdateForDirection() override;
    void SetGageArrowEffect() override;

protected:
    cShopSpecialPricePopup() = default;
    using cShopRotationPopup::init;

    /// Builds the layout and keeps the item and the end time.
    bool initPopup(const char* layout, int itemId, long long endTime);
    void redrawDelivered() override { UpdateSpecialPricePopup(true); }
    void readOwner() override;
    gfx::Node* makeStripView(const gfx::Size& size) override;
    void openInfo(const std::string& name) override;
    /// Copies in the pack.
    virtual int packSize() const;
    int m_itemId = 0;   ///< the offer's item id (the accessory popup: the accessory's skill id)
    cItemInfo m_item;   ///< the offer

    template <class U>
    friend struct create_func;
};

/// The special-price accessory popup (tag 61): the same for an accessory pack, delivered after 18023.
class cShopSpecialPriceItemPopup : public cShopSpecialPricePopup, public create_func<cShopSpecialPriceItemPopup> {
public:
    static void show(int itemId, long long endTime);

    bool init(int itemId, long long endTime) override;
    using cShopSpecialPricePopup::init;
    void buildSpecialPriceItemPopup() { buildSpecialPricePopup(); }
    void UpdateSpecialPriceItemPopup(bool delivered) { UpdateSpecialPricePopup(delivered); }
    void SetGageArrowEffect() override;
    cLuckyItemInfoScene* AddItem(int position, int number);
    int GetNextItemPos(int shown, int position, cLuckyItemInfoScene* item) const;

protected:
    cShopSpecialPriceItemPopup() = default;

    const char* stripLayer() const override { return "<layer>item"; }
    void readOwner() override;
    gfx::Node* makeStripView(const gfx::Size& size) override;
    void setArrows(gfx::Node* gauge) override { setAccessoryArrows(gauge); }
    void openInfo(const std::string& name) override;
    int packSize() const override;

    template <class U>
    friend struct create_func;
};
