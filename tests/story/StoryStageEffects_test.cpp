// @file Tests of the stage start effect (timings, inputs, the controller's delayed telegrams), the special bonus
// guide (open, close, stars, keys) and the mission information popup (its steps with a skip at each step and
// in automatic play) over stepped time.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Event.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CSceneGame.h"
#include "script/binding/lua_Gfx2d.h"
#include "story/StoryStagePopups.h"
#include "tests/script/binding/LuaBindingFixture.h"
#include "tests/story/StoryPopupFixture.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"

using namespace STORYMODE;

namespace {

/// The game's controller: records the story telegrams the popups post.
class StoryController : public cMapBase {
public:
    // One posted telegram. The value holds the guide's kind or the flags to clear, depending on
    // the name.
    struct Call {
        std::string name;
        int delayMs;
        int value;
    };
    static StoryController* make() {
        return gfx::init_autorelease(new StoryController(), [](StoryController* made) { return made->init(); });
    }
    // Both overrides only note the call and do not pass it on to the base class, so a telegram has
    // no effect on the game in these tests and the delay can be read as it was posted.
    void INGAME_STORYMODE_VISIBLE_GAMEGUIDE(int delayMs, CMessengerObject*, int kind, bool) override {
        calls.push_back({"guide", delayMs, kind});
    }
    void NET_STORY_EFFECT_SKIP(int delayMs, CMessengerObject*, int flags, bool, bool) override {
        calls.push_back({"skip", delayMs, flags});
    }
    // Kept in the order of posting. The start effect's test clears it before each input.
    std::vector<Call> calls;
};

// Puts a game scene with the recording controller in place of a running game, so the popups find
// their scene and controller where they look for them. The tests then step time and read what the
// popups show, queue and post.
class StoryStageEffectsTest : public storytest::StoryPopupFixture {
protected:
    void SetUp() override {
        StoryPopupFixture::SetUp();
        writeSprites();
        _STORYMODE_SUBINFO& row = addStage(1001);
        // Gives the stage three bonuses with condition types 30, 31 and 32. armBonuses uses the
        // same numbers, so kind 1 is type 31 in both places.
        for (int kind = 0; kind < 3; ++kind) {
            row.SpecialBonus[kind].type = 30 + kind;
            row.SpecialBonus[kind].value = 1;
        }
        ASSERT_EQ(1, start(1001));
        showScene(SCENE_INGAME);
        game = CSceneGame::create();
        manager->GetScene(SCENE_INGAME, true)->addChild(game.get());
        controller = StoryController::make();
        // Under this tag the controller takes the place of the game's own map process. The scene
        // owns it from here on.
        game->addChild(controller, CSceneGame::kMapProcessTag, CSceneGame::kMapProcessTag);
        // Makes this scene the one that code asking CInGameData will get. It has to be set before
        // any popup is created.
        cSingleton<CInGameData>::sharedClass()->setGameScene(game.get());
        gfx::test::stepFrames(1, 0.02f);
    }
    void TearDown() override {
        // The shared object is made to forget the scene before the scene is removed and released,
        // so it never points to a destroyed one. The object itself is purged afterwards.
        cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
        game->removeFromParent();
        game.reset();
        cSingleton<CInGameData>::purgeSharedClass();
        StoryPopupFixture::TearDown();
    }
    // Writes three packages: the stage effects, the special stage's start and the story guide. As
    // the popups take their timing from scene lengths, a changed length moves the moments the
    // tests check.
    void writeSprites() {
        Q7SprWriter ingame;
        ingame.sheet(32, 16);
        ingame.scene("cell", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        // The scenes differ by stage mode: Stage_1 for a normal stage, Stage_2 for an episode
        // quest and Special_startui in the other package for a special stage.
        auto& start = ingame.multiScene("Stage_1", 1000);
        start.bound(0, {0, 0}, {400, 300});
        for (const char* s : {"<scene>TaptheContinue", "<scene>bg"}) sprite(start, s);
        text(start, "<_text>UI_mission");
        ingame.multiScene("Stage_1_ef", 1000).bound(0, {0, 0}, {10, 10});
        ingame.multiScene("Stage_2", 1000).bound(0, {0, 0}, {400, 300});
        ingame.multiScene("Stage_tap", 500).bound(0, {0, 0}, {10, 10});
        ingame.multiScene("Quest_success", 1000).bound(0, {0, 0}, {100, 100});
        auto& bonus = ingame.multiScene("Quest_success_1", 3000);
        bonus.bound(0, {0, 0}, {100, 100});
        text(bonus, "<_text>sub_mission2");
        ASSERT_TRUE(write(ingame, "storymode_ingame.q7spr"));
        Q7SprWriter special;
        special.sheet(32, 16);
        special.scene("cell", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        special.multiScene("Special_startui", 1000).bound(0, {0, 0}, {400, 300});
        ASSERT_TRUE(write(special, "specialstage.q7spr"));

        Q7SprWriter story;
        story.sheet(32, 16);
        story.scene("cell", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        auto& guide = story.multiScene("storymode_game", 1000);
        // The width of 300 is the distance the guide's panel slides, and the open and close test
        // expects exactly that difference between its two positions.
        guide.bound(0, {0, 0}, {300, 200});
        sprite(guide, "<scene>bg");
        for (const char* s : {"<scene>star01_s", "<scene>star02_s", "<scene>star03_s"}) sprite(guide, s);
        // Each bonus has two texts, one for won and one for not won in this game, and the guide
        // shows one of the two.
        for (const char* t : {"<_text>explain_win", "<_text>win_01", "<_text>win_02", "<_text>win_03",
                              "<_text>win_01_not", "<_text>win_02_not", "<_text>win_03_not"})
            text(guide, t);
        for (const char* b : {"<btn>open", "<_btn>close", "<_btn>guide"}) button(guide, b);
        for (const char* l : {"<_layer>star", "<_layer>eft_success01", "<_layer>eft_success02", "<_layer>eft_success03",
                              "<_layer>visibleeffect"})
            layer(guide, l);
        story.multiScene("storymode_talkbase", 1000).bound(0, {0, 0}, {400, 300});
        // The 500 ms length is the half second that a success mark stays in the guide before it
        // removes itself.
        for (const char* s : {"star_01", "star_02", "star_03", "storymode_success", "Storymode_QuestClose_eft_icon"})
            story.multiScene(s, 500).bound(0, {0, 0}, {10, 10});
        ASSERT_TRUE(write(story, "StoryMode.q7spr"));
    }
    // Rounds to whole frames of 0.05 s, so a difference such as 0.45 - 0.2 still gives 5 frames
    // despite float error.
    static void step(float seconds) { gfx::test::stepFrames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }
    // Marks a bonus as won by writing straight into the manager's entries, past their const
    // access. It does nothing if no entry has this kind, so armBonuses has to run first.
    static void achieve(int kind) {
        for (const auto& entry : events()->getSpecialBonuses())
            if (entry.second.GetSpecialBonusCondition() == kind)
                const_cast<CEventProgressSpecialBonus&>(entry.second).SetComplete(true);
    }
    void armBonuses() {
        for (int kind = 0; kind < 3; ++kind) events()->AddSpecialBonus(kind, 30 + kind, 1, 0);
    }
    // Adds the guide to the game scene under its own tag, where the mission popup can find it. A
    // test that leaves this call out runs the popup without a guide.
    CGameGuideSpecialBonus* addGuide() {
        CGameGuideSpecialBonus* guide = CGameGuideSpecialBonus::createPopup();
        if (guide) game->addChild(guide, kSpecialBonusGuideTag, kSpecialBonusGuideTag);
        return guide;
    }
    CMissionInformationPopup* addMission() {
        CMissionInformationPopup* popup = CMissionInformationPopup::createPopup_MissionInformation();
        if (popup) game->addChild(popup, kStoryMissionPopupTag, kStoryMissionPopupTag);
        return popup;
    }
    // Returns one entry for each matching call, so its size is the number of calls. Delays and
    // values are appended to the given lists, which means a caller that reuses them must clear
    // them first.
    std::vector<std::string> callsOf(const std::string& name, std::vector<int>* delays = nullptr,
                                     std::vector<int>* values = nullptr) const {
        std::vector<std::string> names;
        for (const auto& call : controller->calls) {
            if (call.name != name) continue;
            names.push_back(call.name);
            if (delays) delays->push_back(call.delayMs);
            if (values) values->push_back(call.value);
        }
        return names;
    }

    gfx::RefPtr<CSceneGame> game;
    // Not owned here. The pointer is good as long as the game scene keeps the controller as a
    // child.
    StoryController* controller = nullptr;
};

TEST_F(StoryStageEffectsTest, TheStartEffectTakesInputAfterItsIntroAndPostsTheGuideAndTheStartSkip) {
    // Touch, Back key and pad must lead to the same ending, so each one goes through the full
    // sequence with a new popup.
    const struct {
        const char* input;
    } inputs[] = {{"touch"}, {"back"}, {"pad"}};
    for (const auto& in : inputs) {
        controller->calls.clear();
        CGameStartEffectPopup* popup = CGameStartEffectPopup::createPopup();
        ASSERT_NE(nullptr, popup) << in.input;
        EXPECT_EQ("Stage_1", popup->getMultiSceneName());
        controller->addChild(popup, kStoryStartEffectTag, kStoryStartEffectTag);
        const auto press = [&] {
            const std::string name = in.input;
            if (name == "touch") {
                // Read before the touch, because an accepted touch turns it off. The check then
                // demands a true result only if the popup was accepting, and leaves the result
                // open during the intro.
                const bool accepting = popup->isAcceptingInput();
                EXPECT_TRUE(popup->onTouchBegan(nullptr, nullptr) || !accepting) << "taken while accepting";
            } else if (name == "back") {
                gfx::EventKeyboard key(6, false);
                popup->onKeyReleased(6, &key);
                // This holds for ignored presses too: Back is kept from other listeners during the
                // intro and after the ending.
                EXPECT_TRUE(key.isStopped()) << "the Back key goes no further";
            } else {
                EXPECT_TRUE(popup->onPadKeyState(1004, true, 0.0f));
            }
        };
        // Input opens somewhere between 1.3 s and 1.5 s. The first press comes just before that
        // and must leave neither a telegram nor an early ending.
        step(1.3f);
        press();
        EXPECT_FALSE(popup->getControl("<scene>TaptheContinue")->isVisible()) << in.input;
        EXPECT_TRUE(controller->calls.empty()) << in.input << ": input during the intro is ignored";
        step(0.2f);
        EXPECT_TRUE(popup->isAcceptingInput()) << in.input;
        EXPECT_TRUE(popup->getControl("<scene>TaptheContinue")->isVisible()) << in.input;
        press();
        EXPECT_FALSE(popup->isAcceptingInput()) << in.input;
        // The accepted press posts both telegrams at once, each with its own delay: the guide
        // after 1170 ms and the clearing of the start flag after 3420 ms.
        std::vector<int> delays, values;
        EXPECT_EQ(1u, callsOf("guide", &delays, &values).size()) << in.input;
        EXPECT_EQ(std::vector<int>{1170}, delays) << in.input;
        EXPECT_EQ(std::vector<int>{1}, values) << in.input;
        // callsOf appends, so without this the guide's delay would still be in the list.
        delays.clear();
        values.clear();
        EXPECT_EQ(1u, callsOf("skip", &delays, &values).size()) << in.input;
        EXPECT_EQ(std::vector<int>{3420}, delays) << in.input;
        EXPECT_EQ(std::vector<int>{eSTORYMODE_GAMESTOPFLAG_START}, values) << in.input;
        // A further press while the effect is on its way out must not post the two telegrams
        // again.
        press();
        EXPECT_EQ(2u, controller->calls.size()) << in.input << ": one ending only";
        // Counted from the press, the popup is still there at 1.3 s and gone at 1.5 s, on either
        // side of its 1.42 s.
        step(1.3f);
        EXPECT_EQ(popup, controller->getChildByTag(kStoryStartEffectTag)) << in.input;
        step(0.2f);
        EXPECT_EQ(nullptr, controller->getChildByTag(kStoryStartEffectTag)) << in.input << ": gone after 1.42 s";
    }
}

TEST_F(StoryStageEffectsTest, TheStartEffectsSceneFollowsTheStagesMode) {
    // The third row settles the order of the two conditions: in a special stage an episode quest
    // still gets Stage_2, so the game mode goes before the special mode.
    const struct {
        const char* what;
        int gameMode;
        bool special;
        const char* file;
        const char* scene;
    } cases[] = {
        {"a normal stage", 0, false, "spr/storymode_ingame.q7spr", "Stage_1"},
        {"an episode quest", eSTORYMODE_GAMEMODE_EPISODEQUEST, false, "spr/storymode_ingame.q7spr", "Stage_2"},
        {"an episode quest in a special stage", eSTORYMODE_GAMEMODE_EPISODEQUEST, true, "spr/storymode_ingame.q7spr",
         "Stage_2"},
        {"a special stage", 0, true, "spr/specialstage.q7spr", "Special_startui"},
    };
    for (const auto& c : cases) {
        // The row is changed in place, and the popup reads it when it is created.
        tables->m_mapStoryModeSubInfo[1001].GameMode = c.gameMode;
        CStorySpecialStageModeManager::sharedClass()->setSpecialMode(c.special);
        // The popup is not added to a scene, so this reference holds it and lets it go at the end
        // of the round.
        gfx::RefPtr<CGameStartEffectPopup> popup(CGameStartEffectPopup::createPopup());
        ASSERT_NE(nullptr, popup.get()) << c.what;
        EXPECT_EQ(c.file, popup->getSprFileName()) << c.what;
        EXPECT_EQ(c.scene, popup->getMultiSceneName()) << c.what;
    }
    // The manager is shared, so the mode is switched off again for the tests that follow.
    CStorySpecialStageModeManager::sharedClass()->setSpecialMode(false);
}

TEST_F(StoryStageEffectsTest, TheGuideOpensAndClosesWithItsButtonsBackKeyAndPad) {
    CGameGuideSpecialBonus* guide = addGuide();
    ASSERT_NE(nullptr, guide);
    EXPECT_FALSE(guide->getOpenType());
    // The first value is the panel's x when closed and the second its x when open.
    const std::pair<float, float> bg = guide->getBgPos();
    EXPECT_FLOAT_EQ(300.0f, bg.second - bg.first) << "open x = closed x + the panel width";

    gfx::EventKeyboard closedBack(6, false);
    guide->onKeyReleased(6, &closedBack);
    EXPECT_FALSE(closedBack.isStopped()) << "a closed guide lets the Back key pass";

    // The open state changes at once, while the panel still needs time to slide. The position is
    // therefore checked only after 0.6 s.
    guide->SetEffectStartOpen();
    EXPECT_TRUE(guide->getOpenType());
    EXPECT_FALSE(guide->getControl("<btn>open")->isVisible());
    step(0.6f);
    EXPECT_NEAR(bg.second, guide->getControl("<scene>bg")->getPositionX(), 0.5f);
    EXPECT_TRUE(guide->getControl("<scene>bg")->isVisible());

    gfx::EventKeyboard openBack(6, false);
    guide->onKeyReleased(6, &openBack);
    EXPECT_TRUE(openBack.isStopped()) << "consumed";
    EXPECT_FALSE(guide->getOpenType());
    step(0.6f);
    EXPECT_NEAR(bg.first, guide->getControl("<scene>bg")->getPositionX(), 0.5f);
    EXPECT_TRUE(guide->getControl("<btn>open")->isVisible());

    guide->onCommand(nullptr, "<btn>open");
    EXPECT_TRUE(guide->getOpenType());
    // Holding closes an open guide and also refuses to open it until the hold is cleared.
    guide->SetHold();
    EXPECT_FALSE(guide->getOpenType());
    // Without this wait the next press would be refused by the command delay, and the check would
    // say nothing about the hold.
    step(0.35f);  // the screen's command delay
    guide->onCommand(nullptr, "<btn>open");
    EXPECT_FALSE(guide->getOpenType()) << "held";
    guide->SetHoldClear();
    // Works with no further wait, so the press refused during the hold did not start a new delay.
    guide->onCommand(nullptr, "<btn>open");
    EXPECT_TRUE(guide->getOpenType());
    // The press just before was accepted, so this one falls within its delay and the guide stays
    // open.
    guide->onCommand(nullptr, "<_btn>close");
    EXPECT_TRUE(guide->getOpenType()) << "within the command delay";
    step(0.35f);
    // Marks the open guide as one that opened by itself, which is what lets SetViewAutoClose close
    // it.
    guide->setAutoCloseView(true);
    guide->SetViewAutoClose();
    EXPECT_FALSE(guide->getOpenType()) << "an opening by itself closes by itself";
    guide->SetViewAutoClose();
    EXPECT_FALSE(guide->getAutoCloseView());

    EXPECT_FALSE(guide->onPadKeyState(1010, true, 0.0f)) << "the guide's keys come through the in-game pad";
    // The first direction key on a closed guide only sets the focus to index 0 and is used up by
    // that. The next one finds the focus set and is passed on.
    EXPECT_TRUE(guide->onIngamePadKeyState(1011, true)) << "closed, no focus yet";
    EXPECT_EQ(0, guide->getFocusIndex());
    EXPECT_FALSE(guide->onIngamePadKeyState(1011, true)) << "closed and focused: passes on";
    EXPECT_TRUE(guide->onIngamePadKeyState(1004, true));
    EXPECT_FALSE(guide->onIngamePadKeyState(1005, true));
}

TEST_F(StoryStageEffectsTest, TheGuideShowsThisGamesStarsAndEarlierOnesDimmed) {
    armBonuses();
    // The cast makes it possible to take the address of the row that record returns. That row
    // lives only until the end of this statement. Its score 0b010 says that the second bonus was
    // won in an earlier play.
    stories()->AddStageInfo(&static_cast<const _stSTORY_STAGE_INFO&>(record(1001, 0b010, 1)));
    // Has to come before the guide is created, since its first display is built from this state.
    achieve(0);
    CGameGuideSpecialBonus* guide = addGuide();
    ASSERT_NE(nullptr, guide);
    EXPECT_TRUE(guide->getControl("<_text>win_01")->isVisible());
    EXPECT_FALSE(guide->getControl("<_text>win_01_not")->isVisible());
    // Three states side by side: won now is shown at full opacity 255, won earlier at 100, and
    // never won not at all.
    EXPECT_EQ(255, guide->getControl("<scene>star01_s")->getOpacity());
    EXPECT_FALSE(guide->getControl("<_text>win_02")->isVisible()) << "won in an earlier play only";
    EXPECT_TRUE(guide->getControl("<_text>win_02_not")->isVisible());
    EXPECT_EQ(100, guide->getControl("<scene>star02_s")->getOpacity());
    EXPECT_FALSE(guide->getControl("<scene>star03_s")->isVisible());

    gfx::Node* stars = guide->getControl("<_layer>star");
    // Gives the name of the star scene now in the layer, or an empty string if there is none.
    const auto starScene = [&]() -> std::string {
        auto* shown =
            dynamic_cast<CCQ7Sprite*>(stars->getChildByTag(STORYMODE::tagStoryMode_Effect_SpecialBonus_StartLayer));
        return shown ? shown->getMultiSceneName() : "";
    };
    guide->UpdateButtonStarCount();
    // The button counts the bonuses won in this game only, so the earlier star for the second
    // bonus does not make it star_02.
    EXPECT_EQ("star_01", starScene());
    achieve(2);
    guide->UpdateButtonStarCount();
    EXPECT_EQ("star_02", starScene());

    achieve(1);
    // The last argument is a mask of new bonuses to leave alone. Bit 1 holds back the second
    // entry, while the third, won above, is brought up to date.
    guide->UpdateUIAndEffect(true, 0, 0b010);
    EXPECT_TRUE(guide->getControl("<_text>win_03")->isVisible()) << "not new: updated at once";
    EXPECT_FALSE(guide->getControl("<_text>win_02")->isVisible()) << "new: waits for the mission popup";
    // Without the flag for all entries, the condition type picks the one to update: 31 is 30 + 1,
    // the second bonus.
    guide->UpdateUIAndEffect(false, 31, 0);
    EXPECT_TRUE(guide->getControl("<_text>win_02")->isVisible()) << "the entries of condition type 31";
}

TEST_F(StoryStageEffectsTest, TheGuideMarksTheCompletedBonusesOneAfterAnotherAndUpdatesTheirEntries) {
    armBonuses();
    CGameGuideSpecialBonus* guide = addGuide();
    ASSERT_NE(nullptr, guide);
    achieve(0);
    achieve(2);
    // Kinds 0 and 2 are queued with a gap, so the marks must follow the queued kinds and not their
    // position in the queue.
    guide->AddCompleteSpecialBonusKind(0);
    guide->AddCompleteSpecialBonusKind(2);
    guide->SetEffectCompleteList();
    EXPECT_TRUE(guide->getOpenType());
    EXPECT_TRUE(guide->getAutoCloseView());
    // The queue is emptied as soon as the marks are scheduled, before the first of them appears.
    EXPECT_TRUE(guide->getCompleteList().empty());
    // A mark counts while its layer has a visible first child, so both a mark not yet started and
    // one already removed give false.
    const auto mark = [&](const char* layer) {
        gfx::Node* holder = guide->getControl(layer);
        return holder && !holder->getChildren().empty() && holder->getChildren().front()->isVisible();
    };
    // The marks overlap: at 0.45 s both are playing. An entry changes to won only when its own
    // mark has ended, the first by 0.7 s and the third by 0.95 s.
    const struct {
        float at;  ///< seconds after the call
        bool first, third;            ///< the success mark plays (0.5 s, then it removes itself)
        bool firstEntry, thirdEntry;  ///< the entry shows the bonus as won
    } times[] = {{0.1f, false, false, false, false},
                 {0.2f, true, false, false, false},
                 {0.45f, true, true, false, false},
                 {0.7f, false, true, true, false},
                 {0.95f, false, false, true, true}};
    float now = 0.0f;
    for (const auto& t : times) {
        // The table holds times since the call, and only the difference from the last row is
        // stepped.
        step(t.at - now);
        now = t.at;
        EXPECT_EQ(t.first, mark("<_layer>eft_success01")) << t.at;
        EXPECT_EQ(t.third, mark("<_layer>eft_success03")) << t.at;
        EXPECT_EQ(t.firstEntry, guide->getControl("<_text>win_01")->isVisible()) << t.at;
        EXPECT_EQ(t.thirdEntry, guide->getControl("<_text>win_03")->isVisible()) << t.at;
    }
}

TEST_F(StoryStageEffectsTest, TheMissionPopupShowsEachNewBonusThenFliesIntoTheGuideAndClearsItsFlag) {
    CGameGuideSpecialBonus* guide = addGuide();
    ASSERT_NE(nullptr, guide);
    CMissionInformationPopup* popup = addMission();
    ASSERT_NE(nullptr, popup);
    // The bits 0 and 2 stand for the first and third bonus, and they become the queue {0, 2}.
    popup->SetSpecialBonusKind(0b101);
    step(0.05f);  // step 0 runs on the next frame
    EXPECT_EQ(1, popup->getCloseEffectType()) << "the intro";
    EXPECT_NE(nullptr, popup->getChildByTag(1));
    // Each bonus shown is taken off the popup's queue and added to the guide's complete list, so
    // {0, 2} becomes {2} here and {0} there.
    step(1.05f);
    EXPECT_EQ(nullptr, popup->getChildByTag(1)) << "after the intro's 1 s";
    ASSERT_NE(nullptr, popup->getChildByTag(2));
    EXPECT_EQ(std::list<int>{2}, popup->getKindList());
    EXPECT_EQ(std::list<int>{0}, guide->getCompleteList());
    // closePopup acts according to the close effect type: 1 during the intro, 2 on a settled
    // bonus, 3 in flight, and 0 while taps have no effect.
    popup->closePopup();
    EXPECT_EQ(2, popup->currentStep) << "a tap on the first bonus jumps to the next one";
    EXPECT_TRUE(popup->getKindList().empty());
    EXPECT_EQ((std::list<int>{0, 2}), guide->getCompleteList());
    EXPECT_EQ(0, popup->getCloseEffectType());
    step(0.25f);
    EXPECT_EQ(2, popup->getCloseEffectType());
    popup->closePopup();
    EXPECT_EQ(0, popup->getCloseEffectType()) << "flying";
    // The flight first ignores taps and can be skipped by now. The flag is not asked to clear
    // until it arrives.
    step(0.35f);
    EXPECT_EQ(3, popup->getCloseEffectType());
    EXPECT_TRUE(callsOf("skip").empty());
    // 1.25 s after the tap, just past the flight's 1.2 s. On arrival the popup hides, the guide
    // opens and takes over the list, and the telegram goes out with 600 ms of delay.
    step(0.9f);
    EXPECT_FALSE(popup->isVisible()) << "the fly-in ended at 1.2 s";
    EXPECT_TRUE(guide->getOpenType());
    EXPECT_TRUE(guide->getCompleteList().empty());
    std::vector<int> delays, values;
    ASSERT_EQ(1u, callsOf("skip", &delays, &values).size());
    EXPECT_EQ(600, delays[0]);
    EXPECT_EQ(eSTORYMODE_GAMESTOPFLAG_MISSIONEXPRESS, values[0]);
    // The hidden popup stays in the scene for the same 0.6 s before it is removed.
    step(0.7f);
    EXPECT_EQ(nullptr, game->getChildByTag(kStoryMissionPopupTag)) << "closed 0.6 s later";
}

TEST_F(StoryStageEffectsTest, ASkipAtEachStepJumpsToTheNextSkipPointOnly) {
    CGameGuideSpecialBonus* guide = addGuide();
    ASSERT_NE(nullptr, guide);
    CMissionInformationPopup* popup = addMission();
    // A single bonus leaves nothing to move on to, so the skips run from intro to bonus to flight
    // to end.
    popup->SetSpecialBonusKind(0b001);
    step(0.05f);
    // The skip drops the intro's child and shows the bonus in the same call, with no frame in
    // between.
    popup->closePopup();  // during the intro
    EXPECT_EQ(2, popup->currentStep) << "the shown state at once";
    EXPECT_EQ(nullptr, popup->getChildByTag(1));
    ASSERT_NE(nullptr, popup->getChildByTag(2));
    EXPECT_TRUE(popup->getKindList().empty());
    EXPECT_EQ(0, popup->getCloseEffectType());
    // The type is 0 right after the jump, so a quick double tap does not also skip the bonus that
    // has just appeared.
    popup->closePopup();
    EXPECT_EQ(2, popup->currentStep) << "taps ignored until the bonus settles";
    step(0.25f);
    EXPECT_EQ(2, popup->getCloseEffectType());
    popup->closePopup();  // the fly-in starts
    step(0.35f);
    ASSERT_EQ(3, popup->getCloseEffectType());
    // The skip in flight ends the popup at once, so the telegram carries a delay of 0 instead of
    // the 600 ms of a completed flight.
    popup->closePopup();  // during the fly-in
    EXPECT_EQ(3, popup->currentStep);
    EXPECT_FALSE(popup->isVisible());
    std::vector<int> delays, values;
    ASSERT_EQ(1u, callsOf("skip", &delays, &values).size());
    EXPECT_EQ(0, delays[0]) << "no delay when skipped";
    EXPECT_EQ(eSTORYMODE_GAMESTOPFLAG_MISSIONEXPRESS, values[0]);
    EXPECT_TRUE(guide->getCompleteList().empty()) << "the guide shows the result at once";
    // Longer than the rest of the flight would have taken. If its end were still scheduled, a
    // second telegram would appear here.
    step(2.0f);
    EXPECT_EQ(1u, callsOf("skip").size()) << "the pending fly-in was cancelled";
    EXPECT_EQ(nullptr, game->getChildByTag(kStoryMissionPopupTag));
}

TEST_F(StoryStageEffectsTest, WithoutTheGuideTheMissionPopupStillEndsAndAsksToClearItsFlag) {
    CMissionInformationPopup* popup = addMission();
    ASSERT_NE(nullptr, popup);
    popup->SetSpecialBonusKind(0b010);
    // The intro ends within this step. The next one gives the bonus time to settle, so that the
    // tap is accepted.
    step(1.1f);
    step(1.5f);
    ASSERT_EQ(2, popup->getCloseEffectType());
    // With no guide to fly to, the tap goes straight to the end, and the flag is still asked to
    // clear. Otherwise the game would stay stopped on it.
    popup->closePopup();
    EXPECT_FALSE(popup->isVisible());
    std::vector<int> values;
    EXPECT_EQ(1u, callsOf("skip", nullptr, &values).size());
    EXPECT_EQ(std::vector<int>{eSTORYMODE_GAMESTOPFLAG_MISSIONEXPRESS}, values);
    step(0.7f);
    EXPECT_EQ(nullptr, game->getChildByTag(kStoryMissionPopupTag));
}

TEST_F(StoryStageEffectsTest, InAutomaticPlayEachBonusGoesOnAfterFourAndAHalfSeconds) {
    ASSERT_NE(nullptr, addGuide());
    cRoom* room = cSingleton<cRoom>::sharedClass();
    ASSERT_NE(nullptr, room->GetPlayerInfo(0));
    // Turns on automatic play for player 0 before the popup is created. No tap is sent in this
    // test.
    room->GetPlayerInfo(0)->Ps.cAutoPlay = 2;
    CMissionInformationPopup* popup = addMission();
    popup->SetSpecialBonusKind(0b011);
    step(1.1f);
    EXPECT_EQ(std::list<int>{1}, popup->getKindList());
    // 5.4 s in total, with the first bonus shown since about 1 s, so its 4.5 s are not yet over.
    // The next 0.2 s take it past them.
    step(4.3f);
    EXPECT_EQ(std::list<int>{1}, popup->getKindList()) << "4.4 s after the first bonus";
    step(0.2f);
    EXPECT_TRUE(popup->getKindList().empty()) << "the second bonus by itself";
    // The second bonus waits its own 4.5 s, and as the queue is then empty the popup starts the
    // flight instead.
    step(4.6f);
    EXPECT_EQ(0, popup->getCloseEffectType()) << "then the fly-in";
    step(2.0f);
    EXPECT_EQ(1u, callsOf("skip").size());
    // The room is a shared object, so the setting is put back for later tests.
    room->GetPlayerInfo(0)->Ps.cAutoPlay = 0;
}

}  // namespace

// Scripts reach the kinds both popups queue as the popups' own lists: reading aliases them, assigning copies.
TEST_F(StoryStageEffectsTest, ScriptsReachTheQueuedBonusKindsOfTheGuideAndTheMissionPopup) {
    CGameGuideSpecialBonus* guide = addGuide();
    CMissionInformationPopup* popup = addMission();
    ASSERT_TRUE(guide && popup);
    // No frame is run after this, so the intro has not taken anything off the queue and it still
    // holds {0, 1}.
    popup->SetSpecialBonusKind(0b011);
    luatest::LuaState lua(tolua_Gfx2d_open);
    lua.global("guide", guide, "STORYMODE::CGameGuideSpecialBonus");
    lua.global("mission", popup, "STORYMODE::CMissionInformationPopup");
    // An empty result means that the script ran without an error, since any message would come
    // back as text.
    ASSERT_EQ(lua.run("kinds = mission.m_listSpeicialBonusKind\ndone = guide.m_listSpeicialBonusKind"), "");
    EXPECT_EQ(lua.eval("tolua.type(kinds)"), "std::list<int>");
    // Comparing addresses proves that the script holds the popup's own list, where equal contents
    // would also fit a copy.
    EXPECT_EQ(&popup->m_listSpeicialBonusKind, lua.object<std::list<int>>("kinds"));
    EXPECT_EQ(&guide->m_listSpeicialBonusKind, lua.object<std::list<int>>("done"));
    // Assigning through the script copies the elements into the guide's list, so the two lists
    // stay separate afterwards.
    ASSERT_EQ(lua.run("guide.m_listSpeicialBonusKind = kinds"), "");
    EXPECT_EQ((std::list<int>{0, 1}), guide->getCompleteList());
    EXPECT_EQ((std::list<int>{0, 1}), popup->getKindList()) << "the source is left as it was";
}
