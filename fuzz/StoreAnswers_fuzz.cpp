// @file Fuzzes the store's answers and the picture document as the scene manager and the utilities read them:
// one input goes to every reader of these JSON texts.
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "fuzz/FuzzSupport.h"
#include "net/cNet.h"
#include "text/cUtil.h"

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(R"({"orderID":"GPA.1","productID":"gem_10","transactionID":9007199254740993,"purchaseData":)"
                    R"("{\"productID\":\"gem_10\",\"transactionID\":\"GPA.1\"}","signature":"s","amount":"4.99",)"
                    R"("currencyCode":"EUR"})");
    seeds.push_back(R"({"purchase":[{"orderID":"o1","productID":"p1","transactionID":11},{"orderID":"o2"}]})");
    seeds.push_back(R"({"uid":9007199254740993,"pic_square":"https://pic.example/a.jpg"})");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
    scenes->ParsePurchases(text);
    scenes->ParseRemainTransactions(text);
    scenes->ParseUserPicture(text);
    cUtil::SendMATPurchasingLog(text.c_str());
    cUtil::SendMATPurchasingAndroidLog(text.c_str());
    cUtil::SendMATPurchasingAndroidRemainLog(11);
    cSingleton<cNet>::sharedClass()->clearSentMessages();
    cSingleton<cGlobal>::sharedClass()->GetRemaintransactionMatJson().clear();
    return 0;
}
