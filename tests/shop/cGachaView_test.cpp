// @file Tests of the shop's tab view: states, tab buttons, the dice rows, the promotion list with its focus and seen
// marks, the event tiles and the guide link.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/cCallTrace.h"
#include "host/engine/EngineLog.h"
#include "shop/StoreFixture.h"
#include "shop/cGachaStateView.h"
#include "shop/cGachaView.h"
#include "shop/cGrowPackageItemView.h"
#include "shop/cShopDiaTicketDesc.h"
#include "shop/cShopEventItem.h"
#include "shop/cPurchaseGuideView.h"
#include "shop/cShopItem.h"
#include "shop/cShopCubeItem.h"
#include "shop/cShopMysteryLayer.h"
#include "text/cUtil.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/cNavigationSystem.h"

namespace {

using namespace shoptest;

// Each test gets a fresh cGachaView inside the shop's scene, and the helpers read it back through
// its controls instead of its internals. States 0, 1 and 2 are the card, dice and promotion tabs.
// Tests change the tables or the server data first and call setState afterwards, because a tab
// builds its list when it is opened or forced, not when a row is added.
class GachaViewTest : public StoreFixture {
protected:
    // The base fixture and the scene come first, since the view is added to the shop. A failed
    // assertion here also keeps the test body from running, so tests may use view without a null
    // check.
    void SetUp() override {
        StoreFixture::SetUp();
        showScene(SCENE_GACHA);
        view = cGachaView::node();
        ASSERT_NE(view, nullptr);
        shop->addChild(view);
    }
    // Adds rows to the item table without touching the list on screen. Ids continue from the
    // earlier calls: addDice(1) makes 4000, and a following addDice(4) makes 4001 to 4004, so no
    // row replaces another.
    void addDice(int count) {
        for (int i = 0; i < count; ++i) {
            _ITEM_INFO& row = addItem(4000 + diceRows++, 3, CURRENCY_GOLD);
            row.category = 4;
            row.shopViewType = 1;
        }
    }
    CCQ7ScrollLayer* list(int state) { return view->getStateView(state)->getScroll(); }
    /// The tile in a slot (1 to 4) of a row of the state's list.
    gfx::Node* slot(int state, int row, int k) {
        // A list entry that is not a UI layer, a missing control and an empty host all end in a
        // null tile, so callers check the result or cast it with dynamic_cast, which passes null
        // on.
        auto* line = dynamic_cast<CCQ7UILayer*>(list(state)->getItemByIndex(row));
        // Slots count from 1 because the layout names its controls "<layer>1" to "<layer>4".
        gfx::Node* host = line ? line->getControl(("<layer>" + std::to_string(k)).c_str()) : nullptr;
        return host && host->getChildrenCount() > 0 ? host->getChildren().at(0) : nullptr;
    }
    // A missing button reads as disabled. The tab test expects both buttons to be enabled in some
    // of its steps, so a misspelt name would still fail there.
    bool tabEnabled(const char* button) {
        auto* item = view->getControlAsCCQ7MenuItemSprite(button);
        return item && item->isEnabled();
    }

