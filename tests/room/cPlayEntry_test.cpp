// @file The play bar, the play popup and the map roll: the quick-match start, the start hurdle, the command
// delay, the item pricing rules, the game request bytes, the map download check and the recommendation run.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "data/GlobalDataManager.h"
#include "data/GlobalOptionConstants.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "data/cTarnelItemManager.h"
#include "lobby/cGNB_TopUI.h"
#include "lobby/cReqDownloadMAP_Popup.h"
#include "net/cNet.h"
#include "room/cMapSelectLayer.h"
#include "room/cPlayBar.h"
#include "room/cPlayPopup.h"
#include "room/cRoomScene.h"
#include "host/server/cLoginStandIn.h"
#include "support/LoopbackServer.h"
#include "rules/TarnelItemRecords_events.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "rules/TarnelItemRecords_shop.h"
#include "support/SentRecord.h"
#include "text/UtilTablesFixture.h"
#include "clan/cClanManager.h"
#include "core/cCallTrace.h"
#include "data/cTermEventInfo.h"
#include "items/cReqFullMagicChest.h"
#include "social/cInviteWaitPopup.h"
#include "story/CStoryModeManager.h"
#include "story/CStoryModeWorldMap.h"
#include "story/CStorySpecialStageMode.h"
#include "story/CStorySpecialStageModeManager.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/MessageBoxFixture.h"
#include "ui/cSimpleBalloon.h"
#include "ui/selfCloseNodes.h"

