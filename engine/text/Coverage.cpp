#include "engine/text/Coverage.h"

#include <algorithm>

namespace engine {

Coverage::Coverage(int width, int height) : width_(width), height_(height), values_(indexOf(0, height)) {}

void Coverage::stamp(const Coverage& shape, int left, int top) {
    const int right = std::min(width_, left + shape.width_);
    const int bottom = std::min(height_, top + shape.height_);
    for (int row = std::max(top, 0); row < bottom; ++row) {
        for (int column = std::max(left, 0); column < right; ++column) {
            set(column, row, std::max(at(column, row), shape.at(column - left, row - top)));
        }
    }
}

void Coverage::blur(int radius) {
    if (radius > 0) *this = withRowsBlurredIntoColumns(radius).withRowsBlurredIntoColumns(radius);
}

Coverage Coverage::withRowsBlurredIntoColumns(int radius) const {
    Coverage turned(height_, width_);
    const int span = 2 * radius + 1;
    for (int y = 0; y < height_; ++y) {
        int sum = 0;
        for (int x = -radius; x < width_; ++x) {
            if (x + radius < width_) sum += at(x + radius, y);
            if (x > radius) sum -= at(x - radius - 1, y);
            if (x >= 0) turned.set(y, x, static_cast<uint8_t>(sum / span));
        }
    }
    return turned;
}

}  // namespace engine
