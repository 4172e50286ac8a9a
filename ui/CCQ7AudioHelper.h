// @file The one gateway from the game to the engine's audio engine: switches, speed and file lookup.
#pragma once

/// The single gateway between the game and the engine's audio engine (`gfx::AudioEngine`).
///
/// One instance, created on first use of `sharedHelper()` and destroyed at process exit.
/// Every file name goes through `Q7FileUtils::FindFileBySearchPath(name, true)` first; the
/// engine receives the full path. The sound manager sets the two switches from the
/// player's settings at start-up.
///
/// Always holds: the switches and the speed change only through their setters.
///
/// Points of attention:
/// - The music switch starts OFF and the effects switch ON.
/// - Only the two play calls are gated by the switches (answering -1, as unsigned for
///   effects, and touching nothing); stop, pause, resume, volume and preload calls are
///   forwarded whatever the switches say.
/// - `playEffect` clamps the gain to 0..1 and multiplies the pitch by the speed;
///   `playBackgroundMusic` multiplies its second float by the speed.
/// - A null file name, and one the file gate refuses (absolute, "..", ':', NUL, over 255 bytes), reaches the
///   engine as an empty path (the engine then plays nothing); a missing file keeps its name.
/// - Main thread only.
class CCQ7AudioHelper {
public:
    /// The instance (created on first call).
    static CCQ7AudioHelper* sharedHelper();

    virtual ~CCQ7AudioHelper() = default;

    virtual bool getBGMOn() const { return m_bgmOn; }
    virtual void setBGMOn(bool on) { m_bgmOn = on; }
    virtual bool getSEOn() const { return m_seOn; }
    virtual void setSEOn(bool on) { m_seOn = on; }
    virtual float getSpeed() const { return m_speed; }
    virtual void setSpeed(float speed) { m_speed = speed; }

    /// Ends the engine's audio engine (all music and effects stop).
    static void end();
    /// Does nothing.
    static void setResource(const char* resource);

    // --- background music ---
    /// -1 with the music switch off; else the engine's answer for (path, loop, channel, f1, f2 x speed).
    int playBackgroundMusic(const char* file, bool loop, int channel, float f1, float f2);
    void preloadBackgroundMusic(const char* file, int channel);
    void stopBackgroundMusic(bool release, int channel);
    void pauseBackgroundMusic(int channel);
    void resumeBackgroundMusic(int channel);
    void rewindBackgroundMusic(int channel);
    bool willPlayBackgroundMusic();
    bool isBackgroundMusicPlaying(int channel);
    float getBackgroundMusicVolume(int channel);
    void setBackgroundMusicVolume(float volume, int channel);

    // --- effects ---
    /// (unsigned)-1 with the effects switch off; else the engine's id for
    /// (path, loop, pitch x speed, pan 0, gain = volume clamped to 0..1).
    unsigned int playEffect(const char* file, bool loop, float volume, float pitch);
    void preloadEffect(const char* file);
    void unloadEffect(const char* file);
    float getEffectsVolume();
    void setEffectsVolume(float volume);
    void pauseEffect(unsigned int id);
    void pauseAllEffects();
    void resumeEffect(unsigned int id);
    void resumeAllEffects();
    void stopEffect(unsigned int id);
    void stopAllEffects();

protected:
    CCQ7AudioHelper() = default;

private:
    bool m_bgmOn = false;   ///< music switch (off at start)
    bool m_seOn = true;     ///< effects switch (on at start)
    float m_speed = 1.0f;   ///< factor on pitch (effects) and the second music float
};
