// @file The mileage shop: the offer list popup (tiles by grade and sort, lazily filled rows, the daily-reset
// countdown) and the buy popup of one offer (a stack of the cards left, the price, the purchase request 15071).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7ScrollLayer.h"

struct _MILEAGEITEM;
struct _ITEM_INFO;
class CCQ7UILayerEx;
class cCardTarnelItem;
class cCardInfoScene;

/// The mileage shop popup ("Popup_Base" of "spr/Pop_Milage_Shop.q7spr", tag 595): the offers the player's grade
/// sees as card tiles ("card_shop"), six to a row, in `sortMileageItem` order, with buy, too-expensive and
/// sold-out states and the countdown to the daily reset.
///
/// --- Points of attention ---
/// - The sort type and order are class-wide and start at 0 whenever a popup is initialised.
/// - Rows start as empty, hidden placeholders; a row's tiles are made when it first becomes visible, rows taking
///   the offers in list order.
/// - The countdown runs every second while the popup is in the scene; when the reset time has passed it resets
///   the purchase counts, rebuilds the shop and refreshes an open buy popup.
/// - Main thread only.
class cMileageShopPopup : public CCQ7PopupEx, public CCQ7ScrollLayerDelegate {
public:
    static constexpr const char* kFile = "spr/Pop_Milage_Shop.q7spr";
    static constexpr int kTag = 595;
    static constexpr int kTagCardView = 597;
    static constexpr int kTagStatusPopup = 586;
    static constexpr int kTileColumns = 6;
    static constexpr int64_t kResetPeriod = 86400;
    static constexpr float kCountdownInterval = 1.0f;
    static constexpr int kCurrencyMileage = 15;

    /// The field the list sorts by: 0 price, 1 maximum luck, any other maximum discount.
    static int m_sortType;
    /// Non-zero: smaller values first; 0: larger first.
    static int m_sortOrder;

    /// The fields of an offer row.
    struct Offer {
        int id = 0;
        int gradeHigh = 0;  ///< highest grade that sees it (0 or less: no bound)
        int gradeLow = 0;   ///< lowest grade that sees it (0 or less: no bound)
        int itemId = 0;     ///< the card item sold
        int limit = 0;      ///< purchases per period
        int priceTable = 0; ///< banner price group
        std::string tagKey;     ///< text key of the tag label ("-1": none)
        std::string bannerKey;  ///< text key of the banner text ("-1": none)
        int listed = 0;     ///< above 0: listed
    };
    static Offer ReadOffer(const _MILEAGEITEM& row);
    /// The price of the offer's next purchase (bought already: the player's count); 0 without a price row.
    static int64_t OfferPrice(const Offer& offer);
    /// The player's purchases of the offer in this period (0 without a record).
    static int Bought(int offerId);
    /// The player has bought fewer than the limit (or never).
    static bool IsAvailable(const Offer& offer);
    /// The offers the grade sees, sorted by `sortMileageItem`, cut into rows of six.
    static std::vector<std::vector<int>> OfferRows(int grade);
    /// When the next reset time has passed at the server time: moves it forward by whole periods past now and
    /// clears the purchase counts of the periods before the new one. True when it reset.
    static bool ApplyDailyReset(int64_t serverTime);
    /// Seconds from now to the next reset, 0 once it has passed.
    static int64_t SecondsToReset();

    /// Replaces the shop popup on the current scene's popup layer; null without a layer or the layout.
    static cMileageShopPopup* create();
    static cMileageShopPopup* node();
    /// The layout, the sort reset to type 0 descending, the sort menu hidden. (The layer's own `init` is what
    /// the layout loading calls, hence the name.)
    bool InitMileageShop();
    using CCQ7PopupEx::init;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;

    void SetMileageShop();
    void SortMileageItemVec();
    void remainSchedule(float dt);
    void scrollOnChangeVisible(gfx::Node* item, bool visible) override;
    /// The tile of an offer; null when a row or manager is missing.
    CCQ7UILayerEx* GetItemUI(int offerId);
    void ProcessCardPress(gfx::Node* sender);
    void OnCommand(gfx::Node* sender, void* command);

