// @file The waiting room's screen: the mode panel's requests and guards, the player slots of each room shape,
// the ready-items popup's prices, the item balloon, the game-ready popup and the guides of the room entry.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "data/GlobalDataManager.h"
#include "data/cEventInfo.h"
#include "data/cFriendInfo.h"
#include "data/cInventory.h"
#include "net/MsgWireRecords.h"
#include "data/cRoom.h"
#include "data/cTarnelItemManager.h"
#include "ingame/scene/cChatUiLayer.h"
#include "items/cReqFullMagicChest.h"
#include "lobby/cReqDownloadMAP_Popup.h"
#include "net/cNet.h"
#include "net/WireBytes.h"
#include "room/cModeSetting.h"
#include "room/cPlayersSetting.h"
#include "room/cReadyPopup.h"
#include "room/cRoomBuyItemBalloon.h"
#include "room/cRoomScene.h"
#include "rules/CRgnInfo.h"
#include "rules/TarnelItemRecords.h"
#include "social/cInviteSelectPopup.h"
#include "support/ProbeRecorder.h"
#include "support/SentRecord.h"
#include "text/UtilTablesFixture.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/selfCloseNodes.h"
#include "rules/ChannelGuideInfo.h"
#include "ui/cResizableBalloon.h"
#include "ui/CCQ7MenuItemSpriteEx.h"

