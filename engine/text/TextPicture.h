#pragma once

#include <string_view>

#include "engine/render/Image.h"
#include "engine/text/FontDefinition.h"

namespace engine {

/// A text as pixels, one to a point.
struct TextPicture {
    /// The dimensions, with the text's own extent for a side of 0.
    Size box;
    /// Only as large as the text, however large the box. Empty when there is nothing to show.
    Image image;
    /// The image's bottom left corner from that of the box. Stroke and shadow may overhang: they never move the text.
    Point origin;
};

/// Lines that fit neither the box nor a texture are left out, and absurd sizes are brought into range.
TextPicture renderText(std::string_view text, const FontDefinition& definition);

}  // namespace engine
