/*
 * Adds native functions to a Lua state: a JSON module that waits in `package.preload`, and a
 * bridge table whose one function reports each method as not found.
 */
#include "engine/script/ScriptModules.h"

#include <lua.hpp>

#include "engine/base/Log.h"

extern "C" int luaopen_cjson(lua_State* state);

namespace engine {
namespace {

constexpr int kMethodNotFound = -3;

int callStaticMethod(lua_State* state) {
    const char* className = luaL_checkstring(state, 1);
    const char* method = luaL_checkstring(state, 2);
    LOG_INFO("The platform has no method %s.%s", className, method);
    lua_pushboolean(state, false);
    lua_pushinteger(state, kMethodNotFound);
    return 2;
}

}  // namespace

void openScriptExtensions(lua_State* state) {
    constexpr luaL_Reg kModules[] = {{"cjson", luaopen_cjson}, {}};
    lua_getglobal(state, "package");
    lua_getfield(state, -1, "preload");
    // Only stores the opener; it runs at the first `require "cjson"`.
    luaL_setfuncs(state, kModules, 0);
    lua_pop(state, 2);
}

void openPlatformBridge(lua_State* state) {
    constexpr luaL_Reg kFunctions[] = {{"callStaticMethod", callStaticMethod}, {}};
    luaL_register(state, "PlatformBridge", kFunctions);
    lua_pop(state, 1);
}

// Returns a reference to the one static slot, so callers assign through it: `platformMachine() =
// machine`.
void*& platformMachine() {
    static void* machine = nullptr;
    return machine;
}

}  // namespace engine
