/*
 * Plain value types for 2D geometry in floats, with the arithmetic to combine them. Points serve
 * as positions and vectors alike, and rectangles are kept as their lower left corner and a size,
 * from which the far edges are computed on demand. Nothing checks its input, so a rectangle's
 * width and height should not be negative: contains and intersects rely on it.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// A position or an offset in points; y grows upward.
struct Point {
    float x = 0;
    float y = 0;

    float length() const { return std::sqrt(lengthSquared()); }
    // Enough for comparing lengths, without the square root.
    float lengthSquared() const { return x * x + y * y; }
    float distanceTo(Point other) const { return (other - *this).length(); }
    /// Radians counter-clockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    /// The zero vector counts as pointing right.
    Point normalized() const {
        const float size = length();
        // {3, 4} has length 5 and becomes {0.6, 0.8}. The test keeps a zero length from dividing 0
        // by 0.
        return size > 0 ? *this / size : Point{1, 0};
    }
    // Turns counter-clockwise about the origin: {1, 0} by a quarter turn gives {0, 1}, up to
    // rounding.
    Point rotated(float radians) const {
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        return {x * cos - y * sin, x * sin + y * cos};
    }

    // Compares exactly, with no tolerance, so results of different calculations may differ in the
    // last digit.
    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator-(Point p) { return {-p.x, -p.y}; }
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point p, float factor) { return {p.x * factor, p.y * factor}; }
    friend constexpr Point operator/(Point p, float divisor) { return {p.x / divisor, p.y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }

    constexpr bool contains(Point p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    // Touching is enough: x ranges 0 to 10 and 10 to 20 intersect, with an intersection of zero
    // width.
    constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    /// Meaningful only when the two intersect.
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        // For x ranges 0 to 10 and 6 to 20, left is 6 and the width 10 - 6 = 4. Ranges that are
        // apart give a negative size.
        return {left, bottom, std::min(maxX(), other.maxX()) - left, std::min(maxY(), other.maxY()) - bottom};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
