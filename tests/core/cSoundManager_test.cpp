// @file Tests of the sound manager against the recording audio engine: tables, switches, volumes, delays, fades.
#include "core/cSoundManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "core/SceneFactory.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cPreLoadManager.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "host/HostEngineFixture.h"
#include "host/engine/AudioEngine.h"
#include "host/engine/Node.h"
#include "host/engine/UserDefault.h"
#include "ui/CCQ7AudioHelper.h"

namespace {

using gfx::AudioEngine;
using State = AudioEngine::MusicState;

/// A scene layer that only counts the music choices asked of it.
class MusicChoiceScene : public cSceneBase {
public:
    // The constructor is protected, so this goes through createSceneLayer, which the friend
    // declaration below lets reach it.
    static MusicChoiceScene* node() { return createSceneLayer<MusicChoiceScene>(); }
    template <class U>
    friend U* ::createSceneLayer();

    // Does not call the base class and starts no music, so a test that switches music on with this
    // scene current can expect getCurBGM() to stay BGM_NONE.
    void ChangeBGM() override { ++changeCount; }
    int changeCount = 0;  ///< ChangeBGM calls

protected:
    MusicChoiceScene() = default;
};

// Gives a test a settings file in its own temporary directory, a new manager set up by Init, both
// switches on, music volume 0.8, effects volume 0.4 and an empty call log. The two volumes differ,
// so a mix-up between music and effects shows in the numbers.
class cSoundManagerTest : public HostEngineFixture {
protected:
    void SetUp() override {
        HostEngineFixture::SetUp();
        std::string patternText = ::testing::TempDir() + "orvith_sound_XXXXXX";
        // mkdtemp overwrites the X characters in place, so it needs this writable buffer rather
        // than a literal. After success the same buffer holds the real directory name, which dir_
        // then copies for TearDown.
        char* pattern = &patternText[0];
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // The old settings object goes before the location changes, so that the one made next
        // works with this test's file and not with values cached from an earlier test.
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setAvailable(true);
        gfx::UserDefault::setFileLocation(dir_ + "/settings.txt");
        AudioEngine::end();
        AudioEngine::clearCallLog();
        // Borrowed from cGlobal. After reloadSettings() cGlobal holds another option, so a change
        // made through this pointer no longer reaches the manager.
        option_ = cGlobal::sharedClass()->getOption();
        ASSERT_NE(option_, nullptr);
        option_->setBGMOn(true);
        option_->setSEOn(true);
        option_->setBGMVolum(0.8f);
        option_->setSEVolum(0.4f);
        // An earlier test of the program may have left a manager with its current music.
        cSingleton<cSoundManager>::purgeSharedClass();
        // Made only once the settings stand, because Init hands the switches and volumes over to
        // the audio helper and the engine.
        sound_ = cSingleton<cSoundManager>::sharedClass();
        sound_->Init();
        // Drops the engine calls made by Init itself, so a test counts just the calls it causes.
        AudioEngine::clearCallLog();
    }
    // The sound manager is purged first, while the other managers and the settings still exist.
    // Tests that have already purged it or cGlobal can still end here, since a second purge finds
    // nothing to delete.
    void TearDown() override {
        cSingleton<cSoundManager>::purgeSharedClass();
        cSingleton<cSceneManager>::purgeSharedClass();
        cSingleton<cPreLoadManager>::purgeSharedClass();
        cSingleton<cGlobal>::purgeSharedClass();
        // The audio helper is shared and is not purged here, so its switches are set by hand;
        // otherwise the values of one test would carry over into the next.
        CCQ7AudioHelper::sharedHelper()->setBGMOn(false);
        CCQ7AudioHelper::sharedHelper()->setSEOn(true);
        AudioEngine::end();
        AudioEngine::clearCallLog();
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation("");
        // rmdir removes an empty directory only, so the settings file and its .tmp neighbour have
        // to go first. A file that does not exist just makes std::remove return an error, which is
        // ignored.
        std::remove((dir_ + "/settings.txt").c_str());
        std::remove((dir_ + "/settings.txt.tmp").c_str());
        rmdir(dir_.c_str());
        HostEngineFixture::TearDown();
    }

