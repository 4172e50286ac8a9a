// @file Tests of the dice popups: detail with its lock and throw preview, effect, status, collection detail,
// equip comparison, upgrade and its result, resell, and the currency-driven button refresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CardListFixture.h"
#include "DicePopupFixture.h"
#include "core/cCallTrace.h"
#include "core/cLockManager.h"
#include "host/engine/Ref.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "items/cCharacterUpgradeInfoPopup.h"
#include "items/cItemPopupButtons.h"
#include "items/cMyItemDiceCollectionDetailPopup.h"
#include "items/cMyItemDiceDetailPopup.h"
#include "items/cMyItemDiceEquipPopup.h"
#include "items/cMyItemDiceInventory.h"
#include "items/cMyItemDiceUpgradePopup.h"
#include "support/SentRecord.h"
#include "text/cUtil.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7ScrollLayerEx.h"
#include "ui/CCQ7UILayerEx.h"

namespace itemstest {
namespace {

constexpr int kThrowTag = 672;  // the throw window inside a preview

// The text templates use "of" where the layouts use "/", so an expected string also shows where
// its template came from: "50 of 100" from the text table, "L 10/100" from the layout itself.
class DicePopupsTest : public DicePopupFixture {
protected:
    void SetUp() override {
        DicePopupFixture::SetUp();
        loadTexts({{"red", "Red"},
                   {"red_desc", "A red dice"},
                   {"blue", "Blue"},
                   {"mgi2166", "##CURRENDISCOUNT## of ##MAXDISCOUNT##"},
                   {"mgi2165", "##CURRENTLUCK## of ##MAXLUCK##"},
                   {"mg5687", "none"},
                   {"mg5277", "effect"},
                   {"mg5294", "last effect"},
                   {"mgi2249", "owned ##ITEMNAME##"},
                   {"mg13016", "new ##ITEMNAME##"},
                   {"mgi2182", "luck to ##LUCKINCREASE##"},
                   {"mgi2183", "discount to ##DISCOUNTINCREASE##"},
                   {"mgi2290", "was ##LEVELBEFORE##"},
                   {"mgi2291", "now ##LEVELAFTER##"}});
    }
    /// The throw window of a preview (null without one).
    static gfx::Node* window(CCQ7ClippingLayer* preview) { return preview ? preview->getChildByTag(kThrowTag) : nullptr; }
    // Steps 0.4 s first, because a command inside the 0.3 s delay would be ignored. Those frames
    // also advance every running animation, which matters for tests that count time. A popup that
    // matches none of the casts receives nothing, so a new popup type needs its own line here.
    static void command(CCQ7PopupEx* popup, const char* name) {
        pastDelay();
        if (auto* detail = dynamic_cast<cMyItemDiceDetailPopup*>(popup)) detail->OnCommand(nullptr, const_cast<char*>(name));
        if (auto* upgrade = dynamic_cast<cMyItemDiceUpgradePopup*>(popup))
            upgrade->OnCommand(nullptr, const_cast<char*>(name));
        if (auto* equip = dynamic_cast<cMyItemDiceEquipPopup*>(popup)) equip->OnCommand(nullptr, const_cast<char*>(name));
        if (auto* sell = dynamic_cast<cMyItemDiceReSellPopup*>(popup)) sell->OnCommand(nullptr, const_cast<char*>(name));
        if (auto* result = dynamic_cast<cMyItemDiceUpgradeResult*>(popup))
            result->OnCommand(nullptr, const_cast<char*>(name));
    }
    /// The single dice cell in a layer control (null unless there is exactly one).
    static cMyItemDiceItem* cellIn(CCQ7UILayer* layer, const char* track) {
        gfx::Node* host = layer ? layer->getControl(track) : nullptr;
        return host && host->getChildrenCount() == 1 ? dynamic_cast<cMyItemDiceItem*>(host->getChildren().at(0)) : nullptr;
    }
    /// 64-bit little-endian bytes.
    static std::string le64(int64_t v) { return std::string(reinterpret_cast<const char*>(&v), 8); }
    // Copies the bytes as they lie in memory, so the result is little-endian on a little-endian
    // host.
    static std::string le32(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
};

// --- detail, effect and status ---

TEST_F(DicePopupsTest, TheEnchantCostOfManyLevelsSumsTheLevelsTheTableHas) {
    const cTarnelItem* dice = own(71, kRed, 6);
    ASSERT_NE(nullptr, dice);
    // levels 6, 7 and 8 cost 700, 800 and 900; the table ends there
    const struct {
        int levels;
        int64_t cost;
    } rows[] = {{0, 0}, {1, 700}, {3, 2400}, {4, 2400}, {2147483647, 2400}, {-1, 0}};
    // Asking for 4 levels gives the same 2400 as asking for 3, because 700 + 800 + 900 is all that
    // is left. The largest int checks that adding the start level 6 does not overflow, and a
    // negative count costs nothing.
    for (const auto& row : rows) EXPECT_EQ(row.cost, dice->getdiceEnchantCost(row.levels)) << row.levels;
}

// The price at level 2 is 300, so 300 and 299 gold lie on the two sides of the limit. The level 9
// case has plenty of gold, which shows that the maximum level takes precedence over the gold.
TEST_F(DicePopupsTest, TheDetailsUpgradeEntryFollowsTheGoldAndTheMaximumLevel) {
    // Enchant level n costs 100 (n + 1) gold; level 9 is the maximum.
    struct Case {
        int enchant;
        int64_t gold;
        const char* entry;  // the one of "<btn>upgrade", "<btn>upgrade_d", "<text>MaxLv" shown
    };
    const Case cases[] = {{2, 300, "<btn>upgrade"}, {2, 299, "<btn>upgrade_d"}, {9, 100000, "<text>MaxLv"}};
    for (const Case& c : cases) {
        // Uid 11 is reused in every round, so the old dice has to go before one with another level
        // takes its place.
        inventory()->ClearInven();
        own(11, kRed, c.enchant);
        setGold(c.gold);
        cMyItemDiceDetailPopup* detail = cMyItemDiceDetailPopup::show(11);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(onLayer<cMyItemDiceDetailPopup>(668), detail);
        // Checks all three entries in each case, which proves that exactly one of them is visible.
        for (const char* entry : {"<btn>upgrade", "<btn>upgrade_d", "<text>MaxLv"})
            EXPECT_EQ(shown(detail, entry), std::string(entry) == c.entry) << entry << " at " << c.gold << " gold";
        EXPECT_EQ(shown(detail, "<text>guide_txt"), c.enchant < 9);
        EXPECT_EQ(text(detail, "<text>title"), "Red");
        EXPECT_EQ(text(detail, "<text>description_character"), "A red dice");
        EXPECT_TRUE(shown(detail, "<btn>play"));
        EXPECT_FALSE(shown(detail, "<btn>pause"));
    }
    int count = 0;
    // Counts the children because getChildByTag() would return one popup even if the three rounds
    // had left several behind.
    for (gfx::Node* child : popups()->getChildren()) count += child->getTag() == 668;
    EXPECT_EQ(count, 1) << "showing again replaces the open detail popup";
}

TEST_F(DicePopupsTest, TheDetailOpensTheUpgradeAfterTheGoldCheckAndTheStatusAtTheDicesLevel) {
    own(18, kRed, 3);  // costs 400
    cMyItemDiceDetailPopup* detail = cMyItemDiceDetailPopup::show(18);
    ASSERT_NE(detail, nullptr);
    struct Case {
        int64_t gold;
        bool opens;
    };
    // The short amount comes first. Once the upgrade popup is open it stays on the layer, and a
    // later failing case would find it there.
    for (const Case& c : {Case{399, false}, Case{400, true}}) {
        setGold(c.gold);
        // Without this, the shop call of the first round would still be found in the second.
        cCallTrace::clear();
        // The command goes to the dimmed button both times. With 400 gold it opens the upgrade, so
        // the gold is checked when the command arrives and not read off the button that was drawn
        // earlier.
        command(detail, "<btn>upgrade_d");
        EXPECT_EQ(onLayer<cMyItemDiceUpgradePopup>(675) != nullptr, c.opens) << c.gold;
        EXPECT_EQ(cCallTrace::contains("cShopPopUp::show(5,13,343)"), !c.opens) << "short gold opens the shop";
    }
    // The status popup gets the item id and the level of the dice, not its uid.
    command(detail, "<btn>more");
    cMyItemDiceStatusPopup* status = onLayer<cMyItemDiceStatusPopup>(673);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->getItemId(), kRed);
    EXPECT_EQ(status->getLevel(), 3);
    command(detail, "<btn>Close");
    EXPECT_TRUE(detail->getIsClosingPopup());
}

TEST_F(DicePopupsTest, TheDetailShowsTheAbilitiesWithTheirGaugesAndEffects) {
    struct Case {
        int item;
        int enchant;
        const char* discount;
        const char* luck;
        size_t discountEffects;
        size_t luckEffects;
        bool special;
    };
    // Red at 9: luck 100 of 100, discount 45 of 45; red at 4: 50 of 100, 20 of 45; blue: no discount at all.
    const Case cases[] = {{kRed, 9, "45 of 45", "100 of 100", 1, 1, true},
                          {kRed, 4, "20 of 45", "50 of 100", 0, 1, true},
                          {kBlue, 0, "none", "20 of 110", 0, 0, false}};
    for (const Case& c : cases) {
        inventory()->ClearInven();
        own(12, c.item, c.enchant);
        cMyItemDiceDetailPopup* detail = cMyItemDiceDetailPopup::show(12);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(text(detail, "<_text>gauge_num1"), c.discount);
        EXPECT_EQ(text(detail, "<_text>gauge_num2"), c.luck);
        EXPECT_EQ(children(detail, "<layer>discount_eft"), c.discountEffects) << c.discount;
        EXPECT_EQ(children(detail, "<layer>luck_eft"), c.luckEffects) << c.luck;
        // A single special ability takes the first slot and leaves the second closed. The
        // "<scene>bg_none" picture is its opposite and appears only for a dice without one.
        EXPECT_EQ(shown(detail, "<scene>unlock_1"), c.special);
        EXPECT_EQ(children(detail, "<layer>ability01"), c.special ? 1u : 0u);
        EXPECT_FALSE(shown(detail, "<scene>unlock_2"));
        EXPECT_EQ(shown(detail, "<scene>bg_none"), !c.special);
    }
}

TEST_F(DicePopupsTest, LockingMarksTheDiceSavesTheListAndSwapsTheButtons) {
    own(13, kRed);
    cMyItemDiceDetailPopup* detail = cMyItemDiceDetailPopup::show(13);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(shown(detail, "<btn>lock"));
    EXPECT_FALSE(shown(detail, "<btn>unlock"));
    command(detail, "<btn>lock");
    // Reads the flag from the inventory's item and not from the popup, so it proves that the dice
    // itself was locked.
    EXPECT_TRUE(inventory()->GetItem(13)->getIsLock());
    EXPECT_FALSE(shown(detail, "<btn>lock"));
    EXPECT_TRUE(shown(detail, "<btn>unlock"));
    const std::string file = cSingleton<cLockManager>::sharedClass()->getLockCardListFile();
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    command(detail, "<btn>unlock");
    EXPECT_FALSE(inventory()->GetItem(13)->getIsLock());
    EXPECT_TRUE(shown(detail, "<btn>lock"));
    // The lock list is a real file, so the test removes the one it caused.
    std::filesystem::remove(file);
}

TEST_F(DicePopupsTest, ThePreviewRestartsAtEachRollsEndAndHoldsWhileTheEffectPopupCoversIt) {
    own(14, kRed, 3);
    setGold(100000);
    cMyItemDiceDetailPopup* detail = cMyItemDiceDetailPopup::show(14);
    ASSERT_NE(detail, nullptr);
    // Pausing before any preview runs must leave the popup unpaused; otherwise the preview started
    // next would begin in the paused state.
    detail->pauseDiceEffect(true);
    EXPECT_FALSE(detail->getIsPaused()) << "no preview started by the play button";
    command(detail, "<btn>play");
    ASSERT_TRUE(detail->getIsPlaying());
    CCQ7ClippingLayer* preview = detail->getPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->getParent(), detail->getControl("<layer>screenShot"));
    EXPECT_FALSE(shown(detail, "<layer>dice"));
    EXPECT_FALSE(shown(detail, "<btn>play"));
    EXPECT_TRUE(shown(detail, "<btn>pause"));
    // The reference keeps the old window alive. Without it the window could be freed and the next
    // one placed at the same address, and comparing pointers would prove nothing.
    gfx::RefPtr<gfx::Node> first(window(preview));
    ASSERT_TRUE(first);
    // A roll lasts the second die's 1.05 s and 2 s more.
    step(2.9f);
    EXPECT_EQ(window(preview), first.get());
    step(0.3f);
    gfx::RefPtr<gfx::Node> second(window(preview));
    ASSERT_TRUE(second);
    EXPECT_NE(second.get(), first.get()) << "the roll's end started the next one";

