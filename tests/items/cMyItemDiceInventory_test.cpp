// @file Tests of the dice inventory: the list order per sort button and direction, the cell kinds, the resell
// grid and the resell answer, the click popup and the tooltip, the script's upgrade answer and the menu icon.
#include "items/cMyItemDiceInventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DiceFixture.h"
#include "core/cCallTrace.h"
#include "host/engine/EngineTestHooks.h"
#include "items/cMyItemDiceCollectionDetailPopup.h"
#include "items/cMyItemDiceDetailPopup.h"
#include "items/cMyItemDiceEquipPopup.h"
#include "items/cMyItemDiceUpgradePopup.h"
#include "items/cMyItemMainLinks.h"
#include "net/WireBytes.h"
#include "support/ScopeExit.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7ScrollLayerEx.h"
#include "ui/cNavigationSystem.h"

namespace itemstest {
namespace {

using nettest::Fields;

constexpr int kDiceA = 7001;  ///< power 10
constexpr int kDiceB = 7002;  ///< power 30
constexpr int kDiceC = 7003;  ///< power 20, a special ability
constexpr int kDiceD = 7004;  ///< in the book, not owned
constexpr int kDiceE = 7005;  ///< in the book, not owned
// Has a dice row but no book row, so it does not count in the collection. The resell test owns one
// to show that it is not offered.
constexpr int kBaseDice = 60009;
// The false in its setDice() row marks it as not for sale, which keeps it out of the resell grid.
// It has no book row either.
constexpr int kUnpriced = 7009;

// Fixture for the dice panel, its grid frame and its cells. SetUp() fills the dice table and the
// book, writes a layout file with the controls the tests touch and loads the main layout from it.
// Tests then own and equip dice, call open() and compare the cells, the popups and the call trace.
class DiceInventoryTest : public DiceFixture {
protected:
    void SetUp() override {
        DiceFixture::SetUp();
        setDice({{kDiceA, 10}, {kDiceB, 30}, {kDiceC, 20, true, 8}, {kDiceD, 40}, {kDiceE, 50}, {kBaseDice, 1},
                 {kUnpriced, 1, false}});
        // Each row holds the dice id, its place in the release order and a show flag. 7006 and
        // 7007 have the flags 0 and 2 and are not counted, which leaves the five rows behind the
        // "/5" in the count text.
        setBook({{kDiceA, 1, 1}, {kDiceB, 2, 1}, {kDiceC, 3, 1}, {kDiceD, 4, 1}, {kDiceE, 5, 1}, {7006, 6, 0},
                 {7007, 7, 2}});
        // The layout file has to exist before simpleUI() loads from it below.
        ASSERT_TRUE(writeScreens());
        loadTexts({{"mg5223", "by newest"},
                   {"mg5186", "by power"},
                   {"mg5187", "by level"},
                   {"mgi2233", "##DICEOWNED##/##MAXDICEOWNED##"},
                   {"mg4661", "details"},
                   {"mg4843", "upgrade"},
                   {"dice7002", "Dice B"}});
        mainUI = CCQ7UILayerEx::simpleUI(cMyItemDiceInventory::kFile, "main");
        ASSERT_NE(mainUI, nullptr);
        popups()->addChild(mainUI);
        // Drops the calls made while setting up, so that a test finds just its own in the trace.
        cCallTrace::clear();
    }
    void TearDown() override {
        if (mainUI) mainUI->removeFromParent();
        // The click popup is a child of the current scene and not of popups(), so it has to be
        // removed on its own.
        if (gfx::Node* scene = currentScene()) scene->removeChildByTag(cMyItemDiceInventoryFrame::kTagClickPopup);
        DiceFixture::TearDown();
    }

