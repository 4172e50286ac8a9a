// @file Tests of the My Items scene: start and scene options, the info panel, the special-ability order, the
// inventory area and queries, the accessory slot rules, the item results from bytes and the mileage check.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/cCallTrace.h"
#include "data/GlobalClientRecords.h"
#include "data/ModelWireRecords.h"
#include "data/cEventInfo.h"
#include "data/cPlayer.h"
#include "data/cSkillItem.h"
#include "data/cTarnelItem.h"
#include "host/engine/Clock.h"
#include "items/V49ChestOpenPopup.h"
#include "items/cMyItemAccInventory.h"
#include "items/cMyItemDiceDetailPopup.h"
#include "items/cMyItemDiceUpgradePopup.h"
#include "items/cMyItemMain.h"
#include "net/GlobalWireRecords.h"
#include "net/WireBytes.h"
#include "progress/cNoticeBox.h"
#include "rules/RgnTableRecords.h"
#include "rules/SkillRecords.h"
#include "support/SentRecord.h"
#include "support/ShownPlayBar.h"
#include "tests/items/CardWidgetFixture.h"
#include "tests/items/RevealFiles.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cNavigationSystem.h"

using nettest::Fields;

namespace {

// The uid SetUp writes into the user info as the equipped card. SetUp adds no card to the
// inventory, so a test that needs the card held must call ownCard with this uid first.
constexpr int64_t kCardUid = 901;
constexpr int64_t kDiceUid = 902;
constexpr int kDiceItem = 7001;
// The wall clock is pinned to this second, so event windows and mileage periods written relative
// to it give the same result on every run.
constexpr int64_t kNow = 1800000000;

// Builds a registered but not yet started scene on top of the card widget fixture. A test first
// prepares inventory, tables and switches, then calls start(), because the scene draws its panel
// from that state while it starts. Data added later needs an explicit redraw call or a server
// message.
class MyItemMainTest : public itemstest::CardWidgetFixture {
protected:
    void SetUp() override {
        CardWidgetFixture::SetUp();
        gfx::Clock::setWallSeconds(kNow);
        // The smart pointer in the tables takes ownership through reset(). The inventory and this
        // fixture keep plain pointers to the same object, so neither may delete it.
        skills = new utiltest::TestSkills();
        tables->m_pSkillMgr.reset(skills);
        inventory()->setSkillManager(skills);
        ASSERT_TRUE(writeMainFile());
        // Any scene already registered under this id is replaced by the one under test. It is then
        // fetched back through the manager, so the tests drive the same object that receives the
        // packets.
        manager->_RemoveScene(SCENE_MYITEMMAIN);
        manager->_InsertScene(SCENE_MYITEMMAIN, cMyItemMain::scene());
        scene = dynamic_cast<cMyItemMain*>(manager->GetSceneBase(SCENE_MYITEMMAIN));
        ASSERT_NE(scene, nullptr);
        // The ## names are placeholders the panel fills in. With a card at level 2,
        // "Lv.##CARDLEVEL##" must come out as "Lv.2". With one copy and a cost of three, the gauge
        // text becomes "1/3".
        loadTexts({{"mgi2161", "Lv.##CARDLEVEL##"},
                   {"mgi2159", "##CARDSTACKNUM##/##UPGRADENUM##"},
                   {"mg4547", "MAX"},
                   {"mgi2230", "dice ##DICELEVEL##"},
                   {"mgi2160", "luck ##CURRENTLUCK##+##DICELUCK##"},
                   {"mgi2162", "sale ##CURRENTDISCOUNT##+##DICEDISCOUNT##"},
                   {"cardname", "Hero"},
                   {"mg17036", "same effect"},
                   {"s6393", "opens at ##SLOTOPENLEVEL##"}});
        // Value initialisation zeroes everything not set below, so no dice is equipped and all
        // accessory slots hold uid 0, which the tests treat as empty. Gold 1000 and Coin 50 are
        // the balances the dice upgrade test counts down from.
        USERINFO user{};
        user.userUID = 77;
        user.DBConnectID = 5;
        user.stCharInfo.ownedItemUID = kCardUid;
        user.stCharInfo.itemInfoUID = itemstest::kCard;
        user.stCharInfo.nUpgradeLevel = 2;
        user.Gold = 1000;
        user.Coin = 50;
        global()->SetMyPlayerInfo(&user, nullptr);
    }
    void TearDown() override {
        // Items go first, then the borrowed skill manager pointer and the events. The pointer is
        // taken back before the base fixture tears down, so the inventory does not keep an address
        // that may no longer be valid.
        inventory()->ClearInven();
        inventory()->setSkillManager(nullptr);
        inventory()->setEventInfo({});
        // Drops the shared localize object together with the function switches that setFunctions
        // put into it, so a switch set by one test does not decide the panel in the next.
        CLocalizeManager::purgeSharedClass();
        CardWidgetFixture::TearDown();
        gfx::Clock::clearOverride();
    }

    static cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
    // Gives a reference to the live player record, not a copy. Tests write through it to prepare
    // equipment and read through it to see what a packet handler changed.
    static USERINFO& user() { return global()->GetMyPlayerInfo()->UI; }

    /// "spr/My_Item_main.q7spr": the main UI and both info panels with every control the scene draws.
    bool writeMainFile() {
        Q7SprWriter w;
        w.sheet(32, 16);
        for (const char* name : {"bg", "bg_homeskill", "bg_questskill", "btn"})
            w.scene(name, 500).cell(0, 0, 20, 10, -1, 0).bound(0, {0, 0}, {20, 10});
        auto& main = w.multiScene("new_main_select", 1000);
        main.bound(0, {0, 0}, {800, 600});
        utiltest::LayerTrack(main, "<layer>info", 0, 600, 400, 0);
        utiltest::LayerTrack(main, "<layer>popup", 400, 600, 800, 0);
        utiltest::LayerTrack(main, "<layer>icon", 400, 100, 800, 0);
        for (int n = 1; n <= 3; ++n) utiltest::ButtonTrack(main, "<btn>btn0" + std::to_string(n), 100.0f * n, 20);
        // Both panels get the same texts, layers and skill buttons. The accessory layers exist in
        // Info2 alone, which is how a test can tell the two panels apart.
        for (const char* panel : {"Info1", "Info2"}) {
            auto& info = w.multiScene(panel, 1000);
            info.bound(0, {0, 0}, {400, 600});
            for (const char* text : {"<text>name_character", "<text>txt_fortune", "<text>txt_Sale", "<text>txt_Lv",
                                     "<_text>txt_guage", "<_text>dice_lv"})
                utiltest::TextTrack(info, text, 0, 40, 200, 20);
            for (const char* layer : {"<layer>token", "<_layer>gauge", "<layer>Dice"})
                utiltest::LayerTrack(info, layer, 0, 100, 100, 0);
            // Control names count from 01 while the slot index in the code counts from 0, so index
            // 0 is skill_bg01 and index 4 is skill_bg05.
            for (int n = 1; n <= 5; ++n) {
                const std::string k = "0" + std::to_string(n);
                utiltest::LayerTrack(info, "<_layer>skill_icon" + k, 0, 50, 50, 0);
                utiltest::LayerTrack(info, "<_layer>eft_bg" + k, 0, 50, 50, 0);
                utiltest::ButtonTrack(info, "<btn>skill_bg" + k, 10.0f * n, 300);
            }
            // The layers acc01 to acc04 belong to the entries 0 to 3 of the player's
            // skillSlotinfo.
            if (std::string(panel) == "Info2")
                for (int n = 1; n <= 4; ++n) utiltest::LayerTrack(info, "<layer>acc0" + std::to_string(n), 0, 80, 80, 0);
        }
        auto& tip = w.multiScene("tooltip", 1000);
        tip.bound(0, {0, 0}, {200, 80});
        utiltest::LayerTrack(tip, "<layer>skill_icon", 0, 40, 40, 0);
        return writeSpr(cMyItemMain::kFile, w);
    }

