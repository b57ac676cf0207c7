/*
 * Draws scenes into an offscreen surface of 100 by 50 and compares single pixels. The tests put
 * nodes into the stage's scene and call pixel(), which captures a frame and reads one point of it.
 * Sheets and images are made on the spot, so each expected colour can be worked out from the
 * numbers in the test.
 */
#include <gmock/gmock.h>

#include "Stage.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "support/Colors.h"
#include "support/OffscreenGl.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;
using namespace support::colors;

struct Surface {
    support::OffscreenGl gl{100, 50};
    support::Sandbox sandbox;
};

// Surface comes first among the bases, so the GL context exists before the stage is built and is
// still there while the stage is torn down.
class Drawing : protected Surface, public Stage {
protected:
    /// Counted from the bottom left.
    static Color4 pixel(int x, int y) { return Director::getInstance()->captureFrame()->pixelAt(x, 49 - y); }
};

TEST_F(Drawing, PaintsInStableZOrderWithCascadingOpacity) {
    Node* red = add(ColorLayer::create(kRed), 1);
    Node* green = add(ColorLayer::create(kGreen), 1);
    add(ColorLayer::create(kBlue), 0);
    EXPECT_EQ(pixel(5, 5), kGreen);
    // The order stays 1, but setting it again moves the layer behind its equals in the list, so it
    // is painted last and covers green.
    red->setZOrder(1);
    EXPECT_EQ(pixel(5, 5), kRed);

    red->setVisible(false);
    // A parent's opacity reaches its children only once cascading is turned on, so green still
    // shows here and disappears at the end of the test.
    scene->setOpacity(0);
    EXPECT_EQ(pixel(5, 5), kGreen);
    green->addChild(ColorLayer::create(kRed), -1);
    green->setCascadeOpacity(true);
    EXPECT_EQ(pixel(5, 5), kGreen);
    scene->setCascadeOpacity(true);
    EXPECT_EQ(pixel(5, 5), kBlack);
}

TEST_F(Drawing, ShowsTrimmedAndRotatedFramesUprightInOneDrawCall) {
    // The picture is red over green. The sheet holds it upright, and to the right of that turned clockwise.
    Image sheet{3, 2, false, false, {255, 0, 0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 255}};
    ASSERT_TRUE(sheet.savePng(sandbox.resources() + "s.png"));
    sandbox.write("s.plist", R"(<plist><dict><key>frames</key><dict>
        <key>twin</key><dict><key>aliases</key><array><string>upright</string></array>
            <key>textureRect</key><string>{{0,0},{1,2}}</string><key>textureRotated</key><false/></dict>
        <key>turned</key><dict><key>frame</key><string>{{1,0},{1,2}}</string><key>rotated</key><true/>
            <key>offset</key><string>{-2, 3}</string><key>sourceSize</key><string>{5,8}</string></dict>
        </dict></dict></plist>)");
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSheet("s.plist"));

    for (const auto& [name, x] : {std::pair{"upright", 10.F}, {"turned", 20.F}}) {
        Sprite* sprite = add(Sprite::createWithFrame(SpriteFrameCache::getInstance()->getFrame(name)));
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition({x, 10});
    }
    // The turned picture is 1 by 2 in a source of 5 by 8. Its centre lies at (2.5, 4) + (-2, 3) =
    // (0.5, 7), so it covers column 20 and rows 16 and 17, with red on top.
    EXPECT_THAT((std::array{pixel(10, 11), pixel(10, 10), pixel(20, 17), pixel(20, 16), pixel(20, 15), pixel(21, 17)}),
                testing::ElementsAre(kRed, kGreen, kRed, kGreen, kBlack, kBlack));
    // Both sprites use the same sheet texture, which lets them share one draw call.
    EXPECT_EQ(Renderer::getInstance()->getDrawCallCount(), 1);
}

TEST_F(Drawing, CapturesASceneThatNoFrameHasShownYet) {
    Scene* next = Scene::create();
    next->addChild(ColorLayer::create(kRed));
    Director::getInstance()->runScene(next);
    EXPECT_EQ(pixel(5, 5), kRed);
}

TEST_F(Drawing, KeepsTheAlphaOfAnOffscreenCopy) {
    Sprite* sprite = Sprite::createWithTexture(Texture::create(Image{1, 2, true, false, {255, 0, 0, 50, 0, 0, 0, 0}}));
    sprite->setAnchorPoint({0, 0});
    RenderTexture* target = RenderTexture::create(1, 2);
    target->render(sprite);
    // The copy holds premultiplied colour: 255 * 50 / 255 = 50. Blending alpha with itself would
    // leave about 10 instead of 50.
    EXPECT_EQ(target->readImage()->pixelAt(0, 0), (Color4{50, 0, 0, 50}));
    EXPECT_EQ(target->readImage()->pixelAt(0, 1).a, 0);

    add(ColorLayer::create(kBlue));
    // The far corner shows that drawing covers the whole surface again after the target of 1 by 2.
    EXPECT_EQ(pixel(99, 49), kBlue);
}

}  // namespace
