// @file The nearby controller: payload checks, duplicates, room members, rows, countdowns and the own payload.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/render/Q7Json.h"
#include "platform/BluetoothInterface.h"
#include "platform/BluetoothScanPop.h"
#include "core/cCallTrace.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "net/WireBytes.h"
#include "net/cNet.h"
#include "support/SentRecord.h"
#include "text/UtilSceneFixture.h"
#include "support/ProbeRecorder.h"
#include "progress/cNoticeBox.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7ScrollLayerEx.h"

namespace {

// The name goes into the JSON unescaped, so a caller must pass text that is already valid there.
// extra is placed before the closing brace and has to start with its own comma. The social id is
// derived from the uid: "1001" gives "s1001".
std::string payload(const std::string& uid, const std::string& name = "Near", const std::string& extra = "") {
    return "{\"group\":\"1\",\"channel\":\"2\",\"roomcode\":\"\",\"unique\":\"\",\"username\":\"" + name +
           "\",\"picture\":\"https://pic.test/a.png\",\"useruid\":\"" + uid + "\",\"snsuid\":\"s" + uid +
           "\",\"snstype\":\"3\"" + extra + "}";
}

class BluetoothTest : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        // The controller is process-wide, so a fresh one is made for each test. Without
        // initBluetooth it lists nothing, which a test below checks separately.
        cSingleton<BluetoothInterface>::purgeSharedClass();
        nearby = BluetoothInterface::sharedClass();
        nearby->initBluetooth();
        // Builds a small scene file with just the controls the popup, its rows and the refusal
        // notice look up by name. A control left out here would be missing at run time, so the
        // names must match those used by the tests and the classes.
        Q7SprWriter invite;
        invite.sheet(32, 16);
        invite.scene("okScene", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        auto& row = invite.multiScene("bluetooth_list_N", 1000);
        row.bound(0, {0, 0}, {600, 80});
        row.track("<layer>frame", 4).setScript("", 0, 80, 80, 0);
        utiltest::TextTrack(row, "<text>name", 90, 70, 300, 10);
        auto& button = row.track("<btn>invite", 1);
        button.scene = 0;
        button.hasHeader = true;
        button.header.x = 400;
        button.header.y = 20;
        // invite_off sits at the same position as the invite button. The row shows one or the
        // other: the button when an invitation is possible, this one while the wait runs.
        auto& off = row.track("<scene>invite_off", 1);
        off.scene = 0;
        off.hasHeader = true;
        off.header.x = 400;
        off.header.y = 20;
        utiltest::TextTrack(row, "<_text>invite_wait", 400, 70, 590, 10);
        row.track("<layer>refusal", 4).setScript("", 300, 80, 600, 0);
        auto& refusal = invite.multiScene("invite_list_refusal", 1002);
        refusal.bound(0, {0, 0}, {200, 40});
        utiltest::TextTrack(refusal, "<_text>text", 0, 40, 200, 0);
        auto& pop = invite.multiScene("bluetooth1_N", 1001);
        pop.bound(0, {0, 0}, {800, 500});
        for (const char* name : {"<text>invite", "<text>info", "<text>info2", "<text>serching", "<text>time"})
            utiltest::TextTrack(pop, name, 40, 490, 760, 450);
        pop.track("<scroll>list", 4).setScript("v", 40, 400, 760, 100);
        for (const char* name : {"<btn>Bluetooth_btn_reset", "<btn>close"}) {
            auto& btn = pop.track(name, 1);
            btn.scene = 0;
            btn.hasHeader = true;
            btn.header.x = 700;
            btn.header.y = 40;
        }
        ASSERT_TRUE(writeSpr("spr/invite.q7spr", invite));
        // The words between ## marks are placeholders filled in at run time, so "Wait
        // ##INVITETIME## s" shows as "Wait 10 s". The tests compare the finished texts; changing a
        // template here changes their expectations.
        loadTexts({{"mgi1543", "Wait ##INVITETIME## s"}, {"mgi1599", "##Btmin##:##Btsec##"}, {"mg2755", "No radio"}, {"mg2889", "Busy"},
                   {"mg4432", "Playing"}});
        // The payloads name picture hosts outside this machine: the rows show no pictures here.
        cSingleton<cGlobal>::sharedClass()->getOption()->setChildChatLock(true);
    }
    // Adding the popup under kScanPopupTag is what lets the controller's calls reach it, so that
    // payloads turn into rows. The result is null if the popup could not be built, and then
    // nothing is added.
    BluetoothScanPop* openPopup() {
        BluetoothScanPop* popup = BluetoothScanPop::simplePopup();
        if (popup) popups()->addChild(popup, 0, BluetoothInterface::kScanPopupTag);
        return popup;
    }
    static CCQ7ScrollLayerEx* list(BluetoothScanPop* popup) {
        return popup->getControlAsCCQ7ScrollLayerEx("<scroll>list");
    }
    /// One frame of dt seconds.
    static void step(float dt) { gfx::Director::getInstance()->getScheduler()->update(dt); }
    template <class Layer>
    static std::string text(Layer* layer, const char* name) {
        // A missing control gives "(none)" instead of a null access, so a failed comparison shows
        // that the control itself was absent.
        CCQ7FontEx* font = layer->getControlAsCCQ7FontEx(name);
        return font ? font->getText() : "(none)";
    }
    template <class Layer>
    static bool visible(Layer* layer, const char* name) {
        // A missing control counts as not visible. An expectation of false therefore doesn't prove
        // that the control exists; pair it with a check that expects true in another state.
        gfx::Node* control = layer->getControl(name);
        return control && control->isVisible();
    }
    // The chat lock and the two singletons this fixture adds are undone first, and the base
    // fixture is taken down last, in reverse of SetUp.
    void TearDown() override {
        cSingleton<cGlobal>::sharedClass()->getOption()->setChildChatLock(false);
        cSingleton<BluetoothInterface>::purgeSharedClass();
        cSingleton<cRoom>::purgeSharedClass();
        UtilSceneFixture::TearDown();
    }
    std::vector<std::string> listedUids() {
        std::vector<std::string> out;
        for (BluetoothItem* item : nearby->getItemList()) out.push_back(item->userUid);
        return out;
    }
    BluetoothInterface* nearby = nullptr;
};

