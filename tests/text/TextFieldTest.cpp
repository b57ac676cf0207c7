/*
 * Sends typed input through the process's one keyboard to whichever field is attached, and checks
 * what the field then holds or shows. A delegate with a single switch permits or refuses all that
 * the field asks of it.
 */
#include <gtest/gtest.h>

#include "engine/text/Keyboard.h"
#include "engine/text/TextField.h"

namespace engine {
namespace {

struct Gate : TextFieldDelegate {
    bool onTextFieldAttachWithIME(TextField&) override { return open; }
    bool onTextFieldDetachWithIME(TextField&) override { return open; }
    bool onTextFieldInsertText(TextField&, std::string_view) override { return open; }
    bool onTextFieldDeleteBackward(TextField&, std::string_view) override { return open; }

    bool open = true;
};

class TextFieldTest : public testing::Test {
protected:
    Keyboard& keyboard = *Keyboard::getInstance();
    Gate gate;
    Ref<TextField> field = TextField::create("name", "", 20);
};

TEST_F(TextFieldTest, TakesTypedTextUntilALineFeed) {
    keyboard.insertText("lost");
    ASSERT_TRUE(field->attachWithIME());
    EXPECT_TRUE(keyboard.isWanted());
    // Deleting in an empty field must not eat into the placeholder.
    keyboard.deleteBackward();
    EXPECT_EQ(field->getShownText(), "name");

    keyboard.insertText("a中文");
    // Removes the whole last character, which is three bytes in UTF-8, not one byte.
    keyboard.deleteBackward();
    keyboard.insertText("b\nc");
    EXPECT_EQ(field->getShownText(), "a中b");
    EXPECT_EQ(field->getCharCount(), 3);
    EXPECT_FALSE(keyboard.isWanted());
}

TEST_F(TextFieldTest, ItsDelegateCanRefuseEverything) {
    field->setString("a");
    field->setDelegate(&gate);
    TextField* other = TextField::create("", "", 20);
    ASSERT_TRUE(field->attachWithIME());

    gate.open = false;
    keyboard.insertText("bc");
    keyboard.deleteBackward();
    EXPECT_EQ(field->getString(), "a");
    EXPECT_FALSE(field->detachWithIME());
    // `other` has no delegate; it fails because the field that holds the keyboard is not allowed
    // to let go.
    EXPECT_FALSE(other->attachWithIME());

    gate.open = true;
    EXPECT_TRUE(other->attachWithIME());
    gate.open = false;
    EXPECT_FALSE(field->attachWithIME());
    EXPECT_EQ(keyboard.getAttachedField(), other);
}

TEST_F(TextFieldTest, LosesTheKeyboardWhenItLeavesTheSceneOrDies) {
    field->onEnter();
    ASSERT_TRUE(field->attachWithIME());
    field->onExit();
    EXPECT_FALSE(keyboard.isWanted());

    ASSERT_TRUE(field->attachWithIME());
    field = nullptr;
    // The autorelease pool may still hold a reference from `create`, so the field is sure to be
    // gone only once the pool is drained.
    drainAutoreleasePool();
    EXPECT_FALSE(keyboard.isWanted());
    keyboard.insertText("nobody");
}

}  // namespace
}  // namespace engine
