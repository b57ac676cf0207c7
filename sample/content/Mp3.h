#pragma once

#include <span>
#include <string>

namespace sample {

inline constexpr int kSampleRate = 44100;

/// The content of an MP3 file that plays the samples, each from -1 to 1, on both channels. Empty on failure.
std::string encodeMp3(std::span<const float> samples);

}  // namespace sample
