// @file The purchase, takeover, loan, bankruptcy and tax popups with the board's openers and dimmed backgrounds:
// choices and prices on the loaded rules tables, the answers to the controller, the tutorial rules.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "host/engine/Director.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/scene/popups/CMoneyPopUps.h"
#include "ingame/scene/popups/CPurchasePopUp.h"
#include "ingame/scene/popups/CTakeoverPopUp.h"
#include "rules/CRgnInfo.h"
#include "rules/RulesTypes.h"
#include "support/Q7SprWriter.h"
#include "tests/text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7UILayer.h"

using namespace ingame_test;

namespace {

/// The controller of the scene: records the popups' answers.
class AnswerController : public cMapBase {
public:
    // Hands back an autoreleased node, so a caller that keeps the controller past the current pool
    // has to hold its own reference, as the fixture does with its RefPtr.
    static AnswerController* make() {
        auto* map = new AnswerController();
        return gfx::init_autorelease(map, [](auto* made) { return made->init(); });
    }
    template <class... A>
    void rec(const char* name, A... args) {
        // The answers go into the same calls() log as the recording board, so one list holds both.
        // The "map." prefix is what lets answersGiven() pick them out again.
        calls().push_back(callText("map.", name, args...));
    }
    // Joins the five building cells into one string of digits, with land in cell 0, villa in 1,
    // building in 2 and hotel in 3. Land plus hotel is therefore logged as 10010, and a refusal as
    // 00000. The messenger argument is left out of the log.
    void NET_CHANGE_STRUCT(int d, CMessengerObject*, int block, bool buy, stSTRUCT_CELL c) override {
        rec("NET_CHANGE_STRUCT", d, block, buy,
            std::to_string(c.cCell[0]) + std::to_string(c.cCell[1]) + std::to_string(c.cCell[2]) +
                std::to_string(c.cCell[3]) + std::to_string(c.cCell[4]));
    }
    void NET_TAKE_OVER(int d, CMessengerObject*, bool accept) override { rec("NET_TAKE_OVER", d, accept); }
    // The acceptance comes before the block here, so a refusal for block 0 is logged as
    // (0,false,0), where the last zero is the block.
    void NET_FORCE_TAKE_OVER(int d, CMessengerObject*, bool accept, int block) override {
        rec("NET_FORCE_TAKE_OVER", d, accept, block);
    }
    void NET_ADD_LOAN(int d, CMessengerObject*) override { rec("NET_ADD_LOAN", d); }
    void NET_BANKRUPTCY(int d, CMessengerObject*) override { rec("NET_BANKRUPTCY", d); }
    void NET_TAX_CHECK(int d, CMessengerObject*) override { rec("NET_TAX_CHECK", d); }
};

/// A loan popup whose subscription has a loan value.
class DiscountedLoan : public CBankLoanPopUp {
public:
    // Static because the opener creates the popup itself: a test has no instance to configure
    // beforehand and must set the value before it opens the popup.
    static int value;

protected:
    int subscriptionLoanValue() const override { return value; }
    // Friendship is not inherited, so access that the base class grants to the opener does not
    // cover the protected members declared here.
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);
};
int DiscountedLoan::value = 0;

