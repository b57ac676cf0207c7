/*
 * Helpers for pictures as fuzz input: two encode the parts of a PNG, its big-endian numbers and
 * its compressed data, and one decodes a file and checks the result.
 */
#pragma once

#include <zlib.h>

#include "Fuzz.h"
#include "engine/render/Image.h"

namespace fuzz {

// Keeps the low 32 bits: 300 becomes the bytes 0, 0, 1, 44.
inline std::string bigEndian(size_t number) {
    std::string bytes;
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(number >> shift);
    return bytes;
}

inline std::string deflated(std::string_view bytes) {
    // Holds the room on the way into compress2 and the used length after it.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              bytes.size(), Z_BEST_SPEED);
    return packed.substr(0, size);
}

inline void decodePicture(std::string_view file) {
    const std::optional<engine::Image> image = engine::Image::decode(file);
    // A refused file is a valid outcome.
    if (!image) return;
    require(std::min(image->width, image->height) > 0 && std::max(image->width, image->height) <= image->kMaxSide,
            "a picture fits a texture");
    require(image->pixels.size() == image->pixelCount() * image->bytesPerPixel(), "a picture has all its pixels");
}

}  // namespace fuzz