    // Asks for the instance anew at each use instead of keeping a pointer, because the engine can
    // be ended within a test, as the manager's destruction does.
    static AudioEngine* engine() { return AudioEngine::getInstance(); }
    // Copies the matching log entries in the order they were made, so index 0 is the oldest since
    // the last clearCallLog(). Assert the size before indexing: an empty result has no element 0.
    static std::vector<AudioEngine::Call> callsOf(const std::string& op) {
        std::vector<AudioEngine::Call> out;
        for (const auto& call : AudioEngine::getCallLog()) {
            if (call.op == op) out.push_back(call);
        }
        return out;
    }
    // The settings as the next start reads them.
    static cOption* reloadSettings() {
        // Without this the new cOption could read values still held in memory, and a test would
        // pass although nothing had been written to the file.
        gfx::UserDefault::destroyInstance();
        cOption* fresh = new cOption();
        // The manager works with the new option from here on, so calls made after a reload change
        // this one. The caller gets the pointer to read from and does not delete it.
        cGlobal::sharedClass()->setOption(fresh);
        return fresh;
    }

    std::string dir_;
    cOption* option_ = nullptr;
    cSoundManager* sound_ = nullptr;
};

TEST_F(cSoundManagerTest, IdsPlayTheFilesOfTheirRows) {
    struct Row {
        bool music;
        int id;
        const char* file;
    };
    // Some files appear in more than one row: the lobby and the story episode share one track, and
    // SE_BTNOVER and SE_BTN_TAB share one sound. The id picks the row, not the file name.
    const Row rows[] = {
        {true, BGM_PATCH_LOOP, "Music/title_loop.mp3"},
        {true, BGM_CREATE_CHARACTER, "Music/create_character.mp3"},
        {true, BGM_INGAME, "Music/FantasyStart.mp3"},
        {true, BGM_INGAME_TENSION, "Music/FantasyEnd.mp3"},
        {true, BGM_LOBBY, "Music/VantorLobby.mp3"},
        {true, BGM_STORYMODE_EPISODE, "Music/VantorLobby.mp3"},
        {false, SE_PATCH_START, "Music/title_scene.mp3"},
        {false, SE_BTNCLICK, "Sound/BtnClick.wav"},
        {false, SE_BTNOVER, "Sound/BtnOver.wav"},
        {false, SE_BTN_TAB, "Sound/BtnOver.wav"},
        {false, SE_BTN_EQUIP, "Sound/MSG_System.wav"},
        {false, SE_MSG_SYSTEM, "Sound/MSG_System.wav"},
        {false, SE_BANKUP_A01, "Sound/voice/Bankrup_A01.mp3"},
        {false, SE_CHANCECARD_USEPOPUP_A01, "Sound/voice/ChanceCardUsePop_A01.mp3"},
        {false, SE_WORLDTOUR, "Sound/voice/ChanceCardSelectCity_A01.mp3"},
        {false, SE_OLYMPIC, "Sound/voice/ChanceCardSelectCity_A01.mp3"},
        {false, SE_PLAYER_FORCE_MOVE, "Sound/GameFx/double_island.mp3"},
        {false, SE_PLAYER_FORCE_MOVE_TUTO, "Sound/Global/Ingame/tuto_move.mp3"},
        {false, SE_LOBBY_CUBE_COMPLETE, "Sound/Global/UI/lobby_JewelCase.mp3"},
        {false, SE_WELCOMETO_LOBBY, "Sound/voice/GameOpen_00.mp3"},
    };
    for (const Row& row : rows) {
        // Cleared for each row, so that the expected count of one play call belongs to this id
        // alone.
        AudioEngine::clearCallLog();
        if (row.music) {
            // The flags are, in order: loop, play only if the music changed, and apply the
            // settings volume. The second is false here so that the play call does not depend on
            // what the previous row left as current music.
            sound_->PlayBGM(row.id, true, false, true);
            ASSERT_EQ(callsOf("playBackgroundMusic").size(), 1u) << row.file;
            EXPECT_EQ(engine()->getMusicPath(0), row.file) << row.id;
        } else {
            const unsigned int handle = sound_->PlaySE(row.id, false);
            // The assertion on the handle and the one on the call count stop the test before
            // element 0 of an empty list is read.
            ASSERT_NE(handle, cSoundManager::kNoEffect) << row.id;
            ASSERT_EQ(callsOf("playEffect").size(), 1u) << row.id;
            EXPECT_EQ(callsOf("playEffect")[0].path, row.file) << row.id;
        }
    }
    // The exact sizes catch a row that is added or lost. Whoever changes the tables must change
    // these numbers, and also the 62 unload calls and the sizes expected in the tests further
    // down.
    EXPECT_EQ(sound_->getBGMTable().size(), 6u);
    EXPECT_EQ(sound_->getSETable().size(), 62u);
    EXPECT_EQ(sound_->getSETable().begin()->first, SE_PATCH_START);
    EXPECT_EQ(sound_->getSETable().rbegin()->first, SE_WELCOMETO_LOBBY);
}

TEST_F(cSoundManagerTest, InitGivesTheSettingsToTheAudioHelper) {
    option_->setBGMOn(false);
    option_->setSEOn(false);
    option_->setBGMVolum(0.3f);
    option_->setSEVolum(0.7f);
    // SetUp has already run Init with other values, so this second call shows that Init carries
    // over the settings as they are now, not just on a first start.
    sound_->Init();
    CCQ7AudioHelper* helper = sound_->getSharedAudioHelper();
    EXPECT_EQ(helper, CCQ7AudioHelper::sharedHelper());
    EXPECT_FALSE(helper->getBGMOn());
    EXPECT_FALSE(helper->getSEOn());
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(0), 0.3f);
    EXPECT_FLOAT_EQ(engine()->getEffectsVolume(), 0.7f);
    // Holds although the music switch is off here: getWillBGM does not follow the switch.
    EXPECT_TRUE(sound_->getWillBGM());
}