namespace {

/// Rows of the item tables that the tests fill directly.
struct EntryItemRows : cTarnelItemManager {
    // The pointer to member is formed through the derived type, which is what gives access to a
    // protected base member, but its type still belongs to cTarnelItemManager. It can therefore be
    // applied to the real manager without a cast, and no EntryItemRows object ever exists. The
    // reference returned is the live table, so a write here is seen at once by the code under
    // test.
    static std::map<int, _ITEM_INFO>& info(cTarnelItemManager* items) { return items->*(&EntryItemRows::m_mapItemInfo); }
    static std::map<int64_t, _TICKET_GROW_DATA>& grow(cTarnelItemManager* items) {
        return items->*(&EntryItemRows::m_mapTicketGrow);
    }
    // The outer key is the term event kind and the inner key is the row. The free draw test fills
    // in default rows, because what matters there is how many rows a kind has.
    static std::map<int, std::map<int, _TERM_DAILY_EVENT_REWARD_ITEM_INFO>>& termRewards(cTarnelItemManager* items) {
        return items->*(&EntryItemRows::m_mapTermDailyReward);
    }
    static std::vector<_ALLRANK_REWARD_INFO>& grades(cTarnelItemManager* items) {
        return items->*(&EntryItemRows::m_vecAllRankRewardPro);
    }
};

// The edges are given in the order left, top, right, bottom, with y growing upwards, so the
// callers pass a top larger than the bottom, for example 400, 250, 500, 200. Swapping the two
// would turn the layer's rectangle upside down.
void entryLayerTrack(q7spr::MultiScene& m, const std::string& name, int l, int t, int r, int b) {
    m.track(name, 4).setScript("", l, t, r, b);
}

// All controls placed this way share scene 0 and differ in name and position. The tests look them
// up by name, so the name has to match the control string exactly, brackets included.
void sceneTrack(q7spr::MultiScene& m, const std::string& name, float x, float y) {
    auto& t = m.track(name, 1);
    t.scene = 0;
    t.hasHeader = true;
    t.header.x = x;
    t.header.y = y;
}

/// A 10032 body: six int32 fields, then the list (int16 count and int32 item ids).
std::string instanceBody(std::vector<int32_t> fields, std::vector<int32_t> items) {
    // The bytes are appended as they lie in memory, without padding or a length in front of the
    // six fields. Six fields and one item give 24 + 2 + 4 = 30 bytes, and an empty list still
    // carries its count, giving 26. Comparing whole strings then checks field order, widths and
    // length in one step.
    std::string body;
    auto put = [&body](int32_t v) { body.append(reinterpret_cast<const char*>(&v), sizeof(v)); };
    for (int32_t v : fields) put(v);
    const int16_t count = static_cast<int16_t>(items.size());
    body.append(reinterpret_cast<const char*>(&count), sizeof(count));
    for (int32_t v : items) put(v);
    return body;
}

// Fixture for the bar, the popup and the roll. They read their state from process-wide singletons,
// so SetUp puts known values there and TearDown takes them out again. A test that changes further
// shared state, such as the room info, has to restore it before it ends.
class PlayEntryTest : public utiltest::UtilTablesFixture {
protected:
    // The base fixture runs first because the tables used below come from it. The scene file must
    // be written before any bar, popup or roll is created. Recording of sent bytes is turned on
    // before the list is cleared, so each test counts its own messages from zero.
    void SetUp() override {
        UtilTablesFixture::SetUp();
        ASSERT_TRUE(writeEntryFile());
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        net->clearSentMessages();
        global = cSingleton<cGlobal>::sharedClass();
        items = tables->getTarnelItem();
        // The inventory is given a pointer to a member of this fixture. TearDown sets it back to
        // null before the fixture is destroyed, otherwise the inventory singleton would keep a
        // dangling pointer into a finished test.
        global->getInventory()->setGlobalDataManager(&options);
        cPlayer* me = global->GetMyPlayerInfo();
        me->UI.userUID = 1001;
        me->UI.UNum = 11;
        me->UI.Gold = 1000;
        // The selected seed has to equal the seedType that addItem writes into its rows. It is
        // also the first field the tests expect in the 10032 body.
        room()->setSelectSeedType(1);
        // Boosters of seed 1: odd/even 501 (gold 100), pay 502 (gold 200), double 503 (gold 300).
        addItem(501, 5, 100);
        addItem(502, 10, 200);
        addItem(503, 9, 300);
        setShieldPrice(40);
    }
    // The managers and the inventory data are dropped before the base fixture is torn down. The
    // static coin display flag is reset as well, since opening the play popup sets it and it would
    // otherwise stay true for the next test.
    void TearDown() override {
        cSingleton<selfCloseNodes>::purgeSharedClass();
        STORYMODE::CStoryModeManager::purgeSharedClass();
        STORYMODE::CStorySpecialStageModeManager::purgeSharedClass();
        cClanManager::purgeSharedClass();
        global->getInventory()->setEventInfo({});
        global->getInventory()->setGlobalDataManager(nullptr);
        cGNB_TopUI::coinDisplayWithIsntanceItem = false;
        UtilTablesFixture::TearDown();
    }
    static cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
    // Adds a row for seed 1, or replaces the row that already has this id. The type places the
    // item in its popup slot: type 5 fills slot 0 (odd/even) and type 9 fills slot 2 (double).
    // Type 10 is the pay booster. Gold is the currency these prices are checked against.
    void addItem(int id, int type, double price) {
        _ITEM_INFO row{};
        row.itemInfoUID = id;
        row.itemType = type;
        row.seedType = 1;
        row.currencyType = 5;
        row.sellPrice = price;
        EntryItemRows::info(items)[id] = row;
    }
    // All six grades, indexed 1 to 6, get the same price, so the shield costs the same whatever
    // grade the player holds. The assign replaces the earlier rows, which lets a test call this
    // again with another price; 0 makes the shield free.
    void setShieldPrice(int price) {
        std::vector<_ALLRANK_REWARD_INFO>& grades = EntryItemRows::grades(items);
        grades.assign(6, _ALLRANK_REWARD_INFO{});
        for (int i = 0; i < 6; ++i) {
            grades[i].nIndex = i + 1;
            grades[i].nShieldPrice = price;
        }
    }
    // Writes one sprite file holding the scenes that the bar, its balloons, the play popup and the
    // map roll look up by name. Positions and sizes are arbitrary but the names and lengths are
    // not: the timing tests count frames against these lengths. Returns whether the file was
    // written, and SetUp stops the test if it was not.
    bool writeEntryFile() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        w.scene("tail", 500).cell(-5, -5, 5, 5, -1, 0).bound(0, {-5, -5}, {5, 5});
        auto& bar = w.multiScene("SelectChannel", 1000);
        bar.bound(0, {0, 0}, {1280, 300});
        // The x position moves on by 60 for each control so that they do not lie on top of each
        // other. The variable is used again below for the popup's buttons.
        float x = 20;
        for (const char* name : {"<scene>bg", "<btn>private", "<btn>team", "<btn>team2", "<btn>close", "<btn>multi_d",
                                 "<btn>specialStage_d", "<_scene>specialStage_d", "<_scene>clan_chest",
                                 "<scene>time_clanchest"}) {
            sceneTrack(bar, name, x, 100);
            x += 60;
        }
        for (const char* name : {"<_text>SS_time", "<_text>time_clanchest", "<_text>Arena", "<text>clan_chest_",
                                 "<text>explain"})
            utiltest::TextTrack(bar, name, 10, 250, 300, 220);
        for (const char* name : {"<_layer>balloon01", "<_layer>balloon02", "<_layer>balloon03", "<_layer>balloonteam",
                                 "<_layer>hot_balloon", "<layer>hot_time", "<_layer>ranking"})
            entryLayerTrack(bar, name, 400, 250, 500, 200);
        // The four balloon kinds share one layout. Each needs a "<text>body" track, because
        // balloonIn reads the shown text from that control.
        for (const char* name : {"help_balloon", "Hot_time_balloon", "balloon_guide", "balloon_fortuneCard"}) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {120, 60});
            m.track("<bound>", 4).setScript("<bound>", 0, 60, 120, 0);
            msgbox_test::balloonFrameTracks(m);
            utiltest::TextTrack(m, "<text>body", 10, 50, 110, 10);
        }
        // The reveal lasts 1000 ms and its view point lies at 400 ms. The reveal test relies on
        // both numbers: the card is still hidden after 0.2 s, drawn after 0.5 s, and the effect is
        // gone after 1.1 s.
        auto& reveal = w.multiScene("select_map_cardeft2", 1000);
        reveal.bound(0, {0, 0}, {100, 100});
        reveal.track("card_view_point", 4).setScript("", 0, 0, 0, 0, 400);
        // The map roll: its main scene, two roll layers of 0.45 s and the slot UI.
        auto& main = w.multiScene("MapRoll_Main", 1000);
        main.bound(0, {0, 0}, {900, 500});
        entryLayerTrack(main, "<layer>rolling", 0, 500, 900, 0);
        for (const char* name : {"<btn>arrow_01", "<btn>arrow_02"}) sceneTrack(main, name, 450, 20);
        for (const char* name : {"<layer>arrow_01", "<layer>arrow_02", "<layer>MapSelectEft"})
            entryLayerTrack(main, name, 0, 40, 40, 0);
        // Both roll layers carry the same six slots, a holder and a background for left, centre
        // and right. Their length of 450 ms decides how long a roll lasts, so changing it also
        // changes the frame counts that the roll tests need.
        for (const char* roll : {"MapRoll_Left", "MapRoll_Right"}) {
            auto& m = w.multiScene(roll, 450);
            m.bound(0, {0, 0}, {900, 500});
            for (const char* slot : {"<_layer>left", "<_layer>left_bg", "<_layer>center", "<_layer>center_bg",
                                     "<_layer>right", "<_layer>right_bg"})
                entryLayerTrack(m, slot, 0, 400, 250, 0);
        }
        auto& slotUi = w.multiScene("Map_Layer", 1000);
        slotUi.bound(0, {0, 0}, {250, 400});
        for (const char* name : {"<scene>lock", "<btn>guide", "<scene>bg_2", "<btn>map", "<scene>i_special_time"})
            sceneTrack(slotUi, name, 100, 100);
        for (const char* name : {"<_text>lock", "<text>map_name"}) utiltest::TextTrack(slotUi, name, 10, 60, 240, 40);
        for (const char* name : {"<layer>img", "<_layer>map01", "<layer>specialtimeeft", "<layer>balloon",
                                 "<layer>balloon_guide"})
            entryLayerTrack(slotUi, name, 0, 400, 250, 0);
        // The popup has a variant with the shield and one without. Both get the full set of
        // controls, so a test can look up the same names whichever variant is opened.
        for (const char* scene : {"select_map", "select_map_noshield"}) {
            auto& popup = w.multiScene(scene, 1000);
            popup.bound(0, {0, 0}, {1000, 600});
            x = 20;
            for (const char* name : {"<btn>OK", "<btn>OK_d", "<btn>close", "<btn>item_01", "<btn>item_02",
                                     "<btn>item_03", "<btn>item_04", "<_scene>check01", "<_scene>check02",
                                     "<btn>buy", "<btn>buy_gold", "<_scene>chance_card"}) {
                sceneTrack(popup, name, x, 100);
                x += 40;
            }
            for (const char* name : {"<layer>balloonok", "<layer>balloon_guide", "<layer>balloon_fortune",
                                     "<layer>card_effect", "<_layer>cards"})
                entryLayerTrack(popup, name, 500, 300, 600, 200);
            utiltest::TextTrack(popup, "<text>title", 10, 590, 400, 560);
            utiltest::TextTrack(popup, "<_text>amount01", 10, 50, 100, 30);
        }
        return writeSpr("spr/SelectChannel.q7spr", w);
    }
    /// Bodies of the sent messages with the id.
    std::vector<std::string> sent(int id) {
        // Collects the bodies in the order they were sent, with the message header cut off. The
        // bytes are there because SetUp turned recording on. An id that was not sent gives an
        // empty vector, which is how the tests show that a command was refused.
        std::vector<std::string> bodies;
        for (const cNet::SentMessage& m : net->getSentMessages())
            if (m.id == id) bodies.push_back(m.bytes.substr(CCommMsg::kHeaderSize));
        return bodies;
    }
    /// A bar on the lobby, slid in.
    cPlayBar* showBar() {
        // The bar refuses commands while it slides in, so 40 frames of 0.02 s, 0.8 s in all, are
        // stepped before it is returned. The lobby holds the bar afterwards. A test that removes
        // the bar and still wants to read it must take its own reference.
        cPlayBar* bar = cPlayBar::create();
        if (!bar) return nullptr;
        lobby()->addChild(bar, 0, cPlayBar::kTag);
        gfx::test::stepFrames(40, 0.02f);
        return bar;
    }
    // An event counts while its state is 1 and the server time lies between start and end, both in
    // seconds. The fixture keeps no pointer to it; tests that need to change more fields fetch it
    // again by its kind. Give each event its own sequence number.
    void addEvent(int64_t seq, int kind, int state, int64_t start, int64_t end) {
        cEventInfo* e = new cEventInfo();
        e->GetEventInfo().EVENT_SEQ = seq;
        e->GetEventInfo().KIND = kind;
        e->GetEventInfo().STATE = state;
        e->GetEventInfo().START_DATETIME = start;
        e->GetEventInfo().END_DATETIME = end;
        global->getInventory()->AddEventInfo(e);
    }
    // Gives null when no child has the popup's tag and also when the child with that tag is of
    // another type, so a null result means that the play popup is not open.
    cPlayPopup* shownPopup() { return dynamic_cast<cPlayPopup*>(popups()->getChildByTag(cPlayPopup::kTag)); }

    cGlobal* global = nullptr;
    cTarnelItemManager* items = nullptr;
    // Balance options handed to the inventory in SetUp. Tests set options 136 and 137 here, the
    // level window in which boosters are free.
    GlobalDataManager options;
};

// ---- play bar ----

