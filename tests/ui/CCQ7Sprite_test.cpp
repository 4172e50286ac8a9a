// @file Tests of the animated sprite node: creation, clock, end, events, track scope, track actions, queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/TempPath.h"
#include "host/engine/AudioEngine.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLProgram.h"
#include "host/engine/GLProgramCache.h"
#include "host/engine/Scene.h"
#include "support/Q7SprWriter.h"
#include "ui/CCQ7AudioHelper.h"
#include "ui/CCQ7Sprite.h"

namespace {

/// Remembers what the error callback was told.
struct ErrorProbe : CCQ7SpriteErrorCallBack {
    void SpriteErrorCallBack(const char* fileName, int kind, const char* detail) override {
        calls.push_back(std::string(fileName) + "|" + std::to_string(kind) + "|" + detail);
    }
    std::vector<std::string> calls;
};

/// Receives sound, script and end callbacks as a receiver object with member functions.
struct Receiver : gfx::Ref {
    void onSound(CCQ7Sprite*, const XQUERYMSCENE_SOUND& r) { sounds.push_back(r.file); }
    // Keeps the first text of the record. A record without texts is stored as an empty string, so
    // the call itself still counts.
    void onScript(CCQ7Sprite*, const XQUERYMSCENE_SCRIPT& r) { scripts.push_back(r.texts.empty() ? "" : r.texts[0]); }
    void onEnd(CCQ7Sprite*) { ++ends; }
    std::vector<std::string> sounds;
    std::vector<std::string> scripts;
    int ends = 0;
};

// Writes a small sprite file afresh for each test: one sheet, the scene "idle" and the
// multi-scenes "main" and "move", whose tracks play "idle". Times are written in milliseconds,
// while the sprite answers in seconds, so the 1000 of "idle" reads back as 1.0.
class CCQ7SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
        file = testsupport::TempPath("CCQ7Sprite_test.q7spr");
        Q7SprWriter w;
        // Size 32 x 16 with the pivot at (2, 3). The query test derives its native offset and
        // anchor point from these four numbers.
        w.sheet(32, 16, 2, 3);
        auto& idle = w.scene("idle", 1000);
        idle.cell(0, 0, 40, 20, -1, 0);
        // Given as two opposite corners, not as origin and size: (-10, -10) to (30, 10) is a
        // rectangle 40 wide and 20 high. The scale correction in the track action test rests on
        // it.
        idle.bound(0, {-10, -10}, {30, 10});
        auto& main = w.multiScene("main", 1000);
        main.bound(0, {0, 0}, {100, 50});
        auto& a = main.track("<scene>a", 1);
        a.scene = 0;
        // The times decide the counts in the event tests. In 2.5 s of one-second passes, "s/a.ogg"
        // falls at 0.1, 1.1 and 2.1, "s/b.ogg" only at 0.9 and 1.9, and "hit" at 0.5, 1.5 and 2.5.
        a.sound(100, "s/a.ogg").sound(900, "s/b.ogg").event(500, {"hit"});
        auto& b = main.track("<scene>b", 1);
        b.scene = 0;
        b.sound(300, "s/c.ogg");
        auto& text = main.track("<_text>t", 4);
        // The numbers are edges and a delay. x runs from 10 to 30 and y from 20 to 50, which reads
        // back as origin (10, 20) with size 20 x 30, and 250 as 0.25 s.
        text.setScript("box", 10, 50, 30, 20, 250);
        auto& move = w.multiScene("move", 2000);
        auto& m = move.track("<scene>m", 1);
        m.scene = 0;
        m.start = 500;
        // 2500 over a scene of 1000 makes 2.5 plays, more than the limit of 2 below, so the cap
        // takes effect.
        m.playTime = 2500;
        m.repeatLimit = 2;
        m.hasHeader = true;
        m.header.x = 10;
        m.header.y = 20;
        // Half of 255 is 127.5, which the sprite shows as opacity 127 when the track starts.
        m.header.alpha = 0.5f;
        q7spr::Key k1;
        k1.t = 0;
        k1.x = 10;
        k1.y = 20;
        m.key(k1);
        q7spr::Key k2;
        k2.t = 500;
        k2.x = 110;
        k2.y = 20;
        // The ease of a key shapes the stretch that leads up to it: this one bends the move from x
        // 10 to 110.
        k2.ease = 60;
        m.key(k2);
        q7spr::Key k3;
        k3.t = 1000;
        k3.x = 110;
        k3.y = 120;
        k3.ease = -60;
        // Scaling here makes the end position differ from the key's own (110, 120), because the
        // scale is worked about the centre of the bound and not about the node's origin.
        k3.sx = 2;
        k3.sy = 2;
        m.key(k3);
        auto& same = move.track("<scene>same", 1);
        same.scene = 0;
        // Equal to the length of "idle", so an action made from this track has no reason to touch
        // the repeat count.
        same.playTime = 1000;
        // Names no scene, which is the case where getTrackAction has nothing to replay.
        move.track("<_text>none", 4);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a file
        // that was not written.
        ASSERT_TRUE(w.write(file));
        // The callback belongs to the class and not to one sprite, so it outlives a test and is
        // cleared before and after each.
        CCQ7Sprite::SetSpriteErrorCallBack(nullptr);
        gfx::AudioEngine::clearCallLog();
        CCQ7AudioHelper::sharedHelper()->setSEOn(true);
    }
    // Runs after the test body has returned, when a probe local to that body no longer exists.
    // Clearing the callback keeps a later report from reaching it.
    void TearDown() override {
        std::remove(file.c_str());
        CCQ7Sprite::SetSpriteErrorCallBack(nullptr);
        gfx::test::resetEngine();
    }

    // Hands back null when the factory fails and then adds nothing, so callers assert on the
    // result before they use it. The scene's reference keeps the sprite alive over the stepped
    // frames.
    CCQ7Sprite* addMain() {
        CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), "main");
        if (sprite) scene->addChild(sprite);
        return sprite;
    }
    // The clock adds up float steps, so three steps of 0.1 need not give exactly 0.3. Tests that
    // read it in mid-play therefore compare with a tolerance.
    static void step(int frames, float dt) {
        for (int i = 0; i < frames; ++i) gfx::test::stepFrame(dt);
    }
    // A name that never came up has no entry, and at() then throws, which fails the test just as a
    // wrong count does.
    static std::map<std::string, int> countOf(const std::vector<std::string>& names) {
        std::map<std::string, int> counts;
        for (const auto& n : names) ++counts[n];
        return counts;
    }

    gfx::Scene* scene = nullptr;
    std::string file;
};

}  // namespace

