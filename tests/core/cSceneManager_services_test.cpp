// @file Tests of the scene manager's cross-scene services: purchases, shop shortcut, invitations, observing,
// the in-game tutorial start, content packs and profile pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "clan/cClanManager.h"
#include "data/cFamilyMemberInfo.h"
#include "core/cGlobal.h"
#include "core/cJSONScript.h"
#include "core/cSceneManager.h"
#include "data/TutorialRewardInfo.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cDataFileManager.h"
#include "data/cFriendInfo.h"
#include "data/cRoom.h"
#include "ingame/scene/CSceneGame.h"
#include "lobby/cContentsInstallPopup.h"
#include "lobby/cReqDownloadMAP_Popup.h"
#include "net/PatchManager.h"
#include "net/WireBytes.h"
#include "net/cNet.h"
#include "room/cRoomScene.h"
#include "script/CScriptMgr.h"
#include "shop/cIAPNoticeBox.h"
#include "social/cFriendInvitePopup.h"
#include "net/HttpTestFixture.h"
#include "support/HttpsTestServer.h"
#include "support/SentRecord.h"
#include "support/ZipWriter.h"
#include "tests/data/TutorialRows.h"
#include "text/CLocalizeManager.h"
#include "text/UtilSceneFixture.h"
#include "ui/cMessageBox.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"
#include "support/ProbeRecorder.h"

namespace {

using Args = std::vector<std::string>;
using Body = nettest::Fields;
using Bodies = std::vector<std::string>;

// Adds a logged-in player, a connected game socket and helpers that decode the sent messages to
// the utility fixture. The scene manager is then judged by the bytes it sends, the popups it opens
// and the global state it leaves.
class SceneServicesTest : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        global = cSingleton<cGlobal>::sharedClass();
        USERINFO user{};
        user.userUID = 42;
        user.iUserNum = 7;
        // The first four bytes, read as a little-endian number, are 0x12345678 = 305419896. The
        // observe test expects exactly this value as the second field of its request.
        const unsigned char greeting[] = {0x78, 0x56, 0x34, 0x12, 'H', 'i'};
        std::memcpy(user.Greeting, greeting, sizeof(greeting));
        global->SetMyPlayerInfo(&user, nullptr);
        // The received invitation's banners, so that they open.
        Q7SprWriter invite;
        for (const char* banner : {"invited", "invite2"}) invite.multiScene(banner, 1000).bound(0, {0, 0}, {600, 200});
        ASSERT_TRUE(writeSpr("spr/invite.q7spr", invite));
        // The messages and traces of the setup itself are dropped last, so that a test sees its
        // own from the start.
        clearRequests();
        cCallTrace::clear();
    }
    // The clan members and table rows that a test adds live in these two singletons. They are
    // purged here so that they do not carry over into the next test.
    void TearDown() override {
        cSingleton<cClanManager>::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
        UtilSceneFixture::TearDown();
    }
    /// The bodies of the messages with the id sent so far.
    Bodies sent(int id) const { return nettest::BodiesOf(net->getSentMessages(), id); }
    /// Forgets the sent messages.
    void clearRequests() { net->clearSentMessages(); }
    /// The purchase verifications (10013 or 10014) sent so far.
    std::vector<Args> verifications(int id) const { return nettest::PurchaseVerifications(net->getSentMessages(), id); }
    /// The purchase failures (11000) sent so far: the verify key.
    std::vector<Args> failures() const { return nettest::Int64Bodies(net->getSentMessages(), 11000); }
    /// The purchase notice box on the current scene, or null.
    cIAPNoticeBox* noticeBox() {
        // Gives null both when no child has the tag and when the child is of another type, since
        // the cast of a null pointer is null.
        return dynamic_cast<cIAPNoticeBox*>(lobby()->getSystemPopupLayer()->getChildByTag(cNet::kTagIAPNotice));
    }
    /// A pending room invitation from uid 900 (type given), group 5, channel 6.
    void pendingInvite(int type) {
        // The type decides where the inviter is looked up: 0 among the messenger friends, 1 among
        // the bookmarks, 3 among the clan members. The uid, group and channel return in the
        // answer, message 11014.
        global->setFriendInvite(true);
        global->setFriendInviteUID(900);
        global->setFriendInviteType(type);
        global->setFriendInviteGroupNum(5);
        global->setFriendInviteChannelNum(6);
    }
    // Entries are keyed by "sns" and the uid, for example "sns900". The map keeps the raw pointer,
    // and the test does not delete it.
    void addFriend(long long uid, const std::string& name) {
        auto* friendInfo = new cFriendInfo();
        friendInfo->setUserUID(uid);
        friendInfo->setNickName(name);
        (*global->getFriendData())["sns" + std::to_string(uid)] = friendInfo;
    }
    gfx::Node* invitePopup() { return popups()->getChildByTag(16); }

    cGlobal* global = nullptr;
};

