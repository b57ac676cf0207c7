/*
 * Computes a 440 Hz sine wave sample by sample and returns it encoded as MP3.
 */
#include "support/Tone.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "content/Mp3.h"

namespace support {

std::string mp3Tone(float seconds) {
    constexpr double kRadiansPerSample = 2 * std::numbers::pi * 440 / sample::kSampleRate;
    // The encoder gets floats from -1 to 1, so the 16-bit amplitude is scaled: 16000 / 32767 is
    // about 0.49.
    constexpr double kVolume = static_cast<double>(kToneAmplitude) / std::numeric_limits<short>::max();

    std::vector<float> samples(static_cast<size_t>(seconds * sample::kSampleRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(kVolume * std::sin(static_cast<double>(i) * kRadiansPerSample));
    }
    return sample::encodeMp3(samples);
}

}  // namespace support
