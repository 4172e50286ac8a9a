// Tests of the board's dice: the gauge power over the held time, the visible states, the odd/even buttons and
// menu tracking, the throws of the 3D dice, the boss and bomb sets, the control effect and the environment.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/engine/Touch.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/board/cDiceMenu.h"
#include "ingame/board/cDiceObject.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/cTervaniaMap.h"
#include "story/CStorySpecialStageModeManager.h"
#include "support/Q7SprWriter.h"
#include "support/SentRecord.h"
#include "text/RandomValue.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "support/StoryModeState.h"

namespace {

using namespace ingame_test;

/// A block that keeps its odd/even mark.
class MarkBlock : public CObjectBlock {
public:
    // The index is set before init() runs. The result is autoreleased, so the caller must keep a
    // reference, as the fixture does in its marks list.
    static MarkBlock* make(int index) {
        auto* block = new MarkBlock();
        block->m_nBlockIndex = index;
        block->init();
        block->autorelease();
        return block;
    }
    // Keeps just the latest on/off value and ignores the delay and the sender, so a test can read
    // the mark straight after the call.
    void BLOCK_EFFECT_ODD_EVEN(int, CMessengerObject*, bool on) override { marked = on; }
    bool marked = false;
};

/// The dice button files, the background with the button places, a plain board in a running scene (32 marking
/// blocks, the local token on block 5), the controller on the game scene, two odd/even charges of three.
class DiceBoardTest : public GameFlowFixture {
protected:
    // The order matters: the sprite files are written and the search path registered before
    // addBackground() loads a sprite through it, and the buttons come last because they take their
    // places from that background.
    void SetUp() override {
        GameFlowFixture::SetUp();
        // A failed ASSERT here leaves SetUp() early and skips the test body, but TearDown() still
        // runs. That is why TearDown() checks plain before using it.
        ASSERT_TRUE(tablesLoaded);
        sprites.reset(new testsupport::ScopedTempDir("diceboard"));
        for (const char* folder : {"/spr", "/model"}) ::mkdir((sprites->path() + folder).c_str(), 0755);
        std::vector<std::string> buttons;
        // Ten base names with three suffixes give 30 scene names, for example "Roll", "Roll_s" and
        // "Roll_d".
        for (const char* base : {"Roll", "Odd", "Even", "odd_roll", "even_roll", "booster_roll", "DiceMode_Roll",
                                 "BombMode_Roll", "front", "back"})
            for (const char* suffix : {"", "_s", "_d"}) buttons.push_back(std::string(base) + suffix);
        std::vector<std::string> withCounts = buttons;
        withCounts.push_back("Odd_Count");
        withCounts.push_back("Even_Count");
        writeFile("spr/GameBtnDiceBase.q7spr", withCounts, 500, 80);
        writeFile("spr/GameBtnDiceText.q7spr", buttons, 500, 80);
        writeFile("spr/GameBtnDiceAttack.q7spr", {"Roll_Adventure", "Roll_s_Adventure", "Roll_d_Adventure"}, 500, 80);
        // The gauge scenes last 1000 ms, so one full swing takes a second and a hold of 0.25 s is
        // a quarter of it. Changing this length changes the powers that the hold test expects.
        writeFile("spr/GameDiceGage.q7spr",
                  {"Gage", "Gage_tuto", "Gage_Adventure", "Gage_Back", "Gage_tuto_ef", "Gage_tuto_Adventure_ef",
                   "Control_eft", "Control_eft_arrow", "Eft_ArrowTouch", "Light_1"},
                  1000, 20);
        // These scenes last 400 ms, so the gather test can wait 0.5 s and find the success marks
        // already replaced by the idle ones.
        writeFile("spr/GameBtnDice.q7spr",
                  {"Border_1", "Border_2", "Border_3", "Border_4", "Eft_Border_2_success_F", "Eft_Border_2_idle_F",
                   "Eft_Border_2_success_B", "Eft_Border_2_idle_B", "Eft_Border_0_idle_F", "Eft_Border_0_idle_B"},
                  400, 20);
        // Totals 7 and 8 are the only ones with a number scene. A test that expects a number must
        // throw one of them, and other totals serve to check that none is shown.
        writeFile("spr/GameEffectDiceNum.q7spr",
                  {"number_7_n", "number_7_card_n", "number_8_double_n", "number_8_n", "text_control", "text_random"},
                  3000, 20);
        writeFile("spr/AdventureBossNum.q7spr", {"adv_weak_attack_success"}, 3000, 20);
        writeFile("spr/specialstage.q7spr", {"Bomb_Explosion_img"}, 500, 20);
        writeFile("spr/GameDiceEffect_Item.q7spr", {"Effect_ItemUse"}, 500, 20);
        q7spr::AseMesh mesh;
        mesh.name = "die";
        // Two opposite corners span a body 20 units wide, deep and high that stands on y = 0.
        mesh.vertices = {{-10, 0, -10}, {10, 20, 10}};
        ASSERT_TRUE(Q7SprWriter::writeText(sprites->path() + "/model/Dice_Default.ASE",
                                           q7spr::aseText(0, 10, 30, 160, {mesh})));
        Q7FileUtils::addSearchPath((sprites->path() + "/").c_str(), 0, 0);

        plain = CObjectBoard::create();
        // Replaces the fixture's recording board in the global pointer with a real one. TearDown()
        // puts the fixture's board back.
        g_pObjBoard = plain.get();
        runningScene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(runningScene.get());
        // The board must hang in the running scene, or the frames stepped by the tests would not
        // reach it.
        runningScene->addChild(plain.get());
        addBackground();
        scene->addChild(map.get(), CSceneGame::kMapProcessTag, CSceneGame::kMapProcessTag);

        // The global list is refilled with 32 marking blocks, where list position equals block
        // index. The marks list holds the references, so it must live as long as the global list
        // points at these blocks.
        g_pObjBlock.clear();
        for (int i = 0; i < 32; ++i) {
            marks.push_back(MarkBlock::make(i));
            g_pObjBlock.push_back(marks.back().get());
        }
        tokens[0]->setCurrentBlock(5);
        cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
        me->Ps.cDiceItemCnt = 2;
        me->Ps.cMaxDiceItemCnt = 3;
        // The local player's state is copied into seat 0 of the room, so code reading either
        // record starts from the same charges.
        room()->GetPlayerInfo(0)->Ps = me->Ps;
        plain->setOddEvenVisible(true);
        plain->createDiceBtn();
        // Drops whatever the setup sent, so message counts in the tests start at zero.
        net->clearSentMessages();
    }
    void TearDown() override {
        // The seed source, the special mode and the tutorial overlay are shared by the whole
        // process. They are reset here rather than in the tests, because this also runs after a
        // test that stopped at a failed ASSERT.
        RANDOM_VALUE::SetSeedSourceForTest(nullptr);
        storytest::SetSpecialModeType(0);
        hideTutorialOverlay();
        if (plain) plain->removeFromParent();
        // The global list is emptied and refilled with the fixture's blocks before the marking
        // blocks are released, so it never points at a destroyed block. The board pointer below
        // follows the same order.
        g_pObjBlock.clear();
        for (auto& block : blockObjects) g_pObjBlock.push_back(block.get());
        marks.clear();
        g_pObjBoard = board.get();
        plain.reset();
        runningScene.reset();
        Q7FileUtils::ClearSearchPath();
        GameFlowFixture::TearDown();
        // The folder goes last, once the board is gone and the search path no longer names it.
        sprites.reset();
    }
    /// Multi-scenes of `size` points with one cell, each `ms` long.
    void writeFile(const std::string& name, const std::vector<std::string>& scenes, unsigned ms, float size) {
        // One sheet and one cell scene serve all names in the file. Each name becomes a
        // multi-scene of its own that differs just in its name, which is what the tests compare.
        Q7SprWriter w;
        w.sheet(8, 8);
        w.scene("cell", ms).cell(0, 0, 8, 8, -1, 0);
        for (const std::string& scene : scenes) {
            auto& m = w.multiScene(scene, ms);
            m.bound(0, {0, 0}, {size, size});
            // Index 0 is the "cell" scene, the first one written above.
            m.track("<layer>body", 1).scene = 0;
        }
        ASSERT_TRUE(w.write(sprites->path() + "/" + name));
    }
    /// The background with the button places: dice at (1100, 100), odd at (1000, 200), even at (1200, 200).
    void addBackground() {
        Q7SprWriter w;
        w.sheet(8, 8);
        w.scene("cell", 500).cell(0, 0, 8, 8, -1, 0);
        auto& m = w.multiScene("game_bg", 500);
        m.bound(0, {0, 0}, {1560, 900});
        // Writes a 20 by 20 rectangle for the button's place and a second one, reaching half
        // points to each side, for its touch area. The top edge is y + half, as y grows upwards.
        auto place = [&m](const char* layer, const char* touch, float x, float y, float half) {
            m.track(layer, 4).setScript("", x - 10, y + 10, x + 10, y - 10);
            m.track(touch, 4).setScript("", x - half, y + half, x + half, y - half);
        };
        // The touch areas are x 1050 to 1150, y 50 to 150 for the dice, x 960 to 1040 for odd and
        // x 1160 to 1240 for even, both with y 160 to 240. They do not overlap, so a test point
        // hits at most one button.
        place("<layer>diceLayer", "<layer>diceTouch", 1100, 100, 50);
        place("<layer>oddLayer", "<layer>oddTouch", 1000, 200, 40);
        place("<layer>evenLayer", "<layer>evenTouch", 1200, 200, 40);
        ASSERT_TRUE(w.write(sprites->path() + "/spr/GameBoardBlockBase.q7spr"));
        CCQ7SpriteACT* background = CCQ7SpriteACT::spriteMultiSceneWithFile("spr/GameBoardBlockBase.q7spr", "game_bg");
        ASSERT_NE(background, nullptr);
        // Anchoring at the lower left corner makes background coordinates equal to board
        // coordinates, so the places above can be used directly as touch points.
        background->setAnchorPoint(gfx::Vec2(0, 0));
        plain->addChild(background, -100, 5041);
    }
    // Type 0 is the normal set, 1 the boss set and 2 the bomb set. The last two exist once a test
    // has created them.
    stDiceBtnInfo* info(int type = 0) const { return plain->getDiceBtnInfo(type); }
    /// A touch at a board point (the board is the world here).
    void touch(const char* phase, float x, float y) {
        // Each phase builds a new touch with the same id and calls the current set's menu
        // directly. What links began, moved and ended is therefore the item the menu itself
        // tracks. A phase name other than the three compared counts as a cancel.
        gfx::Touch t;
        t.setTouchInfo(1, x, y);
        cDiceMenu* menu = info(plain->getCurDiceType())->menu;
        if (std::strcmp(phase, "began") == 0) menu->onTouchBegan(&t, nullptr);
        else if (std::strcmp(phase, "moved") == 0) menu->onTouchMoved(&t, nullptr);
        else if (std::strcmp(phase, "ended") == 0) menu->onTouchEnded(&t, nullptr);
        else menu->onTouchCancelled(&t, nullptr);
    }
    static void frames(float seconds) {
        // Steps the engine in frames of 0.01 s. The small margin absorbs float rounding, so 0.5 s
        // gives 50 frames and not 51. The argument is in seconds, whereas advance() takes
        // milliseconds.
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) gfx::test::stepFrame(0.01f);
    }
    /// The sent messages of an id as their bodies.
    std::vector<std::string> sent(int id) const {
        std::vector<std::string> out;
        // The first 16 bytes of a message are cut off, so the offsets given to field() count from
        // the start of the body. substr() throws if a message is shorter than that.
        for (const cNet::SentMessage& m : net->getSentMessages())
            if (m.id == id) out.push_back(m.bytes.substr(16));
        return out;
    }
    template <class T>
    static T field(const std::string& body, size_t offset) {
        // Copying the bytes avoids a misaligned read from the string's buffer. The type must be
        // trivially copyable, and offset plus its size must lie within the body.
        T value{};
        std::memcpy(&value, body.data() + offset, sizeof(T));
        return value;
    }
    int marked() const {
        int count = 0;
        for (const auto& block : marks) count += block->marked ? 1 : 0;
        return count;
    }
    std::string markedList() const {
        // Lists the indexes in board order with a space after each one, so expected strings end in
        // a space too.
        std::string out;
        for (const auto& block : marks)
            if (block->marked) out += std::to_string(block->getBlockIndex()) + " ";
        return out;
    }

