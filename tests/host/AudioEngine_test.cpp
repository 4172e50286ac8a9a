// @file Tests of the headless audio engine: music state per channel, effect ids, volumes, the call log.
#include "host/engine/AudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "host/engine/EngineLog.h"

namespace {

using gfx::AudioEngine;
using State = AudioEngine::MusicState;

// The engine and its call log are reached through static functions and outlast a single test. The
// fixture therefore resets both before and after each one.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: end() adds an entry of its own to the call log, so the log is cleared
        // after it. Tests that count entries rely on starting from zero.
        AudioEngine::end();
        AudioEngine::clearCallLog();
        // The sink holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture object is gone.
        gfx::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
        audio_ = AudioEngine::getInstance();
    }
    void TearDown() override {
        gfx::setLogSink(nullptr);
        AudioEngine::end();
        AudioEngine::clearCallLog();
    }

    // Borrowed from the engine and not owned here. It is fetched anew for every test, after end()
    // has discarded the old state.
    AudioEngine* audio_ = nullptr;
    std::vector<std::string> logLines_;
};

TEST_F(AudioEngineTest, MusicStateMachineOfOneChannel) {
    // The steps run in order on the same channel, and each starts from the state the previous one
    // left. Inserting or moving a row changes what the later rows test.
    struct Step {
        const char* what;
        void (*act)(AudioEngine*);
        State expected;
    };
    // Resume acts only on paused music and leaves a stopped channel stopped. Rewind makes a paused
    // track play again, but it does not start a stopped one either. The lambdas capture nothing,
    // which is what lets them convert to plain function pointers.
    const Step steps[] = {
        {"rewind before any play", [](AudioEngine* a) { a->rewindBackgroundMusic(0); }, State::Stopped},
        {"resume before any play", [](AudioEngine* a) { a->resumeBackgroundMusic(0); }, State::Stopped},
        {"play", [](AudioEngine* a) { EXPECT_EQ(a->playBackgroundMusic("Music/VantorLobby.mp3", true, 0, 1, 1), 0); },
         State::Playing},
        {"resume while playing", [](AudioEngine* a) { a->resumeBackgroundMusic(0); }, State::Playing},
        {"pause", [](AudioEngine* a) { a->pauseBackgroundMusic(0); }, State::Paused},
        {"pause again", [](AudioEngine* a) { a->pauseBackgroundMusic(0); }, State::Paused},
        {"resume", [](AudioEngine* a) { a->resumeBackgroundMusic(0); }, State::Playing},
        {"pause then rewind", [](AudioEngine* a) { a->pauseBackgroundMusic(0); a->rewindBackgroundMusic(0); },
         State::Playing},
        {"stop", [](AudioEngine* a) { a->stopBackgroundMusic(false, 0); }, State::Stopped},
        {"resume after stop", [](AudioEngine* a) { a->resumeBackgroundMusic(0); }, State::Stopped},
        {"rewind after stop", [](AudioEngine* a) { a->rewindBackgroundMusic(0); }, State::Stopped},
        {"play another track", [](AudioEngine* a) { a->playBackgroundMusic("Music/FantasyStart.mp3", true, 0, 1, 1); },
         State::Playing},
    };
    for (const Step& s : steps) {
        s.act(audio_);
        EXPECT_EQ(audio_->getMusicState(0), s.expected) << s.what;
        // Only the Playing state counts as playing. A paused track answers false here, just like a
        // stopped one.
        EXPECT_EQ(audio_->isBackgroundMusicPlaying(0), s.expected == State::Playing) << s.what;
    }
    EXPECT_EQ(audio_->getMusicPath(0), "Music/FantasyStart.mp3");
    // The first argument decides whether the channel forgets its track. With false the path
    // remains readable after the stop, and with true it becomes empty.
    audio_->stopBackgroundMusic(false, 0);
    EXPECT_EQ(audio_->getMusicPath(0), "Music/FantasyStart.mp3");
    audio_->stopBackgroundMusic(true, 0);
    EXPECT_EQ(audio_->getMusicPath(0), "");
}

TEST_F(AudioEngineTest, ChannelsAreIndependent) {
    audio_->playBackgroundMusic("a.mp3", true, 0, 1, 1);
    audio_->playBackgroundMusic("b.mp3", false, 1, 1, 1);
    // The value comes first and the channel second. Channel 0 must keep its volume of 1, and it
    // must go on playing when channel 1 is paused.
    audio_->setBackgroundMusicVolume(0.25f, 1);
    audio_->pauseBackgroundMusic(1);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying(0));
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying(1));
    EXPECT_EQ(audio_->getBackgroundMusicVolume(0), 1.0f);
    EXPECT_EQ(audio_->getBackgroundMusicVolume(1), 0.25f);
    EXPECT_EQ(audio_->getMusicPath(1), "b.mp3");
    // Nothing was started on this channel, so it must not pick up the state of its neighbours.
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying(2));
}

