// @file The shop's three tab contents: the card tab, the dice tab and the promotion tab, each a scroll list of tiles
// built from "spr/store.q7spr", scene "gacha_card_bg".
#pragma once

#include <deque>
#include <map>

#include "data/ClientItemRecords.h"
#include "ui/cQ7UiLayer.h"

class CCQ7ScrollLayer;
class cGachaView;
class cShopDiaTicketDesc;

/// A tab's content: the tab view it belongs to and its scroll list "<scroll>scroll".
///
/// Made by each kind's `node` (autoreleased; null when its layout cannot be built), owned by the tab view.
///
/// Points of attention:
/// - Tiles take themselves out through `setRemoveItem`, which the base ignores.
/// - Main thread only.
class cGachaStateView : public cQ7UiLayer {
public:
    static constexpr const char* kFile = "spr/store.q7spr";

    void setGachaView(cGachaView* view) { m_gachaView = view; }
    cGachaView* getGachaView() const { return m_gachaView; }
    CCQ7ScrollLayer* getScroll() const;
    virtual void setRemoveItem(int tag);
    /// Passes the notice to every tile of the list.
    void setGachaItems(eVantorDataType kind, void* data);

protected:
    cGachaStateView() = default;
    /// Builds the tab's layout.
    bool initStateView();
    /// Adds the tiles four to a row ("list_shop" layers), padded with empty tiles to a multiple of four (four for
    /// none); answers the row index of `focus` (-1 when it is not among them).
    int addRowsOfFour(std::vector<gfx::Node*> tiles, gfx::Node* focus);

    bool m_building = false;  ///< inside the file build

private:
    cGachaView* m_gachaView = nullptr;  ///< the tab view (not retained)
};

/// The card tab: the mystery shop, the lucky item pack, the special-price offers and the draw boxes; a 1 s task
/// removes the tiles queued by `setRemoveItem` in queue order.
class cGachaCharItemView : public cGachaStateView {
public:
    static cGachaCharItemView* node();
    bool init() override;

    void refresh(eVantorDataType kind, void* data) override;
    void buildGachaItems();
    void updateShopGageCount(int kind);
    void updateShopRotationPrice();
    void updateShopRotationCardItem();
    void updateLuckyGachaWidget();
    void RotationCardDirection();
    void setRemoveItem(int tag) override;
    void updateGachaCharItemView(float dt);
    void onEnter() override;
    void onExit() override;

    const std::deque<int>& getRemovalQueue() const { return m_removals; }

    static constexpr int SCROLL_ITEM_MYSTERY = 1;
    static constexpr int SCROLL_ITEM_LUCKY_GACHA_WITH_MILEAGE = 2;
    static constexpr int SCROLL_ITEM_SPECIALPRICE_CUBE = 3;

protected:
    cGachaCharItemView() = default;

private:
    std::multimap<int, _stGachaItem> m_drawBoxesA;  ///< gacha kinds 4 and 5
    std::multimap<int, _stGachaItem> m_drawBoxesB;  ///< gacha kind 8 of the player's rank grade
    std::deque<int> m_removals;                     ///< tags of tiles to remove, first in first out
};

/// The dice tab: the dice rows of the shop, four to a row.
class cGachaDiceItemView : public cGachaStateView {
public:
    static cGachaDiceItemView* node();
    bool init() override;
    void refresh(eVantorDataType kind, void* data) override;
    void buildGachaItems();

protected:
    cGachaDiceItemView() = default;
};

/// The promotion tab: growth packages, the diamond ticket offer and the shop events, four to a row, scrolled to
/// the tile the navigation option asks for.
class cGachaEventItemView : public cGachaStateView {
public:
    static cGachaEventItemView* node();
    bool init() override;
    void refresh(eVantorDataType kind, void* data) override;
    void buildGachaItems();
    /// After a verified purchase: closes the diamond ticket popup (tag 344) of the shop scene.
    void UpdateDiaTicketPopup();

    cShopDiaTicketDesc* getDiaTicketTile() const { return m_diaTicketTile; }
    /// The row the last build scrolled to (-1 none).
    int getFocusedRow() const { return m_focusedRow; }

    static constexpr int SCROLL_ITEM_DIATICKET_ITEM = 1;

protected:
    cGachaEventItemView() = default;

private:
    cShopDiaTicketDesc* m_diaTicketTile = nullptr;  ///< made by the last build (owned by the list)
    int m_focusedRow = -1;                          ///< row scrolled to
};
