// @file Fuzzes the My Items scene's item results: the first input byte chooses a handled id, the rest is the body.
#include <string>

#include "core/cGlobal.h"
#include "data/GlobalClientRecords.h"
#include "data/ModelWireRecords.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "items/cMyItemDiceInventory.h"
#include "items/cMyItemMain.h"
#include "net/GlobalWireRecords.h"
#include "net/cNet.h"
#include "tests/net/WireBytes.h"

namespace {

// Sends each message to one My Items scene and, for the two dice ids, to a separate dice panel as
// well, so the panel's readers run even when the scene has no panel shown. Both objects are
// created on first use and kept between inputs. The sent-message record is cleared after each
// input.
const int kIds[] = {17009, 17010, 18023, 18024, 18025, 24009, 25021, 25117, 25118, 25123, 25188};

cMyItemMain* Scene() {
    static gfx::RefPtr<cMyItemMain> scene;
    if (!scene) scene = cMyItemMain::node();
    return scene.get();
}

/// The dice panel without its layout: its own readers of 25021 and 17010 (the scene hands them to a shown panel).
cMyItemDiceInventory* DicePanel() {
    static gfx::RefPtr<cMyItemDiceInventory> panel;
    if (!panel) panel = cMyItemDiceInventory::node();
    return panel.get();
}

std::string Seed(int id, const nettest::Fields& body) { return fuzzsupport::IdSeed(kIds, id, body.str()); }

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    USERINFO user{};
    user.userUID = 9;
    // The player is set before the scene and the panel are created.
    cSingleton<cGlobal>::sharedClass()->SetMyPlayerInfo(&user, nullptr);
    Scene();
    DicePanel();
}

ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    stCARD_ITEM card{};
    card.OwnedItemUID = 5;
    card.nCard_ItemID = 3;
    card.nCount = 2;
    stTARNEL_ITEM dice{};
    dice.OwnedItemUID = 6;
    dice.ItemInfoUID = 7;
    OWNED_SKILL_INFO skill{};
    skill.ownedSkillUID = 8;
    skill.SkillUID = 11;
    skill.nCount = 1;
    _USER_MILEAGE_SHOP_INFO mileage{};
    mileage.itemId = 4;
    seeds.push_back(Seed(17009, Fields().rec(card)));
    seeds.push_back(Seed(17010, Fields().rec(dice).i32(5).i64(100)));
    seeds.push_back(Seed(18023, Fields().i32(0).i32(1).u8(0).i32(1).i32(1).rec(skill).rec(skill)));
    // Puts 2147483647 where the seed above has its first 1 after the byte, and no skill record
    // follows.
    seeds.push_back(Seed(18023, Fields().i32(0).i32(1).u8(0).i32(0x7fffffff).i32(0)));
    seeds.push_back(Seed(18024, Fields().i32(1).i64(8)));
    seeds.push_back(Seed(18025, Fields().rec(skill)));
    seeds.push_back(Seed(24009, Fields().rec(card)));
    // Four zero bytes; the seeds below open with a 16-bit count instead, which here would read as
    // 0 with two bytes left over.
    seeds.push_back(Seed(25021, Fields().i32(0)));
    seeds.push_back(Seed(25021, Fields().u16(2).i64(6).i64(7)));
    seeds.push_back(Seed(25021, Fields().u16(0xffff).i64(6)));
    // Two identical records, so the second repeats an item id already listed.
    seeds.push_back(Seed(25117, Fields().i64(200000).u16(2).rec(mileage).rec(mileage)));
    seeds.push_back(Seed(25118, Fields().rec(mileage).i32(1).i32(1).rec(skill).rec(card)));
    // Five ids as announced, among them zero, a negative one and 8 given twice.
    seeds.push_back(Seed(25123, Fields().u16(5).i64(8).i64(0).i64(-1).i64(3).i64(8)));
    seeds.push_back(Seed(25188, Fields().rec(card)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    const nettest::Bytes body(data + 1, data + size);
    std::string message = nettest::Plain(static_cast<int16_t>(id), body);
    Scene()->OnReceive(&message[0], id, static_cast<int>(message.size()));
    // The panel reads the same buffer after the scene has had it through a writable pointer, so
    // the order of these calls matters if a handler changes the message.
    if (id == 25021) DicePanel()->OnReceiveSellDice(message.data(), static_cast<int>(message.size()));
    if (id == 17010) DicePanel()->OnReceiveEnchantDice(message.data(), static_cast<int>(message.size()));
    // Drops the requests recorded while handling the answer, so the record does not grow with the
    // number of inputs.
    cSingleton<cNet>::sharedClass()->clearSentMessages();
    return 0;
}
