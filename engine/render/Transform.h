#pragma once

#include <glm/mat3x3.hpp>

#include "engine/base/Geometry.h"

namespace engine {

/// An affine map of the plane; `outer * inner` applies `inner` first.
using Transform = glm::mat3;

inline constexpr Transform kIdentity{1.0F};

inline Point apply(const Transform& transform, Point p) {
    return {transform[0].x * p.x + transform[1].x * p.y + transform[2].x,
            transform[0].y * p.x + transform[1].y * p.y + transform[2].y};
}

}  // namespace engine
