// @file Tests of the card inventory: the list order by sort type and flip, lazy row filling, the action menu's
// buttons under the transfer window's conditions, its placement and its toggle.
#include "items/cCharacterInventoryPopup.h"

#include <gtest/gtest.h>

#include "CardListFixture.h"
#include "core/cCallTrace.h"
#include "items/CardPopupHelpers.h"
#include "items/cCharacterComparePopup.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cCharacterTransferPopup.h"
#include "net/GlobalWireRecords.h"
#include "text/CLocalizeManager.h"
#include "host/engine/EngineTestHooks.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7PopupEx.h"

namespace itemstest {
namespace {

using cardpopup::Numbered;

constexpr int kCardD = 5004;  ///< type 10, display weight 5
constexpr int kCardE = 5005;  ///< type 11, display weight 4
constexpr int kCardF = 5006;  ///< type 12, shown, never owned
constexpr int kCardG = 5007;  ///< type 13, not shown in the lists
// Function ids whose enable state setFunction switches by way of CLocalizeManager.
constexpr int kFuncMileageShop = 54;
constexpr int kFuncCardLevelReset = 55;

// Sets up six owned cards, one of them hidden from the lists, plus one listed card that is not
// owned, and writes the layouts of the inventory and the popups it opens. Notices and function
// states live in singletons and the action menu hangs on the scene, so tests set these conditions
// before they open the inventory or its menu.
class InventoryTest : public CardListFixture {
protected:
    void SetUp() override {
        CardListFixture::SetUp();
        std::vector<_ITEM_INFO> items = {*row(kCard), *row(kCardB), *row(kCardC)};
        const struct {
            int id, type, weight, shown;
        } more[] = {{kCardD, 10, 5, 1}, {kCardE, 11, 4, 1}, {kCardF, 12, 6, 1}, {kCardG, 13, 7, 0}};
        // Each extra card is a copy of the base row with its own id and type, so the remaining
        // item fields are the same for them and cannot influence the order. What separates them is
        // the display weight, the shown flag and the level they are owned at.
        for (const auto& card : more) {
            _ITEM_INFO item = *row(kCard);
            item.itemInfoUID = card.id;
            item.characterType = card.type;
            items.push_back(item);
            tables->setCharacterDataForTest(card.type, card.weight, kGrade);
            tables->m_mapCharacterData[card.type].isShowList = card.shown;
            std::snprintf(tables->m_mapCharacterData[card.type].LobbySprName,
                          sizeof(tables->m_mapCharacterData[card.type].LobbySprName), "%s", "hero.q7spr");
            // Maximum level 5 with luck from 2 to 10 and discount from 1 to 5 gives even steps of
            // 2 and 1 per level. Level 3 therefore has luck 6 and discount 3, and level 4 has 8
            // and 4, the numbers the sort test relies on.
            addCharacter(card.type, 5, {{2, 10}, {1, 5}});
        }
        loadItems(items);

        Q7SprWriter w = buttonAndPanelWriter();
        std::vector<std::string> main = {"<scroll>list", "<scene>list_bg", "<_text>sort", "<_text>list4", "<_text>list3",
                                         "<_text>list02", "<_text>list01", "<_scene>SortList", "<text>num_collection",
                                         "<btn>btn_c", "<btn>close", "<btn>sort", "<btn>item", "<_text>item",
                                         "<btn>lockBg", "<btn>dice", "<_scene>new2", "<_scene>new3"};
        for (int n = 1; n <= 4; ++n) {
            main.push_back(Numbered("<_scene>select%02d", n));
            main.push_back(Numbered("<_scene>list%02d", n));
        }
        layout(w, "popup_bg", main);
        layout(w, "Cardlist_back",
               {"<scene>new", "<_layer>card", "<btn>card", "<btn>info", "<text>equipped_txt", "<scene>select",
                "<scene>equip", "<_scene>lock1", "<_layer>gauge", "<_text>txt_guage", "<scene>gauge",
                "<_scene>arr_up_blue", "<_scene>arr_up_green", "<scene>card_bg"},
               100, 150);
        // The separator between owned and unowned rows takes up a scroll slot of its own, which
        // shifts the slot index of the first unowned row.
        layout(w, "line", {}, 400, 20);
        // The action menu has one layout per button count, with as many buttons and labels as its
        // number says. A menu with info, equip and transfer needs the third.
        for (int n = 1; n <= 3; ++n) {
            std::vector<std::string> tracks = {"<scene>bg2", "<layer>card"};
            for (int k = 1; k <= n; ++k) {
                tracks.push_back(Numbered("<btn>%02d", k));
                tracks.push_back(Numbered("<_text>%02d", k));
            }
            layout(w, Numbered("new_popup_a%02d", n), tracks, 200, 120);
        }
        // The popups opened from the menu get just a few controls here, as the tests check that
        // they open and with which card, not how they look.
        layout(w, "Popup_card_info_N", {"<btn>Close"});
        layout(w, "Popup_Cardcomparison", {"<btn>Change"});
        layout(w, "Popup_Exchange", {"<text>number", "<btn>plus", "<btn>minor", "<btn>Close"});
        layout(w, "Card_stat", {"<_text>stat txt01", "<_text>stat txt02"}, 100, 60);
        looks(w, {"list_arrow_up", "list_arrow_down", "S_Green", "S_DarkB"});
        ASSERT_TRUE(writeSpr(cCharacterInventoryPopup::kFile, w));
        loadTexts({{"mgi2163", "##COLLECTEDNUM##/##MAXCOLLECTIONNUM##"}, {"mg4645", "transfer closed"}});

        // Owned: 1 type 7 level 2, 2 type 8 level 5, 3 type 9 level 1 (equipped), 4 type 10 level 3,
        // 5 type 11 level 4, 6 type 13 (not shown).
        ownCard(1, kCard, 2);
        ownCard(2, kCardB, 5);
        ownCard(3, kCardC, 1);
        ownCard(4, kCardD, 3);
        ownCard(5, kCardE, 4);
        ownCard(6, kCardG, 1);
        // Takes the owned uid, not the card id: uid 3 is the type 9 card.
        equip(3);
    }
    // The notice list and the localize manager are singletons that outlive a test. Without this
    // cleanup a running notice or an enabled function would carry over and change the transfer
    // button in the next test.
    void TearDown() override {
        cSingleton<cGlobal>::sharedClass()->m_notice.clear();
        CLocalizeManager::purgeSharedClass();
        CardListFixture::TearDown();
    }
    gfx::Node* scene() { return manager->getCurScene(); }
    /// The inventory on the current scene, as the my-items scene shows it.
    cCharacterInventoryPopup* open() {
        cCharacterInventoryPopup* popup = cCharacterInventoryPopup::create();
        if (popup) scene()->addChild(popup, 0, cCharacterInventoryPopup::kTag);
        return popup;
    }
    // Joins the rows into one list of card ids in display order, so a test can compare the whole
    // order at once, whatever the row breaks are.
    static std::vector<int> flat(const std::vector<cCharacterInventoryPopup::Row>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows)
            for (const auto& column : row) ids.push_back(column.second);
        return ids;
    }
    // Sends the state through the JSON reader instead of setting it directly. The key comes from
    // the function table, and the text has the form of an object under that key with Enable 1 or
    // 0. A failed ASSERT leaves just this helper, and the calling test goes on.
    void setFunction(int id, bool on) {
        CLocalizeManager* localize = CLocalizeManager::sharedClass();
        const std::string key = localize->getFuncData(id).jsonKey;
        ASSERT_FALSE(key.empty()) << id;
        const std::string json = "{\"" + key + "\":{\"Enable\":" + (on ? "1" : "0") + ",\"limitlevel\":0}}";
        ASSERT_TRUE(localize->recvFuncEnableInfoJSON(json.c_str())) << json;
    }
    /// A notice of kind 11 that runs now (or is over).
    void transferNotice(bool running) {
        // The server time is fixed at 1000000. A notice from 900000 to 2000000 contains it, while
        // one that ends at 950000 is already over. The list is cleared first, so a second call
        // replaces the earlier notice and can close the window in the middle of a test.
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        global->setServerTime(1000000);
        _NOTICE_INFO notice{};
        notice.KIND = 11;
        notice.START_DATETIME = 900000;
        notice.END_DATETIME = running ? 2000000 : 950000;
        global->m_notice.clear();
        global->m_notice.push_back(notice);
    }
    // The menu is a child of the scene, not of the inventory, so it is looked up there; null means
    // that no menu is open.
    CCQ7PopupEx* menu() { return dynamic_cast<CCQ7PopupEx*>(scene()->getChildByTag(cCharacterInventoryPopup::kTagActionMenu)); }
    /// The command values of the open menu's buttons.
    std::vector<int> menuValues() {
        // Collects the command value of each button found, in button order. The value is not the
        // position: info is 0, equip is 1 and transfer is 3, although transfer sits on the third
        // button.
        std::vector<int> values;
        CCQ7PopupEx* open = menu();
        for (int k = 1; open && k <= 4; ++k)
            if (gfx::Node* button = open->getControl(Numbered("<btn>%02d", k).c_str())) values.push_back(static_cast<int>(button->getUserValue()));
        return values;
    }
};

TEST_F(InventoryTest, OwnedCardsFollowTheSortTypeWithTheEquippedCardFirstAndTheCurrentTypeFlips) {
    cCharacterInventoryPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTag(), 585);
    EXPECT_EQ(popup->getSortType(), 0);
    EXPECT_EQ(popup->getSortOrder(), 1);
    // Types 7 to 12 are shown, which makes 6, and all but type 12 are owned, which makes 5. The
    // owned type 13 card counts in neither number.
    EXPECT_EQ(textOf(popup, "<text>num_collection"), "5/6") << "type 13 is not shown; type 12 is collectable";
    EXPECT_TRUE(shown(popup, "<btn>btn_c"));
    EXPECT_EQ(flat(popup->getUnownedRows()), std::vector<int>{kCardF});

