// @file Fixture of the dice popup tests: the dice screens (and the dice cell) with their script events, dice rows
// with prices and abilities, owned dice, the player's gold and the sent requests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "RevealFiles.h"
#include "core/cGlobal.h"
#include "data/GlobalOptionConstants.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cTarnelItem.h"
#include "net/CCommMsg.h"
#include "net/cNet.h"
#include "support/SentRecord.h"
#include "text/CLocalizeManager.h"
#include "text/UtilTablesFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"

namespace itemstest {

/// Script events of the upgrade result's animation (milliseconds) and its length.
constexpr unsigned kResultLengthMs = 1500;
// The events must rise and stay more than 60 ms apart, because the result test looks 30 ms before
// and 30 ms after each one. It walks in 10 ms frames, so a time that is not a multiple of 10 would
// be rounded down.
constexpr unsigned kChangeLuckMs = 200;
constexpr unsigned kChangeDiscountMs = 400;
constexpr unsigned kChangeLevelMs = 600;
constexpr unsigned kTextShowMs = 800;
constexpr unsigned kButtonsMs = 1000;

/// Dice items: a red dice with luck, discount and a special ability, a blue dice with luck only, the base dice
/// and an unpriced dice.
constexpr int kRed = 7001;
// Its ability list has a single entry, so every lookup of its discount or special ability has to
// cope with a missing value. The collection test spells this id out as 7002 in the expected shop
// call.
constexpr int kBlue = 7002;
// Priced exactly like the red and blue dice; the resell test still expects it to be left out of
// the offer.
constexpr int kBase = 60009;
// Differs from the other dice rows in its currency type, 1 instead of 5. It still gets a sell
// price and enchant prices, so a test that finds it unsellable is not seeing a zero price.
constexpr int kUnpriced = 7003;

// Tests built on this fixture change process-wide state: the player, the inventory, the gold cap,
// the writable root and the network's recording switch. Each change needs its counterpart in
// TearDown, or the next test starts with it.
class DicePopupFixture : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        ASSERT_TRUE(writeScreens());
        // Two opposite corners are enough for a box 20 units wide, deep and high that stands on y
        // = 0. The file name must match the image file that Row() gives to each item.
        q7spr::AseMesh die;
        die.name = "die";
        die.vertices = {{-10, 0, -10}, {10, 20, 10}};
        ASSERT_TRUE(writeFile("model/dice.ASE", q7spr::aseText(0, 10, 30, 160, {die})));
        loadItems({Row(kRed, "red", 5), Row(kBlue, "blue", 5), Row(kBase, "base", 5), Row(kUnpriced, "free", 1)});
        // Red: luck 10 + 10 n, discount 5 n, the gold special ability (7) 3; blue: luck 20 + 10 n.
        addPricedDice(kRed, [](int n) { return std::vector<int>{10 + 10 * n, 0, 5 * n, 0, 0, 0, 0, 3}; });
        // At enchant level 9 this gives luck 20 + 90 = 110, the maximum that the detail test
        // expects for the blue dice.
        addPricedDice(kBlue, [](int n) { return std::vector<int>{20 + 10 * n}; });
        addPricedDice(kBase, [](int n) { return std::vector<int>{1 + n}; });
        addPricedDice(kUnpriced, [](int n) { return std::vector<int>{1 + n}; });
        // The root belongs to a shared singleton, so the old value is kept for TearDown before the
        // test's own directory replaces it.
        m_savedRoot = CLocalizeManager::sharedClass()->GetWritableRootPath();
        CLocalizeManager::sharedClass()->SetWritableRootPath(root() + "/");
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        // Recording starts with an empty list, so sent() returns only what the test itself caused.
        net->clearSentMessages();
        // Four different bytes make a wrong byte order visible: the message bodies must start with
        // 04 03 02 01.
        me().UI.UNum = 0x01020304;
    }
    void TearDown() override {
        net->setRecordSentBytes(false);
        // These two globals are put back for every test, whether or not it called setGoldCap().
        OPTION_CONSTANTS_LOADED = m_savedLoaded;
        MAX_GOLD = m_savedMaxGold;
        CLocalizeManager::sharedClass()->SetWritableRootPath(m_savedRoot);
        me().UI.Gold = me().UI.Gold_P = 0;
        me().UI.UNum = 0;
        // The equipped uid is cleared together with the inventory; left alone it would name a dice
        // that the next test does not own, or one that happens to reuse the uid.
        me().UI.stCharInfo.EquipDiceOwnedItemUID = 0;
        inventory()->ClearInven();
        UtilTablesFixture::TearDown();
    }

    static cInventory* inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }
    static cPlayer& me() { return *cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo(); }
    // Clears Gold_P as well, so the amount a popup compares with a price is exactly the argument.
    // The boundary cases, such as 299 against a price of 300, depend on this.
    static void setGold(int64_t gold) {
        me().UI.Gold = gold;
        me().UI.Gold_P = 0;
    }
    /// The gold cap of the balance options.
    void setGoldCap(int64_t cap) {
        // The flag and the cap are set as a pair, so the cap counts as loaded balance data.
        OPTION_CONSTANTS_LOADED = true;
        MAX_GOLD = cap;
    }

    /// An owned dice (maximum enchant level 9), not new.
    static cTarnelItem* own(int64_t uid, int item, int enchant = 0) {
        // Value initialisation zeroes every field that is not set below.
        stTARNEL_ITEM record{};
        record.OwnedItemUID = uid;
        record.ItemInfoUID = item;
        record.EnchantNum = enchant;
        // Matches the nine price entries, levels 0 to 8, that addPricedDice() fills: a dice at
        // level 9 has no next price.
        record.MaxEnchantNum = 9;
        cTarnelItem* dice = inventory()->AddItem(&record);
        dice->setIsNew(false);
        return dice;
    }
    // Only writes the uid into the player's data and does not check that the dice is owned. Zero
    // stands for no equipped dice.
    static void equip(int64_t uid) { me().UI.stCharInfo.EquipDiceOwnedItemUID = uid; }

    /// The bodies of the sent messages of the id.
    std::vector<std::string> sent(int id) const {
        std::vector<std::string> bodies;
        // Keeps the sending order and drops the header, so tests compare bodies only. A recorded
        // message shorter than the header would make substr throw.
        for (const auto& m : net->getSentMessages())
            if (m.id == id) bodies.push_back(m.bytes.substr(CCommMsg::kHeaderSize));
        return bodies;
    }
    static std::string text(CCQ7UILayer* layer, const char* track) {
        CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(track) : nullptr;
        return font ? font->getText().c_str() : "<none>";
    }
    static bool shown(CCQ7UILayer* layer, const char* track) {
        gfx::Node* node = layer ? layer->getControl(track) : nullptr;
        // A missing control counts as not shown. An EXPECT_FALSE on this therefore also passes for
        // a misspelled track name, so the name deserves a check against writeScreens().
        return node && node->isVisible();
    }
    /// The children of a layer control (0 without the control).
    static size_t children(CCQ7UILayer* layer, const char* track) {
        gfx::Node* node = layer ? layer->getControl(track) : nullptr;
        return node ? node->getChildrenCount() : 0;
    }
    /// Frames past the 0.3 s command delay.
    static void pastDelay() { gfx::test::stepFrames(20, 0.02f); }
    // Returns null both when no child has the tag and when the child is of another type, so a
    // non-null result proves tag and type together.
    template <class T>
    T* onLayer(int tag) {
        return dynamic_cast<T*>(popups()->getChildByTag(tag));
    }