    std::unique_ptr<testsupport::ScopedTempDir> sprites;
    gfx::RefPtr<CObjectBoard> plain;
    gfx::RefPtr<gfx::Scene> runningScene;
    std::vector<gfx::RefPtr<MarkBlock>> marks;
};

TEST_F(DiceBoardTest, ThePowerRisesOverTheFirstHalfOfTheSwingAndFallsBackNeverBelowOne) {
    // In the first half the power is the position times 200, for example 0.1 gives 20. In the
    // second half it is the remaining distance times 200, for example 0.6 gives 0.4 x 200 = 80.
    // Both ends would give 0 and are raised to 1.
    const std::pair<float, int> table[] = {{0.25f, 50}, {0.5f, 100}, {0.75f, 50}, {0.0f, 1}, {1.0f, 1}, {0.1f, 20},
                                           {0.6f, 80}, {0.99f, 2}};
    for (const auto& row : table) EXPECT_EQ(CObjectBoard::gaugePower(row.first), row.second) << row.first;
}

TEST_F(DiceBoardTest, HoldingTheDiceButtonRunsTheGaugeAndTheReleaseSendsThePowerOfTheHeldTime) {
    stDiceBtnInfo* normal = info();
    ASSERT_TRUE(normal && normal->diceBtn && normal->oddBtn && normal->evenBtn && normal->menu && normal->gauge);
    EXPECT_EQ(normal->menu->getChildByTag(201), normal->diceBtn);
    // The gauge is a child of the board, whereas the dice button is a child of the set's menu.
    EXPECT_EQ(plain->getChildByTag(5258), normal->gauge);
    EXPECT_FALSE(normal->diceBtn->getIsEnabled()) << "created disabled";
    EXPECT_FLOAT_EQ(normal->diceBtn->getPositionX(), 1100);

    // A delay of 0 takes effect within the call, so the state can be checked on the next line.
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    EXPECT_EQ(normal->visibleState, DICE_BTN_SHOWN);
    EXPECT_TRUE(normal->diceBtn->getIsEnabled());
    EXPECT_TRUE(normal->menu->isVisible());
    frames(0.5f);

    touch("began", 1100, 100);
    EXPECT_TRUE(normal->diceBtn->isSelected());
    frames(0.02f);  // the board's first frame only starts its state
    EXPECT_EQ(normal->visibleState, DICE_BTN_GAUGE_RUNNING);
    EXPECT_TRUE(normal->gauge->isVisible());
    frames(0.25f);  // a quarter of the one-second swing since the gauge started
    touch("ended", 1100, 100);
    EXPECT_EQ(normal->visibleState, DICE_BTN_THROWN);
    EXPECT_FALSE(normal->diceBtn->getIsEnabled()) << "the buttons are off after the release";
    const std::vector<std::string> throws = sent(12009);
    ASSERT_EQ(throws.size(), 1u);
    EXPECT_EQ(field<int32_t>(throws[0], 0), 77);
    // The power travels as a fraction, so 50 is sent as 0.50. One frame of 0.01 s moves the power
    // by 2, or 0.02 in the message, and the tolerance therefore allows the gauge to be one frame
    // off.
    EXPECT_NEAR(field<float>(throws[0], 4), 0.50f, 0.021f) << "power 50 of the quarter swing";
    EXPECT_EQ(field<int32_t>(throws[0], 8), 0) << "no odd/even choice";
}