class BoardPopupsTest : public GameFlowFixture {
protected:
    // The base fixture runs first because the steps below use its tables, scene, temporary
    // directory and tokens. The sprite and string files must exist before a test opens its first
    // popup.
    void SetUp() override {
        GameFlowFixture::SetUp();
        ASSERT_TRUE(tablesLoaded);
        answers = AnswerController::make();
        scene->addChild(answers.get(), CSceneGame::kMapProcessTag, CSceneGame::kMapProcessTag);
        ::mkdir((dir->path() + "/spr").c_str(), 0755);
        // The popups name their sprites by relative path, such as spr/pop_notice_base.q7spr. This
        // search path makes those names resolve to the files written below.
        Q7FileUtils::addSearchPath((dir->path() + "/").c_str(), 2, 3);
        writeSprites();
        writeStrings();
        // This switch is static and outlives a single test, so it is reset here and again in
        // TearDown.
        CPurchasePopUp::disableAutoCheck = false;
        tokens[0]->setLapCount(100);  // every kind may be built
        // Cleared as the last step, so that calls logged during set-up cannot appear in the lists
        // the tests compare.
        calls().clear();
    }
    // Puts the global font name and string table back before the base fixture is torn down.
    // gStrTable points at the member strings, so leaving it set would keep a dangling pointer once
    // the fixture object is destroyed.
    void TearDown() override {
        CCQ7UILayer::s_defaultFontName = savedFont;
        gStrTable = savedStrings;
        CPurchasePopUp::disableAutoCheck = false;
        hideTutorialOverlay();
        answers->removeFromParent();
        answers.reset();
        Q7FileUtils::ClearSearchPath();
        GameFlowFixture::TearDown();
    }
    // Scene 0 is the single "cell" scene each sprite file defines, so the control takes its 100 by
    // 40 bounds from there. Sub-scenes such as covers and badges are made with the same helper.
    static void button(q7spr::MultiScene& m, const std::string& name) {
        auto& t = m.track(name, 1);
        t.scene = 0;
        t.hasHeader = true;
    }
    // The default key has no entry in writeStrings(), so an amount or sentence that a test reads
    // from such a control was put there by the popup and not by the sprite.
    static void textCtrl(q7spr::MultiScene& m, const std::string& name, const char* key = "k_none") {
        m.track(name, 4).setScript(key, 0, 0, 200, 20);
    }
    // Writes two sprite files whose multi-scenes carry the union of the controls their popups look
    // up by name. A control missing here reads as "(none)" in textOf() and as hidden in shown(),
    // so a popup that uses a new control needs its name added to these lists.
    void writeSprites() {
        Q7SprWriter buy;
        buy.sheet(32, 16);
        auto& cell = buy.scene("cell", 500);
        cell.cell(0, 0, 100, 40, -1, 0);
        cell.bound(0, {0, 0}, {100, 40});
        for (const char* name : {"popBuyCity", "popBuyLandMark", "popBuyTourist", "popBuyTourist_pink"}) {
            auto& m = buy.multiScene(name, 1000);
            m.bound(0, {0, 0}, {400, 300});
            for (const char* b : {"<btn>ok", "<btn>cancel"}) button(m, b);
            // The rows follow the order of the building cells 0 to 3, so hotel is the fourth row
            // and has index 3 in price() as well.
            for (const char* row : {"land", "villa", "building", "hotel"}) {
                const std::string r = row;
                button(m, "<btn>" + r);
                for (const char* s : {"_disable_cover", "_disable", "_limit1", "_limit2", "_text_bg"})
                    button(m, "<_scene>" + r + s);
                for (const char* t : {"_cost", "_disable_cost", "_disable_money", "_text_built", "_text_essential"})
                    textCtrl(m, "<_text>" + r + t);
                textCtrl(m, "<_text>" + r + "_disable_turn", "wait ##TURN##");
            }
            for (const char* t : {"<text>tolls", "<_text>buyCost", "<text>cost1", "<text>cost2", "<text>cost3",
                                  "<text>exp", "<_text>okValue", "<text>buildcostValue", "<text>buildcostValue1",
                                  "<text>1visit", "<text>2visit", "<text>3visit"})
                textCtrl(m, t);
        }
        ASSERT_TRUE(buy.write(dir->path() + "/spr/pop_buy_infor_base.q7spr"));
        Q7SprWriter notice;
        notice.sheet(32, 16);
        auto& cell2 = notice.scene("cell", 500);
        cell2.cell(0, 0, 100, 40, -1, 0);
        cell2.bound(0, {0, 0}, {100, 40});
        for (const char* name : {"TakeOver", "BankLoan", "Bankrupt", "Tax", "TakeOver_1", "BackRhombus3"}) {
            auto& m = notice.multiScene(name, 1000);
            m.bound(0, {0, 0}, {400, 300});
            for (const char* b : {"<btn>ok", "<btn>cancel", "<btn>closeBtn", "<scene>bg_vip_loan_14",
                                  "<scene>bg_vip_loan_29"})
                button(m, b);
            for (const char* t : {"<_text>okCost", "<text>gold", "<text>takeovercostValue", "<text>subNum_1",
                                  "<text>subNum_2", "<text>subNum_3", "<text>maxGold", "<text>taxdiscountValue",
                                  "<_text>tax", "<text>tarnelvalue"})
                textCtrl(m, t);
            textCtrl(m, "<text>1", "k_block");
            // Holds both name marks, so the deed notice has somewhere to place the two player
            // names whose escaping is tested.
            textCtrl(m, "<text>description", "##USERNAME1## to ##USERNAME2##");
        }
        ASSERT_TRUE(notice.write(dir->path() + "/spr/pop_notice_base.q7spr"));
    }
    // The text and font files are written first, because the font path and the table load below
    // refer to them. The old globals are saved before they are overwritten so that TearDown can
    // restore them.
    void writeStrings() {
        // The two marks stand side by side with no space, which is why the tests expect the same
        // amount twice: with 500 left, the text is "left " followed by the formatted 500 and the
        // formatted 500 again.
        const std::string bytes = fixture::TextsFile({{"mgi1545", "left ##REMAININGCOIN####MYGOLD##"},
                                                      {"mg5085", "FREE"},
                                                      {"mg17029", "max ##MAXGOLD##"},
                                                      {"mgi1550", "gold ##MYGOLD##"},
                                                      {"mg4101", "after ##REMAININGCOIN##"},
                                                      {"k_turn", "wait ##TURN##"},
                                                      {"k_block", "buy ##BLOCKNAME##"},
                                                      {"k_deed", "##USERNAME1## to ##USERNAME2##"}});
        writeTextsAndFont(bytes);
        savedFont = CCQ7UILayer::s_defaultFontName;
        savedStrings = gStrTable;
        CCQ7UILayer::s_defaultFontName = dir->path() + "/tovi.ttf";
        ASSERT_TRUE(strings.load((dir->path() + "/ADD_ALL_EX").c_str()));
        gStrTable = &strings;
    }
    // Calls the popup's command handler directly with a null sender, so no touch or button
    // animation is involved. The const_cast is needed because the handler takes a mutable char
    // pointer.
    static void command(CUIPopUp* popup, const char* name) { popup->OnPreCommand(nullptr, const_cast<char*>(name)); }
    // Returns "(none)" both when the control is missing and when it is not a font, so that neither
    // case can be mistaken for an empty text.
    static std::string textOf(CUIPopUp* popup, const char* control) {
        auto* font = dynamic_cast<CCQ7Font*>(popup->getPopupUI()->getControl(control));
        return font ? std::string(font->getText().c_str()) : std::string("(none)");
    }
    // A control that does not exist counts as not shown, so a false result does not prove that the
    // name is present in the sprite.
    static bool shown(CUIPopUp* popup, const char* control) {
        gfx::Node* node = popup->getPopupUI()->getControl(control);
        return node && node->isVisible();
    }
    static std::string money(long long v) { return cUtil::NumToMoney(v, -1, "_"); }
    static int64_t price(int block, int kind) { return g_pObjBlock[static_cast<size_t>(block)]->getRealStructPrice(kind, 0); }
    void setMoney(int64_t value) { cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->Ps.tPlayMoney = value; }
    /// The first city block of the board.
    int cityBlock() const {
        // A city without a hotel price is passed over, because the purchase tests rely on the
        // hotel having a cost. The result is -1 when no block fits, and a caller must not index
        // the board with that.
        for (int i = 0; i < static_cast<int>(g_pObjBlock.size()); ++i)
            if (INGAME::DATA::GetStructRgnInfoPosType(i) == PosType_State && price(i, 3) > 0) return i;
        return -1;
    }
    // Filters the shared log down to the controller's entries, so calls recorded by the board do
    // not disturb the comparison.
    std::vector<std::string> answersGiven() const { return callsOf({"map."}); }

