#pragma once

#include "content/Canvas.h"

namespace sample {

struct SheetFrame {
    std::string name;
    std::function<void(Canvas&)> draw;
};

/// Writes STEM.png and STEM.plist. Every frame has the same `size`, and is drawn around an origin that lies `drop`
/// pixels below its middle. A sprite shows that origin at its own middle.
void writeSheet(const std::filesystem::path& stem, Vec size, double drop, const std::vector<SheetFrame>& frames);

}  // namespace sample
