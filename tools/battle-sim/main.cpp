// battle-sim [--repeat N | --verify] FOLDER: fights the battle of a folder N times and prints the last fight. With
// --verify it checks the battle as the game server does with an honest report, and prints what that check found.
// battle-sim FOLDER...: fights each folder's battle once, in turn, in one process, as a server that checks battle after
// battle does, and prints each battle's text as a run of its own would.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "battle-sim/BattleRunner.h"

namespace {

struct Options {
    std::vector<std::string_view> folders;
    int repeat = 1;
    bool verify = false;
};

std::optional<Options> parseOptions(const std::vector<std::string_view>& arguments) {
    if (!arguments.empty() && std::ranges::none_of(arguments, [](auto word) { return word.starts_with("--"); })) {
        return Options{arguments};
    }
    if (arguments.size() == 2 && arguments[0] == "--verify") return Options{.folders = {arguments[1]}, .verify = true};
    if (arguments.size() != 3 || arguments[0] != "--repeat" || arguments[2].starts_with("--")) return std::nullopt;

    Options options{{arguments[2]}};
    const char* end = arguments[1].data() + arguments[1].size();
    const auto [rest, error] = std::from_chars(arguments[1].data(), end, options.repeat);
    return error == std::errc() && rest == end && options.repeat > 0 ? std::optional(options) : std::nullopt;
}

constexpr size_t kOutputBuffer = size_t{1} << 16;

/// Names the problem after what the battles before it printed.
bool complain(const std::string& problem) {
    std::fflush(stdout);
    std::fprintf(stderr, "battle-sim: %s\n", problem.c_str());
    return false;
}

void print(std::string_view text) {
    fwrite_unlocked(text.data(), 1, text.size(), stdout);
}

/// Fights one folder's battle as the options say. A folder that cannot be read, or holds a line that is no order,
/// prints nothing.
bool run(std::string_view folder, const Options& options) {
    BattleFiles files;
    if (const std::string problem = files.readFrom(folder); !problem.empty()) return complain(problem);
    BattleRunner runner(files);
    if (!runner.problem().empty()) return complain(runner.problem());

    if (options.verify) {
        BattleRunner::printVerified(print, runner.verify());
    } else {
        for (int fight = 1; fight < options.repeat; ++fight) runner.fight([](std::string_view /*text*/) {});
        runner.fight(print);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* kUsage = "usage: battle-sim [--repeat N | --verify] FOLDER | battle-sim FOLDER...";
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) return std::puts(kUsage) < 0;
    const std::optional<Options> options = parseOptions(arguments);
    if (!options) return complain(kUsage), EXIT_FAILURE;

    // A battle's record runs to megabytes in pieces of a frame; a large buffer writes it in few calls.
    static std::array<char, kOutputBuffer> output;
    std::setvbuf(stdout, output.data(), _IOFBF, output.size());

    // A battle that fails does not keep the later ones of a stream from being checked.
    bool allFought = true;
    for (const std::string_view folder : options->folders) allFought &= run(folder, *options);
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!written) complain("cannot write the output");
    return allFought && written ? EXIT_SUCCESS : EXIT_FAILURE;
}
