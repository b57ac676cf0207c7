#include "engine/script/ClassTables.h"

#include <string>

#include <tolua++.h>

#include "engine/script/Handle.h"

// A class table is also the metatable of its objects, so scripts can call its metamethods with anything at all. Those
// of tolua++ trust their arguments, as do the functions of its table `tolua`; these take their places.

namespace engine::glue {
namespace {

constexpr int kSelf = 1;
constexpr int kKey = 2;
constexpr int kValue = 3;
/// Scripts can tie the chain of base classes into a ring.
constexpr int kMaxBases = 32;

Handle& checkHandle(lua_State* state) {
    Handle* handle = Handle::at(state, kSelf);
    if (!handle) luaL_typerror(state, kSelf, "object");
    return *handle;
}

/// Pushes the table of the fields that scripts stored on the object, if it has one.
bool pushPeer(lua_State* state) {
    lua_getfenv(state, kSelf);
    if (!lua_rawequal(state, -1, TOLUA_NOPEER)) return true;
    lua_pop(state, 1);
    return false;
}

/// Pushes the key's entry of the class's table ".get" or ".set", if the class on top of the stack has one.
bool pushAccessor(lua_State* state, const char* kind) {
    const int top = lua_gettop(state);
    lua_pushstring(state, kind);
    lua_rawget(state, top);
    if (lua_istable(state, -1)) {
        lua_pushvalue(state, kKey);
        lua_rawget(state, -2);
        if (lua_isfunction(state, -1)) return true;
    }
    lua_settop(state, top);
    return false;
}

/// Puts the object's class and then each base on top of the stack, until `found` gives true.
template <class Found>
bool searchClasses(lua_State* state, Found found) {
    lua_pushvalue(state, kSelf);
    for (int level = 0; level < kMaxBases && lua_getmetatable(state, -1); ++level) {
        lua_remove(state, -2);
        if (found()) return true;
    }
    return false;
}

int index(lua_State* state) {
    if (!Handle::at(state, kSelf)) return 0;
    lua_settop(state, kKey);
    if (pushPeer(state)) {
        lua_pushvalue(state, kKey);
        lua_gettable(state, -2);
        if (!lua_isnil(state, -1)) return 1;
    }
    const bool found = searchClasses(state, [state] {
        lua_pushvalue(state, kKey);
        lua_rawget(state, -2);
        if (!lua_isnil(state, -1)) return true;
        lua_pop(state, 1);
        if (!pushAccessor(state, ".get")) return false;
        lua_pushvalue(state, kSelf);
        lua_call(state, 1, 1);
        return true;
    });
    return found ? 1 : 0;
}

int newIndex(lua_State* state) {
    lua_settop(state, kValue);
    if (lua_istable(state, kSelf)) {
        lua_rawset(state, kSelf);
        return 0;
    }
    checkHandle(state);
    const bool isVariable = searchClasses(state, [state] {
        if (pushAccessor(state, ".set")) return true;
        if (pushAccessor(state, ".get")) luaL_error(state, "variable '%s' is read-only", lua_tostring(state, kKey));
        return false;
    });
    if (isVariable) {
        lua_pushvalue(state, kSelf);
        lua_pushvalue(state, kValue);
        lua_call(state, 2, 0);
        return 0;
    }
    if (!pushPeer(state)) {
        lua_newtable(state);
        lua_pushvalue(state, -1);
        lua_setfenv(state, kSelf);
    }
    lua_pushvalue(state, kKey);
    lua_pushvalue(state, kValue);
    lua_settable(state, -3);
    return 0;
}

int collect(lua_State* state) {
    if (Handle* handle = Handle::at(state, kSelf)) handle->finalize(state, kSelf);
    return 0;
}

int typeName(lua_State* state) {
    luaL_checkany(state, kSelf);
    tolua_typename(state, kSelf);
    return 1;
}

/// A type that is declared but is no class, such as a troop, shows in no handle: only a binding can tell one.
bool isBareType(lua_State* state, const char* name) {
    luaL_getmetatable(state, name);
    return lua_istable(state, -1) && !lua_getmetatable(state, -1);
}

int cast(lua_State* state) {
    const char* name = luaL_checkstring(state, 2);
    const Handle* handle = Handle::at(state, kSelf);
    tolua_Error ignored;
    const bool fits =
        handle && !handle->isGone() &&
        (tolua_isusertype(state, kSelf, name, 0, &ignored) || (handle->object() && isBareType(state, name)));
    if (fits) {
        lua_pushvalue(state, kSelf);
    } else {
        lua_pushnil(state);
    }
    return 1;
}

int isNull(lua_State* state) {
    const Handle* handle = Handle::at(state, kSelf);
    lua_pushboolean(state, !handle || handle->isGone());
    return 1;
}

template <bool kCollected>
int setOwnership(lua_State* state) {
    Handle& handle = checkHandle(state);
    lua_pushboolean(state, !handle.isGone());
    handle.setCollected(state, kSelf, kCollected);
    return 1;
}

int getPeer(lua_State* state) {
    checkHandle(state);
    if (!pushPeer(state)) lua_pushnil(state);
    return 1;
}

int setPeer(lua_State* state) {
    checkHandle(state);
    const bool none = lua_isnoneornil(state, 2);
    if (!none) luaL_checktype(state, 2, LUA_TTABLE);
    lua_pushvalue(state, none ? TOLUA_NOPEER : 2);
    lua_setfenv(state, kSelf);
    return 0;
}

void replaceEvents(lua_State* state, const char* name) {
    luaL_getmetatable(state, name);
    tolua_function(state, "__index", index);
    tolua_function(state, "__newindex", newIndex);
    tolua_function(state, "__gc", collect);
    lua_pop(state, 1);
}

bool isDeclared(lua_State* state, const char* name) {
    luaL_getmetatable(state, name);
    const bool declared = lua_istable(state, -1);
    lua_pop(state, 1);
    return declared;
}

}  // namespace

void openRuntime(lua_State* state) {
    constexpr const char* kRootClass = "tolua_commonclass";
    constexpr luaL_Reg kFunctions[] = {{"type", typeName},
                                       {"cast", cast},
                                       {"isnull", isNull},
                                       {"takeownership", setOwnership<true>},
                                       {"releaseownership", setOwnership<false>},
                                       {"getpeer", getPeer},
                                       {"setpeer", setPeer},
                                       {}};
    if (isDeclared(state, kRootClass)) return;
    tolua_open(state);
    replaceEvents(state, kRootClass);
    lua_newtable(state);
    luaL_setfuncs(state, kFunctions, 0);
    lua_setglobal(state, "tolua");
}

void declareType(lua_State* state, const char* name) {
    if (isDeclared(state, name)) return;
    tolua_usertype(state, name);
    replaceEvents(state, name);
    replaceEvents(state, (std::string("const ") + name).c_str());
}

void declareClassTable(lua_State* state, const char* name, const char* base) {
    tolua_cclass(state, name, name, base, nullptr);  // A handle knows by itself what it has to free.
}

}  // namespace engine::glue