// Builds all sprites inside the table, so the reports are complete before the loop starts. Braced
// initialisers run from first to last, hence the reports lie in row order and one running index
// matches them to the failing rows.
TEST_F(CCQ7SpriteTest, FactoriesAnswerNullForAMissingFileOrSelectionAndReportTheKind) {
    ErrorProbe probe;
    CCQ7Sprite::SetSpriteErrorCallBack(&probe);
    const char* missing = "/nonexistent/none.q7spr";
    EXPECT_EQ(nullptr, CCQ7Sprite::spriteWithFile(missing));
    EXPECT_EQ(nullptr, CCQ7Sprite::spriteMultiSceneWithFile(missing, "main"));
    EXPECT_TRUE(probe.calls.empty()) << "no file loaded: nothing reported";

    struct Row {
        const char* name;
        CCQ7Sprite* sprite;
        const char* report;  // null: valid
    };
    const std::string f = file;
    const Row rows[] = {
        {"sheet 0", CCQ7Sprite::spriteSheetWithFile(f.c_str(), 0), nullptr},
        {"sheet 5", CCQ7Sprite::spriteSheetWithFile(f.c_str(), 5), "|0|5"},
        {"scene 0", CCQ7Sprite::spriteSceneWithFile(f.c_str(), 0), nullptr},
        {"scene 3", CCQ7Sprite::spriteSceneWithFile(f.c_str(), 3), "|1|3"},
        {"scene idle", CCQ7Sprite::spriteSceneWithFile(f.c_str(), "idle"), nullptr},
        {"scene nope", CCQ7Sprite::spriteSceneWithFile(f.c_str(), "nope"), "|2|nope"},
        {"multi-scene 1", CCQ7Sprite::spriteMultiSceneWithFile(f.c_str(), 1), nullptr},
        {"multi-scene 9", CCQ7Sprite::spriteMultiSceneWithFile(f.c_str(), 9), "|3|9"},
        {"multi-scene main", CCQ7Sprite::spriteMultiSceneWithFile(f.c_str(), "main"), nullptr},
        {"multi-scene Main", CCQ7Sprite::spriteMultiSceneWithFile(f.c_str(), "Main"), "|4|Main"},
    };
    std::size_t reported = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.report == nullptr, row.sprite != nullptr);
        if (row.report) {
            // Guards the index below: with too few reports the test stops here instead of reading
            // past the end of the vector.
            ASSERT_LT(reported, probe.calls.size());
            EXPECT_EQ(f + row.report, probe.calls[reported++]);
        } else {
            EXPECT_FALSE(row.sprite->aniIsPlaying()) << "factories do not play";
            EXPECT_EQ(f, row.sprite->getFileName());
        }
    }
    // Each of the five failing rows used up one report, so a valid row that reported something
    // would leave a surplus here.
    EXPECT_EQ(reported, probe.calls.size());

    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(f.c_str(), "main");
    ASSERT_NE(nullptr, sprite);
    // The file holds one scene and two multi-scenes, so number 7 fails for either kind. The checks
    // that follow must still find the selection made by the factory.
    EXPECT_FALSE(sprite->setScene(7, true));
    EXPECT_EQ(CCQ7Sprite::kDrawingTypeMultiScene, sprite->aniGetDrawingType()) << "a failed selection keeps the old one";
    EXPECT_EQ(0, sprite->aniGetDrawingNo());
    EXPECT_EQ("main", sprite->getMultiSceneName());
}