    // Weights 7: 1, 8: 3, 10: 5, 11: 4; levels 7: 2, 8: 5, 10: 3, 11: 4; the equipped card 9 leads.
    const struct {
        const char* command;
        int type, order;
        std::vector<int> ids;
    } rows[] = {
        {nullptr, 0, 1, {kCardC, kCardD, kCardE, kCardB, kCard}},
        {"<_btn>list04", 0, 0, {kCardC, kCard, kCardB, kCardE, kCardD}},
        {"<_btn>list03", 1, 0, {kCardC, kCard, kCardD, kCardE, kCardB}},
        {"<_btn>list03", 1, 1, {kCardC, kCardB, kCardE, kCardD, kCard}},
        // Luck at the card's level 7: 9, 8: 10, 10: 6, 11: 8; discount 7: 2, 8: 5, 10: 3, 11: 4.
        {"<_btn>list02", 2, 1, {kCardC, kCardB, kCard, kCardE, kCardD}},
        {"<_btn>list01", 3, 1, {kCardC, kCardB, kCardE, kCardD, kCard}},
        {"<_btn>list01", 3, 0, {kCardC, kCard, kCardD, kCardE, kCardB}},
    };
    // The rows form one sequence on the same popup, so each result depends on the one before.
    // Choosing the current type again flips the order, while another type keeps it: after the
    // first flip to 0, switching to type 1 still has order 0. Order 1 sorts from high to low, for
    // example weights 5, 4, 3, 1, and the equipped card stays in front either way.
    for (const auto& row : rows) {
        if (row.command) {
            pastDelay();
            popup->OnCommand(nullptr, const_cast<char*>(row.command));
        }
        const char* name = row.command ? row.command : "open";
        EXPECT_EQ(popup->getSortType(), row.type) << name;
        EXPECT_EQ(popup->getSortOrder(), row.order) << name;
        EXPECT_EQ(flat(popup->getOwnedRows()), row.ids) << name;
        ASSERT_EQ(popup->getOwnedRows().size(), 2u) << name;
        EXPECT_EQ(popup->getOwnedRows()[1].size(), 1u) << "five cards: a full row and a row of one";
    }
    EXPECT_TRUE(shown(popup, Numbered("<_scene>select%02d", 1))) << "type 3 is row 01";
    // The row number is 4 minus the sort type, so row 04 belongs to type 0, which is no longer
    // selected.
    EXPECT_FALSE(shown(popup, Numbered("<_scene>select%02d", 4)));
    popup->SetVisibleSortList(true);
    EXPECT_FALSE(popup->onTouchBegan(nullptr, nullptr)) << "a touch is not claimed";
    EXPECT_FALSE(popup->GetVisibleSortList()) << "but it hides the sort menu";
}

