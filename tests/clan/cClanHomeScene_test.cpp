// @file Tests of the clan home: entering and leaving, the home answers in and out of the home, the floor polygon
// and tap rules, the depth scale and colours, chat sending, balloons, item support and its state button.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "clan/ClanManagerFixture.h"
#include "clan/ClanScreenSupport.h"
#include "clan/cClanChatInputController.h"
#include "clan/cClanChatOptionWidget.h"
#include "clan/cClanChatViewer.h"
#include "clan/cClanDonateStateUi.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "clan/cClanHomeAvatars.h"
#include "clan/cClanHomeScene.h"
#include "clan/cClanMainScene.h"
#include "clan/cClanReceiveItemEffectLayer.h"
#include "clan/cClanRequestItemListPopup.h"
#include "core/cSceneManager.h"
#include "host/server/cLoginStandIn.h"
#include "support/LoopbackServer.h"
#include "net/WireBytes.h"
#include "support/SentRecord.h"
#include "text/cUtil.h"
#include "text/CLocalizeManager.h"
#include "progress/cCollectionBalloon.h"
#include "ui/CCQ7Font.h"
#include "host/engine/Director.h"
#include "host/engine/Clock.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "text/cBadFilter.h"
#include "text/StringTableFileWriter.h"
#include "ui/CTextField.h"
#include "ui/CTextFieldTTFExt.h"
#include "ui/cFamilyMessageBox.h"
#include "ui/cMessageBox.h"

using namespace clantest;

namespace {

constexpr int kEnter = 15105, kExit = 15107, kMove = 15106, kStatus = 15130, kChatHistory = 15110, kChat = 15109;

// Positions are floor coordinates, not screen ones: y 100 puts the avatar at 100 plus the floor
// offset. The record is cleared first because its bytes go into the message as they are. The
// default colour 2 is the one the colour test expects to see marked before any change.
stFAM_HOME_PLAYER_INFO HomePlayer(int64_t uid, int16_t x, int16_t y, int color = 2) {
    stFAM_HOME_PLAYER_INFO rec;
    std::memset(&rec, 0, sizeof rec);
    rec.userUID = uid;
    rec.pos_X = x;
    rec.pos_Y = y;
    rec.ColorIndex = color;
    return rec;
}

// The request belongs to the player himself, so a case about another member has to overwrite
// UserUID afterwards. Item type 2 and index 4001 come back in the receive request that is checked
// byte by byte. An id of 0 stands for no request.
FAMILY_ITEM_SUPPORT_INFO Support(int64_t id, int request, int receive, int hold, int64_t end) {
    FAMILY_ITEM_SUPPORT_INFO info;
    std::memset(&info, 0, sizeof info);
    info.SupportID = id;
    info.UserUID = kMe;
    info.ItemType = 2;
    info.ItemIndex = 4001;
    info.RequestCount = request;
    info.ReceiveCount = receive;
    info.HoldCount = hold;
    info.EndDT = end;
    return info;
}

/// Reaches the movement area table through a member pointer (no cast of the tables object).
struct AreaAccess : cDataFileManager {
    using cDataFileManager::m_vecFamilyMoveArea;
};
// The using-declaration makes the name reachable here, yet the pointer keeps the type of a member
// of cDataFileManager, so it applies to the tables seen as that base. A test that fills the table
// empties it again at its end.
constexpr auto kMoveArea = &AreaAccess::m_vecFamilyMoveArea;

// Works without a socket: answers are handed straight to the scene's OnReceive, and what the scene
// sends is read back from the network object's list of sent messages. A test starts outside the
// home, as master of clan 77, with three avatar slots and no saved position.
class ClanHomeTest : public ClanManagerTest {
protected:
    void SetUp() override {
        ClanManagerTest::SetUp();
        ASSERT_TRUE(writeHomeLayouts());
        // The pattern under mgi11037 is the member text of the top bar: two avatars present in a
        // clan of 12 give "2/12".
        loadTexts({{"rc1311", "cool time"}, {"mg12055", "support"}, {"mgi11037", "##ONLINENUM##/##MAXMEMBERCNT##"}});
        // Whatever the manager holds under the two scene ids is replaced by new scenes, so a test
        // does not begin with avatars, rows or flags of an earlier one.
        manager->_RemoveScene(SCENE_CLANMAIN);
        manager->_InsertScene(SCENE_CLANMAIN, cClanMainScene::scene());
        manager->_RemoveScene(SCENE_CLANHOME);
        manager->_InsertScene(SCENE_CLANHOME, cClanHomeScene::scene());
        // The manager hands out the base type. The cast proves that the registered scene is the
        // home and gives the pointer that the helpers use.
        home = dynamic_cast<cClanHomeScene*>(manager->GetSceneBase(SCENE_CLANHOME));
        ASSERT_NE(home, nullptr);
        // This is also the number of avatar slots: a fourth player gets a record in the list but
        // no avatar.
        options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_MaxMemberCount, 3);
        // Lines older than this many hours are dropped on arrival, so one sent 25 hours ago does
        // not get into the list.
        options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_ChatSaveHour, 24);
        options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_ChatSaveCount, 100);
        // Minimum and maximum are set to the same value, which makes the random entry position
        // predictable: x is 300 and, by the next loop, y is 120.
        for (int i : {OPT_FAMILY_DefaultHomePosition_X_Min, OPT_FAMILY_DefaultHomePosition_X_Max})
            options.SetOptionGroupValue(OG_FAMILY, i, 300);
        for (int i : {OPT_FAMILY_DefaultHomePosition_Y_Min, OPT_FAMILY_DefaultHomePosition_Y_Max})
            options.SetOptionGroupValue(OG_FAMILY, i, 120);
        joinAs(FM_GRADE_MASTER);
        // A value of -1 in both coordinates means that no position is saved, so entering falls
        // back on the default range. A home list or a move that contains the own avatar overwrites
        // it.
        option()->setClanHomePlayerPositionPosX(-1);
        option()->setClanHomePlayerPositionPosY(-1);
        option()->setIsReceivedClanAboardMessage(true);  // the welcome lines have their own test
    }
    void TearDown() override {
        // The home is left while the objects of the base fixture still exist, because leaving
        // sends messages and clears clan data.
        if (manager->getCurSceneID() == SCENE_CLANHOME) showScene(SCENE_LOBBY);
        ClanManagerTest::TearDown();
    }
    cOption* option() { return global->getOption(); }
    // Goes past the network layer and calls the handler directly. The id is given twice, in the
    // message and as an argument, and the size covers the whole message, not just the body. The
    // handler takes a writable char pointer, hence the address of the first character of a local
    // string.
    void receive(int id, const nettest::Fields& body) {
        std::string message = nettest::Plain(static_cast<int16_t>(id), body.bytes());
        home->OnReceive(&message[0], id, static_cast<int>(message.size()));
    }
    // Searches from the newest message backwards and cuts off the 16 bytes before the body. An
    // empty result can mean either no such message or one without a body, so countOf is needed to
    // tell the two apart.
    std::string bodyOf(int id) const {
        for (auto it = net->getSentMessages().rbegin(); it != net->getSentMessages().rend(); ++it)
            if (it->id == id) return it->bytes.substr(16);
        return "";
    }
    // Counts everything since the last clearSentMessages, including what entering the home sent. A
    // test that wants to count from zero clears the list first.
    int countOf(int id) const {
        int n = 0;
        for (const auto& m : net->getSentMessages()) n += m.id == id;
        return n;
    }
    // An ASSERT inside a helper ends the helper and not the calling test. If the home does not
    // open, the failure is recorded here and the test goes on.
    void enterHome() {
        showScene(SCENE_CLANHOME);
        ASSERT_EQ(manager->getCurSceneID(), SCENE_CLANHOME);
    }
    /// The own avatar (and another one) placed by a full enter list.
    void placeAvatars() {
        // The leading byte 1 marks a full list that replaces the present one; 0 would add to it.
        // The own avatar stands at floor (400, 100) and player 9 at (600, 200), and handling the
        // list also saves the own position, so x 400 is remembered from here on.
        receive(25147, nettest::Fields().u8(1).u16(2).rec(HomePlayer(kMe, 400, 100)).rec(HomePlayer(9, 600, 200)));
    }

    /// "spr/clan_room.q7spr": the home screen with its layers, the floor with its area at y 50, the state button.
    bool writeHomeLayouts() {
        Q7SprWriter w;
        w.sheet(32, 16);
        // A multi-scene of the length (ms) over the size.
        auto scene = [&w](const char* name, int length, float width, float height) -> q7spr::MultiScene& {
            // The reference points at the scene inside the writer, so tracks added through it end
            // up in the written file. Each scene gets its tracks before the next one is made.
            auto& m = w.multiScene(name, length);
            m.bound(0, {0, 0}, {width, height});
            return m;
        };
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto& main = scene("clan_room_main", 1000, 1280, 720);
        // These are the places the scene hangs its parts on: floor, avatars, balloons, chat and
        // top bar. All of them cover the whole 1280 x 720 screen, so positions in one layer are
        // also valid in another.
        for (const char* name : {"<layer>background", "<layer>characters", "<layer>message", "<layer>hud",
                                 "<layer>btn_request", "<_layer>top"})
            utiltest::LayerTrack(main, name, 0, 720, 1280, 0);
        auto& top = scene("top", 500, 1280, 80);
        for (const char* name : {"<text>clan_name", "<text>member", "<text>trophy"})
            utiltest::TextTrack(top, name, 10, 70, 400, 10);
        auto& floor = scene("home_bg", 1000, 1280, 720);
        // The origin of this layer gives the floor offset. It is deliberately not at the bottom of
        // the screen: with an offset of 0, floor and screen coordinates would be equal and a
        // forgotten conversion would go unnoticed.
        utiltest::LayerTrack(floor, "<layer>area", 0, 50, 10, 40);
        AddRequestButtonScenes(w);
        // The chat viewer, its open button and the rows.
        auto& log = scene("chat_log1", 1000, 400, 600);
        log.track("<_scroll>chat_log", 4).setScript("<scroll>", 0, 560, 400, 0);
        utiltest::LayerTrack(log, "<layer>bg", 0, 600, 400, 0);
        utiltest::LayerTrack(log, "<layer>openbtn", 0, 100, 100, 0);
        utiltest::TextTrack(log, "<_text>filtering", 10, 590, 200, 570);
        auto& open = scene("chat_open_btn", 500, 100, 100);
        for (const char* name : {"<btn>open", "<_scene>new", "<scene>bg"}) utiltest::ButtonTrack(open, name, 50, 50);
        for (const char* name : {"chat_me", "chat_other"}) {
            auto& row = scene(name, 500, 380, 80);
            for (const char* text : {"<text>body", "<text>title", "<text>time", "<text>rate"})
                utiltest::TextTrack(row, text, 10, 70, 370, 10);
        }
        auto& picture = scene("chat_other_layer", 500, 80, 80);
        utiltest::LayerTrack(picture, "<layer>thumbnail", 0, 80, 80, 0);
        auto& notice = scene("system_message", 500, 380, 40);
        // Two text places in one row scene: a join notice writes into system1 and a leave notice
        // into system2.
        for (const char* text : {"<text>system1", "<text>system2"}) utiltest::TextTrack(notice, text, 10, 35, 370, 5);
        for (const char* name : {"chat_request_item", "chat_request_Card"}) {
            auto& card = scene(name, 500, 380, 200);
            for (const char* control : {"<btn>donate", "<btn>donate_d", "<btn>info", "<scene>bg_me", "<scene>bg_other"})
                utiltest::ButtonTrack(card, control, 300, 50);
            // Both places hold the same pattern, with ##USERNAME## and ##REQUESTNAME## filled in
            // when the row is built. The accessory row is checked through txt2.
            card.track("<_text>txt1", 4).setScript("##USERNAME## asks for ##REQUESTNAME##", 10, 190, 370, 160);
            card.track("<_text>txt2", 4).setScript("##USERNAME## asks for ##REQUESTNAME##", 10, 190, 370, 160);
            utiltest::TextTrack(card, "<text>gauge_number", 10, 150, 370, 120);
            utiltest::TextTrack(card, "<_text>have_num2", 10, 110, 370, 80);
            utiltest::LayerTrack(card, "<layer>thumb", 10, 80, 80, 10);
        }
        // The move effects: half a second each, carrying the avatar in "<scene>character".
        for (const char* name : {"Vanishing_eft", "clan_appear_eft"}) {
            auto& effect = scene(name, 500, 100, 100);
            utiltest::ButtonTrack(effect, "<scene>character", 50, 0);
        }
        // The settings panel.
        auto& settings = scene("chat_setting1", 500, 300, 200);
        utiltest::LayerTrack(settings, "<layer>bg", 0, 200, 300, 0);
        for (int c = 1; c <= 6; ++c) {
            // The number at the end of the name is the colour, 1 to 6, and the button's tag
            // carries the same number. The matching check mark is the scene "<_scene>color_check_"
            // with that number.
            utiltest::ButtonTrack(settings, "<_btn>color" + std::to_string(c), 40.0f * c, 50);
            utiltest::ButtonTrack(settings, "<_scene>color_check_" + std::to_string(c), 40.0f * c, 50);
        }
        // The chat balloons: 200 x 80 with a frame and a tail.
        w.scene("tail", 500).cell(-5, -5, 5, 5, -1, 0).bound(0, {-5, -5}, {5, 5});
        for (const char* name : {"chat_balloon_me", "chat_balloon_other"}) {
            auto& balloon = scene(name, 1000, 200, 80);
            utiltest::TextTrack(balloon, "<bound>", 0, 80, 200, 0);
            // The frame pieces come from the message box helpers, because the balloon is stretched
            // around its text and needs them besides the body track.
            msgbox_test::balloonFrameTracks(balloon);
            balloon.track("<_text>body", 4).setScript("", 10, 70, 190, 10);
        }
        return writeSpr("spr/clan_room.q7spr", w);
    }

    // Plain pointer to the scene registered with the manager, set anew in SetUp. It stays usable
    // after the home is left, which lets tests look at the state that leaving cleared.
    cClanHomeScene* home = nullptr;
};

}  // namespace