    cGachaView* view = nullptr;
    // The number of dice added so far, which is also the offset of the next id. Tests subtract it
    // from a wanted total to learn how many rows to add.
    int diceRows = 0;
};

// Tells the two ways of skipping a rebuild apart: an unforced call on the open tab and a forced
// call on another one. The dice list's row count is the evidence, because new dice show up there
// only after a rebuild.
TEST_F(GachaViewTest, SetStateSwitchesTabsAndForceOnlyRebuildsTheCurrentOne) {
    // One call of setState: addDice rows are added before it, and the exp fields and diceListRows
    // hold after it. A previous state of -1 means no tab was open before.
    struct Step {
        int state;
        bool force;
        int addDice;
        int expState;
        int expPrev;
        int diceListRows;
    };
    // The steps build on each other and must keep their order. The dice total runs 1, 5, 5, 9, 9,
    // 9, and at four tiles to a row a rebuilt list has 1, 2 or 3 rows; a step whose count lags
    // behind its total is one that must not rebuild.
    const Step steps[] = {
        {1, false, 1, 1, -1, 1},   // opens the dice tab and builds it
        {1, false, 4, 1, -1, 1},   // the same state: nothing
        {1, true, 0, 1, -1, 2},    // forced on the current tab: rebuilt with the five rows
        {0, true, 4, 1, -1, 2},    // forced on another tab: nothing
        {0, false, 0, 0, 1, 2},    // the card tab
        {1, false, 0, 1, 0, 3},    // back to the dice tab: rebuilt (nine rows)
    };
    for (const Step& step : steps) {
        // Added before the call, so that a rebuild picks the rows up and a skipped one gives
        // itself away by the old count.
        addDice(step.addDice);
        view->setState(step.state, step.force);
        SCOPED_TRACE(std::to_string(step.state) + (step.force ? " forced" : ""));
        EXPECT_EQ(view->getState(), step.expState);
        EXPECT_EQ(view->getPrevState(), step.expPrev);
        // Checked on the card tab too: a hidden dice list keeps the rows of its last build.
        EXPECT_EQ(list(1)->getItemCount(), step.diceListRows);
        for (int tab = 0; tab < 3; ++tab) EXPECT_EQ(view->getStateView(tab)->isVisible(), tab == step.expState) << tab;
        // The open tab's own button is disabled, so it cannot be pressed again; token belongs to
        // state 0 and dice to state 1.
        EXPECT_EQ(tabEnabled("<btn>token"), step.expState != 0);
        EXPECT_EQ(tabEnabled("<btn>dice"), step.expState != 1);
        EXPECT_EQ(view->getControl("<_text>dice_s")->isVisible(), step.expState == 1);
    }
}

// Without any dice the list still has one row of four empty tiles. Five dice need two rows with
// three empty tiles, and eight fill two rows exactly, with no extra row of padding.
TEST_F(GachaViewTest, TheDiceRowsGoFourToARowPaddedWithEmptyTiles) {
    struct Case {
        int rows;
        int listRows;
    };
    // The totals must not fall, because addDice can only add: the calls add 0, 5 and 3 rows.
    for (const Case c : {Case{0, 1}, Case{5, 2}, Case{8, 2}}) {
        addDice(c.rows - diceRows);
        // The first pass opens the tab unforced. Later passes find it open, where an unforced call
        // would do nothing, so they force the rebuild.
        view->setState(1, view->getState() == 1);
        SCOPED_TRACE(c.rows);
        // Fatal, so that the loops below do not read rows the list does not have.
        ASSERT_EQ(list(1)->getItemCount(), c.listRows);
        int dice = 0;
        int empty = 0;
        for (int row = 0; row < c.listRows; ++row) {
            for (int k = 1; k <= 4; ++k) {
                gfx::Node* tile = slot(1, row, k);
                ASSERT_NE(tile, nullptr) << row << "," << k;
                // cShopDice is tried first, so a tile that is both types counts as a die and not
                // as padding.
                if (dynamic_cast<cShopDice*>(tile)) ++dice;
                else if (dynamic_cast<cShopItem*>(tile)) ++empty;
            }
        }
        EXPECT_EQ(dice, c.rows);
        EXPECT_EQ(empty, c.listRows * 4 - c.rows);
    }
}

// Covers the whole path of the promotion tab: the events are filtered by kind, sorted, preceded by
// the ticket tile and padded to full rows. Opening the tab also stores the seen marks, from which
// the mark on the tab is worked out later.
TEST_F(GachaViewTest, ThePromotionTabListsTheShopEventsInOrderScrollsToTheFocusAndMarksThemSeen) {
    setFunctions({{39, true}, {37, false}, {38, false}});
    addShopEvent(71, 5, 900, 3, 600);
    addShopEvent(72, 18, -1, 1, 600);  // a first-buy offer while switch 37 is off: left out
    addShopEvent(73, 10, 901, 1, 600); // growth packages are listed apart
    addShopEvent(74, 5, 902, 1, 600);
    addShopEvent(75, 5, 903, 2, 600);
    addShopEvent(76, 5, 904, 4, 600);
    addShopEvent(77, 5, 905, 5, 600);
    // All seven events are known at this point, so the two that are absent from the list below
    // were left out by the view.
    ASSERT_EQ(shopEvents().size(), 7u);
    EXPECT_TRUE(view->IsEventTabVisible());
    view->setNewMark();
    EXPECT_TRUE(view->getControl("<_scene>new4")->isVisible()) << "unseen events";
    // Must be set before the tab is opened, as the focus is found while the list is built. The
    // value is a package id as text, here that of event 77.
    cNavigationSystem::sharedClass()->setSceneOptionData(1005, "905");

    view->setState(2, false);
    auto* promotion = dynamic_cast<cGachaEventItemView*>(view->getStateView(2));
    ASSERT_NE(promotion, nullptr);
    // The ticket tile and five events make six tiles, hence two rows with two empty tiles at the
    // end.
    ASSERT_EQ(list(2)->getItemCount(), 2);
    EXPECT_EQ(slot(2, 0, 1), promotion->getDiaTicketTile()) << "the ticket offer before the events";
    // The fourth argument of addShopEvent gives the order: 74 has 1, 75 has 2, 71 has 3, 76 has 4
    // and 77 has 5.
    const int expected[] = {74, 75, 71, 76, 77};
    for (int i = 0; i < 5; ++i) {
        // The ticket tile takes the first place, so event i sits at place i + 1. For i = 2 that is
        // row 0, slot 4; for i = 3 it is row 1, slot 1.
        auto* tile = dynamic_cast<cShopEventItem*>(slot(2, (i + 1) / 4, (i + 1) % 4 + 1));
        ASSERT_NE(tile, nullptr) << i;
        EXPECT_EQ(tile->getRecord().BannerInfo->eventNumber, expected[i]) << "by the banner order";
    }
    EXPECT_EQ(promotion->getFocusedRow(), 1) << "the event of package 905 is in the second row";
    EXPECT_TRUE(dynamic_cast<cShopItem*>(slot(2, 1, 3))) << "padded";

    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    // The defaults are the opposite of the expected values, here and below, so a key that was
    // never written fails the check.
    EXPECT_TRUE(store->getBoolForKey("StoreEvent_71", false));
    EXPECT_FALSE(store->getBoolForKey("StoreEvent_72", true)) << "a first-buy offer is seen as switch 37";
    EXPECT_FALSE(store->getBoolForKey("StoreEvent_73", true)) << "a growth offer is seen as switch 38";
    EXPECT_TRUE(store->getBoolForKey("EnableDiaTicketEvent", false));
    EXPECT_FALSE(view->getControl("<_scene>new4")->isVisible());
    // The mark is worked out again from another tab, which shows that it depends on the stored
    // marks and not on the promotion tab being open.
    view->setState(0, false);
    view->setNewMark();
    EXPECT_FALSE(view->getControl("<_scene>new4")->isVisible()) << "stays seen on the other tabs";
}

// A package is listed on either of two grounds: the player can still buy it, or owns it with a
// reward step left. The five packages each vary one condition.
TEST_F(GachaViewTest, GrowthPackagesAreListedWhileBuyableOrWhileRewardsWaitAndTakeTheGrowthFocus) {
    setFunctions({{38, true}, {39, false}});
    // The setup and the expected result for one package. received counts steps from 0, so 1 means
    // bought with no further reward taken, and 3 means steps 0, 1 and 2 are all taken.
    struct Package {
        int id;
        bool itemRow;
        int rewardSteps;
        int received;  // reward steps received (the purchase's own reward is step 0); -1: not owned
        bool listed;
    };
    const Package packages[] = {
        {400, true, 2, -1, true},   // buyable
        {401, true, 2, 1, true},    // owned, a reward waits
        {402, true, 2, 3, false},   // owned, every reward received
        {403, false, 2, -1, false}, // no item row
        {404, true, 2, -1, false},  // the player is past its level limit
    };
    for (const Package& p : packages) {
        tables->m_mapPackageItem[p.id] = _stPackageItem{p.id, 0, {}, {}};
        tables->m_mapGrowPackageUIInfo[p.id] = _stGrowPackageUIInfo{};
        tables->m_mapGrowPackageUIInfo[p.id].nStockID = p.id;
        for (int step = 1; step <= p.rewardSteps; ++step)
            tables->m_multimapPackageItemReward.insert({p.id, _stPackageItemReward{p.id, step, step, p.id * 10 + step}});
        // A limit of 0 puts package 404 out of the player's reach, while 99 leaves the others
        // buyable.
        if (p.itemRow) addItem(p.id, 10, CURRENCY_CASH).limitLevel = p.id == 404 ? 0 : 99;
        // With -1 the loop does not run, and having no record at all is what makes the package not
        // owned.
        for (int step = 0; step < p.received; ++step) {
            _stGROWTH_ITEM_INFO record;
            record.nGrowthItem = p.id;
            record.nGrowIndex = step;
            global->InsertGrowPackageRewardInfo(record);
        }
    }
    // This word, in place of a package id, asks for the growth tiles as the focus.
    cNavigationSystem::sharedClass()->setSceneOptionData(1005, "leveluppackage");
    view->setState(2, false);
    auto* promotion = dynamic_cast<cGachaEventItemView*>(view->getStateView(2));
    std::vector<int> listed;
    for (int k = 1; k <= 4; ++k)
        if (auto* grow = dynamic_cast<cShopGrow*>(slot(2, 0, k))) listed.push_back(grow->getPackageId());
    EXPECT_EQ(listed, (std::vector<int>{400, 401}));
    EXPECT_EQ(promotion->getFocusedRow(), 0) << "the last growth tile is the focus";
    // The tab has to be left first, because setState(2, false) on the open tab would not rebuild
    // it.
    view->setState(0, false);
    view->setState(2, false);
    EXPECT_EQ(promotion->getFocusedRow(), -1) << "the option is read once";
}

TEST_F(GachaViewTest, AnEventTileCountsDownAndLeavesTheListWhenItsEventEnds) {
    loadTexts({{"mg4223", "ends in ##DISPLAYTIME2##"}, {"mg3750", "##SEC##s"}});
    // Without the ticket tile the first event lands in slot 1.
    setFunctions({{39, false}});
    addShopEvent(71, 5, 900, 1, 3);
    addShopEvent(72, 5, 901, 2, 0);  // ended before it reached the list
    view->setState(2, false);
    auto* tile = dynamic_cast<cShopEventItem*>(slot(2, 0, 1));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getEndTime(), kNow + 3);
    step(0.05f);  // the list settles and the tile enters the scene
    EXPECT_EQ(textOf(tile, "<_text>time"), "ends in 3s");
    // Leaving the list drops the parent's reference; this one keeps the tile alive for the checks
    // after its removal.
    gfx::RefPtr<cShopEventItem> keep(tile);
    // Moves the time past the end, 3 s after the start; the step that follows gives the tile's
    // update a chance to notice it.
    gfx::Clock::advanceSeconds(4);
    step(1.1f);
    EXPECT_EQ(tile->getParent(), nullptr) << "gone within a second of its end";
    EXPECT_EQ(slot(2, 0, 1) == tile, false);
}

