// @file The room's invitation list: order and de-duplication, seated players, empty states, the refresh limit, row
// looks, and invitations against the game-server stand-in.
#include "social/cRoomFriendListPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/server/cLoginStandIn.h"
#include "host/engine/Menu.h"
#include "net/cNet.h"
#include "platform/BluetoothInterface.h"
#include "platform/BluetoothScanPop.h"
#include "platform/cKZFacebook.h"
#include "room/cRoomScene.h"
#include "social/InviteFixture.h"
#include "social/cInviteWaitPopup.h"
#include "support/LoopbackServer.h"
#include "support/ProbeRecorder.h"
#include "support/SentRecord.h"
#include "ui/CCQ7ScrollLayerEx.h"

namespace {

using invitetest::kNow;

// Reads a field from a message body by byte offset. The memcpy allows unaligned offsets, such as
// an int32 at 10. A body too short for the field gives zero, so a check for 0 proves something
// only after the body's size has been checked.
template <class T>
T at(const std::string& body, size_t offset) {
    T value{};
    if (offset + sizeof(T) <= body.size()) std::memcpy(&value, body.data() + offset, sizeof(T));
    return value;
}

// Tests that need no server: the connection is merely marked as up and outgoing messages are
// recorded, so sentCount can count them by id.
class RoomFriendListTest : public invitetest::InviteFixture {
protected:
    void SetUp() override {
        InviteFixture::SetUp();
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
    }
    std::vector<int64_t> sortedUids() {
        // Starts empty: sortFriendList fills it from the friend records, which tests the order
        // without opening the popup.
        std::vector<cRoomFriendListPopup::stInfo> sorted;
        cRoomFriendListPopup::sortFriendList(sorted);
        std::vector<int64_t> uids;
        for (const auto& info : sorted) uids.push_back(info.uid);
        return uids;
    }
    // The rows' uids in list order. Items that are not friend rows are skipped, and a missing list
    // reads as empty.
    static std::vector<int64_t> rowUids(cRoomFriendListPopup* popup) {
        std::vector<int64_t> uids;
        CCQ7ScrollLayerEx* list = popup->getControlAsCCQ7ScrollLayerEx("<scroll>list");
        for (int i = 0; list && i < list->getItemCount(); ++i)
            if (auto* row = dynamic_cast<cRoomFriendListView*>(list->getItemByIndex(i))) uids.push_back(row->getUserUID());
        return uids;
    }
    int sentCount(int id) {
        int count = 0;
        for (const auto& message : net->getSentMessages()) count += message.id == id;
        return count;
    }
};

TEST_F(RoomFriendListTest, CandidatesComeByGroupNewestFirstEqualKeysLaterFirstAndEachUidOnce) {
    struct Case {
        const char* name;
        std::function<void(RoomFriendListTest&)> setUp;
        std::vector<int64_t> order;
    };
    const std::vector<Case> cases = {
        {"online before offline in each source, groups in clan, social, game order",
         [](RoomFriendListTest& t) {
             // Inserted in nearly the reverse of the expected order, so insertion alone cannot
             // give it. Login comes before time: member 11 with time 99 is offline and stands
             // behind member 12 with time 5 and behind the online friends of the other sources.
             t.addBookmark(31, "g31", true, 50);
             t.addSocial(21, "s21", false, 90);
             t.addSocial(22, "s22", true, 10);
             t.addMember(11, false, 99);
             t.addMember(12, true, 5);
         },
         {12, 22, 31, 11, 21}},
        {"equal keys: the later-inserted first",
         [](RoomFriendListTest& t) {
             // 43 leads with time 80; 41 and 42 tie at 70, and 42 was inserted later, so it stands
             // before 41.
             t.addBookmark(41, "g41", true, 70);
             t.addBookmark(42, "g42", true, 70);
             t.addBookmark(43, "g43", true, 80);
         },
         {43, 42, 41}},
        {"a player in three groups is listed once, in the lowest group",
         [](RoomFriendListTest& t) {
             // 7 is an online game friend, an online social friend and an offline clan member. As
             // an offline member it would stand behind 8; it comes first because the online social
             // group ranks before the offline ones, and there its time 100 beats 8's time 1.
             t.addBookmark(7, "g7", true, 100);
             t.addSocial(7, "s7", true, 100);
             t.addMember(7, false, 100);
             t.addSocial(8, "s8", true, 1);
         },
         {7, 8}},
        {"a game friend with a social friend's id, a computer player and a one-sided friend are left out",
         [](RoomFriendListTest& t) {
             // 51 and 52 share the id "same" and the social friend stays, although the game
             // friend's time is newer. 53 is left out for its last argument 2, the one-sided
             // state.
             t.addSocial(51, "same", true, 1);
             t.addBookmark(52, "same", true, 9);
             t.addBookmark(9223372036854760000LL, "ai", true, 9);
             t.addBookmark(53, "g53", true, 9, 2);
         },
         {51}},
        {"hidden and invitation-refusing friends are offline",
         [](RoomFriendListTest& t) {
             // Hidden or refusing friends fall into the offline groups in spite of their online
             // flag, so 64 with time 0 leads, and the other three follow in clan, social, game
             // order.
             t.addMember(61, true, 1, true);
             t.addSocial(62, "s62", true, 1, true);
             t.addBookmark(63, "g63", true, 1)->setRefuseInvite(true);
             t.addBookmark(64, "g64", true, 0);
         },
         {64, 61, 62, 63}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRecords();
        c.setUp(*this);
        EXPECT_EQ(c.order, sortedUids());
    }
}

TEST_F(RoomFriendListTest, SeatedPlayersHaveNoRowButCountForTheEmptyState) {
    addSocial(21, "s21", true, 5);
    addBookmark(31, "g31", true, 5);
    // Both friends sit in the room, so the two records are sorted but get no row. The empty
    // picture follows the sorted list and not the row count.
    enterRoom({21, 31});
    cRoomFriendListPopup* popup = cRoomFriendListPopup::show();
    ASSERT_NE(nullptr, popup);
    EXPECT_TRUE(rowUids(popup).empty());
    EXPECT_FALSE(visible(popup, "<scene>empty_bg")) << "the sorted list was not empty";
    EXPECT_TRUE(popup->getControl("<layer>no")->getChildren().empty());

    addSocial(22, "s22", false, 1);
    // A new record reaches the open list through this call. 22 is offline and still gets a row,
    // while the seated 21 and 31 stay out.
    popup->updateFriendList();
    EXPECT_EQ(std::vector<int64_t>({22}), rowUids(popup));
}

TEST_F(RoomFriendListTest, AnEmptyListOffersTheSocialConnectionOrSaysThereAreNoFriends) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked" : "not linked");
        global->setFacebookID(linked ? "fb-1" : "");
        cRoomFriendListPopup* popup = cRoomFriendListPopup::show();
        ASSERT_NE(nullptr, popup);
        EXPECT_TRUE(visible(popup, "<scene>empty_bg"));
        EXPECT_TRUE(visible(popup, "<btn>recommend"));
        const auto& held = popup->getControl("<layer>no")->getChildren();
        ASSERT_EQ(1u, held.size());
        auto* scene = dynamic_cast<CCQ7UILayer*>(held[0]);
        ASSERT_NE(nullptr, scene);
        EXPECT_EQ(linked ? "No_facebook_friend" : "facebook_connect", scene->getMultiSceneName());
    }
}