// An event fires when the stretch of time covered by a frame contains it, so frame length must not
// change the counts. With 0.7 s frames the second one runs from 0.7 to 1.4, over the end of the
// pass, and has to deliver "s/b.ogg" of the first pass as well as "s/a.ogg" and "s/c.ogg" of the
// next.
TEST_F(CCQ7SpriteTest, EventsFireOnceForEachWindowWrappingWithLoopOrRepeatCount) {
    struct Row {
        const char* name;
        float dt;
        bool loop;
        float repeat;
    };
    const Row rows[] = {
        {"loop, 0.1 s frames", 0.1f, true, 1.0f},       {"loop, 0.033 s frames", 0.033f, true, 1.0f},
        {"loop, 0.7 s frames", 0.7f, true, 1.0f},       {"repeat 2.5, 0.1 s frames", 0.1f, false, 2.5f},
        {"repeat 2.5, 0.25 s frames", 0.25f, false, 2.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Receiver receiver;
        CCQ7Sprite* sprite = addMain();
        ASSERT_NE(nullptr, sprite);
        sprite->aniSetPlayLoop(row.loop);
        // The loop rows keep a repeat count of 1 and still go through three passes, so looping
        // overrules the count.
        sprite->setRepeatCount(row.repeat);
        sprite->setSoundTarget(&receiver, &Receiver::onSound);
        sprite->setScriptTarget(&receiver, &Receiver::onScript);
        sprite->setPlayEndTarget(&receiver, &Receiver::onEnd);
        sprite->playAnimation();
        // Frames up to 2.5 s at least (at most 2.8 s): three passes over a and c, two over b.
        for (double t = 0.0; t < 2.5001; t += row.dt) gfx::test::stepFrame(row.dt);
        const auto sounds = countOf(receiver.sounds);
        EXPECT_EQ(3, sounds.at("s/a.ogg"));
        EXPECT_EQ(3, sounds.at("s/c.ogg"));
        EXPECT_EQ(2, sounds.at("s/b.ogg"));
        // The total catches what the three counts above cannot: a sound under a name nobody
        // expected.
        EXPECT_EQ(8u, receiver.sounds.size()) << "no other sound";
        // The third "hit" lies exactly at 2.5 s: two at least, each the same event.
        EXPECT_GE(receiver.scripts.size(), 2u);
        EXPECT_LE(receiver.scripts.size(), 3u);
        for (const auto& text : receiver.scripts) EXPECT_EQ("hit", text);
        EXPECT_EQ(row.loop ? 0 : 1, receiver.ends);
        if (!row.loop) {
            // Pause on end was not set here, so this is the state a sprite ends in by default.
            EXPECT_TRUE(sprite->aniIsPaused());
            // The clock runs on over the repeats instead of going back to 0 with each pass. It is
            // held at 2.5 times the length of 1.0 s, although the last frame went beyond that.
            EXPECT_FLOAT_EQ(2.5f, sprite->aniGetCurrentTime());
            step(10, row.dt);
            EXPECT_EQ(1, receiver.ends) << "the end is told once";
            EXPECT_EQ(8u, receiver.sounds.size()) << "nothing fires after the end";
        }
        // Takes the sprite out of the scene so that the next row's frames step only its own
        // sprite, and nothing calls the receiver of this row any more.
        sprite->removeFromParentAndCleanup(true);
    }
}

// Each row first stops short of the end and then takes two frames across it. At speed 2, four
// frames of 0.1 s bring the clock to 0.8 and six to 1.2. The end is never expected on an exact
// frame, where float rounding could move it by one.
TEST_F(CCQ7SpriteTest, SpeedLoopAndPauseOnEndDecideWhenAndHowTheAnimationEnds) {
    struct Row {
        const char* name;
        float speed;
        bool loop;
        bool pauseOnEnd;
        int framesBeforeEnd;  // 0.1 s frames that do not reach the end yet
        // False stands for a sprite that was stopped: it is neither playing nor paused.
        bool scheduledAfter;
        int ends;
    };
    const Row rows[] = {
        {"speed 1, pause on end", 1.0f, false, true, 9, true, 1},
        {"speed 2 ends after 0.5 s", 2.0f, false, true, 4, true, 1},
        {"speed 0.5", 0.5f, false, true, 19, true, 1},
        {"stop at the end", 1.0f, false, false, 9, false, 1},
        {"play loop never ends", 1.0f, true, true, 30, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Receiver receiver;
        CCQ7Sprite* sprite = CCQ7Sprite::spriteSceneWithFile(file.c_str(), "idle");
        ASSERT_NE(nullptr, sprite);
        scene->addChild(sprite);
        sprite->aniSetSpeed(row.speed);
        sprite->aniSetPlayLoop(row.loop);
        sprite->aniSetPauseOnEnd(row.pauseOnEnd);
        sprite->setPlayEndTarget(&receiver, &Receiver::onEnd);
        sprite->playAnimation();
        step(row.framesBeforeEnd, 0.1f);
        EXPECT_TRUE(sprite->aniIsPlaying());
        EXPECT_EQ(0, receiver.ends);
        step(2, 0.1f);
        EXPECT_EQ(row.ends, receiver.ends);
        EXPECT_EQ(row.loop, sprite->aniIsPlaying());
        // The looping row is still scheduled but plays on, so it must not count as paused.
        EXPECT_EQ(row.scheduledAfter && !row.loop, sprite->aniIsPaused());
        if (!row.loop && row.pauseOnEnd) {
            EXPECT_FLOAT_EQ(1.0f, sprite->aniGetCurrentTime()) << "kept at the length";
        }
        if (!row.loop && !row.pauseOnEnd) {
            // Without the pause the clock is not set back to the length and may keep what the last
            // frame added beyond 1.0.
            EXPECT_GE(sprite->aniGetCurrentTime(), 1.0f) << "stopped where it was";
        }
        sprite->removeFromParentAndCleanup(true);
    }
}

// Walks one sprite through playing, paused and stopped, and checks what a further play or resume
// does in each state.
TEST_F(CCQ7SpriteTest, PlayKeepsAPlayingClockRestartsAPausedOneAndIgnoresSheets) {
    CCQ7Sprite* sprite = addMain();
    ASSERT_NE(nullptr, sprite);
    sprite->playAnimation();
    step(3, 0.1f);
    // A second call while the clock runs must change nothing: a restart would show 0.0 below
    // instead of 0.3.
    sprite->playAnimation();
    EXPECT_NEAR(0.3f, sprite->aniGetCurrentTime(), 1e-5f);
    sprite->pauseAnimation();
    EXPECT_TRUE(sprite->aniIsPaused());
    step(2, 0.1f);
    EXPECT_NEAR(0.3f, sprite->aniGetCurrentTime(), 1e-5f);
    // On a paused sprite play is not a resume: the clock goes from 0.3 back to 0.
    sprite->playAnimation();
    EXPECT_FLOAT_EQ(0.0f, sprite->aniGetCurrentTime());
    EXPECT_TRUE(sprite->aniIsPlaying());
    // Stopping clears both states, which sets it apart from a pause.
    sprite->stopAnimation();
    EXPECT_FALSE(sprite->aniIsPlaying());
    EXPECT_FALSE(sprite->aniIsPaused());
    sprite->resumeAnimation();
    EXPECT_FALSE(sprite->aniIsPlaying()) << "resume does not schedule";

    // Stopping one of several playing sprites between frames leaves the others running.
    CCQ7Sprite* first = addMain();
    CCQ7Sprite* second = addMain();
    first->playAnimation();
    second->playAnimation();
    // Comes before any frame, so the clock of this sprite is still at 0 when the two frames move
    // the other one to 0.2.
    first->stopAnimation();
    step(2, 0.1f);
    EXPECT_NEAR(0.2f, second->aniGetCurrentTime(), 1e-5f);
    EXPECT_FLOAT_EQ(0.0f, first->aniGetCurrentTime());

    // A sheet is a still picture of length 0, so play has nothing to run and leaves the sprite not
    // playing.
    ASSERT_TRUE(sprite->setSheet(0));
    sprite->playAnimation();
    EXPECT_FALSE(sprite->aniIsPlaying());
    EXPECT_FLOAT_EQ(0.0f, sprite->getAnimationLength(CCQ7Sprite::kDrawingTypeSheet, 0));
    // Lengths are looked up in the file by name, so they answer although the sprite now shows a
    // sheet.
    EXPECT_FLOAT_EQ(2.0f, sprite->getMultiSceneLength("move"));
    EXPECT_FLOAT_EQ(1.0f, sprite->getSceneLength("idle"));
}

// Both ends of the scope are inclusive and -1 leaves an end open. Track 0 carries "s/a.ogg" and
// "s/b.ogg", track 1 carries "s/c.ogg", so a scope from 1 leaves one sound and a scope up to 0
// leaves two.
TEST_F(CCQ7SpriteTest, TrackScopeSoundSwitchAndProgressRatioFilterTheEvents) {
    struct Row {
        const char* name;
        short first;
        short last;
        bool sound;
        float ratio;  // set before the frames; < 0: none
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"whole file", -1, -1, true, -1.0f, {"s/a.ogg", "s/c.ogg", "s/b.ogg"}},
        {"from track 1", 1, -1, true, -1.0f, {"s/c.ogg"}},
        {"up to track 0", -1, 0, true, -1.0f, {"s/a.ogg", "s/b.ogg"}},
        {"sound off", -1, -1, false, -1.0f, {}},
        {"ratio 0.5 skips the first half", -1, -1, true, 0.5f, {"s/b.ogg"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Receiver receiver;
        CCQ7Sprite* sprite = addMain();
        ASSERT_NE(nullptr, sprite);
        sprite->setMultiSceneDrawingTrackScope(row.first, row.last);
        sprite->setEnablePlaySound(row.sound);
        sprite->setSoundTarget(&receiver, &Receiver::onSound);
        sprite->playAnimation();
        if (row.ratio >= 0.0f) {
            // Set after the play call, because play puts a paused clock back to 0. The jump itself
            // fires nothing: the sounds at 0.1 and 0.3 are passed over, and the one at 0.9 is
            // still to come.
            sprite->aniSetProgressRatio(row.ratio);
            // Ratio and time agree only because "main" lasts exactly 1.0 s.
            EXPECT_FLOAT_EQ(row.ratio, sprite->aniGetCurrentTime());
            EXPECT_FLOAT_EQ(row.ratio, sprite->aniGetProgressRatio());
        }
        // Ten frames make up the whole second, and the two extra ones absorb rounding. Looping is
        // off, so they add no second pass.
        step(12, 0.1f);
        // Sorted on both sides, so the test fixes which sounds fire and how often, but not their
        // order.
        std::sort(receiver.sounds.begin(), receiver.sounds.end());
        std::vector<std::string> expected = row.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, receiver.sounds);
        sprite->removeFromParentAndCleanup(true);
    }
}

// Two frames reach 0.2 s, past "s/a.ogg" at 0.1 but short of "s/c.ogg" at 0.3, so exactly one
// effect is due.
TEST_F(CCQ7SpriteTest, WithoutASoundTargetSoundsPlayThroughTheAudioHelper) {
    CCQ7Sprite* sprite = addMain();
    ASSERT_NE(nullptr, sprite);
    sprite->playAnimation();
    step(2, 0.1f);
    int effects = 0;
    for (const auto& call : gfx::AudioEngine::getCallLog()) {
        if (call.op != "playEffect") continue;
        ++effects;
        // Looks for the name inside the path, so a folder put in front of it does not matter.
        EXPECT_NE(std::string::npos, call.path.find("s/a.ogg"));
        EXPECT_FALSE(call.flag);
    }
    EXPECT_EQ(1, effects);
}

// Follows track "m" from its start delay over its keys to its end, first at absolute positions and
// then relative to where the node stands. The last part covers a track whose play time equals the
// scene length.
TEST_F(CCQ7SpriteTest, TrackActionsReplayPlacementEaseStartDelayAndRepeatCount) {
    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), "move");
    ASSERT_NE(nullptr, sprite);
    scene->addChild(sprite);
    EXPECT_EQ(nullptr, sprite->getTrackAction(sprite->aniGetTrack("<_text>none"), false)) << "no scene, no action";
    EXPECT_EQ(nullptr, sprite->getTrackAction(nullptr, false));

    gfx::Action* action = sprite->getTrackAction(sprite->aniGetTrack("<scene>m"), false);
    ASSERT_NE(nullptr, action);
    sprite->runAction(action);
    gfx::test::stepFrame(0.25f);
    EXPECT_FALSE(sprite->isVisible()) << "hidden until the track starts";
    gfx::test::stepFrame(0.25f);
    // A frame of no length lets the action go on at the 0.5 s mark without moving anything, so the
    // start position is read before the first key stretch begins.
    gfx::test::stepFrame(0.0f);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_TRUE(sprite->aniIsPlaying());
    EXPECT_FLOAT_EQ(2.0f, sprite->getRepeatCount()) << "2.5 plays of the scene, capped at the limit 2";
    EXPECT_NEAR(10.0f, sprite->getPositionX(), 1e-3f);
    EXPECT_NEAR(20.0f, sprite->getPositionY(), 1e-3f);
    EXPECT_EQ(127, sprite->getOpacity());

    // Half of the eased-out move from x 10 to 110: sin(pi / 4) of the way, not half.
    gfx::test::stepFrame(0.25f);
    // About 80.7, where an even move would be at 60. The tolerance of 0.5 still tells the two
    // apart.
    EXPECT_NEAR(10.0f + 100.0f * std::sin(3.14159265f / 4.0f), sprite->getPositionX(), 0.5f);
    // Another 1.5 s brings the track time to 1.75, well past the last key at 1.0, so the values
    // below are final ones.
    step(6, 0.25f);
    // The last key scales by 2 about the centre of the bound (-10, -10, 40, 20): corrected to
    // (110 + 2 * -10 - (-40 - 10 + 20), 120 + 2 * -10 - (-20 - 10 + 10)).
    EXPECT_NEAR(120.0f, sprite->getPositionX(), 1e-2f);
    // Worked out, both coordinates come to 120: 110 - 20 + 30 for x and 120 - 20 + 20 for y.
    EXPECT_NEAR(120.0f, sprite->getPositionY(), 1e-2f);
    EXPECT_FLOAT_EQ(2.0f, sprite->getScaleX());
    // The keys set no alpha of their own, and the half-transparent start from the header has given
    // way to full opacity.
    EXPECT_EQ(255, sprite->getOpacity());

    CCQ7Sprite* other = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), "move");
    scene->addChild(other);
    other->setPosition(100, 100);
    other->runAction(other->getTrackAction(other->aniGetTrack("<scene>m"), true));
    // Three seconds cover the delay of 0.5 and all keys up to 1.0 after it.
    step(12, 0.25f);
    // The absolute run goes from (10, 20) to (120, 120), a difference of (110, 100). Added to the
    // start at (100, 100), this gives (210, 200).
    EXPECT_NEAR(210.0f, other->getPositionX(), 1e-2f) << "relative: moved by the corrected difference";
    EXPECT_NEAR(200.0f, other->getPositionY(), 1e-2f);
    EXPECT_FLOAT_EQ(2.0f, other->getScaleX());

    CCQ7Sprite* same = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), "move");
    scene->addChild(same);
    // Set to a value the track would not produce itself, so an unwanted change of the repeat count
    // would show.
    same->setRepeatCount(3.0f);
    same->runAction(same->getTrackAction(same->aniGetTrack("<scene>same"), false));
    // This track has no start delay, so a frame of no length is enough to set it going.
    gfx::test::stepFrame(0.0f);
    EXPECT_FLOAT_EQ(3.0f, same->getRepeatCount()) << "override equal to the scene length: no repeat change";
    EXPECT_TRUE(same->aniIsPlaying());
}

