#include "engine/text/LabelAtlas.h"

#include "engine/base/Numbers.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& file, int cellWidth, int cellHeight,
                               int firstCharacter) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    if (!texture || cellWidth <= 0 || cellHeight <= 0) return nullptr;

    const Size cell{static_cast<float>(cellWidth), static_cast<float>(cellHeight)};
    auto* label = makeAutoreleased<LabelAtlas>(texture, cell, firstCharacter);
    label->setString(text);
    return label;
}

LabelAtlas::LabelAtlas(Texture* texture, Size cell, int firstCharacter)
    : texture_(texture), cell_(cell), firstCharacter_(firstCharacter) {}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    quads_.clear();

    const Size sheet = texture_->getContentSize();
    const int64_t columns = truncate(sheet.width / cell_.width);
    const int64_t cells = columns * truncate(sheet.height / cell_.height);
    Rect area{0, 0, cell_.width, cell_.height};
    for (const char byte : text_) {
        const int64_t index = int64_t{static_cast<unsigned char>(byte)} - firstCharacter_;
        if (index >= 0 && index < cells) {
            const int64_t row = index / columns;
            const int64_t column = index % columns;
            const Rect pixels{static_cast<float>(column) * cell_.width, static_cast<float>(row) * cell_.height,
                              cell_.width, cell_.height};
            quads_.push_back(Quad::showing(area, pixels, sheet));
        }
        area.x += cell_.width;
    }
    setContentSize({area.x, cell_.height});
}

void LabelAtlas::draw(Renderer& renderer, const Transform& toWorld) {
    const Material material{texture_, nullptr, blendFor(texture_)};
    const Color4 tint = tintOf(*this, *texture_);
    for (const Quad& quad : quads_) renderer.drawQuad(material, quad, tint, toWorld);
}

}  // namespace engine