    // Opening the effect popup pauses the detail's preview underneath, so only one of the two
    // rolls at a time.
    cMyItemDiceEffectPopup* effect = cMyItemDiceEffectPopup::show(14);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(detail->getIsPaused());
    EXPECT_FALSE(preview->isVisible());
    // The pause is a flag and not a counter: two pauses are undone below by the one resume that
    // removing the effect popup triggers.
    detail->pauseDiceEffect(true);
    EXPECT_TRUE(detail->getIsPaused()) << "a second pause is the same as one";
    ASSERT_NE(window(effect->getPreview()), nullptr) << "the effect popup rolls its own preview";
    // Longer than a whole roll of 3.05 s, so a chain that had not been paused would have started
    // its next window by now.
    step(3.5f);
    EXPECT_EQ(window(preview), second.get()) << "no new roll while paused";
    // Taking the effect popup off the layer is itself what resumes the detail; no call to
    // pauseDiceEffect() is needed here.
    popups()->removeChild(effect, true);
    EXPECT_FALSE(detail->getIsPaused());
    EXPECT_TRUE(preview->isVisible());
    EXPECT_NE(window(preview), second.get()) << "resuming starts a roll";

    // Stopping drops the preview altogether, whereas pausing only hides it. From here on the test
    // asks the detail for its preview again and does not use the earlier pointer.
    command(detail, "<btn>pause");
    EXPECT_FALSE(detail->getIsPlaying());
    EXPECT_EQ(detail->getPreview(), nullptr);
    EXPECT_EQ(children(detail, "<layer>screenShot"), 0u);
    EXPECT_TRUE(shown(detail, "<layer>dice"));
    EXPECT_TRUE(shown(detail, "<btn>play"));
    detail->pauseDiceEffect(false);  // nothing without a preview
    EXPECT_EQ(children(detail, "<layer>screenShot"), 0u);
}

TEST_F(DicePopupsTest, APreviewWhoseDiceWasSoldStopsItsChain) {
    own(15, kRed);
    cMyItemDiceEffectPopup* effect = cMyItemDiceEffectPopup::show(15);
    ASSERT_NE(effect, nullptr);
    // Held for the comparison at the end, so that a replaced window could not be mistaken for the
    // first one by its address.
    gfx::RefPtr<gfx::Node> first(window(effect->getPreview()));
    ASSERT_TRUE(first);
    // The sale happens in the middle of a roll. The running window may finish, but at its end the
    // uid no longer leads to a dice and no new roll starts.
    inventory()->DelItem(15);
    step(3.5f);
    EXPECT_EQ(window(effect->getPreview()), first.get());
}

TEST_F(DicePopupsTest, TheEffectHeadingChangesOnlyAtEnchantLevelNine) {
    // Level 8 is the last one before the change, so 8 and 9 together pin the boundary.
    for (int enchant : {0, 8, 9}) {
        inventory()->ClearInven();
        own(16, kRed, enchant);
        cMyItemDiceEffectPopup* effect = cMyItemDiceEffectPopup::show(16);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(text(effect, "<text>title1"), enchant == 9 ? "last effect" : "effect") << enchant;
        EXPECT_EQ(text(effect, "<text>Explanation"), "A red dice");
    }
}

TEST_F(DicePopupsTest, TheStatusPopupFillsOnePanelRowPerAbilityOfItsGroup) {
    cMyItemDiceStatusPopup* status = cMyItemDiceStatusPopup::show(kRed, 3);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(onLayer<cMyItemDiceStatusPopup>(673), status);
    CCQ7UILayerEx* luck = status->getLuckLayer();
    CCQ7UILayerEx* discount = status->getDiscountLayer();
    ASSERT_TRUE(luck && discount);
    // At level 3 the red dice has luck 10 + 30 = 40 and discount 15. Each ability is the only one
    // of its group, so it takes row 1 of its own panel and row 2 stays hidden.
    EXPECT_EQ(text(luck, "<_text>CP_1"), "40 of 100");
    EXPECT_TRUE(shown(luck, "<scene>status_dot_1"));
    EXPECT_FALSE(shown(luck, "<scene>status_dot_2"));
    EXPECT_FALSE(shown(luck, "<_text>CP_2"));
    EXPECT_EQ(text(discount, "<_text>CP_1"), "15 of 45");
    EXPECT_EQ(text(luck, "<_text>luck_num"), "40/100");
    EXPECT_EQ(text(luck, "<_text>luck_num2"), "max 100");
    EXPECT_EQ(text(discount, "<_text>discount_num"), "15/45");
    EXPECT_TRUE(luck->isVisible());
    EXPECT_TRUE(discount->isVisible());
    // Each dark cover belongs to one panel and shows only when that panel has nothing to display,
    // as the blue dice proves below for the discount.
    EXPECT_FALSE(shown(status, "<scene>bg_dark_1"));
    EXPECT_FALSE(shown(status, "<scene>bg_dark_2"));

    cMyItemDiceStatusPopup* blue = cMyItemDiceStatusPopup::show(kBlue, 0);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(status->getParent(), nullptr) << "replaced";
    EXPECT_FALSE(blue->getDiscountLayer()->isVisible()) << "no discount";
    EXPECT_TRUE(shown(blue, "<scene>bg_dark_2"));
    EXPECT_FALSE(shown(blue->getDiscountLayer(), "<scene>status_dot_1"));
}

TEST_F(DicePopupsTest, DuringAGameTheStatusPopupHangsInTheGameLayerAndTheCollectionOffersNoPurchase) {
    registerRecording({SCENE_INGAME});
    showScene(SCENE_INGAME);
    gfx::RefPtr<CSceneGame> game = CSceneGame::node();
    recording(SCENE_INGAME)->addChild(game.get());
    // The popup decides where to hang by asking the in-game data for a game scene, so registering
    // the scene here is what switches it to the in-game path.
    cSingleton<CInGameData>::sharedClass()->setGameScene(game.get());
    // The reference keeps the first popup alive after the second takes its place, so its parent
    // can still be read.
    gfx::RefPtr<cMyItemDiceStatusPopup> first(cMyItemDiceStatusPopup::show(kRed, 3));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getParent(), game.get());
    // In a game the tag is the bitwise OR of two constants. The count further down goes by type
    // and so does not depend on it.
    EXPECT_EQ(first->getTag(), cMyItemDiceStatusPopup::kInGameZOrder | cMyItemDiceStatusPopup::kInGameTag);
    ASSERT_NE(cMyItemDiceStatusPopup::show(kBlue, 0), nullptr);
    EXPECT_EQ(first->getParent(), nullptr) << "the second replaces the first";
    int count = 0;
    for (gfx::Node* child : game->getChildren()) count += dynamic_cast<cMyItemDiceStatusPopup*>(child) != nullptr;
    EXPECT_EQ(count, 1);
    // The blue dice is not owned, which in the lobby would make the purchase button appear; here
    // the running game alone keeps it hidden.
    auto* collection = create_func<cMyItemDiceCollectionDetailPopup>::create(static_cast<long long>(kBlue), 9);
    ASSERT_NE(collection, nullptr);
    EXPECT_FALSE(shown(collection, "<btn>purchase")) << "not owned, but in a game";
    // The shared in-game data would otherwise keep pointing at this scene after the test has
    // released it, and later popups would still take the in-game path.
    cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
}