TEST_F(CCQ7SpriteTest, QueriesAnswerEmptyWithoutAFileAndReadScriptRecords) {
    CCQ7Sprite* sprite = addMain();
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ(gfx::Rect(10, 20, 20, 30), sprite->getScriptRect("main", "<_text>t"));
    EXPECT_FLOAT_EQ(0.25f, sprite->getScriptDelay(0, "<_text>t"));
    // A track without a script record answers with an empty rectangle and a delay of 0, not with
    // an error.
    EXPECT_EQ(gfx::Rect(), sprite->getScriptRect("main", "<scene>a"));
    EXPECT_FLOAT_EQ(0.0f, sprite->getScriptDelay(0, "<scene>a"));
    EXPECT_EQ(1, sprite->aniGetTrackNo("<scene>b"));
    // Track names are matched with case, and -1 means not found.
    EXPECT_EQ(-1, sprite->aniGetTrackNo("<scene>B"));
    EXPECT_EQ(-1, sprite->aniGetLayerNo("x")) << "layers answer only for the scene type";
    EXPECT_EQ((std::vector<std::string>{"s/a.ogg", "s/b.ogg", "s/c.ogg"}), sprite->getAllSoundFileList());
    ASSERT_NE(nullptr, sprite->aniGetOverrideTrackInfo(1));
    // "main" has tracks 0 to 2, so 5 is out of range and gives null.
    EXPECT_EQ(nullptr, sprite->aniGetOverrideTrackInfo(5));
    gfx::Rect bound;
    ASSERT_TRUE(sprite->aniGetBoundingRect(bound, false));
    EXPECT_EQ(gfx::Rect(0, 0, 100, 50), bound);
    sprite->setNativeScale(gfx::Vec2(2, 2));
    sprite->setNativeOffset(gfx::Vec2(5, 0));
    // With true the node's own scale and offset are included, the scale first: 0 * 2 + 5 gives x
    // 5, and 100 x 50 becomes 200 x 100. The other order would give x 10.
    ASSERT_TRUE(sprite->aniGetBoundingRect(bound, true));
    EXPECT_EQ(gfx::Rect(5, 0, 200, 100), bound);

    CCQ7Sprite* sheet = CCQ7Sprite::spriteSheetWithFile(file.c_str(), 0);
    ASSERT_NE(nullptr, sheet);
    // Takes the content size from the sheet and places the anchor on its pivot. For (2, 3) in 32 x
    // 16 the offset is (-2, -3), and the anchor is -0.0625 in x and 13 / 16 = 0.8125 in y, counted
    // from the opposite edge.
    sheet->aniMakeContentToPivot();
    EXPECT_EQ(gfx::Size(32, 16), sheet->getContentSize());
    EXPECT_EQ(gfx::Vec2(-2, -3), sheet->getNativeOffset());
    EXPECT_FLOAT_EQ(-2.0f / 32.0f, sheet->getAnchorPoint().x);
    EXPECT_FLOAT_EQ((16.0f - 3.0f) / 16.0f, sheet->getAnchorPoint().y);

    struct Empty : CCQ7Sprite {};
    // Made with new instead of a factory, so no file is loaded and the test itself owns the
    // reference it releases at the end.
    Empty* empty = new Empty();
    EXPECT_FALSE(empty->setSceneWithName("main"));
    EXPECT_EQ(nullptr, empty->getXSprAni());
    EXPECT_EQ(-1, empty->getMultiSceneNo("main"));
    EXPECT_FLOAT_EQ(0.0f, empty->aniGetLength());
    EXPECT_TRUE(empty->getAllSoundFileList().empty());
    EXPECT_FALSE(empty->aniGetBoundingRect(bound, false));
    // The rectangle still held (5, 0, 200, 100) from the query above, so a failed query overwrites
    // its output with an empty one.
    EXPECT_EQ(gfx::Rect(), bound);
    empty->release();
}

