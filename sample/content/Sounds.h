#pragma once

#include <string>

namespace sample {

/// The rows of the sound table. The scene fixes the number of `Capture`.
enum class Sound { Clash = 1, Bow, Fall, March, Skill, Capture = 15 };

/// The horn calls that stand in for the generals' voices.
enum class Voice { Start = 1, Skill, Die, Win };

inline std::string fileOf(Sound sound) {
    return std::to_string(static_cast<int>(sound)) + ".mp3";
}

}  // namespace sample