// --- purchases ---

TEST_F(SceneServicesTest, StorePurchasesGoToTheServerForVerification) {
    // The transaction id is 2^53 + 1, the first whole number a double cannot hold. Parsed as a
    // floating-point value it would go out as 9007199254740992, so this checks that the id stays a
    // 64-bit integer on its whole way.
    const std::string result =
        R"({"orderID":"GPA.1","productID":"gem_10","transactionID":9007199254740993,"purchaseData":"{\"a\":1}",)"
        R"("signature":"sig=="})";
    manager->ParsePurchases(result);
    // The purchase data arrives as an escaped string and must be sent unescaped, since the
    // signature that goes with it is passed along unchanged.
    EXPECT_EQ(verifications(10013),
              (std::vector<Args>{{"GPA.1", "gem_10", "9007199254740993", R"({"a":1})", "sig=="}}));
    EXPECT_EQ(global->getPurchaseMatInfo(), result) << "the text is kept for the attribution log";

    clearRequests();
    manager->ParsePurchases(R"({"orderID":"GPA.2","productID":"gem_1"})");
    EXPECT_EQ(verifications(10013), (std::vector<Args>{{"GPA.2", "gem_1", "0", "", ""}}))
        << "a missing transactionID sends 0";
    clearRequests();
    manager->ParsePurchases("not json");
    EXPECT_TRUE(net->getSentMessages().empty());

    // Each element of the array becomes its own 10014 message, in array order. The amount and
    // currency are not part of the message; they are kept in the global list that is read below.
    manager->ParseRemainTransactions(
        R"({"purchase":[{"orderID":"o1","productID":"p1","transactionID":11,"amount":"1.0","currencyCode":"KRW"},)"
        R"({"orderID":"o2","productID":"p2","transactionID":12}]})");
    EXPECT_EQ(verifications(10014),
              (std::vector<Args>{{"o1", "p1", "11", "", ""}, {"o2", "p2", "12", "", ""}}));
    ASSERT_EQ(global->GetRemaintransactionMatJson().size(), 2u);
    EXPECT_EQ(global->GetRemaintransactionMatJson()[0].currencyCode, "KRW");
    clearRequests();
    manager->ParseRemainTransactions(R"({"purchase":{"orderID":"o3"}})");
    manager->ParseRemainTransactions("[");
    EXPECT_TRUE(net->getSentMessages().empty()) << "no purchase array, no JSON: nothing";
}

TEST_F(SceneServicesTest, PurchaseFailureResetsThePurchaseState) {
    // All four values differ from their reset state, so each reset below can be seen.
    global->setCurVerifyKey(5566);
    global->setIAPItemInfoUID(31);
    global->setCurProductID("gem_10");
    global->setPresentIAPUID(8);
    manager->PurchasesError(17, true);
    ASSERT_NE(noticeBox(), nullptr);
    EXPECT_EQ(noticeBox()->getKind(), 3);
    EXPECT_EQ(noticeBox()->getItemId(), 0);
    EXPECT_EQ(noticeBox()->getCode(), 17);
    // The order inside PurchasesError matters: the key has to be sent before it is cleared, or the
    // server would get -1 instead of 5566.
    EXPECT_EQ(failures(), (std::vector<Args>{{"5566"}})) << "the verify key before the reset";
    EXPECT_EQ(global->getIAPItemInfoUID(), -1);
    EXPECT_EQ(global->getCurProductID(), "");
    EXPECT_EQ(global->getCurVerifyKey(), -1);
    EXPECT_EQ(global->getPresentIAPUID(), -1);
    clearRequests();
    // With false as the second argument the failure stays local and no 11000 message goes out.
    manager->PurchasesError(-1, false);
    EXPECT_TRUE(failures().empty());
    // A null record is treated as a failed purchase. The verify key was already cleared by the
    // calls above, which is why -1 is what gets sent.
    manager->SendPurchases(nullptr);
    EXPECT_EQ(failures(), (std::vector<Args>{{"-1"}})) << "no record: the failure goes to the server";
}

