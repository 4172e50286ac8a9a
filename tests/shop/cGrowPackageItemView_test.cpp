// @file Tests of the growth packages: each step's state before and after the purchase, the claim through the
// confirmation with 15054's bytes, the redraw on 18062, the tile's next step and the currency-code texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shop/PlayerLevel.h"
#include "shop/ShopUi.h"
#include "shop/StoreFixture.h"
#include "shop/cGrowPackageItemView.h"
#include "shop/cLevelupItemView.h"
#include "ui/CCQ7MenuItemSprite.h"

namespace {

using namespace shoptest;

// Sets up one growth package with the purchase's own step 0 and reward steps 1 to 3 at levels 3, 5
// and 9, for a player of level 5. Steps 1 and 2 are therefore within reach and step 3 is not.
// Tests record received steps in the global data, then open the popup or make a tile and read the
// state from its controls.
class GrowPackageTest : public StoreFixture {
protected:
    // Serves as item id, package id and UI stock id alike; the text key "sub700" and the product
    // "grow.700" are spelt to match it.
    static constexpr int kPackage = 700;

    void SetUp() override {
        StoreFixture::SetUp();
        ASSERT_TRUE(InstallLevels(global, root(), [this](const std::string& f, const std::string& b) { return writeFile(f, b); }));
        SetLevel(global, 5);
        setFunctions({{38, true}});
        // The layouts are written by the fixture and hold just control names, which must match the
        // names the views and the tests look up.
        Q7SprWriter w = LayoutWriter();
        Controls(w.multiScene("grow_package_popup_1", 1000),
                 {"<layer>001", "<layer>002", "<layer>003", "<layer>004", "<text>title", "<text>sub", "<_scene>sale",
                  "<scene>buy_d", "<btn>buy", "<_text>buy", "<btn>cancel"});
        Controls(w.multiScene("grow_package_btn_1", 1000),
                 {"<scene>dark", "<text>level", "<text>reward", "<layer>reward", "<scene>check", "<scene>checkbox",
                  "<scene>new", "<btn>Receive", "<_layer>eft"});
        Controls(w.multiScene("Level_pop2", 1000),
                 {"<text>level_num", "<scene>frame01", "<scene>frame02", "<scene>completion1", "<_layer>item1",
                  "<_text>item1", "<_layer>item2", "<_text>item2", "<_layer>item3", "<_text>item3"});
        ASSERT_TRUE(writeSpr("spr/lobby_bg_infor.q7spr", w));
        // The tile has a layout file of its own. Its file and scene names are repeated in the
        // package's UI row below, and the two places must stay the same.
        Q7SprWriter tile = LayoutWriter();
        Controls(tile.multiScene("grow_tile", 1000),
                 {"<_text>02", "<_scene>item_", "<_text>00", "<_btn>item_", "<_btn>buydone", "<_text>buydone",
                  "<_scene>new", "<_layer>List", "<btn>item"});
        ASSERT_TRUE(writeSpr("spr/grow_store.q7spr", tile));
        loadTexts({{"mg1977", "Lv ##Level##"}, {"mg3404", "With the purchase"}, {"s2055", "##CURRENCY## dia"},
                   {"mg3923", "##code## ##price##"}, {"sub700", "[##code##] ##price##"}, {"mg5810", "Level ##GrowthLevel##"}});
        // The limit of 99 lies above the player's level 5, so the package can be bought.
        addCashItem(kPackage, "grow.700").limitLevel = 99;
        tables->m_mapPackageItem[kPackage] = _stPackageItem{kPackage, 7000, {}, {}};
        // Indexed by step. Entry 0 just fills the place, because the loop starts at 1 and the
        // purchase's reward, item 7000, comes from the package row instead.
        const int levels[] = {0, 3, 5, 9};
        for (int step = 1; step <= 3; ++step)
            tables->m_multimapPackageItemReward.insert(
                {kPackage, _stPackageItemReward{kPackage, step, levels[step], 7000 + step}});
        for (int step = 0; step <= 3; ++step) addItem(7000 + step, 0, CURRENCY_COIN).itemValue = 1000 * (step + 1);
        _stGrowPackageUIInfo ui{};
        ui.nStockID = kPackage;
        std::snprintf(ui.strDescString, sizeof(ui.strDescString), "sub700");
        std::snprintf(ui.strStoreUISprName, sizeof(ui.strStoreUISprName), "grow_store");
        std::snprintf(ui.strStoreUIMultiScene, sizeof(ui.strStoreUIMultiScene), "grow_tile");
        tables->m_mapGrowPackageUIInfo[kPackage] = ui;
        showScene(SCENE_GACHA);
    }
    // Clears the pointer in global before the base fixture is torn down, so it does not outlive
    // the test.
    void TearDown() override {
        global->setRgnInfo(nullptr);
        StoreFixture::TearDown();
    }
    // Records a step as received without any server message. Step 0 stands for the purchase, so
    // receiveStep(0) alone makes the package owned.
    void receiveStep(int step) {
        _stGROWTH_ITEM_INFO record{};
        record.nGrowthItem = kPackage;
        record.nGrowIndex = step;
        global->InsertGrowPackageRewardInfo(record);
    }
    // Shows the popup and looks it up by its tag. After recording a step the tests call it again
    // and use the new pointer, so the state they read is that of a newly opened popup.
    cGrowPackageItemView* open() {
        cGrowPackageItemView::show(kPackage);
        return popupAt<cGrowPackageItemView>(cGrowPackageItemView::kTag);
    }
    // What one step's entry shows. fresh is the "<scene>new" mark, and receive tells whether the
    // claim button is enabled, not whether it is visible.
    struct StepState {
        bool check, checkbox, fresh, receive;
        std::string level;
    };
    static StepState stateOf(cGrowPackageItemView* popup, int step) {
        CCQ7UILayer* entry = popup->getStepEntry(step);
        // A missing entry gives four false values and an empty level, so the level text is what
        // tells it from a step that is merely waiting.
        if (!entry) return {};
        auto* button = entry->getControlAsCCQ7MenuItemSprite("<btn>Receive");
        return {shopui::Shown(entry, "<scene>check"), shopui::Shown(entry, "<scene>checkbox"), shopui::Shown(entry, "<scene>new"),
                button && button->isEnabled(), shopui::TextOf(entry, "<text>level")};
    }
};

// Reads the same four steps before and after the purchase. Being bought is a condition of its own:
// before it, steps 1 and 2 show no mark although their levels are reached.
TEST_F(GrowPackageTest, EachStepShowsReceivedClaimableOrWaiting) {
    cGrowPackageItemView* popup = open();
    ASSERT_NE(popup, nullptr);
    for (int step = 0; step <= 3; ++step) {
        const StepState s = stateOf(popup, step);
        EXPECT_FALSE(s.check || s.checkbox || s.fresh || s.receive) << "not bought: step " << step;
    }
    // Step 0 has no level of its own and takes a fixed text; the other steps put theirs into "Lv
    // ##Level##".
    EXPECT_EQ(stateOf(popup, 0).level, "With the purchase");
    EXPECT_EQ(stateOf(popup, 2).level, "Lv 5");
    EXPECT_TRUE(shopui::Shown(popup, "<btn>buy"));
    EXPECT_FALSE(shopui::Shown(popup, "<scene>buy_d"));

    receiveStep(0);  // bought: the purchase step is received
    receiveStep(1);
    popup = open();
    ASSERT_NE(popup, nullptr);
    struct Case {
        int step;
        bool check, checkbox, fresh, receive;
    };
    // The step whose level equals the player's, 5 and 5, already counts as reached. The checkbox
    // is on for received and claimable steps alike, and the check tells them apart.
    const Case cases[] = {{0, true, true, false, false},   // the purchase's own step
                          {1, true, true, false, false},   // received
                          {2, false, true, true, true},    // level 5 reached, not received
                          {3, false, false, false, false}};  // level 9 not reached
    for (const Case& c : cases) {
        const StepState s = stateOf(popup, c.step);
        EXPECT_EQ(s.check, c.check) << c.step;
        EXPECT_EQ(s.checkbox, c.checkbox) << c.step;
        EXPECT_EQ(s.fresh, c.fresh) << c.step;
        EXPECT_EQ(s.receive, c.receive) << c.step;
    }
    EXPECT_FALSE(shopui::Shown(popup, "<btn>buy"));
    EXPECT_TRUE(shopui::Shown(popup, "<scene>buy_d"));
}

// Follows one claim from the step's button through the question to the request, and then to the
// answer that marks the step. Nothing is recorded by the test itself after the purchase.
TEST_F(GrowPackageTest, AClaimGoesThroughTheQuestionAnd18062RedrawsTheStep) {
    receiveStep(0);
    cGrowPackageItemView* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(cGrowthItemReceivedPopup::create(kPackage, 0), nullptr) << "the purchase step has no claim";
    step(0.4f);
    ASSERT_TRUE(popup->getStepEntry(2)->sendCommand("<btn>Receive"));
    cUiPopupLayer* layer = manager->getCurScenePopupLayer();
    cGrowthItemReceivedPopup* question = nullptr;
    // The question is found by its type among the children of the popup layer, where the package
    // popup may be as well.
    for (gfx::Node* child : layer->getChildren())
        if (auto* found = dynamic_cast<cGrowthItemReceivedPopup*>(child)) question = found;
    ASSERT_NE(question, nullptr);
    // The title names the level that step 2 asks for, not the step's number.
    EXPECT_EQ(textOf(question, "<text>title"), "Level 5");
    step(0.4f);
    question->OnCommand(nullptr, const_cast<char*>("<btn>Send"));
    // The request carries the package 700, step 2, its level 5 and the reward item 7002. Comparing
    // the whole list also proves that it was sent exactly once.
    EXPECT_EQ(sentBodies(15054), std::vector<std::string>{nettest::Fields().i32(kPackage).i32(2).i32(5).i32(7002).str()});

    // The answer names the package and the step. The popup is not opened again, so the change
    // below comes from a redraw of the one on screen.
    receive(18062, nettest::Fields().i32(kPackage).i32(2).i32(0).i32(0));
    EXPECT_TRUE(stateOf(popup, 2).check);
    EXPECT_FALSE(stateOf(popup, 2).receive);
}

// The tile and the popup treat the same blank currency code differently: the tile trims it to
// nothing and falls back to USD, while the popup puts the single space between its brackets. Just
// the start of each text is compared, which leaves the price open.
TEST_F(GrowPackageTest, TheTileShowsTheNextStepAndTheCurrencyCodeTexts) {
    cShopGrow* tile = cShopGrow::create(kPackage);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(shopui::TextOf(tile, "<_text>02").substr(0, 4), "USD ") << "no store code: trimmed, then USD";
    EXPECT_TRUE(shopui::Shown(tile, "<_btn>item_"));
    cGrowPackageItemView* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(shopui::TextOf(popup, "<text>sub").substr(0, 3), "[ ]") << "the popup keeps the untrimmed code";

    receiveStep(0);
    // A second tile is made after the purchase, so the checks read a state built with step 0
    // received.
    tile = cShopGrow::create(kPackage);
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(shopui::Shown(tile, "<_btn>item_"));
    EXPECT_TRUE(shopui::Shown(tile, "<_btn>buydone"));
    EXPECT_TRUE(shopui::Shown(tile, "<_scene>new")) << "step 2 waits";
    EXPECT_EQ(cShopGrow::create(999), nullptr) << "no UI row";
}

// The currency has no slot of its own: it takes the place of the first item that is not 0.
// Completion depends on the player's level 5 reaching the entry's level.
TEST_F(GrowPackageTest, TheLevelEntryShowsItsStateAndPutsTheCurrencyInTheFirstFilledSlot) {
    loadTexts({{"mg3405", "Level ##level##"}, {"name17001", "Gold pack"}, {"name17002", "Dice box"},
               {"gold.n", "##AMOUNT## gold"}});
    auto* named = new MemoryItems();  // the icon texts read the table holder's own item table
    // Each row goes into two tables: addItem puts it into the fixture's, and the assignment into
    // the one the names are read from.
    for (int id : {17001, 17002}) named->m_mapItemInfo[id] = addItem(id, 0, CURRENCY_GOLD);
    tables->setTarnelItem(named);
    _IconInfo goldIcon{};
    goldIcon.kind = 2;
    goldIcon.index = CURRENCY_GOLD;
    std::snprintf(goldIcon.formatIndex, sizeof(goldIcon.formatIndex), "gold.n");
    // The map key 2 repeats the row's kind, and the inner key its index.
    tables->m_mapIconInfo[2].emplace(CURRENCY_GOLD, goldIcon);
    // A slot that gets no reward is not written to, so it still shows this text.
    const std::string untouched = "<text>";  // the layout's own text
    struct Case {
        int level;
        stLevelupRewardCurrency currency;
        std::vector<int> items;
        bool complete;
        std::vector<std::string> names;  ///< the three slots' texts
    };
    // In the first case the gold replaces item 17001 in slot 1. In the second an amount of 0 means
    // no currency, so both items keep their names. In the third the first slot is empty and the
    // gold moves to slot 2, while slot 3 has no entry in the list at all.
    const std::vector<Case> cases = {
        {5, {CURRENCY_GOLD, 300}, {17001, 0, 17002}, true, {"300 gold", untouched, "Dice box"}},
        {6, {CURRENCY_GOLD, 0}, {0, 17002, 17001}, false, {untouched, "Dice box", "Gold pack"}},
        {4, {CURRENCY_GOLD, 300}, {0, 17001}, true, {untouched, "300 gold", untouched}},
    };
    for (const Case& c : cases) {
        cLevelupItemView* view = cLevelupItemView::create(c.level, c.currency, c.items);
        ASSERT_NE(view, nullptr);
        const std::string at = "level " + std::to_string(c.level);
        EXPECT_EQ(view->getLevel(), c.level);
        EXPECT_EQ(view->isComplete(), c.complete) << at;
        EXPECT_EQ(shopui::TextOf(view, "<text>level_num"), "Level " + std::to_string(c.level));
        EXPECT_EQ(shopui::Shown(view, "<scene>frame01"), !c.complete) << at;
        EXPECT_EQ(shopui::Shown(view, "<scene>frame02"), c.complete) << at;
        EXPECT_EQ(shopui::Shown(view, "<scene>completion1"), c.complete) << at;
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(shopui::TextOf(view, ("<_text>item" + std::to_string(k)).c_str()), c.names[static_cast<size_t>(k - 1)])
                << at << " slot " << k;
    }
}

// The entry has no data yet and its own level is -1, so the level passed to checkup can only be
// matched against the player's, which is 5.
TEST_F(GrowPackageTest, OnlyTheLevelEntryOfThePlayersLevelTakesTheValue) {
    cLevelupItemView* view = cLevelupItemView::node();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLevel(), -1) << "before setData";
    cRewardItemView* base = view;
    int out = 0;
    EXPECT_TRUE(base->checkup(5, 42, out));
    EXPECT_EQ(out, 42);
    // Reset so that the 42 of the first call cannot be taken for a result of the second; a refused
    // call must leave the value as it was.
    out = 0;
    EXPECT_FALSE(base->checkup(6, 42, out));
    EXPECT_EQ(out, 0);
}

}  // namespace
