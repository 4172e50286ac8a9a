// @file The friends scene: texts, list order, the heart footer, refresh limits over stepped time and its answers.
#include "social/cFriendBaseScene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/cOption.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "shop/cDirectGetGoodsPopup.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "social/FriendsFixture.h"
#include "social/cFindFriendInputPopup.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"

namespace {

using friendstest::kNow;
using nettest::Fields;

// Tests choose the player's state first, then call start(), and then either feed the server's
// answer or call SetBookMarkFriend() to build the list. Time moves only through step() and
// seconds(), so each limit can be met exactly.
class FriendBaseSceneTest : public friendstest::FriendsFixture {
protected:
    void SetUp() override {
        FriendsFixture::SetUp();
        // Chosen before start() so that the scene opens on this tab. A test that needs another
        // entry sets the value again first.
        global->setGotoState(2);  // the game tab
    }
    void TearDown() override {
        // The inventory was given the address of the member items, which is destroyed with the
        // fixture after TearDown. The pointer is taken back first so that it does not outlive its
        // target.
        global->getInventory()->setTarnelItemManager(nullptr);
        FriendsFixture::TearDown();
    }
    /// Three invitation reward steps of 3, 5 and 7 friends (1,000, 2,000, 3,000), none taken, and the given number
    /// of playing social friends of a Facebook player.
    void rewardSteps(int socialFriends) {
        std::vector<_INVITE_FRIEND_REWARD_INFO> rows(3);
        for (int i = 0; i < 3; ++i) {
            // Clears the fields that are not set below, because the record is written to the file
            // byte for byte.
            rows[i] = _INVITE_FRIEND_REWARD_INFO{};
            rows[i].minInviteFriend = 3 + 2 * i;
            rows[i].rewardCurrencyValue = 1000 * (i + 1);
        }
        // The file is the three records back to back, in their memory layout, with no header.
        ASSERT_TRUE(writeFile("Data/InviteFriendRewardItem.dat",
                              std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof rows[0])));
        ASSERT_TRUE(items.LoadInviteFriendRewardItemList("Data/InviteFriendRewardItem.dat"));
        global->getInventory()->setTarnelItemManager(&items);
        // Marks no step as taken, so a claim starts at the step for 3 friends.
        global->getFriendInviteInfo().setRewardInfo(0, 0, 0);
        global->setFacebookID("fb-me");
        global->setIsReceivedSocialFriendList(true);
        playingFriends(socialFriends);
    }
    /// Playing social friends 601 onwards, added until there are `count`.
    void playingFriends(int count) {
        // Friends already known are skipped, so a call with 2 followed by one with 3 adds just
        // 603. Nobody is removed, so a smaller count later changes nothing.
        for (int64_t uid = 601; uid < 601 + count; ++uid) {
            if (global->GetFriendInfo(uid)) continue;
            cFriendInfo* social = addSocial(uid, "fb-" + std::to_string(uid), false, 0);
            social->setIsFriend(true);
            social->setLevel(1);
        }
    }

    // Lent to the inventory by rewardSteps(), so it has to live as long as the inventory may use
    // it.
    cTarnelItemManager items;
};

TEST_F(FriendBaseSceneTest, TimeAgoTextsAtTheirBounds) {
    // Most rows come in pairs, the last second of one unit and the first of the next: 3600 is
    // still "60 min" and 3601 is "1 hours". Below a minute the text stays at "1 min". 31536000 is
    // 365 days, and 365 / 30 rounded down gives the "12 months".
    const struct {
        long seconds;
        const char* text;
    } cases[] = {{0, "1 min"},          {60, "1 min"},         {61, "1 min"},         {3600, "60 min"},
                 {3601, "1 hours"},     {86400, "24 hours"},   {86401, "1 days"},     {2592000, "30 days"},
                 {2592001, "1 months"}, {31536000, "12 months"}, {31536001, "over a year"}};
    for (const auto& c : cases) EXPECT_EQ(c.text, cFriendBaseScene::getLateTime(c.seconds)) << c.seconds;
}