TEST_F(SceneServicesTest, PurchasePopupAndShopShortcut) {
    manager->BuildIAPBuySuccess(true);
    EXPECT_EQ(noticeBox(), nullptr) << "no shop item of the purchase";
    gfx::Node* resultPopup = gfx::Node::create();
    // A node with the result popup's tag stands in for an open popup; the call with false must
    // remove it.
    lobby()->getSystemPopupLayer()->addChild(resultPopup, 0, 508);
    manager->BuildIAPBuySuccess(false);
    EXPECT_EQ(lobby()->getSystemPopupLayer()->getChildByTag(508), nullptr);

    // A null call means that no shop may open. Position 2 opens its shop when the flag is set and
    // does nothing without it, positions 4 and 5 open theirs with the flag off, and positions 3
    // and -1 open none.
    const struct {
        int position;
        bool flag;
        const char* call;
    } rows[] = {{2, false, nullptr}, {2, true, "cCurrencyShopPopup::showWithState(8)"}, {3, true, nullptr},
                {4, false, "cCurrencyShopPopup::showWithState(6)"}, {5, false, "cCurrencyShopPopup::showWithState(7)"},
                {-1, true, nullptr}};
    for (const auto& row : rows) {
        cCallTrace::clear();
        // A fresh child with tag 24 is added for each row, because it must be removed for every
        // position, even where no shop opens afterwards.
        lobby()->addChild(gfx::Node::create(), 0, 24);
        manager->BuildGotoShop(row.position, row.flag);
        EXPECT_EQ(lobby()->getChildByTag(24), nullptr) << row.position;
        if (row.call) EXPECT_TRUE(cCallTrace::contains(row.call)) << row.position;
        else EXPECT_TRUE(cCallTrace::calls().empty()) << row.position;
    }
}

// --- invitations ---

TEST_F(SceneServicesTest, InvitationPopupOrRefusal) {
    manager->BuildFriendInvite(false);
    EXPECT_EQ(invitePopup(), nullptr) << "nothing pending";

    // Type 0 looks among the messenger friends, so the friend added next is what makes the inviter
    // known.
    pendingInvite(0);
    addFriend(900, "Ann");
    // The argument ends up as the popup's slide-in setting.
    manager->BuildFriendInvite(true);
    auto* popup = dynamic_cast<cFriendInvitePopup*>(invitePopup());
    ASSERT_NE(popup, nullptr) << "a messenger friend is known";
    EXPECT_EQ(popup->getLocalZOrder(), 12);
    EXPECT_TRUE(popup->getSlideIn());
    manager->BuildFriendInvite(false);
    EXPECT_NE(invitePopup(), popup) << "the old popup is replaced";

    pendingInvite(1);  // a bookmark that is not mutual is not known
    auto* bookmark = new cBookMarkFriendInfo();
    BookMarkFriendInfo info{};
    info.friendUserUID = 900;
    info.friendType = 2;
    bookmark->setInfo(info);
    (*global->getBookMarkFriend())[900] = bookmark;
    // The inviter is not accepted as known, so the popup still open from the call before is closed
    // as well and a refusal goes out in its place.
    manager->BuildFriendInvite(false);
    EXPECT_EQ(invitePopup(), nullptr);
    // The answer holds the inviter's uid in 64 bits, the response 3 in 32 bits, and the group and
    // channel in 16 bits each.
    EXPECT_EQ(sent(11014), Bodies{Body().i64(900).i32(3).i16(5).i16(6).str()});
    EXPECT_FALSE(global->getFriendInvite()) << "refused once";
    clearRequests();
    manager->BuildFriendInvite(false);
    EXPECT_TRUE(sent(11014).empty()) << "not refused again at the next change";

    pendingInvite(3);
    cSingleton<cClanManager>::sharedClass()->addMember(900, new cFamilyMemberInfo());
    manager->BuildFriendInvite(false);
    EXPECT_NE(dynamic_cast<cFriendInvitePopup*>(invitePopup()), nullptr) << "a clan member is known";

    ROOMINFO* room = cSingleton<cRoom>::sharedClass()->getRoomInfo();
    // The room gets a number and a unique key first, so that the player counts as sitting in it;
    // then the inviter is placed on seat 2.
    room->RoomNum = 3;
    room->nUniqueKey = 99;
    USERINFO seated{};
    seated.userUID = 900;
    cSingleton<cRoom>::sharedClass()->SetPlayerInfo(2, &seated, nullptr, nullptr);
    manager->BuildFriendInvite(false);
    EXPECT_EQ(invitePopup(), nullptr);
    EXPECT_FALSE(global->getFriendInvite()) << "the inviter already sits in the room: dropped";
    // The list was cleared after the earlier refusal, so an empty result here means that the
    // dropped invitation sent nothing.
    EXPECT_TRUE(sent(11014).empty()) << "without an answer";
}

