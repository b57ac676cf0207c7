#include "battle/PanelLayout.h"

#include <algorithm>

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

Point planCirclePos(Point troop, float radius, float angle, std::span<const Point> placed) {
    const Point direction{std::cos(angle), std::sin(angle)};
    return firstFreePlace(troop + direction * radius, direction * kStep, placed);
}
