// @file Tests of the clan main scene: each main clan answer from its bytes, in and out of the clan scenes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "clan/ClanManagerFixture.h"
#include "clan/ClanScreenSupport.h"
#include "clan/cClanHomeScene.h"
#include "clan/cClanInfoMePopup.h"
#include "clan/cClanInfoOtherPopup.h"
#include "clan/cClanLobby.h"
#include "clan/cClanMainScene.h"
#include "clan/cClanSearchPopup.h"
#include "data/cBookMarkFriendInfo.h"
#include "net/WireBytes.h"
#include "support/SentRecord.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/PopupSequenceTypes.h"
#include "ui/cFamilyMessageBox.h"

using namespace clantest;

namespace {

// Each id goes into the message header as a 16-bit value and is also passed to OnReceive as its id
// argument. The values stay below 32767, so the cast in receiveBytes keeps them unchanged.
constexpr int kSearchList = 25134, kInfo = 25136, kMemberList = 25137, kCreate = 25138, kJoin = 25139,
              kLeave = 25140, kDestroy = 25141, kJoinAnswers = 25142, kKick = 25143, kMemberAdd = 25144,
              kMemberRemove = 25145, kNotice = 25152, kMyInfo = 25153, kGrades = 25169, kInvite = 25170,
              kInviteNotice = 25171, kInviteList = 25172, kInviteRefusal = 25173, kGoldenKey = 25190;

// Value initialisation leaves the fields not set here at zero. The default kind makes a plain
// status record; the login case passes USER_FAMILY_KIND_LOGIN itself.
USER_FAMILY_INFO Membership(int64_t clan, int status, int64_t changed = 0, uint32_t kind = USER_FAMILY_KIND_FAMSTATUS) {
    USER_FAMILY_INFO info{};
    info.FamID = clan;
    info.FamStatus = status;
    info.FamStatusDT = changed;
    info.eKind = kind;
    return info;
}

// The memset zeroes the whole record, padding included, so the bytes put into a body are the same
// on each run. The expiry is an absolute time on the scale of kNow: kNow + 100 is still open,
// while kNow itself already counts as expired.
stFamInviteInfo Invite(int64_t clan, int64_t expiry) {
    stFamInviteInfo invite;
    std::memset(&invite, 0, sizeof invite);
    invite.FamID = clan;
    invite.MemberCount = 1;
    invite.MaxMemberCount = 30;
    invite.EndDateTime = expiry;
    return invite;
}

class ClanMainSceneTest : public ClanManagerTest {
protected:
    // The base SetUp comes first because it provides the manager, tables and clans used here. A
    // failed ASSERT in SetUp makes gtest skip the test body, so the tests can use scene without
    // checking it again.
    void SetUp() override {
        ClanManagerTest::SetUp();
        // The ## marks are replaced by the clan's name when a box is built, so for clan 40 the
        // first text is expected as "welcome to clan40". Each text differs, so a compared body
        // tells which box was shown.
        loadTexts({{"mg11072", "welcome to ##CLANNAME##"},
                   {"mg11291", "accepted by ##CLUBNAME##"},
                   {"mg11284", "kicked"},
                   {"mg11093", "accepted"},
                   {"mg11220", "waiting"}});
        ASSERT_TRUE(writeClanLayouts());
        // The old entry is removed before the new one goes in, so that looking up the id finds the
        // scene made here. The pointer is then taken back from the manager, because the tests must
        // call the same object that the manager shows.
        manager->_RemoveScene(SCENE_CLANMAIN);
        manager->_InsertScene(SCENE_CLANMAIN, cClanMainScene::scene());
        manager->_RemoveScene(SCENE_CLANHOME);
        manager->_InsertScene(SCENE_CLANHOME, cClanHomeScene::scene());
        scene = dynamic_cast<cClanMainScene*>(manager->GetSceneBase(SCENE_CLANMAIN));
        ASSERT_NE(scene, nullptr);
    }
    // The popup queue is a singleton and outlives the fixture. It is emptied before the base
    // teardown, so that no queued box reaches the next test or stays behind while the objects
    // around it go.
    void TearDown() override {
        cSingleton<cPopUpManager>::sharedClass()->removeAllPopup();
        ClanManagerTest::TearDown();
    }

