// @file The shop's popup (so far the over-cap currency message the receive checks show).
#pragma once

/// The shop popup. Only the over-cap message exists yet.
class cShopPopUp {
public:
    // Not wired yet: will create the shop popup with the currency type, buy type and direct-receive flag and
    // show it as popup type 3 with tag 343; counts the calls and keeps the last currency type for now.
    static void showMaxCurrencyError(int type, bool buyType, bool directReceive);
    static int getMaxCurrencyErrorCount() { return s_maxCurrencyErrors; }
    static int getLastMaxCurrencyErrorType() { return s_lastType; }
    static void resetForTest() { s_maxCurrencyErrors = 0, s_lastType = 0; }

private:
    static int s_maxCurrencyErrors; ///< calls of showMaxCurrencyError
    static int s_lastType;          ///< currency type of the last call
};