TEST_F(PlayEntryTest, QuickMatchBelowTheQuickMatchLevelSendsTheRequestAtOnceWithoutThePopup) {
    // The value comes first and the option number second. Option 61 holds the quick-match level,
    // so with 10 a level 1 player gets the direct start and not the popup.
    tables->setClientOption(10, 61);  // level 1 is below
    global->setUseODDItem(501);
    cPlayBar* bar = showBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar, cPlayBar::Bar);
    // OnCommand takes the control name through a pointer to non-const data, so the const of the
    // literal is cast away. The other tests send their commands in the same way.
    bar->OnCommand(nullptr, const_cast<char*>("<btn>private"));
    const std::vector<std::string> requests = sent(10032);
    ASSERT_EQ(1u, requests.size());
    // The fields are seed 1, map 0, outside a room, no shield, single game and two players. Item
    // 501 is in the list because it was marked before the bar was created.
    EXPECT_EQ(instanceBody({1, 0, 0, 0, 0, 2}, {501}), requests[0]);
    EXPECT_EQ(nullptr, shownPopup());
    EXPECT_TRUE(room()->isQuickMatch());
    EXPECT_TRUE(bar->getPlayStarted());
}

TEST_F(PlayEntryTest, QuickMatchFromTheBarReachesTheMatchingSceneThroughTheStandIn) {
    standin::LoginStandIn server;
    // The loading scene is replaced by a recording one, so reaching it can be checked without
    // running it. The room scene is swapped the other way: its entry is removed and the real
    // cRoomScene is inserted, because the path from the server's answer to the loading scene runs
    // through it.
    registerRecording({SCENE_INGAMELOADING});
    manager->_RemoveScene(SCENE_ROOM);
    manager->_InsertScene(SCENE_ROOM, cRoomScene::scene());
    net->setServerConnected(false);
    global->setIsLogin(true);
    net->startPacketProcess();
    net->connectToGameServer("127.0.0.1", server.gamePort());
    auto until = [&](const std::function<bool()>& done) {
        return loopback::pumpUntil(
            [&] {
                server.poll(1);
                gfx::test::stepFrame(0.02f);
            },
            done, 1000);
    };
    // Both ends must see the connection before the command is sent: the server has accepted its
    // client and the client regards its socket as usable.
    ASSERT_TRUE(until([&] { return server.hasClient(1) && net->checkServerScoket(); }));
    tables->setClientOption(10, 61);
    cPlayBar* bar = showBar();
    ASSERT_NE(bar, nullptr);
    bar->OnCommand(nullptr, const_cast<char*>("<btn>private"));
    ASSERT_TRUE(until([&] { return manager->getCurSceneID() == SCENE_INGAMELOADING; }));
    // 10032 at once, 9005 without Secret (quick flag 1), the room stored from 16009.
    EXPECT_EQ(instanceBody({1, 0, 0, 0, 0, 2}, {}), server.last(10032));
    // The 9005 body is one byte, the quick flag, followed by the raw ROOMINFO. The size is
    // asserted first because the next two lines index into the string, and the Secret field is
    // found by its offset plus that one byte.
    const std::string create = server.last(9005);
    ASSERT_GE(create.size(), 1u + sizeof(ROOMINFO));
    EXPECT_EQ(1, create[0]);
    EXPECT_EQ(0, create[1 + offsetof(ROOMINFO, Secret)]);
    EXPECT_EQ(77, room()->getRoomInfo()->RoomNum);
    net->CloseAllSocket(true);
    server.closeClients();
}

// The level limit is inclusive: a level 1 player with the limit at 1 already gets the popup. The
// popup sends nothing by itself, so there is still no 10032 at the end.
TEST_F(PlayEntryTest, QuickMatchAtTheLevelOpensThePlayPopupAndTwoQuickTapsRunOnlyTheFirst) {
    tables->setClientOption(1, 61);
    cPlayBar* bar = showBar();
    ASSERT_NE(bar, nullptr);
    bar->OnCommand(nullptr, const_cast<char*>("<btn>private"));
    ASSERT_NE(shownPopup(), nullptr);
    EXPECT_TRUE(cGNB_TopUI::coinDisplayWithIsntanceItem);
    // A team tap within 0.3 s is dropped: the room choices stay those of the quick match.
    bar->OnCommand(nullptr, const_cast<char*>("<btn>team"));
    EXPECT_EQ(0, room()->getSelectGameType());
    EXPECT_TRUE(room()->isQuickMatch());
    // 16 frames of 0.02 s are 0.32 s, just beyond the 0.3 s command delay. Other tests step the
    // same 16 frames between two commands for this reason.
    gfx::test::stepFrames(16, 0.02f);
    bar->OnCommand(nullptr, const_cast<char*>("<btn>team"));
    EXPECT_EQ(1, room()->getSelectGameType());
    EXPECT_EQ(4, room()->getSelectMaxUser());
    EXPECT_FALSE(room()->isQuickMatch());
    EXPECT_EQ(0u, sent(10032).size());
}

// The hurdle needs two things together: the day's game count has reached its limit and the reset
// date still lies ahead. getStartHurdle then gives 2, and the quick match opens a request where it
// would have sent its message.
TEST_F(PlayEntryTest, TheStartHurdleStopsQuickMatchAndASecondTapWhileItIsOpenDoesNothing) {
    tables->setClientOption(10, 61);
    cPlayer* me = global->GetMyPlayerInfo();
    me->UI.nDayForGameCount = TYPE_DAY_FOR_GAMEMONEY_GAMECOUNT;
    me->UI.nDayForGameCount_ResetDate = global->getServerTime() + 3600;
    EXPECT_EQ(2, cPlayBar::getStartHurdle());
    cPlayBar* bar = showBar();
    ASSERT_NE(bar, nullptr);
    bar->OnCommand(nullptr, const_cast<char*>("<btn>private"));
    EXPECT_NE(nullptr, popups()->getChildByTag(tagChestFullContinueGamePop));
    EXPECT_EQ(0u, sent(10032).size());
    // The delay has passed here, so the second tap is not dropped for being too quick. What stops
    // it is the request that is still open.
    gfx::test::stepFrames(16, 0.02f);
    bar->OnCommand(nullptr, const_cast<char*>("<btn>private"));
    EXPECT_EQ(0u, sent(10032).size());
    // After the reset date there is no hurdle.
    me->UI.nDayForGameCount_ResetDate = global->getServerTime();
    EXPECT_EQ(0, cPlayBar::getStartHurdle());
}

// Level 1 is below the 5 set for option 58, so the lock overlay of the multi entry must be
// visible. The bar is built by hand here, without showBar, because the test looks at the state
// before the slide has ended.
TEST_F(PlayEntryTest, TheBarSlidesInLocksEntriesBelowTheirLevelAndLeavesWithItsTimers) {
    tables->setClientOption(5, 58);
    cPlayBar* bar = cPlayBar::create();
    ASSERT_NE(bar, nullptr);
    // Closing takes the bar out of the lobby, which may hold the last reference. This one keeps
    // the object alive for the checks that follow the removal.
    gfx::RefPtr<cPlayBar> keep(bar);
    lobby()->addChild(bar, 0, cPlayBar::kTag);
    EXPECT_TRUE(bar->getDisableCommandTouch());
    EXPECT_TRUE(bar->getControl("<btn>multi_d")->isVisible());
    EXPECT_EQ(1, room()->getSelectSeedType());
    gfx::test::stepFrames(40, 0.02f);
    EXPECT_FALSE(bar->getIsAnimation());
    EXPECT_FALSE(bar->getDisableCommandTouch());
    bar->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    EXPECT_TRUE(bar->getIsAnimation());
    bar->hideLayer();  // ignored while sliding
    // 15 frames are 0.3 s, enough for the slide out. The bar then leaves its parent and clears the
    // static Bar pointer, so other code no longer finds a bar that is gone.
    gfx::test::stepFrames(15, 0.02f);
    EXPECT_EQ(nullptr, bar->getParent());
    EXPECT_EQ(nullptr, cPlayBar::Bar);
    EXPECT_FALSE(bar->isHotTimeRunning());
}

