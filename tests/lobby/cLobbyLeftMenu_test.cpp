// @file Tests of the lobby's left menu: slot arithmetic for every entry count, entry order, panel width, new marks,
// the game-pad lookup and the cumulative login-time popup.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "LobbyMessageFixture.h"
#include "tests/items/ExchangeRows.h"
#include "data/cDataFileManager.h"
#include "host/render/Q7FileUtils.h"
#include "lobby/cLobbyLeftMenu.h"
#include "progress/LoginTimeLayouts.h"
#include "progress/cCumulativeLoginTimePopup.h"
#include "progress/cEventFloatingButton.h"
#include "script/CScriptMgr.h"
#include "support/Q7SprWriter.h"
#include "support/TempPath.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cUiPopupLayer.h"
#include "support/ProbeRecorder.h"

using lobbytest::LobbyMessageTest;

namespace {

// Slots are 50 wide with a gap of 5, so slot 2 spans 55 to 105 and slot 15 spans 770 to 820,
// inside the 900-wide panel.
constexpr int kSlotWidth = 50;
// Right edges of the size5 and size10 layers. The menu moves its panel left by one of them: from
// base x 450 to 350 for up to five used slots and to 250 for up to ten.
constexpr int kSize5 = 100;
constexpr int kSize10 = 200;
// Server time of every test here; addBanner places its notices around it, from ten seconds before
// to a thousand after, so they count as running.
constexpr int64_t kNow = 1700000000;

// Makes the banner rows reachable, so that addBanner can push rows without a data file and tests
// can still edit the last row.
class BannerTables : public cDataFileManager {
public:
    using cDataFileManager::m_vecFloatBanner;
};

/// The lobby shown, "spr/lobby.q7spr" with the panel, the tab and the cumulative button, and floating banners
/// of event type 1 made on demand.
class LeftMenuTest : public LobbyMessageTest {
protected:
    // The base set-up runs first because it provides the global object and the lobby used below.
    // The sprite file has to exist before a menu is created, since the menu takes its controls
    // from it.
    void SetUp() override {
        LobbyMessageTest::SetUp();
        dir = testsupport::TempPath("leftmenu_spr/");
        ::mkdir(dir.c_str(), 0755);
        ::mkdir((dir + "spr").c_str(), 0755);
        ASSERT_TRUE(writeSprite(dir + "spr/lobby.q7spr"));
        Q7FileUtils::addSearchPath(dir.c_str(), 2, 3);
        // The old instance is purged before the new one is installed, so code that reads the
        // singleton sees the rows pushed through tables.
        cSingleton<cDataFileManager>::purgeSharedClass();
        tables = new BannerTables();
        cSingleton<cDataFileManager>::setInstance(tables);
        global->setServerTime(kNow);
        global->m_noticeFloatingBanner.clear();
        // The open state is static and outlives a menu, so each test sets it explicitly and
        // TearDown puts it back to false.
        cLobbyLeftMenu::s_isOpen = true;
    }
    // Files go before directories, because rmdir only removes an empty directory. A test that
    // writes another file into spr has to remove it itself.
    void TearDown() override {
        cLobbyLeftMenu::s_isOpen = false;
        global->m_noticeFloatingBanner.clear();
        cSingleton<cDataFileManager>::purgeSharedClass();
        Q7FileUtils::ClearSearchPath();
        std::remove((dir + "spr/lobby.q7spr").c_str());
        ::rmdir((dir + "spr").c_str());
        ::rmdir(dir.c_str());
        LobbyMessageTest::TearDown();
    }