    // Keeps the controller alive after it is taken off the scene, until TearDown releases it.
    gfx::RefPtr<AnswerController> answers;
    cStringTable strings;
    std::string savedFont;
    cStringTable* savedStrings = nullptr;
};

}  // namespace

// Follows one popup through its automatic choice, two toggles and the final answer. The order of
// the commands matters, since each expected state depends on the money freed or spent by the
// command before it.
TEST_F(BoardPopupsTest, CityPurchasePreChoosesInOrderAndReEvaluatesAfterEachToggle) {
    const int block = cityBlock();
    ASSERT_GE(block, 0);
    // For example, land 100, villa 50 and hotel 200 give 300 to spend. Land and villa are taken
    // first and leave 150, so the hotel is out of reach. Without the villa 200 is left, which is
    // exactly the hotel's price; once the hotel is chosen nothing remains and the villa becomes
    // unaffordable.
    const int64_t land = price(block, 0), villa = price(block, 1), hotel = price(block, 3);
    ASSERT_GT(land, 0);
    // Money for land and hotel, not for land, villa and hotel: villa is decided first.
    setMoney(land + villa + hotel - 1 > land + hotel ? land + hotel : land + villa + hotel - 1);
    const int64_t money0 = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->Ps.tPlayMoney;
    gfx::RefPtr<CPurchasePopUp> popup(INGAME::POPUP::nodeFromUIPopup<CPurchasePopUp>(0, block));
    ASSERT_TRUE(popup);
    EXPECT_EQ(CPurchasePopUp::kChosen, popup->getPropertyState(PROPERTY_KIND_LAND));
    EXPECT_EQ(CPurchasePopUp::kChosen, popup->getPropertyState(PROPERTY_KIND_VILLA));
    EXPECT_EQ(CPurchasePopUp::kNoMoney, popup->getPropertyState(PROPERTY_KIND_HOTEL));
    EXPECT_TRUE(shown(popup.get(), "<_text>hotel_disable_money"));
    // This also shows that the building was not chosen, because its price would have been taken
    // off as well.
    EXPECT_EQ(money0 - land - villa, popup->getRemainMoney());
    // The total and the money left come from the rules tables.
    stSTRUCT_INFO chosen{};
    chosen.stStruct.cCell[0] = chosen.stStruct.cCell[1] = 1;
    // The expected total is computed by the rules code from a structure with land and villa set,
    // independently of the popup's own sum.
    const int64_t total = cSingleton<cGlobal>::sharedClass()->getRgnInfoWithMode()->GetRealConPrice(
        MapKind_World_8, 1, block, &chosen, nullptr, 0.0, false);
    EXPECT_EQ(money(total), textOf(popup.get(), "<_text>buyCost"));
    EXPECT_EQ("left " + money(money0 - total) + money(money0 - total), textOf(popup.get(), "<text>tolls"));
    // Un-choosing the villa gives its price back and frees the hotel.
    command(popup.get(), "<btn>villa");
    EXPECT_EQ(CPurchasePopUp::kSelectable, popup->getPropertyState(PROPERTY_KIND_VILLA));
    EXPECT_EQ(CPurchasePopUp::kSelectable, popup->getPropertyState(PROPERTY_KIND_HOTEL));
    EXPECT_FALSE(shown(popup.get(), "<_text>hotel_disable_money"));
    command(popup.get(), "<btn>hotel");
    EXPECT_EQ(CPurchasePopUp::kChosen, popup->getPropertyState(PROPERTY_KIND_HOTEL));
    EXPECT_EQ(CPurchasePopUp::kNoMoney, popup->getPropertyState(PROPERTY_KIND_VILLA));
    command(popup.get(), "<btn>land");  // land cannot be toggled
    EXPECT_EQ(CPurchasePopUp::kChosen, popup->getPropertyState(PROPERTY_KIND_LAND));
    // The sprite spells this control in lower case, so the popup has to accept the command name
    // regardless of case.
    command(popup.get(), "<btn>OK");
    EXPECT_EQ((std::vector<std::string>{"map.NET_CHANGE_STRUCT(0," + std::to_string(block) + ",true,10010)"}),
              answersGiven());
    // Having no parent means that the popup closed itself after sending its answer.
    EXPECT_EQ(nullptr, popup->getParent());
}

