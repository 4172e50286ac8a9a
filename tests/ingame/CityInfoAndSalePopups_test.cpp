// @file The block information popup, the sale for the toll and the board's notice, travel, island and
// special-stage openers: texts and prices on the loaded rules tables, the sale's automatic choice, its states and
// its 45-byte answer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "host/engine/Director.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/scene/popups/CCityInfoPopUp.h"
#include "ingame/scene/popups/CMoneyPopUps.h"
#include "ingame/scene/popups/CMustSelForTollPopUp.h"
#include "rules/CRgnInfo.h"
#include "rules/RulesTypes.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "rules/ChannelGuideInfo.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_shop.h"
#include "story/CStorySpecialStageModeManager.h"
#include "support/Q7SprWriter.h"
#include "support/SentRecord.h"
#include "tests/text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7UILayer.h"

using namespace ingame_test;

namespace {

// Fixture for the popup tests. SetUp fills the temporary directory with small sprite files, a
// string table and a font file, then points the engine's search path and globals at them, so
// popups are built from known controls and texts. Each test then opens a popup, presses controls
// by name through command and reads the result back with textOf, shown, enabled and balloonText.
class SalePopupsTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        // A fatal failure here or in the write helpers makes gtest skip the test body, so no test
        // runs on missing tables or half-written files.
        ASSERT_TRUE(tablesLoaded);
        ::mkdir((dir->path() + "/spr").c_str(), 0755);
        ::mkdir((dir->path() + "/Data").c_str(), 0755);
        // Popups name their files relatively, such as spr/pop_notice_base.q7spr, and the rows
        // written by writeRows are loaded as Data/..., so the directory has to be on the search
        // path before any of them is opened.
        Q7FileUtils::addSearchPath((dir->path() + "/").c_str(), 2, 3);
        writeSprites();
        writeStrings();
        // The notice and island tests load their rows through gDataFileMan, so it has to point at
        // the shared manager first.
        gDataFileMan = cSingleton<cDataFileManager>::sharedClass();
        calls().clear();
    }
    // Puts back the globals that SetUp replaced. gStrTable pointed at the member strings, which
    // dies with the fixture, so leaving it would hand the next test a dangling pointer.
    void TearDown() override {
        CCQ7UILayer::s_defaultFontName = savedFont;
        gStrTable = savedStrings;
        // The special-stage test hands the manager the address of a row on its own stack, so the
        // entry is cleared here. getInstance may return null when no test has made the manager,
        // hence the check.
        if (auto* stages = cSingleton<STORYMODE::CStorySpecialStageModeManager>::getInstance())
            stages->setModeInfo(nullptr);
        Q7FileUtils::ClearSearchPath();
        GameFlowFixture::TearDown();
    }
    // Adds a track that shows scene 0 of the file. Each writer creates its "cell" scene before
    // anything else, so index 0 is that cell; adding another scene ahead of it would change what
    // the buttons draw.
    static void button(q7spr::MultiScene& m, const std::string& name) {
        auto& t = m.track(name, 1);
        t.scene = 0;
        t.hasHeader = true;
    }
    // Adds a 200 by 20 text control. Its key k_none is not among the strings that writeStrings
    // writes, so a text a test expects has to come from the popup and not from the sprite file.
    static void textCtrl(q7spr::MultiScene& m, const std::string& name) {
        m.track(name, 4).setScript("k_none", 0, 0, 200, 20);
    }
    // Uses the same track type as textCtrl but makes a 100 by 100 holder, into which popups put
    // child nodes such as balloons and effects.
    static void layer(q7spr::MultiScene& m, const std::string& name) {
        m.track(name, 4).setScript("", 0, 100, 100, 0);
    }
    // Writes the four sprite files the popups open. Within the first two, every multi scene gets
    // the same full set of controls, whether or not its popup uses them. A test can therefore tell
    // a control hidden by the popup from one that was never there, as long as the new control's
    // name is added to these lists.
    void writeSprites() {
        Q7SprWriter buy;
        buy.sheet(32, 16);
        buy.scene("cell", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        for (const char* name : {"popCityInfo", "popTouristInfo", "popTouristInfo_pink", "popCityInfoType"}) {
            auto& m = buy.multiScene(name, 1000);
            m.bound(0, {0, 0}, {400, 300});
            for (const char* b : {"<btn>Recom", "<btn>cancel", "<scene>dice"}) button(m, b);
            for (const char* t : {"<text>price", "<text>toll", "<text>landCost", "<text>LandMarkCost",
                                  "<text>lankPrice", "<text>1visits", "<text>2visits", "<text>3visits",
                                  "<text>coin_txt", "<text>dice_info_1"})
                textCtrl(m, t);
        }
        ASSERT_TRUE(buy.write(dir->path() + "/spr/pop_buy_infor_base.q7spr"));
        Q7SprWriter notice;
        notice.sheet(32, 16);
        notice.scene("cell", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        for (const char* name : {"MustSellForToll", "MustSellForToll_Balloon", "MustSellForToll_Balloon1",
                                 "BackRhombus2", "pop_Island_1", "pop_Island_2", "BankLoan", "Bankrupt"}) {
            auto& m = notice.multiScene(name, 1000);
            m.bound(0, {0, 0}, {400, 300});
            for (const char* b : {"<btn>sellok", "<btn>autosell", "<btn>autosell_d", "<btn>coinchance",
                                  "<btn>coinchance_d", "<btn>bankrupt", "<scene>bg_vip_loan_14",
                                  "<scene>bg_vip_loan_29", "<btn>ok", "<btn>cancel"})
                button(m, b);
            for (const char* t : {"<text>subNum_1", "<text>subNum_2", "<text>subNum_3", "<_text>coinchancevalue",
                                  "<_text>coinchancevalue_d", "<text>the sale of", "<text>smallText",
                                  "<text>largeText", "<_text>okCost", "<text>gold", "<text>maxGold"})
                textCtrl(m, t);
            for (const char* l : {"<layer>balloon", "<layer>balloon1", "<layer>recom_ok", "<layer>num"}) layer(m, l);
        }
        ASSERT_TRUE(notice.write(dir->path() + "/spr/pop_notice_base.q7spr"));
        Q7SprWriter stage;
        stage.sheet(32, 16);
        stage.scene("cell", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        auto& rule = stage.multiScene("SpecialRuleEft", 1000);
        rule.bound(0, {0, 0}, {400, 300});
        layer(rule, "<layer>magicwand");
        for (const char* t : {"<text>title", "<text>contents"}) textCtrl(rule, t);
        // The length is in milliseconds and matters: the special-stage test expects these 1.5
        // seconds plus one more, 2.5 in all.
        stage.multiScene("wand", 1500).bound(0, {0, 0}, {10, 10});
        ASSERT_TRUE(stage.write(dir->path() + "/spr/specialstage.q7spr"));
        Q7SprWriter recom;
        recom.sheet(32, 16);
        recom.scene("cell", 500).cell(0, 0, 10, 10, -1, 0).bound(0, {0, 0}, {10, 10});
        recom.multiScene("eft_Recom_OK", 1000).bound(0, {0, 0}, {10, 10});
        ASSERT_TRUE(recom.write(dir->path() + "/spr/Block_RecomEasymode.q7spr"));
    }
    // Writes the string table and font file, then makes both current. The texts are short and
    // distinct, so a test can tell from the text which key the popup picked.
    void writeStrings() {
        // The ##COUNT## mark in s5538 is replaced by the popup, so a distance of 5 reads "5 away".
        const std::string bytes = fixture::TextsFile({{"mg4144", "LANDMARK"},
                                                      {"s5538", "##COUNT## away"},
                                                      {"mg4765", "no loans left"},
                                                      {"mg3906", "too little gold"},
                                                      {"mg4764", "no loans here"},
                                                      {"mg5085", "FREE"},
                                                      {"k_small", "small"},
                                                      {"k_large", "large"},
                                                      {"k_title", "Rule"}});
        FILE* file = std::fopen((dir->path() + "/ADD_ALL_EX").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        ASSERT_EQ(bytes.size(), std::fwrite(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
        file = std::fopen((dir->path() + "/tovi.ttf").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        // The file holds only the word "font", not glyph data. The tests compare the strings held
        // by the font nodes and do not look at drawn text.
        std::fputs("font", file);
        std::fclose(file);
        // Both globals are saved before they are overwritten, since TearDown writes these copies
        // back.
        savedFont = CCQ7UILayer::s_defaultFontName;
        savedStrings = gStrTable;
        CCQ7UILayer::s_defaultFontName = dir->path() + "/tovi.ttf";
        ASSERT_TRUE(strings.load((dir->path() + "/ADD_ALL_EX").c_str()));
        gStrTable = &strings;
    }
    // Writes the rows as raw memory, one struct after another, with no header or count. T must
    // therefore be trivially copyable, and its layout in memory is the file format. An empty
    // vector writes an empty file and counts as success.
    template <class T>
    bool writeRows(const std::string& name, const std::vector<T>& rows) {
        FILE* file = std::fopen((dir->path() + "/" + name).c_str(), "wb");
        if (!file) return false;
        const bool ok = std::fwrite(rows.data(), sizeof(T), rows.size(), file) == rows.size();
        std::fclose(file);
        return ok;
    }
    // Presses a control by handing its name straight to the popup's command handler. No touch or
    // menu item is involved, so a test can also send the command of a button that is hidden or
    // disabled.
    static void command(CUIPopUp* popup, const char* name) { popup->OnPreCommand(nullptr, const_cast<char*>(name)); }
    // Returns "(none)" when the control is missing or is not a font node, which keeps that case
    // apart from a text control that is merely empty.
    static std::string textOf(CUIPopUp* popup, const char* control) {
        auto* font = dynamic_cast<CCQ7Font*>(popup->getPopupUI()->getControl(control));
        return font ? std::string(font->getText().c_str()) : std::string("(none)");
    }
    // A missing control counts as not shown, so a false result alone does not prove that the popup
    // hid it.
    static bool shown(CUIPopUp* popup, const char* control) {
        gfx::Node* node = popup->getPopupUI()->getControl(control);
        return node && node->isVisible();
    }
    // Gives false for a missing control or one that is not a menu item, just as for a disabled
    // button.
    static bool enabled(CUIPopUp* popup, const char* control) {
        auto* item = dynamic_cast<CCQ7MenuItemSprite*>(popup->getPopupUI()->getControl(control));
        return item && item->isEnabled();
    }
    // Formats expected amounts with the game's own formatter, so the tests check which amount is
    // shown and not how its digits are grouped.
    static std::string money(long long v) { return cUtil::NumToMoney(v, -1, "_"); }
    // Casts away const so that a test can change the loaded rules record in place. The tests use
    // it to set reserved25, the byte that decides whether and how the block information opens.
    static stRgnBlockInfo* record(int block) { return const_cast<stRgnBlockInfo*>(INGAME::DATA::GetStructRgnInfo(block)); }
    CRgnInfo* tables() const { return cSingleton<cGlobal>::sharedClass()->getRgnInfoWithMode(); }
    cPlayer* me() const { return cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo(); }
    /// The first city block of the board.
    int cityBlock() const {
        // Gives -1 when the map has no city. The result goes on to index blocks and records, so a
        // caller should check it first.
        for (int i = 0; i < static_cast<int>(g_pObjBlock.size()); ++i)
            if (INGAME::DATA::GetStructRgnInfoPosType(i) == PosType_State) return i;
        return -1;
    }
    /// A block with land of an owner (server seat), so it has a sale price.
    void ownLand(int block, int serverSeat) {
        // Builds the structure from zero, so the block ends up with land only: cell 0 is the land
        // and the building cells stay empty.
        stSTRUCT_INFO info{};
        info.bOwnerFlag = 1;
        info.OwnerServPNum = serverSeat;
        info.stStruct.cCell[0] = 1;
        blockObjects[static_cast<size_t>(block)]->setStructInfo(info);
    }
    // The row for channel 1 on the world map, writable. Tests switch iLoanOnOff through it and set
    // it back to 0 themselves, as this fixture's TearDown does not.
    stChannelGuideInfo* guide() const {
        return const_cast<stChannelGuideInfo*>(tables()->GetChannelGuideInfo(1, MapKind_World_8));
    }
    /// A popup of the type on the game scene (the scene's group 0x8000).
    bool onScene(int type) const { return scene->getChildByTag(0x8000 | type) != nullptr; }
    // The static cast holds only while g_pObjBoard is the fixture's own recording board. Tests
    // that put a real CObjectBoard there must not call this until they have restored the pointer.
    RecordingBoard* recording() const { return static_cast<RecordingBoard*>(g_pObjBoard); }
    /// The text of the balloon in a layer of the popup ("" without one).
    static std::string balloonText(CUIPopUp* popup, const char* layerName) {
        // A missing layer and a layer without a balloon both give an empty string. The balloon is
        // looked up by its child tag 302.
        gfx::Node* holder = popup->getPopupUI()->getControl(layerName);
        auto* balloon = holder ? dynamic_cast<CCQ7ResizablePopupEx*>(holder->getChildByTag(302)) : nullptr;
        return balloon ? balloon->getBodyText() : std::string();
    }

    // gStrTable points here while a test runs, so the member has to live as long as any popup that
    // looks up a text.
    cStringTable strings;
    std::string savedFont;
    cStringTable* savedStrings = nullptr;
};

}  // namespace

// ---- block information ----

TEST_F(SalePopupsTest, CityInformationLowersTheTakeoverPriceAndTollOfAnotherPlayersCity) {
    const int city = cityBlock();
    ASSERT_GE(city, 0);
    record(city)->reserved25 = 15;
    // Abilities count in thousandths. The 100 for ability 6 takes a tenth off the takeover price,
    // and the 200 for ability 11 below takes a fifth off the toll.
    recording()->setApplyAbility(6, 0, 100);
    recording()->setApplyAbility(11, 0, 200);
    struct Case {
        int owner;          ///< server seat, -1 unowned
        bool landmark;
        const char* what;
    };
    // The four cases cover the branches of the price text: zero for an unowned city, the full
    // price for the player's own, the lowered price for another player's, and a word instead of a
    // price for a landmark.
    for (const Case& c : {Case{-1, false, "unowned"}, Case{kMe, false, "mine"}, Case{0, false, "other"},
                          Case{0, true, "landmark"}}) {
        stSTRUCT_INFO info{};
        if (c.owner >= 0) {
            info.bOwnerFlag = 1;
            info.OwnerServPNum = c.owner;
            info.stStruct.cCell[0] = 1;
            info.stStruct.cCell[PROPERTY_KIND_LANDMARK] = c.landmark ? 1 : 0;
        }
        blockObjects[static_cast<size_t>(city)]->setStructInfo(info);
        gfx::RefPtr<CCityInfoPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CCityInfoPopUp>(0, city));
        ASSERT_TRUE(popup) << c.what;
        // The expected amounts come from the same rules tables the popup uses, so the test keeps
        // holding when the table values change.
        const int64_t take = tables()->GetRealTakePrice(MapKind_World_8, 1, city, &info);
        const int64_t toll = tables()->GetRealTollPrice(MapKind_World_8, 1, city, &info, 0);
        std::string price = money(0), paid = money(0);
        if (c.owner == kMe) {
            price = money(take);
            paid = money(toll);
        } else if (c.owner >= 0) {
            // The reduction is cut to a whole number before it is subtracted, so fractions stay
            // with the price. A takeover price of 1005 gives 100.5, cut to 100, and shows 905.
            // Subtracting first and cutting afterwards would give 904.
            price = c.landmark ? "LANDMARK" : money(take - static_cast<int64_t>(take * 100 / 1000.0));
            // The toll of a landmark is still lowered; only its takeover price is replaced by a
            // word. A toll of 1004 gives 200.8, cut to 200, and shows 804.
            paid = money(toll - static_cast<int64_t>(toll * 200 / 1000.0));
        }
        EXPECT_EQ(price, textOf(popup.get(), "<text>price")) << c.what;
        EXPECT_EQ(paid, textOf(popup.get(), "<text>toll")) << c.what;
        // The landmark cost is the same in all four cases, since it does not depend on the owner.
        EXPECT_EQ(money(INGAME::DATA::GetStructPrice(city, 4, 0)), textOf(popup.get(), "<text>LandMarkCost"));
        popup->PopupClose();
    }
}

TEST_F(SalePopupsTest, DistanceRunsInMovingDirectionAndIsHiddenOnTheTokensBlock) {
    const int city = cityBlock();
    record(city)->reserved25 = 15;
    struct Case {
        int tokenAt;
        const char* text;  ///< null: hidden
    };
    const int count = INGAME::DATA::GetBlockCount();
    const std::string ahead = std::to_string(city) + " away";
    // A token one block past the city has to go all the way round, which is count - 1 steps. On a
    // board of 32 blocks with the city at 1, that is 1 + 32 - 2 = 31.
    const std::string around = std::to_string(city + count - (city + 1)) + " away";
    // The cases keep bare pointers into ahead and around. Both are named strings that outlive the
    // loop; a temporary string here would leave the pointers dangling.
    for (const Case& c : {Case{0, ahead.c_str()}, Case{city, nullptr}, Case{city + 1, around.c_str()}}) {
        tokens[0]->setCurrentBlock(c.tokenAt);
        gfx::RefPtr<CCityInfoPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CCityInfoPopUp>(0, city));
        ASSERT_TRUE(popup);
        if (c.text) {
            EXPECT_EQ(c.text, textOf(popup.get(), "<text>dice_info_1"));
            EXPECT_TRUE(shown(popup.get(), "<scene>dice"));
        } else {
            EXPECT_FALSE(shown(popup.get(), "<text>dice_info_1"));
            EXPECT_FALSE(shown(popup.get(), "<scene>dice"));
        }
        // The recommendation button stays in all three cases, even when the distance is hidden.
        EXPECT_TRUE(shown(popup.get(), "<btn>Recom"));
        popup->PopupClose();
    }
    // A sale byte other than 0, 1 and 15 opens nothing.
    record(city)->reserved25 = 7;
    // The factory gives a null pointer for a refused popup, so callers have to test the result
    // before using it.
    EXPECT_EQ(nullptr, INGAME::POPUP::nodeFromUIPopup<CCityInfoPopUp>(0, city));
}

TEST_F(SalePopupsTest, PlainBlocksShowTheirMoneyAndToursTheirTollsByVisit) {
    for (int block : {0, 8, 1}) record(block)->reserved25 = 0;
    // Sets known amounts over the loaded balance. The two ASSERT_EQ lines below prove that the
    // rules tables really return them, so the later text checks cannot pass on two equal but wrong
    // values.
    balance.SetOptionData(1, Type_Withdraw, 300000);
    balance.SetOptionData(1, Type_IslandCharge, 100000);
    const int64_t salary = tables()->GetWithdrawMoney(1);
    const int64_t escape = tables()->GetEscapeCharge(1);
    ASSERT_EQ(300000, salary);
    ASSERT_EQ(100000, escape);
    gfx::RefPtr<CCityInfoPopUp> start(INGAME::POPUP::nodeFromUIPopup<CCityInfoPopUp>(0, 0));
    ASSERT_TRUE(start);
    EXPECT_EQ(money(salary), textOf(start.get(), "<text>coin_txt"));
    gfx::RefPtr<CCityInfoPopUp> island(INGAME::POPUP::nodeFromUIPopup<CCityInfoPopUp>(0, 8));
    ASSERT_TRUE(island);
    // The island's escape charge is money the player pays, so it is shown as a negative amount,
    // while the salary on block 0 is positive.
    EXPECT_EQ(money(-escape), textOf(island.get(), "<text>coin_txt"));
    // Block 1 is only checked when the loaded map has a city there; a plain city without a sale
    // shows no coin text.
    if (INGAME::DATA::GetStructRgnInfoPosType(1) == PosType_State) {
        gfx::RefPtr<CCityInfoPopUp> plain(INGAME::POPUP::nodeFromUIPopup<CCityInfoPopUp>(0, 1));
        ASSERT_TRUE(plain);
        EXPECT_FALSE(shown(plain.get(), "<text>coin_txt"));
    }
    record(4)->reserved25 = 1;
    const int64_t toll = INGAME::DATA::GetStructPrice(4, 0, 2);
    gfx::RefPtr<CCityInfoPopUp> tour(INGAME::POPUP::nodeFromUIPopup<CCityInfoPopUp>(0, 4));
    ASSERT_TRUE(tour);
    // The third visit costs four times the base toll, so a base of 1000 shows 4000. The current
    // toll two lines down is still zero, although the tolls by visit are already listed.
    EXPECT_EQ(money(toll * 4), textOf(tour.get(), "<text>3visits"));
    EXPECT_EQ(money(0), textOf(tour.get(), "<text>toll"));
    EXPECT_EQ(money(g_pObjBlock[4]->getRealStructPrice(0, 0)), textOf(tour.get(), "<text>lankPrice"));
    // The recommendation button sends the block and colour as chat, then the popup closes.
    command(tour.get(), "<btn>Recom");
    // The popup has left its parent. The RefPtr keeps the object alive, which is what makes it
    // possible to ask after the close.
    EXPECT_EQ(nullptr, tour->getParent());
}

TEST_F(SalePopupsTest, TheCityInformationOpenerGivesWayToDecisionPopups) {
    gfx::RefPtr<CObjectBoard> real(CObjectBoard::create());
    ASSERT_TRUE(real);
    CObjectBoard* saved = g_pObjBoard;
    // The opener under test is the real board's, so it takes the place of the fixture's recording
    // board for the length of the test.
    g_pObjBoard = real.get();
    const int city = cityBlock();
    record(city)->reserved25 = 15;
    gfx::RefPtr<gfx::Node> decision(gfx::Node::create());
    // An empty node is enough here: the opener recognises an open decision popup by its tag on the
    // scene, not by its class.
    scene->addChild(decision.get(), 0x8000 | 3, 0x8000 | 3);
    real->BOARD_POP_CITY_INFO(0, nullptr, city);
    EXPECT_EQ(nullptr, scene->getChildByTag(0x2000000 | 26));
    decision->removeFromParent();
    real->BOARD_POP_CITY_INFO(0, nullptr, city);
    gfx::Node* first = scene->getChildByTag(0x2000000 | 26);
    ASSERT_NE(nullptr, dynamic_cast<CCityInfoPopUp*>(first));
    real->BOARD_POP_CITY_INFO(0, nullptr, city);  // replaces the open one
    // Counts by class, because getChildByTag stops at the first match and would not reveal a
    // second popup with the same tag.
    int open = 0;
    for (gfx::Node* child : scene->getChildren())
        if (dynamic_cast<CCityInfoPopUp*>(child)) ++open;
    EXPECT_EQ(1, open);
    g_pObjBoard = saved;
}

// ---- the sale for the toll ----

TEST(SellBlockChoice, CheapestThatCoverTheDebt) {
    using List = std::vector<SELL_BLOCK_TYP>;
    // Keeps just the block numbers, in the order returned. The comparison therefore also checks
    // that the chosen blocks come cheapest first.
    auto blocks = [](const List& list) {
        std::vector<int> out;
        for (const SELL_BLOCK_TYP& entry : list) out.push_back(entry.iBlock);
        return out;
    };
    // An empty choice means that even all blocks together do not cover the debt, or that there is
    // nothing to sell.
    struct Case {
        List own;
        int64_t debt;
        std::vector<int> chosen;
    };
    // Listed out of price order on purpose, so the choice has to sort them: 100, 200, 500,
    // together 800.
    const List three = {{5, 500}, {1, 100}, {2, 200}};
    // For a debt of 650, all three blocks make 800. Without the 100 block 700 still covers it,
    // while dropping the 200 as well leaves 500, so blocks 2 and 5 are chosen. A debt of 200 needs
    // only block 2, although 100 is cheaper. At 900 the total falls short and nothing is chosen.
    // With two equal prices of INT64_MAX the one listed first, block 5, is kept.
    for (const Case& c : {Case{three, 650, {2, 5}}, Case{three, 800, {1, 2, 5}}, Case{three, 900, {}},
                          Case{three, 200, {2}}, Case{three, 100, {1}}, Case{{}, 0, {}},
                          // prices at the top of the range: the sums stop there
                          Case{{{5, INT64_MAX}, {1, INT64_MAX}, {2, 7}}, 10, {5}},
                          Case{{{5, INT64_MAX}, {1, INT64_MAX}}, INT64_MAX, {5}}})
        EXPECT_EQ(c.chosen, blocks(CMustSelForTollPopUp::chooseBlocks(c.own, c.debt))) << c.debt;
}

TEST_F(SalePopupsTest, ASaleTotalFarOverTheDebtShowsASurplusAtTheTopOfTheRange) {
    gfx::RefPtr<CMustSelForTollPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CMustSelForTollPopUp>(0, -5, 2));
    ASSERT_TRUE(popup);
    // The debt is -5, so the surplus would be INT64_MAX + 5, which does not fit in 64 bits. The
    // popup has to stop at the largest value instead of wrapping to a negative surplus.
    popup->setSaleCost(INT64_MAX);
    EXPECT_EQ(money(0), textOf(popup.get(), "<text>subNum_1"));
    EXPECT_EQ(money(INT64_MAX), textOf(popup.get(), "<text>subNum_2"));
    EXPECT_TRUE(enabled(popup.get(), "<btn>sellok"));
}

TEST_F(SalePopupsTest, SaleTotalsEnableTheSaleAndTheAnswerCarriesTheMarks) {
    CObjectBoard::ForcedSale sale;
    sale.loanGold = 10;
    g_pObjBoard->setForcedSale(sale);
    ownLand(1, kMe);
    ownLand(2, kMe);
    ownLand(3, 0);
    int64_t worth = 0;
    for (int block : {1, 2}) {
        // State 14 marks a block as offered for sale. The board's opener normally sets it; this
        // test builds the popup directly and so has to do it first. Block 3 belongs to seat 0 and
        // is left out.
        g_pObjBlock[static_cast<size_t>(block)]->changeState(14);
        worth += g_pObjBlock[static_cast<size_t>(block)]->getBlockRealSellPrice();
    }
    ASSERT_GT(worth, 0);
    // The debt equals the worth of both blocks exactly, so the automatic choice later has no block
    // to spare and must mark both.
    gfx::RefPtr<CMustSelForTollPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CMustSelForTollPopUp>(0, worth, 2));
    ASSERT_TRUE(popup);
    EXPECT_EQ("-" + money(worth), textOf(popup.get(), "<text>subNum_1"));
    EXPECT_FALSE(enabled(popup.get(), "<btn>sellok"));
    EXPECT_FALSE(shown(popup.get(), "<btn>autosell_d"));
    // One short of the debt: the missing amount is shown with a minus sign and the sale stays
    // locked. The next total, equal to the debt, is already enough.
    popup->setSaleCost(worth - 1);
    EXPECT_EQ("-" + money(1), textOf(popup.get(), "<text>subNum_1"));
    EXPECT_FALSE(enabled(popup.get(), "<btn>sellok"));
    popup->setSaleCost(worth);
    EXPECT_EQ(money(0), textOf(popup.get(), "<text>subNum_1"));
    EXPECT_EQ(money(0), textOf(popup.get(), "<text>subNum_2"));
    EXPECT_TRUE(enabled(popup.get(), "<btn>sellok"));
    EXPECT_NE(nullptr, popup->getPopupUI()->getControl("<layer>recom_ok")->getChildByTag(301));
    // The automatic choice marks both own blocks; the answer carries them and every block goes back to 1.
    command(popup.get(), "<btn>autosell");
    EXPECT_TRUE(g_pObjBlock[1]->isMustSellSelected());
    EXPECT_TRUE(g_pObjBlock[2]->isMustSellSelected());
    // Drops whatever was sent while the popup opened, so that message 0 below is the answer
    // itself.
    net->clearSentMessages();
    command(popup.get(), "<btn>sellok");
    ASSERT_EQ((std::vector<int>{13003}), sentIds());
    const std::string body = sentBody(0);
    // The 45 bytes are the seat as a 4-byte integer, one byte holding 1, and 40 marks, one for
    // each block number.
    ASSERT_EQ(45u, body.size());
    int32_t seat = -1;
    // Copied with memcpy because the text buffer gives no promise of alignment for an integer. The
    // seat starts at -1, so a wrong body is not mistaken for a valid seat.
    std::memcpy(&seat, body.data(), 4);
    EXPECT_EQ(kMe, seat);
    EXPECT_EQ(1, body[4]);
    // The mark of block n is at byte 5 + n, so blocks 1 and 2 set bytes 6 and 7 and the other
    // bytes stay 0.
    for (int block = 0; block < 40; ++block) EXPECT_EQ(block == 1 || block == 2 ? 1 : 0, body[5 + block]) << block;
    for (CObjectBlock* view : g_pObjBlock) EXPECT_EQ(1, view->getState());
    EXPECT_EQ(nullptr, popup->getParent());
}

TEST_F(SalePopupsTest, ADebtorWhoseBlocksFallShortCanOnlyBorrowOrGoBankrupt) {
    // The channel has to allow loans, otherwise the loan button would be refused. No loan price is
    // set in this test, unlike in the next ones, and the free balloon is expected for that reason.
    guide()->iLoanOnOff = 1;
    ownLand(1, kMe);
    g_pObjBlock[1]->changeState(14);
    const int64_t worth = g_pObjBlock[1]->getBlockRealSellPrice();
    // The debt is one more than the only offered block brings, the smallest shortfall for which
    // selling cannot help.
    gfx::RefPtr<CMustSelForTollPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CMustSelForTollPopUp>(0, worth + 1, 1));
    ASSERT_TRUE(popup);
    EXPECT_FALSE(shown(popup.get(), "<btn>sellok"));
    EXPECT_FALSE(shown(popup.get(), "<btn>autosell"));
    // The offered block goes from 14 to 15, so it can no longer be picked for a sale that would
    // not cover the debt.
    EXPECT_EQ(15, g_pObjBlock[1]->getState());
    // A free loan shows its balloon; the loan button opens the loan, bankruptcy its popup.
    EXPECT_EQ("FREE", balloonText(popup.get(), "<layer>balloon1"));
    EXPECT_TRUE(shown(popup.get(), "<btn>coinchance"));
    command(popup.get(), "<btn>coinchance");
    EXPECT_TRUE(onScene(19)) << "the bank loan";
    command(popup.get(), "<btn>bankrupt");
    EXPECT_TRUE(onScene(18)) << "the bankruptcy";
    guide()->iLoanOnOff = 0;
}

