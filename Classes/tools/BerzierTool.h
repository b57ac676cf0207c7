#pragma once

#include "engine/base/Geometry.h"

/// The quadratic Bezier curve from `p0` to `p2` with the control point `p1`.
class BerzierTool {
public:
    /// The point at `t`, which runs from 0 to 1.
    static void getPoint(engine::Point& out, engine::Point p0, engine::Point p1, engine::Point p2, double t);
    static float BerzierLength(engine::Point p0, engine::Point p1, engine::Point p2);
};
