// @file The shop popup (so far the members the price checks and the direct rewards call).
#pragma once

#include "ui/cQ7ResizeblePopupLayer.h"

class cItemInfo;

/// The shop popup, tagged 343 on the popup layer. Only the members the price checks and the direct rewards call
/// exist yet; closing and the on-close target are the popup's own.
///
/// Points of attention:
/// - Main thread only.
class cShopPopUp : public cQ7ResizeblePopupLayer {
public:
    // Not wired yet: will build the popup with its defaults (button "<btn>buy", currency 5, move scene 4, open
    // action 1); for now an empty popup (autoreleased, null when it cannot be made) that loads no layout.
    static cShopPopUp* node();

    // Not wired yet: will create the shop popup, select the currency's tab and show it (popup type, tag)
    // on the current scene; records the call ("cShopPopUp::show(type,popup,tag)") for now.
    static void showForCurrency(int currencyType, int popupType, int tag);
    // Not wired yet: will show the cap error of a currency; records the call
    // ("cShopPopUp::showMaxCurrencyError(type,a,b)") for now.
    static void showMaxCurrencyError(int currencyType, bool a, bool b);
    // Not wired yet: will open the shop purchase popup of the item (popup type, tag, open animation type) on
    // the current scene; records the call ("cShopPopUp::show(type,itemId,packageIndex,packageVersion,tag,
    // open)") for now.
    static void show(int popupType, const cItemInfo& item, int tag, int openType);
    // Not wired yet: will show the shop's inventory-full message leading to the scene; records the call
    // ("cShopPopUp::showMaxInventoryError(scene)") for now.
    static void showMaxInventoryError(int scene);

protected:
    cShopPopUp() = default;
};