TEST_F(DiceBoardTest, ReleasingWithoutAVisibleGaugeSendsPowerOne) {
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    // Calls the button's handler without a touch, so the gauge never started and there is no held
    // time. The power falls back to its lower limit of 1, sent as 0.01.
    plain->pressDiceButton(info()->diceBtn);
    const std::vector<std::string> throws = sent(12009);
    ASSERT_EQ(throws.size(), 1u);
    EXPECT_NEAR(field<float>(throws[0], 4), 0.01f, 1e-6);
}

TEST_F(DiceBoardTest, AReleaseOnAnotherItemActivatesThatItemAndAReleaseOutsideActivatesNone) {
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    stDiceBtnInfo* normal = info();
    // Begin on the dice button, slide off every item and let go: nothing is sent.
    touch("began", 1100, 100);
    EXPECT_EQ(normal->menu->getTrackedItem(), normal->diceBtn);
    // The point lies outside all three touch areas, so the tracked button loses its selection and
    // the release has nothing to activate.
    touch("moved", 600, 600);
    EXPECT_FALSE(normal->diceBtn->isSelected());
    touch("ended", 600, 600);
    EXPECT_TRUE(net->getSentMessages().empty());
    EXPECT_EQ(normal->visibleState, DICE_BTN_SHOWN);

    // Begin on the dice button, end on the odd button: only the odd button acts.
    touch("began", 1100, 100);
    touch("moved", 1000, 200);
    EXPECT_TRUE(normal->oddBtn->isSelected());
    EXPECT_FALSE(normal->diceBtn->isSelected());
    touch("ended", 1000, 200);
    EXPECT_TRUE(sent(12009).empty()) << "the dice button was not released on";
    ASSERT_EQ(sent(13014).size(), 1u);
    EXPECT_EQ(field<int32_t>(sent(13014)[0], 4), 1) << "the odd choice";

    // A touch that begins outside every item's touch rectangle is not taken.
    gfx::Touch outside;
    // This point is above the dice area, which ends at y 150, and between the odd and even areas,
    // so no button claims it.
    outside.setTouchInfo(2, 1100, 300);
    EXPECT_FALSE(normal->menu->onTouchBegan(&outside, nullptr));
}