// --- collection detail ---

TEST_F(DicePopupsTest, TheCollectionDetailNamesOwnedAndNewDiceAndOffersOnlyTheNewOnes) {
    // Only the red dice is owned. Ownership selects the title text, mgi2249 or mg13016, and
    // decides about the purchase button.
    own(17, kRed);
    struct Case {
        int item;
        const char* title;
        bool purchase;
    };
    for (const Case& c : {Case{kRed, "owned Red", false}, Case{kBlue, "new Blue", true}}) {
        cMyItemDiceCollectionDetailPopup* popup = cMyItemDiceCollectionDetailPopup::show(c.item);
        ASSERT_NE(popup, nullptr);
        // show() takes no level and uses 9, so the collection presents a dice at its full
        // strength.
        EXPECT_EQ(popup->getLevel(), 9);
        EXPECT_EQ(text(popup, "<text>title"), c.title);
        EXPECT_EQ(shown(popup, "<btn>purchase"), c.purchase);
        // The preview also runs for the blue dice that the player does not own, so it cannot
        // depend on an owned uid.
        ASSERT_NE(window(popup->getPreview()), nullptr);
        EXPECT_EQ(popup->getPreview()->getParent(), popup->getControl("<layer>DiceEffect"));
        if (c.purchase) {
            cCallTrace::clear();
            pastDelay();
            popup->OnCommand(nullptr, const_cast<char*>("<btn>purchase"));
            bool purchase = false;
            // rfind() with position 0 tests whether the call starts with this text. The arguments
            // after the item id are left open.
            for (const std::string& call : cCallTrace::calls()) purchase |= call.rfind("cShopPopUp::show(9,7002,", 0) == 0;
            EXPECT_TRUE(purchase) << "purchase popup type 9 of the row";
        }
    }
    // The layout's gauge texts are the templates, at the popup's own level.
    auto* low = create_func<cMyItemDiceCollectionDetailPopup>::create(static_cast<long long>(kRed), 0);
    ASSERT_NE(low, nullptr);
    // At level 0 luck is 10 + 10 * 0 = 10, while discount is 5 * 0 = 0. A zero discount shows the
    // text mg5687 in place of the template.
    EXPECT_EQ(text(low, "<_text>gauge_num2"), "L 10/100");
    EXPECT_EQ(text(low, "<_text>gauge_num1"), "none") << "no discount at level 0";
    low->update();
    EXPECT_EQ(text(low, "<_text>gauge_num2"), "L 10/100") << "the template survives a refresh";
    // An item id without a row must still produce a popup, with the title left as the layout has
    // it.
    auto* missing = create_func<cMyItemDiceCollectionDetailPopup>::create(static_cast<long long>(4444), 9);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(text(missing, "<text>title"), "<text>") << "no row, no name";
}