// Two visits are made in a row. The first has no saved position and leaves normally; the second
// has one and leaves with the room held, which must keep the server from being told of an exit.
TEST_F(ClanHomeTest, EnteringSendsTheSavedOrARandomPositionAndLeavingSendsTheExitUnlessARoomIsHeld) {
    enterHome();
    EXPECT_EQ(77, home->getHomeFamID());
    // The body is 13 bytes: the clan id in 8, a byte 1, then x and y in 2 bytes each.
    EXPECT_EQ(LE(77, 8) + LE(1, 1) + LE(300, 2) + LE(120, 2), bodyOf(kEnter)) << "a random position of options 30..33";
    EXPECT_EQ(1, countOf(kStatus));
    // Kind 0 with time 0 asks for the latest lines, which is what an empty list needs.
    EXPECT_EQ(LE(0, 4) + LE(0, 8), bodyOf(kChatHistory));
    // The entry time is kept in milliseconds, the unit of the chat times it is compared with,
    // while the clock runs in seconds.
    EXPECT_EQ(kNow * 1000, home->getHomeEnterTime());

    home->EndScene();
    showScene(SCENE_LOBBY);
    // Ending the scene and then changing to the lobby together give one exit, not two.
    EXPECT_EQ(1, countOf(kExit));
    EXPECT_EQ(0, home->getHomeFamID());

    // A saved position is sent as it is; a room held while in the home sends no exit.
    option()->setClanHomePlayerPos(512, 64);
    // Without clearing, the exit of the first visit would still be in the list and the count of 0
    // further down could not hold.
    net->clearSentMessages();
    enterHome();
    EXPECT_EQ(LE(77, 8) + LE(1, 1) + LE(512, 2) + LE(64, 2), bodyOf(kEnter));
    home->setHoldRoom(true);
    home->EndScene();
    showScene(SCENE_LOBBY);
    EXPECT_EQ(0, countOf(kExit));
    // Leaving also takes the hold back, so it covers one departure and the next one sends its exit
    // again.
    EXPECT_FALSE(home->getHoldRoom());
}

// The same bodies are fed in before and after entering, so a difference in the result can come
// only from the scene being shown. The counts build on each other and the order of the steps
// matters.
TEST_F(ClanHomeTest, HomeAnswersActOnlyInTheHomeWhileStatusAndReceiveActEverywhere) {
    // Out of the home: the home lists change nothing, the status and the receive result do.
    receive(25147, nettest::Fields().u8(1).u16(1).rec(HomePlayer(9, 10, 10)));
    EXPECT_EQ(0, clans->getPlayerListInHomeCount());
    // The status carries a code, the day's donation points, the time they end and the own request.
    // Points, time and request are all taken over although the lobby is on screen.
    receive(25204, nettest::Fields().i32(0).i64(40).i64(kNow + 50).rec(Support(5, 3, 1, 0, kNow + 60)));
    EXPECT_EQ(40, clans->getDonateDayPoint());
    EXPECT_EQ(kNow + 50, clans->getDonateDayPointEndDT());
    EXPECT_EQ(kNow + 60, clans->getItemSupportInfo().EndDT);
    EXPECT_EQ(5, clans->getItemSupportInfo().SupportID);
    // The first field of such an answer is the result. Code 31 is handled as success, while codes
    // such as 1200, 1209 or 1311 are handled as failures.
    receive(25205, nettest::Fields().i32(31).rec(Support(6, 3, 0, 0, kNow)));
    EXPECT_EQ(5, clans->getItemSupportInfo().SupportID) << "the request answer acts only in the home";
    receive(25207, nettest::Fields().i32(31).i32(2).rec(Support(5, 3, 3, 0, kNow)));
    EXPECT_EQ(2, clans->getReceiveSuccessCount());
    // A status without a request keeps the own one.
    receive(25204, nettest::Fields().i32(0).i64(1).i64(kNow + 50).rec(Support(0, 0, 0, 0, 0)));
    // The empty request with id 0 does not wipe the stored one, but the rest of that status is
    // still used: the points are now 1, which the next check relies on.
    EXPECT_EQ(5, clans->getItemSupportInfo().SupportID);

    receive(25206, nettest::Fields().i32(31).i32(1).i64(17).i64(kNow + 70).rec(Support(8, 3, 1, 0, kNow)));
    EXPECT_EQ(1, clans->getDonateDayPoint()) << "the donate answer acts only in the home";

    enterHome();
    // Exactly the body that was ignored a moment ago. In the home it raises the points from 1 to
    // 17.
    receive(25206, nettest::Fields().i32(31).i32(1).i64(17).i64(kNow + 70).rec(Support(8, 3, 1, 0, kNow)));
    EXPECT_EQ(17, clans->getDonateDayPoint());
    EXPECT_EQ(kNow + 70, clans->getDonateDayPointEndDT());
    placeAvatars();
    EXPECT_EQ(2, clans->getPlayerListInHomeCount());
    // Slots follow the uid and not the order of the message: the own record came first in the
    // list, yet player 9 has the smaller uid and gets slot 1.
    ASSERT_EQ(2u, home->getPlayers().size());
    EXPECT_EQ(cClanHomeScene::getHomePlayerTag(1), home->getPlayerByUID(9)->getTag()) << "ascending uid order";
    EXPECT_EQ(cClanHomeScene::getHomePlayerTag(2), home->getPlayerByUID(kMe)->getTag());
    EXPECT_EQ(400, option()->getClanHomePlayerPositionPosX()) << "the own record's position is saved";
    // One more (not full): entry with effect; an exit list removes one.
    receive(25147, nettest::Fields().u8(0).u16(1).rec(HomePlayer(11, 500, 150)));
    EXPECT_EQ(3u, home->getPlayers().size());
    // -1 means that no slot is free: two avatars from the full list and one added fill the three
    // slots.
    EXPECT_EQ(-1, home->getEmptyFamilyPlayerIndex()) << "option 13 is 3 slots";
    receive(25147, nettest::Fields().u8(0).u16(1).rec(HomePlayer(12, 500, 150)));
    EXPECT_EQ(3u, home->getPlayers().size()) << "no slot, no avatar";
    // Records and avatars are counted apart. The list holds 2 + 1 + 1 = 4 players while 3 are
    // drawn.
    EXPECT_EQ(4, clans->getPlayerListInHomeCount()) << "the record stays";
    // A leave list is a count followed by that many uids. Both the avatar and the record of player
    // 9 go, so 4 records become 3.
    receive(25149, nettest::Fields().u16(1).i64(9));
    EXPECT_EQ(nullptr, home->getPlayerByUID(9));
    EXPECT_EQ(3, clans->getPlayerListInHomeCount());
    // A move for a user without a home record changes nothing, not even the saved position.
    receive(25148, nettest::Fields().i32(31).i64(99).i16(700).i16(300));
    EXPECT_EQ(400, option()->getClanHomePlayerPositionPosX());
    // A short or over-counted body is dropped.
    receive(25149, nettest::Fields().u16(3).i64(11));
    // The body promised three uids and brought one. It has to be refused as a whole before the
    // first uid is used, otherwise player 11 would be gone.
    EXPECT_NE(nullptr, home->getPlayerByUID(11));
    // This move ends after the uid and has no coordinates. Reading on would take them from beyond
    // the message, so the saved position must stay at 400.
    receive(25148, nettest::Fields().i32(31).i64(kMe));
    EXPECT_EQ(400, option()->getClanHomePlayerPositionPosX());
    // A colour answer recolours the avatar (clamped to 1..6 in the table).
    receive(25146, nettest::Fields().i32(31).i64(11).i32(9));
    // The record keeps the 9 as it was received; the limit to the table is applied when the colour
    // is looked up for drawing.
    EXPECT_EQ(9, clans->getPlayerInfoInHome(11)->ColorIndex);
}

