// @file The shop popup (so far the members the price checks call).
#pragma once

class cItemInfo;

/// The shop popup. Only the members the price checks call exist yet.
///
/// Points of attention:
/// - Main thread only.
class cShopPopUp {
public:
    cShopPopUp() = delete;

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
};
