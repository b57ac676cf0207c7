/*
 * Renders labels, gray sprites and clipping layers and checks the pixels of the frame. The
 * fixtures lay a blue background, so blue means that nothing was drawn there. Most tests give each
 * part its own plain colour and measure the box around that colour, which tells position and size
 * in one comparison. Scripts create and change the widgets, and globals such as `label`, `sprite`
 * and `layer` carry them from one script to the next.
 */
#include <gtest/gtest.h>

#include "support/Colors.h"
#include "support/Game.h"

namespace {

using namespace support::colors;
using engine::Color4;
using engine::Image;
using engine::Rect;

/// Draws on blue.
class DrawingTest : public testing::Test {
protected:
    DrawingTest() { game.show("ColorLayer:create(Color4(0, 0, 255))"); }

    /// The box around all pixels of that colour, from the bottom left.
    Rect areaOf(Color4 color) {
        const Image frame = game.frame();
        // The box starts inside out, so the first match sets all its sides; `right` still being 0
        // means there was none. Rows count from the top but the result from the bottom: rows 300
        // to 349 of 720 give y = 720 - 350 = 370 and height 50.
        int left = frame.width, right = 0, top = frame.height, bottom = 0;
        for (int row = 0; row < frame.height; ++row) {
            for (int column = 0; column < frame.width; ++column) {
                if (frame.pixelAt(column, row) != color) continue;
                left = std::min(left, column);
                right = std::max(right, column + 1);
                top = std::min(top, row);
                bottom = row + 1;
            }
        }
        if (right == 0) return {};
        return {float(left), float(frame.height - bottom), float(right - left), float(bottom - top)};
    }