TEST_F(cSoundManagerTest, PlayBGMPlaysLoopOnChannelZeroAndSkipsTheCurrentMusicWhenAsked) {
    // A value unlike the settings volume of 0.8, so finding 0.2 after the play call proves that
    // the last flag, when false, leaves the engine's volume alone.
    engine()->setBackgroundMusicVolume(0.2f, 0);
    sound_->PlayBGM(BGM_LOBBY, true, true, false);  // volume left as it is
    ASSERT_EQ(engine()->getMusicState(0), State::Playing);
    EXPECT_TRUE(engine()->isMusicLooping(0));
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(0), 0.2f);
    const auto play = callsOf("playBackgroundMusic");
    ASSERT_EQ(play.size(), 1u);
    EXPECT_EQ(play[0].channel, 0);
    EXPECT_EQ(play[0].values, (std::vector<float>{1.0f, 1.0f}));

    // Same music with only-if-changed: nothing, even while paused.
    sound_->PauseBGM();
    // Cleared after the pause, since the pause is an engine call too and the log is expected to be
    // empty below.
    AudioEngine::clearCallLog();
    sound_->PlayBGM(BGM_LOBBY, true, true, true);
    EXPECT_TRUE(AudioEngine::getCallLog().empty());
    EXPECT_EQ(engine()->getMusicState(0), State::Paused);

    // Without the flag it plays again, with the settings volume.
    sound_->PlayBGM(BGM_LOBBY, false, false, true);
    EXPECT_EQ(engine()->getMusicState(0), State::Playing);
    EXPECT_FALSE(engine()->isMusicLooping(0));
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(0), 0.8f);

    // An id without a row becomes current but plays nothing.
    AudioEngine::clearCallLog();
    // The id is recorded before its row is looked for, so getCurBGM() may name music that is not
    // playing.
    sound_->PlayBGM(42, true, false, true);
    EXPECT_EQ(sound_->getCurBGM(), 42);
    EXPECT_TRUE(callsOf("playBackgroundMusic").empty());
}

TEST_F(cSoundManagerTest, MusicRequestedWhileOffIsRememberedAndPlaysWhenSwitchedOn) {
    // The switch goes off before the request. The other way round, switching off would reset the
    // current music to BGM_NONE and there would be nothing to remember.
    sound_->SetBGMOn(false);
    sound_->PlayBGM(BGM_INGAME, true, true, true);
    EXPECT_EQ(sound_->getCurBGM(), BGM_INGAME);
    EXPECT_TRUE(callsOf("playBackgroundMusic").empty());
    EXPECT_EQ(engine()->getMusicState(0), State::Stopped);

    // Finds BGM_INGAME still current and starts it, without asking a scene or falling back to the
    // lobby music.
    sound_->SetBGMOn(true);
    EXPECT_EQ(engine()->getMusicState(0), State::Playing);
    EXPECT_EQ(engine()->getMusicPath(0), "Music/FantasyStart.mp3");
    EXPECT_TRUE(sound_->getSharedAudioHelper()->getBGMOn());
    EXPECT_TRUE(reloadSettings()->getBGMOn());  // saved
}

