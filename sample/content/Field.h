#pragma once

#include <array>
#include <vector>

#include "content/Canvas.h"
#include "content/Roster.h"

// The lie of the land, from which both the map file and its picture are made. Places are in cells of the battle grid,
// whole numbers at their centres. The player attacks towards smaller y, which is up and to the right in the picture.
namespace sample {

using Cell = glm::ivec2;

inline constexpr int kPictureSize = 2048;
/// How much the scene's projection flattens the ground.
inline constexpr double kSquash = 0.63;

/// Where the scene shows a place, in pixels from the picture's top left corner.
Vec project(Vec place, double height = 0);

struct Building {
    Arms arms;
    int side;
    Cell cell;
};

inline constexpr Cell kGateCell{45, 31};
inline constexpr std::array kBuildings{
    Building{Arms::City, 0, {45, 68}},       Building{Arms::City, 1, {45, 23}},
    Building{Arms::Gate, 1, kGateCell},      Building{Arms::Stronghold, 1, {34, 42}},
    Building{Arms::Stronghold, 1, {56, 42}},
};

/// The wall runs across the field through the gate, and from both ends back out of the picture.
inline constexpr int kWallLeft = 37;
inline constexpr int kWallRight = 53;
bool isWall(Cell cell);

inline constexpr double kRiverHalfWidth = 1.4;
inline constexpr double kBridgeHalfWidth = 1.3;
/// The y of the river's middle.
double riverAt(double x);

/// A troop walks from each cell of its line to the next, and from the last to the enemy's city.
struct Line {
    int id;
    std::vector<Cell> cells;
};

const std::vector<std::vector<Vec>>& roads();
const std::vector<Line>& lines();
const std::vector<Vec>& trees();

/// Whether a place keeps the margin from every road, building and wall, and from the river.
bool isOpenGround(Vec place, double margin);

}  // namespace sample
