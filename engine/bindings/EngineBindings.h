#pragma once

struct lua_State;

namespace engine {

/// Registers the engine's classes as globals under their C++ names, unless that has been done.
void openEngineBindings(lua_State* state);

}  // namespace engine
