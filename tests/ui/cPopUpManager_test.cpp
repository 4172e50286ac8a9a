// @file Tests of the popup queue's base parts: releasing dropped popup nodes and the liveness test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/SceneManagerTestSupport.h"
#include "core/cGlobal.h"
#include "host/engine/EngineTestHooks.h"
#include "script/CScriptMgr.h"
#include "support/IdleTutorialScript.h"
#include "ui/cUiPopupLayer.h"
#include "host/engine/Node.h"
#include "ui/cPopUpManager.h"

namespace {

using scenemgr_test::SceneManagerFixture;

/// A queue sequence by number (the queue takes only the table's values without a cast).
constexpr ePopupSequence seq(int n) { return static_cast<ePopupSequence>(n); }

/// A node that reports its destruction and its clean-up.
class WatchedNode : public gfx::Node {
public:
    // The flag is stored as a bare pointer and written when the node dies, so the bool must
    // outlive the node. The tests declare it before they make the node.
    static WatchedNode* make(bool* destroyed) {
        auto* node = new WatchedNode();
        node->init();
        node->destroyed_ = destroyed;
        return node;  // one reference, held by the caller (as the queue holds its popups)
    }
    ~WatchedNode() override {
        if (destroyed_) *destroyed_ = true;
    }

private:
    bool* destroyed_ = nullptr;
};

TEST(cPopUpManagerTest, NodeReleaseDropsAShownOrNeverShownPopup) {
    // This test runs without the scene fixture, so it has to bring the engine into a known state
    // itself.
    gfx::test::resetEngine();
    EXPECT_FALSE(cPopUpManager::isSNSGuest());
    // Null is accepted and does nothing; the test only has to get past this call.
    cPopUpManager::nodeRelease(nullptr);

    // Shown: taken off its parent, then the queue's reference goes.
    bool shownGone = false;
    gfx::RefPtr<gfx::Node> parent(gfx::Node::create());
    WatchedNode* shown = WatchedNode::make(&shownGone);
    // The node now has two references, the one from make() and the parent's. nodeRelease has to
    // drop both, 2 - 1 - 1 = 0, or the flag would stay false.
    parent->addChild(shown);
    cPopUpManager::nodeRelease(shown);
    EXPECT_TRUE(shownGone);
    EXPECT_EQ(parent->getChildrenCount(), 0u);

    // Never shown: its children are removed, then it is released.
    bool queuedGone = false;
    bool childGone = false;
    WatchedNode* queued = WatchedNode::make(&queuedGone);
    WatchedNode* child = WatchedNode::make(&childGone);
    queued->addChild(child);
    // This takes the child from two references to one. Its destruction then depends only on the
    // queued node letting go of it, which is what childGone shows.
    child->release();  // the parent holds it now
    cPopUpManager::nodeRelease(queued);
    EXPECT_TRUE(childGone);
    EXPECT_TRUE(queuedGone);
}

// The popup queue shows lower numbers first, so these values decide the order on screen. A name
// put in the middle of the enumeration shifts the ones that count on after it, and this table then
// fails.
TEST(cPopUpManagerTest, SequenceNumbersKeepTheScriptsValues) {
    // Group boundaries: a group's end shares its number with the next group's first name.
    const struct {
        // Plain int fields let sequence names and z-order names share one table, since the
        // enumerators convert to int by themselves. The first purchasing name listed is 75, one
        // past the room group's end at 74.
        int value;
        int expected;
    } rows[] = {
        {popup_sequence_none, 0},
        {popup_sequence_buy_success, 8},
        {popup_sequence_streaming_movie, 10},
        {popup_sequence_credit, 11},
        {popup_sequence_end, 12},
        {popup_sequence_lobby_event_freeticket_reward, 12},
        {popup_sequence_lobby_phase_content_pop_start, 45},
        {popup_sequence_lobby_phase_content_pop_end, 55},
        {popup_sequence_lobby_lucky_bonus_popup, 62},
        {popup_sequence_lobby_clan_notice, 64},
        {popup_sequence_lobby_end, 65},
        {popup_sequence_champion_league_win_ticket, 65},
        {popup_sequence_champion_league_event, 68},
        {popup_sequence_champion_league_end, 69},
        {popup_sequence_room_rookie_guide_popup, 69},
        {popup_sequence_room_seed_ticket, 71},
        {popup_sequence_room_invite_event, 73},
        {popup_sequence_room_end, 74},
        {popup_sequence_PurchasingGuidance_popup, 75},
        {popup_sequence_PurchasingValue1, 76},
        {popup_sequence_Purchasing_end, 77},
        {popup_sequence_content_install, 77},
        {popup_sequence_content_pogress, 78},
        {popup_sequence_content_end, 79},
        {zOrder_PopupLayer_Base, 0},
        {zOrder_PopupLayer_Managed_Popups, 0},
    };
    for (const auto& row : rows) EXPECT_EQ(row.expected, row.value);
    // The lobby's own popups count on by one from 13, in this order.
    const int lobby[] = {
        popup_sequence_lobby_notice_http_popup, popup_sequence_lobby_notice_text_popup,
        popup_sequence_lobby_nicknamechange_popup, popup_sequence_lobby_nicknameconfirm_popup,
        popup_sequence_lobby_nicknamesuccess_popup, popup_sequence_lobby_newuser_gift,
        popup_sequence_lobby_remainpurchase_popup, popup_sequence_lobby_daily, popup_sequence_lobby_roulette,
        popup_sequence_lobby_attendance_term_popup, popup_sequence_lobby_attendance_event_pop,
        popup_sequence_lobby_quiescencereward_popup, popup_sequence_lobby_attendance_event,
        popup_sequence_lobby_attendance_event_multi_week, popup_sequence_lobby_attendance_event_reward,
        popup_sequence_lobby_nation_player, popup_sequence_lobby_lastweekrank, popup_sequence_lobby_lastweekallrank,
        popup_sequence_lobby_lastweeknationrank, popup_sequence_lobby_spsend_all_pop,
        popup_sequence_lobby_forcestarttutotial, popup_sequence_lobby_explanation,
        popup_sequence_lobby_gamehistoryscrolllayer, popup_sequence_lobby_notice_messagebox,
        popup_sequence_lobby_gold_clover_event, popup_sequence_lobby_revive_gift_popup,
        popup_sequence_lobby_event_banner_event, popup_sequence_lobby_vip_notice,
        popup_sequence_lobby_vip_grade_warning, popup_sequence_lobby_vip_period_item_warning,
        popup_sequence_lobby_plokaleague_reward, popup_sequence_lobby_bluetooth_notice,
    };
    // The 32 names run from 13 to 13 + 31 = 44, which ends right before
    // popup_sequence_lobby_phase_content_pop_start at 45. The index is printed on failure because
    // the first wrong index shows where a name was added or lost.
    for (int i = 0; i < 32; ++i) EXPECT_EQ(13 + i, lobby[i]) << i;
    const int rest[] = {popup_sequence_lobby_scene_pop,          popup_sequence_lobby_help,
                        popup_sequence_lobby_diaticket_popup,    popup_sequence_lobby_reward_popup,
                        popup_sequence_lobby_inventroy_popup,    popup_sequence_lobby_inventroy_popup_eft,
                        popup_sequence_lobby_lucky_bonus_popup,  popup_sequence_lobby_mission_reward_pop};
    // These eight fill 56 to 63, between the content group's end at 55 and the clan notice at 64.
    // Index 6 is the lucky bonus popup, 56 + 6 = 62, in agreement with the table above.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(56 + i, rest[i]) << i;
}

TEST_F(SceneManagerFixture, TheManagedPopupIsAliveOnlyWithoutATag89ChildOnThePopupLayer) {
    // Without a scene there is no popup layer to look at, and the answer is false. False therefore
    // has two meanings: no scene, or a child with the queue's tag on the layer.
    cSingleton<cSceneManager>::sharedClass()->setCurScene(nullptr);
    EXPECT_FALSE(cPopUpManager::managedPopupStillAlive()) << "no current scene";
    registerRecording({SCENE_LOBBY});
    showScene(SCENE_LOBBY);
    cUiPopupLayer* popups = manager->getCurScene()->getPopupLayer();
    ASSERT_NE(popups, nullptr);
    EXPECT_TRUE(cPopUpManager::managedPopupStillAlive());
    popups->addChild(gfx::Node::create(), 0, 124);
    EXPECT_TRUE(cPopUpManager::managedPopupStillAlive()) << "other popups do not count";
    // The answer is true while the layer has no child with this tag. Adding one turns it to false
    // and removing it turns it back, so the layer is looked at on each call and nothing is
    // remembered.
    popups->addChild(gfx::Node::create(), 0, cPopUpManager::kManagedPopupTag);
    EXPECT_FALSE(cPopUpManager::managedPopupStillAlive());
    popups->removeChildByTag(cPopUpManager::kManagedPopupTag);
    EXPECT_TRUE(cPopUpManager::managedPopupStillAlive());
}

/// A logged-in player in the lobby (and the other scenes the tests visit) with a fresh queue.
class PopupQueueTest : public SceneManagerFixture {
protected:
    // The order matters. The old queue is purged so that no popup of an earlier test is left, the
    // scenes are registered before one is shown, and the login is set first because the queue
    // shows nothing to a player who is not logged in.
    void SetUp() override {
        SceneManagerFixture::SetUp();
        cSingleton<cPopUpManager>::purgeSharedClass();
        queue = cSingleton<cPopUpManager>::sharedClass();
        registerRecording({SCENE_LOGIN, SCENE_LOBBY, SCENE_INGAME, SCENE_GACHA, SCENE_MYITEMMAIN});
        cSingleton<cGlobal>::sharedClass()->setIsLogin(true);
        show(SCENE_LOBBY);
    }
    // The queue goes first, so that it lets go of its popup nodes while the scene manager's
    // fixture is still set up.
    void TearDown() override {
        cSingleton<cPopUpManager>::purgeSharedClass();
        SceneManagerFixture::TearDown();
    }

