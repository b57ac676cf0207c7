#include "battle/PanelLayout.h"

#include <algorithm>
#include <cmath>

using engine::Point;

namespace {

constexpr engine::Size kPanelBox{100, 40};
constexpr float kStep = 20;
/// One panel is passed in fewer steps than this, in any direction.
constexpr size_t kStepsPerPanel = 12;

Point firstFreePlace(Point place, Point step, std::span<const Point> placed) {
    const auto overlaps = [&place](Point other) {
        return std::abs(other.x - place.x) < kPanelBox.width && std::abs(other.y - place.y) < kPanelBox.height;
    };
    // The bound is for a troop so far off the map that a step no longer changes a float.
    for (size_t left = placed.size() * kStepsPerPanel; left > 0 && std::ranges::any_of(placed, overlaps); --left) {
        place += step;
    }
    return place;
}

}  // namespace

Point planLinePos(Point troop, Point offset, std::span<const Point> placed) {
    return firstFreePlace(troop + offset, {0, kStep}, placed);
}

Point planCirclePos(Point troop, float radius, double angle, std::span<const Point> placed) {
    // In double: in float, a panel that stands exactly a box away from another would often be taken to cover it.
    const auto along = [angle](double length) {
        return Point{static_cast<float>(length * std::cos(angle)), static_cast<float>(length * std::sin(angle))};
    };
    return firstFreePlace(troop + along(radius), along(kStep), placed);
}