TEST_F(FriendBaseSceneTest, FriendCodesAreGroupedInThreesFromTheRight) {
    // Groups are split off from the right, so the leftmost may have one or two digits, as in "4
    // 158". Formatting does not ask for a valid code: 123456789 is no multiple of 99 and is
    // grouped all the same.
    const struct {
        int64_t code;
        const char* text;
    } cases[] = {{99, "99"}, {198, "198"}, {4158, "4 158"}, {123456789, "123 456 789"}, {1234567890, "1 234 567 890"}};
    for (const auto& c : cases) EXPECT_EQ(c.text, cFriendBaseScene::FormatFriendCode(c.code)) << c.code;
}

TEST_F(FriendBaseSceneTest, SortKeysCompareAsValuesAcrossDigitCounts) {
    using Key = cFriendBaseScene::SortKey;
    // Requests of 9 and 10 seconds ago: the newer (9) comes first, not the text "10" before "9".
    EXPECT_EQ((std::vector<int64_t>{2, 1}),
              cFriendBaseScene::sortedUids({{Key(10, 0, "a"), 1}, {Key(9, 0, "a"), 2}}, 0));
    // The second argument is the direction: 0 put the smaller key first above, 1 puts the larger
    // one first here.
    EXPECT_EQ((std::vector<int64_t>{1, 2}),
              cFriendBaseScene::sortedUids({{Key(10, 0, "a"), 1}, {Key(9, 0, "a"), 2}}, 1));
    // The first values are equal, so the second decides. As numbers 100 is above 99 and uid 3
    // leads; compared as text, "99" would be above "100".
    EXPECT_EQ((std::vector<int64_t>{3, 4}),
              cFriendBaseScene::sortedUids({{Key(5, 99, "99"), 4}, {Key(5, 100, "100"), 3}}, 1));

    ASSERT_NE(nullptr, start());
    // The same order is now checked through the scene. 702 is online with the oldest login, so it
    // leads only if being online counts before the time. 701 and 703 logged in 10 and 9 seconds
    // ago, which again differ in their number of digits.
    addBookmark(701, "b701", false, kNow - 10);
    addBookmark(702, "b702", true, kNow - 5000);
    addBookmark(703, "b703", false, kNow - 9);
    // State 1 makes these two entries requests, which are dated by regDate and not by a login.
    addBookmark(704, "b704", false, 0, 1)->getInfo()->regDate = kNow - 10;
    addBookmark(705, "b705", false, 0, 1)->getInfo()->regDate = kNow - 9;
    friends->SetBookMarkFriend();
    ASSERT_NE(nullptr, friends->getList());
    std::vector<int64_t> order;
    // rows() yields the friend rows, so the separating line and the requests are missing from this
    // order and are covered by the item count: 3 + 1 + 2 = 6.
    for (cFriendListItem* row : rows()) order.push_back(row->getUserUID());
    EXPECT_EQ((std::vector<int64_t>{702, 703, 701}), order) << "online first, then the latest login";
    EXPECT_EQ(6, friends->getList()->getItemCount()) << "a line, then the two requests";
}

TEST_F(FriendBaseSceneTest, TheFooterCountsDownToTheSoonestHeart) {
    addBookmark(701, "b701", false, kNow);
    addBookmark(702, "b702", false, kNow);
    addBookmark(703, "b703", false, kNow);
    // The soonest time belongs to the middle friend, so taking the first row's time or the last
    // row's would give 1000 or 2000 instead of 500.
    sentHeart(1, 701, kNow + 1000);
    sentHeart(2, 702, kNow + 500);
    sentHeart(3, 703, kNow + 2000);
    ASSERT_NE(nullptr, start());
    friends->SetBookMarkFriend();
    EXPECT_EQ(kNow + 500, friends->getNextHeartTime()) << "the soonest of the rows, whatever their order";
    // The send-to-all button and the countdown text share the footer: while a heart is still on
    // its way, the text takes the button's place.
    EXPECT_FALSE(visible(friends->getContent(), "<btn>sendallticket"));
    EXPECT_TRUE(visible(friends->getContent(), "<_text>sendallticket"));
    EXPECT_NE(std::string::npos, text(friends->getContent(), "<_text>sendallticket").find("Next heart in "));
}

