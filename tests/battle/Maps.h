#pragma once

#include <string>

#include "battle-builder/Battle.h"
#include "engine/base/Color.h"
#include "support/Sandbox.h"

namespace support {

inline constexpr int kGateCell = 7;
inline constexpr int kStrongholdCell = 8;
/// The simulation's position of the one tile point of `testMap` that covers troops.
inline constexpr int kTreeX = 45 * 48 + 2 * 12 + 6;
inline constexpr int kTreeY = 44 * 48 + 1 * 12 + 6;

/// With the picture "field.jpg", the gate 21101, the building 42, a tree, and something in every other section.
builder::MapFile testMap();

std::string mapFile(const builder::MapFile& map);

/// Makes it the battle that the server sent last: its tables, its map as map 12 with the picture "field.jpg", its
/// input and its player. Gives the same as files.
BattleFiles installBattle(const Sandbox& sandbox, builder::Battle battle);

/// A square of one colour.
std::string plainJpeg(int side, engine::Color4 color);

}  // namespace support
