// @file The popup that shows what a card's next level brings and sends its upgrade request.
#pragma once

#include <cstdint>

#include "ui/CCQ7PopupEx.h"

class cCardTarnelItem;

/// The card upgrade popup ("Popup_Upgrade" of "spr/My_Item_card.q7spr", tag 606): the next level's copies,
/// gold and abilities and the upgrade button with its price; the upgrade sends 10001 after the gold check.
///
/// --- Points of attention ---
/// - `create(ownedUid)` adds the popup to the current scene's popup layer (replacing one of its tag).
/// - A card at its maximum level closes the popup when the button state is refreshed.
/// - A card that left the inventory makes every step do nothing.
/// - Main thread only.
class cCharacterUpgradeInfoPopup : public CCQ7PopupEx {
public:
    static constexpr const char* kFile = "spr/My_Item_card.q7spr";
    static constexpr int kTag = 606;
    static constexpr int eNewAbilityMax = 2;
    static constexpr int eMaxSkillCount = 2;

    static cCharacterUpgradeInfoPopup* node();
    static cCharacterUpgradeInfoPopup* create(long long ownedUid);
    bool InitCharacterUpgradeInfo(long long ownedUid);
    using CCQ7PopupEx::init;

    void SetUpgradeInfo();
    /// The new ability between the current level and the next one, and the plain skills opening at the next.
    void VisibleGetAbility();
    /// The quest skill row: values at both levels, lock scene and quest button.
    void SetCharacterSkill();
    /// The button for the player's gold against the next level's price; closes the popup at the maximum level.
    void SetUpgradeButtonState();
    void OnCommand(gfx::Node* sender, void* command);

    long long getOwnedUid() const { return m_ownedUid; }

protected:
    cCharacterUpgradeInfoPopup() = default;

private:
    cCardTarnelItem* card() const;

    long long m_ownedUid = 0;
};