TEST_F(FriendBaseSceneTest, AutomaticAndManualRefreshLimits) {
    addBookmark(701, "b701", true, kNow);
    ASSERT_NE(nullptr, start());
    EXPECT_EQ(1u, sent(13029).size()) << "the first visit asks";
    EXPECT_EQ(1u, sent(15042).size());
    EXPECT_TRUE(friends->getRequestPending());
    // Plays the server's answer. Entering the scene has merely sent the requests, and until this
    // call the request counts as pending.
    friends->Receive_LOGIN_BOOKMARKFRIENDINFO(true);
    ASSERT_NE(nullptr, friends->getContent()) << "the answer builds the content";
    EXPECT_FALSE(friends->getRequestPending());
    clearSent();

    // Calls the command handler directly, so a press is judged by the time limits inside it and
    // not by touch handling.
    auto press = [&]() { friends->OnCommandBMFriend(nullptr, const_cast<char*>("<btn>refresh")); };
    // Times from here, counted from the answer: presses at 0.5, 10.5, 11.5 and 21.5 s. The second
    // and fourth send a request, the other two come too early.
    step(0.5f);
    press();
    EXPECT_TRUE(sent(13029).empty()) << "the button waits 10 s after entering";
    seconds(10);
    press();
    EXPECT_EQ(1u, sent(13029).size()) << "10 s after the answer the button asks";
    seconds(1);
    press();
    EXPECT_EQ(1u, sent(13029).size()) << "two presses within 10 s send one request";
    seconds(10);
    // No answer has arrived for the request before this one, so the wait is measured from the
    // request itself.
    press();
    EXPECT_EQ(2u, sent(13029).size()) << "the button woke 11 s after the last request";
    clearSent();
    // 59 s after the last request nothing is due. Two more seconds pass the 60 s mark and also
    // leave room for one run of the 2 s update.
    seconds(59);
    EXPECT_TRUE(sent(13029).empty());
    seconds(2);
    EXPECT_EQ(1u, sent(13029).size()) << "the 2 s update asks 60 s after the last request";
}

TEST_F(FriendBaseSceneTest, ServerTimesAtTheEndsOfTheRange) {
    // A clock at the top: the waits and refresh times after it stop there.
    global->setServerTime(INT64_MAX);
    addBookmark(701, "b701", false, 5);
    // The two dates lie as far apart as 64 bits allow. Their difference does not fit in int64_t,
    // and signed overflow is undefined in C++, so the order must not depend on a plain
    // subtraction.
    addBookmark(704, "b704", false, 0, 1)->getInfo()->regDate = INT64_MIN;
    addBookmark(705, "b705", false, 0, 1)->getInfo()->regDate = INT64_MAX;
    ASSERT_NE(nullptr, start());
    friends->Receive_LOGIN_BOOKMARKFRIENDINFO(true);
    ASSERT_NE(nullptr, friends->getList());
    EXPECT_EQ(4, friends->getList()->getItemCount()) << "the friend, a line and the two requests";
    clearSent();
    // Half a second would be far too short for the usual 10 s wait. Here clock + 10 is held at
    // INT64_MAX, which equals the clock, so the refresh is already due.
    step(0.5f);
    friends->OnCommandBMFriend(nullptr, const_cast<char*>("<btn>refresh"));
    EXPECT_EQ(1u, sent(13029).size()) << "a refresh time at the top is due at the top";

    // A clock at the bottom: the footer counts down to a heart at the top; the friend's login lies ahead.
    global->setServerTime(INT64_MIN);
    // The time left, INT64_MAX - INT64_MIN, is also too large for int64_t. The checks ask for the
    // exact heart time but just for the presence of the countdown, not its number.
    sentHeart(1, 701, INT64_MAX);
    friends->SetBookMarkFriend();
    EXPECT_EQ(INT64_MAX, friends->getNextHeartTime());
    EXPECT_NE(std::string::npos, text(friends->getContent(), "<_text>sendallticket").find("Next heart in "));
}

