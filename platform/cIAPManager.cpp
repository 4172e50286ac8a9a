// @file The store bridge (so far only the product-list refresh).
#include "platform/cIAPManager.h"

#include "core/JniBridge.h"
#include "core/cCallTrace.h"

void cIAPManager::GetSkuList() {
    cCallTrace::record("cIAPManager::GetSkuList");
    JGetSkuList();
}

std::string cIAPManager::GetCurrencyCodeToProductID(const char*) { return " "; }
