// @file Fuzzes the reveal of a bought item: the shop's purchase answers (17002) for items of the table (card packs,
// dice, cubes, goods, real-money items) while the lobby is shown, the reveal they make then running on the clock,
// tapped, skipped with Back and touched through.
//
// Steps (first byte modulo 6): 0 a purchase answer (the body), 1 frames (a byte: count), 2 a tap on a button shown
// (a byte: which), 3 Back on the reveal, 4 a touch on the reveal, 5 the next purchase belongs to a direct receive
// from the mailbox (a byte: on or off).
#include <string>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "fuzz/FuzzFixture.h"
#include "fuzz/FuzzSteps.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTaps.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Event.h"
#include "items/V49ChestOpenPopup.h"
#include "shop/cGachaScene.h"
#include "tests/items/RevealFiles.h"
#include "tests/net/WireBytes.h"
#include "tests/text/UtilTablesFixture.h"

namespace {

constexpr int kPack = 700;   ///< a card pack bought with gold
constexpr int kCard = 5001;  ///< a card item of character 7, owned
constexpr int kMaxSteps = 48;
constexpr int64_t kNow = 1900000000;

class Harness : public fuzzsupport::FixtureState<utiltest::UtilTablesFixture> {
public:
    void begin() {
        setUpFixture();
        // The pack, a dice, a cube, goods, the unnamed type 22, a real-money item, a pack of another type.
        auto row = [](int id, int type, int currency) {
            _ITEM_INFO item = Item(id, type);
            item.currencyType = currency;
            item.sellPrice = 10;
            return item;
        };
        loadItems({row(kPack, 1, 5), row(801, 3, 5), row(802, 26, 2), row(803, 7, 5), row(804, 22, 5),
                   row(805, 1, 1), row(806, 46, 2), Item(kCard, 2, 7), Item(5002, 2, 7), Item(9, 7)});
        addCharacter(7, 5, {{10, 50}});
        if (!writeSpr(V49ChestOpenPopup::kFile, itemstest::RevealLayouts()) ||
            !writeSpr(V49ChestOpenPopup::kCommonFile, itemstest::RevealCommonLayouts()) ||
            !writeFile("Data/CardPackSpr.dat", itemstest::CardPackRows()) ||
            !tables->LoadCardPackSprData("Data/CardPackSpr.dat"))
            std::abort();
        cSingleton<cGlobal>::sharedClass()->setServerTime(kNow);
        m_shop = cGachaScene::node();
    }

    /// No reveal, one owned card, no direct receive.
    void reset() {
        if (V49ChestOpenPopup* old = V49ChestOpenPopup::isAlive) old->removeFromParentAndCleanup(true);
        popups()->removeAllChildrenWithCleanup(true);
        gfx::test::stepFrames(2, 0.05f);
        V49ChestOpenPopup::isAlive = nullptr;
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        global->setSkipEffectbyMail(false);
        global->setIsDirectRecieve(false);
        global->getInventory()->ClearCardInven();
        stCARD_ITEM owned{1, kCard, 1, 2};
        global->getInventory()->AddCardItem(&owned);
        net->clearSentMessages();
    }

    void run(fuzzsteps::Reader& in) {
        fuzzsteps::ScreenSteps steps(in);
        steps.run(kMaxSteps, 6, [&](int kind) {
            switch (kind) {
                case 0: fuzztaps::Deliver(m_shop.get(), 17002, in.body()); break;
                case 1: steps.frames(60, 0.05f); break;
                case 2: steps.tap(popups(), lobby()); break;
                case 3:
                    if (V49ChestOpenPopup* reveal = V49ChestOpenPopup::isAlive) fuzztaps::Back(reveal);
                    break;
                case 4:
                    if (V49ChestOpenPopup* reveal = V49ChestOpenPopup::isAlive) reveal->onTouchBegan(nullptr, nullptr);
                    break;
                case 5: cSingleton<cGlobal>::sharedClass()->setSkipEffectbyMail((in.u8() & 1) != 0); break;
            }
        });
        gfx::test::stepFrames(40, 0.5f);
    }

private:
    gfx::RefPtr<cGachaScene> m_shop;  ///< the receiver of the shop's answers (not shown)
};

/// A 17002 body: the bought item, the items added, the cards revealed and the cards stored.
std::string Bought(int item, const std::vector<int>& added, const std::vector<std::pair<int, int64_t>>& cards) {
    nettest::Fields body;
    body.i32(0).i32(item).i32(static_cast<int32_t>(added.size()));
    for (int id : added) {
        stTARNEL_ITEM row{};
        row.OwnedItemUID = 100 + id;
        row.ItemInfoUID = id;
        body.rec(row);
    }
    body.u8(0).i32(static_cast<int32_t>(cards.size())).i32(static_cast<int32_t>(cards.size()));
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& card : cards) {
            stCARD_ITEM row{};
            row.OwnedItemUID = card.first;
            row.nCard_ItemID = card.first;
            row.nCount = card.second;
            body.rec(row);
        }
    return fuzzsteps::Writer().u8(0).body(body.str());
}

}  // namespace

ORVITH_FUZZ_INIT() { fuzzsupport::Kept<Harness>(); }

ORVITH_FUZZ_SEEDS(seeds) {
    using fuzzsteps::Writer;
    Writer watch;
    for (int i = 0; i < 10; ++i) watch.u8(1).u8(40).u8(2).u8(static_cast<uint8_t>(i));
    // A card pack of two cards and goods: the reveal plays through and is tapped.
    seeds.push_back(Bought(kPack, {9}, {{kCard, 3}, {5002, 1}}) + watch.str());
    // Back and touches through a pack's reveal, a second purchase while it shows.
    seeds.push_back(Bought(kPack, {}, {{kCard, 1}}) + Writer().u8(1).u8(25).u8(3).u8(4).u8(1).u8(40).u8(4).str() +
                    Bought(806, {}, {{5002, 2}}) + watch.str());
    // A dice, goods, a cube, the unnamed type and a real-money item; a purchase of a mailbox receive.
    seeds.push_back(Bought(801, {801}, {}) + Bought(803, {803}, {}) + Bought(802, {}, {}) + Bought(804, {}, {}) +
                    Bought(805, {}, {}) + Writer().u8(5).u8(1).str() + Bought(kPack, {}, {{kCard, 1}}) + watch.str());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::RunSteps<Harness>(data, size);
}