    /// Makes the scene current (the queue is told as at a scene change).
    void show(SCENE id) {
        // Deactivation comes while the old scene is still current, because it takes the shown
        // popup off that scene's layer. Activation comes last, once the new layer is there to show
        // something on.
        queue->deactivatePopupManager();
        showScene(id);
        popups = manager->getCurScene()->getPopupLayer();
        // A fatal assertion leaves only this helper, not the test that called it. The queue then
        // stays deactivated and the test goes on to its next line.
        ASSERT_NE(popups, nullptr);
        queue->activatePopupManager();
    }
    /// A popup node named for the test; the queue holds it.
    gfx::Node* popup(const char* name) {
        // The caller owes no release for this node, unlike one from WatchedNode::make, which has
        // to be released after it is inserted.
        gfx::Node* node = gfx::Node::create();
        node->setName(name);
        return node;
    }
    /// The queued popup on screen (tag 89), or "".
    std::string onScreen() const {
        gfx::Node* node = popups->getChildByTag(cPopUpManager::kManagedPopupTag);
        return node ? node->getName() : "";
    }
    /// Closes the popup on screen, then lets two ticks pass (release, then the next popup).
    void closeShown() {
        // This only takes the node off the layer. The queue still has its entry and its reference,
        // which it gives up at the next tick; the popup after it appears one tick later, hence two
        // ticks.
        if (gfx::Node* node = popups->getChildByTag(cPopUpManager::kManagedPopupTag)) node->removeFromParent();
        ticks(2);
    }
    // One tick of the queue is covered by 5 frames of 0.1 s, half a second. ticks(3) thus steps 15
    // frames, or 1.5 s.
    static void ticks(int count) { gfx::test::stepFrames(count * 5, 0.1f); }