TEST_F(SalePopupsTest, ARefusedLoanExplainsItselfOnceForTwoSeconds) {
    // The balloon goes away by itself after a time, and that needs the popup's nodes to be under a
    // running scene.
    gfx::Scene* running = gfx::Scene::create();
    gfx::Director::getInstance()->runWithScene(running);
    running->addChild(scene.get());
    running->addChild(g_pObjBoard);
    ASSERT_NE(nullptr, guide());
    guide()->iLoanOnOff = 1;
    CObjectBoard::ForcedSale sale;
    sale.loanGold = 1000;
    g_pObjBoard->setForcedSale(sale);
    me()->UI.Gold = 5000;
    me()->UI.Gold_P = 0;
    struct Case {
        int loans;
        int64_t gold;
        int state;
        const char* text;
    };
    // No loans left gives state 2 even with plenty of gold. With a loan price of 1000, a player
    // with 999 gets state 3, and exactly 1000 is enough for state 0. State 1 follows after the
    // loop.
    for (const Case& c : {Case{0, 5000, 2, "no loans left"}, Case{2, 999, 3, "too little gold"},
                          Case{2, 1000, 0, ""}}) {
        me()->UI.Gold = c.gold;
        gfx::RefPtr<CMustSelForTollPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CMustSelForTollPopUp>(0, 10LL, c.loans));
        ASSERT_TRUE(popup);
        EXPECT_EQ(c.state, popup->GetLoanEnableState());
        // The greyed button stands in place of the normal one whenever the state is not 0.
        EXPECT_EQ(c.state != 0, shown(popup.get(), "<btn>coinchance_d"));
        command(popup.get(), "<btn>coinchance_d");
        EXPECT_EQ(c.text, balloonText(popup.get(), "<layer>balloon"));
        if (c.state != 0) {
            // Keeps the balloon's node to compare it by identity: a second press while it is open
            // must leave the same balloon and not build a new one.
            gfx::Node* first = popup->getPopupUI()->getControl("<layer>balloon")->getChildByTag(302);
            command(popup.get(), "<btn>coinchance");
            EXPECT_EQ(first, popup->getPopupUI()->getControl("<layer>balloon")->getChildByTag(302));
            EXPECT_FALSE(onScene(19));
            // Just over the balloon's two seconds, measured in milliseconds.
            advance(2100);
            EXPECT_EQ(nullptr, popup->getPopupUI()->getControl("<layer>balloon")->getChildByTag(302));
        } else {
            EXPECT_TRUE(onScene(19));
            // With state 0 even the greyed button's command opens the loan, so that popup is taken
            // off the scene again.
            scene->removeChildByTag(0x8000 | 19, true);
        }
        popup->PopupClose();
    }
    guide()->iLoanOnOff = 0;
    // Loans and gold would both allow the loan here, so state 1 can only come from the channel's
    // switch.
    gfx::RefPtr<CMustSelForTollPopUp> closed(INGAME::POPUP::nodeFromUIPopup<CMustSelForTollPopUp>(0, 10LL, 2));
    EXPECT_EQ(1, closed->GetLoanEnableState());
    command(closed.get(), "<btn>coinchance_d");
    EXPECT_EQ("no loans here", balloonText(closed.get(), "<layer>balloon"));
    // The fixture created the board and the scene, so both leave the running scene before TearDown
    // deals with them.
    g_pObjBoard->removeFromParent();
    scene->removeFromParent();
}

