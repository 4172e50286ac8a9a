// @file Tests of the music fades: volume per step through the audio helper, copies and reverses.
#include "ui/CCPlayBGMActions.h"


#include <string>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSoundManager.h"
#include "host/engine/AudioEngine.h"
#include "host/engine/UserDefault.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/ui/CustomActionFixture.h"

namespace {

using gfx::AudioEngine;

// Sets up a private settings file with a music volume of 0.8 and checks how the fades change the
// engine's music volume. Both fades work between silence and the settings volume, not the volume
// heard at the moment. Creating a fade-in already silences the music, so reversing a fade-out has
// that effect too, before the new action runs.
class CCPlayBGMActionsTest : public CustomActionFixture {
protected:
    void SetUp() override {
        CustomActionFixture::SetUp();
        // The old settings object goes before the location changes, so the next one is made for
        // the temporary file.
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation(dir_.file("settings.txt"));
        AudioEngine::end();
        gGlobal = cSingleton<cGlobal>::sharedClass();  // the sound manager reads the settings through it
        gGlobal->getOption()->setBGMVolum(0.8f);
        cSoundManager::sharedClass();
    }
    void TearDown() override {
        // The sound manager goes first because it reads the settings through the global object.
        cSingleton<cSoundManager>::purgeSharedClass();
        cSingleton<cGlobal>::purgeSharedClass();
        AudioEngine::end();
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation("");
        CustomActionFixture::TearDown();
    }

    static float musicVolume() { return AudioEngine::getInstance()->getBackgroundMusicVolume(0); }

    // Destroyed only after TearDown, when the settings no longer point into it.
    testsupport::ScopedTempDir dir_{"bgmfade"};
};

TEST_F(CCPlayBGMActionsTest, FadesMoveTheMusicVolumeToAndFromTheSettingsVolume) {
    struct Row {
        const char* name;
        bool fadeIn;
        float start, mid, end;  ///< volume right after creation, after 0.5 s, after 1 s
    };
    // The fade-out row starts at 1.0, as its creation changes nothing, but reads 0.4 at half time:
    // 0.8 x 0.5, where a fade from the current volume would give 0.5.
    const Row rows[] = {
        {"fade in", true, 0.0f, 0.4f, 0.8f},
        {"fade out", false, 1.0f, 0.4f, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AudioEngine::getInstance()->setBackgroundMusicVolume(1.0f, 0);
        gfx::ActionInterval* fade = row.fadeIn ? static_cast<gfx::ActionInterval*>(CCPlayBGMFadeIn::create(1.0f))
                                               : CCPlayBGMFadeOut::create(1.0f);
        EXPECT_FLOAT_EQ(musicVolume(), row.start);
        fade->setTag(cSoundManager::kFadeActionTag);
        addNode()->runAction(fade);
        step(0.5f);
        EXPECT_FLOAT_EQ(musicVolume(), row.mid);
        step(0.5f);
        EXPECT_FLOAT_EQ(musicVolume(), row.end);
    }
}

TEST_F(CCPlayBGMActionsTest, FadeInCreationSilencesTheMusicEvenIfItNeverRuns) {
    AudioEngine::getInstance()->setBackgroundMusicVolume(0.7f, 0);
    gfx::RefPtr<CCPlayBGMFadeIn> fade(CCPlayBGMFadeIn::create(2.0f));
    EXPECT_FLOAT_EQ(musicVolume(), 0.0f);
}

TEST_F(CCPlayBGMActionsTest, CopiesAndReversesAsTabled) {
    CCPlayBGMFadeIn* in = CCPlayBGMFadeIn::create(1.5f);
    in->setTag(cSoundManager::kFadeActionTag);
    auto* inCopy = dynamic_cast<CCPlayBGMFadeIn*>(in->clone());
    ASSERT_NE(inCopy, nullptr);
    EXPECT_EQ(inCopy->getTag(), cSoundManager::kFadeActionTag);
    auto* out = dynamic_cast<CCPlayBGMFadeOut*>(in->reverse());
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->getDuration(), 1.5f);
    ASSERT_NE(dynamic_cast<CCPlayBGMFadeOut*>(out->clone()), nullptr);

    // Raised first, since creating the fade-in above already left the volume at 0 and the last
    // check would prove nothing.
    AudioEngine::getInstance()->setBackgroundMusicVolume(0.9f, 0);
    auto* back = dynamic_cast<CCPlayBGMFadeIn*>(out->reverse());
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(musicVolume(), 0.0f);  // made by creation, so it silences at once
}

}  // namespace