TEST_F(RoomFriendListTest, TheSortDropDownDisablesTheRowsUntilItClosesAgain) {
    addSocial(21, "s21", true, 5);
    cRoomFriendListPopup* popup = cRoomFriendListPopup::show();
    ASSERT_NE(nullptr, popup);
    cRoomFriendListView* row = popup->findRow(21);
    ASSERT_NE(nullptr, row);
    // A missing button also reads as disabled, so the EXPECT_TRUE checks are what prove that the
    // button is there.
    auto enabled = [row] {
        auto* button = dynamic_cast<gfx::MenuItem*>(row->getControl("<btn>invite"));
        return button && button->isEnabled();
    };
    EXPECT_FALSE(visible(popup, "<scene>list_bg"));
    popup->onListCommand(nullptr, const_cast<char*>("<btn>sort"));
    EXPECT_TRUE(visible(popup, "<scene>list_bg"));
    EXPECT_FALSE(enabled());
    // Lets the command delay pass; a second press right after the first would not be taken.
    step(0.5f);
    popup->onListCommand(nullptr, const_cast<char*>("<btn>sort"));
    EXPECT_FALSE(visible(popup, "<scene>list_bg"));
    EXPECT_TRUE(enabled());
    step(0.5f);
    popup->onListCommand(nullptr, const_cast<char*>("<btn>sort"));
    // Null touch and event suffice because the position plays no part: with the drop-down open,
    // the touch closes it and is swallowed.
    EXPECT_TRUE(popup->onTouchBegan(nullptr, nullptr)) << "a touch anywhere is taken";
    EXPECT_FALSE(visible(popup, "<scene>list_bg"));
    EXPECT_TRUE(enabled());
}