    // Writes one file with every scene the menu needs. The track names are the control names that
    // the menu and the tests look up, so renaming one here makes getControl miss it.
    static bool writeSprite(const std::string& path) {
        Q7SprWriter w;
        w.sheet(32, 16);
        // The one plain scene of the file; the button, mark and background tracks below that set
        // scene to 0 have no other scene to draw.
        auto& cell = w.scene("cell", 500);
        cell.cell(0, 0, 40, 40, -1, 0);
        cell.bound(0, {0, 0}, {40, 40});
        auto& frame = w.multiScene("Lobby_frame1", 1000);  // the lobby layer that holds the menu
        frame.bound(0, {0, 0}, {1280, 720});
        auto& panel = w.multiScene("Left_01", 1000);
        panel.bound(0, {0, 0}, {900, 100});
        for (int i = 1; i <= 15; ++i) {
            // Counts from slot 1, so slot 1 starts at x 0, slot 2 at 55 and slot 15 at 770.
            const int x = (i - 1) * (kSlotWidth + 5);
            panel.track("<layer>icon" + std::to_string(i), 4).setScript("", x, kSlotWidth, x + kSlotWidth, 0);
        }
        panel.track("<layer>size5", 4).setScript("", 0, 10, kSize5, 0);
        panel.track("<layer>size10", 4).setScript("", 0, 10, kSize10, 0);
        for (const char* name : {"<scene>bg1", "<scene>bg2", "<scene>bg3", "<btn>close", "<_scene>new"})
            panel.track(name, 1).scene = 0;
        auto& tab = w.multiScene("btn_Left", 1000);
        tab.bound(0, {0, 0}, {40, 40});
        tab.track("<btn>menu", 1).scene = 0;
        tab.track("<_scene>new", 1).scene = 0;
        auto& floating = w.multiScene("float_btn", 1000);  // every banner's button
        floating.bound(0, {0, 0}, {100, 100});
        auto& event = floating.track("<btn>event", 1);
        event.scene = 0;
        event.hasHeader = true;
        event.header.x = 50;
        event.header.y = 50;
        // The cumulative login-time button. Its new mark is separate from the marks of the panel
        // and the tab, and the login-time mark test reads this one.
        auto& reward = w.multiScene("rewardtime", 1000);
        reward.bound(0, {0, 0}, {100, 100});
        reward.track("<_scene>new", 1).scene = 0;
        return w.write(path);
    }