TEST_F(BluetoothTest, APayloadBecomesOneItemWithItsTexts) {
    nearby->scannedPayload(payload("1001"));
    ASSERT_EQ(nearby->getItemList().size(), 1u);
    BluetoothItem* item = nearby->GetItem(1001);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->group, "1");
    EXPECT_EQ(item->channel, "2");
    EXPECT_EQ(item->userName, "Near");
    EXPECT_EQ(item->picture, "https://pic.test/a.png");
    EXPECT_EQ(item->snsUid, "s1001");
    EXPECT_EQ(item->snsType, "3");
    // -1 marks an item with no countdown, as distinct from a countdown that has run out.
    EXPECT_FLOAT_EQ(item->invitingTime, -1.0f) << "no pending re-invite time";
    EXPECT_EQ(nearby->GetItem(1002), nullptr);
}

TEST_F(BluetoothTest, DuplicatesRoomMembersAndHostilePayloadsAreIgnored) {
    // User 2002 is seated in the room first, so that a later payload for the same uid can be
    // recognised as someone already present.
    USERINFO seated{};
    seated.userUID = 2002;
    cSingleton<cRoom>::sharedClass()->SetPlayerInfo(1, &seated, nullptr, nullptr);
    // The name has 65 characters and the picture address 517. Payloads with such lengths are
    // refused as a whole, unlike setInvite, which cuts its texts to 64 and 512.
    const std::string longName(65, 'n');
    const std::string longPicture = "https://pic.test/" + std::string(500, 'p');
    const char* hostile[] = {
        "",
        "not json",
        "[\"useruid\",\"5\"]",
        "{\"useruid\":5}",                                   // a number, not a text
        "{\"username\":\"x\"}",                              // no user uid
        "{\"useruid\":\"12a\"}",
        "{\"useruid\":\"-4\"}",
        "{\"useruid\":\"0\"}",
        "{\"useruid\":\"99999999999999999999\"}",            // beyond 64 bits
        "{\"useruid\":\"6\",\"picture\":\"file:///etc/passwd\"}",
        "{\"useruid\":\"6\",\"picture\":\"javascript:alert(1)\"}",
        "{\"useruid\":\"6\",\"snstype\":\"x\"}",
        "{\"useruid\":\"6\",\"group\":\"1;2\"}",
        "{\"useruid\":\"6\",\"username\":\"a\\u0007b\"}",
    };
    // The list is checked once after the whole table and the two long texts, so an item accepted
    // from any of them would show up there.
    for (const char* text : hostile) nearby->scannedPayload(text);
    nearby->scannedPayload("{\"useruid\":\"6\",\"username\":\"" + longName + "\"}");
    nearby->scannedPayload("{\"useruid\":\"6\",\"picture\":\"" + longPicture + "\"}");
    EXPECT_TRUE(nearby->getItemList().empty());

    nearby->scannedPayload(payload("1001"));
    nearby->scannedPayload(payload("1001", "Again"));
    nearby->scannedPayload(payload("2002"));  // already in the room
    // The uid is the one member an item cannot do without. A group, name or picture may be
    // missing, but if present it must pass its check.
    nearby->scannedPayload("{\"useruid\":\"7\"}");  // missing members stay empty
    EXPECT_EQ(listedUids(), (std::vector<std::string>{"1001", "7"}));
    EXPECT_EQ(nearby->GetItem(1001)->userName, "Near") << "the first payload is kept";
    EXPECT_TRUE(nearby->checkDuplicateItem("1001"));
    // This query looks at the list alone. 2002 was refused because of its seat in the room, so it
    // was not listed and doesn't count as a duplicate here.
    EXPECT_FALSE(nearby->checkDuplicateItem("2002"));
}

