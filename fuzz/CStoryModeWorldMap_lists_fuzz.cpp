// @file Fuzzes the story world map built from the server's stage lists: four episodes of three stages in the
// tables, the lobby's story messages (stage progress, episode rewards, special stages of the day) and the map's own
// messages fill the story state; the map is entered with an arrival kind, runs its arrival steps and is tapped.
//
// Steps (first byte modulo 8): 0 a lobby story message (a byte choosing the id, then the body), 1 a message of the
// map (a byte choosing the id, then the body), 2 the map is entered (a byte: arrival kind, a byte: the stage offered
// again), 3 frames (a byte: count), 4 a tap on a button shown (a byte: which), 5 a swipe (a byte: direction), 6 Back,
// 7 the server clock moves on (i32 seconds).
#include <string>

#include "fuzz/FuzzFixture.h"
#include "fuzz/FuzzSteps.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTaps.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Event.h"
#include "lobby/cLobbyScene.h"
#include "story/CStorySpecialStageModeManager.h"
#include "tests/net/WireBytes.h"
#include "tests/story/WorldMapFixture.h"

namespace {

const int kLobbyIds[] = {25068, 25076, 25115};
const int kMapIds[] = {18045, 18048, 25116, 17006};
const int kStages[] = {0, 1001, 1002, 1003, 2001, 2003, 3002, 4003, 5001};
constexpr int kMaxSteps = 48;
constexpr int64_t kNow = 1800000000;

class Harness : public fuzzsupport::FixtureState<worldmaptest::WorldMapFixture> {
public:
    void begin() {
        bases.clear();  // the stages' base rows are written again by the set-up
        setUpFixture();
        global()->setServerTime(kNow);
        m_now = kNow;
        m_lobby = cLobbyScene::node();
    }
    void end() {
        m_lobby = nullptr;
        tearDownFixture();
    }

    void run(fuzzsteps::Reader& in) {
        fuzzsteps::ScreenSteps steps(in);
        steps.run(kMaxSteps, 8, [&](int kind) {
            switch (kind) {
                case 0: steps.deliver(kLobbyIds, m_lobby.get()); break;
                case 1:
                    steps.message(kMapIds, [&](int id, const std::string& body) {
                        if (map()) receive(id, body);
                    });
                    break;
                case 2: {
                    const int kind = in.u8() % 9;
                    arrive(kind, in.pick(kStages));
                    break;
                }
                case 3: step(0.05f * static_cast<float>(in.u8() % 60)); break;
                case 4:
                    if (manager->getCurSceneID() == SCENE_STORYMODE && map()) steps.tap(popups(), map());
                    break;
                case 5: {
                    const int direction = 1 + in.u8() % 3;
                    if (manager->getCurSceneID() == SCENE_STORYMODE && map()) map()->DoMOVEEDISODE(direction);
                    break;
                }
                case 6:
                    if (manager->getCurSceneID() == SCENE_STORYMODE && map()) fuzztaps::Back(map());
                    break;
                case 7:
                    m_now += in.i32();
                    global()->setServerTime(m_now);
                    break;
            }
        });
        step(1.0f);
    }

private:
    gfx::RefPtr<cLobbyScene> m_lobby;  ///< the receiver of the lobby's messages (not shown)
    int64_t m_now = kNow;
};

Harness& TheHarness() {
    static Harness* harness = new Harness();  // kept for the process, as the program's state is
    return *harness;
}

_stSTORY_STAGE_INFO Stage(int stage, int bonusBits, int clears, int64_t updated) {
    _stSTORY_STAGE_INFO info{};
    info.nStage = stage;
    info.nScore = bonusBits;
    info.nFirstWinType = clears;
    info.Update_date = updated;
    return info;
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    using fuzzsteps::Writer;
    using nettest::Fields;
    Fields progress;
    progress.u16(5).rec(Stage(1001, 7, 2, kNow - 100)).rec(Stage(1002, 1, 1, kNow - 50)).rec(Stage(1003, 3, 1, kNow - 10))
        .rec(Stage(2001, 0, 1, kNow - 5)).rec(Stage(2002, 0, 0, 0));
    const std::string list = Writer().u8(0).pick(kLobbyIds, 25068).body(progress.str());
    // The progress list, the map entered on the next stage's opening, its steps, taps on what it shows.
    Writer next;
    next.u8(2).u8(2).pick(kStages, 1003).u8(3).u8(40);
    for (int tap = 0; tap < 10; ++tap) next.u8(4).u8(static_cast<uint8_t>(tap * 3)).u8(3).u8(10);
    seeds.push_back(list + next.str());
    // A first start, the episodes swiped through, a retry of a stage, Back.
    Writer swipe;
    swipe.u8(2).u8(1).pick(kStages, 0).u8(3).u8(40).u8(5).u8(1).u8(3).u8(20).u8(5).u8(1).u8(3).u8(20).u8(5).u8(0)
        .u8(2).u8(3).pick(kStages, 2001).u8(3).u8(40).u8(6).u8(3).u8(10);
    seeds.push_back(list + swipe.str());
    // The episode rewards and the special stages of the day, the map's own answers, the clock past a day.
    _stSTORY_MODE_EP_REWARD reward{};
    reward.nEp = 1000;
    reward.Start_reward_count = 1;
    _stSTORY_STAGE_INFO_SPECIAL special{};
    special.nWeekGroup = 1;
    Fields rewards;
    rewards.u16(1).rec(reward);
    seeds.push_back(list + Writer().u8(0).pick(kLobbyIds, 25076).body(rewards.str()).u8(0).pick(kLobbyIds, 25115)
                               .body(Fields().u16(1).rec(special).str()).u8(2).u8(5).pick(kStages, 0)
                               .u8(1).pick(kMapIds, 18045).body(Fields().i64(987654).i32(1001).i32(0).i64(100).i64(200).u8(1).str())
                               .u8(1).pick(kMapIds, 18048).body(Fields().i32(1000).i32(1).i64(5).i32(1).str())
                               .u8(7).i32(90000).u8(3).u8(40).u8(4).u8(1).u8(3).u8(20).str());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Harness& harness = TheHarness();
    harness.begin();
    fuzzsteps::Reader in(data, size);
    harness.run(in);
    harness.end();
    return 0;
}
