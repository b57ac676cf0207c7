/*
 * Lays out the battlefield in grid cells and converts cells to picture pixels. Roads, lines and
 * trees are each built on the first call and then handed out by reference, so every user sees the
 * same land. Trees are planted last in this chain: plantTrees asks isOpenGround, which measures
 * the distance to roads, river, buildings and town. Moving a road or a building therefore also
 * changes where trees can stand.
 */
#include "content/Field.h"

#include <algorithm>

namespace sample {
namespace {

// The side roads run 8 cells to either side of the middle one at 45. The near bends, at y = 60,
// are on the player's side of the river and the far bends, at 42, are beyond it, as the river
// stays close to y = 51.
constexpr int kWestRoad = 37;
constexpr int kMiddleRoad = kGateCell.x;
constexpr int kEastRoad = 53;
constexpr int kNearBend = 60;
constexpr int kFarBend = 42;
constexpr Cell kJunction{kMiddleRoad, 34};

double distanceToRoad(Vec place, const std::vector<Vec>& road) {
    double nearest = kPictureSize;
    for (size_t i = 1; i < road.size(); ++i) {
        const Vec leg = road[i] - road[i - 1];
        // Finds the nearest point of a leg as a share of its length, held between 0 and 1 so that
        // it cannot lie beyond an end. For the leg from 0, 0 to 10, 0 and the place 3, 4 the share
        // is 0.3 and the distance 4. Neighbouring points of a road must differ, or this divides by
        // zero.
        const double along = std::clamp(glm::dot(place - road[i - 1], leg) / glm::dot(leg, leg), 0.0, 1.0);
        nearest = std::min(nearest, glm::distance(place, road[i - 1] + along * leg));
    }
    return nearest;
}

std::vector<Vec> plantTrees() {
    struct Grove {
        Vec center;
        double radius;
    };
    constexpr std::array<Grove, 14> kGroves{{{{57, 57}, 3.5},
                                             {{49, 56}, 2},
                                             {{41, 45}, 1.8},
                                             {{31, 57}, 3.5},
                                             {{27, 45}, 4},
                                             {{63, 45}, 4},
                                             {{29, 32}, 5},
                                             {{57, 70}, 5},
                                             {{68, 62}, 6},
                                             {{20, 38}, 5},
                                             {{30, 20}, 5},
                                             {{60, 35}, 2.5},
                                             {{53, 78}, 4},
                                             {{36, 67}, 2}}};
    constexpr double kSpacing = 1.25;

    Scatter scatter;
    std::vector<Vec> planted;
    for (const Grove& grove : kGroves) {
        // The number of tries grows with the grove's area: 20 for a radius of 2 and 125 for a
        // radius of 5. Tries that fail are not repeated, so a grove that overlaps a road simply
        // gets fewer trees.
        for (int attempt = 0; attempt < 5 * grove.radius * grove.radius; ++attempt) {
            const Vec offset = scatter.within(Vec(-grove.radius), Vec(grove.radius));
            const Vec place = grove.center + offset;
            const auto crowds = [&](Vec tree) { return glm::distance(tree, place) < kSpacing; };
            // Offsets are drawn from a square, and the length check cuts its corners off to leave
            // a round grove. Spacing is checked against the trees of earlier groves too.
            if (glm::length(offset) < grove.radius && isOpenGround(place, 0.6) &&
                std::ranges::none_of(planted, crowds)) {
                planted.push_back(place);
            }
        }
    }
    return planted;
}

}  // namespace

// Turns the grid by 45 degrees and flattens it. One cell along x moves about 33.9 pixels right and
// 21.4 down, and one along y the same amount left and down. Height lifts straight up. At a fixed
// height the mapping is affine, which paintGround relies on.
Vec project(Vec place, double height) {
    constexpr double kCellPixels = 48;
    constexpr Vec kOrigin{1039, -906};
    const Vec pixel = (place + 0.5) * kCellPixels / std::numbers::sqrt2;
    return kOrigin + Vec(pixel.x - pixel.y, kSquash * (pixel.x + pixel.y) - height);
}

// The gate's own cell is left out so that troops can pass. In the gate's row, 37 to 53 are wall
// except 45; at smaller y only columns 37 and 53 are.
bool isWall(Cell cell) {
    if (cell.y == kGateCell.y) return cell.x >= kWallLeft && cell.x <= kWallRight && cell != kGateCell;
    return cell.y < kGateCell.y && (cell.x == kWallLeft || cell.x == kWallRight);
}

// The product of two sines with different periods keeps the bends from repeating evenly. The
// result stays between 49.8 and 52.2, and is exactly 51 at the middle road.
double riverAt(double x) {
    return 51 + 1.2 * std::sin((x - kMiddleRoad) * 0.22) * std::sin((x - kMiddleRoad) * 0.13);
}

// Relies on the order of kBuildings: entry 0 is the player's city and entry 1 the enemy's. The
// second point of each road must share its x with the river crossing, because paintRiver places
// the fords there.
const std::vector<std::vector<Vec>>& roads() {
    const Vec home = kBuildings[0].cell;
    static const std::vector<std::vector<Vec>> all{
        {home, {kWestRoad, kNearBend}, {kWestRoad, kFarBend}, kJunction},
        {home, kBuildings[1].cell},
        {home, {kEastRoad, kNearBend}, {kEastRoad, kFarBend}, kJunction},
    };
    return all;
}

const std::vector<Line>& lines() {
    // Odd lines are the player's. Legs run straight or diagonally, so that the path search keeps to the roads. A troop
    // that has fought skips the cell that it was making for, hence the one beyond each ford. The three roads end side
    // by side, so that there is room for all at the gate.
    constexpr int kPastFord = 46;
    // The ends are 43, 36 and 47, 36. From the far bend at 37, 42 that is 6 cells across and 6 up,
    // an exact diagonal, and the gate cells in the same columns are then reached straight on.
    const Cell kWestEnd = kJunction + Cell(-2, 2);
    const Cell kEastEnd = kJunction + Cell(2, 2);
    static const std::vector<Line> all{
        {1, {{kWestRoad, kNearBend}, {kWestRoad, kPastFord}, {kWestRoad, kFarBend}, kWestEnd, kGateCell + Cell(-2, 1)}},
        {3, {{kMiddleRoad, 59}, kJunction}},
        {5, {{kEastRoad, kNearBend}, {kEastRoad, kPastFord}, {kEastRoad, kFarBend}, kEastEnd, kGateCell + Cell(2, 1)}},
        {7, {{kMiddleRoad, 63}, kJunction}},
        {9,
         {{kWestRoad + 3, kNearBend + 3},
          {kWestRoad, kNearBend},
          {kWestRoad, kPastFord},
          {kWestRoad, kFarBend},
          kWestEnd}},
        {2, {{kWestRoad, kFarBend}, {kWestRoad, kNearBend}}},
        {4, {{kMiddleRoad, kFarBend}, {kMiddleRoad, kNearBend}}},
        {6, {{kEastRoad - 2, kFarBend - 2}, {kEastRoad, kFarBend}, {kEastRoad, kNearBend}}},
        {8, {{kMiddleRoad, 37}, {kMiddleRoad, kNearBend}}},
        // The last cell is in the wall and cannot be reached, so this troop halts behind the gate.
        {10, {{kMiddleRoad, 25}, {kMiddleRoad, 27}, {kWallLeft, kGateCell.y}}},
    };
    return all;
}

const std::vector<Vec>& trees() {
    static const std::vector<Vec> all = plantTrees();
    return all;
}

// The margin is added to the size of each obstacle. With the 0.6 used for trees, a place must be
// at least 1.6 from a road's middle line and 3.1 from a building's centre.
bool isOpenGround(Vec place, double margin) {
    const auto nearRoad = [&](const auto& road) { return distanceToRoad(place, road) < 1 + margin; };
    const auto nearBuilding = [&](const Building& b) { return glm::distance(place, Vec(b.cell)) < 2.5 + margin; };
    // Covers the wall as well as the ground inside it, with one more cell around, and has no lower
    // bound on y because the town runs on out of the picture.
    const bool inTown =
        place.y < kGateCell.y + 1 + margin && place.x > kWallLeft - 1 - margin && place.x < kWallRight + 1 + margin;
    return !inTown && std::abs(place.y - riverAt(place.x)) > kRiverHalfWidth + margin &&
           std::ranges::none_of(roads(), nearRoad) && std::ranges::none_of(kBuildings, nearBuilding);
}

}  // namespace sample