// --- equip comparison ---

TEST_F(DicePopupsTest, TheEquipComparisonShowsBothColumnsAndSendsTheEquipRequest) {
    own(21, kRed, 3);  // luck 40, discount 15, one special ability
    own(22, kBlue, 0); // luck 20
    // The equipped dice fills column 1 and the one passed to show() column 2.
    equip(21);
    cMyItemDiceEquipPopup* popup = cMyItemDiceEquipPopup::show(22);
    ASSERT_NE(popup, nullptr);
    // Both dice as single-icon cells, the equipped one in column 1.
    struct Column {
        const char* host;
        long long uid;
    };
    for (const Column& column : {Column{"<layer>dice01", 21}, Column{"<layer>dice2", 22}}) {
        cMyItemDiceItem* cell = cellIn(popup, column.host);
        ASSERT_NE(cell, nullptr) << column.host;
        EXPECT_EQ(cell->getKind(), DICE_INVENTORY_TYPE_ICON) << column.host;
        EXPECT_EQ(cell->getOwnedUid(), column.uid) << column.host;
        EXPECT_FALSE(shown(cell, "<btn>blank")) << "a cell without a grid takes no commands";
    }
    EXPECT_EQ(text(popup, "<text>name1"), "Red");
    EXPECT_EQ(text(popup, "<text>name2"), "Blue");
    EXPECT_EQ(text(popup, "<text>lucky_num1"), "40");
    EXPECT_EQ(text(popup, "<text>lucky_num2"), "20");
    EXPECT_EQ(text(popup, "<text>discount_num1"), "15");
    EXPECT_EQ(text(popup, "<text>discount_num2"), "0");
    EXPECT_EQ(children(popup, "<layer>icon_ability1_1"), 1u);
    EXPECT_EQ(children(popup, "<layer>icon_ability2_2"), 0u);
    // The arrows describe the change from the equipped dice to the new one: luck drops from 40 to
    // 20 and discount from 15 to 0, so both point down.
    EXPECT_TRUE(shown(popup, "<scene>Down"));
    EXPECT_FALSE(shown(popup, "<scene>Up"));
    EXPECT_TRUE(shown(popup, "<scene>Down2"));
    // The dice without an ability is tried first. Once the other button has opened a child with
    // tag 679, its absence could no longer be checked.
    command(popup, "<btn>ability02_1");
    EXPECT_EQ(lobby()->getChildByTag(679), nullptr) << "the blue dice has no special ability";
    command(popup, "<btn>ability01_1");
    EXPECT_NE(lobby()->getChildByTag(679), nullptr);
    command(popup, "<btn>Change");
    // The body is 16 bytes: the player number, the value 3 and the 64-bit uid of the dice to
    // equip.
    EXPECT_EQ(sent(9015), std::vector<std::string>{le32(0x01020304) + le32(3) + le64(22)});
    EXPECT_TRUE(popup->getIsClosingPopup());

    // With nothing equipped there is nothing to compare. The new dice still gets its cell, but
    // neither name is filled in.
    equip(0);
    cMyItemDiceEquipPopup* alone = cMyItemDiceEquipPopup::show(22);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(children(alone, "<layer>dice01"), 0u);
    ASSERT_NE(cellIn(alone, "<layer>dice2"), nullptr);
    EXPECT_EQ(cellIn(alone, "<layer>dice2")->getOwnedUid(), 22);
    EXPECT_EQ(text(alone, "<text>name1"), "<text>") << "the layout's own text";
    EXPECT_EQ(text(alone, "<text>name2"), "<text>");
}

