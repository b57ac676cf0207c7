#include "support/Tone.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <lame/lame.h>

namespace support {

std::string mp3Tone(float seconds) {
    constexpr int kSampleRate = 44100;
    constexpr double kRadiansPerSample = 2 * std::numbers::pi * 440 / kSampleRate;
    constexpr int kEncoderReserve = 16384;

    const int count = static_cast<int>(seconds * kSampleRate);
    std::vector<short> samples(count);
    for (int i = 0; i < count; ++i) samples[i] = static_cast<short>(kToneAmplitude * std::sin(i * kRadiansPerSample));

    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_init_params(encoder.get());
    std::vector<unsigned char> bytes(2 * count + kEncoderReserve);
    const int capacity = static_cast<int>(bytes.size());
    int size = lame_encode_buffer(encoder.get(), samples.data(), samples.data(), count, bytes.data(), capacity);
    size += lame_encode_flush(encoder.get(), bytes.data() + size, capacity - size);
    return {bytes.begin(), bytes.begin() + size};
}

}  // namespace support