TEST_F(SalePopupsTest, TheSubscriptionLoanValueComesFromTheTicketGrowthTable) {
    _TICKET_GROW_DATA rows[2] = {};
    rows[0].nTicketKind = 100004;
    rows[1].nTicketKind = 100003;
    const int32_t value = 30;
    // The value is placed by its byte offset in the row, so a change to the layout of
    // _TICKET_GROW_DATA before byte 496 would break this test. Only the first row gets 30; the
    // second keeps 0.
    std::memcpy(reinterpret_cast<uint8_t*>(&rows[0]) + 496, &value, sizeof value);
    ASSERT_TRUE(writeRows("Data/TicketGrow.dat", std::vector<_TICKET_GROW_DATA>(rows, rows + 2)));
    cTarnelItemManager items;
    ASSERT_TRUE(items.Load_Ticket_Grow_Data("Data/TicketGrow.dat"));
    cInventory* inventory = cSingleton<cGlobal>::sharedClass()->getInventory();
    ASSERT_NE(nullptr, inventory);
    // The inventory is given a pointer to a local manager, so it is set back to null at the end of
    // the test, before items is destroyed.
    inventory->setTarnelItemManager(&items);
    struct Case {
        int ticket;
        bool vip29;
        int64_t fee;
    };
    // Ticket 100004 has the value 30, so a loan price of 1000 drops by 30 percent to 700. Ticket
    // 100003 has a row with 0, and ticket 0 has no row; both pay the full 1000 and show no
    // picture.
    for (const Case& c : {Case{100004, true, 700}, Case{100003, false, 1000}, Case{0, false, 1000}}) {
        me()->UI.SubScription_info.SubscriptionID = c.ticket;
        CObjectBoard::ForcedSale sale;
        sale.loanGold = 1000;
        g_pObjBoard->setForcedSale(sale);
        gfx::RefPtr<CMustSelForTollPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CMustSelForTollPopUp>(0, 10LL, 2));
        ASSERT_TRUE(popup);
        EXPECT_EQ(c.vip29, shown(popup.get(), "<scene>bg_vip_loan_29")) << c.ticket;
        EXPECT_FALSE(shown(popup.get(), "<scene>bg_vip_loan_14")) << c.ticket;
        popup->PopupClose();
        gfx::RefPtr<CBankLoanPopUp> loan(INGAME::POPUP::nodeFromUIPopup<CBankLoanPopUp>(0, 10LL, 2));
        ASSERT_TRUE(loan);
        EXPECT_EQ(c.fee, loan->getFee()) << c.ticket;
        loan->PopupClose();
    }
    me()->UI.SubScription_info.SubscriptionID = 0;
    inventory->setTarnelItemManager(nullptr);
}

