// @file Fuzzes the UI layer's meta information (`CCQ7UILayer::CMetaInfo::load`): the input is the JSON text a UI
// file carries: "timeline" and "loopscene", each with the "tracknames" it takes and those it leaves out ("exclude").
#include <string>

#include "fuzz/FuzzSupport.h"
#include "ui/CCQ7UILayer.h"

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back("{\"timeline\":{\"tracknames\":\"ALL\",\"exclude\":[\"btn_close\",7]},"
                    "\"loopscene\":{\"tracknames\":[\"bg\",null,\"title\"]}}");
    seeds.push_back("{\"timeline\":{\"tracknames\":[\"title\"],\"exclude\":[\"title\"]},\"loopscene\":7}");
    seeds.push_back("[1,2]");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CCQ7UILayer::CMetaInfo meta;
    const bool object = meta.load(text.c_str());
    const char* const names[] = {"bg", "title", "btn_close", "", nullptr};
    for (int policy = -1; policy <= CCQ7UILayer::CMetaInfo::ePolicy_Max; ++policy) {
        for (const char* name : names) {
            const bool match = meta.matchPolicy(policy, name);
            if (!object || !name || policy < 0 || policy >= CCQ7UILayer::CMetaInfo::ePolicy_Max)
                fuzzsupport::Expect(!match, "nothing matches without a loaded policy");
        }
    }
    // A second text adds to the first; clearing leaves nothing.
    meta.load(text.c_str());
    meta.clear();
    for (const char* name : names)
        fuzzsupport::Expect(!meta.matchPolicy(CCQ7UILayer::CMetaInfo::ePolicy_TimeLine, name), "a cleared policy matches nothing");
    return 0;
}
