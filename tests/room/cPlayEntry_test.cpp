// @file The play bar, the play popup and the map roll: the quick-match start, the start hurdle, the command
// delay, the item pricing rules, the game request bytes, the map download check and the recommendation run.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/cGlobal.h"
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
#include "rules/TarnelItemRecords_rewards.h"
#include "rules/TarnelItemRecords_shop.h"
#include "text/UtilTablesFixture.h"

namespace {

/// Rows of the item tables that the tests fill directly.
struct ItemRows : cTarnelItemManager {
    static std::map<int, _ITEM_INFO>& info(cTarnelItemManager* items) { return items->*(&ItemRows::m_mapItemInfo); }
    static std::map<int64_t, _TICKET_GROW_DATA>& grow(cTarnelItemManager* items) {
        return items->*(&ItemRows::m_mapTicketGrow);
    }
    static std::vector<_ALLRANK_REWARD_INFO>& grades(cTarnelItemManager* items) {
        return items->*(&ItemRows::m_vecAllRankRewardPro);
    }
};

void sceneTrack(q7spr::MultiScene& m, const std::string& name, float x, float y) {
    auto& t = m.track(name, 1);
    t.scene = 0;
    t.hasHeader = true;
    t.header.x = x;
    t.header.y = y;
}

/// A 10032 body: six int32 fields, then the list (int16 count and int32 item ids).
std::string instanceBody(std::vector<int32_t> fields, std::vector<int32_t> items) {
    std::string body;
    auto put = [&body](int32_t v) { body.append(reinterpret_cast<const char*>(&v), sizeof(v)); };
    for (int32_t v : fields) put(v);
    const int16_t count = static_cast<int16_t>(items.size());
    body.append(reinterpret_cast<const char*>(&count), sizeof(count));
    for (int32_t v : items) put(v);
    return body;
}

class PlayEntryTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        ASSERT_TRUE(writeEntryFile());
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        net->clearSentMessages();
        global = cSingleton<cGlobal>::sharedClass();
        items = tables->getTarnelItem();
        global->getInventory()->setGlobalDataManager(&options);
        cPlayer* me = global->GetMyPlayerInfo();
        me->UI.userUID = 1001;
        me->UI.UNum = 11;
        me->UI.Gold = 1000;
        room()->setSelectSeedType(1);
        // Boosters of seed 1: odd/even 501 (gold 100), pay 502 (gold 200), double 503 (gold 300).
        addItem(501, 5, 100);
        addItem(502, 10, 200);
        addItem(503, 9, 300);
        setShieldPrice(40);
    }
    void TearDown() override {
        global->getInventory()->setGlobalDataManager(nullptr);
        cGNB_TopUI::coinDisplayWithIsntanceItem = false;
        UtilTablesFixture::TearDown();
    }
    static cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
    void addItem(int id, int type, double price) {
        _ITEM_INFO row{};
        row.itemInfoUID = id;
        row.itemType = type;
        row.seedType = 1;
        row.currencyType = 5;
        row.sellPrice = price;
        ItemRows::info(items)[id] = row;
    }
    void setShieldPrice(int price) {
        std::vector<_ALLRANK_REWARD_INFO>& grades = ItemRows::grades(items);
        grades.assign(6, _ALLRANK_REWARD_INFO{});
        for (int i = 0; i < 6; ++i) {
            grades[i].nIndex = i + 1;
            grades[i].nShieldPrice = price;
        }
    }
    bool writeEntryFile() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto& bar = w.multiScene("SelectChannel", 1000);
        bar.bound(0, {0, 0}, {1280, 300});
        float x = 20;
        for (const char* name : {"<scene>bg", "<btn>private", "<btn>team", "<btn>team2", "<btn>close", "<btn>multi_d"}) {
            sceneTrack(bar, name, x, 100);
            x += 60;
        }
        for (const char* scene : {"select_map", "select_map_noshield"}) {
            auto& popup = w.multiScene(scene, 1000);
            popup.bound(0, {0, 0}, {1000, 600});
            x = 20;
            for (const char* name : {"<btn>OK", "<btn>OK_d", "<btn>close", "<btn>item_01", "<btn>item_02",
                                     "<btn>item_03", "<btn>item_04", "<_scene>check01", "<_scene>check02",
                                     "<btn>buy", "<btn>buy_gold"}) {
                sceneTrack(popup, name, x, 100);
                x += 40;
            }
            utiltest::TextTrack(popup, "<text>title", 10, 590, 400, 560);
            utiltest::TextTrack(popup, "<_text>amount01", 10, 50, 100, 30);
        }
        return writeSpr("spr/SelectChannel.q7spr", w);
    }
    /// Bodies of the sent messages with the id.
    std::vector<std::string> sent(int id) {
        std::vector<std::string> bodies;
        for (const cNet::SentMessage& m : net->getSentMessages())
            if (m.id == id) bodies.push_back(m.bytes.substr(CCommMsg::kHeaderSize));
        return bodies;
    }
    /// A bar on the lobby, slid in.
    cPlayBar* showBar() {
        cPlayBar* bar = cPlayBar::create();
        if (!bar) return nullptr;
        lobby()->addChild(bar, 0, cPlayBar::kTag);
        gfx::test::stepFrames(40, 0.02f);
        return bar;
    }
    void addEvent(int64_t seq, int kind, int state, int64_t start, int64_t end) {
        cEventInfo* e = new cEventInfo();
        auto put = [e](size_t offset, auto value) { std::memcpy(e->GetEventInfo().raw + offset, &value, sizeof(value)); };
        put(0, seq);
        put(395, static_cast<int32_t>(kind));
        put(399, static_cast<int32_t>(state));
        put(491, start);
        put(499, end);
        global->getInventory()->AddEventInfo(e);
    }
    cPlayPopup* shownPopup() { return dynamic_cast<cPlayPopup*>(popups()->getChildByTag(cPlayPopup::kTag)); }

    cGlobal* global = nullptr;
    cTarnelItemManager* items = nullptr;
    GlobalDataManager options;
};