    /// "spr/My_Item_dice.q7spr" with the dice detail and the upgrade result.
    bool writeDiceFile() {
        Q7SprWriter w;
        w.sheet(32, 16);
        itemstest::RevealLayout(w, "Popup_dice_info", {"<layer>dice"});
        itemstest::RevealLayout(w, "Upgrade_Complete_effect", {"<_layer>dice"});
        return writeSpr("spr/My_Item_dice.q7spr", w);
    }

    /// Sets regional function switches (id, on) through one switch document.
    static void setFunctions(std::initializer_list<std::pair<int, bool>> switches) {
        // The ASSERT macros below return from this helper but not from the calling test, so after
        // a failure here the test runs on with its switches unset.
        CLocalizeManager* localize = CLocalizeManager::sharedClass();
        std::string json;
        // Builds one JSON object: the first entry opens it, later entries start with a comma, and
        // the last brace is added at the call. Two switches, on and off, give
        // {"k1":{"Enable":1},"k2":{"Enable":0}}. The list must hold at least one switch, since the
        // opening brace comes with the first entry.
        for (const auto& [id, on] : switches) {
            const std::string key = localize->getFuncData(id).jsonKey;
            ASSERT_FALSE(key.empty()) << id;
            json += (json.empty() ? "{\"" : ",\"") + key + "\":{\"Enable\":" + (on ? "1}" : "0}");
        }
        ASSERT_TRUE(localize->recvFuncEnableInfoJSON((json + "}").c_str())) << json;
    }

    /// Makes scene 26 current and starts it with the scene option.
    void start(const char* option = "") {
        // The option has to be stored before StartScene, which picks the inventory from it. No
        // frame is stepped here, so a test that relies on cMyItemMain::shown() must call step()
        // once afterwards.
        showScene(SCENE_MYITEMMAIN);
        cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(SCENE_MYITEMMAIN, option);
        scene->StartScene();
    }
    void receive(int id, const Fields& body) {
        // The message is the header for the id followed by the body, and the size passed on is
        // that of the real buffer. A shortened body therefore reaches the handler with a
        // correspondingly short length. The string lives until the call returns.
        std::string message = nettest::Plain(static_cast<int16_t>(id), body.bytes());
        manager->RecvPacketProcess(&message[0], id, static_cast<int>(message.size()));
    }
    /// Every prefix of the body, shorter than the whole, changes nothing that `unchanged` checks.
    template <class Check>
    void shortBodiesChangeNothing(int id, const Fields& whole, Check unchanged) {
        // Sends lengths 0 up to size - 1, so a 12-byte body gives 12 messages. State is not reset
        // between them, and the first prefix that takes effect is reported with its length n. For
        // the check to mean anything, the whole body must carry values that differ from the
        // current state.
        const nettest::Bytes& bytes = whole.bytes();
        for (size_t n = 0; n < bytes.size(); ++n) {
            receive(id, Fields().bytes(bytes.data(), n));
            unchanged(n);
        }
    }
    std::string font(const char* name) {
        CCQ7Font* text = scene->getInfoUILayer() ? scene->getInfoUILayer()->getControlAsCCQ7Font(name) : nullptr;
        return text ? text->getText() : "<none>";
    }
    // The layer that holds the open inventory as a child. It is null before the scene starts and
    // after it ends, so tests check it before looking up child tags.
    gfx::Node* area() { return scene->getMainUILayer() ? scene->getMainUILayer()->getControl("<layer>popup") : nullptr; }
    cSkillItem* ownSkill(int64_t uid, int skill, int level = 1) {
        // The level given here is what getEnchantCount() later returns for the item.
        OWNED_SKILL_INFO record{uid, skill, level, 1};
        return inventory()->AddSkillItem(&record);
    }
    /// An accessory skill row with its main and second effect types.
    void addSkill(int skill, int mainType, int secondType) {
        // A second type of 0 stands for a skill with one effect. The equip test depends on both
        // types, since a shared effect may sit in the main type of one accessory and the second
        // type of another.
        SKILL_DETAIL_INFO first{};
        first.skillType = mainType;
        SKILL_DETAIL_INFO second{};
        second.skillType = secondType;
        skills->add(skill, first, second);
    }
    // Copies the item's record into the slot. From then on the slot and the inventory hold
    // separate data, so a handler that changes an accessory has to update both. The slot index is
    // not checked and must be 0 to 3.
    void equipSlot(int slot, cSkillItem* item) { user().skillSlotinfo[slot] = *item->GetSkillItem(); }
    void addEvent(int kind, int64_t startTime, int64_t endTime) {
        // The event is handed over to the inventory, and TearDown empties the event list. Start
        // and end are wall-clock seconds, to be given relative to kNow.
        auto* e = new cEventInfo();
        e->GetEventInfo().EVENT_SEQ = static_cast<int64_t>(1);
        e->GetEventInfo().KIND = static_cast<int32_t>(kind);
        e->GetEventInfo().START_DATETIME = startTime;
        e->GetEventInfo().END_DATETIME = endTime;
        inventory()->AddEventInfo(e);
    }

    // Borrowed from the scene manager and set in SetUp.
    cMyItemMain* scene = nullptr;
    // Borrowed as well; the tables own it.
    utiltest::TestSkills* skills = nullptr;
};

}  // namespace

// --- start, scene options, inventory area ---

