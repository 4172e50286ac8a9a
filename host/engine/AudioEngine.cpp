// @file The engine's headless audio engine.
#include "host/engine/AudioEngine.h"

#include <cmath>

#include "host/engine/EngineLog.h"

namespace gfx {
namespace {

// Models audio as plain state: music channels in a fixed array, live effects in a map keyed by id,
// and a log of calls. A playback or volume call first goes through record, which appends a log
// entry, and only then checks its arguments and changes state, so refused calls are logged too.
// Music calls reach their channel through channelFor or findChannel, and effect calls look up the
// id that playEffect returned. The instance and the log live in separate function statics, which
// is why the log outlives the instance. The hooks at the end read or finish playback without
// logging a call.
AudioEngine*& instanceSlot() {
    static AudioEngine* instance = nullptr;
    return instance;
}

std::vector<AudioEngine::Call>& callLog() {
    static std::vector<AudioEngine::Call> log;
    return log;
}

// NaN needs its own test because both comparisons are false for it and it would be returned
// unchanged. For example, -0.2 gives 0, 1.5 gives 1 and 0.4 stays 0.4.
float clampVolume(float v) {
    if (std::isnan(v) || v < 0.0f) return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

bool hasPath(const char* path) { return path && *path; }

// The returned reference points into the log vector, so it holds only until the next record or
// clearCallLog. Callers fill in the remaining fields before either can happen.
AudioEngine::Call& record(const char* op, const char* path = nullptr, int channel = -1) {
    AudioEngine::Call call;
    call.op = op;
    call.path = path ? path : "";
    call.channel = channel;
    callLog().push_back(std::move(call));
    return callLog().back();
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    // Built on first use, so the first call after end() gives a new engine with default volumes,
    // no effects and ids starting again at 1.
    if (!instanceSlot()) instanceSlot() = new AudioEngine();
    return instanceSlot();
}

void AudioEngine::end() {
    // Logged even when no instance exists; the delete is then a no-op on null.
    record("end");
    delete instanceSlot();
    instanceSlot() = nullptr;
}

const std::vector<AudioEngine::Call>& AudioEngine::getCallLog() { return callLog(); }

void AudioEngine::clearCallLog() { callLog().clear(); }

// Range check for calls that change a channel: it logs the refusal under the caller's name, while
// findChannel answers null silently for queries.
AudioEngine::Channel* AudioEngine::channelFor(int channel, const char* op) {
    if (channel < 0 || channel >= kMaxChannels) {
        log("AudioEngine::%s: channel %d outside 0..%d ignored", op, channel, kMaxChannels - 1);
        return nullptr;
    }
    return &channels_[channel];
}

const AudioEngine::Channel* AudioEngine::findChannel(int channel) const {
    if (channel < 0 || channel >= kMaxChannels) return nullptr;
    return &channels_[channel];
}

// --- background music ---

int AudioEngine::playBackgroundMusic(const char* path, bool loop, int channel, float f1, float f2) {
    Call& call = record("playBackgroundMusic", path, channel);
    call.flag = loop;
    call.values = {f1, f2};
    if (!hasPath(path)) {
        log("AudioEngine::playBackgroundMusic: no file name");
        return -1;
    }
    // Both refusals come before the first write, so a failed play leaves the current track as it
    // was. Volume is not touched on success either and carries over to the new track.
    Channel* ch = channelFor(channel, "playBackgroundMusic");
    if (!ch) return -1;
    ch->path = path;
    ch->loop = loop;
    ch->state = MusicState::Playing;
    return 0;
}

void AudioEngine::stopBackgroundMusic(bool releaseData, int channel) {
    record("stopBackgroundMusic", nullptr, channel).flag = releaseData;
    Channel* ch = channelFor(channel, "stopBackgroundMusic");
    if (!ch) return;
    ch->state = MusicState::Stopped;
    if (releaseData) {
        // The path is the key for this erase, so it must be cleared afterwards. Without
        // releaseData the path stays and getMusicPath still answers it.
        ch->preloaded.erase(ch->path);
        ch->path.clear();
    }
}

void AudioEngine::pauseBackgroundMusic(int channel) {
    record("pauseBackgroundMusic", nullptr, channel);
    Channel* ch = channelFor(channel, "pauseBackgroundMusic");
    // Only a playing channel can become paused; otherwise pausing a stopped one would let a later
    // resume start it.
    if (ch && ch->state == MusicState::Playing) ch->state = MusicState::Paused;
}

void AudioEngine::resumeBackgroundMusic(int channel) {
    record("resumeBackgroundMusic", nullptr, channel);
    Channel* ch = channelFor(channel, "resumeBackgroundMusic");
    if (ch && ch->state == MusicState::Paused) ch->state = MusicState::Playing;
}

void AudioEngine::rewindBackgroundMusic(int channel) {
    record("rewindBackgroundMusic", nullptr, channel);
    Channel* ch = channelFor(channel, "rewindBackgroundMusic");
    // No position is stored, so rewinding shows only as a paused channel playing again.
    if (ch && ch->state != MusicState::Stopped) ch->state = MusicState::Playing;
}

bool AudioEngine::willPlayBackgroundMusic() {
    record("willPlayBackgroundMusic");
    return willPlay_;
}

bool AudioEngine::isBackgroundMusicPlaying(int channel) {
    record("isBackgroundMusicPlaying", nullptr, channel);
    const Channel* ch = findChannel(channel);
    return ch && ch->state == MusicState::Playing;
}

float AudioEngine::getBackgroundMusicVolume(int channel) {
    record("getBackgroundMusicVolume", nullptr, channel);
    const Channel* ch = findChannel(channel);
    return ch ? ch->volume : 0.0f;
}

void AudioEngine::setBackgroundMusicVolume(float volume, int channel) {
    // The log keeps the volume as requested and the channel the clamped one: 1.5 is logged as 1.5
    // and stored as 1.
    record("setBackgroundMusicVolume", nullptr, channel).values = {volume};
    Channel* ch = channelFor(channel, "setBackgroundMusicVolume");
    if (ch) ch->volume = clampVolume(volume);
}

void AudioEngine::preloadBackgroundMusic(const char* path, int channel) {
    record("preloadBackgroundMusic", path, channel);
    if (!hasPath(path)) return;
    Channel* ch = channelFor(channel, "preloadBackgroundMusic");
    if (ch) ch->preloaded.insert(path);
}

// --- effects ---

unsigned int AudioEngine::nextEffectId() {
    // Ids are never 0 and never one of an effect still alive, even after a wrap.
    do {
        // Unsigned overflow wraps from the largest value to 0, which the loop skips. If effect 1
        // is still alive then, the next id is 2.
        ++lastEffectId_;
    } while (lastEffectId_ == 0 || effects_.count(lastEffectId_) != 0);
    return lastEffectId_;
}

unsigned int AudioEngine::playEffect(const char* path, bool loop, float pitch, float pan, float gain) {
    Call& call = record("playEffect", path);
    call.flag = loop;
    call.values = {pitch, pan, gain};
    if (!hasPath(path)) {
        log("AudioEngine::playEffect: no file name");
        return 0;
    }
    unsigned int id = nextEffectId();
    // A refused call returns earlier, so its log entry keeps id 0.
    call.id = id;
    Effect& effect = effects_[id];
    effect.path = path;
    effect.loop = loop;
    effect.pitch = pitch;
    effect.pan = pan;
    effect.gain = gain;
    return id;
}

void AudioEngine::stopEffect(unsigned int id) {
    record("stopEffect").id = id;
    effects_.erase(id);
}

void AudioEngine::pauseEffect(unsigned int id) {
    record("pauseEffect").id = id;
    auto it = effects_.find(id);
    if (it != effects_.end()) it->second.paused = true;
}

void AudioEngine::resumeEffect(unsigned int id) {
    record("resumeEffect").id = id;
    auto it = effects_.find(id);
    if (it != effects_.end()) it->second.paused = false;
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects");
    effects_.clear();
}

void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
    // Touches only effects alive now; one started later begins unpaused.
    for (auto& kv : effects_) kv.second.paused = true;
}

void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& kv : effects_) kv.second.paused = false;
}