TEST_F(ClanHomeTest, TheMovementAreaUsesTheEvenOddRuleOnFloorCoordinatesWithTheOffset) {
    // A U shape: a notch from the top between x 40 and 60 down to floor y 50.
    const std::vector<_stFAMILY_MOVE_AREA> u = {{0, 0, 0}, {1, 100, 0}, {2, 100, 100}, {3, 60, 100},
                                                {4, 60, 50}, {5, 40, 50}, {6, 40, 100}, {7, 0, 100}};
    // The rule counts the edges that a horizontal ray from the point crosses. From (50, 80) to the
    // right it crosses the edges at x 60 and x 100, an even number, so the point is outside. From
    // (50, 30) it meets just the one at x 100, so the point is inside.
    struct Case {
        const char* name;
        std::vector<_stFAMILY_MOVE_AREA> area;
        float offset;
        gfx::Vec2 p;
        bool inside;
    };
    // The offset is subtracted from the point's y before the test. With offset 200, (20, 20)
    // becomes floor y -180 and lies outside, while (50, 230) becomes 30 and lies inside. An empty
    // table leaves no allowed place at all.
    const Case cases[] = {
        {"inside", u, 0, {20, 20}, true},
        {"outside", u, 0, {120, 20}, false},
        {"in the concave notch", u, 0, {50, 80}, false},
        {"below the notch", u, 0, {50, 30}, true},
        {"the offset lifts the floor", u, 200, {20, 20}, false},
        {"inside with the offset", u, 200, {50, 230}, true},
        {"an empty table", {}, 0, {20, 20}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.inside, cClanHomeBackground::isPointInPolygon(c.area, c.offset, c.p));
    }
}

TEST_F(ClanHomeTest, TheScaleFollowsTheDepthUnclampedAndColoursClampToTheTable) {
    // The scale falls in a straight line from the front value to the rear value over the floor
    // distance, in percent. At 100 points of 200 it is 100 - 40 * 100 / 200 = 80, so 0.8. Beyond
    // the distance the line simply goes on: 300 points give 40, and 100 points in front of the
    // floor give 120.
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_Home_Player_Front_Max_Scale, 100);
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_Home_Player_Rear_Min_Scale, 60);
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_Home_Floor_Distance_Y, 200);
    // Outside the home there is no floor offset to measure from, so the scale is a plain 1
    // whatever the y.
    EXPECT_FLOAT_EQ(1.0f, cClanPlayer::getScaleByDistance(100)) << "no clan home shown";
    enterHome();
    const int o = home->getFloorOffset();
    EXPECT_NE(0, o) << "the area layer's origin";
    EXPECT_FLOAT_EQ(1.0f, cClanPlayer::getScaleByDistance(static_cast<float>(o)));
    EXPECT_FLOAT_EQ(0.8f, cClanPlayer::getScaleByDistance(static_cast<float>(o + 100)));
    EXPECT_FLOAT_EQ(0.6f, cClanPlayer::getScaleByDistance(static_cast<float>(o + 200)));
    EXPECT_FLOAT_EQ(0.4f, cClanPlayer::getScaleByDistance(static_cast<float>(o + 300))) << "not clamped";
    EXPECT_FLOAT_EQ(1.2f, cClanPlayer::getScaleByDistance(static_cast<float>(o - 100)));

    struct Colour {
        int index;
        gfx::Color3B rgb;
    };
    // An index below 1 takes the first colour and one above 6 the last, so a bad value in a record
    // cannot read outside the table.
    const Colour colours[] = {{-3, {230, 66, 49}}, {0, {230, 66, 49}}, {1, {230, 66, 49}},
                              {4, {118, 219, 49}}, {6, {70, 255, 255}}, {7, {70, 255, 255}}};
    for (const Colour& c : colours) {
        SCOPED_TRACE(c.index);
        const gfx::Color3B got = cClanPlayer::footholdColor(c.index);
        EXPECT_EQ(c.rgb.r, got.r);
        EXPECT_EQ(c.rgb.g, got.g);
        EXPECT_EQ(c.rgb.b, got.b);
    }
}

// Follows the lock of the taps. Sending a move closes it, and it opens again by a refusal, by the
// time limit or, after an accepted move, by the arrival of the avatar. The return value tells
// whether the tap was taken, not whether something was sent.
TEST_F(ClanHomeTest, ATapFarFromTheOwnAvatarSendsOneMoveAndTheLockClearsOnAnyAnswerOrAfterFiveSeconds) {
    const std::vector<_stFAMILY_MOVE_AREA> area = {{0, 0, 0}, {1, 1200, 0}, {2, 1200, 600}, {3, 0, 600}};
    // A plain rectangle of 1200 x 600 floor points, large enough that the taps below are refused
    // for the reason under test and not for their place.
    static_cast<cDataFileManager*>(tables)->*kMoveArea = area;
    enterHome();
    placeAvatars();
    cClanHomeBackground* floor = home->getBackground();
    ASSERT_NE(nullptr, floor);
    const float o = static_cast<float>(home->getFloorOffset());
    const gfx::Vec2 mine = home->getPlayerByUID(kMe)->getPosition();
    EXPECT_EQ(100.0f + o, mine.y) << "floor y 100 + the offset";

    // Ten points below the offset is floor y -10, just under the polygon.
    EXPECT_FALSE(floor->handleTap(gfx::Vec2(20, o - 10))) << "outside the area: refused";
    EXPECT_TRUE(floor->handleTap(mine + gfx::Vec2(20, 0))) << "within 30 points: taken, nothing sent";
    EXPECT_EQ(0, countOf(kMove));
    // Fractions are cut and not rounded: 700.6 becomes 700, and 250.9 after the offset is removed
    // becomes 250.
    EXPECT_TRUE(floor->handleTap(gfx::Vec2(700.6f, o + 250.9f)));
    EXPECT_EQ(LE(700, 2) + LE(250, 2), bodyOf(kMove)) << "the offset is taken off, truncated";
    EXPECT_FALSE(floor->isMoveReady());
    EXPECT_FALSE(floor->handleTap(gfx::Vec2(800, o + 300))) << "locked while the move is asked";
    EXPECT_EQ(1, countOf(kMove));

    // A refused answer for the own uid frees the taps.
    receive(25148, nettest::Fields().i32(1200).i64(kMe).i16(700).i16(250));
    EXPECT_TRUE(floor->isMoveReady());

    // An unanswered request frees them after 5 s of the engine clock.
    EXPECT_TRUE(floor->handleTap(gfx::Vec2(900, o + 300)));
    // Taking the tap closes the lock again, so the time limit is measured from this request.
    EXPECT_FALSE(floor->isMoveReady());
    // The two steps end at 4.5 s and 5.1 s, one on each side of the limit of 5 s.
    step(4.5f);
    EXPECT_FALSE(floor->isMoveReady());
    step(0.6f);
    EXPECT_TRUE(floor->isMoveReady());

    // Another clan's home takes no taps.
    home->setHomeFamID(78);
    EXPECT_FALSE(floor->handleTap(gfx::Vec2(1000, o + 300)));
    (static_cast<cDataFileManager*>(tables)->*kMoveArea).clear();
}

// First checks the preparation of a line by itself, then the whole way from the text field to the
// sent message, and at last the refusal by the flood control.
TEST_F(ClanHomeTest, ChatLinesAreCutMaskedAndBoundedAndTheFloodControlRefusesWithANotice) {
    // Option 77 is the length limit of a line, set to 5 so that "hello clan" leaves as "hello".
    tables->setClientOption(5, 77);
    tables->setClientOption(10, 72);  // flood control: 3 lines in 10 s, then 30 s blocked
    tables->setClientOption(3, 73);
    tables->setClientOption(30, 74);
    EXPECT_EQ("abcde", cClanChatInputController::preparedLine("abcdefgh", 5));
    // Three syllables of 3 bytes each are cut to two, which leaves 6 bytes. A cut by bytes would
    // break a character in the middle.
    EXPECT_EQ("\xED\x95\x9C\xEA\xB8\x80", cClanChatInputController::preparedLine("\xED\x95\x9C\xEA\xB8\x80\xEB\x82\xA0", 2))
        << "characters, not bytes";
    ASSERT_TRUE(writeFile("Data/Badfilter.dat", fixture::BadWordFile({"DARN"})));
    ASSERT_TRUE(global->getBadFilter()->load("Data/Badfilter.dat"));
    // The word list holds "DARN" in capitals, so the match ignores case. Each letter is replaced
    // by one star and the length of the line stays the same.
    EXPECT_EQ("oh ****!", cClanChatInputController::preparedLine("oh darn!", 10)) << "masked";
    // A limit of 0 switches off the character limit, but the size of the message field still
    // applies: 300 letters become 250.
    EXPECT_EQ(250u, cClanChatInputController::preparedLine(std::string(300, 'a'), 0).size()) << "at most 250 bytes";

    enterHome();
    cClanChatInputController* input = cClanChatInputController::node();
    ASSERT_NE(nullptr, input);
    home->addChild(input, 0, tagClanHomeChatInputController);
    // The field is put together by hand: the inner one holds the typed text, and the outer one
    // must know it as its track node before setTitle and getContext work on that text.
    CTextFieldTTFExt* typed = CTextFieldTTFExt::textFieldWithPlaceHolder("", gfx::Size(300, 30), 0, "", 12);
    CTextField* field = CTextField::create();
    ASSERT_TRUE(typed && field);
    field->addChild(typed);
    field->setTrackNode(typed);
    input->setTextField(field);
    field->setTitle("hello clan");
    net->clearSentMessages();
    ASSERT_EQ("hello clan", field->getContext());
    // With chat ignored nothing would be sent, so this has to be ruled out before the sent line
    // can be judged.
    ASSERT_FALSE(option()->isIgnoreChat());
    input->sendMessage();
    // One byte for the kind and 251 for the text: 5 letters and 246 zeros. The text field is thus
    // the 250 bytes allowed plus an end mark.
    EXPECT_EQ(LE(0, 1) + "hello" + std::string(246, '\0'), bodyOf(kChat)) << "kind 0, cut to option 77, NUL-padded";

    // Each call counts as one line, so asking repeatedly brings on the block. The upper bound of
    // 50 ends the loop even if the block never comes, and the ASSERT after it then reports that.
    for (int i = 0; i < 50 && !clans->isContinousChatBlocked(); ++i) clans->isContinousChatAvailable();
    ASSERT_TRUE(clans->isContinousChatBlocked());
    cClanChatInputController* again = cClanChatInputController::node();
    home->addChild(again, 0, tagClanHomeChatInputController);
    again->setTextField(field);
    field->setTitle("flood");
    again->sendMessage();
    // The 1 is the line sent before the block; the list was not cleared in between.
    EXPECT_EQ(1, countOf(kChat)) << "a refused line is dropped";
    EXPECT_NE(nullptr, manager->getCurScenePopupLayer()->getChildByTag(cFamilyMessageBox::kFamilyTag));
}