TEST_F(PlayEntryTest, HotTimeEventsChooseTheBannerAndItsTimerStopsAtTheEndOrWithTheBar) {
    const int64_t now = global->getServerTime();
    struct Case {
        std::vector<int> kinds;
        const char* scene;
    };
    // Kind 147 alone gives the special banner, and together with a bonus event such as 21 the
    // combined one. Kinds 21 and 22 without 147 give the plain hot time banner. With no event the
    // scene is null, which EXPECT_STREQ accepts as equal to a null expectation.
    const Case cases[] = {{{}, nullptr},
                          {{147}, "Reward_Special_time"},
                          {{147, 21}, "Reward_hot_special"},
                          {{21, 22}, "Reward_hot_time"}};
    int64_t seq = 1;
    for (const Case& c : cases) {
        global->getInventory()->setEventInfo({});
        for (int kind : c.kinds) addEvent(seq++, kind, 1, now - 10, now + 5);
        const char* scene = cPlayBar::hotTimeScene(cPlayBar::hotTimeBits(nullptr));
        EXPECT_STREQ(c.scene, scene) << c.kinds.size();
    }
    // A stopped event (state 0) and one not yet started do not count.
    global->getInventory()->setEventInfo({});
    addEvent(seq++, 21, 0, now - 10, now + 5);
    addEvent(seq++, 3, 1, now + 10, now + 50);
    EXPECT_EQ(0, cPlayBar::hotTimeBits(nullptr));

    // The timer runs while the event lasts (stepped server time) and stops itself at its end.
    global->getInventory()->setEventInfo({});
    addEvent(seq++, 22, 1, now - 10, now + 2);
    cPlayBar* bar = showBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isHotTimeRunning());
    // The server time is moved beyond the event's end at now + 2. 60 frames are 1.2 s, so the
    // timer gets its next tick, sees the end and stops itself.
    global->setServerTime(now + 3);
    gfx::test::stepFrames(60, 0.02f);
    EXPECT_FALSE(bar->isHotTimeRunning());
    // A running timer dies with the bar.
    global->setServerTime(now);
    bar->removeFromParent();
    cPlayBar* second = showBar();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isHotTimeRunning());
    gfx::RefPtr<cPlayBar> keep(second);
    second->removeFromParent();
    EXPECT_FALSE(second->isHotTimeRunning());
    EXPECT_EQ(nullptr, cPlayBar::Bar);
}

// ---- play popup ----

TEST_F(PlayEntryTest, FreeItemsFollowTheLevelWindowTheVipTicketAndTheShieldPrice) {
    // Each case changes one source of free items. The window 1 to 3 contains level 1 and frees the
    // three boosters but not the shield, which is free when its own price is 0. A window of 0 to 0
    // leaves level 1 outside.
    cPlayPopup* popup = cPlayPopup::show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(501, popup->getItemUid(0));
    EXPECT_EQ(503, popup->getItemUid(2));
    struct Case {
        const char* what;
        int windowFrom, windowTo;  // balance options 136, 137 of the room's seed
        int vipField;              // -1 none, else the growth row field set
        int shieldPrice;
        bool free[4];
    };
    const Case cases[] = {
        {"nothing free", 0, 0, -1, 40, {false, false, false, false}},
        {"level window", 1, 3, -1, 40, {true, true, true, false}},
        {"vip odd/even", 0, 0, 88, 40, {true, false, false, false}},
        {"vip double", 0, 0, 90, 40, {false, false, true, false}},
        {"shield free", 0, 0, -1, 0, {false, false, false, true}},
    };
    // The room info is filled so that the player counts as being in a room, because the level
    // window is then read for the room's seed. It is shared state and is zeroed at the end of the
    // test.
    ROOMINFO* info = room()->getRoomInfo();
    info->RoomNum = 3;
    info->nUniqueKey = 4;
    info->seedType = 1;
    for (const Case& c : cases) {
        options.SetOptionData(1, 136, c.windowFrom);
        options.SetOptionData(1, 137, c.windowTo);
        EntryItemRows::grow(items).clear();
        // Subscription 6 has to match the ticket kind of the growth row, which is stored under the
        // key 6 * 10 = 60. The table is cleared for each case so that a row from an earlier case
        // does not free an item in a later one.
        global->GetMyPlayerInfo()->UI.SubScription_info.SubscriptionID = c.vipField < 0 ? 0 : 6;
        if (c.vipField >= 0) {
            _TICKET_GROW_DATA grow{};
            grow.nTicketKind = 6;
            const int32_t one = 1;
            // The field is addressed by its index as a 4 byte integer from the start of the
            // struct: 88 is byte 352 and 90 is byte 360. Adding a member in front of them would
            // move these indices. memcpy writes the value without an aliasing problem.
            std::memcpy(reinterpret_cast<char*>(&grow) + c.vipField * 4, &one, sizeof(one));
            EntryItemRows::grow(items)[6 * 10] = grow;
        }
        setShieldPrice(c.shieldPrice);
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(c.free[slot], popup->isEnableFreeBuyItem(slot)) << c.what << " slot " << slot;
    }
    std::memset(info, 0, sizeof(ROOMINFO));
}

TEST_F(PlayEntryTest, ATickThePlayerCannotPayStaysOffAndLeavesTheMarkCleared) {
    // checkItem returns true when the player cannot pay, not when the tick succeeds. With 250 gold
    // the first booster fits (100), the second would make 300 and is refused, and the shield fits
    // again with 140. The refused mark returns to -1, so its price does not count in later checks.
    global->GetMyPlayerInfo()->UI.Gold = 250;
    cPlayPopup* popup = cPlayPopup::show();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->checkItem(0, true));  // 100 of 250
    EXPECT_TRUE(popup->isTicked(0));
    EXPECT_EQ(501, global->getUseODDItem());
    EXPECT_TRUE(popup->checkItem(1, true));  // 100 + 200 > 250
    EXPECT_FALSE(popup->isTicked(1));
    EXPECT_EQ(-1, global->getUseWithDrawBooster());
    EXPECT_FALSE(popup->checkItem(3, true));  // the shield: 100 + 40
    EXPECT_EQ(1, global->getRankingShield_flag());
    EXPECT_FALSE(popup->checkItem(5, true)) << "slots above 3 are ignored";
}

TEST_F(PlayEntryTest, StartSendsTheMarkedItemsOutsideAndTheRoomsValuesInsideARoom) {
    // The marks are global state that the popup picks up when it opens. A mark of -1 means not
    // chosen, so 502 is missing from the expected list, while the shield travels as a field of its
    // own and not as an item.
    global->setUseODDItem(501);
    global->setUseDiceBooster(503);
    global->setUseWithDrawBooster(-1);
    global->setRankingShield_flag(1);
    room()->setRoomInfo(0, 3);
    room()->setSelectMapKind(0, false);
    cPlayPopup* popup = cPlayPopup::show();
    ASSERT_NE(popup, nullptr);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>OK"));
    // Seed 1, map 0, outside, shield, single, three, then odd/even and double.
    ASSERT_EQ(1u, sent(10032).size());
    EXPECT_EQ(instanceBody({1, 0, 0, 1, 0, 3}, {501, 503}), sent(10032)[0]);

    // Inside a room the team flag and the player count come from the room info and no longer from
    // the choices made outside. The third field changes from 0 to 1, and the last two become team
    // game and four players. The marked items stay the same.
    ROOMINFO* info = room()->getRoomInfo();
    info->RoomNum = 3;
    info->nUniqueKey = 4;
    info->mapKind = 0;
    info->cTeamFlag = 1;
    info->MaxUserNum = 4;
    gfx::test::stepFrames(16, 0.02f);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>OK"));
    ASSERT_EQ(2u, sent(10032).size());
    EXPECT_EQ(instanceBody({1, 0, 1, 1, 1, 4}, {501, 503}), sent(10032)[1]);
    std::memset(info, 0, sizeof(ROOMINFO));
}