TEST_F(MyItemMainTest, StartOpensTheInventoryOfTheSceneOption) {
    struct Row {
        const char* option;
        int shownTag;
    };
    // An empty option and an unknown one both fall back to the card inventory, tag 585.
    const Row rows[] = {{"", 585}, {"Card", 585}, {"Dice", 587}, {"Acc", 584}, {"other", 585}};
    for (const Row& row : rows) {
        start(row.option);
        ASSERT_NE(scene->getChildByTag(cMyItemMain::kTagMainUI), nullptr) << row.option;
        ASSERT_NE(area(), nullptr);
        // Looks for all three tags each time, so an inventory opened in addition to the right one
        // also fails the row.
        for (int tag : {584, 585, 587}) EXPECT_EQ(area()->getChildByTag(tag) != nullptr, tag == row.shownTag) << row.option;
        EXPECT_FALSE(scene->getMainUILayer()->getControl("<btn>btn01")->isVisible()) << "tabs off while one is open";
        // Maps the child tag to the type number the "tab" script command uses: 585 is 1, 584 is 2
        // and 587 is 3.
        const int type = row.shownTag == 585 ? 1 : row.shownTag == 584 ? 2 : 3;
        EXPECT_EQ(scene->onscriptCommandMessage("tab", type, 0), 1) << row.option;
        // type % 3 + 1 is the next type in the ring, 1 to 2, 2 to 3 and 3 to 1, so the command is
        // asked about an inventory that is not open and must answer 0.
        EXPECT_EQ(scene->onscriptCommandMessage("tab", type % 3 + 1, 0), 0) << row.option;
        EXPECT_EQ(scene->onscriptCommandMessage("whattab", 0, 0), 1);
        // Ending the scene inside the loop checks the clean-up and also lets the next row start
        // without leftovers from this one.
        scene->EndScene();
        EXPECT_EQ(scene->getChildByTag(cMyItemMain::kTagMainUI), nullptr);
        EXPECT_EQ(scene->getInfoUILayer(), nullptr);
        EXPECT_EQ(scene->onscriptCommandMessage("whattab", 0, 0), 0) << "no area";
    }
}

TEST_F(MyItemMainTest, AnInventoryAsksTheShownSceneToSwitchOnTheNextStep) {
    // With no scene shown, the request must be dropped and not kept for later. Otherwise the card
    // inventory opened below could be replaced by the dice one.
    cMyItemMain::later(&cMyItemMain::ShowMyItemDiceInventory);  // not shown yet: nothing happens
    start("Card");
    step(0.05f);  // the scene's first frame
    ASSERT_EQ(cMyItemMain::shown(), scene);
    // The request is carried out on the next step, not inside the call. An inventory can thus ask
    // for its own replacement from one of its handlers and still exist when that handler returns.
    cMyItemMain::later(&cMyItemMain::ShowMyItemDiceInventory);
    EXPECT_NE(area()->getChildByTag(585), nullptr) << "the asking inventory stays until the step";
    step(0.05f);
    EXPECT_EQ(area()->getChildByTag(585), nullptr);
    EXPECT_NE(area()->getChildByTag(587), nullptr);
    cMyItemMain::later(&cMyItemMain::CloseAllInventoryPopup);
    step(0.05f);
    EXPECT_EQ(area()->getChildByTag(587), nullptr);
    scene->EndScene();
}

TEST_F(MyItemMainTest, TheAccessoryTabShowsTheRealInventoryWhoseCloseAsksTheScene) {
    // A small accessory layout with just a background and a close button, enough for the real
    // inventory to build itself and be closed.
    Q7SprWriter acc;
    acc.sheet(32, 16);
    acc.scene("btn", 500).cell(0, 0, 20, 10, -1, 0).bound(0, {0, 0}, {20, 10});
    auto& inventoryLayout = acc.multiScene("popup_bg", 1000);
    inventoryLayout.bound(0, {0, 0}, {400, 600});
    utiltest::ButtonTrack(inventoryLayout, "<btn>close", 10, 10);
    ASSERT_TRUE(writeSpr(cMyItemMain::kAccFile, acc));
    start("Acc");
    step(0.05f);
    auto* accessories = dynamic_cast<cMyItemAccInventory*>(area()->getChildByTag(cMyItemMain::kTagAccInventory));
    ASSERT_NE(accessories, nullptr) << "the inventory itself, not a place holder";
    EXPECT_EQ(accessories->getMainUI(), scene->getMainUILayer());
    EXPECT_EQ(area()->getChildrenCount(), 1u) << "added once";

    // Taps are ignored for 0.3 s after the previous one; 0.4 s lies safely beyond that.
    step(0.4f);  // past the command delay
    // Closing happens in two stages. The tap marks the inventory as closing at once, and the scene
    // takes it out of the area on the following step, where it also brings the tabs back.
    accessories->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    EXPECT_TRUE(accessories->getIsClosing());
    EXPECT_NE(area()->getChildByTag(cMyItemMain::kTagAccInventory), nullptr) << "removed by the scene on the next step";
    step(0.05f);
    EXPECT_EQ(area()->getChildByTag(cMyItemMain::kTagAccInventory), nullptr);
    EXPECT_TRUE(scene->getMainUILayer()->getControl("<btn>btn02")->isVisible()) << "the scene closed its area";
    scene->EndScene();
}

TEST_F(MyItemMainTest, ClosingTheAreaEnablesTheTabsAndEmptiesIt) {
    start();
    scene->CloseAllInventoryPopup();
    auto* tab = dynamic_cast<CCQ7MenuItemSprite*>(scene->getMainUILayer()->getControl("<btn>btn02"));
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isVisible());
    EXPECT_TRUE(tab->isEnabled());
    EXPECT_EQ(scene->onscriptCommandMessage("whattab", 0, 0), 0);
    // 4 matches no inventory type, so the answer is 0 whatever is open.
    EXPECT_EQ(scene->onscriptCommandMessage("tab", 4, 0), 0);
    // A second close with an empty area must leave the tabs enabled and not toggle them.
    scene->CloseAllInventoryPopup();
    EXPECT_TRUE(tab->isEnabled()) << "also with nothing open";
    // Opening an inventory again disables the tabs, the reverse of what closing did above.
    scene->ShowMyItemAccInventory();
    EXPECT_EQ(scene->onscriptCommandMessage("tab", 2, 0), 1);
    EXPECT_EQ(scene->onscriptCommandMessage("tab", 1, 0), 0);
    EXPECT_FALSE(tab->isEnabled());
}

TEST_F(MyItemMainTest, TheInfoModeChoosesThePanelAndTheAccessorySlots) {
    setFunctions({{25, false}});
    start();
    EXPECT_FALSE(scene->getInfoMode()) << "regional function 25 off";
    EXPECT_EQ(scene->getInfoUILayer()->getControl("<layer>acc01"), nullptr) << "Info1";
    // The scene is ended and started again around the switch change, because the panel is chosen
    // at start.
    scene->EndScene();
    setFunctions({{25, true}});
    start();
    EXPECT_TRUE(scene->getInfoMode());
    EXPECT_NE(scene->getInfoUILayer()->getControl("<layer>acc01"), nullptr) << "Info2";
}

// --- the info panel ---

