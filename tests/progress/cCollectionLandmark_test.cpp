// @file Tests of the landmark collection: a landmark through its states (registration, refusal, time-out,
// registered, reward-ready, claimed and its effect), focus and dimming across slots and objects, and the slots'
// progress balloon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionFixture.h"
#include "progress/cCollectionAchievementRewardPopup.h"
#include "progress/cCollectionLandMarkRewardinterface.h"
#include "host/render/Q7Log.h"
#include "progress/cLandmarkCollectionObject.h"
#include "script/CScriptMgr.h"
#include "support/SentRecord.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cSimpleBalloon.h"
#include "support/ProbeRecorder.h"

namespace {

using nettest::Fields;

// Drives the collection scene for achievement 5 through its slots, the objects in its case and its
// reward panel, with faked server answers and stepped time. Tests that open the scene set the
// records first, because start(1) builds the slots and objects from them. From there a press
// changes local state or sends a message, receive() plays the server's answer, and step() lets
// delays and effects run out. The helpers look their nodes up again on each call, so they also
// hold after the scene is left and started again.
class LandmarkCollectionTest : public collectiontest::CollectionFixture {
protected:
    // Null when the book has no landmark case, which is the expected result when the case's file
    // is refused.
    cCollectionLandMarkBoxItem* box() { return dynamic_cast<cCollectionLandMarkBoxItem*>(book()->getBoxItem()); }
    /// The landmark object in case place 1 to 6, or null.
    cLandmarkCollectionObject* object(int position) {
        // The place number is appended as it is, so 1 gives "<layer>landmark001"; the fixed "00"
        // fits one-digit places only.
        gfx::Node* place = box() ? box()->getControl("<layer>landmark00" + std::to_string(position)) : nullptr;
        // An empty place gives null as well, and the tests read that as "not registered yet".
        return place ? dynamic_cast<cLandmarkCollectionObject*>(place->getChildByTag(cLandmarkCollectionObject::kTag))
                     : nullptr;
    }
    cCollectionLandMarkRewardinterface* panel() {
        gfx::Node* host = book()->getControl("<layer>reward");
        return host ? dynamic_cast<cCollectionLandMarkRewardinterface*>(host->getChildByTag(9999)) : nullptr;
    }
    // An ASSERT in a helper leaves only the helper: a failed press is reported, but the calling
    // test runs on. The return type must stay void for these macros to compile.
    static void press(CCQ7UILayer* layer, const char* command) {
        ASSERT_NE(layer, nullptr) << command;
        ASSERT_TRUE(layer->sendCommand(command)) << command;
    }
    // A null layer or a missing control counts as not shown, so EXPECT_FALSE(shown(...)) does not
    // prove that the control exists.
    bool shown(CCQ7UILayer* layer, const char* name) {
        gfx::Node* control = layer ? layer->getControl(name) : nullptr;
        return control && control->isVisible();
    }
    int count(int id) const {
        int n = 0;
        // The comparison adds 0 or 1 per message. The total runs from the last
        // clearSentMessages(), so tests clear first when they want the effect of one press.
        for (const auto& sent : net->getSentMessages()) n += sent.id == id;
        return n;
    }
};

// One continuous scenario: each part starts from the state the part before it left, so steps can't
// be reordered or dropped singly.
TEST_F(LandmarkCollectionTest, ALandmarkIsRegisteredRefusedTimedOutAndFinallyRewarded) {
    // Landmark 11 is achieved (state 1) while 12 and 13 are registered (state 2). That single gap
    // is what keeps the reward button hidden at first.
    setRecords({Record(5, 11, 1, 5), Record(5, 12, 2, 5), Record(5, 13, 2, 5)});
    start(1);
    ASSERT_EQ(scene()->getCurrentGroup(), 5);
    ASSERT_NE(slot(1), nullptr);
    EXPECT_EQ(slot(1)->getSlotState(), 1);
    EXPECT_TRUE(shown(slot(1), "<scene>checkbox_bg"));
    EXPECT_EQ(slot(2)->getSlotState(), 2);
    EXPECT_TRUE(shown(slot(2), "<scene>received"));
    EXPECT_EQ(object(1), nullptr) << "an achieved landmark is not in the case yet";
    ASSERT_NE(object(2), nullptr);
    EXPECT_EQ(object(2)->getState(), eCollectionObjectState_Normal);
    ASSERT_NE(panel(), nullptr);
    EXPECT_FALSE(shown(panel(), "<btn>btn_reward")) << "not every landmark is registered";

    // The server refuses: its answer keeps the landmark achieved, and the slot takes that state again.
    press(slot(1), "<btn>landmark_bg");
    EXPECT_EQ(slot(1)->getSlotState(), cCollectionLandmarkSlot::kStatePending);
    receive(25121, Fields().i32(5).i32(11).i32(1));
    EXPECT_EQ(slot(1)->getSlotState(), 1);
    // 2.2 s is just past the slot's 2.1 s delay after an answer; a press made sooner would be
    // dropped. The log is then cleared so that the count of 15077 below covers only the next
    // request.
    step(2.2f);  // the answer's command delay on the slot
    net->clearSentMessages();

    // A request that is never answered gives up after 20 s; taps meanwhile do nothing.
    press(slot(1), "<btn>landmark_bg");
    EXPECT_EQ(slot(1)->getSlotState(), cCollectionLandmarkSlot::kStatePending);
    // Waiting a second gets past the short delay between presses, so it is the pending state that
    // has to stop the next tap.
    step(1.0f);
    press(slot(1), "<btn>landmark_bg");
    EXPECT_EQ(count(15077), 1);
    // 1.0 + 18.5 = 19.5 s since the press, still inside the 20 s limit; the further 1.0 s makes
    // 20.5 s and crosses it.
    step(18.5f);
    EXPECT_EQ(slot(1)->getSlotState(), cCollectionLandmarkSlot::kStatePending);
    step(1.0f);
    EXPECT_EQ(slot(1)->getSlotState(), 1) << "back to its state after 20 s";

    // A reconnect gives up too.
    press(slot(1), "<btn>landmark_bg");
    scene()->ReconnectAfterProcess();
    EXPECT_EQ(slot(1)->getSlotState(), 1);

    // Registered: the answer refreshes the slot, the object appears in the case, the reward becomes ready.
    press(slot(1), "<btn>landmark_bg");
    receive(25121, Fields().i32(5).i32(11).i32(2));
    // The answer has to reach the stored record as well as the slot on screen, so both are
    // checked.
    EXPECT_EQ(global()->GetUserCollectionAchievement(5, 11)->nState, 2);
    EXPECT_EQ(slot(1)->getSlotState(), 2);
    EXPECT_FALSE(shown(slot(1), "<scene>received")) << "the achievement is reward-ready";
    ASSERT_NE(object(1), nullptr);
    EXPECT_EQ(object(1)->getState(), eCollectionObjectState_Appear);
    ASSERT_NE(object(1)->getPicture(), nullptr);
    EXPECT_FALSE(object(1)->getPicture()->isVisible());
    // The picture returns at 1.2 - 0.8 = 0.4 s, so 0.5 s is enough to see it, and the state is
    // Normal by then although the effect has 0.7 s left.
    step(0.5f);  // the effect lasts 1.2 s; the picture is back 0.8 s before its end
    EXPECT_TRUE(object(1)->getPicture()->isVisible());
    EXPECT_EQ(object(1)->getState(), eCollectionObjectState_Normal);
    EXPECT_TRUE(shown(panel(), "<btn>btn_reward"));
    // The second half lets the check pass with a layout that has no such control, for which
    // shown() is false.
    EXPECT_TRUE(shown(panel(), "<_scene>newReward") || !panel()->getControl("<_scene>newReward"));

    // Claimed: 15076, then the answer plays the completion effect and opens the reward popup after it.
    step(2.5f);  // the slot's 2.1 s answer delay
    net->clearSentMessages();
    press(panel(), "<btn>btn_reward");
    EXPECT_EQ(count(15076), 1);
    receive(25120, Fields().i32(5));
    gfx::Node* glassB = box()->getControl("<layer>eft_glass_B");
    ASSERT_NE(glassB, nullptr);
    EXPECT_EQ(glassB->getChildrenCount(), 1u) << "the completion effect plays";
    cUiPopupLayer* popups = manager->getCurScenePopupLayer();
    // Searches afresh on each call and picks by type, since the popup layer may hold other
    // children. It is used both before and after the popup opens.
    auto findPopup = [&] {
        for (gfx::Node* child : popups->getChildren())
            if (auto* popup = dynamic_cast<cCollectionAchievementRewardPopup*>(child)) return popup;
        // The cast is needed for the lambda's return type: a bare nullptr would deduce a different
        // type from the return above and not compile.
        return static_cast<cCollectionAchievementRewardPopup*>(nullptr);
    };
    EXPECT_EQ(findPopup(), nullptr);
    // The null result just before this step shows that the popup doesn't open with the answer
    // itself, only once the effect has had its time.
    step(1.6f);
    ASSERT_NE(findPopup(), nullptr) << "after the effect's length";
    EXPECT_EQ(findPopup()->getAchievementID(), 5);

    // Rewarded (state 3 from the server): the case is drawn completed on the next visit.
    receive(25119, Fields().u16(3).rec(Record(5, 11, 3)).rec(Record(5, 12, 3)).rec(Record(5, 13, 3)));
    // The scene is left and started again because the completed look is expected on entry, from
    // the records just received.
    scene()->EndScene();
    start(1);
    EXPECT_EQ(scene()->getCurrentGroup(), 5) << "no news: the last achievement seen";
    EXPECT_EQ(box()->getControl("<layer>front")->getChildrenCount(), 1u);
    EXPECT_EQ(box()->getControl("<layer>back")->getChildrenCount(), 1u);
    EXPECT_FALSE(shown(panel(), "<btn>btn_reward"));
}

// The row is changed before start(1), since the case is built from it there. Refusal shows in two
// ways: no case in the book, and a log line with the path.
TEST_F(LandmarkCollectionTest, ACaseWhoseRowNamesItsFileWithAStepOutOfTheResourcesIsNotBuilt) {
    // The case's own file named through a ".." step, which would resolve to it (the other tests open it plainly).
    auto* row = const_cast<_ACHIEVEMENT_INFO_DATA*>(global()->getAchievementInfoData(5));
    ASSERT_NE(row, nullptr);
    setRecords({Record(5, 11, 1, 5)});
    // strncpy fills the rest of the field with zeros, but adds no terminator to a text that fills
    // it, so the path must stay shorter than szSprName.
    std::strncpy(row->szSprName, "spr/../spr/case.q7spr", sizeof(row->szSprName));
    // Capturing has to begin before start(1), as the refusal is logged while the scene is being
    // built.
    Q7LogCapture::Start();
    start(1);
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    EXPECT_EQ(box(), nullptr) << "refused";
    // Only the path is searched for, so the wording of the log line may change without breaking
    // the test.
    bool logged = false;
    for (const std::string& line : lines) logged = logged || line.find("spr/../spr/case.q7spr") != std::string::npos;
    EXPECT_TRUE(logged) << "the refusal names the file";
}

TEST_F(LandmarkCollectionTest, APressWithinTheCommandDelayIsDroppedAndTheTutorialHearsOnlyThePressesTaken) {
    CScriptMgr tutorial;
    // With all three landmarks at state 2, the reward button is ready at once and every place has
    // an object to tap.
    setRecords({Record(5, 11, 2), Record(5, 12, 2), Record(5, 13, 2)});
    start(1);
    ASSERT_TRUE(shown(panel(), "<btn>btn_reward"));
    ASSERT_NE(object(1), nullptr);

    // Two quick taps on the reward button before the server answers claim it once.
    press(panel(), "<btn>btn_reward");
    press(panel(), "<btn>btn_reward");
    EXPECT_EQ(count(15076), 1);
    // 0.35 s outlasts the command delay, so the next press is taken; the repeat that follows each
    // first tap comes with no step between and is dropped.
    step(0.35f);
    press(object(1), "<btn>blank");
    press(object(1), "<btn>blank");
    EXPECT_EQ(object(1)->getState(), eCollectionObjectState_Focus) << "the second tap would drop the focus";
    step(0.35f);

    receive(25120, Fields().i32(5));
    step(1.6f);
    // The handle keeps the popup alive for the second press below, even if "<btn>ok" takes it off
    // its layer.
    gfx::RefPtr<cCollectionAchievementRewardPopup> popup;
    for (gfx::Node* child : manager->getCurScenePopupLayer()->getChildren())
        if (auto* found = dynamic_cast<cCollectionAchievementRewardPopup*>(child)) popup = found;
    ASSERT_TRUE(popup);
    press(popup.get(), "<btn>ok");
    press(popup.get(), "<btn>close");
    // Six presses were made, in three quick pairs, and only the first of each pair is reported:
    // "<btn>close" is missing because it came right after "<btn>ok".
    EXPECT_EQ(testprobe::tutorialCalls().commands, (std::vector<std::string>{"<btn>btn_reward", "<btn>blank", "<btn>ok"}));
}

TEST_F(LandmarkCollectionTest, TheRewardPopupsItemEffectPlaysAfterItsTracksStartTime) {
    Q7SprWriter result;
    result.sheet(8, 8);
    result.multiScene("Eft_Reward_On_Storymode", 1000).bound(0, {0, 0}, {20, 20});
    // The layout must be written before the popup is created, because the popup takes its effect
    // layer and track from it.
    ASSERT_TRUE(writeSpr("spr/pop_result.q7spr", result));
    gfx::RefPtr<cCollectionAchievementRewardPopup> popup(create_func<cCollectionAchievementRewardPopup>::create(5));
    ASSERT_TRUE(popup);
    manager->getCurScenePopupLayer()->addChild(popup.get());
    gfx::Node* effect = popup->getControl("<layer>eft_item_1");
    ASSERT_NE(effect, nullptr);
    // Lets anything the popup started by itself play out; emptying the layer then makes the counts
    // below start from zero.
    step(0.5f);
    effect->removeAllChildren();
    // Called twice on purpose: both calls wait for the same start time, and only one effect may
    // remain. Nothing is there at 0.2 s and one child at 0.4 s, so the start lies between them.
    popup->setItemEffect();
    popup->setItemEffect();
    step(0.2f);
    EXPECT_EQ(effect->getChildrenCount(), 0u) << "waits for the track's start";
    step(0.2f);
    EXPECT_EQ(effect->getChildrenCount(), 1u) << "one effect: the layer is emptied before each";
}

TEST_F(LandmarkCollectionTest, FocusMovesAcrossSlotsAndObjectsAndDimsTheOthers) {
    // Landmarks 11 and 12 are registered and have objects to focus or dim; 13 is only achieved, so
    // its slot must come through the focus change untouched.
    setRecords({Record(5, 11, 2), Record(5, 12, 2), Record(5, 13, 1)});
    start(1);
    ASSERT_NE(object(1), nullptr);
    ASSERT_NE(object(2), nullptr);
    press(object(1), "<btn>blank");
    EXPECT_EQ(object(1)->getState(), eCollectionObjectState_Focus);
    EXPECT_EQ(object(2)->getState(), eCollectionObjectState_Dim);
    EXPECT_TRUE(slot(1)->isFocused());
    EXPECT_TRUE(shown(slot(1), "<btn>landmark_bg2"));
    EXPECT_FALSE(slot(2)->isFocused());
    EXPECT_EQ(slot(3)->getSlotState(), 1) << "an achieved slot keeps its glow";
    // Long enough for the cover's 0.2 s fade and for the delay between presses, so the next tap is
    // accepted.
    step(0.35f);
    EXPECT_EQ(object(2)->getPicture()->getOpacity(), cLandmarkCollectionObject::kDimOpacity);
    EXPECT_EQ(box()->getCoverAlpha(), 0) << "the cover faded out in 0.2 s";

    // The slot of the other landmark takes the focus over.
    press(slot(2), "<btn>landmark_bg2");
    EXPECT_TRUE(slot(2)->isFocused());
    EXPECT_FALSE(slot(1)->isFocused());
    EXPECT_EQ(object(2)->getState(), eCollectionObjectState_Focus);
    EXPECT_EQ(object(1)->getState(), eCollectionObjectState_Dim);
    step(0.35f);

    // Tapping the focused one again drops the focus everywhere.
    press(object(2), "<btn>blank");
    EXPECT_EQ(object(2)->getState(), eCollectionObjectState_Normal);
    EXPECT_EQ(object(1)->getState(), eCollectionObjectState_Normal);
    EXPECT_FALSE(slot(2)->isFocused());
    step(0.3f);
    EXPECT_EQ(object(1)->getPicture()->getOpacity(), 255);
    EXPECT_EQ(box()->getCoverAlpha(), 255);
}

TEST_F(LandmarkCollectionTest, AnUnachievedSlotShowsItsProgressInABalloon) {
    setRecords({Record(5, 11, 0, 3), Record(5, 12, 2, 5)});
    start(1);
    // Landmark 11 has a record with progress 3, giving "3/5". Landmark 13 has no record at all, so
    // its slot must fall back to state 0 and progress 0, giving "0/5".
    const struct {
        int position;
        std::string text;
    } rows[] = {{1, "3/5 Pier"}, {3, "0/5 blk13"}};
    for (const auto& row : rows) {
        cCollectionLandmarkSlot* item = slot(row.position);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getSlotState(), 0);
        press(item, "<btn>landmark_bg_d");
        auto* balloon = dynamic_cast<cSimpleBalloon*>(manager->getCurScene()->getChildByTag(695));
        ASSERT_NE(balloon, nullptr) << row.position;
        CCQ7Font* body = balloon->getControlAsCCQ7Font("<_text>body");
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(std::string(body->getText().c_str()), row.text) << row.position;
        // Removed so that the lookup by tag 695 in the next round can't find this balloon again.
        balloon->removeFromParentAndCleanup(true);
        step(0.4f);
    }
}

}  // namespace
