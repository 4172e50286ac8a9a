// @file Tests of the cube queue: slot states from the cube records, the rebuild, the timer and the slot commands.
#include "items/magicBeanLayer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "CubeQueueFixture.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cCubeItem.h"
#include "data/cInventory.h"
#include "host/engine/Clock.h"
#include "items/V49ChestOpenPopup.h"
#include "items/magicBeanGrowthReqPopup.h"
#include "items/newMagicBeanEffectLayer.h"
#include "net/WireBytes.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords_events.h"
#include "text/UtilTablesFixture.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"

namespace {

using CubeQueueTest = itemstest::CubeQueueFixture;

// The arguments of hold are the cube's uid, its slot and its open time. An open time of 0 means
// waiting (state 2), one still ahead of the clock means growing (state 4), and one already passed
// means ready (state 6). The icon's scene name must change along with the state.
TEST_F(CubeQueueTest, SlotStatesFollowTheCubeRecords) {
    hold(1, 0, 0);                           // waiting
    hold(2, 1, kNow + 600);                  // growing
    hold(3, 2, kNow - 5);                    // ready
    hold(4, -1, 0);                          // not queued
    magicBeanLayer* layer = shown();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(magicBeanLayer::displayLayer, layer);
    const struct {
        int64_t uid;
        int state;
        const char* icon;
    } rows[] = {{1, 2, "seed"}, {2, 4, "idle"}, {3, 6, "touch"}};
    for (const auto& row : rows) {
        magicBeanSlotLayer* view = layer->getItembyIndex(row.uid);
        ASSERT_NE(view, nullptr) << row.uid;
        EXPECT_EQ(view->getState(), row.state) << row.uid;
        // The icon is looked up by tag under the cube control. The cast gives null both for a
        // missing child and for a child of another type, so the assertion below covers the two
        // cases.
        auto* icon = dynamic_cast<CCQ7Sprite*>(view->getControl("<_layer>cube")->getChildByTag(360));
        ASSERT_NE(icon, nullptr) << row.uid;
        EXPECT_EQ(icon->getMultiSceneName(), row.icon) << row.uid;
    }
    EXPECT_EQ(layer->getItembyIndex(4), nullptr) << "a cube with a negative slot has no view";
    EXPECT_NE(layer->getItembyIndex(3)->getChildByTag(magicBeanSlotLayer::kTagReadyEffect), nullptr)
        << "a ready cube glows at once";
    EXPECT_EQ(layer->getItembyIndex(1)->getChildByTag(magicBeanSlotLayer::kTagReadyEffect), nullptr);
    // displayLayer is a static pointer to the layer on show. It must go back to null when the
    // layer leaves its parent, or later users of the pointer would reach a layer that is gone.
    layer->removeFromParent();
    EXPECT_EQ(magicBeanLayer::displayLayer, nullptr);
}

// A plain subtraction of clock from open time leaves the int64 range in both rows: INT64_MAX -
// INT64_MIN cannot be represented. The state and checkOpenTime must therefore still come out right
// where a wrapped difference would have the wrong sign.
TEST_F(CubeQueueTest, OpenTimesAndClocksAtTheEndsOfTheRange) {
    const struct {
        const char* name;
        int64_t uid, clock, open;
        int state;
    } rows[] = {
        {"an open time at the top, a clock at the bottom", 2, INT64_MIN, INT64_MAX, 4},
        {"an open time at the bottom, a clock at the top", 3, INT64_MAX, INT64_MIN, 6},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        cSingleton<cGlobal>::sharedClass()->setServerTime(row.clock);
        // Both rows use slot 1 but different uids, so without this the cube of the first row would
        // still occupy the slot in the second.
        inventory()->ClearCubeItemList();
        hold(row.uid, 1, row.open);
        magicBeanLayer* layer = shown();
        ASSERT_NE(layer, nullptr);
        magicBeanSlotLayer* view = layer->getItembyIndex(row.uid);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(row.state, view->getState());
        EXPECT_EQ(row.state == 4, view->checkOpenTime());
        layer->removeFromParent();
    }
}

// One growing cube is enough to lock the others. Cubes 1 and 2 have an open time of 0 and would
// each be free to start, but cube 3 still has 600 s to go, so they show the lock text in place of
// the start hint.
TEST_F(CubeQueueTest, WhileACubeGrowsTheWaitingCubesShowTheLockAndNoStartHint) {
    hold(1, 0, 0);
    hold(2, 1, 0);
    hold(3, 2, kNow + 600);
    magicBeanLayer* layer = shown();
    ASSERT_NE(layer, nullptr);
    for (int64_t uid : {1, 2}) {
        magicBeanSlotLayer* view = layer->getItembyIndex(uid);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->getControl("<_text>lock")->isVisible()) << uid;
        EXPECT_FALSE(view->getControl("<scene>Tab")->isVisible()) << uid;
    }
}

