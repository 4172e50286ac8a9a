// @file Fuzzes the libcurl callbacks of the transfers and the address checks: the input is a response as libcurl
// hands it over (header lines up to an empty line, possibly several responses, then the body in chunks), fed to
// the patch file's header and write callbacks, the web request's and the document loader's write callbacks; the
// first line, the "Location" values and the body are checked as addresses.
#include <strings.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/DataLoadUtil.h"
#include "fuzz/FuzzSupport.h"
#include "net/CPatchFileDownloader.h"
#include "net/CURLContextPtr.h"
#include "net/HttpTransfer.h"
#include "net/cHttpRequest.h"

namespace {

/// The address check's promise for one text.
void CheckAddress(const std::string& text) {
    using httptransfer::Schemes;
    const bool https = text.size() > 8 && ::strncasecmp(text.c_str(), "https://", 8) == 0;
    const bool http = text.size() > 7 && ::strncasecmp(text.c_str(), "http://", 7) == 0;
    fuzzsupport::Expect(httptransfer::isAllowedUrl(text, Schemes::HttpsOnly) == https,
                        "https only takes exactly the https addresses");
    fuzzsupport::Expect(httptransfer::isAllowedUrl(text, Schemes::HttpOrHttps) == (https || http),
                        "http or https takes exactly those addresses");
}

/// Header lines up to an empty line not followed by another status line; the rest is the body.
void Split(const std::string& input, std::vector<std::string>& lines, std::string& body) {
    size_t at = 0;
    while (at < input.size()) {
        const size_t end = input.find('\n', at);
        if (end == std::string::npos) break;
        lines.push_back(input.substr(at, end + 1 - at));
        at = end + 1;
        const bool empty = lines.back() == "\r\n" || lines.back() == "\n";
        if (empty && input.compare(at, 5, "HTTP/") != 0) break;
    }
    body = input.substr(at);
}

/// The patch file: resumed at `onDisk` bytes (already in the file), then the response.
void PatchFile(const std::vector<std::string>& lines, const std::vector<std::string>& chunks, int64_t onDisk) {
    const std::string path = fuzzsupport::TempDir() + "/patch.part";
    fuzzsupport::Expect(fuzzsupport::WriteFile(path, std::string(static_cast<size_t>(onDisk), 'o')),
                        "the partial file can be written");
    DOWNLOADINFO info;
    CURLContextPtr context(30, 1, 15);
    CPatchFileDownloader downloader(&info, context);
    fuzzsupport::Expect(downloader.open(path.c_str()) && info.onDisk == onDisk, "the partial file opens");
    downloader.startResponse();
    bool going = true;
    for (std::string line : lines) {
        if (CPatchFileDownloader::onHeader(&line[0], 1, line.size(), &downloader) != line.size()) {
            going = false;
            break;
        }
    }
    std::string written;
    for (std::string chunk : chunks) {
        if (!going) break;
        const size_t taken = CPatchFileDownloader::onWrite(&chunk[0], 1, chunk.size(), &downloader);
        written.append(chunk, 0, taken);
        going = taken == chunk.size();
    }
    downloader.close();
    const std::string file = fuzzsupport::ReadFile(path);
    fuzzsupport::Expect(info.onDisk == static_cast<int64_t>(file.size()), "the bytes on disk are counted");
    fuzzsupport::Expect(file == std::string(static_cast<size_t>(onDisk), 'o') + written,
                        "the body is appended to the bytes already on disk, in order");
    std::remove(path.c_str());
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(std::string(1, '\x01') +
                    "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 1000-1009/1010\r\nContent-Length: 10\r\n\r\n"
                    "0123456789");
    seeds.push_back(std::string(1, '\x00') +
                    "HTTP/1.1 302 Found\r\nLocation: https://cdn.example/b\r\n\r\nHTTP/1.1 200 OK\r\n"
                    "Content-Length: 12\r\n\r\n{\"answer\":1}");
    seeds.push_back(std::string(1, '\x03') + "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhttp://plain");
    seeds.push_back(std::string(1, '\x02') + "HTTP/1.1 404 Not Found\r\n\r\n<html>");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t pick = data[0];
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string> lines;
    std::string body;
    Split(input, lines, body);

    // Body chunks as libcurl could cut them: the pick's low bits choose the first length.
    std::vector<std::string> chunks;
    for (size_t at = 0, length = 1 + (pick >> 2); at < body.size(); at += length, length = length * 2 + 1)
        chunks.push_back(body.substr(at, length));

    PatchFile(lines, chunks, (pick & 1) ? 1000 : 0);

    std::string answer;
    std::string document;
    for (std::string chunk : chunks) {
        if (cHttpRequest::writeAnswer(&chunk[0], 1, chunk.size(), &answer) != chunk.size()) break;
    }
    for (std::string chunk : chunks) {
        if (write_JSONScriptData(&chunk[0], 1, chunk.size(), &document) == chunk.size()) continue;
        fuzzsupport::Expect(document.size() + chunk.size() > kMaxJSONScriptBytes,
                            "the document loader refuses only a chunk past its bound");
        break;
    }
    fuzzsupport::Expect(answer == body.substr(0, answer.size()), "the answer is the body in order");
    fuzzsupport::Expect(answer.size() <= cHttpRequest::kMaxAnswerBytes, "the answer stays under its bound");
    fuzzsupport::Expect(document == body.substr(0, document.size()), "the document is the body in order");
    fuzzsupport::Expect(document.size() <= kMaxJSONScriptBytes, "the document stays under its bound");
    if (body.size() <= kMaxJSONScriptBytes) fuzzsupport::Expect(document == body, "the document is the body");

    if (!lines.empty()) CheckAddress(lines.front());
    for (const std::string& line : lines) {
        if (line.size() > 9 && ::strncasecmp(line.c_str(), "location:", 9) == 0) {
            std::string value = line.substr(9);
            value.erase(0, value.find_first_not_of(' '));
            value.erase(value.find_last_not_of("\r\n") + 1);
            CheckAddress(value);
        }
    }
    CheckAddress(body);
    return 0;
}