TEST_F(SceneServicesTest, InvitationAnsweredByTheScene) {
    registerRecording({SCENE_INGAME, SCENE_INGAMELOADING, SCENE_GACHA});
    struct Row {
        SCENE scene;
        bool inRoom;
        bool outGameScript;
        int response;
    };
    // The response follows from where the player is: 1 in the game scene, 2 while the game loads,
    // 0 when already in a room, and 1 again while an out-game script runs. The gacha scene by
    // itself gives no automatic answer, so in the last two rows the room or the script decides.
    const Row rows[] = {{SCENE_INGAME, false, false, 1},
                        {SCENE_INGAMELOADING, false, false, 2},
                        {SCENE_GACHA, true, false, 0},
                        {SCENE_GACHA, false, true, 1}};
    for (const Row& row : rows) {
        clearRequests();
        showScene(row.scene);
        // The room record is shared by all rows, so both values are written each time; otherwise
        // the 3 and 99 of the third row would still count in the fourth.
        ROOMINFO* room = cSingleton<cRoom>::sharedClass()->getRoomInfo();
        room->RoomNum = row.inRoom ? 3 : 0;
        room->nUniqueKey = row.inRoom ? 99 : 0;
        CScriptMgr scripts;
        scripts.SetUseOutGameScript(row.outGameScript);
        pendingInvite(0);
        manager->CheckFriendInviteResponse();
        EXPECT_EQ(sent(11014), Bodies{Body().i64(900).i32(row.response).i16(5).i16(6).str()})
            << row.scene;
        // An answered invitation is used up: the flag is cleared and the uid goes back to -1, so
        // it cannot be answered a second time.
        EXPECT_FALSE(global->getFriendInvite());
        EXPECT_EQ(global->getFriendInviteUID(), -1);
    }
    clearRequests();
    // None of the automatic cases applies any more: no room, no script, and neither the game nor
    // its loading scene. Since the inviter is a known friend, the player is asked through the
    // popup.
    cSingleton<cRoom>::sharedClass()->getRoomInfo()->RoomNum = 0;
    showScene(SCENE_GACHA);
    pendingInvite(0);
    addFriend(900, "Ann");
    manager->CheckFriendInviteResponse();
    EXPECT_TRUE(sent(11014).empty()) << "no automatic answer: the popup";
    EXPECT_NE(dynamic_cast<cFriendInvitePopup*>(recording(SCENE_GACHA)->getPopupLayer()->getChildByTag(16)), nullptr);

    // An invitation that arrives in the game scene is answered 1 after the next change.
    showScene(SCENE_INGAME);
    // The popup case above sent nothing, so the single message found after this change must come
    // from the change itself. The invitation still pending from that case is the one being
    // answered.
    manager->ChangeScene(SCENE_INGAME, true);
    settle();
    EXPECT_EQ(sent(11014), Bodies{Body().i64(900).i32(1).i16(5).i16(6).str()});
}

TEST_F(SceneServicesTest, InvitationThatCouldNotBeTaken) {
    // The nickname set below replaces the ##NAME## mark of this text, which gives "Dee invited
    // you" in the notice.
    loadTexts({{"s2341", "##NAME## invited you"}});
    registerRecording({SCENE_INGAME});
    showScene(SCENE_INGAME);
    pendingInvite(0);
    global->setinviteSNSGameFriendNickname("Dee");
    // In the game scene the news runs as a rolling notice; in the lobby the same call opens a
    // popup that keeps both arguments.
    manager->BuildSomeOneFriendInvite(false, 3);
    EXPECT_TRUE(cCallTrace::contains("cRollNoticeBox::ShowNoticeBox(Dee invited you)"));

    showScene(SCENE_LOBBY);
    manager->BuildSomeOneFriendInvite(true, 4);
    auto* failed = dynamic_cast<cFriendInviteFailedPopup*>(invitePopup());
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(failed->getFlag());
    EXPECT_EQ(failed->getValue(), 4);
    registerRecording({SCENE_INGAMELOADING});
    showScene(SCENE_INGAMELOADING);
    manager->BuildSomeOneFriendInvite(true, 4);
    EXPECT_EQ(recording(SCENE_INGAMELOADING)->getPopupLayer()->getChildByTag(16), nullptr) << "not while loading";
}

// --- observing ---