    void receive(int id, const nettest::Fields& body) { receiveBytes(id, body.bytes()); }
    // Wraps the body in an unencrypted message and hands it straight to the scene, with no network
    // in between. The length passed is that of the whole message, header included. The buffer is a
    // local string, so it lives only for the duration of the call.
    void receiveBytes(int id, const nettest::Bytes& body) {
        std::string message = nettest::Plain(static_cast<int16_t>(id), body);
        scene->OnReceive(&message[0], id, static_cast<int>(message.size()));
    }
    cUiPopupLayer* popupLayer() { return manager->getCurScenePopupLayer(); }
    /// The text of the clan box shown on the current scene ("" when none).
    std::string boxBody() { return BodyOf(popupLayer()->getChildByTag(cFamilyMessageBox::kFamilyTag)); }
    /// The text of the clan box queued for the lobby ("" when none).
    std::string queuedBody() {
        // The queue holds this box under its sequence value, apart from the children of the shown
        // scene. A box can therefore wait here while boxBody() is still empty.
        return BodyOf(cSingleton<cPopUpManager>::sharedClass()->getChildBySequence(popup_sequence_lobby_clan_notice));
    }
    // A null node and a node of another type both fail the cast and give "". A box without its
    // body label gives "?", so a broken layout cannot be mistaken for "no box".
    static std::string BodyOf(gfx::Node* node) {
        auto* box = dynamic_cast<cFamilyMessageBox*>(node);
        if (!box) return "";
        auto* body = dynamic_cast<CCQ7Font*>(box->getControl("<text>body"));
        return body ? body->getText().c_str() : "?";
    }
    // Opens a popup on the current scene and returns it under its tag. Where a handler finds a
    // popup by tag alone, a plain gfx::Node is enough as T.
    template <class T>
    T* openPopup(int tag) {
        // Only the chosen branch is compiled for a given T, so this popup needs no create() that
        // fits the other branch. show() takes no tag, so the caller must pass the one it uses
        // itself, cClanInfoMePopup::kTag; with another tag the result is null.
        if constexpr (std::is_same_v<T, cClanInfoMePopup>) {
            cClanInfoMePopup::show();
            return dynamic_cast<T*>(popupLayer()->getChildByTag(tag));
        } else {
            T* popup = T::create();
            popupLayer()->addChild(popup, 0, tag);
            return popup;
        }
    }
    /// The member rows of the own clan popup's list, by uid.
    std::vector<int64_t> memberRows(cClanInfoMePopup* popup) {
        // The uids come in list order, so comparisons with a vector check the order as well.
        // Separators and join request rows fail the cast and are left out. A null popup or layer
        // gives an empty vector.
        std::vector<int64_t> rows;
        CCQ7ScrollLayer* list = popup && popup->getInfoMeLayer() ? popup->getInfoMeLayer()->getList() : nullptr;
        for (int i = 0; list && i < list->getItemCount(); ++i)
            if (auto* row = dynamic_cast<cClanInfoMeInfoItem*>(list->getItemByIndex(i))) rows.push_back(row->getUserUID());
        return rows;
    }
    int queuedPopups() { return static_cast<int>(cSingleton<cPopUpManager>::sharedClass()->getQueuedCount()); }

    // Belongs to the scene manager; the fixture only keeps the pointer.
    cClanMainScene* scene = nullptr;
};

// Everything an answer may change, as one text.
std::string Snapshot(cClanManager* clans, cSceneManager* manager, cNet* net) {
    // The text is only ever compared with another snapshot, so its format is free, but an effect
    // that is not written here goes unnoticed by the dropped-body test. A new kind of answer needs
    // its effect added. The brace conversions refuse a narrowing type at compile time.
    const stFAMILY_INFO& clan = clans->getFamilyInfo();
    const USER_FAMILY_INFO user = clans->getUserInfo();
    std::string out = "clan " + std::to_string(int64_t{clan.FamID}) + " " + std::to_string(int{clan.MemberCount}) +
                      " " + std::to_string(int{clan.EmblemInfo.Mark}) + " user " + std::to_string(int64_t{user.FamID}) +
                      " " + std::to_string(int{user.FamStatus}) + " " + std::to_string(clans->isReady());
    // Grade and golden keys are part of the entry because the grade and golden key answers change
    // nothing else that is certain to show. A golden key answer of 12, for example, turns the
    // player's entry from one ending in ":0" into one ending in ":12".
    for (const auto& m : clans->getMemberList())
        out += " m" + std::to_string(m.first) + ":" + std::to_string(int{m.second->getInfo()->MemberGrade}) + ":" +
               std::to_string(int64_t{m.second->getInfo()->GoldenKey});
    for (const auto& m : clans->getJoinWaitUserList()) out += " w" + std::to_string(m.first);
    for (const auto& i : clans->getFamilyRecvInviteList()) out += " i" + std::to_string(i.first);
    out += " lists " + std::to_string(clans->getSearchFamilyListCount()) + " " +
           std::to_string(clans->getRecommandFamilyList().size()) + " " +
           std::to_string(clans->getSearchMemberList().size());
    // Boxes on the scene and boxes in the queue are counted apart, since an answer may use either
    // one.
    out += " popups " + std::to_string(manager->getCurScenePopupLayer()->getChildrenCount()) + " queued " +
           std::to_string(cSingleton<cPopUpManager>::sharedClass()->getQueuedCount());
    // Requests sent, traced calls and a reserved scene change are effects too. A dropped body must
    // not cause them even when the clan data stays as it was.
    out += " sent " + std::to_string(net->getSentMessages().size()) + " calls " +
           std::to_string(cCallTrace::calls().size()) + " change " + std::to_string(manager->getReserveChangeSceneID());
    return out;
}

}  // namespace

