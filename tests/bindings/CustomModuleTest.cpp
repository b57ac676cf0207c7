/*
 * Checks how the custom classes behave towards Lua: which functions and constants they show, how
 * arguments are matched and converted, what the errors say and when an object ends. Each test
 * hands a Lua chunk to run(), in which same() compares two values and raises() takes the expected
 * error text, the function and its arguments. The texts and numbers are a contract with scripts,
 * so a change in a binding shows up here as a differing string. One test also compares the log
 * with a value that its chunk leaves in a Lua global.
 */
#include <gmock/gmock.h>
#include <lua.hpp>

#include "ScriptTest.h"

namespace {

using CustomModuleTest = ScriptTest;

// Each text is digested at once and again in two pieces, cut after the second byte; for "" and "a"
// the second piece is empty and must change nothing. The text of 62 bytes leaves no room for the
// padding in its 64-byte block, and the one of 80 bytes runs over a block's end, so both reach the
// code that goes on to a second block.
TEST_F(CustomModuleTest, GivesTheDigestsOfRfc1321) {
    // The comparison of "a\0b" with "a" shows that a zero byte does not end the input, and the
    // last line that digest() returns a typed pointer and not a Lua string.
    run(R"(
        for text, digest in pairs{
            [""] = "d41d8cd98f00b204e9800998ecf8427e",
            a = "0cc175b9c0f1b6a831c399e269772661",
            abc = "900150983cd24fb0d6963f7d28e17f72",
            ["message digest"] = "f96b697d7cb7938d525a2f31aaf161d0",
            abcdefghijklmnopqrstuvwxyz = "c3fcd3d76192e4007dfb496cca67e13b",
            ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 = "d174ab98d277d9f5a5611c2c9f419d9f",
            [("1234567890"):rep(8)] = "57edf4a22be3c955ac49da2e2107b67a",
        } do
            same(MD5:new(text):toString(), digest)
            local pieces = MD5()
            same(pieces:update(text:sub(1, 2)), text:sub(1, 2))
            pieces:update(text:sub(3))
            same(pieces:toString(), digest)
        end
        assert(MD5("a\0b"):toString() ~= MD5("a"):toString())
        same(tolua.type(MD5():digest()), "const byte"))");
}

// A row holds the name, the base, the function names, whether the class itself can be called, and
// its constants. A base of false stands for tolua_commonclass, and false also fills a skipped
// field, since a nil there could cut the row short in unpack. The event constants come from the
// list order: setTime is sixth and so must be 5, which means that a new event may only go at the
// end without renumbering others.
TEST_F(CustomModuleTest, RegistersEachClassOnItsBaseWithItsFunctionsAndConstants) {
    // entries() leaves out functions whose names start with "_" or ".", then sorts. New names in
    // the expected lists must follow that order, with capitals before the underscore and the
    // underscore before small letters: StringSplit comes before delete, and putString before
    // put_int64.
    run(R"(
        local function entries(class)
            local names, constants = {}, {}
            for name, value in pairs(class) do
                if type(name) ~= "string" then name = "" end
                if type(value) == "function" and not name:find("^[_.]") then names[#names + 1] = name end
                if type(value) == "number" then constants[#constants + 1] = name .. "=" .. value end
            end
            table.sort(names)
            table.sort(constants)
            return table.concat(names, " "), table.concat(constants, " ")
        end
        local events = {"loadMapFaild", "showCountdown", "setMaskLayerArea", "setSkillMaskLayerArea",
            "cleanSkillMaskLayer", "setTime", "setArmyInfos", "setGeneralBlood", "showBattleTeamInfo",
            "setFightWillOver", "setFightOver", "setEnergy", "setCanUseSkill", "setGeneralInFight", "setTeamSelected",
            "setPreviewMap", "addMapTeam", "removeTeamOnPre", "setMapTeamRun", "setMapFramePos", "prepareReleaseSkill"}
        local eventIds = {}
        for id, event in ipairs(events) do eventIds[id] = event .. "_Func=" .. (id - 1) end
        table.sort(eventIds)
        local classes = {
            {"CJsonParse", false, "clearPacketList readJsonFile repeatNet sendGameData sendJsonData"},
            {"MD5", false, "digest new new_local reset toString update", true},
            {"ByteBuffer", false, "clear delete getBool getBuffer getIndex getInt getLength getShort getSize " ..
                "getString new new_local putBool putByte putChar putChars putDWORD putFloat putInt putLongLongInt " ..
                "putShort putString put_int64 toChar toString", true},
            {"FightingLayer", "Layer", "allFighting createFightingLayer getEffectBgNode getPauseNode initBattleMap " ..
                "pauseFightByMenu pauseUpdateFight readyReleaseSkill resumeFightByMenu resumeUpdateFight " ..
                "setAutoUseSkill setCameraPhalanxId setFocusPhalanxId setRunSpeed setTeamSelected startUpdateFight " ..
                "useSkill"},
            {"FightingListener", "Layer", ""},
            {"FightingLuaMenuLayer", "FightingListener",
                "create getFightOperateData getFightScriptHandler registerFightScriptHandler " ..
                "unregisterFightScriptHandler", false, table.concat(eventIds, " ")},
            {"CustomMenu", "Menu", "create createWithItem registerCustomEvent setClickRect"},
            {"CustomLabelTTF", "Label", "create createWithFontDefinition disableShadow disableStroke enableShadow " ..
                "enableStroke setFontFillColor"},
            {"CustomAssetsManager", "UpdateDownloaderDelegate", "checkUpdateLua checkUpdateRes getInstance release"},
            {"GraySprite", "Sprite", "create delete draw initProgram initWithTexture listenBackToForeground new " ..
                "new_local", true},
            {"LuaCppGlobal", false, "getAccount getHashKey getInstance getOnlyId getPlayerName getServerId " ..
                "getSoundSwitch getTargetPlatform registerLuaScriptHandler setAccount setHashKey setOnlyId " ..
                "setPlayerName setServerId setSoundSwitch unregisterLuaScriptHandler"},
            {"LuaTextField", "TextField", "getLuaTextFieldScriptHandler getString registerLuaTextFieldScriptHandler " ..
                "setString textFieldWithPlaceHolder unregisterLuaTextFieldScriptHandler",
                false, "canAttachWithIME_Func=0 canDetachWithIME_Func=1 insertText_Func=2"},
            {"CustomClippingLayer", "Layer", "create getClippingRect setClippingRect setClippingToBounds"},
            {"ToolsForLua", false, "StringSplit delete getData getDataFromResources getDirection " ..
                "getSpriteFromWriteablePath getTime getTimeStr new new_local printTime roundup", true},
            {"SkillBaseAction", "Node", "getBottomActionNode registerLoadSkillScriptHandler skillActionFinish " ..
                "skillActionStart", false, "SkillEffectTypeEnum_move=3 SkillEffectTypeEnum_self=2 " ..
                "SkillEffectTypeEnum_selfDir=5 SkillEffectTypeEnum_target=1 SkillEffectTypeEnum_targetDir=4"},
            {"TextureRectAction", "IntervalAction", "create"},
        }
        for _, row in ipairs(classes) do
            local name, base, functions, callable, constants = unpack(row)
            local class = _G[name]
            same(tolua.type(getmetatable(class)), "class " .. (base or "tolua_commonclass"))
            local found, numbers = entries(class)
            same(found, functions)
            same(rawget(class, ".call") ~= nil, callable or false)
            same(numbers, constants or "")
        end
        for _, name in ipairs{"u2a", "a2u", "UTF_TO_GB2312", "GB2312_TO_UTF", "locStrToUtf", "code_convert"} do
            same(type(_G[name]), "function")
        end
        same(EstUserLogin, 0))");
}

// A call is tried against the overload with the text first. It accepts "abc", the number 12 as
// "12" and nil as an empty text, and returns that text as a second result; new() without arguments
// falls back to the plain overload and returns one value. If none fits, the message is that of the
// plain one, so a table is answered with "'[no object]' expected".
TEST_F(CustomModuleTest, TriesTheLastOverloadFirstAndBlamesTheFirst) {
    run(R"(
        same(select(2, MD5:new("abc")), "abc")
        same(select(2, MD5:new_local(12)), "12")
        same(select(2, MD5:new(nil)), "")
        same(select("#", MD5:new()), 1)
        same(MD5:new():toString(), "d41d8cd98f00b204e9800998ecf8427e")
        same(MD5:new(nil):toString(), "d41d8cd98f00b204e9800998ecf8427e")
        raises("error in function 'new'.\n     argument #2 is 'table'; '[no object]' expected.", MD5.new_local, MD5, {})
        raises("error in function 'update'.\n     argument #3 is 'number'; 'size_t' expected.", MD5.update, MD5(), nil, 1))");
}

// Arguments are counted from the object, so the first real one is #2. A missing object fails the
// type check, while nil passes it and is then refused as an invalid 'self'. A surplus nil still
// counts as an argument too many. getInstance wants the class and not an instance, though the
// message names both alike. A plain number does not do for a size_t, nor for a boolean.
TEST_F(CustomModuleTest, RaisesTheArgumentAndSelfErrors) {
    run(R"(
        local login = LuaCppGlobal:getInstance()
        raises("error in function 'getAccount'.\n     argument #1 is '[no object]'; 'LuaCppGlobal' expected.",
               login.getAccount)
        raises("invalid 'self' in function 'getAccount'", login.getAccount, nil)
        raises("argument #1 is 'MD5'; 'LuaCppGlobal' expected", login.getAccount, MD5())
        raises("argument #2 is 'nil'; '[no object]' expected", login.getAccount, login, nil)
        raises("argument #1 is 'LuaCppGlobal'; 'LuaCppGlobal' expected", LuaCppGlobal.getInstance, login)
        raises("argument #2 is 'nil'; 'number' expected", login.setServerId, login, nil)
        raises("argument #2 is 'number'; 'boolean' expected", login.setSoundSwitch, login, 1)
        raises("argument #2 is 'nil'; 'function' expected", login.registerLuaScriptHandler, login, nil)
        raises("error in function 'getDirection'", ToolsForLua.getDirection, ToolsForLua, nil, Point())
        raises("'vector<string>' expected", ToolsForLua.StringSplit, ToolsForLua, "a,b", 44, {})
        raises("'size_t' expected", code_convert, "GBK", "UTF-8", "a", 1, "b", 1))");
}

// Numbers lose their fraction towards zero and stop at the ends of their type: -3.9 gives -3, 1e99
// gives 2^31 - 1 for the signed key and 2^32 - 1 for the unsigned id, where -1 becomes 0. NaN
// gives 0 and is tested outside the loop, because Lua does not allow it as a table key. For texts
// nil becomes empty, and for the switch it becomes false, though a number is refused there.
TEST_F(CustomModuleTest, ConvertsEveryNumberAndText) {
    run(R"(
        local login = LuaCppGlobal:getInstance()
        same(login, LuaCppGlobal:getInstance())
        for given, stored in pairs{["12"] = 12, [-3.9] = -3, [1e99] = 2^31 - 1, [-math.huge] = -2^31} do
            login:setHashKey(given) ; same(login:getHashKey(), stored)
        end
        login:setHashKey(0/0) ; same(login:getHashKey(), 0)
        for given, stored in pairs{[4e9] = 4e9, [-1] = 0, [1e99] = 2^32 - 1} do
            login:setOnlyId(given) ; same(login:getOnlyId(), stored)
        end
        login:setAccount(42) ; same(login:getAccount(), "42")
        login:setAccount(nil) ; same(login:getAccount(), "")
        login:setSoundSwitch(nil) ; same(login:getSoundSwitch(), false)
        same(EstUserLogin, 0)
        same(a2u(u2a("关羽")), "关羽") ; same(u2a(nil), "") ; same(locStrToUtf("\255"), nil))");
}

// The text stops at the zero byte, yet the size returned beside it is that of the file: "ab" and
// 5. A missing file gives nil and 0. getData finds a.bin in the folder of the path given as its
// second argument.
TEST_F(CustomModuleTest, HandsOverFilesAsTextsThatEndAtAZeroByte) {
    // The length is needed, as a string made from the literal alone would end after "ab".
    sandbox.write("maps/a.bin", std::string("ab\0cd", 5));
    run(R"(
        same(ToolsForLua:getData("a.bin", "maps/other.txt"), "ab")
        same(ToolsForLua:getData("a.bin", ""), nil)
        local data, size = ToolsForLua:getDataFromResources("maps/a.bin", 99)
        same(data, "ab") ; same(size, 5)
        data, size = ToolsForLua:getDataFromResources("missing", 99)
        same(data, nil) ; same(size, 0)
        same(ToolsForLua:getDirection(Point(0, 0), Point(-10, 5)), 5)
        expected = (" -> System  Time : %d "):format(ToolsForLua:printTime()))");
    EXPECT_EQ(log.count(" -> System  Time : "), 1);
    lua_getglobal(host.state(), "expected");
    // Copied before the pop, since Lua guarantees the characters only while the value is on the
    // stack.
    const std::string expected = lua_tostring(host.state(), -1);
    lua_pop(host.state(), 1);
    EXPECT_THAT(log.lines(), testing::Contains(expected)) << "without a label the line starts with the arrow";
}

// The same function is registered twice, and the second number must be higher than the first. A
// number kept from before the unregistering can therefore not come to mean the newer registration.
// Zero means that nothing is registered.
TEST_F(CustomModuleTest, AFunctionHandedOverAgainGetsANewerReference) {
    run(R"(
        local field, decide = LuaTextField:textFieldWithPlaceHolder("", "", 20), function() return 1 end
        field:registerLuaTextFieldScriptHandler(decide, LuaTextField.insertText_Func)
        local first = field:getLuaTextFieldScriptHandler(LuaTextField.insertText_Func)
        field:unregisterLuaTextFieldScriptHandler(LuaTextField.insertText_Func)
        same(field:getLuaTextFieldScriptHandler(LuaTextField.insertText_Func), 0)
        field:registerLuaTextFieldScriptHandler(decide, LuaTextField.insertText_Func)
        assert(first > 0 and field:getLuaTextFieldScriptHandler(LuaTextField.insertText_Func) > first))");
}

// The objects made after delete() may get the freed address, so a second delete through the old
// handle, or its collection, could hit one of them; others[1] must still be there to be deleted.
// Calling Point.__gc by hand ends the point in the same way. Its dead handle keeps the class name,
// hence the message "is 'Point'; 'Point' expected".
TEST_F(CustomModuleTest, ADeletedObjectIsGoneForGood) {
    run(R"(
        local tools = ToolsForLua:new_local()
        tools:delete()
        assert(tolua.isnull(tools))
        local others = {ToolsForLua(), ToolsForLua:new()}
        raises("invalid 'self' in function 'delete'", tools.delete, tools)
        tools = nil
        collectgarbage()
        others[1]:delete()

        local point = Point(1, 2)
        Point.__gc(point)
        raises("invalid 'self' in accessing variable 'x'", function() return point.x end)
        raises("error in function 'getDirection'.\n     argument #2 is 'Point'; 'Point' expected.",
               ToolsForLua.getDirection, ToolsForLua, point, Point()))");
}

// debug.setmetatable gives other userdata the metatable of MD5, so the metatable alone must not
// decide what an object is. The last fake is a table with a real MD5 in its .c_instance field, and
// it is refused as well. tolua.cast answers with nil for a class that the object does not have.
TEST_F(CustomModuleTest, NoDisguiseMakesOneThingPassForAnother) {
    run(R"(
        local proxy, digest = newproxy(), MD5()
        same(tolua.cast(digest, "MD5"), digest)
        same(tolua.cast(digest, "Point"), nil)
        same(tolua.cast(io.stdout, "MD5"), nil)
        debug.setmetatable(proxy, MD5)
        local point = Point()
        debug.setmetatable(point, MD5)
        for _, fake in ipairs{proxy, point, io.stdout, setmetatable({[".c_instance"] = digest}, MD5)} do
            raises("error in function 'toString'", MD5.toString, fake)
        end)");
}

}  // namespace
