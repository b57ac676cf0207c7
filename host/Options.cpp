/*
 * Reads the command line into Options and gets the two folders ready. parse must run before
 * prepareFolders, which takes an empty data path to mean that none was given and writes its own
 * choice back into the options. Each mistake ends the process through fail, so callers need not
 * check for errors.
 */
#include "host/Options.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace host {
namespace {

// Nothing ties this text to the chain of flags in Options::parse; a new flag has to be added to
// both.
constexpr const char* kHelp =
    R"(usage: warcore --resources DIR [--data DIR] [--headless] [--frames N] [--screenshot FILE.png] [--verbose]

Runs the game whose first script is DIR/luaEnter/main.lua, until the window closes or a script calls os.exit.

  --resources DIR        the resource root
  --data DIR             the writable folder, for settings and updates (default: ~/.local/share/warcore)
  --headless             use no display and no sound device, and step 1/60 s per frame without waiting
  --frames N             end after N frames
  --screenshot FILE.png  save the last frame
  --verbose              write every line of the log to stderr, not only the errors
  --help                 show this text

The left mouse button is a finger and the wheel a pinch. Typing goes to the active text field.
A minimised game is in the background.
)";

[[noreturn]] void failUsage(const std::string& mistake) {
    fail(mistake + " (see --help)");
}

uint64_t parseFrames(const std::string& text) {
    uint64_t frames = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, frames);
    // The whole text must be digits: '10x' stops before the end, while '-1', '+5' and a number
    // beyond 64 bits give an error code. '0' passes.
    if (result.ec != std::errc() || result.ptr != end) failUsage("--frames needs a whole number, not '" + text + "'");
    return frames;
}

fs::path userDataFolder() {
    // A relative or empty path is passed over in favour of the home folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        if (!user) fail("there is no home folder; name a writable folder with --data");
        home = user->pw_dir;
    }
    return fs::path(home) / ".local/share";
}

}  // namespace

void fail(const std::string& reason) {
    std::fprintf(stderr, "warcore: %s\n", reason.c_str());
    // Skips destructors and exit handlers, so fail can also be called from within an exit handler,
    // as the one for the screenshot does. stderr is unbuffered, so the message still gets out.
    std::_Exit(EXIT_FAILURE);
}

Options Options::parse(std::span<char* const> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string flag = arguments[i];
        const auto value = [&]() -> std::string {
            // Advances the loop's own index, so the value is not read as a flag next; '--data
            // --headless' names a folder called '--headless'. Refusing empty values keeps an empty
            // string free to mean 'not given'.
            if (++i == arguments.size() || *arguments[i] == '\0') failUsage(flag + " needs a value");
            return arguments[i];
        };
        if (flag == "--resources") {
            options.resources = value();
        } else if (flag == "--data") {
            options.data = value();
        } else if (flag == "--screenshot") {
            options.screenshot = value();
        } else if (flag == "--frames") {
            options.frames = parseFrames(value());
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--verbose") {
            options.verbose = true;
        } else if (flag == "--help") {
            std::fputs(kHelp, stdout);
            std::exit(EXIT_SUCCESS);
        } else {
            failUsage("unknown option '" + flag + "'");
        }
    }
    if (options.resources.empty()) failUsage("--resources is missing");
    return options;
}

void prepareFolders(Options& options) {
    std::error_code error;
    // With an error code passed in, a missing or unreadable path yields false instead of an
    // exception.
    if (!fs::is_directory(options.resources, error))
        fail("the resource root " + options.resources + " is not a folder");

    // Updated scripts are run from this folder, so one that the host chooses or creates is closed to other users.
    const bool byDefault = options.data.empty();
    if (byDefault) options.data = userDataFolder() / "warcore";
    const bool created = fs::create_directories(options.data, error);
    // create_directories returns false for a folder that was already there, so an existing one
    // named with --data keeps its permissions. A failure here is reported by the next line.
    if (!error && (created || byDefault)) fs::permissions(options.data, fs::perms::owner_all, error);
    if (error) fail("cannot use the writable folder " + options.data + ": " + error.message());
}

}  // namespace host
