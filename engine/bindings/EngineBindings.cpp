/*
 * Takes a set class name of Object as the sign that the packages are open.
 */
#include "engine/bindings/EngineBindings.h"

#include "engine/script/Glue.h"

void openEnginePackages(lua_State* state);

namespace engine {

void openEngineBindings(lua_State* state) {
    if (!glue::className<Object>) openEnginePackages(state);
}

}  // namespace engine
