/*
 * Turns a text and its font definition into a premultiplied image and the place of that image in
 * its box. renderText gets the font, layOut breaks and measures the lines, and draw stamps them
 * into coverage masks that paint colours from back to front. Both renderText and draw derive
 * Effects from the same definition, and the two margins must agree or the text shifts in its box.
 */
#include "engine/text/TextPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

constexpr int kMaxFontSize = 512;
/// For each of stroke size, shadow offset and blur.
constexpr int kMaxEffectReach = 32;
constexpr int kMaxMargin = 3 * kMaxEffectReach;
// The widest margin is set aside on both sides beforehand, 3 * 32 = 96 pixels each, so that a
// block of full size still fits into an image.
constexpr int kMaxTextSide = Image::kMaxSide - 2 * kMaxMargin;
constexpr Color3 kShadowColor{0, 0, 0};

int roundedWithin(float value, int lowest, int highest) {
    return std::clamp(truncate(std::round(value)), lowest, highest);
}

/// Stroke and shadow in whole pixels; all 0 for one that is off.
struct Effects {
    explicit Effects(const FontDefinition& definition) {
        const TextStroke& stroke = definition.stroke;
        if (stroke.enabled && stroke.size > 0) strokeSize = roundedWithin(stroke.size, 1, kMaxEffectReach);

        const TextShadow& shadow = definition.shadow;
        if (!shadow.enabled) return;
        shadowRight = roundedWithin(shadow.offset.width, -kMaxEffectReach, kMaxEffectReach);
        shadowUp = roundedWithin(shadow.offset.height, -kMaxEffectReach, kMaxEffectReach);
        shadowBlur = roundedWithin(shadow.blur, 0, kMaxEffectReach);
        shadowOpacity = static_cast<uint8_t>(roundedWithin(shadow.opacity * kOpaque, 0, kOpaque));
    }

    /// The room that they need around the text.
    int margin() const { return strokeSize + shadowBlur + std::max(std::abs(shadowRight), std::abs(shadowUp)); }

    int strokeSize = 0;
    int shadowRight = 0;
    int shadowUp = 0;
    int shadowBlur = 0;
    uint8_t shadowOpacity = 0;
};

/// The lines of a text and the pixels that they take together.
struct Block {
    std::vector<std::string> lines;
    std::vector<int> lineWidths;
    int lineHeight = 0;
    int width = 0;
    int height = 0;
};

// Zero, negative, NaN and infinite sides all count as left open; NaN fails the first comparison.
bool isGiven(float dimension) {
    return dimension > 0 && std::isfinite(dimension);
}

int roomIn(float dimension) {
    return isGiven(dimension) ? roundedWithin(dimension, 1, kMaxTextSide) : kMaxTextSide;
}

/// How much of the spare room lies to the left of the text, or above it.
template <class Alignment>
float leadingRoom(Alignment alignment, float spare) {
    if (alignment == Alignment{}) return 0;
    // Rounding down keeps centred text on whole pixels, also when it is larger than its box: 5
    // gives 2 and -5 gives -3.
    return alignment == Alignment::Center ? std::floor(spare / 2) : spare;
}

Block layOut(std::string_view text, const Font& font, Size dimensions) {
    Block block;
    block.lineHeight = std::min(font.lineHeight(), kMaxTextSide);
    // One line is kept even in a box lower than the line: with lines of 20, a height of 50 gives
    // 2, and a height of 10 gives 0, raised to 1.
    const int maxLines = std::max(roomIn(dimensions.height) / block.lineHeight, 1);
    block.lines = breakIntoLines(text, font, roomIn(dimensions.width), static_cast<size_t>(maxLines));
    for (const std::string& line : block.lines) {
        block.lineWidths.push_back(std::min(font.widthOf(line), kMaxTextSide));
        block.width = std::max(block.width, block.lineWidths.back());
        block.height += block.lineHeight;
    }
    return block;
}