TEST_F(PlayEntryTest, AMissingMapAsksForTheDownloadAndSendsOnlyWhenAccepted) {
    global->getContentManager().insert("map_4", false);  // listed, never installed
    // The map is chosen again after the popup is shown, because opening it selects the saved map
    // kind and would replace this choice.
    room()->setSelectMapKind(4, false);
    cPlayPopup* popup = cPlayPopup::show();
    ASSERT_NE(popup, nullptr);
    room()->setSelectMapKind(4, false);
    popup->OnCommandPlay();
    auto* ask = dynamic_cast<cReqDownloadMAP_Popup*>(popups()->getChildByTag(cReqDownloadMAP_Popup::kTag));
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(4, ask->getMapKind());
    // Closing with false is the refusal and must send nothing. The second prompt is closed with
    // true, and that alone sends the request.
    ask->close(false);
    EXPECT_EQ(0u, sent(10032).size());
    gfx::test::stepFrames(60, 0.02f);  // the closed prompt leaves its layer
    popup->OnCommandPlay();
    ask = dynamic_cast<cReqDownloadMAP_Popup*>(popups()->getChildByTag(cReqDownloadMAP_Popup::kTag));
    ASSERT_NE(ask, nullptr);
    ask->close(true);
    EXPECT_EQ(1u, sent(10032).size());
}

TEST_F(PlayEntryTest, GoldCardsAreBoughtWithTheMarkedItemsCostAndTheAngelCardDisablesBoth) {
    // The angel card costs 300 and the marked booster 100, together 400 of the 1000 gold, so the
    // first purchase goes through. With 150 gold the random card would need 100 + 100 = 200 and is
    // refused, although the card alone could be paid.
    addItem(cPlayPopup::kAngelCard, 0, 300);
    addItem(cPlayPopup::kRandomCardFirst, 0, 100);
    global->setUseODDItem(501);  // 100 marked
    cPlayPopup* popup = cPlayPopup::show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(100, popup->markedCost(5));
    popup->OnCommand(nullptr, const_cast<char*>("<btn>buy"));
    // 9012: my user number, the angel card, one, then three zero flags.
    ASSERT_EQ(1u, sent(9012).size());
    std::string body;
    for (int32_t v : {11, cPlayPopup::kAngelCard, 1}) body.append(reinterpret_cast<const char*>(&v), sizeof(v));
    body.append(3, '\0');
    EXPECT_EQ(body, sent(9012)[0]);
    // Not enough gold for the random card with the marked booster: nothing is sent.
    global->GetMyPlayerInfo()->UI.Gold = 150;
    gfx::test::stepFrames(16, 0.02f);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>buy_gold"));
    EXPECT_EQ(1u, sent(9012).size());
    // Holding the angel card disables both purchases.
    global->GetMyPlayerInfo()->UI.RandomGoldCardID = cPlayPopup::kAngelCardId;
    popup->UpdateGoldCard();
    EXPECT_FALSE(popup->getControl("<btn>buy")->isVisible());
    EXPECT_FALSE(popup->getControl("<btn>buy_gold")->isVisible());
    // The gold is raised far above the prices so that a lack of money cannot be the reason for the
    // refusal. The two handlers are called directly, since a hidden button would not prove that
    // the purchase itself is blocked.
    global->GetMyPlayerInfo()->UI.Gold = 100000;
    gfx::test::stepFrames(16, 0.02f);
    popup->onCommandAngel();
    popup->onCommandRandom();
    EXPECT_EQ(1u, sent(9012).size());
}

TEST_F(PlayEntryTest, APendingRecommendationBlocksThePopupsCommands) {
    cPlayPopup* popup = cPlayPopup::show();
    ASSERT_NE(popup, nullptr);
    // Any map kind other than -1 marks a recommendation as pending. The map roll sets it back to
    // -1 when its run ends, and until then the popup ignores its commands.
    popup->setRecommendMapKind(2);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>OK"));
    EXPECT_EQ(0u, sent(10032).size());
}

// ---- map roll ----

TEST_F(PlayEntryTest, TheRollWrapsAndStoresTheCentreMap) {
    // The roll is created with -1 and no popup, so no recommendation runs and the player's own
    // steps decide the centre. The list is copied so that the expected kinds stay fixed during the
    // test.
    room()->setSelectMapKind(0, false);
    cMapSelectLayer* roll = cMapSelectLayer::create(-1, nullptr);
    ASSERT_NE(roll, nullptr);
    gfx::RefPtr<cMapSelectLayer> keep(roll);
    lobby()->addChild(roll);
    const std::vector<int32_t> kinds = global->m_EnableMapInfo.m_vecMapKind;
    const int count = static_cast<int>(kinds.size());
    ASSERT_GE(count, 3);
    ASSERT_EQ(count, roll->getMapCount());
    int slots[3];
    // The slots are filled in the order left, centre, right. With the centre at 0 the left
    // neighbour wraps to the last map, for example 4 in a list of five. At least three maps are
    // required so that the three slots show different ones.
    roll->setStageIndex(slots);
    EXPECT_EQ(count - 1, slots[0]);
    EXPECT_EQ(0, slots[1]);
    EXPECT_EQ(1, slots[2]);
    // The index and the room's map change at once, before the animation has finished. That is why
    // they are checked without stepping frames, and why the two steps to the right below both
    // count: from the last map to 0 and on to 1.
    roll->goLeft();
    EXPECT_EQ(count - 1, roll->getCenterIndex());
    EXPECT_EQ(kinds[count - 1], room()->getSelectMapKind());
    gfx::test::stepFrames(50, 0.02f);
    roll->goRight();
    roll->goRight();
    EXPECT_EQ(1, roll->getCenterIndex());
    EXPECT_EQ(kinds[1], room()->getSelectMapKind());
}

TEST_F(PlayEntryTest, TheRecommendationRunTurnsRightToTheMapAndReleasesThePopup) {
    room()->setSelectMapKind(0, false);
    cPlayPopup* popup = cPlayPopup::show();
    ASSERT_NE(popup, nullptr);
    room()->setSelectMapKind(0, false);  // the popup chose the saved map kind
    global->m_EnableMapInfo.Reload();
    ASSERT_GE(global->m_EnableMapInfo.GetMapCount(), 3);
    // Index 2 is two steps to the right of the start at 0. The run therefore has a middle state at
    // index 1, in which the lock of the popup can be checked.
    const int target = global->m_EnableMapInfo.GetMapByIndex(2);
    popup->setRecommendMapKind(target);
    cMapSelectLayer* roll = cMapSelectLayer::create(target, popup);
    ASSERT_NE(roll, nullptr);
    popup->addChild(roll);
    // The first step follows 0.5 s after the opening draw; each roll takes the roll layer's 0.45 s.
    gfx::test::stepFrames(30, 0.02f);
    EXPECT_EQ(1, roll->getCenterIndex());
    EXPECT_EQ(target, popup->getRecommendMapKind());
    popup->OnCommand(nullptr, const_cast<char*>("<btn>OK"));
    EXPECT_EQ(0u, sent(10032).size()) << "the popup is locked while the roll turns";
    gfx::test::stepFrames(100, 0.02f);
    EXPECT_EQ(2, roll->getCenterIndex());
    EXPECT_EQ(-1, roll->getRecommendMapKind());
    EXPECT_EQ(-1, popup->getRecommendMapKind());
    EXPECT_EQ(target, room()->getSelectMapKind());
}

TEST_F(PlayEntryTest, ARecommendedMapOutsideTheListEndsTheRunAfterOneFullTurn) {
    room()->setSelectMapKind(0, false);
    cPlayPopup* popup = cPlayPopup::show();
    ASSERT_NE(popup, nullptr);
    room()->setSelectMapKind(0, false);
    // Kind 7 is not in the list, so no step can reach it. Without a limit of one full turn the
    // roll would go round forever and the popup would stay locked.
    popup->setRecommendMapKind(7);
    cMapSelectLayer* roll = cMapSelectLayer::create(7, popup);
    ASSERT_NE(roll, nullptr);
    popup->addChild(roll);
    gfx::test::stepFrames(500, 0.02f);  // 10 s: a full turn of the list takes under 8 s
    EXPECT_EQ(-1, popup->getRecommendMapKind());
    EXPECT_EQ(0, roll->getCenterIndex()) << "one full turn ends where it began";
    // Another 2 s are stepped to show that the run has really ended and is not merely between two
    // steps.
    const int index = roll->getCenterIndex();
    gfx::test::stepFrames(100, 0.02f);
    EXPECT_EQ(index, roll->getCenterIndex());
}


