// @file Tests of the story game's popups: the pause popup and its button with the stop flag on every way out,
// and the special stages' announcement and magic wand over stepped time.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Layer.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "net/cNet.h"
#include "story/CGamePausePopup.h"
#include "story/CStoryModeWorldMap.h"
#include "story/StoryStagePopups.h"
#include "support/Q7SprWriter.h"
#include "support/SentRecord.h"
#include "tests/story/StoryFixture.h"

using namespace STORYMODE;

namespace {

// Runs the pause popup, its button, the special stage announcement and the magic wand on a live
// game scene, and checks what they leave behind: stop flags, the world map's open effect kind and
// retry stage, and sent messages. The fixture starts stage 1001, writes the sprite files and hangs
// a CSceneGame under the in-game scene; the popups become children of that layer and are found
// there by tag. A popup is opened by a direct call, by the button's command or by the game scene's
// own update during a pause. Time then moves in 0.05 s frames, with checks placed on both sides of
// a popup's time limit.
constexpr int kNoticeTag = 16777221;
// One below the notice's tag, which is 0x1000005 in hex. The tests pass both numbers as z order as
// well as tag.
constexpr int kWandTag = 0x1000004;

class StoryPopupsTest : public storytest::StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        ::mkdir((files->root() + "spr").c_str(), 0755);  // the tables' resource folder, removed with it
        // Needs the resource folder that the base SetUp made, and has to come before a test builds
        // a popup from these files.
        writeSprites();
        addStage(1001);
        ASSERT_EQ(1, start(1001));
        showScene(SCENE_INGAME);
        game = CSceneGame::create();
        layer = game.get();
        manager->GetScene(SCENE_INGAME, true)->addChild(layer);
        gfx::test::stepFrames(1, 0.02f);
        // Registers the scene after it has been added and has run one frame. TearDown takes this
        // pointer back before the scene is released.
        cSingleton<CInGameData>::sharedClass()->setGameScene(game.get());
        // These two statics outlive a test, so they are reset; otherwise a value left by an
        // earlier test could satisfy a later check.
        CStoryModeWorldMap::s_iMapOpenEffectKind = 0;
        CStoryModeWorldMap::s_iStoryModeRetryStageIndex = 0;
    }
    void TearDown() override {
        cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
        // The layer is still null when an assertion in SetUp failed early, since gtest runs
        // TearDown even then. The scene leaves its parent first, and the last reference of the
        // fixture is dropped after that.
        if (layer) layer->removeFromParent();
        game.reset();
        cSingleton<CInGameData>::purgeSharedClass();
        StoryFixture::TearDown();
    }
    void writeSprites() {
        const auto button = [](q7spr::MultiScene& m, const char* name) {
            auto& t = m.track(name, 1);
            t.scene = 0;
            t.hasHeader = true;
        };
        const auto layerTrack = [](q7spr::MultiScene& m, const char* name) {
            m.track(name, 4).setScript("", 0, 100, 100, 0);
        };
        Q7SprWriter pause;
        pause.sheet(32, 16);
        pause.scene("cell", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        auto& m = pause.multiScene("pause", 1000);
        m.bound(0, {0, 0}, {400, 300});
        for (const char* b : {"<btn>keep_play", "<btn>start_again", "<btn>leave_game"}) button(m, b);
        ASSERT_TRUE(pause.write(files->root() + "spr/pause.q7spr"));
        Q7SprWriter stage;
        stage.sheet(32, 16);
        stage.scene("cell", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        auto& rule = stage.multiScene("SpecialRuleEft", 1000);
        rule.bound(0, {0, 0}, {400, 300});
        layerTrack(rule, "<layer>magicwand");
        for (const char* t : {"<text>title", "<text>contents"}) rule.track(t, 4).setScript("k_none", 0, 0, 200, 20);
        auto& wand = stage.multiScene("MagicWand_img", 1000);
        wand.bound(0, {0, 0}, {400, 300});
        layerTrack(wand, "<layer>effect");
        // The 4000 is the 4 s that the wand reports as its time; the 2000 of "announce" below is
        // the 2 s of animation in the notice's 3 s. Changing either moves the time limits in the
        // tests.
        stage.multiScene("MagicWnad_ef", 4000).bound(0, {0, 0}, {10, 10});
        stage.multiScene("announce", 2000).bound(0, {0, 0}, {10, 10});
        ASSERT_TRUE(stage.write(files->root() + "spr/specialstage.q7spr"));
    }
    static void step(float seconds) { gfx::test::stepFrames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }
    gfx::Node* pausePopup() const { return layer->getChildByTag(kGamePausePopupTag); }
    int sentCount(int id) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise. The whole list of sent messages is
        // counted, so a second report shows as 2 and not as another 1.
        for (const cNet::SentMessage& message : net->getSentMessages()) n += message.id == id;
        return n;
    }

    gfx::RefPtr<CSceneGame> game;  ///< the game scene
    gfx::Node* layer = nullptr;     ///< the game scene as a node
};

}  // namespace