TEST_F(CubeQueueTest, TheTimerTurnsAGrowingCubeReady) {
    hold(2, 1, kNow + 2);
    magicBeanLayer* layer = shown();
    ASSERT_NE(layer, nullptr);
    magicBeanSlotLayer* view = layer->getItembyIndex(2);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->checkOpenTime());
    // The clock moves one second past the open time and no frame is stepped. The call to
    // checkOpenTime itself therefore has to switch the slot from state 4 to 6, besides returning
    // false.
    gfx::Clock::setWallSeconds(kNow + 3);
    EXPECT_FALSE(view->checkOpenTime()) << "the open time is reached";
    EXPECT_EQ(view->getState(), 6);
}

TEST_F(CubeQueueTest, TheJumpInWaitsShowsLandsHomeAndThenReEvaluatesTheState) {
    hold(2, 1, kNow + 2);
    magicBeanLayer* layer = shown();
    ASSERT_NE(layer, nullptr);
    magicBeanSlotLayer* view = layer->getItembyIndex(2);
    ASSERT_NE(view, nullptr);
    gfx::Node* cube = view->getControl("<_layer>cube");
    ASSERT_NE(cube, nullptr);
    // The home position has to be read before the jump starts, because jumpAnimationStart moves
    // the cube by the given offset at once.
    const gfx::Vec2 home = cube->getPosition();
    // Hidden beforehand, so that the later visible cube proves that the jump showed it and that it
    // was not simply left visible.
    cube->setVisible(false);
    view->jumpAnimationStart(0.1f, gfx::Vec2(30, 40));
    EXPECT_FLOAT_EQ(cube->getPosition().x, home.x + 30);
    EXPECT_FLOAT_EQ(cube->getPosition().y, home.y + 40);
    gfx::Clock::setWallSeconds(kNow + 3);  // the cube is grown before the jump ends
    gfx::test::stepFrame(0.05f);
    EXPECT_FALSE(cube->isVisible()) << "hidden during the delay";
    EXPECT_FLOAT_EQ(cube->getPosition().y, home.y + 40);
    EXPECT_EQ(view->getState(), 4);
    // With the first frame this makes 0.2 s, past the 0.1 s delay but still inside the jump. The
    // open time has already passed, yet the state must stay 4 so that the slot does not change its
    // look in mid-air.
    gfx::test::stepFrames(3, 0.05f);
    EXPECT_TRUE(cube->isVisible()) << "shown once the delay passed";
    EXPECT_EQ(view->getState(), 4) << "re-evaluated only at the end";
    // Twelve more frames bring the total to 0.8 s, by which time the jump has ended, the cube is
    // exactly at home again and the state has been worked out anew.
    gfx::test::stepFrames(12, 0.05f);
    EXPECT_FLOAT_EQ(cube->getPosition().x, home.x);
    EXPECT_FLOAT_EQ(cube->getPosition().y, home.y);
    EXPECT_EQ(view->getState(), 6);
}

