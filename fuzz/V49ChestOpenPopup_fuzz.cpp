// @file Fuzzes the reward reveal popup through its whole life: a chest of the type the first byte chooses is
// attached to the lobby's popup layer, then the input's steps feed it (inserts, currency fly-ins, the insert
// phase's end), let time pass (its animations, gauge ticks and time-outs) and press what a player presses.
//
// Steps (first byte modulo 11): 0 an insert (kind byte, item byte, i64 count, new byte), 1 a currency fly-in (type
// byte, i32 count), 2 a lucky-pack mark (item byte), 3 the insert phase ends, 4 frames (a byte: count), 5 a tap on
// a button shown (a byte: which), 6 Back, 7 a disconnect, 8 a reconnect (a byte: success), 9 the time-out handler
// (a byte: seconds), 10 a touch.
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
#include "items/cMyItemAccDetailPopup.h"
#include "tests/items/RevealFiles.h"
#include "tests/net/WireBytes.h"
#include "tests/text/UtilTablesFixture.h"

namespace {

constexpr int kChest = 700;   ///< a chest item
constexpr int kCard = 5001;   ///< a card item of character 7, owned
constexpr int kNewCard = 5002;  ///< a card item of character 7, not owned
constexpr int64_t kNow = 1900000000;
constexpr int kMaxSteps = 64;

const int kChestTypes[] = {V49ChestOpenPopup::CHEST_TYPE_DRAW, V49ChestOpenPopup::CHEST_TYPE_ACCESSORY,
                           V49ChestOpenPopup::CHEST_TYPE_CUBE};
const int kKinds[] = {V49ChestOpenPopup::CHEST_ITEM_CARD, V49ChestOpenPopup::CHEST_ITEM_ACCESSORY,
                      V49ChestOpenPopup::CHEST_ITEM_OTHER, 0};
const int kItems[] = {kCard, kNewCard, 41, 42, 9, 10, kChest, -1};

class Harness : public fuzzsupport::FixtureState<utiltest::UtilTablesFixture> {
public:
    void begin() {
        setUpFixture();
        _ITEM_INFO chest = Item(kChest, 1);
        chest.sellPrice = 10;
        loadItems({chest, Item(kCard, 2, 7), Item(kNewCard, 2, 7), Item(9, 7), Item(10, 7)});
        addCharacter(7, 5, {{10, 50}, {5, 25}});
        auto* skills = new utiltest::TestSkills();
        tables->m_pSkillMgr.reset(skills);
        cSingleton<cGlobal>::sharedClass()->getInventory()->setSkillManager(skills);
        for (int id : {41, 42}) {
            skills->add(id, {1, 10, 20});
            stLUCKY_ITEM_CLIENT_INFO client{};
            client.itemUID = id;
            tables->m_mapLuckyItemClientInfo[id] = client;
        }
        Q7SprWriter details = buttonAndPanelWriter();
        itemstest::RevealLayout(details, "Popup_acc_info_1", {});
        if (!writeSpr(V49ChestOpenPopup::kFile, itemstest::RevealLayouts()) ||
            !writeSpr(V49ChestOpenPopup::kCommonFile, itemstest::RevealCommonLayouts()) ||
            !writeSpr(cMyItemAccDetailPopup::kFile, details) ||
            !writeFile("Data/CardPackSpr.dat", itemstest::CardPackRows()) ||
            !tables->LoadCardPackSprData("Data/CardPackSpr.dat"))
            std::abort();
        tables->setClientOption(4, 55);  // gauge ticks of a fill
        cSingleton<cGlobal>::sharedClass()->setServerTime(kNow);
    }

    /// No reveal, the lobby shown, one owned card of 1 copy at level 1.
    void reset() {
        if (V49ChestOpenPopup* old = V49ChestOpenPopup::isAlive) old->removeFromParentAndCleanup(true);
        if (manager->getCurSceneID() != SCENE_LOBBY) {
            registerRecording({SCENE_LOBBY});
            showScene(SCENE_LOBBY);
        }
        gfx::test::stepFrames(2, 0.05f);
        V49ChestOpenPopup::isAlive = nullptr;
        V49ChestOpenPopup::openRequestTime = 0;
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        global->setIsDirectRecieve(false);
        global->getInventory()->ClearCardInven();
        stCARD_ITEM owned{1, kCard, 1, 1};
        global->getInventory()->AddCardItem(&owned);
        net->clearSentMessages();
    }

