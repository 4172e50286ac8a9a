// @file Tests of the sprite-driving actions: play with and without waiting, ratio and time moves, instants.
#include "ui/CCQ7SpriteActions.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "host/render/Q7FileUtils.h"
#include "tests/support/Q7SprWriter.h"
#include "tests/ui/CustomActionFixture.h"

namespace {

// Runs actions on sprites from a file in a temporary folder of its own. The lengths are chosen to
// be told apart: scene 0 "idle" lasts 1 s, scene 1 "run" 2 s and the multi-scene "main" 1.5 s, so
// a measured duration shows which one was selected.
class CCQ7SpriteActionsTest : public CustomActionFixture {
protected:
    void SetUp() override {
        CustomActionFixture::SetUp();
        std::string patternText = ::testing::TempDir() + "orvith_spracts_XXXXXX";
        // mkdtemp writes the final name over the six X characters, so it needs a writable buffer
        // and not the result of c_str().
        char* pattern = &patternText[0];
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        Q7SprWriter w;
        w.sheet(8, 8);
        // The second sheet gives the sheet row of the play test an index 1 to select.
        w.sheet(8, 8);
        w.scene("idle", 1000).cell(0, 0, 8, 8, -1, 0);
        w.scene("run", 2000).cell(0, 0, 8, 8, -1, 1);
        // It has no tracks, as the tests use only its selection and its length.
        w.multiScene("main", 1500);
        w.write(dir_ + "/acts.q7spr");
        // Lets the tests open the file by its bare name "acts.q7spr".
        Q7FileUtils::addSearchPath((dir_ + "/").c_str(), 0, 0);
    }
    void TearDown() override {
        Q7FileUtils::ResetForTest();
        // rmdir removes only an empty folder, so the file has to go first.
        std::remove((dir_ + "/acts.q7spr").c_str());
        rmdir(dir_.c_str());
        CustomActionFixture::TearDown();
    }

    /// A sprite of the fixture file on the running scene, showing scene "idle" (not playing).
    CCQ7Sprite* addSprite() {
        CCQ7Sprite* sprite = CCQ7Sprite::spriteSceneWithFile("acts.q7spr", 0);
        // ASSERT_NE returns without a value and would not compile in a function that returns a
        // pointer. Callers therefore check for null themselves.
        EXPECT_NE(sprite, nullptr);
        if (sprite) scene->addChild(sprite);
        return sprite;
    }

