// @file The currency shop: the popup on a tab (gold, diamonds, social points) and its view of up to six tiles.
#pragma once

#include <vector>

#include "ui/cQ7PopupLayer.h"
#include "ui/cQ7UiLayer.h"
#include "ui/create_func.h"

class cShopItem;

/// A currency shop tab: its title and the tiles of the tab's item category in the slots "<layer>item1" to
/// "<layer>item6" (tag 100 in each), and with the ticket slots flag the diamond ticket tiles in "<layer>Dia1" and
/// "<layer>Dia2". Built from "shop_bg" of "spr/store.q7spr". Made by `node` (autoreleased).
///
/// Points of attention:
/// - Rows beyond the sixth are not shown; slots past the last tile keep what they hold.
/// - Main thread only.
class cCurrencyShop : public cQ7UiLayer {
public:
    static cCurrencyShop* node();
    bool initWithState(int state);
    void setState(int state);

    /// eShopState 6 social points (category 2), 7 gold (1), 8 diamonds (0); any other value category 2.
    static int getItemCategory(int state);
    static const char* getShopTitle(int state);
    void setTitle(int state);
    /// One tile per shop row of the category (display order); rows without a tile are skipped.
    static std::vector<cShopItem*> getShopItems(int category);
    void setItems(int state);
    void setItemsEvent(eVantorDataType kind);
    void setPositionWithLayer(gfx::Node* host);
    void refresh(eVantorDataType kind, void* data) override;

    static constexpr int kTagTile = 100;

protected:
    cCurrencyShop() = default;

private:
    int m_state = -1;            ///< eShopState, -1 none
    bool m_ticketSlots = false;  ///< the two ticket slots are filled too
};

/// The currency shop popup (tag 342 on the current scene's popup layer, one at a time), built from "shop_bg_other"
/// of "spr/store.q7spr", hosting one `cCurrencyShop` and, unless the option hides it, the purchase-withdrawal
/// notice (tag 341, shown on the diamond tab while it is the active notice).
class cCurrencyShopPopup : public cQ7PopupLayer {
public:
    static constexpr int kTag = 342;

    /// 9 closes the popups tagged 596 and 595; 10 does nothing; any other value opens a popup on the tab.
    static void showWithState(int state);
    void show();
    void setState(int state);
    int getState() const { return m_state; }
    cCurrencyShop* getShopView() const { return m_shopView; }

    bool initSpr(int state);
    void buildCurrencyShopView(int state);
    void buildPurchaseGuideView();
    void setPurchaseGuideView();
    void OnCommand(gfx::Node* sender, void* command);
    void closePopup(gfx::FiniteTimeAction* action = nullptr) override;
    void refresh(eVantorDataType kind, void* data) override;
    /// After the children heard the notice, the host's own rule decides whether its notice shows.
    void refreshAll(eVantorDataType kind, void* data) override;

    template <class U>
    friend struct create_func;

protected:
    cCurrencyShopPopup() = default;

private:
    cCurrencyShop* m_shopView = nullptr;  ///< the hosted view (a child of "<layer>shop"), or null
    int m_state = -1;                     ///< eShopState, -1 none
};
