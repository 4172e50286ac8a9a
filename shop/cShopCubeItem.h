// @file The cube shop: a cube tile among the shop goods and its buy popup.
#pragma once

#include "data/ClientItemRecords.h"
#include "data/cItemInfo.h"
#include "ui/cQ7PopupLayer.h"
#include "ui/cQ7UiLayer.h"
#include "ui/create_func.h"

class cGachaStateView;

/// One cube tile of a shop tab: new mark, banner, title, picture, price and free-buy buttons, the sale event's
/// reward balloon and the free-pick reminder with its countdown; its buy button opens `cShopBuyCubePopup`.
/// Made by `create` (null without the row's item row or layout), owned by its tab view's list row.
///
/// Points of attention:
/// - The row names the layout file: only a bare name is looked up (as "spr/<name>.q7spr").
/// - Two timers (the sale event's end, the reminder's second) live with the tile and stop on exit.
class cShopCubeItem : public cQ7UiLayer, public create_func<cShopCubeItem> {
public:
    static constexpr int kTagReminder = 606;
    static constexpr int kTagBalloon = 607;

    static cShopCubeItem* create(const _stGachaItem& row, cGachaStateView* owner, bool withOffers, int column) {
        return create_func<cShopCubeItem>::create(row, owner, withOffers, column);
    }

    virtual bool init(const _stGachaItem& row, cGachaStateView* owner, bool withOffers, int column);
    using cQ7UiLayer::init;
    virtual void OnCommand(gfx::Node* sender, void* command);
    void refresh(eVantorDataType kind, void* data) override;
    void onExit() override;

    void buildShopCubeItem();
    void setNewMark();
    void setBanner();
    void setTitle();
    void setImage();
    void setButtons();
    /// The sale event's buttons and balloon, redrawn once more when the event ends.
    void setEventUiAndSchedule();
    void setRewardBalloon();
    /// The free-pick reminder; with `keepTimer` false its timer is left as it is.
    void setFreePickReminder(bool keepTimer = true);

    int getKey() const { return m_row.id; }
    int getBoxCount() const { return m_column; }

    /// The row's tile picture into the layer: its own scene of the row's file, else the item's icon.
    static void addPicture(gfx::Node* layer, const _stGachaItem& row, const cItemInfo& item);

protected:
    cShopCubeItem() = default;

private:
    _stGachaItem m_row{};
    cItemInfo m_item;
    cGachaStateView* m_owner = nullptr;  ///< not retained
    gfx::Node* m_balloonHost = nullptr;  ///< "<_layer>balloon1" of the tile's layout
    bool m_withOffers = false;
    int m_column = 0;

    template <class U>
    friend struct create_func;
};

/// The cube buy popup (tag 68): what the cube can give, its price and the purchase through `cItemInfo::buy`.
/// Made by `show`, owned by the popup layer; the shop scene closes it when the purchase answer comes.
class cShopBuyCubePopup : public cQ7PopupLayer, public create_func<cShopBuyCubePopup> {
public:
    static constexpr int kTag = 68;

    /// Replaces the popup of tag 68 on the current popup layer; nothing without a layer.
    static void show(const _stGachaItem& row);

    virtual bool init(const _stGachaItem& row);
    using CCQ7PopupEx::init;
    virtual void OnCommand(gfx::Node* sender, void* command);

    /// Draws the box picture, the price buttons, the counts of the linked card and accessory boxes, the gold
    /// maximum and the tier name of the row held; again replaces them.
    void buildShopBuyCubePopup();

protected:
    cShopBuyCubePopup() = default;

private:

    _stGachaItem m_row{};
    cItemInfo m_item;
    int m_linkedCard = 0;
    int m_linkedAccessory = 0;

    template <class U>
    friend struct create_func;
};