TEST_F(cSoundManagerTest, SwitchingMusicOffStopsItAndIsSaved) {
    sound_->PlayBGM(BGM_LOBBY, true, true, true);
    sound_->SetBGMOn(false);
    EXPECT_EQ(engine()->getMusicState(0), State::Stopped);
    // Switching off forgets the current music as well as stopping it, so switching on again has to
    // choose anew.
    EXPECT_EQ(sound_->getCurBGM(), BGM_NONE);
    EXPECT_FALSE(sound_->GetBGMOn());
    EXPECT_FALSE(sound_->getSharedAudioHelper()->getBGMOn());
    EXPECT_FALSE(reloadSettings()->getBGMOn());
}

TEST_F(cSoundManagerTest, SwitchingMusicOnWithoutCurrentMusicAsksTheSceneOrTakesTheLobby) {
    sound_->SetBGMOn(false);
    // No current scene: the lobby music.
    sound_->SetBGMOn(true);
    EXPECT_EQ(sound_->getCurBGM(), BGM_LOBBY);
    EXPECT_EQ(engine()->getMusicPath(0), "Music/VantorLobby.mp3");

    // With a current scene: the scene chooses and nothing plays by itself.
    sound_->SetBGMOn(false);
    MusicChoiceScene* scene = MusicChoiceScene::node();
    ASSERT_NE(scene, nullptr);
    // The test holds its own reference while the scene is current. At the end it is taken out of
    // the scene manager before the release, so the manager is not left pointing at a scene that
    // may be gone.
    scene->retain();
    cSingleton<cSceneManager>::sharedClass()->setCurScene(scene);
    AudioEngine::clearCallLog();
    sound_->SetBGMOn(true);
    EXPECT_EQ(scene->changeCount, 1);
    // The manager leaves the choice wholly to the scene: as this one only counts, no music becomes
    // current and the lobby fallback is not used.
    EXPECT_EQ(sound_->getCurBGM(), BGM_NONE);
    EXPECT_TRUE(callsOf("playBackgroundMusic").empty());
    cSingleton<cSceneManager>::sharedClass()->setCurScene(nullptr);
    scene->release();
}

TEST_F(cSoundManagerTest, EffectsFollowTheirSwitchAndUnknownIdsAnswerNoEffect) {
    // Looping, so the effect cannot end by itself; when it is found stopped further down, the
    // switch must have stopped it.
    const unsigned int looping = sound_->PlaySE(SE_BTNCLICK, true);
    ASSERT_NE(looping, cSoundManager::kNoEffect);
    EXPECT_TRUE(callsOf("playEffect")[0].flag);
    EXPECT_EQ(callsOf("playEffect")[0].values, (std::vector<float>{1.0f, 0.0f, 1.0f}));  // pitch, pan, gain
    EXPECT_EQ(sound_->PlaySE(SE_NONE, false), cSoundManager::kNoEffect);
    EXPECT_EQ(sound_->PlaySE(SE_MAX, false), cSoundManager::kNoEffect);
    // The cast selects the overload that takes a file name. A null name is answered with
    // kNoEffect, like an id without a row.
    EXPECT_EQ(sound_->PlaySE(static_cast<const char*>(nullptr), false), cSoundManager::kNoEffect);

    sound_->SetSEOn(false);
    EXPECT_FALSE(engine()->isEffectPlaying(looping));  // stopped first
    EXPECT_EQ(sound_->PlaySE(SE_BTNCLICK, false), cSoundManager::kNoEffect);
    EXPECT_FALSE(reloadSettings()->getSEOn());
    EXPECT_EQ(engine()->getEffectCount(), 0u);
}

TEST_F(cSoundManagerTest, StopSEStopsOneOrAllAndClearAllUnloadsEveryFile) {
    // Both loop, so each keeps playing until it is stopped: the first by its handle, the rest by
    // StopSE() without an argument.
    const unsigned int a = sound_->PlaySE(SE_BTNCLICK, true);
    const unsigned int b = sound_->PlaySE(SE_MSG_DIALOG, true);
    sound_->StopSE(a);
    EXPECT_FALSE(engine()->isEffectPlaying(a));
    EXPECT_TRUE(engine()->isEffectPlaying(b));
    sound_->StopSE();
    EXPECT_EQ(engine()->getEffectCount(), 0u);

    AudioEngine::clearCallLog();
    sound_->clearAllSE();
    // One call per row of the table, not per distinct file, so a file shared by two ids is
    // unloaded twice.
    EXPECT_EQ(callsOf("unloadEffect").size(), 62u);
}

