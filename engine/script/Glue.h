#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <tolua++.h>

#include "engine/base/Numbers.h"
#include "engine/script/ClassTables.h"
#include "engine/script/Handle.h"

/// What the generated bindings call in place of the tolua++ functions that trust a script (see cmake/BindingHook.lua).
namespace engine::glue {

/// In a .pkg file, a parameter that takes a script function. The operation gets a reference to take over.
using ScriptHandler = int;
/// In a .pkg file, a result that reaches the script as a character pointer would: nil, or the text up to a zero byte.
using CText = std::optional<std::string>;

/// Runs one binding: what it converted stays alive until it ends, and a C++ exception becomes a script error.
int runGuarded(lua_State* state, lua_CFunction binding);

template <lua_CFunction kBinding>
int guarded(lua_State* state) {
    return runGuarded(state, kBinding);
}

/// Keeps what the handle stands for until the running binding ends, whatever its callbacks do.
void pin(Ref<Object> object, std::shared_ptr<void> value);

template <class T>
concept Counted = std::is_base_of_v<Object, T>;

template <class T>
T* nativeOf(const Handle* handle) {
    if (!handle) return nullptr;
    if constexpr (Counted<T>) {
        return dynamic_cast<T*>(handle->object());
    } else {
        return static_cast<T*>(handle->value(typeid(T)).get());
    }
}

/// The test of a value that is not a live object of the type: nil passes, and so does a handle that once was one.
bool isNilOrGone(lua_State* state, int index, const char* name, int optional, tolua_Error* error);

template <class T>
bool isObject(lua_State* state, int index, const char* name, int optional, tolua_Error* error) {
    return nativeOf<T>(Handle::at(state, index)) || isNilOrGone(state, index, name, optional, error);
}

/// Null, for the self error, when the value is not a live object of the type.
template <class T>
T* toSelf(lua_State* state, int index = 1) {
    const Handle* handle = Handle::at(state, index);
    T* native = nativeOf<T>(handle);
    if (native) pin(handle->object(), handle->value(typeid(T)));
    return native;
}

/// Raises the binding's argument error, whose tolua++ text is `message`, for the argument at `index`, which is not of
/// the type `expected`.
[[noreturn]] void argumentError(lua_State* state, int index, const char* message, const char* expected);

/// Null for nil. An object that is gone passed its test, as nil does, but it is no longer of the type: it gets the
/// binding's argument error.
template <class T>
T* toObject(lua_State* state, int index, const char* message, const char* expected) {
    T* native = toSelf<T>(state, index);
    if (!native && !lua_isnoneornil(state, index)) argumentError(state, index, message, expected);
    return native;
}

/// Converts as the phones' processors do: toward zero, stopping at the limits of 32 or 64 bits, with 0 for NaN. A
/// narrower type takes the low bits of that, and `char` counts as unsigned.
template <class T>
T toNumber(lua_State* state, int index, double fallback) {
    const double value = tolua_tonumber(state, index, fallback);
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value);
    } else if constexpr (sizeof(T) >= sizeof(int)) {
        return truncate<T>(value);
    } else if constexpr (std::is_unsigned_v<T> || std::is_same_v<T, char>) {
        return static_cast<T>(truncate<unsigned>(value));
    } else {
        return static_cast<T>(truncate<int>(value));
    }
}

/// The interpreter's own text; the empty text for nil.
const char* tolua_tostring_or_empty(lua_State* state, int index, const char* fallback);
/// The same as a copy, zero bytes included.
std::string toText(lua_State* state, int index, const char* fallback);
/// These take copies: the interpreter may run a script's finalizer, which may change the original, before it reads one.
void pushText(lua_State* state, std::string text);
void pushText(lua_State* state, CText text);
void pushText(lua_State* state, const char* text);

bool tolua_ishandler(lua_State* state, int index, int optional, tolua_Error* error);
ScriptHandler tolua_tohandler(lua_State* state, int index, ScriptHandler fallback);

/// The script name of a class that scripts can use; null for any other type.
template <class T>
inline const char* className = nullptr;

template <class T>
void declareClass(lua_State* state, const char* name, const char* base) {
    declareClassTable(state, name, base);
    className<T> = name;
    if constexpr (Counted<T>) {
        Handle::addClass(name, [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; });
    }
}

/// A pointer to a plain class must be to a singleton: nothing would tell the script of its end.
template <class T>
void pushPointer(lua_State* state, const T* pointer, const char* name) {
    T* native = const_cast<T*>(pointer);
    if constexpr (Counted<T>) {
        Handle::push(state, native);
    } else if (!native) {
        lua_pushnil(state);
    } else if (className<T>) {
        Handle::pushSingleton(state, native, typeid(T), className<T>);
    } else {
        Handle::pushOpaque(state, name);
    }
}

/// A plain value is always copied, so that no script holds an address inside another object.
template <class T>
void pushValue(lua_State* state, const T& value, const char* name) {
    if constexpr (Counted<T>) {
        pushPointer(state, &value, name);
    } else {
        Handle::pushValue(state, std::make_shared<T>(value), typeid(T), className<T> ? className<T> : name);
    }
}

/// What `new` makes. A .pkg file specializes it where a script's arguments need checking first.
template <class T, class... Arguments>
T* construct(Arguments&... arguments) {
    if constexpr (std::is_aggregate_v<T>) {
        return new T{arguments...};
    } else {
        return new T(arguments...);
    }
}

/// Hands a newly constructed object to the script. A plain one is out of everyone's reach once its handle is collected,
/// so it goes then however it was made.
template <class T>
void pushNew(lua_State* state, T* fresh, const char* name) {
    if constexpr (Counted<T>) {
        const auto first = Ref<Object>::adopt(fresh);
        Handle::push(state, first);
        Handle::at(state, -1)->retain(state, -1);
    } else {
        Handle::pushValue(state, std::shared_ptr<T>(fresh), typeid(T), name);
    }
}

/// `new_local`: the object on top of the stack is given up when its handle is collected.
void collectWithHandle(lua_State* state);
/// `delete`.
void closeSelf(lua_State* state);

}  // namespace engine::glue