TEST_F(DiceBoardTest, TheOddButtonTakesAChargeAndASecondPressGivesItBack) {
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    stDiceBtnInfo* normal = info();
    cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
    plain->pressOddButton(normal->oddBtn);
    EXPECT_EQ(normal->choice, 1);
    EXPECT_TRUE(normal->oddEvenInUse);
    EXPECT_TRUE(normal->oddSelected);
    // The local count drops with the press itself, from 2 to 1. No server answer is played in
    // here.
    EXPECT_EQ(me->Ps.cDiceItemCnt, 1);
    EXPECT_NE(normal->oddBtn->getChildByTag(100), nullptr) << "the count popup";
    EXPECT_EQ(normal->diceBtn->getNormalSprite()->getMultiSceneName(), "odd_roll");
    // Odd totals from block 5: 8, 10, 12, 14, 16.
    EXPECT_EQ(markedList(), "8 10 12 14 16 ");
    ASSERT_EQ(sent(13014).size(), 1u);
    EXPECT_EQ(field<int32_t>(sent(13014)[0], 0), 77);
    EXPECT_EQ(field<int32_t>(sent(13014)[0], 4), 1);

    plain->pressOddButton(normal->oddBtn);
    EXPECT_EQ(normal->choice, 0);
    EXPECT_FALSE(normal->oddSelected);
    EXPECT_FALSE(normal->oddEvenInUse);
    EXPECT_EQ(me->Ps.cDiceItemCnt, 2) << "the charge is given back";
    EXPECT_EQ(normal->oddBtn->getChildByTag(100), nullptr);
    EXPECT_EQ(normal->diceBtn->getNormalSprite()->getMultiSceneName(), "Roll");
    EXPECT_EQ(marked(), 0);
    ASSERT_EQ(sent(13014).size(), 2u);
    // Taking the choice back is sent as well, as choice 0, so the other side does not keep the old
    // one.
    EXPECT_EQ(field<int32_t>(sent(13014)[1], 4), 0);

    plain->pressEvenButton(normal->evenBtn);
    EXPECT_EQ(normal->choice, 2);
    // Even totals from block 5 run from 2 to 12, which gives blocks 7 to 17 in steps of two.
    EXPECT_EQ(markedList(), "7 9 11 13 15 17 ");
    plain->pressOddButton(normal->oddBtn);
    EXPECT_TRUE(normal->oddSelected);
    EXPECT_FALSE(normal->evenSelected) << "selecting odd unselects even";
    // Even took the charge from 2 to 1. Switching to odd keeps that charge in use instead of
    // taking a second one.
    EXPECT_EQ(me->Ps.cDiceItemCnt, 1) << "one charge for the throw";
    plain->pressDiceButton(normal->diceBtn);
    EXPECT_EQ(field<int32_t>(sent(12009).at(0), 8), 1) << "the throw carries the choice";
}

TEST_F(DiceBoardTest, WithoutTheOddEvenOptionTheRowStaysHiddenButTheDiceButtonWorks) {
    // SetUp() created the row with the option on, so switching it off has to work on buttons that
    // already exist.
    plain->setOddEvenVisible(false);
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    EXPECT_FALSE(info()->oddBtn->isVisible());
    EXPECT_FALSE(info()->evenBtn->isVisible());
    EXPECT_TRUE(info()->diceBtn->getIsEnabled());
    gfx::Touch odd;
    odd.setTouchInfo(1, 1000, 200);
    EXPECT_FALSE(info()->menu->onTouchBegan(&odd, nullptr)) << "hidden buttons are never hit";
    plain->pressDiceButton(info()->diceBtn);
    EXPECT_EQ(sent(12009).size(), 1u);
}

TEST_F(DiceBoardTest, TheStoredVisibleStateRules) {
    stDiceBtnInfo* normal = info();
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    plain->BOARD_INVISIBLE_DICE_BTN(0, map.get());
    EXPECT_EQ(normal->visibleState, DICE_BTN_HIDDEN);
    EXPECT_FALSE(normal->diceBtn->getIsEnabled());
    // A second hide does nothing at all: the button enabled meanwhile stays enabled.
    normal->diceBtn->setIsEnabled(true);
    plain->BOARD_INVISIBLE_DICE_BTN(0, map.get());
    EXPECT_TRUE(normal->diceBtn->getIsEnabled());
    // 6 after 5 (and 5 after 6) leaves none stored, so both run again.
    plain->BOARD_INVISIBLE_DICE_GAUGE(0, map.get());
    EXPECT_EQ(normal->visibleState, DICE_BTN_NONE);
    plain->BOARD_INVISIBLE_DICE_BTN(0, map.get());
    EXPECT_EQ(normal->visibleState, DICE_BTN_HIDDEN);
    // With no state stored, this hide did not count as a repeat, so it ran in full and disabled
    // the button that was enabled by hand above.
    EXPECT_FALSE(normal->diceBtn->getIsEnabled());
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    plain->BOARD_INVISIBLE_DICE_GAUGE(0, map.get());
    // The same pair in the opposite order: hiding the gauge first stores its own state, and hiding
    // the button then clears it to none.
    EXPECT_EQ(normal->visibleState, DICE_BTN_GAUGE_HIDDEN);
    plain->BOARD_INVISIBLE_DICE_BTN(0, map.get());
    EXPECT_EQ(normal->visibleState, DICE_BTN_NONE);
    // A state outside 1..6 switches everything off and is stored once.
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    normal->setVisibleState(0, true);
    EXPECT_EQ(normal->visibleState, DICE_BTN_NONE);
    EXPECT_FALSE(normal->diceBtn->getIsEnabled());
    normal->diceBtn->setIsEnabled(true);
    normal->setVisibleState(0, true);
    EXPECT_TRUE(normal->diceBtn->getIsEnabled()) << "0 stored already: nothing happens";
}