TEST_F(InventoryTest, RowsAreFilledAsTheyBecomeVisibleOwnedRowsFirst) {
    cCharacterInventoryPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    CCQ7ScrollLayer* scroll = popup->getControlAsCCQ7ScrollLayer("<scroll>list");
    ASSERT_NE(scroll, nullptr);
    // Slots 0 and 1 hold the owned rows of 4 and 1 cards, slot 2 the separator and slot 3 the
    // unowned row. The slots exist from the start, but their cells are built when they come into
    // view, so slot 3 is still empty here.
    ASSERT_EQ(scroll->getItemCount(), 4) << "two owned slots, the separator, one unowned slot";
    EXPECT_EQ(popup->getOwnedCursor(), 2) << "the two slots in view";
    EXPECT_EQ(popup->getUnownedCursor(), 0);
    EXPECT_EQ(scroll->getItemByIndex(0)->getChildrenCount(), 4u);
    EXPECT_EQ(scroll->getItemByIndex(1)->getChildrenCount(), 1u);
    EXPECT_TRUE(scroll->getItemByIndex(3)->getChildren().empty());
    EXPECT_NE(popup->GetCardFrameToScrollLayer(kCardC), nullptr);
    EXPECT_EQ(popup->GetCardFrameToScrollLayer(kCardF), nullptr) << "not built yet";

    // Moving to the end brings slot 3 into view and fills it; from then on the frame of the
    // unowned card can be found.
    scroll->setScrollPos(1.0f);
    EXPECT_EQ(popup->getUnownedCursor(), 1);
    CCQ7UILayerEx* unowned = popup->GetCardFrameToScrollLayer(kCardF);
    ASSERT_NE(unowned, nullptr);
    EXPECT_TRUE(shown(unowned, "<_scene>lock1"));
    EXPECT_FALSE(shown(unowned, "<btn>info"));
    // Going back and forth shows the same slots again. The cursors count the rows already handed
    // out, so they must not advance for a slot that has its cells.
    scroll->setScrollPos(0.0f);
    scroll->setScrollPos(1.0f);
    EXPECT_EQ(popup->getOwnedCursor(), 2) << "a filled slot takes no second row";
    EXPECT_EQ(popup->getUnownedCursor(), 1);
    CCQ7UILayerEx* equipped = popup->GetCardFrameToScrollLayer(kCardC);
    EXPECT_TRUE(shown(equipped, "<scene>equip"));
    EXPECT_FALSE(shown(popup->GetCardFrameToScrollLayer(kCardD), "<scene>equip"));
}