namespace {

// The item map is not public in cTarnelItemManager. Naming it through a derived struct gives
// access, and the resulting member pointer still has the base class's type, so it applies to a
// plain cTarnelItemManager without a cast.
struct ItemRows : cTarnelItemManager {
    static std::map<int, _ITEM_INFO>& info(cTarnelItemManager* items) { return items->*(&ItemRows::m_mapItemInfo); }
};

// Places a scene control by its track header alone. The scene number is fixed at 0; writeRoomFile
// writes a single plain scene, "button", and the look of a control does not matter to these tests.
void sceneTrack(q7spr::MultiScene& m, const std::string& name, float x, float y) {
    auto& t = m.track(name, 1);
    t.scene = 0;
    t.hasHeader = true;
    t.header.x = x;
    t.header.y = y;
}
// Takes a corner and a size, but setScript receives the larger y first: (10, 300, 300, 200)
// becomes 10, 500, 310, 300. The TextTrack calls below pass their corners in the same order.
void layerTrack(q7spr::MultiScene& m, const std::string& name, int x, int y, int w = 40, int h = 20) {
    m.track(name, 4).setScript("", x, y + h, x + w, y);
}

constexpr int64_t kScreenMe = 1001;
// Stays clear of the numbers holdRoom gives the other seats, which are 20 plus the seat: 21, 22
// and 23.
constexpr int32_t kScreenMyUNum = 11;

// Runs the real room scene against shared singletons (global data, room, net) and a sprite file
// written for the test. A test usually fills the room with holdRoom, enters the scene, sends a
// command to a panel and then reads the messages recorded by the net object. State kept in the
// singletons has to be set again in SetUp or undone in TearDown, because it can outlive one test.
class RoomScreenTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        // The sprite file and the texts come before the scene is created below, so whatever the
        // scene loads on creation or on entry finds them.
        ASSERT_TRUE(writeRoomFile());
        // Short, distinct texts let a test recognise a message by its words. Keys of the form
        // "desc501" match the descKey that addItem writes into an item row.
        loadTexts({{"mg5152", "##NUM## players"}, {"mg5151", "Team"}, {"s6355", "Too few seats"},
                   {"s6369", "Only the master"}, {"s6370", "Map locked"}, {"s6339", "You are ready"},
                   {"s6338", "Someone is ready"}, {"mg2462", "Free"}, {"mg2217", "Not while ready"},
                   {"mg3206", "Channel one"}, {"mg3211", "Team game"}, {"mg5409", "Shield"},
                   {"mg5410", "Gold card"}, {"desc501", "Odd or even"}, {"desc502", "Withdraw"}});
        net->setServerConnected(true);
        // sent() cuts the header off the recorded bytes, so recording has to be on before a test
        // sends anything.
        net->setRecordSentBytes(true);
        net->clearSentMessages();
        global = cSingleton<cGlobal>::sharedClass();
        // The inventory now points at this fixture's own option object, which is how SetOptionData
        // in a test reaches the screen. TearDown must take the pointer back before the object is
        // destroyed.
        global->getInventory()->setGlobalDataManager(&options);
        // The scene is removed and inserted again so that each test gets newly built panels, not
        // those a former test has changed.
        manager->_RemoveScene(SCENE_ROOM);
        manager->_InsertScene(SCENE_ROOM, cRoomScene::scene());
        cPlayer* me = global->GetMyPlayerInfo();
        me->UI.userUID = kScreenMe;
        me->UI.UNum = kScreenMyUNum;
        me->UI.Gold = 1000;
        me->UI.exp = 100000000;  // a high level
        std::strcpy(me->UI.NickName, "Me");
        // Seed 0 is the starting choice for the plain tests. Tests about titles, tickets or the
        // ready-items popup select another seed themselves.
        room()->setSelectSeedType(0);
        items = tables->getTarnelItem();
        // The price follows from the id: 501 costs 100, 502 costs 200 and 503 costs 300. The ready
        // popup tests count on these amounts.
        for (int id : {501, 502, 503}) addItem(id, 100 * (id - 500));
        // Clears the trace last, so calls made while setting up cannot satisfy a later contains()
        // check.
        cCallTrace::clear();
    }
    // Detaches the rules and the options from the global object before the base class tears down.
    // The options object is a member of the fixture and would otherwise leave a dangling pointer
    // in the inventory.
    void TearDown() override {
        global->setRgnInfo(nullptr);
        global->getInventory()->setGlobalDataManager(nullptr);
        cSingleton<selfCloseNodes>::purgeSharedClass();
        UtilTablesFixture::TearDown();
    }
    static cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
    cRoomScene* roomScene() { return cRoomScene::get(); }
    /// A running term event of the kind.
    void addTermEvent(int kind) {
        cEventInfo* event = new cEventInfo();
        // The event runs from ten seconds ago to an hour ahead of the server time, so it stays
        // open for the whole test. The event and its term record belong together through the
        // shared sequence number 900.
        const int64_t now = global->getServerTime();
        event->GetEventInfo().EVENT_SEQ = int64_t{900};
        event->GetEventInfo().START_DATETIME = now - 10;
        event->GetEventInfo().END_DATETIME = now + 3600;
        global->getInventory()->AddEventInfo(event);
        TERM_EVENT_INFO term{};
        term.eventSeq = 900;
        term.eventKind = kind;
        term.resetDate = now + 3600;
        global->getInventory()->AddTermEventInfo(&term);
    }
    /// Rules tables whose level table makes me level 2.
    void setLevelTwo() {
        // Experience 50 reaches the rows at 0 and 10 but not the one at 100, which gives level 2.
        // An ASSERT that fails in here ends only this helper; the calling test runs on.
        std::vector<stLevelTableInfo> rows(3);
        rows[0].iExp = 0;
        rows[1].iExp = 10;
        rows[2].iExp = 100;
        ASSERT_TRUE(writeRecords("Data/PlayerLv.dat", rows));
        CRgnInfo* rules = new CRgnInfo();
        ASSERT_TRUE(rules->LoadPlayerLv((root() + "/Data/PlayerLv.dat").c_str()));
        global->setRgnInfo(rules);
        global->GetMyPlayerInfo()->UI.exp = 50;
        ASSERT_EQ(2, global->GetMyLevel());
    }
    /// `setLevelTwo` and channel guide rows of seeds 0 and 1 (map kind 0) with the invitation and single-game
    /// levels (the chosen seed 0 gives the invitation level, the normal seed 1 the single-game levels).
    void setLevelTwoWithGuide(int inviteLevel, int threeLevel, int fourLevel) {
        // Has to run first: it installs the rules object into which the channel guide is loaded
        // below. Each call installs a new one, so a test can call this repeatedly with other
        // levels.
        setLevelTwo();
        std::vector<stChannelGuideInfo> rows(2);
        for (int seed = 0; seed < 2; ++seed) {
            rows[seed].iChannel = seed;
            rows[seed].iInviteLevel = inviteLevel;
            rows[seed].iThreePlayerLevel = threeLevel;
            rows[seed].iFourPlayerLevel = fourLevel;
        }
        ASSERT_TRUE(writeRecords("Data/ChannelGuide.dat", rows));
        ASSERT_TRUE(global->getRgnInfo()->LoadChannelGuideInfo((root() + "/Data/ChannelGuide.dat").c_str()));
    }
    /// One messenger friend online.
    void addOnlineFriend() {
        auto* friends = new cGlobal::FriendDataMap();
        cFriendInfo* f = new cFriendInfo();
        f->setUserUID(3003);
        f->setIsLogin(true);
        (*friends)["sns-3003"] = f;
        global->setFriendData(friends);
        // The bookmark map is supplied empty, so the one friend is known only through the friend
        // data.
        global->setBookMarkFriend(new cGlobal::BookMarkFriendMap());
    }
    void addItem(int id, double price) {
        // Writes the row straight into the manager's map and replaces a row with the same id. Type
        // 5 goes with 501 (the odd-or-even item), 10 with 502 (withdraw) and 9 with any other id,
        // here 503 (the dice booster). Seed type 1 matches the seed that ReadyPopupTest selects.
        _ITEM_INFO row{};
        row.itemInfoUID = id;
        row.itemType = id == 501 ? 5 : id == 502 ? 10 : 9;
        row.seedType = 1;
        row.currencyType = 5;
        row.sellPrice = price;
        std::snprintf(row.descKey, sizeof(row.descKey), "desc%d", id);
        ItemRows::info(items)[id] = row;
    }
    // Returns the bodies of the messages with this id in the order they were sent, counted since
    // the last clearSentMessages. The header is cut off, so the offsets used in the tests start at
    // the first byte of the body.
    std::vector<std::string> sent(int id) {
        std::vector<std::string> bodies;
        for (const cNet::SentMessage& m : net->getSentMessages())
            if (m.id == id) bodies.push_back(m.bytes.substr(CCommMsg::kHeaderSize));
        return bodies;
    }
    template <class T>
    static T at(const std::string& body, size_t offset) {
        // memcpy reads the value at any alignment. When the body is too short the result is zero
        // and nothing is read past the end, so a truncated message fails any comparison with a
        // nonzero value.
        T value{};
        if (offset + sizeof(T) <= body.size()) std::memcpy(&value, body.data() + offset, sizeof(T));
        return value;
    }
    /// Scene 8 shown and started.
    void enterRoomScene() {
        showScene(SCENE_ROOM);
        roomScene()->StartScene();
    }
    /// Holds a room of `max` users with the players (server seat = client seat; seat 0 is me).
    void holdRoom(int max, std::vector<int64_t> uids, int64_t master = kScreenMe, int8_t team = 0) {
        // Can be called again in the middle of a test to change the room. The first entry of uids
        // only counts as a player: seat 0 is me already, and its id is not read. A master id other
        // than mine makes me a guest.
        ROOMINFO* info = room()->getRoomInfo();
        info->RoomNum = 40;
        info->nUniqueKey = 5005;
        info->MaxUserNum = static_cast<uint8_t>(max);
        info->NowUserNum = static_cast<uint8_t>(uids.size());
        info->cTeamFlag = team;
        info->userUID = master;
        // Comes after the fields above, since the selected values are taken from the room info; a
        // test that holds a room of 4 then expects a selected maximum of 4.
        room()->setSelectDefaultRoomInfo();
        // Clears the players of an earlier call before the seats are filled, as several tests hold
        // a second room with fewer players.
        room()->ClearPlayerInfo(true);
        room()->setMyPosPNum(0);
        room()->setNo1PosPNum(0);
        // With {me, 2, 3}, seat 1 gets user 2 with number 21 and the name "P1", and seat 2 gets
        // user 3 with number 22 and the name "P2".
        for (size_t seat = 0; seat < uids.size(); ++seat) {
            info->stRoomPlayerInfo[seat].bExist = 1;
            if (seat == 0) continue;
            USERINFO user{};
            user.userUID = uids[seat];
            user.UNum = static_cast<int32_t>(20 + seat);
            std::snprintf(user.NickName, sizeof(user.NickName), "P%zu", seat);
            room()->SetPlayerInfo(static_cast<int>(seat), &user, nullptr, nullptr);
        }
    }
    cPlayer* seatPlayer(int seat) { return room()->GetPlayerInfo(seat); }
    // False for a hidden control, but also for a missing one or a null layer. A test that expects
    // false therefore does not prove that the control exists.
    bool visible(CCQ7UILayer* layer, const char* name) {
        gfx::Node* node = layer ? layer->getControl(name) : nullptr;
        return node && node->isVisible();
    }
    std::string textOf(CCQ7UILayer* layer, const char* name) {
        CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(name) : nullptr;
        return font ? std::string(font->getText().c_str()) : std::string("<none>");
    }
    gfx::Node* roomPopups() { return roomScene()->getPopupLayer(); }
    /// A notice ("server_alert_ingame") with the text is on the room's popup layer.
    bool noticeShown(const std::string& line) {
        for (gfx::Node* child : roomPopups()->getChildren()) {
            auto* layer = dynamic_cast<CCQ7UILayer*>(child);
            if (layer && textOf(layer, "<text>body") == line) return true;
        }
        return false;
    }

    // Writes the scenes and control names that the room's panels look up. The names are what
    // counts; the positions only spread the controls out. A control missing here is not found by
    // getControl, and the checks on it fail or, for visible(), read as hidden.
    bool writeRoomFile() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto multi = [&w](const char* name, float width, float height) -> q7spr::MultiScene& {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {width, height});
            return m;
        };
        auto& main = multi("N_matchMultiTeam", 1280, 720);
        layerTrack(main, "<layer>players", 10, 10, 600, 600);
        layerTrack(main, "<layer>map", 700, 10, 500, 600);
        utiltest::TextTrack(main, "<text>champion", 10, 700, 300, 680);
        utiltest::TextTrack(main, "<text>title1", 310, 700, 600, 680);
        auto& mode = multi("match02", 500, 600);
        layerTrack(mode, "<layer>selectmap", 10, 300, 300, 200);
        for (const char* name : {"<layer>popup", "<layer>new_cube", "<layer>play_bonus", "<layer>eft_lobby_bg_infor_hand"})
            layerTrack(mode, name, 10, 10);
        // The running x carries over from the scene controls to the texts: six controls from 20 in
        // steps of 50 end at 320, where the first of the three texts starts, each 100 wide.
        float x = 20;
        for (const char* name : {"<scene>lock3", "<btn>start", "<btn>cancel", "<_scene>lock", "<btn>freeforall",
                                 "<btn>chatting"}) {
            sceneTrack(mode, name, x, 100);
            x += 50;
        }
        for (const char* name : {"<_text>freeforall", "<_text>start", "<_text>cancel"}) {
            utiltest::TextTrack(mode, name, static_cast<int>(x), 150, static_cast<int>(x) + 100, 130);
            x += 100;
        }
        auto& map = multi("N_select map", 300, 200);
        layerTrack(map, "<layer>selectmap", 0, 0, 300, 200);
        layerTrack(map, "<layer>dot", 0, 0, 300, 20);
        layerTrack(map, "<_layer>map01", 0, 0);
        layerTrack(map, "<layer>balloon", 0, 0);
        utiltest::TextTrack(map, "<text>map_name", 0, 200, 200, 180);
        utiltest::TextTrack(map, "<_text>lock", 0, 170, 200, 150);
        x = 20;
        for (const char* name : {"<scene>lock", "<_scene>lock_icon", "<btn>arrow_01", "<btn>arrow_02", "<btn>guide",
                                 "<btn>map"}) {
            sceneTrack(map, name, x, 100);
            x += 40;
        }
        sceneTrack(multi("dot", 10, 10), "<scene>dot", 5, 5);
        for (const char* name : {"map_01", "map_03", "map_04", "01", "03"}) multi(name, 300, 200);
        // All three variants of the count popup get the same controls, so a test can press a
        // button without knowing which variant was opened.
        for (const char* scene : {"freeforall", "freeforall2", "freeforall3"}) {
            auto& count = multi(scene, 400, 300);
            x = 20;
            for (const char* name : {"<btn>2p", "<btn>3p", "<btn>4p", "<btn>freeforall", "<btn>team"}) {
                sceneTrack(count, name, x, 100);
                x += 50;
            }
            for (const char* name : {"<_text>freeforall", "<_text>2p", "<_text>3p", "<_text>4p", "<_text>team"}) {
                utiltest::TextTrack(count, name, static_cast<int>(x), 150, static_cast<int>(x) + 60, 130);
                x += 60;
            }
        }
        auto& players = multi("players", 600, 600);
        // The four slots are stacked with a gap of 10: the y values are 10, 160, 310 and 460, each
        // slot 140 high, which fills the panel's 600.
        for (int i = 1; i <= 4; ++i) layerTrack(players, "<layer>player0" + std::to_string(i), 10, 150 * i - 140, 500, 140);
        utiltest::TextTrack(players, "<text>level_limit", 10, 600, 400, 580);
        auto& slot = multi("player", 500, 140);
        x = 10;
        for (const char* name : {"<scene>blue", "<scene>red", "<scene>crown", "<scene>effect", "<scene>name_bg_me",
                                 "<scene>name_bg", "<btn>team", "<btn>plus", "<btn>lock", "<btn>info", "<btn>emblem",
                                 "<scene>player01", "<scene>player02", "<scene>player03", "<scene>player04"}) {
            sceneTrack(slot, name, x, 70);
            x += 25;
        }
        for (const char* name : {"<text>ready", "<text>waiting", "<text>name", "<text>name_me"}) {
            utiltest::TextTrack(slot, name, static_cast<int>(x), 100, static_cast<int>(x) + 50, 80);
            x += 50;
        }
        for (const char* name : {"<layer>tokken", "<_layer>emblem", "<layer>balloon", "<layer>chatpos", "<_layer>arrow_eft",
                                 "<_layer>crown_eft"})
            layerTrack(slot, name, 10, 10);
        auto& ready = multi("popup_00", 800, 500);
        x = 10;
        // Each item takes 140 units: four scene controls in steps of 15, then an amount text 80
        // wide. The first group runs from 10 to 150, where the second begins.
        for (int i = 1; i <= 4; ++i) {
            for (const char* prefix : {"<btn>item_0", "<_scene>check0", "<_scene>check_f0", "<_scene>coin0"}) {
                char name[32];
                std::snprintf(name, sizeof(name), "%s%d", prefix, i);
                sceneTrack(ready, name, x, 100);
                x += 15;
            }
            utiltest::TextTrack(ready, "<_text>amount0" + std::to_string(i), static_cast<int>(x), 60,
                                static_cast<int>(x) + 80, 40);
            x += 80;
        }
        for (const char* name : {"<_scene>card_bg", "<_scene>buy_bg", "<btn>buy", "<btn>OK", "<btn>close", "<btn>buy_card"}) {
            sceneTrack(ready, name, x, 200);
            x += 20;
        }
        layerTrack(ready, "<_layer>cards", 10, 300, 100, 100);
        for (const char* name : {"<_text>buy_card", "<_text>buy"}) utiltest::TextTrack(ready, name, 10, 450, 200, 430);
        // Each balloon has a "<bound>" text track over its full 200 by 80 and a body text set 10
        // inside it. textOf reads the body when a test checks what a balloon says.
        for (const char* name : {"item1_balloon", "item2_balloon", "item3_balloon", "item4_balloon", "item5_balloon",
                                 "lock_balloon", "help_balloon"}) {
            auto& balloon = multi(name, 200, 80);
            utiltest::TextTrack(balloon, "<bound>", 0, 80, 200, 0);
            utiltest::TextTrack(balloon, "<text>body", 10, 70, 190, 10);
        }
        return writeSpr("spr/waitingroom.q7spr", w);
    }

    cGlobal* global = nullptr;
    // Borrowed from the tables object in SetUp; the fixture does not delete it.
    cTarnelItemManager* items = nullptr;
    // Lent to the inventory by pointer in SetUp, and released again in TearDown while it still
    // exists.
    GlobalDataManager options;
};

