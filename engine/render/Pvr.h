#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

bool isCompressedPvr(std::string_view bytes);

/// A ".pvr.ccz" file: a zlib-packed PVR of version 2 or 3 in one of the uncompressed pixel formats. Gives RGBA.
std::optional<Image> decodeCompressedPvr(std::string_view bytes);

}  // namespace engine
