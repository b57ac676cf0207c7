/*
 * Plays touches on a menu of two items and reads the outcome from the screen and from a string.
 * Each item has one solid colour for each state, so a single pixel tells its state. The callbacks
 * add the item's letter to activated, which thus records which items fired and in what order.
 */
#include <gtest/gtest.h>

#include "engine/menu/Menu.h"
#include "support/Game.h"

namespace engine {
namespace {

constexpr Color4 kNormal{255, 0, 0};
constexpr Color4 kSelected{0, 255, 0};
constexpr Color4 kDisabled{0, 0, 255};
constexpr Point kLeft{100, 100};
// With pictures 80 pixels wide, x = 200 lies on neither item.
constexpr Point kRight{300, 100};

class MenuTest : public testing::Test {
protected:
    MenuTest() {
        game.writePng("normal.png", 80, 80, kNormal);
        game.writePng("selected.png", 80, 80, kSelected);
        game.writePng("disabled.png", 80, 80, kDisabled);
        left = makeItem(kLeft, 'L');
        right = makeItem(kRight, 'R');
        // The null entry checks that create copes with a gap in the list.
        menu = Menu::create({left, nullptr, right});
        game.show(menu);
    }

    MenuItem* makeItem(Point position, char name) {
        MenuItem* item = SpriteMenuItem::create(Sprite::create("normal.png"), Sprite::create("selected.png"),
                                                Sprite::create("disabled.png"), [this, name] { activated += name; });
        item->setPosition(position);
        return item;
    }

    support::Game game{{.gl = true}};
    // The weak reference does not keep the menu alive, so a test can see it go. left and right are
    // plain pointers, valid only while the menu holds its items.
    WeakRef<Menu> menu;
    MenuItem* left = nullptr;
    MenuItem* right = nullptr;
    std::string activated;
};

TEST_F(MenuTest, FollowsOneFingerAndActivatesTheItemWhereItIsLifted) {
    game.touch(TouchPhase::Began, kLeft);
    // The second finger neither moves the selection nor fires the right item when it is lifted.
    game.touch(TouchPhase::Began, kRight, 1);
    game.touch(TouchPhase::Ended, kRight, 1);
    EXPECT_EQ(game.pixel(kLeft), kSelected);

    game.touch(TouchPhase::Moved, kRight);
    EXPECT_EQ(game.pixel(kLeft), kNormal);
    EXPECT_EQ(game.pixel(kRight), kSelected);
    game.touch(TouchPhase::Ended, kRight);
    EXPECT_EQ(game.pixel(kRight), kNormal);

    // Lifting between the items and a cancelled touch both end without a callback, so R from above
    // stays the only letter.
    game.drag(kLeft, {200, 100});
    game.touch(TouchPhase::Began, kLeft);
    game.touch(TouchPhase::Cancelled, kLeft);
    EXPECT_EQ(activated, "R");
}

TEST_F(MenuTest, PicksTheTopmostItemThatIsVisibleAndEnabled) {
    // Both items now share one place, and right, the later in the list, lies on top. The taps give
    // R, then L once right is disabled, then nothing with left hidden, and nothing with the menu
    // disabled.
    right->setPosition(kLeft);
    game.tap(kLeft);
    right->setEnabled(false);
    EXPECT_EQ(game.pixel(kLeft), kDisabled);
    game.tap(kLeft);
    left->setVisible(false);
    game.tap(kLeft);
    right->setEnabled(true);
    menu->setEnabled(false);
    game.tap(kLeft);
    EXPECT_EQ(activated, "RL");
}

TEST_F(MenuTest, ACallbackMayReplaceItselfAndRemoveTheMenu) {
    // The closure replaces itself and then still reads farewell. Forty characters do not fit
    // inside common string objects, so they lie on the heap, and a closure destroyed too early
    // would show as a read of freed memory.
    left->setCallback([this, farewell = std::string(40, 'x')] {
        left->setCallback({});
        menu->removeFromParent();
        activated = farewell;
    });
    game.tap(kLeft);
    EXPECT_EQ(activated, std::string(40, 'x'));
    EXPECT_EQ(menu.get(), nullptr);
}

}  // namespace
}  // namespace engine
