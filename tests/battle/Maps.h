#pragma once

#include <string>
#include <vector>

#include "battle/MapRecords.h"
#include "engine/base/Color.h"

namespace support {

/// The sections of a map file that only the scene uses.
struct SceneMap {
    std::vector<TileVO> tiles;
    std::string picturePath;
    std::vector<BuildVo> builds;
};

inline constexpr int kGateCell = 7;
inline constexpr int kStrongholdCell = 8;
/// The simulation's position of the one tile point of `testMap` that covers troops.
inline constexpr int kTreeX = 45 * 48 + 2 * 12 + 6;
inline constexpr int kTreeY = 44 * 48 + 1 * 12 + 6;

/// With the picture "field.jpg", the gate 21101, the building 42 and a tree.
SceneMap testMap();

/// The file, with one fixed record in each of the other sections.
std::string mapFile(const SceneMap& map);

/// A square of one colour.
std::string plainJpeg(int side, engine::Color4 color);

}  // namespace support
