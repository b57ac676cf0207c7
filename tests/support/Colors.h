#pragma once

#include "engine/base/Color.h"

/// Opaque colours for the tests that judge pixels.
namespace support::colors {

inline constexpr engine::Color4 kBlack{0, 0, 0};
inline constexpr engine::Color4 kWhite{255, 255, 255};
inline constexpr engine::Color4 kRed{255, 0, 0};
inline constexpr engine::Color4 kGreen{0, 255, 0};
inline constexpr engine::Color4 kBlue{0, 0, 255};

}  // namespace support::colors
