/*
 * Encodes one channel of samples into an MP3 held in memory, with LAME doing the work.
 */
#include "content/Mp3.h"

#include <memory>

#include <lame/lame.h>

namespace sample {

std::string encodeMp3(std::span<const float> samples) {
    constexpr int kEncoderReserve = 16384;
    constexpr int kFastQuality = 7;

    // The pointer closes the encoder on every way out, early returns included.
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    if (!encoder) return {};
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_quality(encoder.get(), kFastQuality);
    if (lame_init_params(encoder.get()) < 0) return {};

    const int count = static_cast<int>(samples.size());
    // One second, 44100 samples, gets 104584 bytes.
    const int capacity = 2 * count + kEncoderReserve;
    std::string file(capacity, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(file.data());
    const int body =
        lame_encode_buffer_ieee_float(encoder.get(), samples.data(), samples.data(), count, bytes, capacity);
    if (body < 0) return {};
    // The flush writes behind the body the frames that LAME still holds back; if it fails, the
    // result is empty.
    const int tail = lame_encode_flush(encoder.get(), bytes + body, capacity - body);
    file.resize(tail < 0 ? 0 : body + tail);
    return file;
}

}  // namespace sample