TEST_F(FriendBaseSceneTest, AnswersFromBytes) {
    // The search popups made further down read this scene, so the file has to exist before them.
    Q7SprWriter find = buttonAndPanelWriter();
    auto& pop = find.multiScene("findfriendpop", 1000);
    pop.bound(0, {0, 0}, {500, 300});
    utiltest::TextTrack(pop, "<text>id", 10, 290, 490, 250);
    ASSERT_TRUE(writeSpr("spr/find_friend.q7spr", find));
    ASSERT_NE(nullptr, start());
    // Of the four people recommended below, 601 is unknown, 602 is a social friend, 603 is in
    // state 3 and 604 in state 1. 602 and 603 must be left out; 604, whose request came from the
    // other side, stays on offer.
    addSocial(602, "fb-602", false, 0);
    addBookmark(603, "b603", false, 0, 3);
    addBookmark(604, "b604", false, 0, 1);
    Fields recommend;
    // The body is a 16-bit count followed by that many whole records.
    recommend.u16(4);
    for (int64_t uid : {601, 602, 603, 604}) {
        _stRECOMMAND_FRIEND_INFO record;
        std::memset(&record, 0, sizeof record);
        record.i64UserUID = uid;
        recommend.rec(record);
    }
    receive(25063, recommend);
    std::vector<int64_t> offered;
    for (const auto& entry : friends->getRecommandFriendMap()) offered.push_back(entry.first);
    EXPECT_EQ((std::vector<int64_t>{601, 604}), offered) << "no social friend, no request already sent";
    // The body announces three records but holds 100 bytes, fewer than they need. It must be
    // refused as a whole, so the two entries from the answer before are still there.
    receive(25063, Fields().u16(3).zeros(100));
    EXPECT_EQ(2u, friends->getRecommandFriendMap().size()) << "a short body changes nothing";

    // 18004: the sent-heart records, except the refused ones.
    Fields hearts;
    hearts.u16(2);
    // Each entry is a code, two more 32-bit numbers and the record. The receivers are 700 + code,
    // so the accepted 31 is looked up as 731 and the refused 34 as 734.
    for (int32_t code : {31, 34}) {
        _SendSPointTable record;
        std::memset(&record, 0, sizeof record);
        record.uid = code;
        record.recvUserUID = 700 + code;
        record.limitDatetime = kNow + 3600;
        hearts.i32(code).i32(0).i32(0).rec(record);
    }
    receive(18004, hearts);
    cMailBox* box = cSingleton<cMailBox>::sharedClass();
    EXPECT_NE(nullptr, box->GetSendSocialPointInfoByReceiveSNSUid(731));
    EXPECT_EQ(nullptr, box->GetSendSocialPointInfoByReceiveSNSUid(734));

    // 25067 then yes: the friendship is asked for with no network check and the search closes.
    gfx::RefPtr<cFindFriendInputPopup> search(cFindFriendInputPopup::node());
    // The RefPtr holds the popup beyond its removal from the layer, so its closing state can still
    // be read at the end.
    friends->getPopupLayer()->addChild(search.get(), 0, cFriendBaseScene::kTagSearch);
    USERINFO found{};
    found.userUID = 650;
    std::strcpy(found.NickName, "Finn");
    receive(25067, Fields().rec(found));
    gfx::Node* ask = friends->getPopupLayer()->getChildByTag(cFriendBaseScene::kTagFoundBox);
    ASSERT_NE(nullptr, ask);
    EXPECT_EQ("Add Finn?", text(dynamic_cast<CCQ7UILayer*>(ask), "<text>body"));
    // The same answer arrives again while the question is open. One yes must then send one request
    // and leave no second box behind.
    receive(25067, Fields().rec(found));
    clearSent();
    step(0.5f);
    friends->OnCommandIsSearchAdd(nullptr, const_cast<char*>("<btn>yesBtn"));
    ASSERT_EQ(1u, sent(13023).size());
    // The 12 bytes are the uid 650 in 64 bits and a 32-bit 0.
    const std::string body = sent(13023)[0];
    EXPECT_EQ(Fields().i64(650).i32(0).bytes(), nettest::Bytes(body.begin(), body.end()));
    step(1.0f);
    EXPECT_EQ(nullptr, friends->getPopupLayer()->getChildByTag(cFriendBaseScene::kTagFoundBox));
    EXPECT_TRUE(search->getIsClosingPopup()) << "the search closes";

    // 17000 with 1063 warns on an open search popup; other codes are not this scene's.
    friends->getPopupLayer()->removeChildByTag(cFriendBaseScene::kTagSearch, true);
    // The search used above is already closing, so a fresh one takes its tag before the warning is
    // tried.
    friends->getPopupLayer()->addChild(cFindFriendInputPopup::node(), 0, cFriendBaseScene::kTagSearch);
    auto warnings = [&]() {
        int n = 0;
        for (gfx::Node* child : friends->getPopupLayer()->getChildren()) {
            auto* box = dynamic_cast<CCQ7UILayer*>(child);
            // A true comparison adds 1, so this counts the boxes showing the warning text.
            // Children that are not UI layers add nothing.
            n += box && text(box, "<text>body") == "Not a friend code";
        }
        return n;
    };
    receive(17000, Fields().i32(26));
    EXPECT_EQ(0, warnings());
    receive(17000, Fields().i32(1063));
    EXPECT_EQ(1, warnings());
}

}  // namespace

