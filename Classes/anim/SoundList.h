#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "config/VideoConfig.h"
#include "engine/scene/Node.h"

/// The sounds that a unit type has for one occasion, each with its own chance of being heard.
class SoundList {
public:
    SoundList() = default;
    /// Takes ids of the sound table.
    explicit SoundList(std::span<const int32_t> ids);

    /// Rolls for every sound, against its chance divided by `rarity`.
    void playEach(const engine::Node& source, float rarity = 1) const;
    /// Rolls until one sound passes.
    void playFirst(const engine::Node& source) const;

private:
    std::vector<VideoInfo> sounds_;
};

/// Plays the sound when its source is on the screen.
void playSoundAt(const VideoInfo& sound, const engine::Node& source);
