#pragma once

#include <span>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger, the same object from its touch-down to its end.
class Touch : public Object {
public:
    explicit Touch(int id) : id_(id) {}

    int getId() const { return id_; }
    /// In design points from the bottom left.
    Point getLocation() const { return location_; }
    /// In design points from the top left.
    Point getLocationInView() const;

    void setLocation(Point location) { location_ = location; }

private:
    int id_;
    Point location_;
};

using Touches = std::span<const Ref<Touch>>;

}  // namespace engine
