#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"

struct VideoInfo;

/// Plays the battle's action sounds and the generals' voices, as far as the sound switch allows.
class MusicPlayer {
public:
    static MusicPlayer* sharedEngine();

    void playingEffect(const std::string& file, float volume);

    /// Skips the sound when it has started `spacing` times within the last second, heard or not.
    void playingActionMusic(const VideoInfo& sound, float volumeFactor);
    /// Also skips it when the point, in world space, is off the screen.
    void playingActionMusic(const VideoInfo& sound, engine::Point source);

    /// An id below 1 is silence.
    void playingGeneralsMusic(int voiceId, float volume);
    /// Plays at full volume, whatever is asked, when the point is on the screen.
    void playingGeneralsMusic(int voiceId, float volume, engine::Point source);

private:
    /// Not the time of day: setting that back would silence the battle.
    using Clock = std::chrono::steady_clock;

    MusicPlayer();

    engine::Rect screen_;
    std::unordered_map<int, std::deque<Clock::time_point>> recentPlays_;  ///< By sound id, oldest first.
};