TEST_F(InventoryTest, TheTransferButtonNeedsTheWholeWindowAndCopiesOrTheResetLevel) {
    const struct {
        const char* name;
        bool notice, levelReached, mileage, reset;
        int64_t copies;
        bool transfer;
    } rows[] = {
        {"window open, copies", true, true, true, false, 2, true},
        {"window open, no copies, reset off", true, true, true, false, 0, false},
        {"window open, no copies, reset on", true, true, true, true, 0, true},
        {"notice over", false, true, true, true, 2, false},
        {"level below option 50", true, false, true, true, 2, false},
        {"mileage shop off", true, true, false, true, 2, false},
    };
    // The button needs an open window, and then either copies or the reset function. The window
    // itself needs the notice, the level and the mileage shop together, so each of the last three
    // rows breaks one of these while copies and reset are both present.
    for (const auto& row : rows) {
        transferNotice(row.notice);
        // Option 50 holds the level that is required: the test account reaches 1 but not 2.
        tables->setClientOption(row.levelReached ? 1 : 2, 50);
        setFunction(kFuncMileageShop, row.mileage);
        setFunction(kFuncCardLevelReset, row.reset);
        // Changes the copies of the owned card with uid 4, the one whose menu is opened below.
        inventory()->GetCardItem(4)->GetHaveItem()->nCount = row.copies;
        EXPECT_EQ(cCharacterInventoryPopup::isTransferWindowOpen(), row.notice && row.levelReached && row.mileage)
            << row.name;
        // The menu sits on the scene beside the inventory, so one left by the previous round is
        // removed to let this round start without a menu.
        scene()->removeChildByTag(cCharacterInventoryPopup::kTagActionMenu, true);
        cCharacterInventoryPopup* popup = open();
        ASSERT_NE(popup, nullptr);
        popup->PopSelectUI(kCardD);
        std::vector<int> expected = {0, 1};  // info (not enough copies for level 4), equip
        if (row.transfer) expected.push_back(3);
        EXPECT_EQ(menuValues(), expected) << row.name;
        scene()->removeChild(popup, true);
    }
}

