// @file The waiting popup of a sent invitation: titles, the two wait times, cancel and Back, each leaving the room.
#include "social/cInviteWaitPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "room/cRoomScene.h"
#include "social/InviteFixture.h"

namespace {

using invitetest::kNow;

// The fixture sets the two wait options to 30 and 90 so the cases can count in known seconds. The
// values found before are put back in TearDown, since the tables are a singleton that outlives the
// test.
class InviteWaitTest : public invitetest::InviteFixture {
protected:
    void SetUp() override {
        InviteFixture::SetUp();
        net->setServerConnected(true);
        cDataFileManager* tables = cSingleton<cDataFileManager>::sharedClass();
        m_savedOnline = tables->getClientOption(cInviteWaitPopup::kOnlineWaitOption);
        m_savedOffline = tables->getClientOption(cInviteWaitPopup::kOfflineWaitOption);
        tables->setClientOption(30, cInviteWaitPopup::kOnlineWaitOption);
        tables->setClientOption(90, cInviteWaitPopup::kOfflineWaitOption);
        cSingleton<cGlobal>::sharedClass()->setSceneOutRoomTarget(0);
        enterRoom();
    }
    void TearDown() override {
        cDataFileManager* tables = cSingleton<cDataFileManager>::sharedClass();
        tables->setClientOption(m_savedOnline, cInviteWaitPopup::kOnlineWaitOption);
        tables->setClientOption(m_savedOffline, cInviteWaitPopup::kOfflineWaitOption);
        cSingleton<cGlobal>::sharedClass()->setSceneOutRoomTarget(0);
        InviteFixture::TearDown();
    }
    // The popup is initialised before it is added, so a failed init leaves nothing under kTag and
    // gives null, which callers assert on. The tag is what isOpen looks for.
    cInviteWaitPopup* open(const std::string& name, int kind, bool online) {
        cInviteWaitPopup* popup = cInviteWaitPopup::node();
        if (!popup || !popup->init(name, kind, online)) return nullptr;
        popups()->addChild(popup, 0, cInviteWaitPopup::kTag);
        return popup;
    }
    bool isOpen() { return popups()->getChildByTag(cInviteWaitPopup::kTag) != nullptr; }
    // Reads the target the popup sets, not a real scene change. The target outlives a popup, so
    // each case must set it back to 0 first.
    bool leftRoom() { return cSingleton<cGlobal>::sharedClass()->getSceneOutRoomTarget() == SCENE_LOBBY; }

private:
    int64_t m_savedOnline = 0;
    int64_t m_savedOffline = 0;
};

TEST_F(InviteWaitTest, AnOnlineInviteeIsWaitedForOptionSixtyTwoAndAnOfflineOneOptionSeventySix) {
    struct Case {
        const char* name;
        int kind;
        bool online;
        int64_t wait;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"online friend", eInviteType_SocialFriend, true, 30, "Waiting for"},
        {"offline clan member", eInviteType_ClanMember, false, 90, "Waiting for clan mate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cSingleton<cGlobal>::sharedClass()->setSceneOutRoomTarget(0);
        // Puts the wall clock back to the value that now starts from, so the second case does not
        // begin where the first one ended.
        gfx::Clock::setWallSeconds(kNow);
        cInviteWaitPopup* popup = open("Ann", c.kind, c.online);
        ASSERT_NE(nullptr, popup);
        EXPECT_EQ("Ann", text(popup, "<text>Name"));
        EXPECT_EQ(c.title, text(popup, "<text>Matching"));
        EXPECT_EQ(c.wait, popup->getWaitSeconds());
        int64_t now = kNow;
        // With a wait of 30 the popup must still be open at second 30 and be gone by second 32, so
        // the last second belongs to the wait.
        stepSeconds(c.wait, now);
        EXPECT_TRUE(isOpen()) << "still inside the wait";
        EXPECT_FALSE(leftRoom());
        stepSeconds(2, now);
        EXPECT_FALSE(isOpen());
        EXPECT_TRUE(leftRoom());
        EXPECT_EQ(std::vector<std::string>({"No answer"}), notices());
        popups()->removeAllChildren();
    }
}

TEST_F(InviteWaitTest, TheWaitOfAStartAtTheTopOfTheRange) {
    // From this start a deadline of start + 30 does not fit in int64_t; a wrapped one would lie in
    // the past and close the popup on the first step.
    cSingleton<cGlobal>::sharedClass()->setServerTime(INT64_MAX);
    cInviteWaitPopup* popup = open("Ann", eInviteType_SocialFriend, true);
    ASSERT_NE(nullptr, popup);
    step(1.0f);
    EXPECT_TRUE(isOpen()) << "the wait after a start at the top never ends";
    // A clock moved back to the bottom is no later than the start either.
    cSingleton<cGlobal>::sharedClass()->setServerTime(INT64_MIN);
    // The elapsed time, INT64_MIN minus INT64_MAX, does not fit either, and wrapped it would come
    // out as a small positive number.
    step(1.0f);
    EXPECT_TRUE(isOpen());
    EXPECT_FALSE(leftRoom());
    popups()->removeAllChildren();
}

TEST_F(InviteWaitTest, CancelCloseAndBackLeaveTheRoomAtOnce) {
    for (const char* how : {"<btn>cancle", "<btn>close", "back"}) {
        SCOPED_TRACE(how);
        cSingleton<cGlobal>::sharedClass()->setSceneOutRoomTarget(0);
        cInviteWaitPopup* popup = open("Bo", eInviteType_BookmarkFriend, true);
        ASSERT_NE(nullptr, popup);
        if (std::string(how) == "back") {
            popup->onKeyReleased(6, nullptr);
        } else {
            popup->OnCommand(nullptr, const_cast<char*>(how));
        }
        // Checked before any frame runs, so the target must be set within the call itself; only
        // the popup's removal gets half a second.
        EXPECT_TRUE(leftRoom());
        step(0.5f);
        EXPECT_FALSE(isOpen());
        // The "No answer" notice belongs to a wait that ran out, not to one the player ended.
        EXPECT_TRUE(notices().empty());
    }
}

}  // namespace
