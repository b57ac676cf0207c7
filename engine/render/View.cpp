/*
 * Scales the design area evenly to fit the surface and converts positions between the two; both
 * conversions read the same viewport and flip y, since pixels count from the top and design points
 * from the bottom.
 */
#include "engine/render/View.h"

namespace engine {

View* View::getInstance() {
    static auto* instance = new View;
    return instance;
}

void View::setFrameSize(Size pixels) {
    if (pixels.width >= 1 && pixels.height >= 1) frameSize_ = pixels;
}

Rect View::getViewport() const {
    const Size design = getDesignResolution();
    // A 200x200 design on a 1000x500 surface gets min(5, 2.5) = 2.5, so 500x500 shows, starting at
    // x = 250.
    const float scale = std::min(frameSize_.width / design.width, frameSize_.height / design.height);
    const Size shown{design.width * scale, design.height * scale};
    return {(frameSize_.width - shown.width) / 2, (frameSize_.height - shown.height) / 2, shown.width, shown.height};
}

Point View::toDesignPoint(Point pixel) const {
    const Rect viewport = getViewport();
    return (Point{pixel.x, frameSize_.height - pixel.y} - viewport.origin()) /
           (viewport.width / getDesignResolution().width);
}

Point View::toPixel(Point designPoint) const {
    const Rect viewport = getViewport();
    const Point fromBottom = viewport.origin() + designPoint * (viewport.width / getDesignResolution().width);
    return {fromBottom.x, frameSize_.height - fromBottom.y};
}

}  // namespace engine