TEST_F(CubeQueueTest, AChangeOfThePlayersInfoChecksTheGrowingCubes) {
    hold(2, 1, kNow + 2);
    magicBeanLayer* layer = shown();
    ASSERT_NE(layer, nullptr);
    gfx::Clock::setWallSeconds(kNow + 3);
    // No frame is stepped between the clock change and the check, so the callback alone must bring
    // the slot to state 6.
    cSceneManager::sharedClass()->runMyInfoCallbackFunc();
    EXPECT_EQ(layer->getItembyIndex(2)->getState(), 6) << "without waiting for the slot's timer";
    layer->removeFromParent();
    EXPECT_EQ(cSceneManager::sharedClass()->getMyInfoCallbackCount(), 0u) << "the queue left the callbacks";
}

TEST_F(CubeQueueTest, TheChestJustWonFliesIntoItsSlotOnTheEffectsTimings) {
    // The option must be set before the layer is shown. It is overwritten straight after, and the
    // slot still starts in state 1, so the layer takes the chest's uid while it is being built.
    cNavigationSystem::sharedClass()->setSceneOptionData(magicBeanLayer::kOptionWonChest, kWon);  // the game's chest
    hold(5, 0, 0, kWon, true);
    magicBeanLayer* layer = shown();
    cNavigationSystem::sharedClass()->setSceneOptionData(magicBeanLayer::kOptionWonChest, "");
    ASSERT_NE(layer, nullptr);
    magicBeanSlotLayer* view = layer->getItembyIndex(5);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getState(), 1);
    auto* icon = dynamic_cast<CCQ7Sprite*>(view->getControl("<_layer>cube")->getChildByTag(360));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isVisible()) << "hidden until it has flown in";
    cUiPopupLayer* popups = cSceneManager::sharedClass()->getCurScenePopupLayer();
    // The effect is looked up afresh at each check, because it removes itself at the end and a
    // stored pointer would then be stale.
    auto effect = [popups]() {
        return dynamic_cast<newMagicBeanEffectLayer*>(popups->getChildByTag(newMagicBeanEffectLayer::kTag));
    };
    step(0.9f);
    EXPECT_EQ(effect(), nullptr) << "a second after the slot is made";
    step(0.15f);
    ASSERT_NE(effect(), nullptr);
    EXPECT_FLOAT_EQ(effect()->getFlyTime(), 0.3f) << "the effect's own tracks";
    EXPECT_FLOAT_EQ(effect()->getEndTime(), 0.5f);
    EXPECT_EQ(effect()->getLocalZOrder(), -1);
    // The clock now stands at 1.45 s. The effect began about 1 s in, so its 0.3 s flight is over
    // but its 0.5 s end time is not. The slot must follow the end time, which the next step to 1.6
    // s passes.
    step(0.4f);
    EXPECT_EQ(view->getState(), 1) << "the slot waits for the end of the flight";
    step(0.15f);
    EXPECT_EQ(view->getState(), 2) << "arrived: a waiting cube";
    ASSERT_NE(effect(), nullptr) << "the arrival sprite plays";
    step(1.05f);
    EXPECT_EQ(effect(), nullptr) << "removed after the arrival sprite";
}