TEST_F(DiceBoardTest, APendingShowOrHideIsDroppedAndAReservedTypeIsShownOnce) {
    // The hide is posted 300 ms ahead and the show runs at once. Advancing 400 ms passes the time
    // at which the hide would have fired.
    plain->BOARD_INVISIBLE_DICE_BTN(300, map.get());
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    advance(400);
    EXPECT_EQ(info()->visibleState, DICE_BTN_SHOWN) << "the pending hide was dropped";

    storytest::SetSpecialModeType(3);
    // Special mode 3 creates the bomb set, which is type 2. Its front and back buttons take the
    // places of odd and even in the same structure.
    plain->createDicebySpecialModetype();
    ASSERT_NE(info(2), nullptr);
    EXPECT_EQ(info(2)->oddBtn->getNormalSprite()->getMultiSceneName(), "front");
    EXPECT_EQ(info(2)->menu->getToolTip(), info(2)->menu->getChildByTag(5260));
    _STORYMODE_MODEINFO bombs{};
    bombs.Group = 3;
    bombs.nLoseMoney = 100;
    auto* specials = cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass();
    specials->setModeInfo(&bombs);
    specials->IsActiveTurn(2);  // a bomb costs 100 x 3
    // The reservation is consumed by the next show, which makes the set current and stores -1
    // again. The show after that falls back to type 0.
    plain->setReserveDiceType(2);
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    EXPECT_EQ(plain->getCurDiceType(), 2);
    EXPECT_EQ(plain->getReserveDiceType(), -1);
    EXPECT_EQ(info(2)->visibleState, DICE_BTN_SHOWN);
    EXPECT_TRUE(info(2)->oddSelected) << "the front button of the bomb set";
    // The front side is the one in force, so its button is selected and disabled, and the back
    // button stays open for a change.
    EXPECT_FALSE(info(2)->oddBtn->getIsEnabled());
    EXPECT_TRUE(info(2)->evenBtn->getIsEnabled());
    EXPECT_EQ(info(2)->diceBtn->getNormalSprite()->getMultiSceneName(), "BombMode_Roll");
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    EXPECT_EQ(plain->getCurDiceType(), 0) << "the reservation is used once";
    plain->createBombDiceBtn();
    EXPECT_EQ(plain->getDiceBtnInfo(2), info(2)) << "a second creation changes nothing";

    // The bomb release sends the bomb throw.
    plain->setReserveDiceType(2);
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    plain->pressDiceButton(info(2)->diceBtn);
    // The bomb throw uses a message id of its own. The total of one below shows that it was sent
    // and that nothing else was.
    EXPECT_TRUE(sent(12009).empty());
    EXPECT_EQ(net->getSentMessages().size(), 1u);
}

TEST_F(DiceBoardTest, ResetDiceBtnSprByTypeGatherAndBooster) {
    stDiceBtnInfo* normal = info();
    plain->resetDiceBtnSpr(0, true);
    EXPECT_EQ(normal->diceBtn->getNormalSprite()->getMultiSceneName(), "booster_roll");
    EXPECT_EQ(normal->gauge->getMultiSceneName(), "Gage");
    // The value is set between the two resets, so the first reset shows the plain gauge and the
    // second one the tutorial gauge.
    normal->gauge->setUserValue(255);
    plain->resetDiceBtnSpr(0, false);
    EXPECT_EQ(normal->diceBtn->getNormalSprite()->getMultiSceneName(), "Roll");
    EXPECT_EQ(normal->gauge->getMultiSceneName(), "Gage_tuto") << "the user value asks for the tutorial gauge";
    plain->createBossDiceBtn();
    ASSERT_NE(info(1), nullptr);
    // The scene is set by hand as a probe: a reset that touched the boss gauge would replace this
    // name.
    info(1)->gauge->setMultiSceneWithName("Gage_tuto", false);
    plain->resetDiceBtnSpr(1, false);
    EXPECT_EQ(info(1)->diceBtn->getNormalSprite()->getMultiSceneName(), "Roll_Adventure");
    EXPECT_EQ(info(1)->gauge->getMultiSceneName(), "Gage_tuto") << "type 1 keeps its gauge scene";
    plain->resetDiceBtnSpr(3, true);  // nothing for another type
}

TEST_F(DiceBoardTest, AThrowRollsTwoDiceFromTheThrowersCornerAndShowsTheNumber) {
    // A counting source gives repeatable seeds, and each call still gets a different one, so the
    // two dice are not tied to one value.
    RANDOM_VALUE::SetSeedSourceForTest([] {
        static uint32_t n = 100;
        return n++;
    });
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    // The values after the sender are the two dice, the thrower's game position, the ability flag
    // and the double flag.
    plain->BOARD_DICE_THROW(0, map.get(), 3, 4, 2, false, true);
    auto* first = dynamic_cast<cDiceObject*>(plain->getChildByTag(5256));
    auto* second = dynamic_cast<cDiceObject*>(plain->getChildByTag(5257));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getLocalZOrder(), 2009);
    const gfx::Size window = gfx::Director::getInstance()->getWinSize();
    EXPECT_FLOAT_EQ(first->getPositionX(), -30) << "game position 2 starts at the top left";
    // The start lies 30 points beyond the window's left and top edges, so the die comes in from
    // off screen.
    EXPECT_FLOAT_EQ(first->getPositionY(), window.height + 30);
    EXPECT_EQ(first->getFace(), 3);
    EXPECT_EQ(second->getFace(), 4);
    EXPECT_FLOAT_EQ(second->getRollDuration(), 1.05f);
    const gfx::Vec2 target = first->getTarget();
    // The landing point is random within 25 points sideways and 10 points up or down of (640,
    // 432.5), so the test checks a range and not a point.
    EXPECT_TRUE(target.x >= 615 && target.x <= 665 && target.y >= 422.5f && target.y <= 442.5f)
        << target.x << "," << target.y;
    EXPECT_EQ(plain->getChildByTag(5261), nullptr);
    // The roll takes 1.05 s and the number follows 0.4 s later, at 1.45 s, so 1500 ms is just past
    // it.
    advance(1500);
    auto* number = dynamic_cast<CCQ7AnimationUILayerEx*>(plain->getChildByTag(5261));
    ASSERT_NE(number, nullptr) << "the number after the roll + 0.4 s";
    EXPECT_EQ(number->getMultiSceneName(), "number_7_n");
    EXPECT_TRUE(sent(12010).empty());
    advance(2100);
    EXPECT_EQ(sent(12010).size(), 1u) << "the controller is told that the dice effect is done";

    // A double with the double effect shows twice the first die.
    plain->BOARD_DICE_THROW(0, map.get(), 4, 4, 0, false, true);
    advance(1500);
    number = dynamic_cast<CCQ7AnimationUILayerEx*>(plain->getChildByTag(5261));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getMultiSceneName(), "number_8_double_n");

    // A seat without player info ends at once without dice.
    plain->removeChildByTag(5256, true);
    plain->BOARD_DICE_THROW(0, map.get(), 1, 2, 5, false, true);
    EXPECT_EQ(plain->getChildByTag(5256), nullptr);
}

