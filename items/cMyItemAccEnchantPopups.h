// @file The accessory level-up popup and the level-up result popup.
#pragma once

#include <cstdint>

#include "ui/cQ7PopupLayer.h"
#include "ui/create_func.h"

/// The level-up confirmation of an owned accessory ("Popup_Upgrade" of "spr/My_Item_acc.q7spr"), tag 592:
/// current and next values, the gold cost, the stack gauge and the request 9019.
///
/// --- Points of attention ---
/// - Made by `create_func<cMyItemAccEnchantExePopup>::create(owned uid)`; the caller adds it.
/// - It stays open across level-ups; data-change kind 10 redraws the cost.
/// - The request goes only with the gold (the shop opens otherwise) and the copies (else "mg4135").
/// - Main thread only.
class cMyItemAccEnchantExePopup : public cQ7PopupLayer, public create_func<cMyItemAccEnchantExePopup> {
public:
    static constexpr const char* kFile = "spr/My_Item_acc.q7spr";
    static constexpr int kTag = 592;

    bool init(int64_t& ownedUid);
    using cQ7PopupLayer::init;

    void UpdateEnchantExePopup();
    void UpdateEnchantCost();
    void refresh(eVantorDataType kind, void* data) override;
    void OnCommand(gfx::Node* sender, void* command);

    int32_t getCost() const { return m_cost; }

protected:
    cMyItemAccEnchantExePopup() = default;
    friend struct create_func<cMyItemAccEnchantExePopup>;

private:
    int64_t m_ownedUid = 0;
    int32_t m_cost = 0;  ///< the gold cost last shown
};

/// The level-up result ("Upgrade_Complete_effect"): the level numbers, the new effect text and, after the
/// animation's "num_level_change" delay, the new level with the gauge's count.
///
/// --- Points of attention ---
/// - Made by `create_func<cMyItemAccEnchantResultPopup>::create(owned uid)` after the new record is stored;
///   null without the accessory or its rows. The caller adds it.
/// - Opening it refills an open detail popup (591) and refills or closes an open level-up popup (592).
/// - Main thread only.
class cMyItemAccEnchantResultPopup : public cQ7PopupLayer, public create_func<cMyItemAccEnchantResultPopup> {
public:
    static constexpr const char* kFile = "spr/My_Item_acc.q7spr";

    bool init(int64_t ownedUid);
    using cQ7PopupLayer::init;

    void OnCommand(gfx::Node* sender, void* command);
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// The last step: the new level, the hidden texts and the gauge's count.
    void DotoChangeEnchantLevelNum();

    int getNewLevel() const { return m_newLevel; }
    bool getIsMax() const { return m_isMax; }
    /// Seconds until the last step (the animation's "num_level_change" delay).
    float getLevelChangeDelay() const { return m_levelDelay; }

protected:
    cMyItemAccEnchantResultPopup() = default;
    friend struct create_func<cMyItemAccEnchantResultPopup>;

private:
    void followOpenPopups();

    int64_t m_ownedUid = 0;
    bool m_isMax = false;
    int m_newLevel = 0;
    float m_levelDelay = 0.0f;
};
