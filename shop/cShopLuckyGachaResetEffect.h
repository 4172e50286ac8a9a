// @file The lucky item pack's reset effect: the old slots, the change animation and the new slots.
#pragma once

#include "core/ClientTagCodes.h"
#include "data/GlobalClientRecords.h"
#include "ui/cQ7PopupLayer.h"
#include "ui/create_func.h"

/// The reset effect (tag 67, z 1 on the popup layer): the slots of the pack before the reset, 1.25 s later the
/// change animation and the slots after it with their grade glow; "again" asks for the next reset while the
/// effect stays open, "Skip" shows the new slots at once. Made by `create` (null when its layout cannot be
/// built), owned by the popup layer; the shop scene feeds each successful reset answer to `setItemPack`.
class cShopLuckyGachaResetEffect : public cQ7PopupLayer, public create_func<cShopLuckyGachaResetEffect> {
public:
    static constexpr int kTag = tagBase_ShopLuckyGachaResetEffect;
    static constexpr int kTagLayout = tagBase_LuckyGachaLayout;
    static constexpr int kTagAnimation = tagBase_LuckyGachaEffect;
    static constexpr int kTagDetail = 593;
    static constexpr float kChangeDelay = 1.25f;

    static cShopLuckyGachaResetEffect* create() { return create_func<cShopLuckyGachaResetEffect>::create(); }

    bool init() override;
    virtual void OnCommand(gfx::Node* sender, void* command);

    /// Shows the old slots and starts the change to the new ones.
    void setItemPack(const stLUCKY_ITEM_PACK& before, const stLUCKY_ITEM_PACK& after);
    /// The new slots (the change animation removed when skipping).
    void updateItemPack(bool skip);
    void updateItemPack() { updateItemPack(false); }
    void updateButtonState();
    /// A slot cell's press: the accessory's detail popup (tag 593 of the effect).
    void onSelectedCard(gfx::Node* sender, void* command);

    const stLUCKY_ITEM_PACK& getBefore() const { return m_before; }
    const stLUCKY_ITEM_PACK& getAfter() const { return m_after; }

protected:
    cShopLuckyGachaResetEffect() = default;

private:
    /// Rebuilds the cells of the pack's filled slots; with `glow` each gets its grade's looping glow.
    void fillCells(const stLUCKY_ITEM_PACK& pack, bool glow);

    bool m_building = false;
    stLUCKY_ITEM_PACK m_before{};
    stLUCKY_ITEM_PACK m_after{};

    template <class U>
    friend struct create_func;
};