// ---- the screen and its entry ----

TEST_F(RoomScreenTest, EnteringBuildsThePanelsTitlesAndCancelsAReadyStateOnce) {
    // The ready state is set before the scene is entered, because it is the entry that has to
    // cancel it. Exactly one 11003 message is expected, with the state in byte 4 of its body.
    global->GetMyPlayerInfo()->Ps.cReadyState = READY_STATE_READY;
    room()->setSelectSeedType(1);
    room()->setRoomInfo(1, 4);
    enterRoomScene();
    ASSERT_NE(nullptr, roomScene()->GetModeSetting());
    ASSERT_NE(nullptr, roomScene()->GetPlayersSetting());
    ASSERT_NE(nullptr, roomScene()->getChatLayerUI());
    EXPECT_FALSE(roomScene()->getChatLayerUI()->isVisible());
    const std::vector<std::string> ready = sent(11003);
    ASSERT_EQ(1u, ready.size());
    EXPECT_EQ(READY_STATE_NONE, ready[0][4]);
    auto* layer = dynamic_cast<CCQ7UILayer*>(roomScene()->GetRoomLayer());
    // Refreshes the titles explicitly before they are read. The two texts expected below come from
    // the seed and the game type chosen before the entry.
    roomScene()->updateChannelName();
    EXPECT_EQ("Channel one", textOf(layer, "<text>champion"));
    EXPECT_EQ("Team game", textOf(layer, "<text>title1"));
}