    /// A running banner of event type 1: its row (event number, sort, link type, link value) and its notice.
    void addBanner(int eventNumber, int sort, int linkType = 0, const char* value = "") {
        // A banner needs two parts, a table row and a running notice, joined by the event number.
        // The row is allocated here and handed to the tables' vector; the fixture does not delete
        // it itself.
        auto* row = new sFloatBanner{};
        row->eventNumber = eventNumber;
        row->osCheck = 2;
        row->eventType = 1;
        row->sort = sort;
        row->showMinLevel = 0;
        row->showMaxLevel = 999;
        row->linkType = linkType;
        std::snprintf(row->linkValue, sizeof(row->linkValue), "%s", value);
        // Sprite and scene name point each banner at the float_btn scene that writeSprite put into
        // the same lobby file.
        std::snprintf(row->sprName, sizeof(row->sprName), "%s", "spr/lobby");
        std::snprintf(row->mulitSceneName, sizeof(row->mulitSceneName), "%s", "float_btn");
        // No stock item by default. A test that needs an offer overwrites stockID through
        // m_vecFloatBanner.back() right after this call.
        row->stockID = -1;
        tables->m_vecFloatBanner.push_back(row);
        _NOTICE_INFO notice{};
        // Event number 1 gives sequence 5001 and 2 gives 5002. The bought-out test relies on this,
        // because its sale events carry the same numbers.
        notice.NOTICE_SEQ = 5000 + eventNumber;
        notice.KIND = 10;
        notice.STATE = 1;
        notice.NOTICE_TYPE = 1;
        notice.START_DATETIME = kNow - 10;
        notice.END_DATETIME = kNow + 1000;
        // This field carries the event number of the row the notice belongs to, so a notice finds
        // its banner by it.
        notice.SPEECH_BUBBLE_MAIN = eventNumber;
        global->m_noticeFloatingBanner.push_back(notice);
    }
    // Sets both the local and the server state of switch 61 and then refreshes, so the result does
    // not depend on what an earlier test left. Call it before makeMenu, because the menu decides
    // about the button while it fills its slots.
    void setCumulative(bool on) {
        cFunctionOnOff& switches = CLocalizeManager::sharedClass()->getFunctionOnOff();
        switches.setFuncData(61, "", "", on, 0, 0);
        switches.setFuncDataServerOn(61, on);
        switches.refreshFuncDatas();
    }
    // Banners and switches have to be in place before this call, as the menu collects its entries
    // when it is created. The result is null when there is no lobby layer or creation fails, hence
    // the ASSERT_NE in the tests.
    cLobbyLeftMenu* makeMenu() {
        if (!lobby->getLobbyLayer()) lobby->buildLobbyPlayer();  // the layer the lobby keeps its menu in
        CCQ7UILayer* layer = lobby->getLobbyLayer();
        cLobbyLeftMenu* menu = layer ? cLobbyLeftMenu::create() : nullptr;
        if (menu) layer->addChild(menu, 102, cLobbyLeftMenu::kTag);
        return menu;
    }
    static CCQ7UILayer* panelOf(cLobbyLeftMenu* menu) {
        return dynamic_cast<CCQ7UILayer*>(menu->getChildByTag(cLobbyLeftMenu::kTagPanel));
    }
    static CCQ7UILayer* tabOf(cLobbyLeftMenu* menu) {
        return dynamic_cast<CCQ7UILayer*>(menu->getChildByTag(cLobbyLeftMenu::kTagTab));
    }
    // The index counts from 1, like the track names.
    static gfx::Node* slot(cLobbyLeftMenu* menu, int i) {
        return panelOf(menu)->getControl("<layer>icon" + std::to_string(i));
    }
    /// What each slot 1..15 holds: '.' nothing, 'c' the cumulative button, else the entry's event number.
    static std::vector<int> slots(cLobbyLeftMenu* menu) {
        // Result codes: -2 when the slot layer itself is missing, -1 for an empty slot, 0 for the
        // cumulative button under tag 83, and the positive event number for an entry under tag 82.
        // Index 0 of the result is slot 1.
        std::vector<int> out;
        for (int i = 1; i <= 15; ++i) {
            gfx::Node* s = slot(menu, i);
            if (!s) {
                out.push_back(-2);
            } else if (auto* button = dynamic_cast<cEventFloatingButton*>(s->getChildByTag(82))) {
                out.push_back(button->getData().BannerInfo->eventNumber);
            } else if (s->getChildByTag(83)) {
                out.push_back(0);
            } else {
                out.push_back(-1);
            }
        }
        return out;
    }

    std::string dir;
    BannerTables* tables = nullptr;
};

}  // namespace

// Slots fill in blocks of five that end at slot 15. The used count is rounded up to a multiple of
// five and taken from 16: five entries give 16 - 5 = 11, and five entries plus the cumulative
// button give 16 - 10 = 6. No entry and no button give 16, one past the last slot.
TEST(LeftMenuSlots, TheFirstSlotForEveryEntryCount) {
    // count 0..15 without and with the cumulative button: the used slots run from the first slot to 15.
    const int without[16] = {16, 11, 11, 11, 11, 11, 6, 6, 6, 6, 6, 1, 1, 1, 1, 1};
    // The button counts as one more entry, so with[n] equals without[n + 1] up to n = 14. At 15
    // entries there is no room for it and the result stays 1.
    const int with[16] = {11, 11, 11, 11, 11, 6, 6, 6, 6, 6, 1, 1, 1, 1, 1, 1};
    for (int n = 0; n <= 15; ++n) {
        EXPECT_EQ(cLobbyLeftMenu::firstSlot(n, false), without[n]) << n;
        EXPECT_EQ(cLobbyLeftMenu::firstSlot(n, true), with[n]) << n << " with the cumulative button";
    }
    EXPECT_EQ(cLobbyLeftMenu::firstSlot(40, false), 1) << "more than fifteen entries start at slot 1";
}

