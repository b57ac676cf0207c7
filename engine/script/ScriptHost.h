#pragma once

#include <string>
#include <string_view>

struct lua_State;

namespace engine {

/// The process's one Lua interpreter. Main thread only.
///
/// `require "a.b"` finds "a/b.lua" along the file utilities' search paths, and `print` writes to stdout. A script error
/// goes to the global function `onScriptError(message)` while the failed calls are still on the stack; when the
/// scripts define none, it is logged with its traceback.
class ScriptHost {
public:
    static ScriptHost* getInstance();

    lua_State* state() const { return state_; }

    /// Both report what goes wrong and then give false.
    bool runFile(const std::string& name);
    bool runString(std::string_view code);

    /// Keeps the function at `index` of a thread's stack under a new reference: 1, 2, 3 and so on.
    int addFunction(lua_State* thread, int index);
    void removeFunction(int reference);
    /// Pushes nil for a reference that stands for no function.
    void pushFunction(lua_State* thread, int reference) const;

    /// Calls `body` with `context` as its one argument, a light userdata, and leaves the stack as it was.
    /// An error is reported and gives false.
    bool protect(int (*body)(lua_State*), void* context);

private:
    ScriptHost();
    bool run(std::string_view code, const std::string& chunkName);

    lua_State* state_;
    int functions_ = 0;  ///< Where the registry keeps the table of references.
    int lastReference_ = 0;
    int depth_ = 0;
};

}  // namespace engine
