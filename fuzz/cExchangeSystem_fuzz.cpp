// @file Fuzzes the collection exchange's seen-entries file: the input is the file of the signed-in user, read by
// the seen-entries check of a rebuilt manager (which then rewrites it from the switched-on entries).
#include <set>
#include <string>

#include "core/cGlobal.h"
#include "fuzz/FuzzSupport.h"
#include "items/cExchangeSystem.h"
#include "text/CLocalizeManager.h"

namespace {

std::string Root() { return fuzzsupport::TempDir() + "/exchange/"; }

std::string Keyed(uint32_t id) {
    const uint32_t v = id ^ cExchangeSystem::kFileKey;
    const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    return std::string(bytes, 4);
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back("");
    seeds.push_back(Keyed(10) + Keyed(11));
    seeds.push_back(Keyed(7) + "\x01\x02");  // a short last entry
    seeds.push_back(std::string(4, '\xff'));
}

ORVITH_FUZZ_INIT() {
    CLocalizeManager::sharedClass()->SetWritableRootPath(Root());
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.userUID = 4242;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cExchangeSystem* exchange = cSingleton<cExchangeSystem>::sharedClass();
    fuzzsupport::WriteFile(exchange->getFile(), std::string(reinterpret_cast<const char*>(data), size));
    std::set<int> seen;
    exchange->loadOnList(seen);
    if (seen.size() > size / 4) __builtin_trap();  // never more entries than whole values in the file
    exchange->init();
    return 0;
}
