#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// How much of each pixel a shape covers, from 0 to 255, in rows from the top.
class Coverage {
public:
    Coverage() = default;
    Coverage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    uint8_t at(int column, int row) const { return values_[indexOf(column, row)]; }
    void set(int column, int row, uint8_t value) { values_[indexOf(column, row)] = value; }

    /// Adds a shape with its top left corner at that pixel. What lies outside is cut off.
    void stamp(const Coverage& shape, int left, int top);
    /// Spreads every pixel evenly over the square that reaches `radius` pixels from it.
    void blur(int radius);

private:
    size_t indexOf(int column, int row) const { return static_cast<size_t>(row * width_ + column); }
    Coverage withRowsBlurredIntoColumns(int radius) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> values_;
};

}  // namespace engine
