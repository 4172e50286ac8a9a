// @file Music fade-in and fade-out actions driving the volume through the audio helper.
#pragma once

#include "host/engine/Action.h"

/// Raises the music volume from 0 to the settings' music volume over the duration.
///
/// Each update sets volume = min(t, 1) x `cSoundManager::GetBGMVolum()` through
/// `CCQ7AudioHelper::setBackgroundMusicVolume(volume, 0)`. The target node only carries the
/// action (callers run it with tag 120 so that a new fade replaces a running one).
///
/// Points of attention:
/// - `create` sets the music volume to 0 at once, even when the action never runs.
/// - `clone` is the same fade; `reverse` is a `CCPlayBGMFadeOut` of the same duration.
/// - Stopping the action early leaves the volume where the last step put it.
class CCPlayBGMFadeIn : public gfx::ActionInterval {
public:
    static CCPlayBGMFadeIn* create(float duration);
    bool initWithSound(float duration);

    CCPlayBGMFadeIn* clone() const override;
    gfx::ActionInterval* reverse() const override;
    void update(float t) override;

    CCPlayBGMFadeIn() = default;
};

/// Lowers the music volume from the settings' music volume to 0 over the duration.
///
/// Each update sets volume = GetBGMVolum() - min(t, 1) x GetBGMVolum().
///
/// Points of attention: `clone` is the same fade; `reverse` is a `CCPlayBGMFadeIn` of the same
/// duration (whose creation sets the volume to 0 at once).
class CCPlayBGMFadeOut : public gfx::ActionInterval {
public:
    static CCPlayBGMFadeOut* create(float duration);
    bool initWithSound(float duration);

    CCPlayBGMFadeOut* clone() const override;
    gfx::ActionInterval* reverse() const override;
    void update(float t) override;

    CCPlayBGMFadeOut() = default;
};
