#include "engine/text/Label.h"

#include "engine/text/TextPicture.h"

namespace engine {

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                     TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    return makeAutoreleased<Label>(text, fontName, fontSize, dimensions, alignment, verticalAlignment);
}

Label* Label::createWithFontDefinition(const std::string& text, const FontDefinition& definition) {
    return makeAutoreleased<Label>(text, definition);
}

Label::Label(std::string text, FontDefinition definition)
    : shownText_(std::move(text)), definition_(std::move(definition)) {
    redraw();
}

Label::Label(std::string text, std::string fontName, float fontSize, Size dimensions, TextAlignment alignment,
             VerticalTextAlignment verticalAlignment)
    : Label(std::move(text), {std::move(fontName), fontSize, dimensions, alignment, verticalAlignment, {}, {}, {}}) {}

void Label::setString(const std::string& text) {
    restyle(shownText_, text);
}

void Label::enableShadow(Size offset, float opacity, float blur, bool redrawNow) {
    definition_.shadow = {true, offset, opacity, blur};
    if (redrawNow) redraw();
}

void Label::disableShadow(bool redrawNow) {
    definition_.shadow.enabled = false;
    if (redrawNow) redraw();
}

void Label::enableStroke(Color3 color, float size, bool redrawNow) {
    definition_.stroke = {true, color, size};
    if (redrawNow) redraw();
}

void Label::disableStroke(bool redrawNow) {
    definition_.stroke.enabled = false;
    if (redrawNow) redraw();
}

void Label::setFontFillColor(Color3 color, bool redrawNow) {
    definition_.fillColor = color;
    if (redrawNow) redraw();
}

void Label::redraw() {
    TextPicture picture = renderText(shownText_, definition_);
    const Size box = picture.box;
    if (picture.image.pixels.empty()) {
        setTexture(nullptr);
        setContentSize(box);
        return;
    }

    // The text lies in its box as a trimmed frame lies in its untrimmed picture.
    const Rect pixels{0, 0, static_cast<float>(picture.image.width), static_cast<float>(picture.image.height)};
    const Point offset = picture.origin + Point{pixels.width - box.width, pixels.height - box.height} / 2;
    const Ref<Texture> texture = makeRef<Texture>(std::move(picture.image), pixels.size());
    setDisplayFrame(makeRef<SpriteFrame>(texture, FrameLayout{pixels, false, offset, box}));
}

}  // namespace engine
