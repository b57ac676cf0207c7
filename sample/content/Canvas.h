#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <cairo.h>
#include <glm/glm.hpp>

#include "content/Palette.h"

namespace sample {

using Vec = glm::dvec2;

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTurn = 2 * kPi;

inline Vec polar(double angle, double radius) {
    return radius * Vec(std::cos(angle), std::sin(angle));
}

/// Scatters things alike on every run and with every standard library, which the standard distributions do not.
class Scatter {
public:
    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(source_()) / std::mt19937::max();
    }
    Vec within(Vec low, Vec high) { return {between(low.x, high.x), between(low.y, high.y)}; }

private:
    std::mt19937 source_;
};

/// A picture being drawn, y downward. Shapes add to a path, which `fill`, `stroke` or `inked` then uses up.
class Canvas {
public:
    Canvas(int width, int height);

    Canvas& line(const std::vector<Vec>& points);
    Canvas& polygon(const std::vector<Vec>& points);
    Canvas& arc(Vec center, double radius, double from, double to);
    Canvas& ellipse(Vec center, Vec radii);
    Canvas& circle(Vec center, double radius) { return ellipse(center, {radius, radius}); }
    Canvas& box(Vec center, Vec size, double cornerRadius);
    Canvas& star(Vec center, int points, double outerRadius, double innerRadius);
    Canvas& text(Vec center, const std::string& text, double size);

    void fill(Color color);
    void stroke(Color color, double width);
    /// Fills, with a dark outline around the shape.
    void inked(Color color, double outline = 1);
    /// A soft spot that fades towards its rim.
    void glow(Vec center, Vec radii, Color color);
    void paste(const Canvas& picture);

    /// Runs `draw` with the origin moved, and the axes scaled or replaced.
    void at(Vec origin, Vec scale, const std::function<void()>& draw);
    void at(Vec origin, Vec xAxis, Vec yAxis, const std::function<void()>& draw);
    /// Runs `draw` and blends in what it drew as one piece.
    void faded(double opacity, const std::function<void()>& draw);

    bool isOpaqueAt(Vec point) const;
    /// As JPEG or PNG, by the path's ending.
    void save(const std::filesystem::path& path) const;

private:
    cairo_t* pen() const { return pen_.get(); }

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_;
};

/// Writes a picture that `draw` paints around the origin at its middle.
void writePicture(const std::filesystem::path& path, Vec size, const std::function<void(Canvas&)>& draw);

}  // namespace sample
