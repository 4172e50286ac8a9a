// @file The lucky item pack of the shop's card tab: its list row, the pack widget, the open and reset
// confirmations and the guide.
#pragma once

#include <string>

#include "core/ClientTagCodes.h"
#include "data/cItemInfo.h"
#include "ui/cQ7PopupLayer.h"
#include "ui/cQ7UiLayer.h"
#include "ui/create_func.h"

class CCQ7Font;
struct LUCKY_ITEM_PACK_RESET;

/// The list row of the lucky item pack (scroll item 2 of the card tab) hosting the pack widget. Made by
/// `create` (null when its layout cannot be built), owned by the card tab's list.
class cShopLuckyGachaLayer : public cQ7UiLayer, public create_func<cShopLuckyGachaLayer> {
public:
    static cShopLuckyGachaLayer* create() { return create_func<cShopLuckyGachaLayer>::create(); }

    bool init() override;
    /// Replaces the widget by a new one of the current pack.
    void rebuildUI();
    void onUpdateLuckyGacha() { rebuildUI(); }

protected:
    cShopLuckyGachaLayer() = default;

private:
    bool m_building = false;

    template <class U>
    friend struct create_func;
};

/// The pack: its box, grade, four accessory slots, price, time left, grade lock and reset buttons. Made by
/// `create` (null without the pack's item row), owned by the list row.
///
/// Points of attention:
/// - The 1 s update stops by itself once the pack has expired.
/// - Resets are refused from option 84's minutes before the pack's end on.
class cShopLuckyGachaWidget : public cQ7UiLayer, public create_func<cShopLuckyGachaWidget> {
public:
    static constexpr int kSlots = 4;

    static cShopLuckyGachaWidget* create() { return create_func<cShopLuckyGachaWidget>::create(); }

    bool init() override;
    virtual void OnCommand(gfx::Node* sender, void* command);

    void onUpdate(float dt);
    void setLock(bool locked);
    void updateLock();
    void setResetState(int done, int max);
    void updateResetState();

protected:
    cShopLuckyGachaWidget() = default;

private:
    bool m_building = false;
    cItemInfo m_item;  ///< the pack's shop item

    template <class U>
    friend struct create_func;
};

/// The purchase confirmation of the pack (tag 64): grade counts, the number of accessories it yields, its
/// price; "buy" sends 15136 when the player can pay. Made by `create`, owned by the popup layer.
class cShopLuckyGachaOpenPopup : public cQ7PopupLayer, public create_func<cShopLuckyGachaOpenPopup> {
public:
    static constexpr int kTag = tagBase_ShopLuckyGachaOpenPopup;

    static cShopLuckyGachaOpenPopup* create() { return create_func<cShopLuckyGachaOpenPopup>::create(); }

    bool init() override;
    virtual void OnCommand(gfx::Node* sender, void* command);

protected:
    cShopLuckyGachaOpenPopup() = default;

private:
    bool m_building = false;

    template <class U>
    friend struct create_func;
};

/// The reset confirmation (tag 65) with the next reset's cost; "purchase" sends 15135. Made by `create` (null
/// without the next reset's row), owned by the popup layer.
class cShopLuckyGachaResetPopup : public cQ7PopupLayer, public create_func<cShopLuckyGachaResetPopup> {
public:
    static constexpr int kTag = tagBase_ShopLuckyGachaResetPopup;

    static cShopLuckyGachaResetPopup* create() { return create_func<cShopLuckyGachaResetPopup>::create(); }

    bool init() override;
    virtual void OnCommand(gfx::Node* sender, void* command);

protected:
    cShopLuckyGachaResetPopup() = default;

private:
    bool m_building = false;

    template <class U>
    friend struct create_func;
};

/// The guide of the pack (tag 66): the list of obtainable accessories (tab 200) and a description page
/// (tab 100). Made by `create` (null without the pack's gacha row), owned by the popup layer.
class cShopLuckyGachaGuidePopup : public cQ7PopupLayer, public create_func<cShopLuckyGachaGuidePopup> {
public:
    static constexpr int kTag = tagBase_SohpLuckyGachaGuidePopup;
    static constexpr int LuckyGachaDescription = 100;
    static constexpr int LuckyGachaItem = 200;

    static cShopLuckyGachaGuidePopup* create(int tab) { return create_func<cShopLuckyGachaGuidePopup>::create(tab); }

    virtual bool init(int tab);
    using CCQ7PopupEx::init;
    virtual void OnCommand(gfx::Node* sender, void* command);

    void updateItemTab();
    void updateDescriptionTab();
    /// Shows the page of the tab (100 or 200); other values do nothing.
    void setTab(int tab);

    int getGachaGroup() const { return m_group; }

protected:
    cShopLuckyGachaGuidePopup() = default;

private:
    /// The page of the tag shown (made on first use) and the other page hidden; null when it cannot be made.
    CCQ7UILayer* showPage(int tag, const char* scene);

    int m_group = -1;  ///< the pack's gacha row grade

    template <class U>
    friend struct create_func;
};

namespace luckygacha {

/// Replaces the popup of the tag on the current popup layer by the new one; nothing without a layer or popup.
void ShowTagged(gfx::Node* popup, int tag);
/// The grade shown for a pack item: 7 minus its gacha row's grade (6 without a row).
int ShownGrade(int itemId);
/// The player's rank tier, -1 without one.
int RankTier();
/// The next reset's row of the current pack, or null.
const LUCKY_ITEM_PACK_RESET* NextResetRow();
/// The reset's cost into the font: the price against the player's currencies, "mg2868" for 0.
void SetResetCost(CCQ7Font* font, const LUCKY_ITEM_PACK_RESET& row);
/// A self-closing balloon of the text inside the host (replacing those of the tag).
void ShowBalloon(gfx::Node* host, const std::string& text, int tag);

}  // namespace luckygacha
