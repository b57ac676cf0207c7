#pragma once

#include <memory>
#include <string>

namespace engine {

/// One piece of background music and any number of sound effects. Main thread only.
///
/// Files are found along the search paths, and the device opens with the first of them. Without a device, or without
/// the file, nothing plays and the log says so once.
class Audio {
public:
    static Audio* getInstance();

    /// Replaces the music that is playing.
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    /// False while it is paused.
    bool isBackgroundMusicPlaying() const;
    /// From 0 to 1.
    void setBackgroundMusicVolume(float volume);

    /// Plays the file once. It is decoded on first use and then kept. With every channel busy it is skipped.
    void playEffect(const std::string& file);
    void stopAllEffects();
    /// Pauses the effects that are playing; later ones start as usual.
    void pauseAllEffects();
    void resumeAllEffects();
    /// Paused ones do not count.
    int playingEffectCount() const;
    float getEffectsVolume() const { return effectsVolume_; }
    /// From 0 to 1, for all effects, those that are playing included.
    void setEffectsVolume(float volume);

private:
    enum class Device { Untried, Open, Missing };
    struct Sounds;

    Audio();
    ~Audio();

    bool isOpen() const { return device_ == Device::Open; }
    void openDevice();
    /// The file's full path when it is worth loading, else the empty text.
    std::string prepare(const std::string& file);
    void reject(const std::string& path);

    Device device_ = Device::Untried;
    std::unique_ptr<Sounds> sounds_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
