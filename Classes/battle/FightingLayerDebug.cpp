/*
 * Draws the map's points and its roads, as curves, over the battlefield through the renderer it is
 * handed; nothing is drawn until a map has been read.
 */
#include "battle/FightingLayer.h"
#include "engine/render/Renderer.h"

using engine::Point;

namespace {

constexpr float kPointSize = 5;
constexpr engine::Color4 kPointColor{0, 0, 255, 128};
constexpr float kRoadWidth = 1;
constexpr int kCurveSegments = 10;

/// Gives neighbouring roads and paths colours that can be told apart.
engine::Color4 colorOf(size_t road, size_t path) {
    constexpr size_t kStride = 20;
    // Amounts to the remainder by 255: 260 becomes 261, which is cut to 5.
    const auto channel = [](size_t value) { return static_cast<uint8_t>(value + value / UINT8_MAX); };
    // Road 3, path 2 gives {60, 30, 40}.
    return {channel(road * kStride), channel(road * kStride / 2), channel(path * kStride)};
}

/// None when the path names a point that the map does not have.
std::optional<std::array<Point, 3>> curveAt(const MapData& map, const PathVO& path, size_t start) {
    std::array<Point, 3> controls;
    for (size_t i = 0; i < controls.size(); ++i) {
        // A negative index turns into a huge unsigned one, so the single comparison below rejects
        // it as well. The caller ensures that start + 2 is within the path.
        const auto index = static_cast<uint32_t>(path.pointIndexes[start + i]);
        if (index >= map.getPoints().size()) return std::nullopt;
        controls[i] = map.scalePoint(map.getPoints()[index]);
    }
    return controls;
}

}  // namespace

void FightingLayer::drawPointAndLine(engine::Renderer& renderer, const engine::Transform& toWorld) const {
    if (!m_map) return;
    for (const KsPoint& point : m_map->getPoints()) {
        renderer.drawPoint(m_map->scalePoint(point), kPointSize, kPointColor, toWorld);
    }
}

void FightingLayer::drawRoad(engine::Renderer& renderer, const engine::Transform& toWorld) const {
    if (!m_map) return;
    const std::vector<RoadVO>& roads = m_map->getRoads();
    for (size_t road = 0; road < roads.size(); ++road) {
        for (size_t number = 0; number < roads[road].paths.size(); ++number) {
            const PathVO& path = roads[road].paths[number];
            // Neighbouring curves share an end point: five indexes give curves 0-1-2 and 2-3-4,
            // and with four the last one is left over. Adding to start, rather than subtracting
            // from the size, keeps short paths from wrapping round.
            for (size_t start = 0; start + 2 < path.pointIndexes.size(); start += 2) {
                const auto curve = curveAt(*m_map, path, start);
                // A curve with an unknown point is left out; the rest of the path is still drawn.
                if (curve)
                    renderer.drawQuadraticBezier(*curve, kCurveSegments, kRoadWidth, colorOf(road, number), toWorld);
            }
        }
    }
}
