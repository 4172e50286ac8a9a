// @file Fuzzes the ranking scene's answers: the first input byte chooses a handled id, the rest is the body.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "room/cRankScene.h"
#include "room/ranking/RankingRecords.h"
#include "tests/net/WireBytes.h"

namespace {

// Passes one ranking answer per input to a scene that is created on first use and kept, so rows
// stored by one answer can still be there when the next arrives. The seeds pair well-formed lists
// with ones whose count or values are extreme.
const int kIds[] = {18016, 18052, 18053, 18054, 18055, 18056, 18057, 18058, 18059, 25082, 25083, 25156};

cRankScene* Rank() {
    static gfx::RefPtr<cRankScene> rank;
    if (!rank) rank = cRankScene::node();
    return rank.get();
}

std::string Seed(int id, const nettest::Fields& body) { return fuzzsupport::IdSeed(kIds, id, body.str()); }

}  // namespace

// The engine is reset first, so the scene is created on the fresh state and not during the first
// input.
ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    Rank();
}

ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    _FRIEND_RANK row{};
    row.userUID = 5;
    row.rank = 1;
    row.score = 10;
    seeds.push_back(Seed(18016, Fields().i32(2).u16(1).rec(row)));
    // Announces 40 rows and carries none, while the seed above carries the one it announces.
    seeds.push_back(Seed(18016, Fields().i32(2).u16(40)));
    strNationRankInfo nation{};
    // Copies four bytes: the three letters and the terminating zero.
    std::memcpy(nation.nation, "KOR", 4);
    nation.rank = 1;
    seeds.push_back(Seed(18052, Fields().i64(1).i32(0).u16(1).rec(nation)));
    seeds.push_back(Seed(18055, Fields().zeros(48).u16(1).rec(nation)));
    // The count of 7 matches the seven records, all of them the same nation at rank 1.
    seeds.push_back(Seed(18058, Fields().text("KOR", 5).i32(1).u16(7).rec(nation).rec(nation).rec(nation).rec(nation)
                                    .rec(nation).rec(nation).rec(nation)));
    seeds.push_back(Seed(18054, Fields().i32(0).i32(1123).text("JPN", 5)));
    seeds.push_back(Seed(18056, Fields().i32(1).i32(0)));
    seeds.push_back(Seed(18057, Fields().i64(9).i32(0)));
    // The zero block is sized from the record type, so it keeps holding 27 records if the struct
    // changes.
    seeds.push_back(Seed(18059, Fields().i32(2025).i32(2).zeros(27 * sizeof(stFameInfo_Week))));
    seeds.push_back(Seed(25082, Fields().zeros(48)));
    stSC_FAMILY_RANK_INFO clan{};
    clan.info.FamilyRank = 1;
    seeds.push_back(Seed(25156, Fields().u16(1).rec(clan)));
    strNationPlayerInfo player{};
    player.rank = 1;
    seeds.push_back(Seed(18053, Fields().i64(0).i32(0).text("KOR", 5).u16(1).rec(player)));
    player.rank = INT64_MIN;  // no member key below the smallest rank
    // Differs from the seed before it in the rank alone, so the list is well formed and just the
    // value is extreme.
    seeds.push_back(Seed(18053, Fields().i64(0).i32(0).text("KOR", 5).u16(1).rec(player)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    // Everything after the first byte is body; a single-byte input gives an answer with none.
    const nettest::Bytes body(data + 1, data + size);
    std::string message = nettest::Plain(static_cast<int16_t>(id), body);
    Rank()->OnReceive(&message[0], id, static_cast<int>(message.size()));
    return 0;
}