TEST_F(MyItemMainTest, ThePanelForAFullAnEmptyAndAMaxLevelSetup) {
    // The test goes through three states: equipped but not held, held below the maximum level, and
    // held at the maximum. The maximum here is level 3.
    addCharacter(itemstest::kType, 3, {{0, 0}, {10, 30}});
    _ITEM_INFO diceRow = Item(kDiceItem, 3);
    std::snprintf(diceRow.imageFileName, sizeof(diceRow.imageFileName), "%s", "dice.q7spr");
    std::snprintf(diceRow.imageSceneName, sizeof(diceRow.imageSceneName), "%s", "dice");
    _ITEM_INFO card = Item(itemstest::kCard, 2, itemstest::kType);
    std::snprintf(card.nameKey, sizeof(card.nameKey), "%s", "cardname");
    loadItems({card, diceRow});
    ASSERT_TRUE(writeScenes("spr/gauge01.q7spr", {{"gauge_Puzzle", {100, 10}}, {"gauge_Puzzle_u", {100, 10}}}));
    // The player record names an equipped dice while the inventory holds none yet. The scene must
    // cope with this and hide the dice level.
    user().stCharInfo.EquipDiceItemInfoUID = kDiceItem;
    user().stCharInfo.EquipDiceOwnedItemUID = kDiceUid;
    start();
    EXPECT_EQ(font("<text>txt_Lv"), "<text>") << "no card owned: the level is not drawn";
    EXPECT_EQ(font("<text>name_character"), "Hero");
    EXPECT_FALSE(scene->getInfoUILayer()->getControl("<_text>dice_lv")->isVisible()) << "the dice is not owned";

    ownCard(kCardUid, itemstest::kCard, 2, 1);
    stTARNEL_ITEM dice{};
    dice.OwnedItemUID = kDiceUid;
    dice.ItemInfoUID = kDiceItem;
    // The label shows the enchant number plus one, so 1 is expected as "dice 2".
    dice.EnchantNum = 1;
    inventory()->AddItem(&dice);
    // The panel was drawn before the card and the dice existed, so both parts are redrawn by hand.
    scene->ChangeEquippedCard(false);
    scene->RefreshDicePopup();
    EXPECT_EQ(font("<text>txt_Lv"), "Lv.2");
    EXPECT_EQ(font("<_text>txt_guage"), "1/3") << "level 3 costs 3 copies";
    EXPECT_TRUE(scene->getInfoUILayer()->getControl("<_text>dice_lv")->isVisible());
    EXPECT_EQ(font("<_text>dice_lv"), "dice 2");

    // Same uid with level 3 and 4 copies. With no further level to pay for, the cost in the gauge
    // text is replaced by the MAX text.
    ownCard(kCardUid, itemstest::kCard, 3, 4);
    scene->ChangeEquippedCard(false);
    EXPECT_EQ(font("<_text>txt_guage"), "4/MAX") << "at the maximum level";
}

TEST_F(MyItemMainTest, TheStatKindsSortByNeighbourSwapsKeepingTiesInOrder) {
    struct Row {
        int values[3];  // of kinds 8, 10, 9
        int kinds[3];   // expected order
    };
    // Values descend and each kind moves with its value. For 1, 3, 3 the first swap gives 3, 1, 3
    // with kinds 10, 8, 9, and the second gives 3, 3, 1 with kinds 10, 9, 8. The tied 10 and 9
    // keep their order because equal neighbours are not swapped.
    const Row rows[] = {
        {{0, 0, 0}, {8, 10, 9}},
        {{5, 5, 5}, {8, 10, 9}},
        {{1, 2, 3}, {9, 10, 8}},
        {{1, 3, 3}, {10, 9, 8}},
        {{3, 1, 3}, {8, 9, 10}},
    };
    for (const Row& row : rows) {
        // The kinds start in the order 8, 10, 9, which is therefore the order expected when all
        // values are equal. Both arrays are sorted in place, so each row works on fresh copies.
        int kinds[3] = {8, 10, 9};
        int values[3] = {row.values[0], row.values[1], row.values[2]};
        cMyItemMain::SortStatKinds(kinds, values);
        EXPECT_EQ(std::vector<int>(kinds, kinds + 3), std::vector<int>(row.kinds, row.kinds + 3))
            << row.values[0] << "," << row.values[1] << "," << row.values[2];
        EXPECT_GE(values[0], values[1]);
        EXPECT_GE(values[1], values[2]);
    }
}

TEST_F(MyItemMainTest, AbilitySlotsCarryTheKindOrTheSkillValue) {
    start();
    CCQ7UILayerEx* info = scene->getInfoUILayer();
    // The second argument is the kind and the third the value. For kind 8 the button keeps the 8
    // and not the 12; for kind 13 it keeps the value 4401.
    scene->setAbilitySlot(0, 8, 12, true);
    scene->setAbilitySlot(1, 13, 4401, false);
    EXPECT_EQ(info->getControl("<btn>skill_bg01")->getUserValue(), 8) << "a stat slot keeps its kind";
    EXPECT_EQ(info->getControl("<btn>skill_bg02")->getUserValue(), 4401) << "a quest skill keeps its value";
    // Valid indexes are 0 to 4. Button 05 belongs to index 4, the last valid one, so it would show
    // an index 5 that was clamped instead of ignored.
    const int64_t before = info->getControl("<btn>skill_bg05")->getUserValue();
    scene->setAbilitySlot(5, 13, 99, true);
    scene->setAbilitySlot(-1, 13, 99, true);
    EXPECT_EQ(info->getControl("<btn>skill_bg05")->getUserValue(), before) << "index 5 and -1 change nothing";
}

// --- accessory slot rules ---

TEST_F(MyItemMainTest, ALockedSlotTapShowsTheRewardTooltipOrTheOpenLevel) {
    // Level 12 has a reward whose client info is added below. The reward of level 15 has none, and
    // level 20 has no row at all. Just the first can show a tooltip; the other two must fall back
    // to the notice.
    const std::vector<stLevelRewardTableInfo> rewards = {{12, 3, 555}, {15, 1, 556}};
    ASSERT_TRUE(writeRecords("Data/PlayerLvReward.dat", rewards));
    ASSERT_TRUE(tables->LoadPlayerLvReward("Data/PlayerLvReward.dat"));
    stLUCKY_ITEM_CLIENT_INFO info{};
    info.itemUID = 555;
    tables->m_mapLuckyItemClientInfo[555] = info;
    ASSERT_TRUE(writeScenes(cMyItemMain::kAccFile, {{"tooltip", {200, 80}}}));
    start();
    gfx::Node* button = gfx::Node::create();
    scene->addChild(button);
    cUiPopupLayer* popups = manager->getCurScenePopupLayer();
    struct Row {
        int openLevel;
        bool tooltip;  // the reward's tooltip (606) on the scene, else the open-level notice
    };
    for (const Row row : {Row{12, true}, Row{15, false}, Row{20, false}}) {
        // Removes what the previous row showed, so each result comes from its own tap.
        scene->removeChildByTag(cMyItemMain::kTagTooltip, true);
        popups->removeAllChildren();
        // A locked slot stores its open level as a negative number shifted by 10: level 12 becomes
        // -22, 15 becomes -25 and 20 becomes -30. The value 0 is left for an open, empty slot.
        button->setUserValue(-(row.openLevel + 10));
        step(0.35f);  // past the command delay
        scene->OnCommand(button, const_cast<char*>("<btn>slot"));
        EXPECT_EQ(scene->getChildByTag(cMyItemMain::kTagTooltip) != nullptr, row.tooltip) << row.openLevel;
        EXPECT_EQ(popups->getChildrenCount() > 0, !row.tooltip) << row.openLevel << ": the centred notice";
        // The inventory opens 0.01 s after a tap, so its absence can be judged only once this time
        // has passed.
        step(0.05f);
        EXPECT_EQ(area()->getChildByTag(584), nullptr) << "a locked slot opens no inventory";
    }
    step(0.35f);
    button->setUserValue(0);  // an empty open slot
    scene->OnCommand(button, const_cast<char*>("<btn>slot"));
    step(0.05f);
    EXPECT_NE(area()->getChildByTag(584), nullptr) << "the accessory inventory after 0.01 s";
}