// ---- play bar: special stage, golden key, arena, story, hurdle and closing ----

/// The text of the first balloon shown inside the node, or "" when none.
std::string balloonIn(gfx::Node* node) {
    // Looks at the direct children and returns the text of the first balloon found, so tests
    // remove an old balloon before checking a new one. A balloon without its text control gives
    // "?", which keeps that failure apart from having no balloon at all.
    if (!node) return "";
    for (gfx::Node* child : node->getChildren())
        if (auto* balloon = dynamic_cast<cSimpleBalloon*>(child)) {
            CCQ7Font* text = balloon->getControlAsCCQ7Font("<text>body");
            return text ? text->getText().c_str() : "?";
        }
    return "";
}

TEST_F(PlayEntryTest, AClosedSpecialStageExplainsItsOpeningStageAndTheTimerResetsTheDayAtItsEnd) {
    loadTexts({{"mg5300", "After ##NUM1##-##NUM2##"}, {"mg5138", "Left "}});
    cPlayBar* bar = showBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->getControl("<_text>SS_time")->isVisible()) << "no special mode open";
    bar->OnCommand(nullptr, const_cast<char*>("<btn>specialStage_d"));
    // The opening stage is one number, chapter times 1000 plus stage. A value of 1020 would read
    // "After 1-20", since 1020 / 1000 is 1 and 1020 % 1000 is 20. Taking it from the tables keeps
    // the test independent of the actual value.
    const int open = tables->GetOpenStorySpecialMode(-1);
    EXPECT_EQ("After " + std::to_string(open / 1000) + "-" + std::to_string(open % 1000),
              balloonIn(bar->getControl("<_layer>balloon03")));

    // The timer: before the end it shows the time left, after it the day starts over.
    auto* specials = STORYMODE::CStorySpecialStageModeManager::sharedClass();
    auto* story = STORYMODE::CStoryModeManager::sharedClass();
    const int64_t now = global->getServerTime();
    specials->setEndTime(now + 3600);
    // The timer's method is called directly, which avoids waiting for a tick. The text is checked
    // for its prefix, position 0 of "Left ", because the remaining time behind it depends on the
    // clock.
    bar->UpdatespecialStageleftTime(1.0f);
    CCQ7Font* left = bar->getControlAsCCQ7Font("<_text>SS_time");
    EXPECT_TRUE(left->isVisible());
    EXPECT_EQ(0u, std::string(left->getText().c_str()).find("Left "));
    _stSTORY_STAGE_INFO played{};
    played.nStage = 1001;
    played.nDayCount = 3;
    story->AddStageInfo(&played);

    Q7SprWriter pickerUi;  // the picker's own scene
    pickerUi.sheet(32, 16);
    pickerUi.multiScene("SpecialStage_ui", 1000).bound(0, {0, 0}, {400, 300});
    ASSERT_TRUE(writeSpr("spr/Map_ui.q7spr", pickerUi));
    gfx::test::stepFrames(16, 0.02f);
    bar->OnCommandStorySpecialStageMode(true);
    auto* picker = dynamic_cast<CStorySpecialStageMode*>(popups()->getChildByTag(tagStoryMode_WorldMap_SpecialStagePop));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(1, picker->getPrevModeCountForTest()) << "restored to the stage played last";
    // One second past the end is enough for the timer to start the next day. It hides the time,
    // sets the plays of stage 1001 from 3 back to 0, makes a new list with a later end and tells
    // the picker that is still open to redraw.
    specials->setEndTime(now - 1);
    bar->UpdatespecialStageleftTime(1.0f);
    EXPECT_FALSE(left->isVisible());
    EXPECT_EQ(0, story->GetStageInfo(1001)->nDayCount) << "today's plays start over";
    EXPECT_GT(specials->getEndTime(), now) << "the day's list was made again: it ends at the next midnight";
    EXPECT_GE(specials->getNeedWeek(), 1);
    EXPECT_EQ(1, picker->getAfterChargeCountForTest()) << "the open picker redraws";
}

TEST_F(PlayEntryTest, LockBalloonsOfQuickMatchStoryAndTeamNameTheirLevelOnlyBelowIt) {
    loadTexts({{"mg11032", "Opens at ##CHANNELOPENLV##"}});
    gfx::RefPtr<cPlayBar> bar(showBar());
    ASSERT_TRUE(bar);
    // Each row ties a level option to the balloon's anchor, the method that shows it and the
    // command that leads to the same method. Option 58 belongs to the multi entry, 59 to the story
    // and 51 to the team game.
    const struct {
        int option;
        const char* anchor;
        void (cPlayBar::*view)();
        const char* command;
    } rows[] = {
        {58, "<_layer>balloon01", &cPlayBar::viewMulitIrestricted, "<btn>multi_d"},
        {59, "<_layer>balloon02", &cPlayBar::viewStagerestricted, "<btn>saga_d"},
        {51, "<_layer>balloonteam", &cPlayBar::viewMultiTeamresticted, "<btn>team2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.anchor);
        gfx::Node* anchor = bar->getControl(row.anchor);
        ASSERT_NE(anchor, nullptr);
        // The player is level 1, so a limit of 1 shows nothing and 7 shows the balloon. The
        // command is tried with 9, a different number, so a balloon left over from the direct call
        // could not pass. The option goes back to 0 at the end of the row.
        tables->setClientOption(1, row.option);
        (bar.get()->*row.view)();
        EXPECT_EQ("", balloonIn(anchor)) << "open at the player's level";
        tables->setClientOption(7, row.option);
        (bar.get()->*row.view)();
        EXPECT_EQ("Opens at 7", balloonIn(anchor));
        anchor->removeAllChildren();
        tables->setClientOption(9, row.option);
        bar->OnCommand(nullptr, const_cast<char*>(row.command));
        EXPECT_EQ("Opens at 9", balloonIn(anchor)) << "the lock overlay's command shows the same balloon";
        anchor->removeAllChildren();
        tables->setClientOption(0, row.option);
    }
}

TEST_F(PlayEntryTest, ASecondInitOfTheBarOrThePopupBuildsNothingAgain) {
    gfx::RefPtr<cPlayBar> bar(cPlayBar::create());
    ASSERT_TRUE(bar);
    const size_t barChildren = bar->getChildrenCount();
    // The build locks the command touch. Clearing the lock first makes a second build visible,
    // because it would set the lock again even if the number of children happened to stay the
    // same.
    bar->setDisableCommandTouch(false);
    EXPECT_TRUE(bar->init());
    EXPECT_EQ(barChildren, bar->getChildrenCount());
    EXPECT_FALSE(bar->getDisableCommandTouch()) << "the lock the build sets is not set again";

    gfx::RefPtr<cPlayPopup> popup(cPlayPopup::create());
    ASSERT_TRUE(popup);
    const size_t popupChildren = popup->getChildrenCount();
    EXPECT_TRUE(popup->init());
    EXPECT_EQ(popupChildren, popup->getChildrenCount());
}

TEST_F(PlayEntryTest, WithoutANewlyOpenedMapTheMapOptionCheckSelectsTheSavedRoomMap) {
    gfx::RefPtr<cPlayPopup> popup(cPlayPopup::create());
    ASSERT_TRUE(popup);
    cOption* option = global->getOption();
    ASSERT_NE(option, nullptr);
    // With no recommendation, and no map newly opened at this level, the check falls back to the
    // saved option. The room starts at map 0 and the option holds 2, so the selected kind shows
    // that the saved value was really applied.
    popup->SetRecommandMapKind(-1);
    option->setRoomMapType(2);
    room()->setSelectMapKind(0, false);
    popup->setMapOptionCheck();
    EXPECT_EQ(-1, popup->getRecommendMapKind()) << "level 1 opens no map of its own";
    EXPECT_EQ(2, room()->getSelectMapKind());
}

TEST_F(PlayEntryTest, TheGoldenKeyChestShowsWhileItsRewardCanBeTakenAndItsTimerStopsItself) {
    const int64_t now = global->getServerTime();
    addEvent(1, 143, 1, now - 10, now + 100);
    // The limit for taking the reward lies before the end of the event, at now + 2 against now +
    // 100. This separates the two: the event is still running when the chest has to give way to
    // the explanation.
    global->getInventory()->GetEventInfoByKind(143)->GetEventInfo().GET_LIMIT_DATETIME = now + 2;
    cClanManager::sharedClass();  // the bar asks the clan state whether the event runs
    loadTexts({{"mgi11066", "Chest "}});
    cPlayBar* bar = showBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->getControl("<_scene>clan_chest")->isVisible());
    EXPECT_FALSE(bar->getControl("<text>explain")->isVisible());
    EXPECT_EQ(0u, std::string(bar->getControlAsCCQ7Font("<_text>time_clanchest")->getText().c_str()).find("Chest "));
    global->setServerTime(now + 2);  // the limit is reached: the explanation replaces the chest
    gfx::test::stepFrames(60, 0.02f);
    EXPECT_FALSE(bar->getControl("<_scene>clan_chest")->isVisible());
    EXPECT_TRUE(bar->getControl("<text>explain")->isVisible());
    // At this time the reward could be taken again, so a timer still running would bring the chest
    // back. It stays hidden, which proves that the timer has stopped and is not just waiting.
    global->setServerTime(now);
    gfx::test::stepFrames(60, 0.02f);
    EXPECT_FALSE(bar->getControl("<_scene>clan_chest")->isVisible()) << "the timer stopped itself";
}