TEST_F(BoardPopupsTest, CityPurchaseLocksByLapsAndCancelsByItselfWhenNothingCanBeBought) {
    const int block = cityBlock();
    setMoney(1000000000);
    struct Case {
        int laps;
        const char* shownMark;
    };
    const int limit = cSingleton<cGlobal>::sharedClass()->getRgnInfoWithMode()->GetLimitBuild(MapKind_World_8, 3);
    if (limit >= 1) {
        // One lap short of the hotel's limit: with a limit of 3 the token has 2 laps, so 3 - 2 = 1
        // turn is left, which gives the text "wait 1" and the first limit mark. A limit of 0 has
        // no such lap count, hence the check above.
        tokens[0]->setLapCount(limit - 1);
        gfx::RefPtr<CPurchasePopUp> popup(INGAME::POPUP::nodeFromUIPopup<CPurchasePopUp>(0, block));
        ASSERT_TRUE(popup);
        EXPECT_EQ(CPurchasePopUp::kLocked, popup->getPropertyState(PROPERTY_KIND_HOTEL));
        EXPECT_TRUE(shown(popup.get(), "<_scene>hotel_limit1"));
        EXPECT_EQ("wait 1", textOf(popup.get(), "<_text>hotel_disable_turn"));
        popup->PopupClose();
    }
    // Nothing affordable: no popup, the automatic cancel after effect 1003 and the block's alarm 42.
    setMoney(0);
    calls().clear();
    // The opener returns null when not even land can be paid for, so callers have to expect a null
    // popup here. The refusal is still sent, delayed by the effect time read below.
    EXPECT_EQ(nullptr, INGAME::POPUP::nodeFromUIPopup<CPurchasePopUp>(0, block));
    const int wait = cSingleton<cGlobal>::sharedClass()->getRgnInfoWithMode()->GetTurnStateEffectTime(1, 1003);
    EXPECT_EQ((std::vector<std::string>{"map.NET_CHANGE_STRUCT(" + std::to_string(wait) + "," + std::to_string(block) +
                                            ",false,00000)",
                                        "BLOCK_ALARM(0,block=" + std::to_string(block) + ",alarm=42,4000)"}),
              callsOf({"map.", "BLOCK_ALARM"}));
    // Under automatic play the automatic cancel is not sent.
    calls().clear();
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->Ps.cAutoPlay = 2;
    EXPECT_EQ(nullptr, INGAME::POPUP::nodeFromUIPopup<CPurchasePopUp>(0, block));
    EXPECT_TRUE(answersGiven().empty());
    // Automatic play is switched off again so that it cannot influence the tutorial case that
    // follows.
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->Ps.cAutoPlay = 0;
    // With the tutorial's switch only land is chosen, and the popup still shows.
    setMoney(price(block, 0));
    CPurchasePopUp::disableAutoCheck = true;
    setMoney(1000000000);
    gfx::RefPtr<CPurchasePopUp> tutorial(INGAME::POPUP::nodeFromUIPopup<CPurchasePopUp>(0, block));
    ASSERT_TRUE(tutorial);
    // A billion would pay for the villa, and the popup would normally choose it beforehand. With
    // the switch on it stays selectable and waits for the player.
    EXPECT_EQ(CPurchasePopUp::kSelectable, tutorial->getPropertyState(PROPERTY_KIND_VILLA));
}