TEST_F(MyItemMainTest, AccessorySlotsShowViewsAndTheOpenEmptySlotEffect) {
    setFunctions({{25, true}});
    // The last field is the level at which a slot opens. The third slot needs level 5 and stays
    // locked in this test.
    const std::vector<SKILL_SLOT_INFO> levels = {{0, 0, 1}, {0, 0, 1}, {0, 0, 5}, {0, 0, 1}};
    ASSERT_TRUE(writeRecords("Data/SkillSlot.dat", levels));
    ASSERT_GT(skills->LoadSkillSlotLoad("Data/SkillSlot.dat"), 0);
    ASSERT_TRUE(writeScenes(cMyItemMain::kAccFile, {{"eft_acc_on", {10, 10}}}));
    addSkill(301, 40, 0);
    equipSlot(0, ownSkill(1001, 301));
    // The slot refers to a uid that the inventory does not know, so there is nothing to draw for
    // it. It is not empty either, and so gets no effect.
    user().skillSlotinfo[1].ownedSkillUID = 4444;  // equipped but not in the inventory
    start();
    struct Row {
        const char* slot;
        bool view;
        bool effect;
    };
    // The rows cover a held accessory, one not held, a locked slot and an open, empty slot. The
    // locked and the empty slot both have a view, but the effect that invites a tap belongs to the
    // open, empty one.
    const Row rows[] = {{"<layer>acc01", true, false},
                        {"<layer>acc02", false, false},
                        {"<layer>acc03", true, false},  // locked until level 5
                        {"<layer>acc04", true, true}};
    for (const Row& row : rows) {
        gfx::Node* slot = scene->getInfoUILayer()->getControl(row.slot);
        ASSERT_NE(slot, nullptr) << row.slot;
        EXPECT_EQ(slot->getChildByTag(cMyItemMain::kTagSlotView) != nullptr, row.view) << row.slot;
        EXPECT_EQ(slot->getChildByTag(cMyItemMain::kTagSlotEffect) != nullptr, row.effect) << row.slot;
    }
}

TEST_F(MyItemMainTest, TheTooltipOfAnEquippedAccessoryNeedsTheItemAndItsClientInfo) {
    addSkill(301, 40, 0);
    addSkill(302, 41, 0);
    ownSkill(1001, 301);
    ownSkill(1002, 302);
    stLUCKY_ITEM_CLIENT_INFO info{};
    info.itemUID = 301;
    // The client info is keyed by the skill id of the accessory, not by its owned uid. Skill 302
    // gets no entry, so uid 1002 is held but has nothing to describe it.
    tables->m_mapLuckyItemClientInfo[301] = info;
    start();
    gfx::Node* button = gfx::Node::create();
    scene->addChild(button);
    struct Row {
        int64_t owned;
        bool shown;
    };
    for (const Row row : {Row{1001, true}, Row{1002, false}, Row{4444, false}}) {
        scene->removeChildByTag(cMyItemMain::kTagTooltip, true);
        scene->_showMagicItemToolTip(button, row.owned, -1, 0);
        EXPECT_EQ(scene->getChildByTag(cMyItemMain::kTagTooltip) != nullptr, row.shown)
            << row.owned << ": held with client info / no client info / not held";
    }
}

TEST_F(MyItemMainTest, TheDiceTapOpensItsDetailOncePerCommandDelay) {
    ASSERT_TRUE(writeDiceFile());
    // Setting the equipped uid is enough, as the detail popup is opened by uid and no dice is put
    // into the inventory here.
    user().stCharInfo.EquipDiceOwnedItemUID = kDiceUid;
    start();
    auto detail = [this]() {
        return dynamic_cast<cMyItemDiceDetailPopup*>(manager->getCurScenePopupLayer()->getChildByTag(668));
    };
    scene->OnCommandMyInfo(nullptr, const_cast<char*>("<btn>info01"));
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->getOwnedUid(), kDiceUid);
    // The popup is removed so that a second one would be noticed. No time passes before the next
    // tap, which must therefore be swallowed.
    manager->getCurScenePopupLayer()->removeChildByTag(668, true);
    scene->OnCommandMyInfo(nullptr, const_cast<char*>("<btn>info01"));
    EXPECT_EQ(detail(), nullptr) << "within the 0.3 s command delay";
    step(0.35f);
    scene->OnCommandMyInfo(nullptr, const_cast<char*>("<btn>info01"));
    EXPECT_NE(detail(), nullptr) << "after it";
}

// --- item results ---

TEST_F(MyItemMainTest, CardResultsStoreTheCardInAnyScene) {
    struct Row {
        int id;
        bool clearsNew;
        const char* trace;  // a call the handler makes, "" none
    };
    // 17009 reports its upgrade popup in any scene, whereas the card list update of 24009 is
    // expected while the item scene is shown. 25188 has no call to look for.
    const Row rows[] = {{17009, false, "cCharacterUpgradeResultPopup::create(901)"},
                        {24009, true, "cCharacterInventoryPopup::SetCardList(5001)"},
                        {25188, true, ""}};
    start();
    for (bool shown : {true, false}) {
        if (!shown) showScene(SCENE_LOBBY);
        for (const Row& row : rows) {
            // Emptying the cards makes each result create the card itself, so a value left by the
            // previous message cannot satisfy the checks.
            inventory()->ClearCardInven();
            cCallTrace::clear();
            const stCARD_ITEM record{kCardUid, itemstest::kCard, 3, 5};
            receive(row.id, Fields().rec(record));
            cCardTarnelItem* card = inventory()->GetCardItem(kCardUid);
            ASSERT_NE(card, nullptr) << row.id;
            EXPECT_EQ(card->getCardLevel(), 3) << row.id;
            EXPECT_EQ(card->getHaveCount(), 5) << row.id;
            if (row.clearsNew) {
                EXPECT_FALSE(card->getIsNew()) << row.id;
            }
            if (*row.trace && (shown || row.id == 17009)) {
                EXPECT_TRUE(cCallTrace::contains(row.trace)) << row.id;
            }
        }
    }
    // No card is held before these messages, so one created from a partly read record would be
    // found by its uid.
    for (int id : {17009, 24009, 25188}) {
        inventory()->ClearCardInven();
        const stCARD_ITEM record{kCardUid, itemstest::kCard, 3, 5};
        shortBodiesChangeNothing(id, Fields().rec(record), [&](size_t n) {
            EXPECT_EQ(inventory()->GetCardItem(kCardUid), nullptr) << id << " " << n;
        });
    }
}

