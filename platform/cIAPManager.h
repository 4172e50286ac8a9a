// @file The store bridge (so far only the product-list refresh).
#pragma once

#include <string>

/// Static bridge to the store class of the Java side ("kr/co/ravnio/utils/VelmoraIap"). Only the
/// product-list refresh exists yet.
///
/// Points of attention:
/// - Without a Java VM nothing happens.
/// - Main thread only.
class cIAPManager {
public:
    cIAPManager() = delete;

    /// Asks the store to load its product list (Java "GetSkuList").
    static void GetSkuList();
    // Not wired yet: will ask the store for the currency code of the product's price; answers the currency code
    // the Java side last set in the global state ("" without one) for now.
    static std::string GetCurrencyCodeToProductID(const char* productId);
};
