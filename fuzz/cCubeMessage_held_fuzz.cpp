// @file Fuzzes the cube message handler over cubes it holds: item, cube and notification tables loaded, the cube
// queue shown, reward mails in the mailbox; the input is a sequence of steps (messages, frames, clock, mails,
// the reveal's mail chain, slot commands).
//
// Steps (first byte modulo 8): 0 a message (a byte choosing the id, then the body), 1 frames (a byte: count),
// 2 the clock moves on (u16 seconds), 3 a reward mail (uid byte, item id, i64 amount), 4 the received mail's goods
// go into the reveal, 5 the next reward mail is asked for, 6 a slot command (a byte: slot), 7 the queue is shown
// or taken away.
#include <cstring>
#include <string>
#include <vector>

#include "core/cSceneManager.h"
#include "fuzz/FuzzFixture.h"
#include "fuzz/FuzzSteps.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTaps.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"
#include "items/cCubeMessage.h"
#include "platform/cKZPush.h"
#include "social/cMailBox.h"
#include "tests/data/ClientPushFixture.h"
#include "tests/items/CubeQueueFixture.h"
#include "tests/items/RevealFiles.h"
#include "tests/net/WireBytes.h"
#include "ui/cNavigationSystem.h"

namespace {

const int kIds[] = {cCubeMessage::kCubeList,      cCubeMessage::kCubeGet,          cCubeMessage::kAssemblyBegin,
                    cCubeMessage::kAssemblyEnd,   cCubeMessage::kOpenImmediately, cCubeMessage::kCurrencyOvercharge};
constexpr int kMaxSteps = 64;

class Harness : public fuzzsupport::FixtureState<itemstest::CubeQueueFixture> {
public:
    static constexpr int64_t kStart = kNow;  ///< the clock at the start of every input

    void begin() {
        setUpFixture();
        // The cube items carry their name keys, so the ready notifications are made.
        _ITEM_INFO bean = Item(kBean, 1);
        _ITEM_INFO won = Item(kWon, 1);
        std::strncpy(bean.nameKey, "i_bean", sizeof(bean.nameKey) - 1);
        std::strncpy(won.nameKey, "i_won", sizeof(won.nameKey) - 1);
        loadItems({bean, won, Item(7, 1), Item(8, 1)});
        loadTexts({{"t_cube", "##ITEMNAME## is open"}, {"t_msg", "Start ##USERNAME##"}, {"i_bean", "Gold bean"},
                   {"i_won", "Won bean"}, {"mg2040", "##DISPLAYTIME2##"}});
        std::vector<ClientPush> rows;
        for (int slot = 0; slot < 4; ++slot) {
            rows.push_back(clientpush::Row(cCubeMessage::kPushReady + slot, "t_cube", {"t_cube"}, 1, slot % 2));
            rows.push_back(clientpush::Row(cCubeMessage::kPushReadyLater + slot, "t_cube", {"t_cube"}, 24));
        }
        rows.push_back(clientpush::Row(cCubeMessage::kPushWaiting, "t_msg", {"t_msg"}, 5));
        if (!writeFile("Data/Clientpush.dat", clientpush::File(rows)) ||
            !tables->LoadClientPushData("Data/Clientpush.dat") ||
            !writeSpr(V49ChestOpenPopup::kFile, itemstest::RevealLayouts()) ||
            !writeSpr(V49ChestOpenPopup::kCommonFile, itemstest::RevealCommonLayouts()) ||
            !writeFile("Data/CardPackSpr.dat", itemstest::CardPackRows()) ||
            !tables->LoadCardPackSprData("Data/CardPackSpr.dat"))
            std::abort();
        cKZPush::setGameEnable(true);
        global()->setIsLogin(true);
    }

    /// Back to no cubes, no reveal, no mails, the queue shown and the clock at its start.
    void reset() {
        m_now = kNow;
        gfx::Clock::setWallSeconds(m_now);
        hide();
        if (V49ChestOpenPopup* reveal = V49ChestOpenPopup::isAlive) reveal->removeFromParentAndCleanup(true);
        if (gfx::Node* popups = cSceneManager::sharedClass()->getCurScenePopupLayer())
            popups->stopActionByTag(cCubeMessage::kRevealActionTag);
        gfx::test::stepFrames(1, 0.05f);
        inventory()->ClearCubeItemList();
        cMailBox::sharedClass()->initialize();
        global()->setIsDirectRecieve(false);
        global()->setShowCubeInventoryFull(false);
        global()->m_stDirectGetMailBoxInfo = MailBoxInfo{};
        cNavigationSystem::sharedClass()->clearCurrencyType();
        // The handler's own mail list: an opening answer without mails empties it.
        fuzztaps::Deliver(handler(), cCubeMessage::kOpenImmediately, nettest::Fields().i32(0).i32(0).u16(0).str());
        net->clearSentMessages();
        m_layer = shown();
    }