TEST_F(MyItemMainTest, DiceUpgradePaysAndFollowsTheEquippedDice) {
    ASSERT_TRUE(writeDiceFile());
    user().stCharInfo.EquipDiceOwnedItemUID = kDiceUid;
    stTARNEL_ITEM dice{};
    dice.OwnedItemUID = kDiceUid;
    dice.ItemInfoUID = kDiceItem;
    dice.EnchantNum = 2;
    inventory()->AddItem(&dice);
    // The inventory was given enchant number 2 and the answer carries 3, so the checks below show
    // that the stored dice was updated.
    dice.EnchantNum = 3;
    struct Row {
        int currency;
        int64_t gold;
        int64_t coin;
    };
    // Balances carry over from row to row. Currency 5 takes 100 gold, 1000 to 900; currency 2
    // takes 10 coins, 50 to 40. Currency 7 is unknown, so nothing is paid although the dice is
    // still stored.
    const Row rows[] = {{5, 900, 50}, {2, 900, 40}, {7, 900, 40}};
    for (const Row& row : rows) {
        cCallTrace::clear();
        const int64_t cost = row.currency == 5 ? 100 : 10;
        receive(17010, Fields().rec(dice).i32(row.currency).i64(cost));
        // The unary plus yields a plain value, so that EXPECT_EQ does not bind a reference to the
        // field of the record.
        EXPECT_EQ(+user().Gold, row.gold) << row.currency;
        EXPECT_EQ(+user().Coin, row.coin) << row.currency;
        // The answer concerns the equipped dice, so the enchant number in the player record has to
        // change together with the one in the inventory.
        EXPECT_EQ(+user().stCharInfo.EquipDiceEnchantNum, 3);
        EXPECT_EQ(+inventory()->GetItem(kDiceUid)->GetHaveItem()->EnchantNum, 3);
    }
    auto* result = dynamic_cast<cMyItemDiceUpgradeResult*>(manager->getCurScenePopupLayer()->getChildByTag(676));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getOwnedUid(), kDiceUid);
    EXPECT_EQ(result->getLevelBefore(), 3) << "the level before this answer";
    // A value not used so far, so a cut message that reached the inventory would show as 9 instead
    // of 3.
    dice.EnchantNum = 9;
    shortBodiesChangeNothing(17010, Fields().rec(dice).i32(5).i64(100), [&](size_t n) {
        EXPECT_EQ(+user().Gold, 900) << n;
        EXPECT_EQ(+inventory()->GetItem(kDiceUid)->GetHaveItem()->EnchantNum, 3) << n;
    });
}

TEST_F(MyItemMainTest, EquipAnswerUpdatesTheSlotInAnySceneAndNoticesADuplicateEffect) {
    // The shared effect is type 40, the main type of 301 and the second type of 302. Skill 303 has
    // a type of its own and can be worn beside 301 without a notice.
    addSkill(301, 40, 0);
    addSkill(302, 41, 40);
    addSkill(303, 42, 0);
    cSkillItem* first = ownSkill(1001, 301);
    ownSkill(1002, 302);
    ownSkill(1003, 303);
    equipSlot(0, first);
    showScene(SCENE_LOBBY);  // equipped from another scene: the model still follows
    // The body is the slot index followed by the owned uid.
    receive(18024, Fields().i32(1).i64(1003));
    EXPECT_EQ(+user().skillSlotinfo[1].ownedSkillUID, 1003);
    EXPECT_EQ(manager->getCurScenePopupLayer()->getChildByTag(cNoticeBox::kTag), nullptr) << "no shared effect";

    start();
    // Slot 0 already carries type 40 and accessory 1002 brings it as its second type. The notice
    // only informs the player: the accessory is equipped all the same.
    receive(18024, Fields().i32(2).i64(1002));
    EXPECT_EQ(+user().skillSlotinfo[2].ownedSkillUID, 1002);
    EXPECT_EQ(+user().skillSlotinfo[2].SkillUID, 302);
    EXPECT_NE(manager->getCurScenePopupLayer()->getChildByTag(cNoticeBox::kTag), nullptr) << "type 40 twice";
    // The earlier notice is removed, otherwise the check after emptying the slot would still find
    // it.
    manager->getCurScenePopupLayer()->removeAllChildren();

    receive(18024, Fields().i32(2).i64(-1));
    EXPECT_EQ(+user().skillSlotinfo[2].ownedSkillUID, 0) << "emptied";
    EXPECT_EQ(manager->getCurScenePopupLayer()->getChildByTag(cNoticeBox::kTag), nullptr);
    // The indexes just past both ends must not be written. 1002 was taken out of slot 2 before, so
    // finding it in any slot would mean that an index was wrapped or clamped.
    receive(18024, Fields().i32(4).i64(1002));
    receive(18024, Fields().i32(-1).i64(1002));
    for (int s = 0; s < 4; ++s) EXPECT_NE(+user().skillSlotinfo[s].ownedSkillUID, 1002) << "slot outside 0..3";
    shortBodiesChangeNothing(18024, Fields().i32(3).i64(1002), [&](size_t n) {
        EXPECT_EQ(+user().skillSlotinfo[3].ownedSkillUID, 0) << n;
    });
}

TEST_F(MyItemMainTest, EnhanceAnswerStoresTheAccessoryInAnyScene) {
    addSkill(301, 40, 0);
    equipSlot(0, ownSkill(1001, 301, 1));
    showScene(SCENE_LOBBY);
    const OWNED_SKILL_INFO record{1001, 301, 4, 1};
    // Runs before the whole message, while the enchant count is still 1 and a premature change to
    // 4 can be seen.
    shortBodiesChangeNothing(18025, Fields().rec(record), [&](size_t n) {
        EXPECT_EQ(inventory()->GetSkillItem(1001)->getEnchantCount(), 1) << n;
    });
    cCallTrace::clear();
    receive(18025, Fields().rec(record));
    EXPECT_EQ(inventory()->GetSkillItem(1001)->getEnchantCount(), 4);
    EXPECT_EQ(+user().skillSlotinfo[0].enchantNum, 4) << "the equipped copy follows";
    EXPECT_TRUE(cCallTrace::contains("cMyItemAccEnchantResultPopup::init(1001)"));
}