    cPopUpManager* queue = nullptr;
    // Each scene has its own popup layer, so this pointer is good only for the scene last made
    // current through show().
    cUiPopupLayer* popups = nullptr;
};

TEST_F(PopupQueueTest, PopupsAppearOneAtATimeInSequenceOrder) {
    // The closing -1 is kept in the list and counts towards its size: six scenes and the end mark
    // make 7.
    EXPECT_EQ(queue->getDeactivatedScenes(), (std::vector<int>{3, 9, 1, 2, 35, 5, -1}));
    // The list is already set, so this call is ignored. Had it been taken, the size would be 2 (4
    // and the end mark) instead of 7.
    queue->setDeactivateScenes(4, -1);
    EXPECT_EQ(queue->getDeactivatedScenes().size(), 7u) << "set once";

    queue->insertPopup(popup("twenty"), seq(20), SCENE_LOBBY);
    EXPECT_TRUE(queue->isActive());
    EXPECT_EQ(onScreen(), "twenty") << "the first tick runs at once";
    // 13 sorts before 20 but comes too late to be first: a popup already on screen is not
    // displaced by a lower number. The sequence only decides which of the waiting popups comes
    // next.
    queue->insertPopup(popup("thirteen"), seq(13), SCENE_LOBBY);
    queue->insertPopup(popup("eighteen"), seq(18), SCENE_LOBBY);
    EXPECT_EQ(popups->getChildByTag(89)->getLocalZOrder(), 0);
    ticks(3);
    EXPECT_EQ(onScreen(), "twenty") << "one queued popup at a time";

    closeShown();
    EXPECT_EQ(onScreen(), "thirteen");
    // Three were inserted and one was closed, which leaves 2. The popup on screen is counted too:
    // here 13 is shown and 18 waits.
    EXPECT_EQ(queue->getQueuedCount(), 2u) << "the closed popup was released";
    EXPECT_EQ(queue->getShowPopupBySequence(seq(13)), popups->getChildByTag(89));
    // 18 is queued but not on screen, so the lookup for shown popups gives null, and the invisible
    // count for it is 1.
    EXPECT_EQ(queue->getShowPopupBySequence(seq(18)), nullptr);
    EXPECT_EQ(queue->getInvisibleManagedPopupCount(seq(18)), 1);
    closeShown();
    EXPECT_EQ(onScreen(), "eighteen");
    closeShown();
    EXPECT_EQ(onScreen(), "");
    EXPECT_EQ(queue->getQueuedCount(), 0u);
    EXPECT_FALSE(queue->isActive()) << "an empty queue deactivates itself";
}

TEST_F(PopupQueueTest, EqualSequencesReplaceOrQueueUpInInsertionOrder) {
    // The lobby is current, so popups meant for another scene pile up unseen and their number and
    // order can be checked before anything is shown.
    queue->insertPopup(popup("hidden"), seq(13), SCENE_GACHA);  // keeps the queue from showing anything here
    queue->insertPopup(popup("first"), seq(20), SCENE_GACHA);
    // Same sequence, same scene and no fourth argument: the new popup takes the old one's place.
    // The count is 13 and 20, so 2 and not 3.
    queue->insertPopup(popup("second"), seq(20), SCENE_GACHA);
    EXPECT_EQ(queue->getRegisteredPopupCount(SCENE_GACHA), 2) << "the second replaced the first";
    EXPECT_EQ(queue->getChildBySequence(seq(20))->getName(), "second");
    // With true as the fourth argument an equal sequence is kept beside the old one and lines up
    // behind it. That is why "second" is shown before "third" further down.
    queue->insertPopup(popup("third"), seq(20), SCENE_GACHA, true);
    // Replacing looks at sequence and scene together. This popup also has 20, but for another
    // scene, so it removes neither of the two queued for SCENE_GACHA.
    queue->insertPopup(popup("other scene"), seq(20), SCENE_MYITEMMAIN);
    EXPECT_EQ(queue->getRegisteredPopupCount(SCENE_GACHA), 3);
    EXPECT_TRUE(queue->checkDuplicationSequenceInScene(seq(20), SCENE_MYITEMMAIN));
    EXPECT_FALSE(queue->checkDuplicationSequenceInScene(seq(21), SCENE_GACHA));
    EXPECT_EQ(queue->getChildBySequenceAndScene(seq(20), SCENE_MYITEMMAIN)->getName(), "other scene");

    show(SCENE_GACHA);
    EXPECT_EQ(onScreen(), "hidden");
    closeShown();
    EXPECT_EQ(onScreen(), "second");
    closeShown();
    EXPECT_EQ(onScreen(), "third");
    closeShown();
    EXPECT_EQ(onScreen(), "") << "a popup of another scene waits for its scene";
    EXPECT_EQ(queue->getQueuedCount(), 1u);
    // The queue deactivates itself only when it is empty. One popup for another scene is enough to
    // keep it active with nothing on screen.
    EXPECT_TRUE(queue->isActive());
    show(SCENE_MYITEMMAIN);
    EXPECT_EQ(onScreen(), "other scene");
}

TEST_F(PopupQueueTest, MessageBoxesMailboxLoginAndTutorialsSuspendTheQueue) {
    struct Row {
        const char* name;
        std::function<void()> block;
        std::function<void()> unblock;
        // Tells two kinds of blocking apart. With true the queue is active and its ticks find a
        // reason to wait; with false it was never activated, so ticks alone cannot bring the popup
        // up.
        bool activeWhileBlocked;
    };
    CScriptMgr scripts;
    // The lambdas hold this variable by reference: block() stores its node here and the matching
    // unblock() takes the same node away.
    gfx::Node* blocker = nullptr;
    const Row rows[] = {
        {"a message box in the lobby", [&] { blocker = gfx::Node::create(); popups->addChild(blocker, 0, 499); },
         [&] { blocker->removeFromParent(); }, true},
        {"the mailbox", [&] { blocker = gfx::Node::create(); popups->addChild(blocker, 0, 124); },
         [&] { blocker->removeFromParent(); }, true},
        {"not logged in", [] { cSingleton<cGlobal>::sharedClass()->setIsLogin(false); },
         [] { cSingleton<cGlobal>::sharedClass()->setIsLogin(true); }, true},
        // The queue does not even activate; the end of the tutorial activates it.
        {"a high-priority tutorial", [&] { ASSERT_TRUE(testsupport::runIdleTutorialScript(scripts)); },
         [&] {
             scripts.CloseScript(false);
             // The insert during the tutorial left the queue inactive, so closing the script is
             // not enough. Without this call no tick would run and "held" would never appear.
             queue->activatePopupManager();
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The block must be in place before the insert, because inserting can run the first tick
        // at once and would put the popup on screen.
        row.block();
        queue->insertPopup(popup("held"), seq(30), cPopUpManager::POPUP_ANYWHERE);
        ticks(4);
        EXPECT_EQ(onScreen(), "");
        EXPECT_EQ(queue->isActive(), row.activeWhileBlocked);
        row.unblock();
        ticks(1);
        EXPECT_EQ(onScreen(), "held") << "at the first tick after";
        queue->removeBySequence(seq(30));
        EXPECT_EQ(onScreen(), "") << "removing a shown popup takes it off the screen";
        // Gives the emptied queue one more tick before the next row sets up its own block.
        ticks(1);
    }

    // A message box only holds the queue up in the lobby.
    show(SCENE_GACHA);
    popups->addChild(gfx::Node::create(), 0, 499);
    // No ticks are stepped here: the tag 499 box does not count outside the lobby, so the insert
    // itself already shows the popup.
    queue->insertPopup(popup("shop"), seq(30), SCENE_GACHA);
    EXPECT_EQ(onScreen(), "shop");
}

TEST_F(PopupQueueTest, TheGameLoginAndLoadingScenesShowNothingUntilAnAllowedSceneIsCurrent) {
    for (SCENE id : {SCENE_INGAME, SCENE_LOGIN}) {
        SCOPED_TRACE(id);
        show(id);
        // The insert is accepted although the scene allows no popups. The popup waits in an
        // inactive queue, and ticks do not change that.
        queue->insertPopup(popup("later"), seq(40), cPopUpManager::POPUP_ANYWHERE);
        EXPECT_FALSE(queue->isActive());
        ticks(2);
        EXPECT_EQ(onScreen(), "");
        // Activation in an allowed scene shows the waiting popup at once, which is why no ticks
        // are needed before the check.
        show(SCENE_GACHA);
        EXPECT_EQ(onScreen(), "later") << "anywhere: the next allowed scene";
        // This also takes the popup on screen off its layer, so the next scene in the loop starts
        // with an empty queue and an empty layer.
        queue->removeAllPopup();
        EXPECT_EQ(queue->getQueuedCount(), 0u);
        EXPECT_EQ(onScreen(), "");
    }
}

TEST_F(PopupQueueTest, ASceneChangeTakesTheShownPopupAndDropsSingleScenePopups) {
    bool shownGone = false;
    WatchedNode* shown = WatchedNode::make(&shownGone);
    queue->insertPopup(shown, seq(20), SCENE_LOBBY);
    // From here the node lives only through the queue and the layer, so shownGone proves that both
    // let go of it.
    shown->release();  // the queue holds it now
    queue->insertPopup(popup("stay"), seq(21), SCENE_GACHA, false, ePopupOption_SingleScene);
    queue->insertPopup(popup("kept"), seq(22), SCENE_GACHA);
    // A WatchedNode is given no name, so onScreen() could not identify it; the pointers are
    // compared instead.
    EXPECT_EQ(popups->getChildByTag(89), shown);
    show(SCENE_MYITEMMAIN);
    EXPECT_TRUE(shownGone) << "deactivation removed and released the shown popup";
    // Three were queued and the shown one was released, so 2 are left. The single-scene popup is
    // still among them: a scene change through show() does not drop it, only the separate call
    // below does.
    EXPECT_EQ(queue->getQueuedCount(), 2u);
    queue->clearSingleScenePopup();  // what a change to any scene but the lobby does
    EXPECT_EQ(queue->getQueuedCount(), 1u);
    EXPECT_EQ(queue->getChildBySequence(seq(21)), nullptr);
    show(SCENE_GACHA);
    EXPECT_EQ(onScreen(), "kept");

    // The queue's end releases what it still holds.
    bool queuedGone = false;
    WatchedNode* queued = WatchedNode::make(&queuedGone);
    queue->insertPopup(queued, seq(50), SCENE_LOBBY);
    queued->release();
    cSingleton<cPopUpManager>::purgeSharedClass();
    // The old pointer dangles after the purge. The new queue is fetched so that the member is
    // valid again for the teardown.
    queue = cSingleton<cPopUpManager>::sharedClass();
    EXPECT_TRUE(queuedGone);
}

}  // namespace
