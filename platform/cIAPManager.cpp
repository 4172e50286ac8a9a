// @file The store bridge: product list, prices, purchases, consumption and unfinished purchases.
#include "platform/cIAPManager.h"

#include <cctype>
#include <charconv>

#include "core/JniBridge.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSingleton.h"

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

/// Whether text[at] is a group separator: a comma after a digit, followed by exactly three digits.
bool isGroupSeparator(const std::string& text, size_t at) {
    if (text[at] != ',' || at == 0 || !isDigit(text[at - 1]) || at + 3 >= text.size()) return false;
    for (size_t i = at + 1; i <= at + 3; ++i)
        if (!isDigit(text[i])) return false;
    return at + 4 == text.size() || !isDigit(text[at + 4]);
}

/// The bytes of a currency sign or code at text[at] ("$", "US$", "\xE2\x82\xAC", "USD"): a run of at most
/// kMaxCurrencyBytes that holds no digit, blank, sign, point or comma; 0 when there is none or it is longer.
constexpr size_t kMaxCurrencyBytes = 8;
size_t currencyLength(const std::string& text, size_t at) {
    size_t end = at;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (isDigit(c) || std::isspace(static_cast<unsigned char>(c)) || c == '.' || c == ',' || c == '+' || c == '-')
            break;
    }
    return end - at <= kMaxCurrencyBytes ? end - at : 0;
}

/// The bytes of the blanks at text[at]: ASCII blanks and the UTF-8 no-break spaces (U+00A0, U+202F).
size_t blankLength(const std::string& text, size_t at) {
    size_t end = at;
    while (end < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        else if (text.compare(end, 2, "\xC2\xA0") == 0) end += 2;
        else if (text.compare(end, 3, "\xE2\x80\xAF") == 0) end += 3;
        else break;
    }
    return end - at;
}

}  // namespace

void cIAPManager::GetSkuList() {
    cCallTrace::record("cIAPManager::GetSkuList");
    JGetSkuList();
}

void cIAPManager::GetRemainTransactions() { JGetRemainTransactions(); }

void cIAPManager::SetZone(const char* zone) { JSetZone(zone ? zone : ""); }

void cIAPManager::Purchase(long long, const char*, const char* productId) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const std::string player = global ? global->getloginUUID() : std::string();
    JPurchase(player.c_str(), kStoreName, productId ? productId : "");
}

void cIAPManager::ConsumeItems(int kind, const char* text) {
    cCallTrace::recordCall("cIAPManager::ConsumeItems", std::to_string(kind));  // the token is not recorded
    JConsumeItems(kind, text ? text : "");
}

std::string cIAPManager::GetPriceWithCurrencyCodeToProductID(const char* productId) {
    const char* product = productId ? productId : "";
    std::string price = JGetPriceWithCurrencyCodeToProductID(product);
    return price.empty() ? JGetPriceToProductID(product) : price;
}

std::string cIAPManager::GetPriceToProductID(const char* productId) {
    return GetPriceWithCurrencyCodeToProductID(productId);
}

float cIAPManager::GetPriceToProductID_FloatValue(const char* productId) {
    return static_cast<float>(PriceTextToFloat(JGetPriceToProductID(productId ? productId : "")));
}

std::string cIAPManager::GetCurrencyCodeToProductID(const char*) { return " "; }

double cIAPManager::PriceTextToFloat(const std::string& text) {
    const size_t size = text.size();
    size_t at = blankLength(text, 0);
    bool negative = false;
    bool hasSign = false;
    if (at < size && (text[at] == '-' || text[at] == '+')) {
        negative = text[at++] == '-';
        hasSign = true;
    }
    // A leading currency sign ("$0.99", "US$ 1,000", a euro sign after the minus), then blanks, then the number.
    if (const size_t currency = currencyLength(text, at)) {
        at += currency;
        at += blankLength(text, at);
        if (!hasSign && at < size && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    }
    std::string number;
    for (; at < size; ++at) {
        if (isDigit(text[at])) number += text[at];
        else if (!isGroupSeparator(text, at)) break;
    }
    std::string fraction;
    if (at < size && text[at] == '.')
        for (size_t i = at + 1; i < size && isDigit(text[i]); ++i) fraction += text[i];
    if (number.empty() && fraction.empty()) return 0.0;
    if (number.empty()) number = "0";
    if (at < size && text[at] == '.') at += 1 + fraction.size();
    if (!fraction.empty()) number += "." + fraction;
    if (at < size && (text[at] == 'e' || text[at] == 'E')) {
        size_t digit = at + 1;
        if (digit < size && (text[digit] == '-' || text[digit] == '+')) ++digit;
        if (digit < size && isDigit(text[digit])) {
            number += 'e';
            number.append(text, at + 1, digit - at - 1);
            for (; digit < size && isDigit(text[digit]); ++digit) number += text[digit];
        }
    }
    double value = 0.0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc()) return 0.0;
    return negative ? -value : value;
}
