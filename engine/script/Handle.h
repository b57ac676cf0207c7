#pragma once

#include <memory>
#include <typeinfo>

#include "engine/base/Object.h"

struct lua_State;

namespace engine {

/// The userdata by which a script knows something native. It alone says what that is and whether it still exists:
/// nothing that a script does to metatables can make a binding take it for something else.
///
/// A reference-counted object has one handle, which does not keep it alive and which, with the fields that scripts
/// store on it, lasts as long as the object. A script can give up only the references that it took through the handle.
///
/// The script's references to the object are of two kinds: those that it took with `retain` and gives back with
/// `release`, and at most one that ends when the handle is collected (`new_local`, `tolua.takeownership`), which
/// `release` gives back last. `tolua.releaseownership` turns that one into the first kind. `delete` and the end of
/// the object give up all of them; the handle is gone from then on.
class Handle {
public:
    /// Makes `name` the script type of the objects that pass the test. Bases come before their derived classes.
    static void addClass(const char* name, bool (*isInstance)(const Object*));

    /// Null when the value is no handle.
    static Handle* at(lua_State* state, int index);

    /// Pushes the object as the most derived class that scripts know of it, or nil for none.
    static void push(lua_State* state, Object* object);
    /// Pushes a plain value, which goes with the handle.
    static void pushValue(lua_State* state, std::shared_ptr<void> value, const std::type_info& type, const char* name);
    /// Pushes a plain object that is never destroyed.
    static void pushSingleton(lua_State* state, void* singleton, const std::type_info& type, const char* name);
    /// Pushes a value that has a type name and nothing behind it.
    static void pushOpaque(lua_State* state, const char* name);

    Object* object() const { return object_; }
    /// The plain value, when it is of exactly that type.
    std::shared_ptr<void> value(const std::type_info& type) const {
        return value_ && *type_ == type ? value_ : nullptr;
    }
    bool isGone() const { return !object_ && !value_; }

    // Each of these takes the stack index of the handle itself.
    void retain(lua_State* state, int index);
    /// Does nothing when the script holds no reference.
    void release(lua_State* state, int index);
    /// Makes one of the script's references end with the handle's collection, or no longer.
    void setCollected(lua_State* state, int index, bool collected);
    /// Gives up all that the script holds; the handle is gone from then on, whether or not the object is.
    void close(lua_State* state, int index);
    /// The same for the collector, which may run inside any native code: the object is let go at the end of the frame.
    void finalize(lua_State* state, int index);

private:
    Handle() = default;
    static Handle& pushNew(lua_State* state, const char* name);
    static void forget(Object* object);
    void settle(lua_State* state, int index);

    const void* self_ = this;  ///< What tells a handle from any other userdata of its size.
    WeakRef<Object> object_;
    Ref<Object> held_;  ///< Stands for all the references of the script.
    size_t retains_ = 0;
    bool endsWithCollection_ = false;
    std::shared_ptr<void> value_;
    const std::type_info* type_ = nullptr;
};

}  // namespace engine
