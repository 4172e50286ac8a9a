// @file Fuzzes the floating event banner over the notices the server sends: the banner table holds pages of both
// banner types and link kinds, the lobby's notice message (18030) gives the running banners; the banner is made
// in the lobby, turns its pages on the clock, counts its time down, is dragged and tapped.
//
// Steps (first byte modulo 6): 0 the notice message (the body), 1 a banner is made (a byte: its type), 2 frames (a
// byte: count), 3 the server clock moves on (i32 seconds), 4 a tap on a button shown (a byte: which), 5 a drag (a
// byte: signed points).
#include <cstdio>
#include <string>

#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "fuzz/FuzzFixture.h"
#include "fuzz/FuzzSteps.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTaps.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Touch.h"
#include "lobby/cLobbyScene.h"
#include "progress/cEventFloatingBanner.h"
#include "tests/net/WireBytes.h"
#include "tests/progress/BannerLayouts.h"
#include "tests/text/UtilTablesFixture.h"

namespace {

constexpr int64_t kNow = 1700000000;
constexpr int kMaxSteps = 48;
constexpr int kBannerTag = 4711;

class Harness : public fuzzsupport::FixtureState<utiltest::UtilTablesFixture> {
public:
    void begin() {
        setUpFixture();
        if (!writeSpr("spr/lobby.q7spr", bannertest::BannerFrame()) ||
            !writeSpr("spr/float_page.q7spr", bannertest::BannerPage()))
            std::abort();
        loadTexts({{"mg13003", "##DISPLAYTIME2##"}});
        // Banners 1 to 6 of types 0 and 1, with the plain, the dated (14, 16) and a shop link, one sold with stock.
        const int links[] = {0, 14, 16, 3, 0, 7};
        for (int number = 1; number <= 6; ++number) {
            auto* row = new sFloatBanner{};  // owned by the table holder
            row->eventNumber = number;
            row->osCheck = 2;
            row->eventType = number % 2;
            row->sort = number * 3 % 7;
            row->showMaxLevel = 999;
            row->linkType = links[number - 1];
            row->stockID = number == 5 ? 42 : -1;
            std::snprintf(row->sprName, sizeof(row->sprName), "%s", "spr/float_page");
            std::snprintf(row->mulitSceneName, sizeof(row->mulitSceneName), "%s", "page");
            std::snprintf(row->linkValue, sizeof(row->linkValue), "%d", 100 + number);
            tables->m_vecFloatBanner.push_back(row);
        }
        m_lobby = cLobbyScene::node();
    }

    /// No banner, no notices, the clock at its start.
    void reset() {
        m_now = kNow;
        gfx::Clock::setWallSeconds(m_now);
        cSingleton<cGlobal>::sharedClass()->setServerTime(m_now);
        lobby()->removeChildByTag(kBannerTag, true);
        popups()->removeAllChildrenWithCleanup(true);
        gfx::test::stepFrames(1, 0.05f);
        cSingleton<cGlobal>::sharedClass()->m_noticeFloatingBanner.clear();
        net->clearSentMessages();
    }

    void run(fuzzsteps::Reader& in) {
        fuzzsteps::ScreenSteps steps(in);
        steps.run(kMaxSteps, 6, [&](int kind) {
            switch (kind) {
                case 0: fuzztaps::Deliver(m_lobby.get(), 18030, in.body()); break;
                case 1: {
                    const int type = in.u8() % 2;
                    lobby()->removeChildByTag(kBannerTag, true);
                    cEventFloatingBanner* banner = cEventFloatingBanner::create();
                    if (banner && banner->init(type, "spr/lobby.q7spr", "banner_event")) lobby()->addChild(banner, 0, kBannerTag);
                    break;
                }
                case 2: steps.frames(60, 0.1f); break;
                case 3:
                    m_now += in.i32();
                    cSingleton<cGlobal>::sharedClass()->setServerTime(m_now);
                    break;
                case 4: steps.tap(popups(), lobby()); break;
                case 5: {
                    const auto dx = static_cast<float>(static_cast<int8_t>(in.u8()));
                    if (auto* banner = dynamic_cast<cEventFloatingBanner*>(lobby()->getChildByTag(kBannerTag))) {
                        gfx::Touch touch;
                        touch.setTouchInfo(1, 150, 50);
                        if (banner->onTouchBegan(&touch, nullptr)) {
                            touch.setTouchInfo(1, 150 + dx, 50);
                            banner->onTouchMoved(&touch, nullptr);
                            banner->onTouchEnded(&touch, nullptr);
                        }
                    }
                    break;
                }
            }
        });
        gfx::test::stepFrames(10, 0.1f);
    }

private:
    gfx::RefPtr<cLobbyScene> m_lobby;  ///< the receiver of the lobby's messages (not shown)
    int64_t m_now = kNow;
};

_NOTICE_INFO Banner(int number, int64_t start, int64_t end) {
    _NOTICE_INFO notice{};
    notice.NOTICE_SEQ = 7000 + number;
    notice.KIND = 10;
    notice.STATE = 1;
    notice.NOTICE_TYPE = 1;
    notice.START_DATETIME = start;
    notice.END_DATETIME = end;
    notice.SPEECH_BUBBLE_MAIN = number;
    return notice;
}

}  // namespace

ORVITH_FUZZ_INIT() { fuzzsupport::Kept<Harness>(); }

ORVITH_FUZZ_SEEDS(seeds) {
    using fuzzsteps::Writer;
    nettest::Fields notices;
    notices.u16(6);
    for (int number = 1; number <= 6; ++number) notices.rec(Banner(number, kNow - 10, kNow + 100 * number));
    const std::string listed = Writer().u8(0).body(notices.str());
    // The lobby's banner: pages turn, their times count down and run out, drags both ways, taps.
    seeds.push_back(listed + Writer().u8(1).u8(0).u8(2).u8(50).u8(5).u8(40).u8(2).u8(5).u8(5).u8(0xd0).u8(4).u8(0)
                                 .u8(3).i32(250).u8(2).u8(50).u8(4).u8(2).u8(3).i32(1000).u8(2).u8(20).str());
    // The other type, its links tapped; the notices replaced while the banner shows.
    seeds.push_back(listed + Writer().u8(1).u8(1).u8(4).u8(0).u8(2).u8(5).u8(4).u8(1).u8(4).u8(2).str() +
                    Writer().u8(0).body(nettest::Fields().u16(1).rec(Banner(2, kNow - 5, kNow + 5)).str())
                        .u8(2).u8(30).u8(1).u8(1).str());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::RunSteps<Harness>(data, size);
}