TEST_F(PlayEntryTest, HotTimeBalloonKeysFollowTheBonusEventsAndShowTheBonus) {
    // Three bits select the text, so 1 to 7 each have their own key. 0 has no event to explain and
    // 8 lies outside the range, and both give null.
    const struct {
        int bits;
        const char* key;
    } keys[] = {{0, nullptr},      {1, "mg14044"}, {2, "mg14045"}, {3, "mg14041"}, {4, "mg14046"},
                {5, "mg14042"},    {6, "mg14043"}, {7, "mg14040"}, {8, nullptr}};
    for (const auto& k : keys) EXPECT_STREQ(k.key, cPlayBar::hotTimeBalloonKey(k.bits)) << k.bits;
    const int64_t now = global->getServerTime();
    // Events 21 and 22 together give the bits 5 and with them the key mg14042. That key has the
    // text loaded for it, and its placeholder is filled with the events' bonus of 30.
    addEvent(1, 21, 1, now - 10, now + 100);
    addEvent(2, 22, 1, now - 10, now + 100);
    global->getInventory()->GetEventInfoByKind(21)->GetEventInfo().CONDITION_OPTION[0] = 30;
    global->getInventory()->GetEventInfoByKind(22)->GetEventInfo().CONDITION_OPTION[0] = 30;
    loadTexts({{"mg14042", "Gold and dice +##BONUS##"}});
    cPlayBar* bar = showBar();
    ASSERT_NE(bar, nullptr);
    bar->OnCommand(nullptr, const_cast<char*>("<btn>hot_time"));
    EXPECT_EQ("Gold and dice +30", balloonIn(bar->getControl("<_layer>hot_balloon")));
}

TEST_F(PlayEntryTest, StoryModeWaitsForTheStageListAndOpensTheWorldMapWithItsEffect) {
    cPlayBar* bar = showBar();
    ASSERT_NE(bar, nullptr);
    // The effect kind is a static member, so it is set to 0 before the test and again at its end.
    // It serves as the sign that the world map was opened: it stays 0 while the stage list has not
    // been received and becomes 1 afterwards.
    CStoryModeWorldMap::s_iMapOpenEffectKind = 0;
    bar->OnCommandStoryMode();
    EXPECT_EQ(0, CStoryModeWorldMap::s_iMapOpenEffectKind) << "no stage list yet";
    STORYMODE::CStoryModeManager::sharedClass()->setRecvStageList(true);
    gfx::test::stepFrames(16, 0.02f);
    bar->OnCommandStoryMode();
    EXPECT_EQ(1, CStoryModeWorldMap::s_iMapOpenEffectKind);
    CStoryModeWorldMap::s_iMapOpenEffectKind = 0;
}

TEST_F(PlayEntryTest, TheHurdleRequestRunsTheQuickMatchOnlyWhenContinued) {
    tables->setClientOption(10, 61);
    cPlayer* me = global->GetMyPlayerInfo();
    me->UI.nDayForGameCount = TYPE_DAY_FOR_GAMEMONEY_GAMECOUNT;
    me->UI.nDayForGameCount_ResetDate = global->getServerTime() + 3600;
    cPlayBar* bar = showBar();
    ASSERT_NE(bar, nullptr);
    bar->OnCommand(nullptr, const_cast<char*>("<btn>private"));
    gfx::Node* request = popups()->getChildByTag(cReqFullMagicChest::kTag);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(0u, sent(10032).size());
    gfx::test::stepFrames(16, 0.02f);
    // Stands in for the yes button of the request. The hurdle's values are still set at this
    // point, so continuing has to start the quick match without being stopped by the same hurdle
    // again.
    cReqFullMagicChest::continueRequest(request);
    EXPECT_EQ(1u, sent(10032).size()) << "the quick match continues after the yes button";
}

TEST_F(PlayEntryTest, ClosingThePlayPopupsThroughTheirOwnCloseLeavesTheRoomFromTheInviteWait) {
    cInviteWaitPopup* wait = cInviteWaitPopup::node();
    ASSERT_NE(wait, nullptr);
    ASSERT_TRUE(wait->initWithMultiSceneOfFile(cPlayPopup::kFile, "select_map", false, 0));
    popups()->addChild(wait, 0, cInviteWaitPopup::kTag);
    // A plain node has no closing of its own and is removed from the layer at once. The invite
    // wait has one, so it must be seen closing and not simply be taken out of its parent. Its
    // scene is borrowed from the play popup's file.
    gfx::Node* other = gfx::Node::create();
    popups()->addChild(other, 0, 313);
    cPlayBar::SetCloseAllPlayPopup(true);
    EXPECT_EQ(nullptr, popups()->getChildByTag(313));
    EXPECT_TRUE(wait->getIsClosingPopup()) << "closed through its own close";
}

// ---- play popup: free draw, reveal, balloons ----

TEST_F(PlayEntryTest, TheRandomCardIsFreeWhileTermEvent99HasDrawsLeftInTheLevelWindow) {
    ROOMINFO* info = room()->getRoomInfo();
    info->RoomNum = 3;
    info->nUniqueKey = 4;
    info->seedType = 1;
    options.SetOptionData(1, 136, 1);
    options.SetOptionData(1, 137, 10);
    EXPECT_FALSE(cPlayPopup::isFreeRandomDraw()) << "no term event";
    // joinCount holds the draws already used, and the reward rows of the event kind give the
    // number available. One used draw with no rows leaves nothing, while two rows with one used
    // leave one free draw. The level must also lie in the window, here 1 to 10.
    TERM_EVENT_INFO term{};
    term.eventSeq = 9;
    term.eventKind = 99;
    term.joinCount = 1;
    term.resetDate = global->getServerTime() + 100;
    global->getInventory()->AddTermEventInfo(&term);
    EXPECT_FALSE(cPlayPopup::isFreeRandomDraw()) << "no reward rows left after the one draw used";
    EntryItemRows::termRewards(items)[99][1] = _TERM_DAILY_EVENT_REWARD_ITEM_INFO{};
    EntryItemRows::termRewards(items)[99][2] = _TERM_DAILY_EVENT_REWARD_ITEM_INFO{};
    EXPECT_TRUE(cPlayPopup::isFreeRandomDraw()) << "two rows, one used";
    global->getInventory()->setTermEventInfo({});
    // A reset date equal to the server time already starts a new period. One row is left and one
    // draw was used, so counting the old draw would leave nothing; the free draw shows that it is
    // ignored.
    term.resetDate = global->getServerTime();  // a new period: the used draw no longer counts
    global->getInventory()->AddTermEventInfo(&term);
    EntryItemRows::termRewards(items)[99].erase(2);
    EXPECT_TRUE(cPlayPopup::isFreeRandomDraw());
    global->getInventory()->setTermEventInfo({});
    term.resetDate = global->getServerTime() + 100;
    // Subtracting this count from one row would give 2147483649, beyond the largest int32 value of
    // 2147483647. A plain 32 bit subtraction would overflow and could turn negative, so the result
    // has to stop at the maximum.
    term.joinCount = INT32_MIN;  // a used count at the bottom of the range: the rows left stop at the top
    global->getInventory()->AddTermEventInfo(&term);
    EXPECT_TRUE(cPlayPopup::isFreeRandomDraw());
    options.SetOptionData(1, 137, 0);  // outside the level window
    EXPECT_FALSE(cPlayPopup::isFreeRandomDraw());
    global->getInventory()->setTermEventInfo({});
    EntryItemRows::termRewards(items).clear();
    std::memset(info, 0, sizeof(ROOMINFO));
}

