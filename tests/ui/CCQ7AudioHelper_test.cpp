// @file Tests of the audio gateway: file lookup, the two switches, gain clamp and speed, forwarding.
#include "ui/CCQ7AudioHelper.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "host/engine/AudioEngine.h"
#include "host/render/Q7FileUtils.h"

namespace {

using gfx::AudioEngine;

// A helper of its own, to see the values a first use starts with.
class FreshHelper : public CCQ7AudioHelper {};

// Drives the shared helper and reads back what reached the engine. Both the helper and the
// engine's call log outlive a single test, so SetUp and TearDown each put switches, speed, engine
// and log back to known values. SetUp turns music on because a helper starts with it off, and a
// refused play would leave nothing in the log to check.
class CCQ7AudioHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is ended before the log is cleared, since ending is itself a logged call
        // ("end") and would otherwise be the first entry a test finds.
        AudioEngine::end();
        AudioEngine::clearCallLog();
        helper_ = CCQ7AudioHelper::sharedHelper();
        helper_->setBGMOn(true);
        helper_->setSEOn(true);
        helper_->setSpeed(1.0f);
        std::string patternText = ::testing::TempDir() + "orvith_audio_XXXXXX";
        // mkdtemp overwrites the six X's in place, so it needs this writable buffer rather than a
        // literal, and dir_ may only be built from it after the call.
        char* pattern = &patternText[0];
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = std::string(pattern) + "/";
        mkdir((dir_ + "Sound").c_str(), 0700);
        // The temporary stream closes at the end of the statement, so the one-byte file is on disk
        // before its folder becomes a search path.
        std::ofstream(dir_ + "Sound/BtnClick.wav") << "x";
        Q7FileUtils::addSearchPath(dir_.c_str(), 0, 0);
    }
    void TearDown() override {
        Q7FileUtils::ResetForTest();
        // rmdir removes only empty folders, hence the order: file, then "Sound", then the folder
        // itself.
        std::remove((dir_ + "Sound/BtnClick.wav").c_str());
        rmdir((dir_ + "Sound").c_str());
        rmdir(dir_.c_str());
        // Leaves the shared helper with the values a fresh one starts with: music off, effects on,
        // speed 1.
        helper_->setBGMOn(false);
        helper_->setSEOn(true);
        helper_->setSpeed(1.0f);
        AudioEngine::end();
        AudioEngine::clearCallLog();
    }

    // The logged calls named `op`.
    static std::vector<AudioEngine::Call> callsOf(const std::string& op) {
        // The matches are copied, so a result stays usable after the log grows or is cleared.
        std::vector<AudioEngine::Call> out;
        for (const auto& call : AudioEngine::getCallLog()) {
            if (call.op == op) out.push_back(call);
        }
        return out;
    }

    CCQ7AudioHelper* helper_ = nullptr;
    std::string dir_;  ///< search path holding "Sound/BtnClick.wav"
};

TEST_F(CCQ7AudioHelperTest, FirstUseHasMusicOffEffectsOnAndSpeedOne) {
    // The shared helper cannot show the starting values, because SetUp has already switched its
    // music on.
    FreshHelper fresh;
    EXPECT_FALSE(fresh.getBGMOn());
    EXPECT_TRUE(fresh.getSEOn());
    EXPECT_FLOAT_EQ(fresh.getSpeed(), 1.0f);
    EXPECT_EQ(CCQ7AudioHelper::sharedHelper(), helper_);
}

TEST_F(CCQ7AudioHelperTest, EveryFileReachesTheEngineAsItsSearchPathLocation) {
    // dir_ ends with a slash, so this is the full path that the search must produce for the
    // relative name.
    const std::string found = dir_ + "Sound/BtnClick.wav";
    helper_->playEffect("Sound/BtnClick.wav", false, 1.0f, 1.0f);
    helper_->preloadEffect("Sound/BtnClick.wav");
    helper_->playBackgroundMusic("Sound/BtnClick.wav", true, 0, 1.0f, 1.0f);
    helper_->preloadBackgroundMusic("Sound/BtnClick.wav", 0);
    helper_->unloadEffect("Sound/BtnClick.wav");
    for (const char* op : {"playEffect", "preloadEffect", "playBackgroundMusic", "preloadBackgroundMusic",
                           "unloadEffect"}) {
        const auto calls = callsOf(op);
        // Stops the test before calls[0] would read an empty vector; exactly one entry also shows
        // that no call reaches the engine twice.
        ASSERT_EQ(calls.size(), 1u) << op;
        EXPECT_EQ(calls[0].path, found) << op;
    }
    // A name the search paths do not know goes on unchanged; a null name as an empty path.
    helper_->playEffect("Sound/Missing.wav", false, 1.0f, 1.0f);
    // back() is needed here: the log still holds the earlier playEffect of the file that was
    // found.
    EXPECT_EQ(callsOf("playEffect").back().path, "Sound/Missing.wav");
    EXPECT_EQ(helper_->playEffect(nullptr, false, 1.0f, 1.0f), 0u);
    EXPECT_EQ(callsOf("playEffect").back().path, "");
}