// Computes the expected layout independently of firstSlot for all 32 combinations and compares
// slots, background, panel position and open state.
TEST_F(LeftMenuTest, EveryEntryCountFillsTheSlotsUpToFifteenWithoutLosingAnEntry) {
    for (bool cumulative : {false, true}) {
        setCumulative(cumulative);
        for (int n = 0; n <= 15; ++n) {
            // Rows and notices are both emptied, since a leftover of either would carry entries of
            // the previous round into this one.
            tables->clearData();
            global->m_noticeFloatingBanner.clear();
            for (int e = 1; e <= n; ++e) addBanner(e, e);
            // The round without entries and without the button closes the menu, and that static
            // state would otherwise carry over into the next round.
            cLobbyLeftMenu::s_isOpen = true;
            cLobbyLeftMenu* menu = makeMenu();
            ASSERT_NE(menu, nullptr);
            // With 15 entries the button gives way, so used stays at 15 and never reaches 16.
            const bool button = cumulative && n < 15;
            const int used = n + (button ? 1 : 0);
            std::vector<int> expected(15, -1);
            // Zero-based start of the used block. Six used slots give 15 - 10 = 5, which is slot
            // 6; none gives 15, and then nothing is written to expected.
            int at = 15 - (used + 4) / 5 * 5;
            if (button) expected[static_cast<size_t>(at++)] = 0;
            for (int e = 1; e <= n; ++e) expected[static_cast<size_t>(at++)] = e;
            EXPECT_EQ(slots(menu), expected) << n << " entries, cumulative " << cumulative;
            // The button list holds the banner entries alone; the cumulative button is not part of
            // it.
            EXPECT_EQ(menu->getButtonNodes().size(), static_cast<size_t>(n));
            const int bg = used <= 5 ? 1 : used <= 10 ? 2 : 3;
            for (int b = 1; b <= 3; ++b)
                EXPECT_EQ(panelOf(menu)->getControl("<scene>bg" + std::to_string(b))->isVisible(), b == bg) << n;
            // The third background fills the whole panel and needs no shift. The other two move
            // the panel left by the width of their size layer.
            const float x = static_cast<float>(menu->getBaseX()) - (bg == 1 ? kSize5 : bg == 2 ? kSize10 : 0);
            EXPECT_FLOAT_EQ(panelOf(menu)->getUINode()->getPositionX(), x) << n;
            EXPECT_EQ(menu->getBaseX(), 450) << "the root of the 900-wide panel as built";
            EXPECT_EQ(cLobbyLeftMenu::s_isOpen, used > 0) << "an empty menu closes";
            // Takes the menu out of the lobby layer, so the next round's menu is the only one
            // there under kTag.
            menu->removeFromParentAndCleanup(true);
        }
    }
}

// The banners are added out of order on purpose. Sort value decides first and the event number
// breaks the tie, so 20 precedes 30 although it was added later.
TEST_F(LeftMenuTest, EntriesSortBySortThenAlwaysThenEventNumberAndRepeatsAreDropped) {
    setCumulative(false);
    addBanner(30, 2);
    addBanner(10, 5);
    addBanner(20, 2);
    addBanner(7, 1, 7);  // the lucky bonus: pinned first in the collected list
    cLobbyLeftMenu* menu = makeMenu();
    ASSERT_NE(menu, nullptr);
    std::vector<stFloatingData> list;
    menu->getMenuList(list);
    ASSERT_EQ(list.size(), 4u) << "the pinned lucky bonus is not collected twice";
    EXPECT_EQ(list[0].BannerInfo->eventNumber, 7);
    const std::vector<int> shown = slots(menu);
    // Four entries start at slot 11, which is index 10 of the result. Sort 1 gives 7, sort 2 gives
    // 20 and 30, sort 5 gives 10, and slot 15 stays empty.
    EXPECT_EQ(std::vector<int>(shown.begin() + 10, shown.end()), (std::vector<int>{7, 20, 30, 10, -1}));
    EXPECT_EQ(menu->getLuckySlot(), 11) << "the lucky bonus entry's slot";
}

