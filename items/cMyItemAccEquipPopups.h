// @file The accessory slot choice popup and the comparison popup that replaces an equipped accessory.
#pragma once

#include <cstdint>

#include "ui/cQ7PopupLayer.h"
#include "ui/create_func.h"

/// The four equipped slots ("Info_acc" of "spr/My_Item_acc.q7spr"), to choose the accessory a new one
/// replaces; a slot's button opens the comparison popup.
///
/// --- Points of attention ---
/// - Made by `create_func<cMyItemAccEquipSelectPopup>::create(new owned uid)`; the caller adds it.
/// - Any touch that no control takes closes it (close kind 5).
/// - Main thread only.
class cMyItemAccEquipSelectPopup : public cQ7PopupLayer, public create_func<cMyItemAccEquipSelectPopup> {
public:
    static constexpr const char* kFile = "spr/My_Item_acc.q7spr";

    bool init(int64_t ownedUid);
    using cQ7PopupLayer::init;
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void OnCommand(gfx::Node* sender, void* command);
    int64_t getOwnedUID() const { return m_ownedUid; }

protected:
    cMyItemAccEquipSelectPopup() = default;
    friend struct create_func<cMyItemAccEquipSelectPopup>;

private:
    void onViewPressed(gfx::Ref* sender);

    int64_t m_ownedUid = 0;  ///< the new accessory
};

/// The side-by-side comparison of a new accessory and the one it replaces ("Popup_change"), with the
/// confirmation that sends the slot requests.
///
/// --- Points of attention ---
/// - Made by `create_func<cMyItemAccEquipPopup>::create(new uid, replaced uid)`; null when either accessory or
///   its rows are missing.
/// - "<btn>OK" empties and refills every slot that holds the replaced accessory (9018 with -1, then the new uid).
/// - Main thread only.
class cMyItemAccEquipPopup : public cQ7PopupLayer, public create_func<cMyItemAccEquipPopup> {
public:
    static constexpr const char* kFile = "spr/My_Item_acc.q7spr";

    bool init(int64_t newUid, int64_t replacedUid);
    using cQ7PopupLayer::init;
    void OnCommand(gfx::Node* sender, void* command);
    int64_t getNewUID() const { return m_newUid; }
    int64_t getReplacedUID() const { return m_replacedUid; }

protected:
    cMyItemAccEquipPopup() = default;
    friend struct create_func<cMyItemAccEquipPopup>;

private:
    int64_t m_replacedUid = 0;
    int64_t m_newUid = 0;
};
