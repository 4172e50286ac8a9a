// @file The dice collection detail popup: any dice of the dice book, owned or not.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

class CCQ7ClippingLayer;

/// One dice item's detail ("Dice_Info_Collection" of "spr/My_Item_dice.q7spr"), tag 670: name, description,
/// abilities and a throw preview at the popup's level, and the purchase entry for a dice not owned.
///
/// --- Points of attention ---
/// - `show(item id)` opens it at level 9 on the current popup layer (replacing an open one); the user-info popup
///   calls `init(item id, level)` on `node()` for another player's dice.
/// - A dice item without a catalogue row shows no name, description or abilities.
/// - The gauge texts of the layout are the templates of both gauges (read once at `init`).
/// - Main thread only.
class cMyItemDiceCollectionDetailPopup : public CCQ7PopupEx, public create_func<cMyItemDiceCollectionDetailPopup> {
public:
    static constexpr const char* kFile = "spr/My_Item_dice.q7spr";
    static constexpr int kTag = 670;
    static constexpr int kShowLevel = 9;
    static constexpr int kPurchasePopupType = 9;
    static constexpr int kPurchaseTag = 343;

    static cMyItemDiceCollectionDetailPopup* node();
    static cMyItemDiceCollectionDetailPopup* show(long long itemId);
    virtual bool init(long long itemId, int level);
    using CCQ7PopupEx::init;

    /// Owned flag, name, preview, abilities and the purchase button.
    void update();
    using CCQ7PopupEx::update;
    void updateName();
    void updateDice();
    void updateAbility();
    /// One preview roll; the roll's end starts the next.
    void runThrowDice();
    void OnCommand(gfx::Node* sender, void* command);

    long long getItemId() const { return m_itemId; }
    int getLevel() const { return m_level; }
    CCQ7ClippingLayer* getPreview() const { return m_preview; }

    template <class U>
    friend struct create_func;

protected:
    cMyItemDiceCollectionDetailPopup() = default;

private:
    long long m_itemId = 0;
    int m_level = 0;
    bool m_owned = false;
    CCQ7ClippingLayer* m_preview = nullptr;  ///< child of "<layer>DiceEffect"
    std::string m_discountTemplate;
    std::string m_luckTemplate;
};