namespace {

TEST_F(FriendBaseSceneTest, AnUnderThirteenPlayerGetsNoSocialFeatures) {
    // Replaces the 2 set in SetUp, so arriving at state 2 below is the scene's own choice for a
    // locked player.
    global->setGotoState(0);
    global->getOption()->setChildChatLock(true);
    ASSERT_NE(nullptr, start());
    EXPECT_EQ(2, friends->getState()) << "the game tab";
    CCQ7UILayer* ui = friends->getUILayer();
    ASSERT_NE(nullptr, ui);
    EXPECT_FALSE(visible(ui, "<btn>facebookfriend"));
    // The remaining tab button moves to the hidden one's place, so no gap is left in the row.
    EXPECT_FLOAT_EQ(ui->getControl("<btn>facebookfriend")->getPositionX(), ui->getControl("<btn>gamefriend")->getPositionX());
    friends->SetBookMarkFriend();
    EXPECT_FALSE(visible(friends->getContent(), "<btn>social"));
    step(0.5f);
    // The button is hidden, yet the command is sent anyway: the handler must refuse by itself and
    // not rely on the button being out of reach.
    friends->OnCommandBMFriend(nullptr, const_cast<char*>("<btn>social"));
    EXPECT_EQ(nullptr, friends->getPopupLayer()->getChildByTag(cFriendBaseScene::kTagShare)) << "no sharing";

    // Without a Facebook account the social tab offers the connection, which the age flag refuses.
    EXPECT_EQ(1, friends->onscriptCommandMessage("tab", 1, 0));
    EXPECT_EQ(0, friends->onscriptCommandMessage("tab", 1, 0)) << "already shown";
    ASSERT_NE(nullptr, friends->getContent());
    EXPECT_EQ("facebook_invite", friends->getContent()->getMultiSceneName());
    clearSent();
    step(0.5f);
    friends->OnCommandFBInvite(nullptr, const_cast<char*>("<btn>facebook"));
    EXPECT_TRUE(sent(15055).empty()) << "no connection";
    EXPECT_TRUE(sent(13028).empty()) << "no social list asked without an account";
    // This suite's TearDown does not touch the lock, so the test takes it off itself.
    global->getOption()->setChildChatLock(false);
}

TEST_F(FriendBaseSceneTest, TabButtonsSwitchAndRestartTheButtonWait) {
    // With an account the social tab has a list to ask for; without one it would show the
    // connection page instead.
    global->setFacebookID("fb-me");
    ASSERT_NE(nullptr, start());
    // Drops the requests sent on entering, so the counts below belong to the tab buttons.
    clearSent();
    step(0.5f);
    friends->OnCommand(nullptr, const_cast<char*>("<btn>facebookfriend"));
    EXPECT_EQ(1, friends->getState());
    EXPECT_EQ(1u, sent(13028).size()) << "the social list is due";
    // Half a second has passed, but the server clock still reads kNow in whole seconds, so the
    // wait ends at exactly kNow + 10.
    EXPECT_EQ(kNow + 10, friends->getButtonTime(1));
    EXPECT_TRUE(friends->getRequestPending()) << "waits for the answer";
    step(0.5f);
    friends->OnCommand(nullptr, const_cast<char*>("<btn>gamefriend"));
    EXPECT_EQ(2, friends->getState());
    // Coming back to the game tab rebuilds its content from the data at hand. One second has
    // passed since entering, well below the 60 s after which the list is asked for again.
    EXPECT_TRUE(sent(13029).empty()) << "asked on entering, less than 60 s ago";
    ASSERT_NE(nullptr, friends->getContent());
    EXPECT_EQ("gamefriend", friends->getContent()->getMultiSceneName());
}

}  // namespace