// ---- play bar ----

TEST_F(PlayEntryTest, QuickMatchBelowTheQuickMatchLevelSendsTheRequestAtOnceWithoutThePopup) {
    tables->setClientOption(10, 61);  // level 1 is below
    global->setUseODDItem(501);
    cPlayBar* bar = showBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar, cPlayBar::Bar);
    bar->OnCommand(nullptr, const_cast<char*>("<btn>private"));
    const std::vector<std::string> requests = sent(10032);
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(instanceBody({1, 0, 0, 0, 0, 2}, {501}), requests[0]);
    EXPECT_EQ(nullptr, shownPopup());
    EXPECT_TRUE(room()->isQuickMatch());
    EXPECT_TRUE(bar->getPlayStarted());
}

TEST_F(PlayEntryTest, QuickMatchFromTheBarReachesTheMatchingSceneThroughTheStandIn) {
    standin::LoginStandIn server;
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
    ASSERT_TRUE(until([&] { return server.hasClient(1) && net->checkServerScoket(); }));
    tables->setClientOption(10, 61);
    cPlayBar* bar = showBar();
    ASSERT_NE(bar, nullptr);
    bar->OnCommand(nullptr, const_cast<char*>("<btn>private"));
    ASSERT_TRUE(until([&] { return manager->getCurSceneID() == SCENE_INGAMELOADING; }));
    // 10032 at once, 9005 without Secret (quick flag 1), the room stored from 16009.
    EXPECT_EQ(instanceBody({1, 0, 0, 0, 0, 2}, {}), server.last(10032));
    const std::string create = server.last(9005);
    ASSERT_GE(create.size(), 1u + sizeof(ROOMINFO));
    EXPECT_EQ(1, create[0]);
    EXPECT_EQ(0, create[1 + offsetof(ROOMINFO, Secret)]);
    EXPECT_EQ(77, room()->getRoomInfo()->RoomNum);
    net->CloseAllSocket(true);
    server.closeClients();
}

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
    gfx::test::stepFrames(16, 0.02f);
    bar->OnCommand(nullptr, const_cast<char*>("<btn>team"));
    EXPECT_EQ(1, room()->getSelectGameType());
    EXPECT_EQ(4, room()->getSelectMaxUser());
    EXPECT_FALSE(room()->isQuickMatch());
    EXPECT_EQ(0u, sent(10032).size());
}