    /// Choosing the current sort flips the order; another sort keeps it.
    static void CheckSort(int type);
    void SetSortList();
    bool GetEnableSortUI() const;
    void SetEnableSortUI(bool visible);
    /// The tile whose user value is the offer id, searching every row; null when none is built.
    CCQ7UILayerEx* GetItemUIToScrollLayer(int offerId) const;
    void scrollingStartFunc();
    /// "<text>potion_txt": the player's mileage points.
    void updaeteValue();

    const std::vector<std::vector<int>>& getRows() const { return m_rows; }
    int getFilledRows() const { return m_filledRows; }

protected:
    cMileageShopPopup() = default;

private:
    void onCardPressed(gfx::Ref* sender);

    std::vector<std::vector<int>> m_rows;  ///< offer ids, six to a row
    gfx::Size m_tileSize;
    int m_filledRows = 0;
};

/// The buy popup of one offer ("Buy_Card_Pop" of "spr/Popup.q7spr", tag 596): up to ten card views of the
/// cards left stacked in "<layer>card" (tags 597 + i + hidden), the copies gauge, the price of the next purchase
/// and its buttons.
///
/// --- Points of attention ---
/// - One request at a time: buying disables the popup until the purchase animation ends, the connection comes
///   back or 20 s pass without an answer.
/// - A purchase flies the top card into "<layer>cardAnimation"; a hidden card slides in 0.2 s later; the flight
///   of the last allowed purchase closes the popup.
/// - Main thread only.
class cMileageItemBuyPopup : public CCQ7PopupEx {
public:
    static constexpr const char* kFile = "spr/Popup.q7spr";
    static constexpr int kTag = 596;
    static constexpr int kTagFirstCard = 597;
    static constexpr int kTagCardInfo = 62;
    static constexpr int kShownMax = 10;
    static constexpr float kCardGap = 15.0f;
    static constexpr float kFlightSeconds = 0.4f;
    static constexpr float kAddCardDelay = 0.2f;
    static constexpr float kAnswerTimeout = 20.0f;

    static cMileageItemBuyPopup* node();
    /// Adds the buy popup of the offer to the current scene's popup layer (replacing one); null without either.
    static cMileageItemBuyPopup* create(int offerId);
    /// Frees a shown buy popup that waits for its answer (the connection came back).
    static void releaseAfterReconnect();
    bool InitMileageItemBuyPopup(int offerId);
    using CCQ7PopupEx::init;

    /// Looks the rows up again; false at the first one missing.
    bool SetData();
    void SetMileageItem();
    void SetCard();
    void AddCardInfo();
    void SetGauge();
    void SetOther();
    void AnimateCardList();
    void CardAddAction();
    void EndCardAction(gfx::Node* card);
    /// After a purchase answer (the count it gained): the rows again, then the purchase animation.
    void UpdateMileageItem(int gained);
    void SetGaugeAction() {}
    void OnCommand(gfx::Node* sender, void* command);
    void OnClosePopup(gfx::Node* sender);

    int getOfferId() const { return m_offerId; }
    bool getEnabled() const { return m_enabled; }
    bool getDone() const { return m_done; }
    int getCardsLeft() const { return m_cardsLeft; }
    int getHidden() const { return m_hidden; }
    int getTopTag() const { return m_topTag; }

protected:
    cMileageItemBuyPopup() = default;

private:
    cCardInfoScene* addCardView(gfx::Node* host);
    void answerTimedOut();

    int m_offerId = 0;
    int64_t m_price = 0;
    bool m_enabled = true;
    bool m_done = false;
    int m_cardsLeft = 0;
    int m_hidden = 0;  ///< cards left beyond the shown ones
    int m_topTag = 0;  ///< tag of the top card view
    const _MILEAGEITEM* m_offerRow = nullptr;
    const _ITEM_INFO* m_cardRow = nullptr;  ///< the base card of the offer's character
    cCardTarnelItem* m_owned = nullptr;      ///< the player's card of it, or null
};