TEST_F(RoomFriendListTest, ARefusalReachesTheRowOfItsUidWithTheReasonsText) {
    addSocial(21, "s21", true, 5);
    addSocial(22, "s22", true, 4);
    cRoomFriendListPopup* popup = cRoomFriendListPopup::show();
    ASSERT_NE(nullptr, popup);
    struct Case {
        int reason;
        const char* text;  ///< reason 3 keeps the scene's own text (the fixture's "<text>")
    };
    for (const Case& c : {Case{0, "Busy"}, Case{6, "Playing"}, Case{3, "<text>"}}) {
        SCOPED_TRACE(c.reason);
        popup->showInviteBusy(22, c.reason);
        // Looked up afresh at each call, since the mark is removed after 3 s and a stored pointer
        // would then dangle.
        auto mark = [popup](int64_t uid) {
            return dynamic_cast<CCQ7UILayer*>(
                popup->findRow(uid)->getControl("<layer>refusal")->getChildByTag(cRoomFriendListView::kRefusalTag));
        };
        ASSERT_NE(nullptr, mark(22));
        EXPECT_EQ(c.text, text(mark(22), "<_text>text"));
        EXPECT_EQ(nullptr, mark(21));
        step(3.5f);
        EXPECT_EQ(nullptr, mark(22)) << "gone after 3 s";
    }
}

TEST_F(RoomFriendListTest, TheNearbySearchOpensTheScanPopupOnlyWhereTheDeviceCanAdvertise) {
    // A new instance without initBluetooth has no short-range interface, whatever an earlier test
    // left behind.
    cSingleton<BluetoothInterface>::purgeSharedClass();
    BluetoothInterface* nearby = BluetoothInterface::sharedClass();
    cRoomFriendListPopup* popup = cRoomFriendListPopup::show();
    ASSERT_NE(nullptr, popup);
    EXPECT_FALSE(visible(popup, "<btn>bluetooth_btn")) << "no short-range interface";
    const int notices = testprobe::noticeBoxCount();
    popup->onListCommand(nullptr, const_cast<char*>("<btn>invite_on"));
    EXPECT_EQ(notices + 1, testprobe::noticeBoxCount());
    EXPECT_EQ(nullptr, popups()->getChildByTag(cRoomFriendListPopup::kScanPopupTag));

    nearby->initBluetooth();
    step(0.5f);
    // The device can search now, so the kind alone holds the popup back.
    popup->setCurrentKind(kRoomFriendListKind_Bluetooth);
    popup->onListCommand(nullptr, const_cast<char*>("<btn>invite_on"));
    EXPECT_EQ(nullptr, popups()->getChildByTag(cRoomFriendListPopup::kScanPopupTag)) << "kind 1 searches nothing";
    step(0.5f);
    popup->setCurrentKind(kRoomFriendListKind_List);
    popup->onListCommand(nullptr, const_cast<char*>("<btn>invite_on"));
    EXPECT_NE(nullptr, dynamic_cast<BluetoothScanPop*>(popups()->getChildByTag(cRoomFriendListPopup::kScanPopupTag)));
    EXPECT_EQ(notices + 1, testprobe::noticeBoxCount());
    cSingleton<BluetoothInterface>::purgeSharedClass();
}