    void run(fuzzsteps::Reader& in) {
        fuzzsteps::ScreenSteps steps(in);
        steps.run(kMaxSteps, 8, [&](int kind) {
            switch (kind) {
                case 0: steps.deliver(kIds, handler()); break;
                case 1: steps.frames(40, 0.05f); break;
                case 2:
                    m_now += in.u16();
                    gfx::Clock::setWallSeconds(m_now);
                    break;
                case 3: {
                    MailBoxInfo mail{};
                    mail.mailUID = 500 + in.u8() % 8;
                    mail.itemInfoUID = in.i32();
                    mail.currencyValue = in.i64();
                    mail.limitDatetime = m_now + 3600;
                    cMailBox::sharedClass()->AddMailboxInfo(mail);
                    break;
                }
                case 4: handler()->DirectGetEffectForGoodsCubeRewardPopup(); break;
                case 5: handler()->DirectGetProcCubeRewardPopup(nullptr); break;
                case 6: {
                    std::string name = "<btn>queue" + std::to_string(in.u8() % 5);
                    if (m_layer && magicBeanLayer::displayLayer == m_layer) m_layer->OnCommand(nullptr, &name[0]);
                    break;
                }
                case 7:
                    if (magicBeanLayer::displayLayer) hide();
                    else m_layer = shown();
                    break;
            }
        });
        gfx::test::stepFrames(10, 0.1f);
    }

    static cCubeMessage* handler() { return cSceneManager::sharedClass()->getCubueMessageClass(); }

private:
    void hide() {
        if (magicBeanLayer* layer = magicBeanLayer::displayLayer) layer->removeFromParentAndCleanup(true);
        m_layer = nullptr;
    }

    int64_t m_now = kNow;
    magicBeanLayer* m_layer = nullptr;  ///< the shown queue (owned by the scene)
};

std::string Message(int id, const nettest::Fields& body) { return fuzzsteps::MessageStep(kIds, id, body.str()); }

std::string Cubes(int count, int64_t firstOpen, bool list) {
    nettest::Fields body;
    if (list) body.u16(static_cast<uint16_t>(count));
    else body.i32(count);
    for (int i = 0; i < count; ++i) {
        CUBE_INFO cube{};
        cube.cubeUID = i + 1;
        cube.cubeStockID = i % 2 ? 901 : 900;
        cube.slotNum = i;
        cube.rewardTableIndex = 1;
        cube.completeTime = i == 0 ? firstOpen : 0;
        body.rec(cube);
    }
    return fuzzsteps::Writer().u8(0).pick(kIds, list ? int{cCubeMessage::kCubeList} : int{cCubeMessage::kCubeGet}).body(body.str());
}

}  // namespace

ORVITH_FUZZ_INIT() { fuzzsupport::Kept<Harness>(); }

ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    const int64_t now = Harness::kStart;
    const std::string frames = fuzzsteps::Writer().u8(1).u8(30);
    // Four cubes held, one started; it grows, is opened and its two reward mails fill the reveal.
    seeds.push_back(Cubes(4, 0, true) + Message(18040, Fields().i64(1).i64(now + 3600).i32(1).i32(0)) + frames +
                    fuzzsteps::Writer().u8(2).u16(3600).u8(3).u8(1).i32(9).i64(100).u8(3).u8(2).i32(10).i64(5).str() +
                    Message(18041, Fields().i64(1).i32(0).u16(2).i64(501).i64(502)) + frames +
                    fuzzsteps::Writer().u8(4).u8(1).u8(40).u8(4).u8(1).u8(40).u8(6).u8(2).str());
    // A new cube while three wait (the waiting reminder), then a second that fills the queue in a game.
    seeds.push_back(Cubes(1, 0, false) + Cubes(3, 0, false) + frames + fuzzsteps::Writer().u8(6).u8(1).str());
    // Open at once: the reveal of the chest and its mail chain; then the currency overcharge.
    seeds.push_back(fuzzsteps::Writer().u8(3).u8(3).i32(0).i64(50).str() +
                    Message(25129, Fields().i32(7).i32(0).u16(2).i64(503).i64(-1)) + frames +
                    fuzzsteps::Writer().u8(4).u8(1).u8(40).u8(5).str() + Message(25102, Fields().i32(2).i64(0)));
    // A ready cube, the queue taken away and shown again, a slot command.
    seeds.push_back(Cubes(2, now - 10, true) + Message(18040, Fields().i64(2).i64(now + 60).i32(1).i32(0)) + frames +
                    fuzzsteps::Writer().u8(7).u8(7).u8(6).u8(0).u8(6).u8(1).str());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::RunSteps<Harness>(data, size);
}
