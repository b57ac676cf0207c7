#pragma once

#include <cstdint>

namespace engine {

inline constexpr uint8_t kOpaque = 255;

struct Color3 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    friend constexpr bool operator==(Color3, Color3) = default;
};

/// In the byte order of a pixel.
struct Color4 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = kOpaque;

    friend constexpr bool operator==(Color4, Color4) = default;
};

/// The product of two channels, 255 standing for 1.
constexpr uint8_t multiplyChannels(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

constexpr Color4 premultiplied(Color4 c) {
    return {multiplyChannels(c.r, c.a), multiplyChannels(c.g, c.a), multiplyChannels(c.b, c.a), c.a};
}

}  // namespace engine