TEST_F(RoomFriendListTest, TheSocialBridgesSceneUpdateRebuildsAnOpenList) {
    cRoomFriendListPopup* popup = cRoomFriendListPopup::show();
    ASSERT_NE(nullptr, popup);
    addSocial(21, "s21", true, 5);
    EXPECT_TRUE(rowUids(popup).empty());
    // The popup was built before friend 21 existed; the update finds it open and rebuilds its
    // rows.
    cKZFacebook::updateScene();
    EXPECT_EQ(std::vector<int64_t>({21}), rowUids(popup));
}

TEST_F(RoomFriendListTest, TheStatusIsAskedForAtMostEveryMinuteAndOnlyWithRows) {
    manager->_RemoveScene(SCENE_ROOM);
    // Puts a real cRoomScene in place of the fixture's scene, because the request and refresh
    // times are kept there.
    manager->_InsertScene(SCENE_ROOM, cRoomScene::scene());
    cRoomFriendListPopup* popup = cRoomFriendListPopup::show();
    ASSERT_NE(nullptr, popup);
    int64_t now = kNow;
    stepSeconds(120, now);
    EXPECT_EQ(0, sentCount(13028)) << "no rows";

    addSocial(21, "s21", true, 5);
    popup->updateFriendList();
    stepSeconds(1, now);
    // Nothing was asked during the empty 120 s, so the first second with a row asks at once.
    EXPECT_EQ(1, sentCount(13028));
    stepSeconds(59, now);
    EXPECT_EQ(1, sentCount(13028)) << "within 60 s";
    stepSeconds(2, now);
    EXPECT_EQ(2, sentCount(13028));
    // The first request went out at kNow + 121 and the second at kNow + 181, which sets the next
    // to kNow + 241. The clock stands at kNow + 182, so both sides are kNow + 242.
    EXPECT_EQ(now + 60, cRoomScene::get()->getFriendRequestTime() + 1);
}

TEST_F(RoomFriendListTest, RefreshAndStatusTimesAtTheEndsOfTheRange) {
    manager->_RemoveScene(SCENE_ROOM);
    manager->_InsertScene(SCENE_ROOM, cRoomScene::scene());
    addSocial(21, "s21", true, 5);
    // Under a clock at the top the next refresh and request stop there.
    global->setServerTime(INT64_MAX);
    // Adding an interval to INT64_MAX would overflow a signed 64-bit value, so both times must
    // stop at the maximum.
    cRoomScene::get()->showFriendListPopup();
    EXPECT_EQ(INT64_MAX, cRoomScene::get()->getFriendRefreshTime());
    EXPECT_EQ(INT64_MAX, cRoomScene::get()->getFriendRequestTime());
    cRoomFriendListPopup* popup = cRoomFriendListPopup::show();
    ASSERT_NE(nullptr, popup);
    popup->updateRefreshSchedule(1.0f);
    EXPECT_EQ(INT64_MAX, cRoomScene::get()->getFriendRequestTime()) << "due at the top, asked again for the top";
    // Under a clock at the bottom the refresh waits without end.
    global->setServerTime(INT64_MIN);
    popup->updateRefreshSchedule(1.0f);
    // The next refresh is at INT64_MAX and the clock at INT64_MIN. Their distance does not fit in
    // an int64, and the waiting look must still show.
    EXPECT_TRUE(popup->getControl("<btn>refresh_D")->isVisible());
}

