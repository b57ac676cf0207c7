/*
 * Carries native arguments into a script function and brings an integer back. `call` puts the
 * reference and the arguments in a `Call` on its own stack and passes its address through
 * `protect` to `performCall`. That pushes each argument through `ValuePusher`, runs the function
 * and writes the result into the same struct.
 */
#include "engine/script/ScriptFunction.h"

#include <lua.hpp>

#include "engine/base/Numbers.h"
#include "engine/script/Handle.h"
#include "engine/script/ScriptHost.h"

namespace engine {
namespace {

struct ValuePusher {
    lua_State* state;

    void push(const ScriptValue& value) const {
        // Nested lists and tables come back through here with their unfinished table still on the
        // stack, so each level asks for room of its own. Failure raises a Lua error, so this must
        // run inside a protected call.
        luaL_checkstack(state, LUA_MINSTACK, "too many values");
        std::visit(*this, value.value);
    }

    void operator()(std::monostate) const { lua_pushnil(state); }
    void operator()(bool flag) const { lua_pushboolean(state, flag); }
    void operator()(double number) const { lua_pushnumber(state, number); }
    void operator()(const std::string& text) const { lua_pushlstring(state, text.data(), text.size()); }
    void operator()(const Ref<Object>& object) const { Handle::push(state, object); }
    void operator()(const ScriptList& list) const {
        lua_createtable(state, static_cast<int>(list.size()), 0);
        int index = 0;
        for (const ScriptValue& element : list) {
            push(element);
            lua_rawseti(state, -2, ++index);
        }
    }
    void operator()(const ScriptTable& table) const {
        lua_createtable(state, 0, static_cast<int>(table.size()));
        for (const auto& [key, value] : table) {
            push(value);
            lua_setfield(state, -2, key.c_str());
        }
    }
};

struct Call {
    int reference = 0;
    std::span<const ScriptValue> arguments;
    int result = 0;
};

int performCall(lua_State* state) {
    auto& call = *static_cast<Call*>(lua_touserdata(state, 1));
    ScriptHost::getInstance()->pushFunction(state, call.reference);
    if (!lua_isfunction(state, -1)) return 0;
    for (const ScriptValue& argument : call.arguments) ValuePusher{state}.push(argument);
    lua_call(state, static_cast<int>(call.arguments.size()), 1);
    // Tests the type itself, so the text "5" gives 0 although Lua could convert it.
    if (lua_type(state, -1) == LUA_TNUMBER) call.result = truncate(lua_tonumber(state, -1));
    if (lua_isboolean(state, -1)) call.result = lua_toboolean(state, -1);
    return 0;
}

}  // namespace

ScriptFunction::~ScriptFunction() {
    if (reference_ != 0) ScriptHost::getInstance()->removeFunction(reference_);
}

// Static, with the reference passed by value, so nothing here touches the `ScriptFunction` after
// the script has run.
int ScriptFunction::call(int reference, std::span<const ScriptValue> arguments) {
    Call call{reference, arguments};
    ScriptHost::getInstance()->protect(performCall, &call);
    return call.result;
}

}  // namespace engine
