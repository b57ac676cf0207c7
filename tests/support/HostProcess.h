#pragma once

#include <string>

#include "support/Sandbox.h"

namespace support {

/// How a process ended. After a signal the status is 128 and the signal's number.
struct ProcessResult {
    int status = 0;
    std::string out;
    std::string err;
};

/// Runs a shell command in the sandbox's writable folder, for a minute at most. `$WARCORE` is the desktop host.
ProcessResult runCommand(const Sandbox& sandbox, const std::string& command);

/// The host's command line for the game in the sandbox.
std::string hostCommand(const Sandbox& sandbox, const std::string& flags);

/// Runs the host headless, in a process of its own, with this as the first script.
ProcessResult runHeadless(const Sandbox& sandbox, const std::string& script, const std::string& flags = "--frames 1");

}  // namespace support
