// @file Fuzzes the attendance popups over what the server sends: the lobby's event messages give the attendance
// events (28 days, a looping week, the term attendance), its attendance answers (25033 and the term join 23025)
// make the popups, which the lobby's popup queue shows; they stamp, count down on the clock and are tapped.
//
// Steps (first byte modulo 6): 0 a lobby message (a byte choosing the id, then the body), 1 frames (a byte:
// count), 2 the server clock moves on (i32 seconds), 3 a tap on a button shown (a byte: which), 4 Back on the
// topmost popup, 5 a touch on the topmost popup.
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "fuzz/FuzzFixture.h"
#include "fuzz/FuzzSteps.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTaps.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Event.h"
#include "host/engine/Touch.h"
#include "lobby/LobbyRankRecords.h"
#include "lobby/cLobbyScene.h"
#include "progress/cAttendanceEvent.h"
#include "tests/net/WireBytes.h"
#include "tests/progress/AttendanceLayouts.h"
#include "tests/text/UtilTablesFixture.h"
#include "ui/cPopUpManager.h"

namespace {

const int kIds[] = {18031, 18033, 25033, 23025, 23026, 23027};
constexpr int64_t kNow = 1000000;
constexpr int kMaxSteps = 48;

class Harness : public fuzzsupport::FixtureState<utiltest::UtilTablesFixture> {
public:
    void begin() {
        setUpFixture();
        if (!writeSpr("spr/pop_daily_bonus.q7spr", attendancetest::DailyBonus())) std::abort();
        loadTexts({{"mg4222", "next in ##DISPLAYTIME2##"}, {"mg5814", "come back tomorrow"}, {"mg4221", "term"}});
        std::vector<_ITEM_INFO> rows;
        for (int id = 11; id <= 40; ++id) rows.push_back(Item(id, 7, 0, id * 10));
        loadItems(rows);
        gPopMgr = cSingleton<cPopUpManager>::sharedClass();
        cSingleton<cGlobal>::sharedClass()->setIsLogin(true);
        m_lobby = cLobbyScene::node();
    }

    /// No events, no popups, the clock at its start.
    void reset() {
        m_now = kNow;
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        global->setServerTime(m_now);
        gPopMgr->removeAllPopup();
        popups()->removeAllChildrenWithCleanup(true);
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
                case 1: steps.frames(60, 0.05f); break;
                case 2:
                    m_now += in.i32();
                    cSingleton<cGlobal>::sharedClass()->setServerTime(m_now);
                    break;
                case 3: steps.tap(popups(), lobby()); break;
                case 4: fuzztaps::BackOnTop(popups()); break;
                case 5: fuzztaps::TouchTop(popups()); break;
            }
        });
        gfx::test::stepFrames(10, 0.1f);
    }

private:
    gfx::RefPtr<cLobbyScene> m_lobby;  ///< the receiver of the lobby's messages (not shown)
    int64_t m_now = kNow;
};

_EVENT_INFO_CL Attendance(int64_t seq, int kind, int days) {
    _EVENT_INFO_CL event{};
    event.EVENT_SEQ = seq;
    event.KIND = kind;
    event.STATE = 1;
    event.START_DATETIME = kNow - 86400;
    event.END_DATETIME = kNow + 7 * 86400;
    event.nValue1 = 1;
    for (int day = 0; day < 10 && day < days; ++day) event.CONDITION_OPTION[day % 8] = 11 + day;
    for (int day = 0; day < 10; ++day) event.REWARD_ITEM[day] = day < days ? 11 + day : 0;
    return event;
}

std::string Message(int id, const nettest::Fields& body) { return fuzzsteps::MessageStep(kIds, id, body.str()); }

}  // namespace

ORVITH_FUZZ_INIT() { fuzzsupport::Kept<Harness>(); }

ORVITH_FUZZ_SEEDS(seeds) {
    using fuzzsteps::Writer;
    using nettest::Fields;
    const std::string events = Message(18033, Fields().u16(3).rec(Attendance(1, cAttendanceEvent::kKind28Days, 10))
                                                  .rec(Attendance(2, cAttendanceEvent::kKind7Days, 7))
                                                  .rec(Attendance(3, 115, 3)));
    Writer watch;
    for (int i = 0; i < 6; ++i) watch.u8(1).u8(30).u8(3).u8(static_cast<uint8_t>(i * 2));
    // The 28-day attendance on day 10: the queue shows it, the stamp plays, the count-down ends, taps.
    MULTI_ATTEND_LIST month{1, 10, 1, 1, kNow + 100};
    seeds.push_back(events + Message(25033, Fields().rec(month)) + watch.str() + Writer().u8(2).i32(200).u8(1).u8(20).str());
    // The looping week on day 9, then Back and a touch.
    MULTI_ATTEND_LIST week{2, 9, 1, 2, kNow + 50};
    seeds.push_back(events + Message(25033, Fields().rec(week)) + watch.str() + Writer().u8(4).u8(5).u8(1).u8(10).str());
    // The term attendance joined on day 2 of 3, its next day counted down, taps.
    TERM_EVENT_INFO term{};
    term.eventSeq = 3;
    term.eventKind = 115;
    term.joinCount = 2;
    term.resetDate = kNow + 3600;
    term.nextJoinDate = kNow + 600;
    seeds.push_back(events + Message(23025, Fields().rec(term).i32(0)) + watch.str() + Writer().u8(2).i32(700).u8(1).u8(20).u8(5).str());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::RunSteps<Harness>(data, size);
}