TEST_F(BoardPopupsTest, CancelIsIgnoredDuringTheTutorialAndSendsTheRefusalOtherwise) {
    const int block = cityBlock();
    setMoney(1000000000);
    ASSERT_NE(nullptr, g_pScriptSystem);
    showTutorialOverlay(true);
    gfx::RefPtr<CPurchasePopUp> popup(INGAME::POPUP::nodeFromUIPopup<CPurchasePopUp>(0, block));
    ASSERT_TRUE(popup);
    command(popup.get(), "<btn>cancel");
    EXPECT_TRUE(answersGiven().empty());
    EXPECT_NE(nullptr, popup->getParent());
    hideTutorialOverlay();
    // The same popup and the same command as above, so the refusal sent now shows that the overlay
    // alone held it back.
    command(popup.get(), "<btn>cancel");
    EXPECT_EQ((std::vector<std::string>{"map.NET_CHANGE_STRUCT(0," + std::to_string(block) + ",false,00000)"}),
              answersGiven());
}

TEST_F(BoardPopupsTest, TheOpenerPicksThePurchaseByBlockKindAndAskKind) {
    gfx::RefPtr<CObjectBoard> real(CObjectBoard::create());
    ASSERT_TRUE(real);
    CObjectBoard* recording = g_pObjBoard;
    // The fixture's board merely records calls, so a real one takes its place to run the opener's
    // choice. The recording board must be put back before this test ends, because the real one is
    // released with its RefPtr.
    g_pObjBoard = real.get();
    setMoney(1000000000);
    const int city = cityBlock();
    int tour = -1;
    for (int i = 0; i < static_cast<int>(g_pObjBlock.size()) && tour < 0; ++i)
        if (INGAME::DATA::GetStructRgnInfoPosType(i) == PosType_Tour) tour = i;
    ASSERT_GE(tour, 0);
    // Finds the popup on the scene, notes its type and closes it, so each case starts with none
    // open. It returns right after closing because PopupClose() may change the child list being
    // walked. The result is -1 when no popup is open.
    auto typeOnScene = [this]() {
        for (gfx::Node* child : scene->getChildren())
            if (auto* popup = dynamic_cast<CUIPopUp*>(child)) {
                const int type = popup->GetType();
                popup->PopupClose();
                return type;
            }
        return -1;
    };
    struct Case {
        int block;
        int askKind;
        int type;
    };
    // With ask kind 0 the block decides: a city opens type 0 and a tour block type 2. Ask kind 1
    // on the tour block and 2 on the city both open type 1, the landmark purchase.
    for (const Case& c : {Case{city, 0, 0}, Case{tour, 0, 2}, Case{tour, 1, 1}, Case{city, 2, 1}}) {
        real->BOARD_POP_STRUCT_ASK(0, nullptr, c.block, kMe, c.askKind);
        EXPECT_EQ(c.type, typeOnScene()) << c.block << "/" << c.askKind;
    }
    // A city with land, villa, building and hotel asks for the landmark.
    stSTRUCT_INFO full{};
    full.bOwnerFlag = 1;
    full.OwnerServPNum = kMe;
    // Fills cells 0 to 3 and leaves cell 4 empty, so the landmark is the one thing still to be
    // built, and ask kind 0 now leads to type 1.
    for (int k = 0; k < 4; ++k) full.stStruct.cCell[k] = 1;
    blockObjects[static_cast<size_t>(city)]->setStructInfo(full);
    real->BOARD_POP_STRUCT_ASK(0, nullptr, city, kMe, 0);
    EXPECT_EQ(1, typeOnScene());
    g_pObjBoard = recording;
}

TEST_F(BoardPopupsTest, TourPurchaseShowsTollsByVisitAndDoublesPerOwnTour) {
    std::vector<int> tours;
    for (int i = 0; i < static_cast<int>(g_pObjBlock.size()); ++i)
        if (INGAME::DATA::GetStructRgnInfoPosType(i) == PosType_Tour) tours.push_back(i);
    ASSERT_GE(tours.size(), 2u);
    // The player already owns another tour block, and that raises the tolls shown for the one on
    // offer.
    own(tours[1], kMe);
    setMoney(1000000000);
    gfx::RefPtr<CPurchaseTouristPopUp> popup(INGAME::POPUP::nodeFromUIPopup<CPurchaseTouristPopUp>(0, tours[0]));
    ASSERT_TRUE(popup);
    // With a base toll of 1000, the popup must show 4000 for the third visit and 2000 in the first
    // cost field.
    const int64_t toll = INGAME::DATA::GetStructPrice(tours[0], 0, 2);
    EXPECT_EQ(money(toll * 4), textOf(popup.get(), "<text>3visit"));
    EXPECT_EQ(money(toll * 2), textOf(popup.get(), "<text>cost1"));
    command(popup.get(), "<btn>ok");
    // A tour block is bought as land alone, so just the first cell is set.
    EXPECT_EQ((std::vector<std::string>{"map.NET_CHANGE_STRUCT(0," + std::to_string(tours[0]) + ",true,10000)"}),
              answersGiven());
}

