/*
 * Drives CustomMenu with simulated touches and checks which menu takes them and what it reports.
 * Script code builds the menus, whose callbacks append lines to a `notes` table; the tests read
 * and empty that table between steps. The menus share one hold on the press, seen here as
 * `g_touching`, so many cases check that it is released at the right moment and only by the touch
 * that owns it.
 */
#include <gtest/gtest.h>

#include "LuaCustom/widgets/CustomMenu.h"
#include "engine/menu/MenuItem.h"
#include "engine/render/Texture.h"
#include "support/Game.h"

namespace {

using engine::Point;
using engine::TouchPhase;

// The buttons are centred on their position, so one at x = 100 covers 60 to 140 both ways, and one
// at x = 300 covers 260 to 340 across.
constexpr Point kOnA{100, 100};
constexpr Point kOnB{300, 100};

/// `addMenu(name, x, ...)` shows a menu with one button of 80 x 80 at (x, 100) that notes what happens to it.
class CustomMenuTest : public testing::Test {
protected:
    CustomMenuTest() {
        game.writePng("button.png", 80, 80, {});
        game.show("Node:create()");
        // `item` is global and means the button added last, so the order of addMenu() calls
        // matters to tests that use it. The further arguments go to createWithItem(); the tests
        // use them for priority, swallowing, the alpha test and the click rectangle.
        game.run(R"(
            notes, picture = {}, 'button.png'
            function addMenu(name, x, ...)
                local function note(event)
                    return function(at) notes[#notes + 1] = ('%s:%s(%g,%g)'):format(name, event, at.x, at.y) end
                end
                item = SpriteMenuItem:create(Sprite:create(picture))
                item:setPosition(Point(x, 100))
                item:setCallback(function() notes[#notes + 1] = name .. ':activated' end)
                local menu = CustomMenu:createWithItem(item, ...)
                menu:registerCustomEvent(note('began'), note('moved'), note('ended'))
                scene:addChild(menu)
                return menu
            end)");
    }

    // Reading empties the table, so an expectation sees only what happened since the last call.
    std::string takeNotes() {
        std::string notes = game.text("table.concat(notes, ' ')");
        game.run("notes = {}");
        return notes;
    }

    bool takesTouchAt(Point point) {
        // Older notes are thrown away first, or they would count as an answer to this tap.
        takeNotes();
        game.tap(point);
        return !takeNotes().empty();
    }

    support::Game game{{.gl = true}};
};

TEST_F(CustomMenuTest, ADragOfMoreThanTwentyPointsCancelsThePress) {
    game.run("addMenu('a', 100)");
    // Each axis is measured by itself: 20 across and 20 down is about 28 points in a straight
    // line, yet the press still counts. The next drag goes 21 down and cancels it, so neither
    // `activated` nor `ended` follows.
    game.drag(kOnA, {120, 80});
    EXPECT_EQ(takeNotes(), "a:began(100,100) a:activated a:ended(120,80)");

    game.drag(kOnA, {100, 79});
    EXPECT_EQ(takeNotes(), "a:began(100,100) a:moved(100,79)");

    game.touch(TouchPhase::Began, kOnA);
    EXPECT_TRUE(game.holds("item:isSelected()"));
    // The first move, 21 points off, cancels the press. Going on to 130 and even back to 100
    // neither selects the item again nor adds a note.
    for (const float x : {121.0F, 130.0F, 100.0F}) game.touch(TouchPhase::Moved, {x, 100});
    EXPECT_FALSE(game.holds("item:isSelected()"));
    game.touch(TouchPhase::Ended, kOnA);
    EXPECT_EQ(takeNotes(), "a:began(100,100) a:moved(121,100)");
}

TEST_F(CustomMenuTest, OnlyOneMenuHoldsAPressAtATime) {
    game.run("addMenu('a', 100); b = addMenu('b', 300, -500)");
    // Touch 1 stays down on a, which keeps b from taking the other touch, although b has a
    // priority of its own.
    game.touch(TouchPhase::Began, kOnA, 1);
    EXPECT_FALSE(takesTouchAt(kOnB));
    game.run("b:setTouchEnabled(false); b:setTouchEnabled(true)");
    EXPECT_FALSE(takesTouchAt(kOnB)) << "the press is not b's to release";

    // Moving 50 points cancels a's press and frees the hold, so b can begin. What touch 1 does
    // after that must not release b's hold.
    game.touch(TouchPhase::Moved, {100, 150}, 1);
    game.touch(TouchPhase::Began, kOnB);
    EXPECT_EQ(takeNotes(), "a:moved(100,150) b:began(300,100)");
    game.touch(TouchPhase::Moved, {100, 160}, 1);
    game.touch(TouchPhase::Ended, {100, 160}, 1);
    EXPECT_TRUE(CustomMenu::g_touching);

    // A cancelled touch calls no callback but does free the hold, so a can be pressed again.
    game.touch(TouchPhase::Cancelled, kOnB);
    EXPECT_EQ(takeNotes(), "");
    EXPECT_TRUE(takesTouchAt(kOnA));
}

TEST_F(CustomMenuTest, PriorityAndSwallowingDecideWhoHearsOfATouch) {
    // The lower priority number hears of a touch first. The menu behind has 1 and an item that
    // covers the whole area, so it is selected whenever the touch gets past a.
    game.run("behind = Menu:create(); scene:addChild(behind); behind:setTouchPriority(1)");
    game.run("a = addMenu('a', 100); behind:addChild(MenuItem:create(), 0, 1)");
    game.run("under = behind:getChildByTag(1); under:setContentSize(Size(1000, 1000))");
    const auto reachesTheMenuBehind = [&] {
        game.touch(TouchPhase::Began, kOnA);
        const bool reached = game.holds("under:isSelected()");
        game.touch(TouchPhase::Cancelled, kOnA);
        return reached;
    };
    EXPECT_FALSE(reachesTheMenuBehind());

    game.run("a:removeFromParent(); a = addMenu('a', 100, 0, nil)");
    EXPECT_TRUE(reachesTheMenuBehind()) << "an explicit nil is false, not the default";
    // With 2 the new menu comes after the one behind, which takes the touch before it.
    game.run("a:removeFromParent(); a = addMenu('a', 100, 2)");
    EXPECT_FALSE(takesTouchAt(kOnA));
}

TEST_F(CustomMenuTest, TheAlphaTestTakesFiftyAndRefusesFortyNine) {
    engine::Image button = engine::Image::blank(80, 80);  // Alpha 50 in the top left quarter, else 49.
    for (size_t i = 0; i < button.pixelCount(); ++i) button.pixels[4 * i + 3] = i % 80 < 40 && i / 80 < 40 ? 50 : 49;
    game.writePng("faint.png", button);
    // b is added first, so `item` is the button of a. Its opacity of 10 must not matter, as the
    // test is about the picture's own alpha.
    game.run("picture = 'faint.png'; addMenu('b', 300); addMenu('a', 100, 0, true, true); item:setOpacity(10)");

    // The picture's middle is at (100, 100) and y grows upwards, so the quarter with alpha 50
    // covers x 60 to 100 and y 100 to 140. The three points lie half a point from its inner
    // corner.
    EXPECT_TRUE(takesTouchAt({99.5F, 100.5F}));
    EXPECT_FALSE(takesTouchAt({100.5F, 100.5F}));
    EXPECT_FALSE(takesTouchAt({99.5F, 99.5F}));
    EXPECT_TRUE(takesTouchAt({320, 80})) << "b makes no alpha test";

    // The picture now starts at x = 60.75 and ends at y = 139.25, so the touch is a quarter of a
    // point outside it on both axes.
    game.run("item:getChild(1):setPosition(Point(40.75, 39.25))");
    EXPECT_TRUE(takesTouchAt({60.5F, 139.5F})) << "less than a pixel off the picture is its top left pixel";
    game.run("item:getChild(1):setPosition(Point(40, 40))");

    // Mirrored and twice as wide, the picture has its left half on the right. The touch at 170 is
    // 70 / -2 = -35 from the middle, which is column 5 with alpha 50; the one at 80 is +10, column
    // 50 with alpha 49.
    game.run("item:setScaleX(-2)");
    EXPECT_TRUE(takesTouchAt({170, 120}));
    EXPECT_FALSE(takesTouchAt({80, 120}));

    game.run(R"(
        local text = LabelMenuItem:create(CustomLabelTTF:create('i          i', '', 40))
        text:setPosition(Point(600, 100))
        text:setCallback(function() notes = {'text'} end)
        scene:addChild(CustomMenu:createWithItem(text, 0, true, true)))");
    EXPECT_TRUE(takesTouchAt({600, 100})) << "a label item has no picture to test";
}

TEST_F(CustomMenuTest, APictureOfStraightAlphaIsTestedOnItsOwnAlpha) {
    // As a compressed picture is: its colours are not multiplied by its alpha, nor is its alpha by itself in the copy.
    engine::Image straight = engine::Image::blank(80, 80);  // Alpha 50 in the left half, else 49.
    // If this alpha were multiplied by itself, 50 would become 50 * 50 / 255, about 10, and fail
    // the test.
    for (size_t i = 0; i < straight.pixelCount(); ++i) straight.pixels[4 * i + 3] = i % 80 < 40 ? 50 : 49;
    engine::Texture* texture = engine::Texture::create(std::move(straight));
    ASSERT_FALSE(texture->isPremultiplied());

    int presses = 0;
    auto* item = engine::SpriteMenuItem::create(engine::Sprite::createWithTexture(texture), nullptr, nullptr,
                                                [&presses] { ++presses; });
    item->setPosition(kOnA);
    game.show(CustomMenu::createWithItem(item, 0, true, true, false));
    // The count adds up over the taps: the third point is in the right half and leaves it at 2.
    for (const auto& [point, pressed] : {std::pair{Point{61, 100}, 1}, {{99.5F, 139}, 2}, {{100.5F, 100}, 2}}) {
        game.tap(point);
        EXPECT_EQ(presses, pressed) << point.x;
    }
}

TEST_F(CustomMenuTest, RefusesTouchesOutsideItsClickRectangleOrWhileHidden) {
    // The menu without an item must not get in the way. Menu a asks for a click rectangle but has
    // none yet, so it takes no touch.
    game.run("scene:addChild(CustomMenu:createWithItem(nil)); a = addMenu('a', 100, 0, true, false, true)");
    EXPECT_FALSE(takesTouchAt(kOnA));
    // (100, 120) is on the button but above the rectangle's upper edge at 110. setEnabled(false)
    // does not keep this menu from taking touches.
    game.run("a:setClickRect(Rect(0, 0, 110, 110)); a:setEnabled(false)");
    EXPECT_TRUE(takesTouchAt(kOnA));
    EXPECT_FALSE(takesTouchAt({100, 120}));

    for (const std::string node : {"scene", "a", "item"}) {
        game.run(node + ":setVisible(false)");
        EXPECT_FALSE(takesTouchAt(kOnA)) << node;
        game.run(node + ":setVisible(true)");
    }
}

TEST_F(CustomMenuTest, AMenuThatLosesItsTouchLetsTheOthersWork) {
    game.run("addMenu('b', 300)");
    for (const char* loss : {"a:removeFromParent()", "a:setTouchEnabled(false)"}) {
        game.run("a = addMenu('a', 100)");
        game.step();
        // Menu a holds the press when it is removed or disabled. Unless that frees the hold, b
        // would stay blocked, and the later end of touch 1 must not reach a.
        game.touch(TouchPhase::Began, kOnA, 1);
        game.run(loss);
        EXPECT_TRUE(takesTouchAt(kOnB)) << loss;
        game.touch(TouchPhase::Ended, kOnA, 1);
        EXPECT_EQ(takeNotes(), "") << loss;
    }
}

TEST_F(CustomMenuTest, ItsCallbacksMayRemoveIt) {
    // The callback drops the menu in the middle of its own touch and collects garbage, so the menu
    // must stay alive until `ended` has been reported.
    game.run("a = addMenu('a', 100); item:setCallback(function() a:removeFromParent(); collectgarbage() end)");
    game.step();
    game.tap(kOnA);
    EXPECT_EQ(takeNotes(), "a:began(100,100) a:ended(100,100)");

    // `error` would raise if it were called, so this shows that nothing follows once `began` has
    // removed the menu.
    game.run("a = addMenu('a', 100); a:registerCustomEvent(function() a:removeFromParent() end, error, error)");
    game.step();
    game.tap(kOnA);
    EXPECT_EQ(takeNotes(), "");
    EXPECT_FALSE(CustomMenu::g_touching);
}

}  // namespace
