// @file The store bridge (so far only the product-list refresh).
#include "platform/cIAPManager.h"

#include "core/JniBridge.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"

void cIAPManager::GetSkuList() {
    cCallTrace::record("cIAPManager::GetSkuList");
    JGetSkuList();
}

std::string cIAPManager::GetCurrencyCodeToProductID(const char* productId) {
    (void)productId;
    cGlobal* global = cSingleton<cGlobal>::m_pInstance;
    return global ? std::string(global->getCurrencyCode().c_str()) : std::string();
}
