// @file The growth packages: the shop tile, the package popup with its steps and the claim confirmation.
#pragma once

#include <cstdint>

#include "data/cItemInfo.h"
#include "shop/cShopItem.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

class CCQ7UILayer;
struct _stPackageItemReward;

/// The growth package tile of the shop's event tab (multi-scene of the package's UI row): the price or the bought
/// state, the next step's reward and the new mark while a claim waits. Made by `create` (null without a UI row).
class cShopGrow : public cShopItem {
public:
    static cShopGrow* create(int packageId);
    bool init(int packageId);
    using cShopItem::init;
    void OnCommand(gfx::Node* sender, void* command);
    void setButton();
    void setBought();
    int getPackageId() const { return m_packageId; }

protected:
    cShopGrow() = default;

private:
    int m_packageId = 0;  ///< the package shown
};

/// The package popup ("grow_package_popup_1" of "spr/lobby_bg_infor.q7spr", tag 246 on the current popup layer):
/// one entry per step in "<layer>%03d" (001 the purchase reward), each received, claimable or waiting; a claim
/// goes through `cGrowthItemReceivedPopup` and message 15054, the server's 18062 redraws the step.
///
/// Points of attention:
/// - Step 0 (level 0) comes with the purchase and is never claimable here ("mg3404").
/// - A missing layout still gives the popup (it shows nothing).
/// - Main thread only.
class cGrowPackageItemView : public CCQ7PopupEx, public create_func<cGrowPackageItemView> {
public:
    static constexpr int kTag = 246;

    /// Replaces the popup of tag 246 on the current popup layer with the package's.
    static void show(int packageId);
    static cGrowPackageItemView* create(int packageId);
    bool init(int packageId);
    using CCQ7PopupEx::init;

    void SetGrowthPackage();
    void SetItemState(const _stPackageItemReward* row, gfx::Node* host);
    void SetButtonState();
    void setPurchaseGuideView(bool show);
    void buildPurchaseGuideView();
    void OnCommand(gfx::Node* sender, void* command);
    /// Sends 15054 for the step (nothing without its reward row).
    void ReceiveReward(int step);
    /// The step's entry becomes the start point of the mail-receive effect.
    void ReceiveRewardPosion(int step);
    /// After 18062: the effect starts from the step's entry, which is redrawn (the whole package without a row).
    void onStepReceived(int step);
    /// With a stored direct reward of kind 146: receives it and keeps its mail as the last direct reward.
    static void DirectReceiveEffect(gfx::Node* view);

    /// The step's entry layer ("grow_package_btn_1" tagged with the step), or null.
    CCQ7UILayer* getStepEntry(int step) const;

protected:
    cGrowPackageItemView() = default;

private:
    int m_packageId = 0;  ///< the package shown
    cItemInfo m_item;     ///< its item row
};

/// The claim question of a step ("reward_pop01" of "spr/pop_store.q7spr"): "<btn>Send" claims through the open
/// package popup. Made by `create` (null when the step has no reward row).
class cGrowthItemReceivedPopup : public CCQ7PopupEx, public create_func<cGrowthItemReceivedPopup> {
public:
    static cGrowthItemReceivedPopup* create(int packageId, int step);
    bool init(int packageId, int step);
    using CCQ7PopupEx::init;
    void OnCommand(gfx::Node* sender, void* command);

protected:
    cGrowthItemReceivedPopup() = default;

private:
    int m_packageId = 0;  ///< the package
    int m_step = 0;       ///< the step claimed
};