    // Has no trailing slash. SetUp fills it and TearDown deletes the folder it names.
    std::string dir_;
};

TEST_F(CCQ7SpriteActionsTest, PlayLastsTheAnimationOnlyWhenWaiting) {
    struct Row {
        const char* name;
        // A function and not a ready action, because the duration is measured on the sprite that
        // the loop creates for the row.
        std::function<CCQ7ActPlay*(CCQ7Sprite*)> make;
        float duration;                    ///< measured length the sequence waits for
        CCQ7Sprite::DrawingType shownType; ///< selection after the start
        int shownNo;
        bool playing;
    };
    const Row rows[] = {
        {"scene, waiting", [](CCQ7Sprite* s) { return CCQ7ActPlay::actionWithScene(s, 1, true); }, 2.0f,
         CCQ7Sprite::kDrawingTypeScene, 1, true},
        {"scene, not waiting", [](CCQ7Sprite* s) { return CCQ7ActPlay::actionWithScene(s, 1, false); }, 0.0f,
         CCQ7Sprite::kDrawingTypeScene, 1, true},
        {"multi-scene by name", [](CCQ7Sprite* s) { return CCQ7ActPlay::actionWithMultiSceneName(s, "main", true); },
         1.5f, CCQ7Sprite::kDrawingTypeMultiScene, 0, true},
        {"scene by name", [](CCQ7Sprite* s) { return CCQ7ActPlay::actionWithSceneName(s, "run", true); }, 2.0f,
         CCQ7Sprite::kDrawingTypeScene, 1, true},
        // A sheet never waits, whatever the caller asks.
        {"sheet", [](CCQ7Sprite* s) { return CCQ7ActPlay::actionWithType(s, CCQ7Sprite::kDrawingTypeSheet, 1, true); },
         0.0f, CCQ7Sprite::kDrawingTypeSheet, 1, false},
        // A missing name: index -1, nothing selected, nothing to wait for.
        {"missing name", [](CCQ7Sprite* s) { return CCQ7ActPlay::actionWithSceneName(s, "nope", true); }, 0.0f,
         CCQ7Sprite::kDrawingTypeScene, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CCQ7Sprite* sprite = addSprite();
        ASSERT_NE(sprite, nullptr);
        // Starts away from 0 so that the restart is visible. Without this, a play action that kept
        // the old time would pass as well.
        sprite->aniSetCurrentTime(0.7f);
        CCQ7ActPlay* play = row.make(sprite);
        ASSERT_NE(play, nullptr);
        // The duration is known before the action runs, because it is measured when the action is
        // created.
        EXPECT_FLOAT_EQ(play->getDuration(), row.duration);
        bool done = false;
        runThenFlag(sprite, play, &done);
        step(0.001f);  // the sequence starts the play action
        EXPECT_EQ(sprite->aniGetDrawingType(), row.shownType);
        EXPECT_EQ(sprite->aniGetDrawingNo(), row.shownNo);
        EXPECT_EQ(sprite->aniIsPlaying(), row.playing);
        if (row.playing) {
            EXPECT_NEAR(sprite->aniGetCurrentTime(), 0.0f, 0.01f);  // restarted from time 0
        }
        // An action of length 0 and the flag after it both finish in the step that starts the
        // sequence. A longer one holds the flag back.
        EXPECT_EQ(done, row.duration == 0.0f);
        if (row.duration > 0.0f) {
            // The two halves add up to the whole: for "run" the flag is still off after 1 s and on
            // after 2 s.
            step(row.duration / 2);
            EXPECT_FALSE(done);
            step(row.duration / 2);
            EXPECT_TRUE(done);
        }
        sprite->removeFromParent();
    }
}

TEST_F(CCQ7SpriteActionsTest, PlayMeasuresTheRepeatCountAndNeedsASprite) {
    CCQ7Sprite* sprite = addSprite();
    ASSERT_NE(sprite, nullptr);
    // Has to come before the action is created, since the count enters the measured length: 3 runs
    // of the 1 s scene give 3 s.
    sprite->setRepeatCount(3);
    CCQ7ActPlay* play = CCQ7ActPlay::actionWithScene(sprite, 0, true);
    ASSERT_NE(play, nullptr);
    EXPECT_FLOAT_EQ(play->getDuration(), 3.0f);
    EXPECT_EQ(CCQ7ActPlay::actionWithScene(nullptr, 0, true), nullptr);
    EXPECT_EQ(CCQ7ActPlay::actionWithSceneName(nullptr, "run", true), nullptr);
    // This action can be neither copied nor reversed, so code that combines actions by cloning or
    // reversing them gets null from it.
    EXPECT_EQ(play->clone(), nullptr);
    EXPECT_EQ(play->reverse(), nullptr);
}

TEST_F(CCQ7SpriteActionsTest, RatioToPausesAndMovesTheRatioEvenly) {
    CCQ7Sprite* sprite = addSprite();
    ASSERT_NE(sprite, nullptr);
    sprite->playAnimation();
    sprite->aniSetProgressRatio(0.25f);
    sprite->runAction(CCQ7ActPlayRatioTo::create(1.0f, 1.0f));
    // Checked before any step: the pause happens as the action starts. Playback left running would
    // move the time along with the action.
    EXPECT_FALSE(sprite->aniIsPlaying());
    step(0.5f);
    // Half of the way from 0.25 to 1.0 is 0.25 + 0.75 * 0.5 = 0.625.
    EXPECT_NEAR(sprite->aniGetProgressRatio(), 0.625f, 1e-5);
    EXPECT_NEAR(sprite->aniGetCurrentTime(), 0.625f, 1e-5);  // the scene lasts 1 s
    step(0.5f);
    EXPECT_NEAR(sprite->aniGetProgressRatio(), 1.0f, 1e-5);
    // An end ratio below 0 is raised to 0, but one above 1 is kept as it is.
    EXPECT_EQ(CCQ7ActPlayRatioTo::create(1.0f, -2.0f)->getEndRatio(), 0.0f);
    EXPECT_EQ(CCQ7ActPlayRatioTo::create(1.0f, 1.5f)->getEndRatio(), 1.5f);
}

TEST_F(CCQ7SpriteActionsTest, RatioWithFunctionCallsBackEachRatioFromTheStart) {
    CCQ7Sprite* sprite = addSprite();
    ASSERT_NE(sprite, nullptr);
    std::vector<float> seen;
    // The callback holds a reference to the vector, so the action has to finish before the test
    // returns. The two half steps below complete its 1 s.
    auto record = [&seen](float r) { seen.push_back(r); };
    ActPlayRatioWithFunction* action = ActPlayRatioWithFunction::create(1.0f, -0.5f, record);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->getEndRatio(), 0.0f);
    auto* back = dynamic_cast<ActPlayRatioWithFunction*>(action->reverse());
    ASSERT_NE(back, nullptr);
    // 1.5 is 1 - (-0.5), the value passed to create. Reversing the limited end ratio of 0 would
    // give 1.
    EXPECT_FLOAT_EQ(back->getEndRatio(), 1.5f);
    auto* copy = dynamic_cast<ActPlayRatioWithFunction*>(action->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getEndRatio(), 0.0f);

    sprite->aniSetProgressRatio(0.5f);
    // The start is the sprite's own ratio of 0.5 and the end is 1.5, so the halfway call reports
    // 1.0.
    sprite->runAction(back);
    ASSERT_EQ(seen.size(), 1u);  // the first update runs at start
    EXPECT_FLOAT_EQ(seen[0], 0.5f);
    step(0.5f);
    step(0.5f);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen[1], 1.0f);
    EXPECT_FLOAT_EQ(seen[2], 1.5f);
}

