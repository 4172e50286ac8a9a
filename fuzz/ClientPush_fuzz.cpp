// @file Fuzzes the client-push table: "Data/Clientpush.dat" loaded, every id drawn, its keys and message read.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/ClientPushFixture.h"
#include "data/cDataFileManager.h"
#include "fuzz/FuzzSupport.h"
#include "host/render/Q7FileUtils.h"
#include "text/cUtil.h"

namespace {

std::string g_root;  // the resource folder holding the input as Data/Clientpush.dat

void RemoveRoot() {
    std::error_code error;
    if (!g_root.empty()) std::filesystem::remove_all(g_root, error);
}

}  // namespace

ORVITH_FUZZ_INIT() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/orvith_fuzz_clientpush_XXXXXX";
    if (!mkdtemp(&pattern[0])) return;
    g_root = pattern;
    std::filesystem::create_directories(g_root + "/Data");
    Q7FileUtils::SetResourcePath((g_root + "/").c_str());
    std::atexit(RemoveRoot);
}

ORVITH_FUZZ_SEEDS(seeds) {
    using clientpush::Row;
    seeds.push_back(clientpush::File({Row(1108, "mg_title", {"mg_a", "mg_b"}, 1),
                                      Row(1108, "mg_title2", {"0", "0", "0", "0", "mg_e"}, 1, 11)}));
    seeds.push_back(clientpush::File({Row(1111, "sixteen_bytes_xx", {"sixteen_bytes_yy"}, 48)}));
    seeds.push_back(clientpush::File({Row(1101, "t", {}, 0)}) + "partial");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (g_root.empty()) return 0;
    {
        std::ofstream out(g_root + "/Data/Clientpush.dat", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    cDataFileManager tables;
    if (!tables.LoadClientPushData("Data/Clientpush.dat")) return 0;
    for (const auto& entry : tables.getClientPush()) {
        ClientPush row;
        if (!tables.GetClientPush(entry.first, row)) continue;
        std::string keys = row.titleKey() + cUtil::GetClientPushMessage(row);
        for (int i = 0; i < 5; ++i) keys += row.messageKey(i);
        if (keys.size() > 16 * 7) std::abort();  // every key is cut at its 16 bytes
    }
    return 0;
}