TEST_F(BluetoothTest, NothingIsListedBeforeInitialisation) {
    // SetUp has already initialised the controller, so it is purged and fetched again without the
    // call to initBluetooth. The pointer must be renewed too, since the old object is gone.
    cSingleton<BluetoothInterface>::purgeSharedClass();
    nearby = BluetoothInterface::sharedClass();
    nearby->scannedPayload(payload("1001"));
    nearby->updateItemList(payload("1001"));
    EXPECT_TRUE(nearby->getItemList().empty());
    EXPECT_TRUE(nearby->checkDuplicateItem("5")) << "not initialised counts as listed";
    EXPECT_EQ(nearby->GetItem(1001), nullptr);
    EXPECT_FALSE(nearby->startScan());
    EXPECT_FALSE(nearby->startAdvertising());
    EXPECT_FALSE(nearby->isSupportAdvertising());
}

TEST_F(BluetoothTest, AnOpenScanPopupGetsARowPerItem) {
    BluetoothScanPop* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    nearby->scannedPayload(payload("1001"));
    nearby->scannedPayload(payload("1001"));
    nearby->scannedPayload(payload("1002"));
    // The repeated 1001 adds neither an item nor a row. Rows and items have to stay in step, so
    // both are compared.
    EXPECT_EQ(list(popup)->getItemCount(), 2);
    EXPECT_EQ(listedUids(), (std::vector<std::string>{"1001", "1002"}));
}

TEST_F(BluetoothTest, WithoutARowTheItemIsDropped) {
    BluetoothScanPop* popup = BluetoothScanPop::node();  // the rows' scene is missing too
    popups()->addChild(popup, 0, BluetoothInterface::kScanPopupTag);
    // With the scene file gone no row can be built. The item is then taken out again, so the list
    // doesn't hold a user whom the open popup doesn't show.
    ASSERT_TRUE(std::filesystem::remove(root() + "/spr/invite.q7spr"));
    nearby->scannedPayload(payload("1001"));
    EXPECT_TRUE(nearby->getItemList().empty());
}

TEST_F(BluetoothTest, TheScanPopupBodiesAndTheRemainingTime) {
    BluetoothScanPop* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getBodyState(), BluetoothScanPop::kBodySearching);
    EXPECT_EQ(text(popup, "<text>time"), "02:00");
    EXPECT_FALSE(visible(popup, "<text>info2"));
    EXPECT_FALSE(visible(popup, "<btn>Bluetooth_btn_reset"));
    // 75 seconds less the one second of a tick is 74, shown as 01:14. The delta of 0 has no
    // influence, because each call to updateRemain takes a whole second.
    nearby->setRemain(75.0f);
    nearby->updateRemain(0.0f);
    EXPECT_EQ(text(popup, "<text>time"), "01:14");
    popup->setupBodyUI(BluetoothScanPop::kBodySearchEnded);
    EXPECT_TRUE(visible(popup, "<text>info2")) << "nobody found, nobody invited";
    EXPECT_FALSE(visible(popup, "<text>time"));
    EXPECT_TRUE(visible(popup, "<btn>Bluetooth_btn_reset"));
    nearby->scannedPayload(payload("1001"));
    // The body has to be set up again after the list changes: the text for an empty result is
    // decided at that moment, and now there is an item.
    popup->setupBodyUI(BluetoothScanPop::kBodySearchEnded);
    EXPECT_FALSE(visible(popup, "<text>info2"));
}

