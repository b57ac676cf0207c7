/*
 * Plays music and effects through SDL_mixer, opening the device only when the first existing file
 * is asked for. Both play functions go through prepare, which turns a name into a full path or
 * into an empty text that means play nothing. Effects stay decoded in a cache for good, while
 * music is freed as soon as it is stopped or replaced. Mixer calls that need a device are guarded
 * by isOpen, and volumes set earlier are remembered until it opens.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

struct SoundDeleter {
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

float validVolume(float volume) {
    // NaN fails the comparison and so becomes 0, like a negative volume.
    return volume > 0 ? std::min(volume, 1.0F) : 0;
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

/// Keyed by full path, so that a file from a hot update takes the place of the old one.
struct Audio::Sounds {
    std::unique_ptr<Mix_Music, SoundDeleter> music;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, SoundDeleter>> effects;
    std::unordered_set<std::string> unplayable;
    std::unordered_set<std::string> reportedMissing;  ///< Looked for again each time: one may have been downloaded.
};

Audio* Audio::getInstance() {
    static auto* instance = new Audio;
    return instance;
}

Audio::Audio() : sounds_(std::make_unique<Sounds>()) {}

// Defined here because the unique_ptr can only delete Sounds where that type is complete.
Audio::~Audio() = default;

void Audio::openDevice() {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        // Only an untried device is opened, so after this failure no later sound tries again.
        device_ = Device::Missing;
        LOG_ERROR("playing without sound: %s", Mix_GetError());
        return;
    }
    // Must come before the volume setters, which reach the mixer only when the device is open. The
    // channels must exist by then too, since Mix_Volume sets only those already allocated.
    device_ = Device::Open;
    Mix_AllocateChannels(kEffectChannels);
    setBackgroundMusicVolume(musicVolume_);
    setEffectsVolume(effectsVolume_);
}

std::string Audio::prepare(const std::string& file) {
    auto* files = FileUtils::getInstance();
    std::string path = files->fullPath(file);
    // A cached effect needs no look at the disk, so it still plays if its file has gone.
    if (sounds_->effects.contains(path)) return path;
    if (sounds_->unplayable.contains(path)) return {};
    if (!files->fileExists(file)) {
        // Not every general has a voice.
        if (sounds_->reportedMissing.insert(path).second) LOG_INFO("no sound file %s", file.c_str());
        return {};
    }
    if (device_ == Device::Untried) openDevice();
    return isOpen() ? path : std::string();
}

void Audio::reject(const std::string& path) {
    LOG_ERROR("cannot decode the sound %s: %s", path.c_str(), Mix_GetError());
    sounds_->unplayable.insert(path);
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    // Comes first, so the old music ends even when the new file is missing or cannot be decoded.
    stopBackgroundMusic();
    const std::string path = prepare(file);
    if (path.empty()) return;
    sounds_->music.reset(Mix_LoadMUS(path.c_str()));
    if (!sounds_->music || Mix_PlayMusic(sounds_->music.get(), loop ? kForever : 0) != 0) reject(path);
}

void Audio::stopBackgroundMusic() {
    // Mix_FreeMusic halts the music if it is playing. Without a device there is none loaded, and
    // this does nothing.
    sounds_->music.reset();
}

void Audio::pauseBackgroundMusic() {
    if (isOpen()) Mix_PauseMusic();
}

void Audio::resumeBackgroundMusic() {
    if (isOpen()) Mix_ResumeMusic();
}

bool Audio::isBackgroundMusicPlaying() const {
    return isOpen() && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void Audio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = validVolume(volume);
    if (isOpen()) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void Audio::playEffect(const std::string& file) {
    const std::string path = prepare(file);
    if (path.empty()) return;
    // Adds an empty entry for a new path, to be filled below.
    auto& effect = sounds_->effects[path];
    if (!effect) effect.reset(Mix_LoadWAV(path.c_str()));
    if (effect) {
        Mix_PlayChannel(kAnyChannel, effect.get(), 0);
    } else {
        // An empty entry left behind would make prepare take the path for a loaded effect. The
        // reference is invalid from here on.
        sounds_->effects.erase(path);
        reject(path);
    }
}

void Audio::stopAllEffects() {
    if (isOpen()) Mix_HaltChannel(kAllChannels);
}

void Audio::pauseAllEffects() {
    if (isOpen()) Mix_Pause(kAllChannels);
}

void Audio::resumeAllEffects() {
    if (isOpen()) Mix_Resume(kAllChannels);
}

int Audio::playingEffectCount() const {
    // Mix_Playing counts paused channels as well: 5 playing, 2 of them paused, gives 3.
    return isOpen() ? Mix_Playing(kAllChannels) - Mix_Paused(kAllChannels) : 0;
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = validVolume(volume);
    if (isOpen()) Mix_Volume(kAllChannels, mixerVolume(effectsVolume_));
}

}  // namespace engine