// The distance from INT64_MIN to INT64_MAX is 2^64 - 1, which does not fit a signed 64-bit value;
// wrapped, it would be -1 and look like an event that has ended. The tile must still count down.
TEST_F(GachaViewTest, AnEventTileCountsDownToAnEndAtTheTopUnderAClockAtTheBottom) {
    loadTexts({{"mg4223", "ends in ##DISPLAYTIME2##"}});
    addShopEvent(73, 5, -1, 1, 600);
    // Changes the event just added, and has to come before shopEvents() is read for the tile.
    global->m_noticeFloatingBanner.back().END_DATETIME = INT64_MAX;
    const std::vector<stFloatingData> events = shopEvents();
    ASSERT_FALSE(events.empty());
    gfx::RefPtr<cShopEventItem> tile(cShopEventItem::create(events.back(), nullptr, true));
    ASSERT_NE(tile.get(), nullptr);
    EXPECT_EQ(tile->getEndTime(), INT64_MAX);
    manager->getCurScene()->addChild(tile.get());
    // Set after the tile was made, so the extreme difference first arises in the running
    // countdown.
    global->setServerTime(INT64_MIN);
    step(1.1f);
    EXPECT_EQ(0u, textOf(tile.get(), "<_text>time").find("ends in ")) << textOf(tile.get(), "<_text>time");
    tile->removeFromParent();
}

