#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SpriteFrame.h"

namespace engine {

/// What a property-list sheet file says.
struct SpriteSheet {
    std::string textureFile;  ///< Relative to the sheet; may be empty.
    std::vector<std::pair<std::string, FrameLayout>> frames;

    /// Reads the formats 0 to 3 that the usual packers write.
    static std::optional<SpriteSheet> parse(std::string text);
};

}  // namespace engine
