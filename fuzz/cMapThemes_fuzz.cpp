// @file Fuzzes the board themes' own packets on their controllers (theme park, boss raid, rule change, the card
// spinner board), the story-mode packets on the plain controller and the turn state on every theme's controller:
// the input's first byte picks the packet, the rest is its body.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/MapBaseFuzzGame.h"
#include "ingame/board/CBossMonster.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "ingame/controller/cFantasyLandMap.h"
#include "ingame/controller/cKitbrookMap.h"
#include "ingame/controller/cPippetAndFriendsMap.h"
#include "ingame/controller/cRimevaMap.h"
#include "ingame/controller/cSpaceMap.h"
#include "ingame/controller/cTervaniaMap.h"
#include "story/STORYMODE.h"
#include "tests/net/WireBytes.h"
#include "story/CStoryModeManager.h"

namespace {

// Feeds one packet per input to a board controller that is kept for the whole run. The first byte,
// modulo the length of the row table, picks a row, which gives the packet id and the theme; the
// theme is then the index of the controller that gets the message. The enum order and the
// controllers array must therefore stay in step. State that one packet leaves in a controller can
// carry into the next, while the messenger queue is emptied and set up again after each input.
enum Theme { kPlain, kPark, kRaid, kTemple, kSpinner, kSpace, kThemeCount };

struct Row {
    Theme theme;
    int id;
};

// The first input byte is an index into this table, so inserting or removing a row changes what
// saved inputs mean, while the seeds look up their row and follow the change. Byte 5 picks 24007;
// byte 60 wraps over the 59 rows to index 1, which is 24003.
const Row kRows[] = {
    {kPark, 24002}, {kPark, 24003}, {kPark, 24004}, {kPark, 24005}, {kPark, 24006}, {kPark, 24007},
    {kPark, 24008}, {kRaid, 25034}, {kRaid, 25035}, {kRaid, 25036}, {kRaid, 25037}, {kRaid, 25038},
    {kRaid, 25039}, {kRaid, 25040}, {kRaid, 25041}, {kRaid, 25042}, {kRaid, 25043}, {kRaid, 25044},
    {kRaid, 25045}, {kRaid, 25046}, {kRaid, 25049}, {kRaid, 25051}, {kRaid, 25053}, {kTemple, 25192},
    {kTemple, 25193}, {kTemple, 25194}, {kTemple, 25195}, {kTemple, 25196}, {kPlain, 30000}, {kPlain, 30001},
    {kPlain, 30002}, {kPlain, 30003}, {kPlain, 30004}, {kPlain, 30005}, {kPlain, 30006}, {kPlain, 30007},
    {kPlain, 30008}, {kPlain, 30009}, {kPlain, 30010}, {kPlain, 30011}, {kPlain, 30012}, {kPlain, 30013},
    {kPlain, 30014}, {kPlain, 30015}, {kPlain, 30016}, {kPlain, 30017}, {kPlain, 30018}, {kPlain, 30019},
    {kPlain, 30020}, {kPlain, 30021}, {kPlain, 30022},
    // The turn state, which every theme's controller handles, and the card spinner board's own packets.
    {kPlain, 21008}, {kPark, 21008}, {kRaid, 21008}, {kTemple, 21008}, {kSpinner, 21008}, {kSpace, 21008},
    {kSpinner, 23019}, {kSpinner, 23020},
};
constexpr size_t kRowCount = sizeof(kRows) / sizeof(kRows[0]);

struct Game {
    // Members are initialized in the order written, so the shared board is obtained before the
    // boss and the controllers are created.
    mapbasefuzz::Game& view = mapbasefuzz::TheGame("themes");
    gfx::RefPtr<CBossMonster> boss = CBossMonster::create();
    // Must follow the order of Theme: kPlain is 0, kSpace is 5. A theme added without an entry
    // here would leave an empty pointer at its index.
    gfx::RefPtr<cMapBase> controllers[kThemeCount] = {cFantasyLandMap::node(), cRimevaMap::node(),
                                                      cTervaniaMap::node(), cKitbrookMap::node(),
                                                      cPippetAndFriendsMap::node(), cSpaceMap::node()};
    // The global is a raw pointer; the boss member holds the reference that keeps the object alive
    // behind it.
    Game() { g_pObjBossMonster = boss.get(); }
};

Game& TheGame() {
    static Game* game = new Game();
    return *game;
}

// Finds the row for the id and puts its index in front of the body. kThemeCount stands for any
// theme and takes the first row with that id, which is enough unless several themes share it, as
// with 21008.
std::string Seed(int id, const nettest::Fields& body, Theme theme = kThemeCount) {
    for (size_t index = 0; index < kRowCount; ++index)
        if (kRows[index].id == id && (theme == kThemeCount || kRows[index].theme == theme))
            return std::string(1, static_cast<char>(index)) + body.str();
    // An id without a row gives an empty seed, which the entry point skips.
    return std::string();
}

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    // Set once, before TheGame creates the controllers, and not again for each input.
    cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->setIsStoryMode(true);
    TheGame();
}