    support::Game game{{.gl = true}};
};

using CustomLabelTest = DrawingTest;
using GraySpriteTest = DrawingTest;

TEST_F(CustomLabelTest, StrokeAndShadowSurroundTheTextWithoutMovingIt) {
    game.run(R"(
        label = CustomLabelTTF:create('■', 'Arial', 100, Size(200, 200), 0, 2)
        label:setAnchorPoint(Point(0, 0))
        label:setPosition(Point(100, 100))
        scene:addChild(label))");
    const Rect text = areaOf(kWhite);
    // Without a glyph of a fair size near the label's corner, the comparisons below would prove
    // little.
    ASSERT_TRUE(text.width > 40 && text.x < 130 && text.y < 150);

    game.run("label:enableStroke(Color3(255, 0, 0), 4, false); label:enableShadow(Size(10, -12), 1, 0, false)");
    EXPECT_EQ(areaOf(kRed), Rect()) << "nothing asked for an update yet";

    // Setting the fill colour redraws the label, and the stroke and shadow set before appear with
    // it. The text keeps its box, which shows that they do not push it aside.
    game.run("label:setFontFillColor(Color3(0, 255, 0))");
    EXPECT_EQ(areaOf(kGreen), text);
    const Rect stroke = areaOf(kRed);
    // A stroke of 4 adds 4 on every side, so 8 to the width and height. The shadow is that of text
    // and stroke together, moved by (10, -12); the stroke hides part of it, but its outer edges
    // still show.
    EXPECT_EQ(stroke, (Rect{text.x - 4, text.y - 4, text.width + 8, text.height + 8}));
    EXPECT_EQ(areaOf(kBlack), (Rect{stroke.x + 10, stroke.y - 12, stroke.width, stroke.height}));

    game.run("label:disableStroke(); label:enableShadow(Size(0, -30), 0.5, 3)");
    EXPECT_EQ(areaOf(kRed), Rect());
    // Half a black shadow over blue leaves 255 / 2, about 127. At its blurred edge half of that is
    // gone, which gives the middle of 127 and 255, 191.
    EXPECT_NEAR(game.pixel({text.x + 20, text.y - 10}).b, 127, 1);
    EXPECT_NEAR(game.pixel({text.x + 20, text.y - 31}).b, 191, 20) << "the blurred edge";
    game.run("label:disableShadow()");
    EXPECT_EQ(game.pixel({text.x + 20, text.y - 10}), kBlue);
}

TEST_F(CustomLabelTest, ScriptsReachEveryCreatorButTheOneWithAnAlignmentObject) {
    // Left out and nil arguments both end in an empty text rather than an error.
    EXPECT_EQ(game.text("CustomLabelTTF:create():getString()"), "");
    EXPECT_EQ(game.text("CustomLabelTTF:create(nil, nil, 20):getString()"), "");
    EXPECT_EQ(game.text("CustomLabelTTF:createWithFontDefinition('字', FontDefinition()):getString()"), "字");
    EXPECT_NE(game.errorOf("CustomLabelTTF:create('a', '', 20, Size(9, 9), 1)").find("error in function 'create'"),
              std::string::npos);

    game.run(R"(
        label = CustomLabelTTF:create('■', '', 40)
        label:setDimensions(Size(400, 400))
        label:setAnchorPoint(Point(0, 0))
        scene:addChild(label))");
    // The box reaches from 0 to 400 both ways, so this point is halfway across and 20 below its
    // upper edge.
    EXPECT_EQ(game.pixel({200, 380}), kWhite) << "centred, at the top";
}

TEST_F(GraySpriteTest, DrawsTheBrightnessOfEachTexelWhateverItsTint) {
    // The channels weigh 0.299, 0.587 and 0.114: full red gives 76 and full green 150. A texel
    // with no alpha lets the blue background through.
    const std::pair<Color4, Color4> cases[] = {
        {kRed, {76, 76, 76}}, {kGreen, {150, 150, 150}}, {kWhite, kWhite}, {{255, 0, 0, 0}, kBlue}};
    int number = 0;
    for (const auto& [texel, expected] : cases) {
        const std::string file = std::to_string(++number) + ".png";
        game.writePng(file, 8, 8, texel);
        game.run("sprite = GraySprite:create('" + file + "'); scene:addChild(sprite)");
        EXPECT_EQ(game.pixel({1, 1}), expected);
        // Neither the blue tint nor the half opacity may change the pixel.
        game.run("sprite:setColor(Color3(0, 0, 255)); sprite:setOpacity(128); sprite:listenBackToForeground(nil)");
        EXPECT_EQ(game.pixel({1, 1}), expected);
        game.run("sprite:removeFromParent()");
    }
}

TEST_F(GraySpriteTest, ABareOneShowsNothingUntilItHasATexture) {
    game.writePng("red.png", 8, 8, kRed);
    EXPECT_TRUE(game.holds("GraySprite:create('missing.png') == nil"));
    // Without a texture draw() must do nothing, and a nil texture is refused with false, so the
    // background stays as it is.
    game.run("sprite = GraySprite(); scene:addChild(sprite); sprite:draw()");
    EXPECT_FALSE(game.holds("sprite:initWithTexture(nil, Rect(0, 0, 8, 8))"));
    EXPECT_EQ(game.pixel({1, 1}), kBlue);

    EXPECT_TRUE(game.holds("sprite:initWithTexture(Sprite:create('red.png'):getTexture(), Rect(0, 0, 8, 8))"));
    // The script gives up its reference, which leaves the scene's as the one that keeps the sprite
    // alive.
    game.run("sprite:draw(); sprite = nil; collectgarbage()");
    game.step();
    EXPECT_EQ(game.pixel({1, 1}), (Color4{76, 76, 76})) << "the scene still holds it";
}

/// `clip(parent, rect, color)` adds a clipping layer that is filled far beyond its rectangle.
class ClippingTest : public DrawingTest {
protected:
    ClippingTest() {
        // The fill reaches 4000 points to all sides of its parent's origin, so the edges the tests
        // measure are those of the clipping. The layer's own size is zero, to show that only the
        // rectangle counts. Without a colour the layer stays empty.
        game.run(R"(
            red, green = Color4(255, 0, 0), Color4(0, 255, 0)
            function fill(color)
                local layer = ColorLayer:create(color, 8000, 8000)
                layer:setPosition(Point(-4000, -4000))
                return layer
            end
            function clip(parent, rect, color)
                local layer = CustomClippingLayer:create()
                layer:setContentSize(Size(0, 0))
                layer:setClippingRect(rect)
                if color then layer:addChild(fill(color)) end
                parent:addChild(layer)
                return layer
            end)");
    }
};

TEST_F(ClippingTest, FollowsPositionScaleAndMirroring) {
    // The last line of the script changes what getClippingRect() returned, which must leave the
    // layer's own rectangle as it was. The box therefore starts at 400 + 10 and 300 + 20.
    game.run(R"(
        parent = Node:create()
        parent:setPosition(Point(400, 300))
        scene:addChild(parent)
        layer = clip(parent, Rect(10, 20, 100, 50), red)
        layer:getClippingRect().x = 999)");
    EXPECT_EQ(areaOf(kRed), (Rect{410, 320, 100, 50}));
    // Across, only the parent's 2 counts: 400 + 10 * 2 = 420. Upwards it is 2 * 1.5 = 3: 300 + 20
    // * 3 = 360 and 50 * 3 = 150 high.
    game.run("parent:setScale(2); layer:setScaleY(1.5)");
    EXPECT_EQ(areaOf(kRed), (Rect{420, 360, 200, 150}));

    // Mirroring makes the box run from 400 down to 200, and its width must still come out
    // positive.
    game.run("layer:setClippingRect(Rect(0, 0, 100, 50)); layer:setScaleX(-1)");
    EXPECT_EQ(areaOf(kRed), (Rect{200, 300, 200, 150}));
    // The two mirrorings cancel out across, so the box starts at 400 again; upwards the scale is
    // -1.5, so it reaches from 300 down to 225.
    game.run("parent:setScale(-1)");
    EXPECT_EQ(areaOf(kRed), (Rect{400, 225, 100, 75}));

    game.run("layer:setClippingToBounds(false)");
    EXPECT_EQ(areaOf(kRed), (Rect{0, 0, 1280, 720}));
}

TEST_F(ClippingTest, NestsAndRestoresTheEnclosingBox) {
    // The inner box spans x 250 to 450 and y 50 to 150. The outer one ends at 300 and starts at
    // 100, so 50 by 50 remain.
    game.run("outer = clip(scene, Rect(100, 100, 200, 200)); inner = clip(outer, Rect(250, 50, 200, 100), red)");
    const Rect outer{100, 100, 200, 200};
    EXPECT_EQ(areaOf(kRed), (Rect{250, 100, 50, 50}));

    game.run("inner:setClippingRect(Rect(500, 500, 10, 10))");
    EXPECT_EQ(areaOf(kRed), outer) << "without an overlap only the outer one clips";

    // The green fill has the lower z order but was added later. It covers the red one, which
    // sorting would have drawn on top.
    game.run("inner:setClippingRect(Rect(150, 150, 10, 10)); outer:addChild(fill(green), -1)");
    EXPECT_EQ(areaOf(kGreen), outer);
    EXPECT_EQ(areaOf(kRed), Rect()) << "the children are not sorted by z order";

    // A layer drawn after both must fill the screen, or a clipping box would have been left on.
    game.run("scene:addChild(fill(red))");
    EXPECT_EQ(areaOf(kRed), (Rect{0, 0, 1280, 720}));
}

}  // namespace
