// @file Fuzzes the content-pack list of the configuration: the input is the document whose "list" announces packs.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "net/downloadContentManager.h"

// Reads each input into a fresh pack manager, then checks its list against the count taken and its
// own lookup by name.
ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back("{\"list\":[{\"name\":\"Season_Pack\",\"force\":1},{\"name\":\"maps\",\"force\":0},"
                    "{\"name\":\"MAPS\",\"force\":1},{\"force\":1},7]}");
    seeds.push_back("{\"list\":[]}");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    downloadContentManager packs;
    const int taken = packs.insertFromConfig(text);
    fuzzsupport::Expect(taken >= static_cast<int>(packs.getList().size()), "every pack listed was taken from the list");
    for (const downloadContentObject& pack : packs.getList()) {
        // Comparing addresses demands the listed entry itself, so two entries answering to one
        // name would fail; the loop must therefore iterate by reference.
        fuzzsupport::Expect(packs.get(pack.name.c_str()) == &pack, "a pack is found by its name");
    }
    return 0;
}
