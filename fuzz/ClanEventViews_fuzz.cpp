// @file Fuzzes the clan's event views over what the server sends: the golden-key chest widget and reward view, the
// item request list and request popups, the request/receive button, the donation-point and request-guide balloons.
// The player is a clan member with a ranking tier, owned cards and the tables of chests and requests; the lobby's
// event messages give the golden-key (143) and item-support (146) events, the clan scenes' answers the clan, its
// members and the donation state. The views are made, counted down on the clock, animated and tapped.
//
// Steps (first byte modulo 7): 0 a message (a byte choosing the id, then the body), 1 a view is made (a byte:
// which), 2 frames (a byte: count), 3 the server clock moves on (i32 seconds), 4 a tap on a button shown (a byte:
// which), 5 the chest counts in the keys of the last game (i32 keys), 6 the request list's one-second check runs.
#include <string>
#include <vector>

#include "clan/cClanChestWidget.h"
#include "clan/cClanDonateStateUi.h"
#include "clan/cClanHomeScene.h"
#include "clan/cClanInfoRewardLayer.h"
#include "clan/cClanMainScene.h"
#include "clan/cClanRequestItemListPopup.h"
#include "fuzz/FuzzFixture.h"
#include "fuzz/FuzzSteps.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTaps.h"
#include "host/engine/EngineTestHooks.h"
#include "lobby/cLobbyScene.h"
#include "tests/clan/ClanItemFixture.h"
#include "tests/net/WireBytes.h"
#include "ui/create_func.h"

namespace {

/// The lobby's event messages, the clan main scene's clan and member answers, the clan home's answers.
const int kIds[] = {18031, 18033, 18032, 18034, 18036, 25134, 25136, 25137, 25138, 25152, 25153,
                    25146, 25204, 25205, 25206, 25207, 25208};
const int kLobbyIds[] = {18031, 18033, 18032, 18034, 18036};
const int kMainIds[] = {25134, 25136, 25137, 25138, 25152, 25153};
constexpr int kMaxSteps = 48;
constexpr int kViewTag = 4712;
constexpr int kChestGroup = 7;

class Harness : public fuzzsupport::FixtureState<clanitemtest::ClanRequestTest> {
public:
    void begin() {
        setUpFixture();
        Q7SprWriter room;
        room.sheet(32, 16);
        room.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        room.scene("tail", 500).cell(-5, -5, 5, 5, -1, 0).bound(0, {-5, -5}, {5, 5});
        clantest::AddChestScenes(room);
        clantest::AddRequestButtonScenes(room);
        auto& points = room.multiScene("item_balloon", 1000);
        points.bound(0, {0, 0}, {300, 100});
        utiltest::TextTrack(points, "<bound>", 0, 100, 300, 0);
        msgbox_test::balloonFrameTracks(points);
        for (const char* name : {"<_text>count", "<_text>time"}) utiltest::TextTrack(points, name, 10, 90, 290, 10);
        const stFAMILYCHESTINFO chests[] = {{kChestGroup, 0, 0, 100}, {kChestGroup, 1, 10, 101}, {kChestGroup, 2, 30, 102},
                                            {kChestGroup, 3, 60, 103}};
        if (!writeClanLayouts() || !writeSpr("spr/clan_room.q7spr", room) ||
            !writeSpr("spr/gauge01.q7spr", clantest::ChestGauges()) ||
            !writeFile("Data/FamilyChestinfo.dat", std::string(reinterpret_cast<const char*>(chests), sizeof chests)) ||
            !tables->LoadFamilyChestInfo("Data/FamilyChestinfo.dat"))
            std::abort();
        ownCards({1, 2, 3, 4}, 3);
        loadRequests({{clanitemtest::kCard, 1, 3, 1001, 0, 1}, {clanitemtest::kCard, 2, 3, 1002, 1, 1},
                      {clanitemtest::kAccessory, 3, 3, 41, 0, 1}});
        loadTexts({{"mgi11033", "Lv ##CURRENTBOXLV##/##MAXBOXLV##"}, {"mgi11034", "##CURRENTKEYCNT##/##LEVELUPKEYCNT##"},
                   {"mgi11113", "##DISPLAYTIME2##"}, {"mg12057", "##DISPLAYTIME2##"}, {"mgi11108", "left"}});
        options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_Request_Item_Cooltime, 90);
        m_start = now;
        m_lobby = cLobbyScene::node();
        m_main = cClanMainScene::node();
        m_home = cClanHomeScene::node();
    }

    /// No views, no events, the clan of the player without keys, the clock at its start.
    void reset() {
        now = m_start;
        gfx::Clock::setWallSeconds(now);
        global->setServerTime(now);
        lobby()->removeChildByTag(kViewTag, true);
        popups()->removeAllChildrenWithCleanup(true);
        gfx::test::stepFrames(1, 0.05f);
        global->getInventory()->setEventInfo({});
        global->getInventory()->ClearEventUserInfo();
        joinAs(FM_GRADE_MASTER);
        clans->setGameChestKeyReward(0);
        net->clearSentMessages();
    }

