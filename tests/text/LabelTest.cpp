/*
 * Tests text from line breaking up to the pixels on the screen. The first test needs only strings
 * and a font; the label tests then compare sizes, rendered pictures and single pixels of a frame,
 * for which the game is set up with GL. The expected sizes rest on Chinese characters being about
 * as wide as the font size.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/text/Label.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/TextPicture.h"
#include "support/Colors.h"
#include "support/Game.h"

namespace engine {
namespace {

using namespace support::colors;
using testing::ElementsAre;

TEST(LineBreaking, BreaksBetweenWordsAndChineseCharacters) {
    const auto font = Font::get("", 20);
    const auto lines = [&](std::string_view text, std::string_view widest, size_t maxLines = 9) {
        // Two pixels of slack let a line as wide as `widest` fit, yet stay too narrow for another
        // letter.
        return breakIntoLines(text, *font, font->widthOf(widest) + 2, maxLines);
    };
    EXPECT_THAT(lines("hold the   gates now", "hold the   ga"), ElementsAre("hold the", "gates now"));
    EXPECT_THAT(lines("mmmmm", "mm"), ElementsAre("mm", "mm", "m"));
    const std::string narrow(60, 'i');
    EXPECT_THAT(lines(narrow + narrow + "i", narrow), ElementsAre(narrow, narrow, "i"));
    EXPECT_THAT(lines("第 1 章天下大势", "第 1 章天"), ElementsAre("第 1 章天", "下大势"));
    // The comma may not begin a line, so the character before it moves down with it.
    EXPECT_THAT(lines("天下大，势", "天下大"), ElementsAre("天下", "大，势"));
    // Even a line too narrow for one character takes one, or breaking would never get on.
    EXPECT_THAT(lines("天下", ""), ElementsAre("天", "下"));
    EXPECT_THAT(lines("a\r\n\n b\nc", "mmm", 3), ElementsAre("a", "", " b"));
    // Each byte that is not valid UTF-8 turns into one U+FFFD, so the cut-off pair gives two.
    EXPECT_THAT(lines("a\xff\xe4\xb8z", "mmmmmmmm"), ElementsAre("a\uFFFD\uFFFD\uFFFDz"));
}

TEST(Label, AMissingOrDamagedFontFallsBackToOneWithChineseGlyphs) {
    const support::Sandbox sandbox;
    const support::LogCapture log;
    sandbox.write("fonts/damaged.ttf", "not a font");

    const Image expected = renderText("国", Label::create("", "Arial", 30)->getFontDefinition()).image;
    for (const char* name : {"fonts/missing.ttf", "fonts/damaged.ttf", "fonts/damaged.ttf", "fonts"}) {
        const FontDefinition definition = Label::create("", name, 30)->getFontDefinition();
        EXPECT_EQ(renderText("国", definition).image.pixels, expected.pixels) << name;
        // A box for missing glyphs would look the same for both characters, so the difference
        // proves that real ones are drawn.
        EXPECT_NE(renderText("图", definition).image.pixels, expected.pixels) << name;
    }
    EXPECT_EQ(log.errors().size(), 1U);
}

TEST(Label, ItsSizeFollowsTheTextWhereNoDimensionIsGiven) {
    const Ref<Label> label = Label::create("天下大势", "", 20);
    const float lineHeight = label->getContentSize().height;
    EXPECT_NEAR(label->getContentSize().width, 80, 2);

    label->setDimensions({45, 0});
    // A width of 45 holds two characters of 20, so four take two lines; the height of 0 follows
    // the text.
    EXPECT_EQ(label->getContentSize(), (Size{45, 2 * lineHeight}));
    label->enableStroke({}, 3);
    label->enableShadow({5, 5}, 1, 2);
    EXPECT_EQ(label->getContentSize(), (Size{45, 2 * lineHeight}));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), (Size{45, 0}));
    EXPECT_EQ(label->getTexture(), nullptr);
}

TEST(Label, IsAlignedInsideItsDimensions) {
    support::Game game({.gl = true});
    const Ref<Label> label = Label::create("■", "", 40, {300, 300});
    label->setAnchorPoint({0, 0});
    game.show(label);

    constexpr float kColumns[] = {12, 150, 288};
    constexpr float kRows[] = {278, 150, 22};
    // Place 5 is column 5 % 3 = 2 and row 5 / 3 = 1, so only the point (288, 150) may be white.
    for (int place = 0; place < 9; ++place) {
        label->setHorizontalAlignment(TextAlignment{place % 3});
        label->setVerticalAlignment(VerticalTextAlignment{place / 3});
        const Image frame = game.frame();
        for (int spot = 0; spot < 9; ++spot) {
            EXPECT_EQ(game.pixel(frame, {kColumns[spot % 3], kRows[spot / 3]}), spot == place ? kWhite : kBlack)
                << "aligned to " << place << ", at " << spot;
        }
    }
}

TEST(Label, AbsurdValuesStayWithinATexture) {
    using Limits = std::numeric_limits<float>;
    for (const float value : {-5.0F, 0.0F, 0.01F, 1e30F, Limits::infinity(), Limits::quiet_NaN()}) {
        // Filling the largest picture takes a while, so only one of the two huge values does it.
        const std::string text = "字\xff\n" + std::string(std::isinf(value) ? 1 : 20000, 'W');
        const TextPicture picture = renderText(text, {"",
                                                      value,
                                                      {value, value},
                                                      TextAlignment{7},
                                                      VerticalTextAlignment{-1},
                                                      {},
                                                      {true, {}, value},
                                                      {true, {value, -value}, value, value}});
        EXPECT_LE(std::max(picture.image.width, picture.image.height), Image::kMaxSide) << value;
        EXPECT_TRUE(std::isfinite(picture.box.width) && std::isfinite(picture.box.height)) << value;
    }
}

TEST(LabelAtlas, ShowsACellPerByteAndAGapForOneThatItLacks) {
    support::Game game({.gl = true});
    Image glyphs = Image::blank(16, 16);  // Four cells of 8 x 8, with red 50, 100, 150 and 200.
    for (size_t i = 0; i < glyphs.pixelCount(); ++i) {
        // Pixel 200 lies in column 200 % 16 / 8 = 1 and row 200 / 128 = 1, so its red is 50 * (1 +
        // 1 + 2) = 200.
        glyphs.pixels[4 * i] = static_cast<uint8_t>(50 * (1 + i % 16 / 8 + i / 128 * 2));
        glyphs.pixels[4 * i + 3] = kOpaque;
    }
    game.writePng("digits.png", glyphs);
    EXPECT_EQ(LabelAtlas::create("1", "digits.png", 0, 8, '0'), nullptr);

    const Ref<LabelAtlas> label = LabelAtlas::create("3-1042", "digits.png", 8, 8, '0');
    game.show(label);
    EXPECT_EQ(label->getContentSize(), (Size{48, 8}));
    std::vector<int> reds;
    for (float x = 4; x < 48; x += 8) reds.push_back(game.pixel({x, 4}).r);
    // Cells count from '0', so '3' is the fourth, with red 200. '-' comes before the first and '4'
    // after the last: both show nothing but keep their 8 pixels.
    EXPECT_THAT(reds, ElementsAre(200, 0, 100, 50, 0, 150));
}

}  // namespace
}  // namespace engine
