/*
 * Drives the script host with real Lua chunks and checks results, log and Lua stack. Several tests
 * turn Lua source into a ScriptFunction, call it from C++ and compare the integer that comes back;
 * others let the chunk check itself with the base fixture's same and raises, whose errors make run
 * fail. Files go into the sandbox before the host is asked to load them.
 */
#include <optional>

#include <gmock/gmock.h>
#include <lua.hpp>

#include "ScriptTest.h"
#include "engine/files/FileUtils.h"
#include "engine/script/ScriptFunction.h"

using engine::ScriptFunction;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ScriptHostTest : public ScriptTest {
protected:
    // Goes through the global `made`, so `source` must be an expression. The pop balances
    // lua_getglobal, which the stack checks rely on. `made` still holds the function afterwards,
    // until a script clears it or the next call overwrites it.
    ScriptFunction function(const std::string& source) {
        run("made = " + source);
        lua_getglobal(host.state(), "made");
        ScriptFunction result(host.addFunction(host.state(), -1));
        lua_pop(host.state(), 1);
        return result;
    }
};

TEST_F(ScriptHostTest, ReadsAFunctionsResultAsAnInteger) {
    // Fractions are cut toward zero and 1e99 stops at the largest int. Strings, tables, NaN and a
    // missing result read as 0; even '5' is not converted.
    const std::pair<std::string, int> cases[] = {{"7.9", 7}, {"-7.9", -7}, {"true", 1}, {"false", 0},        {"'5'", 0},
                                                 {"{}", 0},  {"", 0},      {"0/0", 0},  {"1e99", 2147483647}};
    for (const auto& [result, expected] : cases) {
        EXPECT_EQ(function("function() return " + result + " end")(), expected) << result;
    }
    EXPECT_EQ(lua_gettop(host.state()), 0);
}

TEST_F(ScriptHostTest, PassesValuesOfEveryKind) {
    const ScriptFunction check = function(R"(function(flag, text, list, point, none)
        return flag == true and text == "a\0b" and list[2].code == 2 and point.y == 4 and none == nil end)");
    // The explicit length carries the zero byte across; built from the bare literal, the string
    // would end after "a". Lua counts from 1, so list[2] is the second element.
    EXPECT_EQ(check(true, std::string("a\0b", 3), engine::ScriptList{1, engine::ScriptTable{{"code", 2}}},
                    engine::Point{3, 4}, static_cast<engine::Object*>(nullptr)),
              1);
}

TEST_F(ScriptHostTest, ReferencesCountUpAndLetGoOfTheirFunctions) {
    std::optional first = function("(function() local big = {} ; return function() return big end end)()");
    const int reference = first->reference();  // The process's count, from 1.
    EXPECT_GE(reference, 1);
    // The weak table watches the function without keeping it alive. With `made` cleared, only the
    // ScriptFunction can hold it through this collection.
    run("watch = setmetatable({made}, {__mode = 'v'}) ; made = nil ; collectgarbage() ; assert(watch[1])");
    first.reset();
    run("collectgarbage() ; same(watch[1], nil)");
    // A released number is not handed out again: calling it gives 0, and the next function gets
    // the following number.
    EXPECT_EQ(ScriptFunction(reference)(), 0);
    EXPECT_EQ(function("print").reference(), reference + 1);
}

TEST_F(ScriptHostTest, LogsAnErrorWithItsTracebackUnlessTheScriptsTakeIt) {
    sandbox.write("broken.lua", "local function inner() error('boom') end\ninner()");
    EXPECT_FALSE(host.runFile("broken.lua"));
    EXPECT_FALSE(host.runFile("missing.lua"));
    EXPECT_FALSE(host.runString("not lua"));
    EXPECT_EQ(function("function() coroutine.yield() return 1 end")(), 0);
    EXPECT_THAT(log.errors(), ElementsAre(AllOf(HasSubstr("broken.lua:1: boom"), HasSubstr("broken.lua:2")),
                                          HasSubstr("missing.lua"), HasSubstr("near 'not'"), HasSubstr("yield")));

    log.clear();
    // A script handler takes the error instead of the log. The error text does not name `inner`,
    // so finding it proves the stack was recorded before it unwound.
    run("function onScriptError(message) seen = message .. debug.traceback() end");
    EXPECT_FALSE(host.runFile("broken.lua"));
    run("assert(seen:find('boom') and seen:find('inner'))");
    EXPECT_THAT(log.errors(), ElementsAre());

    // When the handler itself fails, the first error goes to the log after all.
    run("function onScriptError() error('worse') end");
    EXPECT_FALSE(host.runFile("broken.lua"));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(ScriptHostTest, SurvivesFinalizersThatFail) {
    const ScriptFunction idle = function("function() end");
    // With the collector stopped, no finalizer can fail inside this checked run; the hundred
    // errors must surface during the later calls, each logged once.
    run(R"(
        collectgarbage('stop')
        for _ = 1, 100 do getmetatable(newproxy(true)).__gc = function() error('late') end end)");
    lua_gc(host.state(), LUA_GCRESTART, 0);
    for (int call = 0; call < 20000; ++call) idle();
    EXPECT_EQ(log.count("late"), 100);
    EXPECT_EQ(lua_gettop(host.state()), 0);
}

TEST_F(ScriptHostTest, RequireFollowsTheSearchPaths) {
    sandbox.write("game/a.lua", "return 'old a'");
    sandbox.write("game/b.lua", "return 'old b'");
    sandbox.write("game/bad.lua", "return +");
    sandbox.write("update/game/a.lua", "return 'new a'");
    // "update" is searched first, so its game/a.lua wins, while game/b.lua is still found outside
    // it.
    engine::FileUtils::getInstance()->setSearchPaths({"update"});
    run(R"(
        same(require "game.a", "new a")
        same(require "game/b.lua", "old b")
        raises("no file 'game/c.lua'", require, "game.c")
        raises("game/bad.lua:1", require, "game.bad"))");
}

TEST_F(ScriptHostTest, PrintsToStandardOutput) {
    testing::internal::CaptureStdout();
    run("print('a', 1, nil)");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a\t1\tnil\n");
}

TEST_F(ScriptHostTest, OffersJsonXmlAndThePlatformBridge) {
    // The comment is not counted as a child, so #army is 2 and the appended camp becomes army[3].
    // The last declaration has a ">" inside quotes, which must not end it early.
    sandbox.write(
        "army.xml",
        R"(<?xml version="1.0"?><army name="蜀"><!-- c --><unit id="1"/><unit id="2">a &lt; b</unit></army>)");
    run(R"(
        local cjson = require "cjson"
        same(cjson.decode(cjson.encode({names = {"关羽"}})).names[1], "关羽")

        same(require "LuaXML", xml)
        local army = xml.load("army.xml")
        same(army:tag(), "army") ; same(army.name, "蜀") ; same(#army, 2)
        same(army:find("unit", "id", "2")[1], "a < b")
        same(army:find("unit", "id", "3"), nil)
        army:append("camp").note = '"&'
        local path = FileUtils:getInstance():getWritablePath() .. "army.xml"
        army:save(path)
        same(xml.load(path):str(), army:str())
        same(xml.eval(army:str())[3].note, '"&')
        raises("broken XML", xml.eval, "<a><b></a>")
        same(xml.eval([[<?xml version="1>0" encoding='<utf-8>'?><army name="魏"/>]]).name, "魏")
        raises("missing.xml", xml.load, "missing.xml")

        same(PlatformBridge.callStaticMethod("Shop", "pay", {}), false))");
}

}  // namespace
