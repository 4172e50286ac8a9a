// @file Fuzzes the settings file: the input is the persisted file read by a new store at start; the values are
// read by type, and what the store writes back reads back as the same file.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/engine/UserDefault.h"

using gfx::UserDefault;

namespace {

const char* const kKeys[] = {"LastConnectZone", "volume", "name", "flag", "ratio", "key=with\\escapes", ""};

std::string Path() { return fuzzsupport::TempDir() + "/UserDefault.txt"; }

/// A new store reading the file, as at the next start.
UserDefault* Reopen() {
    UserDefault::destroyInstance();
    UserDefault::setFileLocation(Path());
    return UserDefault::getInstance();
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    UserDefault* store = Reopen();
    store->setIntegerForKey("LastConnectZone", 2);
    store->setFloatForKey("volume", 0.75f);
    store->setDoubleForKey("ratio", 1.0 / 3.0);
    store->setBoolForKey("flag", true);
    store->setStringForKey("name", "line one\nline two = 2\\ \xED\x95\x9C");
    store->setStringForKey("key=with\\escapes", std::string("nul\0inside", 10));
    store->flush();
    seeds.push_back(fuzzsupport::ReadFile(Path()));
    store->deleteValueForKey("name");
    store->setIntegerForKey("volume", -2147483647 - 1);
    store->flush();
    seeds.push_back(fuzzsupport::ReadFile(Path()) + "garbage without separator\nx=q:unknown type\ncut=s:\\");
    UserDefault::destroyInstance();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzzsupport::WriteFile(Path(), data, size)) return 0;
    UserDefault* store = Reopen();
    if (!store) return 0;
    for (const char* key : kKeys) {
        store->isKeyPresent(key);
        store->getBoolForKey(key, true);
        store->getIntegerForKey(key, -1);
        store->getFloatForKey(key, 0.5f);
        store->getDoubleForKey(key, 0.25);
        store->getStringForKey(key, "default");
    }
    store->setStringForKey("written", "after the load");
    if (!store->flush()) return 0;
    const std::string written = fuzzsupport::ReadFile(Path());
    Reopen()->flush();
    fuzzsupport::Expect(fuzzsupport::ReadFile(Path()) == written, "a written file reads back as itself");
    UserDefault::destroyInstance();
    return 0;
}
