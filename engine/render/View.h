#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// Fits the design area into the surface: all of it shows, as large as it can, centred between black bars.
class View {
public:
    static View* getInstance();

    /// The surface, in pixels. A size without area is ignored.
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frameSize_; }

    /// The area that the game lays itself out in, in points. Until one is set it is the frame size.
    void setDesignResolution(Size points) { designSize_ = points; }
    Size getDesignResolution() const { return designSize_.width > 0 ? designSize_ : frameSize_; }

    /// Where the design area lies on the surface, in pixels from the bottom left.
    Rect getViewport() const;
    /// From a pixel, counted from the surface's top left, to a design point, and back.
    Point toDesignPoint(Point pixel) const;
    Point toPixel(Point designPoint) const;

private:
    View() = default;

    Size frameSize_{1, 1};
    Size designSize_;
};

}  // namespace engine
