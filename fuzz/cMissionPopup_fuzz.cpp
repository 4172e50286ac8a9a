// @file Fuzzes the mission popup over the missions the server lists: a mission table loaded, the lobby's event
// messages fill the player's events and progress while the popup is open or not; the popup's count-down runs on
// the clock, its tabs, cards, claims and detail popup are pressed.
//
// Steps (first byte modulo 6): 0 a lobby event message (a byte choosing the id, then the body), 1 frames (a byte:
// count), 2 the server clock moves on (i32 seconds), 3 the popup is opened again, 4 a tap on a button shown (a
// byte: which), 5 the claim's answer: the reward of a listed mission taken (a byte: which).
#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "fuzz/FuzzFixture.h"
#include "fuzz/FuzzSteps.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTaps.h"
#include "host/engine/EngineTestHooks.h"
#include "lobby/cLobbyScene.h"
#include "progress/MISSION.h"
#include "tests/data/PlayerLevelFixture.h"
#include "tests/net/WireBytes.h"
#include "tests/progress/MissionLayouts.h"
#include "tests/text/UtilTablesFixture.h"
#include "ui/cPopUpManager.h"

namespace {

constexpr int64_t kNow = 1000000;
constexpr int kMaxSteps = 64;
const int kIds[] = {18031, 18033, 18032, 18034, 18036, 18037};

/// The mission table: plain missions, a condition text, a level lock and an all-clear mission.
std::vector<_MissionInfo> MissionRows() {
    std::vector<_MissionInfo> rows;
    for (int id = 1; id <= 6; ++id) {
        _MissionInfo row{};
        row.id = id;
        std::strcpy(row.content1, id == 2 ? "m_cond" : "-1");
        std::strcpy(row.content2, "m_name");
        std::strcpy(row.title, "m_title");
        std::strcpy(row.iconName, "icon");
        row.movetype = id == 3 ? 0 : 2304;
        row.limitlevel = id == 4 ? 30 : 1;
        row.sortnum = id == 6 ? 1 : 0;
        rows.push_back(row);
    }
    return rows;
}

class Harness : public fuzzsupport::FixtureState<utiltest::UtilTablesFixture> {
public:
    void begin() {
        setUpFixture();
        if (!writeSpr("spr/lobby_tabbg.q7spr", missiontest::TabFrame()) ||
            !writeSpr("spr/lobby_mission.q7spr", missiontest::MissionContent()) ||
            !writeSpr("spr/pop_store.q7spr", missiontest::MissionDetail()) ||
            !writeRecords("Data/MissionDescription.dat", MissionRows()) ||
            !tables->LoadMissionDataInfo("Data/MissionDescription.dat"))
            std::abort();
        loadTexts({{"m_cond", "Win ##Condition_Option1## games"}, {"m_name", "Mission"}, {"m_title", "Do it"},
                   {"mg5319", "Ends in ##DISPLAYTIME2##"}, {"mg5632", "All"}, {"mgi2259", "##AchievementRateMIN##/"
                   "##AchievementRateMAX##"}, {"mg3239", "Level ##MISSION_LIMITED_LEVEL##"}});
        loadItems({Item(50, 7), Item(51, 26)});
        m_lobby = cLobbyScene::node();
        playerlevel::UseLevelTable(cSingleton<cGlobal>::sharedClass());
        playerlevel::SetMyLevel(cSingleton<cGlobal>::sharedClass(), 10);
    }

    /// No events, no progress, no popup, the clock at its start.
    void reset() {
        m_now = kNow;
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        global->setServerTime(m_now);
        if (gfx::Node* layer = popups()) layer->removeAllChildrenWithCleanup(true);
        gfx::test::stepFrames(1, 0.05f);
        global->getInventory()->ClearEventInfo();
        global->getInventory()->ClearEventUserInfo();
        net->clearSentMessages();
    }