TEST_F(StoryPopupsTest, ThePausePopupShowsOnceOnTheGameSceneAndHoldsTheStopFlag) {
    manager->setCurSceneID(SCENE_STORYMODE);
    EXPECT_EQ(nullptr, createPausePopup(false)) << "only on the game scene";
    manager->setCurSceneID(SCENE_INGAME);
    EXPECT_EQ(nullptr, createPausePopup(true)) << "not paused";
    gfx::Node* popup = createPausePopup(false);
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(kGamePausePopupTag, popup->getLocalZOrder());
    EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_STOP));
    EXPECT_EQ(popup, createPausePopup(false)) << "a second press shows the same popup";
    // The same argument gave null above, when nothing was paused. Now the popup is up and holds
    // the STOP flag, so it is handed back.
    EXPECT_EQ(popup, createPausePopup(true));
    int shown = 0;
    // Counts the children by tag, because getChildByTag returns a single match and would hide a
    // duplicate popup.
    for (gfx::Node* child : layer->getChildren()) shown += child->getTag() == kGamePausePopupTag;
    EXPECT_EQ(1, shown);
}

TEST_F(StoryPopupsTest, EveryWayOutOfThePausePopupClearsTheStopFlag) {
    const auto open = [] {
        auto* popup = dynamic_cast<CGamePausePopup*>(createPausePopup(false));
        EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_STOP));
        return popup;
    };
    CGamePausePopup* popup = open();
    ASSERT_NE(nullptr, popup);
    // The flag must be clear as soon as the command returns, while the popup itself may take up to
    // the next second of frames to leave the layer.
    popup->onCommand(nullptr, "<btn>keep_play");
    EXPECT_FALSE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_STOP)) << "go on";
    step(1.0f);
    EXPECT_EQ(nullptr, pausePopup());

    popup = open();
    ASSERT_NE(nullptr, popup);
    // No command runs on this path, so the flag has to be cleared by leaving the scene.
    popup->removeFromParent();
    EXPECT_FALSE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_STOP)) << "removed without a close";

    // The update shows it again while the game is paused (the application went to the background).
    SetGamePause();
    step(0.1f);
    popup = dynamic_cast<CGamePausePopup*>(pausePopup());
    ASSERT_NE(nullptr, popup);
    // A second flag is raised beside STOP to show that starting again clears the popup's own
    // reason and leaves the other one standing.
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX);
    popup->CommandStartAgain(nullptr, const_cast<char*>("<btn>noBtn"));
    EXPECT_EQ(popup, pausePopup()) << "no keeps the popup";
    EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_STOP));
    popup->CommandStartAgain(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_FALSE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_STOP)) << "start again";
    EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX)) << "another reason stays";
}

TEST_F(StoryPopupsTest, StartAgainAndLeaveEndTheGameWithTheirOpenEffectKinds) {
    // The kind depends on two switches, special stage or not and again or leave, and the four rows
    // cover each pair. The retry stage is 1001 in all of them, even when the player leaves.
    const struct {
        const char* name;
        bool special;
        bool again;
        int kind;
    } rows[] = {
        {"start again", false, true, OPEN_EFFECT_KIND_RETRY_STAGE},
        {"leave", false, false, OPEN_EFFECT_KIND_EXIT_STAGE},
        {"start a special stage again", true, true, OPEN_EFFECT_KIND_RETRY_SPECIALSTAGE},
        {"leave a special stage", true, false, OPEN_EFFECT_KIND_EXIT_SPECIALSTAGE},
    };
    for (const auto& row : rows) {
        // The first round uses the stage started in SetUp. EndStoryMode at the end of a round
        // stops it, so the later rounds start it again.
        if (!IsStoryMode()) {
            ASSERT_EQ(1, start(1001)) << row.name;
        }
        // createPausePopup gives null away from the game scene, so the scene is set again before
        // each round.
        manager->setCurSceneID(SCENE_INGAME);
        CStorySpecialStageModeManager::sharedClass()->setSpecialMode(row.special);
        auto* popup = dynamic_cast<CGamePausePopup*>(createPausePopup(false));
        ASSERT_NE(nullptr, popup) << row.name;
        if (row.again) popup->CommandStartAgain(nullptr, const_cast<char*>("<btn>yesBtn"));
        else popup->CommandLeaveGame(nullptr, const_cast<char*>("<btn>yesBtn"));
        EXPECT_EQ(row.kind, CStoryModeWorldMap::s_iMapOpenEffectKind) << row.name;
        EXPECT_EQ(1001, CStoryModeWorldMap::s_iStoryModeRetryStageIndex) << row.name;
        EXPECT_FALSE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_STOP)) << row.name;
        stories()->EndStoryMode(false);
        // Gives the old popup time to go. If it were still on the layer, the next round would get
        // it back from createPausePopup instead of a new one.
        step(1.0f);
    }
}

