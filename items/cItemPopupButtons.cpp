// @file Refreshing the buttons of the open item popups.
#include "items/cItemPopupButtons.h"

#include <string>

#include "core/cCallTrace.h"
#include "items/cCharacterUpgradeInfoPopup.h"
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
    case 596:
        // Not wired yet: will refill the mileage buy popup (cMileageItemBuyPopup::SetMileageItem); records the
        // call for now.
        cCallTrace::recordCall("cItemPopupButtons::refresh", std::to_string(tag));
        break;
    default:
        break;
    }
}