TEST_F(BluetoothTest, AnInvitedUserEnteringTheRoomLeavesTheListAndAFullRoomClosesThePopup) {
    ROOMINFO* room = cSingleton<cRoom>::sharedClass()->getRoomInfo();
    // Two of four seats are taken, so the first invited user who enters leaves room for more and
    // the popup stays open.
    room->MaxUserNum = 4;
    room->NowUserNum = 2;
    BluetoothScanPop* popup = openPopup();
    for (const char* uid : {"1001", "1002", "1003"}) nearby->scannedPayload(payload(uid));
    // An entering user moves from the list to the invitations, and the picture goes along. The
    // rows are rebuilt from the remaining items, which keeps 1001 and 1003 in their order.
    popup->setInviteItem(1002);
    EXPECT_EQ(listedUids(), (std::vector<std::string>{"1001", "1003"}));
    EXPECT_EQ(list(popup)->getItemCount(), 2) << "rebuilt";
    ASSERT_EQ(nearby->getInviteList().count(1002), 1u);
    EXPECT_STREQ(nearby->getInviteList()[1002].picture, "https://pic.test/a.png");
    EXPECT_FALSE(popup->getIsClosingPopup());
    // With 4 of 4 seats taken there is nobody left to invite, so the next entry closes the popup.
    room->NowUserNum = 4;
    popup->setInviteItem(1001);
    EXPECT_TRUE(popup->getIsClosingPopup()) << "the last seat was taken";
}

