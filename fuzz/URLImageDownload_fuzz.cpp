// @file Fuzzes the header and write callbacks of a picture transfer: the input is the response as the transfer
// hands it over, header lines up to the empty line, then the body in chunks.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "net/CUrlImageCache.h"
#include "text/DeviceUtil.h"

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 8\r\n\r\n\x89PNG\r\n\x1a\n");
    seeds.push_back("HTTP/1.1 302 Found\r\nLocation: x\r\n\r\nHTTP/2 200 \r\ncontent-length: 3\r\n\r\nabcdef");
    seeds.push_back("HTTP/1.1 404 Not Found\r\nContent-Length: 5\r\n\r\n<html>");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    URL_IMAGE_INFO info;
    size_t at = 0;
    bool failed = false;
    while (at < input.size()) {  // header lines, each with its line end, up to an empty line
        size_t end = input.find('\n', at);
        end = end == std::string::npos ? input.size() : end + 1;
        std::string line = input.substr(at, end - at);
        at = end;
        if (line == "\r\n" || line == "\n") break;
        if (write_URLImagedata2_(&line[0], 1, line.size(), &info) != line.size()) {
            failed = true;
            break;
        }
    }
    for (size_t chunk = 7; !failed && at < input.size(); chunk = chunk * 2 + 1) {
        std::string part = input.substr(at, chunk);
        at += part.size();
        failed = write_URLImagedata(&part[0], 1, part.size(), &info) != part.size();
    }
    fuzzsupport::Expect(info.received >= 0 && static_cast<size_t>(info.received) <= info.data.size(),
                        "the received bytes stay inside the buffer");
    fuzzsupport::Expect(info.data.empty() || info.data.size() == static_cast<size_t>(info.length) + 10,
                        "a buffer is the announced length and 10 bytes");
    return 0;
}