TEST_F(InventoryTest, TheMenuTogglesOnTheSameCardAndItsButtonsOpenTheirPopups) {
    cCharacterInventoryPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->PopSelectUI(kCardC);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menuValues(), std::vector<int>{0}) << "the equipped card has no equip button";
    // The selection is kept as the owned uid 3, not as the card id that was passed in.
    EXPECT_EQ(popup->getSelectedCard(), 3);
    popup->PopSelectUI(kCardC);
    EXPECT_EQ(menu(), nullptr) << "the same card again closes its menu";
    popup->PopSelectUI(kCardC);
    popup->PopSelectUI(kCardB);
    ASSERT_NE(menu(), nullptr) << "another card replaces the menu";
    EXPECT_EQ(menu()->getUserValue(), 2);
    EXPECT_EQ(menuValues(), (std::vector<int>{0, 1}));

    // Button 02 carries command 1, equip. For a card that is not equipped this opens the
    // comparison with its uid and closes the menu, so the button pointer must not be used after
    // the command.
    gfx::Node* equipButton = menu()->getControl("<btn>02");
    pastDelay();
    popup->OnCommandSelectUI(equipButton, const_cast<char*>("<btn>02"));
    auto* compare = dynamic_cast<cCharacterComparePopup*>(popupOf(cCharacterComparePopup::kTag));
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->getOwnedUid(), 2);
    EXPECT_EQ(menu(), nullptr);

    // Transfer outside its window shows the notice and keeps the menu.
    transferNotice(true);
    tables->setClientOption(1, 50);
    setFunction(kFuncMileageShop, true);
    inventory()->GetCardItem(4)->GetHaveItem()->nCount = 3;
    popup->PopSelectUI(kCardD);
    ASSERT_EQ(menuValues(), (std::vector<int>{0, 1, 3}));
    // The window closes while the menu is still open. The transfer button is already there, so the
    // command has to check the window again when it is pressed instead of relying on the check
    // made when the menu was built.
    transferNotice(false);
    pastDelay();
    popup->OnCommandSelectUI(menu()->getControl("<btn>03"), const_cast<char*>("<btn>03"));
    EXPECT_NE(menu(), nullptr);
    // With the window open again the same button works: the transfer popup receives the 3 copies
    // and the menu closes.
    transferNotice(true);
    pastDelay();
    popup->OnCommandSelectUI(menu()->getControl("<btn>03"), const_cast<char*>("<btn>03"));
    auto* transfer = dynamic_cast<cCharacterTransferPopup*>(popupOf(cCharacterTransferPopup::kTag));
    ASSERT_NE(transfer, nullptr);
    EXPECT_EQ(transfer->getHaveCount(), 3);
    EXPECT_EQ(menu(), nullptr);

    // The last command closed the menu, so selecting the same card opens a new one here instead of
    // toggling it off.
    popup->PopSelectUI(kCardD);
    pastDelay();
    popup->OnCommandSelectUI(menu()->getControl("<btn>01"), const_cast<char*>("<btn>01"));
    auto* info = dynamic_cast<cCharacterInfoPopup*>(popupOf(cCharacterInfoPopup::kTag));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->getIsUpgradeAllowed());
}

TEST_F(InventoryTest, TheMenuStaysInsideTheListAndTheListMovesWithIt) {
    cCharacterInventoryPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    CCQ7ScrollLayer* scroll = popup->getControlAsCCQ7ScrollLayer("<scroll>list");
    const gfx::Rect clip = scroll->getClippingRectInWorld();
    // The root's position is relative to its parent, so it is converted through the parent to
    // compare with the list's world rectangle. The menu is looked up on each call because every
    // selection may replace it.
    auto rootY = [&] {
        gfx::Node* root = menu()->getUINode();
        return root->getParent()->convertToWorldSpace(root->getPosition()).y;
    };
    // The first row sits inside the list: the menu stays at the card and the list does not move.
    CCQ7UILayerEx* top = popup->GetCardFrameToScrollLayer(kCardC);
    // Both values are taken before the menu opens, since opening it may scroll the list and move
    // the card.
    const float topY = top->convertToWorldSpace(gfx::Vec2(0, 0)).y;
    const float before = scroll->getScrollPos();
    popup->PopSelectUI(kCardC);
    ASSERT_NE(menu(), nullptr);
    EXPECT_FLOAT_EQ(rootY(), topY);
    EXPECT_FLOAT_EQ(scroll->getScrollPos(), before);

    // The second row's card is at the list's bottom edge: the menu is raised to fit and the list follows.
    const int bottomId = popup->getOwnedRows()[1].begin()->second;
    CCQ7UILayerEx* bottom = popup->GetCardFrameToScrollLayer(bottomId);
    ASSERT_NE(bottom, nullptr);
    popup->PopSelectUI(bottomId);
    ASSERT_NE(menu(), nullptr);
    // The menu is placed by its centre, so fitting it inside the list means keeping the centre
    // half a menu height away from the edge. Here that is the bottom edge plus half, and in the
    // last case the top edge minus half.
    const float half = menu()->getUIRect().size.height / 2;
    EXPECT_FLOAT_EQ(rootY(), clip.getMinY() + half);
    // The list scrolls by the same distance as the menu was moved, so the card and the menu still
    // line up.
    EXPECT_FLOAT_EQ(bottom->convertToWorldSpace(gfx::Vec2(0, 0)).y, rootY()) << "the card stays under the menu";

    // At the end of the list the first row lies above it: the menu is lowered to fit and the list follows.
    scroll->setScrollPos(1.0f);
    popup->PopSelectUI(kCardC);
    ASSERT_NE(menu(), nullptr);
    EXPECT_FLOAT_EQ(rootY(), clip.getMaxY() - half);
    EXPECT_FLOAT_EQ(top->convertToWorldSpace(gfx::Vec2(0, 0)).y, rootY());
}

