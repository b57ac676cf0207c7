/*
 * Runs Lua snippets in a support::Game and checks the text they give back, for ByteBuffer and for
 * CJsonParse:readJsonFile. The buffer lives in the Lua global b, so a call goes on from the bytes
 * and the index that the earlier calls left.
 */
#include <gmock/gmock.h>

#include "support/Game.h"

namespace {

using testing::HasSubstr;

/// The values of a list of Lua expressions, one blank apart.
std::string values(support::Game& game, const std::string& expressions) {
    // table.concat takes only strings and numbers, which is why callers wrap booleans in tostring.
    return game.text("table.concat({" + expressions + "}, ' ')");
}

TEST(ScriptByteBuffer, ReadsBackWhatItWrote) {
    support::Game game;
    game.run(R"(b = ByteBuffer()
                b:putInt(0) b:putShort(-2.9) b:putBool(true) b:putChar(-5) b:putFloat(1.5) b:putChars("a\0cd", 3)
                b:putLongLongInt(2^32 + 1)
                b:putInt(0x64636261, 0) b:putInt(7, b:getLength()) b:putInt(7, -1))");
    EXPECT_EQ(game.text("b:getBuffer()"), "abcd\xFE\xFF\x01");
    // The length 19 is 4 + 2 + 1 + 1 + 3 + 8: putChar(-5) and putFloat(1.5) together add one zero
    // byte, and the puts at getLength() and at -1 add nothing.
    EXPECT_EQ(values(game, "b:getSize(), b:getLength(), b:getString(4), b:getShort(), tostring(b:getBool())"),
              "1024 19 abcd -2 true");
    EXPECT_EQ(values(game, "tostring(b:getBool()), b:getString(3), b:getInt(), b:getInt(), b:getIndex()"),
              "false a 1 1 19");
    EXPECT_THAT(game.errorOf("b:putByte(1)"), HasSubstr("error in function 'putByte'."));
}

TEST(ScriptByteBuffer, StaysInsideItsStorageWhateverTheCounts) {
    support::Game game;
    game.run("b = ByteBuffer('abc', 2^31) b:putInt(0x7a7a7a7a, 2)");
    // The put at offset 2 fills bytes 2 to 5 but leaves the length at 3, and a read can still pass
    // that length.
    EXPECT_EQ(values(game, "b:getLength(), b:getString(-1), b:getString(2^31), b:getInt()"), "3  abzzzz 0");

    game.run("b:clear() b:clear() b:putString(nil, 9)");
    EXPECT_EQ(values(game, "b:getSize(), b:getInt(), b:getBuffer(), b:getString(5)"), "0 0  ");
    game.run("b:putChars('xy', 1000) b:putChars('z', -1)");
    EXPECT_EQ(values(game, "b:getLength(), b:getString(9)"), "2 xy");

    EXPECT_EQ(values(game, "ByteBuffer(-1):getSize(), ByteBuffer(2^31):getString(2^31), ByteBuffer(nil, 5):getSize()"),
              "0  0");
}

TEST(ScriptJsonFile, ComesBackAsOneSortedLine) {
    support::Game game;
    const support::LogCapture log;
    game.write("good.json", "// note\n{ \"b\": [1.5, 2.0, {}, 1e20, -1e-5, 1e15], /* gone */ \"a\": \"誠\\n\" }");
    game.write("bad.json", "{");
    EXPECT_EQ(game.text("CJsonParse:readJsonFile('good.json')"),
              "{\"a\":\"誠\\n\",\"b\":[1.5,2.0,{},1.000000000000000e+20,-1.000000000000000e-05,1000000000000000.0]}\n");
    for (const char* name : {"'bad.json'", "'missing.json'", "nil"}) {
        EXPECT_EQ(game.text(std::string("CJsonParse:readJsonFile(") + name + ")"), "");
    }
    // bad.json comes first in the loop, so its error is entry 0.
    EXPECT_EQ(log.errors().at(0), "解析" + game.resources() + "bad.json失败");
}

}  // namespace