TEST_F(CubeQueueTest, SlotCommandsOpenAReadyCubeOrShowTheEmptySlotBalloon) {
    hold(3, 2, kNow - 5);
    bool allowed = false;
    magicBeanLayer* layer = shown();
    ASSERT_NE(layer, nullptr);
    // The guard captures the flag by reference, so changing allowed below takes effect without
    // setting the guard again.
    layer->setCommandGuard([&allowed] { return allowed; });
    layer->OnCommand(nullptr, const_cast<char*>("<btn>queue3"));
    EXPECT_TRUE(sentBodies(10029).empty()) << "the continuation check refuses";
    allowed = true;
    layer->OnCommand(nullptr, const_cast<char*>("<btn>queue3"));
    ASSERT_EQ(sentBodies(10029).size(), 1u);
    // The expected body is the cube's uid as an int64 and then a zero byte. Comparing the whole
    // body also fixes the width and order of the fields.
    nettest::Fields body;
    body.i64(3).u8(0);
    EXPECT_EQ(sentBodies(10029)[0], body.str());

    V49ChestOpenPopup::openRequestTime = kNow - 2;
    layer->OnCommand(nullptr, const_cast<char*>("<btn>queue1"));
    EXPECT_EQ(cSceneManager::sharedClass()->getCurScene()->getChildByTag(magicBeanLayer::kTagBalloon), nullptr)
        << "no balloon within 3 s of an open request";
    // openRequestTime is shared by the whole class, so it is put back to 0 to end the waiting
    // time. The same command then shows the balloon, which hangs on the current scene and not on
    // the layer.
    V49ChestOpenPopup::openRequestTime = 0;
    layer->OnCommand(nullptr, const_cast<char*>("<btn>queue1"));
    EXPECT_NE(cSceneManager::sharedClass()->getCurScene()->getChildByTag(magicBeanLayer::kTagBalloon), nullptr);
}

TEST_F(CubeQueueTest, TheGrowthRequestRefusesAndStartsAWaitingCube) {
    hold(1, 0, 0);
    hold(3, 2, kNow - 5);
    magicBeanLayer* layer = shown();
    ASSERT_NE(layer, nullptr);
    gfx::Node* popups = cSceneManager::sharedClass()->getCurScenePopupLayer();
    magicBeanSlotLayer* waiting = layer->getItembyIndex(1);
    ASSERT_NE(waiting, nullptr);
    // Exactly 3 s after the last open request is still too early, so the limit itself belongs to
    // the refused range.
    V49ChestOpenPopup::openRequestTime = kNow - 3;
    EXPECT_EQ(create_func<magicBeanGrowthReqPopup>::create(waiting, false, popups), nullptr) << "within 3 s";
    // With the waiting time out of the way, the refusal of the ready cube below cannot be blamed
    // on the recent request.
    V49ChestOpenPopup::openRequestTime = 0;
    EXPECT_EQ(create_func<magicBeanGrowthReqPopup>::create(layer->getItembyIndex(3), true, popups), nullptr)
        << "a ready cube";

    layer->OnCommand(nullptr, const_cast<char*>("<btn>queue1"));
    auto* popup = dynamic_cast<magicBeanGrowthReqPopup*>(popups->getChildByTag(magicBeanGrowthReqPopup::kTag));
    ASSERT_NE(popup, nullptr) << "a waiting cube opens the start request";
    EXPECT_FALSE(popup->isOpenNow());
    EXPECT_EQ(create_func<magicBeanGrowthReqPopup>::create(waiting, false, popups), nullptr) << "one at a time";
    // Confirming sends 10028 with the uid, an int32 of 0 and a zero byte, whereas opening a cube
    // goes out as 10029.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>OK"));
    ASSERT_EQ(sentBodies(10028).size(), 1u);
    nettest::Fields body;
    body.i64(1).i32(0).u8(0);
    EXPECT_EQ(sentBodies(10028)[0], body.str());
}

TEST_F(CubeQueueTest, OpenAtOnceWithoutTheDiamondsSendsNothingAndStaysOpen) {
    hold(2, 1, kNow + 600);
    magicBeanLayer* layer = shown();
    ASSERT_NE(layer, nullptr);
    layer->OnCommand(nullptr, const_cast<char*>("<btn>queue2"));
    gfx::Node* popups = cSceneManager::sharedClass()->getCurScenePopupLayer();
    auto* popup = dynamic_cast<magicBeanGrowthReqPopup*>(popups->getChildByTag(magicBeanGrowthReqPopup::kTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpenNow());
    // The price must be above zero, or a player without diamonds could afford it and the refusal
    // below would prove nothing.
    EXPECT_GT(popup->getPrice(), 0);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>purchase"));
    EXPECT_TRUE(sentBodies(10029).empty()) << "the player holds no diamonds";
    EXPECT_EQ(popups->getChildByTag(magicBeanGrowthReqPopup::kTag), popup);
}

}  // namespace
