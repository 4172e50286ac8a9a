// @file The invitation choices: quick matching and its map kind, the event popup's clocks, the game-mode toggle
// and the room entry's one-shot node.
#include "social/cInviteSelectPopup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/cEventInfo.h"
#include "host/engine/Director.h"
#include "data/cInventory.h"
#include "net/cNet.h"
#include "room/cRoomScene.h"
#include "room/cUserSlotDelegate.h"
#include "social/CInviteGameModeSelectPopup.h"
#include "social/InviteFixture.h"
#include "support/SentRecord.h"
#include "ui/create_func.h"

namespace {

using invitetest::kNow;

// Drives the invitation popups through their commands and clocks, and checks the messages sent,
// the steps drawn and when each popup closes itself. SetUp writes one sprite file with the scenes
// the popups load, marks the connection as up and turns on recording of sent bytes, which bodies()
// and at() then take apart. startEvent() places the event records in the inventory and has to run
// before an event popup is created, since the popup takes its goal and progress from them. Popups
// that may remove themselves are held by a RefPtr so they can still be examined.
class InviteChoiceTest : public invitetest::InviteFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the net and the writers used below depend on it.
        InviteFixture::SetUp();
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        Q7SprWriter w = buttonAndPanelWriter();
        // All three scenes get the same full set of controls, and each popup uses the ones it
        // knows. The 50-unit steps give each button its own place.
        for (const char* name : {"TeamMatch", "InviteSelectPop_Event", "friend_invite_game"}) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {600, 400});
            float x = 0;
            for (const char* button : {"<btn>close", "<btn>01", "<btn>02", "<btn>02_d", "<btn>inviteFriend",
                                       "<btn>nearby", "<btn>play1", "<btn>play2", "<btn>play3", "<scene>bg_rewared"}) {
                invitetest::Button(m, button, x, 10);
                x += 50;
            }
            utiltest::TextTrack(m, "<text>time", 0, 400, 600, 350);
            utiltest::TextTrack(m, "<_text>event_time02", 0, 350, 600, 300);
        }
        // Index 1 is InviteSelectPop_Event, the second name in the loop above. Reordering that
        // list, or starting from a writer that already holds scenes, would put the play layers on
        // another scene. The reference is used only before more scenes are added.
        auto& event = w.multiScenes[1];
        for (const char* layer : {"<_layer>play1", "<_layer>play2", "<_layer>play3"})
            event.track(layer, 4).setScript("", 0, 80, 80, 0);
        // These two scenes need inner layers, as the popup hangs the effect and the digits of a
        // step into them; the scenes of the next loop are shown whole and need only a size.
        for (const char* name : {"rewardinfo_ing", "rewardinfo_before"}) {
            auto& step = w.multiScene(name, 1000);
            step.bound(0, {0, 0}, {80, 80});
            for (const char* layer : {"<layer>eft", "<layer>img_font", "<layer>reward"})
                step.track(layer, 4).setScript("", 0, 80, 80, 0);
        }
        for (const char* name : {"rewardinfo_rewarded", "rewardinfo_ing_eft", "1play", "2play_1", "3play"})
            w.multiScene(name, 1000).bound(0, {0, 0}, {10, 10});
        ASSERT_TRUE(writeSpr("spr/Popup.q7spr", w));
        loadTexts({{"mg11020", "Ends in "}, {"mg11022", "Resets in "}, {"mg4645", "The event is over"}});
    }
    std::vector<std::string> bodies(int id) {
        std::vector<std::string> out;
        // Keeps the sending order, so back() is the latest message. The first 16 bytes are cut off
        // and offsets count from the body; substr throws if a message is shorter than that.
        for (const auto& message : net->getSentMessages())
            if (message.id == id) out.push_back(message.bytes.substr(16));
        return out;
    }
    template <class T>
    static T at(const std::string& body, size_t offset) {
        // A read past the end of the body gives zero instead of touching foreign memory. A test
        // that expects 0 should therefore check the body size first.
        T value{};
        if (offset + sizeof(T) <= body.size()) std::memcpy(&value, body.data() + offset, sizeof(T));
        return value;
    }
    /// Term event 142 with its event record: the goal of games, the progress, the event's end and the term's reset.
    void startEvent(int goal, int progress, int64_t end, int64_t reset) {
        cInventory* inventory = global->getInventory();
        // Handed to the inventory as a raw pointer; the test itself never deletes it.
        auto* event = new cEventInfo(9001, "Play together", kNow - 100, end);
        // The goal is read from the second condition slot, not the first.
        event->GetEventInfo().CONDITION[1] = goal;
        inventory->AddEventInfo(event);
        TERM_EVENT_INFO term{};
        // The shared number 9001 ties the term record to its event; the popup needs both, the goal
        // and end from one, the progress and reset from the other.
        term.eventSeq = 9001;
        term.eventKind = cInviteSelectEventPopup::kEventKind;
        term.joinCount = progress;
        term.resetDate = reset;
        inventory->AddTermEventInfo(&term);
    }
};