TEST_F(CCQ7SpriteTest, DrawingBindsTexturesLendsItsStateOnlyDuringTheDrawAndSkipsNegativeTimes) {
    CCQ7Sprite* sprite = CCQ7Sprite::spriteSceneWithFile(file.c_str(), "idle");
    ASSERT_NE(nullptr, sprite);
    scene->addChild(sprite);
    int cells = 0;
    sprite->setDrawingCellCallback([&cells](CCQ7Sprite*, XDRAWINGCELLDESC*) { ++cells; });
    // The log is shared by all sprites, so it is emptied just before the frame whose draws are
    // counted.
    Q7Sprite::ClearDrawLogForTest();
    // The sprite was never played: drawing needs no running clock and shows the one cell at time
    // 0.
    gfx::test::stepFrame(0.016f);
    EXPECT_EQ(1, cells);
    EXPECT_EQ(1u, Q7Sprite::GetDrawLogForTest().size());
    EXPECT_NE(0u, gfx::FakeGL::getBoundTexture(0)) << "the node bound the cell's texture";
    Q7XSprAni* ani = sprite->getXSprAni();
    ASSERT_NE(nullptr, ani);
    // The node lends its callback and listener to the drawing objects for one draw. Left in place,
    // they would still point to this node in later draws.
    EXPECT_EQ(nullptr, ani->GetDrawingCellCallBack()) << "the callback is taken back after the draw";
    EXPECT_EQ(nullptr, sprite->getSprite()->GetQ7TextureListener());

    // A separate alpha texture binds units 0 and 1 with the ETC1 program; a zero texture nothing.
    const unsigned int binds = gfx::FakeGL::getTextureBindCount();
    sprite->bindTexture(false, 0, 0);
    // Compares the bind count and not the bound name, since binding the same texture again would
    // leave the name unchanged.
    EXPECT_EQ(binds, gfx::FakeGL::getTextureBindCount());
    sprite->bindTexture(true, 41, 42);
    EXPECT_EQ(41u, gfx::FakeGL::getBoundTexture(0));
    EXPECT_EQ(42u, gfx::FakeGL::getBoundTexture(1));
    gfx::GLint current = 0;
    gfx::gl::glGetIntegerv(gfx::gl::GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<gfx::GLint>(gfx::GLProgramCache::getInstance()
                                          ->getGLProgram(gfx::GLProgram::SHADER_NAME_ETC1_POSITION_TEXTURE_COLOR)
                                          ->getProgram()),
              current);
    sprite->bindTexture(true, 43, 0);
    EXPECT_EQ(43u, gfx::FakeGL::getBoundTexture(0));
    gfx::gl::glGetIntegerv(gfx::gl::GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<gfx::GLint>(sprite->getGLProgram()->getProgram()), current)
        << "without an alpha texture the node's own program";

    // A time before 0 means there is nothing to show: the frame draws no cell and the bounding
    // query fails.
    sprite->aniSetCurrentTime(-1.0f);
    Q7Sprite::ClearDrawLogForTest();
    gfx::test::stepFrame(0.016f);
    EXPECT_TRUE(Q7Sprite::GetDrawLogForTest().empty());
    gfx::Rect bound;
    EXPECT_FALSE(sprite->aniGetBoundingRect(bound, false));
}

