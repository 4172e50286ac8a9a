// @file The popups that tell the player about one owned dice: the detail popup with its lock and throw
// preview, the effect popup and the status popup.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

class CCQ7ClippingLayer;
class CCQ7UILayerEx;

/// The detail of an owned dice ("Popup_dice_info" of "spr/My_Item_dice.q7spr"), tag 668 in the current scene's
/// popup layer: name, description, icon, abilities, lock, upgrade entry and a throw preview started by the play
/// button.
///
/// --- Points of attention ---
/// - `show(uid)` replaces an open detail popup; `create_func<cMyItemDiceDetailPopup>::create(uid)` makes one
///   without adding it.
/// - Every display step does nothing once the player no longer holds the dice (the play and pause buttons
///   still follow the playing flag).
/// - The preview rolls one throw after the other while the playing flag is set; the paused flag (set while
///   the effect popup covers this one) holds the next roll back until it is resumed.
/// - Main thread only.
class cMyItemDiceDetailPopup : public CCQ7PopupEx, public create_func<cMyItemDiceDetailPopup> {
public:
    static constexpr const char* kFile = "spr/My_Item_dice.q7spr";
    static constexpr int kTag = 668;

    static cMyItemDiceDetailPopup* show(long long ownedUid);
    bool init(long long ownedUid);
    using CCQ7PopupEx::init;

    /// Preview (when playing), name, icon, buttons, abilities and lock.
    void update();
    using CCQ7PopupEx::update;
    void updateName();
    void updateDice();
    void updateLock();
    void updateEffect();
    /// The play and pause buttons by the playing flag; the upgrade buttons, cost and maximum text by the gold.
    void updateButton();
    void updateAbility();
    /// Locks or unlocks the dice, saves the lock list and refreshes the My Items scene's dice popups.
    void setLock(bool locked);
    void pauseDiceEffect(bool paused);
    /// One preview roll; the roll's end starts the next.
    void runThrowDice();
    void OnCommand(gfx::Node* sender, void* command);

    long long getOwnedUid() const { return m_ownedUid; }
    bool getIsPlaying() const { return m_playing; }
    bool getIsPaused() const { return m_paused; }
    CCQ7ClippingLayer* getPreview() const { return m_preview; }

protected:
    cMyItemDiceDetailPopup() = default;
    friend struct create_func<cMyItemDiceDetailPopup>;

private:
    void play();
    void stop();

    long long m_ownedUid = 0;
    bool m_playing = false;                 ///< the preview was started with the play button
    bool m_paused = false;                  ///< another popup covers this one
    CCQ7ClippingLayer* m_preview = nullptr; ///< child of "<layer>screenShot" while playing
};

/// The upgrade effect explanation of an owned dice ("Dice_Upgrade"), tag 671, with its own throw preview; while
/// it is on the screen it pauses the detail popup's preview.
///
/// --- Points of attention ---
/// - `show(uid)` replaces an open effect popup.
/// - The preview runs from construction until the popup goes; it stops when the dice is gone.
/// - Main thread only.
class cMyItemDiceEffectPopup : public CCQ7PopupEx, public create_func<cMyItemDiceEffectPopup> {
public:
    static constexpr const char* kFile = "spr/My_Item_dice.q7spr";
    static constexpr int kTag = 671;

    static cMyItemDiceEffectPopup* show(long long ownedUid);
    bool init(long long ownedUid);
    using CCQ7PopupEx::init;

    void updateText();
    void updateDice();
    void runThrowDice();
    void onEnter() override;
    void onExit() override;
    void OnCommand(gfx::Node* sender, void* command);

    long long getOwnedUid() const { return m_ownedUid; }
    CCQ7ClippingLayer* getPreview() const { return m_preview; }

protected:
    cMyItemDiceEffectPopup() = default;
    friend struct create_func<cMyItemDiceEffectPopup>;

private:
    long long m_ownedUid = 0;
    CCQ7ClippingLayer* m_preview = nullptr;
};

/// The luck and discount rows of a dice item at an enchant level ("Stats_Pop"), tag 673 in the popup layer; in
/// the game scene tag 42 on the in-game UI layer.
///
/// --- Points of attention ---
/// - `show(item id, level)` replaces the open one where it goes.
/// - An item without a catalogue row or ability summary shows empty panels.
/// - Main thread only.
class cMyItemDiceStatusPopup : public CCQ7PopupEx, public create_func<cMyItemDiceStatusPopup> {
public:
    static constexpr const char* kFile = "spr/My_Item_dice.q7spr";
    static constexpr int kTag = 673;
    static constexpr int kInGameTag = 42;
    static constexpr int kInGameZOrder = 0x2000000;
    static constexpr int kRows = 4;

    static cMyItemDiceStatusPopup* show(long long itemId, int level);
    bool init(long long itemId, int level);
    using CCQ7PopupEx::init;

    /// The two panels ("Stats_Luck", "Stats_Discount") with their rows hidden.
    void createLayer();
    void updateStatus();
    void OnCommand(gfx::Node* sender, void* command);

    long long getItemId() const { return m_itemId; }
    int getLevel() const { return m_level; }
    CCQ7UILayerEx* getLuckLayer() const { return m_luck; }
    CCQ7UILayerEx* getDiscountLayer() const { return m_discount; }

protected:
    cMyItemDiceStatusPopup() = default;
    friend struct create_func<cMyItemDiceStatusPopup>;

private:
    long long m_itemId = 0;
    int m_level = 0;
    CCQ7UILayerEx* m_luck = nullptr;     ///< child of "<layer>Stats_Luck"
    CCQ7UILayerEx* m_discount = nullptr; ///< child of "<layer>Stats_Discount"
};
