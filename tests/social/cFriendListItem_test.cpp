// @file Friend rows: the invite-state table, the buttons each relation shows, and an expiring sent heart.
#include "social/cFriendListItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/engine/Menu.h"
#include "social/FriendsFixture.h"
#include "text/cUtil.h"

namespace {

using friendstest::kNow;

// Builds friend rows from records the fixture adds and checks which buttons they show, first as
// created and then after updateBtn, the refresh that also hands back the time of the next change.
// The invite choice is tested on its own as a function of four flags, then again through whole
// rows. Rows are compared by the names of their visible buttons, so a case fails on an extra
// button as well as on a missing one. The last tests follow a blocked friend, a sent heart that
// runs out as the clock advances, and a computer player.
class FriendListItemTest : public friendstest::FriendsFixture {
protected:
    /// The visible buttons of the row's button layer.
    static std::vector<std::string> shownButtons(cFriendListItem* row) {
        // The result follows the order of the name list below, not the order in the layer, so
        // expected lists must use it too. The two heart buttons come first, which is why the tests
        // can read the heart state with front(). A null row, a missing layer and a missing control
        // all count as not shown.
        std::vector<std::string> out;
        CCQ7UILayer* buttons = row ? row->getButtonLayer() : nullptr;
        for (const char* name : {"<btn>recicve", "<btn>recicve_d", "<btn>observe", "<btn>observe_off",
                                 "<btn>invite_online", "<btn>invite_offline", "<btn>invite_online_hide",
                                 "<btn>invite_offline_hide"})
            if (buttons && buttons->getControl(name) && buttons->getControl(name)->isVisible()) out.push_back(name);
        return out;
    }
};

TEST_F(FriendListItemTest, TheInviteStateTable) {
    // Online rows give 0 to 2, offline rows 3 or 4. Hidden wins over everything: 2 online, 4
    // offline. Playing matters only for a visible online friend, where it gives 1 whatever
    // mayInvite says; offline it is ignored and mayInvite alone picks 3 or 4.
    const struct {
        bool online, hidden, playing, mayInvite;
        int state;
    } cases[] = {
        {true, true, false, true, 2},   {true, true, true, false, 2},   {true, false, true, false, 1},
        {true, false, true, true, 1},   {true, false, false, true, 0},  {true, false, false, false, 2},
        {false, true, false, true, 4},  {false, true, true, false, 4},  {false, false, true, true, 3},
        {false, false, false, true, 3}, {false, false, false, false, 4}, {false, false, true, false, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.state, cFriendListItem::inviteState(c.online, c.hidden, c.playing, c.mayInvite))
            << c.online << c.hidden << c.playing << c.mayInvite;
}

TEST_F(FriendListItemTest, ButtonsPerRelation) {
    struct Case {
        const char* name;
        bool online, hidden;
        int64_t game;
        int observers;
        bool belowLevel;
        bool blocksHearts;
        std::vector<std::string> shown;
    };
    // A game key other than 0 makes the friend count as playing. The "online hidden" case sets key
    // 7 to show that hiding also takes the observe button away. Three observers still leave
    // observing open, the fourth closes it.
    const std::vector<Case> cases = {
        {"online", true, false, 0, 0, false, false, {"<btn>recicve", "<btn>invite_online"}},
        {"offline", false, false, 0, 0, false, false, {"<btn>recicve", "<btn>invite_offline"}},
        {"online hidden", true, true, 7, 0, false, false, {"<btn>recicve", "<btn>invite_online_hide"}},
        {"offline hidden", false, true, 0, 0, false, false, {"<btn>recicve", "<btn>invite_offline_hide"}},
        {"playing", true, false, 7, 3, false, false, {"<btn>recicve", "<btn>observe"}},
        {"playing, four watch", true, false, 7, 4, false, false, {"<btn>recicve", "<btn>observe_off"}},
        {"below the invitation level", true, false, 0, 0, true, false, {"<btn>recicve", "<btn>invite_online_hide"}},
        {"offline below the level", false, false, 0, 0, true, false, {"<btn>recicve", "<btn>invite_offline_hide"}},
        {"blocks hearts", false, false, 0, 0, false, true, {"<btn>recicve_d", "<btn>invite_offline"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds uid 601 again, so the records of the case before have to go first.
        resetRecords();
        tables->setClientOption(c.belowLevel ? 5 : 0, cFriendListItem::kInviteLevelOption);
        cFriendInfo* social = addSocial(601, "fb-601", c.online, kNow - 100, c.hidden);
        social->getObserveInfo().i64UniqueKey = c.game;
        social->getObserveInfo().iCurrentObserveNum = c.observers;
        social->setSPBlocked(c.blocksHearts);
        cFriendListItem* row = cFriendListItem::create(social, FRIEND_TYPE_SNS);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(c.shown, shownButtons(row));
        // Starts at -1 so that the 0 expected below proves updateBtn wrote the value, even with no
        // heart running.
        int64_t next = -1;
        EXPECT_EQ(!c.blocksHearts, row->updateBtn(next)) << "the 2 s refresh agrees";
        EXPECT_EQ(c.shown, shownButtons(row));
        EXPECT_EQ(0, next);
    }
}

TEST_F(FriendListItemTest, AMessageBlockedFriendStartsGreyThenFollowsTheHeartRecordOnly) {
    cFriendInfo* social = addSocial(602, "fb-602", false, 0);
    social->setMessageBlocked(1);
    cFriendListItem* row = cFriendListItem::create(social, FRIEND_TYPE_SNS);
    ASSERT_NE(nullptr, row);
    // Creation looks at the message block, but the refresh below does not, so the same row turns
    // from grey to active without any change to the record.
    EXPECT_EQ("<btn>recicve_d", shownButtons(row).front());
    int64_t next = 0;
    EXPECT_TRUE(row->updateBtn(next));
    EXPECT_EQ("<btn>recicve", shownButtons(row).front());
}

TEST_F(FriendListItemTest, AnExpiringSentHeartFreesTheButtonAndLeavesTheMailbox) {
    addBookmark(701, "b701", true, kNow, 4);
    sentHeart(9001, 701, kNow + 3);
    // Declared before the row, so it is destroyed after it.
    cFriendInfo converted;
    cUtil::convertBookmarkInfoToFriendInfo(global->getBookMarkFriendInfo(701), &converted);
    gfx::RefPtr<cFriendListItem> row(cFriendListItem::create(&converted, FRIEND_TYPE_BOOKMARK));
    ASSERT_NE(nullptr, row.get());
    EXPECT_EQ("<btn>recicve_d", shownButtons(row.get()).front());
    int64_t next = 0;
    // While the heart runs, updateBtn returns false and next holds the heart's limit; once nothing
    // is pending next is 0.
    EXPECT_FALSE(row->updateBtn(next));
    EXPECT_EQ(kNow + 3, next);
    seconds(2);
    EXPECT_FALSE(row->updateBtn(next)) << "still running a second before its limit";
    // The clock now stands exactly at kNow + 3. The limit itself already counts as expired, so the
    // button is free without a further second.
    seconds(1);
    EXPECT_TRUE(row->updateBtn(next));
    EXPECT_EQ(0, next);
    EXPECT_EQ("<btn>recicve", shownButtons(row.get()).front());
    EXPECT_EQ(nullptr, cSingleton<cMailBox>::sharedClass()->GetSendSocialPointInfoByReceiveSNSUid(701))
        << "the expired record is gone";
}

TEST_F(FriendListItemTest, AComputerPlayersRowCannotBeRemoved) {
    cFriendInfo* computer = addSocial(9223372036854760000LL, "ai", true, 0);
    cFriendListItem* row = cFriendListItem::create(computer, FRIEND_TYPE_SNS);
    ASSERT_NE(nullptr, row);
    // The cast gives null for a missing control and for one that is not a menu item, so the
    // assertion covers both before isEnabled is called.
    auto* remove = dynamic_cast<gfx::MenuItem*>(row->getButtonLayer()->getControl("<btn>delete"));
    ASSERT_NE(nullptr, remove);
    EXPECT_FALSE(remove->isEnabled());
}

}  // namespace
