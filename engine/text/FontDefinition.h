#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Scripts pass the alignments as these numbers.
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
enum class VerticalTextAlignment { Top = 0, Center = 1, Bottom = 2 };

/// An outline around the glyphs.
struct TextStroke {
    bool enabled = false;
    Color3 color{0, 0, 0};
    float size = 1;
};

/// A black copy of the text, behind it.
struct TextShadow {
    bool enabled = false;
    Size offset;        ///< To the right and upward.
    float opacity = 1;  ///< From 0 to 1.
    float blur = 0;
};

/// Everything about a label's looks but its text. Lengths are points.
struct FontDefinition {
    static constexpr float kDefaultFontSize = 12;

    std::string fontName;  ///< A font file; for any other name the installed font stands in.
    float fontSize = kDefaultFontSize;
    /// The box that the text is wrapped and aligned in. A side of 0 follows the text.
    Size dimensions;
    TextAlignment alignment = TextAlignment::Center;
    VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top;
    Color3 fillColor;
    TextStroke stroke;
    TextShadow shadow;
};

}  // namespace engine