TEST_F(MyItemMainTest, EquipAllFillsEmptiesOrKeepsEachSlot) {
    addSkill(301, 40, 0);
    cSkillItem* a = ownSkill(1001, 301);
    // Both accessories have the same skill, so the owned uid alone tells which one a slot holds.
    cSkillItem* b = ownSkill(1002, 301);
    // All four slots start filled, which lets the checks tell an emptied slot, 0, from one left
    // alone, 1001.
    equipSlot(0, a);
    equipSlot(1, a);
    equipSlot(2, a);
    equipSlot(3, a);
    // A 16-bit count and then one owned uid per slot. The count of 5 is one more than there are
    // slots, so the last entry has to be read without being written anywhere.
    const Fields body = Fields().u16(5).i64(1002).i64(0).i64(-3).i64(4444).i64(1002);
    shortBodiesChangeNothing(25123, body, [&](size_t n) {
        EXPECT_EQ(+user().skillSlotinfo[1].ownedSkillUID, 1001) << n;
    });
    receive(25123, body);
    EXPECT_EQ(+user().skillSlotinfo[0].ownedSkillUID, b->getOwnedSkillUID());
    EXPECT_EQ(+user().skillSlotinfo[1].ownedSkillUID, 0) << "0 empties";
    EXPECT_EQ(+user().skillSlotinfo[2].ownedSkillUID, 0) << "negative empties";
    EXPECT_EQ(+user().skillSlotinfo[3].ownedSkillUID, 1001) << "not held: unchanged; the fifth entry has no slot";
}

TEST_F(MyItemMainTest, AccessoryBoxPurchaseStoresAndReportsNewAccessories) {
    addSkill(301, 40, 0);
    // The drawn record is what the reveal shows and has no uid yet. The stored record is the
    // accessory that enters the inventory under uid 1001. The body lists both groups, each with
    // its own count in front.
    const OWNED_SKILL_INFO drawn{0, 301, 0, 1};
    const OWNED_SKILL_INFO stored{1001, 301, 1, 1};
    const Fields body = Fields().i32(0).i32(9).u8(1).i32(1).i32(1).rec(drawn).rec(stored);
    shortBodiesChangeNothing(18023, body, [&](size_t n) {
        EXPECT_EQ(inventory()->GetSkillItem(1001), nullptr) << n;
    });
    // The second count claims far more records than the body holds. The message has to be refused
    // as a whole, without storing the one record that is present.
    receive(18023, Fields().i32(0).i32(9).u8(1).i32(1).i32(0x7fffffff).rec(drawn).rec(stored));
    EXPECT_EQ(inventory()->GetSkillItem(1001), nullptr) << "a count beyond the body";
    // With this flag set the purchase belongs to a running mail receive. The handler stores the
    // accessory, clears the flag and shows no reveal.
    global()->setSkipEffectbyMail(true);
    receive(18023, body);
    EXPECT_NE(inventory()->GetSkillItem(1001), nullptr);
    EXPECT_FALSE(global()->getSkipEffectbyMail()) << "the mail receive goes on";
    EXPECT_EQ(V49ChestOpenPopup::isAlive, nullptr) << "no reveal then";

    // Without the special price the box's reveal shows the drawn accessories, new when none was held before.
    ASSERT_TRUE(writeSpr(V49ChestOpenPopup::kFile, itemstest::RevealLayouts()));
    // The reveal needs its layout, the card pack rows and an item row for box 9, the id sent in
    // the message; all are loaded before the packet arrives.
    ASSERT_TRUE(writeFile("Data/CardPackSpr.dat", itemstest::CardPackRows()));
    ASSERT_TRUE(tables->LoadCardPackSprData("Data/CardPackSpr.dat"));
    loadItems({*row(), Item(9, 14)});
    const OWNED_SKILL_INFO drawnNew{0, 302, 0, 2};
    // The flag byte is now 0 and the second count is 0, so nothing is stored and the reveal works
    // from the two drawn records alone.
    receive(18023, Fields().i32(0).i32(9).u8(0).i32(2).i32(0).rec(drawn).rec(drawnNew));
    ASSERT_NE(V49ChestOpenPopup::isAlive, nullptr);
    EXPECT_EQ(V49ChestOpenPopup::isAlive->getChestType(), 3);
    std::vector<std::string> revealed;
    auto add = [&revealed](const V49ChestOpenPopup::stChestObject& r) {
        // Each reward becomes "kind,item,count,new". Skill 301 is already held as uid 1001 and
        // gives "2,301,1,0"; skill 302 is not held, so its two pieces give "2,302,2,1".
        revealed.push_back(std::to_string(r.kind) + "," + std::to_string(r.itemId) + "," + std::to_string(r.count) +
                           "," + (r.isNew ? "1" : "0"));
    };
    // Rewards already on display and those still waiting are joined, so the result does not depend
    // on how far the reveal has come.
    for (const auto& r : V49ChestOpenPopup::isAlive->getShownRewards()) add(r);
    for (const auto& r : V49ChestOpenPopup::isAlive->getPendingRewards()) add(r);
    EXPECT_EQ(revealed, (std::vector<std::string>{"2,301,1,0", "2,302,2,1"}));
    // isAlive is static, so the popup is removed here and does not reach into the next test.
    V49ChestOpenPopup::isAlive->removeFromParentAndCleanup(true);
}

TEST_F(MyItemMainTest, MileageStateRollsBackOldRecordsAndKeepsTheFirstOfAnId) {
    const int64_t reset = kNow + 3600;
    // One second older than the day that ends at the reset. Its count of 3 falls back to 0 and its
    // time moves up to reset - 86400. The record at reset - 100 lies within the day and keeps its
    // count.
    const _USER_MILEAGE_SHOP_INFO old{4, 3, reset - 86400 - 1};
    const _USER_MILEAGE_SHOP_INFO fresh{5, 2, reset - 100};
    const _USER_MILEAGE_SHOP_INFO again{5, 9, reset - 50};
    const Fields body = Fields().i64(reset).u16(3).rec(old).rec(fresh).rec(again);
    // Record 77 is not in the message. It must survive each cut body, and it must be gone after
    // the whole one, since the answer replaces the held records: two remain, 4 and 5.
    global()->UpdateUserMileageShopInfo(_USER_MILEAGE_SHOP_INFO{77, 1, 0});
    shortBodiesChangeNothing(25117, body, [&](size_t n) {
        EXPECT_EQ(global()->GetMileageShopInfo().count(77), 1u) << n;
    });
    receive(25117, body);
    const auto& held = global()->GetMileageShopInfo();
    EXPECT_EQ(global()->getCardMileageShopNextResetTime(), reset);
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(+held.at(4).buyCount, 0) << "older than a day before the reset";
    EXPECT_EQ(+held.at(4).periodTime, reset - 86400);
    EXPECT_EQ(+held.at(5).buyCount, 2) << "the first record of an id stays";
}

TEST_F(MyItemMainTest, MileagePurchaseStoresCardsAndPassesTheGainedCount) {
    ownCard(kCardUid, itemstest::kCard, 1, 2);
    gfx::Node* buy = gfx::Node::create();
    // A plain node with the buy popup's tag is enough for the handler to find an open popup and
    // pass the result on to it.
    manager->getCurScenePopupLayer()->addChild(buy, 0, cMyItemMain::kTagMileageBuy);
    // The record carries the new total, not the gain. With 2 copies held and 5 reported, the popup
    // must be told 3, so the old count has to be read before the card is stored.
    const stCARD_ITEM card{kCardUid, itemstest::kCard, 1, 5};
    const Fields body = Fields().rec(_USER_MILEAGE_SHOP_INFO{4, 1, kNow}).i32(1).i32(1).zeros(24).rec(card);
    shortBodiesChangeNothing(25118, body, [&](size_t n) {
        EXPECT_EQ(inventory()->GetCardItem(kCardUid)->getHaveCount(), 2) << n;
    });
    cCallTrace::clear();
    receive(25118, body);
    EXPECT_EQ(inventory()->GetCardItem(kCardUid)->getHaveCount(), 5);
    EXPECT_EQ(+global()->GetMileageShopInfo().at(4).buyCount, 1);
    EXPECT_TRUE(cCallTrace::contains("cMileageItemBuyPopup::UpdateMileageItem(3)"));
}