TEST_F(InviteChoiceTest, QuickMatchSendsTheMapKindAndReplacesKindThreeByTheRecommendedMap) {
    struct Case {
        int mapKind;
        int sentKind;
        int replaced;
    };
    // The recommended map, 6, differs from both kinds tried below, so a replacement shows up in
    // the message.
    global->m_EnableMapInfo.setRecommendMAP(6);
    enterRoom();
    cRoom* room = cSingleton<cRoom>::sharedClass();
    room->getRoomInfo()->MaxUserNum = 4;
    for (const Case& c : {Case{3, 6, 1}, Case{5, 5, 0}}) {
        SCOPED_TRACE(c.mapKind);
        room->getRoomInfo()->mapKind = c.mapKind;
        // The first pass leaves quick matching on, so it is cleared to make the check at the end
        // mean something.
        room->setQuickMatch(false);
        cInviteSelectPopup* popup = create_func<cInviteSelectPopup>::create();
        ASSERT_NE(nullptr, popup);
        popups()->addChild(popup, 0, tagMatchMode_InviteFriendPopup);
        popup->OnCommand(nullptr, const_cast<char*>("<btn>01"));
        popup->OnCommand(nullptr, const_cast<char*>("<btn>01"));  // within the command delay: dropped
        const std::string body = bodies(11013).back();
        // Messages are not cleared between passes. The first pass sees 1 - 0 and the second 2 - 1,
        // so both prove that the double press sent a single message.
        EXPECT_EQ(1u, bodies(11013).size() - (c.mapKind == 3 ? 0 : 1));
        // Four 32-bit fields: a fixed 3, the map kind sent, the room's maximum of users and the
        // replaced flag. Kind 3 goes out as 6 with flag 1, kind 5 unchanged with flag 0.
        ASSERT_EQ(16u, body.size());
        EXPECT_EQ(3, at<int32_t>(body, 0));
        EXPECT_EQ(c.sentKind, at<int32_t>(body, 4));
        EXPECT_EQ(4, at<int32_t>(body, 8));
        EXPECT_EQ(c.replaced, at<int32_t>(body, 12));
        EXPECT_TRUE(room->isQuickMatch());
        // Lets the command delay run out so the next pass's first press is not dropped.
        step(0.5f);
    }
}

