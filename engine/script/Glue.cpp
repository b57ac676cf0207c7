/*
 * Supplies the run-time side of the bindings: argument tests, conversions, text results and
 * ownership. runGuarded opens a PinScope around each binding; conversions such as toSelf add pins,
 * and the scope drops them when the binding ends. The pins form one stack shared by nested
 * bindings, so scopes must close in the reverse of the order in which they opened.
 */
#include "engine/script/Glue.h"

#include <cstdlib>
#include <exception>
#include <vector>

#include "engine/script/ScriptHost.h"

namespace engine::glue {
namespace {

struct Pin {
    Ref<Object> object;
    std::shared_ptr<void> value;
};

std::vector<Pin>& pins() {
    static auto* instance = new std::vector<Pin>;
    return *instance;
}

/// Drops the pins made in its time. LuaJIT raises errors as C++ exceptions, so that happens after an error too.
class PinScope {
public:
    PinScope() = default;
    PinScope(const PinScope&) = delete;
    PinScope& operator=(const PinScope&) = delete;
    ~PinScope() {
        // Drops only what lies above the size noted at the start. If an outer binding has 2 pins
        // and its callback runs another that adds 1, the inner scope goes from 3 back to 2. The
        // size is read anew each round because a dying object may run bindings with pins of their
        // own.
        while (pins().size() > count_) {
            const Pin last = std::move(pins().back());  // Its object dies after the pop: that may run more bindings.
            pins().pop_back();
        }
    }

private:
    size_t count_ = pins().size();
};

// Gives false so that a test can fill in the error and fail in one expression.
bool fail(tolua_Error* error, int index, const char* expected) {
    *error = {index, 0, expected};
    return false;
}

}  // namespace

int runGuarded(lua_State* state, lua_CFunction binding) {
    std::string failure;
    try {
        const PinScope scope;
        return binding(state);
    } catch (const std::exception& exception) {
        // The text is copied because the exception ends with its handler. The script error is
        // raised only after that, when the scope has already dropped its pins.
        failure = exception.what();
    }
    return luaL_error(state, "the operation failed: %s", failure.c_str());
}

void pin(Ref<Object> object, std::shared_ptr<void> value) {
    pins().push_back({std::move(object), std::move(value)});
}

void argumentError(lua_State* state, int index, const char* message, const char* expected) {
    tolua_Error error{index, 0, expected};
    tolua_error(state, message, &error);
    std::abort();  // tolua_error does not return.
}

bool isNilOrGone(lua_State* state, int index, const char* name, int optional, tolua_Error* error) {
    // An explicit nil passes even for a required argument, while an absent one passes only when
    // optional.
    if (lua_isnil(state, index) || (optional && lua_isnone(state, index))) return true;
    const Handle* handle = Handle::at(state, index);
    // isObject has already tried the live object, so a handle that is not gone is of another type
    // and fails. For one that is gone, only its class name is left to test.
    return handle && handle->isGone() ? tolua_isusertype(state, index, name, 0, error) != 0 : fail(error, index, name);
}

const char* tolua_tostring_or_empty(lua_State* state, int index, const char* fallback) {
    const char* text = tolua_tostring(state, index, fallback);
    // Nil gives null here, and the fallback itself may be null; callers get the empty text for
    // both.
    return text ? text : "";
}

std::string toText(lua_State* state, int index, const char* fallback) {
    size_t length = 0;
    // Taking the length keeps zero bytes: "a", zero, "b" stays three bytes long. Null means
    // neither string nor number, and then the fallback rules apply.
    const char* text = lua_tolstring(state, index, &length);
    return text ? std::string(text, length) : tolua_tostring_or_empty(state, index, fallback);
}

void pushText(lua_State* state, std::string text) {
    lua_pushlstring(state, text.data(), text.size());
}

void pushText(lua_State* state, CText text) {
    tolua_pushstring(state, text ? text->c_str() : nullptr);
}

void pushText(lua_State* state, const char* text) {
    // Null must be sorted out first, as a std::string cannot be made from it.
    pushText(state, text ? CText(text) : std::nullopt);
}

bool tolua_ishandler(lua_State* state, int index, int optional, tolua_Error* error) {
    // Unlike for objects, nil is refused here even when the argument is optional; it has to be
    // left out.
    return lua_isfunction(state, index) || (optional && lua_isnone(state, index)) || fail(error, index, "function");
}

ScriptHandler tolua_tohandler(lua_State* state, int index, ScriptHandler fallback) {
    return lua_isfunction(state, index) ? ScriptHost::getInstance()->addFunction(state, index) : fallback;
}

void collectWithHandle(lua_State* state) {
    // The top of the stack must hold a handle, since the result of at is used without a test.
    Handle::at(state, -1)->setCollected(state, -1, true);
}

void closeSelf(lua_State* state) {
    // The binding must have checked its first argument before this call.
    Handle::at(state, 1)->close(state, 1);
}

}  // namespace engine::glue