    /// Owned: 1 A enchant 2, 2 B, 3 C enchant 2 (equipped), 4 A enchant 2, 5 C. Powers 12, 30, 22, 12, 20.
    void ownFive() {
        // The dice share ids on purpose. Uids 1 and 4 are equal in dice and enchant, which tests
        // ties in the sort, and C is owned both equipped (3) and free (5).
        own(1, kDiceA, 2);
        own(2, kDiceB, 0);
        own(3, kDiceC, 2);
        own(4, kDiceA, 2);
        own(5, kDiceC, 0);
        equip(3);
    }
    cMyItemDiceInventory* open() { return cMyItemDiceInventory::CreateMyItemDiceInventory(mainUI); }
    gfx::Node* currentScene() { return manager->getCurScene(); }
    CCQ7PopupEx* clickPopup() {
        return dynamic_cast<CCQ7PopupEx*>(currentScene()->getChildByTag(cMyItemDiceInventoryFrame::kTagClickPopup));
    }
    // Unlike the click popup, the tooltip hangs under popups().
    gfx::Node* tooltip() { return popups()->getChildByTag(cMyItemDiceInventoryFrame::kTagTooltip); }
    // Finds a popup by tag and checks its type; null if the tag is unused or belongs to another
    // class.
    template <class Popup>
    Popup* popupOn(int tag) {
        return dynamic_cast<Popup*>(popups()->getChildByTag(tag));
    }
    /// The owned uid of the dice popup of the class open under its tag (0: none).
    template <class Popup>
    long long openFor() {
        Popup* popup = popupOn<Popup>(Popup::kTag);
        return popup ? popup->getOwnedUid() : 0;
    }
    /// The owned uids (kinds 0 to 2) and book dice ids (kind 3, negated) of the grid's cells.
    static std::vector<long long> listed(const cMyItemDiceInventoryFrame* frame) {
        // Negating the book ids keeps them apart from the uids: -7005 is the unowned dice E, while
        // 5 would be an owned dice.
        std::vector<long long> ids;
        for (const cMyItemDiceItem* cell : frame->getCells())
            ids.push_back(cell->getKind() == DICE_INVENTORY_TYPE_COLLECTION ? -cell->getItemId() : cell->getOwnedUid());
        return ids;
    }
    // Returns the first cell with the uid, or null when the grid has none.
    static cMyItemDiceItem* cellOf(const cMyItemDiceInventoryFrame* frame, long long uid) {
        for (cMyItemDiceItem* cell : frame->getCells())
            if (cell->getOwnedUid() == uid) return cell;
        return nullptr;
    }
    void command(cMyItemDiceInventory* panel, const char* name) {
        pastDelay();
        panel->OnCommand(nullptr, const_cast<char*>(name));
    }
    /// A real touch on the cell's "<btn>blank": held past the long-touch time or a tap.
    static void press(cMyItemDiceItem* cell, bool hold) {
        gfx::Node* button = cell->getControl("<btn>blank");
        // The middle of the button in world coordinates, so the touch also lands right after the
        // list has scrolled.
        const gfx::Vec2 at = button->convertToWorldSpace(
            gfx::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
        pastDelay();
        gfx::test::touchBeginAt(1, at);
        // Holding takes 50 frames of 0.02 s, which is 1 s; a tap takes 2 frames, 0.04 s. The
        // finger stays on the same point, so the list does not see a drag.
        gfx::test::stepFrames(hold ? 50 : 2, 0.02f);
        gfx::test::touchEndAt(1, at);
    }

    CCQ7UILayerEx* mainUI = nullptr;

private:
    // Builds the layouts in memory and writes them as the panel's file. A layout lists its control
    // names; the text after "=" is what the control holds at first, such as "Lv ##DICELEVEL##" in
    // the cell layout. A control that a test reads has to be listed here.
    bool writeScreens() {
        Q7SprWriter w = buttonAndPanelWriter();
        diceLayout(w, "main", {"<layer>popup", "<layer>icon"}, 600, 600);
        std::vector<std::string> panel = {"<scene>list_bg", "<_text>sort",     "<_scene>Sortlist", "<scroll>list",
                                          "<text>num_collection", "<_scene>new1", "<_scene>new3", "<btn>close",
                                          "<btn>sort",      "<btn>btn_sell",  "<btn>item",        "<btn>token",
                                          "<_text>item",    "<btn>lockBg",    "<layer>lockballoon"};
        // Adds nine names, three prefixes for each of the buttons 01 to 03, for example
        // "<_scene>select02".
        for (int n = 1; n <= 3; ++n)
            for (const char* prefix : {"<_btn>list", "<_scene>select", "<_scene>list"}) {
                // The longest name, "<_scene>select03", has 16 characters, so 32 bytes leave room
                // for the closing zero.
                char name[32];
                std::snprintf(name, sizeof(name), "%s%02d", prefix, n);
                panel.push_back(name);
            }
        diceLayout(w, "popup_bg_dice", panel);
        // The popups the inventory opens, with the controls the tests read.
        diceLayout(w, "new_main_sell", {"<scroll>dice", "<text>notification"}, 600, 240);
        diceLayout(w, "Popup_dice_info", {"<text>title=title"});
        diceLayout(w, "New_Enhancement_pop", {"<layer>dice"});
        diceLayout(w, "Dice_Comparison", {"<layer>dice01", "<layer>dice2"});
        diceLayout(w, "Dice_Info_Collection", {"<text>title=title"});
        diceLayout(w, "Upgrade_Complete_effect", {});
        // The cell layout carries the controls of all the cell kinds. A cell shows or hides them
        // by its kind, which the cell test checks one by one.
        diceLayout(w, "New_dice",
                   {"<scene>lock2", "<layer>dice_clipping", "<layer>dice01", "<text>lv=Lv ##DICELEVEL##",
                    "<text>equipped_txt", "<scene>equip", "<scene>selectframe_eft", "<scene>select",
                    "<scene>bg_shadow_notfound", "<scene>new", "<scene>equipped_text_bg", "<btn>blank", "<btn>info",
                    "<scene>selectframe"},
                   100, 120);
        diceLayout(w, "line", {}, 300, 20);
        // Both click popups have the same controls. The a01 layout belongs to an equipped dice,
        // a02 to one that is not equipped.
        for (const char* popup : {"new_popup_a01", "new_popup_a02"}) {
            // Taken by reference, so that the change below reaches the layout inside the writer.
            auto& m = diceLayout(w, popup, {"<scene>bg2", "<layer>dice", "<btn>equip", "<btn>info", "<_text>info"}, 200,
                                 160);
            // The equipped dice's popup has a 300 high background: it needs room below the screen's top.
            if (std::string(popup) == "new_popup_a01") m.tracks[1].scene = 1;
        }
        // One tooltip layout for a dice without a special ability and one with a skill area for a
        // single ability.
        diceLayout(w, "tooltip_skill_0ea", {}, 150, 60);
        diceLayout(w, "tooltip_skill_1ea", {"<layer>skill01"}, 150, 60);
        diceLayout(w, "menu_dice", {"<btn>mileage_shop", "<_scene>icon"}, 100, 100);
        // Layouts without controls: the tests just compare the names of the looks that a sprite
        // shows.
        for (const char* look : {"arrow_up", "arrow_down", "S_Green"}) diceLayout(w, look, {}, 20, 20);
        return writeSpr(cMyItemDiceInventory::kFile, w);
    }
};

// --- sort buttons and list order ---

TEST_F(DiceInventoryTest, EachSortButtonKeepsItsDirectionAndTheListFollowsTheInventoryOrder) {
    // Pressing another button keeps that button's last direction, and pressing the selected one
    // flips it. List01 is turned down in the second step and is still down when it is selected
    // again in the sixth.
    ownFive();
    cMyItemDiceInventory* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(cMyItemDiceInventory::IsMyItemDiceInventory(mainUI));
    cMyItemDiceInventoryFrame* frame = panel->getFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(text(panel, "<text>num_collection"), "5/5") << "owned dice / shown book rows";
    // The equipped dice first; the unowned book dice (newest release first, reversed with the direction) after
    // the separator; equal keys (uids 1 and 4 under the level sort) give the larger uid first both ways.
    const struct {
        const char* press;
        int button;
        // Not the button number: buttons 1, 2 and 3 stand for the sort types 2, 1 and 3.
        int sortType;
        const char* arrow;
        const char* sortText;
        // The level rows fit an order by enchant and then by power. Uids 4 and 1 have enchant 2,
        // uids 2 and 5 have 0 with powers 30 and 20, which gives 4, 1, 2, 5. Reversed, it is 5, 2,
        // 4, 1, where 4 stays ahead of 1 because the tie rule does not turn with the direction.
        std::vector<long long> order;
    } steps[] = {
        {nullptr, 1, 2, "arrow_up", "by newest", {3, 5, 4, 2, 1, -kDiceE, -kDiceD}},
        {"<_btn>list01", 1, 2, "arrow_down", "by newest", {3, 1, 2, 4, 5, -kDiceD, -kDiceE}},
        {"<_btn>list03", 3, 3, "arrow_up", "by level", {3, 4, 1, 2, 5, -kDiceE, -kDiceD}},
        {"<_btn>list03", 3, 3, "arrow_down", "by level", {3, 5, 2, 4, 1, -kDiceD, -kDiceE}},
        {"<_btn>list02", 2, 1, "arrow_up", "by power", {3, 2, 5, 4, 1, -kDiceE, -kDiceD}},
        {"<_btn>list01", 1, 2, "arrow_down", "by newest", {3, 1, 2, 4, 5, -kDiceD, -kDiceE}},
        {"<_btn>list03", 3, 3, "arrow_down", "by level", {3, 5, 2, 4, 1, -kDiceD, -kDiceE}},
    };
    for (const auto& step : steps) {
        // The first row presses nothing and checks the state right after opening.
        if (step.press) command(panel, step.press);
        const std::string label = step.press ? step.press : "fresh";
        EXPECT_EQ(panel->getSelectedButton(), step.button) << label;
        EXPECT_EQ(panel->getSortType(), step.sortType) << label;
        EXPECT_EQ(text(panel, "<_text>sort"), step.sortText) << label;
        EXPECT_EQ(scene(panel, "<_scene>Sortlist"), step.arrow) << label;
        // Goes over all three buttons, so a mark left on the button selected before would be
        // noticed.
        for (int n = 1; n <= 3; ++n) {
            const std::string select = "<_scene>select0" + std::to_string(n);
            const std::string mark = "<_scene>list0" + std::to_string(n);
            EXPECT_EQ(shown(panel, select.c_str()), n == step.button) << label << " " << select;
            EXPECT_EQ(shown(panel, mark.c_str()), n == step.button) << label << " " << mark;
        }
        EXPECT_EQ(scene(panel, ("<_scene>list0" + std::to_string(step.button)).c_str()), step.arrow) << label;
        // Dice A, B and C are owned, so just D and E appear in the book part, in the same
        // direction as the sort.
        EXPECT_EQ(listed(frame), step.order) << label;
    }
    // The five owned dice fill rows 0 and 1 and the separator is row 2.
    EXPECT_EQ(frame->getBookRowStart(), 3) << "two rows of three, then the separator";
}

// With no owned dice the separator is row 0, so the book starts at row 1 and lists its five dice
// by release, the newest first.
TEST_F(DiceInventoryTest, WithoutDiceTheListHoldsTheSeparatorAndTheBookAndATouchClosesTheSortList) {
    cMyItemDiceInventory* panel = open();
    ASSERT_NE(panel, nullptr);
    const std::vector<long long> book = {-kDiceE, -kDiceD, -kDiceC, -kDiceB, -kDiceA};
    EXPECT_EQ(listed(panel->getFrame()), book);
    EXPECT_EQ(panel->getFrame()->getBookRowStart(), 1);
    EXPECT_EQ(text(panel, "<text>num_collection"), "0/5");
    command(panel, "<btn>sort");
    EXPECT_TRUE(shown(panel, "<scene>list_bg"));
    // Returning false leaves the touch to whatever lies below, so the tap that closes the sort
    // list still works there.
    EXPECT_FALSE(panel->onTouchBegan(nullptr, nullptr)) << "the touch passes on";
    EXPECT_FALSE(shown(panel, "<scene>list_bg"));
}

// --- cells ---

TEST_F(DiceInventoryTest, EachCellKindShowsItsMarks) {
    // Enchant 3, locked and new. One dice carries all the marks, so the differences below come
    // from the cell kind and not from the dice.
    cTarnelItem* dice = own(1, kDiceA, 3, true, true);
    equip(1);
    cMyItemDiceInventory* panel = open();
    ASSERT_NE(panel, nullptr);
    cMyItemDiceInventoryFrame* frame = panel->getFrame();
    // Drawing the cell clears the mark on the dice, but the cell itself goes on showing it until
    // its next update().
    EXPECT_FALSE(dice->getIsNew()) << "the list cell cleared the new mark";
    cMyItemDiceItem* listed = cellOf(frame, 1);
    ASSERT_NE(listed, nullptr);
    EXPECT_TRUE(shown(listed, "<scene>new")) << "shown once, while drawn";
    listed->update();
    EXPECT_FALSE(shown(listed, "<scene>new"));

    // What each cell kind shows for this same dice; a kind may hide a mark that would apply to it.
    struct Row {
        DICE_INVENTORY_TYPE kind;
        bool lock, level, equip, frameEft, info, blank;
    };
    const Row rows[] = {{DICE_INVENTORY_TYPE_ICON, true, true, false, false, false, false},
                        {DICE_INVENTORY_TYPE_LIST, true, true, true, true, true, true},
                        {DICE_INVENTORY_TYPE_RESELL, false, true, false, false, false, true},
                        {DICE_INVENTORY_TYPE_UPGRADE, true, false, false, false, false, false}};
    for (const Row& row : rows) {
        cMyItemDiceItem* cell = cMyItemDiceItem::node();
        // Kinds with a touch button get the frame as the receiver of their taps. The others are
        // built without one and must cope with null.
        cMyItemDiceInventoryFrame* owner = row.blank ? frame : nullptr;
        ASSERT_TRUE(cell->initItem(row.kind, 1, owner)) << row.kind;
        EXPECT_EQ(shown(cell, "<scene>lock2"), row.lock) << row.kind;
        EXPECT_EQ(shown(cell, "<text>lv"), row.level) << row.kind;
        if (row.level) {
            // The stored enchant counts from 0 and the shown level from 1, so 3 reads "Lv 4".
            EXPECT_EQ(text(cell, "<text>lv"), "Lv 4") << "enchant level + 1";
        }
        EXPECT_TRUE(shown(cell, "<text>equipped_txt")) << row.kind;
        EXPECT_EQ(shown(cell, "<scene>equip"), row.equip) << row.kind;
        EXPECT_EQ(shown(cell, "<scene>selectframe_eft"), row.frameEft) << row.kind;
        EXPECT_FALSE(shown(cell, "<scene>select")) << row.kind;
        EXPECT_FALSE(shown(cell, "<scene>bg_shadow_notfound")) << row.kind;
        EXPECT_FALSE(shown(cell, "<scene>new")) << row.kind;
        EXPECT_EQ(shown(cell, "<btn>blank"), row.blank) << row.kind;
        EXPECT_EQ(shown(cell, "<btn>info"), row.info) << row.kind;
        EXPECT_NE(cell->getControl("<layer>dice_clipping")->getChildren().size(), 0u) << "the icon's clipping layer";
        if (row.kind == DICE_INVENTORY_TYPE_RESELL) {
            // Selecting shows the frame at once, while the "<scene>select" mark is checked after
            // updateItem() has drawn the cell again.
            cell->setSelectItem(true);
            EXPECT_TRUE(shown(cell, "<scene>selectframe"));
            cell->updateItem();
            EXPECT_TRUE(shown(cell, "<scene>select")) << "a selected resell cell";
        }
    }
    // A redraw after an upgrade shows the new level: the layout's text stays the template.
    dice->GetHaveItem()->EnchantNum = 5;
    // The enchant was changed in the record itself, behind the cell's back, so the list has to be
    // updated before the cell reads 5 + 1 = 6.
    frame->UpdateList();
    EXPECT_EQ(text(cellOf(frame, 1), "<text>lv"), "Lv 6");

    cMyItemDiceItem* book = cMyItemDiceItem::node();
    // A book entry for dice D, which is not owned. The cell takes its dice id from the entry and
    // has no owned uid, level or lock to show.
    _UserDiceBook entry{kDiceD, 0, 4, 1};
    ASSERT_TRUE(book->initCollectionItem(DICE_INVENTORY_TYPE_COLLECTION, &entry, frame));
    EXPECT_EQ(book->getItemId(), kDiceD);
    EXPECT_TRUE(shown(book, "<scene>bg_shadow_notfound"));
    for (const char* track : {"<scene>lock2", "<text>lv", "<text>equipped_txt", "<scene>equip", "<btn>info"})
        EXPECT_FALSE(shown(book, track)) << track;
    EXPECT_TRUE(shown(book, "<btn>blank"));

    // A cell whose dice left the inventory keeps what it drew.
    inventory()->DelItem(1);
    listed = cellOf(frame, 1);
    listed->update();
    EXPECT_EQ(text(listed, "<text>lv"), "Lv 6");
}

// --- resell grid and the resell answer ---

TEST_F(DiceInventoryTest, TheResellGridOffersSixToARowWithoutEquippedLockedBaseOrUnpricedDice) {
    own(1, kDiceA);
    own(2, kDiceA, 0, true);  // locked
    own(3, kBaseDice);
    own(4, kUnpriced);
    for (int64_t uid = 5; uid <= 11; ++uid) own(uid, kDiceB, 1);
    equip(11);
    // The resell popup's own grid.
    cMyItemDiceReSellPopup* sell = cMyItemDiceReSellPopup::show();
    ASSERT_NE(sell, nullptr);
    pastDelay();  // the popup's opening animation has ended: the cells stay where a touch finds them
    auto* frame = dynamic_cast<cMyItemDiceInventoryFrame*>(sell->getChildByTag(cMyItemDiceInventoryFrame::kTag));
    ASSERT_NE(frame, nullptr);
    CCQ7ScrollLayerEx* scroll = frame->getScroll();
    // The frame brings no scroll area of its own here; it fills the one in the popup's layout.
    ASSERT_EQ(static_cast<gfx::Node*>(scroll), sell->getControl("<scroll>dice"));
    EXPECT_FALSE(shown(sell, "<text>notification"));
    const std::vector<long long> offered = {10, 9, 8, 7, 6, 5, 1};
    EXPECT_EQ(listed(frame), offered);
    // The static choice and the grid have to agree, both in content and in order.
    EXPECT_EQ(cMyItemDiceInventoryFrame::ResellChoice(), std::vector<int64_t>(offered.begin(), offered.end()));
    // Seven dice at six to a row make two rows, the second with one cell.
    ASSERT_EQ(scroll->getItemCount(), 2);
    EXPECT_EQ(scroll->getItemByIndex(0)->getChildren().size(), 6u);
    for (cMyItemDiceItem* cell : frame->getCells()) EXPECT_EQ(cell->getKind(), DICE_INVENTORY_TYPE_RESELL);
    // A tap selects the cell and the popup counts it; a second tap drops it.
    press(cellOf(frame, 9), false);
    EXPECT_TRUE(cellOf(frame, 9)->getSelected());
    EXPECT_EQ(sell->getSelectItems(), std::vector<long long>{9});
    EXPECT_EQ(sell->getTotalPrice(), inventory()->GetItem(9)->getDiceSellPrice());
    // Without this check, two prices of 0 would also pass the comparison above.
    EXPECT_GT(sell->getTotalPrice(), 0);
    press(cellOf(frame, 9), false);
    EXPECT_FALSE(cellOf(frame, 9)->getSelected());
    EXPECT_TRUE(sell->getSelectItems().empty());
    EXPECT_EQ(sell->getTotalPrice(), 0);
    // Called directly, this selects the given uid without a touch, and cell 9 stays unselected.
    frame->SetSelectItem(5);
    EXPECT_TRUE(cellOf(frame, 5)->getSelected());
    EXPECT_FALSE(cellOf(frame, 9)->getSelected());
    sell->removeFromParent();
}

TEST_F(DiceInventoryTest, TheResellAnswerRemovesTheSoldDiceAndClosesTheResellPopup) {
    ownFive();
    cMyItemDiceInventory* panel = open();
    ASSERT_NE(panel, nullptr);
    // The body is a 2-byte count followed by one 8-byte uid per sold dice.
    const Fields whole = Fields().u16(2).i64(5).i64(2);
    // A body shorter than its count says is dropped.
    for (const Fields& bad : {Fields().u16(3).i64(5).i64(2), Fields().u8(1)}) {
        std::string message = nettest::Plain(25021, bad.bytes());
        panel->OnReceiveSellDice(message.data(), static_cast<int>(message.size()));
        EXPECT_NE(inventory()->GetItem(5), nullptr);
    }
    // A plain node under tag 680 stands in the resell popup's place, because the answer closes
    // whatever it finds under that tag.
    popups()->addChild(gfx::Node::create(), 0, 680);
    std::string message = nettest::Plain(25021, whole.bytes());
    // Goes through the link function the scene uses, so the path from there to the panel is
    // covered too.
    myitemlinks::SellDice(panel, &message[0], static_cast<int>(message.size()));
    EXPECT_EQ(inventory()->GetItem(5), nullptr);
    EXPECT_EQ(inventory()->GetItem(2), nullptr);
    EXPECT_EQ(popups()->getChildByTag(680), nullptr);
    EXPECT_EQ(text(panel, "<text>num_collection"), "3/5");
    // C stays out of the book part although uid 5 was sold, because uid 3 is still owned. B had
    // just uid 2, so it returns there.
    const std::vector<long long> order = {3, 4, 1, -kDiceE, -kDiceD, -kDiceB};
    EXPECT_EQ(listed(panel->getFrame()), order) << "dice B left the inventory: it is listed from the book";
}

// --- click popup and tooltip ---

TEST_F(DiceInventoryTest, TheClickPopupTogglesPicksItsButtonTextAndSendsItsCommands) {
    ownFive();
    own(6, kDiceB, 8);  // at the maximum level
    user().Gold = 100;  // the next enchant costs 100
    cMyItemDiceInventory* panel = open();
    ASSERT_NE(panel, nullptr);
    cMyItemDiceInventoryFrame* frame = panel->getFrame();
    const struct {
        int64_t uid;
        int64_t gold;
        const char* layout;
        const char* infoText;
        bool upgrade;  // "<btn>equip" opens the upgrade popup (else the equip popup)
    } rows[] = {{3, 100, "new_popup_a01", "upgrade", true},
                {2, 99, "new_popup_a02", "details", false},
                {6, 1000, "new_popup_a02", "details", false}};
    for (const auto& row : rows) {
        // Set before the popup opens, since the text of its info button is checked as soon as it
        // is there.
        user().Gold = row.gold;
        // The popup of the row before is still open here, so this also covers the change from one
        // dice to another.
        frame->SetClickPopup(cellOf(frame, row.uid));
        CCQ7PopupEx* popup = clickPopup();
        ASSERT_NE(popup, nullptr) << row.uid;
        EXPECT_EQ(popup->getLocalZOrder(), cMyItemDiceInventoryFrame::kClickPopupZ);
        EXPECT_NE(popup->getControl("<layer>dice")->getChildByTag(cMyItemDiceInventoryFrame::kTagPopupDice), nullptr);
        EXPECT_EQ(text(popup, "<_text>info"), row.infoText) << row.uid;
        // Removes what an earlier row opened. Otherwise openFor() could find an old popup where it
        // should report 0.
        popups()->removeChildByTag(cMyItemDiceUpgradePopup::kTag);
        popups()->removeChildByTag(cMyItemDiceEquipPopup::kTag);
        pastDelay();
        frame->OnCommand(nullptr, const_cast<char*>("<btn>equip"));
        EXPECT_EQ(openFor<cMyItemDiceUpgradePopup>(), row.upgrade ? row.uid : 0) << row.uid;
        EXPECT_EQ(openFor<cMyItemDiceEquipPopup>(), row.upgrade ? 0 : row.uid) << row.uid;
        pastDelay();
        // Works on the dice of the open click popup, so the "<btn>equip" command before it must
        // not have closed that popup.
        frame->OnCommand(nullptr, const_cast<char*>("<btn>info"));
        EXPECT_EQ(openFor<cMyItemDiceDetailPopup>(), row.uid);
    }
    // A second tap on the same dice closes the popup; another dice replaces it; any other button closes it.
    frame->SetClickPopup(cellOf(frame, 6));
    EXPECT_EQ(clickPopup(), nullptr);
    frame->SetClickPopup(cellOf(frame, 1));
    frame->SetClickPopup(cellOf(frame, 2));
    ASSERT_NE(clickPopup(), nullptr);
    EXPECT_EQ(frame->getClickedUid(), 2);
    pastDelay();
    frame->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    EXPECT_EQ(clickPopup(), nullptr);
    // A dice that left the inventory opens nothing.
    cMyItemDiceItem* gone = cellOf(frame, 4);
    inventory()->DelItem(4);
    frame->SetClickPopup(gone);
    EXPECT_EQ(clickPopup(), nullptr);
}

// A cell's commands go to the list it was given: none without one.
TEST_F(DiceInventoryTest, ACellsTapReachesTheListItWasGiven) {
    own(1, kDiceA);
    cMyItemDiceInventory* panel = open();
    ASSERT_NE(panel, nullptr);
    cMyItemDiceInventoryFrame* frame = panel->getFrame();
    cMyItemDiceItem* cell = cellOf(frame, 1);
    ASSERT_NE(cell, nullptr);
    cell->setInventory(nullptr);
    pastDelay();
    cell->OnCommand(nullptr, const_cast<char*>("<btn>blank"));
    EXPECT_EQ(clickPopup(), nullptr) << "a cell without a list ignores the tap";
    cell->setInventory(frame);
    EXPECT_EQ(cell->getFrame(), frame);
    pastDelay();
    cell->OnCommand(nullptr, const_cast<char*>("<btn>blank"));
    ASSERT_NE(clickPopup(), nullptr);
    EXPECT_EQ(frame->getClickedUid(), 1);
}

// The popup is centred on its cell, then moved so that it stays inside the visible band of the
// list. The list scrolls by the same distance, which keeps the cell and the popup together. Nine
// equal dice give three rows: 9 8 7, then 6 5 4, then 3 2 1.
TEST_F(DiceInventoryTest, AClickPopupNearTheBandsEdgeMovesInsideAndTheListMovesWithIt) {
    for (int64_t uid = 1; uid <= 9; ++uid) own(uid, kDiceA);
    cMyItemDiceInventory* panel = open();
    ASSERT_NE(panel, nullptr);
    cMyItemDiceInventoryFrame* frame = panel->getFrame();
    CCQ7ScrollLayerEx* scroll = frame->getScroll();
    const gfx::Rect band = scroll->getClippingRectInWorld();
    // The popup's root is placed in the space of its parent, so the position is converted through
    // that parent to be comparable with the band.
    auto centreY = [&] {
        gfx::Node* root = clickPopup()->getUINode();
        return root->getParent()->convertToWorldSpace(root->getPosition()).y;
    };
    auto cellY = [&](int64_t uid) { return cellOf(frame, uid)->convertToWorldSpace(gfx::Vec2(0, 0)).y; };
    // The second row's cells sit at the band's bottom: the popup is lifted to fit, the cell follows it.
    const float before = scroll->getScrollMovePosition().y;
    frame->SetClickPopup(cellOf(frame, 6));
    ASSERT_NE(clickPopup(), nullptr);
    const float half = clickPopup()->getUIRect().size.height / 2;
    // The lowest centre allowed: the popup's lower edge lies exactly on the band's lower edge.
    EXPECT_FLOAT_EQ(centreY(), band.getMinY() + half);
    EXPECT_FLOAT_EQ(cellY(6), centreY()) << "the list scrolled by the same amount";
    EXPECT_GT(scroll->getScrollMovePosition().y, before);
    // A rebuild of the list removes the popup.
    frame->UpdateContent(true);
    EXPECT_EQ(clickPopup(), nullptr);
    // Near the top edge the popup moves down and the list with it.
    scroll->setScrollMovePosition(gfx::Vec2(0, 300));
    frame->SetClickPopup(cellOf(frame, 9));
    ASSERT_NE(clickPopup(), nullptr);
    // The highest centre allowed, with the popup's upper edge on the band's upper edge.
    EXPECT_FLOAT_EQ(centreY(), band.getMaxY() - half);
    EXPECT_FLOAT_EQ(cellY(9), centreY());
    // A popup whose background does not fit with 70 to spare is moved further, and the list again with it.
    equip(4);
    scroll->setScrollMovePosition(gfx::Vec2(0, 0));
    frame->SetClickPopup(cellOf(frame, 4));
    ASSERT_NE(clickPopup(), nullptr);
    const float background = clickPopup()->getControl("<scene>bg2")->getContentSize().height;
    // Makes sure that the background rule asks for a higher centre than the band rule. If it did
    // not, the next check would not test the background at all.
    ASSERT_GT(background + 70 - half, band.getMinY() + half) << "the fixture's background is the taller one";
    // The popup's upper edge ends at the background height plus 70, so the 300 high background
    // puts it at 370.
    EXPECT_FLOAT_EQ(centreY() + half - background - 70, 0.0f);
    EXPECT_FLOAT_EQ(cellY(4), centreY());
}

// The tooltip opens while the finger is still down and closes by itself, by another long touch or
// by a scroll of the list.
TEST_F(DiceInventoryTest, ALongTouchShowsTheAbilityTooltipForTwoSeconds) {
    ownFive();
    cMyItemDiceInventory* panel = open();
    ASSERT_NE(panel, nullptr);
    cMyItemDiceInventoryFrame* frame = panel->getFrame();
    press(cellOf(frame, 3), true);  // dice C: one special ability
    ASSERT_NE(tooltip(), nullptr);
    EXPECT_EQ(clickPopup(), nullptr) << "a long touch opens no click popup";
    auto* shownTooltip = dynamic_cast<CCQ7UILayer*>(tooltip());
    ASSERT_NE(shownTooltip, nullptr);
    EXPECT_NE(shownTooltip->getControl("<layer>skill01"), nullptr) << "the one-ability layout";
    // Part of the 2 s has already passed during the hold in press(). After 1.6 s more the tooltip
    // is still there, and another 0.5 s takes it past the end.
    step(1.6f);
    EXPECT_NE(tooltip(), nullptr);
    step(0.5f);
    EXPECT_EQ(tooltip(), nullptr) << "gone 2 s after it opened";
    // A second long touch while one is open only closes it; scrolling closes it too.
    frame->SetLongTouchPopup(cellOf(frame, 2), 2, 0);
    ASSERT_NE(tooltip(), nullptr);
    // Another dice is touched, yet its tooltip does not open: the touch is used up by closing the
    // first one.
    frame->SetLongTouchPopup(cellOf(frame, 3), 3, 0);
    EXPECT_EQ(tooltip(), nullptr);
    frame->SetLongTouchPopup(cellOf(frame, 2), 0, kDiceE);  // a book dice: its level-9 summary
    ASSERT_NE(tooltip(), nullptr);
    frame->OnCloseClickPopup();
    EXPECT_EQ(tooltip(), nullptr);
    // While the grid is busy neither popup opens.
    frame->runAction(gfx::DelayTime::create(5.0f))->setTag(cMyItemDiceInventoryFrame::kTagBusy);
    frame->SetLongTouchPopup(cellOf(frame, 2), 2, 0);
    frame->SetClickPopup(cellOf(frame, 2));
    EXPECT_EQ(tooltip(), nullptr);
    EXPECT_EQ(clickPopup(), nullptr);
}

// Nothing is owned, so the first cell is the newest book dice, E. A book cell opens its detail at
// once, without a click popup in between.
TEST_F(DiceInventoryTest, ABookCellTapOpensTheCollectionDetail) {
    cMyItemDiceInventory* panel = open();
    ASSERT_NE(panel, nullptr);
    std::vector<cMyItemDiceItem*> cells = panel->getFrame()->getCells();
    ASSERT_FALSE(cells.empty());
    press(cells.front(), false);
    auto* detail = popupOn<cMyItemDiceCollectionDetailPopup>(cMyItemDiceCollectionDetailPopup::kTag);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getItemId(), kDiceE);
}

// --- the script's upgrade answer ---

TEST_F(DiceInventoryTest, TheScriptsUpgradeAnswerStoresTheDiceWithoutPayingAgain) {
    ownFive();
    user().Gold = 1000;
    cMyItemDiceInventory* panel = open();
    ASSERT_NE(panel, nullptr);
    cMyItemDiceDetailPopup* detail = cMyItemDiceDetailPopup::show(2);
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->getControlAsCCQ7Font("<text>title"), nullptr);
    // A text the popup would not show by itself. If the real name is back later, the popup was
    // redrawn.
    detail->getControlAsCCQ7Font("<text>title")->setText("stale");
    // Copied by value, so that raising the enchant here does not already change the dice in the
    // inventory.
    stTARNEL_ITEM record = *inventory()->GetItem(2)->GetHaveItem();
    record.EnchantNum = 1;
    const Fields whole = Fields().rec(record).i32(5).i64(300);
    // Lacks the closing i64. The record in it is complete, so the check below shows that the
    // length is tested before anything is stored.
    std::string shortMessage = nettest::Plain(17010, Fields().rec(record).i32(5).bytes());
    panel->OnReceiveEnchantDice(shortMessage.data(), static_cast<int>(shortMessage.size()));
    EXPECT_EQ(+inventory()->GetItem(2)->GetHaveItem()->EnchantNum, 0) << "a short body changes nothing";
    std::string message = nettest::Plain(17010, whole.bytes());
    panel->OnReceiveEnchantDice(message.data(), static_cast<int>(message.size()));
    // The unary plus makes a promoted copy, so gtest prints a number even if the field is a small
    // character type.
    EXPECT_EQ(+inventory()->GetItem(2)->GetHaveItem()->EnchantNum, 1);
    // The message carries 300, but a second handler already deals with the payment; taking it here
    // as well would charge the player twice.
    EXPECT_EQ(+user().Gold, 1000) << "the scene's handler paid";
    EXPECT_EQ(text(detail, "<text>title"), "Dice B") << "the open detail popup was redrawn";
    auto* result = popupOn<cMyItemDiceUpgradeResult>(cMyItemDiceUpgradeResult::kTag);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getOwnedUid(), 2);
    // The result shows the step from 0 to 1, so the old level had to be read before the new record
    // replaced it.
    EXPECT_EQ(result->getLevelBefore(), 0);
    EXPECT_EQ(text(cellOf(panel->getFrame(), 2), "<text>lv"), "Lv 2");
}

