// @file The store bridge: product list, prices, purchases, consumption and unfinished purchases.
#pragma once

#include <string>

/// Static bridge to the store class of the Java side ("kr/co/ravnio/utils/VelmoraIap"). The store answers
/// asynchronously through the natives of the scene manager (purchases, unfinished purchases, currency code).
///
/// Points of attention:
/// - A missing Java method makes a call do nothing and a getter answer "".
/// - `GetCurrencyCodeToProductID` is always " ": the currency is part of the price text.
/// - `GetSkuList` also leaves its call in `cCallTrace`.
/// - Main thread only.
class cIAPManager {
public:
    cIAPManager() = delete;

    /// Asks the store to load its product list (Java "GetSkuList").
    static void GetSkuList();
    /// Asks the store for unfinished purchases (Java "GetRemainTransactions").
    static void GetRemainTransactions();
    /// Passes the store zone (Java "SetZone").
    static void SetZone(const char* zone);
    /// Starts a purchase: Java "OnPurchaseListener"(loginUUID, "velmora", product id); the first two
    /// arguments are not passed on.
    static void Purchase(long long value, const char* text, const char* productId);
    /// Java "ConsumeItems"(kind, text): kind 1 after a new purchase was verified, 0 for an earlier one.
    static void ConsumeItems(int kind, const char* text);
    /// The price text with currency; the plain price text when the store has none.
    static std::string GetPriceWithCurrencyCodeToProductID(const char* productId);
    /// The same as GetPriceWithCurrencyCodeToProductID.
    static std::string GetPriceToProductID(const char* productId);
    /// The plain price text read as a number (PriceTextToFloat).
    static float GetPriceToProductID_FloatValue(const char* productId);
    /// The store's currency code of a product: always one blank.
    static std::string GetCurrencyCodeToProductID(const char* productId);

    /// The leading decimal number of a price text, group separators included ("1,000.00" is 1000; a comma
    /// counts only before exactly three digits), after blanks, a sign and a currency sign or code of at most
    /// eight bytes ("$0.99", "US$ 1,000.00", a euro sign after the minus); 0 when no number follows them.
    static double PriceTextToFloat(const std::string& text);

    /// The store name passed with every purchase.
    static constexpr const char* kStoreName = "velmora";
};