// --- upgrade and result ---

TEST_F(DicePopupsTest, UpgradingChecksTheGoldAndAsksForTheNextEnchantLevel) {
    own(31, kRed, 3);  // costs 400
    struct Case {
        int64_t gold;
        bool sent;
    };
    for (const Case& c : {Case{400, true}, Case{399, false}}) {
        setGold(c.gold);
        // Both records are cleared in each round; the message of the first round would otherwise
        // make the short-gold round look as if it had sent one.
        net->clearSentMessages();
        cCallTrace::clear();
        cMyItemDiceUpgradePopup* popup = cMyItemDiceUpgradePopup::show(31);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLevelsToAdd(), 1);
        cMyItemDiceItem* cell = cellIn(popup, "<layer>dice");
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getKind(), DICE_INVENTORY_TYPE_UPGRADE);
        EXPECT_EQ(cell->getOwnedUid(), 31);
        EXPECT_FALSE(shown(cell, "<text>lv")) << "the upgrade cell shows no level";
        EXPECT_EQ(text(popup, "<text>title"), "Upgrade Red");
        // The expected amount is built with the same formatter, so this checks the value and not
        // the style of grouping.
        EXPECT_EQ(text(popup, "<_text>YouHave_txt_num"), "have " + cUtil::NumToMoney(c.gold, -1, "_"));
        EXPECT_EQ(shown(popup, "<btn>Upgrade"), c.sent);
        EXPECT_EQ(shown(popup, "<scene>btn_upgrade_eft"), c.sent);
        EXPECT_EQ(shown(popup, "<btn>Upgrade_d"), !c.sent);
        command(popup, c.sent ? "<btn>Upgrade" : "<btn>Upgrade_d");
        // The last field is the level to reach, 3 + 1 = 4, and not the number of levels to add.
        // With the player number and the uid the body is 4 + 8 + 4 = 16 bytes.
        const std::vector<std::string> expected = {std::string("\x04\x03\x02\x01", 4) + le64(31) + le32(4)};
        EXPECT_EQ(sent(10002), c.sent ? expected : std::vector<std::string>{}) << c.gold;
        EXPECT_EQ(cCallTrace::contains("cShopPopUp::show(5,13,343)"), !c.sent) << "short gold opens the shop";
        // Sending does not close the popup. Whether it stays is settled when the result popup
        // opens, as a later test shows.
        EXPECT_FALSE(popup->getIsClosingPopup());
    }
    // Gains to the next level: red's discount 15 -> 20 and luck 40 -> 50; blue has no discount to gain.
    cMyItemDiceUpgradePopup* red = cMyItemDiceUpgradePopup::show(31);
    EXPECT_EQ(text(red, "<_text>discount_num"), "15");
    EXPECT_EQ(text(red, "<_text>discount_num3"), "discount to 20");
    EXPECT_TRUE(shown(red, "<scene>arr2"));
    EXPECT_EQ(text(red, "<_text>luck_num2"), "luck to 50");
    // The blue dice has no discount at this level or the next, so the gain and its effect are
    // hidden, while luck still rises from 20 to 30.
    own(32, kBlue);
    cMyItemDiceUpgradePopup* blue = cMyItemDiceUpgradePopup::show(32);
    EXPECT_FALSE(shown(blue, "<_text>discount_num3"));
    EXPECT_FALSE(shown(blue, "<scene>discount_num_eft"));
    EXPECT_TRUE(shown(blue, "<_text>luck_num2"));

    own(33, kRed, 9);
    // Enough gold for any price, so only the maximum level can be what stops the request.
    setGold(100000);
    net->clearSentMessages();
    cMyItemDiceUpgradePopup* max = cMyItemDiceUpgradePopup::show(33);
    command(max, "<btn>Upgrade");
    EXPECT_TRUE(sent(10002).empty()) << "no level above the maximum";
    EXPECT_TRUE(max->getIsClosingPopup());
    // Uid 34 was never added. show() still returns a popup, and the missing dice is noticed when
    // the cell is built and again when the command arrives.
    cMyItemDiceUpgradePopup* gone = cMyItemDiceUpgradePopup::show(34);
    EXPECT_EQ(children(gone, "<layer>dice"), 0u) << "no dice, no cell";
    command(gone, "<btn>Upgrade");
    EXPECT_TRUE(sent(10002).empty());
    EXPECT_TRUE(gone->getIsClosingPopup()) << "a dice no longer owned closes the popup";
}

