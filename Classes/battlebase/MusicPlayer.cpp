/*
 * Plays sound effects and voices by building a file path and handing it to the audio engine. The
 * overloads with a point test it against the screen, then call those without; all end in
 * playingEffect(), where the sound switch is asked. Action sounds also pass a limit on starts per
 * second, kept by sound id.
 */
#include "battlebase/MusicPlayer.h"

#include <utility>

#include "LuaCustom/LuaCppGlobal.h"
#include "config/VideoConfig.h"
#include "engine/audio/Audio.h"
#include "engine/base/Text.h"
#include "engine/scene/Director.h"

namespace {

constexpr std::chrono::seconds kSpacingWindow{1};
constexpr float kFullVolume = 1;

}  // namespace

MusicPlayer* MusicPlayer::sharedEngine() {
    static auto* instance = new MusicPlayer;
    return instance;
}

MusicPlayer::MusicPlayer() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Read once, on the first sharedEngine() call, so the director must know its window size by
    // then.
    screen_ = {0, 0, window.width, window.height};
}

void MusicPlayer::playingEffect(const std::string& file, float volume) {
    if (file.empty() || !LuaCppGlobal::getInstance()->getSoundSwitch()) return;
    auto* audio = engine::Audio::getInstance();
    audio->setEffectsVolume(volume);
    audio->playEffect(file);
}

void MusicPlayer::playingActionMusic(const VideoInfo& sound, float volumeFactor) {
    auto& plays = recentPlays_[sound.id];
    const Clock::time_point now = Clock::now();
    while (!plays.empty() && plays.front() < now - kSpacingWindow) plays.pop_front();
    // With a spacing of 3, a fourth start within the second is dropped; 0 or less sets no limit.
    if (sound.spacing > 0 && std::cmp_greater_equal(plays.size(), sound.spacing)) return;

    plays.push_back(now);
    playingEffect("music/backgroundMusic/panel/" + sound.url, sound.vol * volumeFactor);
}

void MusicPlayer::playingActionMusic(const VideoInfo& sound, engine::Point source) {
    // An off-screen sound is dropped before it is counted, so it uses up none of the spacing.
    if (screen_.contains(source)) playingActionMusic(sound, kFullVolume);
}

void MusicPlayer::playingGeneralsMusic(int voiceId, float volume) {
    if (voiceId > 0) playingEffect(engine::format("music/generals/%d.mp3", voiceId), volume);
}

void MusicPlayer::playingGeneralsMusic(int voiceId, float /*volume*/, engine::Point source) {
    if (screen_.contains(source)) playingGeneralsMusic(voiceId, kFullVolume);
}
