#include "engine/script/ScriptHost.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <lua.hpp>
#ifdef WARCORE_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

constexpr const char* kErrorHook = "onScriptError";
/// The interpreter does not watch the native stack, so scripts and callbacks may only nest this deep.
constexpr int kMaxDepth = 100;
constexpr int kWorkingSlots = 4;

lua_State* newState() {
#ifdef WARCORE_LEAK_CHECK
    // The leak checker cannot see into LuaJIT's own heap, and would report all that scripts hold as leaked.
    const auto allocate = [](void*, void* block, size_t, size_t size) -> void* {
        if (size == 0) {
            std::free(block);
            return nullptr;
        }
        void* resized = std::realloc(block, size);
        __lsan_ignore_object(resized);  // Makes the block a root of its search.
        return resized;
    };
    return lua_newstate(allocate, nullptr);
#else
    return luaL_newstate();
#endif
}

/// The message handler of every call into the scripts.
int reportError(lua_State* state) {
    lua_pushstring(state, kErrorHook);
    lua_rawget(state, LUA_GLOBALSINDEX);
    const bool hooked = lua_isfunction(state, -1);
    lua_pushvalue(state, 1);
    if (!hooked || lua_pcall(state, 1, 0, 0) != LUA_OK) {
        luaL_traceback(state, state, lua_isstring(state, 1) ? lua_tostring(state, 1) : luaL_typename(state, 1), 1);
        LOG_ERROR("Script error: %s", lua_tostring(state, -1));
    }
    lua_pushnil(state);
    return 1;
}

struct ProtectedCall {
    lua_CFunction body;
    void* context;
};

int callWithHandler(lua_State* state) {
    const auto& call = *static_cast<ProtectedCall*>(lua_touserdata(state, 1));
    lua_pushcfunction(state, reportError);
    const int handler = lua_gettop(state);
    lua_pushcfunction(state, call.body);
    lua_pushlightuserdata(state, call.context);
    return lua_pcall(state, 1, 0, handler) == LUA_OK ? 0 : lua_error(state);
}

int print(lua_State* state) {
    const int count = lua_gettop(state);
    std::string line;
    for (int index = 1; index <= count; ++index) {
        lua_getglobal(state, "tostring");
        lua_pushvalue(state, index);
        lua_call(state, 1, 1);
        size_t length = 0;
        const char* text = lua_tolstring(state, -1, &length);
        if (!text) return luaL_error(state, "'tostring' must return a string to 'print'");
        if (index > 1) line += '\t';
        line.append(text, length);
        lua_pop(state, 1);
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);  // Keeps its place among the lines of the log.
    return 0;
}

/// `os.exit`. Worker threads may be running, so the libraries under them must not be torn down as `exit` would.
int exitProcess(lua_State* state) {
    const bool flag = lua_isboolean(state, 1);
    const auto status = flag ? (lua_toboolean(state, 1) ? EXIT_SUCCESS : EXIT_FAILURE) : luaL_optint(state, 1, 0);
    std::fflush(nullptr);
    std::quick_exit(status);
}

int findModule(lua_State* state) {
    constexpr std::string_view kExtension = ".lua";
    std::string file = luaL_checkstring(state, 1);
    if (file.ends_with(kExtension)) file.resize(file.size() - kExtension.size());
    std::ranges::replace(file, '.', '/');
    file += kExtension;

    const auto code = FileUtils::getInstance()->readFile(file);
    if (!code) {
        lua_pushfstring(state, "\n\tno file '%s' along the search paths", file.c_str());
    } else if (luaL_loadbuffer(state, code->data(), code->size(), ("@" + file).c_str()) != LUA_OK) {
        return luaL_error(state, "error loading module '%s':\n\t%s", lua_tostring(state, 1), lua_tostring(state, -1));
    }
    return 1;
}