TEST_F(RoomScreenTest, BelowTheGameModeLevelTheChoiceBecomesFreeForAllForTwo) {
    // The value comes first and the option number second: option 51, the level needed for the game
    // modes, becomes 99999. That is out of reach even for the high level from SetUp, so the team
    // choice for four is replaced on entry.
    tables->setClientOption(99999, 51);
    room()->setRoomInfo(1, 4);
    enterRoomScene();
    EXPECT_EQ(0, room()->getSelectGameType());
    EXPECT_EQ(2, room()->getSelectMaxUser());
}

TEST_F(RoomScreenTest, BackClosesAnOpenChatBeforeTheRoom) {
    enterRoomScene();
    cChatUiLayer* chat = roomScene()->getChatLayerUI();
    ASSERT_NE(nullptr, chat);
    roomScene()->GetModeSetting()->OnCommand(nullptr, const_cast<char*>("<btn>chatting"));
    EXPECT_TRUE(chat->isVisible());
    // One key release closes only the chat. The check of the current scene id shows that the same
    // key press did not also leave the room.
    roomScene()->onKeyReleased(6, nullptr);
    EXPECT_FALSE(chat->isVisible());
    EXPECT_EQ(SCENE_ROOM, manager->getCurSceneID());
}

TEST_F(RoomScreenTest, TheInvitationEventGuideIsPromotedToTheFriendChooserOncePerProcess) {
    // The flag is static and outlives the scene and the fixture. It is reset here so that the
    // guide can appear, and again at the end so that other tests do not inherit it.
    cRoomScene::inviteEvent_Oncepopup = false;
    addTermEvent(142);
    setLevelTwo();
    enterRoomScene();
    global->m_eEnterRoomType = ENTER_ROOM_NORMAL;
    addOnlineFriend();
    roomScene()->EnterDidFinishSub();
    EXPECT_TRUE(cCallTrace::contains("cEnterRoomUnitForSelectFriend::show"));
    EXPECT_TRUE(cCallTrace::contains("cInviteSelectEventBalloon::show"));
    EXPECT_TRUE(cRoomScene::inviteEvent_Oncepopup);
    cCallTrace::clear();
    // The entry type is set again so that the second entry starts like the first. The static flag
    // is then what makes the difference: the chooser stays away while the balloon still shows.
    global->m_eEnterRoomType = ENTER_ROOM_NORMAL;
    roomScene()->EnterDidFinishSub();
    EXPECT_FALSE(cCallTrace::contains("cEnterRoomUnitForSelectFriend::show"));
    EXPECT_TRUE(cCallTrace::contains("cInviteSelectEventBalloon::show"));
    cRoomScene::inviteEvent_Oncepopup = false;
}

TEST_F(RoomScreenTest, TheTooltipReplacesTheLastAndClosesAfterItsSeconds) {
    enterRoomScene();
    roomScene()->showToolTip("one", 2.0f);
    roomScene()->showToolTip("two", 2.0f);
    int tips = 0;
    // Counts the children by tag instead of fetching one by tag, which would not reveal a first
    // tooltip left beside the second.
    for (gfx::Node* child : roomScene()->getChildren()) tips += child->getTag() == tagRoom_ToolTip ? 1 : 0;
    EXPECT_EQ(1, tips);
    step(3.0f);
    EXPECT_EQ(nullptr, roomScene()->getChildByTag(tagRoom_ToolTip));
}

// ---- mode panel ----

TEST_F(RoomScreenTest, AnyCountIsResolvedFromThePlayersPresentWhenPosted) {
    // The 1 passed to setGameMode stands for any count. The real number goes out as a 32-bit value
    // at offset 6 of message 10007: with four players present only 4 is possible, with three
    // either 3 or 4 is accepted.
    holdRoom(4, {kScreenMe, 2, 3, 4});
    enterRoomScene();
    cModeSetting* mode = roomScene()->GetModeSetting();
    mode->setGameMode(false, 1);
    std::vector<std::string> slots = sent(10007);
    ASSERT_EQ(1u, slots.size());
    EXPECT_EQ(4, at<int32_t>(slots[0], 6));
    holdRoom(4, {kScreenMe, 2, 3});
    // Repeated because either result is allowed, so a single round might miss a count that is out
    // of range. The test does not require both values to turn up.
    for (int round = 0; round < 10; ++round) {
        net->clearSentMessages();
        mode->setGameMode(false, 1);
        slots = sent(10007);
        ASSERT_EQ(1u, slots.size());
        const int32_t count = at<int32_t>(slots[0], 6);
        EXPECT_TRUE(count == 3 || count == 4) << count;
    }
}

TEST_F(RoomScreenTest, ThePlayerCountPopupRefusesFewerSeatsThanPlayers) {
    // Three players are present, so a choice of two seats has to be refused. The notice appears,
    // nothing is sent and the selected maximum stays 4.
    holdRoom(4, {kScreenMe, 2, 3});
    enterRoomScene();
    cModeSetting* mode = roomScene()->GetModeSetting();
    mode->OnCommand(mode->getControl("<btn>freeforall"), const_cast<char*>("<btn>freeforall"));
    gfx::Node* holder = mode->getControl("<layer>popup");
    ASSERT_NE(nullptr, holder);
    ASSERT_EQ(1u, holder->getChildren().size());
    auto* popup = dynamic_cast<cSelectPlayerCount*>(holder->getChildren().front());
    ASSERT_NE(nullptr, popup);
    net->clearSentMessages();
    popup->OnCommand(popup->getControl("<btn>2p"), const_cast<char*>("<btn>2p"));
    EXPECT_TRUE(noticeShown("Too few seats"));
    EXPECT_TRUE(sent(10007).empty());
    EXPECT_EQ(4, room()->getSelectMaxUser());
    // A guest's button does nothing; the team button sends the game type.
    holdRoom(4, {kScreenMe, 2, 3}, 2);
    const size_t before = holder->getChildren().size();
    mode->OnCommand(mode->getControl("<btn>freeforall"), const_cast<char*>("<btn>freeforall"));
    EXPECT_EQ(before, holder->getChildren().size());
    holdRoom(4, {kScreenMe, 2});
    // Switching to a team game is a message of its own, 11004, with the flag in byte 4. It is sent
    // only after holdRoom has made me the master again.
    mode->setGameMode(true, 0);
    ASSERT_EQ(1u, sent(11004).size());
    EXPECT_EQ(1, sent(11004)[0][4]);
}