TEST_F(ClanMainSceneTest, AShortOrOverCountedBodyIsDroppedWithNoChange) {
    // Client option 69 limits the recommended list. With 5 there is room for the one clan of the
    // search answer, so the whole body shows up in the snapshot.
    tables->setClientOption(5, 69);
    stFAMILY_INFO clan = Clan(77, 2);
    // The stored clan starts with mark 0, so mark 3 makes the information answer visible in the
    // snapshot.
    clan.EmblemInfo.Mark = 3;
    const stFAMILY_MEMBER_INFO member = Member(9);
    // The state every case starts from: the master of clan 77 with a member, a join request and an invitation.
    auto prepare = [&]() {
        // The scene has to be shown first, because its lobby exists only while it is the current
        // page.
        showScene(SCENE_CLANMAIN);
        ASSERT_NE(scene->getLobby(), nullptr);
        clans->Init();
        // emplace leaves an existing key alone, so the map is emptied first; otherwise an entry
        // for clan 40 from the case before could stay in place of the new one.
        clans->getFamilyRecvInviteListRef()->clear();
        joinAs(FM_GRADE_MASTER);
        clans->addMember(member);
        clans->updateJoinWaitUser(Member(8, FM_STATUS_JOIN_REQUEST));
        clans->getFamilyRecvInviteListRef()->emplace(int64_t{40}, Invite(40, kNow + 100));
        // With the flag set, the search answer goes to the recommended list. An applied answer
        // resets it, so it is set again for each case.
        scene->getLobby()->setWaitRecommendList(true);
        // These resets come last, because showing the scene and joining the clan can themselves
        // open popups, send requests and add traced calls. The snapshot taken next counts all of
        // these.
        popupLayer()->removeAllChildren();
        cSingleton<cPopUpManager>::sharedClass()->removeAllPopup();
        manager->setReserveChangeSceneID(SCENE_NONE);
        net->clearSentMessages();
        cCallTrace::clear();
    };
    using nettest::Fields;
    struct Case {
        const char* name;
        int id;
        Fields body;         // a body the handler applies
        Fields overCounted;  // its list count one too high (empty: no list)
    };
    // Each whole body must alter the prepared state, or its last check fails: the kick names
    // member 9, the join answer accepts the waiting 8, the refusal names the stored invitation 40.
    // Where a result code leads the body, 31 is the one that lets the answer be applied. An
    // over-counted body claims two entries but carries one, so reading the second would run past
    // the end.
    const Case cases[] = {
        {"search list", kSearchList, Fields().u8(0).i32(0).u16(1).rec(clan), Fields().u8(0).i32(0).u16(2).rec(clan)},
        {"information", kInfo, Fields().i32(31).i32(0).rec(clan), Fields()},
        {"member list", kMemberList, Fields().i64(77).u16(1).rec(Member(10)), Fields().i64(77).u16(2).rec(Member(10))},
        {"create", kCreate, Fields().i32(31).rec(Clan(90)), Fields()},
        {"join", kJoin, Fields().i32(31).rec(Membership(40, FM_STATUS_JOIN_REQUEST)), Fields()},
        {"leave", kLeave, Fields().i32(31), Fields()},
        {"destroy", kDestroy, Fields().i32(31), Fields()},
        {"join answers", kJoinAnswers, Fields().i64(77).u16(1).i64(8).i32(6), Fields().i64(77).u16(2).i64(8).i32(6)},
        {"kick", kKick, Fields().i32(31).i64(9), Fields()},
        {"member add", kMemberAdd, Fields().u16(1).rec(Member(10)), Fields().u16(2).rec(Member(10))},
        {"member remove", kMemberRemove, Fields().u16(1).i64(9), Fields().u16(2).i64(9)},
        {"notice", kNotice, Fields().i32(2), Fields()},
        {"membership", kMyInfo, Fields().rec(Membership(77, FM_STATUS_LEAVE)), Fields()},
        {"grades", kGrades, Fields().u16(1).i64(9).i32(2), Fields().u16(2).i64(9).i32(2)},
        {"invitation sent", kInvite, Fields().zeros(24), Fields()},
        {"invitation", kInviteNotice, Fields().rec(Invite(41, kNow + 100)), Fields()},
        {"invitations", kInviteList, Fields().u16(1).rec(Invite(41, kNow + 100)),
         Fields().u16(2).rec(Invite(41, kNow + 100))},
        {"invitation refused", kInviteRefusal, Fields().i64(40), Fields()},
        {"golden keys", kGoldenKey, Fields().i64(77).i64(3).i64(12).i64(0), Fields()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        const std::string before = Snapshot(clans, manager, net);
        // One byte less than the full size is the tightest short case: it catches a length check
        // that is off by one. The smallest body here has four bytes, so there is always a byte to
        // remove.
        nettest::Bytes shortBody = c.body.bytes();
        shortBody.pop_back();
        receiveBytes(c.id, shortBody);
        // No new prepare() is needed between the bodies, since a dropped one has to leave the
        // state as it was.
        EXPECT_EQ(before, Snapshot(clans, manager, net)) << "short body";
        if (!c.overCounted.bytes().empty()) {
            receive(c.id, c.overCounted);
            EXPECT_EQ(before, Snapshot(clans, manager, net)) << "over-counted body";
        }
        // The whole body is applied (so the bodies above were not dropped for another reason).
        receive(c.id, c.body);
        EXPECT_NE(before, Snapshot(clans, manager, net)) << "whole body";
    }
}

// The same three-clan answer is sent twice, and the lobby's wait flag decides where it goes. With
// the flag set it fills the recommended list, cut to 2; once the flag is reset it fills the search
// list with all 3.
TEST_F(ClanMainSceneTest, ASearchListFillsTheRecommendedOrTheSearchListAndAlwaysHidesTheIndicator) {
    tables->setClientOption(2, 69);
    showScene(SCENE_CLANMAIN);
    cClanLobby* lobby = scene->getLobby();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->getListLayer(), nullptr);
    auto body = nettest::Fields().u8(0).i32(0).u16(3).rec(Clan(1)).rec(Clan(2)).rec(Clan(3));

    lobby->setWaitRecommendList(true);
    // Builds the indicator first, so that its absence after the answer proves it was removed.
    manager->BuildIndicator(true);
    receive(kSearchList, body);
    EXPECT_FALSE(lobby->getWaitRecommendList());
    EXPECT_EQ(2u, clans->getRecommandFamilyList().size()) << "cut to client option 69";
    EXPECT_EQ(0, clans->getSearchFamilyListCount());
    EXPECT_EQ(2, lobby->getListLayer()->getRecommendCount()) << "tab 0 rebuilt";
    EXPECT_EQ(nullptr, manager->getCurScene()->getChildByTag(cSceneManager::kTagWaitingIndicator));

    // A selection other than 0 is needed to see the answer reset it.
    clans->setSearchSelectFamilyID(2);
    cClanSearchPopup::show();
    auto* search = dynamic_cast<cClanSearchPopup*>(popupLayer()->getChildByTag(cClanMainScene::kTagSearchPopup));
    ASSERT_NE(search, nullptr);
    receive(kSearchList, body);
    EXPECT_EQ(3, clans->getSearchFamilyListCount());
    EXPECT_EQ(0, clans->getSearchSelectFamilyID());
    EXPECT_EQ(3, search->getResultCount()) << "the open search popup lists the result";

    // Neither the clan main nor the ranking scene shown: only the indicator goes.
    showScene(SCENE_LOBBY);
    manager->BuildIndicator(true);
    // The body holds one clan, so a count that is still 3 shows that the stored search result was
    // not replaced.
    receive(kSearchList, nettest::Fields().u8(0).i32(0).u16(1).rec(Clan(9)));
    EXPECT_EQ(3, clans->getSearchFamilyListCount());
    EXPECT_EQ(nullptr, manager->getCurScene()->getChildByTag(cSceneManager::kTagWaitingIndicator));
}