/// Leaves `require` two places to look: the preloaded modules and the game's files, never the machine's.
void installModuleFinder(lua_State* state) {
    lua_getglobal(state, "package");
    lua_getfield(state, -1, "loaders");
    lua_newtable(state);
    lua_rawgeti(state, -2, 1);
    lua_rawseti(state, -2, 1);
    lua_pushcfunction(state, findModule);
    lua_rawseti(state, -2, 2);
    lua_setfield(state, -3, "loaders");
    lua_pop(state, 2);
}

}  // namespace

ScriptHost* ScriptHost::getInstance() {
    static auto* instance = new ScriptHost;
    return instance;
}

ScriptHost::ScriptHost() : state_(newState()) {
    luaL_openlibs(state_);
    lua_register(state_, "print", print);
    lua_getglobal(state_, "os");
    lua_pushcfunction(state_, exitProcess);
    lua_setfield(state_, -2, "exit");
    lua_pop(state_, 1);
    installModuleFinder(state_);
    lua_newtable(state_);
    functions_ = luaL_ref(state_, LUA_REGISTRYINDEX);
}

bool ScriptHost::runFile(const std::string& name) {
    auto* files = FileUtils::getInstance();
    const auto code = files->readFile(name);
    if (!code && isAbsolutePath(name)) LOG_ERROR("Cannot read the script %s", name.c_str());
    if (!code && !isAbsolutePath(name)) {
        // Says where the file was looked for, which is where someone who has lost it should put it.
        std::string folders;
        for (const std::string& folder : files->getSearchPaths()) folders += (folders.empty() ? "" : ", ") + folder;
        LOG_ERROR("Cannot find the script %s in %s", name.c_str(), folders.c_str());
    }
    return code && run(*code, "@" + name);
}

bool ScriptHost::runString(std::string_view code) {
    return run(code, "=script");
}

bool ScriptHost::run(std::string_view code, const std::string& chunkName) {
    struct Chunk {
        std::string_view code;
        const char* name;
    } chunk{code, chunkName.c_str()};
    const auto loadAndCall = [](lua_State* state) {
        const auto& source = *static_cast<Chunk*>(lua_touserdata(state, 1));
        if (luaL_loadbuffer(state, source.code.data(), source.code.size(), source.name) != LUA_OK) lua_error(state);
        lua_call(state, 0, 0);
        return 0;
    };
    return protect(loadAndCall, &chunk);
}

int ScriptHost::addFunction(lua_State* thread, int index) {
    lua_pushvalue(thread, index);
    lua_rawgeti(thread, LUA_REGISTRYINDEX, functions_);
    lua_insert(thread, -2);
    lua_rawseti(thread, -2, ++lastReference_);
    lua_pop(thread, 1);
    return lastReference_;
}

void ScriptHost::removeFunction(int reference) {
    if (!lua_checkstack(state_, kWorkingSlots)) return;
    lua_rawgeti(state_, LUA_REGISTRYINDEX, functions_);
    lua_pushnil(state_);
    lua_rawseti(state_, -2, reference);
    lua_pop(state_, 1);
}

void ScriptHost::pushFunction(lua_State* thread, int reference) const {
    lua_rawgeti(thread, LUA_REGISTRYINDEX, functions_);
    lua_rawgeti(thread, -1, reference);
    lua_remove(thread, -2);
}

bool ScriptHost::protect(int (*body)(lua_State*), void* context) {
    if (depth_ >= kMaxDepth || !lua_checkstack(state_, kWorkingSlots)) {
        LOG_ERROR("Script error: callbacks are nested too deeply");
        return false;
    }
    // Even pushing the handler needs protection: any allocation may run a script's finalizer, which may fail.
    ProtectedCall call{body, context};
    ++depth_;
    const int status = lua_cpcall(state_, callWithHandler, &call);
    --depth_;
    if (status == LUA_OK) return true;
    // The handler leaves no message; one is left when it never ran, as after running out of memory.
    if (lua_type(state_, -1) == LUA_TSTRING) LOG_ERROR("Script error: %s", lua_tostring(state_, -1));
    lua_pop(state_, 1);
    return false;
}

}  // namespace engine
