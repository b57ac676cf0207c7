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

inline constexpr float kDegreesPerRadian = 57.29578F;

}  // namespace engine