TEST_F(InventoryTest, StartingToScrollRemovesTheStatusPopup) {
    cCharacterInventoryPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // A plain node under the status popup's tag is enough, as the removal goes by tag and not by
    // type.
    scene()->addChild(gfx::Node::create(), 0, cCharacterInventoryPopup::kTagStatusPopup);
    popup->scrollingStartFunc();
    EXPECT_EQ(scene()->getChildByTag(cCharacterInventoryPopup::kTagStatusPopup), nullptr);
}

TEST_F(InventoryTest, ALongPressShowsTheStatusAndATapOnAnUnownedCardItsInformation) {
    cCharacterInventoryPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    gfx::test::stepFrames(10, 0.02f);
    CCQ7UILayerEx* cell = popup->GetCardFrameToScrollLayer(kCardD);
    ASSERT_NE(cell, nullptr);
    auto* button = cell->getControlAsCCQ7MenuItemSpriteEx("<btn>card");
    ASSERT_NE(button, nullptr);
    // The centre of the button in world coordinates, where the simulated touch is placed.
    const gfx::Vec2 at =
        button->convertToWorldSpace(gfx::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    gfx::test::touchBeginAt(1, at);
    // 50 steps of 0.02 hold the touch for one second before it is released, long enough to count
    // as a long press. The release must then not act as a tap as well, which the check for the
    // menu confirms.
    gfx::test::stepFrames(50, 0.02f);
    gfx::test::touchEndAt(1, at);
    EXPECT_NE(scene()->getChildByTag(cCharacterInventoryPopup::kTagStatusPopup), nullptr);
    EXPECT_EQ(menu(), nullptr) << "a long press opens no menu";

    // The cell of the unowned card is built once its slot is in view, so the list has to be
    // scrolled before the frame can be looked up.
    popup->getControlAsCCQ7ScrollLayer("<scroll>list")->setScrollPos(1.0f);
    CCQ7UILayerEx* unowned = popup->GetCardFrameToScrollLayer(kCardF);
    ASSERT_NE(unowned, nullptr);
    pastDelay();
    // The button passed as sender belongs to the cell of the unowned card, and that decides which
    // card the command is about. Such a card has no actions to offer, so its information opens
    // directly, at the maximum level.
    popup->OnCommand(unowned->getControl("<btn>card"), const_cast<char*>("<btn>card"));
    auto* info = dynamic_cast<cCharacterInfoPopup*>(popupOf(cCharacterInfoPopup::kTag));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getItemInfoUID(), kCardF);
    EXPECT_TRUE(info->getShowMax());
    EXPECT_EQ(menu(), nullptr);
}

TEST_F(InventoryTest, TheAccessoryTabIsLockedUntilItsFunctionIsOn) {
    for (bool on : {false, true}) {
        // The function state is set before the inventory is opened, and each round opens a new
        // one. The lock and the tab's label exclude each other, so exactly one of them is visible
        // in either state.
        setFunction(25, on);
        cCharacterInventoryPopup* popup = open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(shown(popup, "<btn>lockBg"), !on) << on;
        EXPECT_EQ(shown(popup, "<_text>item"), on) << on;
        scene()->removeChild(popup, true);
    }
}

}  // namespace
}  // namespace itemstest
