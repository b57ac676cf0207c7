#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

/// The first `maxLines` lines of a text, broken at its line feeds and wherever one would be wider than `width` pixels:
/// between words or Chinese characters where possible. Bytes that are not UTF-8 become replacement characters.
std::vector<std::string> breakIntoLines(std::string_view text, const Font& font, int width, size_t maxLines);

}  // namespace engine