// A banner whose link value names a ranking package that cannot be bought is left out of the list.
// Only a text that is an int as a whole may name a package, so the three odd values keep their
// banners.
TEST_F(LeftMenuTest, ALinkValueThatIsNoIntNamesNoRankingPackage) {
    setCumulative(false);
    stRANKINGPACKAGE package{};
    package.packageStockID = 100;
    package.termVersion = 99;  // not the player's term: never buyable
    items.m_mapRankingPackage[1] = package;
    addBanner(1, 1, 0, "100");
    // Cut to 32 bits this number would become 100 and match the package, so the banner would
    // vanish by mistake.
    addBanner(2, 2, 0, "4294967396");  // 2^32 + 100: past the int range
    addBanner(3, 3, 0, "100 packs");
    addBanner(4, 4);
    tables->m_vecFloatBanner.back()->stockID = 0x31313131;  // "1111" right after the field
    // The field has no end mark and the bytes behind it are the digit 1 as well, so a reader not
    // bounded by the field's size would run on into stockID.
    std::memset(tables->m_vecFloatBanner.back()->linkValue, '1', sizeof(sFloatBanner::linkValue));  // no NUL
    cLobbyLeftMenu* menu = makeMenu();
    ASSERT_NE(menu, nullptr);
    std::vector<stFloatingData> list;
    menu->getMenuList(list);
    std::vector<int> shown;
    for (const stFloatingData& entry : list) shown.push_back(entry.BannerInfo->eventNumber);
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4})) << "only the ranking package's own banner is left out";
}

// Seventeen entries with the cumulative switch on: the first fifteen in sort order fill the slots,
// 16 and 17 are dropped, and the button gets no place.
TEST_F(LeftMenuTest, MoreThanFifteenEntriesShowTheFirstFifteen) {
    setCumulative(true);
    for (int e = 1; e <= 17; ++e) addBanner(e, e);
    cLobbyLeftMenu* menu = makeMenu();
    ASSERT_NE(menu, nullptr);
    std::vector<int> expected;
    for (int e = 1; e <= 15; ++e) expected.push_back(e);
    EXPECT_EQ(slots(menu), expected) << "entries before the cumulative button when the slots run out";
}

TEST_F(LeftMenuTest, OpenAndCloseShowThePanelOrTheTabAndTheTutorialHearsEachPress) {
    // Nothing in the test calls this object; it has to exist so that the presses have a tutorial
    // to reach. The recorder holds what arrived.
    CScriptMgr tutorial;
    setCumulative(false);
    addBanner(1, 1);
    cLobbyLeftMenu* menu = makeMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(panelOf(menu)->isVisible());
    EXPECT_FALSE(tabOf(menu)->isVisible());
    EXPECT_EQ(menu->getCloseOpenButtonNode(true), panelOf(menu)->getControl("<btn>close"));
    EXPECT_EQ(menu->getCloseOpenButtonNode(false), tabOf(menu)->getControl("<btn>menu"));
    // The command is the name of the pressed control. The cast is needed because OnCommand takes a
    // non-const text; no sender is needed here.
    menu->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    EXPECT_FALSE(cLobbyLeftMenu::s_isOpen);
    EXPECT_FALSE(panelOf(menu)->isVisible());
    EXPECT_TRUE(tabOf(menu)->isVisible());
    menu->OnCommand(nullptr, const_cast<char*>("<btn>menu"));
    EXPECT_TRUE(cLobbyLeftMenu::s_isOpen);
    EXPECT_TRUE(panelOf(menu)->isVisible());
    EXPECT_EQ(testprobe::tutorialCalls().commands, (std::vector<std::string>{"<btn>close", "<btn>menu"}))
        << "the lobby menu has no command delay: back-to-back presses both reach the tutorial";
}