TEST_F(MyItemMainTest, MileagePurchaseGainsOfCountsAtTheEndsOfTheRange) {
    gfx::Node* buy = gfx::Node::create();
    manager->getCurScenePopupLayer()->addChild(buy, 0, cMyItemMain::kTagMileageBuy);
    const struct {
        int64_t had, now;
        // The gain is now minus had, which does not fit 64 bits in either row: INT64_MIN - 2 lies
        // below the range and INT64_MAX + 1 above it. The expected results are the ends of the
        // 32-bit range, so the difference must be limited without overflowing first.
        const char* gained;
    } rows[] = {
        {2, INT64_MIN, "cMileageItemBuyPopup::UpdateMileageItem(-2147483648)"},
        {-1, INT64_MAX, "cMileageItemBuyPopup::UpdateMileageItem(2147483647)"},
    };
    for (const auto& row : rows) {
        ownCard(kCardUid, itemstest::kCard, 1, row.had);
        const stCARD_ITEM card{kCardUid, itemstest::kCard, 1, row.now};
        cCallTrace::clear();
        receive(25118, Fields().rec(_USER_MILEAGE_SHOP_INFO{4, 1, kNow}).i32(1).i32(1).zeros(24).rec(card));
        EXPECT_TRUE(cCallTrace::contains(row.gained)) << row.gained;
    }
}

// --- the mileage check ---

TEST_F(MyItemMainTest, TheMileageCheckClosesItsPopupsWhenTheEventEnds) {
    setFunctions({{54, true}});
    // The shop is open while function 54 is on and an event of kind 11 is running. This event ends
    // two seconds after the pinned time.
    addEvent(11, kNow - 10, kNow + 2);
    start();
    EXPECT_TRUE(cMyItemMain::IsMileageShopAvailable());
    cUiPopupLayer* popups = manager->getCurScenePopupLayer();
    popups->addChild(gfx::Node::create(), 0, cMyItemMain::kTagMileageShop);
    popups->addChild(gfx::Node::create(), 0, cMyItemMain::kTagMileageBuy);
    // Long enough for the scene's periodic check to run once. The wall clock is pinned apart from
    // the steps, so the event is still running afterwards.
    step(1.1f);
    EXPECT_NE(popups->getChildByTag(cMyItemMain::kTagMileageShop), nullptr) << "the event still runs";
    // One second past the end of the event. Nothing is closed by setting the clock; that happens
    // in the check during the next step.
    gfx::Clock::setWallSeconds(kNow + 3);
    step(1.1f);
    EXPECT_FALSE(cMyItemMain::IsMileageShopAvailable());
    EXPECT_EQ(popups->getChildByTag(cMyItemMain::kTagMileageShop), nullptr);
    EXPECT_EQ(popups->getChildByTag(cMyItemMain::kTagMileageBuy), nullptr);
    scene->EndScene();
    // The event is still over, so a check that was still running would remove this node too. That
    // it stays shows that EndScene stopped the check.
    popups->addChild(gfx::Node::create(), 0, cMyItemMain::kTagMileageShop);
    step(1.1f);
    EXPECT_NE(popups->getChildByTag(cMyItemMain::kTagMileageShop), nullptr) << "the check stops with the scene";
}

// --- Back and reconnect ---

TEST_F(MyItemMainTest, ReconnectClearsThePopupLayer) {
    start();
    // Any child will do, because the reconnect has to empty the whole layer whatever the tags are.
    scene->getPopupLayer()->addChild(gfx::Node::create(), 0, 601);
    scene->ReconnectAfterProcess();
    EXPECT_EQ(scene->getPopupLayer()->getChildrenCount(), 0u);
}

TEST_F(MyItemMainTest, TheProfileButtonAsksForTheOwnProfile) {
    cNet* net = cSingleton<cNet>::sharedClass();
    // The request is sent only with a connection, and its bytes are kept only while recording is
    // on. Clearing the list drops earlier messages, so the count of one at the end belongs to this
    // test.
    net->setServerConnected(true);
    net->setRecordSentBytes(true);
    net->clearSentMessages();
    start();
    scene->OnCommandMyInfo(nullptr, const_cast<char*>("<btn>icon_skill"));
    EXPECT_EQ(global()->getInfoPopupViewType(), 1);
    EXPECT_EQ(nettest::BodiesOf(net->getSentMessages(), 10008).size(), 1u);
}

TEST_F(MyItemMainTest, BackHidesThePlayBarElseReturnsToThePreviousScene) {
    start();
    // One entry in the list of previous scenes shows what a key did: it stays at 1 while the scene
    // remains and drops to 0 when Back leaves it.
    global()->AddPrevScene();  // where Back returns to
    scene->onKeyReleased(7, nullptr);
    EXPECT_EQ(global()->getPrevSceneList().size(), 1u) << "another key";
    {
        // The play bar is shown for the length of this block. Back is used up by hiding it, and
        // once the block has ended the same key reaches the scene change.
        testsupport::ShownPlayBar bar;
        cCallTrace::clear();
        scene->onKeyReleased(6, nullptr);
        EXPECT_TRUE(cCallTrace::contains("cPlayBar::hide"));
        EXPECT_EQ(global()->getPrevSceneList().size(), 1u) << "the scene stays";
    }
    scene->onKeyReleased(6, nullptr);
    EXPECT_TRUE(global()->getPrevSceneList().empty()) << "back to the previous scene";
}

TEST_F(MyItemMainTest, DataChangesRedrawTheDiceViewsAndReachTheAccessoryInventory) {
    // The accessory inventory must be open, as refresh() passes data changes on to it.
    start("Acc");
    cCallTrace::clear();
    // A dice change does two things: the scene redraws its dice views, and the open inventory
    // receives the same change under its number, 28.
    scene->refresh(VantorDataInventoryDice, nullptr);
    EXPECT_TRUE(cCallTrace::contains("cMyItemMain::RefreshDicePopup"));
    EXPECT_TRUE(cCallTrace::contains("cMyItemAccInventory::refresh(28)"));
    cCallTrace::clear();
    // A change of everything is passed on as 0 but does not take the dice redraw path. The trace
    // is cleared before it, since the earlier dice call would still be listed.
    scene->refresh(VantorDataAll, nullptr);
    EXPECT_FALSE(cCallTrace::contains("cMyItemMain::RefreshDicePopup"));
    EXPECT_TRUE(cCallTrace::contains("cMyItemAccInventory::refresh(0)"));
}
