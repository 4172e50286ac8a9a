// @file The purchase guidance's own offer popup.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/CCQ7PopupEx.h"

class CCQ7UILayer;
class CCQ7UILayerEx;
class smartPurchasingGuidanceObject;

/// The offer of a guided package: the package's scene of "spr/pop_recommend.q7spr" (else "recommend_pop1"),
/// with the store price and currency code of the package item and its reward list ("list%d"). Queued by the
/// guidance at sequence 75; "<btn>buy" opens the purchase popup (kind 4, tag 343); close and Back ask first
/// (tag 42). Made by `node` (autoreleased).
///
/// Points of attention:
/// - The base popup's Back-key close is off; Back asks the close question.
/// - A verified store purchase of the package item closes the offer (`didEndBuySuccess`).
/// - A touch on a reward shows its tooltip for 5 s; touches are always swallowed.
/// - Main thread only.
class smartPGPopup : public CCQ7PopupEx {
public:
    static constexpr int kCloseTag = 42;
    static constexpr int kListZ = 1104;
    static constexpr int kTipZ = 100;
    static constexpr float kTipSeconds = 5.0f;
    /// Touches left of this x put the tooltip right of its anchor, others left.
    static constexpr float kTipSideX = 700.0f;

    static smartPGPopup* node();
    /// Builds the offer of the package; false when neither scene loads (the popup stays empty).
    bool InitPop(const smartPurchasingGuidanceObject& package);
    void insertItem(CCQ7UILayer* list, int index, int item);
    void buildPurchaseGuideView();
    void OnCommand(gfx::Node* sender, void* command);
    void showCloseConfirmPopup();
    /// The tooltip "tooltip1" of "spr/pop_daily_bonus.q7spr" with the item's icon and name, next to the sprite
    /// (offset away, on the side of the touch x) in the sprite's parent; null when it cannot be made.
    CCQ7UILayerEx* showRewardTip(gfx::Node* sprite, int item, float x, float offset);
    /// Closes the offer when it sells the item.
    void closeByItemInfoID(int itemId);
    /// Closes the offer shown at sequence 75 when it sells the item.
    static void didEndBuySuccess(int itemId);
    /// The direct store purchase of the package item.
    void Purchase();
    void closePopup(gfx::FiniteTimeAction* action = nullptr) override;
    void onEnter() override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;

    int getItemInfoUID() const { return m_itemInfoUID; }
    CCQ7UILayer* getRewardList() const { return m_rewardList; }

protected:
    smartPGPopup() = default;

private:
    int m_packageId = 0;          ///< the package offered
    int m_itemInfoUID = 0;        ///< its item
    int m_stamp = 0;              ///< its stamp
    std::vector<int32_t> m_rewards;  ///< its reward items
    CCQ7UILayer* m_rewardList = nullptr;  ///< the reward list (child of "<layer>list"), or null
};
