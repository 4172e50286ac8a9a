// @file The alert that asks the player to equip a card before its quest, and equips it.
#pragma once

#include "ui/CCQ7PopupEx.h"

/// The equip alert ("Equip_Alert_pop" of "spr/Popup.q7spr", tag 611): the card's name and picture and an equip
/// button.
///
/// --- Points of attention ---
/// - `create(itemId)` adds the popup to the current scene's popup layer (replacing one of its tag); null when the
///   file is missing.
/// - "<btn>equip" sends 9015 for the first owned card of the item and closes; without such a card the alert stays.
/// - Main thread only.
class cCharacterEquipAlertPopup : public CCQ7PopupEx {
public:
    static constexpr const char* kFile = "spr/Popup.q7spr";
    static constexpr int kTag = 611;

    static cCharacterEquipAlertPopup* node();
    static cCharacterEquipAlertPopup* create(int itemId);
    bool InitAlertInfo(int itemId);
    using CCQ7PopupEx::init;

    /// The title, the "mgi2262" text and the card of the first owned card of the item (empty without one).
    void SetAlertPopupInfo();
    void OnCommand(gfx::Node* sender, void* command);

protected:
    cCharacterEquipAlertPopup() = default;

private:
    int m_itemId = 0;  ///< the card to equip
};
