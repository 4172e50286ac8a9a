// @file What the utilities' currency checks ask of the shop: the shop popups of a currency and the purchase
// guidance's offer.
#pragma once

#include "core/cServiceLink.h"

class NeutralUtilCurrencyServices;

/// The currency shop popups (`cShopPopUp`) and the purchase guidance (`smartPurchasingGuidance`) as the currency
/// checks of the utilities (`cUtil::checkCurrency`, `checkMaxCurrency`, `writeDiscountDiamondPopupShowDate`) reach
/// them (shop/ links the implementation; `UtilCurrencyServices()`). Each operation is the call of the same name of
/// the class it names.
///
/// Points of attention:
/// - The purchase guidance is made when missing.
/// - Main thread only.
class IUtilCurrencyServices {
public:
    using Neutral = NeutralUtilCurrencyServices;  ///< the link's default

    virtual ~IUtilCurrencyServices() = default;

    /// The shop popup of the currency, or its cap error.
    virtual void showForCurrency(int currencyType, int type, int tag) = 0;
    virtual void showMaxCurrencyError(int currencyType, bool buyType, bool directReceive) = 0;
    /// The guidance's offer for a place (0: none), its popup on a scene, the day a popup of its kind was seen.
    virtual int getSuccessPackage(int place) = 0;
    virtual void showPurchasingGuidance(int packageId, int sceneId) = 0;
    virtual void updatePurchaseObjectTime(int kind, int day) = 0;
};

/// The answers without shop/ (the link's default): nothing shown, no offer.
class NeutralUtilCurrencyServices : public IUtilCurrencyServices {
public:
    void showForCurrency(int /*currencyType*/, int /*type*/, int /*tag*/) override {}
    void showMaxCurrencyError(int /*currencyType*/, bool /*buyType*/, bool /*directReceive*/) override {}
    int getSuccessPackage(int /*place*/) override { return 0; }
    void showPurchasingGuidance(int /*packageId*/, int /*sceneId*/) override {}
    void updatePurchaseObjectTime(int /*kind*/, int /*day*/) override {}
};

/// The currency checks' services linked by shop/ (the neutral ones without it).
inline IUtilCurrencyServices& UtilCurrencyServices() { return cServiceLink<IUtilCurrencyServices>::get(); }
