// @file Refreshing the buttons of the open item popups.
#include "items/cItemPopupButtons.h"

#include "items/cCharacterUpgradeInfoPopup.h"
#include "items/cMileageShopPopup.h"
#include "items/cMyItemDiceDetailPopup.h"
#include "items/cMyItemDiceUpgradePopup.h"

void cItemPopupButtons::refresh(gfx::Node* popup, int tag) {
    if (!popup) return;
    switch (tag) {
    case cCharacterUpgradeInfoPopup::kTag:
        if (auto* upgrade = dynamic_cast<cCharacterUpgradeInfoPopup*>(popup)) upgrade->SetUpgradeButtonState();
        break;
    case cMyItemDiceDetailPopup::kTag:
        if (auto* detail = dynamic_cast<cMyItemDiceDetailPopup*>(popup)) detail->updateButton();
        break;
    case cMyItemDiceUpgradePopup::kTag:
        if (auto* upgrade = dynamic_cast<cMyItemDiceUpgradePopup*>(popup)) upgrade->SetUpdateBtn();
        break;
    case cMileageItemBuyPopup::kTag:
        // Texts, price and buttons only: the card stack stays as it is, so a purchase in flight goes on.
        if (auto* buy = dynamic_cast<cMileageItemBuyPopup*>(popup))
            if (buy->SetData()) buy->SetOther();
        break;
    default:
        break;
    }
}
