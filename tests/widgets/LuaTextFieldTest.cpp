/*
 * Runs a Lua text field through typed input, script callbacks and rendered frames. Each test
 * builds its own game and lets `showField` leave the widget in the Lua global `field`, which the
 * later script snippets then drive. Results are read back through Lua expressions, the engine's
 * keyboard state, the log or the pixels of a frame. The steps within a test build on each other,
 * so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/text/Keyboard.h"
#include "support/Game.h"

namespace {

bool keyboardIsUp() {
    return engine::Keyboard::getInstance()->isWanted();
}

void showField(support::Game& game) {
    game.run("field = LuaTextField:textFieldWithPlaceHolder('名字', 'Arial', 30); field:setPosition(Point(200, 100))");
    game.show("field");
}

TEST(LuaTextField, ALineFeedIsTextAndLeavesTheKeyboardUp) {
    support::Game game;
    showField(game);
    game.run("field:attachWithIME()");
    // The backspace has to take off a whole character, here the three UTF-8 bytes of the last one,
    // not a single byte.
    game.type("a\n中文");
    game.backspace();
    EXPECT_EQ(game.text("field:getString()"), "a\n中");
    EXPECT_TRUE(keyboardIsUp());

    const support::LogCapture log;
    game.run("field:detachWithIME()");
    EXPECT_EQ(log.count("LuaTextField::keyboardWillHide"), 1);
}

TEST(LuaTextField, ScriptFunctionsDecideOnAttachingAndDetaching) {
    support::Game game;
    showField(game);
    game.run(R"(
        local function decide(...) assert(select('#', ...) == 1 and ... == ''); return answer end
        field:registerLuaTextFieldScriptHandler(decide, LuaTextField.canAttachWithIME_Func)
        field:registerLuaTextFieldScriptHandler(decide, LuaTextField.canDetachWithIME_Func))");
    // An answer of 0 refuses although Lua itself counts 0 as true, and nil refuses too, so the
    // keyboard stays up in the third step. With function 1 unregistered, detaching needs no
    // consent.
    const std::pair<const char*, bool> steps[] = {
        {"answer = 0; field:attachWithIME()", false},
        {"answer = true; field:attachWithIME()", true},
        {"answer = nil; field:detachWithIME()", true},
        {"field:unregisterLuaTextFieldScriptHandler(1); field:detachWithIME()", false}};
    for (const auto& [code, up] : steps) {
        game.run(code);
        EXPECT_EQ(keyboardIsUp(), up) << code;
    }
    EXPECT_GT(game.number("field:getLuaTextFieldScriptHandler(0)"), 0);
    EXPECT_EQ(game.number("field:getLuaTextFieldScriptHandler(1)"), 0);
}

TEST(LuaTextField, TheInsertFunctionMaySwallowTextFailOrRemoveTheField) {
    // One of the inserts below raises a script error on purpose, which must not fail the test.
    support::Game game({.failOnScriptError = false});
    const support::LogCapture log;
    showField(game);
    game.run(R"(
        field:registerLuaTextFieldScriptHandler(function(text, length)
            seen = text .. length
            if text == 'fail' then error('broken') end
            if text == 'remove' then
                field:unregisterLuaTextFieldScriptHandler(2)
                field:removeFromParent()
            end
            return text == '中'
        end, LuaTextField.insertText_Func)
        field:attachWithIME())");
    for (const char* text : {"a", "fail", "中"}) game.type(text);
    // Returning true swallows the text, while false or an error lets it in. The length passed is
    // in bytes, hence 3 for one Chinese character.
    EXPECT_EQ(game.text("field:getString()"), "afail");
    EXPECT_EQ(game.text("seen"), "中3");

    // The function unregisters itself and removes its own field while it is still running.
    game.type("remove");
    EXPECT_FALSE(keyboardIsUp());
}

TEST(LuaTextField, SecureEntryShowsABulletForEveryByte) {
    support::Game game({.gl = true});
    showField(game);
    const auto pixelsAfter = [&](const std::string& code) {
        game.run(code);
        return game.frame().pixels;
    };
    const auto placeHolder = pixelsAfter("");
    const auto fourBullets = pixelsAfter("field:setString('••••')");
    EXPECT_FALSE(pixelsAfter("field:setString('名字')") == placeHolder) << "the placeholder is grey";

    // One byte for the letter and three for the Chinese character make four bullets. Secure entry
    // stays on from here, yet the placeholder further down must appear unmasked.
    EXPECT_TRUE(pixelsAfter("field:setSecureTextEntry(true); field:setString('a中')") == fourBullets);
    EXPECT_EQ(game.text("field:getString()"), "a中");
    EXPECT_FALSE(pixelsAfter("field:setString('ab')") == fourBullets);
    EXPECT_TRUE(pixelsAfter("field:setString(nil)") == placeHolder);
    EXPECT_EQ(game.text("field:getString()"), "");
}

}  // namespace