TEST_F(InviteChoiceTest, TheEventClocksRunToZeroAndCloseThePopup) {
    struct Case {
        const char* name;
        int progress;
        int64_t end, reset;
        bool resetClockShown;
        std::vector<std::string> notices;
    };
    // The goal is 3 in all cases. Passing the event's end closes the popup with a notice. Passing
    // the reset closes it silently, and only once the goal is reached; with progress 2 the popup
    // outlives its reset.
    const std::vector<Case> cases = {
        {"the event ends", 1, kNow + 3, kNow + 100, false, {"The event is over"}},
        {"goal reached: the term resets first", 3, kNow + 100, kNow + 3, true, {}},
        {"goal not reached: the reset does not close", 2, kNow + 100, kNow + 3, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses event number 9001 again, so the previous records must go first.
        global->getInventory()->ClearEventInfo();
        startEvent(3, c.progress, c.end, c.reset);
        cInviteSelectEventPopup* popup = create_func<cInviteSelectEventPopup>::create();
        ASSERT_NE(nullptr, popup);
        gfx::RefPtr<cInviteSelectEventPopup> keep(popup);
        popups()->addChild(popup, 0, tagMatchMode_InviteFriendPopup);
        EXPECT_EQ(c.progress >= 3, visible(popup, "<scene>bg_rewared"));
        // rfind with position 0 tests for a prefix: the text has to start with the reset label,
        // whatever time follows.
        EXPECT_EQ(c.resetClockShown, text(popup, "<_text>event_time02").rfind("Resets in ", 0) == 0);
        int64_t now = kNow;
        // Two seconds leave one second on the shorter clock, so the popup must still be there in
        // every case.
        stepSeconds(2, now);
        EXPECT_EQ(popup, popups()->getChildByTag(tagMatchMode_InviteFriendPopup));
        // Five seconds in total, safely past the limit at three.
        stepSeconds(3, now);
        const bool closes = c.notices.size() || c.resetClockShown;
        EXPECT_EQ(closes, popups()->getChildByTag(tagMatchMode_InviteFriendPopup) == nullptr);
        EXPECT_EQ(c.notices, notices());
        popups()->removeAllChildren();
        // Puts the wall clock back, or the next case would start five seconds late and past its
        // limit.
        gfx::Clock::setWallSeconds(kNow);
    }
}

TEST_F(InviteChoiceTest, TheEventClocksOfTimesAtTheEndsOfTheRange) {
    struct Case {
        const char* name;
        int64_t clock, end, reset;
        bool open;
    };
    // Both differences overflow 64 bits. In the first the remaining time must stay huge and the
    // popup open; wrapped, it would look like an event long over. In the second both times are far
    // in the past and the popup must close.
    const std::vector<Case> cases = {
        {"an end and a reset at the top, a clock at the bottom", INT64_MIN, INT64_MAX, INT64_MAX, true},
        {"an end at the bottom, a clock at the top", INT64_MAX, INT64_MIN, INT64_MIN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        global->getInventory()->ClearEventInfo();
        startEvent(3, 3, c.end, c.reset);
        global->setServerTime(c.clock);
        cInviteSelectEventPopup* popup = create_func<cInviteSelectEventPopup>::create();
        ASSERT_NE(nullptr, popup);
        gfx::RefPtr<cInviteSelectEventPopup> keep(popup);
        popups()->addChild(popup, 0, tagMatchMode_InviteFriendPopup);
        // A single second of frames is enough for the clocks to be evaluated once the popup is on
        // screen.
        step(1.0f);
        EXPECT_EQ(c.open, popups()->getChildByTag(tagMatchMode_InviteFriendPopup) != nullptr);
        popups()->removeAllChildren();
    }
}

TEST_F(InviteChoiceTest, TheEventStepsShowWhatWasWonWhatIsPlayedAndWhatComes) {
    startEvent(3, 1, kNow + 100, kNow + 100);
    cEventInfo* event = global->getInventory()->GetEventInfo(9001);
    ASSERT_NE(nullptr, event);
    // The rewards 501 to 503 are set before the popup is created, because it is inspected right
    // after creation with no frame in between.
    for (int i = 0; i < 3; ++i) event->GetEventInfo().REWARD_ITEM[i] = 501 + i;
    cInviteSelectEventPopup* popup = create_func<cInviteSelectEventPopup>::create();
    ASSERT_NE(nullptr, popup);
    gfx::RefPtr<cInviteSelectEventPopup> keep(popup);
    EXPECT_EQ(1, popup->getProgress());
    EXPECT_EQ(3, popup->getGoal());
    // Lists the scene names of a layer's children in child order and skips children that are not
    // UI layers.
    auto scenes = [popup](const char* layer) {
        std::vector<std::string> names;
        for (gfx::Node* child : popup->getControl(layer)->getChildren())
            if (auto* ui = dynamic_cast<CCQ7UILayer*>(child)) names.push_back(ui->getMultiSceneName());
        return names;
    };
    using Names = std::vector<std::string>;
    // With one game of three done, step 1 is won and gets the rewarded mark after its base scene,
    // step 2 is the one being played and step 3 is still to come.
    EXPECT_EQ(Names({"rewardinfo_before", "rewardinfo_rewarded"}), scenes("<_layer>play1"));
    EXPECT_EQ(Names({"rewardinfo_ing"}), scenes("<_layer>play2"));
    EXPECT_EQ(Names({"rewardinfo_before"}), scenes("<_layer>play3"));
    auto* current = dynamic_cast<CCQ7UILayer*>(popup->getControl("<_layer>play2")->getChildren()[0]);
    ASSERT_NE(nullptr, current);
    EXPECT_EQ(1u, current->getControl("<layer>eft")->getChildren().size()) << "the played step's effect";
    EXPECT_EQ(1u, current->getControl("<layer>img_font")->getChildren().size()) << "its \"2play_1\" digits";
    // The second button carries the second reward, 501 + 1.
    EXPECT_EQ(502, popup->getControl("<btn>play2")->getUserValue());
}

TEST_F(InviteChoiceTest, TheGameModeChoiceOpensOnceAndASecondTapClosesIt) {
    // createPopup adds the popup to the popup layer itself, under kTag; the test does not call
    // addChild.
    CInviteGameModeSelectPopup* popup = CInviteGameModeSelectPopup::createPopup(31, eInviteType_BookmarkFriend);
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(popup, popups()->getChildByTag(CInviteGameModeSelectPopup::kTag));
    EXPECT_EQ(31, popup->getUid());
    EXPECT_TRUE(visible(popup, "<btn>02")) << "level 0 reaches option 0";
    EXPECT_FALSE(visible(popup, "<btn>02_d"));
    // The second call finds the popup by its tag, starts closing it and returns null. It is gone
    // only after the step below, and then a new one can be opened.
    EXPECT_EQ(nullptr, CInviteGameModeSelectPopup::createPopup(31, eInviteType_BookmarkFriend));
    step(1.0f);
    EXPECT_EQ(nullptr, popups()->getChildByTag(CInviteGameModeSelectPopup::kTag));
    EXPECT_NE(nullptr, CInviteGameModeSelectPopup::createPopup(31, eInviteType_BookmarkFriend));
}

// Stands in for the room's slots and counts how often the pending invitation is carried out.
struct CountingSlots : cUserSlotDelegate {
    void inviteFriend() override { ++invites; }
    int invites = 0;
};

TEST_F(InviteChoiceTest, TheRoomEntryNodeRunsThePendingStepOnlyInTheRoomSceneAndRemovesItself) {
    registerRecording({SCENE_ROOM});
    for (const SCENE shownScene : {SCENE_LOBBY, SCENE_ROOM}) {
        SCOPED_TRACE(shownScene);
        showScene(shownScene);
        // The step that follows lets the scene change take effect, so the node sees the intended
        // scene when it is added.
        gfx::Director::getInstance()->replaceScene(manager->GetScene(shownScene, true));
        step(0.05f);
        CountingSlots slots;
        // Set again on each pass, so that the scene alone decides whether the invitation runs.
        global->m_eEnterRoomType = ENTER_ROOM_WITH_FRIEND;
        cEnterRoomUnitForSelectFriend* unit = cEnterRoomUnitForSelectFriend::show(&slots);
        ASSERT_NE(nullptr, unit);
        // Keeps the node alive after it removes itself, so getParent() below can still be called.
        gfx::RefPtr<cEnterRoomUnitForSelectFriend> keep(unit);
        gfx::Node* parent = recording(shownScene)->getPopupLayer();
        parent->addChild(unit);
        // Checked before any frame is stepped: the pending step runs as soon as the node is added
        // to its parent.
        EXPECT_EQ(shownScene == SCENE_ROOM ? 1 : 0, slots.invites);
        step(0.1f);
        // The node goes away in both scenes, also in the lobby where it did nothing.
        EXPECT_EQ(nullptr, unit->getParent());
    }
}

}  // namespace
