/*
 * Paints the ground picture in layers, each covering the ones before it. paintGround sets up a
 * transform from grid cells to pixels, and the meadow, town, roads, river and bridge are painted
 * inside it in cells. Tufts, stones and flowers come last, in pixels. One Scatter runs through the
 * layers, so a change in how many places one layer draws can shift the random places of the later
 * ones.
 */
#include "content/Ground.h"

#include "content/Field.h"

namespace sample {
namespace {

constexpr Color kGrass = rgb(0x8dbb5e);
constexpr Color kWater = rgb(0x5fb4d9);
// The picture shows a diamond of the grid whose x and y both lie between about 5 and 84, so this
// square covers all of it.
constexpr Vec kFirstPlace{5, 5};
constexpr Vec kLastPlace{85, 85};

void paintMeadow(Canvas& canvas, Scatter& scatter) {
    for (int i = 0; i < 260; ++i) {
        const Vec place = scatter.within(kFirstPlace, kLastPlace);
        canvas.glow(place, scatter.within({2, 2}, {5, 5}), (i % 2 ? rgb(0xb3cf6b) : rgb(0x6ba557)).alpha(0.35));
    }
    // Darkens the grass at the places that trees() gives, so the patches match the planted trees.
    for (const Vec tree : trees()) canvas.glow(tree, {2, 2}, rgb(0x4f8c4c).alpha(0.3));
}

void paintTownSquare(Canvas& canvas) {
    const Color paving = rgb(0xcfc6a8);
    for (int x = kWallLeft; x < kWallRight; ++x) {
        for (int y = 0; y < kGateCell.y; ++y) {
            // The dark slab is slightly larger than its cell, so that no grass shows between
            // neighbours. The lighter one on top is smaller and leaves the joint visible, in one
            // of four shades from 0 to 0.045 darker.
            canvas.box({x + 0.5, y + 0.5}, {1.04, 1.04}, 0).fill(paving.darker(0.12));
            canvas.box({x + 0.5, y + 0.5}, {0.94, 0.94}, 0.1).fill(paving.darker((x * 7 + y * y) % 4 * 0.015));
        }
    }
}

void paintRoads(Canvas& canvas) {
    // Goes from a wide, faint edge to a narrow, bright middle. Each pass gathers all roads and
    // squares and strokes them once, so that they merge where they meet and the translucent edge
    // does not darken there. The gate gets no circle, as the road runs straight through it.
    for (const auto& [color, width] :
         {std::pair{kEarth.darker(0.25).alpha(0.4), 2.3}, {kEarth.darker(0.06), 2.0}, {kEarth, 1.5}}) {
        for (const auto& road : roads()) canvas.line(road);
        for (const Building& building : kBuildings) {
            if (building.arms != Arms::Gate) canvas.circle(building.cell, building.arms == Arms::City ? 1.9 : 0.8);
        }
        canvas.stroke(color, width);
    }
}

void paintRiver(Canvas& canvas, Scatter& scatter) {
    std::vector<Vec> course;
    // Half-cell steps are short enough for the straight pieces to look like a curve. The four
    // strokes narrow from 3.6 to 1.8 cells: bank, foam, shallows and deep water.
    for (double x = kFirstPlace.x; x <= kLastPlace.x; x += 0.5) course.emplace_back(x, riverAt(x));
    const double width = 2 * kRiverHalfWidth;
    canvas.line(course).stroke(kEarth.lighter(0.2), width + 0.8);
    canvas.line(course).stroke(kWater.lighter(0.6), width + 0.15);
    canvas.line(course).stroke(kWater.lighter(0.15), width - 0.1);
    canvas.line(course).stroke(kWater, width - 1);
    for (const auto& road : roads()) {
        // The second point lies on the stretch that crosses the river, at x = 37, 45 and 53. The
        // bridge is later painted over the middle one.
        const double x = road[1].x;
        canvas.glow({x, riverAt(x)}, {1.6, 2.2}, kEarth.alpha(0.55));  // The fords.
    }
    for (int i = 0; i < 150; ++i) {
        // The y drawn here is an offset from the river's middle. At most 1, it keeps the ripples
        // inside the half width of 1.4 while they follow the bends.
        const Vec at = scatter.within({kFirstPlace.x, -1}, {kLastPlace.x, 1});
        canvas.line({{at.x, riverAt(at.x) + at.y}, {at.x + 0.5, riverAt(at.x + 0.5) + at.y}});
    }
    canvas.stroke(kWhite.alpha(0.45), 0.06);
}

void paintBridge(Canvas& canvas) {
    constexpr double kPlank = 0.35;
    constexpr int kPlanksEachWay = 6;
    const Vec middle(kGateCell.x, riverAt(kGateCell.x));
    // Thirteen planks of 0.35 make 4.55 cells, against 2.8 of water, so both ends rest on the
    // banks.
    const double length = (2 * kPlanksEachWay + 1) * kPlank;
    canvas.box(middle + Vec(0.3, 0.05), {2 * kBridgeHalfWidth, length}, 0.1).fill(kShadow);
    for (int i = -kPlanksEachWay; i <= kPlanksEachWay; ++i) {
        canvas.box(middle + Vec(0, i * kPlank), {2 * kBridgeHalfWidth, kPlank}, 0.04)
            .inked(kWood.lighter(i % 2 ? 0.3 : 0.22), 0.02);
    }
    for (const double side : {-1, 1}) {
        canvas.box(middle + Vec(side * kBridgeHalfWidth, 0), {0.18, length + 0.3}, 0.06).inked(kWood, 0.03);
    }
}

void paintTuftsAndFlowers(Canvas& canvas, Scatter& scatter) {
    for (int i = 0; i < 2600; ++i) {
        const Vec place = scatter.within(kFirstPlace, kLastPlace);
        // Skipped places still use up their index, so the mix of stones, flowers and grass does
        // not depend on how much ground is open.
        if (!isOpenGround(place, 0.4)) continue;
        const Vec at = project(place);
        // Stones are tested first, so an index such as 280, a multiple of both 40 and 7, gives a
        // stone and not a flower.
        if (i % 40 == 0) {
            canvas.glow(at + Vec(4, 3), {15, 8}, kShadow);
            canvas.polygon({at + Vec(-9, 2), at + Vec(-6, -6), at + Vec(2, -9), at + Vec(9, -2), at + Vec(5, 4)})
                .inked(kStone, 0.7);
        } else if (i % 7 == 0) {
            canvas.circle(at, 2).circle(at + Vec(7, 3), 1.6).circle(at + Vec(-3, 6), 1.6).fill(i % 2 ? kWhite : kGold);
        } else {
            for (const double lean : {-1, 0, 1}) canvas.line({at + Vec(2 * lean, 0), at + Vec(4 * lean, -6)});
            canvas.stroke(kGrass.darker(0.25).alpha(0.7), 1.3);
        }
    }
}

}  // namespace

void paintGround(Canvas& canvas) {
    Scatter scatter;
    canvas.box(Vec(kPictureSize / 2.0), Vec(kPictureSize), 0).fill(kGrass);
    const Vec origin = project({0, 0});
    // Since project is affine, its origin and one step along each axis describe it fully, and what
    // is painted inside agrees with project everywhere.
    canvas.at(origin, project({1, 0}) - origin, project({0, 1}) - origin, [&] {
        paintMeadow(canvas, scatter);
        paintTownSquare(canvas);
        paintRoads(canvas);
        paintRiver(canvas, scatter);
        paintBridge(canvas);
    });
    // Stays outside the transform because stones, flowers and blades are drawn upright in pixels;
    // inside it they would be turned and flattened with the ground.
    paintTuftsAndFlowers(canvas, scatter);
}

}  // namespace sample
