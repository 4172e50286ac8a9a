// @file Fuzzes the mileage shop popups over the shop state and purchase answers the server sends: offers of three
// cards in the table, the My Items scene's mileage messages (25117 the player's purchases and the reset time, 25118
// a purchase's result); the shop and buy popups are opened, tapped, their rows scrolled into view, their countdown
// run on the clock, and the buy popup's requests answered.
//
// Steps (first byte modulo 8): 0 a mileage message (a byte choosing the id, then the body), 1 the shop popup is
// opened, 2 frames and clock (a byte: seconds), 3 a tap on a button shown (a byte: which), 4 a row of the shop shown
// (a byte: which), 5 the answer to the last purchase request (i64: the card's count after it), 6 the connection
// comes back, 7 the clock jumps (i32 seconds).
#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "fuzz/FuzzFixture.h"
#include "fuzz/FuzzSteps.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTaps.h"
#include "host/engine/EngineTestHooks.h"
#include "items/cMyItemMain.h"
#include "net/cNet.h"
#include "support/SentRecord.h"
#include "tests/items/MileageFixture.h"
#include "tests/net/WireBytes.h"
#include "ui/CCQ7ScrollLayer.h"

namespace {

const int kIds[] = {25117, 25118};
constexpr int kMaxSteps = 48;

class Harness : public fuzzsupport::FixtureState<itemstest::MileagePopupFixture> {
public:
    void begin() {
        setUpFixture();
        const int cards[] = {itemstest::kCard, itemstest::kCardB, itemstest::kCardC};
        for (int id = 1; id <= 8; ++id) add(itemstest::Offer(id, cards[id % 3], id == 7 ? 3 : 0, 0, id % 4 + 1, 1, kPriceTable));
        m_items = cMyItemMain::node();
    }

    /// No purchases, no popup, the reset a day away, the points and the clock at their start.
    void reset() {
        m_now = kNow;
        gfx::Clock::setWallSeconds(m_now);
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        global->setServerTime(m_now);
        popups()->removeAllChildrenWithCleanup(true);
        gfx::test::stepFrames(1, 0.05f);
        global->SetMileageShopInfo({});
        global->setCardMileageShopNextResetTime(m_now + kResetPeriod);
        points(1000);
        cMileageShopPopup::m_sortType = 0;
        cMileageShopPopup::m_sortOrder = 0;
        net->clearSentMessages();
    }

    void run(fuzzsteps::Reader& in) {
        fuzzsteps::ScreenSteps steps(in);
        steps.run(kMaxSteps, 8, [&](int kind) {
            switch (kind) {
                case 0: steps.deliver(kIds, m_items.get()); break;
                case 1: cMileageShopPopup::create(); break;
                case 2: {
                    const int count = in.u8() % 30;
                    for (int i = 0; i < count; ++i) {
                        gfx::Clock::setWallSeconds(++m_now);
                        cSingleton<cGlobal>::sharedClass()->setServerTime(m_now);
                        gfx::test::stepFrames(4, 0.25f);
                    }
                    break;
                }
                case 3: steps.tap(popups(), lobby()); break;
                case 4: {
                    const size_t which = in.u8();
                    auto* shop = dynamic_cast<cMileageShopPopup*>(popupOf(cMileageShopPopup::kTag));
                    CCQ7ScrollLayer* list = shop ? shop->getControlAsCCQ7ScrollLayer("<scroll>scroll") : nullptr;
                    if (list && list->getItemCount() > 0)
                        shop->scrollOnChangeVisible(list->getItemByIndex(static_cast<int>(which % list->getItemCount())), true);
                    break;
                }
                case 5: answerPurchase(in.i64()); break;
                case 6: cMileageItemBuyPopup::releaseAfterReconnect(); break;
                case 7:
                    m_now += in.i32();
                    gfx::Clock::setWallSeconds(m_now);
                    cSingleton<cGlobal>::sharedClass()->setServerTime(m_now);
                    break;
            }
        });
        gfx::test::stepFrames(10, 0.5f);
    }

private:
    static constexpr int64_t kResetPeriod = cMileageShopPopup::kResetPeriod;

    void receive(int id, const std::string& body) { fuzztaps::Deliver(m_items.get(), id, body); }
    /// The server's answer to the last 15071: the offer bought once more and its card at `count` copies.
    void answerPurchase(int64_t count) {
        int32_t offer = 0;
        bool asked = false;
        for (const cNet::SentMessage& sent : net->getSentMessages())
            if (sent.id == 15071 && sent.bytes.size() >= 16 + 4) {
                std::memcpy(&offer, sent.bytes.data() + 16, sizeof offer);
                asked = true;
            }
        if (!asked) return;
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        _USER_MILEAGE_SHOP_INFO purchase{};
        purchase.itemId = offer;
        const _USER_MILEAGE_SHOP_INFO* held = global->GetUserMileageShopInof(offer);
        purchase.buyCount = held && held->buyCount < INT32_MAX ? held->buyCount + 1 : 1;
        purchase.periodTime = m_now;
        const auto row = offers().find(offer);
        stCARD_ITEM card{};
        card.nCard_ItemID = row != offers().end() ? cMileageShopPopup::ReadOffer(row->second).itemId : 0;
        const cCardTarnelItem* owned = global->getInventory()->GetCardItemForItemUID(card.nCard_ItemID);
        card.OwnedItemUID = owned ? owned->getOwnedItemUid() : 9000 + offer;
        card.nCount = count;
        receive(25118, nettest::Fields().rec(purchase).i32(0).i32(1).rec(card).str());
        net->clearSentMessages();
    }

    gfx::RefPtr<cMyItemMain> m_items;  ///< the receiver of the My Items scene's messages (not shown)
    int64_t m_now = kNow;
};

}  // namespace

ORVITH_FUZZ_INIT() { fuzzsupport::Kept<Harness>(); }

ORVITH_FUZZ_SEEDS(seeds) {
    using fuzzsteps::Writer;
    const int64_t now = 1800000000;
    _USER_MILEAGE_SHOP_INFO bought{};
    bought.itemId = 2;
    bought.buyCount = 1;
    bought.periodTime = now - 100;
    const std::string state = Writer().u8(0).pick(kIds, 25117).body(nettest::Fields().i64(now + 90).u16(1).rec(bought).str());
    // The shop opened, its rows shown, a tile's buy popup, a purchase and its answer, the countdown past the reset.
    Writer buy;
    buy.u8(1).u8(4).u8(0).u8(4).u8(1);
    for (int tap = 0; tap < 6; ++tap) buy.u8(3).u8(static_cast<uint8_t>(tap * 4)).u8(2).u8(1).u8(5).i64(3 + tap);
    buy.u8(2).u8(29).u8(2).u8(29).u8(2).u8(29).u8(2).u8(29);
    seeds.push_back(state + buy.str());
    // Sort buttons, an unanswered purchase released by a reconnect, a stray result.
    Writer sort;
    sort.u8(1);
    for (int tap = 0; tap < 8; ++tap) sort.u8(3).u8(static_cast<uint8_t>(tap * 3 + 1)).u8(2).u8(1);
    sort.u8(6).u8(0).pick(kIds, 25118).body(nettest::Fields().rec(bought).i32(0).i32(0).str()).u8(7).i32(86400 * 3).u8(2).u8(2);
    seeds.push_back(state + sort.str());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::RunSteps<Harness>(data, size);
}
