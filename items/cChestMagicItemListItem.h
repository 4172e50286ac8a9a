// @file One accessory row of the chest and lucky-pack content lists.
#pragma once

#include "host/engine/Menu.h"
#include "ui/cQ7UiLayer.h"
#include "ui/create_func.h"

/// One accessory a chest or lucky pack can give ("in_item" of "spr/guide.q7spr"); a tap opens its detail.
///
/// --- Points of attention ---
/// - Made by `create_func<cChestMagicItemListItem>::create(skill uid)` (null when the layout is missing).
/// - Taps within 0.3 s of the previous command are dropped.
/// - Main thread only.
class cChestMagicItemListItem : public cQ7UiLayer {
public:
    static constexpr const char* kFile = "spr/guide.q7spr";

    bool init(int skillUID);
    using cQ7UiLayer::init;
    void OnCommand(gfx::Node* sender, void* command);

    /// The accessory's detail popup in its not-found view on the current popup layer.
    static void showAccessoryDetail(int skillUID);
    /// An accessory view of the skill (when it has a client row) as a button, fitted to the host's size.
    static void addAccessoryButton(gfx::Node* host, int skillUID, gfx::Ref* target, gfx::SEL_MenuHandler selector);

protected:
    cChestMagicItemListItem() = default;
    friend struct create_func<cChestMagicItemListItem>;

private:
    void onPicturePressed(gfx::Ref* sender);

    int m_skillUID = 0;  ///< the accessory
};