TEST_F(StoryPopupsTest, ThePauseButtonOpensThePopupOnlyForItsButton) {
    CGamePauseBTNLayer* button = CGamePauseBTNLayer::simpleUI("spr/pause.q7spr", "pause");
    ASSERT_NE(nullptr, button);
    layer->addChild(button);
    // This is a real button of the "pause" sprite scene, yet the layer must ignore it. "<btn>stop"
    // has no track in that scene; it works here because the command is passed in by name.
    button->onCommand(nullptr, "<btn>keep_play");
    EXPECT_EQ(nullptr, pausePopup());
    step(0.4f);
    button->onCommand(nullptr, "<btn>stop");
    EXPECT_NE(nullptr, pausePopup());
}

TEST_F(StoryPopupsTest, TheAnnouncementPlaysItsAnimationAndASecondThenClearsItsFlag) {
    // The base fixture purged the special stage manager, so no mode row is set yet. The RefPtr
    // frees this node, which is never added to a parent.
    EXPECT_FLOAT_EQ(0.2f, gfx::RefPtr<cSpecialStageModeNotice>(cSpecialStageModeNotice::node())->getAnitime())
        << "no mode row: 0.2 s";
    _STORYMODE_MODEINFO row{};
    std::strcpy(row.StrFileNameNoticeMode, "spr/specialstage.q7spr");
    std::strcpy(row.StrMultiSceneNoticeMode, "announce");
    std::strcpy(row.strTitleNoticeMode, "k_title");
    CStorySpecialStageModeManager::sharedClass()->setModeInfo(&row);
    // The test raises the flag itself; what is checked is that the notice clears it, first by its
    // timer and later by an early removal.
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_NOTICEMODE);
    cSpecialStageModeNotice* notice = cSpecialStageModeNotice::node();
    ASSERT_NE(nullptr, notice);
    EXPECT_NEAR(3.0f, notice->getAnitime(), 0.01f) << "2 s of animation and one more";
    layer->addChild(notice, kNoticeTag, kNoticeTag);
    EXPECT_FALSE(notice->isTouchEnabled());
    step(0.3f);
    EXPECT_TRUE(notice->isTouchEnabled());
    // The steps add up to 2.8 s and then 3.3 s, on both sides of the notice's 3 s.
    step(2.5f);
    EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_NOTICEMODE)) << "still shown at 2.8 s";
    step(0.5f);
    EXPECT_FALSE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_NOTICEMODE));
    step(1.0f);
    EXPECT_EQ(nullptr, layer->getChildByTag(kNoticeTag)) << "it closed itself";

    // No frame is stepped for this second notice, so its timer cannot have run out: the flag must
    // be cleared by the removal alone.
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_NOTICEMODE);
    notice = cSpecialStageModeNotice::node();
    layer->addChild(notice);
    notice->removeFromParent();
    EXPECT_FALSE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_NOTICEMODE)) << "removed early";
}

TEST_F(StoryPopupsTest, TheMagicWandReportsAfterThreeSecondsAndAgainWhenItCloses) {
    auto* wand = create_func<cSpecialStageModeMagicWand>::create(0);
    ASSERT_NE(nullptr, wand);
    // The wand's time is just the effect's 4 s, without the extra second that the notice adds to
    // its animation.
    EXPECT_NEAR(4.0f, wand->getAnitime(), 0.01f);
    layer->addChild(wand, kWandTag, kWandTag);
    EXPECT_FALSE(wand->isTouchEnabled());
    step(0.6f);
    EXPECT_TRUE(wand->isTouchEnabled());
    // The steps reach 2.9 s, 3.1 s and 4.1 s in turn. The first message is due at 3 s and the
    // second when the wand closes at 4 s, so the count goes from 0 to 1 to 2.
    step(2.3f);
    EXPECT_EQ(0, sentCount(30033)) << "2.9 s";
    step(0.2f);
    EXPECT_EQ(1, sentCount(30033)) << "3.1 s";
    step(1.0f);
    EXPECT_EQ(2, sentCount(30033)) << "closed after the effect's 4 s";
    step(1.0f);
    EXPECT_EQ(nullptr, layer->getChildByTag(kWandTag));
}
