// @file The received invitation: its eased slide, accepting in and out of the inviter's channel, refusing and
// Back, and the failure banner's texts and time.
#include "social/cFriendInvitePopup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "net/cNet.h"
#include "social/InviteFixture.h"
#include "support/SentRecord.h"

namespace {

// The friend whose invitation is pending in each test; addBookmark makes this uid known, so the
// popups have a name to show.
constexpr int64_t kInviter = 31;

class FriendInviteTest : public invitetest::InviteFixture {
protected:
    void SetUp() override {
        InviteFixture::SetUp();
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        loadTexts({{"s1075", "From ##NAME##"}, {"s6371", "Flagged"}, {"s6387", "Channel closed"}, {"s2150", "Cannot join"}});
        addBookmark(kInviter, "g31", true, 5);
        // The player stands in group 2, channel 9, the same place the invitation names. A test
        // that needs another channel changes the player's side.
        global->setNowGroupNo(2);
        global->setNowChannelNo(9);
        global->setFriendInvite(true);
        global->setFriendInviteUID(kInviter);
        global->setFriendInviteType(eInviteType_BookmarkFriend);
        global->setFriendInviteGroupNum(2);
        global->setFriendInviteChannelNum(9);
        global->setFriendInviteRoomNum(40);
        global->setFriendInviteRoomNumUniqueKey(5005);
    }
    // Serves both popup types and puts them under one tag. A null from node() is passed on, so the
    // caller's assertion reports it.
    template <class Popup>
    Popup* add(Popup* popup) {
        if (popup) popups()->addChild(popup, 12, cFriendInvitePopup::kTag);
        return popup;
    }
    cFriendInvitePopup* openInvitation() {
        // The popup is attached before it is initialized, so its slide starts while it already has
        // a parent.
        cFriendInvitePopup* popup = add(cFriendInvitePopup::node());
        if (popup) popup->InitFriendInvite(true);
        return popup;
    }
    // Returns the bodies since SetUp, without the 16-byte header. Nothing is cleared in between,
    // so tests that send repeatedly compare with a count taken before.
    std::vector<std::string> bodies(int id) {
        std::vector<std::string> out;
        for (const auto& message : net->getSentMessages())
            if (message.id == id) out.push_back(message.bytes.substr(16));
        return out;
    }
    // Copies the bytes because a field in a message need not be aligned for its type. A read past
    // the end gives a zero value, which is why the tests check the body's size first.
    template <class T>
    static T at(const std::string& body, size_t offset) {
        T value{};
        if (offset + sizeof(T) <= body.size()) std::memcpy(&value, body.data() + offset, sizeof(T));
        return value;
    }
    static void frames(float seconds) {
        // Steps in frames of 0.02 s so that movements pass through their middle positions. The
        // 1e-4 absorbs the rounding of the added floats: 0.5 s is 25 frames, and without it a sum
        // just below 0.5 could add another.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) gfx::test::stepFrame(0.02f);
    }
};

TEST_F(FriendInviteTest, TheInvitationSlidesInWithItsElasticEaseAndShowsTheInviter) {
    cFriendInvitePopup* popup = openInvitation();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ("From B31", text(popup, "<text>popInfor_1"));
    const float top = popup->getPosition().y;
    EXPECT_FLOAT_EQ(40.0f, top) << "starts above by the height of its background";
    std::vector<float> ys;
    // Twenty frames are 0.4 s, long enough for the popup to swing and come to rest.
    for (int i = 0; i < 20; ++i) {
        gfx::test::stepFrame(0.02f);
        ys.push_back(popup->getPosition().y);
    }
    bool overshoot = false;
    // The popup comes down from 40 to 0, so a value below -0.5 means it went past its end.
    for (float y : ys) overshoot = overshoot || y < -0.5f;
    EXPECT_TRUE(overshoot) << "an elastic ease passes its end";
    EXPECT_NEAR(0.0f, ys.back(), 0.01f);
}

TEST_F(FriendInviteTest, AcceptingJoinsTheRoomInTheSameChannelAndRemembersItOtherwise) {
    for (const bool sameChannel : {true, false}) {
        SCOPED_TRACE(sameChannel ? "same channel" : "other channel");
        // Accepting clears the pending invitation and sets the room to join later, so each pass
        // puts both back. -1 means that no room is waiting.
        global->setFriendInvite(true);
        global->setNowChannelNo(sameChannel ? 9 : 4);
        global->setAutoJoinRoomNum(-1);
        const size_t before9004 = bodies(9004).size();
        const size_t before9006 = bodies(9006).size();
        cFriendInvitePopup* popup = openInvitation();
        ASSERT_NE(nullptr, popup);
        // The popup leaves its parent once it has slid out, and its position is read after that,
        // so a reference is held.
        gfx::RefPtr<cFriendInvitePopup> keep(popup);
        popup->OnCommand(nullptr, const_cast<char*>("<btn>okBtn"));
        EXPECT_FALSE(global->getFriendInvite());
        EXPECT_TRUE(global->getAcceptingInvite());
        if (sameChannel) {
            ASSERT_EQ(before9006 + 1, bodies(9006).size());
            EXPECT_EQ(before9004, bodies(9004).size());
            const std::string body = bodies(9006).back();
            // The fields fill the body without gaps, at 0, 4, 8, 16, 24, 28 and 32: 4 + 4 + 8 + 8
            // + 4 + 4 + 8 = 40 bytes.
            ASSERT_EQ(40u, body.size());
            EXPECT_EQ(40, at<int32_t>(body, 0));
            EXPECT_EQ(11, at<int32_t>(body, 4));
            EXPECT_EQ(5005, at<int64_t>(body, 8));
            EXPECT_EQ(invitetest::kMyUid, at<int64_t>(body, 16));
            EXPECT_EQ(2, at<int32_t>(body, 24));
            EXPECT_EQ(9, at<int32_t>(body, 28));
            EXPECT_EQ(kInviter, at<int64_t>(body, 32));
            EXPECT_EQ(-1, global->getAutoJoinRoomNum());
        } else {
            // From another channel the player must change channel first, so the message names just
            // group 2 and channel 9. The room and its key are kept in the global state for the
            // join that follows.
            ASSERT_EQ(before9004 + 1, bodies(9004).size());
            EXPECT_EQ(before9006, bodies(9006).size());
            const std::string body = bodies(9004).back();
            ASSERT_EQ(8u, body.size());
            EXPECT_EQ(2, at<int32_t>(body, 0));
            EXPECT_EQ(9, at<int32_t>(body, 4));
            EXPECT_EQ(40, global->getAutoJoinRoomNum());
            EXPECT_EQ(5005, global->getAutoJoinRoomNumUniqueKey());
        }
        frames(0.5f);
        EXPECT_NEAR(40.0f, popup->getPosition().y, 0.01f) << "slid out";
        EXPECT_EQ(nullptr, popups()->getChildByTag(cFriendInvitePopup::kTag));
        popups()->removeAllChildren();
        step(0.5f);  // past the command delay
    }
}

TEST_F(FriendInviteTest, RefusingBackAndAcceptingInsideARoomAnswerThree) {
    for (const char* how : {"<btn>closeBtn", "back", "in a room"}) {
        SCOPED_TRACE(how);
        const std::string way = how;
        // Entering a room changes the state for whatever comes after, so this way has to stay last
        // in the list.
        if (way == "in a room") enterRoom();
        global->setFriendInvite(true);
        // The answer resets the inviter to -1, so the invitation is filled in again on each pass.
        global->setFriendInviteUID(kInviter);
        global->setFriendInviteGroupNum(2);
        global->setFriendInviteChannelNum(9);
        // Starts as true so that the false expected below shows the refusal clearing it.
        global->setAcceptingInvite(true);
        cFriendInvitePopup* popup = openInvitation();
        ASSERT_NE(nullptr, popup);
        const size_t before = bodies(11014).size();
        if (way == "back") {
            // Key code 6 stands for Back here and must answer like the close button.
            popup->onKeyReleased(6, nullptr);
        } else {
            popup->OnCommand(nullptr, const_cast<char*>(way == "in a room" ? "<btn>okBtn" : how));
        }
        ASSERT_EQ(before + 1, bodies(11014).size());
        const std::string body = bodies(11014).back();
        // The inviter takes 8 bytes, the answer 4, and group and channel 2 each, which makes 16.
        // The group and channel are 16-bit here, unlike in the join messages.
        ASSERT_EQ(16u, body.size());
        EXPECT_EQ(kInviter, at<int64_t>(body, 0));
        EXPECT_EQ(3, at<int32_t>(body, 8));
        EXPECT_EQ(2, at<int16_t>(body, 12));
        EXPECT_EQ(9, at<int16_t>(body, 14));
        EXPECT_FALSE(global->getFriendInvite());
        EXPECT_EQ(-1, global->getFriendInviteUID()) << "the pending invitation is cleared";
        EXPECT_FALSE(global->getAcceptingInvite());
        EXPECT_TRUE(bodies(9006).empty());
        popups()->removeAllChildren();
        step(0.5f);
    }
}

TEST_F(FriendInviteTest, TheFailureBannerTellsWhyAndLeavesAfterThreeSeconds) {
    struct Case {
        bool flag;
        int reason;
        const char* warning;
    };
    // The first two cases share reason 7, so the flag alone changes the text and wins over the
    // reason. Reason 1 without the flag falls to the general message.
    for (const Case& c : {Case{true, 7, "Flagged"}, Case{false, 7, "Channel closed"}, Case{false, 1, "Cannot join"}}) {
        SCOPED_TRACE(c.warning);
        cFriendInviteFailedPopup* banner = add(cFriendInviteFailedPopup::node());
        ASSERT_NE(nullptr, banner);
        gfx::RefPtr<cFriendInviteFailedPopup> keep(banner);
        banner->InitFriendInviteFailed(c.flag, c.reason);
        EXPECT_EQ(c.warning, text(banner, "<text>warn"));
        EXPECT_EQ("From B31", text(banner, "<text>nick"));
        // At 3.3 s the banner is still attached. Another 0.6 s, 3.9 s in all, covers the rest of
        // its slide back up to 40 and its removal; the reference held above keeps its position
        // readable.
        frames(3.3f);
        EXPECT_NE(nullptr, banner->getParent()) << "still shown";
        frames(0.6f);
        EXPECT_NEAR(40.0f, banner->getPosition().y, 0.01f);
        EXPECT_EQ(nullptr, banner->getParent()) << "its UI destroyed";
        popups()->removeAllChildren();
    }
}

}  // namespace
