// @file Fuzzes a story game in motion: a stage against three computer players runs on the local server through
// the relay, the client answering as the program does (loading done, turn order, start effect), and the input's
// requests reach the local engine in whatever state the game has come to by itself.
//
// Input: byte 0 seeds the dice and the computer players; then steps (first byte modulo 4): 0 the game runs (a
// byte: frames of 0.1 s), 1 a request (a byte choosing the id, then the body), 2 a request in the player's name (a
// byte choosing the id, then the body; its first four bytes become the player's number), 3 the player lets the game
// play for him or takes it back (a byte: the mode).
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "fuzz/FuzzFixture.h"
#include "fuzz/FuzzSteps.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/StoryRequests.h"
#include "host/engine/EngineTestHooks.h"
#include "rules/StoryPacketRecords.h"
#include "tests/net/WireBytes.h"
#include "tests/rules/ComputerGame.h"
#include "tests/story/ComputerSeatRows.h"
#include "tests/story/LocalServerFixture.h"

using namespace STORYMODE;

namespace {

constexpr int kMaxSteps = 48;
constexpr int kMaxFrames = 4000;  ///< frames of one input, all steps together

/// The folder of the rules data, made.
std::string RulesFolder() {
    const std::string folder = fuzzsupport::TempDir() + "/story_rules";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

/// Item tables filled by the harness.
struct Items : cTarnelItemManager {
    void add(const _ITEM_INFO& row) { m_mapItemInfo[row.itemInfoUID] = row; }
};

class Harness : public fuzzsupport::FixtureState<storytest::LocalServerFixture> {
public:
    Harness() : m_rules(RulesFolder(), true, MapKind_Easy) {
        if (!m_rules.rowsLoaded) std::abort();
        m_items.add(storytest::ComputerCardRow());
    }

    /// A fresh program state and the stage started (three game turns, three computer players of level 3).
    void begin(long seed) {
        bases.clear();  // the stage's base row is written again by the set-up
        setUpFixture();
        _STORYMODE_SUBINFO& row = tables->m_mapStoryModeSubInfo[kStage];
        row.MaxTurnCount = 3;
        row.AIIndex1 = row.AIIndex2 = row.AIIndex3 = 3;
        storytest::SetLevelThreeComputerRows(*tables);
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        gGlobal = global;
        global->getInventory()->setTarnelItemManager(&m_items);
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        rulestest::ComputerGameHost::SeedEverything(seed);
        if (start(kStage) != 1) std::abort();
        room()->SetRgnInfo(&m_rules.tables);
        board()->SetTickSource(&tick);
        m_unum = room()->GetUserInfo(0)->iUserNum;
        m_seen = 0;
        m_frames = 0;
        m_loading = false;
    }
    void end() {
        cSingleton<cGlobal>::sharedClass()->getInventory()->setTarnelItemManager(nullptr);
        gGlobal = nullptr;
        RANDOM_VALUE::SetSeedSourceForTest(nullptr);
        tearDownFixture();
    }

    void run(fuzzsteps::Reader& in) {
        fuzzsteps::ScreenSteps steps(in);
        const auto playing = [this] { return m_frames < kMaxFrames; };
        steps.run(kMaxSteps, 4, [&](int kind) {
            switch (kind) {
                case 0: play(in.u8()); break;
                case 1:
                    steps.message(storyfuzz::kRequestIds, [this](int id, const std::string& body) { send(id, body); });
                    break;
                case 2:
                    // A request in the player's name: its first four bytes become the player's number.
                    steps.message(storyfuzz::kRequestIds, [this](int id, std::string body) {
                        if (body.size() >= 4) std::memcpy(&body[0], &m_unum, 4);
                        send(id, body);
                    });
                    break;
                case 3: send(13011, nettest::Fields().i32(m_unum).u8(in.u8() % 3).str()); break;
            }
        }, playing);
    }

private:
    /// The client's request as a feature sends it (the relay takes it).
    void send(int id, const std::string& body) {
        const std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes(body.begin(), body.end()));
        net->sendToGamePacket(message.data(), static_cast<int>(message.size()));
    }
    /// The game runs for the frames; the client answers what the program answers by itself.
    void play(int frames) {
        std::vector<scenemgr_test::RecordingScene::Received>& received = recording(SCENE_STORYMODE)->received;
        for (int frame = 0; frame < frames && m_frames < kMaxFrames; ++frame, ++m_frames) {
            tick.Advance(100);
            gfx::test::stepFrame(0.1f);
            for (; m_seen < received.size(); ++m_seen) {
                const int id = received[m_seen].id;
                if (id == 18027 && !m_loading) {
                    send(15044, std::string());
                    m_loading = true;
                }
                if (id == SC_DECISION_PLAY_TURN) send(12008, nettest::Fields().i32(m_unum).i32(2).str());
                if (id == SSC_STORYMODE_STARTEFFECT)
                    send(30023, nettest::Fields().i32(eSTORYMODE_GAMESTOPFLAG_START).u8(0).u8(0).str());
            }
        }
        received.clear();
        m_seen = 0;
        net->clearSentMessages();
    }

    rulestest::ComputerGameHost m_rules;  ///< the story rules data of the stage
    Items m_items;
    int m_unum = 0;        ///< the player's number in the room
    size_t m_seen = 0;     ///< messages of the client scene looked at
    int m_frames = 0;      ///< frames run in this input
    bool m_loading = false;  ///< the loading-done answer was sent
};

Harness& TheHarness() {
    static Harness* harness = new Harness();  // kept for the process, as the program's state is
    return *harness;
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    using fuzzsteps::Writer;
    // The game runs to its end with auto-play.
    Writer automatic;
    automatic.u8(3).u8(0).u8(50).u8(3).u8(2);
    for (int i = 0; i < 14; ++i) automatic.u8(0).u8(250);
    seeds.push_back(automatic);
    // Throws, build answers and a pass in the player's name while the game runs.
    Writer turns;
    turns.u8(7).u8(0).u8(80);
    for (int i = 0; i < 10; ++i) {
        turns.u8(2).pick(storyfuzz::kRequestIds, 12009).body(nettest::Fields().i32(0).f32(0.5f).i32(0).str());
        turns.u8(0).u8(60);
        turns.u8(2).pick(storyfuzz::kRequestIds, 13001).body(nettest::Fields().i32(0).i32(3).u8(1).u8(1).u8(0).u8(0).u8(0).str());
        turns.u8(2).pick(storyfuzz::kRequestIds, 13011).body(nettest::Fields().i32(0).u8(0).str());
        turns.u8(0).u8(60);
    }
    seeds.push_back(turns);
    // Chat and stray requests at the start, before the loading is done.
    seeds.push_back(Writer().u8(1).u8(1).pick(storyfuzz::kRequestIds, 12007)
                        .body(nettest::Fields().i32(1).i64(2).u8(0).u16(3).str() + std::string("hi\0", 3))
                        .u8(1).pick(storyfuzz::kRequestIds, 30030).body(nettest::Fields().i32(0).i32(5).str())
                        .u8(0).u8(200));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Harness& harness = TheHarness();
    harness.begin(data[0]);
    fuzzsteps::Reader in(data + 1, size - 1);
    harness.run(in);
    harness.end();
    return 0;
}