TEST_F(RoomScreenTest, MapChangesFollowTheMastersReadyGuards) {
    holdRoom(4, {kScreenMe, 2});
    enterRoomScene();
    cSelectMapLayer* map = roomScene()->GetModeSetting()->getMapLayer();
    ASSERT_NE(nullptr, map);
    net->clearSentMessages();
    // The accepted change sends the map kind at offset 0, here 2, and a 1 at offset 4. The
    // refusals further down leave this as the only 10023 message and map kind 2 as the selected
    // one.
    EXPECT_TRUE(map->CommandMapChange(2));
    ASSERT_EQ(1u, sent(10023).size());
    EXPECT_EQ(2, at<int32_t>(sent(10023)[0], 0));
    EXPECT_EQ(1, at<int32_t>(sent(10023)[0], 4));
    // I am ready: 1; another player is ready: 2; neither changes the map.
    global->GetMyPlayerInfo()->Ps.cReadyState = READY_STATE_READY;
    EXPECT_EQ(1, map->GetCheckReadyState());
    EXPECT_FALSE(map->CommandMapChange(4));
    global->GetMyPlayerInfo()->Ps.cReadyState = READY_STATE_NONE;
    seatPlayer(1)->Ps.cReadyState = READY_STATE_READY;
    EXPECT_EQ(2, map->GetCheckReadyState());
    EXPECT_FALSE(map->CommandMapChange(4));
    EXPECT_EQ(1u, sent(10023).size());
    EXPECT_EQ(2, room()->getSelectMapKind());
    // A guest gets the notice.
    holdRoom(4, {kScreenMe, 2}, 2);
    // For a guest the refusal comes with a notice box. The recorder catches its text and its
    // display time, so the box need not be searched for in the scene.
    EXPECT_FALSE(map->CommandMapChange(4));
    EXPECT_NE(std::string::npos, testprobe::lastNoticeBoxText().find("Only the master"));
    EXPECT_EQ(10.0f, testprobe::lastNoticeBoxSeconds());
}

TEST_F(RoomScreenTest, StartOnMapZeroNeverAsksForTheDownloadAndTheSeedChoosesTheNextStep) {
    enterRoomScene();
    // The map is chosen after the entry, so nothing the entry does to the selection can replace
    // it.
    room()->setSelectMapKind(0, false);
    cModeSetting* mode = roomScene()->GetModeSetting();
    net->clearSentMessages();
    mode->onCommandStart();
    EXPECT_EQ(nullptr, roomPopups()->getChildByTag(cReqDownloadMAP_Popup::kTag));
    EXPECT_EQ(1u, sent(10032).size()) << "seed 0: the instance items at once";
    EXPECT_EQ(0, mode->getStartMapKind());
    // A paid seed opens the ready-items popup (once).
    room()->setSelectSeedType(1);
    // Start is pressed twice to show that an open popup does not let the second press through: the
    // number of 10032 messages stays at the one sent for seed 0.
    mode->onCommandStart();
    mode->onCommandStart();
    EXPECT_NE(nullptr, dynamic_cast<cReadyPopup*>(roomPopups()->getChildByTag(tagMatchMode_ReadyPopup)));
    EXPECT_EQ(1u, sent(10032).size());
    // Ready: start means cancel.
    global->GetMyPlayerInfo()->Ps.cReadyState = READY_STATE_READY;
    mode->onCommandStart();
    ASSERT_EQ(1u, sent(11003).size());
    EXPECT_EQ(READY_STATE_NONE, sent(11003)[0][4]);
}

TEST_F(RoomScreenTest, TheGameStartCheckPassesOnlyWithTheSeedsTickets) {
    enterRoomScene();
    cModeSetting* mode = roomScene()->GetModeSetting();
    ASSERT_NE(nullptr, mode);
    room()->setSelectSeedType(1);
    EXPECT_TRUE(mode->checkGameStart()) << "seed 1 uses no ticket";
    room()->setSelectSeedType(2);
    // Seed 2 is paid for with the first ticket count, so 0 tickets fail the check and a single one
    // passes it. Seed 1 passed above without any count being set.
    global->GetMyPlayerInfo()->UI.FirstTicketCount = 0;
    EXPECT_FALSE(mode->checkGameStart());
    global->GetMyPlayerInfo()->UI.FirstTicketCount = 1;
    EXPECT_TRUE(mode->checkGameStart());
}

TEST_F(RoomScreenTest, TheDailyGameLimitAsksFirstAndContinuesOnlyWhenAccepted) {
    // The limit is five games a day, and five have been played. The reset date lies an hour ahead,
    // so the count still belongs to the current day and the limit applies.
    options.SetOptionData(0, 188, 5);
    cPlayer* me = global->GetMyPlayerInfo();
    me->UI.nDayForGameCount = 5;
    me->UI.nDayForGameCount_ResetDate = global->getServerTime() + 3600;
    enterRoomScene();
    cModeSetting* mode = roomScene()->GetModeSetting();
    // Hurdle 2 is the daily limit; the same number is handed to the request popup, as the trace
    // entry "show(2)" confirms.
    EXPECT_EQ(2, mode->getStartHurdle());
    net->clearSentMessages();
    mode->onCommandStart();
    EXPECT_TRUE(cCallTrace::contains("cReqFullMagicChest::show(2)"));
    EXPECT_TRUE(sent(10032).empty());
    mode->onCommandStart();  // the request is open: nothing more
    // Accepting the request resumes the interrupted start. Although start was pressed twice, a
    // single 10032 goes out, so the second press neither sent a message nor queued one.
    cReqFullMagicChest::continueRequest(roomPopups()->getChildByTag(cReqFullMagicChest::kTag));
    EXPECT_EQ(1u, sent(10032).size());
}

// ---- player slots ----

TEST_F(RoomScreenTest, ARoomOfThreeWithTwoPlayersShowsTwoPlayersAnInviteAndALock) {
    // Seats 0 and 1 are taken, seat 2 lies within the maximum of 3 and offers an invitation, and
    // seat 3 lies beyond it and shows the lock.
    holdRoom(3, {kScreenMe, 2});
    enterRoomScene();
    cPlayersSetting* players = roomScene()->GetPlayersSetting();
    players->setUserSlots(VantorDataMatch);
    cPlayerSlot* mine = players->getSlot(0);
    ASSERT_NE(nullptr, mine);
    EXPECT_TRUE(visible(mine, "<scene>crown"));
    EXPECT_TRUE(visible(mine, "<scene>name_bg_me"));
    EXPECT_EQ("Me", textOf(mine, "<text>name_me"));
    EXPECT_EQ("P1", textOf(players->getSlot(1), "<text>name"));
    EXPECT_FALSE(visible(players->getSlot(1), "<scene>crown"));
    EXPECT_TRUE(visible(players->getSlot(2), "<btn>plus"));
    EXPECT_FALSE(visible(players->getSlot(2), "<btn>lock"));
    EXPECT_TRUE(visible(players->getSlot(3), "<btn>lock"));
    EXPECT_FALSE(visible(players->getSlot(3), "<btn>plus"));
    // A guest sees no invite button; a computer player's seat is shown as empty.
    holdRoom(3, {kScreenMe, 9223372036854759999LL}, 9223372036854759999LL);
    // The other user's id lies 15,808 below the largest 64-bit value and is treated as a computer
    // player's. It is also the master's id, which makes me a guest, so neither its seat nor the
    // free one offers an invitation.
    players->setUserSlots(VantorDataMatch);
    EXPECT_EQ("", textOf(players->getSlot(1), "<text>name"));
    EXPECT_FALSE(visible(players->getSlot(1), "<btn>plus"));
    EXPECT_FALSE(visible(players->getSlot(2), "<btn>plus"));
}