// The second number of the answer, the request type, picks the path. POPUP opens a popup for
// either clan, EMBLEM stores the record only for the own clan, and RANK stores nothing in this
// scene.
TEST_F(ClanMainSceneTest, TheClanInformationOpensAPopupOrUpdatesTheOwnClanAndItsMembersBookmarks) {
    joinAs(FM_GRADE_NORMAL);
    clans->addMember(Member(9));
    cGlobal::BookMarkFriendMap* friends = new cGlobal::BookMarkFriendMap();
    global->setBookMarkFriend(friends);
    // Both bookmarks carry clan 77, but only 9 is in the member list. The emblem must therefore
    // follow the member list and not the clan id kept in the bookmark.
    for (int64_t uid : {int64_t{9}, int64_t{10}}) {
        auto* bookmark = new cBookMarkFriendInfo();
        bookmark->setFamID(77);
        (*friends)[uid] = bookmark;
    }
    stFAMILY_INFO own = Clan(77, 5);
    own.EmblemInfo.Mark = 4;
    stFAMILY_INFO other = Clan(88);

    // The record carries mark 4, yet the check after the ranking answer still finds mark 0. The
    // popup answer therefore shows the record without storing it.
    receive(kInfo, nettest::Fields().i32(31).i32(eFAM_INFO_REQUEST_TYPE_POPUP).rec(own));
    receive(kInfo, nettest::Fields().i32(31).i32(eFAM_INFO_REQUEST_TYPE_POPUP).rec(other));
    EXPECT_NE(nullptr, dynamic_cast<cClanInfoMePopup*>(popupLayer()->getChildByTag(cClanInfoMePopup::kTag)));
    auto* shownOther = dynamic_cast<cClanInfoOtherPopup*>(popupLayer()->getChildByTag(cClanInfoOtherPopup::kTag));
    ASSERT_NE(shownOther, nullptr);
    EXPECT_EQ(88, shownOther->getFamID());

    receive(kInfo, nettest::Fields().i32(31).i32(eFAM_INFO_RESPONSE_TYPE_EMBLEM).rec(other));
    EXPECT_EQ(77, clans->getFamID()) << "another clan's change is not stored";
    receive(kInfo, nettest::Fields().i32(31).i32(eFAM_INFO_REQUEST_TYPE_RANK).rec(own));
    // The unary plus makes a promoted copy of the field, so gtest binds no reference to the record
    // itself and prints the value as a number.
    EXPECT_EQ(0, +clans->getFamilyInfo().EmblemInfo.Mark) << "ranking answers are not stored here";

    cClanInfoMePopup* mine = openPopup<cClanInfoMePopup>(cClanInfoMePopup::kTag);
    ASSERT_NE(mine, nullptr);
    receive(kInfo, nettest::Fields().i32(31).i32(eFAM_INFO_RESPONSE_TYPE_EMBLEM).rec(own));
    EXPECT_EQ(4, +clans->getFamilyInfo().EmblemInfo.Mark);
    EXPECT_EQ(4, +mine->getInfoMeLayer()->getClanInfo().EmblemInfo.Mark) << "the open page shows the new record";
    EXPECT_EQ(4, +(*friends)[9]->getEmblemInfo().Mark) << "a member's bookmark";
    EXPECT_EQ(0, +(*friends)[10]->getEmblemInfo().Mark) << "not a member";

    // The trace is cumulative. Without clearing it, a call made by an earlier answer would satisfy
    // or spoil the checks below.
    cCallTrace::clear();
    // Mark 5 differs from the stored 4, so a record applied despite the error code would be seen.
    own.EmblemInfo.Mark = 5;
    receive(kInfo, nettest::Fields().i32(1212).i32(0).rec(own));
    EXPECT_EQ(4, +clans->getFamilyInfo().EmblemInfo.Mark) << "an error changes nothing";
    EXPECT_NE(nullptr, popupLayer()->getChildByTag(cFamilyMessageBox::kFamilyTag));
    EXPECT_FALSE(cCallTrace::contains("cClanHomeScene::updateEventChest"));

    showScene(SCENE_CLANHOME);
    // A ranking answer stores nothing, yet with the clan home shown it still refreshes the event
    // chest.
    receive(kInfo, nettest::Fields().i32(31).i32(eFAM_INFO_REQUEST_TYPE_RANK).rec(own));
    EXPECT_TRUE(cCallTrace::contains("cClanHomeScene::updateEventChest"));
}