// Subtracting a price from INT64_MIN would overflow a signed value, which is undefined behaviour
// in C++. The popups must hold the result at INT64_MIN, so the text shows that figure twice.
// Unlike the city purchase, these two popups still open when the player cannot pay.
TEST_F(BoardPopupsTest, TheMoneyLeftAfterAPurchaseStopsAtTheBottomOfTheRange) {
    std::vector<int> tours;
    for (int i = 0; i < static_cast<int>(g_pObjBlock.size()); ++i)
        if (INGAME::DATA::GetStructRgnInfoPosType(i) == PosType_Tour) tours.push_back(i);
    ASSERT_FALSE(tours.empty());
    const int city = cityBlock();
    ASSERT_GE(city, 0);
    setMoney(INT64_MIN);  // a server's money figure at the bottom: every price takes it past the range
    const std::string left = "left " + money(INT64_MIN) + money(INT64_MIN);
    gfx::RefPtr<CPurchaseTouristPopUp> tour(INGAME::POPUP::nodeFromUIPopup<CPurchaseTouristPopUp>(0, tours[0]));
    ASSERT_TRUE(tour);
    EXPECT_EQ(left, textOf(tour.get(), "<text>tolls"));
    gfx::RefPtr<CPurchaseLandmarkPopUp> landmark(INGAME::POPUP::nodeFromUIPopup<CPurchaseLandmarkPopUp>(0, city));
    ASSERT_TRUE(landmark);
    EXPECT_EQ(left, textOf(landmark.get(), "<text>tolls"));
}

TEST_F(BoardPopupsTest, TakeoverCostsByPriceKindAndTheForcedAnswerForBlockZero) {
    struct Case {
        int kind;
        long long reduction;
        std::string cost;
        long long left;
    };
    // Kind 0 takes the reduction off the price: 1000 - 100 = 900, leaving 9100 of 10000, and a
    // reduction of the full 1000 gives the free text. Kind 1 is free whatever the price. Kind 2
    // charges the separate 300 instead, leaving 9700.
    for (const Case& c : {Case{0, 100, money(900), 9100}, Case{0, 1000, "FREE", 10000}, Case{1, 0, "FREE", 10000},
                          Case{2, 0, money(300), 9700}}) {
        gfx::RefPtr<CTakeoverPopUp> popup(CTakeoverPopUp::open(0, 10000, 1000, c.reduction, 3, c.kind, 300, false));
        ASSERT_TRUE(popup);
        EXPECT_EQ(c.cost, textOf(popup.get(), "<_text>okCost")) << c.kind;
        EXPECT_EQ("left " + money(c.left) + money(c.left), textOf(popup.get(), "<text>gold")) << c.kind;
        popup->PopupClose();
    }
    gfx::RefPtr<CTakeoverPopUp> plain(CTakeoverPopUp::open(0, 10000, 1000, 0, 0, 0, 0, false));
    command(plain.get(), "<btn>ok");
    // Differs from the plain popup in the last argument alone, which switches the answer to the
    // forced call. Block 0 is a valid block and must reach the controller as it is.
    gfx::RefPtr<CTakeoverPopUp> forced(CTakeoverPopUp::open(0, 10000, 1000, 0, 0, 0, 0, true));
    command(forced.get(), "<btn>cancel");
    EXPECT_EQ((std::vector<std::string>{"map.NET_TAKE_OVER(0,true)", "map.NET_FORCE_TAKE_OVER(0,false,0)"}),
              answersGiven());
}

TEST_F(BoardPopupsTest, DeedNoticeNeedsBothPlayersAndEscapesTheirNames) {
    std::snprintf(room()->GetPlayerInfo(1)->UI.NickName, sizeof(room()->GetPlayerInfo(1)->UI.NickName), "%s",
                  "<b>x");
    // The fifth argument is the only difference from the call below: 9 matches no player in the
    // room, so no notice is created.
    EXPECT_EQ(nullptr, CTakeoverExpansionPopUp::createPopup(1, 2, 3, 0, 9, 0));
    gfx::RefPtr<CTakeoverExpansionPopUp> notice(CTakeoverExpansionPopUp::createPopup(1, 2, 3, 0, 1, 0));
    ASSERT_TRUE(notice);
    auto* font = dynamic_cast<CCQ7Font*>(notice->getControl("<text>description"));
    ASSERT_NE(nullptr, font);
    const std::string text = font->getText().c_str();
    // The player's name must arrive with its angle brackets escaped, while the closing style tag
    // that follows is the popup's own and stays real markup.
    EXPECT_NE(std::string::npos, text.find("&lt;b&gt;x</style>")) << text;
}