// --- panel commands and the menu icon ---

TEST_F(DiceInventoryTest, TheScenesLinkHangsThePanelAndItsIconIntoTheMainUI) {
    own(1, kDiceA);
    CCQ7UILayerEx* made = myitemlinks::CreateDiceInventory(mainUI);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, mainUI->getControl("<layer>popup")->getChildByTag(cMyItemDiceInventory::kTag));
    EXPECT_EQ(made, cMyItemDiceInventory::GetMyItemDiceInventory(mainUI));
    EXPECT_NE(dynamic_cast<cMyItemDiceBtnIcon*>(mainUI->getControl("<layer>icon")->getChildByTag(589)), nullptr);
    // The scene's refreshes reach the panel: a dice gained since is listed.
    own(2, kDiceB);
    myitemlinks::UpdateDiceInventory(made);
    // Uid 2 is the newest and comes first. Dice B is owned now, so the book part no longer lists
    // it.
    EXPECT_EQ(listed(cMyItemDiceInventory::GetMyItemDiceInventory(mainUI)->getFrame()),
              (std::vector<long long>{2, 1, -kDiceE, -kDiceD, -kDiceC}));
    // Without the popup area there is no panel: the scene gets a place holder of its own.
    CCQ7UILayerEx* bare = CCQ7UILayerEx::simpleUI(cMyItemDiceInventory::kFile, "line");
    CCQ7UILayerEx* holder = myitemlinks::CreateDiceInventory(bare);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(dynamic_cast<cMyItemDiceInventory*>(holder), nullptr);
    // The place holder has no parent yet: the caller gets a layer that is not null and decides
    // where it goes.
    EXPECT_EQ(holder->getParent(), nullptr);
    EXPECT_FALSE(cMyItemDiceInventory::IsMyItemDiceInventory(nullptr));
}