TEST_F(SceneServicesTest, ObservingAFriendsGame) {
    // The player's own group and channel. A game in the same pair can be entered at once, while
    // one elsewhere needs a channel change first.
    global->setNowGroupNo(5);
    global->setNowChannelNo(6);
    FRIEND_OBSERVE_GAME_INFO_RESULT listed{};
    listed.game.iGroupNum = 5;
    listed.game.iChannelNum = 6;
    listed.game.iRoomNum = 71;
    listed.game.i64UniqueKey = 555000;
    // Three observers are still accepted; the clan case further down shows that four are refused.
    listed.game.iCurrentObserveNum = 3;
    listed.i64UserUID = 800;
    global->AddObserveGameRoomList(listed);
    manager->EnterObserveGame(800, eOBSERVE_SEARCH_TYPE_NONE);
    // The request carries the room number, the number from the greeting bytes, the game's unique
    // key, the player's own uid 42 and the observed player's uid 800.
    EXPECT_EQ(sent(15085), Bodies{Body().i32(71).i32(305419896).i64(555000).i64(42).i64(800).str()})
        << "the second value is the four bytes at 966 of the player's record";
    const long long observedKey = cSingleton<cRoom>::sharedClass()->GetObserveGameInfo().game.i64UniqueKey;
    EXPECT_EQ(observedKey, 555000);

    clearRequests();
    FRIEND_OBSERVE_GAME_INFO game{};
    game.iGroupNum = 8;
    game.iChannelNum = 9;
    game.iRoomNum = 12;
    game.i64UniqueKey = 777;
    addFriend(801, "Ann");
    // The accessor returns a reference, so the game is written straight into the friend's record.
    // Type FACEBOOK then finds it through the friend list and not through the observe list used
    // above.
    global->GetFriendInfo(801)->getObserveInfo() = game;
    global->GetFriendInfo(801)->setWeeklyPopularPoint(66);
    manager->EnterObserveGame(801, eOBSERVE_SEARCH_TYPE_FACEBOOK);
    // Group 8 and channel 9 differ from 5 and 6, so the channel change is the message to expect
    // here. The chosen game is stored in the room singleton meanwhile, together with the uid and
    // the weekly points.
    EXPECT_EQ(sent(9004), Bodies{Body().i32(8).i32(9).str()}) << "another channel first";
    const FRIEND_OBSERVE_GAME_INFO_RESULT kept = cSingleton<cRoom>::sharedClass()->GetObserveGameInfo();
    const long long keptUid = kept.i64UserUID;  // packed record: copied before it is compared
    const long long keptPoints = kept.i64WeeklyPopularPoint;
    EXPECT_EQ(keptUid, 801);
    EXPECT_EQ(keptPoints, 66);

    auto* member = new cFamilyMemberInfo();
    member->getInfo()->ObserveInfo = game;
    member->getInfo()->ObserveInfo.iCurrentObserveNum = 4;
    cSingleton<cClanManager>::sharedClass()->addMember(802, member);
    clearRequests();
    manager->EnterObserveGame(802, eOBSERVE_SEARCH_TYPE_CLUB);
    EXPECT_TRUE(net->getSentMessages().empty()) << "four observers already";
    // Each refusal leaves one more notice on the popup layer, so the children are counted on: one
    // after the full game, two after the missing game, and still two after uid 0.
    ASSERT_EQ(popups()->getChildren().size(), 1u) << "the bar notice";
    manager->EnterObserveGame(803, eOBSERVE_SEARCH_TYPE_BOOKMARK);
    EXPECT_TRUE(net->getSentMessages().empty()) << "no game";
    EXPECT_EQ(popups()->getChildren().size(), 2u);
    manager->EnterObserveGame(0, eOBSERVE_SEARCH_TYPE_NONE);
    EXPECT_EQ(popups()->getChildren().size(), 2u) << "uid 0: nothing at all";
}

// --- the in-game tutorial ---

class TutorialStartTest : public SceneServicesTest {
protected:
    // The same row variable is reused, so fields not set again carry over. Tutorial 301 is of type
    // 1 on board 0, 302 is of type 1 on board 5, and 303 is of type 2 on board 5.
    void SetUp() override {
        SceneServicesTest::SetUp();
        registerRecording({SCENE_INGAMELOADING});
        TutorialRewardInfo row{};
        row.tutorialUID = 301;
        row.tutorialType = 1;
        row.mapIndex = 0;
        row.seelType = 2;
        std::vector<TutorialRewardInfo> rows = {row};
        row.tutorialUID = 302;
        row.mapIndex = 5;
        rows.push_back(row);
        row.tutorialUID = 303;
        row.tutorialType = 2;
        rows.push_back(row);
        ASSERT_TRUE(tablerows::LoadTutorialRows(*tables(), rows));
        // Board 5 is listed as a content pack and has not been installed, which makes tutorial 302
        // ask for a download. Board 0 is not listed here, so 301 can start directly.
        global->getContentManager().insert("map_5", false);
    }
    static cDataFileManager* tables() { return cSingleton<cDataFileManager>::sharedClass(); }
    CScriptMgr scripts;
};

