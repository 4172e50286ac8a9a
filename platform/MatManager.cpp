// @file The attribution event reporter (so far only the existing-user answer).
#include "platform/MatManager.h"

#include <cstdio>

#include "core/cCallTrace.h"

MatManager* MatManager::getInstance() {
    static MatManager* s_instance = new MatManager();
    return s_instance;
}

bool MatManager::checkPreExistingUser() { return false; }

void MatManager::onPurchase(double amount, const std::string& currency, const std::string& transaction,
                            const std::string& product) {
    char value[32];
    std::snprintf(value, sizeof(value), "%g", amount);
    cCallTrace::recordCall("MatManager::onPurchase", std::string(value) + ", " + currency + ", " + transaction + ", " + product);
}