// Three answers treat a failure differently: a request and a donation always show a box, the one
// for item support or else the general clan box, while receiving stays silent for codes that are
// not listed.
TEST_F(ClanHomeTest, ItemSupportErrorsShowTheirBoxAndOtherFailuresTheClanErrorBox) {
    enterHome();
    cUiPopupLayer* popups = manager->getCurScenePopupLayer();
    // A request answer closes the request popups of their classes only.
    struct ListPopup : cClanRequestItemListPopup {};
    // The init of the base popup is called in place of the class's own, so the object has the
    // right type without needing the layout file of the real popup.
    popups->addChild(gfx::init_autorelease(new ListPopup(), [](ListPopup* made) { return made->CCQ7PopupEx::init(); }), 0,
                     tagClanSupportItemListPopup);
    // A plain node under the tag of the second popup. It survives the answer, which shows that the
    // type is checked too and a matching tag alone does not close anything.
    gfx::Node* other = gfx::Node::create();
    popups->addChild(other, 0, tagClanSupportItemPopup);
    receive(25205, nettest::Fields().i32(31).rec(Support(7, 3, 0, 0, kNow + 60)));
    EXPECT_EQ(7, clans->getItemSupportInfo().SupportID);
    EXPECT_EQ(nullptr, popups->getChildByTag(tagClanSupportItemListPopup));
    EXPECT_EQ(other, popups->getChildByTag(tagClanSupportItemPopup)) << "not a request popup";
    popups->removeAllChildrenWithCleanup(true);
    // The id is set back to 0, so that a refused answer carrying id 6 would be noticed if it were
    // stored.
    clans->setItemSupportInfo(Support(0, 0, 0, 0, 0));

    receive(25205, nettest::Fields().i32(1311).rec(Support(6, 3, 0, 0, kNow)));
    EXPECT_EQ(0, clans->getItemSupportInfo().SupportID);
    // The two kinds of box are told apart by the tag: the clan box carries kFamilyTag, the item
    // support box does not.
    EXPECT_EQ(nullptr, popups->getChildByTag(cFamilyMessageBox::kFamilyTag)) << "the item-support box, not the clan box";
    EXPECT_GT(popups->getChildrenCount(), 0);
    popups->removeAllChildrenWithCleanup(true);
    receive(25206, nettest::Fields().i32(1209).i32(0).i64(0).i64(0).rec(Support(6, 3, 0, 0, kNow)));
    EXPECT_NE(nullptr, popups->getChildByTag(cFamilyMessageBox::kFamilyTag)) << "another failure is not silent";
    popups->removeAllChildrenWithCleanup(true);
    receive(25205, nettest::Fields().i32(1209).rec(Support(6, 3, 0, 0, kNow)));
    EXPECT_NE(nullptr, popups->getChildByTag(cFamilyMessageBox::kFamilyTag)) << "nor of a request";
    popups->removeAllChildrenWithCleanup(true);
    receive(25207, nettest::Fields().i32(1209).i32(0).rec(Support(6, 3, 0, 0, kNow)));
    EXPECT_EQ(0u, popups->getChildrenCount()) << "an unlisted failure of receiving shows nothing";
    receive(25207, nettest::Fields().i32(1320).i32(0).rec(Support(6, 3, 0, 0, kNow)));
    EXPECT_EQ(1u, popups->getChildrenCount()) << "a listed one its box";
    EXPECT_EQ(nullptr, popups->getChildByTag(cFamilyMessageBox::kFamilyTag));
}

TEST_F(ClanHomeTest, TheDonationCountDownRunsToTheNextDayBoundaryFromTheStoredEnd) {
    struct Case {
        int64_t end, now, left;
    };
    // Before the end the result is the plain difference. After it the end is repeated daily: 86400
    // minus the remainder of the time passed. One second late gives 86399, three days and 10
    // seconds give 86390, and exactly one day late gives a whole day and not 0.
    const Case cases[] = {{kNow + 100, kNow, 100}, {kNow, kNow, 0}, {kNow, kNow + 1, 86399},
                          {kNow, kNow + 86400, 86400}, {kNow, kNow + 86400 * 3 + 10, 86390}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now - c.end);
        EXPECT_EQ(c.left, cClanDonatePointWidget::secondsToDayEnd(c.end, c.now));
    }
}

namespace {

/// What the state button shows: receive, weekend mark, countdown, request, weekend request, disabled, effect.
std::string ButtonState(cClanDonateStateUi* button) {
    // Each position is one control in the order of the list, 1 when visible, followed by + when
    // the effect child is present. For example "001001-" is the countdown over the disabled
    // request button without the effect. The layout must contain all six controls, since their
    // pointers are used unchecked.
    std::string out;
    for (const char* name : {"<btn>receive", "<btn>event_weekend", "<scene>time_bg", "<btn>request",
                             "<btn>request_weekend", "<btn>request_D"})
        out += button->getControl(name)->isVisible() ? '1' : '0';
    out += button->getChildByTag(tagClanSupportBtnEffect) ? "+" : "-";
    return out;
}

/// A server time of the week's weekday (false) or weekend (true) at server local standard time.
int64_t DayOf(bool weekend) {
    // Seven days in a row contain both kinds of day, so a match is found. The search moves the
    // wall clock and leaves it on the day it returns; callers rely on this and build their times
    // from that value.
    for (int day = 0; day < 7; ++day) {
        gfx::Clock::setWallSeconds(kNow + day * 86400);
        if (cUtil::IsWeekendAtServerLocalStandardTime() == weekend) return kNow + day * 86400;
    }
    return kNow;
}

/// The running support event (kind 146) of the inventory, alone, from start to end.
void AddSupportEvent(cInventory* inventory, int64_t start, int64_t end) {
    // The list is emptied first so that the event added below is the one that decides, even when
    // the function is called several times in a test.
    inventory->setEventInfo({});
    auto* event = new cEventInfo();
    event->GetEventInfo().EVENT_SEQ = int64_t{3};
    event->GetEventInfo().KIND = int32_t{146};
    event->GetEventInfo().STATE = int32_t{1};
    event->GetEventInfo().START_DATETIME = start;
    event->GetEventInfo().END_DATETIME = end;
    inventory->AddEventInfo(event);
}

}  // namespace

// The button's state is derived from four things: a running event, copies waiting to be received,
// the cool time of the last request and the weekend. The table tries their combinations, and the
// rest checks that the timers bring the button to the next state without a call from outside.
TEST_F(ClanHomeTest, TheStateButtonFollowsEventCopiesCoolTimeAndWeekendAndItsTimersStopThemselves) {
    cInventory* inventory = global->getInventory();
    auto addEvent = [&](int64_t start, int64_t end) { AddSupportEvent(inventory, start, end); };
    struct Case {
        const char* name;
        bool event, weekend;
        int hold;
        int64_t coolLeft;
        const char* shown;  // receive, weekend mark, countdown, request, weekend request, disabled, effect
    };
    // Waiting copies win over the cool time, so hold 2 with 100 s left shows receive, and they
    // show receive without an event as well. During an event the normal request shows beside
    // receive, or the weekend mark takes its place. The countdown needs an event, a running cool
    // time and nothing to receive.
    const Case cases[] = {
        {"event, free", true, false, 0, 0, "000100+"},
        {"event, free, weekend", true, true, 0, 0, "010010+"},
        {"event, cool time", true, false, 0, 100, "001001-"},
        {"event, copies waiting in the cool time", true, false, 2, 100, "100100+"},
        {"event, copies waiting on a weekend", true, true, 1, 100, "110010+"},
        {"no event, copies waiting", false, false, 1, 0, "100000+"},
        {"no event, nothing", false, true, 0, 100, "000000-"},
    };
    enterHome();
    cClanDonateStateUi* button = home->getDonateStateUi();
    ASSERT_NE(nullptr, button);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the event and the request are built, because it sets the clock that
        // their times are relative to.
        const int64_t now = DayOf(c.weekend);
        // A case without an event still has one in the inventory, but it starts 100 s later. This
        // checks that the start time is respected and not just that an event exists.
        addEvent(c.event ? now - 100 : now + 100, now + 1000);
        clans->setItemSupportInfo(Support(5, 3, 1, c.hold, now + c.coolLeft));
        button->updateStatus();
        EXPECT_EQ(c.shown, ButtonState(button));
    }

    // The countdown ends by itself: the normal request returns.
    const int64_t now = DayOf(false);
    addEvent(now - 100, now + 1000);
    clans->setItemSupportInfo(Support(5, 3, 1, 0, now + 2));
    button->updateStatus();
    EXPECT_EQ("001001-", ButtonState(button));
    gfx::Clock::setWallSeconds(now + 3);
    // A little over a second lets the one-second timer run once. The clock is at now + 3 by then,
    // past the end of the cool time at now + 2.
    step(1.1f);
    EXPECT_EQ("000100+", ButtonState(button));
    // The event check ends by itself too.
    gfx::Clock::setWallSeconds(now + 1001);
    step(1.1f);
    // The event ended at now + 1000 and the clock is one second further, so request and effect
    // disappear together.
    EXPECT_EQ("000000-", ButtonState(button));
    inventory->setEventInfo({});
}