TEST_F(cSoundManagerTest, FileChangesReplaceExistingRowsOnly) {
    // Changes the row of this id alone. The ids in the next calls that have no row, SE_MAX and 7,
    // must not create one, and a null name must leave the old file in place.
    sound_->setEffectFileNameChange(SE_WORLDTOUR, "Sound/voice/Space_WorldTour.mp3");
    sound_->setEffectFileNameChange(SE_MAX, "x");
    sound_->setBGMFileNameChange(BGM_INGAME, "Music/SpaceStart.mp3");
    sound_->setBGMFileNameChange(7, "y");
    sound_->setBGMFileNameChange(BGM_LOBBY, nullptr);
    EXPECT_EQ(sound_->getSETable().size(), 62u);
    EXPECT_EQ(sound_->getBGMTable().size(), 6u);
    EXPECT_EQ(sound_->getBGMTable().at(BGM_LOBBY), "Music/VantorLobby.mp3");
    EXPECT_EQ(sound_->PlaySE(SE_MAX, false), cSoundManager::kNoEffect);
    sound_->PlaySE(SE_WORLDTOUR, false);
    sound_->PlaySE(SE_OLYMPIC, false);  // shares the old file, keeps its own row
    const auto plays = callsOf("playEffect");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].path, "Sound/voice/Space_WorldTour.mp3");
    EXPECT_EQ(plays[1].path, "Sound/voice/ChanceCardSelectCity_A01.mp3");
    sound_->PlayBGM(BGM_INGAME, true, false, true);
    EXPECT_EQ(engine()->getMusicPath(0), "Music/SpaceStart.mp3");
    // Load brings back the plain rows.
    sound_->Load();
    EXPECT_EQ(sound_->getBGMTable().at(BGM_INGAME), "Music/FantasyStart.mp3");
}

TEST_F(cSoundManagerTest, VolumesAreClampedStoredSavedAndGivenToTheEngine) {
    struct Row {
        const char* name;
        bool music;
        float in, stored;
    };
    // NaN compares false with everything, so a plain pair of range checks would let it through to
    // the settings and the engine. It is expected to end at the lower bound, 0.1.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The stored range is 0.1 to 1.0: 0 and -3 become 0.1, 1.7 and 9 become 1.0, and values inside
    // it such as 0.55 stay as given. Volume 0 is therefore not reachable this way; silence is the
    // switch's task.
    const Row rows[] = {
        {"music 0", true, 0.0f, 0.1f},        {"music 1.7", true, 1.7f, 1.0f},
        {"music 0.55", true, 0.55f, 0.55f},   {"music NaN", true, nan, 0.1f},
        {"effects -3", false, -3.0f, 0.1f},   {"effects 9", false, 9.0f, 1.0f},
        {"effects 0.25", false, 0.25f, 0.25f},
    };
    for (const Row& row : rows) {
        if (row.music) {
            sound_->SetBGMVolum(row.in);
        } else {
            sound_->SetSEVolum(row.in);
        }
        EXPECT_FLOAT_EQ(row.music ? sound_->GetBGMVolum() : sound_->GetSEVolum(), row.stored) << row.name;
        EXPECT_FLOAT_EQ(row.music ? engine()->getBackgroundMusicVolume(0) : engine()->getEffectsVolume(), row.stored)
            << row.name;
        // Comes after the checks on the getter and the engine, because it replaces the live
        // option. The next row then works on the reloaded one.
        cOption* saved = reloadSettings();
        EXPECT_FLOAT_EQ(row.music ? saved->getBGMVolum() : saved->getSEVolum(), row.stored) << row.name;
    }
}