TEST_F(RoomScreenTest, TheTeamButtonWhileReadyShowsTheTooltipAndSendsNothing) {
    holdRoom(4, {kScreenMe, 2}, kScreenMe, 1);
    enterRoomScene();
    cPlayersSetting* players = roomScene()->GetPlayersSetting();
    // In a room with the team flag set, team 1 is shown by the red scene. Both players get their
    // team before setUserSlots, which is what brings the slots up to date.
    global->GetMyPlayerInfo()->Ps.Team = 1;
    seatPlayer(1)->Ps.Team = 2;
    players->setUserSlots(VantorDataMatch);
    cPlayerSlot* mine = players->getSlot(0);
    EXPECT_TRUE(visible(mine, "<btn>team"));
    EXPECT_TRUE(visible(mine, "<scene>red"));
    global->GetMyPlayerInfo()->Ps.cReadyState = READY_STATE_READY;
    net->clearSentMessages();
    mine->OnCommand(mine->getControl("<btn>team"), const_cast<char*>("<btn>team"));
    EXPECT_TRUE(sent(11002).empty());
    EXPECT_NE(nullptr, roomScene()->getChildByTag(tagRoom_ToolTip));
    // The same press works once the ready state is gone. That shows that the ready state, and not
    // the room or the button, held back the request before.
    global->GetMyPlayerInfo()->Ps.cReadyState = READY_STATE_NONE;
    mine->OnCommand(mine->getControl("<btn>team"), const_cast<char*>("<btn>team"));
    ASSERT_EQ(1u, sent(11002).size());
    EXPECT_EQ(TEAM_NO_B, sent(11002)[0][4]);
}

TEST_F(RoomScreenTest, BelowTheInvitationLevelOnlyMyOwnSlotRemainsWithTheLevelNotice) {
    // My level 2 is below the invitation level 5. The other two levels are 0, so they restrict
    // nothing here.
    setLevelTwoWithGuide(5, 0, 0);
    room()->setRoomInfo(0, 4);
    enterRoomScene();
    cPlayersSetting* players = roomScene()->GetPlayersSetting();
    ASSERT_NE(nullptr, players->getSlot(0));
    // The missing seats are null pointers and not hidden slots, so code that asks the panel for a
    // seat has to be ready for null.
    for (int seat = 1; seat < 4; ++seat) EXPECT_EQ(nullptr, players->getSlot(seat)) << "built with one slot";
    CCQ7Font* limit = players->getControlAsCCQ7Font("<text>level_limit");
    ASSERT_NE(nullptr, limit);
    // The label gets its placeholder text by hand; setUserSlots then puts the level of the guide
    // row in place of ##FRIENDLEVEL##, which gives 5.
    limit->setText("Friends from level ##FRIENDLEVEL##");
    players->setUserSlots(VantorDataMatch);
    EXPECT_TRUE(limit->isVisible());
    EXPECT_EQ("Friends from level 5", textOf(players, "<text>level_limit"));
    ASSERT_NE(nullptr, players->getSlot(0));
    EXPECT_EQ("Me", textOf(players->getSlot(0), "<text>name_me"));
    for (int seat = 1; seat < 4; ++seat) EXPECT_EQ(nullptr, players->getSlot(seat)) << seat;
    // With a second player seated the room's seats show again; a guest has no such limit.
    holdRoom(4, {kScreenMe, 2});
    // The limit depends on the present state of the room, not on how the panel was built: a panel
    // made with one slot grows to all its seats once a second player sits down.
    players->setUserSlots(VantorDataMatch);
    EXPECT_EQ("P1", textOf(players->getSlot(1), "<text>name"));
    EXPECT_TRUE(visible(players->getSlot(2), "<btn>plus"));
    holdRoom(4, {kScreenMe}, 2);
    players->setUserSlots(VantorDataMatch);
    EXPECT_FALSE(limit->isVisible());
    for (int seat = 0; seat < 4; ++seat) EXPECT_NE(nullptr, players->getSlot(seat)) << seat;
}

TEST_F(RoomScreenTest, TheLockOpensOneMoreSeatAsFarAsTheSingleGamesAllowOrExplainsTheLevel) {
    struct Row {
        const char* name;
        int users, threeLevel, fourLevel;
        int sent;  ///< the new maximum sent with 10007, 0 for nothing
    };
    // My level is 2 in each row, so a needed level of 1 opens a game size and 9 closes it. In a
    // room for two with levels 9 and 1, three seats are skipped and the maximum becomes 4; with 9
    // and 9 nothing is sent.
    const Row rows[] = {
        {"two to three", 2, 1, 1, 3},
        {"two to four when three is closed", 2, 9, 1, 4},
        {"three to four", 3, 1, 1, 4},
        {"three stays without four", 3, 1, 9, 0},
        {"two stays without either", 2, 9, 9, 0},
    };
    for (const Row& row : rows) {
        setLevelTwoWithGuide(0, row.threeLevel, row.fourLevel);
        holdRoom(row.users, {kScreenMe, 2});
        enterRoomScene();
        cPlayersSetting* players = roomScene()->GetPlayersSetting();
        players->setUserSlots(VantorDataMatch);
        // Seat index 3 is beyond the maximum in a room for two as well as in one for three, so the
        // same slot shows the lock in all the rows.
        cPlayerSlot* lock = players->getSlot(3);
        ASSERT_NE(nullptr, lock) << row.name;
        ASSERT_TRUE(visible(lock, "<btn>lock")) << row.name;
        net->clearSentMessages();
        lock->OnCommand(lock->getControl("<btn>lock"), const_cast<char*>("<btn>lock"));
        const std::vector<std::string> slots = sent(10007);
        if (row.sent == 0) {
            EXPECT_TRUE(slots.empty()) << row.name;
        } else {
            ASSERT_EQ(1u, slots.size()) << row.name;
            EXPECT_EQ(row.sent, at<int32_t>(slots[0], 6)) << row.name;
        }
    }
    // Below the game-mode level the lock explains it for 3 s; a guest's lock does nothing.
    tables->setClientOption(7, 51);
    // My level is still 2 from the last row, and the game modes now need level 7. The lock
    // therefore answers with a balloon on its own slot and sends no request.
    holdRoom(2, {kScreenMe, 2});
    cPlayersSetting* players = roomScene()->GetPlayersSetting();
    players->setUserSlots(VantorDataMatch);
    cPlayerSlot* lock = players->getSlot(3);
    net->clearSentMessages();
    lock->OnCommand(lock->getControl("<btn>lock"), const_cast<char*>("<btn>lock"));
    gfx::Node* place = lock->getControl("<layer>balloon");
    ASSERT_NE(nullptr, place);
    gfx::Node* balloon = place->getChildByTag(tagRoomMatchTooltip);
    ASSERT_NE(nullptr, balloon);
    EXPECT_TRUE(sent(10007).empty());
    step(3.2f);
    EXPECT_EQ(nullptr, place->getChildByTag(tagRoomMatchTooltip)) << "closed after 3 s";
    // Takes the level rule away again, so the last press is stopped by my being a guest and not by
    // my level.
    tables->setClientOption(0, 51);
    holdRoom(2, {kScreenMe, 2}, 2);
    players->setUserSlots(VantorDataMatch);
    // The slot is fetched anew after setUserSlots, because that call can change which slots the
    // panel has and an older pointer may no longer be valid.
    lock = players->getSlot(3);
    lock->OnCommand(lock->getControl("<btn>lock"), const_cast<char*>("<btn>lock"));
    EXPECT_TRUE(sent(10007).empty());
    EXPECT_EQ(nullptr, lock->getControl("<layer>balloon")->getChildByTag(tagRoomMatchTooltip));
}