TEST_F(ClanMainSceneTest, AnotherClansMemberListReplacesTheShownListAndLeavesTheOwnMembers) {
    joinAs(FM_GRADE_NORMAL);
    // The popularity points are a client value and are not part of the received record. Setting 7
    // shows whether they survive when the list is built anew from the answer.
    clans->getMember(kMe)->setPopularPoint(7);
    // The three records are split by status: the player and 9 become members, and 8 goes to the
    // join requests. The search list takes all 3, whatever their status.
    receive(kMemberList, nettest::Fields().i64(77).u16(3).rec(Member(kMe)).rec(Member(8, FM_STATUS_JOIN_REQUEST))
                             .rec(Member(9)));
    EXPECT_EQ(2u, clans->getMemberList().size());
    EXPECT_TRUE(clans->isJoinWaitUser(8));
    EXPECT_EQ(3u, clans->getSearchMemberList().size());
    EXPECT_EQ(7, clans->getSearchMember(kMe)->getPopularPoint()) << "the own member's client values";

    cClanInfoOtherPopup::show(Clan(88), 0);
    auto* other = dynamic_cast<cClanInfoOtherPopup*>(popupLayer()->getChildByTag(cClanInfoOtherPopup::kTag));
    ASSERT_NE(other, nullptr);
    // The clan id in front is 88 and the own clan is 77, so only the search list is replaced,
    // going from 3 entries to 1, while the own list keeps its 2 members.
    receive(kMemberList, nettest::Fields().i64(88).u16(1).rec(Member(20, FM_STATUS_MEMBER, FM_GRADE_NORMAL, 88)));
    EXPECT_EQ(2u, clans->getMemberList().size());
    ASSERT_EQ(1u, clans->getSearchMemberList().size());
    EXPECT_NE(nullptr, clans->getSearchMember(20));
    CCQ7ScrollLayer* rows = other->getInfoLayer()->getList();
    ASSERT_EQ(2, rows->getItemCount()) << "the separator and the member without points";
    auto* row = dynamic_cast<cClanInfoOtherItem*>(rows->getItemByIndex(1));
    // Index 0 is the separator, so the member's row is at index 1.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(20, row->getUserUID());
}

TEST_F(ClanMainSceneTest, CreateAndJoinAnswers) {
    showScene(SCENE_CLANMAIN);
    // The player starts without a clan, so clan id 90 can only come from the creation answer.
    USER_FAMILY_INFO waiting = Membership(0, FM_STATUS_NONE);
    clans->setUserInfo(waiting);
    // A clock value other than kNow shows that the chat view time is taken when the answer is
    // handled. The later step uses kNow + 90 to tell the two apart.
    gfx::Clock::setWallSeconds(kNow + 50);

    // An error still closes the creation popup.
    openPopup<gfx::Node>(cClanMainScene::kTagCreatePopup);
    receive(kCreate, nettest::Fields().i32(1218).rec(Clan(90)));
    EXPECT_EQ(0, clans->getFamID());
    EXPECT_EQ(nullptr, popupLayer()->getChildByTag(cClanMainScene::kTagCreatePopup));
    popupLayer()->removeAllChildren();

    openPopup<gfx::Node>(cClanMainScene::kTagCreatePopup);
    receive(kCreate, nettest::Fields().i32(31).rec(Clan(90)));
    EXPECT_EQ(90, clans->getFamID());
    EXPECT_EQ(kNow + 50, clans->getLastChatViewTime());
    // settle lets the reserved scene change take place; the current scene id is meaningful only
    // after it.
    settle();
    EXPECT_EQ(SCENE_CLANHOME, manager->getCurSceneID());

    // Joining: the box of a waiting request, then the box of a clan joined at once, which leads home.
    showScene(SCENE_CLANMAIN);
    clans->sendFamilyJoin(0, nullptr);
    stFAMILY_INFO clan = Clan(40);
    clans->getFamilyRecvInviteListRef()->emplace(int64_t{40}, Invite(40, kNow + 100));
    clans->clearFamilyManager();
    // The clan handed over here is the source of the name in the welcome box. The membership
    // answer is built with ids and a status but no name.
    clans->sendFamilyJoin(0, &clan);
    receive(kJoin, nettest::Fields().i32(31).rec(Membership(40, FM_STATUS_JOIN_REQUEST)));
    EXPECT_EQ("waiting", boxBody());
    EXPECT_TRUE(clans->getFamilyRecvInviteList().empty()) << "the clan's invitation goes";
    popupLayer()->removeAllChildren();

    receive(kJoin, nettest::Fields().i32(31).rec(Membership(40, FM_STATUS_MEMBER)));
    EXPECT_EQ("welcome to clan40", boxBody());
    clans->setFamilyInfo(clan);
    gfx::Clock::setWallSeconds(kNow + 90);
    // Calls the handler of the welcome box directly, without a button press. It leads to the clan
    // home and stamps the chat view time again.
    scene->onFamilyJoinSuccess(nullptr, nullptr);
    settle();
    EXPECT_EQ(SCENE_CLANHOME, manager->getCurSceneID());
    EXPECT_EQ(kNow + 90, clans->getLastChatViewTime());
}