// Two conditions unlock the tab: the function is enabled and the player has the level. Enable 0
// locks it even with a level limit of 0, and Enable 1 still locks it below level 99.
TEST_F(DiceInventoryTest, TheAccessoryTabIsLockedUntilItsFunctionIsOnAndTheLevelReached) {
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    // Runs on each way out of the test, a failed ASSERT included, so the function settings made
    // here do not reach other tests.
    const testsupport::ScopeExit cleanUp([] { CLocalizeManager::purgeSharedClass(); });
    // The name of the function's JSON entry is read from the table and not written out, so the
    // test follows a change there.
    const std::string key = localize->getFuncData(cMyItemDiceInventory::kFuncLuckyItem).jsonKey;
    ASSERT_FALSE(key.empty());
    const struct {
        int enable;
        int limitLevel;
        bool locked;
    } rows[] = {{0, 0, true}, {1, 99, true}, {1, 0, false}};
    for (const auto& row : rows) {
        const std::string json = "{\"" + key + "\":{\"Enable\":" + std::to_string(row.enable) +
                                 ",\"limitlevel\":" + std::to_string(row.limitLevel) + "}}";
        ASSERT_TRUE(localize->recvFuncEnableInfoJSON(json.c_str())) << json;
        // A fresh panel for each row, created after the settings have arrived, so that it starts
        // from the values of that row.
        cMyItemDiceInventory* panel = create_func<cMyItemDiceInventory>::create(mainUI);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(shown(panel, "<btn>lockBg"), row.locked) << json;
        EXPECT_EQ(shown(panel, "<_text>item"), !row.locked) << json;
    }
}

