// @file The attribution event reporter (so far only the existing-user answer).
#pragma once

#include <string>

/// Reports attribution events to the Java side and answers whether this installation belongs to an
/// existing user. One process-wide instance without fields, made on first use by getInstance().
///
/// Points of attention:
/// - Main thread only.
class MatManager {
public:
    static MatManager* getInstance();

    // Not wired yet: will read and store the existing-user checker in the settings store; answers false.
    bool checkPreExistingUser();
    // Not wired yet: will report a purchase to the attribution SDK; records the call for now.
    void onPurchase(double amount, const std::string& currency, const std::string& transaction,
                    const std::string& product);

private:
    MatManager() = default;
};