TEST_F(RoomScreenTest, TheRankEmblemShowsTheWeekScoreOnALongTouchAndAsksForTheDetailsOnATap) {
    holdRoom(2, {kScreenMe, 2});
    // The other player's score and ids are filled in before the scene is entered. Values 5 and 2
    // differ, so a mix-up of the two fields in the request below would be noticed.
    cPlayer* other = seatPlayer(1);
    other->UI.weekRankScore = 1234567;
    other->UI.DBConnectID = 5;
    enterRoomScene();
    cPlayersSetting* players = roomScene()->GetPlayersSetting();
    players->setUserSlots(VantorDataMatch);
    cPlayerSlot* slot = players->getSlot(1);
    auto* emblem = dynamic_cast<CCQ7MenuItemSpriteEx*>(slot->getControl("<btn>emblem"));
    ASSERT_NE(nullptr, emblem);
    // Collects the balloons from the popup layer anew on each call. The returned pointers must not
    // be used after the step that closes the balloon.
    auto balloons = [&] {
        std::vector<cResizableBalloon*> shown;
        for (gfx::Node* child : roomPopups()->getChildren())
            if (auto* balloon = dynamic_cast<cResizableBalloon*>(child)) shown.push_back(balloon);
        return shown;
    };
    net->clearSentMessages();
    // Only selects the item without activating it, like a finger that stays down. Stepping the
    // time then triggers the long touch.
    emblem->selected();
    step(1.0f);  // held past the long-touch time
    const std::vector<cResizableBalloon*> shown = balloons();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ("1,234,567", textOf(shown[0], "<text>body"));
    EXPECT_TRUE(sent(10008).empty()) << "a long touch shows the score only";
    step(2.2f);
    EXPECT_TRUE(balloons().empty()) << "closed after 2 s";
    // Sending the command directly stands for a tap. It must ask for the details without showing a
    // balloon, just as the long touch must not send a request.
    slot->OnCommand(emblem, const_cast<char*>("<btn>emblem"));
    EXPECT_TRUE(balloons().empty());
    const std::vector<std::string> asked = sent(10008);
    ASSERT_EQ(1u, asked.size()) << "a tap asks for the player's details";
    // The request holds the connection id as 32 bits at offset 0, followed by the user id as 64
    // bits at offset 4.
    EXPECT_EQ(5, at<int32_t>(asked[0], 0));
    EXPECT_EQ(2, at<int64_t>(asked[0], 4));
}

TEST_F(RoomScreenTest, AnAcceptedChatReportStartsTheChatLayersCoolDown) {
    enterRoomScene();
    cChatUiLayer* chat = roomScene()->getChatLayerUI();
    ASSERT_NE(nullptr, chat);
    chat->setLastChatReportTime(0);
    // Builds a complete 18021 message, header included, and hands it to the handler as the net
    // layer would. Result 0 means accepted; the other value tried, 1, means refused.
    auto answer = [&](int32_t result) {
        std::string message = nettest::Plain(18021, nettest::Fields().i32(result).bytes());
        roomScene()->OnSC_CHAT_REPORT(&message[0], static_cast<int>(message.size()));
    };
    answer(1);
    EXPECT_EQ(0, chat->getLastChatReportTime()) << "a refused report starts no cool-down";
    answer(0);
    EXPECT_EQ(global->getServerTime(), chat->getLastChatReportTime());
}

TEST_F(RoomScreenTest, AChatLineShowsOnTheSpeakersSlotOnlyForSixSeconds) {
    // The chat balloon has its own sprite file, which the fixture does not write, so this test
    // adds it before the scene is entered.
    ASSERT_TRUE(writeScenes("spr/ChatUI.q7spr", {{"chatbox", {200, 60}}}, true));
    holdRoom(4, {kScreenMe, 2});
    enterRoomScene();
    cPlayersSetting* players = roomScene()->GetPlayersSetting();
    players->setUserSlots(VantorDataMatch);
    // Gives null when the slot, its chat place or the balloon is missing. The positive check on
    // seat 1 proves that the place itself exists there.
    auto balloonAt = [&](int seat) {
        gfx::Node* place = players->getSlot(seat) ? players->getSlot(seat)->getControl("<layer>chatpos") : nullptr;
        return place ? place->getChildByTag(tagRoomChatBalloon) : nullptr;
    };
    roomScene()->SetChatMsg(777, "nobody");
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(nullptr, balloonAt(seat)) << seat;
    // Empties the log after the line from the unknown speaker, so the count of one below covers
    // only the line from user 2.
    global->m_chatList.clear();
    roomScene()->SetChatMsg(2, "hello");
    EXPECT_NE(nullptr, balloonAt(1));
    EXPECT_EQ(nullptr, balloonAt(0));
    ASSERT_EQ(1u, global->m_chatList.size()) << "the line reaches the room's chat log";
    EXPECT_EQ("hello", global->m_chatList.back().text);
    EXPECT_EQ(2, global->m_chatList.back().userUID);
    EXPECT_EQ(1, global->m_chatList.back().chatKind);
    EXPECT_FALSE(global->m_chatList.back().isMine);
    // 5.5 seconds are still within the six, and one more second makes 6.5, so the two checks close
    // in on the limit from both sides.
    step(5.5f);
    EXPECT_NE(nullptr, balloonAt(1));
    step(1.0f);
    EXPECT_EQ(nullptr, balloonAt(1));
    // With the chat-ignore option nothing shows.
    global->getOption()->setChildChatLock(true);
    roomScene()->SetChatMsg(2, "hello");
    EXPECT_EQ(nullptr, balloonAt(1));
    // The option belongs to the global object and would otherwise silence the chat in later tests.
    global->getOption()->setChildChatLock(false);
}

// ---- ready-items popup and item balloon ----

class ReadyPopupTest : public RoomScreenTest {
protected:
    // Seed 1 is selected before the entry because the popup offers items only for a paid seed. The
    // choices of items are kept in the global object, where -1 stands for no choice, so they are
    // reset to keep tests apart.
    void SetUp() override {
        RoomScreenTest::SetUp();
        room()->setSelectSeedType(1);
        enterRoomScene();
        global->setUseODDItem(-1);
        global->setUseWithDrawBooster(-1);
        global->setUseDiceBooster(-1);
        global->setRankingShield_flag(0);
    }
    cReadyPopup* open() {
        // Builds the popup directly, without pressing start, and puts it on the layer under the
        // tag the mode panel uses for it. Creation can fail and return null, which each caller
        // checks before use.
        cReadyPopup* popup = create_func<cReadyPopup>::create(roomScene()->GetModeSetting());
        if (popup) roomPopups()->addChild(popup, 0, tagMatchMode_ReadyPopup);
        return popup;
    }
};

