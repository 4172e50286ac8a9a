// @file The shop's tiles: one sellable item row drawn as a card of "spr/store.q7spr", and the factories that pick
// the tile kind of an item category.
#pragma once

#include <string>
#include <vector>

#include "data/cItemInfo.h"
#include "ui/cQ7UiLayer.h"

struct _ITEM_INFO;

/// Defines `T::node()`: construct, `init`, autorelease (null when `init` fails).
#define SHOP_TILE_NODE(T) \
    T* T::node() { return init_autorelease(new (std::nothrow) T(), [](T* tile) { return tile->init(); }); }

/// The plain tile: an item view and the name of the buy button the price step restyles. `init` builds the
/// multi-scene "empty" (a tile with no behaviour, used to pad lists).
///
/// Made by the factories or `node` (autoreleased; null when the layout cannot be built), owned by the slot or list
/// it is added to.
///
/// Points of attention:
/// - `setItemInfo` draws the whole tile (notice `VantorDataAll` to itself); the plain tile draws nothing.
/// - Main thread only.
class cShopItem : public cQ7UiLayer {
public:
    static constexpr const char* kFile = "spr/store.q7spr";

    /// The tile of an item category: 0-2 currency, 3 card, 4 dice, 10 diamond ticket, 14 accessory, 21 first-buy
    /// package; 20 none (growth tiles have their own factory); any other value the empty tile.
    static cShopItem* createShopItem(int category);
    /// The currency shop's tiles: the small diamond ticket for category 10, else the small currency tile.
    static cShopItem* createCurrencyShopItem(int category);
    static cShopItem* createEmptyItem();
    static cShopItem* node();
    bool init() override;

    /// Copies the row into the item view (with its live sale event), then draws the tile.
    void setItemInfo(const _ITEM_INFO* row);
    const cItemInfo& getItemInfo() const { return m_item; }
    void setBuyButtonName(const std::string& name) { m_buyButtonName = name; }
    const std::string& getBuyButtonName() const { return m_buyButtonName; }

    /// The row's sale event runs.
    bool isAliveEvent() const { return m_item.isEventAlive(); }
    /// The row is one of the free-draw event's items.
    bool isFreeGachaItem() const;
    /// "mg1413" with the event bonus as a percent of the base amount; "" without a running bonus or a base amount.
    std::string getBandBonusString() const;
    /// "mg2591" with the sale percent; "" without a running sale.
    std::string getBandSaleString() const;
    /// The ticket text: the remaining days of the player's own ticket, else (with days) its days and daily
    /// diamonds, else the item description.
    std::string getDiaTicketString(bool withDays) const;
    /// A reward balloon's text for at most two reward items.
    std::string getBalloonText(const std::vector<RewardItem>& items) const;
    /// The item table's name of an id ("" when unknown).
    static std::string getItemName(int itemId);

protected:
    cShopItem() = default;
    /// Builds the multi-scene of the store file (the inner `init` call is the layer's own).
    bool buildScene(const std::string& scene);

    bool m_building = false;                    ///< inside the file build
    cItemInfo m_item;                           ///< the row shown
    std::string m_buyButtonName = "<btn>item1"; ///< the button the price step restyles
};

/// The tile with price and event decorations: marks, title, picture, level limit, price button, event balloon,
/// bonus and sale band, explanation, the 5 s event-end check and the 1 s free-draw tick.
///
/// Points of attention:
/// - The bonus band, sale layer and event balloon are built at most once and then only shown or hidden.
class cShopBasic : public cShopItem {
public:
    /// `initSpr`, the bonus band, the sale layer, then the tile's `OnCommand` as command target.
    bool init() override;

    virtual bool initSpr();
    virtual void setTitle();
    virtual void setImage();
    virtual void setExplain();
    void refresh(eVantorDataType kind, void* data) override;
    virtual void OnCommand(gfx::Node* sender, void* command);
    virtual void OnCommandItem();

    /// The full tile update (marks to explanation) and the event-end schedule.
    void setShopEventAndScheduleUpdate();
    void setEventBalloon();
    void setBonusBand();
    void setButtonSaleUi();
    void setFreeGachaEventAndScheduleUpdate();

    gfx::Node* getEventBalloon() const { return m_eventBalloon; }
    CCQ7UILayer* getBonusBand() const { return m_bonusBand; }