TEST_F(DicePopupsTest, TheResultStepsRunAtTheAnimationsScriptEvents) {
    // The dice is already at its new level when the result opens; the old level comes as the
    // second argument. Levels are displayed one higher than stored, so 3 reads "was 4" and 4 reads
    // "now 5".
    own(41, kRed, 4);
    cMyItemDiceUpgradeResult* result = cMyItemDiceUpgradeResult::show(41, 3);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(text(result, "<_text>dice_Lv"), "was 4");
    auto* loop = result->getControlAsCCQ7Sprite("<_scene>eft_item_loop_B");
    ASSERT_NE(loop, nullptr);
    // Stopped by hand, so that a playing loop at the end can only have been started by the popup
    // itself.
    loop->stopAnimation();
    struct Event {
        unsigned ms;  // since the result opened
        std::vector<const char*> tracks;
    };
    const Event events[] = {{kChangeLuckMs, {"<_layer>stat_increase_Luck"}},
                            {kChangeDiscountMs, {"<_layer>stat_increase_Discount"}},
                            {kTextShowMs, {"<_text>info", "<_text>complete_info"}},
                            {kButtonsMs, {"<layer>btn"}}};
    unsigned now = 0;
    // Steps the clock to a time counted from the opening, in frames of 10 ms: until(170) from 0
    // runs 17 frames, and until(230) then runs 6. The times must not go backwards, because the
    // difference is unsigned and would wrap to a huge frame count.
    auto until = [&now](unsigned ms) {
        gfx::test::stepFrames(static_cast<int>((ms - now) / 10), 0.01f);
        now = ms;
    };
    for (const Event& e : events) {
        until(e.ms - 30);
        for (const char* track : e.tracks) EXPECT_FALSE(shown(result, track)) << track << " before its event";
        // The level change at 600 ms makes no control visible; it only rewrites a text. It is
        // therefore missing from the table and is checked here, at 770 ms.
        if (e.ms == kTextShowMs) {
            EXPECT_EQ(text(result, "<_text>dice_Lv"), "now 5") << "change_Lv came before";
        }
        until(e.ms + 30);
        for (const char* track : e.tracks) EXPECT_TRUE(shown(result, track)) << track << " after its event";
    }
    EXPECT_EQ(text(result, "<_text>info"), "A red dice");
    EXPECT_FALSE(loop->aniIsPlaying());
    // The loop was still at rest at 1030 ms. 30 ms after the authored length of 1500 ms it must be
    // running.
    until(kResultLengthMs + 30);
    EXPECT_TRUE(loop->aniIsPlaying()) << "the loop starts after the animation's length";
    EXPECT_TRUE(loop->aniGetPlayLoop());
    EXPECT_NE(result->getChildByTag(677), nullptr) << "the number effect";
    CCQ7UILayer* luck = dynamic_cast<CCQ7UILayer*>(result->getControl("<_layer>stat_increase_Luck")->getChildren().at(0));
    EXPECT_EQ(text(luck, "<_text>luck_num"), "40");
    EXPECT_EQ(text(luck, "<_text>luck_num3"), "luck to 50");
    // One row per ability of the new level, luck rows first: luck 40 -> 50, then discount 15 -> 20.
    struct Row {
        const char* host;
        const char* before;
        const char* after;
    };
    // These rows use the layout's "+" templates, while the increase layers above use the text
    // table. Both insert the new total, 50, and not the gain of 10.
    for (const Row& row : {Row{"<layer>New_Ability1", "40", "+50"}, Row{"<layer>New_Ability2", "15", "+20"}}) {
        gfx::Node* host = result->getControl(row.host);
        ASSERT_TRUE(host && host->getChildrenCount() == 1) << row.host;
        auto* layer = dynamic_cast<CCQ7UILayer*>(host->getChildren().at(0));
        EXPECT_EQ(text(layer, "<_text>luck_num"), row.before) << row.host;
        EXPECT_EQ(text(layer, "<_text>luck_num2"), row.after) << row.host;
        EXPECT_TRUE(shown(layer, "<_text>luck_num2"));
    }
    EXPECT_EQ(children(result, "<layer>New_Ability3"), 0u) << "the special ability has no row";
}

TEST_F(DicePopupsTest, TheResultButtonsFollowTheEnchantLevel) {
    for (int enchant = 1; enchant <= 9; ++enchant) {
        inventory()->ClearInven();
        own(42, kRed, enchant);
        // The second argument is the level before the upgrade, so this behaves as if the dice had
        // just gained one level.
        cMyItemDiceUpgradeResult* result = cMyItemDiceUpgradeResult::show(42, enchant - 1);
        ASSERT_NE(result, nullptr);
        // Over levels 1 to 9 this expects the layout with the rolling button at 4 and 9, and the
        // one with only OK at all others.
        EXPECT_EQ(result->getButtonScene(), enchant == 4 || enchant > 8 ? "Btn_04" : "Btn_03") << enchant;
        EXPECT_EQ(children(result, "<layer>btn"), 1u);
    }
}