TEST_F(CCQ7SpriteActionsTest, AnimationByTimeMovesTheTimeBothWays) {
    CCQ7Sprite* sprite = addSprite();
    ASSERT_NE(sprite, nullptr);
    ASSERT_TRUE(sprite->setScene(1, true));  // 2 s, playing
    ActPlayAnimationByTime* backwards = ActPlayAnimationByTime::create(1.0f, 2.0f, 0.5f);
    // The reversed part swaps the two times, 2.0 to 0.5 and then 0.5 to 2.0, so both parts pass
    // 1.25 at their middle.
    sprite->runAction(gfx::Sequence::create(backwards, backwards->reverse(), nullptr));
    step(0.0f);  // the sequence starts its first part
    EXPECT_FALSE(sprite->aniIsPlaying());
    EXPECT_FLOAT_EQ(sprite->aniGetCurrentTime(), 2.0f);
    step(0.5f);
    EXPECT_FLOAT_EQ(sprite->aniGetCurrentTime(), 1.25f);
    step(0.5f);
    EXPECT_FLOAT_EQ(sprite->aniGetCurrentTime(), 0.5f);
    step(0.5f);
    EXPECT_FLOAT_EQ(sprite->aniGetCurrentTime(), 1.25f);
    step(0.5f);
    EXPECT_FLOAT_EQ(sprite->aniGetCurrentTime(), 2.0f);
}