    static constexpr float kEventEndInterval = 5.0f;
    static constexpr float kFreeDrawInterval = 1.0f;

protected:
    cShopBasic(const char* sprScene, const char* bonusScene);

    void OnCommandMagicItem();
    void OnCommandCurrency();
    /// "<_scene>img" only when neither "<_text>exp" nor "<_text>remaintime" is shown.
    void applyEmptyImageRule();

private:
    void buildBonusBand();
    void buildSaleUi();
    void buildEventBalloon();
    void setBuyLimitLevel();
    void checkEventEnd();
    void updateFreeDrawTime();

    std::string m_sprScene;                ///< the multi-scene `initSpr` builds
    std::string m_bonusScene;              ///< the bonus band's multi-scene
    CCQ7UILayer* m_eventBalloon = nullptr; ///< built once, or null
    bool m_balloonBuilt = false;           ///< the balloon was tried
    CCQ7UILayer* m_bonusBand = nullptr;    ///< built once, or null
    CCQ7UILayer* m_saleLayer = nullptr;    ///< built once, or null
};

/// Currency tiles (categories 0-2), "currency_big".
class cShopCurrency : public cShopBasic {
public:
    static cShopCurrency* node();
    void OnCommand(gfx::Node* sender, void* command) override;

protected:
    cShopCurrency() : cShopBasic("currency_big", "bonus") {}
};

/// Character card tiles (category 3), "card_big".
class cShopCard : public cShopBasic {
public:
    static cShopCard* node();
    void OnCommand(gfx::Node* sender, void* command) override;

protected:
    cShopCard() : cShopBasic("card_big", "bonus") {}
};

/// Dice tiles (category 4), "dice_big"; the buy button is "<_btn>item".
class cShopDice : public cShopBasic {
public:
    static cShopDice* node();
    void OnCommand(gfx::Node* sender, void* command) override;
    /// The dice purchase popup (type 9), no currency check.
    void OnCommandItem() override;
    /// The dice collection detail popup of the tile's item.
    void OnCommandPreview();

protected:
    cShopDice() : cShopBasic("dice_big", "bonus") {}
};

/// Accessory tiles (category 14), "LuckeyItem_big".
class cShopMagicItem : public cShopBasic {
public:
    static cShopMagicItem* node();
    void refresh(eVantorDataType kind, void* data) override;
    void OnCommand(gfx::Node* sender, void* command) override;
    /// The mileage notice: hidden while the mileage text is empty.
    void setLuckyPointNotice();
    std::string getMileageString() const { return std::string(); }

protected:
    cShopMagicItem() : cShopBasic("LuckeyItem_big", "bonus") {}
};

/// The currency shop's currency tiles, "blue_small".
class cShopCurrencySmall : public cShopBasic {
public:
    static cShopCurrencySmall* node();
    /// Categories 0-2: the amount template ("mg4609", "mg4610", "mg4729"); the button styled for the currency.
    void setTitle() override;
    void OnCommand(gfx::Node* sender, void* command) override;

protected:
    cShopCurrencySmall() : cShopBasic("blue_small", "bonus_s") {}
};

/// Diamond ticket tiles of the shop lists (category 10), "Diaticket_big".
class cShopDiaTicket : public cShopBasic {
public:
    static cShopDiaTicket* node();
    void setImage() override;
    void setExplain() override;
    void refresh(eVantorDataType kind, void* data) override;
    void OnCommand(gfx::Node* sender, void* command) override;

protected:
    cShopDiaTicket() : cShopBasic("Diaticket_big", "bonus") {}
    cShopDiaTicket(const char* sprScene, const char* bonusScene) : cShopBasic(sprScene, bonusScene) {}
};

/// The currency shop's diamond ticket tile, "blue_Dia": its text rolls when it does not fit, and "<_text>buydone"
/// counts down to the next daily reward of the player's own ticket (every 1 s for the tile's life).
class cShopDiaTicketSmall : public cShopDiaTicket {
public:
    static cShopDiaTicketSmall* node();
    bool init() override;
    void setExplain() override;
    void OnCommand(gfx::Node* sender, void* command) override;
    void UpdateDiaTicketNextTime(float dt);

protected:
    cShopDiaTicketSmall() : cShopDiaTicket("blue_Dia", "bonus_s") {}

private:
    /// Puts the text on "<_text>explain", rolling it in a clipping layer when it is wider than the control.
    void setRollingExplain(const std::string& text);
};
