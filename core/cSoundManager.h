// @file Music and sound effects by id (so far only the members the application object calls).
#pragma once

#include "core/cSingleton.h"
#include "host/engine/Ref.h"

/// Plays one piece of background music and any number of effects by id
/// (cSingleton<cSoundManager>). Only the members the application object calls exist yet.
///
/// Points of attention:
/// - Main thread only.
class cSoundManager : public gfx::Ref, public cSingleton<cSoundManager> {
public:
    cSoundManager();
    // Not wired yet: will free both id-to-file tables.
    ~cSoundManager() override;

    // Not wired yet: will apply the volumes and switches of the settings and load the tables.
    void Init();
    // Not wired yet: will pause the music through the audio helper.
    void PauseBGM();
    // Not wired yet: will resume the music, or start the current music again when none plays.
    void ResumeBGM();
    // Not wired yet: will stop every sound effect.
    void StopSE();
    // Not wired yet: will play the music through the audio helper (loop, only when it changed,
    // settings volume); for now only makes the id current.
    void PlayBGM(int id, bool /*loop*/, bool /*onlyIfChanged*/, bool /*applyVolume*/) { m_curBGM = id; }
    // Not wired yet: will also stop the audio helper's music and cancel a delayed start; for now
    // the current music becomes none (0).
    void StopBGM() { m_curBGM = 0; }
    // Not wired yet: will be the virtual accessor of the current music id (0 = none).
    int getCurBGM() const { return m_curBGM; }

private:
    int m_curBGM = 0;  ///< current music id, 0 (none) at construction
};
