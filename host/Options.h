#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace host {

/// Ends the process with one line on stderr.
[[noreturn]] void fail(const std::string& reason);

/// The command line.
struct Options {
    /// Does not return from --help or from a mistake.
    static Options parse(std::span<char* const> arguments);

    std::string resources;
    std::string data;
    std::string screenshot;
    std::optional<uint64_t> frames;
    bool headless = false;
    bool verbose = false;
};

/// Checks the resource root and creates the writable folder, which is the user's own unless the options name one.
void prepareFolders(Options& options);

}  // namespace host