TEST_F(TutorialStartTest, StartsOnceOnADownloadedBoard) {
    EXPECT_FALSE(manager->GotoIngameTutorial(999)) << "unknown";
    EXPECT_FALSE(manager->GotoIngameTutorial(303)) << "not an in-game tutorial";
    ASSERT_TRUE(manager->GotoIngameTutorial(301));
    EXPECT_TRUE(global->getIsTutorialStartInLobby());
    EXPECT_TRUE(scripts.GetUseInGameScript());
    // The option for scene 37 is the board, the seed type and the tutorial uid, joined by commas.
    // The loading scene takes its room settings from it.
    EXPECT_EQ(cSingleton<cNavigationSystem>::sharedClass()->peekSceneOptionData(37), "0,2,301");
    // A repeated call reports true as well, so the result alone does not say that a new start was
    // made.
    EXPECT_TRUE(manager->GotoIngameTutorial(301)) << "a second call within 0.01 s does nothing";
    // The start is delayed by 0.01 s; one frame of 0.02 s passes that delay, and settling then
    // completes the scene change.
    gfx::test::stepFrame(0.02f);
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_INGAMELOADING);
    const int mapKind = global->getRoomInfo()->mapKind;  // packed record: copied before it is compared
    const int seedType = global->getRoomInfo()->seedType;
    EXPECT_EQ(mapKind, 0);
    EXPECT_EQ(seedType, 2);
    // The game scene made again for the tutorial's board took the tutorial kind (the option less 100).
    auto* game = dynamic_cast<CSceneGame*>(manager->GetSceneBase(SCENE_INGAME));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getTutorialKind(), 301);
    EXPECT_EQ(cSingleton<cNavigationSystem>::sharedClass()->getRegSceneOptionData(SCENE_INGAME), "") << "taken";
    EXPECT_EQ(cSingleton<cNavigationSystem>::sharedClass()->peekSceneOptionData(37), "") << "taken once";
}

TEST_F(TutorialStartTest, AsksForTheBoardsContentFirst) {
    ASSERT_TRUE(manager->GotoIngameTutorial(302));
    auto* ask = dynamic_cast<cReqDownloadMAP_Popup*>(popups()->getChildByTag(698));
    ASSERT_NE(ask, nullptr);
    // The size is in bytes: 15 x 1024 x 1024 = 15728640.
    EXPECT_EQ(ask->getSize(), 15728640);
    EXPECT_EQ(ask->getMapKind(), 5);
    EXPECT_TRUE(manager->GotoIngameTutorial(302)) << "no second start while it asks";
    // The button arrives as plain text behind a void pointer, which is why the literal has to be
    // cast to a mutable pointer.
    ask->onCommand(nullptr, static_cast<void*>(const_cast<char*>("<btn>noBtn")));
    EXPECT_FALSE(scripts.GetUseInGameScript()) << "refused: both script modes off";
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY);
    // The prompt closes over time and not at the press. It must be gone before the next request,
    // because a start is not repeated while a prompt is open.
    step(1.0f);  // the refused prompt's close
    ASSERT_EQ(popups()->getChildByTag(698), nullptr);

    ASSERT_TRUE(manager->GotoIngameTutorial(302));
    ask = dynamic_cast<cReqDownloadMAP_Popup*>(popups()->getChildByTag(698));
    ASSERT_NE(ask, nullptr);
    // Accepting leads on to the loading scene, and board 5 arrives in the room record.
    ask->onCommand(nullptr, static_cast<void*>(const_cast<char*>("<btn>yesBtn")));
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_INGAMELOADING);
    const int mapKind = global->getRoomInfo()->mapKind;
    EXPECT_EQ(mapKind, 5);

    // The middle field is not a number, so the option cannot be read. The in-game script mode is
    // switched on beforehand to make visible that the failed start turns it off again.
    cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(37, "1,x,3");
    scripts.SetUseInGameScript(true);
    manager->_startIngameTutorial(true);
    EXPECT_FALSE(scripts.GetUseInGameScript()) << "a broken option is no start";
}

// --- content packs ---

/// Content packs installed for real from the local HTTPS server into a temporary writable root.
class ContentPackTest : public SceneServicesTest {
protected:
    // The server is started once and shared by the tests of the suite; whether it came up is
    // checked in SetUp.
    static void SetUpTestSuite() { https().start(true); }
    static void TearDownTestSuite() { https().stop(); }
    static testsupport::SharedHttpsServer& https() { return net_test::suiteHttps(); }