// Scope, overrides, overlay and callback belong to the node and are handed to the animation object
// for one draw. Each row checks that they take effect in the draw, that the object has its
// defaults back afterwards, and that a second node is not touched by them.
TEST_F(CCQ7SpriteTest, MultiSceneDrawsLendScopeOverridesAndOverlayForTheDrawOnly) {
    struct Row {
        const char* name;
        short first;
        short last;
        bool hideTrack0;
        std::vector<int> tracks;  // tracks whose scene was drawn
    };
    const Row rows[] = {
        {"every scene track", -1, -1, false, {0, 1}},
        {"scope from track 1", 1, -1, false, {1}},
        {"scope up to track 0", -1, 0, false, {0}},
        {"track 0 hidden by its override", -1, -1, true, {1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CCQ7Sprite* sprite = addMain();
        ASSERT_NE(nullptr, sprite);
        sprite->setMultiSceneDrawingTrackScope(row.first, row.last);
        if (row.hideTrack0) {
            XOverrideInfo* info = sprite->aniGetOverrideTrackInfo(0);
            ASSERT_NE(nullptr, info);
            // Sets one bit and leaves the other override flags of the track as they are.
            info->flags |= XOVERRIDE_HIDE;
        }
        sprite->setOverlayColor(Q7ColorB(255, 0, 0, 255));
        std::vector<int> tracks;
        // Tells tracks by number. The text track 2 names no scene and therefore never appears
        // here.
        sprite->setDrawingSceneCallback([&tracks](CCQ7Sprite*, XDRAWINGSCENEDESC* desc) { tracks.push_back(desc->track); });
        Q7Sprite::ClearDrawLogForTest();
        gfx::test::stepFrame(0.016f);
        EXPECT_EQ(row.tracks, tracks);
        const auto log = Q7Sprite::GetDrawLogForTest();
        // "idle" draws a single cell, so there is one record for each track drawn.
        ASSERT_EQ(row.tracks.size(), log.size());
        // Pure red has no green, so a green of 0 in a record shows that the colour was applied.
        for (const auto& record : log) EXPECT_EQ(0, record.color.g) << "the overlay colour reached the tracks";

        Q7XSprAni* ani = sprite->getXSprAni();
        int first = 0;
        int last = 0;
        ani->GetDrawingTrackScope(first, last);
        EXPECT_EQ(-1, first);
        EXPECT_EQ(-1, last);
        EXPECT_EQ(Q7ColorB(), ani->GetOverlayColor());
        EXPECT_EQ(nullptr, ani->GetDrawingSceneCallBack());

        // Another node of the same file draws without this node's state.
        CCQ7Sprite* other = addMain();
        // With the first node hidden, everything logged in the next frame comes from the other
        // one.
        sprite->setVisible(false);
        Q7Sprite::ClearDrawLogForTest();
        tracks.clear();
        gfx::test::stepFrame(0.016f);
        EXPECT_TRUE(tracks.empty());
        // Both scene tracks are drawn in each row, even where the first node narrows the scope or
        // hides track 0.
        EXPECT_EQ(2u, Q7Sprite::GetDrawLogForTest().size());
        other->removeFromParentAndCleanup(true);
        sprite->removeFromParentAndCleanup(true);
    }
}