TEST_F(cSoundManagerTest, VolumeStepsStayWithinTheirRange) {
    sound_->SetBGMVolum(0.1f);
    sound_->SetBGMVolumDown();
    EXPECT_FLOAT_EQ(sound_->GetBGMVolum(), 0.1f);
    sound_->SetBGMVolumUp();
    // A step is 0.1. The stepped values are compared with a small tolerance because adding 0.1 in
    // float may round; the values at the bounds are compared more tightly.
    EXPECT_NEAR(sound_->GetBGMVolum(), 0.2f, 1e-6);
    sound_->SetSEVolum(1.0f);
    sound_->SetSEVolumUp();
    EXPECT_FLOAT_EQ(sound_->GetSEVolum(), 1.0f);
    sound_->SetSEVolumDown();
    EXPECT_NEAR(sound_->GetSEVolum(), 0.9f, 1e-6);
    // Twelve steps down from 0.9 would reach -0.3 without the lower bound.
    for (int i = 0; i < 12; ++i) sound_->SetSEVolumDown();
    EXPECT_FLOAT_EQ(sound_->GetSEVolum(), 0.1f);
}

TEST_F(cSoundManagerTest, DelayedMusicStartsOnceAfterItsDelay) {
    sound_->playBgmWithDuration(BGM_LOBBY, 2.0f);
    EXPECT_EQ(sound_->getNextBGM(), BGM_LOBBY);
    gfx::test::stepFrames(19, 0.1f);  // 1.9 s
    EXPECT_EQ(engine()->getMusicState(0), State::Stopped);
    // Brings the total to 2.1 s. Two frames rather than one leave room for rounding in the sum of
    // 0.1 s steps.
    gfx::test::stepFrames(2, 0.1f);
    EXPECT_EQ(engine()->getMusicState(0), State::Playing);
    EXPECT_EQ(sound_->getCurBGM(), BGM_LOBBY);
    EXPECT_EQ(sound_->getNextBGM(), BGM_NONE);
    // Another 5 s, more than twice the delay, would show a timer that repeats instead of ending
    // after its first run.
    gfx::test::stepFrames(50, 0.1f);
    EXPECT_EQ(callsOf("playBackgroundMusic").size(), 1u);
    // A zero id schedules nothing.
    sound_->playBgmWithDuration(BGM_NONE, 1.0f);
    EXPECT_EQ(sound_->getNextBGM(), BGM_NONE);
}

TEST_F(cSoundManagerTest, AnyPlayOrStopCancelsTheDelayedMusic) {
    struct Row {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing and get
        // the manager as their argument.
        void (*act)(cSoundManager*);
        int current;
    };
    const Row rows[] = {
        {"PlayBGM", [](cSoundManager* s) { s->PlayBGM(BGM_INGAME, true, true, true); }, BGM_INGAME},
        {"StopBGM", [](cSoundManager* s) { s->StopBGM(); }, BGM_NONE},
        {"stopNextBgm", [](cSoundManager* s) { s->stopNextBgm(); }, BGM_NONE},
        {"newer delay", [](cSoundManager* s) { s->playBgmWithDuration(BGM_PATCH_LOOP, 0.5f); }, BGM_PATCH_LOOP},
    };
    for (const Row& row : rows) {
        // Clears the current music left by the previous row, so that the rows expecting BGM_NONE
        // do not depend on their order.
        sound_->StopBGM();
        AudioEngine::clearCallLog();
        sound_->playBgmWithDuration(BGM_LOBBY, 2.0f);
        // The act comes 1 s into the 2 s delay. The 3 s that follow run well past the moment the
        // lobby music would have started, and also past the 0.5 s of the newer delay.
        gfx::test::stepFrames(10, 0.1f);
        row.act(sound_);
        gfx::test::stepFrames(30, 0.1f);
        EXPECT_EQ(sound_->getCurBGM(), row.current) << row.name;
        // Looks for the lobby file instead of expecting no calls, because two of the rows rightly
        // start other music.
        for (const auto& call : callsOf("playBackgroundMusic")) {
            EXPECT_NE(call.path, "Music/VantorLobby.mp3") << row.name;
        }
    }
}

