// @file Fuzzes the shop scene's answers: the first input byte chooses a handled id, the rest is the body.
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/GlobalClientRecords.h"
#include "data/ModelWireRecords.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "net/cNet.h"
#include "shop/cGachaScene.h"
#include "tests/net/WireBytes.h"

namespace {

// Delivers one answer per input to a shop scene built on first use and then reused, so scene state
// carries over from input to input. The first byte goes through this table to an id, the remaining
// bytes are wrapped as that id's message, and the scene receives it directly. Seeds are encoded
// with the same table, so its order must stay fixed for stored inputs to keep their meaning.
const int kIds[] = {17002, 18010, 18011, 18012, 18062, 20012, 25019, 25092,
                    25109, 25110, 25111, 25211, 25212, 25213};

cGachaScene* Shop() {
    static gfx::RefPtr<cGachaScene> shop;
    if (!shop) shop = cGachaScene::node();
    return shop.get();
}

std::string Seed(int id, const nettest::Fields& body) { return fuzzsupport::IdSeed(kIds, id, body.str()); }

}  // namespace

ORVITH_FUZZ_INIT() {
    // The engine is reset before the scene is made, because the scene lives on through the whole
    // run.
    gfx::test::resetEngine();
    Shop();
}

ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    stTARNEL_ITEM item{};
    item.ItemInfoUID = 7;
    stCARD_ITEM card{};
    card.nCard_ItemID = 3;
    card.nCount = 1;
    // A complete purchase answer: item 7, a count of one with its item row, a byte, then two card
    // counts of 1 followed by one card record for each count.
    seeds.push_back(Seed(17002, Fields().i32(0).i32(7).i32(1).rec(item).u8(0).i32(1).i32(1).rec(card).rec(card)));
    // Stops right after an item count of 2147483647, so no row backs the count.
    seeds.push_back(Seed(17002, Fields().i32(0).i32(7).i32(0x7fffffff)));
    seeds.push_back(Seed(18010, Fields().i32(1).i64(55).text("payload", 513)));
    seeds.push_back(Seed(18011, Fields().i32(1).text("token", 513)));
    seeds.push_back(Seed(18012, Fields().i32(5).i64(1).i32(0).text("token", 513)));
    seeds.push_back(Seed(18062, Fields().i32(1).i32(2).i32(0).i32(0)));
    seeds.push_back(Seed(20012, Fields().i32(1)));
    seeds.push_back(Seed(25092, Fields().u16(1).i32(1).i32(2).i32(0).i32(0)));
    _USER_BANNER_INFO banner{};
    banner.bannerId = 4;
    seeds.push_back(Seed(25109, Fields().i32(1).u16(1).rec(banner)));
    seeds.push_back(Seed(25110, Fields().i64(0).i32(4).i32(0).i32(4).i32(9).i32(0).i32(0).i32(1).rec(card)));
    // Unlike the 25110 seed it has two counts of 1 before the cards, hence two card records.
    seeds.push_back(Seed(25111, Fields().i64(0).i32(4).i32(0).i32(1).i32(9).i32(0).i32(1).i32(1).rec(card).rec(card)));
    stLUCKY_ITEM_PACK pack{};
    pack.ItemUID = 2;
    seeds.push_back(Seed(25211, Fields().rec(pack)));
    seeds.push_back(Seed(25212, Fields().i32(31).rec(pack)));
    seeds.push_back(Seed(25213, Fields().zeros(52).i32(1).i32(1).rec(card).rec(card)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    const nettest::Bytes body(data + 1, data + size);
    std::string message = nettest::Plain(static_cast<int16_t>(id), body);
    Shop()->OnReceive(&message[0], id, static_cast<int>(message.size()));
    // The net object is shared by all inputs, so messages the scene sent in reply are dropped here
    // rather than piling up over the run.
    cSingleton<cNet>::sharedClass()->clearSentMessages();
    return 0;
}