TEST_F(CCQ7SpriteActionsTest, AnimationByTimeKeepsItsLastTargetWhenStartedWithoutOne) {
    CCQ7Sprite* sprite = addSprite();
    ASSERT_NE(sprite, nullptr);
    ActPlayAnimationByTime* byTime = ActPlayAnimationByTime::create(1.0f, 0.0f, 0.8f);
    // The sprite lets go of the action once it has finished, and this reference keeps it usable
    // for the calls made by hand below.
    gfx::RefPtr<ActPlayAnimationByTime> keep(byTime);
    sprite->runAction(byTime);
    step(1.0f);
    ASSERT_FLOAT_EQ(sprite->aniGetCurrentTime(), 0.8f);
    byTime->startWithTarget(nullptr);
    EXPECT_EQ(byTime->getLastTarget(), sprite);
    // Halfway from 0 to 0.8 gives 0.4 on the sprite, so the update still reaches the earlier
    // target after a start with null.
    byTime->update(0.5f);
    EXPECT_FLOAT_EQ(sprite->aniGetCurrentTime(), 0.4f);
    byTime->stop();
}

TEST_F(CCQ7SpriteActionsTest, InstantsControlPlayback) {
    CCQ7Sprite* sprite = addSprite();
    ASSERT_NE(sprite, nullptr);
    struct Row {
        const char* name;
        std::function<gfx::FiniteTimeAction*()> make;
        bool playing;
    };
    // The order matters: the sprite begins stopped and each row reverses the state left by the one
    // before, so an instant without effect fails its row.
    const Row rows[] = {
        {"play", [] { return CCQ7InstPlay::create(); }, true},
        {"pause", [] { return CCQ7InstPause::action(); }, false},
        {"resume", [] { return CCQ7InstResume::create(); }, true},
        {"stop", [] { return CCQ7InstStop::create(); }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        sprite->runAction(row.make());
        step(0.01f);
        EXPECT_EQ(sprite->aniIsPlaying(), row.playing);
    }
    sprite->runAction(CCQ7InstSetRepeatCount::actionWithRepeat(2.0f));
    step(0.01f);
    // Two runs of the 1 s scene "idle" give 2 s.
    EXPECT_FLOAT_EQ(sprite->getAnimationLength(CCQ7Sprite::kDrawingTypeScene, 0), 2.0f);
}

TEST_F(CCQ7SpriteActionsTest, ATargetThatIsNotASpriteMakesThemPlainDelays) {
    CCQ7Sprite* measured = addSprite();
    ASSERT_NE(measured, nullptr);
    int calls = 0;
    struct Row {
        const char* name;
        std::function<gfx::FiniteTimeAction*()> make;
    };
    // Each action lasts 1 s, the first one through the measured length of "idle", so the same two
    // half steps fit all rows.
    const Row rows[] = {
        {"play", [measured] { return CCQ7ActPlay::actionWithScene(measured, 0, true); }},
        {"ratio", [] { return CCQ7ActPlayRatioTo::create(1.0f, 1.0f); }},
        {"ratio with function", [&calls] { return ActPlayRatioWithFunction::create(1.0f, 1.0f, [&calls](float) { ++calls; }); }},
        {"by time", [] { return ActPlayAnimationByTime::create(1.0f, 0.0f, 1.0f); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        gfx::Node* node = addNode();
        bool done = false;
        runThenFlag(node, row.make(), &done);
        step(0.5f);
        EXPECT_FALSE(done);
        step(0.5f);
        EXPECT_TRUE(done);
    }
    EXPECT_EQ(calls, 0);
    // The play action was measured on this sprite but ran on a plain node. It acts on its target
    // and not on the sprite that it was created with.
    EXPECT_FALSE(measured->aniIsPlaying());
    gfx::Node* node = addNode();
    node->runAction(CCQ7InstPlay::create());
    node->runAction(CCQ7InstSetRepeatCount::actionWithRepeat(4.0f));
    step(0.01f);
    // The instants finish on a plain node too and do not stay behind as running actions.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
