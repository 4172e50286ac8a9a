// @file Fuzzes the client-push table: "Data/Clientpush.dat" loaded, every id drawn, its keys and message read.
#include <string>

#include "data/ClientPushFixture.h"
#include "data/cDataFileManager.h"
#include "fuzz/FuzzSupport.h"
#include "host/render/Q7FileUtils.h"
#include "text/cUtil.h"

// Each input is written as the table file under the temporary folder, which is set here as the
// resource path so that the loader's relative name finds it. A new table holder then loads the
// file, and its rows are checked against the input's size and the key limit.
ORVITH_FUZZ_INIT() { Q7FileUtils::SetResourcePath((fuzzsupport::TempDir() + "/").c_str()); }

ORVITH_FUZZ_SEEDS(seeds) {
    using clientpush::Row;
    seeds.push_back(clientpush::File({Row(1108, "mg_title", {"mg_a", "mg_b"}, 1),
                                      Row(1108, "mg_title2", {"0", "0", "0", "0", "mg_e"}, 1, 11)}));
    // Both keys are exactly 16 bytes long, the limit checked below.
    seeds.push_back(clientpush::File({Row(1111, "sixteen_bytes_xx", {"sixteen_bytes_yy"}, 48)}));
    seeds.push_back(clientpush::File({Row(1101, "t", {}, 0)}) + "partial");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzzsupport::WriteFile(fuzzsupport::TempDir() + "/Data/Clientpush.dat", data, size)) return 0;
    cDataFileManager tables;
    const bool loaded = tables.LoadClientPushData("Data/Clientpush.dat");
    fuzzsupport::Expect(loaded, "a present file loads (a trailing partial row is ignored)");
    // The division drops a partial row, and rows sharing an id count separately: the first seed
    // must give two entries for 1108.
    fuzzsupport::Expect(tables.getClientPush().size() == size / sizeof(ClientPush), "every whole row is held");
    for (const auto& entry : tables.getClientPush()) {
        ClientPush row;
        fuzzsupport::Expect(tables.GetClientPush(entry.first, row) && row.id == entry.first, "a row of the id");
        const std::string chosen = cUtil::GetClientPushMessage(row);
        fuzzsupport::Expect(row.titleKey().size() <= 16 && chosen.size() <= 16, "every key is cut at its 16 bytes");
    }
    return 0;
}