    void run(fuzzsteps::Reader& in) {
        fuzzsteps::ScreenSteps steps(in);
        steps.run(kMaxSteps, 6, [&](int kind) {
            switch (kind) {
                case 0: steps.deliver(kIds, m_lobby.get()); break;
                case 1: steps.frames(40, 0.05f); break;
                case 2:
                    m_now += in.i32();
                    cSingleton<cGlobal>::sharedClass()->setServerTime(m_now);
                    break;
                case 3:
                    popups()->removeChildByTag(MISSION::kTagMissionPopup, true);
                    if (MISSION::cMissionPopup* popup = MISSION::cMissionPopup::node())
                        popups()->addChild(popup, 0, MISSION::kTagMissionPopup);
                    break;
                case 4: steps.tap(popups(), lobby()); break;
                case 5: answerClaim(in.u8()); break;
            }
        });
        gfx::test::stepFrames(10, 0.1f);
    }

private:
    /// The server's answer to a claim: the progress record comes back with its reward counted.
    void answerClaim(size_t which) {
        const auto& held = cSingleton<cGlobal>::sharedClass()->getInventory()->getEventUserInfo();
        if (held.empty()) return;
        auto entry = held.begin();
        std::advance(entry, static_cast<long>(which % held.size()));
        if (!entry->second) return;
        _EVENT_USER_INFO_CL record = entry->second->getEventUserInfo();
        if (record.CURRENT_REWARD_COUNT < INT32_MAX) ++record.CURRENT_REWARD_COUNT;
        fuzztaps::Deliver(m_lobby.get(), 18032, nettest::Fields().rec(record).str());
    }

    gfx::RefPtr<cLobbyScene> m_lobby;  ///< the receiver of the lobby's messages (not shown)
    int64_t m_now = kNow;
};

_EVENT_INFO_CL Event(int mission, int64_t seq, int currency, int64_t amount, int item) {
    _EVENT_INFO_CL event{};
    event.EVENT_SEQ = int64_t{1000000000} + seq;
    event.KIND = 4;
    event.STATE = 1;
    event.Mission = mission;
    event.CURRENCY_TYPE = currency;
    event.CURRENCY_VALUE = amount;
    event.REWARD_ITEM[0] = item;
    event.START_DATETIME = kNow - 100;
    event.END_DATETIME = kNow + 5000;
    event.LimitLevel = mission == 4 ? 30 : 1;
    return event;
}

_EVENT_USER_INFO_CL Progress(int mission, int64_t seq, int count, int goal, int taken) {
    _EVENT_USER_INFO_CL record{};
    record.EVENT_SEQ = seq;
    record.Mission = mission;
    record.ACCOMPLISH[0] = count;
    record.CONDITION_OPTION[0] = goal;
    record.CURRENT_REWARD_COUNT = taken;
    record.MAX_REWARD_COUNT = 1;
    return record;
}

std::string Message(int id, const nettest::Fields& body) { return fuzzsteps::MessageStep(kIds, id, body.str()); }

}  // namespace

ORVITH_FUZZ_INIT() { fuzzsupport::Kept<Harness>(); }

ORVITH_FUZZ_SEEDS(seeds) {
    using fuzzsteps::Writer;
    using nettest::Fields;
    const int64_t seqs[] = {100000001, 100000002, 100000003, 100000004, 200000001, 100000006};
    Fields events, progress;
    events.u16(6);
    progress.u16(6);
    for (int i = 0; i < 6; ++i) {
        events.rec(Event(i + 1, seqs[i], i % 2 ? 2 : 5, 100 + i, i == 2 ? 50 : 0));
        progress.rec(Progress(i + 1, seqs[i], i % 3, 2, i == 0 ? 1 : 0));
    }
    const std::string lists = Message(18033, events) + Message(18034, progress);
    // The lists, the popup, its count-down, taps on what it shows (a card's claim, its detail's send), the
    // claim's answer, more taps.
    Writer play;
    play.u8(3).u8(1).u8(30).u8(2).i32(60).u8(1).u8(30);
    for (int tap = 0; tap < 12; ++tap) play.u8(4).u8(static_cast<uint8_t>(tap * 5)).u8(1).u8(8);
    play.u8(5).u8(2);
    seeds.push_back(lists + play.str());
    // The all-clear mission completed while the popup is open, then taps.
    Writer allClear;
    for (int tap = 0; tap < 8; ++tap) allClear.u8(4).u8(static_cast<uint8_t>(tap * 3 + 1)).u8(1).u8(8);
    seeds.push_back(lists + Writer().u8(3).str() + Message(18032, Fields().rec(Progress(6, 100000006, 2, 2, 0))) +
                    allClear.str());
    // Events stopped one and then all, while the popup shows them; the count-down past the end.
    seeds.push_back(lists + Writer().u8(3).str() + Message(18036, Fields().i64(1000000000 + seqs[1])) +
                    Message(18037, Fields().u16(2).i64(seqs[0]).i64(seqs[5])) +
                    Writer().u8(2).i32(10000).u8(1).u8(30).str());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::RunSteps<Harness>(data, size);
}
