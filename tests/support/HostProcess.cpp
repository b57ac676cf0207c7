/*
 * Runs commands in processes of their own: the command goes into a script in the sandbox, its two
 * output streams go to files beside that script, and both are read back once it has ended.
 */
#include "support/HostProcess.h"

#include <cstdlib>

#include <sys/wait.h>

#include "engine/files/FileUtils.h"

namespace support {

ProcessResult runCommand(const Sandbox& sandbox, const std::string& command) {
    constexpr int kSignalBase = 128;
    const std::string files = sandbox.resources() + "command";
    // A script file spares the command another layer of quoting, so it may hold quotes itself.
    sandbox.write("command.sh", "WARCORE='" WARCORE_HOST "'\ncd '" + sandbox.data() + "'\n" + command + "\n");
    const std::string line = "timeout 60 sh '" + files + ".sh' >'" + files + ".out' 2>'" + files + ".err'";
    const int status = std::system(line.c_str());
    // An exit with 3 gives 3; an end by signal 9 gives 128 + 9 = 137.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status),
            engine::readFileAt(files + ".out").value_or(""), engine::readFileAt(files + ".err").value_or("")};
}

std::string hostCommand(const Sandbox& sandbox, const std::string& flags) {
    return "\"$WARCORE\" --resources '" + sandbox.resources() + "' --data '" + sandbox.data() + "' " + flags;
}

ProcessResult runHeadless(const Sandbox& sandbox, const std::string& script, const std::string& flags) {
    sandbox.write("luaEnter/main.lua", script);
    return runCommand(sandbox, hostCommand(sandbox, "--headless " + flags));
}

}  // namespace support
