#pragma once

#include <cstdint>

// The arms type of a unit decides what it is and how it fights.

inline constexpr uint8_t kArmsGate = 20;
inline constexpr uint8_t kArmsMainCity = 21;
inline constexpr uint8_t kArmsStronghold = 22;

enum class MilitaryType : uint8_t { None = 0, Infantry = 1, Archers = 2, Cavalry = 3, Special = 4, Building = 5 };

constexpr bool isBetween(uint8_t armsType, uint8_t first, uint8_t last) {
    return armsType >= first && armsType <= last;
}

constexpr MilitaryType GetMilitaryType(uint8_t armsType) {
    if (isBetween(armsType, 1, 5)) return MilitaryType::Infantry;
    if (isBetween(armsType, 6, 10)) return MilitaryType::Cavalry;
    if (isBetween(armsType, 11, 15)) return MilitaryType::Archers;
    if (isBetween(armsType, 16, 17) || isBetween(armsType, 26, 31)) return MilitaryType::Special;
    if (isBetween(armsType, 20, 25)) return MilitaryType::Building;
    return MilitaryType::None;
}

constexpr bool isTroopArms(uint8_t armsType) {
    return isBetween(armsType, 1, 17) || isBetween(armsType, 26, 31);
}

constexpr bool isMainCityArms(uint8_t armsType) {
    return armsType == kArmsMainCity || isBetween(armsType, 23, 25);
}

/// The special troops that fight from afar, as archers do.
constexpr bool isRangedSpecialArms(uint8_t armsType) {
    return armsType == 17 || isBetween(armsType, 29, 31);
}
