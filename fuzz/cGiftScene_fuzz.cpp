// @file Fuzzes the mailbox popup over the mails and hearts the server sends: the lobby's mail and heart messages
// fill the mailbox while the popup is open or not, its tabs, rows and receive buttons are tapped, receive-all runs
// on the answers to its requests, the list pages at its end and the rows count down on the clock.
//
// Steps (first byte modulo 8): 0 a lobby message (a byte choosing the id, then the body), 1 frames (a byte:
// count), 2 the server clock moves on (u16 seconds), 3 the popup is opened again, 4 a tap on a button shown (a
// byte: which), 5 the list is scrolled to its end, 6 the answer to the last receive request (i32, i32: the rank
// values), 7 Back on the topmost popup.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FuzzFixture.h"
#include "fuzz/FuzzSteps.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTaps.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Event.h"
#include "lobby/cLobbyScene.h"
#include "tests/net/WireBytes.h"
#include "tests/social/GiftSceneFixture.h"
#include "tests/text/UtilTablesFixture.h"

namespace {

const int kIds[] = {25019, 18007, 20006, 20001, 20002, 18003, 18004};
constexpr int kMaxSteps = 64;

class Harness : public fuzzsupport::FixtureState<mailtest::GiftSceneFixture> {
public:
    void begin() {
        setUpFixture();
        // Item rows of the mails' goods (a gold item, a cube, a card).
        utiltest::TestTables* tables = utiltest::InstallTestTables();
        std::vector<_ITEM_INFO> items(3);
        const int kinds[][2] = {{50, 7}, {51, 26}, {52, 2}};
        for (size_t i = 0; i < items.size(); ++i) {
            items[i].itemInfoUID = kinds[i][0];
            items[i].itemType = kinds[i][1];
        }
        if (!writeFile("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(items[0]))) ||
            !tables->getTarnelItem()->LoadItemInfoList("Data/ItemList.dat"))
            std::abort();
        m_lobby = cLobbyScene::node();
    }

    /// An empty mailbox, no popup, the clock at its start.
    void reset() {
        m_now = mailtest::kNow;
        global->setServerTime(m_now);
        popups()->removeAllChildrenWithCleanup(true);
        gfx::test::stepFrames(1, 0.05f);
        box->initialize();
        cSingleton<cMailBoxReceiver>::sharedClass()->initialize();
        global->setIsDirectRecieve(false);
        global->setDirectReciveMailUID(0);
        net->clearSentMessages();
    }

    void run(fuzzsteps::Reader& in) {
        fuzzsteps::ScreenSteps steps(in);
        steps.run(kMaxSteps, 8, [&](int kind) {
            switch (kind) {
                case 0: steps.deliver(kIds, m_lobby.get()); break;
                case 1: steps.frames(40, 0.05f); break;
                case 2:
                    m_now += in.u16();
                    global->setServerTime(m_now);
                    break;
                case 3: cGiftScene::show(); break;
                case 4: steps.tap(popups(), lobby()); break;
                case 5:
                    if (cGiftScene* popup = cGiftScene::getShowPopup()) popup->scrollLayerScrolling(false, true);
                    break;
                case 6: {
                    const int32_t rankA = in.i32();
                    const int32_t rankB = in.i32();
                    const std::vector<std::string> asked = sent(10011);
                    if (asked.empty() || asked.back().size() < 8) break;
                    int64_t uid = 0;
                    std::memcpy(&uid, asked.back().data(), sizeof uid);
                    receive(18007, nettest::Fields().i64(uid).i32(rankA).i32(rankB).str());
                    break;
                }
                case 7: fuzztaps::BackOnTop(popups()); break;
            }
        });
        gfx::test::stepFrames(10, 0.1f);
    }

private:
    void receive(int id, const std::string& body) { fuzztaps::Deliver(m_lobby.get(), id, body); }

    gfx::RefPtr<cLobbyScene> m_lobby;  ///< the receiver of the lobby's messages (not shown)
    int64_t m_now = mailtest::kNow;
};

std::string Message(int id, const nettest::Fields& body) { return fuzzsteps::MessageStep(kIds, id, body.str()); }

/// A mail page (25019) of the mails with the per-type counts of their currencies.
std::string MailPage(int32_t total, const std::vector<_MailBoxInfo>& mails) {
    nettest::Fields body;
    body.i32(total).i32(static_cast<int32_t>(mails.size() * sizeof(_MailBoxInfo))).i32(static_cast<int32_t>(mails.size()));
    int32_t counts[cMailBox::kCurrencyTypeCount] = {};
    for (const _MailBoxInfo& mail : mails) {
        body.rec(mail);
        if (mail.currencyType > 0 && mail.currencyType < cMailBox::kCurrencyTypeCount) ++counts[mail.currencyType];
    }
    body.i32(0).rec(counts);
    return Message(25019, body);
}

std::string HeartPage(int32_t total, const std::vector<_ReceiveSPointTable>& hearts) {
    nettest::Fields body;
    body.i32(total).i32(static_cast<int32_t>(hearts.size() * sizeof(_ReceiveSPointTable))).i32(static_cast<int32_t>(hearts.size()));
    for (const _ReceiveSPointTable& heart : hearts) body.rec(heart);
    return Message(20002, body);
}

}  // namespace

ORVITH_FUZZ_INIT() { fuzzsupport::Kept<Harness>(); }

ORVITH_FUZZ_SEEDS(seeds) {
    using fuzzsteps::Writer;
    using mailtest::Mail;
    _MailBoxInfo card = Mail(13, 0, 0);
    card.itemInfoUID = 52;
    const std::string mails = MailPage(30, {Mail(11, 5, 100), Mail(12, 2, 7, mailtest::kNow + 90), card, Mail(14, 4, 3)});
    const std::string hearts = HeartPage(2, {mailtest::Heart(21, 901, "ann"), mailtest::Heart(22, 902, "bob")});
    // The mails listed, receive-all tapped and confirmed, its answers one by one, the result popup, more taps.
    Writer receiveAll;
    receiveAll.u8(3).u8(1).u8(10);
    for (int tap = 0; tap < 6; ++tap) {
        receiveAll.u8(4).u8(static_cast<uint8_t>(tap)).u8(1).u8(8).u8(6).i32(0).i32(0).u8(1).u8(8);
    }
    seeds.push_back(mails + receiveAll.str());
    // Hearts: the heart tab, collect all and the send-back offer, the rows' count-down past their time-out.
    Writer heartTab;
    heartTab.u8(3);
    for (int tap = 0; tap < 6; ++tap) heartTab.u8(4).u8(static_cast<uint8_t>(tap * 2)).u8(1).u8(8);
    heartTab.u8(2).u16(60000).u8(1).u8(30).u8(7);
    seeds.push_back(hearts + mails + heartTab.str());
    // Paging at the list's end, a delivered mail and a single receive with its answer, the send lists.
    _MailBoxInfo delivered = Mail(15, 5, 1000);
    seeds.push_back(mails + Writer().u8(3).u8(5).str() + Message(20006, nettest::Fields().i64(0).i32(0).rec(delivered)) +
                    Message(20001, nettest::Fields().u16(0)) + Writer().u8(4).u8(3).u8(6).i32(1).i32(2).u8(7).str());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::RunSteps<Harness>(data, size);
}