TEST_F(AudioEngineTest, TracksPlayUntilATestEndsThem) {
    audio_->playBackgroundMusic("once.mp3", false, 0, 1, 1);
    audio_->playBackgroundMusic("loop.mp3", true, 1, 1, 1);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying(0));
    // The headless engine does not end a track by itself, so the test says when the end is
    // reached. The call answers true only if the track really ended, and a looping track has no
    // end to reach.
    EXPECT_TRUE(audio_->endBackgroundMusicTrack(0));
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying(0));
    EXPECT_FALSE(audio_->endBackgroundMusicTrack(1));
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying(1));
    audio_->playBackgroundMusic("once.mp3", false, 0, 1, 1);
    audio_->pauseBackgroundMusic(0);
    EXPECT_FALSE(audio_->endBackgroundMusicTrack(0));  // a paused track does not reach its end
    EXPECT_EQ(audio_->getMusicState(0), State::Paused);
}

TEST_F(AudioEngineTest, VolumesAreClamped) {
    // The NaN row follows the one that leaves both volumes at 1, so ignoring the value would fail
    // as well. Comparisons with NaN are false, which lets it slip through a simple range check,
    // and so it needs a row of its own.
    const struct {
        float in;
        float out;
    } rows[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.1f, 0.1f}, {1.0f, 1.0f}, {1.7f, 1.0f}, {NAN, 0.0f}};
    for (const auto& r : rows) {
        audio_->setBackgroundMusicVolume(r.in, 0);
        audio_->setEffectsVolume(r.in);
        EXPECT_EQ(audio_->getBackgroundMusicVolume(0), r.out) << r.in;
        EXPECT_EQ(audio_->getEffectsVolume(), r.out) << r.in;
    }
}

TEST_F(AudioEngineTest, BadChannelsAndMissingPathsChangeNothing) {
    EXPECT_EQ(audio_->playBackgroundMusic("x.mp3", true, -1, 1, 1), -1);
    // Channels count from 0, so kMaxChannels itself is the first number past the end. A refused
    // call answers -1, because 0 is a valid channel and the answer of a play that succeeded there.
    EXPECT_EQ(audio_->playBackgroundMusic("x.mp3", true, AudioEngine::kMaxChannels, 1, 1), -1);
    EXPECT_EQ(audio_->playBackgroundMusic(nullptr, true, 0, 1, 1), -1);
    EXPECT_EQ(audio_->playBackgroundMusic("", true, 0, 1, 1), -1);
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying(0));
    audio_->setBackgroundMusicVolume(0.5f, 99);
    // Reading a bad channel gives 0, not the 0.5 just set, which shows that the value was not
    // stored anywhere.
    EXPECT_EQ(audio_->getBackgroundMusicVolume(99), 0.0f);
    audio_->pauseBackgroundMusic(-3);
    // Effects use 0 as the answer for failure, which is why real ids have to be greater than 0.
    EXPECT_EQ(audio_->playEffect(nullptr, false, 1, 0, 1), 0u);
    EXPECT_EQ(audio_->playEffect("", false, 1, 0, 1), 0u);
    EXPECT_EQ(audio_->getEffectCount(), 0u);
    // Shows only that at least one of the refused calls was reported, not which one or in what
    // words.
    EXPECT_FALSE(logLines_.empty());
}

TEST_F(AudioEngineTest, EffectIdsAreUniqueAndPositive) {
    std::set<unsigned int> ids;
    for (int i = 0; i < 50; ++i) {
        unsigned int id = audio_->playEffect("Sound/BtnClick.wav", false, 1, 0, 1);
        EXPECT_GT(id, 0u);
        ids.insert(id);
        if (i % 2) audio_->stopEffect(id);  // stopped ids are not reused at once either
    }
    // The set drops duplicates, so it reaches 50 only if no id was handed out twice. Stopping
    // every second effect leaves 25 in the count.
    EXPECT_EQ(ids.size(), 50u);
    EXPECT_EQ(audio_->getEffectCount(), 25u);
}

