// @file Fuzzes the bad-word list "Data/Badfilter.dat" as the global state loads it, and the checks of chat texts
// and names made with the words read (the start of the input also serves as a chat text).
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "host/render/Q7FileUtils.h"
#include "text/StringTableFileWriter.h"
#include "text/cBadFilter.h"

namespace {

const char kHangulWord[] = "\xEB\xB0\x94\xEB\xB3\xB4";  // two Korean letters, six bytes

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(fixture::BadWordFile({"DARN", "", kHangulWord, "HECK", "DARN"}));
    seeds.push_back(fixture::BadWordFile({"A", "\xC3\xA9", std::string("NUL\0IN", 6)}));
}

ORVITH_FUZZ_INIT() { Q7FileUtils::SetResourcePath(fuzzsupport::TempDir().c_str()); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::WriteFile(fuzzsupport::TempDir() + "/" + cBadFilter::kFileName, data, size);
    cBadFilter filter;
    filter.loadFiles();
    const std::string own(reinterpret_cast<const char*>(data), size < 64 ? size : 64);
    const std::string texts[] = {own, "darn it, heck", std::string("A\xEB\xB0\x94\xEB\xB3\xB4 b"), "", "nick name"};
    for (const std::string& text : texts) {
        filter.CheckBadChat(text, true);
        filter.CheckBadChat(text, false);
        for (int room : {1, 5, 256}) {
            std::vector<char> out(static_cast<size_t>(room), '\0');
            filter.CheckBadChat(text, out.data(), room, "*");
            filter.CheckBadChat(text, out.data(), room, "\xE2\x99\xA5");  // a three-byte mask
        }
    }
    return 0;
}