TEST_F(ClanMainSceneTest, LeavingOrADestroyedClanClearsTheClanAndGoesToTheLobby) {
    for (int id : {kLeave, kDestroy}) {
        SCOPED_TRACE(id);
        showScene(SCENE_CLANMAIN);
        // The player joins anew on each pass, because the first pass ends with the clan cleared.
        joinAs(FM_GRADE_MASTER);
        // Starting from false tells the two answers apart: leaving sets the option back to true,
        // while a destroyed clan leaves it false.
        global->getOption()->setClanHomeActivePlayerName(false);
        receive(id, nettest::Fields().i32(1226));
        EXPECT_EQ(77, clans->getFamID()) << "an error changes nothing";
        receive(id, nettest::Fields().i32(31));
        EXPECT_EQ(0, clans->getFamID());
        EXPECT_TRUE(clans->getMemberList().empty());
        EXPECT_EQ(id == kLeave, global->getOption()->getClanHomeActivePlayerName());
        settle();
        EXPECT_EQ(SCENE_LOBBY, manager->getCurSceneID());
    }
}

TEST_F(ClanMainSceneTest, JoinAnswersMoveAcceptedRequestsIntoTheMembers) {
    joinAs(FM_GRADE_MASTER);
    clans->updateJoinWaitUser(Member(8, FM_STATUS_JOIN_REQUEST));
    clans->updateJoinWaitUser(Member(9, FM_STATUS_JOIN_REQUEST));
    cClanInfoMePopup* popup = openPopup<cClanInfoMePopup>(cClanInfoMePopup::kTag);
    ASSERT_NE(popup, nullptr);
    // The row must exist beforehand, or its absence after the answer would prove nothing.
    ASSERT_NE(nullptr, popup->getInfoMeLayer()->GetJoinItemInScroll(9));
    // The three entries cover the three outcomes: 8 is accepted with 6, 9 is refused with 2, and
    // 11 is accepted but never asked. Only 8 joins, so the member count goes from 1 to 2.
    receive(kJoinAnswers, nettest::Fields().i64(77).u16(3).i64(8).i32(6).i64(9).i32(2).i64(11).i32(6));
    EXPECT_NE(nullptr, clans->getMember(8));
    EXPECT_EQ(FM_STATUS_MEMBER, +clans->getMember(8)->getInfo()->MemberStatus);
    EXPECT_EQ(nullptr, clans->getMember(9));
    EXPECT_EQ(nullptr, clans->getMember(11)) << "not a listed request";
    EXPECT_TRUE(clans->getJoinWaitUserList().empty());
    EXPECT_EQ(2, +clans->getFamilyInfo().MemberCount);
    EXPECT_EQ(nullptr, popup->getInfoMeLayer()->GetJoinItemInScroll(9)) << "the refused request's row goes";
    EXPECT_EQ(nullptr, popup->getInfoMeLayer()->GetJoinItemInScroll(8));
    EXPECT_EQ((std::vector<int64_t>{kMe, 8}), memberRows(popup)) << "the accepted member gets a row";
    EXPECT_EQ(nullptr, popup->getInfoMeLayer()->getList()->getItemByTag(cClanInfoMeLayer::kJoinSeparatorTag))
        << "no request waits: the separator goes";
    EXPECT_EQ("accepted", boxBody());

    popupLayer()->removeAllChildren();
    receive(kJoinAnswers, nettest::Fields().i64(77).u16(1).i64(12).i32(2));
    EXPECT_EQ("", boxBody()) << "nobody accepted";
}

TEST_F(ClanMainSceneTest, AKickRemovesTheMemberOnlyForAHolderOfTheKickPermission) {
    // The list holds permission masks by grade. The fourth is the one that counts for a normal
    // member here, as the second half of the test sets the kick bit only there.
    joinAs(FM_GRADE_NORMAL, {0, 0, 0, 0});
    clans->addMember(Member(9));
    // The code reports success, yet the member stays. Without the permission, the removal is left
    // to the member remove list.
    receive(kKick, nettest::Fields().i32(31).i64(9));
    EXPECT_NE(nullptr, clans->getMember(9)) << "no kick permission: the remove list tells";

    joinAs(FM_GRADE_NORMAL, {0, 0, 0, 1 << FM_PERMIT_KICK});
    cClanInfoMePopup* popup = openPopup<cClanInfoMePopup>(cClanInfoMePopup::kTag);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ((std::vector<int64_t>{9, kMe}), memberRows(popup));
    receive(kKick, nettest::Fields().i32(31).i64(9));
    EXPECT_EQ(nullptr, clans->getMember(9));
    EXPECT_EQ((std::vector<int64_t>{kMe}), memberRows(popup));

    showScene(SCENE_CLANHOME);
    // Kicking the player's own uid ends the membership: the clan is cleared and the scene changes
    // to the lobby, as it does on leaving.
    receive(kKick, nettest::Fields().i32(31).i64(kMe));
    EXPECT_EQ(0, clans->getFamID());
    settle();
    EXPECT_EQ(SCENE_LOBBY, manager->getCurSceneID());
}

