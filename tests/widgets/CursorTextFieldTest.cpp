/*
 * Types into a text field through a simulated game and checks its text, its log and the pixels of
 * its cursor. The fixture shows one field, and taps inside or outside its touch rectangle open and
 * close the keyboard. The text is read from the field, but what the player sees from the field
 * attached to the keyboard.
 */
#include <gtest/gtest.h>

#include "LuaCustom/widgets/CursorTextField.h"
#include "engine/text/Keyboard.h"
#include "support/Colors.h"
#include "support/Game.h"

namespace {

using namespace engine;
using namespace support::colors;

constexpr Point kInside{100, 100};
constexpr Point kOutside{600, 100};

class CursorTextFieldTest : public testing::Test {
protected:
    CursorTextFieldTest() {
        game.writePng("common/blank.png", 1, 1, {0, 0, 0, 0});
        field = CursorTextField::create("名字", "", 24, {255, 0, 0}, {200, 40});
        field->setPosition(kInside);
        field->setContentSize({300, 40});
        // The rectangle spans x from 50 to 450, so kInside at 100 hits it and kOutside at 600 does
        // not.
        field->setTouchRect({50, 50, 400, 100});
        field->setClickPriority(0);
        game.show(field);
    }

    support::Game game{{.gl = true}};
    support::LogCapture log;
    Keyboard& keyboard = *Keyboard::getInstance();
    Ref<CursorTextField> field;
};

TEST_F(CursorTextFieldTest, TypedTextIsOnlyEverAddedTo) {
    game.tap(kInside);
    // Percent signs must come through as plain text, in the string and in the log. The newline
    // adds nothing, and the backspace is logged but removes nothing, so "中" lands right behind the
    // "n".
    game.type("%s%n");
    game.type("\n");
    game.backspace();
    game.type("中");
    EXPECT_EQ(field->getString(), "%s%n中");
    EXPECT_EQ(log.count("Text: %s%n"), 1);
    EXPECT_EQ(log.count(" delText ---> n"), 1);
    EXPECT_EQ(keyboard.getAttachedField()->getContentSize(), (Size{400, 40}));
}

TEST_F(CursorTextFieldTest, TooMuchTextGivesWayToTheLimitMessage) {
    field->setMaxWords(4);
    field->openIME();
    // In UTF-8 "a中" takes 1 + 3 = 4 bytes and still fits; "b" makes it 5. The text then reads as
    // empty but is kept, as the higher limit below brings the "b" back.
    game.type("a中");
    EXPECT_EQ(field->getString(), "a中");
    game.type("b");
    EXPECT_EQ(field->getString(), "");
    EXPECT_EQ(keyboard.getAttachedField()->getShownText(), "不能超过4个字符,请重输!");

    field->setMaxWords(9);
    game.type("c");
    EXPECT_EQ(field->getString(), "a中bc");
}

TEST_F(CursorTextFieldTest, TheCursorBlinksUntilATouchEndsOutside) {
    field->initCursorSprite(30);
    game.tap(kOutside);
    EXPECT_FALSE(keyboard.isWanted());
    game.tap(kInside);
    game.type("a");

    // The pixel lies on the cursor's right edge, as the next column is already black. It is dark
    // after 16 steps and bright again after 15 more.
    constexpr Point kOnCursor{401, 114};
    EXPECT_EQ(game.pixel(kOnCursor), (Color4{255, 255, 255}));
    EXPECT_EQ(game.pixel({402, 114}), kBlack);
    game.step(16);
    EXPECT_LT(game.pixel(kOnCursor).r, 30);
    game.step(15);
    EXPECT_GT(game.pixel(kOnCursor).r, 225);

    game.drag(kInside, kOutside);
    EXPECT_FALSE(keyboard.isWanted());
    EXPECT_EQ(game.pixel(kOnCursor), kBlack);
}

}  // namespace