TEST_F(BoardPopupsTest, LoanFeeCapDiscountAndAnswers) {
    CObjectBoard::ForcedSale sale;
    sale.loanGold = 1000;
    sale.shortfall = 250;
    g_pObjBoard->setForcedSale(sale);
    // This entry belongs to the loaded rules tables, and the const_cast lets the test change the
    // loan limit that the popup reads from it.
    stChannelGuideInfo* guide = const_cast<stChannelGuideInfo*>(
        cSingleton<cGlobal>::sharedClass()->getRgnInfoWithMode()->GetChannelGuideInfo(1, MapKind_World_8));
    ASSERT_NE(nullptr, guide);
    guide->iMaxLoan = 600;
    gfx::RefPtr<CBankLoanPopUp> capped(INGAME::POPUP::nodeFromUIPopup<CBankLoanPopUp>(0, 250LL, 2));
    ASSERT_TRUE(capped);
    // The forced sale asks for 1000, which is over the limit of 600, so the fee stops at 600 and
    // the limit text appears.
    EXPECT_EQ(600, capped->getFee());
    EXPECT_EQ("max " + money(600), textOf(capped.get(), "<text>maxGold"));
    EXPECT_EQ(money(-250), textOf(capped.get(), "<text>subNum_3"));
    command(capped.get(), "<btn>cancel");
    // Refusing the loan leads back to selling property, with the same shortfall of 250 and the
    // same last value 2 that the popup was opened with.
    EXPECT_EQ((std::vector<std::string>{"BOARD_POP_MUST_SELL_FOR_TOLL(0,0,250,2)"}),
              callsOf({"BOARD_POP_MUST_SELL_FOR_TOLL"}));
    // A limit of -1 means no cap, so the discount below applies to the full 1000.
    guide->iMaxLoan = -1;
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.SubScription_info.SubscriptionID = 100004;
    DiscountedLoan::value = 30;
    gfx::RefPtr<CBankLoanPopUp> discounted(INGAME::POPUP::nodeFromUIPopup<DiscountedLoan>(0, 250LL, 2));
    ASSERT_TRUE(discounted);
    // The subscription value is a percentage: 30 percent of 1000 is 300, which leaves 700. Read as
    // an amount it would leave 970.
    EXPECT_EQ(700, discounted->getFee());
    EXPECT_FALSE(discounted->isCapped());
    EXPECT_TRUE(shown(discounted.get(), "<scene>bg_vip_loan_29"));
    EXPECT_FALSE(shown(discounted.get(), "<scene>bg_vip_loan_14"));
    command(discounted.get(), "<btn>ok");
    EXPECT_EQ((std::vector<std::string>{"map.NET_ADD_LOAN(0)"}), answersGiven());
    // No fee and no discount: the free text.
    sale.loanGold = 0;
    g_pObjBoard->setForcedSale(sale);
    DiscountedLoan::value = 0;
    gfx::RefPtr<CBankLoanPopUp> free(INGAME::POPUP::nodeFromUIPopup<DiscountedLoan>(0, 250LL, 2));
    EXPECT_EQ("FREE", textOf(free.get(), "<_text>okCost"));
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.SubScription_info.SubscriptionID = 0;
}

TEST_F(BoardPopupsTest, BankruptcyAndTaxAnswer) {
    gfx::RefPtr<CBankruptPopUp> bankrupt(INGAME::POPUP::nodeFromUIPopup<CBankruptPopUp>(0, 250LL, 1));
    ASSERT_TRUE(bankrupt);
    command(bankrupt.get(), "<btn>cancel");  // not a command of this popup
    EXPECT_NE(nullptr, bankrupt->getParent());
    command(bankrupt.get(), "<btn>closeBtn");
    // The filter is the complete call text, so the count proves that exactly one such call was
    // made with these arguments.
    EXPECT_EQ(1u, callsOf({"BOARD_POP_MUST_SELL_FOR_TOLL(0,0,250,1)"}).size());
    gfx::RefPtr<CBankruptPopUp> again(INGAME::POPUP::nodeFromUIPopup<CBankruptPopUp>(0, 250LL, 1));
    command(again.get(), "<btn>ok");
    // The arguments are the player's money, the tax and the discount: 500 - 100 = 400 is due, and
    // 1000 - 400 = 600 remains.
    gfx::RefPtr<CTaxPopUp> tax(INGAME::POPUP::nodeFromUIPopup<CTaxPopUp>(0, 1000LL, 500LL, 100LL));
    ASSERT_TRUE(tax);
    EXPECT_EQ(money(500), textOf(tax.get(), "<text>subNum_1"));
    EXPECT_EQ(money(-100), textOf(tax.get(), "<text>taxdiscountValue"));
    EXPECT_EQ(money(400), textOf(tax.get(), "<_text>tax"));
    EXPECT_EQ("after " + money(600), textOf(tax.get(), "<text>tarnelvalue"));
    // The tax popup offers no choice, so even an unknown command name confirms it and closes it.
    // The bankruptcy popup above ignores names it does not know.
    command(tax.get(), "<btn>anything");
    EXPECT_EQ((std::vector<std::string>{"map.NET_BANKRUPTCY(0)", "map.NET_TAX_CHECK(0)"}), answersGiven());
    EXPECT_EQ(nullptr, tax->getParent());
}