TEST_F(SalePopupsTest, TheSaleOpenerOffersOwnBlocksAndForwardsTheTotals) {
    gfx::RefPtr<CObjectBoard> real(CObjectBoard::create());
    ASSERT_TRUE(real);
    CObjectBoard* saved = g_pObjBoard;
    g_pObjBoard = real.get();
    ownLand(1, kMe);
    ownLand(3, 0);
    real->BOARD_POP_MUST_SELL_FOR_TOLL(0, nullptr, 0, 1, 1);
    // The opener sorts the blocks itself: the player's own land becomes 14, while another player's
    // land and the start block become 15.
    EXPECT_EQ(14, g_pObjBlock[1]->getState());
    EXPECT_EQ(15, g_pObjBlock[3]->getState());
    EXPECT_EQ(15, g_pObjBlock[0]->getState());
    // This popup hangs on the board and not on the scene, so onScene would not find it.
    auto* popup = dynamic_cast<CMustSelForTollPopUp*>(real->getChildByTag(0x8000 | 17));
    ASSERT_NE(nullptr, popup);
    EXPECT_NE(nullptr, real->getChildByTag(5211)) << "the dimmed background";
    // Tapping the offered block marks it and the board forwards the new total.
    g_pObjBlock[1]->clickBlock();
    EXPECT_EQ(g_pObjBlock[1]->getBlockRealSellPrice(), popup->getSaleTotal());
    // The forwarded number replaces the total instead of adding to it, so 0 clears what the tap
    // had set.
    real->BOARD_MUST_SELL_FOR_TOLL_CLICK(0, nullptr, 0);
    EXPECT_EQ(0, popup->getSaleTotal());
    popup->PopupClose();
    // Closing the popup also removes the dimmed background, which is a separate child of the
    // board.
    EXPECT_EQ(nullptr, real->getChildByTag(5211));
    g_pObjBoard = saved;
}