TEST_F(cSoundManagerTest, ResumeGoesOnWithPlayingMusicOrStartsTheCurrentAgain) {
    sound_->PlayBGM(BGM_LOBBY, true, true, true);
    AudioEngine::clearCallLog();
    // The music is playing, so the engine's resume is called and the track is not started over.
    sound_->ResumeBGM();
    EXPECT_EQ(callsOf("resumeBackgroundMusic").size(), 1u);
    EXPECT_TRUE(callsOf("playBackgroundMusic").empty());

    sound_->PauseBGM();
    AudioEngine::clearCallLog();
    // Paused music does not count as playing: the current id is started again with a new play
    // call, looping, instead of continuing through the engine's resume.
    sound_->ResumeBGM();
    ASSERT_EQ(callsOf("playBackgroundMusic").size(), 1u);
    EXPECT_EQ(engine()->getMusicState(0), State::Playing);
    EXPECT_TRUE(engine()->isMusicLooping(0));

    sound_->StopBGM();
    AudioEngine::clearCallLog();
    // StopBGM has reset the current id, so there is nothing to start again.
    sound_->ResumeBGM();
    EXPECT_TRUE(callsOf("playBackgroundMusic").empty());
}

TEST_F(cSoundManagerTest, WithoutSettingsNothingPlaysAndGettersAnswerZero) {
    // The manager outlives the settings here. It has to look them up through cGlobal at each call
    // and cope with finding none, rather than keep a pointer to them.
    cSingleton<cGlobal>::purgeSharedClass();
    ASSERT_EQ(gGlobal, nullptr);
    EXPECT_FALSE(sound_->GetBGMOn());
    EXPECT_FALSE(sound_->GetSEOn());
    EXPECT_FLOAT_EQ(sound_->GetBGMVolum(), 0.0f);
    EXPECT_FLOAT_EQ(sound_->GetSEVolum(), 0.0f);
    sound_->PlayBGM(BGM_LOBBY, true, true, true);
    // The request is still remembered, just as it is while the music switch is off.
    EXPECT_EQ(sound_->getCurBGM(), BGM_LOBBY);
    EXPECT_EQ(sound_->PlaySE(SE_BTNCLICK, false), cSoundManager::kNoEffect);
    // Clamping does not depend on the settings: 3.0 arrives at the engine as 1.0 although there is
    // no option to store it in.
    sound_->SetBGMVolum(3.0f);  // reaches the engine only
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(0), 1.0f);
    EXPECT_TRUE(callsOf("playBackgroundMusic").empty());
}

TEST_F(cSoundManagerTest, DestructionCancelsTheDelayAndEndsTheAudio) {
    sound_->PlayBGM(BGM_LOBBY, true, true, true);
    sound_->playBgmWithDuration(BGM_INGAME, 1.0f);
    // From here on sound_ points at a deleted object and must not be used; TearDown's own purge
    // goes through the singleton instead.
    cSingleton<cSoundManager>::purgeSharedClass();
    EXPECT_EQ(AudioEngine::getCallLog().back().op, "end");
    AudioEngine::clearCallLog();
    // 2 s, twice the delay that was pending. A callback left in the scheduler would run on the
    // deleted manager within this time.
    gfx::test::stepFrames(20, 0.1f);  // the scheduler no longer knows the manager
    EXPECT_TRUE(AudioEngine::getCallLog().empty());
}

}  // namespace

namespace {

// Adds a running scene with a child node, as a fade is an action on a node and advances with
// stepFrames. TearDown is inherited unchanged.
class cSoundManagerFadeTest : public cSoundManagerTest {
protected:
    void SetUp() override {
        cSoundManagerTest::SetUp();
        scene_ = runScene();
        node_ = gfx::Node::create();
        scene_->addChild(node_);
    }
    // The engine's volume of the moment, which a fade moves. GetBGMVolum() gives the stored
    // setting instead, the value a fade-in rises to.
    float volume() const { return AudioEngine::getInstance()->getBackgroundMusicVolume(0); }

