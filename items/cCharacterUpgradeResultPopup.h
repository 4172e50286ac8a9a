// @file The popup that plays a card's upgrade: the new level, the gauge, the abilities and the token change.
#pragma once

#include <cstdint>

#include "ui/CCQ7PopupEx.h"

class CCQ7UILayerEx;
class cCardTarnelItem;

/// The card upgrade result ("Upgrade_Complete_effect" of "spr/My_Item_card.q7spr", tag 607). The steps follow
/// the script events of its scenes: the token changes at the front scene's "changeBoard", the gauge counts at
/// the number scene's "playNumbering".
///
/// Points of attention:
/// - `create(ownedUid)` does not add the popup; the caller does (the card is already updated).
/// - `s_iTutorialCount` counts the open result popups; `level3Card` is true only when the popup that opened
///   last was the only one open and its card now has level 3 (the tutorial selection reads both).
/// - Closing refreshes the upgrade popup (tag 606) when another upgrade is possible, else closes it.
/// - Main thread only.
class cCharacterUpgradeResultPopup : public CCQ7PopupEx {
public:
    static constexpr const char* kFile = "spr/My_Item_card.q7spr";
    static constexpr int kTag = 607;
    static constexpr int kTextTag = 608;
    static constexpr int eNewAbilityMax = 2;

    static int s_iTutorialCount;
    static bool level3Card;

    static cCharacterUpgradeResultPopup* node();
    static cCharacterUpgradeResultPopup* create(long long ownedUid);
    bool InitCharacterUpgradeResult(long long ownedUid);
    using CCQ7PopupEx::init;

    void SetUpgradeResult();
    void SetStatusUI();
    void ChangeCharacterToken();
    void PlayEffect(gfx::Node* node);
    void OnStatsEffectFinished(gfx::Node* node);
    /// The abilities and plain skills gained at the level reached; sets the new-ability flag when it shows one.
    void VisibleGetAbility(CCQ7UILayerEx* layer);
    /// The quest skill row of the level reached; a skill opening at it plays its unlock.
    void SetCharacterSkill(CCQ7UILayerEx* layer);
    void OnUnlockAnimationFinished(gfx::Node* node);
    void OnAnimationFinished(gfx::Node* node);
    void OnCommand(gfx::Node* sender, void* command);
    void OnCloseFunc(gfx::Node* node);

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    bool getCanUpgradeAgain() const { return m_canUpgradeAgain; }
    bool getNewAbilityOpened() const { return m_newAbilityOpened; }
    /// The front scene's multi-scene chosen for the level reached.
    const std::string& getFrontScene() const { return m_frontScene; }

protected:
    cCharacterUpgradeResultPopup() = default;

private:
    cCardTarnelItem* card() const;
    CCQ7UILayerEx* textLayer() const;
    /// Runs the step after the script delay of the event track in the sprite's multi-scene.
    void after(float delay, void (cCharacterUpgradeResultPopup::*step)(gfx::Node*), gfx::Node* node);

    long long m_ownedUid = 0;
    bool m_canUpgradeAgain = false;
    bool m_newAbilityOpened = false;
    std::string m_frontScene;
};