TEST_F(ClanHomeTest, DonationCountDownsOfTimesAtTheEndsOfTheRange) {
    // The true difference is about twice what 64 signed bits can hold. The result stops at the
    // largest value where a plain subtraction would overflow.
    EXPECT_EQ(INT64_MAX, cClanDonatePointWidget::secondsToDayEnd(INT64_MAX, INT64_MIN));
    // With the remainder 25215 the rest of the day is 86400 - 25215 = 61185. The distance has to
    // be computed unsigned to get there.
    EXPECT_EQ(61185, cClanDonatePointWidget::secondsToDayEnd(INT64_MIN, INT64_MAX)) << "2^64 - 1 = 25215 mod 86400";
    // A cool time ending at the top of the range under a clock at the bottom counts down without end.
    enterHome();
    cClanDonateStateUi* button = home->getDonateStateUi();
    ASSERT_NE(nullptr, button);
    cInventory* inventory = global->getInventory();
    AddSupportEvent(inventory, INT64_MIN, INT64_MAX);
    // The event spans the whole range and the clock stands one above its start, so the event
    // counts as running while the cool time ends as far away as possible.
    global->setServerTime(INT64_MIN + 1);
    clans->setItemSupportInfo(Support(5, 3, 1, 0, INT64_MAX));
    button->updateStatus();
    // The state is kept and compared after a tick. An overflow in the remaining time would make it
    // look elapsed and bring the request button back.
    const std::string cooling = ButtonState(button);
    step(1.1f);
    EXPECT_EQ(cooling, ButtonState(button)) << "still cooling down";
    EXPECT_EQ('1', cooling[2]) << "the countdown shows";
    inventory->setEventInfo({});
}

// The first list after entering is history and fills the chat silently; balloons are for lines
// sent afterwards. Later lists are merged, so a line that arrives twice must be recognised.
TEST_F(ClanHomeTest, TheFirstChatListSinceEnteringFillsTheListAndLaterOnesAddOnlyFreshSentLines) {
    enterHome();
    placeAvatars();
    auto line = [](int64_t at, int64_t uid, uint8_t kind, const char* text) {
        stSC_FAM_CHAT_LIST rec;
        std::memset(&rec, 0, sizeof rec);
        rec.chatDT = at;
        rec.userUID = uid;
        rec.ChatKind = kind;
        // Copies at most one byte less than the field holds. As the record was cleared before, the
        // last byte stays zero and ends the text.
        std::strncpy(rec.ChatData, text, sizeof rec.ChatData - 1);
        return rec;
    };
    const int64_t ms = kNow * 1000;
    clans->addMember(Member(9));
    receive(25150, nettest::Fields().u16(4)
                       .rec(line(ms - 1000, 9, 0, "first"))
                       .rec(line(0, 9, 0, "no time"))
                       .rec(line(ms - 1000, 0, 0, "no sender"))
                       .rec(line((kNow - 25 * 3600) * 1000, 9, 0, "too old")));
    // One of four records is kept. The others fail one rule each: a time of 0, a sender of 0, and
    // an age of 25 hours against the limit of 24.
    ASSERT_EQ(1u, clans->getFamilyChatList().size());
    EXPECT_EQ("first", clans->getFamilyChatList()[0].text);
    EXPECT_EQ(0u, home->getMessageLayer()->getChildrenCount()) << "no balloon for the first list";

    // Out of the home the list is still kept.
    receive(25150, nettest::Fields().u16(1).rec(line(ms + 500, 9, 0, "later")));
    EXPECT_EQ(2u, clans->getFamilyChatList().size());
    receive(25150, nettest::Fields().u16(1).rec(line(ms + 500, 9, 0, "later")));
    EXPECT_EQ(2u, clans->getFamilyChatList().size()) << "a line already listed is not added again";
    receive(25150, nettest::Fields().u16(2).rec(line(ms + 600, 9, 0, "short")));
    EXPECT_EQ(2u, clans->getFamilyChatList().size()) << "an over-counted body is dropped";
}

TEST_F(ClanHomeTest, ErrorCodesOfItemSupportPickTheirBoxByTable) {
    struct Case {
        int code;
        bool supportBox;
    };
    // 1304 lies between codes that have a box and still has none, so the choice goes by a list and
    // not by a range.
    const Case cases[] = {{1300, true}, {1311, true}, {1330, true}, {1304, false}, {1209, false}};
    enterHome();
    cUiPopupLayer* popups = manager->getCurScenePopupLayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        popups->removeAllChildrenWithCleanup(true);
        // This function shows listed codes and stays silent for the rest. showSupportFailure,
        // called further down with the same code, adds the clan box for those, so that a failed
        // action does not go unanswered.
        cClanHomeScene::showErrorMessage(c.code);
        EXPECT_EQ(c.supportBox ? 1u : 0u, popups->getChildrenCount()) << "other codes show nothing";
        EXPECT_EQ(nullptr, popups->getChildByTag(cFamilyMessageBox::kFamilyTag));
        popups->removeAllChildrenWithCleanup(true);
        cClanHomeScene::showSupportFailure(c.code);
        ASSERT_EQ(1, popups->getChildrenCount()) << "a failed request or donation always shows a box";
        EXPECT_EQ(!c.supportBox, popups->getChildByTag(cFamilyMessageBox::kFamilyTag) != nullptr);
    }
}

namespace {

/// The clan home against the game-server stand-in on 127.0.0.1.
class ClanHomeStandInTest : public ClanHomeTest {
protected:
    // The base has to come first, since it makes the network object and the scenes. The fixture's
    // pretended connection is then switched off and a real one is made over loopback, so messages
    // pass through the socket in both directions.
    void SetUp() override {
        ClanHomeTest::SetUp();
        server.script().userUID = kMe;
        net->setServerConnected(false);
        net->startPacketProcess();
        net->connectToGameServer("127.0.0.1", server.gamePort());
        // Waits for both ends: the server must have accepted the client and the client must
        // consider itself connected. Without this the first message could be sent too early.
        ASSERT_TRUE(until([&] { return server.hasClient(1) && net->checkServerScoket(); }));
    }
    void TearDown() override {
        // The client's sockets are closed before the server's side and before the base takes the
        // fixture down, which itself still leaves the home if it is shown.
        net->CloseAllSocket(true);
        server.closeClients();
        ClanHomeTest::TearDown();
    }
    // Server and game share one thread and take turns, so an answer can need several frames. A
    // test therefore waits with until and does not check right after a request.
    void frame() {
        server.poll(1);
        gfx::test::stepFrame(0.02f);
    }
    bool until(const std::function<bool()>& done) { return loopback::pumpUntil([this] { frame(); }, done, 1000); }

    standin::LoginStandIn server;
};

}  // namespace

TEST_F(ClanHomeStandInTest, TheServerSeesTheEntryPositionsTheMoveAndTheExit) {
    const std::vector<_stFAMILY_MOVE_AREA> area = {{0, 0, 0}, {1, 1200, 0}, {2, 1200, 600}, {3, 0, 600}};
    static_cast<cDataFileManager*>(tables)->*kMoveArea = area;
    enterHome();
    // Waiting for the request alone is not enough. The avatar appears only once the answer has
    // come back, and the checks and the tap below need it.
    ASSERT_TRUE(until([&] { return server.count(kEnter) == 1 && home->getPlayerByUID(kMe) != nullptr; }));
    EXPECT_EQ(LE(77, 8) + LE(1, 1) + LE(300, 2) + LE(120, 2), server.last(kEnter)) << "a random position";
    EXPECT_EQ(1, server.count(kStatus));
    EXPECT_EQ(300, option()->getClanHomePlayerPositionPosX()) << "the own avatar's position is kept";

    // A move: the answer moves the avatar and saves its place, which the next entry sends.
    const float o = static_cast<float>(home->getFloorOffset());
    ASSERT_TRUE(home->getBackground()->handleTap(gfx::Vec2(700, o + 250)));
    // The saved position changes when the answer is handled, not when the tap is made, so reaching
    // 700 proves that the whole round trip took place.
    ASSERT_TRUE(until([&] { return option()->getClanHomePlayerPositionPosX() == 700; }));
    EXPECT_EQ(LE(700, 2) + LE(250, 2), server.last(kMove));
    home->EndScene();
    showScene(SCENE_LOBBY);
    ASSERT_TRUE(until([&] { return server.count(kExit) == 1; }));
    // An exit has no body. The count was awaited before, so the empty string here is not a missing
    // message.
    EXPECT_EQ("", server.last(kExit));

    enterHome();
    ASSERT_TRUE(until([&] { return server.count(kEnter) == 2; }));
    EXPECT_EQ(LE(77, 8) + LE(1, 1) + LE(700, 2) + LE(250, 2), server.last(kEnter)) << "the saved position";
    (static_cast<cDataFileManager*>(tables)->*kMoveArea).clear();
}

namespace {

// A line counts as the player's own when its sender is kMe; the default sender is member 9. The
// time is in milliseconds.
stFAMILY_CHAT_LIST_DATA Entry(int kind, int display, int64_t ms, const std::string& text, int64_t sender = 9) {
    stFAMILY_CHAT_LIST_DATA entry;
    entry.ChatKind = static_cast<uint8_t>(kind);
    entry.displayType = display;
    entry.chatDT = ms;
    entry.senderUID = sender;
    entry.isMine = sender == kMe;
    entry.text = text;
    return entry;
}

// Returns "?" when the layer, the control or its font is missing, so a wrong name shows up as a
// failed comparison and not as a crash.
std::string FontText(CCQ7UILayer* layer, const char* name) {
    CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(name) : nullptr;
    return font ? font->getText().c_str() : "?";
}

}  // namespace