    void SetUp() override {
        SceneServicesTest::SetUp();
        ASSERT_TRUE(https().ready()) << "test CA or HTTPS server not ready";
        // The downloads use HTTPS, so the suite's own certificate authority has to be trusted for
        // the local server's certificate to be accepted.
        net_test::trustSuiteCA("ca.pem", 1);
        // The manager is purged before the path is set, so that a new instance works with the
        // temporary root and packs are installed there.
        CLocalizeManager::purgeSharedClass();
        CLocalizeManager::sharedClass()->SetWritableRootPath(root() + "/");
        global->getContentManager().insert("map_7", false);
        // The mark is replaced by the pack's name, so "map_7" leads to pack_map_7.json, the name
        // under which serveList stores its list.
        global->setPackageDownloadURL(https().server->url("/files/pack_##ContentsName##.json"));
        // The two archives hold different files, so the installed result shows which of them was
        // unpacked.
        ASSERT_TRUE(https().put("m7a.zip", testsupport::ZipBytes({{"map_7/a.dat", "a"}})));
        ASSERT_TRUE(https().put("m7b.zip", testsupport::ZipBytes({{"map_7/b.dat", "b"}})));
        serveList("m7a.zip");
    }
    void TearDown() override {
        // Worker threads may still be running when a test ends early. They are waited for before
        // the base class takes the manager down; the null checks cover a setup that stopped
        // halfway and a test that left no installer.
        if (manager && manager->m_pPatchManager) manager->m_pPatchManager->waitForWorkersForTest();
        SceneServicesTest::TearDown();
        cJSONScript::clearTransferTestHooks();
        CLocalizeManager::purgeSharedClass();
    }
    /// The pack's list: version 4 with the archives, downloaded from `base` under the files folder.
    void serveList(const std::string& files, const std::string& base = "/files/") {
        std::string list = "{\"UpdateBaseURL\":\"" + https().server->url(base) + "\",\"UpdateFileList\":[{\"Version\":4,\"File\":[";
        // Splits the names at commas. For "m7a.zip,m7b.zip", 15 characters long, the first comma
        // is at 7 and the next start is 8; then find fails, the minimum gives 15, and the next
        // start of 16 ends the loop. An empty string would still add one entry with an empty name.
        size_t from = 0;
        for (bool first = true; from <= files.size(); first = false) {
            const size_t comma = std::min(files.find(',', from), files.size());
            list += std::string(first ? "" : ",") + "{\"FileName\":\"" + files.substr(from, comma - from) + "\",\"size\":2048}";
            from = comma + 1;
        }
        ASSERT_TRUE(https().put("pack_map_7.json", list + "]}]}"));
    }
    bool request(bool autoInstall) {
        // The end result is collected in a list and not in a single value, so a callback that runs
        // twice would be noticed. Progress reports are ignored.
        return manager->InstallContentsReq(
            "map_7", [this](int result) { done.push_back(result); }, [](int) {}, autoInstall);
    }
    /// Lets the installer's workers end, then runs past one 0.2 s poll.
    void poll() {
        if (manager->m_pPatchManager) manager->m_pPatchManager->waitForWorkersForTest();
        // 12 x 0.02 = 0.24 s, enough for one 0.2 s poll but not for a second.
        gfx::test::stepFrames(12, 0.02f);
    }
    static std::string packs() { return CLocalizeManager::sharedClass()->GetContentsPackPath(); }
    std::vector<int> done;
};

TEST_F(ContentPackTest, RequestsNeedAListedPackThatIsNotInstalled) {
    // Three answers are possible: 1 for an installed pack, 0 for one that is listed but not
    // installed, and -1 for one that is not listed.
    EXPECT_EQ(manager->isInstalledContents("map_7"), 0);
    EXPECT_EQ(manager->isInstalledContents("map_8"), -1);
    EXPECT_FALSE(manager->InstallContentsReq("map_8", nullptr, nullptr, true)) << "not listed";
    ASSERT_TRUE(PatchManager::WriteVersion(packs(), 3, 3, "map_7"));
    EXPECT_EQ(manager->isInstalledContents("map_7"), 1);
    EXPECT_FALSE(request(true)) << "already installed";
    // A refused request must not leave an installer behind, since its presence would look like an
    // installation in progress.
    EXPECT_EQ(manager->m_pPatchManager, nullptr);
    // The same call with 0 as its third argument makes the pack count as not installed again, so
    // the next request is accepted.
    ASSERT_TRUE(PatchManager::WriteVersion(packs(), 3, 0, "map_7"));
    ASSERT_TRUE(request(true));
    ASSERT_NE(manager->m_pPatchManager, nullptr);
    EXPECT_EQ(manager->m_pPatchManager->getPackName(), "map_7");
    EXPECT_EQ(manager->m_pPatchManager->getContentAddress(), https().server->url("/files/pack_map_7.json"));
}

