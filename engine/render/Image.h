#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// A picture in memory: tightly packed rows from the top, RGBA or RGB. Any thread may decode one.
struct Image {
    /// What every phone's GPU can hold. A file that claims more is refused before anything is allocated.
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    bool hasAlpha = true;
    bool isPremultiplied = false;
    std::vector<uint8_t> pixels;

    static constexpr bool isValidSize(int64_t columns, int64_t rows) {
        return columns > 0 && rows > 0 && columns <= kMaxSide && rows <= kMaxSide;
    }

    /// A transparent RGBA picture.
    static Image blank(int width, int height);
    /// PNG, JPEG or compressed PVR, recognised from the bytes. A PNG's colours come out premultiplied.
    static std::optional<Image> decode(std::string_view bytes);
    /// Takes a full path: the search paths are for the main thread alone.
    static std::optional<Image> load(const std::string& fullPath);

    /// A PVR file does not reliably say so itself.
    static void setPvrPremultiplied(bool premultiplied);

    size_t bytesPerPixel() const { return hasAlpha ? 4 : 3; }
    size_t pixelCount() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }
    /// Transparent black outside the picture.
    Color4 pixelAt(int column, int row) const;
    bool savePng(const std::string& path) const;
};

}  // namespace engine