// The number after "menu" counts entries from 1. Zero, a number past the last entry, a missing
// number, another word and a null text all give null. The cumulative button is switched on here,
// yet it takes no number.
TEST_F(LeftMenuTest, TheGamePadFindsTheEntryButtonsFromOne) {
    setCumulative(true);
    addBanner(1, 1);
    addBanner(2, 2);
    cLobbyLeftMenu* menu = makeMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getButtonNodes().size(), 2u);
    EXPECT_EQ(menu->GetControlNodeByDPADJSON("@LEFTMENU|menu0"), nullptr);
    EXPECT_EQ(menu->GetControlNodeByDPADJSON("@LEFTMENU|menu1"), menu->getButtonNodes()[0]);
    EXPECT_EQ(menu->GetControlNodeByDPADJSON("@LEFTMENU|menu2"), menu->getButtonNodes()[1]);
    EXPECT_EQ(menu->GetControlNodeByDPADJSON("@LEFTMENU|menu3"), nullptr);
    EXPECT_EQ(menu->GetControlNodeByDPADJSON("@LEFTMENU|menu"), nullptr);
    EXPECT_EQ(menu->GetControlNodeByDPADJSON("@LEFTMENU|open"), nullptr);
    EXPECT_EQ(menu->GetControlNodeByDPADJSON(nullptr), nullptr);
}

TEST_F(LeftMenuTest, ABoughtOutOfferRefillsTheList) {
    setCumulative(false);
    // Banner 1 sells sale event 5001 (item 801, 5 left), banner 2 sale event 5002 (item 802, 1 left).
    for (const auto& offer : {std::make_pair(5001, 801), std::make_pair(5002, 802)}) {
        addBanner(offer.first - 5000, offer.first - 5000);
        tables->m_vecFloatBanner.back()->stockID = offer.second;
        items.add(offer.second, 1);
        EVENT_STORE_INFO sale{};
        sale.eventStoreSeq = offer.first;
        sale.iteminfoUID = offer.second;
        sale.start_DateTime = kNow - 10;
        sale.end_DateTime = kNow + 100;
        // The first sale allows five purchases and the second just one, so a single purchase uses
        // up the second and leaves the first on sale.
        sale.buyLimit = offer.first == 5001 ? 5 : 1;
        global->getInventory()->AddEventStoreInfo(&sale);
    }
    cLobbyLeftMenu* menu = makeMenu();
    ASSERT_NE(menu, nullptr);
    auto offers = [&] {
        int n = 0;
        // Only entries give a positive code; the cumulative button, empty slots and missing slots
        // do not count.
        for (int held : slots(menu)) n += held > 0;
        return n;
    };
    ASSERT_EQ(offers(), 2);
    // A refill makes new button nodes, so comparing this pointer tells whether the list was
    // rebuilt even when slot 11 shows the same banner again.
    gfx::Node* before = slot(menu, 11)->getChildByTag(82);
    menu->checkEmptyList(999, false);
    EXPECT_EQ(slot(menu, 11)->getChildByTag(82), before) << "no button of that sequence: nothing refilled";
    menu->checkEmptyList(5002, false);
    EXPECT_EQ(slot(menu, 11)->getChildByTag(82), before) << "still one to buy";
    // One purchase reaches the limit of one for event 5002. This only updates the count; the list
    // changes with the refreshItem call that follows.
    global->GetMyPlayerInfo()->onReceiveEventStoreBuyCountUpdate(EVENT_STORE_BUY_COUNT{5002, 0, 1});
    menu->refreshItem(5002);
    EXPECT_NE(slot(menu, 11)->getChildByTag(82), before) << "refilled from scratch";
    EXPECT_EQ(offers(), 1) << "the bought-out offer is left out";
    // The refill replaced the earlier button, so the node has to be read again before the next
    // comparison.
    before = slot(menu, 11)->getChildByTag(82);
    menu->checkEmptyList(5001, true);
    EXPECT_NE(slot(menu, 11)->getChildByTag(82), before) << "flag set: the store sequence matches";
}

