// @file Music fade-in and fade-out actions driving the volume through the audio helper.
#include "ui/CCPlayBGMActions.h"
#include "ui/create_func.h"

#include <algorithm>
#include <new>

#include "core/cSoundManager.h"
#include "ui/CCQ7AudioHelper.h"

namespace {

constexpr int kMusicChannel = 0;

/// The music volume of the settings, as the sound manager answers it; 0 once the manager is gone (a fade on a
/// node that outlives it must not make a new one).
float settingsMusicVolume() {
    cSoundManager* manager = cSingleton<cSoundManager>::getInstance();
    return manager ? manager->GetBGMVolum() : 0.0f;
}

void setMusicVolume(float volume) { CCQ7AudioHelper::sharedHelper()->setBackgroundMusicVolume(volume, kMusicChannel); }

/// min(t, 1); eased progress below 0 is kept as it is (the audio helper gets what the fade says).
float cappedFraction(float t) { return std::min(t, 1.0f); }

template <class T>
T* makeFade(float duration) {
    return init_autorelease(new (std::nothrow) T(), [&](T* action) { return action->initWithSound(duration); });
}

}  // namespace

// --- CCPlayBGMFadeIn ---

CCPlayBGMFadeIn* CCPlayBGMFadeIn::create(float duration) { return makeFade<CCPlayBGMFadeIn>(duration); }

bool CCPlayBGMFadeIn::initWithSound(float duration) {
    if (!gfx::ActionInterval::initWithDuration(duration)) return false;
    setMusicVolume(0.0f);
    return true;
}

CCPlayBGMFadeIn* CCPlayBGMFadeIn::clone() const { return copyTag(CCPlayBGMFadeIn::create(duration_)); }

gfx::ActionInterval* CCPlayBGMFadeIn::reverse() const { return CCPlayBGMFadeOut::create(duration_); }

void CCPlayBGMFadeIn::update(float t) { setMusicVolume(cappedFraction(t) * settingsMusicVolume()); }

// --- CCPlayBGMFadeOut ---

CCPlayBGMFadeOut* CCPlayBGMFadeOut::create(float duration) { return makeFade<CCPlayBGMFadeOut>(duration); }

bool CCPlayBGMFadeOut::initWithSound(float duration) { return gfx::ActionInterval::initWithDuration(duration); }

CCPlayBGMFadeOut* CCPlayBGMFadeOut::clone() const { return copyTag(CCPlayBGMFadeOut::create(duration_)); }

gfx::ActionInterval* CCPlayBGMFadeOut::reverse() const { return CCPlayBGMFadeIn::create(duration_); }

void CCPlayBGMFadeOut::update(float t) {
    const float volume = settingsMusicVolume();
    setMusicVolume(volume - cappedFraction(t) * volume);
}
