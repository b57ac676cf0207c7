#pragma once

#include <concepts>
#include <limits>

namespace engine {

/// Truncates toward zero like a cast, but is defined for every value: it stops at the type's limits, and NaN gives 0.
template <std::integral Integer = int>
constexpr Integer truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return value == value ? static_cast<Integer>(value) : 0;
}

/// For timers and actions: thirty sixtieths of a second must count as half a second, however the floats round.
inline constexpr double kTimeTolerance = 1e-5;

inline constexpr float kDegreesPerRadian = 57.29578F;

}  // namespace engine