TEST_F(DiceBoardTest, DiceValuesAtTheLimitsShowNoNumberAndTheThrowStillEnds) {
    // The rows take different ways to a total: a plain sum of 2147483647 + 1, a double counted as
    // twice the first die, and a negative sum just below the int range with the ability effect on.
    const struct {
        const char* name;
        int die1, die2;
        bool ability, doubled;
    } rows[] = {
        {"a sum past the range", INT32_MAX, 1, false, true},
        {"a double past the range", INT32_MAX, INT32_MAX, false, true},
        {"with the ability effect", INT32_MIN, -1, true, false},
    };
    for (const auto& row : rows) {
        net->clearSentMessages();
        // A number left by the previous row would be mistaken for one shown by this row.
        plain->removeChildByTag(5261, true);
        plain->BOARD_DICE_THROW(0, map.get(), row.die1, row.die2, 2, row.ability, row.doubled);
        advance(1500);
        EXPECT_EQ(plain->getChildByTag(5261), nullptr) << row.name << ": no number scene of that sum";
        advance(2600);
        // The end message must go out even when no number is shown, or the controller would never
        // learn that the throw is finished.
        EXPECT_EQ(sent(12010).size(), 1u) << row.name;
    }
    plain->createBossDiceBtn();
    plain->BOARD_BOSS_DICE_THROW(0, map.get(), INT32_MAX, INT32_MAX, 0, true, false);
    advance(2500);
    EXPECT_EQ(plain->getChildByTag(5261), nullptr);
}

TEST_F(DiceBoardTest, TheBossThrowShowsTheNumberLoopingUntilItsEndReleasesIt) {
    plain->createBossDiceBtn();
    ASSERT_NE(info(1), nullptr);
    // Set to a value other than 0, so that the reset at the end of the throw can be seen.
    info(1)->choice = 2;
    plain->BOARD_BOSS_DICE_THROW(0, map.get(), 3, 4, 0, true, false);
    ASSERT_NE(plain->getChildByTag(5256), nullptr);
    advance(1200);
    EXPECT_EQ(plain->getChildByTag(5261), nullptr) << "the end comes 0.2 s after the second die's roll (1.05 s)";
    // The throw now stands at 1300 ms, past the 1250 ms made up of the 1.05 s roll and the 0.2 s
    // wait.
    advance(100);
    auto* number = dynamic_cast<CCQ7AnimationUILayerEx*>(plain->getChildByTag(5261));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getMultiSceneName(), "number_7_n");
    ASSERT_NE(plain->getChildByTag(5262), nullptr) << "the weak-point hit";
    // At 2200 ms the effects are still there, since the end is due 1 s after the number, at about
    // 2250 ms. The next step reaches 2350 ms and passes it.
    advance(900);
    EXPECT_NE(plain->getChildByTag(5262), nullptr);
    EXPECT_NE(plain->getChildByTag(5256), nullptr);
    advance(150);
    EXPECT_NE(plain->getChildByTag(5261), nullptr) << "released, the number plays on";
    EXPECT_EQ(plain->getChildByTag(5262), nullptr) << "the end 1 s later removed the weak-point effect";
    EXPECT_EQ(plain->getChildByTag(5256), nullptr);
    EXPECT_EQ(plain->getChildByTag(5257), nullptr);
    EXPECT_EQ(info(1)->choice, 0);
    advance(1500);
    EXPECT_EQ(plain->getChildByTag(5261), nullptr) << "the number played out and removed itself";

    // The last flag selects the card version of the same total 7.
    plain->BOARD_BOSS_DICE_THROW(0, map.get(), 3, 4, 0, false, true);
    advance(1300);
    number = dynamic_cast<CCQ7AnimationUILayerEx*>(plain->getChildByTag(5261));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getMultiSceneName(), "number_7_card_n");
    // Moves past this throw's own end, which resets the choice. Otherwise it would also reset the
    // value set for the next check.
    advance(1100);

    // No screen position: nothing shown and no end.
    info(1)->choice = 2;
    plain->throwBossDice(7);
    advance(2500);
    // The choice survives 2.5 s, so no end was posted for position 7.
    EXPECT_EQ(info(1)->choice, 2);
}

TEST_F(DiceBoardTest, TheBossButtonSendsTheAttack) {
    cTervaniaMap* boss = cTervaniaMap::node();
    ASSERT_NE(boss, nullptr);
    scene->removeChildByTag(CSceneGame::kMapProcessTag, true);
    // The boss controller takes the place of the normal one under the same tag, because the boss
    // button's request is made through the controller found there.
    scene->addChild(boss, CSceneGame::kMapProcessTag, CSceneGame::kMapProcessTag);
    plain->createBossDiceBtn();
    plain->setReserveDiceType(1);
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    // The reserved boss set has become current, so the general lookup returns its button instead
    // of the normal one.
    EXPECT_EQ(plain->GetDiceBTN(), info(1)->diceBtn);
    plain->pressDiceButton(info(1)->diceBtn);
    EXPECT_TRUE(sent(12009).empty());
    EXPECT_EQ(net->getSentMessages().size(), 1u) << "the attack request";
    plain->BOARD_BOSS_INVISIBLE_DICE_BTN(0, map.get());
    EXPECT_FALSE(info(1)->diceBtn->getIsEnabled());
    // Shown directly while the normal set is current: the normal set goes to state 5.
    plain->setCurDiceType(0);
    plain->BOARD_BOSS_VISIBLE_DICE_BTN(0, map.get());
    EXPECT_TRUE(info(1)->diceBtn->getIsEnabled());
    EXPECT_TRUE(info(1)->menu->isVisible());
    EXPECT_EQ(info(0)->visibleState, DICE_BTN_HIDDEN);
}