TEST_F(PlayEntryTest, TheRevealShowsTheNewCardAtItsViewPointAndTheBalloonsExplain) {
    loadTexts({{"mg11063", "Locked"}, {"mg12046", "Guide"}});
    cPlayPopup* popup = cPlayPopup::show();
    ASSERT_NE(popup, nullptr);
    gfx::Node* effect = popup->getControl("<layer>card_effect");
    ASSERT_NE(effect, nullptr);
    // The number of children is taken before the purchase, so the test does not depend on what the
    // effect layer already holds. One more child means the reveal is running, and the same number
    // again means it has removed itself.
    const size_t before = effect->getChildrenCount();
    popup->ReceiveBuyGoldCard();  // after a random purchase
    EXPECT_EQ(before + 1, effect->getChildrenCount());
    EXPECT_FALSE(popup->getControl("<_scene>chance_card")->isVisible());
    gfx::test::stepFrames(10, 0.02f);  // 0.2 s: before the view point
    EXPECT_FALSE(popup->getControl("<_scene>chance_card")->isVisible());
    gfx::test::stepFrames(15, 0.02f);  // 0.5 s: the card (none held) is drawn again
    EXPECT_TRUE(popup->getControl("<_scene>chance_card")->isVisible());
    gfx::test::stepFrames(30, 0.02f);
    EXPECT_EQ(before, effect->getChildrenCount()) << "the reveal removes itself after its length";

    popup->updateBtn(true, 30, false);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>OK_d"));
    EXPECT_EQ("Locked", balloonIn(popup->getControl("<layer>balloonok")));
    gfx::test::stepFrames(16, 0.02f);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>guide"));
    EXPECT_EQ("Guide", balloonIn(popup->getControl("<layer>balloon_guide")));
}

// ---- map roll: slots and guides ----

TEST_F(PlayEntryTest, TheRollFillsThreeSlotsForTheMasterAndOnlyTheCentreForAGuest) {
    room()->setSelectMapKind(0, false);
    cPlayPopup* popup = cPlayPopup::show();
    ASSERT_NE(popup, nullptr);
    cMapSelectLayer* roll = cMapSelectLayer::create(-1, popup);
    ASSERT_NE(roll, nullptr);
    gfx::RefPtr<cMapSelectLayer> keep(roll);
    lobby()->addChild(roll);
    CCQ7AnimationUILayerEx* left = roll->getRollLayer(cMapSelectLayer::kLeftRollTag);
    ASSERT_NE(left, nullptr);
    EXPECT_FALSE(roll->getRollLayer(cMapSelectLayer::kRightRollTag)->isVisible());
    // Finds the slot's own UI inside a roll layer. The UI is added under a tag by position, 0 for
    // left and 1 for the centre. A missing holder or a child of another type gives null.
    auto slotUi = [&](CCQ7AnimationUILayerEx* layer, const char* slot, int tag) {
        gfx::Node* holder = layer->getControl(slot);
        return holder ? dynamic_cast<CCQ7UILayerEx*>(holder->getChildByTag(tag)) : nullptr;
    };
    ASSERT_NE(slotUi(left, "<_layer>left", 0), nullptr);
    ASSERT_NE(slotUi(left, "<_layer>center", 1), nullptr);
    EXPECT_FALSE(slotUi(left, "<_layer>left", 0)->getControl("<btn>guide")->isVisible());
    EXPECT_TRUE(slotUi(left, "<_layer>left", 0)->isVisible());
    EXPECT_TRUE(roll->getControl("<btn>arrow_01")->isVisible());

    // Rolling right uses the left roll layer for its 0.45 s, then the centre shows the next map.
    roll->goRight();
    EXPECT_TRUE(roll->isRolling());
    // After 0.4 s the roll of 0.45 s must still be running, and after 0.6 s it must be over. The
    // two checks enclose the length without relying on the exact frame in which it ends.
    gfx::test::stepFrames(20, 0.02f);
    EXPECT_TRUE(roll->isRolling());
    gfx::test::stepFrames(10, 0.02f);
    EXPECT_FALSE(roll->isRolling());

    // A guest: no arrows, the side slots hidden.
    ROOMINFO* info = room()->getRoomInfo();
    info->RoomNum = 3;
    info->nUniqueKey = 4;
    // The room's master has another uid than the player's 1001 from SetUp, which makes the player
    // a guest. The roll is then updated by hand, since writing the room info does not redraw it.
    info->userUID = 999;
    roll->updateRoll(cMapSelectLayer::kLeftRollTag, 0, true);
    EXPECT_FALSE(roll->getControl("<btn>arrow_01")->isVisible());
    EXPECT_FALSE(slotUi(left, "<_layer>left", 0)->isVisible());
    EXPECT_TRUE(slotUi(left, "<_layer>center", 1)->isVisible());
    std::memset(info, 0, sizeof(ROOMINFO));
}

TEST_F(PlayEntryTest, TheGuideOfTheRandomMapIsABalloonThatClosesAfterTwoSeconds) {
    room()->setSelectMapKind(cGlobal::CEnableMapInfo::MapKind_Random, false);
    global->m_EnableMapInfo.Reload();
    // Whether the random map can be chosen depends on the enabled list. The test is skipped when
    // it is missing, because the centre would then show another map and the guide would not be the
    // balloon checked here.
    if (global->m_EnableMapInfo.FindIdx(cGlobal::CEnableMapInfo::MapKind_Random) < 0)
        GTEST_SKIP() << "the random map is not in the enabled list";
    cMapSelectLayer* roll = cMapSelectLayer::create(-1, nullptr);
    ASSERT_NE(roll, nullptr);
    gfx::RefPtr<cMapSelectLayer> keep(roll);
    lobby()->addChild(roll);
    loadTexts({{"mg5600", "Random map"}});
    // The trace is emptied so that the check below covers this one command. For the random map the
    // guide must be a balloon in the centre slot, and the guide popup must not be opened.
    cCallTrace::clear();
    roll->OnCommand(nullptr, const_cast<char*>("<btn>guide"));
    EXPECT_FALSE(cCallTrace::contains("cMapGuidePopupnew::show"));
    CCQ7AnimationUILayerEx* left = roll->getRollLayer(cMapSelectLayer::kLeftRollTag);
    gfx::Node* centre = left->getControl("<_layer>center")->getChildByTag(1);
    auto* ui = dynamic_cast<CCQ7UILayerEx*>(centre);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ("Random map", balloonIn(ui->getControl("<layer>balloon_guide")));
    // 110 frames are 2.2 s, a little more than the two seconds the balloon stays open.
    gfx::test::stepFrames(110, 0.02f);
    EXPECT_EQ("", balloonIn(ui->getControl("<layer>balloon_guide")));
}

}  // namespace