    void run(fuzzsteps::Reader& in) {
        fuzzsteps::ScreenSteps steps(in);
        steps.run(kMaxSteps, 7, [&](int kind) {
            switch (kind) {
                case 0:
                    steps.message(kIds, [&](int id, const std::string& body) {
                        cSceneBase* receiver = fuzzsteps::Among(kLobbyIds, id)  ? static_cast<cSceneBase*>(m_lobby.get())
                                               : fuzzsteps::Among(kMainIds, id) ? static_cast<cSceneBase*>(m_main.get())
                                                                                : static_cast<cSceneBase*>(m_home.get());
                        fuzztaps::Deliver(receiver, id, body);
                    });
                    break;
                case 1: makeView(in.u8() % 6); break;
                case 2: steps.frames(60, 0.05f); break;
                case 3:
                    now += in.i32();
                    gfx::Clock::setWallSeconds(now);
                    global->setServerTime(now);
                    break;
                case 4: steps.tap(popups(), lobby()); break;
                case 5: {
                    const int32_t keys = in.i32();
                    if (auto* chest = dynamic_cast<cClanChestWidget*>(lobby()->getChildByTag(kViewTag))) {
                        clans->setGameChestKeyReward(keys);
                        chest->startKeyAppearAnimation();
                    }
                    break;
                }
                case 6:
                    if (auto* list = dynamic_cast<cClanRequestItemListPopup*>(popups()->getChildByTag(cClanRequestItemListPopup::kTag)))
                        list->onUpdate(1.0f);
                    break;
            }
        });
        gfx::test::stepFrames(10, 0.1f);
    }

private:
    /// Replaces the shown view by a new one of the kind.
    void makeView(int kind) {
        lobby()->removeChildByTag(kViewTag, true);
        gfx::Node* view = nullptr;
        switch (kind) {
            case 0:
                if (cClanChestWidget* chest = cClanChestWidget::node()) {
                    chest->setData();
                    view = chest;
                }
                break;
            case 1: view = create_func<cClanInfoMeRewardLayer>::create(); break;
            case 2:
                if (cClanDonateStateUi* button = cClanDonateStateUi::node()) {
                    button->updateStatus();
                    view = button;
                }
                break;
            case 3: view = cClanDonatePointWidget::create(); break;
            case 4: view = cClanRequestItemInfoWidget::create(); break;
            case 5:
                popups()->removeChildByTag(cClanRequestItemListPopup::kTag, true);
                if (cClanRequestItemListPopup* list = cClanRequestItemListPopup::node())
                    popups()->addChild(list, 0, cClanRequestItemListPopup::kTag);
                return;
        }
        if (view) lobby()->addChild(view, 0, kViewTag);
    }

    gfx::RefPtr<cLobbyScene> m_lobby;     ///< the receiver of the lobby's event messages (not shown)
    gfx::RefPtr<cClanMainScene> m_main;   ///< the receiver of the clan and member answers (not shown)
    gfx::RefPtr<cClanHomeScene> m_home;   ///< the receiver of the clan home's answers (not shown)
    int64_t m_start = 0;                  ///< the clock at the start of every input
};

_EVENT_INFO_CL Event(int64_t seq, int kind, int64_t start, int64_t end, int64_t limit, int value) {
    _EVENT_INFO_CL event{};
    event.EVENT_SEQ = seq;
    event.KIND = kind;
    event.STATE = 1;
    event.START_DATETIME = start;
    event.END_DATETIME = end;
    event.GET_LIMIT_DATETIME = limit;
    event.nValue1 = value;
    event.CONDITION_OPTION[0] = value;
    return event;
}

std::string Message(int id, const nettest::Fields& body) { return fuzzsteps::MessageStep(kIds, id, body.str()); }

}  // namespace

ORVITH_FUZZ_INIT() { fuzzsupport::Kept<Harness>(); }

ORVITH_FUZZ_SEEDS(seeds) {
    using fuzzsteps::Writer;
    const int64_t now = clanitemtest::DayOf(false);
    const std::string events =
        Message(18033, nettest::Fields().u16(2).rec(Event(9, 143, now - 100, now + 1000, now + 500, kChestGroup))
                           .rec(Event(3, 146, now - 100, now + 10, now + 10, clanitemtest::kGroup)));
    Writer taps;
    for (int tap = 0; tap < 6; ++tap) taps.u8(4).u8(static_cast<uint8_t>(tap * 2)).u8(2).u8(10);
    // The chest widget, the keys of a game counted in level by level, the gathering phase, the claim.
    seeds.push_back(events + Writer().u8(1).u8(0).u8(5).i32(25).u8(2).u8(50).u8(3).i32(600).u8(2).u8(30).str() + taps.str());
    // The reward view of the own clan and its refresh; the request/receive button counting down.
    seeds.push_back(events + Writer().u8(1).u8(1).u8(2).u8(20).str() + taps.str() +
                    Writer().u8(1).u8(2).u8(2).u8(30).u8(3).i32(100).u8(2).u8(30).str() + taps.str());
    // The request list and a request popup, the event's end closing the list, the balloons.
    seeds.push_back(events + Writer().u8(1).u8(5).str() + taps.str() +
                    Writer().u8(3).i32(20).u8(6).u8(2).u8(30).u8(1).u8(3).u8(2).u8(20).u8(1).u8(4).u8(2).u8(10).str());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::RunSteps<Harness>(data, size);
}
