#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "fight/base/FightTypes.h"

// Tables and inputs may hold any value, and every processor must get the same battle from them. So arithmetic on
// such values is spelled out: integers wrap at 32 bits, damage saturates, and so does every conversion from floating
// point.

constexpr int32_t wrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int32_t wrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

constexpr int32_t wrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

constexpr int32_t wrapNegate(int32_t value) {
    return wrapSub(0, value);
}

constexpr void addTo(int32_t& total, int32_t amount) {
    total = wrapAdd(total, amount);
}

constexpr void takeFrom(int32_t& total, int32_t amount) {
    total = wrapSub(total, amount);
}

/// value x numerator / denominator, truncated. The denominator is positive.
constexpr int32_t scaled(int32_t value, int32_t numerator, int32_t denominator) {
    return wrapMul(value, numerator) / denominator;
}

constexpr int32_t saturate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

constexpr int32_t saturatingAdd(int32_t a, int32_t b) {
    return saturate(int64_t{a} + b);
}

constexpr int32_t saturatingMul(int32_t a, int32_t b) {
    return saturate(int64_t{a} * b);
}

/// Rounds toward zero; not-a-number gives 0.
inline int32_t truncToInt(double value) {
    // Exactly the values whose whole part fits, -2147483647.5 among them.
    if (value > INT32_MIN - 1.0 && value < INT32_MAX + 1.0) return static_cast<int32_t>(value);
    if (std::isnan(value)) return 0;
    return value > 0 ? INT32_MAX : INT32_MIN;
}

inline int32_t floorToInt(double value) {
    return truncToInt(std::floor(value));
}

/// A rating as a single-precision factor.
inline float ratingFactor(int32_t rating) {
    return static_cast<float>(rating) / static_cast<float>(kRatingUnit);
}

/// The share of an amount that a rating names, in single precision.
inline int32_t ratedShare(int32_t rating, int32_t amount) {
    return truncToInt(ratingFactor(rating) * static_cast<float>(amount));
}

/// A rating as a double-precision factor; the rating itself still passes through single precision.
inline double wideRatingFactor(int32_t rating) {
    return static_cast<double>(static_cast<float>(rating)) / double{kRatingUnit};
}

/// The share of an amount that a rating names, in double precision from single-precision operands.
inline int32_t wideRatedShare(int32_t rating, int32_t amount) {
    return truncToInt(wideRatingFactor(rating) * static_cast<double>(static_cast<float>(amount)));
}

/// The larger value; the first on a tie.
template <class T>
constexpr const T& super_safe_max(const T& a, const T& b) {
    return std::max(a, b);
}

/// The smaller value; the first on a tie.
template <class T>
constexpr const T& super_safe_min(const T& a, const T& b) {
    return std::min(a, b);
}

constexpr int32_t sup_abs(int32_t value) {
    return value < 0 ? wrapNegate(value) : value;
}

inline float sup_abs(float value) {
    return std::fabs(value);
}
