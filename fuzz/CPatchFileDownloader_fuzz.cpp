// @file Fuzzes the response header check of a patch file transfer: the input is the header lines as the transfer
// hands them over (one response after another, each ended by an empty line), for a fresh and a resumed file.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "net/CPatchFileDownloader.h"

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back("HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 1000-2999/3000\r\nContent-Length: 2000\r\n\r\n");
    seeds.push_back("HTTP/1.1 302 Found\r\nLocation: /x\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n");
    seeds.push_back("HTTP/1.1 404 Not Found\r\nContent-Length: 5\r\n\r\n");
}

namespace {

void Check(const std::string& input, int64_t resumeFrom) {
    CPatchFileDownloader::ResponseCheck check;
    check.start(resumeFrom);
    size_t at = 0;
    while (at < input.size()) {
        size_t end = input.find('\n', at);
        end = end == std::string::npos ? input.size() : end + 1;
        const std::string line = input.substr(at, end - at);
        at = end;
        if (!check.onLine(line.data(), line.size())) break;
    }
    if (check.accepted && resumeFrom > 0) {
        fuzzsupport::Expect(check.status == 206 && check.rangeStart == resumeFrom,
                            "a resumed file is only appended to at its own offset");
    }
    if (check.accepted) {
        fuzzsupport::Expect(check.announced <= CPatchFileDownloader::kMaxFileBytes - resumeFrom,
                            "an accepted answer fits the file size limit");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    Check(input, 0);
    Check(input, 1000);
    return 0;
}