    void run(fuzzsteps::Reader& in) {
        gfx::RefPtr<V49ChestOpenPopup> popup(create_func<V49ChestOpenPopup>::create(in.pick(kChestTypes), kChest));
        if (!popup) std::abort();
        V49ChestOpenPopup::attachPopupLayer(popup.get());
        fuzzsteps::ScreenSteps steps(in);
        steps.run(kMaxSteps, 11, [&](int kind) {
            switch (kind) {
                case 0: {
                    const int kind = in.pick(kKinds);
                    const int item = in.pick(kItems);
                    const int64_t count = in.i64();
                    popup->insertItem(kind, item, count, (in.u8() & 1) != 0);
                    break;
                }
                case 1: {
                    _st_MailBoxReceviEffectInfo effect;
                    effect.m_type = static_cast<eMailboxEffectType>(in.u8() % 7);
                    effect.m_nCount = in.i32();
                    popup->insertCurrencyEffect(&effect);
                    break;
                }
                case 2: popup->insertLuckyFilterItemInfoUID(in.pick(kItems)); break;
                case 3: popup->doneInserItem(); break;
                case 4: steps.frames(60, 0.05f); break;
                case 5: steps.tap(lobby()->getPopupLayer(), lobby()); break;
                case 6: fuzztaps::Back(popup.get()); break;
                case 7: popup->onDisconnect(); break;
                case 8: popup->onReconnect((in.u8() & 1) != 0); break;
                case 9: popup->onTimeOutClose(static_cast<float>(in.u8())); break;
                case 10: popup->onTouchBegan(nullptr, nullptr); break;
            }
        });
        gfx::test::stepFrames(40, 0.5f);
    }
};

fuzzsteps::Writer Insert(fuzzsteps::Writer w, int kind, int item, int64_t count, bool isNew) {
    return w.u8(0).pick(kKinds, kind).pick(kItems, item).i64(count).u8(isNew ? 1 : 0);
}

}  // namespace

ORVITH_FUZZ_INIT() { fuzzsupport::Kept<Harness>(); }

ORVITH_FUZZ_SEEDS(seeds) {
    using fuzzsteps::Writer;
    const int draw = V49ChestOpenPopup::CHEST_TYPE_DRAW;
    // Two cards and goods revealed one by one with the gauge, the overview, a card's detail, OK.
    Writer cards = Insert(Insert(Insert(Writer().pick(kChestTypes, draw), 1, kCard, 2, false), 1, kNewCard, 3, true), 3, 9,
                          100, false);
    cards.u8(1).u8(0).i32(100).u8(3);
    for (int i = 0; i < 8; ++i) cards.u8(4).u8(40);
    cards.u8(5).u8(1).u8(4).u8(10).u8(5).u8(0).u8(4).u8(20);
    seeds.push_back(cards);
    // Accessories skipped to the overview; Back closes it.
    Writer accessories = Insert(Insert(Writer().pick(kChestTypes, V49ChestOpenPopup::CHEST_TYPE_ACCESSORY), 2, 41, 1, false),
                                2, 42, 1, true);
    accessories.u8(2).pick(kItems, 41).u8(3).u8(4).u8(25).u8(5).u8(1).u8(5).u8(2).u8(6).u8(4).u8(20);
    seeds.push_back(accessories);
    // A cube reveal waiting for its mails: the time-out, a disconnect and a reconnect.
    Writer cube = Insert(Writer().pick(kChestTypes, V49ChestOpenPopup::CHEST_TYPE_CUBE), 3, 10, 5, false);
    cube.u8(3).u8(4).u8(50).u8(7).u8(8).u8(1).u8(9).u8(20).u8(4).u8(50);
    seeds.push_back(cube);
    // One card: touches through the reveal, then again to close.
    Writer one = Insert(Writer().pick(kChestTypes, draw), 1, kCard, 1, false);
    one.u8(3).u8(4).u8(25).u8(10).u8(4).u8(40).u8(10).u8(5).u8(2);
    seeds.push_back(one);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::RunSteps<Harness>(data, size);
}
