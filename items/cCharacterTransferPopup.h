// @file The popup that turns duplicate copies of a card into mileage and leads to its level reset.
#pragma once

#include <cstdint>

#include "ui/CCQ7PopupEx.h"

class cCardTarnelItem;

/// The card transfer popup ("Popup_Exchange" of "spr/My_Item_card.q7spr", tag 610): the number of copies to give
/// up, the mileage they bring, the transfer request (14001) and the level reset entries.
///
/// --- Points of attention ---
/// - The count starts at 1 when the card has duplicates, else 0; it stays between 1 and the copies owned when
///   the popup opened.
/// - A transfer with count 0 sends nothing and the popup stays.
/// - While the reset confirmation is open the popup stays in the popup layer, hidden.
/// - Main thread only.
class cCharacterTransferPopup : public CCQ7PopupEx {
public:
    static constexpr const char* kFile = "spr/My_Item_card.q7spr";
    static constexpr int kTag = 610;
    /// The regional function of the level reset.
    static constexpr int kFuncCardLevelReset = 55;

    static cCharacterTransferPopup* node();
    /// The popup of the card's item id (the caller adds it to the popup layer); null without the layout.
    static cCharacterTransferPopup* create(int itemId);
    bool InitcCharacterTransfer(int itemId);
    using CCQ7PopupEx::init;

    void SetTransferPopup();
    void SetTransferCount(bool animate);
    void OnCommand(gfx::Node* sender, void* command);
    void OnCommandResetCardLevelPopup();
    void OnCommandBalloonofResetCardLevelPopup();

    int getCount() const { return m_count; }
    int getHaveCount() const { return m_haveCount; }

protected:
    cCharacterTransferPopup() = default;

private:
    /// The owned card of the item id; null when it left the inventory.
    cCardTarnelItem* card() const;

    int m_itemId = 0;
    long long m_ownedUid = 0;
    int m_count = 0;      ///< copies chosen
    int m_haveCount = 0;  ///< copies owned when the popup opened
};