// ---- notices, travel, island alarms and the special-stage notice ----

TEST_F(SalePopupsTest, NoticeTypesFollowTheirRowsAndATimedNoticeJoinsThePopupOrder) {
    std::vector<_INGAME_NOTICE> rows(3);
    for (int i = 0; i < 3; ++i) {
        rows[static_cast<size_t>(i)].iNoticeIndex = i + 1;
        std::snprintf(rows[static_cast<size_t>(i)].strMultiSceneName, 30, "BackRhombus2");
        std::snprintf(rows[static_cast<size_t>(i)].strBgMultiSceneName, 30, "0");
    }
    // Row 2 is shown inside the board and row 3 closes by itself; row 1 sets neither and stays an
    // ordinary notice.
    rows[1].iInBoardPopup = 1;
    rows[2].iAutoCloseTime = 3;
    ASSERT_TRUE(writeRows("Data/IngameNotice.dat", rows));
    ASSERT_TRUE(gDataFileMan->LoadInGameNoticeData("Data/IngameNotice.dat"));
    // Each notice was given the number of its expected type: 1 ordinary, 2 inside the board, 3
    // timed. Notice 0 has no row and yields 0.
    for (int notice : {0, 1, 2, 3}) EXPECT_EQ(notice, CObjectBoard::GetNoticePopupType(notice));
    gfx::RefPtr<CObjectBoard> real(CObjectBoard::create());
    ASSERT_TRUE(real);
    CObjectBoard* saved = g_pObjBoard;
    g_pObjBoard = real.get();
    real->BOARD_POP_NOTICE(0, nullptr, 3, 0);
    // The timed notice goes to the scene under the group 0x10000, while the one inside the board
    // below is a child of the board under 0x8000. Looking in the wrong parent or group finds
    // nothing.
    auto* timed = dynamic_cast<CUINoticePopup*>(scene->getChildByTag(0x10000 | 16));
    ASSERT_NE(nullptr, timed);
    EXPECT_TRUE(timed->isVisible());
    real->BOARD_POP_NOTICE(0, nullptr, 2, 0);
    EXPECT_NE(nullptr, real->getChildByTag(0x8000 | 16));
    real->BOARD_POP_DEL_NOTICE(0, nullptr, 16);
    EXPECT_EQ(nullptr, real->getChildByTag(0x8000 | 16));
    g_pObjBoard = saved;
}

