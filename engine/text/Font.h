#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/Coverage.h"

namespace engine {

/// A TrueType font at one size. Its operations take one line of well-formed UTF-8. Main thread only.
class Font {
public:
    /// The font file of that name along the search paths, else the installed font; null when that is missing too.
    /// With an `outline` it draws a band that reaches so many pixels to both sides of each glyph's edge.
    static std::shared_ptr<Font> get(const std::string& name, int size, int outline = 0);

    ~Font();

    int lineHeight() const;
    int widthOf(std::string_view line) const;
    /// The longest start of the line that is at most `width` pixels wide.
    std::string_view fittingStart(std::string_view line, int width) const;
    /// Empty for a line that shows nothing, or more than a texture can hold.
    Coverage render(std::string_view line) const;

private:
    struct Face;

    explicit Font(std::unique_ptr<Face> face);
    static std::shared_ptr<Font> cached(const std::string& path, int size, int outline);

    std::unique_ptr<Face> face_;
};

}  // namespace engine
