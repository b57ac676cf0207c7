/*
 * Paints whatever rises from the ground, building each structure from flat polygons whose corners
 * project turns into picture positions. taper is the base solid; block, roof and hall are made
 * from it, and the buildings from those. paintScenery collects one paint call per object and runs
 * them from back to front, since nearer things must cover farther ones. Doors and banners stay out
 * of it and have painters of their own, because they change during the battle; shared constants
 * make them fit the buildings.
 */
#include "content/Scenery.h"

#include <map>

namespace sample {
namespace {

constexpr double kWallHeight = 42;
// The next three constants shape both the gatehouse's opening and the doors in it, so a change
// moves both together.
constexpr double kDoorHeight = 62;
constexpr double kDoorHalfWidth = 1;
constexpr double kGateHalfDepth = 0.6;
// The roof ends at this height and the banner's pole stands on it; kTowerHeight does the same for
// strongholds.
constexpr double kCityHeight = 122;
constexpr double kTowerHeight = 112;
constexpr Color kPlaster = rgb(0xf3e6c8);
constexpr Color kSlate = rgb(0x5d7080);

// The corners must follow one another around the outline, or the polygon would cross itself.
void face(Canvas& canvas, const std::vector<Vec>& corners, Color color) {
    canvas.polygon(corners).fill(color);
    canvas.polygon(corners).stroke(kInk.alpha(0.75), 1.1);
}

/// The corners of a level rectangle: back, right, front and left in the picture.
std::array<Vec, 4> level(Vec center, Vec half, double height) {
    // Callers pick sides by index: 3 and 2 bound the left side, 2 and 1 the right. A point is
    // nearer to the viewer the larger its x + y.
    return {project(center - half, height), project(center + Vec(half.x, -half.y), height),
            project(center + half, height), project(center + Vec(-half.x, half.y), height)};
}

/// A solid between two level rectangles, lit from the left.
void taper(Canvas& canvas, Vec center, Vec lowHalf, double bottom, Vec highHalf, double top, Color color) {
    const auto low = level(center, lowHalf, bottom);
    const auto high = level(center, highHalf, top);
    // Where the solid narrows, its back slopes may show above the top. The lower level, painted
    // first, gives them a colour; an upright block has no such slopes and skips it.
    if (highHalf != lowHalf) face(canvas, {low[0], low[1], low[2], low[3]}, color.darker(0.1));
    face(canvas, {low[3], low[2], high[2], high[3]}, color);
    face(canvas, {low[2], low[1], high[1], high[2]}, color.darker(0.25));
    face(canvas, {high[0], high[1], high[2], high[3]}, color.lighter(0.25));
}

void block(Canvas& canvas, Vec center, Vec half, double bottom, double top, Color color) {
    taper(canvas, center, half, bottom, half, top, color);
}

/// Flat at the eaves and steep at the ridge.
void roof(Canvas& canvas, Vec center, Vec half, double bottom, double rise, Color color) {
    // Both axes lose the same length, taken from half.y, so a longer x side leaves a ridge along
    // x. A house roof of half size (1.15, 0.85) shrinks to (0.7675, 0.4675) at the waist and to
    // (0.3425, 0.0425) at the ridge. Keep half.x at no less than 0.95 of half.y, or the ridge
    // turns inside out.
    const Vec waist = half - 0.45 * half.y;
    taper(canvas, center, half, bottom, waist, bottom + 0.3 * rise, color);
    taper(canvas, center, waist, bottom + 0.3 * rise, half - 0.95 * half.y, bottom + rise, color);
}

/// A plastered room with pillars on the two sides that show.
void hall(Canvas& canvas, Vec center, Vec half, double bottom, double top) {
    block(canvas, center, half, bottom, top, kPlaster);
    for (const double along : {-1.0, -0.35, 0.35, 1.0}) {
        // The first foot walks along the left side, the second along the right; at 1.0 both stand
        // on the front corner.
        for (const Vec foot : {center + half * Vec(along, 1), center + half * Vec(1, along)}) {
            canvas.line({project(foot, bottom + 1), project(foot, top)}).stroke(rgb(0x9c3d2e), 3.5);
        }
    }
}

/// An upright panel that faces the attackers.
std::vector<Vec> panel(Vec foot, double from, double to, double bottom, double top) {
    // The two distances count along x from the foot and may come in either order, which lets
    // paintDoors mirror its leaves.
    return {project(foot + Vec(from, 0), bottom), project(foot + Vec(to, 0), bottom), project(foot + Vec(to, 0), top),
            project(foot + Vec(from, 0), top)};
}

void shadow(Canvas& canvas, Vec center, Vec half, double length) {
    // The shadow falls towards larger x only: a half size of 0.5 and a length of 0.6 cover -0.5 to
    // 1.1. A length of 0 leaves just the footprint.
    const auto ground = level(center + Vec(length / 2, 0), half + Vec(length / 2, 0), 0);
    canvas.polygon({ground.begin(), ground.end()}).fill(kShadow.alpha(0.8));
}

void paintTree(Canvas& canvas, Vec place, Scatter& scatter) {
    const double size = scatter.between(0.85, 1.25);
    const double kind = scatter.between(0, 1);
    // The limit 0.55 returns below to choose the shape: round crowns under it, firs from it on.
    // Change both together, or a crown gets the other kind's leaves.
    const Color leaves = kind < 0.08 ? rgb(0xe0a23c) : kind < 0.55 ? rgb(0x58a04c) : rgb(0x3c8a58);
    canvas.at(project(place), Vec(size), [&] {
        canvas.glow({12, 3}, {34, 16}, kShadow);
        canvas.box({0, -10}, {7, 24}, 3).inked(kWood.darker(0.2));
        if (kind < 0.55) {
            // The circles form one path and are inked as one crown. The smaller, brighter ones lie
            // higher, so a dark rim stays below.
            canvas.circle({-13, -32}, 15).circle({13, -32}, 15).circle({0, -47}, 18).circle({0, -28}, 14);
            canvas.inked(leaves.darker(0.18));
            canvas.circle({-13, -35}, 12).circle({7, -38}, 12).circle({-2, -49}, 14).fill(leaves);
            canvas.circle({-7, -52}, 6).circle({-17, -38}, 4).fill(leaves.lighter(0.22));
            return;
        }
        // Each tier is narrower and overlaps the one beneath: the first spans y -14 to -44, the
        // second starts at -30.
        for (int tier = 0; tier < 3; ++tier) {
            const Vec foot(0, -14 - 16 * tier);
            const Vec half(23 - 5 * tier, 0);
            const Vec tip = foot - Vec(0, 30);
            canvas.polygon({foot - half, foot + Vec(0, 5), foot + half, tip}).inked(leaves);
            canvas.polygon({foot + Vec(2, 4), foot + half, tip}).fill(leaves.darker(0.2));
        }
    });
}

void paintWall(Canvas& canvas, Cell cell) {
    const Vec place = cell;
    // Walls in the gate's row run along x, the others along y. The two ends of that row become
    // corner towers.
    const bool across = cell.y == kGateCell.y;
    if (across && (cell.x == kWallLeft || cell.x == kWallRight)) {
        block(canvas, place, {0.7, 0.7}, 0, 60, kStone);
        hall(canvas, place, {0.5, 0.5}, 60, 90);
        roof(canvas, place, {0.8, 0.8}, 90, 30, kRed.darker(0.15));
        return;
    }
    const Vec along = across ? Vec(1, 0) : Vec(0, 1);
    const Vec outward = Vec(1) - along;
    // Half a cell to either side makes neighbouring pieces meet without a gap.
    block(canvas, place, 0.5 * along + 0.4 * outward, 0, kWallHeight, kStone);
    // Steps of a quarter keep the battlements half a cell apart across the joints too. The nearer
    // one comes second and covers the farther.
    for (const double step : {-0.25, 0.25}) {
        block(canvas, place + step * along + 0.3 * outward, 0.14 * along + 0.1 * outward, kWallHeight, kWallHeight + 9,
              kStone);
    }
}

void paintGatehouse(Canvas& canvas, Vec place) {
    constexpr double kPier = 0.3;
    constexpr double kDeck = kDoorHeight + 10;
    const Vec half(kDoorHalfWidth + 2 * kPier, kGateHalfDepth);
    const Vec front = place + Vec(0, kGateHalfDepth);
    const auto low = level(place, half, 0);
    const auto high = level(place, half, kDoorHeight);
    // Only the piers beside the opening are painted. The gap from -1 to 1 stays free for the
    // doors, which lie beneath the scenery in the map picture.
    face(canvas, panel(front, -half.x, -kDoorHalfWidth, 0, kDoorHeight), kStone);
    face(canvas, panel(front, kDoorHalfWidth, half.x, 0, kDoorHeight), kStone);
    face(canvas, {low[2], low[1], high[1], high[2]}, kStone.darker(0.25));
    block(canvas, place, half, kDoorHeight, kDeck, kStone);
    hall(canvas, place, half - 0.2, kDeck, kDeck + 34);
    roof(canvas, place, half + 0.12, kDeck + 34, 32, kRed.darker(0.15));
}

void paintCity(Canvas& canvas, Vec place, Color color) {
    shadow(canvas, place, {1.5, 1.5}, 0.9);
    taper(canvas, place, {1.55, 1.55}, 0, {1.45, 1.45}, 16, kStone);
    hall(canvas, place, {1.1, 1.1}, 16, 58);
    face(canvas, panel(place + Vec(0, 1.1), -0.3, 0.3, 16, 44), kWood.darker(0.4));
    // The eaves start 2 below the hall's top, so no gap shows between them. The parts are painted
    // from the bottom up, as each covers the one below.
    taper(canvas, place, {1.45, 1.45}, 56, {0.7, 0.7}, 72, color);
    hall(canvas, place, {0.7, 0.7}, 72, 96);
    roof(canvas, place, {1.05, 1.05}, 94, kCityHeight - 94, color);
}

void paintStronghold(Canvas& canvas, Vec place) {
    shadow(canvas, place, {0.65, 0.65}, 1.2);
    taper(canvas, place, {0.7, 0.7}, 0, {0.52, 0.52}, 52, kStone);
    block(canvas, place, {0.68, 0.68}, 52, 60, kWood);
    hall(canvas, place, {0.48, 0.48}, 60, 86);
    roof(canvas, place, {0.82, 0.82}, 84, kTowerHeight - 84, kSlate);
}

void paintHouse(Canvas& canvas, Vec place) {
    shadow(canvas, place, {0.9, 0.6}, 0.5);
    hall(canvas, place, {0.9, 0.6}, 0, 30);
    roof(canvas, place, {1.15, 0.85}, 28, 26, kSlate);
}

void paintBuilding(Canvas& canvas, const Building& building) {
    switch (building.arms) {
    case Arms::Gate: return paintGatehouse(canvas, building.cell);
    case Arms::City: return paintCity(canvas, building.cell, kArmyColors[building.side].darker(0.15));
    // A stronghold looks the same for both sides; its banner shows who holds it.
    default: return paintStronghold(canvas, building.cell);
    }
}

}  // namespace

void paintScenery(Canvas& canvas) {
    Scatter scatter;
    // The key is x + y, so the map runs from the farthest object to the nearest. Objects with
    // equal keys keep the order in which they were added.
    std::multimap<double, std::function<void()>> backToFront;
    const auto stand = [&](Vec place, std::function<void()> paint) {
        backToFront.emplace(place.x + place.y, std::move(paint));
    };
    for (int x = kWallLeft; x <= kWallRight; ++x) {
        for (int y = 0; y <= kGateCell.y; ++y) {
            const Cell cell(x, y);
            // The gatehouse takes the place of the nearest wall cells: those 1 cell away are
            // skipped, those 2 away are kept.
            if (!isWall(cell) || glm::distance(Vec(cell), Vec(kGateCell)) < 2) continue;
            // Wall shadows are painted at once and so lie under every object. Along the gate's row
            // a longer shadow would fall on the next cell's and darken it twice, so only the right
            // end casts one.
            shadow(canvas, cell, {0.5, 0.5}, y == kGateCell.y && x != kWallRight ? 0 : 0.6);
            // The calls run after this loop is over, so cell is captured by value, as are tree and
            // house below.
            stand(cell, [&, cell] { paintWall(canvas, cell); });
        }
    }
    // The trees share one scatter and draw from it while being painted, so the numbers go out in
    // depth order and not in that of trees().
    for (const Vec tree : trees()) stand(tree, [&, tree] { paintTree(canvas, tree, scatter); });
    for (const Vec house : {Vec(40, 26), Vec(40, 22), Vec(40, 18), Vec(50, 24), Vec(44, 17)}) {
        stand(house, [&, house] { paintHouse(canvas, house); });
    }
    for (const Building& building : kBuildings) stand(building.cell, [&] { paintBuilding(canvas, building); });
    for (const auto& entry : backToFront) entry.second();
}

void paintDoors(Canvas& canvas, Doors doors) {
    const Vec sill = Vec(kGateCell) + Vec(0, kGateHalfDepth);
    const Color timber = rgb(0x8f3f2a);
    // The dark opening goes first; closed leaves cover it entirely, open or broken ones leave most
    // of it in sight.
    face(canvas, panel(sill, -kDoorHalfWidth, kDoorHalfWidth, 0, kDoorHeight), kInk.lighter(0.08));
    const Vec jamb(kDoorHalfWidth, 0);
    canvas
        .polygon({project(sill - jamb), project(sill + jamb), project(sill + jamb, kDoorHeight),
                  project(sill + 0.45 * jamb, kDoorHeight)})
        .fill(kEarth.darker(0.3));
    for (const double side : {-kDoorHalfWidth, kDoorHalfWidth}) {
        // Across counts from 0 in the middle to 1 at the jamb, on whichever side the loop is at.
        const auto at = [&](double across, double height) { return project(sill + Vec(side * across, 0), height); };
        // An open leaf is seen nearly edge-on, as a strip a fifth of its width.
        if (doors == Doors::Open) face(canvas, panel(sill, side, 0.8 * side, 0, kDoorHeight), timber);
        if (doors == Doors::Broken) {
            // The jagged remains stay on the jamb and end at 58, below the door's full 62, with
            // debris in front of the sill.
            face(canvas, {at(1, 0), at(0.7, 0), at(0.85, 16), at(0.6, 28), at(0.88, 36), at(0.75, 50), at(1, 58)},
                 timber);
            block(canvas, sill + Vec(0.75 * side, 0.6), {0.1, 0.4}, 0, 4, timber);
            block(canvas, sill + Vec(1.2 * side, 0.35), {0.16, 0.16}, 0, 9, kStone);
        }
        if (doors != Doors::Closed) continue;
        face(canvas, panel(sill, side, 0, 0, kDoorHeight), timber);
        // Three columns by four rows give twelve studs on each leaf.
        for (const double across : {0.25, 0.5, 0.75}) {
            for (const double height : {12, 25, 38, 51}) canvas.circle(at(across, height), 1.8).fill(kGold);
        }
    }
}

// The side is passed in and not read from the building, because the caller needs a banner of
// either side for it.
void paintBanner(Canvas& canvas, const Building& building, int side) {
    const double height = building.arms == Arms::City ? kCityHeight : kTowerHeight;
    canvas.at(project(building.cell, height), {1, 1}, [&] {
        std::vector<Vec> cloth;
        // Both edges use the same wave, so the cloth stays 26 high all along.
        const auto edge = [](int x, double y) { return Vec(x, y + 2.5 * std::sin(x / 6.0)); };
        for (int x = 0; x <= 40; x += 2) cloth.push_back(edge(x, -54));
        // The notch lies halfway between the edges, at -41. The lower edge then runs back from
        // right to left to keep the outline in order.
        cloth.push_back(edge(31, -41));
        for (int x = 40; x >= 0; x -= 2) cloth.push_back(edge(x, -28));
        canvas.polygon(cloth).inked(kArmyColors[side]);
        canvas.circle({15, -40}, 5).fill(kWhite);
        // The pole comes after the cloth and covers its left edge; it reaches 1 below the ridge.
        canvas.box({0, -28}, {2.5, 58}, 1).inked(kWood);
        canvas.circle({0, -58}, 3).inked(kGold);
    });
}

}  // namespace sample