TEST_F(ClanMainSceneTest, MemberAddRemoveAndGradeLists) {
    joinAs(FM_GRADE_MASTER);
    clans->updateJoinWaitUser(Member(8, FM_STATUS_JOIN_REQUEST));
    // 8 was waiting and 9 is new. Both are added to the player, which makes 3 members, and 8 must
    // leave the join requests so that it is not listed twice.
    receive(kMemberAdd, nettest::Fields().u16(2).rec(Member(8)).rec(Member(9)));
    EXPECT_EQ(3, +clans->getFamilyInfo().MemberCount);
    EXPECT_FALSE(clans->isJoinWaitUser(8));

    // 9 is now in the member list and in the search list, so the grade and remove answers can be
    // checked on both records.
    clans->addSearchMemberInfo(Member(9));
    // The grade names must be loaded before the popup builds its rows, since the row's rating text
    // is read right after it opens.
    loadTexts({{"mg11227", "special"}, {"mg11228", "normal"}});
    tables->setClientOption(2, 64);  // rows rated by grade
    cClanInfoMePopup* popup = openPopup<cClanInfoMePopup>(cClanInfoMePopup::kTag);
    ASSERT_NE(popup, nullptr);
    cClanInfoMeInfoItem* row = popup->getInfoMeLayer()->GetItemInScroll(9, true);
    ASSERT_NE(row, nullptr);
    const std::string before = TextOf(row, "<_text>Rating");
    receive(kGrades, nettest::Fields().u16(1).i64(9).i32(FM_GRADE_SPECIAL));
    EXPECT_EQ(FM_GRADE_SPECIAL, +clans->getMember(9)->getInfo()->MemberGrade);
    EXPECT_EQ(FM_GRADE_SPECIAL, +clans->getSearchMember(9)->getInfo()->MemberGrade);
    EXPECT_NE(before, TextOf(row, "<_text>Rating")) << "the row shows the new grade";
    EXPECT_EQ(clanui::Text(cClanManager::getStringMemberGrade(FM_GRADE_SPECIAL)), TextOf(row, "<_text>Rating"));

    // 50 is not a member and must not be counted: 3 members less one gives 2.
    receive(kMemberRemove, nettest::Fields().u16(2).i64(9).i64(50));
    EXPECT_EQ(nullptr, clans->getMember(9));
    EXPECT_EQ(nullptr, clans->getSearchMember(9));
    EXPECT_EQ(2, +clans->getFamilyInfo().MemberCount);
    EXPECT_EQ((std::vector<int64_t>{8, kMe}), memberRows(popup)) << "the open list is rebuilt";
}

TEST_F(ClanMainSceneTest, NoticesByStatusAreMarkedReadAndSeen) {
    struct Case {
        const char* name;
        int status;
        SCENE shown;
        bool member;
        std::string queued;  // body of the queued clan box ("" none)
        SCENE after;
    };
    // The scene shown decides how the news arrives. An accepted player in a clan scene is taken
    // home without a box; in the lobby the box is queued and the scene stays. A kick queues its
    // box and leads to the lobby.
    const Case cases[] = {
        {"refused", 2, SCENE_CLANMAIN, false, "", SCENE_CLANMAIN},
        {"left, home shown", 3, SCENE_CLANHOME, false, "", SCENE_LOBBY},
        {"destroyed, lobby shown", 5, SCENE_LOBBY, false, "", SCENE_LOBBY},
        {"kicked", 4, SCENE_CLANHOME, false, "kicked", SCENE_LOBBY},
        {"accepted, clan scene shown", 6, SCENE_CLANMAIN, true, "", SCENE_CLANHOME},
        {"accepted, lobby shown", 6, SCENE_LOBBY, true, "accepted by clan77", SCENE_LOBBY},
        {"other", 9, SCENE_CLANMAIN, false, "", SCENE_CLANMAIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showScene(c.shown);
        cSingleton<cPopUpManager>::sharedClass()->removeAllPopup();
        // Showing a scene can send requests of its own. They are dropped here, so that sentIds()
        // holds only what follows the notice.
        net->clearSentMessages();
        // Without the file of the case before, the 700 read at the end can only have been saved by
        // this case.
        std::remove(clans->familyStatusFilePath().c_str());
        clans->clearFamilyManager();
        if (c.member) joinAs(FM_GRADE_NORMAL);
        USER_FAMILY_INFO info = clans->getUserInfo();
        // 700 is the time of the status change. Handling the notice must save it as seen, so that
        // the same change is not told again.
        info.FamStatusDT = 700;
        clans->setUserInfo(info);
        receive(kNotice, nettest::Fields().i32(c.status));
        settle();
        EXPECT_EQ(c.after, manager->getCurSceneID());
        EXPECT_EQ(c.queued, queuedBody());
        // Entering the clan home sends its own entry requests before the notice's answer.
        const bool entered = c.after == SCENE_CLANHOME && c.shown != SCENE_CLANHOME;
        // Request 15112 follows each notice, even the unhandled status 9. Only the accepted case
        // that starts in the clan main scene enters the home, which puts 15105 and 15130 in front.
        const std::vector<int> sent = entered ? std::vector<int>{15105, 15130, 15112} : std::vector<int>{15112};
        EXPECT_EQ(sent, sentIds());
        EXPECT_EQ(700, clans->loadFamilyStatusChangeTime());
    }
    // The file is on disk and would otherwise carry the saved 700 into later tests.
    std::remove(clans->familyStatusFilePath().c_str());
}

TEST_F(ClanMainSceneTest, AMembershipRecordEndingTheMembershipClearsTheClanAndTellsTheKickOnce) {
    const std::string path = clans->familyStatusFilePath();
    joinAs(FM_GRADE_NORMAL);
    // 500 is saved as the last change seen. The kick at 600 differs from it, so it is told and 600
    // is saved; the second record, again at 600, matches the saved time and adds no box.
    clans->setUserInfo(Membership(77, FM_STATUS_MEMBER, 500));
    clans->saveFamilyStatusChangeTime();
    receive(kMyInfo, nettest::Fields().rec(Membership(77, FM_STATUS_KICK, 600, USER_FAMILY_KIND_LOGIN)));
    EXPECT_TRUE(clans->isReady());
    EXPECT_EQ(0, clans->getFamID());
    EXPECT_TRUE(clans->getMemberList().empty());
    EXPECT_EQ(FM_STATUS_KICK, clans->getFamilyStatus());
    EXPECT_EQ(1, queuedPopups());
    EXPECT_EQ(600, clans->loadFamilyStatusChangeTime());
    receive(kMyInfo, nettest::Fields().rec(Membership(77, FM_STATUS_KICK, 600, USER_FAMILY_KIND_LOGIN)));
    EXPECT_EQ(1, queuedPopups()) << "told once";
    EXPECT_TRUE(sentIds().empty());

    // A member outside the clan home asks for the chat.
    receive(kMyInfo, nettest::Fields().rec(Membership(78, FM_STATUS_MEMBER, 600)));
    EXPECT_EQ(std::vector<int>{15110}, sentIds());
    std::remove(path.c_str());
}

TEST_F(ClanMainSceneTest, InvitationsAndTheirMark) {
    showScene(SCENE_CLANMAIN);
    cClanListLayer* list = scene->getLobby()->getListLayer();
    gfx::Node* mark = list->getControl("<_scene>new");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible());
    receive(kInviteNotice, nettest::Fields().rec(Invite(40, kNow + 100)));
    EXPECT_EQ(1u, clans->getFamilyRecvInviteList().size());
    EXPECT_TRUE(mark->isVisible()) << "a new invitation";
    // The invitation is stored, but the list layer shows another tab, so its rows stay at 0 until
    // the invitation tab is chosen.
    EXPECT_EQ(0, list->getInviteCount()) << "the tab shown is not rebuilt";
    list->SetTab(cClanListLayer::kTabInvite);
    EXPECT_FALSE(mark->isVisible()) << "the invitations were seen";
    receive(kInviteNotice, nettest::Fields().rec(Invite(41, kNow + 300)));
    EXPECT_EQ(2, list->getInviteCount()) << "the invitation tab is rebuilt";
    // Clan 40 already has an invitation, so the entry is overwritten and its expiry moves from
    // kNow + 100 to kNow + 200.
    receive(kInviteNotice, nettest::Fields().rec(Invite(40, kNow + 200)));
    EXPECT_EQ(kNow + 200, +clans->getFamilyRecvInviteList().at(40).EndDateTime) << "replaced";

    list->SetTab(cClanListLayer::kTabRecommend);
    // The mark is shown by hand, so that the answer has something to hide.
    mark->setVisible(true);
    // Two rules meet here. The list replaces what is stored, so 40 and 41, still open until kNow +
    // 200 and kNow + 300, are gone. An invitation is kept only while its expiry lies after the
    // clock, so kNow itself is already too late.
    receive(kInviteList, nettest::Fields().u16(2).rec(Invite(41, kNow)).rec(Invite(42, kNow - 1)));
    EXPECT_TRUE(clans->getFamilyRecvInviteList().empty()) << "every invitation expired";
    EXPECT_FALSE(mark->isVisible());

    receive(kInviteList, nettest::Fields().u16(1).rec(Invite(43, kNow + 1)));
    receive(kInviteRefusal, nettest::Fields().i64(43));
    EXPECT_TRUE(clans->getFamilyRecvInviteList().empty());

    receive(kInvite, nettest::Fields().zeros(24));
    EXPECT_NE(nullptr, popupLayer()->getChildByTag(cFamilyMessageBox::kFamilyTag));
}

