// @file The first-buy packages: the shop tile, the view of the three packs and the popup that hosts it.
#pragma once

#include <vector>

#include "data/cItemInfo.h"
#include "shop/cShopItem.h"
#include "ui/InitOnce.h"
#include "ui/cQ7PopupLayer.h"
#include "ui/cQ7UiLayer.h"

/// The first-buy tile ("firstbuy_big" of "spr/store.q7spr", category 21): its press opens the popup.
class cShopFirstBuy : public cShopItem {
public:
    static cShopFirstBuy* node();
    bool init() override;
    void OnCommand(gfx::Node* sender, void* command);

protected:
    cShopFirstBuy() = default;
};

/// Told when the player presses the view's close button.
class FirstBuyPackViewDelegate {
public:
    virtual ~FirstBuyPackViewDelegate() = default;
    virtual void didClickClose() = 0;
};

/// The three packs of the running monthly attendance kind's first-buy row ("firstbuy_pop" of
/// "spr/event_popup.q7spr"): name, price, origin price, purchased cover and three bonus slots each, and the
/// nine bonus buttons whose details open inside the view (tag 1000). Redraws on buy-count notices.
class cFirstBuyPackView : public cQ7UiLayer {
public:
    static constexpr int kInfoTag = 1000;
    static constexpr int kPacks = 3;

    static cFirstBuyPackView* node();
    bool init() override;
    virtual bool getGoToStoreState() const { return m_goToStore; }
    virtual void setGoToStoreState(bool goToStore) { m_goToStore = goToStore; }
    void refresh(eVantorDataType type, void* data) override;
    FirstBuyPackViewDelegate* getDelegate() const { return m_pDelegate; }
    void setDelegate(FirstBuyPackViewDelegate* delegate) { m_pDelegate = delegate; }
    /// With the go-to-store flag: the diamond tab of the currency shop.
    void goToShopPopup();

    void setPackageInfo();
    void showPackInfo(int pack, int itemId, int priceItemId);
    void showBonusItem(int slot, int itemId);
    void clearPurchasedCover();
    void OnCommand(gfx::Node* sender, void* command);
    void OnCommandReward(int packIndex, int rewardIndex);
    void showInfoPopup(const char* scene, const char* arrow, int itemId);
    void OnCommandInfo(gfx::Node* sender, void* command);

    /// The pack items of the current row (0 when there is none).
    const std::vector<int>& getPackIds() const { return m_packIds; }
    /// Maps "<btn>k" (k 1..9) to its pack and reward index; false for another name.
    static bool RewardButton(const std::string& name, int& packIndex, int& rewardIndex);

    cItemInfo m_item[kPacks];  ///< the three pack item views

protected:
    cFirstBuyPackView() = default;

private:
    bool m_building = false;                    ///< inside the file build
    std::vector<int> m_packIds;                 ///< the pack item ids in row order
    bool m_goToStore = false;                   ///< the go-to-store flag
    FirstBuyPackViewDelegate* m_pDelegate = nullptr;  ///< not owned
};

/// The popup of the three packs ("firstbuy_pop_other", tag 41 on the current popup layer). Close and Back ask
/// first (tag 1001) unless every pack is bought or the shop scene is current.
///
/// Points of attention:
/// - The Back key alone never closes it.
/// - Closing tells the current scene the event shop changed (notice 32).
/// - Main thread only.
class cFirstBuyPackPopup : public cQ7PopupLayer, public FirstBuyPackViewDelegate {
public:
    static constexpr int kTag = 41;
    static constexpr int kCloseTag = 1001;

    /// Replaces the popup of tag 41 on the current popup layer.
    static void show(bool goToStore);
    /// A popup for the caller to add (the purchase guidance queues it); null when it cannot be made.
    static cFirstBuyPackPopup* create(bool goToStore);
    /// `create(false)`.
    static cFirstBuyPackPopup* node();
    /// The factory's build (the layout, the view, the guide, the Back key off), once; a later call answers the
    /// first's result.
    bool init() override;
    void setGoToStore(bool goToStore);
    void buildFirstBuyPackView();
    void buildPurchaseGuideView();
    void refresh(eVantorDataType type, void* data) override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    void didClickClose() override;
    void showClosePopup();
    void closePopup(gfx::FiniteTimeAction* action = nullptr) override;
    cFirstBuyPackView* getView() const { return m_view; }

protected:
    cFirstBuyPackPopup() = default;

private:
    bool build();

    InitOnce m_init;

    cFirstBuyPackView* m_view = nullptr;  ///< the hosted view (child), or null
};