// The indent comes from the block's widths, not from the font passed in, so the outline pass
// shifts each line exactly as the glyph pass does.
void stampLines(Coverage& target, const Block& block, const Font& font, TextAlignment alignment, int inset) {
    int top = inset;
    for (size_t i = 0; i < block.lines.size(); ++i, top += block.lineHeight) {
        const float indent = leadingRoom(alignment, static_cast<float>(block.width - block.lineWidths[i]));
        target.stamp(font.render(block.lines[i]), inset + truncate(indent), top);
    }
}

/// Lays a colour over the premultiplied image, as far as the shape covers it.
void paint(Image& image, const Coverage& shape, Color3 color, uint8_t opacity = kOpaque) {
    uint8_t* pixel = image.pixels.data();
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column, pixel += sizeof(Color4)) {
            const uint8_t alpha = multiplyChannels(shape.at(column, row), opacity);
            if (alpha == 0) continue;
            uint8_t* channel = pixel;
            // Source-over for premultiplied pixels: new = colour * alpha + old * (1 - alpha). The
            // fourth value, kOpaque, takes the alpha channel through the same sum.
            for (const uint8_t value : {color.r, color.g, color.b, kOpaque}) {
                *channel = multiplyChannels(value, alpha) + multiplyChannels(*channel, kOpaque - alpha);
                ++channel;
            }
        }
    }
}

Image draw(const Block& block, const Font& font, int fontSize, const FontDefinition& definition) {
    const Effects effects(definition);
    // The same on all four sides, though a shadow falls to one: stroke 2, blur 3 and offset (4,
    // -6) give 2 + 3 + 6 = 11.
    const int margin = effects.margin();
    Image image = Image::blank(block.width + 2 * margin, block.height + 2 * margin);
    image.isPremultiplied = true;

    Coverage glyphs(image.width, image.height);
    stampLines(glyphs, block, font, definition.alignment, margin);

    Coverage stroked = glyphs;
    const auto outline =
        effects.strokeSize > 0 ? Font::get(definition.fontName, fontSize, effects.strokeSize) : nullptr;
    // Begins one stroke further up and left, so that the outline surrounds the glyphs. The margin
    // includes the stroke, so this inset is never negative.
    if (outline) stampLines(stroked, block, *outline, definition.alignment, margin - effects.strokeSize);

    if (effects.shadowOpacity > 0) {
        Coverage shadow(image.width, image.height);
        // Rows count downward but the shadow's offset upward, hence the minus.
        shadow.stamp(stroked, effects.shadowRight, -effects.shadowUp);
        shadow.blur(effects.shadowBlur);
        paint(image, shadow, kShadowColor, effects.shadowOpacity);
    }
    if (outline) paint(image, stroked, definition.stroke.color);
    paint(image, glyphs, definition.fillColor);
    return image;
}

}  // namespace

TextPicture renderText(std::string_view text, const FontDefinition& definition) {
    const int fontSize = roundedWithin(definition.fontSize, 1, kMaxFontSize);
    const auto font = text.empty() ? nullptr : Font::get(definition.fontName, fontSize);
    const Size given = definition.dimensions;
    const Block block = font ? layOut(text, *font, given) : Block();
    const Size extent{static_cast<float>(block.width), static_cast<float>(block.height)};

    TextPicture picture;
    picture.box = {isGiven(given.width) ? given.width : extent.width,
                   isGiven(given.height) ? given.height : extent.height};
    // Also taken for an empty text or a missing font, so font is not null below.
    if (block.width == 0) return picture;

    const Size spare{picture.box.width - extent.width, picture.box.height - extent.height};
    const auto margin = static_cast<float>(Effects(definition).margin());
    picture.image = draw(block, *font, fontSize, definition);
    // The origin counts from the bottom, so the room above the text comes off the spare height:
    // box 100, text 40, centred, margin 11 gives 60 - 30 - 11 = 19.
    picture.origin = {leadingRoom(definition.alignment, spare.width) - margin,
                      spare.height - leadingRoom(definition.verticalAlignment, spare.height) - margin};
    return picture;
}

}  // namespace engine