TEST_F(ReadyPopupTest, InTheFreeLevelWindowEveryAmountIsFreeAndAllFourStartChecked) {
    // Options 136 and 137 span the levels 1 to 999999, which takes in my level. The tests about
    // paid items set both to 0 to close this window.
    options.SetOptionData(1, 135, 1);
    options.SetOptionData(1, 136, 1);
    options.SetOptionData(1, 137, 999999);
    cReadyPopup* popup = open();
    ASSERT_NE(nullptr, popup);
    // Positions count from 0 while the labels count from 1, so position 0 reads "<_text>amount01".
    // Being checked also stores the item's id in the global choice, as the two checks after the
    // loop show.
    for (int pos = 0; pos < 3; ++pos) {
        EXPECT_TRUE(popup->isChecked(pos)) << pos;
        EXPECT_EQ("Free", textOf(popup, ("<_text>amount0" + std::to_string(pos + 1)).c_str()));
    }
    EXPECT_EQ(501, global->getUseODDItem());
    EXPECT_EQ(503, global->getUseDiceBooster());
}

TEST_F(ReadyPopupTest, SeedZeroChecksNothingAndWritesNoChoice) {
    room()->setSelectSeedType(0);
    // A choice is stored before the popup opens. If building the popup wrote its unchecked state
    // back, this value would be lost.
    global->setUseODDItem(501);
    cReadyPopup* popup = open();
    ASSERT_NE(nullptr, popup);
    for (int pos = 0; pos < 4; ++pos) EXPECT_FALSE(popup->isChecked(pos));
    EXPECT_EQ(501, global->getUseODDItem()) << "left as it was";
}

TEST_F(ReadyPopupTest, AnUnaffordableItemStaysUncheckedAndPricesFollowTheChecks) {
    options.SetOptionData(1, 136, 0);
    options.SetOptionData(1, 137, 0);
    // With 250 gold either of the first two items could be bought alone (100 or 200), but not both
    // together. The refusal of the second shows that the sum of the checked items is compared, not
    // the single price.
    global->GetMyPlayerInfo()->UI.Gold = 250;
    cReadyPopup* popup = open();
    ASSERT_NE(nullptr, popup);
    popup->clickItemBuy(0);  // 100
    EXPECT_TRUE(popup->isChecked(0));
    EXPECT_EQ("100", textOf(popup, "<_text>amount01"));
    popup->clickItemBuy(1);  // +200 = 300 > 250
    EXPECT_FALSE(popup->isChecked(1));
    EXPECT_EQ(-1, global->getUseWithDrawBooster());
    EXPECT_EQ(501, global->getUseODDItem());
}

TEST_F(ReadyPopupTest, OneItemBalloonAtATimeAndUncheckingRemovesOnlyItsOwn) {
    options.SetOptionData(1, 136, 0);
    options.SetOptionData(1, 137, 0);
    cReadyPopup* popup = open();
    ASSERT_NE(nullptr, popup);
    gfx::Node* anchor = popup->getControl("<btn>item_01");
    ASSERT_NE(nullptr, anchor);
    // A node outside the ready popup carries a balloon of another type. Checking an item must
    // close that one too, since only one item balloon may be open at a time.
    gfx::Node* other = gfx::Node::create();
    roomPopups()->addChild(other);
    cRoomBuyItemBalloon* first = cRoomBuyItemBalloon::showWithParam(other, ROOMITEM_MAX);
    ASSERT_NE(nullptr, first);
    popup->clickItemBuy(0);
    std::vector<gfx::Node*> shown;
    cUtil::getAllChildWithTag(other, cRoomBuyItemBalloon::kTag, shown);
    EXPECT_TRUE(shown.empty()) << "the other popup's balloon closed";
    // The vector is emptied before each search, so that its size reflects that search alone.
    shown.clear();
    cUtil::getAllChildWithTag(anchor, cRoomBuyItemBalloon::kTag, shown);
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(ROOMITEM_ODD, dynamic_cast<cRoomBuyItemBalloon*>(shown[0])->getType());
    // The type has to match as well as the place: the balloon at this anchor belongs to the
    // odd-or-even item, so a removal for the dice booster leaves it open.
    cRoomBuyItemBalloon::removeWithParam(anchor, ROOMITEM_DICE_BOOSTER);
    shown.clear();
    cUtil::getAllChildWithTag(anchor, cRoomBuyItemBalloon::kTag, shown);
    EXPECT_EQ(1u, shown.size());
    // The second click on the same item unchecks it, and that takes its own balloon away.
    popup->clickItemBuy(0);
    shown.clear();
    cUtil::getAllChildWithTag(anchor, cRoomBuyItemBalloon::kTag, shown);
    EXPECT_TRUE(shown.empty());
    // The texts come from two sources: the shield's is a fixed message, the withdraw booster's is
    // found through the descKey of item row 502. An unknown type gives an empty string.
    EXPECT_EQ("Shield", cRoomBuyItemBalloon::getItemDescByType(ROOMITEM_RANKINGSHIELD_FLAG));
    EXPECT_EQ("Withdraw", cRoomBuyItemBalloon::getItemDescByType(ROOMITEM_WITHDRAW_BOOSTER));
    EXPECT_EQ("", cRoomBuyItemBalloon::getItemDescByType(7));
}

TEST_F(ReadyPopupTest, HoldingTheAngelCardHidesTheBuyButton) {
    cReadyPopup* popup = open();
    ASSERT_NE(nullptr, popup);
    EXPECT_TRUE(visible(popup, "<btn>buy"));
    global->GetMyPlayerInfo()->UI.RandomGoldCardID = cReadyPopup::kAngelCardId;
    // Changing the card id alone does not touch the popup; the refresh with the lucky card data
    // brings the buttons up to date. The button then gives way to its background scene.
    popup->refresh(VantorDataMatchLuckyCard, nullptr);
    EXPECT_FALSE(visible(popup, "<btn>buy"));
    EXPECT_TRUE(visible(popup, "<_scene>buy_bg"));
}

TEST_F(RoomScreenTest, ClosingTheGameReadyPopupLeavesTheRoom) {
    global->setIsLogin(true);
    holdRoom(2, {kScreenMe, 2});
    enterRoomScene();
    // The game-ready popup has its own sprite file, so it is written before show() is called.
    ASSERT_TRUE(writeScenes("spr/matchingwaitpop.q7spr", {{"game_ready", {400, 300}}}));
    USERINFO user{};
    user.userUID = 2;
    cGameReadyPopup* popup = cGameReadyPopup::show(user);
    ASSERT_NE(nullptr, popup);
    net->clearSentMessages();
    // Closing the popup counts as leaving: one 9007 goes out, and the room scene is stored as the
    // target for when the room is left.
    popup->PopupClose();
    EXPECT_EQ(1u, sent(9007).size());
    EXPECT_EQ(SCENE_ROOM, global->getSceneOutRoomTarget());
}

}  // namespace
