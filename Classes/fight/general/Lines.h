#pragma once

#include <array>
#include <cstdint>

// The roads (lines) whose ids mean the same on every map. Odd ones are the player's, even ones the enemy's.

/// The defenders on this line guard the gates from within.
inline constexpr int32_t kGateGuardLine = 112;

/// The defenders on these lines garrison a stronghold.
inline constexpr std::array kGarrisonLines{14, 16, 18};

inline constexpr int32_t kFirstEnemyLine = 2;

/// The player's lines of an ordinary map; the enemy's counterpart of each is one higher.
inline constexpr std::array kPlayerLines{1, 3, 5};