// The panel does not switch scenes itself; its buttons call the main item scene, which the call
// trace records.
TEST_F(DiceInventoryTest, ThePanelsTabsCloseAndTheMenuIconLeadToTheirScenes) {
    cMyItemDiceInventory* panel = open();
    ASSERT_NE(panel, nullptr);
    auto* icon = dynamic_cast<cMyItemDiceBtnIcon*>(mainUI->getControl("<layer>icon")->getChildByTag(589));
    ASSERT_NE(icon, nullptr);
    // Close has to be the last row: after it the panel ignores commands, and the other tabs would
    // record nothing.
    const struct {
        const char* command;
        const char* call;
    } rows[] = {{"<btn>item", "cMyItemMain::ShowMyItemAccInventory"},
                {"<btn>token", "cMyItemMain::ShowCharacterInventory"},
                {"<btn>close", "cMyItemMain::CloseAllInventoryPopup"}};
    command(panel, "<btn>btn_sell");
    EXPECT_NE(popupOn<cMyItemDiceReSellPopup>(cMyItemDiceReSellPopup::kTag), nullptr);
    popups()->removeChildByTag(cMyItemDiceReSellPopup::kTag);
    for (const auto& row : rows) {
        cCallTrace::clear();
        command(panel, row.command);
        EXPECT_TRUE(cCallTrace::contains(row.call)) << row.command;
    }
    EXPECT_TRUE(panel->getIsClosing());
    // The resell popup opened earlier with this same command, so null below is due to the closing
    // state.
    command(panel, "<btn>btn_sell");
    EXPECT_EQ(popupOn<cMyItemDiceReSellPopup>(cMyItemDiceReSellPopup::kTag), nullptr)
        << "a closing panel ignores commands";

    pastDelay();
    icon->OnCommand(nullptr, const_cast<char*>("<btn>mileage_shop"));
    // The icon leaves a note for the next scene: the option "Dice" tells the item scene what to
    // open, and the goto state is set along with it.
    EXPECT_EQ(cSingleton<cNavigationSystem>::sharedClass()->peekSceneOptionData(SCENE_MYITEMMAIN), "Dice");
    EXPECT_EQ(cSingleton<cGlobal>::sharedClass()->getGotoState(), 2);
}

}  // namespace
}  // namespace itemstest