TEST_F(DiceBoardTest, TheControlEnvironmentMarksTheReachableBlocks) {
    auto states = [this](int state) {
        std::string out;
        for (const auto& block : marks)
            if (block->getState() == state) out += std::to_string(block->getBlockIndex()) + " ";
        return out;
    };
    // Two dice move 2 to 12 blocks, so from block 5 the blocks 7 to 17 get state 21 and the others
    // get state 22. The starting block itself belongs to the others.
    plain->BOARD_DICE_CONTROL_ENVIRONMENT(0, map.get(), 0, 5, false);
    EXPECT_EQ(states(21), "7 8 9 10 11 12 13 14 15 16 17 ");
    EXPECT_EQ(states(22).substr(0, 12), "0 1 2 3 4 5 ");
    cPlayer* me = room()->GetPlayerInfo(0);
    me->Ps.stGKState.cMoveReverse = 1;
    plain->BOARD_DICE_CONTROL_ENVIRONMENT(0, map.get(), 0, 5, false);
    // Backwards from 5 the range is 3 down to -7. Negative numbers wrap around the 32 blocks, so
    // -7 becomes 25.
    EXPECT_EQ(states(21), "0 1 2 3 25 26 27 28 29 30 31 ");
    me->Ps.stGKState.cMoveReverse = 0;
    me->Ps.stGKState.cMoveX2 = 1;
    plain->BOARD_DICE_CONTROL_ENVIRONMENT(0, map.get(), 0, 5, false);
    // Doubled movement reaches 5 + 24 = 29. The whole stretch from 7 is marked, odd distances
    // included.
    EXPECT_EQ(states(21), "7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 ");
    me->Ps.stGKState.cMoveX2 = 0;
    // Delayed, the direction flag travels with the telegram; without the player nothing changes.
    plain->BOARD_DICE_CONTROL_ENVIRONMENT(500, map.get(), 0, 5, true);
    advance(520);
    EXPECT_EQ(states(21), "0 1 2 3 25 26 27 28 29 30 31 ");
    plain->BOARD_DICE_CONTROL_ENVIRONMENT(0, map.get(), 3, 10, false);
    // A block number from a message, off the board: counted around the board from where it falls.
    plain->BOARD_DICE_CONTROL_ENVIRONMENT(0, map.get(), 0, INT32_MAX, false);
    // INT32_MAX falls on block 31, as 2147483647 leaves 31 when divided by 32. Going on 2 to 12
    // blocks gives 33 to 43, which wrap to 1 to 11.
    EXPECT_EQ(states(21), "1 2 3 4 5 6 7 8 9 10 11 ");
    plain->BOARD_DICE_CONTROL_ENVIRONMENT(0, map.get(), 0, INT32_MIN, true);
    // INT32_MIN is a multiple of 32 and falls on block 0. Backwards, 2 to 12 blocks give 30 down
    // to 20.
    EXPECT_EQ(states(21), "20 21 22 23 24 25 26 27 28 29 30 ");
}

TEST_F(DiceBoardTest, TheControlEffectNeedsAShownGaugeElseItSwitchesTheButtonsOff) {
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    plain->BOARD_VISIBLE_DICE_CONTROLEFFECT(0, map.get(), 2, 0.5f);
    EXPECT_EQ(info()->visibleState, DICE_BTN_NONE) << "the gauge is hidden";
    EXPECT_FALSE(info()->diceBtn->getIsEnabled());
    // The refused effect left the set switched off, so it is shown again. A real touch then starts
    // the gauge that the effect needs.
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    frames(0.5f);
    touch("began", 1100, 100);
    frames(0.3f);
    ASSERT_TRUE(info()->gauge->isVisible());
    // Read before the effect changes the gauge's scene. If the change restarted the animation, the
    // power of a throw in progress would jump.
    const float t = info()->gauge->aniGetCurrentTime();
    plain->BOARD_VISIBLE_DICE_CONTROLEFFECT(0, map.get(), 4, 0.5f);
    EXPECT_EQ(info()->gauge->getMultiSceneName(), "Gage_tuto");
    EXPECT_NEAR(info()->gauge->aniGetCurrentTime(), t, 1e-4) << "the time is kept over the scene change";
    gfx::Node* control = info()->gauge->getChildByTag(103);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->isVisible());
}

TEST_F(DiceBoardTest, TheGamePadFindsTheShownDiceButton) {
    gfx::Vec2 centre;
    // Starts as true, so that reading false later proves the call wrote the value.
    bool selected = true;
    EXPECT_FALSE(plain->getCurDiceBtnCenter(0, centre, selected)) << "not shown yet";
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    frames(0.01f);
    ASSERT_TRUE(plain->getCurDiceBtnCenter(0, centre, selected));
    EXPECT_NEAR(centre.x, 1100, 1e-3);
    EXPECT_NEAR(centre.y, 100, 1e-3);
    EXPECT_FALSE(selected);
    ASSERT_TRUE(plain->getCurDiceBtnCenter(2, centre, selected));
    EXPECT_NEAR(centre.x, 1000, 1e-3) << "button 2 is the odd button";
}

TEST_F(DiceBoardTest, AReleaseOnTheOtherRowButtonRestoresTheFirstAndActivatesTheOther) {
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    stDiceBtnInfo* normal = info();
    plain->pressOddButton(normal->oddBtn);
    ASSERT_TRUE(normal->oddBtn->isSelected());
    // Removes the message of the odd press, so the single message counted at the end belongs to
    // the even button.
    net->clearSentMessages();
    touch("began", 1000, 200);
    // The odd button was selected by an earlier press, not just by this touch. Sliding off it must
    // still unselect it.
    touch("moved", 1200, 200);
    EXPECT_FALSE(normal->oddBtn->isSelected());
    EXPECT_TRUE(normal->evenBtn->isSelected());
    touch("ended", 1200, 200);
    EXPECT_EQ(normal->choice, 2) << "the even button settled the choice";
    EXPECT_TRUE(normal->evenSelected);
    EXPECT_FALSE(normal->oddSelected);
    // Switching sends one message with the new choice, not a cancel of odd followed by a choice of
    // even.
    ASSERT_EQ(sent(13014).size(), 1u);
    EXPECT_EQ(field<int32_t>(sent(13014)[0], 4), 2);
}