// A valid body of some packets of each theme and of the story lists and records.
ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    stSTRUCT_INFO record{};
    record.bOwnerFlag = 1;
    record.OwnerServPNum = 2;
    seeds.push_back(Seed(24007, Fields().i32(2)));
    seeds.push_back(Seed(24006, Fields().u8(2).i32(2).i32(0).i32(-1).i32(-1)));
    seeds.push_back(Seed(25036, Fields().i32(2).i32(3).i32(16)));
    seeds.push_back(Seed(25038, Fields().i32(2).i32(4).u8(0).rec(ACTIVE_SKILL_INFO::Empty()).u8(1)));
    seeds.push_back(Seed(25192, Fields().i32(2).i32(2).i32(3).i32(0).i32(1).i32(0)));
    seeds.push_back(Seed(25196, Fields().i32(2)));
    seeds.push_back(Seed(30004, Fields().i32(0).i32(5).i32(2).u8(1).i32(7)));
    seeds.push_back(Seed(30006, Fields().i32(1).i32(5).rec(record)));
    seeds.push_back(Seed(30012, Fields().u8(1).i32(2).i32(-1).i32(-1).i32(-1).i32(0)));
    seeds.push_back(Seed(30016, Fields().i32(2).i32(3).i32(9)));
    seeds.push_back(Seed(30018, Fields().i32(2)));
    seeds.push_back(Seed(30022, Fields().i32(1).i32(12)));
    // The turn state: (server seat, state, seconds shown, table seconds, no deadline).
    const int turnStates[][2] = {{kPlain, 5},   {kPark, 32},    {kRaid, 33},    {kRaid, 37},
                                 {kTemple, 61}, {kTemple, 62}, {kSpinner, 22}, {kSpace, 28}};
    // The theme has to be passed here because 21008 has six rows: with kRaid the lookup gives
    // index 53, without a theme it would stop at the kPlain row, 51.
    for (const auto& turn : turnStates)
        seeds.push_back(Seed(21008, Fields().i32(2).i32(turn[1]).i32(10).i32(10).u8(0), static_cast<Theme>(turn[0])));
    seeds.push_back(Seed(23019, Fields().i32(2).i32(3).i32(1).u8(1).u8(0).u8(1).u8(0)));
    seeds.push_back(Seed(23020, Fields().i32(2).i32(1)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Game& game = TheGame();
    const Row& row = kRows[data[0] % kRowCount];
    // A one-byte input is valid and gives an empty body. The cast keeps the id intact, as the
    // largest in the table, 30022, fits in 16 signed bits.
    std::string message = nettest::Plain(static_cast<int16_t>(row.id), nettest::Bytes(data + 1, data + size));
    game.controllers[row.theme]->OnReceive(&message[0], row.id, static_cast<int>(message.size()));
    CMessenger* queue = cSingleton<CMessenger>::sharedClass();
    queue->clear();
    queue->init();
    return 0;
}
