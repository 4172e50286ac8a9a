// @file The shop's view of one item for sale: its rows, sale event, prices and the purchase entry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/cEventStoreInfo.h"
#include "rules/TarnelItemRecords.h"
#include "text/Currency.h"

/// One item as a shop view shows it: the item's table row (the base row), the row shown in its place (a
/// running sale event can swap in a replacement item), the package index and version its creator gave, and
/// the running sale event. `buy` is the single entry of every purchase of a shop item.
///
/// --- Points of attention ---
/// - The sale event belongs to the inventory and stays valid until its sale events are cleared; the view
///   calls `setItemInfo` or `updateShopEvent` again then.
/// - A purchase that fails a check shows its message or popup and answers false; nothing is sent.
/// - Main thread only.
class cItemInfo {
public:
    cItemInfo() { clear(); }

    /// A new object on the heap for the row (null row: cleared).
    static cItemInfo* create(const _ITEM_INFO* row, int packageIndex, int packageVersion);
    /// Fills an object owned by the caller the same way.
    static void createWidthLocalValue(cItemInfo& out, const _ITEM_INFO* row, int packageIndex, int packageVersion);
    void setItemInfo(const _ITEM_INFO* row, int packageIndex, int packageVersion);
    /// The other object's base row and values; null does nothing.
    void setItemInfo(const cItemInfo* other);
    void clear();
    /// Takes the running sale event of the base row; while it runs the shown row is its replacement row
    /// (or the base row), otherwise the base row.
    void updateShopEvent();

    // --- the shown row ---
    int getItemInfoUid() const { return m_current.itemInfoUID; }
    int getItemType() const { return m_current.itemType; }
    int getCurrencyType() const { return m_current.currencyType; }
    int getShopViewType() const { return m_current.shopViewType; }
    int getLimitLevel() const { return m_current.limitLevel; }
    int getRewardSPointEXP() const { return m_current.rewardSPointExp; }
    int getSkillStoreIndex() const { return m_current.skillStoreIndex; }
    std::string getImageFileName() const;
    std::string getImageMultisceneName() const;
    std::string getItemName() const;
    std::string getItemDescription() const;
    std::string getItemIconName() const;
    /// The store product id of the shown item id ("" without a row); of the base row for the original.
    std::string getProductId() const;
    std::string getOriginalProductId() const;
    const _ITEM_INFO& getOriginalInfo() const { return m_original; }
    const _ITEM_INFO& getCurrentInfo() const { return m_current; }
    int getPackageIndex() const { return m_packageIndex; }
    int getPackageVersion() const { return m_packageVersion; }

    bool isNew() const { return m_current.shopViewType == 2; }
    bool isDiaTicket() const { return m_current.category == 10; }
    bool isGrowPackag() const { return m_current.category == 20; }
    bool isCashItem() const { return m_current.currencyType == CURRENCY_CASH; }
    bool isChangedItem() const { return m_current.itemInfoUID != m_original.itemInfoUID; }
    /// The currency granted by an item category; −1 for the others.
    static int getCurrencyTypeByCategory(int category);

    // --- prices ---
    Currency getSellPriceOriginal() const;
    Currency getSellPriceBasic() const;
    Currency getSellPriceDirect() const;
    bool hasDirectPrice() const { return m_current.directPrice > 0; }
    /// Has a direct price and the user's level is below the level limit (1 or more).
    bool shouldBuyDirectPrice() const;
    Currency getEventPrice(const Currency& price) const;
    Currency getSellPriceBasicEvent() const;
    Currency getSellPriceDirectEvent() const;
    Currency getSellPriceEvent() const;
    Currency getSellPriceNoEvent() const;
    Currency getSellPrice() const;
    bool hasEventPrice() const;
    bool isSale() const;
    /// The currency the shown row's category grants (type 0 when it grants none) and the amount: the row's
    /// value, or the sale event's own amount while one is attached.
    Currency getGiveCurrency() const;

    // --- price texts ---
    static std::string getProductPrice(const std::string& productId, const Currency& price, bool grouped);
    std::string getProductPriceOrigin(bool grouped) const;
    std::string getProductPriceNoSale(bool grouped) const;
    std::string getProductPriceSale(bool grouped) const;
    std::string getProductPrice(bool grouped) const;
    double getProductPriceNoSale_double() const;
    double getProductPriceSale_double() const;
    /// The leading digits of the price text; 0 when there are none.
    int64_t getProducePrice_int64() const;

    // --- sale event (0, false or empty without one) ---
    cEventStoreInfo* getEventStoreInfo() const { return m_event; }
    int64_t getEventSeq() const { return m_event ? m_event->getSeq() : 0; }
    int64_t getEventRemainTime() const { return m_event ? m_event->getRemaintime() : 0; }
    int64_t getEventBonus() const { return m_event ? m_event->getBonus(static_cast<int>(m_current.itemValue)) : 0; }
    int getSalePercent() const { return m_event ? m_event->getEventPriceRate() : 0; }
    bool isEventAlive() const { return m_event && m_event->isAlive(); }
    bool isEventNew() const { return m_event && m_event->isNew(); }
    bool isEventHot() const { return m_event && m_event->isHot(); }
    bool isEventBest() const { return m_event && m_event->isBest(); }
    bool isEventMarkbyType(eDiaEventMark mark) const { return m_event && m_event->isEventMark(mark); }
    bool isEventOnetime() const { return m_event && m_event->isOnetime(); }
    std::vector<RewardItem> getEventRewardItems() const;
    /// The rewards with the counts of equal item ids summed, by ascending item id.
    std::vector<RewardItem> getEventRewardItemBundle() const;
    bool canGiveRewardItem() const;

    // --- purchase ---
    /// Refuses a purchase that would pass the granted currency's cap; sends real-money items to the store,
    /// others to `buyNormalItem`. True when a request was sent.
    bool buy(bool bargainPrice);
    bool buyNormalItem(bool bargainPrice);
    bool buyCashItem(int itemId, int packageIndex, int packageVersion);

private:
    _ITEM_INFO m_original;           ///< the item's table row
    _ITEM_INFO m_current;            ///< the row shown
    int32_t m_packageIndex = 0;      ///< package index given by the creator
    int32_t m_packageVersion = 0;    ///< package version given by the creator
    cEventStoreInfo* m_event = nullptr; ///< the running sale event, owned by the inventory
};