TEST_F(AudioEngineTest, EffectsPauseResumeStopAndUnload) {
    // The same sound is started twice on purpose. Each start gets its own id, so one can be paused
    // or ended while the other goes on.
    unsigned int click = audio_->playEffect("Sound/BtnClick.wav", false, 1, 0, 1);
    unsigned int loop = audio_->playEffect("Sound/loop.wav", true, 1, 0, 1);
    unsigned int click2 = audio_->playEffect("Sound/BtnClick.wav", false, 1, 0, 1);

    audio_->pauseEffect(click);
    EXPECT_TRUE(audio_->isEffectPaused(click));
    EXPECT_TRUE(audio_->isEffectPlaying(loop));
    audio_->resumeEffect(click);
    EXPECT_TRUE(audio_->isEffectPlaying(click));
    audio_->pauseAllEffects();
    EXPECT_TRUE(audio_->isEffectPaused(click) && audio_->isEffectPaused(loop) && audio_->isEffectPaused(click2));
    audio_->resumeAllEffects();
    EXPECT_TRUE(audio_->isEffectPlaying(click) && audio_->isEffectPlaying(loop) && audio_->isEffectPlaying(click2));

    // As with music, a looping effect has no end to reach, so the call answers false and the
    // effect keeps playing.
    EXPECT_FALSE(audio_->endEffect(loop));
    EXPECT_TRUE(audio_->endEffect(click2));
    EXPECT_FALSE(audio_->isEffectPlaying(click2));

    audio_->preloadEffect("Sound/BtnClick.wav");
    EXPECT_TRUE(audio_->isEffectPreloaded("Sound/BtnClick.wav"));
    // Unloading works by path: it also stops the effect still playing from that file, while the
    // one from another file goes on.
    audio_->unloadEffect("Sound/BtnClick.wav");
    EXPECT_FALSE(audio_->isEffectPreloaded("Sound/BtnClick.wav"));
    EXPECT_FALSE(audio_->isEffectPlaying(click));
    EXPECT_TRUE(audio_->isEffectPlaying(loop));

    audio_->stopEffect(12345);  // unknown id: nothing
    audio_->stopAllEffects();
    EXPECT_EQ(audio_->getEffectCount(), 0u);
}

TEST_F(AudioEngineTest, EveryCallIsLoggedWithItsArguments) {
    audio_->playBackgroundMusic("Music/title_loop.mp3", true, 0, 1.0f, 1.5f);
    unsigned int id = audio_->playEffect("Sound/GameStart.wav", false, 1.5f, 0.0f, 1.0f);
    audio_->stopEffect(id);
    audio_->stopBackgroundMusic(true, 0);
    const std::vector<AudioEngine::Call>& log = AudioEngine::getCallLog();
    // Stops the test here on a wrong count, because the checks below index into the log. The count
    // also shows that asking for the instance adds no entry.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].op, "playBackgroundMusic");
    EXPECT_EQ(log[0].path, "Music/title_loop.mp3");
    EXPECT_EQ(log[0].channel, 0);
    EXPECT_TRUE(log[0].flag);
    // The float arguments are kept in the order of the call. The numbers used have exact float
    // forms, so comparing them for equality works.
    EXPECT_EQ(log[0].values, std::vector<float>({1.0f, 1.5f}));
    EXPECT_EQ(log[1].op, "playEffect");
    EXPECT_EQ(log[1].id, id);
    EXPECT_FALSE(log[1].flag);
    EXPECT_EQ(log[1].values, std::vector<float>({1.5f, 0.0f, 1.0f}));
    EXPECT_EQ(log[2].op, "stopEffect");
    EXPECT_EQ(log[2].id, id);
    EXPECT_EQ(log[3].op, "stopBackgroundMusic");
    EXPECT_TRUE(log[3].flag);
}

TEST_F(AudioEngineTest, EndStopsEverythingAndKeepsTheLog) {
    audio_->playBackgroundMusic("a.mp3", true, 0, 1, 1);
    audio_->playEffect("b.wav", true, 1, 0, 1);
    audio_->setWillPlayBackgroundMusic(false);
    EXPECT_FALSE(audio_->willPlayBackgroundMusic());
    // Taken just before end(), so that the check below sees exactly one more entry: the one end()
    // writes about itself.
    const std::size_t logged = AudioEngine::getCallLog().size();
    AudioEngine::end();
    ASSERT_EQ(AudioEngine::getCallLog().size(), logged + 1);
    EXPECT_EQ(AudioEngine::getCallLog().back().op, "end");
    // The instance is fetched again, since audio_ was obtained before end(). The new one must
    // start with silent channels, no effects and the music switch back on.
    AudioEngine* fresh = AudioEngine::getInstance();
    EXPECT_FALSE(fresh->isBackgroundMusicPlaying(0));
    EXPECT_EQ(fresh->getEffectCount(), 0u);
    EXPECT_TRUE(fresh->willPlayBackgroundMusic());
    EXPECT_EQ(AudioEngine::getCallLog().front().op, "playBackgroundMusic");  // the log outlives end()
}

}  // namespace
