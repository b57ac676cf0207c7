#pragma once

struct lua_State;

namespace engine::glue {

/// Sets up tolua++. Its table `tolua` gets functions that are safe with any argument:
///
///     type(value), getpeer(object), setpeer(object, table)     as in tolua++
///     cast(object, name)         the object itself, which already has its most derived class; nil when it is no `name`
///     isnull(object)             whether the native side is gone
///     takeownership(object), releaseownership(object)     ties one reference to the value's collection, or unties it
void openRuntime(lua_State* state);

/// Declares a type name and its "const " twin. Declaring one again changes nothing.
void declareType(lua_State* state, const char* name);

/// Makes a declared type a class, under its name in the table on top of the stack.
void declareClassTable(lua_State* state, const char* name, const char* base);

}  // namespace engine::glue