TEST_F(LeftMenuTest, TheCumulativeButtonOpensOrRefreshesItsPopup) {
    setCumulative(true);
    cLobbyLeftMenu* menu = makeMenu();
    ASSERT_NE(menu, nullptr);
    // No banner is running, so the button alone makes one used slot and lands in slot 16 - 5 = 11.
    ASSERT_NE(menu->getCumulativeTimeEventButton(), nullptr) << "alone in slot 11";
    EXPECT_EQ(slot(menu, 11)->getChildByTag(83), menu->getCumulativeTimeEventButton());
    cUiPopupLayer* layer = lobby->getPopupLayer();
    ASSERT_NE(layer, nullptr);
    // The popup's layout goes into the same spr directory, and only this test needs it, so it is
    // not part of SetUp.
    ASSERT_TRUE(logintimetest::LobbyInfo().write(dir + "spr/lobby_bg_infor.q7spr"));
    menu->OnCommandCumulativeLoginTime(nullptr, nullptr);
    auto* popup = dynamic_cast<cCumulativeLoginTimePopup*>(layer->getChildByTag(44));
    ASSERT_NE(popup, nullptr);
    // Drops the calls of the first opening; the exact list compared below belongs to the second
    // press alone.
    cCallTrace::clear();
    menu->OnCommandCumulativeLoginTime(nullptr, nullptr);
    EXPECT_EQ(layer->getChildByTag(44), popup) << "the open popup is refreshed, not doubled";
    EXPECT_EQ(cCallTrace::calls(), (std::vector<std::string>{"cCumulativeLoginTimePopup::updateRewards(1)",
                                                              "cCumulativeLoginTimePopup::updateStatus"}));
    // Without this the spr directory would not be empty and rmdir in TearDown would leave it
    // behind.
    std::remove((dir + "spr/lobby_bg_infor.q7spr").c_str());
}

TEST_F(LeftMenuTest, TheLoginTimeMarkGoesToTheButtonWhileOpenAndToTheTabWhileClosed) {
    setCumulative(true);
    cLobbyLeftMenu* menu = makeMenu();
    ASSERT_NE(menu, nullptr);
    auto* button = dynamic_cast<CCQ7UILayer*>(menu->getCumulativeTimeEventButton());
    ASSERT_NE(button, nullptr);
    menu->checkCommandNewLoginTime(true);
    EXPECT_TRUE(button->getControl("<_scene>new")->isVisible());
    menu->checkCommandNewLoginTime(false);
    EXPECT_FALSE(button->getControl("<_scene>new")->isVisible());
    // Exchange entry 72 is ready to claim while switch 47 is on.
    itemstest::ExchangeRows rows(cSingleton<cGlobal>::sharedClass()->getServerTime());
    rows.add({72, 1});
    // The row is added and counted as collected before init, so the exchange system already finds
    // entry 72 complete when it starts.
    itemstest::ExchangeRows::setCollected(72, 2);
    cSingleton<cExchangeSystem>::sharedClass()->init();
    // Link type 5 makes this the banner of the exchange. It is added after the menu was made, so
    // update has to run before the mark can appear.
    addBanner(5, 1, 5);
    menu->update(false);
    EXPECT_TRUE(tabOf(menu)->getControl("<_scene>new")->isVisible()) << "an exchange with a new item and its banner";
    itemstest::ExchangeRows::setSwitch(false);
    // Both reasons for a mark are gone now, the exchange through its switch and the login time
    // through the argument, so the tab's mark has to go out.
    menu->checkCommandNewLoginTime(false);
    EXPECT_FALSE(tabOf(menu)->getControl("<_scene>new")->isVisible());
}
