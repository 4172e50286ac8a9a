// @file The one gateway from the game to the engine's audio engine: switches, speed and file lookup.
#include "ui/CCQ7AudioHelper.h"

#include <cmath>
#include <string>

#include "host/engine/AudioEngine.h"
#include "host/render/Q7FileUtils.h"
#include "text/DataFileName.h"

namespace {

// Full path of a sound file through the renderer's search paths; a missing file keeps its name, a name the file
// gate refuses (and null) gives "" (the engine plays no file).
std::string FullPath(const char* file)
{
    // Tested before the search, because `std::string` cannot be built from a null pointer.
    if (file == nullptr) {
        return std::string();
    }
    const std::string found = Q7FileUtils::FindFileBySearchPath(file, true);
    // An answer equal to the input means the search gave no other path, so the bare name itself
    // must pass the gate; a path that differs from the name is handed on as found.
    if (found == file && !IsSafeRelativeName(found)) {
        return std::string();
    }
    return found;
}

// Asked for on every call, so the helper holds no engine pointer across `end()`.
gfx::AudioEngine* Engine() { return gfx::AudioEngine::getInstance(); }

}  // namespace

CCQ7AudioHelper* CCQ7AudioHelper::sharedHelper()
{
    // Lives until process exit; a function-local static is destroyed then.
    static CCQ7AudioHelper instance;
    return &instance;
}

void CCQ7AudioHelper::end() { gfx::AudioEngine::end(); }

void CCQ7AudioHelper::setResource(const char* /*resource*/) {}

int CCQ7AudioHelper::playBackgroundMusic(const char* file, bool loop, int channel, float f1, float f2)
{
    // The switch is tested before the file lookup, so with music off neither the file system nor
    // the engine is reached.
    if (!m_bgmOn) {
        return -1;
    }
    const std::string path = FullPath(file);
    // Only `f2` follows the speed: with speed 1.5, an `f2` of 1.0 arrives as 1.5 while `f1`
    // arrives unchanged.
    return Engine()->playBackgroundMusic(path.c_str(), loop, channel, f1, f2 * m_speed);
}

void CCQ7AudioHelper::preloadBackgroundMusic(const char* file, int channel)
{
    const std::string path = FullPath(file);
    Engine()->preloadBackgroundMusic(path.c_str(), channel);
}

void CCQ7AudioHelper::stopBackgroundMusic(bool release, int channel) { Engine()->stopBackgroundMusic(release, channel); }

void CCQ7AudioHelper::pauseBackgroundMusic(int channel) { Engine()->pauseBackgroundMusic(channel); }

void CCQ7AudioHelper::resumeBackgroundMusic(int channel) { Engine()->resumeBackgroundMusic(channel); }

void CCQ7AudioHelper::rewindBackgroundMusic(int channel) { Engine()->rewindBackgroundMusic(channel); }

bool CCQ7AudioHelper::willPlayBackgroundMusic() { return Engine()->willPlayBackgroundMusic(); }

bool CCQ7AudioHelper::isBackgroundMusicPlaying(int channel) { return Engine()->isBackgroundMusicPlaying(channel); }

float CCQ7AudioHelper::getBackgroundMusicVolume(int channel) { return Engine()->getBackgroundMusicVolume(channel); }

void CCQ7AudioHelper::setBackgroundMusicVolume(float volume, int channel)
{
    Engine()->setBackgroundMusicVolume(volume, channel);
}

unsigned int CCQ7AudioHelper::playEffect(const char* file, bool loop, float volume, float pitch)
{
    // The cast turns -1 into the largest unsigned value, which callers must compare in unsigned
    // form.
    if (!m_seOn) {
        return static_cast<unsigned int>(-1);
    }
    float gain = volume;
    // NaN needs its own test: it compares false with both limits and would otherwise pass through
    // the clamp. A volume of 1.7 becomes 1 and -0.2 becomes 0.
    if (std::isnan(gain) || gain < 0.0f) {
        gain = 0.0f;
    } else if (gain > 1.0f) {
        gain = 1.0f;
    }
    const std::string path = FullPath(file);
    // The engine takes pitch, pan, gain, whereas this method takes volume, then pitch, so the
    // order changes here. The pitch is scaled by the speed but not clamped.
    return Engine()->playEffect(path.c_str(), loop, pitch * m_speed, 0.0f, gain);
}

void CCQ7AudioHelper::preloadEffect(const char* file)
{
    const std::string path = FullPath(file);
    Engine()->preloadEffect(path.c_str());
}

// Uses the same lookup as `preloadEffect` and `playEffect`, so one name leads to one path as long
// as the search result stays the same.
void CCQ7AudioHelper::unloadEffect(const char* file)
{
    const std::string path = FullPath(file);
    Engine()->unloadEffect(path.c_str());
}

float CCQ7AudioHelper::getEffectsVolume() { return Engine()->getEffectsVolume(); }

void CCQ7AudioHelper::setEffectsVolume(float volume) { Engine()->setEffectsVolume(volume); }

void CCQ7AudioHelper::pauseEffect(unsigned int id) { Engine()->pauseEffect(id); }

void CCQ7AudioHelper::pauseAllEffects() { Engine()->pauseAllEffects(); }

void CCQ7AudioHelper::resumeEffect(unsigned int id) { Engine()->resumeEffect(id); }

void CCQ7AudioHelper::resumeAllEffects() { Engine()->resumeAllEffects(); }

// The id is the one `playEffect` returned.
void CCQ7AudioHelper::stopEffect(unsigned int id) { Engine()->stopEffect(id); }

void CCQ7AudioHelper::stopAllEffects() { Engine()->stopAllEffects(); }