// The welcome lines are tried twice: once by entering, where the history answer must not wipe
// them, and once by opening the viewer by hand on an emptied list. Then the scroll ends are
// checked, using the times of those two rows.
TEST_F(ClanHomeTest, TheViewerShowsTheWelcomeLinesOnceAndAsksForPagesAtBothEnds) {
    loadTexts({{"mg11300", "welcome to ##CLANNAME##"}});
    stFAMILY_INFO clan = clans->getFamilyInfo();
    std::strcpy(clan.Introduce, "we play dice");
    clans->setFamilyInfo(clan);
    // False means that the welcome has not been shown yet; the fixture sets it to true so that the
    // other tests do not get the two extra lines.
    option()->setIsReceivedClanAboardMessage(false);
    enterHome();
    cClanChatViewer* viewer = home->getChatViewer();
    ASSERT_NE(nullptr, viewer);
    EXPECT_TRUE(viewer->isOpen());
    ASSERT_EQ(2u, clans->getFamilyChatList().size()) << "the entry's empty list keeps the first opening's lines";
    stSC_FAM_CHAT_LIST line;
    std::memset(&line, 0, sizeof line);
    line.chatDT = kNow * 1000 - 1000;
    line.userUID = 9;
    std::strcpy(line.ChatData, "hello");
    clans->addMember(Member(9));
    receive(25150, nettest::Fields().u16(1).rec(line));
    // Two welcome lines and the one received make three rows.
    EXPECT_EQ(3u, viewer->getRows().size()) << "the welcome lines stay with the first list";
    // List, rows and flag are all set back, otherwise the second opening would find the lines
    // still there or the flag already set and add nothing.
    viewer->close(false);
    clans->clearFamilyChatList();
    viewer->clearAllMessage();
    option()->setIsReceivedClanAboardMessage(false);

    viewer->open(false);
    ASSERT_EQ(2u, clans->getFamilyChatList().size());
    EXPECT_EQ("welcome to clan77", clans->getFamilyChatList()[0].text);
    EXPECT_EQ("we play dice", clans->getFamilyChatList()[1].text);
    EXPECT_EQ(2u, viewer->getRows().size());
    EXPECT_TRUE(option()->getIsReceivedClanAboardMessage());
    viewer->close(false);
    viewer->open(false);
    // The first opening set the flag, so closing and opening again adds nothing and the count
    // stays at 2.
    EXPECT_EQ(2u, clans->getFamilyChatList().size()) << "once per device";

    // Paging: older entries at the top, newer ones at the bottom, the latest with an empty list.
    const int64_t first = viewer->getRows().front()->getEntry().chatDT;
    // Rows are in order of time: the first gives the limit for older pages, the last the one for
    // newer pages.
    const int64_t last = viewer->getRows().back()->getEntry().chatDT;
    struct Page {
        bool top, bottom, empty;
        std::string body;
    };
    // The first number says which way to read: 1 is older than the given time, 2 newer, and 0 with
    // time 0 the latest. The last case scrolls to the top as the first does, but the list is empty
    // and there is no time to start from.
    const Page pages[] = {
        {true, false, false, LE(1, 4) + LE(first, 8)},
        {false, true, false, LE(2, 4) + LE(last, 8)},
        {true, false, true, LE(0, 4) + LE(0, 8)},
    };
    int64_t now = kNow;
    for (const Page& page : pages) {
        now += 3;  // past the 2 s between two history requests
        gfx::Clock::setWallSeconds(now);
        if (page.empty) {
            clans->clearFamilyChatList();
            viewer->clearAllMessage();
        }
        net->clearSentMessages();
        viewer->scrollLayerScrolling(page.top, page.bottom);
        EXPECT_EQ(page.body, bodyOf(kChatHistory));
    }
    net->clearSentMessages();
    viewer->scrollLayerScrolling(true, false);
    // The clock has not moved since the last page was asked for, so this scroll falls within the 2
    // s and is dropped.
    EXPECT_EQ(0, countOf(kChatHistory)) << "at most one request per 2 s";
}