    gfx::Scene* scene_ = nullptr;
    gfx::Node* node_ = nullptr;
};

TEST_F(cSoundManagerFadeTest, FadeInStartsSilentAndRisesToTheSettingsVolume) {
    // The arguments are the seconds, the node that carries the fade, the id, the loop flag and the
    // only-if-changed flag.
    sound_->PlayBGMWidthFadeIn(1.0f, node_, BGM_LOBBY, true, false);
    EXPECT_EQ(engine()->getMusicState(0), State::Playing);
    EXPECT_FLOAT_EQ(volume(), 0.0f);  // not the settings volume: the fade sets it
    ASSERT_NE(node_->getActionByTag(cSoundManager::kFadeActionTag), nullptr);
    gfx::test::stepFrames(5, 0.1f);
    // Halfway through the 1 s fade to 0.8 the volume should be about 0.4. One 0.1 s frame moves it
    // by 0.08, so the tolerance of 0.09 allows a fade that is one frame early or late.
    EXPECT_NEAR(volume(), 0.4f, 0.09f);
    // 1.2 s in total, past the end of the fade: the exact target is reached and the action has
    // removed itself from the node.
    gfx::test::stepFrames(7, 0.1f);
    EXPECT_FLOAT_EQ(volume(), 0.8f);
    EXPECT_EQ(node_->getActionByTag(cSoundManager::kFadeActionTag), nullptr);

    // Without a node nothing happens at all.
    sound_->StopBGM();
    AudioEngine::clearCallLog();
    // The id does not become current either, unlike a PlayBGM call that cannot play.
    sound_->PlayBGMWidthFadeIn(1.0f, nullptr, BGM_INGAME, true, false);
    EXPECT_TRUE(AudioEngine::getCallLog().empty());
    EXPECT_EQ(sound_->getCurBGM(), BGM_NONE);
}

TEST_F(cSoundManagerFadeTest, FadeOutLowersTheVolumeThenStopsTheMusic) {
    sound_->StopBGMWidthFadeOut(1.0f, node_);  // nothing plays: no fade
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);

    sound_->PlayBGM(BGM_LOBBY, true, true, true);
    sound_->StopBGMWidthFadeOut(1.0f, node_);
    gfx::test::stepFrames(5, 0.1f);
    EXPECT_NEAR(volume(), 0.4f, 0.09f);
    // The music goes on during the fade; the stop follows as a step of its own once the volume has
    // come down.
    EXPECT_EQ(engine()->getMusicState(0), State::Playing);
    gfx::test::stepFrames(7, 0.1f);
    EXPECT_EQ(engine()->getMusicState(0), State::Stopped);
    EXPECT_EQ(sound_->getCurBGM(), BGM_NONE);
    // The volume stays low until restored.
    EXPECT_FLOAT_EQ(volume(), 0.0f);
    // Stopping after a fade-out leaves the engine at 0, so music started later without applying
    // the settings volume would be silent. This puts the stored 0.8 back.
    sound_->restoreBGMVolume();
    EXPECT_FLOAT_EQ(volume(), 0.8f);
}

TEST_F(cSoundManagerFadeTest, ANewFadeReplacesTheRunningOne) {
    sound_->PlayBGM(BGM_LOBBY, true, true, true);
    sound_->StopBGMWidthFadeOut(1.0f, node_);
    gfx::test::stepFrames(5, 0.1f);
    // Starts while the fade-out is at about half volume. Both fades use the same tag on the node,
    // so the old one, with the stop at its end, has to be removed first; otherwise two actions
    // would pull the volume in opposite directions.
    sound_->PlayBGMWidthFadeIn(1.0f, node_, BGM_LOBBY, true, true);  // same music goes on
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    // 2 s, long enough for the new fade to end and for the old one to have reached its stop if it
    // were still running.
    gfx::test::stepFrames(20, 0.1f);
    EXPECT_EQ(engine()->getMusicState(0), State::Playing);  // the fade-out's stop never came
    EXPECT_EQ(sound_->getCurBGM(), BGM_LOBBY);
    EXPECT_FLOAT_EQ(volume(), 0.8f);
    // The one call is the PlayBGM at the top: with only-if-changed set, the fade-in did not
    // restart the lobby music.
    EXPECT_EQ(callsOf("playBackgroundMusic").size(), 1u);
}

TEST_F(cSoundManagerFadeTest, FadeOutOnANodeThatOutlivesTheManagerIsHarmless) {
    sound_->PlayBGM(BGM_LOBBY, true, true, true);
    sound_->StopBGMWidthFadeOut(0.5f, node_);
    // The fade belongs to the node, so deleting the manager does not remove it. Its steps must
    // look the manager up when they run instead of holding a pointer to it.
    cSingleton<cSoundManager>::purgeSharedClass();
    // Drops the calls made by the destruction itself, so that a stop found in the log below could
    // only come from the fade.
    AudioEngine::clearCallLog();
    gfx::test::stepFrames(10, 0.1f);  // the fade's last step and the stop find no manager
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);  // the fade ran to its end
    EXPECT_TRUE(callsOf("stopBackgroundMusic").empty());  // its stop found no manager to run
}

}  // namespace
