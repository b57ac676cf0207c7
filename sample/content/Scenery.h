#pragma once

#include "content/Field.h"

// What stands on the map. Everything paints in the coordinates of the map's picture.
namespace sample {

/// Trees, walls and buildings with their shadows: all that can hide a troop.
void paintScenery(Canvas& canvas);

enum class Doors { Closed, Open, Broken };

/// The gate's doorway, which the scenery leaves out: the scene lays other doors over it, and troops pass through it.
void paintDoors(Canvas& canvas, Doors doors);

/// The banner that shows who holds a city or a stronghold.
void paintBanner(Canvas& canvas, const Building& building, int side);

}  // namespace sample