TEST_F(BoardPopupsTest, DimmedBackgroundsAndBoardPopupsAreRemovedByType) {
    gfx::RefPtr<CObjectBoard> real(CObjectBoard::create());
    ASSERT_TRUE(real);
    real->BOARD_BACKGROUND_CREATE(0, nullptr, "BackRhombus3", 0);
    gfx::Node* first = real->getChildByTag(5211);
    ASSERT_NE(nullptr, first);
    real->BOARD_BACKGROUND_CREATE(0, nullptr, "BackRhombus3", 0);
    // A second request while the background is up keeps the existing node instead of stacking
    // another one, so a single delete is enough to clear it.
    EXPECT_EQ(first, real->getChildByTag(5211));
    // A type without its popup keeps the background; -1 removes every board popup and the background.
    real->BOARD_BACKGROUND_DELETE(0, nullptr, 17, true);
    EXPECT_NE(nullptr, real->getChildByTag(5211));
    // A plain node is enough here, because board popups are found by tag: the type, here 13,
    // combined with 0x8000.
    gfx::Node* popup = gfx::Node::create();
    real->addChild(popup, 0x8000 | 13, 0x8000 | 13);
    real->BOARD_BACKGROUND_DELETE(0, nullptr, -1, true);
    EXPECT_EQ(nullptr, real->getChildByTag(0x8000 | 13));
    EXPECT_EQ(nullptr, real->getChildByTag(5211));
    // The expansion background fades out under tag -1 and leaves after 200 ms.
    real->BOARD_BACKGROUND_CREATE(0, nullptr, "BackRhombus3", 1);
    // The last argument 1 selects the expansion background, which has its own tag and is deleted
    // by its own call, apart from the one under 5211.
    gfx::Node* expansion = real->getChildByTag(5212);
    ASSERT_NE(nullptr, expansion);
    real->BOARD_BACKGROUND_EXPANSION_DELETE(0, nullptr, 1);
    EXPECT_EQ(nullptr, real->getChildByTag(5212));
    // The tag is dropped at once, so a lookup no longer finds the node although its fade is still
    // running. A new expansion background can then take tag 5212 without clashing with the old
    // one.
    EXPECT_EQ(-1, expansion->getTag());
    EXPECT_GT(expansion->getNumberOfRunningActions(), 0u);
}

namespace {

/// A timed notice whose auto-close time and creation time the test sets.
class TimedNotice : public CUINoticeCenterPopup {
public:
    // Sets the creation time after PreInit(), so the test's value is the one that stands. The
    // notice is autoreleased, and the caller must hold a reference.
    static TimedNotice* make(int autoClose, int64_t created) {
        auto* notice = new TimedNotice();
        notice->PreInit(0);
        notice->m_nAutoClose = autoClose;
        notice->m_nCreationTime = created;
        notice->autorelease();
        return notice;
    }
    int getAutoCloseTime() const override { return m_nAutoClose; }

private:
    int m_nAutoClose = 0;
};

}  // namespace

TEST_F(BoardPopupsTest, OnlyOneTimedNoticeOrAlarmShowsAtATime) {
    gfx::Scene* running = gfx::Scene::create();
    // The scene and the alarm board are attached to a running scene so that advance() can drive
    // their timed actions.
    gfx::Director::getInstance()->runWithScene(running);
    running->addChild(scene.get());
    running->addChild(g_pAlarmBoard);
    advance(5000);
    const int64_t now = CMessenger::currentTime();
    // Created 3 s ago with 5 s to live, so its own times leave it 2 s. With an alarm waiting it is
    // expected to be gone 1100 ms after the ordering call.
    gfx::RefPtr<TimedNotice> notice(TimedNotice::make(5, now - 3000));
    notice->SetAutoClose(5.0f);
    scene->addChild(notice.get(), 0x10000 | 16, 0x10000 | 16);
    gfx::RefPtr<CCQ7PopupX> alarm(CCQ7PopupX::simplePopup("spr/pop_notice_base.q7spr", "Tax", false, 0));
    ASSERT_TRUE(alarm);
    // The alarm carries its creation time as the user value. It is newer than the notice, so it
    // has to wait its turn.
    alarm->setUserValue(now);
    g_pAlarmBoard->addChild(alarm.get(), 2048 | 2, 2048 | 2);
    alarm->timeToSayGoodbye(4.0f);
    g_pObjBoard->ChangePopupOrder();
    EXPECT_TRUE(notice->isVisible());
    EXPECT_FALSE(alarm->isVisible());
    advance(1100);
    EXPECT_EQ(nullptr, notice->getParent()) << "closes 1 s from now";
    EXPECT_TRUE(alarm->isVisible());
    // The alarm still has its full 4 s once it appears, so the 1.1 s it spent hidden was not taken
    // off its display time.
    EXPECT_FLOAT_EQ(4.0f, alarm->getGoodbyeDelay());
    // While the deed notice is open, alarms are hidden.
    gfx::RefPtr<CTakeoverExpansionPopUp> deed(CTakeoverExpansionPopUp::createPopup(1, 2, 3, 0, 1, 0));
    ASSERT_TRUE(deed);
    // The deed notice is added to the board under tag 5214, and the ordering call that follows
    // must then hide the alarm.
    g_pObjBoard->addChild(deed.get(), 65536, 5214);
    g_pObjBoard->ChangePopupOrder();
    EXPECT_FALSE(alarm->isVisible());
    deed->removeFromParent();
    // The scene and the alarm board belong to the fixture, so they are detached from the running
    // scene before the fixture tears them down.
    scene->removeFromParent();
    g_pAlarmBoard->removeFromParent();
}
