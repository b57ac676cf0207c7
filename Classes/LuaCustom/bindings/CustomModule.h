#pragma once

struct lua_State;

extern "C" {

/// Registers the game's classes, functions and constants as globals, after the engine's classes, which are their bases.
/// The state must be the script host's. Gives 1.
[[gnu::visibility("default")]] int tolua_Custom_open(lua_State* state);

/// The same as a module's open function.
[[gnu::visibility("default")]] int luaopen_Custom(lua_State* state);
}