TEST_F(PlayEntryTest, TheStartHurdleStopsQuickMatchAndASecondTapWhileItIsOpenDoesNothing) {
    tables->setClientOption(10, 61);
    cPlayer* me = global->GetMyPlayerInfo();
    me->UI.nDayForGameCount = TYPE_DAY_FOR_GAMEMONEY_GAMECOUNT;
    me->UI.nDayForGameCount_ResetDate = global->getServerTime() + 3600;
    EXPECT_EQ(2, cPlayBar::getStartHurdle());
    cPlayBar* bar = showBar();
    ASSERT_NE(bar, nullptr);
    bar->OnCommand(nullptr, const_cast<char*>("<btn>private"));
    EXPECT_NE(nullptr, popups()->getChildByTag(cPlayBar::kTagHurdlePopup));
    EXPECT_EQ(0u, sent(10032).size());
    gfx::test::stepFrames(16, 0.02f);
    bar->OnCommand(nullptr, const_cast<char*>("<btn>private"));
    EXPECT_EQ(0u, sent(10032).size());
    // After the reset date there is no hurdle.
    me->UI.nDayForGameCount_ResetDate = global->getServerTime();
    EXPECT_EQ(0, cPlayBar::getStartHurdle());
}

TEST_F(PlayEntryTest, TheBarSlidesInLocksEntriesBelowTheirLevelAndLeavesWithItsTimers) {
    tables->setClientOption(5, 58);
    cPlayBar* bar = cPlayBar::create();
    ASSERT_NE(bar, nullptr);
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
    ROOMINFO* info = room()->getRoomInfo();
    info->RoomNum = 3;
    info->nUniqueKey = 4;
    info->seedType = 1;
    for (const Case& c : cases) {
        options.SetOptionData(1, 136, c.windowFrom);
        options.SetOptionData(1, 137, c.windowTo);
        ItemRows::grow(items).clear();
        global->GetMyPlayerInfo()->UI.SubScription_info.SubscriptionID = c.vipField < 0 ? 0 : 6;
        if (c.vipField >= 0) {
            _TICKET_GROW_DATA grow{};
            grow.nTicketKind = 6;
            const int32_t one = 1;
            std::memcpy(reinterpret_cast<char*>(&grow) + c.vipField * 4, &one, sizeof(one));
            ItemRows::grow(items)[6 * 10] = grow;
        }
        setShieldPrice(c.shieldPrice);
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(c.free[slot], popup->isEnableFreeBuyItem(slot)) << c.what << " slot " << slot;
    }
    std::memset(info, 0, sizeof(ROOMINFO));
}

TEST_F(PlayEntryTest, ATickThePlayerCannotPayStaysOffAndLeavesTheMarkCleared) {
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
    room()->setSelectMapKind(4, false);
    cPlayPopup* popup = cPlayPopup::show();
    ASSERT_NE(popup, nullptr);
    room()->setSelectMapKind(4, false);
    popup->OnCommandPlay();
    auto* ask = dynamic_cast<cReqDownloadMAP_Popup*>(popups()->getChildByTag(cReqDownloadMAP_Popup::kTag));
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(4, ask->getMapKind());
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
    global->GetMyPlayerInfo()->UI.Gold = 100000;
    gfx::test::stepFrames(16, 0.02f);
    popup->onCommandAngel();
    popup->onCommandRandom();
    EXPECT_EQ(1u, sent(9012).size());
}

TEST_F(PlayEntryTest, APendingRecommendationBlocksThePopupsCommands) {
    cPlayPopup* popup = cPlayPopup::show();
    ASSERT_NE(popup, nullptr);
    popup->setRecommendMapKind(2);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>OK"));
    EXPECT_EQ(0u, sent(10032).size());
}

// ---- map roll ----

TEST_F(PlayEntryTest, TheRollWrapsAndStoresTheCentreMap) {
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
    roll->setStageIndex(slots);
    EXPECT_EQ(count - 1, slots[0]);
    EXPECT_EQ(0, slots[1]);
    EXPECT_EQ(1, slots[2]);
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
    const int target = global->m_EnableMapInfo.GetMapByIndex(2);
    popup->setRecommendMapKind(target);
    cMapSelectLayer* roll = cMapSelectLayer::create(target, popup);
    ASSERT_NE(roll, nullptr);
    popup->addChild(roll);
    // 1 s, then one step each 0.45 s roll + 0.5 s.
    gfx::test::stepFrames(55, 0.02f);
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
    popup->setRecommendMapKind(7);
    cMapSelectLayer* roll = cMapSelectLayer::create(7, popup);
    ASSERT_NE(roll, nullptr);
    popup->addChild(roll);
    gfx::test::stepFrames(500, 0.02f);  // 10 s: a full turn of the list takes under 8 s
    EXPECT_EQ(-1, popup->getRecommendMapKind());
    EXPECT_EQ(0, roll->getCenterIndex()) << "one full turn ends where it began";
    const int index = roll->getCenterIndex();
    gfx::test::stepFrames(100, 0.02f);
    EXPECT_EQ(index, roll->getCenterIndex());
}

}  // namespace