namespace {

TEST_F(FriendBaseSceneTest, TheInvitationRewardClaimChain) {
    // Three friends meet the first step exactly and fall short of the second, which needs five, so
    // a single claim is possible.
    rewardSteps(3);
    loadTexts({{"mg4145", "##FRIENDCOUNT## friends: ##FACEBOOKREWARD##"}});
    ASSERT_NE(nullptr, start());
    clearSent();
    step(0.5f);
    friends->OnCommandFBFriendReward(nullptr, const_cast<char*>("<btn>askforfriend"));
    ASSERT_EQ(1u, sent(15050).size());
    // The body starts with the step as a 32-bit number; the account id follows from byte 4 as
    // zero-terminated text.
    int32_t stepSent = 0;
    std::memcpy(&stepSent, sent(15050)[0].data(), sizeof stepSent);
    EXPECT_EQ(1, stepSent) << "the first step, 1-based";
    EXPECT_EQ("fb-me", std::string(sent(15050)[0].c_str() + 4));
    // Waits out the command delay, so the second press is refused because a claim is pending and
    // not because it came too quickly.
    step(0.5f);
    friends->OnCommandFBFriendReward(nullptr, const_cast<char*>("<btn>askforfriend"));
    EXPECT_EQ(1u, sent(15050).size()) << "one claim at a time";

    // The answer carries no data. The friend count and the amount in the message therefore come
    // from the step remembered when the claim was sent, which is then reset to -1.
    receive(25072, Fields());
    gfx::Node* box = friends->getPopupLayer()->getChildByTag(cFriendBaseScene::kTagMessageBox);
    ASSERT_NE(nullptr, box);
    auto* shown = dynamic_cast<CCQ7ResizablePopupEx*>(box);
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ("3 friends: 1,000", shown->getBodyText());
    EXPECT_EQ(-1, friends->getPendingRewardStep());
    // Set by hand so that the fall to false below shows the yes command ending the chain.
    global->setIsDirectRecieve(true);
    step(0.5f);
    friends->OnCommandDirectGet(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_FALSE(global->getIsDirectRecieve()) << "no reward mail left: the chain ends";
    EXPECT_EQ(nullptr, friends->getPopupLayer()->getChildByTag(cFriendBaseScene::kTagMessageBox));
}

TEST_F(FriendBaseSceneTest, TheRewardGaugeMovesInAFifthOfASecondToTheFriendsShare) {
    rewardSteps(0);
    ASSERT_NE(nullptr, start());
    // The ratio is the number of playing friends over the next step not yet taken: 2 / 3, then 3 /
    // 3 = 1. Once the first step is taken the goal becomes 5, so 4 friends give 4 / 5 = 0.8.
    const struct {
        int friends;
        bool firstTaken;
        float ratio;  // below 0: no bar
    } cases[] = {{0, false, -1.0f}, {2, false, 2.0f / 3.0f}, {3, false, 1.0f}, {4, true, 0.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.friends);
        // Friends are added and not removed, so the counts in the table have to rise from case to
        // case.
        playingFriends(c.friends);
        if (c.firstTaken) global->getFriendInviteInfo().setRewardInfo(1, 0, 0);
        CCQ7UILayerEx* row = friends->GetFriendRewardList();
        ASSERT_NE(nullptr, row);
        // The row joins the running scene so that the stepped frames reach its bar; the movement
        // is watched from here.
        friends->addChild(row);
        gfx::Node* holder = row->getControl("<_layer>gauge");
        ASSERT_NE(nullptr, holder);
        auto* bar = dynamic_cast<CCQ7Sprite*>(holder->getChildByTag(1));
        if (c.ratio < 0) {
            EXPECT_EQ(nullptr, bar) << "no bar while nobody plays";
        } else {
            ASSERT_NE(nullptr, bar);
            // 0.15 s lies inside the 0.2 s movement, so the bar must have left 0 and not reached
            // its end. The next 0.1 s brings the total to 0.25 s, past the end.
            step(0.15f);
            EXPECT_GT(bar->aniGetProgressRatio(), 0.0f);
            EXPECT_LT(bar->aniGetProgressRatio(), c.ratio - 0.01f) << "still moving";
            step(0.1f);
            EXPECT_NEAR(c.ratio, bar->aniGetProgressRatio(), 1e-4f) << "there after 0.2 s";
        }
        row->removeFromParent();
    }
}

TEST_F(FriendBaseSceneTest, TheBalloonStaysInsideTheListAndTheListMovesWithIt) {
    // A higher uid means an older login, so the rows run from 701 at the top to 707 at the bottom,
    // and the row numbers below are known places in the list.
    for (int64_t uid = 701; uid <= 707; ++uid) addBookmark(uid, "b" + std::to_string(uid), false, kNow - uid);
    ASSERT_NE(nullptr, start());
    friends->SetBookMarkFriend();
    CCQ7ScrollLayer* list = friends->getList();
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(7u, rows().size());
    const gfx::Rect clip = list->getClippingRectInWorld();
    const struct {
        size_t row;
        bool listAtEnd;
        int moved;  // the list's move: up (1) for a row at the bottom, down (-1) for one above the top
    } cases[] = {{1, false, 0}, {6, false, 1}, {0, true, -1}};
    // Row 1 with the list at its start has room for the balloon. Row 6 lies at the bottom, so the
    // list must rise; row 0 with the list at its end is above the visible part, so the list must
    // come down.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        list->setScrollPos(c.listAtEnd ? 1.0f : 0.0f);
        gfx::Node* content = list->getContainer();
        // Read after the scroll position is set, so the difference taken later is the move made by
        // showBalloon() alone.
        const float before = content->getPositionY();
        cFriendListItem* row = rows()[c.row];
        friends->showBalloon(row, row->getUserUID());
        auto* balloon = dynamic_cast<CCQ7UILayer*>(friends->getPopupLayer()->getChildByTag(cFriendBaseScene::kTagBalloon));
        ASSERT_NE(nullptr, balloon);
        const gfx::Vec2 at = balloon->convertToWorldSpace(gfx::Vec2(0, 0));
        // This rectangle is relative to the balloon, so the balloon's world position is added
        // before comparing with the list's world rectangle. The 0.01 allows for float rounding.
        const gfx::Rect& box = balloon->getUIRect();
        EXPECT_GE(at.y + box.getMinY(), clip.getMinY() - 0.01f);
        EXPECT_LE(at.y + box.getMaxY(), clip.getMaxY() + 0.01f);
        const gfx::Vec2 anchor = row->getControl("<layer>btn_balloon")->convertToWorldSpace(gfx::Vec2(0, 0));
        EXPECT_NEAR(anchor.y, at.y, 0.01f) << "the row moved with the balloon";
        const float moved = content->getPositionY() - before;
        // The two comparisons give the sign of the move: 35 becomes 1 - 0 = 1, -35 becomes 0 - 1 =
        // -1, and anything within 0.01 counts as 0.
        EXPECT_EQ(c.moved, (moved > 0.01f) - (moved < -0.01f)) << moved;
    }
}

TEST_F(FriendBaseSceneTest, RequestAndRecommendationRowsCutLongNamesAndTheInvitationRowCommandsTheGameTab) {
    ASSERT_NE(nullptr, start());
    const std::string whole(80, 'W');
    cFriendInfo request;
    request.setUserUID(801);
    request.setNickName(whole);
    _stRECOMMAND_FRIEND_INFO recommended{};
    recommended.i64UserUID = 802;
    // Fills the name field except for its last byte, which stays 0 from the initialization and
    // ends the text. The source has 80 letters and a terminator, so the field may not be longer
    // than 82 bytes.
    std::memcpy(recommended.snsNickName, whole.c_str(), sizeof recommended.snsNickName - 1);
    const std::string recommendedName(whole, 0, sizeof recommended.snsNickName - 1);
    // Both kinds of request row take the full 80 letters, while the recommendation can show no
    // more than its record's field holds.
    const struct {
        CCQ7UILayerEx* row;
        std::string name;
    } cases[] = {{friends->GetRegisteredSomeoneList(&request, false), whole},
                 {friends->GetRegisteredSomeoneList(&request, true), whole},
                 {friends->GetRecommandList(recommended), recommendedName}};
    // A name counts as cut when shortening is on and its limit equals the field's width; a limit
    // left at another value would not match. A missing row or name control gives false.
    auto cut = [](CCQ7UILayerEx* row) {
        auto* name = dynamic_cast<CCQ7FontEx*>(row ? row->getControl("<_text>name") : nullptr);
        return name && name->getAbbreviate() && name->getAbbreviationLimit() == name->getContentSize().width;
    };
    for (const auto& c : cases) {
        ASSERT_NE(nullptr, c.row);
        EXPECT_EQ(c.name, text(c.row, "<_text>name"));
        EXPECT_TRUE(cut(c.row)) << "shortened with \"...\" at the field's width";
    }
    request.setNickName("Wu");
    // 7200 s before kNow is two hours, which getLateTime() turns into "2 hours". The cast is there
    // because the login time is passed as an int.
    request.setLastLoginUpdateTime(static_cast<int>(kNow - 7200));
    CCQ7UILayerEx* shortRow = friends->GetRegisteredSomeoneList(&request, false);
    EXPECT_FALSE(cut(shortRow)) << "a short name stays whole";
    EXPECT_TRUE(visible(shortRow, "<_text>time"));
    EXPECT_EQ("2 hours", text(shortRow, "<_text>time")) << "the login line of the friend rows";

    // This row is not added to the scene, so the RefPtr keeps it alive while its command runs.
    gfx::RefPtr<CCQ7UILayerEx> invite(friends->GetFriendInviteList());
    ASSERT_NE(nullptr, invite.get());
    const int direction = friends->getSortDirection();
    step(0.5f);
    EXPECT_TRUE(invite->sendCommand("<btn>friendranking"));
    // The direction is 0 or 1, so 1 - direction is the other one: the ranking command turns the
    // sort order round.
    EXPECT_EQ(1 - direction, friends->getSortDirection()) << "its commands go to the game tab's handler";
}

TEST_F(FriendBaseSceneTest, GoodsClosingAfterTheSceneThatOpenedThemEndedCallNothing) {
    ASSERT_NE(nullptr, start());
    // Belongs to the scene that stays, so popups opened on it can outlive the second scene made
    // below.
    cUiPopupLayer* layer = friends->getPopupLayer();
    ASSERT_NE(nullptr, layer);
    gfx::RefPtr<cDirectGetGoodsPopup> goods;
    {
        // A second friends scene (as a script makes one): its goods open on the current scene's popups.
        gfx::RefPtr<cFriendBaseScene> other(cFriendBaseScene::node());
        ASSERT_TRUE(other);
        other->DirectGetEffectForGoodsFriendBaseScene();
        // The goods popup is found by its type. Taking it into the outer RefPtr keeps it alive
        // after it leaves the layer, so its parent can be checked at the end.
        for (gfx::Node* child : layer->getChildren())
            if (auto* shown = dynamic_cast<cDirectGetGoodsPopup*>(child)) goods = shown;
        ASSERT_TRUE(goods);
    }
    // Leaving the block dropped the test's reference, but the one from node() stays in the
    // autorelease pool until it is cleared. Without this line the scene would still exist when the
    // goods close.
    gfx::AutoreleasePool::getInstance()->clear();  // the other scene ends here
    // Closing the goods would normally go on with the reward chain of the scene that opened them,
    // and that clears this flag when no mail is left. It must stay set here because that scene is
    // gone.
    global->setIsDirectRecieve(true);
    goods->close();
    EXPECT_TRUE(global->getIsDirectRecieve()) << "the ended scene took no reward step";
    EXPECT_EQ(nullptr, goods->getParent());
}

}  // namespace