// The banner's file name comes with the event data, so a name with a path in it, a bare ".." or an
// empty one makes no tile. A plain name is not enough either, as "missing" shows.
TEST_F(GachaViewTest, AnEventTileNeedsABareFileNameAndASoldOutTileRunsNoLink) {
    const struct {
        const char* file;
        bool made;
    } cases[] = {{"evt", true}, {"../evt", false}, {"spr/evt", false}, {"..", false}, {"", false}, {"missing", false}};
    int number = 80;
    for (const auto& c : cases) {
        // Each case gets its own event number, 81 to 86, and the newest event is read back from
        // the end of the list.
        addShopEvent(++number, 5, -1, 1, 600, c.file);
        const std::vector<stFloatingData> events = shopEvents();
        ASSERT_FALSE(events.empty());
        gfx::RefPtr<cShopEventItem> tile(cShopEventItem::create(events.back(), nullptr, true));
        EXPECT_EQ(tile.get() != nullptr, c.made) << c.file;
    }
    const std::vector<stFloatingData> events = shopEvents();
    // The first event is 81, whose file name can be used. The last argument false makes the tile
    // sold out.
    gfx::RefPtr<cShopEventItem> soldOut(cShopEventItem::create(events.front(), nullptr, false));
    ASSERT_NE(soldOut.get(), nullptr);
    EXPECT_TRUE(soldOut->getControl("<_scene>SoldOut")->isVisible());
    EXPECT_FALSE(soldOut->getControl("<_btn>item_")->isVisible());
    // Cleared here and not again: the check after the sold-out command proves the trace has no
    // link call, so one found later comes from the active tile.
    cCallTrace::clear();
    soldOut->OnCommand(nullptr, const_cast<char*>("<btn>item"));
    EXPECT_FALSE(cCallTrace::contains("cUtil::runActionLink")) << "a sold-out tile runs no link";
    gfx::RefPtr<cShopEventItem> active(cShopEventItem::create(events.front(), nullptr, true));
    step(0.4f);
    active->OnCommand(nullptr, const_cast<char*>("<btn>item"));
    EXPECT_TRUE(cCallTrace::contains("cUtil::runActionLink")) << "the banner's link runs";
}