TEST_F(BluetoothTest, ResetWithoutAdvertisingShowsTheNoticeAndCloses) {
    BluetoothScanPop* popup = openPopup();
    nearby->scannedPayload(payload("1001"));
    popup->setupBodyUI(BluetoothScanPop::kBodySearchEnded);
    nearby->setAdvertisingSupported(false);
    // The recorder's count may already be above 0, so the test compares against the value before
    // the command.
    const int shown = testprobe::noticeBoxCount();
    // The reset clears the list and returns to the searching body before it tries to start again.
    // The radio cannot advertise, so the attempt ends in a notice of 10 seconds and the popup
    // closes.
    popup->OnCommand(popup, const_cast<char*>("<btn>Bluetooth_btn_reset"));
    EXPECT_TRUE(nearby->getItemList().empty());
    EXPECT_EQ(popup->getBodyState(), BluetoothScanPop::kBodySearching);
    EXPECT_EQ(testprobe::noticeBoxCount(), shown + 1);
    EXPECT_EQ(testprobe::lastNoticeBoxText(), "No radio");
    EXPECT_FLOAT_EQ(testprobe::lastNoticeBoxSeconds(), 10.0f);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(BluetoothTest, CountdownsStartFromTheReinviteTimesAndRunOverSteppedTime) {
    cGlobal* global = cGlobal::sharedClass();
    cFriendInfo* friendInfo = new cFriendInfo();
    friendInfo->setUserUID(1001);
    // The same user is known both as a friend with 4 seconds left and as a bookmark with 6. The
    // item must take the longer wait, 6.
    friendInfo->setUpdateInvitingTime(4.0f);
    (*global->getFriendData())["1001"] = friendInfo;
    cBookMarkFriendInfo* bookmark = new cBookMarkFriendInfo();
    bookmark->setUpdateInvitingTime(6.0f);
    (*global->getBookMarkFriend())[1001] = bookmark;
    ASSERT_EQ(global->GetFriendInfo(1001), friendInfo);
    ASSERT_EQ(global->getBookMarkFriendInfo(1001), bookmark);

    nearby->scannedPayload(payload("1001"));
    nearby->scannedPayload(payload("1002"));
    nearby->scannedPayload(payload("1003"));
    BluetoothItem* first = nearby->GetItem(1001);
    BluetoothItem* third = nearby->GetItem(1003);
    EXPECT_FLOAT_EQ(first->invitingTime, 6.0f) << "the larger of the two";
    // Set by hand, because 1003 has no friend record to take a time from. It gives a second
    // countdown that runs beside the first and reaches the end sooner.
    third->invitingTime = 3.0f;

    nearby->updateInvitingTime(1.0f);
    EXPECT_FLOAT_EQ(first->invitingTime, 5.0f);
    EXPECT_FLOAT_EQ(nearby->GetItem(1002)->invitingTime, -1.0f) << "no countdown stays";
    // While busy, time is collected instead of applied: 0.5 + 0.5 is held. The next update adds
    // its own 0.25, so 1.25 is taken at once, leaving 5 - 1.25 = 3.75 and 2 - 1.25 = 0.75.
    nearby->setBusy(true);
    nearby->updateInvitingTime(0.5f);
    nearby->updateInvitingTime(0.5f);
    EXPECT_FLOAT_EQ(first->invitingTime, 5.0f) << "held while the list changes";
    nearby->setBusy(false);
    nearby->removeItem("1002");
    nearby->updateInvitingTime(0.25f);
    EXPECT_FLOAT_EQ(first->invitingTime, 3.75f) << "the held time is applied at the next update";
    EXPECT_FLOAT_EQ(third->invitingTime, 0.75f) << "removing an item keeps the others running";
    EXPECT_EQ(listedUids(), (std::vector<std::string>{"1001", "1003"}));
    // The first of these two updates takes the third item from 0.75 to -0.25. The second leaves it
    // there, since a time that is not above 0 is no longer lowered.
    nearby->updateInvitingTime(1.0f);
    nearby->updateInvitingTime(1.0f);
    EXPECT_FLOAT_EQ(third->invitingTime, -0.25f) << "lowered while above 0, then left";
}

TEST_F(BluetoothTest, TheRemainingSearchTimeTicksBySecondsAndLosesTheBackgroundTime) {
    nearby->setRemain(120.0f);
    nearby->updateRemain(0.016f);
    EXPECT_EQ(nearby->getRemain(), 119) << "one second per tick, whatever the delta";
    // The time spent in the background arrives in whole seconds and is taken off in one go: 119 -
    // 30 = 89. Regular ticks do not run for it.
    nearby->applicationWillEnterForeground(30);
    EXPECT_EQ(nearby->getRemain(), 89);
    nearby->setRemain(2.5f);
    EXPECT_EQ(nearby->getRemain(), 2) << "truncated";
    nearby->stop();
    // After stop the time is -1, which keeps a stopped search apart from one that has just reached
    // 0.
    EXPECT_EQ(nearby->getRemain(), -1);
}

TEST_F(BluetoothTest, InvitationsAndClearingTheList) {
    nearby->scannedPayload(payload("1001"));
    // The texts go into fixed fields, so longer ones are cut: 80 characters to 64 and 600 to 512.
    // strlen finding exactly these lengths also shows that the ends are terminated.
    nearby->setInvite(1001, std::string(80, 'a'), std::string(600, 'p'));
    ASSERT_EQ(nearby->getInviteList().count(1001), 1u);
    const BluetoothInviteInfo& invite = nearby->getInviteList()[1001];
    EXPECT_EQ(std::strlen(invite.name), 64u);
    EXPECT_EQ(std::strlen(invite.picture), 512u);
    nearby->setInvite(1001, "Near", "https://pic.test/b.png");
    EXPECT_STREQ(nearby->getInviteList()[1001].name, "Near") << "replaced";
    EXPECT_EQ(nearby->getInvite(1001), nullptr) << "no invitation is ever answered";
    // Clearing the list drops the invitations along with the items, so a new search starts with
    // neither.
    nearby->clearItemList();
    EXPECT_TRUE(nearby->getItemList().empty());
    EXPECT_TRUE(nearby->getInviteList().empty());
}

TEST_F(BluetoothTest, TheOwnPayloadDescribesTheLocalPlayerAndStartsNothing) {
    cGlobal* global = cGlobal::sharedClass();
    global->setNowGroupNo(4);
    global->setNowChannelNo(12);
    USERINFO& me = global->GetMyPlayerInfo()->UI;
    // The uid is larger than 32 bits and is sent as text, and the nickname contains quotes, so the
    // payload must both keep the full number and escape the name.
    me.userUID = 123456789012LL;
    std::strcpy(me.NickName, "Me \"quoted\"");
    std::strcpy(me.snsPicURL, "https://pic.test/me.png");
    std::strcpy(me.snsUID, "fb77");
    me.snsType = 2;
    EXPECT_FALSE(nearby->startAdvertisingAndScan());
    EXPECT_TRUE(nearby->startAdvertising());
    EXPECT_TRUE(nearby->isScanning());
    EXPECT_EQ(nearby->getOwnPayload(),
              "{\"group\":\"4\",\"channel\":\"12\",\"roomcode\":\"\",\"unique\":\"\",\"username\":\"Me "
              "\\\"quoted\\\"\",\"picture\":\"https://pic.test/me.png\",\"useruid\":\"123456789012\","
              "\"snsuid\":\"fb77\",\"snstype\":\"2\"}");
    // The own payload must pass the same checks as a received one. info hands over a new item that
    // the caller owns, hence the unique_ptr, and the name comes back without the escapes.
    std::unique_ptr<BluetoothItem> back(BluetoothItem::info(nearby->getOwnPayload()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->userName, "Me \"quoted\"");
    nearby->setAdvertisingSupported(false);
    EXPECT_FALSE(nearby->startScan());
    EXPECT_FALSE(nearby->isScanning());
}

TEST_F(BluetoothTest, ClosingPopupsAndADeniedRadioCloseTheScanPopup) {
    nearby->closePopups();  // none open: nothing
    BluetoothScanPop* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    // Closing may take the popup out of its parent, which could free it. The extra reference keeps
    // the object valid for the last check.
    gfx::RefPtr<BluetoothScanPop> keep(popup);
    EXPECT_TRUE(nearby->startScan());
    nearby->setRemain(60.0f);
    nearby->bluetoothDenied();
    EXPECT_FALSE(nearby->isScanning()) << "the scan is stopped";
    EXPECT_EQ(nearby->getRemain(), -1);
    // Either outcome is accepted: the popup may still be closing or may already have left its
    // parent.
    EXPECT_TRUE(popup->getIsClosingPopup() || !popup->getParent());
}

TEST_F(BluetoothTest, InvitingFromARowSendsTheInvitationAndWaitsTenSeconds) {
    cNet* net = cNet::sharedClass();
    // The connection flag and the recording have to be on before the command, and old messages are
    // cleared, so that the comparison sees just this one invitation.
    net->setServerConnected(true);
    net->setRecordSentBytes(true);
    net->clearSentMessages();
    cSingleton<cRoom>::sharedClass()->getRoomInfo()->RoomNum = 55;
    nearby->scannedPayload(payload("1001"));
    cBluetoothRoomListView* row = cBluetoothRoomListView::create(nearby->GetItem(1001));
    ASSERT_NE(row, nullptr);
    gfx::RefPtr<cBluetoothRoomListView> keep(row);
    EXPECT_EQ(text(row, "<text>name"), "Near");
    EXPECT_TRUE(visible(row, "<btn>invite"));
    EXPECT_FALSE(visible(row, "<scene>invite_off"));

    cCallTrace::setEnabled(true);
    cCallTrace::clear();
    row->OnCommand(row, const_cast<char*>("<btn>invite"));
    // The body holds the invited uid, room 55, the number 2, the social type 3 from the payload,
    // the social id in a 65-byte field and a final 0. Field widths are part of the check, as the
    // comparison is on bytes.
    EXPECT_EQ(nettest::BodiesOf(net->getSentMessages(), 11006),
              std::vector<std::string>{nettest::Fields().i64(1001).i16(55).i32(2).i32(3).text("s1001", 65).i32(0).str()});
    std::vector<std::string> logged;
    for (const std::string& call : cCallTrace::calls())
        if (call.rfind("TovikLogAPI::InvitePlayGame", 0) == 0) logged.push_back(call);
    // Tracing is global, so it is switched off as soon as the calls are copied, before an
    // expectation can fail.
    cCallTrace::setEnabled(false);
    EXPECT_EQ(logged, (std::vector<std::string>{"TovikLogAPI::InvitePlayGame(7)", "TovikLogAPI::InvitePlayGame(8)"}))
        << "two events, sent then waiting";
    EXPECT_EQ(cGlobal::sharedClass()->GetSendInviteInfo(1001), "Near");
    EXPECT_EQ(text(row, "<_text>invite_wait"), "Wait 10 s");
    EXPECT_FALSE(visible(row, "<btn>invite"));
    EXPECT_TRUE(visible(row, "<scene>invite_off"));

    // Ten steps of 0.5 are 5 of the 10 seconds. The twelve steps after that bring the total to 11,
    // more than needed, so the check for 0 also shows that the wait doesn't run below it. Halves
    // add up exactly in floating point.
    for (int i = 0; i < 10; ++i) step(0.5f);
    EXPECT_EQ(text(row, "<_text>invite_wait"), "Wait 5 s") << "halfway after 5 s";
    for (int i = 0; i < 12; ++i) step(0.5f);
    EXPECT_FLOAT_EQ(row->getRemainWait(), 0.0f);
    EXPECT_TRUE(visible(row, "<btn>invite")) << "the button is back at 0";
    EXPECT_FALSE(visible(row, "<scene>invite_off"));
    net->setRecordSentBytes(false);
}

TEST_F(BluetoothTest, ASocialTypeThatIsNoIntIsSentAsZero) {
    cNet* net = cNet::sharedClass();
    net->setServerConnected(true);
    net->setRecordSentBytes(true);
    cSingleton<cRoom>::sharedClass()->getRoomInfo()->RoomNum = 55;
    nearby->scannedPayload(payload("1001"));
    for (const char* type : {"4294967299", "3x", "-"}) {  // 2^32 + 3 would wrap to 3
        SCOPED_TRACE(type);
        net->clearSentMessages();
        BluetoothItem* item = nearby->GetItem(1001);
        ASSERT_NE(item, nullptr);
        // The type is written straight into the item, because a payload with a non-numeric snstype
        // is refused before it becomes one. This reaches the conversion in sendInvite, which must
        // send 0 for a value that isn't an int as a whole.
        item->snsType = type;
        // Each round needs a row with no pending wait, whatever the previous invitation left in
        // the shared item.
        item->invitingTime = 0.0f;
        cBluetoothRoomListView* row = cBluetoothRoomListView::create(item);
        ASSERT_NE(row, nullptr);
        gfx::RefPtr<cBluetoothRoomListView> keep(row);
        row->sendInvite();
        EXPECT_EQ(nettest::BodiesOf(net->getSentMessages(), 11006),
                  std::vector<std::string>{
                      nettest::Fields().i64(1001).i16(55).i32(2).i32(0).text("s1001", 65).i32(0).str()});
    }
    net->setRecordSentBytes(false);
}

TEST_F(BluetoothTest, ARowStartsWithThePendingReinviteTime) {
    nearby->scannedPayload(payload("1001"));
    BluetoothItem* item = nearby->GetItem(1001);
    // The wait text shows whole seconds, cut and not rounded: 3.5 reads as 3, and after one second
    // 2.5 reads as 2.
    item->invitingTime = 3.5f;
    cBluetoothRoomListView* row = cBluetoothRoomListView::create(item);
    ASSERT_NE(row, nullptr);
    gfx::RefPtr<cBluetoothRoomListView> keep(row);
    EXPECT_EQ(text(row, "<_text>invite_wait"), "Wait 3 s");
    step(1.0f);
    EXPECT_EQ(text(row, "<_text>invite_wait"), "Wait 2 s");
    EXPECT_EQ(cBluetoothRoomListView::create(nullptr), nullptr);
}

TEST_F(BluetoothTest, TheBusyNoticeShowsItsTextAndClosesAfterThreeSeconds) {
    nearby->scannedPayload(payload("1001"));
    cBluetoothRoomListView* row = cBluetoothRoomListView::create(nearby->GetItem(1001));
    ASSERT_NE(row, nullptr);
    popups()->addChild(row);
    // The number selects the text: 6 shows "Playing" and 1 shows "Busy". The notice hangs under
    // the refusal layer with tag 100.
    row->showBusy(6);
    gfx::Node* layer = row->getControl("<layer>refusal");
    auto* notice = dynamic_cast<CCQ7PopupEx*>(layer->getChildByTag(100));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(text(notice, "<_text>text"), "Playing");
    row->showBusy(1);
    // The notice is looked up again because the second call may have replaced the first object;
    // the old pointer must not be used.
    notice = dynamic_cast<CCQ7PopupEx*>(layer->getChildByTag(100));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(text(notice, "<_text>text"), "Busy") << "one notice at a time";
    // 2.9 seconds lie just before the limit of 3 and 3.1 in total just after it, so the two steps
    // enclose the closing time without depending on an exact float comparison.
    step(2.9f);
    EXPECT_FALSE(notice->getIsClosingPopup());
    step(0.2f);
    EXPECT_TRUE(notice->getIsClosingPopup());
}

}  // namespace