TEST_F(RoomFriendListTest, RowsShowTheLiveRecordsLoginState) {
    struct Case {
        const char* name;
        bool online, hidden, gone;
        std::vector<const char*> shown;
        const char* offText;
    };
    const std::vector<Case> cases = {
        {"online", true, false, false, {"<scene>on", "<btn>invite"}, nullptr},
        {"offline", false, false, false, {"<scene>off", "<btn>invite_push"}, nullptr},
        {"hidden online", true, true, false, {"<scene>shut", "<btn>off", "<_text>off"}, "Hidden online"},
        {"hidden offline", false, true, false, {"<scene>shut", "<btn>off", "<_text>off"}, "Hidden offline"},
        {"gone", false, false, true, {"<scene>off", "<btn>invite_push"}, nullptr},
    };
    // Every track that a case can show, checked in each case so that leftovers of another look are
    // caught. <scene>invite_off is in no case's list and must stay hidden throughout.
    const std::vector<const char*> all = {"<scene>on",  "<btn>invite", "<scene>off", "<btn>invite_push",
                                          "<scene>shut", "<btn>off",   "<_text>off", "<scene>invite_off"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRecords();
        addBookmark(31, "g31", c.online, 5, 4, c.hidden);
        cRoomFriendListView::stInfo info;
        info.uid = 31;
        info.kind = eInviteType_BookmarkFriend;
        // The info holds the uid and the kind, and the row looks the record up by them. With the
        // record gone it falls back to the offline look and an empty nickname.
        if (c.gone) dropBookmarks();
        cRoomFriendListView* row = cRoomFriendListView::creat(&info);
        ASSERT_NE(nullptr, row);
        for (const char* track : all) {
            const bool expected = std::find_if(c.shown.begin(), c.shown.end(), [track](const char* s) {
                                      return std::string(s) == track;
                                  }) != c.shown.end();
            EXPECT_EQ(expected, visible(row, track)) << track;
        }
        if (c.offText) {
            EXPECT_EQ(c.offText, text(row, "<_text>off"));
        }
        EXPECT_EQ(c.gone ? "" : "B31", row->getNickname());
    }
}

/// Invitations against the game-server stand-in on 127.0.0.1.
class RoomFriendInviteTest : public invitetest::InviteFixture {
protected:
    void SetUp() override {
        InviteFixture::SetUp();
        global->setNowGroupNo(2);
        global->setNowChannelNo(9);
        net->startPacketProcess();
        net->connectToGameServer("127.0.0.1", server.gamePort());
        ASSERT_TRUE(until([&] { return server.hasClient(1) && net->checkServerScoket(); }));
    }
    void TearDown() override {
        net->CloseAllSocket(true);
        server.closeClients();
        InviteFixture::TearDown();
    }
    /// One frame with the stand-in served.
    void frame() {
        server.poll(1);
        gfx::test::stepFrame(0.02f);
    }
    // Pumps frames until the condition holds, or gives false once the limit of 1000 is reached;
    // callers assert on the result.
    bool until(const std::function<bool()>& done) { return loopback::pumpUntil([this] { frame(); }, done, 1000); }
    /// Opens the list and presses the row's button.
    cRoomFriendListPopup* pressInvite(int64_t uid, const char* button) {
        // Calls the row's handler directly, so a command can be pressed that the row's look does
        // not offer. Null means that the popup or the row was missing.
        cRoomFriendListPopup* popup = cRoomFriendListPopup::show();
        cRoomFriendListView* row = popup ? popup->findRow(uid) : nullptr;
        if (!row) return nullptr;
        row->onRowCommand(nullptr, const_cast<char*>(button));
        return popup;
    }
    cInviteWaitPopup* waitPopup() { return dynamic_cast<cInviteWaitPopup*>(popups()->getChildByTag(tagInviteWaitPopup)); }