TEST_F(DicePopupsTest, TheResultRefreshesTheUpgradePopupOnlyWhileAnotherUpgradeIsAffordable) {
    struct Case {
        int enchant;
        int64_t gold;
        bool stays;
    };
    // At enchant level 3 the next level costs 400.
    const Case cases[] = {{3, 400, true}, {3, 399, false}, {9, 100000, false}};
    for (const Case& c : cases) {
        inventory()->ClearInven();
        own(43, kRed, c.enchant);
        setGold(c.gold);
        // The upgrade popup has to be open before the result, because it is the opening of the
        // result that refreshes or closes it.
        cMyItemDiceUpgradePopup* upgrade = cMyItemDiceUpgradePopup::show(43);
        ASSERT_NE(upgrade, nullptr);
        ASSERT_NE(cMyItemDiceUpgradeResult::show(43, c.enchant - 1), nullptr);
        EXPECT_EQ(upgrade->getIsClosingPopup(), !c.stays) << c.enchant << " " << c.gold;
        // Empties the layer, so the next case's result cannot act on popups left from this one.
        popups()->removeAllChildren();
    }
    // Level 4 is one of the levels whose buttons include rolling. The effect popup it opens must
    // carry the uid of the upgraded dice.
    own(44, kRed, 4);
    cMyItemDiceUpgradeResult* result = cMyItemDiceUpgradeResult::show(44, 3);
    command(result, "<btn>rolling");
    cMyItemDiceEffectPopup* effect = onLayer<cMyItemDiceEffectPopup>(671);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getOwnedUid(), 44);
    command(result, "<btn>OK");
    EXPECT_TRUE(result->getIsClosingPopup());
}

// --- resell ---

TEST_F(DicePopupsTest, TheResellPopupOffersOnlySellableDiceAndTotalsTheSelection) {
    // Runs before any dice is added, so this covers the empty list: the notice is visible, the
    // total is zero and selling is dimmed.
    cMyItemDiceReSellPopup* empty = cMyItemDiceReSellPopup::show();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(shown(empty, "<text>notification")) << "nothing to sell";
    EXPECT_TRUE(shown(empty, "<scene>edge_eft"));
    EXPECT_EQ(text(empty, "<_text>number"), "0");
    EXPECT_FALSE(shown(empty, "<btn>resell"));
    EXPECT_TRUE(shown(empty, "<scene>resell_dim"));

    // Of the six dice below only 55 and 56 may be sold. The others are equipped, locked, the base
    // dice and a dice in another currency, one for each reason to be left out.
    own(51, kRed);  // equipped
    own(52, kRed)->setIsLock(true);
    own(53, kBase);
    own(54, kUnpriced);
    own(55, kRed, 2);  // 500 + (10 + 10) / 2 = 510
    own(56, kBlue);    // 500
    equip(51);
    // The order counts as well: 56 comes before 55 although 55 was added first.
    EXPECT_EQ(cMyItemDiceInventoryFrame::ResellChoice(), (std::vector<int64_t>{56, 55}));

    cMyItemDiceReSellPopup* popup = cMyItemDiceReSellPopup::show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(empty->getParent(), nullptr) << "replaced";
    EXPECT_FALSE(shown(popup, "<text>notification"));
    // The popup's grid offers the same dice as resell cells over "<scroll>dice".
    auto* grid = dynamic_cast<cMyItemDiceInventoryFrame*>(popup->getChildByTag(cMyItemDiceReSellPopup::kFrameTag));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getMode(), DICE_INVENTORY_TYPE_RESELL);
    EXPECT_EQ(static_cast<gfx::Node*>(grid->getScroll()), popup->getControl("<scroll>dice"));
    // Reads the cells anew at each call, so the same lambda also shows the grid after it has been
    // redrawn.
    auto gridUids = [grid] {
        std::vector<int64_t> uids;
        for (cMyItemDiceItem* cell : grid->getCells()) uids.push_back(cell->getOwnedUid());
        return uids;
    };
    EXPECT_EQ(gridUids(), (std::vector<int64_t>{56, 55}));
    struct Step {
        bool add;
        int64_t uid;
        int64_t total;
        std::vector<long long> selected;
    };
    // Adding 55 twice keeps one entry. The equipped 51 and the locked 52 are refused, so the total
    // stays at 510 + 500 = 1010. Removing 55 and adding it again moves it to the end of the list.
    const Step steps[] = {{true, 55, 510, {55}},     {true, 55, 510, {55}},      {true, 56, 1010, {55, 56}},
                          {true, 51, 1010, {55, 56}}, {true, 52, 1010, {55, 56}}, {false, 55, 500, {56}},
                          {true, 55, 1010, {56, 55}}};
    for (const Step& s : steps) {
        if (s.add) popup->AddSelectItem(s.uid);
        else popup->DelSelectItem(s.uid);
        // The last touched uid is remembered even when the dice was refused or removed, so it must
        // not be read as proof of a selection.
        EXPECT_EQ(popup->getLastSelectItem(), s.uid);
        EXPECT_EQ(popup->getTotalPrice(), s.total) << (s.add ? "add " : "remove ") << s.uid;
        EXPECT_EQ(popup->getSelectItems(), s.selected);
        EXPECT_EQ(text(popup, "<_text>number"), cUtil::NumToMoney(s.total, -1, "_"));
        EXPECT_EQ(text(popup, "<_text>number_dim"), cUtil::NumToMoney(s.total, -1, "_"));
    }
    EXPECT_TRUE(shown(popup, "<btn>resell"));
    EXPECT_FALSE(shown(popup, "<scene>resell_dim"));
    // The dice leaves the inventory while it is still selected. Its uid stays in the list, but the
    // total is recomputed from dice that are owned, leaving the 500 of dice 56.
    inventory()->DelItem(55);
    popup->updateLastSelectItem();
    EXPECT_EQ(popup->getTotalPrice(), 500) << "a dice no longer owned adds nothing";
    popup->setInventory();
    EXPECT_EQ(static_cast<gfx::Node*>(grid), popup->getChildByTag(cMyItemDiceReSellPopup::kFrameTag)) << "the grid is redrawn in place";
    EXPECT_EQ(gridUids(), (std::vector<int64_t>{56}));

    // A tap on a grid cell selects it in the popup, a second tap drops it (the sold 55 stays: the server decides).
    popup->DelSelectItem(56);
    cMyItemDiceItem* cell = grid->getCells().at(0);
    for (bool on : {true, false}) {
        // Each tap needs its own wait; the second would otherwise fall into the delay after the
        // first.
        pastDelay();
        cell->OnCommand(nullptr, const_cast<char*>("<btn>blank"));
        const std::vector<long long> selected = on ? std::vector<long long>{55, 56} : std::vector<long long>{55};
        EXPECT_EQ(popup->getSelectItems(), selected);
        EXPECT_EQ(cell->getSelected(), on);
    }
    // What is left in the selection is the sold 55, which has no price any more.
    EXPECT_EQ(popup->getTotalPrice(), 0);
}

