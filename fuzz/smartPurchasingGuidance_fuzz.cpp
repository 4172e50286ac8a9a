// @file Fuzzes the purchase guidance's outside bytes: the first-buy offer file ("Data/firstbuy_purchase.dat", flat
// 16-byte records) and the server's package records (message 25091's 16-byte records), then the choices over
// what was read.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "fuzz/FuzzDataFolder.h"
#include "fuzz/FuzzSupport.h"
#include "shop/smartPurchasingGuidance.h"
#include "support/GuidancePackages.h"
#include "text/CLocalizeManager.h"

namespace {

std::string Entries() {
    const int32_t entries[] = {1, 0, 50, 2, 1, 4, 99, 2, 7, 0, 10, 1};
    return std::string(reinterpret_cast<const char*>(entries), sizeof(entries));
}

FuzzDataFolder::Files ValidFiles() { return {{"Data/firstbuy_purchase.dat", Entries()}}; }

FuzzDataFolder& Folder() {
    static FuzzDataFolder folder(ValidFiles());
    return folder;
}

/// The item tables the guidance loads its packages from: one package (id 3, kind 7, any place, limit 2).
cTarnelItemManager& Items() {
    static cTarnelItemManager items;
    return items;
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    FuzzDataFolder::AddSeeds(ValidFiles(), seeds);
    seeds.push_back(std::string(1, '\0') + Entries().substr(0, 21));  // a short last record
}

ORVITH_FUZZ_INIT() {
    Folder();
    smartPurchasingGuidanceObject package;
    package.id = 3;
    package.kind = 7;
    package.op = 'o';
    package.chance = 99;
    package.flags = 2;
    package.maxCount = 2;
    if (!testsupport::ReadPackageTable(Items(), {testsupport::PackageRow(package)})) std::abort();
    cSingleton<cGlobal>::sharedClass()->getInventory()->setTarnelItemManager(&Items());
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    std::string json;
    for (int id : {smartPurchasingGuidance::kFuncPackages, smartPurchasingGuidance::kFuncFirstBuy}) {
        const std::string key = localize->getFuncData(id).jsonKey;
        if (!key.empty()) json += (json.empty() ? "{\"" : ",\"") + key + "\":{\"Enable\":1}";
    }
    if (!json.empty()) localize->recvFuncEnableInfoJSON((json + "}").c_str());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    smartPurchasingGuidance* guidance = cSingleton<smartPurchasingGuidance>::sharedClass();
    Folder().WithInput(data, size, [&] {
        guidance->loadpurchaseData();
        fuzzsupport::Expect(guidance->getPurchaseEntries().size() <= size / sizeof(PurchasingPopupObject),
                            "never more entries than whole records in the file");
    });
    guidance->setDraw([size](int64_t low, int64_t high) { return low + static_cast<int64_t>(size) % (high - low + 1); });
    guidance->loadSmartPurchasingGuidanceData();
    // The records as the lobby hands them over: the count bounded by the body.
    guidance->updatePlayerState(reinterpret_cast<const char*>(data), static_cast<int>(size / 16));
    guidance->updatePlayerAction(7, static_cast<int64_t>(size));
    guidance->getSuccessPackage(smartPurchasingGuidance::kPlaceLobby);
    guidance->checkShowPurchasePopup(-1, 1);
    cSingleton<smartPurchasingGuidance>::purgeSharedClass();
    return 0;
}