TEST_F(SalePopupsTest, SpaceTravelBarsTheBlocksItsTypeNames) {
    gfx::RefPtr<CObjectBoard> real(CObjectBoard::create());
    ASSERT_TRUE(real);
    CObjectBoard* saved = g_pObjBoard;
    g_pObjBoard = real.get();
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    ASSERT_NE(nullptr, map);
    const int travel = map->iTravelBlockNum;
    ASSERT_GE(travel, 0);
    tokens[0]->setCurrentBlock(5);
    struct Case {
        int type;
        int travelState, ownState, otherState;
    };
    // State 3 can be chosen and 15 is barred. Type 0 bars nothing, 1 and 4 bar the travel block,
    // and 8 bars the block the token stands on. The cases run on the same blocks, so each call
    // also has to lift what the one before barred: after type 4 the travel block returns to 3. The
    // table relies on the travel block being neither 1 nor 5.
    for (const Case& c : {Case{0, 3, 3, 3}, Case{1, 15, 3, 3}, Case{4, 15, 3, 3}, Case{8, 3, 15, 3}}) {
        ACTIVE_SKILL_INFO skill{};
        real->BOARD_SPACE_TRAVEL_CHOOSE(0, nullptr, 0, skill, c.type);
        EXPECT_EQ(c.travelState, g_pObjBlock[static_cast<size_t>(travel)]->getState()) << c.type;
        EXPECT_EQ(c.ownState, g_pObjBlock[5]->getState()) << c.type;
        EXPECT_EQ(c.otherState, g_pObjBlock[1]->getState()) << c.type;
    }
    g_pObjBoard = saved;
}

