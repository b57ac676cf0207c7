#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// A line of text made of the equal cells of a glyph image, one per byte; cheap to change, so good for numbers.
/// Anchored at its bottom left corner. A byte for which the image has no cell leaves a gap.
class LabelAtlas : public Node {
public:
    /// The cells go left to right, then downward, from `firstCharacter` on.
    /// Null when there is no such picture or the cell has no area.
    static LabelAtlas* create(const std::string& text, const std::string& file, int cellWidth, int cellHeight,
                              int firstCharacter);

    LabelAtlas(Texture* texture, Size cell, int firstCharacter);

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);
    Texture* getTexture() const { return texture_; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Texture> texture_;
    Size cell_;
    int firstCharacter_;
    std::string text_;
    std::vector<Quad> quads_;
};

}  // namespace engine