TEST_F(DicePopupsTest, TheResellRequestNeedsASelectionAndRoomUnderTheGoldMaximum) {
    own(61, kRed, 2);  // 510
    own(62, kBlue);    // 500
    setGold(1000);
    cMyItemDiceReSellPopup* popup = cMyItemDiceReSellPopup::show();
    ASSERT_NE(popup, nullptr);
    // Tried before anything is selected and before a cap is set, so the empty selection alone
    // holds the request back.
    command(popup, "<btn>resell");
    EXPECT_TRUE(sent(15023).empty()) << "an empty selection sends nothing";
    popup->AddSelectItem(62);
    popup->AddSelectItem(61);
    struct Case {
        int64_t cap;
        bool sent;
    };
    // The sale would bring 1000 + 500 + 510 = 2010 gold. A cap of 2009 is exceeded by one, while
    // reaching 2010 exactly is allowed.
    for (const Case& c : {Case{2009, false}, Case{2010, true}}) {
        setGoldCap(c.cap);
        net->clearSentMessages();
        cCallTrace::clear();
        command(popup, "<btn>resell");
        // A two-byte count is followed by the uids in the order of selection, 62 before 61. The
        // explicit length is needed because the second byte is zero, which would end the string
        // early.
        const std::vector<std::string> expected = {std::string("\x02\x00", 2) + le64(62) + le64(61)};
        EXPECT_EQ(sent(15023), c.sent ? expected : std::vector<std::string>{}) << c.cap;
        EXPECT_EQ(cCallTrace::contains("cShopPopUp::showMaxCurrencyError(5,0,0)"), !c.sent);
        EXPECT_FALSE(popup->getIsClosingPopup());
    }
}

// --- buttons after a currency change ---

TEST_F(DicePopupsTest, TheButtonRefreshReachesTheDicePopupsOfTheirTags) {
    own(71, kRed, 3);  // costs 400
    // Both popups are built without gold and so start with their upgrade buttons dimmed. The gold
    // that arrives later changes nothing on screen until a refresh reaches them.
    setGold(0);
    cMyItemDiceDetailPopup* detail = cMyItemDiceDetailPopup::show(71);
    cMyItemDiceUpgradePopup* upgrade = cMyItemDiceUpgradePopup::show(71);
    ASSERT_TRUE(detail && upgrade);
    setGold(400);
    struct Case {
        gfx::Node* popup;
        int tag;
        CCQ7UILayer* watched;
        const char* button;
        bool refreshed;
    };
    // The cases that must do nothing come first. After one successful refresh the button stays
    // visible, and a later mismatch could no longer be told from a match.
    const Case cases[] = {{upgrade, 668, upgrade, "<btn>Upgrade", false},  // not a detail popup
                          {detail, 675, detail, "<btn>upgrade", false},    // not an upgrade popup
                          {nullptr, 668, detail, "<btn>upgrade", false},
                          {detail, 668, detail, "<btn>upgrade", true},
                          {upgrade, 675, upgrade, "<btn>Upgrade", true}};
    for (const Case& c : cases) {
        cItemPopupButtons::refresh(c.popup, c.tag);
        EXPECT_EQ(shown(c.watched, c.button), c.refreshed) << c.tag;
    }
}

// The card tests do not derive from the dice fixture and so cannot reach its setGold(); this does
// the same for them.
void SetGold(int64_t gold) {
    cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
    me->UI.Gold = gold;
    me->UI.Gold_P = 0;
}

// Adds the card upgrade popup's layout to the card list fixture, under the file name that the
// popup itself declares, and resets the gold on the shared player afterwards.
class CardButtonRefreshTest : public CardListFixture {
protected:
    void SetUp() override {
        CardListFixture::SetUp();
        Q7SprWriter card = buttonAndPanelWriter();
        layout(card, "Popup_Upgrade", {"<btn>Upgrade", "<btn>Upgrade_d", "<_text>upgrade txt2", "<btn>Close"});
        ASSERT_TRUE(writeSpr(cCharacterUpgradeInfoPopup::kFile, card));
    }
    void TearDown() override {
        SetGold(0);
        CardListFixture::TearDown();
    }
};

TEST_F(CardButtonRefreshTest, TheButtonRefreshReachesTheCardUpgradePopupOnlyUnderItsTag) {
    ownCard(60, kCard, 2, 5);  // level 3 costs 300 gold
    // The popup is never added to a layer, so this reference is what keeps it alive.
    gfx::RefPtr<cCharacterUpgradeInfoPopup> popup(cCharacterUpgradeInfoPopup::create(60));
    ASSERT_TRUE(popup);
    EXPECT_FALSE(shown(popup.get(), "<btn>Upgrade"));
    SetGold(300);
    // The popup is handed over directly each time, so only the tag can be the reason for ignoring
    // it. 668 and 675 are the tags of the dice popups, and 606 below is the one that fits.
    for (int tag : {596, 668, 675}) cItemPopupButtons::refresh(popup.get(), tag);
    EXPECT_FALSE(shown(popup.get(), "<btn>Upgrade")) << "another tag's refresh";
    cItemPopupButtons::refresh(popup.get(), 606);
    EXPECT_TRUE(shown(popup.get(), "<btn>Upgrade"));
    EXPECT_FALSE(shown(popup.get(), "<btn>Upgrade_d"));
}

}  // namespace
}  // namespace itemstest
