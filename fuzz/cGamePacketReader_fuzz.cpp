// @file Fuzzes the controller's game packet readers: a packet id chosen by the input, the rest of the input as its body.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "tests/ingame/PacketRecorder.h"
#include "tests/rules/ComputerGame.h"

namespace {

using ingame_test::CataloguePacket;
using ingame_test::PacketRecorder;

/// A list message: its id, the bytes before the count, the count's width and the element size.
struct ListForm {
    int id;
    size_t head;
    size_t countBytes;
    size_t element;
};

const ListForm kLists[] = {
    {22008, 32, 2, 4}, {22018, 0, 2, 9}, {23009, 0, 4, 85}, {25198, 32, 4, 17},
    {30006, 0, 4, 85}, {30016, 0, 4, 4}, {30017, 0, 4, 4},  {30020, 0, 4, 85},
};

/// Every id the input can choose: the record packets, the lists, and the rest of the base and story tables.
std::vector<int> Ids() {
    std::vector<int> ids;
    for (const CataloguePacket& p : ingame_test::BaseRecordPackets()) ids.push_back(p.id);
    for (const CataloguePacket& p : ingame_test::ThemeRecordPackets()) ids.push_back(p.id);
    for (const ListForm& list : kLists) ids.push_back(list.id);
    ids.push_back(22001);
    ids.push_back(23024);
    for (int id = 30000; id <= 30022; ++id) ids.push_back(id);
    return ids;
}

/// The size of a record packet, 0 for any other id.
size_t RecordSize(int id) {
    for (const CataloguePacket& p : ingame_test::BaseRecordPackets())
        if (p.id == id) return p.size;
    for (const CataloguePacket& p : ingame_test::ThemeRecordPackets())
        if (p.id == id) return p.size;
    return 0;
}

const ListForm* List(int id) {
    for (const ListForm& list : kLists)
        if (list.id == id) return &list;
    return nullptr;
}

PacketRecorder& Recorder() {
    static gfx::RefPtr<PacketRecorder> recorder;
    if (!recorder) {
        recorder = PacketRecorder::make();
        recorder->registerThemePackets();
    }
    return *recorder;
}

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    Recorder();
}

// The first packet of each id a seeded computer game on the engine sends: the id's index, then its body.
ORVITH_FUZZ_SEEDS(seeds) {
    const std::vector<int> ids = Ids();
    rulestest::ComputerGameHost host(fuzzsupport::TempDir(), true);
    rulestest::ComputerGameHost::SeedEverything(5);
    host.NewGame(4, 10, 3600, false);
    host.Play(33, 100000);
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);
    std::vector<int> taken;
    for (const std::vector<uint8_t>& packet : host.room.packets) {
        uint16_t id = 0;
        std::memcpy(&id, packet.data() + 2, sizeof(id));
        for (size_t index = 0; index < ids.size(); ++index) {
            if (ids[index] != id || std::find(taken.begin(), taken.end(), id) != taken.end()) continue;
            taken.push_back(id);
            std::string seed(2, '\0');
            seed[0] = static_cast<char>(index & 0xFF);
            seed[1] = static_cast<char>(index >> 8);
            seed.append(packet.begin() + CCommMsg::kHeaderSize, packet.end());
            seeds.push_back(seed);
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<int> ids = Ids();
    if (size < 2) return 0;
    const int id = ids[(data[0] | (data[1] << 8)) % ids.size()];
    const nettest::Bytes body(data + 2, data + size);
    PacketRecorder& recorder = Recorder();
    recorder.reads.clear();
    recorder.deliver(id, body);

    const bool reached = !recorder.reads.empty();
    if (const size_t record = RecordSize(id)) {
        fuzzsupport::Expect(reached == (body.size() >= record), "a record is read exactly when the body holds it");
        if (reached) {
            fuzzsupport::Expect(std::memcmp(recorder.reads[0].bytes.data(), body.data(), record) == 0,
                                "the record is the body's first bytes");
        }
    } else if (const ListForm* list = List(id)) {
        if (reached) {
            const size_t need = list->head + list->countBytes + recorder.reads[0].count * list->element;
            fuzzsupport::Expect(need <= body.size(), "a list read fits the body");
        }
    }
    return 0;
}
