// @file The engine's audio engine, headless: music channels and effects as state, every call logged.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace gfx {

/// The audio engine (one instance, `getInstance()`), reached by the library only
/// through its audio helper.
///
/// Headless [own]: no file is opened and nothing is heard. Each call is appended to
/// a call log (test hook) and changes the state a real engine would have:
/// - background music per channel (0 .. kMaxChannels-1): a track path, its loop flag,
///   a state stopped / playing / paused and a volume (1.0 at start);
/// - effects by id: the path, loop flag, pitch, pan, gain and playing / paused;
/// - one effects volume (1.0 at start) and the set of preloaded effect paths.
///
/// Music state machine of a channel:
///   stopped --play--> playing --pause--> paused --resume--> playing
///   playing / paused --stop--> stopped;  playing / paused --rewind--> playing (from 0)
/// A track never ends by itself: a non-looping track stays playing until a test ends
/// it (`endBackgroundMusicTrack`); a looping one plays until stopped.
///
/// Points of attention:
/// - `playBackgroundMusic` answers 0, or -1 (nothing changes) for a null or empty
///   path or a channel outside 0 .. kMaxChannels-1. The other music calls ignore such
///   a channel (logged); `getBackgroundMusicVolume` then answers 0.
/// - `playEffect` answers an id > 0, unique among the effects alive; 0 (never a valid
///   id) for a null or empty path. Unknown ids are ignored by the effect calls.
/// - Volumes are clamped to 0 .. 1 (NaN counts as 0).
/// - `unloadEffect(path)` also stops the effects playing that path.
/// - `end()` (static) stops everything and drops the instance; the call log stays.
/// - Main thread only.
class AudioEngine {
public:
    static constexpr int kMaxChannels = 8;  ///< music channels 0 .. 7

    /// Music state of a channel.
    enum class MusicState { Stopped, Playing, Paused };

    /// One logged call.
    struct Call {
        std::string op;             ///< method name, e.g. "playEffect"
        std::string path;           ///< file path argument, "" when none
        int channel = -1;           ///< music channel argument, -1 when none
        unsigned int id = 0;        ///< effect id (argument, or result of playEffect)
        bool flag = false;          ///< loop (play calls) or release (stopBackgroundMusic)
        std::vector<float> values;  ///< float arguments in order (volumes, pitch, pan, gain)
    };

    static AudioEngine* getInstance();
    /// Stops all music and effects and drops the instance (logged as "end").
    static void end();

    // --- background music ---
    int playBackgroundMusic(const char* path, bool loop, int channel, float f1, float f2);
    void stopBackgroundMusic(bool releaseData, int channel);
    void pauseBackgroundMusic(int channel);
    void resumeBackgroundMusic(int channel);
    void rewindBackgroundMusic(int channel);
    /// Whether music may play (no other application holds the audio); true unless a test says otherwise.
    bool willPlayBackgroundMusic();
    /// True from play until stop or pause.
    bool isBackgroundMusicPlaying(int channel);
    float getBackgroundMusicVolume(int channel);
    void setBackgroundMusicVolume(float volume, int channel);
    void preloadBackgroundMusic(const char* path, int channel);

    // --- effects ---
    unsigned int playEffect(const char* path, bool loop, float pitch, float pan, float gain);
    void stopEffect(unsigned int id);
    void pauseEffect(unsigned int id);
    void resumeEffect(unsigned int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    float getEffectsVolume();
    void setEffectsVolume(float volume);
    void preloadEffect(const char* path);
    void unloadEffect(const char* path);

    // --- test hooks ---
    static const std::vector<Call>& getCallLog();
    static void clearCallLog();
    /// The answer of willPlayBackgroundMusic (true at start).
    void setWillPlayBackgroundMusic(bool will) { willPlay_ = will; }
    MusicState getMusicState(int channel) const;
    /// The track of a channel ("" when none or after a stop with release).
    std::string getMusicPath(int channel) const;
    bool isMusicLooping(int channel) const;
    /// Ends the track of a channel as if it reached its end: a non-looping playing track
    /// stops (true); a looping, paused or stopped one is left as it is (false).
    bool endBackgroundMusicTrack(int channel);
    bool isEffectPlaying(unsigned int id) const;
    bool isEffectPaused(unsigned int id) const;
    /// Effects alive (playing or paused).
    std::size_t getEffectCount() const { return effects_.size(); }
    /// Ends a playing non-looping effect as if it reached its end (true); a looping or
    /// paused one keeps on (false).
    bool endEffect(unsigned int id);
    bool isEffectPreloaded(const std::string& path) const { return preloaded_.count(path) != 0; }

private:
    /// Music of one channel.
    struct Channel {
        std::string path;                        ///< current or last track, "" when released
        bool loop = false;                       ///< loop flag of the track
        MusicState state = MusicState::Stopped;  ///< playing state
        float volume = 1.0f;                     ///< channel volume 0..1
        std::set<std::string> preloaded;         ///< preloaded tracks
    };

    /// One effect alive.
    struct Effect {
        std::string path;     ///< file path
        bool loop = false;    ///< loop flag
        bool paused = false;  ///< paused rather than playing
        float pitch = 1.0f;   ///< pitch factor
        float pan = 0.0f;     ///< pan -1..1
        float gain = 1.0f;    ///< gain
    };

    AudioEngine() = default;
    Channel* channelFor(int channel, const char* op);
    const Channel* findChannel(int channel) const;
    unsigned int nextEffectId();

    Channel channels_[kMaxChannels];           ///< music channels
    std::map<unsigned int, Effect> effects_;   ///< effects alive by id
    std::set<std::string> preloaded_;          ///< preloaded effect paths
    float effectsVolume_ = 1.0f;               ///< effects volume 0..1
    unsigned int lastEffectId_ = 0;            ///< last id handed out
    bool willPlay_ = true;                     ///< willPlayBackgroundMusic answer
};

}  // namespace gfx