// The factory picks the row scene from the display type and the sender. It returns null for an
// item it cannot look up or a type it does not know, and callers have to expect that.
TEST_F(ClanHomeTest, EachDisplayTypeBuildsItsRowAndACardTheCatalogueLacksIsNoRow) {
    loadTexts({{"mgi11118", "own ##ITEMOWNED## of ##LEVELUPCNT##"}});
    clans->addMember(Member(9));
    struct Case {
        const char* name;
        stFAMILY_CHAT_LIST_DATA entry;
        const char* scene;  // "" when no row is made
        const char* control;
        const char* shown;  // the start of the control's text
    };
    stFAMILY_CHAT_LIST_DATA card = Entry(FAM_CHAT_NOTICE_FIS_NEW_REQUEST, FAM_CHAT_DISPLAY_REQUEST_CARD, kNow * 1000, "");
    card.ItemType = TYPE_FAMILY_ITEM_SUPPORT_CHARACTER;
    // An index that no loaded character has, so the lookup fails and no row is made.
    card.ItemIndex = 999999;
    stFAMILY_CHAT_LIST_DATA accessory = Entry(FAM_CHAT_NOTICE_FIS_NEW_REQUEST, FAM_CHAT_DISPLAY_REQUEST_ACCESSORY, kNow * 1000, "");
    accessory.ItemType = TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM;
    accessory.setSenderName("Bo");
    accessory.RequestCount = 5;
    accessory.ReceiveCount = 2;
    const Case cases[] = {
        {"own line", Entry(0, FAM_CHAT_DISPLAY_TEXT, kNow * 1000, "hi", kMe), "chat_me", "<text>body", "hi"},
        {"other line", Entry(0, FAM_CHAT_DISPLAY_TEXT, kNow * 1000, "yo"), "chat_other", "<text>body", "yo"},
        {"join notice", Entry(FAM_CHAT_NOTICE_JOIN, FAM_CHAT_DISPLAY_SYSTEM, kNow * 1000, "joined"), "system_message",
         "<text>system1", "joined"},
        {"leave notice", Entry(FAM_CHAT_NOTICE_LEAVE, FAM_CHAT_DISPLAY_SYSTEM, kNow * 1000, "left"), "system_message",
         "<text>system2", "left"},
        {"accessory request", accessory, "chat_request_item", "<_text>txt2", "Bo asks for"},
        {"what the player owns of it", accessory, "chat_request_item", "<_text>have_num2", "own 0 of 0"},
        {"card the catalogue lacks", card, "", "", ""},
        {"unknown type", Entry(0, 9, kNow * 1000, "?"), "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cClanChatItem* row = cClanChatItem::createWithData(c.entry);
        if (!*c.scene) {
            EXPECT_EQ(nullptr, row);
            continue;
        }
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(c.scene, row->getSceneName());
        // A search result of 0 means that the text starts with the expected words. For the
        // accessory the rest of the line, the item's name, is left open.
        EXPECT_EQ(0u, FontText(row, c.control).find(c.shown)) << FontText(row, c.control);
        // Another member's line carries his picture; the own and the notices none.
        int pictures = 0;
        // The picture sits in a child layer of the row and not in the row itself, so the children
        // are searched for one that has the thumbnail place.
        for (gfx::Node* child : row->getChildren()) {
            auto* layer = dynamic_cast<CCQ7UILayer*>(child);
            gfx::Node* place = layer ? layer->getControl("<layer>thumbnail") : nullptr;
            if (place) pictures += static_cast<int>(place->getChildrenCount());
        }
        EXPECT_EQ(c.entry.displayType == FAM_CHAT_DISPLAY_TEXT && !c.entry.isMine ? 1 : 0, pictures);
        if (gfx::Node* thumb = row->getControl("<layer>thumb")) {
            EXPECT_NE(nullptr, thumb->getChildByTag(619)) << "the accessory's slot";
        }
    }
}

// A push carries its own time and a copy of the request. It is used when it is newer than the last
// one applied to the row, and it can also remove rows: older requests of the same member and
// requests that are complete.
TEST_F(ClanHomeTest, DashboardMessagesUpdateTheCardLaterOnesOnlyAndRemoveFinishedOrReplacedRequests) {
    enterHome();
    cClanChatViewer* viewer = home->getChatViewer();
    ASSERT_NE(nullptr, viewer);
    clans->clearFamilyChatList();
    auto request = [](int64_t id, int64_t ms) {
        stFAMILY_CHAT_LIST_DATA entry = Entry(FAM_CHAT_NOTICE_FIS_NEW_REQUEST, FAM_CHAT_DISPLAY_REQUEST_ACCESSORY, ms, "");
        entry.SupportID = id;
        entry.ItemType = TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM;
        entry.ItemIndex = 7;
        entry.RequestCount = 5;
        return entry;
    };
    clans->addFamilyChatData(request(40, kNow * 1000 - 5000));
    clans->addFamilyChatData(request(41, kNow * 1000 - 4000));
    viewer->resetChatList();
    ASSERT_EQ(2u, viewer->getRows().size());
    FAMILY_ITEM_SUPPORT_INFO info = Support(41, 5, 2, 2, kNow + 100);
    // The helper fills in the player himself; the rows in the list belong to member 9, and the
    // sender has to match for the older request to be found.
    info.UserUID = 9;
    info.ItemType = TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM;
    info.ItemIndex = 7;
    viewer->updateDashboardMessage(FM_ITEM_SUPPORT_DASHBOARD_PUSH_TYPE_NEW_DONATE, 100, info);
    ASSERT_EQ(1u, viewer->getRows().size()) << "the older request of the member goes";
    // This pointer is held by the viewer's row list. It may be used until the completed request is
    // removed below, and not afterwards.
    cClanChatItem* row = viewer->getRows()[0].get();
    EXPECT_EQ(41, row->getEntry().SupportID);
    EXPECT_EQ(2, row->getEntry().ReceiveCount);
    EXPECT_TRUE(row->getAnimateGauge());

    info.ReceiveCount = 4;
    // Time 90 is earlier than the 100 already applied, so the count of 4 is ignored. The same data
    // with time 110 is taken.
    viewer->updateDashboardMessage(FM_ITEM_SUPPORT_DASHBOARD_PUSH_TYPE_NEW_DONATE, 90, info);
    EXPECT_EQ(2, row->getEntry().ReceiveCount) << "a stale message is ignored";
    viewer->updateDashboardMessage(FM_ITEM_SUPPORT_DASHBOARD_PUSH_TYPE_NEW_DONATE, 110, info);
    EXPECT_EQ(4, row->getEntry().ReceiveCount);
    // Five of five copies received completes the request, and its row leaves the list.
    info.ReceiveCount = 5;
    viewer->updateDashboardMessage(FM_ITEM_SUPPORT_DASHBOARD_PUSH_TYPE_NEW_DONATE, 120, info);
    EXPECT_TRUE(viewer->getRows().empty()) << "a finished request goes";

    // The donation reward finds its row by the whole 64-bit id.
    clans->addFamilyChatData(request(int64_t{1} << 33, kNow * 1000));
    // The request with id 0 is a decoy. 2^33 and 2^34 are both 0 in their lower 32 bits, so a
    // search that shortens the id would wrongly find this row for 2^34.
    clans->addFamilyChatData(request(0, kNow * 1000 + 1));
    viewer->resetChatList();
    EXPECT_EQ(int64_t{1} << 33, viewer->getChatItemBySupportID(int64_t{1} << 33)->getEntry().SupportID);
    EXPECT_EQ(nullptr, viewer->getChatItemBySupportID(int64_t{1} << 34));
}

TEST_F(ClanHomeTest, BalloonsComeForFreshLinesOnlyAreCutReplacedLimitedAndKeptInsideTheWindow) {
    // The shared object is dropped so that the balloon switch is read anew, and dropped again at
    // the end so that later tests do not inherit it.
    CLocalizeManager::purgeSharedClass();
    ASSERT_TRUE(CLocalizeManager::sharedClass()->IsEnableFuncID("FUNC_FAMILY_CHAT_BALLOON"));
    // Option 65 is the length limit of a balloon's text. "abcdefg" is cut to five letters and gets
    // three dots, while "abcde" fits and stays as it is.
    tables->setClientOption(5, 65);
    // -1 in option 66 means no limit on the number of balloons; it is set to 1 for the last part.
    tables->setClientOption(-1, 66);
    tables->setClientOption(3, 67);
    enterHome();
    receive(25147, nettest::Fields().u8(1).u16(3).rec(HomePlayer(kMe, 5, 100)).rec(HomePlayer(9, 600, 100))
                       .rec(HomePlayer(11, 600, 600)));
    gfx::Node* layer = home->getMessageLayer();
    // One millisecond after the entry is the earliest time that counts as fresh. A line with
    // exactly the entry time belongs to the history.
    const int64_t fresh = home->getHomeEnterTime() + 1;
    home->showFamilyHomePlayerChatBalloon(Entry(0, FAM_CHAT_DISPLAY_TEXT, home->getHomeEnterTime(), "old"));
    EXPECT_EQ(0u, layer->getChildrenCount()) << "not later than the entry";
    home->showFamilyHomePlayerChatBalloon(Entry(0, FAM_CHAT_DISPLAY_TEXT, fresh, "abcdefg"));
    ASSERT_EQ(1u, layer->getChildrenCount());
    // A balloon carries the tag of its player's avatar. This is how a new line finds the old
    // balloon to replace, and it allows one balloon per player.
    auto* balloon = dynamic_cast<cCollectionBalloon*>(layer->getChildByTag(home->getPlayerByUID(9)->getHomeTag()));
    ASSERT_NE(nullptr, balloon);
    EXPECT_EQ("abcde...", balloon->getBodyText());
    home->showFamilyHomePlayerChatBalloon(Entry(0, FAM_CHAT_DISPLAY_TEXT, fresh, "abcde"));
    step(0.1f);
    ASSERT_EQ(1u, layer->getChildrenCount()) << "a second line replaces the first";
    balloon = dynamic_cast<cCollectionBalloon*>(layer->getChildByTag(home->getPlayerByUID(9)->getHomeTag()));
    ASSERT_NE(nullptr, balloon);
    EXPECT_EQ("abcde", balloon->getBodyText()) << "exactly the limit stays whole";
    home->showFamilyHomePlayerChatBalloon(Entry(1, FAM_CHAT_DISPLAY_TEXT, fresh, "card link", 11));
    EXPECT_EQ(1u, layer->getChildrenCount()) << "only normal lines";

    // At the left edge the balloon moves right; near the top it is pushed down.
    const gfx::Size window = gfx::Director::getInstance()->getLogicalWindowSize();
    home->showFamilyHomePlayerChatBalloon(Entry(0, FAM_CHAT_DISPLAY_TEXT, fresh, "left", kMe));
    auto* left = dynamic_cast<cCollectionBalloon*>(layer->getChildByTag(home->getPlayerByUID(kMe)->getHomeTag()));
    ASSERT_NE(nullptr, left);
    // The avatar stands at x 5, where a balloon 200 wide would stick out over the left edge, so it
    // must be placed further right than the avatar.
    EXPECT_GT(left->getUINode()->getPositionX(), 5.0f + 0.0f);
    home->showFamilyHomePlayerChatBalloon(Entry(0, FAM_CHAT_DISPLAY_TEXT, fresh, "top", 11));
    auto* top = dynamic_cast<cCollectionBalloon*>(layer->getChildByTag(home->getPlayerByUID(11)->getHomeTag()));
    ASSERT_NE(nullptr, top);
    EXPECT_LE(top->getUINode()->getPositionY(), window.height);

    // A display limit of 1: the layer already holds more, so no new balloon.
    tables->setClientOption(1, 66);
    // The balloon of player 9 is removed first, since a replacement would keep the count the same
    // as well. The two of the other players remain, more than the limit of 1, so his new line gets
    // none.
    layer->removeChildByTag(home->getPlayerByUID(9)->getHomeTag(), true);
    const size_t before = layer->getChildrenCount();
    home->showFamilyHomePlayerChatBalloon(Entry(0, FAM_CHAT_DISPLAY_TEXT, fresh, "more"));
    EXPECT_EQ(before, layer->getChildrenCount());
    CLocalizeManager::purgeSharedClass();
}

TEST_F(ClanHomeTest, AReconnectFreesTheTapsEntersAgainOrReturnsToTheLobbyWithoutAClan) {
    enterHome();
    // Imitates a move that was asked for just before the connection was lost. Its answer will not
    // come, so reconnecting has to open the lock.
    home->getBackground()->setMoveReady(false);
    net->clearSentMessages();
    home->ReconnectAfterProcess();
    EXPECT_TRUE(home->getBackground()->isMoveReady());
    EXPECT_EQ(1, countOf(kEnter)) << "the home is entered again";

    home->setHomeFamID(0);
    // With no clan id there is no home to enter again. The change to the lobby takes effect over
    // the following frames, hence the settle before the check.
    home->ReconnectAfterProcess();
    settle();
    EXPECT_EQ(SCENE_LOBBY, manager->getCurSceneID());
}

TEST_F(ClanHomeTest, AReceiveResultOpensTheEffectAfterTheButtonEffectInTheHomeAndAtOnceInTheClanScene) {
    Q7SprWriter w;
    w.sheet(32, 16);
    w.multiScene("main2", 500).bound(0, {0, 0}, {1280, 720});
    ASSERT_TRUE(writeSpr("spr/buy_character_card.q7spr", w));
    // The received count and the request of the effect on the current popup layer (null when none).
    auto effect = [this]() -> std::string {
        // Gives the count and the request id as "2,5", or an empty string when no effect layer is
        // open, so that one comparison covers both presence and content.
        for (gfx::Node* child : manager->getCurScenePopupLayer()->getChildren())
            if (auto* layer = dynamic_cast<cClanReceiveItemEffectLayer*>(child))
                return std::to_string(layer->getCount()) + "," + std::to_string(int64_t{layer->getRecord().SupportID});
        return "";
    };
    enterHome();
    receive(25207, nettest::Fields().i32(31).i32(2).rec(Support(5, 3, 3, 0, kNow)));
    EXPECT_EQ("", effect());
    // In the home the effect of the state button plays first, and the receive effect opens after a
    // delay shorter than this step.
    step(0.35f);
    EXPECT_EQ("2,5", effect());

    showScene(SCENE_CLANMAIN);
    receive(25207, nettest::Fields().i32(31).i32(1).rec(Support(5, 3, 3, 0, kNow)));
    // The clan scene has no such button effect to wait for, so the layer is there without a step.
    EXPECT_EQ("1,5", effect());
}

// The mark shows what the server has confirmed. Pressing a button sends the wish alone, and the
// answer moves the mark.
TEST_F(ClanHomeTest, AColourButtonSendsOnlyAnotherColourAndTheMarkFollowsTheAnswer) {
    enterHome();
    placeAvatars();
    cClanChatOptionWidget* widget = home->getChatOptionWidget();
    ASSERT_NE(nullptr, widget);
    gfx::Node* three = widget->getControl("<_btn>color3");
    ASSERT_NE(nullptr, three);
    // The tag is the colour number that the command sends.
    EXPECT_EQ(3, three->getTag());
    net->clearSentMessages();
    widget->onSettingCommand(three, const_cast<char*>("<_btn>color3"));
    EXPECT_EQ(1, countOf(15108));
    EXPECT_EQ(2, widget->getFootHoldColor()) << "the own record's colour; the mark waits for the answer";
    receive(25146, nettest::Fields().i32(31).i64(kMe).i32(3));
    EXPECT_EQ(3, widget->getFootHoldColor());
    // The marks follow each other: setting 3 also has to hide the one at 2.
    EXPECT_TRUE(widget->getControl("<_scene>color_check_3")->isVisible());
    EXPECT_FALSE(widget->getControl("<_scene>color_check_2")->isVisible());
    net->clearSentMessages();
    widget->onSettingCommand(three, const_cast<char*>("<_btn>color3"));
    EXPECT_EQ(0, countOf(15108)) << "the same colour is not sent";
}

TEST_F(ClanHomeTest, EmoticonsGoOutsideTheFloodCountDonationsOncePerSecondAndTheReceiveButtonAsksForTheCopies) {
    Q7SprWriter w;
    w.sheet(32, 16);
    w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
    auto& club = w.multiScene("emoticon_club", 500);
    club.bound(0, {0, 0}, {300, 100});
    utiltest::ButtonTrack(club, "<scene>bg", 150, 50);
    utiltest::ButtonTrack(club, "<btn>emoticon_4", 50, 50);
    ASSERT_TRUE(writeSpr("spr/pop_emoticon_base.q7spr", w));
    tables->setClientOption(10, 72);  // 3 lines in 10 s
    tables->setClientOption(3, 73);
    tables->setClientOption(30, 74);
    enterHome();
    gfx::Node* parent = gfx::Node::create();
    // The pickers get a parent of their own, so that its child count shows whether a picker has
    // gone.
    home->addChild(parent);

    // Two lines count; any number of emoticons does not; a third line still goes.
    EXPECT_TRUE(clans->isContinousChatAvailable());
    EXPECT_TRUE(clans->isContinousChatAvailable());
    // Drops what entering has sent, and clears the list before the emoticons, whose lines are
    // counted below.
    net->clearSentMessages();
    // Four emoticons on top of the two counted lines would exceed the limit of three if they were
    // counted as well.
    for (int i = 0; i < 4; ++i) {
        cClanEmoticonWidget* picker = cClanEmoticonWidget::node();
        ASSERT_NE(nullptr, picker);
        parent->addChild(picker);
        // The command comes in capitals although the layout writes the name in small letters; the
        // number 4 is still read from it.
        picker->onEmoticonCommand(nullptr, const_cast<char*>("<btn>EMOTICON_4"));
        step(0.35f);  // past the command delay
        EXPECT_EQ(0u, parent->getChildrenCount()) << "the picker removes itself";
    }
    EXPECT_EQ(4, countOf(kChat));
    // An emoticon goes out as an ordinary line of kind 0. Its 9 letters and 242 zeros fill the
    // same 251 bytes as typed text.
    EXPECT_EQ(LE(0, 1) + "emoji://4" + std::string(242, '\0'), bodyOf(kChat));
    EXPECT_TRUE(clans->isContinousChatAvailable()) << "the emoticons were not counted";

    // The donate button of another member's request: 15132 with count 1, once a second.
    stFAMILY_CHAT_LIST_DATA card = Entry(FAM_CHAT_NOTICE_FIS_NEW_REQUEST, FAM_CHAT_DISPLAY_REQUEST_ACCESSORY, kNow * 1000, "");
    // The id needs more than 32 bits, so the body below shows that it is sent whole.
    card.SupportID = int64_t{1} << 40;
    card.ItemType = TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM;
    card.ItemIndex = 321;
    card.RequestCount = 4;
    gfx::RefPtr<cClanChatItem> row(cClanChatItem::createWithData(card));  // kept past the frames stepped
    ASSERT_NE(nullptr, row.get());
    net->clearSentMessages();
    row->onCommandSupportCard(nullptr, const_cast<char*>("<btn>donate"));
    // Clan id, request id, item type, item index and the count of 1.
    EXPECT_EQ(LE(77, 8) + LE(int64_t{1} << 40, 8) + LE(1, 4) + LE(321, 4) + LE(1, 4), bodyOf(15132));
    // Long enough for the command delay, but short of a second. The second press is therefore
    // stopped by the donation's own limit and not by the delay.
    step(0.35f);
    row->onCommandSupportCard(nullptr, const_cast<char*>("<btn>donate"));
    EXPECT_EQ(1, countOf(15132)) << "within a second of the last one";

    // The receive button asks for the own request's copies with count 0.
    clans->setItemSupportInfo(Support(12, 3, 3, 2, kNow));
    // Lets the command delay pass, so that the receive command is not swallowed by it.
    step(0.35f);
    net->clearSentMessages();
    home->getDonateStateUi()->onStateCommand(nullptr, const_cast<char*>("<btn>receive"));
    // Request id, item type 2, item index 4001 and count 0. Unlike a donation it carries no clan
    // id.
    EXPECT_EQ(LE(12, 8) + LE(2, 4) + LE(4001, 4) + LE(0, 4), bodyOf(15133));
}

TEST_F(ClanHomeTest, TheRequestGuideNeedsTheRankingTierAndShowsTheCoolTimeBetweenRequests) {
    loadTexts({{"mg3735", "##HOUR##h ##MIN##m"}});
    Q7SprWriter w;
    w.sheet(32, 16);
    w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
    w.scene("tail", 500).cell(-5, -5, 5, 5, -1, 0).bound(0, {-5, -5}, {5, 5});
    AddRequestGuideScene(w);
    ASSERT_TRUE(writeSpr("spr/Popup.q7spr", w));
    // The cool time is given in minutes: 90 becomes "1h 30m" through the pattern loaded above.
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_Request_Item_Cooltime, 90);

    // Without a tier table there is nothing to fill the balloon with, so creation gives null. This
    // has to be checked before the table is loaded below.
    EXPECT_EQ(nullptr, cClanRequestItemInfoWidget::create()) << "no ranking tier";
    const _RANK_TIER_INFO tier{1, 2, 0};
    // The table file is a plain run of such records, so one record written byte for byte is a
    // valid file with a single tier.
    ASSERT_TRUE(writeFile("Data/TierInfoPro.dat", std::string(reinterpret_cast<const char*>(&tier), sizeof tier)));
    ASSERT_TRUE(tables->getTarnelItem()->LoadRankTierInfo("Data/TierInfoPro.dat"));
    gfx::RefPtr<cClanRequestItemInfoWidget> balloon(cClanRequestItemInfoWidget::create());
    ASSERT_NE(nullptr, balloon.get());
    EXPECT_EQ("grade 1: 0", FontText(balloon.get(), "<text>card1"));
    EXPECT_EQ("every 1h 30m", FontText(balloon.get(), "<text>body"));
}