// _AddLastToken starts two gaps to the left, at 100 - 2 * 18 = 64, and _MoveTokenListItem shifts
// an item already in place. Both get 0.2 s as their base time but finish sooner.
TEST_F(GachaViewTest, TheStripMoveActionsSlideAndFadeInTheNewItem) {
    gfx::Node* item = gfx::Node::create();
    gfx::Node* child = gfx::Node::create();
    // The child is there to show that the fade reaches the nodes below the item, not just the item
    // itself.
    item->addChild(child);
    shop->addChild(item);
    ITEM_BUY_MOVEACTION_FUNCTIONS::_AddLastToken(item, gfx::Vec2(100, 50), 0.2f, 18.0f);
    EXPECT_EQ(item->getPosition(), gfx::Vec2(64, 50)) << "two gaps left of its place";
    EXPECT_EQ(child->getOpacity(), 0) << "the subtree starts transparent";
    // Long enough for the 0.1 s slide and the 0.05 s fade even when they run one after the other.
    step(0.15f);
    EXPECT_EQ(item->getPosition(), gfx::Vec2(100, 50)) << "in place after 0.1 s";
    EXPECT_EQ(child->getOpacity(), 255) << "faded in over 0.05 s";
    ITEM_BUY_MOVEACTION_FUNCTIONS::_MoveTokenListItem(item, gfx::Vec2(130, 50), 0.2f);
    step(0.1f);
    EXPECT_LT(item->getPosition().x, 130.0f) << "one place takes 0.14 s";
    step(0.1f);
    EXPECT_EQ(item->getPosition(), gfx::Vec2(130, 50));
}

TEST_F(GachaViewTest, TheGuideOpensOnlyAWebAddress) {
    for (const char* address : {"javascript:alert(1)", "file:///data/secret"}) {
        // Leaves the tested address as the single row, so the guide button cannot pick a link from
        // an earlier pass.
        tables->m_vecCommunityInfo.clear();
        CCommunityInfo link;
        link.iOpenKind = 0;
        link.iType = 1;
        link.cLinkUrl = address;
        tables->m_vecCommunityInfo.push_back(link);
        step(0.4f);
        // Capturing starts right before the command, so the one line expected is the refusal
        // itself.
        gfx::startLogCapture();
        view->OnCommand(nullptr, const_cast<char*>("<btn>guide"));
        const std::vector<std::string> lines = gfx::stopLogCapture();
        ASSERT_EQ(lines.size(), 1u) << address;
        EXPECT_NE(lines[0].find("refused"), std::string::npos) << lines[0];
    }
}