TEST_F(CCQ7AudioHelperTest, EffectGainIsClampedAndPitchFollowsTheSpeed) {
    struct Row {
        const char* name;
        float volume, pitch, speed;
        float gain, enginePitch;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Gain is the volume held to 0..1, with NaN becoming 0, and engine pitch is pitch times speed.
    // In the first row volume 1.7 gives gain 1.0, and pitch 1.0 at speed 1.5 gives 1.5; in the
    // third, -0.5 gives gain 0 and 1.0 at speed 0.5 gives 0.5.
    const Row rows[] = {
        {"loud, fast", 1.7f, 1.0f, 1.5f, 1.0f, 1.5f},
        {"plain", 0.4f, 2.0f, 1.0f, 0.4f, 2.0f},
        {"negative volume", -0.5f, 1.0f, 0.5f, 0.0f, 0.5f},
        {"NaN volume", nan, 1.0f, 1.0f, 0.0f, 1.0f},
    };
    for (const Row& row : rows) {
        // Without this the entries of earlier rows would add up and the count of one would fail
        // from the second row on.
        AudioEngine::clearCallLog();
        helper_->setSpeed(row.speed);
        const unsigned int id = helper_->playEffect("Sound/BtnClick.wav", true, row.volume, row.pitch);
        const auto calls = callsOf("playEffect");
        ASSERT_EQ(calls.size(), 1u) << row.name;
        EXPECT_GT(id, 0u) << row.name;
        EXPECT_EQ(calls[0].id, id) << row.name;
        EXPECT_TRUE(calls[0].flag) << row.name;
        ASSERT_EQ(calls[0].values.size(), 3u) << row.name;  // pitch, pan, gain
        EXPECT_FLOAT_EQ(calls[0].values[0], row.enginePitch) << row.name;
        EXPECT_FLOAT_EQ(calls[0].values[1], 0.0f) << row.name;
        EXPECT_FLOAT_EQ(calls[0].values[2], row.gain) << row.name;
    }
}

TEST_F(CCQ7AudioHelperTest, MusicPassesChannelLoopAndSecondFloatTimesSpeed) {
    // A speed other than 1 shows which float it multiplies: the first stays 0.75, the second
    // becomes 1.25 * 2 = 2.5.
    helper_->setSpeed(2.0f);
    EXPECT_EQ(helper_->playBackgroundMusic("Music/a.mp3", false, 3, 0.75f, 1.25f), 0);
    const auto calls = callsOf("playBackgroundMusic");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].channel, 3);
    EXPECT_FALSE(calls[0].flag);
    ASSERT_EQ(calls[0].values.size(), 2u);
    EXPECT_FLOAT_EQ(calls[0].values[0], 0.75f);
    EXPECT_FLOAT_EQ(calls[0].values[1], 2.5f);
    EXPECT_TRUE(helper_->isBackgroundMusicPlaying(3));
    // The engine's refusal comes back as it is.
    EXPECT_EQ(helper_->playBackgroundMusic("Music/a.mp3", false, AudioEngine::kMaxChannels, 1.0f, 1.0f), -1);
}

TEST_F(CCQ7AudioHelperTest, SwitchedOffPlaysNothingButEveryOtherCallIsForwarded) {
    helper_->playBackgroundMusic("Music/a.mp3", true, 0, 1.0f, 1.0f);
    // Music and a looping effect are started while both switches are on, so that the forwarded
    // calls further down have something to act on.
    const unsigned int looping = helper_->playEffect("Sound/BtnClick.wav", true, 1.0f, 1.0f);
    helper_->setBGMOn(false);
    helper_->setSEOn(false);
    // Drops the entries of the two successful plays; an empty log after the next two calls then
    // proves that the refusal happens in the helper, before the engine.
    AudioEngine::clearCallLog();

    EXPECT_EQ(helper_->playBackgroundMusic("Music/b.mp3", true, 0, 1.0f, 1.0f), -1);
    // Effect ids are unsigned, so the refusal value -1 arrives as the largest unsigned int. It
    // differs from the 0 that a null name gives.
    EXPECT_EQ(helper_->playEffect("Sound/BtnClick.wav", false, 1.0f, 1.0f), static_cast<unsigned int>(-1));
    EXPECT_TRUE(AudioEngine::getCallLog().empty());
    AudioEngine* engine = AudioEngine::getInstance();
    EXPECT_EQ(engine->getMusicState(0), AudioEngine::MusicState::Playing);  // left alone
    EXPECT_EQ(engine->getMusicPath(0), "Music/a.mp3");

    // Both switches stay off from here on; they hold back only new plays, while volume, pause,
    // resume, rewind and stop still reach what is already running.
    helper_->setBackgroundMusicVolume(0.3f, 0);
    helper_->setEffectsVolume(0.6f);
    helper_->pauseEffect(looping);
    EXPECT_TRUE(engine->isEffectPaused(looping));
    helper_->resumeAllEffects();
    EXPECT_TRUE(engine->isEffectPlaying(looping));
    helper_->pauseBackgroundMusic(0);
    EXPECT_EQ(engine->getMusicState(0), AudioEngine::MusicState::Paused);
    helper_->resumeBackgroundMusic(0);
    helper_->rewindBackgroundMusic(0);
    EXPECT_TRUE(helper_->isBackgroundMusicPlaying(0));
    EXPECT_FLOAT_EQ(helper_->getBackgroundMusicVolume(0), 0.3f);
    EXPECT_FLOAT_EQ(helper_->getEffectsVolume(), 0.6f);
    helper_->stopEffect(looping);
    EXPECT_FALSE(engine->isEffectPlaying(looping));
    helper_->stopBackgroundMusic(true, 0);
    EXPECT_EQ(engine->getMusicState(0), AudioEngine::MusicState::Stopped);
    EXPECT_TRUE(helper_->willPlayBackgroundMusic());

    helper_->end();
    EXPECT_EQ(AudioEngine::getCallLog().back().op, "end");
}

}  // namespace