TEST_F(ClanMainSceneTest, GoldenKeysOfTheOwnClanGoToThePlayersMemberRecord) {
    joinAs(FM_GRADE_NORMAL);
    // The body names clan 88 while the player is in 77, so the 12 keys must not reach the player's
    // record.
    receive(kGoldenKey, nettest::Fields().i64(88).i64(3).i64(12).i64(0));
    EXPECT_EQ(0, +clans->getMember(kMe)->getInfo()->GoldenKey) << "another clan";
    showScene(SCENE_CLANHOME);
    receive(kGoldenKey, nettest::Fields().i64(77).i64(3).i64(12).i64(0));
    EXPECT_EQ(3, +clans->getMember(kMe)->getInfo()->GoldenKey_EventSeq);
    EXPECT_EQ(12, +clans->getMember(kMe)->getInfo()->GoldenKey);
    EXPECT_TRUE(cCallTrace::contains("cClanHomeScene::updateEventChest"));
}

TEST_F(ClanMainSceneTest, AReconnectRemovesTheScenesPopupsAndBackLeavesForThePreviousScene) {
    showScene(SCENE_CLANMAIN);
    ASSERT_NE(scene->getLobby(), nullptr);
    // Both popups are added under the scene's own tags, so the zero count after the reconnect
    // covers more than one popup.
    openPopup<gfx::Node>(cClanMainScene::kTagCreatePopup);
    openPopup<gfx::Node>(cClanMainScene::kTagSearchPopup);
    scene->ReconnectAfterProcess();
    EXPECT_EQ(0u, scene->getPopupLayer()->getChildrenCount());

    manager->BuildIndicator(false);  // the recommended clans' request shows it
    // Key code 5 must do nothing; 6 is the one the scene takes as Back.
    scene->onKeyReleased(5, nullptr);
    settle();
    EXPECT_EQ(SCENE_CLANMAIN, manager->getCurSceneID()) << "only the Back key";
    scene->onKeyReleased(6, nullptr);
    settle();
    EXPECT_EQ(SCENE_LOBBY, manager->getCurSceneID()) << "no previous scene: the lobby";
    // The scene object outlives its page, because the manager keeps it registered, so the pointer
    // may still be used here while the lobby is null.
    EXPECT_EQ(nullptr, scene->getLobby()) << "the page goes with the scene";
}