TEST_F(ContentPackTest, AutomaticInstallationEndsWithSuccess) {
    // The archive is served from the slow path, so that the installation is still running when the
    // first poll returns and can be observed.
    serveList("m7a.zip", "/slow/300/");
    ASSERT_TRUE(request(true));
    EXPECT_FALSE(manager->isInstallingNow()) << "the information is not there yet";
    // The steps need one poll each: this one takes in the pack's list and starts the download, the
    // next one sees the finished archive, and the 0.24 s after that bring the callback with its
    // result 0.
    poll();
    EXPECT_TRUE(manager->isInstallingNow()) << "started without asking";
    EXPECT_TRUE(done.empty());
    poll();
    EXPECT_TRUE(done.empty()) << "the end waits 0.2 s";
    gfx::test::stepFrames(12, 0.02f);
    EXPECT_EQ(done, std::vector<int>{0});
    EXPECT_EQ(manager->m_pPatchManager, nullptr);
    EXPECT_FALSE(manager->isInstallingNow());
    EXPECT_EQ(manager->isInstalledContents("map_7"), 1);
    std::ifstream installed(packs() + "map_7/a.dat");
    std::string text;
    EXPECT_TRUE(std::getline(installed, text) && text == "a");
}

TEST_F(ContentPackTest, AskedInstallationStoppedOrFailed) {
    serveList("m7a.zip,m7b.zip", "/slow/300/");
    ASSERT_TRUE(request(false));
    poll();
    // The popup layer may be empty if nobody was asked. Calling back() on an empty list is
    // undefined, so null is used instead and the fatal check below reports it.
    auto* ask = dynamic_cast<cContentsInstallPopup*>(popups()->getChildren().empty() ? nullptr
                                                                                      : popups()->getChildren().back());
    ASSERT_NE(ask, nullptr) << "the player is asked";
    EXPECT_EQ(ask->getContentsName(), "map_7");
    EXPECT_FALSE(manager->isInstallingNow());
    ask->OnCommand(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_TRUE(manager->isInstallingNow());
    // Stopping does not end the request silently: the callback still comes, with -1, and the pack
    // goes on counting as not installed.
    manager->stopInstallContents();
    poll();
    EXPECT_EQ(done, std::vector<int>{-1}) << "stopped";
    EXPECT_EQ(manager->isInstalledContents("map_7"), 0);

    // Results accumulate in the list, so it is emptied before the second case.
    done.clear();
    const int boxes = testprobe::messageBoxCount();
    // No archive of this name was put on the server, so the list loads but the download fails. The
    // first poll handles the list, the second one the failure.
    serveList("missing.zip");
    ASSERT_TRUE(request(true));
    poll();
    poll();
    EXPECT_EQ(done, std::vector<int>{-1}) << "failed";
    EXPECT_EQ(testprobe::messageBoxCount(), boxes + 1);
    EXPECT_STREQ(testprobe::lastMessageBoxText(), "mg1306");
    EXPECT_STREQ(testprobe::lastMessageBoxTitle(), "mg1305");
    EXPECT_FALSE(manager->StartInstallContents()) << "no installer left";
}

// --- profile pictures ---

TEST_F(SceneServicesTest, ProfilePicturesReachTheRoomScene) {
    // The uid is again 2^53 + 1, too large to be held exactly by a double.
    manager->ParseUserPicture(R"({"uid":9007199254740993,"pic_square":"https://pic.example/a.jpg"})");
    EXPECT_TRUE(cCallTrace::calls().empty()) << "only in the room scene";
    // The scene in the room slot is replaced by a real cRoomScene; the old one is removed before
    // the new one is inserted under the same id.
    manager->_RemoveScene(SCENE_ROOM);
    manager->_InsertScene(SCENE_ROOM, cRoomScene::scene());
    showScene(SCENE_ROOM);
    // Showing the room scene may itself add entries to the trace, so it is cleared before the
    // pictures are parsed.
    cCallTrace::clear();
    manager->ParseUserPicture(R"({"uid":9007199254740993,"pic_square":"https://pic.example/a.jpg"})");
    // An empty picture address and a text that is not JSON must pass through just as quietly.
    manager->ParseUserPicture(R"({"uid":5,"pic_square":""})");
    manager->ParseUserPicture("oops");
    // The room scene takes the picture and does nothing with it; no other receiver is called.
    EXPECT_TRUE(cCallTrace::calls().empty());
}

}  // namespace