// The information of a clan is used when the home is shown, the result is success and the id is
// that of the clan whose home it is. Each of these conditions is broken once.
TEST_F(ClanHomeTest, TheTopBarShowsTheOwnClanOnlyAndAtLeastOneMemberPresent) {
    stFAMILY_INFO renamed = Clan(77, 12);
    std::strcpy(renamed.FamName, "Renamed");
    stFAMILY_INFO other = Clan(78);
    std::strcpy(other.FamName, "Other");
    receive(25136, nettest::Fields().i32(31).i32(0).rec(renamed));
    EXPECT_STRNE("Renamed", home->getHomeFamilyInfo().FamName) << "not shown: nothing changes";

    // The reference leads into the manager's own data, so the number is changed before the bar is
    // built on entering.
    clans->getFamilyInfo().MemberCount = 12;
    enterHome();
    cClanTopUi* top = home->getTopUi();
    ASSERT_NE(nullptr, top);
    EXPECT_EQ("clan77", FontText(top, "<text>clan_name"));
    EXPECT_EQ("1/12", FontText(top, "<text>member")) << "the empty home list counts the player";
    receive(25136, nettest::Fields().i32(31).i32(0).rec(other));
    EXPECT_EQ("clan77", FontText(top, "<text>clan_name")) << "another clan's information";
    receive(25136, nettest::Fields().i32(31).i32(0).rec(renamed));
    EXPECT_EQ("Renamed", FontText(top, "<text>clan_name"));
    placeAvatars();
    // With two players in the home list the real number is used in place of the minimum of 1.
    EXPECT_EQ("2/12", FontText(top, "<text>member"));
    receive(25136, nettest::Fields().i32(1205).i32(0).rec(other));
    EXPECT_NE(nullptr, manager->getCurScenePopupLayer()->getChildByTag(cFamilyMessageBox::kFamilyTag));
    // The refused answer opens the clan box and leaves the bar alone, although it carries a
    // complete record.
    EXPECT_EQ("Renamed", FontText(top, "<text>clan_name"));
}

// An accepted move does not open the lock at once. The avatar is hung into the vanishing effect,
// then into the appearing one, and goes back to its layer at the target, where the taps are freed.
TEST_F(ClanHomeTest, AMoveCarriesTheAvatarThroughBothEffectsAndFreesTheTapsOnArrival) {
    const std::vector<_stFAMILY_MOVE_AREA> area = {{0, 0, 0}, {1, 1200, 0}, {2, 1200, 600}, {3, 0, 600}};
    static_cast<cDataFileManager*>(tables)->*kMoveArea = area;
    enterHome();
    placeAvatars();
    cClanHomeBackground* floor = home->getBackground();
    const float o = static_cast<float>(home->getFloorOffset());
    cClanPlayer* mine = home->getPlayerByUID(kMe);
    ASSERT_TRUE(floor->handleTap(gfx::Vec2(700, o + 250)));
    receive(25148, nettest::Fields().i32(31).i64(kMe).i16(700).i16(250));
    // While it is carried the avatar has another tag and another parent, so code that looks for it
    // by its slot tag in the character layer will not find it.
    EXPECT_EQ(tagClanMoveCharacterEffect, mine->getTag()) << "carried by the vanishing effect";
    EXPECT_NE(home->getCharactersLayer(), mine->getParent());
    EXPECT_FALSE(floor->isMoveReady()) << "still moving";
    EXPECT_FALSE(floor->handleTap(gfx::Vec2(900, o + 300)));
    // Both effects last half a second, so 1.5 s covers the two with room to spare.
    step(1.5f);
    EXPECT_EQ(home->getCharactersLayer(), mine->getParent());
    EXPECT_EQ(mine->getHomeTag(), mine->getTag());
    EXPECT_FLOAT_EQ(700.0f, mine->getMoveTarget().x);
    // The target is stored in screen coordinates: the answer's floor y 250 plus the offset.
    EXPECT_FLOAT_EQ(o + 250.0f, mine->getMoveTarget().y);
    EXPECT_TRUE(floor->isMoveReady()) << "arrived";
    EXPECT_EQ(700, option()->getClanHomePlayerPositionPosX());
    (static_cast<cDataFileManager*>(tables)->*kMoveArea).clear();
}

TEST_F(ClanHomeTest, ChatTimesAndClocksAtTheEndsOfTheRange) {
    global->setServerTime(INT64_MAX);
    enterHome();
    // Seconds times 1000 would overflow here, so the conversion stops at the largest value.
    EXPECT_EQ(INT64_MAX, home->getHomeEnterTime()) << "the entry time in milliseconds stops at the top";
    global->setServerTime(INT64_MIN);
    clans->addMember(Member(9));
    stSC_FAM_CHAT_LIST rec;
    std::memset(&rec, 0, sizeof rec);
    rec.chatDT = INT64_MAX;
    rec.userUID = 9;
    std::strncpy(rec.ChatData, "at the top", sizeof rec.ChatData - 1);
    receive(25150, nettest::Fields().u16(1).rec(rec));
    // The age is the clock minus the time of the line. With both at opposite ends the difference
    // does not fit 64 bits, and a wrapped result could look like a very old line.
    ASSERT_EQ(1u, clans->getFamilyChatList().size()) << "a line after the clock is not too old";
    gfx::RefPtr<cClanChatItem> row(cClanChatItem::createWithData(clans->getFamilyChatList()[0]));
    ASSERT_NE(nullptr, row.get());
    // The row computes the same extreme distance for its time text; the check is that a text is
    // produced, whatever its wording.
    row->updateTime();
    EXPECT_NE("?", FontText(row.get(), "<text>time"));
}

TEST(ClanEmoticonNumber, TheNumberOfAnEmoticonLineIsAWholeIntOrNone) {
    // 0 stands for no emoticon. The whole rest of the line has to be a number that fits an int:
    // "3x" has a letter behind it, 99999999999 is too large, and -2147483649 is one below the
    // smallest int.
    const struct {
        const char* text;
        int number;
    } rows[] = {{"emoji://4", 4}, {"emoji://12", 12}, {"emoji://", 0}, {"emoji://3x", 0},
                {"emoji://99999999999", 0}, {"emoji://-2147483649", 0}, {"hello", 0}};
    for (const auto& row : rows) EXPECT_EQ(clanui::EmoticonNumber(row.text), row.number) << row.text;
}