// Feeds the draw boxes through the real table file, then checks which blocks the card tab places
// and how the removal queue empties.
TEST_F(GachaViewTest, TheCardTabPlacesItsBlocksAndRemovesQueuedTilesEverySecond) {
    std::vector<_stGachaItem> rows(3);
    for (int i = 0; i < 3; ++i) {
        rows[i].id = 301 + i;
        rows[i].gachaType = GACHA_TYPE_GRADE;
        // The boxes are given the player's own grade, taken from the same function the player's
        // rank is read with, so the test does not depend on a fixed number.
        rows[i].grade = cUtil::GetMyGrade_AllRankRewardInfo();  // the player's rank grade
        // Falls from 10 to 8 while the id rises, so an ascending sort by this value would put 303
        // first and fail the key check below.
        rows[i].sortValue = 10 - i;
        rows[i].enabled = 1;
        rows[i].btn1_item = 3000 + i;
        std::snprintf(rows[i].text12, sizeof(rows[i].text12), "store");
        std::snprintf(rows[i].text76, sizeof(rows[i].text76), "box");
        addItem(3000 + i, 26, CURRENCY_COIN);
    }
    // The file is the plain bytes of the three records, so its size must be a multiple of the
    // struct's size; the other fields are zero from the vector's initialisation.
    ASSERT_TRUE(writeFile("Data/GachaItem.dat", std::string(reinterpret_cast<const char*>(rows.data()),
                                                             rows.size() * sizeof(_stGachaItem))));
    stFileInfo file;
    file.fileName = file.loadFileName = "Data/GachaItem.dat";
    ASSERT_TRUE(tables->m_gachaItem->loadData(file, false));
    _USER_BANNER_INFO banner{};
    banner.bannerId = 5;
    banner.bannerKind = 1;
    global->SetBannerStoreInfo(&banner);
    // The fixture's own view was made before the table was loaded, so a second one is needed to
    // see the boxes.
    gfx::RefPtr<cGachaView> fresh(cGachaView::node());  // reads the draw boxes when it is made
    shop->addChild(fresh.get());
    fresh->setState(0, false);
    auto* card = dynamic_cast<cGachaCharItemView*>(fresh->getStateView(0));
    CCQ7ScrollLayer* items = card->getScroll();
    ASSERT_EQ(items->getItemCount(), 2) << "the mystery shop and the draw boxes";
    EXPECT_NE(dynamic_cast<cShopMysteryLayer*>(items->getItemByTag(1)), nullptr);
    auto* boxes = dynamic_cast<CCQ7UILayer*>(items->getItemByTag(3));
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->getMultiSceneName(), "list_special_x") << "no special-price offer";
    for (int k = 1; k <= 3; ++k) {
        gfx::Node* host = boxes->getControl(("<layer>box3_" + std::to_string(k)).c_str());
        ASSERT_EQ(host->getChildrenCount(), 1u) << k;
        auto* box = dynamic_cast<cShopCubeItem*>(host->getChildren().at(0));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getKey(), 300 + k) << "in key order";
        EXPECT_EQ(box->getBoxCount(), 3);
    }
    // Takes the same tags that getItemByTag found above: 1 for the mystery shop and 3 for the draw
    // boxes.
    card->setRemoveItem(1);
    card->setRemoveItem(3);
    EXPECT_EQ(items->getItemCount(), 2) << "removed by the 1 s task, not at once";
    step(1.1f);
    EXPECT_EQ(items->getItemCount(), 0);
    EXPECT_TRUE(card->getRemovalQueue().empty());
}

// Two offers on sale leave two places of the four to be filled with empty tiles. Both are priced
// in coins, so the view reports no cash item.
TEST_F(GachaViewTest, ThePromotionViewPadsToFourAndLocksItsScrolling) {
    for (int id : {610, 611}) {
        _ITEM_INFO& row = addItem(id, 10, CURRENCY_COIN);
        row.category = 0;
        row.shopViewType = 1;
        row.itemValue = 100;
        addSale(id, 150, 0, 600);
    }
    gfx::RefPtr<cPromotionView> promotion(cPromotionView::node());
    ASSERT_NE(promotion.get(), nullptr);
    CCQ7ScrollLayer* items = promotion->getControlAsCCQ7ScrollLayer("<scroll>list");
    ASSERT_EQ(items->getItemCount(), 4);
    EXPECT_NE(dynamic_cast<cShopCurrency*>(items->getItemByIndex(1)), nullptr);
    gfx::Node* padding = items->getItemByIndex(2);
    // Fatal because typeid on a dereferenced null pointer throws.
    ASSERT_NE(padding, nullptr);
    // Compares the exact type, as a dynamic_cast would also accept a class derived from cShopItem.
    EXPECT_EQ(typeid(*padding), typeid(cShopItem)) << "padded with empty tiles";
    EXPECT_FALSE(promotion->hasCashItem());
    bool locked = true;
    // The lock state travels as a pointer to a bool, so the same message serves to lock and to
    // unlock.
    promotion->refresh(VantorDataShopLock, &locked);
    EXPECT_TRUE(items->getIsScrollLock());
    locked = false;
    promotion->refresh(VantorDataShopLock, &locked);
    EXPECT_FALSE(items->getIsScrollLock());
}

}  // namespace