TEST_F(DiceBoardTest, PressingDuringAutoPlayEndsItAndTheTutorialGatesTheButtons) {
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->Ps.cAutoPlay = 2;
    // Touching the button is enough to end auto-play. The message goes out at began, before any
    // release.
    touch("began", 1100, 100);
    ASSERT_EQ(sent(13011).size(), 1u) << "auto-play switched off";
    EXPECT_EQ(static_cast<uint8_t>(sent(13011)[0][4]), 0);
    touch("cancelled", 1100, 100);
    EXPECT_TRUE(sent(12009).empty()) << "a cancel activates nothing";
    // Auto-play is cleared in the local record by hand, so the presses below test just the
    // tutorial's gate.
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->Ps.cAutoPlay = 0;

    showTutorialOverlay(true);
    g_pScriptSystem->setControlMode(true);
    plain->pressDiceButton(info()->diceBtn);
    EXPECT_FALSE(queue->IsValidMessage(TELEGRAM::NET_DONE_THROW, nullptr, map.get())) << "control 300 is not set";
    g_pScriptSystem->SetCtrl(300, 1);
    g_pScriptSystem->SetCtrl(301, 1);
    plain->pressDiceButton(info()->diceBtn);
    // With the controls set, the throw waits as a telegram to the controller instead of going to
    // the server, so the queue is checked here and the sent messages next.
    EXPECT_TRUE(queue->IsValidMessage(TELEGRAM::NET_DONE_THROW, nullptr, map.get())) << "held for the tutorial";
    EXPECT_TRUE(sent(12009).empty());
    g_pScriptSystem->setControlMode(false);
}

TEST_F(DiceBoardTest, GatherMarksChargePopupAndResultText) {
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    plain->BOARD_DICE_GATHER_COUNT(0, map.get(), true, 2);
    EXPECT_EQ(plain->getGatherCount(), 2);
    auto* front = dynamic_cast<CCQ7Sprite*>(info()->frontBorder->getChildByTag(229));
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->getMultiSceneName(), "Eft_Border_2_success_F");
    ASSERT_NE(info()->backBorder->getChildByTag(230), nullptr);
    // Half a second outlasts the 400 ms success scene, so the change to the idle scene has
    // happened.
    frames(0.5f);
    EXPECT_EQ(front->getMultiSceneName(), "Eft_Border_2_idle_F") << "the idle marks follow the success";

    // The popup is recognised by the number of children and by being the last one added, so the
    // count is taken before the first call.
    size_t before = plain->getChildrenCount();
    plain->BOARD_USE_DICE_FUNC(0, map.get(), 3);
    EXPECT_EQ(plain->getChildrenCount(), before) << "only kinds 1 and 2";
    plain->BOARD_USE_DICE_FUNC(0, map.get(), 1);
    ASSERT_EQ(plain->getChildrenCount(), before + 1);
    EXPECT_EQ(plain->getChildren().back()->getLocalZOrder(), 2011);
    frames(1.6f);
    EXPECT_EQ(plain->getChildrenCount(), before) << "it closes itself after 1.5 s";

    // The flag selects the "text_control" scene, which is added to the set's menu and not to the
    // board.
    plain->BOARD_DICERESULT_EFFECT(0, map.get(), true);
    bool control = false;
    for (gfx::Node* child : info()->menu->getChildren())
        if (auto* sprite = dynamic_cast<CCQ7SpriteACT*>(child)) control = sprite->getMultiSceneName() == "text_control";
    EXPECT_TRUE(control);
}

TEST_F(DiceBoardTest, TheAbilityEffectOfAThrowIsPostedForTheLanding) {
    plain->BOARD_DICE_THROW(0, map.get(), 3, 4, 1, true, false);
    EXPECT_TRUE(queue->IsValidMessage(TELEGRAM::BOARD_HUD_ABILITYEFFECT, nullptr, plain.get()));
    // 1450 ms is the 1050 ms roll plus the 400 ms wait, so the ability effect comes at the same
    // moment as the number.
    EXPECT_EQ(queue->GetMessageRemainTime(TELEGRAM::BOARD_HUD_ABILITYEFFECT, nullptr, plain.get()), 1450);
    advance(1500);
    auto* number = dynamic_cast<CCQ7AnimationUILayerEx*>(plain->getChildByTag(5261));
    ASSERT_NE(number, nullptr);
    // The ability flag alone selects the card version of the number. The double flag is off here.
    EXPECT_EQ(number->getMultiSceneName(), "number_7_card_n");
}

TEST_F(DiceBoardTest, TheFrontAndBackButtonsToggleAndSendTheirSide) {
    storytest::SetSpecialModeType(3);
    plain->createDicebySpecialModetype();
    plain->setReserveDiceType(2);
    plain->BOARD_VISIBLE_DICE_BTN(0, map.get());
    // In the bomb set the back button sits in the even slot and the front button in the odd slot.
    cDiceItem* back = info(2)->evenBtn;
    plain->pressReverseButton(back);
    EXPECT_TRUE(back->isSelected());
    EXPECT_FALSE(back->getIsEnabled());
    ASSERT_EQ(sent(30032).size(), 1u);
    EXPECT_EQ(field<int32_t>(sent(30032)[0], 4), 1) << "the back side";
    // The handler is called directly, so it runs although the button is disabled. This press
    // undoes the first one on the button and sends nothing, which is why the message count stays
    // at one.
    plain->pressReverseButton(back);
    EXPECT_FALSE(back->isSelected());
    EXPECT_TRUE(back->getIsEnabled());
    EXPECT_EQ(sent(30032).size(), 1u);
}

}  // namespace
