// @file The rotation item shop popup: the accessory twin of the card banner popup.
#pragma once

#include <cstdint>

#include "shop/cShopRotationPopup.h"
#include "ui/create_func.h"

class cLuckyItemInfoScene;

/// The item banner popup (tag 60): the slot's item id names a skill-store row whose skill id is the accessory
/// sold; the answer is message 25111. Made by `show`, owned by the popup layer.
class cShopRotationItemPopup : public cShopRotationPopup, public create_func<cShopRotationItemPopup> {
public:
    /// Replaces the popup of tag 60 on the current popup layer; nothing without a layer.
    static void show(int bannerId, int slot, long long endTime);

    cLuckyItemInfoScene* AddItem(int position, int number);
    int GetNextItemPos(int shown, int position, cLuckyItemInfoScene* item) const;
    /// The accessory's detail popup (tag 63) above this one; it opens also while busy.
    void openInfoPopup(int bannerId, int slot);
    void SetGageArrowEffect() override;
    void buildShopRotationItemPopup() { buildShopRotationPopup(); }
    void UpdateShopRotationItemPopup() { UpdateShopRotationPopup(); }

protected:
    cShopRotationItemPopup() = default;

    const char* layoutName() const override { return "popup_cardbanner_item"; }
    const char* stripLayer() const override { return "<layer>item"; }
    void readOwner() override;
    gfx::Node* makeStripView(const gfx::Size& size) override;
    void setArrows(gfx::Node* gauge) override;
    void openInfo(const std::string& name) override;

private:
    /// The skill id of the slot's skill-store row, 0 without one.
    int skillId(int bannerId, int slot) const;

    template <class U>
    friend struct create_func;
};