private:
    // The name serves as the key for everything: "red" gives the name key "red", the description
    // key "red_desc" and the scene name "red". loadTexts() in the tests has to use the same keys.
    static _ITEM_INFO Row(int id, const char* name, int currency) {
        _ITEM_INFO row = Item(id, 3);
        std::snprintf(row.nameKey, sizeof(row.nameKey), "%s", name);
        std::snprintf(row.descKey, sizeof(row.descKey), "%s_desc", name);
        std::snprintf(row.imageFileName, sizeof(row.imageFileName), "%s", "dice.ASE");
        std::snprintf(row.imageSceneName, sizeof(row.imageSceneName), "%s", name);
        row.currencyType = currency;
        row.sellPrice = 1000;
        return row;
    }
    /// Level n costs 100 (n + 1) gold; the resale is half the base price plus half of 10 per level below.
    template <class ByLevel>
    void addPricedDice(int itemId, ByLevel byLevel) {
        // The callback fills the price columns of the enchant record that addDice() builds from
        // the ability function.
        addDice(itemId, byLevel, [](_DICE_ENCHANT_INFO& info) {
            for (int level = 0; level < 9; ++level) {
                info.enchantPrice[level] = 100 * (level + 1);
                info.enchantResellPrice[level] = 10;
            }
            // Both rates are percentages. A red dice at level 2 resells for 1000 * 50 % = 500 plus
            // (10 + 10) * 50 % = 10, so 510.
            info.resellPriceRate = 50;
            info.resellEnchantRate = 50;
        });
    }
    /// A text control with its authored text.
    static void AuthoredText(q7spr::MultiScene& m, const std::string& name, const std::string& authored) {
        // The authored text is what the control holds before a popup touches it. Where it contains
        // ##...## marks the popup uses it as a template: "Upgrade ##DICENAME##" ends up as
        // "Upgrade Red".
        auto& t = m.track(name, 4);
        t.hasText = true;
        t.text.size = 20;
        t.text2 = authored;
    }
    bool writeScreens() {
        Q7SprWriter w = buttonAndPanelWriter();
        // Appended to the control lists of both the owned dice's detail and the collection detail,
        // so the two layouts offer the same ability slots and gauges.
        const std::vector<std::string> abilities = {
            "<scene>unlock_1", "<scene>unlock_2", "<scene>unlock_3", "<layer>ability01", "<layer>ability02",
            "<layer>ability03", "<_text>ability01_1", "<_text>ability02_1", "<_text>ability03_1", "<layer>discount_eft",
            "<layer>luck_eft", "<scene>bg_none", "<btn>Close", "<btn>more"};
        std::vector<std::string> detail = {"<text>title", "<text>description_character", "<layer>dice", "<btn>lock",
                                           "<btn>unlock", "<scene>line_eft", "<scene>line_eft2", "<btn>play",
                                           "<btn>pause", "<btn>upgrade", "<btn>upgrade_d", "<text>MaxLv",
                                           "<text>guide_txt", "<_text>gold", "<_text>gold_d", "<layer>screenShot",
                                           "<_text>gauge_num1", "<_text>gauge_num2"};
        detail.insert(detail.end(), abilities.begin(), abilities.end());
        RevealLayout(w, "Popup_dice_info", detail);
        RevealLayout(w, "Dice_Upgrade", {"<text>title", "<text>Explanation", "<text>title1", "<layer>screenShot", "<btn>x"});
        std::vector<std::string> collection = {"<text>title", "<text>description_character", "<layer>DiceEffect",
                                               "<btn>purchase"};
        collection.insert(collection.end(), abilities.begin(), abilities.end());
        auto& info = RevealLayout(w, "Dice_Info_Collection", collection);
        // The mark is spelled ##CURRENDISCOUNT## here and in the text mgi2166, but
        // ##CURRENTDISCOUNT## in the status panels. Each spelling has to equal the mark that its
        // popup replaces.
        AuthoredText(info, "<_text>gauge_num1", "D ##CURRENDISCOUNT##/##MAXDISCOUNT##");
        AuthoredText(info, "<_text>gauge_num2", "L ##CURRENTLUCK##/##MAXLUCK##");
        RevealLayout(w, "Stats_Pop", {"<layer>Stats_Luck", "<layer>Stats_Discount", "<scene>bg_dark_1", "<scene>bg_dark_2",
                                      "<btn>x"});
        // Both panels get the full set of controls, discount and luck alike; which of them is read
        // depends on the panel.
        for (const char* panel : {"Stats_Luck", "Stats_Discount"}) {
            std::vector<std::string> rows = {"<layer>discount_eft", "<layer>lucky_eft"};
            // Four rows are authored although the dice of these tests fill only the first, so the
            // tests can see that the unused rows are hidden.
            for (int n = 1; n <= 4; ++n) {
                rows.push_back("<scene>status_dot_" + std::to_string(n));
                rows.push_back("<text>status_" + std::to_string(n));
                rows.push_back("<_btn>status_" + std::to_string(n));
            }
            auto& m = RevealLayout(w, panel, rows);
            for (int n = 1; n <= 4; ++n)
                AuthoredText(m, "<_text>CP_" + std::to_string(n), "##CURRENTPARAM## of ##MAXPARAM##");
            AuthoredText(m, "<_text>discount_num", "##CURRENTDISCOUNT##/##MAXDISCOUNT##");
            AuthoredText(m, "<_text>luck_num", "##CURRENTLUCK##/##MAXLUCK##");
            AuthoredText(m, "<_text>luck_num2", "max ##MAXSTAT##");
        }
        // These scenes need no controls; they only have to be found by name.
        for (const char* effect : {"Stats_Discount_eft_1", "Stats_Discount_eft_2", "Stats_Luck_eft_1", "Stats_Luck_eft_2"})
            RevealLayout(w, effect, {});
        // The control names are irregular, such as dice01 beside dice2 and "<btn>Cancle". They are
        // lookup keys and must stay character for character as the popup asks for them.
        RevealLayout(w, "Dice_Comparison",
                     {"<layer>dice01", "<layer>dice2", "<text>name1", "<text>name2", "<scene>arr", "<scene>btn_change_eft",
                      "<text>lucky_num1", "<text>lucky_num2", "<text>discount_num1", "<text>discount_num2",
                      "<layer>icon_ability1_1", "<layer>icon_ability2_2", "<scene>Up", "<scene>Down", "<scene>Up2",
                      "<scene>Down2", "<btn>Cancle", "<btn>Change", "<btn>ability01_1", "<btn>ability02_1",
                      "<layer>tooltip01_1", "<layer>tooltip02_1"});
        auto& upgrade = RevealLayout(w, "New_Enhancement_pop",
                                     {"<layer>dice", "<imgNum>level1", "<imgNum>level2", "<scene>arr01", "<scene>arr02",
                                      "<_text>upgrade_txt2", "<_text>upgrade_txt2_d", "<scene>btn_upgrade_eft",
                                      "<btn>Upgrade", "<btn>Upgrade_d", "<_text>discount_num", "<_text>discount_num3",
                                      "<scene>discount_num_eft", "<scene>arr2", "<_text>luck_num", "<_text>luck_num2",
                                      "<scene>lucky_num_eft", "<scene>arr1", "<btn>x"});
        AuthoredText(upgrade, "<text>title", "Upgrade ##DICENAME##");
        AuthoredText(upgrade, "<_text>YouHave_txt_num", "have ##CURRENTGOLD##");
        auto& result = RevealLayout(w, "Upgrade_Complete_effect",
                                    {"<_layer>dice", "<_scene>eft_item_loop_B", "<_imgNum>level1", "<_imgNum>level2",
                                     "<_text>dice_Lv", "<_layer>stat_increase_Luck", "<_layer>stat_increase_Discount",
                                     "<_text>info", "<_text>complete_info", "<text>title", "<layer>New_Ability1",
                                     "<layer>New_Ability2", "<layer>New_Ability3"},
                                    kResultLengthMs);
        // The last argument is the millisecond at which the track's event fires; before it the
        // button layer stays hidden.
        result.track("<layer>btn", 4).setScript("", 0, 300, 400, 0, kButtonsMs);
        const std::pair<const char*, unsigned> events[] = {{"change_luck", kChangeLuckMs},
                                                           {"change_discount", kChangeDiscountMs},
                                                           {"change_Lv", kChangeLevelMs},
                                                           {"text_show", kTextShowMs}};
        // These tracks carry nothing but an event. The popup reacts to the track's name, so the
        // names are part of the contract.
        for (const auto& event : events) result.track(event.first, 4).setScript("", 0, 0, 0, 0, event.second);
        RevealLayout(w, "Upgrade_Complete_eft_num", {});
        // The two button layouts differ in "<btn>rolling", which only Btn_04 has.
        RevealLayout(w, "Btn_03", {"<btn>OK"});
        RevealLayout(w, "Btn_04", {"<btn>OK", "<btn>rolling"});
        RevealLayout(w, "Stat_increase_Luck", {"<_text>luck_num", "<_text>luck_num3", "<scene>arrow"});
        RevealLayout(w, "Stat_increase_Discount", {"<_text>discount_num", "<_text>discount_num3", "<scene>arrow"});
        const std::pair<const char*, const char*> rows[] = {{"New_Ability_Stats_Luck", "+##LUCKINCREASE##"},
                                                            {"New_Ability_Stats_Discount", "+##DISCOUNTINCREASE##"}};
        // Rows are filled from these templates with the new total, so luck 40 to 50 reads "+50".
        for (const auto& row : rows)
            AuthoredText(RevealLayout(w, row.first, {"<text>stat", "<_text>luck_num"}), "<_text>luck_num2", row.second);
        RevealLayout(w, "New_dice", {"<layer>dice_clipping", "<layer>dice01", "<text>lv", "<btn>blank", "<btn>info"});
        RevealLayout(w, "new_main_sell", {"<scroll>dice", "<scene>edge_eft", "<text>notification", "<_text>number",
                                          "<_text>number_dim", "<btn>resell", "<scene>resell_dim", "<btn>x"});
        // All dice layouts share one file. If writing it fails, the icon file is not written and
        // SetUp stops at its assertion.
        return writeSpr("spr/My_Item_dice.q7spr", w) &&
               writeScenes("spr/image.q7spr", {{"icon_exp", {20, 20}}, {"icon_gold", {20, 20}}, {"icon_rp", {20, 20}},
                                               {"icon_o/e", {20, 20}}});
    }

    std::string m_savedRoot;
    // The initialisers run when the fixture object is constructed, before SetUp, and googletest
    // constructs a new one for each test. They therefore capture the globals before the test can
    // change them.
    bool m_savedLoaded = OPTION_CONSTANTS_LOADED;
    int64_t m_savedMaxGold = MAX_GOLD;
};

}  // namespace itemstest