float AudioEngine::getEffectsVolume() {
    record("getEffectsVolume");
    return effectsVolume_;
}

void AudioEngine::setEffectsVolume(float volume) {
    record("setEffectsVolume").values = {volume};
    // Kept apart from each effect's own gain, which stays unchanged.
    effectsVolume_ = clampVolume(volume);
}

void AudioEngine::preloadEffect(const char* path) {
    record("preloadEffect", path);
    if (hasPath(path)) preloaded_.insert(path);
}

void AudioEngine::unloadEffect(const char* path) {
    record("unloadEffect", path);
    if (!hasPath(path)) return;
    preloaded_.erase(path);
    for (auto it = effects_.begin(); it != effects_.end();) {
        if (it->second.path == path) {
            // erase returns the next valid iterator; incrementing the erased one would be
            // undefined.
            it = effects_.erase(it);
        } else {
            ++it;
        }
    }
}

// --- test hooks ---

AudioEngine::MusicState AudioEngine::getMusicState(int channel) const {
    const Channel* ch = findChannel(channel);
    return ch ? ch->state : MusicState::Stopped;
}

std::string AudioEngine::getMusicPath(int channel) const {
    const Channel* ch = findChannel(channel);
    return ch ? ch->path : std::string();
}

bool AudioEngine::isMusicLooping(int channel) const {
    const Channel* ch = findChannel(channel);
    return ch && ch->loop;
}

bool AudioEngine::endBackgroundMusicTrack(int channel) {
    // Checks the range itself instead of using channelFor, so a bad channel gives false without a
    // log line.
    if (channel < 0 || channel >= kMaxChannels) return false;
    Channel& ch = channels_[channel];
    if (ch.state != MusicState::Playing || ch.loop) return false;
    ch.state = MusicState::Stopped;
    return true;
}

bool AudioEngine::isEffectPlaying(unsigned int id) const {
    auto it = effects_.find(id);
    // An unknown or ended id is neither playing nor paused, so false here does not imply
    // isEffectPaused.
    return it != effects_.end() && !it->second.paused;
}

bool AudioEngine::isEffectPaused(unsigned int id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.paused;
}

bool AudioEngine::endEffect(unsigned int id) {
    auto it = effects_.find(id);
    if (it == effects_.end() || it->second.loop || it->second.paused) return false;
    effects_.erase(it);
    return true;
}

}  // namespace gfx