    standin::LoginStandIn server;
};

TEST_F(RoomFriendInviteTest, AnOnlineFriendGetsTheInvitationAndTheWaitOpensInPlaceOfTheList) {
    addMember(12, true, 5);
    enterRoom();
    cRoomFriendListPopup* popup = pressInvite(12, "<btn>invite");
    ASSERT_NE(nullptr, popup);
    ASSERT_TRUE(until([&] { return server.count(11006) == 1; }));
    const std::string body = server.last(11006);
    // Asserted because at() reads 0 beyond the end; the last field, an int32 at 83, ends exactly
    // at 87.
    ASSERT_EQ(87u, body.size());
    EXPECT_EQ(12, at<int64_t>(body, 0));
    EXPECT_EQ(3, at<int16_t>(body, 8)) << "the room number";
    EXPECT_EQ(3, at<int32_t>(body, 10)) << "a clan member";
    EXPECT_EQ(0, at<int32_t>(body, 83));
    cInviteWaitPopup* wait = waitPopup();
    ASSERT_NE(nullptr, wait);
    EXPECT_EQ("C12", wait->getNickname());
    EXPECT_TRUE(wait->getLoggedIn());
    EXPECT_EQ("Waiting for clan mate", text(wait, "<text>Matching"));
    step(1.0f);
    EXPECT_EQ(nullptr, popups()->getChildByTag(tagRoom_FriendListPopup));
}

TEST_F(RoomFriendInviteTest, AnOfflineFriendGetsAPushAndAHiddenOneNothing) {
    addSocial(21, "s21", false, 5);
    addSocial(22, "s22", true, 5, true);
    enterRoom();
    ASSERT_NE(nullptr, pressInvite(22, "<btn>invite"));
    EXPECT_EQ(std::vector<std::string>({"Hides the login"}), notices());
    EXPECT_EQ(nullptr, waitPopup());

    step(0.5f);  // past the command delay
    ASSERT_NE(nullptr, pressInvite(21, "<btn>invite_push"));
    ASSERT_TRUE(until([&] { return server.count(15079) == 1; }));
    // The push goes out in place of the invitation and not in addition to it.
    EXPECT_EQ(0, server.count(11006));
    ASSERT_NE(nullptr, waitPopup());
    EXPECT_FALSE(waitPopup()->getLoggedIn());
}

TEST_F(RoomFriendInviteTest, ARowWhoseRecordWentSendsNothingKeepsTheListAndShowsItsRefusal) {
    addBookmark(31, "g31", true, 5);
    enterRoom();
    cRoomFriendListPopup* popup = cRoomFriendListPopup::show();
    ASSERT_NE(nullptr, popup);
    cRoomFriendListView* row = popup->findRow(31);
    ASSERT_NE(nullptr, row);
    // The record goes while the row stays on screen, so the press has to find this out itself; the
    // row pointer stays valid because nothing rebuilds the list.
    dropBookmarks();
    row->onRowCommand(nullptr, const_cast<char*>("<btn>invite_push"));
    // Twenty served frames give a message sent in error time to arrive; without them the zero
    // counts would prove little.
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(0, server.count(11006));
    EXPECT_EQ(0, server.count(15079));
    EXPECT_EQ(nullptr, waitPopup());
    EXPECT_EQ(popup, popups()->getChildByTag(tagRoom_FriendListPopup));
    auto* mark = dynamic_cast<CCQ7UILayer*>(row->getControl("<layer>refusal")->getChildByTag(cRoomFriendListView::kRefusalTag));
    ASSERT_NE(nullptr, mark);
    EXPECT_EQ("Busy", text(mark, "<_text>text"));
    step(3.5f);
    EXPECT_EQ(nullptr, row->getControl("<layer>refusal")->getChildByTag(cRoomFriendListView::kRefusalTag));
}

}  // namespace