TEST_F(SalePopupsTest, IslandAlarmsStandAtTheTokenForTheirTime) {
    // The first two keys name the small text and the third the large one, so the texts below show
    // which key each alarm used.
    _ESCAPEISLANDPOPUP_INFO row{};
    row.iMapKind = MapKind_World_8;
    std::snprintf(row.stringKey[0], 16, "k_small");
    std::snprintf(row.stringKey[1], 16, "k_small");
    std::snprintf(row.stringKey[2], 16, "k_large");
    ASSERT_TRUE(writeRows("Data/EscapeIsland.dat", std::vector<_ESCAPEISLANDPOPUP_INFO>{row}));
    ASSERT_TRUE(gDataFileMan->LoadEscapeIslandPopupData("Data/EscapeIsland.dat"));
    gfx::RefPtr<CObjectBoard> real(CObjectBoard::create());
    ASSERT_TRUE(real);
    real->showIslandAlarm(1, 2);
    // The alarms are children of the alarm board. The last tag bit tells the two kinds apart, 0x20
    // for the island and 0x40 for the escape, so both can stand there at once.
    auto* island = dynamic_cast<CCQ7PopupX*>(g_pAlarmBoard->getChildByTag(2048 | 4 | 0x20));
    ASSERT_NE(nullptr, island);
    EXPECT_FLOAT_EQ(4.0f, island->getGoodbyeDelay());
    auto* small = dynamic_cast<CCQ7Font*>(island->getControl("<text>smallText"));
    ASSERT_NE(nullptr, small);
    EXPECT_STREQ("small", small->getText().c_str());
    real->showEscapeIslandAlarm(1, true);
    auto* escape = dynamic_cast<CCQ7PopupX*>(g_pAlarmBoard->getChildByTag(2048 | 4 | 0x40));
    ASSERT_NE(nullptr, escape);
    // The escape alarm leaves after two seconds, half the time of the island alarm.
    EXPECT_FLOAT_EQ(2.0f, escape->getGoodbyeDelay());
    auto* large = dynamic_cast<CCQ7Font*>(escape->getControl("<text>largeText"));
    ASSERT_NE(nullptr, large);
    EXPECT_STREQ("large", large->getText().c_str());
    real->showIslandAlarm(7, 2);  // no such seat: nothing
    EXPECT_EQ(nullptr, g_pAlarmBoard->getChildByTag(2048 | 2 | 0x20));
}

