#pragma once

#include <string>

namespace support {

inline constexpr int kToneAmplitude = 16000;

/// The content of an MP3 file that holds one steady note.
std::string mp3Tone(float seconds);

}  // namespace support
