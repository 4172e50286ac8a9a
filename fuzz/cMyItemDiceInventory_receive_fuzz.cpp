// @file Fuzzes the dice inventory's answers: the first input byte chooses 25021 (resell) or 17010 (upgrade), the
// rest is the body.
#include <string>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/ModelWireRecords.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "items/cMyItemDiceInventory.h"
#include "net/GlobalWireRecords.h"
#include "tests/net/WireBytes.h"

namespace {

// Calls the dice panel's two answer readers directly, one per input, on a panel kept for the whole
// run. Each input starts by adding the same two dice to the player's inventory and ends by
// clearing it, so the dice one answer removes or changes are not carried into the next input.
const int kIds[] = {25021, 17010};

cMyItemDiceInventory* Panel() {
    static gfx::RefPtr<cMyItemDiceInventory> panel;
    if (!panel) panel = cMyItemDiceInventory::node();
    return panel.get();
}

std::string Seed(int id, const nettest::Fields& body) { return fuzzsupport::IdSeed(kIds, id, body.str()); }

/// Owned dice 6 and 7, so that a resell answer has something to remove.
void OwnDice() {
    for (int64_t uid : {6, 7}) {
        stTARNEL_ITEM dice{};
        dice.OwnedItemUID = uid;
        dice.ItemInfoUID = 7001;
        cSingleton<cGlobal>::sharedClass()->getInventory()->AddItem(&dice);
    }
}

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    USERINFO user{};
    user.userUID = 9;
    cSingleton<cGlobal>::sharedClass()->SetMyPlayerInfo(&user, nullptr);
    Panel();
}

ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    stTARNEL_ITEM dice{};
    dice.OwnedItemUID = 6;
    dice.ItemInfoUID = 7001;
    dice.EnchantNum = 3;
    // The ids match the two dice that OwnDice adds, so this answer names dice the player holds.
    seeds.push_back(Seed(25021, Fields().u16(2).i64(6).i64(7)));
    // Announces 65535 ids and carries one, so the reader meets the end of the body long before the
    // count is used up.
    seeds.push_back(Seed(25021, Fields().u16(0xffff).i64(6)));
    seeds.push_back(Seed(25021, Fields().u16(0)));
    seeds.push_back(Seed(17010, Fields().rec(dice).i32(5).i64(100)));
    // The same record as above with a shorter tail: 4 bytes after it instead of 12.
    seeds.push_back(Seed(17010, Fields().rec(dice).i32(2)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    const nettest::Bytes body(data + 1, data + size);
    std::string message = nettest::Plain(static_cast<int16_t>(id), body);
    // Has to come before the reader is called, or a resell answer would find no dice to remove.
    OwnDice();
    // The else branch stands for 17010 alone; a third id in the table would end up there too.
    if (id == 25021) {
        Panel()->OnReceiveSellDice(message.data(), static_cast<int>(message.size()));
    } else {
        Panel()->OnReceiveEnchantDice(message.data(), static_cast<int>(message.size()));
    }
    cSingleton<cGlobal>::sharedClass()->getInventory()->ClearInven();
    return 0;
}