TEST_F(SalePopupsTest, TheSpecialStageNoticeStaysForItsEffectAndOneSecond) {
    gfx::RefPtr<CObjectBoard> real(CObjectBoard::create());
    ASSERT_TRUE(real);
    EXPECT_FLOAT_EQ(0.0f, real->showSpecailModeNotice()) << "no special stage";
    auto* stages = cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass();
    _STORYMODE_MODEINFO row{};
    std::strcpy(row.StrFileNameInGame, "spr/specialstage.q7spr");
    std::strcpy(row.StrMultiSceneInGame, "wand");
    std::strcpy(row.strTitleInGame, "k_title");
    std::strcpy(row.strDescInGame, "k_none");
    stages->setModeInfo(&row);
    // The 1500 milliseconds of "wand" plus one second. The sum comes from frame times in floating
    // point, so a small difference is allowed.
    EXPECT_NEAR(2.5f, real->showSpecailModeNotice(), 0.01f);
    std::strcpy(row.StrMultiSceneInGame, "missing");
    stages->setModeInfo(&row);
    // Without the named effect there is no length to read, and the notice falls back to two
    // seconds.
    EXPECT_FLOAT_EQ(2.0f, real->showSpecailModeNotice());
    int shownNotices = 0;
    for (gfx::Node* child : scene->getChildren())
        if (auto* popup = dynamic_cast<CCQ7PopupX*>(child))
            if (auto* title = dynamic_cast<CCQ7Font*>(popup->getControl("<text>title"))) {
                EXPECT_STREQ("Rule", title->getText().c_str());
                ++shownNotices;
            }
    // The two calls with a mode each left a notice, and the first call, which returned 0, left
    // none. No time passes in between, so neither has closed yet.
    EXPECT_EQ(2, shownNotices);
}

TEST_F(SalePopupsTest, TheTintResetsToWhiteAndTheEasyMarksLeave) {
    gfx::RefPtr<CObjectBoard> real(CObjectBoard::create());
    ASSERT_TRUE(real);
    EXPECT_EQ(nullptr, real->getHudAnchorNode()) << "before the HUD buttons are made";
    real->setColor(gfx::Color3B(80, 80, 80));
    real->ResetTintWhite();
    EXPECT_EQ(255, real->getColor().r);
    EXPECT_EQ(255, real->getColor().b);
    // The easy-mode recommendation marks leave the board.
    for (int i = 0; i < 2; ++i) real->addChild(gfx::Node::create(), 0, 5044);
    real->removeEasyRecom();
    // Two marks share the tag. A lookup by tag finds any that remains, so a null result proves
    // that both were removed and not just the first.
    EXPECT_EQ(nullptr, real->getChildByTag(5044));
}
