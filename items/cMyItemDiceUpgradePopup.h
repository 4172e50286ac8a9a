// @file The dice upgrade popup (request 10002) and the upgrade result with its steps at the animation's
// script events.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

class CCQ7ClippingLayer;

/// The upgrade of an owned dice by one level for gold ("New_Enhancement_pop" of "spr/My_Item_dice.q7spr"),
/// tag 675: the dice, its level and the next, the luck and discount gains, the price and the request.
///
/// --- Points of attention ---
/// - `show(uid)` replaces an open upgrade popup.
/// - The request goes only after the gold check (which opens the shop when short) and never for a dice at its
///   maximum level; the popup stays open until the result flow closes or refreshes it.
/// - Display steps do nothing once the player no longer holds the dice.
/// - Main thread only.
class cMyItemDiceUpgradePopup : public CCQ7PopupEx, public create_func<cMyItemDiceUpgradePopup> {
public:
    static constexpr const char* kFile = "spr/My_Item_dice.q7spr";
    static constexpr int kTag = 675;

    static cMyItemDiceUpgradePopup* show(long long ownedUid);
    bool init(long long ownedUid);
    using CCQ7PopupEx::init;

    void UpdateMyItemDiceUpgradePopup();
    /// "<layer>dice" gets a dice cell of kind 4 (`cMyItemDiceItem`).
    void SetDice();
    void SetLevel();
    void SetName();
    void SetUpdateBtn();
    void SetAbility();
    void OnCommand(gfx::Node* sender, void* command);

    long long getOwnedUid() const { return m_ownedUid; }
    int getLevelsToAdd() const { return m_levels; }

protected:
    cMyItemDiceUpgradePopup() = default;
    friend struct create_func<cMyItemDiceUpgradePopup>;

private:
    long long m_ownedUid = 0;
    int m_levels = 0;           ///< levels one request adds
    std::string m_title;        ///< "<text>title" as authored
    std::string m_goldTemplate; ///< "<_text>YouHave_txt_num" as authored
};

/// The reveal after a successful upgrade ("Upgrade_Complete_effect"), tag 676: levels, gains, texts and the
/// buttons, each shown at its script event of the animation.
///
/// --- Points of attention ---
/// - `show(uid, enchant level before)` replaces an open result; opening it refreshes the open upgrade popup
///   when another upgrade is possible and affordable, else closes it.
/// - The steps run once; only the dice effect loops.
/// - Main thread only.
class cMyItemDiceUpgradeResult : public CCQ7PopupEx, public create_func<cMyItemDiceUpgradeResult> {
public:
    static constexpr const char* kFile = "spr/My_Item_dice.q7spr";
    static constexpr const char* kScene = "Upgrade_Complete_effect";
    static constexpr int kTag = 676;
    static constexpr int kNumberTag = 677;

    static cMyItemDiceUpgradeResult* show(long long ownedUid, int levelBefore);
    bool init(long long ownedUid, int levelBefore);
    using CCQ7PopupEx::init;

    void SetDice();
    void SetDiceEffect();
    void SetLevel();
    void SetAbility();
    void setChangeDiceEnhance();
    /// The button layer: "Btn_04" at enchant level 4 or above 8, else "Btn_03"; hidden until `showBtn`.
    void setBtn();
    void showBtn();
    void showLuckAbility();
    void showDiscountAbility();
    void showEtcText();
    /// One roll in the clipping layer (nothing without one); the roll's end starts the next.
    void runThrowDice();
    void OnCommand(gfx::Node* sender, void* command);

    long long getOwnedUid() const { return m_ownedUid; }
    int getLevelBefore() const { return m_levelBefore; }
    /// The button scene `setBtn` chose ("" before).
    const std::string& getButtonScene() const { return m_buttonScene; }

protected:
    cMyItemDiceUpgradeResult() = default;
    friend struct create_func<cMyItemDiceUpgradeResult>;

private:
    void schedule();
    void followUpgradePopup();

    long long m_ownedUid = 0;
    int m_levelBefore = 0;
    CCQ7ClippingLayer* m_preview = nullptr;
    std::string m_buttonScene;
};
