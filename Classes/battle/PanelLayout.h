#pragma once

#include <span>

#include "engine/base/Geometry.h"

// Where a troop's panel can stand without covering those that are placed already.

/// At `offset` from the troop, or as far above that as it takes.
engine::Point planLinePos(engine::Point troop, engine::Point offset, std::span<const engine::Point> placed);

/// At `radius` from the troop in the direction of `angle`, or as much farther as it takes.
engine::Point planCirclePos(engine::Point troop, float radius, double angle, std::span<const engine::Point> placed);
