/*
 * Defines colours as red, green, blue and opacity from 0 to 1, with constexpr methods that return
 * changed copies, so one base colour yields its shades.
 */
#pragma once

#include <array>

namespace sample {

struct Color {
    double r, g, b, a = 1;

    // Multiplies the opacity: kShadow.alpha(0.8) gives 0.24.
    constexpr Color alpha(double value) const { return {r, g, b, a * value}; }
    // Blue fades less, so shades turn cooler: darker(0.5) keeps 0.5 of red but 0.575 of blue.
    constexpr Color darker(double by) const { return {r * (1 - by), g * (1 - by), b * (1 - by * 0.85), a}; }
    constexpr Color lighter(double by) const { return {r + (1 - r) * by, g + (1 - g) * by, b + (1 - b) * by, a}; }
};

// Red is not masked, so hex must not exceed 0xffffff.
constexpr Color rgb(unsigned hex) {
    return {(hex >> 16) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

inline constexpr Color kInk = rgb(0x2b2330);
inline constexpr Color kShadow = rgb(0x14261c).alpha(0.3);
inline constexpr Color kWhite = rgb(0xfffdf4);
inline constexpr Color kGold = rgb(0xf7c948);
inline constexpr Color kFlame = rgb(0xff7f2a);
inline constexpr Color kLife = rgb(0x6fe07a);
inline constexpr Color kSkin = rgb(0xf6cfa4);
inline constexpr Color kSteel = rgb(0xc6d0da);
inline constexpr Color kWood = rgb(0x9a6636);
inline constexpr Color kLeather = rgb(0xc99a62);
inline constexpr Color kStone = rgb(0xc4bdae);
inline constexpr Color kEarth = rgb(0xdcc38e);
inline constexpr Color kBlue = rgb(0x3583e6);
inline constexpr Color kRed = rgb(0xdd4438);

/// By side.
inline constexpr std::array kArmyColors{kBlue, kRed};

}  // namespace sample
