#pragma once

#include "content/Canvas.h"

namespace sample {

/// Paints everything of the map that lies flat: grass, roads, the river and its bridge.
void paintGround(Canvas& canvas);

}  // namespace sample
