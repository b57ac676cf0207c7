#include "engine/script/Handle.h"

#include <algorithm>
#include <new>
#include <vector>

#include <lua.hpp>

#include "engine/script/ScriptHost.h"

namespace engine {
namespace {

struct ScriptClass {
    const char* name;
    bool (*isInstance)(const Object*);
};

std::vector<ScriptClass>& classes() {
    static auto* instance = new std::vector<ScriptClass>;
    return *instance;
}

const char* classOf(const Object* object) {
    const auto found = std::find_if(classes().rbegin(), classes().rend(),
                                    [object](const ScriptClass& candidate) { return candidate.isInstance(object); });
    return found != classes().rend() ? found->name : "Object";
}

/// A table of the registry from addresses to handles.
class AddressTable {
public:
    explicit constexpr AddressTable(const char* mode) : mode_(mode) {}

    void push(lua_State* state, void* address) {
        pushTable(state);
        lua_pushlightuserdata(state, address);
        lua_rawget(state, -2);
        lua_remove(state, -2);
    }

    /// Pops the value.
    void set(lua_State* state, void* address) {
        pushTable(state);
        lua_pushlightuserdata(state, address);
        lua_pushvalue(state, -3);
        lua_rawset(state, -3);
        lua_pop(state, 2);
    }

private:
    void pushTable(lua_State* state) {
        if (reference_ == LUA_NOREF) {
            lua_newtable(state);
            lua_newtable(state);
            lua_pushstring(state, mode_);
            lua_setfield(state, -2, "__mode");
            lua_setmetatable(state, -2);
            reference_ = luaL_ref(state, LUA_REGISTRYINDEX);
        }
        lua_rawgeti(state, LUA_REGISTRYINDEX, reference_);
    }

    const char* mode_;
    int reference_ = LUA_NOREF;
};

/// By native address. An address may have been reused, so whoever finds a handle here checks it.
constinit AddressTable known("v");
/// The handles that must not be collected yet, by their own address.
constinit AddressTable anchors("");

void remember(lua_State* state, void* address) {
    lua_pushvalue(state, -1);
    known.set(state, address);
}

}  // namespace

void Handle::addClass(const char* name, bool (*isInstance)(const Object*)) {
    classes().push_back({name, isInstance});
}

Handle* Handle::at(lua_State* state, int index) {
    if (lua_type(state, index) != LUA_TUSERDATA || lua_objlen(state, index) != sizeof(Handle)) return nullptr;
    auto* handle = static_cast<Handle*>(lua_touserdata(state, index));
    return handle->self_ == handle ? handle : nullptr;
}

// No destructor ever runs, because a script can bring a finalized handle back; `close` leaves nothing to destroy.
Handle& Handle::pushNew(lua_State* state, const char* name) {
    auto* handle = new (lua_newuserdata(state, sizeof(Handle))) Handle;
    luaL_setmetatable(state, name);
    lua_pushvalue(state, LUA_REGISTRYINDEX);  // As in tolua++, this environment stands for "no fields yet".
    lua_setfenv(state, -2);
    return *handle;
}

void Handle::push(lua_State* state, Object* object) {
    if (!object) return lua_pushnil(state);
    known.push(state, object);
    if (const Handle* old = at(state, -1); old && old->object() == object) return;
    lua_pop(state, 1);

    const Ref<Object> pin(object);  // Allocating may run a script's finalizer.
    Handle& handle = pushNew(state, classOf(object));
    handle.object_ = object;
    object->setDeathListener(forget);
    remember(state, object);
    handle.settle(state, -1);
}

void Handle::pushValue(lua_State* state, std::shared_ptr<void> value, const std::type_info& type, const char* name) {
    Handle& handle = pushNew(state, name);
    handle.value_ = std::move(value);
    handle.type_ = &type;
}

void Handle::pushSingleton(lua_State* state, void* singleton, const std::type_info& type, const char* name) {
    known.push(state, singleton);
    if (const Handle* old = at(state, -1); old && old->value(type).get() == singleton) return;
    lua_pop(state, 1);

    pushValue(state, std::shared_ptr<void>(std::shared_ptr<void>(), singleton), type, name);
    remember(state, singleton);
}

void Handle::pushOpaque(lua_State* state, const char* name) {
    struct Nothing {};
    pushValue(state, std::make_shared<Nothing>(), typeid(Nothing), name);
}

void Handle::forget(Object* object) {
    lua_State* state = ScriptHost::getInstance()->state();
    if (!lua_checkstack(state, LUA_MINSTACK)) return;
    known.push(state, object);
    if (Handle* handle = at(state, -1); handle && handle->isGone()) handle->settle(state, -1);
    lua_pop(state, 1);
}

void Handle::retain(lua_State* state, int index) {
    ++retains_;
    settle(state, index);
}

void Handle::release(lua_State* state, int index) {
    if (retains_ > 0) {
        --retains_;
    } else {
        endsWithCollection_ = false;
    }
    settle(state, index);
}

void Handle::setCollected(lua_State* state, int index, bool collected) {
    if (collected == endsWithCollection_) return;
    endsWithCollection_ = collected;
    // The reference moves between the two kinds; one that ends with the collection is taken anew if there is none.
    if (!collected) {
        ++retains_;
    } else if (retains_ > 0) {
        --retains_;
    }
    settle(state, index);
}

void Handle::close(lua_State* state, int index) {
    value_.reset();
    if (!type_) {
        object_ = {};
        settle(state, index);
    }
}

void Handle::finalize(lua_State* state, int index) {
    if (held_) autorelease(held_);
    close(state, index);
}

void Handle::settle(lua_State* state, int index) {
    // The handle lasts as long as its object, so that the fields on it do, except where its collection is the only end
    // of the script's references: anchored, it would keep the object, and so itself, alive for ever.
    const bool onlyCollectionEndsThem = endsWithCollection_ && retains_ == 0;
    if (object_ && !onlyCollectionEndsThem) {
        lua_pushvalue(state, index);
    } else {
        lua_pushnil(state);
    }
    anchors.set(state, this);
    const bool scriptHolds = retains_ > 0 || endsWithCollection_;
    held_ = scriptHolds ? object() : nullptr;  // Last, because the object may die of it.
}

}  // namespace engine
